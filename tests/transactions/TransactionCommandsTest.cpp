// The ways into verification, the charge-slip windows, the special procedures and the
// loyalty redemption: the main window's menu items and toolbar buttons, and transaction
// entry's option buttons.
#include "TransactionTestSupport.h"

#include "shell/frmMain.h"
#include "transactions/RegisterTransactions.h"
#include "transactions/frmLoyaltyCardRedeem.h"
#include "transactions/frmReprintSlip.h"
#include "transactions/frmSpecialProcedures.h"
#include "transactions/frmUpdateStockcardAccountNum.h"
#include "transactions/frmVerification.h"

#include <QAction>
#include <QRadioButton>

namespace ar::test {
namespace {

class TransactionCommands : public TransactionTest {
protected:
    void SetUp() override {
        TransactionTest::SetUp();
        RegisterTransactions();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        delete frmMain::existing();
        delete frmVerification::existing();
        delete frmReprintSlip::existing();
        delete frmUpdateStockcardAccountNum::existing();
        delete frmSpecialProcedures::existing();
        delete frmLoyaltyCardRedeem::existing();
        TransactionTest::TearDown();
    }
};

TEST_F(TransactionCommands, MenuItemsAndButtonsOpenTheirWindows) {
    frmMain& main = frmMain::instance();
    struct Case {
        QAction* item;
        const char* window;
        const char* reportType;  // of the verification window
    };
    const Case cases[] = {
        {main.menuItem("mnuVerification"), "frmVerification", "OR Verification"},
        {main.toolbarButton("Verification"), "frmVerification", "OR Verification"},
        {main.menuItem("mnuPaymentAllocationVerification"), "frmVerification", "Allocation Verification"},
        {main.menuItem("mnuReprintSlip"), "frmReprintSlip", ""},
        {main.toolbarButton("ChargeSlip"), "frmReprintSlip", ""},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.item, nullptr) << c.window;
        SCOPED_TRACE(c.item->objectName().toStdString() + " " + c.item->text().toStdString());
        QString reportType;
        bool optionsShown = false;
        scripted->onModal(c.window, [&](QWidget* w) {
            if (auto* verification = qobject_cast<frmVerification*>(w)) {
                reportType = verification->ReportType();
                optionsShown = verification->optPHIC->isVisible();
            }
        });
        const int before = int(scripted->modalsShown().size());
        c.item->trigger();
        ASSERT_EQ(scripted->modalsShown().size(), before + 1);
        EXPECT_EQ(scripted->modalsShown().last(), c.window);
        EXPECT_EQ(reportType, c.reportType);
        EXPECT_EQ(optionsShown, QString(c.reportType) == "Allocation Verification");
    }
    EXPECT_FALSE(main.menuItem("mnuReprintSlip")->isVisible());

    main.menuItem("mnuUpdateAccount")->trigger();
    EXPECT_EQ(scripted->childrenShown(), QStringList{"frmUpdateStockcardAccountNum"});
    EXPECT_TRUE(scripted->modalsShown().filter("frmUpdateStockcardAccountNum").isEmpty());
}

TEST_F(TransactionCommands, TransactionEntryOpensTheSpecificationsAndTheDoctorsPoints) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, DrCr) VALUES ('26001', '100001', 'LB', 1234.5, 'D')");
    for (const bool loyalty : {false, true}) {
        gIsLoyaltyCard = loyalty;
        frmTransactionEntry& entry = load("26001");
        EXPECT_EQ(entry.cmdOptions[5]->isVisibleTo(&entry), loyalty);
        EXPECT_EQ(entry.cmdOptions[5]->text(), "Doctor's Points");
    }
    frmTransactionEntry& entry = load("26001");
    QString shown;
    scripted->onModal("frmSpecialProcedures", [&](QWidget* w) { shown = static_cast<frmSpecialProcedures*>(w)->AdmissionNumber(); });
    entry.cmdOptions_Click(2);
    EXPECT_EQ(shown, "26001");

    scripted->onModal("frmLoyaltyCardRedeem", [&](QWidget* w) {
        auto* d = static_cast<frmLoyaltyCardRedeem*>(w);
        shown = d->LoyaltyCode() + " " + d->txtChargeSlip->text();
        d->cmdReject_Click();
    });
    entry.cmdOptions_Click(5);
    EXPECT_EQ(shown, "DL 1,234.50");
}

}  // namespace
}  // namespace ar::test
