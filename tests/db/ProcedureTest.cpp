#include "platform/db/Command.h"
#include "support/TestServer.h"
#include <sqlite3.h>
#include <cstring>

using namespace ar;
using namespace ar::test;

namespace {

class ProcedureTest : public DbTest {
protected:
    void SetUp() override {
        db.Run("CREATE TABLE tbTestCall (Seq int, A varchar(20), B money, C datetime, D bit)");
        db.Define("Billing", R"(
            CREATE PROCEDURE sp_TestEcho @A varchar(20), @B money, @C datetime = NULL, @D bit = 0
            AS
            BEGIN
                SET NOCOUNT ON
                DECLARE @Seq int
                SELECT @Seq = IsNull(Max(Seq), 0) + 1 FROM tbTestCall
                INSERT INTO tbTestCall (Seq, A, B, C, D) VALUES (@Seq, @A, @B, @C, @D)
                SELECT @Seq AS Seq, @A AS A, @B AS B, @C AS C, @D AS D, Len(@A) AS LenA
            END
        )");
        db.Define("Patient_Data", R"(
            CREATE PROCEDURE sp_TestNewNumber @Prefix varchar(2), @HospNum varchar(20) OUTPUT
            AS
                DECLARE @n int
                SET @n = 41
                SET @HospNum = @Prefix + Right('000000' + Cast(@n + 1 as varchar), 6)
                RETURN 0
        )");
        db.Define("Billing", R"(
            CREATE FUNCTION fnTestDouble (@x int) RETURNS int AS
            BEGIN
                IF @x IS NULL RETURN 0
                RETURN @x * 2
            END
        )");
    }
};

struct CallCase {
    const char* name;
    const char* sql;
    const char* a;  // expected @A as received
    double b;
    bool bNull;
};

// The same procedure called in every shape the system writes.
const CallCase kCalls[] = {
    {"three-part empty schema", "Billing..sp_TestEcho 'X', 12.5", "X", 12.5, false},
    {"dbo schema any case", "BILLING.DBO.SP_TESTECHO 'X', 12.5", "X", 12.5, false},
    {"bracketed name", "Billing..[sp_TestEcho] 'X', 12.5", "X", 12.5, false},
    {"bare name", "sp_TestEcho 'X', 12.5", "X", 12.5, false},
    {"exec keyword", "EXEC Billing..sp_TestEcho 'X', 12.5", "X", 12.5, false},
    {"no blank before apostrophe", "Billing..sp_TestEcho'X','12.5'", "X", 12.5, false},
    {"irregular blanks", "  Billing..sp_TestEcho   'X'  ,   ' 12.5'  ", "X", 12.5, false},
    {"negative number", "Billing..sp_TestEcho 'X', -200", "X", -200, false},
    {"quoted negative number", "Billing..sp_TestEcho 'X', '-200'", "X", -200, false},
    {"null and empty text", "Billing..sp_TestEcho '', NULL", "", 0, true},
    {"doubled apostrophe", "Billing..sp_TestEcho 'O''BRIEN', 1", "O'BRIEN", 1, false},
    {"named arguments", "EXEC Billing..sp_TestEcho @B = 3, @A = 'Y'", "Y", 3, false},
    {"null first", "EXEC Billing..sp_TestEcho NULL, 12.5", "", 12.5, false},
    {"unquoted word first", "EXEC sp_TestEcho X, 12.5", "X", 12.5, false},
};

class CallShapes : public ProcedureTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallShapes, RunTheScriptWithArgumentsInOrder) {
    const CallCase& c = GetParam();
    Recordset rs = db.Execute(c.sql);
    ASSERT_EQ(rs.RecordCount(), 1) << c.sql;
    EXPECT_EQ(rs.Fields("A").toString().toStdString(), std::string(c.a));
    EXPECT_EQ(rs.Fields("B").isValid(), !c.bNull);
    if (!c.bNull) EXPECT_DOUBLE_EQ(rs.Fields("B").toDouble(), c.b);
    EXPECT_FALSE(rs.Fields("C").isValid());  // the default of @C
    EXPECT_EQ(rs.Fields("D").toInt(), 0);
    EXPECT_EQ(db.Count("Billing..tbTestCall"), 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CallShapes, ::testing::ValuesIn(kCalls), [](const auto& info) { return caseName(info.param.name); });

// A parameter not sent takes its default at every call, whatever the calls before it sent,
// and the default of the procedure as it is defined now.
TEST_F(ProcedureTest, DefaultsHoldAtEveryCall) {
    const char* const defined[] = {"@B money = 2.5, @C varchar(5) = 'ab', @D int = -3",
                                   "@B money = 7, @C varchar(5) = 'cd', @D int = NULL"};
    const struct {
        const char* call;
        int definition;
        const char* expected;  // B|C|D
    } cases[] = {
        {"Billing..sp_TestDefaults", 0, "2.5|ab|-3"},
        {"Billing..sp_TestDefaults 1, 'x', 2", 0, "1|x|2"},
        {"Billing..sp_TestDefaults 4", 0, "4|ab|-3"},
        {"Billing..sp_TestDefaults", 0, "2.5|ab|-3"},
        {"EXEC Billing..sp_TestDefaults @D = 9", 0, "2.5|ab|9"},
        {"Billing..sp_TestDefaults", 1, "7|cd|null"},
    };
    int current = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        if (c.definition != current) {
            current = c.definition;
            db.Define("Billing", QStringLiteral("CREATE PROCEDURE sp_TestDefaults %1 AS SELECT @B * 2 AS B2, @B AS B, @C AS C, @D AS D")
                                     .arg(defined[current]));
        }
        Recordset rs = db.Execute(c.call);
        const QString d = rs.Fields("D").isNull() ? QStringLiteral("null") : rs.Fields("D").toString();
        EXPECT_EQ(QStringList({QString::number(rs.Fields("B").toDouble()), rs.Fields("C").toString(), d}).join('|'), c.expected);
        EXPECT_DOUBLE_EQ(rs.Fields("B2").toDouble(), 2 * rs.Fields("B").toDouble());  // a money, not a text
    }
}

TEST_F(ProcedureTest, ArgumentsConvertToDatesAndBits) {
    Recordset rs = db.Execute("Billing..sp_TestEcho 'ABC  ', '1,000.25', '12/31/2026', 'True'");
    EXPECT_DOUBLE_EQ(rs.Fields("B").toDouble(), 1000.25);  // money takes grouped digits
    EXPECT_EQ(rs.Fields("C").toDateTime(), QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    EXPECT_EQ(rs.Fields("D").toInt(), 1);
    EXPECT_EQ(rs.Fields("LenA").toInt(), 3);
    EXPECT_EQ(db.Scalar("Select Count(*) From tbTestCall Where C = '12/31/2026' And D = 1").toInt(), 1);
}

TEST_F(ProcedureTest, UnknownProcedureFailsWithTheServersWords) {
    try {
        db.Execute("Billing..sp_NoSuchThing 'a', 1");
        FAIL() << "expected an error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Description(), "Could not find stored procedure 'Billing..sp_NoSuchThing'.");
    }
}

TEST_F(ProcedureTest, OutputParametersComeBackThroughTheCommand) {
    Command cmd(db.connection());
    cmd.CommandText = "Patient_Data..sp_TestNewNumber";
    cmd.AppendParameter("@Prefix", ParamDirection::Input, "P");
    cmd.AppendParameter("@HospNum", ParamDirection::Output, QVariant(), 20);
    cmd.Execute();
    EXPECT_EQ(cmd.Parameters("@HospNum").Value.toString(), "P000042");
    EXPECT_EQ(cmd.Parameters("hospnum").Value.toString(), "P000042");
}

TEST_F(ProcedureTest, ScalarFunctionsRunInSelectsWithAndWithoutFrom) {
    EXPECT_EQ(db.Scalar("Select Billing.dbo.fnTestDouble(21)").toInt(), 42);
    EXPECT_EQ(db.Scalar("Select 1 where Billing.dbo.fnTestDouble('3') > 0").toInt(), 1);
    EXPECT_EQ(db.Scalar("Select Billing..fnTestDouble(NULL)").toInt(), 0);
    db.Execute("Billing..sp_TestEcho 'X', 1");
    EXPECT_EQ(db.Scalar("Select Count(*) From Billing..tbTestCall Where Billing.dbo.fnTestDouble(Seq) = 2").toInt(), 1);
}

// A function whose body is one RETURN is read inside the statement that calls it, where its
// arguments allow (they keep their values there and cost nothing to read again); every
// other call runs the body as before. Either way a call gives what the body gives.
struct InlineCase {
    const char* name;
    const char* sql;
    const char* expected;  // the rows' values, joined by ","
    bool inlined;          // read inside the statement, not called
};

const InlineCase kInlineCases[] = {
    {"a qualified column", "SELECT dbo.fnTestCodeKind(l.Code, l.Mark) FROM tbTestLine l ORDER BY l.Seq", "11,20,0,7,0", true},
    {"a bare column", "SELECT dbo.fnTestCodeKind(Code, Mark) FROM tbTestLine ORDER BY Seq", "11,20,0,7,0", false},
    // The body reads tbTestCodeKind: a column of the caller's table of that name would be
    // taken there for the body's own.
    {"the body's own table's name", "SELECT dbo.fnTestCodeKind(tbTestCodeKind.Code, 'D') FROM tbTestCodeKind ORDER BY Code", "7,11", false},
    {"literals", "SELECT dbo.fnTestCodeKind('AB', 'C')", "20", true},
    // A longer text is cut to the parameter's length, as a call cuts it.
    {"a text longer than its parameter", "SELECT dbo.fnTestCodeKind('ABXYZQ', 'D')", "0", false},
    {"a null", "SELECT dbo.fnTestCodeKind(NULL, 'D')", "0", true},
    {"a number for a text", "SELECT dbo.fnTestCodeKind(12, 'D')", "7", false},
    {"an expression", "SELECT dbo.fnTestCodeKind(l.Code + '', l.Mark) FROM tbTestLine l WHERE l.Seq = 1", "11", false},
    // The body's decimal leaves as the int the function returns.
    {"an int result of a decimal body", "SELECT dbo.fnTestScaled(l.Seq) FROM tbTestLine l WHERE l.Seq = 5", "7", true},
    // A body that calls itself is written out a few levels deep, then called.
    {"a body calling itself", "SELECT dbo.fnTestSelf(l.Seq) FROM tbTestLine l WHERE l.Seq = 5", "1", false},
};

class InlineFunctions : public ProcedureTest, public ::testing::WithParamInterface<InlineCase> {
protected:
    void SetUp() override {
        ProcedureTest::SetUp();
        db.Run("CREATE TABLE tbTestCodeKind (Code varchar(5) NOT NULL PRIMARY KEY, DebitKind int NULL, CreditKind int NULL)");
        db.Run("INSERT INTO tbTestCodeKind (Code, DebitKind, CreditKind) VALUES ('AB', 11, 20)");
        db.Run("INSERT INTO tbTestCodeKind (Code, DebitKind, CreditKind) VALUES ('12', 7, NULL)");
        db.Run("CREATE TABLE tbTestLine (Seq int, Code varchar(5), Mark varchar(1))");
        db.Run("INSERT INTO tbTestLine (Seq, Code, Mark) VALUES (1, 'AB', 'D')");
        db.Run("INSERT INTO tbTestLine (Seq, Code, Mark) VALUES (2, 'ab', 'C')");
        db.Run("INSERT INTO tbTestLine (Seq, Code, Mark) VALUES (3, 'ZZ', 'D')");
        db.Run("INSERT INTO tbTestLine (Seq, Code, Mark) VALUES (4, '12', 'D')");
        db.Run("INSERT INTO tbTestLine (Seq, Code, Mark) VALUES (5, NULL, 'P')");
        db.Define("Billing", R"(
            CREATE FUNCTION fnTestCodeKind (@Code varchar(5), @Mark varchar(1)) RETURNS int AS
            BEGIN
                RETURN CASE WHEN @Mark = 'D' THEN IsNull((SELECT DebitKind FROM tbTestCodeKind WHERE Code = @Code), 0)
                            WHEN @Mark = 'C' THEN IsNull((SELECT CreditKind FROM tbTestCodeKind WHERE Code = @Code), 0)
                            ELSE 0 END
            END
        )");
        db.Define("Billing", "CREATE FUNCTION fnTestScaled (@x int) RETURNS int AS BEGIN RETURN @x * 1.5 END");
        db.Define("Billing", R"(
            CREATE FUNCTION fnTestSelf (@n int) RETURNS int AS
            BEGIN
                RETURN CASE WHEN @n IS NULL THEN 0 ELSE 1 + dbo.fnTestSelf(NULL) END
            END
        )");
    }
};

TEST_P(InlineFunctions, ACallGivesWhatTheBodyGives) {
    const InlineCase& c = GetParam();
    Recordset rs = db.Execute(c.sql);
    QStringList values;
    for (; !rs.Eof(); rs.MoveNext()) values << rs.Fields(0).toString();
    EXPECT_EQ(values.join(','), QString::fromLatin1(c.expected));
    EXPECT_EQ(!db.server().Translate(c.sql).contains("tsql_udf"), c.inlined) << db.server().Translate(c.sql).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Calls, InlineFunctions, ::testing::ValuesIn(kInlineCases),
                         [](const auto& info) { return caseName(info.param.name); });

// A statement, and a trigger's, that ran with the function as it stood reads it as it now
// stands once it is made again.
// One statement of each length of its text literal, on one connection, in either order: each
// gives what it gives on a connection that ran nothing before (a text longer than its
// parameter is cut, a shorter one is not).
TEST_F(InlineFunctions, EachLiteralLengthGivesItsOwnAnswerWhateverRanBefore) {
    const std::pair<const char*, int> kCalls[] = {{"SELECT dbo.fnTestCodeKind('AB', 'C')", 20},
                                                  {"SELECT dbo.fnTestCodeKind('AB', 'CX')", 20},
                                                  {"SELECT dbo.fnTestCodeKind('ABXYZQ', 'C')", 0},
                                                  {"SELECT dbo.fnTestCodeKind('AB', 'X')", 0},
                                                  {"SELECT dbo.fnTestCodeKind('AB', '')", 0}};
    for (int round = 0; round < 2; ++round) {
        const int n = int(std::size(kCalls));
        for (int k = 0; k < n; ++k) {
            const auto& [sql, expected] = kCalls[round == 0 ? k : n - 1 - k];
            EXPECT_EQ(db.Scalar(sql).toInt(), expected) << sql << (round == 0 ? " (shortest first)" : " (longest first)");
        }
    }
}

TEST_F(InlineFunctions, AFunctionMadeAgainIsReadAsItNowStands) {
    db.Run("CREATE TABLE tbTestLineKind (Seq int, Kind int)");
    db.Execute("CREATE TRIGGER trTestLineKind ON tbTestLine AFTER UPDATE AS "
               "INSERT INTO tbTestLineKind (Seq, Kind) SELECT i.Seq, dbo.fnTestCodeKind(i.Code, i.Mark) FROM inserted i");
    const auto kinds = [&] {
        db.Execute("DELETE FROM tbTestLineKind");
        db.Execute("UPDATE tbTestLine SET Mark = Mark WHERE Seq = 1");
        return std::make_pair(db.Scalar("SELECT dbo.fnTestCodeKind(l.Code, l.Mark) FROM tbTestLine l WHERE l.Seq = 1").toInt(),
                              db.Scalar("SELECT Kind FROM tbTestLineKind WHERE Seq = 1").toInt());
    };
    EXPECT_EQ(kinds(), std::make_pair(11, 11));
    db.Define("Billing", "CREATE FUNCTION fnTestCodeKind (@Code varchar(5), @Mark varchar(1)) RETURNS int AS BEGIN RETURN 99 END");
    EXPECT_EQ(kinds(), std::make_pair(99, 99));
}

TEST_F(ProcedureTest, ARolledBackTransactionLeavesNothingAcrossDatabases) {
    db.Run("CREATE TABLE tbTestOther (X int)", "Patient_Data");
    auto conn = db.connection();
    conn->BeginTrans();
    conn->Execute("Billing..sp_TestEcho 'X', 1");
    conn->Execute("INSERT INTO Patient_Data..tbTestOther VALUES (1)");
    conn->RollbackTrans();
    EXPECT_EQ(db.Count("Billing..tbTestCall"), 0);
    EXPECT_EQ(db.Count("Patient_Data..tbTestOther"), 0);
    conn->BeginTrans();
    conn->Execute("Billing..sp_TestEcho 'X', 1");
    conn->Execute("INSERT INTO Patient_Data..tbTestOther VALUES (1)");
    conn->CommitTrans();
    EXPECT_EQ(db.Count("Billing..tbTestCall"), 1);
    EXPECT_EQ(db.Count("Patient_Data..tbTestOther"), 1);
}

TEST_F(ProcedureTest, TheStatementLogKeepsEveryTextInOrder) {
    db.ClearLog();
    db.Execute("Billing..sp_TestEcho 'X', 1");
    db.Execute("Select Count(*) From tbTestCall");
    EXPECT_EQ(db.Log(), QStringList({"Billing..sp_TestEcho 'X', 1", "Select Count(*) From tbTestCall"}));
}

}  // namespace

namespace {

TEST_F(ProcedureTest, TheConnectionHoldsOneTransactionAtATimeAsAdoDoes) {
    auto conn = db.connection();
    EXPECT_THROW(conn->CommitTrans(), DbError);
    EXPECT_THROW(conn->RollbackTrans(), DbError);
    conn->BeginTrans();
    EXPECT_THROW(conn->BeginTrans(), DbError);
    conn->Execute("Billing..sp_TestEcho 'X', 1");
    conn->RollbackTrans();
    EXPECT_EQ(conn->TransactionLevel(), 0);
    EXPECT_EQ(db.Count("Billing..tbTestCall"), 0);
}

}  // namespace

namespace {

TEST_F(ProcedureTest, AProcedureWithoutParametersRuns) {
    db.Define("Billing", "CREATE PROCEDURE dbo.sp_TestNoArguments AS SELECT 7 AS Seven");
    EXPECT_EQ(db.Scalar("Billing..sp_TestNoArguments").toInt(), 7);
    db.Define("Billing", "CREATE PROC sp_TestNoArguments2\nAS\nBEGIN\n  SELECT 8 AS Eight\nEND");
    EXPECT_EQ(db.Scalar("EXEC sp_TestNoArguments2").toInt(), 8);
}

}  // namespace

namespace {

// A #table made by a procedure lives until the procedure ends, also when it fails: a second
// call makes it again, and the caller's own #tables stay.
TEST_F(ProcedureTest, TemporaryTablesOfAProcedureEndWithIt) {
    db.Run("INSERT INTO tbTestCall (Seq, A) VALUES (1, 'ONE')");
    db.Run("INSERT INTO tbTestCall (Seq, A) VALUES (2, 'TWO')");
    db.Define("Billing", R"(
        CREATE PROCEDURE sp_TestWorkTable @Fail bit AS
        BEGIN
            SELECT Seq, A INTO #work FROM tbTestCall
            IF @Fail = 1 SELECT Cast(A AS int) FROM #work
            SELECT Count(*) AS Rows, Max(Seq) AS Last FROM #work
        END
    )");
    db.Run("SELECT A INTO #callers FROM tbTestCall");
    for (int call = 1; call <= 2; ++call) {
        Recordset rs = db.Execute("Billing..sp_TestWorkTable 0");
        EXPECT_EQ(rs.Fields("Rows").toInt(), 2) << "call " << call;
    }
    EXPECT_THROW(db.Execute("Billing..sp_TestWorkTable 1"), DbError);
    EXPECT_EQ(db.Execute("Billing..sp_TestWorkTable 0").Fields("Last").toInt(), 2);
    EXPECT_THROW(db.Execute("SELECT Count(*) FROM #work"), DbError);
    EXPECT_EQ(db.Scalar("SELECT Count(*) FROM #callers").toInt(), 2);

    // A caller's table dropped in a transaction that is rolled back is the caller's again,
    // though a procedure ran while it was gone.
    db.server().BeginTrans();
    db.Execute("DROP TABLE #callers");
    db.Execute("Billing..sp_TestEcho 'X', 1");
    db.server().RollbackTrans();
    db.Execute("Billing..sp_TestWorkTable 0");
    EXPECT_EQ(db.Scalar("SELECT Count(*) FROM #callers").toInt(), 2);
}

// A statement is translated for the types of the columns it reads. A #table made again with
// other types has the statements naming it translated again, however it was made or
// dropped; a database's own table, too. (Work tables made and dropped leave the other
// statements' translations standing.)
TEST_F(ProcedureTest, AStatementFollowsTheTypesOfATableMadeAgain) {
    const struct {
        const char* name;
        const char* first;   // makes the table with N int and puts 10 in it
        const char* again;   // drops it and makes it with N money, 10 in it
        const char* reading;
    } cases[] = {
        {"a #table", "CREATE TABLE #w (N int) INSERT INTO #w VALUES (10)",
         "DROP TABLE #w CREATE TABLE #w (N money) INSERT INTO #w VALUES (10)", "SELECT N / 4 AS Q FROM #w"},
        {"a #table with an index", "CREATE TABLE #x (N int) CREATE INDEX ixX ON #x (N) INSERT INTO #x VALUES (10)",
         "DROP TABLE #x CREATE TABLE #x (N money) CREATE INDEX ixX ON #x (N) INSERT INTO #x VALUES (10)", "SELECT N / 4 AS Q FROM #x"},
        {"a #table made by SELECT INTO", "SELECT Cast(10 AS int) AS N INTO #s",
         "DROP TABLE #s SELECT Cast(10 AS money) AS N INTO #s", "SELECT N / 4 AS Q FROM #s"},
        {"a database's table", "CREATE TABLE tbTestRemade (N int) INSERT INTO tbTestRemade VALUES (10)",
         "DROP TABLE tbTestRemade CREATE TABLE tbTestRemade (N money) INSERT INTO tbTestRemade VALUES (10)",
         "SELECT N / 4 AS Q FROM tbTestRemade"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Execute(c.first);
        EXPECT_EQ(db.Scalar(c.reading).toString(), "2");  // int / int
        // Other work tables come and go in between, as procedures make them.
        db.Execute("CREATE TABLE #between (K int) DROP TABLE #between");
        EXPECT_EQ(db.Scalar(c.reading).toString(), "2");
        db.Execute(c.again);
        EXPECT_DOUBLE_EQ(db.Scalar(c.reading).toDouble(), 2.5);  // money / int
    }
}

// The connection's prepared statement whose text contains `part`.
sqlite3_stmt* preparedStatement(EmbeddedServer& server, const char* part) {
    for (sqlite3_stmt* st = sqlite3_next_stmt(server.Handle(), nullptr); st; st = sqlite3_next_stmt(server.Handle(), st))
        if (std::strstr(sqlite3_sql(st), part)) return st;
    return nullptr;
}

// Work tables come and go in every call of the procedures that build the statements and the
// ledger; the views that read several databases stay as they were, and a statement reading
// one is not prepared again after them. (An index made on a work table is another matter:
// SQLite prepares every statement again after any new index, so that it may use it.)
TEST_F(ProcedureTest, WorkTablesLeaveTheStatementsReadingTheViewsPrepared) {
    ASSERT_TRUE(db.server().isTemporaryView("Billing", "vwVelkLedgerLines"));
    db.Run("INSERT INTO tbTestCall (Seq, A) VALUES (1, 'ONE')");
    db.Define("Billing", R"(
        CREATE PROCEDURE sp_TestWorkTables AS
        BEGIN
            SELECT Seq, A INTO #work FROM tbTestCall
            CREATE TABLE #made (Line int IDENTITY(1, 1), N int, Code varchar(3))
            INSERT INTO #made (N, Code) SELECT Seq, A FROM #work
            INSERT INTO #made (N, Code) SELECT Seq, A FROM #work
            DECLARE @t TABLE (N int)
            INSERT INTO @t SELECT N FROM #made WHERE Code = 'one' AND Line = 2
            DROP TABLE #made
            TRUNCATE TABLE #work
            SELECT (SELECT Count(*) FROM @t) AS Kept, (SELECT Count(*) FROM #work) AS Rows
        END
    )");
    const QString reading = "SELECT Count(*) FROM Billing..vwVelkLedgerLines";
    const int lines = db.Scalar(reading).toInt();
    sqlite3_stmt* st = preparedStatement(db.server(), "vwVelkLedgerLines");
    ASSERT_NE(st, nullptr);
    const int prepared = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
    for (int call = 1; call <= 2; ++call) {
        Recordset rs = db.Execute("Billing..sp_TestWorkTables");
        EXPECT_EQ(rs.Fields("Kept").toInt(), 1) << "call " << call;
        EXPECT_EQ(rs.Fields("Rows").toInt(), 0) << "call " << call;
        EXPECT_EQ(db.Scalar(reading).toInt(), lines);
    }
    // A caller's own #table made and dropped between two reads.
    db.Execute("SELECT A INTO #callers FROM tbTestCall");
    db.Execute("DROP TABLE #callers");
    EXPECT_EQ(db.Scalar(reading).toInt(), lines);
    EXPECT_EQ(preparedStatement(db.server(), "vwVelkLedgerLines"), st);
    EXPECT_EQ(sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0), prepared);
}

// A procedure makes its work tables at every call (and drops some itself). The second call
// finds each as a new one (empty, its identity from its seed, its key kept, its index made
// again), and the same statements prepared: making and dropping tables would change the schema, after which
// SQLite prepares again every statement that reads a #table.
TEST_F(ProcedureTest, AWorkTableMadeAgainIsNewAndLeavesTheStatementsPrepared) {
    db.Run("INSERT INTO tbTestCall (Seq, A) VALUES (1, 'ONE')");
    db.Run("INSERT INTO tbTestCall (Seq, A) VALUES (2, 'TWO')");
    db.Define("Billing", R"(
        CREATE PROCEDURE sp_TestRemade @Twice bit = 0 AS
        BEGIN
            SELECT Seq, A INTO #picked FROM tbTestCall
            CREATE TABLE #numbered (Line int IDENTITY(1, 1), Code varchar(3))
            CREATE TABLE #stepped (Line int IDENTITY(100, 5), Code varchar(3))
            CREATE TABLE #keyed (K varchar(3) NULL UNIQUE)
            CREATE TABLE #indexed (N int)
            CREATE INDEX ixIndexed ON #indexed (N)
            INSERT INTO #numbered (Code) SELECT A FROM #picked ORDER BY Seq
            INSERT INTO #stepped (Code) SELECT A FROM #picked ORDER BY Seq
            INSERT INTO #keyed (K) VALUES (NULL)
            IF @Twice = 1 INSERT INTO #keyed (K) VALUES (NULL)
            INSERT INTO #indexed (N) SELECT Seq FROM #picked
            SELECT (SELECT Count(*) FROM #picked) AS Picked, (SELECT Min(Line) FROM #numbered) AS FirstLine,
                   (SELECT Max(Line) FROM #numbered) AS LastLine, (SELECT Max(Line) FROM #stepped) AS LastStepped,
                   (SELECT Count(*) FROM #keyed) AS Keyed, (SELECT Count(*) FROM #indexed) AS Indexed
            DROP TABLE #picked
            DROP TABLE #indexed
        END
    )");
    auto call = [&](const char* when) {
        SCOPED_TRACE(when);
        Recordset rs = db.Execute("Billing..sp_TestRemade");
        EXPECT_EQ(rs.Fields("Picked").toInt(), 2);
        EXPECT_EQ(rs.Fields("FirstLine").toInt(), 1);
        EXPECT_EQ(rs.Fields("LastLine").toInt(), 2);
        EXPECT_EQ(rs.Fields("LastStepped").toInt(), 105);
        EXPECT_EQ(rs.Fields("Keyed").toInt(), 1);
        EXPECT_EQ(rs.Fields("Indexed").toInt(), 2);
    };
    // Every time a statement naming a #table was prepared again.
    auto prepared = [&] {
        int times = 0;
        for (sqlite3_stmt* st = sqlite3_next_stmt(db.server().Handle(), nullptr); st; st = sqlite3_next_stmt(db.server().Handle(), st))
            if (std::strstr(sqlite3_sql(st), "#")) times += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
        return times;
    };
    call("first call");
    call("second call");
    const int before = prepared();
    call("third call");
    EXPECT_EQ(prepared(), before) << "no statement prepared again";

    // The key still counts a second NULL as a duplicate, and a failed call leaves the next whole.
    EXPECT_THROW(db.Execute("Billing..sp_TestRemade 1"), DbError);
    call("after a failed call");

    // Gone for every other statement once the procedure has ended.
    auto message = [&](const char* sql) -> std::string {
        try {
            db.Execute(sql);
        } catch (const DbError& e) {
            return e.Description().toStdString();
        }
        return "no error";
    };
    const struct {
        const char* sql;
        const char* table;
    } gone[] = {{"SELECT Count(*) FROM #picked", "#picked"},
                {"SELECT Count(*) AS N FROM #numbered WHERE Line > 0 SELECT 1 AS One", "#numbered"},
                {"DROP TABLE #keyed", "#keyed"}};
    for (const auto& g : gone) EXPECT_EQ(message(g.sql), "Invalid object name '" + std::string(g.table) + "'.") << g.sql;

    // Made by the caller inside a transaction that is rolled back: gone again, and the next
    // call makes it as before.
    db.server().BeginTrans();
    db.Execute("CREATE TABLE #numbered (Line int IDENTITY(1, 1), Code varchar(3)) INSERT INTO #numbered (Code) VALUES ('X')");
    EXPECT_EQ(db.Scalar("SELECT Count(*) FROM #numbered").toInt(), 1);
    db.server().RollbackTrans();
    EXPECT_EQ(message("SELECT Count(*) FROM #numbered"), "Invalid object name '#numbered'.");
    call("after a rollback");
}

}  // namespace
