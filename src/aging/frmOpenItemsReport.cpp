#include "frmOpenItemsReport.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/frmPatientsLedger.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/NumberBox.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

frmOpenItemsReport& frmOpenItemsReport::instance() {
    return OneWindow<frmOpenItemsReport>([] { return new frmOpenItemsReport; });
}

frmOpenItemsReport* frmOpenItemsReport::existing() { return WindowSlot<frmOpenItemsReport>().data(); }

frmOpenItemsReport::frmOpenItemsReport() {
    setObjectName(QStringLiteral("frmOpenItemsReport"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    titles = AddTitleBand(this, layout, QStringLiteral("Open Items"));
    options = AddReportOptionsFrame(this, layout, {QStringLiteral("All"), QStringLiteral("Specific")});

    auto* amounts = new QGridLayout;
    const char* captions[] = {"Interest Rate: ", "%", "", "Attorney's Fee:", "%"};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromLatin1(captions[i]), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1 << label;
    }
    Label1[2]->setVisible(false);
    txtRate = NewLineEdit(this, QStringLiteral("txtRate"));
    txtAttyFee = NewLineEdit(this, QStringLiteral("txtAttyFee"));
    MakeNumberBox(txtRate, QStringLiteral("Interest Rate"), PercentRule());
    MakeNumberBox(txtAttyFee, QStringLiteral("Attorney's Fee"), PercentRule());
    amounts->addWidget(Label1[0], 0, 0);
    amounts->addWidget(txtRate, 0, 1);
    amounts->addWidget(Label1[1], 0, 2);
    amounts->addWidget(Label1[3], 1, 0);
    amounts->addWidget(txtAttyFee, 1, 1);
    amounts->addWidget(Label1[4], 1, 2);
    layout->addLayout(amounts);
    chkExclude = new QCheckBox(QStringLiteral("Exclude Zero (0)"), this);
    chkExclude->setObjectName(QStringLiteral("chkExclude"));
    layout->addWidget(chkExclude);
    optOptions = AddRunButtons(this, layout, {QStringLiteral("OK"), QStringLiteral("Cancel")});

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    m_checks->add(options.txtAccount[0], [this] {
        return CheckCodeNamePair({options.txtAccount[0], options.txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing});
    });
    m_checks->add(options.txtCollector[0], [this] {
        return CheckCodeNamePair(
            {options.txtCollector[0], options.txtCollector[1], CodeLookUp::SectionHead, NumericCode::None, QString(), &m_sectionHeadTitle});
    });
    connect(options.cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(options.txtAccount[0], false); });
    connect(options.cmdBuild[0], &QPushButton::clicked, this, [this] { m_checks->find(options.txtCollector[0], false); });
    options.txtCollector[0]->installEventFilter(this);
    options.optOption[1]->installEventFilter(this);
    connect(options.optOption[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) allChosen();
    });
    connect(options.optOption[1], &QRadioButton::clicked, this, [this] { options.openAccount(); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { Run(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { close(); });
}

bool frmOpenItemsReport::IsConfinementBalances() const { return m_reportType.toUpper() == QLatin1String("CONFINEMENT BALANCES"); }

void frmOpenItemsReport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmOpenItemsReport::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

bool frmOpenItemsReport::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == options.optOption[1]) options.openAccount();
        else if (watched == options.txtCollector[0]) SelectAllText(options.txtCollector[0]);
    }
    return QDialog::eventFilter(watched, event);
}

void frmOpenItemsReport::Form_Load() {
    // The design state of the open items.
    titles.setText(QStringLiteral("Open Items"));
    options.optOption[0]->setEnabled(false);
    options.optOption[1]->setChecked(true);
    options.txtAccount[0]->setEnabled(true);
    options.cmdFind->setEnabled(true);
    options.clearAccount();
    for (QLineEdit* box : options.txtCollector) box->clear();
    m_sectionHeadTitle.clear();
    for (int i : {0, 1, 3, 4}) Label1[i]->setVisible(true);
    txtRate->setVisible(true);
    txtAttyFee->setVisible(true);
    txtRate->setText(QStringLiteral("0"));
    txtAttyFee->setText(QStringLiteral("0"));
    chkExclude->setVisible(false);
    chkExclude->setChecked(false);
    if (!IsConfinementBalances()) return;
    titles.setText(m_reportType);
    for (int i : {0, 1, 3, 4}) Label1[i]->setVisible(false);
    txtRate->setVisible(false);
    txtAttyFee->setVisible(false);
    options.optOption[0]->setEnabled(true);
    options.optOption[0]->setChecked(true);
    chkExclude->setVisible(true);
}

void frmOpenItemsReport::allChosen() {
    options.txtAccount[0]->setEnabled(false);
    options.cmdFind->setEnabled(false);
}


void frmOpenItemsReport::Run() {
    if (!NumberBoxesAccept(this)) return;
    RunGuarded([this] {
        const QString code = vb::Trim(options.txtAccount[0]->text());
        if (IsConfinementBalances()) {
            const QString reportFile = gReportFolder + "\\ConfinementBalances.rpt";
            // "All" balances every account of the patient, whatever the disabled box still holds.
            const QString account = options.optOption[0]->isChecked() ? QString() : code;
            OpenReportFile(reportFile, {m_hospNum, gAddress1, m_patientName, m_patientAddress, account,
                                        chkExclude->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE")});
            ui().setHourglass(false);
            close();
            OfferExportWhen(AtSiteQtn(), reportFile);
            ShowReport(false, QStringLiteral("Confinement Balances"), false, true);
            return;
        }
        const double rate = PercentFraction(txtRate->text());
        const double fee = PercentFraction(txtAttyFee->text());
        const AccountNameAddress account = ReadAccountName(code);
        const QString reportFile = gReportFolder + "\\OpenItem.rpt";
        OpenReportFile(reportFile, {code, m_reportType, gAddress1, rate, fee, options.txtCollector[1]->text(), m_sectionHeadTitle,
                                    account.company.toUpper(), account.address.toUpper()});
        ui().setHourglass(false);
        OfferExportWhen(AtSiteQtn(), reportFile);
        ShowReport(false, QStringLiteral("Open Items"), false, true);
    });
}

void RegisterOpenItemsReport() {
    const std::pair<const char*, const char*> commands[] = {
        {"mnuInpatientOpenIems", "I"}, {"mnuOutPatientOpenItems", "O"}, {"mnuAllOpenItems", "A"}};
    for (const auto& [menu, type] : commands) {
        const QString reportType = QString::fromLatin1(type);
        frmMain::RegisterCommand(QString::fromLatin1(menu), [reportType] {
            frmOpenItemsReport& window = frmOpenItemsReport::instance();
            window.ReportType(reportType);
            ui().showModal(&window);
        });
    }
    frmPatientsLedger::RegisterConfinementBalancesWindow([](frmPatientsLedger& ledger) {
        frmOpenItemsReport& window = frmOpenItemsReport::instance();
        window.ReportType(QStringLiteral("Confinement Balances"));
        window.HospNum(ledger.HospNum());
        window.PatientName(ledger.mPatientName);
        window.PatientAddress(ledger.mAddress);
        ui().showModal(&window);
    });
}

}  // namespace ar
