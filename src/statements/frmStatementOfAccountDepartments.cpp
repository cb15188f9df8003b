// The statements of the "SOA By Dept" popup: one department or all over a chosen period,
// by date of company payment, and the executive plan by department. Each is previewed in
// the modal viewer; none writes to the database.
#include "frmStatementOfAccountOptions.h"

#include "platform/components/clsSelectedDepartment.h"
#include "platform/components/clsBilling.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ReportOutput.h"

namespace ar {

namespace {

frmStatementOfAccountOptions::PeriodDialog& periodDialog() {
    static frmStatementOfAccountOptions::PeriodDialog dialog;
    return dialog;
}

const QString kByDepartment = QStringLiteral("Statement of Account By Department ");

}  // namespace

void frmStatementOfAccountOptions::RegisterPeriodDialog(PeriodDialog dialog) { periodDialog() = std::move(dialog); }

void frmStatementOfAccountOptions::PreviewDepartmentReport(const QString& file, const QVariantList& values, const QString& caption,
                                                           bool groupTree) {
    OpenReportFile(gReportFolder + file, values);
    ui().setHourglass(false);
    ShowReport(groupTree, caption, false, true);
}

void frmStatementOfAccountOptions::DepartmentStatement(bool chooseDepartment) {
    const QString age = DepartmentAge();
    QString code;
    QString name;
    if (chooseDepartment) {
        if (!gBilling || !gBilling->clsRevenueCode->ValidateRevenue(QString())) {
            ui().MsgBox(QStringLiteral("Please select a Department to View / Print."), vbInformation, QStringLiteral("Information"));
            return;
        }
        const clsSelectedDepartment department;
        code = department.DepartmentCode();
        name = department.DepartmentName();
    }
    // A cancelled period ends the command: the statement is never printed for a period
    // that was not chosen.
    if (!periodDialog() || !periodDialog()()) return;
    const QString file = vb::IsNumeric(QVariant(m_admissionNumber)) ? QStringLiteral("\\SOA_CompleteDepartmental_Specific.rpt")
                                                                     : QStringLiteral("\\OPD_SOA_CompleteDepartmental_Specific.rpt");
    StatementValues values = statementValues(QStringLiteral("N"));
    values.patientAge = age;
    PreviewDepartmentReport(file, DepartmentStatementList(values, code, StartDate(), EndDate()), kByDepartment + name, false);
}

void frmStatementOfAccountOptions::mnuSOAByDeptSpecific_Click() { DepartmentStatement(true); }

void frmStatementOfAccountOptions::mnuSOAByDeptAll_Click() { DepartmentStatement(false); }

void frmStatementOfAccountOptions::mnuORDate_Click() {
    StatementValues values = statementValues(QStringLiteral("N"));
    values.patientAge = DepartmentAge();
    const QString file = vb::IsNumeric(QVariant(m_admissionNumber)) ? QStringLiteral("\\SOA_CompleteDepartmental_ByORDate.rpt")
                                                                     : QStringLiteral("\\OPD_SOA_CompleteDepartmental_ByORDate.rpt");
    PreviewDepartmentReport(file, StatementParameterList(values, false),
                            QStringLiteral("Statement of Account By Date of Company Payment "), false);
}

void frmStatementOfAccountOptions::mnuSOAByDeptPackage_Click() {
    PreviewDepartmentReport(QStringLiteral("\\StatementOfAccountPatientsLedgerByDepartmentPackage.rpt"),
                            DepartmentExecutivePlanList(statementValues(QStringLiteral("N"))),
                            QStringLiteral("Statement of Account By Department"), true);
}

}  // namespace ar
