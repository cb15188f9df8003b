// The daily charges window: the file by class mode, "New Format" and site, the ten values
// with and without a section head, the out-patient status and the receivable detail by class
// as their commands lay the window out; the additional reports window's menu by site and
// what each command opens; and the credit and collection figures with their ending balances.
#include "DailyReportsTestSupport.h"

#include "aging/RegisterAging.h"
#include "aging/frmAccountsReceivable_byPeriod.h"
#include "billing/frmStatementOfAccounts.h"
#include "reports/RegisterReports.h"
#include "reports/frmReportPeriod.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace ar::test {
namespace {

// Opens the daily charges, additional reports and credit and collection windows as a user would
// and checks what each does. A test sets gClientName and queues message answers first, then
// registers a hook for a modal window and triggers the command; the hook fills the controls while
// the window is up. The run it starts is captured in reports with its file, values and caption,
// and message boxes land in scripted, so both are read after the command returns. This fixture
// adds a section head and a sign-in date to the rows of DailyReportsTest, while the tests after
// the layout cases work on DailyReportsTest directly.
class DailyChargesTest : public DailyReportsTest {
protected:
    void SetUp() override {
        DailyReportsTest::SetUp();
        // SH01 is the code the tests type into the section head box; its name and title come back
        // as the fifth and sixth report values. This insert runs after the base SetUp has cleared
        // the log, so a test that reads sent statements clears the log again.
        db.Run("INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title, Status) VALUES ('SH01', 'ROSARIO VILLAR', 'SUPERVISOR', 'Y')");
        // The sign-in date caps the beginning date and is also its starting value, so the dates
        // the tests set there must not be later than 12/10/2026.
        gCurDate = "12/10/2026 08:00:00";
        RegisterReports();
        frmMain::instance().show();
    }
    // The same instance the menu command shows, so a hook can reach its controls by name instead
    // of casting the widget it is handed.
    frmOPDCharges& window() { return frmOPDCharges::instance(); }
    // Types into a code box and leaves it.
    void typeAndLeave(QLineEdit* box, const QString& text) {
        // The box must hold the focus first, otherwise the Tab below would not be a departure from
        // it and the look-up would not be exercised.
        box->setFocus();
        // setText replaces the whole content without key events, so key filtering plays no part
        // here; the Tab is what makes the box act on the code.
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
};

// One run of the daily charges window: what is set in it and the file expected. The name becomes
// part of the test's name, so it must be unique in the table and hold just letters, digits or
// underscores.
struct ChargesCase {
    const char* name;
    const char* site;
    bool byClass;
    bool newFormat;   // as left after the class mode's own setting
    bool sectionHead;
    const char* patientType;  // the option chosen: I, O or A
    const char* file;
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the bytes
// of the struct.
void PrintTo(const ChargesCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class ChargesRun : public DailyChargesTest, public ::testing::WithParamInterface<ChargesCase> {};

TEST_P(ChargesRun, TheModeFormatAndSiteGiveTheFileAndTenValues) {
    const ChargesCase& c = GetParam();
    gClientName = c.site;
    // The hook must be in place before the menu item is triggered below, since it runs during that
    // call. Capturing locals by reference works because the call returns before they go out of
    // scope.
    scripted->onModal("frmOPDCharges", [&](QWidget*) {
        frmOPDCharges& w = window();
        EXPECT_TRUE(w.fraPatientType->isVisible());
        EXPECT_EQ(w.lblTitle->text(), "Daily Charges");
        typeAndLeave(w.txtAccount[0], "HMO001");
        EXPECT_EQ(w.txtAccount[1]->text(), "MEDICARD");
        if (c.sectionHead) typeAndLeave(w.txtCollector[0], "SH01");
        if (c.byClass) {
            // Entering the class mode clears the account typed above, which is why the class cases
            // expect empty account code, name and address values.
            w.chkBC->click();
            EXPECT_EQ(w.txtAccount[0]->text(), "") << "the class mode empties the account";
            EXPECT_FALSE(w.txtAccount[0]->isEnabled());
            EXPECT_TRUE(w.chkNewFormat->isChecked());
            // A class code taken as the box holds it: the look-up is the kit's, tested there.
            w.txtAccount[3]->setText("HMO");
        }
        // Set after the class mode click, because that click ticks New Format by itself. Placed
        // earlier, ClassPlain would run with the box ticked and get the summary file.
        w.chkNewFormat->setChecked(c.newFormat);
        (QString(c.patientType) == "O" ? w.optOutPatient : QString(c.patientType) == "A" ? w.optAll : w.optInPatient)->click();
        // The end is set one day before the beginning. Both dates are expected in the report
        // exactly as set, 12/02/2026 and then 12/01/2026, neither swapped nor corrected.
        w.dtpBeginningDate->setDate(QDate(2026, 12, 2));
        w.dtpEndDate->setDate(QDate(2026, 12, 1));
        // Clicking this option starts the run, so every other control has to be set by now.
        w.optOptions[0]->click();
        EXPECT_TRUE(w.isVisible()) << "the window stays open";
    });
    // QTN brings up one question before the report goes out. The answer must be queued before the
    // command; No leaves that question as the single message, where Yes would be followed by a
    // second one.
    if (gClientName == "QTN") scripted->pushAnswer(vbNo);
    frmMain::instance().menuItem("mnuOPDCharges")->trigger();
    // An ASSERT, since reports[0] is read below; the last message shown is printed because it
    // often tells why no report came out.
    ASSERT_EQ(reports.size(), 1) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
    // The order is fixed: account code, hospital address, account name, account address, section
    // head name and title, beginning, end, patient type, class code. A part that does not apply is
    // sent as an empty string, so the count stays at ten in both modes.
    const QVariantList values = c.byClass
        ? QVariantList{"", "12 Main St.", "", "", c.sectionHead ? "ROSARIO VILLAR" : "", c.sectionHead ? "SUPERVISOR" : "", "12/02/2026", "12/01/2026",
                       c.patientType, "HMO"}
        : QVariantList{"HMO001", "12 Main St.", "MEDICARD", "MAKATI", c.sectionHead ? "ROSARIO VILLAR" : "", c.sectionHead ? "SUPERVISOR" : "",
                       "12/02/2026", "12/01/2026", c.patientType, ""};
    EXPECT_EQ(reports[0].values, values);
    EXPECT_EQ(reports[0].caption, "Daily Charges");
    EXPECT_TRUE(reports[0].groupTree);
    EXPECT_EQ(scripted->messages().size(), gClientName == "QTN" ? 1 : 0);
}

// The site matters for the file just when New Format is on: ZEPT then gets the HMO files and the
// other sites the Summary ones. With New Format off, ZEPT gets the same file as the rest, as
// AccountPlainZept with DailyOPDCharges.rpt shows. The class mode picks the BC variant of each.
// Patient type and section head vary across the rows without affecting the file.
const ChargesCase kCharges[] = {
    {"AccountPlain", "TEST", false, false, true, "I", "DailyOPDCharges.rpt"},
    {"AccountNewFormat", "QTN", false, true, false, "O", "DailyOPDCharges_Summary.rpt"},
    {"AccountNewFormatZept", "ZEPT", false, true, true, "A", "DailyCharges_HMO.rpt"},
    {"AccountPlainZept", "ZEPT", false, false, false, "I", "DailyOPDCharges.rpt"},
    {"ClassNewFormat", "TEST", true, true, true, "A", "DailyOPDChargesBC_Summary.rpt"},
    {"ClassNewFormatZept", "ZEPT", true, true, false, "O", "DailyChargesBC_HMO.rpt"},
    {"ClassPlain", "QTN", true, false, true, "I", "DailyOPDChargesBC.rpt"},
    {"ClassPlainZept", "ZEPT", true, false, false, "A", "DailyOPDChargesBC.rpt"},
};

INSTANTIATE_TEST_SUITE_P(Modes, ChargesRun, ::testing::ValuesIn(kCharges), [](const auto& info) { return std::string(info.param.name); });

// The code is doubled for the statement but not for the report: 12'3 goes to the server as
// '12''3', while the first report value stays 12'3. The log must hold exactly one look-up.
TEST_F(DailyChargesTest, AnAccountCodeWithAnApostropheReachesTheServerEscaped) {
    gClientName = "TEST";
    scripted->onModal("frmOPDCharges", [&](QWidget*) {
        // Typed keys refuse the apostrophe; a pasted-in code reaches the look-up as it is.
        window().txtAccount[0]->setText("12'3");
        window().optOptions[0]->click();
    });
    // Drops the fixture's own statements, so the comparison below sees what the window sent.
    db.ClearLog();
    OpenDailyCharges();
    EXPECT_EQ(sentStarting("Billing..sp_Velk_GetAccountName"), QStringList{"Billing..sp_Velk_GetAccountName '12''3'"});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values.value(0), "12'3");
}

TEST_F(DailyChargesTest, AFailedSectionHeadEmptiesTheRowAndTheKeptTitleSilently) {
    gClientName = "TEST";
    scripted->onModal("frmOPDCharges", [&](QWidget*) {
        frmOPDCharges& w = window();
        typeAndLeave(w.txtAccount[0], "HMO001");
        // A valid head goes in first, so that there is a name and a kept title for the failed
        // look-up to empty; starting with NOBODY would pass even if nothing were cleared.
        typeAndLeave(w.txtCollector[0], "SH01");
        EXPECT_EQ(w.SectionHeadTitle(), "SUPERVISOR");
        typeAndLeave(w.txtCollector[0], "NOBODY");
        EXPECT_EQ(w.txtCollector[1]->text(), "");
        EXPECT_EQ(w.SectionHeadTitle(), "");
        EXPECT_TRUE(scripted->messages().isEmpty()) << "a section head not found says nothing";
        // The beginning cannot pass the sign-in date; the end can.
        EXPECT_EQ(w.dtpBeginningDate->maximumDate(), QDate(2026, 12, 10));
        EXPECT_EQ(w.dtpBeginningDate->date(), QDate(2026, 12, 10));
        EXPECT_EQ(w.dtpEndDate->date(), kToday);
        // The first click enters the class mode and enables the class box; the second click below
        // leaves it, which both empties and disables that box.
        w.chkBC->click();
        EXPECT_TRUE(w.txtAccount[3]->isEnabled());
        w.txtAccount[3]->setText("HMO");
        w.chkBC->click();
        EXPECT_EQ(w.txtAccount[3]->text(), "") << "leaving the class mode empties the class";
        EXPECT_FALSE(w.txtAccount[3]->isEnabled());
    });
    OpenDailyCharges();
}

// One menu command that reuses the daily charges window in another layout. The type is what
// ReportType() returns and what the report's caption must be; the title is the wording on the two
// labels and may differ in case.
struct LayoutCase {
    const char* menu;
    const char* type;
    const char* title;
    const char* file;
    QVariantList values;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.menu; }

class StatusAndDetail : public DailyChargesTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(StatusAndDetail, TheCommandLaysTheWindowOutAndTheRunSendsItsValues) {
    const LayoutCase& c = GetParam();
    gClientName = "QTN";
    // Answers are used in the order the messages appear: Yes to the export question, then OK to
    // the notice that the export succeeded.
    scripted->pushAnswer(vbYes);
    scripted->pushAnswer(vbOK);
    // Chooses between the two layouts: the status report goes by account, the receivable detail by
    // business class.
    const bool status = QString(c.menu) == "mnuOutPatientAccountStatus";
    scripted->onModal("frmOPDCharges", [&](QWidget*) {
        frmOPDCharges& w = window();
        EXPECT_EQ(w.lblTitle->text(), c.title);
        EXPECT_EQ(w.lblSTitle->text(), c.title);
        EXPECT_EQ(w.ReportType(), c.type);
        EXPECT_FALSE(w.fraPatientType->isVisible());
        EXPECT_EQ(w.txtAccount[3]->isVisible(), !status);
        EXPECT_EQ(w.lblBusinessClass->isVisible(), !status);
        EXPECT_TRUE(w.lblCertifiedBy->isVisible());
        if (status) {
            EXPECT_FALSE(w.chkBC->isVisible());
            typeAndLeave(w.txtAccount[0], "CO0101");
        } else {
            // The detail command fixes the window in class mode: the box is ticked and locked, so
            // the account stays disabled and the class code is the one filter left to type.
            EXPECT_TRUE(w.chkBC->isChecked());
            EXPECT_FALSE(w.chkBC->isEnabled());
            EXPECT_FALSE(w.chkNewFormat->isVisible());
            EXPECT_FALSE(w.txtAccount[0]->isEnabled());
            typeAndLeave(w.txtAccount[3], "CORP");
        }
        // The end date is left alone, so the 12/12/2026 in the expected values is the window's own
        // default.
        w.dtpBeginningDate->setDate(QDate(2026, 12, 1));
        w.optOptions[0]->click();
    });
    frmMain::instance().menuItem(c.menu)->trigger();
    ASSERT_EQ(reports.size(), 1) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].caption, c.type);
    ASSERT_EQ(scripted->messages().size(), 2);
    EXPECT_EQ(scripted->messages()[0].text, "Do you wish to export the report?");
    // Just the start is compared, because the export path follows it.
    EXPECT_TRUE(scripted->messages()[1].text.startsWith("Report was successfully exported to "));
}

// The two layouts send different lists, and neither matches the ten daily charges values. Status
// sends dates, address and account; detail puts the hospital name before the address and ends with
// the class code.
const LayoutCase kLayouts[] = {
    {"mnuOutPatientAccountStatus", "Out-Patient Account Status", "Out-Patient Account Status", "OPDAccountStatus.rpt",
     {"12/01/2026", "12/12/2026", "12 Main St.", "CO0101"}},
    {"mnuARVer1Detailed", "ACCOUNT RECEIVABLE REPORT - DETAILED", "Account Receivable Report - Detailed", "AccountReceivableReportDetail.rpt",
     {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St.", "CORP"}},
};

INSTANTIATE_TEST_SUITE_P(Commands, StatusAndDetail, ::testing::ValuesIn(kLayouts), [](const auto& info) { return std::string(info.param.menu); });

// ---------------------------------------------------------------------------------------------
// The additional reports window

struct MenuCase {
    const char* site;
    QStringList shown;  // the top items shown
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.site; }

class AdditionalMenu : public DailyReportsTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(AdditionalMenu, TheSiteDecidesWhichItemsShow) {
    // The site has to be set before the window opens, as the visibility of the items is checked
    // right after.
    gClientName = GetParam().site;
    OpenAdditionalReports();
    frmAdditionalReports& w = frmAdditionalReports::instance();
    EXPECT_EQ(w.windowTitle(), "Reports");
    QStringList shown;
    // The names are tried in this fixed order and the lists are compared in order, so the expected
    // lists must follow it too: for TOBEX, mnuTransmittalReport comes before
    // mnuCompanyIncomeReport.
    for (const char* name : {"mnuSalaryDeduct", "mnuEmpDiscount", "mnuDailyCharges", "mnuTransmittalReport", "mnuUntransmitted", "mnuPostedtrans",
                             "mnuCompanyIncomeReport"})
        if (w.item(name)->isVisible()) shown << name;
    EXPECT_EQ(shown, GetParam().shown);
    // The window opens as a child and not as a modal, so no hook is needed to look at it.
    EXPECT_EQ(scripted->childrenShown(), QStringList{"frmAdditionalReports"});
}

// Must stay above kMenus, which builds its lists from this one; objects in one source file are
// initialised in the order they are defined.
const QStringList kEverywhere = {"mnuSalaryDeduct", "mnuEmpDiscount"};

const MenuCase kMenus[] = {
    {"QTN", kEverywhere},
    {"LUP", kEverywhere + QStringList{"mnuDailyCharges"}},
    {"TOBEX", kEverywhere + QStringList{"mnuTransmittalReport", "mnuCompanyIncomeReport"}},
    {"ZKP", kEverywhere + QStringList{"mnuPostedtrans"}},
    {"NWF", kEverywhere + QStringList{"mnuPostedtrans"}},
    {"KXRB", kEverywhere + QStringList{"mnuPostedtrans"}},
};

INSTANTIATE_TEST_SUITE_P(Sites, AdditionalMenu, ::testing::ValuesIn(kMenus), [](const auto& info) { return std::string(info.param.site); });

// One command of the additional reports menu. When the window is empty the check is null, and it
// is never called because no hook is registered for it.
struct AdditionalCommand {
    const char* item;
    const char* window;  // empty: nothing opens
    std::function<void()> check;  // run while the window shows
};

TEST_F(DailyReportsTest, EachAdditionalCommandPreparesItsWindowModally) {
    gClientName = "TOBEX";
    RegisterAging();
    RegisterReports();
    const AdditionalCommand commands[] = {
        {"mnuSalaryDeduct", "frmReportPeriod", [] { EXPECT_EQ(frmReportPeriod::instance().ReportType(), "SALARY DEDUCTION"); }},
        {"mnuEmpDiscount", "frmReportPeriod", [] { EXPECT_EQ(frmReportPeriod::instance().ReportType(), "EMPLOYEE DISCOUNT"); }},
        {"mnuSummaryDailyCharges", "frmReportPeriod",
         [] {
             EXPECT_EQ(frmReportPeriod::instance().ReportType(), "Summary Report - Daily Charges");
             EXPECT_FALSE(frmReportPeriod::instance().chkWithProf->isVisible());
         }},
        {"mnuDetailedDailyCharges", "frmAccountsReceivable_byPeriod",
         [] {
             EXPECT_EQ(frmAccountsReceivable_byPeriod::instance().ReportType(), "Detailed Report - Daily Charges");
             EXPECT_TRUE(frmAccountsReceivable_byPeriod::instance().fraOptions->isVisible());
             EXPECT_FALSE(frmAccountsReceivable_byPeriod::instance().chkPF->isVisible());
         }},
        {"mnuEndorsementSummaryInPatient", "frmStatementOfAccounts",
         [] {
             EXPECT_EQ(frmStatementOfAccounts::instance().ReportType(), "Endorsement IN PATIENT");
             EXPECT_TRUE(frmStatementOfAccounts::instance().Frame3->isVisible());
         }},
        {"mnuEndorsementSummaryOutPatient", "frmStatementOfAccounts",
         [] { EXPECT_EQ(frmStatementOfAccounts::instance().ReportType(), "Endorsement OUT PATIENT"); }},
        {"mnuTransDetailed", "frmStatementOfAccounts", [] { EXPECT_EQ(frmStatementOfAccounts::instance().ReportType(), "Endorsement Detailed"); }},
        {"mnuUntransmittedDetailedInPatient", "frmAccountsReceivable_byPeriod",
         [] { EXPECT_EQ(frmAccountsReceivable_byPeriod::instance().ReportType(), "UnTransmitted Accounts - Detailed In Patient"); }},
        {"mnuUntransmittedDetailedOutpatient", "frmAccountsReceivable_byPeriod",
         [] { EXPECT_EQ(frmAccountsReceivable_byPeriod::instance().ReportType(), "UnTransmitted Accounts - Detailed Out Patient"); }},
        {"mnuPostedTransSummary", "frmReportPeriod", [] { EXPECT_EQ(frmReportPeriod::instance().ReportType(), "POSTED TRANSACTION SUMMARY"); }},
        {"mnuPostedtransDetailed", "frmReportPeriod", [] { EXPECT_EQ(frmReportPeriod::instance().ReportType(), "POSTED TRANSACTION DETAILED"); }},
        {"mnuPostedCancel", "", nullptr},
        {"mnuInOutIncome", "frmRepPeriod",
         [] {
             // This command passes its choice through a global, where the other windows opened
             // here are asked for their ReportType().
             EXPECT_EQ(gIncomeReportType, "4");
             EXPECT_TRUE(frmRepPeriod::instance().fraOption->isVisible());
         }},
    };
    frmAdditionalReports& w = frmAdditionalReports::instance();
    for (const AdditionalCommand& c : commands) {
        // A hook left from the previous round would hold a reference to that round's checked flag,
        // which no longer exists.
        scripted->clearModalHooks();
        // Set by the hook itself, so a window that opens without its check having run still fails
        // the case.
        bool checked = false;
        if (QString(c.window).size()) scripted->onModal(c.window, [&](QWidget*) {
            c.check();
            checked = true;
        });
        // modalsShown() keeps growing over the loop, so the count is compared with the one taken
        // just before the trigger.
        const int before = scripted->modalsShown().size();
        w.item(c.item)->trigger();
        EXPECT_EQ(scripted->modalsShown().size() - before, QString(c.window).isEmpty() ? 0 : 1) << c.item;
        EXPECT_EQ(checked, !QString(c.window).isEmpty()) << c.item;
    }
    // These three windows are not among those DailyReportsTest::TearDown deletes, so the test
    // removes them itself.
    delete frmAccountsReceivable_byPeriod::existing();
    delete frmStatementOfAccounts::existing();
    delete frmReportPeriod::existing();
}

TEST_F(DailyReportsTest, TheAdditionalReportsItemIsHiddenAndDisabledAsBuilt) {
    RegisterReports();
    frmMain& main = frmMain::instance();
    // A menu action carries its own visible flag, so this holds without showing the main form.
    EXPECT_FALSE(main.menuItem("mnuAdditionalReport")->isVisible());
    EXPECT_FALSE(main.menuItem("mnuAdditionalReport")->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// The credit and collection figures

TEST_F(DailyReportsTest, TheFiguresListShowsTheLatestMonthWithEndingBalances) {
    frmUploadCCReport& w = frmUploadCCReport::instance();
    w.show();
    // Two of the three fixture rows belong to November; the October row must not appear. The
    // ASSERT guards the row reads below, as topLevelItem returns null for a missing row.
    ASSERT_EQ(w.lvwMain->topLevelItemCount(), 2) << scripted->lastMessage().text.toStdString();
    QStringList headings;
    for (int i = 0; i < w.lvwMain->columnCount(); ++i) headings << w.lvwMain->headerItem()->text(i);
    EXPECT_EQ(headings, QStringList({"Account Name", "AccountNum", "Class", "Beg. Bal.", "A/R", "Collection", "End. Bal."}));
    auto row = [&](int r) {
        QStringList cells;
        for (int i = 0; i < 7; ++i) cells << w.lvwMain->topLevelItem(r)->text(i);
        return cells;
    };
    EXPECT_EQ(row(0), QStringList({"BATANGAS POWER CORP.", "CO0101", "CORP", "1,234,567.25", "0.00", "-34,567.25", "1,200,000.00"}));
    // The ending balance is beginning plus A/R less collection: 5,000.00 + 2,500.50 - 1,200.00 =
    // 6,300.50. The collection is stored as 1200 and shown negated.
    EXPECT_EQ(row(1), QStringList({"MEDICARD", "HMO001", "HMO", "5,000.00", "2,500.50", "-1,200.00", "6,300.50"}));
    // Display Saved Data plays the busy animation and reads nothing.
    EXPECT_NE(w.aniLoading->maximum(), 0);
    // A QProgressBar with minimum and maximum both 0 shows Qt's busy indicator, so a maximum of 0
    // means the animation is on.
    w.cmdGetData->click();
    EXPECT_EQ(w.aniLoading->maximum(), 0);
    EXPECT_EQ(w.lvwMain->topLevelItemCount(), 2);
    // A double-click opens the item window, empty.
    w.lvwMain->itemDoubleClicked(w.lvwMain->topLevelItem(0), 0);
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmUpdateCCReportItem"});
    EXPECT_EQ(frmUpdateCCReportItem::instance().Text3->text(), "");
    EXPECT_EQ(frmUpdateCCReportItem::instance().windowTitle(), "Update Report Item");
    w.close();
}

}  // namespace
}  // namespace ar::test
