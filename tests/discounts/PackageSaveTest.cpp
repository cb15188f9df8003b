// Saving a package deal: its statements in order with unused items charged one by one or as
// one line, an out-patient visit, the slip at site WERIQA, blank rows, a failing statement;
// the reversal of an earlier posting; the modify password and the in-cell editor.
#include "support/BillRows.h"
#include "PackageTestSupport.h"

#include "platform/components/Settings.h"
#include "shell/frmPassword.h"
#include "support/AmountFigures.h"
#include "support/PrivateSettings.h"

#include <QTest>

namespace ar::test {
namespace {

using W = frmPackageEntry;

// Fixture for the save tests. A test opens the window through found(), presses Command2 or calls a
// method directly, then compares the SQL text in the log and the rows left in the tables. The
// figures recur: PKG1 is priced at 2000.00, and the stay's charges that count are 300.00 and
// 200.00, so 1500.00 remains. The unused items come to 140.00 + 500.00 = 640.00, which leaves
// 860.00 for the EP line.
class PackageSaveTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        // The flag sits on a shared instance, so it is put back here; a selection left over from
        // an earlier test would otherwise still count as made.
        frmHelpSearch::instance().isSelectOk = false;
    }
    void TearDown() override {
        // The password window and its handler are shared between tests. Both go before the base
        // class tears down, so no typed text or callback reaches the next test. Deleting a null
        // pointer does nothing, which covers the tests that never open the gate.
        delete frmPassword::existing();
        frmPassword::SetAcceptedHandler(nullptr);
        PackageTest::TearDown();
    }

    // The window with package PKG1 found for the stay, its log cleared.
    W& found(const QString& admission = "26001") {
        W& w = window(admission);
        search(w, "PKG1");
        // Opening the window and finding the package may run statements of their own. Clearing
        // here lets the tests compare the log from its first entry.
        db.ClearLog();
        return w;
    }

    // The statements of the save proper: the charge-slip counter's left out.
    QStringList saveLog() {
        QStringList log;
        // The filter goes by table name, so any statement naming the counter table is dropped
        // wherever it stands, and the order of the rest is kept.
        for (const QString& s : db.Log())
            if (!s.contains("tbBillChargeSlip")) log << s;
        return log;
    }

    // Builds the expected text of one charge call. The single arg() call fills the seven places in
    // one pass, so a percent sign inside a value is not taken for a placeholder. Quantity is text
    // because its form differs: the PK and EP lines send "1", a line for a single item sends
    // "1.00".
    static QString chargeLine(const QString& slip, const QString& revenue, const QString& item, const QString& qty,
                              const QString& amount, const QString& type = "I", const QString& id = "26001") {
        return QString("BILLING..sp_VELK_SaveCharges '%1','%2','100001','%3','%4','%5','%6','%7','CLERK1','301','D','','','CO0101','PK','PKG1'")
            .arg(type, id, slip, revenue, item, qty, amount);
    }
};

TEST_F(PackageSaveTest, SaveWritesTheUnusedItemsThePackageLinesAndOneNotChargedLine) {
    W& w = found();
    // The number is read before the click because the save itself moves it on. The log is cleared
    // again afterwards, so this read cannot show up in the exact comparison below.
    const QString held = QString::number(ar::test::StoredBillVersion(*SQLConnection(), "26001"));
    db.ClearLog();
    w.Command2->click();
    // The whole list is compared, so order counts as much as content. The version moves first
    // inside the transaction, the earlier posting is reversed before new charges go in, and each
    // table is cleared before its rows are written. The two DELIVERY PACKAGE lines carry the
    // actual total, 500.00, and the rest of the price, 1500.00. That rest is then charged as
    // 640.00 under PK and 860.00 under EP.
    EXPECT_EQ(saveLog(), QStringList({
                             "BEGIN TRANSACTION",
                             "Billing..sp_VELK_MoveBillVersion '26001', " + held,
                             "BILLING..spPre_SavePDeal_Reverse '26001','CLERK1'",
                             "BILLING..spPre_ClearPackageUnused '26001'",
                             "BILLING..spPre_SavePackageUnused '26001','LB','LB002','URINALYSIS','140.00','1','PKG1'",
                             "BILLING..spPre_SavePackageUnused '26001','XR','XR001','CHEST PA','500.00','1','PKG1'",
                             "BILLING..spPre_ClearPackage '26001'",
                             "BILLING..spPre_SavePackage '26001','LB','LB001','','300.00','1','PKG1','R1','','01/05/2026 10:00:00'",
                             "BILLING..spPre_SavePackage '26001','LB','LB003','','200.00','1','PKG1','R2','','01/05/2026 11:00:00'",
                             "BILLING..spPre_SavePackage '26001','','','DELIVERY PACKAGE','500.00','','PKG1','','',''",
                             "BILLING..spPre_SavePackage '26001','','','DELIVERY PACKAGE','1500.00','','PKG1','','',''",
                             chargeLine("C1AR", "PK", "", "1", "640.00"),
                             chargeLine("C1AR", "EP", "", "1", "860.00"),
                             "BILLING..sp_Bill_SavePackage 'PKG1','26001'",
                             "SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26001'",
                             "COMMIT TRANSACTION",
                         }));
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_EQ(db.Count("Billing..tbPackage_Unused"), 2);
    // Four lines: the two covered charges, LB001 and LB003, and the two DELIVERY PACKAGE totals.
    EXPECT_EQ(db.Count("Billing..tbPackage_Transaction"), 4);
    // The mark finds both charges of the save, since the PK and the EP revenue lines alike carry
    // 'PK' as their PackageMark.
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE PackageMark = 'PK' AND PackageCode = 'PKG1'"), 2);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Patient_Data..tbPatient2 WHERE IDNum = '26001' AND PackageID = 'PKG1'"), 1);
}

// With the option on, the 640.00 is charged as 140.00 and 500.00 under the items' own revenue
// codes instead of as one PK line. The EP line stays at 860.00, so both ways of charging add up to
// 1500.00.
TEST_F(PackageSaveTest, WithUnusedItemsChargedEachGetsItsLineAndThereIsNoNotChargedLine) {
    gIsChargeUnusedPackageItems = true;
    W& w = found();
    w.Command2->click();
    const QStringList log = saveLog();
    const qsizetype first = log.indexOf("BILLING..spPre_SavePackageUnused '26001','LB','LB002','URINALYSIS','140.00','1','PKG1'");
    // indexOf gives -1 when the text is missing. Stopping here keeps the slice below from starting
    // at a meaningless place.
    ASSERT_GE(first, 0);
    EXPECT_EQ(log.mid(first, 4), QStringList({
                                     "BILLING..spPre_SavePackageUnused '26001','LB','LB002','URINALYSIS','140.00','1','PKG1'",
                                     chargeLine("C1AR", "LB", "LB002", "1.00", "140.00"),
                                     "BILLING..spPre_SavePackageUnused '26001','XR','XR001','CHEST PA','500.00','1','PKG1'",
                                     chargeLine("C1AR", "XR", "XR001", "1.00", "500.00"),
                                 }));
    // The fragment is revenue code, empty item and quantity in a row, so it matches the single
    // summary line but neither the 'PK','PKG1' that ends a charge call nor the EP line.
    EXPECT_FALSE(log.join('\n').contains("'PK','','1'")) << "no not-charged line";
    EXPECT_TRUE(log.contains(chargeLine("C1AR", "EP", "", "1", "860.00")));
}

// An out-patient save differs in three ways: charges are typed 'O', the reversal is the Out
// procedure, and at this site the slip is PK1 instead of C1AR.
TEST_F(PackageSaveTest, AnOutPatientVisitAtSiteWeriqaSkipsBlankRowsAndReversesTheVisitsPosting) {
    gClientName = "WERIQA";
    W& w = found("P0000101");
    EXPECT_FALSE(w.IsInPatient);
    // FlexRows counts the heading, so 2 means the heading and one blank row.
    EXPECT_EQ(FlexRows(w.grdPackage), 2) << "no charge of the visit counts";
    const QString held = QString::number(ar::test::StoredBillVersion(*SQLConnection(), "P0000101"));
    db.ClearLog();
    w.Command2->click();
    const QStringList log = saveLog();
    // Entry 0 is BEGIN TRANSACTION, so the slice takes the version move and the reversal that must
    // follow it.
    EXPECT_EQ(log.mid(1, 2), QStringList({"Billing..sp_VELK_MoveBillVersion 'P0000101', " + held,
                                          "BILLING..spPre_SavePDealOut_Reverse 'P0000101','CLERK1'"}));
    // The blank after the procedure name keeps spPre_SavePackageUnused out of the count. The two
    // matches left are the package's total lines.
    EXPECT_EQ(log.filter("spPre_SavePackage ").size(), 2) << "the blank row of the actual package is no line";
    // Every item unused: 1890.00 not charged against a price of 2000.00.
    EXPECT_TRUE(log.contains(chargeLine("PK1", "PK", "", "1", "1890.00", "O", "P0000101")));
    // With no charge counted, the full price is left over: 2000.00 - 1890.00 = 110.00.
    EXPECT_TRUE(log.contains(chargeLine("PK1", "EP", "", "1", "110.00", "O", "P0000101")));
    EXPECT_EQ(log.filter("sp_VELK_SaveCharges 'O','P0000101','100001','PK1'").size(), 2);
}

// The trigger refuses the first package line, which comes after the unused items have been
// written. RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so the
// empty tables below depend on the save sending its own ROLLBACK.
TEST_F(PackageSaveTest, AFailingStatementLeavesNothingAndTheWindowOpen) {
    W& w = found();
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db.server().Handle(),
                           "CREATE TRIGGER Billing.trRefusePackage BEFORE INSERT ON tbPackage_Transaction "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << error;
    w.Command2->click();
    EXPECT_TRUE(scripted->lastMessage().text.contains("disk full"));
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_TRUE(db.Log().contains("ROLLBACK TRANSACTION"));
    EXPECT_EQ(db.Count("Billing..tbBillChargeSlip"), 0) << "the counter did not move";
    EXPECT_EQ(db.Count("Billing..tbPackage_Unused"), 0);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE PackageMark IS NOT NULL"), 0);
    // Looks through the whole message list, since a success message shown before the error would
    // not be the last one.
    for (const auto& m : scripted->messages()) EXPECT_NE(m.text, "Data successfully saved!");
}

// Saving again must not charge the package twice. The first posting's two lines change from PK to
// PR and two opposite lines join them, giving four PR lines that sum to 0.00, while the new
// posting holds the two PK lines.
TEST_F(PackageSaveTest, ASecondSaveReversesTheFirstPosting) {
    found().Command2->click();
    found().Command2->click();
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE PackageMark = 'PK'"), 2) << "the second posting";
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE PackageMark = 'PR'"), 4) << "the first, and its reversal";
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM (SELECT PackageCode FROM Billing..tbBillDailyBill WHERE PackageMark = 'PR' "
                       "GROUP BY PackageCode HAVING SUM(Amount) = 0) reversed"), 1) << "the reversal balances the first posting";
    EXPECT_EQ(db.Count("Billing..tbPackage_Unused"), 2) << "cleared before the second save wrote its own";
}

TEST_F(PackageSaveTest, ApostrophesAreDoubledInEveryValueOfTheSave) {
    W& w = found();
    // The blanks around the name are there to be trimmed: the statement expects the name without
    // them and with its apostrophe doubled.
    w.txtPackageName->setText(" O'NEIL PACKAGE ");
    SetFlexText(w.grdPackage, 1, 3, "DR'S FEE");
    const QStringList statements = w.SaveStatements("C1AR");
    EXPECT_TRUE(statements.contains("BILLING..spPre_SavePackage '26001','','','O''NEIL PACKAGE','500.00','','PKG1','','',''"));
    EXPECT_TRUE(statements.join('\n').contains("'DR''S FEE'"));
    w.HospNum = "1'2";
    // The list ends with sp_Bill_SavePackage. The version read and the COMMIT that follow it in
    // the log are not part of what SaveStatements returns.
    EXPECT_TRUE(w.SaveStatements("C1AR").last().startsWith("BILLING..sp_Bill_SavePackage"));
    EXPECT_TRUE(w.SaveStatements("C1AR").join('\n').contains("'26001','1''2','C1AR'"));
}

TEST_F(PackageSaveTest, TheUnreferencedPrepaidSaveSendsItsTwelveArguments) {
    W& w = window();
    // The amount goes out in its shortest form, 1250.5 with no padding to two decimals, and the
    // quantity as a bare number without quotes.
    w.SavePackage_ToBillingandMaster("26001", "100001", "LB", "LB001", Currency::parse("1250.5"), "CBC", "R1", "CLERK1", "PP1", "LAB", "301", 2);
    EXPECT_EQ(db.Log(), QStringList({"SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26001'",
                                     "PrePaid..spPre_SaveBillingChargesAndDepartmentsMaster '26001','100001','LB','LB001','1250.5','CBC',"
                                     "'R1','CLERK1','PP1','LAB','301',2"}));
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM PrePaid..tbPreBillingCharges WHERE Amount = 1250.5 AND Quantity = 2"), 1);
    // An amount past a double's digits, and money's top figure, are written as they are.
    for (const QString& amount : {figures::kLarge, figures::kTop}) {
        SCOPED_TRACE(amount.toStdString());
        // Emptied on each round so that Scalar reads the row just written, not the one from the
        // figure before.
        db.Run("DELETE FROM PrePaid..tbPreBillingCharges");
        w.SavePackage_ToBillingandMaster("26001", "100001", "LB", "LB001", Currency::parse(amount), "CBC", "R1", "CLERK1", "PP1", "LAB", "301", 1);
        EXPECT_EQ(vb::CStr(db.Scalar("SELECT Amount FROM PrePaid..tbPreBillingCharges")), QString(amount).remove(','));
    }
}

// Clearing removes the package lines inside a transaction that moves the bill version as a save
// does, then loads the grid again. found() runs a second time so that the window holds the version
// the first save left.
TEST_F(PackageSaveTest, ClearAllRemovesTheSavedLinesAndReloads) {
    found().Command2->click();
    W& w = found();
    const QString held = QString::number(ar::test::StoredBillVersion(*SQLConnection(), "26001"));
    db.ClearLog();
    w.cmdClearPackage_Click();
    // The window's own write of the bill, over the number it read (the one its save left).
    EXPECT_EQ(db.Log().mid(0, 5), QStringList({"BEGIN TRANSACTION", "Billing..sp_VELK_MoveBillVersion '26001', " + held,
                                               "Delete Billing..tbPackage_Transaction Where IDNum = '26001'", "SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26001'",
                                               "COMMIT TRANSACTION"}));
    EXPECT_EQ(db.Count("Billing..tbPackage_Transaction"), 0);
    EXPECT_EQ(FlexText(w.grdPackage, 0, 1), "RevID ");
    EXPECT_TRUE(db.Log().contains("BILLING..spLoadAllPackageII '26001'"));
}

// ---------------------------------------------------------------------------------------
// The modify password and the editor

TEST_F(PackageSaveTest, TheGateAcceptsTheSettingsPasswordInAnyCaseAndShowsTheNote) {
    PrivateSettings settings;
    RegisterDiscounts();
    W& w = found();
    // Set to true on purpose: the refusal checked below then proves that showing the gate resets
    // the flag, not that it was false all along.
    gPasswordAccepted = true;  // an earlier acceptance
    w.cmdModify_Click();
    EXPECT_EQ(scripted->childrenShown(), QStringList{"frmPassword"});
    frmPassword& gate = frmPassword::instance();
    EXPECT_EQ(gate.windowTitle(), "Password Entry");
    EXPECT_EQ(gate.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(gPasswordAccepted) << "every showing starts refused";

    // Trimmed, the built-in password is refused; typed with its blank, in any case, it is taken.
    QTest::keyClicks(gate.txtPassword, "tomblik");
    QTest::keyClick(gate.txtPassword, Qt::Key_Return);
    EXPECT_EQ(scripted->lastMessage().text, "Unauthorized access!");
    EXPECT_EQ(scripted->lastMessage().title, "MESSAGE");
    EXPECT_EQ(scripted->lastMessage().icon(), vbExclamation);
    // The box must be empty after a refusal, because keyClicks adds to what is there and the next
    // attempt would run on from this one.
    EXPECT_EQ(gate.txtPassword->text(), "");
    EXPECT_FALSE(gPasswordAccepted);
    EXPECT_TRUE(w.lblNote->isHidden());

    QTest::keyClicks(gate.txtPassword, " tomblik");
    QTest::keyClick(gate.txtPassword, Qt::Key_Return);
    EXPECT_TRUE(gPasswordAccepted);
    EXPECT_FALSE(w.lblNote->isHidden());
    EXPECT_FALSE(gate.isVisible());
    EXPECT_EQ(gate.txtPassword->text(), "");
    // Neither the refused nor the accepted entry may turn up in a message or in the SQL log,
    // whatever its case.
    for (const auto& m : scripted->messages()) EXPECT_FALSE(m.text.contains("TOMBLIK", Qt::CaseInsensitive));
    for (const QString& s : db.Log()) EXPECT_FALSE(s.contains("TOMBLIK", Qt::CaseInsensitive));

    // Cancel leaves the flag false; a site's own password replaces the built-in one.
    ui().showChild(&gate);
    gate.cmdCancel->click();
    EXPECT_FALSE(gPasswordAccepted);
    SaveSetting("TarvenAR", "Package", "ModifyPassword", "NEWPASS");
    ui().showChild(&gate);
    gate.txtPassword->setText(" TOMBLIK");
    gate.cmdOK->click();
    EXPECT_FALSE(gPasswordAccepted);
    // The gate is not shown again here: a refusal leaves it open for another try. The lower-case
    // entry matches the stored upper-case setting.
    gate.txtPassword->setText("newpass");
    gate.cmdOK->click();
    EXPECT_TRUE(gPasswordAccepted);
}

TEST_F(PackageSaveTest, TheEditorOpensOnlyBehindThePasswordAndTakesOnlyNumbers) {
    W& w = found();
    gPasswordAccepted = false;
    // The widget's rows leave out the heading while FlexText counts it, so current row 0 is the
    // row FlexText reads as 1. Column numbers are the same in both.
    w.grdPackage->setCurrentCell(0, 4);
    w.grdPackage_Click();
    EXPECT_TRUE(w.txtEntry->isHidden()) << "no password, no editor";

    gPasswordAccepted = true;
    w.grdPackage->setCurrentCell(0, 3);
    w.grdPackage_Click();
    EXPECT_TRUE(w.txtEntry->isHidden()) << "the description is not edited";
    w.grdPackage->setCurrentCell(0, 4);
    w.grdPackage_Click();
    ASSERT_FALSE(w.txtEntry->isHidden());
    EXPECT_EQ(w.txtEntry->text(), "300.00");

    w.txtEntry->setText("abc");
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    EXPECT_EQ(FlexText(w.grdPackage, 1, 4), "300.00");
    // Enter on refused text puts the cell's figure back in the box, unlike Save, which leaves the
    // typed text standing.
    EXPECT_EQ(w.txtEntry->text(), "300.00");
    EXPECT_EQ(scripted->lastMessage().text, "Please enter a numeric value for Amount!");
    // Text a loose reading takes for another figure is refused whole, naming the column.
    for (const auto& [typed, told] : {std::pair{"1e3", "Please enter a numeric value for Amount!"},
                                      std::pair{"1,2", "Please enter a numeric value for Amount!"},
                                      std::pair{"12.345", "Amount cannot have more than 2 decimals!"}}) {
        w.txtEntry->setText(typed);
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
        EXPECT_EQ(FlexText(w.grdPackage, 1, 4), "300.00");
        EXPECT_EQ(scripted->lastMessage().text, told);
    }

    w.txtEntry->setText("350");
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    EXPECT_EQ(FlexText(w.grdPackage, 1, 4), "350");
    // The cell keeps the text as typed, but the totals follow its value: 350 + 200.00 = 550.00,
    // and 2000.00 - 550.00 = 1450.00.
    EXPECT_EQ(w.lblActualPackage->text(), "550.00");
    EXPECT_EQ(w.LblPackageDiff->text(), "PK P1450.00");

    QTest::keyClick(w.txtEntry, Qt::Key_Down);
    EXPECT_EQ(w.grdPackage->currentRow(), 1);
    EXPECT_EQ(w.txtEntry->text(), "200.00");
    QTest::keyClick(w.txtEntry, Qt::Key_Down);
    EXPECT_EQ(w.grdPackage->currentRow(), 1) << "the last row stays";
    QTest::keyClick(w.txtEntry, Qt::Key_Up);
    // The first Up returns from row 1 to row 0; the second has nowhere to go and must change
    // neither the row nor the figure shown.
    QTest::keyClick(w.txtEntry, Qt::Key_Up);
    EXPECT_EQ(w.grdPackage->currentRow(), 0) << "from the first row the editor stays on it";
    EXPECT_EQ(w.txtEntry->text(), "350");

    // Without the password the box is a plain box: Enter writes nothing.
    gPasswordAccepted = false;
    w.txtEntry->setText("999");
    QTest::keyClick(w.txtEntry, Qt::Key_Return);
    EXPECT_EQ(FlexText(w.grdPackage, 1, 4), "350");
}

// Save with a figure still open in the editor: the figure is taken as Enter takes it, every
// digit, or refused naming the column and nothing is saved.
TEST_F(PackageSaveTest, SaveTakesTheFigureStillOpenInTheEditorOrRefusesIt) {
    W& w = found();
    gPasswordAccepted = true;
    w.grdPackage->setCurrentCell(0, 4);
    w.grdPackage_Click();
    ASSERT_FALSE(w.txtEntry->isHidden());
    w.txtEntry->setText("1e3");
    scripted->clearMessages();
    w.Command2->click();
    EXPECT_EQ(scripted->lastMessage().text, "Please enter a numeric value for Amount!");
    // The log lacks even BEGIN TRANSACTION, so the open figure is checked before the save touches
    // the database.
    EXPECT_TRUE(saveLog().isEmpty()) << "nothing saved";
    EXPECT_EQ(w.txtEntry->text(), "1e3") << "the box keeps what was typed";
    EXPECT_EQ(FlexText(w.grdPackage, 1, 4), "300.00");

    w.txtEntry->setText("1,234.50");
    w.Command2->click();
    // A comma that groups thousands properly is accepted, while "1,2" is refused. The cell keeps
    // the comma, and the total goes into the SQL without it.
    EXPECT_EQ(FlexText(w.grdPackage, 1, 4), "1,234.50");
    // The package's total follows the figure read whole: 1,234.50 + 200.00.
    EXPECT_FALSE(saveLog().filter("'DELIVERY PACKAGE','1434.50'").isEmpty()) << saveLog().join("\n").toStdString();
}

}  // namespace
}  // namespace ar::test
