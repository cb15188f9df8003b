#include "Translator.h"
#include "ResultShape.h"
#include "Refusals.h"
#include "SqlFunctions.h"
#include "platform/numeric/ExactNumber.h"
#include "../DbError.h"
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

namespace ar::tsql {

// A number written with more significant digits than a double keeps (an amount such as
// 922337203685477.5807) is written into the SQLite text in its exact form, a blob of its
// digits, which every exact operator reads whole; false for every other number.
static bool exactLiteral(const QString& text, bool negative, QString& out) {
    if (text.size() < 16) return false;
    // A whole number within bigint's range stays an integer, exact in SQLite as it is.
    bool whole = false;
    text.toLongLong(&whole);
    if (whole) return false;
    ExactNumber x;
    if (!ExactNumber::fromText(text, x)) return false;
    if (negative) x.m = -x.m;
    if (!x.needsExactForm()) return false;
    out = "X'" + QString::fromLatin1(x.exactForm().toHex()) + "'";
    return true;
}

// A whole number of ten digits or more may lie past int's range, where it is a decimal,
// and a number of sixteen digits or more is written in its exact form: such a number's
// value decides the types of the statement and its form, so it stays in the text.
bool numberShapesStatement(const QString& text) { return text.size() >= 10; }

bool convertsToItself(const QString& from, const QString& to) {
    return from == to || (to == QLatin1String("int") && from.startsWith(QLatin1String("int(")));
}

namespace {
// A date and time as datetime holds it, to 1/300 s; the empty text's is 1900-01-01.
struct DateParts {
    int y = 1900, m = 1, d = 1, h = 0, mi = 0, sec = 0, ms = 0;
};
}  // namespace
static bool readDateText(const QString& s, DateParts& p);

// A number's kind is its form, each digit standing for any: its count of digits, its point
// and its exponent type it as an int(n), a decimal(p,s) or a float. A text's kind is whether
// it is N'...' (an nvarchar), and what it reads as where that decides how it is written: a
// whole number (in a union's column of numbers), a bit word (into a bit column), a date (into
// a datetime column, which takes none before 1753).
// Whether a trimmed text reads as a whole number of bigint's range, as toLongLong reads it:
// a sign and a few plain digits are told at a glance, a text with any other plain character
// is none, and only what is left (a long number, a character past ASCII) is read in full.
static bool wholeNumberText(const QString& text) {
    bool ascii = true, digits = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 128) ascii = false;
        else if (!(c >= u'0' && c <= u'9') && !(i == 0 && (c == u'+' || c == u'-'))) digits = false;
    }
    if (ascii && !digits) return false;
    const bool signedText = !text.isEmpty() && (text[0] == u'+' || text[0] == u'-');
    if (ascii && text.size() > (signedText ? 1 : 0) && text.size() <= 18) return true;
    bool whole = false;
    text.toLongLong(&whole);
    return whole;
}

void appendLiteralKind(const Token& k, QString& key) {
    if (k.kind == Tok::Number) {
        for (const QChar c : k.text) key += c.isDigit() ? QChar(u'9') : c;
        return;
    }
    if (k.kind != Tok::String) return;
    key += k.unicode ? QChar(u'N') : QChar(u'V');
    const QString trimmed = k.text.trimmed();
    bool whole = trimmed.isEmpty() || wholeNumberText(trimmed);
    if (whole) key += QChar(u'W');
    // A bit word is one of four, told by its length and first letter before it is compared.
    const QChar first = trimmed.isEmpty() ? QChar() : trimmed[0].toLower();
    if (trimmed.size() <= 5 && (first == u't' || first == u'f' || first == u'1' || first == u'0'))
        for (const char* word : {"true", "false", "1", "0"})
            if (trimmed.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) key += QChar(u'B');
    // Every date but the empty text holds a digit: a name is no date, read without a parse.
    if (!whole && std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); })) return;
    // Only the year decides the kind, so the date is read, never written out: a statement
    // the cache holds is keyed at the cost of reading its literals.
    DateParts date;
    if (trimmed.isEmpty() || readDateText(trimmed, date)) key += date.y >= 1753 ? QChar(u'D') : QChar(u'd');
}

// ---------------------------------------------------------------------------------------
// Dates

static bool readInt(const QString& s, int& i, int maxDigits, int& value, int& digits) {
    value = 0;
    digits = 0;
    while (i < s.size() && s[i].isDigit() && digits < maxDigits) {
        value = value * 10 + s[i].digitValue();
        ++i;
        ++digits;
    }
    return digits > 0;
}

static bool validDate(int y, int m, int d) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

// The month a name or its first three letters stand for ("Dec", "december"); 0 for none.
static int monthOfName(const QString& word) {
    static const char* names[] = {"january", "february", "march", "april", "may", "june", "july",
                                  "august", "september", "october", "november", "december"};
    const QString w = word.toLower();
    if (w.size() < 3) return 0;
    for (int k = 0; k < 12; ++k)
        if (QLatin1String(names[k]).startsWith(w)) return k + 1;
    return 0;
}

// A date written with its month's name, as style 100 and the long forms write it: "Dec 25
// 2026", "December 25, 2026", "26 Dec 2026"; `rest` receives where a time may follow.
static bool readMonthNameDate(const QString& s, int& y, int& m, int& d, int& rest) {
    // Most dates are written in digits: those are told by their first characters alone.
    int k = 0;
    while (k < s.size() && k < 2 && s[k].isDigit()) ++k;
    if (k > 0 && (k >= s.size() || s[k] != ' ')) return false;
    while (k < s.size() && s[k] == ' ') ++k;
    if (k >= s.size() || !s[k].isLetter()) return false;
    if (k == 0) {
        // A month's name comes first: at least three letters, perhaps a point, then a blank
        // ("OR5", "C12AR" are no dates, told before a pattern is tried).
        int end = 0;
        while (end < s.size() && end < 10 && s[end].isLetter() && s[end].unicode() < 128) ++end;
        if (end < 3) return false;
        if (end < s.size() && s[end] == '.') ++end;
        if (end >= s.size() || s[end] != ' ') return false;
    }
    static const QRegularExpression monthFirst(QStringLiteral(R"(^([A-Za-z]+)\.? +(\d{1,2}),? +(\d{4})(?=$| ))"));
    static const QRegularExpression dayFirst(QStringLiteral(R"(^(\d{1,2}) +([A-Za-z]+)\.?,? +(\d{4})(?=$| ))"));
    QRegularExpressionMatch match = monthFirst.match(s);
    int monthAt = 1, dayAt = 2;
    if (!match.hasMatch()) {
        match = dayFirst.match(s);
        monthAt = 2;
        dayAt = 1;
    }
    if (!match.hasMatch()) return false;
    m = monthOfName(match.captured(monthAt));
    if (m == 0) return false;
    d = match.captured(dayAt).toInt();
    y = match.captured(3).toInt();
    rest = int(match.capturedEnd(0));
    return true;
}

// Parses "h:mm[:ss[.fff]] [AM|PM]" from position i to the end.
static bool parseTime(const QString& s, int i, int& h, int& mi, int& sec, int& ms) {
    h = mi = sec = ms = 0;
    int dg;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i >= s.size()) return true;
    if (!readInt(s, i, 2, h, dg)) return false;
    if (i >= s.size() || s[i] != ':') {
        // "10 AM"
    } else {
        ++i;
        if (!readInt(s, i, 2, mi, dg)) return false;
        if (i < s.size() && s[i] == ':') {
            ++i;
            if (!readInt(s, i, 2, sec, dg)) return false;
            if (i < s.size() && (s[i] == '.' || s[i] == ':')) {
                ++i;
                int frac = 0, fd = 0;
                readInt(s, i, 9, frac, fd);
                while (fd > 3) { frac /= 10; --fd; }
                while (fd < 3) { frac *= 10; ++fd; }
                ms = frac;
            }
        }
    }
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size()) {
        const QString rest = s.mid(i).trimmed().toUpper();
        if (rest == QLatin1String("AM") || rest == QLatin1String("A")) {
            if (h == 12) h = 0;
        } else if (rest == QLatin1String("PM") || rest == QLatin1String("P")) {
            if (h < 12) h += 12;
        } else {
            return false;
        }
        if (h > 23) return false;
    }
    return h < 24 && mi < 60 && sec < 60;
}

// Reads a trimmed, non-empty date text into `p`, its milliseconds rounded as datetime
// rounds them; false when the text is no date.
static bool readDateText(const QString& s, DateParts& p) {
    int &y = p.y, &m = p.m, &d = p.d, &h = p.h, &mi = p.mi, &sec = p.sec, &ms = p.ms;
    int i = 0, a, b, c, da, db, dc, from = 0;
    if (readMonthNameDate(s, y, m, d, from)) {
        if (from < s.size() && !parseTime(s, from, h, mi, sec, ms)) return false;
    } else if (!readInt(s, i, 8, a, da)) {
        return false;
    } else if (i < s.size() && s[i] == ':') {  // a time alone
        if (!parseTime(s, 0, h, mi, sec, ms)) return false;
    } else if (da == 8 && (i == s.size() || s[i] == ' ' || s[i] == 'T')) {  // yyyymmdd
        y = a / 10000; m = (a / 100) % 100; d = a % 100;
        if (i < s.size() && !parseTime(s, i + 1, h, mi, sec, ms)) return false;
    } else {
        if (i >= s.size()) return false;
        const QChar sep = s[i];
        if (sep != '/' && sep != '-' && sep != '.') return false;
        ++i;
        if (!readInt(s, i, 4, b, db)) return false;
        if (i >= s.size() || s[i] != sep) return false;
        ++i;
        if (!readInt(s, i, 4, c, dc)) return false;
        if (da == 4) { y = a; m = b; d = c; }          // yyyy-mm-dd
        else {
            m = a; d = b; y = c;                        // mm/dd/yyyy
            if (dc <= 2) y += (y < 50 ? 2000 : 1900);
            else if (dc == 3) return false;
        }
        if (i < s.size()) {
            if (s[i] != ' ' && s[i] != 'T') return false;
            if (!parseTime(s, i + 1, h, mi, sec, ms)) return false;
        }
    }
    if (!validDate(y, m, d)) return false;
    if (ms % 10 != 0 && ms % 10 != 3 && ms % 10 != 7) {
        // datetime counts time in 1/300 s: .999 is the next second, perhaps the next day.
        const int ticks = int(std::lround(ms * 0.3));
        const QDateTime at = QDateTime(QDate(y, m, d), QTime(h, mi, sec)).addMSecs(std::lround(ticks / 0.3));
        y = at.date().year(); m = at.date().month(); d = at.date().day();
        h = at.time().hour(); mi = at.time().minute(); sec = at.time().second(); ms = at.time().msec();
        // The last moment of 9999 rounds past datetime's range: no date, as the server has it.
        if (y > 9999) return false;
    }
    return true;
}

QString normalizeDateText(const QString& input) {
    const QString s = input.trimmed();
    DateParts p;
    if (!s.isEmpty() && !readDateText(s, p)) return {};
    // "yyyy-MM-dd HH:mm:ss.zzz", written digit by digit: dates are normalized row by row.
    char16_t out[24];
    int at = 0;
    const auto put = [&out, &at](int value, int width, char16_t after) {
        for (int k = at + width - 1; k >= at; --k, value /= 10) out[k] = char16_t(u'0' + value % 10);
        at += width;
        if (after) out[at++] = after;
    };
    put(p.y, 4, u'-'); put(p.m, 2, u'-'); put(p.d, 2, u' ');
    put(p.h, 2, u':'); put(p.mi, 2, u':'); put(p.sec, 2, u'.'); put(p.ms, 3, 0);
    return QString(reinterpret_cast<const QChar*>(out), at);
}

QString dateConversionError(const QString& text) {
    // A text of a date's shape whose month or day does not exist is out of range; any
    // other text is no date at all.
    static const QRegularExpression shape(QStringLiteral(R"(^\s*(\d{1,4})([-/.])(\d{1,2})\2(\d{1,4})(\s.*|T.*)?$)"));
    if (shape.match(text).hasMatch())
        return QStringLiteral("The conversion of a varchar data type to a datetime data type resulted in an out-of-range value.");
    return QStringLiteral("Conversion failed when converting date and/or time from character string.");
}

// ---------------------------------------------------------------------------------------
// Translation

namespace {

// Words that never begin an operand; anything else that is a name does.
const QSet<QString>& keywords() {
    static const QSet<QString> k = {
        "SELECT", "FROM", "WHERE", "GROUP", "BY", "ORDER", "HAVING", "AND", "OR", "NOT", "IN", "IS",
        "LIKE", "BETWEEN", "AS", "ON", "JOIN", "INNER", "OUTER", "FULL", "CROSS", "UNION", "ALL",
        "DISTINCT", "TOP", "PERCENT", "INTO", "VALUES", "SET", "UPDATE", "INSERT", "DELETE", "WHEN",
        "THEN", "ELSE", "END", "ASC", "DESC", "EXISTS", "IF", "BEGIN", "DECLARE", "WITH", "COLLATE",
        "ESCAPE", "OUTPUT", "CREATE", "TABLE", "INDEX", "DROP", "PRIMARY", "KEY", "DEFAULT",
        "CONSTRAINT", "UNIQUE", "CLUSTERED", "NONCLUSTERED", "EXCEPT", "INTERSECT", "RETURN",
        "WHILE", "EXEC", "EXECUTE", "TRUNCATE", "OVER", "PARTITION", "LIMIT", "OFFSET", "USING",
        "ANY", "SOME",
    };
    return k;
}

struct FnMap {
    QHash<QString, QString> rename;
    FnMap() {
        rename = {
            {"ISNULL", "ifnull"},       {"LEN", "tsql_len"},         {"LEFT", "tsql_left"},
            {"RIGHT", "tsql_right"},     {"CHARINDEX", "tsql_charindex"}, {"SUBSTRING", "tsql_substring"},
            {"DAY", "tsql_day"},         {"MONTH", "tsql_month"},     {"YEAR", "tsql_year"},
            {"REPLACE", "tsql_replace"}, {"STR", "tsql_str"},         {"SPACE", "tsql_space"},
            {"REPLICATE", "tsql_replicate"}, {"ROUND", "tsql_round"}, {"FLOOR", "tsql_floor"},
            {"CEILING", "tsql_ceiling"}, {"ISNUMERIC", "tsql_isnumeric"}, {"ISDATE", "tsql_isdate"},
            {"NEWID", "tsql_newid"},     {"SCOPE_IDENTITY", "tsql_scope_identity"},
            {"POWER", "tsql_power"},     {"REVERSE", "tsql_reverse"},
            {"ASCII", "unicode"},        {"CHAR", "char"},            {"LTRIM", "tsql_ltrim"},
            {"RTRIM", "tsql_rtrim"},     {"UPPER", "upper"},          {"LOWER", "lower"},
            {"SIGN", "tsql_sign"},      {"ABS", "tsql_abs"},         {"STUFF", "tsql_stuff"},     {"PATINDEX", "tsql_patindex"},
            {"COL_LENGTH", "tsql_col_length"}, {"CURRENT_TRANSACTION_ID", "tsql_current_transaction_id"},
        };
    }
};

const QSet<QString>& comparisonOps() {
    static const QSet<QString> ops = {"=", "<>", "!=", "<", ">", "<=", ">="};
    return ops;
}

// 'n' for a number type, 't' for a text type, 'b' for bit, 0 for any other or unknown.
char typeFamily(const QString& type) {
    const QString base = type.section('(', 0, 0).trimmed();
    static const QSet<QString> numbers = {"int", "bigint", "smallint", "tinyint", "money", "smallmoney", "decimal", "numeric", "float", "real"};
    static const QSet<QString> texts = {"varchar", "char", "nvarchar", "nchar", "text", "ntext"};
    if (numbers.contains(base)) return 'n';
    if (texts.contains(base)) return 't';
    if (base == "bit") return 'b';
    return 0;
}

bool isFloatType(const QString& type) {
    const QString base = type.section('(', 0, 0).trimmed();
    return base == "float" || base == "real";
}

bool isMoneyType(const QString& type) {
    const QString base = type.section('(', 0, 0).trimmed();
    return base == "money" || base == "smallmoney";
}

// The scale of a money or decimal type; -1 for any other type.
// Whether a value of this type may be held in the exact form: only an amount of more
// digits than a double keeps, so money and decimals of more than 15 digits.
static bool mayHoldExactForm(const QString& type) {
    const QString base = type.section('(', 0, 0).trimmed();
    if (base == "money") return true;
    if (base != "decimal" && base != "numeric") return false;
    const QString inner = type.section('(', 1).section(')', 0, 0);
    const int precision = inner.isEmpty() ? 18 : inner.section(',', 0, 0).trimmed().toInt();
    const int scale = inner.contains(',') ? inner.section(',', 1).trimmed().toInt() : 0;
    return precision > 15 && scale <= 4;
}

// The whole-number type (int, bigint, smallint, tinyint) whose range an operator's result
// must keep: smallint times smallint is a smallint, as the server types it; empty for any
// other type.
QString wholeLimit(const QString& type) {
    const QString base = type.section('(', 0, 0).trimmed();
    if (base == "int" || base == "bigint" || base == "smallint" || base == "tinyint") return base;
    return {};
}

int exactScale(const QString& type) {
    const QString base = type.section('(', 0, 0).trimmed();
    if (base == "money" || base == "smallmoney") return 4;
    if (base != "decimal" && base != "numeric") return -1;
    const QString inner = type.section('(', 1).section(')', 0, 0);
    return inner.contains(',') ? inner.section(',', 1).trimmed().toInt() : 0;
}

const FnMap& fnMap() {
    static const FnMap m;
    return m;
}

QString datePartWord(const QString& w) {
    const QString u = w.toUpper();
    static const QHash<QString, QString> parts = {
        {"YEAR", "year"}, {"YY", "year"}, {"YYYY", "year"}, {"QUARTER", "quarter"}, {"QQ", "quarter"},
        {"Q", "quarter"}, {"MONTH", "month"}, {"MM", "month"}, {"M", "month"}, {"DAYOFYEAR", "dayofyear"},
        {"DY", "dayofyear"}, {"Y", "dayofyear"}, {"DAY", "day"}, {"DD", "day"}, {"D", "day"},
        {"WEEK", "week"}, {"WK", "week"}, {"WW", "week"}, {"WEEKDAY", "weekday"}, {"DW", "weekday"},
        {"HOUR", "hour"}, {"HH", "hour"}, {"MINUTE", "minute"}, {"MI", "minute"}, {"N", "minute"},
        {"SECOND", "second"}, {"SS", "second"}, {"S", "second"}, {"MILLISECOND", "millisecond"},
        {"MS", "millisecond"},
    };
    return parts.value(u, u.toLower());
}

// The date parts the date functions take, by their full names.
bool isDatePart(const QString& part) {
    static const QSet<QString> parts = {"year", "quarter", "month", "dayofyear", "day", "week", "weekday", "hour", "minute", "second", "millisecond"};
    return parts.contains(part);
}

// The date part `written` of the date function `function` (DATEADD, DATEDIFF, DATEPART,
// DATENAME) whose date argument is of `dateType`, refused as the server refuses it: a part
// it does not know, a part of the time of a date (DATEDIFF counts a date from its midnight);
// one it knows and the embedded server does not keep (microseconds, ISO weeks, offsets) by name.
void checkDatePart(const QString& function, const QString& written, const QString& dateType) {
    const QString part = datePartWord(written);
    if (!isDatePart(part)) {
        static const QSet<QString> notKept = {"MICROSECOND", "MCS", "NANOSECOND", "NS", "ISO_WEEK", "ISOWK", "ISOWW", "TZOFFSET", "TZ"};
        if (notKept.contains(written.toUpper()))
            throw DbError(QStringLiteral("The datepart %1 is not supported by the embedded server.").arg(written));
        throw DbError(QStringLiteral("'%1' is not a recognized %2 option.").arg(written, function.toLower()));
    }
    static const QSet<QString> timeParts = {"hour", "minute", "second", "millisecond"};
    if (function != QLatin1String("DATEDIFF") && timeParts.contains(part) && dateType.section('(', 0, 0).trimmed() == QLatin1String("date"))
        throw DbError(QStringLiteral("The datepart %1 is not supported by date function %2 for data type date.").arg(part, function.toLower()));
}

// The type names the server has: those the embedded server keeps, and those it does not
// (time, datetimeoffset, ...), which it refuses by name rather than convert to something else.
const QSet<QString>& keptTypes() {
    static const QSet<QString> kept = {"int", "bigint", "smallint", "tinyint", "bit", "money", "smallmoney", "decimal", "numeric",
                                       "float", "real", "datetime", "smalldatetime", "date", "datetime2", "varchar", "char",
                                       "nvarchar", "nchar", "text", "ntext", "varbinary", "binary", "uniqueidentifier",
                                       "sql_variant", "sysname"};
    return kept;
}
const QSet<QString>& typesNotKept() {
    // The synonyms the server takes (integer, dec, double precision, character, national ...)
    // the embedded server does not read as their types.
    static const QSet<QString> notKept = {"time", "datetimeoffset", "xml", "image", "timestamp", "rowversion", "hierarchyid",
                                          "geography", "geometry", "integer", "dec", "double", "character", "national"};
    return notKept;
}

// The type a CAST or CONVERT makes (`type` as written, lower case, `written` its first word as
// written): one the server does not have is refused in its words, one it has that the embedded
// server does not keep by name.
void checkConversionType(const QString& type, const QString& written) {
    const QString base = type.section('(', 0, 0).trimmed();
    if (keptTypes().contains(base)) {
        // A text or binary type of a length past a page's 8,000 bytes is refused; (max) is
        // the type of any length.
        static const QSet<QString> sized = {"varchar", "char", "varbinary", "binary", "nvarchar", "nchar"};
        bool ok = false;
        const int n = type.section('(', 1).section(')', 0, 0).trimmed().toInt(&ok);
        const int most = base.startsWith('n') ? 4000 : 8000;
        if (sized.contains(base) && ok && n > most)
            throw DbError(QStringLiteral("The size (%1) given to the type '%2' exceeds the maximum allowed for any data type (%3).")
                              .arg(n).arg(base).arg(most));
        return;
    }
    if (typesNotKept().contains(base) || typesNotKept().contains(written.toLower()))
        throw DbError(QStringLiteral("The data type %1 is not supported by the embedded server.").arg(written.toLower()));
    throw DbError(QStringLiteral("Type %1 is not a defined system type.").arg(written));
}

// A value of the date type is no number: the server refuses to convert one to a number type.
void checkDayConversion(const QString& from, const QString& type) {
    if (from.section('(', 0, 0).trimmed() != QLatin1String("date")) return;
    const QString base = type.section('(', 0, 0).trimmed();
    static const QSet<QString> numbers = {"int", "bigint", "smallint", "tinyint", "bit", "money", "smallmoney", "decimal", "numeric", "float", "real"};
    if (numbers.contains(base)) throw DbError(QStringLiteral("Explicit conversion from data type date to %1 is not allowed.").arg(base));
}

// The built-in functions the translation takes, each with the least and most arguments the
// server takes, checked before a call is handed to SQLite. A function the server has and the
// embedded server does not is refused by name, and a function of SQLite's own that the server
// does not have in the server's words: SQLite's function of that name (LOG, FORMAT, LENGTH,
// ...) would answer something else. Any other name is left to SQLite, whose "no such
// function" is told in the server's words.
void checkBuiltIn(const QString& written, int argc) {
    const QString name = written.toUpper();
    // A type with its length or precision (nvarchar(10)) is no call.
    if (keptTypes().contains(name.toLower()) || typesNotKept().contains(name.toLower())) return;
    struct Arity { int least, most; };
    static const QHash<QString, Arity> known = {
        {"ISNULL", {2, 2}}, {"LEN", {1, 1}}, {"LEFT", {2, 2}}, {"RIGHT", {2, 2}}, {"CHARINDEX", {2, 3}}, {"SUBSTRING", {3, 3}},
        {"DAY", {1, 1}}, {"MONTH", {1, 1}}, {"YEAR", {1, 1}}, {"REPLACE", {3, 3}}, {"STR", {1, 3}}, {"SPACE", {1, 1}},
        {"REPLICATE", {2, 2}}, {"ROUND", {2, 3}}, {"FLOOR", {1, 1}}, {"CEILING", {1, 1}}, {"ISNUMERIC", {1, 1}},
        {"ISDATE", {1, 1}}, {"NEWID", {0, 0}}, {"SCOPE_IDENTITY", {0, 0}}, {"POWER", {2, 2}}, {"REVERSE", {1, 1}},
        {"ASCII", {1, 1}}, {"CHAR", {1, 1}}, {"LTRIM", {1, 1}}, {"RTRIM", {1, 1}}, {"UPPER", {1, 1}}, {"LOWER", {1, 1}},
        {"SIGN", {1, 1}}, {"ABS", {1, 1}}, {"STUFF", {4, 4}}, {"PATINDEX", {2, 2}}, {"COL_LENGTH", {2, 2}},
        {"DATEADD", {3, 3}}, {"DATEDIFF", {3, 3}}, {"DATEPART", {2, 2}}, {"DATENAME", {2, 2}}, {"CONVERT", {2, 3}},
        {"NULLIF", {2, 2}}, {"UNICODE", {1, 1}}, {"DATALENGTH", {1, 1}}, {"GETDATE", {0, 0}},
        {"CURRENT_TRANSACTION_ID", {0, 0}},
    };
    if (const auto it = known.find(name); it != known.end()) {
        const Arity a = *it;
        if (argc >= a.least && argc <= a.most) return;
        if (a.least == a.most) throw DbError(QStringLiteral("The %1 function requires %2 argument(s).").arg(name.toLower()).arg(a.least));
        throw DbError(QStringLiteral("The %1 function requires %2 to %3 arguments.").arg(name.toLower()).arg(a.least).arg(a.most));
    }
    static const QSet<QString> serverOnly = {
        "CONCAT", "CONCAT_WS", "FORMAT", "IIF", "CHOOSE", "TRIM", "TRANSLATE", "STRING_AGG", "STRING_ESCAPE", "EOMONTH",
        "DATEFROMPARTS", "DATETIMEFROMPARTS", "DATETIME2FROMPARTS", "SMALLDATETIMEFROMPARTS", "TIMEFROMPARTS",
        "DATETIMEOFFSETFROMPARTS", "DATEDIFF_BIG", "DATETRUNC", "DATE_BUCKET", "SYSUTCDATETIME", "SYSDATETIMEOFFSET",
        "GETUTCDATE", "SWITCHOFFSET", "TODATETIMEOFFSET", "TRY_CAST", "TRY_CONVERT", "TRY_PARSE", "PARSE", "SQUARE", "SQRT",
        "LOG", "LOG10", "EXP", "PI", "SIN", "COS", "TAN", "COT", "ASIN", "ACOS", "ATAN", "ATN2", "DEGREES", "RADIANS", "RAND",
        "SOUNDEX", "DIFFERENCE", "QUOTENAME", "NCHAR", "STDEV", "STDEVP", "VAR", "VARP", "COUNT_BIG", "GROUPING", "GROUPING_ID",
        "CHECKSUM", "BINARY_CHECKSUM", "CHECKSUM_AGG", "OBJECT_ID", "OBJECT_NAME", "DB_ID", "DB_NAME", "SCHEMA_NAME",
        "TYPE_NAME", "COL_NAME", "CUME_DIST", "PERCENT_RANK", "PERCENTILE_CONT", "PERCENTILE_DISC", "APP_NAME",
        "ERROR_MESSAGE", "ERROR_NUMBER", "ERROR_LINE", "ERROR_SEVERITY", "ERROR_STATE", "ERROR_PROCEDURE", "XACT_STATE",
        "NEWSEQUENTIALID", "IDENT_SEED", "IDENT_INCR", "ROWCOUNT_BIG", "USER_ID", "SUSER_ID", "SUSER_SID", "IS_MEMBER",
        "FORMATMESSAGE", "HASHBYTES", "COMPRESS", "DECOMPRESS", "SERVERPROPERTY", "DATABASEPROPERTYEX", "OBJECTPROPERTY",
        "COLUMNPROPERTY", "LEAST", "GREATEST", "ISJSON", "JSON_VALUE", "JSON_QUERY", "JSON_MODIFY", "APPROX_COUNT_DISTINCT",
        "STRING_SPLIT", "OPENJSON", "OPENQUERY", "OPENROWSET", "OPENXML"};
    if (serverOnly.contains(name)) throw DbError(QStringLiteral("The function %1 is not supported by the embedded server.").arg(name));
    static const QSet<QString> sqliteOnly = {
        "CHANGES", "GLOB", "IFNULL", "INSTR", "LAST_INSERT_ROWID", "LENGTH", "LIKELIHOOD", "LIKELY", "LOAD_EXTENSION",
        "OCTET_LENGTH", "PRINTF", "QUOTE", "RANDOM", "RANDOMBLOB", "SUBSTR", "TOTAL_CHANGES", "TYPEOF", "UNHEX", "UNLIKELY",
        "ZEROBLOB", "GROUP_CONCAT", "TOTAL", "ACOSH", "ASINH", "ATANH", "CEIL", "COSH", "LN", "LOG2", "MOD", "POW", "SINH",
        "TANH", "TRUNC", "JULIANDAY", "UNIXEPOCH", "STRFTIME", "TIMEDIFF", "NTH_VALUE", "HEX", "LIKE", "JSON", "JSON_EXTRACT",
        "JSON_ARRAY", "JSON_OBJECT"};
    if (sqliteOnly.contains(name) || name.startsWith(QLatin1String("TSQL_")) || name.startsWith(QLatin1String("SQLITE_")))
        throw DbError(QStringLiteral("'%1' is not a recognized built-in function name.").arg(written));
}

class Tx {
public:
    Tx(const Tokens& t, const Catalog* cat, const QString& db, std::vector<int>* params, const QHash<QString, QString>* varTypes,
       const Scope* scope)
        : t(t), cat(cat), defaultDb(db), params(params), varTypes(varTypes), scope(scope) {}

    QString statement(int b, int e);

private:
    const Tokens& t;
    const Catalog* cat;
    QString defaultDb;
    std::vector<int>* params;
    const QHash<QString, QString>* varTypes;
    bool inByList = false;  // inside ORDER BY / GROUP BY, where a number is a column position
    bool inOrderBy = false;  // inside ORDER BY, where an amount sorts by its exact value
    int statementBegin = -1, statementEnd = -1;  // the statement translated
    // The tables the column names of the part being translated bind to.
    const Scope* scope = nullptr;
    struct ScopeGuard {
        const Scope*& at;
        const Scope* saved;
        ~ScopeGuard() { at = saved; }
    };

    // A literal stays in the text where its value shapes the statement: an alias, a LIKE
    // pattern (its prefix decides the index range), a column position.
    bool literalAsParameter(int i) const {
        if (!params || i == 0) return params != nullptr;
        const Token& prev = t[i - 1];
        if (prev.isWord("AS") || prev.isWord("LIKE") || prev.isWord("ESCAPE")) return false;
        if (shapingLiterals.contains(i)) return false;
        if (t[i].kind == Tok::Number && inByList) return false;
        if (t[i].kind == Tok::Number && numberShapesStatement(t[i].text)) return false;
        return true;
    }
    // The literals whose value the translation reads (a text argument of a function written
    // out, by its length): kept in the text, so that a statement of another value is
    // translated for it.
    QSet<int> shapingLiterals;
    // The texts standing in a union's column of numbers or dates (token -> the column's type).
    QHash<int, QString> unionTexts;
    QString parameter(int i) {
        params->push_back(i);
        return "?" + QString::number(params->size());
    }

    [[noreturn]] void fail(int i) const {
        const QString near = i < int(t.size()) && t[i].kind != Tok::End ? t[i].text : QStringLiteral("end of statement");
        throw DbError(QStringLiteral("Incorrect syntax near '%1'.").arg(near));
    }

    int matchParen(int i, int e) const {
        const int rp = closingParen(t, i, e);
        if (rp == e) fail(i);
        return rp;
    }

    bool isKeyword(int i) const { return t[i].kind == Tok::Ident && keywords().contains(t[i].upper); }

    // LEFT and RIGHT are joins unless a parenthesis follows.
    bool startsOperand(int i, int e) const {
        const Token& k = t[i];
        switch (k.kind) {
        case Tok::String: case Tok::Number: case Tok::Variable: case Tok::LParen: case Tok::Quoted: case Tok::Binary:
            return true;
        case Tok::Op:
            return k.text == "-" || k.text == "+" || k.text == "~";
        case Tok::Ident:
            if (k.upper == "CASE" || k.upper == "NULL") return true;
            if ((k.upper == "LEFT" || k.upper == "RIGHT") && !(i + 1 < e && t[i + 1].kind == Tok::LParen)) return false;
            return !keywords().contains(k.upper);
        default:
            return false;
        }
    }

    QString seq(int b, int e);
    // A call of a function whose body is one RETURN, written as that body over its arguments.
    bool inlinedCall(const QString& qualifiedName, const std::vector<std::pair<int, int>>& args, QString& out);
    // The expression of the computed item of the select list of the SELECT at `select` whose
    // alias is `name`; {-1, -1} when none. An ORDER BY of that name alone sorts by the item,
    // which a call around the name would not (SQLite reads a name inside an expression as
    // the table's column).
    std::pair<int, int> aliasedExpression(int select, int e, const QString& name) const;
    // CASE at i ... END at j, its results converted to the CASE's type.
    QString caseExpr(int i, int j);
    // The type a text result of a CASE or COALESCE of type `type` converts to; empty when
    // it need not (or cannot surely) be converted.
    static QString conversionOfTexts(const QString& type);
    // A money or decimal [b, e) as the text the server makes of it where a text is wanted
    // (money with two decimals, a decimal with its scale); empty for other types.
    QString exactAsText(int b, int e);
    // The result [b, e) converted to `target` when it is a text.
    QString resultAs(const QString& target, int b, int e);
    // The negation of `inner`, of type `type`: money and smallmoney keep their range (the
    // lowest money has no positive twin).
    static QString negated(const QString& inner, const QString& type);
    int arith(int i, int e, QString& out);
    int term(int i, int e, QString& out);
    int factor(int i, int e, QString& out);
    int primary(int i, int e, QString& out);
    int nameParts(int i, int e, QStringList& parts) const;
    QString resolveName(const QStringList& parts) const;
    QString function(const QStringList& parts, int lp, int rp);
    QString typeText(int b, int e) const;

    QString insertStmt(int b, int e);
    QString identitySeed(int b, int e, const QString& column, qint64& step) const;
    QString updateStmt(int b, int e);
    QString deleteStmt(int b, int e);
    bool findSource(int from, int e, const QString& name, QStringList& parts) const;
    QString createTable(int b, int e);
    QString createIndex(int b, int e);
    QString createView(int b, int e);
    QString literalFor(ColumnClass cls, int b, int e);
    // The text [b, e) (translated as `translated`) where a date is compared with it: as the
    // date it reads as, or refused as the server refuses a text that is no date.
    QString asDate(const QString& translated, int b, int e);
    // The texts alone among the bounds of the BETWEEN or the items of the IN list at `at`,
    // met by the value [start, at): each must read as that value's type when it is a date
    // or a whole number.
    void checkTextsTested(int start, int at, int e);
    // The value [b, e) written into column `col` of a table: as literalFor, and a char(n)
    // value padded to n as SQL Server stores it.
    QString valueFor(const QString& db, const QString& table, const QString& col, int b, int e);
    bool fitsTextColumn(const QString& type, int b, int e);
    // The translated value `v` as column `col` stores it (a date in its one form, when
    // `asDate`; char padded; amounts at the column's scale and in its range).
    // `from`: the type of the value stored, where known.
    QString storedValue(const QString& db, const QString& table, const QString& col, QString v, bool asDate, const QString& from = QString());
    // INSERT ... SELECT whose select cannot be rewritten value by value (TOP, UNION, *):
    // the rows are selected first and then stored column by column; empty when no column
    // needs that.
    QString insertSelectRows(const QString& head, const QString& db, const QString& table, const QStringList& cols, int i, int e);
    // `allColumns`: the statement names no columns, so the values must match the table's.
    QString insertSelect(const QString& db, const QString& table, const QStringList& cols, int i, int e, bool allColumns = false);
    void tableOf(const QStringList& parts, QString& db, QString& table) const;
    // The table an INSERT or UPDATE writes, from token i; answers the next token.
    int targetTable(int i, int e, QStringList& parts, QString& db, QString& table) const;
};

// The scope of a statement on one table: its names bind to that table's columns.
Scope tableScope(const QString& db, const QString& table, const Scope* outer) {
    Scope s;
    ScopeTable one;
    one.alias = one.table = table;
    one.db = db;
    s.tables.push_back(one);
    s.outer = outer;
    return s;
}

void append(QString& out, const QString& piece) {
    if (piece.isEmpty()) return;
    if (!out.isEmpty()) {
        const QChar last = out.back();
        const QChar first = piece.front();
        if (!(last == '(' || last == '.' || first == ')' || first == ',' || first == '.')) out += ' ';
    }
    out += piece;
}

int Tx::nameParts(int i, int e, QStringList& parts) const {
    parts.clear();
    if (t[i].kind == Tok::Dot) parts << QString();  // ".tbX" is not written, but "..x" after a db is
    else parts << t[i++].text;
    while (i < e && t[i].kind == Tok::Dot) {
        ++i;
        if (i < e && t[i].isName()) parts << t[i++].text;
        else if (i < e && t[i].isOp("*")) { parts << QStringLiteral("*"); ++i; break; }
        else parts << QString();  // the empty schema of Billing..tbX
    }
    return i;
}

static QString quoteIdent(const QString& name) {
    if (name == "*") return name;
    bool plain = !name.isEmpty() && (name[0].isLetter() || name[0] == '_');
    for (QChar c : name)
        if (!(c.isLetterOrNumber() || c == '_')) { plain = false; break; }
    static const QSet<QString> sqliteOnly = {"ABORT", "ACTION", "AFTER", "ANALYZE", "ATTACH", "CONFLICT",
        "DEFERRED", "DETACH", "EXCLUSIVE", "FAIL", "GLOB", "IGNORE", "INDEXED", "INSTEAD", "ISNULL",
        "NOTNULL", "PLAN", "PRAGMA", "QUERY", "RAISE", "REGEXP", "REINDEX", "RENAME", "ROW", "ROWS",
        "TEMP", "VACUUM", "VIRTUAL", "WITHOUT", "NOTHING", "OTHERS", "RANGE", "GROUPS", "FILTER",
        "WINDOW", "TIES", "DO", "FIRST", "LAST", "NULLS", "TRANSACTION", "CURRENT", "RECURSIVE",
        "GENERATED", "ALWAYS", "MATERIALIZED", "RETURNING", "EXCLUDE", "PRECEDING", "FOLLOWING",
        "UNBOUNDED", "IMMEDIATE", "REPLACE", "OF", "NO", "KEY", "INDEX", "ORDER", "GROUP", "TABLE",
        "VALUES", "SET", "DEFAULT", "CHECK", "REFERENCES", "CASCADE", "RESTRICT", "TRIGGER", "VIEW",
        "COLUMN", "ADD", "TO", "USING", "NATURAL", "LIMIT", "OFFSET", "ESCAPE", "COLLATE", "CAST",
        "CASE", "ELSE", "END", "THEN", "WHEN", "WHERE", "FROM", "SELECT", "AS", "ON", "BY", "IN", "IS",
        "NOT", "NULL", "AND", "OR", "ALL", "DISTINCT", "UNION", "EXCEPT", "INTERSECT", "EXISTS",
        "BETWEEN", "LIKE", "INTO", "JOIN", "LEFT", "RIGHT", "FULL", "INNER", "OUTER", "CROSS", "DELETE",
        "INSERT", "UPDATE", "CREATE", "DROP", "ALTER", "BEGIN", "COMMIT", "ROLLBACK", "UNIQUE",
        "PRIMARY", "FOREIGN", "CONSTRAINT", "DATABASE", "SAVEPOINT", "RELEASE", "IF", "DESC", "ASC"};
    if (plain && !sqliteOnly.contains(name.toUpper())) return name;
    QString q = name;
    q.replace('"', QStringLiteral("\"\""));
    return '"' + q + '"';
}

QString Tx::resolveName(const QStringList& parts) const {
    const int n = int(parts.size());
    if (n >= 3 && cat && cat->isDatabase(parts[n - 3]))
        return (cat->isTemporaryView(parts[n - 3], parts[n - 1]) ? QStringLiteral("temp") : parts[n - 3]) + '.' +
               quoteIdent(parts[n - 1]);
    if (n == 2 && parts[0].compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0) return quoteIdent(parts[1]);
    QString out;
    for (int k = 0; k < n; ++k) {
        if (k) out += '.';
        out += quoteIdent(parts[k]);
    }
    return out;
}

void Tx::tableOf(const QStringList& parts, QString& db, QString& table) const {
    const int n = int(parts.size());
    table = parts.value(n - 1);
    db = (n >= 3 && cat && cat->isDatabase(parts[n - 3])) ? parts[n - 3] : QString();
}

QString Tx::typeText(int b, int e) const {
    QString s;
    for (int j = b; j < e; ++j) s += t[j].text;
    return s.toLower();
}

// Whether a value of type `from` goes into a parameter of type `to` unchanged: the same
// type, or a shorter text into a longer one.
static bool passesUnchanged(const QString& from, const QString& to) {
    if (from.isEmpty()) return false;
    if (from == to) return true;
    const auto text = [](const QString& type) { return type.startsWith(QLatin1String("varchar(")) ? lengthOf(type) : -1; };
    const int f = text(from), p = text(to);
    return f > 0 && p > 0 && f <= p;
}

bool Tx::inlinedCall(const QString& qualifiedName, const std::vector<std::pair<int, int>>& args, QString& out) {
    QString body;
    QStringList names, types;
    if (!cat || !cat->inlineFunction(qualifiedName, body, names, types) || int(args.size()) != names.size()) return false;
    // The body's SQLite text read by the server's own lexer: its names, and its parameters'
    // places.
    const Tokens bodyTokens = tokenize(body);
    const auto bodyNames = [&](const QString& lower) {
        return std::any_of(bodyTokens.begin(), bodyTokens.end(), [&](const Token& k) { return k.isName() && k.text.toLower() == lower; });
    };
    QStringList values;
    for (size_t k = 0; k < args.size(); ++k) {
        const auto [b, e] = args[k];
        const QString& type = types.at(int(k));
        // An argument stands in the body as often as its parameter does: only a value that
        // costs nothing to read again is put there, and only where it keeps its value.
        bool passes = false;
        if (e - b == 1 && t[b].isWord("NULL")) {
            passes = true;
        } else if (e - b == 1 && t[b].kind == Tok::String) {
            shapingLiterals.insert(b);
            passes = !t[b].unicode && passesUnchanged(QStringLiteral("varchar(%1)").arg(std::max<qsizetype>(1, t[b].text.size())), type);
        } else if (e - b == 1 && t[b].kind == Tok::Number) {
            bool whole = false;
            const qint64 v = t[b].text.toLongLong(&whole);
            passes = type == QLatin1String("int") && whole && v <= 2147483647;
        } else if (e - b == 1 && t[b].kind == Tok::Variable) {
            passes = varTypes && passesUnchanged(varTypes->value(t[b].text.toLower()), type);
        } else if (t[b].isName() && (e - b) % 2 == 1) {
            bool column = true;
            for (int j = b + 1; j < e; j += 2) column = column && t[j].kind == Tok::Dot && t[j + 1].isName();
            if (column) {
                // A column named in the body's own queries would be read from the body's
                // tables there: a bare column is put only into a body that reads none, and
                // a qualified one only where the body names nothing of its qualifier's name.
                const bool safe = e - b == 1 ? !bodyNames(QStringLiteral("select"))
                                             : t[e - 3].kind == Tok::Ident && !bodyNames(t[e - 3].text.toLower());
                passes = safe && passesUnchanged(expressionType(t, b, e, cat, varTypes, scope), type);
            }
        }
        if (!passes) return false;
        values << "(" + seq(b, e) + ")";
    }
    // Each parameter written as its argument; the rest of the text as it stands.
    out = QStringLiteral("(");
    qsizetype from = 0;
    for (const Token& k : bodyTokens) {
        const qsizetype at = k.kind == Tok::Variable ? names.indexOf(k.text.toLower()) : -1;
        if (at < 0) continue;
        out += QStringView(body).mid(from, k.pos - from);
        out += values.at(at);
        from = k.pos + k.text.size();
    }
    out += QStringView(body).mid(from);
    out += u')';
    return true;
}

QString Tx::function(const QStringList& parts, int lp, int rp) {
    const auto args = commaSplit(t, lp + 1, rp);
    auto argText = [&](size_t k) { return k < args.size() ? seq(args[k].first, args[k].second) : QString(); };
    auto allArgs = [&](size_t from) {
        QString s;
        for (size_t k = from; k < args.size(); ++k) {
            if (k > from) s += ", ";
            s += seq(args[k].first, args[k].second);
        }
        return s;
    };
    const int n = int(parts.size());
    const QString name = parts.last().toUpper();
    // A user function: Billing.dbo.fnX(...), Billing..fnX(...) or dbo.fnX(...).
    if (n >= 2) {
        QString db;
        if (n >= 3 && cat && cat->isDatabase(parts[n - 3])) db = parts[n - 3];
        else if (n == 2 && parts[0].compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0) db = defaultDb.isEmpty() ? QStringLiteral("Billing") : defaultDb;
        if (!db.isEmpty()) {
            QString inlined;
            if (inlinedCall((db + '.' + parts.last()).toLower(), args, inlined)) return inlined;
            QString s = "tsql_udf(" + quoteLiteral((db + '.' + parts.last()).toLower());
            if (!args.empty()) s += ", " + allArgs(0);
            return s + ")";
        }
    }
    if (n == 1) checkBuiltIn(parts.last(), int(args.size()));
    if (name == "CONVERT") {
        if (args.size() < 2) fail(lp);
        const QString type = typeText(args[0].first, args[0].second);
        checkConversionType(type, t[args[0].first].text);
        QString s = "tsql_convert(" + quoteLiteral(type) + ", " + argText(1);
        // The style of money and dates applies only to values of that type.
        const QString from = expressionType(t, args[1].first, args[1].second, cat, varTypes, scope);
        checkDayConversion(from, type);
        s += ", " + (args.size() > 2 ? argText(2) : QStringLiteral("NULL")) + ", " + quoteLiteral(from);
        s += ")";
        if (type.startsWith("datetime") || type.startsWith("smalldatetime") || type == "date") s += " COLLATE TSQL";
        return s;
    }
    if (name == "CAST") {
        int depth = 0, as = -1;
        for (int j = lp + 1; j < rp; ++j) {
            if (t[j].kind == Tok::LParen) ++depth;
            else if (t[j].kind == Tok::RParen) --depth;
            else if (depth == 0 && t[j].isWord("AS")) as = j;
        }
        if (as < 0) fail(lp);
        const QString type = typeText(as + 1, rp);
        checkConversionType(type, t[as + 1].text);
        const QString from = expressionType(t, lp + 1, as, cat, varTypes, scope);
        checkDayConversion(from, type);
        QString s = "tsql_convert(" + quoteLiteral(type) + ", " + seq(lp + 1, as) + ", NULL, " + quoteLiteral(from) + ")";
        if (type.startsWith("datetime") || type.startsWith("smalldatetime") || type == "date") s += " COLLATE TSQL";
        return s;
    }
    if (name == "DATEADD" || name == "DATEDIFF" || name == "DATEPART" || name == "DATENAME") {
        if (args.empty()) fail(lp);
        const QString part = datePartWord(typeText(args[0].first, args[0].second));
        const size_t dateArg = name == "DATEADD" ? 2 : 1;
        checkDatePart(name, t[args[0].first].text,
                      args.size() > dateArg ? expressionType(t, args[dateArg].first, args[dateArg].second, cat, varTypes, scope) : QString());
        QString s = "tsql_" + name.toLower() + "(" + quoteLiteral(part);
        if (args.size() > 1) s += ", " + allArgs(1);
        // DATEADD keeps its date type's range: a day may reach 9999 from the year 1.
        if (name == "DATEADD" && args.size() == 3) {
            const QString dateType = expressionType(t, args[2].first, args[2].second, cat, varTypes, scope).section('(', 0, 0).trimmed();
            s += ", " + quoteLiteral(dateType == "date" || dateType == "smalldatetime" || dateType == "datetime2" ? dateType : QStringLiteral("datetime"));
        }
        s += ")";
        if (name == "DATEADD") s += " COLLATE TSQL";
        return s;
    }
    if (name == "ISNULL" && args.size() == 2) {
        // The replacement takes the first argument's type, length included: a shorter
        // first argument cuts it, a number converts it.
        const QString first = expressionType(t, args[0].first, args[0].second, cat, varTypes, scope);
        const QString base = first.section('(', 0, 0).trimmed();
        static const QSet<QString> lengthTexts = {"varchar", "char", "nvarchar", "nchar"};
        static const QSet<QString> numbers = {"int", "bigint", "smallint", "tinyint", "money", "smallmoney", "decimal", "numeric"};
        if ((lengthTexts.contains(base) && first.contains('(')) || (numbers.contains(base) && !first.startsWith(QLatin1String("int(")))) {
            const QString second = expressionType(t, args[1].first, args[1].second, cat, varTypes, scope);
            if (convertsToItself(second, first)) return "ifnull(" + argText(0) + ", " + argText(1) + ")";
            return "ifnull(" + argText(0) + ", tsql_convert(" + quoteLiteral(first) + ", " + argText(1) + ", NULL, " + quoteLiteral(second) +
                   "))" + (lengthTexts.contains(base) ? " COLLATE TSQL" : "");
        }
    }
    // An aggregate over a window (SUM(x) OVER (...)) is followed by its window: it can be
    // given no wrapping call.
    const bool windowed = rp + 1 < int(t.size()) && t[rp + 1].isWord("OVER");
    if (name == "SUM" && args.size() == 1) {
        // Amounts sum exactly; whole numbers and floats sum as SQLite sums them. A sum keeps
        // the range of its type: money's, or int's for every smaller whole number.
        const int from = t[args[0].first].isWord("DISTINCT") ? args[0].first + 1 : args[0].first;
        const QString type = expressionType(t, from, args[0].second, cat, varTypes, scope);
        const QString base = type.section('(', 0, 0).trimmed();
        static const QSet<QString> ints = {"int", "bigint", "smallint", "tinyint"};
        if (!windowed && (base == "int" || base == "smallint" || base == "tinyint" || base == "bit"))
            return "tsql_int(sum(" + allArgs(0) + "), 'int')";
        if (!isFloatType(type) && !ints.contains(base)) {
            if (!windowed && isMoneyType(type)) return "tsql_scale(tsql_sum(" + allArgs(0) + "), 4, 1, 'money')";
            return "tsql_sum(" + allArgs(0) + ")";
        }
    }
    if ((name == "MIN" || name == "MAX") && args.size() == 1 && !windowed) {
        // Amounts that may be held in their exact form take their least or greatest by the
        // exact order.
        const int from = t[args[0].first].isWord("DISTINCT") ? args[0].first + 1 : args[0].first;
        if (mayHoldExactForm(expressionType(t, from, args[0].second, cat, varTypes, scope)))
            return (name == "MIN" ? "tsql_min(" : "tsql_max(") + allArgs(0) + ")";
    }
    if (name == "ABS" && args.size() == 1 && isMoneyType(expressionType(t, args[0].first, args[0].second, cat, varTypes, scope))) {
        // The smallest money has no positive twin: its ABS overflows as on the server.
        const QString type = expressionType(t, args[0].first, args[0].second, cat, varTypes, scope).section('(', 0, 0).trimmed();
        return "tsql_scale(tsql_abs(" + argText(0) + "), 4, 1, " + quoteLiteral(type) + ")";
    }
    if (name == "DATALENGTH" && args.size() == 1) {
        // The bytes of the value's type: a fixed size for numbers and dates, one per
        // character of a varchar, two of an nvarchar.
        const QString type = expressionType(t, args[0].first, args[0].second, cat, varTypes, scope);
        const QString base = type.section('(', 0, 0).trimmed();
        static const QHash<QString, int> fixed = {{"int", 4}, {"bigint", 8}, {"smallint", 2}, {"tinyint", 1}, {"bit", 1}, {"money", 8},
                                                  {"smallmoney", 4}, {"datetime", 8}, {"smalldatetime", 4}, {"float", 8}, {"real", 4}};
        if (base == "decimal" || base == "numeric") {
            const int p = type.contains('(') ? type.section('(', 1).section(')', 0, 0).section(',', 0, 0).trimmed().toInt() : 18;
            const int size = p <= 9 ? 5 : p <= 19 ? 9 : p <= 28 ? 13 : 17;
            return "CASE WHEN (" + argText(0) + ") IS NULL THEN NULL ELSE " + QString::number(size) + " END";
        }
        if (fixed.contains(base))
            return "CASE WHEN (" + argText(0) + ") IS NULL THEN NULL ELSE " + QString::number(fixed.value(base)) + " END";
        return "tsql_datalength(" + argText(0) + ", " + (base == "nvarchar" || base == "nchar" || base == "ntext" ? "2" : "1") + ")";
    }
    if (name == "AVG" && args.size() == 1) {
        const int from = t[args[0].first].isWord("DISTINCT") ? args[0].first + 1 : args[0].first;
        const QString type = expressionType(t, from, args[0].second, cat, varTypes, scope);
        const int scale = exactScale(type);
        if (scale >= 0) {
            // AVG of money is money; of a decimal, at least six decimals, truncated.
            const bool money = isMoneyType(type);
            const QString tail = ", " + QString::number(money ? 4 : std::max(scale, 6)) + (money ? ", 0)" : ", 1)");
            if (from != args[0].first) return "tsql_avgof(tsql_avgparts(" + allArgs(0) + ")" + tail;
            return "tsql_avg(" + allArgs(0) + tail;
        }
    }
    if (name == "AVG" && args.size() == 1) {
        // AVG of whole numbers is a whole number, truncated, also where an expression goes on with it.
        const int from = t[args[0].first].isWord("DISTINCT") ? args[0].first + 1 : args[0].first;
        static const QSet<QString> ints = {"int", "bigint", "smallint", "tinyint"};
        if (ints.contains(expressionType(t, from, args[0].second, cat, varTypes, scope).section('(', 0, 0)))
            return "CAST(avg(" + allArgs(0) + ") AS INTEGER)";
    }
    if (name == "COALESCE" && cat && args.size() >= 2) {
        // As a CASE: the arguments take the type of highest precedence among them.
        const QString target = conversionOfTexts(expressionType(t, parts.size() == 1 ? lp - 1 : lp, rp + 1, cat, varTypes, scope));
        if (!target.isEmpty()) {
            QStringList pieces;
            for (const auto& [ab, ae] : args) pieces << resultAs(target, ab, ae);
            return "coalesce(" + pieces.join(", ") + ")";
        }
    }
    if (name == "POWER" && args.size() == 2) {
        // POWER answers the type of its first argument: a whole number's power is whole and
        // held to that type's range.
        const QString whole = wholeLimit(expressionType(t, args[0].first, args[0].second, cat, varTypes, scope));
        if (!whole.isEmpty()) return "tsql_power(" + allArgs(0) + ", " + quoteLiteral(whole) + ")";
    }
    if (name == "REPLICATE" && args.size() == 2) {
        // Repeated up to 8,000 bytes unless the text is of a (max) type: 8,000 characters
        // of a varchar, 4,000 of an nvarchar.
        const QString type = expressionType(t, args[0].first, args[0].second, cat, varTypes, scope).toLower();
        const QString base = type.section('(', 0, 0).trimmed();
        const int cut = type.contains(QLatin1String("(max)")) || base == "text" || base == "ntext" ? -1 : base.startsWith('n') ? 4000 : 8000;
        return "tsql_replicate(" + allArgs(0) + ", " + QString::number(cut) + ") COLLATE TSQL";
    }
    if (name == "GETDATE" || name == "CURRENT_TIMESTAMP" || name == "SYSDATETIME")
        return QStringLiteral("tsql_getdate() COLLATE TSQL");
    if (name == "USER_NAME" || name == "SUSER_SNAME" || name == "SUSER_NAME") return QStringLiteral("'dbo'");
    if (name == "HOST_NAME") return QStringLiteral("'LOCALHOST'");
    if (name == "IDENT_CURRENT") return QStringLiteral("last_insert_rowid()");
    const auto it = fnMap().rename.find(name);
    const QString fname = it != fnMap().rename.end() ? *it : resolveName(parts);
    static const QSet<QString> texts = {"ISNULL", "LEFT", "RIGHT", "SUBSTRING", "LTRIM", "RTRIM", "UPPER", "LOWER",
                                        "REPLACE", "COALESCE", "STUFF", "REPLICATE", "REVERSE"};
    static const QSet<QString> ofText = {"LEN", "LEFT", "RIGHT", "SUBSTRING", "LTRIM", "RTRIM", "UPPER", "LOWER", "REPLACE", "STUFF", "REVERSE"};
    if (ofText.contains(name) && !args.empty()) {
        const QString first = exactAsText(args[0].first, args[0].second);
        if (!first.isEmpty()) {
            const QString rest = allArgs(1);
            return fname + "(" + first + (rest.isEmpty() ? QString() : ", " + rest) + ")" + (texts.contains(name) ? " COLLATE TSQL" : "");
        }
    }
    if (texts.contains(name)) return fname + "(" + allArgs(0) + ") COLLATE TSQL";
    return fname + "(" + allArgs(0) + ")";
}

std::pair<int, int> Tx::aliasedExpression(int select, int e, const QString& name) const {
    if (select < 0) return {-1, -1};
    int ls = select + 1;
    if (ls < e && (t[ls].isWord("DISTINCT") || t[ls].isWord("ALL"))) ++ls;
    if (ls < e && t[ls].isWord("TOP")) {
        ++ls;
        if (ls < e && t[ls].kind == Tok::LParen) ls = matchParen(ls, e);
        ++ls;
    }
    static const QSet<QString> listEnds = {"FROM", "INTO", "WHERE", "GROUP", "ORDER", "HAVING", "UNION", "EXCEPT", "INTERSECT", "OPTION"};
    int le = ls, depth = 0;
    for (; le < e; ++le) {
        if (t[le].kind == Tok::LParen) ++depth;
        else if (t[le].kind == Tok::RParen) --depth;
        else if (depth == 0 && t[le].kind == Tok::Ident && listEnds.contains(t[le].upper)) break;
    }
    for (auto [ib, ie] : commaSplit(t, ls, le)) {
        if (ie - ib < 2) continue;  // a lone column keeps its own name
        QString alias;
        int xb = ib, xe = ie;
        if (t[ib].isName() && t[ib + 1].isOp("=")) { alias = t[ib].text; xb = ib + 2; }
        else if (t[ie - 1].isName() && t[ie - 2].kind != Tok::Dot) { alias = t[ie - 1].text; xe = t[ie - 2].isWord("AS") ? ie - 2 : ie - 1; }
        if (alias.compare(name, Qt::CaseInsensitive) != 0) continue;
        // A column (perhaps qualified) named as itself is no expression.
        bool column = t[xb].isName();
        for (int j = xb + 1; j < xe && column; ++j) column = t[j].kind == Tok::Dot || (t[j].isName() && t[j - 1].kind == Tok::Dot);
        if (column && t[xe - 1].text.compare(name, Qt::CaseInsensitive) == 0) return {-1, -1};
        return {xb, xe};
    }
    return {-1, -1};
}

QString Tx::conversionOfTexts(const QString& type) {
    // A decimal's precision from its results is not sure enough to convert a text to.
    // A datetime is above every text too: a text result becomes a datetime, or fails.
    static const QSet<QString> numbers = {"int", "bigint", "smallint", "tinyint", "money", "smallmoney", "float", "real", "datetime", "smalldatetime"};
    const QString base = type.section('(', 0, 0).trimmed();
    return numbers.contains(base) ? base : QString();
}

QString Tx::resultAs(const QString& target, int b, int e) {
    if (!target.isEmpty() && typeFamily(expressionType(t, b, e, cat, varTypes, scope)) == 't')
        return "tsql_convert(" + quoteLiteral(target) + ", " + seq(b, e) + ", NULL, 'varchar')";
    return seq(b, e);
}

// A CASE answers the type of highest precedence among its results: a text result
// converts to a number type when the others are numbers, and fails as the server fails
// when it is no number.
QString Tx::caseExpr(int i, int j) {
    const QString target = cat ? conversionOfTexts(expressionType(t, i, j + 1, cat, varTypes, scope)) : QString();
    if (target.isEmpty()) return "CASE " + seq(i + 1, j) + " END";
    QString out = QStringLiteral("CASE");
    int depth = 0, caseDepth = 0, start = i + 1;
    const Token* word = nullptr;  // the WHEN, THEN or ELSE that starts the part
    auto part = [&](int end) {
        if (end <= start) return;
        const bool result = word && (word->isWord("THEN") || word->isWord("ELSE"));
        append(out, result ? resultAs(target, start, end) : seq(start, end));
    };
    for (int k = i + 1; k < j; ++k) {
        const Token& w = t[k];
        if (w.kind == Tok::LParen) ++depth;
        else if (w.kind == Tok::RParen) --depth;
        else if (w.isWord("CASE")) ++caseDepth;
        else if (w.isWord("END")) --caseDepth;
        else if (depth == 0 && caseDepth == 0 && (w.isWord("WHEN") || w.isWord("THEN") || w.isWord("ELSE"))) {
            part(k);
            append(out, w.upper);
            word = &w;
            start = k + 1;
        }
    }
    part(j);
    append(out, QStringLiteral("END"));
    return out;
}

int Tx::primary(int i, int e, QString& out) {
    const Token& k = t[i];
    switch (k.kind) {
    case Tok::String: {
        out = literalAsParameter(i) ? parameter(i) : quoteLiteral(k.text);
        // A text in a union's column of numbers or dates is one of them (and fails as the
        // server fails it when it is none), so that the union sorts and joins it as such.
        if (const auto typed = unionTexts.constFind(i); typed != unionTexts.constEnd()) {
            if (*typed == QLatin1String("int") || *typed == QLatin1String("bigint")) out = "tsql_int(" + out + ", " + quoteLiteral(*typed) + ")";
            else out = "tsql_convert(" + quoteLiteral(*typed) + ", " + out + ", NULL, 'varchar')";
            return i + 1;
        }
        // Every text compares as SQL Server's collation does, also where no column's
        // collation applies: a literal against a variable, an expression or a literal.
        const bool pattern = i > 0 && (t[i - 1].isWord("LIKE") || t[i - 1].isWord("ESCAPE") || t[i - 1].isWord("AS"));
        if (!pattern) out += QStringLiteral(" COLLATE TSQL");
        return i + 1;
    }
    case Tok::Binary: {
        if (!binaryConstantAlone(t, statementBegin, statementEnd, i)) refuseBinaryConstant();
        // An odd count of digits is read as if a 0 led them.
        const QString digits = k.text.mid(2);
        out = "X'" + QString(digits.size() % 2, u'0') + digits + "'";
        return i + 1;
    }
    case Tok::Number:
        if (exactLiteral(k.text, false, out)) return i + 1;
        out = literalAsParameter(i) ? parameter(i) : k.text;
        return i + 1;
    case Tok::Variable: {
        const QString u = k.text.toUpper();
        if (u == "@@IDENTITY") out = QStringLiteral("tsql_last_identity()");
        else if (u == "@@ROWCOUNT") out = QStringLiteral("@__rowcount");
        else if (u == "@@DATEFIRST") out = QStringLiteral("tsql_datefirst()");
        else if (u == "@@ERROR") out = QStringLiteral("0");
        else if (u == "@@TRANCOUNT") out = QStringLiteral("@__trancount");
        else if (u == "@@FETCH_STATUS") out = QStringLiteral("@__fetch_status");
        else out = k.text.toLower() + QStringLiteral(" COLLATE TSQL");
        return i + 1;
    }
    case Tok::LParen: {
        const int rp = matchParen(i, e);
        out = seq(i + 1, rp);
        // A subquery where one value stands answers one row at most, checked as it runs.
        if (i + 1 < rp && t[i + 1].isWord("SELECT") && isScalarSubquery(t, i)) out = singleRowSubquery(t, i, rp, out);
        out = "(" + out + ")";
        return rp + 1;
    }
    case Tok::Ident:
        if (k.upper == "NULL") { out = QStringLiteral("NULL"); return i + 1; }
        if (k.upper == "CASE") {
            int depth = 0, j = i;
            for (; j < e; ++j) {
                if (t[j].isWord("CASE")) ++depth;
                else if (t[j].isWord("END") && --depth == 0) break;
            }
            if (j >= e) fail(i);
            out = caseExpr(i, j);
            return j + 1;
        }
        [[fallthrough]];
    case Tok::Quoted: {
        QStringList parts;
        int j = nameParts(i, e, parts);
        if (j < e && t[j].kind == Tok::LParen && k.kind == Tok::Ident) {
            const int rp = matchParen(j, e);
            out = function(parts, j, rp);
            return rp + 1;
        }
        // Old-style table hint right after a table name: tbX (NOLOCK)
        out = resolveName(parts);
        if (j + 2 < e && t[j].kind == Tok::LParen && t[j + 1].isWord("NOLOCK") && t[j + 2].kind == Tok::RParen) j += 3;
        return j;
    }
    default:
        fail(i);
    }
}

QString Tx::exactAsText(int b, int e) {
    if (!cat) return {};
    const QString type = expressionType(t, b, e, cat, varTypes, scope);
    if (exactScale(type) < 0) return {};
    return "tsql_convert('varchar', " + seq(b, e) + ", NULL, " + quoteLiteral(type) + ")";
}

QString Tx::negated(const QString& inner, const QString& type) {
    if (!isMoneyType(type)) return "tsql_neg(" + inner + ")";
    return "tsql_scale(tsql_neg(" + inner + "), 4, 1, " + quoteLiteral(type.section('(', 0, 0).trimmed()) + ")";
}

int Tx::factor(int i, int e, QString& out) {
    if (t[i].kind == Tok::Op && (t[i].text == "-" || t[i].text == "+" || t[i].text == "~")) {
        if (i + 1 >= e) fail(i);
        // A negative amount of more digits than a double keeps is written whole, not
        // negated in SQLite, which would read it as a double first.
        if (t[i].text == "-" && t[i + 1].kind == Tok::Number && exactLiteral(t[i + 1].text, true, out)) return i + 2;
        QString inner;
        const int j = factor(i + 1, e, inner);
        // An amount that may be held in its exact form (or a value whose type cannot be
        // told) is negated exactly; SQLite would read the exact form as a double first.
        if (t[i].text == "-" && t[i + 1].kind != Tok::Number) {
            const QString type = expressionType(t, i + 1, j, cat, varTypes, scope);
            if (type.isEmpty() || mayHoldExactForm(type)) {
                out = negated(inner, type);
                return j;
            }
        }
        out = (t[i].text == "+" ? QString() : t[i].text) + inner;
        return j;
    }
    return primary(i, e, out);
}

// *, / and % work on the exact value of money and decimals at the scale of the result's
// type (T-SQL's rules), and a zero divisor fails whatever the operands' types.
int Tx::term(int i, int e, QString& out) {
    const int start = i;
    i = factor(i, e, out);
    while (i < e && t[i].kind == Tok::Op && (t[i].text == "*" || t[i].text == "/" || t[i].text == "%")) {
        QString rhs;
        const QString op = t[i].text;
        const int at = i;
        if (i + 1 >= e || !startsOperand(i + 1, e)) fail(i);
        i = factor(i + 1, e, rhs);
        if (op == "%") {
            out = "tsql_mod(" + out + ", " + rhs + ")";
            continue;
        }
        const QString lt = expressionType(t, start, at, cat, varTypes, scope), rt = expressionType(t, at + 1, i, cat, varTypes, scope);
        const bool known = !lt.isEmpty() && !rt.isEmpty();
        const QString type = expressionType(t, start, i, cat, varTypes, scope);
        const int scale = known ? exactScale(type) : -1;
        const bool money = isMoneyType(type);
        // An exact result names its type, whose range it must keep.
        const QString range = scale >= 0 ? ", " + quoteLiteral(money ? type.section('(', 0, 0).trimmed() : type) : QString();
        if (op == "*") {
            // A product of operands of unknown type is kept exact, as it stands.
            if (isFloatType(lt) || isFloatType(rt)) out += " * " + rhs;
            else if (scale >= 0) out = "tsql_mul(" + out + ", " + rhs + ", " + QString::number(scale) + range + ")";
            else if (!known) out = "tsql_mul(" + out + ", " + rhs + ", -1)";
            else if (!wholeLimit(type).isEmpty()) out = "tsql_mul(" + out + ", " + rhs + ", -1, " + quoteLiteral(wholeLimit(type)) + ")";
            else out += " * " + rhs;
        } else if (scale >= 0) {
            // The quotient is cut at the scale of its type: money's at four decimals, a
            // decimal's at its scale, never rounded.
            out = "tsql_div(" + out + ", " + rhs + ", " + QString::number(scale) + ", 1" + range + ")";
        } else {
            out = "tsql_div(" + out + ", " + rhs + (typeFamily(type) == 'n' && isFloatType(type) ? ", -2, 0)" : ", -1, 0)");
        }
    }
    return i;
}

// T-SQL's + joins texts and adds numbers, and + and - move dates by days, depending on
// the operands' types, which are known only when the row is read: so both become calls
// that decide per value.
// Numbers add exactly, unless one side is a binary float.
int Tx::arith(int i, int e, QString& out) {
    const int start = i;
    i = term(i, e, out);
    while (i < e && t[i].kind == Tok::Op && (t[i].text == "+" || t[i].text == "-")) {
        const bool plus = t[i].text == "+";
        const int op = i;
        if (i + 1 >= e || !startsOperand(i + 1, e)) fail(i);
        QString rhs;
        i = term(i + 1, e, rhs);
        const QString lt = expressionType(t, start, op, cat, varTypes, scope), rt = expressionType(t, op + 1, i, cat, varTypes, scope);
        // A date, unlike a datetime, is not moved by a number of days: the server refuses the
        // operands whatever their values.
        const QString lb = lt.section('(', 0, 0).trimmed(), rb = rt.section('(', 0, 0).trimmed();
        if ((lb == "date" && typeFamily(rt) == 'n') || (rb == "date" && typeFamily(lt) == 'n'))
            throw DbError(QStringLiteral("Operand type clash: %1 is incompatible with %2").arg(lb, rb));
        const bool binary = isFloatType(lt) || isFloatType(rt);
        // A sum of money names its type, whose range it must keep.
        const QString type = !binary && !lt.isEmpty() && !rt.isEmpty() ? expressionType(t, start, i, cat, varTypes, scope) : QString();
        const QString whole = wholeLimit(type);
        const QString tail = binary ? QStringLiteral(", 1)")
                             : isMoneyType(type) ? ", 0, " + quoteLiteral(type.section('(', 0, 0).trimmed()) + ")"
                             : !whole.isEmpty() ? ", 0, " + quoteLiteral(whole) + ")"
                                                : QStringLiteral(")");
        // Two texts of which neither is of a (max) type join up to 8,000 bytes.
        const auto isMax = [](const QString& type, const QString& base) {
            return type.contains(QLatin1String("(max)"), Qt::CaseInsensitive) || base == "text" || base == "ntext";
        };
        if (plus && typeFamily(lt) == 't' && typeFamily(rt) == 't' && !isMax(lt, lb) && !isMax(rt, rb)) {
            out = "tsql_join(" + out + ", " + rhs + (lb.startsWith('n') || rb.startsWith('n') ? ", 4000)" : ", 8000)");
            continue;
        }
        out = (plus ? "tsql_add(" : "tsql_sub(") + out + ", " + rhs + tail;
    }
    return i;
}

bool isDateFamily(const QString& type) {
    const QString base = type.section('(', 0, 0).trimmed();
    return base == "datetime" || base == "smalldatetime" || base == "date";
}

QString Tx::asDate(const QString& translated, int b, int e) {
    if (e == b + 1 && t[b].kind == Tok::String) {
        // A date text written in the statement stays as it is, compared as the date it is
        // (the collation reads it); one that is no date is refused now.
        const QString date = normalizeDateText(t[b].text);
        if (date.isNull()) throw DbError(dateConversionError(t[b].text));
        if (date < QLatin1String("1753"))
            throw DbError(QStringLiteral("The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."));
        return translated;
    }
    return "tsql_convert('datetime', " + translated + ", NULL, 'varchar')";
}

void Tx::checkTextsTested(int start, int at, int e) {
    const QString type = expressionType(t, start, at, cat, varTypes, scope);
    const QString whole = wholeLimit(type);
    if (!isDateFamily(type) && whole.isEmpty()) return;
    auto check = [&](int k) {
        if (isDateFamily(type)) {
            asDate(QString(), k, k + 1);
            return;
        }
        // Converted as CAST converts it: '2.5' is no int, '3000000000' overflows one.
        QVariant converted;
        QString error;
        if (!convertText(whole, t[k].text, converted, error)) throw DbError(error);
    };
    const int j = at + (t[at].isWord("NOT") ? 2 : 1);
    if (j >= e) return;
    if (t[j - 1].isWord("IN")) {
        if (t[j].kind != Tok::LParen) return;
        for (auto [ib, ie] : commaSplit(t, j + 1, closingParen(t, j, e)))
            if (ie == ib + 1 && t[ib].kind == Tok::String) check(ib);
        return;
    }
    // BETWEEN lo AND hi: each bound that is a text alone.
    int depth = 0, andAt = -1;
    for (int k = j; k < e && andAt < 0; ++k) {
        if (t[k].kind == Tok::LParen) ++depth;
        else if (t[k].kind == Tok::RParen) --depth;
        else if (depth == 0 && t[k].isWord("AND")) andAt = k;
    }
    if (andAt < 0) return;
    if (andAt == j + 1 && t[j].kind == Tok::String) check(j);
    if (andAt + 1 < e && t[andAt + 1].kind == Tok::String && (andAt + 2 >= e || t[andAt + 2].kind != Tok::Op)) check(andAt + 1);
}

QString Tx::literalFor(ColumnClass cls, int b, int e) {
    if (e == b + 1 && t[b].kind == Tok::String) {
        if (cls == ColumnClass::Date) {
            const QString d = normalizeDateText(t[b].text);
            if (!d.isNull()) return quoteLiteral(d);
        } else if (cls == ColumnClass::Bit) {
            const QString v = t[b].text.trimmed().toLower();
            if (v == "true" || v == "1") return QStringLiteral("1");
            if (v == "false" || v == "0") return QStringLiteral("0");
            // Any other text converts as the server converts it to a bit: a whole number is
            // 1 unless 0, anything else ('yes') is refused.
            return "tsql_convert('bit', " + seq(b, e) + ", NULL, 'varchar')";
        }
    }
    return seq(b, e);
}

QString Tx::valueFor(const QString& db, const QString& table, const QString& col, int b, int e) {
    if (!cat) return seq(b, e);
    const ColumnClass cls = cat->columnClass(db, table, col);
    QString v = literalFor(cls, b, e);
    // A text written into a bit column (a variable, a column, an expression) converts as
    // a literal does: 'yes' is refused, never stored as text.
    if (cls == ColumnClass::Bit && !(e == b + 1 && t[b].kind == Tok::String) && typeFamily(expressionType(t, b, e, cat, varTypes, scope)) == 't')
        return "tsql_convert('bit', " + v + ", NULL, 'varchar')";
    // A date written from a variable, a parameter or an expression is stored in the one
    // form every date has, so that comparisons and reports find it; a text that is no
    // date fails as it would on the server.
    // A written date before datetime's first year is converted too, to fail as there.
    const bool literalDate = e == b + 1 && t[b].kind == Tok::String && !normalizeDateText(t[b].text).isNull() &&
                             normalizeDateText(t[b].text) >= QLatin1String("1753");
    const bool asDate = cls == ColumnClass::Date && !(e == b + 1 && t[b].isWord("NULL")) && !literalDate;
    // A text column's value taken from a text column no longer than it always fits: it is
    // written as it stands, without its length checked row by row.
    if (cls == ColumnClass::Text && fitsTextColumn(cat->columnType(db, table, col), b, e)) return v;
    // A text written into a float column converts as CAST converts it ('' is 0, a word is
    // refused), never stored as the text.
    const QString columnType = cat->columnType(db, table, col);
    if ((columnType == QLatin1String("float") || columnType == QLatin1String("real")) &&
        typeFamily(expressionType(t, b, e, cat, varTypes, scope)) == 't')
        return "tsql_convert('float', " + v + ", NULL, 'varchar')";
    return storedValue(db, table, col, v, asDate, cls == ColumnClass::Date ? expressionType(t, b, e, cat, varTypes, scope) : QString());
}

// Whether [b, e) is a column reference (name, alias.name) of a varchar or nvarchar column
// declared no longer than `type`, itself varchar(n) or nvarchar(n).
bool Tx::fitsTextColumn(const QString& type, int b, int e) {
    if (!type.startsWith(QLatin1String("varchar(")) && !type.startsWith(QLatin1String("nvarchar("))) return false;
    auto name = [&](int k) { return t[k].kind == Tok::Ident || t[k].kind == Tok::Quoted; };
    if (!(e == b + 1 && name(b)) && !(e == b + 3 && name(b) && t[b + 1].kind == Tok::Dot && name(b + 2))) return false;
    const int room = lengthOf(type);
    if (room < 0) return false;
    const QString from = expressionType(t, b, e, cat, varTypes, scope).toLower();
    if (!from.startsWith(QLatin1String("varchar(")) && !from.startsWith(QLatin1String("nvarchar("))) return false;
    const int length = lengthOf(from);
    return length > 0 && length <= room;
}

QString Tx::storedValue(const QString& db, const QString& table, const QString& col, QString v, bool asDate, const QString& from) {
    const QString type = cat->columnType(db, table, col);
    // smalldatetime holds its own range, to the minute; date holds the day alone.
    if (type == QLatin1String("smalldatetime") || type == QLatin1String("date"))
        return "tsql_convert(" + quoteLiteral(type) + ", " + v + ", NULL, " + quoteLiteral(from) + ")";
    if (asDate) v = "tsql_convert('datetime', " + v + ", NULL, '')";
    if (type.startsWith(QLatin1String("char(")) || type.startsWith(QLatin1String("nchar(")))
        return "tsql_padchar(" + v + ", " + type.section('(', 1).section(')', 0, 0) + ")";
    // A varchar(n) column holds n characters at most; a whole-number column whole numbers
    // of its range.
    if (type.startsWith(QLatin1String("varchar(")) || type.startsWith(QLatin1String("nvarchar(")))
        return "tsql_varchar(" + v + ", " + type.section('(', 1).section(')', 0, 0) + ")";
    static const QSet<QString> wholes = {"int", "bigint", "smallint", "tinyint"};
    if (wholes.contains(type)) return "tsql_int(" + v + ", '" + type + "')";
    // A money or decimal column holds its value at its own scale.
    const int scale = exactScale(type);
    if (scale >= 0) return "tsql_scale(" + v + ", " + QString::number(scale) + (isMoneyType(type) ? ", 1, " : ", 0, ") + quoteLiteral(type) + ")";
    return v;
}

int Tx::targetTable(int i, int e, QStringList& parts, QString& db, QString& table) const {
    if (i >= e || !t[i].isName()) fail(i);
    i = nameParts(i, e, parts);
    tableOf(parts, db, table);
    return i;
}

QString Tx::insertStmt(int b, int e) {
    int i = b + 1;
    if (i < e && t[i].isWord("INTO")) ++i;
    QStringList parts;
    QString db, table;
    i = targetTable(i, e, parts, db, table);
    QString out = "INSERT INTO " + resolveName(parts);
    QStringList cols;
    if (i < e && t[i].kind == Tok::LParen) {
        const int rp = matchParen(i, e);
        for (auto [cb, ce] : commaSplit(t, i + 1, rp))
            if (ce > cb) cols << t[ce - 1].text;
        for (const QString& c : cols)
            if (cat && cat->isIdentity(db, table, c))
                throw DbError(QStringLiteral("Cannot insert explicit value for identity column in table '%1' when IDENTITY_INSERT is set to OFF.")
                                  .arg(table));
        QStringList quoted;
        for (const QString& c : cols) quoted << quoteIdent(c);
        out += " (" + quoted.join(", ") + ")";
        i = rp + 1;
    }
    if (i < e && t[i].isWord("VALUES")) {
        if (cols.isEmpty() && cat) cols = cat->columns(db, table);
        out += " VALUES";
        ++i;
        bool first = true;
        while (i < e && t[i].kind == Tok::LParen) {
            const int rp = matchParen(i, e);
            const auto vals = commaSplit(t, i + 1, rp);
            QStringList pieces;
            for (size_t k = 0; k < vals.size(); ++k)
                pieces << (int(k) < cols.size() ? valueFor(db, table, cols[int(k)], vals[k].first, vals[k].second) : seq(vals[k].first, vals[k].second));
            out += QString(first ? " (" : ", (") + pieces.join(", ") + ")";
            first = false;
            i = rp + 1;
            if (i < e && t[i].kind == Tok::Comma) ++i;
        }
        if (i < e) append(out, seq(i, e));
        return out;
    }
    // Without a column list the selected values fill the table's columns in order.
    const bool allColumns = cols.isEmpty();
    if (allColumns && cat) cols = cat->columns(db, table);
    if (cols.isEmpty()) {
        append(out, seq(i, e));
        return out;
    }
    const QString rows = insertSelectRows(out, db, table, cols, i, e);
    if (!rows.isEmpty()) return rows;
    append(out, insertSelect(db, table, cols, i, e, allColumns));
    return out;
}

// INSERT ... SELECT: each selected value is written into its column as VALUES writes it
// (char padded, amounts at the column's scale, dates in their stored form). A select with
// TOP, UNION or * is stored through insertSelectRows instead.
QString Tx::insertSelect(const QString& db, const QString& table, const QStringList& cols, int i, int e, bool allColumns) {
    if (i >= e || !t[i].isWord("SELECT")) return seq(i, e);
    int ls = i + 1;
    if (ls < e && (t[ls].isWord("DISTINCT") || t[ls].isWord("ALL"))) ++ls;
    if (ls < e && t[ls].isWord("TOP")) return seq(i, e);
    static const QSet<QString> listEnds = {"FROM", "WHERE", "GROUP", "ORDER", "HAVING", "UNION", "EXCEPT", "INTERSECT", "OPTION"};
    int le = ls, depth = 0;
    for (int j = ls; j < e; ++j) {
        if (t[j].kind == Tok::LParen) ++depth;
        else if (t[j].kind == Tok::RParen) --depth;
        else if (depth == 0 && (t[j].isWord("UNION") || t[j].isWord("EXCEPT") || t[j].isWord("INTERSECT"))) return seq(i, e);
        if (le == ls && depth == 0 && t[j].kind == Tok::Ident && listEnds.contains(t[j].upper)) le = j;
    }
    if (le == ls) le = e;
    ScopeGuard keepScope{scope, scope};
    std::optional<Scope> own;
    if (cat) {
        own = selectScope(t, i, e, cat, varTypes, scope);
        scope = &*own;
    }
    QStringList items;
    int k = 0;
    const auto list = commaSplit(t, ls, le);
    for (auto [ib, ie] : list)
        if (ie > ib && t[ie - 1].isOp("*")) return seq(i, e);  // SELECT *, a.*
    if (allColumns && int(list.size()) != cols.size()) return seq(i, e);
    for (auto [ib, ie] : list) {
        int xe = ie;
        if (ie - ib >= 3 && t[ie - 2].isWord("AS")) xe = ie - 2;
        items << (k < cols.size() ? valueFor(db, table, cols[k], ib, xe) : seq(ib, xe));
        ++k;
    }
    QString out = "SELECT";
    for (int j = i + 1; j < ls; ++j) out += ' ' + t[j].upper;
    out += ' ' + items.join(", ");
    if (le < e) append(out, seq(le, e));
    return out;
}

QString Tx::insertSelectRows(const QString& head, const QString& db, const QString& table, const QStringList& cols, int i, int e) {
    if (!cat || i >= e || !t[i].isWord("SELECT")) return {};
    bool whole = false;  // the select goes as a whole: TOP, UNION, or a list with *
    int depth = 0, listEnd = -1;
    int ls = i + 1;
    if (ls < e && (t[ls].isWord("DISTINCT") || t[ls].isWord("ALL"))) ++ls;
    if (ls < e && t[ls].isWord("TOP")) whole = true;
    for (int j = ls; j < e; ++j) {
        if (t[j].kind == Tok::LParen) ++depth;
        else if (t[j].kind == Tok::RParen) --depth;
        else if (depth == 0 && (t[j].isWord("UNION") || t[j].isWord("EXCEPT") || t[j].isWord("INTERSECT"))) whole = true;
        else if (depth == 0 && listEnd < 0 && (t[j].isWord("FROM") || t[j].isWord("WHERE"))) listEnd = j;
        else if (depth == 0 && listEnd < 0 && t[j].isOp("*") && (j == ls || t[j - 1].kind == Tok::Dot || t[j - 1].kind == Tok::Comma)) whole = true;
    }
    if (!whole) return {};
    QStringList names, values;
    bool needed = false;
    for (int k = 0; k < cols.size(); ++k) {
        const QString name = QStringLiteral("__c%1").arg(k + 1);
        names << name;
        const QString v = storedValue(db, table, cols[k], "__s." + name, cat->columnClass(db, table, cols[k]) == ColumnClass::Date);
        needed = needed || v != "__s." + name;
        values << v;
    }
    if (!needed) return {};
    return "WITH __s (" + names.join(", ") + ") AS (" + seq(i, e) + ") " + head + " SELECT " + values.join(", ") + " FROM __s";
}

// The table that `name` (an alias or a table's name) stands for in the FROM clause that
// starts at `from`.
bool Tx::findSource(int from, int e, const QString& name, QStringList& parts) const {
    static const QSet<QString> notAlias = {"WHERE", "GROUP", "ORDER", "HAVING", "JOIN", "INNER", "LEFT", "RIGHT", "FULL",
                                           "OUTER", "CROSS", "ON", "WITH", "UNION", "OPTION"};
    int depth = 0;
    for (int i = from + 1; i < e; ++i) {
        if (t[i].kind == Tok::LParen) { ++depth; continue; }
        if (t[i].kind == Tok::RParen) { --depth; continue; }
        if (depth > 0 || !t[i].isName()) continue;
        if (!(t[i - 1].isWord("FROM") || t[i - 1].isWord("JOIN") || t[i - 1].kind == Tok::Comma)) continue;
        QStringList p;
        int j = nameParts(i, e, p);
        QString alias = p.last();
        if (j < e && t[j].isWord("AS")) ++j;
        if (j < e && (t[j].kind == Tok::Quoted || (t[j].kind == Tok::Ident && !notAlias.contains(t[j].upper)))) alias = t[j].text;
        if (alias.compare(name, Qt::CaseInsensitive) == 0 || p.last().compare(name, Qt::CaseInsensitive) == 0) {
            parts = p;
            return true;
        }
    }
    return false;
}

QString Tx::deleteStmt(int b, int e) {
    int i = b + 1;
    if (i < e && t[i].isWord("FROM")) ++i;
    QStringList parts;
    QString db, table;
    const int j = targetTable(i, e, parts, db, table);
    ScopeGuard keepScope{scope, scope};
    std::optional<Scope> own;
    if (j < e && t[j].isWord("FROM") && cat) own = fromScope(t, j, e, cat, varTypes, scope);
    else own = tableScope(db, table, scope);
    scope = &*own;
    QStringList source;
    // DELETE alias FROM tbX alias JOIN ...: the target's rows that the join finds.
    if (j < e && t[j].isWord("FROM") && findSource(j, e, table, source))
        return "DELETE FROM " + resolveName(source) + " WHERE rowid IN (SELECT " + quoteIdent(table) + ".rowid " + seq(j, e) + ")";
    return "DELETE FROM " + seq(i, e);
}

QString Tx::updateStmt(int b, int e) {
    QStringList parts;
    QString db, table;
    int i = targetTable(b + 1, e, parts, db, table);
    QString out = "UPDATE " + resolveName(parts);
    if (i < e && t[i].kind == Tok::LParen && i + 1 < e && t[i + 1].isWord("NOLOCK")) i = matchParen(i, e) + 1;
    if (i >= e || !t[i].isWord("SET")) fail(i);
    ++i;
    // The assignments end at FROM or WHERE at this level.
    int end = i, depth = 0;
    for (; end < e; ++end) {
        if (t[end].kind == Tok::LParen) ++depth;
        else if (t[end].kind == Tok::RParen) --depth;
        else if (depth == 0 && (t[end].isWord("WHERE") || t[end].isWord("FROM"))) break;
    }
    // UPDATE alias SET ... FROM tbX alias JOIN ...: the rows of the join that the target's
    // rows meet, each with the new values worked out in the join's own terms.
    QStringList source;
    ScopeGuard keepScope{scope, scope};
    std::optional<Scope> own;
    if (end < e && t[end].isWord("FROM") && cat) own = fromScope(t, end, e, cat, varTypes, scope);
    else own = tableScope(db, table, scope);
    scope = &*own;
    if (end < e && t[end].isWord("FROM") && findSource(end, e, table, source)) {
        QString realDb, realTable;
        tableOf(source, realDb, realTable);
        const QString alias = table;
        QStringList sets, values;
        int k = 0;
        for (auto [ab, ae] : commaSplit(t, i, end)) {
            int eq = ab;
            while (eq < ae && !t[eq].isOp("=")) ++eq;
            if (eq >= ae) fail(ab);
            const QString col = t[eq - 1].text;
            const QString v = QStringLiteral("__v%1").arg(++k);
            sets << quoteIdent(col) + " = __j." + v;
            values << valueFor(realDb, realTable, col, eq + 1, ae) + " AS " + v;
        }
        return "UPDATE " + resolveName(source) + " AS __t SET " + sets.join(", ") + " FROM (SELECT " + quoteIdent(alias) +
               ".rowid AS __rid, " + values.join(", ") + " " + seq(end, e) + ") AS __j WHERE __t.rowid = __j.__rid";
    }
    QStringList pieces, returning;
    for (auto [ab, ae] : commaSplit(t, i, end)) {
        int eq = ab;
        while (eq < ae && !t[eq].isOp("=")) ++eq;
        if (eq >= ae) fail(ab);
        // SET @v = col = expr: the column takes the value and the variable receives it
        // (the server reads it back from the rows the update returns).
        if (t[ab].kind == Tok::Variable && eq == ab + 1) {
            int eq2 = eq + 1;
            while (eq2 < ae && !t[eq2].isOp("=")) ++eq2;
            if (eq2 < ae && t[eq2 - 1].isName()) {
                const QString col = t[eq2 - 1].text;
                pieces << quoteIdent(col) + " = " + valueFor(db, table, col, eq2 + 1, ae);
                returning << quoteIdent(col) + " AS \"" + t[ab].text.toLower() + "\"";
                continue;
            }
        }
        const QString col = t[eq - 1].text;  // a.col or col: the name's last part
        pieces << quoteIdent(col) + " = " + valueFor(db, table, col, eq + 1, ae);
    }
    out += " SET " + pieces.join(", ");
    if (end < e) append(out, seq(end, e));
    if (!returning.isEmpty()) out += " RETURNING " + returning.join(", ");
    return out;
}

// Column types of SQL Server in SQLite: texts and dates compare as SQL Server's default
// collation does (dates in time order whatever text form they were written in); money and
// decimals hold their amounts as real numbers, so that a whole amount never turns the
// arithmetic on it into integer arithmetic, and keep their T-SQL type in the declared name
// ("MONEY_REAL", "DECIMAL_REAL(9,2)") for the values read back.
static QString columnType(const QString& type, bool& isText) {
    const QString base = type.section('(', 0, 0).trimmed().toLower();
    isText = false;
    static const QSet<QString> text = {"varchar", "nvarchar", "char", "nchar", "text", "ntext", "uniqueidentifier", "sysname", "xml"};
    static const QSet<QString> dates = {"datetime", "smalldatetime", "date", "datetime2", "time"};
    static const QSet<QString> ints = {"int", "bigint", "smallint", "tinyint"};
    if (text.contains(base)) {
        isText = true;
        // char(n) keeps its length in the declared name: its values are padded to it.
        // Unicode text names itself ("NTEXT"): it takes two bytes a character.
        const QString wide = base.startsWith('n') ? QStringLiteral("N") : QString();
        if ((base == "char" || base == "nchar") && type.contains('('))
            return wide + "TEXT_CHAR(" + type.section('(', 1).section(')', 0, 0).trimmed() + ") COLLATE TSQL";
        return wide + "TEXT COLLATE TSQL";
    }
    // Dates keep text affinity, so that '20261201' compares as the date text it is.
    // smalldatetime names itself, for the range and the minute its values keep.
    if (base == "smalldatetime") return "SMALLDATETIME_TEXT COLLATE TSQL";
    // date names itself too, for the day alone its values keep.
    if (base == "date") return "DATE_TEXT COLLATE TSQL";
    if (dates.contains(base)) return "DATETIME_TEXT COLLATE TSQL";
    // bigint, smallint and tinyint name themselves, for the ranges their values keep.
    if (base == "bigint") return "BIGINT";
    if (base == "smallint") return "SMALLINT";
    if (base == "tinyint") return "TINYINT";
    if (ints.contains(base)) return "INTEGER";
    if (base == "bit") return "BIT";
    if (base == "money") return "MONEY_REAL";
    if (base == "smallmoney") return "SMALLMONEY_REAL";
    if (base == "decimal" || base == "numeric") {
        QString ps = type.contains('(') ? type.section('(', 1).section(')', 0, 0).remove(' ') : QStringLiteral("18,0");
        if (!ps.contains(',')) ps += ",0";
        return "DECIMAL_REAL(" + ps + ")";
    }
    if (base == "float" || base == "real") return "REAL";
    return base.toUpper();
}

}  // namespace

QString declaredTypeOf(const QString& tsqlType) {
    bool isText = false;
    return columnType(tsqlType, isText);
}

QString typeOfDeclared(const QString& declared) {
    const QString d = declared.toUpper();
    if (d.startsWith("TEXT_CHAR(")) return "char(" + d.section('(', 1).section(')', 0, 0) + ")";
    if (d.startsWith("NTEXT_CHAR(")) return "nchar(" + d.section('(', 1).section(')', 0, 0) + ")";
    if (d.startsWith("NTEXT")) return QStringLiteral("nvarchar");
    if (d.startsWith("TEXT") || d.contains("CHAR")) return QStringLiteral("varchar");
    if (d.startsWith("DATE_TEXT")) return QStringLiteral("date");
    if (d.startsWith("DATETIME") || d == "DATE") return QStringLiteral("datetime");
    if (d.startsWith("SMALLDATETIME")) return QStringLiteral("smalldatetime");
    if (d == "BIT") return QStringLiteral("bit");
    if (d == "INTEGER" || d == "INT") return QStringLiteral("int");
    if (d == "BIGINT") return QStringLiteral("bigint");
    if (d == "SMALLINT") return QStringLiteral("smallint");
    if (d == "TINYINT") return QStringLiteral("tinyint");
    if (d == "MONEY_REAL") return QStringLiteral("money");
    if (d == "SMALLMONEY_REAL") return QStringLiteral("smallmoney");
    if (d.startsWith("DECIMAL_REAL(")) return "decimal(" + d.section('(', 1).section(')', 0, 0) + ")";
    if (d == "NUMERIC") return QStringLiteral("decimal(19,4)");  // money and decimals of an older data folder
    if (d == "REAL" || d == "FLOAT") return QStringLiteral("float");
    return {};
}

namespace {

// IDENTITY(seed, increment) of [b, e) other than (1, 1), kept in the table's definition as a
// comment, for the server to start the count at the seed and start again at it after
// TRUNCATE; an increment other than 1 is named with the column it counts in. Empty for
// (1, 1).
QString Tx::identitySeed(int b, int e, const QString& column, qint64& step) const {
    QString written;
    for (int k = b; k < e; ++k) written += t[k].text;
    const QStringList parts = written.split(',');
    bool ok = false;
    const qint64 seed = parts.value(0).toLongLong(&ok);
    step = parts.size() > 1 ? parts[1].toLongLong() : 1;
    if (!ok || step == 0) step = 1;
    if (!ok || (seed == 1 && step == 1)) return {};
    if (step == 1) return QStringLiteral(" /*IDENTITY SEED %1*/").arg(seed);
    return QStringLiteral(" /*IDENTITY SEED %1 STEP %2 OF %3*/").arg(seed).arg(step).arg(column);
}

QString Tx::createTable(int b, int e) {
    int i = b + 2;  // CREATE TABLE
    QStringList parts;
    i = nameParts(i, e, parts);
    QString db, table;
    tableOf(parts, db, table);
    const bool temp = table.startsWith('#');
    if (db.isEmpty() && !temp) db = defaultDb;
    if (i >= e || t[i].kind != Tok::LParen) fail(i);
    const int rp = matchParen(i, e);
    QStringList defs;
    QString pkClause;
    bool identityPk = false;
    QSet<QString> columnsSoFar;
    for (auto [cb, ce] : commaSplit(t, i + 1, rp)) {
        if (ce <= cb) continue;
        int j = cb;
        if (t[j].isWord("CONSTRAINT")) j += 2;
        if (t[j].isWord("PRIMARY") || t[j].isWord("UNIQUE")) {
            const bool pk = t[j].isWord("PRIMARY");
            while (j < ce && t[j].kind != Tok::LParen) ++j;
            if (j >= ce) fail(cb);
            const int cp = matchParen(j, ce);
            QStringList cols;
            for (auto [kb, ke] : commaSplit(t, j + 1, cp)) cols << quoteIdent(t[kb].text);
            if (pk) pkClause = "PRIMARY KEY (" + cols.join(", ") + ")";
            else defs << "UNIQUE (" + cols.join(", ") + ")";
            continue;
        }
        const QString col = t[j].text;
        bool stepped = false;
        ++j;
        // A computed column, col AS (expression) [PERSISTED]: SQLite's generated column, worked
        // out from the row's other columns as the row is written (PERSISTED: kept in the file),
        // and refused as a column to write, as on the server.
        if (j < ce && t[j].isWord("AS") && j + 1 < ce && t[j + 1].kind == Tok::LParen) {
            const int close = matchParen(j + 1, ce);
            bool reads = false;
            for (int k = j + 2; k < close && !reads; ++k)
                reads = t[k].kind == Tok::Ident && !(k + 1 < close && t[k + 1].kind == Tok::LParen) && columnsSoFar.contains(t[k].text.toUpper());
            if (!reads) fail(j);
            const bool persisted = close + 1 < ce && t[close + 1].isWord("PERSISTED");
            // A column of text compares as the server's text does, in a query and in an index
            // on it: SQLite gives a computed column the collation of its definition only.
            const QString expression = seq(j + 2, close);
            const QString type = expression.endsWith(QLatin1String(" COLLATE TSQL")) ? QStringLiteral(" TEXT COLLATE TSQL") : QString();
            defs << quoteIdent(col) + type + " GENERATED ALWAYS AS (" + expression + (persisted ? ") STORED" : ") VIRTUAL");
            continue;
        }
        columnsSoFar.insert(col.toUpper());
        int typeEnd = j + 1;
        if (typeEnd < ce && t[typeEnd].kind == Tok::LParen) typeEnd = matchParen(typeEnd, ce) + 1;
        bool isText = false;
        QString def = quoteIdent(col) + ' ' + columnType(typeText(j, typeEnd), isText);
        j = typeEnd;
        while (j < ce) {
            if (t[j].isWord("IDENTITY")) {
                ++j;
                QString seed;
                qint64 step = 1;
                if (j < ce && t[j].kind == Tok::LParen) {
                    const int close = matchParen(j, ce);
                    seed = identitySeed(j + 1, close, col, step);
                    j = close + 1;
                }
                // SQLite counts its own keys by one: a column counted by another increment is
                // an integer the server fills in after each insert (no key of SQLite's, and no
                // NOT NULL, since the row comes in without it).
                stepped = step != 1;
                def = quoteIdent(col) + (stepped ? " INT PRIMARY KEY" : " INTEGER PRIMARY KEY AUTOINCREMENT") + seed;
                identityPk = true;
            } else if (t[j].isWord("NOT") && j + 1 < ce && t[j + 1].isWord("NULL")) {
                if (!stepped) def += " NOT NULL";
                j += 2;
            } else if (t[j].isWord("NULL")) {
                ++j;
            } else if (t[j].isWord("DEFAULT")) {
                ++j;
                int de = j + 1;
                if (t[j].kind == Tok::LParen) de = matchParen(j, ce) + 1;
                else if (t[j].kind == Tok::Op) de = j + 2;  // DEFAULT -1
                else if (de < ce && t[de].kind == Tok::LParen) de = matchParen(de, ce) + 1;  // DEFAULT getdate()
                QString v = seq(j, de);
                if (!v.startsWith('(')) v = "(" + v + ")";
                def += " DEFAULT " + v;
                j = de;
            } else if (t[j].isWord("PRIMARY")) {
                if (!identityPk) def += " PRIMARY KEY";
                j += 2;
                if (j < ce && (t[j].isWord("CLUSTERED") || t[j].isWord("NONCLUSTERED"))) ++j;
            } else if (t[j].isWord("UNIQUE")) {
                def += " UNIQUE";
                ++j;
            } else if (t[j].isWord("CONSTRAINT")) {
                j += 2;
            } else {
                ++j;  // CLUSTERED, ROWGUIDCOL and the like mean nothing here
            }
        }
        defs << def;
    }
    if (!pkClause.isEmpty() && !identityPk) defs << pkClause;
    if (temp) db = kTemporaryTablesDb;
    const QString name = db.isEmpty() ? quoteIdent(table) : db + '.' + quoteIdent(table);
    return "CREATE TABLE " + name + " (" + defs.join(", ") + ")";
}

QString Tx::createIndex(int b, int e) {
    int i = b + 1;
    bool unique = false;
    while (i < e && !t[i].isWord("INDEX")) {
        if (t[i].isWord("UNIQUE")) unique = true;
        ++i;
    }
    ++i;
    const QString index = t[i++].text;
    if (i >= e || !t[i].isWord("ON")) fail(i);
    QStringList parts;
    i = nameParts(i + 1, e, parts);
    QString db, table;
    tableOf(parts, db, table);
    // An index lives in its table's database: a #table's is among the temporary tables.
    if (table.startsWith('#')) db = kTemporaryTablesDb;
    else if (db.isEmpty()) db = defaultDb;
    if (i >= e || t[i].kind != Tok::LParen) fail(i);
    const int rp = matchParen(i, e);
    QStringList cols;
    for (auto [cb, ce] : commaSplit(t, i + 1, rp)) {
        QString c = quoteIdent(t[cb].text);
        if (cb + 1 < ce && t[cb + 1].isWord("DESC")) c += " DESC";
        cols << c;
    }
    // A filtered index of the rows that have a value ("WHERE col IS NOT NULL [AND ...]"):
    // a search for one value reaches it, the rows without one do not weigh on it, and a
    // unique one lets many rows go without a value. Another filter is not kept: the index
    // holds every row, which answers the same (a unique one is refused).
    QStringList filters;
    i = rp + 1;
    if (i < e && t[i].isWord("WHERE")) {
        for (++i; i + 4 <= e; i += 5) {
            if (!t[i].isName() || !t[i + 1].isWord("IS") || !t[i + 2].isWord("NOT") || !t[i + 3].isWord("NULL")) break;
            filters << quoteIdent(t[i].text) + " IS NOT NULL";
            if (i + 4 == e) {
                i = e;
                break;
            }
            if (!t[i + 4].isWord("AND")) break;
        }
        if (i != e) {
            // Unique over every row would refuse what the filter lets in.
            if (unique) fail(rp + 1);
            filters.clear();
        }
    }
    return QString("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + (db.isEmpty() ? QString() : db + '.') +
           quoteIdent(index) + " ON " + quoteIdent(table) + " (" + cols.join(", ") + ")" +
           (filters.isEmpty() ? QString() : " WHERE " + filters.join(" AND "));
}

// CREATE VIEW <name> AS <select>: the view lives in its database, and its select names
// that database's tables.
QString Tx::createView(int b, int e) {
    QStringList parts;
    int i = nameParts(b + 2, e, parts);
    QString db, view;
    tableOf(parts, db, view);
    if (db.isEmpty()) db = defaultDb;
    if (i >= e || !t[i].isWord("AS")) fail(i);
    return "CREATE VIEW " + (db.isEmpty() ? QString() : db + '.') + quoteIdent(view) + " AS " + seq(i + 1, e);
}

QString Tx::seq(int b, int e) {
    struct Restore {
        bool& flag; bool saved;
        ~Restore() { flag = saved; }
    } restore{inByList, inByList}, restoreOrder{inOrderBy, inOrderBy};
    inByList = false;
    inOrderBy = false;
    bool compound = false;  // a UNION, EXCEPT or INTERSECT at this level: its ORDER BY names columns
    int selectAt = -1;      // the SELECT of this level
    // Each SELECT of this level binds its names to its own FROM, then to the queries around.
    ScopeGuard keepScope{scope, scope};
    const Scope* const around = scope;
    std::optional<Scope> own;
    QString out;
    std::vector<std::pair<int, QString>> limits;  // LIMIT to write before token index
    if (b < e && t[b].isWord("SELECT")) checkUnionTexts(t, b, e, cat, varTypes, around, unionTexts);
    int i = b;
    auto emitLimitsAt = [&](int pos) {
        for (auto& [at, text] : limits)
            if (at == pos) { append(out, text); at = -1; }
    };
    while (i < e) {
        emitLimitsAt(i);
        const Token& k = t[i];
        if (k.kind == Tok::Ident && k.upper == "SELECT") {
            selectAt = i;
            if (cat) {
                own = selectScope(t, i, e, cat, varTypes, around);
                scope = &*own;
            }
            checkSelectRules(t, b, i, e, cat, cat ? scope : nullptr);
            append(out, QStringLiteral("SELECT"));
            ++i;
            if (i < e && (t[i].isWord("DISTINCT") || t[i].isWord("ALL"))) { append(out, t[i].upper); ++i; }
            if (i < e && t[i].isWord("TOP")) {
                ++i;
                QString n;
                if (i < e && t[i].kind == Tok::LParen) {
                    const int rp = matchParen(i, e);
                    n = seq(i + 1, rp);
                    i = rp + 1;
                } else if (i < e) {
                    n = t[i++].text;
                }
                // The embedded server cuts a result at a number of rows only.
                if (i < e && t[i].isWord("PERCENT")) throw DbError(QStringLiteral("TOP ... PERCENT is not supported by the embedded server."));
                if (i < e && t[i].isWord("WITH") && i + 1 < e && t[i + 1].isWord("TIES"))
                    throw DbError(QStringLiteral("TOP ... WITH TIES is not supported by the embedded server."));
                // The row limit closes this select: before a UNION at this level, else at the end.
                int at = e, depth = 0;
                for (int j = i; j < e; ++j) {
                    if (t[j].kind == Tok::LParen) ++depth;
                    else if (t[j].kind == Tok::RParen) --depth;
                    else if (depth == 0 && (t[j].isWord("UNION") || t[j].isWord("EXCEPT") || t[j].isWord("INTERSECT"))) { at = j; break; }
                }
                limits.emplace_back(at, "LIMIT " + n);
            }
            continue;
        }
        if (k.kind == Tok::Ident && k.upper == "WITH" && i + 1 < e && t[i + 1].kind == Tok::LParen) {
            // table hints: WITH (NOLOCK)
            const int rp = matchParen(i + 1, e);
            if (i + 2 < rp && t[i + 2].kind == Tok::Ident &&
                (t[i + 2].upper == "NOLOCK" || t[i + 2].upper == "ROWLOCK" || t[i + 2].upper == "READUNCOMMITTED" ||
                 t[i + 2].upper == "UPDLOCK" || t[i + 2].upper == "HOLDLOCK" || t[i + 2].upper == "INDEX")) {
                i = rp + 1;
                continue;
            }
        }
        if (startsOperand(i, e)) {
            QString operand;
            const int start = i;
            i = arith(i, e, operand);
            // An amount sorts by its exact value (SQLite would sort its exact form after
            // every number); a compound select's ORDER BY names result columns, left as written.
            if (inOrderBy && !compound && cat) {
                // A name alone that is the alias of a computed item sorts by that item: the
                // key is made of the item's own expression.
                std::pair<int, int> item{-1, -1};
                if (i == start + 1 && (item = aliasedExpression(selectAt, e, t[start].text)).first >= 0) {
                    if (mayHoldExactForm(expressionType(t, item.first, item.second, cat, varTypes, scope))) {
                        append(out, "tsql_sortkey(" + seq(item.first, item.second) + ")");
                        continue;
                    }
                } else if (mayHoldExactForm(expressionType(t, start, i, cat, varTypes, scope))) {
                    append(out, "tsql_sortkey(" + operand + ")");
                    continue;
                }
            }
            // The texts written as the bounds of a BETWEEN or the items of an IN list convert
            // to a date or a whole number when the value tested is one: one that does not is
            // refused as the server refuses it.
            if (cat && i < e && (t[i].isWord("BETWEEN") || t[i].isWord("IN") || (t[i].isWord("NOT") && i + 1 < e && (t[i + 1].isWord("BETWEEN") || t[i + 1].isWord("IN")))))
                checkTextsTested(start, i, e);
            // BETWEEN on amounts compares their exact values.
            if (cat && i < e && (t[i].isWord("BETWEEN") || (t[i].isWord("NOT") && i + 1 < e && t[i + 1].isWord("BETWEEN")))) {
                const bool negate = t[i].isWord("NOT");
                int j = i + (negate ? 2 : 1);
                // Translated ahead to find the bounds' ends; forgotten again (their literals
                // too) unless the comparison is exact.
                const size_t paramsBefore = params ? params->size() : 0;
                if (j < e && startsOperand(j, e)) {
                    QString lo, hi;
                    const int loAt = j;
                    j = arith(j, e, lo);
                    const int loEnd = j;
                    if (j + 1 < e && t[j].isWord("AND") && startsOperand(j + 1, e)) {
                        const int hiAt = j + 1;
                        j = arith(j + 1, e, hi);
                        if (mayHoldExactForm(expressionType(t, start, i, cat, varTypes, scope)) ||
                            mayHoldExactForm(expressionType(t, loAt, loEnd, cat, varTypes, scope)) ||
                            mayHoldExactForm(expressionType(t, hiAt, j, cat, varTypes, scope))) {
                            append(out, QString(negate ? "NOT " : "") + "(tsql_cmp(" + operand + ", " + lo + ") >= 0 AND tsql_cmp(" + operand + ", " + hi +
                                            ") <= 0)");
                            i = j;
                            continue;
                        }
                    }
                }
                if (params) params->resize(paramsBefore);
            }
            // A prefix LIKE on a text column also gets a range on the same column, so the
            // column's index serves a name or number search.
            if (i + 1 < e && t[i].isWord("LIKE") && t[i + 1].kind == Tok::String && !(i + 2 < e && t[i + 2].isWord("ESCAPE")) &&
                i - start <= 4 && (t[i - 1].kind == Tok::Ident || t[i - 1].kind == Tok::Quoted) && cat &&
                cat->columnClassAnywhere(t[i - 1].text) == ColumnClass::Text) {
                const QString pat = t[i + 1].text;
                const QString prefix = pat.left(pat.size() - 1);
                if (pat.endsWith('%') && !prefix.isEmpty() && !prefix.contains('%') && !prefix.contains('_') &&
                    !prefix.contains('[') && prefix.back().unicode() < 0x7f) {
                    QString upper = prefix.toLower();
                    upper.back() = QChar(upper.back().unicode() + 1);
                    append(out, "(" + operand + " LIKE " + quoteLiteral(pat) + " AND " + operand + " >= " +
                                     quoteLiteral(prefix) + " AND " + operand + " < " + quoteLiteral(upper) + ")");
                    i += 2;
                    continue;
                }
            }
            // A comparison converts by type precedence: a text met by a number compares as a
            // number, whatever the operands are (columns, literals, variables, expressions);
            // a bit met by 'TRUE' or 'FALSE' reads the text as a bit.
            if (cat && i + 1 < e && t[i].kind == Tok::Op && comparisonOps().contains(t[i].text) && startsOperand(i + 1, e)) {
                const QString lt = expressionType(t, start, i, cat, varTypes, scope);
                if (typeFamily(lt) == 'b' && i + 2 <= e && t[i + 1].kind == Tok::String && (i + 2 == e || t[i + 2].kind != Tok::Op)) {
                    append(out, operand);
                    append(out, t[i].text);
                    append(out, literalFor(ColumnClass::Bit, i + 1, i + 2));
                    i += 2;
                    continue;
                }
                QString rhs;
                const int op = i;
                i = arith(i + 1, e, rhs);
                const QString rt = expressionType(t, op + 1, i, cat, varTypes, scope);
                const char lf = typeFamily(lt), rf = typeFamily(rt);
                // A side whose type cannot be told (a column that several tables hold with
                // different types) converts as a text would: numbers pass unchanged.
                bool wrapL = false, wrapR = false;
                if (lf == 'n' && (rf == 't' || rt.isEmpty())) wrapR = true;
                else if ((lf == 't' || lt.isEmpty()) && rf == 'n') wrapL = true;
                // An amount of more digits than a double keeps is held in its exact form,
                // which SQLite would order after every number: it compares by its exact
                // value. Two such amounts are equal only in the same form, so = and <>
                // between them stay plain comparisons (an index serves them).
                const bool exactL = mayHoldExactForm(lt), exactR = mayHoldExactForm(rt);
                const QString& cmp = t[op].text;
                if ((exactL || exactR) && !(exactL && exactR && (cmp == "=" || cmp == "<>" || cmp == "!="))) {
                    append(out, "tsql_cmp(" + operand + ", " + rhs + ") " + cmp + " 0");
                    continue;
                }
                // A text met by a whole number converts to its type: '2.0' is no int.
                const QString wholeL = wholeLimit(lt), wholeR = wholeLimit(rt);
                if (wrapL) operand = !wholeR.isEmpty() && lf == 't' ? "tsql_int(" + operand + ", " + quoteLiteral(wholeR) + ")" : "tsql_number(" + operand + ")";
                if (wrapR) rhs = !wholeL.isEmpty() && rf == 't' ? "tsql_int(" + rhs + ", " + quoteLiteral(wholeL) + ")" : "tsql_number(" + rhs + ")";
                // A text met by a date converts to a date: one that is no date is refused.
                if (isDateFamily(lt) && rf == 't') rhs = asDate(rhs, op + 1, i);
                else if (isDateFamily(rt) && lf == 't') operand = asDate(operand, start, op);
                append(out, operand);
                append(out, t[op].text);
                append(out, rhs);
                continue;
            }
            append(out, operand);
            continue;
        }
        switch (k.kind) {
        case Tok::LParen: {
            const int rp = matchParen(i, e);
            append(out, "(" + seq(i + 1, rp) + ")");
            i = rp + 1;
            continue;
        }
        case Tok::Ident:
            if (k.upper == "COLLATE" && i + 1 < e) {
                // SQL Server's collations: the case-sensitive ones compare bytes.
                append(out, t[i + 1].upper.contains("_CS") || t[i + 1].upper.contains("BIN") ? QStringLiteral("COLLATE BINARY") : QStringLiteral("COLLATE TSQL"));
                i += 2;
                continue;
            }
            if (k.upper == "DELETE") {
                append(out, QStringLiteral("DELETE"));
                ++i;
                if (i < e && !t[i].isWord("FROM")) append(out, QStringLiteral("FROM"));
                continue;
            }
            append(out, k.upper);
            if (keywords().contains(k.upper)) {
                inByList = k.upper == "BY" || (inByList && (k.upper == "ASC" || k.upper == "DESC"));
                inOrderBy = (k.upper == "BY" && i > b && t[i - 1].isWord("ORDER")) || (inOrderBy && (k.upper == "ASC" || k.upper == "DESC"));
                if (k.upper == "UNION" || k.upper == "EXCEPT" || k.upper == "INTERSECT") compound = true;
            }
            break;
        case Tok::Semicolon:
            break;  // statements are run one by one
        default:
            append(out, k.text);
            break;
        }
        ++i;
    }
    emitLimitsAt(e);
    return out;
}

QString Tx::statement(int b, int e) {
    while (e > b && t[e - 1].kind == Tok::Semicolon) --e;
    if (b >= e) return {};
    statementBegin = b;
    statementEnd = e;
    // A statement cut short after a word that needs more is refused near that word.
    static const QSet<QString> needMore = {"WHERE", "AND", "OR", "FROM", "ON", "HAVING", "JOIN", "SET", "BY", "NOT",
                                           "IN", "LIKE", "BETWEEN", "SELECT", "VALUES", "INTO", "UNION", "ORDER", "GROUP"};
    const Token& last = t[e - 1];
    const bool dml = t[b].isWord("SELECT") || t[b].isWord("INSERT") || t[b].isWord("UPDATE") || t[b].isWord("DELETE");
    if ((dml && last.kind == Tok::Ident && needMore.contains(last.upper)) || (dml && last.kind == Tok::Comma) ||
        (dml && last.kind == Tok::Op && last.text != "*"))
        fail(e - 1);
    const Token& k = t[b];
    if (k.isWord("INSERT")) return insertStmt(b, e);
    if (k.isWord("UPDATE")) return updateStmt(b, e);
    if (k.isWord("DELETE")) return deleteStmt(b, e);
    if (k.isWord("CREATE") && b + 1 < e && t[b + 1].isWord("TABLE")) return createTable(b, e);
    if (k.isWord("CREATE") && b + 1 < e && t[b + 1].isWord("VIEW")) return createView(b, e);
    if (k.isWord("CREATE")) {
        for (int j = b + 1; j < e && j < b + 4; ++j)
            if (t[j].isWord("INDEX")) return createIndex(b, e);
    }
    if (k.isWord("TRUNCATE") && b + 1 < e && t[b + 1].isWord("TABLE")) return "DELETE FROM " + seq(b + 2, e);
    if (k.isWord("DROP") && b + 1 < e && t[b + 1].isWord("TABLE")) return "DROP TABLE IF EXISTS " + seq(b + 2, e);
    return seq(b, e);
}

}  // namespace

QString translate(const Tokens& tokens, size_t begin, size_t end, const Catalog* catalog, const QString& defaultDb,
                  std::vector<int>* params, const QHash<QString, QString>* varTypes, int scopeFrom) {
    std::optional<Scope> scope;
    if (catalog && scopeFrom >= 0) scope = fromScope(tokens, scopeFrom, int(tokens.size()), catalog, varTypes, nullptr);
    Tx tx(tokens, catalog, defaultDb, params, varTypes, scope ? &*scope : nullptr);
    return tx.statement(int(begin), int(end));
}

}  // namespace ar::tsql
