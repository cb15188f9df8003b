// The summary of unpaid bills and the unpaid bills by period: the statements each run sends,
// the file it opens and the values it gives, by report type, sort, scope, grouping and site.
#include "ReceivableReportsTest.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ar::test {
namespace {

TEST(PercentFractionTest, ReadsTheWholeFigureAsAPercentage) {
    // A text that is no figure is refused by the box's rule before a report is made; read
    // here it is nothing, never the number its leading digits make.
    const struct {
        const char* text;
        double fraction;
    } cases[] = {{"12", 0.12}, {"", 0}, {"   ", 0}, {"0", 0}, {"7.5", 0.075}, {"2.5", 0.025}, {" 7%", 0}, {"ABC", 0}, {"1,5", 0}, {"1e3", 0}};
    for (const auto& c : cases) EXPECT_NEAR(PercentFraction(c.text), c.fraction, 1e-12) << c.text;
}

struct SummaryCase {
    const char* name;
    const char* site;
    const char* menu;
    std::function<void(frmSummaryOfUnpaidBills&)> choose;
    QStringList statements;
    const char* file;
    QVariantList values;  // the seven values but the rate
    double rate;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }

void signatory(frmSummaryOfUnpaidBills& w) { typeAndLeave(w.options.txtCollector[0], "sh1"); }

const SummaryCase kSummaries[] = {
    {"AllUntouched", "QTN", "mnuSOAAll",
     [](frmSummaryOfUnpaidBills& w) {
         w.options.optOption[0]->click();
         w.txtRate->setText("12");
     },
     {"Billing..sp_Velk_GetAccountName ''", "Billing..sp_Velk_RepUnpaidBills '', 'A'"}, "UnpaidBills.rpt",
     {"12 Main St.", "", "", "", "", "LIZA SANTOS"}, 0.12},
    {"InPatientsOfACompanyByName", "QTN", "mnuSOAInPatient",
     [](frmSummaryOfUnpaidBills& w) {
         w.options.optOption[1]->click();
         typeAndLeave(w.options.txtAccount[0], "co0101");
         signatory(w);
         w.optSorting[1]->setChecked(true);
         w.txtRate->setText("");
     },
     {"Billing..sp_Velk_GetAccountName 'CO0101'", "Billing..sp_Velk_RepUnpaidBills 'CO0101', 'I'"}, "UnpaidBills_SortedByPxName.rpt",
     {"12 Main St.", "Rosa Lim", "BATANGAS POWER CORP.", "Credit Manager", "NATIONAL HIGHWAY", "LIZA SANTOS"}, 0},
    // A business class prepares the bills of its accounts; no account of that code names the report.
    {"NoNegativesOfAClass", "RVW", "mnuUnpaidNoNegative",
     [](frmSummaryOfUnpaidBills& w) {
         w.options.optOption[2]->click();
         typeAndLeave(w.options.txtAccount[0], "corp");
         w.txtRate->setText("7.5");
     },
     {"Billing..sp_Velk_GetAccountName 'CORP'", "Billing..sp_Velk_RepUnpaidBills 'CORP', 'A'"}, "UnpaidBills_NoNegativeAmounts.rpt",
     {"12 Main St.", "", "", "", "", "LIZA SANTOS"}, 0.075},
    // "All" after a typed code prepares the report for every account.
    {"AllAfterACodeAtTOBEX", "TOBEX", "mnuSOAOutPatient",
     [](frmSummaryOfUnpaidBills& w) {
         EXPECT_EQ(w.options.optOption[1]->text(), "Company");
         w.options.optOption[1]->click();
         typeAndLeave(w.options.txtAccount[0], "CO0101");
         w.options.optOption[0]->click();
         EXPECT_FALSE(w.options.txtAccount[0]->isEnabled());
         EXPECT_EQ(w.options.txtAccount[0]->text(), "CO0101");
         w.optSorting[1]->setChecked(true);
     },
     {"Billing..sp_Velk_GetAccountName ''", "Billing..sp_Velk_RepUnpaidBills '', 'O'"}, "UnpaidBills_SortedByPxName.rpt",
     {"12 Main St.", "", "", "", "", "LIZA SANTOS"}, 0},
    {"NoNegativesByNameOfANumericAccount", "RVW", "mnuUnpaidNoNegative",
     [](frmSummaryOfUnpaidBills& w) {
         w.options.optOption[1]->click();
         typeAndLeave(w.options.txtAccount[0], "100003");
         w.optSorting[1]->setChecked(true);
         w.txtRate->setText("0");
     },
     {"Billing..sp_Velk_GetAccountName '100003'", "Billing..sp_Velk_RepUnpaidBills '100003', 'A'"},
     "UnpaidBills_NoNegativeAmountsSortedByPxName.rpt", {"12 Main St.", "", "REYES, PEDRO CRUZ", "", "", "LIZA SANTOS"}, 0},
};

class SummaryOfUnpaidBillsTest : public ReceivableReportsTest, public ::testing::WithParamInterface<SummaryCase> {};

TEST_P(SummaryOfUnpaidBillsTest, TheRunPreparesTheBillsAndOpensTheFileOfTypeAndSort) {
    const SummaryCase& c = GetParam();
    gClientName = c.site;
    frmMain& main = mainWindow();
    const bool qtn = gClientName == "QTN";
    bool openAfterRun = false;
    scripted->onModal("frmSummaryOfUnpaidBills", [&](QWidget* widget) {
        auto& w = *static_cast<frmSummaryOfUnpaidBills*>(widget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.txtRate->text(), "0");
        EXPECT_TRUE(w.optSorting[0]->isChecked());
        c.choose(w);
        db.ClearLog();
        if (qtn) scripted->pushAnswer(vbNo);
        w.optOptions[0]->click();
        openAfterRun = w.isVisible();
    });
    main.menuItem(c.menu)->trigger();
    EXPECT_EQ(sentStarting("Billing..sp_Velk_"), c.statements);
    ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
    EXPECT_TRUE(reports[0].file.endsWith(c.file)) << reports[0].file.toStdString();
    ASSERT_EQ(reports[0].values.size(), 7);
    QVariantList values = reports[0].values;
    EXPECT_NEAR(values.takeAt(5).toDouble(), c.rate, 1e-12);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(reports[0].caption, "Summary of Unpaid Bills");
    EXPECT_FALSE(reports[0].groupTree);
    EXPECT_EQ(exportAsked(), qtn);
    EXPECT_TRUE(openAfterRun);
}

INSTANTIATE_TEST_SUITE_P(Runs, SummaryOfUnpaidBillsTest, ::testing::ValuesIn(kSummaries), [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceivableReportsTest, TheSignatoryTitleGoesWithAFailedLookUp) {
    gClientName = "RVW";
    frmSummaryOfUnpaidBills& w = frmSummaryOfUnpaidBills::instance();
    scripted->onModal("frmSummaryOfUnpaidBills", [&](QWidget*) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        typeAndLeave(w.options.txtCollector[0], "sh1");
        EXPECT_EQ(w.SignatoryTitle(), "Credit Manager");
        typeAndLeave(w.options.txtCollector[0], "NOBODY");
        EXPECT_EQ(w.SignatoryTitle(), "");
        EXPECT_EQ(w.options.txtCollector[1]->text(), "");
        EXPECT_TRUE(scripted->messages().isEmpty());
        // With no scope chosen an account code is not looked up.
        typeAndLeave(w.options.txtAccount[0], "ANYTHING");
        EXPECT_EQ(w.options.txtAccount[0]->text(), "ANYTHING");
    });
    w.PatientType("A");
    w.ReportType("C");
    ui().showModal(&w);
}

// The work table holds what the last preparation found: unpaid bills only, of the patient
// type and account asked for, one row for each paying account of a bill (26002: HMO001's
// 3,500.00 and the patient's own 3,000.00).
TEST_F(ReceivableReportsTest, ThePreparationRefillsTheWorkTable) {
    const struct {
        const char* code;
        const char* type;
        int rows;
        double balance;
    } cases[] = {{"", "A", 4, 13600.5}, {"", "I", 3, 13250.5}, {"HMO001", "A", 2, 3850}, {"HMO", "O", 1, 350}, {"CO0101", "I", 0, 0}};
    for (const auto& c : cases) {
        db.Execute(QString("Billing..sp_Velk_RepUnpaidBills '%1', '%2'").arg(c.code, c.type));
        EXPECT_EQ(db.Count("Billing..tbVelkUnpaidBills"), c.rows) << c.code << c.type;
        EXPECT_NEAR(db.Scalar("SELECT Sum(Balance) FROM Billing..tbVelkUnpaidBills").toDouble(), c.balance, 0.005) << c.code << c.type;
    }
}

struct ByPeriodCase {
    const char* name;
    bool specificScope;
    bool grouped;
    const char* file;
    QVariantList values;
    const char* caption;
};

void PrintTo(const ByPeriodCase& c, std::ostream* os) { *os << c.name; }

const QString kDay = QStringLiteral("12/12/2026");

const ByPeriodCase kByPeriod[] = {
    {"SpecificApart", true, false, "UnpaidBills_byPeriod.rpt",
     {kDay, kDay, " co0101 ", "12 Main St.", "BATANGAS POWER CORP.", "LIZA SANTOS", "MARIO CRUZ"}, "Report Viewing"},
    {"SpecificGrouped", true, true, "UnpaidBills_byPeriodConsolidated.rpt",
     {kDay, kDay, " co0101 ", "12 Main St.", "BATANGAS POWER CORP.", "LIZA SANTOS", "MARIO CRUZ"}, "Report Viewing"},
    {"AllApart", false, false, "UnpaidBills_CompanySummary.rpt", {kDay, kDay, "12 Main St."}, "Unpaid Bills by Period"},
    {"AllGrouped", false, true, "UnpaidBills_CompanySummaryConsolidated.rpt", {kDay, kDay, "12 Main St."}, "Unpaid Bills by Period"},
};

class UnpaidBillsByPeriodTest : public ReceivableReportsTest, public ::testing::WithParamInterface<ByPeriodCase> {};

TEST_P(UnpaidBillsByPeriodTest, TheBranchAndTheGroupingChooseTheFile) {
    const ByPeriodCase& c = GetParam();
    db.Run("INSERT INTO Billing..tbVelkARInfo (CollectionHead, Title, HeadName) VALUES ('MARIO CRUZ', 'Collection Head', 'MARIO')");
    frmMain& main = mainWindow();
    scripted->onModal("frmUnpaidBills_byPeriod", [&](QWidget* widget) {
        auto& w = *static_cast<frmUnpaidBills_byPeriod*>(widget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_TRUE(w.options.optOption[1]->isChecked());
        EXPECT_EQ(w.cutOff.dtpEndingDate->date(), QDate(2026, 12, 12));
        if (c.specificScope) {
            // The code as the user left it, blanks around it: the name statement gets it
            // trimmed, the report as it stands.
            typeAndLeave(w.options.txtAccount[0], "co0101");
            w.options.txtAccount[0]->setText(" co0101 ");
        } else {
            w.options.optOption[0]->click();
            EXPECT_EQ(w.options.txtAccount[0]->text(), "");
        }
        w.chkConsolidate->setChecked(c.grouped);
        db.ClearLog();
        scripted->pushAnswer(vbNo);
        w.optOptions[0]->click();
        EXPECT_TRUE(w.isVisible());
    });
    main.menuItem("mnuUnpaidBillsbyPeriod")->trigger();
    ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
    EXPECT_TRUE(reports[0].file.endsWith(c.file)) << reports[0].file.toStdString();
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].caption, c.caption);
    EXPECT_TRUE(exportAsked());
    const QStringList names = sentStarting("Billing..sp_Velk_GetAccountName");
    EXPECT_EQ(names, c.specificScope ? QStringList{"Billing..sp_Velk_GetAccountName 'co0101'"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Branches, UnpaidBillsByPeriodTest, ::testing::ValuesIn(kByPeriod), [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceivableReportsTest, WithoutAHeadRowTheSpecificRunFailsAndSaysSo) {
    gClientName = "RVW";
    scripted->onModal("frmUnpaidBills_byPeriod", [&](QWidget* widget) {
        auto& w = *static_cast<frmUnpaidBills_byPeriod*>(widget);
        w.optOptions[0]->click();
    });
    mainWindow().menuItem("mnuUnpaidBillsbyPeriod")->trigger();
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_FALSE(scripted->messages().isEmpty());
}

}  // namespace
}  // namespace ar::test
