#pragma once
// Amounts rounded as their fixed-decimal text reads back, without the text.
#include <QString>

namespace ar::vb {

// What Val reads back from Format(value, "0.00") with `decimals` places, worked out on the
// decimal digits without building the text: for sums rounded line after line, where the
// text round trip costs more than the sum. Numeric text is read as Format reads it; text
// that is not numeric gives 0.
double ValOfFixed(double value, int decimals);
double ValOfFixed(const QString& numericText, int decimals);

}  // namespace ar::vb
