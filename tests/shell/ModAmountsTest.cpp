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

}  // namespace
