// One partition check: what the partition window refuses, the partition procedure refuses too,
// whoever calls it, in the same sentence, and nothing is written. On the demo's 26005 of CO0102:
// a hospital bill of 9,175.00 with a medicare deduction of 2,500.00 the primary carries (6,675.00
// left to pay), D001's fee of 2,000.00.
#include "DemoDatabaseTestSupport.h"

#include "platform/db/DbError.h"
#include "support/BillRows.h"
#include "transactions/PartitionSlots.h"

namespace ar::test {
namespace {

struct PartitionCheckCase {
    const char* name;
    // The further accounts in tab order: account, hospital share, fee share.
    struct Share {
        const char* account;
        const char* hospital;
        const char* fees;
    } shares[2];
    const char* sentence;  // empty: stored
};

const PartitionCheckCase kPartitions[] = {
    // Each within what is left to pay, together above it: the primary would carry 1,175.00
    // against its 2,500.00 of deductions.
    {"TogetherAboveWhatIsLeft", {{"CO0101", "4000.00", "0.00"}, {"HMO002", "4000.00", "0.00"}},
     "CO0102's share of the hospital bill would be 1,175.00, below the 2,500.00 of deductions, discounts and returns it carries.\r\n"
     "No share may be below zero nor above what is left to pay on its side."},
    {"OneAboveWhatIsLeft", {{"CO0101", "7000.00", "0.00"}, {"", "0.00", "0.00"}},
     "CO0101's share of the hospital bill would be 7,000.00, above the 6,675.00 left to pay of the hospital bill's charges of "
     "9,175.00 after 2,500.00 of deductions, discounts and returns.\r\nNo share may be below zero nor above what is left to pay on its side."},
    // The fees together above the fees charged: the primary's part of them below zero.
    {"TogetherAboveTheFees", {{"CO0101", "0.00", "1500.00"}, {"HMO002", "0.00", "1000.00"}},
     "CO0102's share of the professional fee would be -500.00.\r\nNo share may be below zero nor above what the bill charges."},
    {"WithinWhatIsLeft", {{"CO0101", "3000.00", "1500.00"}, {"HMO002", "3675.00", "500.00"}}, ""},
};

class PartitionCheck : public DemoDatabaseTest, public ::testing::WithParamInterface<PartitionCheckCase> {};

TEST_P(PartitionCheck, TheWindowAndTheProcedureRefuseInOneSentence) {
    const PartitionCheckCase& c = GetParam();
    PartitionSlots parts;
    parts.hospitalBill = "9175.00";
    parts.profFee = "2000.00";
    parts.slot[PartitionSlots::kPrimary].account = "CO0102";
    parts.LoadCredits("26005");
    for (int i = 0; i < 2; ++i) {
        PartitionSlot& s = parts.slot[size_t(PartitionSlots::kPartitions[size_t(i)])];
        s.account = c.shares[i].account;
        s.hospital = c.shares[i].hospital;
        s.totalPF = c.shares[i].fees;
        if (*c.shares[i].fees != '0') s.lines = {{"D001", "DOCTOR", c.shares[i].fees, "MD"}};
        parts.HospitalShareLeft(PartitionSlots::kPartitions[size_t(i)]);
    }
    const auto windowSays = parts.CheckPartition();
    EXPECT_EQ(windowSays ? windowSays->text.toStdString() : std::string(), c.sentence) << "the window";

    const QString before = BillRows(*demo, "26005");
    QString procedureSays;
    try {
        demo->Execute(parts.MultipleCompanyStatement("26005", "DEMO")).Close();
    } catch (const DbError& e) {
        procedureSays = e.Description().section("\n\n", 0, 0);
    }
    EXPECT_EQ(procedureSays.toStdString(), c.sentence) << "the procedure";
    if (*c.sentence) EXPECT_EQ(BillRows(*demo, "26005"), before) << "nothing written";
    else EXPECT_EQ(Recordset(demo->Execute("SELECT Count(*) FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26005'")).Fields(0).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Shares, PartitionCheck, ::testing::ValuesIn(kPartitions),
                         [](const auto& info) { return std::string(info.param.name); });

// Called alone, the procedure keeps a paid fee with its payer: on 26003 of EMP001, which paid
// 500.00 on D004's fee of 2,500.00, a partition giving CO0101 2,500.00 of the fees (D004's, the
// first by code) would leave EMP001's payment on D005's fee. Refused, in the sentence of the
// check the windows run after their fee moves, and nothing is written.
class PaidFeeCheck : public DemoDatabaseTest {};

TEST_F(PaidFeeCheck, ThePartitionProcedureAloneKeepsAPaidFeeWithItsPayer) {
    demo->RunScript("Billing", R"(
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status, isEmployee) VALUES ('EMP9', 'REYES, ANA (EMPLOYEE)', 'C', 'A', 1);
UPDATE Billing..tbVelkMaster SET AccountNum = 'EMP9' WHERE IDNum = '26003';
UPDATE Patient_Data..tbPatient SET AccountNum = 'EMP9' WHERE IDNum = '26003';
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES
    ('26003', '100015', 'MD', 'D005', 1, 3000.00, 'DEMO', '02/04/2026', 'P'),
    ('26003', '100015', 'SF', 'D004', 1, 500.00, 'DEMO', '02/05/2026', 'P');
)");
    const QString before = BillRows(*demo, "26003");
    QString said;
    try {
        demo->Execute("Billing..sp_VELK_MultipleCompany '26003', 'EMP9', 'CO0101', '', '', '', '', 0, 2500, 0, 0, 0, 0, 'DEMO', "
                      "0, 0, 0, 0, 0, 0, 0, 2500, 0, 0, 0, 0")
            .Close();
    } catch (const DbError& e) {
        said = e.Description().section("\n\n", 0, 0);
    }
    EXPECT_TRUE(said.startsWith("EMP9 has paid 500.00 on the fee of DR. ")) << said.toStdString();
    EXPECT_TRUE(said.contains("(D004), but this change would leave it only 0.00 of that fee")) << said.toStdString();
    EXPECT_EQ(BillRows(*demo, "26003"), before);
    // Given 1,000.00 of the fees, CO0101 takes that much of D004's and leaves EMP9 1,500.00 of it,
    // more than it paid: stored.
    demo->Execute("Billing..sp_VELK_MultipleCompany '26003', 'EMP9', 'CO0101', '', '', '', '', 0, 1000, 0, 0, 0, 0, 'DEMO', "
                  "0, 0, 0, 0, 0, 0, 0, 1000, 0, 0, 0, 0")
        .Close();
}

}  // namespace
}  // namespace ar::test
