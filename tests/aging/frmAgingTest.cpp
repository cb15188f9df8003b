// The aging report window: the file and values of every mode by site and option boxes, the
// commands that open it, the activation and scope rules, the look-ups, the balance box and
// the period check.
#include "AgingTestSupport.h"

#include "aging/RegisterAging.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace ar::test {
namespace {

class frmAgingTest : public AgingTest {
protected:
    frmAging& open(const QString& reportType) {
        OpenAging(reportType, nullptr, false);
        frmAging& w = frmAging::instance();
        w.dtpPeriod[0]->setDate(QDate(2026, 12, 1));
        w.dtpPeriod[1]->setDate(QDate(2026, 12, 12));
        db.ClearLog();
        return w;
    }
};

struct RunCase {
    const char* name;
    const char* reportType;
    const char* site;
    bool newFormat;
    bool withPF;
    int scope;  // 0 All, 1 Company (HMO001), 2 Class (HMO)
    const char* file;
    QVariantList values;
    const char* caption;
    bool groupTree;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

const QString kStart = "12/01/2026";
const QString kEnd = "12/12/2026 23:59:59.99";
const QString kAddr = "12 Main St.";

const RunCase kRuns[] = {
    {"DetailNewFormat", "Aging - Detail Report", "QTN", true, false, 0, "AgingWAdd_Ver2.rpt",
     {kStart, kEnd, kAddr, "", "", "0", "0", "0"}, "Aging - Detail Report", true},
    {"DetailNewFormatPF", "Aging - Detail Report", "QTN", true, true, 1, "Aging_WAdd_Ver2_PFNew.rpt",
     {kStart, kEnd, kAddr, "HMO001", "", "1", "0", "0"}, "Aging - Detail Report", true},
    {"DetailOldFormatPF", "Aging - Detail Report", "QTN", false, true, 2, "Aging_PF_Transmit.rpt",
     {kStart, kEnd, kAddr, "", "HMO", "2", "0", "0"}, "Aging - Detail Report", true},
    {"DetailOldFormat", "Aging - Detail Report", "QTN", false, false, 0, "Aging_Transmit.rpt",
     {kStart, kEnd, kAddr, "", "", "1", "0", "0"}, "Aging - Detail Report", true},
    {"DetailGozmcPF", "Aging - Detail Report", "GOZMC", true, true, 0, "Aging_PF_Ver2.rpt",
     {kStart, kEnd, kAddr, "", "", "1", "0", "0"}, "Aging - Detail Report", true},
    {"DetailGozmc", "Aging - Detail Report", "GOZMC", true, false, 1, "Aging_Ver2.rpt",
     {kStart, kEnd, kAddr, "HMO001", "", "0", "0", "0"}, "Aging - Detail Report", true},
    {"DetailGozmcOldFormat", "Aging - Detail Report", "GOZMC", false, true, 0, "Aging_PF_Transmit.rpt",
     {kStart, kEnd, kAddr, "", "", "2", "0", "0"}, "Aging - Detail Report", true},
    {"DetailRvwOldFormatPF", "Aging - Detail Report", "RVW", false, true, 0, "AgingWAdd_Ver2.rpt",
     {kStart, kEnd, kAddr, "", "", "2", "0", "0"}, "Aging - Detail Report", true},
    {"DetailRvwNewFormat", "Aging - Detail Report", "RVW", true, false, 2, "AgingWAdd_Ver2.rpt",
     {kStart, kEnd, kAddr, "", "HMO", "0", "0", "0"}, "Aging - Detail Report", true},
    {"SummaryNewFormatPF", "Aging - Summary Report", "QTN", true, true, 1, "AgingSummary_PF_Ver2.rpt",
     {kStart, kEnd, kAddr, "HMO001", "", "1", "0", "E042"}, "Aging - Summary Report", true},
    {"SummaryNewFormat", "Aging - Summary Report", "QTN", true, false, 0, "AgingSummary_Ver2.rpt",
     {kStart, kEnd, kAddr, "", "", "0", "0", "E042"}, "Aging - Summary Report", true},
    {"SummaryOldFormatPF", "Aging - Summary Report", "QTN", false, true, 2, "AgingSummary_Transmit.rpt",
     {kStart, kEnd, kAddr, "", "HMO", "2", "0", "E042"}, "Aging - Summary Report", true},
    {"SummaryRvwOldFormat", "Aging - Summary Report", "RVW", false, false, 0, "AgingSummary_Ver2.rpt",
     {kStart, kEnd, kAddr, "", "", "1", "0", "E042"}, "Aging - Summary Report", true},
    {"EmployeesPF", "Aging - Employees", "QTN", true, true, 2, "Aging_PF_Employee.rpt",
     {kStart, kEnd, kAddr, "", "E", "1", "0"}, "Aging - Detail Report", true},
    {"Employees", "Aging - Employees", "QTN", false, false, 2, "Aging_Employee_Ver2.rpt",
     {kStart, kEnd, kAddr, "", "E", "0", "0"}, "Aging - Detail Report", true},
    {"Schedule", "Receivable Schedule By Age", "QTN", true, true, 1, "AgingByYear.rpt",
     {kStart, "12/12/2026", "HMO001", "", kAddr, "LIZA SANTOS"}, "Accounts Receivable Schedule - By Aging", true},
    {"Diagnosis", "Summary of Patients with Diagnosis", "QTN", true, false, 2, "SummaryOfPatientWithDiagnosis.rpt",
     // The file's seventh field, the account, is left to its default.
     {kStart, "12/12/2026", kAddr, "HMO", "HEALTH MAINTENANCE ORGANIZATIONS", 0.0, QVariant()}, "Summary of Patients with Diagnosis", false},
};

class AgingRunTest : public frmAgingTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(AgingRunTest, TheModeSiteAndBoxesPickTheFileAndValues) {
    const RunCase& c = GetParam();
    gClientName = c.site;
    frmAging& w = open(c.reportType);
    w.chkNewFormat->setChecked(c.newFormat);
    w.chkWithPF->setChecked(c.withPF);
    if (c.scope == 1) {
        w.optOption[1]->click();
        w.txtAccount[0]->setText("HMO001");
    } else if (c.scope == 2) {
        w.optOption[2]->click();
        if (w.txtClass[0]->text().isEmpty()) {
            w.txtClass[0]->setText("HMO");
            w.txtClass[1]->setText("HEALTH MAINTENANCE ORGANIZATIONS");
        }
    }
    w.optOptions[0]->click();
    ASSERT_EQ(reports.size(), 1) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].caption, c.caption);
    EXPECT_EQ(reports[0].groupTree, c.groupTree);
    EXPECT_FALSE(w.isVisible());  // unloaded before the preview
    EXPECT_FALSE(ui().hourglassOn());
}

INSTANTIATE_TEST_SUITE_P(Modes, AgingRunTest, ::testing::ValuesIn(kRuns), [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmAgingTest, TheCutOffAndAddressBoxesAreFlags) {
    frmAging& w = open("Aging - Detail Report");
    w.chkWithCutoff->setChecked(true);
    w.chkWAdd->setChecked(true);
    w.optOptions[0]->click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values.mid(6), (QVariantList{"1", "1"}));
}

TEST_F(frmAgingTest, ThePeriodIsCheckedOnTheWorkstationsDate) {
    struct PeriodCase {
        QDate start, end;
        bool runs;
    };
    const PeriodCase cases[] = {
        {QDate(2026, 12, 1), kToday, true},                   // the end today
        {kToday, kToday, true},                               // start equal to the end
        {QDate(2026, 12, 1), kToday.addDays(1), false},       // the end tomorrow
        {QDate(2026, 12, 5), QDate(2026, 12, 4), false},      // start after the end
    };
    for (const PeriodCase& c : cases) {
        reports.clear();
        scripted->clearMessages();
        frmAging& w = open("Aging - Summary Report");
        w.dtpPeriod[0]->setDate(c.start);
        w.dtpPeriod[1]->setDate(c.end);
        w.optOptions[0]->click();
        EXPECT_EQ(reports.size(), c.runs ? 1 : 0) << c.end.toString().toStdString();
        if (!c.runs) {
            ASSERT_EQ(scripted->messages().size(), 1);
            EXPECT_EQ(scripted->lastMessage().text, "Invalid Report Period...");
            EXPECT_EQ(scripted->lastMessage().icon(), 0);
            EXPECT_TRUE(w.isVisible());  // stays open with its choices
            EXPECT_EQ(w.dtpPeriod[0]->date(), c.start);
            w.close();
        }
    }
}

TEST_F(frmAgingTest, TheScopeOptionsEnableAndEmptyTheirBoxes) {
    frmAging& w = open("Aging - Detail Report");
    EXPECT_TRUE(w.optOption[0]->isChecked());
    EXPECT_FALSE(w.txtAccount[0]->isEnabled());
    EXPECT_FALSE(w.cmdFind->isEnabled());
    EXPECT_FALSE(w.txtClass[0]->isEnabled());
    EXPECT_FALSE(w.cmdClass->isEnabled());

    w.optOption[1]->click();
    EXPECT_TRUE(w.txtAccount[0]->isEnabled());
    EXPECT_TRUE(w.cmdFind->isEnabled());
    EXPECT_FALSE(w.txtClass[0]->isEnabled());
    w.txtAccount[0]->setText("HMO001");
    w.txtAccount[1]->setText("MEDICARD");

    w.optOption[2]->click();
    EXPECT_EQ(w.txtAccount[0]->text(), "");
    EXPECT_EQ(w.txtAccount[1]->text(), "");
    EXPECT_FALSE(w.txtAccount[0]->isEnabled());
    EXPECT_TRUE(w.txtClass[0]->isEnabled());
    EXPECT_TRUE(w.cmdClass->isEnabled());
    w.txtClass[0]->setText("HMO");
    w.txtClass[1]->setText("HEALTH");

    w.optOption[0]->click();
    for (QLineEdit* box : {w.txtAccount[0], w.txtAccount[1], w.txtClass[0], w.txtClass[1]}) {
        EXPECT_EQ(box->text(), "");
        EXPECT_FALSE(box->isEnabled());
    }
}

TEST_F(frmAgingTest, TheDiagnosisAndEmployeesModesSetTheirScopeOnActivation) {
    frmAging& w = open("Summary of Patients with Diagnosis");
    EXPECT_FALSE(w.optOption[0]->isEnabled());
    EXPECT_FALSE(w.optOption[1]->isEnabled());
    EXPECT_TRUE(w.optOption[2]->isChecked());
    EXPECT_TRUE(w.txtClass[0]->isEnabled());
    EXPECT_TRUE(w.chkWithPF->isHidden());
    EXPECT_TRUE(w.chkWithCutoff->isHidden());
    EXPECT_FALSE(w.lblBalance->isHidden());
    EXPECT_FALSE(w.txtBalance->isHidden());
    EXPECT_EQ(w.txtBalance->text(), "0.00");
    w.close();

    frmAging& e = open("Aging - Employees");
    EXPECT_FALSE(e.optOption[0]->isEnabled());
    EXPECT_TRUE(e.optOption[1]->isEnabled());
    EXPECT_TRUE(e.optOption[2]->isChecked());
    EXPECT_EQ(e.txtClass[0]->text(), "E");
    EXPECT_TRUE(e.chkWithPF->isChecked());
    EXPECT_TRUE(e.txtBalance->isHidden());
    // Each activation forces the employees' class again, whatever was typed.
    e.txtClass[0]->setText("HMO");
    e.chkWithPF->setChecked(false);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&e, &activate);
    EXPECT_EQ(e.txtClass[0]->text(), "E");
    EXPECT_TRUE(e.chkWithPF->isChecked());
}

TEST_F(frmAgingTest, TheLookUpsFillTheBoxesOrRefuse) {
    frmAging& w = open("Aging - Detail Report");
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.optOption[1]->click();
    // A code that is a number is taken as typed.
    w.txtAccount[0]->setText("100003");
    QTest::keyClick(w.txtAccount[0], Qt::Key_Tab);
    EXPECT_EQ(w.txtAccount[0]->text(), "100003");
    EXPECT_TRUE(sentStarting("Billing..sp_billing_searchcompany").isEmpty());
    w.txtAccount[0]->setFocus();
    w.txtAccount[0]->setText("HMO001");
    QTest::keyClick(w.txtAccount[0], Qt::Key_Tab);
    EXPECT_EQ(w.txtAccount[1]->text(), "MEDICARD");
    w.txtAccount[0]->setFocus();
    w.txtAccount[0]->setText("NOSUCH");
    QTest::keyClick(w.txtAccount[0], Qt::Key_Tab);
    EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(w.txtAccount[0]->text(), "");
    EXPECT_EQ(w.txtAccount[1]->text(), "");

    // The class box looks up whatever it holds, numbers too, and its find button raises
    // the find request.
    scripted->clearMessages();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.optOption[2]->click();
    w.txtClass[0]->setText("hmo");
    gSearchRequested = false;
    w.cmdClass->click();
    EXPECT_TRUE(gSearchRequested);
    EXPECT_EQ(w.txtClass[0]->text(), "HMO");
    EXPECT_EQ(w.txtClass[1]->text(), "HEALTH MAINTENANCE ORGANIZATIONS");
    w.txtClass[0]->setFocus();
    w.txtClass[0]->setText("123");
    QTest::keyClick(w.txtClass[0], Qt::Key_Tab);
    EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
    EXPECT_EQ(w.txtClass[0]->text(), "");
}

TEST_F(frmAgingTest, TheBalanceBoxTakesNumbersOnly) {
    frmAging& w = open("Summary of Patients with Diagnosis");
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtBalance->setFocus();
    w.txtBalance->setText("12AB");
    QTest::keyClick(w.txtBalance, Qt::Key_Tab);
    EXPECT_EQ(scripted->lastMessage().text, "Invalid number!");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(w.txtBalance->text(), "0.00");
    EXPECT_TRUE(w.txtBalance->hasFocus());
    w.txtBalance->setText("1000");
    QTest::keyClick(w.txtBalance, Qt::Key_Tab);
    EXPECT_EQ(w.txtBalance->text(), "1,000.00");
    // The grouped figure passes whole, not only its leading digits.
    w.txtClass[0]->setText("HMO");
    w.optOptions[0]->click();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].values.value(5), QVariant(1000.0));
}

// ---------------------------------------------------------------------------------------------
// The menu commands

struct CommandCase {
    const char* name;
    const char* menu;
    int index;  // -1: not an indexed item
    const char* site;
    const char* reportType;  // empty: nothing opens
    bool modal;
    bool addressShown;
    bool pfTicked;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

const CommandCase kCommands[] = {
    {"Detailed", "mnuAgingDetailed", 1, "QTN", "Aging - Detail Report", true, false, false},
    {"DetailedRvw", "mnuAgingDetailed", 1, "RVW", "Aging - Detail Report", true, false, true},
    {"DetailedTobex", "mnuAgingDetailed", 1, "TOBEX", "", true, false, false},
    {"Summary", "mnuAgingDetailed", 2, "QTN", "Aging - Summary Report", true, true, false},
    {"SummaryRvw", "mnuAgingDetailed", 2, "RVW", "Aging - Summary Report", true, true, true},
    {"Employees", "mnuAgingEmployees", -1, "QTN", "Aging - Employees", true, true, true},
    {"ScheduleByAge", "mnuAgingScheduleByAging", -1, "QTN", "Receivable Schedule By Age", false, true, false},
    {"Diagnosis", "mnuSummaryOfPatientWDiagnosis", -1, "QTN", "Summary of Patients with Diagnosis", true, true, false},
};

class AgingCommandTest : public frmAgingTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(AgingCommandTest, TheCommandOpensTheWindowInItsMode) {
    const CommandCase& c = GetParam();
    gClientName = c.site;
    RegisterAging();
    frmMain& main = frmMain::instance();
    main.show();
    bool seen = false;
    const auto inspect = [&](frmAging& w) {
        seen = true;
        EXPECT_EQ(w.ReportType(), c.reportType);
        EXPECT_EQ(w.lblTitle->text(), c.reportType);
        EXPECT_EQ(w.lblSTitle->text(), c.reportType);
        EXPECT_EQ(w.chkWAdd->isHidden(), !c.addressShown);
        EXPECT_EQ(w.chkWithPF->isChecked(), c.pfTicked);
        EXPECT_TRUE(w.chkNewFormat->isChecked());
        EXPECT_EQ(w.dtpPeriod[0]->date(), kToday);
        EXPECT_EQ(w.dtpPeriod[1]->date(), kToday);
    };
    scripted->onModal("frmAging", [&](QWidget* w) { inspect(*static_cast<frmAging*>(w)); });
    QAction* item = c.index < 0 ? main.menuItem(c.menu) : main.menuItem(c.menu, c.index);
    ASSERT_NE(item, nullptr);
    item->trigger();
    if (QString(c.reportType).isEmpty()) {
        // TOBEX has the company statement window there instead.
        EXPECT_EQ(scripted->modalsShown(), QStringList{"frmStatementOfAccounts"});
        EXPECT_EQ(frmAging::existing(), nullptr);
        return;
    }
    if (c.modal) {
        EXPECT_EQ(scripted->modalsShown(), QStringList{"frmAging"});
    } else {
        EXPECT_EQ(scripted->childrenShown(), QStringList{"frmAging"});
        inspect(frmAging::instance());
    }
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Commands, AgingCommandTest, ::testing::ValuesIn(kCommands), [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmAgingTest, AnOpenScheduleTakesTheNextModeAndAReloadRestoresTheDefaults) {
    frmAging& w = open("Receivable Schedule By Age");
    w.chkNewFormat->setChecked(false);
    w.optOption[1]->click();
    OpenAging("Aging - Employees", nullptr, false);
    EXPECT_EQ(&frmAging::instance(), &w);
    EXPECT_EQ(w.lblTitle->text(), "Aging - Employees");
    EXPECT_EQ(w.dtpPeriod[0]->date(), QDate(2026, 12, 1));  // kept
    EXPECT_FALSE(w.chkNewFormat->isChecked());
    EXPECT_EQ(w.txtClass[0]->text(), "E");  // the new mode's rules apply

    w.optOptions[1]->setFocus();
    w.optOptions[1]->click();  // closes: the next opening loads afresh
    EXPECT_FALSE(w.isVisible());
    OpenAging("Aging - Detail Report", nullptr, false);
    EXPECT_EQ(w.focusWidget(), w.dtpPeriod[0]);  // not the button that closed it
    EXPECT_TRUE(w.chkNewFormat->isChecked());
    EXPECT_TRUE(w.optOption[0]->isChecked());
    EXPECT_TRUE(w.optOption[0]->isEnabled());
    EXPECT_EQ(w.txtClass[0]->text(), "");
    EXPECT_EQ(w.dtpPeriod[0]->date(), kToday);
}

}  // namespace
}  // namespace ar::test
