// Measures the doctors' charges detailed with balances over a large hospital's month:
// 200,000 professional-fee lines of 400 doctors on 50,000 admissions, with the fees the
// cashiers collected for half of them posted to the ledger as fee payments. Three figures:
//   Query           the report's statement through Connection::Execute (the procedure's
//                   script, its work tables, reading into a Recordset);
//   BareSqlite      the same rows and columns written for SQLite and run on a plain SQLite connection
//                   (compared with the report's once, before the measures);
//   PreviewLaidOut  the report opened as the window opens it and its first page shown in
//                   the viewer, as the clerk waits for it.
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "shell/Globals.h"
#include "shell/ReportOutput.h"

#include <QApplication>
#include <QPixmap>

#include "BenchMain.h"
#include "BenchServer.h"
#include "DirectQuery.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;
using namespace ar::bench;

namespace {

constexpr int kLines = 200000;
constexpr int kDoctors = 400;
constexpr int kAdmissions = 50000;

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    AddDoctors(h, kDoctors);
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, ?)", -1, &st, nullptr);
    for (int a = 0; a < kAdmissions; ++a) {
        const QByteArray hosp = QByteArray::number(300000 + a);
        sqlite3_bind_text(st, 1, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, kLastNames[(a / 8) % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, kFirstNames[a % 8], -1, SQLITE_STATIC);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
    // Each admission has four fee lines of one doctor; dates through December, stored as the
    // server stores datetimes.
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
                          "VALUES (?, ?, 'MD', ?, 1, ?, ?, ?)", -1, &st, nullptr);
    for (int i = 0; i < kLines; ++i) {
        const int a = i / 4;
        const QByteArray idnum = QByteArray::number(260000 + a);
        const QByteArray hosp = QByteArray::number(300000 + a);
        const QByteArray doctor = "D" + QByteArray::number(1000 + a % kDoctors);
        const QByteArray date = QString("2026-12-%1 10:00:00.000").arg(1 + i % 31, 2, 10, QChar('0')).toLatin1();
        sqlite3_bind_text(st, 1, idnum.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, doctor.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 4, 500 + (i * 37) % 4000);
        sqlite3_bind_text(st, 5, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, i % 40 == 39 ? "C" : "P", -1, SQLITE_STATIC);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
    // What the cashiers collected of the fees of every other admission: a fee payment (FP, a
    // credit naming the doctor) on the admission's ledger, where the report reads what was paid.
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
                          "VALUES (?, ?, ?, 'FP', ?, 1, ?, ?, 'C')", -1, &st, nullptr);
    for (int a = 0; a < kAdmissions; a += 2) {
        const QByteArray ref = "OR" + QByteArray::number(500000 + a);
        const QByteArray idnum = QByteArray::number(260000 + a);
        const QByteArray hosp = QByteArray::number(300000 + a);
        const QByteArray doctor = "D" + QByteArray::number(1000 + a % kDoctors);
        const QByteArray date = QString("2026-12-%1 15:00:00.000").arg(1 + a % 31, 2, 10, QChar('0')).toLatin1();
        sqlite3_bind_text(st, 1, idnum.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, ref.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, doctor.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 5, 1000 + a % 3000);
        sqlite3_bind_text(st, 6, date.constData(), -1, SQLITE_TRANSIENT);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);

}

void buildServer() {
    auto srv = OpenBenchServer("feereports", 2, fill);
    BareHandle() = OpenBareCopy("feereports", 2, fill);
    SignInToBenchServer(srv, "QTN");
}

const char* const kQuery = "Billing..sp_VELK_RepDoctorsCharges '', '12/01/2026', '12/31/2026', 1";

// The fee lines (MD: a charge, taken back by a credit) and the fee payments (FP) of each
// doctor's admissions, summed per doctor and admission: what the fees charged in December
// come to, what was paid of them by the month's end, and what is left.
const char* const kBareQuery =
    "WITH l AS (SELECT ItemID, IDNum, HospNum, TransDate, RevenueID, DrCr, Amount FROM Billing.tbBillDailyBill "
    "WHERE RevenueID IN ('MD', 'FP') AND TransDate < '2027-01-01 00:00:00.000' "
    "UNION ALL SELECT ItemID, IDNum, HospNum, TransDate, RevenueID, DrCr, Amount FROM Billing.tbBillOPDailyOut "
    "WHERE RevenueID IN ('MD', 'FP') AND TransDate < '2027-01-01 00:00:00.000'), "
    "c AS (SELECT ItemID AS DoctorID, IDNum, Max(HospNum) AS HospNum, "
    "Min(CASE WHEN RevenueID = 'MD' AND TransDate >= '2026-12-01 00:00:00.000' THEN TransDate END) AS TransDate, "
    "Sum(CASE WHEN RevenueID <> 'MD' OR TransDate < '2026-12-01 00:00:00.000' THEN 0 WHEN DrCr = 'C' THEN -Amount ELSE Amount END) AS Charges, "
    "Sum(CASE WHEN RevenueID = 'FP' THEN Amount ELSE 0 END) AS Paid "
    "FROM l GROUP BY ItemID, IDNum "
    "HAVING Sum(RevenueID = 'MD' AND TransDate >= '2026-12-01 00:00:00.000') > 0) "
    "SELECT c.DoctorID, trim(IfNull(d.LastName, ''), ' ') AS DoctorLastName, trim(IfNull(d.FirstName, ''), ' ') AS DoctorFirstName, "
    "c.TransDate, c.IDNum, trim(IfNull(m.LastName, ''), ' ') || ', ' || trim(IfNull(m.FirstName, ''), ' ') AS PatientName, "
    "c.Charges, c.Paid, c.Charges - c.Paid AS Balance "
    "FROM c LEFT JOIN Build_File.tbCoDoctor d ON d.DoctorID = c.DoctorID "
    "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = c.HospNum "
    "ORDER BY c.DoctorID, c.TransDate, c.IDNum";

// The report's rows and the bare query's, once, before anything is measured; and some fee
// must have been paid, or the report's paid column would go unmeasured.
void compareWithBare() {
    const Rows measured = recordsetRows(BenchServer()->Execute(QString::fromLatin1(kQuery)));
    RequireSameAnswer(QStringLiteral("the report against the bare query"), measured, readDirect(BareHandle(), kBareQuery));
    double paid = 0;
    for (const auto& row : measured) paid += row.value(7).toDouble();
    if (paid <= 0) Failed(QStringLiteral("no fee of the month was paid: the paid column goes unmeasured"));
}

void BM_Query(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state) rows += BenchServer()->Execute(QString::fromLatin1(kQuery)).RecordCount();
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_BareSqlite(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state) rows += ar::bench::runDirect(ar::bench::BareHandle(), kBareQuery);
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_PreviewLaidOut(benchmark::State& state) {
    for (auto _ : state) {
        OpenReportFile(gReportFolder + "/DoctorsReportDetailed_WBalances.rpt",
                       {QString(), QStringLiteral("12/01/2026"), QStringLiteral("12/31/2026"), gCompany, gAddress1});
        ReportViewer viewer;
        viewer.resize(1000, 800);
        viewer.SetReportSource(gReport);
        viewer.Zoom(1);
        viewer.ViewReport();
        const QPixmap shown = viewer.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}

BENCHMARK(BM_Query)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewLaidOut)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        buildServer();
        compareWithBare();
    });
}
