/*
 * Asks for the dates, patient type, revenue code and layout of the daily income report, then opens
 * and shows it. The OK button first stores the patient type letter; run() then has Choice() pick
 * the report file and caption and Values() build the parameters. The revenue code can be looked up
 * beforehand with Enter or the "..." button, which also fills in its name. One window instance is
 * reused, and Form_Load puts its fields back to their starting state when it is opened again.
 */
#include "frmIncomeReportDate.h"

#include "ReportWindowKit.h"
#include "accounts/AccountWindowKit.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsRevenueCode.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ReportOutput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

// Detail, amount kind and layout together select the file. A summary has no separate OC layout, so
// that flag is ignored there: net, summary and OC give DailyRevenueChargesSummary.rpt, while
// gross, detailed and OC give DailyRevenueChargesGrossOC.rpt.
QString DailyRevenueFile(const DailyRevenueChoice& c) {
    if (!c.detailed) return c.net ? QStringLiteral("DailyRevenueChargesSummary.rpt") : QStringLiteral("DailyRevenueChargesSummaryGross.rpt");
    if (c.net) return c.ocLayout ? QStringLiteral("DailyRevenueChargesOC.rpt") : QStringLiteral("DailyRevenueCharges.rpt");
    return c.ocLayout ? QStringLiteral("DailyRevenueChargesGrossOC.rpt") : QStringLiteral("DailyRevenueChargesGross.rpt");
}

QString DailyRevenueCaption(const DailyRevenueChoice& c) {
    return c.detailed ? QStringLiteral("Daily Income Charges Report - Detailed") : QStringLiteral("Daily Income Charges Report - Summary");
}

frmIncomeReportDate& frmIncomeReportDate::instance() {
    return OneWindow<frmIncomeReportDate>([] { return new frmIncomeReportDate; });
}

frmIncomeReportDate* frmIncomeReportDate::existing() { return WindowSlot<frmIncomeReportDate>().data(); }

frmIncomeReportDate::frmIncomeReportDate() {
    setObjectName(QStringLiteral("frmIncomeReportDate"));
    setWindowTitle(QStringLiteral("Income Report Date"));
    auto* outer = new QVBoxLayout(this);
    // Keeps the dialog at its size hint, so it grows or shrinks by itself when the Net/Gross frame
    // or the tax box is shown or hidden.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(NewTitleLabel(QStringLiteral("Income Report Date"), this));

    auto* top = new QGridLayout;
    dtpReportDate = NewDatePicker(this, QStringLiteral("dtpReportDate"));
    dtpEndDate = NewDatePicker(this, QStringLiteral("dtpEndDate"));
    CmbPatientType = new QComboBox(this);
    CmbPatientType->setObjectName(QStringLiteral("CmbPatientType"));
    CmbPatientType->addItems({QStringLiteral("In Patient"), QStringLiteral("Out Patient"), QStringLiteral("All")});
    AddLabelledField(top, 0, 0, QStringLiteral("Report Date"), dtpReportDate);
    AddLabelledField(top, 1, 0, QStringLiteral("Ending Date:"), dtpEndDate);
    AddLabelledField(top, 2, 0, QStringLiteral("Patient Type"), CmbPatientType);
    outer->addLayout(top);

    QGroupBox* revenue = NewFrame(this, QStringLiteral("fraRevenue"), QStringLiteral(" Revenue Code "));
    auto* revenueGrid = new QGridLayout(revenue);
    // Buttons 0 and 1 choose the revenue code, 2 and 3 the report type. Radio buttons exclude one
    // another within the same parent, so each pair needs its own frame; under one parent, choosing
    // "Detailed" would uncheck "All".
    optButton[0] = NewOptionButton(revenue, QStringLiteral("optButton_0"), QStringLiteral("All"));
    optButton[1] = NewOptionButton(revenue, QStringLiteral("optButton_1"), QStringLiteral("Specific"));
    txtRevenue[0] = NewLineEdit(revenue, QStringLiteral("txtRevenue_0"));
    txtRevenue[1] = NewLookUpResultBox(revenue, QStringLiteral("txtRevenue_1"));
    cmdHelp[0] = new QPushButton(QStringLiteral("..."), revenue);
    cmdHelp[0]->setObjectName(QStringLiteral("cmdHelp_0"));
    // Push buttons in a dialog are auto-default otherwise, and Enter in another field could then
    // press this one.
    cmdHelp[0]->setAutoDefault(false);
    revenueGrid->addWidget(optButton[0], 0, 0);
    revenueGrid->addWidget(optButton[1], 0, 1);
    revenueGrid->addWidget(txtRevenue[0], 1, 0);
    revenueGrid->addWidget(cmdHelp[0], 1, 1);
    revenueGrid->addWidget(txtRevenue[1], 1, 2);
    outer->addWidget(revenue);

    QGroupBox* kind = NewFrame(this, QStringLiteral("fraReportType"), QStringLiteral(" Report Type "));
    auto* kindRow = new QHBoxLayout(kind);
    optButton[3] = NewOptionButton(kind, QStringLiteral("optButton_3"), QStringLiteral("Detailed"));
    optButton[2] = NewOptionButton(kind, QStringLiteral("optButton_2"), QStringLiteral("Summary"));
    kindRow->addWidget(optButton[3]);
    kindRow->addWidget(optButton[2]);
    outer->addWidget(kind);

    QGroupBox* amounts = NewFrame(this, QStringLiteral("fraNetGross"), QString());
    fraNetGross = amounts;
    auto* amountRow = new QHBoxLayout(amounts);
    optNet = NewOptionButton(amounts, QStringLiteral("optNet"), QStringLiteral("Net"));
    optGross = NewOptionButton(amounts, QStringLiteral("optGross"), QStringLiteral("Gross"));
    amountRow->addWidget(optNet);
    amountRow->addWidget(optGross);
    outer->addWidget(amounts);

    chkWTax = NewCheckBox(this, QStringLiteral("chkWTax"), QStringLiteral("Include W/Tax"));
    outer->addWidget(chkWTax);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&OK"), QStringLiteral("&Cancel")});
    cmdOptions = {row[0], row[1]};
    outer->addLayout(buttons);

    txtRevenue[0]->installEventFilter(this);
    // clicked is emitted for the user's clicks but not for setChecked(), so code that sets these
    // buttons has to call revenueChoiceClicked() itself, as Form_Load does.
    for (int i : {0, 1}) connect(optButton[size_t(i)], &QRadioButton::clicked, this, [this] { revenueChoiceClicked(); });
    connect(cmdHelp[0], &QPushButton::clicked, this, [this] { LookUpRevenue(); });
    for (int i : {0, 1}) connect(cmdOptions[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
}

void frmIncomeReportDate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) Form_Load();
}

// OK leaves the window open, while Cancel, Escape and the title bar's close button all end here.
// Clearing the flag lets the next opening run Form_Load again on the same instance.
void frmIncomeReportDate::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

bool frmIncomeReportDate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRevenue[0] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LookUpRevenue();
            // Consumes the key. Passed on, Enter would reach the dialog and press its default
            // button as well as running the look-up.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmIncomeReportDate::Form_Load() {
    // The design state, then the load.
    CmbPatientType->setCurrentIndex(0);
    txtRevenue[0]->clear();
    txtRevenue[1]->clear();
    optGross->setChecked(true);
    chkWTax->setChecked(false);
    // Hidden again at each load; LookUpRevenue() brings it back once the code that needs it has
    // been found.
    chkWTax->setVisible(false);
    dtpReportDate->setDate(vb::Date());
    dtpEndDate->setDate(vb::Date());
    optButton[0]->setChecked(true);
    optButton[3]->setChecked(true);
    // Brings the boxes' enabled state in line with "All", which was checked by code and so raised
    // no click.
    revenueChoiceClicked();
    // Elsewhere than QTN only gross amounts are offered.
    fraNetGross->setVisible(gClientName == QLatin1String("QTN"));
}

void frmIncomeReportDate::revenueChoiceClicked() {
    // The boxes keep their text either way; the run reads the choice.
    const bool specific = optButton[1]->isChecked();
    txtRevenue[0]->setEnabled(specific);
    txtRevenue[1]->setEnabled(specific);
    cmdHelp[0]->setEnabled(specific);
}

// The texts must equal the combo box's entries: "Out Patient" gives "O". A text that matches none
// leaves the earlier letter in place.
void frmIncomeReportDate::GetPatientType(const QString& text) {
    if (text == QLatin1String("In Patient")) m_patientType = QStringLiteral("I");
    else if (text == QLatin1String("Out Patient")) m_patientType = QStringLiteral("O");
    else if (text == QLatin1String("All")) m_patientType = QStringLiteral("A");
}

// Writes the component's trimmed code back into the box, so the report receives the code as the
// component holds it rather than as typed. An unknown code is reported, then removed, and the
// focus returns to the box for another try. The whole look-up runs inside RunGuarded, so the
// exception for a missing component is raised within that guard.
void frmIncomeReportDate::LookUpRevenue() {
    RunGuarded([this] {
        if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
        clsRevenueCode& revenue = *gBilling->clsRevenueCode;
        ui().setHourglass(false);
        if (revenue.ValidateBillingRevenue(txtRevenue[0]->text())) {
            txtRevenue[0]->setText(revenue.RevenueID.trimmed());
            txtRevenue[1]->setText(revenue.Revenue);
            // Withholding tax applies to the code "28" at QTN; once shown the box stays.
            if (gClientName == QLatin1String("QTN") && txtRevenue[0]->text() == QLatin1String("28")) chkWTax->setVisible(true);
            return;
        }
        ui().MsgBox(QStringLiteral("Revenue Code entered is invalid!"), vbCritical, QStringLiteral("Warning!"));
        txtRevenue[0]->clear();
        txtRevenue[0]->setFocus();
    });
}

// Takes the code from Values() and not from the box, so the "All" rule applies here too: with
// "All" chosen and "OC" still in the box, the code is "ALL" and the normal layout is used. At QTN,
// with "Specific", "OC", Detailed and Gross, the answer is {false, true, true}.
DailyRevenueChoice frmIncomeReportDate::Choice() const {
    // A net report can only be chosen where the choice shows.
    const bool net = optNet->isChecked() && gClientName == QLatin1String("QTN");
    const bool oc = gClientName == QLatin1String("QTN") && Values().at(1).toString() == QLatin1String("OC");
    return {net, optButton[3]->isChecked(), oc};
}

// The order is fixed: start date, revenue code, patient type, end date, tax flag. Choice() reads
// the code at index 1, and the report receives the list as it stands. GetPatientType() must have
// run before, since the letter comes from the member and not from the combo box. For March 2024,
// code "28", outpatients and tax, the list is "03/01/2024", "28", "O", "03/31/2024", "Y".
// "Specific" with an empty box also counts as "ALL".
QVariantList frmIncomeReportDate::Values() const {
    // Under "All" every code is reported, whatever the box still holds.
    const QString code = txtRevenue[0]->text();
    const QString revenue = optButton[0]->isChecked() || code.isEmpty() ? QStringLiteral("ALL") : code;
    const QString format = QStringLiteral("MM/dd/yyyy");
    return {dtpReportDate->date().toString(format), revenue, m_patientType, dtpEndDate->date().toString(format),
            chkWTax->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")};
}

void frmIncomeReportDate::cmdOptions_Click(int index) {
    // Comes before run(), because Values() reads the letter stored here.
    GetPatientType(CmbPatientType->currentText());
    if (index == 0) run();
    else close();
}

void frmIncomeReportDate::run() {
    RunGuarded([this] {
        // Worked out once, so that the file and the caption come from the same choice.
        const DailyRevenueChoice choice = Choice();
        OpenReportFile(gReportFolder + "/" + DailyRevenueFile(choice), Values());
        ui().setHourglass(false);
        // Shows the report opened just above, so the order matters; if opening throws, this call
        // is not reached.
        ShowReport(false, DailyRevenueCaption(choice), false, true);
    });
}

void OpenRevenueTransactions() {
    frmIncomeReportDate& window = frmIncomeReportDate::instance();
    // Set before the window is shown modally. The file and caption do not depend on it: run()
    // takes both from the choices made in the window.
    window.ReportType(QStringLiteral("Revenue Transactions"));
    ui().showModal(&window);
}

}  // namespace ar
