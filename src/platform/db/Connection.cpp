#include "Connection.h"
#include "embedded/EmbeddedConnection.h"
#include "sqlserver/OdbcConnection.h"

namespace ar {

Recordset Connection::Execute(const QString& sql) {
    const int own = TransactionLevel();
    try {
        return executeText(sql);
    } catch (const DbError& e) {
        throw afterFailure(e, own);
    }
}

Recordset Connection::ExecuteProcedure(const QString& name, QList<Parameter>& parameters) {
    const int own = TransactionLevel();
    try {
        return executeProcedure(name, parameters);
    } catch (const DbError& e) {
        throw afterFailure(e, own);
    }
}

// A procedure that failed half-way may leave its transaction open (one without
// XACT_ABORT or a CATCH that rolls back, or a server that abandons the procedure at
// its first error). Left open, it would hold what the procedure did, refuse the next
// BeginTrans, and take every later statement into a transaction nobody commits. More
// open than the caller opened is rolled back here; a transaction the caller opened
// and still holds alone is the caller's to end, with what it did before the failure.
DbError Connection::afterFailure(const DbError& error, int ownLevel) {
    int count = 0;
    try {
        count = serverTransactionCount();
    } catch (const DbError&) {
        return error;  // the connection itself is gone: nothing more can be done here
    }
    if (count == ownLevel) return error;
    // Fewer open than the caller opened: the server ended the caller's transaction
    // (XACT_ABORT, or a procedure's ROLLBACK), and nothing of it is kept either.
    if (count > ownLevel) {
        try {
            rollbackServerTransactions();
        } catch (const DbError&) {
            // The failure being reported is the statement's own.
        }
    }
    return DbError(withNothingSaved(error.Description()), error.NativeError());
}

Recordset Connection::Execute(const QString& sql, long long* recordsAffected) {
    Recordset rs = Execute(sql);
    if (recordsAffected) *recordsAffected = rs.RecordsAffected();
    return rs;
}

ConnectionPtr openConnection(const QString& connectionString) {
    static const QString kEmbedded = QStringLiteral("Embedded=");
    const QString cs = connectionString.trimmed();
    if (cs.startsWith(kEmbedded, Qt::CaseInsensitive))
        return openEmbedded(cs.mid(kEmbedded.size()).trimmed(), cs);
    return openOdbc(cs);
}

namespace {
Connection::LockWaitNotice& lockWaitNoticeSlot() {
    static Connection::LockWaitNotice notice;
    return notice;
}
}  // namespace

void Connection::SetLockWaitNotice(LockWaitNotice notice) { lockWaitNoticeSlot() = std::move(notice); }
const Connection::LockWaitNotice& Connection::lockWaitNotice() { return lockWaitNoticeSlot(); }

QString EscapeQuotes(const QString& text) {
    QString out = text;
    out.replace('\'', QStringLiteral("''"));
    return out;
}

}  // namespace ar
