#include "frmSubsidiary.h"

#include "ReceivableReportParts.h"
#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/frmMain.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ar {

namespace {

const QDate kDesignStart(2010, 7, 1);
const QDate kDesignEnd(2010, 7, 31);

QString pickerText(const QDateEdit* picker) { return picker->date().toString(QStringLiteral("MM/dd/yyyy")); }

}  // namespace

frmSubsidiary& frmSubsidiary::instance() {
    return OneWindow<frmSubsidiary>([] { return new frmSubsidiary; });
}

frmSubsidiary* frmSubsidiary::existing() { return WindowSlot<frmSubsidiary>().data(); }

frmSubsidiary::frmSubsidiary() {
    setObjectName(QStringLiteral("frmSubsidiary"));
    setWindowTitle(QStringLiteral("Subsidiary Ledger"));
    auto* layout = new QVBoxLayout(this);
    lblTitle = NewTitleLabel(QStringLiteral("Subsidiary Ledger"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(lblTitle);

    auto* grid = new QGridLayout;
    auto* options = new QHBoxLayout;
    for (const QString& caption : {QStringLiteral("Unpaid"), QStringLiteral("Fully Paid")}) {
        optOption << NewOptionButton(this, QStringLiteral("optOption_%1").arg(optOption.size()), caption);
        options->addWidget(optOption.last());
    }
    options->addStretch();
    grid->addLayout(options, 0, 0, 1, 4);
    lblCompany = new QLabel(QStringLiteral("Enter Company"), this);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    txtAccount << NewLineEdit(this, QStringLiteral("txtAccount_0")) << NewLookUpResultBox(this, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    grid->addWidget(lblCompany, 1, 0);
    grid->addWidget(txtAccount[0], 1, 1);
    grid->addWidget(cmdFind, 1, 2);
    grid->addWidget(txtAccount[1], 1, 3);
    lblFrom = new QLabel(QStringLiteral("From"), this);
    lblTo = new QLabel(QStringLiteral("To"), this);
    dtStartDate = NewDatePicker(this, QStringLiteral("dtStartDate"));
    dtEndDate = NewDatePicker(this, QStringLiteral("dtEndDate"));
    grid->addWidget(lblFrom, 2, 0);
    grid->addWidget(dtStartDate, 2, 1);
    grid->addWidget(lblTo, 3, 0);
    grid->addWidget(dtEndDate, 3, 1);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    // The pickers belong to the site's design only.
    for (QWidget* w : std::initializer_list<QWidget*>{lblFrom, lblTo, dtStartDate, dtEndDate}) w->setVisible(false);

    lblHint = new QLabel(kAccountHint, this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    layout->addWidget(lblHint);
    optOptions = AddRunButtons(this, layout, {QStringLiteral("&OK"), QStringLiteral("&Cancel")});

    KeyRules keys;
    keys.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, keys);
    m_checks = new FocusLeaveChecks(this);
    WireCodeNamePair(*m_checks, {txtAccount[0], txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing}, cmdFind);
    for (int i = 0; i < 2; ++i) connect(optOptions[i], &QPushButton::clicked, this, [this, i] { optOptions_Click(i); });
}

void frmSubsidiary::Load() {
    if (m_loaded) return;
    m_loaded = true;
    m_checks->setSuspended(true);
    txtAccount[0]->clear();
    txtAccount[1]->clear();
    optOption[0]->setChecked(true);
    dtStartDate->setDate(kDesignStart);
    dtEndDate->setDate(kDesignEnd);
    const bool tobex = gClientName == QLatin1String("TOBEX");
    for (QWidget* w : std::initializer_list<QWidget*>{lblFrom, lblTo, dtStartDate, dtEndDate}) w->setVisible(tobex);
    m_checks->setSuspended(false);
}

void frmSubsidiary::ShowWithOption(int index) {
    Load();
    optOption[index]->setChecked(true);
    optOption[1 - index]->setChecked(false);
    ui().showChild(this);
}

void frmSubsidiary::closeEvent(QCloseEvent* event) {
    m_loaded = false;
    QWidget::closeEvent(event);
}

void frmSubsidiary::optOptions_Click(int index) {
    // Cancel leaves without looking at the period: a period in error must not keep the
    // window from closing.
    if (index == 1) {
        ui().setHourglass(false);
        close();
        return;
    }
    ui().setHourglass(true);
    if (!CheckReportPeriod(dtStartDate->date(), dtEndDate->date())) {
        ui().setHourglass(false);
        return;
    }
    run();
}

void frmSubsidiary::run() {
    RunGuarded([this] {
        const QString code = vb::Trim(txtAccount[0]->text());
        const AccountNameAddress account = ReadAccountName(code);
        const QString file = optOption[0]->isChecked() ? QStringLiteral("\\SubsidiaryledgerUnpaid.rpt") : QStringLiteral("\\SubsidiaryledgerFullPaid.rpt");
        OpenReportFile(gReportFolder + file,
                       {pickerText(dtStartDate), pickerText(dtEndDate), code, gCompany, gAddress1, account.company, account.address});
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("SUBSIDIARY LEDGER "), false, true);
    });
}

void RegisterSubsidiary() {
    frmMain::RegisterCommand(QStringLiteral("mnuUnpaid"), [] { frmSubsidiary::instance().ShowWithOption(0); });
    frmMain::RegisterCommand(QStringLiteral("mnuFullyPaid"), [] { frmSubsidiary::instance().ShowWithOption(1); });
}

}  // namespace ar
