/*
 * Turns values into the pieces of SQL text that the insert and delete members join into
 * statements. Writers for quoted values shape the text first (trim, upper-case, format, cut) and
 * double the apostrophes last, so shaping cannot undo the escaping. Numbers stand bare or quoted
 * as the statement chooses, and Quoted wraps a list of values that are already written.
 */
#include "SqlArguments.h"

#include "shell/ModAmounts.h"

#include "platform/db/Connection.h"
#include "platform/vb/Vb.h"
#include "shell/ModText.h"

#include <QRegularExpression>

namespace ar::sqlarg {

QString Text(const QString& value) { return EscapeQuotes(value); }

QString Trimmed(const QString& value) { return EscapeQuotes(vb::Trim(value)); }

QString TrimmedUpper(const QString& value) { return EscapeQuotes(TrimUpper(value)); }

QString Date(const QString& value) { return EscapeQuotes(vb::Format(QVariant(value), "mm/dd/yyyy")); }

QString DateValue(const QVariant& value) { return EscapeQuotes(vb::Format(value, "mm/dd/yyyy")); }

QString Time(const QString& value) { return EscapeQuotes(vb::Format(QVariant(value), "hh:mm:ss")); }

QString Backticked(const QString& value) { return EscapeQuotes(QuoteToBacktick(value)); }

// Cutting comes before doubling: the limit counts the characters as passed, and a doubled
// apostrophe is not split at the 80th place.
QString Line(const QString& value) { return EscapeQuotes(LeftMax(value, 80)); }

QString DateTimeText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    return vb::Format(value, "mm/dd/yyyy hh:mm:ss");
}

static const QString kAmountPattern = QStringLiteral("##########0.00");

QString Amount(const Currency& value) { return vb::Format(value, kAmountPattern); }

// A typed amount's text with two decimals, read from its digits so that a figure money holds
// is written exactly at any size.
static QString AmountFigure(const QString& value) {
    return value.isEmpty() ? vb::Format(QVariant(value), kAmountPattern) : FormatAmountText(value, 1);
}

QString AmountText(const QString& value) { return EscapeQuotes(AmountFigure(value)); }

QString BareAmountText(const QString& value) { return BareText(AmountFigure(value)); }

QString Counter(double value) { return vb::Format(QVariant(value), "##########"); }

QString Number(double value) { return vb::CStr(value); }

QString Number(const Currency& value) { return vb::CStr(value); }

QString Integer(short value) { return QString::number(value); }

QString BareText(const QString& value) {
    // Digits with an optional sign, decimals and outer blanks pass, such as 12 or -3.50. A text
    // such as 1e5, .5 or 1,000 does not match and goes out quoted, as does an empty one.
    static const QRegularExpression plainNumber(QStringLiteral("^ *[+-]?[0-9]+(\\.[0-9]+)? *$"));
    if (plainNumber.match(value).hasMatch()) return value;
    return '\'' + EscapeQuotes(value) + '\'';
}

QString BareTrimmed(const QString& value) { return BareText(vb::Trim(value)); }

bool OutPatient(const QString& AdmissionNumber) { return IsAdmissionCodeForm(TrimUpper(AdmissionNumber)); }

QString ByPatientKind(const QString& AdmissionNumber, const QString& inPatient, const QString& outPatient) {
    return OutPatient(AdmissionNumber) ? outPatient : inPatient;
}

// The two values A and B give 'A', 'B'. An empty list still gives one empty literal, ''.
QString Quoted(const QStringList& written) { return '\'' + written.join(QStringLiteral("', '")) + '\''; }

}  // namespace ar::sqlarg
