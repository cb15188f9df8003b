#include "deductions/RegisterDeductions.h"

#include "deductions/frmPayrollDeduction.h"
#include "deductions/frmPayrollDeductionCancel.h"
#include "deductions/frmSalaryDeductionEntry.h"
#include "deductions/frmUpdateDepartment.h"
#include "accounts/frmPatientsLedger.h"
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
    frmPatientsLedger::RegisterOptionWindow(16, [](frmPatientsLedger& ledger) {
        OpenSalaryDeductionFromLedger(ledger, QStringLiteral("Salary Deduction Cancellation"));
    });
    frmPatientsLedger::RegisterOptionWindow(17, [](frmPatientsLedger& ledger) {
        OpenSalaryDeductionFromLedger(ledger, QStringLiteral("Salary Deduction Entry"));
    });
}

}  // namespace ar
