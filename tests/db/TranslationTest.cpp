/*
 * Runs T-SQL statements through the embedded server and compares the rows, stored values and error
 * texts that come back with those expected of SQL Server. The fixture fills one table in Billing
 * and one in Patient_Data before each of its tests, and the expected values are worked out from
 * those rows, so a change there reaches many tests. Single SELECTs stand in a table that one
 * parameterised test walks through; statements that write, create views or indexes, or must fail
 * have tests of their own. The lexer test needs no database and reads tokens directly.
 */
#include "support/TestServer.h"
#include "platform/db/embedded/Lexer.h"
#include <QDate>
#include <QTemporaryDir>

using namespace ar;
using namespace ar::test;

namespace {

// Two small tables in two databases, enough to show each construct.
class TSqlTest : public DbTest {
protected:
    // GoogleTest calls this before each test of the fixture. The CREATE TABLEs can only succeed
    // where the tables do not exist yet, so each test has to begin on a database without them.
    void SetUp() override {
        // The rows differ on purpose: three spellings of a date, a NULL in Town, Province, Counter
        // and Remarks, a zero balance, and digits held as text in Remarks. H1 has two accounts and
        // H2 one, which the grouping and join cases count on. LastRvNum sums to 41 + 9 + 0 = 50.
        db.Run(R"(
            CREATE TABLE tbTestAccount (IDNum varchar(10) NOT NULL PRIMARY KEY, HospNum varchar(10), AccountNum varchar(20),
                Balance money, Town varchar(30), Province varchar(30), AdmDate datetime, IsBadDebt bit,
                Counter int, LastRvNum int, Remarks varchar(50));
            INSERT INTO tbTestAccount VALUES ('1001', 'H1', 'PERSONAL', 1500.50, 'Lipa', 'Batangas', '12/01/2026', 0, 5, 41, 'abc');
            INSERT INTO tbTestAccount VALUES ('1002', 'H2', 'ACME', 200, NULL, 'Laguna', '2026-11-15 08:30', 1, 7, 9, NULL);
            INSERT INTO tbTestAccount VALUES ('T003', 'H1', 'PERSONAL', 0, 'Calamba', NULL, '11/30/2026 23:59:59', 0, NULL, 0, '12');
        )");
        // The second argument puts this table in Patient_Data, so queries joining it to the
        // accounts cross databases. H3 has neither an account nor a birth date: it is the row an
        // outer join must keep and an IS NOT NULL filter must drop. Its name also carries an
        // apostrophe.
        db.Run(R"(
            CREATE TABLE tbTestPatient (HospNum varchar(10) PRIMARY KEY, LastName varchar(30), FirstName varchar(30), BirthDate datetime);
            INSERT INTO tbTestPatient VALUES ('H1', 'DELA CRUZ', 'JUAN', '03/15/1980');
            INSERT INTO tbTestPatient VALUES ('H2', 'Santos', 'Maria', '1975-07-04');
            INSERT INTO tbTestPatient VALUES ('H3', 'O''BRIEN', 'PAT', NULL);
        )", "Patient_Data");
    }

    // Every row's first column as text, in order.
    QStringList column(const QString& sql) {
        Recordset rs = db.Execute(sql);
        QStringList out;
        // Eof is tested before the first read, so a result without rows gives an empty list and no
        // field is touched.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const QVariant v = rs.Fields(0);
            // A NULL arrives as an invalid QVariant and is written "<null>", which keeps it apart
            // from empty text. Dates get a fixed pattern because QVariant's own text for them is
            // ISO with a T between date and time; here midnight shows as 00:00:00.
            out << (v.isValid() ? (v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd HH:mm:ss") : v.toString()) : "<null>");
        }
        return out;
    }
    QString one(const QString& sql) { return column(sql).value(0, "<none>"); }
};

// One SELECT, or one IF batch, with the answer it must give. A new construct is covered by adding
// an entry to the table; no new test body is needed.
struct Case {
    const char* name;
    const char* sql;
    // Columns after the first are not compared: the "literal joins" case selects two and expects
    // just "DELA%". A query without rows is expected as an empty string.
    const char* expected;  // rows of the first column joined with "|"
};

// Date cases rest on day 0 being 1900-01-01. From there to December 2026 is 126 * 12 + 11 = 1523
// month boundaries. "First of next month less a day" adds 1524 months to day 0, reaching
// 2027-01-01, and takes one day off for 12/31/2026. The payroll case cuts style 112 to '202612',
// appends '15' and converts '20261215' back. In "day month year", 15 * 10000 + 11 * 100 + 2026 -
// 2000 is 151126.
const Case kCases[] = {
    // names
    {"three-part empty schema", "Select IDNum From Billing..tbTestAccount Where IDNum = '1001'", "1001"},
    {"three-part dbo, other case", "select idnum from BILLING.DBO.TBTESTACCOUNT where idnum='1002'", "1002"},
    {"mixed-case database", "Select LastName From Patient_data..tbtestpatient Where HospNum = 'H2'", "Santos"},
    {"table without database", "Select Count(*) From tbTestPatient", "3"},
    {"alias equal to table name", "Select tbTestAccount.IDNum From Billing..tbTestAccount tbTestAccount Where tbTestAccount.HospNum = 'H2'", "1002"},
    {"bracketed alias and name", "Select [IDNum] as [Patient Name] From Billing..[tbTestAccount] Where IDNum = '1001'", "1001"},
    // + as T-SQL means it
    {"text join with isnull", "Select ISNULL(Town,'') + ', ' + ISNULL(Province,'') From Billing..tbTestAccount Order By IDNum", "Lipa, Batangas|, Laguna|Calamba, "},
    {"numbers add", "Select Max(Counter) + 1 From Billing..tbTestAccount", "8"},
    {"isnull number add", "Select IsNull(Counter,0) + 1 From Billing..tbTestAccount Where IDNum = 'T003'", "1"},
    {"number text plus number", "Select Remarks + 1 From Billing..tbTestAccount Where IDNum = 'T003'", "13"},
    {"null yields null", "Select Town + 'x' From Billing..tbTestAccount Where IDNum = '1002'", "<null>"},
    {"literal joins", "Select 'DELA' + '%', '12/01/2026' + ' 23:59:59'", "DELA%"},
    {"minus still subtracts", "Select 10 - 3 - 2", "5"},
    {"precedence", "Select 2 + 3 * 4", "14"},
    // TOP, GetDate, select without FROM
    {"top with order by", "Select Top 2 IDNum From Billing..tbTestAccount Order By IDNum Desc", "T003|1002"},
    {"top without order by", "SELECT TOP 1 HospNum FROM Billing..tbTestAccount WHERE HospNum = 'H1'", "H1"},
    {"top in a subquery", "Select (Select Top 1 IDNum From Billing..tbTestAccount Order By Balance Desc)", "1001"},
    {"select without from", "Select 1", "1"},
    {"select without from with where", "Select 1 Where 2 > 1", "1"},
    {"select without from, false where", "Select 1 Where 1 > 2", ""},
    // functions
    {"cast to varchar", "Select Cast(Counter as varchar) + 'x' From Billing..tbTestAccount Where IDNum = '1001'", "5x"},
    {"convert 101", "Select Convert(varchar(10), AdmDate, 101) From Billing..tbTestAccount Where IDNum = '1002'", "11/15/2026"},
    {"convert 108", "Select Convert(Varchar(10), AdmDate, 108) From Billing..tbTestAccount Where IDNum = '1002'", "08:30:00"},
    {"convert 120 cut to 7", "Select convert(varchar(7), AdmDate, 120) From Billing..tbTestAccount Where IDNum = '1002'", "2026-11"},
    {"convert 112", "Select CONVERT(varchar(8), AdmDate, 112) From Billing..tbTestAccount Where IDNum = '1001'", "20261201"},
    {"convert 1", "Select Convert(varchar(8), AdmDate, 1) From Billing..tbTestAccount Where IDNum = '1002'", "11/15/26"},
    {"convert 3", "Select Convert(varchar(8), AdmDate, 3) From Billing..tbTestAccount Where IDNum = '1002'", "15/11/26"},
    {"convert 102", "Select Convert(varchar(10), AdmDate, 102) From Billing..tbTestAccount Where IDNum = '1002'", "2026.11.15"},
    {"convert 103", "Select Convert(varchar(10), AdmDate, 103) From Billing..tbTestAccount Where IDNum = '1002'", "15/11/2026"},
    {"convert 104", "Select Convert(varchar(10), AdmDate, 104) From Billing..tbTestAccount Where IDNum = '1002'", "15.11.2026"},
    {"convert 105", "Select Convert(varchar(10), AdmDate, 105) From Billing..tbTestAccount Where IDNum = '1002'", "15-11-2026"},
    {"convert 110", "Select Convert(varchar(10), AdmDate, 110) From Billing..tbTestAccount Where IDNum = '1002'", "11-15-2026"},
    {"convert 111", "Select Convert(varchar(10), AdmDate, 111) From Billing..tbTestAccount Where IDNum = '1002'", "2026/11/15"},
    {"convert 120", "Select Convert(varchar(19), AdmDate, 120) From Billing..tbTestAccount Where IDNum = '1002'", "2026-11-15 08:30:00"},
    {"convert 106", "Select Convert(varchar(11), AdmDate, 106) From Billing..tbTestAccount Where IDNum = '1002'", "15 Nov 2026"},
    {"convert 101 into a char pads", "Select Convert(char(12), AdmDate, 101) + '|' From Billing..tbTestAccount Where IDNum = '1002'", "11/15/2026  |"},
    {"convert 101 of a date typed as text stays text", "Select Convert(varchar(30), '2026-11-15 08:30:00.000', 101)", "2026-11-15 08:30:00.000"},
    {"convert datetime 105", "Select Convert(varchar(10), convert(datetime, '25-12-2026', 105), 101)", "12/25/2026"},
    {"convert float and int", "Select Convert(Float, '12.5') + Convert(Int, '3')", "15.5"},
    {"replace upper trims", "Select Upper(Replace(LTrim(RTrim('  a-b  ')), '-', '/'))", "A/B"},
    {"left and right", "Select Left(LastName, 4) + Right(FirstName, 2) From Patient_Data..tbTestPatient Where HospNum = 'H1'", "DELAAN"},
    {"len ignores trailing blanks", "Select Len('abc  ')", "3"},
    {"charindex and substring", "Select SubString('DELA CRUZ', CharIndex(' ', 'DELA CRUZ') + 1, 10)", "CRUZ"},
    {"day month year", "Select Day(AdmDate) * 10000 + Month(AdmDate) * 100 + Year(AdmDate) - 2000 From Billing..tbTestAccount Where IDNum = '1002'", "151126"},
    {"dateadd", "Select Convert(varchar(10), DateAdd(day, 31, AdmDate), 101) From Billing..tbTestAccount Where IDNum = '1001'", "01/01/2027"},
    {"datediff days", "Select DateDiff(day, '11/30/2026', '12/02/2026')", "2"},
    {"datediff months from base 0", "Select DateDiff(month, 0, '12/15/2026')", "1523"},
    {"first of next month less a day", "Select Convert(varchar(10), DATEADD(mm, datediff(month, 0, '12/20/2026') + 1, 0) - 1, 101)", "12/31/2026"},
    // dates compared and stored
    {"date column against mm/dd/yyyy", "Select IDNum From Billing..tbTestAccount Where AdmDate >= '11/30/2026' Order By IDNum", "1001|T003"},
    {"date range with end of day", "Select IDNum From Billing..tbTestAccount Where AdmDate Between '11/30/2026' And '11/30/2026 23:59:59.99'", "T003"},
    {"date column against iso", "Select IDNum From Billing..tbTestAccount Where AdmDate < '2026-11-16'", "1002"},
    {"dates order as dates", "Select HospNum From Patient_Data..tbTestPatient Where BirthDate Is Not Null Order By BirthDate", "H2|H1"},
    // statements
    {"group by having", "Select HospNum From Billing..tbTestAccount Group By HospNum Having Count(*) > 1", "H1"},
    {"union all across databases keeps order", "Select HospNum From Patient_Data..tbTestPatient Where HospNum = 'H3' Union All Select IDNum From Billing..tbTestAccount Where IDNum = '1001'", "H3|1001"},
    {"left outer join across databases", "Select p.LastName + '/' + IsNull(a.IDNum, '-') From Patient_Data..tbTestPatient p Left Outer Join Billing..tbTestAccount a On a.HospNum = p.HospNum And a.IDNum <> 'T003' Order By p.HospNum", "DELA CRUZ/1001|Santos/1002|O'BRIEN/-"},
    {"not in, in, between", "Select IDNum From Billing..tbTestAccount Where IDNum Not In ('1001') And HospNum In ('H1','H2') And Balance Between 0 And 500 Order By IDNum", "1002|T003"},
    {"like prefix is case-insensitive", "Select HospNum From Patient_Data..tbTestPatient Where LastName Like 'san%'", "H2"},
    {"like prefix on z boundary", "Select count(*) From Patient_Data..tbTestPatient Where LastName Like 'dela cruz%'", "1"},
    {"trailing semicolon and leading blank", "   Select IDNum From Billing..tbTestAccount Where IDNum = '1001';", "1001"},
    {"correlated scalar subquery", "Select p.HospNum, (Select Count(*) From Billing..tbTestAccount a Where a.HospNum = p.HospNum) From Patient_Data..tbTestPatient p Order By 2 Desc, 1", "H1|H2|H3"},
    {"derived table with glued alias", "Select Sum(z.Balance) From (Select Balance From Billing..tbTestAccount Where HospNum = 'H1')z", "1500.5"},
    {"glued aliases", "Select DateDiff(year, BirthDate, '12/12/2026')Age From Patient_Data..tbTestPatient Where HospNum = 'H1'", "46"},
    {"alias glued after a parenthesis with as", "Select (Balance - 100)as BeyondDiscount From Billing..tbTestAccount Where IDNum = '1002'", "100"},
    {"aggregate without group by answers one row", "Select Sum(Balance) From Billing..tbTestAccount Where IDNum = 'none'", "<null>"},
    {"text compares case-insensitively", "Select IDNum From Billing..tbTestAccount Where AccountNum = 'acme'", "1002"},
    {"text compares blind to trailing blanks", "Select IDNum From Billing..tbTestAccount Where AccountNum = 'ACME   '", "1002"},
    {"bits read back as truth values", "Select IDNum From Billing..tbTestAccount Where IsBadDebt = 1", "1002"},
    {"if begin end else", "If day('12/20/2026') > 15 begin select DATEADD(mm,datediff(month,0,'12/20/2026') +1,0)-1 PayrollDate end else begin SELECT day('12/20/2026') PayrollDate end", "2026-12-31 00:00:00"},
    {"if takes the else branch", "If day('12/10/2026') > 15 begin select 'late' end else begin SELECT day('12/10/2026') PayrollDate end", "10"},
    {"payroll date of the 15th", "SELECT CONVERT(DATETIME,CONVERT(VARCHAR(6),AdmDate,112)+'15',112) PayrollDate From Billing..tbTestAccount Where IDNum = '1001'", "2026-12-15 00:00:00"},
};

// Adds GetParam to the same fixture, so each case runs on the freshly filled tables and can use
// column().
class TSqlCases : public TSqlTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TSqlCases, GivesTheRowsTSqlGives) {
    const Case& c = GetParam();
    // The translated statement is added to the message if the comparison below fails, so a wrong
    // answer can be followed to the SQL it was turned into. The translation is worked out for
    // passing cases too.
    SCOPED_TRACE(db.server().Translate(c.sql).toStdString());
    EXPECT_EQ(column(c.sql).join("|").toStdString(), std::string(c.expected)) << c.sql;
}

// GoogleTest accepts only letters, digits and underscores in a parameterised test's name and needs
// each name to be unique. Entries are named with blanks, commas and hyphens, so they go through
// caseName; keep the names in the table distinct.
INSTANTIATE_TEST_SUITE_P(Constructs, TSqlCases, ::testing::ValuesIn(kCases), [](const auto& info) { return caseName(info.param.name); });

TEST_F(TSqlTest, GetDateIsTheWorkstationTimeInSelectsValuesAndArguments) {
    // Two seconds of slack on either side leave room for a datetime being coarser than the
    // milliseconds of Qt's clock; T-SQL rounds it to 1/300 of a second.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    // The star and a computed column stand side by side, so both the table's own columns and the
    // added CurDate must be found by name.
    Recordset rs = db.Execute("Select *, GetDate() as CurDate From Patient_Data..tbTestPatient Where HospNum = 'H1'");
    // An ASSERT ends the test here if no row came, before the fields of a missing row are read.
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields("LastName").toString(), "DELA CRUZ");
    const QDateTime now = rs.Fields("CurDate").toDateTime();
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentDateTime().addSecs(2));
    db.Execute("INSERT INTO Billing..tbTestAccount (IDNum, AdmDate) VALUES ('1004', GetDate())");
    // DateDiff counts the day boundaries between its arguments, so 0 means the stored time and the
    // present one fall on the same date. GetDate serves here as a function's argument, after its
    // use in a select list and in VALUES.
    EXPECT_EQ(db.Scalar("Select DateDiff(day, AdmDate, GetDate()) From Billing..tbTestAccount Where IDNum = '1004'").toInt(), 0);
}

TEST_F(TSqlTest, DataStatementsInTheirTSqlForms) {
    db.Execute("UPDATE Billing..tbTestAccount SET LastRvNum = LastRvNum + 1");  // no WHERE
    // The three rows held 41, 9 and 0; one more on each makes 50 + 3 = 53, so the update without a
    // WHERE reached them all.
    EXPECT_EQ(one("Select Sum(LastRvNum) From Billing..tbTestAccount"), "53");
    // Without a column list the values go by the order of the CREATE TABLE. Several are text for
    // columns of another type: '-200' for money, 'True' for a bit, and ' 12' with a leading blank
    // for an int. The lines below read each one back converted.
    db.Execute("INSERT INTO Billing..tbTestAccount VALUES ('1005', 'H2', 'ACME', '-200', 'Sto. Tomas', 'Batangas', '01/05/2027', 'True', ' 12', 0, 'x')");
    EXPECT_EQ(one("Select Balance From Billing..tbTestAccount Where IDNum = '1005'"), "-200");
    EXPECT_EQ(one("Select Counter From Billing..tbTestAccount Where IDNum = '1005'"), "12");
    EXPECT_EQ(db.Scalar("Select IsBadDebt From Billing..tbTestAccount Where IDNum = '1005'"), QVariant(true));
    EXPECT_EQ(one("Select AdmDate From Billing..tbTestAccount Where IDNum = '1005'"), "2027-01-05 00:00:00");
    // T-SQL turns an empty string into the base date when it is stored as a datetime, not into
    // NULL, hence 1900-01-01 two checks below.
    db.Execute("UPDATE Billing..tbTestAccount SET IsBadDebt = 'False', AdmDate = '' WHERE IDNum = '1005'");
    EXPECT_EQ(db.Scalar("Select IsBadDebt From Billing..tbTestAccount Where IDNum = '1005'"), QVariant(false));
    EXPECT_EQ(one("Select AdmDate From Billing..tbTestAccount Where IDNum = '1005'"), "1900-01-01 00:00:00");
    // T-SQL lets DELETE stand without FROM. The WHERE must still be kept: only 1005 goes and the
    // three rows of the set-up remain.
    db.Execute("DELETE Billing..tbTestAccount WHERE IDNum = '1005'");
    EXPECT_EQ(db.Count("Billing..tbTestAccount"), 3);
    db.Execute("DELETE FROM Billing..tbTestAccount WHERE IDNum = 'T003'");
    EXPECT_EQ(db.Count("Billing..tbTestAccount"), 2);
    // The short form without a WHERE empties the table.
    db.Execute("DELETE Billing..tbTestAccount");
    EXPECT_EQ(db.Count("Billing..tbTestAccount"), 0);
}

// A view of a database over its own table, read by its three-part name with the table's
// collation; the schema's views are made once, so a data folder opened again keeps them.
TEST_F(TSqlTest, ViewsReadTheirTableAndTheSchemasViewsSurviveReopening) {
    db.Run("CREATE VIEW vwTestAccount AS\nSELECT IDNum, AccountNum, Balance FROM tbTestAccount WHERE Balance > 0");
    // T003 is PERSONAL as well, but its balance of 0 keeps it out of the view, so 1001 is the only
    // answer. The lower-case text with a trailing blank must match as it would on the table
    // itself.
    EXPECT_EQ(column("Select IDNum From BILLING..vwTestAccount Where AccountNum = 'personal ' Order By IDNum"), QStringList{"1001"});
    EXPECT_EQ(one("Select Balance From Billing.dbo.vwTestAccount Where IDNum = '1002'"), "200");

    // Declared before the connections so that it is destroyed after them: QTemporaryDir deletes
    // the folder when it goes out of scope.
    QTemporaryDir folder;
    const QString connection = "Embedded=" + folder.path();
    {
        // The inner block ends this connection's scope before the same folder is opened a second
        // time.
        ConnectionPtr first = openConnection(connection);
        first->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, DrCr, Lgrp, RefNum) VALUES ('1', 'PD', 'D1', 'P', 'S', 'OR1')");
    }
    ConnectionPtr again = openConnection(connection);
    // Reading the line through the view checks two things at once: that the row was kept in the
    // folder, and that the view can still be queried after the second opening.
    Recordset rs = again->Execute("SELECT RefNum From BILLING..BillingOthersSOA WHERE IDNUM = '1' AND Lgrp = 'S'");
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Text("RefNum"), "OR1");
}

// An index of the rows that have a value: searched as the table is (any case, trailing
// blanks), and a unique one refuses a value twice while many rows have none.
TEST_F(TSqlTest, AnIndexFilteredToTheRowsWithAValue) {
    // Town holds Lipa, NULL and Calamba at this point, so the index can be made. T-SQL counts
    // NULLs as equal in a unique index, and without the filter a second row lacking a town would
    // be refused.
    db.Run("CREATE UNIQUE INDEX ixTestAccountTown ON tbTestAccount (Town) WHERE Town IS NOT NULL");
    db.Run("CREATE INDEX ixTestAccountBoth ON tbTestAccount (Province, Town) WHERE Province IS NOT NULL AND Town IS NOT NULL");
    EXPECT_EQ(column("SELECT IDNum FROM Billing..tbTestAccount WHERE Town = 'LIPA '"), QStringList{"1001"});
    // Account 1002 has no town and so lies outside the index on both columns. A search answered
    // from that index alone would miss it.
    EXPECT_EQ(column("SELECT IDNum FROM Billing..tbTestAccount WHERE Province = 'laguna' AND Town IS NULL"), QStringList{"1002"});
    // The second row without a town, after 1002; it must be accepted.
    db.Run("INSERT INTO tbTestAccount (IDNum, Town) VALUES ('T004', NULL)");
    EXPECT_EQ(db.Count("Billing..tbTestAccount"), 4);
    try {
        db.Execute("INSERT INTO Billing..tbTestAccount (IDNum, Town) VALUES ('T005', 'Lipa')");
        // Reached only if the insert went through. Without it, a missing error would let the test
        // pass.
        ADD_FAILURE() << "a second Lipa was taken";
    } catch (const DbError& e) {
        // Only the opening words are compared, which leaves the rest of the message free to vary.
        EXPECT_TRUE(e.Description().startsWith("Cannot insert duplicate key row")) << e.Description().toStdString();
    }
    // A filter of another form makes an index of every row; a unique one is refused rather
    // than kept over every row.
    db.Run("CREATE INDEX ixTestAccountBalance ON tbTestAccount (Balance) WHERE Balance > 0");
    EXPECT_EQ(column("SELECT IDNum FROM Billing..tbTestAccount WHERE Balance = 200"), QStringList{"1002"});
    // The rows this filter admits hold 'abc' and '12', which do not repeat, so the error expected
    // is for the filter's form and not for a duplicate value.
    EXPECT_THROW(db.Run("CREATE UNIQUE INDEX ixTestAccountRemarks ON tbTestAccount (Remarks) WHERE Remarks <> ''"), DbError);
}

TEST_F(TSqlTest, ApostrophesDoubledStayInsideTheLiteral) {
    const QString typed = "O'BRIEN'; DELETE Patient_Data..tbTestPatient --";
    // No patient has the whole typed text as a last name, so no row is found. If the apostrophe
    // ended the literal, the DELETE behind it would become a statement of its own; the count on
    // the next line shows the three patients are still there.
    EXPECT_EQ(column("Select HospNum From Patient_Data..tbTestPatient Where LastName = '" + EscapeQuotes(typed) + "'").size(), 0);
    EXPECT_EQ(db.Count("Patient_Data..tbTestPatient"), 3);
    // The doubled apostrophe must also be read back as one, or the real name would not be found.
    EXPECT_EQ(one("Select HospNum From Patient_Data..tbTestPatient Where LastName = '" + EscapeQuotes("O'BRIEN") + "'"), "H3");
}

TEST_F(TSqlTest, FailuresCarryTheServersWording) {
    // Gives the error's text, or "no error" when the statement succeeds, so an unexpected success
    // shows up as a readable mismatch. A DbError is the only exception it turns into text.
    auto message = [&](const QString& sql) {
        try {
            db.Execute(sql);
        } catch (const DbError& e) {
            return e.Description();
        }
        // Both returns of the lambda must have the same deduced type, so this has to be a QString
        // and not a plain literal.
        return QStringLiteral("no error");
    };
    // The query writes two dots with the schema left out, while the message names the table with a
    // single dot.
    EXPECT_EQ(message("Select * From Billing..tbNothing"), "Invalid object name 'Billing.tbNothing'.");
    EXPECT_EQ(message("Select NoSuchColumn From Billing..tbTestAccount"), "Invalid column name 'NoSuchColumn'.");
    EXPECT_TRUE(message("Select 'abc").startsWith("Unclosed quotation mark"));
    // The set-up has already stored 1001, so this insert repeats a primary key.
    EXPECT_TRUE(message("INSERT INTO Billing..tbTestAccount (IDNum) VALUES ('1001')").startsWith("Violation of PRIMARY KEY"));
}


// What the reader makes of a statement's text: a string's value with each doubled apostrophe
// read as one (an N'' string marked as such), a word with its capitals (shared when it is
// already in capitals, by the Unicode tables beyond ASCII), and the operators.
TEST(LexerTest, StringsWordsAndOperatorsReadAsWritten) {
    // Each entry pairs a text with the tokens expected from it. In the one made of six
    // apostrophes, the outer two bound the string and the four between them read as two.
    const struct {
        const char* sql;
        std::vector<std::pair<int, QString>> tokens;  // kind, text (a word: text | capitals)
    } cases[] = {
        {"'O''BRIEN'", {{int(tsql::Tok::String), "O'BRIEN"}}},
        {"''''''", {{int(tsql::Tok::String), "''"}}},
        {"''", {{int(tsql::Tok::String), ""}}},
        {"N'Ma\u00f1o'", {{int(tsql::Tok::String), u"Ma\u00f1o"_qs}}},
        {"tbBillDailyBill", {{int(tsql::Tok::Ident), "tbBillDailyBill|TBBILLDAILYBILL"}}},
        {"VALUES", {{int(tsql::Tok::Ident), "VALUES|VALUES"}}},
        {"Pe\u00f1a_1", {{int(tsql::Tok::Ident), u"Pe\u00f1a_1|PE\u00d1A_1"_qs}}},
        {"a=b+c-d*e/f%g", {{int(tsql::Tok::Ident), "a|A"}, {int(tsql::Tok::Op), "="}, {int(tsql::Tok::Ident), "b|B"}, {int(tsql::Tok::Op), "+"},
                           {int(tsql::Tok::Ident), "c|C"}, {int(tsql::Tok::Op), "-"}, {int(tsql::Tok::Ident), "d|D"}, {int(tsql::Tok::Op), "*"},
                           {int(tsql::Tok::Ident), "e|E"}, {int(tsql::Tok::Op), "/"}, {int(tsql::Tok::Ident), "f|F"}, {int(tsql::Tok::Op), "%"},
                           {int(tsql::Tok::Ident), "g|G"}}},
    };
    for (const auto& c : cases) {
        // The narrow literals hold letters such as ñ, so they are decoded as UTF-8 before they are
        // read.
        const QString sql = QString::fromUtf8(c.sql);
        SCOPED_TRACE(sql.toStdString());
        const tsql::Tokens t = tsql::tokenize(sql);
        // The reader returns one token more than the entry lists; that last one is left out of the
        // lists and not compared. Being an ASSERT, this also stops the loop below from indexing
        // past the end when the counts differ.
        ASSERT_EQ(t.size(), c.tokens.size() + 1);
        for (size_t k = 0; k < c.tokens.size(); ++k) {
            EXPECT_EQ(int(t[k].kind), c.tokens[k].first);
            QString read = t[k].text;
            // A word is checked with its capitals in the same string: VALUES reads as
            // "VALUES|VALUES". Other tokens are compared by their text alone.
            if (t[k].kind == tsql::Tok::Ident) read += '|' + t[k].upper;
            EXPECT_EQ(read, c.tokens[k].second);
        }
    }
    EXPECT_TRUE(tsql::tokenize(u"N'x'"_qs)[0].unicode);
    EXPECT_FALSE(tsql::tokenize(u"'x'"_qs)[0].unicode);
    // An unclosed string is told with what it held, its doubled apostrophes read as one.
    try {
        // The doubled apostrophe does not close the string, so the text ends while still inside it
        // and the reader must throw.
        tsql::tokenize(u"SELECT 'it''s"_qs);
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Description(), "Unclosed quotation mark after the character string 'it's'.");
    }
}

}  // namespace

namespace {

// Statements that differ only in their literals share one translation; each must still
// see its own values, and values that shape the statement must not be shared.
TEST_F(TSqlTest, StatementsOfOneShapeKeepTheirOwnValues) {
    EXPECT_EQ(one("Select HospNum From Billing..tbTestAccount Where IDNum = '1001'"), "H1");
    // The same statement as above but for the literal. An answer of H1 here would mean the first
    // call's value had been kept with the shared translation.
    EXPECT_EQ(one("Select HospNum From Billing..tbTestAccount Where IDNum = '1002'"), "H2");
    EXPECT_EQ(column("Select IDNum, HospNum From Billing..tbTestAccount Order By 1").join(","), "1001,1002,T003");
    // The numbers in ORDER BY pick columns and are not values to be filled in. By column 1 the
    // rows come as 1001, 1002, T003; by HospNum and then IDNum both H1 accounts come first, giving
    // 1001, T003, 1002.
    EXPECT_EQ(column("Select IDNum, HospNum From Billing..tbTestAccount Order By 2, 1").join(","), "1001,T003,1002");
    EXPECT_EQ(column("Select HospNum From Patient_Data..tbTestPatient Where LastName Like 'S%'").join(","), "H2");
    // A pattern with a leading % is no prefix search, unlike the ones before and after it. DELA
    // CRUZ and O'BRIEN contain an R and Santos does not.
    EXPECT_EQ(column("Select HospNum From Patient_Data..tbTestPatient Where LastName Like '%R%' Order By HospNum").join(","), "H1,H3");
    EXPECT_EQ(column("Select HospNum From Patient_Data..tbTestPatient Where LastName Like 'D%'").join(","), "H1");
    Recordset a = db.Execute("Select Balance As Amount From Billing..tbTestAccount Where IDNum = '1001'");
    // Differs from the query above in its alias as well as its literal. Both recordsets are held
    // at once, and each must keep its own column name.
    Recordset b = db.Execute("Select Balance As Total From Billing..tbTestAccount Where IDNum = '1002'");
    EXPECT_EQ(a.FieldName(0), "Amount");
    EXPECT_EQ(b.FieldName(0), "Total");
    EXPECT_DOUBLE_EQ(b.Fields("Total").toDouble(), 200);
    db.Execute("INSERT INTO Billing..tbTestAccount (IDNum, AdmDate, IsBadDebt) VALUES ('2001', '01/02/2027', 'True')");
    // Same shape as the insert before it, but with the date in ISO order and the opposite bit.
    // Each date must be read by its own spelling: '01/02/2027' is the second of January.
    db.Execute("INSERT INTO Billing..tbTestAccount (IDNum, AdmDate, IsBadDebt) VALUES ('2002', '2027-03-04', 'False')");
    EXPECT_EQ(column("Select AdmDate From Billing..tbTestAccount Where IDNum In ('2001', '2002') Order By IDNum").join(","),
              "2027-01-02 00:00:00,2027-03-04 00:00:00");
    // The bits come back as booleans, which QVariant writes as "true" and "false".
    EXPECT_EQ(column("Select IsBadDebt From Billing..tbTestAccount Where IDNum In ('2001', '2002') Order By IDNum").join(","), "true,false");
}

TEST_F(TSqlTest, ViewsAnswerTheRowsOfTheirQuery) {
    // The view renames a computed column to the name of the column it is computed from, so Town
    // outside the view means the IsNull result.
    db.Run("CREATE VIEW vwTestPersonal AS SELECT IDNum, IsNull(Town, '') AS Town FROM tbTestAccount WHERE AccountNum = 'PERSONAL'");
    EXPECT_EQ(column("Select Town From Billing..vwTestPersonal Order By IDNum").join(","), "Lipa,Calamba");
    // Stored after the view was made and with the account in lower case. The view must find it all
    // the same, since it reads the table at each query and its WHERE ignores case.
    db.Execute("INSERT INTO Billing..tbTestAccount (IDNum, AccountNum, Town) VALUES ('3001', 'personal', 'Tanauan')");
    EXPECT_EQ(one("Select Count(*) From Billing..vwTestPersonal v Where v.IDNum = '3001'"), "1");
}

}  // namespace
