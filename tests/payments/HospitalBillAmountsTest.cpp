#include "payments/HospitalBillAmounts.h"

#include <gtest/gtest.h>

using namespace ar;

namespace {

// A step of the user on the boxes.
enum class Step { AnswerYes, AnswerNo, RateEnter, NetEnter, Discount, Tax, TaxPercentLeft };

struct AmountsCase {
    const char* name;
    const char* amount;
    const char* rate;
    bool vat;
    std::vector<std::pair<Step, const char*>> steps;  // the text typed for Discount / Tax / Net / TaxPercent
    const char* tax;
    const char* net;
};

void apply(HospitalBillAmounts& a, Step step, const char* text) {
    switch (step) {
    case Step::AnswerYes: a.AnswerWithholdingQuestion(true); break;
    case Step::AnswerNo: a.AnswerWithholdingQuestion(false); break;
    case Step::RateEnter: a.RateEntered(); break;
    case Step::NetEnter:
        if (text) a.Net = text;
        a.NetAmountEntered();
        break;
    case Step::Discount:
        a.Discount = text;
        a.DiscountChanged();
        break;
    case Step::Tax:
        a.Tax = text;
        a.TaxChanged();
        break;
    case Step::TaxPercentLeft:
        a.TaxPercent = text;
        a.TaxPercentLeft();
        break;
    }
}

const AmountsCase kCases[] = {
    {"VatYes", "112", "2", true, {{Step::AnswerYes, nullptr}}, "2.00", "110.00"},
    {"NoVatYes", "112", "2", false, {{Step::AnswerYes, nullptr}}, "2.24", "109.76"},
    {"NoKeepsTheAmountAsTyped", "100", "2", false, {{Step::AnswerNo, nullptr}}, "0", "100"},
    {"YesWithoutRate", "100", "", false, {{Step::AnswerYes, nullptr}}, "0", "100"},
    {"DiscountAfterTax", "112", "2", true, {{Step::AnswerYes, nullptr}, {Step::Discount, "10"}}, "2.00", "100"},
    {"PercentEnterKeepsTheDiscount", "112", "2", true,
     {{Step::AnswerYes, nullptr}, {Step::Discount, "10"}, {Step::RateEnter, nullptr}}, "2.00", "100.00"},
    {"TaxChangeKeepsTheDiscount", "112", "2", true, {{Step::AnswerYes, nullptr}, {Step::Discount, "10"}, {Step::Tax, "5"}},
     "5", "97"},
    {"EmptiedDiscountCountsZero", "112", "2", true,
     {{Step::AnswerYes, nullptr}, {Step::Discount, "10"}, {Step::Discount, ""}}, "2.00", "110"},
    {"NoAfterADiscount", "112", "2", false, {{Step::Discount, "12"}, {Step::AnswerNo, nullptr}}, "0", "100"},
    {"NetEnterAtTenPercent", "1000", "10", false, {{Step::NetEnter, "900"}}, "90.00", "910"},
    {"NetEnterWithoutRate", "1000", "", false, {{Step::NetEnter, "900"}}, "0", "1000"},
    {"DiscountWithoutAmountPaysNothing", "", "2", false, {{Step::Discount, "10"}}, "", ""},
    {"TaxPercentLeftEmpty", "112.50", "2", false, {{Step::TaxPercentLeft, ""}}, "0.00", "112.5"},
    {"TaxPercentLeftFive", "200", "2", true, {{Step::TaxPercentLeft, "5"}}, "10.00", "190"},
    {"HalfTypedDiscountChangesNothing", "112", "2", true, {{Step::AnswerYes, nullptr}, {Step::Discount, "-"}}, "2.00",
     "110.00"},
    {"HalfTypedAmountChangesNothing", "-", "2", true, {{Step::AnswerYes, nullptr}}, "", ""},
};

class Amounts : public ::testing::TestWithParam<AmountsCase> {};

TEST_P(Amounts, NetIsAmountLessTaxLessDiscountInThePartsForms) {
    const AmountsCase& t = GetParam();
    HospitalBillAmounts a;
    a.Amount = t.amount;
    a.Rate = t.rate;
    a.Vat = t.vat;
    for (const auto& [step, text] : t.steps) apply(a, step, text);
    EXPECT_EQ(a.Tax.toStdString(), t.tax);
    EXPECT_EQ(a.Net.toStdString(), t.net);
}

INSTANTIATE_TEST_SUITE_P(HospitalBill, Amounts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HospitalBillAmounts, TheQuestionEnablesTheTaxAndShowsTheTaxPercentage) {
    HospitalBillAmounts a;
    a.Amount = "112";
    a.AnswerWithholdingQuestion(true);
    EXPECT_TRUE(a.TaxEnabled);
    EXPECT_TRUE(a.TaxPercentShown);
    a.AnswerWithholdingQuestion(false);
    EXPECT_TRUE(a.TaxEnabled);  // stays enabled for the showing
    EXPECT_FALSE(a.TaxPercentShown);
}

TEST(HospitalBillAmounts, TheZeroBillIsRefusedOnlyInPaymentModeWithTheSettingOff) {
    struct Case {
        const char* formType;
        bool allow;
        const char* bill;
        bool refused;
    };
    const Case cases[] = {{"P", false, "0", true},   {"P", false, "-5", true},  {"P", false, "", true},
                          {"P", false, "0.01", false}, {"P", true, "0", false}, {"A", false, "0", false}};
    for (const Case& c : cases) {
        HospitalBillAmounts a;
        a.Amount = "500";
        EXPECT_EQ(a.RefuseZeroBill(c.formType, c.allow, c.bill), c.refused) << c.formType << c.allow << c.bill;
        EXPECT_EQ(a.Amount.isEmpty(), c.refused);
    }
}

TEST(HospitalBillAmounts, LeavingABoxRewritesANumberAndRefusesOtherText) {
    EXPECT_EQ(HospitalBillAmounts::LeftAmountText("100").value_or("refused"), "100.00");
    EXPECT_EQ(HospitalBillAmounts::LeftAmountText("1,234.5").value_or("refused"), "1234.50");
    EXPECT_EQ(HospitalBillAmounts::LeftAmountText("").value_or("refused"), "");
    EXPECT_FALSE(HospitalBillAmounts::LeftAmountText("12A").has_value());
    EXPECT_FALSE(HospitalBillAmounts::LeftAmountText("-").has_value());
}

}  // namespace
