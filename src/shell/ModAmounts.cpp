#include "ModAmounts.h"

#include "platform/vb/Vb.h"

namespace ar {

QString FormatAmountText(const QString& amountText, qint16 mode) {
    if (amountText.isEmpty()) return QStringLiteral("0.00");
    return vb::Format(amountText, mode == 1 ? QStringLiteral("####0.00") : QStringLiteral("#,##0.00"));
}

Currency ToCurrency(const QString& text) {
    return vb::IsNumeric(text) ? vb::CCur(text) : Currency();
}

double ToDouble(const QString& text) { return vb::IsNumeric(text) ? vb::CDbl(text) : 0.0; }

qint16 ToInteger(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    const QString text = vb::Trim(vb::CStr(value));
    if (!vb::IsNumeric(text)) return 0;
    return vb::CInt(text);
}

double LeadingAmount(const QString& text) {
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
    if (!digits) return 0;
    return number.toDouble();
}

}  // namespace ar
