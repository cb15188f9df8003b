#pragma once
#include "Lexer.h"
#include <QHash>
#include <QStringList>

namespace ar::tsql {

enum class ColumnClass { Unknown, Text, Date, Bit, Number };

// The database that holds the connection's #tables and table variables: in memory, attached
// when the connection opens. Kept apart from "temp", where the views that read several
// databases live: making or dropping a #table changes only this database's schema, so the
// statements that read those views stay prepared.
inline const QString kTemporaryTablesDb = QStringLiteral("tempdb");

// What the translation needs to know of the schema.
class Catalog {
public:
    virtual ~Catalog() = default;
    virtual bool isDatabase(const QString& name) const = 0;
    // Class of a column of a table (db may be empty: any database holding the table).
    virtual ColumnClass columnClass(const QString& db, const QString& table, const QString& column) const = 0;
    virtual QStringList columns(const QString& db, const QString& table) const = 0;
    // Class of a column name across every table that has it: Unknown unless all agree.
    virtual ColumnClass columnClassAnywhere(const QString& column) const = 0;
    // SQL Server's type of a column ("money", "decimal(9,2)", "varchar", "int", "bit",
    // "datetime", "float"), lower case; empty when the column is not known.
    virtual QString columnType(const QString& db, const QString& table, const QString& column) const { return {}; }
    // The type of a column name across every table that has it: empty unless all agree.
    virtual QString columnTypeAnywhere(const QString& column) const { return {}; }
    // The RETURNS type of a user function ("db.name"), lower case; empty when not known.
    virtual QString functionType(const QString& qualifiedName) const { return {}; }
    // A user function whose body is one RETURN of an expression, as SQLite text with its
    // parameters left as "@name" (lower case, `params`, of the types `types`): a call is
    // that expression with the arguments put in the parameters' places. False for any other.
    virtual bool inlineFunction(const QString& qualifiedName, QString& body, QStringList& params, QStringList& types) const {
        return false;
    }
    // Whether a view of a database is kept among the connection's temporary objects (a view
    // that reads other databases than its own must be).
    virtual bool isTemporaryView(const QString& db, const QString& name) const { return false; }
    // Whether the column is its table's IDENTITY column, whose values the server gives.
    virtual bool isIdentity(const QString& db, const QString& table, const QString& column) const { return false; }
};

// Whether a value of type `from` is the same value as type `to`: the same type, or an int
// literal (typed "int(N)" by its digits) as an int.
bool convertsToItself(const QString& from, const QString& to);

// SQL Server's type of a column from the type SQLite declares for it, and back.
QString typeOfDeclared(const QString& declared);
QString declaredTypeOf(const QString& tsqlType);

// Translates one T-SQL statement (tokens [begin, end)) into SQLite's dialect. Variables
// stay as SQLite named parameters "@name" (lower case), bound by the caller.
// `defaultDb` qualifies the objects that CREATE TABLE / CREATE INDEX make.
// With `params`, the literals whose value does not change the statement's form become
// numbered parameters "?N" (N counting from 1); `params` receives their token indices in
// order, so one translation and one prepared statement serve every statement of the
// same shape.
// `varTypes` gives the declared types of the variables in scope ("@name" lower case).
// `scopeFrom`, when not -1, is the index of the FROM token whose tables the column names of
// [begin, end) bind to (the items of SELECT @v = expr FROM ... are translated apart).
QString translate(const Tokens& tokens, size_t begin, size_t end, const Catalog* catalog,
                  const QString& defaultDb = QString(), std::vector<int>* params = nullptr,
                  const QHash<QString, QString>* varTypes = nullptr, int scopeFrom = -1);

// True for a number literal whose value decides the form of its statement's translation,
// so that it is written into the text, never passed as a parameter: statements that differ
// in such a literal are not of one shape.
bool numberShapesStatement(const QString& text);

// Appends to `key` what of the literal `k` its statement's translation and its result's types
// depend on besides the value it passes: statements whose literals differ only in values of
// the same kind share one translation.
void appendLiteralKind(const Token& k, QString& key);

// A date-and-time text in any form the system writes ("mm/dd/yyyy", with a time, ISO,
// an empty text for 1900-01-01) as the stored form "yyyy-MM-dd HH:mm:ss.zzz";
// a null QString when the text is not a date.
QString normalizeDateText(const QString& text);
// The server's words for a text that cannot become a datetime.
QString dateConversionError(const QString& text);

}  // namespace ar::tsql
