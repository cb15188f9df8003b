// The statement window: what it shows when it opens, its keys, the ledger's and the main
// window's ways in, the RUV lines and the footer lines' rights.
#include "StatementTestSupport.h"

#include "statements/StatementLayouts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>

namespace ar::test {
namespace {

using Soa = frmStatementOfAccountOptions;

// Keeps the entries in list order, so the comparisons below check the order of the companies as
// well as their names.
QStringList comboItems(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// One opening of the window. The fields up to `multiple` set up the data, and those from `caption`
// on are what the window must then show. The cases are filled by position, so a field added or
// moved here shifts every value after it in the list below.
struct OpeningCase {
    const char* name;
    const char* site;
    const char* admission;
    const char* hospNum;
    // Marks admission 26001 as having several accounts, and also decides which account list the
    // test expects.
    bool multiple;
    const char* caption;
    bool frame2;
    // The numbered flags are indexes into `optOptions`: 5, 10, 14 and 15 are checked for being
    // enabled, 18 for being shown. `formatOriginal` is the visibility of `mnuFormat3`, and
    // `checks` covers both `chkSOA` boxes.
    bool option5, option10, option14, option15, option18, formatOriginal, checks;
    const char* room;
};

class StatementOpening : public StatementTest, public ::testing::WithParamInterface<OpeningCase> {};

// Opens one admission or visit under one site name, then compares captions, options, room and
// size. All data is in place before the window opens, because opening is when it reads them.
TEST_P(StatementOpening, ShowsTheAdmissionAndTheOptionsOfItsSiteAndAccounts) {
    const OpeningCase& c = GetParam();
    gClientName = c.site;
    if (c.multiple) db.Run("UPDATE Patient_Data..tbPatient SET isMultiple = 1 WHERE IDNum = '26001'");
    // Visit P0000102 was consolidated into admission 26001.
    db.Run("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, AccountNum, AdmNum) VALUES ('P0000102', '100001', '01/04/2026', 'CO0101', '26001')");
    // A visit with a number of another form and no AdmNum, so its caption must come out without a
    // consolidation note.
    db.Run("INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('T000123', '100001', '02/05/2026 08:00', '02/05/2026 09:30', 'HMO001')");
    Soa& soa = frmStatementOfAccountOptions::instance();
    // The companies are handed over before the window is shown, as the account list is filled on
    // opening. Company1 carries blanks at both ends and Company2 is left out: the list must come
    // out trimmed and without a gap for the missing one.
    soa.PrimaryCompany("BATANGAS POWER CORP.");
    soa.Company1(" MEDICARD ");
    soa.Company3("PHILHEALTH");
    Soa& shown = openStatement(c.hospNum, c.admission);

    EXPECT_EQ(shown.windowTitle(), QString(c.caption));
    // `isVisibleTo` asks whether the widget would show whenever the window does, so the answer
    // depends on the widget's own setting and not on the state of the screen.
    EXPECT_EQ(shown.Frame2->isVisibleTo(&shown), c.frame2);
    EXPECT_EQ(shown.optOptions[5]->isEnabled(), c.option5);
    EXPECT_EQ(shown.optOptions[10]->isEnabled(), c.option10);
    EXPECT_EQ(shown.optOptions[14]->isEnabled(), c.option14);
    EXPECT_EQ(shown.optOptions[15]->isEnabled(), c.option15);
    EXPECT_FALSE(shown.optOptions[1]->isEnabled());
    EXPECT_TRUE(shown.optOptions[17]->isVisibleTo(&shown));
    EXPECT_EQ(shown.optOptions[18]->isVisibleTo(&shown), c.option18);
    EXPECT_EQ(shown.mnuFormat3->isVisible(), c.formatOriginal);
    EXPECT_EQ(shown.chkSOA[0]->isVisibleTo(&shown), c.checks);
    EXPECT_EQ(shown.chkSOA[1]->isVisibleTo(&shown), c.checks);
    // Layout 6 is the choice a freshly opened window starts with, whatever the site or accounts.
    EXPECT_TRUE(shown.optOptions[6]->isChecked());
    EXPECT_EQ(shown.Values().room, QString(c.room));
    // The window with every row it may show fits a screen 1000 pixels tall under its title
    // bar, so that Print, Cancel and View are in view.
    const int screenLeft = 1000 - 2 * shown.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // The room it asks for, not only the least it takes.
    EXPECT_LE(shown.sizeHint().height(), screenLeft);
    // The hint above is what the layout wants; this is the size the window really took when shown.
    // Both must stay in the limit.
    EXPECT_LE(shown.height(), screenLeft);
    EXPECT_LE(shown.width(), 1600);
    // At that size the RUV list shows its columns whole beside the footer.
    shown.layout()->activate();
    // The header's length is the sum of the column widths. The scroll bar's width is added because
    // the bar takes its room from the same grid once there are more rows than fit.
    EXPECT_GE(shown.mshRUV->width(), shown.mshRUV->horizontalHeader()->length() + shown.mshRUV->verticalScrollBar()->sizeHint().width());
    // The companies were handed over in each case, but they may be listed only when the admission
    // is marked as multiple; otherwise the box stays empty.
    if (c.multiple)
        EXPECT_EQ(comboItems(shown.cboAccount), QStringList({"BATANGAS POWER CORP.", "MEDICARD", "PHILHEALTH"}));
    else
        EXPECT_EQ(shown.cboAccount->currentText(), QString());
}

// MultipleAccounts differs from InPatient only in its flag: that shows Frame2, turns option 5 off
// and turns options 10, 14 and 15 on. The two site cases open the same visit, so what differs
// between them comes from the site name: RVW gains option 18 and the third format, GOZMC the two
// check boxes.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatementOpening,
    ::testing::Values(
        OpeningCase{"InPatient", "QTN", "26001", "100001", false, "Statement of Accounts ( Consolidated With OPD # P0000102", false,
                    true, false, false, false, false, false, false, "301"},
        OpeningCase{"Visit", "QTN", "P0000102", "100001", false, "Statement of Accounts ( Consolidated With ADM # 26001", false,
                    true, false, false, false, false, false, false, "OPD"},
        OpeningCase{"CodeForm", "QTN", "T000123", "100001", false, "Statement of Accounts", false, true, false, false, false,
                    false, false, false, "OPD"},
        OpeningCase{"MultipleAccounts", "QTN", "26001", "100001", true, "Statement of Accounts ( Consolidated With OPD # P0000102",
                    true, false, true, true, true, false, false, false, "301"},
        OpeningCase{"SiteRVW", "RVW", "P0000101", "100001", false, "Statement of Accounts", false, true, false, false, false, true,
                    true, false, "OPD"},
        OpeningCase{"SiteGOZMC", "GOZMC", "P0000101", "100001", false, "Statement of Accounts", false, true, false, false, false,
                    false, false, true, "OPD"}),
    [](const auto& info) { return caseName(info.param.name); });

// The loaded record is split into display texts: date and time are separate values, the room rate
// is text without decimals, and the credit line stays a number. The credit line and doctor are
// written first, since the values are read on opening.
TEST_F(StatementTest, LoadsTheAdmissionsValuesAndPatient) {
    db.Run("UPDATE Patient_Data..tbPatient SET CreditLine = 15000, AttendingDr1 = 'D001' WHERE IDNum = '26001'");
    db.Run("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'SANTIAGO', 'RAMON', 'L')");
    Soa& soa = openStatement("100001", "26001");
    const Soa::WindowValues& v = soa.Values();
    EXPECT_EQ(v.payingAccountNum, "CO0101");
    EXPECT_EQ(v.payingAccountName, "BATANGAS POWER CORP.");
    EXPECT_EQ(v.admissionDate, "01/05/2026");
    EXPECT_EQ(v.admissionTime, "08:30 AM");
    EXPECT_EQ(v.dischargeTime, "02:05 PM");
    EXPECT_EQ(v.billingDate, "01/07/2026");
    EXPECT_EQ(v.roomRate, "4500");
    EXPECT_EQ(v.creditLine, 15000.0);
    EXPECT_EQ(v.patientName, "DELA CRUZ, JUAN SANTOS");
    EXPECT_EQ(v.patientAddress, "12 MABINI ST. POBLACION LIPA CITY, BATANGAS 4217");
    // Checks only that the doctor's row was found through its ID, leaving the form of the name
    // open.
    EXPECT_FALSE(v.attendingDoctor.isEmpty());
}

// The settings are global flags read when the window opens, so they are set before
// `openStatement`.
TEST_F(StatementTest, FormatMenuAndHMOMenuFollowTheSettings) {
    gIsSOAColumnar = true;
    gIsHMOTabular = true;
    gIsHMOItemized = false;
    Soa& soa = openStatement("100001", "26001");
    EXPECT_TRUE(soa.mnuFormat1->isChecked());
    EXPECT_FALSE(soa.mnuFormat2->isChecked());
    EXPECT_TRUE(soa.mnuHMO->menuAction()->isVisible());
    EXPECT_FALSE(soa.mnuItemized->isVisible());
    // Choosing one format must clear the one before it, so that a single format is in force at a
    // time.
    soa.mnuFormat2->trigger();
    EXPECT_FALSE(soa.mnuFormat1->isChecked());
    EXPECT_TRUE(soa.mnuFormat2->isChecked());
    EXPECT_FALSE(soa.mnuFormat3->isChecked());

    // The window is closed and opened again for the changed flag to take effect. `soa` stays valid
    // through this, because `instance()` hands out one window that is reused and not rebuilt.
    gIsHMOTabular = false;
    soa.close();
    openStatement("100001", "26001");
    EXPECT_FALSE(soa.mnuHMO->menuAction()->isVisible());
}

// ---------------------------------------------------------------------------------------
// Keys

struct KeyCase {
    const char* name;
    Qt::Key key;
    bool control;
    // Index into `optOptions` of the layout the key must choose.
    int option;
};

class StatementKeys : public StatementTest, public ::testing::WithParamInterface<KeyCase> {};

// Sends the key to a footer line instead of the window itself, so it also shows that the window
// takes its keys while the clerk is typing in a field.
TEST_P(StatementKeys, SelectTheirLayoutAndPrintItAtOnce) {
    const KeyCase& c = GetParam();
    Soa& soa = openStatement("100001", "26001");
    // Starts from an option that no case expects. Starting from the default 6 would let the F6
    // cases pass without the key doing anything. Checking it from code must not open a preview
    // either, or the empty `statements` below would fail.
    soa.optOptions[12]->setChecked(true);
    // Removes output left by earlier printing, so that a file found afterwards can only come from
    // this key.
    forgetPrinted();
    QTest::keyClick(soa.txtFooter[3], c.key, c.control ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_TRUE(soa.optOptions[size_t(c.option)]->isChecked());
    EXPECT_TRUE(printed());
    EXPECT_TRUE(statements.isEmpty()) << "a key prints without the preview";
    EXPECT_TRUE(soa.isVisible()) << "the window stays open";
}

// The function keys listed here choose the same layout with and without Ctrl. F10 is the
// exception: layout 11 is reached by F10 alone or by Ctrl+D, and Ctrl+F10 has a test of its own.
INSTANTIATE_TEST_SUITE_P(Cases, StatementKeys,
                         ::testing::Values(KeyCase{"F1", Qt::Key_F1, false, 0}, KeyCase{"F2", Qt::Key_F2, false, 2},
                                           KeyCase{"F3", Qt::Key_F3, false, 3}, KeyCase{"F6", Qt::Key_F6, false, 6},
                                           KeyCase{"F7", Qt::Key_F7, false, 9}, KeyCase{"F8", Qt::Key_F8, false, 8},
                                           KeyCase{"F10", Qt::Key_F10, false, 11}, KeyCase{"CtrlF1", Qt::Key_F1, true, 0},
                                           KeyCase{"CtrlF2", Qt::Key_F2, true, 2}, KeyCase{"CtrlF3", Qt::Key_F3, true, 3},
                                           KeyCase{"CtrlF6", Qt::Key_F6, true, 6}, KeyCase{"CtrlF7", Qt::Key_F7, true, 9},
                                           KeyCase{"CtrlF8", Qt::Key_F8, true, 8}, KeyCase{"CtrlD", Qt::Key_D, true, 11},
                                           // Their options are disabled for this admission: the
                                           // key chooses them all the same.
                                           KeyCase{"F11", Qt::Key_F11, false, 1}, KeyCase{"CtrlF11", Qt::Key_F11, true, 1},
                                           KeyCase{"F12", Qt::Key_F12, false, 10}, KeyCase{"CtrlF12", Qt::Key_F12, true, 10}),
                         [](const auto& info) { return caseName(info.param.name); });

// Reads the key table directly, which also covers F5 and F9, two keys that the cases above do not
// press.
TEST_F(StatementTest, EachKeyOfTheTableChoosesADifferentLayout) {
    QSet<int> plain;
    // The set keeps an option once, so two plain keys sharing a layout would bring the count below
    // the number of keys.
    for (const StatementKey& k : kStatementKeys)
        if (!k.control) plain << k.option;
    EXPECT_EQ(plain.size(), 12);
    EXPECT_EQ(StatementKeyOption(Qt::Key_F9, false), 5);
    EXPECT_EQ(StatementKeyOption(Qt::Key_F5, false), 7);
    // -1 means that the combination has no layout; a caller must test for it before using the
    // result as an index.
    EXPECT_EQ(StatementKeyOption(Qt::Key_F10, true), -1);
}

TEST_F(StatementTest, CtrlF10DoesNothing) {
    Soa& soa = openStatement("100001", "26001");
    forgetPrinted();
    // The default layout 6 must stay chosen. If Ctrl were ignored, the key would count as plain
    // F10 and choose layout 11.
    QTest::keyClick(soa.txtFooter[0], Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(soa.optOptions[6]->isChecked());
    EXPECT_FALSE(printed());
    EXPECT_TRUE(statements.isEmpty());
    EXPECT_TRUE(soa.isVisible());
}

// Only the apostrophe is dropped: the letters typed after it still arrive, so "o'neil" becomes
// "ONEIL". Escape pressed in the same field closes the window.
TEST_F(StatementTest, TypingUpperCasesAndAFooterLineRefusesAnApostrophe) {
    Soa& soa = openStatement("100002", "26002");
    QTest::keyClicks(soa.txtFooter[2], "o'neil");
    EXPECT_EQ(soa.txtFooter[2]->text(), "ONEIL");
    QTest::keyClick(soa.txtFooter[2], Qt::Key_Escape);
    EXPECT_FALSE(soa.isVisible());
}

TEST_F(StatementTest, ClickingAnOptionPreviewsItsLayout) {
    Soa& soa = openStatement("100001", "26001");
    // Clicks near the left edge at half height, on the circle. A radio button answers only over
    // its circle and caption, so a click in the middle of a wide one could miss.
    QTest::mouseClick(soa.optOptions[2], Qt::LeftButton, {}, QPoint(5, soa.optOptions[2]->height() / 2));
    ASSERT_EQ(statements.size(), 1);
    EXPECT_TRUE(statements[0].file.endsWith("SOA_ConfinementDepartmental.rpt"));
    EXPECT_EQ(statements[0].caption, "Statement Of Account Patients Ledger");
    // A click goes to the modal viewer alone, whereas a key goes to the printer alone.
    EXPECT_FALSE(printed());
}

// The department button stands where option 9's caption would: right after its circle,
// its text starting where the other options' captions start.
TEST_F(StatementTest, TheDepartmentButtonIsTheCaptionOfItsOption) {
    Soa& soa = openStatement("100001", "26001");
    // Lets pending layout events run, as the positions measured below are final only after them.
    QCoreApplication::processEvents();
    QRadioButton* option = soa.optOptions[9];
    QPushButton* button = soa.cmdSpecificDept;
    // Both corners are mapped to the window, because positions relative to different parents could
    // not be compared.
    const QPoint optionAt = option->mapTo(&soa, QPoint(0, 0));
    const QPoint buttonAt = button->mapTo(&soa, QPoint(0, 0));
    EXPECT_LE(buttonAt.x() - (optionAt.x() + option->width()), 4);
    // Compares the vertical centres, not the tops, since a button and a radio button may differ in
    // height.
    EXPECT_LE(std::abs((buttonAt.y() + button->height() / 2) - (optionAt.y() + option->height() / 2)), 3);
    const QFontMetrics metrics(button->font());
    EXPECT_LE(button->width(), metrics.horizontalAdvance(button->text()) + 20);  // no wide gap inside it
    // Its text lines up with the caption of the option above it.
    QRadioButton* above = soa.optOptions[8];
    // A caption is painted inside its widget and has no position of its own, so the style is asked
    // where the contents start. `initFrom` copies the general state but not the text, which is
    // therefore set by hand.
    QStyleOptionButton aboveStyle;
    aboveStyle.initFrom(above);
    aboveStyle.text = above->text();
    const int captionLeft = above->mapTo(&soa, above->style()->subElementRect(QStyle::SE_RadioButtonContents, &aboveStyle, above).topLeft()).x();
    QStyleOptionButton buttonStyle;
    buttonStyle.initFrom(button);
    const int textLeft = button->mapTo(&soa, button->style()->subElementRect(QStyle::SE_PushButtonContents, &buttonStyle, button).topLeft()).x();
    EXPECT_LE(std::abs(textLeft - captionLeft), 1) << textLeft << " " << captionLeft;
}

// ---------------------------------------------------------------------------------------
// Ways in

TEST_F(StatementTest, TheLedgerHandsOverItsAccountsAndNextPatientClosesIt) {
    // The click on the ledger's button returns only after the statement window has closed. What
    // happens in between is therefore checked in the modal handler, which must be registered
    // before the ledger opens.
    db.Run("UPDATE Patient_Data..tbPatient SET isMultiple = 1 WHERE IDNum = '26001'");
    bool ledgerOpenWhileStatementShown = false;
    QStringList accounts;
    scripted->onModal("frmStatementOfAccountOptions", [&](QWidget* w) {
        auto* soa = static_cast<Soa*>(w);
        ledgerOpenWhileStatementShown = frmPatientsLedger::existing()->isVisible();
        accounts = comboItems(soa->cboAccount);
        EXPECT_EQ(soa->AccountNum(), "CO0101");
        // The ledger's field holds "1,250.50"; the amount arrives as money and reads back as
        // "1250.5", without the comma and the last zero.
        EXPECT_EQ(soa->Amount(0), "1250.5");
        // Closes the statement and, once control is back in the ledger, the ledger too.
        soa->cmdSelect->click();
    });
    bool ledgerClosed = false;
    openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& ledger) {
        // The trailing blank must be gone when the name reaches the account list.
        ledger.txtCompany[0]->setText("MEDICARD ");
        ledger.txtTransferAmount[0]->setText("1,250.50");
        ledger.cmdOptions[0]->click();
        ledgerClosed = !ledger.isVisible();
    });
    EXPECT_TRUE(ledgerOpenWhileStatementShown);
    EXPECT_EQ(accounts, QStringList({"BATANGAS POWER CORP.", "MEDICARD"}));
    EXPECT_EQ(frmStatementOfAccountOptions::instance().Amount(0), QString()) << "cleared when the window closed";
    EXPECT_TRUE(ledgerClosed);
}

// Same path as above but left through Cancel, after which the ledger must remain. The account
// number can still be read after closing, unlike the amounts, which are cleared.
TEST_F(StatementTest, TheLedgerStaysOpenAfterCancel) {
    scripted->onModal("frmStatementOfAccountOptions", [](QWidget* w) { static_cast<Soa*>(w)->cmdOptions[1]->click(); });
    bool ledgerOpen = false;
    openLedger("100001", "26001", "", [&](frmPatientsLedger& ledger) {
        ledger.cmdOptions[0]->click();
        ledgerOpen = ledger.isVisible();
    });
    EXPECT_TRUE(ledgerOpen);
    EXPECT_EQ(frmStatementOfAccountOptions::instance().AccountNum(), "100001") << "the hospital number stands in";
}

TEST_F(StatementTest, TheStatementsKeysAreItsOwnOverTheLedger) {
    scripted->onModal("frmStatementOfAccountOptions", [](QWidget* w) {
        auto* soa = static_cast<Soa*>(w);
        QTest::keyClick(soa->txtFooter[0], Qt::Key_F1);  // the statement's layout 0, not the ledger's F1
        QTest::keyClick(soa->txtFooter[0], Qt::Key_Escape);
    });
    bool ledgerOpen = false;
    openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& ledger) {
        ledger.cmdOptions[0]->click();
        ledgerOpen = ledger.isVisible();
    });
    EXPECT_TRUE(ledgerOpen);
    // This window among the modals shown would mean that the ledger had taken F1 as well.
    EXPECT_FALSE(scripted->modalsShown().contains("frmPatientMasterFileInfo"));
    EXPECT_TRUE(printed());
}

// Opens the window through the search grid's current row instead of the ledger, so no companies or
// amounts are handed over and none from an earlier use may appear.
TEST_F(StatementTest, TheMainWindowsCommandOpensTheSelectedPatientWithoutCompanies) {
    SetPatientSearchReader([] {
        PatientSearchSelection s;
        s.listEnabled = true;
        s.hasCurrentRow = true;
        // The first two columns become the hospital number and the admission number. The row gives
        // no account, so the hospital number is used for it.
        s.row = QStringList{"100001", "26001", "", "", "", "", "01/07/2026", "", ""};
        return s;
    });
    Soa& soa = frmStatementOfAccountOptions::instance();
    soa.PrimaryCompany("LEFT OVER");
    soa.Amount1(Currency(99.0));
    soa.close();
    mnuSOA_Click();
    EXPECT_TRUE(soa.isVisible());
    EXPECT_EQ(soa.AdmissionNumber(), "26001");
    EXPECT_EQ(soa.AccountNum(), "100001");
    EXPECT_EQ(soa.PrimaryCompany(), QString());
    EXPECT_EQ(soa.Amount(0), QString());

    // A default selection has no current row. The window is closed first, so that finding it
    // hidden afterwards proves the command did not open it.
    SetPatientSearchReader([] { return PatientSearchSelection{}; });
    soa.close();
    mnuSOA_Click();
    EXPECT_FALSE(soa.isVisible());
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("Please select patient's record from the grid!"));
}

// The paying accounts' amounts the ledger hands over are kept exactly, at any size money
// holds, for the shares the statements print.
TEST_F(StatementTest, TheHandedAccountAmountsAreKeptToTheCentavoAtAnySize) {
    Soa& soa = frmStatementOfAccountOptions::instance();
    // The largest whole centavo that SQL money can hold. A double could not carry it: at this size
    // its steps are 0.125, so .58 would turn into .625.
    const Currency top = Currency::parse("922337203685477.58");
    const Currency big = Currency::parse("-12345678901234.56");
    soa.PrimaryAmount(top);
    soa.Amount1(big);
    soa.Amount2(Currency::parse("0.01"));
    EXPECT_EQ(soa.PrimaryAmount(), top);
    // The setters count from one and `Amount` from zero: `Amount1` is read back as `Amount(0)`.
    EXPECT_EQ(soa.Amount(0), "-12345678901234.56");
    EXPECT_EQ(soa.Amount(1), "0.01");
    StatementCompanies c;
    c.primaryName = "BATANGAS POWER CORP.";
    c.primaryAmount = soa.PrimaryAmount();
    c.names = {"MEDICARD", "INTELLICARE", "", "", ""};
    c.amounts = {soa.Amount(0), soa.Amount(1), "", "", ""};
    // INTELLICARE is the chosen account, so its own entry comes back as zero instead of 0.01,
    // while the primary and MEDICARD shares pass through unchanged.
    const StatementShares s = CompanyShares(c, "INTELLICARE", 0, false);
    EXPECT_EQ(s.primary, top);
    EXPECT_EQ(s.companies[0], big);
    EXPECT_EQ(s.companies[1], Currency());
    // Closing clears the amounts, so the shared window does not carry them into the next test.
    soa.close();
}

// ---------------------------------------------------------------------------------------
// RUV lines

class StatementRUV : public StatementTest, public ::testing::WithParamInterface<int> {};

// The parameter is the number of lines on the admission. The grid is filled from row 0 and padded
// with blank rows up to 19.
TEST_P(StatementRUV, ShowsEveryLineNumberedInTheProceduresOrder) {
    const int lines = GetParam();
    db.Run("INSERT INTO Build_File..tbCoRUV (RUVCode, RUVDescription, RUV, ConversionFactor) VALUES ('99221', 'INITIAL CARE', 2.5, 40)");
    db.Run("INSERT INTO Build_File..tbCoRUV (RUVCode, RUVDescription, RUV, ConversionFactor) VALUES ('99999', NULL, 1, 40)");
    for (int i = 0; i < lines; ++i)
        db.Run(QString("INSERT INTO tbBillRUVDone (IDNum, RUVCode, DateDone) VALUES ('26001', '%1', '01/05/2026 10:%2')")
                   .arg(i == lines - 1 ? "99999" : "99221")
                   .arg(i, 2, 10, QChar('0')));
    Soa& soa = openStatement("100001", "26001");
    QTableWidget* grid = soa.mshRUV;
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "COMPUTATION");
    // 0 and 19 lines both give 19 rows, while 25 lines give 25: the grid grows but does not shrink
    // below its minimum.
    EXPECT_EQ(grid->rowCount(), std::max(19, lines));
    for (int r = 0; r < lines; ++r) EXPECT_EQ(grid->item(r, 0)->text(), QString::number(r + 1));
    // Without lines the cells hold no item, and reading their text would go through a null
    // pointer.
    if (lines > 0) {
        EXPECT_TRUE(grid->item(0, 1)->text().startsWith("RUV 2.5")) << grid->item(0, 1)->text().toStdString();
        EXPECT_EQ(grid->item(0, 2)->text(), "INITIAL CARE");
        EXPECT_EQ(grid->item(lines - 1, 2)->text(), QString()) << "a null shows empty";
    }
    // Also run on the empty grid, where the click must cope with the missing item and leave the
    // text empty.
    soa.mshRUV_Click(0);
    EXPECT_EQ(soa.txtRUV->text(), lines > 0 ? grid->item(0, 1)->text() : QString());
}

// No lines, exactly the padded size, and more than it.
INSTANTIATE_TEST_SUITE_P(Counts, StatementRUV, ::testing::Values(0, 19, 25));

// A footer line prints on every statement: it reads whole on the screen whichever way the
// window is shown, also when it comes to a modal showing from the main window's area, where
// it takes the size of its contents.
TEST_F(StatementTest, AFooterLineReadsWholeHoweverTheWindowIsShown) {
    db.Run("INSERT INTO tbVelkSOAFooter (IDNum, LineNum, Footer, UserID) VALUES ('26001', 1, 'PREPARED BY JUAN DELA CRUZ', 'CLERK1')");
    db.Run("INSERT INTO tbVelkSOAFooter (IDNum, LineNum, Footer, UserID) VALUES ('26001', 9, 'NOTED BY ROSARIO SANTOS-VILLANUEVA', 'CLERK1')");
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(1600, 1000);
    main.show();
    // With an area set, `openStatement` places the window inside it instead of showing it as a
    // window of its own.
    ui().setMdiArea(area);
    // Returns the width of the narrowest footer field, after bringing the layout up to date, so
    // one clipped line is enough to fail the test.
    const auto shortest = [](Soa& soa) {
        soa.layout()->activate();
        int narrowest = INT_MAX;
        for (QLineEdit* line : soa.txtFooter) narrowest = std::min(narrowest, line->width());
        return narrowest;
    };
    Soa& soa = frmStatementOfAccountOptions::instance();
    const int whole = soa.txtFooter[0]->fontMetrics().horizontalAdvance("PREPARED BY JUAN DELA CRUZ");
    // The order matters: the modal showing must follow one in the area, and the last pass checks
    // that the window finds its way back.
    for (const char* way : {"in the main window", "modally after it", "in the main window again"}) {
        SCOPED_TRACE(way);
        int narrowest = 0;
        if (QLatin1String(way) == QLatin1String("modally after it")) {
            // Measured inside the handler, because `ShowModal` returns only when the window is
            // already closed.
            scripted->onModal("frmStatementOfAccountOptions", [&](QWidget* w) { narrowest = shortest(*static_cast<Soa*>(w)); });
            soa.HospNum("100001");
            soa.AdmissionNumber("26001");
            soa.ShowModal();
        } else {
            openStatement("100001", "26001");
            // Confirms that the window is embedded; otherwise this pass would measure the same
            // case as a window of its own.
            ASSERT_FALSE(soa.isWindow());
            narrowest = shortest(soa);
            soa.close();
        }
        EXPECT_GT(narrowest, whole);
    }
    // Out of the area before the main window goes: the window lives for the whole run.
    soa.ShowModal();
    // The area is deleted with `main` at the end of this test, so `ui()` must not keep a pointer
    // to it.
    ui().setMdiArea(nullptr);
}

TEST_F(StatementTest, AnotherPatientShowsNothingOfTheFirst) {
    db.Run("INSERT INTO Build_File..tbCoRUV (RUVCode, RUVDescription, RUV, ConversionFactor) VALUES ('99221', 'INITIAL CARE', 2.5, 40)");
    db.Run("INSERT INTO tbBillRUVDone (IDNum, RUVCode, DateDone) VALUES ('26001', '99221', '01/05/2026')");
    db.Run("INSERT INTO tbVelkSOAFooter (IDNum, LineNum, Footer, UserID) VALUES ('26001', 4, 'FIRST PATIENT', 'CLERK1')");
    Soa& soa = openStatement("100001", "26001");
    // Fills `txtRUV` from the first patient, so that the later check for an empty text has
    // something to find if it is not cleared.
    soa.mshRUV_Click(0);
    ASSERT_EQ(soa.txtFooter[3]->text(), "FIRST PATIENT");
    soa.close();
    openStatement("100002", "26002");
    EXPECT_EQ(soa.txtFooter[3]->text(), QString());
    EXPECT_EQ(soa.lblUser[3]->text(), QString());
    EXPECT_EQ(soa.mshRUV->item(0, 1), nullptr);
    EXPECT_EQ(soa.txtRUV->text(), QString());
    EXPECT_EQ(soa.Values().patientName, "SANTOS, MARIA LOPEZ");

    // A record that does not open leaves nothing of the patient before.
    soa.close();
    // No record has this admission number, so the values must be reset before the look-up and not
    // only replaced by a successful one.
    openStatement("100001", "99999");
    EXPECT_EQ(soa.Values().payingAccountNum, QString());
    EXPECT_EQ(soa.Values().room, QString());
}

TEST_F(StatementTest, OpeningTheShownWindowAgainReloadsIt) {
    Soa& soa = openStatement("100001", "26001");
    db.Run("INSERT INTO tbVelkSOAFooter (IDNum, LineNum, Footer, UserID) VALUES ('26001', 1, 'ADDED MEANWHILE', 'CLERK1')");
    // Deliberately without closing first: showing a window that is already visible must read the
    // data again.
    openStatement("100001", "26001");
    EXPECT_EQ(soa.txtFooter[0]->text(), "ADDED MEANWHILE");
}

// ---------------------------------------------------------------------------------------
// Footer lines: load and rights

TEST_F(StatementTest, LoadsTheFooterLinesWithTheirUsers) {
    db.Run("INSERT INTO tbVelkSOAFooter (IDNum, LineNum, Footer, UserID) VALUES ('26001', 1, 'PAY AT THE CASHIER', 'CLERK1')");
    db.Run("INSERT INTO tbVelkSOAFooter (IDNum, LineNum, Footer, UserID) VALUES ('26001', 15, 'LAST LINE', 'ADMCLERK')");
    Soa& soa = openStatement("100001", "26001");
    EXPECT_EQ(soa.txtFooter[0]->text(), "PAY AT THE CASHIER");
    EXPECT_EQ(soa.footerTags[0], "PAY AT THE CASHIER");
    EXPECT_EQ(soa.lblUser[0]->text(), "REYES, ANA");
    // The tag holds the user's ID as stored, while the label above shows the name looked up for
    // it.
    EXPECT_EQ(soa.userTags[14], "ADMCLERK");
    EXPECT_EQ(soa.txtFooter[14]->text(), "LAST LINE");
    EXPECT_EQ(soa.txtFooter[5]->text(), QString());
}

struct RightCase {
    const char* name;
    const char* setup;  // statement on the rights row, empty for none
    // Whether a line from 1 to 10 that already has text must be read-only.
    bool filledLocked;
};

class StatementFooterRight : public StatementTest, public ::testing::WithParamInterface<RightCase> {};

TEST_P(StatementFooterRight, LocksTheFilledLinesOneToTenWithoutTheRight) {
    db.Run(GetParam().setup);
    for (int line : {2, 10, 12})
        db.Run(QString("INSERT INTO tbVelkSOAFooter (IDNum, LineNum, Footer, UserID) VALUES ('26001', %1, 'LINE %1', 'DEMO')").arg(line));
    Soa& soa = openStatement("100001", "26001");
    EXPECT_EQ(soa.txtFooter[1]->isReadOnly(), GetParam().filledLocked);
    EXPECT_EQ(soa.txtFooter[9]->isReadOnly(), GetParam().filledLocked);
    EXPECT_FALSE(soa.txtFooter[11]->isReadOnly()) << "lines 11 to 15 stay open";
    EXPECT_FALSE(soa.txtFooter[2]->isReadOnly()) << "an empty line stays open";
}

// A user without a settings row is treated like one whose right is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatementFooterRight,
    ::testing::Values(RightCase{"Granted", "UPDATE tbFinancialUserSettings SET UpdateFooter = 1 WHERE UserID = 'CLERK1'", false},
                      RightCase{"Refused", "UPDATE tbFinancialUserSettings SET UpdateFooter = 0 WHERE UserID = 'CLERK1'", true},
                      RightCase{"NoRow", "DELETE FROM tbFinancialUserSettings WHERE UserID = 'CLERK1'", true}),
    [](const auto& info) { return caseName(info.param.name); });

// ---------------------------------------------------------------------------------------
// Look-ups of the window

TEST_F(StatementTest, PreparerPackageAndAccountChoice) {
    db.Run("INSERT INTO Build_File..tbCoAdmPackage (PackageID, Package, Amount) VALUES ('PK1', 'NORMAL DELIVERY', 20000)");
    db.Run("UPDATE Patient_Data..tbPatient2 SET PackageID = 'PK1' WHERE IDNum = '26001'");
    db.Run("UPDATE Patient_Data..tbPatient SET SOAUserName = 'B. LUNA' WHERE IDNum = '26001'");
    Soa& soa = openStatement("100001", "26001");
    EXPECT_EQ(soa.GetPreparerName("26001"), "B. LUNA");
    EXPECT_EQ(soa.GetPreparerName("26002"), gCurrentUser->employeename()) << "no name: the signed-in user";
    // The signed-in user stands in only for an admission that exists but has no name; an unknown
    // admission gives an empty text.
    EXPECT_EQ(soa.GetPreparerName("99999"), QString());
    EXPECT_EQ(soa.GetPackageName("26001"), "NORMAL DELIVERY");
    EXPECT_EQ(soa.GetPackageName("P0000101"), QString());
    // An apostrophe in the number must give an empty result like any number without a package, not
    // an error.
    EXPECT_EQ(soa.GetPackageName("O'X"), QString());

    // The part before the dash becomes the account number and the part after it the name. The
    // choice replaces the paying account loaded with the admission.
    soa.cboAccount->setEditText("HMO001 - MEDICARD");
    soa.SplitAccountChoice();
    EXPECT_EQ(soa.AccountNum(), "HMO001");
    EXPECT_EQ(soa.Values().payingAccountNum, "HMO001");
    EXPECT_EQ(soa.Values().payingAccountName, "MEDICARD");
}

TEST_F(StatementTest, BreakdownWindowsAreReachedThroughTheirRegistration) {
    gIsHMOTabular = true;
    gIsHMOItemized = true;
    QList<BreakdownRequest> partition, perItem;
    // The first callback serves the departmental entry and the third the itemized one; the second
    // stays empty. They hold references to this test's lists, so `TearDown` registers an empty set
    // before another test can call them.
    RegisterBreakdownWindows({[&](const BreakdownRequest& r) { partition << r; return false; }, {},
                              [&](const BreakdownRequest& r) { perItem << r; return false; }});
    Soa& soa = openStatement("100001", "26001");
    soa.mnuDepartmental->trigger();
    soa.mnuItemized->trigger();
    ASSERT_EQ(partition.size(), 1);
    ASSERT_EQ(perItem.size(), 1);
    EXPECT_EQ(partition[0].AdmissionNumber, "26001");
    EXPECT_EQ(partition[0].HospNumber, "100001");
    // The request carries the admission's paying account, not the hospital number that
    // `openStatement` passed as the account.
    EXPECT_EQ(partition[0].AccountNum, "CO0101");
    EXPECT_EQ(perItem[0].AccountName, "BATANGAS POWER CORP.");
    EXPECT_TRUE(statements.isEmpty());
}

}  // namespace
}  // namespace ar::test
