// Measures the doctors' disbursement window over a large hospital's month: 30,000 fees
// collected for 400 doctors, 6,000 of them in-patients' checks. Figures:
//   CheckListQuery   the Check page's list through Connection::Execute (procedure and
//                    reading into a Recordset);
//   CheckListBare    the same rows written for SQLite and run on a plain SQLite connection;
//   GenerateCheck    the Check page's Generate: the list read and written into the grid;
//   SummaryLaidOut   the DETAILED page's summary report opened and its first page shown;
//   CashDiskette     the cash-class bank diskette of the DETAILED page: the procedure that
//                    fills the bank's work table, the report's plain-text export to drive A,
//                    the rewrite of the file and the report handed to the viewer;
//   AccountingLaidOut  the accounting report of the month's posted in-patient cash
//                    disbursement opened and its first page shown;
//   PostCheck        the Check page's posting of the 6,000 rows in one transaction, on the
//                    page as its menu command opens it; a run that posts fewer rows than
//                    the list shows stops with an error instead of a figure (the
//                    posting is rolled back after each run, outside the measure).
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "shell/Globals.h"
#include "shell/ReportOutput.h"
#include "shell/ctlGrid.h"

#include "doctors/disbursement/frmPerDoctorPerOR.h"
#include "platform/components/FileSystemObject.h"
#include "platform/components/Settings.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"
#include "DirectQuery.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;
using namespace ar::bench;

namespace {

constexpr int kFees = 30000;
constexpr int kDoctors = 400;
constexpr int kAdmissions = 10000;

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Build_File.tbCoDoctor (DoctorID, LastName, FirstName, BankAccount, WithholdingTax) VALUES (?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (int d = 0; d < kDoctors; ++d) {
        const QByteArray code = "D" + QByteArray::number(1000 + d);
        const QByteArray bank = d % 3 ? "0012-" + QByteArray::number(d) : QByteArray();
        sqlite3_bind_text(st, 1, code.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, kLastNames[d % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, kFirstNames[d % 8], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, bank.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 5, d % 2 ? 10 : 15);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, ?)", -1, &st, nullptr);
    for (int a = 0; a < kAdmissions; ++a) {
        const QByteArray hosp = QByteArray::number(300000 + a);
        sqlite3_bind_text(st, 1, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, kLastNames[(a / 8) % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, kFirstNames[a % 8], -1, SQLITE_STATIC);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
    // Every fifth fee an in-patient's check; the rest cash, cards and the other classes.
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, ReceivedBy, ClassCode, "
                          "TransType, Amount, TaxRate, CardCheckDate, ChargePercent, ClearingDays, Remarks) "
                          "VALUES (?, ?, ?, ?, ?, 'CASH1', ?, ?, ?, 0.1, ?, 0.5, 3, 'LOCAL CHECK')", -1, &st, nullptr);
    static const char* classes[] = {"I", "I", "C", "A", "O"};
    static const char* types[] = {"CA", "CD", "CA", "CA"};
    for (int i = 0; i < kFees; ++i) {
        const int a = i % kAdmissions;
        const QByteArray ref = "OR" + QByteArray::number(500000 + i);
        const QByteArray idnum = QByteArray::number(260000 + a);
        const QByteArray hosp = QByteArray::number(300000 + a);
        const QByteArray doctor = "D" + QByteArray::number(1000 + i % kDoctors);
        const QByteArray date = QString("2026-12-%1 15:00:00.000").arg(1 + i % 31, 2, 10, QChar('0')).toLatin1();
        const bool check = i % 5 == 0;
        sqlite3_bind_text(st, 1, ref.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, doctor.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, idnum.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 6, check ? "I" : classes[i % 5], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 7, check ? "CH" : types[i % 4], -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 8, 500 + (i * 37) % 4000);
        sqlite3_bind_text(st, 9, date.constData(), -1, SQLITE_TRANSIENT);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
}

void buildServer() {
    SignInToBenchServer(OpenBenchServer("disbursement", 1, fill), "QTN");
    BareHandle() = OpenBareCopy("disbursement", 1, fill);
    gFileSystem = std::make_shared<FileSystemObject>();
    gClientName = "ZKP";  // no export question before the report
    gReportViewerSize = "100";
}

const char* const kQuery = "Billing..sp_Bill_DoctorsReport_Check '12/01/2026', '12/31/2026', 'I'";

const char* const kBareQuery =
    "SELECT f.TransDate, IfNull(d.BankAccount, '') AS BankAccount, f.DoctorID AS ItemID, "
    "'DR. ' || trim(IfNull(d.LastName, '')) || ', ' || trim(IfNull(d.FirstName, '')) AS DoctorName, f.IDNum, "
    "trim(IfNull(m.LastName, '')) || ', ' || trim(IfNull(m.FirstName, '')) AS PxName, f.Amount, "
    "IfNull(f.TaxRate * 100, IfNull(d.WithholdingTax, 0)) AS WithholdingTax, round(f.Amount * f.TaxRate, 2) AS WTax, "
    "IfNull(f.ChargePercent, 0) AS CheckPercentage, f.Amount - round(f.Amount * f.TaxRate, 2) - round(f.Amount * f.ChargePercent / 100, 2) AS NetAmount, "
    "f.CardCheckDate AS CheckDate, f.ClearingDays AS CheckDay, f.Remarks AS CheckRemarks "
    "FROM Billing.tbVelkDoctorsFeeCollected f LEFT JOIN Build_File.tbCoDoctor d ON d.DoctorID = f.DoctorID "
    "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = f.HospNum "
    "WHERE f.TransDate >= '2026-12-01 00:00:00.000' AND f.TransDate < '2027-01-01 00:00:00.000' AND f.ClassCode = 'I' "
    "AND f.TransType = 'CH' AND f.PostedDate IS NULL ORDER BY DoctorName, ItemID, f.TransDate, f.RefNum";

// The check list's rows against its bare query's, once, before anything is measured.
void compareWithBare() {
    ar::bench::RequireSameAnswer(QStringLiteral("the check list against its bare query"), BenchServer()->Execute(QString::fromLatin1(kQuery)),
                                 ar::bench::BareHandle(), kBareQuery);
}

// The month's checks not yet posted, as the server lists them now.
int checksToPost() { return BenchServer()->Execute(QString::fromLatin1(kQuery)).RecordCount(); }

// The window as the menu command of `mode` opens it: closed first, so that no case starts
// from the page or choices another case left (the diskette's mode disables the posting).
frmPerDoctorPerOR& window(int mode = 2) {
    frmPerDoctorPerOR& w = frmPerDoctorPerOR::instance();
    w.close();
    w.Load();
    w.Arrange(mode);
    for (int i : {4, 0, 2}) w.dtpReportDate[i]->setDate(QDate(2026, 12, 1));
    for (int i : {5, 1, 3}) w.dtpReportDate[i]->setDate(QDate(2026, 12, 31));
    return w;
}

// The open report in a viewer, its first page drawn.
void showFirstPage() {
    ReportViewer viewer;
    viewer.resize(1000, 800);
    viewer.SetReportSource(gReport);
    viewer.Zoom(1);
    viewer.ViewReport();
    const QPixmap shown = viewer.grab();
    benchmark::DoNotOptimize(shown.cacheKey());
}

void BM_CheckListQuery(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state) rows += BenchServer()->Execute(QString::fromLatin1(kQuery)).RecordCount();
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_CheckListBare(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state) rows += ar::bench::runDirect(ar::bench::BareHandle(), kBareQuery);
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_GenerateCheck(benchmark::State& state) {
    frmPerDoctorPerOR& w = window();
    for (auto _ : state) w.cmdGenerateCheck->click();
    state.counters["rows"] = w.ctlCheck->Rows() - 1;
    if (w.ctlCheck->Rows() - 1 != checksToPost()) state.SkipWithError("the list is not the month's checks");
}

void BM_SummaryLaidOut(benchmark::State& state) {
    for (auto _ : state) {
        OpenReportFile(gReportFolder + "/rptDoctorsReport.rpt", {QStringLiteral("12/01/2026"), QStringLiteral("12/31/2026"), QString(), gCompany, 3,
                                                                 gAddress1, QStringLiteral("BENCH"), QStringLiteral("W"),
                                                                 QStringLiteral(" - BOTH BANK & LOCAL"), QStringLiteral("I"),
                                                                 QStringLiteral("IN-PATIENT TRANSACTIONS (CASH)")});
        showFirstPage();
    }
}

void BM_CashDiskette(benchmark::State& state) {
    QTemporaryDir diskette;
    SaveSetting("TarvenAR", "FILESYSTEM", "DISKETTEFOLDER", diskette.path());
    frmPerDoctorPerOR& w = window(3);
    w.optCash->click();
    for (auto _ : state) {
        w.ExportDiskette();
        state.PauseTiming();
        gReport.reset();
        state.ResumeTiming();
    }
    QFile file(QDir(diskette.path()).filePath("PAYROLL.dat"));
    state.counters["bytes"] = double(file.size());
    if (file.size() == 0) state.SkipWithError("no diskette file was written");
    SaveSetting("TarvenAR", "FILESYSTEM", "DISKETTEFOLDER", "");
}

void BM_AccountingLaidOut(benchmark::State& state) {
    BenchServer()->Execute("Billing..sp_Velk_StampDisbursement '12/01/2026', '12/31/2026', '', '3', 'I'");
    BenchServer()->Execute("Billing..sp_Velk_PostDoctorsReport '12/01/2026', '12/31/2026', 'BENCH', 'CC', 'I'");
    for (auto _ : state) {
        OpenReportFile(gReportFolder + "/rptDoctorsReport_AR_POSTED_Details.rpt",
                       {QStringLiteral("12/01/2026"), QStringLiteral("12/31/2026"), QString(), gCompany, 3, gAddress1, QStringLiteral("BENCH"),
                        QStringLiteral("W"), QString(), QStringLiteral("I"), QStringLiteral("CC"), QStringLiteral("IN-PATIENT TRANSACTION - CASH")});
        showFirstPage();
    }
    BenchServer()->Execute("UPDATE Billing..tbVelkDoctorsFeeCollected SET PostedDate = NULL, DocNumber = NULL");
    BenchServer()->Execute("DELETE FROM Billing..tbVelkPostedDoctorsReport");
    BenchServer()->Execute("DELETE FROM Billing..tbbillPostedDisbHeader");
}

qint64 scalarOf(const char* sql) { return BenchServer()->Execute(QString::fromLatin1(sql)).Fields(0).toLongLong(); }

void BM_PostCheck(benchmark::State& state) {
    frmPerDoctorPerOR& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        w.cmdGenerateCheck->click();
        const int listed = w.ctlCheck->Rows() - 1;
        if (!w.cmdPostCheck->isEnabled() || listed != checksToPost()) {
            state.SkipWithError("the Check page cannot post its list");
            break;
        }
        state.ResumeTiming();
        w.cmdPostCheck->click();
        state.PauseTiming();
        // Every fee of the list is posted.
        const qint64 posted = scalarOf("SELECT Count(*) FROM Billing..tbVelkDoctorsFeeCollected WHERE PostedDate IS NOT NULL");
        state.counters["posted"] = double(posted);
        if (posted != listed) {
            state.SkipWithError("the posting did not post the list");
            break;
        }
        BenchServer()->Execute("UPDATE Billing..tbVelkDoctorsFeeCollected SET PostedDate = NULL, DocNumber = NULL");
        BenchServer()->Execute("DELETE FROM Billing..tbVelkPostedDoctorsReport");
        BenchServer()->Execute("DELETE FROM Billing..tbbillPostedDisbHeader");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CheckListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckListBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateCheck)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SummaryLaidOut)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CashDiskette)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AccountingLaidOut)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PostCheck)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        setUi(std::make_unique<YesUi>());
        buildServer();
        compareWithBare();
    });
}
