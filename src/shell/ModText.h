#pragma once
// Shared text procedures: tests and conversions of typed text, the code-form test of
// admission numbers, padding and the conversion of a variant for display.
//
// EscapeQuotes (apostrophes doubled for an SQL literal) is the one of
// platform/db/Connection.h, and ProperCase the one of ModAR.h; both are available
// through this header.
#include "platform/db/Connection.h"
#include "shell/ModAR.h"

#include <QString>
#include <QVariant>

namespace ar {

// The length of the text without leading and trailing blanks. Beyond 32,767 characters
// it throws VbError Overflow, as the 16-bit answer cannot hold it.
qint16 TrimmedLength(const QString& text);
// The trimmed text in upper case.
QString TrimUpper(const QString& text);
// True when the text is empty after trimming.
bool IsBlank(const QString& text);
// True when the text is not empty and its first character, upper-cased, is A to Z.
bool IsLetter(const QString& text);
// Every apostrophe replaced by a backtick.
QString QuoteToBacktick(const QString& text);
// The first maxLength characters of a longer text, else the text unchanged; a character
// of two code units (an emoji) that the cut would halve is left out whole.
QString LeftMax(const QString& text, qint16 maxLength);

// The form of a code-form admission number: a text that starts with a digit and ends in
// "B", or "T" followed by a number. Case-sensitive and not trimmed; false when blank.
bool IsAdmissionCodeForm(const QString& text);

QString DigitChars();   // "1234567890"
QString LetterChars();  // "ABCDEFGHIJKLMNOPQRSTUVWXYZ"

// The text padded on the left with the fill character to the length, or cut to its first
// `length` characters. A fill longer than one character is cut to its first (the
// caller's variable too); an empty fill leaves a short text as it is.
QString PadOrCut(const QString& text, QString& fill, qint16 length);

// A variant as display text: empty for null or a blank text; a number in VB's Str form
// without its leading blank ("7" for 7, "-2.5" for -2.5, "7" for "007"); anything else
// as text.
QString VariantToText(const QVariant& value);

}  // namespace ar
