#include "shell/ModDates.h"
#include "platform/vb/Clock.h"

#include <gtest/gtest.h>

using namespace ar;

namespace {

class ModDates : public ::testing::Test {
protected:
    void SetUp() override { vb::setClockOverride(QDateTime(QDate(2026, 12, 12), QTime(16, 30))); }
    void TearDown() override { vb::clearClockOverride(); }
};

TEST_F(ModDates, NextMonthDateText) {
    struct Case { const char* text; const char* expected; };
    const Case cases[] = {
        {"01/31/2025", "2/28/2025"},
        {"01/30/2024", "2/29/2024"},
        {"01/29/2025", "2/28/2025"},
        {"01/28/2025", "2/28/2025"},
        {"01/31/1900", "2/28/1900"},  // a century is a leap year only when divisible by 400
        {"01/31/2100", "2/28/2100"},
        {"01/31/2000", "2/29/2000"},
        {"03/31/2025", "4/30/2025"},
        {"05/31/2025", "6/30/2025"},
        {"08/31/2025", "9/30/2025"},
        {"10/31/2025", "11/30/2025"},
        {"06/15/2025", "7/15/2025"},
        {"02/28/2025", "3/28/2025"},
        {"11/30/2025", "12/30/2025"},
        {"12/31/2025", "01/31/2026"},
    };
    for (const Case& c : cases) EXPECT_EQ(NextMonthDateText(c.text).toStdString(), c.expected) << c.text;
}

TEST_F(ModDates, PreviousMonthOfAPeriod) {
    EXPECT_EQ(PreviousMonthText(1).toStdString(), "12");
    EXPECT_EQ(PreviousMonthYearText(1).toStdString(), "2025");
    EXPECT_EQ(PreviousMonthText(3).toStdString(), "02");
    EXPECT_EQ(PreviousMonthYearText(3).toStdString(), "2026");
    EXPECT_EQ(PreviousMonthText(12).toStdString(), "11");
}

TEST_F(ModDates, DaysInMonth) {
    struct Case { qint16 month, year; const char* expected; };
    const Case cases[] = {
        {2, 1900, "28"}, {2, 2000, "29"}, {2, 2024, "29"}, {2, 2026, "28"}, {4, 2026, "30"}, {6, 2026, "30"},
        {9, 2026, "30"}, {11, 2026, "30"}, {1, 2026, "31"}, {12, 2026, "31"}, {0, 2026, ""}, {13, 2026, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DaysInMonth(c.month, c.year).toStdString(), c.expected) << c.month << "/" << c.year;
}

TEST_F(ModDates, AgingBucketsCountDaysToTheWorkstationDate) {
    const QDate today(2026, 12, 12);
    struct Case { int daysBack; qint16 expected; };
    const Case cases[] = {
        {0, 1}, {29, 1}, {30, 2}, {59, 2}, {60, 3}, {89, 3}, {90, 4}, {119, 4}, {120, 5}, {5000, 5}, {-1, 0},
    };
    for (const Case& c : cases) {
        const QString date = today.addDays(-c.daysBack).toString("MM/dd/yyyy");
        EXPECT_EQ(GetAgingBucket(date), c.expected) << c.daysBack << " days back";
    }
    EXPECT_EQ(GetAgingBucket(" 12/12/2026 "), 1);
    EXPECT_EQ(GetAgingBucket("2026-08-15"), 4);        // 119 days back, in another date form
    EXPECT_EQ(GetAgingBucket("12/01/2026 23:59"), 1);  // the time of day does not count
    EXPECT_EQ(GetAgingBucket("01/01/1801"), 5);        // beyond 32,767 days
    for (const char* notDate : {"", "   ", "ABC", "02/30/2026", "13/01/2026"}) EXPECT_EQ(GetAgingBucket(notDate), 0) << notDate;
}

}  // namespace


#include "support/ScriptedUi.h"

namespace {

// Every kind of typed date text: the ones that name a day are taken, an impossible one is
// refused naming the box.
TEST_F(ModDates, ATypedDateThatNamesNoDayIsRefusedNamingTheBox) {
    const QString refused = "Please enter a valid date for Report Date (mm/dd/yyyy)!";
    struct Case {
        const char* text;
        bool required;
        QDate date;  // invalid: refused
    };
    const Case cases[] = {
        {"03/15/2026", true, QDate(2026, 3, 15)},
        {"3/5/2026", true, QDate(2026, 3, 5)},
        {"03152026", true, QDate(2026, 3, 15)},
        {"02/29/2028", true, QDate(2028, 2, 29)},
        {"12/31/9999", true, QDate(9999, 12, 31)},  // a day, asked about where it is posted
        {"00000000", true, {}},
        {"02302026", true, {}},
        {"02/30/2026", true, {}},
        {"13/01/2026", true, {}},
        {"02/29/2027", true, {}},
        {"01/01/1752", true, {}},  // before the server's first day
        {"12a34", true, {}},
        {"  /  /    ", true, {}},
        {"", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TypedDate(c.text), c.date);
        EXPECT_EQ(DateRefusal(c.text, "Report Date", c.required), c.date.isValid() ? QString() : refused);
    }
    EXPECT_EQ(DateRefusal("  /  /    ", "Report Date", false), QString());  // a box that may stay blank
    EXPECT_EQ(DateRefusal("", "Report Date", false), QString());
}

// A period that ends before it starts is refused aloud; one of a single day is a period.
TEST_F(ModDates, AReversedPeriodIsRefusedAloud) {
    ScriptedUi& ui = ScriptedUi::install();
    EXPECT_TRUE(DateRangeAccepted(QDate(2026, 3, 1), QDate(2026, 3, 31)));
    EXPECT_TRUE(DateRangeAccepted(QDate(2026, 3, 1), QDate(2026, 3, 1)));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(DateRangeAccepted(QDate(2026, 3, 31), QDate(2026, 3, 1), "Start Date", "End Date"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().front().text, "End Date may not be before Start Date!");
}

// A posting date more than a year ahead is asked about, No being the default; within a
// year it goes without a question.
TEST_F(ModDates, APostingDateMoreThanAYearAheadIsAskedAbout) {
    ScriptedUi& ui = ScriptedUi::install();
    EXPECT_TRUE(FarDateConfirmed(QDate(2027, 12, 12), "The report date"));  // a year from 12/12/2026
    EXPECT_TRUE(FarDateConfirmed(QDate(2020, 1, 1), "The report date"));
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(FarDateConfirmed(QDate(9999, 12, 31), "The report date"));  // Enter: No
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().front().text, "The report date 12/31/9999 is more than a year from today. Post with this date?");
    ui.pushAnswer(vbYes);
    EXPECT_TRUE(FarDateConfirmed(QDate(2027, 12, 13), "The report date"));
}

}  // namespace
