// A paying account is paid only what its own share of the bill owes, the hospital bill and
// the doctors' fees apart: the one rule (sp_VELK_LoadAccountShareParts) is what the
// allocation window shows and checks, what the batch proposes and checks, and what an
// adjustment may take back.
#include "PaymentsTestSupport.h"

#include "payments/AccountShareParts.h"
#include "payments/BatchAllocation.h"
#include "payments/frmBatchAllocation.h"
#include "platform/vb/Vb.h"

#include <QPushButton>
#include <QTest>

using namespace ar;
using namespace ar::test;

namespace {

// 26100 owes 5,000.00 of hospital bill and D001's fee of 112.00 (the fixture). The patient
// (100100) and the company CO0101 may share it; CO0101 has its own receipt OR300002.
struct ShareCase {
    const char* name;
    const char* partition;  // the partition row of 26100, replacing the fixture's ("" none)
    const char* earlier;    // a payment already made in the account's name, or empty
    const char* account;
    const char* receipt;
    const char* bill;  // what the account owes: of the hospital bill, of the fees, of D001's fee
    const char* fees;
    const char* doctor;
};

const char* const kSharedWithTheCompany =
    "INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1) "
    "VALUES ('26100', '100100', 'CO0101', 3000, %1)";

const ShareCase kShares[] = {
    {"TheNeverPartitionedAccountOwesTheWholeBill", "", "", "HMO001", "OR300001", "5000.00", "112.00", "112.00"},
    {"ThePersonalShareOwesTheRest", "0", "", "100100", "OR300003", "2000.00", "112.00", "112.00"},
    {"ACompanyShareOfTheBillOnlyOwesNoFee", "0", "", "CO0101", "OR300002", "3000.00", "0.00", "0.00"},
    {"ACompanyShareWithAFee", "100", "", "CO0101", "OR300002", "3000.00", "100.00", "100.00"},
    {"ACompanyShareSavedASecondTime", "100", "60", "CO0101", "OR300002", "3000.00", "40.00", "40.00"},
};

class AccountShare : public PaymentsTest, public ::testing::WithParamInterface<ShareCase> {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        const ShareCase& c = GetParam();
        db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, CompanyID) VALUES ('CO0101', 'BATANGAS POWER CORP.', 'BPC-01')");
        db.Run("INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CompanyID, Amount) VALUES "
               "('OR300002', '11/21/2026', 'CO0101', 'BPC-01', 10000), ('OR300003', '11/21/2026', '100100', '', 10000)");
        db.Run("DELETE FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26100'");
        if (*c.partition) db.Run(QString::fromLatin1(kSharedWithTheCompany).arg(c.partition));
        if (*c.earlier)
            db.Run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, "
                                  "AccountNum) VALUES ('26100', '100100', 'OR300009', 'FP', 'D001', 1, %1, 'P', '%2')")
                       .arg(c.earlier, c.account));
        db.ClearLog();
    }

    static QString money(qint64 centavos) { return vb::Format(QVariant(double(centavos) / 100), "0.00"); }
    static QString plusACent(const char* amount) { return vb::Format(QVariant(vb::Val(amount) + 0.01), "0.00"); }
};

TEST_P(AccountShare, TheRuleGivesTheAccountsOwnParts) {
    const ShareCase& c = GetParam();
    const AccountShareParts parts = LoadAccountShareParts(*db.connection(), "26100", c.account);
    EXPECT_EQ(money(parts.billOwed), c.bill);
    EXPECT_EQ(money(parts.feesOwed), c.fees);
    EXPECT_EQ(money(parts.OwedTo("D001")), c.doctor);
}

// The window shows the account's own parts and offers D001 what the account owes of his fee.
TEST_P(AccountShare, TheAllocationWindowShowsAndChecksThem) {
    const ShareCase& c = GetParam();
    QString bill, fees, offered;
    bool open = false;
    openAllocation("P", [&](frmAllocationPayment& f) {
        bill = f.txtHospBill->text();
        fees = f.txtProfFee->text();
        offered = f.grdRevenueEntry->GetText(1, 5);
        // A cent above what the account owes of the fee is asked about (and not allocated) when
        // the account owes some of it, refused when it owes none, before the save question.
        f.grdRevenueEntry->SetText(1, 5, plusACent(c.doctor));
        scripted->clearMessages();
        if (vb::Val(c.doctor) > 0) scripted->pushAnswer(vbNo);
        f.cmdOptions[0]->click();
        open = f.isVisible();
    }, "10000", c.account, c.receipt);
    EXPECT_EQ(bill, c.bill);
    EXPECT_EQ(fees, c.fees);
    EXPECT_EQ(offered, c.doctor);
    EXPECT_TRUE(open);
    const QString account = QString::fromLatin1(c.account);
    EXPECT_EQ(shown(), QStringList{"The payment to DR. SANTIAGO, RAMON (D001) of " + plusACent(c.doctor) + " is greater than what " +
                                   account + " owes of that fee, " + c.doctor + "." +
                                   (vb::Val(c.doctor) > 0
                                        // The cent beyond the fee settles a cent of the hospital bill: no credit.
                                        ? "\r\nAfter this payment " + account + " is 0.01 in credit on the professional fees and owes " +
                                              vb::Format(QVariant(vb::Val(c.bill)), "#,##0.00") + " of the hospital bill: in all it still owes " +
                                              vb::Format(QVariant(vb::Val(c.bill) - 0.01), "#,##0.00") +
                                              " on the bill and holds no credit.\r\nDo you want to allocate it anyway?"
                                        : QStringLiteral("\r\nPlease edit the amount before proceeding."))});
    EXPECT_EQ(storedLines(), 0);
    if (vb::Val(c.doctor) == 0) return;

    // What it owes exactly is paid, and then nothing more of that fee.
    openAllocation("P", [&](frmAllocationPayment& f) {
        f.grdRevenueEntry->SetText(1, 5, c.doctor);
        scripted->pushAnswer(vbYes);
        f.cmdOptions[0]->click();
    }, "10000", c.account, c.receipt);
    EXPECT_EQ(shown().last(), "Data has been successfully saved!");
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RevenueID = 'FP' AND ItemID = 'D001' AND AccountNum = '" + QString(c.account) + "'"),
              *c.earlier ? 2 : 1);
    openAllocation("P", [&](frmAllocationPayment& f) {
        fees = f.txtProfFee->text();
        offered = f.grdRevenueEntry->GetText(1, 5);
    }, "10000", c.account, c.receipt);
    EXPECT_EQ(fees, "0.00");
    EXPECT_EQ(offered, "0.00");
}

// The batch proposes the account's bill and, per doctor, what it owes of his fee; its save
// checks the doctors' lines against the same rule.
TEST_P(AccountShare, TheBatchProposesAndChecksThem) {
    const ShareCase& c = GetParam();
    db.Execute(QStringLiteral("Billing..VELK_DumpBatchInvoicePayment_ByAccountNum '%1', 'E042', '26100'").arg(c.account));
    EXPECT_EQ(vb::Format(db.Scalar("SELECT HospFee FROM Billing..tbVelkBatchPatientWork WHERE IDNum = '26100'"), "0.00"), c.bill);
    EXPECT_EQ(vb::Format(db.Scalar("SELECT MedFee FROM Billing..tbVelkBatchPatientWork WHERE IDNum = '26100'"), "0.00"), c.fees);
    const QVariant doctor = db.Scalar("SELECT MedFee FROM Billing..tbVelkBatchDoctorWork WHERE IDNum = '26100' AND ItemID = 'D001'");
    EXPECT_EQ(doctor.isValid() && !doctor.isNull() ? vb::Format(doctor, "0.00") : QStringLiteral("0.00"), c.doctor);
}

INSTANTIATE_TEST_SUITE_P(Payments, AccountShare, ::testing::ValuesIn(kShares),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What a receipt paid is what its ledger lines say: an adjustment takes back up to that,
// part by part, and exactly that is accepted.
class ReceiptPaid : public PaymentsTest {
protected:
    // A line of OR300001's allocation on 26100, kept with the allocation and, unless
    // `ledger` is false, in the admission's ledger.
    void allocated(const QString& code, const QString& payee, const QString& amount, bool ledger = true) {
        const QString drCr = code == "FP" ? "P" : "C";
        db.Run("INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, PayeeCode, "
               "RefNum, AccountNum) VALUES ('I', '26100', '100100', '" + code + "', " + amount + ", '" + drCr + "', '" + payee +
               "', 'OR300001', 'HMO001')");
        if (!ledger) return;
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, "
               "AccountNum) VALUES ('26100', '100100', 'OR300001', '" + code + "', '" + payee + "', 1, " + amount + ", '" + drCr +
               "', 'HMO001')");
    }
};

TEST_F(ReceiptPaid, AnAdjustmentTakesBackWhatTheLedgerLinesPaidAndNoMore) {
    // OR300001 paid D001 1,000.00 and the bill 3,500.00; an allocation row of 500.00 more on
    // the bill has no ledger line: it paid nothing.
    db.Run("UPDATE Billing..tbBillDailyBill SET Amount = 1000 WHERE RevenueID = 'MD' AND IDNum = '26100'");
    allocated("FP", "D001", "1000");
    allocated("CP", "CMP01", "3500");
    allocated("PY", "CMP01", "500", false);
    const int before = storedLines();
    EXPECT_EQ(adjust("0", "4000"), "The adjustment of the hospital bill of 4,000.00 is greater than what OR300001 paid to the bill, "
                                   "3,500.00.\r\nPlease check your entry before proceeding.");
    EXPECT_EQ(adjust("1000.01", "0"), "The adjustment of DR. SANTIAGO, RAMON (D001) of 1,000.01 is greater than what OR300001 paid "
                                      "to that doctor, 1,000.00.\r\nPlease check your entry before proceeding.");
    EXPECT_EQ(storedLines(), before);
    // Exactly what it paid to the bill, then exactly what it paid the doctor.
    EXPECT_EQ(adjust("0", "3500"), "Data has been successfully saved!");
    EXPECT_EQ(adjust("1000.00", "0"), "Data has been successfully saved!");
    const AccountShareParts parts = LoadAccountShareParts(*db.connection(), "26100", "HMO001", "OR300001");
    EXPECT_EQ(parts.billPaid, 0);
    EXPECT_EQ(parts.PaidTo("D001"), 0);
    // Nothing is left to take back.
    EXPECT_EQ(adjust("0", "0.01"), "Total amount entered is greater than remaining amount for adjustment.\r\n"
                                   "Please check your entry before proceeding.");
}

}  // namespace
