// The income of all companies (the income window read by gIncomeReportType) and the daily
// revenue window: the period check, the file, values and group tree of each choice, the
// business-class and revenue-code look-ups, and the menu and toolbar commands.
#include "DailyReportsTestSupport.h"

#include "reports/RegisterReports.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace ar::test {
namespace {

// ---------------------------------------------------------------------------------------------
// Income of all companies

struct IncomeCase {
    const char* name;
    const char* type;
    // Judged against kToday: the end may be today but not later, and the start may equal the end
    // but not pass it.
    QDate start, end;
    bool businessClass;  // BUSINESS CLASS chosen with "CORP" in the box
    const char* file;    // empty: refused
    // Left empty in the refused rows and not compared there, because the test returns first. The
    // same goes for the group tree.
    QVariantList values;
    bool groupTree;
};

void PrintTo(const IncomeCase& c, std::ostream* os) { *os << c.name; }

class IncomeRun : public DailyReportsTest, public ::testing::WithParamInterface<IncomeCase> {};

// The handler plays the user: it sets the period, perhaps a business class, and presses OK. After
// the window is done, the file column decides which half of the checks applies.
TEST_P(IncomeRun, TheTypeAndPeriodGiveTheReportOrTheRefusal) {
    const IncomeCase& c = GetParam();
    scripted->onModal("frmRepPeriod", [&](QWidget*) {
        frmRepPeriod& w = frmRepPeriod::instance();
        EXPECT_EQ(w.Label2[2]->text(), "INCOME REPORT");
        EXPECT_EQ(w.Label2[0]->text(), "");
        w.dtpPeriod[0]->setDate(c.start);
        w.dtpPeriod[1]->setDate(c.end);
        if (c.businessClass) {
            // Clicked rather than set, so whatever the window does on a click happens too. The
            // class is then put in as text, without the Tab key that starts the look-up in the
            // window's own test.
            w.optCompany->click();
            w.txtAccount[3]->setText("CORP");
        }
        w.cmdOK->click();
        // Must be asked here, straight after OK: an accepted period has closed the window by now,
        // while a refused one still shows it.
        EXPECT_EQ(w.isVisible(), QString(c.file).isEmpty()) << "a refused period leaves the window open";
    });
    // The option frame is shown for every row, not just type "4". This lets InSummaryOneDay choose
    // a business class and prove that type "2" leaves it out of its values.
    OpenIncomeReport(c.type, true, [](frmRepPeriod& w) { w.fraOption->setVisible(true); });
    // Stands before the branch, so the wait cursor must be off again after a refusal as well as
    // after a report.
    EXPECT_FALSE(ui().hourglassOn());
    if (QString(c.file).isEmpty()) {
        EXPECT_TRUE(reports.isEmpty());
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->messages()[0].text, "Invalid Report Period...");
        EXPECT_EQ(scripted->messages()[0].buttons, vbOKOnly);
        return;
    }
    ASSERT_EQ(reports.size(), 1) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].caption, "Income Report");
    EXPECT_EQ(reports[0].groupTree, c.groupTree);
}

const QDate kDec1(2026, 12, 1);
// One day past the last allowed end. With today at 12/12/2026 this is 12/13/2026, the smallest
// step that gets a refusal.
const QDate kTomorrow = kToday.addDays(1);
const QVariantList kIncomeFour = {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St."};

// Types "1" to "3" send the period with the hospital's name and address. Type "4" sends three
// values, the last being the class: empty in BothAll, "CORP" in BothBusinessClass. The refused
// rows cover an end of tomorrow for types "1" and "4", and a start after the end for type "2".
const IncomeCase kIncome[] = {
    {"InDetailEndToday", "1", kDec1, kToday, false, "IncomeAll_Inpatient.rpt", kIncomeFour, false},
    {"InDetailEndTomorrow", "1", kDec1, kTomorrow, false, "", {}, false},
    {"InSummaryStartAfterEnd", "2", kToday, kDec1, false, "", {}, false},
    {"InSummaryOneDay", "2", kToday, kToday, true, "IncomeAll_Inpatient_Summary.rpt", {"12/12/2026", "12/12/2026", "Test Hospital", "12 Main St."}, false},
    {"OutSummaryEndToday", "3", kDec1, kToday, true, "IncomeAll_Outpatient_Summary.rpt", kIncomeFour, true},
    {"BothAll", "4", kDec1, kToday, false, "IncomeAll_patient_Summary.rpt", {"12/01/2026", "12/12/2026", ""}, true},
    {"BothBusinessClass", "4", kDec1, kToday, true, "IncomeAll_patient_Summary.rpt", {"12/01/2026", "12/12/2026", "CORP"}, true},
    {"BothEndTomorrow", "4", kDec1, kTomorrow, true, "", {}, true},
};

INSTANTIATE_TEST_SUITE_P(Types, IncomeRun, ::testing::ValuesIn(kIncome), [](const auto& info) { return std::string(info.param.name); });

// Two openings in a row: the first waits and is driven by the handler, the second does not wait
// and shows what has been reset.
TEST_F(DailyReportsTest, TheIncomeWindowTakesANumericClassAsTypedAndLooksUpAName) {
    frmRepPeriod& w = frmRepPeriod::instance();
    scripted->onModal("frmRepPeriod", [&](QWidget*) {
        EXPECT_FALSE(w.fraBC->isVisible());
        w.optCompany->click();
        EXPECT_TRUE(w.fraBC->isVisible());
        // The box must hold the focus, or Tab would not leave it and the look-up would not be
        // tried.
        w.txtAccount[3]->setFocus();
        QTest::keyClicks(w.txtAccount[3], "987");
        QTest::keyClick(w.txtAccount[3], Qt::Key_Tab);
        EXPECT_EQ(w.txtAccount[3]->text(), "987") << "no such class, taken as typed";
        // Also clears the ground for the next step: with no message so far, the count of one below
        // can only come from the unknown name.
        EXPECT_TRUE(scripted->messages().isEmpty());
        w.txtAccount[3]->setFocus();
        w.txtAccount[3]->setText("NOSUCHCLASS");
        QTest::keyClick(w.txtAccount[3], Qt::Key_Tab);
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->messages()[0].text, "Account Code does not exist...");
        EXPECT_EQ(w.txtAccount[3]->text(), "");
        w.optAll->click();
        EXPECT_FALSE(w.fraBC->isVisible());
        // Cancel closes; the next opening starts from the design state.
        w.cmdCancel->click();
    });
    OpenIncomeReport("4", true, [](frmRepPeriod& w) { w.fraOption->setVisible(true); });
    // Opened without the set-up function, so the option frame shown for the first opening must be
    // hidden again. The type is passed on through the global gIncomeReportType.
    OpenIncomeReport("1", false);
    EXPECT_FALSE(w.fraOption->isVisible());
    EXPECT_EQ(gIncomeReportType, "1");
}

// No handler is needed, as the window does not block. The global type is compared after each
// trigger, since the next one overwrites it.
TEST_F(DailyReportsTest, TheIncomeCommandsShowTheWindowWithoutWaiting) {
    RegisterReports();
    frmMain& main = frmMain::instance();
    main.show();
    const std::pair<const char*, const char*> commands[] = {
        {"mnuIncomeInDetailed", "1"}, {"mnuIncomeInSummary", "2"}, {"mnuIncomeOutSummary", "3"}};
    for (const auto& [menu, type] : commands) {
        main.menuItem(menu)->trigger();
        EXPECT_EQ(gIncomeReportType, type) << menu;
    }
    // The same window name is counted three times, once for each command, and the empty modal list
    // proves that none of them waited.
    EXPECT_EQ(scripted->childrenShown().count("frmRepPeriod"), 3);
    EXPECT_TRUE(scripted->modalsShown().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Daily revenue

struct RevenueCase {
    const char* name;
    const char* site;
    bool net;
    bool summary;
    const char* code;       // typed in the box under "Specific"
    bool backToAll;         // "All" chosen again after typing
    bool wTax;              // tick the withholding-tax box when it shows
    const char* file;
    const char* revenue;    // the second value
    const char* withTax;    // the fifth value
};

void PrintTo(const RevenueCase& c, std::ostream* os) { *os << c.name; }

class RevenueRun : public DailyReportsTest, public ::testing::WithParamInterface<RevenueCase> {};

// The steps in the handler depend on each other: the code can be typed only after "Specific" is
// chosen, the withholding-tax box appears only after the code is in, and going back to "All" must
// come last.
TEST_P(RevenueRun, TheChoicesGiveTheFileAndFiveValues) {
    const RevenueCase& c = GetParam();
    gClientName = c.site;
    bool wTaxShown = false;
    scripted->onModal("frmIncomeReportDate", [&](QWidget*) {
        frmIncomeReportDate& w = frmIncomeReportDate::instance();
        // The net and gross options are on offer at QTN alone. NetNotOfferedElsewhere clicks the
        // net option at TEST all the same and still has to get the gross file.
        EXPECT_EQ(w.fraNetGross->isVisible(), gClientName == "QTN");
        w.dtpReportDate->setDate(QDate(2026, 12, 2));
        w.dtpEndDate->setDate(QDate(2026, 12, 1));
        w.CmbPatientType->setCurrentText("All");
        if (c.net) w.optNet->click();
        if (c.summary) w.optButton[2]->click();
        if (QString(c.code).size()) {
            // "Specific" comes first because the code box and its help button are disabled while
            // "All" is chosen.
            w.optButton[1]->click();
            w.txtRevenue[0]->setText(c.code);
            w.cmdHelp[0]->click();
        }
        // Noted before a return to "All", so the check below speaks of the moment when the code
        // had just been entered. It holds for code "28" at QTN only.
        wTaxShown = w.chkWTax->isVisible();
        if (wTaxShown && c.wTax) w.chkWTax->setChecked(true);
        if (c.backToAll) w.optButton[0]->click();
        w.cmdOptions[0]->click();
        EXPECT_TRUE(w.isVisible()) << "the window stays open";
    });
    OpenRevenueTransactions();
    EXPECT_EQ(wTaxShown, QString(c.site) == "QTN" && QString(c.code) == "28");
    ASSERT_EQ(reports.size(), 1) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
    // The start of 12/02 lies after the end of 12/01 and both go through as typed. "A" is what the
    // patient type "All" is sent as.
    EXPECT_EQ(reports[0].values, QVariantList({"12/02/2026", c.revenue, "A", "12/01/2026", c.withTax}));
    EXPECT_EQ(reports[0].caption, c.summary ? "Daily Income Charges Report - Summary" : "Daily Income Charges Report - Detailed");
    EXPECT_FALSE(reports[0].groupTree);
}

// "OC" has files of its own only at QTN and only in detail: net gives DailyRevenueChargesOC.rpt,
// while the net summary uses the common summary file. If "OC" is typed and "All" chosen again, the
// plain file is used and "ALL" is sent. The fifth value is "Y" only in the row where the box both
// shows and is ticked.
const RevenueCase kRevenue[] = {
    {"NetDetailedOcQtn", "QTN", true, false, "OC", false, false, "DailyRevenueChargesOC.rpt", "OC", "N"},
    {"NetDetailedAllQtn", "QTN", true, false, "", false, false, "DailyRevenueCharges.rpt", "ALL", "N"},
    {"NetSummaryOcQtn", "QTN", true, true, "OC", false, false, "DailyRevenueChargesSummary.rpt", "OC", "N"},
    {"GrossDetailedOcQtn", "QTN", false, false, "OC", false, false, "DailyRevenueChargesGrossOC.rpt", "OC", "N"},
    {"GrossDetailedWTaxQtn", "QTN", false, false, "28", false, true, "DailyRevenueChargesGross.rpt", "28", "Y"},
    {"GrossSummaryQtn", "QTN", false, true, "28", false, false, "DailyRevenueChargesSummaryGross.rpt", "28", "N"},
    {"OcElsewhereIsPlain", "TEST", false, false, "OC", false, false, "DailyRevenueChargesGross.rpt", "OC", "N"},
    {"NetNotOfferedElsewhere", "TEST", true, true, "28", false, true, "DailyRevenueChargesSummaryGross.rpt", "28", "N"},
    {"CodeLeftAfterAllSendsAll", "QTN", true, false, "B5", true, false, "DailyRevenueCharges.rpt", "ALL", "N"},
    {"OcLeftAfterAllIsPlain", "QTN", false, false, "OC", true, false, "DailyRevenueChargesGross.rpt", "ALL", "N"},
};

INSTANTIATE_TEST_SUITE_P(Choices, RevenueRun, ::testing::ValuesIn(kRevenue), [](const auto& info) { return std::string(info.param.name); });

// Follows one visit to the window: the opening state, a code that is refused, a code that is
// found, and the second button, which is pressed without any report being expected.
TEST_F(DailyReportsTest, AnInvalidRevenueCodeIsRefusedAndEmptied) {
    frmIncomeReportDate& w = frmIncomeReportDate::instance();
    scripted->onModal("frmIncomeReportDate", [&](QWidget*) {
        EXPECT_FALSE(w.txtRevenue[0]->isEnabled());
        EXPECT_FALSE(w.cmdHelp[0]->isEnabled());
        EXPECT_TRUE(w.optButton[3]->isChecked());
        w.optButton[1]->click();
        EXPECT_TRUE(w.txtRevenue[0]->isEnabled());
        w.txtRevenue[0]->setFocus();
        QTest::keyClicks(w.txtRevenue[0], "ZZ");
        // Return starts the look-up. On failure the box is emptied, so a wrong code cannot be left
        // standing.
        QTest::keyClick(w.txtRevenue[0], Qt::Key_Return);
        ASSERT_EQ(scripted->messages().size(), 1);
        EXPECT_EQ(scripted->messages()[0].text, "Revenue Code entered is invalid!");
        EXPECT_EQ(scripted->messages()[0].title, "Warning!");
        // Masked, because the message's buttons and its icon share one number and only the icon
        // matters here.
        EXPECT_EQ(scripted->messages()[0].buttons & vbCritical, vbCritical);
        EXPECT_EQ(w.txtRevenue[0]->text(), "");
        w.txtRevenue[0]->setText("MD");
        QTest::keyClick(w.txtRevenue[0], Qt::Key_Return);
        EXPECT_EQ(w.txtRevenue[0]->text(), "MD");
        // The second box is filled with the description that belongs to the code just found.
        EXPECT_EQ(w.txtRevenue[1]->text(), "PROFESSIONAL FEE");
        w.CmbPatientType->setCurrentText("Out Patient");
        w.cmdOptions[1]->click();
    });
    OpenRevenueTransactions();
    EXPECT_EQ(w.PatientType(), "O") << "set from the box by every button";
    EXPECT_EQ(w.ReportType(), "Revenue Transactions");
    // An unknown text leaves the earlier "O" in place instead of clearing it; the next call shows
    // that a known text does replace it.
    w.GetPatientType("Nobody");
    EXPECT_EQ(w.PatientType(), "O");
    w.GetPatientType("In Patient");
    EXPECT_EQ(w.PatientType(), "I");
}

// Unlike the income commands, this button opens its window as a modal one, so it is looked for in
// modalsShown().
TEST_F(DailyReportsTest, TheToolbarButtonOpensTheDailyRevenueWindow) {
    RegisterReports();
    frmMain& main = frmMain::instance();
    main.show();
    QAction* button = main.toolbarButton("RevTrans");
    ASSERT_NE(button, nullptr);
    button->trigger();
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmIncomeReportDate"});
}

}  // namespace
}  // namespace ar::test
