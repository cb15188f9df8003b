#include "frmRepPeriod.h"

#include "PeriodReportCatalogue.h"
#include "ReportWindowKit.h"
#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"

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

QVariantList periodAndHospital(const IncomeChoices& c) { return {c.start, c.end, gCompany, gAddress1}; }

}  // namespace

const QList<IncomeReport>& IncomeReports() {
    static const QList<IncomeReport> reports = {
        {QStringLiteral("1"), QStringLiteral("IncomeAll_Inpatient.rpt"), periodAndHospital, false},
        {QStringLiteral("2"), QStringLiteral("IncomeAll_Inpatient_Summary.rpt"), periodAndHospital, false},
        {QStringLiteral("3"), QStringLiteral("IncomeAll_Outpatient_Summary.rpt"), periodAndHospital, true},
        // The in- and out-patient income of one business class, or of all when empty.
        {QStringLiteral("4"), QStringLiteral("IncomeAll_patient_Summary.rpt"),
         [](const IncomeChoices& c) { return QVariantList{c.start, c.end, c.businessClass}; }, true},
    };
    return reports;
}

const IncomeReport* FindIncomeReport(const QString& incomeType) {
    for (const IncomeReport& report : IncomeReports())
        if (report.type == incomeType) return &report;
    return nullptr;
}

frmRepPeriod& frmRepPeriod::instance() {
    return OneWindow<frmRepPeriod>([] { return new frmRepPeriod; });
}

frmRepPeriod* frmRepPeriod::existing() { return WindowSlot<frmRepPeriod>().data(); }

frmRepPeriod::frmRepPeriod() {
    setObjectName(QStringLiteral("frmRepPeriod"));
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    const QList<QLabel*> titles = AddOverlaidTitles(this, outer, QStringLiteral("Label2_0"), QStringLiteral("Label2_1"));
    Label2[0] = titles[0];
    Label2[1] = titles[1];
    Label2[2] = NewTitleLabel(QStringLiteral("INCOME REPORT"), this);
    Label2[2]->setObjectName(QStringLiteral("Label2_2"));
    // The window has no caption: its title bar reads its fixed heading.
    Label2[2]->setProperty(kHeadingProperty, true);
    outer->addWidget(Label2[2]);

    auto* dates = new QGridLayout;
    const QStringList captions = {QStringLiteral(" Start Date"), QStringLiteral(" End Date")};
    // Enter in a date picker moves on as Tab does.
    KeyRules enter;
    enter.enterMovesOn = true;
    for (int i = 0; i < 2; ++i) {
        dtpPeriod[size_t(i)] = NewDatePicker(this, QStringLiteral("dtpPeriod_%1").arg(i));
        InstallKeyFilter(dtpPeriod[size_t(i)], enter);
        AddLabelledField(dates, i, 0, captions[i], dtpPeriod[size_t(i)]);
    }
    outer->addLayout(dates);

    fraOption = NewFrame(this, QStringLiteral("fraOption"), QString());
    auto* choice = new QHBoxLayout(fraOption);
    optAll = NewOptionButton(fraOption, QStringLiteral("optAll"), QStringLiteral("ALL"));
    optCompany = NewOptionButton(fraOption, QStringLiteral("optCompany"), QStringLiteral("BUSINESS CLASS"));
    choice->addWidget(optAll);
    choice->addWidget(optCompany);
    outer->addWidget(fraOption);

    fraBC = NewFrame(this, QStringLiteral("fraBC"), QStringLiteral("Select Business Class"));
    auto* bc = new QHBoxLayout(fraBC);
    txtAccount[3] = NewLineEdit(fraBC, QStringLiteral("txtAccount_3"));
    cmdBC = NewFindButton(QStringLiteral("cmdBC"));
    txtAccount[2] = NewLookUpResultBox(fraBC, QStringLiteral("txtAccount_2"));
    bc->addWidget(txtAccount[3]);
    bc->addWidget(cmdBC);
    bc->addWidget(txtAccount[2]);
    outer->addWidget(fraBC);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    cmdOK = row[0];
    cmdCancel = row[1];
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    outer->addLayout(buttons);

    m_checks = new FocusLeaveChecks(this);
    // The find button has no action of its own: leaving the code box looks the class up.
    m_checks->add(txtAccount[3], [this] {
        return CheckCodeNamePair({txtAccount[3], txtAccount[2], CodeLookUp::BusinessClass, NumericCode::WholeText, kAccountCodeMissing});
    });
    connect(optAll, &QRadioButton::clicked, fraBC, [this] { fraBC->setVisible(false); });
    connect(optCompany, &QRadioButton::clicked, fraBC, [this] { fraBC->setVisible(true); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

void frmRepPeriod::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Load();
}

void frmRepPeriod::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmRepPeriod::Load() {
    if (m_loaded) return;
    m_loaded = true;
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmRepPeriod::Form_Load() {
    // The design state, then the load.
    fraOption->setVisible(false);
    fraBC->setVisible(false);
    optAll->setChecked(true);
    txtAccount[2]->clear();
    txtAccount[3]->clear();
    for (QDateEdit* picker : dtpPeriod) picker->setDate(vb::Date());
    Label2[0]->setText(m_reportType);
    Label2[1]->setText(m_reportType);
}

IncomeChoices frmRepPeriod::Choices() const {
    return {ReportDateText(dtpPeriod[0]->date()), ReportDateText(dtpPeriod[1]->date()),
            optCompany->isChecked() ? txtAccount[3]->text().trimmed() : QString()};
}

void frmRepPeriod::cmdOK_Click() {
    ui().setHourglass(true);
    if (!CheckReportPeriod(dtpPeriod[0]->date(), dtpPeriod[1]->date(), true)) {
        ui().setHourglass(false);
        return;
    }
    const IncomeReport* report = FindIncomeReport(gIncomeReportType);
    if (!report) {
        ui().setHourglass(false);
        return;
    }
    RunGuarded([this, report] {
        OpenReportFile(gReportFolder + "/" + report->file, report->values(Choices()));
        close();
        ui().setHourglass(false);
        ShowReport(report->groupTree, QStringLiteral("Income Report"), false, true);
    });
    ui().setHourglass(false);
}

void OpenIncomeReport(const QString& incomeType, bool modal, const std::function<void(frmRepPeriod&)>& layout) {
    frmRepPeriod& window = frmRepPeriod::instance();
    if (!ui().PrepareShared(&window, modal)) return;
    gIncomeReportType = incomeType;
    window.Load();
    if (layout) layout(window);
    if (modal) ui().showModal(&window);
    else ui().showChild(&window);
}

}  // namespace ar
