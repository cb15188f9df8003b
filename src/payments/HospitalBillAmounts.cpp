#include "payments/HospitalBillAmounts.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Text.h"

namespace ar {

namespace {

constexpr double kVatDivisor = 1.12;

QString taxText(double value) { return vb::Format(QVariant(value), QStringLiteral("#########0.00")); }

bool blank(const QString& text) { return vb::Trim(text).isEmpty(); }

}  // namespace

void HospitalBillAmounts::Clear() { *this = HospitalBillAmounts(); }

bool HospitalBillAmounts::IsHalfTyped(const QString& text) {
    return !blank(text) && !vb::IsNumeric(QVariant(text));
}

std::optional<double> HospitalBillAmounts::ValueOf(const QString& text) {
    if (blank(text)) return 0.0;
    if (!vb::IsNumeric(QVariant(text))) return std::nullopt;
    return vb::CDbl(QVariant(text));
}

std::optional<QString> HospitalBillAmounts::LeftAmountText(const QString& text) {
    if (blank(text)) return text;
    if (!vb::IsNumeric(QVariant(text))) return std::nullopt;
    return vb::Format(QVariant(vb::CDbl(QVariant(text))), QStringLiteral("0.00"));
}

bool HospitalBillAmounts::RefuseZeroBill(const QString& formType, bool allowZeroBill, const QString& hospitalBillText) {
    if (formType != QLatin1String("P") || allowZeroBill) return false;
    if (vb::Val(hospitalBillText) > 0) return false;
    Amount.clear();
    return true;
}

std::optional<double> HospitalBillAmounts::RuleW() const {
    const auto rate = ValueOf(Rate);
    const auto amount = ValueOf(Amount);
    if (!rate || !amount) return std::nullopt;
    return Vat ? *rate / 100 * (*amount / kVatDivisor) : *amount * (*rate / 100);
}

bool HospitalBillAmounts::setNet(NetForm form) {
    const auto amount = ValueOf(Amount);
    const auto tax = ValueOf(Tax);
    const auto discount = ValueOf(Discount);
    if (!amount || !tax || !discount) return false;
    // Without an amount nothing is paid, whatever is taken off; nothing taken off leaves
    // the amount as it stands.
    if (blank(Amount) || (*tax == 0 && *discount == 0 && form == NetForm::AsTyped)) {
        Net = Amount;
        return true;
    }
    const double net = *amount - *tax - *discount;
    Net = form == NetForm::TwoDecimals ? vb::Format(QVariant(net), QStringLiteral("########0.00")) : vb::CStr(net + 0.0);
    return true;
}

void HospitalBillAmounts::AnswerWithholdingQuestion(bool yes) {
    if (!yes) {
        if (!ValueOf(Amount) || !ValueOf(Discount)) return;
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
        const auto rate = ValueOf(Rate);
        const auto net = ValueOf(Net);
        if (!rate || !net) return;
        Tax = taxText(*net * (*rate / 100));
    }
    setNet(NetForm::Shortest);
}

void HospitalBillAmounts::DiscountChanged() { setNet(NetForm::Shortest); }

void HospitalBillAmounts::TaxChanged() { setNet(NetForm::Shortest); }

void HospitalBillAmounts::RateEntered() {
    if (blank(Rate) || blank(Amount)) {
        if (!ValueOf(Amount) || !ValueOf(Discount)) return;
        Tax = QStringLiteral("0");
        setNet(NetForm::AsTyped);
        return;
    }
    const auto tax = RuleW();
    if (!tax || !ValueOf(Discount)) return;
    Tax = taxText(*tax);
    setNet(NetForm::TwoDecimals);
}

void HospitalBillAmounts::TaxPercentLeft() {
    const auto rate = ValueOf(blank(TaxPercent) ? QStringLiteral("0") : TaxPercent);
    const auto amount = ValueOf(Amount);
    if (!rate || !amount || !ValueOf(Discount)) return;
    Tax = taxText(*amount * *rate / 100);
    setNet(NetForm::Shortest);
}

}  // namespace ar
