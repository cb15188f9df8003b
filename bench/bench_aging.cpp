// Measures the aging of the patient accounts: 100,000 admissions of 500 companies, each with
// ten charge lines (a million lines: charges, a doctor's fee, payments with their cut-off
// dates), discharged over two years.
//   AgingRows          the rows of the detailed aging "AgingWAdd_Ver2" for every account as
//                      of 12/12/2026: the report opened with the window's values and its
//                      lines and totals built (the procedure reading the admissions and
//                      their lines, the rows read, grouped and totalled);
//   AgingProcedure     the procedure alone through Connection::Execute;
//   BareSqlite         the same aggregate written for SQLite and run on a plain SQLite connection;
//   BareSqliteExact    the same, its sums exact as the procedure's;
//   BareSqliteKinds    the same, each line's kind told as the ledger's line-kind view tells it;
//   SideBySide         the procedure, BareSqlite and BareSqliteKinds in turn, five rounds: the
//                      medians and the procedure's ratios to each, by the clock and by the
//                      thread's processor time;
//   FirstPageInViewer  a detail of about a thousand pages (the discharges of 2026) from its
//                      opening to its first page painted in the viewer;
//   WholeDetailAsPdf   the same report written as a PDF, page by page.
#include "aging/AgingCatalogue.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/Report.h"
#include "platform/report/ReportContent.h"
#include "platform/report/ReportViewer.h"
#include "shell/Globals.h"
#include "shell/ReportOutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>

#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"
#include "DirectQuery.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

using namespace ar;

namespace {

constexpr int kAdmissions = 100000;
constexpr int kCompanies = 500;
constexpr int kLinesPerAdmission = 10;

std::shared_ptr<EmbeddedServer>& server() {
    static std::shared_ptr<EmbeddedServer> s;
    return s;
}

QByteArray dateText(const QDate& d, const char* time) { return (d.toString("yyyy-MM-dd") + " " + time).toLatin1(); }

// Rows go straight into the tables in the form the server keeps them (dates as
// "yyyy-mm-dd hh:mm:ss.fff" text, money as real numbers).
void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    srv->Execute("INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('HMO', 'HEALTH MAINTENANCE ORGANIZATIONS')");
    srv->Execute("INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('CORP', 'CORPORATE ACCOUNTS')");
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* company = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Build_File.tbCoCompany (AccountNum, Company, Address, BusinessClassID, Status) VALUES (?, ?, 'MAKATI', ?, 'A')", -1,
                       &company, nullptr);
    for (int c = 0; c < kCompanies; ++c) {
        const QByteArray code = "C" + QByteArray::number(10000 + c);
        const QByteArray name = "COMPANY NUMBER " + QByteArray::number(c) + " HEALTH PLANS INC.";
        sqlite3_bind_text(company, 1, code.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(company, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(company, 3, c % 4 == 0 ? "HMO" : "CORP", -1, SQLITE_STATIC);
        sqlite3_step(company);
        sqlite3_reset(company);
    }
    sqlite3_finalize(company);

    static const char* last[] = {"SANTOS", "REYES", "DELA CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "VILLANUEVA", "AQUINO"};
    static const char* first[] = {"JUAN", "MARIA TERESA", "JOSE", "ANA", "RICARDO", "LIZA", "PEDRO", "CARMELITA"};
    sqlite3_stmt* patient = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, HouseStreet, Barangay) VALUES (?, ?, ?, ?, ?, 'POBLACION')",
                       -1, &patient, nullptr);
    sqlite3_stmt* master = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES (?, ?, 'I', ?, ?, ?)", -1,
                       &master, nullptr);
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       -1, &line, nullptr);
    const QDate firstDischarge(2025, 1, 1);
    for (int i = 0; i < kAdmissions; ++i) {
        const QByteArray id = QByteArray::number(2000000 + i);
        const QByteArray hosp = QByteArray::number(500000 + i);
        const QByteArray account = "C" + QByteArray::number(10000 + i % kCompanies);
        const QDate discharged = firstDischarge.addDays(i * 709 / kAdmissions);
        const QByteArray adm = dateText(discharged.addDays(-3), "08:00:00.000");
        const QByteArray dcr = dateText(discharged, "10:30:00.000");
        const QByteArray street = QByteArray::number(i % 300) + " RIZAL ST.";
        sqlite3_bind_text(patient, 1, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(patient, 2, last[i % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(patient, 3, first[i % 8], -1, SQLITE_STATIC);
        sqlite3_bind_text(patient, 4, last[(i / 10) % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(patient, 5, street.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(patient);
        sqlite3_reset(patient);
        sqlite3_bind_text(master, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 3, account.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 4, adm.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 5, dcr.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(master);
        sqlite3_reset(master);
        for (int k = 0; k < kLinesPerAdmission; ++k) {
            // Seven charges (the last a doctor's fee), then two payments and an adjustment;
            // a payment is cut off some days after it is posted.
            const bool credit = k >= 7;
            const char* revenue = k == 6 ? "MD" : credit ? "PY" : "LB";
            const char* drcr = k == 6 ? "P" : credit ? "C" : "D";
            const QDate posted = credit ? discharged.addDays(20 * (k - 6) + i % 13) : discharged.addDays(-(k % 3));
            const QByteArray trans = dateText(posted, "09:00:00.000");
            const QByteArray cutOff = dateText(credit ? posted.addDays(i % 9) : posted, "09:00:00.000");
            const double amount = credit ? 150.25 + (i * 31 + k) % 700 : 500.0 + (i * 17 + k * 11) % 2500;
            sqlite3_bind_text(line, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 3, revenue, -1, SQLITE_STATIC);
            sqlite3_bind_double(line, 4, amount);
            sqlite3_bind_text(line, 5, trans.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 6, drcr, -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 7, cutOff.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
    }
    for (sqlite3_stmt* st : {patient, master, line}) sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
}

void buildServer() {
    auto srv = bench::OpenBenchServer("aging", 1, fill);
    bench::BareHandle() = bench::OpenBareCopy("aging", 1, fill);
    adoptConnection(srv);
    gCurrentUser = std::make_shared<clsCurrentUser>();
    gCurrentUser->SignIn("BENCH", "pw", srv->ConnectionString());
    gClientName = "QTN";
    gAddress1 = "123 DEMO AVENUE";
    gReportViewerSize = "100";
    gReportFolder = QCoreApplication::applicationDirPath() + "/REPORTS_QTN";
    server() = srv;
}

// The window's request for the detailed aging of every account since 2025, or since 2026.
AgingRequest detailRequest(bool of2026) {
    AgingChoices c;
    c.reportType = kAgingDetail;
    c.site = gClientName;
    c.start = of2026 ? QDate(2026, 1, 1) : QDate(2025, 1, 1);
    c.end = QDate(2026, 12, 12);
    c.address = gAddress1;
    AgingRequest r;
    BuildAgingRequest(c, r);
    return r;
}

void openDetail(bool of2026) {
    const AgingRequest r = detailRequest(of2026);
    OpenReportFile(gReportFolder + "/" + r.file, r.values);
}

void BM_AgingRows(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        openDetail(false);
        rows = gReport->Content().recordCount;
    }
    state.counters["rows"] = rows;
}

const char* const kProcedure = "Billing..sp_VELK_RepPatientAging '01/01/2025', '12/12/2026 23:59:59.99', '', '', '0', '12', '0', '0', 0";

void BM_AgingProcedure(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) rows = server()->Execute(kProcedure).RecordCount();
    state.counters["rows"] = rows;
}

// The same rows written for SQLite, with every column the procedure gives (its layouts print
// them): one grouped pass over the lines without the fee lines, joined to the admissions,
// companies, classes and patients, aged into the five columns.
// The dates it compares with are written in the shape the columns store
// ("yyyy-mm-dd hh:mm:ss.fff"): a date written another way is compared as a date, row by row,
// through the collation's slow path, which the procedure's own dates never take.
const char* const kBare =
    "SELECT a.AccountNum, a.Company, a.BusinessClass, a.IDNum, a.HospNum, a.PatientName, '' AS Address, a.DcrDate, a.Days, "
    "0 AS DcrYear, 1 AS Patients, "
    "CASE WHEN a.Days <= 30 THEN a.Balance ELSE 0 END, CASE WHEN a.Days BETWEEN 31 AND 60 THEN a.Balance ELSE 0 END, "
    "CASE WHEN a.Days BETWEEN 61 AND 90 THEN a.Balance ELSE 0 END, CASE WHEN a.Days BETWEEN 91 AND 120 THEN a.Balance ELSE 0 END, "
    "CASE WHEN a.Days > 120 THEN a.Balance ELSE 0 END, a.Balance, '' AS Remarks FROM ("
    "SELECT v.IDNum, v.HospNum, v.DcrDate, CAST(julianday('2026-12-12') - julianday(date(v.DcrDate)) AS INTEGER) AS Days, b.Balance, "
    "IfNull(c.AccountNum, 'PERSONAL') AS AccountNum, IfNull(c.Company, 'PERSONAL') AS Company, "
    "IfNull(k.BusinessClass, IfNull(c.BusinessClassID, 'PERSONAL ACCOUNTS')) AS BusinessClass, "
    "IfNull(m.LastName, '') || ', ' || IfNull(m.FirstName, '') || ' ' || IfNull(m.MiddleName, '') AS PatientName "
    "FROM Billing.tbVelkMaster v JOIN (SELECT l.IDNum, Sum(CASE WHEN l.DrCr = 'C' THEN -l.Amount ELSE l.Amount END) AS Balance "
    "FROM Billing.tbBillDailyBill l LEFT JOIN Build_File.tbCoRevenueCode r ON r.RevenueID = l.RevenueID "
    "WHERE l.TransDate < '2026-12-13 00:00:00.000' AND NOT (IfNull(l.RevenueID, '') = 'MD' OR IfNull(r.LGRP, '') = 'F') GROUP BY l.IDNum) b ON b.IDNum = v.IDNum "
    "LEFT JOIN Build_File.tbCoCompany c ON c.AccountNum = v.AccountNum "
    "LEFT JOIN Build_File.tbCoBusinessClass k ON k.Code = c.BusinessClassID "
    "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = v.HospNum "
    "WHERE v.DcrDate >= '2025-01-01 00:00:00.000' AND v.DcrDate < '2026-12-13 00:00:00.000' AND b.Balance <> 0) a "
    "ORDER BY a.Company, a.AccountNum, a.DcrDate, a.IDNum";

void measureBare(benchmark::State& state, const QByteArray& sql) {
    int rows = 0;
    for (auto _ : state) rows = ar::bench::runDirect(ar::bench::BareHandle(), sql);
    state.counters["rows"] = rows;
}

void BM_BareSqlite(benchmark::State& state) { measureBare(state, kBare); }

// A sum of amounts in plain SQLite that is exact as the procedure's: each amount taken in
// whole ten-thousandths (money's four decimals), the integers added, the total put back.
QByteArray exactSum(const QByteArray& amount) { return "Sum(CAST(round((" + amount + ") * 10000) AS INTEGER)) / 10000.0"; }

const QByteArray kBareBalance = "CASE WHEN l.DrCr = 'C' THEN -l.Amount ELSE l.Amount END";

QByteArray bareExact() {
    QByteArray exact(kBare);
    exact.replace("Sum(" + kBareBalance + ")", exactSum(kBareBalance));
    return exact;
}

// The same, each bill's amounts added exactly as the procedure adds them rather than as
// binary floats.
void BM_BareSqliteExact(benchmark::State& state) { measureBare(state, bareExact()); }

// The same, each line's kind told as the ledger tells it (the kind the line carries, its row
// of the line-kind table joined by that number), exact sums: the hospital side of the
// receivable as the agings must count it (payments, refunds, transfers and credits each by
// its kind), not only "not a fee".
QByteArray bareKinds() {
    QByteArray kinds(kBare);
    kinds.replace("Sum(" + kBareBalance + ")", exactSum("CASE kt.HospitalSign WHEN 1 THEN l.Amount WHEN -1 THEN -l.Amount ELSE 0 END"));
    kinds.replace(" AND NOT (IfNull(l.RevenueID, '') = 'MD' OR IfNull(r.LGRP, '') = 'F')", "");
    kinds.replace("LEFT JOIN Build_File.tbCoRevenueCode r ON r.RevenueID = l.RevenueID ",
                  "LEFT JOIN Billing.tbVelkLineKind kt ON kt.KindNo = l.LineKindNo ");
    return kinds;
}

void BM_BareSqliteKinds(benchmark::State& state) { measureBare(state, bareKinds()); }

// The procedure's rows against each bare query's (account, admission and balance, in the
// procedure's order), once, before anything is measured.
void compareWithBare() {
    const Recordset procedure = server()->Execute(kProcedure);
    const struct {
        const char* name;
        QByteArray sql;
    } bares[] = {{"BareSqlite", kBare}, {"BareSqliteExact", bareExact()}, {"BareSqliteKinds", bareKinds()}};
    for (const auto& bare : bares)
        ar::bench::RequireSameAnswer(QStringLiteral("the procedure against %1").arg(QLatin1String(bare.name)), procedure, ar::bench::BareHandle(),
                                     "SELECT AccountNum, IDNum, Balance FROM (" + bare.sql + ")");
}

// The procedure and its two bare queries taken in turn, round after round, so that a
// shared machine's changes of pace fall on all three alike: each one's median time, and the
// procedure's over each bare query's.
void BM_SideBySide(benchmark::State& state) {
    const QByteArray kinds = bareKinds();
    const std::function<void()> runs[] = {
        [] { server()->Execute(kProcedure); },
        [] { ar::bench::runDirect(ar::bench::BareHandle(), kBare); },
        [&] { ar::bench::runDirect(ar::bench::BareHandle(), kinds); },
    };
    // The time on the clock and the processor time of the thread that runs them: on a
    // shared machine the clock also counts the time other work took the core away.
    const auto threadMs = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
    };
    std::vector<double> ms[3], cpu[3];
    for (auto _ : state)
        for (int k = 0; k < 3; ++k) {
            QElapsedTimer t;
            const double cpuFrom = threadMs();
            t.start();
            runs[k]();
            ms[k].push_back(double(t.nsecsElapsed()) / 1e6);
            cpu[k].push_back(threadMs() - cpuFrom);
        }
    double median[3], cpuMedian[3];
    for (int k = 0; k < 3; ++k) {
        std::sort(ms[k].begin(), ms[k].end());
        std::sort(cpu[k].begin(), cpu[k].end());
        median[k] = ms[k][ms[k].size() / 2];
        cpuMedian[k] = cpu[k][cpu[k].size() / 2];
    }
    state.counters["procedure_ms"] = median[0];
    state.counters["bare_ms"] = median[1];
    state.counters["kinds_ms"] = median[2];
    state.counters["over_bare"] = median[0] / median[1];
    state.counters["over_kinds"] = median[0] / median[2];
    state.counters["cpu_over_bare"] = cpuMedian[0] / cpuMedian[1];
    state.counters["cpu_over_kinds"] = cpuMedian[0] / cpuMedian[2];
}

void BM_FirstPageInViewer(benchmark::State& state) {
    int pages = 0;
    int rows = 0;
    for (auto _ : state) {
        openDetail(true);
        ReportViewer viewer;
        viewer.resize(1000, 800);
        viewer.SetReportSource(gReport);
        viewer.Zoom(1);
        viewer.ViewReport();
        const QPixmap shown = viewer.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
        state.PauseTiming();
        pages = viewer.PageCount();
        rows = gReport->Content().recordCount;
        state.ResumeTiming();
    }
    state.counters["pages_known"] = pages;
    state.counters["rows"] = rows;
}

void BM_WholeDetailAsPdf(benchmark::State& state) {
    QTemporaryDir out;
    int pages = 0;
    for (auto _ : state) {
        openDetail(true);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath("aging.pdf"));
        gReport->PaintPages(&printer);
        state.PauseTiming();
        pages = gReport->LayoutFor(&printer)->pageCount();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}

BENCHMARK(BM_AgingRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AgingProcedure)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareSqliteExact)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareSqliteKinds)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SideBySide)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstPageInViewer)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WholeDetailAsPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        setUi(std::make_unique<ar::bench::BenchUi>());
        buildServer();
        compareWithBare();
    });
}
