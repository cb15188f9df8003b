/*
 * Runs a small window that turns three dates and two choices into one consolidated report. OK
 * checks the period, picks the report file from the choices, opens it, offers the Excel export and
 * then shows it in the viewer. The window is a single shared instance that is hidden and shown
 * again, so its dates are set both when it is built and when it is reopened.
 */
#include "frmAcctConso.h"

#include "DisbursementClass.h"
#include "DisbursementExport.h"
#include "DisbursementSupport.h"
#include "accounts/AccountWindowKit.h"
#include "platform/report/Report.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/ModDates.h"
#include "shell/Globals.h"
#include "shell/ModErrors.h"
#include "shell/ReportOutput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ar {

using namespace disbursement;

frmAcctConso& frmAcctConso::instance() {
    return OneWindow<frmAcctConso>([] { return new frmAcctConso; });
}

frmAcctConso* frmAcctConso::existing() { return WindowSlot<frmAcctConso>().data(); }

frmAcctConso::frmAcctConso() {
    setObjectName(QStringLiteral("frmAcctConso"));
    setWindowTitle(QStringLiteral("Disbursement - Accounting Report (Consolidated)"));
    // Made in index order, though the window shows number 1, the remittance date, on top and
    // numbers 0 and 2 as the period below it.
    for (int i = 0; i < 3; ++i) dtpReportDate << NewDatePicker(this, QStringLiteral("dtpReportDate_%1").arg(i));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Remittance Date"), this), 0, 0);
    grid->addWidget(dtpReportDate[1], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Report Date:"), this), 1, 0);
    grid->addWidget(dtpReportDate[0], 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("to"), this), 1, 2);
    grid->addWidget(dtpReportDate[2], 1, 3);

    fraReportType = new QGroupBox(QStringLiteral("Report Type"), this);
    fraReportType->setObjectName(QStringLiteral("fraReportType"));
    auto* types = new QHBoxLayout(fraReportType);
    optDetailed = NewOptionButton(fraReportType, QStringLiteral("optDetailed"), QStringLiteral("Detailed"));
    optSummary = NewOptionButton(fraReportType, QStringLiteral("optSummary"), QStringLiteral("Summary"));
    optSummary->setChecked(true);
    types->addWidget(optDetailed);
    types->addWidget(optSummary);
    grid->addWidget(fraReportType, 2, 0, 1, 3);
    chkGroupbyTax = new QCheckBox(QStringLiteral("Group by WTax"), this);
    chkGroupbyTax->setObjectName(QStringLiteral("chkGroupbyTax"));
    grid->addWidget(chkGroupbyTax, 2, 3);

    auto* buttons = new QHBoxLayout;
    cmdSave = new QPushButton(QStringLiteral("&OK       "), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 3, 0, 1, 4);

    // The guard stands here because opening or exporting a report can throw, and an exception must
    // not escape into Qt's event loop.
    connect(cmdSave, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdSave_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
    Form_Load();
}

void frmAcctConso::Form_Load() {
    const QDate today = vb::Date();
    for (QDateEdit* picker : dtpReportDate) picker->setDate(today);
}

// Nothing is opened when the period is not accepted. The three dates are turned into text once, so
// the report gets them in one form.
void frmAcctConso::cmdSave_Click() {
    if (!DateRangeAccepted(dtpReportDate[0]->date(), dtpReportDate[2]->date())) return;
    const QString remittance = DisbursementDate(dtpReportDate[1]->date());
    const QString from = DisbursementDate(dtpReportDate[0]->date());
    const QString to = DisbursementDate(dtpReportDate[2]->date());
    const QString file = ReportPath(ConsolidatedReportFile(optDetailed->isChecked(), chkGroupbyTax->isChecked()));
    // Values go by position: remittance date, company, copy label, period start, period end.
    OpenReportFile(file, {remittance, gCompany, QStringLiteral(" - BANK COPY"), from, to});
    // The offer works on the open report, so it follows OpenReportFile. Its answer is not used:
    // the report is shown after Yes and No alike.
    OfferDisbursementExport(file, crEFTExcel50);
    ui().setHourglass(false);
    ShowReport(false, ViewerCaption(), false, true);
}

// A window still on screen keeps the dates the clerk has entered; only a hidden one is reset.
void OpenAcctConso() {
    frmAcctConso& window = frmAcctConso::instance();
    // Each opening loads the window afresh: today's dates.
    if (window.isHidden()) window.Form_Load();
    ui().showChild(&window);
}

}  // namespace ar
