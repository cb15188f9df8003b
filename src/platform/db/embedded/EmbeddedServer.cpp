#include "EmbeddedServer.h"
#include "EmbeddedConnection.h"
#include "platform/numeric/ExactNumber.h"
#include "SqlFunctions.h"
#include "Refusals.h"
#include "Internals.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QUrl>
#include <QVarLengthArray>
#include "platform/vb/Clock.h"
#include "platform/vb/Currency.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <string>
#include <vector>
#include <sqlite3.h>

namespace ar {

using namespace tsql;
using namespace embedded;

namespace {

const QString kStoredNull;

// The error RAISERROR raises: the server's message to the caller. Unlike a failure while a
// statement runs, it leaves the transaction as it is, also under XACT_ABORT.
class RaisedError : public DbError {
public:
    explicit RaisedError(const QString& message) : DbError(message, 50000) {}
};

}  // namespace

namespace embedded {

bool isTextType(const QString& base) {
    return base == "varchar" || base == "nvarchar" || base == "char" || base == "nchar" || base == "text" ||
           base == "ntext" || base == "sysname" || base == "uniqueidentifier";
}
bool isIntType(const QString& base) { return base == "int" || base == "bigint" || base == "smallint" || base == "tinyint"; }
bool isDateType(const QString& base) { return base == "datetime" || base == "smalldatetime" || base == "date" || base == "datetime2"; }
bool isDecimalType(const QString& base) {
    return base == "money" || base == "smallmoney" || base == "decimal" || base == "numeric" || base == "float" || base == "real";
}

// Asked at every value a variable or an argument takes, of the few types a script declares:
// each declared text is worked out once (per thread; a stray text is not kept).
QString baseType(const QString& type) {
    thread_local QHash<QString, QString> known;
    if (const auto it = known.constFind(type); it != known.cend()) return *it;
    const QString base = type.section('(', 0, 0).trimmed().toLower();
    if (known.size() < 4096) known.insert(type, base);
    return base;
}

QString quotedName(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }

// A #table's or table variable's name, qualified with the database that holds them.
QString temporaryTable(const QString& name) { return kTemporaryTablesDb + '.' + quotedName(name); }

// The database a translated CREATE TABLE or CREATE INDEX makes its object in.
QString schemaOfCreate(const QString& sql) {
    static const QRegularExpression head(QStringLiteral("^CREATE (?:UNIQUE )?(?:TABLE|INDEX) (?:IF NOT EXISTS )?([^ .\"(]+)\\."));
    const auto m = head.match(sql);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("main");
}

// SQLite's wording of common failures in SQL Server's, which is what users and the
// windows' handlers expect to see.
QString serverMessage(const QString& msg) {
    static const QRegularExpression noTable("^no such table: (.+)$");
    static const QRegularExpression noColumn("^no such column: (.+)$");
    static const QRegularExpression noColumnNamed("^table \\S+ has no column named (.+)$");
    static const QRegularExpression noFunction("^no such function: (.+)$");
    static const QRegularExpression unique("^UNIQUE constraint failed: ([^.]+)\\.(.+)$");
    static const QRegularExpression notNull("^NOT NULL constraint failed: ([^.]+)\\.(.+)$");
    static const QRegularExpression nearSyntax("^near \"(.+)\": syntax error$");
    static const QRegularExpression exists("^(?:table|view|index) \"?([^\"]+)\"? already exists$");
    static const QRegularExpression another("^there is already another table or index with this name: (.+)$");
    static const QRegularExpression ambiguous("^ambiguous column name: (.+)$");
    static const QRegularExpression allColumns("^table \\S+ has \\d+ columns but \\d+ values were supplied$");
    // The mistakes of a UNION (INTERSECT, EXCEPT): an ORDER BY of one of its queries, queries
    // of unequal lengths, an ORDER BY term that is none of its columns.
    static const QRegularExpression orderBeforeUnion("^ORDER BY clause should come after (\\w+)(?: ALL)? not before$");
    static const QRegularExpression unequalUnion("^SELECTs to the left and right of \\w+(?: ALL)? do not have the same number of result columns$");
    static const QRegularExpression unionOrderTerm("^\\d+\\w\\w ORDER BY term does not match any column in the result set$");
    QRegularExpressionMatch m;
    static const QRegularExpression computedColumn("^cannot (?:INSERT into|UPDATE) generated column \"(.+)\"$");
    if ((m = computedColumn.match(msg)).hasMatch())
        return QStringLiteral("The column \"%1\" cannot be modified because it is either a computed column or is the result of a UNION operator.").arg(m.captured(1));
    if ((m = orderBeforeUnion.match(msg)).hasMatch()) return QStringLiteral("Incorrect syntax near the keyword '%1'.").arg(m.captured(1));
    if (unequalUnion.match(msg).hasMatch())
        return QStringLiteral("All queries combined using a UNION, INTERSECT or EXCEPT operator must have an equal number of expressions in their target lists.");
    if (unionOrderTerm.match(msg).hasMatch())
        return QStringLiteral("ORDER BY items must appear in the select list if the statement contains a UNION, INTERSECT or EXCEPT operator.");
    if ((m = ambiguous.match(msg)).hasMatch()) return QStringLiteral("Ambiguous column name '%1'.").arg(m.captured(1).section('.', -1));
    if (allColumns.match(msg).hasMatch()) return QStringLiteral("Column name or number of supplied values does not match table definition.");
    if ((m = noTable.match(msg)).hasMatch()) return QStringLiteral("Invalid object name '%1'.").arg(m.captured(1));
    if ((m = noColumn.match(msg)).hasMatch()) return QStringLiteral("Invalid column name '%1'.").arg(m.captured(1).section('.', -1));
    if ((m = noColumnNamed.match(msg)).hasMatch()) return QStringLiteral("Invalid column name '%1'.").arg(m.captured(1));
    if ((m = noFunction.match(msg)).hasMatch()) return QStringLiteral("'%1' is not a recognized built-in function name.").arg(m.captured(1));
    static const QRegularExpression subqueryColumns("^sub-select returns \\d+ columns - expected 1$");
    if (subqueryColumns.match(msg).hasMatch())
        return QStringLiteral("Only one expression can be specified in the select list when the subquery is not introduced with EXISTS.");
    static const QRegularExpression misusedAggregate("^misuse of aggregate");
    if (misusedAggregate.match(msg).hasMatch())
        return QStringLiteral("An aggregate may not appear in the WHERE clause unless it is in a subquery contained in a HAVING clause or a "
                              "select list, and the column being aggregated is an outer reference.");
    if ((m = unique.match(msg)).hasMatch())
        return QStringLiteral("Violation of PRIMARY KEY constraint. Cannot insert duplicate key in object '%1'.").arg(m.captured(1));
    if ((m = notNull.match(msg)).hasMatch())
        return QStringLiteral("Cannot insert the value NULL into column '%1', table '%2'; column does not allow nulls. INSERT fails.").arg(m.captured(2), m.captured(1));
    if ((m = nearSyntax.match(msg)).hasMatch()) return QStringLiteral("Incorrect syntax near '%1'.").arg(m.captured(1));
    if ((m = exists.match(msg)).hasMatch()) return QStringLiteral("There is already an object named '%1' in the database.").arg(m.captured(1));
    if ((m = another.match(msg)).hasMatch()) return QStringLiteral("There is already an object named '%1' in the database.").arg(m.captured(1));
    return msg;
}

// Scale of an exact numeric type: 4 for money, s of decimal(p,s); -1 for other types.
int scaleOf(const QString& type) {
    const QString base = baseType(type);
    if (base == "money" || base == "smallmoney") return 4;
    if (base != "decimal" && base != "numeric") return -1;
    const QString inner = type.section('(', 1).section(')', 0, 0);
    return inner.contains(',') ? inner.section(',', 1).trimmed().toInt() : 0;
}

}  // namespace embedded

namespace {

void bindValue(sqlite3_stmt* st, int idx, const QVariant& v) {
    if (!v.isValid() || v.isNull()) { sqlite3_bind_null(st, idx); return; }
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        // An amount the double would not give back goes in its exact form.
        const Currency c = v.value<Currency>();
        const ExactNumber x{__int128(c.units()), 4};
        if (x.needsExactForm()) {
            const QByteArray b = x.exactForm();
            sqlite3_bind_blob(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_double(st, idx, c.toDouble());
        }
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool: sqlite3_bind_int(st, idx, v.toBool() ? 1 : 0); return;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        sqlite3_bind_int64(st, idx, v.toLongLong());
        return;
    case QMetaType::Double: case QMetaType::Float: sqlite3_bind_double(st, idx, v.toDouble()); return;
    case QMetaType::QDateTime: {
        const QByteArray b = storedDateText(v.toDateTime()).toUtf8();
        sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDate: {
        const QByteArray b = storedDateText(QDateTime(v.toDate(), QTime(0, 0))).toUtf8();
        sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QString: {
        // A statement's text values (a literal, a window's value) are mostly short and ASCII:
        // written into a buffer on the stack, which SQLite copies, not into one of their own.
        const QString& text = *static_cast<const QString*>(v.constData());
        const char16_t* c = reinterpret_cast<const char16_t*>(text.constData());
        const qsizetype len = text.size();
        QVarLengthArray<char, 256> ascii;
        bool plain = true;
        for (qsizetype k = 0; k < len && plain; ++k) plain = c[k] < 0x80;
        if (plain) {
            ascii.resize(len);
            for (qsizetype k = 0; k < len; ++k) ascii[k] = char(c[k]);
            sqlite3_bind_text(st, idx, ascii.constData(), int(len), SQLITE_TRANSIENT);
            return;
        }
        const QByteArray b = text.toUtf8();
        sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray b = v.toString().toUtf8();
        sqlite3_bind_text(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    }
}

// A value as SQLite holds it; the column's type (see valueOfKind) makes it the client's.
QVariant columnValue(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT: {
        const int n = sqlite3_column_bytes(st, i);
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        const QString s = QString::fromUtf8(p, n);
        if (n == 23 && isStoredDateText(s)) {  // a date of an expression without a type
            const QDateTime dt = parseDateText(s);
            if (dt.isValid()) return dt;
        }
        return s;
    }
    default:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
    }
}

// The digits of a date in its stored form, "yyyy-mm-dd hh:mm:ss.fff", as one number: the
// same number for the same date. False for any other text.
static bool storedDateKey(const char* s, size_t n, qint64& key) {
    if (n != 23) return false;
    static const char shape[] = "dddd-dd-dd dd:dd:dd.ddd";
    qint64 k = 0;
    for (size_t i = 0; i < 23; ++i) {
        if (shape[i] != 'd') {
            if (s[i] != shape[i]) return false;
            continue;
        }
        if (s[i] < '0' || s[i] > '9') return false;
        k = k * 10 + (s[i] - '0');
    }
    key = k;
    return true;
}

// A number rounded to `scale` decimals, halves away from zero, as SQL Server rounds a
// value it converts to an exact numeric: decided on the decimal text of the double.
double roundedTo(double d, int scale) {
    if (!std::isfinite(d)) return d;
    const double p = std::pow(10.0, scale);
    // Most stored amounts already sit on the scale (whole centavos): they need no decimal
    // reading, which is what rounding a column of a large result costs.
    const double onScale = std::round(d * p);
    if (std::fabs(d * p - onScale) < 1e-6 && std::fabs(onScale) < 1e15) return onScale / p;
    // The decimal the double stands for (its shortest form, every digit it carries, not
    // fifteen of them), rounded at the scale.
    ExactNumber x;
    if (ExactNumber::fromDouble(d, x) && x.rescale(scale, false, x)) return x.toDouble();
    return std::round(d * p) / p;
}

// An exact value as the program reads it: Currency when it has four decimals or fewer and
// lies in money's range; past money's range, its decimal text with its scale, every digit
// kept, as a client asking for a decimal's text receives it (a double would hold a whole
// number of sixteen digits or more only by chance); a small amount of more decimals than
// money keeps, its double when that gives it back whole, else its text.
QVariant amountOf(ExactNumber x, int scale) {
    if (scale >= 0 && !x.rescale(scale, false, x)) return x.toDouble();
    ExactNumber units;
    const bool withinMoney = x.rescale(4, true, units) && ExactNumber{units.m, 0}.fitsInt64();
    if (withinMoney && scale <= 4 && x.rescale(4, false, units))
        return QVariant::fromValue(Currency::fromUnits(qint64(units.m)));
    if (withinMoney && !x.needsExactForm()) return x.toDouble();
    return x.toText(x.scale);
}

// The exact value of an amount the server holds as a QVariant: Currency or an exact form.
// False for other values (doubles, integers and texts have their own readings).
bool exactOfVariant(const QVariant& v, ExactNumber& x) {
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        x = {__int128(v.value<Currency>().units()), 4};
        return true;
    }
    if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        return ExactNumber::fromExactForm(b.constData(), int(b.size()), x);
    }
    return false;
}

// Whole amounts this far from zero are Currency without a look at their digits.
constexpr qint64 kWholeCurrency = 100000000000LL;

// An exact column's value that SQLite holds as a double, rounded to the column's scale:
// Currency up to four decimals, else the double.
QVariant exactOfDouble(double d, int scale) {
    // A double nearest a money amount on its four decimals is its units as they stand: no
    // decimal reading, no rounding.
    if (long long units = 0; scale == 4 && ExactNumber::fourDecimalSteps(d, units)) return QVariant::fromValue(Currency::fromUnits(units));
    d = roundedTo(d, scale);
    if (scale > 4) return d;
    // Rounded to four places or fewer and well inside the doubles' exact integers, the
    // amount's units are its nearest integer: no decimal reading needed.
    if (std::fabs(d) < 1e11) return QVariant::fromValue(Currency::fromUnits(std::llround(d * 10000.0)));
    // Larger amounts: every digit the double carries, not fifteen of them.
    ExactNumber x;
    if (ExactNumber::fromDouble(d, x)) return amountOf(x, scale);
    return d;
}

// How the values of a result column reach the client.
enum class ValueKind { Raw, Exact, Float, Int, Bit, Date, Text, Binary };

ValueKind kindOf(const QString& type, int& scale) {
    scale = scaleOf(type);
    if (scale >= 0) return ValueKind::Exact;
    const QString base = baseType(type);
    if (isIntType(base)) return ValueKind::Int;
    if (base == "bit") return ValueKind::Bit;
    if (isDateType(base)) return ValueKind::Date;
    if (base == "float" || base == "real") return ValueKind::Float;
    if (isTextType(base)) return ValueKind::Text;
    if (base == "varbinary" || base == "binary") return ValueKind::Binary;
    return ValueKind::Raw;
}

QVariant valueOfKind(ValueKind kind, int scale, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return v;
    // Bytes are bytes: never read as an amount's exact form.
    if (kind == ValueKind::Binary) return v;
    // An amount in its exact form reaches the program as the amount it is, whatever type
    // its column was told (a column of unknown type, a UNION branch typed otherwise).
    if (kind != ValueKind::Exact && v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        ExactNumber x;
        if (ExactNumber::fromExactForm(b.constData(), int(b.size()), x)) {
            if (kind == ValueKind::Float) return x.toDouble();
            if (kind == ValueKind::Int && x.scale == 0 && x.fitsInt64()) return QVariant(qint64(x.m));
            return amountOf(x, -1);
        }
        return v;
    }
    switch (kind) {
    case ValueKind::Raw:
    case ValueKind::Binary:
        return v;
    case ValueKind::Text:
        // A text that has the stored form of a date (CONVERT(varchar, d, 121)) stays text.
        if (v.typeId() == QMetaType::QDateTime) return storedDateText(v.toDateTime());
        return v;
    case ValueKind::Exact: {
        // Up to four decimals the amount is exact as Currency; more decimals stay a double.
        double d;
        if (v.typeId() == QMetaType::QByteArray) {
            // An amount in its exact form.
            const QByteArray b = v.toByteArray();
            ExactNumber x;
            if (!ExactNumber::fromExactForm(b.constData(), int(b.size()), x)) return v;
            return amountOf(x, scale);
        }
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            QString text = v.toString().trimmed();
            text.remove(',');
            // A decimal of more digits than a double keeps is read whole.
            ExactNumber x;
            if (text.size() > 15 && ExactNumber::fromText(text, x) && x.needsExactForm()) return amountOf(x, scale);
            d = text.toDouble(&ok);
            if (!ok) return v;
        } else if (v.metaType() == QMetaType::fromType<Currency>()) {
            if (scale >= 4) return v;
            d = v.value<Currency>().toDouble();
        } else if (v.typeId() == QMetaType::Bool || v.typeId() == QMetaType::QDateTime) {
            return v;
        } else if (v.typeId() == QMetaType::LongLong && std::llabs(v.toLongLong()) >= kWholeCurrency) {
            // A whole number past a double's digits is read as the integer it is.
            return amountOf(ExactNumber::fromInt(v.toLongLong()), scale);
        } else {
            d = v.toDouble();
        }
        return exactOfDouble(d, scale);
    }
    case ValueKind::Float:
        return v.typeId() == QMetaType::QString ? v : QVariant(v.toDouble());
    case ValueKind::Int:
        if (v.typeId() == QMetaType::Double) return QVariant(qint64(std::trunc(v.toDouble())));  // AVG of int is int
        if (v.metaType() == QMetaType::fromType<Currency>()) return QVariant(qint64(v.value<Currency>().units() / Currency::Scale));
        return v;
    case ValueKind::Bit:
        if (v.typeId() == QMetaType::Bool) return v;
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed().toLower();
            if (t == "true" || t == "1") return true;
            if (t == "false" || t == "0") return false;
            return v;
        }
        return QVariant(v.toDouble() != 0);
    case ValueKind::Date: {
        if (v.typeId() == QMetaType::QDateTime) return v;
        if (v.typeId() == QMetaType::QString) {
            const QDateTime dt = parseDateText(v.toString());
            return dt.isValid() ? QVariant(dt) : v;
        }
        return v;
    }
    }
    return v;
}

// The value of a number written in a statement: a whole number, an amount of more digits
// than a double keeps as Currency (its exact form), any other number as its double.
// A number written in a statement as text takes its own digits, as the server converts a
// numeric literal: its scale kept, leading zeros dropped. Empty for a float (1e3) or a
// number too long to read exactly: those convert from their value.
QString numberLiteralText(const QString& text, bool negative) {
    if (text.contains('e', Qt::CaseInsensitive)) return QString();
    ExactNumber x;
    if (!ExactNumber::fromText(text, x)) return QString();
    if (negative) x.m = -x.m;
    return x.toText(x.scale);
}

QVariant numberLiteral(const QString& text, bool negative) {
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (ok) return negative ? -v : v;
    ExactNumber x;
    if (text.size() >= 16 && ExactNumber::fromText(text, x)) {
        if (negative) x.m = -x.m;
        if (x.needsExactForm()) {
            const QVariant amount = amountOf(x, -1);
            if (amount.metaType() == QMetaType::fromType<Currency>()) return amount;
        }
    }
    const double d = text.toDouble();
    return negative ? -d : d;
}

}  // namespace

QVariant clientValueOf(const QString& type, const QVariant& value) {
    int scale = -1;
    const ValueKind kind = kindOf(type, scale);
    return valueOfKind(kind, scale, value);
}

// A value given to a money, smallmoney or decimal(p,s) variable must lie in its range once
// rounded at its scale. The refusal names what was converted (`what`: a text is a varchar).
static void checkRange(const QString& type, double d, const char* what = "numeric") {
    const ExactLimit limit = limitOf(type);
    if (exceeds(roundedTo(d, scaleOf(type)), limit)) throw DbError(overflowText(limit, what));
}

QVariant coerceToType(const QString& type, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QVariant();
    const QString base = baseType(type);
    if (base.isEmpty() || base == "sql_variant") return value;
    const bool isText = value.typeId() == QMetaType::QString;
    if (isTextType(base)) {
        QString s;
        if (value.typeId() == QMetaType::QDateTime) s = storedDateText(value.toDateTime());
        else if (value.typeId() == QMetaType::Double) s = textOfDouble(value.toDouble());
        else if (value.metaType() == QMetaType::fromType<Currency>()) s = ExactNumber{__int128(value.value<Currency>().units()), 4}.toText(2);  // money as text: two decimals
        else if (value.typeId() == QMetaType::Bool) s = value.toBool() ? "1" : "0";
        else s = value.toString();
        const int n = lengthOf(type);
        if (n > 0 && s.size() > n) s.truncate(n);
        // char(n) holds n characters: a shorter value is padded with blanks.
        if (n > s.size() && (base == "char" || base == "nchar")) s += QString(n - s.size(), ' ');
        return s;
    }
    if (isText && (isIntType(base) || isDecimalType(base) || isDateType(base) || base == "bit")) {
        // A text becomes a number, a bit or a date by the very conversion a statement's
        // CAST makes (blanks, currency signs, grouping, rounding, ranges, refusals), so that
        // a variable or an argument takes it as a column or a comparison does.
        QVariant converted;
        QString error;
        if (!convertText(type, value.toString(), converted, error)) throw DbError(serverMessage(error));
        if (isDateType(base) || !converted.isValid() || converted.typeId() == QMetaType::QString) return converted;
        return coerceToType(type, converted);
    }
    if (isIntType(base)) {
        // A value past the type's range is refused (bigint's range is the variant's own).
        qint64 v;
        if (value.typeId() == QMetaType::Double) {
            const double d = std::trunc(value.toDouble());
            if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
                throw DbError(QStringLiteral("Arithmetic overflow error converting expression to data type %1.").arg(base));
            v = qint64(d);
        } else {
            v = value.toLongLong();
        }
        if (!fitsInteger(v, base)) throw DbError(integerOverflowText(base, v));
        return v;
    }
    if (isDecimalType(base)) {
        // An amount held exactly (an exact form, a Currency, a whole number) stays whole:
        // rounded at the type's scale and held to its range.
        ExactNumber x;
        bool exact = exactOfVariant(value, x);
        if (!exact && (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)) {
            x = ExactNumber::fromInt(value.toLongLong());
            exact = true;
        }
        if (exact) {
            const int scale = scaleOf(type);
            if (scale < 0) return x.toDouble();
            const ExactLimit limit = limitOf(type);
            ExactNumber at;
            if (!x.rescale(scale, false, at) || exceeds(at, limit)) throw DbError(overflowText(limit, "numeric"));
            return at.needsExactForm() ? amountOf(at, scale) : QVariant(at.toDouble());
        }
        // Money and decimals hold real numbers, so that a whole amount divides as an amount.
        const int scale = scaleOf(type);
        const double d = value.toDouble();
        if (scale >= 0) checkRange(type, d);
        return scale >= 0 ? roundedTo(d, scale) : d;
    }
    if (isDateType(base)) {
        QDateTime d;
        QString from = QStringLiteral("datetime");
        if (value.typeId() == QMetaType::QDateTime) d = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate) d = QDateTime(value.toDate(), QTime(0, 0)), from = QStringLiteral("date");
        else d = QDateTime(QDate(1900, 1, 1), QTime(0, 0)).addDays(qint64(value.toDouble()));
        const QString refused = holdAsDateType(base, d, from);
        if (!refused.isEmpty()) throw DbError(refused);
        return storedDateText(d);
    }
    if (base == "bit") return qint64(value.toDouble() != 0 ? 1 : 0);
    return value;
}

// ---------------------------------------------------------------------------------------


const QStringList& EmbeddedServer::databaseNames() {
    static const QStringList names = {"Billing", "Patient_Data", "Build_File", "Password", "PrePaid",
                                      "Inventory", "Station", "ACCOUNTING", "Payroll"};
    return names;
}

EmbeddedServer::EmbeddedServer(const QString& folder, const QString& connectionString, bool demo)
    : m_folder(folder) {
    m_connectionString = connectionString;
    for (const QString& n : databaseNames()) m_dbSet.insert(n.toLower());
    WaitEnds waitEnds{this};
    try {
        open(demo);
    } catch (...) {
        // Refused: the files are let go at once, holding no lock another copy would wait for.
        close();
        throw;
    }
}

EmbeddedServer::EmbeddedServer(BareTag) : m_bare(true), m_folder(QStringLiteral(":memory:")) {
    m_connectionString = QStringLiteral("Embedded=:memory:");
    for (const QString& n : databaseNames()) m_dbSet.insert(n.toLower());
    open(false);
}

std::shared_ptr<EmbeddedServer> EmbeddedServer::Bare() { return std::shared_ptr<EmbeddedServer>(new EmbeddedServer(BareTag{})); }

EmbeddedServer::~EmbeddedServer() { close(); }

void EmbeddedServer::close() {
    for (sqlite3_stmt* st : std::as_const(m_stmtCache)) sqlite3_finalize(st);
    m_stmtCache.clear();
    if (m_db) sqlite3_close_v2(std::exchange(m_db, nullptr));
}

QString EmbeddedServer::ServerName() const {
    return m_folder == ":memory:" ? QStringLiteral("(embedded, in memory)") : QStringLiteral("(embedded) ") + QDir::toNativeSeparators(m_folder);
}

void EmbeddedServer::fail(const QString& context) const {
    QString msg = serverMessage(QString::fromUtf8(sqlite3_errmsg(m_db)));
    if (!context.isEmpty()) msg += context;
    throw DbError(msg, sqlite3_extended_errcode(m_db));
}

void EmbeddedServer::execRaw(const QString& sql) {
    // A change of a folder's file outside a transaction is a save (see letPagesGo).
    static const QRegularExpression writes(QStringLiteral("^\\s*(?:CREATE|DROP|ALTER|INSERT|UPDATE|DELETE|REPLACE)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (m_releasePages && !m_pagesLetGo && sqlite3_get_autocommit(m_db) && writes.match(sql).hasMatch() && !writesWorkTablesOnly(sql))
        letPagesGo();
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "error");
        sqlite3_free(err);
        throw DbError(serverMessage(msg));
    }
}

void EmbeddedServer::RunScript(const QString& db, const QString& scriptText) {
    auto batch = parseBatch(scriptText);
    Frame frame;
    frame.db = db;
    runNodes(batch->statements, batch->tokens, frame);
    invalidateCatalog();
}

// Forgets the translations kept in the statements `nodes` (and those inside them).
static void forgetTranslations(const std::vector<std::unique_ptr<Node>>& nodes) {
    for (const auto& n : nodes) {
        n->translated = false;
        n->kept.clear();
        n->translatedFor.clear();
        forgetTranslations(n->kids);
    }
}

void EmbeddedServer::DefineRoutine(const QString& db, const QString& scriptText) {
    auto r = parseRoutine(db, scriptText);
    const QString key = (db + '.' + r->name).toLower();
    m_routines.insert(key, r);
    m_routineSource.insert(key, QString());
    if (r->isFunction) {
        // A call of the function was translated for the type it returned then (money or int
        // arithmetic, a comparison's conversion): every statement kept is translated again.
        // A call of a function of one RETURN is written out where it stands: the
        // triggers' statements are translated again too.
        m_statements.clear();
        for (const auto& routine : std::as_const(m_routines))
            if (routine->body) forgetTranslations(routine->body->statements);
        for (const auto& trigger : std::as_const(m_triggers))
            if (trigger->body) forgetTranslations(trigger->body->statements);
        // A trigger run row by row holds the function's body in SQLite's own statements, and
        // one that could not be may be now.
        remakeTriggers();
    }
}

QString EmbeddedServer::Translate(const QString& sql) {
    const Tokens t = tokenize(sql);
    return translate(t, 0, t.size() - 1, this, "Billing");
}

// ---------------------------------------------------------------------------------------
// Catalog

// A view holds no rows: a data folder made by an older build takes this build's definition.
// A view that reads another database (or such a view) is made as a temporary view of the
// connection, the only kind SQLite lets cross databases; the names that reach it are
// translated to "temp". The types of its computed columns are told from its query, since
// SQLite keeps none for them.
void EmbeddedServer::createView(const Tokens& t, int begin, int end, const QString& db, const QString& sql, bool apply) {
    static const QRegularExpression head("^CREATE VIEW (?:([A-Za-z_]+)\\.)?\"?([^\" ]+)\"? AS ");
    const auto m = head.match(sql);
    if (!m.hasMatch()) throw DbError(QStringLiteral("Cannot create the view: %1").arg(sql.left(80)));
    const QString viewDb = m.captured(1).isEmpty() ? db : m.captured(1);
    const QString name = m.captured(2);
    const QString body = sql.mid(m.capturedLength());
    // A view that names a database's objects by the database's name lives with the connection:
    // kept in a file, the name would be found by no connection that opens the file alone (a
    // file names itself "main"), nor could its view be read there. That is so of its own
    // database's name as of another's.
    bool temporary = false;
    for (const QString& other : databaseNames())
        if (body.contains(QRegularExpression("\\b" + other + "\\.", QRegularExpression::CaseInsensitiveOption)))
            temporary = true;
    if (body.contains("temp.", Qt::CaseInsensitive)) temporary = true;
    for (const QString& other : m_temporaryViews)
        if (body.contains(QRegularExpression("\\b" + other.section('.', 1) + "\\b", QRegularExpression::CaseInsensitiveOption)))
            temporary = true;
    int as = begin;
    while (as < end && !t[size_t(as)].isWord("AS")) ++as;
    QHash<QString, QString> types;
    for (const ResultColumn& c : resultShape(t, as + 1, end, this, nullptr))
        if (!c.name.isEmpty() && !c.type.isEmpty()) types.insert(c.name.toLower(), c.type);
    m_viewTypes.insert(name.toLower(), types);
    const QString key = (viewDb + '.' + name).toLower();
    // A view kept in a database file is written only when the schema is applied; a
    // temporary one lives with the connection and is made at every opening.
    if (apply) execRaw("DROP VIEW IF EXISTS " + viewDb + ".\"" + name + '"');
    execRaw("DROP VIEW IF EXISTS temp.\"" + name + '"');
    if (temporary) {
        m_temporaryViews.insert(key);
        execRaw("CREATE TEMP VIEW \"" + name + "\" AS " + body);
    } else {
        m_temporaryViews.remove(key);
        if (apply) execRaw(sql);
    }
    invalidateCatalog();
}

bool EmbeddedServer::isTemporaryView(const QString& db, const QString& name) const {
    return !m_temporaryViews.isEmpty() && m_temporaryViews.contains((db + '.' + name).toLower());
}

void EmbeddedServer::invalidateCatalog() {
    m_identityTables.clear();
    m_statements.clear();  // translations depend on the columns' types
    m_tables.clear();
    m_anywhere.clear();
    m_anywhereBuilt = false;
    m_anywhereTypes.clear();
    m_anywhereTypesBuilt = false;
    m_temporaryTables.reset();
}

// A temporary table made, changed or dropped. Procedures make and drop their work tables at
// every call: the translations and column lists of the databases' own tables still stand,
// and forgetting them each time would have every statement after such a call translated
// and every table's columns read again. Only what names a temporary table is forgotten, and
// the types by column name, which may have taken one in.
void EmbeddedServer::invalidateTemporaryCatalog() {
    m_identityTables.clear();
    m_statements.forgetTemporary();
    for (auto it = m_tables.begin(); it != m_tables.end();) it = it.key().contains(QLatin1String(".#")) ? m_tables.erase(it) : std::next(it);
    m_anywhereTypes.clear();
    m_anywhereTypesBuilt = false;
    m_temporaryTables.reset();
}

// The temporary table a CREATE, DROP or ALTER statement makes, changes or drops, or makes or
// drops an index of; empty for any other statement.
static QString temporaryTableOf(const Tokens& t, int b, int e) {
    if (b + 2 > e) return {};
    const Token& what = t[size_t(b + 1)];
    int i = b + 2;
    const bool index = what.isWord("INDEX") || ((what.isWord("UNIQUE") || what.isWord("CLUSTERED") || what.isWord("NONCLUSTERED")) &&
                                                 t[size_t(i)].isWord("INDEX"));
    if (!what.isWord("TABLE") && !index) return {};
    if (index) {
        // An index's table follows its ON.
        while (i <= e && !t[size_t(i)].isWord("ON")) ++i;
        ++i;
    }
    // The name, perhaps with its database and owner before it.
    if (i > e) return {};
    while (i + 2 <= e && t[size_t(i + 1)].is(Tok::Dot)) i += 2;
    return t[size_t(i)].isName() && t[size_t(i)].text.startsWith(u'#') ? t[size_t(i)].text : QString();
}

static bool isTemporaryTableStatement(const Tokens& t, int b, int e) { return !temporaryTableOf(t, b, e).isEmpty(); }

// The #table a statement makes: CREATE TABLE #name or SELECT ... INTO #name.
static QString workTableMadeBy(const Node& n, const Tokens& t) {
    if (n.kind != Node::Sql) return {};
    if (t[n.b].isWord("CREATE") && n.b + 2 < n.e && t[n.b + 1].isWord("TABLE") && t[n.b + 2].isName())
        return t[n.b + 2].text.startsWith(u'#') ? t[n.b + 2].text : QString();
    const int into = selectIntoAt(t, n.b, n.e);
    if (into >= 0 && into + 1 < n.e && t[into + 1].isName() && t[into + 1].text.startsWith(u'#')) return t[into + 1].text;
    return {};
}

// The statement [b, e) as written, its tokens joined by blanks.
static QString tsqlText(const Tokens& t, int b, int e) {
    QString out;
    for (int k = b; k < e; ++k) {
        if (k > b) out += u' ';
        out += t[k].text;
    }
    return out;
}

// A #table made by the statement `made`, as one set aside was made: that table again,
// emptied, with no change of schema. One set aside under the name but made otherwise is
// dropped, and the caller makes the new one.
bool EmbeddedServer::reuseWorkTable(const QString& name, const QString& made) {
    const auto it = m_setAside.find(name.toLower());
    if (it == m_setAside.end()) return false;
    if (it->made == made) {
        execRaw("DELETE FROM " + temporaryTable(name));
        m_workTables.insert(it.key(), *it);
        m_setAside.erase(it);
        m_temporaryTables.reset();
        return true;
    }
    m_setAside.erase(it);
    execRaw("DROP TABLE " + temporaryTable(name));
    invalidateTemporaryCatalog();
    return false;
}

// Sets a dropped #table aside for the next one made alike, when nothing was added to it
// after it was made. Returns false when the caller must drop it.
bool EmbeddedServer::setAsideWorkTable(const QString& name) {
    const auto it = m_workTables.find(name.toLower());
    if (it == m_workTables.end()) return false;
    const QString key = it.key();
    const WorkTable table = *it;
    m_workTables.erase(it);
    if (!table.reusable) return false;
    execRaw("DELETE FROM " + temporaryTable(name));
    m_setAside.insert(key, table);
    m_temporaryTables.reset();
    return true;
}

void EmbeddedServer::noteWorkTableMade(const QString& name, const QString& made) { m_workTables.insert(name.toLower(), WorkTable{made, {}, true}); }

bool EmbeddedServer::isDatabase(const QString& name) const { return m_dbSet.contains(name.toLower()); }

static ColumnClass classOf(const QString& declType) {
    const QString d = declType.toUpper();
    if (d.startsWith("TEXT") || d.startsWith("NTEXT") || d.contains("CHAR")) return ColumnClass::Text;
    if (d.startsWith("DATETIME") || d.startsWith("SMALLDATETIME") || d.startsWith("DATE_TEXT") || d == "DATE") return ColumnClass::Date;
    if (d == "BIT") return ColumnClass::Bit;
    return ColumnClass::Number;
}

const EmbeddedServer::TableInfo& EmbeddedServer::tableInfo(const QString& db, const QString& table) const {
    const QString key = (db + '.' + table).toLower();
    auto it = m_tables.find(key);
    if (it != m_tables.end()) return *it;
    TableInfo info;
    QStringList schemas;
    if (!db.isEmpty()) schemas << (isTemporaryView(db, table) ? QStringLiteral("temp") : db);
    else if (table.startsWith('#')) schemas << kTemporaryTablesDb;
    else schemas << "temp" << databaseNames();
    for (const QString& s : schemas) {
        sqlite3_stmt* st = nullptr;
        // table_xinfo: table_info leaves out computed columns.
        const QString sql = QStringLiteral("PRAGMA %1.table_xinfo(%2)").arg(s, quoteLiteral(table));
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) { sqlite3_finalize(st); continue; }
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString col = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
            info.columns << col;
            if (type.isEmpty()) {
                // A view's computed column: the type its query gives it.
                const QString viewType = m_viewTypes.value(table.toLower()).value(col.toLower());
                info.classes.insert(col.toLower(), viewType.isEmpty() ? classOf(type) : classOf(viewType));
                info.types.insert(col.toLower(), viewType);
                continue;
            }
            info.classes.insert(col.toLower(), classOf(type));
            QString tsqlType = typeOfDeclared(type);
            // A varchar keeps its declared length in its type: ISNULL cuts to it.
            if (tsqlType == QLatin1String("varchar") || tsqlType == QLatin1String("nvarchar")) {
                const bool connections = s == QLatin1String("temp") || s == kTemporaryTablesDb;
                const int length = m_declaredChars.value(((connections ? QString() : s) + '.' + table + '.' + col).toLower(), -1);
                if (length > 0) tsqlType += '(' + QString::number(length) + ')';
            }
            info.types.insert(col.toLower(), tsqlType);
        }
        sqlite3_finalize(st);
        if (!info.columns.isEmpty()) {
            info.exists = true;
            info.identity = identityColumn(s, table, info);
            break;
        }
    }
    if (table.startsWith('#')) info.shapeId = shapeIdOf(info);
    return *m_tables.insert(key, info);
}

// The table's IDENTITY column (lower case), made as SQLite's AUTOINCREMENT key; empty when none.
QString EmbeddedServer::identityColumn(const QString& schema, const QString& table, const TableInfo& info) const {
    const QByteArray db = schema.toUtf8(), name = table.toUtf8();
    for (const QString& col : info.columns) {
        if (info.types.value(col.toLower()) != QLatin1String("int")) continue;
        int notNull = 0, primaryKey = 0, autoIncrement = 0;
        if (sqlite3_table_column_metadata(m_db, db.constData(), name.constData(), col.toUtf8().constData(), nullptr, nullptr, &notNull,
                                          &primaryKey, &autoIncrement) == SQLITE_OK &&
            autoIncrement)
            return col.toLower();
    }
    return {};
}

bool EmbeddedServer::isIdentity(const QString& db, const QString& table, const QString& column) const {
    const QString identity = tableInfo(db, table).identity;
    return !identity.isEmpty() && identity == column.toLower();
}

// A number for each list of columns and types met, the same for every server of the run:
// the procedures' statements (and so their translations) are shared by them all.
int EmbeddedServer::shapeIdOf(const TableInfo& info) {
    if (!info.exists) return 0;
    QString signature;
    for (const QString& c : info.columns) signature += c.toLower() + ' ' + info.types.value(c.toLower()) + ',';
    static QHash<QString, int> ids;
    auto it = ids.constFind(signature);
    if (it != ids.constEnd()) return *it;
    const int id = int(ids.size()) + 1;
    ids.insert(signature, id);
    return id;
}

// The #tables tokens [b, e) name, each once.
QStringList embedded::workTablesNamed(const Tokens& t, int b, int e) {
    QStringList names;
    for (int i = b; i < e; ++i)
        if (t[i].isName() && t[i].text.startsWith('#') && !names.contains(t[i].text, Qt::CaseInsensitive)) names << t[i].text;
    return names;
}

// A table set aside is gone for every statement but the one that makes it again (`made`).
void EmbeddedServer::refuseSetAsideTables(const QStringList& names, const QString& made) const {
    if (m_setAside.isEmpty()) return;
    for (const QString& name : names)
        if (m_setAside.contains(name.toLower()) && name.compare(made, Qt::CaseInsensitive) != 0)
            throw DbError(QStringLiteral("Invalid object name '%1'.").arg(name));
}

void EmbeddedServer::followWorkTables(const Node& n, const Tokens& t) {
    if (!n.workTables) n.workTables = workTablesNamed(t, n.b, n.e);
    if (n.workTables->isEmpty()) return;
    if (n.kind == Node::Sql && !m_setAside.isEmpty()) refuseSetAsideTables(*n.workTables, workTableMadeBy(n, t));
    std::vector<int> shapes;
    shapes.reserve(size_t(n.workTables->size()));
    for (const QString& name : *n.workTables) shapes.push_back(tableInfo(QString(), name).shapeId);
    if (shapes == n.translatedFor) return;
    if (n.translated) {
        if (n.kept.size() >= 8) n.kept.erase(n.kept.begin());
        n.kept.push_back({n.translatedFor, n.sqlite, n.shape});
    }
    n.translated = false;
    n.translatedFor = shapes;
    for (auto it = n.kept.begin(); it != n.kept.end(); ++it) {
        if (it->shapes != shapes) continue;
        n.sqlite = it->sqlite;
        n.shape = it->shape;
        n.translated = true;
        n.kept.erase(it);
        break;
    }
}

// A work table's columns are found through their table, not by a pass over every column of
// the schema: a procedure makes and drops many work tables on each call.
void EmbeddedServer::forgetDeclaredLengths(const QString& table) {
    const QStringList columns = m_declaredColumnsOf.take(('.' + table).toLower());
    for (const QString& key : columns) {
        m_declaredLengths.remove(key);
        m_declaredChars.remove(key);
    }
}

void EmbeddedServer::noteDeclaredLength(const QString& table, const QString& column, int chars, bool wide) {
    const QString tableKey = table.toLower();
    const QString key = tableKey + '.' + column.toLower();
    m_declaredLengths.insert(key, chars * (wide ? 2 : 1));
    m_declaredChars.insert(key, chars);
    QStringList& columns = m_declaredColumnsOf[tableKey];
    if (!columns.contains(key)) columns << key;
}

// Reads "CREATE TABLE name (col type(n) ..., ...)" for the lengths of its text columns.
void EmbeddedServer::noteDeclaredLengths(const Tokens& t, int begin, int end, const QString& db) {
    int i = begin + 2;
    QString table;
    while (i < end && !t[size_t(i)].is(Tok::LParen)) {
        if (t[size_t(i)].isName()) table = t[size_t(i)].text;  // the name's last part
        ++i;
    }
    int depth = 0;
    bool atColumnStart = false;
    for (; i < end; ++i) {
        const Token& k = t[size_t(i)];
        if (k.is(Tok::LParen)) { if (++depth == 1) atColumnStart = true; continue; }
        if (k.is(Tok::RParen)) { --depth; continue; }
        if (depth == 1 && k.is(Tok::Comma)) { atColumnStart = true; continue; }
        if (depth != 1 || !atColumnStart || !k.isName()) continue;
        atColumnStart = false;
        if (i + 4 >= end) continue;
        const Token& type = t[size_t(i + 1)];
        const bool text = type.isWord("VARCHAR") || type.isWord("CHAR");
        const bool wide = type.isWord("NVARCHAR") || type.isWord("NCHAR");
        if ((text || wide) && t[size_t(i + 2)].is(Tok::LParen) && t[size_t(i + 3)].is(Tok::Number)) {
            // In bytes, as COL_LENGTH answers: a wide character takes two.
            noteDeclaredLength(db + '.' + table, k.text, t[size_t(i + 3)].text.toInt(), wide);
        }
    }
}

// Reads the keys a CREATE TABLE declares (PRIMARY KEY, UNIQUE, each perhaps named by its
// CONSTRAINT) or a CREATE UNIQUE INDEX makes: SQLite names none of them when a row breaks one.
std::vector<EmbeddedServer::UniqueKey> EmbeddedServer::noteKeys(const Tokens& t, int begin, int end) {
    std::vector<UniqueKey> uniques;
    auto keyOf = [](const QString& table, const QStringList& cols) { return table.toLower() + ':' + cols.join(',').toLower(); };
    // The name SQL Server makes up for a key without one: its kind, the table and a number.
    auto madeName = [](const QString& prefix, const QString& table) {
        const QByteArray hash = QCryptographicHash::hash(table.toUtf8(), QCryptographicHash::Sha1).toHex().toUpper().left(16);
        return prefix + "__" + table.left(8) + "__" + QString::fromLatin1(hash);
    };
    int i = begin + 1;
    const bool index = !t[i].isWord("TABLE");
    if (index) {
        bool unique = false;
        for (; i < end && !t[i].isWord("INDEX"); ++i) unique = unique || t[i].isWord("UNIQUE");
        if (!unique || i + 3 >= end) return uniques;
        const QString name = t[i + 1].text;
        i += 3;  // INDEX name ON
        QString table;
        while (i < end && !t[i].is(Tok::LParen)) { if (t[i].isName()) table = t[i].text; ++i; }
        QStringList cols;
        for (int depth = 0; i < end; ++i) {
            if (t[i].is(Tok::LParen)) { ++depth; continue; }
            if (t[i].is(Tok::RParen) && --depth == 0) break;
            if (depth == 1 && t[i].isName() && (t[i - 1].is(Tok::LParen) || t[i - 1].is(Tok::Comma))) cols << t[i].text;
        }
        m_keys.insert(keyOf(table, cols), {QStringLiteral("INDEX"), name, table});
        // A filtered index (WHERE col IS NOT NULL) leaves out the rows without a value:
        // SQL Server's one row without a value does not apply to it.
        if (!(i + 1 < end && t[i + 1].isWord("WHERE"))) uniques.push_back({name, table, cols});
        return uniques;
    }
    ++i;
    QString table;
    while (i < end && !t[i].is(Tok::LParen)) { if (t[i].isName()) table = t[i].text; ++i; }
    int depth = 0;
    QString column, constraint;
    for (; i < end; ++i) {
        const Token& k = t[i];
        if (k.is(Tok::LParen)) { if (++depth == 1) { column.clear(); constraint.clear(); } continue; }
        if (k.is(Tok::RParen)) { --depth; continue; }
        if (depth != 1) continue;
        if (k.is(Tok::Comma)) { column.clear(); constraint.clear(); continue; }
        if (k.isWord("CONSTRAINT") && i + 1 < end) { constraint = t[++i].text; continue; }
        const bool primary = k.isWord("PRIMARY"), unique = k.isWord("UNIQUE");
        if (!primary && !unique) {
            if (column.isEmpty() && constraint.isEmpty() && k.isName() && !t[i - 1].isName()) column = k.text;
            continue;
        }
        QStringList cols;
        int j = i + 1;
        while (j < end && (t[j].isWord("KEY") || t[j].isWord("CLUSTERED") || t[j].isWord("NONCLUSTERED"))) ++j;
        if (j < end && t[j].is(Tok::LParen)) {
            // A key of the table: its columns follow.
            for (++j; j < end && !t[j].is(Tok::RParen); ++j)
                if (t[j].isName() && !t[j].isWord("ASC") && !t[j].isWord("DESC")) cols << t[j].text;
            i = j;
        } else if (!column.isEmpty()) {
            cols << column;
        }
        if (cols.isEmpty()) continue;
        const QString kind = primary ? QStringLiteral("PRIMARY KEY") : QStringLiteral("UNIQUE KEY");
        const QString name = constraint.isEmpty() ? madeName(primary ? QStringLiteral("PK") : QStringLiteral("UQ"), table) : constraint;
        m_keys.insert(keyOf(table, cols), {kind, name, table});
        if (unique) uniques.push_back({name, table, cols});
    }
    return uniques;
}

// SQLite lets a UNIQUE key take any number of NULLs; SQL Server counts NULL as a value, so a
// second row whose key is NULL where another's is (in every column of the key) is a
// duplicate. A trigger refuses it in SQLite's own words for a broken key, which name the
// table and columns: the refusal is told as any other duplicate key.
void EmbeddedServer::keepOneNull(const QString& schema, const std::vector<UniqueKey>& keys) {
    for (const UniqueKey& key : keys) {
        QStringList nulls, same, named;
        for (const QString& c : key.columns) {
            nulls << "NEW." + quotedName(c) + " IS NULL";
            same << "x." + quotedName(c) + " IS NEW." + quotedName(c);
            named << key.table + '.' + c;
        }
        const QString check = " WHEN " + nulls.join(" OR ") + " BEGIN SELECT RAISE(ABORT, " +
                             quoteLiteral("UNIQUE constraint failed: " + named.join(", ")) + ") FROM " + quotedName(key.table) +
                             " x WHERE x.rowid <> NEW.rowid AND " + same.join(" AND ") + " LIMIT 1; END";
        // Named by the key and its columns: two keys the server named alike stay apart.
        auto trigger = [&](const char* when) { return schema + '.' + quotedName(key.name + ' ' + key.columns.join(',') + ' ' + when); };
        QStringList quotedColumns;
        for (const QString& c : key.columns) quotedColumns << quotedName(c);
        execRaw("CREATE TRIGGER IF NOT EXISTS " + trigger("added") + " AFTER INSERT ON " + quotedName(key.table) + check);
        execRaw("CREATE TRIGGER IF NOT EXISTS " + trigger("changed") + " AFTER UPDATE OF " + quotedColumns.join(", ") + " ON " +
                quotedName(key.table) + check);
    }
}

// The columns of a stored table that hold what is written into them (not computed ones).
QStringList EmbeddedServer::writtenColumns(const QString& schema, const QString& table) const {
    QStringList columns;
    sqlite3_stmt* st = nullptr;
    const QString sql = QStringLiteral("PRAGMA %1.table_xinfo(%2)").arg(schema, quoteLiteral(table));
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            if (sqlite3_column_int(st, 6) == 0) columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return columns;
}

// A row that breaks a key, in SQL Server's words: the key's kind and name, and the key value
// that is there already, read from the rows the failed INSERT meant to add.
QString EmbeddedServer::duplicateKeyMessage(const QString& sqliteMessage, const QString& sql, Frame& f, const QVector<QVariant>* literals) {
    static const QRegularExpression failed("^UNIQUE constraint failed: (.+)$");
    const auto m = failed.match(sqliteMessage);
    if (!m.hasMatch()) return {};
    QString table;
    QStringList keyCols;
    for (const QString& part : m.captured(1).split(", ")) {
        table = part.section('.', 0, 0);
        keyCols << part.section('.', 1);
    }
    const auto known = m_keys.constFind(table.toLower() + ':' + keyCols.join(',').toLower());
    const KeyInfo key = known != m_keys.constEnd() ? *known : KeyInfo{QStringLiteral("PRIMARY KEY"), QStringLiteral("PK__") + table.left(8), table};
    const QString object = QStringLiteral("dbo.") + key.table;
    QString value;
    static const QRegularExpression insert("^INSERT INTO (\\S+) \\(([^)]*)\\) ((?:VALUES|SELECT) .*)$", QRegularExpression::DotMatchesEverythingOption);
    const auto im = insert.match(sql);
    if (im.hasMatch()) {
        QStringList cols;
        for (QString c : im.captured(2).split(',')) cols << c.trimmed().remove('"');
        QStringList names, picked, same;
        for (int c = 0; c < cols.size(); ++c) names << QStringLiteral("NULL AS c%1").arg(c + 1);
        bool all = true;
        for (const QString& k : keyCols) {
            int at = -1;
            for (int c = 0; c < cols.size(); ++c)
                if (cols[c].compare(k, Qt::CaseInsensitive) == 0) at = c;
            if (at < 0) { all = false; break; }
            picked << QStringLiteral("s.c%1").arg(at + 1);
            same << QStringLiteral("x.%1 IS s.c%2").arg(quotedName(k)).arg(at + 1);
        }
        if (all) {
            const QString rows = "(SELECT " + names.join(", ") + " WHERE 0 UNION ALL SELECT * FROM (" + im.captured(3) + ")) s";
            const QString find = "SELECT " + picked.join(", ") + " FROM " + rows + " WHERE EXISTS (SELECT 1 FROM " + im.captured(1) + " x WHERE " +
                                 same.join(" AND ") + ") UNION ALL SELECT " + picked.join(", ") + " FROM " + rows + " GROUP BY " + picked.join(", ") +
                                 " HAVING COUNT(*) > 1 LIMIT 1";
            const long long rowcount = f.rowcount;
            try {
                Recordset rs;
                runSql(find, f, &rs, literals);
                if (rs.RecordCount() > 0) {
                    QStringList shown;
                    for (const QVariant& v : rs.Rows()[0]) shown << (v.isNull() ? QStringLiteral("<NULL>") : v.toString());
                    value = " The duplicate key value is (" + shown.join(", ") + ").";
                }
            } catch (const DbError&) {
                // The key's kind and name still tell the user what was refused.
            }
            f.rowcount = rowcount;
        }
    }
    if (key.kind == QLatin1String("INDEX"))
        return QStringLiteral("Cannot insert duplicate key row in object '%1' with unique index '%2'.%3").arg(object, key.name, value);
    return QStringLiteral("Violation of %1 constraint '%2'. Cannot insert duplicate key in object '%3'.%4").arg(key.kind, key.name, object, value);
}

void EmbeddedServer::colLengthCallback(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* self = static_cast<EmbeddedServer*>(sqlite3_user_data(ctx));
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QStringList parts = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0]))).split('.');
    parts.removeAll(QString());
    const QString column = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])));
    if (parts.isEmpty()) { sqlite3_result_null(ctx); return; }
    const QString table = parts.last();
    const QString db = parts.size() > 1 ? parts.first() : QString();
    const auto declared = [&](const QString& inDb) { return self->m_declaredLengths.value((inDb + '.' + table + '.' + column).toLower(), -1); };
    int length = -1;
    if (!db.isEmpty()) length = declared(db);
    else for (const QString& name : databaseNames()) if ((length = declared(name)) >= 0) break;
    if (length >= 0) { sqlite3_result_int(ctx, length); return; }
    // Not a declared text column: the storage size of its type; null for no such column,
    // and -1 for a text of no declared length, as the server answers for varchar(max).
    const QString type = self->columnType(db, table, column).section('(', 0, 0).toLower();
    static const QHash<QString, int> sizes = {{"int", 4}, {"bit", 1}, {"money", 8}, {"smallmoney", 4}, {"datetime", 8},
                                               {"float", 8}, {"real", 4}, {"varchar", -1}, {"char", -1}};
    if (!sizes.contains(type)) { sqlite3_result_null(ctx); return; }
    sqlite3_result_int(ctx, sizes.value(type));
}

ColumnClass EmbeddedServer::columnClass(const QString& db, const QString& table, const QString& column) const {
    return tableInfo(db, table).classes.value(column.toLower(), ColumnClass::Unknown);
}

QStringList EmbeddedServer::columns(const QString& db, const QString& table) const { return tableInfo(db, table).columns; }

QString EmbeddedServer::columnType(const QString& db, const QString& table, const QString& column) const {
    const QString type = tableInfo(db, table).types.value(column.toLower());
    // A view over another database's tables cannot be read by SQLite before those tables
    // are made (a new folder's schema is applied one database at a time); the types its
    // query gave it still stand for a view made over it.
    return type.isEmpty() ? m_viewTypes.value(table.toLower()).value(column.toLower()) : type;
}

ColumnClass EmbeddedServer::columnClassAnywhere(const QString& column) const {
    if (!m_anywhereBuilt) {
        m_anywhereBuilt = true;
        QHash<QString, ColumnClass> all;
        QSet<QString> mixed;
        for (const QString& db : databaseNames()) {
            sqlite3_stmt* st = nullptr;
            const QString sql = QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table'").arg(db);
            QStringList tables;
            if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
            for (const QString& table : tables) {
                const TableInfo& info = tableInfo(db, table);
                for (auto it = info.classes.begin(); it != info.classes.end(); ++it) {
                    auto found = all.find(it.key());
                    if (found == all.end()) all.insert(it.key(), it.value());
                    else if (*found != it.value()) mixed.insert(it.key());
                }
            }
        }
        for (const QString& m : mixed) all[m] = ColumnClass::Unknown;
        m_anywhere = all;
    }
    return m_anywhere.value(column.toLower(), ColumnClass::Unknown);
}

QString EmbeddedServer::columnTypeAnywhere(const QString& column) const {
    if (!m_anywhereTypesBuilt) {
        m_anywhereTypesBuilt = true;
        QSet<QString> mixed;
        m_anywhereTypes.clear();
        columnClassAnywhere(QString());  // reads every table's columns
        for (auto t = m_tables.cbegin(); t != m_tables.cend(); ++t) {
            for (auto it = t->types.cbegin(); it != t->types.cend(); ++it) {
                // Texts of different lengths agree on being varchar.
                const QString type = it.value().startsWith(QLatin1String("varchar(")) ? QStringLiteral("varchar") : it.value();
                auto found = m_anywhereTypes.find(it.key());
                if (found == m_anywhereTypes.end()) m_anywhereTypes.insert(it.key(), type);
                else if (*found != type) mixed.insert(it.key());
            }
        }
        for (const QString& m : mixed) m_anywhereTypes[m] = QString();
    }
    return m_anywhereTypes.value(column.toLower());
}

// ---------------------------------------------------------------------------------------
// Statements

// The name a FROM ... ORDER BY over one table gives its rows (its alias, else the table's
// own name); empty when the statement has no ORDER BY, or reads a join, a list of tables or
// groups.
static QString orderedSource(const Tokens& t, int from, int end) {
    if (from + 1 >= end || !t[from].isWord("FROM") || !t[from + 1].isName()) return {};
    bool ordered = false, tables = true;  // `tables`: still in the list of what is read
    int depth = 0;
    for (int k = from + 1; k < end; ++k) {
        if (t[k].kind == Tok::LParen) ++depth;
        else if (t[k].kind == Tok::RParen) --depth;
        else if (depth != 0) continue;
        else if ((tables && t[k].kind == Tok::Comma) || t[k].isWord("JOIN") || t[k].isWord("GROUP") || t[k].isWord("HAVING") ||
                 t[k].isWord("APPLY"))
            return {};
        else if (t[k].isWord("WHERE")) tables = false;
        else if (t[k].isWord("ORDER")) {
            ordered = true;
            tables = false;
        }
    }
    if (!ordered) return {};
    int k = from + 1;
    QString name = t[k++].text;
    while (k < end && t[k].kind == Tok::Dot) {
        while (k < end && t[k].kind == Tok::Dot) ++k;
        if (k < end && t[k].isName()) name = t[k++].text;
    }
    if (k < end && t[k].isWord("AS")) ++k;
    if (k < end && t[k].isName() && !t[k].isWord("WHERE") && !t[k].isWord("ORDER") && !t[k].isWord("WITH")) name = t[k].text;
    if (name.size() > 1 && ((name.startsWith('[') && name.endsWith(']')) || (name.startsWith('"') && name.endsWith('"'))))
        name = name.mid(1, name.size() - 2);
    return name.contains('"') ? QString() : name;
}

bool EmbeddedServer::runStatement(const QString& sql, Frame& f, Recordset* rows, const QVector<QVariant>* literals, const ResultShape* shape) {
    bool cached = false;
    sqlite3_stmt* st = prepare(sql, cached);
    struct Guard {
        EmbeddedServer* s; sqlite3_stmt* st; bool cached;
        ~Guard() { s->release(st, cached); }
    } guard{this, st, cached};
    const int params = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= params; ++i) {
        const char* raw = sqlite3_bind_parameter_name(st, i);
        if (!raw) continue;
        if (raw[0] == '?') {
            const int n = std::atoi(raw + 1);
            if (!literals || n < 1 || n > literals->size()) throw DbError("A statement parameter has no value.");
            bindValue(st, i, literals->at(n - 1));
            continue;
        }
        const QString name = QString::fromUtf8(raw).toLower();
        if (name == "@__rowcount") { sqlite3_bind_int64(st, i, f.rowcount); continue; }
        if (name == "@__trancount") { sqlite3_bind_int(st, i, m_tranLevel); continue; }
        if (name == "@__fetch_status") { sqlite3_bind_int(st, i, -1); continue; }
        auto it = f.vars.find(name);
        if (it == f.vars.end()) throw DbError(QStringLiteral("Must declare the scalar variable \"%1\".").arg(QString::fromUtf8(raw)));
        bindValue(st, i, *it);
    }
    const int cols = sqlite3_column_count(st);
    // Each column's values as SQL Server types them: the select list's types where they
    // are known, else the column's declared type.
    const bool shaped = shape && int(shape->size()) == cols;
    QVarLengthArray<ValueKind, 16> kinds(cols);
    QVarLengthArray<int, 16> scales(cols);
    for (int c = 0; c < cols; ++c) {
        QString type = shaped ? shape->at(c).type : QString();
        if (type.isEmpty()) {
            const char* decl = sqlite3_column_decltype(st, c);
            if (decl) type = typeOfDeclared(QString::fromLatin1(decl));
        }
        kinds[c] = type.isEmpty() ? ValueKind::Raw : kindOf(type, scales[c]);
    }
    // A column's text often repeats the row before's (a patient's names over their
    // admissions, an account, a type, a date): the same bytes as the column's last text give
    // that value again, shared rather than made anew.
    struct LastText {
        std::string bytes;
        qsizetype row = -1;  // the row whose value in the column these bytes gave
    };
    QVarLengthArray<LastText, 16> lastTexts(cols);
    // A date column's dates met before in the result (a list's days repeat over its rows, not
    // always one after the other), by their stored form's digits: a date is made once.
    std::vector<QHash<qint64, QVariant>> datesSeen(static_cast<size_t>(cols));
    QVector<QVector<QVariant>> data;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVector<QVariant> row(cols);
        for (int c = 0; c < cols; ++c) {
            const int type = sqlite3_column_type(st, c);
            // An amount SQLite holds as a double or (a sum of whole amounts, a CASE's 0) as an
            // integer, the most common values of a statement.
            if (kinds[c] == ValueKind::Exact) {
                if (type == SQLITE_FLOAT) {
                    row[c] = exactOfDouble(sqlite3_column_double(st, c), scales[c]);
                    continue;
                }
                if (type == SQLITE_INTEGER && scales[c] <= 4) {
                    const qint64 whole = sqlite3_column_int64(st, c);
                    if (whole > -kWholeCurrency && whole < kWholeCurrency) {
                        row[c] = QVariant::fromValue(Currency::fromUnits(whole * Currency::Scale));
                        continue;
                    }
                }
            }
            const bool isText = type == SQLITE_TEXT;
            const char* text = isText ? reinterpret_cast<const char*>(sqlite3_column_text(st, c)) : nullptr;
            const size_t n = isText ? size_t(sqlite3_column_bytes(st, c)) : 0;
            LastText& last = lastTexts[c];
            if (isText && last.row >= 0 && last.bytes.size() == n && std::memcmp(text, last.bytes.data(), n) == 0) {
                row[c] = data.at(last.row).at(c);
                continue;
            }
            qint64 dateKey = 0;
            const bool keyed = isText && kinds[c] == ValueKind::Date && storedDateKey(text, n, dateKey);
            if (keyed) {
                const auto seen = datesSeen[size_t(c)].constFind(dateKey);
                if (seen != datesSeen[size_t(c)].cend()) {
                    row[c] = *seen;
                    last.bytes.assign(text, n);
                    last.row = data.size();
                    continue;
                }
            }
            // A date column's stored text is read straight into a date, without a text made
            // of it first.
            const QDateTime date = isText && kinds[c] == ValueKind::Date ? storedDateOf(text, qsizetype(n)) : QDateTime();
            if (date.isValid()) {
                row[c] = date;
                if (keyed) {
                    QHash<qint64, QVariant>& seen = datesSeen[size_t(c)];
                    if (seen.size() >= 4096) seen.clear();
                    seen.insert(dateKey, row[c]);
                }
            } else if (isText && kinds[c] == ValueKind::Text) {
                row[c] = QString::fromUtf8(text, qsizetype(n));
            } else {
                row[c] = columnValue(st, c);
                if (kinds[c] != ValueKind::Raw || row[c].typeId() == QMetaType::QByteArray) row[c] = valueOfKind(kinds[c], scales[c], row[c]);
            }
            if (isText) {
                last.bytes.assign(text, n);
                last.row = data.size();
            }
        }
        data.append(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        if ((sqlite3_extended_errcode(m_db) & 0xff) == SQLITE_CONSTRAINT) {
            const QString refused = duplicateKeyMessage(QString::fromUtf8(sqlite3_errmsg(m_db)), sql, f, literals);
            if (!refused.isEmpty()) throw DbError(refused, refused.startsWith(QLatin1String("Cannot insert duplicate key row")) ? 2601 : 2627);
        }
        m_failedReading = sqlite3_stmt_readonly(st) && m_tranLevel == 0;
        fail();
    }
    // An update that sets variables (SET @v = col = expr) returns the columns' new values
    // under the variables' names: the last row's values go to the variables.
    if (cols > 0 && sql.startsWith(QLatin1String("UPDATE ")) && QByteArray(sqlite3_column_name(st, 0)).startsWith('@')) {
        if (!data.isEmpty())
            for (int c = 0; c < cols; ++c) {
                const QString name = QString::fromUtf8(sqlite3_column_name(st, c));
                if (f.vars.contains(name)) f.vars.insert(name, coerceToType(f.types.value(name), data.last().at(c)));
            }
        f.rowcount = data.size();
        return false;
    }
    if (cols > 0) {
        f.rowcount = data.size();
        if (rows) {
            QStringList names;
            names.reserve(cols);
            for (int c = 0; c < cols; ++c) names << (shaped && shape->at(c).unnamed ? QString() : QString::fromUtf8(sqlite3_column_name(st, c)));
            *rows = Recordset(names, std::move(data), -1);
        }
        return true;
    }
    f.rowcount = sqlite3_changes(m_db);
    return false;
}

// SELECT ... INTO target: a new table with the columns and types of the select, then its
// rows. A #name is a temporary table of this connection.
void EmbeddedServer::runSelectInto(const Node& n, const Tokens& t, int into, Frame& f) {
    int j = into + 1;
    QStringList parts;
    while (j < n.e && t[j].isName()) {
        parts << t[j++].text;
        if (j >= n.e || t[j].kind != Tok::Dot) break;
        while (j < n.e && t[j].kind == Tok::Dot) ++j;  // Db..name
    }
    if (parts.isEmpty()) throw DbError(QStringLiteral("Incorrect syntax near '%1'.").arg(t[into].text));
    for (int k = n.b; k < n.e; ++k)
        if (t[k].kind == Tok::Binary) refuseBinaryConstant();
    Tokens select(t.begin() + n.b, t.begin() + into);
    select.insert(select.end(), t.begin() + j, t.begin() + n.e);
    select.push_back(Token());
    const int last = int(select.size()) - 1;
    const QString sql = translate(select, 0, last, this, f.db, nullptr, &f.types);
    // The new table's texts keep the lengths the server gives them, so a longer value is
    // refused later as in a declared column.
    const ResultShape shape = resultShape(select, 0, last, this, &f.types, nullptr, true);
    const QString table = parts.last();
    const bool temp = table.startsWith('#');
    QString db = f.db;
    // Db.dbo.name, and Db..name, whose empty owner leaves two parts.
    if (parts.size() >= 2 && isDatabase(parts.first())) db = parts.first();
    const QString target = temp ? temporaryTable(table) : db + '.' + quotedName(table);
    bool cached = false;
    sqlite3_stmt* st = prepare(sql, cached);
    QStringList defs;
    const int cols = sqlite3_column_count(st);
    // The new columns keep their types, the lengths of their texts and, where no row can
    // make them null, NOT NULL, as SQL Server makes them.
    const auto items = selectItems(select, 0, last);
    const bool outerJoin = hasOuterJoin(select, 0, last);
    std::vector<std::pair<QString, QString>> made;
    for (int c = 0; c < cols; ++c) {
        const bool unnamed = c < int(shape.size()) && shape[c].unnamed;
        const QString name = QString::fromUtf8(sqlite3_column_name(st, c));
        if (unnamed || name.isEmpty()) {
            release(st, cached);
            throw DbError(QStringLiteral("An object or column name is missing or empty. For SELECT INTO statements, verify each column has a name. For other statements, look for empty alias names. Aliases defined as \"\" or [] are not allowed. Change the alias to a valid name."));
        }
        QString type = c < int(shape.size()) ? shape[c].type : QString();
        if (type.isEmpty() && sqlite3_column_decltype(st, c)) type = typeOfDeclared(QString::fromLatin1(sqlite3_column_decltype(st, c)));
        QString def = quotedName(name) + (type.isEmpty() ? QString() : ' ' + declaredTypeOf(type));
        const bool item = c < int(items.size());
        if ((item && isNeverNull(select, items[size_t(c)].first, items[size_t(c)].second)) || (!outerJoin && selectsNotNullColumn(st, c)))
            def += " NOT NULL";
        defs << def;
        made.emplace_back(name, type);
    }
    release(st, cached);
    const QString making = "CREATE TABLE " + target + " (" + defs.join(", ") + ")";
    // SQLite's text of the table keeps no length of its texts: the table is made alike when
    // its columns' T-SQL types are the same too.
    QStringList types;
    for (const auto& column : made) types << column.second;
    const QString madeAs = making + " -- " + types.join(", ");
    const bool reused = temp && reuseWorkTable(table, madeAs);
    if (!reused) execRaw(making);
    const QString lengthsOf = (temp ? QString() : db) + '.' + table;
    if (temp) forgetDeclaredLengths(table);
    for (const auto& [name, type] : made) {
        const QString base = baseType(type);
        if (!type.contains('(') || !(base == "varchar" || base == "char" || base == "nvarchar" || base == "nchar")) continue;
        const int chars = type.section('(', 1).section(')', 0, 0).trimmed().toInt();
        if (chars <= 0) continue;
        noteDeclaredLength(lengthsOf, name, chars, base.startsWith('n'));
    }
    if (temp && !reused) {
        noteWorkTableMade(table, madeAs);
        invalidateTemporaryCatalog();
    } else if (!temp) {
        invalidateCatalog();
    }
    try {
        runSql("INSERT INTO " + target + " " + sql, f, nullptr);
    } catch (DbError&) {
        // SELECT ... INTO is one statement: when its rows fail (a division by zero, a damaged
        // source), the table it made is not left behind, empty, under the name.
        try {
            execRaw("DROP TABLE IF EXISTS " + target);
        } catch (const DbError&) {
        }
        if (temp) {
            m_workTables.remove(table.toLower());
            forgetDeclaredLengths(table);
            invalidateTemporaryCatalog();
        } else {
            for (const QString& key : m_declaredColumnsOf.take(lengthsOf.toLower())) {
                m_declaredLengths.remove(key);
                m_declaredChars.remove(key);
            }
            invalidateCatalog();
        }
        throw;
    }
}

// The selected column `c` is a column of a table that holds no null.
bool EmbeddedServer::selectsNotNullColumn(sqlite3_stmt* st, int c) const {
    const char* origin = sqlite3_column_origin_name(st, c);
    const char* table = sqlite3_column_table_name(st, c);
    const char* database = sqlite3_column_database_name(st, c);
    if (!origin || !table || !database) return false;
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    if (sqlite3_table_column_metadata(m_db, database, table, origin, nullptr, nullptr, &notNull, &primaryKey, &autoIncrement) != SQLITE_OK)
        return false;
    return notNull || autoIncrement;
}

QVariant EmbeddedServer::scalar(const QString& sql, Frame& f) {
    Recordset rs;
    runSql(sql, f, &rs);
    if (rs.RecordCount() <= 0 || rs.FieldCount() == 0) return QVariant();
    return rs.Rows()[0][0];
}

QString EmbeddedServer::translateRange(const Tokens& t, int b, int e, const Frame& f, int scopeFrom) const {
    return translate(t, b, e, this, f.db, nullptr, &f.types, scopeFrom);
}

EmbeddedServer::Flow EmbeddedServer::runNodes(const std::vector<std::unique_ptr<Node>>& nodes, const Tokens& t, Frame& f) {
    for (const auto& n : nodes) {
        const Flow flow = runNode(*n, t, f);
        if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
}

EmbeddedServer::Flow EmbeddedServer::runNode(const Node& n, const Tokens& t, Frame& f) {
    if (n.kind != Node::Block && n.kind != Node::Exec && n.kind != Node::CreateTrigger) followWorkTables(n, t);
    switch (n.kind) {
    case Node::CreateTrigger:
        defineTrigger(t, n.b, n.e, f.db, false);
        return Flow::Normal;
    case Node::Sql: {
        if (t[n.b].isWord("DROP") && n.b + 1 < n.e && t[n.b + 1].isWord("TRIGGER")) {
            dropTrigger(t, n.b + 2, n.e, f);
            return Flow::Normal;
        }
        if (!n.translated) {
            const int into = selectIntoAt(t, n.b, n.e);
            if (into >= 0) {
                runSelectInto(n, t, into, f);
                return Flow::Normal;
            }
            n.sqlite = translateRange(t, n.b, n.e, f);
            if (t[n.b].isWord("SELECT")) n.shape = resultShape(t, n.b, n.e, this, &f.types);
            n.translated = true;
        }
        if (n.sqlite.isEmpty()) return Flow::Normal;
        const QString& first = t[n.b].upper;
        const QString workTable = first == "CREATE" || first == "DROP" || first == "ALTER" ? temporaryTableOf(t, n.b, n.e) : QString();
        const bool table = !workTable.isEmpty() && t[n.b + 1].isWord("TABLE") && !workTable.startsWith(QLatin1String("#@"));
        // SQLite's text of a table keeps no length of its texts: the table is made alike when
        // its T-SQL is the same too.
        const QString madeAs = table && first == "CREATE" ? n.sqlite + " -- " + tsqlText(t, n.b, n.e) : QString();
        if (table && first == "CREATE" && reuseWorkTable(workTable, madeAs)) {
            // The table as it was made: its keys' triggers are still on it.
            noteDeclaredLengths(t, n.b, n.e, QString());
            noteKeys(t, n.b, n.e);
            if (hasIdentity(t, n.b, n.e)) restartIdentity(t, n.b + 2, n.e, f, false);
            f.rowcount = 0;
            return Flow::Normal;
        }
        if (!table && first == "CREATE" && !workTable.isEmpty()) {
            // An index of a table made again is there from its earlier use, unless it was
            // made otherwise then.
            const auto it = m_workTables.find(workTable.toLower());
            int at = n.b + 1;
            while (at < n.e && !t[at].isWord("INDEX")) ++at;
            const QString index = at + 1 < n.e ? t[at + 1].text.toLower() : QString();
            if (it != m_workTables.end()) {
                for (qsizetype k = 0; k < it->indexes.size(); ++k) {
                    if (it->indexes[k].first != index) continue;
                    if (it->indexes[k].second == n.sqlite) {
                        f.rowcount = 0;
                        return Flow::Normal;
                    }
                    execRaw("DROP INDEX " + kTemporaryTablesDb + '.' + quotedName(t[at + 1].text));
                    it->indexes.removeAt(k);
                    break;
                }
                it->indexes.append({index, n.sqlite});
            }
        }
        if (table && first == "DROP" && n.b + 3 == n.e && setAsideWorkTable(workTable)) {
            forgetDeclaredLengths(workTable);
            f.rowcount = 0;
            return Flow::Normal;
        }
        Recordset rs;
        const QScopedValueRollback truncating(m_firingNone, m_firingNone || first == "TRUNCATE");
        const bool answered = t[n.b].isWord("INSERT") ? runInsert(t, n.b, n.e, n.sqlite, f, &rs, nullptr, &n.shape)
                                                      : runSql(n.sqlite, f, &rs, nullptr, &n.shape);
        // A table dropped takes its triggers with it.
        if (first == "DROP" && workTable.isEmpty() && t[n.b + 1].isWord("TABLE") && !m_triggersOn.isEmpty()) forgetTriggersOfDropped(t, n.b + 2, n.e, f.db);
        if (answered) {
            f.result = rs;
            f.hasResult = true;
        }
        if (!workTable.isEmpty()) {
            if (table && first == "CREATE") noteWorkTableMade(workTable, madeAs);
            else if (const auto made = m_workTables.find(workTable.toLower()); made != m_workTables.end()) {
                // Dropped, or changed otherwise than by an index a next one is given again:
                // not to be set aside as it was made.
                if (first == "DROP" && table) m_workTables.erase(made);
                else if (first != "CREATE" || n.sqlite.startsWith(QLatin1String("CREATE UNIQUE"))) made->reusable = false;
            }
        }
        if (first == "CREATE" && n.b + 2 < n.e && t[n.b + 1].isWord("TABLE"))
            noteDeclaredLengths(t, n.b, n.e, t[n.b + 2].text.startsWith('#') ? QString() : f.db);
        if (first == "CREATE") {
            const auto uniques = noteKeys(t, n.b, n.e);
            if (!uniques.empty()) keepOneNull(schemaOfCreate(n.sqlite), uniques);
        }
        if (first == "DROP" && isTemporaryTableStatement(t, n.b, n.e))
            for (int k = n.b + 2; k < n.e; ++k)
                if (t[k].isName() && t[k].text.startsWith('#')) forgetDeclaredLengths(t[k].text);
        if ((first == "CREATE" && seedsIdentity(t, n.b, n.e)) || first == "TRUNCATE") restartIdentity(t, n.b + 2, n.e, f, first == "CREATE");
        if (first == "CREATE" || first == "DROP" || first == "ALTER") {
            if (isTemporaryTableStatement(t, n.b, n.e)) invalidateTemporaryCatalog();
            else invalidateCatalog();
        }
        return Flow::Normal;
    }
    case Node::Declare: {
        // @a type [= expr], @b type ...
        struct Decl { QString name, type; int eb = -1, ee = -1; };
        std::vector<Decl> decls;
        int i = n.b;
        while (i < n.e) {
            if (t[i].kind != Tok::Variable) throw DbError(QStringLiteral("Incorrect syntax near '%1'.").arg(t[i].text));
            Decl d;
            d.name = t[i].text.toLower();
            ++i;
            if (i < n.e && t[i].isWord("AS")) ++i;
            const int ts = i;
            if (i < n.e) ++i;
            if (i < n.e && t[i].kind == Tok::LParen) {
                while (i < n.e && t[i].kind != Tok::RParen) ++i;
                ++i;
            }
            for (int k = ts; k < i; ++k) d.type += t[k].text;
            d.type = d.type.toLower();
            if (i < n.e && t[i].isOp("=")) {
                d.eb = ++i;
                int depth = 0;
                while (i < n.e && !(depth == 0 && t[i].kind == Tok::Comma)) {
                    if (t[i].kind == Tok::LParen) ++depth;
                    else if (t[i].kind == Tok::RParen) --depth;
                    ++i;
                }
                d.ee = i;
            }
            if (i < n.e && t[i].kind == Tok::Comma) ++i;
            decls.push_back(d);
        }
        if (!n.translated) {
            QStringList exprs;
            for (const Decl& d : decls)
                if (d.eb >= 0) exprs << translateRange(t, d.eb, d.ee, f);
            n.sqlite = exprs.isEmpty() ? QString() : "SELECT " + exprs.join(", ");
            n.translated = true;
        }
        QVector<QVariant> values;
        if (!n.sqlite.isEmpty()) {
            Recordset rs;
            runSql(n.sqlite, f, &rs);
            if (rs.RecordCount() > 0) values = rs.Rows()[0];
        }
        int k = 0;
        for (const Decl& d : decls) {
            f.types.insert(d.name, d.type);
            f.vars.insert(d.name, d.eb >= 0 ? coerceToType(d.type, values.value(k++)) : QVariant());
        }
        return Flow::Normal;
    }
    case Node::SetVar: {
        const QString name = t[n.b].text.toLower();
        if (!f.types.contains(name)) throw DbError(QStringLiteral("Must declare the scalar variable \"%1\".").arg(t[n.b].text));
        if (n.b + 1 >= n.e || !t[n.b + 1].isOp("=")) throw DbError(QStringLiteral("Incorrect syntax near '%1'.").arg(t[n.b].text));
        if (!n.translated) {
            n.sqlite = "SELECT " + translateRange(t, n.b + 2, n.e, f);
            n.translated = true;
        }
        f.vars.insert(name, coerceToType(f.types.value(name), scalar(n.sqlite, f)));
        return Flow::Normal;
    }
    case Node::SelectAssign: {
        // SELECT [TOP n] @a = expr, @b = expr [FROM ...]: with TOP, only the first n rows (in the
        // order asked) are assigned.
        const int listStart = topClauseEnd(t, n.b, n.e);
        QStringList targets;
        int depth = 0, i = listStart, itemStart = listStart, from = n.e;
        std::vector<std::pair<int, int>> items;
        for (; i < n.e; ++i) {
            if (t[i].kind == Tok::LParen) ++depth;
            else if (t[i].kind == Tok::RParen) --depth;
            else if (depth == 0 && t[i].kind == Tok::Comma) { items.emplace_back(itemStart, i); itemStart = i + 1; }
            else if (depth == 0 && (t[i].isWord("FROM") || t[i].isWord("WHERE") || t[i].isWord("ORDER") || t[i].isWord("GROUP"))) { from = i; break; }
        }
        items.emplace_back(itemStart, from);
        const int fromAt = from < n.e && t[from].isWord("FROM") ? from : -1;
        QStringList exprs;
        for (auto [b, e] : items) {
            if (t[b].kind != Tok::Variable || b + 1 >= e || !t[b + 1].isOp("=")) throw DbError("A SELECT statement that assigns a value to a variable must not be combined with data-retrieval operations.");
            targets << t[b].text.toLower();
        }
        // The server assigns row by row, each expression in turn: one that reads a variable
        // the statement assigns (@s = @s + x) sees what the rows and items before left in
        // it. Without such a reading the last row's values are the answer, read at once.
        QStringList assigned = targets;
        assigned.removeDuplicates();
        bool rowByRow = false;
        for (auto [b, e] : items)
            for (int k = b + 2; k < e && !rowByRow; ++k) rowByRow = t[k].kind == Tok::Variable && assigned.contains(t[k].text.toLower());
        if (!n.translated) {
            for (int k = 0; k < int(items.size()); ++k) {
                // The expressions name the columns of the FROM that follows them.
                QString expr = translateRange(t, items[k].first + 2, items[k].second, f, fromAt);
                if (rowByRow) {
                    for (int v = 0; v < assigned.size(); ++v) {
                        const QRegularExpression read("(?<![\\w@#$])" + QRegularExpression::escape(assigned[v]) + "(?= COLLATE TSQL)");
                        expr.replace(read, QStringLiteral("tsql_var(%1)").arg(v));
                    }
                    expr = QStringLiteral("tsql_setvar(%1, %2)").arg(assigned.indexOf(targets[k])).arg(expr);
                }
                exprs << expr;
            }
            QString rest = from < n.e ? translateRange(t, from, n.e, f, fromAt) : QString();
            if (listStart > n.b) {
                const bool parenthesized = t[n.b + 1].kind == Tok::LParen;
                rest += " LIMIT " + translateRange(t, n.b + (parenthesized ? 2 : 1), listStart - (parenthesized ? 1 : 0), f);
            }
            // SQLite works out a select list before it sorts: rows assigned in the order of an
            // ORDER BY are read from the one table through a subquery that sorts them first.
            const QString ordered = rowByRow ? orderedSource(t, from, n.e) : QString();
            if (!ordered.isEmpty()) n.sqlite = "SELECT " + exprs.join(", ") + " FROM (SELECT * " + rest + ") AS \"" + ordered + "\"";
            else n.sqlite = "SELECT " + exprs.join(", ") + (rest.isEmpty() ? QString() : " " + rest);
            n.translated = true;
        }
        for (const QString& name : assigned)
            if (!f.types.contains(name)) throw DbError(QStringLiteral("Must declare the scalar variable \"%1\".").arg(name));
        Recordset rs;
        if (rowByRow) {
            std::vector<AssignedVariable> vars;
            for (const QString& name : assigned) vars.push_back({name, f.types.value(name), f.vars.value(name)});
            m_assigning.push_back(std::move(vars));
            struct Pop {
                std::vector<std::vector<AssignedVariable>>& stack;
                ~Pop() { stack.pop_back(); }
            } pop{m_assigning};
            runSql(n.sqlite, f, &rs);
            for (const AssignedVariable& v : m_assigning.back()) f.vars.insert(v.name, v.value);
        } else {
            runSql(n.sqlite, f, &rs);
        }
        if (!rowByRow && rs.RecordCount() > 0) {
            const auto& row = rs.Rows().last();
            for (int k = 0; k < targets.size(); ++k) {
                if (!f.types.contains(targets[k])) throw DbError(QStringLiteral("Must declare the scalar variable \"%1\".").arg(targets[k]));
                f.vars.insert(targets[k], coerceToType(f.types.value(targets[k]), row.value(k)));
            }
        }
        f.rowcount = rs.RecordCount();
        return Flow::Normal;
    }
    case Node::If:
    case Node::While: {
        if (!n.translated) {
            n.sqlite = "SELECT CASE WHEN " + translateRange(t, n.b, n.e, f) + " THEN 1 ELSE 0 END";
            n.translated = true;
        }
        if (n.kind == Node::If) {
            if (scalar(n.sqlite, f).toInt() == 1) return runNode(*n.kids[0], t, f);
            if (n.kids.size() > 1) return runNode(*n.kids[1], t, f);
            return Flow::Normal;
        }
        for (int guard = 0; scalar(n.sqlite, f).toInt() == 1; ++guard) {
            const Flow flow = runNode(*n.kids[0], t, f);
            if (flow == Flow::Break) break;
            if (flow == Flow::Return) return flow;
        }
        return Flow::Normal;
    }
    case Node::Block:
        return runNodes(n.kids, t, f);
    case Node::Return:
        if (n.b < n.e) {
            if (!n.translated) {
                n.sqlite = "SELECT " + translateRange(t, n.b, n.e, f);
                n.translated = true;
            }
            f.returnValue = scalar(n.sqlite, f);
        }
        return Flow::Return;
    case Node::Exec: {
        Recordset rs = runCall(t, n.b, n.e, f);
        if (rs.IsOpen() && rs.FieldCount() > 0) {
            f.result = rs;
            f.hasResult = true;
        }
        return Flow::Normal;
    }
    // BEGIN and COMMIT TRANSACTION set @@ROWCOUNT to 0, as the server does.
    case Node::BeginTran: tranBegin(); f.rowcount = 0; return Flow::Normal;
    case Node::CommitTran: tranCommit(); f.rowcount = 0; return Flow::Normal;
    case Node::RollbackTran: tranRollback(); return Flow::Normal;
    case Node::Break: return Flow::Break;
    case Node::Continue: return Flow::Continue;
    case Node::Noop:
        if (n.b + 1 < n.e && t[n.b].isWord("XACT_ABORT")) m_xactAbort = t[n.b + 1].isWord("ON");
        if (n.b + 1 < n.e && t[n.b].isWord("DATEFIRST")) setDateFirst(t, n.b + 1, n.e, f);
        // us_english, the one language taken (see refuseSessionSetting), starts its weeks on Sunday.
        if (n.b + 1 < n.e && t[n.b].isWord("LANGUAGE") && m_session) m_session->dateFirst = 7;
        return Flow::Normal;
    case Node::RaiseError: {
        // RAISERROR(message, severity, state [, argument ...]): the message (a text or a
        // variable) with its %s / %d / %i / %u markers filled from the arguments in order.
        int b = n.b, e = n.e;
        if (b < e && t[b].kind == Tok::LParen) {
            e = closingParen(t, b, e);
            ++b;
        }
        const std::vector<std::pair<int, int>> args = commaSplit(t, b, e);
        auto value = [&](size_t k) {
            if (k >= args.size()) return QVariant();
            if (args[k].second == args[k].first + 1 && t[args[k].first].kind == Tok::String) return QVariant(t[args[k].first].text);
            return scalar("SELECT " + translateRange(t, args[k].first, args[k].second, f), f);
        };
        // Severity 0 to 10 is a message for information, not an error: the batch goes on.
        if (args.size() > 1 && value(1).toInt() <= 10) return Flow::Normal;
        const QString format = args.empty() ? QStringLiteral("An error occurred.") : value(0).toString();
        QString msg;
        size_t next = 3;
        for (int i = 0; i < format.size(); ++i) {
            if (format[i] != '%' || i + 1 >= format.size()) { msg += format[i]; continue; }
            if (format[i + 1] == '%') { msg += '%'; ++i; continue; }
            int j = i + 1;
            while (j < format.size() && QStringLiteral("-+ #0123456789.lh").contains(format[j])) ++j;
            if (j < format.size() && QStringLiteral("sdiuxXo").contains(format[j])) {
                const QVariant v = value(next++);
                msg += v.isNull() ? QStringLiteral("(null)") : v.toString();
                i = j;
                continue;
            }
            msg += format[i];
        }
        throw RaisedError(msg);
    }
    }
    return Flow::Normal;
}

// ---------------------------------------------------------------------------------------
// Procedures and functions

std::shared_ptr<Routine> EmbeddedServer::routine(const QString& qualifiedName, QString*) {
    const QString key = qualifiedName.toLower();
    auto it = m_routines.find(key);
    if (it != m_routines.end()) return *it;
    auto src = m_routineSource.find(key);
    if (src == m_routineSource.end()) return nullptr;
    // Scripts are the same for every server of the run: parse each once.
    static QHash<QString, std::shared_ptr<Routine>> parsed;
    std::shared_ptr<Routine> r = parsed.value(*src);
    if (!r) {
        r = parseRoutine(qualifiedName.section('.', 0, 0), readResource(*src));
        parsed.insert(*src, r);
    }
    m_routines.insert(key, r);
    return r;
}

QString EmbeddedServer::functionType(const QString& qualifiedName) const {
    // Finding a routine only parses and keeps its script: the catalog stays as it was.
    const auto r = const_cast<EmbeddedServer*>(this)->routine(qualifiedName);
    return r && r->isFunction ? r->returnType.toLower() : QString();
}

bool EmbeddedServer::inlineFunction(const QString& qualifiedName, QString& body, QStringList& params, QStringList& types) const {
    const auto r = const_cast<EmbeddedServer*>(this)->routine(qualifiedName);
    if (!r || !r->isFunction || !r->body) return false;
    const std::vector<std::unique_ptr<Node>>* nodes = &r->body->statements;
    while (nodes->size() == 1 && nodes->front()->kind == Node::Block) nodes = &nodes->front()->kids;
    if (nodes->size() != 1 || nodes->front()->kind != Node::Return) return false;
    const Node& n = *nodes->front();
    if (n.b >= n.e) return false;
    QHash<QString, QString> paramTypes;
    params.clear();
    types.clear();
    for (const ParamDef& p : r->params) {
        paramTypes.insert(p.name, p.type);
        params << p.name;
        types << p.type;
    }
    const Tokens& t = r->body->tokens;
    // A body that calls itself, or through others, is called: it cannot be written out.
    static thread_local int depth = 0;
    if (depth >= 4) return false;
    const QScopedValueRollback<int> deeper(depth, depth + 1);
    QString type;
    try {
        body = translate(t, size_t(n.b), size_t(n.e), this, r->db, nullptr, &paramTypes);
        type = expressionType(t, n.b, n.e, this, &paramTypes, nullptr);
    } catch (const DbError&) {
        return false;  // the call fails as it runs, with its own words
    }
    // The value leaves as the function's type, as a call's does.
    if (!convertsToItself(type, r->returnType))
        body = QStringLiteral("tsql_convert('%1', (%2), NULL, '%3')").arg(r->returnType, body, type);
    return true;
}

std::vector<EmbeddedServer::Arg> EmbeddedServer::parseCallArgs(const Tokens& t, int b, int e, Frame& frame) {
    std::vector<Arg> args;
    int i = b;
    while (i < e) {
        Arg a;
        int end = i, depth = 0;
        while (end < e && !(depth == 0 && t[end].kind == Tok::Comma)) {
            if (t[end].kind == Tok::LParen) ++depth;
            else if (t[end].kind == Tok::RParen) --depth;
            ++end;
        }
        int j = i;
        if (j + 1 < end && t[j].kind == Tok::Variable && t[j + 1].isOp("=")) {
            a.name = t[j].text.toLower();
            j += 2;
        }
        int ve = end;
        if (ve - 1 > j && (t[ve - 1].isWord("OUTPUT") || t[ve - 1].isWord("OUT"))) { a.output = true; --ve; }
        if (ve == j) {
            a.value = QVariant();  // an empty argument: ,,
        } else if (ve == j + 1 && t[j].kind == Tok::String) {
            a.value = t[j].text;
        } else if (ve == j + 1 && t[j].kind == Tok::Number) {
            a.value = numberLiteral(t[j].text, false);
            a.literal = numberLiteralText(t[j].text, false);
        } else if (ve == j + 2 && t[j].isOp("-") && t[j + 1].kind == Tok::Number) {
            a.value = numberLiteral(t[j + 1].text, true);
            a.literal = numberLiteralText(t[j + 1].text, true);
        } else if (ve == j + 1 && t[j].isWord("NULL")) {
            a.value = QVariant();
        } else if (ve == j + 1 && t[j].isWord("DEFAULT")) {
            a.useDefault = true;
        } else if (ve == j + 1 && t[j].kind == Tok::Variable) {
            const QString v = t[j].text.toLower();
            if (!frame.vars.contains(v)) throw DbError(QStringLiteral("Must declare the scalar variable \"%1\".").arg(t[j].text));
            a.value = frame.vars.value(v);
            a.callerVar = v;
        } else if (ve == j + 1 && t[j].kind == Tok::Ident) {
            a.value = t[j].text;  // an unquoted word passes as text
        } else {
            a.value = scalar("SELECT " + translateRange(t, j, ve, frame), frame);
        }
        args.push_back(a);
        i = end + 1;
        if (end >= e) break;
    }
    return args;
}

// [@ret =] name args
Recordset EmbeddedServer::runCall(const Tokens& t, int b, int e, Frame& frame) {
    int i = b;
    QString retVar;
    if (i + 1 < e && t[i].kind == Tok::Variable && t[i + 1].isOp("=")) {
        retVar = t[i].text.toLower();
        i += 2;
    }
    QStringList parts;
    QString written;
    const int nameAt = i;
    while (i < e && (t[i].isName() || t[i].kind == Tok::Dot)) {
        // A name that follows a name without a dot is the first argument (EXEC sp_X NULL).
        if (t[i].isName() && i > nameAt && t[i - 1].kind != Tok::Dot) break;
        written += t[i].kind == Tok::Quoted ? "[" + t[i].text + "]" : t[i].text;
        if (t[i].isName()) parts << t[i].text;
        else if (i + 1 < e && t[i + 1].kind == Tok::Dot) parts << QString();
        ++i;
    }
    if (parts.isEmpty()) throw DbError(QStringLiteral("Incorrect syntax near '%1'.").arg(i < e ? t[i].text : QString()));
    const QString name = parts.last();
    QString db = frame.db.isEmpty() ? QStringLiteral("Billing") : frame.db;
    for (const QString& p : parts.mid(0, parts.size() - 1))
        if (isDatabase(p)) { db = p; break; }
    std::vector<Arg> args = parseCallArgs(t, i, e, frame);
    QVariant ret;
    auto r = routine(db + '.' + name);
    if (!r) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(written));
    Recordset rs = callRoutine(db + '.' + name, args, &frame, &ret, frame.depth + 1);
    for (const Arg& a : args)
        if (a.output && !a.callerVar.isEmpty())
            frame.vars.insert(a.callerVar, coerceToType(frame.types.value(a.callerVar), a.value));
    if (!retVar.isEmpty()) frame.vars.insert(retVar, ret);
    return rs;
}

// A parameter without a default must be given a value at every call: SQL Server refuses the
// call, where leaving it null would run the procedure on nothing.
[[noreturn]] static void refuseMissingArgument(const Routine& r, const ParamDef& p) {
    if (r.isFunction)
        throw DbError(QStringLiteral("An insufficient number of arguments were supplied for the procedure or function %1.").arg(r.name));
    throw DbError(QStringLiteral("Procedure or function '%1' expects parameter '%2', which was not supplied.")
                      .arg(r.name, p.declared.isEmpty() ? p.name : p.declared));
}

// ---------------------------------------------------------------------------------------
// Identity values. SQLite's AUTOINCREMENT counts them in each database's sqlite_sequence;
// the server's rules are kept on that count: a seed other than 1 (kept as a comment in the
// table's definition) starts it, TRUNCATE starts it again, and a rollback does not take
// back the values it handed out.

// CREATE TABLE [b, e) has an IDENTITY column.
bool EmbeddedServer::hasIdentity(const Tokens& t, int b, int e) {
    for (int k = b; k + 1 < e; ++k)
        if (t[k].isWord("IDENTITY") && t[k + 1].is(Tok::LParen)) return true;
    return false;
}

// CREATE TABLE [b, e) has a column IDENTITY(seed, increment) other than (1, 1).
bool EmbeddedServer::seedsIdentity(const Tokens& t, int b, int e) {
    for (int k = b; k + 2 < e; ++k) {
        if (!t[k].isWord("IDENTITY") || !t[k + 1].is(Tok::LParen)) continue;
        QString written;
        for (int j = k + 2; j < e && !t[j].is(Tok::RParen); ++j) written += t[j].text;
        return written != QLatin1String("1,1") && written != QLatin1String("1");
    }
    return false;
}

// The table of `names` (Db..Table, Db.dbo.Table, #table; the frame's database when it names
// none) with its identity's seed, increment and column.
void EmbeddedServer::namedIdentity(const QStringList& names, const Frame& f, QString& db, QString& table, qint64& seed, qint64& step,
                                   QString& column) const {
    table = names.last();
    db = table.startsWith('#') ? kTemporaryTablesDb : f.db.isEmpty() ? QStringLiteral("Billing") : f.db;
    if (names.size() > 1 && isDatabase(names.first())) db = names.first();
    identitySeedOf(db, table, seed, step, column);
}

// The table named at tokens [b, e) (Db..Table, Db.dbo.Table, #table), just made (`made`)
// or truncated: starts its identity count again at its seed. A column counted by another
// increment than 1 is given its values by a trigger, made with the table.
void EmbeddedServer::restartIdentity(const Tokens& t, int b, int e, const Frame& f, bool made) {
    QStringList names;
    for (int k = b; k < e && (t[k].isName() || t[k].is(Tok::Dot)); ++k)
        if (t[k].isName()) names << t[k].text;
    if (names.isEmpty()) return;
    QString db, table, column;
    qint64 seed = 1, step = 1;
    namedIdentity(names, f, db, table, seed, step, column);
    if (step != 1) {
        if (m_session) m_session->steppedIdentities.remove((db + '.' + table).toLower());
        if (made) {
            const auto quoted = quotedName;
            const auto literal = tsql::quoteLiteral;
            execRaw(QStringLiteral("CREATE TRIGGER %1.%2 AFTER INSERT ON %3 FOR EACH ROW WHEN NEW.%4 IS NULL BEGIN "
                                   "UPDATE %3 SET %4 = tsql_identity(%5, %6, %7, %8, %9) WHERE rowid = NEW.rowid; END")
                        .arg(db, quoted(table + " identity"), quoted(table), quoted(column), literal(db), literal(table), literal(column))
                        .arg(seed)
                        .arg(step));
        }
        return;
    }
    // No sqlite_sequence in a database without identity columns: nothing to start again.
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = ("DELETE FROM " + db + ".sqlite_sequence WHERE name = ? COLLATE NOCASE").toUtf8();
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) return;
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_finalize(st);
    if (seed == 1) return;
    const QByteArray start = ("INSERT INTO " + db + ".sqlite_sequence (name, seq) VALUES (?, ?)").toUtf8();
    if (sqlite3_prepare_v2(m_db, start.constData(), -1, &st, nullptr) != SQLITE_OK) return;
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(st, 2, seed - 1);
    sqlite3_step(st);
    sqlite3_finalize(st);
}

void EmbeddedServer::identitySeedOf(const QString& db, const QString& table, qint64& seed, qint64& step, QString& column) const {
    seed = step = 1;
    column.clear();
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = ("SELECT sql FROM " + db + ".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE").toUtf8();
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) {
            static const QRegularExpression seedComment(QStringLiteral("/\\*IDENTITY SEED (-?[0-9]+)(?: STEP (-?[0-9]+) OF ([^*]+))?\\*/"));
            const auto m = seedComment.match(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
            if (m.hasMatch()) {
                seed = m.captured(1).toLongLong();
                if (m.hasCaptured(2)) {
                    step = m.captured(2).toLongLong();
                    column = m.captured(3);
                }
            }
        }
    }
    sqlite3_finalize(st);
}

bool EmbeddedServer::runInsert(const Tokens& t, int b, int e, const QString& sql, Frame& f, Recordset* rows,
                               const QVector<QVariant>* literals, const ResultShape* shape) {
    // Identity values a refused save took are counted as given in the next save's own
    // transaction: an INSERT alone is given one while they are owed.
    const bool alone = m_tranLevel == 0 && !m_identitiesOwed.empty();
    if (alone) tranBegin();
    try {
        const bool answered = runSql(sql, f, rows, literals, shape);
        if (alone) tranCommit();
        return answered;
    } catch (const DbError& error) {
        // The server takes a row's identity value before the table's rules judge the row, and
        // never gives it again: the next row that is kept has the one after it.
        const int code = error.NativeError();
        if ((code & 0xff) == SQLITE_CONSTRAINT || code == 2627 || code == 2601) useUpIdentity(t, b, e, f);
        if (alone && m_tranLevel > 0) {
            try {
                tranRollback();
            } catch (const DbError&) {
                // The failure told is the INSERT's own.
            }
        }
        throw;
    }
}

// The INSERT [b, e) of one row of VALUES was refused by its table: its identity value is
// used up. Other inserts are left as they are: how many values a refused INSERT ... SELECT
// took depends on the rows the server read before the one refused.
void EmbeddedServer::useUpIdentity(const Tokens& t, int b, int e, const Frame& f) {
    int i = b + 1;
    if (i < e && t[i].isWord("INTO")) ++i;
    QStringList names;
    for (; i < e && (t[i].isName() || t[i].is(Tok::Dot)); ++i)
        if (t[i].isName()) names << t[i].text;
    if (names.isEmpty()) return;
    if (i < e && t[i].is(Tok::LParen)) i = closingParen(t, i, e) + 1;
    if (i >= e || !t[i].isWord("VALUES") || i + 1 >= e || !t[i + 1].is(Tok::LParen)) return;
    i = closingParen(t, i + 1, e) + 1;
    while (i < e && t[i].is(Tok::Semicolon)) ++i;
    if (i != e) return;  // more than one row
    QString db, table, column;
    qint64 seed = 1, step = 1;
    namedIdentity(names, f, db, table, seed, step, column);
    // A column counted by another increment than 1 has its trigger; one counted by 1 is the
    // table's AUTOINCREMENT key.
    if (step == 1 && tableInfo(table.startsWith('#') ? QString() : db, table).identity.isEmpty()) return;
    const QByteArray name = table.toUtf8();
    // ?1 the value, ?2 the table's name; a statement without one of them leaves it unbound.
    const auto run = [&](const QString& sql, qint64 value, qint64* answer) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(st, 1, value);
            sqlite3_bind_text(st, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW && answer && sqlite3_column_type(st, 0) != SQLITE_NULL) *answer = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
    };
    if (step != 1) {
        // Counted by the connection's trigger function: the value it would have given next.
        if (m_session) takeSteppedIdentity(m_db, *m_session, db, table, column, seed, step);
        return;
    }
    // SQLite gives the next row one more than the larger of the table's count and its
    // greatest key: that value is counted as given.
    qint64 counted = seed - 1, greatest = 0;
    run("SELECT seq FROM " + db + ".sqlite_sequence WHERE name = ?2 COLLATE NOCASE", 0, &counted);
    run("SELECT max(rowid) FROM " + db + '.' + quotedName(table), 0, &greatest);
    const IdentityCount taken{db, name, std::max(counted, greatest) + 1};
    // Outside a transaction the count is written with the next save, inside its transaction:
    // written now it would be a save of its own, waiting out another copy's read again.
    if (sqlite3_get_autocommit(m_db) && db != kTemporaryTablesDb) owe(taken);
    else writeIdentityCount(taken);
}

// The identity counts of every database, as a rollback is about to take them back.
std::vector<EmbeddedServer::IdentityCount> EmbeddedServer::identityCounts() const {
    std::vector<IdentityCount> counts;
    QStringList dbs = databaseNames();
    dbs << kTemporaryTablesDb;
    for (const QString& db : dbs) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, ("SELECT name, seq FROM " + db + ".sqlite_sequence").toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            continue;
        }
        while (sqlite3_step(st) == SQLITE_ROW)
            counts.push_back({db, QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), sqlite3_column_int64(st, 1)});
        sqlite3_finalize(st);
    }
    return counts;
}

// After a rollback: the counts go on from where they were, as the server never gives an
// identity value twice. A count of the folder's files is not written now, outside the
// transaction (a save of its own, which would wait out again the very hold that refused the
// save): it is owed, and written inside the next save's transaction. The connection's own
// tables, in memory, are written at once.
void EmbeddedServer::keepIdentityCounts(const std::vector<IdentityCount>& counts) {
    const std::vector<IdentityCount> now = identityCounts();
    for (const IdentityCount& c : counts) {
        // Only a count the rollback took back is kept: a rollback writes nothing else.
        const bool kept = std::any_of(now.begin(), now.end(), [&](const IdentityCount& n) {
            return n.db == c.db && n.table == c.table && n.seq >= c.seq;
        });
        if (kept) continue;
        if (c.db == kTemporaryTablesDb) writeIdentityCount(c);
        else owe(c);
    }
}

void EmbeddedServer::owe(const IdentityCount& count) {
    for (IdentityCount& o : m_identitiesOwed) {
        if (o.db == count.db && o.table == count.table) {
            o.seq = std::max(o.seq, count.seq);
            return;
        }
    }
    m_identitiesOwed.push_back(count);
}

// Called inside the transaction of a save: the counts owed are written with it, or (rolled
// back with it) owed again.
void EmbeddedServer::settleIdentitiesOwed() {
    for (const IdentityCount& c : std::exchange(m_identitiesOwed, {})) writeIdentityCount(c);
}

// A table's count goes up to `count.seq` (never down: another copy may have counted further).
// A table's first rows, rolled back, take its count with them: it is written again, for a
// table that is still there (one made inside starts afresh when made again).
void EmbeddedServer::writeIdentityCount(const IdentityCount& c) {
    const QByteArray sqls[] = {
        ("UPDATE " + c.db + ".sqlite_sequence SET seq = ?1 WHERE name = ?2 COLLATE NOCASE AND seq < ?1").toUtf8(),
        ("INSERT INTO " + c.db + ".sqlite_sequence (name, seq) SELECT name, ?1 FROM " + c.db +
         ".sqlite_master WHERE type = 'table' AND name = ?2 COLLATE NOCASE AND NOT EXISTS (SELECT 1 FROM " + c.db +
         ".sqlite_sequence WHERE name = ?2 COLLATE NOCASE)")
            .toUtf8(),
    };
    for (const QByteArray& sql : sqls) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(st, 1, c.seq);
            sqlite3_bind_text(st, 2, c.table.constData(), int(c.table.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
        }
        sqlite3_finalize(st);
    }
}

// SET DATEFIRST n (a number or a variable): the first day of the week, 1 Monday ... 7 Sunday.
void EmbeddedServer::setDateFirst(const tsql::Tokens& t, int b, int e, Frame& f) {
    const QVariant v = scalar("SELECT " + translateRange(t, b, e, f), f);
    bool ok = false;
    const int day = v.toInt(&ok);
    if (!ok || day < 1 || day > 7)
        throw DbError(QStringLiteral("The DATEFIRST SET option is out of range. Valid values are 1 through 7."));
    if (m_session) m_session->dateFirst = day;
}

// A procedure's return code: the int its RETURN gives, 0 when it gives none.
static QVariant returnCode(const QVariant& returned) {
    if (!returned.isValid() || returned.isNull()) return QVariant(0);
    return coerceToType(QStringLiteral("int"), returned);
}

Recordset EmbeddedServer::callRoutine(const QString& name, std::vector<Arg>& args, Frame*, QVariant* returnValue, int depth) {
    if (depth > 32) throw DbError("Maximum stored procedure, function, trigger, or view nesting level exceeded (limit 32).");
    auto r = routine(name);
    if (!r) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    Frame f;
    f.db = r->db;
    f.depth = depth;
    const Tokens& t = r->body->tokens;
    // Arguments bind in order, or by name; trailing ones not given are null, or the
    // parameter's default where it has one.
    std::vector<const Arg*> bound(r->params.size(), nullptr);
    size_t pos = 0;
    for (const Arg& a : args) {
        if (!a.name.isEmpty()) {
            size_t k = 0;
            while (k < r->params.size() && r->params[k].name != a.name) ++k;
            if (k == r->params.size())
                throw DbError(QStringLiteral("%1 is not a parameter for procedure %2.").arg(a.name, r->name));
            bound[k] = &a;
        } else {
            if (pos >= r->params.size())
                throw DbError(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(r->name));
            bound[pos++] = &a;
        }
    }
    for (size_t k = 0; k < r->params.size(); ++k) {
        const ParamDef& p = r->params[k];
        QVariant v;
        if (bound[k] && !bound[k]->useDefault) {
            v = bound[k]->value;
            // A number given to a text parameter is written with its own digits, not those
            // of the double it reads as.
            if (!bound[k]->literal.isEmpty() && isTextType(baseType(p.type))) v = bound[k]->literal;
        }
        else if (!p.hasDefault || (r->isFunction && !bound[k])) refuseMissingArgument(*r, p);
        else {
            if (!p.defaultValue) p.defaultValue = scalar("SELECT " + translate(t, p.defaultB, p.defaultE, this, f.db), f);
            v = *p.defaultValue;
        }
        f.types.insert(p.name, p.type);
        f.vars.insert(p.name, coerceToType(p.type, v));
    }
    // A #table a procedure makes is gone when it ends, however it ends, as on SQL Server:
    // the next call makes it again. Those of the caller stay.
    const QStringList tempsBefore = r->isFunction ? QStringList() : temporaryTables();
    const bool xactAbortBefore = m_xactAbort;
    const int tranCountBefore = m_tranLevel;
    const tsql::SessionScope scope(r->isFunction ? nullptr : m_session, true);
    try {
        runNodes(r->body->statements, t, f);
    } catch (...) {
        if (!r->isFunction) {
            bool raised = false;
            try { throw; } catch (const RaisedError&) { raised = true; } catch (...) {}
            try {
                // Under XACT_ABORT a failure ends the whole transaction, the caller's too;
                // a RAISERROR does not.
                if (m_xactAbort && m_tranLevel > 0 && !raised) tranRollback();
                dropTemporaryTablesSince(tempsBefore);
            } catch (...) {
                // The procedure's own error is the one to report.
            }
            m_xactAbort = xactAbortBefore;
        }
        throw;
    }
    if (!r->isFunction) {
        m_xactAbort = xactAbortBefore;
        dropTemporaryTablesSince(tempsBefore);
        // A procedure must end with the transactions it began with; the server says so
        // after it returns, and leaves the count as the procedure left it.
        if (m_tranLevel != tranCountBefore)
            throw DbError(QStringLiteral("Transaction count after EXECUTE indicates a mismatching number of BEGIN and COMMIT "
                                         "statements. Previous count = %1, current count = %2.")
                              .arg(tranCountBefore)
                              .arg(m_tranLevel),
                          266);
    }
    for (size_t k = 0; k < r->params.size(); ++k) {
        if (!r->params[k].output || !bound[k]) continue;
        const_cast<Arg*>(bound[k])->value = clientValueOf(r->params[k].type, f.vars.value(r->params[k].name));
    }
    if (returnValue) *returnValue = r->isFunction ? clientValueOf(r->returnType, coerceToType(r->returnType, f.returnValue)) : returnCode(f.returnValue);
    if (f.hasResult) return f.result;
    return Recordset(QStringList(), {}, f.rowcount);
}

QStringList EmbeddedServer::temporaryTables() {
    if (!m_temporaryTables) {
        Frame f;
        Recordset rs;
        runSql("SELECT name FROM " + kTemporaryTablesDb + ".sqlite_master WHERE type = 'table'", f, &rs);
        QStringList names;
        for (const auto& row : rs.Rows()) {
            const QString name = row.value(0).toString();
            if (!m_setAside.contains(name.toLower())) names << name;
        }
        m_temporaryTables = names;
    }
    return *m_temporaryTables;
}

void EmbeddedServer::dropTemporaryTablesSince(const QStringList& before, const QString& prefix) {
    const QStringList now = temporaryTables();
    bool dropped = false;
    for (const QString& name : now) {
        if (!name.startsWith(prefix) || before.contains(name)) continue;
        forgetDeclaredLengths(name);
        if (setAsideWorkTable(name)) continue;
        execRaw("DROP TABLE " + temporaryTable(name));
        dropped = true;
    }
    if (dropped) invalidateTemporaryCatalog();
}

namespace {

// A value SQLite hands a function, as the server holds values.
QVariant variantOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return qint64(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_TEXT: return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    case SQLITE_BLOB: return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default: return QVariant();
    }
}

// A value the server holds as a function's result: an amount a double would not give back
// in its exact form, a date as its stored text.
void resultOf(sqlite3_context* ctx, const QVariant& ret) {
    if (!ret.isValid() || ret.isNull()) sqlite3_result_null(ctx);
    else if (ret.typeId() == QMetaType::LongLong || ret.typeId() == QMetaType::Int || ret.typeId() == QMetaType::Bool) sqlite3_result_int64(ctx, ret.toLongLong());
    else if (ExactNumber x; exactOfVariant(ret, x) && x.needsExactForm()) {
        const QByteArray b = x.exactForm();
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    } else if (ret.typeId() == QMetaType::Double || ret.metaType() == QMetaType::fromType<Currency>()) sqlite3_result_double(ctx, ret.toDouble());
    else {
        const QByteArray b = (ret.typeId() == QMetaType::QDateTime ? storedDateText(ret.toDateTime()) : ret.toString()).toUtf8();
        sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
}

}  // namespace

void EmbeddedServer::varCallback(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* self = static_cast<EmbeddedServer*>(sqlite3_user_data(ctx));
    const int k = sqlite3_value_int(argv[0]);
    if (self->m_assigning.empty() || k < 0 || k >= int(self->m_assigning.back().size())) { sqlite3_result_null(ctx); return; }
    resultOf(ctx, self->m_assigning.back()[size_t(k)].value);
}

void EmbeddedServer::setVarCallback(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* self = static_cast<EmbeddedServer*>(sqlite3_user_data(ctx));
    const int k = sqlite3_value_int(argv[0]);
    sqlite3_result_null(ctx);
    if (self->m_assigning.empty() || k < 0 || k >= int(self->m_assigning.back().size())) return;
    AssignedVariable& v = self->m_assigning.back()[size_t(k)];
    try {
        v.value = coerceToType(v.type, variantOf(argv[1]));
    } catch (const DbError& e) {
        const QByteArray msg = e.Description().toUtf8();
        sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
    }
}

void EmbeddedServer::udfCallback(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* self = static_cast<EmbeddedServer*>(sqlite3_user_data(ctx));
    try {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
        std::vector<Arg> args;
        for (int i = 1; i < argc; ++i) {
            Arg a;
            a.value = variantOf(argv[i]);
            args.push_back(a);
        }
        auto r = self->routine(name);
        if (!r || !r->isFunction) {
            const QByteArray msg = QStringLiteral("Cannot find either column \"dbo\" or the user-defined function or aggregate \"%1\", or the name is ambiguous.").arg("dbo." + name.section('.', -1)).toUtf8();
            sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
            return;
        }
        QVariant ret;
        self->callRoutine(name, args, nullptr, &ret, 1);
        resultOf(ctx, ret);
    } catch (const DbError& e) {
        const QByteArray msg = e.Description().toUtf8();
        sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// ---------------------------------------------------------------------------------------
// Entry points

static QVariant literalValue(const Token& k) {
    if (k.kind == Tok::String) return k.text;
    return numberLiteral(k.text, false);
}

Recordset EmbeddedServer::executeText(const QString& sql) try {
    enterCall();
    m_failedReading = false;
    WaitEnds waitEnds{this};
    logStatement(sql);
    // A call's tokens are read into the room the last call's took (a statement's dozens of
    // tokens are a block too large for the allocator's quick lists); a call made while one is
    // running reads into its own.
    Tokens own;
    Tokens& tokens = m_callTokensInUse ? own : m_callTokens;
    const struct InUse {
        bool& flag;
        bool was;
        ~InUse() { flag = was; }
    } inUse{m_callTokensInUse, std::exchange(m_callTokensInUse, true)};
    tokenizeInto(sql, tokens);
    const auto shape = m_statements.statementFor(tokens, this);
    Frame f;
    f.db = QStringLiteral("Billing");
    const tsql::SessionScope scope(m_session, false);
    switch (shape->kind) {
    case CachedStatement::Single: {
        QVector<QVariant> values;
        values.reserve(int(shape->params.size()));
        for (int idx : shape->params) values.append(literalValue(tokens[idx]));
        Recordset rs;
        const Node& n = *shape->batch->statements[0];
        refuseSetAsideTables(shape->workTables, QString());
        const bool answered = tokens[n.b].isWord("INSERT") ? runInsert(tokens, n.b, n.e, shape->sql, f, &rs, &values, &shape->columns)
                                                           : runSql(shape->sql, f, &rs, &values, &shape->columns);
        if (answered) return rs;
        return Recordset(QStringList(), {}, f.rowcount);
    }
    case CachedStatement::Call: {
        const Node& n = *shape->batch->statements[0];
        return runCall(tokens, n.b, n.e, f);
    }
    case CachedStatement::Other:
        break;
    }
    // A batch's table variables (#@ tables, see tokenize) end with it; its #tables stay
    // the connection's.
    if (shape->tableVariables) {
        const QStringList before = temporaryTables();
        const QString variables = QStringLiteral("#@");
        try {
            runNodes(shape->batch->statements, shape->batch->tokens, f);
        } catch (...) {
            try { dropTemporaryTablesSince(before, variables); } catch (...) {}  // the batch's own error is the one to report
            throw;
        }
        dropTemporaryTablesSince(before, variables);
    } else {
        runNodes(shape->batch->statements, shape->batch->tokens, f);
    }
    if (f.hasResult) return f.result;
    return Recordset(QStringList(), {}, f.rowcount);
} catch (DbError& e) {
    rethrowNamingDamage(e);
}

Recordset EmbeddedServer::executeProcedure(const QString& name, QList<Parameter>& parameters) try {
    enterCall();
    m_failedReading = false;
    WaitEnds waitEnds{this};
    QStringList shown;
    for (const Parameter& p : parameters) shown << p.Name;
    logStatement(name + (shown.isEmpty() ? QString() : " " + shown.join(", ")));
    // The name as written: Db..Name, Db.dbo.Name, Db..[Name], or a bare name in Billing.
    const Tokens t = tokenize(name);
    QStringList parts;
    for (const Token& k : t)
        if (k.isName()) parts << k.text;
    if (parts.isEmpty()) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    QString db = QStringLiteral("Billing");
    for (const QString& p : parts.mid(0, parts.size() - 1))
        if (isDatabase(p)) db = p;
    const QString qualified = db + '.' + parts.last();
    if (!routine(qualified)) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    std::vector<Arg> args;
    std::vector<int> map;
    for (int k = 0; k < parameters.size(); ++k) {
        const Parameter& p = parameters[k];
        if (p.Direction == ParamDirection::ReturnValue) continue;
        // ADO binds a command's parameters by position, not by name.
        Arg a;
        a.value = p.Value;
        a.output = p.Direction == ParamDirection::Output || p.Direction == ParamDirection::InputOutput;
        args.push_back(a);
        map.push_back(k);
    }
    QVariant ret;
    Recordset rs = callRoutine(qualified, args, nullptr, &ret, 1);
    for (size_t k = 0; k < args.size(); ++k)
        if (args[k].output) parameters[map[k]].Value = args[k].value;
    for (Parameter& p : parameters)
        if (p.Direction == ParamDirection::ReturnValue) p.Value = ret.isValid() ? ret : QVariant(0);
    return rs;
} catch (DbError& e) {
    rethrowNamingDamage(e);
}

ConnectionPtr openEmbedded(const QString& spec, const QString& connectionString) {
    // "<folder>[;Demo=1]"
    const QStringList parts = spec.split(';', Qt::SkipEmptyParts);
    const QString folder = parts.value(0).trimmed();
    bool demo = false;
    for (const QString& p : parts.mid(1))
        if (p.trimmed().compare(QLatin1String("Demo=1"), Qt::CaseInsensitive) == 0) demo = true;
    if (folder.isEmpty()) throw DbError("The embedded server needs a data folder.");
    return std::make_shared<EmbeddedServer>(folder, connectionString, demo);
}

}  // namespace ar
