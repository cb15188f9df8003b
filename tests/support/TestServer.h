#pragma once
#include "platform/db/Connection.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include <gtest/gtest.h>
#include <memory>

namespace ar::test {

// A fresh in-memory embedded server with the schema and procedures loaded. Tests add
// the few rows they need with Run() and may read every statement sent from Log().
class TestServer {
public:
    TestServer();

    EmbeddedServer& server() { return *m_server; }
    ConnectionPtr connection() const { return m_server; }
    Recordset Execute(const QString& sql) { return m_server->Execute(sql); }
    // Runs fixture statements (not logged as the system's own).
    void Run(const QString& script, const QString& db = QStringLiteral("Billing"));
    void Define(const QString& db, const QString& routineScript) { m_server->DefineRoutine(db, routineScript); }
    QStringList Log() const { return m_server->StatementLog(); }
    void ClearLog() { m_server->ClearStatementLog(); }
    // First field of the first row, or an invalid QVariant.
    QVariant Scalar(const QString& sql);
    int Count(const QString& tableOrQuery);
    // The disk fills at the next insert into `table` of `db` (where `condition` on NEW holds,
    // when given): SQLite answers "database or disk is full" and gives the whole transaction
    // back by itself, as it does when the disk really fills. FreeDisk ends it.
    void FillDiskOnInsert(const QString& db, const QString& table, const QString& condition = {});
    void FillDiskOnUpdate(const QString& db, const QString& table);
    void FreeDisk(const QString& db);
    // Another copy holds the data past the wait at the next update of `table` of `db`: the
    // statement fails with SQLite's "database is locked". LetGo ends it.
    void LockOnUpdate(const QString& db, const QString& table);
    void LetGo(const QString& db);

private:
    std::shared_ptr<EmbeddedServer> m_server;
};

// A parameterised case's name as GoogleTest accepts it: letters and digits, '_' for the rest.
std::string caseName(const char* text);

// A test fixture holding one TestServer per test.
class DbTest : public ::testing::Test {
protected:
    TestServer db;
};

}  // namespace ar::test
