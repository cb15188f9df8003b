#include "platform/vb/Currency.h"

#include "platform/vb/DecimalNumber.h"
#include "platform/vb/VbError.h"

#include <QMetaType>
#include <cmath>
#include <limits>

namespace ar {

using vb::detail::DecimalNumber;

namespace {

qint64 checked(__int128 units) {
    if (!FitsMoney(units)) throw VbError::Overflow();
    return qint64(units);
}

}  // namespace

__int128 DivideHalfEven(__int128 numerator, __int128 denominator) {
    if (denominator == 0) throw VbError::DivisionByZero();
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 q = numerator / denominator;  // truncates toward zero
    __int128 r = numerator % denominator;
    if (r == 0) return q;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    const int direction = numerator < 0 ? -1 : 1;
    if (twice > denominator || (twice == denominator && (q % 2 != 0))) q += direction;
    return q;
}

namespace {

qint64 unitsOf(DecimalNumber d) {
    d.roundTo(4, true);
    qint64 units = 0;
    if (!d.toScaled(4, units)) throw VbError::Overflow();
    return units;
}

// Amounts read from the database arrive as Currency inside a QVariant; the program reads
// them as numbers and text the way it reads any field.
const bool kConvertersRegistered = [] {
    QMetaType::registerConverter<Currency, double>(&Currency::toDouble);
    QMetaType::registerConverter<Currency, QString>(&Currency::toString);
    // Whole numbers as QVariant gives them from a double: the nearest, halves away from zero.
    auto whole = [](const Currency& c) { return qlonglong(c.wholeSteps(Currency::Scale)); };
    QMetaType::registerConverter<Currency, qlonglong>(whole);
    QMetaType::registerConverter<Currency, int>([whole](const Currency& c) { return int(whole(c)); });
    QMetaType::registerConverter<Currency, bool>([](const Currency& c) { return c.units() != 0; });
    return true;
}();

}  // namespace

Currency::Currency(double value) {
    if (!std::isfinite(value)) throw VbError::Overflow();
    m_units = unitsOf(DecimalNumber::fromDouble(value));
}

Currency Currency::parse(const QString& text, bool* ok) {
    DecimalNumber d;
    if (!vb::detail::parseNumericText(text, d)) {
        if (ok) *ok = false;
        return Currency();
    }
    if (ok) *ok = true;
    return fromUnits(unitsOf(d));
}

qint64 Currency::wholeSteps(qint64 step) const {
    if (step <= 0) throw VbError::DivisionByZero();
    const qint64 quotient = m_units / step;  // toward zero
    const qint64 rest = m_units % step;      // the sign of m_units
    const qint64 magnitude = rest < 0 ? -rest : rest;
    if (magnitude >= step - magnitude) return quotient + (m_units < 0 ? -1 : 1);
    return quotient;
}

QString Currency::toString() const { return DecimalNumber::fromScaled(m_units, 4).plainText(); }

Currency Currency::operator-() const { return fromUnits(checked(-__int128(m_units))); }

Currency& Currency::operator+=(const Currency& other) {
    m_units = checked(__int128(m_units) + other.m_units);
    return *this;
}

Currency& Currency::operator-=(const Currency& other) {
    m_units = checked(__int128(m_units) - other.m_units);
    return *this;
}

Currency& Currency::operator*=(const Currency& other) {
    m_units = checked(DivideHalfEven(__int128(m_units) * other.m_units, Scale));
    return *this;
}

Currency& Currency::operator/=(const Currency& other) {
    m_units = checked(DivideHalfEven(__int128(m_units) * Scale, other.m_units));
    return *this;
}

Currency operator*(const Currency& a, qint64 n) { return Currency::fromUnits(checked(__int128(a.m_units) * n)); }

Currency operator/(const Currency& a, qint64 n) { return Currency::fromUnits(checked(DivideHalfEven(a.m_units, n))); }

Currency operator/(const Currency& a, double d) {
    if (d == 0) throw VbError::DivisionByZero();
    return Currency(a.toDouble() / d);
}

}  // namespace ar
