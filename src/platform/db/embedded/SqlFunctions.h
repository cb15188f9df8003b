#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>

struct sqlite3;

namespace ar::tsql {

// What a connection's session has set for the statements it runs: SET DATEFIRST (7,
// Sunday, as us_english has it), and the last identity value given in the running batch or
// procedure (SCOPE_IDENTITY), none until it inserts.
struct Session {
    int dateFirst = 7;
    bool hasScopeIdentity = false;
    qint64 scopeIdentity = 0;
    // @@IDENTITY: the last identity value given in the session, any scope.
    bool hasLastIdentity = false;
    qint64 lastIdentity = 0;
    // The last value given to each column counted by an increment other than 1
    // ("db.table" lower case); it goes on past a rollback.
    QHash<QString, qint64> steppedIdentities;
    // CURRENT_TRANSACTION_ID(): a number of the transaction open on the connection, taken at
    // its first use and given up when it ends. Numbers count on from a random start of the
    // connection's own, so that no two transactions of any connection, process or opening of
    // the folder are given the same one (a number stored by an earlier transaction never
    // stands for a later one); a statement outside a transaction is given its own.
    quint64 transactionNumbers = 0;
    qint64 transactionId = 0;
};

// A batch or procedure as a scope of the session: it starts with no identity value of its
// own, and a procedure's SET DATEFIRST ends with it, as on the server.
class SessionScope {
public:
    SessionScope(Session* s, bool procedure);
    ~SessionScope();
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

private:
    Session* m_session;
    bool m_procedure;
    int m_dateFirst = 7;
    bool m_hasScopeIdentity = false;
    qint64 m_scopeIdentity = 0;
};

// Registers on a SQLite handle the collations TSQL (case-insensitive, blind to trailing
// blanks, as SQL Server's default) and TSQLDATE (dates in any written form, in time
// order) and the functions the translation calls (tsql_add, tsql_convert, ...). Answers
// the connection's session, which lives as long as the handle.
Session* registerFunctions(sqlite3* db, std::function<QDateTime()> clock);

// Takes the next value of an identity column counted by an increment other than 1: the seed
// for the first, then the last value the session gave plus the increment (the first one the
// session gives comes after the table's own). The value is counted as given.
qint64 takeSteppedIdentity(sqlite3* handle, Session& s, const QString& db, const QString& table, const QString& column, qint64 seed,
                           qint64 step);

// The stored text of a date and time: "yyyy-MM-dd HH:mm:ss.zzz".
QString storedDateText(const QDateTime& dt);
// Reads the stored form fast, or any accepted date text; invalid when it is no date.
QDateTime parseDateText(const QString& text);
// True when the text has exactly the stored form of a date.
bool isStoredDateText(const QString& text);
// The date of `n` UTF-8 bytes in the stored form, read without making a text of them;
// invalid when the bytes are not in that form.
QDateTime storedDateOf(const char* bytes, qsizetype n);

// A date as a value of the date type `base` (datetime, smalldatetime, date, datetime2)
// holds it: rounded to the type's step, held to its range. Answers the server's words
// when it is out of range (`from`: the type converted, a varchar when empty), else empty.
QString holdAsDateType(const QString& base, QDateTime& d, const QString& from);

// A text converted to `type` by the conversion CAST(text AS type) makes, for a value given
// outside a statement (a variable, an argument): the value as SQLite holds it (an integer,
// a double, a text, an amount's exact form), or false with the server's words in `error`.
bool convertText(const QString& type, const QString& text, QVariant& out, QString& error);

}  // namespace ar::tsql
