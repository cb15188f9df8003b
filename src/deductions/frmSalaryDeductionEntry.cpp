/*
 * Sets up the one shared entry window as a SalaryDeductionWindow: the constructor passes an empty
 * second text and three flags, all true, where the cancellation window passes false; the base
 * class does the rest.
 */
#include "deductions/frmSalaryDeductionEntry.h"

#include "accounts/AccountWindowKit.h"

namespace ar {

frmSalaryDeductionEntry& frmSalaryDeductionEntry::instance() {
    return OneWindow<frmSalaryDeductionEntry>([] { return new frmSalaryDeductionEntry; });
}

frmSalaryDeductionEntry* frmSalaryDeductionEntry::existing() { return WindowSlot<frmSalaryDeductionEntry>().data(); }

frmSalaryDeductionEntry::frmSalaryDeductionEntry()
    : SalaryDeductionWindow({QStringLiteral("frmSalaryDeductionEntry"), QString(),
                             QStringLiteral("SALARY DEDUCTION CANCELLATION"), true, true, true}) {}

}  // namespace ar
