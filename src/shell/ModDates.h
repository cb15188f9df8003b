#pragma once
// Dates of report periods and of receivables. The month procedures and the aging read the
// workstation clock (vb::Now), not the server date of sign-in.
#include <QDate>
#include <QString>

namespace ar {

// Why a typed date text cannot be taken: empty for a "mm/dd/yyyy" text (or the eight digits
// "mmddyyyy") of a day that exists, else "Please enter a valid date for <field>
// (mm/dd/yyyy)!" ("00000000", "02/30/2026", "13/01/2026", letters); a blank too where
// `required`.
QString DateRefusal(const QString& text, const QString& field, bool required = true);
// The day the text names, for a text DateRefusal takes; an invalid date otherwise.
QDate TypedDate(const QString& text);

// A period whose end comes before its start is refused aloud: false after "<end field>
// may not be before <start field>!".
bool DateRangeAccepted(const QDate& start, const QDate& end, const QString& startField = QStringLiteral("Start Date"),
                       const QString& endField = QStringLiteral("End Date"));

// A date more than a year ahead of today is asked about before anything is posted with it
// ("<field> 12/31/9999 is more than a year from today. Post with this date?", Yes/No, No by
// default): true when it is within a year, or the clerk answers Yes.
bool FarDateConfirmed(const QDate& date, const QString& field);

// The previous month as two digits: "12" for 1, otherwise month - 1 as "00".
QString PreviousMonthText(qint16 month);
// The year of the previous month: last year for January, else this year.
QString PreviousMonthYearText(qint16 month);

// The same day one month later, from a "mm/dd/yyyy" text (month in characters 1-2, day in
// 4-5, year in the last four): a January 29 to 31 becomes February 29 in a leap year
// (by the calendar's rule: every fourth year, but not centuries unless divisible by 400)
// and February 28 otherwise; a 31st of March, May, August or October becomes the 30th.
// The month is written without a leading zero, except "01" after December, when the
// year goes up by one: 01/31/2025 gives 2/28/2025, 12/31/2025 gives 01/31/2026.
QString NextMonthDateText(const QString& dateText);

// "28" to "31": the days of the month in the year; empty for a month outside 1 to 12.
QString DaysInMonth(qint16 month, qint16 year);

// The aging bucket of a date text by whole days from it to today: 1 below 30 days, 2
// below 60, 3 below 90, 4 below 120, else 5 (also for a date too old to count in 16 bits);
// 0 for a date after today or a text that is not a date.
qint16 GetAgingBucket(const QString& dateText);

}  // namespace ar
