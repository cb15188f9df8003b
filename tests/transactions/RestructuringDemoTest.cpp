// The demo database as the program ships it: a clerk partitions Ms. Bautista's bill
// between her company and herself through the ledger, moving one doctor's fee, sees the
// ledger's account slots follow, consolidates her earlier consultation into the admission
// (the one with a pending request is refused), and changes another admission's account.
#include "DemoDatabaseTestSupport.h"

#include "payments/frmRefundVoucher.h"
#include "platform/vb/Vb.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace ar::test {
namespace {

using RestructuringDemo = DemoDatabaseTest;

TEST_F(RestructuringDemo, PartitionConsolidateAndChangeAnAccount) {
    QStringList accountSlots;
    scripted->onModal("frmPatientsLedger", [&](QWidget* shown) {
        auto& ledger = *static_cast<frmPatientsLedger*>(shown);
        scripted->onModal("frmTransferAccount", [&](QWidget* w) {
            auto& partition = *static_cast<frmTransferAccount*>(w);
            EXPECT_EQ(partition.txtHospBill->text(), "6,000.00");
            EXPECT_EQ(partition.txtProfFee->text(), "5,000.00");
            partition.txtAccount[0]->setText("100090");  // the patient herself
            EXPECT_TRUE(partition.txtAccount_Validate(0));
            partition.txtHospital[0]->setText("2000");
            partition.txtHospital_Validate(0);
            partition.grdDoctor[3]->setCurrentCell(1, 1);  // Dr. Aquino's 1,500.00
            partition.cmdAdd_Click();
            EXPECT_EQ(partition.txtTotal[0]->text(), "3,500.00");
            EXPECT_EQ(partition.txtTotal[3]->text(), "7,500.00");
            partition.cmdAccountOK_Click();
        });
        ledger.cmdOptions_Click(11);
        accountSlots << ledger.txtAccountTransfer[3]->text() << ledger.txtAccountTransfer[0]->text();

        int pick = 0;
        scripted->onModal("frmSearchOPDVisit", [&](QWidget* w) {
            const QString code = pick++ == 0 ? "P0000191" : "P0000190";
            auto* list = w->findChild<QTableWidget*>("grdList");
            for (int r = 0; r < list->rowCount(); ++r)
                if (list->item(r, 0)->text() == code) list->selectRow(r);
            QTest::mouseClick(w->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
        scripted->onModal("frmConsolidation", [&](QWidget* w) {
            auto& consolidation = *static_cast<frmConsolidation*>(w);
            consolidation.cmdSearch_Click();
            consolidation.cmdOptions_Click(0);
            EXPECT_EQ(scripted->lastMessage().title, "Important!");
            consolidation.cmdSearch_Click();
            EXPECT_EQ(consolidation.txtTotalPayment->text(), "1000");
            scripted->pushAnswer(vbYes);
            consolidation.cmdOptions_Click(0);
        });
        ledger.mnuConsolidate->trigger();
    });
    OpenLedger("100090", "26090", "CO0101");
    EXPECT_EQ(accountSlots, (QStringList{"CO0101", "100090"}));
    const auto said = [this](const QString& text) {
        for (const auto& m : scripted->messages())
            if (m.text == text) return true;
        return false;
    };
    EXPECT_TRUE(said("Account successfully transferred... "));
    EXPECT_TRUE(said("The patients In patient and out patient charges were successfully consolidated"));
    EXPECT_EQ(demo->Execute("Select AdmNum From Patient_Data..tbOutPatient Where IDNum = 'P0000190'").Text("AdmNum"), "26090");
    EXPECT_EQ(demo->Execute("Select Count(*) as N From Billing..tbVelkProfFeeTransfer Where IDNum = '26090'").Fields("N").toInt(), 1);

    // Another admission's account: Mr. Plasencia's 26005 moves to the HMO.
    frmUpDateAccountNum& update = frmUpDateAccountNum::instance();
    update.HospNum("100029");
    update.AdmissionNumber("26005");
    update.Show();
    EXPECT_EQ(update.txtAccountNum->text(), "CO0102");
    update.txtAccount[0]->setText("HMO002");
    ASSERT_TRUE(update.txtAccount_Validate());
    update.optOptions_Click(0);
    // The company's receipt of 1,000.00 stays its own; the PhilHealth deduction of 2,500.00,
    // which nobody paid, lowers the bill the HMO now carries: 11,175.00 charged less 2,500.00.
    // The bill is now shared, and the clerk is told.
    EXPECT_EQ(scripted->lastMessage().text.toStdString(),
              "Data successfully saved!\r\n\r\nThe bill is shared among its accounts: CO0102 keeps the money it paid on it, a "
              "credit of 1,000.00 refundable to it; HMO002 owes 8,675.00.");
    EXPECT_EQ(demo->Execute("SELECT AccountNum FROM Billing..tbBillDailyBill WHERE RefNum = 'PHIC0305' AND IDNum = '26005'").Text("AccountNum"),
              "");
    const std::optional<Currency> refundable = frmRefundVoucher::AccountPart(*SQLConnection(), "26005", "CO0102");
    ASSERT_TRUE(refundable);
    EXPECT_EQ(vb::Format(*refundable, "0.00"), "-1000.00");
    EXPECT_EQ(demo->Execute("Billing..sp_VELK_RepAccountNumHistory '26005'").Text("NewAccount"), "INTELLICARE HMO");
}

}  // namespace
}  // namespace ar::test
