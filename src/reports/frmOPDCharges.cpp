#include "frmOPDCharges.h"

#include "PeriodReportCatalogue.h"
#include "ReportWindowKit.h"
#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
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

const QString kCharges = QStringLiteral("CHARGES");
const QString kAccountStatus = QStringLiteral("OUT-PATIENT ACCOUNT STATUS");
const QString kReceivableDetail = QStringLiteral("ACCOUNT RECEIVABLE REPORT - DETAILED");

// A row of the options frame: its label, code box, find button and name box.
QWidget* codeRow(QWidget* parent, QLabel* label, QLineEdit* code, QPushButton* find, QLineEdit* name) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    label->setMinimumWidth(90);
    layout->addWidget(label);
    layout->addWidget(code);
    layout->addWidget(find);
    layout->addWidget(name, 1);
    return row;
}

}  // namespace

QString DailyChargesFile(bool byBusinessClass, bool newFormat, bool zept) {
    if (byBusinessClass) {
        if (!newFormat) return QStringLiteral("DailyOPDChargesBC.rpt");
        return zept ? QStringLiteral("DailyChargesBC_HMO.rpt") : QStringLiteral("DailyOPDChargesBC_Summary.rpt");
    }
    if (!newFormat) return QStringLiteral("DailyOPDCharges.rpt");
    return zept ? QStringLiteral("DailyCharges_HMO.rpt") : QStringLiteral("DailyOPDCharges_Summary.rpt");
}

frmOPDCharges& frmOPDCharges::instance() {
    return OneWindow<frmOPDCharges>([] { return new frmOPDCharges; });
}

frmOPDCharges* frmOPDCharges::existing() { return WindowSlot<frmOPDCharges>().data(); }

frmOPDCharges::frmOPDCharges() {
    setObjectName(QStringLiteral("frmOPDCharges"));
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    const QList<QLabel*> titles = AddOverlaidTitles(this, outer, QStringLiteral("lblSTitle"), QStringLiteral("lblTitle"));
    lblSTitle = titles[0];
    lblTitle = titles[1];

    fraReportOptions = NewFrame(this, QStringLiteral("fraReportOptions"), QStringLiteral("REPORT OPTIONS"));
    auto* options = new QVBoxLayout(fraReportOptions);
    txtAccount[0] = NewLineEdit(fraReportOptions, QStringLiteral("txtAccount_0"));
    txtAccount[1] = NewLookUpResultBox(fraReportOptions, QStringLiteral("txtAccount_1"));
    txtAccount[3] = NewLineEdit(fraReportOptions, QStringLiteral("txtAccount_3"));
    txtAccount[2] = NewLookUpResultBox(fraReportOptions, QStringLiteral("txtAccount_2"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    cmdBC = NewFindButton(QStringLiteral("cmdBC"));
    txtCollector[0] = NewLineEdit(fraReportOptions, QStringLiteral("txtCollector_0"));
    txtCollector[1] = NewLookUpResultBox(fraReportOptions, QStringLiteral("txtCollector_1"));
    cmdBuild[0] = NewFindButton(QStringLiteral("cmdBuild_0"));
    lblBusinessClass = new QLabel(QStringLiteral("Business Class"), fraReportOptions);
    lblBusinessClass->setObjectName(QStringLiteral("lblBusinessClass"));
    lblCertifiedBy = new QLabel(QStringLiteral("Certified by:"), fraReportOptions);
    lblCertifiedBy->setObjectName(QStringLiteral("lblCertifiedBy"));
    options->addWidget(codeRow(fraReportOptions, new QLabel(QStringLiteral("Company"), fraReportOptions), txtAccount[0], cmdFind, txtAccount[1]));
    m_classRow = codeRow(fraReportOptions, lblBusinessClass, txtAccount[3], cmdBC, txtAccount[2]);
    m_certifierRow = codeRow(fraReportOptions, lblCertifiedBy, txtCollector[0], cmdBuild[0], txtCollector[1]);
    options->addWidget(m_classRow);
    options->addWidget(m_certifierRow);
    auto* checks = new QHBoxLayout;
    chkBC = NewCheckBox(fraReportOptions, QStringLiteral("chkBC"), QStringLiteral("By BusinessClass"));
    chkNewFormat = NewCheckBox(fraReportOptions, QStringLiteral("chkNewFormat"), QStringLiteral("New Format"));
    checks->addWidget(chkBC);
    checks->addWidget(chkNewFormat);
    options->addLayout(checks);
    fraPatientType = NewFrame(fraReportOptions, QStringLiteral("fraPatientType"), QStringLiteral("Patient Type"));
    auto* types = new QHBoxLayout(fraPatientType);
    optInPatient = NewOptionButton(fraPatientType, QStringLiteral("optInPatient"), QStringLiteral("In-Patient"));
    optOutPatient = NewOptionButton(fraPatientType, QStringLiteral("optOutPatient"), QStringLiteral("Out-Patient"));
    optAll = NewOptionButton(fraPatientType, QStringLiteral("optAll"), QStringLiteral("ALL"));
    for (QRadioButton* b : {optInPatient, optOutPatient, optAll}) types->addWidget(b);
    options->addWidget(fraPatientType);
    outer->addWidget(fraReportOptions);

    auto* dates = new QHBoxLayout;
    dtpBeginningDate = NewDatePicker(this, QStringLiteral("dtpBeginningDate"));
    dtpEndDate = NewDatePicker(this, QStringLiteral("dtpEndDate"));
    dates->addWidget(new QLabel(QStringLiteral("Report Date"), this));
    dates->addWidget(dtpBeginningDate);
    dates->addWidget(new QLabel(QStringLiteral("TO"), this));
    dates->addWidget(dtpEndDate);
    outer->addLayout(dates);

    lblHint = new QLabel(QStringLiteral("Enter Account Number for specific company  or <ESC>/Cancel to exit"), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    outer->addWidget(lblHint);
    auto* buttons = new QHBoxLayout;
    optOptions = AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("OK"), QStringLiteral("&Cancel")});
    outer->addLayout(buttons);

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    WireCodeNamePair(*m_checks, {txtAccount[0], txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing}, cmdFind);
    WireCodeNamePair(*m_checks, {txtAccount[3], txtAccount[2], CodeLookUp::BusinessClass, NumericCode::WholeText, kAccountCodeMissing}, cmdBC);
    // A section head not found empties the row silently and forgets the title kept.
    WireCodeNamePair(*m_checks, {txtCollector[0], txtCollector[1], CodeLookUp::SectionHead, NumericCode::None, QString(), &m_sectionHeadTitle},
                     cmdBuild[0]);

    // Entering either section-head box selects the code's whole text.
    txtCollector[0]->installEventFilter(this);
    txtCollector[1]->installEventFilter(this);
    connect(chkBC, &QCheckBox::clicked, this, [this] { chkBC_Click(); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { run(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { close(); });
}

void frmOPDCharges::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Load();
}

void frmOPDCharges::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

bool frmOPDCharges::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == txtCollector[0] || watched == txtCollector[1])) SelectAllText(txtCollector[0]);
    return QDialog::eventFilter(watched, event);
}

void frmOPDCharges::Load() {
    if (m_loaded) return;
    m_loaded = true;
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmOPDCharges::Form_Load() {
    // The design state.
    for (QLineEdit* box : {txtAccount[0], txtAccount[1], txtAccount[2], txtAccount[3], txtCollector[0], txtCollector[1]}) box->clear();
    m_sectionHeadTitle.clear();
    txtAccount[0]->setEnabled(true);
    cmdFind->setEnabled(true);
    m_classRow->setVisible(true);
    m_certifierRow->setVisible(true);
    for (QCheckBox* box : {chkBC, chkNewFormat}) {
        box->setChecked(false);
        box->setVisible(true);
        box->setEnabled(true);
    }
    fraPatientType->setVisible(false);
    optInPatient->setChecked(true);
    lblHint->setVisible(true);
    // The load: the beginning no later than the sign-in date, the end from the workstation.
    const QDate signIn = ServerToday();
    dtpBeginningDate->setMaximumDate(signIn);
    dtpBeginningDate->setDate(signIn);
    dtpEndDate->setDate(vb::Date());
    txtAccount[3]->setEnabled(false);
    cmdBC->setEnabled(false);
}

void frmOPDCharges::LayOutForAccountStatus() {
    // The class row goes; "Certified by:" takes its place and the window shortens with it.
    m_classRow->setVisible(false);
    chkBC->setVisible(false);
}

void frmOPDCharges::chkBC_Click() {
    m_checks->setSuspended(true);
    if (chkBC->isChecked()) {
        txtAccount[0]->clear();
        txtAccount[1]->clear();
        txtAccount[0]->setEnabled(false);
        cmdFind->setEnabled(false);
        txtAccount[3]->setEnabled(true);
        cmdBC->setEnabled(true);
        chkNewFormat->setVisible(true);
        chkNewFormat->setChecked(true);
    } else {
        txtAccount[0]->setEnabled(true);
        cmdFind->setEnabled(true);
        txtAccount[2]->clear();
        txtAccount[3]->clear();
        txtAccount[3]->setEnabled(false);
        cmdBC->setEnabled(false);
    }
    m_checks->setSuspended(false);
}

QString frmOPDCharges::PatientTypeLetter() const {
    if (optInPatient->isChecked()) return QStringLiteral("I");
    if (optOutPatient->isChecked()) return QStringLiteral("O");
    return QStringLiteral("A");
}

QVariantList frmOPDCharges::ChargesValues(const QString& accountName, const QString& accountAddress) const {
    return {txtAccount[0]->text().trimmed(),
            gAddress1,
            accountName.toUpper(),
            accountAddress.toUpper(),
            txtCollector[1]->text(),
            m_sectionHeadTitle,
            ReportDateText(dtpBeginningDate->date()),
            ReportDateText(dtpEndDate->date()),
            PatientTypeLetter(),
            txtAccount[3]->text().trimmed()};
}

void frmOPDCharges::run() {
    RunGuarded([this] {
        const QString key = m_reportType.toUpper();
        QString file;
        QVariantList values;
        QString caption = m_reportType;
        if (key == kCharges) {
            QString name, address;
            ReadAccountNameAndAddress(txtAccount[0]->text(), name, address);
            file = DailyChargesFile(chkBC->isChecked(), chkNewFormat->isChecked(), gClientName == QLatin1String("ZEPT"));
            values = ChargesValues(name, address);
            caption = QStringLiteral("Daily Charges");
        } else if (key == kAccountStatus) {
            const QString format = QStringLiteral("MM/dd/yyyy");
            file = QStringLiteral("OPDAccountStatus.rpt");
            values = {dtpBeginningDate->date().toString(format), dtpEndDate->date().toString(format), gAddress1, txtAccount[0]->text().trimmed()};
        } else if (key == kReceivableDetail) {
            file = QStringLiteral("AccountReceivableReportDetail.rpt");
            values = {ReportDateText(dtpBeginningDate->date()), ReportDateText(dtpEndDate->date()), gCompany, gAddress1, txtAccount[3]->text().trimmed()};
        } else {
            return;
        }
        OpenReportFile(gReportFolder + "/" + file, values);
        ui().setHourglass(false);
        OfferQtnExport(file);
        ShowReport(true, caption, false, true);
    });
}

void OpenOPDCharges(const QString& reportType, const std::function<void(frmOPDCharges&)>& layout) {
    frmOPDCharges& window = frmOPDCharges::instance();
    window.Load();
    if (layout) layout(window);
    window.ReportType(reportType);
    ui().showModal(&window);
}

}  // namespace ar
