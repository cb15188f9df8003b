// Measures the statement of account of one admission with 5,000 charge lines, in the layout
// "With Running Balance" (its lines with the running balance, and the subreports
// "HospitalBill" and "MedicalFee"), and in the tabular "Summary" (SummaryToPreview):
//   Queries       the three statements the report runs, through Connection::Execute
//                 (translation, the stored procedures' scripts, reading into Recordsets);
//   BareSqlite    the same rows written for SQLite and run on a plain SQLite connection;
//   PressToPreview the window's "&View": the patient's data read, the report opened with its
//                 values and subreports, and its content built as the viewer shows it;
//   PressSideBySide the press and the bare queries in turn, round after round, each timed in
//                 the CPU time of the thread (the second of two runs in a row): their medians
//                 and the press's over the bare's.
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "statements/frmStatementOfAccountOptions.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"
#include "DirectQuery.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <vector>

using namespace ar;

namespace {

constexpr int kLines = 5000;

std::shared_ptr<EmbeddedServer>& server() {
    static std::shared_ptr<EmbeddedServer> s;
    return s;
}

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    srv->Execute("INSERT INTO Billing..tbVelkARInfo (CollectionHead, Title) VALUES ('HEAD', 'TITLE')");
    srv->Execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('100001', 'DELA CRUZ', 'JUAN', 'S')");
    srv->Execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID, Age) "
                 "VALUES ('26001', '100001', '01/05/2026 08:30', '03/30/2026 14:00', '03/30/2026', '100001', '301', 46)");
    srv->Execute("INSERT INTO Patient_Data..tbPatient2 (IDNum, Remarks) VALUES ('26001', 'LONG STAY')");
    const char* revenues[] = {"LB", "XR", "PH", "US", "RM", "MD"};
    for (const char* r : revenues)
        srv->Execute(QString("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('%1', 'DEPT %1')").arg(r));
    // The lines go in as the program's own statements do, so that they are stored as the
    // server stores money and dates.
    srv->BeginTrans();
    for (int i = 0; i < kLines; ++i) {
        const QString date = QDate(2026, 1, 5).addDays(i / 60).toString("MM/dd/yyyy") + " 10:00";
        srv->Execute(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, "
                             "UserID, TransDate, DrCr) VALUES ('26001', '100001', 'C%1AR', '%2', 'ITEM %3', 1, %4, '%5', '%6', '%7')")
                         .arg(1000 + i / 4)
                         .arg(revenues[i % 6])
                         .arg(i % 300)
                         .arg(100 + i % 97)
                         .arg(i % 3 ? "CLERK" : "DEMO", date, i % 50 == 49 ? "C" : "D"));
    }
    srv->CommitTrans();

}

void buildServer() {
    auto srv = bench::OpenBenchServer("statement", 1, fill);
    bench::BareHandle() = bench::OpenBareCopy("statement", 1, fill);
    adoptConnection(srv);
    gCurrentUser = std::make_shared<clsCurrentUser>();
    gCurrentUser->SignIn("BENCH", "pw", srv->ConnectionString());
    gPatientSearch = std::make_shared<clsPatientSearch>();
    gPatientSearch->InitConnection(srv->ConnectionString(), "MTS");
    gPatientClass = gPatientSearch->PatientClass();
    gAdmission = gPatientSearch->Admission();
    gClientName = "QTN";
    gReportViewerSize = "100";
    gReportFolder = QCoreApplication::applicationDirPath() + "/REPORTS_QTN";
    server() = srv;
}

const char* const kQueries[] = {
    "Billing..sp_VELK_RepSOALines '26001', 1",
    "Billing..sp_VELK_RepCertHospitalBill '26001'",
    "Billing..sp_VELK_RepCertMedicalFee '26001'",
};

// The same rows and columns, written for SQLite: the statement lines with their day and the
// period's end (a complete statement's), the two summaries.
const char* const kBareQueries[] = {
    "SELECT x.LineID, x.TransDate, strftime('%m/%d/%Y', x.TransDate) AS TransDay, x.RefNum, x.RevenueID, x.Department, "
    "x.Description, x.UserID, x.Debit, x.Credit, "
    "Sum(x.Debit - x.Credit) OVER (ORDER BY x.TransDate, x.LineID) AS Balance "
    "FROM (SELECT l.LineID, l.TransDate, IfNull(l.RefNum, '') AS RefNum, l.RevenueID, IfNull(r.ItemName, l.RevenueID) AS Department, "
    "CASE WHEN l.RevenueID = 'MD' THEN IfNull(rtrim(dr.LastName) || ', ' || rtrim(IfNull(dr.FirstName, '')), l.ItemID) "
    "ELSE IfNull(l.ItemID, IfNull(r.ItemName, l.RevenueID)) END AS Description, IfNull(l.UserID, '') AS UserID, "
    "CASE WHEN l.DrCr = 'C' OR (l.DrCr = 'P' AND l.RevenueID <> 'MD') THEN 0 ELSE l.Amount END AS Debit, "
    "CASE WHEN l.DrCr = 'C' OR (l.DrCr = 'P' AND l.RevenueID <> 'MD') THEN l.Amount ELSE 0 END AS Credit "
    "FROM (SELECT LineID, TransDate, RefNum, RevenueID, ItemID, UserID, DrCr, Amount FROM Billing.tbBillDailyBill WHERE IDNum = '26001' "
    "UNION ALL SELECT LineID, TransDate, RefNum, RevenueID, ItemID, UserID, DrCr, Amount FROM Billing.tbBillOPDailyOut WHERE IDNum = '26001') l "
    "LEFT JOIN Build_File.tbCoRevenueCode r ON r.RevenueID = l.RevenueID "
    "LEFT JOIN Build_File.tbCoDoctor dr ON dr.DoctorID = l.ItemID AND l.RevenueID = 'MD' "
    "WHERE l.TransDate < '9999-12-31 00:00:00.000' OR l.TransDate IS NULL) x ORDER BY x.TransDate, x.LineID",
    "SELECT IfNull(Max(r.ItemName), l.RevenueID) AS Particulars, Sum(CASE WHEN l.DrCr = 'C' OR l.DrCr = 'P' THEN -l.Amount ELSE l.Amount END) "
    "AS Amount FROM (SELECT RevenueID, DrCr, Amount FROM Billing.tbBillDailyBill WHERE IDNum = '26001' "
    "UNION ALL SELECT RevenueID, DrCr, Amount FROM Billing.tbBillOPDailyOut WHERE IDNum = '26001') l "
    "LEFT JOIN Build_File.tbCoRevenueCode r ON r.RevenueID = l.RevenueID "
    "WHERE IfNull(l.RevenueID, '') <> 'MD' AND IfNull(r.LGRP, '') <> 'F' GROUP BY l.RevenueID ORDER BY l.RevenueID",
    "SELECT x.Doctor, Sum(x.Amount) AS Amount FROM (SELECT CASE WHEN l.RevenueID = 'MD' "
    "THEN IfNull(ltrim(rtrim(d.LastName)) || ', ' || ltrim(rtrim(IfNull(d.FirstName, ''))), l.ItemID) ELSE IfNull(r.ItemName, l.RevenueID) END "
    "AS Doctor, CASE WHEN l.DrCr = 'C' THEN -l.Amount ELSE l.Amount END AS Amount "
    "FROM (SELECT RevenueID, ItemID, DrCr, Amount FROM Billing.tbBillDailyBill WHERE IDNum = '26001' "
    "UNION ALL SELECT RevenueID, ItemID, DrCr, Amount FROM Billing.tbBillOPDailyOut WHERE IDNum = '26001') l "
    "LEFT JOIN Build_File.tbCoRevenueCode r ON r.RevenueID = l.RevenueID "
    "LEFT JOIN Build_File.tbCoDoctor d ON d.DoctorID = l.ItemID AND l.RevenueID = 'MD' "
    "WHERE IfNull(l.RevenueID, '') = 'MD' OR IfNull(r.LGRP, '') = 'F') x GROUP BY x.Doctor ORDER BY x.Doctor",
};

// Each statement's rows against its bare query's, once, before anything is measured.
void compareWithBare() {
    for (size_t k = 0; k < std::size(kQueries); ++k)
        ar::bench::RequireSameAnswer(QString::fromLatin1(kQueries[k]) + QStringLiteral(" against its bare query"),
                                     server()->Execute(QString::fromLatin1(kQueries[k])), ar::bench::BareHandle(), kBareQueries[k]);
}

void BM_Queries(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state)
        for (const char* sql : kQueries) rows += server()->Execute(QString::fromLatin1(sql)).RecordCount();
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_BareSqlite(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state)
        for (const char* sql : kBareQueries) rows += ar::bench::runDirect(ar::bench::BareHandle(), sql);
    state.counters["rows"] = double(rows) / double(state.iterations());
}

// Each statement alone beside its bare query (0: the lines, 1: the hospital bill, 2: the
// doctors' fees), so that a slower statement is told by name.
void BM_Query(benchmark::State& state) {
    const QString sql = QString::fromLatin1(kQueries[state.range(0)]);
    long long rows = 0;
    for (auto _ : state) rows += server()->Execute(sql).RecordCount();
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_BareQuery(benchmark::State& state) {
    const char* sql = kBareQueries[state.range(0)];
    long long rows = 0;
    for (auto _ : state) rows += ar::bench::runDirect(ar::bench::BareHandle(), sql);
    state.counters["rows"] = double(rows) / double(state.iterations());
}

// The statement window of the admission, "With Running Balance" chosen.
frmStatementOfAccountOptions& runningBalanceWindow() {
    frmStatementOfAccountOptions& soa = frmStatementOfAccountOptions::instance();
    soa.HospNum("100001");
    soa.AdmissionNumber("26001");
    soa.AccountNum("100001");
    soa.ShowChild();
    soa.optOptions[6]->setChecked(true);
    return soa;
}

void BM_PressToPreview(benchmark::State& state) {
    frmStatementOfAccountOptions& soa = runningBalanceWindow();
    for (auto _ : state) soa.cmdOptions[2]->click();
    soa.close();
}

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The press and the bare queries taken in turn, so that a shared machine's changes of pace
// fall on both alike.
void BM_PressSideBySide(benchmark::State& state) {
    frmStatementOfAccountOptions& soa = runningBalanceWindow();
    std::vector<double> press, bare;
    // Each is timed the second time it runs in a row, as it runs when measured alone: the
    // first run after the other finds the caches holding the other's data.
    for (auto _ : state) {
        double t = 0;
        for (int k = 0; k < 2; ++k) {
            t = threadMs();
            soa.cmdOptions[2]->click();
        }
        press.push_back(threadMs() - t);
        for (int k = 0; k < 2; ++k) {
            t = threadMs();
            for (const char* sql : kBareQueries) ar::bench::runDirect(ar::bench::BareHandle(), sql);
        }
        bare.push_back(threadMs() - t);
    }
    soa.close();
    std::sort(press.begin(), press.end());
    std::sort(bare.begin(), bare.end());
    state.counters["press_ms"] = press[press.size() / 2];
    state.counters["bare_ms"] = bare[bare.size() / 2];
    state.counters["over_bare"] = press[press.size() / 2] / bare[bare.size() / 2];
}

// The tabular summary of the same confinement: the load procedure fills the summary of the
// admission for the user, then the report is opened with its values and built as the viewer
// shows it.
void BM_SummaryToPreview(benchmark::State& state) {
    gIsHMOTabular = true;
    frmStatementOfAccountOptions& soa = frmStatementOfAccountOptions::instance();
    soa.HospNum("100001");
    soa.AdmissionNumber("26001");
    soa.AccountNum("100001");
    soa.ShowChild();
    soa.mnuFormat1->trigger();
    soa.optOptions[5]->setChecked(true);
    for (auto _ : state) soa.cmdOptions[2]->click();
    soa.close();
}

BENCHMARK(BM_Queries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Query)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQuery)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressToPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressSideBySide)->Unit(benchmark::kMillisecond)->Iterations(31);
BENCHMARK(BM_SummaryToPreview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        setUi(std::make_unique<ar::bench::BenchUi>());
        buildServer();
        compareWithBare();
    });
}
