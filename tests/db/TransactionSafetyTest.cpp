#include "platform/db/FailedSave.h"
#include "support/TestServer.h"
#include "support/LockWaitClock.h"
#include "platform/db/StorageFailure.h"
#include "platform/db/embedded/Script.h"
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace ar;
using namespace ar::test;

namespace {

// Every row of every table of every database, as text: what a failed call must leave as it was.
QString everything(sqlite3* handle) {
    QString out;
    auto rows = [&](const QString& sql, const std::function<void(sqlite3_stmt*)>& each) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) return;
        while (sqlite3_step(st) == SQLITE_ROW) each(st);
        sqlite3_finalize(st);
    };
    QStringList dbs;
    rows("PRAGMA database_list", [&](sqlite3_stmt* st) { dbs << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))); });
    for (const QString& dbName : dbs) {
        QStringList tables;
        rows("SELECT name FROM \"" + dbName + "\".sqlite_master WHERE type = 'table' ORDER BY name",
             [&](sqlite3_stmt* st) { tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))); });
        for (const QString& table : tables) {
            // The identity counts: a value handed out is never given again, rolled back or not.
            if (table == QLatin1String("sqlite_sequence")) continue;
            QString content;
            rows("SELECT * FROM \"" + dbName + "\".\"" + table + "\"", [&](sqlite3_stmt* st) {
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    content += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) + '|';
                content += '\n';
            });
            // An empty work table is one the connection keeps aside for its next call.
            if (dbName == QLatin1String("tempdb") && content.isEmpty()) continue;
            out += dbName + '.' + table + '\n' + content;
        }
    }
    return out;
}

class TransactionSafety : public DbTest {
protected:
    void SetUp() override { db.Run("CREATE TABLE tbForced (Note varchar(20) NOT NULL)"); }
    // A save of one statement in the connection's own transaction, as the windows make one.
    void saveOne(const QString& note) {
        auto cn = db.connection();
        cn->BeginTrans();
        cn->Execute("INSERT INTO Billing..tbForced (Note) VALUES ('" + note + "')");
        cn->CommitTrans();
    }
    QString failureOf(const QString& sql) {
        try {
            db.Execute(sql);
        } catch (const DbError& e) {
            return e.Description();
        }
        return QStringLiteral("(no failure)");
    }
};

// How a procedure may end its transactions wrongly, and what the caller then sees.
struct EndingCase {
    const char* name;
    const char* body;          // the procedure's statements
    bool inOwnTransaction;     // called inside the connection's transaction
    const char* error;         // the failure's text; null: the server's NOT NULL refusal
};

const EndingCase kEndings[] = {
    {"left open", "BEGIN TRAN INSERT INTO tbForced (Note) VALUES ('half')", false,
     "Transaction count after EXECUTE indicates a mismatching number of BEGIN and COMMIT statements. "
     "Previous count = 0, current count = 1.\n\nNothing was saved."},
    {"failed half-way without XACT_ABORT",
     "BEGIN TRAN INSERT INTO tbForced (Note) VALUES ('half') INSERT INTO tbForced (Note) VALUES (NULL) COMMIT TRAN", false,
     nullptr},
    {"failed half-way under XACT_ABORT",
     "SET XACT_ABORT ON BEGIN TRAN INSERT INTO tbForced (Note) VALUES ('half') INSERT INTO tbForced (Note) VALUES (NULL) "
     "COMMIT TRAN", true, nullptr},
    {"rolled back the caller's transaction",
     "BEGIN TRAN INSERT INTO tbForced (Note) VALUES ('half') ROLLBACK TRAN", true,
     "Transaction count after EXECUTE indicates a mismatching number of BEGIN and COMMIT statements. "
     "Previous count = 1, current count = 0.\n\nNothing was saved."},
};

TEST_F(TransactionSafety, AProcedureEndingItsTransactionWronglyLeavesNothingAndNothingOpen) {
    for (const EndingCase& c : kEndings) {
        SCOPED_TRACE(c.name);
        db.Run("DELETE FROM tbForced");
        db.Define("Billing", QString("CREATE PROCEDURE sp_TestEnding AS BEGIN SET NOCOUNT ON %1 END").arg(c.body));
        auto cn = db.connection();
        if (c.inOwnTransaction) cn->BeginTrans();
        const QString error = failureOf("Billing..sp_TestEnding");
        if (c.error) EXPECT_EQ(error, c.error);
        else EXPECT_TRUE(error.contains("NULL") && error.endsWith("\n\nNothing was saved.")) << error.toStdString();
        // The caller's handler ends its own transaction as usual, even one the server ended.
        if (c.inOwnTransaction) EXPECT_NO_THROW(cn->RollbackTrans());
        EXPECT_EQ(cn->TransactionLevel(), 0);
        EXPECT_EQ(db.Count("Billing..tbForced"), 0);
        saveOne("next");
        EXPECT_EQ(db.Count("Billing..tbForced"), 1) << "the next save lands";
    }
}

TEST_F(TransactionSafety, AFailureInsideTheCallersOwnTransactionLeavesItToTheCaller) {
    auto cn = db.connection();
    cn->BeginTrans();
    cn->Execute("INSERT INTO Billing..tbForced (Note) VALUES ('kept')");
    EXPECT_THROW(cn->Execute("INSERT INTO Billing..tbForced (Note) VALUES (NULL)"), DbError);
    EXPECT_EQ(cn->TransactionLevel(), 1);
    cn->CommitTrans();
    EXPECT_EQ(db.Count("Billing..tbForced"), 1);

    // A procedure's XACT_ABORT ends with it: the session's failures stay the caller's.
    db.Define("Billing", "CREATE PROCEDURE sp_TestSetsAbort AS BEGIN SET XACT_ABORT ON SELECT 1 AS One END");
    db.Execute("Billing..sp_TestSetsAbort");
    cn->BeginTrans();
    cn->Execute("INSERT INTO Billing..tbForced (Note) VALUES ('kept')");
    EXPECT_THROW(cn->Execute("INSERT INTO Billing..tbForced (Note) VALUES (NULL)"), DbError);
    EXPECT_EQ(cn->TransactionLevel(), 1);
    cn->CommitTrans();
    EXPECT_EQ(db.Count("Billing..tbForced"), 2);
}

// Every procedure script that opens a transaction, made to fail just before it commits,
// after a row of its own written inside that transaction.
TEST_F(TransactionSafety, EveryProcedureThatOpensATransactionRollsItBackWhenItFailsHalfWay) {
    static const QRegularExpression begin(QStringLiteral("\\bBEGIN\\s+TRAN(SACTION)?\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression commit(QStringLiteral("\\bCOMMIT\\s+TRAN(SACTION)?\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression declared(QStringLiteral("CREATE\\s+PROC(EDURE)?\\s+(\\w+\\.)*(\\w+)"), QRegularExpression::CaseInsensitiveOption);
    // Rows that let a procedure reach its transaction: it returns early without them.
    db.Run("INSERT INTO tbMaster (HospNum, LastName) VALUES ('900001', 'FORCED')", "Patient_Data");
    db.Run("INSERT INTO tbOutPatient (IDNum, HospNum) VALUES ('P9000001', '900001')", "Patient_Data");
    db.Run("INSERT INTO tbVelkInvoiceMaster (InvoiceNumber, Status) VALUES ('90000001', '')");
    const QHash<QString, QString> calls = {
        {"sp_Velk_Update_Master_File_Info", "Patient_Data..sp_Velk_Update_Master_File_Info '900001'"},
        {"sp_BILLING_Consolidate", "Billing..sp_BILLING_Consolidate '9000001', 'P9000001', '900001', 0, 'E042'"},
        {"sp_VELK_CancelInvoiceMaster", "Billing..sp_VELK_CancelInvoiceMaster '90000001'"},
        {"spVelk_Save_MedicalFeeCollection", "Billing..spVelk_Save_MedicalFeeCollection 'NEW', 'E042', '03/01/2026', '03/31/2026', 'A'"},
        {"sp_VELK_ChangeBillAccount", "Billing..sp_VELK_ChangeBillAccount 'P9000001', 'CO0101'"},
        {"VELK_UpdateChargeslipAccount", "Billing..VELK_UpdateChargeslipAccount 'NOSLIP', '900001'"},
    };
    int procedures = 0;
    QDirIterator it(QStringLiteral(":/server/procedures"), {"*.sql"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString script = QString::fromUtf8(f.readAll());
        const auto b = begin.match(script);
        if (!b.hasMatch()) continue;
        ++procedures;
        SCOPED_TRACE(path.toStdString());
        const QString dbName = path.section('/', -2, -2);
        const QString name = declared.match(script).captured(3);
        qsizetype at = -1;
        for (auto m = commit.globalMatch(script); m.hasNext();) at = m.next().capturedStart();
        ASSERT_GT(at, b.capturedEnd());
        script.insert(at, "INSERT INTO Billing..tbForced (Note) VALUES (NULL)\n    ");
        script.insert(b.capturedEnd(), "\n    INSERT INTO Billing..tbForced (Note) VALUES ('inside')");
        db.Define(dbName, script);

        const QString before = everything(db.server().Handle());
        // The arguments listed, then a null for each further parameter without a default, as
        // the server wants every such argument written.
        const QString listed = calls.value(name);
        QStringList args;
        if (!listed.isEmpty()) args = listed.section(' ', 1).split(',');
        const auto params = tsql::parseRoutine(dbName, script)->params;
        for (size_t k = size_t(args.size()); k < params.size(); ++k)
            if (!params[k].hasDefault) args << QStringLiteral("NULL");
        const QString error = failureOf(dbName + ".." + name + (args.isEmpty() ? QString() : " " + args.join(", ")));
        EXPECT_TRUE(error.contains("NULL")) << "failed where it was made to: " << error.toStdString();
        EXPECT_EQ(db.connection()->TransactionLevel(), 0);
        EXPECT_TRUE(everything(db.server().Handle()) == before) << "nothing of it is left";
        saveOne("next");
        EXPECT_EQ(db.Count("Billing..tbForced"), 1) << "the next save lands";
        db.Run("DELETE FROM tbForced");
    }
    EXPECT_GT(procedures, 0) << "the scripts were found";
}


// Two copies of the program on one data folder, each with its own connection.
class TwoCopies : public ::testing::Test {
protected:
    void SetUp() override {
        { EmbeddedServer made(folder.path(), cs(), false); }
        one = std::make_shared<EmbeddedServer>(folder.path(), cs(), false);
        other = std::make_shared<EmbeddedServer>(folder.path(), cs(), false);
    }
    QString cs() const { return "Embedded=" + folder.path(); }
    // A save as the windows make one: it reads the next number, then writes its row.
    static void save(Connection& cn, const QString& id) {
        cn.BeginTrans();
        const int next = cn.Execute("SELECT Count(*) + 1 FROM Billing..tbBillDailyBill").Fields(0).toInt();
        cn.Execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('%1', %2)").arg(id).arg(next));
        cn.CommitTrans();
    }
    QTemporaryDir folder;
    std::shared_ptr<EmbeddedServer> one, other;
};

// A save started while another copy is saving waits for it, then saves: taking the lock at
// its start, it never reads first and finds the lock taken when it comes to write.
TEST_F(TwoCopies, ASaveBesideAnotherCopysSaveWaitsThenSaves) {
    one->BeginTrans();
    one->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('FIRST', 1)");
    std::thread firstEnds([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        one->CommitTrans();
    });
    QElapsedTimer waited;
    waited.start();
    EXPECT_NO_THROW(save(*other, "SECOND"));
    const qint64 ms = waited.elapsed();
    firstEnds.join();
    EXPECT_GE(ms, 500) << "the second save waited for the first";
    Recordset rows = other->Execute("SELECT IDNum, Amount FROM Billing..tbBillDailyBill ORDER BY IDNum");
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_EQ(rows.Text("IDNum"), "FIRST");
    rows.MoveNext();
    EXPECT_EQ(rows.Text("IDNum"), "SECOND");
    EXPECT_EQ(rows.Fields("Amount").toInt(), 2) << "it read the rows after the first save, not before";
}

// A save that waits out the whole wait is refused in the words a storage failure is told
// with, and leaves nothing; the next save lands.
TEST_F(TwoCopies, ASaveThatWaitsTooLongIsRefusedAsLockedAndLeavesNothing) {
    one->BeginTrans();
    one->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('HELD', 1)");
    QString refusal;
    try {
        save(*other, "REFUSED");
    } catch (const DbError& e) {
        refusal = e.Description();
    }
    EXPECT_EQ(other->TransactionLevel(), 0);
    one->CommitTrans();
    EXPECT_TRUE(refusal.contains("database is locked")) << refusal.toStdString();
    EXPECT_EQ(StorageFailureCause(refusal), "the data is locked by another copy of the program");
    EXPECT_EQ(other->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill WHERE IDNum = 'REFUSED'").Fields(0).toInt(), 0);
    EXPECT_NO_THROW(save(*other, "NEXT"));
}

// Another copy's read of the folder, held open as a long report's statement holds it: while it
// runs no save may write the file.
struct HeldRead {
    explicit HeldRead(const QString& folder) {
        sqlite3_open_v2(QDir(folder).filePath("Billing.db").toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~HeldRead() { sqlite3_close(h); }
    void hold() { ASSERT_EQ(sqlite3_exec(h, "BEGIN; SELECT Count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK); }
    void letGo() { sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr); }
    sqlite3* h = nullptr;
};

// The IDNum of every row of the folder's file, read by a connection of its own after the
// copies have closed: what the copies saved is what the file holds.
QStringList savedInFile(const QString& folder) {
    sqlite3* h = nullptr;
    sqlite3_open_v2(QDir(folder).filePath("Billing.db").toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "SELECT IDNum FROM tbBillDailyBill", -1, &st, nullptr);
    QStringList ids;
    while (sqlite3_step(st) == SQLITE_ROW) ids << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(h);
    ids.sort();
    return ids;
}

// A save whose COMMIT waits out the whole wait for another copy's read is refused as locked and
// leaves no transaction open, whether the connection's own or a batch's: nothing of it is kept,
// no lock is held, and every later save, in a transaction or alone, is in the file when the
// copy closes.
TEST_F(TwoCopies, ACommitThatOutwaitsAReadIsRolledBackAndLaterSavesLand) {
    HeldRead report(folder.path());
    one->SetLockWait(200);  // the wait, shortened for the test
    other->SetLockWait(200);
    report.hold();

    const auto refusalOf = [&](const std::function<void()>& commit) {
        try {
            commit();
        } catch (const DbError& e) {
            return e.Description();
        }
        return QStringLiteral("(saved)");
    };
    const QString clientCommit = refusalOf([&] {
        one->BeginTrans();
        one->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('REFUSED1', 1)");
        one->CommitTrans();
    });
    EXPECT_EQ(one->TransactionLevel(), 0);
    EXPECT_TRUE(sqlite3_get_autocommit(one->Handle())) << "SQLite's transaction was left open";
    EXPECT_NO_THROW(RollbackFailedSave(*one));
    const QString batchCommit = refusalOf([&] {
        one->Execute("BEGIN TRAN INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('REFUSED2', 2) COMMIT TRAN");
    });
    EXPECT_EQ(one->TransactionLevel(), 0);
    EXPECT_TRUE(sqlite3_get_autocommit(one->Handle()));
    for (const QString& refusal : {clientCommit, batchCommit}) {
        EXPECT_EQ(StorageFailureCause(refusal), "the data is locked by another copy of the program") << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(Connection::nothingSavedText())) << refusal.toStdString();
    }
    // The refused copy holds no lock: another copy's save may start while the read goes on.
    EXPECT_NO_THROW(other->BeginTrans());
    other->RollbackTrans();

    report.letGo();
    EXPECT_NO_THROW(save(*one, "SAVED"));
    EXPECT_NO_THROW(one->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('ALONE', 9)"));
    EXPECT_NO_THROW(save(*other, "THEOTHER"));
    one.reset();
    other.reset();
    EXPECT_EQ(savedInFile(folder.path()), QStringList({"ALONE", "SAVED", "THEOTHER"}));
}

// A read holds the file only while its statement runs: the rows a copy has read (a report's,
// still open) hold nothing, and a statement that ends within the wait is waited out by the
// save's COMMIT, which then lands.
TEST_F(TwoCopies, AReadHoldsTheFileOnlyWhileItsStatementRuns) {
    for (int i = 0; i < 50; ++i) save(*one, QStringLiteral("ROW%1").arg(i, 2, 10, QChar('0')));
    Recordset report = other->Execute("SELECT IDNum, Amount FROM Billing..tbBillDailyBill ORDER BY IDNum");
    ASSERT_EQ(report.RecordCount(), 50);
    one->SetLockWait(200);
    EXPECT_NO_THROW(save(*one, "WHILEOPEN")) << "an open recordset held the file";
    one->SetLockWait(EmbeddedServer::kLockWaitMs);

    HeldRead statement(folder.path());
    statement.hold();
    std::thread ends([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        statement.letGo();
    });
    QElapsedTimer waited;
    waited.start();
    EXPECT_NO_THROW(save(*one, "AFTERREAD"));
    const qint64 ms = waited.elapsed();
    ends.join();
    EXPECT_GE(ms, 400) << "the COMMIT waited for the read";
    one.reset();
    const QStringList ids = savedInFile(folder.path());
    EXPECT_TRUE(ids.contains("WHILEOPEN"));
    EXPECT_TRUE(ids.contains("AFTERREAD"));
}

// A save refused beside another copy's read is told after one lock wait, not one more for
// each count the rollback keeps, and the identity value it took is never given again: not to
// the next save, nor after a one-row INSERT refused for a NULL (which took a value too).
TEST_F(TwoCopies, ARefusedSaveIsToldWithinOneWaitAndItsIdentityValueIsNotGivenAgain) {
    constexpr int kWait = 1000;
    one->SetLockWait(kWait);
    const auto insert = [&](const QString& id) {
        one->Execute(QStringLiteral("INSERT INTO Billing..tbBillRUVDone (IDNum, RUVCode) VALUES (%1, 'R1')").arg(id));
    };
    const auto inTransaction = [&](const std::function<void()>& save) {
        one->BeginTrans();
        try {
            save();
            one->CommitTrans();
        } catch (const DbError&) {
            RollbackFailedSave(*one);
            throw;
        }
    };
    const auto lastLine = [&] { return one->Execute("SELECT max(LineID) FROM Billing..tbBillRUVDone").Fields(0).toLongLong(); };
    inTransaction([&] { insert("'FIRST'"); });
    const qint64 first = lastLine();

    HeldRead report(folder.path());
    report.hold();
    struct Refused {
        const char* what;
        std::function<void()> save;
    };
    qint64 taken = 0;
    const Refused refusals[] = {
        {"a save whose COMMIT outwaits the read",
         [&] {
             inTransaction([&] {
                 insert("'REFUSED'");
                 taken = lastLine();
             });
         }},
        {"a one-row INSERT refused for a NULL", [&] { insert("NULL"); }},
        {"a save whose INSERT is refused for a NULL", [&] { inTransaction([&] { insert("NULL"); }); }},
    };
    for (const Refused& r : refusals) {
        QElapsedTimer told;
        told.start();
        EXPECT_THROW(r.save(), DbError) << r.what;
        EXPECT_LT(told.elapsed(), kWait + 1000) << r.what;
        EXPECT_EQ(one->TransactionLevel(), 0) << r.what;
    }
    EXPECT_EQ(taken, first + 1);
    report.letGo();

    // Three values were taken by the refusals: the next save has the one after them.
    inTransaction([&] { insert("'NEXT'"); });
    EXPECT_EQ(lastLine(), first + 4) << "a refused save's value was given again";
    EXPECT_THROW(insert("NULL"), DbError);
    insert("'ALONE'");
    const qint64 alone = lastLine();
    EXPECT_EQ(alone, first + 6);
    one.reset();
    other.reset();
    // A copy opened afresh goes on from the file's own count.
    EmbeddedServer again(folder.path(), cs(), false);
    again.Execute("INSERT INTO Billing..tbBillRUVDone (IDNum, RUVCode) VALUES ('AGAIN', 'R1')");
    Recordset rows = again.Execute("SELECT IDNum, LineID FROM Billing..tbBillRUVDone ORDER BY LineID");
    QStringList saved;
    for (; !rows.Eof(); rows.MoveNext()) saved << rows.Text("IDNum") + ' ' + QString::number(rows.Fields("LineID").toLongLong() - first);
    EXPECT_EQ(saved, QStringList({"FIRST 0", "NEXT 4", "ALONE 6", "AGAIN 7"}));
}

// However many statements a call or a save sends, it waits for other copies no longer than the
// one wait its line states: the waits of all its statements count together, not afresh at each
// statement that meets a held file. Each call below waits for a file that is let go within the wait,
// then for one that is not.
TEST_F(TwoCopies, AWaitEndsWithinTheTimeItsLineStatesHoweverManyStatementsWait) {
    constexpr int kWait = 3000;       // the wait, shortened for the test
    constexpr int kFirstLetGo = 2000;  // when the first file held is let go
    constexpr int kMargin = 900;       // a loaded machine's delay; below what a second wait adds
    one->SetLockWait(kWait);
    one->DefineRoutine("Billing", "CREATE PROCEDURE spTwoFiles AS "
                                  "SELECT Count(*) AS Lines FROM Billing..tbBillDailyBill "
                                  "SELECT Count(*) AS Patients FROM Patient_Data..tbMaster");
    struct Case {
        const char* name;
        const char* firstFile;
        const char* firstHold;
        const char* secondFile;
        const char* secondHold;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"a read of two files, each held by a save writing it", "Billing.db", "BEGIN EXCLUSIVE", "Patient_Data.db", "BEGIN EXCLUSIVE",
         [&] { one->Execute("Billing..spTwoFiles"); }},
        {"a batch of saves outside a transaction, each file held by another copy's save", "Billing.db", "BEGIN IMMEDIATE",
         "Patient_Data.db", "BEGIN IMMEDIATE",
         [&] {
             one->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('BATCH', 1) "
                          "INSERT INTO Patient_Data..tbMaster (HospNum, LastName) VALUES ('BATCH', 'WAITED')");
         }},
        {"a save of several calls: its start waits for another copy's save, its COMMIT for a read", "Billing.db", "BEGIN IMMEDIATE",
         "Billing.db", "BEGIN", [&] { save(*one, "SAVE"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeldFile second(QDir(folder.path()).filePath(c.secondFile), c.secondHold);
        HeldFile first(QDir(folder.path()).filePath(c.firstFile), c.firstHold);
        std::thread letsGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(kFirstLetGo));
            first.letGo();
        });
        QElapsedTimer waited;
        waited.start();
        QString refusal;
        try {
            c.call();
        } catch (const DbError& e) {
            refusal = e.Description();
        }
        const qint64 ms = waited.elapsed();
        letsGo.join();
        EXPECT_EQ(StorageFailureCause(refusal), "the data is locked by another copy of the program") << refusal.toStdString();
        EXPECT_GE(ms, kFirstLetGo) << "the call did not wait for the first file";
        EXPECT_LE(ms, kWait + kMargin) << "the wait ran past the time its line states";
        EXPECT_EQ(one->TransactionLevel(), 0);
    }
}

// The error path of a save: what is open is given back, whatever state the failure left.
// A full disk makes SQLite roll the whole transaction back by itself (a trigger's
// RAISE(ROLLBACK) does the same): the save's rollback then finds nothing to give back and
// must not fail over the disk's error, and the connection takes the next save.
TEST_F(TransactionSafety, TheRollbackOfAFailedSaveNeverFailsOverTheFirstError) {
    auto cn = db.connection();
    RollbackFailedSave(*cn);  // nothing open: nothing to do
    EXPECT_EQ(cn->TransactionLevel(), 0);

    cn->BeginTrans();
    cn->Execute("INSERT INTO Billing..tbForced (Note) VALUES ('kept back')");
    RollbackFailedSave(*cn);
    EXPECT_EQ(cn->TransactionLevel(), 0);
    EXPECT_EQ(db.Count("Billing..tbForced"), 0);

    db.FillDiskOnInsert("Billing", "tbForced", "NEW.Note = 'full'");
    cn->BeginTrans();
    cn->Execute("INSERT INTO Billing..tbForced (Note) VALUES ('first')");
    QString failure;
    try {
        cn->Execute("INSERT INTO Billing..tbForced (Note) VALUES ('full')");
    } catch (const DbError& e) {
        failure = e.Description();
    }
    EXPECT_TRUE(failure.contains("database or disk is full")) << failure.toStdString();
    EXPECT_NO_THROW(RollbackFailedSave(*cn));
    EXPECT_EQ(cn->TransactionLevel(), 0);
    EXPECT_EQ(db.Count("Billing..tbForced"), 0);
    // The window's own RollbackTrans after such a failure is as quiet.
    cn->BeginTrans();
    EXPECT_THROW(cn->Execute("INSERT INTO Billing..tbForced (Note) VALUES ('full')"), DbError);
    EXPECT_NO_THROW(cn->RollbackTrans());

    saveOne("next");
    EXPECT_EQ(db.Count("Billing..tbForced"), 1);
}

}  // namespace

