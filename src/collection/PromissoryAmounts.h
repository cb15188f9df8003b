#pragma once
// The amount boxes of the promissory note and the rules by which they compute one another,
// without the widgets: each box is its text, and every change of a text runs that box's
// rule, which may write other boxes and so run theirs. Writing a text equal to the box's
// own runs nothing, which ends the chains of rules that rewrite one another.
#include "platform/vb/Currency.h"

#include <QString>

#include <array>
#include <functional>

namespace ar {

enum class NoteBox { ARBalance, Total, PF, Amount, LOA, LOAPF, CreditCard, MBF, Deduction };

// The readings of a box, exact in ten-thousandths at any size (a figure of more than 33
// whole digits is held at 33 nines, past money's range all the same). Each reads the whole
// text as the number rule reads it, so that a box half typed or holding no number ("1.2.3",
// "12 34", "1,2") reads 0 and never the figure its leading digits make; the rule refuses such
// a text in its own words before the save.
// The text's value; an empty text reads 0.
__int128 PlainReading(const QString& text);
// The text's value as money, else 0.
Currency AmountReading(const QString& text);
// The text's value rounded to two decimals (an exact half to the even centavo).
__int128 RoundedReading(const QString& text);
// The text's value ("1,500" gives 1500).
__int128 NumberReading(const QString& text);
// The shortest decimal text of an amount: no grouping, no trailing zeros ("12.5", "-3");
// past money's range, the figure it is with two decimals.
QString PlainNumberText(__int128 units);
QString PlainNumberText(const Currency& value);
// A box's number as the note's save writes it: a number money holds (to four decimals)
// exactly, from its digits, as PlainNumberText gives it; a longer one as the double it is.
QString SavedNumberText(const QString& text);
// A box's number as the printed note is handed it: the money it holds, exactly; a reading
// past money's range as the nearest double, for the report to show as it can.
QVariant PrintedNumber(__int128 units);

// The amount due: Total Hosp + PF less LOA PF, each the whole text's value as money when it
// is a number, else 0; worked out exactly, and past money's range shown as the figure it is.
QString AmountDueText(const QString& total, const QString& pf, const QString& loaPF);

// The guarantee total shown beside the four guarantees: the plain readings added.
QString GuaranteeTotalText(const QString& pcso, const QString& dswd, const QString& city, const QString& company);

class PromissoryAmounts {
public:
    // Called for every text a rule writes, before the rules that the write sets off run; a
    // window shows the text in its box (and its box's change, equal now, runs nothing).
    using Writer = std::function<void(NoteBox, const QString&)>;

    explicit PromissoryAmounts(Writer writer = {}) : m_writer(std::move(writer)) {}

    QString Text(NoteBox box) const { return m_texts[size_t(box)]; }
    // The box's text is now `text` (typed, loaded or written by a rule): when it differs
    // from the one held, it is kept and the box's rule runs.
    void SetText(NoteBox box, const QString& text);
    // Empties every box without running any rule, as a freshly opened window shows them.
    void Clear() { m_texts = {}; }

private:
    void RunRule(NoteBox box);
    void Write(NoteBox box, const QString& text);
    // Total Hosp + PF less LOA PF.
    QString AmountDue() const;
    // LOA HB + LOA PF + credit card + MBF, rounded readings, two decimals.
    QString DeductionsTotal() const;

    std::array<QString, 9> m_texts;
    Writer m_writer;
};

}  // namespace ar
