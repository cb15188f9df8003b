#include "masterfiles/frmIndividualAssess.h"

#include "accounts/AccountWindowKit.h"
#include "lookups/clsDoctor.h"
#include "lookups/clsRevenue.h"
#include "masterfiles/RentalStatements.h"
#include "masterfiles/RentalWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Clock.h"
#include "reports/ReportWindowKit.h"
#include "shell/ModDates.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ModErrors.h"
#include "shell/NumberBox.h"
#include "shell/TextBox.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

void mnuIndividualAssess_Click() { ui().showModal(&frmIndividualAssess::instance()); }

frmIndividualAssess& frmIndividualAssess::instance() {
    return OneWindow<frmIndividualAssess>([] { return new frmIndividualAssess(); });
}

frmIndividualAssess::frmIndividualAssess() {
    setObjectName(QStringLiteral("frmIndividualAssess"));
    setWindowTitle(QStringLiteral("Rental Assessment Entry"));
    auto* layout = new QVBoxLayout(this);

    auto* entry = new QGroupBox(this);
    auto* grid = new QGridLayout(entry);
    txtDoctorID = NewLineEdit(entry, QStringLiteral("txtDoctorID"));
    cmdSearchDoctor = NewFindButton(QStringLiteral("cmdSearchDoctor"));
    txtOccupant = NewLookUpResultBox(entry, QStringLiteral("txtOccupant"));
    txtRevenueID = NewLineEdit(entry, QStringLiteral("txtRevenueID"));
    cmdSearchRevenue = NewFindButton(QStringLiteral("cmdSearchRevenue"));
    txtRevenueName = NewLookUpResultBox(entry, QStringLiteral("txtRevenueName"));
    // The occupant is a doctor's code; the revenue code is stored on the assessment line.
    LimitToColumn(txtDoctorID, QStringLiteral("Build_File..tbCoDoctor"), QStringLiteral("DoctorID"));
    LimitToColumn(txtRevenueID, QStringLiteral("Billing..tbCashassessment"), QStringLiteral("RevenueID"));
    AddLabelledField(grid, 0, 0, QStringLiteral("Occupant"), txtDoctorID);
    grid->addWidget(cmdSearchDoctor, 0, 2);
    grid->addWidget(txtOccupant, 0, 3, 1, 3);
    AddLabelledField(grid, 1, 0, QStringLiteral("Revenue"), txtRevenueID);
    grid->addWidget(cmdSearchRevenue, 1, 2);
    grid->addWidget(txtRevenueName, 1, 3, 1, 3);

    grid->addWidget(new QLabel(QStringLiteral("Rental Period"), entry), 2, 0);
    dtpPeriodStart = NewDatePicker(entry, QStringLiteral("dtpPeriodStart"));
    dtpPeriodEnd = NewDatePicker(entry, QStringLiteral("dtpPeriodEnd"));
    AddLabelledField(grid, 3, 0, QStringLiteral("Period Start"), dtpPeriodStart);
    AddLabelledField(grid, 3, 3, QStringLiteral("Period End"), dtpPeriodEnd);

    grid->addWidget(new QLabel(QStringLiteral("Electricity:"), entry), 4, 0);
    txtAmount = NewLineEdit(entry, QStringLiteral("txtAmount"));
    txtQuantity = NewLineEdit(entry, QStringLiteral("txtQuantity"));
    txtKWH = NewLineEdit(entry, QStringLiteral("txtKWH"));
    // What is not a number is refused as it is typed and again before the save, so that the
    // box never shows a value other than the one saved ("12.5kw" saved as 12.5, a third
    // decimal dropped); a minus is typed, and the save says why a charge is above zero.
    MakeAmountBox(txtAmount, QStringLiteral("Amount"));
    MakeNumberBox(txtQuantity, QStringLiteral("Watts"));
    AddLabelledField(grid, 5, 0, QStringLiteral("Amount"), txtAmount);
    AddLabelledField(grid, 5, 3, QStringLiteral("Watts"), txtQuantity);
    lblKWH = new QLabel(QStringLiteral("KwHrs"), entry);
    lblKWH->setObjectName(QStringLiteral("lblKWH"));
    grid->addWidget(lblKWH, 6, 3);
    grid->addWidget(txtKWH, 6, 4);
    grid->setColumnStretch(5, 1);
    layout->addWidget(entry);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&Save "), QStringLiteral("&Cancel")});
    cmdSave = row[0];
    cmdCancel = row[1];
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addLayout(buttons);

    connect(cmdSearchDoctor, &QPushButton::clicked, this, [this] { cmdSearchDoctor_Click(); });
    connect(cmdSearchRevenue, &QPushButton::clicked, this, [this] { cmdSearchRevenue_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    txtDoctorID->installEventFilter(this);
    txtRevenueID->installEventFilter(this);
    // A code changed by hand no longer stands beside the name found for the one before it.
    connect(txtDoctorID, &QLineEdit::textEdited, txtOccupant, &QLineEdit::clear);
    resize(620, 260);
}

void frmIndividualAssess::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    Form_Load();
}

void frmIndividualAssess::closeEvent(QCloseEvent* event) {
    m_loaded = false;
    QDialog::closeEvent(event);
}

void frmIndividualAssess::Form_Load() {
    for (QLineEdit* box : {txtDoctorID, txtOccupant, txtRevenueID, txtRevenueName, txtAmount, txtQuantity, txtKWH}) box->clear();
    const QDate today = vb::Now().date();
    dtpPeriodStart->setDate(today);
    dtpPeriodEnd->setDate(today);
    const bool kwh = gClientName == QLatin1String("NWF");
    lblKWH->setVisible(kwh);
    txtKWH->setVisible(kwh);
    txtDoctorID->setFocus();
}

bool frmIndividualAssess::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtDoctorID) cmdSearchDoctor_Click();
            else if (watched == txtRevenueID) cmdSearchRevenue_Click();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == txtDoctorID) {
        // A pick list or another window taking the focus is no leaving of the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) txtDoctorID_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmIndividualAssess::ClearEntry() {
    for (QLineEdit* box : {txtDoctorID, txtOccupant, txtRevenueID, txtRevenueName, txtQuantity}) box->clear();
    const QDate today = vb::Now().date();
    dtpPeriodStart->setDate(today);
    dtpPeriodEnd->setDate(today);
    txtAmount->setText(QStringLiteral("0"));
}

void frmIndividualAssess::cmdSearchDoctor_Click() {
    RunGuarded([this] {
        clsDoctor doctor;
        doctor.ActiveConnection(SQLConnection());
        if (doctor.SearchDoctor(txtDoctorID->text().trimmed())) {
            txtDoctorID->setText(doctor.code());
            txtOccupant->setText(doctor.Description());
        }
    });
    SendTab(txtDoctorID);
}

void frmIndividualAssess::cmdSearchRevenue_Click() {
    RunGuarded([this] {
        // Any revenue code of the code table may be assessed to a tenant.
        clsRevenue revenue;
        revenue.ActiveConnection(SQLConnection());
        if (revenue.SearchRevenue(txtRevenueID->text().trimmed())) {
            txtRevenueID->setText(revenue.code());
            txtRevenueName->setText(revenue.Description());
        }
    });
    SendTab(txtRevenueID);
}

void frmIndividualAssess::txtDoctorID_LostFocus() {
    // A doctor number stays only beside the name its look-up found.
    if (txtOccupant->text().isEmpty()) txtDoctorID->clear();
}

IndividualAssessment frmIndividualAssess::Entry() const {
    IndividualAssessment entry;
    entry.doctorId = txtDoctorID->text();
    entry.occupant = txtOccupant->text();
    entry.revenueId = txtRevenueID->text();
    entry.start = dtpPeriodStart->date();
    entry.end = dtpPeriodEnd->date();
    // Amounts are typed with grouping ("1,250.00"): read whole and exactly, every digit saved.
    entry.amount = ToCurrency(txtAmount->text());
    entry.quantity = TypedFigure(txtQuantity->text());
    entry.kwh = txtKWH->text();
    return entry;
}

void frmIndividualAssess::cmdSave_Click() {
    if (!NumberBoxesAccept(this)) return;
    if (!DateRangeAccepted(dtpPeriodStart->date(), dtpPeriodEnd->date(), QStringLiteral("Period Start"), QStringLiteral("Period End"))
        || !FarDateConfirmed(dtpPeriodEnd->date(), QStringLiteral("Period End")))
        return;
    const IndividualAssessment entry = Entry();
    // A line without its tenant, revenue or amount is no assessment ("0R"/"0B" numbers).
    if (entry.doctorId.trimmed().isEmpty() || entry.occupant.trimmed().isEmpty() || entry.revenueId.trimmed().isEmpty() ||
        entry.amount == Currency()) {
        ui().MsgBox(QStringLiteral("Please enter the occupant, revenue and amount."), vbInformation);
        txtDoctorID->setFocus();
        return;
    }
    // A charge is above zero: a charge is taken back by revoking it, not by a negative one.
    if (entry.amount < Currency()) {
        ui().MsgBox(QStringLiteral("The amount must be above zero. A charge is taken back by revoking it."), vbInformation);
        txtAmount->setFocus();
        return;
    }
    if (ui().MsgBox(QStringLiteral("Please check entries before saving. Proceed?"), vbYesNo) != vbYes) return;
    if (!RunGuarded([&] { SQLConnection()->Execute(IndividualAssessmentStatement(entry, RentalUser())); })) return;
    if (ui().MsgBox(RentalSavedText() + "\n\nNew Assessment?", vbYesNo + vbQuestion) == vbYes) {
        txtRevenueID->clear();
        txtRevenueName->clear();
        dtpPeriodStart->setDate(vb::Now().date());
        txtAmount->setText(QStringLiteral("0"));
        txtQuantity->clear();
        txtDoctorID->setFocus();
    }
    ClearEntry();
}

}  // namespace ar
