#include "frmTransactionReport.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "reports/PeriodReportCatalogue.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

TransactionReportRequest BuildTransactionReportRequest(const TransactionReportChoices& c) {
    TransactionReportRequest request;
    request.file = c.classSummary ? QStringLiteral("\\TransactionReportbyRevenue_Summary.rpt") : QStringLiteral("\\TransactionReportbyRevenue.rpt");
    const QString flag = c.selfPay ? QStringLiteral("Y") : QStringLiteral("N");
    const QString begin = ReportDateText(c.begin);
    const QString end = ReportDateText(c.end);
    request.values = {begin, end, gAddress1, flag, c.accountCode, c.classCode, c.accountName, c.className};
    request.summaryValues = {begin, end, flag, c.accountCode, c.classCode};
    return request;
}

frmTransactionReport& frmTransactionReport::instance() {
    return OneWindow<frmTransactionReport>([] { return new frmTransactionReport; });
}

frmTransactionReport* frmTransactionReport::existing() { return WindowSlot<frmTransactionReport>().data(); }

frmTransactionReport::frmTransactionReport() {
    setObjectName(QStringLiteral("frmTransactionReport"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    titles = AddTitleBand(this, layout, QStringLiteral("Transaction Report"));

    Frame2 = NewFrame(this, QStringLiteral("Frame2"), QStringLiteral("Report Options"));
    auto* grid = new QGridLayout(Frame2);
    chkClassSum = NewCheckBox(Frame2, QStringLiteral("chkClassSum"), QStringLiteral("Class Summary"));
    grid->addWidget(chkClassSum, 0, 0, 1, 4);
    auto* options = new QHBoxLayout;
    for (const QString& caption : {QStringLiteral("Self-Pay"), QStringLiteral("Company"), QStringLiteral("Class")}) {
        optOption << NewOptionButton(Frame2, QStringLiteral("optOption_%1").arg(optOption.size()), caption);
        options->addWidget(optOption.last());
    }
    options->addStretch();
    grid->addLayout(options, 1, 0, 1, 4);
    txtAccount << NewLineEdit(Frame2, QStringLiteral("txtAccount_0")) << NewLookUpResultBox(Frame2, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    grid->addWidget(txtAccount[0], 2, 0);
    grid->addWidget(cmdFind, 2, 1);
    grid->addWidget(txtAccount[1], 2, 2, 1, 2);
    txtClass << NewLineEdit(Frame2, QStringLiteral("txtClass_0")) << NewLookUpResultBox(Frame2, QStringLiteral("txtClass_1"));
    cmdClass = NewFindButton(QStringLiteral("cmdClass"));
    grid->addWidget(txtClass[0], 3, 0);
    grid->addWidget(cmdClass, 3, 1);
    grid->addWidget(txtClass[1], 3, 2, 1, 2);
    Lable1 << new QLabel(QStringLiteral("Certified by:"), Frame2);
    Lable1[0]->setObjectName(QStringLiteral("Lable1_0"));
    txtCollector << NewLineEdit(Frame2, QStringLiteral("txtCollector_0")) << NewLineEdit(Frame2, QStringLiteral("txtCollector_1"));
    // The name box can be typed into, but Tab passes it by.
    txtCollector[1]->setFocusPolicy(Qt::ClickFocus);
    grid->addWidget(Lable1[0], 4, 0, 1, 4);
    grid->addWidget(txtCollector[0], 5, 0);
    grid->addWidget(txtCollector[1], 5, 2, 1, 2);
    grid->setColumnStretch(2, 1);
    layout->addWidget(Frame2);

    cutOff = AddCutOffFrame(this, layout);
    cutOff.Frame1->setTitle(QStringLiteral("Cut off Date"));
    optOptions = AddRunButtons(this, layout, {QStringLiteral("OK"), QStringLiteral("Cancel")});

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    WireCodeNamePair(*m_checks, {txtAccount[0], txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing, nullptr, true},
                     cmdFind);
    // The class is looked up only while "Class" is chosen.
    const CodeNamePair businessClass{txtClass[0], txtClass[1], CodeLookUp::BusinessClass, NumericCode::None, kAccountCodeMissing, nullptr, true};
    m_checks->add(txtClass[0], [this, businessClass] { return !optOption[2]->isChecked() || CheckCodeNamePair(businessClass); });
    connect(cmdClass, &QPushButton::clicked, this, [this] { m_checks->find(txtClass[0], true); });
    m_checks->add(txtCollector[0], [this] { return CheckCodeNamePair({txtCollector[0], txtCollector[1], CodeLookUp::SectionHead, NumericCode::None, QString()}); });
    txtCollector[0]->installEventFilter(this);

    for (int i = 0; i < optOption.size(); ++i) connect(optOption[i], &QRadioButton::clicked, this, [this, i] { optOption_Click(i); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { Run(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { close(); });
}

void frmTransactionReport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmTransactionReport::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

bool frmTransactionReport::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCollector[0] && event->type() == QEvent::FocusIn) SelectAllText(txtCollector[0]);
    return QDialog::eventFilter(watched, event);
}

void frmTransactionReport::Form_Load() {
    chkClassSum->setChecked(false);
    for (QList<QLineEdit*>* pair : {&txtAccount, &txtClass, &txtCollector})
        for (QLineEdit* box : *pair) box->clear();
    cutOff.takeSignInDate();
    // The chosen option's boxes are open from the start, not only after a click.
    optOption[1]->setChecked(true);
    optOption_Click(1);
}

void frmTransactionReport::optOption_Click(int index) {
    // The focus the option moves is no leaving of a box by the user: the boxes it passes on
    // the way (the section head's among them) are not looked up.
    ApplyScopeOption(index, *m_checks, txtAccount, cmdFind, txtClass, cmdClass, true);
}

void frmTransactionReport::Run() {
    RunGuarded([this] {
        TransactionReportChoices c;
        c.classSummary = chkClassSum->isChecked();
        c.selfPay = optOption[0]->isChecked();
        c.begin = cutOff.dtpBeginningDate->date();
        c.end = cutOff.dtpEndingDate->date();
        c.accountCode = txtAccount[0]->text();
        c.classCode = txtClass[0]->text();
        c.accountName = txtAccount[1]->text();
        c.className = txtClass[1]->text();
        const TransactionReportRequest request = BuildTransactionReportRequest(c);
        OpenReportFile(gReportFolder + request.file, request.values);
        SetSubreportParameters(QStringLiteral("Summary"), request.summaryValues);
        close();
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("Transaction Report"), false, true);
    });
}

void RegisterTransactionReport() {
    frmMain::RegisterCommand(QStringLiteral("mnuTransaction"), [] { ui().showModal(&frmTransactionReport::instance()); });
}

}  // namespace ar
