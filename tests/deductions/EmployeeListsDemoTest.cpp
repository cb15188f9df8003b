// The demo rows of site RVW's employee lists: the salary-deduction list prepared over the
// demo, the doctors owed on an employee's admission, their deductions posted, and every
// employee-patient report file listing demo rows and printing cleanly on letter paper.
#include "platform/db/embedded/EmbeddedServer.h"
#include "support/ReportLayoutCheck.h"

#include <gtest/gtest.h>

namespace ar::test {
namespace {

// Runs the salary deduction procedures and the report files against one in-memory server holding
// the demo rows. The steps share that database and the user key DEMO, so their order matters: the
// list is prepared, then read, then deductions are recorded and posted, and the reports print from
// what is left. The helper walks a result to its end and gives one field as text, so an empty
// result becomes an empty list that a comparison reports.
QStringList column(Recordset rs, const char* field) {
    QStringList values;
    for (; !rs.Eof(); rs.MoveNext()) values << rs.Fields(field).toString();
    return values;
}

TEST(EmployeeListsDemo, TheDemoRowsServeTheListAndTheReports) {
    auto demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    demo->Execute("Billing..sp_VELK_ShowEmployeesUnpaidAccount_Ver2 '12/12/2026', '', 'DEMO'");
    const QStringList listed = column(demo->Execute("Billing..VELK_LoadForSalaryDeduction 'DEMO'"), "IDNum");
    for (const char* id : {"26007", "26016", "26206", "26351", "P0000106", "P0000115"}) EXPECT_TRUE(listed.contains(id)) << id;
    EXPECT_EQ(column(demo->Execute("Billing..VELK_LoadProfSalaryDeduction '26351', 'DEMO'"), "ItemID"), (QStringList{"D001", "D004"}));
    EXPECT_EQ(column(demo->Execute("Billing..VELK_LoadProfSalaryDeduction '26016', 'DEMO'"), "MD"), (QStringList{"4500", "2000"}));

    demo->Execute("Billing..VELK_UpdateProfDeduction '26351', 'DEMO', 'D001', 1000");
    demo->Execute("Billing..VELK_UpdateProfDeduction '26351', 'DEMO', 'D001', 1200");  // replaces the first
    demo->Execute("Billing..VELK_UpdateProfDeduction 'P0000106', 'DEMO', 'D002', 500");
    demo->Execute("Billing..VELK_SaveProfSalaryDeduction 'DEMO'");
    // The second amount for D001 stands in place of the first: 1800 left after 1200 means 3000 was
    // owed, and adding both amounts would have left 800. D004 had no deduction and keeps its 2500.
    EXPECT_EQ(column(demo->Execute("Billing..VELK_LoadProfSalaryDeduction '26351', 'DEMO'"), "MD"), (QStringList{"1800", "2500"}));
    EXPECT_EQ(column(demo->Execute("Billing..VELK_LoadProfSalaryDeduction 'P0000106', 'DEMO'"), "MD"), (QStringList{"1500"}));
    // Posting empties the table of recorded deductions, so a second post would find none of these
    // to take again.
    EXPECT_EQ(demo->Execute("SELECT Count(*) FROM Billing..tbVelkProfSalaryDeduction").Fields(0).toInt(), 0);

    const std::pair<const char*, QVariantList> files[] = {
        {"EmployeesMeds_Summary", {"ADDRESS"}},
        {"EmployeesMeds", {"MED001", "ADDRESS", "ROSARIO M. VILLAR", "CREDIT AND COLLECTION SUPERVISOR", "MEDICINE BENEFIT PROGRAM",
                           "TARVEN DEMO MEDICAL CENTER", "2026"}},
        {"EmployeesMeds_SummaryPerYear", {"ADDRESS"}},
        {"EmployeesPayments_All", {"11/01/2026", "12/12/2026", "", "ADDRESS"}},
        {"EmployeesPayments", {"11/01/2026", "12/12/2026", "E", "EMPLOYEES", "ADDRESS"}},
        {"Employees_All", {"12/12/2026", "", "ADDRESS"}},
        {"Employees", {"12/12/2026", "E", "EMPLOYEES", "ADDRESS"}},
    };
    for (const auto& [name, values] : files) EXPECT_TRUE(ExpectFilePrints(demo, "RVW", name, values).contains("Total")) << name;
    const QString employees = ExpectFilePrints(demo, "RVW", "Employees", {"12/12/2026", "E", "EMPLOYEES", "ADDRESS"});
    EXPECT_TRUE(employees.contains("26351")) << employees.toStdString();
    // The fiscal aging of the employees' classification: the class code keeps its accounts.
    demo->Execute("Billing..VELK_GenerateARSummaryReport '12/12/2026', 'DEMO', 0");
    // The user, date and 0 repeat those given to the generating call above, which has to run
    // first. The class is passed with a leading blank.
    const QString aging = ExpectFilePrints(demo, "RVW", "ARSummaryReport", {"DEMO", "12/12/2026", " E", 0, "TARVEN", "ADDRESS"});
    EXPECT_TRUE(aging.contains("EMP001")) << aging.toStdString();
    // An account outside the class must be absent, or the class value would not be filtering at
    // all.
    EXPECT_FALSE(aging.contains("HMO001")) << aging.toStdString();
    const QString medicines = ExpectFilePrints(demo, "RVW", "EmployeesMeds_Summary", {"ADDRESS"});
    EXPECT_TRUE(medicines.contains("4,765.50")) << medicines.toStdString();
}

}  // namespace
}  // namespace ar::test
