#include "ModAmounts.h"

#include "platform/vb/DecimalNumber.h"
#include "platform/vb/Vb.h"

namespace ar {

QString FormatAmountText(const QString& amountText, qint16 mode) {
    if (amountText.isEmpty()) return QStringLiteral("0.00");
    const QString pattern = mode == 1 ? QStringLiteral("####0.00") : QStringLiteral("#,##0.00");
    // An amount money holds is shown from its exact value: through a double its sixteenth
    // and later digits would come back changed.
    try {
        bool exact = false;
        const Currency value = Currency::parse(amountText, &exact);
        if (exact) return vb::Format(value, pattern);
    } catch (const VbError&) {
        // Beyond money's range: shown as the number it is, for the refusal that follows.
    }
    return vb::Format(amountText, pattern);
}

Currency ToCurrency(const QString& text) {
    return vb::IsNumeric(text) ? vb::CCur(text) : Currency();
}

Currency TypedAmount(const QString& text) {
    return vb::IsNumeric(text) ? vb::CCur(text) : Currency(vb::Val(text));
}

Currency CentavoAmount(const QString& text) {
    vb::detail::DecimalNumber number;
    if (!vb::IsNumeric(text) || !vb::detail::parseNumericText(text, number)) return CentavosMoney(Centavos(Currency(vb::Val(text))));
    number.roundTo(2, false);
    qint64 units = 0;
    if (!number.toScaled(4, units)) throw VbError::Overflow();
    return Currency::fromUnits(units);
}

QString SqlAmount(const Currency& amount) { return vb::Format(amount, QStringLiteral("####0.00")); }

qint64 Centavos(const Currency& amount) { return amount.wholeSteps(Currency::Scale / 100); }

Currency CentavosMoney(qint64 centavos) { return Currency::fromUnits(centavos * (Currency::Scale / 100)); }

double ToDouble(const QString& text) { return vb::IsNumeric(text) ? vb::CDbl(text) : 0.0; }

qint16 ToInteger(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    const QString text = vb::Trim(vb::CStr(value));
    if (!vb::IsNumeric(text)) return 0;
    return vb::CInt(text);
}

namespace {

// The number an amount box's text begins with, its thousands separators dropped; empty when
// it begins with none.
QString leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    QString number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            digits = true;
        } else if (c == ',' && digits && !point) {
            // a thousands separator between digits: read past it
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    return digits ? number : QString();
}

}  // namespace

double LeadingAmount(const QString& text) { return leadingNumber(text).toDouble(); }

Currency LeadingMoney(const QString& text) {
    const QString number = leadingNumber(text);
    return number.isEmpty() ? Currency() : vb::CCur(number);
}

}  // namespace ar
