#include "ResultShape.h"
#include <QHash>
#include <QSet>

namespace ar::tsql {

// Read once for each way a type is written: a procedure's every call coerces each of its
// arguments to its declared type.
int lengthOf(const QString& type) {
    thread_local QHash<QString, int> known;
    if (const auto it = known.constFind(type); it != known.cend()) return *it;
    int length = -1;
    if (type.contains('(')) {
        bool ok = false;
        const int n = type.section('(', 1).section(')', 0, 0).trimmed().toInt(&ok);
        if (ok && n > 0) length = n;
    }
    if (known.size() < 4096) known.insert(type, length);
    return length;
}

namespace {

QString baseOf(const QString& type) { return type.section('(', 0, 0).trimmed().toLower(); }

// Precision and scale of an exact numeric type, as SQL Server gives them.
void precisionScale(const QString& type, int& p, int& s) {
    const QString b = baseOf(type);
    if (b == "money") { p = 19; s = 4; return; }
    if (b == "smallmoney") { p = 10; s = 4; return; }
    if (b == "bigint") { p = 19; s = 0; return; }
    if (b == "int") { p = type.contains('(') ? type.section('(', 1).section(')', 0, 0).toInt() : 10; s = 0; return; }
    if (b == "smallint") { p = 5; s = 0; return; }
    if (b == "tinyint") { p = 3; s = 0; return; }
    if (b == "bit") { p = 1; s = 0; return; }
    p = 18; s = 0;
    if (type.contains('(')) {
        const QString inner = type.section('(', 1).section(')', 0, 0);
        p = inner.section(',', 0, 0).trimmed().toInt();
        s = inner.contains(',') ? inner.section(',', 1).trimmed().toInt() : 0;
        if (p <= 0) p = 18;
    }
}

QString decimalType(int p, int s) {
    // Beyond 38 digits SQL Server keeps the integer part and gives up scale, down to 6.
    if (p > 38) {
        const int whole = p - s;
        s = std::max(std::min(s, 6), 38 - whole);
        if (s < 0) s = 0;
        p = 38;
    }
    return QStringLiteral("decimal(%1,%2)").arg(p).arg(s);
}

// SQL Server's data type precedence, highest first.
int rank(const QString& type) {
    static const QHash<QString, int> r = {
        {"datetime2", 1}, {"datetime", 2}, {"smalldatetime", 3}, {"date", 4}, {"time", 5}, {"float", 6},
        {"real", 7}, {"decimal", 8}, {"numeric", 8}, {"money", 9}, {"smallmoney", 10}, {"bigint", 11},
        {"int", 12}, {"smallint", 13}, {"tinyint", 14}, {"bit", 15}, {"ntext", 16}, {"text", 17},
        {"uniqueidentifier", 18}, {"nvarchar", 19}, {"nchar", 20}, {"varchar", 21}, {"char", 22},
    };
    return r.value(baseOf(type), 100);
}

bool isExact(const QString& b) {
    return b == "decimal" || b == "numeric" || b == "money" || b == "smallmoney" || b == "bigint" || b == "int" ||
           b == "smallint" || b == "tinyint" || b == "bit";
}
bool isText(const QString& b) { return b == "varchar" || b == "nvarchar" || b == "char" || b == "nchar" || b == "text" || b == "ntext"; }

// A text type of `chars` characters, within the longest a length can be (8,000 bytes, 4,000
// Unicode characters); past it, or with no length known, the type alone.
QString textType(const QString& base, int chars) {
    const int longest = base.startsWith('n') ? 4000 : 8000;
    if (chars <= 0) return base;
    return QStringLiteral("%1(%2)").arg(base).arg(std::min(chars, longest));
}

// A type as it stands, or a text type without the length it may have: what it is joined to
// is not known.
QString withoutLength(const QString& type) {
    const QString b = baseOf(type);
    return isText(b) ? b : type;
}

// Result type of a op b, for the arithmetic operators; with `lengths`, texts joined keep
// the sum of their lengths where both are known.
QString arithmeticType(const QString& a, const QString& b, QChar op, bool lengths) {
    if (a.isEmpty() || b.isEmpty()) return withoutLength(a.isEmpty() ? b : a);
    const QString ba = baseOf(a), bb = baseOf(b);
    if (isText(ba) && isText(bb)) {
        if (op != '+') return QString();
        // Text joined with Unicode text is Unicode text; fixed-length texts joined stay fixed.
        const bool wide = ba.startsWith('n') || bb.startsWith('n');
        const bool fixed = (ba == "char" || ba == "nchar") && (bb == "char" || bb == "nchar");
        const QString base = fixed ? QString(wide ? "nchar" : "char") : QString(wide ? "nvarchar" : "varchar");
        const int la = lengthOf(a), lb = lengthOf(b);
        return lengths && la > 0 && lb > 0 ? textType(base, la + lb) : base;
    }
    const QString win = dominantType(a, b);
    const QString bw = baseOf(win);
    if (bw == "decimal" || bw == "numeric") {
        int p1, s1, p2, s2;
        precisionScale(isText(ba) ? win : a, p1, s1);
        precisionScale(isText(bb) ? win : b, p2, s2);
        switch (op.unicode()) {
        case '+': case '-': {
            const int s = std::max(s1, s2);
            return decimalType(std::max(p1 - s1, p2 - s2) + s + 1, s);
        }
        case '*': return decimalType(p1 + p2 + 1, s1 + s2);
        case '/': {
            const int s = std::max(6, s1 + p2 + 1);
            return decimalType(p1 - s1 + s2 + s, s);
        }
        default: return decimalType(std::min(p1 - s1, p2 - s2) + std::max(s1, s2), std::max(s1, s2));
        }
    }
    return win;
}

class Typer {
public:
    Typer(const Tokens& t, const Catalog* cat, const QHash<QString, QString>* vars, const Scope* outer = nullptr, bool lengths = false)
        : t(t), cat(cat), vars(vars), lengths(lengths) {
        scope.outer = outer;
    }

    Scope scope;  // this query's own tables, then those around it

    int matchParen(int i, int e) const { return closingParen(t, i, e); }

    // The type of `col` in one table of a scope; `has` tells whether the table has the column
    // at all (a derived table's column may have a type that cannot be told).
    QString typeIn(const ScopeTable& s, const QString& col, bool& has) const {
        if (s.derived) {
            const auto it = s.columns.find(col.toLower());
            has = it != s.columns.end();
            return has ? *it : QString();
        }
        const QString type = cat->columnType(s.db, s.table, col);
        has = !type.isEmpty();
        return type;
    }

    // A column name binds as SQL Server binds it: a qualified name to the table of that
    // alias, a bare name to the innermost query whose tables have it. Only a name that no
    // table in scope has is looked up across the schema.
    QString columnOf(const QStringList& parts) const {
        if (!cat || parts.isEmpty()) return {};
        const QString col = parts.last();
        bool has = false;
        if (parts.size() >= 2) {
            const QString qual = parts[parts.size() - 2];
            for (const Scope* sc = &scope; sc; sc = sc->outer)
                for (const ScopeTable& s : sc->tables)
                    if (s.alias.compare(qual, Qt::CaseInsensitive) == 0) return typeIn(s, col, has);
            QString db;
            if (parts.size() >= 4 && cat->isDatabase(parts[parts.size() - 4])) db = parts[parts.size() - 4];
            const QString type = cat->columnType(db, qual, col);
            return type.isEmpty() ? cat->columnTypeAnywhere(col) : type;
        }
        for (const Scope* sc = &scope; sc; sc = sc->outer)
            for (const ScopeTable& s : sc->tables) {
                const QString type = typeIn(s, col, has);
                if (has) return type;
            }
        // A name that is no column of the tables at hand (an alias of the select list, a
        // table the catalog does not know).
        return cat->columnTypeAnywhere(col);
    }

    // Tables of the FROM clause that starts at `from` (the FROM token), with their aliases.
    void readSources(int from, int e) {
        static const QSet<QString> ends = {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "EXCEPT", "INTERSECT", "OPTION", "FOR"};
        static const QSet<QString> joinWords = {"JOIN", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "ON", "AND", "OR"};
        int i = from + 1;
        while (i < e) {
            const Token& k = t[i];
            if (k.kind == Tok::Ident && ends.contains(k.upper)) break;
            if (k.kind == Tok::LParen) {
                const int rp = matchParen(i, e);
                // A derived table, (SELECT ...) alias: its columns are the select's.
                const bool afterSep = t[i - 1].isWord("FROM") || t[i - 1].isWord("JOIN") || t[i - 1].kind == Tok::Comma;
                if (afterSep && i + 1 < rp && t[i + 1].isWord("SELECT")) {
                    Typer inner(t, cat, vars, scope.outer, lengths);
                    ScopeTable s;
                    s.derived = true;
                    s.listed = inner.shape(i + 1, rp);
                    for (const ResultColumn& c : s.listed)
                        if (!c.name.isEmpty()) s.columns.insert(c.name.toLower(), c.type);
                    int j = rp + 1;
                    if (j < e && t[j].isWord("AS")) ++j;
                    if (j < e && (t[j].kind == Tok::Quoted || (t[j].kind == Tok::Ident && !ends.contains(t[j].upper) && !joinWords.contains(t[j].upper)))) {
                        s.alias = t[j].text;
                        ++j;
                    }
                    scope.tables.push_back(s);
                    i = j;
                    continue;
                }
                i = rp + 1;
                continue;
            }
            const bool afterSep = t[i - 1].isWord("FROM") || t[i - 1].isWord("JOIN") || t[i - 1].kind == Tok::Comma;
            if (afterSep && k.isName()) {
                QStringList parts;
                int j = i;
                parts << t[j++].text;
                while (j < e && t[j].kind == Tok::Dot) {
                    ++j;
                    if (j < e && t[j].isName()) parts << t[j++].text;
                    else parts << QString();
                }
                ScopeTable s;
                s.table = parts.last();
                if (parts.size() >= 3 && cat && cat->isDatabase(parts[parts.size() - 3])) s.db = parts[parts.size() - 3];
                s.alias = s.table;
                if (j < e && t[j].isWord("AS")) ++j;
                if (j < e && (t[j].kind == Tok::Quoted || (t[j].kind == Tok::Ident && !ends.contains(t[j].upper) && !joinWords.contains(t[j].upper) && !t[j].isWord("WITH")))) {
                    s.alias = t[j].text;
                    ++j;
                }
                scope.tables.push_back(s);
                i = j;
                continue;
            }
            ++i;
        }
    }

    // Type of the expression [b, e).
    QString type(int b, int e) {
        while (e - b >= 2 && t[b].kind == Tok::LParen && matchParen(b, e) == e - 1) {
            if (t[b + 1].isWord("SELECT")) {
                Typer inner(t, cat, vars, &scope, lengths);
                const ResultShape shape = inner.shape(b + 1, e - 1);
                return shape.empty() ? QString() : shape[0].type;
            }
            ++b;
            --e;
        }
        if (b >= e) return {};
        // Binary + and - at this level bind loosest, then * / %.
        for (const char* ops : {"+-", "*/%"}) {
            int depth = 0, caseDepth = 0, at = -1;
            for (int j = b; j < e; ++j) {
                const Token& k = t[j];
                if (k.kind == Tok::LParen) ++depth;
                else if (k.kind == Tok::RParen) --depth;
                else if (k.isWord("CASE")) ++caseDepth;
                else if (k.isWord("END")) --caseDepth;
                else if (depth == 0 && caseDepth == 0 && k.kind == Tok::Op && k.text.size() == 1 && QByteArray(ops).contains(k.text[0].toLatin1()) && j > b &&
                         !(t[j - 1].kind == Tok::Op))
                    at = j;  // the last one: operators group left to right
            }
            if (at > b) return arithmeticType(type(b, at), type(at + 1, e), t[at].text[0], lengths);
        }
        const Token& k = t[b];
        if (k.kind == Tok::Op && (k.text == "-" || k.text == "+")) return type(b + 1, e);
        if (e == b + 1) {
            switch (k.kind) {
            case Tok::String: {
                // A literal's length is its own: 'abc' is a varchar(3). An empty one is left
                // without a length.
                const QString base = k.unicode ? QStringLiteral("nvarchar") : QStringLiteral("varchar");
                return lengths ? textType(base, int(k.text.size())) : base;
            }
            case Tok::Number: {
                const QString s = k.text;
                if (s.contains('e', Qt::CaseInsensitive)) return QStringLiteral("float");
                const int dot = int(s.indexOf('.'));
                // An integer literal is an int that meets decimals with its own digits.
                // A whole literal past int's range is a decimal.
                if (dot < 0) return s.size() > 10 || (s.size() == 10 && s > QLatin1String("2147483647")) ? QStringLiteral("decimal(%1,0)").arg(s.size())
                                                                                                   : QStringLiteral("int(%1)").arg(s.size());
                const int scale = int(s.size()) - dot - 1;
                return decimalType(std::max(int(s.size()) - 1, 1), scale);
            }
            case Tok::Binary:
                return QStringLiteral("varbinary");
            case Tok::Variable: {
                const QString u = k.text.toUpper();
                if (u.startsWith("@@")) return QStringLiteral("int");
                return vars ? vars->value(k.text.toLower()) : QString();
            }
            case Tok::Ident:
                if (k.upper == "NULL") return {};
                [[fallthrough]];
            case Tok::Quoted:
                return columnOf({k.text});
            default:
                return {};
            }
        }
        if (k.isWord("CASE")) {
            // The results follow THEN and ELSE at this CASE's own level. A result whose type
            // is not known here (a view's column, say) leaves the CASE's type unknown too:
            // typing it by its other results would cut "ELSE 0" money to whole numbers.
            QString out;
            bool unknown = false;
            int depth = 0, caseDepth = 0;
            int start = -1;
            for (int j = b; j < e; ++j) {
                const Token& w = t[j];
                if (w.kind == Tok::LParen) ++depth;
                else if (w.kind == Tok::RParen) --depth;
                if (depth != 0) continue;
                if (w.isWord("CASE")) { ++caseDepth; if (caseDepth > 1) continue; }
                if (w.isWord("END") && caseDepth > 1) { --caseDepth; continue; }
                if (caseDepth != 1) continue;
                if (w.isWord("WHEN") || w.isWord("ELSE") || w.isWord("END") || w.isWord("THEN")) {
                    if (start >= 0) {
                        const QString part = type(start, j);
                        if (part.isEmpty() && !(j == start + 1 && t[start].isWord("NULL"))) unknown = true;
                        out = out.isEmpty() ? part : (part.isEmpty() ? out : dominantType(out, part));
                    }
                    start = (w.isWord("THEN") || w.isWord("ELSE")) ? j + 1 : -1;
                }
            }
            return unknown ? QString() : out;
        }
        if (k.isName()) {
            QStringList parts;
            int j = b;
            parts << t[j++].text;
            while (j < e && t[j].kind == Tok::Dot) {
                ++j;
                if (j < e && t[j].isName()) parts << t[j++].text;
                else parts << QString();
            }
            if (j == e) return columnOf(parts);
            if (t[j].kind == Tok::LParen && matchParen(j, e) == e - 1) {
                if (parts.size() > 1) return userFunction(parts);
                return function(parts.last().toUpper(), j, e - 1);
            }
            // An aggregate over a window: SUM(x) OVER (...) has the aggregate's type.
            if (t[j].kind == Tok::LParen && parts.size() == 1) {
                const int rp = matchParen(j, e);
                if (rp + 2 < e && t[rp + 1].isWord("OVER") && t[rp + 2].kind == Tok::LParen && matchParen(rp + 2, e) == e - 1)
                    return function(parts.last().toUpper(), j, rp);
            }
            if (j + 1 < e && t[j].isWord("COLLATE")) return columnOf(parts);
        }
        return {};
    }

    // A user function answers with its declared RETURNS type: Billing..fnX or dbo.fnX.
    QString userFunction(const QStringList& parts) const {
        if (!cat) return {};
        const int n = int(parts.size());
        const QString db = n >= 3 && cat->isDatabase(parts[n - 3]) ? parts[n - 3] : QStringLiteral("Billing");
        return cat->functionType((db + '.' + parts.last()).toLower());
    }

    QString function(const QString& name, int lp, int rp) {
        const auto args = commaSplit(t, lp + 1, rp);
        // An aggregate's DISTINCT does not change its argument's type.
        auto arg = [&](size_t k) {
            if (k >= args.size()) return QString();
            const int from = args[k].first < args[k].second && t[args[k].first].isWord("DISTINCT") ? args[k].first + 1 : args[k].first;
            return type(from, args[k].second);
        };
        auto typeWords = [&](int b, int e) {
            QString s;
            for (int j = b; j < e; ++j) s += t[j].text;
            return s.toLower();
        };
        static const QSet<QString> ints = {"COUNT", "LEN", "CHARINDEX", "PATINDEX", "DATEDIFF", "DATEPART", "YEAR", "MONTH",
                                           "DAY", "ASCII", "UNICODE", "ISNUMERIC", "ISDATE", "DATALENGTH", "SIGN_INT", "@@ROWCOUNT"};
        static const QSet<QString> texts = {"LEFT", "RIGHT", "SUBSTRING", "LTRIM", "RTRIM", "UPPER", "LOWER", "REPLACE", "STR",
                                            "SPACE", "REPLICATE", "REVERSE", "DATENAME", "CHAR", "NCHAR", "STUFF", "NEWID",
                                            "USER_NAME", "SUSER_SNAME", "HOST_NAME", "QUOTENAME"};
        if (ints.contains(name)) return QStringLiteral("int");
        // REPLICATE answers its text's type: a unicode text stays unicode.
        if (name == "REPLICATE" && baseOf(arg(0)).startsWith('n')) return QStringLiteral("nvarchar");
        if (texts.contains(name)) return QStringLiteral("varchar");
        if (name == "GETDATE" || name == "CURRENT_TIMESTAMP") return QStringLiteral("datetime");
        // DATEADD answers the type of its date, a text's as a datetime.
        if (name == "DATEADD") {
            const QString b = baseOf(arg(2));
            return b == "date" || b == "smalldatetime" || b == "datetime2" ? b : QStringLiteral("datetime");
        }
        // A text type written without its length is 30 characters long in a conversion.
        const auto converted = [this](const QString& type) {
            const QString b = baseOf(type);
            return lengths && (b == "varchar" || b == "nvarchar" || b == "char" || b == "nchar") && !type.contains('(') ? textType(b, 30)
                                                                                                                       : type;
        };
        if (name == "CONVERT" && !args.empty()) return converted(typeWords(args[0].first, args[0].second));
        if (name == "CAST") {
            for (int j = rp - 1; j > lp; --j)
                if (t[j].isWord("AS")) return converted(typeWords(j + 1, rp));
            return {};
        }
        if (name == "ISNULL" || name == "NULLIF") {
            const QString a = arg(0);
            return a.isEmpty() ? arg(1) : a;
        }
        if (name == "COALESCE") {
            QString out;
            for (size_t k = 0; k < args.size(); ++k) {
                const QString a = arg(k);
                out = out.isEmpty() ? a : (a.isEmpty() ? out : dominantType(out, a));
            }
            return out;
        }
        if (name == "SUM") {
            const QString a = arg(0);
            const QString ba = baseOf(a);
            if (ba == "decimal" || ba == "numeric") {
                int p, s;
                precisionScale(a, p, s);
                return decimalType(38, s);
            }
            if (ba == "smallmoney") return QStringLiteral("money");
            if (ba == "smallint" || ba == "tinyint" || ba == "bit") return QStringLiteral("int");
            return a;
        }
        if (name == "AVG") {
            const QString a = arg(0);
            const QString ba = baseOf(a);
            if (ba == "decimal" || ba == "numeric") {
                int p, s;
                precisionScale(a, p, s);
                return decimalType(38, std::max(s, 6));
            }
            if (ba == "smallmoney") return QStringLiteral("money");
            if (ba == "smallint" || ba == "tinyint") return QStringLiteral("int");
            return a;
        }
        if (name == "MIN" || name == "MAX" || name == "ABS" || name == "ROUND" || name == "POWER") return arg(0);
        if (name == "CEILING" || name == "FLOOR") {
            const QString a = arg(0);
            const QString ba = baseOf(a);
            if (ba == "decimal" || ba == "numeric") {
                int p, s;
                precisionScale(a, p, s);
                return decimalType(p, 0);
            }
            return a;
        }
        if (name == "SIGN") return arg(0);
        if (name == "SQRT" || name == "RAND" || name == "LOG" || name == "EXP") return QStringLiteral("float");
        if (name == "SCOPE_IDENTITY" || name == "IDENT_CURRENT") return QStringLiteral("int");  // whole numbers, as the program reads them
        if (name == "CURRENT_TRANSACTION_ID") return QStringLiteral("bigint");
        return {};
    }

    // Where the column list of the SELECT at b starts (past DISTINCT and TOP) and ends.
    int listStart(int b, int e) const {
        int i = b + 1;
        if (i < e && (t[i].isWord("DISTINCT") || t[i].isWord("ALL"))) ++i;
        if (i < e && t[i].isWord("TOP")) {
            ++i;
            if (i < e && t[i].kind == Tok::LParen) i = matchParen(i, e) + 1;
            else ++i;
            if (i < e && t[i].isWord("PERCENT")) ++i;
            if (i + 1 < e && t[i].isWord("WITH") && t[i + 1].isWord("TIES")) i += 2;
        }
        return i;
    }
    int listEndOf(int i, int e) const {
        static const QSet<QString> listEnds = {"FROM", "INTO", "WHERE", "GROUP", "ORDER", "HAVING", "UNION", "EXCEPT", "INTERSECT", "OPTION"};
        int depth = 0;
        for (; i < e; ++i) {
            const Token& k = t[i];
            if (k.kind == Tok::LParen) ++depth;
            else if (k.kind == Tok::RParen) --depth;
            else if (depth == 0 && k.kind == Tok::Ident && listEnds.contains(k.upper)) break;
        }
        return i;
    }
    // The tables of the FROM of the select whose list ends at listEnd, past an INTO.
    void readSelectSources(int listEnd, int e) {
        int depth = 0;
        for (int j = listEnd; j < e; ++j) {
            const Token& k = t[j];
            if (k.kind == Tok::LParen) ++depth;
            else if (k.kind == Tok::RParen) --depth;
            else if (depth == 0 && k.isWord("FROM")) { readSources(j, e); break; }
            else if (depth == 0 && (k.isWord("UNION") || k.isWord("EXCEPT") || k.isWord("INTERSECT"))) break;
        }
    }

    // The result columns of the SELECT that starts at b.
    ResultShape shape(int b, int e) {
        ResultShape out;
        if (b >= e || !t[b].isWord("SELECT")) return out;
        const int i = listStart(b, e);
        const int listEnd = listEndOf(i, e);
        readSelectSources(listEnd, e);
        for (auto [ib, ie] : commaSplit(t, i, listEnd)) {
            if (ib >= ie) continue;
            // * and alias.*: the columns of the tables.
            if (t[ie - 1].isOp("*") && (ie - ib == 1 || t[ie - 2].kind == Tok::Dot)) {
                const QString qual = ie - ib >= 3 ? t[ie - 3].text : QString();
                bool found = false;
                for (const ScopeTable& s : scope.tables) {
                    if (!qual.isEmpty() && s.alias.compare(qual, Qt::CaseInsensitive) != 0) continue;
                    if (s.derived) {
                        // A derived table's columns keep the types its select gives them.
                        if (s.listed.empty()) return {};
                        for (const ResultColumn& c : s.listed) out.push_back({c.type, false, c.name});
                        found = true;
                        continue;
                    }
                    const QStringList cols = cat ? cat->columns(s.db, s.table) : QStringList();
                    if (cols.isEmpty()) return {};
                    for (const QString& c : cols) out.push_back({cat->columnType(s.db, s.table, c), false, c});
                    found = true;
                }
                if (!found) return {};
                continue;
            }
            ResultColumn col;
            int xb = ib, xe = ie;
            bool named = false;
            if (ie - ib >= 3 && t[ib].isName() && t[ib + 1].isOp("=")) {  // Name = expr
                xb = ib + 2;
                named = true;
            } else if (ie - ib >= 2 && t[ie - 2].isWord("AS")) {
                xe = ie - 2;
                named = true;
            } else if (ie - ib >= 2 && (t[ie - 1].kind == Tok::Quoted || t[ie - 1].kind == Tok::String ||
                                        (t[ie - 1].kind == Tok::Ident && !t[ie - 1].isWord("END") && !t[ie - 1].isWord("NULL"))) &&
                       t[ie - 2].kind != Tok::Dot && t[ie - 2].kind != Tok::Op && !t[ie - 2].isWord("COLLATE")) {
                xe = ie - 1;
                named = true;
            } else if (ie - ib >= 2 && t[ie - 1].kind == Tok::Ident && t[ie - 2].isWord("END")) {
                xe = ie - 1;  // CASE ... END alias
                named = true;
            }
            if (!named) {
                // A column keeps its name; anything else has none.
                bool column = t[xb].isName() && !(t[xb].kind == Tok::Ident && t[xb].upper == "NULL");
                for (int j = xb + 1; j < xe && column; ++j)
                    column = (t[j].kind == Tok::Dot) || (t[j].isName() && t[j - 1].kind == Tok::Dot);
                col.unnamed = !column;
                if (column) col.name = t[xe - 1].text;
            } else {
                col.name = xb == ib + 2 ? t[ib].text : t[ie - 1].text;
            }
            col.type = type(xb, xe);
            out.push_back(col);
        }
        // A UNION's columns take the type that wins among its branches' (the names are the
        // first branch's).
        int depth = 0;
        for (int j = listEnd; j < e; ++j) {
            const Token& k = t[j];
            if (k.kind == Tok::LParen) ++depth;
            else if (k.kind == Tok::RParen) --depth;
            else if (depth == 0 && (k.isWord("UNION") || k.isWord("EXCEPT") || k.isWord("INTERSECT"))) {
                int next = j + 1;
                if (next < e && t[next].isWord("ALL")) ++next;
                if (next < e && t[next].kind == Tok::LParen) break;  // a parenthesized branch: left as it is
                Typer branch(t, cat, vars, scope.outer, lengths);
                const ResultShape other = branch.shape(next, e);
                if (other.size() == out.size())
                    for (size_t c = 0; c < out.size(); ++c)
                        if (!out[c].type.isEmpty() && !other[c].type.isEmpty()) out[c].type = dominantType(out[c].type, other[c].type);
                break;  // the branch merged the ones after it
            }
        }
        return out;
    }

private:
    const Tokens& t;
    const Catalog* cat;
    const QHash<QString, QString>* vars;
    bool lengths = false;  // texts carry the lengths the server gives them
};

}  // namespace

QString dominantType(const QString& a, const QString& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const QString ba = baseOf(a), bb = baseOf(b);
    const int ra = rank(a), rb = rank(b);
    if ((ba == "decimal" || ba == "numeric") && (bb == "decimal" || bb == "numeric" || isExact(bb))) {
        // Two exact numbers: enough digits for both.
        int p1, s1, p2, s2;
        precisionScale(a, p1, s1);
        precisionScale(b, p2, s2);
        const int s = std::max(s1, s2);
        return decimalType(std::max(p1 - s1, p2 - s2) + s, s);
    }
    if ((bb == "decimal" || bb == "numeric") && isExact(ba)) return dominantType(b, a);
    if (isText(ba) && isText(bb)) {
        // Two texts: the longer length, in the type that wins; none when either has none.
        const int la = lengthOf(a), lb = lengthOf(b);
        return la > 0 && lb > 0 ? textType(ra <= rb ? ba : bb, std::max(la, lb)) : (ra <= rb ? ba : bb);
    }
    return ra <= rb ? a : b;
}

ResultShape resultShape(const Tokens& t, int b, int e, const Catalog* catalog, const QHash<QString, QString>* varTypes, const Scope* outer,
                        bool textLengths) {
    while (e > b && t[e - 1].kind == Tok::Semicolon) --e;
    Typer typer(t, catalog, varTypes, outer, textLengths);
    return typer.shape(b, e);
}

QString expressionType(const Tokens& t, int b, int e, const Catalog* catalog, const QHash<QString, QString>* varTypes, const Scope* scope) {
    Typer typer(t, catalog, varTypes, scope);
    return typer.type(b, e);
}

Scope fromScope(const Tokens& t, int from, int e, const Catalog* catalog, const QHash<QString, QString>* varTypes, const Scope* outer) {
    Typer typer(t, catalog, varTypes, outer);
    if (from >= 0 && from < e && t[from].isWord("FROM")) typer.readSources(from, e);
    return std::move(typer.scope);
}

Scope selectScope(const Tokens& t, int b, int e, const Catalog* catalog, const QHash<QString, QString>* varTypes, const Scope* outer) {
    Typer typer(t, catalog, varTypes, outer);
    if (b < e && t[b].isWord("SELECT")) typer.readSelectSources(typer.listEndOf(typer.listStart(b, e), e), e);
    return std::move(typer.scope);
}

int selectIntoAt(const Tokens& t, int b, int e) {
    if (b >= e || !t[b].isWord("SELECT")) return -1;
    int depth = 0;
    for (int j = b + 1; j < e; ++j) {
        const Token& k = t[j];
        if (k.kind == Tok::LParen) ++depth;
        else if (k.kind == Tok::RParen) --depth;
        else if (depth == 0 && (k.isWord("FROM") || k.isWord("UNION"))) return -1;
        else if (depth == 0 && k.isWord("INTO")) return j;
    }
    return -1;
}

}  // namespace ar::tsql
