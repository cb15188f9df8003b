#include "frmReportMonth.h"

#include "PeriodReportCatalogue.h"
#include "ReportWindowKit.h"
#include "accounts/AccountWindowKit.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/ReportOutput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

bool BuildMonthReportRequest(const QString& reportType, const MonthChoices& c, MonthReportRequest& r) {
    const QString key = reportType.toUpper();
    const QString first = ReportDateText(c.first);
    const QString last = ReportDateText(c.last);
    const int cutOff = c.cutOff ? 1 : 0;
    const int excludePF = c.excludePF ? 1 : 0;
    r = MonthReportRequest();
    if (key == QLatin1String("TOTAL DISCHARGES PER COMPANY")) {
        r.file = QStringLiteral("TotalDischargesPerCompany.rpt");
        r.values = {QVariant(c.last), gCompany};
        r.caption = QStringLiteral("Total Discharges Per Company");
    } else if (key == QLatin1String("YEAR-END COMPARATIVE REPORT")) {
        r.file = QStringLiteral("YearEndComparativeReport.rpt");
        r.values = {c.employeeCode, last, cutOff, excludePF, gCompany, gAddress1};
        r.caption = QStringLiteral("Year-End Comparative Report");
    } else if (key == QLatin1String("FISCAL AGING REPORT - BREAKDOWN")) {
        r.statement = "Billing..VELK_GenerateARSummaryReport '" + last + "', '" + EscapeQuotes(c.employeeCode) + "', " + QString::number(cutOff);
        r.file = QStringLiteral("ARSummaryReport.rpt");
        r.values = {c.employeeCode, last, QString(), cutOff, gCompany, gAddress1};
        r.subreport = QStringLiteral("Breakdown");
        r.subreportValues = {c.employeeCode, last, QString(), cutOff};
        r.caption = QStringLiteral("FISCAL AGING REPORT - BREAKDOWN");
    } else if (key == QLatin1String("SUMMARY OF MONTHLY EXTENSION - IN PATIENT")) {
        r.file = QStringLiteral("MonthlyExtension.rpt");
        r.caption = QStringLiteral("Summary of Monthly Extension - In Patient");
        r.values = {first, last, QStringLiteral("I"), r.caption};
    } else if (key == QLatin1String("SUMMARY OF MONTHLY EXTENSION - OUT PATIENT")) {
        r.file = QStringLiteral("MonthlyExtension.rpt");
        r.caption = QStringLiteral("Summary of Monthly Extension - Out Patient");
        r.values = {first, last, QStringLiteral("O"), r.caption};
    } else if (key == QLatin1String("COMPARATIVE CREDIT AND COLLECTION REPORT")) {
        r.statement = "BILLING..sp_Velk_Load_CreditAndCollectionComparative '" + first + "', '" + last + " 23:59:59.99'";
        r.file = QStringLiteral("ReportCreditAndCollectionComparative.rpt");
        r.values = {first, last + " 23:59:59.99"};
        r.caption = QStringLiteral("Comparative Credit and Collection Report");
        r.staysOpen = true;
    } else if (key == QLatin1String("MONTHLY PERFORMANCE COLLECTION REPORT")) {
        r.file = QStringLiteral("PerformanceCollection.rpt");
        r.values = {first, last, gAddress1};
        r.caption = QStringLiteral("Monthly Performance Collection Report");
        r.loadsCollectors = true;
    } else {
        return false;
    }
    return true;
}

frmReportMonth& frmReportMonth::instance() {
    return OneWindow<frmReportMonth>([] { return new frmReportMonth; });
}

frmReportMonth* frmReportMonth::existing() { return WindowSlot<frmReportMonth>().data(); }

frmReportMonth::frmReportMonth() {
    setObjectName(QStringLiteral("frmReportMonth"));
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    Label2 = AddOverlaidTitles(this, outer, QStringLiteral("Label2_0"), QStringLiteral("Label2_1"));
    auto* row = new QHBoxLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    dtpReportDate = NewDatePicker(this, QStringLiteral("dtpReportDate"));
    row->addWidget(Label1);
    row->addWidget(dtpReportDate);
    outer->addLayout(row);
    chkCutOff = NewCheckBox(this, QStringLiteral("chkCutOff"), QStringLiteral("with Cut-off"));
    chkPF = NewCheckBox(this, QStringLiteral("chkPF"), QStringLiteral("Exclude PF"));
    outer->addWidget(chkCutOff);
    outer->addWidget(chkPF);
    auto* buttons = new QHBoxLayout;
    cmdOptions = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    outer->addLayout(buttons);
    for (int i = 0; i < cmdOptions.size(); ++i) connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    // The option windows' keys, but Esc: the window closes by its Cancel (or a run) alone.
    KeyRules keys = OptionWindowKeys();
    keys.esc = EscLeaves::Not;
    InstallKeyFilter(this, keys);
}

void frmReportMonth::resetDesign() {
    Label1->setText(QStringLiteral("Report Month"));
    dtpReportDate->setDisplayFormat(QStringLiteral("MM/yyyy"));
    chkCutOff->setVisible(false);
    chkCutOff->setChecked(false);
    chkPF->setVisible(false);
    chkPF->setChecked(false);
}

void frmReportMonth::Load() {
    if (!m_loaded) {
        m_loaded = true;
        resetDesign();
        dtpReportDate->setDate(vb::Date());
    }
    for (QLabel* title : Label2) title->setText(ReportType);
}

void frmReportMonth::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Load();
}

void frmReportMonth::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmReportMonth::cmdOptions_Click(int index) {
    if (index == 0) {
        run();
        return;
    }
    m_startDate.clear();
    m_endDate.clear();
    close();
}

void frmReportMonth::run() {
    MonthChoices choices;
    choices.first = MonthFirstDay(dtpReportDate->date());
    choices.last = MonthLastDay(dtpReportDate->date());
    m_startDate = ReportDateText(choices.first);
    m_endDate = ReportDateText(choices.last);
    choices.cutOff = chkCutOff->isChecked();
    choices.excludePF = chkPF->isChecked();
    choices.employeeCode = gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode;
    MonthReportRequest request;
    if (!BuildMonthReportRequest(ReportType, choices, request)) return;
    RunGuarded([&] {
        if (!request.statement.isEmpty()) SQLConnection()->Execute(request.statement);
        if (request.loadsCollectors) {
            LoadCollectors();
            for (int i = 0; i < 5; ++i) request.values << gCollectors.value(i);
        }
        const QString file = gReportFolder + "/" + request.file;
        OpenReportFile(file, request.values);
        if (!request.subreport.isEmpty()) SetSubreportParameters(request.subreport, request.subreportValues);
        if (!request.staysOpen) close();
        ui().setHourglass(false);
        OfferQtnExport(file);
        ShowReport(false, request.caption, false, true);
    });
}

void OpenMonthReport(const QString& reportType, const std::function<void(frmReportMonth&)>& layout, bool modal) {
    frmReportMonth& window = frmReportMonth::instance();
    if (!ui().PrepareShared(&window, modal)) return;
    window.ReportType = reportType;
    window.Load();
    if (layout) layout(window);
    if (modal) ui().showModal(&window);
    else ui().showChild(&window);
}

}  // namespace ar
