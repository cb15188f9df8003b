#include "deductions/RegisterDeductions.h"

#include "deductions/frmPayrollDeduction.h"
#include "deductions/frmPayrollDeductionCancel.h"
#include "deductions/frmUpdateDepartment.h"
#include "shell/frmMain.h"

namespace ar {

void RegisterDeductions() {
    frmMain::RegisterCommand(QStringLiteral("mnuSalaryDeduction"), mnuSalaryDeduction_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuSalaryDeductCancel"), mnuSalaryDeductCancel_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuEmpDept"), mnuEmpDept_Click);
}

}  // namespace ar
