#pragma once
// Amounts typed into boxes and grid cells: their display and their value.
#include "platform/vb/Currency.h"

#include <QString>
#include <QVariant>

namespace ar {

// "0.00" for an empty text; otherwise the text formatted "####0.00" in mode 1 and
// "#,##0.00" in any other mode. A text that is not a number comes back unchanged.
QString FormatAmountText(const QString& amountText, qint16 mode);

// The text's value as money when it is numeric ("1,234.50" included), else 0. A number
// beyond the range of money throws VbError Overflow.
Currency ToCurrency(const QString& text);

// A typed amount's exact value when the text is a number ("1,234.50" included); other text
// is read as far as it goes, as Val reads it ("7x" gives 7). Beyond money's range it throws
// VbError Overflow.
Currency TypedAmount(const QString& text);

// The amount a text holds to the centavo, as "0.00" shows it (a half centavo away from
// zero), read from its digits so that it is exact at any size money holds; other text is
// read as far as it goes, as Val reads it. Beyond money's range it throws VbError Overflow.
Currency CentavoAmount(const QString& text);

// An amount as a statement writes it: two decimals, no grouping, a leading minus when
// negative ("-12345678901234.56"), exact at any size money holds.
QString SqlAmount(const Currency& amount);

// The amount in whole centavos, a half centavo away from zero, on its exact value.
qint64 Centavos(const Currency& amount);
// Whole centavos as money.
Currency CentavosMoney(qint64 centavos);

// The text's value when it is numeric, else 0.
double ToDouble(const QString& text);

// The amount an amount box holds: the number its text begins with (blanks before it
// skipped, thousands separators read as such: "5,000.00" gives 5000), 0 when it begins
// with none.
double LeadingAmount(const QString& text);
// The same number exactly, as money; beyond money's range it throws VbError Overflow.
Currency LeadingMoney(const QString& text);

// The value's trimmed text rounded to a whole number (halves to the even neighbour), 0
// when it is not numeric (or null); outside -32,768 to 32,767 throws VbError Overflow.
qint16 ToInteger(const QVariant& value);

}  // namespace ar
