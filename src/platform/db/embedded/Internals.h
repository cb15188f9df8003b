#pragma once
#include "Lexer.h"
#include <QString>
#include <QStringList>

// What the embedded server's own files share: no part of its interface.
namespace ar::embedded {

bool isTextType(const QString& base);
bool isIntType(const QString& base);
bool isDateType(const QString& base);
bool isDecimalType(const QString& base);
// A type's name without its length, precision or scale, lower case ("varchar(20)": "varchar").
QString baseType(const QString& type);
// Scale of an exact numeric type: 4 for money, s of decimal(p,s); -1 for other types.
int scaleOf(const QString& type);
QString quotedName(const QString& name);
// A #table's or table variable's name, qualified with the database that holds them.
QString temporaryTable(const QString& name);
// The database a translated CREATE TABLE or CREATE INDEX makes its object in.
QString schemaOfCreate(const QString& sql);
// SQLite's wording of common failures in SQL Server's, which is what users and the
// windows' handlers expect to see.
QString serverMessage(const QString& msg);
// The #tables tokens [b, e) name, each once.
QStringList workTablesNamed(const tsql::Tokens& t, int b, int e);
// The translated statement writes only the connection's work tables (#tables, table variables)
// or its temporary views, which live in memory, not in the folder's files.
bool writesWorkTablesOnly(const QString& sql);
// A script the program carries among its resources (schema, procedures, demo rows).
QString readResource(const QString& path);

}  // namespace ar::embedded
