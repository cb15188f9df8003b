#include "Report.h"
#include "ReportContent.h"
#include "ReportDefinition.h"

#include "platform/db/StorageFailure.h"
#include "platform/numeric/ExactNumber.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Currency.h"
#include "platform/vb/DecimalNumber.h"
#include "platform/vb/PrivateFiles.h"
#include "platform/vb/Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <cmath>
#include <optional>
#include <numeric>

namespace ar {

using report::Definition;

// ---------------------------------------------------------------------------------------------
// Finding report files

namespace {

// The entry of `dir` named `name` in any case, or empty text.
QString findInDir(const QString& dir, const QString& name) {
    const QString exact = dir + '/' + name;
    if (QFileInfo(exact).isFile()) return exact;
    const QDir d(dir);
    if (!d.exists()) return {};
    for (const QString& entry : d.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return d.filePath(entry);
    return {};
}

}  // namespace

QString ReportFileBaseName(const QString& fileName) {
    return QFileInfo(QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName();
}

QString ResolveReportFile(const QString& fileName) {
    QString path = QDir::fromNativeSeparators(QString(fileName).replace('\\', '/')).trimmed();
    if (path.isEmpty()) return {};
    const QFileInfo info(path);
    const QString base = info.completeBaseName();
    const QString folder = info.path();
    const QString jsonName = base + ".json";

    if (info.suffix().compare("json", Qt::CaseInsensitive) == 0 && info.isFile()) return info.filePath();
    if (const QString onDisk = findInDir(folder, jsonName); !onDisk.isEmpty()) return onDisk;

    const QString site = QFileInfo(folder).fileName();
    if (site.startsWith("REPORTS_", Qt::CaseInsensitive)) {
        const QString inSite = findInDir(":/reports/" + site, jsonName);
        if (!inSite.isEmpty()) return inSite;
        // The site's folder in another case (a site code typed in small letters).
        for (const QString& dir : QDir(":/reports").entryList(QDir::Dirs))
            if (dir.compare(site, Qt::CaseInsensitive) == 0)
                if (const QString found = findInDir(":/reports/" + dir, jsonName); !found.isEmpty()) return found;
    }
    return findInDir(":/reports/DEFAULT", jsonName);
}

bool ReportFileExists(const QString& fileName) { return !ResolveReportFile(fileName).isEmpty(); }

std::shared_ptr<Report> ReportApplication::OpenReport(const QString& fileName, int) {
    const QString path = ResolveReportFile(fileName);
    if (path.isEmpty()) throw ReportError(QStringLiteral("File not found: the report file '%1' does not exist.").arg(fileName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("The report file '%1' cannot be opened: %2.").arg(fileName, file.errorString()));
    auto def = report::parseDefinition(file.readAll(), fileName);
    return std::make_shared<Report>(def, fileName);
}

// ---------------------------------------------------------------------------------------------
// Tables and parameter fields

void DatabaseTable::SetLocation(const QString& location) {
    if (location == m_location) return;
    m_location = location;
    if (m_owner) m_owner->invalidate();
}

void DatabaseTable::LogOnServer(const QString& serverName, const QString& databaseName, const QString& userId,
                                const QString& password) {
    m_server = serverName;
    m_database = databaseName;
    m_user = userId;
    m_password = password;
    m_loggedOn = true;
    if (m_owner) m_owner->invalidate();
}

namespace {

[[noreturn]] void badValue(const ParameterField& field, const QVariant& value, const QString& what) {
    throw ReportError(QStringLiteral("Invalid parameter field value: '%1' is not %2, as the parameter field '%3' needs.")
                          .arg(vb::CStr(value), what, field.Name()));
}

bool isTextType(const QVariant& v) { return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray; }

// A numeric text as a number parameter keeps it: money when money holds it to its last
// digit (four decimals at most, within its range), so that an amount of sixteen digits
// reaches the query whole; any other number as a double.
QVariant numberOfText(const QVariant& value) {
    vb::detail::DecimalNumber d;
    if (vb::detail::parseNumericText(value.toString(), d) && int(d.digits.size()) - d.point <= 4) {
        try {
            return QVariant::fromValue(Currency::parse(value.toString()));
        } catch (const VbError&) {
            // Past money's range: a double, as any other number.
        }
    }
    return vb::CDbl(value);
}

}  // namespace

void ParameterField::SetCurrentValue(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        throw ReportError(QStringLiteral("Invalid parameter field value: the parameter field '%1' cannot take a null value.").arg(m_name));
    QVariant taken;
    if (m_type == "number") {
        if (report::isNumber(value)) taken = value;
        else if (isTextType(value) && vb::IsNumeric(value)) taken = numberOfText(value);
        else badValue(*this, value, "a number");
    } else if (m_type == "date") {
        if (value.typeId() == QMetaType::QDate) taken = value.toDate().startOfDay();
        else if (value.typeId() == QMetaType::QDateTime) taken = value;
        else if (isTextType(value) && vb::IsDate(value)) taken = vb::CDate(value);
        else badValue(*this, value, "a date");
    } else if (m_type == "boolean") {
        if (value.typeId() == QMetaType::Bool) taken = value;
        else if (report::isNumber(value)) taken = value.toDouble() != 0;
        else if (isTextType(value) && value.toString().trimmed().compare("true", Qt::CaseInsensitive) == 0) taken = true;
        else if (isTextType(value) && value.toString().trimmed().compare("false", Qt::CaseInsensitive) == 0) taken = false;
        else badValue(*this, value, "True or False");
    } else {
        taken = isTextType(value) ? value.toString() : vb::CStr(value);
    }
    m_value = taken;
    m_hasValue = true;
    if (m_owner) m_owner->invalidate();
}

// ---------------------------------------------------------------------------------------------
// Report

Report::Report(std::shared_ptr<const Definition> definition, QString fileName)
    : m_def(std::move(definition)), m_fileName(std::move(fileName)) {
    for (const auto& t : m_def->tables) m_tables.emplace_back(t.name, t.location);
    for (const auto& p : m_def->parameters) m_parameters.emplace_back(p.name, p.type, p.defaultValue);
    for (const auto& s : m_def->subreports) {
        auto sub = std::make_shared<Report>(s, m_fileName);
        sub->m_parent = this;
        m_subreports.push_back(sub);
    }
    adopt();
}

Report::~Report() = default;

void Report::adopt() {
    for (auto& t : m_tables) t.m_owner = this;
    for (auto& p : m_parameters) p.m_owner = this;
}

QString Report::Title() const { return m_def->title; }

// Said by the report's own title (its file's name when it has none), never by the folder
// it was read from.
QString Report::shownName() const {
    const Report* top = this;
    while (top->m_parent) top = top->m_parent;
    const QString name = top->Title().trimmed();
    return name.isEmpty() ? ReportFileBaseName(m_fileName) : name;
}
QString Report::SubreportName() const { return m_def->name; }

void Report::SetConnection(ConnectionPtr connection) {
    m_connection = std::move(connection);
    invalidate();
}

void Report::invalidate() {
    m_content.reset();
    m_layout.reset();
    if (m_parent) m_parent->invalidate();
}

void Report::Refresh() {
    invalidate();
    for (auto& s : m_subreports) s->invalidate();
}

std::shared_ptr<Report> Report::OpenSubreport(const QString& name) {
    for (auto& s : m_subreports)
        if (s->SubreportName().compare(name, Qt::CaseInsensitive) == 0) return s;
    throw ReportError(QStringLiteral("Invalid subreport name: the report '%1' has no subreport '%2'.").arg(m_fileName, name));
}

const report::Content& Report::Content() {
    if (!m_content) m_content = std::make_shared<const report::Content>(buildContent());
    return *m_content;
}

namespace {

QString displayText(const QVariant& v, const QString& type) {
    if (!v.isValid()) return {};
    if (type == "date") return vb::Format(v, "mm/dd/yyyy");
    if (type == "boolean") return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    const QString text = vb::CStr(v);
    // Windows pass a period's end as the last instant of its day so that the query takes the
    // whole day; a reader wants the date.
    static const QRegularExpression dayEnd(R"(^\s*(\d{1,2}/\d{1,2}/\d{4})\s+23:59(:59(\.\d*)?)?\s*$)");
    if (const auto m = dayEnd.match(text); m.hasMatch()) return m.captured(1);
    return text;
}

// A header line's text as compared with the lines above it.
QString headerKey(const QString& line) { return line.simplified().toUpper(); }

QString literal(const ParameterField& p) {
    const QVariant v = p.EffectiveValue();
    if (!v.isValid() || v.isNull())
        throw ReportError(QStringLiteral("Missing parameter value: the parameter field '%1' has no value.").arg(p.Name()));
    const QString& type = p.ValueType();
    if (type == "number") {
        if (!vb::IsNumeric(v)) throw ReportError(QStringLiteral("The default of the parameter field '%1' is not a number.").arg(p.Name()));
        // Money goes in with every digit it holds: through a double an amount of sixteen
        // digits would reach the query changed, or past money's range.
        if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().toString();
        return vb::CStr(vb::CDbl(v));
    }
    if (type == "boolean") return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (type == "date") {
        const QDateTime d = vb::CDate(v);
        return '\'' + d.toString(d.time() == QTime(0, 0) ? "MM/dd/yyyy" : "MM/dd/yyyy HH:mm:ss") + '\'';
    }
    return '\'' + EscapeQuotes(vb::CStr(v)) + '\'';
}

// A column's sum at one level. Money adds exactly in its ten-thousandths, counted past
// money's range so that a total beyond money's top is seen rather than wrapped; a double
// beside money that is a figure of four decimals at most adds as that figure. A column of
// other numbers adds as doubles, rounded to four places as a Currency would be.
struct ColumnSum {
    __int128 units = 0;        // money's, and the four-decimal figures of doubles beside it
    __int128 money = 0;        // money's alone
    double floating = 0;       // the doubles
    bool anyMoney = false;
    bool anyInexact = false;   // a double that is no four-decimal figure

    static bool counts(const QVariant& v) { return report::isNumber(v) || v.typeId() == QMetaType::Bool; }
    void add(const QVariant& v) {
        if (v.metaType() == QMetaType::fromType<Currency>()) {
            units += v.value<Currency>().units();
            money += v.value<Currency>().units();
            anyMoney = true;
            return;
        }
        const double d = v.toDouble();
        floating += d;
        if (anyInexact) return;
        // Below 10^11 a double that is the nearest to a figure of four decimals gives that
        // figure back; larger doubles carry no more digits than the fifteen shown.
        const double steps = std::nearbyint(d * double(Currency::Scale));
        if (std::fabs(d) < 1e11 && steps / double(Currency::Scale) == d) units += __int128(steps);
        else anyInexact = true;
    }
    void subtract(const ColumnSum& other) {
        units -= other.units;
        money -= other.money;
        floating -= other.floating;
        anyMoney = anyMoney || other.anyMoney;
        anyInexact = anyInexact || other.anyInexact;
    }
    bool exact() const { return anyMoney && !anyInexact; }
    // False for an exact sum past money's range.
    bool fits() const { return !exact() || FitsMoney(units); }
    QVariant value() const {
        if (exact()) return QVariant::fromValue(Currency::fromUnits(qint64(units)));
        return vb::Round(floating + double(money) / double(Currency::Scale), 4);
    }
};

// An exact amount of ten-thousandths beyond money's range, as a report shows amounts:
// grouped, to the centavo.
QString amountPastMoney(__int128 units) {
    const bool negative = units < 0;
    unsigned __int128 u = negative ? -static_cast<unsigned __int128>(units) : static_cast<unsigned __int128>(units);
    u = (u + 50) / 100;  // centavos, a half away from zero
    const unsigned cents = unsigned(u % 100);
    u /= 100;
    QString whole;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) whole.prepend(QLatin1Char(','));
        whole.prepend(QLatin1Char(char('0' + int(u % 10))));
        u /= 10;
        ++digits;
    } while (u != 0);
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') + QString::number(cents).rightJustified(2, QLatin1Char('0'));
}

// An amount a server handed over as a double, as the amount it stands for: the server keeps
// money as the one double whose shortest decimal form is the amount, so that form (up to
// four decimals, within money's range) is the amount to its last digit. A double with more
// decimals, or past money's range, stays as it is.
QVariant amountOfDouble(const QVariant& v) {
    ExactNumber x, units;
    if (!ExactNumber::fromDouble(v.toDouble(), x) || x.scale > 4 || !x.rescale(4, false, units) || !ExactNumber{units.m, 0}.fitsInt64()) return v;
    return QVariant::fromValue(Currency::fromUnits(qint64(units.m)));
}

// The ten-thousandths of a figure past money's range that a query hands over for an amount:
// a sum the server made in decimals comes as its digits (money holds no more), or as a
// double. False for a figure money holds and for what is no figure.
bool pastMoneyUnits(const QVariant& v, __int128& units) {
    ExactNumber x, four;
    if (v.typeId() == QMetaType::QString) {
        if (!ExactNumber::fromText(v.toString().trimmed(), x)) return false;
    } else if (v.typeId() != QMetaType::Double || !ExactNumber::fromDouble(v.toDouble(), x)) {
        return false;
    }
    if (!x.rescale(4, false, four) || FitsMoney(four.m)) return false;
    units = four.m;
    return true;
}

// Whether a column shows amounts: a number pattern of at most four decimals ("#,##0.00").
bool isAmountFormat(const QString& format) {
    static const QRegularExpression amount(QStringLiteral(R"(^[#,0]*0\.0{1,4}$)"));
    return amount.match(format).hasMatch();
}

// The texts of one column's values. A value seen before (a date, a code, an amount that
// repeats) is formatted once, its text shared. A column of amounts that seldom repeat (a
// running balance) stops looking them up: they are written faster than looked up.
class CellTexts {
public:
    explicit CellTexts(QString format) : m_format(std::move(format)) {}
    QString text(const QVariant& v) {
        if (!v.isValid() || v.isNull()) return {};
        if (m_format.isEmpty() && (v.typeId() == QMetaType::QString)) return v.toString();
        qint64 key = 0;
        QHash<qint64, QString>* cache = nullptr;
        if (v.metaType() == QMetaType::fromType<Currency>()) {
            if (m_amountLookups >= kTrial && m_amountHits * 4 < m_amountLookups) return report::cellText(v, m_format);
            key = v.value<Currency>().units();
            cache = &m_currency;
            ++m_amountLookups;
        } else if (v.typeId() == QMetaType::QDateTime) {
            const QDateTime d = v.toDateTime();
            key = qint64(d.date().toJulianDay()) * 86400000LL + d.time().msecsSinceStartOfDay();
            cache = &m_dates;
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            key = v.toLongLong();
            cache = &m_integers;
        }
        if (!cache) return report::cellText(v, m_format);
        if (auto it = cache->constFind(key); it != cache->constEnd()) {
            if (cache == &m_currency) ++m_amountHits;
            return *it;
        }
        QString t = report::cellText(v, m_format);
        // Values that never repeat would only fill the memory.
        if (cache->size() < kRemembered) cache->insert(key, t);
        return t;
    }

private:
    static constexpr int kRemembered = 20000;
    static constexpr int kTrial = 200;  // amounts looked up before the column's repeats are judged
    QString m_format;
    int m_amountLookups = 0, m_amountHits = 0;
    QHash<qint64, QString> m_currency, m_dates, m_integers;
};

// Orders two group-sort values ascending: numbers by size, dates in time, everything else as
// text without regard to case (as the server compares text); empty values first.
bool groupValueLess(const QVariant& a, const QVariant& b) {
    const bool aNull = !a.isValid() || a.isNull(), bNull = !b.isValid() || b.isNull();
    if (aNull || bNull) return aNull && !bNull;
    auto number = [](const QVariant& v) {
        return v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toDouble() : v.toDouble();
    };
    auto isDateValue = [](const QVariant& v) { return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate; };
    if (report::isNumber(a) && report::isNumber(b)) return number(a) < number(b);
    if (isDateValue(a) && isDateValue(b)) return a.toDateTime() < b.toDateTime();
    return report::cellText(a, QString()).trimmed().compare(report::cellText(b, QString()).trimmed(), Qt::CaseInsensitive) < 0;
}

// The order the rows are printed in: every group once, within its enclosing group, its rows in
// the query's order. `keys[r][g]` is row r's key at group level g; `sortValues[g]`, when not
// empty, holds each row's value of that level's sort field. Answers 0-based row indexes.
std::vector<int> groupedRowOrder(const std::vector<std::vector<QString>>& keys,
                                 const std::vector<std::vector<QVariant>>& sortValues) {
    const int nRows = int(keys.size());
    const int nGroups = int(sortValues.size());
    std::vector<std::vector<int>> rank(static_cast<size_t>(nRows), std::vector<int>(static_cast<size_t>(nGroups), 0));
    for (int g = 0; g < nGroups; ++g) {
        // Each group of this level is known by its keys down to this level, and first met at
        // one row.
        QHash<QString, int> groupOf;
        std::vector<int> firstRow;
        std::vector<int> groupOfRow(static_cast<size_t>(nRows));
        for (int r = 0; r < nRows; ++r) {
            QString path;
            for (int k = 0; k <= g; ++k) path += keys[size_t(r)][size_t(k)] + QChar(0x1f);
            auto it = groupOf.constFind(path);
            if (it == groupOf.constEnd()) {
                it = groupOf.insert(path, int(firstRow.size()));
                firstRow.push_back(r);
            }
            groupOfRow[size_t(r)] = *it;
        }
        // Siblings share the ranks of their enclosing groups, so one numbering of the level
        // orders them all.
        std::vector<int> byOrder(firstRow.size());
        std::iota(byOrder.begin(), byOrder.end(), 0);
        if (!sortValues[size_t(g)].empty()) {
            const auto& values = sortValues[size_t(g)];
            std::stable_sort(byOrder.begin(), byOrder.end(), [&](int x, int y) {
                return groupValueLess(values[size_t(firstRow[size_t(x)])], values[size_t(firstRow[size_t(y)])]);
            });
        }
        std::vector<int> position(firstRow.size());
        for (size_t i = 0; i < byOrder.size(); ++i) position[size_t(byOrder[i])] = int(i);
        for (int r = 0; r < nRows; ++r) rank[size_t(r)][size_t(g)] = position[size_t(groupOfRow[size_t(r)])];
    }
    std::vector<int> order(static_cast<size_t>(nRows));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return rank[size_t(x)] < rank[size_t(y)]; });
    return order;
}

}  // namespace

report::Content Report::buildContent() {
    const Definition& def = *m_def;
    auto findParam = [&](const QString& name) -> const ParameterField& {
        for (const auto& p : m_parameters)
            if (p.Name().compare(name, Qt::CaseInsensitive) == 0) return p;
        throw ReportError(QStringLiteral("The report names no parameter field '%1'.").arg(name));
    };
    const Report* top = this;
    while (top->m_parent) top = top->m_parent;

    // Texts: parameters as text, the report-level texts and, for group texts, fields.
    static const QRegularExpression placeholder(R"(\{(\?)?([^{}]*)\})");
    auto resolve = [&](const QString& text, const Recordset* row) {
        QString out;
        qsizetype last = 0;
        for (auto it = placeholder.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            out += text.mid(last, m.capturedStart() - last);
            last = m.capturedEnd();
            const QString name = m.captured(2);
            if (!m.captured(1).isEmpty()) {
                const ParameterField& p = findParam(name);
                QString shown = displayText(p.EffectiveValue(), p.ValueType());
                for (const auto& pd : def.parameters) {
                    if (pd.name.compare(name, Qt::CaseInsensitive) != 0) continue;
                    if (!pd.format.isEmpty() && p.EffectiveValue().isValid() && (p.ValueType() == QLatin1String("date") || vb::IsNumeric(p.EffectiveValue())))
                        shown = vb::Format(p.ValueType() == QLatin1String("date") ? p.EffectiveValue() : QVariant(vb::CDbl(p.EffectiveValue())), pd.format);
                    shown = pd.shown.value(shown.trimmed().toUpper(), shown);
                }
                out += shown;
            } else if (name.compare("ReportTitle", Qt::CaseInsensitive) == 0) {
                out += top->ReportTitle;
            } else if (name.compare("ReportComments", Qt::CaseInsensitive) == 0) {
                out += top->ReportComments;
            } else if (row && row->HasField(name)) {
                // A report without rows has no first row to take a field from.
                if (!row->Eof()) out += report::cellText(row->Fields(name), QString());
            } else {
                out += m.captured(0);
            }
        }
        return out + text.mid(last);
    };

    // The query, with its parameters as literals and its tables at their locations.
    static const QRegularExpression queryPlaceholder(R"(\{(\?|table:)([^{}]*)\})");
    QString sql;
    {
        qsizetype last = 0;
        for (auto it = queryPlaceholder.globalMatch(def.query); it.hasNext();) {
            const auto m = it.next();
            sql += def.query.mid(last, m.capturedStart() - last);
            last = m.capturedEnd();
            if (m.captured(1) == "?") {
                sql += literal(findParam(m.captured(2)));
            } else {
                auto t = std::find_if(m_tables.begin(), m_tables.end(), [&](const DatabaseTable& tb) {
                    return tb.Name().compare(m.captured(2), Qt::CaseInsensitive) == 0;
                });
                if (t == m_tables.end()) throw ReportError(QStringLiteral("The report names no table '%1'.").arg(m.captured(2)));
                sql += t->Location();
            }
        }
        sql += def.query.mid(last);
    }

    ConnectionPtr connection = m_connection;
    for (const Report* r = m_parent; !connection && r; r = r->m_parent) connection = r->m_connection;
    if (!connection) throw ReportError(QStringLiteral("Logon failed: the report '%1' has no connection to a server.").arg(m_fileName));
    Recordset rs;
    try {
        rs = connection->Execute(sql);
    } catch (const DbError& e) {
        // The data folder's storage refused the report's query (locked by another copy past
        // the wait, damaged, full): a report saves nothing the clerk entered, and the window
        // that asked for it may have closed already, so the sentence says only what failed
        // and what to do.
        if (const QString cause = StorageFailureCause(e.Description()); !cause.isEmpty())
            throw ReportError(QStringLiteral("The report \"%1\" could not be made: %2; %3.")
                                  .arg(shownName(), cause, StorageFailureRemedy(e.Description())));
        // The server refuses a sum of money past its range with its own words alone; the
        // clerk is told which report it was and what the words mean.
        if (!e.Description().startsWith(QLatin1String("Arithmetic overflow error converting expression to data type money"))) throw;
        throw ReportError(QStringLiteral("The report \"%1\" cannot be made: its amounts add up to more than the largest amount "
                                         "money holds (922,337,203,685,477.58). The server said: %2")
                              .arg(shownName(), e.Description()));
    }

    auto fieldIndex = [&](const QString& field) {
        const int i = rs.FieldIndex(field);
        if (i < 0) throw ReportError(QStringLiteral("The query of the report '%1' gives no field '%2'.").arg(m_fileName, field));
        return i;
    };

    report::Content c;
    c.name = def.name;
    c.title = resolve(def.title, nullptr);
    c.orientation = def.orientation;
    c.fontSize = def.fontSize;
    c.minFontSize = def.minFontSize;
    c.columns = def.columns;
    QStringList seen;
    // Header and subtitle lines may name a field: its value on the first row (a statement's
    // own date, read with its lines).
    for (const QString& h : def.header) {
        const QString line = resolve(h, &rs);
        if (line.trimmed().isEmpty() || seen.contains(headerKey(line))) continue;
        seen << headerKey(line);
        c.header << line;
    }
    for (const QString& h : def.subtitle)
        if (const QString line = resolve(h, &rs); !line.trimmed().isEmpty()) c.subtitle << line;

    std::vector<int> columnIndex;
    std::vector<bool> amountColumn;
    for (const auto& col : def.columns) {
        columnIndex.push_back(col.field.isEmpty() ? -1 : fieldIndex(col.field));
        amountColumn.push_back(isAmountFormat(col.format));
    }
    std::vector<int> groupIndex;
    for (const auto& g : def.groups) groupIndex.push_back(fieldIndex(g.field));

    const int nCols = int(def.columns.size());
    const int nGroups = int(def.groups.size());
    // A total or a line's figure past money's range is no amount: the report is refused,
    // naming the column, the line and what it comes to.
    auto refuseAmount = [&](const QString& what, const QString& heading, const QString& label, __int128 units) {
        const QString line = label.trimmed().isEmpty() ? QString() : QStringLiteral(" on the line \"%1\"").arg(label.trimmed());
        throw ReportError(QStringLiteral("The report \"%1\" cannot be made: its %2 %3%4 comes to %5, %6.")
                              .arg(shownName(), heading.trimmed().isEmpty() ? QStringLiteral("column's") : '"' + heading.trimmed() + '"',
                                   what, line, amountPastMoney(units),
                                   units < 0 ? QStringLiteral("less than the smallest amount money holds (-922,337,203,685,477.58)")
                                             : QStringLiteral("more than the largest amount money holds (922,337,203,685,477.58)")));
    };
    auto refusePastMoney = [&](const ColumnSum& sum, const QString& heading, const QString& label) {
        if (!sum.fits()) refuseAmount(QStringLiteral("total"), heading, label, sum.units);
    };
    // A figure of a line past money's range is no amount either: the report is refused,
    // naming the column and the line by its texts (an admission and its patient, an
    // account), before any total it would be added into. The lines come in the order they
    // are printed, so the line named is the first one over the top.
    auto refuseFigurePastMoney = [&](const QVector<QVariant>& row, int column) {
        __int128 units = 0;
        if (!pastMoneyUnits(row[columnIndex[size_t(column)]], units)) return;
        QStringList texts;
        for (int i = 0; i < nCols; ++i) {
            if (columnIndex[size_t(i)] < 0 || amountColumn[size_t(i)]) continue;
            const QVariant& v = row[columnIndex[size_t(i)]];
            if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate || report::isNumber(v)) continue;
            if (const QString text = report::cellText(v, QString()).trimmed(); !text.isEmpty()) texts << text;
        }
        refuseAmount(QStringLiteral("figure"), def.columns[size_t(column)].heading, texts.join(QLatin1Char(' ')), units);
    };
    // Sums per level (groups, then the grand total), per column.
    std::vector<std::vector<ColumnSum>> sums(nGroups + 1, std::vector<ColumnSum>(nCols));
    auto sums_for = [&](const QStringList& fields) {
        std::vector<bool> wanted(nCols, false);
        for (int i = 0; i < nCols; ++i)
            wanted[i] = fields.contains(def.columns[i].field, Qt::CaseInsensitive);
        return wanted;
    };
    auto totalLine = [&](report::LineKind kind, int level, const QString& label, const QStringList& fields) {
        report::Line line;
        line.kind = kind;
        line.level = level;
        line.text = label;
        const auto wanted = sums_for(fields);
        for (int i = 0; i < nCols; ++i) {
            report::Cell cell;
            if (wanted[i]) {
                refusePastMoney(sums[level][i], def.columns[i].heading, label);
                cell.value = sums[level][i].value();
                cell.text = report::cellText(cell.value, def.columns[i].format);
            }
            line.cells.push_back(cell);
        }
        return line;
    };

    std::vector<QString> groupKeys(nGroups);
    std::vector<report::Line> footers(nGroups);  // footer text resolved on the group's first row
    bool first = true;
    auto closeGroups = [&](int from) {
        for (int g = nGroups - 1; g >= from; --g) {
            const report::GroupDef& gd = def.groups[g];
            if (!gd.footer.isEmpty() || !gd.totals.isEmpty())
                c.lines.push_back(totalLine(report::LineKind::GroupFooter, g, footers[g].text, gd.totals));
        }
    };

    const QVector<QVector<QVariant>>& rows = rs.Rows();
    c.lines.reserve(size_t(rows.size()) + 16);
    std::vector<CellTexts> texts;
    for (const auto& col : def.columns) texts.emplace_back(col.format);
    std::vector<int> order(static_cast<size_t>(rows.size()));
    std::iota(order.begin(), order.end(), 0);
    if (nGroups > 0) {
        std::vector<std::vector<QString>> keys(size_t(rows.size()), std::vector<QString>(size_t(nGroups)));
        std::vector<std::vector<QVariant>> sortValues(static_cast<size_t>(nGroups));
        for (int g = 0; g < nGroups; ++g) {
            const int sortIndex = def.groups[g].sortField.isEmpty() ? -1 : fieldIndex(def.groups[g].sortField);
            if (sortIndex >= 0) sortValues[size_t(g)].reserve(size_t(rows.size()));
            for (int r = 0; r < int(rows.size()); ++r) {
                keys[size_t(r)][size_t(g)] = report::cellText(rows[r][groupIndex[g]], QString());
                if (sortIndex >= 0) sortValues[size_t(g)].push_back(rows[r][sortIndex]);
            }
        }
        order = groupedRowOrder(keys, sortValues);
    }
    for (int index : order) {
        rs.SetAbsolutePosition(index + 1);
        ++c.recordCount;
        const QVector<QVariant>& row = rows[index];
        int changed = first ? 0 : nGroups;
        for (int g = 0; g < nGroups && changed == nGroups; ++g)
            if (report::cellText(row[groupIndex[g]], QString()) != groupKeys[g]) changed = g;
        if (!first) closeGroups(changed);
        for (int g = changed; g < nGroups; ++g) {
            groupKeys[g] = report::cellText(row[groupIndex[g]], QString());
            std::fill(sums[g].begin(), sums[g].end(), ColumnSum());
            report::Line header;
            header.kind = report::LineKind::GroupHeader;
            header.level = g;
            header.text = resolve(def.groups[g].heading, &rs);
            c.lines.push_back(header);
            footers[g].text = resolve(def.groups[g].footer, &rs);
        }
        first = false;

        report::Line& detail = c.lines.emplace_back();
        detail.kind = report::LineKind::Detail;
        detail.cells.resize(size_t(nCols));
        for (int i = 0; i < nCols; ++i) {
            if (columnIndex[i] < 0) continue;
            report::Cell& cell = detail.cells[size_t(i)];
            cell.value = row[columnIndex[i]];
            if (amountColumn[size_t(i)]) refuseFigurePastMoney(row, i);
            // A procedure whose result's types the server cannot tell hands its sums of money
            // over as doubles; shown and added through a double, an amount of sixteen digits
            // would lose its centavos.
            if (amountColumn[size_t(i)] && cell.value.typeId() == QMetaType::Double) cell.value = amountOfDouble(cell.value);
            cell.text = texts[size_t(i)].text(cell.value);
            if (ColumnSum::counts(cell.value))
                for (int level = 0; level <= nGroups; ++level) sums[level][i].add(cell.value);
        }
    }
    if (!first) closeGroups(0);
    if (!def.totals.isEmpty()) c.lines.push_back(totalLine(report::LineKind::GrandTotal, nGroups, def.totalLabel, def.totals));
    if (!def.balance.debit.isEmpty()) {
        report::Line line;
        line.kind = report::LineKind::GrandTotal;
        line.level = nGroups;
        line.text = def.balance.label;
        line.cells.resize(size_t(nCols));
        int debit = -1, credit = -1;
        for (int i = 0; i < nCols; ++i) {
            if (def.columns[i].field.compare(def.balance.debit, Qt::CaseInsensitive) == 0) debit = i;
            if (def.columns[i].field.compare(def.balance.credit, Qt::CaseInsensitive) == 0) credit = i;
        }
        ColumnSum net = sums[nGroups][debit];
        net.subtract(sums[nGroups][credit]);
        refusePastMoney(net, def.columns[credit].heading, def.balance.label);
        line.cells[size_t(credit)].value = net.value();
        line.cells[size_t(credit)].text = report::cellText(line.cells[size_t(credit)].value, def.columns[credit].format);
        c.lines.push_back(line);
    }

    for (auto& sub : m_subreports) c.subreports.push_back(sub->Content());
    return c;
}

// ---------------------------------------------------------------------------------------------
// Output

std::shared_ptr<report::Layout> Report::LayoutFor(QPrinter* printer) {
    Content();
    // Most printers cannot print the outer few millimetres of a sheet, and a page set up with
    // less (Qt's PDF printer keeps 10 points) would put the last column there: every edge
    // keeps at least the printable margin; a printer's own wider margins stay.
    const QMarginsF margins = printer->pageLayout().margins(QPageLayout::Point);
    const double least = report::kPrintableMargin;
    const QMarginsF printable(std::max(margins.left(), least), std::max(margins.top(), least), std::max(margins.right(), least),
                              std::max(margins.bottom(), least));
    if (printable != margins) printer->setPageMargins(printable, QPageLayout::Point);
    const QPageLayout page = printer->pageLayout();
    auto body = [&](QPageLayout::Orientation orientation) {
        QPageLayout turned = page;
        turned.setOrientation(orientation);
        const QRectF paint = turned.paintRect(QPageLayout::Point);
        return QSizeF(paint.width() * 96.0 / 72.0, paint.height() * 96.0 / 72.0);
    };
    const report::PageFit fit = report::choosePageFit(*m_content, body(QPageLayout::Portrait), body(QPageLayout::Landscape));
    const QPageLayout::Orientation orientation = fit.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (page.orientation() != orientation) printer->setPageOrientation(orientation);
    const QSizeF size = body(orientation);
    if (!m_layout || m_layout->bodySize() != size || m_layout->fontSize() != fit.fontSize)
        m_layout = std::make_shared<report::Layout>(m_content, size, fit.fontSize, fit.measures);
    return m_layout;
}

void Report::PaintPages(QPrinter* printer) {
    auto layout = LayoutFor(printer);
    layout->layOutAll();  // every page's number says how many there are
    // Printed to a file (a PDF of a statement), the pages are patients' data: the file is
    // the user's alone before the printer writes it.
    std::optional<PrivateFile> file;
    if (!printer->outputFileName().isEmpty()) file.emplace(printer->outputFileName());
    if (file && !file->ok())
        throw ReportError(QStringLiteral("The report \"%1\" could not be printed to the file '%2': %3.")
                              .arg(shownName(), QDir::toNativeSeparators(printer->outputFileName()), file->errorString()));
    QPainter painter;
    if (!painter.begin(printer)) {
            throw ReportError(QStringLiteral("The report \"%1\" could not be printed: the printer did not start. "
                                         "Check that a printer is chosen and ready, then try again.")
                              .arg(shownName()));
    }
    const double scale = printer->resolution() / 96.0;
    for (int page = 0; page < layout->pageCount(); ++page) {
        if (page > 0) printer->newPage();
        painter.save();
        painter.scale(scale, scale);
        layout->paintPage(&painter, page);
        painter.restore();
    }
    if (painter.end() && file) file->Keep();
}

void Report::PrintOut(bool promptUser) {
    QPrinter* printer = ui().printer();
    // The job carries the report's name: the print queue shows it, and printing to a file
    // offers it as the file's name.
    printer->setDocName(ReportFileBaseName(m_fileName));
    if (promptUser && !ui().printerSetup(printer)) return;
    const QPageLayout::Orientation before = printer->pageLayout().orientation();
    try {
        PaintPages(printer);
    } catch (...) {
        printer->setPageOrientation(before);
        throw;
    }
    printer->setPageOrientation(before);
}

QString Report::Export() {
    if (m_export.DestinationType != crEDTDiskFile)
        throw ReportError(QStringLiteral("Export destination %1 is not supported; a disk file (1) is.").arg(m_export.DestinationType));
    QString path = m_export.DiskFileName.trimmed();
    if (path.isEmpty()) throw ReportError(QStringLiteral("No export file name was given."));
    // The folder named for the file is made when missing (a documents folder never opened
    // yet, a folder removed since the last export): the clerk asked for the file there.
    // An export holds patients' data: a folder made for it, and the file, are the user's alone.
    const QString folder = QFileInfo(path).absolutePath();
    if (!MakePrivateFolder(folder))
        throw ReportError(QStringLiteral("The folder '%1' for the export cannot be made.").arg(QDir::toNativeSeparators(folder)));
    const bool excel = m_export.FormatType == crEFTExcel80 || m_export.FormatType == crEFTExcel50;
    if (!excel && m_export.FormatType != crEFTText && m_export.FormatType != crEFTRichText)
        throw ReportError(QStringLiteral("Export format %1 is not supported.").arg(m_export.FormatType));
    if (excel && path.endsWith(".xls", Qt::CaseInsensitive)) path += 'x';
    PrivateFile file(path);
    if (!file.ok()) throw ReportError(QStringLiteral("The export file '%1' cannot be written: %2.").arg(path, file.errorString()));
    if (excel)
        report::writeWorkbook(Content(), path);
    else if (m_export.FormatType == crEFTText)
        report::writePlainText(Content(), path);
    else
        report::writeRichText(Content(), path);
    file.Keep();
    return path;
}

}  // namespace ar
