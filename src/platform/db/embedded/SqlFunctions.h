#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

struct sqlite3;

namespace ar::tsql {

// Registers on a SQLite handle the collations TSQL (case-insensitive, blind to trailing
// blanks, as SQL Server's default) and TSQLDATE (dates in any written form, in time
// order) and the functions the translation calls (tsql_add, tsql_convert, ...).
void registerFunctions(sqlite3* db, std::function<QDateTime()> clock);

// The stored text of a date and time: "yyyy-MM-dd HH:mm:ss.zzz".
QString storedDateText(const QDateTime& dt);
// Reads the stored form fast, or any accepted date text; invalid when it is no date.
QDateTime parseDateText(const QString& text);
// True when the text has exactly the stored form of a date.
bool isStoredDateText(const QString& text);
// The date of `n` UTF-8 bytes in the stored form, read without making a text of them;
// invalid when the bytes are not in that form.
QDateTime storedDateOf(const char* bytes, qsizetype n);

}  // namespace ar::tsql
