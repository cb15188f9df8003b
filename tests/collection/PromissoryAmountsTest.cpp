// The promissory note's amount rules as texts of boxes: key sequences and what the chains
// of rules leave, the three readings and the guarantee total.
#include "collection/PromissoryAmounts.h"

#include <gtest/gtest.h>

#include <QList>
#include <QPair>

#include <limits>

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
    // A box holding no number as a clerk types it counts nothing, never its leading digits.
    {"TwoPointsReadNoFigure", {{Box::ARBalance, "50"}, {Box::LOA, "1.2.3"}}, {{Box::Total, "50"}, {Box::Deduction, "0.00"}}},
    // A grouped LOA HB comes off Total Hosp whole, however the chain of rules runs.
    {"GroupedLOAComesOffWhole",
     {{Box::ARBalance, "14974.06"}, {Box::Total, "14974.06"}, {Box::PF, "0.00"}, {Box::LOA, "1,000.00"}, {Box::LOAPF, "1,500.00"}},
     {{Box::Total, "13974.06"}, {Box::Amount, "12474.06"}, {Box::Deduction, "2500.00"}}},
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
    // Figures in ten-thousandths, each written as its text would be read.
    struct Case {
        const char* text;
        qint64 plain;
        qint64 amount;
        qint64 rounded;
        qint64 number;
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0},
        {"12.345", 123450, 123450, 123400, 123450},  // an exact half goes to the even digit
        {"12.355", 123550, 123550, 123600, 123550},
        {"1,500", 15000000, 15000000, 15000000, 15000000},
        // No number as a clerk types it: no figure, whatever its leading digits or the old
        // runtime would make of it.
        {"1.2.3", 0, 0, 0, 0},
        {" 1 5", 0, 0, 0, 0},
        {"abc", 0, 0, 0, 0},
        {"1e3", 0, 0, 0, 0},
        {"-922337203685477.5807abc", 0, 0, 0, 0},
        // Sixteen digits and money's top figure, read to the last digit.
        {"12345678901234.56", 123456789012345600, 123456789012345600, 123456789012345600, 123456789012345600},
        {"922,337,203,685,477.5807", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max(), 9223372036854775800,
         std::numeric_limits<qint64>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(PlainReading(c.text) == c.plain);
        EXPECT_EQ(AmountReading(c.text).units(), c.amount);
        EXPECT_TRUE(RoundedReading(c.text) == c.rounded);
        EXPECT_TRUE(NumberReading(c.text) == c.number);
    }
    EXPECT_EQ(PlainNumberText(50000000), "5000");
    EXPECT_EQ(PlainNumberText(125000), "12.5");
    EXPECT_EQ(PlainNumberText(-30000), "-3");
    EXPECT_EQ(GuaranteeTotalText("100", "", "2.5", "x"), "102.5");
    EXPECT_EQ(GuaranteeTotalText("922337203685477.5806", "0.0001", "", ""), "922337203685477.5807");
    // Past money's range the total is the figure it comes to, for the save to refuse.
    EXPECT_EQ(GuaranteeTotalText("922337203685477.5807", "0.01", "", ""), "922337203685477.59");
}

// The rules add and take away exactly at any size money holds: a double would write the
// totals' sixteenth digits changed.
const RuleCase kLargeRuleCases[] = {
    {"TotalIsTheBalanceLessLOAToTheCentavo", {{Box::ARBalance, "922337203685477.58"}, {Box::LOA, "0.01"}},
     {{Box::Total, "922337203685477.57"}, {Box::Deduction, "0.01"}}},
    {"AmountDueReachesTheTopFigure", {{Box::ARBalance, "900000000000000.00"}, {Box::Total, "900000000000000.00"}, {Box::PF, "22337203685477.58"}},
     {{Box::Amount, "922337203685477.58"}}},
    {"DeductionsOfSixteenDigits", {{Box::LOAPF, "12345678901234.56"}, {Box::CreditCard, "0.01"}, {Box::MBF, "0.02"}},
     {{Box::Deduction, "12345678901234.59"}}},
};

INSTANTIATE_TEST_SUITE_P(LargeFigures, AmountRules, ::testing::ValuesIn(kLargeRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ar
