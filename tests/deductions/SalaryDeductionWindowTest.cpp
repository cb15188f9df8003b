// The salary-deduction window and its twin around their lines: what the opening shows for
// an admission or a visit, the mode each FormType selects in each window, the statements
// the save sends, the checks before it, a failing save, and the grid on screen worked with
// keys and clicks.
#include "SalaryDeductionTestSupport.h"
#include "support/AmountFigures.h"

#include "shell/MoneyFigures.h"

#include <QRegularExpression>
#include "shell/TextBox.h"

namespace ar::test {
namespace {

// Checks the salary-deduction window and its twin from the opening to the ledger. Most tests load
// a window without showing it, fill its lines through the engine object that Lines() gives, then
// save and read the statements, messages and posted rows. The FormType set before the load decides
// between entry and cancellation, and with it the path through the cells, the sign of the amount
// and the AR code. Tests built on SalaryDeductionGrid show the window and work it with real keys
// and clicks, since focus, the cell editor and the shortcut exist only there.
class SalaryDeductionWindowTest : public SalaryDeductionTest {
protected:
    // A line as the engine leaves it once its revenue code was accepted on `row`.
    static void line(SalaryDeductionLines& lines, int row, const QString& doc, const QString& item, const QString& quantity,
                     const QString& amount) {
        // The row and column have to be set before Enter, which works on the current cell. Enter
        // also fills in what the revenue record supplies. The other cells are written past their
        // rules, so a test can leave a text there that typing would have changed or refused.
        lines.Row = row;
        lines.Col = colDeptCode;
        ASSERT_NE(lines.Enter("SD"), SalaryDeductionLines::Move::Reopen);
        lines.SetText(row, colDocNum, doc);
        lines.SetText(row, colItemCode, item);
        lines.SetText(row, colQuantity, quantity);
        lines.SetText(row, colAmount, amount);
    }
};

// What is loaded, and what the header must then show. An empty expected text means the window has
// to leave that box blank.
struct OpeningCase {
    const char* name;
    QString admission;
    QString hospNum;
    QString account;
    QString room;
    QString rateClass;
    QString lastName;
};

class Opening : public SalaryDeductionWindowTest, public ::testing::WithParamInterface<OpeningCase> {};

// The patient's name comes from the hospital number and the account, room and rate class from the
// admission, so either half can be missing without the other: 99999 still shows DELA CRUZ, and a
// blank hospital number still shows room 301.
TEST_P(Opening, HeaderAndRateClass) {
    const OpeningCase& c = GetParam();
    frmSalaryDeductionEntry& w = load(c.admission, "Salary Deduction Entry", c.hospNum);
    EXPECT_EQ(w.txtAccount[0]->text(), c.account);
    EXPECT_EQ(w.txtRoom->text(), c.room);
    EXPECT_EQ(w.txtOriginalRoom->text(), c.room);
    EXPECT_EQ(w.RateClass(), c.rateClass);
    EXPECT_EQ(w.txtPatientName[0]->text(), c.lastName);
    EXPECT_EQ(w.txtHospNum->text(), c.hospNum);
    EXPECT_EQ(w.txtIDNum->text(), c.admission);
    EXPECT_EQ(w.txtGross->text(), "0.00");
    // Save stays disabled until a line has something to save. EnterWalksALineAndTheTotalFollows
    // sees it enabled once a price has been entered.
    EXPECT_FALSE(w.cmdOptions[0]->isEnabled());
    EXPECT_EQ(w.cmdOptions[0]->text(), "&Save ");
    for (QLabel* heading : w.Label2) EXPECT_EQ(heading->text(), "Salary Deduction Entry");
    EXPECT_EQ(w.dtpReportDate->date(), QDate(2026, 12, 12));
    // The report date opens on the current day of the fixture and cannot be moved past it.
    EXPECT_EQ(w.dtpReportDate->maximumDate(), QDate(2026, 12, 12));
}

// An admission takes its room from the record, while both visits show OPD. The lambda turns the
// case name into the test's name, so names must be unique and hold letters, digits or underscores
// only, or googletest rejects them.
INSTANTIATE_TEST_SUITE_P(
    AdmissionsAndVisits, Opening,
    ::testing::Values(OpeningCase{"Admission", "26001", "100001", "CO0101", "301", "C", "DELA CRUZ"},
                      OpeningCase{"HmoVisit", "P0000101", "100001", "HMO001", "OPD", "C", "DELA CRUZ"},
                      OpeningCase{"OtherVisit", "P0000102", "100001", "CO0101", "OPD", "A", "DELA CRUZ"},
                      OpeningCase{"NotOpened", "99999", "100001", "", "", "", "DELA CRUZ"},
                      OpeningCase{"NoHospitalNumber", "26001", "", "CO0101", "301", "C", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an admission there is no rate class to choose a price by. SD001 has a rate for each
// class, 125.456 for class C for example, yet the line must show 0.00 and the item must still be
// found.
TEST_F(SalaryDeductionWindowTest, AnAccountNotOpenedPricesItemsAtNothing) {
    // The fixture's SD has no items. The revenue code is switched to one with items so that SD001
    // can be looked up at all.
    setSD("Y", "C");
    SalaryDeductionLines& lines = load("99999").Lines();
    lines.SetText(1, colDeptCode, "SD");
    ASSERT_TRUE(lines.LookUpChargeItem("SD001"));
    EXPECT_EQ(lines.Text(1, colPrice), "0.00");
}

TEST_F(SalaryDeductionWindowTest, TheTwinLeavesItsDatePickerAlone) {
    auto& w = load<frmSalaryDedCancellation>("26001", "Transaction Correction Entry");
    // An old date followed by a second load shows the difference: the entry window sets its picker
    // to the current day when it loads, as Opening checks, but the twin must keep what was there.
    w.dtpReportDate->setDate(QDate(2020, 2, 2));
    w.Form_Load();
    EXPECT_EQ(w.dtpReportDate->date(), QDate(2020, 2, 2));
    EXPECT_EQ(w.Label2[1]->text(), "Transaction Correction Entry");
    EXPECT_TRUE(w.IsCancellation());
}

// The FormType set, in which window: the mode of the lines and what the save writes.
struct ModeCase {
    const char* name;
    bool twin;
    QString formType;
    bool cancellation;
};

class Modes : public SalaryDeductionWindowTest, public ::testing::WithParamInterface<ModeCase> {};

// The same mode has to show in three places: where the cursor goes after the revenue code, the
// sign of the amount saved and the AR code. If the lines and the save read FormType differently, a
// cancellation could be entered as one and posted as the other.
TEST_P(Modes, OneReadingForTheLinesAndTheSave) {
    const ModeCase& c = GetParam();
    // The cast gives both branches the shared base as their type, so the reference binds to the
    // chosen window itself.
    SalaryDeductionWindow& w = c.twin ? static_cast<SalaryDeductionWindow&>(load<frmSalaryDedCancellation>("26001", c.formType))
                                      : load("26001", c.formType);
    EXPECT_EQ(w.IsCancellation(), c.cancellation);
    SalaryDeductionLines& lines = w.Lines();
    lines.Row = 1;
    lines.Col = colDeptCode;
    lines.Enter("SD");
    // A cancellation goes straight to the amount, because it takes back a line already posted. An
    // entry goes on to the document number.
    EXPECT_EQ(lines.Col, c.cancellation ? colAmount : colDocNum);
    lines.SetText(1, colAmount, "150.50");
    ASSERT_EQ(w.SaveDeductions(), 1);
    const QStringList sent = sentLike("BILLING..sp_VELK_Save");
    ASSERT_EQ(sent.size(), 1);
    // The entry sends the text of the cell, 150.50. The cancellation sends the negated number,
    // which loses the last zero: -150.5.
    EXPECT_TRUE(sent[0].contains(c.cancellation ? "'-150.5',  " : "'150.50',  ")) << sent[0].toStdString();
    // 1130-91 is the adjustment code of SD and 1130-01 its ordinary AR code, both from the revenue
    // record in the fixture.
    EXPECT_TRUE(sent[0].endsWith(c.cancellation ? "'1130-91'" : "'1130-01'")) << sent[0].toStdString();
}

// Each window knows its own text only, in any letter case. The entry window's cancellation text
// means a plain entry in the twin, and a text that a window does not know, or none, selects entry
// in both. Falling back to entry keeps an unexpected text from negating amounts.
INSTANTIATE_TEST_SUITE_P(
    FormTypes, Modes,
    ::testing::Values(ModeCase{"EntryWindowEntry", false, "Salary Deduction Entry", false},
                      ModeCase{"EntryWindowCancellation", false, "Salary Deduction Cancellation", true},
                      ModeCase{"EntryWindowCancellationAnyCase", false, "SALARY deduction cancellation", true},
                      ModeCase{"EntryWindowOtherText", false, "Payroll", false},
                      ModeCase{"EntryWindowNoText", false, "", false},
                      ModeCase{"TwinCorrection", true, "Transaction Correction Entry", true},
                      ModeCase{"TwinEntry", true, "transaction entry", false},
                      ModeCase{"TwinOtherWindowsText", true, "Salary Deduction Cancellation", false},
                      ModeCase{"TwinNoText", true, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SalaryDeductionWindowTest, TheStatementsAsSentApostrophesDoubled) {
    {
        frmSalaryDeductionEntry& w = load("26001");
        w.dtpReportDate->setDate(QDate(2026, 12, 1));
        w.txtOriginalRoom->setText(" 101 ");
        // The document number has blanks around it and an apostrophe inside: it must be trimmed,
        // and the apostrophe doubled so that it does not end the SQL text. The original room typed
        // above, " 101 ", is trimmed too and takes the place of the admission's 301.
        line(w.Lines(), 1, " O'B-1 ", "", "1", "150.50");
        ASSERT_EQ(w.SaveDeductions(), 1);
        EXPECT_EQ(sentLike("BILLING..sp_VELK_Save"),
                  QStringList{"BILLING..sp_VELK_SaveSalaryDeduction '12/01/2026', 'I', '26001' ,  '100001', 'O''B-1', 'SD' ,  "
                              "'', '1', '150.50',  'E042', '101',  'C', '1130-01'"});
    }
    // Clears the first statement out of the log, since the next check compares the whole list of
    // saves.
    db.ClearLog();
    {
        auto& w = load<frmSalaryDedCancellation>("P0000102", "TRANSACTION ENTRY");
        // The line stands on row 2 with row 1 left blank, so empty lines are passed over and not
        // sent. This statement carries no report date.
        line(w.Lines(), 2, "D-2", "SD001", "2", "80.00");
        ASSERT_EQ(w.SaveDeductions(), 1);
        EXPECT_EQ(sentLike("BILLING..sp_VELK_Save"),
                  QStringList{"BILLING..sp_VELK_SaveCharges  'O', 'P0000102' ,  '100001', 'D-2', 'SD' ,  'SD001', '2', "
                              "'80.00',  'E042', 'OPD',  'C', '1130-01'"});
    }
    // Both reached the ledger's lines: the date, the room and the AR code with them.
    EXPECT_EQ(db.Scalar("SELECT Convert(varchar(10), TransDate, 101) + RoomID + PostingCode FROM Billing..tbBillDailyBill "
                        "WHERE UserID = 'E042'").toString(),
              "12/01/2026101" "1130-01");
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbBillOPDailyOut WHERE UserID = 'E042'").toDouble(), 80.0);
}

// A cancellation takes back the posted line's amount as the line shows it, every digit of it,
// up to money's largest figure; a figure money cannot hold, of any length, is refused where it
// is typed and again before the save, naming the line, and nothing is written.
TEST_F(SalaryDeductionWindowTest, ACancellationWritesTheAmountItShowsNegated) {
    using namespace figures;
    const QString pastTop = QStringLiteral("Amount cannot be more than 922,337,203,685,477.58!");
    const QString linePastTop = QStringLiteral("The Amount of line 1 cannot be more than 922,337,203,685,477.58!");
    // The first two figures can be posted, so the reversal must carry all their digits. The last
    // two do not fit money: one is tried in the cell and refused there, the other is put into the
    // cell unchecked and must be stopped by the save.
    const std::vector<FigureCase> cases = {
        {"a figure past a double's centavos", kLarge, {}, "-" + kLargeWritten, {}},
        {"money's top figure", kTop, {}, "-" + kTopWritten, {}},
        // Refused where it is typed: the cell keeps the posted line's amount, which the save
        // then takes back.
        {"one centavo past it", kAboveTop, {}, "-500", pastTop},
        {"31 digits", k31Digits, {}, {}, linePastTop},
    };
    ExpectFiguresWritten(cases, [&](const FigureCase& c) {
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID = 'SD' AND Amount < 0");  // the last case's reversal
        // A figure that fits is written to the ledger as the posted line to take back. One that
        // does not could not be stored there, so the posted line gets 500 and the figure is tried
        // on the window.
        const bool posted = FitsMoney(MoneyFigures::UnitsOfText(c.typed));
        db.Run("UPDATE Billing..tbBillDailyBill SET Amount = " + (posted ? QString(c.typed).remove(',') : QStringLiteral("500")) +
               " WHERE RefNum = 'SD-0001'");
        scripted->clearMessages();
        auto& w = load("26001", "Salary Deduction Cancellation");
        SalaryDeductionLines& lines = w.Lines();
        lines.Row = 1;
        lines.Col = colDeptCode;
        lines.Enter("SD");
        // Accepting SD in a cancellation moves to the amount and fills it with that of the posted
        // line, so in the first two cases nothing is typed into it.
        EXPECT_EQ(lines.Col, colAmount);
        if (posted) {
            EXPECT_EQ(lines.Text(1, colAmount), QString(c.typed).remove(','));
        } else if (c.typed == kAboveTop) {
            lines.Enter(c.typed);  // refused where it is typed
        } else {
            lines.SetText(1, colAmount, c.typed);  // left in the cell by a click
        }
        // Leaves in the log just what the click on Save sends. With the 31 digits nothing is sent,
        // and the written figure stays empty as that case expects.
        db.ClearLog();
        w.cmdOptions_Click(0);
        FigureOutcome out;
        for (const auto& m : scripted->messages()) out.told << m.text;
        const QStringList sent = sentLike("BILLING..sp_VELK_Save");
        // The amount is the value before the first wide separator.
        static const QRegularExpression amount(QStringLiteral("'([^']*)',  '"));
        if (!sent.isEmpty()) out.written = amount.match(sent[0]).captured(1);
        // The window has to go before the next case, which needs fresh lines and the changed
        // ledger amount. It is looked up again because a save may already have disposed of it.
        if (auto* open = frmSalaryDeductionEntry::existing()) {
            open->close();
            delete open;
        }
        return out;
    });
}

// A quantity is saved as the number the rule read in its cell: "1,000" is a thousand, not a
// text the server cannot read, and the line is written.
TEST_F(SalaryDeductionWindowTest, TheQuantitySavedIsTheNumberTheRuleRead) {
    for (const figures::TypedForm& form : figures::kTypedForms) {
        SCOPED_TRACE(form.typed);
        // One posted row per form is needed, because the Scalar queries below read a single value
        // and could otherwise return the row of an earlier form.
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE UserID = 'E042'");
        scripted->clearMessages();
        frmSalaryDeductionEntry& w = load("26001");
        // line puts the quantity into the cell exactly as typed, separators included, so the
        // conversion to a number has to happen in the save. The amount is set separately and stays
        // 150.50 whatever the quantity is.
        line(w.Lines(), 1, "SD-9", "", form.typed, "150.50");
        EXPECT_EQ(w.SaveDeductions(), 1);
        EXPECT_TRUE(scripted->messages().isEmpty());
        EXPECT_EQ(db.Scalar("SELECT Quantity FROM Billing..tbBillDailyBill WHERE UserID = 'E042'").toDouble(), form.number);
        EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbBillDailyBill WHERE UserID = 'E042'").toDouble(), 150.5);
        if (auto* open = frmSalaryDeductionEntry::existing()) {
            open->close();
            delete open;
        }
    }
}

TEST_F(SalaryDeductionWindowTest, LinesWithoutAnAmountAreNotWrittenInEitherMode) {
    // With the code P a line may go without an amount, which
    // ChecksBeforeSavingStopAtTheFirstFailingLine shows to be refused for C. That is how both
    // lines here get past the validation.
    setSD("N", "P");
    for (const QString& formType : {QString("Salary Deduction Entry"), QString("Salary Deduction Cancellation")}) {
        frmSalaryDeductionEntry& w = load("26001", formType);
        SalaryDeductionLines& lines = w.Lines();
        lines.SetText(1, colDeptCode, "SD");
        lines.SetText(1, colDrCr, "P");
        lines.SetText(3, colDeptCode, "SD");
        lines.SetText(3, colDrCr, "P");
        lines.SetText(3, colAmount, "0.00");
        EXPECT_TRUE(w.ValidateLines());
        db.ClearLog();
        ASSERT_EQ(w.SaveDeductions(), 1) << formType.toStdString();
        const QStringList sent = sentLike("BILLING..sp_VELK_Save");
        ASSERT_EQ(sent.size(), 1);
        // In an entry the zero goes out as the cell's text, 0.00. In a cancellation it goes out as
        // a number with a blank where a minus sign would stand, and not as a negative zero.
        EXPECT_TRUE(sent[0].contains(formType.endsWith("Entry") ? "'0.00',  " : "' 0',  ")) << sent[0].toStdString();
    }
}

TEST_F(SalaryDeductionWindowTest, ChecksBeforeSavingStopAtTheFirstFailingLine) {
    struct Case {
        QString drCr;
        QString item;
        QString amount;
        QString message;  // empty: the line passes
    };
    // A C line needs an amount other than zero, a P line may be zero, and neither may be negative.
    // The message names the item if the line has one and leaves that part out if it is empty.
    const Case cases[] = {
        {"C", "SD001", "", "Enter the Amount for the exam SD001 on line 4."},
        {"C", "", "0.00", "Enter the Amount on line 4."},
        {"P", "D001", "0.00", ""},
        {"P", "D001", "-5", "You are not allowed to enter a negative Amount for the exam D001 on line 4."},
        {"C", "SD002", "-0.01", "You are not allowed to enter a negative Amount for the exam SD002 on line 4."},
    };
    for (const Case& c : cases) {
        frmSalaryDeductionEntry& w = load("26001");
        SalaryDeductionLines& lines = w.Lines();
        lines.SetText(1, colDeptCode, "SD");
        lines.SetText(1, colDrCr, "C");
        lines.SetText(1, colAmount, "10.00");
        lines.SetText(4, colDeptCode, "SD");
        lines.SetText(4, colDrCr, c.drCr);
        lines.SetText(4, colItemCode, c.item);
        lines.SetText(4, colAmount, c.amount);
        // The lines were changed behind the grid's back, so the grid is brought up to date before
        // Save is clicked.
        w.ShowLines();
        scripted->clearMessages();
        db.ClearLog();
        w.cmdOptions_Click(0);
        if (c.message.isEmpty()) {
            EXPECT_EQ(scripted->lastMessage().text, "Data has been successfully saved!");
            continue;
        }
        EXPECT_EQ(messageTexts(), QStringList{c.message});
        EXPECT_EQ(scripted->lastMessage().buttons, vbOKOnly);
        EXPECT_EQ(scripted->lastMessage().title, scripted->appTitle());
        // The cursor is put on the failing line, so the clerk can correct it at once.
        EXPECT_EQ(w.grdRevenueEntry->Row(), 4);
        EXPECT_EQ(w.grdRevenueEntry->Col(), colDeptCode);
        EXPECT_TRUE(sentLike("BILLING..sp_VELK_Save").isEmpty());
    }
}

TEST_F(SalaryDeductionWindowTest, AFailingLineLeavesNothingPostedAndTheWindowAsItWas) {
    // Replaces the procedure with one that posts a line unless its document number is BAD. GOOD is
    // inserted first, so a count of zero afterwards means that the save put both lines in one
    // transaction and rolled it back.
    db.Define("Billing", R"(CREATE PROCEDURE sp_VELK_SaveSalaryDeduction
    @TransDate varchar(30), @PatientType varchar(1), @IDNum varchar(10), @HospNum varchar(8), @RefNum varchar(20),
    @RevenueID varchar(5), @ItemID varchar(20), @Quantity varchar(20), @Amount varchar(30), @UserID varchar(20),
    @RoomID varchar(10), @DrCr varchar(1), @ARCode varchar(10)
AS
BEGIN
    SET NOCOUNT ON
    IF @RefNum = 'BAD'
    BEGIN
        RAISERROR('The line %s cannot be posted.', 16, 1, @RefNum)
        RETURN
    END
    INSERT INTO tbBillDailyBill (IDNum, RefNum, RevenueID, Amount, UserID, DrCr) VALUES (@IDNum, @RefNum, @RevenueID, @Amount, @UserID, @DrCr)
END)");
    frmSalaryDeductionEntry& w = load("26001");
    line(w.Lines(), 1, "GOOD", "", "1", "10.00");
    line(w.Lines(), 2, "BAD", "", "1", "20.00");
    w.ShowLines();
    w.cmdOptions_Click(0);
    EXPECT_EQ(db.Count("SELECT * FROM Billing..tbBillDailyBill WHERE UserID = 'E042'"), 0);
    EXPECT_TRUE(scripted->lastMessage().text.contains("The line BAD cannot be posted.")) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_FALSE(messageTexts().contains("Data has been successfully saved!"));
    // The lines are still there after the failure, so the clerk can correct the one at fault and
    // save again without retyping.
    EXPECT_EQ(w.Lines().Text(2, colDocNum), "BAD");
    EXPECT_FALSE(scripted->hourglassOn());
}

TEST_F(SalaryDeductionWindowTest, NothingToSaveIsSaidAndTheWindowStays) {
    frmSalaryDeductionEntry& w = load("26001");
    // The window is visible only inside the modal hook, so the check that it stays open after the
    // click has to be made there.
    scripted->onModal("frmSalaryDeductionEntry", [&](QWidget*) {
        w.cmdOptions_Click(0);
        EXPECT_TRUE(w.isVisible());
    });
    w.ShowModal();
    EXPECT_EQ(scripted->lastMessage().text, "There are no entries to save.");
    EXPECT_EQ(scripted->lastMessage().title, "Notification");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_TRUE(sentLike("BILLING..sp_VELK_Save").isEmpty());
}

TEST_F(SalaryDeductionWindowTest, CancelAsksBeforeClosing) {
    frmSalaryDeductionEntry& w = load("26001");
    scripted->onModal("frmSalaryDeductionEntry", [&](QWidget*) {
        // The answer is queued before the click because the question is asked, and answered,
        // during it. No keeps the window open and the second click with Yes closes it.
        scripted->pushAnswer(vbNo);
        w.cmdOptions_Click(1);
        EXPECT_TRUE(w.isVisible());
        scripted->pushAnswer(vbYes);
        w.cmdOptions_Click(1);
        EXPECT_FALSE(w.isVisible());
    });
    w.ShowModal();
    EXPECT_EQ(scripted->lastMessage().text, "Are you sure you want to exit w/o saving?");
    EXPECT_EQ(scripted->lastMessage().title, "Vreification");
    EXPECT_EQ(scripted->lastMessage().buttons, vbQuestion | vbYesNo);
}

// ---- the grid on screen -----------------------------------------------------------------

class SalaryDeductionGrid : public SalaryDeductionWindowTest {
protected:
    // Runs the work inside the modal window with the grid focused. Keys and shortcuts reach only
    // an active window, so it waits for that first, and the pending events are processed so that
    // the cell editor is open before the work starts. It sets the same three properties as load
    // but does not call Form_Load itself.
    void whileShown(const QString& formType, const std::function<void(frmSalaryDeductionEntry&)>& work) {
        scripted->onModal("frmSalaryDeductionEntry", [&](QWidget* shown) {
            auto* w = static_cast<frmSalaryDeductionEntry*>(shown);
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            w->grdRevenueEntry->grdGrid->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            work(*w);
        });
        frmSalaryDeductionEntry& w = frmSalaryDeductionEntry::instance();
        w.HospNum("100001");
        w.AdmissionNumber("26001");
        w.FormType(formType);
        w.ShowModal();
    }

    // Goes through real key presses, so what the editor does while typing applies, such as
    // upper-casing a code or dropping an apostrophe. The offered text is deleted first, so it
    // cannot end up in front of the typed one. Enter then moves the same editor on to the next
    // open cell.
    static void type(frmSalaryDeductionEntry& w, const QString& text) {
        QLineEdit* box = w.txtRevenueEntry;
        ASSERT_TRUE(box->isVisible());
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    static void click(frmSalaryDeductionEntry& w, int row, int col) {
        QTableView* view = w.grdRevenueEntry->grdGrid;
        // The view's model has no heading row or column, so grid cell 1,1 is model cell 0,0. The
        // rectangle is in the viewport's coordinates, and the viewport is also what receives the
        // mouse events.
        const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
};

TEST_F(SalaryDeductionGrid, EnterWalksALineAndTheTotalFollows) {
    whileShown("Salary Deduction Entry", [this](frmSalaryDeductionEntry& w) {
        ctlGrid& grid = *w.grdRevenueEntry;
        ASSERT_TRUE(w.txtRevenueEntry->isVisible());
        type(w, "sd");  // upper-cased as typed
        EXPECT_EQ(grid.GetText(1, colDeptCode), "SD");
        EXPECT_EQ(grid.GetText(1, colDescription), "SALARY DEDUCTION");
        EXPECT_EQ(grid.Col(), colDocNum);
        type(w, "d'1");  // the apostrophe is dropped
        EXPECT_EQ(grid.GetText(1, colDocNum), "D1");
        // SD has no items, so the walk goes from the document number past the item to the price.
        EXPECT_EQ(grid.Col(), colPrice);
        type(w, "150.5");
        EXPECT_EQ(grid.Col(), colQuantity);
        EXPECT_EQ(w.txtRevenueEntry->text(), "1");
        EXPECT_TRUE(w.cmdOptions[0]->isEnabled());
        type(w, "2");
        // 150.50 x 2 = 301.00. The deduction is a credit, so the total shows it as -301.00.
        EXPECT_EQ(grid.GetText(1, colAmount), "301.00");
        EXPECT_EQ(w.txtGross->text(), "-301.00");
        EXPECT_EQ(grid.Col(), colAmount);
        type(w, "300");
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.Col(), colDeptCode);
        // The amount typed over the computed 301.00 wins and is not worked out again from price
        // and quantity. The total follows it to -300.00.
        EXPECT_EQ(w.Lines().Text(1, colAmount), "300.00");
        EXPECT_EQ(w.txtGross->text(), "-300.00");
        // The next line offers the document number typed last.
        type(w, "SD");
        EXPECT_EQ(w.txtRevenueEntry->text(), "D1");
        // A click onto the first line's price (not open) lands on its quantity.
        click(w, 1, colPrice);
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), colQuantity);
        // A click onto an empty cell starts its line.
        click(w, 5, colAmount);
        EXPECT_EQ(grid.Row(), 5);
        EXPECT_EQ(grid.Col(), colDeptCode);
    });
}

// The Amount of a line left by any way out of its cell (Enter, Tab, a click on another cell,
// a click on Save, Save's shortcut) is the figure saved, every digit of it, or it is refused
// in the rule's words and nothing is saved. Price, read whole, makes the line's amount.
TEST_F(SalaryDeductionGrid, TheFigureLeftByAnyWayOutIsTheFigureSaved) {
    enum class Road { Enter, Tab, ClickAway, ClickSave, SaveShortcut };
    // Every way out is tried with every figure, 5 x 6 = 30 runs. They differ in how the editor
    // loses the cell: by a key it handles, by losing the focus, or, with the shortcut, with the
    // focus still in it.
    const std::pair<Road, const char*> roads[] = {
        {Road::Enter, "Enter"}, {Road::Tab, "Tab"}, {Road::ClickAway, "click away"}, {Road::ClickSave, "click on Save"}, {Road::SaveShortcut, "Alt+S"}};
    const struct {
        const char* price;
        const char* amount;
        double saved;         // the row's Amount
        const char* refusal;  // nothing saved, this said
    } cases[] = {
        {"100", "250.00", 250, nullptr},
        {"100", "1,234.56", 1234.56, nullptr},
        {"1,234.56", nullptr, 1234.56, nullptr},  // the price as typed makes the amount
        {"100", "12.345", 0, "Amount cannot have more than 2 decimals!"},
        {"100", "1e3", 0, "Please enter a numeric value for Amount!"},
        {"100", "922,337,203,685,477.59", 0, "Amount cannot be more than 922,337,203,685,477.58!"},
    };
    for (const auto& [road, roadName] : roads)
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " / " + (c.amount ? c.amount : "-") + ", " + roadName);
        // Clears what the run before posted, so the count and the amount read at the end belong to
        // this run.
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE UserID = 'E042'");
        scripted->clearMessages();
        whileShown("Salary Deduction Entry", [&](frmSalaryDeductionEntry& w) {
            // With a quantity of 1 the amount offered equals the price, so the case without a
            // typed amount must save 1,234.56. Had the price been read only up to its comma, the
            // amount would be 1.
            for (const char* typed : {"SD", "D1", c.price, "1"}) type(w, typed);
            ASSERT_EQ(w.grdRevenueEntry->Col(), colAmount);
            QLineEdit* box = w.txtRevenueEntry;
            if (c.amount) {
                box->selectAll();
                QTest::keyClicks(box, c.amount);
            }
            switch (road) {
            case Road::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            case Road::Tab: QTest::keyClick(box, Qt::Key_Tab); break;
            case Road::ClickAway: click(w, 5, colDeptCode); break;
            case Road::ClickSave: QTest::mouseClick(w.cmdOptions[0], Qt::LeftButton); break;
            case Road::SaveShortcut: QTest::keyClick(box, Qt::Key_S, Qt::AltModifier); break;
            }
            const bool saves = road == Road::ClickSave || road == Road::SaveShortcut;
            // Enter, Tab and the click away only leave the cell, so an accepted figure still needs
            // the click on Save. After a refusal there is nothing more to press: the message has
            // been given and the window must still be open.
            if (!saves && !c.refusal) QTest::mouseClick(w.cmdOptions[0], Qt::LeftButton);
            // A shortcut clicks its button as a press shown for a moment, then released.
            QTest::qWaitFor([&] { return !w.isVisible(); }, road == Road::SaveShortcut ? 1000 : 0);
            EXPECT_EQ(w.isVisible(), c.refusal != nullptr);
            // A refused figure leaves the window open. It is closed by hand so that the modal call
            // returns and the next run can start.
            if (w.isVisible()) w.close();
        });
        const QStringList told = messageTexts();
        if (c.refusal) {
            EXPECT_TRUE(told.contains(QString::fromLatin1(c.refusal))) << told.join(" | ").toStdString();
            EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE UserID = 'E042'"), 0);
            continue;
        }
        EXPECT_EQ(told, QStringList{"Data has been successfully saved!"});
        EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbBillDailyBill WHERE UserID = 'E042'").toDouble(), c.saved);
    }
}

// On the last line there is no next line to go to, so the walk ends with the message and the focus
// on Save. The editor must be hidden, or keys would still go to the finished cell.
TEST_F(SalaryDeductionGrid, TheLastLinesLastCellHandsOverToSave) {
    whileShown("Salary Deduction Entry", [this](frmSalaryDeductionEntry& w) {
        click(w, 15, colDeptCode);
        for (const char* typed : {"SD", "X", "5", "1"}) type(w, typed);
        ASSERT_EQ(w.grdRevenueEntry->Col(), colAmount);
        scripted->clearMessages();
        type(w, "5");
        EXPECT_EQ(messageTexts(), QStringList{"Data entry is limited to 15 items only."});
        EXPECT_FALSE(w.txtRevenueEntry->isVisible());
        EXPECT_TRUE(w.cmdOptions[0]->hasFocus());
        // The heading and the 15 lines: the grid must not grow when the last one is completed.
        EXPECT_EQ(w.grdRevenueEntry->Rows(), 16);
        EXPECT_EQ(w.Lines().Text(15, colAmount), "5.00");
    });
}

TEST_F(SalaryDeductionGrid, OnlyTheDocumentNumberIsHeldToItsColumn) {
    whileShown("Salary Deduction Entry", [](frmSalaryDeductionEntry& w) {
        const int length = ColumnLength("Billing..tbBillDailyBill", "RefNum");
        // A length of zero would mean the column was not found, and the comparisons below would
        // prove nothing.
        ASSERT_GT(length, 0);
        EXPECT_EQ(w.txtRevenueEntry->maxLength(), QLineEdit().maxLength());  // the revenue code
        type(w, "SD");
        ASSERT_EQ(w.grdRevenueEntry->Col(), colDocNum);
        EXPECT_EQ(w.txtRevenueEntry->maxLength(), length);
        const QString longest(length, QLatin1Char('D'));
        type(w, longest);
        EXPECT_EQ(w.Lines().Text(1, colDocNum), longest);
        ASSERT_EQ(w.grdRevenueEntry->Col(), colPrice);
        // One editor serves the columns in turn, so the limit set for the document number has to
        // be lifted when it moves on. Otherwise the price would be held to the length of RefNum.
        EXPECT_EQ(w.txtRevenueEntry->maxLength(), QLineEdit().maxLength());
    });
}

TEST_F(SalaryDeductionGrid, EscClosesTheWindowFromTheEditor) {
    whileShown("Salary Deduction Entry", [](frmSalaryDeductionEntry& w) {
        // SD is left in the editor without Enter, so Esc is tried with an entry half typed. It
        // must close the window and not merely drop the text, and nothing may be saved.
        QTest::keyClicks(w.txtRevenueEntry, "SD");
        QTest::keyClick(w.txtRevenueEntry, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(sentLike("BILLING..sp_VELK_Save").isEmpty());
}

}  // namespace
}  // namespace ar::test
