/*
 * Turns the JSON text of a report file into a Definition and refuses anything inconsistent by
 * throwing ReportError. parseDefinition handles syntax and the outermost object, then parseObject
 * fills the Definition key by key and calls itself once for each subreport. The lists of
 * parameters, tables and columns are read first, because totals, balance and placeholders are
 * checked against them afterwards. Checking stops at the first problem, so a Definition that is
 * returned has passed every check here.
 */
#include "ReportDefinition.h"
#include "Report.h"
#include "ReportContent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace ar::report {

// An explicit alignment wins whatever the value is; only Auto looks at the value. An empty cell
// has an invalid QVariant and so counts as not right-aligned under Auto, even in a column of
// numbers.
bool ColumnDef::rightAligned(const QVariant& value) const {
    switch (align) {
    case Align::Right: return true;
    case Align::Left:
    case Align::Center: return false;
    case Align::Auto: break;
    }
    return value.isValid() && isNumber(value);
}

namespace {

// Being noreturn, this lets callers use it as a guard: the code after a failed check can rely on
// the condition without an else or a return.
[[noreturn]] void invalid(const QString& source, const QString& what) {
    throw ReportError(QStringLiteral("The report file '%1' is not valid: %2.").arg(source, what));
}

// Accepts one string as a list of one, so "totals": "Balance" means the same as "totals":
// ["Balance"]. A missing or null key gives an empty list, while a number, an object or a list with
// a non-text item is refused. `key` serves only the error text.
QStringList stringList(const QJsonValue& v, const QString& source, const QString& key) {
    QStringList out;
    if (v.isUndefined() || v.isNull()) return out;
    if (v.isString()) return {v.toString()};
    if (!v.isArray()) invalid(source, QStringLiteral("\"%1\" must be a list of texts").arg(key));
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isString()) invalid(source, QStringLiteral("\"%1\" must be a list of texts").arg(key));
        out << item.toString();
    }
    return out;
}

// Names are in lower case because parseObject lowers the type before looking it up; a new type
// must be added in lower case too.
const QSet<QString>& parameterTypes() {
    static const QSet<QString> types{"string", "number", "date", "boolean"};
    return types;
}

// Every {?Name} and {table:Name} of a text must name a parameter or table of the report.
void checkPlaceholders(const QString& text, const Definition& def, const QString& source, bool tablesAllowed) {
    // Captures what stands between "{?" and the next "}", so "As of {?AsOf}" yields AsOf. An empty
    // "{?}" yields an empty name, which matches no parameter since those must be named.
    static const QRegularExpression param(R"(\{\?([^}]*)\})");
    for (auto it = param.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        const bool known = std::any_of(def.parameters.begin(), def.parameters.end(),
                                       [&](const ParameterDef& p) { return p.name.compare(name, Qt::CaseInsensitive) == 0; });
        if (!known) invalid(source, QStringLiteral("{?%1} names no parameter field").arg(name));
    }
    static const QRegularExpression table(R"(\{table:([^}]*)\})");
    for (auto it = table.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        // Where tables are not allowed, any {table:...} is reported as unknown, even if the report
        // does have a table of that name. Only the query is checked with tables allowed.
        const bool known = tablesAllowed && std::any_of(def.tables.begin(), def.tables.end(), [&](const TableDef& t) {
                               return t.name.compare(name, Qt::CaseInsensitive) == 0;
                           });
        if (!known) invalid(source, QStringLiteral("{table:%1} names no table").arg(name));
    }
}

// Reads one report or subreport. A subreport goes through the same checks as the main report, but
// must also have a name and may not hold subreports. Its placeholders are checked against its own
// parameters and tables, not those of the enclosing report.
std::shared_ptr<const Definition> parseObject(const QJsonObject& o, const QString& source, bool isSubreport) {
    auto def = std::make_shared<Definition>();
    def->name = o.value("name").toString();
    if (isSubreport && def->name.trimmed().isEmpty()) invalid(source, "a subreport has no name");
    def->title = o.value("title").toString();
    const QString orientation = o.value("orientation").toString("auto");
    if (orientation == "portrait") def->orientation = Orientation::Portrait;
    else if (orientation == "landscape") def->orientation = Orientation::Landscape;
    else if (orientation != "auto") invalid(source, QStringLiteral("unknown orientation \"%1\"").arg(orientation));
    def->fontSize = o.value("fontSize").toDouble(8.5);
    // The default follows a small font size down: with "fontSize" 6 and no "minFontSize" it
    // becomes 6, where a plain 7 would fail the check below for lying above the size.
    def->minFontSize = o.value("minFontSize").toDouble(qMin(7.0, def->fontSize));
    if (def->fontSize < 4 || def->fontSize > 24 || def->minFontSize < 4 || def->minFontSize > def->fontSize)
        invalid(source, "its font sizes must lie between 4 and 24 points, the smallest not above the size");
    def->header = stringList(o.value("header"), source, "header");
    def->subtitle = stringList(o.value("subtitle"), source, "subtitle");

    QSet<QString> names;
    // A missing key reads as an empty array, so parameters, tables and groups are optional. Query
    // and columns are enforced by their own checks.
    for (const QJsonValue& v : o.value("parameters").toArray()) {
        const QJsonObject p = v.toObject();
        ParameterDef pd;
        pd.name = p.value("name").toString();
        pd.type = p.value("type").toString("string").toLower();
        if (pd.name.isEmpty()) invalid(source, "a parameter field has no name");
        if (!parameterTypes().contains(pd.type))
            invalid(source, QStringLiteral("parameter field '%1' has the unknown type \"%2\"").arg(pd.name, pd.type));
        // Names are compared in lower case because placeholders find them without regard to case:
        // "AsOf" and "asof" would both answer to {?AsOf}.
        if (names.contains(pd.name.toLower())) invalid(source, QStringLiteral("parameter field '%1' twice").arg(pd.name));
        names.insert(pd.name.toLower());
        // Without a "default" key the value stays an invalid QVariant, which keeps "no default"
        // apart from an empty text given as the default.
        if (p.contains("default")) pd.defaultValue = p.value("default").toVariant();
        const QJsonObject shown = p.value("shown").toObject();
        // Codes are stored in upper case, so whoever looks one up in `shown` must raise it to
        // upper case first.
        for (auto it = shown.begin(); it != shown.end(); ++it) pd.shown.insert(it.key().toUpper(), it.value().toString());
        pd.format = p.value("format").toString();
        if (!pd.format.isEmpty() && pd.type != QLatin1String("number") && pd.type != QLatin1String("date"))
            invalid(source, QStringLiteral("parameter field '%1' has a format but is no number or date").arg(pd.name));
        def->parameters.push_back(pd);
    }
    for (const QJsonValue& v : o.value("tables").toArray()) {
        const QJsonObject t = v.toObject();
        TableDef td{t.value("name").toString(), t.value("location").toString()};
        if (td.name.isEmpty() || td.location.isEmpty()) invalid(source, "a table needs a name and a location");
        def->tables.push_back(td);
    }
    def->query = o.value("query").toString();
    if (def->query.trimmed().isEmpty()) invalid(source, "it has no query");

    for (const QJsonValue& v : o.value("columns").toArray()) {
        const QJsonObject c = v.toObject();
        ColumnDef cd;
        cd.heading = c.value("heading").toString();
        cd.field = c.value("field").toString();
        cd.format = c.value("format").toString();
        // Without a usable "width" the heading sets it, with 12 as the floor: "Balance" (7
        // characters) gets 12, a heading of 20 characters gets 20.
        cd.width = c.value("width").toInt(qMax(12, int(cd.heading.size())));
        if (cd.width < 1) invalid(source, QStringLiteral("column '%1' has no width").arg(cd.heading));
        const QString align = c.value("align").toString();
        if (align == "left") cd.align = Align::Left;
        else if (align == "right") cd.align = Align::Right;
        else if (align == "center") cd.align = Align::Center;
        else if (!align.isEmpty()) invalid(source, QStringLiteral("unknown alignment \"%1\"").arg(align));
        static const std::pair<const char*, ColumnKind> kinds[] = {{"text", ColumnKind::Text}, {"code", ColumnKind::Code},
                                                                   {"date", ColumnKind::Date}, {"amount", ColumnKind::Amount},
                                                                   {"number", ColumnKind::Number}};
        const QString kind = c.value("kind").toString();
        // An absent kind leaves Auto in place, and columnKind() then derives one from the format
        // or the values.
        if (!kind.isEmpty()) {
            auto it = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return kind == k.first; });
            if (it == std::end(kinds)) invalid(source, QStringLiteral("unknown column kind \"%1\"").arg(kind));
            cd.kind = it->second;
        }
        def->columns.push_back(cd);
    }
    if (def->columns.empty()) invalid(source, "it has no columns");

    // Takes effect only once the columns are all read, so it must stay below their loop. The
    // comparison ignores case, like that of the placeholders.
    auto isColumnField = [&](const QString& field) {
        return std::any_of(def->columns.begin(), def->columns.end(),
                           [&](const ColumnDef& c) { return c.field.compare(field, Qt::CaseInsensitive) == 0; });
    };
    for (const QJsonValue& v : o.value("groups").toArray()) {
        const QJsonObject g = v.toObject();
        GroupDef gd;
        gd.field = g.value("field").toString();
        if (gd.field.isEmpty()) invalid(source, "a group has no field");
        // A group without a heading shows its field's value: for the field AccountNum the heading
        // becomes "{AccountNum}". An empty heading given in the file is kept.
        gd.heading = g.value("heading").toString(QStringLiteral("{%1}").arg(gd.field));
        gd.footer = g.value("footer").toString();
        gd.totals = stringList(g.value("totals"), source, "totals");
        gd.sortField = g.value("sortField").toString();
        for (const QString& t : gd.totals)
            if (!isColumnField(t)) invalid(source, QStringLiteral("the total of '%1' is not a column").arg(t));
        def->groups.push_back(gd);
    }
    def->totals = stringList(o.value("totals"), source, "totals");
    for (const QString& t : def->totals)
        if (!isColumnField(t)) invalid(source, QStringLiteral("the total of '%1' is not a column").arg(t));
    def->totalLabel = o.value("totalLabel").toString(QStringLiteral("Grand Total"));
    // When the key is absent all three texts stay empty, and the empty debit means no balance
    // line. When it is present both fields must be columns, because the line is computed from
    // their sums.
    if (o.contains("balance")) {
        const QJsonObject b = o.value("balance").toObject();
        def->balance = {b.value("label").toString(), b.value("debit").toString(), b.value("credit").toString()};
        if (!isColumnField(def->balance.debit) || !isColumnField(def->balance.credit))
            invalid(source, "the balance's debit and credit are not both columns");
    }

    // The placeholders can be checked only now that parameters and tables are complete. Plain
    // {Field} names are not checked here, as the query's fields are unknown until it runs.
    checkPlaceholders(def->query, *def, source, true);
    for (const QString& line : def->header + def->subtitle) checkPlaceholders(line, *def, source, false);
    for (const GroupDef& g : def->groups) checkPlaceholders(g.heading + g.footer, *def, source, false);

    if (o.contains("subreports")) {
        // Refusing a second level here also bounds the recursion: parseObject goes at most one
        // call deep below the main report.
        if (isSubreport) invalid(source, "a subreport cannot hold subreports");
        QSet<QString> subNames;
        for (const QJsonValue& v : o.value("subreports").toArray()) {
            auto sub = parseObject(v.toObject(), source, true);
            // Subreport names must differ by more than case, within this report.
            if (subNames.contains(sub->name.toLower())) invalid(source, QStringLiteral("subreport '%1' twice").arg(sub->name));
            subNames.insert(sub->name.toLower());
            def->subreports.push_back(sub);
        }
    }
    return def;
}

}  // namespace

// Entry point for a whole file. Syntax errors are reported with Qt's message and the offset where
// parsing stopped, and a top-level array is refused, before any key is looked at.
std::shared_ptr<const Definition> parseDefinition(const QByteArray& json, const QString& source) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        invalid(source, QStringLiteral("%1 at character %2").arg(error.errorString()).arg(error.offset));
    if (!doc.isObject()) invalid(source, "it is not one JSON object");
    return parseObject(doc.object(), source, false);
}

}  // namespace ar::report
