/*
 * Tests and reshapes typed text and turns database values into display text, leaning on the
 * VB-style helpers for trimming, length and number rules. The functions keep no state; PadOrCut
 * alone writes back to an argument.
 */
#include "ModText.h"

#include "platform/vb/Vb.h"

namespace ar {

qint16 TrimmedLength(const QString& text) {
    const int n = vb::Len(vb::Trim(text));
    // Tested before the narrowing below, which would otherwise turn 32,768 into a negative length.
    if (n > 32767) throw VbError::Overflow();
    return qint16(n);
}

QString TrimUpper(const QString& text) { return vb::UCase(vb::Trim(text)); }

bool IsBlank(const QString& text) { return vb::Trim(text).isEmpty(); }

bool IsLetter(const QString& text) {
    if (text.isEmpty()) return false;
    // Only plain A to Z passes, so a name starting with Ñ answers false.
    const QChar c = text.at(0).toUpper();
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

QString QuoteToBacktick(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1Char('`'));
    return out;
}

// The result can be one unit shorter than maxLength when the cut falls inside a surrogate pair.
QString LeftMax(const QString& text, qint16 maxLength) {
    if (vb::Len(text) <= maxLength) return text;
    QString cut = vb::Left(text, maxLength);
    // A character of two code units met by the cut goes whole, never halved.
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
    return cut;
}

bool IsAdmissionCodeForm(const QString& text) {
    // Also guarantees a first character for at(0) below. "12B" and "T045" pass, "12b" does not.
    if (IsBlank(text)) return false;
    if (text.endsWith(QLatin1Char('B')) && text.at(0).isDigit()) return true;
    return text.startsWith(QLatin1Char('T')) && vb::IsNumeric(vb::Mid(text, 2));
}

QString DigitChars() { return QStringLiteral("1234567890"); }

QString LetterChars() { return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"); }

QString PadOrCut(const QString& text, QString& fill, qint16 length) {
    // Shortened even when no padding follows. With fill "0" and length 3, "7" becomes "007" and
    // "12345" becomes "123".
    if (fill.size() > 1) fill = fill.left(1);
    if (vb::Len(text) < length) {
        if (fill.isEmpty()) return text;
        return vb::String(length - vb::Len(text), fill) + text;
    }
    return vb::Left(text, length);
}

QString VariantToText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    if (value.typeId() == QMetaType::QString && vb::Trim(value.toString()).isEmpty()) return {};
    if (vb::IsNumeric(value)) {
        // Currency is formatted from its own type, so its decimals do not pass through a double.
        if (value.typeId() == qMetaTypeId<Currency>())
            return vb::Trim(vb::Str(value.value<Currency>()));
        return vb::Trim(vb::Str(vb::CDbl(value)));
    }
    return vb::CStr(value);
}

}  // namespace ar
