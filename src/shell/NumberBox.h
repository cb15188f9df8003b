#pragma once
// Boxes and grid columns that take a number (an amount, a rate, a count, a percentage):
// the whole text is an amount of the box's rule or is refused, with a message naming the
// field, however it got there, so that nothing reaches a save as another figure than the
// one typed.
#include "platform/vb/Currency.h"
#include "platform/vb/DecimalNumber.h"

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

namespace ar {

// The largest values the server's number columns hold, as the refusals show them.
inline constexpr const char* kMoneyMaximum = "922,337,203,685,477.58";  // money (to the cent)
inline constexpr const char* kIntMaximum = "2,147,483,647";             // int
inline constexpr const char* kSmallIntMaximum = "32,767";               // smallint
// "<field> cannot be more than 922,337,203,685,477.58!": an amount worked out from others
// (a quantity times a price, a total) that money cannot hold.
QString MoneyRangeRefusal(const QString& field);
// decimal(precision, scale): "999.99" for decimal(5,2).
QString DecimalMaximum(int precision, int scale);

struct NumberRule {
    bool negativeAllowed = false;  // rates, counts and amounts granted cannot be negative
    bool wholeOnly = false;        // counts
    bool required = false;         // a blank is refused too
    // The largest value the column the box fills holds (and, negated, the smallest): empty
    // gives money's for a number with decimals and int's for a whole number.
    QString maximum;
    // The decimals the figure keeps once saved (2 for an amount, to the centavo); more are
    // refused rather than dropped without a word. Negative: as many as are typed.
    int decimals = -1;
};

// The rule of an amount typed into a grid cell: above zero, within money's range, and no
// more decimals than the centavo it is saved to.
inline NumberRule AmountCellRule() {
    NumberRule rule;
    rule.decimals = 2;
    return rule;
}
// The rule of a rate or a percentage kept in a column of `maximum`.
inline NumberRule RateRule(const QString& maximum) {
    NumberRule rule;
    rule.maximum = maximum;
    return rule;
}
// The rule of a percentage (a tax, VAT or interest rate): 0 to 100, to four decimals, so that
// the figure a float column keeps of it is shown again as typed and taken by the same rule.
inline NumberRule PercentRule() {
    NumberRule rule;
    rule.maximum = QStringLiteral("100");
    rule.decimals = 4;
    return rule;
}
// The rule of an amount kept in a float column (a doctor's rental figures): to the centavo,
// no more digits than a float keeps whole, so that the stored figure comes back as typed and
// the record stays savable; money's top would come back rounded past it.
inline NumberRule FloatAmountRule() {
    NumberRule rule = AmountCellRule();
    rule.maximum = QStringLiteral("999,999,999,999.99");
    return rule;
}
// The rule of a count kept in a column of `maximum` (int when empty).
inline NumberRule CountRule(const QString& maximum = {}) {
    NumberRule rule;
    rule.wholeOnly = true;
    rule.maximum = maximum;
    return rule;
}

// Why the text cannot stand for the field: empty when it is a number the rule takes
// ("1,234.50" included) or blank where the rule allows a blank, else "Please enter a numeric
// value for <field>!", "Please enter a whole number for <field>!", "<field> cannot be less
// than zero!", "<field> cannot have more than <n> decimals!" or "<field> cannot be more than
// <maximum>!". The value is read from its
// digits, never through a double, so 19 digits are judged as typed.
QString NumberRefusal(const QString& text, const QString& field, const NumberRule& rule = {});

// The figure a typed number stands for, read once, as the number itself: every digit of it
// (a blank is zero); none for a text that is no number as a clerk types one. Whoever works
// with the figure takes it from here rather than reading its text again.
std::optional<vb::detail::DecimalNumber> TypedNumber(const QString& text);

// The figure a typed number stands for, as plain text for a statement: every digit, no
// grouping ("1,234.56" gives "1234.56", "-0.50" gives "-0.5", "" gives "0"); none for a text
// that is no number as a clerk types one ("1e3", "1,2,3", "$5", "(100.00)").
std::optional<QString> TypedNumberText(const QString& text);

// The figure of a box's or a cell's text as a statement or a procedure is handed it: the
// number the rule read, written plainly (TypedNumberText: "1,500" gives "1500", " 12" gives
// "12", "+5" gives "5", "12." gives "12", ".5" gives "0.5"), never a text the server would
// read otherwise or not at all. A figure already written plainly ("150.00", "-3") goes as it
// stands. A blank stays blank, for the
// statements that give a blank a meaning of their own (one of a quantity). Text that is no
// number as a clerk types one is refused before any save; should it reach a save all the
// same, nothing is handed on: the rule's sentence naming `field` is thrown.
QString FigureArgument(const QString& text, const QString& field);

// True when the whole text is a number as a clerk types one ("1,234.50", "-5"); a blank is
// none, and neither is "1e3", "1,2", "&H10" or "12 34", which the old runtime would still
// take for a number.
bool IsTypedNumber(const QString& text);

// The figure of a box's or a cell's text read whole, as the rule reads it: for a text the
// rule took, the figure as typed, every digit of it. A blank is 0. A text that is no number
// as a clerk types one ("1e3", "(100.00)", "1,2") gives none, and so does a figure money
// cannot hold (TypedMoney); it is never read as far as its leading digits go.
std::optional<Currency> TypedMoney(const QString& text);
// The same figure as a double (a rate, a quantity): 0 for a text that is no number.
double TypedFigure(const QString& text);

// The single-box form of NumberBoxesAccept, for a box checked on its own before a save
// (the rule given, or the one MakeNumberBox gave it): false after its refusal is shown and
// the box took the focus with its text selected.
bool NumberBoxAccepts(QLineEdit* box, const QString& field, const NumberRule& rule);
bool NumberBoxAccepts(QLineEdit* box);

// Makes `box` select its whole text whenever it gets the focus, by a click as by Tab, so
// that a number the program put there is replaced by what the clerk types rather than
// added to. A click that drags a selection of its own keeps that selection.
void SelectWholeTextOnFocus(QLineEdit* box);

// Makes `box` a number box of the rule, named `field` in its refusals. It takes whatever
// is typed or pasted: no key is dropped, so no other figure is made of what is left. The
// whole text is judged by the rule when a window's check of the box runs (NumberBoxLeft) and
// before a save (NumberBoxesAccept). It selects its whole text on focus.
void MakeNumberBox(QLineEdit* box, const QString& field, const NumberRule& rule = {});

// Whether MakeNumberBox made `box` a number box.
bool IsNumberBox(const QWidget* box);

// Marks a box that takes a figure without being a number box (a grid's entry box while it
// edits a column of figures, whose grid or window judges the whole text by the number
// rule): the key filters leave every key typed into it, as they do for a number box.
void SetTakesEveryKey(QWidget* box, bool takes);
// True for a number box and for a box marked by SetTakesEveryKey: no key filter drops or
// changes a key typed into it, so that the rule judges the text as it was typed.
bool TakesEveryKey(const QWidget* box);

// The most characters a text the rule takes can have: its largest figure grouped, a sign,
// the point and its decimals (-1 when the rule keeps any number of decimals).
int NumberRuleLength(const NumberRule& rule);
// The refusal of the number box's whole text by its rule, in the rule's words naming its
// field; empty for a number the rule takes and for a box that is no number box.
QString NumberBoxRefusal(const QLineEdit* box);

// The first check of a number box the clerk leaves, before the window's own check of it:
// a text that the loose reading of a number would still take for a figure ("1,2,3" as 123,
// "1e3" as 1000, "&H10" as 16, a third decimal, a figure past the column's top) but
// that the box's rule refuses is refused in the rule's words, its text selected: false. A
// text that is no number at all is left to the window's own check and its words, and to the
// check before the save; true then, as for an amount the rule takes or a widget that is no
// number box.
bool NumberBoxLeft(QWidget* box);

// An amount box: MakeNumberBox's, whose window refuses a negative figure in its own words,
// within money's range, and no more decimals than the centavo the amount is saved to.
void MakeAmountBox(QLineEdit* box, const QString& field);

// The check before a save: true when every enabled number box in `window` holds a blank or
// a number its rule takes. Otherwise the first refusal is shown, that box takes the focus
// with its text selected, and the answer is false.
bool NumberBoxesAccept(QWidget* window);

}  // namespace ar
