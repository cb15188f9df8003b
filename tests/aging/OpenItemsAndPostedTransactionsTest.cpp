// The open items and confinement balances window, reached from the menu and from the
// patient's ledger, and the posted-transactions and refund-voucher window.
#include "ReceivableReportsTest.h"

#include "accounts/frmPatientsLedger.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ar::test {
namespace {

class OpenItemsTest : public ReceivableReportsTest {
protected:
    void TearDown() override {
        delete frmPatientsLedger::existing();
        ReceivableReportsTest::TearDown();
    }
};

struct OpenItemsCase {
    const char* menu;
    const char* type;
    const char* code;
    const char* rate;
    const char* fee;
    double rateValue;
    double feeValue;
    const char* company;
    const char* address;
};

void PrintTo(const OpenItemsCase& c, std::ostream* os) { *os << c.menu << " " << c.code; }

const OpenItemsCase kOpenItems[] = {
    {"mnuInpatientOpenIems", "I", "hmo001", "2.5", " 7 ", 0.025, 0.07, "MEDICARD", "MAKATI"},
    {"mnuOutPatientOpenItems", "O", "co0101", "", "", 0, 0, "BATANGAS POWER CORP.", "NATIONAL HIGHWAY"},
    // A number is taken as typed; no account answers to it.
    {"mnuAllOpenItems", "A", "99999", "12", "0", 0.12, 0, "", ""},
};

class OpenItemsRunTest : public OpenItemsTest, public ::testing::WithParamInterface<OpenItemsCase> {};

TEST_P(OpenItemsRunTest, TheRunPassesTheNineValuesAndStaysOpen) {
    const OpenItemsCase& c = GetParam();
    frmMain& main = mainWindow();
    bool openAfterRun = false;
    scripted->onModal("frmOpenItemsReport", [&](QWidget* widget) {
        auto& w = *static_cast<frmOpenItemsReport*>(widget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_FALSE(w.options.optOption[0]->isEnabled());
        EXPECT_TRUE(w.options.optOption[1]->isChecked());
        EXPECT_FALSE(w.chkExclude->isVisible());
        EXPECT_TRUE(w.txtRate->isVisible());
        EXPECT_EQ(w.titles.lblTitle->text(), "Open Items");
        typeAndLeave(w.options.txtAccount[0], c.code);
        typeAndLeave(w.options.txtCollector[0], "sh1");
        // The name box is open to typing; the title stays as the look-up left it.
        w.options.txtCollector[1]->setText("Rosa M. Lim ");
        w.txtRate->setText(c.rate);
        w.txtAttyFee->setText(c.fee);
        scripted->pushAnswer(vbNo);
        w.optOptions[0]->click();
        openAfterRun = w.isVisible();
    });
    main.menuItem(c.menu)->trigger();
    ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
    EXPECT_TRUE(reports[0].file.endsWith("OpenItem.rpt"));
    QVariantList values = reports[0].values;
    ASSERT_EQ(values.size(), 9);
    EXPECT_NEAR(values[3].toDouble(), c.rateValue, 1e-12);
    EXPECT_NEAR(values[4].toDouble(), c.feeValue, 1e-12);
    values.removeAt(4);
    values.removeAt(3);
    const QString code = QString(c.code).toUpper();
    EXPECT_EQ(values, (QVariantList{code, c.type, "12 Main St.", "Rosa M. Lim ", "Credit Manager", c.company, c.address}));
    EXPECT_EQ(reports[0].caption, "Open Items");
    EXPECT_FALSE(reports[0].groupTree);
    EXPECT_TRUE(exportAsked());
    EXPECT_TRUE(openAfterRun);
}

INSTANTIATE_TEST_SUITE_P(Types, OpenItemsRunTest, ::testing::ValuesIn(kOpenItems), [](const auto& info) { return std::string(info.param.type); });

// The ledger hands its patient over; the window prints that patient's balances and closes.
TEST_F(OpenItemsTest, TheLedgerPrintsTheConfinementBalancesOfItsPatient) {
    gClientName = "RVW";
    RegisterAging();
    frmPatientsLedger& ledger = frmPatientsLedger::instance();
    ledger.HospNum("100003");
    ledger.mPatientName = "Mr. PEDRO REYES";
    ledger.mAddress = "12 RIZAL ST. POBLACION LIPA, BATANGAS 4217";
    const struct {
        std::function<void(frmOpenItemsReport&)> choose;
        QString account;
        QString exclude;
    } cases[] = {
        {[](frmOpenItemsReport&) {}, "", "FALSE"},
        {[](frmOpenItemsReport& w) { w.chkExclude->setChecked(true); }, "", "TRUE"},
        {[](frmOpenItemsReport& w) {
             w.options.optOption[1]->click();
             typeAndLeave(w.options.txtAccount[0], "100003");
         },
         "100003", "FALSE"},
        // A code given and then "All" again: every account of the patient.
        {[](frmOpenItemsReport& w) {
             w.options.optOption[1]->click();
             typeAndLeave(w.options.txtAccount[0], "100003");
             w.options.optOption[0]->click();
             EXPECT_FALSE(w.options.txtAccount[0]->isEnabled());
         },
         "", "FALSE"},
    };
    for (const auto& c : cases) {
        reports.clear();
        bool closedByTheRun = false;
        scripted->onModal("frmOpenItemsReport", [&](QWidget* widget) {
            auto& w = *static_cast<frmOpenItemsReport*>(widget);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            EXPECT_EQ(w.titles.lblTitle->text(), "Confinement Balances");
            EXPECT_EQ(w.titles.lblSTitle->text(), "Confinement Balances");
            EXPECT_FALSE(w.txtRate->isVisible());
            EXPECT_FALSE(w.Label1[3]->isVisible());
            EXPECT_TRUE(w.chkExclude->isVisible());
            EXPECT_TRUE(w.options.optOption[0]->isChecked());
            EXPECT_FALSE(w.options.txtAccount[0]->isEnabled());
            c.choose(w);
            w.optOptions[0]->click();
            closedByTheRun = !w.isVisible();
        });
        ledger.mnuConfinementBalances->trigger();
        ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
        EXPECT_TRUE(reports[0].file.endsWith("ConfinementBalances.rpt"));
        EXPECT_EQ(reports[0].values, (QVariantList{"100003", "12 Main St.", "Mr. PEDRO REYES", "12 RIZAL ST. POBLACION LIPA, BATANGAS 4217",
                                                   c.account, c.exclude}));
        EXPECT_EQ(reports[0].caption, "Confinement Balances");
        EXPECT_FALSE(exportAsked());
        EXPECT_TRUE(closedByTheRun);
    }
    EXPECT_EQ(frmOpenItemsReport::instance().HospNum(), "100003");
}

struct PostedCase {
    const char* name;
    const char* menu;
    std::function<void(frmListOfPostedTransactions&)> choose;
    const char* file;
    QVariantList values;
    bool staysOpen;
};

void PrintTo(const PostedCase& c, std::ostream* os) { *os << c.name; }

const QString kDay = QStringLiteral("12/12/2026");

const PostedCase kPosted[] = {
    {"PostedUntouched", "mnuListOfPostedTransactions", [](frmListOfPostedTransactions&) {}, "PostedTransactions.rpt",
     {kDay, kDay, "", "", "I", "12 Main St.", ""}, false},
    {"PostedOfAUserDepartmentAndSection", "mnuListOfPostedTransactions",
     [](frmListOfPostedTransactions& w) {
         w.optOption[1]->click();
         w.txtUserID->setText(" e042 ");
         w.optPatientType[2]->setChecked(true);
         typeAndLeave(w.txtRevenueID, "lb");
         w.cboSection->setCurrentText("HEMATOLOGY");
     },
     "PostedTransactions.rpt", {kDay, kDay, "LB", "e042", "A", "12 Main St.", "H"}, false},
    // "Specific" and then "All" again empties the user.
    {"RefundTypeE", "mnuRefundVoucher",
     [](frmListOfPostedTransactions& w) {
         w.optOption[1]->click();
         w.txtUserID->setText("E050");
         w.optOption[0]->click();
         w.optPatientType[1]->setChecked(true);
         w.cmbRefundType->setCurrentIndex(3);
     },
     "RefundVoucherSummary.rpt", {kDay, kDay, "", "O", "E", "Payment to Zoru Lithotripter, Inc."}, true},
    {"RefundTyped", "mnuRefundVoucher", [](frmListOfPostedTransactions& w) { w.cmbRefundType->setCurrentText("X - SOMETHING ELSE"); },
     "RefundVoucherSummary.rpt", {kDay, kDay, "", "I", "X", "SOMETHING ELSE"}, true},
};

class PostedTransactionsTest : public ReceivableReportsTest, public ::testing::WithParamInterface<PostedCase> {};

TEST_P(PostedTransactionsTest, TheRunPassesTheChoices) {
    const PostedCase& c = GetParam();
    gClientName = "RVW";
    frmMain& main = mainWindow();
    bool openAfterRun = false;
    scripted->onModal("frmListOfPostedTransactions", [&](QWidget* widget) {
        auto& w = *static_cast<frmListOfPostedTransactions*>(widget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.titles.lblTitle->text(), w.ReportType());
        EXPECT_FALSE(w.txtUserID->isEnabled());
        EXPECT_EQ(w.dtpReportDate[1]->maximumDate(), QDate(2026, 12, 12));
        c.choose(w);
        w.cmdOptions[0]->click();
        openAfterRun = w.isVisible();
    });
    main.menuItem(c.menu)->trigger();
    ASSERT_EQ(reports.size(), 1) << messageTexts().join("; ").toStdString();
    EXPECT_TRUE(reports[0].file.endsWith(c.file)) << reports[0].file.toStdString();
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].caption, frmListOfPostedTransactions::instance().ReportType());
    EXPECT_FALSE(reports[0].groupTree);
    EXPECT_EQ(openAfterRun, c.staysOpen);
    EXPECT_FALSE(exportAsked());
}

INSTANTIATE_TEST_SUITE_P(Runs, PostedTransactionsTest, ::testing::ValuesIn(kPosted), [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceivableReportsTest, TheRefundTypesLackDAndTheFirstIsChosen) {
    scripted->onModal("frmListOfPostedTransactions", [](QWidget* widget) {
        auto& w = *static_cast<frmListOfPostedTransactions*>(widget);
        EXPECT_TRUE(w.cmbRefundType->isVisible());
        ASSERT_EQ(w.cmbRefundType->count(), 7);
        EXPECT_EQ(w.cmbRefundType->currentText(), "A - Excess of Hospital Payment");
        QStringList letters;
        for (int i = 0; i < w.cmbRefundType->count(); ++i) letters << w.cmbRefundType->itemText(i).left(1);
        EXPECT_EQ(letters, (QStringList{"A", "B", "C", "E", "F", "G", "H"}));
    });
    mainWindow().menuItem("mnuRefundVoucher")->trigger();
    scripted->onModal("frmListOfPostedTransactions", [](QWidget* widget) {
        EXPECT_FALSE(static_cast<frmListOfPostedTransactions*>(widget)->cmbRefundType->isVisible());
    });
    frmMain::instance().menuItem("mnuListOfPostedTransactions")->trigger();
}

// An unknown department keeps its text (escaped into the statement) and still reloads the
// sections for it; a known one is replaced by its code and lists its sections.
TEST_F(ReceivableReportsTest, TheSectionsFollowTheDepartmentLeft) {
    scripted->onModal("frmListOfPostedTransactions", [&](QWidget* widget) {
        auto& w = *static_cast<frmListOfPostedTransactions*>(widget);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        typeAndLeave(w.txtRevenueID, "lb");
        EXPECT_EQ(w.txtRevenueID->text(), "LB");
        QStringList items;
        for (int i = 0; i < w.cboSection->count(); ++i) items << w.cboSection->itemText(i);
        EXPECT_EQ(items, (QStringList{"", "CHEMISTRY", "CLINICAL MICROSCOPY", "HEMATOLOGY"}));
        db.ClearLog();
        typeAndLeave(w.txtRevenueID, "X'Y");
        EXPECT_EQ(w.txtRevenueID->text(), "X'Y");
        EXPECT_EQ(w.cboSection->count(), 1);
        EXPECT_EQ(sentStarting("Billing..sp_VELK_LoadSections"), QStringList{"Billing..sp_VELK_LoadSections 'X''Y'"});
        EXPECT_TRUE(scripted->messages().isEmpty());
    });
    mainWindow().menuItem("mnuListOfPostedTransactions")->trigger();
}

}  // namespace
}  // namespace ar::test
