// The adjustment window: search, details, edit and save, revocation, and its carried
// hand-over and look-up members.
#include "DeductionsTestSupport.h"
#include "support/AmountFigures.h"

#include "deductions/frmPayrollDeductionCancel.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace ar::test {
namespace {

using W = frmPayrollDeductionCancel;

class PayrollAdjustmentWindow : public DeductionsTest {
protected:
    void SetUp() override {
        DeductionsTest::SetUp();
        db.Run(R"(
INSERT INTO Billing..tbPayrollDeduct (EmpNum, EmployeeName, IDNum, PatientName, DateStart, DateEnd, AmountGranted, Payments, Amortization, EmpAccount, isUploaded) VALUES
    ('E1001', 'DELA ROSA, MARIO', '27001', 'DELA CRUZ, JUAN S', '01/15/2028', '03/31/2028', 1600, 3, 500, 'EMP001', 0),
    ('E1001', 'DELA ROSA, MARIO', '27002', 'REYES, ANA L', '01/15/2028', '02/29/2028', 900, 3, 300, 'EMP001', 1),
    ('E1002', 'VILLANUEVA, LIZA', 'P0000201', 'REYES, ANA L', '01/31/2028', '02/29/2028', 400, 2, 200, 'EMP002', 0);
)");
        db.ClearLog();
    }

    void open(const std::function<void(W&)>& steps) {
        bool ran = false;
        scripted->onModal("frmPayrollDeductionCancel", [&](QWidget*) {
            ran = true;
            steps(W::instance());
        });
        mnuSalaryDeductCancel_Click();
        ASSERT_TRUE(ran);
    }
    static void search(W& w, const QString& text, int by = 1) {
        w.optSearch[by]->setChecked(true);
        w.txtSearch->setText(text);
        w.StartDate->setDate(QDate(2028, 1, 1));
        w.EndDate->setDate(QDate(2028, 1, 31));
        w.SearchSchedules();
    }
    static void clickRow(W& w, int row) {
        w.SetCurrentRow(row);
        w.LoadDetails();
    }
    static QString details(W& w) {
        return w.txtPatName->text() + "|" + w.txtEmpName->text() + "|" + w.txtSequenceNum->text() + "|" + w.txtAmortization->text() +
               "|" + w.txtPayments->text() + "|" + w.txtAmount->text();
    }
};

TEST_F(PayrollAdjustmentWindow, OpensOnTheSignInDateAndSearchesByNameOrId) {
    open([&](W& w) {
        EXPECT_EQ(w.StartDate->date(), QDate(2028, 1, 10));
        EXPECT_EQ(w.EndDate->date(), QDate(2028, 1, 10));
        EXPECT_EQ(w.ListRows(), 20);
        EXPECT_EQ(w.grdEntry->horizontalHeaderItem(W::ColAmount)->text(), "Amount");
        EXPECT_EQ(w.txtGross->text(), "0.00");
        EXPECT_TRUE(w.optSearch[1]->isChecked());
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.txtAmortization->isEnabled());

        sent();
        search(w, "  dela ");
        EXPECT_EQ(sent(), QStringList{"Billing..sp_Velk_SearchPayrollDeduct 'dela','0','01/01/2028', '01/31/2028'"});
        ASSERT_EQ(w.ListRows(), 3);
        EXPECT_EQ(w.ListText(1, W::ColEmployeeId) + "|" + w.ListText(1, W::ColIdNum) + "|" + w.ListText(2, W::ColUploaded) + "|" +
                      w.ListText(2, W::ColUploadedFlag),
                  "E1001|27001|YES|1");
        EXPECT_EQ(w.txtGross->text(), "2500.00");
        EXPECT_EQ(w.CurrentRow(), 1);

        search(w, "E1002", 0);
        EXPECT_EQ(sent(), QStringList{"Billing..sp_Velk_SearchPayrollDeduct 'E1002','1','01/01/2028', '01/31/2028'"});
        EXPECT_EQ(w.ListRows(), 2);
        EXPECT_EQ(w.txtGross->text(), "400.00");

        // Nothing found: the list and the total stay, the search box empties.
        search(w, "NOBODY");
        EXPECT_EQ(shown(), QStringList{"No Patient Found.|64|Message"});
        EXPECT_EQ(w.txtSearch->text(), "");
        EXPECT_EQ(w.ListRows(), 2);
        EXPECT_EQ(w.txtGross->text(), "400.00");
    });
}

// A click on a blank row of the list does nothing: no look-up of an empty number, no message.
TEST_F(PayrollAdjustmentWindow, ABlankRowDoesNothing) {
    open([&](W& w) {
        sent();
        clickRow(w, 5);  // the list opens with twenty blank rows
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(details(w), "|||||");
    });
}

TEST_F(PayrollAdjustmentWindow, EditRecomputesTheAmountAndSaveSendsCheckedNumbers) {
    open([&](W& w) {
        w.cmdEdit_Click();
        EXPECT_EQ(shown(), QStringList{"Please select a row to edit|64|Information"});
        search(w, "DELA");
        clickRow(w, 1);
        const QString key = db.Scalar("SELECT SequenceNum FROM Billing..tbPayrollDeduct WHERE IDNum = '27001'").toString();
        EXPECT_EQ(details(w), "DELA CRUZ, JUAN S|DELA ROSA, MARIO|" + key + "|500|3|1600");  // the stored amount, as stored
        w.cmdEdit_Click();
        EXPECT_TRUE(w.cmdSave->isEnabled());
        EXPECT_FALSE(w.cmdDel->isEnabled());
        EXPECT_TRUE(w.txtPayments->isEnabled());
        w.txtPayments->selectAll();
        QTest::keyClicks(w.txtPayments, "4");
        EXPECT_EQ(w.txtPayments->text(), "4");
        EXPECT_EQ(w.txtAmount->text(), "2000");
        w.txtAmortization->setText("333.33");
        w.txtPayments->setText("3");
        EXPECT_EQ(w.txtAmount->text(), "999.99");
        w.txtPayments->clear();
        EXPECT_EQ(w.txtAmount->text(), "0");

        // Figures not above zero are refused, naming the loaded schedule's employee.
        scripted->pushAnswer(vbYes);
        w.cmdSave_Click();
        EXPECT_EQ(shown(), (QStringList{"Are you sure you want to save the data?|292|Verification",
                                        "You are not allowed to save zero in Payments for employee E1001.|0|"}));
        EXPECT_TRUE(w.isVisible());

        // A figure that is no number (a second point is typed as the window's keys allow, and
        // refused at the save) is never saved as the number it begins with.
        w.txtAmortization->clear();
        QTest::keyClicks(w.txtAmortization, "450.5.5");
        EXPECT_EQ(w.txtAmortization->text(), "450.5.5");
        w.txtAmortization->setText("450.5.5");
        w.txtPayments->setText("4");
        sent();
        scripted->pushAnswer(vbYes);
        w.cmdSave_Click();
        EXPECT_EQ(shown(), (QStringList{"Are you sure you want to save the data?|292|Verification",
                                        QString("Please enter a numeric value for Amortization!|%1|").arg(vbExclamation)}));
        EXPECT_TRUE(sent().isEmpty());
        // The payments are a count: a text that is no whole number is refused naming the box,
        // never handed to the server to fail in its own words.
        w.txtAmortization->setText("38.12");
        const struct {
            const char* typed;
            const char* told;
        } counts[] = {{"0.01", "Please enter a whole number for Payments!"},
                      {"12.345", "Please enter a whole number for Payments!"},
                      {"4X", "Please enter a numeric value for Payments!"},
                      {"2147483648", "Payments cannot be more than 2,147,483,647!"}};
        for (const auto& c : counts) {
            SCOPED_TRACE(c.typed);
            w.txtPayments->setFocus();
            w.txtPayments->selectAll();
            QTest::keyClicks(w.txtPayments, c.typed);
            EXPECT_EQ(w.txtPayments->text(), c.typed);
            scripted->pushAnswer(vbYes);
            w.cmdSave_Click();
            EXPECT_EQ(shown(), (QStringList{"Are you sure you want to save the data?|292|Verification",
                                            QString("%1|%2|").arg(c.told).arg(vbExclamation)}));
            EXPECT_TRUE(sent().isEmpty());
        }
        w.txtPayments->setText("4");
        // A schedule granting more than the admission owes (27001 owes 152.50) is refused
        // with both figures, as a new schedule would be, and nothing is changed.
        w.txtAmortization->setText("450.5");
        scripted->pushAnswer(vbYes);
        w.cmdSave_Click();
        EXPECT_EQ(shown(), (QStringList{"Are you sure you want to save the data?|292|Verification",
                                        QString("The amount granted for 27001, 1,802.00, is above what the account owes, 152.50. Please "
                                                "lower the amortization or the number of payments.|%1|Information!")
                                            .arg(vbExclamation)}));
        EXPECT_TRUE(sent().filter("sp_Velk_UpdatePayrollDeduct").isEmpty());
        EXPECT_TRUE(w.isVisible());
        w.txtAmortization->setText("38.12");
        scripted->pushAnswer(vbYes);
        w.cmdSave_Click();
        EXPECT_EQ(sent().filter("sp_Velk_UpdatePayrollDeduct"),
                  QStringList{"Billing..sp_Velk_UpdatePayrollDeduct '" + key + "', '38.12', '4','152.48'"});
        EXPECT_EQ(shown().last(), "Data has been successfully saved!|64|Notification");
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(db.Scalar("SELECT Payments FROM Billing..tbPayrollDeduct WHERE IDNum = '27001'").toInt(), 4);
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT AmountGranted FROM Billing..tbPayrollDeduct WHERE IDNum = '27001'").toDouble(), 152.48);
}

// A running schedule: the payroll already took instalments of 27001's schedule (E1001,
// 01/15/2028 to 03/31/2028); 27001 owes 152.50 now. What is left to deduct (the new amount
// granted less what was deducted under the schedule) must fit what is owed, not the whole
// amount: a deduction of another employee, or outside the schedule's period, is not the
// schedule's.
TEST_F(PayrollAdjustmentWindow, WhatIsLeftToDeductOfARunningScheduleMustFitWhatIsOwed) {
    db.Run("INSERT INTO Payroll..tbhsalarydeduction (IDnum, empnum, Payrolldate, Amount) VALUES "
           "('27001', 'E1001', '01/15/2028', 100), ('27001', 'E1002', '01/31/2028', 40), ('27001', 'E1001', '04/15/2028', 60)");
    const struct {
        const char* amortization;
        const char* payments;
        const char* refusal;  // empty: saved
    } cases[] = {
        // 2 x 126.25 = 252.50 granted, 100.00 deducted: 152.50 left, all that is owed.
        {"126.25", "2", ""},
        // 252.52 granted: 152.52 left, two centavos above.
        {"126.26", "2", "What is left to deduct for 27001, 152.52 (252.52 granted less 100.00 deducted), is above what the account "
                        "owes, 152.50. Please lower the amortization or the number of payments."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amortization) + " x " + c.payments);
        open([&](W& w) {
            search(w, "DELA");
            clickRow(w, 1);
            w.cmdEdit_Click();
            w.txtAmortization->setText(c.amortization);
            w.txtPayments->setText(c.payments);
            shown();
            sent();
            scripted->pushAnswer(vbYes);
            w.cmdSave_Click();
            if (QString(c.refusal).isEmpty()) {
                EXPECT_EQ(sent().filter("sp_Velk_UpdatePayrollDeduct").size(), 1);
                EXPECT_EQ(shown().last(), "Data has been successfully saved!|64|Notification");
            } else {
                EXPECT_TRUE(sent().filter("sp_Velk_UpdatePayrollDeduct").isEmpty());
                EXPECT_EQ(shown().last(), QString(c.refusal) + "|" + QString::number(vbExclamation) + "|Information!");
                w.close();
            }
        });
    }
    EXPECT_EQ(db.Scalar("SELECT AmountGranted FROM Billing..tbPayrollDeduct WHERE IDNum = '27001'").toString().toDouble(), 252.5);
}

TEST_F(PayrollAdjustmentWindow, SaveWithoutALoadedSchedule) {
    open([&](W& w) {
        scripted->pushAnswer(vbYes);
        w.cmdSave_Click();
        EXPECT_EQ(shown().last(), "Please select a patient first before saving!|48|Message");
        EXPECT_FALSE(w.cmdSave->isEnabled());
        EXPECT_TRUE(w.cmdDel->isEnabled());
        w.cmdDel_Click();
        EXPECT_EQ(shown(), QStringList{"Please select a patient first before revoking!|48|Message"});
    });
}

TEST_F(PayrollAdjustmentWindow, RevokeByTheUploadedFlag) {
    const struct {
        const char* flag;
        bool revoked;
    } cases[] = {{"0", true}, {"1", false}, {"2", true}};
    for (const auto& c : cases) {
        open([&](W& w) {
            search(w, "VILLANUEVA");
            clickRow(w, 1);
            w.txtIsUploaded->setText(c.flag);
            shown();
            if (c.revoked) scripted->pushAnswer(vbYes);
            w.cmdDel_Click();
            if (c.revoked) {
                EXPECT_EQ(shown(), (QStringList{"Are you sure you want to revoke the data?|292|Verification",
                                                "Data has been successfully revoked!|64|Notification"}))
                    << c.flag;
                EXPECT_EQ(w.ListRows(), 20);
                EXPECT_EQ(w.txtGross->text(), "0.00");
                EXPECT_EQ(details(w), "|||||");
            } else {
                EXPECT_EQ(shown(), QStringList{"This transaction is aleady uploaded. Revoke is not allowed|16|Warning!"}) << c.flag;
            }
        });
        if (c.revoked) {
            EXPECT_EQ(db.Count("Billing..tbPayrollDeduct"), 2);
            EXPECT_EQ(db.Count("Billing..tbPayrollDeductHistory"), 1);
            db.Run("INSERT INTO Billing..tbPayrollDeduct (EmpNum, EmployeeName, IDNum, PatientName, DateStart, DateEnd, AmountGranted, "
                   "Payments, Amortization, isUploaded) SELECT EmpNum, EmployeeName, IDNum, PatientName, DateStart, DateEnd, "
                   "AmountGranted, Payments, Amortization, 0 FROM Billing..tbPayrollDeductHistory; "
                   "DELETE FROM Billing..tbPayrollDeductHistory");
        } else {
            EXPECT_EQ(db.Count("Billing..tbPayrollDeduct"), 3);
        }
    }
    // A stale flag: the server refuses what the payroll has taken since.
    open([&](W& w) {
        search(w, "DELA");
        clickRow(w, 2);
        w.txtIsUploaded->setText("0");
        shown();
        scripted->pushAnswer(vbYes);
        w.cmdDel_Click();
        const QStringList messages = shown();
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[1].startsWith("This transaction is aleady uploaded. Revoke is not allowed")) << messages[1].toStdString();
        EXPECT_EQ(w.ListRows(), 3);
    });
    EXPECT_EQ(db.Count("Billing..tbPayrollDeduct WHERE IDNum = '27002'"), 1);
}

TEST_F(PayrollAdjustmentWindow, TheHandOverFillsTheHiddenPanel) {
    db.Run("INSERT INTO Payroll..TbCPayrollPeriod (PayrollDate) VALUES ('12/31/2027'), ('01/15/2028')");
    W& w = W::instance();
    w.HospNum = "100001";
    w.AdmissionNumber = "27001";
    open([&](W& w) {
        EXPECT_EQ(w.txtIDNum->text() + "|" + w.txtHospNum->text() + "|" + w.txtAccount[0]->text() + "|" + w.txtRoom->text(),
                  "27001|100001|EMP001|W1");
        EXPECT_EQ(w.txtPatientName[0]->text() + "|" + w.txtPatientName[1]->text() + "|" + w.txtPatientName[2]->text(),
                  "DELA CRUZ|JUAN|SANTOS");
        EXPECT_EQ(vb::CDate(w.LatestPayrollDate()).date(), QDate(2028, 1, 15));
    });
    w.HospNum = "";
    w.AdmissionNumber = "P0000201";
    open([&](W& w) {
        EXPECT_EQ(w.txtAccount[0]->text() + "|" + w.txtRoom->text() + "|" + w.PatientClass(), "HMO001|OPD|C");
        EXPECT_EQ(w.txtPatientName[0]->text(), "");
    });
    w.AdmissionNumber = "";
    open([&](W& w) { EXPECT_EQ(w.txtIDNum->text() + w.txtHospNum->text() + w.txtAccount[0]->text(), ""); });
}

TEST_F(PayrollAdjustmentWindow, TheCarriedLookUpsAndProcedures) {
    W& w = W::instance();
    pickInPicker("frmSearchCompany", 1, "");
    EXPECT_FALSE(w.Validate("DELA"));
    pickInPicker("frmSearchCompany", 1, "EMP002");
    EXPECT_TRUE(w.Validate("V"));
    EXPECT_EQ(w.EmployeeAccount() + "|" + w.EmployeeName() + "|" + w.EmployeeId(), "EMP002|VILLANUEVA, LIZA|E1002");
    sent();
    pickInPicker("frmSearchPatient", 1, "P0000201");
    EXPECT_TRUE(w.ValidatePatient("REYES", "2"));
    const QStringList statements = sent();
    EXPECT_EQ(statements.first(), "billing..sp_Velk_SearchPatient 'REYES', '2'");
    EXPECT_TRUE(statements.last().contains("from Patient_data..tboutpatient A")) << statements.last().toStdString();
    EXPECT_EQ(w.PatientIdNum() + "|" + w.PatientName(), "P0000201|REYES, ANA L");

    EXPECT_EQ(w.GetLastRefNum(), "");
    db.Run("INSERT INTO Billing..tbVELKLastRefNum (RefNum) VALUES (41)");
    EXPECT_EQ(w.GetLastRefNum(), "41");

    for (const char* code : {"PA", "NU", "LB", "XR"}) EXPECT_TRUE(IsRevenueCenterCode(code)) << code;
    for (const char* code : {"pa", "PA ", "", "EL", "SD"}) EXPECT_FALSE(IsRevenueCenterCode(code)) << code;

    open([&](W& w) {
        w.SetCurrentRow(19);
        w.grdEntry->setCurrentCell(18, W::ColUploadedFlag);
        w.MoveToNextEntryCell();
        EXPECT_EQ(shown(), QStringList{"Data entry is limited to 20 items only.|64|"});
        w.HandleActionKey(0);
        EXPECT_EQ(shown(), QStringList{"Please select a patient first before saving!|48|Message"});
    });
}

// The amount granted an edit saves is the figure the window shows, every digit of it, up to
// money's largest figure (the admission owing that much); an amortization money cannot
// hold, or with more decimals than the centavo, is refused naming the box, and an amount
// granted past the range as the product it is.
TEST_F(PayrollAdjustmentWindow, TheAmountGrantedIsWrittenAsItShows) {
    using namespace figures;
    db.Run("UPDATE Billing..tbBillDailyBill SET Amount = 922337203685477.58 WHERE IDNum = '27001'");
    const QString pastTop = QStringLiteral("Amortization cannot be more than 922,337,203,685,477.58!");
    const std::vector<FigureCase> cases = {
        {"a figure past a double's centavos", kLarge, {}, kLargeWritten, {}},
        {"money's top figure", kTop, {}, kTopWritten, {}},
        {"one centavo past it", kAboveTop, {}, {}, pastTop},
        {"a total past it: two payments of the top figure", kTop, "2", {},
         "The Amount Granted, the Amortization times the Payments, would come to 1,844,674,407,370,955.16, more than the largest "
         "amount money holds (922,337,203,685,477.58). Nothing was saved."},
        {"31 digits", k31Digits, {}, {}, pastTop},
        {"12 decimals", k12Decimals, {}, {}, QStringLiteral("Amortization cannot have more than 2 decimals!")},
    };
    ExpectFiguresWritten(cases, [&](const FigureCase& c) {
        db.Run("UPDATE Billing..tbPayrollDeduct SET AmountGranted = 0 WHERE IDNum = '27001'");
        scripted->clearMessages();
        open([&](W& w) {
            search(w, "DELA");
            clickRow(w, 1);
            w.cmdEdit_Click();
            w.txtAmortization->setText(c.typed);
            w.txtPayments->setText(c.second.isEmpty() ? QStringLiteral("1") : c.second);
            scripted->pushAnswer(vbYes);
            w.cmdSave_Click();
            w.close();
        });
        FigureOutcome out;
        for (const auto& m : scripted->messages()) out.told << m.text;
        const QString granted = vb::CStr(db.Scalar("SELECT AmountGranted FROM Billing..tbPayrollDeduct WHERE IDNum = '27001'"));
        if (granted != QLatin1String("0")) out.written = granted;
        return out;
    });
}

}  // namespace
}  // namespace ar::test
