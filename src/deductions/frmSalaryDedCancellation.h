#pragma once
// The salary-deduction window for any revenue code the billing component knows: lines
// posted through the general charge posting without a transaction date, or posted lines
// fetched and reversed ("Transaction Correction Entry"). Nothing in the program opens it.
#include "deductions/SalaryDeductionWindow.h"

namespace ar {

class frmSalaryDedCancellation : public SalaryDeductionWindow {
    Q_OBJECT

public:
    static frmSalaryDedCancellation& instance();
    static frmSalaryDedCancellation* existing();

private:
    frmSalaryDedCancellation();
};

}  // namespace ar
