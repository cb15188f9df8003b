#pragma once
#include "Translator.h"
#include <QHash>

namespace ar::tsql {

// One column of a SELECT's result as SQL Server describes it: its type ("money",
// "decimal(19,4)", "int", "bit", "datetime", "varchar", "float"; empty when it cannot be
// told), and whether it is an expression without a name (SQL Server gives those no name).
struct ResultColumn {
    QString type;
    bool unnamed = false;
    QString name;  // the column's name or alias, where it has one
};
using ResultShape = std::vector<ResultColumn>;

// A table of a FROM clause as a column name binds to it: its alias (the table's own name
// when it has none), and either the table (database and name) or, for a derived table, the
// types of its columns (lower-case name -> type; empty where it cannot be told).
struct ScopeTable {
    QString alias, db, table;
    bool derived = false;
    QHash<QString, QString> columns;
    ResultShape listed;  // a derived table's columns in their order, for its *
};
// The tables a name can bind to, innermost first: a query's own FROM, then the FROM of the
// queries around it (a correlated subquery sees those too).
struct Scope {
    std::vector<ScopeTable> tables;
    const Scope* outer = nullptr;
};

// The tables of the FROM clause whose FROM token is at `from` (up to e).
Scope fromScope(const Tokens& t, int from, int e, const Catalog* catalog, const QHash<QString, QString>* varTypes, const Scope* outer);
// The tables of the FROM clause of the SELECT at b (its list ends before the FROM).
Scope selectScope(const Tokens& t, int b, int e, const Catalog* catalog, const QHash<QString, QString>* varTypes, const Scope* outer);

// The result columns of the SELECT in tokens [b, e), with SQL Server's rules of type
// precedence and of the scale of decimal arithmetic. `varTypes` gives the declared types
// of the variables in scope ("@name" lower case). Empty when [b, e) is no SELECT or a
// column list cannot be told (SELECT * of an unknown table). With `textLengths` a text
// column made of literals, joins and conversions has the length the server gives it
// ("varchar(6)" for C + 'x' of a varchar(5) C), where every part's length is known.
ResultShape resultShape(const Tokens& t, int b, int e, const Catalog* catalog, const QHash<QString, QString>* varTypes,
                        const Scope* outer = nullptr, bool textLengths = false);

// The type of an expression, as above, its column names bound to the tables of `scope`;
// empty when unknown.
QString expressionType(const Tokens& t, int b, int e, const Catalog* catalog, const QHash<QString, QString>* varTypes,
                       const Scope* scope = nullptr);

// The declared length of a text type ("varchar(5)" gives 5); -1 when it has none
// ("varchar(max)", "text").
int lengthOf(const QString& type);

// The type that wins when two types meet in an operator, CASE or COALESCE.
QString dominantType(const QString& a, const QString& b);

// Index of the INTO of a SELECT ... INTO target at the statement's own level; -1 when none.
int selectIntoAt(const Tokens& t, int b, int e);

}  // namespace ar::tsql
