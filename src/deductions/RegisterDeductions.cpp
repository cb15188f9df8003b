#include "deductions/RegisterDeductions.h"

#include "deductions/frmAccountsReceivable.h"
#include "deductions/frmEmployeesMeds.h"
#include "deductions/frmEmployeesPayments.h"
#include "deductions/frmPayrollDeduction.h"
#include "deductions/frmPayrollDeductionCancel.h"
#include "deductions/frmSalaryDeductionEntry.h"
#include "deductions/frmUpdateDepartment.h"
#include "accounts/frmPatientsLedger.h"
#include "platform/ui/Ui.h"
#include "shell/frmMain.h"

namespace ar {

namespace {

// The ledger's options 16 and 17, after its receivable check; the ledger shows nothing
// anew afterwards.
void OpenSalaryDeductionFromLedger(frmPatientsLedger& ledger, const QString& formType) {
    frmSalaryDeductionEntry& entry = frmSalaryDeductionEntry::instance();
    entry.HospNum(ledger.HospNum());
    entry.AdmissionNumber(ledger.AdmissionNumber());
    entry.FormType(formType);
    entry.ShowModal();
}

}  // namespace

void RegisterDeductions() {
    frmMain::RegisterCommand(QStringLiteral("mnuSalaryDeduction"), mnuSalaryDeduction_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuSalaryDeductCancel"), mnuSalaryDeductCancel_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuEmpDept"), mnuEmpDept_Click);
    // The employees' reports (shown only at site RVW): each window modally, nothing set.
    frmMain::RegisterCommand(QStringLiteral("mnuEmployees"), [] { ui().showModal(&frmAccountsReceivable::instance()); });
    frmMain::RegisterCommand(QStringLiteral("mnuEmployeesPayments"), [] { ui().showModal(&frmEmployeesPayments::instance()); });
    frmMain::RegisterCommand(QStringLiteral("mnuEmployeesMeds"), [] { ui().showModal(&frmEmployeesMeds::instance()); });
    frmPatientsLedger::RegisterOptionWindow(16, [](frmPatientsLedger& ledger) {
        OpenSalaryDeductionFromLedger(ledger, QStringLiteral("Salary Deduction Cancellation"));
    });
    frmPatientsLedger::RegisterOptionWindow(17, [](frmPatientsLedger& ledger) {
        OpenSalaryDeductionFromLedger(ledger, QStringLiteral("Salary Deduction Entry"));
    });
}

}  // namespace ar
