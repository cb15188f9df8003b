#include "frmMonthlySummaryOfAR.h"
#include "platform/ui/LeavingButton.h"

#include "PeriodReportCatalogue.h"
#include "ReportWindowKit.h"
#include "accounts/AccountWindowKit.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/NumberBox.h"
#include "shell/ModAmounts.h"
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

frmMonthlySummaryOfAR& frmMonthlySummaryOfAR::instance() {
    return OneWindow<frmMonthlySummaryOfAR>([] { return new frmMonthlySummaryOfAR; });
}

frmMonthlySummaryOfAR* frmMonthlySummaryOfAR::existing() { return WindowSlot<frmMonthlySummaryOfAR>().data(); }

frmMonthlySummaryOfAR::frmMonthlySummaryOfAR() {
    setObjectName(QStringLiteral("frmMonthlySummaryOfAR"));
    // No key handling of its own: Esc is the controls', and none of them closes the window.
    SetEscLeaves(this, EscLeaves::Not);
    auto* outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    Label2 = AddOverlaidTitles(this, outer, QStringLiteral("Label2_0"), QStringLiteral("Label2_1"));
    auto* grid = new QGridLayout;
    const QStringList captions = {QStringLiteral("Report Month"), QString(), QStringLiteral(" End Date"), QStringLiteral(" Start Date")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* label = new QLabel(captions[i], this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1 << label;
    }
    Label1[1]->setVisible(false);
    grid->addWidget(new QLabel(QStringLiteral("Philheatlth"), this), 0, 0);
    txtPhilHealth = NewLineEdit(this, QStringLiteral("txtPhilHealth"));
    grid->addWidget(txtPhilHealth, 0, 1);
    MakeAmountBox(txtPhilHealth, QStringLiteral("PhilHealth"));
    dtpPeriod << NewDatePicker(this, QStringLiteral("dtpPeriod_0")) << NewDatePicker(this, QStringLiteral("dtpPeriod_1"));
    grid->addWidget(Label1[3], 1, 0);
    grid->addWidget(dtpPeriod[0], 1, 1);
    grid->addWidget(Label1[2], 2, 0);
    grid->addWidget(dtpPeriod[1], 2, 1);
    dtpReportDate = NewDatePicker(this, QStringLiteral("dtpReportDate"));
    dtpReportDate->setDisplayFormat(QStringLiteral("MM/yyyy"));
    grid->addWidget(Label1[0], 3, 0);
    grid->addWidget(dtpReportDate, 3, 1);
    outer->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    cmdOptions = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("OK"), QStringLiteral("&Cancel")});
    outer->addLayout(buttons);
    connect(cmdOptions[0], &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdOptions[1], &QPushButton::clicked, this, [this] { close(); });
}

void frmMonthlySummaryOfAR::Load() {
    if (m_loaded) return;
    m_loaded = true;
    for (QLabel* title : Label2) title->setText(m_reportType.isEmpty() ? QStringLiteral("Monthly Summary of A/R") : m_reportType);
    txtPhilHealth->clear();
    for (QWidget* w : {static_cast<QWidget*>(Label1[0]), static_cast<QWidget*>(Label1[2]), static_cast<QWidget*>(Label1[3]),
                       static_cast<QWidget*>(dtpPeriod[0]), static_cast<QWidget*>(dtpPeriod[1]), static_cast<QWidget*>(dtpReportDate)})
        w->setVisible(false);
    for (QDateEdit* picker : dtpPeriod) picker->setDate(vb::Date());
}

void frmMonthlySummaryOfAR::SetReportType(const QString& reportType) {
    m_reportType = reportType;
    Load();
    for (QLabel* title : Label2) title->setText(m_reportType);
}

void frmMonthlySummaryOfAR::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Load();
}

void frmMonthlySummaryOfAR::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmMonthlySummaryOfAR::ok() {
    if (!NumberBoxesAccept(this)) return;
    RunGuarded([this] {
        const QString user = gCurrentUser ? gCurrentUser->employeename() : QString();
        // The figure as typed, grouping included: "1,234.50" is 1234.5.
        OpenReportFile(gReportFolder + "/UnpaidBillsMonthlySummary.rpt",
                       {ReportDateText(dtpPeriod[0]->date()), ReportDateText(dtpPeriod[1]->date()) + " 23:59:59.99", gAddress1,
                        TypedFigure(txtPhilHealth->text()), user});
        close();
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("Monthly Summary of Charges"), false, true);
    });
}

}  // namespace ar
