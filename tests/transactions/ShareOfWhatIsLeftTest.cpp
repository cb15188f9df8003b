// A further account's share of a side of the bill is a share of what is left to pay on it:
// the charges less the deductions, discounts and returns the primary account carries. A
// larger share is refused in the partition window's sentence with nothing written, and no
// reader makes the further account owe more than that, nor leaves the primary a credit it did
// not pay, however the row was stored. One bill of our own walked through the account
// partition window, a charge slip's move and back and the refund offer, each account read in
// every reader against the figures worked by hand.
#include "RestructuringTestSupport.h"

#include "payments/frmRefundVoucher.h"
#include "platform/db/DbError.h"
#include "platform/vb/Vb.h"

#include <QLabel>

#include <map>

namespace ar::test {
namespace {

// Admission 26090 of patient 100001, HMO002's, discharged 11/15/2026. Hospital charges
// 12,300.00: room 9,000.00, laboratory 2,500.00 and pharmacy slip PS9 of 800.00 (carried by
// HMO002); 3,300.00 of them lowered by a PhilHealth deduction of 2,000.00, a senior discount
// of 1,000.00 and a return of 300.00 (no one's money, naming no account: HMO002 carries
// them); D001's fee 2,500.00. CO0303 paid 4,000.00 in its name, HMO002 1,500.00 in no name.
// What is left to pay of the hospital bill: 12,300.00 - 3,300.00 = 9,000.00.
class ShareOfWhatIsLeft : public RestructuringTest {
protected:
    void SetUp() override {
        RestructuringTest::SetUp();
        db.Run(R"(
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, DrCr, LGRP) VALUES ('MC', 'PHILHEALTH', 'C', 'P'), ('DS', 'SENIOR DISCOUNT', 'C', 'P');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum, RoomID) VALUES ('26090', '100001', '11/10/2026', '11/15/2026', 'HMO002', '301');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, AccountStatus) VALUES
    ('26090', '100001', 'I', 'HMO002', '11/10/2026', '11/15/2026', '0');
INSERT INTO Inventory..tbInvStockCard (IDNum, ItemID, Quantity, Amount, RefNum, LocationID, AccountNum) VALUES
    ('26090', 'PH001', 1, 800, 'PS9', 'PHARMACY', 'HMO002');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate, AccountNum) VALUES
    ('26090', '100001', 'RB1', 'RM', '301', 2, 9000, 'D', '11/11/2026', NULL),
    ('26090', '100001', 'LB1', 'LB', 'LB001', 1, 2500, 'D', '11/11/2026', NULL),
    ('26090', '100001', 'PS9', 'PH', 'PH001', 1, 800, 'D', '11/12/2026', 'HMO002'),
    ('26090', '100001', 'PHIC', 'MC', NULL, 1, 2000, 'C', '11/15/2026', NULL),
    ('26090', '100001', 'D0901', 'DS', NULL, 1, 1000, 'C', '11/15/2026', NULL),
    ('26090', '100001', 'RT1', 'PH', 'PH001', 1, 300, 'C', '11/13/2026', NULL),
    ('26090', '100001', NULL, 'MD', 'D001', 1, 2500, 'P', '11/15/2026', NULL),
    ('26090', '100001', 'OR901', 'PY', NULL, 1, 4000, 'C', '11/20/2026', 'CO0303'),
    ('26090', '100001', 'OR902', 'PY', NULL, 1, 1500, 'C', '11/20/2026', NULL);
)");
        db.ClearLog();
    }

    using Owed = std::map<QString, QString>;

    // Every reader's figure for each account of the bill: "hospital/fees" by the share rule (the
    // ledger window's), the total elsewhere.
    Owed shareRule() {
        Owed out;
        for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26090'"); !rs.Eof(); rs.MoveNext())
            out[vb::Trim(rs.Text("AccountNum"))] = vb::Format(rs.Fields("HospBill"), "0.00") + "/" + vb::Format(rs.Fields("ProfFee"), "0.00");
        return out;
    }
    Owed accountsLedger() {
        std::map<QString, Currency> sums;
        for (Recordset rs = db.Execute("Billing..sp_VELK_RepAccountLedger '11/01/2026', '12/31/2026', '', '', 0"); !rs.Eof(); rs.MoveNext())
            if (vb::Trim(rs.Text("IDNum")) == "26090") sums[vb::Trim(rs.Text("AccountNum"))] += vb::CCur(rs.Fields("Net"));
        return texts(sums);
    }
    Owed agingByCompany() {
        db.Run("Billing..sp_BILLING_RepAgingRecompute_ByAccount '11/01/2026', '12/31/2026', ''");
        std::map<QString, Currency> sums;
        for (Recordset rs = db.Execute("SELECT AccountNum, Balance FROM Billing..tbRepAgingByAccount WHERE IDNum = '26090'"); !rs.Eof();
             rs.MoveNext())
            sums[vb::Trim(rs.Text("AccountNum"))] += vb::CCur(rs.Fields("Balance"));
        return texts(sums);
    }
    // The company statement's balance of each account (no other bill of theirs is open).
    QString statement(const QString& account) {
        Recordset rs = db.Execute("Billing..VELK_GetCompanyBalanceSOA '12/12/2026 23:59:59.99', '" + account + "'");
        return rs.Eof() ? QStringLiteral("0.00") : vb::Format(rs.Fields("balance"), "0.00");
    }
    QString refundOffer(const QString& account) {
        const std::optional<Currency> part = frmRefundVoucher::AccountPart(*db.connection(), "26090", account);
        return vb::Format(part && *part < Currency() ? -*part : Currency(), "0.00");
    }
    static Owed texts(const std::map<QString, Currency>& sums) {
        Owed out;
        for (const auto& [account, sum] : sums) out[account] = vb::Format(sum, "0.00");
        return out;
    }

    // Each account's "hospital/fees" by hand, and its refundable credit: every reader is held
    // to them.
    struct Account {
        const char* account;
        const char* hospital;
        const char* fees;
        const char* refundable;
    };
    void expectEveryReader(const std::vector<Account>& accounts) {
        Owed parts, totals;
        for (const Account& a : accounts) {
            parts[a.account] = QString(a.hospital) + "/" + a.fees;
            totals[a.account] = vb::Format(vb::CCur(QString(a.hospital)) + vb::CCur(QString(a.fees)), "0.00");
        }
        EXPECT_EQ(shareRule(), parts) << "share rule";
        EXPECT_EQ(accountsLedger(), totals) << "account's ledger";
        EXPECT_EQ(agingByCompany(), totals) << "aging by company";
        for (const Account& a : accounts) {
            EXPECT_EQ(statement(a.account), totals[a.account]) << "statement of " << a.account;
            EXPECT_EQ(refundOffer(a.account), a.refundable) << "refund offer to " << a.account;
        }
    }

    // The account partition window: CO0303 given a share of the hospital bill, then OK.
    void divide(const char* hospital) {
        frmTransferAccount& w = partition("26090");
        w.txtAccount[0]->setText("CO0303");
        ASSERT_TRUE(w.txtAccount_Validate(0));
        w.txtHospital[0]->setText(hospital);
        ASSERT_TRUE(w.txtHospital_Validate(0));
        scripted->clearMessages();
        w.cmdAccountOK_Click();
    }
};

TEST_F(ShareOfWhatIsLeft, AFurtherAccountSharesOnlyWhatIsLeftToPayOnItsSide) {
    // The whole hospital bill's charges to CO0303 would make it owe what the deductions took off.
    divide("12300.00");
    EXPECT_EQ(scripted->lastMessage().text.toStdString(),
              "CO0303's share of the hospital bill would be 12,300.00, above the 9,000.00 left to pay of the hospital bill's charges "
              "of 12,300.00 after 3,300.00 of deductions, discounts and returns.\r\n"
              "No share may be below zero nor above what is left to pay on its side.");
    EXPECT_EQ(db.Count("Billing..tbVelkMultipleCompanyMaster"), 0);
    EXPECT_TRUE(sentLike("Billing..sp_VELK_MultipleCompany").isEmpty());

    // All that is left to pay: CO0303 owes it less its receipt, 9,000.00 - 4,000.00; HMO002
    // keeps the charges its deductions lowered and the fee, less its 1,500.00.
    divide("9000.00");
    EXPECT_EQ(db.Count("Billing..tbVelkMultipleCompanyMaster"), 1);
    expectEveryReader({{"HMO002", "-1500.00", "2500.00", "0.00"}, {"CO0303", "5000.00", "0.00", "0.00"}});

    // The server's save refuses the same for every caller, in the same sentence.
    try {
        db.Execute("Billing..sp_VELK_MultipleCompany '26090', 'HMO002', 'CO0303', '', '', '', '', 2500, 12300, 0, 0, 0, 0, 'E042', "
                   "0, 12300, 0, 0, 0, 0, 2500, 0, 0, 0, 0, 0")
            .Close();
        ADD_FAILURE() << "a share above what is left to pay was stored";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Description().contains("CO0303's share of the hospital bill would be 12,300.00, above the 9,000.00 left to pay"))
            << e.Description().toStdString();
    }
}

// The row as it was stored before the rule (CO0303 given the whole 12,300.00): every reader
// gives CO0303 no more than what is left to pay, and HMO002 only the credit it paid; the
// refund voucher offers HMO002 nothing and shows its net bill, the fees with it.
TEST_F(ShareOfWhatIsLeft, AShareStoredAboveWhatIsLeftIsReadWithinIt) {
    db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, Account2, Account3, Account4, Account5, "
           "PrimaryAccountAmount, Account1Amount, HospBillPrimary, HospBill1, ProfFeePrimary, ProfFee1) "
           "VALUES ('26090', 'HMO002', 'CO0303', '', '', '', '', 2500, 12300, 0, 12300, 2500, 0)");
    expectEveryReader({{"HMO002", "-1500.00", "2500.00", "0.00"}, {"CO0303", "5000.00", "0.00", "0.00"}});

    db.Run("INSERT INTO Billing..tbBillRefundVoucherNumber (LastRVNum) VALUES (0)");
    frmRefundVoucher& voucher = frmRefundVoucher::instance();
    voucher.InitializeParms("26090", "100001", "HMO002", Currency::fromUnits(10000000));
    voucher.cmdNew_Click();
    EXPECT_EQ(voucher.lblExcess->text(), "1,000.00");
    EXPECT_EQ(voucher.txtAmount->text(), "0.00");
    QStringList captions;
    for (const QLabel* label : voucher.findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains("Net Bill (Hospital + Fees)")) << captions.join(", ").toStdString();
    delete frmRefundVoucher::existing();
}

// The walk: CO0303 given 5,000.00 of the hospital bill; slip PS9 moved from HMO002 to CO0303
// and back; CO0303 paying 2,000.00 more, which is its credit to refund. By hand, each step.
TEST_F(ShareOfWhatIsLeft, EveryReaderAgreesAtEveryStepOfTheWalk) {
    divide("5000.00");
    // CO0303 5,000.00 - 4,000.00; HMO002 7,300.00 - 3,300.00 - 1,500.00, and the fee.
    expectEveryReader({{"HMO002", "2500.00", "2500.00", "0.00"}, {"CO0303", "1000.00", "0.00", "0.00"}});

    db.Run("Billing..VELK_UpdateChargeslipAccount 'PS9', 'CO0303'");
    expectEveryReader({{"HMO002", "1700.00", "2500.00", "0.00"}, {"CO0303", "1800.00", "0.00", "0.00"}});

    db.Run("Billing..VELK_UpdateChargeslipAccount 'PS9', 'HMO002'");
    expectEveryReader({{"HMO002", "2500.00", "2500.00", "0.00"}, {"CO0303", "1000.00", "0.00", "0.00"}});

    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, DrCr, TransDate, AccountNum) "
           "VALUES ('26090', '100001', 'OR903', 'PY', 1, 2000, 'C', '11/25/2026', 'CO0303')");
    expectEveryReader({{"HMO002", "2500.00", "2500.00", "0.00"}, {"CO0303", "-1000.00", "0.00", "1000.00"}});
}

}  // namespace
}  // namespace ar::test
