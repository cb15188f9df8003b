// Site RVW's list of employees' unpaid accounts: Generate, the hospital-bill deductions
// typed into the list, the doctors' fee deduction dialog and Save.
#include "DeductionsTestSupport.h"

#include "deductions/frmPayrollDeduction.h"
#include "deductions/frmSalaryDeduction.h"
#include "deductions/frmSalaryDeductionMD.h"
#include "shell/ctlGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTableView>

namespace ar::test {
namespace {

using W = frmSalaryDeduction;
using MD = frmSalaryDeductionMD;

// Drives the list of unpaid accounts as a clerk would, against a seeded database, and compares the
// statements sent, the messages shown and the ledger lines left behind. A test hands its steps to
// open, which runs them while the menu command has the list up as a modal window. Inside, generate
// fills the grid, typeIntoCell, SetText or inDialog put deductions into it, and a click on Save
// posts them. Generate has to come first, because it draws the rows to be saved and drops the
// clerk's doctors' deductions left from before. The windows are reached through instance(), so the
// fixture deletes them after the test.
class SalaryDeductionList : public DeductionsTest {
protected:
    void SetUp() override {
        DeductionsTest::SetUp();
        // The site name decides what the menu command opens: RVW gets this list, while another
        // name leads to the payroll-deduction window, as OpensEmptyAtTheSignInDate checks. It must
        // be set before a test calls open.
        gClientName = "RVW";
        // DELA ROSA (class E): admission 27001 (hospital bill 152.50, three doctors owed
        // 1,000, 500 and 200) and visit P0000301 (300); VILLANUEVA (class X): 27002 (1,500,
        // no doctor).
        db.Run(R"(
UPDATE Billing..tbVelkMaster SET DcrDate = '01/05/2028 10:00' WHERE IDNum IN ('27001', '27002');
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('E', 'EMPLOYEES'), ('X', 'EXECUTIVES');
UPDATE Build_File..tbCoCompany SET BusinessClassID = 'E' WHERE AccountNum = 'EMP001';
UPDATE Build_File..tbCoCompany SET BusinessClassID = 'X' WHERE AccountNum = 'EMP002';
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D001', 'SANTIAGO', 'RAMON'), ('D002', 'AQUINO', 'TERESA'),
    ('D003', 'REYES', 'JOSE');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, DrCr) VALUES ('27001', 'MD', 'D001', 1000, 'P'),
    ('27001', 'MD', 'D002', 500, 'P'), ('27001', 'MD', 'D003', 300, 'P'), ('27001', 'MD', 'D003', 100, 'C');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum) VALUES ('P0000301', '100001', 'EMP001');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES
    ('P0000301', '100001', 'O', 'EMP001', '01/03/2028', '01/03/2028');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount, DrCr) VALUES ('P0000301', 'US', 300, 'D');
)");
        // Takes the seeding statements out of the log, so that the first look at it in a test
        // starts with what the window sent. The two D003 lines above net to 300 - 100 = 200, which
        // with 1,000 and 500 makes the 1,700.00 expected as owed to the doctors of 27001.
        db.ClearLog();
    }

    // Deletes the windows before the base fixture is torn down, so that the next test does not
    // meet the rows and the date of this one. A test that never opened the dialog is covered too,
    // since deleting a null pointer does nothing.
    void TearDown() override {
        delete MD::existing();
        delete W::existing();
        DeductionsTest::TearDown();
    }

    // The hook has to be registered before the menu command, because the steps run inside that
    // call, while the window is modal. The flag catches a command that opened something else,
    // where the steps and their checks would be skipped without a word. An ASSERT that fails
    // inside the steps leaves the steps alone, not the whole test.
    void open(const std::function<void(W&)>& steps) {
        bool ran = false;
        scripted->onModal("frmSalaryDeduction", [&](QWidget*) {
            ran = true;
            steps(W::instance());
        });
        mnuSalaryDeduction_Click();
        ASSERT_TRUE(ran);
    }

    // Sets the date and the class first, since the click on button 0, Generate, reads both.
    // Leaving the class out empties the box, which lists the employees of both seeded classes.
    static void generate(W& w, const QDate& period, const QString& classCode = QString()) {
        w.dtpPeriod[0]->setDate(period);
        w.txtClass[0]->setText(classCode);
        w.cmdOptions_Click(0);
    }

    // Starts at row 1 because row 0 holds the headings. The empty last row is included, so callers
    // either cut it off with mid(0, n) or expect a trailing empty text.
    static QStringList column(const ctlGrid& grid, int col) {
        QStringList texts;
        for (int r = 1; r < grid.Rows(); ++r) texts << grid.GetText(r, col);
        return texts;
    }

    // Looking uses the log up: sent() gives what was logged since the last look, which is why
    // tests call it bare to discard Generate's statements before a Save, and why a batch can be
    // filtered just once.
    QStringList sentLike(const QString& part) { return sent().filter(part); }

    // Types `text` into the current cell of the grid and ends the entry with Enter.
    static void typeIntoCell(ctlGrid& grid, int row, int col, const QString& text) {
        grid.SetRow(row);
        grid.SetCol(col);
        // Opening the editor and ending it with Enter makes the column's entry rule run, which
        // SetText on the grid does not. After a refusal the editor is still open, so the caller
        // has to send Escape before going on.
        grid.ShowEntry(text);
        QTest::keyClick(grid.txtEntry, Qt::Key_Return);
    }

    // The doctors' dialog of the list's current row, `steps` done in it.
    void inDialog(W& w, int row, const std::function<void(MD&)>& steps) {
        bool ran = false;
        scripted->onModal("frmSalaryDeductionMD", [&](QWidget*) {
            ran = true;
            steps(MD::instance());
        });
        // The dialog works on the list's current cell, so the row and the MD Deduction column are
        // selected before the request is raised. As in open, the hook is already in place by then,
        // because the request returns only when the dialog has closed.
        w.grdList->SetRow(row);
        w.grdList->SetCol(W::ColMDDeduction);
        w.grdList_CellRequest();
        ASSERT_TRUE(ran);
    }

    // Counts the clerk's lines over the inpatient and the outpatient ledger together. UNION ALL
    // keeps identical lines apart, so a credit posted twice counts as two. The seeded lines name
    // no user and stay out. The condition is appended after an AND as it stands, so an OR in it
    // would need its own parentheses.
    int posted(const QString& where) {
        return db.Count("SELECT Count(*) FROM (SELECT IDNum, RevenueID, ItemID, Amount, DrCr, UserID, AccountNum FROM Billing..tbBillDailyBill UNION ALL "
                        "SELECT IDNum, RevenueID, ItemID, Amount, DrCr, UserID, AccountNum FROM Billing..tbBillOPDailyOut) l WHERE UserID = 'E042' AND " +
                        where);
    }
};

TEST_F(SalaryDeductionList, OpensEmptyAtTheSignInDate) {
    open([&](W& w) {
        EXPECT_EQ(w.dtpPeriod[0]->date(), QDate(2028, 1, 10));
        EXPECT_EQ(w.dtpPeriod[0]->maximumDate(), QDate(2028, 1, 10));
        EXPECT_EQ(w.cboPayrollDate->currentText(), "15th");
        // The heading and ten empty rows.
        EXPECT_EQ(w.grdList->Rows(), 11);
        EXPECT_EQ(w.grdList->Cols(), 9);
        EXPECT_EQ(w.grdList->GetText(0, W::ColHBDeduction), "HB Deduction");
        EXPECT_FALSE(w.pbProgress->isVisible());
        // Every column shows, MD Deduction last, without scrolling.
        QTableView* view = w.grdList->grdGrid;
        // The header's length is the sum of its column widths. If it went past the viewport the
        // last column would be cut off and the view would have to scroll.
        EXPECT_LE(view->horizontalHeader()->length(), view->viewport()->width());
    });
    // Elsewhere the same command opens the payroll-deduction schedules.
    gClientName = "TEST";
    scripted->onModal("frmPayrollDeduction", [](QWidget*) {});
    mnuSalaryDeduction_Click();
    EXPECT_EQ(scripted->modalsShown().last(), "frmPayrollDeduction");
}

TEST_F(SalaryDeductionList, TheClassBoxTakesABusinessClassOrRefusesItAsOne) {
    // An empty hook lets the search window open and close with nothing chosen, so the check of the
    // box can go on without a person at the screen.
    scripted->onModal("frmSearchBusinessClass", [](QWidget*) {});
    open([&](W& w) { expectBusinessClassCheck(w.txtClass, [&] { return w.ClassCheck(); }); });
}

TEST_F(SalaryDeductionList, GenerateListsTheUnpaidAdmissionsOfTheDateAndClass) {
    // Discharge dates drive the cases: the visit left on 3 January, both admissions on 5 January.
    // With the 10th the three are listed, with the 4th the visit alone. The half of the month
    // chosen in the payroll box changes neither the statement nor the list.
    const struct {
        QDate period;
        const char* classCode;
        int payroll;
        QStringList admissions;
        QStringList hb;
        QStringList md;
    } cases[] = {
        {QDate(2028, 1, 10), "", 0, {"27001", "P0000301", "27002"}, {"152.50", "300.00", "1,500.00"}, {"1,700.00", "0.00", "0.00"}},
        {QDate(2028, 1, 10), "", 1, {"27001", "P0000301", "27002"}, {"152.50", "300.00", "1,500.00"}, {"1,700.00", "0.00", "0.00"}},
        {QDate(2028, 1, 10), " X ", 0, {"27002"}, {"1,500.00"}, {"0.00"}},
        {QDate(2028, 1, 4), "E", 0, {"P0000301"}, {"300.00"}, {"0.00"}},
    };
    open([&](W& w) {
        for (const auto& c : cases) {
            w.cboPayrollDate->setCurrentIndex(c.payroll);
            generate(w, c.period, c.classCode);
            const QString what = c.period.toString() + c.classCode;
            const int n = int(c.admissions.size());
            // Two statements in this order: the first works out the unpaid accounts for the clerk,
            // the second loads them. The class goes out as typed, so the case " X " is expected
            // with its blanks and must still find class X.
            EXPECT_EQ(sentLike("Billing..").mid(0, 2),
                      (QStringList{"Billing..sp_VELK_ShowEmployeesUnpaidAccount_Ver2 '" + c.period.toString("MM/dd/yyyy") + "', '" +
                                       c.classCode + "', 'E042'",
                                   "Billing..VELK_LoadForSalaryDeduction 'E042'"}))
                << what.toStdString();
            // One heading row, n admissions and one empty row: three admissions make five rows.
            ASSERT_EQ(w.grdList->Rows(), n + 2) << what.toStdString();
            EXPECT_EQ(column(*w.grdList, W::ColIDNum).mid(0, n), c.admissions);
            EXPECT_EQ(column(*w.grdList, W::ColHB).mid(0, n), c.hb);
            EXPECT_EQ(column(*w.grdList, W::ColMD).mid(0, n), c.md);
            EXPECT_EQ(column(*w.grdList, W::ColHBDeduction).mid(0, n), QStringList(n, "0.00"));
            EXPECT_EQ(column(*w.grdList, W::ColMDDeduction).mid(0, n), QStringList(n, "0.00"));
            EXPECT_EQ(w.grdList->GetText(n + 1, W::ColIDNum), "");  // the empty last row
            // The cursor waits on the empty row after the last admission, already in the HB
            // Deduction column.
            EXPECT_EQ(w.grdList->Row(), n + 1);
            EXPECT_EQ(w.grdList->Col(), W::ColHBDeduction);
            EXPECT_FALSE(w.pbProgress->isVisible());
        }
        // This still looks at the list of the last case, the one of 4 January, so row 1 is visit
        // P0000301: the patient is hospital number 100001 and the employee is the holder of
        // account EMP001.
        EXPECT_EQ(w.grdList->GetText(1, W::ColPxName), "DELA CRUZ, JUAN SANTOS");
        EXPECT_EQ(w.grdList->GetText(1, W::ColEmployee), "DELA ROSA, MARIO");
        // Nothing discharged by the date: the empty numbered list, no row of the list before.
        generate(w, QDate(2028, 1, 2));
        EXPECT_EQ(w.grdList->Rows(), 11);
        EXPECT_EQ(column(*w.grdList, W::ColRow), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        EXPECT_EQ(column(*w.grdList, W::ColIDNum), QStringList(10, ""));
        EXPECT_EQ(w.grdList->Row(), 1);
        EXPECT_EQ(w.grdList->Col(), W::ColIDNum);
    });
}

TEST_F(SalaryDeductionList, ALongListHasOneEmptyRowAfterItsLastAdmission) {
    // Nine more admissions of EMP002 join the three of the fixture, twelve in all, which is more
    // than the ten rows an empty list has. The single digit at the end keeps the numbers 27101 to
    // 27109 in order after 27002.
    for (int i = 1; i <= 9; ++i) {
        const QString id = QString("2710%1").arg(i);
        db.Run("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('" + id +
               "', '100002', 'I', 'EMP002', '01/06/2028'); INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('" +
               id + "', 'LB', 100, 'D')");
    }
    open([&](W& w) {
        generate(w, QDate(2028, 1, 10));
        // Heading, twelve admissions and the empty row make 14, with the cursor on row 13.
        EXPECT_EQ(w.grdList->Rows(), 14);
        EXPECT_EQ(w.grdList->Row(), 13);
        EXPECT_EQ(w.grdList->Col(), W::ColHBDeduction);
        EXPECT_EQ(w.grdList->GetText(10, W::ColRow), "10");
        // Row numbers stop at 10, the size of the empty list. Admissions beyond that are listed
        // without one.
        EXPECT_EQ(w.grdList->GetText(11, W::ColRow), "");
        EXPECT_EQ(w.grdList->GetText(3, W::ColIDNum), "27002");
        EXPECT_EQ(w.grdList->GetText(12, W::ColIDNum), "27109");
        EXPECT_EQ(w.grdList->GetText(13, W::ColIDNum), "");
    });
}

TEST_F(SalaryDeductionList, AnHBDeductionOutsideNothingToTheBillIsRefusedAtEntry) {
    open([&](W& w) {
        generate(w, QDate(2028, 1, 10));
        // The bill of row 1 is 152.50, so the cases stand one centavo above it and exactly on it.
        // The refused figures come first, while the cell still holds 0.00, which shows that a
        // refusal leaves the old value in place.
        const struct {
            const char* typed;
            const char* cell;
            bool refused;
        } cases[] = {{"152.51", "0.00", true}, {"-1", "0.00", true}, {"100", "100.00", false}, {"152.50", "152.50", false}};
        for (const auto& c : cases) {
            typeIntoCell(*w.grdList, 1, W::ColHBDeduction, c.typed);
            EXPECT_EQ(w.grdList->GetText(1, W::ColHBDeduction), c.cell) << c.typed;
            EXPECT_EQ(shown(), c.refused ? QStringList{"HB Deduction cannot be less than zero or greater than the balance.|16|"} : QStringList{})
                << c.typed;
            // The refused entry is still open in the editor. Escape drops it, so the next case
            // starts from the cell and not from the rejected text.
            if (c.refused) QTest::keyClick(w.grdList->txtEntry, Qt::Key_Escape);
        }
    });
}

TEST_F(SalaryDeductionList, SavePostsOneCreditPerRowInOneTransaction) {
    // Each credit names the employee's account the row's balances are of.
    const auto credit = [](const char* type, const char* id, const char* amount) {
        return QString("BILLING..sp_VELK_SaveCharges '%1', '%2', '', '', 'SD', '', '1', '%3', 'E042', '', 'C', '', '', '%4'")
            .arg(type, id, amount, QString(id) == "27002" ? "EMP002" : "EMP001");
    };
    // The closing statement names the clerk and no admission: it posts the doctors' deductions on
    // record for that clerk. It is expected even when the rows themselves deduct nothing.
    const QString final = "Billing..VELK_SaveProfSalaryDeduction 'E042'";
    const struct {
        const char* name;
        QStringList cells;  // HB Deduction of 27001, P0000301, 27002
        QStringList statements;
        bool saved;
        const char* refusal = "HB Deduction cannot be less than zero or greater than the balance.|16|";
    } cases[] = {
        {"posted", {"100.25", "250.50", "1,500.00"}, {credit("I", "27001", "100.25"), credit("O", "P0000301", "250.50"), credit("I", "27002", "1500.00"), final}, true},
        {"nothing deducted", {"0.00", "", "0"}, {final}, true},
        // A cell holding no amount is refused by its column's rule, never read as nothing.
        {"no amount", {"0.00", "", "ABC"}, {}, false, "Please enter a numeric value for HB Deduction!|48|"},
        {"below zero", {"10", "-100", "0"}, {}, false},
        {"above the bill", {"152.51", "0", "0"}, {}, false},
    };
    for (const auto& c : cases) {
        open([&](W& w) {
            generate(w, QDate(2028, 1, 10));
            // SetText goes round the entry rule, so bad figures reach the Save button and it is
            // Save's own check that is tested. A row with 0.00, an empty text or 0 sends no
            // credit, and "1,500.00" is sent without its comma.
            for (int r = 0; r < 3; ++r) w.grdList->SetText(r + 1, W::ColHBDeduction, c.cells[r]);
            sent();
            w.cmdOptions_Click(2);
            // The filter leaves out whatever else the Save sends. In the refused cases the
            // expected list is empty, so one bad row holds back the credits of the good rows above
            // it and the closing statement too: in "below zero" the 10 on row 1 is not sent.
            EXPECT_EQ(sent().filter(QRegularExpression("SaveCharges|SaveProfSalaryDeduction")), c.statements) << c.name;
            EXPECT_EQ(shown(), QStringList{c.saved ? QString("Data sucessfully save!|64|") : QString::fromLatin1(c.refusal)}) << c.name;
            EXPECT_EQ(w.isVisible(), !c.saved) << c.name;
            EXPECT_FALSE(scripted->hourglassOn());
        });
    }
    // The cases share one database, so three credits in all means that the first case posted its
    // three and the later ones added none.
    EXPECT_EQ(posted("RevenueID = 'SD' AND DrCr = 'C'"), 3);
    // The inpatient ledger holds 100.25 + 1,500.00 = 1,600.25. The visit's 250.50 went to the
    // outpatient ledger and is not in this sum.
    EXPECT_EQ(db.Scalar("SELECT Sum(Amount) FROM Billing..tbBillDailyBill WHERE RevenueID = 'SD'").toDouble(), 1600.25);
}

TEST_F(SalaryDeductionList, AFailingCreditLeavesNothingPostedAndTheWindowOpen) {
    // Stands in for the real procedure with one that posts admissions and raises an error for
    // visits. The rows go out in list order, so 27001 has already been inserted when P0000301
    // fails, and only a rollback can take it away again.
    db.Define("Billing", R"(CREATE PROCEDURE sp_VELK_SaveCharges
    @PatientType varchar(1), @IDNum varchar(10), @HospNum varchar(8), @RefNum varchar(20), @RevenueID varchar(5),
    @ItemID varchar(20), @Quantity varchar(20), @Amount varchar(30), @UserID varchar(20), @RoomID varchar(10),
    @DrCr varchar(1), @PostingCode varchar(10), @Reserved13 varchar(20) = NULL, @AccountNum varchar(20) = NULL
AS
BEGIN
    SET NOCOUNT ON
    IF @PatientType = 'O'
    BEGIN
        RAISERROR('The visit %s cannot be credited.', 16, 1, @IDNum)
        RETURN
    END
    INSERT INTO tbBillDailyBill (IDNum, RevenueID, Amount, UserID, DrCr) VALUES (@IDNum, @RevenueID, @Amount, @UserID, @DrCr)
END)");
    open([&](W& w) {
        generate(w, QDate(2028, 1, 10));
        // Inserted after the Generate, because a Generate would drop the clerk's recorded
        // deductions. It must outlive the failed Save, as checked at the end.
        db.Run("INSERT INTO Billing..tbVelkProfSalaryDeduction (EmployeeCode, IDNum, DoctorID, Deduction) VALUES ('E042', '27001', 'D001', 100)");
        // Both figures lie within their bills of 152.50 and 300.00, so Save's own check passes and
        // the failure comes from the server.
        w.grdList->SetText(1, W::ColHBDeduction, "100.00");
        w.grdList->SetText(2, W::ColHBDeduction, "50.00");
        w.cmdOptions_Click(2);
        const QStringList messages = shown();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("The visit P0000301 cannot be credited.")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith("|16|Error!"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.grdList->GetText(1, W::ColHBDeduction), "100.00");
    });
    // The condition is true for any line, so this counts whatever the clerk has posted in either
    // ledger, the credit on 27001 included.
    EXPECT_EQ(posted("1 = 1"), 0);
    EXPECT_EQ(db.Count("Billing..tbVelkProfSalaryDeduction"), 1);
}

// A deduction from an employee's salary is the employee's payment, whether the employee's
// account is the bill's own or a further account of its partition: the credit names the account
// of the list's row, and the share rule takes it off that account's part alone. 27002 charges
// 1,500.00 of the hospital bill; shared, it is HMO001's with EMP002 carrying 600.00 of it. A
// deduction of 250.00, by hand: alone, EMP002 1,250.00; shared, EMP002 350.00 and HMO001 the
// rest, 900.00 (not 650.00, with EMP002 still owing 600.00).
TEST_F(SalaryDeductionList, ADeductionIsThePaymentOfTheEmployeesAccountOfTheRow) {
    const struct {
        const char* name;
        const char* before;
        const char* shares;  // "ACCOUNT hospital ..." by the share rule after the save
    } cases[] = {
        {"TheBillsOwnAccount", "", "EMP002 1250.00"},
        {"AFurtherAccount",
         "UPDATE Billing..tbVelkMaster SET AccountNum = 'HMO001' WHERE IDNum = '27002';"
         "UPDATE Patient_Data..tbPatient SET AccountNum = 'HMO001' WHERE IDNum = '27002';"
         "INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount, "
         "HospBillPrimary, HospBill1, ProfFeePrimary, ProfFee1) VALUES ('27002', 'HMO001', 'EMP002', 900, 600, 900, 600, 0, 0)",
         "EMP002 350.00 HMO001 900.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes back the 250.00 of the case before, so both cases start from the full charge of
        // 1,500.00.
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = 'SD'");
        if (*c.before) db.Run(c.before);
        open([&](W& w) {
            // Class X is that of EMP002. In the shared case the bill's own account is HMO001, so
            // finding 27002 here shows that the list also reaches an employee through a further
            // account.
            generate(w, QDate(2028, 1, 10), "X");
            ASSERT_EQ(w.grdList->GetText(1, W::ColIDNum), "27002");
            // The row shows the employee's part and not the whole bill: 600.00 of the 1,500.00
            // once it is shared. The limit on the deduction follows that figure.
            EXPECT_EQ(w.grdList->GetText(1, W::ColHB), *c.before ? "600.00" : "1,500.00");
            w.grdList->SetText(1, W::ColHBDeduction, "250.00");
            sent();
            w.cmdOptions_Click(2);
            // The same statement is expected in both cases. Its last argument, EMP002, is what
            // ties the credit to the employee when the bill's own account is another.
            EXPECT_EQ(sent().filter("SaveCharges"),
                      QStringList{"BILLING..sp_VELK_SaveCharges 'I', '27002', '', '', 'SD', '', '1', '250.00', 'E042', '', 'C', '', '', 'EMP002'"});
        });
        QStringList shares;
        for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '27002'"); !rs.Eof(); rs.MoveNext())
            shares << vb::Trim(rs.Text("AccountNum")) + " " + vb::Format(rs.Fields("HospBill"), "0.00");
        // Sorted so that the comparison does not hang on the order in which the procedure returns
        // the accounts.
        shares.sort();
        EXPECT_EQ(shares.join(' '), c.shares);
    }
}

TEST_F(SalaryDeductionList, DoctorsDeductionsAreRecordedHandedBackAndPostedWithTheList) {
    open([&](W& w) {
        generate(w, QDate(2028, 1, 10));
        inDialog(w, 1, [&](MD& d) {
            EXPECT_EQ(d.lblIDNum->text(), "27001");
            EXPECT_EQ(d.lblPxName->text(), "DELA CRUZ, JUAN SANTOS");
            // The heading, three doctors and an empty last row, on which the cursor stands.
            ASSERT_EQ(d.grdProf->Rows(), 5);
            EXPECT_EQ(column(*d.grdProf, MD::ColDoctorID), (QStringList{"D001", "D002", "D003", ""}));
            EXPECT_EQ(column(*d.grdProf, MD::ColBalance), (QStringList{"1,000.00", "500.00", "200.00", ""}));
            EXPECT_EQ(column(*d.grdProf, MD::ColDeduction), (QStringList{"0.00", "0.00", "0.00", ""}));
            EXPECT_EQ(d.grdProf->Row(), 4);
            // One centavo above the 1,000.00 owed to D001. Escape then drops the refused text, and
            // the total must not have counted it.
            typeIntoCell(*d.grdProf, 1, MD::ColDeduction, "1000.01");
            EXPECT_EQ(shown(), QStringList{"Deduction cannot be less than zero or greater than the balance.|16|"});
            QTest::keyClick(d.grdProf->txtEntry, Qt::Key_Escape);
            EXPECT_EQ(d.lblTotalDeduction->text(), "0.00");
            typeIntoCell(*d.grdProf, 1, MD::ColDeduction, "1,000");
            EXPECT_EQ(d.lblTotalDeduction->text(), "1,000.00");
            typeIntoCell(*d.grdProf, 2, MD::ColDeduction, "500");
            EXPECT_EQ(d.lblTotalDeduction->text(), "1,500.00");  // follows each figure as entered
            // Setting D002 back to 0 and lowering D001 to 100 leaves 100 + 0 + 50 = 150.00, so the
            // total is worked out from the cells as they stand and is not a running sum of what
            // was typed.
            typeIntoCell(*d.grdProf, 2, MD::ColDeduction, "0");
            typeIntoCell(*d.grdProf, 1, MD::ColDeduction, "100");
            typeIntoCell(*d.grdProf, 3, MD::ColDeduction, "50");
            EXPECT_EQ(d.lblTotalDeduction->text(), "150.00");
            sent();
            d.cmdSave_Click();
            // D002 went to 500 and back to 0 with nothing on record, so no statement is sent for
            // it. Only the two doctors whose figure differs from the record are named.
            EXPECT_EQ(sentLike("UpdateProfDeduction"), (QStringList{"Billing..VELK_UpdateProfDeduction '27001', 'E042', 'D001', 100",
                                           "Billing..VELK_UpdateProfDeduction '27001', 'E042', 'D003', 50"}));
            EXPECT_EQ(d.lblTotalDeduction->text(), "150.00");
        });
        // Currency counts in ten-thousandths: 150.00 x 10,000 = 1,500,000 units.
        EXPECT_EQ(w.DeductionMD(), Currency::fromUnits(1500000));
        EXPECT_EQ(w.grdList->GetText(1, W::ColMDDeduction), "150.00");
        // Cancel keeps what the cell showed and records nothing.
        inDialog(w, 1, [&](MD& d) {
            typeIntoCell(*d.grdProf, 2, MD::ColDeduction, "300");
            d.cmdCancel_Click();
        });
        EXPECT_EQ(w.grdList->GetText(1, W::ColMDDeduction), "150.00");
        EXPECT_EQ(w.DeductionMD(), Currency::fromUnits(1500000));
        // A second opening shows what is recorded; a change replaces it, 0 withdraws it, and
        // the cell shows the admission's whole recorded total.
        inDialog(w, 1, [&](MD& d) {
            EXPECT_EQ(column(*d.grdProf, MD::ColDeduction), (QStringList{"100.00", "0.00", "50.00", ""}));
            typeIntoCell(*d.grdProf, 1, MD::ColDeduction, "0");
            typeIntoCell(*d.grdProf, 2, MD::ColDeduction, "30");
            sent();
            d.cmdSave_Click();
            // The 0 for D001 has to be sent because 100 is on record and must be withdrawn. D003
            // keeps its 50 and is not sent again.
            EXPECT_EQ(sentLike("UpdateProfDeduction"), (QStringList{"Billing..VELK_UpdateProfDeduction '27001', 'E042', 'D001', 0",
                                                                    "Billing..VELK_UpdateProfDeduction '27001', 'E042', 'D002', 30"}));
        });
        // 30 for D002 plus the untouched 50 for D003, although the dialog sent just the 30 and the
        // 0.
        EXPECT_EQ(w.grdList->GetText(1, W::ColMDDeduction), "80.00");
        // A figure typed into the cell is not what Save posts: the cell shows the dialog's again.
        typeIntoCell(*w.grdList, 1, W::ColMDDeduction, "999");
        EXPECT_EQ(w.grdList->GetText(1, W::ColMDDeduction), "80.00");
        typeIntoCell(*w.grdList, 2, W::ColMDDeduction, "75");
        EXPECT_EQ(w.grdList->GetText(2, W::ColMDDeduction), "0.00");
        // No doctor owed: the empty five-row grid, nothing recorded, 0 handed back.
        inDialog(w, 3, [&](MD& d) {
            EXPECT_EQ(d.grdProf->Rows(), 5);
            EXPECT_EQ(column(*d.grdProf, MD::ColDoctorID), QStringList(4, ""));
            sent();
            d.cmdSave_Click();
            EXPECT_TRUE(sentLike("UpdateProfDeduction").isEmpty());
        });
        EXPECT_EQ(w.grdList->GetText(3, W::ColMDDeduction), "0.00");
        // What remains is 30 for D002 and 50 for D003. Giving D001 a figure of 0 must remove its
        // record, not leave one of zero.
        EXPECT_EQ(db.Count("Billing..tbVelkProfSalaryDeduction"), 2) << "the withdrawn deduction is no longer on record";
        w.cmdOptions_Click(2);
    });
    // Each is the employee's payment of the doctor's fee: the revenue file's salary deduction of
    // a professional fee, naming the employee's account.
    EXPECT_EQ(posted("RevenueID = 'SF' AND ItemID = 'D001'"), 0) << "withdrawn";
    EXPECT_EQ(posted("RevenueID = 'SF' AND DrCr = 'P' AND ItemID = 'D002' AND Amount = 30 AND AccountNum = 'EMP001'"), 1);
    EXPECT_EQ(posted("RevenueID = 'SF' AND DrCr = 'P' AND ItemID = 'D003' AND Amount = 50 AND AccountNum = 'EMP001'"), 1);
    EXPECT_EQ(posted("RevenueID = 'SF'"), 2) << "the list posts what its cell showed, 80.00";
    EXPECT_EQ(posted("RevenueID = 'MD' AND DrCr = 'C'"), 0);
    // Posting uses the records up, so a second Save could not post the same deductions again.
    EXPECT_EQ(db.Count("Billing..tbVelkProfSalaryDeduction"), 0);
}

// Save pressed by its shortcut with a figure still open in the cell records that figure:
// the shortcut leaves the focus in the cell, and the grid takes its entry first.
TEST_F(SalaryDeductionList, SaveByItsShortcutRecordsTheFigureStillOpenInTheCell) {
    open([&](W& w) {
        generate(w, QDate(2028, 1, 10));
        inDialog(w, 1, [&](MD& d) {
            // Qt delivers a shortcut in the active window only, so the test waits for the dialog
            // to become active before it presses Alt+S.
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            d.grdProf->SetRow(1);
            d.grdProf->SetCol(MD::ColDeduction);
            d.grdProf->ShowEntry();
            // The editor opens on the cell's 0.00. Selecting it makes the typed figure replace it,
            // and 999.75 stays under the 1,000.00 owed.
            d.grdProf->txtEntry->selectAll();
            QTest::keyClicks(d.grdProf->txtEntry, "999.75");
            sent();
            QTest::keyClick(d.grdProf->txtEntry, Qt::Key_S, Qt::AltModifier);
            // A button pressed through its shortcut is released a moment later, so the dialog
            // closes after the key press has returned. The checks that follow fail by themselves
            // if it never closes.
            QTest::qWaitFor([&] { return !d.isVisible(); }, 1000);
            EXPECT_EQ(sentLike("UpdateProfDeduction"), QStringList{"Billing..VELK_UpdateProfDeduction '27001', 'E042', 'D001', 999.75"});
        });
        EXPECT_EQ(w.grdList->GetText(1, W::ColMDDeduction), "999.75");
        w.cmdOptions_Click(2);
    });
}

TEST_F(SalaryDeductionList, UnpostedDoctorsDeductionsAreNotPostedByALaterList) {
    // Recorded by a dialog of a list that was then cancelled.
    db.Run("INSERT INTO Billing..tbVelkProfSalaryDeduction (EmployeeCode, IDNum, DoctorID, Deduction) VALUES ('E042', '27001', 'D001', 100), "
           "('E099', '27001', 'D002', 40)");
    // Save without a Generate posts nothing of them.
    open([&](W& w) {
        w.cmdOptions_Click(2);
        // With no Generate in this window the closing statement is not sent, since it would post
        // by clerk alone and pick up the deduction of the earlier list.
        EXPECT_TRUE(sentLike("SaveProfSalaryDeduction").isEmpty());
    });
    EXPECT_EQ(db.Count("Billing..tbVelkProfSalaryDeduction"), 2);
    // A Generate drops them (another user's stay).
    open([&](W& w) {
        generate(w, QDate(2028, 1, 10));
        w.cmdOptions_Click(2);
    });
    EXPECT_EQ(posted("RevenueID = 'MD'"), 0);
    // The one left is that of E099: the dropping goes by clerk, so two clerks can work on lists at
    // the same time.
    EXPECT_EQ(db.Count("Billing..tbVelkProfSalaryDeduction"), 1);
}

TEST_F(SalaryDeductionList, AFailingDoctorsDeductionRecordsNoneAndHandsNothingBack) {
    // D001 is inserted before D003 raises its error, so finding no record at the end shows that
    // the dialog saves its doctors together or not at all.
    db.Define("Billing", R"(CREATE PROCEDURE VELK_UpdateProfDeduction
    @IDNum varchar(10), @EmployeeCode varchar(20), @DoctorID varchar(20), @Deduction money
AS
BEGIN
    SET NOCOUNT ON
    IF @DoctorID = 'D003'
    BEGIN
        RAISERROR('Doctor %s is on hold.', 16, 1, @DoctorID)
        RETURN
    END
    INSERT INTO tbVelkProfSalaryDeduction (EmployeeCode, IDNum, DoctorID, Deduction) VALUES (@EmployeeCode, @IDNum, @DoctorID, @Deduction)
END)");
    open([&](W& w) {
        generate(w, QDate(2028, 1, 10));
        inDialog(w, 1, [&](MD& d) {
            // The figures are put straight into the grid, as they matter here only for reaching
            // the server. D002 stays at 0.00 and is not sent.
            d.grdProf->SetText(1, MD::ColDeduction, "100.00");
            d.grdProf->SetText(3, MD::ColDeduction, "50.00");
            d.cmdSave_Click();
            const QStringList messages = shown();
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith("Doctor D003 is on hold.")) << messages[0].toStdString();
            EXPECT_TRUE(d.isVisible());
            d.cmdCancel_Click();
        });
        // The failed Save and the Cancel after it leave the list as it was: the cell keeps 0.00
        // and the total handed back is zero.
        EXPECT_EQ(w.grdList->GetText(1, W::ColMDDeduction), "0.00");
        EXPECT_EQ(w.DeductionMD(), Currency());
    });
    EXPECT_EQ(db.Count("Billing..tbVelkProfSalaryDeduction"), 0);
}

}  // namespace
}  // namespace ar::test
