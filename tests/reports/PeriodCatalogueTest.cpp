// Every entry of the period report catalogue: the file the window's choice picks, the
// values in order with their kinds, the caption, the group tree and whether the window
// closes before the preview.
#include "ReportsTestSupport.h"

#include "reports/PeriodReportCatalogue.h"

namespace ar::test {
namespace {

// One row is one call of BuildPeriodReportRequest. No window is opened, so the rows state what the
// catalogue alone decides from a fixed set of choices.
struct EntryCase {
    const char* reportType;  // as the command passes it
    // Goes into four choices at once, so a row need not say which of them its entry reads.
    bool choiceOn;           // the check box or option that picks between two files
    const char* file;
    // Compared by value and by type, so 5000.0 has to be a double and FLAG a qint16.
    QVariantList values;
    const char* caption;     // null: the report type
    bool groupTree;
    // True for Monthly Census only; the other rows expect the window to stay.
    bool closes;
};

// Adds the choice to the type, because an entry with two files has two rows of the same name.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.reportType << (c.choiceOn ? " (on)" : " (off)"); }

// The dates are the texts expected for the start and end that the test sets, 12/01 and 12/12. USER
// is also handed in as the choices' user name, so the two cannot drift apart.
const QString S = "12/01/2026", E = "12/12/2026", CO = "Test Hospital", AD = "12 Main St.", USER = "LIZA SANTOS";
// Matches the accountFlag of 0 in the choices. It is kept as a qint16 because a plain 0 would be
// an int and fail the type check.
const QVariant FLAG = QVariant::fromValue<qint16>(0);
// Here "O" goes with inPatient being false, and "SC" with the discount text "Sc- SCHOLAR": the
// part before the dash, in capitals.
const QVariantList DISC = {S, E, "[ALL]", "O", "1", "SC", CO, AD};
// The account code and the flag come last and are the ones the test puts into the choices; the
// text before them is expected to be empty.
const QVariantList ACCT = {S, E, AD, "", "CO0101", FLAG};
// The dates stand at the end here, not at the front as in the other shared lists.
const QVariantList OPD = {AD, "123-456", "555-0100", S, E};
const QVariantList HOSP = {S, E, CO, AD};
const QVariantList DOC = {S, E, CO, AD, USER};

// An entry whose file depends on the choice has an on row and an off row with the same values; the
// others have one off row. A few do not follow the common lists: the Aging Report begins with the
// end date and repeats it with the last moment of the day added, QTN Rentals ends with the footer
// date as a QDateTime at midnight, and the 5,000.00 accounts send the amount as a number.
const EntryCase kEntries[] = {
    {"Schedule of Collection", false, "ScheduleOfCollection.rpt", {S, E, AD}, "Schedule of Collection", true, false},
    {"Schedule of Discount", false, "ScheduleofDiscounts.rpt", DISC, "Schedule of Discounts Report", true, false},
    {"Summary of Discount", false, "SummaryofDiscounts.rpt", DISC, "Summary of Discounts Report", false, false},
    {"Summary Report - Accounts Receivable", true, "AccountsReceivable_WithPF.rpt", ACCT, "Summary Report - Accounts Receivable Discharged Patients", true, false},
    {"Summary Report - Accounts Receivable", false, "AccountsReceivable.rpt", ACCT, "Summary Report - Accounts Receivable Discharged Patients", true, false},
    {"Summary Report - Daily Charges", false, "Velk_DailyCharges_Summary.rpt", {S, E}, "Summary Report - Accounts Receivable", true, false},
    {"Accounts Receivable - By Classification", false, "AccountsReceivableByClassification.rpt", ACCT, nullptr, true, false},
    {"Detailed OPD SOA", false, "OPDSOA_BatchDetailed.rpt", OPD, nullptr, true, false},
    {"Summarized OPD SOA", false, "OPDSOA_BatchSummary.rpt", OPD, nullptr, true, false},
    {"Receivable Discharges", true, "ReceivableDischarges_CutOff.rpt", {S, E}, nullptr, false, false},
    {"Receivable Discharges", false, "ReceivableDischarges.rpt", {S, E}, nullptr, false, false},
    {"Receivable Discharges Summary", true, "ReceivableDischargesSummaryrpt_CutOff.rpt", {S, E, USER, "CORA TAN"}, nullptr, false, false},
    {"Receivable Discharges Summary", false, "ReceivableDischargesSummaryrpt.rpt", {S, E, USER, "CORA TAN"}, nullptr, false, false},
    {"Special Procedures Report", false, "SpecialProcedures.rpt", {S, E, USER}, nullptr, false, false},
    {"Multiple Company Patients Report", false, "MultipleCompany.rpt", {S, E, USER}, nullptr, false, false},
    {"Medicare Balances Report", true, "MedicareBalances_CutOff.rpt", {S, E, USER}, nullptr, false, false},
    {"Medicare Balances Report", false, "MedicareBalances.rpt", {S, E, USER}, nullptr, false, false},
    {"Doubtful Account Payments", false, "DoubtfulPayments.rpt", {S, E}, nullptr, false, false},
    {"Bad Debt Account Payments", false, "BadDebtPayments.rpt", {S, E}, nullptr, false, false},
    {"Doctors Commission - Laboratory", false, "LabDoctorsCommisionPaid.rpt", DOC, nullptr, false, false},
    {"Doctors Commission - Physical Therapy", false, "PTDoctorsCommisionPaid.rpt", DOC, nullptr, false, false},
    {"Schedule - By Year", true, "ReceivableScheduleDetailed.rpt", {S, E, CO, AD, "", "CO0101", FLAG}, "Schedule of Accounts Receivable - By Year", false, false},
    {"Schedule - By Year", false, "ReceivableSchedule.rpt", {S, E, CO, AD, "", "CO0101", FLAG}, "Schedule of Accounts Receivable - By Year", false, false},
    {"Schedule - By Month(Detailed)", false, "ReceivableSchedule_MonthlyDetailed.rpt", HOSP, "Schedule of Accounts Receivable - By Month ( Detailed )", false, false},
    {"Schedule - By Month(Summary)", false, "ReceivableSchedule_Monthly.rpt", HOSP, "Schedule of Accounts Receivable - By Month ( Summary )", false, false},
    {"Personal Accounts With Balances", false, "MonthlyPersonalAccountsWithBalances.rpt", {S, E, AD}, "Personal Accounts With Balances", true, false},
    {"Personal Accounts ( 5,000.00 Up)", true, "MonthlyPersonalAccounts5TUp_CutOff.rpt", {S, E, AD, 5000.0}, "Individual Accounts With Balances", false, false},
    {"Personal Accounts ( 5,000.00 Up)", false, "MonthlyPersonalAccounts5TUp.rpt", {S, E, AD, 5000.0}, "Individual Accounts With Balances", false, false},
    {"Overall Statement of Accounts", true, "OverAllStatementOfAccountAll_CutOff.rpt", {"", S, E, "J", AD, USER}, nullptr, false, false},
    {"Overall Statement of Accounts", false, "OverAllStatementOfAccountAll.rpt", {"", S, E, "J", AD, USER}, nullptr, false, false},
    {"QTN Rentals", true, "OPDSOA_AssessDetailedRentals.rpt", {AD, "123-456", "555-0100", S, E, CO, QDateTime(QDate(2026, 12, 15), QTime(0, 0))}, nullptr, true, false},
    {"QTN Rentals", false, "OPDSOA_AssessSummaryRentals.rpt", {AD, "123-456", "555-0100", S, E, CO, QDateTime(QDate(2026, 12, 15), QTime(0, 0))}, nullptr, true, false},
    {"Fringe Benefit", true, "FringeBenefitDetails.rpt", HOSP, nullptr, false, false},
    {"Fringe Benefit", false, "FringeBenefitSummary.rpt", HOSP, nullptr, false, false},
    {"UnAllocated Lumpsum Payments", false, "UnAllocatedCashLumpSum.rpt", HOSP, nullptr, false, false},
    {"Aging Report", true, "SummaryOfAccountsAgingDetails.rpt", {E, E + " 23:59:59.99", "", CO, AD}, nullptr, true, false},
    {"Aging Report", false, "SummaryOfAccountsAgingSummary.rpt", {E, E + " 23:59:59.99", "", CO, AD}, nullptr, true, false},
    {"Monthly Census", false, "MonthlyCensus.rpt", {S, E, AD}, "Monthly Census", false, true},
    {"Rentals", true, "RentalDetailed.rpt", HOSP, nullptr, false, false},
    {"Rentals", false, "RentalSummary.rpt", HOSP, nullptr, false, false},
    {"Monthly Rentals", false, "RentalMonthlyReport.rpt", HOSP, nullptr, false, false},
    {"Account Receivable Report - Summary", true, "AccountReceivableReportByBC.rpt", {S, E, CO, AD, ""}, nullptr, true, false},
    {"Account Receivable Report - Summary", false, "AccountReceivableReport.rpt", {S, E, CO, AD, ""}, nullptr, true, false},
    {"Account Receivable Report - Summary (Version 2)", false, "AccountReceivableSummaryVer2.rpt", HOSP, nullptr, true, false},
    {"Account Receivable Report - Detailed (Version 2)", false, "AccountReceivableDetailVer2.rpt", HOSP, nullptr, true, false},
    {"POSTED TRANSACTION SUMMARY", false, "DoctorsPostedReferralSummary.rpt", HOSP, "Doctors Referral Discount Detailed Report", true, false},
    {"POSTED TRANSACTION DETAILED", false, "DoctorsPostedReferralDetailed.rpt", HOSP, "Doctors Referral Discount Detailed Report", true, false},
    {"EMPLOYEE DISCOUNT", false, "Report_EmployeeDiscount.rpt", HOSP, "Employee Discount", true, false},
    {"SALARY DEDUCTION", false, "Report_SalaryDeduction.rpt", HOSP, "Salary Deduction", false, false},
};

// The fixture already derives from a test class, so only the parameter interface is mixed in;
// TestWithParam would bring in a second test base.
class PeriodCatalogueTest : public ReportsTest, public ::testing::WithParamInterface<EntryCase> {};

// Looks the entry up by its type, fills in one full set of choices and compares the request that
// comes back. All choices are given each time, and an entry takes just the ones it needs.
TEST_P(PeriodCatalogueTest, BuildsTheEntrysRequest) {
    const EntryCase& c = GetParam();
    const PeriodReportEntry* entry = FindPeriodReport(c.reportType);
    // Has to stop the test, since the entry is dereferenced below and the look-up returns null for
    // an unknown type.
    ASSERT_NE(entry, nullptr);
    PeriodChoices choices;
    choices.reportType = c.reportType;
    choices.start = QDate(2026, 12, 1);
    choices.end = QDate(2026, 12, 12);
    choices.footer = QDate(2026, 12, 15);
    // Sets all four to the row's value. For "Rentals", on must give RentalDetailed.rpt and off
    // RentalSummary.rpt.
    choices.withProf = choices.cutOff = choices.detailed = choices.byBusinessClass = c.choiceOn;
    choices.inPatient = false;
    choices.allDiscounts = false;
    choices.discountText = "Sc- SCHOLAR";
    // Given as text with a thousands comma, the way it stands in a box. The entry has to turn it
    // into the double 5000.0.
    choices.amountText = "5,000.00";
    choices.accountCode = "CO0101";
    choices.accountFlag = 0;
    choices.userName = USER;
    const PeriodReportRequest request = BuildPeriodReportRequest(*entry, choices);
    EXPECT_EQ(request.file, c.file);
    // An assertion, not an expectation: the loop below uses the same index in both lists and would
    // run past the end of a shorter request.
    ASSERT_EQ(request.values.size(), c.values.size());
    for (qsizetype i = 0; i < c.values.size(); ++i) {
        EXPECT_EQ(request.values[i], c.values[i]) << "value " << i;
        // Needed next to the value check, because QVariant treats numbers of different types as
        // equal. An int 5000 would pass as 5000.0 above and fail only here.
        EXPECT_EQ(request.values[i].typeId(), c.values[i].typeId()) << "kind of value " << i;
    }
    // A null caption in the row means that the report type itself is the caption, spelled as the
    // command passes it and not in capitals.
    EXPECT_EQ(request.caption, c.caption ? QString(c.caption) : QString(c.reportType));
    EXPECT_EQ(request.groupTree, c.groupTree);
    EXPECT_EQ(request.closesWindow, c.closes);
}

// GoogleTest wants unique names without spaces or brackets. caseName prepares the report type, and
// the ending keeps the on and off rows of one entry apart.
INSTANTIATE_TEST_SUITE_P(Entries, PeriodCatalogueTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return caseName(info.param.reportType) + (info.param.choiceOn ? "_on" : "_off"); });

// Capitals do not matter but spaces do: "monthly census" is found, while the same words with a
// leading space are not. A type that is not in the catalogue gives null rather than an error, so
// callers must test for it.
TEST(PeriodCatalogue, ComparesTheUpperCasedTypeUntrimmed) {
    EXPECT_NE(FindPeriodReport("monthly census"), nullptr);
    EXPECT_EQ(FindPeriodReport(" Monthly Census"), nullptr);
    EXPECT_EQ(FindPeriodReport("No Such Report"), nullptr);
    // The two runs of their own are no report entries.
    EXPECT_EQ(FindPeriodReport("Transfer Old Transactions"), nullptr);
    EXPECT_EQ(FindPeriodReport("Receivable Discharges - QTN"), nullptr);
}

}  // namespace
}  // namespace ar::test
