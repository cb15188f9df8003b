/*
 * Sets up the one shared cancellation window as a SalaryDeductionWindow: the constructor passes
 * the base its object name, two texts and three flags, all false, and the base class supplies the
 * behaviour.
 */
#include "deductions/frmSalaryDedCancellation.h"

#include "accounts/AccountWindowKit.h"

namespace ar {

frmSalaryDedCancellation& frmSalaryDedCancellation::instance() {
    return OneWindow<frmSalaryDedCancellation>([] { return new frmSalaryDedCancellation; });
}

frmSalaryDedCancellation* frmSalaryDedCancellation::existing() { return WindowSlot<frmSalaryDedCancellation>().data(); }

frmSalaryDedCancellation::frmSalaryDedCancellation()
    : SalaryDeductionWindow({QStringLiteral("frmSalaryDedCancellation"), QStringLiteral("Salary Deduction Cancellation"),
                             QStringLiteral("TRANSACTION CORRECTION ENTRY"), false, false, false}) {}

}  // namespace ar
