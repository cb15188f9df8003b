// Triggers as SQL Server runs them: once per statement, after it, with the statement's rows in
// `inserted` and `deleted`, inside the statement's transaction; what the embedded server does
// not do of them it refuses by name.
#include "support/Answers.h"
#include "support/TestServer.h"
#include <sqlite3.h>

using namespace ar;
using namespace ar::test;

namespace {

class TriggerTest : public DbTest {
protected:
    void SetUp() override {
        db.Run(R"(
            CREATE TABLE tbTrgLine (ID int IDENTITY(1,1) PRIMARY KEY, Bill varchar(10), Amount money, Deleted bit)
            CREATE TABLE tbTrgSeen (Run int, Side varchar(3), Bill varchar(10), Lines int, Total money, Counted int)
            CREATE TABLE tbTrgRuns (Runs int, Counted int)
            INSERT INTO tbTrgRuns VALUES (0, NULL)
            CREATE TABLE tbTrgFrom (Bill varchar(10), Amount money)
            INSERT INTO tbTrgFrom VALUES ('B1', 100.25)
            INSERT INTO tbTrgFrom VALUES ('B1', 0.75)
            INSERT INTO tbTrgFrom VALUES ('B2', 50)
        )");
        // Each run of the body is counted, and what it saw of each bill on either side is kept.
        db.Run(R"(
            CREATE TRIGGER trTrgLine ON dbo.tbTrgLine AFTER INSERT, UPDATE, DELETE AS
            UPDATE tbTrgRuns SET Runs = Runs + 1, Counted = @@ROWCOUNT
            INSERT INTO tbTrgSeen (Run, Side, Bill, Lines, Total, Counted)
            SELECT r.Runs, 'new', i.Bill, COUNT(*), SUM(i.Amount), r.Counted FROM inserted i, tbTrgRuns r WHERE i.Deleted = 0
            GROUP BY r.Runs, i.Bill, r.Counted
            INSERT INTO tbTrgSeen (Run, Side, Bill, Lines, Total, Counted)
            SELECT r.Runs, 'old', d.Bill, COUNT(*), SUM(d.Amount), r.Counted FROM deleted d, tbTrgRuns r GROUP BY r.Runs, d.Bill, r.Counted
            GO
        )");
    }
    QString answer(const QString& sql) { return answerOf(db.server(), sql); }
    QString error(const QString& sql) { return errorOf(db.server(), sql); }
    QString seen() { return answer("SELECT Run, Side, Bill, Lines, Total, Counted FROM tbTrgSeen ORDER BY Run, Side, Bill"); }
    QString runs() { return answer("SELECT Runs FROM tbTrgRuns"); }
};

// One run per statement, whatever rows it wrote (none included), each seeing only its own.
TEST_F(TriggerTest, TheBodyRunsOncePerStatementWithItsRows) {
    db.Execute("INSERT INTO tbTrgLine (Bill, Amount, Deleted) SELECT Bill, Amount, 0 FROM tbTrgFrom");
    EXPECT_EQ(seen().toStdString(), "1,'new','B1',2,$101.0000,3|1,'new','B2',1,$50.0000,3");
    db.Execute("UPDATE tbTrgLine SET Amount = Amount + 1 WHERE Bill = 'B1'");
    EXPECT_EQ(answer("SELECT Side, Bill, Lines, Total FROM tbTrgSeen WHERE Run = 2 ORDER BY Side").toStdString(),
              "'new','B1',2,$103.0000|'old','B1',2,$101.0000");
    db.Execute("DELETE FROM tbTrgLine WHERE Bill = 'B2'");
    EXPECT_EQ(answer("SELECT Side, Bill, Lines, Total, Counted FROM tbTrgSeen WHERE Run = 3").toStdString(), "'old','B2',1,$50.0000,1");
    // A statement that writes no row still runs the body once, with both tables empty.
    db.Execute("UPDATE tbTrgLine SET Amount = 0 WHERE Bill = 'none'");
    EXPECT_EQ(runs().toStdString(), "4");
    EXPECT_EQ(answer("SELECT COUNT(*) FROM tbTrgSeen WHERE Run = 4").toStdString(), "0");
    // A column of the table named Deleted is the column, not the trigger's table.
    db.Execute("INSERT INTO tbTrgLine (Bill, Amount, Deleted) VALUES ('B3', 5, 1)");
    EXPECT_EQ(answer("SELECT COUNT(*) FROM tbTrgSeen WHERE Run = 5").toStdString(), "0");
}

// Each statement of a procedure, and a statement the body itself makes on another table with a
// trigger, fires as the client's statements do; TRUNCATE TABLE fires none.
TEST_F(TriggerTest, StatementsOfProceduresAndOfBodiesFireToo) {
    db.Define("Billing", "CREATE PROCEDURE sp_TestTrgPost @Bill varchar(10) AS\n"
                         "INSERT INTO tbTrgLine (Bill, Amount, Deleted) VALUES (@Bill, 10, 0)\n"
                         "INSERT INTO tbTrgLine (Bill, Amount, Deleted) VALUES (@Bill, 20, 0)");
    db.Execute("Billing..sp_TestTrgPost 'B7'");
    EXPECT_EQ(seen().toStdString(), "1,'new','B7',1,$10.0000,1|2,'new','B7',1,$20.0000,1");
    db.Run(R"(
        CREATE TABLE tbTrgSlip (Bill varchar(10), Amount money)
        GO
        CREATE TRIGGER trTrgSlip ON tbTrgSlip AFTER INSERT AS
        INSERT INTO tbTrgLine (Bill, Amount, Deleted) SELECT Bill, Amount, 0 FROM inserted
    )");
    db.Execute("INSERT INTO tbTrgSlip SELECT Bill, Amount FROM tbTrgFrom");
    EXPECT_EQ(answer("SELECT Bill, Lines, Total FROM tbTrgSeen WHERE Run = 3 ORDER BY Bill").toStdString(), "'B1',2,$101.0000|'B2',1,$50.0000");
    db.Run("TRUNCATE TABLE tbTrgLine");
    EXPECT_EQ(runs().toStdString(), "3");
    EXPECT_EQ(answer("SELECT COUNT(*) FROM tbTrgLine").toStdString(), "0");
}

// A write run before its table had a trigger fires the trigger made since, and none once it is
// dropped: which triggers a statement's table has is read again when they change.
TEST_F(TriggerTest, AStatementRunAgainFiresTheTriggersItsTableHasNow) {
    db.Run("CREATE TABLE tbTrgLate (Bill varchar(10))");
    const QString write = QStringLiteral("INSERT INTO tbTrgLate VALUES ('B1')");
    db.Execute(write);
    db.Run("CREATE TRIGGER trTrgLate ON tbTrgLate AFTER INSERT AS UPDATE tbTrgRuns SET Runs = Runs + 10");
    db.Execute(write);
    EXPECT_EQ(runs().toStdString(), "10");
    db.Run("DROP TRIGGER trTrgLate");
    db.Execute(write);
    EXPECT_EQ(runs().toStdString(), "10");
    EXPECT_EQ(answer("SELECT COUNT(*) FROM tbTrgLate").toStdString(), "3");
}

// A body's writes to its own table do not fire it again (the server's recursive triggers are
// off); a failure in the body gives back the statement with it; a trigger dropped fires no more.
TEST_F(TriggerTest, TheBodyIsPartOfItsStatement) {
    db.Run(R"(
        CREATE TABLE tbTrgTotal (Bill varchar(10) PRIMARY KEY, Total money)
        GO
        CREATE TRIGGER trTrgTotal ON tbTrgTotal FOR UPDATE AS
        BEGIN
            UPDATE tbTrgTotal SET Total = Total * 2 WHERE Bill IN (SELECT Bill FROM inserted)
            IF EXISTS (SELECT 1 FROM inserted WHERE Total < 0) SELECT 1 / 0
        END
    )");
    db.Execute("INSERT INTO tbTrgTotal VALUES ('B1', 10)");
    db.Execute("UPDATE tbTrgTotal SET Total = Total + 1");
    EXPECT_EQ(answer("SELECT Total FROM tbTrgTotal").toStdString(), "$22.0000");
    EXPECT_EQ(error("UPDATE tbTrgTotal SET Total = -1").section('\n', 0, 0).toStdString(), "Divide by zero error encountered.");
    EXPECT_EQ(answer("SELECT Total FROM tbTrgTotal").toStdString(), "$22.0000");
    // Inside the caller's transaction the failure ends it, as XACT_ABORT would.
    db.server().BeginTrans();
    db.Execute("INSERT INTO tbTrgTotal VALUES ('B2', 5)");
    EXPECT_EQ(error("UPDATE tbTrgTotal SET Total = -1 WHERE Bill = 'B2'").section('\n', 0, 0).toStdString(), "Divide by zero error encountered.");
    EXPECT_EQ(db.server().TransactionLevel(), 0);
    EXPECT_EQ(answer("SELECT COUNT(*) FROM tbTrgTotal").toStdString(), "1");
    db.server().RollbackTrans();
    db.Run("DROP TRIGGER trTrgTotal");
    db.Execute("UPDATE tbTrgTotal SET Total = -1");
    EXPECT_EQ(answer("SELECT Total FROM tbTrgTotal").toStdString(), "$-1.0000");
    db.Run("DROP TABLE tbTrgLine");
    db.Run("CREATE TABLE tbTrgLine (Bill varchar(10))");
    db.Execute("INSERT INTO tbTrgLine VALUES ('B1')");
    EXPECT_EQ(runs().toStdString(), "0");
}

// A work table the body makes, by SELECT INTO or as a table variable, ends with the body: the
// next statement's run makes it again.
TEST_F(TriggerTest, TheBodysWorkTablesEndWithIt) {
    db.Run(R"(
        CREATE TABLE tbTrgWork (Bill varchar(10), Amount money)
        CREATE TABLE tbTrgKept (Bill varchar(10), Total money)
        GO
        CREATE TRIGGER trTrgWork ON tbTrgWork AFTER INSERT AS
        SELECT Bill, SUM(Amount) AS Total INTO #TrgWork FROM inserted GROUP BY Bill
        INSERT INTO tbTrgKept SELECT Bill, Total FROM #TrgWork
        GO
        CREATE TABLE tbTrgVar (Bill varchar(10))
        GO
        CREATE TRIGGER trTrgVar ON tbTrgVar AFTER INSERT AS
        DECLARE @Seen TABLE (Bill varchar(10))
        INSERT INTO @Seen SELECT Bill FROM inserted
        INSERT INTO tbTrgKept SELECT Bill, 0 FROM @Seen
    )");
    for (const char* statement : {"INSERT INTO tbTrgWork SELECT Bill, Amount FROM tbTrgFrom", "INSERT INTO tbTrgWork VALUES ('B3', 7)",
                                  "INSERT INTO tbTrgVar VALUES ('V1')", "INSERT INTO tbTrgVar VALUES ('V2')"})
        EXPECT_EQ(error(statement).toStdString(), "no error") << statement;
    EXPECT_EQ(answer("SELECT Bill, Total FROM tbTrgKept ORDER BY Bill").toStdString(),
              "'B1',$101.0000|'B2',$50.0000|'B3',$7.0000|'V1',$0.0000|'V2',$0.0000");
    EXPECT_NE(error("SELECT COUNT(*) FROM #TrgWork").toStdString(), "no error") << "the body's table is gone";
}

TEST_F(TriggerTest, WhatIsNotDoneIsRefusedByName) {
    db.Run("CREATE VIEW vwTrgLine AS SELECT Bill FROM tbTrgLine");
    const struct {
        const char* sql;
        const char* refusal;
    } rows[] = {
        {"CREATE TRIGGER trTrgA ON tbTrgLine INSTEAD OF INSERT AS SELECT 1", "INSTEAD OF triggers are not supported by the embedded server."},
        {"CREATE TRIGGER trTrgA ON vwTrgLine AFTER INSERT AS SELECT 1", "The object 'vwTrgLine' does not exist or is invalid for this operation."},
        {"CREATE TRIGGER trTrgA ON DATABASE FOR CREATE_TABLE AS SELECT 1", "DDL triggers are not supported by the embedded server."},
        {"CREATE TRIGGER trTrgA ON tbTrgLine WITH ENCRYPTION AFTER INSERT AS SELECT 1",
         "CREATE TRIGGER ... WITH is not supported by the embedded server."},
        {"CREATE TRIGGER trTrgA ON tbTrgLine AFTER UPDATE AS IF UPDATE(Amount) SELECT 1", "UPDATE() in a trigger is not supported by the embedded server."},
        {"CREATE TRIGGER trTrgA ON tbTrgNone AFTER INSERT AS SELECT 1",
         "Cannot find the object \"tbTrgNone\" because it does not exist or you do not have permissions."},
        {"CREATE TRIGGER trTrgA ON Patient_Data..tbTrgLine AFTER INSERT AS SELECT 1",
         "Cannot create trigger on 'Patient_Data..tbTrgLine' as the target is not in the current database."},
        {"CREATE TRIGGER trTrgLine ON tbTrgFrom AFTER INSERT AS SELECT 1", "There is already an object named 'trTrgLine' in the database."},
        {"SELECT 1\nCREATE TRIGGER trTrgA ON tbTrgLine AFTER INSERT AS SELECT 1", "'CREATE TRIGGER' must be the first statement in a query batch."},
        {"DROP TRIGGER trTrgNone", "Cannot drop the trigger 'trTrgNone', because it does not exist or you do not have permission."},
    };
    for (const auto& r : rows) EXPECT_EQ(error(r.sql).toStdString(), std::string(r.refusal)) << r.sql;
}

// `inserted` named after a comma of the FROM clause is the trigger's table, as on the server.
TEST_F(TriggerTest, InsertedAfterACommaIsTheTriggersTable) {
    db.Run(R"(
        CREATE TABLE tbTrgComma (Bill varchar(10), Amount money)
        GO
        CREATE TRIGGER trTrgComma ON tbTrgComma AFTER INSERT AS
        INSERT INTO tbTrgSeen (Run, Side, Bill, Lines, Total, Counted)
        SELECT r.Runs, 'new', i.Bill, COUNT(*), SUM(i.Amount), 0 FROM tbTrgRuns r, inserted AS i GROUP BY r.Runs, i.Bill
    )");
    db.Execute("INSERT INTO tbTrgComma (Bill, Amount) SELECT Bill, Amount FROM tbTrgFrom");
    EXPECT_EQ(seen().toStdString(), "0,'new','B1',2,$101.0000,0|0,'new','B2',1,$50.0000,0");
}

// SCOPE_IDENTITY() after an INSERT names the statement's own row, whatever its trigger wrote;
// @@IDENTITY the last identity value given in the session, the trigger's when it gave one.
TEST_F(TriggerTest, IdentityAfterATriggeredInsertIsTheStatementsOwnRow) {
    db.Run(R"(
        CREATE TABLE tbTrgIdLine (ID int IDENTITY(1,1) PRIMARY KEY, Bill varchar(10))
        CREATE TABLE tbTrgIdAudit (AuditID int IDENTITY(100,1) PRIMARY KEY, Bill varchar(10))
        CREATE TABLE tbTrgIdPlain (Bill varchar(10), Seen int)
        CREATE TABLE tbTrgIdStamp (Bill varchar(10) PRIMARY KEY, Version int, Stamp bigint NULL)
        INSERT INTO tbTrgIdLine (Bill) VALUES ('B0')
    )");
    const struct {
        const char* name;
        const char* body;
        const char* expected;  // SCOPE_IDENTITY(), @@IDENTITY: each case's line is the next
    } cases[] = {
        {"a row of a table with an identity", "INSERT INTO tbTrgIdAudit (Bill) SELECT Bill FROM inserted", "2,100"},
        {"a row of a table without one", "INSERT INTO tbTrgIdPlain (Bill, Seen) SELECT Bill, 1 FROM inserted", "3,3"},
        {"a keyed row run row by row",
         "INSERT INTO tbTrgIdStamp (Bill, Version) SELECT DISTINCT b.Bill, 0 FROM (SELECT Bill FROM inserted) b "
         "WHERE NOT EXISTS (SELECT 1 FROM tbTrgIdStamp v WHERE v.Bill = b.Bill)",
         "4,4"},
    };
    for (const auto& c : cases) {
        db.Run(QStringLiteral("CREATE TRIGGER trTrgIdLine ON tbTrgIdLine AFTER INSERT AS %1").arg(QLatin1String(c.body)));
        Recordset rs = db.Execute("INSERT INTO tbTrgIdLine (Bill) VALUES ('B1')\nSELECT SCOPE_IDENTITY() AS S, @@IDENTITY AS A");
        const QString got = rs.Eof() ? QString() : rs.Fields(0).toString() + ',' + rs.Fields(1).toString();
        EXPECT_EQ(got.toStdString(), c.expected) << c.name;
        db.Run("DROP TRIGGER trTrgIdLine");
    }
}

// A body whose statements give each row what they give the statement's rows (a line's kind by
// its own columns; a keyed row written once and a stamped row moved once per transaction) runs
// row by row, with what the body as written gives, at every kind of write.
class RowByRowTriggerTest : public DbTest {
protected:
    void SetUp() override {
        db.Run(R"(
            CREATE TABLE tbRowLine (LineID int IDENTITY(1,1) PRIMARY KEY, Bill varchar(10), Code varchar(5), Kind int NULL)
            CREATE TABLE tbRowCode (Code varchar(5) PRIMARY KEY, Kind int)
            CREATE TABLE tbRowVersion (Bill varchar(10) PRIMARY KEY, Version int NOT NULL, Stamp bigint NULL)
            CREATE TABLE tbRowRuns (Runs int)
            INSERT INTO tbRowRuns VALUES (0)
            INSERT INTO tbRowCode VALUES ('LB', 1)
            INSERT INTO tbRowCode VALUES ('PY', 6)
        )");
        db.Define("Billing", "CREATE FUNCTION fnRowKind (@Code varchar(5)) RETURNS int AS "
                             "BEGIN RETURN IsNull((SELECT Kind FROM tbRowCode WHERE Code = @Code), 0) END");
        makeRules("tbRowLine");
    }
    // The lines' rules on `lines`: each line's kind by its code, its bill's number moved once
    // per transaction.
    void makeRules(const QString& lines) {
        db.Run(QStringLiteral(R"(
            CREATE TRIGGER tr%1 ON %1 AFTER INSERT, UPDATE, DELETE AS
            SET NOCOUNT ON
            UPDATE l SET Kind = dbo.fnRowKind(l.Code) FROM %1 l JOIN inserted i ON i.LineID = l.LineID
            WHERE l.Kind IS NULL OR l.Kind <> dbo.fnRowKind(l.Code)
            INSERT INTO tbRowVersion (Bill, Version)
            SELECT DISTINCT b.Bill, 0 FROM (SELECT Bill FROM inserted UNION SELECT Bill FROM deleted) b
            WHERE b.Bill IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbRowVersion v WITH (UPDLOCK, HOLDLOCK) WHERE v.Bill = b.Bill)
            UPDATE tbRowVersion SET Version = Version + 1, Stamp = CURRENT_TRANSACTION_ID()
            WHERE Bill IN (SELECT Bill FROM inserted UNION SELECT Bill FROM deleted) AND (Stamp IS NULL OR Stamp <> CURRENT_TRANSACTION_ID())
        )").arg(lines));
    }
    QString lines() { return answerOf(db.server(), "SELECT LineID, Bill, Code, Kind FROM tbRowLine ORDER BY LineID"); }
    QString versions() { return answerOf(db.server(), "SELECT Bill, Version FROM tbRowVersion ORDER BY Bill"); }
    // The server runs the rules itself at each row written: the table has none of SQLite's
    // triggers, whose statement journal every write would pay for.
    bool rowByRow() {
        return !db.server().RowStatements(QString(), "tbRowLine").isEmpty() &&
               answerOf(db.server(), "SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'trigger' AND tbl_name = 'tbRowLine'") == "0";
    }
};

TEST_F(RowByRowTriggerTest, EachWriteGivesWhatTheBodyGivesOnceAfterIt) {
    ASSERT_TRUE(rowByRow());
    const struct {
        const char* sql;
        const char* lines;
        const char* versions;
    } steps[] = {
        {"INSERT INTO tbRowLine (Bill, Code) SELECT 'B1', 'LB' UNION ALL SELECT 'B1', 'PY' UNION ALL SELECT 'B2', 'XX'",
         "1,'B1','LB',1|2,'B1','PY',6|3,'B2','XX',0", "'B1',1|'B2',1"},
        {"UPDATE tbRowLine SET Code = 'PY' WHERE Bill = 'B1'", "1,'B1','PY',6|2,'B1','PY',6|3,'B2','XX',0", "'B1',2|'B2',1"},
        // A kind written by a client is the rule's again, and the bill moves.
        {"UPDATE tbRowLine SET Kind = 99", "1,'B1','PY',6|2,'B1','PY',6|3,'B2','XX',0", "'B1',3|'B2',2"},
        // A line moved to another bill moves both.
        {"UPDATE tbRowLine SET Bill = 'B3' WHERE LineID = 3", "1,'B1','PY',6|2,'B1','PY',6|3,'B3','XX',0", "'B1',3|'B2',3|'B3',1"},
        {"DELETE FROM tbRowLine WHERE LineID = 1", "2,'B1','PY',6|3,'B3','XX',0", "'B1',4|'B2',3|'B3',1"},
        {"UPDATE tbRowLine SET Code = 'LB' WHERE Bill = 'none'", "2,'B1','PY',6|3,'B3','XX',0", "'B1',4|'B2',3|'B3',1"},
        // One move per bill in a transaction, however many statements write it.
        {"BEGIN TRANSACTION\nINSERT INTO tbRowLine (Bill, Code) VALUES ('B3', 'LB')\nUPDATE tbRowLine SET Code = 'PY' WHERE Bill = 'B3'\n"
         "COMMIT TRANSACTION",
         "2,'B1','PY',6|3,'B3','PY',6|4,'B3','PY',6", "'B1',4|'B2',3|'B3',2"},
    };
    for (const auto& step : steps) {
        db.Execute(step.sql);
        EXPECT_EQ(lines().toStdString(), step.lines) << step.sql;
        EXPECT_EQ(versions().toStdString(), step.versions) << step.sql;
    }
    // A rollback takes back the line, its kind and the bill's move.
    db.server().BeginTrans();
    db.Execute("INSERT INTO tbRowLine (Bill, Code) VALUES ('B4', 'LB')");
    db.Execute("UPDATE tbRowLine SET Code = 'LB' WHERE Bill = 'B1'");
    db.server().RollbackTrans();
    EXPECT_EQ(lines().toStdString(), "2,'B1','PY',6|3,'B3','PY',6|4,'B3','PY',6");
    EXPECT_EQ(versions().toStdString(), "'B1',4|'B2',3|'B3',2");
}

// The rules of a row run after the statement that wrote it: a statement that fails leaves no
// row and moves no bill, and its transaction goes on; a rule that fails ends the whole
// transaction, as a trigger's failure does on the server; the statement's row stays the
// connection's last one written, the rules' own rows aside.
TEST_F(RowByRowTriggerTest, AFailureLeavesNothingOfTheStatementOrOfTheTransaction) {
    ASSERT_TRUE(rowByRow());
    db.Execute("INSERT INTO tbRowLine (Bill, Code) VALUES ('B1', 'LB')");
    Recordset last = db.Execute("INSERT INTO tbRowLine (Bill, Code) VALUES ('B2', 'PY')\nSELECT IDENT_CURRENT('tbRowLine') AS L");
    EXPECT_EQ(last.Fields(0).toLongLong(), 2) << "the line, not the bill's new number row";

    // A statement refused at its second row.
    db.server().BeginTrans();
    db.Execute("INSERT INTO tbRowLine (Bill, Code) VALUES ('B1', 'PY')");
    EXPECT_THROW(db.Execute("INSERT INTO tbRowLine (Bill, Code) SELECT 'B5', 'LB' UNION ALL SELECT 'B5', 'TOOLONG'"), DbError);
    EXPECT_EQ(db.server().TransactionLevel(), 1);
    db.server().CommitTrans();
    EXPECT_EQ(lines().toStdString(), "1,'B1','LB',1|2,'B2','PY',6|3,'B1','PY',6");
    EXPECT_EQ(versions().toStdString(), "'B1',2|'B2',1");

    // A bill's number at the top of its type: the move of a line's rule fails.
    db.Execute("INSERT INTO tbRowVersion (Bill, Version) VALUES ('BX', 2147483647)");
    db.server().BeginTrans();
    db.Execute("INSERT INTO tbRowLine (Bill, Code) VALUES ('B2', 'LB')");
    EXPECT_THROW(db.Execute("INSERT INTO tbRowLine (Bill, Code) VALUES ('BX', 'LB')"), DbError);
    EXPECT_EQ(db.server().TransactionLevel(), 0);
    EXPECT_EQ(lines().toStdString(), "1,'B1','LB',1|2,'B2','PY',6|3,'B1','PY',6");
    EXPECT_EQ(versions().toStdString(), "'B1',2|'B2',1|'BX',2147483647");
}

// A table with a computed column keeps SQLite's own row triggers for the same rules (SQLite
// would not tell the server a written row's values by their columns' places): what a write
// leaves is the same.
TEST_F(RowByRowTriggerTest, ATableWithAComputedColumnRunsTheRulesAsSQLitesRowTriggers) {
    db.Run(R"(
        CREATE TABLE tbRowCalc (LineID int IDENTITY(1,1) PRIMARY KEY, Bill varchar(10), Code varchar(5), Kind int NULL, Twice AS (LineID * 2))
    )");
    makeRules("tbRowCalc");
    EXPECT_TRUE(db.server().RowStatements(QString(), "tbRowCalc").isEmpty());
    EXPECT_EQ(answerOf(db.server(), "SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'trigger' AND tbl_name = 'tbRowCalc' "
                                    "AND sql LIKE '%tsql_trigger_fires%'")
                  .toStdString(),
              "3");
    db.Execute("INSERT INTO tbRowCalc (Bill, Code) SELECT 'C1', 'LB' UNION ALL SELECT 'C1', 'PY'");
    db.Execute("UPDATE tbRowCalc SET Code = 'PY' WHERE LineID = 1");
    EXPECT_EQ(answerOf(db.server(), "SELECT LineID, Code, Kind, Twice FROM tbRowCalc ORDER BY LineID").toStdString(), "1,'PY',6,2|2,'PY',6,4");
    EXPECT_EQ(versions().toStdString(), "'C1',2");
}

// A trigger made later on a table the row triggers write fires for their writes, as for any
// other statement's; a function made again is read by them as it now stands.
TEST_F(RowByRowTriggerTest, WhatTheyWriteAndReadCanChange) {
    db.Execute("INSERT INTO tbRowLine (Bill, Code) VALUES ('B1', 'LB')");
    db.Define("Billing", "CREATE FUNCTION fnRowKind (@Code varchar(5)) RETURNS int AS BEGIN RETURN 42 END");
    db.Execute("INSERT INTO tbRowLine (Bill, Code) VALUES ('B1', 'LB')");
    EXPECT_EQ(lines().toStdString(), "1,'B1','LB',1|2,'B1','LB',42");
    db.Run("CREATE TRIGGER trRowVersionRuns ON tbRowVersion AFTER INSERT, UPDATE AS UPDATE tbRowRuns SET Runs = Runs + 1");
    db.Execute("INSERT INTO tbRowLine (Bill, Code) VALUES ('B2', 'PY')");
    // The body's INSERT and UPDATE of the versions each fire it once.
    EXPECT_EQ(answerOf(db.server(), "SELECT Runs FROM tbRowRuns").toStdString(), "2");
    EXPECT_EQ(versions().toStdString(), "'B1',2|'B2',1");
}


// A body that ends with IF EXISTS over the written rows of a condition (an item that has a
// split), its other statements row by row: a row that fails the condition is never gathered,
// and the IF runs after the statement only when one was. Each write leaves what the same body
// leaves run once over the statement's rows, after it (a twin table whose trigger declares a
// variable first, which keeps it whole and after the statement).
class GuardedTriggerTest : public DbTest {
protected:
    void SetUp() override {
        db.Run("CREATE TABLE tbGdCode (Code varchar(5) PRIMARY KEY, Kind int)\n"
               "INSERT INTO tbGdCode VALUES ('LB', 1)\nINSERT INTO tbGdCode VALUES ('PY', 6)");
        for (const QString side : {QString(), QStringLiteral("Ref")}) {
            db.Run(QStringLiteral(R"(
                CREATE TABLE tbGdLine%1 (LineID int IDENTITY(1,1) PRIMARY KEY, Bill varchar(10) NULL, Code varchar(5), Item varchar(20) NULL,
                                         Amount money, Kind int NULL)
                CREATE TABLE tbGdVersion%1 (Bill varchar(10) PRIMARY KEY, Version int NOT NULL, Stamp bigint NULL)
                CREATE TABLE tbGdSplit%1 (Bill varchar(10), Item varchar(20) NULL, Share money, Fits int)
                INSERT INTO tbGdSplit%1 VALUES ('B1', 'X', 500, 0)
                INSERT INTO tbGdSplit%1 VALUES ('B2', NULL, 300, 0)
            )").arg(side));
            // The fit: each split of the bill becomes what its item's lines net, and counts its fits.
            db.Define("Billing", QStringLiteral("CREATE PROCEDURE spGdFit%1 @Bill varchar(10) AS\n"
                                                "UPDATE tbGdSplit%1 SET Fits = Fits + 1, Share = (SELECT IsNull(Sum(l.Amount), 0) FROM tbGdLine%1 l\n"
                                                "  WHERE l.Bill = @Bill AND IsNull(l.Item, '') = IsNull(tbGdSplit%1.Item, '')) WHERE Bill = @Bill")
                                     .arg(side));
            db.Run(QStringLiteral(R"(
                CREATE TRIGGER trGdLine%1 ON tbGdLine%1 AFTER INSERT, UPDATE, DELETE AS
                SET NOCOUNT ON
                %2
                UPDATE l SET Kind = IsNull((SELECT k.Kind FROM tbGdCode k WHERE k.Code = l.Code), 0)
                FROM tbGdLine%1 l JOIN inserted i ON i.LineID = l.LineID
                WHERE l.Kind IS NULL OR l.Kind <> IsNull((SELECT k.Kind FROM tbGdCode k WHERE k.Code = l.Code), 0)
                INSERT INTO tbGdVersion%1 (Bill, Version)
                SELECT DISTINCT b.Bill, 0 FROM (SELECT Bill FROM inserted UNION SELECT Bill FROM deleted) b
                WHERE b.Bill IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbGdVersion%1 v WITH (UPDLOCK, HOLDLOCK) WHERE v.Bill = b.Bill)
                UPDATE tbGdVersion%1 SET Version = Version + 1, Stamp = CURRENT_TRANSACTION_ID()
                WHERE Bill IN (SELECT Bill FROM inserted UNION SELECT Bill FROM deleted) AND (Stamp IS NULL OR Stamp <> CURRENT_TRANSACTION_ID())
                IF EXISTS (SELECT 1 FROM (SELECT Bill, Item FROM inserted UNION ALL SELECT Bill, Item FROM deleted) c
                           WHERE c.Bill IS NOT NULL AND EXISTS (SELECT 1 FROM tbGdSplit%1 s WHERE s.Bill = c.Bill AND IsNull(s.Item, '') = IsNull(c.Item, '')))
                BEGIN
                    DECLARE @FitBill varchar(10)
                    SET @FitBill = ''
                    WHILE 1 = 1
                    BEGIN
                        SET @FitBill = (SELECT Min(c.Bill) FROM (SELECT Bill, Item FROM inserted UNION SELECT Bill, Item FROM deleted) c
                                        WHERE c.Bill > @FitBill AND EXISTS (SELECT 1 FROM tbGdSplit%1 s WHERE s.Bill = c.Bill AND IsNull(s.Item, '') = IsNull(c.Item, '')))
                        IF @FitBill IS NULL BREAK
                        EXEC spGdFit%1 @FitBill
                    END
                END
            )").arg(side, side.isEmpty() ? QString() : QStringLiteral("DECLARE @Whole int")));
        }
    }
    // Everything the write leaves on one side: lines with their kinds, numbers, splits with
    // their fits.
    QString state(const QString& side) {
        return answerOf(db.server(), QStringLiteral("SELECT LineID, Bill, Code, Item, Amount, Kind FROM tbGdLine%1 ORDER BY LineID").arg(side)) + " / " +
               answerOf(db.server(), QStringLiteral("SELECT Bill, Version FROM tbGdVersion%1 ORDER BY Bill").arg(side)) + " / " +
               answerOf(db.server(), QStringLiteral("SELECT Bill, Item, Share, Fits FROM tbGdSplit%1 ORDER BY Bill, Item").arg(side));
    }
    // The statement on both sides.
    void both(const QString& sql) {
        for (const QString side : {QString(), QStringLiteral("Ref")}) db.Execute(QString(sql).replace("%S", side));
    }
    // How the table's rules run: the row statements the server runs itself that gather a row
    // under a guard, then SQLite's triggers of the table that gather every row for a body run
    // after the statement, then all SQLite's triggers of the table.
    QString madeOn(const QString& table) {
        int guarded = 0;
        for (const QString& statement : db.server().RowStatements(QString(), table)) guarded += statement.contains("AND tsql_trigger_gathers");
        return QString::number(guarded) + ',' +
               answerOf(db.server(), QStringLiteral("SELECT IsNull(SUM(sql LIKE '%%tsql_trigger_gathers%%'), 0), COUNT(*) "
                                                    "FROM sqlite_temp_master WHERE type = 'trigger' AND tbl_name = '%1'")
                                         .arg(table));
    }
};

TEST_F(GuardedTriggerTest, EachWriteLeavesWhatTheWholeBodyLeavesAfterIt) {
    // The twin runs whole after the statement; this one its kind and number by row, and
    // gathers for its fit by row under the guard (the new row of an insert, the new and old
    // of an update, the old of a delete), with no trigger of SQLite's on its table.
    ASSERT_EQ(madeOn("tbGdLineRef").toStdString(), "0,3,3");
    ASSERT_EQ(madeOn("tbGdLine").toStdString(), "4,0,0");
    const struct {
        const char* name;
        const char* sql;  // %S: the side's tables
        const char* fits;  // the splits' fits after it: the fit ran exactly for these
    } steps[] = {
        {"one line of no split", "INSERT INTO tbGdLine%S (Bill, Code, Item, Amount) VALUES ('B1', 'LB', 'Y', 10)", "'B1','X',$500.0000,0|'B2',NULL,$300.0000,0"},
        {"one line of a split", "INSERT INTO tbGdLine%S (Bill, Code, Item, Amount) VALUES ('B1', 'LB', 'X', 20)", "'B1','X',$20.0000,1|'B2',NULL,$300.0000,0"},
        {"many lines, split and not, of three bills",
         "INSERT INTO tbGdLine%S (Bill, Code, Item, Amount) SELECT 'B1', 'PY', 'X', 5 UNION ALL SELECT 'B2', 'LB', NULL, 7 "
         "UNION ALL SELECT 'B2', 'LB', 'Z', 9 UNION ALL SELECT 'B3', 'LB', 'X', 11 UNION ALL SELECT NULL, 'LB', 'X', 1",
         "'B1','X',$25.0000,2|'B2',NULL,$7.0000,1"},
        {"a line of no split re-coded", "UPDATE tbGdLine%S SET Code = 'PY' WHERE LineID = 1", "'B1','X',$25.0000,2|'B2',NULL,$7.0000,1"},
        {"a line moved onto a split item", "UPDATE tbGdLine%S SET Item = 'X' WHERE LineID = 1", "'B1','X',$35.0000,3|'B2',NULL,$7.0000,1"},
        {"a line moved off a split item", "UPDATE tbGdLine%S SET Item = NULL WHERE LineID = 2", "'B1','X',$15.0000,4|'B2',NULL,$7.0000,1"},
        // Its old bill's item has no split of that item; its new bill's has.
        {"a line moved to another bill", "UPDATE tbGdLine%S SET Bill = 'B2' WHERE LineID = 2", "'B1','X',$15.0000,4|'B2',NULL,$27.0000,2"},
        {"many lines' amounts", "UPDATE tbGdLine%S SET Amount = Amount + 1", "'B1','X',$17.0000,5|'B2',NULL,$29.0000,3"},
        {"a write of no row", "UPDATE tbGdLine%S SET Amount = 0 WHERE Bill = 'none'", "'B1','X',$17.0000,5|'B2',NULL,$29.0000,3"},
        {"a line of no split deleted", "DELETE FROM tbGdLine%S WHERE Item = 'Z'", "'B1','X',$17.0000,5|'B2',NULL,$29.0000,3"},
        {"split lines deleted", "DELETE FROM tbGdLine%S WHERE Item = 'X' AND Bill = 'B1' AND Code = 'PY'", "'B1','X',$0.0000,6|'B2',NULL,$29.0000,3"},
        {"a transaction's statements",
         "BEGIN TRANSACTION\nINSERT INTO tbGdLine%S (Bill, Code, Item, Amount) VALUES ('B1', 'LB', 'X', 40)\n"
         "UPDATE tbGdLine%S SET Code = 'PY' WHERE Bill = 'B3'\nDELETE FROM tbGdLine%S WHERE Bill = 'B2'\nCOMMIT TRANSACTION",
         "'B1','X',$40.0000,7|'B2',NULL,$0.0000,4"},
        // A split stored later is read as it now stands.
        {"a split stored later",
         "INSERT INTO tbGdSplit%S VALUES ('B3', 'X', 99, 0)\nUPDATE tbGdLine%S SET Amount = 3 WHERE Bill = 'B3'",
         "'B1','X',$40.0000,7|'B2',NULL,$0.0000,4|'B3','X',$3.0000,1"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        both(QString::fromLatin1(step.sql));
        const QString fast = state(QString()), whole = state("Ref");
        EXPECT_EQ(fast.toStdString(), whole.toStdString());
        EXPECT_EQ(answerOf(db.server(), "SELECT Bill, Item, Share, Fits FROM tbGdSplit ORDER BY Bill, Item").toStdString(), step.fits);
    }
    // A rollback takes back the lines, their kinds, the numbers and the fits.
    const QString before = state(QString());
    for (const QString side : {QString(), QStringLiteral("Ref")}) {
        db.server().BeginTrans();
        db.Execute(QStringLiteral("INSERT INTO tbGdLine%1 (Bill, Code, Item, Amount) VALUES ('B1', 'LB', 'X', 1)").arg(side));
        db.Execute(QStringLiteral("UPDATE tbGdLine%1 SET Item = 'X' WHERE Bill = 'B3'").arg(side));
        db.Execute(QStringLiteral("DELETE FROM tbGdLine%1 WHERE Bill = 'B1'").arg(side));
        db.server().RollbackTrans();
    }
    EXPECT_EQ(state(QString()).toStdString(), before.toStdString());
    EXPECT_EQ(state("Ref").toStdString(), before.toStdString());
}


// Where the IF's rows would not be the same taken one by one as they are written, the body
// runs whole after the statement: what it gives is what the whole body gives. The statements
// post a line of a split item and one of another item in one statement, then a line of a bill
// without splits.
TEST_F(GuardedTriggerTest, ABodyWhoseRowsCouldDifferRunsWholeAfterTheStatement) {
    db.Run(R"(
        CREATE TABLE tbGrLine (LineID int IDENTITY(1,1) PRIMARY KEY, Bill varchar(10), Item varchar(20))
        CREATE TABLE tbGrSplit (Bill varchar(10), Item varchar(20))
        CREATE TABLE tbGrMade (Bill varchar(10) PRIMARY KEY, Version int NOT NULL)
        CREATE TABLE tbGrLog (Seq int IDENTITY(1,1) PRIMARY KEY, N int)
        INSERT INTO tbGrSplit VALUES ('B1', 'X')
    )");
    const QString split = QStringLiteral("EXISTS (SELECT 1 FROM tbGrSplit s WHERE s.Bill = c.Bill AND s.Item = c.Item)");
    const struct {
        const char* name;
        QString body;
        bool guarded;
        const char* log;
    } cases[] = {
        {"every read keeps the condition's rows",
         "IF EXISTS (SELECT 1 FROM inserted c WHERE " + split + ") BEGIN INSERT INTO tbGrLog (N) SELECT COUNT(*) FROM inserted c WHERE " + split + " END",
         true, "1"},
        {"a read of every row", "IF EXISTS (SELECT 1 FROM inserted c WHERE " + split + ") BEGIN INSERT INTO tbGrLog (N) SELECT COUNT(*) FROM inserted END",
         false, "2"},
        {"an IF true without a row", "IF EXISTS (SELECT COUNT(*) FROM inserted c WHERE " + split + ") BEGIN INSERT INTO tbGrLog (N) VALUES (1) END", false,
         "1|1"},
        {"a condition joined by OR",
         "IF EXISTS (SELECT 1 FROM inserted c WHERE c.Item = 'Y' OR " + split + ") BEGIN INSERT INTO tbGrLog (N) SELECT COUNT(*) FROM inserted c "
         "WHERE c.Item = 'Y' OR " + split + " END",
         false, "2|1"},
        // Worked out as each line is written, the first line would not see the second.
        {"a condition that reads the table itself",
         "IF EXISTS (SELECT 1 FROM inserted c WHERE EXISTS (SELECT 1 FROM tbGrLine l WHERE l.Bill = c.Bill AND l.LineID <> c.LineID)) BEGIN "
         "INSERT INTO tbGrLog (N) SELECT COUNT(*) FROM inserted c WHERE EXISTS (SELECT 1 FROM tbGrLine l WHERE l.Bill = c.Bill AND l.LineID <> c.LineID) END",
         false, "2"},
        {"a condition that reads what the statements before it write",
         "INSERT INTO tbGrMade (Bill, Version) SELECT DISTINCT b.Bill, 0 FROM (SELECT Bill FROM inserted UNION SELECT Bill FROM deleted) b "
         "WHERE b.Bill IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tbGrMade v WHERE v.Bill = b.Bill)\n"
         "IF EXISTS (SELECT 1 FROM inserted c WHERE EXISTS (SELECT 1 FROM tbGrMade v WHERE v.Bill = c.Bill)) BEGIN "
         "INSERT INTO tbGrLog (N) SELECT COUNT(*) FROM inserted c WHERE EXISTS (SELECT 1 FROM tbGrMade v WHERE v.Bill = c.Bill) END",
         false, "2|1"},
        {"an ELSE", "IF EXISTS (SELECT 1 FROM inserted c WHERE " + split + ") INSERT INTO tbGrLog (N) VALUES (1) ELSE INSERT INTO tbGrLog (N) VALUES (0)",
         false, "1|0"},
        {"a column named without its table",
         "IF EXISTS (SELECT 1 FROM inserted c WHERE EXISTS (SELECT 1 FROM tbGrSplit s WHERE s.Bill = c.Bill AND Item = c.Item)) BEGIN "
         "INSERT INTO tbGrLog (N) SELECT COUNT(*) FROM inserted c WHERE EXISTS (SELECT 1 FROM tbGrSplit s WHERE s.Bill = c.Bill AND Item = c.Item) END",
         false, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run("CREATE TRIGGER trGrLine ON tbGrLine AFTER INSERT AS\nSET NOCOUNT ON\n" + c.body);
        EXPECT_EQ(madeOn("tbGrLine").toStdString(), c.guarded ? "1,0,0" : "0,1,1");
        db.Execute("INSERT INTO tbGrLine (Bill, Item) SELECT 'B1', 'X' UNION ALL SELECT 'B1', 'Y'");
        db.Execute("INSERT INTO tbGrLine (Bill, Item) VALUES ('B2', 'Y')");
        EXPECT_EQ(answerOf(db.server(), "SELECT N FROM tbGrLog ORDER BY Seq").toStdString(), c.log);
        db.Run("DROP TRIGGER trGrLine\nDELETE FROM tbGrLine\nDELETE FROM tbGrLog\nDELETE FROM tbGrMade");
    }
    // A trigger made later on the table would run between a row and the IF: the guarded one is
    // made again whole.
    db.Run("CREATE TRIGGER trGrLine ON tbGrLine AFTER INSERT AS\n" + cases[0].body);
    ASSERT_EQ(madeOn("tbGrLine").toStdString(), "1,0,0");
    db.Run("CREATE TRIGGER trGrLineToo ON tbGrLine AFTER INSERT AS\nINSERT INTO tbGrSplit (Bill, Item) SELECT Bill, Item FROM inserted WHERE Item = 'Y'");
    EXPECT_EQ(madeOn("tbGrLine").toStdString(), "0,2,2");
}

}  // namespace
