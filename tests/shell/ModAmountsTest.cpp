#include "shell/ModAmounts.h"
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

TEST(ModAmounts, TextToNumbers) {
    EXPECT_DOUBLE_EQ(ToDouble("12.50"), 12.5);
    EXPECT_DOUBLE_EQ(ToDouble("1,234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(ToDouble("12A"), 0);
    EXPECT_DOUBLE_EQ(ToDouble(""), 0);

    EXPECT_EQ(ToCurrency("1,234.56"), Currency::fromUnits(12345600));
    EXPECT_EQ(ToCurrency(" -3 "), Currency::fromUnits(-30000));
    for (const char* notAmount : {"", "ABC", "-", "1.2.3"}) EXPECT_EQ(ToCurrency(notAmount), Currency()) << notAmount;
}

TEST(ModAmounts, ToIntegerRoundsHalvesToEven) {
    struct Case { QVariant value; qint16 expected; };
    const Case cases[] = {
        {QVariant("2.5"), 2}, {QVariant("3.5"), 4}, {QVariant("-2.5"), -2}, {QVariant(" 7 "), 7},
        {QVariant("2.51"), 3}, {QVariant(4.5), 4}, {QVariant("ABC"), 0}, {QVariant(""), 0}, {QVariant(), 0},
        {QVariant("32767"), 32767}, {QVariant("-32768"), -32768},
    };
    for (const Case& c : cases) EXPECT_EQ(ToInteger(c.value), c.expected) << c.value.toString().toStdString();
    EXPECT_THROW(ToInteger(QVariant("32768")), VbError);
    EXPECT_THROW(ToInteger(QVariant(-40000)), VbError);
}

TEST(ModAmounts, LeadingAmountReadsTheLeadingNumberWithItsThousandsSeparators) {
    struct Case { const char* text; double amount; };
    const Case cases[] = {
        {"5000.00", 5000}, {"5,000.00", 5000}, {"  12,345.5 PHP", 12345.5}, {"1,000,000", 1000000},
        {"-2,500", -2500}, {"ABC", 0}, {"", 0}, {",5", 0}, {".5", 0.5}, {"7.5.3", 7.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingAmount(c.text), c.amount) << c.text;
}

// The readers and the writer every window's amounts go through on their way into a
// statement: exact at every size money holds, so that a figure keeps its sixteenth digit and
// its centavos; past the range they throw, for the window's refusal to come first.
TEST(ModAmounts, AmountsReachTheStatementExactlyAtAnySize) {
    struct Case {
        const char* text;
        const char* centavos;  // CentavoAmount, as SqlAmount writes it
        const char* leading;   // LeadingMoney, as Currency writes it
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
        {"7 kwh", "7.00", "7"},                 // no number: read as far as it goes
        {"", "0.00", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SqlAmount(CentavoAmount(c.text)), c.centavos);
        EXPECT_EQ(LeadingMoney(c.text).toString(), c.leading);
    }
    for (const char* beyond : {"922,337,203,685,477.59", "1234567890123456789012345678901", "-922337203685477.59"}) {
        SCOPED_TRACE(beyond);
        EXPECT_THROW(CentavoAmount(beyond), VbError);
        EXPECT_THROW(LeadingMoney(beyond), VbError);
    }
}

}  // namespace
