// A stored partition reads the same in every reader, whatever form its row was stored in: the
// share rule, the departmental partition window, the per-item window and the account partition
// window ("Multiple Company") and the Multiple Company Patients Report each give CO0101 and
// HMO001 the same parts of the charges, and the departmental window saves a changed cell of it.
//
// Admission 26050 charges 11,275.00 on the hospital bill and 5,000.00 of fees (HMO001's own
// 500.00 fee credit aside); HMO001 is its account, CO0101 the second.
#include "BreakdownTestSupport.h"

#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "transactions/frmTransferAccount.h"

#include <functional>

namespace ar::test {
namespace {

struct StoredForm {
    const char* name;
    const char* row;  // the partition row stored, empty for none
    // By hand: CO0101's parts of the charges (hospital, fee), HMO001 the rest.
    const char* secondaryHosp;
    const char* secondaryFee;
    const char* primaryHosp;
    const char* primaryFee;
};

const StoredForm kForms[] = {
    // Whole amounts per account, with no hospital/fee split for CO0101; the primary's stored
    // figures (1,500.00 / 500.00) are not the rest and are not read.
    {"WholeAmount",
     "INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount, "
     "HospBillPrimary, ProfFeePrimary) VALUES ('26050', 'HMO001', 'CO0101', 2000, 1500, 1500, 500)",
     "1,500.00", "0.00", "9,775.00", "5,000.00"},
    // A whole amount above the hospital charges takes what is left to pay of the hospital bill
    // (HMO001 keeps the 9.00 its drug return lowered), then the fees.
    {"WholeAmountBeyondTheHospitalBill",
     "INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount) "
     "VALUES ('26050', 'HMO001', 'CO0101', 4275, 12000)",
     "11,266.00", "734.00", "9.00", "4,266.00"},
    {"SplitAmounts",
     "Billing..sp_VELK_MultipleCompany '26050', 'HMO001', 'CO0101', '', '', '', '', 9775, 6500, 0, 0, 0, 0, 'E042', "
     "6275, 5000, 0, 0, 0, 0, 3500, 1500, 0, 0, 0, 0",
     "5,000.00", "1,500.00", "6,275.00", "3,500.00"},
    // Slip C101 (1,380.00) moved off a bill with no partition.
    {"AfterASlipMove",
     "INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Quantity, Amount, RefNum, LocationID, AccountNum) VALUES "
     "('26050', 'CEFUROXIME', 6, 1380, 'C101', 'PHARMACY', 'HMO001'); "
     "EXEC Billing..VELK_UpdateChargeslipAccount 'C101', 'CO0101'",
     "1,380.00", "0.00", "9,895.00", "5,000.00"},
    {"None", "", "", "", "11,275.00", "5,000.00"},
};

class StoredPartitionForms : public BreakdownTest, public ::testing::WithParamInterface<StoredForm> {
protected:
    void SetUp() override {
        BreakdownTest::SetUp();
        if (*GetParam().row) db.Run(GetParam().row);
    }
    void TearDown() override {
        delete frmTransferAccount::existing();
        BreakdownTest::TearDown();
    }
    static QString money(const QVariant& v) { return v.isNull() ? QString() : vb::Format(v, "#,##0.00"); }
};

TEST_P(StoredPartitionForms, EveryReaderGivesTheSameParts) {
    const StoredForm& f = GetParam();
    // The share rule: what each account owes, its part less its own money (HMO001's: the
    // 9.00 drug return and the 500.00 fee credit), and the second account's stored share.
    QString ruleSecondary, rulePrimary;
    for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26050'"); !rs.Eof(); rs.MoveNext()) {
        if (rs.Fields("IsPrimary").toInt() == 1)
            rulePrimary = money(rs.Fields("HospBill").toDouble() + 9) + " / " + money(rs.Fields("ProfFee").toDouble() + 500);
        else ruleSecondary = money(rs.Fields("ShareHospBill")) + " / " + money(rs.Fields("ShareProfFee"));
    }
    const QString secondary = *f.secondaryHosp ? QString(f.secondaryHosp) + " / " + f.secondaryFee : QString();
    const QString primary = QString(f.primaryHosp) + " / " + f.primaryFee;
    EXPECT_EQ(rulePrimary, primary);
    EXPECT_EQ(ruleSecondary, *f.secondaryHosp ? secondary : QString());

    // The Multiple Company Patients Report: each account's share in its place.
    db.Run("UPDATE Billing..tbVelkMaster SET DcrDate = '03/09/2024' WHERE IDNum = '26050'");
    QStringList reported;
    for (Recordset rs = db.Execute("Billing..sp_VELK_RepMultipleCompany '03/01/2024', '03/31/2024'"); !rs.Eof(); rs.MoveNext())
        reported << vb::Trim(rs.Text("AccountNum")) + " " + money(rs.Fields("Amount"));
    const auto sum = [](const char* hosp, const char* fee) {
        return vb::Format(CentavoAmount(QString(hosp)) + CentavoAmount(QString(fee)), "#,##0.00");
    };
    const QStringList byHand = *f.secondaryHosp ? QStringList{"HMO001 " + sum(f.primaryHosp, f.primaryFee),
                                                              "CO0101 " + sum(f.secondaryHosp, f.secondaryFee)}
                                                : QStringList{};
    EXPECT_EQ(reported, byHand);

    // The account partition window: the first partition and the primary.
    {
        frmTransferAccount& w = frmTransferAccount::instance();
        w.HospNum("100001");
        w.AdmissionNumber("26050");
        w.Form_Load();
        EXPECT_EQ(w.txtHospital[3]->text() + " / " + w.txtTotalPF[3]->text(), primary);
        if (*f.secondaryHosp) EXPECT_EQ(w.txtHospital[0]->text() + " / " + w.txtTotalPF[0]->text(), secondary);
        else EXPECT_EQ(w.txtAccount[0]->text(), "");
    }

    // The per-item window: the second account as stored (its boxes show what its item
    // columns give, not the stored share).
    scripted->onModal("frmSOABreakdownPerItem", [&](QWidget* shown) {
        auto& w = *static_cast<frmSOABreakdownPerItem*>(shown);
        EXPECT_EQ(w.txtAccount->text(), *f.secondaryHosp ? "CO0101" : "");
        w.close();
    });
    RegisteredBreakdownWindows().perItem(request());

    // The departmental window opens with them, and a cell changed by 100.00 is saved: CO0101
    // has 100.00 more of the hospital bill (100.00 less where HMO001 had none of it).
    Currency moved;
    openPartition([&](frmSOABreakDownPartition& w) {
        // Without a partition the window shows the line splits made in it (none yet).
        if (!*f.secondaryHosp) {
            w.optOptions[1]->click();
            return;
        }
        EXPECT_EQ(w.txtPrimaryHB->text() + " / " + w.txtPrimaryPF->text(), primary);
        EXPECT_EQ(w.txtAccount->text(), "CO0101");
        EXPECT_EQ(w.txtSecondaryHB->text() + " / " + w.txtSecondaryPF->text(), secondary);
        const Currency room = CentavoAmount(w.grdHospCharges->GetText(2, 5));
        moved = room >= Currency(100) ? Currency(100) : Currency(-100);
        typeShare(w.grdHospCharges, 2, 5, PartitionSlots::TwoDecimals(room - moved));
        scripted->clearMessages();
        w.optOptions[0]->click();
        EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    });
    if (*f.secondaryHosp) {
        PartitionSlots after;
        ASSERT_TRUE(after.LoadStoredShares("26050"));
        EXPECT_EQ(after.slot[0].account, "CO0101");
        EXPECT_EQ(PartitionSlots::SlotAmount(after.slot[0].hospital), CentavoAmount(f.secondaryHosp) + moved);
        EXPECT_EQ(PartitionSlots::SlotAmount(after.slot[0].totalPF), CentavoAmount(f.secondaryFee));
        // The row as stored adds up to the bill's charges.
        EXPECT_DOUBLE_EQ(db.Scalar("SELECT PrimaryAccountAmount + Account1Amount FROM Billing..tbVelkMultipleCompanyMaster "
                                   "WHERE IDNum = '26050'").toDouble(), 16275.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, StoredPartitionForms, ::testing::ValuesIn(kForms), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ar::test
