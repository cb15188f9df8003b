#include "platform/vb/Format.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/DecimalNumber.h"
#include "platform/vb/FixedValue.h"
#include "platform/vb/VariantDetail.h"
#include "platform/vb/VbError.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <cmath>

namespace ar::vb {

using detail::DecimalNumber;

namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The workstation's regional date and time patterns.
constexpr QLatin1String kShortDate("m/d/yyyy");
constexpr QLatin1String kLongDate("dddd, mmmm dd, yyyy");
constexpr QLatin1String kLongTime("h:mm:ss AM/PM");

enum class Kind { None, Number, Date };

// ---------------------------------------------------------------- pattern sections

QStringList splitSections(const QString& pattern) {
    QStringList sections;
    QString current;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end + 1;
            current += pattern.mid(i, stop - i);
            i = stop - 1;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            current += pattern.mid(i, 2);
            ++i;
        } else if (c == u';') {
            sections << current;
            current.clear();
        } else {
            current += c;
        }
    }
    sections << current;
    return sections;
}

bool startsWithCi(const QString& s, qsizetype i, const char* word) {
    return QStringView(s).mid(i).startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

// The first character that means something decides: a digit place makes a number
// pattern, a date letter a date pattern.
Kind classify(const QString& section) {
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype end = section.indexOf(u'"', i + 1);
            if (end < 0) break;
            i = end;
            continue;
        }
        if (c == u'\\') {
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#' || c == u'.' || c == u',' || c == u'%') return Kind::Number;
        if (startsWithCi(section, i, "am/pm") || startsWithCi(section, i, "a/p") || startsWithCi(section, i, "ampm"))
            return Kind::Date;
        switch (c.toLower().unicode()) {
        case u'd': case u'w': case u'm': case u'q': case u'y': case u'h': case u'n': case u's': case u'c':
            return Kind::Date;
        case u't':
            if (startsWithCi(section, i, "ttttt")) return Kind::Date;
            break;
        default:
            break;
        }
    }
    return Kind::None;
}

// ---------------------------------------------------------------- numbers

struct NumberItem {
    bool placeholder = false;
    bool zero = false;  // "0" rather than "#"
    QString literal;
};

struct NumberSection {
    QList<NumberItem> integerItems, fractionItems;
    bool hasPoint = false;
    bool grouping = false;
    int thousandsScale = 0;
    int percent = 0;
    bool anyPlaceholder = false;
};

NumberSection parseNumberSection(const QString& s) {
    NumberSection sec;
    bool inFraction = false;
    int pendingCommas = 0;
    bool seenIntegerPlaceholder = false;
    auto items = [&]() -> QList<NumberItem>& { return inFraction ? sec.fractionItems : sec.integerItems; };
    auto literal = [&](const QString& text) {
        QList<NumberItem>& list = items();
        if (!list.isEmpty() && !list.last().placeholder) list.last().literal += text;
        else list.append(NumberItem{false, false, text});
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"') {
            qsizetype end = s.indexOf(u'"', i + 1);
            if (end < 0) end = s.size();
            literal(s.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == u'\\') {
            if (i + 1 < s.size()) literal(QString(s[++i]));
        } else if (c == u'0' || c == u'#') {
            if (!inFraction) {
                if (pendingCommas && seenIntegerPlaceholder) sec.grouping = true;
                pendingCommas = 0;
                seenIntegerPlaceholder = true;
            }
            items().append(NumberItem{true, c == u'0', {}});
            sec.anyPlaceholder = true;
        } else if (c == u',' && !inFraction) {
            ++pendingCommas;
        } else if (c == u'.' && !inFraction) {
            // Commas right before the point divide by a thousand each.
            if (seenIntegerPlaceholder) sec.thousandsScale += pendingCommas;
            pendingCommas = 0;
            inFraction = true;
            sec.hasPoint = true;
        } else {
            if (c == u'%') ++sec.percent;
            literal(QString(c));
        }
    }
    if (!inFraction && seenIntegerPlaceholder) sec.thousandsScale += pendingCommas;
    return sec;
}

QString grouped(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += u',';
        out += digits[i];
    }
    return out;
}

// The absolute value `d` laid out by one section; `roundedZero` tells whether nothing but
// zeros is left after rounding.
QString renderNumber(const NumberSection& sec, DecimalNumber d, bool& roundedZero) {
    d.negative = false;
    if (!d.isZero()) d.point += 2 * sec.percent - 3 * sec.thousandsScale;

    int maxDecimals = 0, minDecimals = 0;
    for (const NumberItem& item : sec.fractionItems) {
        if (!item.placeholder) continue;
        ++maxDecimals;
        if (item.zero) minDecimals = maxDecimals;
    }
    d.roundTo(maxDecimals, false);
    roundedZero = d.isZero();

    QString out;
    if (!sec.anyPlaceholder) {  // only literals: the number itself is not shown
        for (const NumberItem& item : sec.integerItems) out += item.literal;
        if (sec.hasPoint) out += u'.';
        for (const NumberItem& item : sec.fractionItems) out += item.literal;
        return out;
    }

    QString whole = QString::fromStdString(d.integerDigits());
    qsizetype first = -1, last = -1;
    int placeholders = 0, minDigits = 0;
    for (qsizetype i = 0; i < sec.integerItems.size(); ++i) {
        const NumberItem& item = sec.integerItems[i];
        if (!item.placeholder) continue;
        if (first < 0) first = i;
        last = i;
        ++placeholders;
        if (item.zero || minDigits > 0) ++minDigits;
    }
    if (whole.size() < minDigits) whole = QString(minDigits - whole.size(), u'0') + whole;

    if (placeholders == 0) {
        for (const NumberItem& item : sec.integerItems) out += item.literal;
        out += whole;
    } else {
        bool interleaved = false;
        for (qsizetype i = first; i <= last; ++i)
            if (!sec.integerItems[i].placeholder) interleaved = true;
        if (!interleaved) {
            for (qsizetype i = 0; i < first; ++i) out += sec.integerItems[i].literal;
            out += sec.grouping ? grouped(whole) : whole;
            for (qsizetype i = last + 1; i < sec.integerItems.size(); ++i) out += sec.integerItems[i].literal;
        } else {
            // Literals between digit places ("000-00-0000"): digits fill the places from
            // the right, the leftmost place takes whatever is left over.
            QStringList parts(sec.integerItems.size());
            qsizetype remaining = whole.size();
            for (qsizetype i = sec.integerItems.size() - 1; i >= 0; --i) {
                const NumberItem& item = sec.integerItems[i];
                if (!item.placeholder) {
                    parts[i] = item.literal;
                } else if (i == first) {
                    parts[i] = whole.left(remaining);
                    remaining = 0;
                } else if (remaining > 0) {
                    parts[i] = whole.mid(--remaining, 1);
                }
            }
            out += parts.join(QString());
        }
    }

    if (sec.hasPoint) out += u'.';
    QString fraction = QString::fromStdString(d.fractionDigits(maxDecimals));
    while (fraction.size() > minDecimals && fraction.endsWith(u'0')) fraction.chop(1);
    qsizetype k = 0;
    for (const NumberItem& item : sec.fractionItems) {
        if (item.placeholder) {
            if (k < fraction.size()) out += fraction[k++];
        } else {
            out += item.literal;
        }
    }
    return out;
}

// A section as parsed, kept by its text: a report formats every cell of a column with the
// same few patterns.
const NumberSection& numberSectionOf(const QString& s) {
    thread_local QHash<QString, NumberSection> parsed;
    const auto known = parsed.constFind(s);
    if (known != parsed.constEnd()) return *known;
    if (parsed.size() >= 256) parsed.clear();
    return *parsed.insert(s, parseNumberSection(s));
}

QString formatNumber(const DecimalNumber& value, const QStringList& sections) {
    const bool negative = value.negative && !value.isZero();
    if (negative && sections.size() >= 2 && !sections[1].isEmpty()) {
        bool zero = false;
        return renderNumber(numberSectionOf(sections[1]), value, zero);
    }
    if (value.isZero() && sections.size() >= 3 && !sections[2].isEmpty()) {
        bool zero = false;
        return renderNumber(numberSectionOf(sections[2]), value, zero);
    }
    bool roundedZero = false;
    const QString text = renderNumber(numberSectionOf(sections[0]), value, roundedZero);
    return negative && !roundedZero ? QLatin1Char('-') + text : text;
}


// ---------------------------------------------------------------- dates

enum class DT {
    Literal, Day, Day2, DayAbbr, DayName, ShortDate, LongDate, Weekday, Week, Month, Month2, MonthAbbr,
    MonthName, Minute, Minute2, Quarter, DayOfYear, Year2, Year4, Hour, Hour2, Second, Second2, AmPm, AP,
    AmPmRegional, GeneralDate, LongTime
};

struct DateToken {
    DateToken(DT t, QString literalText = {}, bool upperCase = true) : type(t), text(std::move(literalText)), upper(upperCase) {}
    DT type;
    QString text;  // literal text
    bool upper;    // AM/PM against am/pm
};

QList<DateToken> tokenizeDate(const QString& s) {
    QList<DateToken> tokens;
    auto literal = [&](const QString& text) {
        if (!tokens.isEmpty() && tokens.last().type == DT::Literal) tokens.last().text += text;
        else tokens.append(DateToken(DT::Literal, text));
    };
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == u'"') {
            qsizetype end = s.indexOf(u'"', i + 1);
            if (end < 0) end = s.size();
            literal(s.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < s.size()) literal(QString(s[i + 1]));
            i += 2;
            continue;
        }
        if (startsWithCi(s, i, "am/pm")) {
            tokens.append({DT::AmPm, {}, c.isUpper()});
            i += 5;
            continue;
        }
        if (startsWithCi(s, i, "a/p")) {
            tokens.append({DT::AP, {}, c.isUpper()});
            i += 3;
            continue;
        }
        if (startsWithCi(s, i, "ampm")) {
            tokens.append(DateToken(DT::AmPmRegional));
            i += 4;
            continue;
        }
        const QChar lc = c.toLower();
        qsizetype run = 1;
        while (i + run < s.size() && s[i + run].toLower() == lc) ++run;
        int used = 1;
        switch (lc.unicode()) {
        case u'd': {
            static const DT kinds[] = {DT::Day, DT::Day2, DT::DayAbbr, DT::DayName, DT::ShortDate, DT::LongDate};
            used = int(std::min<qsizetype>(run, 6));
            tokens.append(DateToken(kinds[used - 1]));
            break;
        }
        case u'w':
            used = int(std::min<qsizetype>(run, 2));
            tokens.append(DateToken(used == 1 ? DT::Weekday : DT::Week));
            break;
        case u'm': {
            static const DT kinds[] = {DT::Month, DT::Month2, DT::MonthAbbr, DT::MonthName};
            used = int(std::min<qsizetype>(run, 4));
            tokens.append(DateToken(kinds[used - 1]));
            break;
        }
        case u'q': tokens.append(DateToken(DT::Quarter)); break;
        case u'y':
            used = run >= 4 ? 4 : run >= 2 ? 2 : 1;
            tokens.append(DateToken(used == 4 ? DT::Year4 : used == 2 ? DT::Year2 : DT::DayOfYear));
            break;
        case u'h':
            used = int(std::min<qsizetype>(run, 2));
            tokens.append(DateToken(used == 1 ? DT::Hour : DT::Hour2));
            break;
        case u'n':
            used = int(std::min<qsizetype>(run, 2));
            tokens.append(DateToken(used == 1 ? DT::Minute : DT::Minute2));
            break;
        case u's':
            used = int(std::min<qsizetype>(run, 2));
            tokens.append(DateToken(used == 1 ? DT::Second : DT::Second2));
            break;
        case u'c': tokens.append(DateToken(DT::GeneralDate)); break;
        case u't':
            if (run >= 5) {
                used = 5;
                tokens.append(DateToken(DT::LongTime));
            } else {
                literal(QString(c));
            }
            break;
        default: literal(QString(c)); break;
        }
        i += used;
    }
    // m and mm right after an hour (literals between do not count) are the minutes.
    DT previous = DT::Literal;
    for (DateToken& t : tokens) {
        if (t.type == DT::Literal) continue;
        if ((t.type == DT::Month || t.type == DT::Month2) && (previous == DT::Hour || previous == DT::Hour2))
            t.type = t.type == DT::Month ? DT::Minute : DT::Minute2;
        previous = t.type;
    }
    return tokens;
}

QString two(int n) { return QString::number(n).rightJustified(2, u'0'); }

QString renderDate(const QString& pattern, const QDateTime& dt);

QString generalDate(const QDateTime& dt) {
    const QTime t = dt.time();
    const bool midnight = t.hour() == 0 && t.minute() == 0 && t.second() == 0;
    if (dt.date() == detail::zeroDate()) return renderDate(kLongTime, dt);  // day zero: a time of day
    if (midnight) return renderDate(kShortDate, dt);
    return renderDate(kShortDate, dt) + u' ' + renderDate(kLongTime, dt);
}

QString renderDate(const QString& pattern, const QDateTime& dt) {
    const QList<DateToken> tokens = tokenizeDate(pattern);
    bool twelveHour = false;
    for (const DateToken& t : tokens)
        if (t.type == DT::AmPm || t.type == DT::AP || t.type == DT::AmPmRegional) twelveHour = true;

    const QDate d = dt.date();
    const QTime tm = dt.time();
    const int sundayBased = d.dayOfWeek() % 7;  // 0 for Sunday
    const bool pm = tm.hour() >= 12;
    int hour = tm.hour();
    if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;

    QString out;
    for (const DateToken& t : tokens) {
        switch (t.type) {
        case DT::Literal: out += t.text; break;
        case DT::Day: out += QString::number(d.day()); break;
        case DT::Day2: out += two(d.day()); break;
        case DT::DayAbbr: out += QLatin1String(kDayNames[sundayBased]).left(3); break;
        case DT::DayName: out += QLatin1String(kDayNames[sundayBased]); break;
        case DT::ShortDate: out += renderDate(kShortDate, dt); break;
        case DT::LongDate: out += renderDate(kLongDate, dt); break;
        case DT::Weekday: out += QString::number(sundayBased + 1); break;
        case DT::Week: {
            // Weeks start on Sunday; the week holding January 1 is the first.
            const int jan1 = QDate(d.year(), 1, 1).dayOfWeek() % 7;
            out += QString::number((d.dayOfYear() - 1 + jan1) / 7 + 1);
            break;
        }
        case DT::Month: out += QString::number(d.month()); break;
        case DT::Month2: out += two(d.month()); break;
        case DT::MonthAbbr: out += QLatin1String(kMonthNames[d.month() - 1]).left(3); break;
        case DT::MonthName: out += QLatin1String(kMonthNames[d.month() - 1]); break;
        case DT::Minute: out += QString::number(tm.minute()); break;
        case DT::Minute2: out += two(tm.minute()); break;
        case DT::Quarter: out += QString::number((d.month() - 1) / 3 + 1); break;
        case DT::DayOfYear: out += QString::number(d.dayOfYear()); break;
        case DT::Year2: out += two(d.year() % 100); break;
        case DT::Year4: out += QString::number(d.year()); break;
        case DT::Hour: out += QString::number(hour); break;
        case DT::Hour2: out += two(hour); break;
        case DT::Second: out += QString::number(tm.second()); break;
        case DT::Second2: out += two(tm.second()); break;
        case DT::AmPm: out += t.upper ? (pm ? "PM" : "AM") : (pm ? "pm" : "am"); break;
        case DT::AP: out += t.upper ? (pm ? "P" : "A") : (pm ? "p" : "a"); break;
        case DT::AmPmRegional: out += pm ? "PM" : "AM"; break;
        case DT::GeneralDate: out += generalDate(dt); break;
        case DT::LongTime: out += renderDate(kLongTime, dt); break;
        }
    }
    return out;
}

// ---------------------------------------------------------------- named formats

enum class Named { No, GeneralNumber, GeneralDate };

QString resolveNamed(const QString& pattern, Named& named) {
    named = Named::No;
    static const struct {
        const char* name;
        const char* pattern;
    } table[] = {
        {"fixed", "0.00"},
        {"standard", "#,##0.00"},
        {"percent", "0.00%"},
        {"long date", "dddd, mmmm dd, yyyy"},
        {"medium date", "dd-mmm-yy"},
        {"short date", "m/d/yyyy"},
        {"long time", "h:mm:ss AM/PM"},
        {"medium time", "hh:mm AM/PM"},
        {"short time", "hh:mm"},
    };
    const QString key = pattern.trimmed();
    // Every name begins with a letter; a pattern of digit places is told without a look.
    if (key.isEmpty() || !key[0].isLetter()) return pattern;
    if (key.compare(u"general number", Qt::CaseInsensitive) == 0) {
        named = Named::GeneralNumber;
        return {};
    }
    if (key.compare(u"general date", Qt::CaseInsensitive) == 0) {
        named = Named::GeneralDate;
        return {};
    }
    for (const auto& entry : table)
        if (key.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return QLatin1String(entry.pattern);
    return pattern;
}

}  // namespace

QString Format(const QVariant& value, const QString& rawPattern) {
    Named named;
    const QString pattern = resolveNamed(rawPattern, named);
    const QStringList sections = splitSections(pattern);

    if (detail::isNull(value)) {
        if (sections.size() >= 4) {
            bool zero = false;
            return renderNumber(numberSectionOf(sections[3]), DecimalNumber(), zero);
        }
        return {};
    }

    Kind kind = Kind::None;
    if (named == Named::GeneralDate) kind = Kind::Date;
    else if (named == Named::GeneralNumber) kind = Kind::Number;
    else
        for (const QString& s : sections)
            if ((kind = classify(s)) != Kind::None) break;
    const bool general = named != Named::No || pattern.isEmpty();

    // Read the value as a number (exact where it can be) or as a date.
    DecimalNumber number;
    double floating = 0;
    bool isFloating = false, isNumber = false, isDate = false;
    QDateTime date;
    QString text;
    const bool fromText = detail::isText(value);

    if (value.typeId() == QMetaType::Bool) {
        if (rawPattern.isEmpty()) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        number = DecimalNumber::fromScaled(value.toBool() ? -1 : 0, 0);
        isNumber = true;
    } else if (detail::isIntegerType(value)) {
        number = DecimalNumber::fromScaled(value.toLongLong(), 0);
        isNumber = true;
    } else if (detail::isFloatType(value)) {
        floating = value.toDouble();
        isFloating = isNumber = true;
        number = DecimalNumber::fromDouble(floating, value.typeId() == QMetaType::Float ? 7 : 15);
    } else if (detail::isCurrency(value)) {
        number = DecimalNumber::fromScaled(value.value<Currency>().units(), 4);
        isNumber = true;
    } else if (detail::isDateType(value)) {
        date = detail::dateTimeOf(value);
        isDate = true;
    } else {
        text = value.toString();
        if (rawPattern.isEmpty()) return text;
        if (detail::parseNumericText(text, number)) isNumber = true;
        else if (detail::parseDateText(text, date)) isDate = true;
        else return text;
    }

    if (kind == Kind::Date) {
        if (isNumber) {
            const double serial = isFloating ? floating : number.toDouble();
            try {
                date = DoubleToDate(serial);
            } catch (const VbError&) {
                if (fromText) return text;
                throw;
            }
        }
        return named == Named::GeneralDate ? generalDate(date) : renderDate(sections[0], date);
    }

    if (isDate) {
        if (general) return generalDate(date);
        floating = DateToDouble(date);
        isFloating = true;
        number = DecimalNumber::fromDouble(floating);
    }
    if (general) return isFloating ? detail::generalNumber(floating) : number.plainText();
    return formatNumber(number, sections);
}

namespace {
double valOfRounded(DecimalNumber d, int decimals) {
    // The fixed text holds exactly these digits, and Val reads decimal text to the nearest
    // double, as toDouble does.
    d.roundTo(decimals, false);
    return d.toDouble();
}
}  // namespace

double ValOfFixed(double value, int decimals) {
    // Cents of an everyday amount, well off a half cent, need no decimal digits: below ten
    // million the 15 digits Format reads lie within 5e-9 of the value, so a value more than
    // 1e-5 cent from a half rounds as the double does, and the whole number of cents over
    // 100 is the double Val reads from the text. Zero keeps the text's sign.
    if (decimals == 2 && std::fabs(value) < 1e7) {
        const double cents = std::fabs(value) * 100.0;
        const double whole = std::floor(cents);
        const double fraction = cents - whole;
        if (std::fabs(fraction - 0.5) > 1e-5) {
            const double rounded = fraction > 0.5 ? whole + 1 : whole;
            if (rounded != 0) return std::copysign(rounded / 100.0, value);
        }
    }
    return valOfRounded(DecimalNumber::fromDouble(value), decimals);
}

double ValOfFixed(const QString& numericText, int decimals) {
    DecimalNumber d;
    if (!detail::parseNumericText(numericText, d)) return 0;
    return valOfRounded(std::move(d), decimals);
}

QString Format(const Currency& value, const QString& pattern) { return Format(QVariant::fromValue(value), pattern); }

QString FormatNumber(const QVariant& value, int decimals, bool groupDigits) {
    if (detail::isNull(value)) return {};
    if (decimals < -1) throw VbError::InvalidProcedureCall();
    if (!IsNumeric(value) && !detail::isDateType(value)) throw VbError::TypeMismatch();
    const int places = decimals < 0 ? 2 : decimals;
    QString pattern = groupDigits ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (places > 0) pattern += u'.' + QString(places, u'0');
    QVariant v = value;
    if (detail::isDateType(value)) v = DateToDouble(detail::dateTimeOf(value));
    return Format(v, pattern);
}

}  // namespace ar::vb
