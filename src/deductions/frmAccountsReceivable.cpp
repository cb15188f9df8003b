/*
 * Builds the employees' receivable report from the window's choices and, for the fiscal aging, has
 * the server prepare its data first. The report type set by the caller selects the mode; Run then
 * turns the date, class and cut-off boxes into a report file and its values. cmdGenerate_Click
 * sends the same date, user and cut-off flag as the fiscal report, so both must be run with the
 * same settings.
 */
#include "deductions/frmAccountsReceivable.h"

#include "accounts/AccountWindowKit.h"
#include "deductions/DeductionWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModErrors.h"
#include "shell/ModText.h"
#include "shell/modStartup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ar {

namespace {

// Compared exactly, including case; another text gives the ordinary report.
const QString kFiscalAging = QStringLiteral("FISCAL AGING REPORT - BREAKDOWN");

}  // namespace

// The constructor is private, so the window is created by a lambda written inside the class's own
// member.
frmAccountsReceivable& frmAccountsReceivable::instance() {
    return OneWindow<frmAccountsReceivable>([] { return new frmAccountsReceivable(); });
}

// Creates nothing, so the result is null while no window exists.
frmAccountsReceivable* frmAccountsReceivable::existing() { return WindowSlot<frmAccountsReceivable>().data(); }

frmAccountsReceivable::frmAccountsReceivable()
    : ClassReportWindow(QStringLiteral("frmAccountsReceivable"), QStringLiteral("Accounts Receivable Report"), 1) {
    auto* row = new QHBoxLayout;
    chkCutOff = NewCheckBox(this, QStringLiteral("chkCutOff"), QStringLiteral("with Cut-Off"));
    row->addWidget(chkCutOff);
    row->addStretch();
    cmdGenerate = new QPushButton(QStringLiteral("Generate Data"), this);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdGenerate->setFlat(true);
    // Keeps Enter pressed elsewhere in the dialog from starting the generation.
    cmdGenerate->setAutoDefault(false);
    cmdGenerate->setVisible(false);
    row->addWidget(cmdGenerate);
    body->addLayout(row);
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { cmdGenerate_Click(); });
}

bool frmAccountsReceivable::FiscalMode() const { return m_reportType == kFiscalAging; }

// The window object is reused, so a cut-off ticked at an earlier opening is cleared after the base
// class has loaded.
void frmAccountsReceivable::Form_Load() {
    ClassReportWindow::Form_Load();
    chkCutOff->setChecked(false);
    cmdGenerate->setVisible(false);
}

int frmAccountsReceivable::CutOffFlag() const { return chkCutOff->isChecked() ? 1 : 0; }

// The values are matched by position, so each list must keep the order its report file expects.
// Only the two ordinary reports set closesWindow.
EmployeeReportRun frmAccountsReceivable::Run() const {
    const QString date = dtpPeriod[0]->date().toString(QStringLiteral("MM/dd/yyyy"));
    EmployeeReportRun run;
    run.caption = QStringLiteral("Employees");
    if (FiscalMode()) {
        run.file = QStringLiteral("ARSummaryReport.rpt");
        run.values = {SignedInEmployeeCode(), date, txtClass[0]->text(), CutOffFlag(), gCompany, gAddress1};
        run.subreport = QStringLiteral("Breakdown");
        run.subreportValues = 4;
        return run;
    }
    run.closesWindow = true;
    if (optOptions[0]->isChecked()) {
        run.file = QStringLiteral("Employees_All.rpt");
        run.values = {date, ClassNameValue(), gAddress1};
    } else {
        run.file = QStringLiteral("Employees.rpt");
        run.values = {date, txtClass[0]->text(), txtClass[1]->text(), gAddress1};
    }
    return run;
}

void frmAccountsReceivable::cmdGenerate_Click() {
    // The message appears only if the guarded call succeeded.
    const bool generated = RunGuarded([this] {
        SQLConnection()->Execute("Billing..VELK_GenerateARSummaryReport '" + dtpPeriod[0]->date().toString(QStringLiteral("MM/dd/yyyy")) +
                                 "', '" + EscapeQuotes(SignedInEmployeeCode()) + "', " + QString::number(CutOffFlag()));
    });
    if (generated) ui().MsgBox(QStringLiteral("Data has been successfully generated."), vbInformation, QStringLiteral("MESSAGE"));
}

}  // namespace ar
