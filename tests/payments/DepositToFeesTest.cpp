#include "PaymentsTestSupport.h"

#include "payments/frmApplyPF.h"
#include "payments/frmShowAllocationPF.h"
#include "platform/vb/Vb.h"

#include <QLabel>
#include <QTreeWidget>

using namespace ar;
using namespace ar::test;

namespace {

// Admission 26100 of REYES, ANA CRUZ, discharged, with the fees of D001 (112.00) and D002
// (500.00) and a deposit of 300.00.
class DepositToFees : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        db.Run("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES ('26100', '100100', '11/02/2026', "
               "'11/06/2026')");
        addFee("26100", "D002", "500");
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr) VALUES "
               "('26100', '100100', 'DP-1', 'DP', 300, 'C')");
        db.ClearLog();
    }

    void TearDown() override {
        delete frmApplyPF::existing();
        delete frmShowAllocationPF::existing();
        PaymentsTest::TearDown();
    }

    // Searches the list for the text; `apply` acts on the application window it opens.
    void search(const QString& lastName, const std::function<void(frmApplyPF&)>& apply = {}) {
        scripted->onModal("frmApplyPF", [apply](QWidget* w) {
            if (apply) apply(*static_cast<frmApplyPF*>(w));
        });
        frmShowAllocationPF& list = frmShowAllocationPF::instance();
        list.Activate();
        list.txtORNum->setText(lastName);
        list.cmdFind_Click();
    }

    QStringList charges() const {
        QStringList out;
        for (const QString& sql : db.Log())
            if (sql.startsWith("BILLING..sp_VELK_SaveCharges")) out << sql;
        return out;
    }
};

TEST_F(DepositToFees, ASearchOpensTheFirstAdmissionFoundAndTheListStartsOver) {
    bool opened = false;
    search("REY", [&](frmApplyPF& a) {
        opened = true;
        EXPECT_EQ(a.windowTitle(), "Refund Voucher");
        EXPECT_EQ(a.txtIDNum->text(), "26100");
        EXPECT_EQ(a.txtPxName->text(), "REYES, ANA CRUZ");
        EXPECT_EQ(a.lblDeposit->text(), "300.00");
        EXPECT_EQ(a.lblProfFee->text(), "612.00");
        EXPECT_EQ(a.HospNum(), "");
        EXPECT_EQ(a.grdDoctor->GetText(2, 1), "D002");
        EXPECT_EQ(a.grdDoctor->GetText(2, 4), "500.00");
    });
    EXPECT_TRUE(opened);
    frmShowAllocationPF& list = frmShowAllocationPF::instance();
    EXPECT_EQ(list.lvwLookUp->topLevelItemCount(), 0);
    EXPECT_FALSE(list.lvwLookUp->isEnabled());
    EXPECT_EQ(list.lvwLookUp->columnCount(), 7);
    EXPECT_EQ(db.Log().first(), "Billing..sp_Velk_LoadApplyToPF 'REY'");

    // Nothing found: nothing opens, and Select says why.
    scripted->clearMessages();
    search("ZZZ");
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmApplyPF"});
    list.OpenSelected();
    EXPECT_EQ(shown(), QStringList{"Please select Allocated Payment above!\r\nNote: Be sure you have searched records"});

    // A search that fails shows its text and opens nothing.
    db.Define("Billing", "CREATE PROCEDURE sp_Velk_LoadApplyToPF @a varchar(50) AS SELECT * FROM tbNoSuchTable");
    search("REY");
    EXPECT_TRUE(shown().join("").contains("tbNoSuchTable"));
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmApplyPF"});
}

TEST_F(DepositToFees, EachDoctorsPaymentWritesTheDepositSideThenTheFee) {
    search("REYES", [&](frmApplyPF& a) {
        a.txtRvNum->setText("AF-0001");
        a.grdDoctor->SetText(2, 4, "100.00");
        db.ClearLog();
        a.cmdIssue_Click();
    });
    EXPECT_EQ(shown(), QStringList{"Data was successfully saved."});
    EXPECT_EQ(charges(), (QStringList{
                             "BILLING..sp_VELK_SaveCharges 'I', '26100', '', 'AF-0001', 'AF', '', '1', 112, 'E042', '', 'D', '', '', ''",
                             "BILLING..sp_VELK_SaveCharges 'I', '26100', '', 'AF-0001', 'FP', 'D001', '1', 112, 'E042', '', 'P', '', '', ''",
                             "BILLING..sp_VELK_SaveCharges 'I', '26100', '', 'AF-0001', 'AF', '', '1', 100, 'E042', '', 'D', '', '', ''",
                             "BILLING..sp_VELK_SaveCharges 'I', '26100', '', 'AF-0001', 'FP', 'D002', '1', 100, 'E042', '', 'P', '', '', ''"}));
    // What is left: 88.00 of the deposit, 400.00 of D002's fee.
    Recordset rs = db.Execute("Billing..sp_Velk_LoadApplyToPF 'REYES'");
    EXPECT_EQ(vb::CStr(rs.Fields("DepositBalance")), "88");
    EXPECT_EQ(vb::CStr(rs.Fields("Medical")), "400");
}

TEST_F(DepositToFees, PaymentsOutsideTheBalanceOrTheDepositAreRefusedAndAFailureKeepsNothing) {
    search("REYES", [&](frmApplyPF& a) {
        const struct {
            const char* typed;
            bool refused;
        } entries[] = {{"-0.01", true}, {"112.01", true}, {"112", false}, {"0", false}};
        for (const auto& e : entries) EXPECT_EQ(a.PaymentRefused(e.typed, 1), e.refused) << e.typed;
        EXPECT_EQ(shown(), (QStringList(2, "Payment cannot be less than zero or greater than the balance.")));

        db.ClearLog();
        a.cmdIssue_Click();  // 612.00 of fees, 300.00 of deposit
        a.grdDoctor->SetText(1, 4, "0");
        a.grdDoctor->SetText(2, 4, "0.00");
        a.cmdIssue_Click();
        EXPECT_EQ(shown(), (QStringList{"Total payment is greater than the deposit balance.", "There is no payment to apply."}));
        EXPECT_TRUE(charges().isEmpty());
        EXPECT_TRUE(a.isVisible());

        // The fee line fails after the deposit side was written: neither stays.
        db.Define("Billing", "CREATE PROCEDURE sp_VELK_SaveCharges @a varchar(1), @b varchar(10), @c varchar(8), @d varchar(20), "
                             "@e varchar(5), @f varchar(20), @g varchar(20), @h varchar(30), @i varchar(20), @j varchar(10), "
                             "@k varchar(1), @l varchar(10), @m varchar(20), @n varchar(20) AS BEGIN "
                             "IF @e = 'FP' SELECT * FROM tbNoSuchTable "
                             "ELSE INSERT INTO tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES (@b, @e, @h, @k) END");
        a.grdDoctor->SetText(1, 4, "112.00");
        a.cmdIssue_Click();
        EXPECT_TRUE(shown().join("").contains("tbNoSuchTable"));
        EXPECT_TRUE(a.isVisible());
    });
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RevenueID IN ('AF', 'FP')"), 0);
}

// What the window offers of each doctor's fee is what the account its lines stand under
// (they name none: the primary account, HMO001) still owes of it, step by step:
//   as the bill stands: D001 112.00, D002 500.00;
//   HMO001 pays the hospital bill's 5,000.00: the deposit of 300.00 is now beyond the bill,
//     but it is what is being applied and settles none of the fees: still 112.00 and 500.00;
//   the partition moves D002's fee to the patient's own account: only D001's 112.00 is
//     HMO001's to be paid.
TEST_F(DepositToFees, TheDoctorsOfferedAreWhatThePrimaryAccountOwesOfEachFee) {
    const auto offered = [&] {
        QMap<QString, QString> fees;
        for (Recordset rs = db.Execute("Billing..sp_Velk_LoadApplyToPF_Admission '26100'"); !rs.Eof(); rs.MoveNext())
            fees[rs.Text("ItemID")] = vb::CStr(rs.Fields("Amount"));
        return fees;
    };
    const struct {
        const char* step;
        QString sql;
        QMap<QString, QString> expected;
    } steps[] = {
        {"as the bill stands", {}, {{"D001", "112"}, {"D002", "500"}}},
        {"the hospital bill paid",
         "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum) VALUES "
         "('26100', '100100', 'OR300001', 'PY', 5000, 'C', 'HMO001')",
         {{"D001", "112"}, {"D002", "500"}}},
        {"D002 moved to the patient",
         "UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = '100100', Account1Amount = 500, HospBill1 = 0, ProfFee1 = 500 "
         "WHERE IDNum = '26100'; "
         "EXEC Billing..sp_VELK_UpdateAccountProfessionalFees '26100', 'D002', '100100', 'HMO001', 500, 'E042'",
         {{"D001", "112"}}},
    };
    for (const auto& s : steps) {
        if (!s.sql.isEmpty()) db.Run(s.sql);
        EXPECT_EQ(offered(), s.expected) << s.step;
    }
}

TEST_F(DepositToFees, AVoucherIsSavedThroughTheRefundVoucherStatement) {
    frmApplyPF& a = frmApplyPF::instance();
    db.Run("INSERT INTO Billing..tbBillRefundVoucherNumber (LastRVNum) VALUES (42)");
    EXPECT_TRUE(a.SaveRefundVoucher("00000042R", "26100", "100100", Currency(720), "D", "D001", "HMO001", Currency(80), "ANA", "SELF"));
    EXPECT_EQ(db.Log().last(), "Billing..sp_Billing_Save_Refund_Voucher '00000042R', '26100', '100100', 720, 'D', 'D001', "
                               "'HMO001', 80, 'ANA', 'SELF', 'E042' ");
    db.Define("Billing", "CREATE PROCEDURE sp_Billing_Save_Refund_Voucher @a varchar(12) AS SELECT * FROM tbNoSuchTable");
    EXPECT_FALSE(a.SaveRefundVoucher("00000043R", "26100", "100100", Currency(1), "A", "", "HMO001", Currency(), "ANA", "SELF"));
    EXPECT_TRUE(shown().last().endsWith(". Data is not successfully saved. Please try again."));
}

}  // namespace
