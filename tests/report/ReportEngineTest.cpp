/*
 * Drives the JSON report engine from a report definition to its rows, totals, exports, printed
 * pages and viewer. A definition is written to a file, opened as a report, given parameter values,
 * and asked for its Content, which runs the query and its subreports' queries; the layout, the
 * exports and the viewer work from that. The fixtures fill two small tables whose figures come
 * back throughout the expectations, and the paged fixture adds enough rows for several pages.
 * Expected totals are worked out in whole units of money, and text is compared exactly, so a
 * change of format shows here.
 */
#include "ReportTestSupport.h"
#include "support/ReportLayoutCheck.h"

#include "platform/report/ReportViewer.h"
#include "platform/vb/PrivateFiles.h"
#include "platform/vb/Vb.h"

#include <limits>
#include <QCoreApplication>
#include <QLabel>
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTreeWidget>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace ar;
using namespace ar::test;

namespace {

// A report over a table of accounts: grouped by company, with totals per company and for
// all, and a subreport of payments.
const QByteArray kAccounts = R"({
  "title": "ACCOUNTS",
  "header": ["{ReportTitle}", "{ReportComments}"],
  "subtitle": ["Company {?Company}, from {?From}"],
  "parameters": [
    {"name": "Company", "type": "string", "default": ""},
    {"name": "MinBalance", "type": "number", "default": 0},
    {"name": "From", "type": "date", "default": "01/01/2000"}
  ],
  "tables": [ {"name": "tbRptAccount", "location": "Billing.dbo.tbRptAccount"} ],
  "query": "SELECT Company, IDNum, Name, Balance, AdmDate FROM {table:tbRptAccount} WHERE (Company = {?Company} OR {?Company} = '') AND Balance >= {?MinBalance} AND AdmDate >= {?From} ORDER BY Company, IDNum",
  "columns": [
    {"heading": "Adm. #", "field": "IDNum", "width": 8},
    {"heading": "Name", "field": "Name", "width": 20},
    {"heading": "Admitted", "field": "AdmDate", "format": "mm/dd/yyyy", "width": 10},
    {"heading": "Balance", "field": "Balance", "format": "#,##0.00", "width": 12}
  ],
  "groups": [ {"field": "Company", "heading": "Company {Company}", "footer": "Total {Company}", "totals": ["Balance"]} ],
  "totals": ["Balance"],
  "subreports": [ {
    "name": "Payments",
    "title": "PAYMENTS",
    "parameters": [ {"name": "Company", "type": "string", "default": ""} ],
    "tables": [ {"name": "tbRptPayment", "location": "Billing.dbo.tbRptPayment"} ],
    "query": "SELECT Company, Amount FROM {table:tbRptPayment} WHERE Company = {?Company} OR {?Company} = ''",
    "columns": [ {"heading": "Company", "field": "Company"}, {"heading": "Amount", "field": "Amount", "format": "#,##0.00"} ],
    "totals": ["Amount"]
  } ]
})";

// Each test gets its own call of SetUp, so it may change or delete rows freely. The expectations
// of the tests below depend on the exact three accounts and two payments put in here.
class EngineTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // ACME holds 1,500.50 and 200.00, ZENITH 1,000.00, so the totals are 1,700.50, 1,000.00
        // and 2,700.50; the payments come to 750.00. The apostrophe in O'BRIEN tries the quoting
        // and escaping of each export, and the Ñ in PEÑA the encoding of each. The three dates
        // differ so that a From date can part the rows.
        db.Run(R"(
            CREATE TABLE tbRptAccount (Company varchar(20), IDNum varchar(10), Name varchar(50), Balance money, AdmDate datetime);
            INSERT INTO tbRptAccount VALUES ('ACME', '1001', 'O''BRIEN, PAT', 1500.5, '01/15/2026');
            INSERT INTO tbRptAccount VALUES ('ACME', '1002', 'PEÑA, ANA', 200, '02/01/2026');
            INSERT INTO tbRptAccount VALUES ('ZENITH', '1003', 'CRUZ, JUAN', 1000, '03/10/2026');
            CREATE TABLE tbRptPayment (Company varchar(20), Amount money);
            INSERT INTO tbRptPayment VALUES ('ACME', 700);
            INSERT INTO tbRptPayment VALUES ('ZENITH', 50);
        )");
        // The tables need only exist when the content is read, not when the report is opened, as
        // opening checks the definition alone. The path is kept because most tests open the report
        // from it afresh, each with its own parameter values.
        file = writeReport("Accounts", kAccounts);
    }

    QString file;
};

// Flattens the content to one string per line so that a whole report is compared at once, order
// included. The prefix tells the kind: H, D, F or T. A footer puts its text before the cells, so
// "F:Total ACME||||1,700.50" is the text, one bar, then four cells of which three are empty.
QStringList lineTexts(const report::Content& c) {
    QStringList out;
    for (const auto& line : c.lines) {
        QStringList cells;
        for (const auto& cell : line.cells) cells << cell.text;
        // A group header gives only its text; cells on it would not be seen by these comparisons.
        // There is no default branch, so a new line kind would drop out of the list unless it is
        // added here.
        switch (line.kind) {
        case report::LineKind::GroupHeader: out << "H:" + line.text; break;
        case report::LineKind::Detail: out << "D:" + cells.join('|'); break;
        case report::LineKind::GroupFooter: out << "F:" + line.text + "|" + cells.join('|'); break;
        case report::LineKind::GrandTotal: out << "T:" + line.text + "|" + cells.join('|'); break;
        }
    }
    return out;
}

// A cell's text in the reports' amount patterns: every digit, the thousands, the sign, the
// centavos, to money's ends; a figure with more than centavos is rounded half away from zero.
TEST(CellText, AmountsAreWrittenWholeInTheAmountPatterns) {
    // The integer division drops the last two digits of 9223372036854775807, leaving
    // 9223372036854775800 units: whole centavos, so no rounding comes into these cases, and the
    // negative of it can still be held.
    const qint64 top = std::numeric_limits<qint64>::max() / 100 * 100;  // 922,337,203,685,477.58
    const struct {
        // Money counted in ten-thousandths, 100 units to the centavo: 12350 is 1.2350, halfway
        // between two centavos and written 1.24, while 12345 is 1.2345 and written 1.23.
        qint64 units;
        const char* format;
        const char* text;
    } cases[] = {
        {0, "#,##0.00", "0.00"},
        {100, "#,##0.00", "0.01"},
        {-100, "#,##0.00", "-0.01"},
        {5000, "#,##0.00", "0.50"},
        {9999900, "#,##0.00", "999.99"},
        {10000000, "#,##0.00", "1,000.00"},
        {-12345678900, "#,##0.00", "-1,234,567.89"},
        {10000000100, "#,##0.00", "1,000,000.01"},
        {top, "#,##0.00", "922,337,203,685,477.58"},
        {-top, "#,##0.00", "-922,337,203,685,477.58"},
        {-12345678900, "0.00", "-1234567.89"},
        {top, "0.00", "922337203685477.58"},
        {0, "0.00", "0.00"},
        // More than centavos: rounded as the general pattern rounds.
        {12345, "#,##0.00", "1.23"},
        {12350, "#,##0.00", "1.24"},
        {-12350, "#,##0.00", "-1.24"},
        {10000000050, "0.00", "1000000.01"},
        // Other amount patterns.
        {12345678900, "###,###.00", "1,234,567.89"},
        {12345678900, "#,##0", "1,234,568"},
    };
    // The units are printed with the pattern on a failure, since several cases share a figure or a
    // pattern and neither alone tells them apart.
    for (const auto& c : cases)
        EXPECT_EQ(report::cellText(QVariant::fromValue(Currency::fromUnits(c.units)), c.format), c.text) << c.units << " " << c.format;
    EXPECT_EQ(report::cellText(QVariant(1234.5), "#,##0.00"), "1,234.50") << "a double";
    EXPECT_EQ(report::cellText(QVariant(qlonglong(-1234)), "#,##0.00"), "-1,234.00") << "a whole number";
    // A missing value gives an empty cell, not 0.00, so the reader can tell "no amount" from "an
    // amount of nothing".
    EXPECT_EQ(report::cellText(QVariant(), "#,##0.00"), "") << "no value";
}

// Covers the way from a parameter's value to the text of the query: strings quoted with
// apostrophes doubled, numbers bare, dates quoted as mm/dd/yyyy, and the table name replaced by
// its location.
TEST_F(EngineTest, ParametersEnterTheQueryAsLiteralsOfTheirType) {
    auto report = open(file);
    ASSERT_EQ(report->ParameterFields().size(), 3u);
    // The value would close the literal after AC and make the condition true for every row if its
    // apostrophes went in as they are. Doubled, it is one odd company name that no row has, hence
    // no records.
    report->ParameterFields()[0].SetCurrentValue("AC'ME' OR 1=1 --");
    report->ParameterFields()[1].SetCurrentValue(QVariant(qint16(150)));
    report->ParameterFields()[2].SetCurrentValue("01/20/2026");
    // Cleared just before the content is read, so that the count and the first entry below belong
    // to the report's own queries and not to the fixture's inserts.
    db.ClearLog();
    EXPECT_EQ(report->Content().recordCount, 0);  // the apostrophes stayed inside the literal
    // The subreport's query runs although the main query found nothing, so the log holds two
    // statements even here.
    ASSERT_EQ(db.Log().size(), 2);  // the report's query, then its subreport's
    EXPECT_EQ(db.Log().first().toStdString(),
              "SELECT Company, IDNum, Name, Balance, AdmDate FROM Billing.dbo.tbRptAccount WHERE (Company = 'AC''ME'' OR 1=1 --' OR "
              "'AC''ME'' OR 1=1 --' = '') AND Balance >= 150 AND AdmDate >= '01/20/2026' ORDER BY Company, IDNum");

    // A new value after the content was read makes the next Content() run the query again. The
    // other two values stand: 1001 was admitted 01/15/2026, before the From date of 01/20/2026,
    // and drops out; 1002 has 200.00, at least the 150 asked for, and stays.
    report->ParameterFields()[0].SetCurrentValue("ACME");
    EXPECT_EQ(lineTexts(report->Content()), (QStringList{"H:Company ACME", "D:1002|PEÑA, ANA|02/01/2026|200.00",
                                                         "F:Total ACME||||200.00", "T:Grand Total||||200.00"}));
}

// An amount handed as money enters the query with every digit: money's top figure finds
// the one row that holds it, not its neighbour a double would make of both.
TEST_F(EngineTest, AMoneyParameterEntersTheQueryWithEveryDigit) {
    // The two balances are one ten-thousandth apart. At this size neighbouring doubles are 0.125
    // apart, so a value that passed through a double would no longer tell these rows from each
    // other.
    db.Run("INSERT INTO tbRptAccount VALUES ('TOP', '2001', 'TOP, ONE', 922337203685477.5807, '01/15/2026');"
           "INSERT INTO tbRptAccount VALUES ('TOP', '2002', 'NEXT, ONE', 922337203685477.5806, '01/15/2026');");
    auto report = open(file);
    // Parameter 1 is MinBalance, and the condition is "at least": with the greatest amount money
    // holds only row 2001 can answer. A literal rounded down would let 2002 in, and one rounded up
    // would find neither.
    report->ParameterFields()[1].SetCurrentValue(QVariant::fromValue(Currency::fromUnits(std::numeric_limits<qint64>::max())));
    db.ClearLog();
    EXPECT_EQ(lineTexts(report->Content()),
              (QStringList{"H:Company TOP", "D:2001|TOP, ONE|01/15/2026|922,337,203,685,477.58", "F:Total TOP||||922,337,203,685,477.58",
                           "T:Grand Total||||922,337,203,685,477.58"}));
    ASSERT_FALSE(db.Log().isEmpty());
    EXPECT_TRUE(db.Log().first().contains("Balance >= 922337203685477.5807")) << db.Log().first().toStdString();
    // So does an amount handed as its text.
    report->ParameterFields()[1].SetCurrentValue("922,337,203,685,477.5807");
    // The log is cleared again, otherwise its first entry would still be the query of the Currency
    // value and the check below would prove nothing about the text. The thousands separators must
    // be gone from the literal, as SQL would read them as commas.
    db.ClearLog();
    EXPECT_EQ(report->Content().recordCount, 1);
    EXPECT_TRUE(db.Log().first().contains("Balance >= 922337203685477.5807")) << db.Log().first().toStdString();
}

// No parameter is set here, so each takes its default. An empty Company satisfies the second half
// of the condition and lets all companies through, and shows as nothing in the subtitle, which
// leaves "Company , from".
TEST_F(EngineTest, GroupsTotalsAndTheReportTextsAsTheRowsCome) {
    auto report = open(file);
    // Set before Content() is read, because the header lines are filled from these two through
    // {ReportTitle} and {ReportComments} when the content is made.
    report->ReportTitle = "TEST HOSPITAL";
    report->ReportComments = "1 Test Street";
    const report::Content& c = report->Content();
    EXPECT_EQ(c.header, (QStringList{"TEST HOSPITAL", "1 Test Street"}));
    EXPECT_EQ(c.subtitle, (QStringList{"Company , from 01/01/2000"}));
    EXPECT_EQ(lineTexts(c), (QStringList{"H:Company ACME", "D:1001|O'BRIEN, PAT|01/15/2026|1,500.50", "D:1002|PEÑA, ANA|02/01/2026|200.00",
                                         "F:Total ACME||||1,700.50", "H:Company ZENITH", "D:1003|CRUZ, JUAN|03/10/2026|1,000.00",
                                         "F:Total ZENITH||||1,000.00", "T:Grand Total||||2,700.50"}));
    ASSERT_EQ(c.subreports.size(), 1u);
    // The subreport has a Company parameter of its own, with its own empty default, so both
    // payments are listed: 700.00 and 50.00 make 750.00. It has no groups, hence no H or F lines.
    EXPECT_EQ(lineTexts(c.subreports[0]), (QStringList{"D:ACME|700.00", "D:ZENITH|50.00", "T:Grand Total||750.00"}));
}

// Money's totals are exact at every size money holds, and a total past money's top is
// refused by the report's name: no figure is printed that money cannot hold.
struct MoneyTotalCase {
    const char* name;
    const char* rows;        // INSERTs into tbRptAccount
    QStringList lines;       // the report's lines, when it is made
    // Exactly one outcome is meant for each case: a null pointer here means the report is made
    // with the lines above, and a sentence means it is refused and the lines are left empty.
    const char* refusal;     // else the sentence it is refused with
};

// Only the finished sum is held against money's range, not the running one, and it is the full
// amounts that are added, not their rounded texts.
TEST_F(EngineTest, MoneyTotalsAreExactAndAreRefusedPastMoneysTop) {
    // In the first case 12,345,678,901,234.56 + 0.01 + 0.0051 is .5751, shown as .58. In the
    // second .5707 + .01 reaches .5807, the very top. In the third the sum stands at twice the top
    // after two rows and comes back to the top with the third. In the last .5807 + .01 is .5907, a
    // centavo over, and the refusal names the first line that passes the top, the group's and not
    // the grand total.
    const MoneyTotalCase cases[] = {
        {"sixteen digits beside centavos",
         "INSERT INTO tbRptAccount VALUES ('ACME', '1', 'A', 12345678901234.56, '01/15/2026');"
         "INSERT INTO tbRptAccount VALUES ('ACME', '2', 'B', 0.01, '01/15/2026');"
         "INSERT INTO tbRptAccount VALUES ('ZENITH', '3', 'C', 0.0051, '01/15/2026');",
         {"H:Company ACME", "D:1|A|01/15/2026|12,345,678,901,234.56", "D:2|B|01/15/2026|0.01", "F:Total ACME||||12,345,678,901,234.57",
          "H:Company ZENITH", "D:3|C|01/15/2026|0.01", "F:Total ZENITH||||0.01", "T:Grand Total||||12,345,678,901,234.58"},
         nullptr},
        {"money's top reached exactly",
         "INSERT INTO tbRptAccount VALUES ('ACME', '1', 'A', 922337203685477.5707, '01/15/2026');"
         "INSERT INTO tbRptAccount VALUES ('ACME', '2', 'B', 0.01, '01/15/2026');",
         {"H:Company ACME", "D:1|A|01/15/2026|922,337,203,685,477.57", "D:2|B|01/15/2026|0.01", "F:Total ACME||||922,337,203,685,477.58",
          "T:Grand Total||||922,337,203,685,477.58"},
         nullptr},
        {"past the top and back within a group",
         "INSERT INTO tbRptAccount VALUES ('ACME', '1', 'A', 922337203685477.5807, '01/15/2026');"
         "INSERT INTO tbRptAccount VALUES ('ACME', '2', 'B', 922337203685477.5807, '01/15/2026');"
         "INSERT INTO tbRptAccount VALUES ('ACME', '3', 'C', -922337203685477.5807, '01/15/2026');",
         {"H:Company ACME", "D:1|A|01/15/2026|922,337,203,685,477.58", "D:2|B|01/15/2026|922,337,203,685,477.58",
          "D:3|C|01/15/2026|-922,337,203,685,477.58", "F:Total ACME||||922,337,203,685,477.58", "T:Grand Total||||922,337,203,685,477.58"},
         nullptr},
        {"two groups whose grand total passes the top",
         "INSERT INTO tbRptAccount VALUES ('ACME', '1', 'A', 12345678901234.56, '01/15/2026');"
         "INSERT INTO tbRptAccount VALUES ('ZENITH', '2', 'B', 922337203685477.5807, '01/15/2026');",
         {},
         "The report \"ACCOUNTS\" cannot be made: its \"Balance\" total on the line \"Grand Total\" comes to 934,682,882,586,712.14, "
         "more than the largest amount money holds (922,337,203,685,477.58)."},
        {"one group past the top by a centavo",
         "INSERT INTO tbRptAccount VALUES ('ACME', '1', 'A', 922337203685477.5807, '01/15/2026');"
         "INSERT INTO tbRptAccount VALUES ('ACME', '2', 'B', 0.01, '01/15/2026');",
         {},
         "The report \"ACCOUNTS\" cannot be made: its \"Balance\" total on the line \"Total ACME\" comes to 922,337,203,685,477.59, "
         "more than the largest amount money holds (922,337,203,685,477.58)."},
    };
    for (const MoneyTotalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows of the case before, or the fixture's three, would enter the totals, so the
        // table is emptied first.
        db.Run(QString("DELETE FROM tbRptAccount;") + c.rows);
        auto report = open(file);
        // MinBalance is 0 by default, which would filter out the negative row of the case that
        // passes the top and comes back. The least amount money holds lets every row in.
        report->ParameterFields()[1].SetCurrentValue(QVariant::fromValue(Currency::fromUnits(std::numeric_limits<qint64>::min())));
        try {
            const report::Content& content = report->Content();
            // Reached only when the report was made, so a refusal that was expected but did not
            // come fails here; the catch below holds the opposite check.
            EXPECT_EQ(c.refusal, nullptr);
            EXPECT_EQ(lineTexts(content), c.lines);
            // Cell 3 is the Balance column. Detail and total cells alike must still carry a
            // Currency as their value, since a total turned into a double would print well at
            // small sizes and lose centavos at large ones. Group headers are passed over, as they
            // have no amounts.
            for (const auto& line : content.lines)
                if (line.kind != report::LineKind::GroupHeader)
                    EXPECT_EQ(line.cells[3].value.metaType(), QMetaType::fromType<Currency>()) << line.text.toStdString();
        } catch (const ReportError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.Description().toStdString();
            EXPECT_EQ(e.Description().toStdString(), c.refusal);
        }
    }
    // A sum the server itself cannot hold is told by the report's name too.
    db.Run("DELETE FROM tbRptAccount;"
           "INSERT INTO tbRptAccount VALUES ('ACME', '1', 'A', 922337203685477.5807, '01/15/2026');"
           "INSERT INTO tbRptAccount VALUES ('ACME', '2', 'B', 0.01, '01/15/2026');");
    // Here the adding is done by SUM in the query, so the overflow arises in the server while the
    // query runs and not in the engine's own totals. The engine must still name the report, and it
    // adds the server's sentence at the end.
    auto summed = open(writeReport("Summed", R"({"title": "SUMMED BY COMPANY", "tables": [{"name": "tbRptAccount", "location": "Billing.dbo.tbRptAccount"}],
        "query": "SELECT Company, SUM(Balance) AS Balance FROM {table:tbRptAccount} GROUP BY Company",
        "columns": [{"heading": "Company", "field": "Company"}, {"heading": "Balance", "field": "Balance", "format": "#,##0.00"}]})"));
    try {
        summed->Content();
        // Without this line a report that was made after all would leave the try block quietly and
        // the test would pass. It records the failure and goes on, where FAIL() would end the test
        // and skip the cases that follow.
        ADD_FAILURE() << "a sum past money's top was made";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.Description().toStdString(),
                  "The report \"SUMMED BY COMPANY\" cannot be made: its amounts add up to more than the largest amount money holds "
                  "(922,337,203,685,477.58). The server said: Arithmetic overflow error converting expression to data type money.");
    }
    // The data folder's storage refusing the report's query (another copy's lock held past
    // the wait, a full disk) is told as the report that could not be made: nothing the clerk
    // entered is said to be kept, as the window that asked for it may have closed.
    const struct {
        const char* name;
        // The SQLite result code that the query is made to fail with; it stands in for a real lock
        // or a full disk, which a test could not bring about reliably.
        int code;
        const char* refusal;
    } storage[] = {
        {"locked past the wait", SQLITE_BUSY,
         "The report \"REFUSED\" could not be made: the data is locked by another copy of the program; try again when the "
         "other copy has finished."},
        {"a full disk", SQLITE_FULL,
         "The report \"REFUSED\" could not be made: the disk that holds the data folder is full; try again when this is mended."},
    };
    for (const auto& c : storage) {
        SCOPED_TRACE(c.name);
        // Adds an SQL function to the test server's own SQLite connection that does nothing but
        // fail with the case's code. The code travels as the user-data pointer itself, cast to and
        // from an integer, so there is nothing to allocate or free. Registering the same name with
        // the same argument count again replaces the earlier one, so the second case gets its own
        // code.
        sqlite3_create_function(db.server().Handle(), "storage_refuses", 0, SQLITE_UTF8, reinterpret_cast<void*>(qintptr(c.code)),
                                [](sqlite3_context* ctx, int, sqlite3_value**) {
                                    // Makes the statement that called the function stop with this
                                    // result code, so that the engine meets it as it would meet
                                    // SQLite's own error.
                                    sqlite3_result_error_code(ctx, int(reinterpret_cast<qintptr>(sqlite3_user_data(ctx))));
                                },
                                nullptr, nullptr);
        // The function is called once per row read, so the table must hold a row for the failure
        // to happen; the two rows of the step above are still there.
        auto refused = open(writeReport("Refused", R"({"title": "REFUSED", "tables": [{"name": "tbRptAccount", "location": "Billing.dbo.tbRptAccount"}],
            "query": "SELECT IDNum, storage_refuses() AS Refused FROM {table:tbRptAccount}",
            "columns": [{"heading": "Adm", "field": "IDNum"}]})"));
        try {
            refused->Content();
            ADD_FAILURE() << "the report was made";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.Description().toStdString(), c.refusal);
        }
    }
    // Amounts a query hands over as doubles (a procedure whose sums' types the server cannot
    // tell) are read as the amounts they stand for, added exactly and refused past the top.
    auto floats = open(writeReport("Floats", R"({"title": "AS DOUBLES", "tables": [{"name": "tbRptAccount", "location": "Billing.dbo.tbRptAccount"}],
        "query": "SELECT IDNum, CAST(Balance AS float) AS Balance, CAST(Balance AS float) AS Plain FROM {table:tbRptAccount} ORDER BY IDNum",
        "columns": [{"heading": "Adm", "field": "IDNum"}, {"heading": "Balance", "field": "Balance", "format": "#,##0.00"},
                    {"heading": "Plain", "field": "Plain"}], "totals": ["Balance"]})"));
    // The rows are replaced after the report is opened but before its content is first read, which
    // is early enough, as opening runs no query.
    db.Run("DELETE FROM tbRptAccount;"
           "INSERT INTO tbRptAccount VALUES ('ACME', '1', 'A', 12345678901234.56, '01/15/2026');"
           "INSERT INTO tbRptAccount VALUES ('ACME', '2', 'B', 0.01, '01/15/2026');");
    // Both columns hold the same double. With an amount pattern it is read as the amount .56;
    // without one it is written with 15 significant digits, 12345678901234.6. The total is exact,
    // .57, and the bar at its end is the empty cell under Plain, which has no total.
    EXPECT_EQ(lineTexts(floats->Content()),
              (QStringList{"D:1|12,345,678,901,234.56|12345678901234.6", "D:2|0.01|0.01", "T:Grand Total||12,345,678,901,234.57|"}));
    db.Run("INSERT INTO tbRptAccount VALUES ('ACME', '3', 'C', 922337203685477.5, '01/15/2026');");
    // The rows changed but no parameter did, so Refresh() is what makes the next Content() read
    // them. The sum is now 934,682,882,586,712.07, past the top.
    floats->Refresh();
    EXPECT_THROW(floats->Content(), ReportError);
}

struct ValueCase {
    const char* name;
    const char* type;
    QVariant value;
    bool accepted;
};

// A value is judged when it is set and not when the query is built, so the caller learns at once
// which parameter is wrong. A value of another type is taken if it can stand for the declared one,
// as the number 12 for text or "1,234.50" for a number.
TEST_F(EngineTest, AParameterFieldTakesOnlyValuesOfItsType) {
    const ValueCase cases[] = {
        {"text into text", "string", QVariant("ACME"), true},
        {"number into text", "string", QVariant(12), true},
        {"16-bit number into number", "number", QVariant(qint16(2026)), true},
        {"numeric text into number", "number", QVariant("1,234.50"), true},
        {"letters into number", "number", QVariant("20x6"), false},
        {"date into date", "date", QVariant(QDate(2026, 3, 1)), true},
        {"date text into date", "date", QVariant("03/01/2026"), true},
        {"impossible date", "date", QVariant("02/30/2026"), false},
        {"text into date", "date", QVariant("soon"), false},
        {"null into text", "string", QVariant(), false},
    };
    for (const ValueCase& c : cases) {
        // The field is built alone, without a report and without a default, so that it has a value
        // afterwards only if SetCurrentValue took the one given.
        ParameterField field("P", c.type, QVariant());
        bool accepted = true;
        QString message;
        try {
            field.SetCurrentValue(c.value);
        } catch (const ReportError& e) {
            accepted = false;
            message = e.Description();
        }
        EXPECT_EQ(accepted, c.accepted) << c.name;
        // A refused value must leave the field as it was, here without any value; half taken, it
        // would be used by the next run of the report.
        EXPECT_EQ(field.HasCurrentValue(), c.accepted) << c.name;
        if (!c.accepted) {
            // The message has to name the parameter, as a report may have several and the caller
            // sets them one after another.
            EXPECT_TRUE(message.contains("'P'")) << c.name << ": " << message.toStdString();
        }
    }
}

// Such a definition is valid and opens, since the caller may still give the value. The lack is
// found when the content is asked for.
TEST_F(EngineTest, AParameterWithNeitherValueNorDefaultStopsTheReport) {
    auto report = open(writeReport("NoDefault", R"({"parameters": [{"name": "Code", "type": "string"}],
        "query": "SELECT {?Code} AS Code", "columns": [{"heading": "Code", "field": "Code"}]})"));
    try {
        report->Content();
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.Description().contains("'Code' has no value")) << e.Description().toStdString();
    }
    // The failed attempt must not spoil the report: the same object gives its content once the
    // value is there.
    report->ParameterFields()[0].SetCurrentValue("X1");
    EXPECT_EQ(report->Content().lines.at(0).cells.at(0).text, "X1");
}

TEST_F(EngineTest, SubreportsByNameAndTheirErrors) {
    auto report = open(file);
    // Subreports are found by name whatever the case, and asking twice gives the same object. That
    // matters for the next step, as a value set on one copy would not reach another.
    auto payments = report->OpenSubreport("payments");
    EXPECT_EQ(payments, report->OpenSubreport("Payments"));
    // Sets the subreport's own Company, which is separate from the main report's parameter of the
    // same name. The main report's content picks it up when it runs its subreports.
    payments->ParameterFields()[0].SetCurrentValue("ZENITH");
    EXPECT_EQ(lineTexts(report->Content().subreports[0]), (QStringList{"D:ZENITH|50.00", "T:Grand Total||50.00"}));
    try {
        report->OpenSubreport("Refunds");
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.Description().startsWith("Invalid subreport name")) << e.Description().toStdString();
        EXPECT_TRUE(e.Description().contains("'Refunds'"));
    }
}

TEST_F(EngineTest, ReportNamesAreReadFromDiskThenTheSiteThenTheDefaultFolder) {
    // A file beside the name wins; the program's own copies serve every other folder.
    EXPECT_EQ(ResolveReportFile(file), dir.filePath("REPORTS_TEST/Accounts.json"));
    // The name is given as a Windows path with backslashes, another case and the .RPT extension,
    // and still leads to Accounts.json on disk.
    EXPECT_EQ(ResolveReportFile(dir.path() + "\\REPORTS_TEST\\accounts.RPT"), dir.filePath("REPORTS_TEST/Accounts.json"));
    // The folder does not exist, so only the file's base name counts, and the copy built into the
    // program as a Qt resource (the \":/\" path) answers.
    EXPECT_EQ(ResolveReportFile("/nowhere/REPORTS_QTN/BlockListedPatients.rpt"), ":/reports/DEFAULT/BlockListedPatients.json");
    EXPECT_EQ(ResolveReportFile("/nowhere/build/agingspecification.rpt"), ":/reports/DEFAULT/agingspecification.json");
    EXPECT_FALSE(ReportFileExists("/nowhere/REPORTS_QTN/NoSuchReport.rpt"));

    const QString missing = "/nowhere/REPORTS_QTN/NoSuchReport.rpt";
    try {
        ReportApplication().OpenReport(missing, 1);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.Description(), "File not found: the report file '" + missing + "' does not exist.");
    }
}

// A definition is checked as a whole when it is opened, before any query runs, so that a mistake
// in it is told with the file's name and not as an SQL error in the middle of a report.
TEST_F(EngineTest, ABrokenReportFileIsRefusedWhenOpened) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"not JSON", "{ title: "},
        {"unknown parameter in the query", R"({"query": "SELECT {?Nope}", "columns": [{"heading": "A", "field": "A"}]})"},
        {"unknown parameter type", R"({"parameters": [{"name": "A", "type": "money"}], "query": "SELECT 1", "columns": [{"field": "A"}]})"},
        {"total of no column", R"({"query": "SELECT 1 AS A", "columns": [{"field": "A"}], "totals": ["B"]})"},
        {"no query", R"({"columns": [{"field": "A"}]})"},
    };
    for (const auto& [name, json] : cases) {
        // The same file name is written over for each case, so each must be read anew from disk
        // when it is opened.
        const QString broken = writeReport("Broken", json);
        try {
            ReportApplication().OpenReport(broken, 1);
            ADD_FAILURE() << name << ": opened";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.Description().startsWith("The report file '" + broken + "' is not valid")) << name;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Exports

TEST_F(EngineTest, ExcelExportsAreWorkbooksUnderTheNameGivenWithXlsx) {
    // Both Excel format codes give the same kind of workbook; only the code the caller passes
    // differs.
    for (int format : {crEFTExcel80, crEFTExcel50}) {
        auto report = open(file);
        report->ReportTitle = "TEST HOSPITAL";
        ExportOptions& options = report->GetExportOptions();
        options.DestinationType = crEDTDiskFile;
        options.FormatType = format;
        // The format's code is part of the name, so the second round cannot pass by finding the
        // first round's file.
        options.DiskFileName = dir.filePath(QString("accounts%1.xls").arg(format));
        const QString written = report->Export();
        // The .xls asked for becomes .xlsx, to match what is in the file. Callers must therefore
        // use the path Export() returns and not the one they put in the options.
        EXPECT_EQ(written, dir.filePath(QString("accounts%1.xlsx").arg(format)));
        // These four bytes open a zip archive, which an .xlsx workbook is.
        EXPECT_TRUE(readFile(written).startsWith("PK\x03\x04"));

        // The contents can be read only with the unzip tool. Part names stand uncompressed in a
        // zip archive even when the parts are compressed, so without the tool their presence can
        // at least be looked for in the raw bytes.
        if (QStandardPaths::findExecutable("unzip").isEmpty()) {
            // Without unzip, the archive must at least hold the workbook's parts.
            EXPECT_TRUE(readFile(written).contains("xl/worksheets/sheet1.xml"));
            continue;
        }
        const QByteArray strings = unzipMember(written, "xl/sharedStrings.xml");
        const QByteArray sheet = unzipMember(written, "xl/worksheets/sheet1.xml");
        ASSERT_FALSE(sheet.isEmpty()) << "unzip could not read the workbook";
        // XML allows an apostrophe in text both as it is and as &apos;, so either spelling is
        // accepted. The list reaches from the header to the subreport's title, to show that every
        // section of the report is on the sheet.
        for (const char* text : {"TEST HOSPITAL", "Company ACME", "O&apos;BRIEN, PAT", "PEÑA, ANA", "Total ZENITH", "PAYMENTS"})
            EXPECT_TRUE(strings.contains(text) || strings.contains(QByteArray(text).replace("&apos;", "'"))) << text;
        // Amounts are numbers of the sheet, not texts; dates are dates (day numbers) shown
        // with the report's pattern.
        EXPECT_TRUE(sheet.contains("<v>1500.5</v>"));
        // The grand total, 1,500.50 + 200 + 1,000. It stands in the sheet as a plain number,
        // without the thousands separator that its format adds on screen.
        EXPECT_TRUE(sheet.contains("<v>2700.5</v>"));
        EXPECT_TRUE(sheet.contains("<v>46037</v>"));  // 01/15/2026
        // Excel keeps a date as a day count, 46037 for 01/15/2026, and the pattern in the styles
        // makes it look like a date. Found among the strings, it would be text that Excel can
        // neither sort nor reckon with as a date.
        EXPECT_FALSE(strings.contains("01/15/2026"));
        EXPECT_TRUE(unzipMember(written, "xl/styles.xml").contains("formatCode=\"mm/dd/yyyy\""));
        EXPECT_TRUE(unzipMember(written, "xl/styles.xml").contains("formatCode=\"#,##0.00\""));
    }
}

TEST_F(EngineTest, PlainTextExportsFixedWidthColumns) {
    auto report = open(file);
    ExportOptions& options = report->GetExportOptions();
    options.DestinationType = crEDTDiskFile;
    options.FormatType = crEFTText;
    options.DiskFileName = dir.filePath("accounts.txt");
    EXPECT_EQ(report->Export(), dir.filePath("accounts.txt"));
    // The file holds one byte per character, read back as Latin-1, so Ñ takes one place and the
    // columns after PEÑA stay in line.
    const QStringList lines = QString::fromLatin1(readFile(dir.filePath("accounts.txt"))).split("\r\n");
    // The columns are 8, 20, 10 and 12 wide with one space between: the name starts after 9
    // characters, the date after 30, and the amount is set to the right in the last 12. A total's
    // text runs over the empty cells before its amount, and the amount ends in the same place.
    EXPECT_TRUE(lines.contains("1001     O'BRIEN, PAT         01/15/2026     1,500.50"));
    EXPECT_TRUE(lines.contains("1002     PEÑA, ANA            02/01/2026       200.00"));
    EXPECT_TRUE(lines.contains("Total ZENITH                                 1,000.00"));
    EXPECT_TRUE(lines.contains("Grand Total                                  2,700.50"));
}

TEST_F(EngineTest, RichTextExportsAValidDocument) {
    auto report = open(file);
    ExportOptions& options = report->GetExportOptions();
    options.DestinationType = crEDTDiskFile;
    options.FormatType = crEFTRichText;
    options.DiskFileName = dir.filePath("accounts.rtf");
    report->Export();
    const QByteArray rtf = readFile(dir.filePath("accounts.rtf"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    // In RTF every group opened by a brace must be closed, or a word processor refuses the
    // document or loses its end. The depth must finish at 0, and its lowest point must be 0 too,
    // as "}{" balances in number but not in order.
    int depth = 0, lowest = 0;
    // Escaped braces are text and not groups, so they are taken out before the counting.
    const QByteArray groups = QByteArray(rtf).replace("\\{", "").replace("\\}", "");
    for (char ch : groups) {
        if (ch == '{') ++depth;
        if (ch == '}') lowest = std::min(lowest, --depth);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(lowest, 0);
    // Ñ is character 209, written as a Unicode escape; the question mark after it is what a reader
    // without Unicode shows instead.
    EXPECT_TRUE(rtf.contains("PE\\u209?A, ANA"));
    EXPECT_TRUE(rtf.contains("1,500.50\\cell"));
    EXPECT_TRUE(rtf.contains("\\row"));
}

TEST_F(EngineTest, ExportsThatCannotBeDoneFailWithTheirReason) {
    struct Case {
        const char* name;
        int destination;
        int format;
        QString path;
        // A part of the expected message that only this reason would give, so that a case cannot
        // pass by failing for another cause.
        const char* says;
    };
    // The first two give a code the export does not know, and the message repeats it. The file
    // name of two spaces counts as none. The last two try the text and the Excel writer separately
    // against the same obstacle.
    const Case cases[] = {
        {"other destination", 2, crEFTExcel80, dir.filePath("a.xls"), "destination 2"},
        {"unknown format", crEDTDiskFile, 31, dir.filePath("a.pdf"), "format 31"},
        {"no file name", crEDTDiskFile, crEFTText, "  ", "No export file name"},
        // A folder that cannot be made: a file of that name stands in its way.
        {"folder impossible, text", crEDTDiskFile, crEFTText, dir.filePath("blocked/a.txt"), "cannot be made"},
        {"folder impossible, Excel", crEDTDiskFile, crEFTExcel80, dir.filePath("blocked/a.xls"), "cannot be made"},
    };
    {
        // An ordinary file named "blocked" makes a folder of that name impossible. The braces
        // close it before the exports begin.
        QFile blocker(dir.filePath("blocked"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    for (const Case& c : cases) {
        auto report = open(file);
        report->GetExportOptions() = {c.destination, c.format, c.path};
        try {
            report->Export();
            ADD_FAILURE() << c.name << ": exported";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.Description().contains(c.says)) << c.name << ": " << e.Description().toStdString();
        }
    }
    // A folder that is missing (a documents folder never opened yet) is made for the file.
    for (const int format : {int(crEFTText), int(crEFTExcel80)}) {
        auto report = open(file);
        const QString path = dir.filePath(QStringLiteral("My Documents %1/exports/a.xls").arg(format));
        report->GetExportOptions() = {crEDTDiskFile, format, path};
        // For Excel the written file ends in .xlsx and not .xls, so the check below looks for the
        // returned path. Two levels of folders are missing here, and both must be made.
        const QString written = report->Export();
        EXPECT_TRUE(QFileInfo::exists(written)) << written.toStdString();
    }
}

// The mode bits of a file or folder (0600, 0700, ...).
unsigned modeOf(const QString& path) {
    // A file that is not there gives 0, which equals none of the modes expected below, so a
    // missing file fails the check as a wrong mode would. The mask keeps the permission bits with
    // the set-id and sticky bits and leaves out the file type.
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
}

// An export and a report printed to a file hold patients' data: their user's alone (600), and
// a folder made for them too (700), under a umask that would let the group read them; a file
// there before with a wider mode is narrowed before it is written again.
TEST_F(EngineTest, FilesWrittenWithPatientsDataAreTheUsersAloneWhateverTheUmask) {
    // With this umask a file created with the usual 0666 comes out as 0664 and a folder as 0775,
    // both open to the group. The 0600 and 0700 expected below can therefore come only from the
    // writer itself.
    const mode_t umaskBefore = ::umask(002);
    struct Case {
        const char* name;
        int format;  // 0: printed to a PDF file
        QString path;
        unsigned existingMode;  // 0: no file there before
    };
    // The older Excel file is named .xlsx from the start, because that is where the export ends
    // up; an older .xls would be left untouched and prove nothing.
    const Case cases[] = {
        {"Excel", crEFTExcel80, dir.filePath("accounts.xls"), 0},
        {"plain text", crEFTText, dir.filePath("accounts.txt"), 0},
        {"rich text", crEFTRichText, dir.filePath("accounts.rtf"), 0},
        {"plain text over an older export", crEFTText, dir.filePath("older.txt"), 0664},
        {"Excel over an older export", crEFTExcel80, dir.filePath("older.xlsx"), 0644},
        {"in folders made for it", crEFTText, dir.filePath("Documents/exports/a.txt"), 0},
        {"a statement printed to a PDF file", 0, dir.filePath("statement.pdf"), 0},
        {"printed over an older PDF", 0, dir.filePath("older.pdf"), 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.existingMode) {
            QFile older(c.path);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write("older");
            older.close();
            // The mode is set by chmod and not left to the creation of the file, as the umask
            // takes part in that but not in chmod, so the case starts from exactly the mode it
            // states.
            ASSERT_EQ(::chmod(QFile::encodeName(c.path).constData(), c.existingMode), 0);
        }
        auto report = open(file);
        QString written = c.path;
        if (c.format == 0) {
            // A print goes to a file when the printer has an output file name. The program's
            // printer is shared, so its former name is put back for the cases and checks that
            // follow.
            QPrinter* printer = ui().printer();
            const QString before = printer->outputFileName();
            printer->setOutputFileName(c.path);
            report->PrintOut();
            printer->setOutputFileName(before);
            EXPECT_TRUE(readFile(c.path).startsWith("%PDF"));
        } else {
            report->GetExportOptions() = {crEDTDiskFile, c.format, c.path};
            written = report->Export();
            EXPECT_NE(readFile(written), "older");
        }
        // The returned path is checked, as an Excel export may have changed the extension. Octal
        // output makes a wrong mode readable on a failure.
        EXPECT_EQ(modeOf(written), 0600u) << std::oct << modeOf(written);
    }
    EXPECT_EQ(modeOf(dir.filePath("Documents")), 0700u);
    EXPECT_EQ(modeOf(dir.filePath("Documents/exports")), 0700u);
    // A file made for a writer that then fails is not left behind, empty, as if written.
    {
        // The writer gives up here without finishing: the object goes out of scope at the end of
        // the block, and its destructor has to take the file away.
        PrivateFile failed(dir.filePath("failed.txt"));
        EXPECT_TRUE(failed.ok());
        // The narrow mode holds from the moment the file exists, before anything is written to it,
        // so there is no moment when others could read part of the data.
        EXPECT_EQ(modeOf(dir.filePath("failed.txt")), 0600u);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("failed.txt")));
    ::umask(umaskBefore);
}

// ---------------------------------------------------------------------------------------------
// Pages, printing and the viewer

class PagedTest : public EngineTest {
protected:
    // Adds 120 accounts each of BETA and GAMMA, numbered 5000 to 5239, to the three of the base
    // fixture. In the query's order that makes four groups, ACME, BETA, GAMMA and ZENITH, at
    // indexes 0 to 3, which the tests below rely on.
    void SetUp() override {
        EngineTest::SetUp();
        QStringList rows;
        for (int i = 0; i < 240; ++i)
            rows << QString("INSERT INTO tbRptAccount VALUES ('%1', '%2', 'PATIENT %2', %3, '04/01/2026');")
                        .arg(i < 120 ? "BETA" : "GAMMA")
                        .arg(5000 + i)
                        .arg(i);
        // Run as one batch, which is quicker than 240 calls. The first balance is 0, which the
        // default MinBalance of 0 still lets in, so all 240 rows reach the report.
        db.Run(rows.join('\n'));
    }

    // The viewer shown on the report, `width` wide, with its group tree.
    void showWithGroupTree(ReportViewer& viewer, int width) {
        // The size, the source and the group tree are set before ViewReport(), so the first page
        // is cut and the tree's pane is laid out with the settings under test.
        viewer.resize(width, 700);
        viewer.SetReportSource(open(file));
        viewer.SetDisplayGroupTree(true);
        viewer.SetEnableGroupTree(true);
        viewer.ViewReport();
        viewer.show();
    }
};

// A printer that does not start is told by the report's title, not by the folder and file it
// was read from.
TEST_F(PagedTest, APrinterThatDoesNotStartIsToldByTheReportsTitle) {
    auto report = open(file);
    QPrinter* printer = ui().printer();
    // The PDF's folder does not exist, so the printer cannot open its output and the job fails at
    // its start.
    printer->setOutputFileName(QDir::temp().filePath("no-such-folder-for-printing/out.pdf"));
    try {
        report->PrintOut();
        ADD_FAILURE() << "printed";
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.startsWith(QString("The report \"%1\" could not be printed").arg(report->Title()))) << text.toStdString();
        EXPECT_FALSE(text.contains(report->FileName())) << text.toStdString();
    }
}

TEST_F(PagedTest, PrintingWritesEveryPageOnTheProgramsPrinter) {
    auto report = open(file);
    QPrinter* printer = ui().printer();
    auto layout = report->LayoutFor(printer);
    layout->layOutAll();
    // The test would say little about "every page" with one or two; the added 240 rows make sure
    // of more.
    ASSERT_GT(layout->pageCount(), 3);
    report->PrintOut();
    // The job is named after the report, the name a print to a file offers.
    EXPECT_EQ(printer->docName(), ReportFileBaseName(report->FileName()));
    const QByteArray pdf = readFile(scripted->printerOutputPath());
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    int pages = 0;
    // Counts the page objects in the PDF. The character after "Page" must not be an s, since the
    // document also has a "/Type /Pages" node that lists them.
    for (auto it = QRegularExpression("/Type\\s*/Page[^s]").globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++pages;
    EXPECT_EQ(pages, layout->pageCount());
    // The last row added, so the end of the report was laid out and not only its beginning.
    EXPECT_TRUE(layout->plainText().contains("PATIENT 5239"));
    // The groups in order, each starting on the page where its heading is.
    const auto& groups = layout->groups();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].text, "Company ACME");
    EXPECT_EQ(groups[2].text, "Company GAMMA");
    EXPECT_EQ(groups[0].page, 0);
    // ACME has two rows and BETA may start on the same page, so those two are not compared. BETA
    // and GAMMA have 120 rows each, more than a page, so the group after each starts on a later
    // page.
    EXPECT_GT(groups[2].page, groups[1].page);
    EXPECT_GT(groups[3].page, groups[2].page);
}

// A long group name is shown whole: its column is as wide as the name, and the pane widens
// to it (up to two fifths of the viewer) instead of cutting it short.
TEST_F(PagedTest, TheGroupTreeShowsEachNameWhole) {
    // Twenty of the widest letter fill the column's varchar(20), the widest name a company can
    // have here. The viewer below is 1200 wide, so its pane may grow to 480, two fifths.
    db.Run("UPDATE tbRptAccount SET Company = 'WWWWWWWWWWWWWWWWWWWW' WHERE Company = 'GAMMA'");
    ReportViewer viewer;
    showWithGroupTree(viewer, 1200);
    viewer.CompletePages();  // every page cut at once brings every group too
    ASSERT_TRUE(viewer.IsComplete());
    QTreeWidget* tree = viewer.GroupTree();
    ASSERT_EQ(tree->findItems("Company WWWWWWWWWWWWWWWWWWWW", Qt::MatchExactly).size(), 1);
    // Read before resizeColumnToContents(), which sets the column to the width its content needs
    // and would otherwise overwrite the width the viewer chose.
    const int shown = tree->columnWidth(0);
    tree->resizeColumnToContents(0);
    const int needed = tree->columnWidth(0);
    EXPECT_GE(shown, needed);
    EXPECT_GT(needed, 200) << "the name is longer than the pane's first width";
    EXPECT_GE(tree->viewport()->width(), needed);
}

TEST_F(PagedTest, TheViewerShowsTheFirstPageAtOnceAndTheRestAsTheyAreCut) {
    ReportViewer viewer;
    showWithGroupTree(viewer, 900);
    // Only the first page is cut when the viewer shows it; the rest follow between events.
    EXPECT_EQ(viewer.CurrentPage(), 1);
    // The count is of the pages cut so far, not of the whole report, until IsComplete() says so.
    // The label marks this with a plus: "1 of 1+".
    EXPECT_EQ(viewer.PageCount(), 1);
    EXPECT_FALSE(viewer.IsComplete());
    QTreeWidget* tree = viewer.GroupTree();
    EXPECT_GE(tree->topLevelItemCount(), 1);  // the groups of the first page
    // The tree lists a group once the page with its heading is cut, so all four cannot be there
    // yet.
    EXPECT_LT(tree->topLevelItemCount(), 4);
    EXPECT_EQ(viewer.findChild<QLabel*>("lblPage")->text(), "1 of 1+");

    // Going ahead of the cutting cuts the pages up to the one asked for.
    viewer.ShowPage(3);
    EXPECT_EQ(viewer.CurrentPage(), 3);
    EXPECT_GE(viewer.PageCount(), 3);
    EXPECT_GE(tree->topLevelItemCount(), 2);

    // The pages are cut between events, so the test has to let events run. The limit of 1,000
    // rounds lets a viewer that never finishes fail the next line instead of hanging the test.
    for (int i = 0; i < 1000 && !viewer.IsComplete(); ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(viewer.IsComplete());
    const int pages = viewer.PageCount();
    ASSERT_GT(pages, 3);
    // The rest was cut in the background without moving the reader from page 3, and the plus is
    // gone now that the count is final.
    EXPECT_EQ(viewer.findChild<QLabel*>("lblPage")->text(), QString("3 of %1").arg(pages));
    viewer.ShowNextPage();
    EXPECT_EQ(viewer.CurrentPage(), 4);
    viewer.ShowLastPage();
    EXPECT_EQ(viewer.CurrentPage(), pages);
    viewer.ShowNextPage();
    // Going on from the last page stays there; the number never passes the count.
    EXPECT_EQ(viewer.CurrentPage(), pages);

    EXPECT_TRUE(tree->isVisible());
    EXPECT_TRUE(tree->isEnabled());
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    QTreeWidgetItem* gamma = tree->topLevelItem(2);
    EXPECT_EQ(gamma->text(0), "Company GAMMA");
    viewer.ShowFirstPage();
    // The signal is sent directly, as a real click would need the item's place on the screen. The
    // group's item must lead to the page where its heading stands.
    emit tree->itemClicked(gamma, 0);
    const int gammaPage = viewer.CurrentPage();
    EXPECT_GT(gammaPage, 2);
    emit tree->itemClicked(tree->topLevelItem(3), 0);
    EXPECT_GT(viewer.CurrentPage(), gammaPage);
    emit tree->itemClicked(tree->topLevelItem(0), 0);
    EXPECT_EQ(viewer.CurrentPage(), 1);

    // Zoom: the page's width fills the view, the whole page is seen, or a percentage of
    // its size (96 pixels to the inch).
    const QWidget* area = viewer.PageArea();
    viewer.Zoom(1);
    // The page leaves 24 pixels of the area free across its width, 12 a side if centred; the
    // tolerance of 2 allows for rounding to whole pixels.
    EXPECT_NEAR(viewer.PageRect().width(), area->width() - 24, 2);
    viewer.Zoom(2);
    EXPECT_LE(viewer.PageRect().height(), area->height());
    EXPECT_LE(viewer.PageRect().width(), area->width());
    // The page keeps its proportions, so only one side can fill the area less the 24 pixels and
    // the other falls short. The greater of the two differences must therefore be about 0: above
    // it the page would be too large, below it needlessly small.
    EXPECT_NEAR(std::max(viewer.PageRect().height() - area->height() + 24, viewer.PageRect().width() - area->width() + 24), 0, 2);
    viewer.Zoom(150);
    // 1 and 2 are the two ways of fitting; a figure such as 150 is a percentage.
    EXPECT_DOUBLE_EQ(viewer.ZoomFactor(), 1.5);
    // Points are 1/72 inch and the screen counts 96 pixels to the inch, so a sheet 612 points wide
    // is 816 pixels at full size and 1,224 at 150 percent.
    EXPECT_NEAR(viewer.PageRect().width(), 1.5 * ui().printer()->pageLayout().fullRect(QPageLayout::Point).width() * 96 / 72, 2);

    viewer.SetDisplayGroupTree(false);
    viewer.SetEnableGroupTree(false);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_FALSE(tree->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Columns laid out from what they hold

// A column of each kind: its JSON, its table column and its values.
struct KindCase {
    const char* name;
    const char* column;
    const char* type;
    QStringList values;  // SQL literals, one per row
    // The kind is judged from the values and the format, not from the heading: the last case has a
    // long heading over short words and is still a Code.
    report::ColumnKind kind;
};

TEST_F(EngineTest, ColumnsOfEveryKindStandWholeAtEveryPageWidth) {
    using K = report::ColumnKind;
    const KindCase kinds[] = {
        {"date", R"({"heading": "Admitted", "field": "V0", "format": "mm/dd/yyyy"})", "datetime", {"'06/02/2026'", "'12/31/2025'"}, K::Date},
        {"date and time", R"({"heading": "From", "field": "V1", "format": "mm/dd/yyyy hh:nn AM/PM"})", "datetime",
         {"'06/02/2026 10:45'", "'01/01/2026 08:00'"}, K::Date},
        {"amount", R"({"heading": "Balance", "field": "V2", "format": "#,##0.00"})", "money", {"1234567.5", "0.25", "99999999.99"}, K::Amount},
        {"code", R"({"heading": "Adm. #", "field": "V3"})", "varchar(20)", {"'T2026000123'", "'26006'"}, K::Code},
        {"long text", R"({"heading": "Patient", "field": "V4"})", "varchar(200)",
         {"'DELA CRUZ, MARIA TERESITA SANTOS VILLANUEVA OF THE VERY LONG FAMILY NAME'", "'O''BRIEN, PAT'"}, K::Text},
        {"long heading", R"({"heading": "Relationship of the Guarantor to the Patient", "field": "V5"})", "varchar(20)",
         {"'SON'", "'SPOUSE'"}, K::Code},
    };
    // Every kind beside the others, so the fixed ones compete with the text for the width.
    QStringList columns, types;
    // The field names V0 to V5 in the JSON follow the order of the cases, and the table's columns
    // are named by the same index, so a case put in the middle means renumbering those after it.
    for (int k = 0; k < int(std::size(kinds)); ++k) {
        columns << kinds[k].column;
        types << QString("V%1 %2").arg(k).arg(kinds[k].type);
    }
    db.Run("CREATE TABLE tbRptKinds (" + types.join(", ") + ")");
    const int rows = 3;
    for (int r = 0; r < rows; ++r) {
        QStringList values;
        // A kind with fewer values than rows starts over: with two values, rows 0 and 2 hold the
        // first and row 1 the second.
        for (const KindCase& k : kinds) values << k.values[r % k.values.size()];
        db.Run("INSERT INTO tbRptKinds VALUES (" + values.join(", ") + ")");
    }
    auto report = open(writeReport("Kinds", QString(R"({"title": "KINDS", "query": "SELECT * FROM Billing..tbRptKinds",
                                                         "columns": [%1], "totals": ["V2"]})")
                                                .arg(columns.join(", "))
                                                .toUtf8()));
    const report::Content& content = report->Content();
    ASSERT_EQ(content.recordCount, rows);
    for (int k = 0; k < int(std::size(kinds)); ++k) EXPECT_EQ(report::columnKind(content, k), kinds[k].kind) << kinds[k].name;

    // Page widths in pixels of 1/96 inch, from half-letter to letter landscape, each with the
    // fit the engine chooses when its landscape is 1.3 times as wide.
    for (double width : {480.0, 600.0, 720.0, 960.0, 1400.0}) {
        SCOPED_TRACE(width);
        // Gets the size of the page's body upright and turned, and answers with the orientation
        // and the font size. Both must be used in what follows, as the columns fit only at the
        // size they were measured for.
        const report::PageFit fit = report::choosePageFit(content, QSizeF(width, 900), QSizeF(width * 1.3, 700));
        const QSizeF body = fit.landscape ? QSizeF(width * 1.3, 700) : QSizeF(width, 900);
        bool fits = false;
        report::planColumns(content, body.width(), fit.fontSize, &fits);
        EXPECT_TRUE(fits);
        report::Layout layout(content, body, fit.fontSize);
        ExpectCleanPages(layout, "kinds at " + std::to_string(int(width)));
        const auto& cols = layout.columns();
        // A column must begin no sooner than the gap after the end of the one before, or
        // neighbouring figures would run together. The 0.01 allows for floating-point error.
        for (size_t i = 1; i < cols.size(); ++i) EXPECT_GE(cols[i].x - (cols[i - 1].x + cols[i - 1].width), report::kColumnGap - 0.01);
        // The long text wraps at words, on as many lines as it needs and no more.
        int patientLines = 0;
        // Counts the pieces of the Patient column (index 4) on the first row, which holds the long
        // name; each wrapped line is one piece.
        for (const auto& t : layout.pageTexts(0))
            if (t.role == report::PlacedText::Cell && t.column == 4 && t.line == 0) ++patientLines;
        EXPECT_GE(patientLines, 1);
        if (width >= 1400) {
            EXPECT_EQ(patientLines, 1) << "room enough for the whole text";
        }
    }
}

TEST_F(EngineTest, AReportTooWideForPortraitTurnsThenShrinksItsFont) {
    // Twelve amounts of the widest kind: too wide for a narrow portrait page.
    QStringList columns, fields;
    for (int i = 0; i < 12; ++i) {
        columns << QString(R"({"heading": "Amount %1", "field": "A%1", "format": "#,##0.00"})").arg(i);
        fields << QString("123456789.25 AS A%1").arg(i);
    }
    // The narrowest the twelve columns can stand at the report's font.
    const double least = 12 * report::ReportFonts(8.5).advance("123,456,789.25", report::ReportFonts::Plain) + 11 * report::kColumnGap;
    struct Case {
        const char* orientation;
        double portrait, landscape;  // widths, in parts of the least
        bool landscapeChosen;
        bool smaller;
    };
    // Turning the page is tried before shrinking the font, and an orientation named in the
    // definition is kept: the pinned portrait case has a landscape twice as wide as needed and
    // still shrinks instead.
    const Case cases[] = {
        {"auto", 1.02, 1.2, false, false},   // fits portrait
        {"auto", 0.98, 1.02, true, false},   // fits landscape only
        {"auto", 0.8, 0.95, true, true},     // landscape at a smaller font
        {"portrait", 0.95, 2, false, true},  // pinned: the font gives way
        {"landscape", 2, 2.5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.orientation) + " " + std::to_string(c.portrait));
        const QSizeF portrait(c.portrait * least, 900), landscape(c.landscape * least, 700);
        auto report = open(writeReport("Wide", QString(R"({"orientation": "%1", "query": "SELECT %2", "columns": [%3]})")
                                                   .arg(c.orientation, fields.join(", "), columns.join(", "))
                                                   .toUtf8()));
        const report::PageFit fit = report::choosePageFit(report->Content(), portrait, landscape);
        EXPECT_EQ(fit.landscape, c.landscapeChosen);
        EXPECT_EQ(fit.fontSize < 8.5, c.smaller) << fit.fontSize;
        // The font may go from 8.5 down to 7 and no further, to stay readable. At 0.95 of the
        // least width about 8 is enough, so the cases stay within that range.
        EXPECT_GE(fit.fontSize, 7);
        report::Layout layout(report->Content(), fit.landscape ? landscape : portrait, fit.fontSize);
        ExpectCleanPages(layout, c.orientation);
        // The measures the fit took at its size lay the columns out as measuring anew does.
        ASSERT_TRUE(fit.measures);
        // The layout built from shared measures must match the one that measures for itself to the
        // last digit; a difference would mean that the fit was chosen on other widths than the
        // page is drawn with.
        const report::Layout measured(std::make_shared<const report::Content>(report->Content()), fit.landscape ? landscape : portrait,
                                      fit.fontSize, fit.measures);
        ASSERT_EQ(measured.columns().size(), layout.columns().size());
        for (size_t i = 0; i < layout.columns().size(); ++i) {
            EXPECT_DOUBLE_EQ(measured.columns()[i].x, layout.columns()[i].x) << i;
            EXPECT_DOUBLE_EQ(measured.columns()[i].width, layout.columns()[i].width) << i;
        }
    }
}

TEST_F(EngineTest, ThePrinterTurnsToTheOrientationTheReportFits) {
    QStringList columns, fields;
    for (int i = 0; i < 9; ++i) {
        columns << QString(R"({"heading": "Amount %1", "field": "A%1", "format": "#,##0.00"})").arg(i);
        fields << QString("123456789.25 AS A%1").arg(i);
    }
    auto wide = open(writeReport("Wide", QString(R"({"query": "SELECT %1", "columns": [%2]})").arg(fields.join(", "), columns.join(", ")).toUtf8()));
    QPrinter* printer = ui().printer();
    // Starts from a known sheet and orientation, so that the turn seen below is the work of
    // LayoutFor().
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageOrientation(QPageLayout::Portrait);
    wide->LayoutFor(printer);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    // LayoutFor() sets the orientation each time and turns the printer back for a narrow report,
    // instead of leaving the one the last report needed.
    open(file)->LayoutFor(printer);
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
    // Printing leaves the program's printer as it was.
    wide->PrintOut();
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
}

// Every page keeps a quarter inch clear at each edge, however the printer was set up (Qt's
// PDF printer keeps 10 points, 3.5 mm), in either orientation; a printer's own wider margins
// stay. The widest text, the last column's, ends inside the margin on paper.
TEST_F(EngineTest, EveryPageStaysInsideThePrintableMargin) {
    QStringList columns, fields;
    for (int i = 0; i < 9; ++i) {
        columns << QString(R"({"heading": "Amount %1", "field": "A%1", "format": "#,##0.00"})").arg(i);
        fields << QString("123456789.25 AS A%1").arg(i);
    }
    auto wide = open(writeReport("Wide", QString(R"({"query": "SELECT %1", "columns": [%2]})").arg(fields.join(", "), columns.join(", ")).toUtf8()));
    auto narrow = open(file);
    const struct {
        QPageSize::PageSizeId paper;
        // 18 points are a quarter inch. Margins of 10 and 0 are raised to it, and one of 36 stays
        // as it is.
        double margin;  // as the printer was set up, in points
        double kept;    // as the page is printed
    } cases[] = {{QPageSize::Letter, 10, 18}, {QPageSize::A4, 0, 18}, {QPageSize::Letter, 36, 36}};
    for (const auto& k : cases) {
        for (Report* report : {wide.get(), narrow.get()}) {
            SCOPED_TRACE(QString("%1 %2").arg(k.margin).arg(report == wide.get() ? "wide" : "narrow").toStdString());
            // A printer of its own for each round, because LayoutFor() changes the margins and the
            // orientation, and a second report would otherwise start from the first one's.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setPageSize(QPageSize(k.paper));
            printer.setPageMargins(QMarginsF(k.margin, k.margin, k.margin, k.margin), QPageLayout::Point);
            auto layout = report->LayoutFor(&printer);
            // Read after LayoutFor(), as that call decides the margins and the orientation. The
            // body's offset and the sheet's size below must be those the page is printed with.
            const QPageLayout page = printer.pageLayout();
            const QRectF paper = page.fullRect(QPageLayout::Point);
            const QRectF body = page.paintRect(QPageLayout::Point);
            EXPECT_NEAR(body.left(), k.kept, 0.01);
            EXPECT_NEAR(body.top(), k.kept, 0.01);
            EXPECT_NEAR(paper.right() - body.right(), k.kept, 0.01);
            EXPECT_NEAR(paper.bottom() - body.bottom(), k.kept, 0.01);
            // Pages are cut only on demand, so all are laid out before the loop goes through them;
            // otherwise it would have none to check.
            layout->layOutAll();
            double rightmost = 0;
            for (int p = 0; p < layout->pageCount(); ++p)
                for (const report::PlacedText& t : layout->pageTexts(p)) {
                    // From pixels of the body to points of the sheet.
                    const QRectF onPaper(body.left() + t.rect.left() * 0.75, body.top() + t.rect.top() * 0.75, t.rect.width() * 0.75,
                                         t.rect.height() * 0.75);
                    // The factor 0.75 above is 72/96, from pixels to points, and the body's corner
                    // is added because texts are placed relative to it.
                    EXPECT_GE(onPaper.left(), k.kept - 0.01) << t.text.toStdString();
                    EXPECT_GE(onPaper.top(), k.kept - 0.01) << t.text.toStdString();
                    EXPECT_LE(onPaper.right(), paper.width() - k.kept + 0.01) << t.text.toStdString();
                    EXPECT_LE(onPaper.bottom(), paper.height() - k.kept + 0.01) << t.text.toStdString();
                    rightmost = std::max(rightmost, onPaper.right());
                }
            // Shows that the test has force: if no text came within half an inch of the right
            // margin, staying inside it would prove nothing. The narrow report need not come near
            // it.
            if (report == wide.get()) EXPECT_GT(rightmost, paper.width() - k.kept - 36);  // the wide report reaches the margin
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Long reports

TEST_F(EngineTest, ThousandsOfRowsKeepExactTotalsOnTheirPages) {
    // 4,000 rows in 7 companies, amounts in cents that floating point cannot hold exactly.
    QStringList rows;
    // The map keeps the companies sorted, CO0 to CO6, which is also the order the query returns
    // the groups in, so the expected lists below can be built by walking through it.
    std::map<QString, qint64> cents;
    qint64 all = 0;
    for (int i = 0; i < 4000; ++i) {
        const QString company = QString("CO%1").arg(i % 7);
        // Spreads the amounts in a fixed way, so each run has the same ones: row 0 gives 1
        // centavo, row 1 gives 7,920, that is 79.20.
        const qint64 amount = 1 + (i * 7919LL) % 1000000;  // 0.01 .. 10,000.00
        cents[company] += amount;
        all += amount;
        // The amount is written from whole centavos without passing through a double. The centavos
        // are padded to two digits, so that 5 becomes 0.05 and not 0.5.
        rows << QString("INSERT INTO tbRptAccount VALUES ('%1', '%2', 'PATIENT %2', %3, '04/01/2026');")
                    .arg(company)
                    .arg(100000 + i)
                    .arg(QString::number(amount / 100) + "." + QString::number(amount % 100).rightJustified(2, '0'));
    }
    // The fixture's three accounts go first, or their companies and amounts would stand in the
    // totals beside the 4,000.
    db.Run("DELETE FROM tbRptAccount;" + rows.join('\n'));
    auto report = open(file);
    const report::Content& content = report->Content();
    EXPECT_EQ(content.recordCount, 4000);
    // Used only for the expected texts. The whole sum is below 40 million, where a double still
    // gives the right centavos after the division.
    auto money = [](qint64 c) { return vb::Format(QVariant(double(c) / 100), "#,##0.00"); };
    QStringList footers;
    for (const auto& line : content.lines)
        if (line.kind == report::LineKind::GroupFooter || line.kind == report::LineKind::GrandTotal)
            footers << line.text + "=" + line.cells[3].text;
    QStringList expected;
    for (const auto& [company, sum] : cents) expected << "Total " + company + "=" + money(sum);
    expected << "Grand Total=" + money(all);
    EXPECT_EQ(footers, expected);
    // Money adds in whole ten-thousandths: the total is the Currency of the exact sum.
    const QVariant grand = content.lines.back().cells[3].value;
    ASSERT_EQ(grand.metaType(), QMetaType::fromType<Currency>());
    // The sum was kept in centavos and Currency counts ten-thousandths, hence the factor 100. This
    // compares whole numbers, so an error too small to show in the printed text is found as well.
    EXPECT_EQ(grand.value<Currency>().units(), all * 100);

    // The pages show the same totals, the last page the grand total.
    QPrinter* printer = ui().printer();
    auto layout = report->LayoutFor(printer);
    EXPECT_EQ(layout->pageCount(), 0);  // nothing cut before it is asked for
    layout->layOutAll();
    ASSERT_GT(layout->pageCount(), 40);
    ASSERT_EQ(layout->groups().size(), 7u);
    // Each company has some 571 rows, many pages' worth, so no two groups can start on the same
    // page.
    for (size_t g = 1; g < layout->groups().size(); ++g) EXPECT_GT(layout->groups()[g].page, layout->groups()[g - 1].page);
    QStringList shown;
    for (int page = 0; page < layout->pageCount(); ++page)
        for (const auto& t : layout->pageTexts(page))
            if (t.role == report::PlacedText::Total && t.section == 0) shown << t.text;
    QStringList sums;
    for (const auto& [company, sum] : cents) sums << money(sum);
    sums << money(all);
    // Comparing the full list, in order, shows that each total is printed once: one lost at a page
    // break or repeated on the next page would make the lists differ. Section 0 keeps the
    // subreport's totals out of it.
    EXPECT_EQ(shown, sums);
    // The page number is the last text placed on a page. Its total can be known only when all
    // pages are cut, so it is checked after layOutAll().
    const auto last = layout->pageTexts(layout->pageCount() - 1);
    EXPECT_EQ(last.back().text, QString("Page %1 of %1").arg(layout->pageCount()));
}

}  // namespace
