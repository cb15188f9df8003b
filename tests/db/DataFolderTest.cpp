// Opening a data folder: a folder whose schema is current is only read, an opening that has
// the schema to apply waits for another copy's save instead of failing, and the lock it
// takes is the writer's from the start.
#include "support/TestServer.h"
#include "platform/db/embedded/SqlFunctions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <chrono>
#include <thread>

using namespace ar;
using namespace ar::test;

namespace {

// Each database file's schema version (SQLite raises it at every change of its schema).
QMap<QString, int> schemaVersions(const QString& folder) {
    QMap<QString, int> versions;
    for (const QString& name : EmbeddedServer::databaseNames()) {
        sqlite3* h = nullptr;
        const QString path = QDir(folder).filePath(name + ".db");
        EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "PRAGMA schema_version", -1, &st, nullptr);
        versions.insert(name, sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1);
        sqlite3_finalize(st);
        sqlite3_close(h);
    }
    return versions;
}

// A second connection of another copy of the program, on one of the folder's files.
struct OtherCopy {
    explicit OtherCopy(const QString& path) {
        sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        tsql::registerFunctions(h, [] { return QDateTime::currentDateTime(); });  // the server's collations
    }
    ~OtherCopy() { sqlite3_close(h); }
    int exec(const char* sql) { return sqlite3_exec(h, sql, nullptr, nullptr, nullptr); }
    sqlite3* h = nullptr;
};

TEST(DataFolderOpeningTest, ASecondOpeningWritesNoSchema) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer first(folder.path(), cs, true); }
    const auto before = schemaVersions(folder.path());
    for (int i = 0; i < 2; ++i) {
        EmbeddedServer again(folder.path(), cs, true);
        // Its views answer as they did: the cross-database views are the connection's own.
        EXPECT_GT(again.Execute("SELECT Count(*) FROM Billing..vwVelkLedgerLines").Fields(0).toInt(), 0);
        EXPECT_NO_THROW(again.Execute("SELECT Count(*) FROM Billing..BillingOthersSOA"));
    }
    EXPECT_EQ(schemaVersions(folder.path()), before);
}

TEST(DataFolderOpeningTest, AnOpeningBesideAnotherCopysSaveWaitsForIt) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer first(folder.path(), cs, false); }
    // A folder whose schema is current opens while another copy is in the middle of a save.
    {
        OtherCopy other(QDir(folder.path()).filePath("Billing.db"));
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        ASSERT_EQ(other.exec("INSERT INTO tbBillDailyBill (IDNum, Amount) VALUES ('1', 5)"), SQLITE_OK);
        EXPECT_NO_THROW(EmbeddedServer(folder.path(), cs, false));
        other.exec("COMMIT");
    }
    // A folder last given another schema (an older build's) has it to apply: the opening
    // waits for the save to end, then applies it.
    {
        OtherCopy server(QDir(folder.path()).filePath("server.db"));
        ASSERT_EQ(server.exec("UPDATE SchemaApplied SET Fingerprint = 'older'"), SQLITE_OK);
    }
    OtherCopy other(QDir(folder.path()).filePath("Billing.db"));
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    ASSERT_EQ(other.exec("INSERT INTO tbBillDailyBill (IDNum, Amount) VALUES ('2', 7)"), SQLITE_OK);
    std::thread saver([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        other.exec("COMMIT");
    });
    std::unique_ptr<EmbeddedServer> opened;
    EXPECT_NO_THROW(opened = std::make_unique<EmbeddedServer>(folder.path(), cs, false));
    saver.join();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill").Fields(0).toInt(), 2);
    // It was applied once: the next opening writes nothing.
    opened.reset();
    const auto before = schemaVersions(folder.path());
    { EmbeddedServer again(folder.path(), cs, false); }
    EXPECT_EQ(schemaVersions(folder.path()), before);
}

// Work tables (#tables, table variables) live with the connection that makes them: another
// connection on the folder sees none of them, none reaches the folder's files, and a folder
// opened for reading still lets a procedure make them.
TEST(DataFolderOpeningTest, WorkTablesAreTheConnectionsOwnAndNeverReachTheFolder) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer first(folder.path(), cs, true); }
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    const auto before = schemaVersions(folder.path());
    const QString work = "SELECT IDNum, Amount INTO #work FROM Billing..tbBillDailyBill WHERE Amount > %1 "
                         "DECLARE @kept TABLE (IDNum varchar(20)) INSERT INTO @kept SELECT IDNum FROM #work "
                         "CREATE TABLE #note (Line int) CREATE INDEX ixNote ON #note (Line) INSERT INTO #note VALUES (1) "
                         "SELECT Count(*) FROM @kept JOIN #note ON Line = 1";
    {
        EmbeddedServer one(folder.path(), cs, true);
        EmbeddedServer other(folder.path(), cs, true);
        const int all = one.Execute("SELECT Count(*) FROM Billing..tbBillDailyBill WHERE Amount > 0").Fields(0).toInt();
        ASSERT_GT(all, 0);
        EXPECT_EQ(one.Execute(work.arg(0)).Fields(0).toInt(), all);
        EXPECT_THROW(other.Execute("SELECT Count(*) FROM #work"), DbError);
        EXPECT_EQ(other.Execute(work.arg(999999999)).Fields(0).toInt(), 0);
        EXPECT_EQ(one.Execute("SELECT Count(*) FROM #work").Fields(0).toInt(), all);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), files);
    EXPECT_EQ(schemaVersions(folder.path()), before);

    // The same on a folder that may not be written.
    struct ReadOnly {
        QString path;
        QStringList files;
        void set(bool writable) const {
            const auto bits = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | (writable ? QFile::WriteOwner : QFile::Permissions());
            for (const QString& f : files) QFile::setPermissions(QDir(path).filePath(f), bits);
            QFile::setPermissions(path, bits | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
        }
        ~ReadOnly() { set(true); }
    } readOnly{folder.path(), files};
    readOnly.set(false);
    {
        EmbeddedServer reading(folder.path(), cs, false);
        EXPECT_GT(reading.Execute(work.arg(0)).Fields(0).toInt(), 0);
        EXPECT_THROW(reading.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('1', 5)"), DbError);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), files);
}

}  // namespace
