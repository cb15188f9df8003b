#include "Refusals.h"
#include "../DbError.h"
#include <QRegularExpression>
#include <QSet>
#include <limits>
#include <algorithm>
#include <sqlite3.h>

namespace ar::tsql {

namespace {

const char kSubqueryRows[] =
    "Subquery returned more than 1 value. This is not permitted when the subquery follows =, !=, <, <= , >, >= or when the "
    "subquery is used as an expression.";

[[noreturn]] void refuse(const QString& text) { throw DbError(text); }

bool isAggregate(const Token& k) {
    static const QSet<QString> names = {"SUM", "COUNT", "COUNT_BIG", "MIN", "MAX", "AVG", "STDEV", "STDEVP", "VAR", "VARP"};
    return k.kind == Tok::Ident && names.contains(k.upper);
}

// The clauses of one SELECT, each at the query's own level.
struct Outline {
    int select = -1;
    bool distinct = false;
    int top = -1;          // the TOP word
    QString topCount;      // its count as written, when a plain number
    int listBegin = -1, listEnd = -1;
    int from = -1, group = -1, having = -1, order = -1;
    int end = -1;          // where this SELECT ends: a UNION at its level, or e
    bool compound = false; // a UNION, EXCEPT or INTERSECT follows it at its level
};

Outline outline(const Tokens& t, int s, int e) {
    Outline o;
    o.select = s;
    int i = s + 1;
    if (i < e && (t[i].isWord("DISTINCT") || t[i].isWord("ALL"))) o.distinct = t[i++].isWord("DISTINCT");
    if (i < e && t[i].isWord("TOP")) {
        o.top = i++;
        if (i < e && t[i].kind == Tok::LParen) {
            const int rp = closingParen(t, i, e);
            if (rp == i + 2 && t[i + 1].kind == Tok::Number) o.topCount = t[i + 1].text;
            i = rp + 1;
        } else if (i < e) {
            if (t[i].kind == Tok::Number) o.topCount = t[i].text;
            ++i;
        }
        if (i < e && t[i].isWord("PERCENT")) { o.topCount.clear(); ++i; }
        if (i + 1 < e && t[i].isWord("WITH") && t[i + 1].isWord("TIES")) { o.topCount.clear(); i += 2; }
    }
    o.listBegin = i;
    o.end = e;
    int depth = 0;
    for (int j = i; j < e; ++j) {
        const Token& k = t[j];
        if (k.kind == Tok::LParen) { ++depth; continue; }
        if (k.kind == Tok::RParen) { if (--depth < 0) { o.end = j; break; } continue; }
        if (depth > 0 || k.kind != Tok::Ident) continue;
        if (k.upper == "UNION" || k.upper == "EXCEPT" || k.upper == "INTERSECT") {
            o.compound = true;
            o.end = j;
            break;
        }
        int* clause = nullptr;
        if (k.upper == "FROM") clause = &o.from;
        else if (k.upper == "GROUP" && j + 1 < e && t[j + 1].isWord("BY")) clause = &o.group;
        else if (k.upper == "HAVING") clause = &o.having;
        else if (k.upper == "ORDER" && j + 1 < e && t[j + 1].isWord("BY")) clause = &o.order;
        const bool listEnds = clause || k.upper == "INTO" || k.upper == "WHERE" || k.upper == "OPTION" || k.upper == "FOR";
        if (listEnds && o.listEnd < 0) o.listEnd = j;
        if (clause && *clause < 0) *clause = j;
    }
    if (o.listEnd < 0) o.listEnd = o.end;
    return o;
}

// The end of the clause that starts at `at` (its first token after the keyword words):
// the next clause of the query, or its end.
int clauseEnd(const Outline& o, int at) {
    int end = o.end;
    for (int c : {o.from, o.group, o.having, o.order})
        if (c > at && c < end) end = c;
    return end;
}


bool sameTokens(const Tokens& t, int b1, int e1, int b2, int e2) {
    if (e1 - b1 != e2 - b2) return false;
    for (int k = 0; k < e1 - b1; ++k) {
        const Token& x = t[b1 + k];
        const Token& y = t[b2 + k];
        if (x.kind != y.kind) return false;
        if (x.isName() ? x.text.compare(y.text, Qt::CaseInsensitive) != 0 : x.text != y.text) return false;
    }
    return true;
}

// The item's expression without its alias ("expr AS a", "expr a", "a = expr").
std::pair<int, int> withoutAlias(const Tokens& t, int b, int e) {
    if (e - b >= 3 && t[b].isName() && t[b + 1].isOp("=")) return {b + 2, e};
    if (e - b >= 3 && t[e - 2].isWord("AS")) return {b, e - 2};
    if (e - b >= 2 && t[e - 1].isName() && t[e - 2].kind != Tok::Dot && !(t[e - 1].kind == Tok::Ident && t[e - 1].isWord("END")) &&
        (t[e - 2].isName() || t[e - 2].kind == Tok::RParen || t[e - 2].kind == Tok::String || t[e - 2].kind == Tok::Number))
        return {b, e - 1};
    return {b, e};
}

// The alias an item gives its column; empty when none.
QString aliasOf(const Tokens& t, int b, int e) {
    const auto [xb, xe] = withoutAlias(t, b, e);
    if (xb > b) return t[b].text;
    if (xe < e) return t[e - 1].text;
    return {};
}

// The column name of an item that is a column alone ("a.Code" -> "Code"); empty otherwise.
QString columnNameOf(const Tokens& t, int b, int e) {
    if (e <= b || !t[e - 1].isName()) return {};
    for (int k = b; k < e; ++k)
        if (!(t[k].isName() || t[k].kind == Tok::Dot)) return {};
    return t[e - 1].text;
}

// Words that name no column where they stand.
bool isReservedWord(const Token& k) {
    static const QSet<QString> words = {
        "SELECT", "FROM", "WHERE", "GROUP", "BY", "ORDER", "HAVING", "AND", "OR", "NOT", "IN", "IS", "LIKE", "BETWEEN",
        "AS", "ON", "CASE", "WHEN", "THEN", "ELSE", "END", "NULL", "DISTINCT", "ALL", "EXISTS", "ASC", "DESC", "COLLATE",
        "ESCAPE", "OVER", "PARTITION", "ANY", "SOME", "TOP", "UNION", "CROSS", "JOIN", "INNER", "OUTER", "LEFT", "RIGHT"};
    return k.kind == Tok::Ident && words.contains(k.upper);
}

// The table of the query's own FROM that holds `column`, as SQL Server names it in its
// messages ("alias.Column", "dbo.table.Column"); empty when no table of the FROM holds it.
QString ownColumn(const Scope* scope, const Catalog* catalog, const QString& qualifier, const QString& column) {
    if (!scope) return {};
    for (const ScopeTable& st : scope->tables) {
        if (!qualifier.isEmpty() && st.alias.compare(qualifier, Qt::CaseInsensitive) != 0) continue;
        QString found;
        if (st.derived) {
            if (st.columns.contains(column.toLower())) found = column;
        } else if (catalog) {
            for (const QString& c : catalog->columns(st.db, st.table))
                if (c.compare(column, Qt::CaseInsensitive) == 0) { found = c; break; }
        }
        if (found.isEmpty()) continue;
        const bool aliased = st.alias.compare(st.table, Qt::CaseInsensitive) != 0 || st.derived;
        if (aliased || st.table.startsWith('#')) return st.alias + '.' + found;
        return "dbo." + st.table + '.' + found;
    }
    return {};
}

// A column outside every aggregate and every GROUP BY expression in the select list, the
// HAVING clause or the ORDER BY of a grouped query.
void checkGrouping(const Tokens& t, const Outline& o, const Catalog* catalog, const Scope* scope, bool compoundLevel) {
    std::vector<std::pair<int, int>> groups;
    if (o.group >= 0) groups = commaSplit(t, o.group + 2, clauseEnd(o, o.group + 2));
    auto grouped = [&](int b, int e) {
        for (auto [gb, ge] : groups)
            if (sameTokens(t, b, e, gb, ge)) return true;
        // A column grouped with or without its table's name.
        const QString name = columnNameOf(t, b, e);
        if (name.isEmpty()) return false;
        const QString qualifier = e - b >= 3 ? t[e - 3].text : QString();
        for (auto [gb, ge] : groups) {
            if (columnNameOf(t, gb, ge).compare(name, Qt::CaseInsensitive) != 0) continue;
            const QString gq = ge - gb >= 3 ? t[ge - 3].text : QString();
            if (qualifier.isEmpty() || gq.isEmpty() || qualifier.compare(gq, Qt::CaseInsensitive) == 0) return true;
        }
        return false;
    };
    // The first column of [b, e) outside every aggregate and GROUP BY expression, as the
    // server names it; empty when there is none.
    auto ungrouped = [&](int b, int e) -> QString {
        for (int k = b; k < e;) {
            const Token& tk = t[k];
            // The longest GROUP BY expression that starts here stands for itself.
            int matched = -1;
            for (auto [gb, ge] : groups)
                if (k + (ge - gb) <= e && (ge - gb) > matched && sameTokens(t, k, k + (ge - gb), gb, ge)) matched = ge - gb;
            if (matched > 0) { k += matched; continue; }
            if (tk.kind == Tok::LParen && k + 1 < e && t[k + 1].isWord("SELECT")) { k = closingParen(t, k, e) + 1; continue; }
            if (tk.kind == Tok::Ident && k + 1 < e && t[k + 1].kind == Tok::LParen) {
                const int rp = closingParen(t, k + 1, e);
                if (isAggregate(tk) || (rp + 1 < e && t[rp + 1].isWord("OVER"))) {
                    k = rp + 1;
                    if (k < e && t[k].isWord("OVER")) k = closingParen(t, k + 1, e) + 1;
                    continue;
                }
                // A type or a date part in a function's first place names no column.
                static const QSet<QString> firstIsWord = {"CONVERT", "DATEADD", "DATEDIFF", "DATEPART", "DATENAME", "TRY_CONVERT"};
                k += 2;
                if (firstIsWord.contains(tk.upper) && k < e && t[k].kind == Tok::Ident) {
                    ++k;
                    if (k < e && t[k].kind == Tok::LParen) k = closingParen(t, k, e) + 1;
                }
                continue;
            }
            if (tk.isWord("AS")) {  // CAST(x AS type(n))
                k += 2;
                if (k < e && t[k].kind == Tok::LParen) k = closingParen(t, k, e) + 1;
                continue;
            }
            if (!tk.isName() || isReservedWord(tk)) { ++k; continue; }
            int j = k;
            while (j + 2 < e && t[j + 1].kind == Tok::Dot && t[j + 2].isName()) j += 2;
            const QString qualifier = j > k ? t[j - 2].text : QString();
            const QString shown = ownColumn(scope, catalog, qualifier, t[j].text);
            if (!shown.isEmpty() && !grouped(k, j + 1)) return shown;
            k = j + 1;
        }
        return {};
    };
    static const char kNeither[] = "because it is not contained in either an aggregate function or the GROUP BY clause.";
    const auto items = commaSplit(t, o.listBegin, o.listEnd);
    for (auto [ib, ie] : items) {
        auto [b, e] = withoutAlias(t, ib, ie);
        const QString shown = ungrouped(b, e);
        if (!shown.isEmpty()) refuse(QStringLiteral("Column '%1' is invalid in the select list %2").arg(shown, QLatin1String(kNeither)));
    }
    if (o.having >= 0) {
        const QString shown = ungrouped(o.having + 1, clauseEnd(o, o.having + 1));
        if (!shown.isEmpty()) refuse(QStringLiteral("Column '%1' is invalid in the HAVING clause %2").arg(shown, QLatin1String(kNeither)));
    }
    // The ORDER BY of a compound query orders the union's rows, not this query's groups.
    if (o.order < 0 || o.compound || compoundLevel) return;
    for (auto [ob, oe] : commaSplit(t, o.order + 2, o.end)) {
        if (oe - ob >= 2 && (t[oe - 1].isWord("ASC") || t[oe - 1].isWord("DESC"))) --oe;
        // A position, an alias alone or an item of the select list orders by that column.
        if (oe - ob == 1 && t[ob].kind == Tok::Number) continue;
        bool listed = false;
        for (auto [ib, ie] : items) {
            const auto [xb, xe] = withoutAlias(t, ib, ie);
            if (sameTokens(t, ob, oe, xb, xe) || (oe - ob == 1 && t[ob].text.compare(aliasOf(t, ib, ie), Qt::CaseInsensitive) == 0)) {
                listed = true;
                break;
            }
        }
        if (listed) continue;
        const QString shown = ungrouped(ob, oe);
        if (!shown.isEmpty()) refuse(QStringLiteral("Column \"%1\" is invalid in the ORDER BY clause %2").arg(shown, QLatin1String(kNeither)));
    }
}

bool hasAggregate(const Tokens& t, int b, int e) {
    for (int k = b; k < e; ++k) {
        if (t[k].kind == Tok::LParen && k + 1 < e && t[k + 1].isWord("SELECT")) { k = closingParen(t, k, e); continue; }
        if (isAggregate(t[k]) && k + 1 < e && t[k + 1].kind == Tok::LParen) {
            const int rp = closingParen(t, k + 1, e);
            if (!(rp + 1 < e && t[rp + 1].isWord("OVER"))) return true;
            k = rp;
        }
    }
    return false;
}

void checkDistinctOrder(const Tokens& t, const Outline& o) {
    const auto items = commaSplit(t, o.listBegin, o.listEnd);
    for (auto [ob, oe] : commaSplit(t, o.order + 2, o.end)) {
        if (oe - ob >= 2 && (t[oe - 1].isWord("ASC") || t[oe - 1].isWord("DESC"))) --oe;
        if (oe - ob == 1 && t[ob].kind == Tok::Number) continue;
        bool listed = false;
        const QString name = columnNameOf(t, ob, oe);
        for (auto [ib, ie] : items) {
            const auto [xb, xe] = withoutAlias(t, ib, ie);
            if (sameTokens(t, ob, oe, xb, xe) || (ie - ib == 1 && t[ib].isOp("*"))) { listed = true; break; }
            if (!name.isEmpty() && (name.compare(aliasOf(t, ib, ie), Qt::CaseInsensitive) == 0 ||
                                    (xe == ie && name.compare(columnNameOf(t, xb, xe), Qt::CaseInsensitive) == 0))) {
                listed = true;
                break;
            }
        }
        if (!listed) refuse(QStringLiteral("ORDER BY items must appear in the select list if SELECT DISTINCT is specified."));
    }
}

// An alias of the select list names its column in ORDER BY only alone: inside an expression
// a name is a column of the FROM.
void checkAliasInOrder(const Tokens& t, const Outline& o, const Catalog* catalog, const Scope* scope) {
    QStringList aliases;
    for (auto [ib, ie] : commaSplit(t, o.listBegin, o.listEnd)) {
        const QString a = aliasOf(t, ib, ie);
        if (!a.isEmpty()) aliases << a;
    }
    if (aliases.isEmpty()) return;
    for (auto [ob, oe] : commaSplit(t, o.order + 2, o.end)) {
        if (oe - ob >= 2 && (t[oe - 1].isWord("ASC") || t[oe - 1].isWord("DESC"))) --oe;
        if (oe - ob <= 1) continue;
        for (int k = ob; k < oe; ++k) {
            const Token& n = t[k];
            if (!n.isName() || isReservedWord(n) || (k + 1 < oe && (t[k + 1].kind == Tok::LParen || t[k + 1].kind == Tok::Dot)) ||
                (k > ob && t[k - 1].kind == Tok::Dot))
                continue;
            if (!aliases.contains(n.text, Qt::CaseInsensitive) || !ownColumn(scope, catalog, QString(), n.text).isEmpty()) continue;
            if (!scope) continue;  // without the FROM's tables the name cannot be told from a column
            refuse(QStringLiteral("Invalid column name '%1'.").arg(n.text));
        }
    }
}

// A ranking function needs the order it ranks by.
void checkRanking(const Tokens& t, int b, int e) {
    static const QSet<QString> ranking = {"ROW_NUMBER", "RANK", "DENSE_RANK", "NTILE"};
    for (int k = b; k + 1 < e; ++k) {
        if (t[k].kind != Tok::Ident || !ranking.contains(t[k].upper) || t[k + 1].kind != Tok::LParen) continue;
        const int rp = closingParen(t, k + 1, e);
        if (rp + 2 >= e || !t[rp + 1].isWord("OVER") || t[rp + 2].kind != Tok::LParen) continue;
        const int over = closingParen(t, rp + 2, e);
        bool ordered = false;
        for (int j = rp + 3; j < over; ++j)
            if (t[j].isWord("ORDER")) ordered = true;
        if (!ordered) refuse(QStringLiteral("The function '%1' must have an OVER clause with ORDER BY.").arg(t[k].upper));
    }
}

// Whether the query at `begin` is a view's, a derived table's or a subquery's.
bool isEnclosed(const Tokens& t, int begin) {
    if (begin <= 0) return false;
    if (t[begin - 1].kind == Tok::LParen) return true;
    if (!t[begin - 1].isWord("AS")) return false;
    for (int k = begin - 2; k >= 0 && k >= begin - 8; --k)
        if (t[k].isWord("VIEW")) return true;
    return false;
}


// The settings of the session that change how texts read as dates, which language names
// months and days, and what null does in a comparison or a join of texts. The embedded
// server keeps SQL Server's defaults for us_english (mdy, ANSI_NULLS and
// CONCAT_NULL_YIELDS_NULL on): a statement that sets one to its default is run, one that
// sets it otherwise is refused by name, never answered under the default.
void refuseSessionSetting(const Tokens& t, int i, int e) {
    int j = i + 1;
    if (j >= e || t[j].kind != Tok::Ident) return;
    const QString option = t[j].upper;
    auto value = [&]() -> QString {
        if (j + 1 >= e) return {};
        const Token& v = t[j + 1];
        if (v.kind == Tok::String || v.kind == Tok::Quoted || v.kind == Tok::Ident) return v.text;
        return v.kind == Tok::Variable ? v.text : QString();
    };
    if (option == "DATEFORMAT") {
        const QString format = value();
        if (format.compare(QLatin1String("mdy"), Qt::CaseInsensitive) != 0)
            refuse(QStringLiteral("SET DATEFORMAT %1 is not supported by the embedded server: it reads dates as mdy only.").arg(format));
        return;
    }
    if (option == "LANGUAGE") {
        const QString language = value();
        if (language.compare(QLatin1String("us_english"), Qt::CaseInsensitive) != 0 && language.compare(QLatin1String("English"), Qt::CaseInsensitive) != 0)
            refuse(QStringLiteral("SET LANGUAGE %1 is not supported by the embedded server: it speaks us_english only.").arg(language));
        return;
    }
    // SET ANSI_NULLS, CONCAT_NULL_YIELDS_NULL OFF: the options named before ON or OFF.
    QStringList options;
    for (; j < e && t[j].kind == Tok::Ident && !t[j].isWord("ON") && !t[j].isWord("OFF"); ++j) {
        options << t[j].upper;
        if (j + 1 < e && t[j + 1].kind == Tok::Comma) ++j;
    }
    if (j >= e || !t[j].isWord("OFF")) return;
    for (const char* name : {"ANSI_NULLS", "CONCAT_NULL_YIELDS_NULL"})
        if (options.contains(QLatin1String(name))) refuse(QStringLiteral("SET %1 OFF is not supported by the embedded server.").arg(QLatin1String(name)));
}

// ORDER BY 2 names the select list's second item: a position past the list's end (or 0)
// is refused as the server refuses it. A list with * has a length the text does not tell.
void checkOrderPositions(const Tokens& t, const Outline& o) {
    const auto items = commaSplit(t, o.listBegin, o.listEnd);
    for (auto [ib, ie] : items)
        if (ie > ib && t[ie - 1].isOp("*")) return;
    for (auto [ob, oe] : commaSplit(t, o.order + 2, o.end)) {
        if (oe - ob >= 2 && (t[oe - 1].isWord("ASC") || t[oe - 1].isWord("DESC"))) --oe;
        if (oe - ob != 1 || t[ob].kind != Tok::Number) continue;
        bool whole = false;
        const qint64 position = t[ob].text.toLongLong(&whole);
        if (whole && (position < 1 || position > qint64(items.size())))
            refuse(QStringLiteral("The ORDER BY position number %1 is out of range of the number of items in the select list.").arg(position));
    }
}

// TOP takes a whole number of rows: TOP 2.5 or TOP (1e1) is refused as the server refuses it.
void checkTopCount(const Outline& o) {
    if (o.topCount.contains(u'.') || o.topCount.contains(u'e', Qt::CaseInsensitive))
        refuse(QStringLiteral("The number of rows provided for a TOP or FETCH clauses row count parameter must be an integer."));
}
}  // namespace

void refuseMisplacedWindows(const Tokens& t, int b, int e) {
    static const QSet<QString> taking = {"SELECT", "ORDER"};
    static const QSet<QString> refusing = {"WHERE", "HAVING", "GROUP", "ON", "SET", "VALUES"};
    for (int k = b + 1; k + 1 < e; ++k) {
        if (!t[k].isWord("OVER") || t[k + 1].kind != Tok::LParen || t[k - 1].kind != Tok::RParen) continue;
        // Back from the function's name to the clause it stands in, at its own level: the
        // parentheses of a call or an expression around it are stepped out of; a query in
        // parentheses meets its own SELECT first.
        int depth = 0, j = k - 1;
        for (; j >= b; --j) {
            if (t[j].kind == Tok::RParen) ++depth;
            else if (t[j].kind == Tok::LParen && depth > 0) --depth;
            else if (depth == 0 && t[j].kind == Tok::Ident && (taking.contains(t[j].upper) || refusing.contains(t[j].upper))) break;
        }
        if (j >= b && refusing.contains(t[j].upper)) refuse(QStringLiteral("Windowed functions can only appear in the SELECT or ORDER BY clauses."));
    }
}

bool binaryConstantAlone(const Tokens& t, int b, int e, int at) {
    if (b >= e || !t[b].isWord("SELECT")) return false;
    const Outline o = outline(t, b, e);
    if (o.compound || at < o.listBegin || at >= o.listEnd || (o.listEnd < e && t[o.listEnd].isWord("INTO"))) return false;
    for (auto [ib, ie] : commaSplit(t, o.listBegin, o.listEnd)) {
        if (ib != at) continue;
        if (ie == at + 1) return true;
        // 0x41 AS name, 0x41 name
        return (ie == at + 3 && t[at + 1].isWord("AS") && t[at + 2].isName()) ||
               (ie == at + 2 && (t[at + 1].kind == Tok::Quoted || (t[at + 1].kind == Tok::Ident && !isReservedWord(t[at + 1]))));
    }
    return false;
}

void refuseBinaryConstant() {
    refuse(QStringLiteral("Binary constants (0x...) are not supported by the embedded server but as an item of their own in a select list."));
}

void refuseTypesNotKept(const Tokens& t, int b, int e) {
    for (int j = b + 2; j < e; ++j) {
        if (!t[j].isWord("TIME") && !t[j].isWord("DATETIMEOFFSET")) continue;
        // In a type's place: after a variable (@t time, @t AS time) or after a column's name
        // that opens the list or follows a comma ((c time, ...)); a column named time is not.
        const Token& before = t[j - 1];
        const bool ofVariable = before.kind == Tok::Variable || (before.isWord("AS") && t[j - 2].kind == Tok::Variable);
        const bool ofColumn = before.isName() && (t[j - 2].kind == Tok::LParen || t[j - 2].kind == Tok::Comma);
        if (ofVariable || ofColumn) refuse(QStringLiteral("The data type %1 is not supported by the embedded server.").arg(t[j].text.toLower()));
    }
}

void refuseUnsupportedStatement(const Tokens& t, int i, int e) {
    const Token& k = t[i];
    if (k.kind != Tok::Ident) return;
    auto next = [&](int n) -> const Token& { return t[std::min(i + n, e)]; };
    if ((k.upper == "BEGIN" || k.upper == "END") && (next(1).isWord("TRY") || next(1).isWord("CATCH")))
        refuse(QStringLiteral("TRY ... CATCH is not supported by the embedded server."));
    if (k.upper == "ALTER" && next(1).kind == Tok::Ident) {
        const QString what = next(1).upper == QLatin1String("PROC") ? QStringLiteral("PROCEDURE") : next(1).upper;
        refuse(QStringLiteral("ALTER %1 is not supported by the embedded server.").arg(what));
    }
    if (k.upper == "SAVE" && (next(1).isWord("TRAN") || next(1).isWord("TRANSACTION")))
        refuse(QStringLiteral("SAVE TRANSACTION is not supported by the embedded server."));
    // Explicit identity values would make the translation of an INSERT depend on the session's
    // setting; no statement of the program writes one.
    if (k.upper == "SET" && next(1).isWord("IDENTITY_INSERT"))
        refuse(QStringLiteral("SET IDENTITY_INSERT is not supported by the embedded server."));
    if (k.upper == "SET") refuseSessionSetting(t, i, e);
    const bool cursorDeclared = k.upper == "DECLARE" && next(1).kind == Tok::Ident &&
                                (next(2).isWord("CURSOR") || next(3).isWord("CURSOR") || next(2).isWord("INSENSITIVE") || next(2).isWord("SCROLL"));
    const bool cursorUsed = (k.upper == "OPEN" || k.upper == "CLOSE" || k.upper == "DEALLOCATE") && next(1).kind == Tok::Ident;
    if (cursorDeclared || cursorUsed || (k.upper == "FETCH" && (next(1).isWord("NEXT") || next(1).isWord("FROM") || next(1).isWord("PRIOR") ||
                                                              next(1).isWord("FIRST") || next(1).isWord("LAST"))))
        refuse(QStringLiteral("Cursors are not supported by the embedded server."));
    if (k.upper == "INSERT") {
        int depth = 0;
        for (int j = i + 1; j < e; ++j) {
            if (t[j].kind == Tok::LParen) ++depth;
            else if (t[j].kind == Tok::RParen) --depth;
            else if (depth == 0 && (t[j].isWord("SELECT") || t[j].isWord("VALUES") || t[j].kind == Tok::Semicolon)) return;
            else if (depth == 0 && (t[j].isWord("EXEC") || t[j].isWord("EXECUTE")))
                refuse(QStringLiteral("INSERT ... EXEC is not supported by the embedded server."));
        }
    }
}

void checkSelectRules(const Tokens& t, int begin, int select, int e, const Catalog* catalog, const Scope* scope) {
    const Outline o = outline(t, select, e);
    if (select == begin && o.order >= 0 && o.top < 0 && isEnclosed(t, begin)) {
        // The ORDER BY of a compound query ends its last SELECT: the rule is the level's.
        refuse(QStringLiteral("The ORDER BY clause is invalid in views, inline functions, derived tables, subqueries, and common table "
                              "expressions, unless TOP, OFFSET or FOR XML is also specified."));
    }
    checkRanking(t, o.listBegin, o.listEnd);
    checkTopCount(o);
    if (o.order >= 0 && !o.compound) checkOrderPositions(t, o);
    // A query after a UNION at its level: an ORDER BY there orders the union.
    bool compoundLevel = select != begin;
    if (o.order >= 0 && !o.compound && !compoundLevel) {
        int depth = 0;
        for (int j = begin; j < o.select; ++j) {
            if (t[j].kind == Tok::LParen) ++depth;
            else if (t[j].kind == Tok::RParen) --depth;
            else if (depth == 0 && (t[j].isWord("UNION") || t[j].isWord("EXCEPT") || t[j].isWord("INTERSECT"))) compoundLevel = true;
        }
    }
    if (o.distinct && o.order >= 0 && !o.compound && select == begin && !compoundLevel) checkDistinctOrder(t, o);
    if (o.order >= 0 && !o.compound && select == begin) checkAliasInOrder(t, o, catalog, scope);
    if (o.group >= 0 || hasAggregate(t, o.listBegin, o.listEnd) || (o.having >= 0 && o.from >= 0))
        checkGrouping(t, o, catalog, scope, compoundLevel);
}

void checkUnionTexts(const Tokens& t, int b, int e, const Catalog* catalog, const QHash<QString, QString>* varTypes, const Scope* outer,
                     QHash<int, QString>& unionTexts) {
    std::vector<int> selects{b};
    int depth = 0;
    for (int j = b; j < e; ++j) {
        if (t[j].kind == Tok::LParen) ++depth;
        else if (t[j].kind == Tok::RParen) --depth;
        else if (depth == 0 && t[j].isWord("UNION")) selects.push_back(j + 1 < e && t[j + 1].isWord("ALL") ? j + 2 : j + 1);
    }
    if (selects.size() < 2 || !catalog) return;
    // The number and date types above the texts, highest precedence first.
    static const QStringList above = {"datetime", "smalldatetime", "float", "real", "decimal", "numeric", "money", "smallmoney", "bigint", "int",
                                      "smallint", "tinyint"};
    std::vector<std::vector<std::pair<int, int>>> lists;
    QHash<int, QString> typed;  // column position -> the highest of those types a query gives it
    for (int s : selects) {
        if (s >= e || !t[s].isWord("SELECT")) return;
        const Outline o = outline(t, s, e);
        lists.push_back({});
        const Scope scope = selectScope(t, s, e, catalog, varTypes, outer);
        int c = 0;
        for (auto [ib, ie] : commaSplit(t, o.listBegin, o.listEnd)) {
            const auto item = withoutAlias(t, ib, ie);
            lists.back().push_back(item);
            const QString type = expressionType(t, item.first, item.second, catalog, varTypes, &scope).remove(' ').toLower();
            const qsizetype rank = above.indexOf(type.section('(', 0, 0));
            const qsizetype held = typed.contains(c) ? above.indexOf(typed.value(c).section('(', 0, 0)) : above.size();
            if (rank >= 0 && rank < held) typed.insert(c, type);
            ++c;
        }
    }
    for (const auto& list : lists)
        for (int c = 0; c < int(list.size()); ++c) {
            const auto [ib, ie] = list[size_t(c)];
            if (ie != ib + 1 || t[ib].kind != Tok::String || !typed.contains(c)) continue;
            // The whole numbers take the union's type as int or bigint.
            QString type = typed.value(c);
            qint64 lo, hi;
            if (integerRange(type, lo, hi) && type != QLatin1String("bigint")) type = QStringLiteral("int");
            unionTexts.insert(ib, type);
            if (!integerRange(type, lo, hi)) continue;
            bool number = false;
            t[ib].text.trimmed().toLongLong(&number);
            if (!number && !t[ib].text.trimmed().isEmpty())
                refuse(QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.").arg(t[ib].text, type));
        }
}

bool isScalarSubquery(const Tokens& t, int lp) {
    if (lp <= 0) return false;
    const Token& p = t[lp - 1];
    static const QSet<QString> notScalar = {"IN", "EXISTS", "FROM", "JOIN", "APPLY", "UNION", "ALL", "ANY", "SOME", "EXCEPT",
                                            "INTERSECT", "AS", "INTO", "EXEC", "EXECUTE", "VIEW"};
    if (p.kind == Tok::Ident && notScalar.contains(p.upper)) return false;
    if (p.kind == Tok::LParen) return isScalarSubquery(t, lp - 1);
    if (p.kind == Tok::Comma) {
        // In a FROM list a query is a table; anywhere else a value.
        int depth = 0;
        for (int j = lp - 2; j >= 0; --j) {
            if (t[j].kind == Tok::RParen) ++depth;
            else if (t[j].kind == Tok::LParen && --depth < 0) return true;
            else if (depth == 0 && t[j].kind == Tok::Ident) {
                if (t[j].upper == "FROM") return false;
                if (t[j].upper == "SELECT" || t[j].upper == "WHERE" || t[j].upper == "SET" || t[j].upper == "BY" || t[j].upper == "ON")
                    return true;
            }
        }
        return true;
    }
    if (p.kind == Tok::Semicolon || p.kind == Tok::End) return false;
    return true;
}

QString singleRowSubquery(const Tokens& t, int lp, int rp, const QString& inner) {
    if (lp + 1 >= rp || !t[lp + 1].isWord("SELECT")) return inner;
    const Outline o = outline(t, lp + 1, rp);
    if (o.top >= 0 && o.topCount == QLatin1String("1") && !o.compound) return inner;
    if (o.top < 0 && !o.compound && o.from < 0) return inner;
    if (!o.compound && o.group < 0 && (hasAggregate(t, o.listBegin, o.listEnd) || o.having >= 0)) return inner;
    // A plain query of one column: its column is gathered by the check.
    const auto items = commaSplit(t, o.listBegin, o.listEnd);
    const bool plain = !o.compound && !o.distinct && o.top < 0 && o.group < 0 && o.order < 0 && items.size() == 1 &&
                       withoutAlias(t, items[0].first, items[0].second) == items[0] && inner.startsWith(QLatin1String("SELECT "));
    if (plain) {
        // The top-level FROM of the translation ends the column.
        int depth = 0;
        QChar quote;
        for (int k = 7; k + 6 <= inner.size(); ++k) {
            const QChar c = inner[k];
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                continue;
            }
            if (c == '\'' || c == '"') quote = c;
            else if (c == '(') ++depth;
            else if (c == ')') --depth;
            else if (depth == 0 && c == ' ' && inner.mid(k, 6) == QLatin1String(" FROM "))
                return "SELECT tsql_single(" + inner.mid(7, k - 7) + ")" + inner.mid(k);
        }
    }
    return "SELECT tsql_single(tsql_v) FROM (SELECT NULL AS tsql_v WHERE 0 UNION ALL SELECT * FROM (" + inner + "))";
}

bool fitsInteger(qint64 v, QStringView base) {
    qint64 lo, hi;
    return !integerRange(base, lo, hi) || (v >= lo && v <= hi);
}

QString moneySyntaxText(QStringView base) {
    return QStringLiteral("Cannot convert a char value to %1. The char value has incorrect syntax.").arg(base);
}

QString integerOverflowText(QStringView base, qint64 v) {
    if (base == u"smallint" || base == u"tinyint")
        return QStringLiteral("Arithmetic overflow error for data type %1, value = %2.").arg(base.toString()).arg(v);
    return QStringLiteral("Arithmetic overflow error converting expression to data type %1.").arg(base.toString());
}

QString countMismatchText(const QString& sqliteMessage, const QString& sql) {
    static const QRegularExpression counts("^(\\d+) values for (\\d+) columns$");
    const auto m = counts.match(sqliteMessage);
    if (!m.hasMatch()) return {};
    const bool more = m.captured(1).toInt() > m.captured(2).toInt();
    // The INSERT's own source: its first VALUES or SELECT after the column list.
    const qsizetype values = sql.indexOf(QLatin1String(") VALUES")), select = sql.indexOf(QLatin1String(") SELECT"));
    const bool fromValues = values >= 0 && (select < 0 || values < select);
    if (fromValues)
        return more ? QStringLiteral("There are fewer columns in the INSERT statement than values specified in the VALUES clause. The number of "
                                     "values in the VALUES clause must match the number of columns specified in the INSERT statement.")
                    : QStringLiteral("There are more columns in the INSERT statement than values specified in the VALUES clause. The number of "
                                     "values in the VALUES clause must match the number of columns specified in the INSERT statement.");
    return more ? QStringLiteral("The select list for the INSERT statement contains more items than the insert list. The number of SELECT "
                                 "values must match the number of INSERT columns.")
                : QStringLiteral("The select list for the INSERT statement contains fewer items than the insert list. The number of SELECT "
                                 "values must match the number of INSERT columns.");
}

bool isNeverNull(const Tokens& t, int b, int e) {
    auto literal = [&](int k) { return t[k].kind == Tok::Number || t[k].kind == Tok::String; };
    if (e == b + 1) return literal(b);
    if (e == b + 2 && t[b].isOp("-") && t[b + 1].kind == Tok::Number) return true;
    if (e - b >= 6 && t[b].isWord("ISNULL") && t[b + 1].kind == Tok::LParen && closingParen(t, b + 1, e) == e - 1) {
        const auto args = commaSplit(t, b + 2, e - 1);
        return args.size() == 2 && isNeverNull(t, args[1].first, args[1].second);
    }
    return false;
}

std::vector<std::pair<int, int>> selectItems(const Tokens& t, int select, int e) {
    const Outline o = outline(t, select, e);
    std::vector<std::pair<int, int>> items;
    for (auto [ib, ie] : commaSplit(t, o.listBegin, o.listEnd)) items.push_back(withoutAlias(t, ib, ie));
    return items;
}

bool hasOuterJoin(const Tokens& t, int b, int e) {
    for (int k = b; k + 1 < e; ++k)
        if ((t[k].isWord("LEFT") || t[k].isWord("RIGHT") || t[k].isWord("FULL")) && (t[k + 1].isWord("JOIN") || t[k + 1].isWord("OUTER")))
            return true;
    return false;
}

namespace {

// tsql_single(value): the one value of a subquery's rows; none for no rows, and the
// server's refusal for a second.
struct Single {
    sqlite3_value* value = nullptr;
    bool seen = false;
};

void singleStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* s = static_cast<Single*>(sqlite3_aggregate_context(ctx, sizeof(Single)));
    if (!s) { sqlite3_result_error_nomem(ctx); return; }
    if (s->seen) {
        sqlite3_result_error(ctx, kSubqueryRows, -1);
        return;
    }
    s->seen = true;
    s->value = sqlite3_value_dup(argv[0]);
}

void singleFinal(sqlite3_context* ctx) {
    auto* s = static_cast<Single*>(sqlite3_aggregate_context(ctx, 0));
    if (!s || !s->value) { sqlite3_result_null(ctx); return; }
    sqlite3_result_value(ctx, s->value);
    sqlite3_value_free(s->value);
    s->value = nullptr;
}

}  // namespace

void registerRefusalFunctions(sqlite3* db) {
    sqlite3_create_function(db, "tsql_single", 1, SQLITE_UTF8, nullptr, nullptr, singleStep, singleFinal);
}

}  // namespace ar::tsql
