#include "TestServer.h"

#include <sqlite3.h>

namespace ar::test {

TestServer::TestServer() : m_server(std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false)) {}

void TestServer::Run(const QString& script, const QString& db) { m_server->RunScript(db, script); }

QVariant TestServer::Scalar(const QString& sql) {
    Recordset rs = m_server->Execute(sql);
    if (rs.FieldCount() == 0 || rs.Eof()) return QVariant();
    return rs.Fields(0);
}

std::string caseName(const char* text) {
    std::string n = text;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

int TestServer::Count(const QString& tableOrQuery) {
    const QString sql = tableOrQuery.trimmed().startsWith("select", Qt::CaseInsensitive)
                            ? tableOrQuery
                            : "SELECT COUNT(*) FROM " + tableOrQuery;
    return Scalar(sql).toInt();
}

namespace {
void runOnEngine(EmbeddedServer& server, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(server.Handle(), sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString text = QString::fromUtf8(error);
        sqlite3_free(error);
        throw DbError(text);
    }
}
}  // namespace

static void fillDiskOn(EmbeddedServer& server, const QString& event, const QString& db, const QString& table, const QString& condition) {
    runOnEngine(server, "CREATE TRIGGER " + db + ".trDiskFull BEFORE " + event + " ON " + table +
                            (condition.isEmpty() ? QString() : " WHEN " + condition) +
                            " BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END");
}

void TestServer::FillDiskOnInsert(const QString& db, const QString& table, const QString& condition) {
    fillDiskOn(*m_server, "INSERT", db, table, condition);
}

void TestServer::FillDiskOnUpdate(const QString& db, const QString& table) { fillDiskOn(*m_server, "UPDATE", db, table, {}); }

void TestServer::FreeDisk(const QString& db) { runOnEngine(*m_server, "DROP TRIGGER " + db + ".trDiskFull"); }

void TestServer::LockOnUpdate(const QString& db, const QString& table) {
    runOnEngine(*m_server, "CREATE TRIGGER " + db + ".trLocked BEFORE UPDATE ON " + table +
                               " BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
}

void TestServer::LetGo(const QString& db) { runOnEngine(*m_server, "DROP TRIGGER " + db + ".trLocked"); }

}  // namespace ar::test
