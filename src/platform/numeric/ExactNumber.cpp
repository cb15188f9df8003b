/*
 * Does exact decimal arithmetic on a 128-bit whole mantissa and a count of decimals, so that 12.50
 * is held as 1250 with scale 2. Text enters through fromText, and doubles either through a quick
 * check for four decimals or as their shortest text, read by the same parser. Addition, remainder
 * and comparison bring two values to a common scale through rescale and then work on plain
 * integers. A result that cannot be held is reported as false, so callers must test the return
 * value before using the output. The second half describes the ranges of the SQL types, tests
 * values against them and words the overflow error.
 */
#include "ExactNumber.h"
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace ar {

namespace {

using i128 = __int128;

// Filled once, on first use. 10^38 is the highest power of ten a signed 128-bit integer holds, so
// the table ends at index 38.
const i128* powersOfTen() {
    static const auto table = [] {
        static i128 p[39];
        p[0] = 1;
        for (int k = 1; k < 39; ++k) p[k] = p[k - 1] * 10;
        return p;
    }();
    return table;
}

// k is not checked: it must lie between 0 and 38, which callers ensure by testing the difference
// of scales first.
i128 tenTo(int k) { return powersOfTen()[k]; }

// Mantissas keep 38 digits at most, decimal(38)'s: below 10^38, which an __int128 holds
// (a sum of two is checked for overflow).
constexpr int kMaxDigits = 38;
bool inRange(i128 m) { return (m < 0 ? -m : m) < tenTo(kMaxDigits); }
// m can take one more digit and stay in range.
bool widens(i128 m) { return (m < 0 ? -m : m) < tenTo(kMaxDigits - 1); }

i128 absOf(i128 m) { return m < 0 ? -m : m; }

// q = n / d rounded half away from zero, or truncated.
i128 dividedBy(i128 n, i128 d, bool truncate) {
    i128 q = n / d;
    const i128 r = n % d;
    // Integer division drops toward zero and the remainder carries the sign of n, so rounding
    // moves q one step away from zero. For n = -125 and d = 10, q is -12 and r is -5; twice 5
    // reaches 10 and the signs differ, giving -13.
    if (!truncate && r != 0 && absOf(r) * 2 >= absOf(d)) q += ((n < 0) != (d < 0)) ? -1 : 1;
    return q;
}

}  // namespace

bool ExactNumber::fromText(const char* s, int n, ExactNumber& out) {
    int i = 0;
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    while (n > i && (s[n - 1] == ' ' || s[n - 1] == '\t')) --n;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    i128 m = 0;
    int scale = 0, digits = 0, significant = 0;
    bool dot = false;
    for (; i < n; ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            // Leading zeros of the whole part are skipped, but zeros after the point must go on to
            // be counted in the scale: "0.05" ends as m = 5, scale = 2.
            if (m == 0 && c == '0' && !dot) continue;
            if (significant >= kMaxDigits) {
                if (!dot) return false;  // too large a whole part
                continue;                // digits past what a value can hold are dropped
            }
            m = m * 10 + (c - '0');
            if (m != 0) ++significant;
            if (dot) ++scale;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
    }
    // digits counts zeros too, so "0", "5." and ".5" are numbers, while an empty text or a lone
    // point is not.
    if (digits == 0) return false;
    int exponent = 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negExp = false;
        if (i < n && (s[i] == '+' || s[i] == '-')) negExp = s[i++] == '-';
        int e = 0, ed = 0;
        // The cap at 1000 keeps a long exponent from overflowing the int; the range checks and
        // rounding below settle such extremes.
        for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i, ++ed) e = std::min(e * 10 + (s[i] - '0'), 1000);
        if (ed == 0) return false;
        exponent = negExp ? -e : e;
    }
    if (i != n) return false;
    // The exponent only shifts the scale. "1e3" gives m = 1 and scale = -3, and the loop then
    // multiplies up to 1000 at scale 0, since a negative scale is not kept.
    scale -= exponent;
    while (scale < 0) {
        if (!widens(m)) return false;
        m *= 10;
        ++scale;
    }
    out.m = negative ? -m : m;
    out.scale = scale;
    // Lowering the scale cannot fail, so the result is not tested. rescale may write into its own
    // object because it computes the new value before assigning it.
    if (scale > kMaxScale) out.rescale(kMaxScale, false, out);
    return true;
}

bool ExactNumber::fromText(const QString& s, ExactNumber& out) {
    const QByteArray b = s.toLatin1();
    return fromText(b.constData(), int(b.size()), out);
}

bool ExactNumber::fourDecimalSteps(double d, long long& steps) {
    // Written as a negated comparison so that NaN is turned away as well.
    if (!(std::fabs(d) < 1e11)) return false;
    const double n = std::nearbyint(d * 10000.0);
    // Dividing back proves the match: 12.34 gives 123400 and returns as 12.34, but 0.1 + 0.2 gives
    // 3000, returns as 0.3 and is refused.
    if (n / 10000.0 != d) return false;
    steps = static_cast<long long>(n);
    return true;
}

bool ExactNumber::fromDouble(double d, ExactNumber& out) {
    if (!std::isfinite(d)) return false;
    // Most figures are amounts of at most four decimals. Below 10^11 a double lies closer
    // than half a ten-thousandth to one figure of four decimals at most, so when it is the
    // double nearest such a figure that figure is also its shortest text: taken straight,
    // without writing and reading the text.
    if (long long m = 0; fourDecimalSteps(d, m)) {
        // Trailing zeros are taken off so that the scale is the shortest one: 12.5 arrives as
        // 125000 and leaves as 125 with scale 1.
        int scale = 4;
        while (scale > 0 && m % 10 == 0) {
            m /= 10;
            --scale;
        }
        out = {i128(m), scale};
        return true;
    }
    char buf[40];
    // Without a format argument to_chars writes the shortest text that reads back as d, possibly
    // with an exponent, which fromText understands. 1e300 is then refused as too large, and 1e-30
    // becomes zero at 18 decimals.
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    if (r.ec != std::errc()) return false;
    return fromText(buf, int(r.ptr - buf), out);
}

bool ExactNumber::rescale(int newScale, bool truncate, ExactNumber& out) const {
    if (newScale == scale) { out = *this; return true; }
    if (newScale > scale) {
        const int k = newScale - scale;
        // Adding k zeros fits only while m has at most 38 - k digits; testing beforehand keeps the
        // multiplication from overflowing.
        if (k >= kMaxDigits || absOf(m) >= tenTo(kMaxDigits - k)) return false;
        out = {m * tenTo(k), newScale};
        return true;
    }
    const int k = scale - newScale;
    // The power table stops at 38, so dropping 39 or more decimals is answered with zero directly.
    out = {k >= 39 ? i128(0) : dividedBy(m, tenTo(k), truncate), newScale};
    return true;
}

// Divides by the unit and multiplies back, which leaves the scale alone. 1234.56 at -2 digits has
// k = 4: 123456 / 10000 rounds to 12, and 120000 at scale 2 is 1200.00.
ExactNumber ExactNumber::roundedAt(int digits, bool truncate) const {
    if (digits >= scale) return *this;
    const int k = scale - digits;
    if (k >= kMaxDigits) return {0, scale};
    const i128 unit = tenTo(k);
    return {dividedBy(m, unit, truncate) * unit, scale};
}

// Division toward zero is already the floor of a positive value and the ceiling of a negative one,
// so only the two other cases need a step. The floor of -2.5 goes from -2 to -3, while its ceiling
// stays -2.
ExactNumber ExactNumber::floorOrCeiling(bool ceiling) const {
    if (scale == 0) return *this;
    const i128 unit = tenTo(scale);
    i128 q = m / unit;
    const i128 r = m % unit;
    if (r != 0 && ceiling && m > 0) ++q;
    if (r != 0 && !ceiling && m < 0) --q;
    return {q, 0};
}

double ExactNumber::toDouble() const {
    // Below 2^53 both parts are exact doubles, and one division rounds to the nearest.
    if (absOf(m) < (i128(1) << 53) && scale <= 22) return double(m) / double(tenTo(scale));
    // Dividing two inexact doubles would round more than once; reading the decimal text rounds
    // once.
    return std::strtod(toText(scale).toLatin1().constData(), nullptr);
}

bool ExactNumber::needsExactForm() const {
    // Fifteen significant digits or fewer always come back from the nearest double.
    if (absOf(m) < tenTo(15)) return false;
    ExactNumber n = *this;
    while (n.scale > 0 && n.m % 10 == 0) {
        n.m /= 10;
        --n.scale;
    }
    // fromDouble keeps at most 18 decimals, so a longer fraction could never compare equal; it
    // travels as its double.
    if (n.scale > kMaxScale) return false;
    ExactNumber back, diff;
    if (!fromDouble(n.toDouble(), back)) return true;
    // Compares the value with what its double reads back as. 90071992547409.93 returns as
    // 90071992547409.94, so it needs the exact form. A subtraction that fails counts as a
    // difference.
    return !add(back, n, true, diff) || !diff.isZero();
}

QByteArray ExactNumber::exactForm() const {
    // Equal amounts must give equal bytes: 1.50 and 1.5 both become "1.5".
    ExactNumber n = *this;
    while (n.scale > 0 && n.m % 10 == 0) {
        n.m /= 10;
        --n.scale;
    }
    return n.toText(n.scale).toLatin1();
}

bool ExactNumber::fromExactForm(const void* bytes, int n, ExactNumber& out) {
    return n > 0 && n < 48 && fromText(static_cast<const char*>(bytes), n, out);
}

QString ExactNumber::toText(int decimals) const {
    ExactNumber v;
    // When the added zeros would not fit, the value is written at its own scale, with fewer
    // decimals than asked for.
    if (!rescale(decimals, false, v)) v = *this;
    i128 a = absOf(v.m);
    char digits[48];
    int n = 0;
    // Digits are collected lowest first, and the loop runs at least once so that zero yields a
    // digit. Padding then guarantees a digit before the point: m = 5 at scale 2 becomes 0.05.
    do {
        digits[n++] = char('0' + int(a % 10));
        a /= 10;
    } while (a != 0);
    while (n <= v.scale) digits[n++] = '0';
    QString out;
    out.reserve(n + 2);
    // The sign is taken after rounding, so -0.004 at two decimals reads 0.00 without a minus.
    if (v.m < 0) out += '-';
    for (int k = n - 1; k >= 0; --k) {
        out += QChar(digits[k]);
        if (k == v.scale && k > 0) out += '.';
    }
    return out;
}

bool ExactNumber::fitsInt64() const {
    // The scale itself must be 0: 5.00 held as 500 with scale 2 does not qualify.
    return scale == 0 && m >= i128(std::numeric_limits<qint64>::min()) && m <= i128(std::numeric_limits<qint64>::max());
}

bool ExactNumber::add(const ExactNumber& a, const ExactNumber& b, bool subtract, ExactNumber& out) {
    const int s = std::max(a.scale, b.scale);
    ExactNumber x, y;
    if (!a.rescale(s, false, x) || !b.rescale(s, false, y)) return false;
    i128 r;
    if (subtract ? __builtin_sub_overflow(x.m, y.m, &r) : __builtin_add_overflow(x.m, y.m, &r)) return false;
    out = {r, s};
    // The sum may fit the integer yet have more than 38 digits; out is already written then, but
    // must not be used.
    return inRange(out.m);
}

bool ExactNumber::multiply(const ExactNumber& a, const ExactNumber& b, ExactNumber& out) {
    ExactNumber x = a, y = b;
    // Keep the product inside the mantissa's digits by giving up decimals nobody reads.
    auto digitsOf = [](i128 v) {
        int d = 0;
        for (v = absOf(v); v != 0; v /= 10) ++d;
        return d;
    };
    // Factors with at most 38 digits together have a product below 10^38. Each round gives up one
    // decimal of the factor with more of them; once that scale is 0 neither has any left, and
    // whole digits are never dropped.
    while (digitsOf(x.m) + digitsOf(y.m) > kMaxDigits) {
        ExactNumber& wider = x.scale >= y.scale ? x : y;
        if (wider.scale == 0) return false;
        wider.rescale(wider.scale - 1, false, wider);
    }
    out = {x.m * y.m, x.scale + y.scale};
    if (out.scale > kMaxScale) out.rescale(kMaxScale, false, out);
    return true;
}

bool ExactNumber::divide(const ExactNumber& a, const ExactNumber& b, int scale, bool truncate, ExactNumber& out) {
    scale = std::min(scale, kMaxScale);
    // a.m / 10^sa ÷ b.m / 10^sb = (a.m · 10^(scale + sb - sa) / b.m) / 10^scale
    int k = scale + b.scale - a.scale;
    i128 n = a.m, d = b.m;
    while (k > 0) {
        if (!widens(n)) return false;
        n *= 10;
        --k;
    }
    // The divisor grows instead of the dividend shrinking, so no digit is lost before the single
    // rounding. 1.2345 / 1 at two decimals has k = -2: 12345 / 100 gives 123, or 1.23.
    while (k < 0) {
        if (!widens(d)) return false;
        d *= 10;
        ++k;
    }
    out = {dividedBy(n, d, truncate), scale};
    return true;
}

bool ExactNumber::remainder(const ExactNumber& a, const ExactNumber& b, ExactNumber& out) {
    const int s = std::max(a.scale, b.scale);
    ExactNumber x, y;
    if (!a.rescale(s, false, x) || !b.rescale(s, false, y)) return false;
    // At a common scale the integer remainder is the decimal one: -7.5 and 2 become -75 and 20,
    // leaving -15, or -1.5.
    out = {x.m % y.m, s};
    return true;
}

bool integerRange(QStringView base, qint64& lo, qint64& hi) {
    if (base == u"int") { lo = std::numeric_limits<qint32>::min(); hi = std::numeric_limits<qint32>::max(); }
    else if (base == u"bigint") { lo = std::numeric_limits<qint64>::min(); hi = std::numeric_limits<qint64>::max(); }
    else if (base == u"smallint") { lo = -32768; hi = 32767; }
    else if (base == u"tinyint") { lo = 0; hi = 255; }
    else return false;
    return true;
}

namespace {

// The name of a whole-number limit's type; null for the other kinds.
const char16_t* wholeName(ExactLimit::Kind k) {
    switch (k) {
    case ExactLimit::Int: return u"int";
    case ExactLimit::BigInt: return u"bigint";
    case ExactLimit::SmallInt: return u"smallint";
    case ExactLimit::TinyInt: return u"tinyint";
    // Null makes wholeRange return false, which sends money and decimal limits on to the switches
    // in exceeds.
    default: return nullptr;
    }
}

bool wholeRange(const ExactLimit& l, qint64& lo, qint64& hi) {
    const char16_t* name = wholeName(l.kind);
    return name && integerRange(QStringView(name), lo, hi);
}

}  // namespace

ExactLimit limitOf(const QString& type) {
    ExactLimit l;
    // Spaces and case are removed first, so "DECIMAL (10, 2)" is read as "decimal(10,2)".
    const QString t = QString(type).remove(' ').toLower();
    const QString base = t.section('(', 0, 0);
    if (base == QLatin1String("money")) { l.kind = ExactLimit::Money; l.precision = 19; l.scale = 4; }
    else if (base == QLatin1String("smallmoney")) { l.kind = ExactLimit::SmallMoney; l.precision = 10; l.scale = 4; }
    else if (base == QLatin1String("int")) { l.kind = ExactLimit::Int; l.precision = 10; }
    else if (base == QLatin1String("bigint")) { l.kind = ExactLimit::BigInt; l.precision = 19; }
    else if (base == QLatin1String("smallint")) { l.kind = ExactLimit::SmallInt; l.precision = 5; }
    else if (base == QLatin1String("tinyint")) { l.kind = ExactLimit::TinyInt; l.precision = 3; }
    else if (base == QLatin1String("decimal") || base == QLatin1String("numeric")) {
        l.kind = ExactLimit::Decimal;
        l.precision = 18;
        if (t.contains('(')) {
            const QString inner = t.section('(', 1).section(')', 0, 0);
            l.precision = inner.section(',', 0, 0).toInt();
            l.scale = inner.contains(',') ? inner.section(',', 1).toInt() : 0;
            // toInt gives 0 for a missing or unreadable precision, which falls back to 38 like one
            // that is too large.
            if (l.precision <= 0 || l.precision > 38) l.precision = 38;
        }
    }
    return l;
}

bool exceeds(const ExactNumber& x, const ExactLimit& l) {
    if (l.kind == ExactLimit::None) return false;
    ExactNumber at;
    // The value is rounded to the type's scale before it is judged: for tinyint, 255.4 becomes 255
    // and fits, while 255.5 becomes 256 and does not.
    if (!x.rescale(l.scale, false, at)) return true;
    const __int128 m = at.m;
    qint64 lo, hi;
    if (wholeRange(l, lo, hi)) return m > hi || m < lo;
    switch (l.kind) {
    case ExactLimit::Money: return m > std::numeric_limits<qint64>::max() || m < std::numeric_limits<qint64>::min();
    case ExactLimit::SmallMoney: return m > std::numeric_limits<qint32>::max() || m < std::numeric_limits<qint32>::min();
    default: {
        // The bound is on the mantissa at the type's scale. For decimal(5,2) it is 100000: 999.99
        // is 99999 and fits, 999.995 rounds to 100000 and does not.
        __int128 bound = 1;
        for (int k = 0; k < l.precision; ++k) bound *= 10;
        return m >= bound || m <= -bound;
    }
    }
}

bool exceeds(double d, const ExactLimit& l) {
    if (l.kind == ExactLimit::None) return false;
    if (!std::isfinite(d)) return true;
    qint64 lo, hi;
    // For bigint, double(hi) already rounds up to 2^63 and adding 1.0 changes nothing, so 2^63
    // itself is refused.
    if (wholeRange(l, lo, hi)) return d >= double(hi) + 1.0 || d < double(lo);
    switch (l.kind) {
    case ExactLimit::Money: return std::fabs(d) > 922337203685477.5807;
    case ExactLimit::SmallMoney: return std::fabs(d) > 214748.3647;
    default: return std::fabs(d) >= std::pow(10.0, l.precision - l.scale);
    }
}

QString overflowText(const ExactLimit& l, const char* what) {
    const char16_t* whole = wholeName(l.kind);
    const QString type = whole ? QString::fromUtf16(whole)
                         : QLatin1String(l.kind == ExactLimit::Money ? "money" : l.kind == ExactLimit::SmallMoney ? "smallmoney" : "numeric");
    // The caller's word is kept for a decimal limit only; the whole-number types say "expression"
    // as money does.
    if (l.kind != ExactLimit::Decimal) what = "expression";
    return QStringLiteral("Arithmetic overflow error converting %1 to data type %2.").arg(QLatin1String(what), type);
}

QString textOfDouble(double d) {
    const QString fifteen = QString::number(d, 'g', 15);
    if (fifteen.toDouble() == d) return fifteen;
    ExactNumber x;
    // 12345678901234.56 needs sixteen digits and has two decimals, so it is written whole. 0.1 +
    // 0.2 has seventeen decimals and stays "0.3".
    if (ExactNumber::fromDouble(d, x) && x.scale <= 4) return x.toText(x.scale);
    return fifteen;
}

int compare(const ExactNumber& a, const ExactNumber& b) {
    if (a.scale == b.scale) return a.m < b.m ? -1 : a.m > b.m ? 1 : 0;
    ExactNumber d;
    // With different scales the sign of the exact difference decides, so 1.5 and 1.50 compare
    // equal.
    if (ExactNumber::add(a, b, true, d)) return d.m < 0 ? -1 : d.m > 0 ? 1 : 0;
    // Past the exact range on one side: the signs and magnitudes differ by far.
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace ar
