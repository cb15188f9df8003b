#pragma once
// How the data-access classes write a value into their SQL text. A member joins the fixed
// pieces of its statement (the procedure's name, the apostrophes and separators, exactly as
// the server expects them) with the values these writers give.
//
// A writer for a value that stands between apostrophes answers what goes inside them, with
// every apostrophe doubled: a value holding an apostrophe can neither end the literal early
// nor add to the statement, and any other value reaches the server unchanged.
#include "platform/vb/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace ar::sqlarg {

// The text as the caller passed it.
QString Text(const QString& value);
// Blanks removed at both ends, case kept.
QString Trimmed(const QString& value);
// Blanks removed at both ends, then upper-cased: the rule for text arguments.
QString TrimmedUpper(const QString& value);
// A date, from its text, written "mm/dd/yyyy"; a text that is not a date stays as it is.
QString Date(const QString& value);
// A date value (or anything that reads as one) written "mm/dd/yyyy"; a value that is no
// date stays as its text.
QString DateValue(const QVariant& value);
// The time a text holds, written "hh:mm:ss" (24-hour); a text that is no time stays as it is.
QString Time(const QString& value);
// Every apostrophe turned into a grave accent (`), as the statement lines keep them.
QString Backticked(const QString& value);
// A footer line: its first 80 characters, neither trimmed nor upper-cased.
QString Line(const QString& value);
// The read-back of a date and time a member answers: "mm/dd/yyyy hh:mm:ss", empty for null.
QString DateTimeText(const QVariant& value);
// An amount with two decimals, no grouping, a leading minus when negative, exact at any size
// money holds.
QString Amount(const Currency& value);
// The amount a text holds, written as Amount; a text that is no number stays as it is.
// AmountText goes between apostrophes; BareAmountText stands bare, so a text that is no
// number goes through BareText.
QString AmountText(const QString& value);
QString BareAmountText(const QString& value);
// A counter number rounded to a whole number, no separators ("##########": 0 gives nothing).
QString Counter(double value);
// A plain double (a quantity) in its general text form.
QString Number(double value);
// An amount in the same form ("1500.5", "150"), exact at any size money holds.
QString Number(const Currency& value);
// A 16-bit flag or type, bare.
QString Integer(short value);
// A text sent bare, outside apostrophes (a search type given as text): sent as it is when
// it reads as a plain number, which is all the callers pass; any other text goes as a
// quoted literal, so it can only be refused by the server, never run as part of the statement.
QString BareText(const QString& value);
// A text trimmed and sent bare, as BareText.
QString BareTrimmed(const QString& value);

// The patient kind of the admission number a statement carries (trimmed and upper-cased, as
// it is sent): a code-form number is an out-patient visit. Testing the text as the caller
// passed it would send "T123" with the in-patient form for a caller's "t123".
bool OutPatient(const QString& AdmissionNumber);
// The in-patient or the out-patient one of a pair, by OutPatient.
QString ByPatientKind(const QString& AdmissionNumber, const QString& inPatient, const QString& outPatient);

// Values already written, each between apostrophes and joined by "', '": the common run of
// quoted arguments of a statement.
QString Quoted(const QStringList& written);

}  // namespace ar::sqlarg
