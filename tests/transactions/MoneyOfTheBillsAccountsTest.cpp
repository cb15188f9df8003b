// Money an account paid (a payment, a fee payment, a refund given back) and a discount granted
// with it are written only in the name of an account of their bill: such a line naming another
// account would be counted as the primary account's money until a slip or a partition brought
// that account onto the bill, and then become that account's. Each writer that names an account
// refuses it, naming the account and the bill's accounts, and writes nothing; a line in the name
// of an account of the bill or of none, a charge, and a deduction of the medicare insurer (no
// one's money, it follows the bill) are written, and read alike by the share rule, the accounts'
// ledger and the refund voucher's offer. A writer of many lines (a lump-sum batch's doctors'
// part, a consolidation carrying a visit's lines into the admission) refuses the whole of it
// for one such line, naming the first.
//   Demo bills, by hand: 26002 is HMO001's, shared with CO0101 (962.00 of the hospital bill,
// 2,500.00 of the fees, of D003's fee): HMO001 -1,000.00/2,000.00, CO0101 962.00/2,500.00.
// 26005 is CO0102's. Visit P0000116 is PHIC01's alone: 8,296.00/2,000.00. Admission 26040 is
// HMO002's, 19,366.00/11,500.00; its patient's visit P0000102, HMO002's too, 38,062.00/3,000.00:
// carried in with a payment of 500.00 on it, 26040 owes 56,928.00/14,500.00.
#include "DemoDatabaseTestSupport.h"

#include "payments/frmRefundVoucher.h"
#include "platform/db/DbError.h"
#include "platform/vb/Vb.h"

#include <map>

namespace ar::test {
namespace {

struct WriterCase {
    const char* name;
    const char* bill;
    QString statement;
    const char* refusal;  // the refusal's sentence, or "" when written
    const char* shares;   // every account's hospital/fees after it, "ACCOUNT h/f ..."
    QString setup = {};   // written before, when the writer works on what others wrote
};

const QString kCharges = "BILLING..sp_VELK_SaveCharges 'I', '26002', '', 'T1', '%1', '%2', '1', '500.00', 'DEMO', '', '%3', '', '', '%4'";
const QString kVisit = "BILLING..sp_VELK_SaveCharges 'O', 'P0000116', '', 'T1', 'PY', '', '1', '500.00', 'DEMO', '', 'C', '', '', '%1'";
const QString kDiscount = "BILLING..sp_VELK_SaveCharges_Discount 'I', '26002', '', 'D1', 'CD', '', '1', '100', 'DEMO', '', 'C', '', '%1'";
const QString kAllocation =
    "Billing..sp_VELK_SaveAllocatedCharges 'I', '26002', '', 'CP', '500.00', 'DEMO', 'C', 'HM801', 'H', '', 'AR', '', 'OR9', ' 0', '%1', "
    "'', 0, 0, 0, ''";
// A lump-sum batch of the user DEMO paying 500.00 of D003's fee on 26002, and, with the
// second, 300.00 of D001's on 26005; saved for receipt OR200102 (CO0101's) or OR200202 (HMO002's).
const QString kBatch26002 =
    "INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, PatientType, AccountNum, MedFee, FP) VALUES ('DEMO', '26002', 'I', 'CO0101', 2500, 500);"
    "INSERT INTO Billing..tbVelkBatchDoctorWork (UserID, IDNum, ItemID, MedFee, FP, FD, ProfTax) VALUES ('DEMO', '26002', 'D003', 2500, 500, 0, 0)";
const QString kBatch26005 =
    ";INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, PatientType, AccountNum, MedFee, FP) VALUES ('DEMO', '26005', 'I', 'CO0101', 2000, 300);"
    "INSERT INTO Billing..tbVelkBatchDoctorWork (UserID, IDNum, ItemID, MedFee, FP, FD, ProfTax) VALUES ('DEMO', '26005', 'D001', 2000, 300, 0, 0)";
const QString kBatch = "Billing..BatchAllocationSaveProf 'DEMO', '%1', 'I'";
// A payment of 500.00 on the visit in no account's name (the visit's account's) or another's.
const QString kVisitPaid = "BILLING..sp_VELK_SaveCharges 'O', '%1', '', 'T1', 'PY', '', '1', '500.00', 'DEMO', '', 'C', '', '', '%2'";
const QString kConsolidate = "Billing..sp_BILLING_Consolidate '%1', '%2', '100008', 0, 'DEMO'";
const char* const kUnchanged = "CO0101 962.00/2500.00 HMO001 -1000.00/2000.00";
const char* const kRefusedOn26002 =
    "HMO002 is not an account of bill 26002 (its accounts: HMO001, CO0101): nothing was saved.\r\n"
    "Please post it in the name of one of the bill's accounts.";

const WriterCase kWriters[] = {
    {"PaymentOfTheFurtherAccount", "26002", kCharges.arg("PY", "", "C", "CO0101"), "", "CO0101 462.00/2500.00 HMO001 -1000.00/2000.00"},
    {"PaymentOfThePrimary", "26002", kCharges.arg("PY", "", "C", "HMO001"), "", "CO0101 962.00/2500.00 HMO001 -1500.00/2000.00"},
    {"PaymentInNoName", "26002", kCharges.arg("PY", "", "C", ""), "", "CO0101 962.00/2500.00 HMO001 -1500.00/2000.00"},
    {"PaymentOfAnotherAccount", "26002", kCharges.arg("PY", "", "C", "HMO002"), kRefusedOn26002, kUnchanged},
    {"FeePaymentOfAnotherAccount", "26002", kCharges.arg("FP", "D001", "P", "HMO002"), kRefusedOn26002, kUnchanged},
    {"RefundToAnotherAccount", "26002", kCharges.arg("RV", "", "D", "HMO002"), kRefusedOn26002, kUnchanged},
    {"DiscountOfAnotherAccount", "26002", kDiscount.arg("HMO002"), kRefusedOn26002, kUnchanged},
    {"DiscountOfTheFurtherAccount", "26002", kDiscount.arg("CO0101"), "", "CO0101 862.00/2500.00 HMO001 -1000.00/2000.00"},
    {"AllocationOfAnotherAccount", "26002", kAllocation.arg("HMO002"), kRefusedOn26002, kUnchanged},
    {"AllocationOfTheFurtherAccount", "26002", kAllocation.arg("CO0101"), "", "CO0101 462.00/2500.00 HMO001 -1000.00/2000.00"},
    // A charge is the bill's, shared by the partition whatever account it names.
    {"ChargeNamingAnotherAccount", "26002", kCharges.arg("PH", "PH001", "D", "HMO002"), "", "CO0101 962.00/2500.00 HMO001 -500.00/2000.00"},
    {"MedicareDeductionOfTheInsurer", "26002", kCharges.arg("MC", "", "C", "PHIC01"), "", "CO0101 962.00/2500.00 HMO001 -1500.00/2000.00"},
    {"VisitPaymentOfItsAccount", "P0000116", kVisit.arg("PHIC01"), "", "PHIC01 7796.00/2000.00"},
    {"VisitPaymentOfAnotherAccount", "P0000116", kVisit.arg("CO0101"),
     "CO0101 is not an account of bill P0000116 (its accounts: PHIC01): nothing was saved.", "PHIC01 8296.00/2000.00"},
    {"BatchOfTheFurtherAccount", "26002", kBatch.arg("OR200102"), "", "CO0101 962.00/2000.00 HMO001 -1000.00/2000.00", kBatch26002},
    {"BatchOfAnotherAccount", "26002", kBatch.arg("OR200202"), kRefusedOn26002, kUnchanged, kBatch26002},
    // One patient of another account refuses the whole batch: 26002's line is not written either.
    {"BatchWithAPatientOfAnotherAccount", "26002", kBatch.arg("OR200102"),
     "CO0101 is not an account of bill 26005 (its accounts: CO0102): nothing was saved.", kUnchanged, kBatch26002 + kBatch26005},
    // The visit's money keeps its payer: PHIC01's is not carried into a bill PHIC01 has no part of.
    {"ConsolidationOfMoneyInTheVisitAccountsName", "26002", kConsolidate.arg("26002", "P0000116"),
     "PHIC01 is not an account of bill 26002 (its accounts: HMO001, CO0101): nothing was saved.", kUnchanged,
     kVisitPaid.arg("P0000116", "")},
    {"ConsolidationOfMoneyInAnotherAccountsName", "26002", kConsolidate.arg("26002", "P0000116"),
     "PHIC01 is not an account of bill 26002 (its accounts: HMO001, CO0101): nothing was saved.", kUnchanged,
     kVisitPaid.arg("P0000116", "PHIC01")},
    {"ConsolidationOfMoneyOfTheAdmissionsAccount", "26040", kConsolidate.arg("26040", "P0000102"), "", "HMO002 56928.00/14500.00",
     kVisitPaid.arg("P0000102", "")},
};

class MoneyOfTheBillsAccounts : public DemoDatabaseTest, public ::testing::WithParamInterface<WriterCase> {
protected:
    // Each account's share by the share rule, "ACCOUNT hospital/fees", by account.
    QString shares(const QString& bill) {
        std::map<QString, QString> out;
        for (Recordset rs = demo->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '" + bill + "'"); !rs.Eof(); rs.MoveNext())
            out[vb::Trim(rs.Text("AccountNum"))] = vb::Format(rs.Fields("HospBill"), "0.00") + "/" + vb::Format(rs.Fields("ProfFee"), "0.00");
        QStringList text;
        for (const auto& [account, figures] : out) text << account + " " + figures;
        return text.join(' ');
    }
    // Each account's lines in the accounts' ledger, summed.
    std::map<QString, Currency> ledger(const QString& bill) {
        std::map<QString, Currency> out;
        for (Recordset rs = demo->Execute("Billing..sp_VELK_RepAccountLedger '01/01/2000', '12/31/2099', '', '', 0"); !rs.Eof(); rs.MoveNext())
            if (vb::Trim(rs.Text("IDNum")) == bill) out[vb::Trim(rs.Text("AccountNum"))] += vb::CCur(rs.Fields("Net"));
        std::erase_if(out, [](const auto& p) { return p.second == Currency(); });
        return out;
    }
    int written() {
        return demo->Execute("SELECT (SELECT Count(*) FROM Billing..tbBillDailyBill) + (SELECT Count(*) FROM Billing..tbBillOPDailyOut) + "
                             "(SELECT Count(*) FROM Billing..tbVELKAllocatedCharges) AS N")
            .Fields("N")
            .toInt();
    }
};

TEST_P(MoneyOfTheBillsAccounts, EachLineIsWrittenOnlyInTheNameOfAnAccountOfItsBill) {
    const WriterCase& c = GetParam();
    if (!c.setup.isEmpty()) demo->RunScript("Billing", c.setup);
    const int before = written();
    QString told;
    try {
        demo->Execute(c.statement).Close();
    } catch (const DbError& e) {
        told = e.Description();
    }
    if (*c.refusal) {
        EXPECT_TRUE(told.startsWith(c.refusal)) << told.toStdString();
        EXPECT_EQ(written(), before) << "nothing written";
    } else {
        EXPECT_EQ(told, QString());
        EXPECT_GT(written(), before);
    }
    EXPECT_EQ(shares(c.bill), c.shares);
    // The accounts' ledger and the refund voucher read each account as the share rule does.
    std::map<QString, Currency> rule;
    for (Recordset rs = demo->Execute(QStringLiteral("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '%1'").arg(c.bill)); !rs.Eof(); rs.MoveNext()) {
        const QString account = vb::Trim(rs.Text("AccountNum"));
        const Currency part = vb::CCur(rs.Fields("Amount"));
        if (part != Currency()) rule[account] = part;
        const std::optional<Currency> offer = frmRefundVoucher::AccountPart(*demo, c.bill, account);
        ASSERT_TRUE(offer) << account.toStdString();
        EXPECT_EQ(*offer, part) << account.toStdString();
    }
    EXPECT_EQ(ledger(c.bill), rule);
}

INSTANTIATE_TEST_SUITE_P(Writers, MoneyOfTheBillsAccounts, ::testing::ValuesIn(kWriters),
                         [](const auto& info) { return std::string(info.param.name); });

// The rule every writer asks before it writes a line naming an account, and the bill's accounts
// it reads, answer as the writers' refusals above: a line is refused only when it is an
// account's money (or a discount) naming an account that is not one of the bill's.
TEST_F(DemoDatabaseTest, TheLineAccountRuleReadsTheBillsAccounts) {
    const auto answer = [&](const QString& call) {
        const QVariant v = demo->Execute("SELECT " + call + " AS A").Fields("A");
        return v.isNull() ? QStringLiteral("NULL") : vb::Trim(v.toString());
    };
    const struct {
        const char* call;
        const char* answer;
    } cases[] = {
        {"Billing.dbo.fn_VELK_BillAccount('26002')", "HMO001"},
        {"Billing.dbo.fn_VELK_BillAccount('NOSUCH')", "NULL"},
        {"Billing.dbo.fn_VELK_BillPrimaryAccount('26002')", "HMO001"},
        {"Billing.dbo.fn_VELK_BillPrimaryAccount('P0000116')", "PHIC01"},
        {"Billing.dbo.fn_VELK_LineAccountRefused('26002', 'HMO002', 'PY', 'C', '', NULL)", "1"},
        {"Billing.dbo.fn_VELK_LineAccountRefused('26002', ' HMO001 ', 'PY', 'C', '', NULL)", "0"},
        {"Billing.dbo.fn_VELK_LineAccountRefused('26002', 'CO0101', 'PY', 'C', '', NULL)", "0"},
        {"Billing.dbo.fn_VELK_LineAccountRefused('26002', '', 'PY', 'C', '', NULL)", "0"},
        {"Billing.dbo.fn_VELK_LineAccountRefused('26002', 'HMO002', 'PH', 'D', 'PH001', NULL)", "0"},
        {"Billing.dbo.fn_VELK_LineAccountRefused('26002', 'HMO002', 'CD', 'C', '', NULL)", "1"},
        {"Billing.dbo.fn_VELK_LineAccountRefused('NOSUCH', 'HMO002', 'PY', 'C', '', NULL)", "0"},
        {"Billing.dbo.fn_VELK_LineAccountRefused('P0000116', 'CO0101', 'PY', 'C', '', NULL)", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(answer(c.call), c.answer) << c.call;
}

}  // namespace
}  // namespace ar::test
