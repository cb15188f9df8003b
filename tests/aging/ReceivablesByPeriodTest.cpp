// The receivables-by-period window: what each caller lays out, the scope rules and the
// look-ups, and the request each report type builds (file, values, caption, group tree,
// export question) by site and scope.
#include "ReceivableReportsTest.h"

#include "reports/frmReportDateEntry.h"
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace ar::test {
namespace {

using Window = frmAccountsReceivable_byPeriod;

const QString kDay = QStringLiteral("12/12/2026");
const QVariant kWithPF = QVariant::fromValue<qint16>(0);
const QVariant kWithoutPF = QVariant::fromValue<qint16>(1);
QVariant group(int n) { return QVariant::fromValue<qint16>(qint16(n)); }

// The certifier and the user as the HMO, untransmitted and allocated-fee reports take them.
QVariantList seven(const QString& account) { return {kDay, kDay, account, "Test Hospital", "12 Main St.", "ROSA LIM", "LIZA SANTOS"}; }

void specific(Window& w, const QString& code) {
    w.options.optOption[1]->click();
    typeAndLeave(w.options.txtAccount[0], code);
}

void certified(Window& w) { typeAndLeave(w.options.txtCollector[0], "sh1"); }

struct RunCase {
    const char* name;
    const char* site;
    const char* menu;
    std::function<void(Window&)> choose;  // the user's choices before the run
    const char* file;
    QVariantList values;
    const char* caption;
    bool groupTree;
    bool exportAsked;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

const auto kNothing = [](Window&) {};

const RunCase kRuns[] = {
    // The receivable detail: "All" is hidden and unselected, so the account is empty until
    // "Specific" is chosen; the account kinds give the group number.
    {"DetailUntouched", "QTN", "mnuAccountsReceivableDetail", kNothing, "AccountsReceivableDetail.rpt",
     {kDay, kDay, "", "12 Main St.", group(3)}, "DETAILED REPORT - ACCOUNTS RECEIVABLE DISCHARGED PATIENTS", true, true},
    {"DetailCompanyWithFees", "QTN", "mnuAccountsReceivableDetail",
     [](Window& w) {
         w.chkPF->setChecked(true);
         w.optCompany->click();
         specific(w, "co0101");
     },
     "AccountsReceivableDetail_WithPF.rpt", {kDay, kDay, "CO0101", "12 Main St.", group(2)},
     "DETAILED REPORT - ACCOUNTS RECEIVABLE DISCHARGED PATIENTS", true, true},
    // "PERSONAL" whatever the box holds.
    {"DetailPersonalAtLUP", "LUP", "mnuAccountsReceivableDetail",
     [](Window& w) {
         w.optCompany->click();
         specific(w, "co0101");
         w.optPersonal->click();
     },
     "AccountsReceivableDetail.rpt", {kDay, kDay, "PERSONAL", "12 Main St.", group(1)},
     "DETAILED REPORT - ACCOUNTS RECEIVABLE DISCHARGED PATIENTS", true, false},
    {"CompanyPaymentNumericCode", "RVW", "mnuCompanyPaymentDetail", [](Window& w) { specific(w, "12345"); }, "CompanyPaymentDetailed.rpt",
     {kDay, kDay, "12345", kWithoutPF}, "Company Payment - Detailed", true, false},
    {"CompanyPaymentWithFees", "QTN", "mnuCompanyPaymentSummary", [](Window& w) { w.chkPF->setChecked(true); },
     "CompanyPaymentSummary.rpt", {kDay, kDay, "", kWithPF}, "Company Payment - Summarized", true, true},
    {"ARCollectionSummary", "QTN", "mnuARCollectionSummary", kNothing, "rptARCollectionSummary.rpt",
     {kDay, kDay, "", "Test Hospital"}, "AR Collection - Summary", false, true},
    {"ARCollectionDetailed", "QTN", "mnuARCollectionDetailed", [](Window& w) { specific(w, "HMO001"); }, "rptARCollectionDetailed.rpt",
     {kDay, kDay, "HMO001", "Test Hospital"}, "AR Collection - Detailed", true, true},
    {"AllocatedFees", "RVW", "mnuAllocatedPF", certified, "DoctorsAllocatedPayment.rpt", seven(""), "PF Allocated Payments", true, false},
    {"HMODetailed", "QTN", "mnuHMOARReport",
     [](Window& w) {
         specific(w, "hmo001");
         certified(w);
     },
     "HMODetailedAccountReceivableReport.rpt", seven("HMO001"), "HMO Account Receivable Report", false, true},
    // The summary takes the account's name and neither the certifier nor the user upper-cased.
    {"HMOSummary", "RVW", "HMOARSum",
     [](Window& w) {
         specific(w, "hmo001");
         certified(w);
     },
     "HMOAccountReceivableSummary.rpt", {kDay, kDay, "HMO001", "MEDICARD", "Test Hospital", "12 Main St.", "Rosa Lim", "LIZA SANTOS"},
     "HMO Account Receivable Report - Summary", false, false},
    {"UnTransmittedSummary", "RVW", "mnuUnTransmittedSummary", certified, "UnTransmittedAccountsSummary.rpt", seven(""),
     "UnTransmitted Accounts - Summary", true, false},
    {"UnTransmittedDetailed", "QTN", "mnuUnTransmittedDetailed", certified, "UnTransmittedAccountsDetailed.rpt", seven(""),
     "UnTransmitted Accounts - Detailed", true, true},
    // A numeric code after a looked-up one: the name found for the other code is not printed.
    {"HealthCareNumericAfterName", "RVW", "mnuWQZHCReport",
     [](Window& w) {
         specific(w, "CO0101");
         typeAndLeave(w.options.txtAccount[0], "12345");
     },
     "HealthCare.rpt", {kDay, kDay, "12345", "", 25000.0}, "Health Care Report", false, false},
    {"HealthCareNamed", "RVW", "mnuWQZHCReport", [](Window& w) { specific(w, "CO0101"); }, "HealthCare.rpt",
     {kDay, kDay, "CO0101", "BATANGAS POWER CORP.", 25000.0}, "Health Care Report", false, false},
    {"UnallocatedCompany", "RVW", "mnuUnallocatedCollection",
     [](Window& w) {
         w.optCompany->click();
         specific(w, "CO0101");
     },
     "UnallocatedPayments.rpt", {kDay, kDay, "CO0101"}, "List of Unallocated Payments", true, false},
    // The account's ledger: asked to export at every site; by business class it passes the
    // class code instead of the account.
    {"LedgerByAdmission", "RVW", "mnuAccountLedger",
     [](Window& w) {
         specific(w, "CO0101");
         certified(w);
     },
     "AccountLedgerReport.rpt",
     {kDay, kDay, "CO0101", "", "Test Hospital", "12 Main St.", "BATANGAS POWER CORP.", "ROSA LIM", "LIZA SANTOS", "E042"},
     "Account's Ledger Report", true, true},
    {"LedgerByClassAndDate", "RVW", "mnuAccountLedger",
     [](Window& w) {
         w.chkBC->setChecked(true);
         w.optTransDate->setChecked(true);
         specific(w, "hmo");
     },
     "AccountLedgerReport_TransDate.rpt",
     {kDay, kDay, "", "HMO", "Test Hospital", "12 Main St.", "HEALTH MAINTENANCE ORGANIZATIONS", "", "LIZA SANTOS", "E042"},
     "Account's Ledger Report", true, true},
};

class ReceivablesRunTest : public ReceivableReportsTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ReceivablesRunTest, TheRunBuildsTheRequestOfTheType) {
    const RunCase& c = GetParam();
    gClientName = c.site;
    gWQZHCLimit = 25000;
    frmMain& main = mainWindow();
    bool closedByTheRun = false;
    scripted->onModal("frmAccountsReceivable_byPeriod", [&](QWidget* widget) {
        auto& w = *static_cast<Window*>(widget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        c.choose(w);
        if (c.exportAsked) scripted->pushAnswer(vbNo);
        w.optOptions[0]->click();
        closedByTheRun = !w.isVisible();
    });
    QAction* item = main.menuItem(c.menu);
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
    EXPECT_TRUE(reports[0].file.endsWith("/" + QString(c.file)) || reports[0].file.endsWith("\\" + QString(c.file))) << reports[0].file.toStdString();
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].caption, c.caption);
    EXPECT_EQ(reports[0].groupTree, c.groupTree);
    EXPECT_EQ(exportAsked(), c.exportAsked);
    EXPECT_TRUE(closedByTheRun);
}

INSTANTIATE_TEST_SUITE_P(Types, ReceivablesRunTest, ::testing::ValuesIn(kRuns), [](const auto& info) { return std::string(info.param.name); });

// What each caller leaves on the window as it is shown.
struct LayoutCase {
    const char* menu;
    const char* site;
    bool pfShown;
    bool kindsShown;
    bool allShown;
    bool allSelected;
    bool specificEnabled;
    bool sortShown;
    const char* frameCaption;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.menu << " at " << c.site; }

const LayoutCase kLayouts[] = {
    {"mnuAccountsReceivableDetail", "QTN", true, true, false, false, false, false, "Cut Off Date"},
    {"mnuAccountsReceivableDetail", "LUP", false, true, false, false, false, false, "Cut Off Date"},
    {"mnuUnallocatedCollection", "QTN", false, true, false, false, true, false, "Cut Off Date"},
    {"mnuCompanyPaymentDetail", "QTN", true, false, true, true, true, false, "Cut Off Date"},
    {"mnuCompanyPaymentSummary", "LUP", false, false, true, true, true, false, "Cut Off Date"},
    {"mnuARCollectionSummary", "QTN", false, false, true, true, true, false, "Cut Off Date"},
    {"mnuAllocatedPF", "QTN", false, false, true, true, true, false, "Date of Allocation"},
    {"mnuAccountLedger", "QTN", false, false, false, true, true, true, "Cut Off Date"},
    {"HMOARSum", "QTN", false, false, false, true, true, false, "Cut Off Date"},
    {"mnuHMOARReport", "QTN", false, false, false, true, true, false, "Cut Off Date"},
    {"mnuWQZHCReport", "QTN", false, false, true, true, true, false, "Cut Off Date"},
};

class ReceivablesLayoutTest : public ReceivableReportsTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ReceivablesLayoutTest, TheCallerLaysTheWindowOutOverItsLoad) {
    const LayoutCase& c = GetParam();
    gClientName = c.site;
    gCurDate = "12/10/2026 08:00:00";
    frmMain& main = mainWindow();
    bool seen = false;
    scripted->onModal("frmAccountsReceivable_byPeriod", [&](QWidget* widget) {
        auto& w = *static_cast<Window*>(widget);
        seen = true;
        EXPECT_EQ(w.titles.lblTitle->text(), w.ReportType());
        EXPECT_EQ(w.cutOff.dtpBeginningDate->date(), QDate(2026, 12, 10));
        EXPECT_EQ(w.cutOff.dtpEndingDate->maximumDate(), QDate(2026, 12, 10));
        EXPECT_EQ(w.chkPF->isVisible(), c.pfShown);
        EXPECT_EQ(w.fraOptions->isVisible(), c.kindsShown);
        EXPECT_EQ(w.options.optOption[0]->isVisible(), c.allShown);
        EXPECT_EQ(w.options.optOption[0]->isChecked(), c.allSelected);
        EXPECT_EQ(w.options.optOption[1]->isEnabled(), c.specificEnabled);
        EXPECT_EQ(w.fraSort->isVisible(), c.sortShown);
        EXPECT_EQ(w.chkBC->isVisible(), c.sortShown);
        EXPECT_EQ(w.cutOff.Frame1->title(), c.frameCaption);
    });
    main.menuItem(c.menu)->trigger();
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Callers, ReceivablesLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return caseName(info.param.menu) + "_" + info.param.site; });

// At JLU the allocated fees are listed by a date range in the date-range entry window.
TEST_F(ReceivableReportsTest, AtSiteJLUTheAllocatedFeesItemLeavesThisWindowAlone) {
    gClientName = "JLU";
    QString type;
    scripted->onModal("frmReportDateEntry", [&](QWidget*) { type = frmReportDateEntry::instance().ReportType(); });
    mainWindow().menuItem("mnuAllocatedPF")->trigger();
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmReportDateEntry"});
    EXPECT_EQ(type, "PF ALLOCATED PAYMENTS");
    delete frmReportDateEntry::existing();
}

TEST_F(ReceivableReportsTest, TheAdditionalReportsTypesOpenTheirFiles) {
    const struct {
        std::function<void()> open;
        const char* file;
        int values;
    } cases[] = {
        {OpenUnTransmittedInPatientDetailed, "UnTransmittedAccountsDetailedInPatient.rpt", 7},
        {OpenUnTransmittedOutPatientDetailed, "UnTransmittedAccountsDetailedOutPatient.rpt", 7},
        {OpenDailyChargesDetailed, "Velk_DailyCharges.rpt", 2},
    };
    gClientName = "RVW";
    scripted->onModal("frmAccountsReceivable_byPeriod", [](QWidget* w) { static_cast<Window*>(w)->optOptions[0]->click(); });
    for (const auto& c : cases) {
        reports.clear();
        c.open();
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].file.endsWith(c.file)) << reports[0].file.toStdString();
        EXPECT_EQ(reports[0].values.size(), c.values);
    }
}

TEST_F(ReceivableReportsTest, TheScopeButtonsOpenCloseAndEmptyTheAccount) {
    gClientName = "RVW";
    scripted->onModal("frmAccountsReceivable_byPeriod", [](QWidget* widget) {
        auto& w = *static_cast<Window*>(widget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // A certifier found, so that the focus passing through its box finds nothing wrong.
        certified(w);
        w.optCompany->click();
        EXPECT_TRUE(w.options.optOption[1]->isEnabled());
        specific(w, "CO0101");
        EXPECT_EQ(w.options.txtAccount[1]->text(), "BATANGAS POWER CORP.");
        w.optAll->click();
        EXPECT_FALSE(w.options.optOption[1]->isEnabled());
        EXPECT_FALSE(w.options.txtAccount[0]->isEnabled());
        EXPECT_EQ(w.options.txtAccount[0]->text(), "");
        EXPECT_EQ(w.options.txtAccount[1]->text(), "");
        w.optBC->click();
        specific(w, "corp");
        EXPECT_EQ(w.options.txtAccount[0]->text(), "CORP");
        EXPECT_EQ(w.options.txtAccount[1]->text(), "CORPORATE ACCOUNTS");
        // "All" of the scope closes the box and empties both.
        w.options.optOption[0]->click();
        EXPECT_FALSE(w.options.txtAccount[0]->isEnabled());
        EXPECT_EQ(w.options.txtAccount[0]->text(), "");
        EXPECT_EQ(w.AccountText(), "");
        // Focusing the account box again selects "Specific".
        w.options.txtAccount[0]->setEnabled(true);
        w.options.txtAccount[0]->setFocus();
        EXPECT_TRUE(w.options.optOption[1]->isChecked());
    });
    OpenReceivablesByPeriod("Summary Report - Accounts Receivable", [](Window& w) { w.fraOptions->setVisible(true); });
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmAccountsReceivable_byPeriod"});
}

TEST_F(ReceivableReportsTest, AnUnknownCodeOrClassIsRefusedAndKeepsTheFocus) {
    gClientName = "RVW";
    scripted->onModal("frmAccountsReceivable_byPeriod", [&](QWidget* widget) {
        auto& w = *static_cast<Window*>(widget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // A section head that is not found empties the pair without a word.
        typeAndLeave(w.options.txtCollector[0], "sh1");
        EXPECT_EQ(w.options.txtCollector[1]->text(), "Rosa Lim");
        typeAndLeave(w.options.txtCollector[0], "NOBODY");
        EXPECT_EQ(w.options.txtCollector[0]->text(), "");
        EXPECT_EQ(w.options.txtCollector[1]->text(), "");
        EXPECT_TRUE(scripted->messages().isEmpty());
        typeAndLeave(w.options.txtCollector[0], "sh1");
        specific(w, "NOSUCH");
        EXPECT_EQ(w.options.txtAccount[0]->text(), "");
        EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
        w.chkBC->setChecked(true);
        typeAndLeave(w.options.txtAccount[0], "NOCLASS");
        EXPECT_EQ(scripted->lastMessage().text, "Business Code does not exist...");
        EXPECT_EQ(w.options.txtAccount[1]->text(), "");
    });
    OpenReceivablesByPeriod("Account's Ledger Report");
}

TEST_F(ReceivableReportsTest, TheReportTypeOutlivesTheWindowsUnloading) {
    gClientName = "RVW";
    OpenReceivablesByPeriod("Health Care Report");
    EXPECT_FALSE(Window::instance().isVisible());
    EXPECT_EQ(Window::instance().ReportType(), "Health Care Report");
    // The next opening loads afresh: the health-care layout is gone.
    scripted->onModal("frmAccountsReceivable_byPeriod", [](QWidget* widget) {
        auto& w = *static_cast<Window*>(widget);
        EXPECT_TRUE(w.options.optOption[0]->isEnabled());
        EXPECT_TRUE(w.options.optOption[0]->isChecked());
    });
    OpenReceivablesByPeriod("Company Payment - Detailed");
}

}  // namespace
}  // namespace ar::test
