#pragma once
// VB's conversions and tests of values. A QVariant stands for a VB Variant: an invalid
// (or null) QVariant is Null, which the C... conversions refuse with "Invalid use of Null"
// as VB does. Text is read with the workstation's fixed settings: "." for decimals, ","
// for grouping, dates month first.
#include "platform/vb/Currency.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace ar::vb {

// The leading number of a text: blanks, tabs and line feeds are skipped wherever they are,
// then a sign, digits, one point and an exponent (or &H / &O with hex or octal digits) are
// read up to the first other character. "1,234" gives 1, "" gives 0, "  12 34abc" gives 1234.
double Val(const QString& text);
// The number Val reads, as its text with every digit ("" when it reads none), for a reader
// that wants the figure exactly.
QString ValText(const QString& text);

// True for numbers and Currency, and for text such as "1,234.50", " -3 ", ".5", "1e3";
// false for Null, dates, "", "1.2.3", "abc", "$5".
bool IsNumeric(const QVariant& value);

// True for dates and for text "m/d/yyyy", "mm/dd/yyyy", "yyyy-mm-dd" (also with "/" or "-"
// the other way round), each optionally followed by a time "h:mm", "h:mm:ss",
// "h:mm:ss.zzz" and AM/PM, or a time alone. Two-digit years: 00-29 are 20xx, 30-99 19xx.
// A day or month that does not exist ("02/30/2026", "13/05/2026") is not a date.
bool IsDate(const QVariant& value);

// The value as a date and time; a time alone falls on VB's day zero, 1899-12-30.
// Numbers are VB date serials. Text that is not a date throws "Type mismatch".
QDateTime CDate(const QVariant& value);

// Whole numbers: text as IsNumeric reads it, halves to the even neighbour ("2.5" -> 2,
// "3.5" -> 4); outside the type's range throws "Overflow", other text "Type mismatch".
qint16 CInt(const QVariant& value);
qint16 CInt(const Currency& value);
qint32 CLng(const QVariant& value);
qint32 CLng(const Currency& value);
double CDbl(const QVariant& value);
inline double CDbl(const Currency& value) { return value.toDouble(); }
Currency CCur(const QVariant& value);

// VB's CStr: numbers in general form (up to 15 significant digits, no trailing zeros, no
// grouping; E notation from 1E+15 up and when the plain form would need more than 15
// decimals: 1E+20, 5.55111512312578E-17, 0.00001), dates in general date form, True/False.
QString CStr(double value);
QString CStr(int value);
QString CStr(qint64 value);
QString CStr(const Currency& value);
QString CStr(const QVariant& value);

// VB's Str: the general form with a leading blank for numbers that are not negative.
QString Str(double value);
QString Str(const Currency& value);

// Nearest whole number, an exact half going to the even one (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);
// VB's Round: to `decimals` places, an exact half going to the even digit. "Exact" is taken
// on the decimal value VB shows for the double (15 significant digits), so Round(0.125, 2)
// is 0.12 and Round(0.375, 2) is 0.38. Negative places throw "Invalid procedure call".
double Round(double value, int decimals = 0);
Currency Round(const Currency& value, int decimals = 0);

// VB's date serial: days since 1899-12-30 plus the time as a fraction of a day (before day
// zero the fraction still counts forward: -1.25 is 1899-12-29 06:00).
double DateToDouble(const QDateTime& value);
QDateTime DoubleToDate(double serial);  // throws "Overflow" outside years 100 to 9999

}  // namespace ar::vb
