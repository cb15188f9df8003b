// Measures the statement of account of one admission with 5,000 charge lines, in the layout
// "With Running Balance" (its lines with the running balance, and the subreports
// "HospitalBill" and "MedicalFee"):
//   Queries       the three statements the report runs, through Connection::Execute
//                 (translation, the stored procedures' scripts, reading into Recordsets);
//   BareSqlite    the same rows written for SQLite and run on the handle;
//   PressToPreview the window's "&View": the patient's data read, the report opened with its
//                 values and subreports, and its content built as the viewer shows it.
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/Report.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "statements/frmStatementOfAccountOptions.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "DirectQuery.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;

namespace {

constexpr int kLines = 5000;

std::shared_ptr<EmbeddedServer>& server() {
    static std::shared_ptr<EmbeddedServer> s;
    return s;
}

// The Ui of the measurement: the viewer's showing builds the report's content, as the
// preview does before it paints; nothing else is asked.
class BenchUi : public Ui {
public:
    int showModal(QWidget* w) override {
        if (gReport) benchmark::DoNotOptimize(gReport->Content().recordCount);
        if (w) w->close();
        return 0;
    }
    void showChild(QWidget* w, bool) override {
        if (w) w->show();
    }
    QString getSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString getOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool printerSetup(QPrinter*, const QString&) override { return false; }
    QPrinter* printer() override { return nullptr; }
    void setHourglass(bool) override {}
    bool hourglassOn() const override { return false; }

protected:
    int messageBox(const QString& prompt, int, const QString&) override {
        fprintf(stderr, "message: %s\n", qPrintable(prompt));
        return vbOK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
};

void buildServer() {
    auto srv = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    srv->Execute("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, Password, DepartmentID) VALUES "
                 "('BENCH', 'BENCH', 'USER', '" + HashPassword("pw", PasswordHashCost::Minimal) + "', '7')");
    srv->Execute("INSERT INTO Billing..tbVelkARInfo (CollectionHead, Title) VALUES ('HEAD', 'TITLE')");
    srv->Execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('100001', 'DELA CRUZ', 'JUAN', 'S')");
    srv->Execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, Age) "
                 "VALUES ('26001', '100001', '01/05/2026 08:30', '03/30/2026 14:00', '03/30/2026', '100001', '301', 46)");
    srv->Execute("INSERT INTO Patient_Data..tbPatient2 (IDNum, Remarks) VALUES ('26001', 'LONG STAY')");
    const char* revenues[] = {"LB", "XR", "PH", "US", "RM", "MD"};
    for (const char* r : revenues)
        srv->Execute(QString("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('%1', 'DEPT %1')").arg(r));
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, "
                          "TransDate, DrCr) VALUES ('26001', '100001', ?, ?, ?, 1, ?, ?, ?, ?)", -1, &st, nullptr);
    for (int i = 0; i < kLines; ++i) {
        const QByteArray ref = "C" + QByteArray::number(1000 + i / 4) + "AR";
        const QByteArray item = "ITEM " + QByteArray::number(i % 300);
        const QByteArray date = QDate(2026, 1, 5).addDays(i / 60).toString("yyyy-MM-dd").toUtf8() + " 10:00:00.000";
        sqlite3_bind_text(st, 1, ref.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, revenues[i % 6], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, item.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 4, 100.0 + i % 97);
        sqlite3_bind_text(st, 5, i % 3 ? "CLERK" : "DEMO", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 6, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 7, i % 50 == 49 ? "C" : "D", -1, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);

    adoptConnection(srv);
    gCurrentUser = std::make_shared<clsCurrentUser>();
    gCurrentUser->SignIn("BENCH", "pw", srv->ConnectionString());
    gPatientSearch = std::make_shared<clsPatientSearch>();
    gPatientSearch->InitConnection(srv->ConnectionString(), "MTS");
    gPatientClass = gPatientSearch->PatientClass();
    gAdmission = gPatientSearch->Admission();
    gClientName = "QTN";
    gReportFolder = QCoreApplication::applicationDirPath() + "/REPORTS_QTN";
    server() = srv;
}

const char* const kQueries[] = {
    "Billing..sp_VELK_RepSOALines '26001', 1",
    "Billing..sp_VELK_RepCertHospitalBill '26001'",
    "Billing..sp_VELK_RepCertMedicalFee '26001'",
};

// The same rows, written for SQLite.
const char* const kBareQueries[] = {
    "SELECT l.LineID, l.TransDate, l.RefNum, l.RevenueID, IfNull(r.ItemName, l.RevenueID) AS Department, l.ItemID, l.UserID, "
    "CASE WHEN l.DrCr = 'C' THEN 0 ELSE l.Amount END AS Debit, CASE WHEN l.DrCr = 'C' THEN l.Amount ELSE 0 END AS Credit, "
    "Sum(CASE WHEN l.DrCr = 'C' THEN -l.Amount ELSE l.Amount END) OVER (ORDER BY l.TransDate, l.LineID) "
    "AS Balance FROM Billing.tbBillDailyBill l LEFT JOIN Build_File.tbCoRevenueCode r ON r.RevenueID = l.RevenueID "
    "WHERE l.IDNum = '26001' ORDER BY l.TransDate, l.LineID",
    "SELECT IfNull(Max(r.ItemName), l.RevenueID) AS Particulars, Sum(CASE WHEN l.DrCr IN ('C', 'P') THEN -l.Amount ELSE l.Amount END) "
    "FROM Billing.tbBillDailyBill l LEFT JOIN Build_File.tbCoRevenueCode r ON r.RevenueID = l.RevenueID "
    "WHERE l.IDNum = '26001' AND l.RevenueID <> 'MD' GROUP BY l.RevenueID ORDER BY l.RevenueID",
    "SELECT l.ItemID, Sum(CASE WHEN l.DrCr = 'C' THEN -l.Amount ELSE l.Amount END) FROM Billing.tbBillDailyBill l "
    "WHERE l.IDNum = '26001' AND l.RevenueID = 'MD' GROUP BY l.ItemID ORDER BY l.ItemID",
};

void BM_Queries(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state)
        for (const char* sql : kQueries) rows += server()->Execute(QString::fromLatin1(sql)).RecordCount();
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_BareSqlite(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state)
        for (const char* sql : kBareQueries) rows += ar::bench::runDirect(server()->Handle(), sql);
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_PressToPreview(benchmark::State& state) {
    frmStatementOfAccountOptions& soa = frmStatementOfAccountOptions::instance();
    soa.HospNum("100001");
    soa.AdmissionNumber("26001");
    soa.AccountNum("100001");
    soa.ShowChild();
    soa.optOptions[6]->setChecked(true);
    for (auto _ : state) soa.cmdOptions[2]->click();
    soa.close();
}

BENCHMARK(BM_Queries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressToPreview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUi(std::make_unique<BenchUi>());
    buildServer();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
