// What the partition procedure refuses for every caller, and saves refused because another
// copy changed the bill since the window read it, on the demo's 26002 (hospital bill 4,962.00,
// D003's fee 4,500.00; HMO001 primary, CO0101 with 962.00 of the hospital bill and 2,500.00
// of the fees).
#include "DemoDatabaseTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/vb/Vb.h"
#include "support/BillRows.h"

namespace ar::test {
namespace partition_guards {

QString stampOf(EmbeddedServer& db, const QString& bill) { return BillRows(db, bill); }

// The partition row of 26002 with CO0101 as its 1st account, the shares given, HMO001 the rest.
QString partitionOf26002(const QString& second, const QString& hospital, const QString& fees, const QString& third = "",
                         const QString& thirdHospital = "0") {
    return "Billing..sp_VELK_MultipleCompany '26002', 'HMO001', '" + second + "', '" + third + "', '', '', '', 0, 0, 0, 0, 0, 0, "
           "'DEMO', 0, " + hospital + ", " + thirdHospital + ", 0, 0, 0, 0, " + fees + ", 0, 0, 0, 0";
}

struct ProcedureRefusal {
    const char* name;
    QString statement;
    QString sentence;
};

const ProcedureRefusal kRefusals[] = {
    {"AnAccountInTwoPlaces", partitionOf26002("CO0101", "500.00", "0.00", "CO0101", "500.00"), "Account Code is allready in the list.."},
    {"TheBillsOwnAccountAsAFurtherOne", partitionOf26002("HMO001", "500.00", "0.00"), "Account Code is allready in the list.."},
    {"FourDecimals", partitionOf26002("CO0101", "962.0049", "0.00"), "CO0101's share of the hospital bill cannot have more than 2 decimals!"},
    {"FourDecimalsOfTheFees", partitionOf26002("CO0101", "962.00", "2500.0001"),
     "CO0101's share of the professional fee cannot have more than 2 decimals!"},
    {"AboveTheCharges", partitionOf26002("CO0101", "99999.00", "0.00"),
     "CO0101's share of the hospital bill would be 99,999.00, above the hospital bill's charges of 4,962.00.\r\n"
     "No share may be below zero nor above what the bill charges."},
    {"AboveTheFees", partitionOf26002("CO0101", "962.00", "4500.01"),
     "CO0101's share of the professional fee would be 4,500.01, above the professional fees' charges of 4,500.00.\r\n"
     "No share may be below zero nor above what the bill charges."},
    {"BelowZero", partitionOf26002("CO0101", "-0.01", "0.00"),
     "CO0101's share of the hospital bill would be -0.01.\r\nNo share may be below zero nor above what the bill charges."},
};

class PartitionProcedureRefuses : public ::testing::TestWithParam<ProcedureRefusal> {};

// Called directly, as every caller may: refused in the windows' sentence, nothing written.
TEST_P(PartitionProcedureRefuses, WhatTheWindowsRefuse) {
    const ProcedureRefusal& c = GetParam();
    auto demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    const QString before = stampOf(*demo, "26002");
    QString said;
    try {
        demo->Execute(c.statement);
    } catch (const DbError& e) {
        said = e.Description();
    }
    EXPECT_EQ(said.section("\n\n", 0, 0), c.sentence);
    EXPECT_EQ(stampOf(*demo, "26002"), before);
    // A share the windows accept is stored.
    demo->Execute(partitionOf26002("CO0101", "962.00", "2500.00")).Close();
    EXPECT_EQ(demo->Execute("SELECT HospBill1 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26002'").Fields("HospBill1").toDouble(), 962.0);
}

INSTANTIATE_TEST_SUITE_P(Demo26002, PartitionProcedureRefuses, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

const QString kStale = QStringLiteral(
    "Another user has changed this bill since this window was opened: nothing was saved.\r\n"
    "Please close the window and open it again.");

struct StaleCase {
    const char* name;
    QString otherCopy;
    const char* account;   // the bill's account after
    const char* hospital;  // CO0101's share after
};

const StaleCase kStaleCases[] = {
    {"AnotherPartition", partitionOf26002("CO0101", "1000.00", "2500.00"), "HMO001", "1000.00"},
    {"AnotherAccount", "Billing..sp_VELK_UpdateAccountNum '26002', 'CO0102', 'DEMO'", "CO0102", "962.00"},
};

class StalePartition : public DemoDatabaseTest, public ::testing::WithParamInterface<StaleCase> {};

// Copy B opened the Multiple Company window before copy A saved: B's save is refused, saying
// so, and A's partition or account stays.
TEST_P(StalePartition, ASaveFromAWindowOpenedBeforeIsRefused) {
    const StaleCase& c = GetParam();
    QString stored;
    scripted->onModal("frmTransferAccount", [&](QWidget* shown) {
        auto& w = *static_cast<frmTransferAccount*>(shown);
        EXPECT_EQ(w.txtAccount[0]->text(), "CO0101");
        demo->Execute(c.otherCopy).Close();
        stored = stampOf(*demo, "26002");
        w.txtHospital[0]->setText("1500");
        w.txtHospital_Validate(0);
        w.cmdAccountOK_Click();
        w.cmdAccountCancel_Click();
    });
    frmTransferAccount& w = frmTransferAccount::instance();
    w.HospNum("100008");
    w.AdmissionNumber("26002");
    w.ShowModal();
    bool told = false;
    for (const auto& m : scripted->messages()) told = told || m.text.contains(kStale);
    EXPECT_TRUE(told) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(stampOf(*demo, "26002"), stored);
    EXPECT_EQ(vb::Trim(vb::CStr(demo->Execute("SELECT AccountNum FROM Billing..tbVelkMaster WHERE IDNum = '26002'").Fields("AccountNum"))),
              c.account);
    EXPECT_EQ(vb::Format(demo->Execute("SELECT HospBill1 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26002'").Fields("HospBill1"),
                         "0.00"),
              c.hospital);
}

INSTANTIATE_TEST_SUITE_P(Demo26002, StalePartition, ::testing::ValuesIn(kStaleCases),
                         [](const auto& info) { return std::string(info.param.name); });

using StaleSaves = DemoDatabaseTest;

// The Update of Account Number opened before another copy partitioned the bill anew.
TEST_F(StaleSaves, AnAccountChangedFromAStaleWindowIsRefused) {
    frmUpDateAccountNum& w = frmUpDateAccountNum::instance();
    w.HospNum("100008");
    w.AdmissionNumber("26002");
    w.Show();
    demo->Execute(partitionOf26002("CO0101", "1000.00", "2500.00")).Close();
    const QString stored = stampOf(*demo, "26002");
    w.txtAccount[0]->setText("CO0102");
    ASSERT_TRUE(w.txtAccount_Validate());
    w.optOptions_Click(0);
    EXPECT_TRUE(scripted->lastMessage().text.contains(kStale)) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(stampOf(*demo, "26002"), stored);
    // Opened again, the window reads the bill as it stands and saves.
    w.Form_Load();
    w.txtAccount[0]->setText("CO0102");
    ASSERT_TRUE(w.txtAccount_Validate());
    w.optOptions_Click(0);
    // HMO001's 5,000.00 stays its own: the clerk is told the bill is now shared.
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("Data successfully saved!")) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(vb::Trim(vb::CStr(demo->Execute("SELECT AccountNum FROM Billing..tbVelkMaster WHERE IDNum = '26002'").Fields("AccountNum"))),
              "CO0102");
}

}  // namespace partition_guards
}  // namespace ar::test
