// What SQL Server answers, class by class: each row a statement (or a short batch) and
// the answer SQL Server gives for it under its default collation and us_english, written
// from its documented rules (type precedence, scale of decimal results, conversion
// styles, the collation). A value is shown with its type: $ for an exact amount (money,
// decimal) with four decimals, ~ for a float, 'text', true/false for a bit, dates in full.
#include "support/Answers.h"
#include "support/TestServer.h"
#include "platform/db/Command.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Vb.h"

#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <random>

using namespace ar;
using namespace ar::test;

namespace {

// Checks an embedded server built on SQLite against the answers and refusals SQL Server gives for
// the same T-SQL. The fixture plants three small tables; each row of a case table then sends its
// text to the server and compares one string, either the result written out by answer or the
// message caught by error. Separate tests further down cover what one string cannot show: forms
// stored on disk and read straight through SQLite, transactions, procedures, parameters, and data
// folders closed and opened again. Cases name the planted IDs, counts and totals, so a change to
// SetUp changes many expected answers.
class ConformanceTest : public DbTest {
protected:
    // The planted values are chosen to disagree in form while agreeing in meaning. Kind holds
    // 'IPD' and 'IPD ', and Code holds 'A1' and 'a2' where tbConfCode spells them 'a1' and 'A2  '.
    // Posted is given as month first, as year first with a time, as an empty text and as eight
    // digits. Note holds '05' and ' 5', which differ as texts and are both 5 as numbers. A case
    // passes only when the server looks through these differences just where SQL Server does.
    void SetUp() override {
        // The insert order gives the IDs 1 to 4 that the cases rely on, and the next free identity
        // value is 5. Amounts are 200, 0.10, 0.20 and NULL, so their sum is 200.30 over three
        // counted values. Qty is 1, 2, NULL and 4, so its sum is 7 and its whole-number average is
        // 7 / 3 = 2. tbConfPlan reuses the names Code, Amount, Qty and Rate with other types,
        // which is what the cases on name binding need.
        db.Run(R"(
            CREATE TABLE tbConfAmount (ID int IDENTITY(1,1) PRIMARY KEY, Code varchar(10), Kind varchar(5), Amount money,
                Rate decimal(9,2), Qty int, Paid bit, Posted datetime, Note varchar(20));
            INSERT INTO tbConfAmount (Code, Kind, Amount, Rate, Qty, Paid, Posted, Note) VALUES ('A1', 'IPD', 200, 1.50, 1, 1, '12/01/2026', '7');
            INSERT INTO tbConfAmount (Code, Kind, Amount, Rate, Qty, Paid, Posted, Note) VALUES ('a2', 'opd', 0.10, 2.25, 2, 0, '2026-12-02 08:30', NULL);
            INSERT INTO tbConfAmount (Code, Kind, Amount, Rate, Qty, Paid, Posted, Note) VALUES ('B3 ', 'IPD ', 0.20, NULL, NULL, NULL, '', '05');
            INSERT INTO tbConfAmount (Code, Kind, Amount, Rate, Qty, Paid, Posted, Note) VALUES ('C4', 'ER', NULL, 0.05, 4, 0, '20261203', ' 5');
            CREATE TABLE tbConfCode (Code varchar(10), Descr varchar(20));
            INSERT INTO tbConfCode VALUES ('a1', 'first');
            INSERT INTO tbConfCode VALUES ('A2  ', 'second');
            INSERT INTO tbConfCode VALUES ('b3', 'third');
            CREATE TABLE tbConfPlan (Code varchar(3), Amount int, Qty money, Rate decimal(18,2));
            INSERT INTO tbConfPlan VALUES ('A1', 150, 7, 0.25);
            INSERT INTO tbConfPlan VALUES (NULL, 100, 3, 12.50);
        )");
    }

    // Every row of the result, fields shown with their types, rows joined with "|".
    QString answer(const QString& sql) { return answerOf(db.server(), sql); }
    static QString shown(const QVariant& v) { return shownValue(v); }
    // Gives the text of a refusal where answer gives rows, so the refusal tables compare wording
    // to the letter: a statement refused for the right reason but in other words still fails its
    // case.
    QString error(const QString& sql) { return errorOf(db.server(), sql); }
    // The statement as the server runs it, or the refusal its translation meets.
    QString translationOf(const QString& sql) {
        // The macro below builds its trace message before it runs the statement, so a batch is
        // translated here while the tables it creates do not exist yet. A refusal at that point
        // has to be caught and turned into text, otherwise it would end the test before the
        // statement itself was tried.
        try {
            // Only translates and does not run, so asking for the translation leaves the planted
            // rows as they are. One test below also searches this text to see whether a length
            // check was written into the statement.
            return db.server().Translate(sql);
        } catch (const DbError& e) {
            return e.Description();
        }
    }
};

// One case as three plain C strings, which lets whole tables of cases be constant arrays that
// gtest can copy as parameters. The same shape serves answers and refusals; the macro that
// consumes the table decides how the third string is read.
struct Row {
    // Passed through caseName to become the name of a gtest case. gtest asks for names that are
    // distinct within a suite, so two rows of one table must stay different after that conversion.
    const char* name;
    // May be a batch of several statements written one after another, since T-SQL needs no
    // separator between them. In the tables run by InTurn a line break has a meaning of its own:
    // it marks where one sending ends and the next begins.
    const char* sql;
    // Fields are joined by a comma and rows by a bar, so '$200.0000|$0.0000' is two rows of one
    // field and '3,4' is one row of two. An empty string stands for a result without rows, as in
    // the case of bills whose amount less paid is not zero.
    const char* answer;
};

// Joins the planted tables to gtest's parameter, so each Row of a suite runs in a fixture of its
// own. That is why one case may update or delete rows of tbConfAmount and the next still finds the
// four it expects.
class Case : public ConformanceTest, public ::testing::WithParamInterface<Row> {};

// A table of rows checked by `got` on the fixture `Base` (Case, or one that adds its own tables).
#define CONFORMANCE_SUITE_ON(Base, Suite, rows, Check, got)                                                 \
    class Suite : public Base {};                                                                            \
    TEST_P(Suite, Check) {                                                                                   \
        const Row& r = GetParam();                                                                           \
        SCOPED_TRACE(translationOf(r.sql).toStdString());                                                    \
        EXPECT_EQ(got(r.sql).toStdString(), std::string(r.answer)) << r.sql;                                 \
    }                                                                                                        \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(rows), [](const auto& info) { return caseName(info.param.name); });
// The suites are layered: this one fixes the fixture to Case, and the two below also fix the test
// name and the function that produces the compared string. A table that needs further tables or
// another way of running its text goes to CONFORMANCE_SUITE_ON directly with its own fixture, as
// the suites on InTurn and LargeSumCase do.
#define CONFORMANCE_SUITE(Suite, rows, Check, got) CONFORMANCE_SUITE_ON(Case, Suite, rows, Check, got)
// Passing the member function's name rather than a result matters: the macro pastes it into the
// test body, where it is called on that case's own fixture after the translation has been recorded
// for the failure message.
#define CONFORMANCE_TABLE(Suite, rows) CONFORMANCE_SUITE(Suite, rows, AnswersAsSqlServer, answer)
// What the server refuses, with its own words: each row's answer is the error text.
#define REFUSAL_TABLE(Suite, rows) CONFORMANCE_SUITE(Suite, rows, FailsAsSqlServer, error)

// Money, decimals and integers: exact values with T-SQL's result types.
const Row kNumbers[] = {
    {"money column reads back exact", "SELECT Amount FROM tbConfAmount WHERE ID = 2", "$0.1000"},
    {"whole amount divides as money", "SELECT Amount / 3 FROM tbConfAmount WHERE ID = 1", "$66.6666"},
    {"money over int keeps four decimals", "SELECT CAST(10 AS money) / 3", "$3.3333"},
    {"int over int truncates", "SELECT 7 / 2, -7 / 2, 7 % 3", "3,-3,1"},
    {"sum of money is money and exact", "SELECT SUM(Amount) FROM tbConfAmount", "$200.3000"},
    {"sum of a tenth and a fifth", "SELECT SUM(Amount) FROM tbConfAmount WHERE ID IN (2, 3)", "$0.3000"},
    {"avg of int is int", "SELECT AVG(Qty) FROM tbConfAmount", "2"},
    {"avg of money is money", "SELECT AVG(Amount) FROM tbConfAmount WHERE ID IN (2, 3)", "$0.1500"},
    {"count of a column skips nulls", "SELECT COUNT(Amount), COUNT(*) FROM tbConfAmount", "3,4"},
    {"decimal column keeps its value", "SELECT Rate FROM tbConfAmount WHERE ID = 2", "$2.2500"},
    {"decimal times int", "SELECT Rate * Qty FROM tbConfAmount WHERE ID = 2", "$4.5000"},
    {"cast to money rounds at four", "SELECT CAST(1.00005 AS money), CAST('1,234.5' AS money)", "$1.0001,$1234.5000"},
    {"cast to decimal rounds half away", "SELECT CAST(2.345 AS decimal(10,2)), CAST(-2.345 AS decimal(10,2))", "$2.3500,$-2.3500"},
    {"round of money is money", "SELECT ROUND(CAST(2.345 AS money), 2)", "$2.3500"},
    {"round of a literal keeps its decimals", "SELECT ROUND(2.5, 0)", "$3.0000"},
    {"round decides on the decimal digits", "SELECT ROUND(2.675, 2), ROUND(-2.675, 2), ROUND(1.005, 2), ROUND(2.679, 2, 1)",
     "$2.6800,$-2.6800,$1.0100,$2.6700"},
    {"money to text rounds its cents", "SELECT CONVERT(varchar, CAST(1.005 AS money)), CONVERT(varchar, CAST(-2.675 AS money))",
     "'1.01','-2.68'"},
    {"decimal division has six decimals", "SELECT 1.0 / 3", "~0.333333"},
    {"money plus int is money", "SELECT Amount + 1 FROM tbConfAmount WHERE ID = 2", "$1.1000"},
    {"money styles 0 1 2", "SELECT CONVERT(varchar, CAST(1234567.5 AS money)), CONVERT(varchar, CAST(1234567.5 AS money), 1), CONVERT(varchar, CAST(1234567.5 AS money), 2)",
     "'1234567.50','1,234,567.50','1234567.5000'"},
    {"decimal to text keeps its scale", "SELECT CONVERT(varchar, Rate) FROM tbConfAmount WHERE ID = 1", "'1.50'"},
    {"isnull of money with zero", "SELECT ISNULL(Amount, 0) FROM tbConfAmount WHERE ID = 4", "$0.0000"},
    {"abs ceiling floor", "SELECT ABS(-3), CEILING(2.1), FLOOR(-2.1)", "3,$3.0000,$-3.0000"},
    {"text number plus int converts the text", "SELECT Note + 1 FROM tbConfAmount WHERE ID = 3", "6"},
    {"avg of int stays whole inside an expression", "SELECT AVG(Qty) * 3, AVG(Qty) + 0.5, AVG(DISTINCT Qty) * 3 FROM tbConfAmount", "6,$2.5000,6"},
    {"avg of negative ints truncates toward zero", "SELECT AVG(-Qty) FROM tbConfAmount", "-2"},
    {"abs and ceiling of money stay money", "SELECT ABS(-Amount), CEILING(Amount), FLOOR(Amount) FROM tbConfAmount WHERE ID = 2", "$0.1000,$1.0000,$0.0000"},
};
// Quotients of money are cut and conversions to money are rounded: 200 / 3 is 66.66666 and gives
// 66.6666, while 1.00005 gives 1.0001. Halves go away from zero, judged on the digits as written,
// so 2.675 rounds to 2.68 although its nearest binary value lies just below the half. The third
// argument of ROUND cuts instead, so 2.679 becomes 2.67. AVG(Qty) is 7 / 3 = 2 before anything
// else touches it, which is why AVG(Qty) * 3 is 6 and not 7.
CONFORMANCE_TABLE(Numbers, kNumbers)

// The default collation, case-insensitive and blind to trailing blanks, in every comparison.
const Row kCollation[] = {
    {"literal against literal", "SELECT CASE WHEN 'ipd' = 'IPD ' THEN 1 ELSE 0 END", "1"},
    {"less and greater ignore case", "SELECT CASE WHEN 'a' < 'B' THEN 1 ELSE 0 END, CASE WHEN 'b' > 'A' THEN 1 ELSE 0 END", "1,1"},
    {"column against literal", "SELECT ID FROM tbConfAmount WHERE Kind = 'ipd' ORDER BY ID", "1|3"},
    {"not equal", "SELECT ID FROM tbConfAmount WHERE Kind <> 'IPD' ORDER BY ID", "2|4"},
    {"in list", "SELECT ID FROM tbConfAmount WHERE Code IN ('a1', 'b3') ORDER BY ID", "1|3"},
    {"between", "SELECT ID FROM tbConfAmount WHERE Code BETWEEN 'a' AND 'B9' ORDER BY ID", "1|2|3"},
    {"simple case", "SELECT CASE Kind WHEN 'ipd' THEN 'in' ELSE 'out' END FROM tbConfAmount ORDER BY ID", "'in'|'out'|'in'|'out'"},
    {"join on values differing in case and blanks", "SELECT c.Descr FROM tbConfAmount a JOIN tbConfCode c ON c.Code = a.Code ORDER BY a.ID", "'first'|'second'|'third'"},
    {"join on expressions", "SELECT COUNT(*) FROM tbConfAmount a JOIN tbConfCode c ON UPPER(c.Code) = LOWER(a.Code)", "3"},
    {"group by folds case and blanks", "SELECT COUNT(*) FROM tbConfAmount GROUP BY Kind ORDER BY COUNT(*) DESC, MIN(ID)", "2|1|1"},
    {"order by ignores case", "SELECT Code FROM tbConfAmount ORDER BY Code", "'A1'|'a2'|'B3 '|'C4'"},
    {"distinct folds case", "SELECT COUNT(*) FROM (SELECT DISTINCT Kind FROM tbConfAmount) k", "3"},
    {"variable against literal", "DECLARE @t varchar(5) SET @t = 'ipd ' IF @t = 'IPD' SELECT 'same' ELSE SELECT 'different'", "'same'"},
    {"isnull of a column against a variable", "DECLARE @c varchar(10) SET @c = 'c4 ' SELECT ID FROM tbConfAmount WHERE ISNULL(Code, '') = @c", "4"},
    {"isnull of a column against a literal", "SELECT ID FROM tbConfAmount WHERE ISNULL(Kind, '') = 'ipd' ORDER BY ID", "1|3"},
    {"variable against column", "DECLARE @c varchar(10) SET @c = 'A2' SELECT Descr FROM tbConfCode WHERE Code = @c", "'second'"},
    {"like keeps case blind", "SELECT ID FROM tbConfAmount WHERE Code LIKE 'a%' ORDER BY ID", "1|2"},
    {"like ignores the value's trailing blanks", "SELECT ID FROM tbConfAmount WHERE Code LIKE 'b3'", "3"},
    {"like keeps the pattern's trailing blanks", "SELECT COUNT(*) FROM tbConfAmount WHERE Code LIKE 'A1 '", "0"},
};
// Folding must hold in each place a text is compared, not only in a plain equals: IN, BETWEEN, a
// simple CASE, joins, grouping, DISTINCT and expressions wrapped in ISNULL or UPPER. GROUP BY Kind
// folds 'IPD' with 'IPD ', which gives counts of 2, 1 and 1. LIKE is the uneven one: blanks at the
// end of the value are ignored, so 'B3 ' matches 'b3', but blanks at the end of the pattern count,
// so 'A1 ' finds nothing.
CONFORMANCE_TABLE(Collation, kCollation)

// Dates as SQL Server converts them.
const Row kDates[] = {
    {"empty text is the base date", "SELECT Posted FROM tbConfAmount WHERE ID = 3", "1900-01-01 00:00:00.000"},
    {"empty text compared as a date", "SELECT ID FROM tbConfAmount WHERE Posted = ''", "3"},
    {"datetime against text of another form", "SELECT ID FROM tbConfAmount WHERE Posted >= '12/02/2026' ORDER BY ID", "2|4"},
    {"yyyymmdd text", "SELECT ID FROM tbConfAmount WHERE Posted = '20261201'", "1"},
    {"convert with a style leaves a datetime as it is", "SELECT ID FROM tbConfAmount WHERE CONVERT(datetime, Posted, 105) BETWEEN '12/01/2026' AND '12/01/2026 23:59' ", "1"},
    {"style 105 reads day first", "SELECT CONVERT(datetime, '03-12-2026', 105)", "2026-12-03 00:00:00.000"},
    {"variable compared as a date", "DECLARE @d datetime SET @d = '2026-12-01' IF @d = '12/01/2026' SELECT 'same' ELSE SELECT 'different'", "'same'"},
    {"empty text into a datetime variable", "DECLARE @d datetime SET @d = '' SELECT @d", "1900-01-01 00:00:00.000"},
    {"999 milliseconds round to the next day", "SELECT CAST('2026-12-31 23:59:59.999' AS datetime)", "2027-01-01 00:00:00.000"},
    {"milliseconds in 1/300 seconds", "SELECT CAST('2026-12-31 10:00:00.002' AS datetime)", "2026-12-31 10:00:00.003"},
    {"datediff counts year boundaries", "SELECT DATEDIFF(year, '12/31/2026', '01/01/2027'), DATEDIFF(month, '01/31/2026', '02/01/2026')", "1,1"},
    {"dateadd month ends", "SELECT DATEADD(month, 1, '01/31/2026')", "2026-02-28 00:00:00.000"},
    {"day parts of stored dates", "SELECT DATEDIFF(day, Posted, '2026-12-31 23:59:59.997'), DATEDIFF(month, Posted, '2027-01-01 00:00:00.000'), "
     "DATEDIFF(week, Posted, '2026-12-06 00:00:00.000'), YEAR(Posted), MONTH(Posted), DAY(Posted) FROM tbConfAmount WHERE ID = 2",
     "29,1,1,2026,12,2"},
    {"datediff over a leap day, from the base date and in hours",
     "SELECT DATEDIFF(day, '2028-02-28 23:59:59.997', '2028-03-01 00:00:00.000'), DATEDIFF(day, Posted, '1900-03-01 00:00:00.000'), "
     "DATEDIFF(hour, '2026-12-01 23:00:00.000', Posted) FROM tbConfAmount WHERE ID = 3",
     "2,59,-1112543"},
    {"datename and datepart", "SELECT DATENAME(month, '12/01/2026'), DATEPART(weekday, '12/06/2026')", "'December',1"},
};
// A datetime counts in steps of 1/300 second, so .002 moves to .003 and .999 moves up to the next
// whole second, which at the end of the year is the next year. DATEDIFF counts boundaries crossed:
// one minute over midnight on 31 December is one year. From 23:00 on 2026-12-01 back to the base
// date is 46355 days of 24 hours plus 23, hence -1112543. The base year has no leap day, so 1
// January to 1 March 1900 is 31 + 28 = 59 days.
CONFORMANCE_TABLE(Dates, kDates)

// The date type holds a day: a time given to it is dropped (even the last moment of 9999),
// and it is written as text, in every style, without one.
#define A_DAY "DECLARE @d date SET @d = '2026-12-01' "
const Row kDays[] = {
    {"a text's last moment of a day", "SELECT CAST('9999-12-31 23:59:59.999' AS date), CAST('2026-12-31 23:59:59.999' AS date)",
     "9999-12-31 00:00:00.000,2026-12-31 00:00:00.000"},
    {"a datetime's day", "SELECT CAST(CAST('2026-12-31 23:59:59.997' AS datetime) AS date)", "2026-12-31 00:00:00.000"},
    {"the last moment of 9999 into a day variable and column",
     "DECLARE @d date SET @d = '9999-12-31 23:59:59.999' CREATE TABLE #day (D date) INSERT INTO #day VALUES ('9999-12-31 23:59:59.999') "
     "SELECT @d, D FROM #day",
     "9999-12-31 00:00:00.000,9999-12-31 00:00:00.000"},
    {"as text without a style", A_DAY "SELECT CAST(@d AS varchar(30)), CONVERT(varchar(30), @d), CONVERT(varchar(30), @d, 0)",
     "'2026-12-01','2026-12-01','2026-12-01'"},
    {"as text in the styles that write a time too",
     A_DAY "SELECT CONVERT(varchar(20), @d, 120), CONVERT(varchar(30), @d, 121), CONVERT(varchar(30), @d, 126), CONVERT(varchar(30), @d, 100), "
           "CONVERT(varchar(30), @d, 109), CONVERT(varchar(30), @d, 113), CONVERT(varchar(30), @d, 22)",
     "'2026-12-01','2026-12-01','2026-12-01','Dec  1 2026','Dec  1 2026','01 Dec 2026','12/01/26'"},
    {"as text in the styles of a date", A_DAY "SELECT CONVERT(varchar(30), @d, 101), CONVERT(varchar(30), @d, 1), CONVERT(varchar(30), @d, 103), "
                                       "CONVERT(varchar(30), @d, 112), CONVERT(varchar(30), @d, 107)",
     "'12/01/2026','12/01/26','01/12/2026','20261201','Dec 01, 2026'"},
    {"a day moved by days and months stays a day",
     A_DAY "SELECT DATEADD(day, 1, @d), CONVERT(varchar(30), DATEADD(month, 1, @d), 120)", "2026-12-02 00:00:00.000,'2027-01-01'"},
    {"the parts of a day, and hours counted from its midnight",
     A_DAY "SELECT DATEPART(year, @d), DATEPART(weekday, @d), DATENAME(month, @d), DATEDIFF(hour, @d, '2026-12-01 10:30')",
     "2026,3,'December',10"},
    {"the hour of a date written as text is its default", "SELECT DATEPART(hour, '2026-12-31')", "0"},
    {"a column named time is a name, not the type",
     "CREATE TABLE #log (time datetime, ID int) INSERT INTO #log VALUES ('2026-12-01', 1) SELECT COUNT(*) FROM #log", "1"},
};
CONFORMANCE_TABLE(Days, kDays)

const Row kDaysRefused[] = {
    {"the hour of a day", A_DAY "SELECT DATEPART(hour, @d)", "The datepart hour is not supported by date function datepart for data type date."},
    {"minutes added to a day column", "CREATE TABLE #days (D date) SELECT DATEADD(minute, 5, D) FROM #days",
     "The datepart minute is not supported by date function dateadd for data type date."},
    {"the name of a day's second", "SELECT DATENAME(ss, CAST('2026-12-01' AS date))",
     "The datepart second is not supported by date function datename for data type date."},
    {"a datepart the server does not know", "SELECT DATEPART(hours, GETDATE())", "'hours' is not a recognized datepart option."},
    {"a day written as a time alone", A_DAY "SELECT CONVERT(varchar(8), @d, 108)",
     "CONVERT of a date value to text in style 108 (a time alone) is not supported by the embedded server."},
    {"the time type", "SELECT CAST('10:30' AS time)", "The data type time is not supported by the embedded server."},
    {"a variable of the time type", "DECLARE @t time SET @t = '10:30' SELECT @t", "The data type time is not supported by the embedded server."},
    {"a variable of the offset type", "DECLARE @n int, @o AS datetimeoffset SELECT @o",
     "The data type datetimeoffset is not supported by the embedded server."},
    {"a column of the time type", "CREATE TABLE #shifts (Starts time NOT NULL) SELECT * FROM #shifts",
     "The data type time is not supported by the embedded server."},
    {"a table variable's offset column", "DECLARE @s TABLE (ID int, Stamp datetimeoffset(3)) SELECT * FROM @s",
     "The data type datetimeoffset is not supported by the embedded server."},
    {"a type the server does not have", "SELECT CAST(1 AS nosuchtype)", "Type nosuchtype is not a defined system type."},
    {"a day as a number", A_DAY "SELECT CAST(@d AS int)", "Explicit conversion from data type date to int is not allowed."},
    {"a day moved past 9999", "SELECT DATEADD(year, 1, CAST('9999-06-01' AS date))", "Adding a value to a 'date' column caused an overflow."},
    {"a datetime moved before 1753", "SELECT DATEADD(year, -300, CAST('2026-01-01' AS datetime))",
     "Adding a value to a 'datetime' column caused an overflow."},
};
// Two kinds of wording are kept apart. What SQL Server itself rejects carries its own message,
// with the datepart spelled out even where the statement used an abbreviation: ss is reported as
// second. What SQL Server would accept but this server does not, such as the time type, says so by
// name, whether the type appears in a cast, a variable, a column or a table variable. Taking 300
// years from 2026 gives 1726, before datetime's first year of 1753.
REFUSAL_TABLE(DaysRefused, kDaysRefused)

// A datetime as text in each style the server writes.
const Row kDateStyles[] = {
    {"styles of two-digit years",
     "DECLARE @t datetime SET @t = '2026-12-01 16:06:26.513' SELECT CONVERT(varchar(30), @t, 2), CONVERT(varchar(30), @t, 4), "
     "CONVERT(varchar(30), @t, 5), CONVERT(varchar(30), @t, 6), CONVERT(varchar(30), @t, 7), CONVERT(varchar(30), @t, 10), "
     "CONVERT(varchar(30), @t, 11), CONVERT(varchar(30), @t, 12)",
     "'26.12.01','01.12.26','01-12-26','01 Dec 26','Dec 01, 26','12-01-26','26/12/01','261201'"},
    {"styles with a time",
     "DECLARE @t datetime SET @t = '2026-12-01 16:06:26.513' SELECT CONVERT(varchar(30), @t, 9), CONVERT(varchar(30), @t, 22), "
     "CONVERT(varchar(30), @t, 23), CONVERT(varchar(30), @t, 24), CONVERT(varchar(30), @t, 25), CONVERT(varchar(30), @t, 20)",
     "'Dec  1 2026  4:06:26:513PM','12/01/26 4:06:26 PM','2026-12-01','16:06:26','2026-12-01 16:06:26.513','2026-12-01 16:06:26'"},
};
CONFORMANCE_TABLE(DateStyles, kDateStyles)

// Texts of any length: a (max) type cuts nothing; REPLICATE stops at 8,000 bytes unless its
// text is of a (max) type; a number is never cut into another number.
const Row kTextLengths[] = {
    {"a text as varchar(max) and nvarchar(max)",
     "SELECT CAST('a' AS varchar(max)), LEN(CAST('abc' AS varchar(max))), DATALENGTH(CONVERT(nvarchar(max), N'abc')), CAST(12.5 AS varchar(max))",
     "'a',3,6,'12.5'"},
    {"replicate's cut", "SELECT LEN(REPLICATE('ab', 5000)), DATALENGTH(REPLICATE(N'ab', 5000)), LEN(REPLICATE(CAST('ab' AS varchar(max)), 5000)), "
                        "REPLICATE('abc', 2)",
     "8000,8000,10000,'abcabc'"},
    {"texts joined stop at 8000 bytes unless one is of a max type",
     "DECLARE @a varchar(6000), @m varchar(max), @n nvarchar(3000) SET @a = REPLICATE('a', 6000) SET @m = @a SET @n = REPLICATE(N'n', 3000) "
     "SELECT LEN(@a + @a), LEN(@m + @a), LEN(@n + @n), LEN(@a + 'bc')",
     "8000,12000,4000,6002"},
    {"a whole number too long for its text is a star",
     "SELECT CAST(123456 AS varchar(3)), CAST(-12 AS varchar(2)), CAST(123456 AS char(3)) + '|', CAST(123 AS varchar(3))", "'*','*','*  |','123'"},
};
// The limit is in bytes, so it falls at half as many characters for Unicode text: two nvarchar
// values of 3000 characters join to 6000, are cut to 8000 bytes and measure 4000. One operand of a
// (max) type lifts the limit for the whole join, which gives 6000 + 6000 = 12000 in the second
// field. A whole number that does not fit becomes a single star, and in a char(3) that star is
// padded to three places.
CONFORMANCE_TABLE(TextLengths, kTextLengths)

const Row kNumbersTooLongForText[] = {
    {"a decimal", "SELECT CAST(123.45 AS varchar(5))", "Arithmetic overflow error converting numeric to data type varchar."},
    {"a decimal column", "SELECT CONVERT(varchar(3), Rate) FROM tbConfAmount WHERE ID = 1",
     "Arithmetic overflow error converting numeric to data type varchar."},
    {"money", "SELECT CAST(CAST(123.45 AS money) AS varchar(5))", "Arithmetic overflow error converting expression to data type varchar."},
    {"a float", "SELECT CAST(CAST(1234.5 AS float) AS varchar(3))", "Arithmetic overflow error converting float to data type varchar."},
    {"a whole number into a unicode text", "SELECT CAST(123456 AS nvarchar(3))",
     "Arithmetic overflow error converting expression to data type nvarchar."},
};
REFUSAL_TABLE(NumbersTooLongForText, kNumbersTooLongForText)

// A text type's length is 8,000 bytes at most; (max) is the type of any length.
const Row kTextTypeSizes[] = {
    {"a text", "SELECT CAST('a' AS varchar(8001))", "The size (8001) given to the type 'varchar' exceeds the maximum allowed for any data type (8000)."},
    {"a unicode text", "SELECT CONVERT(nvarchar(4001), N'a')",
     "The size (4001) given to the type 'nvarchar' exceeds the maximum allowed for any data type (4000)."},
};
// The two limits are the same number of bytes: a varchar character takes one and an nvarchar
// character two, so 8000 and 4000 are the largest lengths and the cases ask for one more than
// each.
REFUSAL_TABLE(TextTypeSizes, kTextTypeSizes)

// A function or name the server does not have is refused in its words, never in SQLite's; one
// the server has and the embedded server does not, by name.
const Row kUnknownNames[] = {
    {"a function no one has", "SELECT NOSUCHFN(1)", "'NOSUCHFN' is not a recognized built-in function name."},
    {"a function of SQLite's own", "SELECT LENGTH('abc')", "'LENGTH' is not a recognized built-in function name."},
    {"a function the server has", "SELECT FORMAT(1, 'N')", "The function FORMAT is not supported by the embedded server."},
    {"a function SQLite has of another meaning", "SELECT LOG(10)", "The function LOG is not supported by the embedded server."},
    {"too few arguments", "SELECT LEFT('abc')", "The left function requires 2 argument(s)."},
    {"too few of a choice of counts", "SELECT CHARINDEX('a')", "The charindex function requires 2 to 3 arguments."},
    {"a user function that is not there", "SELECT dbo.fnnothing(1)",
     "Cannot find either column \"dbo\" or the user-defined function or aggregate \"dbo.fnnothing\", or the name is ambiguous."},
    {"a column of an insert's list", "INSERT INTO tbConfCode (Nothing) VALUES (1)", "Invalid column name 'Nothing'."},
    {"a subquery of two columns where one is asked", "SELECT ID FROM tbConfAmount WHERE Code IN (SELECT Code, Descr FROM tbConfCode)",
     "Only one expression can be specified in the select list when the subquery is not introduced with EXISTS."},
    {"an aggregate in where", "SELECT ID FROM tbConfAmount WHERE SUM(Qty) > 1",
     "An aggregate may not appear in the WHERE clause unless it is in a subquery contained in a HAVING clause or a select list, and the "
     "column being aggregated is an outer reference."},
    {"a table altered", "ALTER TABLE tbConfCode ADD Extra int", "ALTER TABLE is not supported by the embedded server."},
};
// SQLite has functions of its own, such as LENGTH, and would answer them without complaint, so a
// name has to be checked before the statement reaches it. LOG shows why a shared name is not
// enough: SQLite's LOG takes base ten where SQL Server's takes the natural logarithm, so passing
// it through would give a wrong number rather than an error. The argument-count messages also need
// checking up front, because they report the function in lower case and either one count or a
// range.
REFUSAL_TABLE(UnknownNames, kUnknownNames)

// Result types and names.
const Row kResults[] = {
    {"isnull keeps a bit a bit", "SELECT ISNULL(Paid, 0) FROM tbConfAmount WHERE ID = 3", "false"},
    {"bits read as booleans", "SELECT Paid FROM tbConfAmount WHERE ID = 1", "true"},
    {"case of money and int is money", "SELECT CASE WHEN ID = 1 THEN Amount ELSE 0 END FROM tbConfAmount WHERE ID IN (1, 4) ORDER BY ID", "$200.0000|$0.0000"},
    {"coalesce follows precedence", "SELECT COALESCE(Qty, Amount) FROM tbConfAmount WHERE ID = 3", "$0.2000"},
    {"dates read as dates", "SELECT MAX(Posted) FROM tbConfAmount", "2026-12-03 00:00:00.000"},
    {"bit compared with TRUE text", "SELECT ID FROM tbConfAmount WHERE Paid = 'TRUE'", "1"},
    {"varchar column against a number converts the text", "SELECT ID FROM tbConfAmount WHERE Note = 5 ORDER BY ID", "3|4"},
    {"varchar column against an int variable", "DECLARE @n int SET @n = 5 SELECT ID FROM tbConfAmount WHERE Note = @n ORDER BY ID", "3|4"},
    {"int variable against text in IF", "DECLARE @n int SET @n = 5 IF @n = '05' SELECT 'same' ELSE SELECT 'different'", "'same'"},
    {"text variable against a number in WHILE",
     "DECLARE @t varchar(5), @i int SET @t = ' 3' SET @i = 0 WHILE @i < @t SET @i = @i + 1 SELECT @i", "3"},
    {"varchar column against an arithmetic expression", "SELECT ID FROM tbConfAmount WHERE Note = Qty + 1", "4"},
    {"text literal against a decimal literal", "SELECT CASE WHEN '5' = 5.0 THEN 1 ELSE 0 END, CASE WHEN ' 10' > 9 THEN 1 ELSE 0 END", "1,1"},
    {"money column against a text variable", "DECLARE @a varchar(10) SET @a = '200.00' SELECT ID FROM tbConfAmount WHERE Amount = @a", "1"},
    {"texts compare as texts", "SELECT CASE WHEN '10' > '9' THEN 1 ELSE 0 END", "0"},
    {"char columns are padded to their length",
     "CREATE TABLE #fixed (Code char(5), Free varchar(5)) INSERT INTO #fixed VALUES ('ab', 'ab') "
     "SELECT DATALENGTH(Code), LEN(Code), Code + '|', DATALENGTH(Free), Code FROM #fixed WHERE Code = 'AB'",
     "5,2,'ab   |',2,'ab   '"},
    {"char columns are padded on update",
     "CREATE TABLE #fixed2 (Code char(4)) INSERT INTO #fixed2 VALUES ('abcd') UPDATE #fixed2 SET Code = 'x' SELECT DATALENGTH(Code), LEN(Code) FROM #fixed2",
     "4,1"},
    {"char variables are padded to their length", "DECLARE @c char(4) SET @c = 'ab' SELECT DATALENGTH(@c), LEN(@c), @c + '|'", "4,2,'ab  |'"},
    {"len of blanks only is zero", "SELECT LEN('   '), LEN(''), DATALENGTH('a  ')", "0,0,3"},
    {"len ignores trailing blanks", "SELECT LEN(Code), DATALENGTH(Code) FROM tbConfAmount WHERE ID = 3", "2,3"},
};
// These cases fix the type of a result, which a bare value would hide. A null bit replaced by 0
// must come back as false, and COALESCE(Qty, Amount) on row 3 gives the amount as money since Qty
// is null there. A text that meets a number is converted to the number, so Note = 5 finds '05' and
// ' 5', whereas '10' > '9' compares two texts and is false. Padding of char is visible only
// through DATALENGTH or a joined bar, because LEN ignores trailing blanks.
CONFORMANCE_TABLE(Results, kResults)

// Functions the procedure scripts use.
const Row kFunctions[] = {
    {"stuff", "SELECT STUFF('abcdef', 2, 3, 'XY')", "'aXYef'"},
    {"replicate and space", "SELECT REPLICATE('0', 3) + '7', '[' + SPACE(2) + ']'", "'0007','[  ]'"},
    {"str pads and rounds", "SELECT STR(123.456, 8, 2)", "'  123.46'"},
    {"reverse", "SELECT REVERSE('abc')", "'cba'"},
    {"patindex", "SELECT PATINDEX('%[0-9]%', 'ab12')", "3"},
    {"charindex is case blind", "SELECT CHARINDEX('C', 'abc')", "3"},
    {"substring", "SELECT SUBSTRING('abcdef', 0, 3)", "'ab'"},
    {"left right ltrim rtrim", "SELECT LEFT('abc', 2) + RIGHT('abc', 1) + LTRIM('  x') + RTRIM('y  ') + '|'", "'abcxy|'"},
    {"upper lower", "SELECT UPPER('aB'), LOWER('aB')", "'AB','ab'"},
    {"nullif", "SELECT NULLIF(1, 1), NULLIF(2, 1)", "NULL,2"},
    {"stuff beyond the end and with nothing to insert", "SELECT STUFF('abc', 5, 1, 'x'), STUFF('abcdef', 2, 2, '')", "NULL,'adef'"},
    {"replicate and space of zero and less", "SELECT REPLICATE('ab', 0) + '|', REPLICATE('ab', -1), SPACE(0) + '|'", "'|',NULL,'|'"},
    {"str default length and overflow", "SELECT STR(12.5), STR(123456, 3)", "'        13','***'"},
    {"patindex without a match", "SELECT PATINDEX('%[0-9]%', 'abc'), PATINDEX('ab%', 'ABC')", "0,1"},
    {"datename of weekday and datepart of quarter and day of year",
     "SELECT DATENAME(weekday, '12/06/2026'), DATEPART(quarter, '12/06/2026'), DATEPART(dayofyear, '02/01/2026')", "'Sunday',4,32"},
    {"datediff counts boundaries not spans",
     "SELECT DATEDIFF(day, '12/01/2026 23:59', '12/02/2026 00:01'), DATEDIFF(month, '12/01/2026', '12/31/2026'), DATEDIFF(day, '12/02/2026', '12/01/2026')", "1,0,-1"},
    {"datediff of weeks counts sundays", "SELECT DATEDIFF(week, '12/05/2026', '12/06/2026'), DATEDIFF(week, '12/06/2026', '12/12/2026')", "1,0"},
    {"dateadd of days and years over a leap day", "SELECT DATEADD(day, -1, '03/01/2028'), DATEADD(year, 1, '02/29/2028')",
     "2028-02-29 00:00:00.000,2029-02-28 00:00:00.000"},
    {"abs ceiling floor of negatives", "SELECT ABS(-2.5), CEILING(-2.5), FLOOR(2.5), ABS(-7)", "$2.5000,$-2.0000,$2.0000,7"},
};
// The edges are where SQL Server differs from a simple implementation. SUBSTRING from position 0
// for three characters covers positions 0, 1 and 2, of which two exist, so the answer is 'ab'. STR
// without a length pads to ten places and rounds 12.5 to 13, and fills the field with stars when
// the number is too wide. STUFF past the end of its text and REPLICATE with a negative count give
// NULL, not an empty text. Weeks change on Sunday, whatever the number of days between.
CONFORMANCE_TABLE(Functions, kFunctions)

// LIKE with SQL Server's wildcards.
const Row kLike[] = {
    {"range class", "SELECT COUNT(*) FROM tbConfAmount WHERE Code LIKE '[A-B]%'", "3"},
    {"negated class", "SELECT Code FROM tbConfAmount WHERE Code LIKE '[^ab]%'", "'C4'"},
    {"bracketed underscore is literal", "SELECT CASE WHEN 'a_b' LIKE 'a[_]b' THEN 1 ELSE 0 END, CASE WHEN 'axb' LIKE 'a[_]b' THEN 1 ELSE 0 END", "1,0"},
    {"bracketed percent is literal", "SELECT CASE WHEN '50%' LIKE '50[%]' THEN 1 ELSE 0 END, CASE WHEN '500' LIKE '50[%]' THEN 1 ELSE 0 END", "1,0"},
    {"underscore is one character", "SELECT COUNT(*) FROM tbConfAmount WHERE Code LIKE '_1'", "1"},
    {"escape", "SELECT CASE WHEN 'a%b' LIKE 'a!%b' ESCAPE '!' THEN 1 ELSE 0 END", "1"},
};
// The collation reaches into the brackets: the class [A-B] takes A1, a2 and 'B3 ', and its
// negation in lower case leaves only C4. A wildcard inside brackets loses its meaning, so a
// pattern with a bracketed underscore must match 'a_b' and must not match 'axb'; both halves are
// tested, since the first alone would pass with the brackets ignored.
CONFORMANCE_TABLE(Like, kLike)

// Statements and batches.
const Row kConstructs[] = {
    {"top with order by", "SELECT TOP 2 ID FROM tbConfAmount ORDER BY Amount DESC", "1|3"},
    {"top of a variable", "DECLARE @n int SET @n = 1 SELECT TOP (@n) ID FROM tbConfAmount ORDER BY ID DESC", "4"},
    {"searched case without else is null", "SELECT CASE WHEN Qty > 1 THEN 'many' WHEN Qty = 1 THEN 'one' END FROM tbConfAmount ORDER BY ID", "'one'|'many'|NULL|'many'"},
    {"union all keeps duplicates", "SELECT COUNT(*) FROM (SELECT Kind FROM tbConfAmount WHERE ID = 1 UNION ALL SELECT 'ipd') u", "2"},
    {"not exists", "SELECT ID FROM tbConfAmount a WHERE NOT EXISTS (SELECT 1 FROM tbConfCode c WHERE c.Code = a.Code)", "4"},
    {"correlated scalar subquery", "SELECT (SELECT c.Descr FROM tbConfCode c WHERE c.Code = a.Code) FROM tbConfAmount a ORDER BY a.ID", "'first'|'second'|'third'|NULL"},
    {"having on a sum", "SELECT COUNT(*), SUM(Amount) FROM tbConfAmount GROUP BY Kind HAVING SUM(Amount) > 0.15", "2,$200.2000"},
    {"rowcount after select", "SELECT ID FROM tbConfAmount WHERE Kind = 'ipd' SELECT @@ROWCOUNT", "2"},
    {"identity counts on", "INSERT INTO tbConfAmount (Code) VALUES ('D5') INSERT INTO tbConfAmount (Code) VALUES ('E6') SELECT MAX(ID), SCOPE_IDENTITY() FROM tbConfAmount", "6,6"},
    {"while with continue and break",
     "DECLARE @i int, @s int SET @i = 0 SET @s = 0 WHILE @i < 10 BEGIN SET @i = @i + 1 IF @i = 2 CONTINUE IF @i > 4 BREAK SET @s = @s + @i END SELECT @s", "8"},
    {"union removes duplicates", "SELECT COUNT(*) FROM (SELECT Kind FROM tbConfAmount WHERE ID = 1 UNION SELECT 'ipd') u", "1"},
    {"group by having", "SELECT Kind FROM tbConfAmount GROUP BY Kind HAVING COUNT(*) > 1", "'IPD'"},
    {"correlated subquery", "SELECT Code FROM tbConfAmount a WHERE EXISTS (SELECT 1 FROM tbConfCode c WHERE c.Code = a.Code AND c.Descr = 'third')", "'B3 '"},
    {"in subquery", "SELECT COUNT(*) FROM tbConfAmount WHERE Code IN (SELECT Code FROM tbConfCode)", "3"},
    {"rowcount after update", "UPDATE tbConfAmount SET Qty = 9 WHERE Kind = 'ipd' SELECT @@ROWCOUNT", "2"},
    {"identity and scope_identity", "INSERT INTO tbConfAmount (Code) VALUES ('D5') SELECT @@IDENTITY, SCOPE_IDENTITY()", "5,5"},
    {"while with break", "DECLARE @i int SET @i = 0 WHILE 1 = 1 BEGIN SET @i = @i + 1 IF @i >= 3 BREAK END SELECT @i", "3"},
    {"select into a temporary table", "SELECT Code, Amount INTO #conf FROM tbConfAmount WHERE ID <= 2 SELECT Amount FROM #conf WHERE Code = 'A2'", "$0.1000"},
    {"temporary table keeps the collation", "SELECT Kind INTO #kinds FROM tbConfAmount SELECT COUNT(*) FROM #kinds WHERE Kind = 'ipd'", "2"},
    {"update through a join with an alias",
     "UPDATE a SET a.Note = c.Descr FROM tbConfAmount a INNER JOIN tbConfCode c ON c.Code = a.Code WHERE c.Descr <> 'third' "
     "SELECT ID, Note FROM tbConfAmount ORDER BY ID",
     "1,'first'|2,'second'|3,'05'|4,' 5'"},
    {"delete through a join with an alias",
     "DELETE a FROM tbConfAmount a JOIN tbConfCode c ON c.Code = a.Code WHERE c.Descr = 'first' SELECT COUNT(*) FROM tbConfAmount",
     "3"},
    {"unnamed expressions have no name", "SELECT Amount, Amount * 2, Code AS Shown FROM tbConfAmount WHERE ID = 1", "$200.0000,$400.0000,'A1'"},
};
CONFORMANCE_TABLE(Constructs, kConstructs)

// Money and decimals are exact inside the query: every operator, aggregate and comparison
// works on the value written, not on a binary neighbour of it.
const Row kExactAmounts[] = {
    {"a tenth and a fifth make three tenths", "SELECT CASE WHEN 0.1 + 0.2 = 0.3 THEN 1 ELSE 0 END, CASE WHEN 0.3 - 0.1 - 0.2 = 0 THEN 1 ELSE 0 END", "1,1"},
    {"stored amounts combine exactly in where",
     "SELECT ID FROM tbConfAmount WHERE Amount + 0.2 - 0.3 = 0 OR Amount - 0.1 - 0.1 = 0 ORDER BY ID", "2|3"},
    {"sum of stored amounts compares exactly", "SELECT CASE WHEN SUM(Amount) = 0.3 THEN 'equal' ELSE 'differs' END FROM tbConfAmount WHERE ID IN (2, 3)", "'equal'"},
    {"ledgers closed by a credit are found by having",
     "CREATE TABLE #led (Acct int, DrCr char(1), Amount money) "
     "INSERT INTO #led VALUES (1, 'D', 0.1) INSERT INTO #led VALUES (1, 'D', 0.2) INSERT INTO #led VALUES (1, 'C', 0.3) "
     "INSERT INTO #led VALUES (2, 'D', 0.1) INSERT INTO #led VALUES (2, 'D', 0.7) INSERT INTO #led VALUES (2, 'C', 0.8) "
     "INSERT INTO #led VALUES (3, 'D', 0.11) INSERT INTO #led VALUES (3, 'C', 0.1) "
     "SELECT Acct, SUM(CASE WHEN DrCr = 'C' THEN -Amount ELSE Amount END) FROM #led GROUP BY Acct "
     "HAVING SUM(CASE WHEN DrCr = 'C' THEN -Amount ELSE Amount END) = 0 ORDER BY Acct",
     "1,$0.0000|2,$0.0000"},
    {"a balance worked out by updates is deleted at zero",
     "CREATE TABLE #aging (Acct int, Balance money) INSERT INTO #aging VALUES (1, 0.1) INSERT INTO #aging VALUES (2, 0.15) "
     "UPDATE #aging SET Balance = Balance + 0.2 UPDATE #aging SET Balance = Balance - 0.3 "
     "DELETE FROM #aging WHERE Balance = 0 SELECT Acct, Balance FROM #aging",
     "2,$0.0500"},
    {"amount less paid between two columns",
     "CREATE TABLE #bill (ID int, Amount money, Paid money) INSERT INTO #bill VALUES (1, 0.3, 0.1) INSERT INTO #bill VALUES (2, 0.3, 0.3) "
     "UPDATE #bill SET Paid = Paid + 0.2 WHERE ID = 1 SELECT ID FROM #bill WHERE Amount - Paid <> 0",
     ""},
    {"two sums compared in a case",
     "SELECT CASE WHEN SUM(Amount) = SUM(Amount * 1) THEN 'same' ELSE 'differs' END, CASE WHEN SUM(Amount) - 200 = 0.3 THEN 'same' ELSE 'differs' END FROM tbConfAmount",
     "'same','same'"},
    {"a sum over a derived table is zero", "SELECT SUM(x), CASE WHEN SUM(x) = 0 THEN 'zero' ELSE 'owing' END FROM (SELECT Amount AS x FROM tbConfAmount WHERE ID IN (2, 3) UNION ALL SELECT -0.3) d",
     "$0.0000,'zero'"},
    {"in and between on computed amounts", "SELECT ID FROM tbConfAmount WHERE Amount + 0.2 IN (0.3, 0.4) AND Amount * 3 BETWEEN 0.3 AND 0.6 ORDER BY ID", "2|3"},
    {"distinct and union see one value", "SELECT COUNT(DISTINCT x) FROM (SELECT Amount + 0.2 AS x FROM tbConfAmount WHERE ID = 2 UNION ALL SELECT 0.3) d",
     "1"},
    {"union removes the same amount reached two ways", "SELECT COUNT(*) FROM (SELECT Amount + 0.2 AS x FROM tbConfAmount WHERE ID = 2 UNION SELECT 0.3) u", "1"},
    {"group by and order by on computed amounts",
     "SELECT Amount * 2 + 0.1, COUNT(*) FROM (SELECT Amount FROM tbConfAmount WHERE ID IN (2, 3) UNION ALL SELECT 0.1) d GROUP BY Amount * 2 + 0.1 ORDER BY Amount * 2 + 0.1",
     "$0.3000,2|$0.5000,1"},
    {"variables and loops compare exact amounts",
     "DECLARE @a money, @n int SET @a = 0 SET @n = 0 WHILE @a <> 1 BEGIN SET @a = @a + 0.1 SET @n = @n + 1 END IF @a = 1.0 SELECT @n, @a",
     "10,$1.0000"},
    {"a value written into a column takes its scale",
     "CREATE TABLE #st (m money, d decimal(9,2)) INSERT INTO #st VALUES (1.23456, 2.345) INSERT INTO #st VALUES ('1,234.5', -2.345) "
     "SELECT m, d FROM #st WHERE m IN (1.2346, 1234.5) AND d IN (2.35, -2.35) ORDER BY m",
     "$1.2346,$2.3500|$1234.5000,$-2.3500"},
    {"min max abs isnull coalesce keep the exact value",
     "SELECT CASE WHEN MAX(Amount + 0.2) = 0.4 AND MIN(Amount + 0.2) = 0.3 AND ABS(-0.1 - 0.2) = 0.3 AND ISNULL(NULL, 0.1 + 0.2) = 0.3 "
     "AND COALESCE(NULL, 0.2 + 0.1) = 0.3 THEN 1 ELSE 0 END FROM tbConfAmount WHERE ID IN (2, 3)",
     "1"},
    {"round ceiling floor of computed amounts", "SELECT ROUND(1.000 + 0.005, 2), CEILING(0.1 + 0.2 + 0.7), FLOOR(1.1 - 0.1)", "$1.0100,$1.0000,$1.0000"},
    {"running sum over a window", "SELECT SUM(Amount) OVER (ORDER BY ID) FROM tbConfAmount WHERE ID IN (2, 3) ORDER BY ID", "$0.1000|$0.3000"},
    {"floats stay binary", "SELECT CASE WHEN CAST(0.1 AS float) + CAST(0.2 AS float) = CAST(0.3 AS float) THEN 1 ELSE 0 END, 1e0 / 4", "0,~0.25"},
};
// In binary 0.1 + 0.2 is slightly more than 0.3, so each of these would fail if amounts were
// computed as doubles. The loop adding 0.1 shows the worst of it: ten binary additions stop just
// short of 1, and a loop that waits for <> 1 to turn false would run on past it. The aging case
// leaves 0.1 + 0.2 - 0.3 = 0 to be deleted and 0.15 + 0.2 - 0.3 = 0.05 to remain. The last case
// asks that true floats keep their binary behaviour.
CONFORMANCE_TABLE(ExactAmounts, kExactAmounts)

// The type and scale of products and quotients, and the rounding of every money step.
const Row kDecimalScale[] = {
    {"decimal times decimal adds the scales", "SELECT CAST(1.25 AS decimal(5,2)) * CAST(1.5 AS decimal(3,1))", "$1.8750"},
    {"money times money is rounded to money", "SELECT CAST(1.2345 AS money) * CAST(1.5 AS money)", "$1.8518"},
    {"money steps are cut before the next one", "SELECT CAST(10 AS money) / 3 * 3, CAST(2 AS money) / 3", "$9.9999,$0.6666"},
    {"money quotient is cut at four decimals", "SELECT 1 / CAST(18.4172 AS money), CAST(100 AS money) / 339 * 10000, CAST(-2 AS money) / 3",
     "$0.0542,$2949.0000,$-0.6666"},
    {"money times money is rounded", "SELECT CAST(18.4172 AS money) * CAST(1.1562 AS money)", "$21.2940"},
    {"decimal over an int column takes thirteen decimals",
     "SELECT CONVERT(varchar(30), CAST(10 AS decimal(10,2)) / Qty) FROM tbConfAmount WHERE ID = 4", "'2.5000000000000'"},
    {"decimal over an int variable and over a literal",
     "DECLARE @n int SET @n = 3 SELECT CONVERT(varchar(30), CAST(10 AS decimal(10,2)) / @n), CONVERT(varchar(30), CAST(10 AS decimal(10,2)) / 3)",
     "'3.3333333333333','3.333333'"},
    {"avg of distinct amounts",
     "SELECT AVG(DISTINCT Amount), AVG(DISTINCT Rate) FROM (SELECT Amount, Rate FROM tbConfAmount WHERE ID IN (2, 3) UNION ALL SELECT Amount, Rate FROM tbConfAmount WHERE ID IN (2, 3)) d",
     "$0.1500,~2.25"},
    {"decimal division truncates at its scale",
     "SELECT CAST(2 AS decimal(5,2)) / 3, CAST(1.67574 AS decimal(38,10)) / CAST(10000 AS decimal(38,10))", "~0.666666,~0.000167"},
    {"money over a decimal rate", "SELECT Amount * Rate FROM tbConfAmount WHERE ID = 1", "~300"},
    {"avg of money and of decimals", "SELECT AVG(Amount), AVG(Rate) FROM tbConfAmount WHERE ID IN (2, 3, 4)", "$0.1500,~1.15"},
    {"remainder of amounts", "SELECT 7.5 % 2, CAST(-7.5 AS money) % 2", "$1.5000,$-1.5000"},
};
CONFORMANCE_TABLE(DecimalScale, kDecimalScale)

// A column name binds to the tables in scope, as SQL Server binds it: tbConfPlan holds
// columns named as tbConfAmount's with other types (Amount int, Qty money, Code varchar(3)).
const Row kColumnTypes[] = {
    {"money column joined with a table whose column of that name is int",
     "SELECT CONVERT(varchar(30), a.Amount / 3, 2), CASE WHEN a.Amount / 3 = 66.6666 THEN 1 ELSE 0 END, CONVERT(varchar, a.Amount, 2), p.Amount / 3 "
     "FROM tbConfAmount a JOIN tbConfPlan p ON p.Code = a.Code WHERE a.ID = 1",
     "'66.6666',1,'200.0000',50"},
    {"int column named like a money column, money column named like an int one",
     "SELECT Amount / 7, Amount - (Amount / Qty) * (Qty - 1) FROM tbConfPlan WHERE Code = 'A1'", "21,$21.4290"},
    {"last deduction of a schedule whose Payments is int where other tables' is money",
     "INSERT INTO Billing..tbPayrollDeduct (AmountGranted, Payments) VALUES (100, 3) "
     "SELECT AmountGranted - (AmountGranted / Payments) * (Payments - 1), COUNT(*) FROM Billing..tbPayrollDeduct d "
     "WHERE d.SequenceNum <> '' GROUP BY AmountGranted, Payments",
     "$33.3334,1"},
    {"varchar column cuts its isnull replacement", "SELECT ISNULL(Code, 'CASH') FROM tbConfPlan WHERE Code IS NULL", "'CAS'"},
    {"nvarchar column cuts its isnull replacement at its characters",
     "CREATE TABLE #nv (Code nvarchar(3)) INSERT INTO #nv VALUES (NULL) SELECT ISNULL(Code, 'CASH') FROM #nv", "'CAS'"},
    {"decimal column times int column keeps its scale as text", "SELECT CONVERT(varchar, Rate * Amount) FROM tbConfPlan WHERE Code = 'A1'", "'37.50'"},
    {"derived table's column keeps its type", "SELECT CONVERT(varchar, d.Amount, 2), d.Amount / 3 FROM (SELECT Amount FROM tbConfAmount WHERE ID = 1) d", "'200.0000',$66.6666"},
    {"temporary table's column", "CREATE TABLE #pay (Amount money) INSERT INTO #pay VALUES (100) SELECT CONVERT(varchar(30), Amount / 3, 2) FROM #pay", "'33.3333'"},
    {"correlated subquery sees the outer table",
     "SELECT p.Code FROM tbConfPlan p WHERE EXISTS (SELECT 1 FROM tbConfCode c WHERE c.Code = p.Code AND p.Qty / 3 = 2.3333)", "'A1'"},
    {"select into a variable from a table", "DECLARE @s varchar(30) SELECT @s = CONVERT(varchar(30), Amount / 3, 2) FROM tbConfAmount WHERE ID = 1 SELECT @s", "'66.6666'"},
    {"update binds to its table",
     "CREATE TABLE #upd (Amount money, Note varchar(30)) INSERT INTO #upd VALUES (100, '') UPDATE #upd SET Note = CONVERT(varchar(30), Amount / 3, 2) SELECT Note FROM #upd",
     "'33.3333'"},
    {"blank text against an int column is zero",
     "CREATE TABLE #seq (SequenceNum int) INSERT INTO #seq VALUES (0) INSERT INTO #seq VALUES (4) SELECT COUNT(*), MAX(SequenceNum + '') FROM #seq WHERE SequenceNum = ''",
     "1,0"},
    {"table variable's columns",
     "DECLARE @t TABLE (Amount money, Code varchar(3), Qty int) INSERT INTO @t VALUES (100, NULL, 3) "
     "SELECT CONVERT(varchar(30), Amount / 3, 2), ISNULL(Code, 'CASH'), Amount / Qty, CONVERT(varchar, t.Amount, 2) FROM @t t",
     "'33.3333','CAS',$33.3333,'100.0000'"},
    {"table variable joined with a table whose column of that name is int",
     "DECLARE @p AS TABLE (Code varchar(10), Amount money) INSERT INTO @p SELECT Code, Amount FROM tbConfAmount WHERE ID = 1 "
     "UPDATE @p SET Amount = Amount + 1 SELECT p.Amount / 3, c.Amount / 3 FROM @p p JOIN tbConfPlan c ON c.Code = p.Code",
     "$67.0000,50"},
    {"insert select without a column list pads char",
     "CREATE TABLE #chr (Code char(5), Amount money) INSERT INTO #chr SELECT 'ab', 1.23456 SELECT DATALENGTH(Code), Amount FROM #chr", "5,$1.2346"},
    {"insert of a union pads char",
     "CREATE TABLE #chr2 (Code char(5), Amount money) INSERT INTO #chr2 (Code, Amount) SELECT 'ab', 1.23456 UNION ALL SELECT 'cde', 2 "
     "SELECT DATALENGTH(Code), Amount FROM #chr2 ORDER BY Amount",
     "5,$1.2346|5,$2.0000"},
    {"floats written into money and decimal columns, rounded at the column's scale",
     "CREATE TABLE #fl (N int, Amount money, Rate decimal(6,2)) "
     "INSERT INTO #fl SELECT 1, CAST(1234.5678 AS float), CAST(1234.5678 AS float) "
     "INSERT INTO #fl SELECT 2, CAST(1.23456 AS float), CAST(-0.005 AS float) "
     "INSERT INTO #fl SELECT 3, CAST(0.1 AS float) + CAST(0.2 AS float), CAST(-0.0 AS float) "
     "INSERT INTO #fl SELECT 4, CAST(99999999999.9999 AS float), 0 "
     "INSERT INTO #fl SELECT 5, CAST(-123456789012.3456 AS float), 0 "
     "INSERT INTO #fl SELECT 6, CAST(-0.0 AS float), 0 "
     "SELECT Amount, Rate FROM #fl ORDER BY N",
     "$1234.5678,$1234.5700|$1.2346,$-0.0100|$0.3000,$0.0000|$99999999999.9999,$0.0000|$-123456789012.3456,$0.0000|$0.0000,$0.0000"},
};
// If a column's type were looked up by name alone, the wrong table would decide how it divides.
// For code A1 the two Amounts give 200 / 3 = 66.6666 as money and 150 / 3 = 50 as int. In
// tbConfPlan, 150 / 7 is 21 with whole numbers, but with the money Qty it is 21.4285, times 6 is
// 128.5710, and the rest is 21.4290. The same lookup has to work through aliases, derived tables,
// work tables, table variables and the column lists of INSERT ... SELECT.
CONFORMANCE_TABLE(ColumnTypes, kColumnTypes)

// Amounts of sixteen to nineteen digits, up to money's ends, kept whole: written, summed,
// compared and read back by the program as the amounts written.
#define FULL_RANGE_TABLE                                                                                     \
    "CREATE TABLE #big (ID int, Amount money) INSERT INTO #big VALUES (1, 922337203685477.5807) "            \
    "INSERT INTO #big VALUES (2, -922337203685477.5808) INSERT INTO #big VALUES (3, 743191016228.7176) "     \
    "INSERT INTO #big VALUES (4, 1234567890123.4567) INSERT INTO #big VALUES (5, 12345678901234.5678) "
const Row kFullRange[] = {
    {"largest and smallest money and long amounts read back", FULL_RANGE_TABLE "SELECT Amount FROM #big ORDER BY ID",
     "$922337203685477.5807|$-922337203685477.5808|$743191016228.7176|$1234567890123.4567|$12345678901234.5678"},
    {"sum of the largest and the smallest money", FULL_RANGE_TABLE "SELECT SUM(Amount) FROM #big WHERE ID IN (1, 2)", "$-0.0001"},
    {"sum of eighteen-digit amounts", FULL_RANGE_TABLE "SELECT SUM(Amount), SUM(Amount) - 0.0001 FROM #big WHERE ID IN (3, 4, 5)",
     "$14323437807586.7421,$14323437807586.7420"},
    {"long amounts compare by sign and by value", FULL_RANGE_TABLE
     "SELECT (SELECT COUNT(*) FROM #big WHERE Amount > 0), (SELECT COUNT(*) FROM #big WHERE Amount < 0), "
     "(SELECT COUNT(*) FROM #big WHERE Amount = 743191016228.7176), (SELECT COUNT(*) FROM #big WHERE Amount > 1000000000000)",
     "4,1,1,3"},
    {"money variable at the ends of the range",
     "DECLARE @m money, @n money SET @m = 922337203685477.5807 SET @n = -922337203685477.5808 "
     "SELECT @m, @n, @m - 0.0001, @m + @n, CONVERT(varchar(30), @m, 2), CONVERT(varchar(30), @n, 1)",
     "$922337203685477.5807,$-922337203685477.5808,$922337203685477.5806,$-0.0001,'922337203685477.5807','-922,337,203,685,477.58'"},
    {"variable read from a table and tested", FULL_RANGE_TABLE
     "DECLARE @a money SELECT @a = Amount FROM #big WHERE ID = 2 IF @a < 0 SELECT @a, @a / 2 ELSE SELECT NULL, NULL",
     "$-922337203685477.5808,$-461168601842738.7904"},
    {"texts converted to money keep every digit",
     "SELECT CAST('922337203685477.5807' AS money), CAST('-743,191,016,228.7176' AS money), CAST(743191016228.7176 AS decimal(19,4))",
     "$922337203685477.5807,$-743191016228.7176,$743191016228.7176"},
    {"update and insert select keep every digit",
     "CREATE TABLE #cp (N int, Amount money) INSERT INTO #cp SELECT 1, 922337203685477.5806 UPDATE #cp SET Amount = Amount + 0.0001 "
     "INSERT INTO #cp SELECT 2, Amount - 1 FROM #cp SELECT Amount FROM #cp ORDER BY N",
     "$922337203685477.5807|$922337203685476.5807"},
};
// Money is a count of ten-thousandths in 64 bits, so its ends are not symmetrical: the lowest is
// one ten-thousandth further from zero than the highest, and their sum is -0.0001. A double near
// the ends moves in steps of 0.125 and cannot tell such neighbours apart. The cases therefore
// check the last digit after each route a value may take: a column, a variable, a sum, a
// conversion to text and back, an update and an insert from a select.
CONFORMANCE_TABLE(FullRange, kFullRange)

// Values past the range of money, smallmoney or decimal(p,s), refused in the server's words.
const Row kOverflow[] = {
    {"float to money", "SELECT CAST(1e15 AS money)", "Arithmetic overflow error converting expression to data type money."},
    {"money product past the range", "SELECT CAST(922337203685477 AS money) * 10", "Arithmetic overflow error converting expression to data type money."},
    {"money sum past the range", "SELECT CAST(922337203685477 AS money) + CAST(922337203685477 AS money)",
     "Arithmetic overflow error converting expression to data type money."},
    {"numeric to a decimal too small", "SELECT CAST(12345.678 AS decimal(5,2))", "Arithmetic overflow error converting numeric to data type numeric."},
    {"money to a decimal too small", "DECLARE @m money SET @m = 12345.67 SELECT CAST(@m AS decimal(5,2))", "Arithmetic overflow error converting money to data type numeric."},
    {"rounding carries past the precision", "SELECT CAST(999.996 AS decimal(5,2))", "Arithmetic overflow error converting numeric to data type numeric."},
    {"value stored in a decimal column", "CREATE TABLE #ov (D decimal(5,2)) INSERT INTO #ov VALUES (12345.67)", "Arithmetic overflow error converting numeric to data type numeric."},
    {"value stored in a money column", "CREATE TABLE #ov2 (M money) INSERT INTO #ov2 VALUES (1e16)", "Arithmetic overflow error converting expression to data type money."},
    {"smallmoney", "SELECT CAST(214748.3648 AS smallmoney)", "Arithmetic overflow error converting expression to data type smallmoney."},
    {"decimal variable", "DECLARE @d decimal(4,2) SET @d = 100.00", "Arithmetic overflow error converting numeric to data type numeric."},
    {"money variable", "DECLARE @m money SET @m = 1e16", "Arithmetic overflow error converting expression to data type money."},
};
// The range is tested after rounding, not before: 999.996 fits decimal(5,2) as written but rounds
// to 1000.00, which needs six digits. The message names the source type where it is numeric or
// money and the target is a decimal, and says expression where the target is money or smallmoney.
// Storing into a column or a variable has to raise the same errors as an explicit cast, so both
// are listed beside it.
REFUSAL_TABLE(Overflow, kOverflow)

const Row kDivideByZero[] = {
    {"int by zero", "SELECT 1 / 0", "Divide by zero error encountered."},
    {"decimal by zero", "SELECT 1.5 / 0.0", "Divide by zero error encountered."},
    {"money column by a zero expression", "SELECT Amount / (Qty - Qty) FROM tbConfAmount WHERE ID = 1", "Divide by zero error encountered."},
    {"remainder by zero", "SELECT 7 % 0", "Divide by zero error encountered."},
    {"float by zero", "SELECT 1e0 / 0", "Divide by zero error encountered."},
    {"variable by zero in a batch", "DECLARE @n int, @r money SET @n = 0 SET @r = 10 / @n", "Divide by zero error encountered."},
};
// SQLite answers NULL for a division or a remainder by zero, so the error has to be raised on
// purpose for each kind of operand. The case Qty - Qty matters because its zero cannot be seen
// when the statement is translated; it is known only once the row is read.
REFUSAL_TABLE(DivideByZero, kDivideByZero)

// Conversions and statements answered as the server answers them.
const Row kServerAnswers[] = {
    {"isnull takes the first argument's length",
     "DECLARE @c varchar(3), @f char(4) SELECT ISNULL(@c, 'abcdef'), ISNULL(@f, 'ab') + '|'", "'abc','ab  |'"},
    {"a varchar column against an int converts the column",
     "CREATE TABLE #n1 (Val varchar(5)) CREATE TABLE #n2 (Val int) INSERT INTO #n1 VALUES ('05') INSERT INTO #n1 VALUES (' 5') "
     "INSERT INTO #n1 VALUES ('5') INSERT INTO #n1 VALUES ('6') SELECT COUNT(*) FROM #n1 WHERE Val = 5",
     "3"},
    {"money to int rounds, decimal to int truncates",
     "SELECT CAST(CAST(2.5 AS money) AS int), CAST(CAST(-2.5 AS money) AS int), CAST(CAST(2.5 AS decimal(5,1)) AS int), CAST(CAST(-2.7 AS decimal(5,1)) AS int)",
     "3,-3,2,-2"},
    {"a decimal as text shows its scale", "SELECT CONVERT(varchar, CAST(2.5 AS decimal(9,3))), CONVERT(varchar, CAST(2 AS decimal(9,2)))", "'2.500','2.00'"},
    {"char is padded on insert select",
     "CREATE TABLE #pad (Code char(4), Amount money) INSERT INTO #pad (Code, Amount) SELECT 'ab', 1.23456 SELECT DATALENGTH(Code), Code + '|', Amount FROM #pad",
     "4,'ab  |',$1.2346"},
    {"blanks past a char column's length are dropped", "CREATE TABLE #pad2 (Code char(2)) INSERT INTO #pad2 VALUES ('ab   ') SELECT Code + '|' FROM #pad2", "'ab|'"},
    {"isnumeric takes signs and currency signs",
     "SELECT ISNUMERIC('$'), ISNUMERIC('-'), ISNUMERIC('+'), ISNUMERIC('$1,234.50'), ISNUMERIC('1e5'), ISNUMERIC(''), ISNUMERIC('abc'), ISNUMERIC('12-')",
     "1,1,1,1,1,0,0,0"},
    {"raiserror of low severity lets the batch go on", "RAISERROR('Just so you know.', 10, 1) SELECT 'went on'", "'went on'"},
    {"blank text is zero to int and money", "SELECT CAST('' AS int), CAST(' ' AS money)", "0,$0.0000"},
    {"the counter idiom sets the column and the variable",
     "CREATE TABLE #ctr (N int, Last money) INSERT INTO #ctr VALUES (41, 0) DECLARE @n int, @a money "
     "UPDATE #ctr SET @n = N = N + 1, @a = Last = Last + 0.1 SELECT @n, N, @a FROM #ctr",
     "42,42,$0.1000"},
};
CONFORMANCE_TABLE(ServerAnswers, kServerAnswers)

const Row kServerWords[] = {
    {"char value longer than its column", "CREATE TABLE #short (Code char(2)) INSERT INTO #short VALUES ('abc')", "String or binary data would be truncated."},
    {"char value longer than its column on update",
     "CREATE TABLE #short2 (Code char(2)) INSERT INTO #short2 VALUES ('a') UPDATE #short2 SET Code = 'abc'", "String or binary data would be truncated."},
    {"impossible day", "SELECT CAST('02/30/2026' AS datetime)",
     "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
    {"impossible month written into a column", "CREATE TABLE #d2 (D datetime) INSERT INTO #d2 VALUES ('13/01/2026')",
     "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
    {"impossible day from a variable", "CREATE TABLE #d3 (D datetime) DECLARE @d varchar(20) SET @d = '2026-04-31' INSERT INTO #d3 VALUES (@d)",
     "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
    {"a text that is no date", "CREATE TABLE #d4 (D datetime) DECLARE @d varchar(20) SET @d = 'soon' INSERT INTO #d4 VALUES (@d)",
     "Conversion failed when converting date and/or time from character string."},
    {"a text into money", "CREATE TABLE #m1 (A money) INSERT INTO #m1 VALUES ('abc')", "Cannot convert a char value to money. The char value has incorrect syntax."},
    {"a work table made by select into keeps its text's length",
     "CREATE TABLE #src (C varchar(3)) INSERT INTO #src VALUES ('abc') SELECT C INTO #copy FROM #src INSERT INTO #copy VALUES ('abcd')",
     "String or binary data would be truncated."},
    {"a table made by select into keeps its text's length on update",
     "SELECT Code INTO tbConfCopy FROM tbConfPlan UPDATE tbConfCopy SET Code = 'abcd'", "String or binary data would be truncated."},
    {"a column select into joins from a text and a literal keeps their lengths together",
     "CREATE TABLE #src5 (C varchar(5)) INSERT INTO #src5 VALUES ('abcde') SELECT C + 'x' AS CX INTO #joined FROM #src5 "
     "INSERT INTO #joined VALUES ('abcdefg')",
     "String or binary data would be truncated."},
    {"a column select into converts keeps the conversion's length",
     "SELECT CONVERT(varchar(5), Qty) AS A INTO #converted FROM tbConfAmount UPDATE #converted SET A = '123456'",
     "String or binary data would be truncated."},
    {"a column select into makes of a case of literals keeps the longest",
     "SELECT CASE WHEN ID = 1 THEN 'A' ELSE 'BBB' END AS K INTO #cased FROM tbConfAmount INSERT INTO #cased VALUES ('BBBB')",
     "String or binary data would be truncated."},
    {"a date plus a number of days", "SELECT CAST('2026-12-01' AS date) + 1", "Operand type clash: date is incompatible with int"},
    {"a date variable less a day", "DECLARE @d date SET @d = '2026-12-01' SELECT @d - 1", "Operand type clash: date is incompatible with int"},
    {"an order by before union all", "SELECT Code FROM tbConfAmount ORDER BY Code UNION ALL SELECT Code FROM tbConfCode",
     "Incorrect syntax near the keyword 'UNION'."},
    {"an order by before union", "SELECT Code FROM tbConfAmount ORDER BY Code UNION SELECT Code FROM tbConfCode",
     "Incorrect syntax near the keyword 'UNION'."},
    {"a union of unequal lists", "SELECT Code, Amount FROM tbConfAmount UNION ALL SELECT Code FROM tbConfCode",
     "All queries combined using a UNION, INTERSECT or EXCEPT operator must have an equal number of expressions in their target lists."},
    {"a union ordered by a column of neither list", "SELECT Code FROM tbConfAmount UNION SELECT Code FROM tbConfCode ORDER BY Descr",
     "ORDER BY items must appear in the select list if the statement contains a UNION, INTERSECT or EXCEPT operator."},
    {"a computed column set by an update",
     "CREATE TABLE #kinds (Code varchar(5), KindNo AS (CASE WHEN Code = 'PY' THEN 6 ELSE 0 END) PERSISTED) "
     "INSERT INTO #kinds (Code) VALUES ('PY') UPDATE #kinds SET KindNo = 1",
     "The column \"KindNo\" cannot be modified because it is either a computed column or is the result of a UNION operator."},
    {"a computed column written by an insert",
     "CREATE TABLE #kinds2 (Code varchar(5), KindNo AS (CASE WHEN Code = 'PY' THEN 6 ELSE 0 END) PERSISTED) "
     "INSERT INTO #kinds2 (Code, KindNo) VALUES ('PY', 1)",
     "The column \"KindNo\" cannot be modified because it is either a computed column or is the result of a UNION operator."},
    {"a bill's paying account set by an update", "UPDATE Billing..tbVelkMaster SET PayingAccount = 'X'",
     "The column \"PayingAccount\" cannot be modified because it is either a computed column or is the result of a UNION operator."},
};
// A column made by SELECT INTO needs a length worked out from its expression, and a text one
// character too long shows whether it was kept: varchar(5) plus a one-letter literal holds six, so
// seven characters are refused. Dates fail in two ways that must not be mixed up: a day or month
// that cannot exist is out of range, while a text that is no date at all fails to convert. The
// dates also arrive by cast, by column and by variable.
REFUSAL_TABLE(ServerWords, kServerWords)

// Amounts of sixteen to nineteen digits, held in their exact form, compared, ordered,
// negated, grouped and converted by their exact values: a cent apart is apart.
#define LONG_AMOUNTS                                                                                        \
    "CREATE TABLE #la (ID int, A money) INSERT INTO #la VALUES (1, 123456789012345.65) "                   \
    "INSERT INTO #la VALUES (2, 123456789012345.66) INSERT INTO #la VALUES (3, -922337203685477.5808) "     \
    "INSERT INTO #la VALUES (4, 10) INSERT INTO #la VALUES (5, -5) "
const Row kExactOrder[] = {
    {"a cent apart in variables",
     "DECLARE @a money, @b money SET @a = 123456789012345.65 SET @b = 123456789012345.66 "
     "SELECT CASE WHEN @a = @b THEN 1 ELSE 0 END, CASE WHEN @a < @b THEN 1 ELSE 0 END, CASE WHEN @b > @a THEN 1 ELSE 0 END, "
     "CASE WHEN @a <> @b THEN 1 ELSE 0 END, CASE WHEN @a >= @b THEN 1 ELSE 0 END",
     "0,1,1,1,0"},
    {"a payment a cent over what is owed", "DECLARE @pay money, @owed money SET @pay = 123456789012345.66 SET @owed = 123456789012345.65 "
     "IF @pay > @owed SELECT 'over' ELSE SELECT 'within'", "'over'"},
    {"the largest money is not one less in where and join",
     "CREATE TABLE #e1 (A money) CREATE TABLE #e2 (A money) INSERT INTO #e1 VALUES (922337203685477.5807) INSERT INTO #e2 VALUES (922337203685477.5806) "
     "SELECT (SELECT COUNT(*) FROM #e1 WHERE A = 922337203685477.5806), (SELECT COUNT(*) FROM #e1 x JOIN #e2 y ON x.A = y.A), "
     "(SELECT COUNT(*) FROM #e1 x JOIN #e2 y ON x.A > y.A), (SELECT COUNT(*) FROM #e1 WHERE A > 922337203685477.5806)",
     "0,0,1,1"},
    {"long amounts against ordinary ones", LONG_AMOUNTS
     "SELECT (SELECT COUNT(*) FROM #la WHERE A > 10), (SELECT COUNT(*) FROM #la WHERE A < 0), (SELECT COUNT(*) FROM #la WHERE A <= 123456789012345.65)",
     "2,2,4"},
    {"unary minus in insert select and update keeps the cent",
     "CREATE TABLE #ng (ID int, A money) INSERT INTO #ng VALUES (1, 123456789012345.66) INSERT INTO #ng SELECT 2, -A FROM #ng WHERE ID = 1 "
     "UPDATE #ng SET A = -A WHERE ID = 1 SELECT A FROM #ng ORDER BY ID",
     "$-123456789012345.6600|$-123456789012345.6600"},
    {"negated amounts summed in a derived table", LONG_AMOUNTS "SELECT SUM(x) FROM (SELECT -A AS x FROM #la WHERE ID IN (1, 2)) d",
     "$-246913578024691.3100"},
    {"order by an amount", LONG_AMOUNTS "SELECT ID FROM #la ORDER BY A", "3|5|4|1|2"},
    {"order by an amount descending", LONG_AMOUNTS "SELECT ID FROM #la ORDER BY A DESC, ID", "2|1|4|5|3"},
    {"order by the alias of a negated amount", LONG_AMOUNTS "SELECT ID, -A AS A FROM #la WHERE ID IN (1, 4, 5) ORDER BY A", "1,$-123456789012345.6500|4,$-10.0000|5,$5.0000"},
    {"min and max", LONG_AMOUNTS "SELECT MIN(A), MAX(A), MIN(A + 0) FROM #la", "$-922337203685477.5808,$123456789012345.6600,$-922337203685477.5808"},
    {"min and max by group", LONG_AMOUNTS "SELECT ID % 2, MIN(A), MAX(A) FROM #la GROUP BY ID % 2 ORDER BY ID % 2",
     "0,$10.0000,$123456789012345.6600|1,$-922337203685477.5808,$123456789012345.6500"},
    {"between", LONG_AMOUNTS "SELECT ID FROM #la WHERE A BETWEEN 123456789012345.655 AND 123456789012345.67 ORDER BY ID", "2"},
    {"between the smallest money and ten", LONG_AMOUNTS "SELECT ID FROM #la WHERE A BETWEEN -922337203685477.5808 AND 10 ORDER BY ID", "3|4|5"},
    {"not between", LONG_AMOUNTS "SELECT ID FROM #la WHERE A NOT BETWEEN -1 AND 123456789012345.65 ORDER BY ID", "2|3|5"},
    {"sign and abs keep money", LONG_AMOUNTS "SELECT SIGN(A), ABS(A), SIGN(-A) FROM #la WHERE ID IN (1, 5) ORDER BY ID",
     "$1.0000,$123456789012345.6500,$-1.0000|$-1.0000,$5.0000,$1.0000"},
    {"money to bigint rounds", LONG_AMOUNTS "SELECT CAST(A AS bigint), CONVERT(bigint, -A) FROM #la WHERE ID IN (1, 2) ORDER BY ID",
     "123456789012346,-123456789012346|123456789012346,-123456789012346"},
    {"grouped with the same amount written", LONG_AMOUNTS
     "SELECT COUNT(*) FROM (SELECT A FROM #la UNION ALL SELECT 123456789012345.65) d GROUP BY A HAVING COUNT(*) > 1", "2"},
    {"a sum of nineteen digits", "CREATE TABLE #big (A money) INSERT INTO #big VALUES (-922337203685477.5808) INSERT INTO #big VALUES (1234567890123.4469) "
     "SELECT SUM(A), SUM(A + 0), AVG(A) FROM #big",
     "$-921102635795354.1339,$-921102635795354.1339,$-460551317897677.0670"},
    {"a ledger's balance of nineteen digits",
     "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, DrCr, Amount) VALUES ('P1', 'LB', 'D', -922337203685477.5808) "
     "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, DrCr, Amount) VALUES ('P1', 'LB', 'D', 1234567890123.4469) "
     "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, DrCr, Amount) VALUES ('P2', 'LB', 'D', 922337203685477.5807) "
     "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, DrCr, Amount) VALUES ('P2', 'PY', 'C', 922337203685477.5806) "
     "SELECT IDNum, SUM(Balance), SUM(Debit) - SUM(Credit) FROM Billing..vwVelkLedgerLines WHERE IDNum IN ('P1', 'P2') GROUP BY IDNum ORDER BY IDNum",
     "'P1',$-921102635795354.1339,$-921102635795354.1339|'P2',$0.0001,$0.0001"},
    {"the largest amounts summed to a ten-thousandth", "CREATE TABLE #top (A money) INSERT INTO #top VALUES (922337203685477.5807) "
     "INSERT INTO #top VALUES (-922337203685477.5806) SELECT SUM(A), SUM(-A), SUM(A) - 0.0001 FROM #top",
     "$0.0001,$-0.0001,$0.0000"},
    {"a union whose first branch is int", LONG_AMOUNTS "SELECT 1 UNION ALL SELECT A FROM #la WHERE ID = 1", "$1.0000|$123456789012345.6500"},
    {"a balance of opposite long amounts is zero", LONG_AMOUNTS
     "SELECT CASE WHEN SUM(CASE WHEN ID = 1 THEN A ELSE 0 END) - SUM(CASE WHEN ID = 1 THEN -(-A) ELSE 0 END) = 0 THEN 'paid' ELSE 'owing' END FROM #la",
     "'paid'"},
};
// Near 123456789012345 a double moves in steps of 1/64, and both .65 and .66 fall nearest to
// .65625, so as doubles the two test amounts would be equal. Each case would then go wrong in its
// own way: a join that matches, a payment judged within what is owed, or a group with a false
// member. Mixing these long amounts with 10 and -5 checks that the exact form orders correctly
// against ordinary ones, giving 3, 5, 4, 1, 2. Averages round here: half of .1339 ends in .0670.
CONFORMANCE_TABLE(ExactOrder, kExactOrder)

const Row kExactRefusals[] = {
    {"sum past money's range", "CREATE TABLE #sm (A money) INSERT INTO #sm VALUES (922337203685477.5807) INSERT INTO #sm VALUES (1) SELECT SUM(A) FROM #sm",
     "Arithmetic overflow error converting expression to data type money."},
    {"money to int past its range", LONG_AMOUNTS "SELECT CAST(A AS int) FROM #la WHERE ID = 1", "Arithmetic overflow error converting expression to data type int."},
    {"abs of the smallest money", LONG_AMOUNTS "SELECT ABS(A) FROM #la WHERE ID = 3", "Arithmetic overflow error converting expression to data type money."},
};
// These are results whose inputs are all valid but which have no place in the result type. The
// absolute value of the lowest money would end in .5808, one step above the highest amount, and
// the long amount cast to int lies far beyond 2147483647.
REFUSAL_TABLE(ExactRefusals, kExactRefusals)

// Whole numbers keep int's range, and columns take only what their types hold.
const Row kTypedValues[] = {
    {"int, a decimal literal and bigint past int's range", "SELECT 2147483647 + 0, 2147483648 + 1, CAST(2147483647 AS bigint) + 1",
     "2147483647,$2147483649.0000,2147483648"},
    {"blanks past a varchar's length are dropped", "CREATE TABLE #vb (C varchar(3)) INSERT INTO #vb VALUES ('ab   ') SELECT C + '|' FROM #vb", "'ab |'"},
    {"a varchar column takes a text of its length", "CREATE TABLE #vf (C varchar(5)) INSERT INTO #vf VALUES ('abcde') UPDATE #vf SET C = 'vwxyz' SELECT C FROM #vf",
     "'vwxyz'"},
    {"a whole number text into an int column", "CREATE TABLE #k2 (N int) INSERT INTO #k2 VALUES (' 12') INSERT INTO #k2 VALUES ('') SELECT N + 1 FROM #k2 ORDER BY N",
     "1|13"},
    {"a whole number text plus one", "SELECT '12' + 1, ' 5' + 1", "13,6"},
    {"a bigint column holds past int's range", "CREATE TABLE #bg (N bigint) INSERT INTO #bg VALUES (3000000000) SELECT N + 1 FROM #bg", "3000000001"},
};
// A literal just past int's range is a decimal and not a bigint, so 2147483648 + 1 is shown as an
// exact amount, while a cast to bigint keeps the sum whole. Blanks past a varchar's length are
// dropped only as far as needed: 'ab' with three blanks in a varchar(3) keeps one of them. An
// empty text stored in an int column is 0, which is why the first row of N + 1 is 1.
CONFORMANCE_TABLE(TypedValues, kTypedValues)

const Row kTypedRefusals[] = {
    {"int plus one past the range", "SELECT 2147483647 + 1", "Arithmetic overflow error converting expression to data type int."},
    {"int less one past the range", "DECLARE @i int SET @i = -2147483647 SELECT @i - 2", "Arithmetic overflow error converting expression to data type int."},
    {"int times int past the range", "SELECT 65536 * 32768", "Arithmetic overflow error converting expression to data type int."},
    {"sum of int past the range", "CREATE TABLE #si (N int) INSERT INTO #si VALUES (2147483647) INSERT INTO #si VALUES (1) SELECT SUM(N) FROM #si",
     "Arithmetic overflow error converting expression to data type int."},
    {"a variable counted past the range", "DECLARE @i int SET @i = 2147483647 SET @i = @i + 1", "Arithmetic overflow error converting expression to data type int."},
    {"a decimal past the range into an int variable", "DECLARE @i int SET @i = 2147483648", "Arithmetic overflow error converting expression to data type int."},
    {"a text past int's range", "SELECT CAST('2147483648' AS int)", "The conversion of the varchar value '2147483648' overflowed an int column."},
    {"a text too long for a varchar column", "CREATE TABLE #vl (C varchar(5)) INSERT INTO #vl VALUES ('abcdefghijklmnopqrstuvwxy')",
     "String or binary data would be truncated."},
    {"a text too long for a varchar column on update", "CREATE TABLE #vu (C varchar(5)) INSERT INTO #vu VALUES ('a') UPDATE #vu SET C = C + 'bcdefg'",
     "String or binary data would be truncated."},
    {"a text too long for a varchar column from a select", "CREATE TABLE #vs (C varchar(2)) INSERT INTO #vs (C) SELECT Descr FROM tbConfCode",
     "String or binary data would be truncated."},
    {"a text that is no number into an int column", "CREATE TABLE #ki (N int) INSERT INTO #ki VALUES ('E1')",
     "Conversion failed when converting the varchar value 'E1' to data type int."},
    {"a decimal text plus an int", "SELECT '12.5' + 1", "Conversion failed when converting the varchar value '12.5' to data type int."},
};
// SQLite's whole numbers have 64 bits and would go on silently, so int's narrower range has to be
// enforced on each operation. The cases sit right at the edge: 65536 * 32768 is 2147483648, one
// too many, and -2147483647 - 2 is one below the lowest int. A text past the range has a message
// of its own that quotes the text, and a text with decimals is not a whole number at all, so
// '12.5' + 1 fails instead of being cut to 13.
REFUSAL_TABLE(TypedRefusals, kTypedRefusals)

// CASE, COALESCE and UNION answer the type of highest precedence among their results.
const Row kResultPrecedence[] = {
    {"case of a text and an int is an int", "SELECT CASE WHEN 1 = 1 THEN '5' ELSE 0 END + 1", "6"},
    {"coalesce of a text and an int is an int", "SELECT COALESCE(NULL, '7', 1) + 1", "8"},
    {"case of a text and money is money", "SELECT CASE WHEN 1 = 1 THEN '2.5' ELSE CAST(0 AS money) END", "$2.5000"},
    {"union of an int and money is money", "SELECT 1 UNION ALL SELECT CAST(2.5 AS money)", "$1.0000|$2.5000"},
    {"union of money and an int is money", "SELECT CAST(2.5 AS money) UNION ALL SELECT 1", "$2.5000|$1.0000"},
    {"case of texts stays text", "SELECT CASE WHEN 1 = 0 THEN 'a' ELSE 'abc' END", "'abc'"},
};
// The type is settled from the branches together, not from the one chosen. The text '5' beside an
// int branch is already the number 5 when 1 is added, and the first row of a union shows as money
// because a later branch is money. With only texts there is nothing to convert and the text stays.
CONFORMANCE_TABLE(ResultPrecedence, kResultPrecedence)

const Row kPrecedenceRefusals[] = {
    {"case whose text result is no int", "SELECT CASE WHEN 1 = 0 THEN 1 ELSE 'abc' END", "Conversion failed when converting the varchar value 'abc' to data type int."},
    {"coalesce whose text is no int", "SELECT COALESCE(NULL, 'abc', 1)", "Conversion failed when converting the varchar value 'abc' to data type int."},
};
// The other side of the same rule: once an int takes part, the text 'abc' must become a number and
// cannot, even though each statement could have returned it unchanged as a text.
REFUSAL_TABLE(PrecedenceRefusals, kPrecedenceRefusals)

// Statements and functions answered as the server answers them.
const Row kMoreAnswers[] = {
    {"rowcount is 0 after begin transaction",
     "CREATE TABLE #rc (N int) INSERT INTO #rc VALUES (1) BEGIN TRAN SELECT @@ROWCOUNT COMMIT", "0"},
    {"rowcount is 0 after commit", "CREATE TABLE #rc2 (N int) BEGIN TRAN INSERT INTO #rc2 VALUES (1) COMMIT SELECT @@ROWCOUNT", "0"},
    {"a rollback leaves a table variable's rows",
     "DECLARE @t TABLE (N int, A money) INSERT INTO @t VALUES (1, 123456789012345.66) BEGIN TRAN INSERT INTO @t VALUES (2, 0.5) ROLLBACK "
     "SELECT COUNT(*), SUM(A) FROM @t",
     "2,$123456789012346.1600"},
    {"a table variable declared inside a rolled back transaction",
     "BEGIN TRAN DECLARE @t TABLE (N int) INSERT INTO @t VALUES (7) ROLLBACK SELECT N FROM @t", "7"},
    {"datalength counts bytes",
     "DECLARE @v varchar(10), @n nvarchar(10) SET @v = 'abc ' SET @n = 'abc' "
     "SELECT DATALENGTH(@v), DATALENGTH(@n), DATALENGTH(CAST(1 AS money)), DATALENGTH(5), DATALENGTH(CAST(NULL AS int))",
     "4,6,8,4,NULL"},
    {"convert style 121", "SELECT CONVERT(varchar(23), CAST('2026-12-01 08:30:15.123' AS datetime), 121), CONVERT(varchar(10), CAST('2026-12-01' AS datetime), 121)",
     "'2026-12-01 08:30:15.123','2026-12-01'"},
    {"convert style 121 reads a text", "SELECT CONVERT(datetime, '2026-12-01 08:30:15.123', 121)", "2026-12-01 08:30:15.123"},
    {"datetime to int rounds at noon",
     "SELECT CAST(CAST('1900-01-02 11:59' AS datetime) AS int), CAST(CAST('1900-01-02 12:00' AS datetime) AS int), CONVERT(int, CAST('2026-12-01' AS datetime))",
     "1,2,46355"},
    {"a currency sign reads as money", "SELECT CAST('$12.50' AS money), CONVERT(money, '$1,234.5')", "$12.5000,$1234.5000"},
    {"a currency sign into a money column", "CREATE TABLE #cm (A money) INSERT INTO #cm VALUES ('$12.50') SELECT A FROM #cm", "$12.5000"},
    {"a datetime plus a number of days", "SELECT CAST('2026-12-01' AS datetime) + 1", "2026-12-02 00:00:00.000"},
    {"an identity value of a rolled back first row is not given again",
     "CREATE TABLE #idr (ID int IDENTITY(1,1), N int) BEGIN TRAN INSERT INTO #idr (N) VALUES (1) ROLLBACK "
     "INSERT INTO #idr (N) VALUES (2) SELECT ID, N FROM #idr",
     "2,2"},
    {"identity values of a seeded table's rolled back rows are not given again",
     "CREATE TABLE tbConfSeeded (ID int IDENTITY(10,1), N int) BEGIN TRAN INSERT INTO tbConfSeeded (N) VALUES (1) "
     "INSERT INTO tbConfSeeded (N) VALUES (1) ROLLBACK INSERT INTO tbConfSeeded (N) VALUES (2) SELECT ID FROM tbConfSeeded",
     "12"},
    {"an identity value of a rolled back row after others is not given again",
     "BEGIN TRAN INSERT INTO tbConfAmount (Code) VALUES ('R1') ROLLBACK INSERT INTO tbConfAmount (Code) VALUES ('R2') "
     "SELECT ID FROM tbConfAmount WHERE Code = 'R2'",
     "6"},
    {"the columns select into makes of expressions have the server's lengths",
     "SELECT Code + 'x' AS A, CONVERT(varchar(5), Amount) AS B, CAST(Amount AS varchar) AS C, 'IPD' AS D, "
     "CASE WHEN Amount > 100 THEN 'A' ELSE 'BBB' END AS E, N'ab' + Code AS F, ISNULL(Code, 'WXYZ') AS G, Code + Code AS H "
     "INTO tbConfMade FROM tbConfPlan INSERT INTO tbConfMade (A, D, G, H) VALUES ('abcd', 'OPD', 'XYZ', 'abcdef') "
     "SELECT COL_LENGTH('Billing..tbConfMade', 'A'), COL_LENGTH('Billing..tbConfMade', 'B'), COL_LENGTH('Billing..tbConfMade', 'C'), "
     "COL_LENGTH('Billing..tbConfMade', 'D'), COL_LENGTH('Billing..tbConfMade', 'E'), COL_LENGTH('Billing..tbConfMade', 'F'), "
     "COL_LENGTH('Billing..tbConfMade', 'G'), COL_LENGTH('Billing..tbConfMade', 'H'), COUNT(*) FROM tbConfMade",
     "4,5,30,3,3,10,3,6,3"},
    {"a sum of money of sixteen digits keeps the fourth decimal",
     "CREATE TABLE #s16 (K int, A money) INSERT INTO #s16 VALUES (1, 1234567890123.4567) INSERT INTO #s16 VALUES (1, 1234567890123.4567) "
     "INSERT INTO #s16 VALUES (1, 0.0001) SELECT SUM(A), SUM(CASE WHEN K = 1 THEN A ELSE 0 END), SUM(-A) FROM #s16",
     "$2469135780246.9135,$2469135780246.9135,$-2469135780246.9135"},
    {"a sum of money of nineteen digits keeps the fourth decimal, grouped and over a window",
     "CREATE TABLE #s19 (K int, A money) INSERT INTO #s19 VALUES (1, 123456789012345.6789) INSERT INTO #s19 VALUES (1, 0.0001) "
     "SELECT SUM(A) OVER (PARTITION BY K), (SELECT SUM(A) FROM #s19 GROUP BY K) FROM #s19",
     "$123456789012345.6790,$123456789012345.6790|$123456789012345.6790,$123456789012345.6790"},
};
// Rolling back does not undo everything. Rows of a table variable stay, and identity values handed
// out are used up: a table seeded at 10 that loses two rows gives 12 next. The lengths of the
// columns made by SELECT INTO follow from their parts: Code is varchar(3), so Code + 'x' has 4 and
// Code + Code 6, a cast to varchar without a length has 30, and N'ab' + Code has five Unicode
// characters, reported as 10 bytes.
CONFORMANCE_TABLE(MoreAnswers, kMoreAnswers)

// Statements sent one after another, each on its own line: statements that differ only in
// their literals share one translation, and each must still be answered as if it came
// first. The answer is the last statement's.
const Row kInTurn[] = {
    {"a long negative amount after a short one",
     "CREATE TABLE #turn (K varchar(1), A money)\nINSERT INTO #turn VALUES ('E', -0.01)\nINSERT INTO #turn VALUES ('G', -1234567890123.4566)\n"
     "SELECT A FROM #turn WHERE K = 'G' UNION ALL SELECT SUM(A) FROM #turn",
     "$-1234567890123.4566|$-1234567890123.4666"},
    {"a long positive amount after a short one",
     "CREATE TABLE #turn (K varchar(1), A money)\nINSERT INTO #turn VALUES ('E', 0.01)\nINSERT INTO #turn VALUES ('G', 1234567890123.4566)\n"
     "SELECT A FROM #turn WHERE K = 'G' UNION ALL SELECT SUM(A) FROM #turn",
     "$1234567890123.4566|$1234567890123.4666"},
    {"a short negative amount after a long one",
     "CREATE TABLE #turn (K varchar(1), A money)\nINSERT INTO #turn VALUES ('G', -1234567890123.4566)\nINSERT INTO #turn VALUES ('E', -0.01)\n"
     "SELECT A FROM #turn ORDER BY K",
     "$-0.0100|$-1234567890123.4566"},
    {"money's lowest after a small negative",
     "CREATE TABLE #turn (K varchar(1), A money)\nINSERT INTO #turn VALUES ('E', -0.01)\nINSERT INTO #turn VALUES ('G', -922337203685477.5808)\n"
     "SELECT A FROM #turn ORDER BY K",
     "$-0.0100|$-922337203685477.5808"},
    {"a long negative amount compared after a short one",
     "CREATE TABLE #turn (K varchar(1), A money)\nINSERT INTO #turn VALUES ('G', -1234567890123.4566)\n"
     "SELECT COUNT(*) FROM #turn WHERE A = -0.01\nSELECT COUNT(*) FROM #turn WHERE A = -1234567890123.4566",
     "1"},
    {"a long negative amount in an update after a short one",
     "CREATE TABLE #turn (K varchar(1), A money)\nINSERT INTO #turn VALUES ('G', 0)\nUPDATE #turn SET A = -0.01 WHERE K = 'G'\n"
     "UPDATE #turn SET A = -1234567890123.4566 WHERE K = 'G'\nSELECT A FROM #turn",
     "$-1234567890123.4566"},
    // A literal's kind decides the translation and the result's type: whole, decimal of its
    // scale, float, negative; a text N'...', a date, a bit word or a whole number.
    {"a decimal dividend after a whole one", "SELECT 5 / 2\nSELECT 5.0 / 2", "~2.5"},
    {"a decimal dividend's scale after a whole one", "SELECT CONVERT(varchar(20), 5 / 2)\nSELECT CONVERT(varchar(20), 5.0 / 2)", "'2.500000'"},
    {"an int column over a decimal after a whole divisor",
     "SELECT Qty / 2, CONVERT(varchar(20), Qty / 2) FROM tbConfAmount WHERE ID = 1\n"
     "SELECT Qty / 2.0, CONVERT(varchar(20), Qty / 2.0) FROM tbConfAmount WHERE ID = 1",
     "~0.5,'0.500000'"},
    {"an int column times a decimal after a whole factor",
     "SELECT Qty * 2 FROM tbConfAmount WHERE ID = 1\nSELECT Qty * 0.5 FROM tbConfAmount WHERE ID = 1", "$0.5000"},
    {"a sum over a decimal after a whole divisor",
     "SELECT SUM(Qty) / 3 FROM tbConfAmount\nSELECT SUM(Qty) / 3.0, CONVERT(varchar(20), SUM(Qty) / 3.0) FROM tbConfAmount", "~2.333333,'2.333333'"},
    {"a negative literal of another scale", "SELECT -0.0, CONVERT(varchar(10), -0.0)\nSELECT -0.01, CONVERT(varchar(10), -0.01)", "$-0.0100,'-0.01'"},
    {"round of a literal of another scale", "SELECT ROUND(1.5, 0), CONVERT(varchar(10), ROUND(1.5, 0))\nSELECT ROUND(2.567, 2), CONVERT(varchar(10), ROUND(2.567, 2))",
     "$2.5700,'2.570'"},
    {"isnull's replacement of another kind", "SELECT ISNULL(NULL, 1)\nSELECT ISNULL(NULL, 1.5)", "$1.5000"},
    {"a case result of another kind",
     "SELECT CASE WHEN ID = 1 THEN 0 ELSE 1 END FROM tbConfAmount WHERE ID = 1\nSELECT CASE WHEN ID = 1 THEN 0.5 ELSE 1 END FROM tbConfAmount WHERE ID = 1",
     "$0.5000"},
    {"a remainder of a decimal after a whole one", "SELECT 10 % 3\nSELECT 10.5 % 3", "$1.5000"},
    {"a converted decimal keeps its scale after a whole one", "SELECT CONVERT(varchar(20), 1)\nSELECT CONVERT(varchar(20), 1.50)", "'1.50'"},
    {"a float after a decimal", "SELECT 1.5\nSELECT 1e3", "~1000"},
    {"a float factor after a decimal", "SELECT 1.5 * 2\nSELECT 1e3 * 2", "~2000"},
    {"a decimal after a float", "SELECT 1e3 / 2\nSELECT 1.0 / 2, CONVERT(varchar(20), 1.0 / 2)", "~0.5,'0.500000'"},
    {"a negative decimal dividend after a whole one", "SELECT -5 / 2\nSELECT -5.0 / 2, CONVERT(varchar(20), -5.0 / 2)", "~-2.5,'-2.500000'"},
    {"a whole number past int's range after a short one", "SELECT 2 * 10\nSELECT 2147483648 * 10", "$21474836480.0000"},
    {"a whole number after one past int's range", "SELECT 2147483648 * 10\nSELECT 2 * 10", "20"},
    {"a wide text after a plain one", "SELECT DATALENGTH('ab')\nSELECT DATALENGTH(N'ab')", "4"},
    {"a plain text after a wide one", "SELECT DATALENGTH(N'ab')\nSELECT DATALENGTH('ab')", "2"},
    {"a date text after another form",
     "SELECT COUNT(*) FROM tbConfAmount WHERE Posted > '12/01/2026'\nSELECT COUNT(*) FROM tbConfAmount WHERE Posted > ''", "3"},
    {"a bit word after a whole number",
     "CREATE TABLE #bit (K int, B bit)\nINSERT INTO #bit VALUES (1, '2')\nINSERT INTO #bit VALUES (2, 'false')\nSELECT B FROM #bit ORDER BY K",
     "true|false"},
    {"a date into a datetime column after a text of the base date",
     "CREATE TABLE #day (K int, D datetime)\nINSERT INTO #day VALUES (1, '')\nINSERT INTO #day VALUES (2, '12/31/2026 10:30')\nSELECT D FROM #day ORDER BY K",
     "1900-01-01 00:00:00.000|2026-12-31 10:30:00.000"},
    {"a whole-number text in a union of numbers after another",
     "SELECT 1 UNION ALL SELECT '2'\nSELECT 1 UNION ALL SELECT ' 3'", "1|3"},
    {"a date of a month's name into a datetime column after one in digits",
     "CREATE TABLE #day (K int, D datetime)\nINSERT INTO #day VALUES (1, '12/31/2026')\nINSERT INTO #day VALUES (2, 'Dec 25 2026 10:30')\n"
     "SELECT D FROM #day ORDER BY K",
     "2026-12-31 00:00:00.000|2026-12-25 10:30:00.000"},
};

// Runs a row's statements as separate sendings on one connection, so a later one meets whatever
// the server kept from an earlier one of the same shape. With a batch in a single string the
// statements would go through the server together and the reuse under test would not be reached in
// the same way.
class InTurn : public Case {
protected:
    // Runs every statement but the last, which it gives back.
    QString afterTheOthers(const QString& sql) {
        // The line break is the only separator, so a statement in these tables must fit on one
        // line of its own.
        const QStringList statements = sql.split('\n');
        // The earlier statements really run, since the last one often reads a table they create.
        // Their results are dropped. A failure here happens while the argument of answer or error
        // is still being worked out, outside either call, so it breaks the test and cannot be
        // mistaken for the expected refusal.
        for (const QString& statement : statements.mid(0, statements.size() - 1)) db.Execute(statement);
        // Handed back without being run, so that the caller chooses whether to take its rows or
        // its error text. A row must hold at least one statement for this to exist.
        return statements.last();
    }
    // The inner call finishes first, which puts the preparing statements before the one that is
    // checked.
    QString inTurn(const QString& sql) { return answer(afterTheOthers(sql)); }
    // The same order with the error text as the result, for rows whose last statement resembles an
    // earlier one that succeeded but must itself be refused.
    QString refusedInTurn(const QString& sql) { return error(afterTheOthers(sql)); }
};
CONFORMANCE_SUITE_ON(InTurn, OneShapeInTurn, kInTurn, AnswersEachAsIfItCameFirst, inTurn)

// The same, where the last statement is refused: with the server's words, as if it came first.
const Row kRefusedInTurn[] = {
    {"a text that is no number in a union of numbers after a number's text",
     "SELECT 1 UNION ALL SELECT '2'\nSELECT 1 UNION ALL SELECT 'x'", "Conversion failed when converting the varchar value 'x' to data type int."},
    {"a whole product past int's range after one within it", "SELECT 2 * 10\nSELECT 2000000000 * 10",
     "Arithmetic overflow error converting expression to data type int."},
    {"a text that is no date into a datetime column after a date",
     "CREATE TABLE #when (D datetime)\nINSERT INTO #when VALUES ('12/31/2026')\nINSERT INTO #when VALUES ('12/32/2026')",
     "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
    {"a date before datetime's first year into a datetime column after a date within it",
     "CREATE TABLE #when (D datetime)\nINSERT INTO #when VALUES ('12/31/2026')\nINSERT INTO #when VALUES ('12/31/1752')",
     "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
    {"a month's name that is none into a datetime column after a date of a month's name",
     "CREATE TABLE #when (D datetime)\nINSERT INTO #when VALUES ('Dec 25 2026')\nINSERT INTO #when VALUES ('Dex 25 2026')",
     "Conversion failed when converting date and/or time from character string."},
};
// Here the first statement succeeds, and its success must not carry over. A check made on the
// first literal has to be repeated for the second: 2 * 10 fits an int but 2000000000 * 10 does
// not, and 12/31/2026 is a date while 12/32/2026 is not. Both date messages appear, since a day
// out of range and an unknown month name are different refusals.
CONFORMANCE_SUITE_ON(InTurn, OneShapeRefusedInTurn, kRefusedInTurn, FailsEachAsIfItCameFirst, refusedInTurn)

// Each refusal names its own cause: what the embedded server does not do by name, what SQL
// Server refuses in its words.
const Row kOwnCause[] = {
    {"a savepoint written short", "BEGIN TRAN SAVE TRAN s1 ROLLBACK TRAN", "SAVE TRANSACTION is not supported by the embedded server."},
    {"a savepoint alone", "save tran s1", "SAVE TRANSACTION is not supported by the embedded server."},
    {"a savepoint written whole", "SAVE TRANSACTION s1", "SAVE TRANSACTION is not supported by the embedded server."},
    {"identity insert", "SET IDENTITY_INSERT tbConfAmount ON", "SET IDENTITY_INSERT is not supported by the embedded server."},
    {"a windowed function in where", "SELECT ID FROM tbConfAmount WHERE ROW_NUMBER() OVER (ORDER BY ID) = 1",
     "Windowed functions can only appear in the SELECT or ORDER BY clauses."},
    {"a windowed sum inside a function in where", "SELECT ID FROM tbConfAmount WHERE ABS(SUM(Qty) OVER ()) > 1",
     "Windowed functions can only appear in the SELECT or ORDER BY clauses."},
    {"a windowed function in a join's condition",
     "SELECT a.ID FROM tbConfAmount a JOIN tbConfCode c ON ROW_NUMBER() OVER (ORDER BY a.ID) = 1",
     "Windowed functions can only appear in the SELECT or ORDER BY clauses."},
    {"a windowed function in an update's where", "UPDATE tbConfAmount SET Qty = 1 WHERE RANK() OVER (ORDER BY ID) = 1",
     "Windowed functions can only appear in the SELECT or ORDER BY clauses."},
    {"a text past a decimal's precision", "SELECT CAST('123456' AS decimal(5,2))", "Arithmetic overflow error converting varchar to data type numeric."},
    {"a text with decimals past a numeric's precision", "SELECT CONVERT(numeric(5,2), '123456.789')",
     "Arithmetic overflow error converting varchar to data type numeric."},
    {"a text column past a decimal's precision", "SELECT CAST(Note AS decimal(1,1)) FROM tbConfAmount WHERE ID = 3",
     "Arithmetic overflow error converting varchar to data type numeric."},
    {"a text that is no number", "SELECT CAST('12a' AS decimal(5,2))", "Error converting data type varchar to numeric."},
    {"a text past a decimal column's precision", "UPDATE tbConfAmount SET Rate = '12345678' WHERE ID = 1",
     "Arithmetic overflow error converting varchar to data type numeric."},
    {"a text past a decimal variable's precision", "DECLARE @d decimal(5,2) SET @d = '123456' SELECT @d",
     "Arithmetic overflow error converting varchar to data type numeric."},
    {"a text past a decimal's largest precision", "SELECT CAST('123456789012345678901234567890123456789' AS decimal(38,0))",
     "Arithmetic overflow error converting varchar to data type numeric."},
};
// Precision counts digits before the point as what is left after the scale: decimal(5,2) has room
// for three, so '123456' is refused, and decimal(1,1) has room for none, so the note '05' is
// refused too. The last text has 39 digits against a largest precision of 38. A text too big and a
// text that is no number have separate messages. The savepoint is written short, alone and in full
// because each spelling must be recognised before anything else in the batch is blamed.
REFUSAL_TABLE(OwnCause, kOwnCause)

// A windowed function where SQL Server takes one: in the select list of a query inside WHERE,
// and in ORDER BY.
const Row kWindowedWhereTaken[] = {
    {"in a subquery of where",
     "SELECT ID FROM tbConfAmount WHERE ID IN (SELECT ID FROM (SELECT ID, ROW_NUMBER() OVER (ORDER BY ID DESC) AS N FROM tbConfAmount) r WHERE N = 1)",
     "4"},
    {"in order by", "SELECT ID FROM tbConfAmount WHERE ID < 3 ORDER BY ROW_NUMBER() OVER (ORDER BY ID DESC)", "2|1"},
};
// The counterpart to the refusals above: the check must look at where the function stands, not
// merely whether WHERE contains one somewhere. Numbered by ID downwards, row 4 gets number 1 and
// is the one the inner query returns. In the second case IDs 2 and 1 get the numbers 1 and 2, so
// ordering by the number gives 2 first.
CONFORMANCE_TABLE(WindowedWhereTaken, kWindowedWhereTaken)

// What the embedded server does not do it refuses by name, never answering otherwise.
TEST_F(ConformanceTest, WhatTheEmbeddedServerDoesNotDoIsRefusedByName) {
    // Ignoring either word would still give a result that looks plausible. TOP 50 PERCENT of four
    // rows is two rows, but read as TOP 50 it would return all four, so the statement is refused
    // instead of being answered nearly right.
    const Row rows[] = {
        {"top with ties", "SELECT TOP 1 WITH TIES ID FROM tbConfAmount ORDER BY Kind", "TOP ... WITH TIES is not supported by the embedded server."},
        {"top percent", "SELECT TOP 50 PERCENT ID FROM tbConfAmount ORDER BY ID", "TOP ... PERCENT is not supported by the embedded server."},
    };
    // Runs in one fixture, which is enough because a refused select changes nothing that the next
    // row reads. The name is added to the message to tell which row failed.
    for (const Row& r : rows) EXPECT_EQ(error(r.sql).toStdString(), std::string(r.answer)) << r.name;
}

// RAISERROR is the procedure's message, not a failure of a statement: under XACT_ABORT it
// leaves the caller's transaction open, where a failure while a statement runs ends it.
TEST_F(ConformanceTest, RaiserrorUnderXactAbortLeavesTheCallersTransaction) {
    // The two procedures differ only in their last line, so whatever differs afterwards comes from
    // RAISERROR against a failing statement and not from XACT_ABORT itself, which both set.
    db.Define("Billing", "CREATE PROCEDURE sp_TestRaiseStop AS\nSET XACT_ABORT ON\nRAISERROR('Stop here.', 16, 1)");
    db.Define("Billing", "CREATE PROCEDURE sp_TestFailStop AS\nSET XACT_ABORT ON\nSELECT 1 / 0");
    auto& conn = db.server();
    // The transaction is opened by the connection and not inside the procedure, so it belongs to
    // the caller. The row with code x9 written next is the witness: whether it can still be read
    // tells if the transaction survived.
    conn.BeginTrans();
    db.Execute("INSERT INTO tbConfCode VALUES ('x9', 'kept')");
    // The raised message comes back as the error although nothing is rolled back, so a caller may
    // report it and still decide for itself whether to commit.
    EXPECT_EQ(error("Billing..sp_TestRaiseStop").toStdString(), "Stop here.");
    // Both the level and the row are checked. The level alone could still read 1 after the work
    // had been undone, and the row alone could have been committed by mistake.
    EXPECT_EQ(conn.TransactionLevel(), 1);
    EXPECT_EQ(answer("SELECT COUNT(*) FROM tbConfCode WHERE Code = 'x9'").toStdString(), "1");
    // The connection tells the user that its transaction was ended with it.
    EXPECT_EQ(error("Billing..sp_TestFailStop").section('\n', 0, 0).toStdString(), "Divide by zero error encountered.");
    // A statement that fails while it runs, with XACT_ABORT on, ends the transaction the caller
    // opened. The level drops to 0, and the row written before the first procedure is gone with
    // it.
    EXPECT_EQ(conn.TransactionLevel(), 0);
    EXPECT_EQ(answer("SELECT COUNT(*) FROM tbConfCode WHERE Code = 'x9'").toStdString(), "0");
    // The program's usual rollback after an error arrives when the server has already ended the
    // transaction. The test asks that this extra call raises nothing.
    conn.RollbackTrans();
}

// CURRENT_TRANSACTION_ID() is one number all through a transaction (the program's, or a
// batch's own), another for the next one whether the first was committed or given back, and
// for each statement outside a transaction; another connection's are others still.
TEST_F(ConformanceTest, EachTransactionHasANumberOfItsOwn) {
    // Takes the server as an argument so that the same question can be put to a second connection
    // at the end. The number is read as 64 bits.
    const auto id = [&](ar::test::TestServer& on) { return on.Scalar("SELECT CURRENT_TRANSACTION_ID()").toLongLong(); };
    auto& conn = db.server();
    // Collects the number of each finished transaction, so a later one is compared with all those
    // before it and not just with its neighbour.
    QSet<qint64> seen;
    // Asks three times inside one transaction: twice with a plain select and once after an insert
    // in the same batch. A number tied to statements or to the first write would change between
    // them.
    conn.BeginTrans();
    const qint64 first = id(db);
    EXPECT_GT(first, 0);
    EXPECT_EQ(id(db), first);
    EXPECT_EQ(db.Scalar("INSERT INTO tbConfCode VALUES ('t1', 'x') SELECT CURRENT_TRANSACTION_ID()").toLongLong(), first);
    conn.CommitTrans();
    seen << first;
    conn.BeginTrans();
    const qint64 second = id(db);
    // The second transaction is given back without having written anything, and its number still
    // counts as used: neither the rollback nor the lack of a write may free it for the next one.
    conn.RollbackTrans();
    EXPECT_FALSE(seen.contains(second));
    seen << second;
    // Scalar returns a single value, so the batch joins its two readings with a comma into one
    // text, for example 'n,n', and the test splits them again. The first reading is kept in a
    // variable to show that the number stays the same from one statement to the next inside a
    // transaction opened by the batch itself.
    const QStringList batch = db.Scalar("BEGIN TRAN DECLARE @a bigint SET @a = CURRENT_TRANSACTION_ID() "
                                        "SELECT Convert(varchar(30), @a) + ',' + Convert(varchar(30), CURRENT_TRANSACTION_ID()) COMMIT TRAN")
                                  .toString().split(',');
    // Stops the test if the text did not split in two, because the lines below read both parts by
    // index.
    ASSERT_EQ(batch.size(), 2);
    EXPECT_EQ(batch[0], batch[1]);
    EXPECT_FALSE(seen.contains(batch[0].toLongLong()));
    seen << batch[0].toLongLong();
    // With no transaction open, each statement is its own, so two identical selects one after the
    // other must give two numbers.
    const qint64 alone = id(db);
    EXPECT_FALSE(seen.contains(alone));
    EXPECT_NE(id(db), alone);
    // A second server checks that the numbers do not simply start over with each connection, which
    // would make its first one repeat a number already seen here.
    ar::test::TestServer other;
    other.server().BeginTrans();
    EXPECT_FALSE(seen.contains(id(other)));
    other.server().RollbackTrans();
}

// A date text written from a variable, a parameter or a literal of any form is stored in
// the one form every datetime has.
TEST_F(ConformanceTest, DatesAreStoredInOneForm) {
    // The parameter is declared as varchar, so the procedure receives a text and the conversion
    // has to happen at the insert into the datetime column. Nothing in the procedure mentions a
    // date type.
    db.Define("Billing", "CREATE PROCEDURE sp_TestPostDate @When varchar(30) AS\n"
                         "INSERT INTO tbConfAmount (Code, Posted) VALUES ('P', @When)");
    // The two calls use different forms, month first without a time and year first with one, and
    // become rows 5 and 6.
    db.Execute("Billing..sp_TestPostDate '12/13/2026'");
    db.Execute("Billing..sp_TestPostDate '2026-12-14 10:30'");
    // Adds the remaining two routes: a varchar variable in an update, which replaces the date of
    // row 4, and a literal inside INSERT ... SELECT, which becomes row 7. The three other planted
    // rows cover literals in VALUES.
    db.Run("DECLARE @d varchar(30) SET @d = '12/15/2026' UPDATE tbConfAmount SET Posted = @d WHERE ID = 4\n"
           "INSERT INTO tbConfAmount (Code, Posted) SELECT 'S', '12/16/2026'");
    // Reads through SQLite itself. A select through the server would turn any stored form into a
    // date on the way out and hide a text that was stored as it was written.
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.server().Handle(), "SELECT Posted FROM Billing.tbConfAmount ORDER BY ID", -1, &st, nullptr), SQLITE_OK);
    QStringList stored;
    while (sqlite3_step(st) == SQLITE_ROW) stored << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    // One form with fixed places makes the order of the texts the order of the dates, so SQLite
    // can compare and sort stored dates as plain text. A single row left as 12/13/2026 would sort
    // before all those beginning with 20.
    EXPECT_EQ(stored.join('|').toStdString(),
              "2026-12-01 00:00:00.000|2026-12-02 08:30:00.000|1900-01-01 00:00:00.000|2026-12-15 00:00:00.000|"
              "2026-12-13 00:00:00.000|2026-12-14 10:30:00.000|2026-12-16 00:00:00.000");
    // Asks the same through the server with bounds that carry no time. Rows 4 to 7 lie on the
    // 15th, the 13th, the 14th at 10:30 and the 16th at midnight, so both ends are included and
    // the count is 4.
    EXPECT_EQ(answer("SELECT COUNT(*) FROM tbConfAmount WHERE Posted BETWEEN '2026-12-13' AND '2026-12-16'"), "4");
}

// Dates stored as they are kept read back as dates down a whole result, whether a row
// repeats the row before's date, follows a null or holds a text that is no date.
TEST_F(ConformanceTest, StoredDatesReadBackRowByRow) {
    // Removes the planted rows but keeps the table, whose datetime column is what makes the server
    // read these texts as dates.
    db.Run("DELETE FROM tbConfAmount");
    // The order of the values is the test. It has a repeat, a null, the first date again after the
    // null, a different date with milliseconds, a day that does not exist, and the first date once
    // more. A reader that remembers the previous row's date must neither show it for the null nor
    // for the impossible day, and must not lose it afterwards.
    const char* const stored[] = {"2026-12-01 00:00:00.000", "2026-12-01 00:00:00.000", nullptr, "2026-12-01 00:00:00.000",
                                  "2026-12-02 08:30:15.250", "2026-02-30 00:00:00.000", "2026-12-01 00:00:00.000"};
    sqlite3_stmt* st = nullptr;
    // The rows are written through SQLite because the server would refuse 30 February with a
    // conversion error. Only a direct write can put such a text into a datetime column.
    ASSERT_EQ(sqlite3_prepare_v2(db.server().Handle(), "INSERT INTO Billing.tbConfAmount (Code, Posted) VALUES (?, ?)", -1, &st, nullptr),
              SQLITE_OK);
    for (int i = 0; i < int(std::size(stored)); ++i) {
        const QByteArray code = QByteArray::number(i);
        // SQLite is told to copy the code, since the byte array lives only for one turn of the
        // loop. The stored dates are string literals that outlast the statement, so they are bound
        // without a copy.
        sqlite3_bind_text(st, 1, code.constData(), int(code.size()), SQLITE_TRANSIENT);
        // Resetting a statement keeps its bindings, so the null has to be bound explicitly.
        // Leaving the second place alone for a null row would insert the previous row's date
        // again.
        if (stored[i]) sqlite3_bind_text(st, 2, stored[i], -1, SQLITE_STATIC);
        else sqlite3_bind_null(st, 2);
        sqlite3_step(st);
        // Makes the prepared insert ready for the next row. Without it the statement could not
        // take new bindings.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    // The impossible day appears in quotes, which means it came back as a text and unchanged,
    // neither as a null nor moved to a date in March. The rows on both sides of it are still
    // dates.
    const QString expected =
        "2026-12-01 00:00:00.000|2026-12-01 00:00:00.000|NULL|2026-12-01 00:00:00.000|2026-12-02 08:30:15.250|"
        "'2026-02-30 00:00:00.000'|2026-12-01 00:00:00.000";
    EXPECT_EQ(answer("SELECT Posted FROM tbConfAmount ORDER BY ID").toStdString(), expected.toStdString());
    // The same select is run from within a procedure and compared with the same string, so rows
    // returned by a procedure must be read with the same care as those of a plain statement.
    db.Define("Billing", "CREATE PROCEDURE sp_TestListPosted AS\nSELECT Posted FROM tbConfAmount ORDER BY ID");
    EXPECT_EQ(answer("Billing..sp_TestListPosted").toStdString(), expected.toStdString());
}

// Texts read back as stored down a whole result, whether a row repeats the row before's
// text, follows a null, or differs from it only in case or in trailing blanks; a column
// never shows the text of the column beside it.
TEST_F(ConformanceTest, StoredTextsReadBackRowByRow) {
    db.Run("DELETE FROM tbConfAmount");
    // Neighbouring rows are alike in ways the collation treats as equal: 'IPD', 'ipd' and 'IPD '
    // compare the same, yet each must come back exactly as written. If the reader reused the
    // previous row's text after a comparison by the collation, the case or the blank would be
    // lost. The empty text and the null check that the two stay apart.
    const char* const kinds[] = {"IPD", "IPD", nullptr, "IPD", "ipd", "IPD ", "", "OPD", "IPD"};
    QStringList expected;
    for (const char* kind : kinds) {
        // The SQL literal and the way a text is shown in an answer are both a value in single
        // quotes, or the bare word NULL. One string therefore serves for the insert and for the
        // expected row.
        const QString value = kind ? "'" + QString::fromLatin1(kind) + "'" : QStringLiteral("NULL");
        db.Run("INSERT INTO tbConfAmount (Code, Kind) VALUES ('IPD', " + value + ")");
        // Code holds 'IPD' in each row, the same text that Kind often holds, so a mix-up between
        // the two columns shows as soon as Kind differs.
        expected << "'IPD'," + value;
    }
    EXPECT_EQ(answer("SELECT Code, Kind FROM tbConfAmount ORDER BY ID").toStdString(), expected.join('|').toStdString());
    // Repeats the reading through a procedure, for the same reason as with the dates above.
    db.Define("Billing", "CREATE PROCEDURE sp_TestListKinds AS\nSELECT Code, Kind FROM tbConfAmount ORDER BY ID");
    EXPECT_EQ(answer("Billing..sp_TestListKinds").toStdString(), expected.join('|').toStdString());
}

// A text copied from a column no longer than the one it is written into always fits and is
// written as it stands; from a longer column, or from an expression, its length is still
// checked and a text past it refused.
TEST_F(ConformanceTest, TextsCopiedFromNoLongerColumnsAreWrittenAsTheyStand) {
    // The width of 5 lies between the columns used as sources: tbConfPlan.Code has 3,
    // tbConfCode.Code has 10 and Descr has 20.
    db.Run("CREATE TABLE tbConfNarrow (ID int IDENTITY(1, 1), C varchar(5))");
    const struct {
        const char* sql;
        // Whether a length check is expected in the translated statement. A varchar(3) column
        // cannot overflow five characters, so it is copied without one. A varchar(10) column may,
        // although the codes it holds are short, and Code + 'wxyz' may reach 3 + 4 = 7, so both
        // are checked.
        bool checked;
    } writes[] = {
        {"INSERT INTO tbConfNarrow (C) SELECT p.Code FROM tbConfPlan p", false},
        {"INSERT INTO tbConfNarrow (C) SELECT Code FROM tbConfPlan", false},
        {"INSERT INTO tbConfNarrow (C) SELECT c.Code FROM tbConfCode c", true},
        {"INSERT INTO tbConfNarrow (C) SELECT p.Code + 'wxyz' FROM tbConfPlan p", true},
        {"INSERT INTO tbConfNarrow (C) SELECT Descr FROM tbConfCode", true},
    };
    // Looks for the checking function by name in the translated text. The answers alone could not
    // show the difference, because an unneeded check gives the same rows and only costs time on
    // each one.
    for (const auto& w : writes)
        EXPECT_EQ(translationOf(w.sql).contains("tsql_varchar"), w.checked) << w.sql;
    // Runs the unchecked copy for real. Ordering by Amount downwards puts the plan of 150 before
    // that of 100, so A1 comes first and the null code after it, which shows that a null passes
    // through as well.
    db.Run("INSERT INTO tbConfNarrow (C) SELECT p.Code FROM tbConfPlan p ORDER BY p.Amount DESC");
    EXPECT_EQ(answer("SELECT C FROM tbConfNarrow ORDER BY ID").toStdString(), "'A1'|NULL");
    // Of the three descriptions only 'second' is too long, with six characters against five, and
    // it is enough to refuse the statement. In the next line 'A1wxyz' also has six, so an
    // expression built from a narrow column is refused too.
    EXPECT_EQ(error("INSERT INTO tbConfNarrow (C) SELECT Descr FROM tbConfCode"), "String or binary data would be truncated.");
    EXPECT_EQ(error("INSERT INTO tbConfNarrow (C) SELECT p.Code + 'wxyz' FROM tbConfPlan p"), "String or binary data would be truncated.");
}

// A computed column holds its expression's value for every row, worked out as a row is
// added (by VALUES or by a SELECT) and when a column it reads changes; a work table's too.
// Its comparisons are the server's (blind to case).
TEST_F(ConformanceTest, ComputedColumnsFollowTheColumnsTheyRead) {
    // The same steps run on a permanent table and on a work table, since the two are created in
    // different places and both must keep their computed column up to date. SCOPED_TRACE names the
    // table in a failure.
    for (const QString table : {QStringLiteral("tbConfLine"), QStringLiteral("#line")}) {
        SCOPED_TRACE(table.toStdString());
        // Sort reads Code and DrCr but not Note. Code is tested first, so a row with code PY gets
        // 6 whatever its DrCr is, and the DrCr branch only decides for the other codes.
        db.Run("CREATE TABLE " + table + " (ID int IDENTITY(1, 1), Code varchar(5), DrCr varchar(1), Note varchar(10), "
               "Sort AS (CASE WHEN Code = 'PY' THEN 6 WHEN DrCr = 'D' THEN 1 ELSE 0 END) PERSISTED)");
        db.Run("INSERT INTO " + table + " (Code, DrCr) VALUES ('LB', 'D')");
        db.Run("INSERT INTO " + table + " (Code, DrCr) VALUES ('py', 'C')");
        db.Run("INSERT INTO " + table + " (Code, DrCr) VALUES (NULL, NULL)");
        // The row from a SELECT takes another path than those from VALUES, and its computed value
        // has to be worked out there as well. The filter leaves the single plan with code A1.
        db.Run("INSERT INTO " + table + " (Code, DrCr) SELECT Code, 'D' FROM tbConfPlan WHERE Code IS NOT NULL");
        // Row 2 holds 'py' in lower case and still gets 6, so the comparison inside the column's
        // expression follows the collation. Row 3 has two nulls, neither condition holds, and it
        // falls to the ELSE with 0.
        EXPECT_EQ(answer("SELECT Code, Sort FROM " + table + " ORDER BY ID").toStdString(), "'LB',1|'py',6|NULL,0|'A1',1");
        // The three updates each touch a different row and a different mix of columns: Code alone,
        // DrCr alone, and Note together with Code. Row 2 loses its PY and has DrCr 'C', so it
        // drops from 6 to 0; row 3 has no code but now has 'D', so it rises from 0 to 1.
        db.Run("UPDATE " + table + " SET Code = 'PY' WHERE ID = 1");
        db.Run("UPDATE " + table + " SET DrCr = 'D' WHERE ID = 3");
        db.Run("UPDATE " + table + " SET Note = 'x', Code = 'XR' WHERE ID = 2");
        EXPECT_EQ(answer("SELECT Code, Sort FROM " + table + " ORDER BY ID").toStdString(), "'PY',6|'XR',0|NULL,1|'A1',1");
        // Filters by the computed column instead of only showing it. Rows 3 and 4 hold 1 at this
        // point, so the stored or indexed value must agree with the one displayed above.
        EXPECT_EQ(answer("SELECT COUNT(*) FROM " + table + " WHERE Sort = 1").toStdString(), "2");
    }
}

// A computed column of text compares as the server's text does (blind to case and to
// trailing blanks), and an index on it answers such a comparison: a reader that filters by
// it reads only the rows it asks for.
TEST_F(ConformanceTest, AComputedTextColumnComparesAsTextAndIsFoundByItsIndex) {
    // Payer is the trimmed account, or the hospital number when the account is blank or null.
    // NULLIF turns an account of blanks only into a null, and that null is what lets ISNULL go on
    // to HospNum. Without the trimming first, an account of three blanks or one with blanks around
    // it would be compared with them.
    db.Run("CREATE TABLE tbConfPayer (ID int, Account varchar(20), HospNum varchar(8), "
           "Payer AS (IsNull(NullIf(LTrim(RTrim(Account)), ''), HospNum)))");
    db.Run("CREATE INDEX ixConfPayer_Payer ON tbConfPayer (Payer)");
    // The rows stand for the account with blanks around it, the blank account, the null account
    // and the plain one. Their payers are 'co0101', 'H2', 'h3' and 'CO0102'.
    db.Run("INSERT INTO tbConfPayer (ID, Account, HospNum) VALUES (1, ' co0101 ', 'H1'), (2, '   ', 'H2'), (3, NULL, 'h3'), (4, 'CO0102', 'H4')");
    // H1 finds nothing because row 1 has an account and its hospital number is not used. The empty
    // text finds nothing either, since no payer is left blank. 'co0101' with two blanks after it
    // must find the same row as 'CO0101'.
    const struct {
        const char* asked;
        const char* rows;
    } cases[] = {{"CO0101", "1"}, {"co0101  ", "1"}, {"H2", "2"}, {"H3", "3"}, {"H1", ""}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(answer(QStringLiteral("SELECT ID FROM tbConfPayer WHERE Payer = '%1' ORDER BY ID").arg(c.asked)).toStdString(), c.rows) << c.asked;
    // Comparison ignores case but the value does not change: the blanks are gone because the
    // expression trims them, and the lower case of the account stays as it was written.
    EXPECT_EQ(answer("SELECT Payer FROM tbConfPayer WHERE ID = 1").toStdString(), "'co0101'");
    sqlite3_stmt* st = nullptr;
    // The server's translation of the query is explained, not the T-SQL text. An index is used
    // only when the translated comparison has the same expression and collation as the index, so a
    // change to how either is written can turn the search into a scan while the answers stay
    // right.
    const QByteArray plan = ("EXPLAIN QUERY PLAN " + db.server().Translate("SELECT ID FROM tbConfPayer WHERE Payer = 'H2'")).toUtf8();
    ASSERT_EQ(sqlite3_prepare_v2(db.server().Handle(), plan.constData(), -1, &st, nullptr), SQLITE_OK);
    // The fourth column of SQLite's query plan holds the description of each step. They are joined
    // because the plan may have more than one.
    QString steps;
    while (sqlite3_step(st) == SQLITE_ROW) steps += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) + ';';
    sqlite3_finalize(st);
    // Asks for the index and for an equality on Payer within it. The word INDEX alone would also
    // appear when SQLite walks through a whole index from end to end.
    EXPECT_TRUE(steps.contains("INDEX") && steps.contains("(Payer=?)")) << steps.toStdString();
}

// A table cannot take the name of a view.
TEST_F(ConformanceTest, ATableCannotTakeAViewsName) {
    // The view is made first and the table second, so the refusal has to come from a look at the
    // names of views as well as those of tables.
    db.Run("CREATE VIEW vwConfCodes AS SELECT Code FROM tbConfCode");
    EXPECT_EQ(error("CREATE TABLE vwConfCodes (X int)"), "There is already an object named 'vwConfCodes' in the database.");
}

// A view's computed amount summed through a CASE whose other result is a plain 0 keeps its
// centavos: the 0 does not make the result a whole number. (A view's computed column has no
// declared type here, so the value comes back as a number of unknown type, exact.)
TEST_F(ConformanceTest, ACaseOverAViewsAmountKeepsItsCentavos) {
    // Takes 0.05 off each amount, which gives 199.95 for A1 and 0.15 for 'B3 '. Both have the kind
    // IPD under the collation, so the sum below is 200.10; read as whole numbers the parts would
    // lose their decimals.
    db.Run("CREATE VIEW vwConfOwed AS SELECT Code, Kind, Amount - 0.05 AS Owed FROM tbConfAmount");
    // Compared as doubles within gtest's few-steps tolerance, because the value has no declared
    // type to come back in. The two selects below repeat the CASE without the sum, once with 0 and
    // once with NULL as the other result, to show that the 0 is what is being tested.
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT SUM(CASE WHEN Kind = 'IPD' THEN Owed ELSE 0 END) FROM vwConfOwed").toDouble(), 200.1);
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT CASE WHEN Kind = 'IPD' THEN Owed ELSE 0 END FROM vwConfOwed WHERE Code = 'A1'").toDouble(), 199.95);
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT CASE WHEN Kind = 'IPD' THEN Owed ELSE NULL END FROM vwConfOwed WHERE Code = 'A1'").toDouble(), 199.95);
}

// Ledgers of ordinary cent amounts, each closed by one credit of its exact total: every
// one is found paid by "= 0", none is left owing under "<> 0", also over a derived table.
TEST_F(ConformanceTest, GeneratedLedgersClosedByOneCreditAreAllPaid) {
    // The fixed seed gives the same ledgers on each run with the same library. The distributions
    // may choose other numbers elsewhere, and nothing below depends on particular amounts, only on
    // each credit being the exact total of its debits.
    std::mt19937 random(66);
    // Amounts run from 0.01 to 999.99 and a ledger has two to twelve debits, ordinary sizes in
    // which sums of doubles often miss by a tiny remainder.
    std::uniform_int_distribution<int> cents(1, 99999), lines(2, 12);
    QString batch = "CREATE TABLE tbConfLedger (Acct int, DrCr char(1), Amount money)\n";
    const int ledgers = 40;
    for (int acct = 1; acct <= ledgers; ++acct) {
        // The expected total is added up in Currency, which counts whole ten-thousandths, so the
        // closing credit is exact. A double here would bring the very error the test looks for
        // into its own data.
        Currency total;
        const int n = lines(random);
        for (int k = 0; k < n; ++k) {
            // A unit is a ten-thousandth and a cent is a hundred of them: 12345 cents become
            // 1234500 units, which is 123.45.
            const Currency amount = Currency::fromUnits(qint64(cents(random)) * 100);
            total += amount;
            batch += QStringLiteral("INSERT INTO tbConfLedger VALUES (%1, 'D', %2)\n").arg(acct).arg(amount.toString());
        }
        batch += QStringLiteral("INSERT INTO tbConfLedger VALUES (%1, 'C', %2)\n").arg(acct).arg(total.toString());
    }
    db.Run(batch);
    // Credits count as negative, so a ledger's sum is its debits less its one credit and must be
    // exactly zero.
    const QString balance = "Sum(CASE WHEN DrCr = 'C' THEN -Amount ELSE Amount END)";
    // Each of the forty ledgers must be found by = 0, and the next query must find none by <> 0.
    // Only the two together show that no balance is almost zero. The last two queries ask the same
    // through a derived table, where the sum is compared and added up one level further out.
    EXPECT_EQ(answer("SELECT COUNT(*) FROM (SELECT Acct FROM tbConfLedger GROUP BY Acct HAVING " + balance + " = 0) p"),
              QString::number(ledgers));
    EXPECT_EQ(answer("SELECT COUNT(*) FROM (SELECT Acct FROM tbConfLedger GROUP BY Acct HAVING " + balance + " <> 0) p"), "0");
    EXPECT_EQ(answer("SELECT COUNT(*) FROM (SELECT Acct, " + balance + " AS Balance FROM tbConfLedger GROUP BY Acct) b WHERE Balance = 0"),
              QString::number(ledgers));
    EXPECT_EQ(answer("SELECT SUM(Balance) FROM (SELECT Acct, " + balance + " AS Balance FROM tbConfLedger GROUP BY Acct) b"), "$0.0000");
}

TEST_F(ConformanceTest, AnExpressionWithoutANameHasAnEmptyName) {
    // Covers five ways a field gets its name: a plain column, an expression without one, AS, an
    // alias without AS, and a column with its table's alias in front, of which only the column's
    // own name is kept.
    Recordset rs = db.Execute("SELECT Amount, Amount * 2, COUNT(*) AS N, Code Shown, t.Kind FROM tbConfAmount t WHERE ID = 1 GROUP BY Amount, Code, t.Kind");
    // Stops before the fields are read by number if the result has another width.
    ASSERT_EQ(rs.FieldCount(), 5);
    EXPECT_EQ(rs.FieldName(0), "Amount");
    // An unnamed expression has an empty name in SQL Server. SQLite would offer the text of the
    // expression, and code that looks fields up by name could then find one that SQL Server does
    // not have.
    EXPECT_EQ(rs.FieldName(1), "");
    EXPECT_EQ(rs.FieldName(2), "N");
    EXPECT_EQ(rs.FieldName(3), "Shown");
    EXPECT_EQ(rs.FieldName(4), "Kind");
}

// Amounts come back as exact Currency, and every way the program reads a field still works.
TEST_F(ConformanceTest, AmountsReadAsTheProgramReadsThem) {
    Recordset rs = db.Execute("SELECT Amount FROM tbConfAmount WHERE ID = 2");
    const QVariant amount = rs.Fields("Amount");
    // Asserted before any value is read, because a QVariant converts on request: a double in the
    // field could still give a Currency below and the test would pass without the exact type.
    ASSERT_EQ(amount.metaType(), QMetaType::fromType<Currency>());
    // Units are ten-thousandths, so 0.10 is 1000 of them. The reads that follow go through the
    // variant's conversions and the vb functions, which the program uses in place of
    // value<Currency>.
    EXPECT_EQ(amount.value<Currency>(), Currency::fromUnits(1000));
    EXPECT_DOUBLE_EQ(amount.toDouble(), 0.1);
    // The text has no trailing zeros, unlike the four decimals the expected answers show. Two
    // decimals appear only where a format asks for them, as in the line with Format.
    EXPECT_EQ(amount.toString(), "0.1");
    EXPECT_EQ(vb::CStr(amount), "0.1");
    EXPECT_EQ(vb::Format(amount, "#,##0.00"), "0.10");
    EXPECT_EQ(vb::CCur(amount), Currency::fromUnits(1000));
    EXPECT_DOUBLE_EQ(vb::Val(amount.toString()), 0.1);
    // A whole amount is read as an integer as well; the answer must be 200 and not the 2000000
    // units it is stored as.
    const QVariant whole = db.Scalar("SELECT Amount FROM tbConfAmount WHERE ID = 1");
    EXPECT_EQ(whole.toLongLong(), 200);
    EXPECT_EQ(whole.toInt(), 200);
}

// Every stored amount of up to fifteen digits (99,999,999,999.9999), with up to four
// decimals, reads back as exactly the amount written.
// An amount of sixteen digits reaches the program whole from a column, a variable and a
// sum, not cut to fifteen significant digits on the way.
TEST_F(ConformanceTest, SixteenDigitAmountsReadBackWhole) {
    // The second row, a single ten-thousandth, is there for the sum: it changes the last of
    // sixteen digits, which a value cut to fifteen digits could not show.
    db.Run("CREATE TABLE tbConfLarge (ID int, Amount money)\n"
           "INSERT INTO tbConfLarge VALUES (1, 123456789012.3456)\n"
           "INSERT INTO tbConfLarge VALUES (2, 0.0001)");
    // 123456789012.3456 in ten-thousandths is 1234567890123456. The column and the variable must
    // both give this number, and the sum of the two rows must give the next one, ending in 7.
    const Currency expected = Currency::fromUnits(1234567890123456);
    EXPECT_EQ(db.Scalar("SELECT Amount FROM tbConfLarge WHERE ID = 1").value<Currency>(), expected);
    EXPECT_EQ(db.Scalar("DECLARE @a money SELECT @a = Amount FROM tbConfLarge WHERE ID = 1 SELECT @a").value<Currency>(), expected);
    EXPECT_EQ(db.Scalar("SELECT SUM(Amount) FROM tbConfLarge").value<Currency>(), Currency::fromUnits(1234567890123457));
}

TEST_F(ConformanceTest, StoredAmountsReadBackExactly) {
    // A fixed seed keeps the written amounts the same from run to run with the same library, so a
    // failure can be repeated. The amount's text is also put into the failure message.
    std::mt19937_64 random(1213);
    // The limits are fifteen nines in ten-thousandths, that is 99,999,999,999.9999 on either side
    // of zero.
    std::uniform_int_distribution<qint64> units(-999'999'999'999'999, 999'999'999'999'999);
    // Chosen by hand before the random ones: the smallest steps on both sides, values whose halves
    // are awkward in binary, and amounts with eleven and twelve digits before the point.
    QStringList written{"0.0001", "-0.0001", "0.125", "2.675", "99999999999.9999", "100000000000.5", "-12345678901.2345"};
    for (int i = 0; i < 400; ++i) {
        // Divides by 1, 10 and so on up to 10 to the power 7, in turn, because evenly spread
        // numbers would nearly all have full length. At the seventh power the largest is 99999999
        // units, or 9999.9999, so short amounts get their share of the four hundred.
        const qint64 u = units(random) / qint64(std::pow(10, i % 8));
        written << Currency::fromUnits(u).toString();
    }
    QString batch = "CREATE TABLE tbConfMany (ID int, Amount money)\n";
    // The ID is the position in the list, so the amount a row should hold can be looked up from
    // the row itself.
    for (int i = 0; i < written.size(); ++i) batch += QStringLiteral("INSERT INTO tbConfMany VALUES (%1, %2)\n").arg(i).arg(written[i]);
    db.Run(batch);
    Recordset rs = db.Execute("SELECT ID, Amount FROM tbConfMany ORDER BY ID");
    int seen = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++seen) {
        // Looked up by the ID that came back and not by a counter, so a row missing from the
        // result does not shift the comparison for those after it.
        const QString text = written[rs.Fields("ID").toInt()];
        EXPECT_EQ(rs.Fields("Amount").value<Currency>(), Currency::parse(text)) << text.toStdString();
    }
    // Without this count a result with no rows, or one that ended early, would pass, since the
    // comparisons stand inside the loop.
    EXPECT_EQ(seen, written.size());
}

// A table variable belongs to the batch or procedure that declares it: the next one may
// declare it again, while the connection's #tables stay.
TEST_F(ConformanceTest, ATableVariableEndsWithItsBatchOrProcedure) {
    // Uses the same name @t as the batches below, so a table variable left over from either would
    // collide with the other's declaration or add its rows to the sum.
    db.Define("Billing", "CREATE PROCEDURE sp_TestTableVariable AS\n"
                         "DECLARE @t TABLE (N int)\nINSERT INTO @t SELECT Qty FROM tbConfAmount WHERE Qty IS NOT NULL\nSELECT SUM(N) FROM @t");
    // The second round is the real test: the batch and the procedure both declare @t again on the
    // same connection. The sum stays 1 + 2 + 4 = 7 only when nothing remains from the first round.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(answer("DECLARE @t TABLE (N int) INSERT INTO @t VALUES (1) SELECT COUNT(*) FROM @t"), "1");
        EXPECT_EQ(answer("Billing..sp_TestTableVariable"), "7");
    }
    // Makes a work table and a table variable in one batch. The variable is empty although earlier
    // batches put rows in theirs, and the select after it finds the work table still there with
    // its row.
    EXPECT_EQ(answer("CREATE TABLE #kept (N int) DECLARE @t TABLE (N int) INSERT INTO #kept VALUES (2) SELECT COUNT(*) FROM @t"), "0");
    EXPECT_EQ(answer("SELECT N FROM #kept"), "2");
}

// The program's amounts pass to a procedure whole, up to money's ends, and come back
// whole from its rows and its output parameter.
TEST_F(ConformanceTest, FullRangeAmountsPassAsParameters) {
    // Returns the amount in three ways: unchanged, with 0.0001 taken off through the output
    // parameter, and as text with four decimals. A loss on the way in would show in each of them,
    // and a loss on the way out only in the one concerned.
    db.Define("Billing", "CREATE PROCEDURE sp_TestAmountEcho @A money, @B money OUTPUT AS\n"
                         "SET @B = @A - 0.0001\n"
                         "SELECT @A, @B, CONVERT(varchar(30), @A, 2)");
    // Local to this test, where the name hides the fixture Case. The amount is given in units so
    // that no literal has to pass through a double, and the text is written out by hand as an
    // independent check.
    struct Case { qint64 units; const char* text; };
    // The lowest case starts one unit above the smallest amount because the procedure takes one
    // unit off. Its output is then exactly the smallest money there is, -922337203685477.5808;
    // starting from the smallest itself would overflow.
    for (const Case c : {Case{std::numeric_limits<qint64>::max(), "922337203685477.5807"},
                         Case{std::numeric_limits<qint64>::min() + 1, "-922337203685477.5807"}, Case{7431910162287176, "743191016228.7176"}}) {
        Command cmd(db.connection());
        cmd.CommandText = "Billing..sp_TestAmountEcho";
        // Passed as a Currency inside the variant, so the exact type reaches the command. A double
        // would already have lost the last digits at this size.
        cmd.AppendParameter("@A", ParamDirection::Input, QVariant::fromValue(Currency::fromUnits(c.units)));
        // Appended without a value, since the procedure only writes to it. It is read back under
        // the same name after the call.
        cmd.AppendParameter("@B", ParamDirection::Output);
        Recordset rs = cmd.Execute();
        EXPECT_EQ(rs.Fields(0).value<Currency>(), Currency::fromUnits(c.units)) << c.text;
        EXPECT_EQ(rs.Fields(1).value<Currency>(), Currency::fromUnits(c.units - 1)) << c.text;
        EXPECT_EQ(rs.Fields(2).toString(), c.text);
        // The output parameter is checked apart from the second field of the row, although both
        // hold @B, because they return to the program by different ways.
        EXPECT_EQ(cmd.Parameters("@B").Value.value<Currency>(), Currency::fromUnits(c.units - 1)) << c.text;
    }
}

// Sums of money at sixteen digits and more, through every shape a report or procedure
// writes them in, to the last ten-thousandth. Group A sums to 921,102,635,795,354.1339,
// group B (money's two ends less one) to 0.0001, group C holds a null: 921,102,635,795,354.1340
// in all.
class LargeSumCase : public Case {
protected:
    // The base SetUp runs first, since the Case tables are expected beside these. Near
    // 921,102,635,795,354 a double moves in steps of 0.125, so a single addition done in binary
    // loses the ten-thousandths that the totals of this fixture are built to show.
    void SetUp() override {
        Case::SetUp();
        // Group A is 500000000000000.0001 + 421102635795354.1338. Group B adds the largest money
        // to a negative one that is one step smaller, and keeps 0.0001. Over the whole table the
        // running total depends on the order of the rows, so exact addition has to cope with
        // values near the ends of the range along the way.
        db.Run("CREATE TABLE tbConfSum (ID int, Kind varchar(3), Amount money)\n"
               "INSERT INTO tbConfSum VALUES (1, 'A', 500000000000000.0001)\n"
               "INSERT INTO tbConfSum VALUES (2, 'A', 421102635795354.1338)\n"
               "INSERT INTO tbConfSum VALUES (3, 'B', 922337203685477.5807)\n"
               "INSERT INTO tbConfSum VALUES (4, 'B', -922337203685477.5806)\n"
               "INSERT INTO tbConfSum VALUES (5, 'C', NULL)");
        // Mixes money, a numeric and a whole number in one column of a view, so the sum has to add
        // different stored kinds together: group A, then 0.0001, then 0.
        db.Run("CREATE VIEW vwConfSumMixed AS SELECT Amount AS A FROM tbConfSum WHERE Kind = 'A' "
               "UNION ALL SELECT CAST(0.0001 AS numeric(19,4)) UNION ALL SELECT 0");
        // The helpers lead amounts through further routes: two parameters added directly, the same
        // two kept in a work table and summed, a function that returns its argument unchanged, and
        // a number received as text and converted back to money.
        db.Define("Billing", "CREATE PROCEDURE sp_TestSumOfTwo @A money, @B money AS\nSELECT @A + @B");
        db.Define("Billing", "CREATE PROCEDURE sp_TestKeepTwo @A money, @B money AS\n"
                             "CREATE TABLE #kept (Amount money)\nINSERT INTO #kept VALUES (@A)\nINSERT INTO #kept VALUES (@B)\n"
                             "SELECT SUM(Amount) FROM #kept");
        db.Define("Billing", "CREATE FUNCTION fnTestSame (@A money) RETURNS money AS\nBEGIN RETURN @A END");
        db.Define("Billing", "CREATE PROCEDURE sp_TestAsText @T varchar(30) AS\nSELECT @T, CONVERT(money, @T)");
    }
};

// The totals ending in .1339 are group A, and those ending in .1340 include one more
// ten-thousandth, mostly from group B. The top-figure case adds 1234567890123.4468 to group A and
// lands exactly on the largest money. The average of rows 2 and 4 is -501234567890123.4468 / 2 =
// -250617283945061.7234. A product with 1.0 has five decimals, one more than money, so it is
// expected as a text that keeps them.
const Row kLargeSums[] = {
    {"plain", "SELECT SUM(Amount) FROM tbConfSum", "$921102635795354.1340"},
    {"one group", "SELECT SUM(Amount) FROM tbConfSum WHERE Kind = 'A'", "$921102635795354.1339"},
    {"money's two ends", "SELECT SUM(Amount) FROM tbConfSum WHERE Kind = 'B'", "$0.0001"},
    {"negated", "SELECT SUM(-Amount) FROM tbConfSum WHERE Kind = 'A'", "$-921102635795354.1339"},
    {"case else zero", "SELECT SUM(CASE WHEN Kind = 'A' THEN Amount ELSE 0 END) FROM tbConfSum", "$921102635795354.1339"},
    {"isnull zero", "SELECT SUM(ISNULL(Amount, 0)) FROM tbConfSum", "$921102635795354.1340"},
    {"times one", "SELECT SUM(Amount * 1) FROM tbConfSum WHERE Kind = 'A'", "$921102635795354.1339"},
    {"grouped with having and order",
     "SELECT Kind, SUM(Amount) FROM tbConfSum GROUP BY Kind HAVING SUM(Amount) > 0 ORDER BY SUM(Amount) DESC",
     "'A',$921102635795354.1339|'B',$0.0001"},
    {"union all of money numeric and int", "SELECT SUM(A) FROM vwConfSumMixed", "$921102635795354.1340"},
    {"union all in a derived table",
     "SELECT SUM(A) FROM (SELECT Amount AS A FROM tbConfSum WHERE Kind = 'A' UNION ALL SELECT -0.0001 UNION ALL SELECT 1) u",
     "$921102635795355.1338"},
    {"select into a temporary table", "SELECT Kind, Amount INTO #sums FROM tbConfSum SELECT SUM(Amount) FROM #sums", "$921102635795354.1340"},
    {"insert of a sum read back",
     "CREATE TABLE #total (Amount money) INSERT INTO #total SELECT SUM(Amount) FROM tbConfSum WHERE Kind = 'A' SELECT Amount FROM #total",
     "$921102635795354.1339"},
    {"over the whole table", "SELECT TOP 1 SUM(Amount) OVER () FROM tbConfSum", "$921102635795354.1340"},
    {"variable added to", "DECLARE @s money SET @s = (SELECT SUM(Amount) FROM tbConfSum WHERE Kind = 'A') SET @s = @s + 0.0001 SELECT @s",
     "$921102635795354.1340"},
    {"after an update", "UPDATE tbConfSum SET Amount = Amount + 0.0001 WHERE ID = 2 SELECT SUM(Amount) FROM tbConfSum WHERE Kind = 'A'",
     "$921102635795354.1340"},
    {"procedure of two bare amounts", "Billing..sp_TestSumOfTwo 500000000000000.0001, 421102635795354.1338", "$921102635795354.1339"},
    {"procedure of two bare negative amounts", "Billing..sp_TestSumOfTwo -500000000000000.0001, -421102635795354.1338",
     "$-921102635795354.1339"},
    {"procedure of money's ends", "Billing..sp_TestSumOfTwo 922337203685477.5807, -922337203685477.5806", "$0.0001"},
    {"procedure summing its rows", "Billing..sp_TestKeepTwo 500000000000000.0001, 421102635795354.1338", "$921102635795354.1339"},
    {"ledger lines paid through the ledger's view and balance",
     "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, DrCr, Amount) VALUES ('91', 'PY', 'C', 500000000000000.0001) "
     "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, DrCr, Amount) VALUES ('91', 'PY', 'C', 421102635795354.1338) "
     "SELECT SUM(Balance), SUM(Credit), Billing.dbo.fn_VELK_AccountBalance('91') FROM Billing..vwVelkLedgerLines WHERE IDNum = '91'",
     "$-921102635795354.1339,$921102635795354.1339,$-921102635795354.1339"},
    {"ledger lines of money's two ends",
     "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, DrCr, Amount) VALUES ('91', 'XX', 'D', 922337203685477.5807) "
     "INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, DrCr, Amount) VALUES ('91', 'PY', 'C', 922337203685477.5806) "
     "SELECT SUM(Balance), Billing.dbo.fn_VELK_AccountBalance('91') FROM Billing..vwVelkLedgerLines WHERE IDNum = '91'",
     "$0.0001,$0.0001"},
    {"sum of a function's money",
     "SELECT SUM(Billing.dbo.fnTestSame(Amount)), SUM(-Billing.dbo.fnTestSame(Amount)) FROM tbConfSum WHERE Kind = 'A'",
     "$921102635795354.1339,$-921102635795354.1339"},
    {"average of mixed signs", "SELECT AVG(Amount) FROM tbConfSum WHERE ID IN (2, 4)", "$-250617283945061.7234"},
    {"money read from text", "SELECT SUM(CONVERT(money, T)) FROM (SELECT '500000000000000.0001' AS T UNION ALL SELECT '421102635795354.1338') x", "$921102635795354.1339"},
    {"money read from text negated", "SELECT SUM(-CONVERT(money, T)) FROM (SELECT '500000000000000.0001' AS T UNION ALL SELECT '421102635795354.1338') x", "$-921102635795354.1339"},
    {"negative money cast from text", "SELECT SUM(CAST(T AS money)) FROM (SELECT '-500000000000000.0001' AS T UNION ALL SELECT '-421102635795354.1338') x", "$-921102635795354.1339"},
    {"money times a whole number", "SELECT SUM(Amount * 2) FROM tbConfSum WHERE ID = 2", "$842205271590708.2676"},
    {"money times an int column", "SELECT SUM(Amount * ID) FROM tbConfSum WHERE ID = 2", "$842205271590708.2676"},
    {"money times a decimal keeps every digit at the product's scale", "SELECT SUM(Amount * 1.0) FROM tbConfSum WHERE Kind = 'A'", "'921102635795354.13390'"},
    {"minus one times money", "SELECT SUM(-1 * Amount) FROM tbConfSum WHERE Kind = 'A'", "$-921102635795354.1339"},
    {"zero less money", "SELECT SUM(0 - Amount) FROM tbConfSum WHERE Kind = 'A'", "$-921102635795354.1339"},
    {"case of negated money", "SELECT SUM(CASE WHEN Kind = 'A' THEN -Amount ELSE 0 END) FROM tbConfSum", "$-921102635795354.1339"},
    {"case of mixed signs", "SELECT SUM(CASE WHEN ID = 4 THEN Amount WHEN ID = 3 THEN Amount ELSE 0 END) FROM tbConfSum", "$0.0001"},
    {"up to the top figure", "SELECT SUM(A) FROM (SELECT Amount AS A FROM tbConfSum WHERE Kind = 'A' UNION ALL SELECT CAST(1234567890123.4468 AS money)) u", "$922337203685477.5807"},
    {"least and greatest of both forms", "SELECT MIN(A), MAX(A) FROM (SELECT Amount AS A FROM tbConfSum UNION ALL SELECT CAST(1 AS money)) u", "$-922337203685477.5806,$922337203685477.5807"},
    {"compared with zero", "SELECT ID FROM tbConfSum WHERE Amount < 0", "4"},
    {"in order", "SELECT ID FROM tbConfSum WHERE Amount IS NOT NULL ORDER BY Amount", "4|2|1|3"},
    {"equal to a literal", "SELECT ID FROM tbConfSum WHERE Amount = 421102635795354.1338", "2"},
    {"negated into a work table", "CREATE TABLE #t (Amount money) INSERT INTO #t SELECT -Amount FROM tbConfSum SELECT SUM(Amount) FROM #t", "$-921102635795354.1340"},
    {"negated in a work table", "CREATE TABLE #t (Amount money) INSERT INTO #t SELECT Amount FROM tbConfSum UPDATE #t SET Amount = -Amount SELECT SUM(Amount) FROM #t", "$-921102635795354.1340"},
    {"a variable negated three ways", "DECLARE @s money SELECT @s = SUM(Amount) FROM tbConfSum WHERE Kind = 'A' SELECT -@s, @s * -1, 0 - @s", "$-921102635795354.1339,$-921102635795354.1339,$-921102635795354.1339"},
    {"sum of grouped sums", "SELECT SUM(S) FROM (SELECT Kind, SUM(Amount) AS S FROM tbConfSum GROUP BY Kind) g", "$921102635795354.1340"},
    {"sum of negated grouped sums", "SELECT SUM(-S) FROM (SELECT Kind, SUM(Amount) AS S FROM tbConfSum GROUP BY Kind) g", "$-921102635795354.1340"},
    {"sum of absolute values", "SELECT SUM(ABS(Amount)) FROM tbConfSum WHERE Kind = 'A'", "$921102635795354.1339"},
    {"sum of rounded values", "SELECT SUM(ROUND(Amount, 4)) FROM tbConfSum WHERE Kind = 'A'", "$921102635795354.1339"},
    {"coalesce zero", "SELECT SUM(COALESCE(Amount, 0)) FROM tbConfSum", "$921102635795354.1340"},
    {"converted to money", "SELECT SUM(CONVERT(money, Amount)) FROM tbConfSum WHERE Kind = 'A'", "$921102635795354.1339"},
    {"cast to decimal", "SELECT SUM(CAST(Amount AS decimal(19,4))) FROM tbConfSum WHERE Kind = 'A'", "$921102635795354.1339"},
};

// Some of these cases update or insert rows before they sum. They do not disturb each other,
// because gtest builds the fixture anew for each row and its SetUp plants the amounts again.
CONFORMANCE_SUITE_ON(LargeSumCase, LargeSums, kLargeSums, AddsUpToTheLastTenThousandth, answer)

// A sum past money's range is refused, in a SUM as in a variable added to row by row.
const Row kLargeSumRefusals[] = {
    {"sum past the top", "SELECT SUM(Amount) FROM tbConfSum WHERE ID IN (2, 3)", "Arithmetic overflow error converting expression to data type money."},
    {"one past the top", "SELECT SUM(A) FROM (SELECT Amount AS A FROM tbConfSum WHERE Kind = 'A' UNION ALL SELECT CAST(1234567890123.4469 AS money)) u",
     "Arithmetic overflow error converting expression to data type money."},
    {"variable added to past the top", "DECLARE @s money SET @s = 0 SELECT @s = @s + Amount FROM tbConfSum WHERE ID IN (2, 3) SELECT @s",
     "Arithmetic overflow error converting expression to data type money."},
};

// The second case passes the limit by the least possible: it adds 1234567890123.4469 where the
// table above adds .4468 and succeeds. The third reaches the limit through a variable, so the
// range has to be tested while rows are being added and not only at the end of a SUM.
CONFORMANCE_SUITE_ON(LargeSumCase, LargeSumRefusals, kLargeSumRefusals, FailsAsSqlServer, error)

// SELECT @v = expr FROM ... assigns row by row: an expression that reads the variable
// accumulates, each row's value converted to the variable's type before the next row reads
// it; without such a reading the last row's value stays.
const Row kAssignedRowByRow[] = {
    {"money added to", "DECLARE @s money SET @s = 0 SELECT @s = @s + Amount FROM tbConfSum WHERE Kind = 'A' SELECT @s", "$921102635795354.1339"},
    {"money taken from", "DECLARE @s money SET @s = 0 SELECT @s = @s - Amount FROM tbConfSum WHERE Kind = 'A' SELECT @s", "$-921102635795354.1339"},
    {"mixed signs with nulls as zero",
     "DECLARE @s money SET @s = 0 SELECT @s = @s + ISNULL(Amount, 0) FROM tbConfSum WHERE ID <> 3 SELECT @s", "$-1234567890123.4467"},
    {"rows counted", "DECLARE @n int SET @n = 0 SELECT @n = @n + 1 FROM tbConfSum SELECT @n", "5"},
    {"text joined", "DECLARE @t varchar(20) SET @t = '' SELECT @t = @t + RTRIM(Kind) + ';' FROM tbConfSum WHERE Kind = 'A' SELECT @t", "'A;A;'"},
    {"rounded to money on every row", "DECLARE @s money SET @s = 0 SELECT @s = @s + 0.00005 FROM tbConfSum SELECT @s", "$0.0005"},
    {"a later item reads the earlier",
     "DECLARE @a money, @b money SET @a = 0 SELECT @a = @a + Amount, @b = @a FROM tbConfSum WHERE Kind = 'A' SELECT @a, @b",
     "$921102635795354.1339,$921102635795354.1339"},
    {"a null start stays null", "DECLARE @s money SELECT @s = @s + Amount FROM tbConfSum WHERE Kind = 'A' SELECT @s", "NULL"},
    {"no rows keep the value", "DECLARE @s money SET @s = 5 SELECT @s = @s + Amount FROM tbConfSum WHERE ID = 99 SELECT @s, @@ROWCOUNT", "$5.0000,0"},
    {"the last row wins", "DECLARE @s money SELECT @s = Amount FROM tbConfSum WHERE Kind = 'A' ORDER BY ID SELECT @s", "$421102635795354.1338"},
    {"joined in the order asked", "DECLARE @t varchar(20) SET @t = '' SELECT @t = @t + RTRIM(Kind) FROM tbConfSum ORDER BY ID DESC SELECT @t", "'CBBAA'"},
    {"joined in the order asked through an alias",
     "DECLARE @t varchar(20) SET @t = '' SELECT @t = @t + CONVERT(varchar(2), s.ID) FROM Billing..tbConfSum AS s WHERE s.Kind <> 'C' ORDER BY s.Kind DESC, s.ID SELECT @t",
     "'3412'"},
    {"joined from a work table in the order asked",
     "SELECT ID, Kind INTO #k FROM tbConfSum DECLARE @t varchar(20) SET @t = '' SELECT @t = @t + RTRIM(Kind) FROM #k ORDER BY ID DESC SELECT @t", "'CBBAA'"},
    // TOP assigns from its first rows alone, in the order asked.
    {"the top row of the order asked", "DECLARE @s money SELECT TOP 1 @s = Amount FROM tbConfSum WHERE Kind = 'A' ORDER BY ID SELECT @s, @@ROWCOUNT",
     "$500000000000000.0001,1"},
    {"the top row of the other order", "DECLARE @s money SELECT TOP (1) @s = Amount FROM tbConfSum WHERE Kind = 'A' ORDER BY ID DESC SELECT @s",
     "$421102635795354.1338"},
    {"the top rows joined in the order asked",
     "DECLARE @t varchar(20) SET @t = '' SELECT TOP 3 @t = @t + RTRIM(Kind) FROM tbConfSum ORDER BY ID DESC SELECT @t", "'CBB'"},
    {"the top rows counted", "DECLARE @n int, @k int SET @n = 0 SET @k = 2 SELECT TOP (@k) @n = @n + 1 FROM tbConfSum SELECT @n", "2"},
};

// Conversion on each row can be seen in the sum of 0.00005: each step rounds to a further 0.0001,
// so five rows give 0.0005, while adding first would give 0.00025. With ORDER BY the rows must be
// taken in the order asked before anything is joined, so IDs downwards give 'CBBAA', and TOP 3 of
// the same order gives 'CBB'. Without rows the variable keeps its value, and a null start stays
// null whatever is added.
CONFORMANCE_SUITE_ON(LargeSumCase, AssignedRowByRow, kAssignedRowByRow, AnswersAsSqlServer, answer)

// A number handed to a text parameter, or a value to a text variable, is written with every
// digit it has: a numeric literal keeps its own digits and scale, money two decimals.
const Row kNumbersAsText[] = {
    {"sixteen digits to a text parameter", "Billing..sp_TestAsText 12345678901234.56", "'12345678901234.56',$12345678901234.5600"},
    {"money's top figure to a text parameter", "Billing..sp_TestAsText 922337203685477.5807", "'922337203685477.5807',$922337203685477.5807"},
    {"a negative literal keeps its scale", "Billing..sp_TestAsText -0.50", "'-0.50',$-0.5000"},
    {"leading zeros are dropped", "Billing..sp_TestAsText 007", "'7',$7.0000"},
    {"by name", "Billing..sp_TestAsText @T = -12345678901234.56", "'-12345678901234.56',$-12345678901234.5600"},
    {"money variable into text", "DECLARE @m money, @t varchar(30) SET @m = 922337203685477.5807 SET @t = @m SELECT @t", "'922337203685477.58'"},
    {"money of sixteen digits into text", "DECLARE @m money, @t varchar(30) SET @m = 12345678901234.56 SET @t = @m SELECT @t", "'12345678901234.56'"},
    {"decimal variable into text", "DECLARE @d decimal(18,2), @t varchar(30) SET @d = 12345678901234.56 SET @t = @d SELECT @t", "'12345678901234.56'"},
    {"literal into a text variable", "DECLARE @t varchar(30) SET @t = 12345678901234.56 SELECT @t", "'12345678901234.56'"},
    {"sum of money to text", "SELECT CONVERT(varchar(30), SUM(Amount)) FROM tbConfSum WHERE Kind = 'A'", "'921102635795354.13'"},
    {"money parameter into a text variable", "DECLARE @t varchar(30) SET @t = CAST(922337203685477.5807 AS money) SELECT @t", "'922337203685477.58'"},
};

CONFORMANCE_SUITE_ON(LargeSumCase, NumbersAsText, kNumbersAsText, KeepEveryDigit, answer)

// A procedure comparing its parameter with a literal takes one branch for every spelling.
TEST_F(ConformanceTest, TheBillingStatementCounterFollowsTheTypeInAnyCase) {
    // The counter table is emptied first, so the numbers below count only the calls of this test.
    db.Run("DELETE FROM tbVelkBSNum");
    // Four spellings of one type that are equal under the collation. A comparison by exact text
    // would send some of them to another counter, and the second number would be less than 4.
    for (const char* type : {"IPD", "ipd", "IPD ", "Ipd"}) db.Execute(QStringLiteral("Billing..sp_VELK_GetNewBSNum '%1'").arg(type));
    db.Execute("Billing..sp_VELK_GetNewBSNum 'OPD'");
    db.Execute("Billing..sp_VELK_GetNewBSNum '  '");
    // Six calls in all are spread over three counters: four on the IPD number, one on the OPD
    // number, and the call with a blank type on the plain one.
    EXPECT_EQ(answer("SELECT BSNum, BSIPDNum, BSOPDNum FROM tbVelkBSNum"), "1,4,1");
}

TEST_F(ConformanceTest, RaiserrorReachesTheCallerAsTheErrorText) {
    // RAISERROR does not leave the procedure by itself, so a RETURN follows it. The parameter is
    // compared with a lower-case 'x' and called with 'X', so the refusal also depends on the
    // collation.
    db.Define("Billing", "CREATE PROCEDURE sp_TestRefuse @Code varchar(10) AS\n"
                         "IF @Code = 'x' BEGIN RAISERROR('The code is closed.', 16, 1) RETURN END\n"
                         "SELECT 'open'");
    EXPECT_EQ(error("Billing..sp_TestRefuse 'X'"), "The code is closed.");
    // The other branch shows that the procedure goes on to its select when the code does not
    // match, so the refusal comes from the condition.
    EXPECT_EQ(answer("Billing..sp_TestRefuse 'y'"), "'open'");
}

TEST_F(ConformanceTest, RaiserrorFillsItsArguments) {
    // The arguments fill the places in the order given: %s takes the text and %d the whole number,
    // so 'A1' and 3 give a finished sentence. The caller must receive that sentence and not the
    // pattern.
    db.Define("Billing", "CREATE PROCEDURE sp_TestRefuseArgs @Code varchar(10), @N int AS\n"
                         "RAISERROR('Code %s has %d rows.', 16, 1, @Code, @N)");
    EXPECT_EQ(error("Billing..sp_TestRefuseArgs 'A1', 3"), "Code A1 has 3 rows.");
}

// A number parameter meets text columns and literals as a number; a function's result has
// the type it declares.
TEST_F(ConformanceTest, ParametersAndFunctionsKeepTheirTypes) {
    // The int parameter meets the literal '05' in the IF and the column Note in the WHERE. Both
    // must be compared as numbers: as texts, 5 would equal neither '05' nor ' 5'.
    db.Define("Billing", "CREATE PROCEDURE sp_TestNote @N int AS\n"
                         "IF @N = '05' SELECT ID FROM tbConfAmount WHERE Note = @N ORDER BY ID\n"
                         "ELSE SELECT 0");
    EXPECT_EQ(answer("Billing..sp_TestNote 5"), "3|4");
    // With 7 the ELSE must be taken, although row 1 has a note of '7'. The answer 0 shows that the
    // IF was decided by the number and was not passed over.
    EXPECT_EQ(answer("Billing..sp_TestNote 7"), "0");
    // Declares money as its result, so the quotient is cut to four decimals before the caller goes
    // on with it: 100 / 3 is 33.3333, and twice that is 66.6666, not 66.6667.
    db.Define("Billing", "CREATE FUNCTION fnTestShare (@Amount money) RETURNS money AS\nBEGIN RETURN @Amount / 3 END");
    db.Define("Billing", "CREATE FUNCTION fnTestHalf (@N int) RETURNS int AS\nBEGIN RETURN @N / 2 END");
    EXPECT_EQ(answer("SELECT Billing.dbo.fnTestShare(Amount), dbo.fnTestShare(100) * 2 FROM tbConfAmount WHERE ID = 1"), "$66.6666,$66.6666");
    // The function's int result keeps the next division whole as well: 7 / 2 is 3, and 3 / 2 is 1.
    EXPECT_EQ(answer("SELECT dbo.fnTestHalf(7), dbo.fnTestHalf(7) / 2"), "3,1");
}

// What cannot be answered fails with SQL Server's words, never with rows.
TEST_F(ConformanceTest, RefusalsUseTheServersWords) {
    // The name in the message follows the statement: with a database in front it appears as
    // 'Billing.tbConfNothing', and further down the bare name stays bare.
    EXPECT_EQ(error("SELECT * FROM Billing..tbConfNothing"), "Invalid object name 'Billing.tbConfNothing'.");
    EXPECT_EQ(error("SELECT 1 +"), "Incorrect syntax near '+'.");
    EXPECT_EQ(error("SELECT CAST('abc' AS int)"), "Conversion failed when converting the varchar value 'abc' to data type int.");
    EXPECT_EQ(error("SELECT CAST('abc' AS datetime)"), "Conversion failed when converting date and/or time from character string.");
    // A text column compared with a number is converted row by row, so the error names the value
    // that could not be converted, here the code of the first row.
    EXPECT_EQ(error("SELECT ID FROM tbConfAmount WHERE Code = 1"), "Conversion failed when converting the varchar value 'A1' to data type int.");
    EXPECT_EQ(error("DECLARE @n int SET @n = 'x1'"), "Conversion failed when converting the varchar value 'x1' to data type int.");
    EXPECT_EQ(error("SELECT * FROM tbConfNothing"), "Invalid object name 'tbConfNothing'.");
    EXPECT_EQ(error("SELECT Code FROM tbConfAmount WHERE"), "Incorrect syntax near 'WHERE'.");
    // The second SELECT INTO stands in the same batch as the first, so the work table it collides
    // with does not exist until the batch is already running.
    EXPECT_EQ(error("SELECT Code INTO #twice FROM tbConfAmount SELECT Code INTO #twice FROM tbConfAmount"),
              "There is already an object named '#twice' in the database.");
    // Only the first forty characters are compared, enough to tell this refusal from the others
    // without writing out the long message.
    EXPECT_EQ(error("SELECT Amount * 2 INTO #unnamed FROM tbConfAmount").left(40), "An object or column name is missing or e");
}

// Temporary tables belong to the connection that made them.
TEST_F(ConformanceTest, TemporaryTablesAreTheConnections) {
    // Makes the work table on the fixture's connection and then finds it there in a separate
    // statement, so it outlives the batch that made it. The refusal on the other connection is
    // therefore about who owns it and not about its having ended.
    db.Execute("SELECT Code INTO #mine FROM tbConfAmount");
    EXPECT_EQ(answer("SELECT COUNT(*) FROM #mine"), "4");
    TestServer other;
    // The statement runs on the second server inside a lambda that turns its outcome into text, so
    // both outcomes can be compared with one expected message.
    EXPECT_EQ(QString::fromStdString([&] {
                  try {
                      other.Execute("SELECT COUNT(*) FROM #mine");
                  } catch (const DbError& e) {
                      return e.Description().toStdString();
                  }
                  // Reached only when the other connection could read the table. The words differ
                  // from the expected message, so that outcome fails the test.
                  return std::string("no error");
              }()),
              "Invalid object name '#mine'.");
}

// Amounts past a double's digits are stored whole in the data folder: read back whole
// after it is closed and opened again, while a folder of the previous stored forms (which
// holds none) opens unchanged.
TEST(DataFolderTest, AmountsPastADoublesDigitsStayWholeInTheFolder) {
    // The folder has to outlast two servers, so the test owns it and the fixture's server is not
    // used. QTemporaryDir deletes it when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // The inner block ends this server's life before the next one is made on the same folder.
        // What is read afterwards has then come from the files and not from the first server's
        // memory.
        EmbeddedServer made(dir.path(), QString(), false);
        made.Execute("CREATE TABLE tbConfWhole (ID int, Amount money)");
        // The largest money, which no double can hold, is stored beside an ordinary 0.1, so the
        // column contains both an exact long amount and a short one.
        made.Execute("INSERT INTO tbConfWhole VALUES (1, 922337203685477.5807)");
        made.Execute("INSERT INTO tbConfWhole VALUES (2, 0.1)");
        // Marks the folder as an earlier stored form by setting the version number SQLite keeps in
        // the file. This is done through SQLite directly, after the rows have been written, so the
        // next opening has something to bring up to date.
        ASSERT_EQ(sqlite3_exec(made.Handle(), "PRAGMA Billing.user_version = 1", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    EmbeddedServer reopened(dir.path(), QString(), false);
    // Besides the stored value it asks for one ten-thousandth less. That the subtraction is exact
    // as well shows that the value is still an amount to the server and not merely a text with the
    // right digits.
    Recordset rs = reopened.Execute("SELECT Amount, Amount - 0.0001 FROM tbConfWhole ORDER BY ID");
    EXPECT_EQ(rs.Fields(0).value<Currency>(), Currency::fromUnits(std::numeric_limits<qint64>::max()));
    EXPECT_EQ(rs.Fields(1).value<Currency>(), Currency::fromUnits(std::numeric_limits<qint64>::max() - 1));
    rs.MoveNext();
    // The ordinary amount, 1000 units or 0.1, must pass through the same opening unchanged.
    EXPECT_EQ(rs.Fields(0).value<Currency>(), Currency::fromUnits(1000));
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reopened.Handle(), "PRAGMA Billing.user_version", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Opening the folder raised its number from 1 to 3, so a later opening will not take it for an
    // old form again.
    EXPECT_EQ(sqlite3_column_int(st, 0), 3);
    sqlite3_finalize(st);
}

// A folder of an older build whose admissions and receivable rows name different paying
// accounts is brought into line once, at its first opening by this build: where one side names
// an account and the other none, both name it; where both name different ones, the receivable
// row's stands, on the admission and on the visit; an admission without a receivable row keeps
// its own. A folder already brought up to date is not gone through again.
TEST(DataFolderTest, AnOlderFoldersAdmissionsTakeTheirReceivableRowsAccountOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One entry for each way the two sides can agree or differ, for admissions and outpatients
    // alike. The account fields are pieces of SQL with their own quotes, so that NULL, an empty
    // text and blanks can each be written exactly; the fields for the state afterwards are plain
    // values. An account that differs only in case and trailing blanks counts as the same one and
    // must keep its spelling.
    const struct {
        const char* id;
        const char* visits;  // the admission's table
        const char* admission;  // its account, SQL
        const char* receivable;  // its receivable row's account, SQL; nullptr: none
        const char* after;  // the admission's account after
        const char* receivableAfter;  // the receivable row's after; nullptr: none
    } rows[] = {
        {"26001", "tbPatient", "'CO0102'", "'CO0101'", "CO0101", "CO0101"},
        // One side names an account, the other none: both name it.
        {"26002", "tbPatient", "'CO0102'", "NULL", "CO0102", "CO0102"},
        {"26006", "tbPatient", "'CO0103'", "'  '", "CO0103", "CO0103"},
        {"26003", "tbPatient", "NULL", "'HMO001'", "HMO001", "HMO001"},
        {"26004", "tbPatient", "'co0101 '", "'CO0101'", "co0101 ", "CO0101"},  // the same account: left as written
        {"26005", "tbPatient", "'CO0109'", nullptr, "CO0109", nullptr},
        {"26007", "tbPatient", "NULL", "''", "(null)", ""},  // neither names one
        {"T0001", "tbOutPatient", "''", "'CO0101'", "CO0101", "CO0101"},
        {"T0002", "tbOutPatient", "'HMO002'", "''", "HMO002", "HMO002"},
    };
    // Writes a null as '(null)' so that it can be told from an empty text. The entry where neither
    // side names an account needs this: its admission stays null and its receivable row stays
    // empty.
    const auto accountOf = [](EmbeddedServer& s, const QString& table, const char* id) {
        const QVariant v = s.Execute(QStringLiteral("SELECT AccountNum FROM %1 WHERE IDNum = '%2'").arg(table, id)).Fields(0);
        return v.isNull() ? QStringLiteral("(null)") : v.toString();
    };
    {
        EmbeddedServer made(dir.path(), QString(), false);
        for (const auto& r : rows) {
            made.Execute(QStringLiteral("INSERT INTO Patient_Data..%1 (IDNum, HospNum, AccountNum) VALUES ('%2', '100100', %3)")
                             .arg(r.visits, r.id, r.admission));
            // A missing pointer means that no receivable row is written at all, which is a
            // different case from a row whose account is null or empty.
            if (r.receivable)
                made.Execute(QStringLiteral("INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, AccountNum) VALUES ('%1', '100100', %2)")
                                 .arg(r.id, r.receivable));
        }
        // The rows were written by a current server, so only the version number makes the folder
        // an older one. It is set last, once the rows that disagree are in place.
        ASSERT_EQ(sqlite3_exec(made.Handle(), "PRAGMA Patient_Data.user_version = 2", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    {
        // The reconciling happens while this server is being constructed; the loop only reads what
        // it left.
        EmbeddedServer reopened(dir.path(), QString(), false);
        for (const auto& r : rows) {
            EXPECT_EQ(accountOf(reopened, QStringLiteral("Patient_Data..") + r.visits, r.id), r.after) << r.id;
            if (r.receivableAfter)
                EXPECT_EQ(accountOf(reopened, QStringLiteral("Billing..tbVelkMaster"), r.id), r.receivableAfter) << r.id;
        }
        // Makes the two sides of 26001 disagree once more, with CO0555 on the admission against
        // CO0101 on the receivable row. If the next opening went through the folder again, the
        // receivable row's account would win and CO0555 would be gone.
        reopened.Execute("UPDATE Patient_Data..tbPatient SET AccountNum = 'CO0555' WHERE IDNum = '26001'");
    }
    EmbeddedServer again(dir.path(), QString(), false);
    EXPECT_EQ(accountOf(again, QStringLiteral("Patient_Data..tbPatient"), "26001"), "CO0555");
}

// A data folder made by an older build is brought to the stored forms at its first opening
// (amounts on their scale, dates in the one form); one made by a newer build is refused.
TEST(DataFolderTest, AnOlderFolderIsConvertedAndANewerOneRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Sends its text to SQLite without translation. This is what allows old stored forms to be
    // planted, since an insert through the server would already bring amounts and dates into their
    // present form.
    auto exec = [](EmbeddedServer& s, const char* sql) { ASSERT_EQ(sqlite3_exec(s.Handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; };
    {
        EmbeddedServer made(dir.path(), QString(), false);
        // Created through the server, so the columns carry the declared types that the conversion
        // later goes by. Note is a varchar and holds the same text as the date column, to show
        // that the type decides and not the look of the value.
        made.Execute("CREATE TABLE tbConfOld (Amount money, Rate decimal(9,2), Posted datetime, Note varchar(10))");
        // SQLite works out 0.1 + 0.2 in binary and stores a little more than 0.3. The rate has
        // three decimals in a column of two, and the date is month first, so each typed column
        // holds something the present form does not allow.
        exec(made, "INSERT INTO Billing.tbConfOld VALUES (0.1 + 0.2, 2.345, '12/13/2026', '12/13/2026')");
        exec(made, "PRAGMA Billing.user_version = 0");
    }
    {
        EmbeddedServer reopened(dir.path(), QString(), false);
        sqlite3_stmt* st = nullptr;
        // The comparisons are made by SQLite on the stored values, with no server function
        // between. They give 1 only if the folder now holds exactly 0.3 and 2.35, the latter being
        // 2.345 rounded away from zero at two decimals.
        ASSERT_EQ(sqlite3_prepare_v2(reopened.Handle(), "SELECT Amount = 0.3, Rate = 2.35, Posted, Note FROM Billing.tbConfOld", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), 1);
        EXPECT_EQ(sqlite3_column_int(st, 1), 1);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), "2026-12-13 00:00:00.000");
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)), "12/13/2026");  // a text stays as written
        sqlite3_finalize(st);
        // Written after the checks and before the server closes, so that the next opening meets a
        // number higher than the build knows.
        exec(reopened, "PRAGMA Billing.user_version = 99");
    }
    // The refusal has to come from the constructor. Reading a newer form as if it were known could
    // misread or rewrite it, so no server may result, and reaching the line after the declaration
    // is itself a failure.
    try {
        EmbeddedServer newer(dir.path(), QString(), false);
        ADD_FAILURE() << "a folder of a newer build was opened";
    } catch (const DbError& e) {
        // Checks only the telling part of the message, so the words around it may differ.
        EXPECT_TRUE(e.Description().contains("was made by a newer build")) << e.Description().toStdString();
    }
}

}  // namespace
