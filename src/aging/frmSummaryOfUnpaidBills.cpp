#include "frmSummaryOfUnpaidBills.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/NumberBox.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/frmMain.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

void selectNone(const QList<QRadioButton*>& buttons) {
    for (QRadioButton* b : buttons) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

}  // namespace

frmSummaryOfUnpaidBills& frmSummaryOfUnpaidBills::instance() {
    return OneWindow<frmSummaryOfUnpaidBills>([] { return new frmSummaryOfUnpaidBills; });
}

frmSummaryOfUnpaidBills* frmSummaryOfUnpaidBills::existing() { return WindowSlot<frmSummaryOfUnpaidBills>().data(); }

frmSummaryOfUnpaidBills::frmSummaryOfUnpaidBills() {
    setObjectName(QStringLiteral("frmSummaryOfUnpaidBills"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    titles = AddTitleBand(this, layout, QStringLiteral("Summary of Unpaid Bills"));

    auto* rate = new QHBoxLayout;
    Label1 << new QLabel(QStringLiteral("Interest Rate: "), this) << new QLabel(QStringLiteral("%"), this);
    Label1[0]->setObjectName(QStringLiteral("Label1_0"));
    Label1[1]->setObjectName(QStringLiteral("Label1_1"));
    txtRate = NewLineEdit(this, QStringLiteral("txtRate"));
    MakeNumberBox(txtRate, QStringLiteral("Interest Rate"), PercentRule());
    rate->addWidget(Label1[0]);
    rate->addWidget(txtRate);
    rate->addWidget(Label1[1]);
    rate->addStretch();
    layout->addLayout(rate);

    options = AddReportOptionsFrame(this, layout, {QStringLiteral("All"), QStringLiteral("Specific"), QStringLiteral("Business Class")});

    fraSorting = new QGroupBox(QStringLiteral("Arranged by"), this);
    fraSorting->setObjectName(QStringLiteral("fraSorting"));
    optSorting << new QRadioButton(QStringLiteral("Discharge Date"), fraSorting) << new QRadioButton(QStringLiteral("Patient's Name"), fraSorting);
    auto* sorting = new QHBoxLayout(fraSorting);
    for (int i = 0; i < optSorting.size(); ++i) {
        optSorting[i]->setObjectName(QStringLiteral("optSorting_%1").arg(i));
        sorting->addWidget(optSorting[i]);
    }
    layout->addWidget(fraSorting);
    optOptions = AddRunButtons(this, layout, {QStringLiteral("&OK"), QStringLiteral("&Cancel")});

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    m_checks->add({options.txtAccount[0], options.txtAccount[1]}, [this] { return checkAccount(); });
    m_checks->add({options.txtCollector[0], options.txtCollector[1]}, [this] { return checkSignatory(); });
    connect(options.cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(options.txtAccount[0], true); });
    connect(options.cmdBuild[0], &QPushButton::clicked, this, [this] { m_checks->find(options.txtCollector[0], false); });
    options.txtCollector[0]->installEventFilter(this);

    connect(options.optOption[0], &QRadioButton::clicked, this, [this] {
        options.txtAccount[0]->setEnabled(false);
        options.cmdFind->setEnabled(false);
    });
    connect(options.optOption[1], &QRadioButton::clicked, this, [this] { options.openAccount(); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { Run(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { close(); });
}

void frmSummaryOfUnpaidBills::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmSummaryOfUnpaidBills::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

bool frmSummaryOfUnpaidBills::eventFilter(QObject* watched, QEvent* event) {
    if (watched == options.txtCollector[0] && event->type() == QEvent::FocusIn) SelectAllText(options.txtCollector[0]);
    return QDialog::eventFilter(watched, event);
}

// The design state: no scope chosen, the account box open, sorted by discharge date, rate 0.
void frmSummaryOfUnpaidBills::Form_Load() {
    selectNone(options.optOption);
    options.optOption[1]->setText(gClientName == QLatin1String("TOBEX") ? QStringLiteral("Company") : QStringLiteral("Specific"));
    options.txtAccount[0]->setEnabled(true);
    options.cmdFind->setEnabled(true);
    options.clearAccount();
    for (QLineEdit* box : options.txtCollector) box->clear();
    m_signatoryTitle.clear();
    optSorting[0]->setChecked(true);
    txtRate->setText(QStringLiteral("0"));
}

bool frmSummaryOfUnpaidBills::checkAccount() {
    const bool byClass = options.optOption[2]->isChecked();
    // A number is taken as typed whatever the scope; under "All" or no scope nothing else is
    // looked up either.
    if (!IsCodeAsTyped(options.txtAccount[0]->text(), NumericCode::WholeText) && !byClass && !options.optOption[1]->isChecked()) return true;
    return CheckCodeNamePair({options.txtAccount[0], options.txtAccount[1], byClass ? CodeLookUp::BusinessClass : CodeLookUp::Company,
                              NumericCode::WholeText, byClass ? kBusinessCodeMissing : kAccountCodeMissing});
}

bool frmSummaryOfUnpaidBills::checkSignatory() {
    return CheckCodeNamePair(
        {options.txtCollector[0], options.txtCollector[1], CodeLookUp::SectionHead, NumericCode::None, QString(), &m_signatoryTitle});
}

QString frmSummaryOfUnpaidBills::ReportFileName(const QString& reportType, const QString& sortCode) {
    const bool byName = sortCode == QLatin1String("P");
    if (reportType == QLatin1String("C")) return byName ? QStringLiteral("UnpaidBills_SortedByPxName.rpt") : QStringLiteral("UnpaidBills.rpt");
    return byName ? QStringLiteral("UnpaidBills_NoNegativeAmountsSortedByPxName.rpt") : QStringLiteral("UnpaidBills_NoNegativeAmounts.rpt");
}

void frmSummaryOfUnpaidBills::Run() {
    if (!NumberBoxesAccept(this)) return;
    RunGuarded([this] {
        // "All" prepares the report for every account, whatever the disabled box still holds.
        const QString account = options.optOption[0]->isChecked() ? QString() : vb::Trim(options.txtAccount[0]->text());
        const AccountNameAddress name = ReadAccountName(account);
        const QString sortCode = optSorting[0]->isChecked() ? QStringLiteral("D") : QStringLiteral("P");
        const double rate = PercentFraction(txtRate->text());
        SQLConnection()->Execute("Billing..sp_Velk_RepUnpaidBills '" + EscapeQuotes(account) + "', '" + EscapeQuotes(m_patientType) + "'");
        const QString reportFile = gReportFolder + "\\" + ReportFileName(m_reportType, sortCode);
        OpenReportFile(reportFile, {gAddress1, options.txtCollector[1]->text(), name.company.toUpper(), m_signatoryTitle,
                                    name.address.toUpper(), rate, SignedInName()});
        ui().setHourglass(false);
        OfferExportWhen(AtSiteQtn(), reportFile);
        ShowReport(false, QStringLiteral("Summary of Unpaid Bills"), false, true);
    });
}

void RegisterSummaryOfUnpaidBills() {
    const std::pair<const char*, std::pair<const char*, const char*>> commands[] = {
        {"mnuSOAInPatient", {"I", "C"}}, {"mnuSOAOutPatient", {"O", "C"}}, {"mnuSOAAll", {"A", "C"}}, {"mnuUnpaidNoNegative", {"A", "P"}}};
    for (const auto& [menu, types] : commands) {
        const QString patientType = QString::fromLatin1(types.first);
        const QString reportType = QString::fromLatin1(types.second);
        frmMain::RegisterCommand(QString::fromLatin1(menu), [patientType, reportType] {
            frmSummaryOfUnpaidBills& window = frmSummaryOfUnpaidBills::instance();
            window.PatientType(patientType);
            window.ReportType(reportType);
            ui().showModal(&window);
        });
    }
}

}  // namespace ar
