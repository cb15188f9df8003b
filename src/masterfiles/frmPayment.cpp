#include "masterfiles/frmPayment.h"

#include "accounts/AccountWindowKit.h"
#include "lookups/clsRevenue.h"
#include "masterfiles/RentalPayments.h"
#include "masterfiles/RentalStatements.h"
#include "masterfiles/RentalWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Format.h"
#include "shell/Globals.h"
#include "shell/ModErrors.h"
#include "shell/NumberBox.h"
#include "shell/TextBox.h"
#include "shell/ctlGrid.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kImportant = QStringLiteral("IMPORTANT");
const QString kMessage = QStringLiteral("MESSAGE");

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

enum LineColumn { ColRevenue = 1, ColOR = 5, ColStatus = 6 };

// The lines of an assessment as the list shows them, with each line's state in words; every
// column locked. What a line still owes shows in the entry's amount box when it is chosen.
const QList<RentalColumn>& lineColumns() {
    static const QList<RentalColumn> columns{
        {"RevenueID", 1300, "RevenueID", false, false, ctlGrid::FilterNone},
        {"Description", 2800, "ItemName", false, false, ctlGrid::FilterNone},
        {"Quantity", 1100, "Quantity", true, false, ctlGrid::FilterNone},
        {"Amount", 1100, "Amount", true, false, ctlGrid::FilterNone},
        {"OR Number", 1100, "ORNumber", false, false, ctlGrid::FilterNone},
        {"Status", 1100, "Status", false, false, ctlGrid::FilterNone},
    };
    return columns;
}

// A line that no payment or revocation may touch any more: paid whole, or carried into a
// later assessment's line.
bool isProcessed(const QString& status, const QString& receipt) {
    return (status == QLatin1String("PAID") && !receipt.isEmpty()) || status == QLatin1String("CARRIED");
}

// Whether a line's state leaves it on the assessment: not revoked, not carried elsewhere.
bool standsOnAssessment(const QString& status) { return status != QLatin1String("REVOKED") && status != QLatin1String("CARRIED"); }

// Whether a receipt paid part of the assessment's rental: its tax then stays with it.
bool rentalPartlyPaid(const ctlGrid& grid) {
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.GetText(r, ColRevenue) == QLatin1String("28") && grid.GetText(r, ColStatus) == QLatin1String("PARTIAL")) return true;
    return false;
}

// What a revenue's lines come to: rental less the tax withheld on it, any other revenue its
// own amount.
QString revenueAmountText(const ctlGrid& grid, int row) {
    const QString revenue = grid.GetText(row, ColRevenue);
    if (revenue != QLatin1String("28")) return grid.GetText(row, 4);
    qint64 total = 0;
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString code = grid.GetText(r, ColRevenue);
        if (!standsOnAssessment(grid.GetText(r, ColStatus))) continue;
        if (code == QLatin1String("28")) total += RentalCentavos(grid.GetText(r, 4));
        else if (code == QLatin1String("WT")) total -= RentalCentavos(grid.GetText(r, 4));
    }
    return RentalAmountText(total);
}

}  // namespace

void mnuPayment_Click() {
    frmPayment& w = frmPayment::instance();
    w.SetMode(frmPayment::Mode::Payment);
    ui().showModal(&w);
}

void mnuRevoke_Click() {
    frmPayment& w = frmPayment::instance();
    w.SetMode(frmPayment::Mode::Revocation);
    ui().showModal(&w);
}

frmPayment& frmPayment::instance() {
    return OneWindow<frmPayment>([] { return new frmPayment(); });
}

frmPayment::frmPayment() {
    setObjectName(QStringLiteral("frmPayment"));
    setWindowTitle(QStringLiteral("Post Payment"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    txtAssessmentNum = NewLineEdit(this, QStringLiteral("txtAssessmentNum"));
    txtAssessmentNum->setStyleSheet(QStringLiteral("color: red;"));
    txtOccupant = NewLineEdit(this, QStringLiteral("txtOccupant"));
    AddLabelledField(head, 0, 0, QStringLiteral("Assessment #"), txtAssessmentNum);
    Label1_1 = new QLabel(QStringLiteral("Occupant"), this);
    Label1_1->setObjectName(QStringLiteral("Label1_1"));
    head->addWidget(Label1_1, 1, 0);
    head->addWidget(txtOccupant, 1, 1, 1, 3);
    head->setColumnStretch(3, 1);
    layout->addLayout(head);

    grdCharges = new ctlGrid(this);
    grdCharges->setObjectName(QStringLiteral("grdCharges"));
    grdCharges->setMinimumHeight(200);
    layout->addWidget(grdCharges, 1);

    auto* lower = new QGridLayout;
    txtRevenueID = NewLineEdit(this, QStringLiteral("txtRevenueID"));
    cmdSearchRevenue = NewFindButton(QStringLiteral("cmdSearchRevenue"));
    cmdSearchRevenue->setVisible(false);  // the look-up is kept but never offered
    txtRevenueName = NewLineEdit(this, QStringLiteral("txtRevenueName"));
    txtRevenueAmount = NewLineEdit(this, QStringLiteral("txtRevenueAmount"));
    // What the payment pays of the entry: what it still owes unless the clerk lowers it.
    // Paid to the centavo: a third decimal is refused, never rounded away.
    MakeNumberBox(txtRevenueAmount, QStringLiteral("Amount"), AmountCellRule());
    AddLabelledField(lower, 0, 0, QStringLiteral("Revenue"), txtRevenueID);
    lower->addWidget(cmdSearchRevenue, 0, 2);
    lower->addWidget(txtRevenueName, 0, 3);
    lower->addWidget(txtRevenueAmount, 0, 4);
    txtORNumber = NewLineEdit(this, QStringLiteral("txtORNumber"));
    txtORAmount = NewLineEdit(this, QStringLiteral("txtORAmount"));
    // What the receipt has left to pay out; it takes a number only, never read as 0.
    MakeNumberBox(txtORAmount, QStringLiteral("OR Amount"), AmountCellRule());
    LimitToColumn(txtORNumber, QStringLiteral("Billing..tbCashAssessPayment"), QStringLiteral("ORNumber"));
    lblORNumber = new QLabel(QStringLiteral("Receipt #"), this);
    lblORNumber->setObjectName(QStringLiteral("lblORNumber"));
    lblORAmount = new QLabel(QStringLiteral("OR Amount"), this);
    lblORAmount->setObjectName(QStringLiteral("lblORAmount"));
    lower->addWidget(lblORNumber, 1, 0);
    lower->addWidget(txtORNumber, 1, 1);
    lower->addWidget(lblORAmount, 1, 3, Qt::AlignRight);
    lower->addWidget(txtORAmount, 1, 4);
    lower->setColumnStretch(3, 1);
    layout->addLayout(lower);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmd"),
                                                 {QStringLiteral("&Revoke Assessment "), QStringLiteral("&Allocate"), QStringLiteral("&Cancel")});
    cmdRevoke = row[0];
    cmdSave = row[1];
    cmdCancel = row[2];
    cmdRevoke->setObjectName(QStringLiteral("cmdRevoke"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdRevoke->setVisible(false);
    cmdSave->setVisible(false);
    for (QPushButton* b : row) b->setAutoDefault(false);
    layout->addLayout(buttons);

    connect(cmdRevoke, &QPushButton::clicked, this, [this] { cmdRevoke_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdSearchRevenue, &QPushButton::clicked, this, [this] { cmdSearchRevenue_Click(); });
    connect(grdCharges, &ctlGrid::EnterCell, this, [this](bool&) { grdCharges_EnterCell(); });
    txtAssessmentNum->installEventFilter(this);
    txtORNumber->installEventFilter(this);
    resize(760, 480);
}

void frmPayment::SetMode(Mode mode) {
    const bool revoke = mode == Mode::Revocation;
    cmdSave->setVisible(!revoke);
    cmdRevoke->setVisible(revoke);
    for (QWidget* w : std::initializer_list<QWidget*>{lblORNumber, txtORNumber, lblORAmount, txtORAmount}) w->setVisible(!revoke);
    cmdSearchRevenue->setEnabled(!revoke);
    txtRevenueID->setReadOnly(revoke);
    setWindowTitle(revoke ? QStringLiteral("Revoke Assessment") : QStringLiteral("Post Payment"));
    Label1_1->setText(QStringLiteral("Occupant"));
}

void frmPayment::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    // Every opening starts empty; the mode is the opening command's.
    ClearAll();
    InitializeGrid();
    ClearGridCharges();
    txtAssessmentNum->setFocus();
}

void frmPayment::closeEvent(QCloseEvent* event) {
    m_loaded = false;
    QDialog::closeEvent(event);
}

bool frmPayment::eventFilter(QObject* watched, QEvent* event) {
    if (isEnter(event)) {
        if (watched == txtAssessmentNum) {
            RunGuarded([this] { LoadGridData(); });
            return true;
        }
        if (watched == txtORNumber) {
            RunGuarded([this] { LoadORAmount(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPayment::ClearAll() {
    for (QLineEdit* box : {txtAssessmentNum, txtOccupant, txtORNumber, txtRevenueID, txtRevenueName, txtRevenueAmount}) box->clear();
    txtORAmount->setText(QStringLiteral("0"));
}

void frmPayment::ClearGridCharges() {
    grdCharges->SetCols(int(lineColumns().size()) + 1);
    EmptyRentalList(grdCharges);
}

void frmPayment::InitializeGrid() {
    SetUpRentalList(grdCharges, lineColumns());
    grdCharges->SetColumnLock(0, true);
}

void frmPayment::LoadGridData() {
    ClearGridCharges();
    Recordset rs = SQLConnection()->Execute("BILLING..sp_Velk_LoadAssessmentDetails '" +
                                            EscapeQuotes(txtAssessmentNum->text().trimmed()) + "'");
    if (!rs.Eof()) txtOccupant->setText(rs.Text(QStringLiteral("Name")));
    FillRentalList(grdCharges, lineColumns(), rs);
}

void frmPayment::LoadORAmount() {
    // What the receipt can still pay out: the amount allocated unless the user lowers it.
    const std::optional<RentalReceipt> receipt = FindRentalReceipt(txtORNumber->text().trimmed());
    txtORAmount->setText(receipt ? RentalAmountText(std::max<qint64>(receipt->left, 0)) : QStringLiteral("0"));
}

void frmPayment::grdCharges_EnterCell() {
    const int r = grdCharges->Row();
    if (r < 1) return;
    txtRevenueID->setText(grdCharges->GetText(r, ColRevenue));
    txtRevenueName->setText(grdCharges->GetText(r, 2));
    if (cmdSave->isHidden()) {  // revocation shows the entry's amount
        txtRevenueAmount->setText(revenueAmountText(*grdCharges, r));
        return;
    }
    // A payment is offered what the entry still owes, its earlier payments off.
    RunGuarded([&] { txtRevenueAmount->setText(RentalAmountText(owingOf(txtRevenueID->text().trimmed()))); });
}

qint64 frmPayment::owingOf(const QString& revenue) const {
    qint64 owing = 0;
    if (revenue.isEmpty()) return owing;
    for (const RentalOwingLine& line : RentalOwingLines(txtAssessmentNum->text().trimmed(), revenue)) owing += line.owing;
    return std::max<qint64>(owing, 0);
}

void frmPayment::cmdSearchRevenue_Click() {
    RunGuarded([this] {
        clsRevenue revenue;
        if (revenue.SearchRevenue(txtRevenueID->text().trimmed())) {
            txtRevenueID->setText(revenue.code());
            txtRevenueName->setText(revenue.Description());
        }
    });
}

bool frmPayment::runUpdate(const QString& sql) {
    long long changed = 0;
    if (!RunGuarded([&] { SQLConnection()->Execute(sql, &changed); })) return false;
    if (changed > 0) return true;
    // A statement that matched no open line changed nothing: no success to report.
    ui().MsgBox(QStringLiteral("No assessment entry was updated."), vbInformation, kMessage);
    return false;
}

void frmPayment::resetWindow() {
    ClearAll();
    ClearGridCharges();
    InitializeGrid();
}

void frmPayment::cmdSave_Click() {
    const int r = grdCharges->Row();
    if (txtRevenueID->text().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please select the assessment entry to be allocated."), vbInformation, kImportant);
        return;
    }
    if (txtORNumber->text().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please enter the Receipt Number."), vbCritical, kImportant);
        return;
    }
    if (!NumberBoxesAccept(this)) return;
    if (isProcessed(grdCharges->GetText(r, ColStatus), grdCharges->GetText(r, ColOR))) {
        ui().MsgBox(QStringLiteral("Selected entry has already been processed."), vbInformation, kMessage);
        return;
    }
    if (grdCharges->GetText(r, ColOR) == QLatin1String("REVOKED")) {
        ui().MsgBox(QStringLiteral("Selected entry has been revoked."), vbInformation, kMessage);
        return;
    }
    const QString assessment = txtAssessmentNum->text().trimmed();
    const QString revenue = txtRevenueID->text().trimmed();
    const QString receipt = txtORNumber->text().trimmed();
    // What is paid is the entry's amount box: never more than the receipt has left (OR
    // Amount) nor than the entry still owes.
    const qint64 amount = RentalCentavos(txtRevenueAmount->text());
    RentalPaymentPlan plan;
    if (!RunGuarded([&] { plan = PlanRentalPayment(assessment, revenue, receipt, amount); })) return;
    if (plan.check != RentalPaymentPlan::Ok) {
        const bool aboutReceipt = plan.check == RentalPaymentPlan::NoReceipt || plan.check == RentalPaymentPlan::CancelledReceipt ||
                                  plan.check == RentalPaymentPlan::OthersReceipt;
        const bool processed = plan.check == RentalPaymentPlan::NothingOwing;
        ui().MsgBox(RentalPaymentRefusal(plan, receipt), processed ? vbInformation : vbCritical, processed ? kMessage : kImportant);
        if (!processed) (aboutReceipt ? txtORNumber : txtRevenueAmount)->setFocus();
        return;
    }
    if (ui().MsgBox(QStringLiteral("Are you sure you want to allocate OR Payment?"), vbYesNo, kImportant) != vbYes) return;
    bool paid = false;
    if (!RunGuarded([&] { paid = PostRentalPayment(assessment, revenue, receipt, amount, RentalUser()); })) return;
    QString text = QStringLiteral("Payment has been successfully allocated.");
    if (!paid) text += "\n\n" + RentalAmountText(plan.owing - amount) + " of the entry is still owing.";
    ui().MsgBox(text, vbInformation, kMessage);
    if (paid) {
        resetWindow();
        txtAssessmentNum->setFocus();
        return;
    }
    // Paid in part: the assessment stays on show with the entry, whose box now holds what it
    // still owes, and the receipt with what it has left.
    RunGuarded([&] {
        LoadGridData();
        for (int row = 1; row < grdCharges->Rows(); ++row) {
            if (grdCharges->GetText(row, ColRevenue).trimmed() != revenue) continue;
            grdCharges->SetRow(row);
            break;
        }
        grdCharges_EnterCell();
        LoadORAmount();
    });
    txtRevenueAmount->setFocus();
}

void frmPayment::cmdRevoke_Click() {
    const int r = grdCharges->Row();
    if (txtRevenueID->text().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please select the assessment entry to be revoked."), vbInformation, kImportant);
        return;
    }
    if (isProcessed(grdCharges->GetText(r, ColStatus), grdCharges->GetText(r, ColOR))) {
        ui().MsgBox(QStringLiteral("Can't revoke selected entry. It's already been processed."), vbInformation, kMessage);
        return;
    }
    // The tax withheld on a rental paid in part is part of what that payment settles.
    if (grdCharges->GetText(r, ColStatus) == QLatin1String("PARTIAL") ||
        (txtRevenueID->text().trimmed() == QLatin1String("WT") && rentalPartlyPaid(*grdCharges))) {
        ui().MsgBox(QStringLiteral("Can't revoke selected entry. Part of it has already been paid."), vbInformation, kMessage);
        return;
    }
    if (grdCharges->GetText(r, ColOR) == QLatin1String("REVOKED")) {
        ui().MsgBox(QStringLiteral("Entry has already been revoked."), vbInformation, kMessage);
        return;
    }
    if (ui().MsgBox(QStringLiteral("Are you sure you want to revoke entry?"), vbYesNo, kImportant) != vbYes) return;
    if (!runUpdate(RentalRevocationStatement(txtAssessmentNum->text().trimmed(), txtRevenueID->text().trimmed()))) return;
    ui().MsgBox(QStringLiteral("Entry has been successfully revoked."), vbInformation, kMessage);
    resetWindow();
    txtAssessmentNum->setFocus();
}

}  // namespace ar
