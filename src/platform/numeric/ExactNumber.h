#pragma once
#include <QByteArray>
#include <QString>

namespace ar {

// An exact decimal number, mantissa × 10^-scale: the value that money and decimals stand
// for. A money or decimal value travels through SQLite as the one double nearest to its
// exact value (the double's shortest decimal form gives that value back whole); every
// operator, aggregate and conversion on such values works on this exact form, so a sum
// of cents is exactly what it is and compares equal to the amount written.
struct ExactNumber {
    __int128 m = 0;
    int scale = 0;

    // The largest scale kept: a double carries no more digits than this.
    static constexpr int kMaxScale = 18;

    // The exact value of a number written in decimal ("-12.50", "1e3", " 7 "); false when
    // the text is no number or too large to be held exactly.
    static bool fromText(const char* s, int n, ExactNumber& out);
    static bool fromText(const QString& s, ExactNumber& out);
    // The exact value a double stands for: its shortest decimal form.
    static bool fromDouble(double d, ExactNumber& out);
    // Whether d, below 10^11, is the double nearest a figure of at most four decimals: that
    // figure's ten-thousandths in `steps`.
    static bool fourDecimalSteps(double d, long long& steps);
    static ExactNumber fromInt(qint64 i) { return {__int128(i), 0}; }

    // The value at another scale: more decimals add zeros; fewer round half away from
    // zero, or truncate toward zero. False when it would no longer fit.
    bool rescale(int newScale, bool truncate, ExactNumber& out) const;
    // The value rounded (or truncated) at `digits` decimals (negative: tens, hundreds),
    // keeping its scale.
    ExactNumber roundedAt(int digits, bool truncate) const;
    ExactNumber floorOrCeiling(bool ceiling) const;

    double toDouble() const;
    // True for an amount that the double nearest to it does not give back: an amount of
    // more than fifteen significant digits.
    // Such an amount travels through SQLite in its exact form (see exactForm), every other
    // value as its double.
    bool needsExactForm() const;
    // The exact form: the value's decimal text, without trailing zeros after the point, as
    // the bytes of a blob. A blob is never converted by a column's affinity, so a money
    // column keeps it as written.
    QByteArray exactForm() const;
    // The value of an exact form; false for bytes that are no number.
    static bool fromExactForm(const void* bytes, int n, ExactNumber& out);
    // The value written with exactly `decimals` decimals (rounded half away from zero).
    QString toText(int decimals) const;
    bool isZero() const { return m == 0; }
    bool fitsInt64() const;

    // Exact results; false on overflow (the caller falls back or fails).
    static bool add(const ExactNumber& a, const ExactNumber& b, bool subtract, ExactNumber& out);
    static bool multiply(const ExactNumber& a, const ExactNumber& b, ExactNumber& out);
    // a / b at `scale` decimals, rounded half away from zero or truncated; b must not be 0.
    static bool divide(const ExactNumber& a, const ExactNumber& b, int scale, bool truncate, ExactNumber& out);
    // The remainder of a / b, with the sign of a; b must not be 0.
    static bool remainder(const ExactNumber& a, const ExactNumber& b, ExactNumber& out);
};

// The limits of the exact types. A value past them is refused with the server's words:
// money and smallmoney name the "expression"; decimal(p,s) names what was converted.
struct ExactLimit {
    enum Kind { None, Money, SmallMoney, Decimal, Int, BigInt, SmallInt, TinyInt } kind = None;
    int precision = 38, scale = 0;
};

// The range of a whole-number type (int, bigint, smallint, tinyint: lower case); false for
// any other type. The one range every check of an integer value uses.
bool integerRange(QStringView base, qint64& lo, qint64& hi);

// The limit of a type written as T-SQL names it ("money", "decimal(10,2)", "int",
// "smallint"); None for any other type.
ExactLimit limitOf(const QString& type);
// True when x (at any scale) does not fit the type: money's and smallmoney's ranges of
// ten-thousandths, or fewer than p - s whole digits of decimal(p,s).
bool exceeds(const ExactNumber& x, const ExactLimit& l);
// A double past the type's range (a value too large to be read exactly).
bool exceeds(double d, const ExactLimit& l);
// "Arithmetic overflow error converting <what> to data type <type>."; `what` is the kind
// of the value converted, or "expression" for the result of an operator.
QString overflowText(const ExactLimit& l, const char* what);

// A double written as text: fifteen significant digits where they give the double back;
// else, for a figure on the grid of four decimals (an amount of sixteen or seventeen
// digits), every digit it stands for. Arithmetic's binary remainders (0.7999999999999999)
// keep their fifteen digits.
QString textOfDouble(double d);

// The order of two exact values: -1, 0 or 1.
int compare(const ExactNumber& a, const ExactNumber& b);

}  // namespace ar
