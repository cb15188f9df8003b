// Statements SQL Server answers otherwise than a plain translation to SQLite would: a text
// that does not convert where a number, a bit or a date meets it, a constant of its own
// kind ($1.5, 0x41), a power past its type, a failed SELECT ... INTO, a #table made again,
// the session's settings. Each row is answered as SQL Server answers it, or refused by name
// when the embedded server does not do it. The statement cache keys a translation by the
// kinds of its literals, so every row is checked alone on a fresh server, and all of them
// on one connection in order and in the reverse order: a row must not take a translation
// that a row of another kind left.
#include "support/Answers.h"
#include "support/TestServer.h"

#include <algorithm>

using namespace ar;
using namespace ar::test;

namespace {

// Calls separated by '\n': every call but the last must succeed, or fail when it starts
// with '!'; the answer is the last call's rows (as the conformance tables show them) or its
// error's words.
struct Kind {
    const char* name;
    const char* calls;
    const char* answer;
};

const char kDateOutOfRange[] = "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value.";
const char kNotMoney[] = "Cannot convert a char value to money. The char value has incorrect syntax.";
const char kIntOverflow[] = "Arithmetic overflow error converting expression to data type int.";

const Kind kKinds[] = {
    // SELECT ... INTO is one statement: when its rows fail, no table is left behind.
    {"select into a folder table refused by its rows", "SELECT ID / 0 AS N INTO tbKindMade FROM tbKindAmount", "Divide by zero error encountered."},
    {"select into a folder table leaves none behind", "!SELECT ID / 0 AS N INTO tbKindGone FROM tbKindAmount\nSELECT COUNT(*) FROM tbKindGone",
     "Invalid object name 'tbKindGone'."},
    {"select into a work table leaves none behind", "!SELECT ID / 0 AS N INTO #kindGone FROM tbKindAmount\nSELECT COUNT(*) FROM #kindGone",
     "Invalid object name '#kindGone'."},
    {"select into a name a failed one left free",
     "!SELECT ID / 0 AS N INTO tbKindAgain FROM tbKindAmount\nSELECT ID AS N INTO tbKindAgain FROM tbKindAmount\nSELECT COUNT(*) FROM tbKindAgain", "3"},
    {"select into another database's table", "SELECT ID INTO Patient_Data..tbKindElsewhere FROM tbKindAmount\nSELECT COUNT(*) FROM Billing..tbKindElsewhere",
     "Invalid object name 'Billing.tbKindElsewhere'."},
    // A #table made again under its name has the lengths it is made with now.
    {"a work table made again with shorter texts",
     "CREATE TABLE #kindLen (C varchar(10))\nINSERT INTO #kindLen VALUES ('abcdef')\nDROP TABLE #kindLen\nCREATE TABLE #kindLen (C varchar(3))\n"
     "INSERT INTO #kindLen VALUES ('abcdef')",
     "String or binary data would be truncated."},
    {"a work table made again with longer texts",
     "CREATE TABLE #kindLong (C varchar(3))\n!INSERT INTO #kindLong VALUES ('abcdef')\nDROP TABLE #kindLong\nCREATE TABLE #kindLong (C varchar(10))\n"
     "INSERT INTO #kindLong VALUES ('abcdef')\nSELECT C FROM #kindLong",
     "'abcdef'"},
    {"a work table selected into again with shorter texts",
     "SELECT CAST(Note AS varchar(10)) AS C INTO #kindInto FROM tbKindAmount\nINSERT INTO #kindInto VALUES ('abcdef')\nDROP TABLE #kindInto\n"
     "SELECT CAST(Note AS varchar(3)) AS C INTO #kindInto FROM tbKindAmount\nINSERT INTO #kindInto VALUES ('abcdef')",
     "String or binary data would be truncated."},
    // A bit takes TRUE, FALSE and whole numbers; any other text is refused.
    {"a bit column refuses a word", "CREATE TABLE #kindBit (B bit)\nINSERT INTO #kindBit VALUES ('yes')",
     "Conversion failed when converting the varchar value 'yes' to data type bit."},
    {"a bit column refuses a word after a bit word", "CREATE TABLE #kindBit2 (K int, B bit)\nINSERT INTO #kindBit2 VALUES (1, 'true')\nINSERT INTO #kindBit2 VALUES (2, 'yes')",
     "Conversion failed when converting the varchar value 'yes' to data type bit."},
    {"a bit column takes a whole number's text", "CREATE TABLE #kindBit3 (K int, B bit)\nINSERT INTO #kindBit3 VALUES (1, '2')\nINSERT INTO #kindBit3 VALUES (2, 'FALSE')\n"
     "SELECT B FROM #kindBit3 ORDER BY K",
     "true|false"},
    {"a bit column set to a word", "UPDATE tbKindAmount SET Paid = 'yes' WHERE ID = 1", "Conversion failed when converting the varchar value 'yes' to data type bit."},
    {"a bit column set from a text variable", "DECLARE @b varchar(5) SET @b = 'maybe' UPDATE tbKindAmount SET Paid = @b WHERE ID = 1",
     "Conversion failed when converting the varchar value 'maybe' to data type bit."},
    {"a bit compared with a word", "SELECT COUNT(*) FROM tbKindAmount WHERE Paid = 'yes'", "Conversion failed when converting the varchar value 'yes' to data type bit."},
    {"a bit compared with a whole number's text", "SELECT ID FROM tbKindAmount WHERE Paid = '2'", "1"},
    {"texts cast to bit", "SELECT CAST('TRUE' AS bit), CAST(' 0' AS bit), CAST('7' AS bit)", "true,false,true"},
    {"a word cast to bit", "SELECT CAST('yes' AS bit)", "Conversion failed when converting the varchar value 'yes' to data type bit."},
    // A text met by a whole number converts to that number's type.
    {"an int column against a whole number's text", "SELECT ID FROM tbKindAmount WHERE Qty = '2'", "2"},
    {"an int column against a decimal's text", "SELECT ID FROM tbKindAmount WHERE Qty = '2.0'",
     "Conversion failed when converting the varchar value '2.0' to data type int."},
    {"a decimal's text against an int column", "SELECT ID FROM tbKindAmount WHERE '2.5' < Qty",
     "Conversion failed when converting the varchar value '2.5' to data type int."},
    {"an int variable against a decimal's text", "DECLARE @n int SET @n = 2 IF @n = '2.0' SELECT 1 ELSE SELECT 0",
     "Conversion failed when converting the varchar value '2.0' to data type int."},
    {"an int column in a list with a decimal's text", "SELECT ID FROM tbKindAmount WHERE Qty IN (1, '2.0')",
     "Conversion failed when converting the varchar value '2.0' to data type int."},
    {"an int column between whole numbers' texts", "SELECT ID FROM tbKindAmount WHERE Qty BETWEEN '1' AND ' 2' ORDER BY ID", "1|2"},
    {"an int column between a decimal's text", "SELECT ID FROM tbKindAmount WHERE Qty BETWEEN '1' AND '2.5'",
     "Conversion failed when converting the varchar value '2.5' to data type int."},
    {"a money column against a decimal's text", "SELECT ID FROM tbKindAmount WHERE Amount = '0.10'", "2"},
    // A text met by a datetime converts to a datetime under mdy, or is refused.
    {"a datetime against a date", "SELECT COUNT(*) FROM tbKindAmount WHERE Posted > '12/01/2026'", "2"},
    {"a datetime against a thirteenth month", "SELECT COUNT(*) FROM tbKindAmount WHERE Posted > '13/01/2026'", kDateOutOfRange},
    {"a thirteenth month against a datetime", "SELECT COUNT(*) FROM tbKindAmount WHERE '13/01/2026' <= Posted", kDateOutOfRange},
    {"a datetime against a text that is no date", "SELECT COUNT(*) FROM tbKindAmount WHERE Posted = 'soon'",
     "Conversion failed when converting date and/or time from character string."},
    {"a datetime against a year before datetime's", "SELECT COUNT(*) FROM tbKindAmount WHERE Posted > '01/01/1700'", kDateOutOfRange},
    {"a datetime against a text variable that is no date",
     "DECLARE @d varchar(20) SET @d = '13/01/2026' SELECT COUNT(*) FROM tbKindAmount WHERE Posted > @d", kDateOutOfRange},
    {"a datetime against a text variable that is a date",
     "DECLARE @d varchar(20) SET @d = '12/01/2026' SELECT COUNT(*) FROM tbKindAmount WHERE Posted > @d", "2"},
    {"a datetime between a date and a thirteenth month", "SELECT COUNT(*) FROM tbKindAmount WHERE Posted BETWEEN '12/01/2026' AND '13/01/2026'",
     kDateOutOfRange},
    {"a datetime in a list with a day that is not", "SELECT COUNT(*) FROM tbKindAmount WHERE Posted IN ('12/01/2026', '02/30/2026')", kDateOutOfRange},
    {"a datetime variable against a day that is not", "DECLARE @d datetime SET @d = '12/01/2026' IF @d < '12/32/2026' SELECT 1 ELSE SELECT 0",
     kDateOutOfRange},
    // A binary constant is a varbinary; it is taken as a select list's own item only.
    {"a binary constant", "SELECT 0x41, 0x0102 AS Two, 0x4", "0x41,0x0102,0x04"},
    {"a binary constant in an expression", "SELECT 0x41 + 1",
     "Binary constants (0x...) are not supported by the embedded server but as an item of their own in a select list."},
    {"a binary constant written into a column", "UPDATE tbKindAmount SET Note = 0x41 WHERE ID = 1",
     "Binary constants (0x...) are not supported by the embedded server but as an item of their own in a select list."},
    // POWER answers its first argument's type: a whole number's power keeps its range.
    {"powers of whole numbers", "SELECT POWER(2, 30), POWER(-2, 31), POWER(2, -1), POWER(CAST(2 AS bigint), 62)",
     "1073741824,-2147483648,0,4611686018427387904"},
    {"a power within int's range", "SELECT POWER(2, 30)", "1073741824"},
    {"a power past int's range", "SELECT POWER(2, 31)", kIntOverflow},
    {"a column's power past int's range", "SELECT POWER(Qty, 40) FROM tbKindAmount WHERE ID = 2", kIntOverflow},
    {"a float's power", "SELECT POWER(2e0, 31)", "~2147483648"},
    // Money reads digits, a point, grouping commas and a currency sign, never an exponent.
    {"texts cast to money", "SELECT CAST('1,000' AS money), CAST('$1000' AS money)", "$1000.0000,$1000.0000"},
    {"a grouped text cast to money", "SELECT CAST('1,000' AS money)", "$1000.0000"},
    {"an exponent cast to money", "SELECT CAST('1e3' AS money)", kNotMoney},
    {"an exponent cast to smallmoney", "SELECT CAST('1e3' AS smallmoney)", "Cannot convert a char value to smallmoney. The char value has incorrect syntax."},
    {"an exponent written into a money column", "UPDATE tbKindAmount SET Amount = '1e3' WHERE ID = 1", kNotMoney},
    {"an exponent set into a money variable", "DECLARE @m money SET @m = '1e3' SELECT @m", kNotMoney},
    {"a word cast to money", "SELECT CAST('abc' AS money)", kNotMoney},
    {"an exponent cast to a decimal", "SELECT CAST('1e3' AS decimal(9,2))", "Error converting data type varchar to numeric."},
    {"an exponent cast to float", "SELECT CAST('1e3' AS float)", "~1000"},
    // A text becomes a datetime as the server rounds it, to 1/300 s, by every road: a
    // variable (SET, SELECT @v =, an argument), a column, a comparison, BETWEEN.
    {"a datetime variable set to a text between ticks", "DECLARE @d datetime SET @d = '2026-12-01 10:00:00.998' SELECT @d", "2026-12-01 10:00:00.997"},
    {"a datetime variable selected a text of the day's last moment", "DECLARE @d datetime SELECT @d = '2026-12-01 23:59:59.999' SELECT @d",
     "2026-12-02 00:00:00.000"},
    {"a datetime variable set to the year's last moment written with slashes", "DECLARE @d datetime SET @d = '12/31/2026 23:59:59.999' SELECT @d",
     "2027-01-01 00:00:00.000"},
    {"a datetime variable set to 9999's last moment", "DECLARE @d datetime SET @d = '9999-12-31 23:59:59.999'", kDateOutOfRange},
    {"a datetime variable selected 9999's last moment", "DECLARE @d datetime SELECT @d = '9999-12-31 23:59:59.999'", kDateOutOfRange},
    {"a datetime variable set to 9999's last tick", "DECLARE @d datetime SET @d = '9999-12-31 23:59:59.998' SELECT @d", "9999-12-31 23:59:59.997"},
    {"a datetime column given a text between ticks", "CREATE TABLE #kindTick (W datetime)\nINSERT INTO #kindTick VALUES ('2026-12-01 23:59:59.999')\nSELECT W FROM #kindTick",
     "2026-12-02 00:00:00.000"},
    {"a datetime column against a text between ticks", "SELECT COUNT(*) FROM tbKindAmount WHERE Posted = '2026-12-02 08:30:00.001'", "1"},
    {"a datetime column after a text that rounds up to it", "SELECT COUNT(*) FROM tbKindAmount WHERE Posted > '2026-12-02 08:29:59.999'", "1"},
    {"a text that rounds up before a datetime column", "SELECT COUNT(*) FROM tbKindAmount WHERE '2026-12-02 08:29:59.999' < Posted", "1"},
    {"a datetime column between texts between ticks",
     "SELECT COUNT(*) FROM tbKindAmount WHERE Posted BETWEEN '2026-12-01 00:00:00.001' AND '2026-12-02 08:29:59.999'", "2"},
    {"a datetime variable against a text between ticks", "DECLARE @d datetime SET @d = '2026-12-01' IF @d = '2026-12-01 00:00:00.001' SELECT 1 ELSE SELECT 0", "1"},
    {"a datetime column against a text variable between ticks",
     "DECLARE @t varchar(30) SET @t = '2026-12-02 08:29:59.999' SELECT COUNT(*) FROM tbKindAmount WHERE Posted > @t", "1"},
    {"a datetime column against 9999's last moment", "SELECT COUNT(*) FROM tbKindAmount WHERE Posted < '9999-12-31 23:59:59.999'", kDateOutOfRange},
    // The date type holds a day, smalldatetime a minute, by every road.
    {"a date variable set to a text with a time", "DECLARE @d date SET @d = '2026-12-01 10:30' SELECT @d", "2026-12-01 00:00:00.000"},
    {"a date variable selected a datetime", "DECLARE @d date SELECT @d = Posted FROM tbKindAmount WHERE ID = 2 SELECT @d", "2026-12-02 00:00:00.000"},
    {"a date column given a text with a time",
     "CREATE TABLE #kindDay (D date)\nINSERT INTO #kindDay VALUES ('2026-12-01 10:30')\nSELECT D, CASE WHEN D = '12/01/2026' THEN 1 ELSE 0 END FROM #kindDay",
     "2026-12-01 00:00:00.000,1"},
    {"a text with a time cast to date", "SELECT CAST('2026-12-01 10:30' AS date)", "2026-12-01 00:00:00.000"},
    {"a smalldatetime variable set to a text with seconds", "DECLARE @d smalldatetime SET @d = '2026-12-01 10:30:31' SELECT @d", "2026-12-01 10:31:00.000"},
    // An empty text is 0 to money and float (never to a decimal), by every road.
    {"an empty text set into money and float variables", "DECLARE @m money, @f float SET @m = '' SET @f = '' SELECT @m, @f", "$0.0000,~0"},
    {"an empty text selected into a money variable", "DECLARE @m money SELECT @m = '' SELECT @m", "$0.0000"},
    {"an empty text written into money and float columns",
     "CREATE TABLE #kindBlank (M money, F float)\nINSERT INTO #kindBlank VALUES ('', '')\nSELECT M, F FROM #kindBlank", "$0.0000,~0"},
    {"an empty text cast to money and float", "SELECT CAST('' AS money), CAST('' AS float), CONVERT(float, ' ')", "$0.0000,~0,~0"},
    {"an empty text set into a decimal variable", "DECLARE @n decimal(9,2) SET @n = ''", "Error converting data type varchar to numeric."},
    {"an empty text cast to a decimal", "SELECT CAST('' AS decimal(9,2))", "Error converting data type varchar to numeric."},
    // Money reads a currency sign and grouping commas by every road.
    {"a signed grouped text set into a money variable", "DECLARE @m money SET @m = '$1,234.50' SELECT @m", "$1234.5000"},
    {"a signed grouped text written into a money column", "UPDATE tbKindAmount SET Amount = '$1,234.50' WHERE ID = 1\nSELECT Amount FROM tbKindAmount WHERE ID = 1",
     "$1234.5000"},
    {"a signed grouped text cast to money", "SELECT CAST('$1,234.50' AS money)", "$1234.5000"},
    {"a signed text set into a float variable", "DECLARE @f float SET @f = '$1'", "Error converting data type varchar to float."},
    // A text past an int's range met by an int overflows it, by every road.
    {"an int column against a text past int's range", "SELECT ID FROM tbKindAmount WHERE Qty = '3000000000'",
     "The conversion of the varchar value '3000000000' overflowed an int column."},
    {"a text past int's range against an int column", "SELECT ID FROM tbKindAmount WHERE '3000000000' > Qty",
     "The conversion of the varchar value '3000000000' overflowed an int column."},
    {"an int column in a list with a text past int's range", "SELECT ID FROM tbKindAmount WHERE Qty IN (1, '3000000000')",
     "The conversion of the varchar value '3000000000' overflowed an int column."},
    {"an int column between a text past int's range", "SELECT ID FROM tbKindAmount WHERE Qty BETWEEN '1' AND '3000000000'",
     "The conversion of the varchar value '3000000000' overflowed an int column."},
    {"an int variable against a text past int's range", "DECLARE @n int SET @n = 2 IF @n = '3000000000' SELECT 1 ELSE SELECT 0",
     "The conversion of the varchar value '3000000000' overflowed an int column."},
    {"an int column against a varchar variable past int's range",
     "DECLARE @t varchar(12) SET @t = '3000000000' SELECT ID FROM tbKindAmount WHERE Qty = @t",
     "The conversion of the varchar value '3000000000' overflowed an int column."},
    {"an int variable set to a text past int's range", "DECLARE @n int SET @n = '3000000000'",
     "The conversion of the varchar value '3000000000' overflowed an int column."},
    // Whole decimals keep every digit past a double's fifteen.
    {"whole decimals past fifteen digits", "SELECT CAST(1000000000000000000 AS decimal(20,0)), CAST('12345678901234567' AS decimal(20,0))",
     "'1000000000000000000','12345678901234567'"},
    {"a whole decimal variable past fifteen digits", "DECLARE @n decimal(20,0) SET @n = 1000000000000000000 SELECT @n", "'1000000000000000000'"},
    {"a whole decimal column past fifteen digits",
     "CREATE TABLE #kindWhole (N decimal(20,0))\nINSERT INTO #kindWhole VALUES (1000000000000000000)\nSELECT N, N + 1 FROM #kindWhole",
     "'1000000000000000000','1000000000000000001'"},
    // A derived table's columns keep their types through SELECT *.
    {"money through select star of a derived table", "SELECT * FROM (SELECT ID, Amount FROM tbKindAmount WHERE ID = 2) x", "2,$0.1000"},
    {"money through select alias star of a derived table",
     "SELECT x.* FROM (SELECT Amount, SUM(Amount) AS Total FROM tbKindAmount WHERE ID = 2 GROUP BY Amount) x", "$0.1000,$0.1000"},
    // The session's settings: their defaults are taken, any other refused by name.
    {"dates read day first", "SET DATEFORMAT dmy", "SET DATEFORMAT dmy is not supported by the embedded server: it reads dates as mdy only."},
    {"dates read month first", "SET DATEFORMAT mdy\nSELECT CAST('12/01/2026' AS datetime)", "2026-12-01 00:00:00.000"},
    {"another language", "SET LANGUAGE British", "SET LANGUAGE British is not supported by the embedded server: it speaks us_english only."},
    {"us_english starts the week on Sunday again", "SET DATEFIRST 1\nSET LANGUAGE us_english\nSELECT @@DATEFIRST, DATEPART(weekday, '12/06/2026')", "7,1"},
    {"nulls compared equal", "SET ANSI_NULLS OFF", "SET ANSI_NULLS OFF is not supported by the embedded server."},
    {"nulls compared as unknown", "SET ANSI_NULLS ON\nSELECT COUNT(*) FROM tbKindAmount WHERE Note = NULL", "0"},
    {"null joined as an empty text", "SET CONCAT_NULL_YIELDS_NULL OFF", "SET CONCAT_NULL_YIELDS_NULL OFF is not supported by the embedded server."},
    {"null joined as null", "SET CONCAT_NULL_YIELDS_NULL ON\nSELECT 'a' + NULL", "NULL"},
    // A money constant, TOP and ORDER BY positions as the server takes them.
    {"whole numbers divide as whole numbers", "SELECT 1 / 3, 1.5 * 2", "0,$3.0000"},
    {"money constants", "SELECT $1 / 3, $1.5 * 2, -$0.25, $.5", "$0.3333,$3.0000,$-0.2500,$0.5000"},
    {"a whole number of rows", "SELECT TOP 2 ID FROM tbKindAmount ORDER BY ID", "1|2"},
    {"a number of rows with decimals", "SELECT TOP 2.5 ID FROM tbKindAmount ORDER BY ID",
     "The number of rows provided for a TOP or FETCH clauses row count parameter must be an integer."},
    {"a number of rows with decimals in parentheses", "SELECT TOP (1.5) ID FROM tbKindAmount ORDER BY ID",
     "The number of rows provided for a TOP or FETCH clauses row count parameter must be an integer."},
    {"order by a position of the list", "SELECT ID, Qty FROM tbKindAmount ORDER BY 2 DESC, 1", "2,2|1,1|3,NULL"},
    {"order by a position past the list", "SELECT ID FROM tbKindAmount ORDER BY 2",
     "The ORDER BY position number 2 is out of range of the number of items in the select list."},
    {"order by position zero", "SELECT ID FROM tbKindAmount ORDER BY 0",
     "The ORDER BY position number 0 is out of range of the number of items in the select list."},
    {"order by a position past a union's list", "SELECT ID FROM tbKindAmount UNION SELECT Qty FROM tbKindAmount ORDER BY 3",
     "The ORDER BY position number 3 is out of range of the number of items in the select list."},
};

void makeTables(TestServer& server) {
    server.Run(R"(
        CREATE TABLE tbKindAmount (ID int, Qty int, Paid bit, Posted datetime, Amount money, Note varchar(10));
        INSERT INTO tbKindAmount VALUES (1, 1, 1, '12/01/2026', 200, 'A');
        INSERT INTO tbKindAmount VALUES (2, 2, 0, '12/02/2026 08:30', 0.10, NULL);
        INSERT INTO tbKindAmount VALUES (3, NULL, NULL, '12/03/2026', NULL, '3');
    )");
}

QString outcomeOf(TestServer& server, const Kind& k) {
    const QStringList calls = QString::fromUtf8(k.calls).split('\n');
    for (qsizetype c = 0; c + 1 < calls.size(); ++c) {
        const bool fails = calls[c].startsWith('!');
        const QString call = fails ? calls[c].mid(1) : calls[c];
        const QString error = errorOf(server.server(), call);
        if (fails == (error == QLatin1String("no error"))) return "the call \"" + call + "\" answered: " + error;
    }
    try {
        return answerOf(server.server(), calls.last());
    } catch (const DbError& e) {
        return e.Description();
    }
}

class KindAlone : public DbTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override { makeTables(db); }
};

TEST_P(KindAlone, AnswersAsSqlServerOrRefusesByName) {
    const Kind& k = GetParam();
    EXPECT_EQ(outcomeOf(db, k).toStdString(), std::string(k.answer)) << k.calls;
}
INSTANTIATE_TEST_SUITE_P(Rows, KindAlone, ::testing::ValuesIn(kKinds), [](const auto& info) { return caseName(info.param.name); });

// Every row on one connection, in order and in the reverse order, answers as it does alone.
TEST(KindInTurn, EachRowAnswersAsAloneWhateverCameBefore) {
    for (const bool reversed : {false, true}) {
        std::vector<const Kind*> rows;
        for (const Kind& k : kKinds) rows.push_back(&k);
        if (reversed) std::reverse(rows.begin(), rows.end());
        TestServer server;
        makeTables(server);
        for (const Kind* k : rows)
            EXPECT_EQ(outcomeOf(server, *k).toStdString(), std::string(k->answer)) << (reversed ? "in reverse: " : "in order: ") << k->name;
    }
}

// A function made again with another return type: every statement that calls it, alone or
// inside a procedure, is translated for the type it returns now.
TEST(KindInTurn, AFunctionRedefinedWithAnotherTypeIsTranslatedForItsNewType) {
    TestServer server;
    const struct {
        const char* returns;
        const char* answer;
    } turns[] = {{"int", "3,3"}, {"money", "$3.5000,$3.5000"}, {"int", "3,3"}};
    server.Define("Billing", "CREATE PROCEDURE spKindHalf AS\nSELECT dbo.fnKindSeven() / 2, dbo.fnKindSeven() / 2");
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.returns);
        server.Define("Billing", QStringLiteral("CREATE FUNCTION fnKindSeven () RETURNS %1 AS\nBEGIN RETURN 7 END").arg(turn.returns));
        EXPECT_EQ(answerOf(server.server(), "SELECT dbo.fnKindSeven() / 2, Billing.dbo.fnKindSeven() / 2").toStdString(), turn.answer);
        EXPECT_EQ(answerOf(server.server(), "Billing..spKindHalf").toStdString(), turn.answer);
    }
}

}  // namespace
