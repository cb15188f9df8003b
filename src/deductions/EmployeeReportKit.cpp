/*
 * Prints the employee reports and runs the dialog that filters two of them by business
 * classification. The dialog's constructor lays out and wires the shared controls, showing it
 * loads the starting state, and OK asks the subclass for a run and passes that to the printing
 * function. Focus-leave checks validate the classification code; they are suspended while the
 * window loads and while it closes. The loaded flag links showing and closing, so that each new
 * opening starts from fresh values.
 */
#include "deductions/EmployeeReportKit.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

// The order matters: the report is opened and given its values while the window is still up, so a
// failure there leaves the user's entries on screen. The hourglass goes off before the modal
// viewer takes over.
void PrintEmployeeReport(QDialog* window, const EmployeeReportRun& run) {
    RunGuarded([&] {
        OpenReportFile(gReportFolder + "/" + run.file, run.values);
        // The subreport takes a leading slice of the same values: with five values and a count of
        // 2 it gets the first two, so a run must list the shared ones first.
        if (!run.subreport.isEmpty()) SetSubreportParameters(run.subreport, run.values.mid(0, run.subreportValues));
        if (run.closesWindow) window->close();
        ui().setHourglass(false);
        ShowReport(false, run.caption, false, true);
    });
}

// At least one picker is required, because the first is used without a test. The fixed-size
// constraint makes the dialog follow its contents, including what a subclass adds to the body
// afterwards.
ClassReportWindow::ClassReportWindow(const QString& name, const QString& title, int pickers) {
    setObjectName(name);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QGroupBox* options = NewFrame(this, QStringLiteral("fraOptions"), QStringLiteral("Report Options"));
    auto* grid = new QGridLayout(options);
    optOptions << NewOptionButton(options, QStringLiteral("optOptions_0"), QStringLiteral("All Employees"))
               << NewOptionButton(options, QStringLiteral("optOptions_1"), QStringLiteral("Specific Classification"));
    grid->addWidget(optOptions[0], 0, 0);
    grid->addWidget(optOptions[1], 0, 1, 1, 2);
    txtClass << NewLineEdit(options, QStringLiteral("txtClass_0")) << NewLookUpResultBox(options, QStringLiteral("txtClass_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    grid->addWidget(txtClass[0], 1, 0);
    grid->addWidget(cmdFind, 1, 1);
    grid->addWidget(txtClass[1], 1, 2);
    grid->setColumnStretch(2, 1);
    layout->addWidget(options);

    auto* dates = new QGridLayout;
    for (int i = 0; i < pickers; ++i) dtpPeriod << NewDatePicker(this, QStringLiteral("dtpPeriod_%1").arg(i));
    AddLabelledField(dates, 0, 0, QStringLiteral("Report Period"), dtpPeriod[0]);
    // The label and the first picker take the start of the row, so picker 1 goes to column 2.
    for (int i = 1; i < pickers; ++i) dates->addWidget(dtpPeriod[i], 0, i + 1);
    layout->addLayout(dates);
    body = new QVBoxLayout;
    layout->addLayout(body);

    auto* buttons = new QHBoxLayout;
    cmdOptions = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&OK    "), QStringLiteral("&Cancel")});
    for (QPushButton* button : cmdOptions) button->setFlat(true);
    layout->addLayout(buttons);
    for (int i = 0; i < cmdOptions.size(); ++i)
        connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    // The clicked signal answers the user only; setChecked from code does not raise it, which is
    // why Form_Load sets the enabled states itself.
    for (QRadioButton* option : optOptions) connect(option, &QRadioButton::clicked, this, [this] { optionClicked(); });

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtClass[0], [this] { return ClassCheck(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(txtClass[0], true); });
}

void ClassReportWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

// Hiding the window takes the focus out of the code box, which would otherwise start the
// classification check on a closing window. Clearing the loaded flag makes the next showing run
// Form_Load again.
void ClassReportWindow::done(int result) {
    m_checks->setSuspended(true);
    m_loaded = false;
    QDialog::done(result);
    m_checks->setSuspended(false);
}

void ClassReportWindow::Form_Load() {
    optOptions[1]->setChecked(true);
    for (QLineEdit* box : txtClass) box->clear();
    txtClass[0]->setEnabled(true);
    cmdFind->setEnabled(true);
    // The date is asked for once, so the pickers agree even if midnight passes during the load.
    const QDate today = ServerToday();
    for (QDateEdit* picker : dtpPeriod) {
        // The limit has to move before the date: a window kept from yesterday still has yesterday
        // as its maximum, and a date edit would pull today back to it.
        picker->setMaximumDate(today);
        picker->setDate(today);
    }
}

// Runs for a click on either button and reads the state from the first. The classification boxes
// keep their text when they are disabled.
void ClassReportWindow::optionClicked() {
    const bool all = optOptions[0]->isChecked();
    txtClass[0]->setEnabled(!all);
    cmdFind->setEnabled(!all);
    // The focus moves to the code box only on a visible window, ready for the code to be typed.
    if (!all && isVisible()) txtClass[0]->setFocus();
}

bool ClassReportWindow::ClassCheck() {
    return CheckCodeNamePair({txtClass[0], txtClass[1], CodeLookUp::BusinessClass, NumericCode::None, kAccountCodeMissing});
}

QString ClassReportWindow::ClassNameValue() const { return txtClass[1]->text(); }

void ClassReportWindow::cmdOptions_Click(int Index) {
    if (Index == 1) {
        close();
        return;
    }
    // The boxes print as they stand: leaving the code box has checked it already.
    if (Index == 0) PrintEmployeeReport(this, Run());
}

}  // namespace ar
