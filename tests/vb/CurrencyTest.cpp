#include "VbTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace ar {
namespace {

using namespace vbtest;

Currency cur(const char* text) {
    bool ok = false;
    Currency c = Currency::parse(QString::fromLatin1(text), &ok);
    EXPECT_TRUE(ok) << text;
    return c;
}

struct DoubleCase {
    double value;
    qint64 units;
};

void PrintTo(const DoubleCase& c, std::ostream* os) { *os << "Currency(" << c.value << ")"; }

class CurrencyFromDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(CurrencyFromDouble, RoundsToFourDecimalsHalfToEven) {
    EXPECT_EQ(Currency(GetParam().value).units(), GetParam().units) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrencyFromDouble,
                         ::testing::Values(DoubleCase{0.00005, 0}, DoubleCase{0.00015, 2}, DoubleCase{0.00025, 2},
                                           DoubleCase{-0.00005, 0}, DoubleCase{-0.00015, -2},
                                           DoubleCase{1.23456, 12346}, DoubleCase{2.675, 26750},
                                           DoubleCase{0.1 + 0.2, 3000}, DoubleCase{1234.5, 12345000},
                                           DoubleCase{-1234.56785, -12345678}));

TEST(Currency, AddsWithoutFloatingPointDrift) {
    Currency total;
    for (int i = 0; i < 10; ++i) total += Currency(0.1);
    EXPECT_EQ(total, Currency(1.0));
    EXPECT_EQ(Currency(0.1) + Currency(0.2), Currency(0.3));
    EXPECT_EQ(Currency(100.1) - Currency(100.09), cur("0.01"));
}

TEST(Currency, MultiplyAndDivideRoundOnceHalfToEven) {
    struct Case {
        const char *a, *b, *product, *quotient;
    } cases[] = {
        {"1.2345", "1.5", "1.8518", "0.823"},    // 1.85175 -> ...18 (7 is odd)
        {"0.0005", "0.5", "0.0002", "0.001"},    // 0.00025 -> ...02 (2 is even)
        {"1", "3", "3", "0.3333"},
        {"2", "3", "6", "0.6667"},
        {"0.0001", "2", "0.0002", "0"},          // 0.00005 -> 0 (even)
        {"0.0003", "2", "0.0006", "0.0002"},     // 0.00015 -> 0.0002
        {"-10.5", "4", "-42", "-2.625"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cur(c.a) * cur(c.b), cur(c.product)) << c.a << " * " << c.b;
        EXPECT_EQ(cur(c.a) / cur(c.b), cur(c.quotient)) << c.a << " / " << c.b;
    }
    EXPECT_EQ(cur("10.25") * 3, cur("30.75"));
    EXPECT_EQ(cur("0.0003") / 2, cur("0.0002"));
    EXPECT_EQ(cur("100") * 0.12, cur("12"));
}

TEST(Currency, OverflowAndDivisionByZeroRaiseVbErrors) {
    const Currency max = Currency::fromUnits(std::numeric_limits<qint64>::max());
    const Currency min = Currency::fromUnits(std::numeric_limits<qint64>::min());
    EXPECT_EQ(errorNumber([&] { (void)(max + cur("0.0001")); }), kOverflow);
    EXPECT_EQ(errorNumber([&] { (void)(min - cur("0.0001")); }), kOverflow);
    EXPECT_EQ(errorNumber([&] { (void)(-min); }), kOverflow);
    EXPECT_EQ(errorNumber([&] { (void)(max * cur("2")); }), kOverflow);
    EXPECT_EQ(errorNumber([&] { (void)(max * 2); }), kOverflow);
    EXPECT_EQ(errorNumber([&] { (void)Currency(1e15); }), kOverflow);
    EXPECT_EQ(errorNumber([&] { (void)Currency(std::numeric_limits<double>::infinity()); }), kOverflow);
    EXPECT_EQ(errorNumber([&] { (void)Currency::parse("922337203685477.5808"); }), kOverflow);
    EXPECT_EQ(errorNumber([&] { (void)(cur("1") / Currency()); }), kDivisionByZero);
    EXPECT_EQ(errorNumber([&] { (void)(cur("1") / 0); }), kDivisionByZero);
    EXPECT_EQ(Currency::parse("922337203685477.5807"), max);
    EXPECT_EQ(Currency::parse("-922337203685477.5808"), min);
}

TEST(Currency, WholeStepsRoundHalfAwayFromZeroUpToTheEndsOfTheRange) {
    // Adding half a centavo before dividing does not fit at the top of the range: the
    // largest amount to the centavo came out as a negative number of centavos.
    struct Case {
        const char* text;
        qint64 centavos;
        qint64 units;
    } cases[] = {
        {"0.005", 1, 0},
        {"0.0049", 0, 0},
        {"-0.005", -1, 0},
        {"2.5", 250, 3},
        {"-2.5", -250, -3},
        {"922337203685477.58", 92233720368547758LL, 922337203685478LL},
        {"922337203685477.5807", 92233720368547758LL, 922337203685478LL},
        {"-922337203685477.5808", -92233720368547758LL, -922337203685478LL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cur(c.text).wholeSteps(Currency::Scale / 100), c.centavos) << c.text;
        EXPECT_EQ(cur(c.text).wholeSteps(Currency::Scale), c.units) << c.text;
        EXPECT_EQ(QVariant::fromValue(cur(c.text)).toLongLong(), c.units) << c.text;
    }
}

TEST(Currency, ParsesNumericTextExactly) {
    struct Case {
        const char* text;
        qint64 units;
    } cases[] = {
        {"1,234.50", 12345000}, {" -3 ", -30000}, {".5", 5000}, {"1e3", 10000000},
        {"1234.56785", 12345678}, {"1234.56775", 12345678}, {"&H10", 160000},
        {"123456789012345.6789", 1234567890123456789LL},  // beyond a double's 15 digits
    };
    for (const Case& c : cases) EXPECT_EQ(Currency::parse(c.text).units(), c.units) << c.text;

    for (const char* bad : {"", "abc", "1.2.3", "$5", "12abc"}) {
        bool ok = true;
        EXPECT_EQ(Currency::parse(bad, &ok), Currency()) << bad;
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(Currency, TextAndComparison) {
    EXPECT_EQ(cur("1234.5").toString(), "1234.5");
    EXPECT_EQ(cur("-0.0001").toString(), "-0.0001");
    EXPECT_EQ(cur("0").toString(), "0");
    EXPECT_EQ(cur("-12").toString(), "-12");
    EXPECT_DOUBLE_EQ(cur("1234.5678").toDouble(), 1234.5678);
    EXPECT_LT(cur("-1"), cur("0.0001"));
    EXPECT_GT(cur("2.5"), cur("2.4999"));
    EXPECT_EQ(QVariant::fromValue(cur("2.5")).value<Currency>(), cur("2.5"));
}

}  // namespace
}  // namespace ar
