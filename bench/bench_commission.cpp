// Measures the doctors' commission run over a large hospital's month: 20,000 listed X-ray
// examinations on 8,000 admissions of 40 ledger lines each, three in four admissions fully
// paid, one in twenty with an out-patient visit consolidated into it. Figures:
//   CommissionRun    the whole run as a person drives it: period and centre chosen, Process
//                    clicked, then the window's timer takes the six steps on the event loop
//                    until the report of the run has been shown; counters: the longest gap
//                    between two turns of the event loop while the balances step works, and
//                    the slices it took; and what the run cost the disk: the syncs of the
//                    data folder's files and the files deleted (a journal for each save);
//   BareBalanceCalls the statements the balances step needs, one set per distinct admission
//                    (the consolidated visit's look-up and the lines' procedure), sent
//                    through Connection::Execute as the account-status object sends them.
// Each run is undone outside the measure (tags, run row, work table and counter).
#include "doctors/commission/frmCommission.h"
#include "platform/components/FileSystemObject.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"
#include "DiskCounts.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;
using namespace ar::bench;

namespace {

constexpr int kAdmissions = 8000;
constexpr int kLinesPerAdmission = 40;
constexpr int kDoctors = 200;
constexpr int kExamItems = 30;
constexpr int kVisits = 4000;           // the month's out-patient visits
constexpr int kConsolidatedEvery = 20;  // one admission in twenty has a visit folded into it
constexpr int kVisitLines = 5;

QByteArray admissionNumber(int a) { return QByteArray::number(270000 + a); }
QByteArray hospNumber(int a) { return QByteArray::number(300000 + a); }
QByteArray visitNumber(int v) { return "P" + QByteArray::number(80000 + v); }
// Admissions alternate three and two examinations: 20,000 in all.
int examsOf(int a) { return a % 2 == 0 ? 3 : 2; }
bool fullyPaid(int a) { return a % 4 != 3; }

QByteArray decemberDay(int day, int hour) {
    return QString("2026-12-%1 %2:00:00.000").arg(1 + day % 31, 2, 10, QChar('0')).arg(hour % 24, 2, 10, QChar('0')).toLatin1();
}

struct Line {
    const char* drCr;
    const char* revenue;
    double amount;
};

void bindLine(sqlite3_stmt* st, const QByteArray& id, const QByteArray& hosp, const QByteArray& ref, const char* revenue,
              const QByteArray& item, double amount, const QByteArray& date, const char* drCr) {
    sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, ref.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 4, revenue, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 5, item.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 6, amount);
    sqlite3_bind_text(st, 7, date.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 8, drCr, -1, SQLITE_STATIC);
    StepAndReset(st);
}

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    AddDoctors(h, kDoctors);
    sqlite3_prepare_v2(h, "INSERT INTO Build_File.tbCoExam (RevenueID, ExamID, Description) VALUES ('XR', ?, ?)", -1, &st, nullptr);
    for (int e = 0; e < kExamItems; ++e) {
        const QByteArray item = "XR" + QByteArray::number(100 + e);
        const QByteArray description = "X-RAY EXAMINATION " + QByteArray::number(e + 1);
        sqlite3_bind_text(st, 1, item.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, description.constData(), -1, SQLITE_TRANSIENT);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, ?)", -1, &st, nullptr);
    for (int a = 0; a < kAdmissions; ++a) {
        const QByteArray hosp = hospNumber(a);
        sqlite3_bind_text(st, 1, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, kLastNames[(a / 8) % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, kFirstNames[a % 8], -1, SQLITE_STATIC);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, AttendingDr1) VALUES (?, ?, ?, ?)", -1, &st, nullptr);
    for (int a = 0; a < kAdmissions; ++a) {
        const QByteArray id = admissionNumber(a), hosp = hospNumber(a), date = decemberDay(a, 8);
        const QByteArray doctor = "D" + QByteArray::number(1000 + a % kDoctors);
        sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, doctor.constData(), -1, SQLITE_TRANSIENT);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
    // The month's visits; every twentieth admission has the visit before it folded into it.
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DoctorID1, AdmNum) VALUES (?, ?, ?, ?, ?)", -1,
                       &st, nullptr);
    for (int v = 0; v < kVisits; ++v) {
        const int a = v * 2;
        const QByteArray id = visitNumber(v), hosp = hospNumber(a), date = decemberDay(v, 7), adm = admissionNumber(a);
        const QByteArray doctor = "D" + QByteArray::number(1000 + v % kDoctors);
        sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, doctor.constData(), -1, SQLITE_TRANSIENT);
        if (a % kConsolidatedEvery == 0) sqlite3_bind_text(st, 5, adm.constData(), -1, SQLITE_TRANSIENT);
        else sqlite3_bind_null(st, 5);
        StepAndReset(st);
    }
    sqlite3_finalize(st);

    const char* const columns = " (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    sqlite3_prepare_v2(h, QByteArray("INSERT INTO Billing.tbBillDailyBill").append(columns).constData(), -1, &st, nullptr);
    sqlite3_stmt* op = nullptr;
    sqlite3_prepare_v2(h, QByteArray("INSERT INTO Billing.tbBillOPDailyOut").append(columns).constData(), -1, &op, nullptr);
    static const char* const charges[] = {"LB", "PH", "RM", "OR", "CS", "SP"};
    int ref = 0;
    for (int a = 0; a < kAdmissions; ++a) {
        const QByteArray id = admissionNumber(a), hosp = hospNumber(a);
        const int exams = examsOf(a);
        double debits = 0;
        int n = 0;
        // The examinations listed for the commission.
        for (int e = 0; e < exams; ++e, ++n) {
            const QByteArray item = "XR" + QByteArray::number(100 + (a + e) % kExamItems);
            bindLine(st, id, hosp, "XR" + QByteArray::number(++ref), "XR", item, 450, decemberDay(a + e * 7, 9 + e), "D");
            debits += 450;
        }
        // The other charges of the stay, a doctor's fee charged and credited, a deposit and
        // the payment that settles the account (or leaves 250.00 owing).
        for (; n < kLinesPerAdmission - 4; ++n) {
            const double amount = 100 + (a * 7 + n * 13) % 500 + 0.25;
            bindLine(st, id, hosp, "CH" + QByteArray::number(++ref), charges[n % 6], charges[n % 6] + QByteArray::number(n), amount,
                     decemberDay(a + n, 10 + n % 12), "D");
            debits += amount;
        }
        bindLine(st, id, hosp, "PF" + QByteArray::number(++ref), "MD", "D" + QByteArray::number(1000 + a % kDoctors), 1500,
                 decemberDay(a + 3, 15), "P");
        bindLine(st, id, hosp, "PF" + QByteArray::number(++ref), "DF", "D" + QByteArray::number(1000 + a % kDoctors), 1500,
                 decemberDay(a + 4, 15), "P");
        bindLine(st, id, hosp, "OR" + QByteArray::number(++ref), "PP", "DEPOSIT", 5000, decemberDay(a, 8), "C");
        bindLine(st, id, hosp, "OR" + QByteArray::number(++ref), "PY", "PAYMENT", debits - 5000 - (fullyPaid(a) ? 0 : 250),
                 decemberDay(a + 5, 16), "C");
        if (a % kConsolidatedEvery == 0) {
            // The folded visit's consultation lines and their payment.
            const QByteArray visit = visitNumber(a / 2);
            for (int k = 0; k < kVisitLines - 1; ++k)
                bindLine(op, visit, hosp, "OP" + QByteArray::number(++ref), "CS", "CS" + QByteArray::number(k), 300, decemberDay(a, 7), "D");
            bindLine(op, visit, hosp, "OP" + QByteArray::number(++ref), "PY", "PAYMENT", 300 * (kVisitLines - 1), decemberDay(a, 7), "C");
        }
    }
    sqlite3_finalize(st);
    sqlite3_finalize(op);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);

}

void buildServer() {
    auto srv = OpenBenchServer("commission", 1, fill);
    SignInToBenchServer(srv, "ZKP");
    gFileSystem = std::make_shared<FileSystemObject>();
    gClientName = "ZKP";
    gReportViewerSize = "100";
}

// A run undone: no tags, no run row, an empty work table and the counter at 41.
void undoRun() {
    sqlite3* h = BenchServer()->Handle();
    sqlite3_exec(h,
                 "UPDATE Billing.tbBillDailyBill SET CommissionNum = NULL WHERE CommissionNum IS NOT NULL;"
                 "UPDATE Billing.tbBillOPDailyOut SET CommissionNum = NULL WHERE CommissionNum IS NOT NULL;"
                 "DELETE FROM Billing.tbVelkCommissionRun; DELETE FROM Billing.tbVelkReceivableVimbel;"
                 "DELETE FROM Billing.tbVelkLastCommissionNum;"
                 "INSERT INTO Billing.tbVelkLastCommissionNum (LastCommissionNum) VALUES ('0000000041');",
                 nullptr, nullptr, nullptr);
}

long long scalar(const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(BenchServer()->Handle(), sql, -1, &st, nullptr);
    const long long value = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    return value;
}

frmCommission& window() {
    frmCommission& w = frmCommission::instance();
    if (!w.isVisible()) {
        w.resize(700, 600);
        w.show();  // the showing loads the window's opening state
        QApplication::processEvents();
        w.txtPassword->setText(QStringLiteral("QUIXEL.BRV"));
    }
    return w;
}

void BM_CommissionRun(benchmark::State& state) {
    frmCommission& w = window();
    qint64 longestTurnGap = 0;
    int slices = 0;
    DiskCounts disk;
    for (auto _ : state) {
        state.PauseTiming();
        undoRun();
        w.Combo1->setCurrentIndex(0);
        w.DTPicker1->setDate(QDate(2026, 12, 1));
        w.DTPicker2->setDate(QDate(2026, 12, 31));
        // A short heartbeat on the same loop: the time between two of its beats is the time
        // the loop took to turn.
        QEventLoop loop;
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        beat.setInterval(5);
        QElapsedTimer clock;
        qint64 lastBeat = -1;
        int lastRow = -1;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            // Only a turn that began and ended inside the balances step counts: the tick of
            // the listing step before it is that step's own.
            const bool inBalances = w.StepsDone() == 2;
            const int row = inBalances && w.pb1->isVisible() ? w.pb1->value() : -1;
            if (row > 0 && lastRow >= 0) {
                longestTurnGap = qMax(longestTurnGap, now - lastBeat);
                if (row != lastRow) ++slices;
            }
            lastBeat = now;
            lastRow = row;
            if (!w.tmr1->isActive() && w.StepsDone() == 0) loop.quit();
        });
        const DiskCounts diskBefore = DiskCounted();
        state.ResumeTiming();
        clock.start();
        beat.start();
        w.cmdNext->click();
        loop.exec();
        state.PauseTiming();
        disk.syncs += DiskCounted().syncs - diskBefore.syncs;
        disk.deletions += DiskCounted().deletions - diskBefore.deletions;
        beat.stop();
        state.ResumeTiming();
    }
    state.counters["listed"] = w.ListedRows();
    state.counters["tagged"] = double(scalar("SELECT Count(*) FROM Billing.tbBillDailyBill WHERE CommissionNum = '0000000042'"));
    state.counters["workRows"] = double(scalar("SELECT Count(*) FROM Billing.tbVelkReceivableVimbel"));
    state.counters["turnGapMs"] = double(longestTurnGap);
    state.counters["slices"] = double(slices) / double(state.iterations());
    state.counters["syncs"] = double(disk.syncs) / double(state.iterations());
    state.counters["deletions"] = double(disk.deletions) / double(state.iterations());
    if (scalar("SELECT Count(*) FROM Billing.tbVelkCommissionRun WHERE CommissionNum = '0000000042'") != 1)
        state.SkipWithError("the run did not record its number");
}

void BM_BareBalanceCalls(benchmark::State& state) {
    QStringList admissions;
    QSet<QString> seen;
    {
        Recordset rs = BenchServer()->Execute("Billing..sp_Velk_Commission_Covered_By_Date_Range '12/01/2026', '12/31/2026', 1");
        for (const QVector<QVariant>& row : rs.Rows()) {
            const QString id = row[0].toString();
            if (!seen.contains(id)) {
                seen.insert(id);
                admissions << id;
            }
        }
    }
    long long lines = 0;
    for (auto _ : state) {
        for (const QString& id : admissions) {
            const Recordset visit = BenchServer()->Execute("Billing..sp_Billing_Search_Matching_OPDNumber_At_TbPatient '" + id + "'");
            const QString folded = visit.RecordCount() > 0 ? visit.Rows().first().first().toString().trimmed().toUpper() : QString();
            const QString sql = folded.isEmpty() ? "Billing..sp_transactions_with_doctor_related_entries '" + id + "',1"
                                                 : "Billing..sp_Transactions_With_Doctor_Related_Entries_Consolidated '" + id + "', '" +
                                                       folded + "'";
            lines += BenchServer()->Execute(sql).RecordCount();
        }
    }
    state.counters["admissions"] = admissions.size();
    state.counters["lines"] = double(lines) / double(state.iterations());
}

BENCHMARK(BM_BareBalanceCalls)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CommissionRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        setUi(std::make_unique<BenchUi>());
        CountDisk();
        buildServer();
    });
}
