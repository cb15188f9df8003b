#pragma once
// "Accounts Receivable Report" of the employees: their balances on a date, of every
// employee or of one business classification. Set to "FISCAL AGING REPORT - BREAKDOWN" it
// prints the signed-in user's fiscal aging with its breakdown instead, after the hidden
// "Generate Data" has prepared it. Reports > Statement Of Account > Employees Report >
// Employees shows it modally, in its employee mode, at site RVW.
#include "deductions/EmployeeReportKit.h"

class QCheckBox;

namespace ar {

class frmAccountsReceivable : public ClassReportWindow {
    Q_OBJECT
public:
    static frmAccountsReceivable& instance();
    static frmAccountsReceivable* existing();

    void ReportType(const QString& value) { m_reportType = value; }
    const QString& ReportType() const { return m_reportType; }
    bool FiscalMode() const;

    // "Generate Data": the fiscal aging of the report date prepared for the signed-in user.
    void cmdGenerate_Click();

    QCheckBox* chkCutOff = nullptr;
    QPushButton* cmdGenerate = nullptr;

protected:
    void Form_Load() override;
    EmployeeReportRun Run() const override;

private:
    frmAccountsReceivable();
    int CutOffFlag() const;

    QString m_reportType;
};

}  // namespace ar
