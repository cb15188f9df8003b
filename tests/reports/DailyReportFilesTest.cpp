// The report files of the daily charges, income, daily revenue, transmittal and allocated
// payment reports over the test rows: what each lists and its grand totals; and every one of
// them over the demo rows, printing cleanly.
#include "DailyReportsTestSupport.h"
#include "ReportFileCheck.h"

#include "platform/db/embedded/EmbeddedServer.h"
#include "support/ReportLayoutCheck.h"

namespace ar::test {
namespace {

class DailyFile : public DailyReportsTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DailyFile, ListsItsRowsWithTheirTotals) {
    const FileCase& c = GetParam();
    if (QString(c.name).startsWith("DoctorsAllocatedPayment")) {
        QDir(dir.path()).mkpath("REPORTS_JLU");
        gReportFolder = dir.filePath("REPORTS_JLU");
    }
    checkFile(c);
}

QVariantList charges(const char* account, const char* type, const char* classCode) {
    return {account, "12 Main St.", "", "", "ROSARIO VILLAR", "SUPERVISOR", "12/01/2026", "12/03/2026", type, classCode};
}
QVariantList revenue(const char* code, const char* withTax) { return {"12/01/2026", code, "A", "12/03/2026", withTax}; }
const QVariantList kIncome = {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St."};
const QVariantList kTransmittals = {"10/01/2026", "12/12/2026", "Test Hospital", "12 Main St.", "LIZA SANTOS"};
QVariantList aging(qint16 cutOff) { return kTransmittals + QVariantList{QVariant::fromValue(cutOff)}; }

const FileCase kFiles[] = {
    // Daily charges: the account's lines of every patient type total the fixture lines.
    {"DailyOPDCharges", charges("HMO001", "A", ""), 4, {"MEDICARD", "READERS FEE", "OTHER CHARGES"}, {"BATANGAS"}, {{"Amount", 10050}}},
    {"DailyOPDCharges", charges("HMO001", "I", ""), 3, {"SANTOS, MARIA"}, {"P0001"}, {{"Amount", 9250}}},
    {"DailyOPDCharges", charges("", "O", ""), 1, {"P0001"}, {"26002"}, {{"Amount", 800}}},
    {"DailyOPDCharges_Summary", charges("HMO001", "A", ""), 4, {"Total MEDICARD"}, {}, {{"Amount", 10050}}},
    {"DailyCharges_HMO", charges("", "A", ""), 4, {"MEDICARD"}, {"BATANGAS", "REYES"}, {{"Amount", 10050}}},
    {"DailyOPDChargesBC", charges("", "A", "CORP"), 2, {"CORPORATE ACCOUNTS", "PROFESSIONAL FEE"}, {"MEDICARD"}, {{"Amount", 12000}}},
    {"DailyOPDChargesBC_Summary", charges("", "A", "CORP"), 2, {"Total CORPORATE ACCOUNTS"}, {}, {{"Amount", 12000}}},
    {"DailyChargesBC_HMO", charges("", "A", "HMO"), 4, {"HEALTH MAINTENANCE ORGANIZATIONS"}, {}, {{"Amount", 10050}}},
    {"DailyOPDChargesBC_PLR", {"", "12 Main St.", "", "", "", "", "12/01/2026", "M", "12/03/2026"}, 7, {"NO BUSINESS CLASS"}, {}, {{"Amount", 28300.5}}},
    // Out-patient status and the receivable detail by class.
    {"OPDAccountStatus", {"12/01/2026", "12/12/2026", "12 Main St.", ""}, 1, {"P0001", "PAID"}, {}, {{"Charges", 800}, {"Balance", 0}}},
    {"AccountReceivableReportDetail", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St.", ""}, 3, {"CORPORATE ACCOUNTS", "MEDICARD"}, {"REYES"},
     {{"Hospital Bill", 16050}, {"Prof. Fee", 3000}}},
    {"AccountReceivableReportDetail", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St.", "CORP"}, 1, {"BATANGAS"}, {"MEDICARD"},
     {{"Balance", 0}}},
    // Income per company and patient class.
    {"IncomeAll_Inpatient", kIncome, 6, {"Total MEDICARD", "PERSONAL ACCOUNTS"}, {}, {{"Amount", 27500.5}}},
    {"IncomeAll_Inpatient_Summary", kIncome, 3, {"BATANGAS POWER CORP."}, {}, {{"Amount", 27500.5}}},
    {"IncomeAll_Outpatient_Summary", kIncome, 1, {"MEDICARD"}, {"BATANGAS"}, {{"Amount", 800}}},
    {"IncomeAll_patient_Summary", {"12/01/2026", "12/12/2026", ""}, 3, {}, {}, {{"In-Patient", 27500.5}, {"Out-Patient", 800}, {"Total", 28300.5}}},
    {"IncomeAll_patient_Summary", {"12/01/2026", "12/12/2026", "HMO"}, 1, {"MEDICARD"}, {"BATANGAS"}, {{"Total", 10050}}},
    // Daily revenue: the net stands below the gross by the discounts (and the tax asked for).
    {"DailyRevenueCharges", revenue("ALL", "N"), 7, {"HOSPITAL BILL"}, {}, {{"Gross", 28300.5}, {"Discount", 2305.05}, {"W/Tax", 0}, {"Net", 25995.45}}},
    {"DailyRevenueCharges", revenue("ALL", "Y"), 7, {}, {}, {{"Gross", 28300.5}, {"W/Tax", 100}, {"Net", 25895.45}}},
    {"DailyRevenueChargesOC", revenue("OC", "N"), 1, {"OTHER CHARGES"}, {"HOSPITAL BILL"}, {{"Net", 250}}},
    {"DailyRevenueChargesSummary", revenue("B5", "N"), 1, {"HOSPITAL BILL"}, {}, {{"Gross", 25050.5}, {"Discount", 2305.05}, {"Net", 22745.45}}},
    {"DailyRevenueChargesGross", revenue("ALL", "N"), 7, {}, {}, {{"Gross", 28300.5}}},
    {"DailyRevenueChargesGrossOC", revenue("OC", "N"), 1, {"SANTOS, MARIA"}, {}, {{"Gross", 250}}},
    {"DailyRevenueChargesSummaryGross", revenue("ALL", "N"), 4, {"READERS FEE"}, {}, {{"Gross", 28300.5}}},
    // Transmittals: the cut-off leaves out what was paid after the period; a transmittal bills
    // the hospital bill, so the 900.00 paid on a doctor's fee is no payment of it. The medicare
    // share of 26002 (1,500.00) names no account: it is HMO001's, the primary account's, and
    // paid on its transmittal T001.
    {"TransmittalAging", aging(1), 2, {"MEDICARD", "INTELLICARE"}, {}, {{"Balance", 4300}, {"31-60 Days", 3500}, {"0-30 Days", 800}}},
    {"TransmittalAging", aging(0), 2, {}, {}, {{"Balance", 3300}, {"Paid", 5500}}},
    {"TransmittalAgingDetailed", aging(1), 2, {"T001", "T002"}, {"T003"}, {{"Balance", 4300}}},
    // The cancelled T002 (500.00) is listed but not added.
    {"ListOfTransmittedSOA", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St."}, 2, {"T002", "CANCELLED"}, {"T001"}, {{"Amount", 800}}},
    {"ListOfTransmittedSOADetailed", {"12/01/2026", "12/12/2026", "Test Hospital", "12 Main St."}, 1, {"P0001"}, {}, {{"Amount", 800}}},
    {"TransmittedOutstandingBalances", {"10/01/2026", "12/12/2026", "", "Test Hospital", "12 Main St.", "LIZA SANTOS"}, 2, {"Total MEDICARD"}, {},
     {{"Billed", 8800}, {"Paid", 5500}, {"Balance", 3300}}},
    // Allocated payments.
    {"SummaryOfHospitalBillPayments", kIncome, 1, {"OR9"}, {"OR10"}, {{"Amount", 3000}}},
    {"SummaryOfHospitalBillPaymentsDetailed", kIncome, 1, {"SANTOS, MARIA"}, {}, {{"Amount", 3000}}},
    {"DoctorsAllocatedPayment", kIncome, 1, {"OR9"}, {}, {{"Amount", 900}}},
};

INSTANTIATE_TEST_SUITE_P(Files, DailyFile, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name) + "_" + std::to_string(info.index); });

// Every file over the demo's rows (a day of charges on 12/10, the November transmittals of
// two HMOs) lists something and prints cleanly on letter paper.
TEST(DailyReportsDemo, EveryFileServesTheDemoRows) {
    auto demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    const QVariantList day = {"", "ADDRESS", "", "", "", "", "12/10/2026", "12/10/2026", "A", ""};
    const QVariantList transmittals = {"11/01/2026", "12/12/2026", "TARVEN", "ADDRESS", "CLERK"};
    const QVariantList month = {"12/01/2026", "12/12/2026", "TARVEN", "ADDRESS"};
    const std::pair<const char*, QVariantList> files[] = {
        {"DailyOPDCharges", day},
        {"DailyOPDCharges_Summary", day},
        {"DailyCharges_HMO", day},
        {"DailyOPDChargesBC", day},
        {"DailyOPDChargesBC_Summary", day},
        {"DailyChargesBC_HMO", day},
        {"DailyOPDChargesBC_PLR", {"", "ADDRESS", "", "", "", "", "12/10/2026", "M", "12/10/2026"}},
        {"OPDAccountStatus", {"01/01/2026", "12/12/2026", "ADDRESS", ""}},
        {"AccountReceivableReportDetail", {"01/01/2026", "12/12/2026", "TARVEN", "ADDRESS", ""}},
        {"IncomeAll_Inpatient", month},
        {"IncomeAll_Inpatient_Summary", month},
        {"IncomeAll_Outpatient_Summary", month},
        {"IncomeAll_patient_Summary", {"12/01/2026", "12/12/2026", ""}},
        {"DailyRevenueCharges", {"12/10/2026", "ALL", "A", "12/10/2026", "N"}},
        {"DailyRevenueChargesOC", {"12/10/2026", "ALL", "A", "12/10/2026", "N"}},
        {"DailyRevenueChargesSummary", {"12/10/2026", "ALL", "A", "12/10/2026", "Y"}},
        {"DailyRevenueChargesGross", {"12/10/2026", "LB", "A", "12/10/2026", "N"}},
        {"DailyRevenueChargesGrossOC", {"12/10/2026", "ALL", "O", "12/10/2026", "N"}},
        {"DailyRevenueChargesSummaryGross", {"12/10/2026", "ALL", "A", "12/10/2026", "N"}},
        {"TransmittalAging", transmittals + QVariantList{QVariant::fromValue<qint16>(1)}},
        {"TransmittalAgingDetailed", transmittals + QVariantList{QVariant::fromValue<qint16>(0)}},
        {"ListOfTransmittedSOA", {"11/01/2026", "12/12/2026", "TARVEN", "ADDRESS"}},
        {"ListOfTransmittedSOADetailed", {"11/01/2026", "12/12/2026", "TARVEN", "ADDRESS"}},
        {"TransmittedOutstandingBalances", {"11/01/2026", "12/12/2026", "", "TARVEN", "ADDRESS", "CLERK"}},
        {"SummaryOfHospitalBillPayments", month},
        {"SummaryOfHospitalBillPaymentsDetailed", month},
    };
    for (const auto& [name, values] : files) EXPECT_TRUE(ExpectFilePrints(demo, "QTN", name, values).contains("Total")) << name;
    EXPECT_TRUE(ExpectFilePrints(demo, "JLU", "DoctorsAllocatedPayment", month).contains("Total"));
    Recordset figures = demo->Execute("BILLING..sp_Velk_Search_Upload_Data_For_tbVelkCreditAndCollectionReportForWQZ_Main");
    int rows = 0;
    for (; !figures.Eof(); figures.MoveNext()) ++rows;
    EXPECT_EQ(rows, 3);
}

}  // namespace
}  // namespace ar::test
