#include "ModAmounts.h"

#include "platform/vb/DecimalNumber.h"
#include "platform/vb/Vb.h"
#include "shell/NumberBox.h"

#include <optional>

namespace ar {

QString FormatAmountText(const QString& amountText, qint16 mode) {
    if (amountText.isEmpty()) return QStringLiteral("0.00");
    const QString pattern = mode == 1 ? QStringLiteral("####0.00") : QStringLiteral("#,##0.00");
    // Only a number as a clerk types it is a figure to show: "1,2" or "1e3" stays as typed
    // for the rule to refuse, never shown as 12.00 or 1,000.00.
    const std::optional<QString> plain = TypedNumberText(amountText);
    if (!plain) return amountText;
    // An amount money holds is shown from its exact value: through a double its sixteenth
    // and later digits would come back changed.
    try {
        return vb::Format(Currency::parse(*plain), pattern);
    } catch (const VbError&) {
        // Beyond money's range: shown as the number it is, for the refusal that follows.
    }
    return vb::Format(*plain, pattern);
}

namespace {

// The plain digits of a text the number rule reads as a number; none for any other text.
std::optional<vb::detail::DecimalNumber> typedNumber(const QString& text) {
    const std::optional<QString> plain = TypedNumberText(text);
    vb::detail::DecimalNumber number;
    if (!plain || !vb::detail::parseNumericText(*plain, number)) return std::nullopt;
    return number;
}

// Money to `decimals`: to four as money keeps them (a half to the even digit, as money's own
// conversion rounds), to two as "0.00" shows a centavo (a half away from zero).
Currency moneyOf(vb::detail::DecimalNumber number, int decimals) {
    number.roundTo(decimals, decimals == 4);
    qint64 units = 0;
    if (!number.toScaled(4, units)) throw VbError::Overflow();
    return Currency::fromUnits(units);
}

}  // namespace

Currency ToCurrency(const QString& text) {
    const auto number = typedNumber(text);
    return number ? moneyOf(*number, 4) : Currency();
}

Currency CentavoAmount(const QString& text) {
    const auto number = typedNumber(text);
    return number ? moneyOf(*number, 2) : Currency();
}

QString SqlAmount(const Currency& amount) { return vb::Format(amount, QStringLiteral("####0.00")); }

qint64 Centavos(const Currency& amount) { return amount.wholeSteps(Currency::Scale / 100); }

Currency CentavosMoney(qint64 centavos) { return Currency::fromUnits(centavos * (Currency::Scale / 100)); }

}  // namespace ar
