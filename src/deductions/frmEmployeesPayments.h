#pragma once
// "Employees' Payments": the payments of the employees' accounts over a period, of every
// employee or of one business classification. Reports > Statement Of Account > Employees
// Report > Employees Payments shows it modally at site RVW.
#include "deductions/EmployeeReportKit.h"

namespace ar {

class frmEmployeesPayments : public ClassReportWindow {
    Q_OBJECT
public:
    static frmEmployeesPayments& instance();
    static frmEmployeesPayments* existing();

protected:
    EmployeeReportRun Run() const override;

private:
    frmEmployeesPayments();
};

}  // namespace ar
