// The period reports' files over the test rows: how many records each lists, what it shows
// and leaves out, and the totals of the receivable and discount reports against the lines.
#include "ReportsTestSupport.h"

#include "reports/frmReportPeriod.h"
#include "shell/ReportOutput.h"

namespace ar::test {
namespace {

struct FileCase {
    const char* name;
    QVariantList values;
    int records;
    QStringList shows;
    QStringList omits;
    QHash<QString, double> totals;  // grand totals by column heading
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

const QVariant kCompany = QVariant::fromValue<qint16>(0);
const QVariant kOther = QVariant::fromValue<qint16>(1);

const FileCase kFiles[] = {
    {"AccountsReceivable", {"12/01/2026", "12/12/2026", "12 Main St.", "", "", kOther}, 4,
     {"CO0101  BATANGAS POWER CORP.", "MEDICARD", "PERSONAL", "DELA CRUZ, JUAN SANTOS", "Grand Total"}, {"Prof. Fee"},
     {{"Hospital Bill", 25050.5}, {"Payments", 12800}, {"Other Credits", 1500}, {"Balance", 10750.5}}},
    {"AccountsReceivable", {"12/01/2026", "12/12/2026", "12 Main St.", "", "CO0101", kCompany}, 1,
     {"BATANGAS POWER CORP."}, {"MEDICARD", "REYES"}, {{"Balance", -2000}}},
    {"AccountsReceivable", {"12/01/2026", "12/12/2026", "12 Main St.", "", "PERSONAL", kOther}, 1,
     {"REYES, PEDRO CRUZ"}, {"MEDICARD", "BATANGAS"}, {{"Balance", 6250.5}}},
    {"AccountsReceivable", {"12/01/2026", "12/12/2026", "12 Main St.", "HMO", "", kOther}, 2,
     {"26002", "P0001"}, {"BATANGAS", "REYES"}, {{"Balance", 6500}}},
    // Payments after the end of the period are not counted yet.
    {"AccountsReceivable", {"12/01/2026", "12/03/2026", "12 Main St.", "", "CO0101", kCompany}, 1,
     {"26001"}, {}, {{"Payments", 0}, {"Balance", 10000}}},
    {"AccountsReceivable_WithPF", {"12/01/2026", "12/12/2026", "12 Main St.", "", "", kOther}, 4,
     {"Prof. Fee"}, {}, {{"Prof. Fee", 2000}, {"Balance", 12750.5}}},
    {"AccountsReceivableByClassification", {"12/01/2026", "12/12/2026", "12 Main St.", "", "", kOther}, 4,
     {"CORPORATE ACCOUNTS", "HEALTH MAINTENANCE ORGANIZATIONS", "PERSONAL ACCOUNTS"}, {}, {{"Balance", 10750.5}}},
    {"ReceivableSchedule", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St.", "", "", kOther}, 4,
     {"Year 2026", "Total Receivables"}, {"Prof. Fee"}, {{"Balance", 12750.5}}},
    {"ReceivableSchedule", {"12/02/2026", "12/12/2026", "Test Hospital", "12 Main St.", "", "", kOther}, 3,
     {"MEDICARD"}, {"BATANGAS"}, {{"Balance", 12750.5}}},
    {"ReceivableScheduleDetailed", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St.", "", "", kOther}, 4,
     {"Year 2026", "Total BATANGAS POWER CORP."}, {}, {{"Balance", 12750.5}}},
    {"ReceivableSchedule_Monthly", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St."}, 4,
     {"Month 12/2026"}, {}, {{"Balance", 12750.5}}},
    {"ReceivableSchedule_MonthlyDetailed", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St."}, 4,
     {"Month 12/2026", "REYES, PEDRO CRUZ"}, {}, {{"Balance", 12750.5}}},
    {"ReceivableDischarges", {"12/02/2026", "12/03/2026"}, 3, {"IN-PATIENT", "OUT-PATIENT", "26003"}, {"26001"}, {{"Balance", 12750.5}}},
    {"ReceivableDischarges_CutOff", {"12/02/2026", "12/03/2026"}, 3, {"WITH CUT-OFF DATE"}, {"26001"}, {{"Balance", 12750.5}}},
    {"ReceivableDischargesSummaryrpt", {"12/01/2026", "12/12/2026", "LIZA SANTOS", "CORA TAN"}, 4,
     {"Prepared by: LIZA SANTOS", "Noted by: CORA TAN", "Total MEDICARD"}, {}, {{"Balance", 12750.5}}},
    {"ReceivableDischargesSummaryrpt_CutOff", {"12/01/2026", "12/01/2026", "LIZA SANTOS", "CORA TAN"}, 1,
     {"26001"}, {"26002"}, {{"Balance", 12000}}},
    {"ScheduleofDiscounts", {"12/01/2026", "12/12/2026", "[ALL]", "I", "0", "SC", "Test Hospital", "12 Main St."}, 2,
     {"CF- SENIOR CITIZEN", "Sc- SCHOLAR", "SANTOS, MARIA LOPEZ", "D0002"}, {"P0001"},
     {{"Gross", 14250.5}, {"Discount", 2225.05}}},
    {"ScheduleofDiscounts", {"12/01/2026", "12/12/2026", "[ALL]", "O", "1", "SC", "Test Hospital", "12 Main St."}, 1,
     {"P0001", "D0003"}, {"26003", "SENIOR"}, {{"Discount", 80}}},
    {"SummaryofDiscounts", {"12/01/2026", "12/12/2026", "[ALL]", "I", "0", "", "Test Hospital", "12 Main St."}, 2,
     {"CF- SENIOR CITIZEN", "Sc- SCHOLAR"}, {"SANTOS, MARIA"}, {{"Lines", 2}, {"Discount", 2225.05}}},
    {"OverAllStatementOfAccountAll", {"", "12/01/2026", "12/12/2026", "J", "12 Main St.", "LIZA SANTOS"}, 1,
     {"REYES, PEDRO CRUZ", "Printed by: LIZA SANTOS"}, {"MEDICARD", "BATANGAS"}, {{"Balance", 6250.5}}},
    {"OverAllStatementOfAccountAll_CutOff", {"", "12/01/2026", "12/12/2026", "J", "12 Main St.", "LIZA SANTOS"}, 1,
     {"WITH CUT-OFF DATE", "100003"}, {"MEDICARD"}, {{"Balance", 6250.5}}},
    {"MonthlyPersonalAccountsWithBalances", {"12/01/2026", "12/12/2026", "12 Main St."}, 1,
     {"REYES, PEDRO CRUZ", "Total Personal Accounts"}, {"MEDICARD"}, {{"Balance", 6250.5}}},
    {"AccountReceivableReport", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St.", ""}, 4,
     {"HMO001  MEDICARD", "Total MEDICARD"}, {}, {{"Charges", 25050.5}, {"Balance", 12750.5}}},
    {"AccountReceivableReportByBC", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St.", ""}, 4,
     {"CORPORATE ACCOUNTS", "HEALTH MAINTENANCE ORGANIZATIONS"}, {}, {{"Balance", 12750.5}}},
    {"AccountReceivableSummaryVer2", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St."}, 4,
     {"IN-PATIENT", "OUT-PATIENT"}, {}, {{"Payments", 12800}, {"Balance", 12750.5}}},
    {"AccountReceivableDetailVer2", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St."}, 4,
     {"Total OUT-PATIENT", "Total MEDICARD"}, {}, {{"Prof. Fee", 2000}, {"Balance", 12750.5}}},
    {"MonthlyCensus", {"11/28/2026", "12/03/2026", "12 Main St."}, 6,
     {"ADMISSIONS", "DISCHARGES", "Total ADMISSIONS"}, {"P0001"}, {}},
    {"MonthlyCensus", {"12/01/2026", "12/12/2026", "12 Main St."}, 4, {"26003"}, {}, {}},
    {"Velk_DailyCharges_Summary", {"12/01/2026", "12/03/2026"}, 5,
     {"12/01/2026", "OUT-PATIENT", "Total 12/02/2026"}, {"PY"}, {{"Charges", 27050.5}}},
    {"MonthlyPersonalAccounts5TUp", {"12/01/2026", "12/12/2026", "12 Main St.", 5000.0}, 1,
     {"REYES, PEDRO CRUZ", "Balances of 5000 and up"}, {"MEDICARD"}, {{"Balance", 6250.5}}},
    {"MonthlyPersonalAccounts5TUp", {"12/01/2026", "12/12/2026", "12 Main St.", 7000.0}, 0, {}, {"REYES"}, {{"Balance", 0}}},
    {"MonthlyPersonalAccounts5TUp_CutOff", {"12/01/2026", "12/12/2026", "12 Main St.", 5000.0}, 1,
     {"WITH CUT-OFF DATE", "REYES, PEDRO CRUZ"}, {}, {{"Balance", 6250.5}}},
    {"SummaryOfAccountsAgingDetails", {"12/12/2026", "12/12/2026 23:59:59.99", "", "Test Hospital", "12 Main St."}, 2,
     {"As of 12/12/2026", "HMO001  MEDICARD", "REYES, PEDRO CRUZ"}, {"26001", "P0001"},
     {{"0-30", 12750.5}, {"31-60", 0}, {"Balance", 12750.5}}},
    {"SummaryOfAccountsAgingDetails", {"01/15/2027", "01/15/2027 23:59:59.99", "", "Test Hospital", "12 Main St."}, 2,
     {"26002"}, {}, {{"0-30", 0}, {"31-60", 12750.5}}},
    {"SummaryOfAccountsAgingDetails", {"12/02/2026", "12/02/2026 23:59:59.99", "", "Test Hospital", "12 Main St."}, 2,
     {"26001", "26002"}, {"26003"}, {{"Balance", 18500}}},
    {"SummaryOfAccountsAgingSummary", {"12/12/2026", "12/12/2026 23:59:59.99", "", "Test Hospital", "12 Main St."}, 2,
     {"MEDICARD", "PERSONAL"}, {"REYES"}, {{"Accounts", 2}, {"Balance", 12750.5}}},
    {"OPDSOA_BatchDetailed", {"12 Main St.", "123-456", "555-0100", "12/01/2026", "12/03/2026"}, 2,
     {"TIN 123-456", "P0001  100001  DELA CRUZ, JUAN SANTOS", "OR2"}, {"26002"},
     {{"Charges", 800}, {"Credits", 800}, {"Balance", 0}}},
    {"OPDSOA_BatchSummary", {"12 Main St.", "123-456", "555-0100", "12/01/2026", "12/03/2026"}, 1,
     {"P0001", "MEDICARD"}, {"OR2"}, {{"Charges", 800}, {"Balance", 0}}},
    {"MultipleCompany", {"12/01/2026", "12/12/2026", "LIZA SANTOS"}, 2,
     {"26002  SANTOS, MARIA LOPEZ", "PRIMARY", "ACCOUNT 1", "MEDICARD", "Printed by: LIZA SANTOS"}, {"26001", "26003"}, {{"Amount", 8000}}},
    {"MultipleCompany", {"12/03/2026", "12/12/2026", "LIZA SANTOS"}, 0, {}, {"26002"}, {{"Amount", 0}}},
    {"BadDebtPayments", {"12/01/2026", "12/12/2026"}, 1, {"OR1", "DELA CRUZ, JUAN SANTOS", "IN-PATIENT"}, {"OR2"}, {{"Amount", 12000}}},
    {"BadDebtPayments", {"12/01/2026", "12/04/2026"}, 0, {}, {"OR1"}, {{"Amount", 0}}},
};

class PeriodReportFilesTest : public ReportsTest, public ::testing::WithParamInterface<FileCase> {};

double grandTotal(const report::Content& content, const QString& heading) {
    for (const report::Line& line : content.lines) {
        if (line.kind != report::LineKind::GrandTotal) continue;
        for (size_t i = 0; i < content.columns.size(); ++i)
            if (content.columns[i].heading == heading) return line.cells.at(i).value.toDouble();
    }
    ADD_FAILURE() << "no grand total of " << heading.toStdString();
    return 0;
}

TEST_P(PeriodReportFilesTest, ListsWhatThePeriodHolds) {
    const FileCase& c = GetParam();
    OpenReportFile(gReportFolder + "/" + c.name + ".rpt", c.values);
    const report::Content& content = gReport->Content();
    EXPECT_EQ(content.recordCount, c.records);
    const QString text = report::Layout(content, QSizeF(1400, 900)).plainText();
    for (const QString& s : c.shows) EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    for (const QString& s : c.omits) EXPECT_FALSE(text.contains(s)) << s.toStdString();
    for (auto it = c.totals.begin(); it != c.totals.end(); ++it) EXPECT_NEAR(grandTotal(content, it.key()), it.value(), 0.005) << it.key().toStdString();
    // Every value the caller sends is taken with its own kind.
    ASSERT_GE(gReport->ParameterFields().size(), size_t(c.values.size()));
}

INSTANTIATE_TEST_SUITE_P(Files, PeriodReportFilesTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return caseName(info.param.name) + "_" + std::to_string(info.index); });

TEST_F(ReportsTest, TheQtnProoflistReadsTheDayItsWindowPrepared) {
    SQLConnection()->Execute("Billing..DichargeProoflist_DumpData '12/02/2026', '12/02/2026','E042'");
    SQLConnection()->Execute("Billing..DichargeProoflist_DumpData '12/01/2026', '12/01/2026','OTHER'");
    OpenReportFile(gReportFolder + "/ReceivableDischarges_QTNProoflist.rpt", {"12/02/2026", "12/02/2026", "E042"});
    SetSubreportParameters("SUMMARY", {"12/02/2026", "12/02/2026", "E042"});
    SetSubreportParameters("ADJUSTMENT", {"12/02/2026", "12/02/2026"});
    const report::Content& content = gReport->Content();
    EXPECT_EQ(content.recordCount, 1);
    ASSERT_EQ(content.subreports.size(), 2u);
    EXPECT_EQ(content.subreports[0].recordCount, 1);
    EXPECT_EQ(content.subreports[1].recordCount, 1);
    const QString text = report::Layout(content, QSizeF(1400, 900)).plainText();
    for (const char* s : {"SANTOS, MARIA LOPEZ", "MEDICARD", "6,500.00", "PH1", "1,500.00", "SUMMARY PER ACCOUNT", "ADJUSTMENTS OF THE DAY"})
        EXPECT_TRUE(text.contains(s)) << s << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("DELA CRUZ")) << "another employee's day";
}

}  // namespace
}  // namespace ar::test
