// Measures the transmittal window over a hospital's worth of rows: 200,000 admissions of
// 50,000 patients, an HMO (HMO900) with 3,000 discharges in May 2026, 1,500,000 charge lines
// and 500,000 stock-card lines, all cut off.
//   ListQuery    the month's list procedure through Connection::Execute;
//   ListBare     the same rows written for SQLite and run on a plain SQLite connection;
//   ListFill     "&Search Patients": the procedure and the list filled;
//   AddAll       "Add All >>" over the 3,000 (the late-charge check of the list, then the moves);
//   LateQuery    the late-charge check of the 3,000 alone (frmInvoicing::LateAdmissions);
//   LateBare     the same answer written for SQLite and run on a plain SQLite connection;
//   Generate     "&Generate Report" for the 3,000: the check again, the number, the lines,
//                the master and the endorsement in one transaction, the report opened and
//                its content built as the viewer shows it.
#include "billing/frmInvoicing.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"
#include "DirectQuery.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;

namespace {

constexpr int kPatients = 50000;
constexpr int kAdmissions = 200000;
constexpr int kHmoDischarges = 3000;

std::shared_ptr<EmbeddedServer>& server() {
    static std::shared_ptr<EmbeddedServer> s;
    return s;
}

void direct(sqlite3* handle, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(handle, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        fprintf(stderr, "%s\n%s\n", error, sql);
        sqlite3_free(error);
        std::exit(1);
    }
}

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    srv->Execute("INSERT INTO Billing..tbVelkARInfo (CollectionHead, Title) VALUES ('HEAD', 'TITLE')");
    srv->Execute("INSERT INTO Billing..tbVelkBSNum (BSNum, BSIPDNum, BSOPDNum) VALUES (1, 1, 1)");
    srv->Execute("INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('HMO', 'HMO')");
    // The rows go in straight through the handle, dates in the form the server stores them.
    sqlite3* h = srv->Handle();
    direct(h, "BEGIN");
    direct(h, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
              "INSERT INTO Build_File.tbCoCompany (AccountNum, Company, Address, Officer, Position, BusinessClassID, Status) "
              "SELECT 'CO' || printf('%04d', i), 'COMPANY ' || i, 'ADDRESS ' || i, 'OFFICER', 'POSITION', 'HMO', 'A' FROM n");
    direct(h, "INSERT INTO Build_File.tbCoCompany (AccountNum, Company, Address, Officer, Position, BusinessClassID, Status) "
              "VALUES ('HMO900', 'BENCH HEALTH PLAN', 'MAKATI', 'OFFICER', 'MANAGER', 'HMO', 'A')");
    direct(h, ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kPatients) + ") "
               "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) "
               "SELECT printf('%06d', 100000 + i), 'LAST' || (i % 997), 'FIRST' || (i % 113), 'M' FROM n").c_str());
    // Admissions: the first 3,000 are the HMO's discharges of May 2026, the others spread
    // over two years and fifty companies.
    direct(h, ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kAdmissions) + ") "
               "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) "
               "SELECT CAST(300000 + i AS TEXT), printf('%06d', 100000 + (i % " + std::to_string(kPatients) + ") + 1), 'I', "
               "CASE WHEN i <= " + std::to_string(kHmoDischarges) + " THEN 'HMO900' ELSE 'CO' || printf('%04d', i % 50 + 1) END, "
               "CASE WHEN i <= " + std::to_string(kHmoDischarges) + " THEN strftime('%Y-%m-%d %H:%M:%S', '2026-05-01', '+' || (i % 31) || ' days', '+10 hours') || '.000' "
               "ELSE strftime('%Y-%m-%d %H:%M:%S', '2025-01-01', '+' || (i % 730) || ' days') || '.000' END FROM n").c_str());
    direct(h, ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500000) "
               "INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) "
               "SELECT CAST(300000 + (i % " + std::to_string(kAdmissions) + ") + 1 AS TEXT), 'B5', 100 + i % 97, '2026-05-01 00:00:00.000', 'D', "
               "'2026-05-31 00:00:00.000' FROM n").c_str());
    direct(h, ("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500000) "
               "INSERT INTO Inventory.tbInvStockCard (IDNum, ItemID, Amount, TransDate, CutOffDate) "
               "SELECT CAST(300000 + (i % " + std::to_string(kAdmissions) + ") + 1 AS TEXT), 'MED', 25, '2026-05-01 00:00:00.000', "
               "'2026-05-31 00:00:00.000' FROM n").c_str());
    direct(h, "COMMIT");
    direct(h, "ANALYZE");

}

void buildServer() {
    auto srv = bench::OpenBenchServer("transmittal", 1, fill);
    bench::BareHandle() = bench::OpenBareCopy("transmittal", 1, fill);
    adoptConnection(srv);
    gCurrentUser = std::make_shared<clsCurrentUser>();
    gCurrentUser->SignIn("BENCH", "pw", srv->ConnectionString());
    gBilling = std::make_shared<clsBilling>();
    gBilling->InitConnection(srv->ConnectionString());
    gClientName = "LUP";
    gCurDate = "05/31/2026 9:00:00 AM";
    gReportViewerSize = "100";
    gReportFolder = QCoreApplication::applicationDirPath() + "/REPORTS_LUP";
    server() = srv;
}

const char* const kListCall = "Billing..sp_VELK_LoadPatientsPerAccountNum_New 'HMO900', 'I', '05/01/2026', '05/31/2026', '', '0'";

// The same rows, written for SQLite.
const char* const kBareList =
    "SELECT ltrim(rtrim(IfNull(M.LastName, ''))) || ', ' || ltrim(rtrim(IfNull(M.FirstName, ''))) || ' ' || ltrim(rtrim(IfNull(M.MiddleName, ''))) AS PatientName, "
    "V.IDNum, strftime('%m/%d/%Y', V.DcrDate) AS DcrDate, "
    "(SELECT IfNull(Sum(CASE WHEN l.DrCr = 'C' OR l.DrCr = 'P' THEN -l.Amount ELSE l.Amount END), 0) "
    " FROM (SELECT RevenueID, DrCr, Amount FROM Billing.tbBillDailyBill WHERE IDNum = V.IDNum "
    "       UNION ALL SELECT RevenueID, DrCr, Amount FROM Billing.tbBillOPDailyOut WHERE IDNum = V.IDNum) l "
    " LEFT JOIN Build_File.tbCoRevenueCode r ON r.RevenueID = l.RevenueID "
    " WHERE IfNull(l.RevenueID, '') <> 'MD' AND IfNull(r.LGRP, '') <> 'F') AS Amount, "
    "V.AccountNum AS Company, IfNull(B.BusinessClass, '') AS Class "
    "FROM Billing.tbVelkMaster V LEFT JOIN Build_File.tbCoCompany C ON C.AccountNum = V.AccountNum "
    "LEFT JOIN Build_File.tbCoBusinessClass B ON B.Code = C.BusinessClassID "
    "LEFT JOIN Patient_Data.tbMaster M ON M.HospNum = V.HospNum "
    "WHERE V.AccountNum = 'HMO900' AND V.PatientType = 'I' AND V.DcrDate IS NOT NULL "
    "AND V.DcrDate >= '2026-05-01 00:00:00.000' AND V.DcrDate < '2026-06-01 00:00:00.000' "
    "AND NOT EXISTS (SELECT 1 FROM Billing.tbVelkInvoiceDetail D LEFT JOIN Billing.tbVelkInvoiceMaster I ON I.InvoiceNumber = D.InvoiceNumber "
    "                WHERE D.IDNum = V.IDNum AND D.AccountNum = V.AccountNum AND IfNull(I.Status, '') <> 'C') "
    "ORDER BY PatientName, V.IDNum";

// The 3,000 listed admissions, as the window holds them.
const QStringList& listed() {
    static const QStringList numbers = [] {
        QStringList out;
        for (Recordset rs = server()->Execute(kListCall); !rs.Eof(); rs.MoveNext()) out << rs.Fields(1).toString();
        return out;
    }();
    return numbers;
}

// Which of them have a charge line without a cut-off date, written for SQLite: the charge
// kinds (charges, disbursements, fees) by the kind each line carries.
QByteArray bareLateCheck() {
    QStringList quoted;
    for (const QString& n : listed()) quoted << "'" + n + "'";
    const QString in = "(" + quoted.join(',') + ")";
    return ("SELECT DISTINCT IDNum FROM ("
            "SELECT l.IDNum FROM Billing.tbBillDailyBill l WHERE l.IDNum IN " + in + " AND IfNull(l.CutOffDate, '') = '' AND l.LineKindNo IN (1, 2, 5)"
            " UNION ALL SELECT l.IDNum FROM Billing.tbBillOPDailyOut l WHERE l.IDNum IN " + in + " AND IfNull(l.CutOffDate, '') = '' AND l.LineKindNo IN (1, 2, 5)"
            " UNION ALL SELECT s.IDNum FROM Inventory.tbInvStockCard s WHERE s.IDNum IN " + in + " AND IfNull(s.CutOffDate, '') = '')")
        .toUtf8();
}

// The list procedure's rows and the late admissions against their bare queries, once,
// before anything is measured.
void compareWithBare() {
    ar::bench::RequireSameAnswer(QStringLiteral("the list against its bare query"), server()->Execute(kListCall), ar::bench::BareHandle(), kBareList);
    QStringList late = frmInvoicing::LateAdmissions(listed()).values();
    late.sort();
    ar::bench::Rows measured;
    for (const QString& n : late) measured << QVector<QVariant>{n};
    ar::bench::Rows bare = ar::bench::readDirect(ar::bench::BareHandle(), "SELECT IDNum FROM (" + bareLateCheck() + ") ORDER BY IDNum");
    ar::bench::RequireSameAnswer(QStringLiteral("the late admissions against their bare query"), measured, bare);
}

frmInvoicing& window() {
    frmInvoicing& w = frmInvoicing::instance();
    if (!w.isVisible()) w.show();
    return w;
}

void search(frmInvoicing& w) {
    w.txtAccount[0]->setText("HMO900");
    w.dtpStartDate->setDate(QDate(2026, 5, 1));
    w.dtpEndDate->setDate(QDate(2026, 5, 31));
    w.cmdSearchPatients_Click();
}

void BM_ListQuery(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state) rows += server()->Execute(kListCall).RecordCount();
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_ListBare(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state) rows += ar::bench::runDirect(ar::bench::BareHandle(), kBareList);
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_ListFill(benchmark::State& state) {
    frmInvoicing& w = window();
    for (auto _ : state) search(w);
    state.counters["rows"] = w.grdPatients->rowCount();
}

void BM_AddAll(benchmark::State& state) {
    frmInvoicing& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        search(w);
        state.ResumeTiming();
        w.cmdOptions_Click(1);
    }
    state.counters["included"] = w.grdIncludedPatients->rowCount();
}

void BM_LateQuery(benchmark::State& state) {
    const QStringList& numbers = listed();
    long long late = 0;
    for (auto _ : state) late += frmInvoicing::LateAdmissions(numbers).size();
    state.counters["checked"] = double(numbers.size());
    state.counters["late"] = double(late) / double(state.iterations());
}

void BM_LateBare(benchmark::State& state) {
    const QByteArray sql = bareLateCheck();
    long long late = 0;
    for (auto _ : state) late += ar::bench::runDirect(ar::bench::BareHandle(), sql);
    state.counters["late"] = double(late) / double(state.iterations());
}

void BM_Generate(benchmark::State& state) {
    frmInvoicing& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        // The previous run's transmittal is cancelled, so its patients are listed again.
        server()->Execute("UPDATE Billing..tbVelkInvoiceMaster SET Status = 'C'");
        search(w);
        w.cmdOptions_Click(1);
        state.ResumeTiming();
        w.cmdSave_Click();
    }
    state.counters["lines"] = double(server()->Execute("SELECT Count(*) AS n FROM Billing..tbVelkInvoiceDetail").Fields(0).toInt()) /
                              double(state.iterations());
}

BENCHMARK(BM_ListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddAll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LateQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LateBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        setUi(std::make_unique<ar::bench::BenchUi>());
        buildServer();
        compareWithBare();
    });
}
