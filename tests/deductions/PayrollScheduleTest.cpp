// The payroll dates, the figures of a schedule and the save of a batch of schedules.
#include "DeductionsTestSupport.h"

#include "deductions/DeductionWindowKit.h"
#include "deductions/PayrollSchedule.h"

#include <functional>

namespace ar::test {
namespace {

class PayrollSchedule : public DeductionsTest {
public:
    static ScheduleRow row(const QString& idNum, const QString& employeeId, const QString& payments = "3") {
        return ScheduleRow{1, "EMP001", employeeId, "DELA ROSA, MARIO", idNum, "DELA CRUZ, JUAN S", "150.00", payments, "50.00"};
    }
    // An existing schedule of 27001 for E1001 and the payroll's deductions made for it.
    void existing(const QString& start, const QString& end, int payments, int deductionsMade, const QString& employee = "E1001") {
        db.Run(QString("INSERT INTO Billing..tbPayrollDeduct (EmpNum, IDNum, DateStart, DateEnd, AmountGranted, Payments, Amortization) "
                       "VALUES ('%1', '27001', '%2', '%3', 600, %4, 100)")
                   .arg(employee, start, end)
                   .arg(payments));
        for (int i = 0; i < deductionsMade; ++i)
            db.Run(QString("INSERT INTO Payroll..tbhsalarydeduction (IDnum, empnum, Payrolldate, Amount) VALUES ('27001', '%1', '%2', 100)")
                       .arg(employee, QDate(2027, 12, 15).addDays(15 * i).toString("MM/dd/yyyy")));
    }
};

TEST_F(PayrollSchedule, TheDefaultPayrollDateIsTheNextFifteenthOrMonthEnd) {
    const struct {
        QDate today, expected;
    } cases[] = {
        {QDate(2028, 1, 10), QDate(2028, 1, 15)}, {QDate(2028, 1, 15), QDate(2028, 1, 15)},
        {QDate(2028, 1, 16), QDate(2028, 1, 31)}, {QDate(2028, 1, 31), QDate(2028, 1, 31)},
        {QDate(2028, 2, 29), QDate(2028, 2, 29)}, {QDate(2027, 2, 16), QDate(2027, 2, 28)},
    };
    for (const auto& c : cases) {
        setToday(c.today);
        EXPECT_EQ(LoadDefaultPayrollDate(), c.expected) << c.today.toString().toStdString();
    }
    EXPECT_EQ(sent().first(), DefaultPayrollDateStatement());
}

TEST_F(PayrollSchedule, OnlyFifteenthsAndMonthEndsArePayrollDates) {
    const struct {
        QDate date;
        bool payroll;
    } cases[] = {
        {QDate(2028, 1, 15), true},  {QDate(2028, 1, 31), true},  {QDate(2028, 2, 29), true}, {QDate(2028, 2, 28), false},
        {QDate(2027, 2, 28), true},  {QDate(2028, 1, 20), false}, {QDate(2028, 4, 30), true}, {QDate(2028, 1, 14), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPayrollDate(c.date), c.payroll) << c.date.toString().toStdString();
    sent();
    IsPayrollDate(QDate(2028, 1, 20));
    EXPECT_EQ(sent(), QStringList{"If day('01/20/2028') > 15 begin select DATEADD(mm,datediff(month,0,'01/20/2028') +1,0)-1 "
                                  "PayrollDate end else begin SELECT day('01/20/2028') PayrollDate end"});
    // Before the default the date is refused without asking the server.
    EXPECT_EQ(CheckEndDate(QDate(2028, 1, 14), QDate(2028, 1, 15)), EndDateCheck::BeforeDefault);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(CheckEndDate(QDate(2028, 3, 20), QDate(2028, 1, 15)), EndDateCheck::NotPayrollDate);
    EXPECT_EQ(CheckEndDate(QDate(2028, 3, 31), QDate(2028, 1, 15)), EndDateCheck::Accepted);
}

TEST(PayrollFigures, AmortizationAndRefusedCounts) {
    const struct {
        const char *granted, *payments, *amortization;
    } cases[] = {
        {"100.00", "3", "33.33"}, {"1,500", "4", "375.00"}, {"152.50", "2", "76.25"}, {"12.5X", "1", "0.00"} /* refused by its cell: never its leading 12.5 */,
        {"100", "0", ""},         {"100", "X", ""},         {"100", "", ""},         {"100", "2X", ""},
        {"100", "2.5", ""},       {"100", " 4 ", "25.00"},  {"100", "-2", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AmortizationText(c.granted, c.payments), c.amortization) << c.granted << "/" << c.payments;
    EXPECT_EQ(FigureRefusal(0, "Amortization", "00123"), "You are not allowed to save zero in Amortization for employee 00123.");
    EXPECT_EQ(FigureRefusal(-1, "Payments", "E1"), "You are not allowed to save a negative figure in Payments for employee E1.");
    EXPECT_EQ(FigureRefusal(0, "Payments", ""), "You are not allowed to save zero in Payments.");
    EXPECT_EQ(FigureRefusal(0.01, "Amortization", "E1"), "");
}

TEST_F(PayrollSchedule, TheSaveStatementCarriesTheRowAsItStands) {
    ScheduleRow r = row("27001", "E1001");
    r.amountGranted = "100.00";
    r.amortization = "33.33";
    r.patientName = "O'BRIEN, K";
    EXPECT_EQ(SaveStatement(r, QDate(2028, 1, 15), QDate(2028, 3, 31), "E042", "01/10/2028 9:30:00 AM"),
              "BILLING..sp_Velk_SavePayrollDeduct  '27001', 'E1001', '604' ,  '01/15/2028', '03/31/2028' ,  '100.00', '3', "
              "'33.33',  '01/15/2028', '03/31/2028',  'E042', 'DELA ROSA, MARIO','EMP001','O''BRIEN, K', "
              "'01/10/2028 9:30:00 AM'");
    EXPECT_EQ(ConflictMessage(r, QDate(2028, 1, 15), QDate(2028, 3, 31)),
              "There is already a preparation made for '27001' 'O'BRIEN, K' between '01/15/2028' and '03/31/2028'");
}

TEST_F(PayrollSchedule, ConflictsStopTheWholeBatch) {
    const QDate start(2028, 1, 15), end(2028, 3, 31);
    const struct {
        const char* name;
        std::function<void(PayrollSchedule&)> setUp;
        QList<ScheduleRow> rows;
        BatchSave::Outcome outcome;
        int conflictIndex;
        QString clash;  // the period the conflict names: the schedule on file, or the batch's own
    } cases[] = {
        {"same start", [](PayrollSchedule& t) { t.existing("01/15/2028", "02/29/2028", 3, 0); }, {row("27001", "E1001")},
         BatchSave::Conflict, 0, "01/15/2028-02/29/2028"},
        {"start in a period with deductions outstanding", [](PayrollSchedule& t) { t.existing("12/15/2027", "03/31/2028", 6, 2); },
         {row("27001", "E1001")}, BatchSave::Conflict, 0, "12/15/2027-03/31/2028"},
        {"start in a period with every deduction made", [](PayrollSchedule& t) { t.existing("12/15/2027", "03/31/2028", 2, 2); },
         {row("27001", "E1001")}, BatchSave::Saved, -1},
        {"a period that starts before an open one and ends inside it",
         [](PayrollSchedule& t) { t.existing("02/15/2028", "06/30/2028", 6, 0); }, {row("27001", "E1001")}, BatchSave::Conflict, 0,
         "02/15/2028-06/30/2028"},
        {"a period that holds an open one", [](PayrollSchedule& t) { t.existing("02/15/2028", "02/29/2028", 1, 0); },
         {row("27001", "E1001")}, BatchSave::Conflict, 0, "02/15/2028-02/29/2028"},
        {"a period after an open one", [](PayrollSchedule& t) { t.existing("11/15/2027", "01/14/2028", 4, 0); }, {row("27001", "E1001")},
         BatchSave::Saved, -1},
        {"another employee's schedule", [](PayrollSchedule& t) { t.existing("01/15/2028", "02/29/2028", 3, 0, "E1002"); },
         {row("27001", "E1001")}, BatchSave::Saved, -1},
        {"two alike rows", [](PayrollSchedule&) {}, {row("27002", "E1001"), row("27002", "E1001")}, BatchSave::Conflict, 1,
         "01/15/2028-03/31/2028"},
        {"a conflict on the third row", [](PayrollSchedule& t) { t.existing("01/15/2028", "02/29/2028", 3, 0); },
         {row("27002", "E1001"), row("P0000201", "E1001"), row("27001", "E1001")}, BatchSave::Conflict, 2, "01/15/2028-02/29/2028"},
        {"the procedure failing on the second row", [](PayrollSchedule&) {}, {row("27002", "E1001"), row("27001", "E1001", "0")},
         BatchSave::Failed, -1},
    };
    for (const auto& c : cases) {
        db.Run("DELETE FROM Billing..tbPayrollDeduct; DELETE FROM Payroll..tbhsalarydeduction;");
        c.setUp(*this);
        const int before = db.Count("Billing..tbPayrollDeduct");
        const BatchSave saved = SaveSchedules(c.rows, start, end);
        EXPECT_EQ(saved.outcome, c.outcome) << c.name;
        EXPECT_EQ(saved.conflictIndex, c.conflictIndex) << c.name;
        if (saved.outcome == BatchSave::Conflict)
            EXPECT_EQ(saved.clashStart.toString("MM/dd/yyyy") + "-" + saved.clashEnd.toString("MM/dd/yyyy"), c.clash) << c.name;
        EXPECT_EQ(db.Count("Billing..tbPayrollDeduct"), c.outcome == BatchSave::Saved ? before + c.rows.size() : before) << c.name;
        if (c.outcome == BatchSave::Failed) {
            EXPECT_FALSE(saved.failure.isEmpty()) << c.name;
        }
    }
    // A schedule grants no more than its admission owes (27001 owes 152.50): the batch is
    // refused at that row, with both figures, and nothing is saved.
    db.Run("DELETE FROM Billing..tbPayrollDeduct");
    for (const auto& [granted, outcome] : {std::pair{"152.50", BatchSave::Saved}, std::pair{"152.51", BatchSave::Refused}}) {
        db.Run("DELETE FROM Billing..tbPayrollDeduct");
        ScheduleRow over = row("27001", "E1001");
        over.amountGranted = granted;
        const BatchSave saved = SaveSchedules({row("27002", "E1002"), over}, start, end);
        EXPECT_EQ(saved.outcome, outcome) << granted;
        if (outcome == BatchSave::Refused) {
            EXPECT_EQ(saved.conflictIndex, 1);
            EXPECT_EQ(saved.failure, "The amount granted for 27001, 152.51, is above what the account owes, 152.50. Please lower the "
                                     "amortization or the number of payments.");
            EXPECT_EQ(db.Count("Billing..tbPayrollDeduct"), 0);
        }
    }
    // What a saved schedule holds.
    db.Run("DELETE FROM Billing..tbPayrollDeduct");
    ASSERT_EQ(SaveSchedules({row("27001", "E1001")}, start, end).outcome, BatchSave::Saved);
    EXPECT_EQ(db.Scalar("SELECT EmpNum + '|' + IDNum + '|' + Convert(varchar(10), DateStart, 101) + '|' + "
                        "Convert(varchar(10), DateEnd, 101) + '|' + EmpAccount + '|' + DeductionCode + '|' + UserID "
                        "FROM Billing..tbPayrollDeduct").toString(),
              "E1001|27001|01/15/2028|03/31/2028|EMP001|604|E042");
    EXPECT_EQ(db.Scalar("SELECT Payments * 1000 + isUploaded FROM Billing..tbPayrollDeduct").toInt(), 3000);
}

TEST(DeductionWindowKit, EnterBecomesTabAndOtherKeysPass) {
    int enter = 13, letter = 'A';
    EnterToTab(enter);
    EnterToTab(letter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(letter, 'A');
}

}  // namespace
}  // namespace ar::test
