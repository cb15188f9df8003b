#pragma once
#include "ResultShape.h"
#include "platform/numeric/ExactNumber.h"

struct sqlite3;

namespace ar::tsql {

// What SQL Server refuses, refused here as well and in its words: a statement the embedded
// server accepted and the server refuses would work in the demo and fail in a hospital.

// The statements the embedded server does not run (TRY ... CATCH, cursors, INSERT ... EXEC,
// SAVE TRANSACTION, SET IDENTITY_INSERT), refused by name; `i` is where a statement starts.
void refuseUnsupportedStatement(const Tokens& t, int i, int e);

// A variable, table variable's column or table column of a type the server has and the
// embedded server does not keep (time, datetimeoffset) in the DECLARE or CREATE TABLE [b, e):
// refused by name, as a conversion to one is, rather than kept as something else.
void refuseTypesNotKept(const Tokens& t, int b, int e);

// Whether the binary constant (0x41) at `at` stands as an item of its own in the select list
// of the SELECT [b, e), without INTO or UNION: a varbinary read back as it is written, the
// one use of one the embedded server takes; any other is refused by refuseBinaryConstant.
bool binaryConstantAlone(const Tokens& t, int b, int e, int at);
[[noreturn]] void refuseBinaryConstant();

// A windowed function (f(...) OVER (...)) of the statement [b, e) anywhere but in a select
// list or an ORDER BY: in WHERE, HAVING, GROUP BY, a join's ON, an UPDATE's SET or VALUES.
void refuseMisplacedWindows(const Tokens& t, int b, int e);

// The rules of the query whose SELECT is at `select` (up to e; `begin` is where the level's
// text starts): ORDER BY in a derived table, subquery or view without TOP; DISTINCT with an
// ORDER BY item outside its list; ROW_NUMBER() without ORDER BY; a column neither grouped
// nor aggregated. `scope` holds the tables of its FROM.
void checkSelectRules(const Tokens& t, int begin, int select, int e, const Catalog* catalog, const Scope* scope);

// A UNION's column takes the type of highest precedence among its queries: a text written in
// one query where another gives numbers or dates converts to that type, and where it is whole
// numbers must be a whole number. [b, e) is the level; each such text's token goes into
// `unionTexts` with the type it converts to.
void checkUnionTexts(const Tokens& t, int b, int e, const Catalog* catalog, const QHash<QString, QString>* varTypes, const Scope* outer,
                     QHash<int, QString>& unionTexts);

// Whether the subquery whose parenthesis is at `lp` stands where one value is expected
// (after =, in a select list, as an argument), and so must answer one row at most.
bool isScalarSubquery(const Tokens& t, int lp);
// The translated scalar subquery `inner` (the SQLite text of the query in the parentheses
// lp..rp) held to one row at run time; `inner` unchanged when its form answers one row at
// most (TOP 1, an aggregate without GROUP BY, no FROM).
QString singleRowSubquery(const Tokens& t, int lp, int rp, const QString& inner);

// Whether the SELECT INTO column [b, e) of the select list (its alias left out) can hold no
// null whatever its rows: a literal, or ISNULL of anything and a literal.
bool isNeverNull(const Tokens& t, int b, int e);
// The items of the select list of the SELECT at `select`, each without its alias.
std::vector<std::pair<int, int>> selectItems(const Tokens& t, int select, int e);
// Whether a FROM of the query [b, e) joins a table whose rows may be missing (LEFT, RIGHT
// or FULL join): its columns may be null in the result.
bool hasOuterJoin(const Tokens& t, int b, int e);

// Whether v fits the whole-number type `base` (integerRange); any value fits another type.
bool fitsInteger(qint64 v, QStringView base);
// The server's words for a whole number `v` past the range of `base`: smallint and tinyint
// name the value, int and bigint the expression.
QString integerOverflowText(QStringView base, qint64 v);

// The server's words for a text that does not read as money or smallmoney ('abc', '1e3'):
// money takes digits, a point, grouping commas and a currency sign, never an exponent.
QString moneySyntaxText(QStringView base);

// SQLite's "N values for M columns" for the translated INSERT `sql` in SQL Server's words
// (more or fewer values, of a VALUES list or a select list); empty for any other message.
QString countMismatchText(const QString& sqliteMessage, const QString& sql);

// The SQLite functions the rules above call while a statement runs.
void registerRefusalFunctions(sqlite3* db);

}  // namespace ar::tsql
