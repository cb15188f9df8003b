#include "SqlFunctions.h"
#include "Translator.h"
#include "platform/numeric/ExactNumber.h"
#include "Refusals.h"
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <sqlite3.h>

namespace ar::tsql {

// ---------------------------------------------------------------------------------------
// Dates

QString storedDateText(const QDateTime& dt) {
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// The stored form of a date, "yyyy-MM-dd HH:mm:ss.zzz", read alike from a QString and from
// the bytes SQLite holds.
static bool isDigitChar(QChar c) { return c.isDigit(); }
static bool isDigitChar(char c) { return c >= '0' && c <= '9'; }
static int digitOf(QChar c) { return c.digitValue(); }
static int digitOf(char c) { return c - '0'; }
static bool isChar(QChar c, char want) { return c == QLatin1Char(want); }
static bool isChar(char c, char want) { return c == want; }

// A datetime counts time in 1/300 s, so its milliseconds end in 0, 3 or 7: a text of the
// stored form whose milliseconds fall between ticks ('.998') is a text the server rounds
// when it becomes a datetime, never a datetime as it stands.
template <typename Char>
static bool onTick(const Char* s) {
    const int last = digitOf(s[22]);
    return last == 0 || last == 3 || last == 7;
}

template <typename Char>
static bool hasStoredForm(const Char* s, qsizetype n) {
    if (n != 23) return false;
    static const char* shape = "dddd-dd-dd dd:dd:dd.ddd";
    for (int i = 0; i < 23; ++i)
        if (shape[i] == 'd' ? !isDigitChar(s[i]) : !isChar(s[i], shape[i])) return false;
    return onTick(s);
}

// The number written in `len` digits from `from` of a stored date.
template <typename Char>
static int storedPart(const Char* s, int from, int len) {
    int v = 0;
    for (int i = from; i < from + len; ++i) v = v * 10 + digitOf(s[i]);
    return v;
}

bool isStoredDateText(const QString& s) { return hasStoredForm(s.constData(), s.size()); }

template <typename Char>
static QDateTime fromStoredChars(const Char* s) {
    return QDateTime(QDate(storedPart(s, 0, 4), storedPart(s, 5, 2), storedPart(s, 8, 2)),
                     QTime(storedPart(s, 11, 2), storedPart(s, 14, 2), storedPart(s, 17, 2), storedPart(s, 20, 3)));
}

static QDateTime fromStored(const QString& text) { return fromStoredChars(text.constData()); }

QDateTime storedDateOf(const char* bytes, qsizetype n) {
    return bytes && hasStoredForm(bytes, n) ? fromStoredChars(bytes) : QDateTime();
}

QDateTime parseDateText(const QString& text) {
    if (isStoredDateText(text)) return fromStored(text);
    const QString n = normalizeDateText(text);
    return n.isNull() ? QDateTime() : fromStored(n);
}

static const QDate kBaseDate(1900, 1, 1);

static QString textOf(sqlite3_value* v) {
    const unsigned char* p = sqlite3_value_text(v);
    return p ? QString::fromUtf8(reinterpret_cast<const char*>(p), sqlite3_value_bytes(v)) : QString();
}

// A value as a date: texts in any accepted form, numbers as days from 1900-01-01.
static bool valueDate(sqlite3_value* v, QDateTime& out) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        const double days = sqlite3_value_double(v);
        const double whole = std::floor(days);
        out = QDateTime(kBaseDate.addDays(qint64(whole)), QTime(0, 0)).addMSecs(qint64(std::llround((days - whole) * 86400000.0)));
        return true;
    }
    case SQLITE_TEXT:
        out = parseDateText(textOf(v));
        return out.isValid();
    default:
        return false;
    }
}

// The day of a date value. The stored form is read straight from its bytes: the day
// parts of DateDiff, Year, Month and Day run once per row of a large report, and building
// a QDateTime (with its time zone) for each is most of their cost.
static bool valueDay(sqlite3_value* v, QDate& out) {
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        const char* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
        // A time out of range is left to the full reading, which decides what it means.
        if (hasStoredForm(s, sqlite3_value_bytes(v)) && storedPart(s, 11, 2) < 24 && storedPart(s, 14, 2) < 60 &&
            storedPart(s, 17, 2) < 60) {
            out = QDate(storedPart(s, 0, 4), storedPart(s, 5, 2), storedPart(s, 8, 2));
            if (out.isValid()) return true;
        }
    }
    QDateTime dt;
    if (!valueDate(v, dt)) return false;
    out = dt.date();
    return true;
}

static void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray b = s.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

static void resultDate(sqlite3_context* ctx, const QDateTime& dt) { resultText(ctx, storedDateText(dt)); }

static void resultError(sqlite3_context* ctx, const QString& msg) {
    const QByteArray b = msg.toUtf8();
    sqlite3_result_error(ctx, b.constData(), int(b.size()));
}

// ---------------------------------------------------------------------------------------
// Exact numbers

static bool isBlankText(sqlite3_value* v) {
    if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
    const unsigned char* p = sqlite3_value_text(v);
    for (int k = 0, n = sqlite3_value_bytes(v); k < n; ++k)
        if (p[k] != ' ' && p[k] != '\t') return false;
    return true;
}

// The exact value of a number SQLite holds: an integer, the double that stands for a money
// or decimal value, or a text written as a number.
static bool exactOf(sqlite3_value* v, ExactNumber& out) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: out = ExactNumber::fromInt(sqlite3_value_int64(v)); return true;
    case SQLITE_FLOAT: return ExactNumber::fromDouble(sqlite3_value_double(v), out);
    case SQLITE_TEXT:
        if (ExactNumber::fromText(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v), out)) return true;
        // A blank text is 0 to a number, as the server converts it.
        if (isBlankText(v)) { out = ExactNumber(); return true; }
        return false;
    case SQLITE_BLOB: return ExactNumber::fromExactForm(sqlite3_value_blob(v), sqlite3_value_bytes(v), out);
    default: return false;
    }
}

// An exact result as its double, or in its exact form when the double would not give
// the amount back (more than fifteen significant digits).
static void resultExact(sqlite3_context* ctx, const ExactNumber& x) {
    if (!x.needsExactForm()) {
        sqlite3_result_double(ctx, x.toDouble());
        return;
    }
    const QByteArray b = x.exactForm();
    sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

static void divideByZero(sqlite3_context* ctx) {
    static const char msg[] = "Divide by zero error encountered.";
    sqlite3_result_error(ctx, msg, int(sizeof msg - 1));
}

// "Arithmetic overflow error converting <what> to data type <type>." as the call's error.
static void overflow(sqlite3_context* ctx, const ExactLimit& l, const char* what) { resultError(ctx, overflowText(l, what)); }

// A whole-number result: past bigint's range (`past`) or past the range of the result's
// whole-number type (int, smallint, tinyint), it overflows with the server's words.
static void resultWhole(sqlite3_context* ctx, bool past, qint64 r, const ExactLimit& limit) {
    const bool whole = limit.kind == ExactLimit::Int || limit.kind == ExactLimit::BigInt || limit.kind == ExactLimit::SmallInt ||
                       limit.kind == ExactLimit::TinyInt;
    if (past || (whole && exceeds(ExactNumber::fromInt(r), limit))) {
        ExactLimit wide = limit;
        if (!whole) wide.kind = ExactLimit::BigInt;
        overflow(ctx, wide, "expression");
        return;
    }
    sqlite3_result_int64(ctx, r);
}

// The limit a call names in its argument k (the result's type as a text); none when absent.
// The types a statement names are few and the same at every run (SQLite keeps a call's own
// data only while its statement runs, and a statement of one row runs once): each text is
// read once for the connection's life, and found again by its bytes, without a string made.
static const ExactLimit& limitArg(sqlite3_context*, int argc, sqlite3_value** argv, int k) {
    static const ExactLimit none;
    if (argc <= k || sqlite3_value_type(argv[k]) != SQLITE_TEXT) return none;
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[k]));
    const size_t bytes = size_t(sqlite3_value_bytes(argv[k]));
    struct Read {
        std::string text;
        ExactLimit limit;
    };
    // Each read stays where it is made (a call may hold one while it reads another).
    thread_local std::vector<std::unique_ptr<Read>> read;
    for (const auto& r : read)
        if (r->text.size() == bytes && std::memcmp(r->text.data(), text, bytes) == 0) return r->limit;
    auto made = std::make_unique<Read>(Read{std::string(text, bytes), limitOf(QString::fromUtf8(text, qsizetype(bytes)))});
    // Types made up at run time (a text built by a statement) are not kept past a bound.
    if (read.size() >= 256) {
        thread_local ExactLimit spare[8];
        return spare[k & 7] = made->limit;
    }
    read.push_back(std::move(made));
    return read.back()->limit;
}

static bool isZeroValue(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return sqlite3_value_int64(v) == 0;
    case SQLITE_FLOAT: return sqlite3_value_double(v) == 0.0;
    case SQLITE_TEXT: case SQLITE_BLOB: { ExactNumber x; return exactOf(v, x) && x.isZero(); }
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------
// Numbers in text

static bool textNumber(const QString& s, double& d, bool& isInt, qint64& i) {
    const QString t = s.trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    i = t.toLongLong(&ok);
    if (ok) { isInt = true; d = double(i); return true; }
    d = t.toDouble(&ok);
    isInt = false;
    return ok && std::isfinite(d);
}

// ---------------------------------------------------------------------------------------
// Collations

static int trimmedLen(const void* p, int n) {
    const unsigned char* s = static_cast<const unsigned char*>(p);
    while (n > 0 && s[n - 1] == ' ') --n;
    return n;
}

static int compareText(int n1, const void* p1, int n2, const void* p2) {
    n1 = trimmedLen(p1, n1);
    n2 = trimmedLen(p2, n2);
    const unsigned char* a = static_cast<const unsigned char*>(p1);
    const unsigned char* b = static_cast<const unsigned char*>(p2);
    const int n = n1 < n2 ? n1 : n2;
    for (int i = 0; i < n; ++i) {
        // Most bytes of two keys met in an index are the same: only a difference is folded.
        if (a[i] == b[i]) continue;
        int ca = a[i], cb = b[i];
        if (ca >= 'A' && ca <= 'Z') ca += 32;
        if (cb >= 'A' && cb <= 'Z') cb += 32;
        if (ca != cb) return ca - cb;
    }
    return n1 - n2;
}

static bool storedShape(const char* s, int n) {
    return n == 23 && s[4] == '-' && s[10] == ' ' && s[19] == '.' && s[0] >= '0' && s[0] <= '9' && onTick(s);
}

// SQL Server's default collation: case-insensitive and blind to trailing blanks. A stored
// date met by a date written another way ('12/01/2026', '', '20261201') compares as a
// date, the way SQL Server converts the text to the datetime it is compared with.
static int collateTsql(void*, int n1, const void* p1, int n2, const void* p2) {
    const char* a = static_cast<const char*>(p1);
    const char* b = static_cast<const char*>(p2);
    const bool da = storedShape(a, n1), db = storedShape(b, n2);
    if (da && db) return std::memcmp(a, b, 23);
    if (da || db) {
        const QString other = normalizeDateText(da ? QString::fromUtf8(b, n2) : QString::fromUtf8(a, n1));
        if (!other.isNull()) {
            const QByteArray o = other.toLatin1();
            return da ? std::memcmp(a, o.constData(), 23) : std::memcmp(o.constData(), b, 23);
        }
    }
    return compareText(n1, p1, n2, p2);
}

// ---------------------------------------------------------------------------------------
// Functions

#define FN(name) static void name(sqlite3_context* ctx, int argc, sqlite3_value** argv)
#define NULL_IF_ANY_NULL                                                      \
    for (int k_ = 0; k_ < argc; ++k_)                                         \
        if (sqlite3_value_type(argv[k_]) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }

static std::function<QDateTime()>& clockFn() {
    static std::function<QDateTime()> f = [] { return QDateTime::currentDateTime(); };
    return f;
}

// GETDATE answers a datetime: the clock's time on datetime's 1/300 s.
FN(fnGetdate) { resultText(ctx, normalizeDateText(storedDateText(clockFn()()))); }

// A datetime minus a datetime: the time between them, as a datetime counted from
// 1900-01-01 (its days are what a conversion to int gives). False, answering nothing, when
// either is no stored date.
static bool dateDifference(sqlite3_context* ctx, sqlite3_value* a, sqlite3_value* b) {
    const QDateTime x = storedDateOf(reinterpret_cast<const char*>(sqlite3_value_text(a)), sqlite3_value_bytes(a));
    if (!x.isValid()) return false;
    const QDateTime y = storedDateOf(reinterpret_cast<const char*>(sqlite3_value_text(b)), sqlite3_value_bytes(b));
    if (!y.isValid()) return false;
    constexpr qint64 kDay = 86400000;
    const qint64 ms = y.date().daysTo(x.date()) * kDay + (x.time().msecsSinceStartOfDay() - y.time().msecsSinceStartOfDay());
    const qint64 days = ms >= 0 ? ms / kDay : -((-ms + kDay - 1) / kDay);
    resultDate(ctx, QDateTime(kBaseDate.addDays(days), QTime::fromMSecsSinceStartOfDay(int(ms - days * kDay))));
    return true;
}

// + of T-SQL: text and text join; a number with a number-looking text adds; a date
// and a number move the date by days; null with anything is null.
// Numbers add exactly unless a third argument says they are binary floats.
static void addOrSub(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool add) {
    sqlite3_value* a = argv[0];
    sqlite3_value* b = argv[1];
    const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
    if (ta == SQLITE_NULL || tb == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    if (add && ta == SQLITE_TEXT && tb == SQLITE_TEXT) {
        // Joined straight into the buffer SQLite keeps: a list joins texts on every row.
        const unsigned char* ta8 = sqlite3_value_text(a);
        const int na = sqlite3_value_bytes(a);
        const unsigned char* tb8 = sqlite3_value_text(b);
        const int nb = sqlite3_value_bytes(b);
        char* joined = static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(na) + sqlite3_uint64(nb) + 1));
        if (!joined) { sqlite3_result_error_nomem(ctx); return; }
        if (na) std::memcpy(joined, ta8, size_t(na));
        if (nb) std::memcpy(joined + na, tb8, size_t(nb));
        joined[na + nb] = 0;
        sqlite3_result_text64(ctx, joined, sqlite3_uint64(na) + sqlite3_uint64(nb), sqlite3_free, SQLITE_UTF8);
        return;
    }
    if (!add && ta == SQLITE_TEXT && tb == SQLITE_TEXT && dateDifference(ctx, a, b)) return;
    // A date moved by a number of days.
    for (int side = 0; side < 2; ++side) {
        sqlite3_value* d = side ? b : a;
        sqlite3_value* n = side ? a : b;
        if (sqlite3_value_type(d) == SQLITE_TEXT && sqlite3_value_type(n) != SQLITE_TEXT && (side == 0 || add)) {
            const QString s = textOf(d);
            if (isStoredDateText(s)) {
                const double days = sqlite3_value_double(n) * (add ? 1 : -1);
                resultDate(ctx, fromStored(s).addMSecs(qint64(std::llround(days * 86400000.0))));
                return;
            }
        }
    }
    double da = 0, db = 0;
    qint64 ia = 0, ib = 0;
    bool inta = false, intb = false;
    for (int side = 0; side < 2; ++side) {
        sqlite3_value* v = side ? b : a;
        double& d = side ? db : da;
        qint64& iv = side ? ib : ia;
        bool& isInt = side ? intb : inta;
        const int type = sqlite3_value_type(v);
        if (type == SQLITE_INTEGER) { iv = sqlite3_value_int64(v); d = double(iv); isInt = true; }
        else if (type == SQLITE_FLOAT) { d = sqlite3_value_double(v); isInt = false; }
        else {
            const QString s = textOf(v);
            if (s.trimmed().isEmpty()) { iv = 0; d = 0; isInt = true; continue; }  // a blank text is 0
            if (!textNumber(s, d, isInt, iv)) {
                resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(s));
                return;
            }
        }
    }
    // A third argument of 1 says the operands are binary floats; a fourth names the
    // result's type (money, int, bigint), whose range the result must keep.
    const ExactLimit& limit = limitArg(ctx, argc, argv, 3);
    if (inta && intb) {
        qint64 r;
        const bool past = add ? __builtin_add_overflow(ia, ib, &r) : __builtin_sub_overflow(ia, ib, &r);
        resultWhole(ctx, past, r, limit);
        return;
    }
    // A text met by a whole number converts to int, as the server converts it: one that
    // is no whole number fails.
    // (The types as the call received them: reading a value as text may change its type.)
    for (int side = 0; side < 2; ++side) {
        sqlite3_value* v = side ? b : a;
        if ((side ? tb : ta) == SQLITE_TEXT && !(side ? intb : inta) && (side ? ta : tb) == SQLITE_INTEGER) {
            resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(textOf(v)));
            return;
        }
    }
    const bool binary = argc >= 3 && sqlite3_value_int(argv[2]) != 0;
    ExactNumber xa, xb, sum;
    if (!binary && exactOf(a, xa) && exactOf(b, xb) && ExactNumber::add(xa, xb, !add, sum)) {
        if (exceeds(sum, limit)) { overflow(ctx, limit, "expression"); return; }
        resultExact(ctx, sum);
        return;
    }
    const double d = add ? da + db : da - db;
    if (exceeds(d, limit)) { overflow(ctx, limit, "expression"); return; }
    sqlite3_result_double(ctx, d);
}

FN(fnAdd) { addOrSub(ctx, argc, argv, true); }
FN(fnSub) { addOrSub(ctx, argc, argv, false); }

// tsql_join(a, b, cut): a + b of two texts of which neither is of a (max) type: the joined
// text stops at 8,000 bytes, `cut` characters (8,000 of a varchar, 4,000 of an nvarchar).
// Values that are not both texts are added as + adds them.
FN(fnJoin) {
    sqlite3_value* a = argv[0];
    sqlite3_value* b = argv[1];
    if (sqlite3_value_type(a) != SQLITE_TEXT || sqlite3_value_type(b) != SQLITE_TEXT) {
        addOrSub(ctx, 2, argv, true);
        return;
    }
    const qint64 cut = sqlite3_value_int64(argv[2]);
    // A byte count within the cut is a character count within it.
    if (qint64(sqlite3_value_bytes(a)) + sqlite3_value_bytes(b) <= cut) {
        addOrSub(ctx, 2, argv, true);
        return;
    }
    resultText(ctx, (textOf(a) + textOf(b)).left(int(cut)));
}

// The operands of *, / and % as exact numbers; a text that is no number fails as the
// server words it. False when the call has answered already.
static bool exactOperands(sqlite3_context* ctx, sqlite3_value** argv, ExactNumber& a, ExactNumber& b, bool& exact) {
    exact = true;
    for (int k = 0; k < 2; ++k) {
        ExactNumber& x = k ? b : a;
        if (exactOf(argv[k], x)) continue;
        if (sqlite3_value_type(argv[k]) == SQLITE_TEXT) {
            resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(textOf(argv[k])));
            return false;
        }
        exact = false;
    }
    return true;
}

static double doubleOf(sqlite3_value* v, const ExactNumber& x) {
    return sqlite3_value_type(v) == SQLITE_TEXT ? x.toDouble() : sqlite3_value_double(v);
}

// tsql_mul(a, b, scale[, type]): the exact product at the scale of its type, rounded half
// away from zero (money times money is money, four decimals). With its type (money,
// smallmoney, decimal(p,s)) a product past the type's range fails as on the server.
FN(fnMul) {
    NULL_IF_ANY_NULL
    ExactNumber a, b, p;
    bool exact;
    if (!exactOperands(ctx, argv, a, b, exact)) return;
    const int scale = argc > 2 ? sqlite3_value_int(argv[2]) : -1;
    const ExactLimit& limit = limitArg(ctx, argc, argv, 3);
    if (scale < 0 && sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        qint64 r;
        const bool past = __builtin_mul_overflow(sqlite3_value_int64(argv[0]), sqlite3_value_int64(argv[1]), &r);
        resultWhole(ctx, past, r, limit);
        return;
    }
    const bool whole = sqlite3_value_type(argv[0]) != SQLITE_FLOAT && sqlite3_value_type(argv[1]) != SQLITE_FLOAT && a.scale == 0 && b.scale == 0;
    if (exact && ExactNumber::multiply(a, b, p) && (scale < 0 || p.rescale(scale, false, p))) {
        if (exceeds(p, limit)) { overflow(ctx, limit, "expression"); return; }
        // Whole numbers of unknown type (a number written as text) multiply as whole numbers.
        if (scale < 0 && whole && p.fitsInt64()) sqlite3_result_int64(ctx, qint64(p.m));
        else resultExact(ctx, p);
        return;
    }
    const double d = doubleOf(argv[0], a) * doubleOf(argv[1], b);
    if (exceeds(d, limit)) { overflow(ctx, limit, "expression"); return; }
    sqlite3_result_double(ctx, d);
}

// tsql_div(a, b, scale, truncate[, type]): a / b. Scale -1: whole numbers divide as whole
// numbers (truncated), others as doubles; -2: binary floats; 0 or more: the exact quotient
// at that scale, cut there (decimals and money alike are truncated, not rounded). A zero
// divisor fails as the server does, whatever the types; with its type, so does a quotient
// past the type's range.
FN(fnDiv) {
    NULL_IF_ANY_NULL
    if (isZeroValue(argv[1])) { divideByZero(ctx); return; }
    const int scale = argc > 2 ? sqlite3_value_int(argv[2]) : -1;
    const bool truncate = argc > 3 && sqlite3_value_int(argv[3]) != 0;
    if (scale == -1 && sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const qint64 x = sqlite3_value_int64(argv[0]), y = sqlite3_value_int64(argv[1]);
        if (x == std::numeric_limits<qint64>::min() && y == -1) {
            resultError(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type bigint."));
            return;
        }
        sqlite3_result_int64(ctx, x / y);
        return;
    }
    ExactNumber a, b, q;
    bool exact;
    if (!exactOperands(ctx, argv, a, b, exact)) return;
    const ExactLimit& limit = limitArg(ctx, argc, argv, 4);
    if (scale >= 0 && exact && ExactNumber::divide(a, b, scale, truncate, q)) {
        if (exceeds(q, limit)) { overflow(ctx, limit, "expression"); return; }
        resultExact(ctx, q);
        return;
    }
    const double d = doubleOf(argv[0], a) / doubleOf(argv[1], b);
    if (exceeds(d, limit)) { overflow(ctx, limit, "expression"); return; }
    sqlite3_result_double(ctx, d);
}

// tsql_mod(a, b): the remainder with the sign of a; a zero divisor fails.
FN(fnMod) {
    NULL_IF_ANY_NULL
    if (isZeroValue(argv[1])) { divideByZero(ctx); return; }
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const qint64 y = sqlite3_value_int64(argv[1]);
        sqlite3_result_int64(ctx, y == -1 ? 0 : sqlite3_value_int64(argv[0]) % y);
        return;
    }
    ExactNumber a, b, r;
    bool exact;
    if (!exactOperands(ctx, argv, a, b, exact)) return;
    if (exact && ExactNumber::remainder(a, b, r)) { resultExact(ctx, r); return; }
    sqlite3_result_double(ctx, std::fmod(doubleOf(argv[0], a), doubleOf(argv[1], b)));
}

// A money text as it reads as a number: grouping commas and a currency sign before the
// digits (or the sign) are left out.
static QString moneyText(QString s) {
    s.remove(',');
    s = s.trimmed();
    auto isCurrency = [](QChar c) { return c == '$' || c == QChar(0x00A3) || c == QChar(0x20AC) || c == QChar(0x00A5); };
    if (!s.isEmpty() && isCurrency(s[0])) s.remove(0, 1);
    else if (s.size() > 1 && (s[0] == '-' || s[0] == '+') && isCurrency(s[1])) s.remove(1, 1);
    return s;
}

static bool isWholeText(const QString& s) {
    const QString t = s.trimmed();
    int k = (t.startsWith('-') || t.startsWith('+')) ? 1 : 0;
    if (k >= t.size()) return false;
    for (; k < t.size(); ++k)
        if (!t[k].isDigit()) return false;
    return true;
}

// tsql_scale(value, scale, money[, type]): a value written into a money or decimal column
// as the column holds it, rounded half away from zero at the column's scale. Money reads
// grouped digits ("1,234.50"). With the column's type, a value past its range is refused.
FN(fnScale) {
    sqlite3_value* v = argv[0];
    if (sqlite3_value_type(v) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    const int scale = sqlite3_value_int(argv[1]);
    const bool money = argc > 2 && sqlite3_value_int(argv[2]) != 0;
    const ExactLimit& limit = limitArg(ctx, argc, argv, 3);
    // Most values written into a money column already are amounts of at most four decimals
    // held as the double nearest them: rescaled, they come back as that same double. Taken
    // as they are, a hundred thousand rows written from sums are spared the exact form's
    // round trip. Money's range holds every such value below 10^11.
    if (sqlite3_value_type(v) == SQLITE_FLOAT && scale >= 4 && (limit.kind == ExactLimit::None || limit.kind == ExactLimit::Money)) {
        const double d = sqlite3_value_double(v);
        if (long long steps = 0; ExactNumber::fourDecimalSteps(d, steps)) {
            sqlite3_result_double(ctx, d == 0 ? 0.0 : d);
            return;
        }
    }
    ExactNumber x;
    bool ok;
    // A text written into money or a decimal takes no exponent ('1e3'), as the server reads it.
    const bool text = sqlite3_value_type(v) == SQLITE_TEXT;
    if (text && money) {
        // Money reads a blank text as 0, a currency sign and grouped digits, as CAST does.
        const QString written = moneyText(textOf(v));
        ok = written.isEmpty() ? (x = ExactNumber(), true) : ExactNumber::fromText(written, x);
    } else if (text && isBlankText(v)) {
        ok = false;  // a decimal reads no blank text
    } else {
        ok = exactOf(v, x);
    }
    if (ok && text && textOf(v).contains(u'e', Qt::CaseInsensitive)) ok = false;
    if (!ok) {
        if (text)
            resultError(ctx, money ? moneySyntaxText(limit.kind == ExactLimit::SmallMoney ? u"smallmoney" : u"money")
                                   : QStringLiteral("Error converting data type varchar to numeric."));
        else if (sqlite3_value_type(v) == SQLITE_FLOAT && exceeds(sqlite3_value_double(v), limit))
            overflow(ctx, limit, "float");
        else
            sqlite3_result_value(ctx, v);
        return;
    }
    if (!x.rescale(scale, false, x) || exceeds(x, limit)) {
        // The server names what it converted from: a text read as a number is a varchar.
        if (limit.kind == ExactLimit::None)
            resultError(ctx, QStringLiteral("Arithmetic overflow error converting %1 to data type numeric.").arg(QLatin1String(text ? "varchar" : "numeric")));
        else
            overflow(ctx, limit, text ? "varchar" : sqlite3_value_type(v) == SQLITE_INTEGER ? "int" : "numeric");
        return;
    }
    resultExact(ctx, x);
}

// SUM and AVG with every amount added exactly: tsql_sum(x), tsql_avg(x, scale, truncate).
// Whole numbers alone sum to a whole number. Both serve as window functions too.
// SQLite gives an aggregate's state 8-byte aligned memory, while an __int128 wants 16: the
// exact sum is copied in and out of plain bytes rather than used where it lies.
struct ExactSum {
    unsigned char sumBytes[sizeof(ExactNumber)];
    ExactNumber sum() const {
        ExactNumber n;
        std::memcpy(static_cast<void*>(&n), sumBytes, sizeof n);
        return n;
    }
    void setSum(const ExactNumber& n) { std::memcpy(sumBytes, static_cast<const void*>(&n), sizeof n); }
    qint64 count;
    double binary;  // the plain sum, for values beyond the exact range
    int avgScale, avgTruncate;
    bool real, inexact;
};

static void sumStepOrInverse(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool inverse) {
    auto* st = static_cast<ExactSum*>(sqlite3_aggregate_context(ctx, sizeof(ExactSum)));
    sqlite3_value* v = argv[0];
    if (!st || sqlite3_value_type(v) == SQLITE_NULL) return;
    if (argc >= 3) {
        st->avgScale = sqlite3_value_int(argv[1]);
        st->avgTruncate = sqlite3_value_int(argv[2]);
    }
    ExactNumber x;
    if (!exactOf(v, x)) {
        if (sqlite3_value_type(v) == SQLITE_TEXT) {
            resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(textOf(v)));
            return;
        }
        st->inexact = true;
    }
    if (sqlite3_value_type(v) != SQLITE_INTEGER) st->real = true;
    if (!st->inexact) {
        ExactNumber sum;
        if (ExactNumber::add(st->sum(), x, inverse, sum)) st->setSum(sum);
        else st->inexact = true;
    }
    st->binary += inverse ? -sqlite3_value_double(v) : sqlite3_value_double(v);
    st->count += inverse ? -1 : 1;
}

static void sumStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) { sumStepOrInverse(ctx, argc, argv, false); }
static void sumInverse(sqlite3_context* ctx, int argc, sqlite3_value** argv) { sumStepOrInverse(ctx, argc, argv, true); }

static void sumValue(sqlite3_context* ctx) {
    auto* st = static_cast<ExactSum*>(sqlite3_aggregate_context(ctx, 0));
    if (!st || st->count == 0) { sqlite3_result_null(ctx); return; }
    if (st->inexact) sqlite3_result_double(ctx, st->binary);
    else if (const ExactNumber sum = st->sum(); !st->real && sum.fitsInt64()) sqlite3_result_int64(ctx, qint64(sum.m));
    else resultExact(ctx, sum);
}

static void avgOf(sqlite3_context* ctx, const ExactSum& st) {
    ExactNumber q;
    if (!st.inexact && ExactNumber::divide(st.sum(), ExactNumber::fromInt(st.count), st.avgScale, st.avgTruncate != 0, q))
        resultExact(ctx, q);
    else
        sqlite3_result_double(ctx, st.binary / double(st.count));
}

static void avgValue(sqlite3_context* ctx) {
    auto* st = static_cast<ExactSum*>(sqlite3_aggregate_context(ctx, 0));
    if (!st || st->count == 0) { sqlite3_result_null(ctx); return; }
    avgOf(ctx, *st);
}

// AVG(DISTINCT x): SQLite gives a DISTINCT aggregate one argument only, so the distinct
// values are summed by tsql_avgparts(DISTINCT x), which answers its sum and count as bytes,
// and tsql_avgof(parts, scale, truncate) divides them as tsql_avg does.
static void avgPartsValue(sqlite3_context* ctx) {
    auto* st = static_cast<ExactSum*>(sqlite3_aggregate_context(ctx, 0));
    if (!st || st->count == 0) { sqlite3_result_null(ctx); return; }
    sqlite3_result_blob(ctx, st, int(sizeof(ExactSum)), SQLITE_TRANSIENT);
}

FN(fnAvgOf) {
    if (sqlite3_value_type(argv[0]) != SQLITE_BLOB || sqlite3_value_bytes(argv[0]) != int(sizeof(ExactSum))) { sqlite3_result_null(ctx); return; }
    ExactSum st;
    std::memcpy(static_cast<void*>(&st), sqlite3_value_blob(argv[0]), sizeof st);
    st.avgScale = sqlite3_value_int(argv[1]);
    st.avgTruncate = sqlite3_value_int(argv[2]);
    avgOf(ctx, st);
}


FN(fnLen) {
    NULL_IF_ANY_NULL
    QString s = textOf(argv[0]);
    int n = int(s.size());
    while (n > 0 && s[n - 1] == ' ') --n;
    sqlite3_result_int(ctx, n);
}

FN(fnLeft) {
    NULL_IF_ANY_NULL
    const int n = sqlite3_value_int(argv[1]);
    if (n < 0) { resultError(ctx, QStringLiteral("Invalid length parameter passed to the left function.")); return; }
    resultText(ctx, textOf(argv[0]).left(n));
}

FN(fnRight) {
    NULL_IF_ANY_NULL
    const int n = sqlite3_value_int(argv[1]);
    if (n < 0) { resultError(ctx, QStringLiteral("Invalid length parameter passed to the right function.")); return; }
    resultText(ctx, textOf(argv[0]).right(n));
}

FN(fnSubstring) {
    NULL_IF_ANY_NULL
    const QString s = textOf(argv[0]);
    const qint64 start = sqlite3_value_int64(argv[1]);
    const qint64 len = sqlite3_value_int64(argv[2]);
    if (len < 0) { resultError(ctx, QStringLiteral("Invalid length parameter passed to the substring function.")); return; }
    // Characters start .. start+len-1, 1-based, within the text.
    const qint64 from = std::max<qint64>(start, 1);
    const qint64 to = std::min<qint64>(start + len - 1, s.size());
    resultText(ctx, to >= from ? s.mid(int(from - 1), int(to - from + 1)) : QString());
}

FN(fnCharindex) {
    NULL_IF_ANY_NULL
    const QString needle = textOf(argv[0]);
    const QString hay = textOf(argv[1]);
    int start = argc > 2 ? sqlite3_value_int(argv[2]) : 1;
    if (start < 1) start = 1;
    if (needle.isEmpty()) { sqlite3_result_int(ctx, 0); return; }
    const int pos = hay.indexOf(needle, start - 1, Qt::CaseInsensitive);
    sqlite3_result_int(ctx, pos + 1);
}

FN(fnReplace) {
    NULL_IF_ANY_NULL
    QString s = textOf(argv[0]);
    const QString from = textOf(argv[1]);
    if (!from.isEmpty()) s.replace(from, textOf(argv[2]), Qt::CaseInsensitive);
    resultText(ctx, s);
}

// LTRIM and RTRIM cut blanks only, which in UTF-8 are single bytes: a text is trimmed on its
// bytes, without converting it (report statements trim every name of every row).
static bool trimStoredText(sqlite3_context* ctx, sqlite3_value* v, bool leading) {
    if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    int begin = 0, end = sqlite3_value_bytes(v);
    if (leading) while (begin < end && p[begin] == ' ') ++begin;
    else while (end > begin && p[end - 1] == ' ') --end;
    sqlite3_result_text(ctx, p + begin, end - begin, SQLITE_TRANSIENT);
    return true;
}

FN(fnLtrim) {
    NULL_IF_ANY_NULL
    if (trimStoredText(ctx, argv[0], true)) return;
    const QString s = textOf(argv[0]);
    int i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    resultText(ctx, s.mid(i));
}

FN(fnRtrim) {
    NULL_IF_ANY_NULL
    if (trimStoredText(ctx, argv[0], false)) return;
    QString s = textOf(argv[0]);
    int n = int(s.size());
    while (n > 0 && s[n - 1] == ' ') --n;
    s.truncate(n);
    resultText(ctx, s);
}

FN(fnSpace) {
    NULL_IF_ANY_NULL
    const int n = sqlite3_value_int(argv[0]);
    if (n < 0) { sqlite3_result_null(ctx); return; }
    resultText(ctx, QString(n, ' '));
}

// A char(n) value as SQL Server stores it: padded with blanks to n.
FN(fnPadchar) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    const QString s = textOf(argv[0]);
    const int n = sqlite3_value_int(argv[1]);
    if (s.size() > n) {
        // Blanks past the length are dropped; anything else is refused, never cut.
        int end = int(s.size());
        while (end > n && s[end - 1] == ' ') --end;
        if (end > n) {
            static const char msg[] = "String or binary data would be truncated.";
            sqlite3_result_error(ctx, msg, int(sizeof msg - 1));
            return;
        }
        resultText(ctx, s.left(n));
        return;
    }
    resultText(ctx, s.size() < n ? s + QString(n - s.size(), ' ') : s);
}

// REPLICATE(text, n[, cut]): a text of a type other than varchar(max) or nvarchar(max) is
// repeated up to 8,000 bytes at most, the `cut` in characters the translation gives for it.
FN(fnReplicate) {
    NULL_IF_ANY_NULL
    const int n = sqlite3_value_int(argv[1]);
    if (n < 0) { sqlite3_result_null(ctx); return; }
    const QString text = textOf(argv[0]);
    const qint64 cut = argc > 2 ? sqlite3_value_int64(argv[2]) : -1;
    if (cut >= 0 && qint64(text.size()) * n > cut) {
        resultText(ctx, text.isEmpty() ? QString() : text.repeated(int(cut / text.size() + 1)).left(int(cut)));
        return;
    }
    resultText(ctx, text.repeated(n));
}

FN(fnReverse) {
    NULL_IF_ANY_NULL
    QString s = textOf(argv[0]);
    std::reverse(s.begin(), s.end());
    resultText(ctx, s);
}

// Half away from zero at `digits` places, as SQL Server rounds exact numerics; a third
// argument other than 0 truncates.
static double roundAt(double x, int digits, bool truncate) {
    const double scale = std::pow(10.0, digits);
    // The value's decimal digits (15 significant, as it is shown) decide the rounding, not
    // its binary neighbour: 2.675 rounds up although the double lies just below it.
    double scaled = x * scale;
    if (std::isfinite(scaled)) {
        char buf[32];
        const auto written = std::to_chars(buf, buf + sizeof buf, scaled, std::chars_format::scientific, 14);
        std::from_chars(buf, written.ptr, scaled);
    }
    const double r = truncate ? std::trunc(scaled) : std::round(scaled);
    return r / scale;
}

FN(fnRound) {
    NULL_IF_ANY_NULL
    const int digits = sqlite3_value_int(argv[1]);
    const bool truncate = argc > 2 && sqlite3_value_int(argv[2]) != 0;
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && digits >= 0) { sqlite3_result_value(ctx, argv[0]); return; }
    ExactNumber x;
    if (exactOf(argv[0], x)) {
        const ExactNumber r = x.roundedAt(digits, truncate);
        if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) sqlite3_result_int64(ctx, qint64(r.m));
        else resultExact(ctx, r);
        return;
    }
    sqlite3_result_double(ctx, roundAt(sqlite3_value_double(argv[0]), digits, truncate));
}

static void floorOrCeiling(sqlite3_context* ctx, sqlite3_value* v, bool ceiling) {
    if (sqlite3_value_type(v) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    if (sqlite3_value_type(v) == SQLITE_INTEGER) { sqlite3_result_value(ctx, v); return; }
    ExactNumber x;
    if (exactOf(v, x)) { resultExact(ctx, x.floorOrCeiling(ceiling)); return; }
    const double d = sqlite3_value_double(v);
    sqlite3_result_double(ctx, ceiling ? std::ceil(d) : std::floor(d));
}

FN(fnFloor) { floorOrCeiling(ctx, argv[0], false); }
FN(fnCeiling) { floorOrCeiling(ctx, argv[0], true); }

// tsql_power(x, y[, type]): with a whole-number type (x's), the power is a whole number of
// that type, worked out exactly and refused past the type's range as the server refuses it.
FN(fnPower) {
    NULL_IF_ANY_NULL
    if (argc < 3) {
        sqlite3_result_double(ctx, std::pow(sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1])));
        return;
    }
    const QString base = textOf(argv[2]);
    qint64 lo = 0, hi = 0;
    integerRange(base, lo, hi);
    const qint64 x = sqlite3_value_int64(argv[0]);
    const double y = sqlite3_value_double(argv[1]);
    qint64 r = 1;
    bool fits = true;
    if (y >= 0 && y == std::floor(y) && y < 4096) {
        for (int k = 0; k < int(y) && fits; ++k) fits = !__builtin_mul_overflow(r, x, &r) && r >= lo && r <= hi;
    } else {
        const double w = std::trunc(std::pow(double(x), y));
        fits = std::isfinite(w) && w >= double(lo) && w <= double(hi);
        r = fits ? qint64(w) : 0;
    }
    if (!fits) { resultError(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type %1.").arg(base)); return; }
    sqlite3_result_int64(ctx, r);
}

FN(fnStr) {
    NULL_IF_ANY_NULL
    const int len = argc > 1 ? sqlite3_value_int(argv[1]) : 10;
    const int dec = argc > 2 ? sqlite3_value_int(argv[2]) : 0;
    const QString s = QString::number(roundAt(sqlite3_value_double(argv[0]), dec, false), 'f', std::max(dec, 0));
    resultText(ctx, s.size() > len ? QString(len, '*') : s.rightJustified(len, ' '));
}

FN(fnIsnumeric) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) { sqlite3_result_int(ctx, 0); return; }
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) { sqlite3_result_int(ctx, 1); return; }
    // As the server answers: a sign, a currency sign, grouping commas and an exponent may
    // stand around the digits, and a lone sign, currency sign or point counts as numeric.
    QString s = textOf(argv[0]).trimmed();
    int i = 0;
    auto isCurrency = [](QChar c) { return c == '$' || c == QChar(0x00A3) || c == QChar(0x20AC) || c == QChar(0x00A5); };
    if (i < s.size() && isCurrency(s[i])) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i < s.size() && isCurrency(s[i])) ++i;
    if (s.isEmpty()) { sqlite3_result_int(ctx, 0); return; }
    int digits = 0;
    bool dot = false;
    for (; i < s.size(); ++i) {
        if (s[i].isDigit()) ++digits;
        else if (s[i] == ',' && !dot) continue;
        else if (s[i] == '.' && !dot) dot = true;
        else break;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D') && digits > 0) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        int expDigits = 0;
        while (i < s.size() && s[i].isDigit()) { ++i; ++expDigits; }
        if (expDigits == 0) { sqlite3_result_int(ctx, 0); return; }
    }
    sqlite3_result_int(ctx, i == s.size() ? 1 : 0);
}

// A text that converts to a datetime, whose years start at 1753.
FN(fnIsdate) {
    QDateTime dt;
    sqlite3_result_int(ctx, sqlite3_value_type(argv[0]) == SQLITE_TEXT && valueDate(argv[0], dt) && dt.date().year() >= 1753 ? 1 : 0);
}

FN(fnNewid) { resultText(ctx, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()); }

// Day, Month and Year: one part of a date value.
static void datePart(sqlite3_context* ctx, int argc, sqlite3_value** argv, int (QDate::*part)() const) {
    NULL_IF_ANY_NULL
    QDate d;
    if (!valueDay(argv[0], d)) { resultError(ctx, QStringLiteral("Conversion failed when converting date and/or time from character string.")); return; }
    sqlite3_result_int(ctx, (d.*part)());
}
FN(fnDay) { datePart(ctx, argc, argv, &QDate::day); }
FN(fnMonth) { datePart(ctx, argc, argv, &QDate::month); }
FN(fnYear) { datePart(ctx, argc, argv, &QDate::year); }

static QDateTime addPart(const QDateTime& d, const QString& part, qint64 n) {
    if (part == "year") return d.addYears(int(n));
    if (part == "quarter") return d.addMonths(int(n * 3));
    if (part == "month") return d.addMonths(int(n));
    if (part == "week") return d.addDays(n * 7);
    if (part == "day" || part == "dayofyear" || part == "weekday") return d.addDays(n);
    if (part == "hour") return d.addSecs(n * 3600);
    if (part == "minute") return d.addSecs(n * 60);
    if (part == "second") return d.addSecs(n);
    if (part == "millisecond") return d.addMSecs(n);
    return {};
}

FN(fnDateadd) {
    NULL_IF_ANY_NULL
    const QString part = textOf(argv[0]);
    QDateTime d;
    if (!valueDate(argv[2], d)) { resultError(ctx, QStringLiteral("Conversion failed when converting date and/or time from character string.")); return; }
    const QDateTime r = addPart(d, part, qint64(sqlite3_value_double(argv[1])));
    if (!r.isValid()) { resultError(ctx, QStringLiteral("Invalid parameter 1 specified for dateadd.")); return; }
    // The result keeps the range of the date's type (a datetime from 1753, a smalldatetime
    // from 1900 to 2079-06-06, a date from the year 1; all to 9999).
    const std::string_view type = argc > 3 ? std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(argv[3])), size_t(sqlite3_value_bytes(argv[3])))
                                           : std::string_view("datetime");
    const int first = type == "date" || type == "datetime2" ? 1 : type == "smalldatetime" ? 1900 : 1753;
    const int year = r.date().year();
    if (year < first || year > 9999 || (type == "smalldatetime" && r > QDateTime(QDate(2079, 6, 6), QTime(23, 59)))) {
        resultError(ctx, QStringLiteral("Adding a value to a '%1' column caused an overflow.").arg(QString::fromLatin1(type.data(), qsizetype(type.size()))));
        return;
    }
    resultDate(ctx, r);
}

// DateDiff of the parts counted in whole days: the boundaries passed from `da` to `db`.
static qint64 dayDiff(std::string_view part, const QDate& da, const QDate& db) {
    if (part == "year") return db.year() - da.year();
    if (part == "quarter") return (db.year() * 4 + (db.month() - 1) / 3) - (da.year() * 4 + (da.month() - 1) / 3);
    if (part == "month") return (db.year() * 12 + db.month()) - (da.year() * 12 + da.month());
    if (part == "week") {
        // Weeks start on Sunday: count the Sundays passed.
        auto weekNo = [](const QDate& d) { return (d.toJulianDay() + 1) / 7; };
        return weekNo(db) - weekNo(da);
    }
    return da.daysTo(db);  // day, dayofyear, weekday
}

// Number of boundaries of the part crossed from a to b, as SQL Server counts them.
FN(fnDatediff) {
    NULL_IF_ANY_NULL
    // The part's name read where SQLite holds it: a report's age of every row costs no text
    // made of it.
    const std::string_view part(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), size_t(sqlite3_value_bytes(argv[0])));
    // Parts counted in whole days need only the two dates.
    if (part == "year" || part == "quarter" || part == "month" || part == "day" || part == "dayofyear" || part == "weekday" ||
        part == "week") {
        QDate da, db;
        if (!valueDay(argv[1], da) || !valueDay(argv[2], db)) {
            resultError(ctx, QStringLiteral("Conversion failed when converting date and/or time from character string."));
            return;
        }
        sqlite3_result_int64(ctx, dayDiff(part, da, db));
        return;
    }
    QDateTime a, b;
    if (!valueDate(argv[1], a) || !valueDate(argv[2], b)) {
        resultError(ctx, QStringLiteral("Conversion failed when converting date and/or time from character string."));
        return;
    }
    const QDate da = a.date(), db = b.date();
    const qint64 days = da.daysTo(db);
    qint64 r = 0;
    if (part == "hour") r = days * 24 + b.time().hour() - a.time().hour();
    else if (part == "minute") r = (days * 24 + b.time().hour() - a.time().hour()) * 60 + b.time().minute() - a.time().minute();
    else if (part == "second") r = ((days * 24 + b.time().hour() - a.time().hour()) * 60 + b.time().minute() - a.time().minute()) * 60 + b.time().second() - a.time().second();
    else if (part == "millisecond") r = a.msecsTo(b);
    else { resultError(ctx, QStringLiteral("Invalid parameter 1 specified for datediff.")); return; }
    sqlite3_result_int64(ctx, r);
}

static Session* sessionArg(sqlite3_context* ctx) { return static_cast<Session*>(sqlite3_user_data(ctx)); }

// The day's number in its week, counted from the first day SET DATEFIRST names (1 Monday
// ... 7 Sunday).
static int weekdayNumber(const QDate& d, int dateFirst) { return (d.dayOfWeek() - dateFirst + 7) % 7 + 1; }

// DATEPART's number of a part of a date, as the session counts weeks.
static int datePartOf(const QDateTime& d, const QString& part, int dateFirst) {
    int r = 0;
    if (part == "year") r = d.date().year();
    else if (part == "quarter") r = (d.date().month() - 1) / 3 + 1;
    else if (part == "month") r = d.date().month();
    else if (part == "dayofyear") r = d.date().dayOfYear();
    else if (part == "day") r = d.date().day();
    // Week 1 holds January 1st; each week starts on the first day of the week.
    else if (part == "week") r = (d.date().dayOfYear() + weekdayNumber(QDate(d.date().year(), 1, 1), dateFirst) - 2) / 7 + 1;
    else if (part == "weekday") r = weekdayNumber(d.date(), dateFirst);
    else if (part == "hour") r = d.time().hour();
    else if (part == "minute") r = d.time().minute();
    else if (part == "second") r = d.time().second();
    else if (part == "millisecond") r = d.time().msec();
    return r;
}

static int dateFirstOf(sqlite3_context* ctx) {
    const Session* s = sessionArg(ctx);
    return s ? s->dateFirst : 7;
}

FN(fnDatepart) {
    NULL_IF_ANY_NULL
    const QString part = textOf(argv[0]);
    QDateTime d;
    if (!valueDate(argv[1], d)) { resultError(ctx, QStringLiteral("Conversion failed when converting date and/or time from character string.")); return; }
    sqlite3_result_int(ctx, datePartOf(d, part, dateFirstOf(ctx)));
}

FN(fnDatename) {
    NULL_IF_ANY_NULL
    const QString part = textOf(argv[0]);
    QDateTime d;
    if (!valueDate(argv[1], d)) { resultError(ctx, QStringLiteral("Conversion failed when converting date and/or time from character string.")); return; }
    static const char* months[] = {"January", "February", "March", "April", "May", "June", "July",
                                   "August", "September", "October", "November", "December"};
    static const char* days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    if (part == "month") resultText(ctx, QString::fromLatin1(months[d.date().month() - 1]));
    else if (part == "weekday") resultText(ctx, QString::fromLatin1(days[d.date().dayOfWeek() - 1]));
    else resultText(ctx, QString::number(datePartOf(d, part, dateFirstOf(ctx))));  // a number, as text
}

// smalldatetime's minute: 29.998 seconds or less round down, 29.999 or more up (a datetime
// counts 29.999 as 30.000 already).
static QDateTime nearestMinute(const QDateTime& d) {
    const int ms = d.time().second() * 1000 + d.time().msec();
    const QDateTime down(d.date(), QTime(d.time().hour(), d.time().minute()));
    if (ms < 29999) return down;
    const int minute = d.time().hour() * 60 + d.time().minute() + 1;
    return minute == 24 * 60 ? QDateTime(d.date().addDays(1), QTime(0, 0)) : QDateTime(d.date(), QTime(minute / 60, minute % 60));
}

// CONVERT and CAST of a datetime to text, in the style asked (0 / 100, the default, for any
// style not listed). A style below 100 writes the year in two digits where its century
// twin writes four; 0, 9, 13, 20 and 21 write four as their twins do.
static QString dateToText(const QDateTime& d, int style) {
    const QDate dt = d.date();
    const QTime t = d.time();
    auto two = [](int v) { return QString::number(v).rightJustified(2, '0'); };
    const QString y4 = QString::number(dt.year()).rightJustified(4, '0');
    const QString y = style < 100 ? y4.right(2) : y4;
    const QString mon = QLocale::c().monthName(dt.month(), QLocale::ShortFormat);
    const auto clock12 = [&](bool seconds) {
        int h = t.hour() % 12;
        if (h == 0) h = 12;
        return QString::number(h).rightJustified(2, ' ') + ":" + two(t.minute()) +
               (seconds ? ":" + two(t.second()) + ":" + t.toString(QStringLiteral("zzz")) : QString()) + (t.hour() < 12 ? "AM" : "PM");
    };
    switch (style) {
    case 1: case 101: return two(dt.month()) + "/" + two(dt.day()) + "/" + y;
    case 2: case 102: return y + "." + two(dt.month()) + "." + two(dt.day());
    case 3: case 103: return two(dt.day()) + "/" + two(dt.month()) + "/" + y;
    case 4: case 104: return two(dt.day()) + "." + two(dt.month()) + "." + y;
    case 5: case 105: return two(dt.day()) + "-" + two(dt.month()) + "-" + y;
    case 6: case 106: return two(dt.day()) + " " + mon + " " + y;
    case 7: case 107: return mon + " " + two(dt.day()) + ", " + y;
    case 8: case 24: case 108: return t.toString(QStringLiteral("HH:mm:ss"));
    case 9: case 109: return mon + " " + QString::number(dt.day()).rightJustified(2, ' ') + " " + y4 + " " + clock12(true);
    case 10: case 110: return two(dt.month()) + "-" + two(dt.day()) + "-" + y;
    case 11: case 111: return y + "/" + two(dt.month()) + "/" + two(dt.day());
    case 12: case 112: return y + two(dt.month()) + two(dt.day());
    // 113 "dd mon yyyy hh:mi:ss:mmm", 114 "hh:mi:ss:mmm" (24 hours).
    case 13: case 113: return two(dt.day()) + " " + mon + " " + y4 + " " + t.toString(QStringLiteral("HH:mm:ss:zzz"));
    case 14: case 114: return t.toString(QStringLiteral("HH:mm:ss:zzz"));
    case 20: case 120: return y4 + "-" + two(dt.month()) + "-" + two(dt.day()) + " " + t.toString(QStringLiteral("HH:mm:ss"));
    case 21: case 25: case 121: return storedDateText(d);
    // "mm/dd/yy h:mi:ss AM", the hour unpadded.
    case 22: {
        int h = t.hour() % 12;
        if (h == 0) h = 12;
        return two(dt.month()) + "/" + two(dt.day()) + "/" + y4.right(2) + " " + QString::number(h) + ":" + two(t.minute()) + ":" +
               two(t.second()) + (t.hour() < 12 ? " AM" : " PM");
    }
    case 23: return y4 + "-" + two(dt.month()) + "-" + two(dt.day());
    // ISO 8601, its milliseconds left out when there are none.
    case 126: case 127:
        return y4 + "-" + two(dt.month()) + "-" + two(dt.day()) + "T" + t.toString(t.msec() == 0 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm:ss.zzz"));
    default:  // 0 / 100: "Mon dd yyyy hh:miAM"
        return mon + " " + QString::number(dt.day()).rightJustified(2, ' ') + " " + y4 + " " + clock12(false);
    }
}

// A value of the date type as text: a day has no time to write. Without a style (or with 0)
// it is written yyyy-mm-dd, as the server writes the types that came with it; a style that
// writes a date and a time writes the date alone. Empty, with the words in `refused`, for a
// style that writes nothing but a time.
static QString dayToText(const QDate& day, bool hasStyle, int style, QString& refused) {
    const QDateTime d(day, QTime(0, 0));
    switch (hasStyle ? style : 0) {
    case 0: case 20: case 21: case 23: case 25: case 120: case 121: case 126: case 127: return dateToText(d, 23);
    case 100: case 9: case 109: {
        const QString full = dateToText(d, 100);
        return full.left(full.lastIndexOf(' '));
    }
    case 13: case 113: return dateToText(d, 106);
    case 22: return dateToText(d, 1);
    case 130: case 131:
        refused = QStringLiteral("CONVERT of a date to text in the Hijri style %1 is not supported by the embedded server.").arg(style);
        return {};
    case 8: case 24: case 108: case 14: case 114:
        refused = QStringLiteral("CONVERT of a date value to text in style %1 (a time alone) is not supported by the embedded server.").arg(style);
        return {};
    default: return dateToText(d, style);
    }
}

// The styles that only move the digits of a stored date ("yyyy-mm-dd hh:mm:ss.fff"), written
// straight from its text: a report converts the date of every line it prints, and reading
// the text into a date and back costs more than the rest of the line. Empty for any other
// style, which goes the long way.
// The text goes into `out` (room for 19 characters); answers its length.
static int storedDateInStyle(const char* s, int style, char* out) {
    // Each style is a pattern of the stored text's parts: Y the year, y its last two digits,
    // M the month, D the day, T the time to the second; any other character stands for itself.
    const char* pattern = nullptr;
    switch (style) {
    case 1: pattern = "M/D/y"; break;
    case 101: pattern = "M/D/Y"; break;
    case 3: pattern = "D/M/y"; break;
    case 103: pattern = "D/M/Y"; break;
    case 102: pattern = "Y.M.D"; break;
    case 104: pattern = "D.M.Y"; break;
    case 105: pattern = "D-M-Y"; break;
    case 8: case 108: pattern = "T"; break;
    case 110: pattern = "M-D-Y"; break;
    case 111: pattern = "Y/M/D"; break;
    case 112: pattern = "YMD"; break;
    case 120: pattern = "Y-M-D T"; break;
    default: return 0;
    }
    int n = 0;
    const auto copy = [&](int from, int len) { for (int i = 0; i < len; ++i) out[n++] = s[from + i]; };
    for (const char* p = pattern; *p; ++p) {
        switch (*p) {
        case 'Y': copy(0, 4); break;
        case 'y': copy(2, 2); break;
        case 'M': copy(5, 2); break;
        case 'D': copy(8, 2); break;
        case 'T': copy(11, 8); break;
        default: out[n++] = *p;
        }
    }
    return n;
}

// A money or decimal value written with its decimals, rounded half away from zero.
static QString exactText(sqlite3_value* v, int decimals) {
    ExactNumber x;
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        if (!ExactNumber::fromText(textOf(v).remove(','), x)) return textOf(v);
    } else if (!exactOf(v, x)) {
        return QString::number(roundAt(sqlite3_value_double(v), decimals, false), 'f', decimals);
    }
    return x.toText(decimals);
}

static QString numberText(sqlite3_value* v) {
    if (sqlite3_value_type(v) == SQLITE_INTEGER) return QString::number(sqlite3_value_int64(v));
    ExactNumber x;
    if (sqlite3_value_type(v) == SQLITE_BLOB && exactOf(v, x)) return x.toText(x.scale);
    return textOfDouble(sqlite3_value_double(v));
}

// A date as a value of the date type `base` holds it: datetime and smalldatetime on
// 1/300 s (the last moment of 9999 rounds past the range), smalldatetime then to the
// nearest minute, date to its day; each held to its range. Answers the server's words
// when the date is out of the type's range (`from`: the type converted, a varchar when
// empty), else an empty text.
QString holdAsDateType(const QString& base, QDateTime& d, const QString& from) {
    const QString source = from.isEmpty() ? QStringLiteral("varchar") : from;
    const bool fromDate = from == QLatin1String("datetime") || from == QLatin1String("smalldatetime") || from == QLatin1String("date");
    // A day is the date alone: the time it was given (even the last moment of 9999) is dropped.
    if (base == QLatin1String("date")) d.setTime(QTime(0, 0));
    const int lastDigit = d.time().msec() % 10;
    if (base != QLatin1String("datetime2") && lastDigit != 0 && lastDigit != 3 && lastDigit != 7) {
        const QString rounded = normalizeDateText(storedDateText(d));
        if (rounded.isNull())
            return QStringLiteral("The conversion of a %1 data type to a %2 data type resulted in an out-of-range value.").arg(source, base);
        d = fromStored(rounded);
    }
    if (base == QLatin1String("date")) d.setTime(QTime(0, 0));
    if (base == QLatin1String("smalldatetime")) d = nearestMinute(d);
    // datetime starts at 1753; smalldatetime runs from 1900 to 2079-06-06 23:59.
    static const QDateTime smallFirst(kBaseDate, QTime(0, 0)), smallLast(QDate(2079, 6, 6), QTime(23, 59));
    const bool small = base == QLatin1String("smalldatetime");
    if ((base == QLatin1String("datetime") && d.date().year() < 1753) || (small && (d < smallFirst || d > smallLast))) {
        if (small && fromDate)
            return QStringLiteral("The conversion from %1 data type to smalldatetime data type resulted in a smalldatetime overflow error.").arg(from);
        return QStringLiteral("The conversion of a %1 data type to a %2 data type resulted in an out-of-range value.").arg(source, base);
    }
    return {};
}

// A Convert's target type and source type as written, read once per statement: the texts
// are constants of the translated statement, so SQLite keeps the reading beside them.
struct ConvertType {
    QString base;  // the type's name alone, "varchar" of "varchar(10)"
    int len = -1, scale = -1;
    bool max = false;          // varchar(max), nvarchar(max): no length to cut at
    bool varyingText = false;  // varchar or nvarchar: a text that fits is kept as it is
    bool text = false;         // any text type but text's wide ones
    bool exact = false;        // money or decimal

    bool isOneOf(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            if (base == QLatin1String(name)) return true;
        return false;
    }
};

static ConvertType readConvertType(sqlite3_value* written) {
    ConvertType t;
    const QString type = textOf(written).remove(' ').toLower();
    t.base = type.section('(', 0, 0);
    if (type.contains('(')) {
        const QString inner = type.section('(', 1).section(')', 0, 0);
        t.max = inner == QLatin1String("max");
        t.len = t.max ? -1 : inner.section(',', 0, 0).toInt();
        if (inner.contains(',')) t.scale = inner.section(',', 1).toInt();
    }
    t.varyingText = t.isOneOf({"varchar", "nvarchar"});
    t.text = t.isOneOf({"varchar", "nvarchar", "char", "nchar", "text"});
    t.exact = t.isOneOf({"money", "smallmoney", "decimal", "numeric"});
    return t;
}

// A type as a statement writes it, read once for each way it is written: SQLite keeps what a
// call read of it only until the statement is run again, and a one-row statement of a
// procedure is run again at every call.
// (The types are kept in nodes that stay where they are: a call reads two of them.)
static const ConvertType& convertTypeOf(sqlite3_context*, sqlite3_value** argv, int arg) {
    thread_local std::unordered_map<std::string, ConvertType> known;
    const char* raw = reinterpret_cast<const char*>(sqlite3_value_text(argv[arg]));
    std::string written(raw ? raw : "", raw ? size_t(sqlite3_value_bytes(argv[arg])) : 0);
    if (const auto it = known.find(written); it != known.end()) return it->second;
    if (known.size() < 4096) return known.emplace(std::move(written), readConvertType(argv[arg])).first->second;
    // Past that many ways of writing a type, each call reads its own (one slot for each
    // argument a call reads a type from).
    thread_local ConvertType once[4];
    once[arg & 3] = readConvertType(argv[arg]);
    return once[arg & 3];
}

FN(fnConvert) {
    sqlite3_value* v = argv[1];
    if (sqlite3_value_type(v) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    const ConvertType& target = convertTypeOf(ctx, argv, 0);
    const bool hasStyle = argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL;
    const int style = hasStyle ? sqlite3_value_int(argv[2]) : 0;
    // The type of the value converted, where the translation could tell it.
    static const ConvertType unknown;
    const ConvertType& source = argc > 3 ? convertTypeOf(ctx, argv, 3) : unknown;
    const int vt = sqlite3_value_type(v);
    // What a report converts on every line, answered from the value's own bytes: a text into
    // a varchar it fits as it stands (a byte count within the length is a character count
    // within it), a stored date into a style that only moves its digits.
    // A value of the date type is a day: written without a time (below).
    const bool fromDay = source.base == QLatin1String("date");
    if (target.varyingText && vt == SQLITE_TEXT && !source.exact) {
        const char* raw = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const int bytes = sqlite3_value_bytes(v);
        const int room = target.max ? std::numeric_limits<int>::max() : target.len < 0 ? 30 : target.len;
        if (source.text && bytes <= room) {
            sqlite3_result_value(ctx, v);
            return;
        }
        char styled[24];
        const int n = !source.text && !fromDay && hasStyle && hasStoredForm(raw, bytes) ? storedDateInStyle(raw, style, styled) : 0;
        if (n > 0) {
            sqlite3_result_text(ctx, styled, std::min(n, room), SQLITE_TRANSIENT);
            return;
        }
    }
    const bool fromText = source.text;
    const bool fromDate = source.isOneOf({"datetime", "smalldatetime", "date"});
    const QString& base = target.base;
    int len = target.len, scale = target.scale;
    if (target.isOneOf({"varchar", "nvarchar", "char", "nchar", "text", "ntext"})) {
        QString s;
        const bool fromExact = source.exact;
        if (vt == SQLITE_TEXT && !fromExact) {
            const char* raw = reinterpret_cast<const char*>(sqlite3_value_text(v));
            char quick[24];
            const int quickLength =
                !fromText && !fromDay && hasStyle && hasStoredForm(raw, sqlite3_value_bytes(v)) ? storedDateInStyle(raw, style, quick) : 0;
            QDateTime day;
            if (quickLength > 0) {
                s = QString::fromLatin1(quick, quickLength);
            } else if (fromDay && valueDate(v, day)) {
                QString refused;
                s = dayToText(day.date(), hasStyle, style, refused);
                if (!refused.isEmpty()) { resultError(ctx, refused); return; }
            } else {
                s = textOf(v);
                QDateTime d;
                // A style formats a date; a text stays as written.
                if (!fromText && (hasStyle || isStoredDateText(s)) && (isStoredDateText(s) || (hasStyle && valueDate(v, d)))) {
                    if (!d.isValid()) d = parseDateText(s);
                    if (hasStyle && (style == 130 || style == 131)) {
                        resultError(ctx, QStringLiteral("CONVERT of a date to text in the Hijri style %1 is not supported by the embedded server.").arg(style));
                        return;
                    }
                    s = dateToText(d, style);
                }
            }
        } else if (source.isOneOf({"money", "smallmoney"})) {
            // Money's styles: 0 two decimals, 1 with thousands separators, 2 four decimals.
            s = exactText(v, style == 2 ? 4 : 2);
            if (style == 1) {
                const int dot = int(s.indexOf('.'));
                const int firstDigit = s.startsWith('-') ? 1 : 0;
                for (int k = dot - 3; k > firstDigit; k -= 3) s.insert(k, ',');
            }
        } else if (source.isOneOf({"decimal", "numeric"})) {
            s = exactText(v, std::max(source.scale, 0));
        } else {
            s = numberText(v);
        }
        if (len < 0) len = target.max ? std::numeric_limits<int>::max() : 30;
        if (s.size() > len) {
            // A number is never cut: a whole number too long for a char or varchar is "*",
            // any other number too long for its text is refused.
            const bool number = vt != SQLITE_TEXT || fromExact;
            const bool whole = source.isOneOf({"int", "bigint", "smallint", "tinyint"}) || (source.base.isEmpty() && vt == SQLITE_INTEGER);
            const bool wide = target.isOneOf({"nvarchar", "nchar"});
            if (number && whole && !wide) {
                s = QStringLiteral("*");
            } else if (number && !source.isOneOf({"bit", "datetime", "smalldatetime", "date", "datetime2"})) {
                const QString what = whole || source.isOneOf({"money", "smallmoney"}) ? QStringLiteral("expression")
                                     : source.isOneOf({"float", "real"}) ? source.base
                                     : source.exact || vt == SQLITE_FLOAT || vt == SQLITE_BLOB ? QStringLiteral("numeric")
                                                                                               : QStringLiteral("expression");
                resultError(ctx, QStringLiteral("Arithmetic overflow error converting %1 to data type %2.").arg(what, base));
                return;
            } else {
                s.truncate(len);
            }
        }
        if (target.isOneOf({"char", "nchar"}) && s.size() < len) s = s.leftJustified(len, ' ');
        resultText(ctx, s);
        return;
    }
    if (target.isOneOf({"datetime", "smalldatetime", "date", "datetime2"})) {
        QDateTime d;
        bool ok;
        if (fromDate || (vt == SQLITE_TEXT && isStoredDateText(textOf(v)))) {
            // A datetime converts to itself: the style reads text only.
            ok = valueDate(v, d);
        } else if (vt == SQLITE_TEXT && (style == 103 || style == 105 || style == 104 || style == 3 || style == 5)) {
            // day first
            QString s = textOf(v).trimmed();
            s.replace('-', '/').replace('.', '/');
            const QStringList p = s.section(' ', 0, 0).split('/');
            ok = p.size() == 3;
            if (ok) {
                QString swapped = p[1] + "/" + p[0] + "/" + p[2];
                if (s.contains(' ')) swapped += " " + s.section(' ', 1);
                d = parseDateText(swapped);
                ok = d.isValid();
            }
        } else if (vt == SQLITE_TEXT && base == QLatin1String("date")) {
            // A day is read from a text without the fractions of its time, which would round
            // the last moment of a day (of 9999 too) into the next one.
            static const QRegularExpression fraction(QStringLiteral("(\\d:\\d\\d:\\d\\d)[.:]\\d+"));
            ok = valueDate(v, d);
            if (QString text = textOf(v); text.contains(fraction)) {
                d = parseDateText(text.replace(fraction, QStringLiteral("\\1")));
                ok = d.isValid();
            }
        } else {
            ok = valueDate(v, d);
        }
        if (!ok) { resultError(ctx, vt == SQLITE_TEXT ? dateConversionError(textOf(v)) : QStringLiteral("Conversion failed when converting date and/or time from character string.")); return; }
        const QString refused = holdAsDateType(base, d, fromText || fromDate ? source.base : QString());
        if (!refused.isEmpty()) { resultError(ctx, refused); return; }
        resultDate(ctx, d);
        return;
    }
    // A datetime as a number of days from 1900-01-01: a whole number rounded at noon.
    if ((fromDate || (source.base.isEmpty() && vt == SQLITE_TEXT && isStoredDateText(textOf(v)))) &&
        target.isOneOf({"int", "bigint", "smallint", "tinyint"})) {
        QDateTime d;
        if (!valueDate(v, d)) { resultError(ctx, QStringLiteral("Conversion failed when converting date and/or time from character string.")); return; }
        const qint64 days = kBaseDate.daysTo(d.date()) + (d.time().msecsSinceStartOfDay() >= 12 * 3600 * 1000 ? 1 : 0);
        sqlite3_result_int64(ctx, days);
        return;
    }
    double dv = 0;
    qint64 iv = 0;
    bool isInt = false;
    ExactNumber blob;
    QString written;  // a text converted, as it reads as a number
    if (vt == SQLITE_INTEGER) { iv = sqlite3_value_int64(v); dv = double(iv); isInt = true; }
    else if (vt == SQLITE_FLOAT) dv = sqlite3_value_double(v);
    else if (vt == SQLITE_BLOB && exactOf(v, blob)) dv = blob.toDouble();
    else {
        QString s = textOf(v);
        if (base == QLatin1String("bit")) {
            // A bit reads TRUE and FALSE, and whole numbers (1 unless 0); no other text.
            const QString word = s.trimmed();
            if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
                sqlite3_result_int(ctx, word.size() == 4 ? 1 : 0);
                return;
            }
            if (!word.isEmpty() && !isWholeText(word)) {
                resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type bit.").arg(s));
                return;
            }
        }
        if (target.isOneOf({"money", "smallmoney"})) {
            // Money reads grouped digits and a currency sign, never an exponent.
            s = moneyText(s);
            if (s.contains(u'e', Qt::CaseInsensitive)) {
                resultError(ctx, moneySyntaxText(base));
                return;
            }
        }
        if (target.isOneOf({"decimal", "numeric"}) && s.contains(u'e', Qt::CaseInsensitive)) {
            resultError(ctx, QStringLiteral("Error converting data type varchar to numeric."));
            return;
        }
        written = s;
        // A blank text is 0 to the whole numbers, money and float (not to a decimal), as on
        // the server.
        const bool blankIsZero = s.trimmed().isEmpty() && target.isOneOf({"int", "bigint", "smallint", "tinyint", "bit", "money", "smallmoney", "float", "real"});
        if (blankIsZero) {
            isInt = true;
        } else if (!textNumber(s, dv, isInt, iv)) {
            if (target.isOneOf({"int", "smallint", "tinyint"}) && isWholeText(s))
                resultError(ctx, QStringLiteral("The conversion of the varchar value '%1' overflowed %2 %3 column.").arg(s, base == QLatin1String("int") ? "an" : "a", base));
            else if (target.isOneOf({"int", "bigint", "smallint", "tinyint", "bit"}))
                resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.").arg(s, base));
            else
                resultError(ctx, target.isOneOf({"money", "smallmoney"}) ? moneySyntaxText(base)
                                 : QStringLiteral("Error converting data type varchar to %1.").arg(target.isOneOf({"float", "real"}) ? "float" : "numeric"));
            return;
        }
        if (!isInt && target.isOneOf({"int", "bigint", "smallint", "tinyint"})) {
            resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.").arg(s, base));
            return;
        }
        if (isInt && target.isOneOf({"int", "smallint", "tinyint"}) && !fitsInteger(iv, base)) {
            resultError(ctx, QStringLiteral("The conversion of the varchar value '%1' overflowed %2 %3 column.").arg(s, base == QLatin1String("int") ? "an" : "a", base));
            return;
        }
    }
    ExactNumber exact;
    const bool hasExact = isInt ? (exact = ExactNumber::fromInt(iv), true)
                                : vt == SQLITE_TEXT ? ExactNumber::fromText(written.remove(','), exact)
                                : vt == SQLITE_BLOB ? (exact = blob, true) : ExactNumber::fromDouble(dv, exact);
    if (target.isOneOf({"int", "bigint", "smallint", "tinyint"})) {
        // Money converts to a whole number rounded, decimals and floats truncated; a value
        // past the type's range is refused.
        const bool fromMoney = source.isOneOf({"money", "smallmoney"});
        qint64 r;
        bool fits = true;
        if (isInt) r = iv;
        else if (hasExact && exact.rescale(0, !fromMoney, exact) && exact.fitsInt64()) r = qint64(exact.m);
        else {
            const double w = fromMoney ? std::round(dv) : std::trunc(dv);
            fits = std::isfinite(w) && w >= -9223372036854775808.0 && w < 9223372036854775808.0;
            r = fits ? qint64(w) : 0;
        }
        if (!fits || !fitsInteger(r, base)) {
            resultError(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type %1.").arg(base));
            return;
        }
        sqlite3_result_int64(ctx, r);
    } else if (base == QLatin1String("bit")) {
        sqlite3_result_int(ctx, (isInt ? iv != 0 : dv != 0) ? 1 : 0);
    } else if (target.isOneOf({"decimal", "numeric", "money", "smallmoney"})) {
        const bool money = target.isOneOf({"money", "smallmoney"});
        if (money) scale = 4;
        if (scale < 0) scale = 0;
        // A value past the type's range is refused, naming the kind of value converted.
        ExactLimit limit;
        limit.kind = base == QLatin1String("money") ? ExactLimit::Money : base == QLatin1String("smallmoney") ? ExactLimit::SmallMoney : ExactLimit::Decimal;
        limit.scale = scale;
        limit.precision = money ? (limit.kind == ExactLimit::Money ? 19 : 10) : (len > 0 && len <= 38 ? len : 18);
        const char* what = vt == SQLITE_TEXT ? "varchar"
                           : source.isOneOf({"float", "real"}) ? "float"
                           : source.isOneOf({"int", "bigint", "smallint", "tinyint", "bit"}) || (source.base.isEmpty() && isInt) ? "int"
                           : source.isOneOf({"money", "smallmoney"}) ? "money" : "numeric";
        if (hasExact ? exceeds(exact, limit) : exceeds(dv, limit)) { overflow(ctx, limit, what); return; }
        if (hasExact && exact.rescale(scale, false, exact)) {
            if (scale == 0 && !money && exact.fitsInt64()) sqlite3_result_int64(ctx, qint64(exact.m));
            else resultExact(ctx, exact);
        } else if (scale == 0 && !money) {
            sqlite3_result_int64(ctx, qint64(roundAt(dv, 0, false)));
        } else {
            sqlite3_result_double(ctx, roundAt(dv, scale, false));
        }
    } else if (target.isOneOf({"float", "real"})) {
        sqlite3_result_double(ctx, dv);
    } else {
        sqlite3_result_value(ctx, v);
    }
}

bool convertText(const QString& type, const QString& text, QVariant& out, QString& error) {
    // A handle of its own, with the functions every statement calls, and one prepared
    // conversion per type (the type is a constant of its statement, read once).
    struct Converter {
        sqlite3* db = nullptr;
        QHash<QString, sqlite3_stmt*> statements;
        Converter() {
            sqlite3_open(":memory:", &db);
            registerFunctions(db, {});
        }
        ~Converter() {
            for (sqlite3_stmt* st : std::as_const(statements)) sqlite3_finalize(st);
            sqlite3_close(db);
        }
    };
    thread_local Converter c;
    sqlite3_stmt*& st = c.statements[type];
    if (!st) {
        QString quoted = type;
        quoted.replace('\'', QLatin1String("''"));
        const QByteArray sql = ("SELECT tsql_convert('" + quoted + "', ?1, NULL, 'varchar')").toUtf8();
        if (sqlite3_prepare_v2(c.db, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
            error = QString::fromUtf8(sqlite3_errmsg(c.db));
            c.statements.remove(type);
            return false;
        }
    }
    const QByteArray bytes = text.toUtf8();
    sqlite3_bind_text(st, 1, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    const bool ok = sqlite3_step(st) == SQLITE_ROW;
    if (!ok) {
        error = QString::fromUtf8(sqlite3_errmsg(c.db));
    } else {
        switch (sqlite3_column_type(st, 0)) {
        case SQLITE_INTEGER: out = QVariant(qint64(sqlite3_column_int64(st, 0))); break;
        case SQLITE_FLOAT: out = QVariant(sqlite3_column_double(st, 0)); break;
        case SQLITE_TEXT:
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
            break;
        case SQLITE_BLOB:
            out = QByteArray(static_cast<const char*>(sqlite3_column_blob(st, 0)), sqlite3_column_bytes(st, 0));
            break;
        default: out = QVariant();
        }
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return ok;
}

// LIKE as SQL Server matches it: % and _, bracket classes [a-c], [^0-9], [%], blind to
// case; trailing blanks of the value do not count, those of the pattern do.
static int utf8Len(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }
static int fold(int c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

// The code point at p (n bytes left), and its length.
static int codeAt(const unsigned char* p, int n, int& len) {
    len = std::min(utf8Len(p[0]), n);
    if (len == 1) return p[0];
    int c = p[0] & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) c = (c << 6) | (p[k] & 0x3F);
    return c;
}

static bool likeMatch(const unsigned char* p, int pn, const unsigned char* v, int vn, int esc) {
    while (pn > 0) {
        int pl;
        const int pc = codeAt(p, pn, pl);
        if (pc == esc && pn > pl) {
            int ql;
            const int qc = codeAt(p + pl, pn - pl, ql);
            if (vn <= 0) return false;
            int vl;
            if (fold(codeAt(v, vn, vl)) != fold(qc)) return false;
            p += pl + ql; pn -= pl + ql; v += vl; vn -= vl;
            continue;
        }
        if (pc == '%') {
            while (pn > 0 && p[0] == '%') { ++p; --pn; }
            if (pn == 0) return true;
            for (;;) {
                if (likeMatch(p, pn, v, vn, esc)) return true;
                if (vn <= 0) return false;
                const int vl = std::min(utf8Len(v[0]), vn);
                v += vl; vn -= vl;
            }
        }
        if (vn <= 0) return false;
        int vl;
        const int vc = fold(codeAt(v, vn, vl));
        if (pc == '_') {
        } else if (pc == '[') {
            // A class: up to the closing bracket.
            int j = pl;
            bool negate = false;
            if (j < pn && p[j] == '^') { negate = true; ++j; }
            bool hit = false, closed = false;
            bool first = true;
            while (j < pn) {
                int cl;
                const int c = codeAt(p + j, pn - j, cl);
                if (c == ']' && !first) { closed = true; j += cl; break; }
                first = false;
                j += cl;
                if (j + 1 < pn && p[j] == '-' && p[j + 1] != ']') {
                    int hl;
                    const int hi = codeAt(p + j + 1, pn - j - 1, hl);
                    if (fold(c) <= vc && vc <= fold(hi)) hit = true;
                    j += 1 + hl;
                } else if (fold(c) == vc) {
                    hit = true;
                }
            }
            if (!closed) { if (vc != '[') return false; }  // a lone [ is itself
            else {
                if (hit == negate) return false;
                pl = j;
            }
        } else if (fold(pc) != vc) {
            return false;
        }
        p += pl; pn -= pl; v += vl; vn -= vl;
    }
    return vn == 0;
}

FN(fnLike) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    const unsigned char* pat = sqlite3_value_text(argv[0]);
    const int pn = sqlite3_value_bytes(argv[0]);
    const unsigned char* val = sqlite3_value_text(argv[1]);
    int vn = sqlite3_value_bytes(argv[1]);
    int esc = -1;
    if (argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
        const unsigned char* e = sqlite3_value_text(argv[2]);
        int el;
        if (e && sqlite3_value_bytes(argv[2]) > 0) esc = codeAt(e, sqlite3_value_bytes(argv[2]), el);
    }
    bool hit = likeMatch(pat, pn, val, vn, esc);
    if (!hit) {
        const int full = vn;
        while (vn > 0 && val[vn - 1] == ' ') --vn;
        if (vn != full) hit = likeMatch(pat, pn, val, vn, esc);
    }
    sqlite3_result_int(ctx, hit ? 1 : 0);
}

FN(fnStuff) {
    NULL_IF_ANY_NULL
    const QString str = textOf(argv[0]);
    const int start = sqlite3_value_int(argv[1]);
    const int len = sqlite3_value_int(argv[2]);
    if (start < 1 || start > str.size() || len < 0) { sqlite3_result_null(ctx); return; }
    resultText(ctx, str.left(start - 1) + textOf(argv[3]) + str.mid(start - 1 + len));
}

FN(fnPatindex) {
    NULL_IF_ANY_NULL
    // The first position where the pattern (without its leading and trailing %) matches.
    const QByteArray pat = textOf(argv[0]).toUtf8();
    const QString value = textOf(argv[1]);
    QByteArray inner = pat;
    const bool anchoredEnd = !inner.endsWith('%');
    if (inner.startsWith('%')) inner.remove(0, 1);
    if (!anchoredEnd) inner.chop(1);
    const QByteArray tail = anchoredEnd ? QByteArray() : QByteArrayLiteral("%");
    const QByteArray probe = inner + tail;
    for (int i = 0; i < value.size(); ++i) {
        const QByteArray rest = value.mid(i).toUtf8();
        if (likeMatch(reinterpret_cast<const unsigned char*>(probe.constData()), int(probe.size()),
                      reinterpret_cast<const unsigned char*>(rest.constData()), int(rest.size()), -1)) {
            sqlite3_result_int(ctx, i + 1);
            return;
        }
        if (!pat.startsWith('%')) break;
    }
    sqlite3_result_int(ctx, 0);
}

// A value compared with a number converts to a number, as a text meeting an int does in
// SQL Server; a text that is no number fails with its words.
FN(fnNumber) {
    sqlite3_value* v = argv[0];
    if (sqlite3_value_type(v) == SQLITE_BLOB) {
        // An amount in its exact form compares as the number it is.
        ExactNumber x;
        if (exactOf(v, x)) sqlite3_result_double(ctx, x.toDouble());
        else sqlite3_result_value(ctx, v);
        return;
    }
    if (sqlite3_value_type(v) != SQLITE_TEXT) { sqlite3_result_value(ctx, v); return; }
    const QString s = textOf(v);
    double d; bool isInt; qint64 i;
    // A blank text met by a number is 0 (a blank row's key against an int column).
    if (s.trimmed().isEmpty()) { sqlite3_result_int64(ctx, 0); return; }
    if (!textNumber(s, d, isInt, i)) {
        resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(s));
        return;
    }
    if (isInt) sqlite3_result_int64(ctx, i);
    else sqlite3_result_double(ctx, d);
}

// ---------------------------------------------------------------------------------------
// Exact order: an amount held in its exact form (a blob of its digits) is a number to
// every comparison, sort and aggregate, never bytes that SQLite orders after all numbers.

// The number a value stands for, for comparing it: false (with the call's error set) for a
// text that is no number.
static bool comparable(sqlite3_context* ctx, sqlite3_value* v, ExactNumber& x) {
    if (exactOf(v, x)) return true;
    if (sqlite3_value_type(v) == SQLITE_TEXT) {
        resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(textOf(v)));
        return false;
    }
    x = ExactNumber();  // an infinite float: compared as its double below
    return true;
}

// The order of two numbers by their exact values; false when the call has answered (an
// error). Two doubles or two whole numbers compare as they are: the nearest double keeps
// the order of the amounts it stands for.
static bool exactOrder(sqlite3_context* ctx, sqlite3_value* a, sqlite3_value* b, int& order) {
    const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
    if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER) {
        const qint64 x = sqlite3_value_int64(a), y = sqlite3_value_int64(b);
        order = x < y ? -1 : x > y ? 1 : 0;
        return true;
    }
    if ((ta == SQLITE_FLOAT || ta == SQLITE_INTEGER) && (tb == SQLITE_FLOAT || tb == SQLITE_INTEGER)) {
        const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
        // A whole number past 2^53 is not its double: those compare exactly below.
        if ((ta == SQLITE_FLOAT || std::fabs(x) < 9007199254740992.0) && (tb == SQLITE_FLOAT || std::fabs(y) < 9007199254740992.0)) {
            order = x < y ? -1 : x > y ? 1 : 0;
            return true;
        }
    }
    ExactNumber x, y;
    if (!comparable(ctx, a, x) || !comparable(ctx, b, y)) return false;
    if ((ta == SQLITE_FLOAT && !std::isfinite(sqlite3_value_double(a))) || (tb == SQLITE_FLOAT && !std::isfinite(sqlite3_value_double(b)))) {
        const double dx = sqlite3_value_double(a), dy = sqlite3_value_double(b);
        order = dx < dy ? -1 : dx > dy ? 1 : 0;
        return true;
    }
    order = compare(x, y);
    return true;
}

// tsql_cmp(a, b): -1, 0 or 1 as a is less than, equal to or greater than b; null when
// either is null.
FN(fnCmp) {
    NULL_IF_ANY_NULL
    int order;
    if (exactOrder(ctx, argv[0], argv[1], order)) sqlite3_result_int(ctx, order);
}

// Unary minus, exact on every form of a number.
FN(fnNeg) {
    sqlite3_value* v = argv[0];
    const int type = sqlite3_value_type(v);
    switch (type) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER: {
        const qint64 i = sqlite3_value_int64(v);
        if (i == std::numeric_limits<qint64>::min()) { resultError(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type bigint.")); return; }
        sqlite3_result_int64(ctx, -i);
        return;
    }
    case SQLITE_FLOAT: sqlite3_result_double(ctx, -sqlite3_value_double(v)); return;
    default: {
        ExactNumber x;
        if (!exactOf(v, x)) {
            resultError(ctx, QStringLiteral("Operand data type varchar is invalid for minus operator."));
            return;
        }
        x.m = -x.m;
        // A whole number written as text stays whole.
        if (type == SQLITE_TEXT && x.scale == 0 && x.fitsInt64()) sqlite3_result_int64(ctx, qint64(x.m));
        else resultExact(ctx, x);
    }
    }
}

// ABS and SIGN keep their argument's type: a whole number stays whole, an amount an amount.
static void absOrSign(sqlite3_context* ctx, sqlite3_value* v, bool sign) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER: {
        const qint64 i = sqlite3_value_int64(v);
        if (sign) { sqlite3_result_int64(ctx, i < 0 ? -1 : i > 0 ? 1 : 0); return; }
        if (i == std::numeric_limits<qint64>::min()) { resultError(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type bigint.")); return; }
        sqlite3_result_int64(ctx, i < 0 ? -i : i);
        return;
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        sqlite3_result_double(ctx, sign ? (d < 0 ? -1.0 : d > 0 ? 1.0 : 0.0) : std::fabs(d));
        return;
    }
    default: {
        ExactNumber x;
        if (!exactOf(v, x)) {
            resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(textOf(v)));
            return;
        }
        if (sign) sqlite3_result_double(ctx, x.m < 0 ? -1.0 : x.m > 0 ? 1.0 : 0.0);
        else if (x.m < 0) { x.m = -x.m; resultExact(ctx, x); }
        else resultExact(ctx, x);
    }
    }
}
FN(fnAbs) { absOrSign(ctx, argv[0], false); }
FN(fnSign) { absOrSign(ctx, argv[0], true); }

// MIN and MAX of amounts: the value kept is the one the exact order puts first or last.
struct Extreme {
    sqlite3_value* kept;
};

static void extremeStep(sqlite3_context* ctx, sqlite3_value* v, bool max) {
    if (sqlite3_value_type(v) == SQLITE_NULL) return;
    auto* st = static_cast<Extreme*>(sqlite3_aggregate_context(ctx, sizeof(Extreme)));
    if (!st) return;
    if (st->kept) {
        int order;
        if (!exactOrder(ctx, v, st->kept, order)) return;
        if (max ? order <= 0 : order >= 0) return;
        sqlite3_value_free(st->kept);
    }
    st->kept = sqlite3_value_dup(v);
}
static void minStep(sqlite3_context* ctx, int, sqlite3_value** argv) { extremeStep(ctx, argv[0], false); }
static void maxStep(sqlite3_context* ctx, int, sqlite3_value** argv) { extremeStep(ctx, argv[0], true); }
static void extremeFinal(sqlite3_context* ctx) {
    auto* st = static_cast<Extreme*>(sqlite3_aggregate_context(ctx, 0));
    if (!st || !st->kept) { sqlite3_result_null(ctx); return; }
    sqlite3_result_value(ctx, st->kept);
    sqlite3_value_free(st->kept);
    st->kept = nullptr;
}

// tsql_sortkey(x): bytes that sort as the amount x does (ten decimals kept), for ORDER BY
// on amounts that may be held in their exact form.
FN(fnSortKey) {
    sqlite3_value* v = argv[0];
    if (sqlite3_value_type(v) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    ExactNumber x;
    if (!exactOf(v, x)) {
        if (sqlite3_value_type(v) == SQLITE_TEXT) {
            resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type int.").arg(textOf(v)));
            return;
        }
        const double d = sqlite3_value_double(v);  // an infinite float
        x = {d < 0 ? -(__int128(1) << 100) : (__int128(1) << 100), 0};
    }
    constexpr int kKeyScale = 10;
    ExactNumber at;
    __int128 m;
    if (x.rescale(kKeyScale, false, at)) m = at.m;
    else m = x.m < 0 ? -(__int128(1) << 126) : (__int128(1) << 126);  // beyond every amount
    unsigned __int128 u = static_cast<unsigned __int128>(m) ^ (static_cast<unsigned __int128>(1) << 127);
    unsigned char key[16];
    for (int k = 15; k >= 0; --k) {
        key[k] = static_cast<unsigned char>(u & 0xFF);
        u >>= 8;
    }
    sqlite3_result_blob(ctx, key, 16, SQLITE_TRANSIENT);
}

// ---------------------------------------------------------------------------------------
// Values written into columns, held to the column's type as the server holds them.

static const char kTruncated[] = "String or binary data would be truncated.";

// tsql_varchar(value, n): a text of at most n characters; blanks past n are dropped,
// anything else is refused, never cut.
FN(fnVarchar) {
    sqlite3_value* v = argv[0];
    if (sqlite3_value_type(v) != SQLITE_TEXT) { sqlite3_result_value(ctx, v); return; }
    const int n = sqlite3_value_int(argv[1]);
    const unsigned char* p = sqlite3_value_text(v);
    const int bytes = sqlite3_value_bytes(v);
    if (bytes <= n) { sqlite3_result_value(ctx, v); return; }
    // Characters, not bytes: UTF-8 continuation bytes do not start one.
    int chars = 0, cut = bytes;
    for (int k = 0; k < bytes; ++k) {
        if ((p[k] & 0xC0) == 0x80) continue;
        if (chars == n) { cut = k; break; }
        ++chars;
    }
    if (cut == bytes) { sqlite3_result_value(ctx, v); return; }
    for (int k = cut; k < bytes; ++k)
        if (p[k] != ' ') { sqlite3_result_error(ctx, kTruncated, int(sizeof kTruncated - 1)); return; }
    sqlite3_result_text(ctx, reinterpret_cast<const char*>(p), cut, SQLITE_TRANSIENT);
}

// tsql_int(value, type): a value written into an int, bigint, smallint or tinyint column.
// A text must be a whole number in the type's range; a blank text is 0.
FN(fnIntValue) {
    sqlite3_value* v = argv[0];
    const int vt = sqlite3_value_type(v);
    if (vt == SQLITE_NULL || vt == SQLITE_BLOB) { sqlite3_result_value(ctx, v); return; }
    const char* type = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const QString base = QString::fromLatin1(type);
    qint64 lo = std::numeric_limits<qint32>::min(), hi = std::numeric_limits<qint32>::max();
    integerRange(base, lo, hi);
    qint64 i;
    if (vt == SQLITE_FLOAT) {
        // A number with decimals is held to the column's range too.
        const double w = std::trunc(sqlite3_value_double(v));
        if (!(w >= double(lo) && w <= double(hi)))
            resultError(ctx, QStringLiteral("Arithmetic overflow error converting expression to data type %1.").arg(base));
        else
            sqlite3_result_value(ctx, v);
        return;
    }
    if (vt == SQLITE_INTEGER) {
        i = sqlite3_value_int64(v);
        if (i < lo || i > hi) { resultError(ctx, integerOverflowText(base, i)); return; }
        sqlite3_result_int64(ctx, i);
        return;
    }
    if (isBlankText(v)) { sqlite3_result_int64(ctx, 0); return; }
    const QString s = textOf(v);
    bool ok = false;
    i = s.trimmed().toLongLong(&ok);
    ExactNumber x;
    if (!ok) {
        // Digits too many for bigint are a whole number still, past the range.
        const QString t = s.trimmed();
        bool digits = !t.isEmpty();
        for (int k = (t.startsWith('-') || t.startsWith('+')) ? 1 : 0; k < t.size() && digits; ++k) digits = t[k].isDigit();
        if (!digits) {
            resultError(ctx, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.").arg(s, QLatin1String(type)));
            return;
        }
    }
    if (!ok || i < lo || i > hi) {
        const char* article = std::strcmp(type, "int") == 0 ? "an" : "a";
        resultError(ctx, QStringLiteral("The conversion of the varchar value '%1' overflowed %2 %3 column.").arg(s, QLatin1String(article), QLatin1String(type)));
        return;
    }
    sqlite3_result_int64(ctx, i);
}

// tsql_datalength(x, bytes per character): the bytes a text takes (one per character of a
// varchar, two of an nvarchar), trailing blanks included.
FN(fnDatalength) {
    sqlite3_value* v = argv[0];
    if (sqlite3_value_type(v) == SQLITE_NULL) { sqlite3_result_null(ctx); return; }
    const int per = sqlite3_value_int(argv[1]);
    if (sqlite3_value_type(v) == SQLITE_BLOB) { sqlite3_result_int(ctx, sqlite3_value_bytes(v)); return; }
    const unsigned char* p = sqlite3_value_text(v);
    const int bytes = sqlite3_value_bytes(v);
    int chars = 0;
    for (int k = 0; k < bytes; ++k)
        if ((p[k] & 0xC0) != 0x80) ++chars;
    sqlite3_result_int(ctx, chars * per);
}

SessionScope::SessionScope(Session* s, bool procedure) : m_session(s), m_procedure(procedure) {
    if (!s) return;
    m_dateFirst = s->dateFirst;
    m_hasScopeIdentity = s->hasScopeIdentity;
    m_scopeIdentity = s->scopeIdentity;
    s->hasScopeIdentity = false;
}

SessionScope::~SessionScope() {
    if (!m_session) return;
    m_session->hasScopeIdentity = m_hasScopeIdentity;
    m_session->scopeIdentity = m_scopeIdentity;
    if (m_procedure) m_session->dateFirst = m_dateFirst;
}

static void noteIdentity(Session* s, qint64 value) {
    s->hasScopeIdentity = s->hasLastIdentity = true;
    s->scopeIdentity = s->lastIdentity = value;
}

// Every row a statement inserts gives its scope the row's identity.
static void noteInsertedRow(void* session, int op, const char*, const char*, sqlite3_int64 rowid) {
    if (op == SQLITE_INSERT) noteIdentity(static_cast<Session*>(session), rowid);
}

FN(fnScopeIdentity) {
    const Session* s = sessionArg(ctx);
    if (s && s->hasScopeIdentity) sqlite3_result_int64(ctx, s->scopeIdentity);
    else sqlite3_result_null(ctx);
}

FN(fnCurrentTransactionId) {
    Session* s = static_cast<Session*>(sqlite3_user_data(ctx));
    if (sqlite3_get_autocommit(sqlite3_context_db_handle(ctx))) {
        sqlite3_result_int64(ctx, qint64(++s->transactionNumbers));
        return;
    }
    if (s->transactionId == 0) s->transactionId = qint64(++s->transactionNumbers);
    sqlite3_result_int64(ctx, s->transactionId);
}

FN(fnLastIdentity) {
    const Session* s = sessionArg(ctx);
    if (s && s->hasLastIdentity) sqlite3_result_int64(ctx, s->lastIdentity);
    else sqlite3_result_null(ctx);
}

// tsql_identity(db, table, column, seed, increment): the next value of an identity column
// counted by an increment other than 1, which a trigger gives each row inserted: the seed
// for the first row, then the last value given plus the increment. A value once given is
// not given again, though the insert be rolled back.
qint64 takeSteppedIdentity(sqlite3* handle, Session& s, const QString& db, const QString& table, const QString& column, qint64 seed,
                           qint64 step) {
    const QString key = (db + '.' + table).toLower();
    auto it = s.steppedIdentities.find(key);
    qint64 next = seed;
    if (it != s.steppedIdentities.end()) {
        next = *it + step;
    } else {
        // The first value this connection gives: after the table's own.
        auto quoted = [](QString n) { return '"' + n.replace('"', QLatin1String("\"\"")) + '"'; };
        const QByteArray sql =
            QStringLiteral("SELECT %1(%2) FROM %3.%4").arg(QLatin1String(step > 0 ? "max" : "min"), quoted(column), db, quoted(table)).toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(handle, sql.constData(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
            sqlite3_column_type(st, 0) != SQLITE_NULL)
            next = sqlite3_column_int64(st, 0) + step;
        sqlite3_finalize(st);
    }
    s.steppedIdentities.insert(key, next);
    return next;
}

FN(fnIdentity) {
    Session* s = sessionArg(ctx);
    const qint64 next = takeSteppedIdentity(sqlite3_context_db_handle(ctx), *s, textOf(argv[0]), textOf(argv[1]), textOf(argv[2]),
                                            sqlite3_value_int64(argv[3]), sqlite3_value_int64(argv[4]));
    noteIdentity(s, next);
    sqlite3_result_int64(ctx, next);
}

FN(fnDateFirst) {
    const Session* s = sessionArg(ctx);
    sqlite3_result_int(ctx, s ? s->dateFirst : 7);
}

Session* registerFunctions(sqlite3* db, std::function<QDateTime()> clock) {
    if (clock) clockFn() = std::move(clock);
    sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, collateTsql);
    // Data folders made by an older build name the collation of their date columns so.
    sqlite3_create_collation(db, "TSQLDATE", SQLITE_UTF8, nullptr, collateTsql);
    struct Def { const char* name; int args; void (*fn)(sqlite3_context*, int, sqlite3_value**); bool det; };
    static const Def defs[] = {
        {"tsql_getdate", 0, fnGetdate, false}, {"tsql_add", 2, fnAdd, true}, {"tsql_join", 3, fnJoin, true}, {"tsql_sub", 2, fnSub, true},
        {"tsql_len", 1, fnLen, true}, {"tsql_left", 2, fnLeft, true}, {"tsql_right", 2, fnRight, true},
        {"tsql_substring", 3, fnSubstring, true}, {"tsql_charindex", -1, fnCharindex, true},
        {"tsql_replace", 3, fnReplace, true}, {"tsql_ltrim", 1, fnLtrim, true}, {"tsql_rtrim", 1, fnRtrim, true},
        {"tsql_space", 1, fnSpace, true}, {"tsql_replicate", 2, fnReplicate, true}, {"tsql_replicate", 3, fnReplicate, true}, {"tsql_reverse", 1, fnReverse, true},
        {"tsql_round", -1, fnRound, true}, {"tsql_floor", 1, fnFloor, true}, {"tsql_ceiling", 1, fnCeiling, true},
        {"tsql_power", -1, fnPower, true}, {"tsql_str", -1, fnStr, true}, {"tsql_isnumeric", 1, fnIsnumeric, true},
        {"tsql_isdate", 1, fnIsdate, true}, {"tsql_newid", 0, fnNewid, false}, {"tsql_day", 1, fnDay, true},
        {"tsql_month", 1, fnMonth, true}, {"tsql_year", 1, fnYear, true}, {"tsql_dateadd", 3, fnDateadd, true}, {"tsql_dateadd", 4, fnDateadd, true},
        {"tsql_datediff", 3, fnDatediff, true}, {"tsql_convert", -1, fnConvert, true},
        {"like", 2, fnLike, true}, {"like", 3, fnLike, true}, {"tsql_stuff", 4, fnStuff, true},
        {"tsql_patindex", 2, fnPatindex, true}, {"tsql_number", 1, fnNumber, true},
        {"tsql_padchar", 2, fnPadchar, true}, {"tsql_add", 3, fnAdd, true}, {"tsql_sub", 3, fnSub, true}, {"tsql_add", 4, fnAdd, true}, {"tsql_sub", 4, fnSub, true},
        {"tsql_mul", 3, fnMul, true}, {"tsql_mul", 4, fnMul, true}, {"tsql_div", 4, fnDiv, true}, {"tsql_div", 5, fnDiv, true}, {"tsql_mod", 2, fnMod, true},
        {"tsql_scale", 2, fnScale, true}, {"tsql_scale", 3, fnScale, true}, {"tsql_scale", 4, fnScale, true}, {"tsql_avgof", 3, fnAvgOf, true},
        {"tsql_cmp", 2, fnCmp, true}, {"tsql_neg", 1, fnNeg, true}, {"tsql_abs", 1, fnAbs, true}, {"tsql_sign", 1, fnSign, true},
        {"tsql_sortkey", 1, fnSortKey, true}, {"tsql_varchar", 2, fnVarchar, true}, {"tsql_int", 2, fnIntValue, true},
        {"tsql_datalength", 2, fnDatalength, true},
    };
    for (const Def& d : defs)
        sqlite3_create_function_v2(db, d.name, d.args, SQLITE_UTF8 | (d.det ? SQLITE_DETERMINISTIC : 0), nullptr, d.fn, nullptr, nullptr, nullptr);
    sqlite3_create_window_function(db, "tsql_sum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sumStep, sumValue, sumValue, sumInverse, nullptr);
    sqlite3_create_function(db, "tsql_min", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, minStep, extremeFinal);
    sqlite3_create_function(db, "tsql_max", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, maxStep, extremeFinal);
    sqlite3_create_function(db, "tsql_avgparts", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, sumStep, avgPartsValue);
    sqlite3_create_window_function(db, "tsql_avg", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sumStep, avgValue, avgValue, sumInverse, nullptr);
    // The session's settings: the handle owns the session (freed with tsql_datefirst).
    auto* session = new Session;
    sqlite3_create_function_v2(db, "tsql_datefirst", 0, SQLITE_UTF8, session, fnDateFirst, nullptr, nullptr,
                               [](void* p) { delete static_cast<Session*>(p); });
    sqlite3_create_function_v2(db, "tsql_scope_identity", 0, SQLITE_UTF8, session, fnScopeIdentity, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_last_identity", 0, SQLITE_UTF8, session, fnLastIdentity, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_identity", 5, SQLITE_UTF8, session, fnIdentity, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_datepart", 2, SQLITE_UTF8, session, fnDatepart, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "tsql_datename", 2, SQLITE_UTF8, session, fnDatename, nullptr, nullptr, nullptr);
    // A start below 2^62: the numbers stay a positive bigint however many follow.
    session->transactionNumbers = QRandomGenerator::system()->generate64() >> 2;
    sqlite3_create_function_v2(db, "tsql_current_transaction_id", 0, SQLITE_UTF8, session, fnCurrentTransactionId, nullptr, nullptr, nullptr);
    // However the transaction ends, its number goes with it.
    sqlite3_commit_hook(db, [](void* p) {
        static_cast<Session*>(p)->transactionId = 0;
        return 0;
    }, session);
    sqlite3_rollback_hook(db, [](void* p) { static_cast<Session*>(p)->transactionId = 0; }, session);
    sqlite3_update_hook(db, noteInsertedRow, session);
    return session;
}

}  // namespace ar::tsql
