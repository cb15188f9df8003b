#pragma once
#include "../Connection.h"

class QSqlField;

namespace ar {

// Opens an ODBC connection (SQL Server through FreeTDS, or any ODBC driver); the SQL text
// goes to the server unchanged.
ConnectionPtr openOdbc(const QString& connectionString);

// A field's value as the program receives it: money and decimal columns (ODBC's
// SQL_NUMERIC and SQL_DECIMAL; SQL Server reports money as a decimal of scale 4) as the
// embedded server gives them, exact Currency up to four decimals, so that a window's
// arithmetic and formatting do not depend on the server it talks to.
QVariant odbcFieldValue(const QSqlField& field, const QVariant& value);

}  // namespace ar
