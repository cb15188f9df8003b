// Opening a data folder: a folder whose schema is current is only read, an opening that has
// the schema to apply waits for another copy's save instead of failing, and the lock it
// takes is the writer's from the start. Each file is checked for its own schema: one restored
// from an older backup is brought up to date, and copies opening a new folder together make
// it once.
#include "support/Answers.h"
#include "support/TestServer.h"
#include "platform/db/embedded/SqlFunctions.h"
#include "platform/db/StorageFailure.h"
#include "platform/vb/Currency.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Every file of the folder and a hash of its bytes: what an opening that writes nothing
// leaves as it was.
QMap<QString, QByteArray> contents(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile f(QDir(folder).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        files.insert(name, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return files;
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
    const auto bytes = contents(folder.path());
    for (int i = 0; i < 2; ++i) {
        EmbeddedServer again(folder.path(), cs, true);
        // Its views answer as they did: the cross-database views are the connection's own.
        EXPECT_GT(again.Execute("SELECT Count(*) FROM Billing..vwVelkLedgerLines").Fields(0).toInt(), 0);
        EXPECT_NO_THROW(again.Execute("SELECT Count(*) FROM Billing..BillingOthersSOA"));
    }
    EXPECT_EQ(schemaVersions(folder.path()), before);
    EXPECT_EQ(contents(folder.path()), bytes) << "not a byte of the folder was written";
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
        OtherCopy older(QDir(folder.path()).filePath("Patient_Data.db"));
        ASSERT_EQ(older.exec("PRAGMA application_id = 12345"), SQLITE_OK);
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

// How a database file comes to hold another schema than this build's.
struct RestoreCase {
    const char* name;
    std::function<void(const QString& folder, const QString& older)> make;
};

// A folder whose Billing.db lacks a table this build's schema has, as a backup made before
// that table was added would.
void dropLineKinds(const QString& folder) {
    OtherCopy billing(QDir(folder).filePath("Billing.db"));
    ASSERT_EQ(billing.exec("DROP TABLE tbVelkLineKind"), SQLITE_OK);
}

void copyBilling(const QString& from, const QString& to) {
    QFile::remove(QDir(to).filePath("Billing.db"));
    ASSERT_TRUE(QFile::copy(QDir(from).filePath("Billing.db"), QDir(to).filePath("Billing.db")));
}

// A folder of a build whose line tables kept each line's kind in a column of their own, which
// this build reads from the table of kinds by revenue code instead.
void keepKinds(const QString& folder) {
    OtherCopy billing(QDir(folder).filePath("Billing.db"));
    for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"}) {
        ASSERT_EQ(billing.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN KindNo").arg(table).toUtf8().constData()), SQLITE_OK);
        ASSERT_EQ(billing.exec(QStringLiteral("UPDATE %1 SET KindNo = 0").arg(table).toUtf8().constData()), SQLITE_OK);
    }
    ASSERT_EQ(billing.exec("PRAGMA application_id = 778"), SQLITE_OK);
}

// The same, the column written by triggers after each row, holding a kind no longer right.
void keepKindsByTriggers(const QString& folder) {
    keepKinds(folder);
    OtherCopy billing(QDir(folder).filePath("Billing.db"));
    for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"}) {
        for (const char* when : {"added", "changed"})
            ASSERT_EQ(billing.exec(QStringLiteral("CREATE TRIGGER \"%1 KindNo %2\" AFTER %3 ON %1 BEGIN UPDATE %1 SET KindNo = 0 WHERE rowid = NEW.rowid; END")
                                       .arg(table, when, QLatin1String(when == QLatin1String("added") ? "INSERT" : "UPDATE OF RevenueID"))
                                       .toUtf8()
                                       .constData()),
                      SQLITE_OK);
    }
}

// A folder of the build before each bill kept its paying account: the bills' table lacks
// the column and its index, and no view reads it.
void dropPayingAccounts(const QString& folder) {
    OtherCopy billing(QDir(folder).filePath("Billing.db"));
    QStringList views;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(billing.h, "SELECT name FROM sqlite_master WHERE type = 'view' AND sql LIKE '%PayingAccount%'", -1, &st, nullptr),
              SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) views << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString& view : views) ASSERT_EQ(billing.exec(("DROP VIEW \"" + view + "\"").toUtf8().constData()), SQLITE_OK);
    ASSERT_EQ(billing.exec("DROP INDEX ixVelkMaster_PayingAccount"), SQLITE_OK);
    ASSERT_EQ(billing.exec("ALTER TABLE tbVelkMaster DROP COLUMN PayingAccount"), SQLITE_OK);
    ASSERT_EQ(billing.exec("PRAGMA application_id = 779"), SQLITE_OK);
}

// A folder of the build before each line carried the number of its kind: the line tables lack
// the column, and no view reads it.
void dropLineKindNumbers(const QString& folder) {
    OtherCopy billing(QDir(folder).filePath("Billing.db"));
    QStringList views;
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(billing.h, "SELECT name FROM sqlite_master WHERE type = 'view' AND sql LIKE '%LineKindNo%'", -1, &st, nullptr), SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) views << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString& view : views) ASSERT_EQ(billing.exec(("DROP VIEW \"" + view + "\"").toUtf8().constData()), SQLITE_OK);
    for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"})
        ASSERT_EQ(billing.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN LineKindNo").arg(table).toUtf8().constData()), SQLITE_OK);
    ASSERT_EQ(billing.exec("PRAGMA application_id = 780"), SQLITE_OK);
}

const RestoreCase kRestores[] = {
    {"a table dropped from the file", [](const QString& folder, const QString&) { dropLineKinds(folder); }},
    {"a file whose lines keep their kind", [](const QString& folder, const QString&) { keepKinds(folder); }},
    {"a file whose lines keep their kind by triggers", [](const QString& folder, const QString&) { keepKindsByTriggers(folder); }},
    {"a file whose bills keep no paying account", [](const QString& folder, const QString&) { dropPayingAccounts(folder); }},
    {"a file whose lines carry no number of their kind", [](const QString& folder, const QString&) { dropLineKindNumbers(folder); }},
    {"an older backup of the file copied in",
     [](const QString& folder, const QString& older) {
         dropLineKinds(older);
         OtherCopy mark(QDir(older).filePath("Billing.db"));
         ASSERT_EQ(mark.exec("PRAGMA application_id = 777"), SQLITE_OK);  // the older schema's mark
         copyBilling(older, folder);
     }},
    {"a file of a build that kept no mark, copied from another folder",
     [](const QString& folder, const QString& older) {
         dropLineKinds(older);
         OtherCopy mark(QDir(older).filePath("Billing.db"));
         ASSERT_EQ(mark.exec("PRAGMA application_id = 0"), SQLITE_OK);
         copyBilling(older, folder);
     }},
};

// A folder of a build before the bills' tables moved their change number themselves (nor kept
// the numbers) has both from its next opening, in every copy that opens it: a line written by
// one copy moves its bill's number for the other. A trigger is the schema's, not a statement's.
TEST(DataFolderOpeningTest, AnOlderFolderMovesTheBillsNumbersFromItsNextOpening) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer first(folder.path(), cs, false); }
    {
        OtherCopy billing(QDir(folder.path()).filePath("Billing.db"));
        ASSERT_EQ(billing.exec("DROP TABLE tbVelkBillVersion"), SQLITE_OK);
        ASSERT_EQ(billing.exec("PRAGMA application_id = 780"), SQLITE_OK);
    }
    EmbeddedServer opened(folder.path(), cs, false);
    EmbeddedServer other(folder.path(), cs, false);
    const QString version = QStringLiteral("SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = 'OV1'");
    opened.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('OV1', 'LB', 100, 'D')");
    EXPECT_EQ(answerOf(other, version).toStdString(), "1");
    other.Execute("UPDATE Billing..tbBillDailyBill SET Amount = 90 WHERE IDNum = 'OV1'");
    EXPECT_EQ(answerOf(opened, version).toStdString(), "2");
    EXPECT_EQ(errorOf(opened, "CREATE TRIGGER trOwn ON tbBillDailyBill AFTER INSERT AS SELECT 1").toStdString(),
              "CREATE TRIGGER is supported by the embedded server in its schema scripts only.");
}

// A folder of a build whose Medicare payment writer posted the mark "M" (a line no kind reads,
// lowering no bill) holds, once brought up to date, the medicare deduction's credit the writer
// posts now: the line is a credit of its kind and the bill is lower by it. A line of another
// code with that mark is not the writer's and stays as it was; the opening after writes nothing.
TEST(DataFolderOpeningTest, AnOlderFoldersMedicarePaymentsAreTheDeductionsCredits) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    {
        EmbeddedServer first(folder.path(), cs, false);
        first.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('OM1', 'LB', 10000, 'D')");
    }
    {
        OtherCopy billing(QDir(folder.path()).filePath("Billing.db"));
        ASSERT_EQ(billing.exec("INSERT INTO tbBillDailyBill (IDNum, RefNum, RevenueID, Quantity, Amount, DrCr, LineKindNo) VALUES "
                               "('OM1', 'PHIC1', 'MC', 1, 2500, 'M', 0), ('OM1', 'X1', 'LB', 1, 40, 'M', 0)"),
                  SQLITE_OK);
        ASSERT_EQ(billing.exec("PRAGMA application_id = 780"), SQLITE_OK);
    }
    const QString lines = QStringLiteral(
        "SELECT RevenueID + ' ' + DrCr + ' ' + LineKind AS Line FROM Billing..vwVelkLedgerLines WHERE IDNum = 'OM1' ORDER BY RevenueID");
    const QString bill = QStringLiteral(
        "SELECT Convert(varchar(20), Sum(HospitalAmount)) + ' ' + Convert(varchar(20), Sum(HospitalCredit)) + ' ' + "
        "Convert(varchar(20), Sum(CASE WHEN Paid = 1 THEN HospitalAmount ELSE 0 END)) FROM Billing..vwVelkLedgerLines WHERE IDNum = 'OM1'");
    {
        EmbeddedServer opened(folder.path(), cs, false);
        QStringList read;
        for (Recordset rs = opened.Execute(lines); !rs.Eof(); rs.MoveNext()) read << rs.Text("Line");
        EXPECT_EQ(read.join(", "), "LB D CHARGE, LB M NONE, MC C MEDICARE");
        // Charged 10,000.00, less the deduction of 2,500.00, which no account paid.
        EXPECT_EQ(answerOf(opened, bill).toStdString(), "'7500.00 2500.00 0.00'");
    }
    const auto bytes = contents(folder.path());
    { EmbeddedServer again(folder.path(), cs, false); }
    EXPECT_EQ(contents(folder.path()), bytes);
}

TEST(DataFolderOpeningTest, AFileHoldingAnotherSchemaIsBroughtUpToDateAtTheNextOpening) {
    for (const RestoreCase& c : kRestores) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder, older;
        const QString cs = "Embedded=" + folder.path();
        int lines = 0, kinds = 0;
        QString owed;
        const QString ledger = QStringLiteral("SELECT Count(*), Sum(HospitalAmount), Sum(FeeAmount), Sum(HospitalPayment) FROM Billing..vwVelkLedgerLines");
        auto figures = [&](EmbeddedServer& s) {
            Recordset rs = s.Execute(ledger);
            return QStringLiteral("%1 %2 %3 %4").arg(rs.Fields(0).toInt()).arg(rs.Fields(1).toDouble()).arg(rs.Fields(2).toDouble()).arg(rs.Fields(3).toDouble());
        };
        {
            EmbeddedServer first(folder.path(), cs, true);
            lines = first.Execute("SELECT Count(*) FROM Billing..vwVelkLedgerLines").Fields(0).toInt();
            kinds = first.Execute("SELECT Count(*) FROM Billing..tbVelkLineKind").Fields(0).toInt();
            owed = figures(first);
            ASSERT_GT(lines, 0);
        }
        { EmbeddedServer(older.path(), "Embedded=" + older.path(), true); }
        c.make(folder.path(), older.path());
        {
            EmbeddedServer opened(folder.path(), cs, true);
            EXPECT_EQ(opened.Execute("SELECT Count(*) FROM Billing..tbVelkLineKind").Fields(0).toInt(), kinds);
            EXPECT_EQ(opened.Execute("SELECT Count(*) FROM Billing..vwVelkLedgerLines").Fields(0).toInt(), lines);
            // Every line has its kind again, and a line posted now is given its own.
            EXPECT_EQ(figures(opened), owed);
            opened.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, DrCr, Amount) VALUES ('R1', 'PY', 'C', 5)");
            EXPECT_EQ(opened.Execute("SELECT LineKind FROM Billing..vwVelkLedgerLines WHERE IDNum = 'R1'").Fields(0).toString(), "PAYMENT");
            opened.Execute("UPDATE Billing..tbBillDailyBill SET RevenueID = 'CD' WHERE IDNum = 'R1'");
            EXPECT_EQ(opened.Execute("SELECT LineKind FROM Billing..vwVelkLedgerLines WHERE IDNum = 'R1'").Fields(0).toString(), "DISCOUNT");
            opened.Execute("DELETE FROM Billing..tbBillDailyBill WHERE IDNum = 'R1'");
            // Every bill has its paying account again, found through its index: a bill naming
            // no account is its patient's.
            opened.Execute("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, AccountNum) VALUES ('R2', 'H77', ' ')");
            EXPECT_EQ(opened.Execute("SELECT IDNum FROM Billing..vwVelkBillPayers WHERE AccountNum = 'h77'").Fields(0).toString(), "R2");
            opened.Execute("DELETE FROM Billing..tbVelkMaster WHERE IDNum = 'R2'");
            // The lines keep their indexes.
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(opened.Handle(), "SELECT Count(*) FROM Billing.sqlite_master WHERE type = 'index' AND tbl_name = 'tbBillDailyBill'", -1, &st, nullptr);
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
            EXPECT_EQ(sqlite3_column_int(st, 0), 4);
            sqlite3_finalize(st);
        }
        // Brought up to date once: the opening after it writes nothing.
        const auto bytes = contents(folder.path());
        { EmbeddedServer again(folder.path(), cs, true); }
        EXPECT_EQ(contents(folder.path()), bytes);
    }
}

// A file copied from a current folder is current as it stands.
TEST(DataFolderOpeningTest, AFileCopiedFromACurrentFolderOpensWithNoWrite) {
    QTemporaryDir folder, other;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer first(folder.path(), cs, true); }
    { EmbeddedServer(other.path(), "Embedded=" + other.path(), true); }
    copyBilling(other.path(), folder.path());
    const auto bytes = contents(folder.path());
    { EmbeddedServer opened(folder.path(), cs, true); }
    EXPECT_EQ(contents(folder.path()), bytes);
}

// A folder that may not be written and would need its schema applied is refused in a
// sentence before anything is opened, and left as it was.
TEST(DataFolderOpeningTest, AReadOnlyFolderThatNeedsBringingUpToDateSaysSo) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer first(folder.path(), cs, true); }
    dropLineKinds(folder.path());
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    const auto bytes = contents(folder.path());
    const auto setWritable = [&](bool writable) {
        const auto bits = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | (writable ? QFile::WriteOwner : QFile::Permissions());
        for (const QString& f : files) QFile::setPermissions(QDir(folder.path()).filePath(f), bits);
        QFile::setPermissions(folder.path(), bits | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    };
    setWritable(false);
    QString refusal;
    try {
        EmbeddedServer reading(folder.path(), cs, true);
    } catch (const DbError& e) {
        refusal = e.Description();
    }
    setWritable(true);
    EXPECT_EQ(refusal, QStringLiteral("The data folder '%1' must be brought up to date for this build of the program before it can "
                                      "be read, and it is read-only. Nothing was opened; open it once where it may be written, "
                                      "then it can be read here.").arg(QDir::toNativeSeparators(folder.path())));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), files);
    EXPECT_EQ(contents(folder.path()), bytes);
    // Once opened where it may be written, it is brought up to date.
    EmbeddedServer writable(folder.path(), cs, true);
    EXPECT_GT(writable.Execute("SELECT Count(*) FROM Billing..tbVelkLineKind").Fields(0).toInt(), 0);
}

// A file of the folder that is not a database, is cut short or is empty is named in a sentence
// before anything is opened, whether the folder may be written or not, and the folder is left
// byte for byte as it was: an empty Billing.db is never taken for a new folder.
// Garbage over `length` bytes of the file from `at`, as a failing disk leaves it.
void overwritePages(QFile& f, qint64 at, qint64 length) {
    ASSERT_TRUE(f.isOpen() || f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    f.write(QByteArray(int(length), char(0xA5)));
    f.flush();
}

struct DamagedCase {
    const char* name;
    const char* file;
    std::function<void(QFile&)> damage;
    bool foreign = false;  // another program's database rather than a damaged file
};

// The file replaced by another program's SQLite database: one table of 500 rows, the
// program's own application id and storage version (0 when it sets none).
void makeForeign(QFile& f, int applicationId, int userVersion) {
    ASSERT_TRUE(f.resize(0));
    OtherCopy other(f.fileName());
    const QByteArray sql = QStringLiteral("CREATE TABLE readings (id INTEGER PRIMARY KEY, meter TEXT, kwh REAL); "
                                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                                          "INSERT INTO readings (meter, kwh) SELECT 'M' || i, i * 1.5 FROM n; "
                                          "PRAGMA application_id = %1; PRAGMA user_version = %2;")
                               .arg(applicationId)
                               .arg(userVersion)
                               .toUtf8();
    ASSERT_EQ(other.exec(sql.constData()), SQLITE_OK) << sqlite3_errmsg(other.h);
}

const DamagedCase kDamaged[] = {
    {"Billing.db as text", "Billing.db",
     [](QFile& f) {
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write("IDNum,Amount\n00004711,1962.00\n");
     }},
    {"Patient_Data.db as text", "Patient_Data.db",
     [](QFile& f) {
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write("Patients as typed in a spreadsheet\n");
     }},
    {"Billing.db cut to half", "Billing.db", [](QFile& f) { ASSERT_TRUE(f.resize(f.size() / 2)); }},
    {"Billing.db of 0 bytes", "Billing.db", [](QFile& f) { ASSERT_TRUE(f.resize(0)); }},
    {"Billing.db's schema overwritten", "Billing.db", [](QFile& f) { overwritePages(f, 100, 4096 - 100); }},
    {"Billing.db another program's, with no application id", "Billing.db", [](QFile& f) { makeForeign(f, 0, 0); }, true},
    {"Patient_Data.db another program's, with its own application id and version", "Patient_Data.db",
     [](QFile& f) { makeForeign(f, 0x47504B47, 7); }, true},
};

TEST(DataFolderOpeningTest, ADamagedFileIsNamedAndNothingIsOpenedOrChanged) {
    QTemporaryDir made;
    { EmbeddedServer first(made.path(), "Embedded=" + made.path(), true); }
    for (const DamagedCase& c : kDamaged) {
        for (const bool writable : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (writable ? "" : ", the folder read-only"));
            QTemporaryDir folder;
            for (const QString& name : QDir(made.path()).entryList(QDir::Files))
                ASSERT_TRUE(QFile::copy(QDir(made.path()).filePath(name), QDir(folder.path()).filePath(name)));
            QFile damaged(QDir(folder.path()).filePath(c.file));
            c.damage(damaged);
            damaged.close();
            const QStringList files = QDir(folder.path()).entryList(QDir::Files);
            const auto bytes = contents(folder.path());
            const auto setWritable = [&](bool on) {
                const auto bits = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | (on ? QFile::WriteOwner : QFile::Permissions());
                for (const QString& f : files) QFile::setPermissions(QDir(folder.path()).filePath(f), bits);
                QFile::setPermissions(folder.path(), bits | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
            };
            setWritable(writable);
            QString refusal;
            try {
                EmbeddedServer opened(folder.path(), "Embedded=" + folder.path(), true);
            } catch (const DbError& e) {
                refusal = e.Description();
            }
            setWritable(true);
            const QString what = c.foreign ? QStringLiteral("is not a data file of this program (it holds another program's tables)")
                                           : QStringLiteral("is damaged or is not a data file");
            EXPECT_EQ(refusal, QStringLiteral("%1 in the data folder '%2' %3; nothing was opened or changed. "
                                              "Close every copy of the program and put back all the files of the data folder from "
                                              "its latest backup, not %1 alone, then open the program again.")
                                   .arg(c.file, QDir::toNativeSeparators(folder.path()), what));
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), files);
            EXPECT_EQ(contents(folder.path()), bytes);
        }
    }
}

// The first leaf page of a table's rows further in than `skip` leaves, and the file's page size.
std::pair<int, int> leafOf(const QString& file, const char* table, int skip) {
    OtherCopy billing(file);
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT pageno, (SELECT page_size FROM pragma_page_size) FROM dbstat WHERE name = '%1' "
                                          "AND pagetype IN ('leaf', 'internal') ORDER BY pageno LIMIT 1 OFFSET %2").arg(table).arg(skip).toUtf8();
    EXPECT_EQ(sqlite3_prepare_v2(billing.h, sql.constData(), -1, &st, nullptr), SQLITE_OK);
    std::pair<int, int> page{0, 0};
    if (sqlite3_step(st) == SQLITE_ROW) page = {sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)};
    sqlite3_finalize(st);
    return page;
}

void overwritePage(const QString& file, std::pair<int, int> page) {
    QFile f(file);
    overwritePages(f, qint64(page.first - 1) * page.second, page.second);
}

// The pages the connection read from the folder's files since it was opened.
int pagesRead(EmbeddedServer& s) {
    int read = 0, highest = 0;
    sqlite3_db_status(s.Handle(), SQLITE_DBSTATUS_CACHE_MISS, &read, &highest, 0);
    return read;
}

// `lines` ledger lines of 50 admissions, written straight into the folder's Billing.db.
void addLedgerLines(const QString& folder, int lines) {
    OtherCopy billing(QDir(folder).filePath("Billing.db"));
    const QByteArray sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                          "INSERT INTO tbBillDailyBill (IDNum, RevenueID, DrCr, Amount, TransDate) "
                                          "SELECT 'L' || (i % 50), 'LB', 'D', i * 1.25, '2026-01-01 00:00:00.000' FROM n").arg(lines).toUtf8();
    ASSERT_EQ(billing.exec(sql.constData()), SQLITE_OK) << sqlite3_errmsg(billing.h);
}

// Opening reads the heads and schemas of the files and no more: as many pages for a ledger of
// 20,000 lines as for the demo's, and a page damaged deep in the ledger does not stop it (nor
// the sign-in's read). The read that meets the page names the file; from then on nothing
// more is written into it, and the file is left as it was.
TEST(DataFolderOpeningTest, OpeningReadsAsMuchAtAnySizeAndADamagedPageIsToldWhenRead) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    const QString billing = QDir(folder.path()).filePath("Billing.db");
    { EmbeddedServer made(folder.path(), cs, true); }
    int demoPages = 0;
    { EmbeddedServer opened(folder.path(), cs, true); demoPages = pagesRead(opened); }
    addLedgerLines(folder.path(), 20000);
    {
        EmbeddedServer opened(folder.path(), cs, true);
        EXPECT_EQ(pagesRead(opened), demoPages) << "the opening read more pages for a larger ledger";
    }
    overwritePage(billing, leafOf(billing, "tbBillDailyBill", 40));
    const auto bytes = contents(folder.path());
    std::unique_ptr<EmbeddedServer> opened;
    ASSERT_NO_THROW(opened = std::make_unique<EmbeddedServer>(folder.path(), cs, true));
    const auto failure = [&](const QString& sql) {
        try {
            opened->Execute(sql);
        } catch (const DbError& e) {
            return e.Description();
        }
        return QStringLiteral("(done)");
    };
    EXPECT_EQ(failure("Select EmployeeID From Password..tbPasswordMain Where EmployeeID = 'DEMO'"), "(done)");
    EXPECT_EQ(failure("SELECT Count(*) FROM Billing..tbVelkLineKind"), "(done)");
    const QString named = QStringLiteral("Billing.db in the data folder '%1' is damaged; nothing more is written into it. Close every "
                                         "copy of the program and put back all the files of the data folder from its latest backup, "
                                         "not Billing.db alone, then open the program again.")
                              .arg(QDir::toNativeSeparators(folder.path()));
    // Met inside a procedure or a function as well as by a statement of the window's own.
    opened->DefineRoutine("Billing", "CREATE PROCEDURE spLedgerTotal AS SELECT Sum(Amount) AS Total FROM tbBillDailyBill");
    opened->DefineRoutine("Billing", "CREATE FUNCTION dbo.fnLedgerTotal() RETURNS money AS BEGIN RETURN (SELECT Sum(Amount) FROM tbBillDailyBill) END");
    EXPECT_EQ(failure("Billing..spLedgerTotal"), named);
    EXPECT_EQ(failure("SELECT Billing.dbo.fnLedgerTotal() AS Total"), named);
    EXPECT_EQ(failure("SELECT Sum(Amount) FROM Billing..tbBillDailyBill"), named);
    EXPECT_EQ(failure("INSERT INTO Billing..tbBilling_UserLogin (LogSequence, EmployeeID) VALUES (1, 'DEMO')"), named);
    opened.reset();
    EXPECT_EQ(contents(folder.path()), bytes);
}

// The ledger's first page (its root), overwritten in the file the way a failing disk or
// another program would, the file's count of changes left as it was.
void damageLedgerRoot(const QString& folder) {
    int root = 0, pageSize = 0;
    {
        OtherCopy billing(QDir(folder).filePath("Billing.db"));
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(billing.h, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = 'tbBillDailyBill'", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        root = sqlite3_column_int(st, 0);
        pageSize = sqlite3_column_int(st, 1);
        sqlite3_finalize(st);
    }
    QFile billing(QDir(folder).filePath("Billing.db"));
    overwritePages(billing, qint64(root - 1) * pageSize, pageSize);
}

// A file damaged while the folder is open (pages of the ledger overwritten) is named with
// what to do when a call meets it, and from then on nothing is written into it: not the save
// that met it, nor any later one. The folder's other files are written as before. The pages
// the connection read before the damage answer a read (the figures read then) but are never
// written back: a save reads them again.
TEST(DataFolderOpeningTest, AFileFoundDamagedIsNamedAndNothingMoreIsWrittenIntoIt) {
    const struct {
        const char* name;
        bool readBefore;    // the ledger was read before its page was damaged
        bool countMoves;    // the damage moves the file's count of changes
    } cases[] = {
        {"the file's count of changes moved, as another program's write moves it", false, true},
        {"pages read before the damage, the count of changes as it was", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString cs = "Embedded=" + folder.path();
        EmbeddedServer opened(folder.path(), cs, true);
        if (c.readBefore) opened.Execute("SELECT Sum(Amount) FROM Billing..tbBillDailyBill");
        damageLedgerRoot(folder.path());
        if (c.countMoves) {
            QFile billing(QDir(folder.path()).filePath("Billing.db"));
            overwritePages(billing, 24, 4);
        }
        const auto bytes = contents(folder.path());
        const QString named = QStringLiteral("Billing.db in the data folder '%1' is damaged; nothing more is written into it. Close every "
                                             "copy of the program and put back all the files of the data folder from its latest backup, "
                                             "not Billing.db alone, then open the program again.")
                                  .arg(QDir::toNativeSeparators(folder.path()));
        const auto failure = [&](const QString& sql) {
            try {
                opened.Execute(sql);
            } catch (const DbError& e) {
                return e.Description();
            }
            return QStringLiteral("(done)");
        };
        EXPECT_EQ(failure("SELECT Sum(Amount) FROM Billing..tbBillDailyBill"), c.readBefore ? QStringLiteral("(done)") : named);
        EXPECT_EQ(failure("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('OVER', 1)"), named);
        EXPECT_EQ(failure("INSERT INTO Billing..tbBilling_UserLogin (LogSequence, EmployeeID) VALUES (1, 'DEMO')"), named);
        EXPECT_EQ(failure("UPDATE Billing..tbVelkLineKind SET LineKind = LineKind"), named);
        opened.BeginTrans();
        EXPECT_EQ(failure("DELETE FROM Billing..tbBilling_UserLogin"), named);
        opened.RollbackTrans();
        EXPECT_EQ(failure("UPDATE Password..tbPasswordMain SET LastName = LastName"), "(done)");
        // Its other tables are still read.
        EXPECT_EQ(failure("SELECT Count(*) FROM Billing..tbBillRUVDone"), "(done)");
        const auto after = contents(folder.path());
        EXPECT_EQ(after.value("Billing.db"), bytes.value("Billing.db"));
        // The windows say it in their sentences, with what to do.
        EXPECT_EQ(StorageReadFailure(named), "The data could not be read: Billing.db of the data folder is damaged. Nothing was changed; close every "
                                             "copy of the program and put back all the files of the data folder from its latest backup, "
                                             "not Billing.db alone, then open the program again.");
    }
}

// SELECT ... INTO from a table whose pages are damaged is refused naming the file, and the
// table it was making is not left behind in the other file, empty, under its name.
TEST(DataFolderOpeningTest, ASelectIntoFromADamagedTableLeavesNoTableBehind) {
    QTemporaryDir folder;
    EmbeddedServer opened(folder.path(), "Embedded=" + folder.path(), true);
    damageLedgerRoot(folder.path());
    EXPECT_TRUE(errorOf(opened, "SELECT IDNum, Amount INTO Patient_Data..tbLedgerCopy FROM Billing..tbBillDailyBill").startsWith("Billing.db in the data folder"));
    EXPECT_EQ(errorOf(opened, "SELECT COUNT(*) FROM Patient_Data..tbLedgerCopy"), "Invalid object name 'Patient_Data.tbLedgerCopy'.");
    // The name is free, in the database the statement names.
    EXPECT_EQ(errorOf(opened, "SELECT LineKind INTO Patient_Data..tbLedgerCopy FROM Billing..tbVelkLineKind"), "no error");
    EXPECT_EQ(errorOf(opened, "SELECT COUNT(*) FROM Patient_Data.dbo.tbLedgerCopy"), "no error");
}

// A save over a page damaged after the connection read it never writes from the page it holds:
// whatever road the save takes, the pages are let go before it, it meets the damage, is
// refused naming the file, and the file is left as it was.
TEST(DataFolderOpeningTest, ASaveOverAPageDamagedAfterItWasReadIsRefusedAndWritesNothing) {
    const QString line = QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('OVER', 1)");
    const struct {
        const char* name;
        std::function<void(EmbeddedServer&)> save;
    } roads[] = {
        {"a statement outside a transaction", [&](EmbeddedServer& s) { s.Execute(line); }},
        {"a procedure that writes, called outside a transaction",
         [&](EmbeddedServer& s) {
             s.DefineRoutine("Billing", "CREATE PROCEDURE spPostOver AS SELECT Count(*) FROM Billing..tbVelkLineKind " + line);
             s.Execute("Billing..spPostOver");
         }},
        {"the connection's transaction, read first",
         [&](EmbeddedServer& s) {
             s.BeginTrans();
             try {
                 s.Execute("SELECT Count(*) FROM Billing..tbBillDailyBill");
                 s.Execute(line);
                 s.CommitTrans();
             } catch (...) {
                 s.RollbackTrans();
                 throw;
             }
         }},
        {"a batch's own transaction", [&](EmbeddedServer& s) { s.Execute("BEGIN TRAN " + line + " COMMIT TRAN"); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        QTemporaryDir folder;
        const QString cs = "Embedded=" + folder.path();
        EmbeddedServer opened(folder.path(), cs, true);
        opened.Execute("SELECT Sum(Amount) FROM Billing..tbBillDailyBill");
        damageLedgerRoot(folder.path());
        const auto bytes = contents(folder.path());
        QString refusal = QStringLiteral("(saved)");
        try {
            road.save(opened);
        } catch (const DbError& e) {
            refusal = e.Description();
        }
        // (A batch's own transaction adds that nothing of it was saved.)
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("Billing.db in the data folder '%1' is damaged; nothing more is written into it. Close "
                                                      "every copy of the program and put back all the files of the data folder from its "
                                                      "latest backup, not Billing.db alone, then open the program again.").arg(QDir::toNativeSeparators(folder.path()))))
            << refusal.toStdString();
        EXPECT_EQ(opened.TransactionLevel(), 0);
        EXPECT_EQ(contents(folder.path()).value("Billing.db"), bytes.value("Billing.db"));
    }
}

// A read that fails (a full disk met by a sort's work file) is told as a read: the error
// says that nothing was being saved. A save that fails so is not.
TEST(DataFolderOpeningTest, AReadThatFailsIsToldAsARead) {
    TestServer db;
    sqlite3_create_function(db.server().Handle(), "disk_full", 0, SQLITE_UTF8, nullptr,
                            [](sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_error_code(ctx, SQLITE_FULL); }, nullptr, nullptr);
    ASSERT_EQ(sqlite3_exec(db.server().Handle(), "CREATE VIEW Billing.vwSorted AS SELECT disk_full() AS Sorted", nullptr, nullptr, nullptr), SQLITE_OK);
    db.Run("CREATE TABLE tbNoted (Note varchar(10))");
    db.FillDiskOnInsert("Billing", "tbNoted");
    struct Case {
        const char* name;
        const char* sql;
        bool reading;
    };
    const Case cases[] = {
        {"a read", "SELECT Sorted FROM Billing..vwSorted", true},
        {"a save", "INSERT INTO Billing..tbNoted (Note) VALUES ('x')", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            db.connection()->Execute(c.sql);
            ADD_FAILURE() << "no failure";
        } catch (const DbError& e) {
            EXPECT_EQ(StorageFailureCause(e.Description()), "the disk that holds the data folder is full") << e.Description().toStdString();
            EXPECT_EQ(e.WhileReading(), c.reading);
        }
    }
}

// Only a folder without any of its files is new: one missing a file beside files that hold
// data is refused and left without it, in a sentence that says what the files there are, and
// one whose files are all empty (a copy stopped as it began making it) is made.
TEST(DataFolderOpeningTest, OnlyAFolderWithNoneOfItsFilesIsNew) {
    QTemporaryDir made;
    int users = 0;
    { users = EmbeddedServer(made.path(), "Embedded=" + made.path(), true).Execute("SELECT Count(*) FROM Password..tbPasswordMain").Fields(0).toInt(); }
    ASSERT_GT(users, 0);
    struct Case {
        const char* name;
        bool programsFiles;  // the program's files are there, but Inventory.db
        bool foreignBilling;  // Billing.db is another program's
        const char* refusal;  // %1 the folder
    };
    const Case cases[] = {
        {"the program's files but one", true, false,
         "Inventory.db is missing from the data folder '%1', which holds the program's other data files; nothing was opened or changed."},
        {"only another program's file", false, true,
         "The folder '%1' is not a data folder of this program: Billing.db in it holds another program's tables, and the "
         "program's data files are not there; nothing was opened or changed."},
        {"another program's file beside the program's", true, true,
         "Billing.db in the data folder '%1' is not a data file of this program (it holds another program's tables); nothing was "
         "opened or changed. Close every copy of the program and put back all the files of the data folder from its latest backup, "
         "not Billing.db alone, then open the program again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        if (c.programsFiles)
            for (const QString& name : QDir(made.path()).entryList(QDir::Files))
                if (name != "Inventory.db") ASSERT_TRUE(QFile::copy(QDir(made.path()).filePath(name), QDir(folder.path()).filePath(name)));
        if (c.foreignBilling) {
            QFile billing(QDir(folder.path()).filePath("Billing.db"));
            ASSERT_TRUE(billing.open(QIODevice::WriteOnly));
            billing.close();
            makeForeign(billing, 0, 0);
        }
        const auto bytes = contents(folder.path());
        QString refusal;
        try {
            EmbeddedServer opened(folder.path(), "Embedded=" + folder.path(), true);
        } catch (const DbError& e) {
            refusal = e.Description();
        }
        EXPECT_EQ(refusal, QString::fromUtf8(c.refusal).arg(QDir::toNativeSeparators(folder.path())));
        EXPECT_EQ(contents(folder.path()), bytes);
    }

    QTemporaryDir begun;
    for (const QString& name : EmbeddedServer::databaseNames()) {
        QFile empty(QDir(begun.path()).filePath(name + ".db"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    EmbeddedServer fresh(begun.path(), "Embedded=" + begun.path(), true);
    EXPECT_EQ(fresh.Execute("SELECT Count(*) FROM Password..tbPasswordMain").Fields(0).toInt(), users);
}

// A data folder holds patients' accounts. One the program makes is its user's alone (700),
// and so is every file it makes (600), under the usual umask that would leave them readable
// by every user of the machine; a folder the user made keeps the mode the user gave it.
TEST(DataFolderOpeningTest, TheFolderAndFilesTheProgramMakesAreItsUsersAlone) {
    const mode_t umaskBefore = ::umask(022);
    QTemporaryDir parent;
    const QString made = QDir(parent.path()).filePath("demo");
    const QString given = QDir(parent.path()).filePath("given");
    ASSERT_TRUE(QDir().mkdir(given));
    ASSERT_TRUE(QFile::setPermissions(given, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    for (const QString& folder : {made, given}) {
        EmbeddedServer server(folder, "Embedded=" + folder, true);
        server.Execute("UPDATE Patient_Data..tbHospitalInfo SET ClientName = ClientName");
    }
    ::umask(umaskBefore);
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    EXPECT_EQ(modeOf(made), 0700);
    EXPECT_EQ(modeOf(given), 0750);
    for (const QString& folder : {made, given}) {
        const QStringList files = QDir(folder).entryList({"*.db"}, QDir::Files);
        EXPECT_EQ(files.size(), EmbeddedServer::databaseNames().size() + 1) << files.join(' ').toStdString();
        for (const QString& name : files) EXPECT_EQ(modeOf(QDir(folder).filePath(name)), 0600) << name.toStdString();
    }
}

// Copies of the program started together on a folder that does not exist yet: one makes it
// and loads the demo rows, the others wait for it and open what it made. Each copy is a
// process of its own, all let go at one moment.
TEST(DataFolderOpeningTest, CopiesOpeningANewFolderAtOnceAllOpen) {
    constexpr int kCopies = 4;
    for (int trial = 0; trial < 6; ++trial) {
        SCOPED_TRACE(trial);
        QTemporaryDir parent;
        const QString path = QDir(parent.path()).filePath("data");
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<pid_t> copies;
        for (int i = 0; i < kCopies; ++i) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(start[1]);
                char go = 0;
                if (read(start[0], &go, 1) != 1) _exit(3);
                try {
                    EmbeddedServer copy(path, "Embedded=" + path, true);
                    _exit(copy.Execute("SELECT Count(*) FROM Password..tbPasswordMain").Fields(0).toInt() > 0 ? 0 : 2);
                } catch (const std::exception& e) {
                    fprintf(stderr, "copy %d: %s\n", i, e.what());
                    _exit(1);
                }
            }
            copies.push_back(pid);
        }
        ::close(start[0]);
        const char go[kCopies] = {};
        ASSERT_EQ(write(start[1], go, kCopies), kCopies);
        ::close(start[1]);
        for (pid_t pid : copies) {
            int status = -1;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy failed to open: status " << status;
        }
        // The demo rows are there once.
        EmbeddedServer after(path, "Embedded=" + path, true);
        QTemporaryDir alone;
        EmbeddedServer single(alone.path(), "Embedded=" + alone.path(), true);
        EXPECT_EQ(after.Execute("SELECT Count(*) FROM Password..tbPasswordMain").Fields(0).toInt(),
                  single.Execute("SELECT Count(*) FROM Password..tbPasswordMain").Fields(0).toInt());
    }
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

// What a file holds, counted: each table's rows, and its indexes, triggers and identity counts.
QString heldIn(const QString& file) {
    OtherCopy held(file);
    QStringList parts;
    const auto rows = [&](const QByteArray& sql) {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(held.h, sql.constData(), -1, &st, nullptr), SQLITE_OK) << sql.constData();
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cells;
            for (int c = 0; c < sqlite3_column_count(st); ++c) cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            out << cells.join(' ');
        }
        sqlite3_finalize(st);
        return out;
    };
    for (const QString& table : rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"))
        parts << table + ' ' + rows(QStringLiteral("SELECT Count(*) FROM \"%1\"").arg(table).toUtf8()).join(QString());
    parts << rows("SELECT type, name FROM sqlite_master WHERE type IN ('index', 'trigger') ORDER BY type, name");
    if (!rows("SELECT 1 FROM sqlite_master WHERE name = 'sqlite_sequence'").isEmpty())
        parts << rows("SELECT name, seq FROM sqlite_sequence ORDER BY name");
    return parts.join('\n');
}

int freePages(const QString& file) {
    OtherCopy held(file);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(held.h, "PRAGMA freelist_count", -1, &st, nullptr);
    const int free = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    return free;
}

// A folder of an older build (its lines with a kind of their own, its rows in the first stored
// forms) is brought up to date at its opening: the clerk is told while it lasts, other copies
// find the note that says what they wait for, and every file is left with no free page and
// with every row, index, trigger and identity count it held.
TEST(DataFolderOpeningTest, AnOlderFolderIsBroughtUpToDateWithNoFreePageAndSaysSo) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer made(folder.path(), cs, true); }
    addLedgerLines(folder.path(), 20000);
    keepKinds(folder.path());
    QMap<QString, QString> held;
    for (const QString& name : EmbeddedServer::databaseNames()) {
        const QString file = QDir(folder.path()).filePath(name + ".db");
        OtherCopy older(file);
        ASSERT_EQ(older.exec("VACUUM"), SQLITE_OK);
        ASSERT_EQ(older.exec("PRAGMA user_version = 0"), SQLITE_OK);
        held.insert(name, heldIn(file));
    }
    QList<Connection::WaitFor> told;
    bool notedMeanwhile = false;
    const QString note = QDir(folder.path()).filePath("Upgrading.note");
    Connection::SetLockWaitNotice([&](Connection::WaitFor waitingFor) {
        if (told.isEmpty() || told.last() != waitingFor) told << waitingFor;
        if (waitingFor == Connection::WaitFor::BringingUpToDate && QFileInfo::exists(note)) notedMeanwhile = true;
    });
    std::unique_ptr<EmbeddedServer> opened;
    EXPECT_NO_THROW(opened = std::make_unique<EmbeddedServer>(folder.path(), cs, true));
    Connection::SetLockWaitNotice({});
    ASSERT_TRUE(opened);
    EXPECT_EQ(told, QList<Connection::WaitFor>({Connection::WaitFor::BringingUpToDate, Connection::WaitFor::Nothing}));
    EXPECT_TRUE(notedMeanwhile);
    EXPECT_FALSE(QFileInfo::exists(note));
    Recordset lines = opened->Execute("SELECT Count(*), Sum(Amount) FROM Billing..tbBillDailyBill WHERE IDNum LIKE 'L%'");
    EXPECT_EQ(lines.Fields(0).toInt(), 20000);
    EXPECT_EQ(lines.Fields(1).value<Currency>(), Currency::fromUnits(2500125000000LL));  // 1.25 * (1 + ... + 20,000)
    opened.reset();
    for (const QString& name : EmbeddedServer::databaseNames()) {
        SCOPED_TRACE(name.toStdString());
        const QString file = QDir(folder.path()).filePath(name + ".db");
        EXPECT_EQ(freePages(file), 0);
        // Giving the lines their kinds is a write of the bills' lines: it moves those bills'
        // change numbers, so that a window read under the older rule saves nothing over them.
        const auto withoutVersions = [](const QString& text) {
            QStringList kept;
            for (const QString& line : text.split('\n'))
                if (!line.startsWith(QLatin1String("tbVelkBillVersion "))) kept << line;
            return kept;
        };
        EXPECT_EQ(withoutVersions(heldIn(file)), withoutVersions(held.value(name)));
    }
}

// A note left by a copy that stopped while it brought the folder up to date goes at the next
// opening that finds the folder up to date; a note kept fresh is another copy's, at work.
TEST(DataFolderOpeningTest, ANoteLeftByACopyThatStoppedGoesOnceTheFolderIsUpToDate) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer made(folder.path(), cs, false); }
    const QString notePath = QDir(folder.path()).filePath("Upgrading.note");
    const struct {
        const char* name;
        int noteAgeSeconds;
        bool stays;
    } cases[] = {
        {"a note a minute old", 60, false},
        {"a note kept fresh", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile note(notePath);
        ASSERT_TRUE(note.open(QIODevice::WriteOnly));
        note.write("upgrading\n");
        note.close();
        ASSERT_TRUE(note.open(QIODevice::ReadWrite));
        ASSERT_TRUE(note.setFileTime(QDateTime::currentDateTime().addSecs(-c.noteAgeSeconds), QFileDevice::FileModificationTime));
        note.close();
        { EmbeddedServer opened(folder.path(), cs, false); }
        EXPECT_EQ(QFileInfo::exists(notePath), c.stays);
    }
    QFile::remove(notePath);
}

// A copy that meets another copy's hold on the data while that copy brings the folder up to
// date (its note kept fresh) is told so, and waits for it past its own wait; a note left by a
// copy that stopped (not kept fresh) is not waited for.
TEST(DataFolderOpeningTest, ACopyWaitsForAnotherCopyBringingTheFolderUpToDate) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    { EmbeddedServer made(folder.path(), cs, false); }
    const struct {
        const char* name;
        int noteAgeSeconds;  // -1: no note
        Connection::WaitFor told;
        bool saved;
    } cases[] = {
        {"no note", -1, Connection::WaitFor::AnotherCopy, false},
        {"a note kept fresh", 0, Connection::WaitFor::AnotherCopyBringingUpToDate, true},
        {"a note a minute old", 60, Connection::WaitFor::AnotherCopy, false},
    };
    const QString notePath = QDir(folder.path()).filePath("Upgrading.note");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(notePath);
        if (c.noteAgeSeconds >= 0) {
            QFile note(notePath);
            ASSERT_TRUE(note.open(QIODevice::WriteOnly));
            note.write("upgrading\n");
            note.flush();
            ASSERT_TRUE(note.setFileTime(QDateTime::currentDateTime().addSecs(-c.noteAgeSeconds), QFileDevice::FileModificationTime));
        }
        EmbeddedServer waiting(folder.path(), cs, false);
        waiting.SetLockWait(200);
        QList<Connection::WaitFor> told;
        Connection::SetLockWaitNotice([&](Connection::WaitFor waitingFor) {
            if (told.isEmpty() || told.last() != waitingFor) told << waitingFor;
        });
        OtherCopy other(QDir(folder.path()).filePath("Billing.db"));
        ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        std::thread ends([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(900));
            other.exec("COMMIT");
        });
        QString outcome = "(saved)";
        try {
            waiting.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('W', 1)");
        } catch (const DbError& e) {
            outcome = StorageFailureCause(e.Description());
        }
        ends.join();
        Connection::SetLockWaitNotice({});
        EXPECT_EQ(outcome, c.saved ? QStringLiteral("(saved)") : QStringLiteral("the data is locked by another copy of the program"));
        EXPECT_EQ(told, QList<Connection::WaitFor>({c.told, Connection::WaitFor::Nothing}));
    }
    QFile::remove(notePath);
}

}  // namespace
