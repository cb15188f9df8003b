#pragma once
// Salary-deduction lines of an employee-patient's admission or visit, posted with the
// transaction date and the room they are charged from ("Salary Deduction Entry"), or posted
// lines fetched and reversed ("Salary Deduction Cancellation"). The patient's ledger opens
// it at site RVW.
#include "deductions/SalaryDeductionWindow.h"

namespace ar {

class frmSalaryDeductionEntry : public SalaryDeductionWindow {
    Q_OBJECT

public:
    static frmSalaryDeductionEntry& instance();
    static frmSalaryDeductionEntry* existing();

private:
    frmSalaryDeductionEntry();
};

}  // namespace ar
