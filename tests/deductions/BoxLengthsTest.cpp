// The deduction windows' text boxes hold no more than the columns they are saved to.
#include "SalaryDeductionTestSupport.h"
#include "support/BoxLengthCheck.h"

#include "deductions/frmUpdateDepartment.h"

namespace ar::test {
namespace {

TEST_F(SalaryDeductionTest, TextBoxesHoldAtMostTheirColumns) {
    ExpectBoxesHoldTheirColumns(
        {
            {"frmUpdateDepartment", FreshWindow<frmUpdateDepartment>},
            {"frmSalaryDeductionEntry", FreshWindow<frmSalaryDeductionEntry>},
            {"frmSalaryDedCancellation", FreshWindow<frmSalaryDedCancellation>},
        },
        {
            {"frmUpdateDepartment", "txtAccount_0", "Build_File..tbCoCompany", "AccountNum"},
            {"frmUpdateDepartment", "txtDepartment_0", "Build_File..tbCoCompany", "DepartmentID"},
            // The original room goes with every line, of an admission or of a visit.
            {"frmSalaryDeductionEntry", "txtOriginalRoom", "Billing..tbBillDailyBill", "RoomID"},
            {"frmSalaryDeductionEntry", "txtOriginalRoom", "Billing..tbBillOPDailyOut", "RoomID"},
            {"frmSalaryDedCancellation", "txtOriginalRoom", "Billing..tbBillDailyBill", "RoomID"},
        });
}

}  // namespace
}  // namespace ar::test
