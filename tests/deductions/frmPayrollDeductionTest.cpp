// The schedule window driven as a person would: opening, the end date, the grid's entry
// with both pickers, the save, the row limit, deleting rows and printing.
#include "DeductionsTestSupport.h"

#include "deductions/frmPayrollDeduction.h"
#include "shell/ctlGrid.h"
#include "support/AmountFigures.h"
#include "support/ShownReports.h"

#include <QDateEdit>

#include <cmath>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ar::test {
namespace {

using W = frmPayrollDeduction;

class PayrollDeductionWindow : public DeductionsTest {
protected:
    // Shows the window from its menu command and runs `steps` while it is open.
    void open(const std::function<void(W&)>& steps) {
        bool ran = false;
        scripted->onModal("frmPayrollDeduction", [&](QWidget*) {
            ran = true;
            steps(W::instance());
        });
        mnuSalaryDeduction_Click();
        ASSERT_TRUE(ran);
    }
    // Opens the editor on a cell as a click there would.
    static void enterCell(W& w, int row, int col) {
        w.grdEntry->SetRow(row);
        w.grdEntry->SetCol(col);
        w.grdEntry->setFocus();
        w.grdEntry->ShowEntry();
    }
    static QString cell(W& w, int row, int col) { return w.grdEntry->GetText(row, col); }
    // Fills a row without the pickers.
    static void fillRow(W& w, int row, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c) w.grdEntry->SetText(row, c + 1, cells[c]);
    }
    // Picks E1001 and admission 27001 on row `row` through both pickers.
    void pickRow(W& w, int row) {
        pickInPicker("frmSearchCompany", 1, "EMP001");
        pickInPicker("frmSearchPatient", 1, "27001");
        enterCell(w, row, W::ColCode);
        typeEnter(w.txtEntry, "DELA");
        typeEnter(w.txtEntry, "DELA");
    }
};

TEST_F(PayrollDeductionWindow, OpensEmptyOnTheNextPayrollDate) {
    setToday(QDate(2028, 1, 16));
    open([&](W& w) {
        EXPECT_EQ(w.StartDate->date(), QDate(2028, 1, 31));
        EXPECT_EQ(w.EndDate->date(), QDate(2028, 1, 31));
        EXPECT_EQ(w.StartDate->maximumDate(), QDate(2028, 1, 31));  // the start may only move earlier
        EXPECT_EQ(w.StartDate->displayFormat(), "MM/dd/yyyy");
        EXPECT_FALSE(w.optPatientType[0]->isChecked() || w.optPatientType[1]->isChecked());
        EXPECT_EQ(w.txtGross->text(), "0.00");
        EXPECT_EQ(w.grdEntry->Rows(), 21);
        EXPECT_EQ(w.grdEntry->Cols(), 9);
        EXPECT_EQ(cell(w, 0, W::ColGranted), "Amount Granted");
        EXPECT_EQ(w.lblTitle->text(), "Salary Deduction");
        EXPECT_EQ(w.cmdOptions[3]->text(), "P&rint Only");
    });
}

TEST_F(PayrollDeductionWindow, TheEndDateStaysOnPayrollDatesNotBeforeTheDefault) {
    open([&](W& w) {
        const struct {
            QDate typed;
            const char* message;
            QDate kept;
        } cases[] = {
            {QDate(2028, 2, 29), "", QDate(2028, 2, 29)},
            {QDate(2028, 3, 15), "", QDate(2028, 3, 15)},
            {QDate(2028, 2, 28), "You can only input every 15th of the Month or every end of the Month. Please verify your Date Entry "
                                 "before proceeding!|64|Important!", QDate(2028, 2, 28)},
            {QDate(2028, 1, 20), "You can only input every 15th of the Month or every end of the Month. Please verify your Date Entry "
                                 "before proceeding!|64|Important!", QDate(2028, 1, 20)},
            {QDate(2028, 1, 14), "Invalid Date. Please verify your Date Entry before proceeding!|64|Important!", QDate(2028, 1, 15)},
        };
        for (const auto& c : cases) {
            w.EndDate->setDate(c.typed);
            w.EndDate_LostFocus();
            EXPECT_EQ(shown(), *c.message ? QStringList{c.message} : QStringList{}) << c.typed.toString().toStdString();
            EXPECT_EQ(w.EndDate->date(), c.kept);
        }
        // Leaving the picker for another control runs the check.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.EndDate->setDate(QDate(2028, 1, 10));
        w.EndDate->setFocus();
        w.grdEntry->setFocus();
        EXPECT_EQ(w.EndDate->date(), QDate(2028, 1, 15));
        EXPECT_EQ(shown().size(), 1);
    });
}

TEST_F(PayrollDeductionWindow, ARowIsEnteredThroughBothPickersAndSaved) {
    open([&](W& w) {
        // No patient type yet: no picker.
        enterCell(w, 1, W::ColCode);
        typeEnter(w.txtEntry, "dela");
        EXPECT_EQ(shown(), QStringList{"Please select patient type!|64|Message"});
        EXPECT_TRUE(scripted->modalsShown().filter("frmSearch").isEmpty());

        w.optPatientType[0]->setChecked(true);
        sent();
        pickInPicker("frmSearchCompany", 1, "EMP001");
        typeEnter(w.txtEntry, QString());
        EXPECT_EQ(sent().first(), "billing..sp_Velk_SearchEmployee 'DELA'");
        EXPECT_EQ(cell(w, 1, W::ColCode) + "|" + cell(w, 1, W::ColEmployeeId) + "|" + cell(w, 1, W::ColEmployeeName),
                  "EMP001|E1001|DELA ROSA, MARIO");
        EXPECT_EQ(w.grdEntry->Col(), W::ColIdNum);

        pickInPicker("frmSearchPatient", 1, "27001");
        typeEnter(w.txtEntry, "DELA");
        EXPECT_EQ(sent().first(), "billing..sp_Velk_SearchPatient 'DELA', '1', 'EMP001'");
        EXPECT_EQ(cell(w, 1, W::ColIdNum) + "|" + cell(w, 1, W::ColPatientName), "27001|DELA CRUZ, JUAN S");
        EXPECT_EQ(w.grdEntry->Col(), W::ColGranted);
        EXPECT_EQ(w.txtEntry->text(), "152.5");  // the bill as plain decimal text
        typeEnter(w.txtEntry, QString());
        EXPECT_EQ(cell(w, 1, W::ColGranted), "152.50");
        // Back over the amount: typed over, read whole.
        w.grdEntry->SetColumnLock(W::ColGranted, false);
        enterCell(w, 1, W::ColGranted);
        // Kept to the centavo: a third decimal is refused, on Enter as on a click on Save,
        // which then saves nothing.
        typeEnter(w.txtEntry, "12.345");
        EXPECT_EQ(shown(), QStringList{"Amount Granted cannot have more than 2 decimals!|48|"});
        QTest::mouseClick(w.cmdOptions[0], Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"Amount Granted cannot have more than 2 decimals!|48|"});
        EXPECT_EQ(cell(w, 1, W::ColGranted), "152.50");
        typeEnter(w.txtEntry, "100");
        EXPECT_EQ(cell(w, 1, W::ColGranted), "100.00");
        EXPECT_EQ(w.grdEntry->Col(), W::ColPayment);
        EXPECT_EQ(w.txtEntry->text(), "1");
        EXPECT_EQ(cell(w, 1, W::ColPayment), "1");

        // A count that is not a whole number above zero is refused where it is typed, in the
        // count rule's words or the window's, and stays as typed: no other count takes its
        // place in the box or the cell for a later Save to take.
        const struct {
            const char* typed;
            const char* message;
        } refusals[] = {
            {"0", "The number of payments must be a whole number above zero."},
            {"", "Input quantity."},
            {"X", "Please enter a numeric value for Payment!"},
            {"3X", "Please enter a numeric value for Payment!"},
            {"12 34", "Please enter a numeric value for Payment!"},
            {"2.5", "Please enter a whole number for Payment!"},
        };
        for (const auto& t : refusals) {
            w.txtEntry->clear();
            QTest::keyClicks(w.txtEntry, t.typed);
            QTest::keyClick(w.txtEntry, Qt::Key_Return);
            EXPECT_EQ(shown(), QStringList{QString::fromLatin1(t.message) + "|48|"}) << t.typed;
            EXPECT_EQ(w.grdEntry->Row() * 10 + w.grdEntry->Col(), 10 + W::ColPayment);
            EXPECT_EQ(w.txtEntry->text(), t.typed);
            EXPECT_EQ(cell(w, 1, W::ColPayment), "1");
        }
        // Save with the refused count still in the box refuses it again and writes nothing.
        w.txtEntry->clear();
        QTest::keyClicks(w.txtEntry, "12 34");
        QTest::mouseClick(w.cmdOptions[0], Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{"Please enter a numeric value for Payment!|48|"});
        EXPECT_EQ(w.txtEntry->text(), "12 34");
        EXPECT_EQ(db.Count("Billing..tbPayrollDeduct"), 0);
        w.txtEntry->clear();
        typeEnter(w.txtEntry, "3");
        EXPECT_EQ(cell(w, 1, W::ColAmortization), "33.33");
        EXPECT_EQ(w.txtGross->text(), "100.00");
        EXPECT_EQ(w.grdEntry->Row() * 10 + w.grdEntry->Col(), 20 + W::ColCode);

        sent();
        scripted->pushAnswer(vbYes);
        w.cmdOptions_Click(0);
        EXPECT_EQ(shown(), (QStringList{"Are you sure you want to save the data?|292|Verification",
                                        "Data has been successfully saved!|64|Notification"}));
        EXPECT_EQ(sent(), (QStringList{
                              "BEGIN TRANSACTION",
                              "select 1 from Billing..tbPayrollDeduct where IDNum = '27001' and EmpNum = 'E1001' and "
                              "('01/15/2028' = DateStart OR (DateStart <= '01/15/2028' and DateEnd >= '01/15/2028' and "
                              "(Select count(1) from Payroll..tbhsalarydeduction where IDnum= '27001' and "
                              "empnum='E1001' and Payrolldate Between DateStart and DateEnd) < Payments))",
                              "Select Billing.dbo.fn_ComputeHospitalBillForDeduction('27001') as Owed",
                              "BILLING..sp_Velk_SavePayrollDeduct  '27001', 'E1001', '604' ,  '01/15/2028', '01/15/2028' ,  "
                              "'100.00', '3', '33.33',  '01/15/2028', '01/15/2028',  'E042', 'DELA ROSA, MARIO','EMP001',"
                              "'DELA CRUZ, JUAN S', '" + gCurDate + "'",
                              "COMMIT TRANSACTION"}));
        EXPECT_EQ(db.Count("Billing..tbPayrollDeduct"), 1);
        EXPECT_EQ(cell(w, 1, W::ColCode), "");  // a new batch
        EXPECT_EQ(w.txtGross->text(), "100.00");

        // The same schedule again is refused and the grid stays.
        pickRow(w, 1);
        typeEnter(w.txtEntry, QString());
        typeEnter(w.txtEntry, "3");
        scripted->pushAnswer(vbYes);
        w.cmdOptions_Click(0);
        EXPECT_EQ(shown().last(),
                  "There is already a preparation made for '27001' 'DELA CRUZ, JUAN S' between '01/15/2028' and "
                  "'01/15/2028'|64|Information!");
        EXPECT_EQ(db.Count("Billing..tbPayrollDeduct"), 1);
        EXPECT_EQ(cell(w, 1, W::ColCode), "EMP001");
    });
}

// The number of payments is saved as the number its rule read ("1,500" is 1500 payments, not
// a text the schedule's int column cannot take), and the amortization with it; a count that
// is no whole number is refused where it is typed.
TEST_F(PayrollDeductionWindow, ThePaymentsSavedAreTheNumberTheRuleRead) {
    open([&](W& w) {
        w.optPatientType[0]->setChecked(true);
        for (const figures::TypedForm& form : figures::kTypedForms) {
            SCOPED_TRACE(form.typed);
            db.Run("DELETE FROM Billing..tbPayrollDeduct");
            pickRow(w, 1);
            typeEnter(w.txtEntry, "150");
            shown();
            typeEnter(w.txtEntry, form.typed);
            if (form.number != std::floor(form.number)) {
                EXPECT_EQ(shown(), QStringList{"Please enter a whole number for Payment!|48|"});
                continue;
            }
            scripted->pushAnswer(vbYes);
            w.cmdOptions_Click(0);
            EXPECT_EQ(shown().value(1), "Data has been successfully saved!|64|Notification");
            EXPECT_EQ(db.Scalar("SELECT Payments FROM Billing..tbPayrollDeduct").toInt(), int(form.number));
            EXPECT_EQ(db.Scalar("SELECT AmountGranted FROM Billing..tbPayrollDeduct").toDouble(), 150.0);
            EXPECT_NEAR(db.Scalar("SELECT Amortization FROM Billing..tbPayrollDeduct").toDouble(), std::round(15000 / form.number) / 100,
                        1e-9);
        }
    });
}

// Two rows each granted money's top: the Total Amount would pass what money holds, so the
// second grant is refused where it is typed, naming the total, and a grant that reached its
// cell another way is refused when the total is worked out; the box never shows a sum past
// the range.
TEST_F(PayrollDeductionWindow, ATotalPastMoneysRangeIsRefusedBeforeItIsShown) {
    const QString top = figures::kTop;
    const QString refusal = "Total Amount cannot be more than 922,337,203,685,477.58!|48|";
    open([&](W& w) {
        w.optPatientType[0]->setChecked(true);
        pickRow(w, 1);
        typeEnter(w.txtEntry, top);
        EXPECT_EQ(cell(w, 1, W::ColGranted), "922337203685477.58");
        typeEnter(w.txtEntry, "1");
        EXPECT_EQ(shown(), QStringList{});
        EXPECT_EQ(w.txtGross->text(), "922337203685477.58");

        pickRow(w, 2);
        typeEnter(w.txtEntry, top);
        EXPECT_EQ(shown(), QStringList{refusal});
        EXPECT_EQ(cell(w, 2, W::ColGranted), "152.5");
        EXPECT_EQ(w.grdEntry->Col(), W::ColGranted);
        typeEnter(w.txtEntry, "0.01");
        EXPECT_EQ(shown(), QStringList{refusal});

        typeEnter(w.txtEntry, "0");
        EXPECT_EQ(shown(), QStringList{});
        EXPECT_EQ(w.grdEntry->Col(), W::ColPayment);
        // A grant that reached its cell without an Enter there: refused when the total is
        // worked out.
        w.grdEntry->SetText(2, W::ColGranted, top);
        typeEnter(w.txtEntry, "1");
        EXPECT_EQ(shown(), QStringList{refusal});
        EXPECT_EQ(w.txtGross->text(), "922337203685477.58");
    });
}

TEST_F(PayrollDeductionWindow, APickUsesTheRowsOwnEmployeeAndAVanishedRecordIsNoPick) {
    open([&](W& w) {
        w.optPatientType[0]->setChecked(true);
        pickRow(w, 2);  // the employee last picked is EMP001
        fillRow(w, 1, {"EMP002", "E1002", "VILLANUEVA, LIZA"});
        sent();
        pickInPicker("frmSearchPatient", 1, "27002");
        enterCell(w, 1, W::ColIdNum);
        typeEnter(w.txtEntry, "REYES");
        EXPECT_EQ(sent().first(), "billing..sp_Velk_SearchPatient 'REYES', '1', 'EMP002'");
        EXPECT_EQ(cell(w, 1, W::ColIdNum), "27002");

        // The admission goes while the picker is open: the pick is not made.
        scripted->onModal("frmSearchPatient", [&](QWidget* picker) {
            db.Run("DELETE FROM Patient_Data..tbPatient WHERE IDNum = '27002'");
            auto* list = picker->findChild<QTreeWidget*>("lvwDispWindow");
            ASSERT_GT(list->topLevelItemCount(), 0);
            list->setCurrentItem(list->topLevelItem(0));
            QTest::mouseClick(picker->findChild<QPushButton*>("cmdSelect"), Qt::LeftButton);
        });
        enterCell(w, 3, W::ColIdNum);
        typeEnter(w.txtEntry, "REYES");
        EXPECT_EQ(w.grdEntry->Col(), W::ColIdNum);
        EXPECT_EQ(w.PatientIdNum(), "27002");  // kept from the earlier pick, not taken for this one
        EXPECT_EQ(cell(w, 3, W::ColPatientName), "");
    });
}

TEST_F(PayrollDeductionWindow, SaveRefusalsLeaveTheGridAsItWas) {
    open([&](W& w) {
        w.cmdOptions_Click(0);
        EXPECT_EQ(shown(), QStringList{"There are no entry to be saved!|48|Message"});
        // Row 1 empty, row 2 with a code and no payment: the amortization check names it.
        fillRow(w, 2, {"EMP001", "00123", "DELA ROSA, MARIO", "27001", "DELA CRUZ, JUAN S", "100.00", "", ""});
        scripted->pushAnswer(vbYes);
        w.cmdOptions_Click(0);
        EXPECT_EQ(shown(), (QStringList{"Are you sure you want to save the data?|292|Verification",
                                        "You are not allowed to save zero in Amortization for employee 00123.|0|"}));
        EXPECT_EQ(w.grdEntry->Row() * 10 + w.grdEntry->Col(), 20 + W::ColCode);
        w.grdEntry->SetText(2, W::ColAmortization, "-5.00");
        scripted->pushAnswer(vbYes);
        w.cmdOptions_Click(0);
        EXPECT_EQ(shown().last(), "You are not allowed to save a negative figure in Amortization for employee 00123.|0|");
        scripted->pushAnswer(vbNo);
        w.cmdOptions_Click(0);
        EXPECT_EQ(shown().size(), 1);
        EXPECT_EQ(db.Count("Billing..tbPayrollDeduct"), 0);
    });
}

TEST_F(PayrollDeductionWindow, TheGridKeepsItsRowsAndDeletesThem) {
    open([&](W& w) {
        // Enter past the last row: the limit, and the editor back on its Payment cell.
        fillRow(w, 20, {"EMP001", "E1001", "DELA ROSA, MARIO", "27001", "DELA CRUZ, JUAN S", "90.00", "", ""});
        enterCell(w, 20, W::ColPayment);
        typeEnter(w.txtEntry, "2");
        EXPECT_EQ(shown(), QStringList{"Data entry is limited to 20 items only.|64|"});
        EXPECT_EQ(cell(w, 20, W::ColAmortization), "45.00");
        EXPECT_EQ(w.grdEntry->Rows(), 21);
        EXPECT_EQ(w.grdEntry->Row() * 10 + w.grdEntry->Col(), 200 + W::ColPayment);
        EXPECT_EQ(w.txtEntry->text(), "1");

        // Deleting: an empty row cannot go; a filled one goes after the question.
        fillRow(w, 1, {"EMP002", "E1002", "VILLANUEVA, LIZA", "27002", "REYES, ANA L", "30.00", "1", "30.00"});
        w.grdEntry->SetRow(5);
        w.cmdOptions_Click(2);
        EXPECT_EQ(shown(), QStringList{"Row cannot be deleted because there are no entries yet.|64|MESSAGE"});
        w.grdEntry->SetRow(1);
        scripted->pushAnswer(vbYes);
        w.cmdOptions_Click(2);
        EXPECT_EQ(shown(), QStringList{"Are you sure to delete the entry?|36|MESSAGE"});
        EXPECT_EQ(w.grdEntry->Rows(), 20);
        EXPECT_EQ(cell(w, 19, W::ColCode), "EMP001");
        EXPECT_EQ(w.txtGross->text(), "90.00");
        // The limit follows the rows left.
        enterCell(w, 19, W::ColPayment);
        typeEnter(w.txtEntry, "3");
        EXPECT_EQ(shown(), QStringList{"Data entry is limited to 20 items only.|64|"});
        // The last entry row left is emptied rather than removed.
        w.grdEntry->SetRows(2);
        fillRow(w, 1, {"EMP002"});
        w.grdEntry->SetRow(1);
        scripted->pushAnswer(vbYes);
        w.cmdOptions_Click(2);
        EXPECT_EQ(w.grdEntry->Rows(), 2);
        EXPECT_FALSE(w.QualifiedRow(1));
    });
}

TEST_F(PayrollDeductionWindow, PrintShowsTheBatchOfTheStartDateAndCloseAsks) {
    QList<ShownReport> reports;
    RecordShownReports(*scripted, reports);
    open([&](W& w) {
        w.StartDate->setDate(QDate(2027, 12, 31));
        w.cmdOptions_Click(3);
        scripted->pushAnswer(vbNo);
        w.cmdOptions_Click(1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(shown(), QStringList{"Are you sure you want to exit w/o saving?|36|Verification"});
    });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].file.endsWith("/Report_SalaryDeduction.rpt"));
    EXPECT_EQ(reports[0].values, (QVariantList{"12/31/2027", "12/31/2027", "Test Hospital", "12 main st."}));
    EXPECT_EQ(reports[0].caption, "Salary Deduction Report");
}

}  // namespace
}  // namespace ar::test
