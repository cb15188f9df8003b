#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "platform/vb/VbError.h"

#include <gtest/gtest.h>

using namespace ar;

namespace {

TEST(ModAmounts, FormatAmountTextByMode) {
    struct Case { const char* text; qint16 mode; const char* expected; };
    const Case cases[] = {
        {"12.5", 1, "12.50"},
        {"12.5", 0, "12.50"},
        {"1234.5", 1, "1234.50"},
        {"1234.5", 2, "1,234.50"},
        {"1,234.5", 1, "1234.50"},
        {"1234567.891", 0, "1,234,567.89"},
        {"-1500", 1, "-1500.00"},
        {"0.005", 1, "0.01"},
        {"", 1, "0.00"},
        {"", 0, "0.00"},
        {"ABC", 1, "ABC"},  // not a number: unchanged
        {"ABC", 0, "ABC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatAmountText(c.text, c.mode).toStdString(), c.expected) << c.text << " mode " << c.mode;
}

// Every amount helper reads a box's or a cell's text whole, as the number rule does: a text
// that is no number as a clerk types one is no figure, never the figure its leading digits
// or the old runtime's conversions make of it.
TEST(ModAmounts, TheHelpersReadTheWholeTextAsTheRuleDoes) {
    struct Case {
        const char* text;
        qint64 units;  // ToCurrency, in ten-thousandths
    };
    const Case cases[] = {
        {"1,234.56", 12345600}, {" -3 ", -30000}, {"0.5", 5000}, {"", 0},
        // The old runtime's numbers and the leading digits' figures are none.
        {"1,2", 0}, {"1e3", 0}, {"&H10", 0}, {"12 34", 0}, {"5-", 0}, {"(5)", 0}, {"$5", 0}, {"7 kwh", 0},
        {"ABC", 0}, {"-", 0}, {"1.2.3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToCurrency(c.text), Currency::fromUnits(c.units));
        EXPECT_EQ(CentavoAmount(c.text), Currency::fromUnits(c.units));
        EXPECT_TRUE(MoneyFigures::UnitsOfText(c.text) == __int128(c.units));
        // A text shown as an amount is shown as it stands when it is no number.
        if (c.units == 0 && *c.text) {
            EXPECT_EQ(FormatAmountText(c.text, 1), c.text);
        }
    }
}

// The readers and the writer every window's amounts go through on their way into a
// statement: exact at every size money holds, so that a figure keeps its sixteenth digit and
// its centavos; past the range they throw, for the window's refusal to come first.
TEST(ModAmounts, AmountsReachTheStatementExactlyAtAnySize) {
    struct Case {
        const char* text;
        const char* centavos;  // CentavoAmount, as SqlAmount writes it
        const char* money;     // ToCurrency, as Currency writes it
    };
    const Case cases[] = {
        {"12,345,678,901,234.56", "12345678901234.56", "12345678901234.56"},
        {"-12,345,678,901,234.56", "-12345678901234.56", "-12345678901234.56"},
        {"922,337,203,685,477.58", "922337203685477.58", "922337203685477.58"},
        {"922337203685477.25", "922337203685477.25", "922337203685477.25"},
        {"-922337203685477.58", "-922337203685477.58", "-922337203685477.58"},
        {"1,250.505", "1250.51", "1250.505"},   // a half centavo away from zero
        {"-0.005", "-0.01", "-0.005"},
        {"1.123456789012", "1.12", "1.1235"},  // money keeps four decimals
        {"", "0.00", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SqlAmount(CentavoAmount(c.text)), c.centavos);
        EXPECT_EQ(ToCurrency(c.text).toString(), c.money);
    }
    for (const char* beyond : {"922,337,203,685,477.59", "1234567890123456789012345678901", "-922337203685477.59"}) {
        SCOPED_TRACE(beyond);
        EXPECT_THROW(CentavoAmount(beyond), VbError);
        EXPECT_THROW(ToCurrency(beyond), VbError);
    }
}

}  // namespace
