#include "platform/vb/Conversion.h"

#include "platform/vb/DecimalNumber.h"
#include "platform/vb/Format.h"
#include "platform/vb/VariantDetail.h"
#include "platform/vb/VbError.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <limits>

namespace ar::vb {

using detail::DecimalNumber;

namespace detail {

bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool isIntegerType(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::SChar: case QMetaType::UChar: case QMetaType::Char:
        return true;
    default:
        return false;
    }
}

bool isFloatType(const QVariant& v) {
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

bool isCurrency(const QVariant& v) { return v.metaType() == QMetaType::fromType<Currency>(); }

bool isDateType(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QTime;
}

bool isText(const QVariant& v) {
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray || v.typeId() == QMetaType::QChar;
}

QDate zeroDate() { return QDate(1899, 12, 30); }

QDateTime dateTimeOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime: return QDateTime(zeroDate(), v.toTime());
    default: return v.toDateTime();
    }
}

namespace {

int expandYear(const QString& text) {
    const int y = text.toInt();
    if (text.size() <= 2) return y < 30 ? 2000 + y : 1900 + y;
    return y;
}

bool parseTime(const QRegularExpressionMatch& m, int first, QTime& out) {
    int h = m.captured(first).toInt();
    const int n = m.captured(first + 1).toInt();
    const int s = m.captured(first + 2).isEmpty() ? 0 : m.captured(first + 2).toInt();
    QString frac = m.captured(first + 3);
    const int ms = frac.isEmpty() ? 0 : (frac + QStringLiteral("00")).left(3).toInt();
    const QString ampm = m.captured(first + 4).toUpper();
    if (!ampm.isEmpty()) {
        if (h > 12) return false;
        if (ampm == u"P" && h < 12) h += 12;
        else if (ampm == u"A" && h == 12) h = 0;
    }
    if (h > 23 || n > 59 || s > 59) return false;
    out = QTime(h, n, s, ms);
    return out.isValid();
}

}  // namespace

bool parseDateText(const QString& text, QDateTime& out) {
    static const QString time = QStringLiteral(
        R"((\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,3}))?)?(?:[ \t]*([AaPp])[Mm]?)?)");
    static const QRegularExpression dateRe(
        QStringLiteral(R"(^(?:(\d{1,2})([/-])(\d{1,2})\2(\d{1,4})|(\d{4})([/-])(\d{1,2})\6(\d{1,2}))(?:[ \t]+)")
        + time + QStringLiteral(")?$"));
    static const QRegularExpression timeRe(QStringLiteral("^") + time + QStringLiteral("$"));

    qsizetype b = 0, e = text.size();
    while (b < e && (text[b] == u' ' || text[b] == u'\t')) ++b;
    while (e > b && (text[e - 1] == u' ' || text[e - 1] == u'\t')) --e;
    const QString t = text.mid(b, e - b);
    if (t.isEmpty()) return false;

    QRegularExpressionMatch m = dateRe.match(t);
    if (m.hasMatch()) {
        int y, mo, d;
        if (m.capturedLength(1)) {
            mo = m.captured(1).toInt();
            d = m.captured(3).toInt();
            y = expandYear(m.captured(4));
        } else {
            y = m.captured(5).toInt();
            mo = m.captured(7).toInt();
            d = m.captured(8).toInt();
        }
        if (y < 100 || y > 9999) return false;
        const QDate date(y, mo, d);
        if (!date.isValid()) return false;
        QTime tm(0, 0);
        if (m.capturedLength(9) && !parseTime(m, 9, tm)) return false;
        out = QDateTime(date, tm);
        return true;
    }
    m = timeRe.match(t);
    if (m.hasMatch()) {
        QTime tm;
        if (!parseTime(m, 1, tm)) return false;
        out = QDateTime(zeroDate(), tm);
        return true;
    }
    return false;
}

QString generalNumber(double value, int significant) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    const DecimalNumber d = DecimalNumber::fromDouble(value, significant);
    if (d.isZero()) return QStringLiteral("0");
    std::string s = d.negative ? "-" : "";
    const int exponent = d.point - 1;
    const int decimals = int(d.digits.size()) - d.point;
    if (exponent >= significant || decimals > significant) {
        s += d.digits[0];
        if (d.digits.size() > 1) s += "." + d.digits.substr(1);
        s += exponent < 0 ? "E-" : "E+";
        const std::string e = std::to_string(std::abs(exponent));
        s += (e.size() < 2 ? "0" : "") + e;
    } else {
        const std::string whole = d.integerDigits();
        s += whole.empty() ? "0" : whole;
        if (decimals > 0) s += "." + d.fractionDigits(decimals);
    }
    return QString::fromStdString(s);
}

}  // namespace detail

namespace {

QString textOf(const QVariant& v) { return v.toString(); }

[[noreturn]] void typeMismatch() { throw VbError::TypeMismatch(); }

// A number held by a variant, kept exact where it can be.
struct Number {
    enum Kind { Integer, Floating, Exact } kind = Integer;
    qint64 integer = 0;
    double floating = 0;
    DecimalNumber exact;  // text and Currency
};

Number numberOf(const QVariant& v) {
    Number n;
    if (detail::isNull(v)) throw VbError::InvalidUseOfNull();
    if (v.typeId() == QMetaType::Bool) {
        n.integer = v.toBool() ? -1 : 0;
    } else if (detail::isIntegerType(v)) {
        if (v.typeId() == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            throw VbError::Overflow();
        n.integer = v.toLongLong();
    } else if (detail::isFloatType(v)) {
        n.kind = Number::Floating;
        n.floating = v.toDouble();
    } else if (detail::isCurrency(v)) {
        n.kind = Number::Exact;
        n.exact = DecimalNumber::fromScaled(v.value<Currency>().units(), 4);
    } else if (detail::isDateType(v)) {
        n.kind = Number::Floating;
        n.floating = DateToDouble(detail::dateTimeOf(v));
    } else if (detail::isText(v)) {
        n.kind = Number::Exact;
        if (!detail::parseNumericText(textOf(v), n.exact)) typeMismatch();
    } else {
        typeMismatch();
    }
    return n;
}

qint64 wholeNumber(const QVariant& v, qint64 min, qint64 max) {
    const Number n = numberOf(v);
    qint64 result = 0;
    if (n.kind == Number::Integer) {
        result = n.integer;
    } else if (n.kind == Number::Floating) {
        const double r = RoundHalfEven(n.floating);
        if (!std::isfinite(r) || r < double(min) || r > double(max)) throw VbError::Overflow();
        result = qint64(r);
    } else {
        DecimalNumber d = n.exact;
        d.roundTo(0, true);
        if (!d.toScaled(0, result)) throw VbError::Overflow();
    }
    if (result < min || result > max) throw VbError::Overflow();
    return result;
}

qint64 wholeNumber(const Currency& c, qint64 min, qint64 max) {
    DecimalNumber d = DecimalNumber::fromScaled(c.units(), 4);
    d.roundTo(0, true);
    qint64 result = 0;
    d.toScaled(0, result);
    if (result < min || result > max) throw VbError::Overflow();
    return result;
}

}  // namespace

namespace {

// The number Val reads from the start of a text, as text: "" when it reads none; &H and &O
// numbers in decimal.
std::string leadingNumber(const QString& text) {
    std::string s;  // the text without blanks, tabs and line feeds
    s.reserve(size_t(text.size()));
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n') continue;
        s += c.unicode() < 128 ? char(c.unicode()) : '\x7f';
    }
    size_t i = 0;
    if (i + 1 < s.size() && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h' || s[i + 1] == 'O' || s[i + 1] == 'o')) {
        const int base = (s[i + 1] == 'H' || s[i + 1] == 'h') ? 16 : 8;
        quint64 value = 0;
        for (i += 2; i < s.size(); ++i) {
            const char c = s[i];
            int digit = -1;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            if (digit < 0 || digit >= base) break;
            value = value * base + quint64(digit);
            if (value > 0xFFFFFFFFull) throw VbError::Overflow();
        }
        return std::to_string(value <= 0xFFFF ? qint64(qint16(quint16(value))) : qint64(qint32(quint32(value))));
    }
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
    bool digit = false, seenPoint = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            number += s[i];
            digit = true;
        } else if (s[i] == '.' && !seenPoint) {
            number += '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!digit) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        size_t start = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') exponent += s[j++];
        if (j > start) number += exponent;
    }
    if (number[0] == '+') number.erase(0, 1);
    return number;
}

}  // namespace

QString ValText(const QString& text) { return QString::fromStdString(leadingNumber(text)); }

double Val(const QString& text) {
    const std::string number = leadingNumber(text);
    if (number.empty()) return 0;
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars does not say which way it fell out of range.
        const size_t e = number.find('e');
        if (e != std::string::npos && number[e + 1] == '-') return 0;
        throw VbError::Overflow();
    }
    return value;
}

bool IsNumeric(const QVariant& value) {
    if (detail::isNull(value)) return false;
    if (value.typeId() == QMetaType::Bool || detail::isIntegerType(value) || detail::isFloatType(value)
        || detail::isCurrency(value))
        return true;
    if (detail::isText(value)) {
        DecimalNumber d;
        return detail::parseNumericText(textOf(value), d);
    }
    return false;
}

bool IsDate(const QVariant& value) {
    if (detail::isNull(value)) return false;
    if (detail::isDateType(value)) return detail::dateTimeOf(value).isValid();
    if (detail::isText(value)) {
        QDateTime dt;
        return detail::parseDateText(textOf(value), dt);
    }
    return false;
}

QDateTime CDate(const QVariant& value) {
    if (detail::isNull(value)) throw VbError::InvalidUseOfNull();
    if (detail::isDateType(value)) return detail::dateTimeOf(value);
    if (detail::isText(value)) {
        QDateTime dt;
        if (!detail::parseDateText(textOf(value), dt)) typeMismatch();
        return dt;
    }
    return DoubleToDate(CDbl(value));
}

qint16 CInt(const QVariant& value) { return qint16(wholeNumber(value, -32768, 32767)); }
qint16 CInt(const Currency& value) { return qint16(wholeNumber(value, -32768, 32767)); }
qint32 CLng(const QVariant& value) {
    return qint32(wholeNumber(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}
qint32 CLng(const Currency& value) {
    return qint32(wholeNumber(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

double CDbl(const QVariant& value) {
    const Number n = numberOf(value);
    switch (n.kind) {
    case Number::Integer: return double(n.integer);
    case Number::Floating: return n.floating;
    case Number::Exact: {
        const double d = n.exact.toDouble();
        if (!std::isfinite(d)) throw VbError::Overflow();
        return d;
    }
    }
    return 0;
}

Currency CCur(const QVariant& value) {
    const Number n = numberOf(value);
    switch (n.kind) {
    case Number::Integer:
        return Currency::fromUnits(Currency::Scale) * n.integer;
    case Number::Floating:
        return Currency(n.floating);
    case Number::Exact: {
        DecimalNumber d = n.exact;
        d.roundTo(4, true);
        qint64 units = 0;
        if (!d.toScaled(4, units)) throw VbError::Overflow();
        return Currency::fromUnits(units);
    }
    }
    return Currency();
}

QString CStr(double value) { return detail::generalNumber(value); }
QString CStr(int value) { return QString::number(value); }
QString CStr(qint64 value) { return QString::number(value); }
QString CStr(const Currency& value) { return value.toString(); }

QString CStr(const QVariant& value) {
    if (detail::isNull(value)) throw VbError::InvalidUseOfNull();
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double: return detail::generalNumber(value.toDouble());
    case QMetaType::Float: return detail::generalNumber(double(value.toFloat()), 7);
    default: break;
    }
    if (detail::isIntegerType(value)) return value.toString();
    if (detail::isCurrency(value)) return value.value<Currency>().toString();
    if (detail::isDateType(value)) return Format(value, QStringLiteral("General Date"));
    if (value.canConvert<QString>()) return value.toString();
    typeMismatch();
}

QString Str(double value) {
    const QString s = detail::generalNumber(value);
    return s.startsWith(u'-') ? s : QLatin1Char(' ') + s;
}

QString Str(const Currency& value) {
    const QString s = value.toString();
    return s.startsWith(u'-') ? s : QLatin1Char(' ') + s;
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

double Round(double value, int decimals) {
    if (decimals < 0) throw VbError::InvalidProcedureCall();
    if (!std::isfinite(value)) return value;
    DecimalNumber d = DecimalNumber::fromDouble(value);
    d.roundTo(decimals, true);
    return d.toDouble();
}

Currency Round(const Currency& value, int decimals) {
    if (decimals < 0) throw VbError::InvalidProcedureCall();
    if (decimals >= 4) return value;
    DecimalNumber d = DecimalNumber::fromScaled(value.units(), 4);
    d.roundTo(decimals, true);
    qint64 units = 0;
    d.toScaled(4, units);
    return Currency::fromUnits(units);
}

double DateToDouble(const QDateTime& value) {
    const qint64 days = detail::zeroDate().daysTo(value.date());
    const double fraction = value.time().msecsSinceStartOfDay() / 86400000.0;
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

QDateTime DoubleToDate(double serial) {
    // 1/1/100 and 12/31/9999 23:59:59, VB's first and last dates.
    if (!std::isfinite(serial) || serial < -657434.0 || serial >= 2958466.0) throw VbError::Overflow();
    const double whole = std::trunc(serial);
    const qint64 ms = std::llround(std::fabs(serial - whole) * 86400000.0);
    QDate date = detail::zeroDate().addDays(qint64(whole));
    const qint64 extraDays = ms / 86400000;
    date = date.addDays(extraDays);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms % 86400000)));
}

}  // namespace ar::vb
