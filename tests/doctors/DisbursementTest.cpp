// The doctors' disbursement window: its codes, the arrangement of each mode (also after
// another mode), the DETAILED, Card and Check reports with their values and exports, the
// card and check lists, and the posting of each page with its check, record and
// transaction; the report files over the demo month.
#include "reports/ReportsTestSupport.h"

#include "DisbursementTestSupport.h"

#include "doctors/RegisterDoctors.h"
#include "doctors/disbursement/DisbursementClass.h"
#include "doctors/disbursement/DisbursementExport.h"
#include "doctors/disbursement/frmPerDoctorPerOR.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/report/ReportLayout.h"
#include "platform/vb/Vb.h"
#include "shell/ReportOutput.h"
#include "shell/ctlGrid.h"
#include "shell/frmMain.h"
#include "support/ReportLayoutCheck.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace ar::test {
namespace {

using namespace disbursement;


// The window, the menu window and the code search are process-wide objects, so this fixture builds
// what they need before a test and takes it down afterwards. A test queues fees with fee(), opens
// the one window in a mode with open(), clicks its controls, and then judges the result by the
// statements sent, the messages shown and the rows left in the database. Two doctors are ready:
// D001 has a bank account and D002 has none, which decides who falls under the bank copy and who
// under the local one.
class DisbursementTest : public ReportsTest {
protected:
    // The base set-up must come first, because the code search borrows the database connection it
    // makes.
    void SetUp() override {
        ReportsTest::SetUp();
        gCodeSearch = std::make_shared<clsCodeSearch>();
        gCodeSearch->Connection = db.connection();
        gCodeSearch->Initialize_Classes();
        db.Run(R"(
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount, WithholdingTax) VALUES ('D001', 'SANTIAGO', 'RAMON', '0012-01', 10);
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, BankAccount, WithholdingTax) VALUES ('D002', 'AQUINO', 'TERESA', '', 15);
)");
        // The statements of the set-up are dropped from the log, so a test that compares what was
        // sent sees just its own.
        db.ClearLog();
    }

    // The routine is held by the class and not by a window, so one set in a test would outlive it,
    // along with references to that test's local variables. The windows go before the base
    // tear-down, while what they were built on still exists. Deleting a null pointer does nothing,
    // so a test that opened no window needs no special case.
    void TearDown() override {
        frmPerDoctorPerOR::SetRoutine(frmPerDoctorPerOR::Routine::UnpostDisbursement, nullptr);
        delete frmPerDoctorPerOR::existing();
        delete frmMain::existing();
        ReportsTest::TearDown();
    }

    // One fee received; card and check fees carry their date, percentage, days and remarks.
    void fee(const QString& ref, const QString& date, const QString& doctor, const QString& admission, const QString& hospNum,
             const QString& classCode, const QString& type, double amount, double rate = 0.10, double percent = 2.5) {
        // %2 stands twice, so the date given is both the transaction date and the card or check
        // date. The texts go between quotes just as they come, which means an apostrophe must
        // arrive already doubled. The first arg() fills %1 to %7 in one go, so a text that itself
        // contains a percent sign and a digit is not replaced again; the three numbers then take
        // %8, %9 and %10 in turn.
        db.Run(QString("INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, ClassCode, TransType, "
                       "Amount, TaxRate, CardCheckDate, ChargePercent, ClearingDays, Remarks) VALUES ('%1', '%2', '%3', '%4', '%5', '%6', "
                       "'%7', %8, %9, '%2', %10, 3, 'OK')")
                   .arg(ref, date, doctor, admission, hospNum, classCode, type)
                   .arg(amount)
                   .arg(rate)
                   .arg(percent));
    }

    // A window that is still open is not replaced: the new mode is arranged on top of it and its
    // earlier choices stay. A test that needs a fresh arrangement has to close the window first.
    frmPerDoctorPerOR& open(int mode) {
        OpenDisbursement(mode);
        return frmPerDoctorPerOR::instance();
    }

    // The default period, 12/01/2026 to 12/15/2026, is the one written out in the expected
    // statements and document numbers below, so changing it here breaks those texts.
    static void setPeriod(QDateEdit* from, QDateEdit* to, const QDate& a = QDate(2026, 12, 1), const QDate& b = QDate(2026, 12, 15)) {
        from->setDate(a);
        to->setDate(b);
    }

    int count(const QString& sql) { return db.Scalar(sql).toInt(); }
    // Counts the marked fees of all doctors and periods together, so a test can also notice a fee
    // that was marked although it was not chosen.
    int postedStamps() { return count("SELECT Count(*) FROM Billing..tbVelkDoctorsFeeCollected WHERE PostedDate IS NOT NULL"); }
    // One row stands for one posted period of a class and type; posting the same period in parts
    // must leave this at 1.
    int records() { return count("SELECT Count(*) FROM Billing..tbVelkPostedDoctorsReport"); }
};

// The check flag changes the type for in-patients and out-patients alone, from CC to CH. Cash and
// AR keep CA and AR whether a check is asked for or not.
TEST(DisbursementCodes, ClassesTypesCopiesAndTaxLetters) {
    struct Case {
        PatientClass cls;
        const char* letter;
        const char* title;
        const char* type;
        const char* typeWithCheck;
    };
    const Case cases[] = {
        {PatientClass::InPatient, "I", "IN-PATIENT TRANSACTIONS (CASH)", "CC", "CH"},
        {PatientClass::OutPatient, "O", "OUT-PATIENT TRANSACTIONS", "CC", "CH"},
        {PatientClass::Cash, "C", "CASH TRANSACTIONS", "CA", "CA"},
        {PatientClass::AR, "A", "AR TRANSACTIONS", "AR", "AR"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassLetter(c.cls), c.letter);
        EXPECT_EQ(ClassTitle(c.cls), c.title);
        EXPECT_EQ(TransactionType(c.cls, false), c.type);
        EXPECT_EQ(TransactionType(c.cls, true), c.typeWithCheck);
    }
    // These numbers travel to the server and into the reports as they are: the bank copy, for
    // instance, ends the posting statement with '2'. Renumbering them would choose other fees.
    EXPECT_EQ(CopyKind(CopyChoice::Local), 1);
    EXPECT_EQ(CopyKind(CopyChoice::Bank), 2);
    EXPECT_EQ(CopyKind(CopyChoice::All), 3);
    EXPECT_EQ(DetailedCopyCaption(CopyChoice::All), " - BOTH BANK & LOCAL");
    EXPECT_EQ(PageCopyCaption(CopyChoice::Local), "LOCAL COPY");
    EXPECT_EQ(TaxLetter(true), "W");
    EXPECT_EQ(TaxLetter(false), "O");
}

TEST(DisbursementCodes, ReportFiles) {
    struct Case {
        int mode;
        bool payroll;
        PatientClass cls;
        GroupChoice group;
        const char* detailed;
    };
    // The payroll file wins over the class in mode 1: the first case is AR and still gets it.
    // Without payroll, mode 1 looks at the class alone and these cases ignore the by-day group,
    // while in mode 2 the group and the class together pick the file.
    const Case cases[] = {
        {1, true, PatientClass::AR, GroupChoice::ByDay, "\\rptDoctorsReportDetailsPayroll.rpt"},
        {1, false, PatientClass::AR, GroupChoice::ByDay, "\\rptDoctorsReportDetailsAR.rpt"},
        {1, false, PatientClass::Cash, GroupChoice::ByDay, "\\rptDoctorsReportDetails.rpt"},
        {2, false, PatientClass::AR, GroupChoice::ByDay, "\\rptDoctorsReportGroupByDayAR.rpt"},
        {2, false, PatientClass::InPatient, GroupChoice::ByDay, "\\rptDoctorsReportGroupByDay.rpt"},
        {2, false, PatientClass::AR, GroupChoice::ByWTax, "\\rptDoctorsReportAR_GroupbyWTax.rpt"},
        {2, false, PatientClass::AR, GroupChoice::None, "\\rptDoctorsReportAR.rpt"},
        {2, false, PatientClass::OutPatient, GroupChoice::ByWTax, "\\rptDoctorsReport_GroupbyWTax.rpt"},
        {2, false, PatientClass::Cash, GroupChoice::None, "\\rptDoctorsReport.rpt"},
    };
    for (const Case& c : cases) EXPECT_EQ(DetailedReportFile(c.mode, c.payroll, c.cls, c.group), c.detailed);
    EXPECT_EQ(CardReportFile(2, GroupChoice::ByDay), "\\rptDoctorsReportDetails_CardbyDay.rpt");
    EXPECT_EQ(CardReportFile(2, GroupChoice::ByWTax), "\\rptDoctorsReport_Card_GroupbyWTax.rpt");
    EXPECT_EQ(CardReportFile(2, GroupChoice::None), "\\rptDoctorsReport_Card.rpt");
    // Grouping by tax has no effect on the Card page in mode 1, which gets the plain detail file.
    EXPECT_EQ(CardReportFile(1, GroupChoice::ByWTax), "\\rptDoctorsReportDetails_Card.rpt");
    // The by-day group goes before the mode on the Check page: mode 1 with this group gets the
    // grouped file, and the detail file only when no group is chosen.
    EXPECT_EQ(CheckReportFile(1, GroupChoice::ByDay), "\\rptDoctorsReport_CheckGroupbyDay.rpt");
    EXPECT_EQ(CheckReportFile(2, GroupChoice::ByWTax), "\\rptDoctorsReport_Check_GroupbyWTax.rpt");
    EXPECT_EQ(CheckReportFile(2, GroupChoice::None), "\\rptDoctorsReport_Check.rpt");
    EXPECT_EQ(CheckReportFile(1, GroupChoice::None), "\\rptDoctorsReportDetails_Check.rpt");
}

// The texts are compared to the letter, spacing included, because the posting tests further down
// match the sent statements against the same form. An apostrophe in a value is doubled, so O'K
// goes out as 'O''K' and cannot end the quoted text early.
TEST(DisbursementCodes, StatementTexts) {
    EXPECT_EQ(PostDisbursementSql(PatientClass::Cash, "12/01/2026", "12/15/2026", "", 2),
              "Billing..sp_VELK_PostDisbursement_Cash '12/01/2026','12/15/2026','', '2'");
    EXPECT_EQ(PostDisbursementSql(PatientClass::InPatient, "12/01/2026", "12/15/2026", "O'K", 3),
              "Billing..sp_VELK_PostDisbursement '12/01/2026','12/15/2026','O''K', '3'");
    EXPECT_EQ(PostDisbursementSql(PatientClass::AR, "a", "b", "", 1), "Billing..sp_VELK_PostDisbursement_AR 'a','b','', '1'");
    EXPECT_EQ(PostDisbursementSql(PatientClass::OutPatient, "a", "b", "", 1), "Billing..sp_VELK_PostDisbursement_OP 'a','b','', '1'");
    EXPECT_EQ(CheckDocPostedSql("12/01/2026", "12/15/2026", "E1", "CA", "C"), "Billing..sp_Velk_CheckDocPosted '12/01/2026', '12/15/2026', 'E1', 'CA', 'C'");
    EXPECT_EQ(PostDoctorsReportSql("12/01/2026", "12/15/2026", "E1", "CH", "O"),
              "Billing..sp_Velk_PostDoctorsReport '12/01/2026', '12/15/2026', 'E1', 'CH', 'O'");
    // The first argument chooses the procedure: false is the check list's, true is the one with
    // the _Card ending.
    EXPECT_EQ(UpdatePostingDateSql(false, "D'1", "26001", "12/15/2026"), "Billing..sp_VELK_Update_DocPostingDate 'D''1','26001','12/15/2026'");
    EXPECT_EQ(UpdatePostingDateSql(true, "D1", "26001", "12/15/2026"), "Billing..sp_VELK_Update_DocPostingDate_Card 'D1','26001','12/15/2026'");
    // The optional last argument adds the card's own date as a fourth parameter; when it is left
    // out, the statement ends after the posting date, as in the case before.
    EXPECT_EQ(UpdatePostingDateSql(true, "D1", "26001", "12/15/2026", "12/03/2026"),
              "Billing..sp_VELK_Update_DocPostingDate_Card 'D1','26001','12/15/2026','12/03/2026'");
    EXPECT_EQ(CardListSql("12/01/2026", "12/15/2026", "I"), "Billing..sp_Bill_DoctorsReport_Card '12/01/2026', '12/15/2026', 'I'");
    EXPECT_EQ(CheckListSql("12/01/2026", "12/15/2026", "O"), "Billing..sp_Bill_DoctorsReport_Check '12/01/2026', '12/15/2026', 'O'");
}

// What each mode shows: the named controls' visibility, enabled state and captions.
struct ArrangementCase {
    int mode;
    // Whether the second and third tabs can be opened; it is so in modes 1 to 4 and not in 5 to 8.
    bool pagesOn;
    // Object names, not a full inventory: a control that stands in none of the four lists is
    // simply not checked for that mode.
    QStringList visible, hidden, enabled, disabled;
    QString viewCaption, cardCaption, checkCaption;
};

// GoogleTest finds this function by its argument type and uses it when it prints a parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const ArrangementCase& c, std::ostream* os) { *os << "mode " << c.mode; }

// The controls are looked up by object name and used at once, so a misspelt name in a case ends in
// a null pointer and not in a failed expectation. The trace carries the mode and the moment, since
// the same checks run several times for one case.
void expectArrangement(frmPerDoctorPerOR& w, const ArrangementCase& c, const std::string& when) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " " + when);
    EXPECT_EQ(w.ReportType(), c.mode);
    EXPECT_EQ(w.SSTab1->isTabEnabled(1), c.pagesOn);
    EXPECT_EQ(w.SSTab1->isTabEnabled(2), c.pagesOn);
    // isHidden() tells whether the control itself was hidden. isVisible() would also be false for
    // a control that merely lies on a tab page that is not in front, so it could not be used here.
    for (const QString& n : c.visible) EXPECT_FALSE(w.findChild<QWidget*>(n)->isHidden()) << n.toStdString();
    for (const QString& n : c.hidden) EXPECT_TRUE(w.findChild<QWidget*>(n)->isHidden()) << n.toStdString();
    // Unlike the hidden state, the enabled state includes the parents: a control inside a disabled
    // frame counts as disabled too.
    for (const QString& n : c.enabled) EXPECT_TRUE(w.findChild<QWidget*>(n)->isEnabled()) << n.toStdString();
    for (const QString& n : c.disabled) EXPECT_FALSE(w.findChild<QWidget*>(n)->isEnabled()) << n.toStdString();
    EXPECT_EQ(w.cmdView->text(), c.viewCaption);
    EXPECT_EQ(w.cmdViewCard->text(), c.cardCaption);
    EXPECT_EQ(w.cmdCheckView->text(), c.checkCaption);
    // The page tabs fit the window: their bar's scroll arrows are the bar's own business,
    // never shown by the arrangement.
    for (QToolButton* arrow : w.SSTab1->tabBar()->findChildren<QToolButton*>()) EXPECT_TRUE(arrow->isHidden()) << arrow->objectName().toStdString();
}

// Joins the fixture with the parameter, so each mode runs as a test of its own with a fresh
// database and window.
class DisbursementModes : public DisbursementTest, public ::testing::WithParamInterface<ArrangementCase> {};

TEST_P(DisbursementModes, EachModeIsArrangedAlsoAfterAnother) {
    const ArrangementCase& c = GetParam();
    // Mode 3 first, then closed: its captions, hidden frames and disabled buttons must not
    // stay. (While the window stays open a second command arranges on top: see below.)
    for (int before : {0, 3, 8}) {
        // 0 stands for no earlier mode. The window lives on between the rounds, so the check for 0
        // runs first, while nothing has been arranged on it yet.
        if (before) {
            open(before);
            frmPerDoctorPerOR::instance().close();
        }
        // Mode 5 runs the window modally, so open() comes back only when the window is already
        // finished. The handler looks at the arrangement from inside, and it has to be registered
        // before the window is opened.
        if (c.mode == 5) scripted->onModal("frmPerDoctorPerOR", [&](QWidget* w) { expectArrangement(*static_cast<frmPerDoctorPerOR*>(w), c, "modal"); });
        frmPerDoctorPerOR& w = open(c.mode);
        if (c.mode != 5) expectArrangement(w, c, "after mode " + std::to_string(before));
    }
}

// The usual caption of the view buttons on the Card and Check pages; modes 3 and 4 put their own
// export captions in its place.
const QString kViewPosted = "&View Posted Transaction";
// Modes 3 and 4 only view or export: their buttons for listing and posting are disabled. In mode 7
// the view button itself does the work and is captioned for unposting, and mode 8 leaves the local
// copy as the one copy that can be chosen.
INSTANTIATE_TEST_SUITE_P(
    EachMode, DisbursementModes,
    ::testing::Values(
        ArrangementCase{1, true, {"fraGroupType", "cmdPost", "fraCheckCopy"}, {"fraCard", "fraCheck", "fraTransType", "fraReportType"},
                        {"cmdGenerate", "cmdGenerateCheck", "fraDoctor", "optGroupDate"}, {"optGroupWTax"}, "&View Report", kViewPosted, kViewPosted},
        ArrangementCase{2, true, {"fraGroupType", "fraCard", "fraCheck"}, {"fraRemittance"}, {"optGroupWTax", "cmdCardPost"}, {}, "&View Report",
                        kViewPosted, kViewPosted},
        ArrangementCase{3, true, {}, {"fraCheckCopy", "cmdPost", "fraGroupType"}, {"cmdViewCard"},
                        {"fraDoctor", "cmdGenerate", "cmdCardPost", "cmdPostCheck", "cmdGenerateCheck"}, "&View Report", "Export File", "Export File"},
        ArrangementCase{4, true, {}, {"fraCheckCopy", "cmdPost"}, {}, {"fraDoctor", "cmdGenerate", "cmdCardPost", "cmdPostCheck", "cmdGenerateCheck"},
                        "&View Report", "Generate Supporting Copy", "Generate Supporting Copy"},
        ArrangementCase{5, false, {"fraReportType"}, {"optGroupDate", "cmdPost", "lblTo", "dtpReportDate_1"}, {}, {}, "&View Report", kViewPosted,
                        kViewPosted},
        ArrangementCase{6, false, {"fraReportType", "fraTransType", "fraGroupType", "fraRemittance"}, {"cmdPost"}, {"chkCheck"}, {"optGroupDate"},
                        "&View Report", kViewPosted, kViewPosted},
        ArrangementCase{7, false, {"chkCheck", "fraTransType"}, {"fraGroupType", "cmdPost"}, {}, {}, "Unpost Transaction", kViewPosted, kViewPosted},
        ArrangementCase{8, false, {"cmdPost", "fraTransType"}, {}, {"optLocal"}, {"optAll", "optBank", "optReportOption_2", "optGroupDate"},
                        "&View Report", kViewPosted, kViewPosted}));

TEST_F(DisbursementTest, AModeKeepsDatesAndChoicesButCancelStartsAfresh) {
    frmPerDoctorPerOR& w = open(8);
    EXPECT_TRUE(w.optLocal->isChecked());
    EXPECT_TRUE(w.optReportOption[3]->isChecked());
    w.dtpReportDate[0]->setDate(QDate(2026, 11, 1));
    // The window was not closed, so mode 1 is laid over mode 8. The local copy stays chosen, the
    // choice for both copies stays disabled, and the date entered survives.
    open(1);
    EXPECT_TRUE(w.optLocal->isChecked());
    EXPECT_FALSE(w.optAll->isEnabled());  // the open window keeps what mode 8 set
    EXPECT_EQ(w.dtpReportDate[0]->date(), QDate(2026, 11, 1));
    // Cancel gives up the choices but not the window object, which is why w may still be read
    // afterwards; the start date is then empty.
    w.cmdCancel->click();
    EXPECT_EQ(w.StartDate(), "");
    open(1);
    // The next opening begins with the defaults again: both copies, all doctors, and today as the
    // start of the period.
    EXPECT_TRUE(w.optAll->isChecked());
    EXPECT_TRUE(w.optReportOption[2]->isChecked());
    EXPECT_EQ(w.dtpReportDate[0]->date(), kToday);
    // The groups outside the layout keep their defaults.
    EXPECT_TRUE(w.optOptions[0]->isChecked());
    EXPECT_TRUE(w.optShift[0]->isChecked());
    EXPECT_FALSE(w.cmbShift->isEnabled());
}

TEST_F(DisbursementTest, TheMenuCommandsOpenDetailsAndSummary) {
    // Connects the menu entries with the window's modes; the triggers below rely on it.
    RegisterDoctors();
    frmMain& main = frmMain::instance();
    // The reference is taken before any command has run and holds throughout, because each command
    // arranges this same object.
    frmPerDoctorPerOR& w = frmPerDoctorPerOR::instance();
    main.menuItem("mnuSummary")->trigger();
    EXPECT_EQ(w.ReportType(), 2);
    EXPECT_FALSE(w.fraCard->isHidden());
    EXPECT_TRUE(w.optGroupWTax->isEnabled());
    // Details on the open window: its settings go on top, Summary's frames stay.
    main.menuItem("mnuDetails")->trigger();
    EXPECT_EQ(w.ReportType(), 1);
    EXPECT_FALSE(w.fraCard->isHidden());
    EXPECT_FALSE(w.optGroupWTax->isEnabled());
    // Summary again: the option Details disabled stays disabled.
    main.menuItem("mnuSummary")->trigger();
    EXPECT_EQ(w.ReportType(), 2);
    EXPECT_FALSE(w.optGroupWTax->isEnabled());
    // Closed and opened by Details: as Details arranges a fresh window.
    w.close();
    main.menuItem("mnuDetails")->trigger();
    EXPECT_TRUE(w.fraCard->isHidden());
    EXPECT_FALSE(w.optGroupWTax->isEnabled());
}

TEST_F(DisbursementTest, SelectionHandlersAndTheDoctorLookUp) {
    frmPerDoctorPerOR& w = open(6);
    EXPECT_FALSE(w.fraTransType->isHidden());
    // An AR transaction has one type with or without a check, so the check box has nothing to
    // decide and is disabled, and the frame with the transaction types goes away. Choosing another
    // class must bring each back where it applies.
    w.optAR->click();
    EXPECT_FALSE(w.chkCheck->isEnabled());
    EXPECT_TRUE(w.fraTransType->isHidden());
    w.optOutPatient->click();
    EXPECT_TRUE(w.chkCheck->isEnabled());
    w.optInPatient->click();
    EXPECT_FALSE(w.fraTransType->isHidden());

    // The look-up starts from the keyboard, so the window is made active before the id field is
    // given the focus.
    w.activateWindow();
    w.optReportOption[3]->click();
    w.txtDoctorID->setFocus();
    QTest::keyClicks(w.txtDoctorID, "D001");
    // Return looks the typed id up in the doctors' table and fills in the name as "DR. ", last
    // name, comma, first name.
    QTest::keyClick(w.txtDoctorID, Qt::Key_Return);
    EXPECT_EQ(w.txtDoctorID->text(), "D001");
    EXPECT_EQ(w.txtDoctorName->text(), "DR. SANTIAGO, RAMON");
    // Going back to all doctors empties the id and the name. Tests that set an id therefore click
    // this option first and write the text afterwards.
    w.optReportOption[2]->click();
    EXPECT_EQ(w.txtDoctorID->text(), "");
    EXPECT_EQ(w.txtDoctorName->text(), "");
    // A name is planted so that its clearing can be seen. An unknown id empties both fields
    // quietly: the message list at the end must still be empty.
    w.txtDoctorName->setText("X");
    QTest::keyClicks(w.txtDoctorID, "NOSUCH");
    QTest::keyClick(w.txtDoctorID, Qt::Key_Return);
    EXPECT_EQ(w.txtDoctorID->text(), "");
    EXPECT_EQ(w.txtDoctorName->text(), "");
    EXPECT_TRUE(scripted->messages().isEmpty());
}

// The DETAILED page's report: file and the eleven values, by mode and options.
TEST_F(DisbursementTest, TheDetailedReportFileAndValues) {
    struct Case {
        int mode;
        const char* option;
        bool perDoctor;
        const char* doctor;
        const char* copy;
        const char* group;
        const char* file;
        int kind;
        const char* caption;
        const char* letter;
        const char* title;
    };
    // In the second case mode 1, one doctor with an id and the bank copy give the payroll file,
    // and the kind becomes 4 instead of the bank copy's usual 2, while the caption still says bank
    // copy. The third case is per doctor as well but has no id and asks for the local copy; it
    // keeps the class's own file and kind 1. The last one shows that an id in the field reaches
    // the report even when all doctors are chosen.
    const Case cases[] = {
        {1, "optInPatient", false, "", "optAll", "optCashNone", "rptDoctorsReportDetails.rpt", 3, " - BOTH BANK & LOCAL", "I",
         "IN-PATIENT TRANSACTIONS (CASH)"},
        {1, "optCash", true, "D001", "optBank", "optCashNone", "rptDoctorsReportDetailsPayroll.rpt", 4, " - BANK COPY", "C", "CASH TRANSACTIONS"},
        {1, "optAR", true, "", "optLocal", "optGroupDate", "rptDoctorsReportDetailsAR.rpt", 1, " - LOCAL COPY", "A", "AR TRANSACTIONS"},
        {2, "optAR", false, "", "optAll", "optGroupDate", "rptDoctorsReportGroupByDayAR.rpt", 3, " - BOTH BANK & LOCAL", "A", "AR TRANSACTIONS"},
        {2, "optOutPatient", false, "D002", "optBank", "optGroupWTax", "rptDoctorsReport_GroupbyWTax.rpt", 2, " - BANK COPY", "O",
         "OUT-PATIENT TRANSACTIONS"},
    };
    // At this site the DETAILED report offers no export, so no question interrupts the loop and
    // the message list can be expected empty at the end.
    gClientName = "ZKP";
    for (const Case& c : cases) {
        reports.clear();
        frmPerDoctorPerOR& w = open(c.mode);
        setPeriod(w.dtpReportDate[0], w.dtpReportDate[1]);
        w.findChild<QRadioButton*>(c.option)->click();
        // This click must come before the id is written, because choosing all doctors clears the
        // id field.
        w.optReportOption[c.perDoctor ? 3 : 2]->click();
        w.txtDoctorID->setText(c.doctor);
        w.findChild<QRadioButton*>(c.copy)->click();
        w.findChild<QRadioButton*>(c.group)->click();
        w.cmdView->click();
        ASSERT_EQ(reports.size(), 1) << c.file;
        EXPECT_EQ(QFileInfo(reports[0].file).fileName(), c.file);
        EXPECT_EQ(reports[0].caption, "P. S. Disbursements");
        EXPECT_FALSE(reports[0].groupTree);
        // The reports take their values by position: period, doctor, hospital, copy kind, address,
        // user, tax letter, copy caption, class letter and title. The order is part of what is
        // checked.
        EXPECT_EQ(texts(reports[0].values), (QStringList{"12/01/2026", "12/15/2026", c.doctor, "Test Hospital", QString::number(c.kind),
                                                         "12 Main St.", "LIZA SANTOS", "W", c.caption, c.letter, c.title}))
            << c.file;
        w.close();  // the next case's command opens a fresh window, not one arranged on top
    }
    EXPECT_TRUE(scripted->messages().isEmpty());
}

// The export: the DETAILED and Card reports at site QTN only (the Card page in modes 1 and
// 2), the Check page at every site with its own question; Yes writes the stamped file.
TEST_F(DisbursementTest, ExportsAreOfferedWhereTheyBelong) {
    struct Case {
        const char* site;
        const char* page;  // the button
        int answer;
        const char* question;  // empty: none asked
    };
    // The same button is tried at two sites: QTN asks on the DETAILED and Card pages where ZKP
    // stays silent, while the Check page asks at both and in different words.
    const Case cases[] = {
        {"QTN", "cmdView", vbNo, "Do you wish to export the report?"},
        {"QTN", "cmdView", vbYes, "Do you wish to export the report?"},
        {"ZKP", "cmdView", vbYes, ""},
        {"QTN", "cmdViewCard", vbYes, "Do you wish to export the report?"},
        {"ZKP", "cmdViewCard", vbYes, ""},
        {"QTN", "cmdCheckView", vbNo, "Do you want to export the file?"},
        {"ZKP", "cmdCheckView", vbYes, "Do you want to export the file?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + c.page + (c.answer == vbYes ? " yes" : " no"));
        gClientName = c.site;
        reports.clear();
        scripted->clearMessages();
        // An answer is supplied only where a question is expected, so that none is left waiting
        // when the case asks nothing.
        if (*c.question) scripted->pushAnswer(c.answer);
        frmPerDoctorPerOR& w = open(2);
        w.findChild<QPushButton*>(c.page)->click();
        ASSERT_EQ(reports.size(), 1);
        const auto& messages = scripted->messages();
        if (!*c.question) {
            EXPECT_TRUE(messages.isEmpty());
            continue;
        }
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages[0].text, c.question);
        // The question alone after No; after Yes a second message names the file written.
        EXPECT_EQ(messages.size(), c.answer == vbYes ? 2 : 1);
        if (QString(c.page) == "cmdCheckView") {
            EXPECT_EQ(messages[0].icon(), vbInformation);
            EXPECT_EQ(messages[0].title, ui().appTitle());
        }
        if (c.answer == vbYes) {
            // The engine writes the Excel 8 workbook under the stamped name.
            const QString base = QFileInfo(reports[0].file).completeBaseName();
            // The name is the report's base name followed by the date and time of the tests'
            // clock, 10:00:00 on December 12, 2026.
            const QString path = QDir(home.filePath("My Documents")).filePath(base + ".2026.12.12.10.00.00.xls");
            const QString prefix = "Report was successfully exported to ";
            EXPECT_TRUE(messages[1].text.startsWith(prefix + QDir::toNativeSeparators(path))) << messages[1].text.toStdString();
            // The path is taken from the message itself and turned back to forward slashes, so the
            // file that must exist is the one the user is told about, not the one the test worked
            // out.
            EXPECT_TRUE(QFileInfo::exists(QDir::fromNativeSeparators(messages[1].text.mid(prefix.size()))));
        }
    }
    // The Card page offers none in the bank modes; the folder's export takes other extensions.
    EXPECT_TRUE(DocumentsFolderExportFile("x/rptA.rpt", ".txt").endsWith("rptA.2026.12.12.10.00.00.txt"));
}

TEST_F(DisbursementTest, TheCardAndCheckReportValues) {
    // With this site the Card page asks nothing, so the single No given below is for the Check
    // page, which asks everywhere.
    gClientName = "ZKP";
    frmPerDoctorPerOR& w = open(2);
    // The id is entered on the DETAILED page, and the Card and Check reports both carry it.
    w.txtDoctorID->setText("D001");
    setPeriod(w.dtpReportDate[2], w.dtpReportDate[3]);
    // Each page has its own pair of dates: 0 and 1 for DETAILED, 2 and 3 for Card, 4 and 5 for
    // Check. The different period here would show a page reading another page's dates.
    setPeriod(w.dtpReportDate[4], w.dtpReportDate[5], QDate(2026, 11, 2), QDate(2026, 11, 30));
    w.optCardLocal->click();
    w.optCardDate->click();
    w.cmdViewCard->click();
    w.optBankCheck->click();
    w.optCheckWTax->click();
    scripted->pushAnswer(vbNo);
    w.cmdCheckView->click();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(QFileInfo(reports[0].file).fileName(), "rptDoctorsReportDetails_CardbyDay.rpt");
    // The card report has the class letter before the copy caption and the title last. The check
    // report below has the caption first, then the letter, and no title, so it takes ten values
    // instead of eleven.
    EXPECT_EQ(texts(reports[0].values), (QStringList{"12/01/2026", "12/15/2026", "D001", "Test Hospital", "1", "12 Main St.", "LIZA SANTOS", "W",
                                                     "I", "LOCAL COPY", "IN-PATIENT TRANSACTIONS (CARD)"}));
    EXPECT_EQ(QFileInfo(reports[1].file).fileName(), "rptDoctorsReport_Check_GroupbyWTax.rpt");
    EXPECT_EQ(texts(reports[1].values),
              (QStringList{"11/02/2026", "11/30/2026", "D001", "Test Hospital", "2", "12 Main St.", "LIZA SANTOS", "W", "BANK COPY", "I"}));
    // Mode 1 hides the group frames: the detail reports.
    reports.clear();
    // The window is not closed in between. For the Check page the change of mode alone turns the
    // file grouped by tax into the detail file.
    open(1);
    w.cmdViewCard->click();
    scripted->pushAnswer(vbNo);
    w.cmdCheckView->click();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(QFileInfo(reports[1].file).fileName(), "rptDoctorsReportDetails_Check.rpt");
}

TEST_F(DisbursementTest, TheListsFillTheirGridsAndEmptyTheOtherPage) {
    frmPerDoctorPerOR& w = open(2);
    setPeriod(w.dtpReportDate[2], w.dtpReportDate[3]);
    setPeriod(w.dtpReportDate[4], w.dtpReportDate[5]);
    // No rows: one empty row.
    w.cmdGenerateCheck->click();
    // Rows() includes the heading row, so an empty list and a list of one fee both give 2. The
    // doctor's id in column 3 tells them apart, and it is read next for that reason.
    EXPECT_EQ(w.ctlCheck->Rows(), 2);
    EXPECT_EQ(w.ctlCheck->GetText(1, 3), "");
    EXPECT_EQ(w.ctlCheck->GetText(0, 10), "Check %");
    EXPECT_EQ(w.ctlCard->GetText(0, 12), "Card Date");
    // Both the empty and the filled list ask for the page's own period and the class letter, here
    // I.
    EXPECT_EQ(sentStarting("Billing..sp_Bill").value(0), "Billing..sp_Bill_DoctorsReport_Check '12/01/2026', '12/15/2026', 'I'");

    fee("OR1", "12/02/2026 09:00", "D001", "26002", "100002", "I", "CH", 1000, 0.10, 0.5);
    w.cmdGenerateCheck->click();
    ASSERT_EQ(w.ctlCheck->Rows(), 2);
    // The net amount is worked out from the other columns: 1,000.00 less 10 percent tax, 100.00,
    // less the check charge of 0.50 percent, 5.00, leaves 895.00. The rate stored as 0.10 is shown
    // as 10, and the time of the transaction is dropped from the date.
    const QStringList row = {"12/02/2026", "0012-01", "D001", "DR. SANTIAGO, RAMON", "26002", "SANTOS, MARIA", "1,000.00", "10", "100.00",
                             ".50", "895.00", "12/02/2026", "3", "OK"};
    for (int c = 0; c < row.size(); ++c) EXPECT_EQ(w.ctlCheck->GetText(1, c + 1), row[c]) << c + 1;

    // Forty fees without amounts test a long list: 41 rows with the heading, and the first fee as
    // the current row, not the last one added.
    for (int i = 0; i < 40; ++i) fee(QString("C%1").arg(i), "12/03/2026", "D002", "26003", "100003", "I", "CD", 0, 0.15, 0);
    w.cmdGenerate->click();
    EXPECT_EQ(w.ctlCard->Rows(), 41);
    EXPECT_EQ(w.ctlCard->Row(), 1);
    EXPECT_EQ(w.ctlCard->GetText(40, 7), "0.00");
    // A zero charge percentage is shown without its leading digit, whereas a zero amount above
    // keeps it; the columns have different formats.
    EXPECT_EQ(w.ctlCard->GetText(40, 10), ".00");
    // Generating the card list emptied the check list, and the other way round.
    EXPECT_EQ(w.ctlCheck->Rows(), 2);
    EXPECT_EQ(w.ctlCheck->GetText(1, 3), "");
    w.cmdGenerateCheck->click();
    EXPECT_EQ(w.ctlCard->Rows(), 2);
    // Two rows again, but this time the second is the fee and not the blank one, as the id shows.
    EXPECT_EQ(w.ctlCheck->Rows(), 2);
    EXPECT_EQ(w.ctlCheck->GetText(1, 3), "D001");
}

TEST_F(DisbursementTest, TheDetailedPagePostsItsClass) {
    struct Case {
        const char* option;
        bool check;
        const char* copy;
        const char* doctor;
        QString post;
        QString type, letter;
    };
    // The id is trimmed before it is sent, so " D002 " becomes 'D002', and its apostrophe is
    // doubled. The type comes from the class and the check box, not from the fees: the cash fee
    // below is stored as CH and is still posted under CA.
    const Case cases[] = {
        {"optCash", false, "optBank", "", "Billing..sp_VELK_PostDisbursement_Cash '12/01/2026','12/15/2026','', '2'", "CA", "C"},
        {"optOutPatient", true, "optAll", " D002 ", "Billing..sp_VELK_PostDisbursement_OP '12/01/2026','12/15/2026','D002', '3'", "CH", "O"},
        {"optInPatient", false, "optLocal", "", "Billing..sp_VELK_PostDisbursement '12/01/2026','12/15/2026','', '1'", "CC", "I"},
        {"optAR", false, "optAll", "D'1", "Billing..sp_VELK_PostDisbursement_AR '12/01/2026','12/15/2026','D''1', '3'", "AR", "A"},
    };
    // A fee for each case to pay out: D001 has a bank account, D002 none.
    fee("OR1", "12/02/2026 09:00", "D001", "26002", "100002", "C", "CH", 1000);
    fee("OR2", "12/02/2026 09:00", "D002", "26003", "100003", "O", "CA", 400);
    fee("OR3", "12/02/2026 09:00", "D002", "26004", "100004", "I", "CA", 300);
    // Written out by hand because this id contains an apostrophe, which must be doubled inside the
    // statement.
    db.Run("INSERT INTO Billing..tbVelkDoctorsFeeCollected (RefNum, TransDate, DoctorID, IDNum, HospNum, ClassCode, TransType, Amount, TaxRate) "
           "VALUES ('OR4', '12/02/2026', 'D''1', '26005', '100005', 'A', 'CH', 200, 0.10)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        frmPerDoctorPerOR& w = open(1);
        setPeriod(w.dtpReportDate[0], w.dtpReportDate[1]);
        w.findChild<QRadioButton*>(c.option)->click();
        w.chkCheck->setChecked(c.check);
        w.findChild<QRadioButton*>(c.copy)->click();
        w.txtDoctorID->setText(c.doctor);
        // Cleared right before the click, so that what follows is exactly what one posting sends.
        db.ClearLog();
        w.cmdPost->click();
        const QString args = "'12/01/2026', '12/15/2026', 'E042', '" + c.type + "', '" + c.letter + "'";
        // The order is the rule being kept: ask whether the period was posted, pay out the fees,
        // and record the period last, so no record stands for a payment that was not made. The
        // second filter keeps statements that begin with Billing and drops those that only mention
        // it.
        EXPECT_EQ(sent().filter("Billing..").filter(QRegularExpression("^Billing")),
                  (QStringList{"Billing..sp_Velk_CheckDocPosted " + args, c.post, "Billing..sp_Velk_PostDoctorsReport " + args}));
        EXPECT_EQ(scripted->lastMessage().text, "Disbursement successfully posted!");
        EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    }
    // The cash class's fee was paid out and filed under its document number.
    EXPECT_EQ(db.Scalar("SELECT DocNumber FROM Billing..tbVelkDoctorsFeeCollected WHERE RefNum = 'OR1'").toString(), "C261215CA");
    // 1,000 less 10 percent tax, 100, less the 2.5 percent charge, 25, gives 875.
    EXPECT_EQ(db.Scalar("SELECT NetAmount FROM Billing..tbbillPostedDisbHeader WHERE DocNumber = 'C261215CA' AND DoctorID = 'D001'").toDouble(), 875.0);
}

// A final posting that finds nothing to pay out says so and records nothing: for every
// doctor, for a doctor without fees in the period, and for a doctor already paid out while a
// colleague's fees of the period are still left, which stay postable.
TEST_F(DisbursementTest, APostingThatFindsNothingRecordsNothing) {
    fee("OR1", "11/20/2026 09:00", "D001", "26002", "100002", "I", "CA", 1000);
    fee("OR2", "11/21/2026 09:00", "D002", "26003", "100003", "I", "CA", 500);
    fee("OR9", "12/02/2026 09:00", "D002", "26003", "100003", "I", "CA", 700);  // another period
    // Posts one period for one doctor and hands back the last message. An empty id with the
    // per-doctor option chosen stands for every doctor.
    const auto post = [this](const QDate& from, const QDate& to, const char* doctor) {
        frmPerDoctorPerOR& w = open(1);
        setPeriod(w.dtpReportDate[0], w.dtpReportDate[1], from, to);
        w.optReportOption[3]->click();
        w.txtDoctorID->setText(doctor);
        db.ClearLog();
        w.cmdPost->click();
        return scripted->lastMessage();
    };
    const QDate nov16(2026, 11, 16), nov30(2026, 11, 30);
    struct Case {
        QDate from, to;
        const char* doctor;
        const char* message;
    };
    // D005 is not in the doctors' table, so the message can give no name and shows the bare id;
    // for D001 further down it gives both.
    const Case nothing[] = {
        {QDate(2026, 11, 1), QDate(2026, 11, 15), "", "Nothing of the disbursement of 11/01/2026 to 11/15/2026 is left to post."},
        {nov16, nov30, "D005", "Nothing of the disbursement of 11/16/2026 to 11/30/2026 is left to post for D005."},
    };
    for (const Case& c : nothing) {
        SCOPED_TRACE(c.message);
        const auto m = post(c.from, c.to, c.doctor);
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.icon(), vbInformation);
        // Having nothing to pay out is noticed before the posting statement is sent, so neither a
        // mark nor a record can come of it.
        EXPECT_TRUE(sentStarting("Billing..sp_VELK_PostDisbursement").isEmpty());
        EXPECT_TRUE(sentStarting("Billing..sp_Velk_PostDoctorsReport").isEmpty());
        EXPECT_EQ(records(), 0);
        EXPECT_EQ(postedStamps(), 0);
        EXPECT_FALSE(ui().hourglassOn());
    }
    EXPECT_EQ(post(nov16, nov30, "D001").text, "Disbursement successfully posted!");
    EXPECT_EQ(records(), 1);
    // The time of the record is kept to compare it later: a repeated posting must not write over
    // it. Style 121 includes the milliseconds.
    const QString recorded = db.Scalar("SELECT Convert(varchar(30), DatePosted, 121) FROM Billing..tbVelkPostedDoctorsReport").toString();
    // D001 again: said of him, by name; nothing is marked or recorded again.
    EXPECT_EQ(post(nov16, nov30, "D001").text,
              "Nothing of the disbursement of 11/16/2026 to 11/30/2026 is left to post for DR. SANTIAGO, RAMON (D001).");
    EXPECT_EQ(postedStamps(), 1);
    EXPECT_EQ(db.Scalar("SELECT Convert(varchar(30), DatePosted, 121) FROM Billing..tbVelkPostedDoctorsReport").toString(), recorded);
    // His colleague's fee of the period is still postable.
    EXPECT_EQ(post(nov16, nov30, "D002").text, "Disbursement successfully posted!");
    EXPECT_EQ(postedStamps(), 2);
    // The colleague's posting joins the record already there for the period instead of adding a
    // second one.
    EXPECT_EQ(records(), 1);
    // This fee belongs to D002 as well but is dated December 2, so posting his November period
    // must leave it unmarked.
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbVelkDoctorsFeeCollected WHERE RefNum = 'OR9' AND PostedDate IS NULL"), 1);
}

TEST_F(DisbursementTest, APostedReportIsNotPostedAgain) {
    // A record made by another user, with a time of its own, so that the refusal can be seen to
    // quote both from the record.
    db.Run("INSERT INTO Billing..tbVelkPostedDoctorsReport (StartDate, EndDate, TransType, ClassCode, UserId, DatePosted) "
           "VALUES ('12/01/2026', '12/15/2026', 'CC', 'I', 'C001', '12/10/2026 08:30')");
    fee("OR1", "12/02/2026 09:00", "D001", "26002", "100002", "I", "CA", 1000);
    // A record alone does not close a period; as long as fees are left, it can still be posted.
    // Marking the only fee is what makes this period count as posted.
    db.Run("UPDATE Billing..tbVelkDoctorsFeeCollected SET PostedDate = '12/15/2026', DocNumber = 'I261215CC'");
    frmPerDoctorPerOR& w = open(1);
    setPeriod(w.dtpReportDate[0], w.dtpReportDate[1]);
    w.cmdPost->click();
    EXPECT_EQ(scripted->lastMessage().text, "Transaction for 12/01/2026 to 12/15/2026 has already been posted by C001 last 12/10/2026 8:30:00 AM.");
    EXPECT_EQ(postedStamps(), 1);
    EXPECT_EQ(records(), 1);
    EXPECT_FALSE(ui().hourglassOn());
}

TEST_F(DisbursementTest, TheCardPagePostsTheRowsLeftAfterExclusion) {
    // The letters become ids by arithmetic: A is D001 with admission 26001, B is D002 with 26002,
    // and C is D001 again with 26003. Having two fees of one doctor matters for the count of
    // headers at the end.
    for (const char* ref : {"A", "B", "C"}) fee(ref, "12/03/2026", QString("D00%1").arg(ref[0] == 'B' ? 2 : 1), QString("2600%1").arg(ref[0] - 'A' + 1),
                                                "100001", "I", "CD", 500);
    frmPerDoctorPerOR& w = open(2);
    setPeriod(w.dtpReportDate[2], w.dtpReportDate[3]);
    w.cmdGenerate->click();
    ASSERT_EQ(w.ctlCard->Rows(), 4);
    // The heading row current: nothing asked.
    w.ctlCard->SetRow(0);
    w.cmdOption3->click();
    EXPECT_TRUE(scripted->messages().isEmpty());
    w.ctlCard->SetRow(1);
    scripted->pushAnswer(vbNo);
    w.cmdOption3->click();
    EXPECT_EQ(scripted->lastMessage().text, "Do you really wish to delete row?");
    EXPECT_EQ(scripted->lastMessage().title, "Warning!");
    EXPECT_EQ(w.ctlCard->Rows(), 4);
    // The rows move up after each removal, so taking out row 1 twice removes the first two fees
    // and leaves 26003.
    for (int i = 0; i < 2; ++i) {
        w.ctlCard->SetRow(1);
        scripted->pushAnswer(vbYes);
        w.cmdOption3->click();
    }
    ASSERT_EQ(w.ctlCard->Rows(), 2);
    EXPECT_EQ(w.ctlCard->GetText(1, 5), "26003");
    db.ClearLog();
    w.cmdCardPost->click();
    // One stamp is sent for each row left, with the end of the period as the posting date and the
    // row's own card date after it. The record follows the stamps, and the list is read again at
    // the end so that it shows what is still unpaid.
    EXPECT_EQ(sent().filter(QRegularExpression("^Billing")),
              (QStringList{"Billing..sp_Velk_CheckDocPosted '12/01/2026', '12/15/2026', 'E042', 'CD', 'I'",
                           "Billing..sp_VELK_Update_DocPostingDate_Card 'D001','26003','12/15/2026','12/03/2026'",
                           "Billing..sp_Velk_PostDoctorsReport '12/01/2026', '12/15/2026', 'E042', 'CD', 'I'",
                           "Billing..sp_Bill_DoctorsReport_Card '12/01/2026', '12/15/2026', 'I'"}));
    EXPECT_EQ(scripted->lastMessage().text, "Charges successfully updated!");
    EXPECT_EQ(postedStamps(), 1);
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbbillPostedDisbHeader WHERE DocNumber = 'I261215CD'"), 1);
    // The list now holds the two rows excluded: they are still to be paid out, and posting
    // them completes the period, which then counts as posted.
    EXPECT_EQ(w.ctlCard->Rows(), 3);
    w.cmdCardPost->click();
    EXPECT_EQ(scripted->lastMessage().text, "Charges successfully updated!");
    EXPECT_EQ(postedStamps(), 3);
    EXPECT_EQ(records(), 1);
    // The fees left belong to D001 and D002. D001 already has a header in this document and gets
    // no second one, so the count rises from 1 to 2 and not to 3.
    EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbbillPostedDisbHeader WHERE DocNumber = 'I261215CD'"), 2) << "one header per doctor";
    w.cmdCardPost->click();
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("Transaction for 12/01/2026 to 12/15/2026 has already been posted by E042 last "));
    EXPECT_EQ(postedStamps(), 3);
}

// One period posted in parts, from the DETAILED page: a doctor first and the others later,
// or the bank copy and then the local one. Each part pays out what it chose, the period
// keeps one record and one document, and only when nothing is left does it count as posted.
TEST_F(DisbursementTest, APeriodIsPostedInPartsUntilNothingIsLeft) {
    using Choice = std::function<void(frmPerDoctorPerOR&)>;
    // Both copies are chosen on purpose, so the doctor's bank account plays no part. The id is
    // written last, after the clicks.
    const auto perDoctor = [](const char* id) -> Choice {
        return [id](frmPerDoctorPerOR& w) {
            w.optAll->click();
            w.optReportOption[3]->click();
            w.txtDoctorID->setText(id);
        };
    };
    // Choosing all doctors also clears an id left over from the part posted before.
    const auto copy = [](const char* option) -> Choice {
        return [option](frmPerDoctorPerOR& w) {
            w.optReportOption[2]->click();
            w.findChild<QRadioButton*>(option)->click();
        };
    };
    struct Case {
        const char* name;
        Choice first, second;
    };
    const Case cases[] = {
        {"OneDoctorThenAll", perDoctor("D002"), copy("optAll")},
        {"OneDoctorThenAnother", perDoctor("D002"), perDoctor("D001")},
        {"BankCopyThenLocal", copy("optBank"), copy("optLocal")},  // D001 has a bank account, D002 none
    };
    const auto post = [this](const Choice& choice) {
        frmPerDoctorPerOR& w = open(1);
        setPeriod(w.dtpReportDate[0], w.dtpReportDate[1]);
        choice(w);
        w.cmdPost->click();
        return scripted->lastMessage().text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves the period completely posted, and without this the next one would
        // be refused at its first posting.
        db.Run("DELETE FROM Billing..tbVelkDoctorsFeeCollected; DELETE FROM Billing..tbVelkPostedDoctorsReport; "
               "DELETE FROM Billing..tbbillPostedDisbHeader");
        fee("OR1", "12/02/2026 09:00", "D001", "26002", "100002", "I", "CA", 1000);
        fee("OR2", "12/03/2026 09:00", "D002", "26003", "100003", "I", "CA", 500);
        fee("OR0", "11/30/2026 09:00", "D002", "26003", "100003", "I", "CA", 700);  // before the period
        // Each part marks one fee: the count goes from 1 to 2, while the record and the document
        // number stay the same for both.
        EXPECT_EQ(post(c.first), "Disbursement successfully posted!");
        EXPECT_EQ(postedStamps(), 1);
        EXPECT_EQ(post(c.second), "Disbursement successfully posted!");
        EXPECT_EQ(postedStamps(), 2);
        EXPECT_EQ(records(), 1);
        EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbVelkDoctorsFeeCollected WHERE DocNumber = 'I261215CC'"), 2);
        // The amounts are looked up by doctor to show that each header holds his own fee. With the
        // November fee included, D002 would have 1,200 and not 500.
        EXPECT_EQ(db.Scalar("SELECT GrossAmount FROM Billing..tbbillPostedDisbHeader WHERE DocNumber = 'I261215CC' AND DoctorID = 'D001'").toDouble(), 1000);
        EXPECT_EQ(db.Scalar("SELECT GrossAmount FROM Billing..tbbillPostedDisbHeader WHERE DocNumber = 'I261215CC' AND DoctorID = 'D002'").toDouble(), 500);
        // Nothing left: every further posting of the period is refused.
        EXPECT_TRUE(post(copy("optAll")).startsWith("Transaction for 12/01/2026 to 12/15/2026 has already been posted by E042 last "));
        EXPECT_EQ(postedStamps(), 2);
    }
}

// The Check and Card lists post exactly the rows they show, not the doctor's earlier fees on
// the same admission, and the unposting (mode 7, the in-patients' transaction type) takes
// back exactly what the posting marked.
TEST_F(DisbursementTest, AListPostsExactlyItsRowsAndTheUnpostingTakesThemBack) {
    struct Case {
        const char* type;
        bool card;
        const char* unpostOption;
        const char* document;
    };
    // The document ends in the type of the list, and its date is the end of the period, November
    // 30. The unposting must be given the matching transaction type to find it.
    const Case cases[] = {{"CH", false, "optCheck", "I261130CH"}, {"CD", true, "optCard", "I261130CD"}};
    RegisterDoctors();  // the unposting routine
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        db.Run("DELETE FROM Billing..tbVelkDoctorsFeeCollected");
        // Same doctor and same admission as F40, but from the period before. Marking by doctor and
        // admission alone would take this fee along, and that is what the test guards against.
        fee("F32", "11/15/2026 10:00", "D002", "26003", "100003", "I", c.type, 1500);  // the period before
        fee("F40", "11/20/2026 10:00", "D002", "26003", "100003", "I", c.type, 2000);
        fee("F41", "11/25/2026 10:00", "D001", "26002", "100002", "I", c.type, 3000);
        frmPerDoctorPerOR& w = open(2);
        // The Card page uses the third and fourth date fields, the Check page the fifth and sixth.
        const int from = c.card ? 2 : 4;
        setPeriod(w.dtpReportDate[from], w.dtpReportDate[from + 1], QDate(2026, 11, 16), QDate(2026, 11, 30));
        (c.card ? w.cmdGenerate : w.cmdGenerateCheck)->click();
        ctlGrid* grid = c.card ? w.ctlCard : w.ctlCheck;
        ASSERT_EQ(grid->Rows(), 3);
        // 2,000 and 3,000 make 5,000; less 10 percent tax, 500, and the 2.5 percent charge, 125,
        // the net total is 4,375.
        EXPECT_EQ((c.card ? w.lblCardTotal : w.lblCheckTotal)->text(), "Rows: 2     Total Amount: 5,000.00     Total Net Amount: 4,375.00");
        (c.card ? w.cmdCardPost : w.cmdPostCheck)->click();
        EXPECT_EQ(scripted->lastMessage().text, "Charges successfully updated!");
        // A fee without a document number comes back as a dash, so it cannot be mistaken for a fee
        // that was not found.
        const auto document = [this](const char* ref) {
            return db.Scalar(QString("SELECT IsNull(DocNumber, '-') FROM Billing..tbVelkDoctorsFeeCollected WHERE RefNum = '%1'").arg(ref)).toString();
        };
        EXPECT_EQ(document("F40"), c.document);
        EXPECT_EQ(document("F41"), c.document);
        EXPECT_EQ(document("F32"), "-") << "not listed, not paid out";
        EXPECT_EQ(count("SELECT Count(*) FROM Billing..tbVelkDoctorsFeeCollected WHERE RefNum = 'F32' AND PostedDate IS NULL"), 1);
        // The fee of the period before is still listed there.
        setPeriod(w.dtpReportDate[from], w.dtpReportDate[from + 1], QDate(2026, 11, 1), QDate(2026, 11, 15));
        (c.card ? w.cmdGenerate : w.cmdGenerateCheck)->click();
        // The heading and F32, which can still be paid out with its own period.
        EXPECT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->GetText(1, 5), "26003");

        frmPerDoctorPerOR& u = open(7);
        setPeriod(u.dtpReportDate[0], u.dtpReportDate[1], QDate(2026, 11, 16), QDate(2026, 11, 30));
        // The frame with the transaction types shows for in-patients, so the class must be chosen
        // before the type can be.
        u.optInPatient->click();
        ASSERT_FALSE(u.fraTransType->isHidden());
        u.findChild<QRadioButton*>(c.unpostOption)->click();
        u.cmdView->click();
        EXPECT_EQ(scripted->lastMessage().text, "Transaction successfully unposted!");
        // Nothing may be left of the posting: no marks, no period record and no document header.
        EXPECT_EQ(postedStamps(), 0);
        EXPECT_EQ(records(), 0);
        EXPECT_EQ(count(QString("SELECT Count(*) FROM Billing..tbbillPostedDisbHeader WHERE DocNumber = '%1'").arg(c.document)), 0);
        u.optCC->click();
        u.close();
    }
}

TEST_F(DisbursementTest, ABlankListRecordsNothing) {
    frmPerDoctorPerOR& w = open(2);
    setPeriod(w.dtpReportDate[4], w.dtpReportDate[5]);
    w.cmdGenerateCheck->click();
    // Also a list whose rows were all excluded but the last, which is emptied in place.
    fee("OR1", "12/02/2026", "D001", "26002", "100002", "I", "CH", 100);
    // In the first round the fee is already in the database, but the list was read before it was
    // added and is still blank. The posting works from the rows shown, so that fee must not be
    // paid out either.
    for (bool emptiedRow : {false, true}) {
        if (emptiedRow) {
            w.cmdGenerateCheck->click();
            w.ctlCheck->SetRow(1);
            scripted->pushAnswer(vbYes);
            w.cmdExcude->click();
        }
        w.cmdPostCheck->click();
        EXPECT_EQ(scripted->lastMessage().text, "An error occurred while updating the charges!");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        // The window remembers the failure, not just the message; a caller can ask for the result
        // afterwards.
        EXPECT_FALSE(w.Success());
        EXPECT_EQ(records(), 0);
        EXPECT_EQ(postedStamps(), 0);
    }
}

TEST_F(DisbursementTest, AFailingStampKeepsNothing) {
    for (const char* adm : {"26001", "26002", "26003"}) fee(QString("OR") + adm, "12/02/2026", "D001", adm, "100002", "O", "CH", 100);
    db.Define("Billing", R"(CREATE PROCEDURE sp_VELK_Update_DocPostingDate @DoctorID varchar(10), @IDNum varchar(10), @PostingDate varchar(10)
AS
BEGIN
    UPDATE tbVelkDoctorsFeeCollected SET PostedDate = Convert(datetime, @PostingDate) WHERE DoctorID = @DoctorID AND IDNum = @IDNum
    IF @IDNum = '26002' RAISERROR('The posting date cannot be stamped.', 16, 1)
END)");
    frmPerDoctorPerOR& w = open(2);
    w.optOutPatient->click();  // the Check page's class follows the DETAILED page
    setPeriod(w.dtpReportDate[4], w.dtpReportDate[5]);
    w.cmdGenerateCheck->click();
    EXPECT_EQ(w.ctlCheck->Rows(), 2);  // the Check page lists in-patients
    // The list brought none of the out-patient fees, so three rows are written into the grid by
    // hand, with the doctor's id in column 3 and the admission in column 5.
    for (int r = 1; r <= 3; ++r) {
        w.ctlCheck->SetRows(r + 1);
        w.ctlCheck->SetText(r, 3, "D001");
        w.ctlCheck->SetText(r, 5, QString("2600%1").arg(r));
    }
    db.ClearLog();
    w.cmdPostCheck->click();
    EXPECT_TRUE(scripted->lastMessage().text.contains("The posting date cannot be stamped."));
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    // The third row is never sent: the first error ends the posting.
    EXPECT_EQ(sentStarting("Billing..sp_VELK_Update_DocPostingDate").size(), 2);
    // The mark of 26001 had succeeded by itself and is gone too, so the stamps of one posting
    // stand or fall together.
    EXPECT_EQ(postedStamps(), 0);
    EXPECT_EQ(records(), 0);
    EXPECT_FALSE(w.Success());
}

// A period that ends before it starts is refused before anything is marked or recorded, and
// by the server's record of a posted report.
TEST_F(DisbursementTest, ABackwardPeriodIsNeverPosted) {
    fee("OR1", "11/20/2026", "D001", "26002", "100002", "I", "CA", 100);
    frmPerDoctorPerOR& w = open(1);
    setPeriod(w.dtpReportDate[0], w.dtpReportDate[1], QDate(2026, 11, 30), QDate(2026, 11, 16));
    db.ClearLog();
    w.cmdPost->click();
    EXPECT_EQ(scripted->lastMessage().text, "The period 11/30/2026 to 11/16/2026 ends before it starts. Please enter the period again.");
    // The window refuses the period by itself, without asking the server anything.
    EXPECT_TRUE(sent().filter(QRegularExpression("^Billing")).isEmpty()) << sent().join(" | ").toStdString();
    // The procedure is called directly, past the window's check, to show that the server holds the
    // same rule on its own.
    EXPECT_THROW(db.Execute("Billing..sp_Velk_PostDoctorsReport '11/30/2026', '11/16/2026', 'E042', 'CC', 'I'"), DbError);
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(postedStamps(), 0);
}

TEST_F(DisbursementTest, TwoWorkstationsPostingOnePeriodRecordItOnce) {
    fee("OR1", "12/02/2026", "D001", "26002", "100002", "I", "CA", 100);
    // The first workstation has recorded the period. The second call stands for a workstation that
    // had passed its own check before that, so only the procedure can still stop a second record.
    db.Execute("Billing..sp_Velk_PostDoctorsReport '12/01/2026', '12/15/2026', 'C001', 'CC', 'I'");
    EXPECT_THROW(db.Execute("Billing..sp_Velk_PostDoctorsReport '12/01/2026', '12/15/2026', 'E042', 'CC', 'I'"), DbError);
    EXPECT_EQ(records(), 1);
}

TEST_F(DisbursementTest, TheUnpostingModeReportsItsRoutine) {
    int runs = 0;
    // The routine is given the window and reports back through its success flag, which the message
    // after the click depends on. It holds a reference to runs, so it must not stay registered
    // after this test.
    frmPerDoctorPerOR::SetRoutine(frmPerDoctorPerOR::Routine::UnpostDisbursement, [&](frmPerDoctorPerOR& w) {
        w.SetSuccess(true);
        ++runs;
    });
    frmPerDoctorPerOR& w = open(7);
    w.cmdView->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scripted->lastMessage().text, "Transaction successfully unposted!");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
}

// The report files over the demo month: each opens with its values, lists rows and prints
// cleanly on letter paper.
TEST(DisbursementReportFiles, EveryFileListsTheDemoMonth) {
    auto demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    // The three lists differ in their last places, as the pages do: caption, letter and title for
    // DETAILED, letter before caption for Card, and no title for Check. A report file takes them
    // by position, so they cannot be exchanged.
    const QVariantList detailed = {"11/01/2026", "11/30/2026", "", "TARVEN", 3, "ADDRESS", "CLERK", "W", " - BOTH BANK & LOCAL", "I", "IN-PATIENT"};
    const QVariantList card = {"11/01/2026", "11/30/2026", "", "TARVEN", 3, "ADDRESS", "CLERK", "W", "I", "BOTH BANK & LOCAL", "IN-PATIENT (CARD)"};
    const QVariantList check = {"11/01/2026", "11/30/2026", "", "TARVEN", 3, "ADDRESS", "CLERK", "W", "BOTH BANK & LOCAL", "I"};
    QVariantList ar = detailed;
    // Position 9 is the class letter in the DETAILED order.
    ar[9] = "A";
    const std::pair<const char*, QVariantList> files[] = {
        {"rptDoctorsReportDetails", detailed}, {"rptDoctorsReportDetailsAR", ar}, {"rptDoctorsReportGroupByDay", detailed},
        {"rptDoctorsReportGroupByDayAR", ar}, {"rptDoctorsReportAR_GroupbyWTax", ar}, {"rptDoctorsReportAR", ar},
        {"rptDoctorsReport_GroupbyWTax", detailed}, {"rptDoctorsReport", detailed}, {"rptDoctorsReportDetails_CardbyDay", card},
        {"rptDoctorsReport_Card_GroupbyWTax", card}, {"rptDoctorsReport_Card", card}, {"rptDoctorsReportDetails_Card", card},
        {"rptDoctorsReport_CheckGroupbyDay", check}, {"rptDoctorsReport_Check_GroupbyWTax", check}, {"rptDoctorsReport_Check", check},
        {"rptDoctorsReportDetails_Check", check},
    };
    QVariantList payroll = detailed;
    // The payroll report is for one doctor, so it needs an id in position 2 and the kind 4 in
    // position 4, as the window passes them.
    payroll[2] = "D001";
    payroll[4] = 4;
    std::vector<std::pair<const char*, QVariantList>> all(std::begin(files), std::end(files));
    all.emplace_back("rptDoctorsReportDetailsPayroll", payroll);
    // The loop goes on after a failing file and names it, so a single run shows all the files that
    // fail.
    for (const auto& [name, values] : all) EXPECT_TRUE(ExpectFilePrints(demo, "QTN", name, values).contains("Grand Total")) << name;
}

}  // namespace
}  // namespace ar::test
