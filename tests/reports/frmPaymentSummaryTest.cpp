// The collection summary window: the default period of each kind and the rules that check
// it on a fixed clock, the load by report type, the payment summary's values with "All" and
// "Specific", the overall reports, and the monthly summary of charges.
#include "CollectionTestSupport.h"

#include "reports/RegisterReports.h"
#include "shell/frmMain.h"
#include "shell/frmReportViewervbModal.h"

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

// ---------------------------------------------------------------------------------------------
// The period rules as functions of the dates and the two clocks

struct DefaultCase {
    const char* name;
    const char* code;
    QDate today, login;
    QDate begin, end;
};

void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class DefaultPeriodCase : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultPeriodCase, TheKindGivesItsPeriod) {
    const DefaultCase& c = GetParam();
    QDate begin(2000, 1, 1), end(2000, 1, 1);
    DefaultPeriod(c.code, c.today, c.login, begin, end);
    EXPECT_EQ(begin, c.begin);
    EXPECT_EQ(end, c.end);
}

const DefaultCase kDefaults[] = {
    {"YearlyInLoginMonth", "1", QDate(2026, 12, 12), QDate(2026, 12, 1), QDate(2026, 1, 1), QDate(2026, 12, 12)},
    {"YearlyAfterLoginMonth", "1", QDate(2027, 1, 3), QDate(2026, 12, 31), QDate(2027, 1, 1), QDate(2027, 12, 31)},
    {"ByYearAsYearly", "5", QDate(2026, 12, 12), QDate(2026, 12, 12), QDate(2026, 1, 1), QDate(2026, 12, 12)},
    {"MonthlyInLoginMonth", "2", QDate(2026, 12, 12), QDate(2026, 12, 12), QDate(2026, 12, 1), QDate(2026, 12, 12)},
    {"MonthlyLeapFebruaryElsewhere", "2", QDate(2024, 2, 10), QDate(2024, 1, 31), QDate(2024, 2, 1), QDate(2024, 2, 29)},
    // The same month of another year is not the sign-in month.
    {"MonthlySameMonthOtherYear", "2", QDate(2026, 12, 12), QDate(2025, 12, 12), QDate(2026, 12, 1), QDate(2026, 12, 31)},
    {"Weekly", "3", QDate(2026, 3, 2), QDate(2026, 3, 2), QDate(2026, 2, 24), QDate(2026, 3, 2)},
    {"Daily", "4", QDate(2026, 3, 2), QDate(2026, 3, 2), QDate(2026, 3, 2), QDate(2026, 3, 2)},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DefaultPeriodCase, ::testing::ValuesIn(kDefaults), [](const auto& i) { return std::string(i.param.name); });

struct RuleCase {
    const char* name;
    const char* code;
    QDate begin, end;
    const char* refusal;  // empty: allowed
    bool known;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class PeriodRule : public ::testing::TestWithParam<RuleCase> {};

const QDate kClock(2026, 12, 12);

TEST_P(PeriodRule, ThePeriodIsAllowedOrRefusedWithItsReason) {
    const RuleCase& c = GetParam();
    bool known = !c.known;
    EXPECT_EQ(PeriodRefusal(c.code, c.begin, c.end, kClock, known), c.refusal);
    EXPECT_EQ(known, c.known);
}

const RuleCase kRules[] = {
    {"StartAfterEnd", "2", QDate(2026, 12, 2), QDate(2026, 12, 1), "Start Date should not be greater than End date.", true},
    {"YearlyWholePastYear", "1", QDate(2025, 1, 1), QDate(2025, 12, 31), "", true},
    {"YearlyCurrentYearAnyEnd", "1", QDate(2026, 1, 1), QDate(2026, 6, 15), "", true},
    {"YearlyNotFromJanuary", "1", QDate(2025, 1, 2), QDate(2025, 12, 31), "Start Date should be the beginning of the year (Ex. 01/01/2003).", true},
    {"YearlyPastYearShort", "1", QDate(2025, 1, 1), QDate(2025, 11, 30), "End Date should be the last date of the year (Ex. 12/31/2003).", true},
    {"YearlyAcrossYears", "1", QDate(2025, 1, 1), QDate(2026, 3, 1), "Start Date and End Date should be of the same year.", true},
    {"MonthlyWholeMonth", "2", QDate(2026, 2, 1), QDate(2026, 2, 28), "", true},
    {"MonthlyCurrentMonthAnyDay", "2", QDate(2026, 12, 1), QDate(2026, 12, 9), "", true},
    {"MonthlyFromTheSecond", "2", QDate(2026, 2, 2), QDate(2026, 2, 28), "Start Date should be the first day of the month.", true},
    {"MonthlyShortPastMonth", "2", QDate(2026, 2, 1), QDate(2026, 2, 27), "End Date should be last day of the month.", true},
    {"MonthlyTwoMonths", "2", QDate(2026, 2, 1), QDate(2026, 3, 31), "Start Date and End Date should be of the same month.", true},
    // January of one year to January of the next is two months, not one.
    {"MonthlySameMonthAcrossYears", "2", QDate(2023, 1, 1), QDate(2024, 1, 31), "Start Date and End Date should be of the same month.", true},
    {"MonthlyDecemberLastYearShort", "2", QDate(2025, 12, 1), QDate(2025, 12, 20), "End Date should be last day of the month.", true},
    {"WeeklySixDaysApart", "3", QDate(2026, 12, 1), QDate(2026, 12, 7), "", true},
    {"WeeklySevenDaysApart", "3", QDate(2026, 12, 1), QDate(2026, 12, 8), "Date difference should not be greater than 7 days.", true},
    {"DailySameDay", "4", QDate(2026, 12, 1), QDate(2026, 12, 1), "", true},
    {"DailyTwoDays", "4", QDate(2026, 12, 1), QDate(2026, 12, 2), "Start Date and End Date should be of the same day.", true},
    {"ByYearAnything", "5", QDate(2020, 3, 5), QDate(2026, 12, 2), "", true},
    {"NoKind", "", QDate(2026, 12, 1), QDate(2026, 12, 2), "", false},
};

INSTANTIATE_TEST_SUITE_P(Rules, PeriodRule, ::testing::ValuesIn(kRules), [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// The window

class frmPaymentSummaryTest : public CollectionTest {
protected:
    void SetUp() override {
        CollectionTest::SetUp();
        gClientName = "TEST";
        gCurDate = "12/12/2026 08:00:00";
    }
    void TearDown() override {
        delete frmMain::existing();
        CollectionTest::TearDown();
    }
    frmPaymentSummary& window() { return frmPaymentSummary::instance(); }
    frmPaymentSummary& open(const QString& type) {
        OpenPaymentSummary(type, false);
        return window();
    }
};

TEST_F(frmPaymentSummaryTest, TheLoadLaysTheWindowOutByReport) {
    frmPaymentSummary& w = open("Over All Collection Report");
    EXPECT_EQ(w.lblTitle->text(), "Over All Collection Report");
    EXPECT_FALSE(w.chkPF->isHidden());
    EXPECT_TRUE(w.chkPersonal->isHidden());
    EXPECT_TRUE(w.optOption[0]->isChecked());
    EXPECT_FALSE(w.optOption[1]->isEnabled());
    EXPECT_FALSE(w.txtAccount[0]->isEnabled());
    EXPECT_FALSE(w.optDate[0]->isHidden());
    EXPECT_EQ(w.PeriodCode(), "2");
    EXPECT_EQ(w.dtpBeginningDate->date(), QDate(2026, 12, 1));
    EXPECT_EQ(w.dtpEndingDate->date(), kToday);
    EXPECT_EQ(w.dtpEndingDate->maximumDate(), QDate(2026, 12, 12));

    w.SetReportType("Over All Collection By Year");
    EXPECT_TRUE(w.optDate[0]->isHidden());
    EXPECT_EQ(w.PeriodCode(), "5");
    EXPECT_EQ(w.dtpBeginningDate->date(), QDate(2026, 1, 1));
    w.SetReportType("Over All Collection By Month");
    EXPECT_EQ(w.PeriodCode(), "1");

    w.SetReportType("Payment Summary Report");
    EXPECT_TRUE(w.chkPF->isHidden());
    EXPECT_FALSE(w.chkPersonal->isHidden());
    EXPECT_TRUE(w.optOption[1]->isChecked());
    EXPECT_TRUE(w.txtAccount[0]->isEnabled());
    EXPECT_EQ(w.PeriodCode(), "");
    EXPECT_EQ(w.dtpBeginningDate->date(), QDate(2026, 12, 12));
    w.optDate[2]->click();
    EXPECT_EQ(w.dtpBeginningDate->date(), QDate(2026, 12, 6));
    EXPECT_EQ(w.PeriodCode(), "3");
}

TEST_F(frmPaymentSummaryTest, ARefusedPeriodIsExplainedAndTheWindowStays) {
    frmPaymentSummary& w = open("Over All Collection Summary Report");
    w.dtpBeginningDate->setDate(QDate(2026, 11, 2));
    w.dtpEndingDate->setDate(QDate(2026, 11, 30));
    w.optOptions[0]->click();
    EXPECT_EQ(scripted->lastMessage().text, "Start Date should be the first day of the month.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(scripted->lastMessage().title, "Warning!!!");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(reports.isEmpty());
}

struct OverallCase {
    const char* type;
    const char* file;
    const char* caption;
    bool groupTree;
    bool withPF;
    int records;
    double total;
};

void PrintTo(const OverallCase& c, std::ostream* os) { *os << c.type; }

class OverallRun : public frmPaymentSummaryTest, public ::testing::WithParamInterface<OverallCase> {};

TEST_P(OverallRun, TheReportTakesThePeriodTheFlagAndTheCodeAndTheWindowCloses) {
    const OverallCase& c = GetParam();
    frmPaymentSummary& w = open(c.type);
    w.chkPF->setChecked(c.withPF);
    w.dtpBeginningDate->setDate(QDate(2026, 1, 1));  // a yearly or by-year period, or the month's first day
    if (w.PeriodCode() == "2") w.dtpBeginningDate->setDate(QDate(2026, 12, 1));
    int records = -1;
    double total = -1;
    bool openAtPreview = true;
    scripted->onModal("frmReportViewervbModal", [&](QWidget* v) {
        openAtPreview = w.isVisible();
        ShownReport shown = OpenReportNow();
        shown.caption = v->windowTitle();
        shown.groupTree = static_cast<frmReportViewervbModal*>(v)->ShowGroupTree;
        reports << shown;
        records = gReport->Content().recordCount;
        for (const report::Line& line : gReport->Content().lines)
            if (line.kind == report::LineKind::GrandTotal) total = line.cells.back().value.toDouble();
    });
    const QString code = w.PeriodCode();
    w.optOptions[0]->click();
    ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
    EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
    EXPECT_EQ(reports[0].values, (QVariantList{w.dtpBeginningDate->date().toString("MM/dd/yyyy"), "12/12/2026", c.withPF ? "1" : "0",
                                              "Test Hospital", "12 Main St.", code}));
    EXPECT_EQ(reports[0].caption, c.caption);
    EXPECT_EQ(reports[0].groupTree, c.groupTree);
    EXPECT_FALSE(openAtPreview);
    EXPECT_EQ(records, c.records);
    EXPECT_NEAR(total, c.total, 0.005);
}

// December's receipts: OR1 12,000 (2,000 of it professional fees), OR2 2,500, OR3 1,000;
// November's OR4 4,000; the year's total 19,500.
const OverallCase kOverall[] = {
    {"Over All Collection Report", "OverAllCollection.rpt", "Over All Collection Detailed Report", true, true, 3, 15500},
    {"Over All Collection Summary Report", "OverAllCollectionSummary.rpt", "Over All Collection Summary Report", true, false, 3, 13500},
    {"Over All Collection By Year", "OverAllCollectionByYear.rpt", "Report Viewing", false, true, 4, 19500},
    {"Over All Collection By Month", "OverAllCollectionByMonth.rpt", "Over All Collection Report - By Month", false, true, 4, 19500},
};

INSTANTIATE_TEST_SUITE_P(Reports, OverallRun, ::testing::ValuesIn(kOverall));

struct PaymentCase {
    const char* name;
    bool all;
    const char* code;
    bool personal;
    QVariantList values;
    int records;
};

void PrintTo(const PaymentCase& c, std::ostream* os) { *os << c.name; }

class PaymentSummaryRun : public frmPaymentSummaryTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(PaymentSummaryRun, TheAccountAndTheFlagsGoToTheReportAndTheWindowStays) {
    const PaymentCase& c = GetParam();
    frmPaymentSummary& w = open("Payment Summary Report");
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    (c.all ? w.optOption[0] : w.optOption[1])->click();
    if (!c.all) {
        w.txtAccount[0]->setFocus();
        w.txtAccount[0]->setText(c.code);
        QTest::keyClick(w.txtAccount[0], Qt::Key_Tab);
        EXPECT_EQ(w.txtAccount[1]->text(), "BATANGAS POWER CORP.");
    }
    w.chkPersonal->setChecked(c.personal);
    w.dtpBeginningDate->setDate(QDate(2026, 12, 1));
    int records = -1;
    scripted->onModal("frmReportViewervbModal", [&](QWidget* v) {
        ShownReport shown = OpenReportNow();
        shown.caption = v->windowTitle();
        reports << shown;
        records = gReport->Content().recordCount;
    });
    w.optOptions[0]->click();
    ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
    EXPECT_EQ(reports[0].file, gReportFolder + "/PaymentReport.rpt");
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].caption, "Report Viewing");  // shown without a caption of its own
    EXPECT_FALSE(reports[0].groupTree);
    EXPECT_EQ(records, c.records);
    EXPECT_TRUE(w.isVisible());
}

const PaymentCase kPayments[] = {
    {"All", true, "", false, {"", "12 Main St.", "12/01/2026", "12/12/2026", "", "", "Y", "N", "LIZA SANTOS"}, 3},
    {"Specific", false, "CO0101", false,
     {"CO0101", "12 Main St.", "12/01/2026", "12/12/2026", "BATANGAS POWER CORP.", "NATIONAL HIGHWAY", "N", "N", "LIZA SANTOS"}, 1},
    {"PersonalOnly", true, "", true, {"", "12 Main St.", "12/01/2026", "12/12/2026", "", "", "Y", "Y", "LIZA SANTOS"}, 1},
};

INSTANTIATE_TEST_SUITE_P(Accounts, PaymentSummaryRun, ::testing::ValuesIn(kPayments));

TEST_F(frmPaymentSummaryTest, AnUnknownAccountEmptiesTheBoxesAndSaysSo) {
    frmPaymentSummary& w = open("Payment Summary Report");
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtAccount[0]->setFocus();
    QTest::keyClicks(w.txtAccount[0], "nosuch'");
    EXPECT_EQ(w.txtAccount[0]->text(), "NOSUCH");  // upper-cased, the apostrophe refused
    QTest::keyClick(w.txtAccount[0], Qt::Key_Tab);
    EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
    EXPECT_EQ(w.txtAccount[0]->text(), "");
}

TEST_F(frmPaymentSummaryTest, TheCommandsOpenTheWindowForTheirReport) {
    gClientName = "QTN";
    RegisterReports();
    frmMain& main = frmMain::instance();
    main.show();
    main.menuItem("mnuOverCollectionSummary")->trigger();
    EXPECT_EQ(window().ReportType(), "Over All Collection Summary Report");
    main.menuItem("mnuOverCollectionByMonth")->trigger();
    EXPECT_EQ(window().lblTitle->text(), "Over All Collection By Month");
    EXPECT_EQ(scripted->childrenShown().count("frmPaymentSummary"), 2);
    QString modalType;
    scripted->onModal("frmPaymentSummary", [&](QWidget*) { modalType = window().ReportType(); });
    main.menuItem("mnuPaymentReport")->trigger();
    EXPECT_EQ(modalType, "Payment Summary Report");
}

// ---------------------------------------------------------------------------------------------
// The monthly summary of charges

struct PhilHealthCase {
    const char* typed;
    double passed;
    const char* refusal = nullptr;  // no report, this sentence instead
};

class MonthlySummary : public CollectionTest, public ::testing::WithParamInterface<PhilHealthCase> {};

TEST_P(MonthlySummary, ThePeriodTheFigureAndTheUserGoToTheReport) {
    const PhilHealthCase& c = GetParam();
    bool periodShown = false;
    scripted->onModal("frmMonthlySummaryOfAR", [&](QWidget*) {
        frmMonthlySummaryOfAR& w = frmMonthlySummaryOfAR::instance();
        periodShown = w.dtpPeriod[0]->isVisible() && w.Label1[3]->isVisible() && !w.dtpReportDate->isVisible();
        EXPECT_EQ(w.Label2[0]->text(), "Monthly Summary of AR");
        w.dtpPeriod[0]->setDate(QDate(2026, 12, 3));
        w.dtpPeriod[1]->setDate(QDate(2026, 12, 3));
        w.txtPhilHealth->setText(c.typed);
        w.cmdOptions[0]->click();
    });
    OpenMonthlySummaryOfAR();
    EXPECT_TRUE(periodShown);
    if (c.refusal) {
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.refusal)});
        frmMonthlySummaryOfAR::existing()->close();
        return;
    }
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].file, gReportFolder + "/UnpaidBillsMonthlySummary.rpt");
    EXPECT_EQ(reports[0].values, (QVariantList{"12/03/2026", "12/03/2026 23:59:59.99", "12 Main St.", c.passed, "LIZA SANTOS"}));
    EXPECT_EQ(reports[0].caption, "Monthly Summary of Charges");
    EXPECT_FALSE(frmMonthlySummaryOfAR::existing()->isVisible());
}

const PhilHealthCase kPhilHealth[] = {{"1,234.50", 1234.5},
                                      {"2500.75", 2500.75},
                                      {"", 0.0},
                                      {"A100", 0.0, "Please enter a numeric value for PhilHealth!"},
                                      {"1e3", 0.0, "Please enter a numeric value for PhilHealth!"}};

INSTANTIATE_TEST_SUITE_P(Figures, MonthlySummary, ::testing::ValuesIn(kPhilHealth));

}  // namespace
}  // namespace ar::test
