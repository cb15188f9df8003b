#include "frmSummaryOfPatientsDiagnosis.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/PeriodReportCatalogue.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {
const QString kTitle = QStringLiteral("Monthly Summary of Patients With Diagnosis");
}

frmSummaryOfPatientsDiagnosis& frmSummaryOfPatientsDiagnosis::instance() {
    return OneWindow<frmSummaryOfPatientsDiagnosis>([] { return new frmSummaryOfPatientsDiagnosis; });
}

frmSummaryOfPatientsDiagnosis* frmSummaryOfPatientsDiagnosis::existing() { return WindowSlot<frmSummaryOfPatientsDiagnosis>().data(); }

frmSummaryOfPatientsDiagnosis::frmSummaryOfPatientsDiagnosis() {
    setObjectName(QStringLiteral("frmSummaryOfPatientsDiagnosis"));
    auto* outer = new QVBoxLayout(this);
    lblTitle = NewTitleLabel(kTitle, this);
    lblSTitle = new QLabel(kTitle, this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    lblSTitle->setVisible(false);
    outer->addWidget(lblTitle);
    outer->addWidget(lblSTitle);

    auto* grid = new QGridLayout;
    Label1 << new QLabel(QStringLiteral("Month:"), this) << new QLabel(QStringLiteral("Account #:"), this);
    for (int i = 0; i < 2; ++i) Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    dtpReportDate = NewDatePicker(this, QStringLiteral("dtpReportDate"));
    dtpReportDate->setDisplayFormat(QStringLiteral("MM/yyyy"));
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(dtpReportDate, 0, 1);
    txtAccount << NewLineEdit(this, QStringLiteral("txtAccount_0")) << NewDisabledLineEdit(this, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    grid->addWidget(Label1[1], 1, 0);
    grid->addWidget(txtAccount[0], 1, 1);
    grid->addWidget(cmdFind, 1, 2);
    grid->addWidget(txtAccount[1], 1, 3);
    grid->setColumnStretch(3, 1);
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    cmdOptions = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    outer->addLayout(buttons);

    // The option windows' keys, but Esc does not close this one.
    KeyRules keys = OptionWindowKeys();
    keys.esc = EscLeaves::Not;
    InstallKeyFilter(this, keys);

    m_checks = new FocusLeaveChecks(this);
    WireCodeNamePair(*m_checks, {txtAccount[0], txtAccount[1], CodeLookUp::Company, NumericCode::LeadingDigits, kAccountCodeMissing}, cmdFind);
    connect(cmdOptions[0], &QPushButton::clicked, this, [this] { run(); });
    connect(cmdOptions[1], &QPushButton::clicked, this, [this] { close(); });
}

void frmSummaryOfPatientsDiagnosis::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    LoadWithChecksSuspended(m_checks, [this] {
        dtpReportDate->setDate(vb::Date());
        txtAccount[0]->clear();
        txtAccount[1]->clear();
    });
}

void frmSummaryOfPatientsDiagnosis::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmSummaryOfPatientsDiagnosis::run() {
    RunGuarded([this] {
        const QDate picked = dtpReportDate->date();
        const QString first = ReportDateText(MonthFirstDay(picked));
        const QString last = ReportDateText(MonthLastDay(picked));
        // The file's fields are those of the aging window's diagnosis report (class code,
        // class name and minimum balance left at nothing) and then the account.
        OpenReportFile(gReportFolder + "/SummaryOfPatientWithDiagnosis.rpt",
                       {first, last, gAddress1, QString(), QString(), 0.0, txtAccount[0]->text().trimmed()});
        close();
        ui().setHourglass(false);
        ShowReport(false, kTitle, false, true);
    });
}

}  // namespace ar
