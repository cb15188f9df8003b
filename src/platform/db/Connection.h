#pragma once
#include "Recordset.h"
#include "DbError.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace ar {

enum class ParamDirection { Input = 1, Output = 2, InputOutput = 3, ReturnValue = 4 };

struct Parameter {
    QString Name;       // with its "@"
    QVariant Value;
    ParamDirection Direction = ParamDirection::Input;
    int Size = 0;
};

// The one database connection the system works on, mirroring what it used of ADO.
class Connection {
public:
    virtual ~Connection() = default;

    // Runs SQL text: a select, a data statement, a batch, or a stored-procedure call
    // written as its name followed by its arguments. Throws DbError on failure.
    // A failure never leaves a transaction open that the caller did not open itself
    // (a procedure stopped half-way inside its own): that one is rolled back, and the
    // error's text then says that nothing was saved.
    Recordset Execute(const QString& sql);
    Recordset Execute(const QString& sql, long long* recordsAffected);

    // Runs a stored procedure with parameters, filling output parameters' values; a
    // failure is recovered from as Execute's is.
    Recordset ExecuteProcedure(const QString& name, QList<Parameter>& parameters);

    virtual void BeginTrans() = 0;
    virtual void CommitTrans() = 0;
    virtual void RollbackTrans() = 0;
    virtual int TransactionLevel() const = 0;

    int CommandTimeout() const { return m_commandTimeout; }
    virtual void SetCommandTimeout(int seconds) { m_commandTimeout = seconds; }
    QString ConnectionString() const { return m_connectionString; }
    virtual QString ServerName() const = 0;
    virtual bool IsEmbedded() const = 0;

    // Every text sent, in order; tests read it. A long run keeps the latest
    // kStatementLogLimit texts, so the log cannot grow without end.
    static constexpr int kStatementLogLimit = 50000;
    const QStringList& StatementLog() const { return m_log; }
    void ClearStatementLog() { m_log.clear(); }

    // What a call waits for: another copy of the program that holds the data, another copy
    // that is bringing the data folder up to date for its build, or this copy doing so.
    enum class WaitFor { Nothing, AnotherCopy, AnotherCopyBringingUpToDate, BringingUpToDate };
    // Told when a call starts to wait, again every tenth of a second or so while the wait
    // lasts (so that the program can repaint its windows and show what it waits for), and with
    // WaitFor::Nothing when the wait is over, however it ended. One for the run; none by
    // default. The connection refuses a call made from inside the notice as locked: the
    // notice may let windows repaint, never work on the data.
    using LockWaitNotice = std::function<void(WaitFor waitingFor)>;
    static void SetLockWaitNotice(LockWaitNotice notice);
    static const LockWaitNotice& lockWaitNotice();

    // Added to a failure's text when a transaction left open by it was rolled back.
    static QString nothingSavedText() { return QStringLiteral("Nothing was saved."); }
    // The failure's text with nothingSavedText() after it, unless the text already says that
    // nothing was saved (a refusal of the server's own words it so): told once, not twice.
    static QString withNothingSaved(const QString& failure) {
        if (failure.contains(QStringLiteral("nothing was saved"), Qt::CaseInsensitive)) return failure;
        return failure + QStringLiteral("\n\n") + nothingSavedText();
    }

protected:
    virtual Recordset executeText(const QString& sql) = 0;
    virtual Recordset executeProcedure(const QString& name, QList<Parameter>& parameters) = 0;
    // How many transactions the server counts open on this session (@@TRANCOUNT).
    virtual int serverTransactionCount() = 0;
    // Rolls back everything the server holds open on this session.
    virtual void rollbackServerTransactions() = 0;

    void logStatement(const QString& sql) {
        if (m_log.size() >= kStatementLogLimit) m_log.remove(0, kStatementLogLimit / 10);
        m_log.append(sql);
    }
    QString m_connectionString;
    int m_commandTimeout = 30;

private:
    DbError afterFailure(const DbError& error, int ownLevel);
    QStringList m_log;
};

using ConnectionPtr = std::shared_ptr<Connection>;

// "Embedded=<folder>" opens the embedded server on that folder (created and loaded with
// the schema and procedures when new); "Embedded=:memory:" a fresh in-memory one; any
// other string is an ODBC connection string. Throws DbError when it cannot open.
ConnectionPtr openConnection(const QString& connectionString);

// Apostrophes doubled, for a value that enters a quoted literal of SQL text.
QString EscapeQuotes(const QString& text);

}  // namespace ar
