// The agings and receivables by paying account give each account of a partitioned bill its
// own share, the patient's own part as an account of its own, never the whole balance under
// the bill's paying account: a table of reader, account and figure, the figures worked out
// by hand below.
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "support/SharedBillFixture.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace ar::test {
namespace {

using Figures = QMap<QString, qint64>;

// Admission 7701 of patient H77 (own account number "H77"), discharged 11/20/2026, paid by
// ACME CARE (CO1, the paying account, class CORP) with the patient and BETA HMO (HM1, class
// HMO) sharing it:
//   charges: laboratory 10,000.00; fees D001 3,000.00, D002 2,000.00
//   partition: the patient 2,500.00 of the bill and 1,000.00 of the fees; HM1 4,000.00 and
//   2,000.00; CO1, the primary account, the rest
//   credits: CO1 paid 1,500.00 (OR1) and was given a discount of 200.00 (CD1); the patient
//   paid 1,000.00 (OR2); HM1 paid 500.00 of D002's fee (OR3)
// The bill owes 10,000 - 1,500 - 200 - 1,000 = 7,300.00 and the fees 5,000 - 500 = 4,500.00.
//   the patient: bill 2,500 - 1,000 = 1,500.00; fees 1,000.00; owes 2,500.00
//   HM1:         bill 4,000.00; fees 2,000 - 500 = 1,500.00; owes 5,500.00
//   CO1:         bill 7,300 - 1,500 - 4,000 = 1,800.00; fees 4,500 - 1,000 - 1,500 = 2,000.00;
//                owes 3,800.00
// 2,500 + 5,500 + 3,800 = 11,800.00 = 7,300 + 4,500.
// Each account's charges are what it owes and what was credited in its name: CO1's bill
// 1,800 + 1,500 + 200 = 3,500.00, its fees 2,000.00; the patient's 2,500.00 and 1,000.00;
// HM1's 4,000.00 and 2,000.00.
// Admission 7702 of patient H78, CO1's alone and never partitioned, owes 600.00 of its bill
// and 400.00 of its fee.
std::shared_ptr<EmbeddedServer> SharedBillLedger() {
    auto srv = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    srv->Execute(R"(
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('CORP', 'CORPORATE ACCOUNTS');
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('HMO', 'HEALTH MAINTENANCE');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, BusinessClassID) VALUES ('CO1', 'ACME CARE', 'C', 'CORP');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, BusinessClassID) VALUES ('HM1', 'BETA HMO', 'H', 'HMO');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H77', 'LAUREL', 'LINA', 'L');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H78', 'MORALES', 'MIGUEL', 'M');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('7701', 'H77', 'I', 'CO1', '11/16/2026', '11/20/2026');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('7702', 'H78', 'I', 'CO1', '11/18/2026', '11/21/2026');
INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1, Account2, HospBill2, ProfFee2)
    VALUES ('7701', 'CO1', 'H77', 2500, 1000, 'HM1', 4000, 2000);
)");
    struct Line {
        const char *id, *ref, *code, *item, *amount, *date, *drCr, *account;
    };
    const Line lines[] = {
        {"7701", "C1", "LB", "LB01", "10000", "11/17/2026", "D", ""},
        {"7701", "C2", "MD", "D001", "3000", "11/19/2026", "P", ""},
        {"7701", "C3", "MD", "D002", "2000", "11/19/2026", "P", ""},
        {"7701", "OR1", "PY", "", "1500", "11/25/2026", "C", "CO1"},
        {"7701", "CD1", "CD", "", "200", "11/25/2026", "C", "CO1"},
        {"7701", "OR2", "PY", "", "1000", "11/26/2026", "C", "H77"},
        {"7701", "OR3", "FP", "D002", "500", "11/27/2026", "C", "HM1"},
        {"7702", "C4", "LB", "LB01", "600", "11/20/2026", "D", ""},
        {"7702", "C5", "MD", "D001", "400", "11/20/2026", "P", ""},
    };
    for (const Line& l : lines)
        srv->Execute(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) "
                             "VALUES ('%1', '%2', '%3', '%4', %5, '%6', '%7', '%8')")
                         .arg(l.id, l.ref, l.code, l.item, l.amount, l.date, l.drCr, l.account));
    return srv;
}

// One figure per key (the key's columns joined by "|"), summed over the rows that share it;
// the value is a column, or one column less others ("Debit-Credit").
Figures ReadAccountFigures(Recordset rs, const QString& key, const QString& value) {
    const QStringList keys = key.split('|'), terms = value.split('-');
    Figures figures;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList parts;
        for (const QString& k : keys) parts << rs.Text(k).trimmed();
        double amount = rs.Fields(terms[0]).toDouble();
        for (int i = 1; i < terms.size(); ++i) amount -= rs.Fields(terms[i]).toDouble();
        figures[parts.join('|')] += std::llround(amount * 100);
    }
    return figures;
}

struct OwedCase {
    const char* name;
    QString run;   // the report's procedure
    QString read;  // what the report then prints, when the procedure fills a work table
    QString key, value;
    Figures expected;
};

void PrintTo(const OwedCase& c, std::ostream* os) { *os << c.name; }

class AccountsOwed : public ::testing::TestWithParam<OwedCase> {
protected:
    static void SetUpTestSuite() { server = SharedBillLedger(); }
    static void TearDownTestSuite() { server.reset(); }
    static std::shared_ptr<EmbeddedServer> server;
};
std::shared_ptr<EmbeddedServer> AccountsOwed::server;

TEST_P(AccountsOwed, GiveEachAccountItsShare) {
    const OwedCase& c = GetParam();
    Recordset rs = server->Execute(c.run);
    if (!c.read.isEmpty()) rs = server->Execute(c.read);
    EXPECT_EQ(ReadAccountFigures(rs, c.key, c.value), c.expected);
}

const QString kPatientAgingCall = "Billing..sp_VELK_RepPatientAging '11/01/2026', '12/12/2026 23:59:59.99', '%1', '%2', '%3', '12', '0', '0', %4";
const QString kZkp = "Billing..sp_VELK_RepAgingZKP '%1', '11/01/2026', '12/12/2026', '%2', '%3', %4";
const QString kReceivables = "Billing..sp_VELK_RepReceivables '11/01/2026', '11/30/2026', '%1', '%2', 0, %3, 0, 0";

const OwedCase kOwedCases[] = {
    // The aging of every account with the fees, detailed and summed per account; without the
    // fees; one company; one class; the accounts by year.
    {"AgingWithFees", kPatientAgingCall.arg("", "", "1", "0"), {}, "AccountNum|IDNum", "Balance",
     {{"CO1|7701", 380000}, {"PERSONAL|7701", 250000}, {"HM1|7701", 550000}, {"CO1|7702", 100000}}},
    {"AgingWithFeesByAge", kPatientAgingCall.arg("", "", "1", "0"), {}, "AccountNum|IDNum", "AgeCurrent",
     {{"CO1|7701", 380000}, {"PERSONAL|7701", 250000}, {"HM1|7701", 550000}, {"CO1|7702", 100000}}},
    {"AgingSummaryWithFees", kPatientAgingCall.arg("", "", "1", "1"), {}, "AccountNum", "Balance",
     {{"CO1", 480000}, {"PERSONAL", 250000}, {"HM1", 550000}}},
    {"AgingSummaryPatients", kPatientAgingCall.arg("", "", "1", "1"), {}, "AccountNum", "Patients", {{"CO1", 200}, {"PERSONAL", 100}, {"HM1", 100}}},
    {"AgingWithoutFees", kPatientAgingCall.arg("", "", "0", "0"), {}, "AccountNum|IDNum", "Balance",
     {{"CO1|7701", 180000}, {"PERSONAL|7701", 150000}, {"HM1|7701", 400000}, {"CO1|7702", 60000}}},
    {"AgingOfACompany", kPatientAgingCall.arg("HM1", "", "1", "0"), {}, "AccountNum|IDNum", "Balance", {{"HM1|7701", 550000}}},
    {"AgingOfThePayingAccount", kPatientAgingCall.arg("CO1", "", "1", "1"), {}, "AccountNum", "Balance", {{"CO1", 480000}}},
    {"AgingOfAClass", kPatientAgingCall.arg("", "HMO", "1", "1"), {}, "AccountNum", "Balance", {{"HM1", 550000}}},
    {"AgingByYear", kPatientAgingCall.arg("", "", "1", "2"), {}, "AccountNum|DcrYear", "Balance",
     {{"CO1|2026", 480000}, {"PERSONAL|2026", 250000}, {"HM1|2026", 550000}}},
    // The receivable aging of a specific account, a class and the personal accounts, with and
    // without the fees; a personal account is the patient's own account number.
    {"ZkpAccountWithFees", kZkp.arg("HM1", "7", "B", "0"), {}, "AccountNum|IDNum", "Balance", {{"HM1|7701", 550000}}},
    {"ZkpPayingAccountWithFees", kZkp.arg("CO1", "7", "B", "0"), {}, "AccountNum|IDNum", "Balance",
     {{"CO1|7701", 380000}, {"CO1|7702", 100000}}},
    {"ZkpPayingAccountSummary", kZkp.arg("CO1", "1", "D", "1"), {}, "AccountNum", "Balance", {{"CO1", 240000}}},
    {"ZkpPersonalWithFees", kZkp.arg("", "8", "B", "0"), {}, "AccountNum|Company|IDNum", "Balance",
     {{"H77|LAUREL, LINA L|7701", 250000}}},
    {"ZkpPersonal", kZkp.arg("", "2", "B", "0"), {}, "AccountNum|IDNum", "Balance", {{"H77|7701", 150000}}},
    {"ZkpClassWithFees", kZkp.arg("HMO", "12", "B", "1"), {}, "AccountNum", "Balance", {{"HM1", 550000}}},
    // The aging recompute by account's work table.
    {"RecomputeByAccount", "Billing..sp_BILLING_RepAgingRecompute_ByAccount '11/01/2026', '11/30/2026', ''",
     "SELECT * FROM Billing..tbRepAgingByAccount", "AccountNum|IDNum", "Balance",
     {{"CO1|7701", 380000}, {"PERSONAL|7701", 250000}, {"HM1|7701", 550000}, {"CO1|7702", 100000}}},
    {"RecomputeOfACompany", "Billing..sp_BILLING_RepAgingRecompute_ByAccount '11/01/2026', '11/30/2026', 'HM1'",
     "SELECT * FROM Billing..tbRepAgingByAccount", "AccountNum|IDNum", "Balance", {{"HM1|7701", 550000}}},
    {"RecomputePersonal", "Billing..sp_BILLING_RepAgingRecompute_ByAccount '11/01/2026', '11/30/2026', 'PERSONAL'",
     "SELECT * FROM Billing..tbRepAgingByAccount", "AccountNum|IDNum", "Balance", {{"PERSONAL|7701", 250000}}},
    // The aging of accounts as of a date, and of a business class.
    {"AgingOfAccounts", "Billing..sp_VELK_RepAgingOfAccounts '11/30/2026', '11/30/2026 23:59:59', '', 0", {}, "AccountNum|IDNum",
     "Balance", {{"CO1|7701", 380000}, {"PERSONAL|7701", 250000}, {"HM1|7701", 550000}, {"CO1|7702", 100000}}},
    {"AgingOfAccountsOfACompany", "Billing..sp_VELK_RepAgingOfAccounts '11/30/2026', '11/30/2026 23:59:59', 'HM1', 1", {}, "AccountNum",
     "Balance", {{"HM1", 550000}}},
    {"AgingSpecification", "Billing..sp_VELK_RepAgingSpecification 'HMO', '11/01/2026', '11/30/2026', '3'", {}, "AccountNum|IDNum",
     "Balance", {{"HM1|7701", 550000}}},
    {"AgingSpecificationSummary", "Billing..sp_VELK_RepAgingSpecificationSummary 'CORP', '11/01/2026', '11/30/2026', '3', ''", {},
     "AccountNum", "Balance", {{"CO1", 480000}}},
    // The receivables by account with the fees: each account's charges, payments, other
    // credits and balance; without the fees; the personal accounts; a class.
    {"ReceivablesHospitalBill", kReceivables.arg("", "", "1"), {}, "AccountNum|IDNum", "HospitalBill",
     {{"CO1|7701", 350000}, {"PERSONAL|7701", 250000}, {"HM1|7701", 400000}, {"CO1|7702", 60000}}},
    {"ReceivablesFees", kReceivables.arg("", "", "1"), {}, "AccountNum|IDNum", "ProfFee",
     {{"CO1|7701", 200000}, {"PERSONAL|7701", 100000}, {"HM1|7701", 200000}, {"CO1|7702", 40000}}},
    {"ReceivablesPayments", kReceivables.arg("", "", "1"), {}, "AccountNum|IDNum", "Payments",
     {{"CO1|7701", 150000}, {"PERSONAL|7701", 100000}, {"HM1|7701", 50000}, {"CO1|7702", 0}}},
    {"ReceivablesOtherCredits", kReceivables.arg("", "", "1"), {}, "AccountNum|IDNum", "Adjustments",
     {{"CO1|7701", 20000}, {"PERSONAL|7701", 0}, {"HM1|7701", 0}, {"CO1|7702", 0}}},
    {"ReceivablesBalance", kReceivables.arg("", "", "1"), {}, "AccountNum|IDNum", "Balance",
     {{"CO1|7701", 380000}, {"PERSONAL|7701", 250000}, {"HM1|7701", 550000}, {"CO1|7702", 100000}}},
    {"ReceivablesWithoutFees", kReceivables.arg("", "", "0"), {}, "AccountNum|IDNum", "Balance",
     {{"CO1|7701", 180000}, {"PERSONAL|7701", 150000}, {"HM1|7701", 400000}, {"CO1|7702", 60000}}},
    {"ReceivablesPersonal", kReceivables.arg("", "PERSONAL", "1"), {}, "AccountNum|IDNum", "Balance", {{"PERSONAL|7701", 250000}}},
    {"ReceivablesOfACompany", kReceivables.arg("", "HM1", "1"), {}, "AccountNum|IDNum", "Balance", {{"HM1|7701", 550000}}},
    {"ReceivablesOfAClass", kReceivables.arg("CORP", "", "1"), {}, "AccountNum|IDNum", "Balance",
     {{"CO1|7701", 380000}, {"CO1|7702", 100000}}},
    {"ReceivablesByClassDetail", "Billing..sp_Velk_RepReceivableDetailByClass '11/01/2026', '11/30/2026', ''", {}, "AccountNum|IDNum",
     "HospitalBill-Credits", {{"CO1|7701", 350000 - 170000}, {"HM1|7701", 400000 - 50000}, {"CO1|7702", 60000}}},
    {"ReceivablesByClassBalance", "Billing..sp_Velk_RepReceivableDetailByClass '11/01/2026', '11/30/2026', 'HMO'", {},
     "AccountNum|IDNum", "Balance", {{"HM1|7701", 550000}}},
};

INSTANTIATE_TEST_SUITE_P(Readers, AccountsOwed, ::testing::ValuesIn(kOwedCases),
                         [](const ::testing::TestParamInfo<OwedCase>& info) { return std::string(info.param.name); });

// On the demo, CO0101 shares two HMOs' admissions: of 26002 (HMO001's, discharged 01/21/2026;
// bill 4,962.00, fee 4,500.00) CO0101's share is 962.00 of the bill and 2,500.00 of the fee,
// and nothing was paid in its name: it owes 3,462.00; the payment of 5,000.00 names no account,
// so it is HMO001's, the primary account's, against its 4,000.00 and 2,000.00: 1,000.00 left
// (4,462.00 together, the bill's balance); of 26042 (HMO002's, discharged 11/19/2026, nothing paid) CO0101 owes its fee
// share, D002's 5,000.00, and HMO002 the bill, 6,830.00. Both stand under CO0101 in its aging
// with the fees at QTN and in the receivable aging of the specific account, and not under the
// HMOs beyond their shares.
TEST(AccountsOwedOnTheDemo, TheCompanysSharesStandUnderIt) {
    auto demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    const auto figures = [&](const QString& sql) { return ReadAccountFigures(demo->Execute(sql), "AccountNum|IDNum", "Balance"); };
    const Figures qtn = figures(kPatientAgingCall.arg("", "", "1", "0").replace("'11/01/2026'", "'01/01/2026'"));
    const Figures zkp = figures(kZkp.arg("CO0101", "7", "B", "0").replace("'11/01/2026'", "'01/01/2026'"));
    const Figures zkpHmo = figures(kZkp.arg("HMO002", "7", "B", "0").replace("'11/01/2026'", "'01/01/2026'"));
    EXPECT_EQ(qtn.value("CO0101|26002"), 346200);
    EXPECT_EQ(qtn.value("CO0101|26042"), 500000);
    EXPECT_EQ(qtn.value("HMO001|26002"), 100000);
    EXPECT_EQ(qtn.value("HMO002|26042"), 683000);
    EXPECT_EQ(zkp.value("CO0101|26002"), 346200);
    EXPECT_EQ(zkp.value("CO0101|26042"), 500000);
    EXPECT_EQ(zkpHmo.value("HMO002|26042"), 683000);
}


// The figures each account owes of one bill, as every reader by account takes them, where
// the primary account CO1 also holds a slot of its own, a share is stored whole and a credit
// names no account. Admission 7801 of patient H81: charges 5,000.00, fee D001 1,000.00;
// CO1 paid 300.00 in its name, HM1 200.00 (its name written "hm1"), 100.00 was paid in no
// name and the patient 50.00 of D001's fee. The bill owes 4,400.00, the fees 950.00.
// Partition: slot 1 CO1 1,000.00 of the bill; slot 2 HM1 2,000.00 and 500.00; slot 3 the
// patient 700.00 whole; CO1 the rest. Each account's part of the charges (5,000.00 and
// 1,000.00), then its own money off it:
//   CO1, primary and slot 1 as one account: 5,000 - 2,000 - 700 = 2,300.00 and 1,000 - 500 =
//     500.00 of the charges, less its 300.00 and the 100.00 in no name: 1,900.00 and 500.00
//   HM1: 2,000 - 200 = 1,800.00 and 500.00
//   H81: its 700.00 stored whole falls on the bill; its 50.00 paid on D001's fee is its own
//     credit on the fees: 700.00 and -50.00 (the sides are not netted)
// 1,900 + 1,800 + 700 = 4,400.00 and 500 + 500 - 50 = 950.00, the bill's balance side by side.
// Each account's charges are what it owes and what was paid in its name.
TEST(AccountsOwedOfOneBill, ThePrimaryAccountsSlotAWholeShareAndACreditInNoName) {
    auto srv = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    srv->Execute(R"(
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('7801', 'H81', 'I', 'CO1', '11/16/2026', '11/20/2026');
INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1, Account2, HospBill2, ProfFee2, Account3, Account3Amount)
    VALUES ('7801', 'CO1', 'CO1', 1000, 0, 'HM1', 2000, 500, 'H81', 700);
)");
    const char* const lines[][6] = {
        {"LB", "LB01", "5000", "D", "", "C1"}, {"MD", "D001", "1000", "P", "", "C2"}, {"PY", "", "300", "C", "CO1", "OR1"},
        {"PY", "", "200", "C", "hm1", "OR2"},  {"PY", "", "100", "C", "", "OR3"},     {"FP", "D001", "50", "C", "H81", "OR4"},
    };
    for (const auto& l : lines)
        srv->Execute(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) "
                             "VALUES ('7801', '%1', '%2', '%3', %4, '11/20/2026', '%5', '%6')")
                         .arg(l[5], l[0], l[1], l[2], l[3], l[4]));
    srv->Execute(R"(
CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY)
INSERT INTO #OwedAdmissions (IDNum) VALUES ('7801')
CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money,
    FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)
EXEC Billing..sp_VELK_FillAccountsOwed '12/01/2026', 0, 1
)");
    const struct {
        const char* column;
        Figures expected;
    } columns[] = {
        {"HospBill", {{"CO1", 190000}, {"HM1", 180000}, {"H81", 70000}}},
        {"ProfFee", {{"CO1", 50000}, {"HM1", 50000}, {"H81", -5000}}},
        {"HospitalPayment", {{"CO1", 40000}, {"HM1", 20000}, {"H81", 0}}},
        {"FeePayment", {{"CO1", 0}, {"HM1", 0}, {"H81", 5000}}},
        {"HospitalCharge", {{"CO1", 230000}, {"HM1", 200000}, {"H81", 70000}}},
        {"FeeCharge", {{"CO1", 50000}, {"HM1", 50000}, {"H81", 0}}},
    };
    for (const auto& c : columns)
        EXPECT_EQ(ReadAccountFigures(srv->Execute("SELECT * FROM #AccountsOwed"), "AccountNum", c.column), c.expected) << c.column;
    EXPECT_EQ(srv->Execute("SELECT * FROM #AccountsOwed").RecordCount(), 3);  // CO1 once, for its slot and as the primary account
}

// The shared bill (tests/support/SharedBillFixture.h): every reader by account gives each of
// its three accounts the figures worked out there by hand (its charges are its shares, what
// it owes its shares less what was paid, discounted or withheld in its name).
class SharedBillReaders : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
        SharedBill::Load(*server);
    }
    static void TearDownTestSuite() { server.reset(); }
    static std::shared_ptr<EmbeddedServer> server;

    // The reader's figure of each account, keyed as the reader names the account.
    Figures read(const QString& sql, const QString& value, const QString& readBack = {}) {
        return readBy(sql, "AccountNum", value, readBack);
    }
    // The reader's figures keyed by other columns (a reader of one account, by admission).
    Figures readBy(const QString& sql, const QString& key, const QString& value, const QString& readBack = {}) {
        Recordset rs = server->Execute(sql);
        if (!readBack.isEmpty()) rs = server->Execute(readBack);
        return ReadAccountFigures(rs, key, value);
    }
    // One account's figure, as a reader of one account gives it for the admission.
    static Figures onAdmission(qint64 SharedBill::AccountFigures::*figure, const QString& account) {
        return {{SharedBill::Admission, SharedBill::Figures(account).*figure}};
    }
    // The hand figures, keyed as a reader names the accounts: the patient's own as given.
    static Figures expected(qint64 SharedBill::AccountFigures::*figure, const QString& personal) {
        Figures f;
        for (const SharedBill::AccountFigures& a : SharedBill::Accounts())
            f[a.account == SharedBill::Personal ? personal : a.account] = a.*figure;
        return f;
    }
};
std::shared_ptr<EmbeddedServer> SharedBillReaders::server;

TEST_F(SharedBillReaders, GiveEachAccountItsFigures) {
    using F = SharedBill::AccountFigures;
    const QString aging = "Billing..sp_VELK_RepPatientAging '11/01/2026', '12/12/2026 23:59:59.99', '', '', '%1', '12', '0', '0', %2";
    const QString receivables = "Billing..sp_VELK_RepReceivables '11/01/2026', '11/30/2026', '', '', 0, %1, 0, 0";
    const QString subsidiary = "Billing..sp_VELK_RepSubsidiaryLedger '11/01/2026', '11/30/2026', '%1', 'U'";
    const QString movement = "Billing..sp_VELK_RepReceivableMovement '%1', '11/01/2026', '11/30/2026', '%2', 1";
    const QString companyBalance = "Billing..VELK_GetCompanyBalanceSOA '12/12/2026 23:59:59.99', '%1'";
    const QString summary = "Billing..sp_VELK_SummaryOfAccounts_Balance_DumpTable '%1', '%1 23:59:59.99', '', 'T'";
    const QString summaryRows = "SELECT * FROM Billing..tbVelkSummaryOfAccountsBalance WHERE EmployeeCode = 'T'";
    const QString billable = "Billing..sp_VELK_LoadPatientsPerAccountNum_New '%1', 'A', '11/01/2026', '11/30/2026', '', '0'";
    // Each account's shares of the charges, and what was credited in its name (its shares
    // less what it owes).
    Figures shares, credited;
    for (const SharedBill::AccountFigures& a : SharedBill::Accounts()) {
        const QString key = a.account == SharedBill::Personal ? QString("PERSONAL") : a.account;
        shares[key] = a.hospitalShare + a.feeShare;
        credited[key] = a.hospitalShare + a.feeShare - a.totalOwed;
    }
    struct Row {
        const char* reader;
        Figures figures, expected;
    } rows[] = {
        {"aging with fees", read(aging.arg("1", "0"), "Balance"), expected(&F::totalOwed, "PERSONAL")},
        {"aging summary with fees", read(aging.arg("1", "1"), "Balance"), expected(&F::totalOwed, "PERSONAL")},
        {"aging without fees", read(aging.arg("0", "0"), "Balance"), expected(&F::hospitalOwed, "PERSONAL")},
        {"receivable aging of the company", read("Billing..sp_VELK_RepAgingZKP 'CO0770', '11/01/2026', '12/12/2026', '7', 'B', 0", "Balance"),
         {{"CO0770", SharedBill::Figures("CO0770").totalOwed}}},
        {"receivable aging of the HMO", read("Billing..sp_VELK_RepAgingZKP 'HMO077', '11/01/2026', '12/12/2026', '10', 'B', 1", "Balance"),
         {{"HMO077", SharedBill::Figures("HMO077").totalOwed}}},
        {"receivable aging of the personal accounts",
         read("Billing..sp_VELK_RepAgingZKP '', '11/01/2026', '12/12/2026', '8', 'B', 0", "Balance"),
         {{SharedBill::Personal, SharedBill::Figures(SharedBill::Personal).totalOwed}}},
        {"aging recompute by account", read("Billing..sp_BILLING_RepAgingRecompute_ByAccount '11/01/2026', '11/30/2026', ''", "Balance",
                                            "SELECT * FROM Billing..tbRepAgingByAccount"),
         expected(&F::totalOwed, "PERSONAL")},
        {"aging of accounts", read("Billing..sp_VELK_RepAgingOfAccounts '11/30/2026', '11/30/2026 23:59:59', '', 1", "Balance"),
         expected(&F::totalOwed, "PERSONAL")},
        {"receivables' hospital bill", read(receivables.arg(1), "HospitalBill"), expected(&F::hospitalShare, "PERSONAL")},
        {"receivables' fees", read(receivables.arg(1), "ProfFee"), expected(&F::feeShare, "PERSONAL")},
        {"receivables' balance", read(receivables.arg(1), "Balance"), expected(&F::totalOwed, "PERSONAL")},
        {"receivables without fees", read(receivables.arg(0), "Balance"), expected(&F::hospitalOwed, "PERSONAL")},
        {"account's ledger", read("Billing..sp_VELK_RepAccountLedger '11/01/2026', '11/30/2026', '', '', 0", "Net"),
         expected(&F::totalOwed, SharedBill::Personal)},
        // The readers of one account: the subsidiary ledger's unpaid bills (each account's
        // share of the charges less the credits in its name), the receivable movement with
        // and without the fees (its charges its shares), the company's balance on its
        // statement.
        {"subsidiary ledger of the company", readBy(subsidiary.arg(SharedBill::Company), "IDNum", "Debit-Credit"),
         onAdmission(&F::totalOwed, SharedBill::Company)},
        {"subsidiary ledger of the HMO", readBy(subsidiary.arg(SharedBill::Hmo), "IDNum", "Debit-Credit"),
         onAdmission(&F::totalOwed, SharedBill::Hmo)},
        {"subsidiary ledger of the patient's own account", readBy(subsidiary.arg(SharedBill::Personal), "IDNum", "Debit-Credit"),
         onAdmission(&F::totalOwed, SharedBill::Personal)},
        {"receivable movement of the company", readBy(movement.arg(SharedBill::Company, "2"), "IDNum", "Balance"),
         onAdmission(&F::totalOwed, SharedBill::Company)},
        {"receivable movement of the company: hospital bill", readBy(movement.arg(SharedBill::Company, "2"), "IDNum", "HospitalBill"),
         onAdmission(&F::hospitalShare, SharedBill::Company)},
        {"receivable movement of the company: fees", readBy(movement.arg(SharedBill::Company, "2"), "IDNum", "ProfFee"),
         onAdmission(&F::feeShare, SharedBill::Company)},
        {"receivable movement of the HMO, unpaid", readBy(movement.arg(SharedBill::Hmo, "1"), "IDNum", "Balance"),
         onAdmission(&F::totalOwed, SharedBill::Hmo)},
        {"receivable movement of the HMO without fees", readBy(movement.arg(SharedBill::Hmo, "5"), "IDNum", "Balance"),
         onAdmission(&F::hospitalOwed, SharedBill::Hmo)},
        {"receivable movement of the patient's own account", readBy(movement.arg(SharedBill::Personal, "2"), "IDNum", "Balance"),
         onAdmission(&F::totalOwed, SharedBill::Personal)},
        {"receivable movement of the company's overpayments", readBy(movement.arg(SharedBill::Company, "3"), "IDNum", "Balance"), {}},
        {"company's balance on its statement", read(companyBalance.arg(SharedBill::Company), "balance"),
         {{SharedBill::Company, SharedBill::Figures(SharedBill::Company).totalOwed}}},
        {"HMO's balance on its statement", read(companyBalance.arg(SharedBill::Hmo), "balance"),
         {{SharedBill::Hmo, SharedBill::Figures(SharedBill::Hmo).totalOwed}}},
        // The summary of accounts: in the month of the charges and receipts, each account's
        // charges are its shares, its payments the credits in its name; the month after,
        // what it owed is its balance before the month.
        {"summary of accounts: end balance", read(summary.arg("11/30/2026"), "EndBalance", summaryRows), expected(&F::totalOwed, "PERSONAL")},
        {"summary of accounts: charges", read(summary.arg("11/30/2026"), "Charges", summaryRows), shares},
        {"summary of accounts: payments", read(summary.arg("11/30/2026"), "Payments", summaryRows), credited},
        {"summary of accounts: balance before the month", read(summary.arg("12/15/2026"), "BeginBalance", summaryRows),
         expected(&F::totalOwed, "PERSONAL")},
        {"summary of accounts of the HMO", read(summary.arg("11/30/2026").replace(", '', 'T'", ", 'HMO077', 'T'"), "EndBalance", summaryRows),
         {{SharedBill::Hmo, SharedBill::Figures(SharedBill::Hmo).totalOwed}}},
        // The fiscal aging's work table and the year-end comparison, with and without the
        // fees: the patient's own part under the patient's own account number.
        {"fiscal aging", read("Billing..VELK_GenerateARSummaryReport '11/30/2026', 'T', 0", "Balance",
                              "SELECT * FROM Billing..tbVelkARSummaryReport WHERE EmployeeCode = 'T'"),
         expected(&F::totalOwed, SharedBill::Personal)},
        {"year-end comparison", read("Billing..sp_VELK_RepYearEndComparative '12/31/2026', 0, 0", "Balance"), expected(&F::totalOwed, SharedBill::Personal)},
        {"year-end comparison without fees", read("Billing..sp_VELK_RepYearEndComparative '12/31/2026', 1, 1", "Balance"),
         expected(&F::hospitalOwed, SharedBill::Personal)},
        {"year-end comparison a year before", read("Billing..sp_VELK_RepYearEndComparative '12/31/2027', 0, 0", "PrevBalance"),
         expected(&F::totalOwed, SharedBill::Personal)},
        // The transmittal's list of billable patients: what the account owes of the hospital
        // bill (both companies have already billed theirs).
        {"billable patients of the patient's own account", readBy(billable.arg(SharedBill::Personal), "Company", "Amount"),
         {{SharedBill::Personal, SharedBill::Figures(SharedBill::Personal).hospitalOwed}}},
        {"billable patients of the company, already billed", readBy(billable.arg(SharedBill::Company), "Company", "Amount"), {}},
        // The unpaid bills of an account's transmittals: what the billed account still owes.
        {"unpaid bills of the company's transmittals", readBy("Billing..sp_VELK_RepUnpaidBillsInvoice 'CO0770', ''", "InvoiceNumber", "Balance"),
         {{SharedBill::CompanyInvoice, SharedBill::Figures(SharedBill::Company).totalOwed}}},
        {"unpaid bills of the HMO's transmittal", readBy("Billing..sp_VELK_RepUnpaidBillsInvoice 'HMO077', '00077002'", "InvoiceNumber", "Balance"),
         {{SharedBill::HmoInvoice, SharedBill::Figures(SharedBill::Hmo).totalOwed}}},
        // The patient's deposit applied to the fees: the deposit and the payments it makes
        // name no account, so they are the primary account's: what it owes of each doctor,
        // not the fees moved to the HMO or to the patient's own account.
        {"deposit to fees", readBy("Billing..sp_Velk_LoadApplyToPF_Admission '27701'", "ItemID", "Amount"),
         {{SharedBill::DoctorReyes, SharedBill::Figures(SharedBill::Company).doctorOwed.at(SharedBill::DoctorReyes)}}},
    };
    for (const Row& r : rows) EXPECT_EQ(r.figures, r.expected) << r.reader;
}

}  // namespace
}  // namespace ar::test
