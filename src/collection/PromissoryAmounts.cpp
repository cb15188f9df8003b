#include "PromissoryAmounts.h"

#include "platform/vb/DecimalNumber.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "shell/NumberBox.h"

#include <optional>

namespace ar {

__int128 PlainReading(const QString& text) { return MoneyFigures::UnitsOfText(text); }

Currency AmountReading(const QString& text) { return ToCurrency(text); }

__int128 RoundedReading(const QString& text) {
    const std::optional<QString> plain = TypedNumberText(text);
    vb::detail::DecimalNumber number;
    if (!plain || !vb::detail::parseNumericText(*plain, number)) return 0;
    number.roundTo(2, true);
    return MoneyFigures::UnitsOfText(number.plainText());
}

__int128 NumberReading(const QString& text) { return MoneyFigures::UnitsOfText(text); }

QString PlainNumberText(__int128 units) {
    return FitsMoney(units) ? PlainNumberText(Currency::fromUnits(qint64(units))) : MoneyFigures::AmountText(units, false);
}

QString PlainNumberText(const Currency& value) { return value.toString(); }

QVariant PrintedNumber(__int128 units) {
    if (FitsMoney(units)) return QVariant::fromValue(Currency::fromUnits(qint64(units)));
    return double(units) / double(Currency::Scale);
}

QString SavedNumberText(const QString& text) {
    // A number money holds to its ten-thousandth is written from its digits: through a
    // double its sixteenth and later digits would be written changed.
    const std::optional<QString> plain = TypedNumberText(text);
    if (!plain) return PlainNumberText(__int128(0));
    const qsizetype point = plain->indexOf(QLatin1Char('.'));
    const qsizetype decimals = point < 0 ? 0 : plain->size() - point - 1;
    const __int128 units = MoneyFigures::UnitsOfText(*plain);
    if (decimals <= 4 && FitsMoney(units)) return PlainNumberText(Currency::fromUnits(qint64(units)));
    return vb::CStr(TypedFigure(*plain));
}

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

QString AmountDueText(const QString& total, const QString& pf, const QString& loaPF) {
    // Worked out exactly: a due past money's range is shown as it is, for the save to refuse
    // in the Amount Due's name.
    return PlainNumberText(MoneyFigures::UnitsOfText(total) + MoneyFigures::UnitsOfText(pf) - MoneyFigures::UnitsOfText(loaPF));
}

QString PromissoryAmounts::AmountDue() const {
    return AmountDueText(Text(NoteBox::Total), Text(NoteBox::PF), Text(NoteBox::LOAPF));
}

QString PromissoryAmounts::DeductionsTotal() const {
    const __int128 total = RoundedReading(Text(NoteBox::LOA)) + RoundedReading(Text(NoteBox::LOAPF)) +
                         RoundedReading(Text(NoteBox::CreditCard)) + RoundedReading(Text(NoteBox::MBF));
    return FormatAmountText(PlainNumberText(total), 1);
}

void PromissoryAmounts::RunRule(NoteBox box) {
    switch (box) {
    case NoteBox::Amount:
        // Read as the LOA HB's own rule reads them: the leading number of "1,000.00" is 1, and
        // the two rules would leave Total Hosp less 1 instead of less 1,000.00.
        Write(NoteBox::Total, PlainNumberText(RoundedReading(Text(NoteBox::ARBalance)) - RoundedReading(Text(NoteBox::LOA))));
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
