#pragma once
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <compare>
#include <limits>

namespace ar {

// VB's Currency: a 64-bit whole number of ten-thousandths, so amounts add and subtract
// without the drift of floating point. Every operation that leaves the range
// (±922,337,203,685,477.5807) throws VbError "Overflow", as VB does.
class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    // As VB's CCur: the double's decimal value (15 significant digits, what VB shows for
    // it) rounded to four decimals, an exact half going to the even digit.
    explicit Currency(double value);

    static constexpr Currency fromUnits(qint64 tenThousandths) { Currency c; c.m_units = tenThousandths; return c; }
    // Text that IsNumeric accepts ("1,234.50", " -3 ", "1e3", "&H10"), read exactly and
    // rounded as above; beyond the range it throws "Overflow". Other text gives 0 with
    // *ok false.
    static Currency parse(const QString& text, bool* ok = nullptr);

    constexpr qint64 units() const { return m_units; }
    // The amount in whole steps of `step` ten-thousandths (100: centavos; Scale: units), a
    // half step away from zero. Worked out from the quotient and the remainder, so that
    // it holds at both ends of the range, where adding half a step first would not fit.
    qint64 wholeSteps(qint64 step) const;
    double toDouble() const { return double(m_units) / double(Scale); }
    // VB's CStr of a Currency: no grouping, no trailing zeros ("1234.5", "-0.0001", "0").
    QString toString() const;

    Currency operator-() const;
    Currency& operator+=(const Currency& other);
    Currency& operator-=(const Currency& other);
    Currency& operator*=(const Currency& other);
    Currency& operator/=(const Currency& other);

    friend Currency operator+(Currency a, const Currency& b) { return a += b; }
    friend Currency operator-(Currency a, const Currency& b) { return a -= b; }
    // Products and quotients are exact before one rounding to four decimals, halves to even.
    friend Currency operator*(Currency a, const Currency& b) { return a *= b; }
    friend Currency operator/(Currency a, const Currency& b) { return a /= b; }
    friend Currency operator*(const Currency& a, qint64 n);
    friend Currency operator*(const Currency& a, int n) { return a * qint64(n); }
    friend Currency operator*(qint64 n, const Currency& a) { return a * n; }
    friend Currency operator*(int n, const Currency& a) { return a * qint64(n); }
    friend Currency operator/(const Currency& a, qint64 n);
    friend Currency operator/(const Currency& a, int n) { return a / qint64(n); }
    // With a double the product is taken in double precision and brought back as CCur does.
    friend Currency operator*(const Currency& a, double d) { return Currency(a.toDouble() * d); }
    friend Currency operator*(double d, const Currency& a) { return Currency(a.toDouble() * d); }
    friend Currency operator/(const Currency& a, double d);

    friend constexpr bool operator==(const Currency&, const Currency&) = default;
    friend constexpr auto operator<=>(const Currency&, const Currency&) = default;

private:
    qint64 m_units = 0;
};

// numerator / denominator, an exact half going to the even neighbour (amounts worked out
// past money's range, in ten-thousandths or in any finer unit). Throws on a denominator of 0.
__int128 DivideHalfEven(__int128 numerator, __int128 denominator);
// True when `units` ten-thousandths are within money's range.
constexpr bool FitsMoney(__int128 units) {
    return units >= std::numeric_limits<qint64>::min() && units <= std::numeric_limits<qint64>::max();
}

}  // namespace ar

Q_DECLARE_METATYPE(ar::Currency)
