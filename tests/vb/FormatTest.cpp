#include "VbTestSupport.h"
#include "platform/vb/FixedValue.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace ar::vb {
namespace {

using namespace vbtest;

struct FormatCase {
    QVariant value;
    const char* pattern;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << "Format(" << c.value.toString().toStdString() << ", \"" << c.pattern << "\")";
}

class FormatNumbers : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumbers, GiveVbText) {
    EXPECT_EQ(Format(GetParam().value, QString::fromLatin1(GetParam().pattern)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ProgramPatterns, FormatNumbers,
    ::testing::Values(
        FormatCase{1234.5, "#,##0.00", "1,234.50"}, FormatCase{-0.5, "#,##0.00", "-0.50"},
        FormatCase{-1234567.891, "#,##0.00", "-1,234,567.89"}, FormatCase{0, "#,##0.00", "0.00"},
        FormatCase{0, "#####.00", ".00"}, FormatCase{0.5, "#####.00", ".50"}, FormatCase{12.5, "#####.00", "12.50"},
        FormatCase{7, "00", "07"}, FormatCase{123, "00", "123"}, FormatCase{4711, "000000", "004711"},
        FormatCase{4711, "00000000", "00004711"}, FormatCase{123456789, "000000", "123456789"},
        FormatCase{2.675, "0.00", "2.68"}, FormatCase{1.005, "0.00", "1.01"}, FormatCase{-2.675, "0.00", "-2.68"},
        FormatCase{0.125, "0.00", "0.13"}, FormatCase{12, "####0.00", "12.00"},
        FormatCase{1234567.5, "######0.00", "1234567.50"}, FormatCase{5, "#####00.00", "05.00"},
        FormatCase{1234567.891, "####,###,##0.00", "1,234,567.89"},
        FormatCase{98765.4321, "#######0.00", "98765.43"}, FormatCase{0.004, "########0.00", "0.00"},
        FormatCase{123456789.126, "#########0.00", "123456789.13"},
        FormatCase{1234567.5, "###,###,##0.00", "1,234,567.50"}, FormatCase{0.5, "##0.00", "0.50"},
        FormatCase{12.34567, "0.0000", "12.3457"}, FormatCase{0, "##", ""}, FormatCase{5, "##", "5"},
        FormatCase{1234567, "#,##0,", "1,235"}, FormatCase{0.256, "0%", "26%"},
        FormatCase{-0.001, "0.00", "0.00"},  // rounds to zero: no minus sign
        FormatCase{-5, "0.00;(0.00)", "(5.00)"}, FormatCase{0, "0.00;(0.00);\"nil\"", "nil"},
        FormatCase{QVariant(), "0.00;(0.00);\"nil\";\"none\"", "none"}, FormatCase{5, "\\$#,##0.00", "$5.00"},
        FormatCase{-5, "$0.00", "-$5.00"}, FormatCase{12, "0.00 \"CR\"", "12.00 CR"},
        FormatCase{123456789, "000-00-0000", "123-45-6789"}, FormatCase{1, "#,##0.00", "1.00"},
        FormatCase{100000, "#,###,###,###", "100,000"}, FormatCase{1, "0,000,000,000", "0,000,000,001"},
        FormatCase{0.0049, "#.##", "."}, FormatCase{0.0995, "#.##", ".1"}, FormatCase{9.8, "#0.#0#0#0#0#", "9.80000000"},
        FormatCase{9.9999999, "#0.000000", "10.000000"}, FormatCase{1.57, "0.00", "1.57"},
        FormatCase{"1,234.5", "#,##0.00", "1,234.50"}, FormatCase{" -7 ", "00", "-07"},
        FormatCase{"abc", "0.00", "abc"}, FormatCase{"", "#,##0.00", ""}, FormatCase{QVariant(), "0.00", ""},
        FormatCase{QVariant::fromValue(Currency::parse("922337203685477.5807")), "#,##0.0000",
                   "922,337,203,685,477.5807"},
        FormatCase{qint64(9007199254740993LL), "#,##0", "9,007,199,254,740,993"},
        FormatCase{0.1 + 0.2, "", "0.3"}, FormatCase{1e20, "", "1E+20"}, FormatCase{true, "", "True"},
        FormatCase{true, "0", "-1"}, FormatCase{1234.5, "Standard", "1,234.50"}, FormatCase{1234.5, "Fixed", "1234.50"},
        FormatCase{0.5, "Percent", "50.00%"}, FormatCase{1234.5, "General Number", "1234.5"},
        FormatCase{"12.50", "General Number", "12.5"}, FormatCase{"12.50", "", "12.50"}));

class FormatDates : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDates, GiveVbText) {
    EXPECT_EQ(Format(GetParam().value, QString::fromLatin1(GetParam().pattern)), GetParam().expected);
}

const QDateTime kAfternoon(QDate(2026, 3, 5), QTime(14, 5, 9));
const QDateTime kMidnightHalf(QDate(2026, 3, 5), QTime(0, 30));
const QDateTime kNoon(QDate(2026, 12, 31), QTime(12, 0));

INSTANTIATE_TEST_SUITE_P(
    ProgramPatterns, FormatDates,
    ::testing::Values(
        FormatCase{QDate(2026, 3, 5), "mm/dd/yyyy", "03/05/2026"}, FormatCase{QDate(2026, 3, 5), "MM/dd/yyyy", "03/05/2026"},
        FormatCase{QDate(2026, 3, 5), "MM/DD/YYYY", "03/05/2026"}, FormatCase{QDate(2026, 3, 5), "yyyy-mm-dd", "2026-03-05"},
        FormatCase{QDate(2026, 3, 5), "yyyy/mm/dd", "2026/03/05"}, FormatCase{QDate(2026, 3, 5), "MM/yyyy", "03/2026"},
        FormatCase{QDate(2026, 3, 5), "yyyy/MMM", "2026/Mar"}, FormatCase{QDate(2026, 3, 5), "MMMM dd, yyyy", "March 05, 2026"},
        FormatCase{QDate(2026, 3, 5), "mmmm dd, yyyy", "March 05, 2026"}, FormatCase{QDate(2026, 3, 5), "m/d/yy", "3/5/26"},
        FormatCase{QDate(2026, 3, 5), "ddd dddd d", "Thu Thursday 5"}, FormatCase{QDate(2026, 3, 5), "MM/dd", "03/05"},
        FormatCase{QDate(2026, 3, 5), "q w ww y", "1 5 10 64"},
        FormatCase{kAfternoon, "yyyy.MM.dd.hh.mm.ss", "2026.03.05.14.05.09"},
        FormatCase{kAfternoon, "hh:mm AM/PM", "02:05 PM"}, FormatCase{kAfternoon, "Hh:Nn AM/PM", "02:05 PM"},
        FormatCase{kAfternoon, "HH:mm AM/PM", "02:05 PM"}, FormatCase{kAfternoon, "h:mm am/pm", "2:05 pm"},
        FormatCase{kAfternoon, "hh:mm:ss", "14:05:09"}, FormatCase{kAfternoon, "h:n:s A/P", "2:5:9 P"},
        FormatCase{kAfternoon, "mm/dd/yyyy hh:mm:ss", "03/05/2026 14:05:09"},
        FormatCase{kAfternoon, "mm :ss:mm", "03 :09:03"},  // m after seconds stays the month
        FormatCase{kMidnightHalf, "hh:mm AM/PM", "12:30 AM"}, FormatCase{kNoon, "h:mm AMPM", "12:00 PM"},
        FormatCase{kAfternoon, "General Date", "3/5/2026 2:05:09 PM"}, FormatCase{QDate(2026, 3, 5), "General Date", "3/5/2026"},
        FormatCase{QTime(14, 5, 9), "General Date", "2:05:09 PM"},
        FormatCase{QTime(0, 0), "General Date", "12:00:00 AM"}, FormatCase{kAfternoon, "", "3/5/2026 2:05:09 PM"},
        FormatCase{kAfternoon, "Short Date", "3/5/2026"}, FormatCase{kAfternoon, "Long Date", "Thursday, March 05, 2026"},
        FormatCase{kAfternoon, "Long Time", "2:05:09 PM"}, FormatCase{kAfternoon, "Short Time", "14:05"},
        FormatCase{kAfternoon, "c", "3/5/2026 2:05:09 PM"}, FormatCase{kAfternoon, "\"at\" h \\h", "at 14 h"},
        FormatCase{"2026-03-05", "mm/dd/yyyy", "03/05/2026"}, FormatCase{"3/5/2026 2:05 PM", "yyyy-mm-dd hh:mm", "2026-03-05 14:05"},
        FormatCase{"02/30/2026", "mm/dd/yyyy", "02/30/2026"}, FormatCase{"2026-03-05 14:05", "General Date", "3/5/2026 2:05:00 PM"}, FormatCase{"", "mm/dd/yyyy", ""},
        FormatCase{46086.5, "mm/dd/yyyy hh:mm", "03/05/2026 12:00"}, FormatCase{2.525, "dd mm yyyy hh:mm:ss", "01 01 1900 12:36:00"},
        FormatCase{QDate(2026, 3, 5), "0.00", "46086.00"}));

TEST(Format, CurrencyOverload) {
    EXPECT_EQ(Format(Currency(1234.5), "#,##0.00"), "1,234.50");
    EXPECT_EQ(Format(Currency(-0.005), "0.00"), "-0.01");  // half away from zero
    EXPECT_EQ(Format(Currency(2.5)), "2.5");
}

TEST(FormatNumber, RegionalDefaults) {
    EXPECT_EQ(FormatNumber(1234.5), "1,234.50");
    EXPECT_EQ(FormatNumber(0.5), "0.50");
    EXPECT_EQ(FormatNumber(-0.5), "-0.50");
    EXPECT_EQ(FormatNumber(1234.5, 0), "1,235");
    EXPECT_EQ(FormatNumber(1234.5, 2, false), "1234.50");
    EXPECT_EQ(FormatNumber("1234.567"), "1,234.57");
    EXPECT_EQ(FormatNumber(QVariant()), "");
    EXPECT_EQ(errorNumber([] { FormatNumber("abc"); }), kTypeMismatch);
}

// The figure without the text must be the figure through the text, for every kind of value
// a ledger line holds: halves on either side, values just off a half, negatives rounding
// to zero, large sums and many random amounts.
TEST(ValOfFixed, ReadsBackWhatTheFixedTextWouldGive) {
    const auto viaText = [](const QVariant& v, int places) {
        return Val(Format(v, places == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, u'0')));
    };
    std::vector<double> values{0, 2.675, 1.005, 10.126, -10.126, 0.004, -0.004, -0.005, 0.125, 0.135, 1e15 + 0.5,
                               123456789.995, -99999.995, 0.1 + 0.2, 1e-12, 5e-3, 4.99999999999999e-3};
    std::mt19937_64 random(20261213);
    std::uniform_int_distribution<qint64> mills(-100000000, 100000000);
    for (int i = 0; i < 20000; ++i) values.push_back(double(mills(random)) / 1000.0 + double(mills(random)) / 1e9);
    // Around half a cent, where the figure must come from the decimal digits, and around
    // the largest amount rounded without them.
    std::uniform_int_distribution<qint64> cents(-999999999, 999999999);
    for (int i = 0; i < 2000; ++i)
        for (double off : {0.0, 1e-10, -1e-10, 1e-9, -1e-9, 1e-8, -1e-8, 1e-7, -1e-7, 1e-6, -1e-6})
            values.push_back(double(cents(random)) / 100.0 + 0.005 + off);
    for (double v : {9999999.995, 9999999.994999, 10000000.005, -9999999.995, 0.005, -0.005, 0.015, 1.115, 99.995})
        values.push_back(v);
    // Running sums of amounts, as a ledger's lines add up.
    double sum = 0;
    for (int i = 0; i < 5000; ++i) values.push_back(sum += double(mills(random) % 100000) / 100.0 + 0.1);
    for (int places : {0, 2, 4})
        for (double v : values) {
            EXPECT_EQ(ValOfFixed(v, places), viaText(v, places)) << v << " to " << places;
            const QString text = QString::number(v, 'f', 6);
            EXPECT_EQ(ValOfFixed(text, places), viaText(text, places)) << text.toStdString() << " to " << places;
        }
    for (const char* text : {" -7 ", "1,234.565", "&H10", "1e3", "-0.004", "12.345000000000001"})
        EXPECT_EQ(ValOfFixed(QString::fromLatin1(text), 2), viaText(QString::fromLatin1(text), 2)) << text;
    EXPECT_EQ(ValOfFixed(QStringLiteral("abc"), 2), 0);
    EXPECT_EQ(ValOfFixed(QString(), 2), 0);
}

}  // namespace
}  // namespace ar::vb
