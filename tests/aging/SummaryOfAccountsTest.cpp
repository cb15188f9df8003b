// The summary of accounts: the layout the main window gives the aging window, the remarks of
// the report date, the file and values by cut-off type and scope, the remarks saved and the
// balance preparation of the payment cut-off.
#include "AgingTestSupport.h"

#include "aging/RegisterAging.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ar::test {
namespace {

class SummaryOfAccountsTest : public AgingTest {
protected:
    void SetUp() override {
        AgingTest::SetUp();
        db.Run("INSERT INTO Billing..tbVelkSummaryOfAccounts_Remarks (ReportDate, Remarks) VALUES ('12/10/2026', 'FOLLOW UP MEDICARD')");
        db.ClearLog();
    }

    // The window as the Summary of Accounts command leaves it, shown without waiting so
    // that the test can work it.
    frmAging& open() {
        RegisterAging();
        frmMain& main = frmMain::instance();
        main.show();
        main.InitializefrmAging();
        frmAging& w = frmAging::instance();
        w.optOption[0]->setVisible(false);
        w.SetReportType("SUMMARY OF ACCOUNTS");
        ui().showChild(&w);
        db.ClearLog();
        return w;
    }
};

TEST_F(SummaryOfAccountsTest, TheCommandLaysTheWindowOutForTheReportDate) {
    gClientName = "QTN";
    RegisterAging();
    frmMain& main = frmMain::instance();
    main.show();
    bool seen = false;
    scripted->onModal("frmAging", [&](QWidget* widget) {
        seen = true;
        auto& w = *static_cast<frmAging*>(widget);
        EXPECT_EQ(w.lblTitle->text(), "SUMMARY OF ACCOUNTS");
        for (QWidget* hidden : std::initializer_list<QWidget*>{w.chkNewFormat, w.chkWithPF, w.chkWithCutoff, w.chkWAdd, w.optOption[0], w.optOption[2],
                                                               w.cmdClass, w.txtClass[0], w.txtClass[1], w.dtpPeriod[0], w.Label1[0],
                                                               w.chkAdjustment, w.txtBalance})
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        for (QWidget* shown : std::initializer_list<QWidget*>{w.fraRemarks, w.fraCutOffType, w.optOption[1], w.dtpPeriod[1]})
            EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
        EXPECT_EQ(w.Label1[1]->text(), "REPORT DATE");
        EXPECT_TRUE(w.optOption[0]->isChecked());
        EXPECT_TRUE(w.optNone->isChecked());
        EXPECT_EQ(w.txtRemarks->text(), "");
    });
    QAction* item = main.menuItem("mnuSummaryofAccts");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmAging"});

    // Reopened through another command the window is the aging window again.
    OpenAging("Aging - Detail Report", nullptr, false);
    frmAging& w = frmAging::instance();
    EXPECT_FALSE(w.dtpPeriod[0]->isHidden());
    EXPECT_TRUE(w.fraRemarks->isHidden());
    EXPECT_EQ(w.Label1[1]->text(), "End Date ");
}

TEST_F(SummaryOfAccountsTest, TheReportDateTakesTheKeysWhenTheWindowOpens) {
    frmAging& w = open();
    EXPECT_EQ(w.focusWidget(), w.dtpPeriod[1]);  // the start date is hidden in this layout
}

TEST_F(SummaryOfAccountsTest, AChangedReportDateShowsItsRemarksOrKeepsTheBox) {
    frmAging& w = open();
    w.dtpPeriod[1]->setDate(QDate(2026, 12, 10));
    EXPECT_EQ(w.txtRemarks->text(), "FOLLOW UP MEDICARD");
    EXPECT_EQ(sentStarting("Select Remarks"),
              QStringList{"Select Remarks from Billing..tbVelkSummaryOfAccounts_Remarks where convert(varchar(10),ReportDate,101) =  '12/10/2026' "});
    // A date without remarks keeps what the box shows (and a run saves it for that date).
    w.dtpPeriod[1]->setDate(QDate(2026, 12, 11));
    EXPECT_EQ(w.txtRemarks->text(), "FOLLOW UP MEDICARD");
    // The aging modes look the remarks up too, with the box hidden.
    w.close();
    OpenAging("Aging - Detail Report", nullptr, false);
    db.ClearLog();
    w.dtpPeriod[1]->setDate(QDate(2026, 12, 9));
    EXPECT_EQ(sentStarting("Select Remarks").size(), 1);
}

struct SoaCase {
    const char* name;
    QRadioButton* frmAging::*cutOff;
    bool company;
    const char* file;
    QVariantList values;
    QVariantList balance;
    bool dumps;
};

void PrintTo(const SoaCase& c, std::ostream* os) { *os << c.name; }

const QString kDate = "12/12/2026";
const QString kDateEnd = "12/12/2026 23:59:59.99";

const SoaCase kSoa[] = {
    {"PaymentAll", &frmAging::optPayment, false, "SummaryOfAccountsCompanyBeginBal_withDumpTable.rpt",
     {"Test Hospital", "12 Main St.", kDate, "LIZA SANTOS", "E042", kDateEnd}, {kDate, "E042", kDateEnd}, true},
    {"PaymentCompany", &frmAging::optPayment, true, "SummaryOfAccountsCompanyBeginBal_withDumpTable.rpt",
     {"Test Hospital", "12 Main St.", kDate, "LIZA SANTOS", "E042", kDateEnd}, {kDate, "E042", kDateEnd}, true},
    {"TransactionCompany", &frmAging::optTrans, true, "SummaryOfAccountsCompany.rpt",
     {kDate, kDateEnd, "HMO001", "Test Hospital", "12 Main St.", kDate, "LIZA SANTOS"}, {kDate, kDateEnd, "HMO001", kDate}, false},
    {"NoneCompany", &frmAging::optNone, true, "SummaryOfAccountsCompanyPFPayment.rpt",
     {kDate, kDateEnd, "HMO001", "Test Hospital", "12 Main St.", kDate, "LIZA SANTOS"}, {kDate, kDateEnd, "HMO001", kDate}, false},
    {"TransactionAll", &frmAging::optTrans, false, "SummaryOfAccounts.rpt",
     {kDate, kDateEnd, "", "Test Hospital", "12 Main St.", kDate, "LIZA SANTOS"}, {kDate, kDateEnd, "", kDate}, false},
    {"NoneAll", &frmAging::optNone, false, "SummaryOfAccounts.rpt",
     {kDate, kDateEnd, "", "Test Hospital", "12 Main St.", kDate, "LIZA SANTOS"}, {kDate, kDateEnd, "", kDate}, false},
};

class SoaRunTest : public SummaryOfAccountsTest, public ::testing::WithParamInterface<SoaCase> {};

TEST_P(SoaRunTest, TheCutOffTypeAndScopePickTheFileAndValues) {
    const SoaCase& c = GetParam();
    frmAging& w = open();
    (w.*c.cutOff)->click();
    if (c.company) {
        w.optOption[1]->click();
        w.txtAccount[0]->setText("HMO001");
    }
    w.optOptions[0]->click();
    ASSERT_EQ(reports.size(), 1) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(reports[0].file, gReportFolder + "/" + c.file);
    EXPECT_EQ(reports[0].values, c.values);
    EXPECT_EQ(reports[0].subreports.value("Balance"), c.balance);
    EXPECT_EQ(reports[0].caption, "Summary of Accounts");
    EXPECT_FALSE(reports[0].groupTree);
    const QStringList dumps = sentStarting("Billing..sp_VELK_SummaryOfAccounts_Balance_DumpTable");
    if (c.dumps) {
        const QString account = c.company ? "HMO001" : "";
        EXPECT_EQ(dumps, QStringList{"Billing..sp_VELK_SummaryOfAccounts_Balance_DumpTable '12/12/2026', '12/12/2026 23:59:59.99', '" + account +
                                     "', 'E042'"});
    } else {
        EXPECT_TRUE(dumps.isEmpty());
    }
    EXPECT_FALSE(w.isVisible());
}

INSTANTIATE_TEST_SUITE_P(CutOffs, SoaRunTest, ::testing::ValuesIn(kSoa), [](const auto& info) { return std::string(info.param.name); });

TEST_F(SummaryOfAccountsTest, RemarksAreSavedWhenGivenAndQuotedSafely) {
    frmAging& w = open();
    w.dtpPeriod[1]->setDate(QDate(2026, 12, 9));  // no remarks yet: the box stays empty
    db.ClearLog();
    w.optOptions[0]->click();
    EXPECT_TRUE(sentStarting(" Billing..sp_Velk_InsertSummaryofAccounts").isEmpty());
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkSummaryOfAccounts_Remarks"), 1);

    // A date after today is accepted: this mode has no period check.
    frmAging& again = open();
    again.dtpPeriod[1]->setDate(QDate(2026, 12, 20));
    again.txtRemarks->setText("MEDICARD'S CHECK DUE");  // as pasted from elsewhere
    db.ClearLog();
    again.optOptions[0]->click();
    EXPECT_EQ(sentStarting(" Billing..sp_Velk_InsertSummaryofAccounts"),
              QStringList{" Billing..sp_Velk_InsertSummaryofAccounts '12/20/2026', 'MEDICARD''S CHECK DUE'"});
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkSummaryOfAccounts_Remarks WHERE Remarks = 'MEDICARD''S CHECK DUE' "
                       "AND ReportDate = '12/20/2026'"),
              1);
    ASSERT_EQ(reports.size(), 2);

    // Saving again replaces that date's remarks.
    frmAging& third = open();
    third.dtpPeriod[1]->setDate(QDate(2026, 12, 20));
    EXPECT_EQ(third.txtRemarks->text(), "MEDICARD'S CHECK DUE");
    third.txtRemarks->setText("PAID");
    third.optOptions[0]->click();
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkSummaryOfAccounts_Remarks WHERE ReportDate = '12/20/2026'"), 1);
    EXPECT_EQ(db.Count("SELECT COUNT(*) FROM Billing..tbVelkSummaryOfAccounts_Remarks WHERE Remarks = 'PAID'"), 1);
}

TEST_F(SummaryOfAccountsTest, TheAccountCodeIsQuotedSafely) {
    frmAging& w = open();
    w.optPayment->click();
    w.optOption[1]->click();
    w.txtAccount[0]->setText("X'1");
    w.optOptions[0]->click();
    EXPECT_EQ(sentStarting("Billing..sp_VELK_SummaryOfAccounts_Balance_DumpTable"),
              QStringList{"Billing..sp_VELK_SummaryOfAccounts_Balance_DumpTable '12/12/2026', '12/12/2026 23:59:59.99', 'X''1', 'E042'"});
}

}  // namespace
}  // namespace ar::test
