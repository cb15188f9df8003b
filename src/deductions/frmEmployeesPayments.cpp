/*
 * Turns the dates and the class choice, read from controls inherited from ClassReportWindow, into
 * the report file and the values handed to it.
 */
#include "deductions/frmEmployeesPayments.h"

#include "accounts/AccountWindowKit.h"
#include "shell/Globals.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace ar {

frmEmployeesPayments& frmEmployeesPayments::instance() {
    // The constructor is private, so the shared helper cannot create the window itself; this
    // lambda, written inside a member, can.
    return OneWindow<frmEmployeesPayments>([] { return new frmEmployeesPayments(); });
}

// Creates no window, unlike instance(), so a caller must be ready for null.
frmEmployeesPayments* frmEmployeesPayments::existing() { return WindowSlot<frmEmployeesPayments>().data(); }

frmEmployeesPayments::frmEmployeesPayments()
    : ClassReportWindow(QStringLiteral("frmEmployeesPayments"), QStringLiteral("Employees' Payments"), 2) {}

EmployeeReportRun frmEmployeesPayments::Run() const {
    // Dates travel as month-first text whatever the machine's locale: 5 March 2024 goes as
    // 03/05/2024.
    const QString format = QStringLiteral("MM/dd/yyyy");
    const QString start = dtpPeriod[0]->date().toString(format);
    const QString end = dtpPeriod[1]->date().toString(format);
    EmployeeReportRun run;
    run.caption = QStringLiteral("Employees Payments");
    run.closesWindow = true;
    if (optOptions[0]->isChecked()) {
        run.file = QStringLiteral("EmployeesPayments_All.rpt");
        // Each list goes with its own report file: four values here, five below, where the two
        // txtClass boxes stand in place of ClassNameValue(). Keep count and order in step with the
        // .rpt.
        run.values = {start, end, ClassNameValue(), gAddress1};
    } else {
        run.file = QStringLiteral("EmployeesPayments.rpt");
        run.values = {start, end, txtClass[0]->text(), txtClass[1]->text(), gAddress1};
    }
    return run;
}

}  // namespace ar
