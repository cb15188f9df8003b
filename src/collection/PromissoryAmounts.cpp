#include "PromissoryAmounts.h"

#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"

namespace ar {

double PlainReading(const QString& text) { return vb::Val(text); }

Currency AmountReading(const QString& text) { return ToCurrency(text); }

double RoundedReading(const QString& text) {
    if (vb::IsNumeric(QVariant(text))) return vb::Round(vb::CDbl(QVariant(text)), 2);
    return PlainReading(text);
}

double NumberReading(const QString& text) {
    if (vb::IsNumeric(QVariant(text))) return vb::CDbl(QVariant(text));
    return PlainReading(text);
}

QString PlainNumberText(double value) { return vb::CStr(value); }

QString PlainNumberText(const Currency& value) { return value.toString(); }

QString GuaranteeTotalText(const QString& pcso, const QString& dswd, const QString& city, const QString& company) {
    return PlainNumberText(PlainReading(pcso) + PlainReading(dswd) + PlainReading(city) + PlainReading(company));
}

void PromissoryAmounts::SetText(NoteBox box, const QString& text) {
    if (m_texts[size_t(box)] == text) return;
    m_texts[size_t(box)] = text;
    RunRule(box);
}

void PromissoryAmounts::Write(NoteBox box, const QString& text) {
    if (m_texts[size_t(box)] == text) return;
    m_texts[size_t(box)] = text;
    if (m_writer) m_writer(box, text);
    RunRule(box);
}

QString PromissoryAmounts::AmountDue() const {
    return PlainNumberText(AmountReading(Text(NoteBox::Total)) + AmountReading(Text(NoteBox::PF)) -
                           AmountReading(Text(NoteBox::LOAPF)));
}

QString PromissoryAmounts::DeductionsTotal() const {
    const double total = RoundedReading(Text(NoteBox::LOA)) + RoundedReading(Text(NoteBox::LOAPF)) +
                         RoundedReading(Text(NoteBox::CreditCard)) + RoundedReading(Text(NoteBox::MBF));
    return FormatAmountText(PlainNumberText(total), 1);
}

void PromissoryAmounts::RunRule(NoteBox box) {
    switch (box) {
    case NoteBox::Amount:
        Write(NoteBox::Total, PlainNumberText(PlainReading(Text(NoteBox::ARBalance)) - PlainReading(Text(NoteBox::LOA))));
        break;
    case NoteBox::Total:
        // The LOA on the fees comes off the amount due here as after every other change;
        // leaving it out made the amount due depend on which box was typed last.
    case NoteBox::PF:
    case NoteBox::Deduction:
        Write(NoteBox::Amount, AmountDue());
        break;
    case NoteBox::LOA:
        Write(NoteBox::Total, PlainNumberText(RoundedReading(Text(NoteBox::ARBalance)) - RoundedReading(Text(NoteBox::LOA))));
        Write(NoteBox::Deduction, DeductionsTotal());
        break;
    case NoteBox::LOAPF:
    case NoteBox::CreditCard:
    case NoteBox::MBF:
        Write(NoteBox::Deduction, DeductionsTotal());
        break;
    case NoteBox::ARBalance:
        break;
    }
}

}  // namespace ar
