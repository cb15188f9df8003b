/*
 * Runs the modal window that settles doctors' fees of one admission from its deposit.
 * InitializeParms must come before LoadForm: it stores the admission, records the bill version and
 * fills the grid from the database. Typed payments pass through PaymentRefused as the grid
 * validates them, and cmdIssue_Click turns the accepted rows into statements that run together
 * against the recorded version. SaveRefundVoucher stands apart from this path and works from its
 * arguments alone, apart from the signed-in employee.
 */
#include "payments/frmApplyPF.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "payments/BatchAllocation.h"
#include "payments/GridCells.h"
#include "payments/RefundVoucher.h"
#include "payments/frmRefundVoucher.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/SignedInUser.h"
#include "shell/ModAmounts.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

namespace {

// Numbering starts at 1 because grid column 0 is the zero-width first entry of kColumns. ColCount
// includes that entry, so the array must keep five entries in this same order.
enum : int { ColCode = 1, ColDoctor = 2, ColBalance = 3, ColPayment = 4, ColCount = 5 };

QString money(const Currency& value) { return vb::Format(value, QStringLiteral("###,###,##0.00")); }

// Payment is the one column open to typing. Its signed filter lets a minus sign through, so
// PaymentRefused sees the negative figure and can refuse it.
constexpr GridColumn kColumns[ColCount] = {
    {"", 0, true, ctlGrid::FilterNone},
    {"Code", 915, true, ctlGrid::FilterNone},
    {"Doctor", 3525, true, ctlGrid::FilterNone},
    {"Balance", 1815, true, ctlGrid::FilterNone},
    {"Payment", 1815, false, ctlGrid::FilterSigned},
};

}  // namespace

frmApplyPF& frmApplyPF::instance() {
    // The factory is a lambda written inside a member because the constructor is private.
    return OneWindow<frmApplyPF>([] { return new frmApplyPF; });
}

frmApplyPF* frmApplyPF::existing() { return WindowSlot<frmApplyPF>().data(); }

frmApplyPF::frmApplyPF() {
    setObjectName(QStringLiteral("frmApplyPF"));
    setWindowTitle(QStringLiteral("Refund Voucher"));

    lblHospBill = NewAmountLabel(QStringLiteral("lblHospBill"));
    lblDeposit = NewAmountLabel(QStringLiteral("lblDeposit"));
    lblProfFee = NewAmountLabel(QStringLiteral("lblProfFee"));
    txtIDNum = NewLineEdit(this, QStringLiteral("txtIDNum"));
    txtPxName = NewLineEdit(this, QStringLiteral("txtPxName"));
    // With no focus policy the Tab key passes over both boxes, so typing starts at the document
    // number.
    for (QLineEdit* box : {txtIDNum, txtPxName}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    txtRvNum = NewLineEdit(this, QStringLiteral("txtRvNum"), 20);
    grdDoctor = new ctlGrid;
    grdDoctor->setObjectName(QStringLiteral("grdDoctor"));

    auto* top = new QGridLayout;
    AddLabelledField(top, 0, 0, QStringLiteral("IDNum:"), txtIDNum);
    AddLabelledField(top, 1, 0, QStringLiteral("Patient Name:"), txtPxName);
    AddLabelledField(top, 2, 0, QStringLiteral("Document No.:"), txtRvNum);
    AddLabelledField(top, 0, 2, QStringLiteral("HOSPITAL BILL:"), lblHospBill);
    AddLabelledField(top, 1, 2, QStringLiteral("DEPOSIT:"), lblDeposit);
    AddLabelledField(top, 2, 2, QStringLiteral("PROF. FEE:"), lblProfFee);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> commands =
        AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&Save"), QStringLiteral("E&xit")});
    cmdIssue = commands[0];
    cmdIssue->setObjectName(QStringLiteral("cmdIssue"));
    cmdExit = commands[1];
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // Inside a QDialog an auto-default button is pressed by Enter. Turning this off keeps Enter in
    // a text box or the grid from starting a save.
    for (QPushButton* b : commands) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdDoctor, 1);
    layout->addLayout(buttons);
    resize(720, 420);

    txtRvNum->installEventFilter(this);
    connect(cmdIssue, &QPushButton::clicked, this, [this] { cmdIssue_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    // The answer goes back through the reference: setting cancel to true makes the grid refuse the
    // entry. Row() is passed so that the limit is that doctor's own balance.
    connect(grdDoctor, &ctlGrid::ValidateEntry, this,
            [this](bool& cancel) { cancel = PaymentRefused(grdDoctor->TextEntry(), grdDoctor->Row()); });
}

// The deposit is kept as Currency as well as shown, because cmdIssue_Click measures the total
// against it. The professional fee is only displayed.
void frmApplyPF::InitializeParms(const QString& pstrIDNum, const QString& pstrHospNum, const QString& pstrAccountNum,
                                 const Currency& pdblHospitalBill, const Currency& pdblDeposit, const Currency& pdblProfFee,
                                 const QString& pdblPxName) {
    m_idNum = pstrIDNum;
    m_hospNum = pstrHospNum;
    m_accountNum = pstrAccountNum;
    m_hospitalBill = pdblHospitalBill;
    m_deposit = pdblDeposit;
    m_pxName = pdblPxName;
    lblHospBill->setText(money(pdblHospitalBill));
    lblDeposit->setText(money(pdblDeposit));
    lblProfFee->setText(money(pdblProfFee));
    txtIDNum->setText(pstrIDNum);
    txtPxName->setText(pdblPxName);
    // The one window is used again for the next admission, so the previous document number must
    // not stay.
    txtRvNum->clear();
    try {
        // Each payment starts at the balance read here: applied over another copy's change
        // of the bill since (a fee paid, a deposit applied), the save is refused.
        m_version.Read(m_idNum);
        // Must follow the version read. A bill change landing between the two leaves the version
        // behind and the save is refused; the other order could pair old balances with a new
        // version.
        LoadDoctorGrid();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Warning"));
    }
}

void frmApplyPF::LoadForm() { ui().showModal(this); }

void frmApplyPF::LoadDoctorGrid() {
    LayOutGrid(*grdDoctor, kColumns, ColCount);
    Recordset rs = SQLConnection()->Execute(BatchSql::LoadApplyToPFAdmission(m_idNum));
    int n = 0;
    // Row 0 is the heading, so n is raised before use. With two rows, the second doctor has n = 2,
    // which equals Rows(), and a third row is added before it is written.
    for (; !rs.Eof(); rs.MoveNext()) {
        ++n;
        if (n >= grdDoctor->Rows()) grdDoctor->SetRows(grdDoctor->Rows() + 1);
        // One text serves both columns, so an untouched payment equals its own limit and passes
        // PaymentRefused.
        const QString amount = BatchAmountText(ToCurrency(FieldText(rs, "Amount")));
        grdDoctor->SetText(n, ColCode, FieldText(rs, "ItemID"));
        grdDoctor->SetText(n, ColDoctor, FieldText(rs, "DoctorName"));
        grdDoctor->SetText(n, ColBalance, amount);
        grdDoctor->SetText(n, ColPayment, amount);
    }
    rs.Close();
}

bool frmApplyPF::PaymentRefused(const QString& typed, int row) {
    const Currency payment = ToCurrency(typed);
    // Both ends are allowed. With a balance of 1,500.00, the entries 0 and 1,500.00 are stored,
    // while -1 and 1,500.01 are refused.
    if (payment >= Currency() && payment <= ToCurrency(grdDoctor->GetText(row, ColBalance))) return false;
    ui().MsgBox(QStringLiteral("Payment cannot be less than zero or greater than the balance."), vbExclamation,
                QStringLiteral("Warning"));
    return true;
}

void frmApplyPF::cmdIssue_Click() {
    if (!GridFiguresAccepted({grdDoctor})) return;
    const RefundLineContext context{m_idNum, QString(), txtRvNum->text(), QString(), SignedInEmployeeCode(), QString()};
    // Statements are only collected in the loop. Nothing reaches the database until the total has
    // been compared with the deposit.
    QStringList statements;
    Currency total;
    for (int r = 1; r < grdDoctor->Rows(); ++r) {
        const Currency payment = ToCurrency(grdDoctor->GetText(r, ColPayment));
        const QString code = grdDoctor->GetText(r, ColCode);
        // Passes over blank rows and doctors set to zero, so neither produces a line.
        if (code.isEmpty() || payment == Currency()) continue;
        total += payment;
        // The code is set on a copy, so the shared context stays free of any doctor from row to
        // row.
        RefundLineContext doctor = context;
        doctor.DoctorCode = code;
        // Both lines carry the same payment and doctor and must stay paired. Three doctors with a
        // payment give six statements.
        statements << RefundChargeStatement(doctor, {QStringLiteral("AF"), payment, false, QStringLiteral("D")});
        statements << RefundChargeStatement(doctor, {QStringLiteral("FP"), payment, true, QStringLiteral("P")});
    }
    if (statements.isEmpty()) {
        ui().MsgBox(QStringLiteral("There is no payment to apply."), vbInformation, QStringLiteral("Information"));
        return;
    }
    // Using up the whole deposit is allowed. With a deposit of 5,000.00, payments of 3,000.00 and
    // 2,500.00 total 5,500.00 and stop here.
    if (total > m_deposit) {
        ui().MsgBox(QStringLiteral("Total payment is greater than the deposit balance."), vbCritical, QStringLiteral("Warning"));
        return;
    }
    try {
        accounts::InHeldBillTransaction(m_version, [&](Connection& db) {
            for (const QString& sql : statements) db.Execute(sql);
        });
    } catch (const std::exception& e) {
        // Nothing was kept; the window stays for another try.
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Warning"));
        return;
    }
    ui().MsgBox(QStringLiteral("Data was successfully saved."), vbInformation, QStringLiteral("Information"));
    accept();
}

void frmApplyPF::cmdExit_Click() { reject(); }

bool frmApplyPF::SaveRefundVoucher(const QString& fstrVoucherNum, const QString& fstrIDNum, const QString& fstrHospNum,
                                   const Currency& dRefundAmount, const QString& fstrRefundType, const QString& fstrDoctorID,
                                   const QString& fstrAccountNum, const Currency& dWithHoldingTax, const QString& fstrRecepient,
                                   const QString& fstrRelationship) {
    // The values are filled by position, so their order must follow the fields of
    // RefundVoucherValues.
    const RefundVoucherValues values{fstrVoucherNum, fstrIDNum,      fstrHospNum,     dRefundAmount,
                                     fstrRefundType, fstrDoctorID,   fstrAccountNum,  dWithHoldingTax,
                                     fstrRecepient,  fstrRelationship, SignedInEmployeeCode()};
    return SendRefundVoucher(values);
}

bool frmApplyPF::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRvNum && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Spaces count as blank. Enter is consumed either way, so on an empty number the focus
            // simply stays in the box.
            if (!vb::Trim(txtRvNum->text()).isEmpty()) SendTab(txtRvNum);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ar
