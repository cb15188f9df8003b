// Measures site RVW's salary-deduction list over a large hospital: 200,000 admissions and
// visits (some 700,000 charge lines), 4,000 of them on 1,500 employees' accounts, of
// which 3,000 are discharged by the report date and still owe. Figures:
//   Prepare    the server's preparation of the user's list alone;
//   LoadRead   the prepared list read into a Recordset;
//   Generate   the window's Generate for every class: the user's list prepared on the
//              server, read back and written into the grid with the progress bar running;
//   Save       "&Save" with an HB deduction on each of the 3,000 rows and 300 doctors'
//              deductions recorded: 3,000 salary-deduction credits and the doctors' credits
//              in one transaction (a fresh Generate before and the posted credits removed
//              after each run, outside the measure).
#include "deductions/frmSalaryDeduction.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ctlGrid.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QStandardPaths>

#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;
using namespace ar::bench;

namespace {

// The sizes hang together. 200,000 / 50 gives 4,000 employee admissions, and leaving out two in
// every eight gives the 3,000 of kUnpaid. That number is not computed anywhere, so a change to the
// sizes or to the rules for paid and later in fill must be carried into it by hand, or BM_Generate
// reports an error.
constexpr int kAdmissions = 200000;
constexpr int kPatients = 150000;
constexpr int kEmployeeAccounts = 1500;
constexpr int kOtherAccounts = 300;
constexpr int kDoctors = 200;
constexpr int kEveryEmployee = 50;     // every 50th admission is on an employee's account
constexpr int kUnpaid = 3000;          // of those, discharged by the date and owing
constexpr int kDoctorsDeductions = 300;
// BM_Prepare repeats this date as text in its statement, so the two must change together.
const QDate kPeriod(2026, 11, 30);

// A fifth of the admissions, employees' ones included, are out-patient visits.
bool isVisit(int a) { return (a + a / kEveryEmployee) % 5 == 4; }
// The two kinds of number cannot collide: admission 3 becomes 300003, while admission 4, a visit,
// becomes P1000004. The index is part of the number, so each number is unique.
QByteArray admissionNumber(int a) {
    return isVisit(a) ? "P" + QByteArray::number(1000000 + a) : QByteArray::number(300000 + a);
}

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    // One transaction holds all the rows. Without it SQLite would commit every insert by itself,
    // which is far slower for this many.
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    // The charge lines below use the codes LB, PH, MD and OR, and the employees' accounts use the
    // classes E, N and X, so those codes must stay the same in both places.
    sqlite3_exec(h,
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName, WithItems, DrCr, LGRP) VALUES ('LB', 'LABORATORY', 'Y', 'D', 'H');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName, WithItems, DrCr, LGRP) VALUES ('PH', 'PHARMACY', 'Y', 'D', 'H');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName, WithItems, DrCr, LGRP) VALUES ('MD', 'DOCTORS', 'Y', 'P', 'F');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName, WithItems, DrCr, LGRP) VALUES ('OR', 'PAYMENT', 'N', 'P', 'P');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName, WithItems, DrCr, LGRP) VALUES ('SD', 'SALARY DEDUCTION', 'N', 'C', 'P');"
                 "INSERT INTO Build_File.tbCoBusinessClass (Code, BusinessClass) VALUES ('E', 'EMPLOYEES');"
                 "INSERT INTO Build_File.tbCoBusinessClass (Code, BusinessClass) VALUES ('N', 'NURSES');"
                 "INSERT INTO Build_File.tbCoBusinessClass (Code, BusinessClass) VALUES ('X', 'EXECUTIVES');",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    AddDoctors(h, kDoctors);
    sqlite3_prepare_v2(h, "INSERT INTO Build_File.tbCoCompany (AccountNum, Company, Class, BusinessClassID, Status, isEmployee) VALUES (?, ?, ?, ?, 'A', ?)",
                       -1, &st, nullptr);
    static const char* const classes[] = {"E", "N", "X"};
    // The account's index goes into its code, EMP10000 to EMP11499 and then CO11500 to CO11799.
    // The admissions below rebuild the same codes, so both places must keep the offset of 10000.
    for (int c = 0; c < kEmployeeAccounts + kOtherAccounts; ++c) {
        const bool employee = c < kEmployeeAccounts;
        const QByteArray code = (employee ? "EMP" : "CO") + QByteArray::number(10000 + c);
        const QByteArray name = QByteArray(kLastNames[c % 10]) + ", " + kFirstNames[(c / 10) % 8] + " " + QByteArray::number(c);
        // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because code and name are
        // gone at the end of the pass. SQLITE_STATIC makes no copy and suits only text that
        // outlives its use, such as literals.
        sqlite3_bind_text(st, 1, code.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, employee ? "E" : "C", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, employee ? classes[c % 3] : "C", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 5, employee ? 1 : 0);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)", -1, &st, nullptr);
    for (int p = 0; p < kPatients; ++p) {
        const QByteArray hosp = QByteArray::number(1000000 + p);
        sqlite3_bind_text(st, 1, hosp.constData(), -1, SQLITE_TRANSIENT);
        // The three divisors make the names run through 800 combinations before they repeat.
        // Patient 95 takes first name 7, last name 1 (95 / 8 = 11) and middle name 1 (95 / 80).
        sqlite3_bind_text(st, 2, kLastNames[(p / 8) % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, kFirstNames[p % 8], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 4, kLastNames[(p / 80) % 10], -1, SQLITE_STATIC);
        StepAndReset(st);
    }
    sqlite3_finalize(st);

    sqlite3_stmt* master = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES (?, ?, ?, ?, ?, ?)", -1,
                       &master, nullptr);
    sqlite3_stmt* bill = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, LGRP) "
                          "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?)", -1, &bill, nullptr);
    sqlite3_stmt* out = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, LGRP) "
                          "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?)", -1, &out, nullptr);
    for (int a = 0; a < kAdmissions; ++a) {
        const QByteArray id = admissionNumber(a);
        // There are more admissions than patients, so the numbering wraps: admission 150,000
        // belongs to patient 0 again, and the first 50,000 patients have two each.
        const QByteArray hosp = QByteArray::number(1000000 + a % kPatients);
        const bool employee = a % kEveryEmployee == 0;
        const int e = a / kEveryEmployee;
        // Of the employees' admissions every eighth is paid in full, every other eighth
        // discharged after the report date: 3,000 of the 4,000 owe by the date.
        const bool paid = employee && e % 8 == 7;
        const bool later = employee && e % 8 == 6;
        QByteArray account;
        // The 4,000 admissions wrap around the 1,500 accounts, so the first 1,000 accounts get
        // three each and the other 500 get two.
        if (employee) account = "EMP" + QByteArray::number(10000 + e % kEmployeeAccounts);
        else if (a % 3 == 0) account = "CO" + QByteArray::number(10000 + kEmployeeAccounts + a % kOtherAccounts);
        // The last admission date is 2024-01-01 plus 1,049 days, 2026-11-15. With three days' stay
        // the last ordinary discharge is 2026-11-18, still before the report date, so only the
        // admissions marked later fall after it.
        const QDate admitted = QDate(2024, 1, 1).addDays(a % 1050);
        const QByteArray admDate = admitted.toString("yyyy-MM-dd 08:00:00.000").toLatin1();
        const QByteArray dcrDate = later ? QByteArray("2026-12-05 10:00:00.000")
                                         : admitted.addDays(3).toString("yyyy-MM-dd 10:00:00.000").toLatin1();
        sqlite3_bind_text(master, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 3, isVisit(a) ? "O" : "I", -1, SQLITE_STATIC);
        // Admissions that are neither an employee's nor a multiple of three have no account and
        // store NULL.
        if (account.isEmpty()) sqlite3_bind_null(master, 4);
        else sqlite3_bind_text(master, 4, account.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 5, admDate.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(master, 6, dcrDate.constData(), -1, SQLITE_TRANSIENT);
        StepAndReset(master);

        // Visits and in-patient admissions keep their charges in different tables. Both inserts
        // take the same parameters in the same order, which is what lets addLine serve either one.
        sqlite3_stmt* line = isVisit(a) ? out : bill;
        auto addLine = [&](const char* revenue, const QByteArray& item, double amount, const char* drCr, const char* lgrp) {
            sqlite3_bind_text(line, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
            // The revenue, drCr and lgrp texts are bound without a copy, so callers must pass
            // string literals.
            sqlite3_bind_text(line, 3, revenue, -1, SQLITE_STATIC);
            if (item.isEmpty()) sqlite3_bind_null(line, 4);
            else sqlite3_bind_text(line, 4, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(line, 5, amount);
            sqlite3_bind_text(line, 6, admDate.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 7, drCr, -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 8, lgrp, -1, SQLITE_STATIC);
            StepAndReset(line);
        };
        // The amounts are whole numbers derived from the index, so every fill gives the same
        // bills. Admission 350 gets laboratory 500 + 950 = 1,450, pharmacy 250 + 550 = 800 and a
        // doctor's fee of 1,000 + 1,950 = 2,950.
        const double laboratory = 500 + (a * 37) % 2000;
        const double pharmacy = 250 + (a * 53) % 3000;
        addLine("LB", "LAB" + QByteArray::number(a % 400), laboratory, "D", "H");
        addLine("PH", "MED" + QByteArray::number(a % 900), pharmacy, "D", "H");
        // Employees' admissions are multiples of 50 and therefore even, so every one of them has a
        // doctor's fee.
        const bool withDoctor = a % 2 == 0;
        const QByteArray doctor = "D" + QByteArray::number(1000 + a % kDoctors);
        const double fee = 1000 + (a * 17) % 4000;
        if (withDoctor) addLine("MD", doctor, fee, "P", "F");
        // A settled bill gets one payment for both hospital charges and a credit for the fee.
        // Admission 350 (e = 7) is paid: 2,250 and 2,950. Among the others every fourth stays
        // unpaid, so the tables also hold open bills that are not employees'. All lines together
        // come to 697,000.
        if (paid || (!employee && a % 4 != 0)) {
            addLine("OR", QByteArray(), laboratory + pharmacy, "P", "P");
            if (withDoctor) addLine("MD", doctor, fee, "C", "F");
        }
    }
    sqlite3_finalize(master);
    sqlite3_finalize(bill);
    sqlite3_finalize(out);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    // The planner's statistics are gathered once the tables are full, so that they describe the
    // final data.
    sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);

}

// The current date is set after the report date and also after the later discharges of 5 December,
// so those patients have already left on the day the report is run.
void buildServer() {
    auto srv = OpenBenchServer("salarydeduction", 1, fill);
    SignInToBenchServer(srv, "RVW");
    gClientName = "RVW";
    gCurDate = "12/13/2026 9:30:00 AM";
}

// Brings the one shared window back to a known state: shown, with the report date set and the
// class box cleared. BM_Save needs this in each pass, because a successful save leaves the window
// hidden.
frmSalaryDeduction& window() {
    frmSalaryDeduction& w = frmSalaryDeduction::instance();
    if (!w.isVisible()) w.show();
    w.dtpPeriod[0]->setDate(kPeriod);
    w.txtClass[0]->clear();
    return w;
}

// The admissions stand in rows 1 to Rows() - 2; the first and the last row of the grid are not
// counted. A list of 3,000 therefore means 3,002 rows.
int listed(const frmSalaryDeduction& w) { return w.grdList->Rows() - 2; }

void BM_Prepare(benchmark::State& state) {
    for (auto _ : state) BenchServer()->Execute("Billing..sp_VELK_ShowEmployeesUnpaidAccount_Ver2 '11/30/2026', '', 'BENCH'");
}

// Reads the list that was last prepared for BENCH, so it relies on BM_Prepare having run before
// it. The rows counter shows how many rows were there.
void BM_LoadRead(benchmark::State& state) {
    long long rows = 0;
    for (auto _ : state) rows = BenchServer()->Execute("Billing..VELK_LoadForSalaryDeduction 'BENCH'").RecordCount();
    state.counters["rows"] = double(rows);
}

// The window is set up once, outside the timed loop. The count is checked after the loop, so it
// covers the last run.
void BM_Generate(benchmark::State& state) {
    frmSalaryDeduction& w = window();
    for (auto _ : state) w.cmdOptions_Click(0);
    if (listed(w) != kUnpaid) state.SkipWithError("the list does not hold the unpaid admissions");
    state.counters["rows"] = listed(w);
}

// The doctors' deductions a user's dialogs would have recorded on the list's first rows
// that owe a doctor.
void recordDoctorsDeductions() {
    // Must follow a Generate, since it picks the first 300 admissions from the prepared list. The
    // charges come from both tables because an admission may be in either. An unpaid employee's
    // admission has a single MD line, so the join gives one deduction for each.
    BenchServer()->Execute("INSERT INTO Billing..tbVelkProfSalaryDeduction (EmployeeCode, IDNum, DoctorID, Deduction) "
                           "SELECT 'BENCH', l.IDNum, b.ItemID, 100 FROM Billing..tbVelkSalaryDeductionList l "
                           "JOIN (SELECT IDNum, ItemID FROM Billing..tbBillDailyBill WHERE RevenueID = 'MD' UNION ALL "
                           "SELECT IDNum, ItemID FROM Billing..tbBillOPDailyOut WHERE RevenueID = 'MD') b ON b.IDNum = l.IDNum "
                           "WHERE l.EmployeeCode = 'BENCH' AND l.MD > 0 AND l.IDNum IN (SELECT TOP " +
                           QString::number(kDoctorsDeductions) +
                           " IDNum FROM Billing..tbVelkSalaryDeductionList WHERE EmployeeCode = 'BENCH' AND MD > 0 ORDER BY IDNum)");
}

// The fill writes no UserID, so this takes away only what the save posted. The statement goes
// straight to SQLite and so names tables with one dot, where Execute takes two.
void removePosted() {
    sqlite3* h = BenchServer()->Handle();
    sqlite3_exec(h, "DELETE FROM Billing.tbBillDailyBill WHERE UserID = 'BENCH'; DELETE FROM Billing.tbBillOPDailyOut WHERE UserID = 'BENCH'",
                 nullptr, nullptr, nullptr);
}

// Adds up both tables, because a credit may be posted to either, and counts salary deductions and
// doctors' credits together.
long long countPosted() {
    return BenchServer()
        ->Execute("SELECT (SELECT Count(*) FROM Billing..tbBillDailyBill WHERE UserID = 'BENCH') + "
                  "(SELECT Count(*) FROM Billing..tbBillOPDailyOut WHERE UserID = 'BENCH') AS n")
        .Fields(QStringLiteral("n"))
        .toLongLong();
}

void BM_Save(benchmark::State& state) {
    long long credits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        frmSalaryDeduction& w = window();
        w.cmdOptions_Click(0);
        recordDoctorsDeductions();
        // Half of every hospital bill, as typed and reformatted by the entry.
        for (int r = 1; r <= listed(w); ++r) {
            // The grid holds text, so the amount is parsed, halved and formatted again: 2,251.00
            // becomes 1,125.50.
            const Currency half = ToCurrency(w.grdList->GetText(r, frmSalaryDeduction::ColHB)) / 2;
            w.grdList->SetText(r, frmSalaryDeduction::ColHBDeduction, vb::Format(half, QStringLiteral("#,##0.00")));
        }
        state.ResumeTiming();
        // The only timed call of the pass; index 2 is the save, index 0 above is Generate.
        w.cmdOptions_Click(2);
        state.PauseTiming();
        // A window still open counts as a failed save. The credits are counted before they are
        // removed, and removed so that the next pass generates the same 3,000 unpaid admissions.
        if (w.isVisible()) state.SkipWithError("the save did not go through");
        credits = countPosted();
        removePosted();
        state.ResumeTiming();
    }
    state.counters["credits"] = double(credits);
}

// Benchmarks run in the order they are registered, so BM_Prepare has to stay ahead of BM_LoadRead,
// which reads its list.
BENCHMARK(BM_Prepare)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Generate)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        setUi(std::make_unique<BenchUi>());
        buildServer();
    });
}
