// What SQL Server answers at the edges of its types, written from its documented rules:
// money over its whole range, decimals of up to 38 digits, the text forms of exact
// numbers, type precedence in CASE, the byte length of Unicode text, return codes,
// identity values, smalldatetime's minute, date names and DATEFIRST, dates written with
// month names and the conversion styles 113, 114 and 126. Fields are shown as in the
// other conformance tables: $ an exact amount with four decimals, 'text', dates in full.
#include "support/Answers.h"
#include "support/TestServer.h"
#include "platform/db/Command.h"
#include "platform/vb/Currency.h"
#include "platform/numeric/ExactNumber.h"

#include <charconv>

using namespace ar;
using namespace ar::test;

namespace {

class EdgeValuesTest : public DbTest {
protected:
    void SetUp() override {
        db.Run(R"(
            CREATE TABLE tbEdgeAmount (ID int, Amount money, Big decimal(38,2), Fine decimal(19,9));
            INSERT INTO tbEdgeAmount VALUES (1, 1234567890123.4567, 12345678901234567890.12, 1234567890.123456789);
            INSERT INTO tbEdgeAmount VALUES (2, -1234567890123.4566, 0.01, 0.000000001);
            CREATE TABLE tbEdgeText (ID int, Name nvarchar(20), Code varchar(20), Fixed nchar(4));
            INSERT INTO tbEdgeText VALUES (1, N'José', 'ab  ', N'x');
            INSERT INTO tbEdgeText VALUES (2, N'', '', N'');
        )");
    }
    QString answer(const QString& sql) { return answerOf(db.server(), sql); }
    QString error(const QString& sql) { return errorOf(db.server(), sql); }
};

struct Row {
    const char* name;
    const char* sql;
    const char* answer;
};

class EdgeAnswers : public EdgeValuesTest, public ::testing::WithParamInterface<Row> {};
class EdgeRefusals : public EdgeValuesTest, public ::testing::WithParamInterface<Row> {};

TEST_P(EdgeAnswers, AsSqlServer) {
    const Row& r = GetParam();
    SCOPED_TRACE(db.server().Translate(r.sql).toStdString());
    EXPECT_EQ(answer(r.sql).toStdString(), std::string(r.answer)) << r.sql;
}

TEST_P(EdgeRefusals, WithTheServersWords) {
    const Row& r = GetParam();
    EXPECT_EQ(error(r.sql).toStdString(), std::string(r.answer)) << r.sql;
}

const char kMoneyOverflow[] = "Arithmetic overflow error converting expression to data type money.";
const char kDateFromText[] = "Conversion failed when converting date and/or time from character string.";
const char kDatetimeRange[] = "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value.";
const char kSmallFromText[] = "The conversion of a varchar data type to a smalldatetime data type resulted in an out-of-range value.";
const char kSmallFromDatetime[] = "The conversion from datetime data type to smalldatetime data type resulted in a smalldatetime overflow error.";

const Row kAnswers[] = {
    // Money is a count of ten-thousandths in 64 bits: every sum and negation inside its
    // range is exact to the last place.
    {"money sum keeps the last place", "SELECT SUM(Amount) FROM tbEdgeAmount", "$0.0001"},
    {"money addition keeps the last place", "SELECT CAST(1234567890123.4567 AS money) + CAST(-1234567890123.4566 AS money)", "$0.0001"},
    {"money's two ends", "SELECT CAST(922337203685477.5807 AS money), CAST(-922337203685477.5808 AS money)",
     "$922337203685477.5807,$-922337203685477.5808"},
    {"negation of money's highest", "SELECT -CAST(922337203685477.5807 AS money)", "$-922337203685477.5807"},
    {"sum reaching money's highest",
     "SELECT SUM(A) FROM (SELECT CAST(900000000000000 AS money) AS A UNION ALL SELECT CAST(22337203685477.5807 AS money)) x",
     "$922337203685477.5807"},
    {"sum of a column's negations", "SELECT SUM(-Amount) FROM tbEdgeAmount", "$-0.0001"},
    {"money's amounts each to its last place",
     "SELECT CAST(0.0001 AS money), CAST(-12.3456 AS money), CAST(0 AS money), CAST(99999999999.9999 AS money), CAST(100000000000.0001 AS money)",
     "$0.0001,$-12.3456,$0.0000,$99999999999.9999,$100000000000.0001"},
    {"money's whole amounts", "SELECT CASE WHEN 1 = 1 THEN 0 ELSE CAST(1 AS money) END, CAST(-99999999999 AS money), CAST(123456789012345 AS money)",
     "$0.0000,$-99999999999.0000,$123456789012345.0000"},

    // Money and decimals become text with their scale: money as style 0 gives it, with two
    // decimals; a decimal with every decimal of its type.
    {"length of money counts its cents", "SELECT LEN(CAST(12.50 AS money)), LEN(CAST(12.5 AS money))", "5,5"},
    {"length of a decimal counts its scale", "SELECT LEN(CAST(1234.5 AS decimal(7,3))), LEN(CAST(-1.5 AS decimal(5,2)))", "8,5"},
    {"money and decimal as text", "SELECT CAST(CAST(12.5 AS money) AS varchar(20)), CAST(CAST(1234.5 AS decimal(7,3)) AS varchar(20))",
     "'12.50','1234.500'"},
    {"money's four decimals as text round to two", "SELECT CAST(CAST(1.2345 AS money) AS varchar(20)), LEN(CAST(1.2345 AS money))", "'1.23',4"},
    {"left and right of exact numbers read their text", "SELECT LEFT(CAST(12.5 AS money), 4), RIGHT(CAST(1234.5 AS decimal(7,3)), 3)",
     "'12.5','500'"},
    {"length of a money column", "SELECT LEN(Amount) FROM tbEdgeAmount WHERE ID = 1", "16"},

    // CASE answers the type of highest precedence among its branches: datetime over text.
    {"case with a datetime branch answers a datetime", "SELECT CASE WHEN 1 = 1 THEN CAST('2026-12-25' AS datetime) ELSE 'none' END",
     "2026-12-25 00:00:00.000"},
    {"case's text branch becomes a datetime", "SELECT CASE WHEN 1 = 0 THEN CAST('2026-12-25' AS datetime) ELSE '12/27/2026 10:30' END",
     "2026-12-27 10:30:00.000"},
    {"case with text first still answers a datetime", "SELECT CASE WHEN 1 = 1 THEN '2026-12-26' ELSE GETDATE() END",
     "2026-12-26 00:00:00.000"},

    // Unicode text takes two bytes a character.
    {"datalength of unicode literals", "SELECT DATALENGTH(N'abc'), DATALENGTH(N''), DATALENGTH('abc'), DATALENGTH('')", "6,0,3,0"},
    {"datalength of unicode columns", "SELECT DATALENGTH(Name), DATALENGTH(Code), DATALENGTH(Fixed) FROM tbEdgeText ORDER BY ID", "8,4,8|0,0,8"},
    {"datalength of a unicode variable", "DECLARE @n nvarchar(10) SET @n = N'ab ' SELECT DATALENGTH(@n)", "6"},
    {"datalength of null", "SELECT DATALENGTH(NULL)", "NULL"},

    // smalldatetime keeps the minute nearest: 29.998 seconds or less down, 29.999 up.
    {"smalldatetime rounds down", "SELECT CAST('2026-12-25 10:15:29.998' AS smalldatetime)", "2026-12-25 10:15:00.000"},
    {"smalldatetime rounds up", "SELECT CAST('2026-12-25 10:15:30' AS smalldatetime), CAST('2026-12-25 10:15:29.999' AS smalldatetime)",
     "2026-12-25 10:16:00.000,2026-12-25 10:16:00.000"},
    {"smalldatetime rounds into the next day", "SELECT CONVERT(smalldatetime, '2026-12-31 23:59:45')", "2027-01-01 00:00:00.000"},
    {"smalldatetime from a datetime", "SELECT CAST(CAST('2026-12-25 10:15:40' AS datetime) AS smalldatetime)", "2026-12-25 10:16:00.000"},
    {"smalldatetime's first and last minutes", "SELECT CAST('1900-01-01' AS smalldatetime), CONVERT(smalldatetime, '2079-06-06 23:59')",
     "1900-01-01 00:00:00.000,2079-06-06 23:59:00.000"},
    // A list's dates repeat, not always one after the other: each row keeps its own.
    {"dates met again further down a list",
     "SELECT D FROM (SELECT 1 AS K, CAST('2026-12-25 10:15' AS datetime) AS D UNION ALL SELECT 2, CAST('2026-12-26' AS datetime) "
     "UNION ALL SELECT 3, CAST('2026-12-25 10:15' AS datetime) UNION ALL SELECT 4, CAST('2025-12-25 10:15' AS datetime) "
     "UNION ALL SELECT 5, CAST('2026-12-26' AS datetime)) x ORDER BY K",
     "2026-12-25 10:15:00.000|2026-12-26 00:00:00.000|2026-12-25 10:15:00.000|2025-12-25 10:15:00.000|2026-12-26 00:00:00.000"},
    {"datetime's first day", "SELECT CAST('1753-01-01' AS datetime), CONVERT(datetime, '01/01/1753')", "1753-01-01 00:00:00.000,1753-01-01 00:00:00.000"},
    {"datetime's last moment", "SELECT CAST('9999-12-31 23:59:59.997' AS datetime), CONVERT(datetime, '12/31/9999 23:59:59.998')",
     "9999-12-31 23:59:59.997,9999-12-31 23:59:59.997"},

    // DATENAME answers text; DATEPART(weekday) counts from the first day SET DATEFIRST names.
    {"datename of month and weekday", "SELECT DATENAME(month, '2026-12-25'), DATENAME(weekday, '2026-12-25'), DATENAME(dw, '2026-01-01')",
     "'December','Friday','Thursday'"},
    {"datename of numbered parts is text", "SELECT DATENAME(year, '2026-12-25'), DATENAME(day, '2026-12-25'), DATENAME(mm, '2026-03-01')",
     "'2026','25','March'"},
    {"length of a month's name", "SELECT LEN(DATENAME(month, '2026-09-01'))", "9"},
    {"weekday counts from sunday by default", "SELECT DATEPART(weekday, '2026-12-25'), DATEPART(dw, '2026-12-27'), @@DATEFIRST", "6,1,7"},
    {"datefirst monday", "SET DATEFIRST 1 SELECT DATEPART(weekday, '2026-12-25'), DATEPART(dw, '2026-12-27'), @@DATEFIRST", "5,7,1"},
    {"datefirst leaves the name alone", "SET DATEFIRST 5 SELECT DATEPART(weekday, '2026-12-25'), DATENAME(weekday, '2026-12-25')",
     "1,'Friday'"},

    // Dates written with the month's name, as style 100 and the long forms write them.
    {"day month year", "SELECT CAST('26 Dec 2026' AS datetime), CAST('25 December 2026' AS datetime)",
     "2026-12-26 00:00:00.000,2026-12-25 00:00:00.000"},
    {"month day comma year", "SELECT CAST('December 25, 2026' AS datetime), CAST('Dec 25, 2026' AS datetime)",
     "2026-12-25 00:00:00.000,2026-12-25 00:00:00.000"},
    {"style 100's own form", "SELECT CAST('Dec 25 2026' AS datetime), CAST('Dec 25 2026 10:30AM' AS datetime), CAST('Dec 25 2026  2:05PM' AS datetime)",
     "2026-12-25 00:00:00.000,2026-12-25 10:30:00.000,2026-12-25 14:05:00.000"},
    {"style 100 read back", "SELECT CAST(CONVERT(varchar(30), CAST('2026-12-25 14:05' AS datetime), 100) AS datetime)", "2026-12-25 14:05:00.000"},
    {"month names are dates", "SELECT ISDATE('26 Dec 2026'), ISDATE('December 25, 2026'), ISDATE('Dec 32 2026')", "1,1,0"},

    // Conversion styles 113, 114 and 126.
    {"style 113", "SELECT CONVERT(varchar(30), CAST('2026-12-25 14:30:05.123' AS datetime), 113)", "'25 Dec 2026 14:30:05:123'"},
    {"style 114", "SELECT CONVERT(varchar(30), CAST('2026-12-25 09:30:05.123' AS datetime), 114)", "'09:30:05:123'"},
    {"style 126", "SELECT CONVERT(varchar(30), CAST('2026-12-25 14:30:05.123' AS datetime), 126)", "'2026-12-25T14:30:05.123'"},
    {"style 126 leaves out no milliseconds", "SELECT CONVERT(varchar(30), CAST('2026-12-25 14:30:05' AS datetime), 126)", "'2026-12-25T14:30:05'"},

    // datetime starts at 1753.
    {"isdate before 1753", "SELECT ISDATE('1752-12-31'), ISDATE('12/31/1752'), ISDATE('1753-01-01')", "0,0,1"},

    // A datetime minus a datetime is a datetime counted from 1900-01-01: as int, its days.
    {"datetime minus datetime", "SELECT CAST('2026-12-25' AS datetime) - CAST('2026-12-20' AS datetime)", "1900-01-06 00:00:00.000"},
    {"days between two datetimes as int",
     "SELECT CAST(CAST('2026-12-25' AS datetime) - CAST('2026-12-20' AS datetime) AS int), "
     "CONVERT(int, CAST('2026-12-20' AS datetime) - CAST('2026-12-25' AS datetime))",
     "5,-5"},
};
INSTANTIATE_TEST_SUITE_P(Rows, EdgeAnswers, ::testing::ValuesIn(kAnswers), [](const auto& info) { return caseName(info.param.name); });

const Row kRefusals[] = {
    {"negation of money's lowest", "SELECT -CAST(-922337203685477.5808 AS money)", kMoneyOverflow},
    {"sum past money's highest",
     "SELECT SUM(A) FROM (SELECT CAST(922337203685477.5807 AS money) AS A UNION ALL SELECT CAST(0.0001 AS money)) x", kMoneyOverflow},
    {"addition past money's highest", "SELECT CAST(922337203685477.5807 AS money) + CAST(0.0001 AS money)", kMoneyOverflow},
    {"datetime before 1753", "SELECT CAST('1752-12-31' AS datetime)", kDatetimeRange},
    {"datetime rounded past 9999", "SELECT CAST('9999-12-31 23:59:59.999' AS datetime)", kDatetimeRange},
    {"datetime rounded past 9999 written with slashes", "SELECT CONVERT(datetime, '12/31/9999 23:59:59.999')", kDatetimeRange},
    {"comparison with a date rounded past 9999",
     "CREATE TABLE #when (D smalldatetime, W datetime) SELECT W FROM #when WHERE W < '9999-12-31 23:59:59.999'", kDatetimeRange},
    {"text rounded past a datetime column's range",
     "CREATE TABLE #when (D smalldatetime, W datetime) INSERT INTO #when (W) VALUES ('9999-12-31 23:59:59.999')", kDatetimeRange},
    {"datetime before 1753 written with slashes", "SELECT CONVERT(datetime, '12/31/1752')", kDatetimeRange},
    {"smalldatetime past 2079-06-06", "SELECT CAST('2079-06-07' AS smalldatetime)", kSmallFromText},
    {"smalldatetime before 1900", "SELECT CONVERT(smalldatetime, '1899-12-31 23:59')", kSmallFromText},
    {"datetime past smalldatetime's range", "SELECT CAST(CAST('2080-01-01' AS datetime) AS smalldatetime)", kSmallFromDatetime},
    {"datetime before smalldatetime's range", "SELECT CONVERT(smalldatetime, CAST('1899-12-31' AS datetime))", kSmallFromDatetime},
    {"text past a smalldatetime column's range", "CREATE TABLE #when (D smalldatetime, W datetime) INSERT INTO #when (D) VALUES ('2079-06-07')",
     kSmallFromText},
    {"datetime past a smalldatetime column's range",
     "CREATE TABLE #when (D smalldatetime, W datetime) INSERT INTO #when (W) VALUES ('2080-01-01') UPDATE #when SET D = W", kSmallFromDatetime},
    {"text before a datetime column's range", "CREATE TABLE #when (D smalldatetime, W datetime) INSERT INTO #when (W) VALUES ('1752-12-31')",
     kDatetimeRange},
    {"case's text branch that is no date", "SELECT CASE WHEN 1 = 0 THEN CAST('2026-12-25' AS datetime) ELSE 'none' END", kDateFromText},
    {"case's text branch first that is no date", "SELECT CASE WHEN 1 = 1 THEN 'none' ELSE CAST('2026-12-25' AS datetime) END", kDateFromText},
};
INSTANTIATE_TEST_SUITE_P(Rows, EdgeRefusals, ::testing::ValuesIn(kRefusals), [](const auto& info) { return caseName(info.param.name); });

// Decimals beyond money's range, or with more decimals than money keeps, reach the program
// with every digit: as the exact decimal text, never as a double's neighbour of it.
TEST_F(EdgeValuesTest, DecimalsReachTheProgramWithEveryDigit) {
    struct Case { const char* sql; const char* text; };
    for (const Case c : {Case{"SELECT Big FROM tbEdgeAmount WHERE ID = 1", "12345678901234567890.12"},
                         Case{"SELECT Fine FROM tbEdgeAmount WHERE ID = 1", "1234567890.123456789"},
                         Case{"SELECT SUM(Big) FROM tbEdgeAmount", "12345678901234567890.13"},
                         Case{"SELECT CAST('12345678901234567890123456789012345678' AS decimal(38,0))", "12345678901234567890123456789012345678"},
                         Case{"SELECT CAST('-9999999999999999.5' AS decimal(20,1))", "-9999999999999999.5"}}) {
        const QVariant v = db.Scalar(c.sql);
        EXPECT_EQ(v.toString().toStdString(), std::string(c.text)) << c.sql;
    }
    // Inside money's range and four decimals an amount stays the program's Currency.
    EXPECT_EQ(db.Scalar("SELECT Big FROM tbEdgeAmount WHERE ID = 2").value<Currency>(), Currency::fromUnits(100));
}

// A money column's values and sums reach the program as Currency with every digit, however
// SQLite holds them: a double, a whole number (a sum of whole amounts), near and at money's ends.
TEST_F(EdgeValuesTest, MoneyReachesTheProgramAsCurrencyWithEveryDigit) {
    db.Run("CREATE TABLE #amounts (G int, A money)");
    db.Run("INSERT INTO #amounts (G, A) VALUES (1, 12), (1, 30), (2, 99999999999), (3, 100000000000), (4, 922337203685477), "
           "(5, -922337203685477), (6, 0.25), (6, 0.5), (7, 123456789012.34), (8, 922337203685477.5807), (9, -0.0001)");
    const struct {
        int group;
        qint64 units;
    } cases[] = {
        {1, 420000}, {2, 999999999990000}, {3, 1000000000000000}, {4, 9223372036854770000}, {5, -9223372036854770000},
        {6, 7500},   {7, 1234567890123400}, {8, 9223372036854775807}, {9, -1},
    };
    for (const auto& c : cases) {
        const QVariant sum = db.Scalar(QString("SELECT Sum(A) FROM #amounts WHERE G = %1").arg(c.group));
        ASSERT_EQ(sum.metaType(), QMetaType::fromType<Currency>()) << c.group;
        EXPECT_EQ(sum.value<Currency>().units(), c.units) << c.group;
        const QVariant first = db.Scalar(QString("SELECT Max(A) FROM #amounts WHERE G = %1").arg(c.group));
        EXPECT_EQ(first.metaType(), QMetaType::fromType<Currency>()) << c.group;
    }
}

// A smalldatetime column keeps the nearest minute of what is stored in it, as CAST does.
TEST_F(EdgeValuesTest, ASmalldatetimeColumnKeepsTheNearestMinute) {
    db.Run("CREATE TABLE tbEdgeWhen (ID int, D smalldatetime, W datetime)");
    EXPECT_EQ(answer("INSERT INTO tbEdgeWhen (ID, D, W) VALUES (1, '2026-12-25 10:15:40', '1753-01-01') "
                     "INSERT INTO tbEdgeWhen (ID, D, W) VALUES (2, '2079-06-06 23:59', '2026-12-25 10:15:20') UPDATE tbEdgeWhen SET D = W WHERE ID = 2 "
                     "SELECT D, W FROM tbEdgeWhen ORDER BY ID"),
              "2026-12-25 10:16:00.000,1753-01-01 00:00:00.000|2026-12-25 10:15:00.000,2026-12-25 10:15:20.000");
}

// EXEC @r = procedure gives @r the procedure's RETURN code; 0 when it returns none.
TEST_F(EdgeValuesTest, ExecGivesTheReturnCode) {
    db.Define("Billing", "CREATE PROCEDURE sp_EdgeReturnSeven @Add int = 0 AS\nRETURN 7 + @Add");
    db.Define("Billing", "CREATE PROCEDURE sp_EdgeReturnNothing AS\nSELECT 1");
    db.Define("Billing", "CREATE PROCEDURE sp_EdgeReturnEarly AS\nIF 1 = 1 RETURN\nRETURN 5");
    EXPECT_EQ(answer("DECLARE @r int EXEC @r = Billing..sp_EdgeReturnSeven SELECT @r"), "7");
    EXPECT_EQ(answer("DECLARE @r int EXEC @r = Billing..sp_EdgeReturnSeven 2 SELECT @r"), "9");
    EXPECT_EQ(answer("DECLARE @r int EXECUTE @r = Billing.dbo.sp_EdgeReturnSeven @Add = 3 SELECT @r"), "10");
    EXPECT_EQ(answer("DECLARE @r int SET @r = 4 EXEC @r = Billing..sp_EdgeReturnNothing SELECT @r"), "0");
    EXPECT_EQ(answer("DECLARE @r int EXEC @r = Billing..sp_EdgeReturnEarly SELECT @r"), "0");
}

// IDENTITY(seed, increment): the first row takes the seed, each next one the increment;
// TRUNCATE starts again at the seed, DELETE does not; a value taken by a rolled-back
// insert is not given again.
TEST_F(EdgeValuesTest, IdentityFollowsSeedAndIncrement) {
    db.Run("CREATE TABLE tbEdgeSeed (ID int IDENTITY(100, 10) PRIMARY KEY, N int)");
    EXPECT_EQ(answer("INSERT INTO tbEdgeSeed (N) VALUES (1) INSERT INTO tbEdgeSeed (N) SELECT 2 UNION ALL SELECT 3 "
                     "SELECT ID FROM tbEdgeSeed ORDER BY ID"),
              "100|110|120");
    EXPECT_EQ(answer("DELETE FROM tbEdgeSeed INSERT INTO tbEdgeSeed (N) VALUES (4) SELECT ID, SCOPE_IDENTITY() FROM tbEdgeSeed"), "130,130");
    EXPECT_EQ(answer("TRUNCATE TABLE tbEdgeSeed INSERT INTO tbEdgeSeed (N) VALUES (5) SELECT ID FROM tbEdgeSeed"), "100");
    db.Run("CREATE TABLE tbEdgeCount (ID int IDENTITY(1, 1), N int)");
    EXPECT_EQ(answer("INSERT INTO tbEdgeCount (N) VALUES (1) TRUNCATE TABLE tbEdgeCount INSERT INTO tbEdgeCount (N) VALUES (2) "
                     "SELECT ID FROM tbEdgeCount"),
              "1");
}

TEST_F(EdgeValuesTest, ARolledBackIdentityIsNotGivenAgain) {
    db.Run("CREATE TABLE tbEdgeSeed (ID int IDENTITY(1, 1) PRIMARY KEY, N int)\nCREATE TABLE tbEdgeStep (ID int IDENTITY(5, 5), N int)");
    db.Execute("INSERT INTO tbEdgeSeed (N) VALUES (1) INSERT INTO tbEdgeStep (N) VALUES (1)");
    db.connection()->BeginTrans();
    db.Execute("INSERT INTO tbEdgeSeed (N) VALUES (2) INSERT INTO tbEdgeStep (N) VALUES (2)");
    db.connection()->RollbackTrans();
    EXPECT_EQ(answer("BEGIN TRAN INSERT INTO tbEdgeSeed (N) VALUES (3) ROLLBACK TRAN INSERT INTO tbEdgeSeed (N) VALUES (4) "
                     "SELECT ID, N FROM tbEdgeSeed ORDER BY ID"),
              "1,1|4,4");
    EXPECT_EQ(answer("INSERT INTO tbEdgeStep (N) VALUES (3) SELECT ID, N FROM tbEdgeStep ORDER BY ID"), "5,1|15,3");
}

// A row its table refuses (NOT NULL, a key) has used up the identity value it
// took, as on the server: the next row kept has the one after it, whether the refused row was
// sent alone, in a batch, by a procedure or in a transaction rolled back, and whatever the
// table's increment.
TEST_F(EdgeValuesTest, ARefusedRowsIdentityIsNotGivenAgain) {
    db.Run("CREATE TABLE tbEdgeKept (ID int IDENTITY(1, 1) PRIMARY KEY, Code varchar(5) NOT NULL UNIQUE, N int)\n"
           "CREATE TABLE tbEdgeKeptStep (ID int IDENTITY(10, 5), Code varchar(5) NOT NULL)");
    db.Define("Billing", "CREATE PROCEDURE sp_EdgeKeep @Code varchar(5) AS\nINSERT INTO tbEdgeKept (Code, N) VALUES (@Code, 1)");
    db.Execute("INSERT INTO tbEdgeKept (Code, N) VALUES ('A', 0)");
    const struct {
        const char* name;
        const char* refused;
        bool rolledBack;
    } cases[] = {
        {"a null where none is allowed", "INSERT INTO tbEdgeKept (Code, N) VALUES (NULL, 1)", false},
        {"a duplicate key", "INSERT INTO tbEdgeKept (Code, N) VALUES ('A', 1)", false},
        {"a key, the table named with its database", "INSERT INTO Billing..tbEdgeKept (Code, N) VALUES ('A', -1)", false},
        {"in a batch", "DECLARE @c varchar(5) SET @c = 'A' INSERT INTO tbEdgeKept (Code, N) VALUES (@c, 2)", false},
        {"by a procedure", "EXEC Billing..sp_EdgeKeep NULL", false},
        {"in a transaction rolled back", "INSERT INTO tbEdgeKept (Code, N) VALUES ('A', 3)", true},
    };
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rolledBack) db.connection()->BeginTrans();
        const QString refusal = error(c.refused);
        EXPECT_NE(refusal, "no error");
        if (c.rolledBack) db.connection()->RollbackTrans();
        db.Execute(QStringLiteral("INSERT INTO tbEdgeKept (Code, N) VALUES ('K%1', 0)").arg(id));
        id += 2;
        EXPECT_EQ(answer("SELECT MAX(ID), SCOPE_IDENTITY() FROM tbEdgeKept"), QStringLiteral("%1,NULL").arg(id));
    }
    EXPECT_EQ(answer("INSERT INTO tbEdgeKeptStep (Code) VALUES ('A') SELECT MAX(ID) FROM tbEdgeKeptStep"), "10");
    EXPECT_NE(error("INSERT INTO tbEdgeKeptStep (Code) VALUES (NULL)"), "no error");
    EXPECT_EQ(answer("INSERT INTO tbEdgeKeptStep (Code) VALUES ('B') SELECT ID FROM tbEdgeKeptStep ORDER BY ID"), "10|20");
}

// SCOPE_IDENTITY() is the last identity value of the batch or procedure itself: NULL in a
// batch that inserted nothing, whatever earlier batches or called procedures did;
// @@IDENTITY is the connection's last, from any of them.
TEST_F(EdgeValuesTest, ScopeIdentityBelongsToTheBatchOrProcedure) {
    db.Run("CREATE TABLE tbEdgeSeed (ID int IDENTITY(1, 1) PRIMARY KEY, N int)");
    db.Define("Billing", "CREATE PROCEDURE sp_EdgeInsert AS\nINSERT INTO tbEdgeSeed (N) VALUES (9)\nSELECT SCOPE_IDENTITY()");
    db.Define("Billing", "CREATE PROCEDURE sp_EdgeInsertOnly AS\nINSERT INTO tbEdgeSeed (N) VALUES (8)");
    EXPECT_EQ(answer("SELECT SCOPE_IDENTITY()"), "NULL");
    EXPECT_EQ(answer("INSERT INTO tbEdgeSeed (N) VALUES (1) SELECT SCOPE_IDENTITY()"), "1");
    EXPECT_EQ(answer("SELECT SCOPE_IDENTITY(), @@IDENTITY"), "NULL,1");
    EXPECT_EQ(answer("Billing..sp_EdgeInsert"), "2");
    EXPECT_EQ(answer("INSERT INTO tbEdgeSeed (N) VALUES (2) EXEC Billing..sp_EdgeInsertOnly SELECT SCOPE_IDENTITY(), @@IDENTITY"), "3,4");
}

// SET DATEFIRST is the connection's until set again; a procedure's own setting ends with it.
TEST_F(EdgeValuesTest, DateFirstLastsForTheConnection) {
    db.Define("Billing", "CREATE PROCEDURE sp_EdgeWeekday AS\nSET DATEFIRST 1\nSELECT DATEPART(weekday, '2026-12-25')");
    EXPECT_EQ(answer("Billing..sp_EdgeWeekday"), "5");
    EXPECT_EQ(answer("SELECT DATEPART(weekday, '2026-12-25')"), "6");
    db.Execute("SET DATEFIRST 3");
    EXPECT_EQ(answer("SELECT DATEPART(weekday, '2026-12-25'), @@DATEFIRST"), "3,3");
}

// A double stands for the figure of its shortest decimal text. Figures of up to four
// decimals are taken without writing that text: across signs, scales and magnitudes up to
// where the shortcut stops (10^11), and past it, the figure is the text's to the last digit
// and scale; a double of more decimals (0.1 + 0.2, fifths of a ten-thousandth) as well.
TEST(ExactNumberOfDouble, IsTheFigureOfItsShortestText) {
    using ar::ExactNumber;
    const auto viaText = [](double d) {
        char buf[40];
        const auto r = std::to_chars(buf, buf + sizeof buf, d);
        ExactNumber n;
        EXPECT_TRUE(ExactNumber::fromText(buf, int(r.ptr - buf), n)) << buf;
        return n;
    };
    std::vector<double> values = {0.0, -0.0, 0.1 + 0.2, 1e-5, 0.00005, 922337203685477.5807, 99999999999.9999, 100000000000.0001,
                                  1e11, -1e11, 123456789.1234, 1e15, 2.5e-4};
    for (long long i = -3000; i <= 3000; ++i)
        for (const double step : {1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 1234.5678, 33333333.3333})
            values.push_back(double(i * 7919) * step);
    for (const double d : values) {
        ExactNumber got;
        ASSERT_TRUE(ExactNumber::fromDouble(d, got)) << d;
        const ExactNumber want = viaText(d);
        EXPECT_TRUE(got.m == want.m && got.scale == want.scale) << "double " << d << ": scale " << got.scale << " against " << want.scale;
    }
}

}  // namespace
