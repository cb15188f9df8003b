// The promissory note's amount rules as texts of boxes: key sequences and what the chains
// of rules leave, the three readings and the guarantee total.
#include "collection/PromissoryAmounts.h"

#include <gtest/gtest.h>

#include <QList>
#include <QPair>

namespace ar {
namespace {

using Box = NoteBox;
using Step = QPair<Box, QString>;

struct RuleCase {
    const char* name;
    QList<Step> steps;
    QList<Step> expected;
};

// AR Balance 100.00, Total Hosp 100.00, LOA HB empty, PF 20.00 and LOA PF 5, as the window
// reaches them through its own rules.
QList<Step> sampleNote() {
    return {{Box::ARBalance, "100.00"}, {Box::Total, "100.00"}, {Box::LOAPF, "5"}, {Box::PF, "20.00"}};
}

QList<Step> operator+(QList<Step> a, const QList<Step>& b) {
    a.append(b);
    return a;
}

const RuleCase kRuleCases[] = {
    {"PFChangeGivesAmountDueLessLOAPF", sampleNote(), {{Box::Amount, "115"}, {Box::Total, "100"}, {Box::Deduction, "5.00"}}},
    {"LOAHBTakesTotalDeductionsAndAmountDue", sampleNote() + QList<Step>{{Box::LOA, "1"}, {Box::LOA, "10"}},
     {{Box::Total, "90"}, {Box::Deduction, "15.00"}, {Box::Amount, "105"}}},
    // Total Hosp cannot be typed over: it goes back to AR Balance less LOA HB, and the LOA
    // on the fees stays off the amount due.
    {"TypedTotalGoesBackAndKeepsLOAPFOff", sampleNote() + QList<Step>{{Box::Total, "5"}}, {{Box::Total, "100"}, {Box::Amount, "115"}}},
    {"CreditCardEntersDeductionsOnly", sampleNote() + QList<Step>{{Box::CreditCard, "30"}},
     {{Box::Deduction, "35.00"}, {Box::Amount, "115"}}},
    {"MBFEntersDeductionsOnly", sampleNote() + QList<Step>{{Box::MBF, "2.5"}}, {{Box::Deduction, "7.50"}, {Box::Amount, "115"}}},
    {"TypedAmountDueStaysWhenTotalAlreadyReadsSo", sampleNote() + QList<Step>{{Box::Amount, "500"}},
     {{Box::Amount, "500"}, {Box::Total, "100"}}},
    // With "100.00" shown, the amount due's rule writes "100", which differs: the typed
    // figure gives way once to Total Hosp + PF less LOA PF.
    {"TypedAmountDueGivesWayWhenTotalIsRewritten",
     {{Box::ARBalance, "100.00"}, {Box::PF, "20"}, {Box::Total, "100.00"}, {Box::Amount, "500"}},
     {{Box::Total, "100"}, {Box::Amount, "120"}}},
    {"RoundedReadingsInTheDeductionsTotal", {{Box::LOA, "1.005"}, {Box::LOAPF, "2.125"}}, {{Box::Deduction, "3.12"}}},
    {"TwoPointsReadTheirLeadingNumber", {{Box::ARBalance, "50"}, {Box::LOA, "1.2.3"}}, {{Box::Total, "48.8"}, {Box::Deduction, "1.20"}}},
    {"EmptyBoxesReadZero", {{Box::PF, "7"}}, {{Box::Amount, "7"}, {Box::Total, "0"}}},
};

class AmountRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AmountRules, TheChainsSettleOnTheExpectedTexts) {
    const RuleCase& c = GetParam();
    QList<Step> written;
    PromissoryAmounts amounts([&written](Box box, const QString& text) { written << Step{box, text}; });
    for (const Step& s : c.steps) amounts.SetText(s.first, s.second);
    for (const Step& e : c.expected) EXPECT_EQ(amounts.Text(e.first).toStdString(), e.second.toStdString()) << int(e.first);
    EXPECT_LT(written.size(), 40) << "the chains end";
}

INSTANTIATE_TEST_SUITE_P(Note, AmountRules, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(AmountRules, AnEqualTextRunsNothingAndAWriteIsShownBeforeItsOwnRule) {
    QList<Step> written;
    PromissoryAmounts amounts([&](Box box, const QString& text) {
        written << Step{box, text};
        EXPECT_EQ(amounts.Text(box), text) << "the box holds the text when it is shown";
    });
    amounts.SetText(Box::PF, "20");
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0], Step(Box::Amount, "20"));
    EXPECT_EQ(written[1], Step(Box::Total, "0"));
    written.clear();
    amounts.SetText(Box::PF, "20");
    EXPECT_TRUE(written.isEmpty());
    amounts.Clear();
    EXPECT_TRUE(amounts.Text(Box::Amount).isEmpty());
    EXPECT_TRUE(written.isEmpty()) << "clearing runs no rule";
}

TEST(NoteReadings, PlainAmountRoundedAndWhole) {
    struct Case {
        const char* text;
        double plain;
        double amount;
        double rounded;
        double number;
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0},
        {"1.2.3", 1.2, 0, 1.2, 1.2},
        {"12.345", 12.345, 12.345, 12.34, 12.345},  // an exact half goes to the even digit
        {"12.355", 12.355, 12.355, 12.36, 12.355},
        {"1,500", 1, 1500, 1500, 1500},
        {" 1 5", 15, 0, 15, 15},
        {"abc", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(PlainReading(c.text), c.plain);
        EXPECT_DOUBLE_EQ(AmountReading(c.text).toDouble(), c.amount);
        EXPECT_DOUBLE_EQ(RoundedReading(c.text), c.rounded);
        EXPECT_DOUBLE_EQ(NumberReading(c.text), c.number);
    }
    EXPECT_EQ(PlainNumberText(5000.0), "5000");
    EXPECT_EQ(PlainNumberText(12.5), "12.5");
    EXPECT_EQ(PlainNumberText(-3.0), "-3");
    EXPECT_EQ(GuaranteeTotalText("100", "", "2.5", "x"), "102.5");
}

}  // namespace
}  // namespace ar
