#pragma once
// Amounts typed into boxes and grid cells: their display and their value.
#include "platform/vb/Currency.h"

#include <QString>
#include <QVariant>

namespace ar {

// "0.00" for an empty text; otherwise the text formatted "####0.00" in mode 1 and
// "#,##0.00" in any other mode. A text that is no number as a clerk types one comes back
// unchanged.
QString FormatAmountText(const QString& amountText, qint16 mode);

// Every reader here takes a box's or a cell's text whole, as the number rule reads it
// (TypedNumberText): a number as a clerk types it, "1,234.50" included. Text that is no such
// number ("1,2", "1e3", "&H10", "12 34", "5-", "(5)") is never read as another figure, by its
// leading digits or by the old runtime's conversions; the rule refuses it where it is typed
// and before a save, so that a reader meets it only in a cell or box the rule did not judge.

// The text's figure as money; 0 for a blank and for text that is no number. A number beyond
// the range of money throws VbError Overflow.
Currency ToCurrency(const QString& text);

// The same figure to the centavo, as "0.00" shows it (a half centavo away from zero), read
// from its digits so that it is exact at any size money holds; 0 for text that is no number.
// Beyond money's range it throws VbError Overflow.
Currency CentavoAmount(const QString& text);

// An amount as a statement writes it: two decimals, no grouping, a leading minus when
// negative ("-12345678901234.56"), exact at any size money holds.
QString SqlAmount(const Currency& amount);

// The amount in whole centavos, a half centavo away from zero, on its exact value.
qint64 Centavos(const Currency& amount);
// Whole centavos as money.
Currency CentavosMoney(qint64 centavos);

}  // namespace ar
