// The window's load: the header of an admission or a visit, the site variants, the mode,
// the account box and its search, the original room and the window's keys.
#include "TransactionTestSupport.h"

#include <QDateEdit>
#include <QGroupBox>

namespace ar::test {
namespace {

// Loads the window for seeded admissions and reads its boxes, buttons and flags straight after,
// without user input except in the last test. The site name, the loyalty flag and the database
// rows are set before load(), because the checks look at what the load made of them. load() hands
// back the same window each time: a reference taken from the first load shows the title of the
// next one. The tests read isHidden(), which tells whether a widget itself was hidden, where
// isVisible() would also depend on its window being shown.
class TransactionHeader : public TransactionTest {};

// The site and the two numbers are the input of a row, and the rest is what the boxes must then
// show. The account is an expected text, not something typed.
struct HeaderCase {
    const char* name;
    const char* site;
    const char* admission;
    const char* hospNum;
    const char* account;
    const char* company;
    const char* room;
    const char* rateClass;
    const char* lastName;
};

// The rows separate where each part comes from. With an empty hospital number the admission's
// account and room still appear but the names are blank; with the unknown admission 99999 it is
// the other way round. Visit P0000101 gives rate class C at QTN and A at JLU, so the site alone
// can change the class. ZZ9999 stays in the account box although its company shows as PERSONAL.
TEST_F(TransactionHeader, FillsTheHeaderOfAnAdmissionOrAVisit) {
    const HeaderCase cases[] = {
        {"admission", "QTN", "26001", "100001", "CO0101", "BATANGAS POWER CORP.", "301", "C", "DELA CRUZ"},
        {"HMO visit", "QTN", "P0000101", "100001", "HMO001", "MEDICARD", "OPD", "C", "DELA CRUZ"},
        {"other visit", "QTN", "P0000102", "100001", "CO0101", "BATANGAS POWER CORP.", "OPD", "A", "DELA CRUZ"},
        {"HMO visit at JLU", "JLU", "P0000101", "100001", "HMO001", "MEDICARD", "OPD", "A", "DELA CRUZ"},
        {"unknown company", "QTN", "P0000103", "100001", "ZZ9999", "PERSONAL", "OPD", "A", "DELA CRUZ"},
        {"empty hospital number", "QTN", "26001", "", "CO0101", "BATANGAS POWER CORP.", "301", "C", ""},
        {"record not opened", "QTN", "99999", "100001", "", "", "", "", "DELA CRUZ"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on every row, since the row after the JLU one expects QTN's rules again.
        gClientName = c.site;
        frmTransactionEntry& w = load(c.admission, c.hospNum);
        EXPECT_EQ(w.txtAccount[0]->text(), c.account);
        EXPECT_EQ(w.txtCompanyName->text(), c.company);
        EXPECT_EQ(w.txtRoom->text(), c.room);
        EXPECT_EQ(w.txtOriginalRoom->text(), c.room);
        EXPECT_EQ(w.RateClass(), c.rateClass);
        // Both numbers stay as passed, even where no record was found for them.
        EXPECT_EQ(w.txtIDNum->text(), c.admission);
        EXPECT_EQ(w.txtHospNum->text(), c.hospNum);
        EXPECT_EQ(w.txtPatientName[0]->text(), c.lastName);
        EXPECT_EQ(w.txtPatientName[1]->text(), QString(c.lastName).isEmpty() ? "" : "JUAN");
    }
}

// One window is loaded five times, so each load has to undo what the one before it set, such as
// hidden boxes, the title and the receipt date.
TEST_F(TransactionHeader, ModeButtonsAndSiteVariantsAtLoad) {
    frmTransactionEntry& entry = load("26001");
    EXPECT_FALSE(entry.IsCorrection());
    EXPECT_FALSE(entry.cmdOptions[0]->isEnabled());
    EXPECT_FALSE(entry.cmdOptions[3]->isEnabled());
    EXPECT_FALSE(entry.cmdOptions[4]->isHidden());
    EXPECT_TRUE(entry.cmdOptions[5]->isHidden());   // no loyalty card at this site
    EXPECT_FALSE(entry.chkManualOR->isHidden());    // QTN's "Manual OR?"
    EXPECT_TRUE(entry.chkARDisburse->isHidden());
    EXPECT_EQ(entry.dtpManualOR->date(), QDate(2026, 12, 12));
    // The receipt date an earlier opening changed starts at today again.
    entry.dtpORDate->setDate(QDate(2026, 1, 1));
    EXPECT_EQ(entry.windowTitle(), "Transaction Entry");
    // The mode is matched without regard to case and the title is written out in its own spelling.
    // A near miss such as "Transaction Corr. Entry" falls back to plain entry.
    EXPECT_TRUE(load("26001", "100001", "transaction correction entry").IsCorrection());
    EXPECT_EQ(entry.windowTitle(), "Transaction Correction Entry");
    EXPECT_EQ(entry.dtpORDate->date(), QDate(2026, 12, 12));
    EXPECT_FALSE(load("26001", "100001", "Transaction Corr. Entry").IsCorrection());
    EXPECT_EQ(entry.windowTitle(), "Transaction Entry");

    gIsLoyaltyCard = true;
    gClientName = "GVLO";
    // The row has to be there before the load that reads it. It stays in the table for the JLU
    // load below, where IsAllowManual is false, so the flag belongs to the named site.
    db.Run("INSERT INTO Patient_Data..tbHospitalInfo (ClientName, isAllowManual) VALUES ('GVLO', 1)");
    frmTransactionEntry& gvlo = load("26001");
    EXPECT_TRUE(gvlo.IsAllowManual());
    EXPECT_FALSE(gvlo.chkARDisburse->isHidden());
    EXPECT_EQ(gvlo.chkARDisburse->text(), "Manual Transaction");
    EXPECT_TRUE(gvlo.chkManualOR->isHidden());
    EXPECT_FALSE(gvlo.cmdOptions[5]->isHidden());

    gClientName = "JLU";
    frmTransactionEntry& other = load("26001");
    EXPECT_FALSE(other.IsAllowManual());
    EXPECT_EQ(other.chkARDisburse->text(), "AR Disbursement");
}

// The pairing is easy to mix up: the disbursement box opens fraManualOR, while the manual receipt
// box opens Frame3. The disbursement tick is also copied to the lines, where the save can read it.
TEST_F(TransactionHeader, CheckBoxesShowTheirDateFrames) {
    frmTransactionEntry& w = load("26001");
    w.chkARDisburse->setChecked(true);
    EXPECT_FALSE(w.fraManualOR->isHidden());
    EXPECT_TRUE(w.Lines().ARDisbursementTicked);
    w.chkARDisburse->setChecked(false);
    EXPECT_TRUE(w.fraManualOR->isHidden());
    w.chkManualOR->setChecked(true);
    EXPECT_FALSE(w.Frame3->isHidden());
    w.chkManualOR->setChecked(false);
    EXPECT_TRUE(w.Frame3->isHidden());
}

// AccountLeft answers whether the box may be left. A refused code empties the box and gives a
// message; an accepted one stays in it.
TEST_F(TransactionHeader, AccountBoxIsCheckedOnLeaving) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* box;
        const char* message;
    };
    const Case cases[] = {
        {"12345", true, "12345", ""},                                     // an account number as typed
        {"1234", false, "", "Account Code does not exist..."},            // too short: searched
        {"AB123", false, "", "Account Code does not exist..."},           // a letter: searched
        {"   ", true, "   ", ""},                                         // blanks: no search
        {"CO0101", true, "CO0101", ""},                                   // found: the code as the look-up gives it
        {"NOSUCH", false, "", "Account Code does not exist..."},
    };
    frmTransactionEntry& w = load("26001");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this, a row that expects no message would still see the one from the row before.
        scripted->clearMessages();
        w.txtAccount[0]->setText(c.typed);
        w.txtCompanyName->setText("OLD NAME");
        EXPECT_EQ(w.AccountLeft(), c.accepted);
        EXPECT_EQ(w.txtAccount[0]->text(), c.box);
        // The name shown is the account's as the window loaded or the "..." search chose it:
        // the check of the typed code leaves it alone, whatever the look-up finds.
        EXPECT_EQ(w.txtCompanyName->text(), "OLD NAME");
        EXPECT_EQ(scripted->lastMessage().text, c.message);
    }
}

TEST_F(TransactionHeader, AccountSearchListsThisAdmissionsAccounts) {
    // The admission selected in the search window is a multiple-account one, this one is not.
    db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, isMultiple) VALUES ('26009', '100001', 'CO0101', 1)");
    // The global names 26009 while the window holds 26001. Going by the global would meet a
    // multiple-account admission; the empty list of modals shows that the window's own admission
    // decides.
    gSelIDNum = "26009";
    frmTransactionEntry& w = load("26001");
    w.cmdSearchAccount_Click();
    EXPECT_TRUE(scripted->modalsShown().isEmpty());
    EXPECT_EQ(w.txtAccount[0]->text(), "CO0101");
}

// A room that exists is written back without its blanks. One that does not is refused by the
// return value alone, with no message.
TEST_F(TransactionHeader, OriginalRoomIsValidatedOnLeaving) {
    frmTransactionEntry& w = load("26001");
    w.txtOriginalRoom->setText(" 101 ");
    EXPECT_TRUE(w.OriginalRoomLeft());
    EXPECT_EQ(w.txtOriginalRoom->text(), "101");
    w.txtOriginalRoom->setText("999");
    EXPECT_FALSE(w.OriginalRoomLeft());
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(TransactionHeader, KeysAreUpperCasedApostrophesDroppedAndEscCloses) {
    bool closedByEsc = false;
    // Registered before ShowModal, which does not return until the window closes, so the keys have
    // to be sent from inside this callback.
    scripted->onModal("frmTransactionEntry", [&](QWidget* shown) {
        auto* w = static_cast<frmTransactionEntry*>(shown);
        w->activateWindow();
        QTest::qWaitForWindowActive(w);
        w->txtAccount[0]->setFocus();
        w->txtAccount[0]->clear();
        QTest::keyClicks(w->txtAccount[0], "co'01");
        EXPECT_EQ(w->txtAccount[0]->text(), "CO01");
        QTest::keyClick(w->txtAccount[0], Qt::Key_Escape);
        // Read here, while the modal call is still running: after it the window is closed in any
        // case. The flag also stays false if the callback never runs, which the checks inside it
        // could not report.
        closedByEsc = !w->isVisible();
    });
    frmTransactionEntry& w = frmTransactionEntry::instance();
    w.HospNum("100001");
    w.AdmissionNumber("26001");
    w.FormType("Transaction Entry");
    w.ShowModal();
    EXPECT_TRUE(closedByEsc);
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmTransactionEntry"});
}

}  // namespace
}  // namespace ar::test
