#include "payments/HospitalBillAmounts.h"

#include "shell/NumberBox.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Format.h"
#include "platform/vb/Text.h"
#include "platform/vb/VbError.h"


namespace ar {

namespace {

// The figures are worked out in money's exact type: a double would change an amount's
// sixteenth digit and the centavo of a large tax.
const Currency kVatDivisor = Currency::fromUnits(11200);  // 1.12

QString taxText(const Currency& value) { return vb::Format(value, QStringLiteral("#########0.00")); }

// `rate` per cent of `amount`, rounded once to money's four decimals (halves to the even).
Currency percentOf(const Currency& amount, const Currency& rate) {
    const __int128 whole = DivideHalfEven(__int128(amount.units()) * rate.units(), __int128(Currency::Scale) * 100);
    if (!FitsMoney(whole)) throw VbError::Overflow();
    return Currency::fromUnits(qint64(whole));
}

// A box's exact value, an empty text counting 0; none while it is half typed.
std::optional<Currency> exactValueOf(const QString& text) {
    if (vb::Trim(text).isEmpty()) return Currency();
    // A figure money cannot hold, typed as it stands, is no value to work with: the box's
    // amount rule refuses it when the box is left or saved.
    return TypedMoney(text);
}

bool blank(const QString& text) { return vb::Trim(text).isEmpty(); }

}  // namespace

void HospitalBillAmounts::Clear() { *this = HospitalBillAmounts(); }

bool HospitalBillAmounts::IsHalfTyped(const QString& text) {
    return !blank(text) && !IsTypedNumber(text);
}

std::optional<Currency> HospitalBillAmounts::ValueOf(const QString& text) { return exactValueOf(text); }

std::optional<QString> HospitalBillAmounts::LeftAmountText(const QString& text) {
    if (blank(text)) return text;
    const std::optional<Currency> value = TypedMoney(text);
    if (!value) return std::nullopt;
    return vb::Format(*value, QStringLiteral("0.00"));
}

bool HospitalBillAmounts::RefuseZeroBill(const QString& formType, bool allowZeroBill, const QString& hospitalBillText) {
    if (formType != QLatin1String("P") || allowZeroBill) return false;
    if (TypedFigure(hospitalBillText) > 0) return false;
    Amount.clear();
    return true;
}

std::optional<Currency> HospitalBillAmounts::RuleW() const {
    const auto rate = exactValueOf(Rate);
    const auto amount = exactValueOf(Amount);
    if (!rate || !amount) return std::nullopt;
    return percentOf(Vat ? *amount / kVatDivisor : *amount, *rate);
}

bool HospitalBillAmounts::setNet(NetForm form) {
    const auto amount = exactValueOf(Amount);
    const auto tax = exactValueOf(Tax);
    const auto discount = exactValueOf(Discount);
    if (!amount || !tax || !discount) return false;
    // Without an amount nothing is paid, whatever is taken off; nothing taken off leaves
    // the amount as it stands.
    if (blank(Amount) || (*tax == Currency() && *discount == Currency() && form == NetForm::AsTyped)) {
        Net = Amount;
        return true;
    }
    const Currency net = *amount - *tax - *discount;
    Net = form == NetForm::TwoDecimals ? vb::Format(net, QStringLiteral("########0.00")) : vb::CStr(net);
    return true;
}

void HospitalBillAmounts::AnswerWithholdingQuestion(bool yes) {
    if (!yes) {
        if (!exactValueOf(Amount) || !exactValueOf(Discount)) return;
        Tax = QStringLiteral("0");
        setNet(NetForm::AsTyped);
        TaxPercentShown = false;
        return;
    }
    TaxEnabled = true;
    TaxPercentShown = true;
    RateEntered();
}

void HospitalBillAmounts::NetAmountEntered() {
    if (blank(Rate) || blank(Net)) {
        Tax = QStringLiteral("0");
    } else {
        const auto rate = exactValueOf(Rate);
        const auto net = exactValueOf(Net);
        if (!rate || !net) return;
        Tax = taxText(percentOf(*net, *rate));
    }
    setNet(NetForm::Shortest);
}

void HospitalBillAmounts::DiscountChanged() { setNet(NetForm::Shortest); }

void HospitalBillAmounts::TaxChanged() { setNet(NetForm::Shortest); }

void HospitalBillAmounts::RateEntered() {
    if (blank(Rate) || blank(Amount)) {
        if (!exactValueOf(Amount) || !exactValueOf(Discount)) return;
        Tax = QStringLiteral("0");
        setNet(NetForm::AsTyped);
        return;
    }
    const auto tax = RuleW();
    if (!tax || !exactValueOf(Discount)) return;
    Tax = taxText(*tax);
    setNet(NetForm::TwoDecimals);
}

void HospitalBillAmounts::TaxPercentLeft() {
    const auto rate = exactValueOf(blank(TaxPercent) ? QStringLiteral("0") : TaxPercent);
    const auto amount = exactValueOf(Amount);
    if (!rate || !amount || !exactValueOf(Discount)) return;
    Tax = taxText(percentOf(*amount, *rate));
    setNet(NetForm::Shortest);
}

}  // namespace ar
