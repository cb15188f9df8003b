#pragma once
// The script that sets up a hospital's SQL Server for the program: the databases, then their
// tables, indexes, views, functions, triggers and stored procedures, each object after the
// objects it uses, in batches that sqlcmd sends one by one (separated by lines "GO"). It makes
// what is missing and brings what is there up to date (the program's columns added to the
// suite's tables, the ledger lines given their kinds, the program's views, functions, triggers
// and procedures replaced), with its triggers taken off meanwhile: run again, it changes no row.
#include <QSet>
#include <QString>

namespace ar::sqlserver {

QString DeploymentScript();

// The names the T-SQL `text` (of database `db`) gives outside comments and strings, each as
// "db.name" in lower case: "Billing..tbX" and "Billing.dbo.tbX" in Billing, "tbX" and
// "dbo.tbX" in `db`. What a batch may need made before it.
QSet<QString> NamesIn(const QString& text, const QString& db);

}  // namespace ar::sqlserver
