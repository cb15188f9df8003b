// The debit, credit and balance figures of an account: the sums each kind of line joins and
// how they round, the Medicare deduction, the statement chosen for an admission number, and
// the object's figures kept when an admission has no lines.
#include "dataaccess/DataAccessTestSupport.h"
#include "doctors/commission/clsAccountStatus.h"

#include <cmath>
#include <random>

namespace ar::test {
namespace {

struct FiguresCase {
    const char* name;
    QList<AccountLine> lines;
    // The figures that matter for the case; the others are not looked at.
    QList<QPair<const char*, double>> expected;
};

void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }

double figure(const AccountFigures& f, const QString& name) {
    const QHash<QString, double> all = {
        {"CreditWithMedicalFees", f.CreditWithMedicalFees},
        {"CreditWithoutMedicalFees", f.CreditWithoutMedicalFees},
        {"DebitWithMedicalFees", f.DebitWithMedicalFees},
        {"DebitWithoutMedicalFees", f.DebitWithoutMedicalFees},
        {"BalanceWithMedicalFees", f.BalanceWithMedicalFees},
        {"BalanceWithoutMedicalFees", f.BalanceWithoutMedicalFees},
        {"MedicalFeeDebit", f.MedicalFeeDebit},
        {"MedicalFeeCredit", f.MedicalFeeCredit},
        {"MedicalFeeTotal", f.MedicalFeeTotal},
        {"Payment", f.Payment},
        {"Deposit", f.Deposit},
        {"DebitWithoutPaymentAndDeposit", f.DebitWithoutPaymentAndDeposit},
        {"CreditWithoutPaymentAndDeposit", f.CreditWithoutPaymentAndDeposit},
        {"TotalCreditMemoAndDeposit", f.TotalCreditMemoAndDeposit},
        {"Medicare", f.Medicare},
        {"CreditWithoutMedicalFeesAndMedicare", f.CreditWithoutMedicalFeesAndMedicare},
        {"DebitWithoutMedicalFeesAndMedicare", f.DebitWithoutMedicalFeesAndMedicare},
        {"BalanceWithoutMedicalFeesAndMedicare", f.BalanceWithoutMedicalFeesAndMedicare},
    };
    EXPECT_TRUE(all.contains(name)) << name.toStdString();
    return all.value(name);
}

class AccountFiguresCases : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(AccountFiguresCases, LinesGiveTheirFigures) {
    const FiguresCase& c = GetParam();
    const std::optional<AccountFigures> f = ComputeAccountFigures(c.lines);
    ASSERT_TRUE(f.has_value());
    for (const auto& [name, value] : c.expected) EXPECT_NEAR(figure(*f, name), value, 1e-9) << name;
}

const QList<QPair<const char*, double>> kAllZero = {
    {"CreditWithMedicalFees", 0}, {"CreditWithoutMedicalFees", 0}, {"DebitWithMedicalFees", 0}, {"DebitWithoutMedicalFees", 0},
    {"BalanceWithMedicalFees", 0}, {"BalanceWithoutMedicalFees", 0}, {"MedicalFeeDebit", 0}, {"MedicalFeeCredit", 0},
    {"MedicalFeeTotal", 0}, {"Payment", 0}, {"Deposit", 0}, {"DebitWithoutPaymentAndDeposit", 0},
    {"CreditWithoutPaymentAndDeposit", 0}, {"TotalCreditMemoAndDeposit", 0}, {"Medicare", 0},
    {"CreditWithoutMedicalFeesAndMedicare", 0}, {"DebitWithoutMedicalFeesAndMedicare", 0},
    {"BalanceWithoutMedicalFeesAndMedicare", 0}};

INSTANTIATE_TEST_SUITE_P(
    Lines, AccountFiguresCases,
    ::testing::Values(
        FiguresCase{"MedicareClaimEqualToAdjustment",
                    {{"C", "SS", "50"}, {"C", "MN", "30"}, {"D", "MP", "80"}},
                    {{"BalanceWithMedicalFees", -50}, {"BalanceWithoutMedicalFees", -50},
                     {"BalanceWithoutMedicalFeesAndMedicare", -50}, {"Medicare", 50}}},
        FiguresCase{"MedicareClaimAboveAdjustment",
                    {{"D", "B5", "500"}, {"C", "SS", "100"}, {"D", "MP", "20"}},
                    {{"BalanceWithMedicalFees", 400}, {"Medicare", 0}, {"DebitWithMedicalFees", 500}}},
        FiguresCase{"MedicareClaimBelowAdjustment",
                    {{"D", "B5", "500"}, {"C", "SS", "100"}, {"D", "MP", "150"}},
                    {{"BalanceWithMedicalFees", 350}, {"Medicare", 100}}},
        FiguresCase{"MedicareWithoutAdjustment",
                    {{"D", "B5", "500"}, {"C", "SS", "100"}},
                    {{"BalanceWithMedicalFees", 400}, {"BalanceWithoutMedicalFees", 400},
                     {"BalanceWithoutMedicalFeesAndMedicare", 500}, {"Medicare", 100}}},
        FiguresCase{"PaymentRoundedToCents",
                    {{"C", "PY", "10.126"}},
                    {{"Payment", 10.13}, {"CreditWithMedicalFees", 10.13}, {"CreditWithoutMedicalFees", 10.13},
                     {"CreditWithoutMedicalFeesAndMedicare", 10.13}, {"BalanceWithMedicalFees", -10.13}}},
        FiguresCase{"DoctorsCreditKeepsItsDecimals",
                    {{"P", "D1", "10.126"}},
                    {{"CreditWithMedicalFees", 10.126}, {"MedicalFeeCredit", 10.126},
                     {"CreditWithoutPaymentAndDeposit", 10.13}, {"CreditWithoutMedicalFees", 0}}},
        FiguresCase{"DoctorsFeeRaisesOnlyTheBalanceWithFees",
                    {{"D", "B5", "1000"}, {"P", "MD", "200"}, {"P", "D2", "50"}},
                    {{"MedicalFeeDebit", 200}, {"MedicalFeeCredit", 50}, {"MedicalFeeTotal", 150},
                     {"BalanceWithMedicalFees", 1150}, {"BalanceWithoutMedicalFees", 1000},
                     {"DebitWithoutPaymentAndDeposit", 1200}}},
        FiguresCase{"DepositAndOtherCredits",
                    {{"D", "B5", "900"}, {"C", "PP", "300"}, {"C", "DS", "100"}, {"P", "MF", "40"}},
                    {{"Deposit", 300}, {"CreditWithoutPaymentAndDeposit", 100}, {"CreditWithoutMedicalFees", 400},
                     {"Medicare", 40}, {"BalanceWithMedicalFees", 460}}},
        FiguresCase{"EmptyOrTextAmountCountsNothing",
                    {{"D", "B5", "100"}, {"D", "B5", ""}, {"C", "PY", "abc"}, {"P", "MD", ""}, {"P", "X", "n/a"}},
                    {{"DebitWithMedicalFees", 100}, {"DebitWithoutMedicalFees", 100}, {"Payment", 0},
                     {"MedicalFeeDebit", 0}, {"MedicalFeeCredit", 0}, {"BalanceWithMedicalFees", 100}}},
        FiguresCase{"CodesTrimmedAndUpperCased",
                    {{" c ", "py", "25"}, {"d", " b5 ", "40"}},
                    {{"Payment", 25}, {"DebitWithMedicalFees", 40}, {"BalanceWithMedicalFees", 15}}},
        FiguresCase{"OtherKindsOfLineCountNothing", {{"CR", "PY", "25"}, {"X", "B5", "40"}, {"", "", "7"}}, kAllZero}),
    [](const auto& info) { return std::string(info.param.name); });

// The server gives amounts as money: read as values they must give, to the last bit, the
// figures their text gives, for every kind of line and for amounts rounding either way.
TEST(AccountFigures, MoneyAmountsGiveTheFiguresOfTheirText) {
    const QList<QPair<const char*, const char*>> kinds = {{"C", "PY"}, {"C", "PP"}, {"C", "SS"}, {"C", "MN"}, {"C", "DS"},
                                                          {"D", "MP"}, {"D", "B5"}, {"P", "MD"}, {"P", "MF"}, {"P", "D1"}};
    QList<qint64> units = {101260, 26750, -50, 49, 15000000, 1234567891, 0, 10050, -26750, 5};
    std::mt19937_64 random(1213);
    std::uniform_int_distribution<qint64> any(-50000000, 50000000);
    for (int i = 0; i < 300; ++i) units << any(random);
    for (int start = 0; start < units.size(); start += 7) {
        QList<AccountLine> asText, asMoney;
        for (int i = start; i < qMin(start + 23, int(units.size())); ++i) {
            const auto& [drCr, code] = kinds[i % kinds.size()];
            const Currency amount = Currency::fromUnits(units[i]);
            asText.append({drCr, code, amount.toString(), std::nullopt});
            asMoney.append({drCr, code, QString(), amount});
        }
        const std::optional<AccountFigures> text = ComputeAccountFigures(asText), money = ComputeAccountFigures(asMoney);
        ASSERT_TRUE(text && money);
        for (const char* name : {"CreditWithMedicalFees", "CreditWithoutMedicalFees", "DebitWithMedicalFees", "DebitWithoutMedicalFees",
                                 "BalanceWithMedicalFees", "BalanceWithoutMedicalFees", "MedicalFeeDebit", "MedicalFeeCredit",
                                 "MedicalFeeTotal", "Payment", "Deposit", "DebitWithoutPaymentAndDeposit",
                                 "CreditWithoutPaymentAndDeposit", "Medicare", "CreditWithoutMedicalFeesAndMedicare",
                                 "DebitWithoutMedicalFeesAndMedicare", "BalanceWithoutMedicalFeesAndMedicare"})
            EXPECT_EQ(figure(*money, name), figure(*text, name)) << name << " from line " << start;
    }
}

TEST(AccountFigures, NoLinesGiveNoFigures) { EXPECT_FALSE(ComputeAccountFigures({}).has_value()); }

struct NumberStatementCase {
    const char* number;
    const char* matching;  // what the matching-visit look-up answers
    const char* statement;
    bool asksMatching;
};

void PrintTo(const NumberStatementCase& c, std::ostream* os) { *os << '"' << c.number << '"'; }

class AccountStatement : public ::testing::TestWithParam<NumberStatementCase> {};

TEST_P(AccountStatement, NumberChoosesItsStatement) {
    const NumberStatementCase& c = GetParam();
    bool asked = false;
    const QString sql = AccountLinesStatement(c.number, [&](const QString&) {
        asked = true;
        return QString(c.matching);
    });
    EXPECT_EQ(sql, QString(c.statement));
    EXPECT_EQ(asked, c.asksMatching);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, AccountStatement,
    ::testing::Values(NumberStatementCase{"T1234", "X", "Billing..sp_transactions_with_doctor_related_entries 'T1234',2", false},
                      NumberStatementCase{"1234B", "X", "Billing..sp_transactions_with_doctor_related_entries '1234B',2", false},
                      NumberStatementCase{" 1234 ", "  ", "Billing..sp_transactions_with_doctor_related_entries ' 1234 ',1", true},
                      NumberStatementCase{"p1234", "", "Billing..sp_transactions_with_doctor_related_entries 'p1234',1", true},
                      NumberStatementCase{" 1234 ", " o0077 ",
                                    "Billing..sp_Transactions_With_Doctor_Related_Entries_Consolidated '1234', 'O0077'", true},
                      NumberStatementCase{"O'1", "", "Billing..sp_transactions_with_doctor_related_entries 'O''1',1", true}));

// The object on the server: an admission, a visit consolidated into another admission, a
// temporary admission, and an admission with no lines.
class AccountStatusOnServer : public DataAccessTest {
protected:
    void SetUp() override {
        DataAccessTest::SetUp();
        db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('28001', 'B5', 1000, 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('28001', 'PY', 400, 'C');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('28002', 'B5', 700, 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount, DrCr) VALUES ('O0077', 'XR', 300, 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount, DrCr) VALUES ('O0077', 'PY', 50, 'C');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmNum) VALUES ('O0077', '100001', '28002');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Amount, DrCr) VALUES ('T0009', 'B5', 90, 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('T0009', 'PY', 20, 'C');
)");
        db.ClearLog();
    }
};

TEST_F(AccountStatusOnServer, AdmissionsOfEachFormFindTheirLines) {
    clsAccountStatus status;
    ASSERT_TRUE(status.ComputeDebitCreditAndBalance("28001"));
    EXPECT_DOUBLE_EQ(status.BalanceWithMedicalFees(), 600);
    ASSERT_TRUE(status.ComputeDebitCreditAndBalance("28002"));
    EXPECT_DOUBLE_EQ(status.BalanceWithMedicalFees(), 950);  // the consolidated visit's lines too
    ASSERT_TRUE(status.ComputeDebitCreditAndBalance("T0009"));
    EXPECT_DOUBLE_EQ(status.BalanceWithMedicalFees(), 70);  // a temporary number's lines in both tables
    EXPECT_FALSE(gRsRead->IsOpen());
    EXPECT_EQ(db.Log().filter("sp_Transactions_With_Doctor_Related_Entries_Consolidated '28002', 'O0077'").size(), 1);
}

TEST_F(AccountStatusOnServer, NoLinesKeepThePreviousFigures) {
    clsAccountStatus status;
    status.IDNum("KEPT");
    status.ReceivableHospitalBill(12.5);
    ASSERT_TRUE(status.ComputeDebitCreditAndBalance("28001"));
    EXPECT_FALSE(status.ComputeDebitCreditAndBalance("29999"));
    EXPECT_DOUBLE_EQ(status.BalanceWithMedicalFees(), 600);
    EXPECT_DOUBLE_EQ(status.Payment(), 400);
    EXPECT_EQ(status.IDNum(), "KEPT");
    EXPECT_DOUBLE_EQ(status.ReceivableHospitalBill(), 12.5);
    EXPECT_FALSE(gRsRead->IsOpen());
    EXPECT_FALSE(status.EstablishedConnection("SERVER", "Billing"));
}

TEST_F(AccountStatusOnServer, ACodeFormNumberComputesWithTheReadRecordsetLeftOpen) {
    gRsRead->Open("SELECT 1 AS One", db.connection());
    clsAccountStatus status;
    EXPECT_TRUE(status.ComputeDebitCreditAndBalance("T0009"));
}

TEST_F(AccountStatusOnServer, TheReadRecordsetIsReleasedWhenTheLastObjectEnds) {
    auto first = std::make_unique<clsAccountStatus>();
    const SharedRecordsetPtr shared = gRsRead.Object();
    {
        clsAccountStatus second;
        EXPECT_TRUE(second.ComputeDebitCreditAndBalance("28001"));
    }
    EXPECT_EQ(gRsRead.Object(), shared);  // still held for the first object
    first.reset();
    EXPECT_FALSE(gRsRead.Exists());
}

}  // namespace
}  // namespace ar::test
