#include "payments/frmAllocationPayment.h"

#include "platform/db/FailedSave.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/ModDates.h"
#include "shell/WindowHeading.h"
#include "shell/DatePicker.h"
#include "shell/Globals.h"
#include "platform/db/HoldRow.h"
#include "shell/SignedInUser.h"
#include "shell/ModAmounts.h"
#include "shell/ModKeys.h"
#include "shell/MoneyFigures.h"
#include "shell/NumberBox.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>


namespace ar {

namespace {

const QString kTitlePayment = QStringLiteral("Allocation of Payment");
const QString kTitleAdjustment = QStringLiteral("Adjustment/Correction");
const QString kOverRemittance = QStringLiteral("Total amount entered is greater than remaining remittance.\r\n"
                                               "Please edit the amount before proceeding.");

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool blank(const QString& text) { return vb::Trim(text).isEmpty(); }

// A money value read from the server; null counts 0.
Currency moneyOf(const QVariant& value) { return value.isValid() && !value.isNull() ? vb::CCur(value) : Currency(); }

QLineEdit* newReadOnly(QWidget* parent, const QString& name) {
    QLineEdit* box = NewLineEdit(parent, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

frmAllocationPayment& frmAllocationPayment::instance() {
    return OneWindow<frmAllocationPayment>([] { return new frmAllocationPayment; });
}

frmAllocationPayment* frmAllocationPayment::existing() { return WindowSlot<frmAllocationPayment>().data(); }

frmAllocationPayment::frmAllocationPayment() {
    setObjectName(QStringLiteral("frmAllocationPayment"));
    setWindowTitle(kTitlePayment);

    lblTitle = NewTitleLabel(kTitlePayment, this);
    lblSTitle = NewHeadingLabel(kTitlePayment);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));

    // Admission information: shown only.
    auto* fraAdmission = new QGroupBox(QStringLiteral(" Admission Information "));
    auto* admission = new QGridLayout(fraAdmission);
    txtPaymentCode = newReadOnly(this, QStringLiteral("txtPaymentCode"));
    txtHospNum = newReadOnly(this, QStringLiteral("txtHospNum"));
    txtIDNum = newReadOnly(this, QStringLiteral("txtIDNum"));
    txtAccount[0] = newReadOnly(this, QStringLiteral("txtAccount_0"));
    txtPatientName = newReadOnly(this, QStringLiteral("txtPatientName"));
    txtAdmDate = newReadOnly(this, QStringLiteral("txtAdmDate"));
    txtRemittance = newReadOnly(this, QStringLiteral("txtRemittance"));
    txtHospBill = newReadOnly(this, QStringLiteral("txtHospBill"));
    txtProfFee = newReadOnly(this, QStringLiteral("txtProfFee"));
    AddLabelledField(admission, 0, 0, QStringLiteral("Payment Code"), txtPaymentCode);
    AddLabelledField(admission, 0, 2, QStringLiteral("Hosp. #"), txtHospNum);
    AddLabelledField(admission, 0, 4, QStringLiteral("Admission #"), txtIDNum);
    // Wide enough for the longest admission or visit number, an out-patient's P0000118 too.
    txtIDNum->setMinimumWidth(txtIDNum->fontMetrics().horizontalAdvance(QStringLiteral("P00000000")) + 12);
    AddLabelledField(admission, 1, 0, QStringLiteral("Account #"), txtAccount[0]);
    AddLabelledField(admission, 1, 2, QStringLiteral("Patient's Name"), txtPatientName, 3);
    AddLabelledField(admission, 2, 0, QStringLiteral("Adm. Date"), txtAdmDate);
    AddLabelledField(admission, 2, 2, QStringLiteral("Remittance"), txtRemittance);
    AddLabelledField(admission, 3, 0, QStringLiteral("Hosp. Bill"), txtHospBill);
    AddLabelledField(admission, 3, 2, QStringLiteral("Prof. Fee"), txtProfFee);

    // The receipt.
    auto* fraReceipt = new QGroupBox(QStringLiteral(" Official Receipt Information "));
    auto* receipt = new QGridLayout(fraReceipt);
    txtDocNum = newReadOnly(this, QStringLiteral("txtDocNum"));
    txtCheckNum = newReadOnly(this, QStringLiteral("txtCheckNum"));
    txtRemarks[0] = NewLineEdit(this, QStringLiteral("txtRemarks_0"), 20);
    txtRemarks[1] = newReadOnly(this, QStringLiteral("txtRemarks_1"));
    cmdRemark = NewFindButton(QStringLiteral("cmdRemark"));
    txtModeOfPayment = newReadOnly(this, QStringLiteral("txtModeOfPayment"));
    lblModeOfPayment = new QLabel(QStringLiteral("Mode of Payment"));
    dtpORDate = NewDatePicker(nullptr, QStringLiteral("dtpORDate"));
    lblORDate = new QLabel(QStringLiteral("OR Date"));
    txtPaymentFor = NewLineEdit(this, QStringLiteral("txtPaymentFor"));
    chkVAT = new QCheckBox(QStringLiteral("With 12% VAT"));
    chkVAT->setObjectName(QStringLiteral("chkVAT"));
    AddLabelledField(receipt, 0, 0, QStringLiteral("Document #"), txtDocNum);
    AddLabelledField(receipt, 0, 2, QStringLiteral("Check #"), txtCheckNum);
    receipt->addWidget(new QLabel(QStringLiteral("Remarks")), 1, 0);
    auto* remarkRow = new QHBoxLayout;
    remarkRow->addWidget(txtRemarks[0], 1);
    remarkRow->addWidget(cmdRemark);
    remarkRow->addWidget(txtRemarks[1], 3);
    receipt->addLayout(remarkRow, 1, 1, 1, 3);
    receipt->addWidget(lblModeOfPayment, 2, 0);
    receipt->addWidget(txtModeOfPayment, 2, 1);
    receipt->addWidget(lblORDate, 2, 2);
    receipt->addWidget(dtpORDate, 2, 3);
    AddLabelledField(receipt, 3, 0, QStringLiteral("Withholding Tax Percent"), txtPaymentFor);
    receipt->addWidget(chkVAT, 3, 2, 1, 2);

    // The hospital bill.
    auto* fraHospitalBill = new QGroupBox(QStringLiteral("Hospital Bill"));
    auto* bill = new QGridLayout(fraHospitalBill);
    txtAmount[3] = NewLineEdit(this, QStringLiteral("txtAmount_3"));
    txtAmount[1] = NewLineEdit(this, QStringLiteral("txtAmount_1"));
    txtAmount[2] = NewLineEdit(this, QStringLiteral("txtAmount_2"));
    txtAmount[0] = NewLineEdit(this, QStringLiteral("txtAmount_0"));
    txtAmount[0]->setReadOnly(true);  // computed only, yet reachable with Tab
    // The window fills these with the bill and its parts: typing into one replaces that.
    for (QLineEdit* box : txtAmount) SelectWholeTextOnFocus(box);
    MakeAmountBox(txtAmount[3], QStringLiteral("Amount"));
    MakeAmountBox(txtAmount[1], QStringLiteral("Discount"));
    MakeAmountBox(txtAmount[2], QStringLiteral("Withholding Tax"));
    // The rates are percentages taken as typed: "1,2" is no 12%, "$5" no 5%.
    MakeNumberBox(txtPaymentFor, QStringLiteral("Withholding Tax Percent"), PercentRule());
    txtTaxPercent = NewLineEdit(this, QStringLiteral("txtTaxPercent"));
    MakeNumberBox(txtTaxPercent, QStringLiteral("Tax Percentage"), PercentRule());
    lblTaxPercent = new QLabel(QStringLiteral("Tax Percentage"));
    AddLabelledField(bill, 0, 0, QStringLiteral("Amount"), txtAmount[3]);
    AddLabelledField(bill, 1, 0, QStringLiteral("Discount"), txtAmount[1]);
    AddLabelledField(bill, 2, 0, QStringLiteral("Withholding Tax"), txtAmount[2]);
    AddLabelledField(bill, 3, 0, QStringLiteral("Net Amount"), txtAmount[0]);
    bill->addWidget(lblTaxPercent, 4, 0);
    bill->addWidget(txtTaxPercent, 4, 1);

    // The professional fees.
    auto* fraFees = new QGroupBox(QStringLiteral(" Professional Fee "));
    auto* fees = new QGridLayout(fraFees);
    buildGrid();
    cmdExclude = new QPushButton(QStringLiteral("&Exclude Row"));
    cmdExclude->setObjectName(QStringLiteral("cmdExclude"));
    cmdExclude->setAutoDefault(false);
    dtpPostingDate = NewDatePicker(nullptr, QStringLiteral("dtpPostingDate"));
    lblPostingDate = new QLabel(QStringLiteral("Posting Date:"));
    optAR = new QRadioButton(QStringLiteral("AR Professional Fee"));
    optAR->setObjectName(QStringLiteral("optAR"));
    optOB = new QRadioButton(QStringLiteral("OB Package"));
    optOB->setObjectName(QStringLiteral("optOB"));
    optAR->setChecked(true);
    fees->addWidget(grdRevenueEntry, 0, 0, 1, 5);
    fees->addWidget(cmdExclude, 1, 0);
    fees->addWidget(lblPostingDate, 1, 1);
    fees->addWidget(dtpPostingDate, 1, 2);
    fees->addWidget(new QLabel(QStringLiteral("Disbursement Type:")), 2, 0);
    fees->addWidget(optAR, 2, 1);
    fees->addWidget(optOB, 2, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Press <H> for Hospital Bill or <P> Professional Fee")));
    const QList<QPushButton*> options =
        AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&Save"), QStringLiteral("&Cancel")});
    for (int i = 0; i < 2; ++i) {
        cmdOptions[size_t(i)] = options[i];
        cmdOptions[size_t(i)]->setAutoDefault(false);
        connect(cmdOptions[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }

    auto* top = new QHBoxLayout;
    top->addWidget(fraAdmission, 3);
    top->addWidget(fraReceipt, 3);
    auto* middle = new QHBoxLayout;
    middle->addWidget(fraHospitalBill, 1);
    middle->addWidget(fraFees, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewHeadingGrid(lblTitle, lblSTitle));
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    setTabOrder(txtRemarks[0], txtAmount[3]);
    setTabOrder(txtAmount[3], txtPaymentFor);
    setTabOrder(txtPaymentFor, txtAmount[1]);
    setTabOrder(txtAmount[1], txtAmount[2]);
    setTabOrder(txtAmount[2], txtAmount[0]);
    setTabOrder(txtAmount[0], optAR);
    setTabOrder(optAR, optOB);
    setTabOrder(optOB, grdRevenueEntry);
    setTabOrder(grdRevenueEntry, chkVAT);
    setTabOrder(chkVAT, dtpORDate);
    setTabOrder(dtpORDate, dtpPostingDate);
    setTabOrder(dtpPostingDate, txtTaxPercent);
    setTabOrder(txtTaxPercent, cmdOptions[0]);
    setTabOrder(cmdOptions[0], cmdOptions[1]);
    setTabOrder(cmdOptions[1], cmdExclude);

    // The window sees every key first: no apostrophe anywhere, letters in upper case.
    KeyRules rules;
    rules.refuseApostrophe = true;
    rules.upperCase = true;
    InstallKeyFilter(this, rules);

    for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);
    for (int i = 1; i <= 2; ++i)
        connect(txtAmount[size_t(i)], &QLineEdit::textChanged, this, [this, i] { amountChanged(i); });
    connect(txtAmount[3], &QLineEdit::textEdited, this, [this] { amountEdited(); });
    connect(chkVAT, &QCheckBox::clicked, this, [this] { rateEntered(); });
    connect(cmdRemark, &QPushButton::clicked, this, [this] { RequestFind(txtRemarks[0]); });
    connect(cmdExclude, &QPushButton::clicked, this, [this] { ExcludeRow(); });
}

void frmAllocationPayment::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    try {
        HourglassGuard hourglass;
        Form_Load();
    } catch (const std::exception& e) {
        // A window whose receipt or admission could not be read does not open.
        ui().MsgBox(ErrorDescription(e), vbCritical);
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    txtRemarks[0]->setFocus(Qt::OtherFocusReason);
}

void frmAllocationPayment::done(int result) {
    m_loaded = false;
    m_boxChecks.forgetBoxLeftForSave();
    QDialog::done(result);
}

// ---- loading -----------------------------------------------------------------------------

void frmAllocationPayment::Form_Load() {
    const bool qtn = gClientName == QLatin1String("QTN");
    lblModeOfPayment->setVisible(!qtn);
    txtModeOfPayment->setVisible(!qtn);
    lblORDate->setVisible(qtn);
    dtpORDate->setVisible(qtn);
    lblPostingDate->setVisible(qtn);
    dtpPostingDate->setVisible(qtn);
    if (qtn) dtpPostingDate->setDate(vb::Now().date());

    {
        QScopedValueRollback guard(m_applying, true);
        for (QLineEdit* box : findChildren<QLineEdit*>())
            if (box != txtRevenueEntry && box->objectName().startsWith(QLatin1String("txt"))) box->clear();
        m_amounts.Clear();
        // A Net Amount worked out at an earlier opening goes with that opening: the same
        // Amount typed now brings nothing of it back.
        m_netWorkedFrom.clear();
        m_netWorked.clear();
        chkVAT->setChecked(false);
        optAR->setChecked(true);
        txtAmount[2]->setEnabled(false);
        txtPaymentCode->setText(QStringLiteral("RECEIVABLE"));
        txtHospNum->setText(m_hospNum);
        txtIDNum->setText(m_admissionNumber);
        txtAccount[0]->setText(m_accountNum);
        txtPatientName->setText(m_pxName);
        txtAdmDate->setText(m_admDate);
        txtRemittance->setText(vb::Trim(m_remittance).isEmpty() ? m_remittance : FormatAmountText(m_remittance, 1));
        txtCheckNum->setText(m_checkNum);
        txtDocNum->setText(m_docNum);
    }

    // Before the bill's figures: an allocation over another copy's change of the bill since
    // (a charge posted or corrected, a discount, another allocation) is refused.
    m_version.Read(m_admissionNumber);
    // The account's share as the server counts it: what was already paid or credited in the
    // account's name is off it, so the window shows, offers and checks only what is still owed.
    LoadAccountTotals(txtAccount[0]->text(), m_accountHospitalBill, m_accountProfFee);
    loadShareParts();
    if (m_formType != QLatin1String("A")) {
        if (const auto left = ReceiptLeft(vb::Trim(txtDocNum->text()))) {
            QScopedValueRollback guard(m_applying, true);
            txtRemittance->setText(FormatAmountText(vb::CStr(*left), 1));
        }
    }
    // Shown as the other amounts of the window are, with their two decimals. A payment shows
    // what the account may be paid of each side, as its rows offer and its save checks it:
    // a credit on one side settles the other first.
    const bool payment = m_formType != QLatin1String("A");
    txtHospBill->setText(vb::Format(payment ? CentavosMoney(m_shareParts.billOwed) : m_accountHospitalBill, QStringLiteral("0.00")));
    txtProfFee->setText(vb::Format(payment ? CentavosMoney(m_shareParts.feesOwed) : m_accountProfFee, QStringLiteral("0.00")));
    m_accountBalance = m_accountHospitalBill + m_accountProfFee;

    const QString title = m_formType == QLatin1String("A") ? kTitleAdjustment : kTitlePayment;
    setWindowTitle(title);
    lblTitle->setText(title);
    lblSTitle->setText(title);

    SetUpFeeGrid();
    LoadProfessionalFees();
    // An allocation offers what the account still owes of each fee, an adjustment what the
    // receipt paid it.
    ShowWhatTheFeesStillOwe();
    // The grid opens on its first fee, in view, not on the blank row after the last.
    grdRevenueEntry->SetRow(1);
    grdRevenueEntry->SetCol(ColCode);
    grdRevenueEntry->grdGrid->scrollToTop();
    GetORDate();
    GetPostingDate();
    lblTaxPercent->hide();
    txtTaxPercent->hide();
}

void frmAllocationPayment::LoadAccountTotals(const QString& account, Currency& hospitalBill, Currency& profFee) {
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '" + EscapeQuotes(m_admissionNumber) + "'");
    hospitalBill = Currency();
    profFee = Currency();
    m_accountHasShare = false;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.Text(QStringLiteral("AccountNum")) != account) continue;
        m_accountHasShare = true;
        hospitalBill += moneyOf(rs.Fields(QStringLiteral("HospBill")));
        profFee += moneyOf(rs.Fields(QStringLiteral("ProfFee")));
    }
    rs.Close();
}

std::optional<Currency> frmAllocationPayment::ReceiptLeft(const QString& receiptNumber) {
    Recordset rs = SQLConnection()->Execute("Billing..VELK_LoadCPReceiptInfo '" + EscapeQuotes(receiptNumber) + "'");
    std::optional<Currency> left;
    if (!rs.Eof()) left = moneyOf(rs.Fields(QStringLiteral("UnAllocatedamount")));
    rs.Close();
    return left;
}

void frmAllocationPayment::loadShareParts() {
    m_shareParts = LoadAccountShareParts(*SQLConnection(), m_admissionNumber, txtAccount[0]->text(), txtDocNum->text());
}

QDate frmAllocationPayment::storedDate(const QString& sql) {
    Recordset rs = SQLConnection()->Execute(sql);
    const QDate date = rs.Eof() ? vb::Now().date() : vb::CDate(rs.Fields(QStringLiteral("TransDate"))).date();
    rs.Close();
    return date;
}

void frmAllocationPayment::GetORDate() {
    dtpORDate->setDate(storedDate("Select isnull(Transdate, getdate()) as TransDate from Billing..tbCashORMaster where refnum = '" +
                                  EscapeQuotes(vb::Trim(txtDocNum->text())) + "'"));
}

void frmAllocationPayment::GetPostingDate() {
    dtpPostingDate->setDate(
        storedDate("Select isnull(Transdate, getdate()) as TransDate from Billing..tbVELKARTransdate  where refnum = '" +
                   EscapeQuotes(vb::Trim(txtDocNum->text())) + "'"));
}

// ---- hospital-bill boxes -------------------------------------------------------------------

void frmAllocationPayment::amountsIn() {
    m_amounts.Amount = txtAmount[3]->text();
    m_amounts.Discount = txtAmount[1]->text();
    m_amounts.Tax = txtAmount[2]->text();
    m_amounts.Net = txtAmount[0]->text();
    m_amounts.Rate = txtPaymentFor->text();
    m_amounts.Vat = chkVAT->isChecked();
    m_amounts.TaxPercent = txtTaxPercent->text();
}

void frmAllocationPayment::amountsOut() {
    QScopedValueRollback guard(m_applying, true);
    const auto put = [](QLineEdit* box, const QString& text) {
        if (box->text() != text) box->setText(text);
    };
    put(txtAmount[3], m_amounts.Amount);
    put(txtAmount[1], m_amounts.Discount);
    put(txtAmount[2], m_amounts.Tax);
    put(txtAmount[0], m_amounts.Net);
    m_netWorkedFrom = m_amounts.Amount;
    m_netWorked = m_amounts.Net;
    txtAmount[2]->setEnabled(m_amounts.TaxEnabled);
    lblTaxPercent->setVisible(m_amounts.TaxPercentShown);
    txtTaxPercent->setVisible(m_amounts.TaxPercentShown);
}

void frmAllocationPayment::amountChanged(int index) {
    if (m_applying) return;
    amountsIn();
    if (index == 1) m_amounts.DiscountChanged();
    else m_amounts.TaxChanged();
    amountsOut();
}

// The Net Amount is what the save posts. While the clerk changes the Amount it was worked
// out from, it no longer goes with the figures shown: it is emptied, and the save refuses
// until Enter in Amount works it out again, rather than post the figure of the last Enter
// under another Amount; the same figure typed back brings it back. A key the box refuses
// changes nothing, and the Net Amount stands.
void frmAllocationPayment::amountEdited() {
    if (m_applying) return;
    const auto now = HospitalBillAmounts::ValueOf(txtAmount[3]->text());
    const auto from = HospitalBillAmounts::ValueOf(m_netWorkedFrom);
    const QString net = now && from && *now == *from ? m_netWorked : QString();
    if (txtAmount[0]->text() == net) return;
    QScopedValueRollback guard(m_applying, true);
    txtAmount[0]->setText(net);
}

// Enter in an amount box; true when the key was taken.
bool frmAllocationPayment::amountEntered(int index) {
    QLineEdit* box = txtAmount[size_t(index)];
    if (HospitalBillAmounts::IsHalfTyped(box->text())) return false;
    if (!NumberBoxAccepts(box)) return true;
    amountsIn();
    if (m_amounts.RefuseZeroBill(m_formType, gIsAllowZeroHBAllocate, txtHospBill->text())) {
        amountsOut();
        ui().MsgBox("Hospital Bill for " + txtAccount[0]->text() + " account was already zero!", vbInformation,
                    QStringLiteral("Information"));
        return true;
    }
    if (index == 3) {
        const bool yes = ui().MsgBox(QStringLiteral("With WithHolding Tax?"), vbYesNo, QStringLiteral("MESSAGE")) == vbYes;
        amountsIn();
        m_amounts.AnswerWithholdingQuestion(yes);
        amountsOut();
        if (yes) {
            // The focus leaves the Amount for the Tax Percentage box, and on through it; only
            // a rate typed there recomputes the tax.
            boxLeft(txtAmount[3]);
            txtTaxPercent->setModified(false);
            txtTaxPercent->setFocus(Qt::OtherFocusReason);
            SendTab(txtTaxPercent);
        }
        return true;
    }
    if (index == 0) {
        m_amounts.NetAmountEntered();
        amountsOut();
        SendTab(txtAmount[0]);
        return true;
    }
    return false;
}

// Enter in the rate box and a click on the VAT box: the fee rows, then the hospital bill.
void frmAllocationPayment::rateEntered() {
    RecomputeFeeRows();
    amountsIn();
    m_amounts.RateEntered();
    amountsOut();
}

bool frmAllocationPayment::remarkLeft() {
    // The bill is offered as the hospital-bill amount on the way to it, not when the clerk
    // leaves the remark for the doctors' fees: a payment of fees only would otherwise carry
    // the whole bill, and be refused until the clerk found and cleared it.
    QWidget* next = QApplication::focusWidget();
    const bool toTheFees = next && (next == grdRevenueEntry || grdRevenueEntry->isAncestorOf(next));
    const auto offerBill = [this, toTheFees] {
        if (!toTheFees && blank(txtAmount[3]->text())) txtAmount[3]->setText(txtHospBill->text());
    };
    // A remark is optional: an empty box left without asking for the list stays empty.
    if (blank(txtRemarks[0]->text()) && !gSearchRequested) {
        txtRemarks[1]->clear();
        offerBill();
        return true;
    }
    const bool found = gBilling && gBilling->clsSearch->SearchRemarks(txtRemarks[0]->text());
    gSearchRequested = false;
    if (found) {
        txtRemarks[0]->setText(gBilling->clsSearch->RemarkCode);
        txtRemarks[1]->setText(gBilling->clsSearch->Remark);
    }
    // The hospital bill is offered as the amount, but never over one already typed.
    offerBill();
    return found;
}

bool frmAllocationPayment::boxLeft(QWidget* box) {
    if (box == txtRemarks[0]) return remarkLeft();
    if (box == txtTaxPercent) {
        if (!txtTaxPercent->isModified()) return true;
        txtTaxPercent->setModified(false);
        amountsIn();
        m_amounts.TaxPercentLeft();
        amountsOut();
        return true;
    }
    for (QLineEdit* amount : txtAmount) {
        if (box != amount) continue;
        const auto left = HospitalBillAmounts::LeftAmountText(amount->text());
        if (!left) {
            // Any text the box's rule refuses is refused in the rule's one sentence, naming
            // the box: "5-" as "abc", "1,2" or a figure money cannot hold.
            ui().MsgBox(NumberBoxRefusal(amount), vbInformation, QStringLiteral("Warning"));
            return false;
        }
        if (*left != amount->text()) amount->setText(*left);
        return true;
    }
    return true;
}

bool frmAllocationPayment::eventFilter(QObject* watched, QEvent* event) {
    if (!m_applying) m_boxChecks.eventSeen(watched, event, cmdOptions[0], cmdOptions[1]);
    if (watched == txtRevenueEntry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) m_userMove = true;
        if (isEnter(event) && !m_enterInGrid) {
            // The grid commits the entry while the key is delivered; mark it as Enter's.
            QScopedValueRollback guard(m_enterInGrid, true);
            const auto* enter = static_cast<QKeyEvent*>(event);
            QKeyEvent copy(enter->type(), enter->key(), enter->modifiers(), enter->text());
            QCoreApplication::sendEvent(txtRevenueEntry, &copy);
            return true;
        }
        return false;
    }
    if (isEnter(event)) {
        if (watched == txtRemarks[0] || watched == txtRemarks[1]) {
            SendTab(static_cast<QWidget*>(watched));
            return true;
        }
        if (watched == txtPaymentFor) {
            // A rate that is not one is refused where it was typed, not passed over.
            if (NumberBoxAccepts(txtPaymentFor)) rateEntered();
            return true;
        }
        for (int i = 0; i < 4; ++i)
            if (watched == txtAmount[size_t(i)]) return amountEntered(i);
    }
    return QDialog::eventFilter(watched, event);
}

// ---- commands ------------------------------------------------------------------------------

void frmAllocationPayment::cmdOptions_Click(int index) {
    if (index == 0) Save();
    else if (index == 1) reject();
}

bool frmAllocationPayment::execute(const QString& sql, QString* failure) {
    try {
        SQLConnection()->Execute(sql);
        return true;
    } catch (const std::exception& e) {
        if (failure) *failure = ErrorDescription(e);
        return false;
    }
}

bool frmAllocationPayment::updateReceivable(QString* failure) {
    const QString employee = SignedInEmployeeCode();
    return execute(ReceivableUpdateStatement(m_admissionNumber, employee), failure);
}

bool frmAllocationPayment::saveHospitalBillLines(QString* failure) {
    const QString net = txtAmount[0]->text();
    if (blank(net)) return true;
    const AllocationContext context = LineContext();
    const QString discount = txtAmount[1]->text();
    const QString tax = txtAmount[2]->text();
    const bool withDiscount = TypedFigure(discount) != 0;
    const bool withTax = TypedFigure(tax) != 0;
    // As with a doctor's fee: the payment and its mirror carry the balance before the bill's
    // part is settled, its discount and tax (and their mirrors) the balance after it.
    const AllocationLine payment = HospitalPaymentLine(context, net, m_accountBalance);
    if (!SaveAllocatedLine(payment, failure) || !SaveAllocatedLine(MirrorLine(context, payment, net), failure)) return false;
    m_accountBalance = BalanceAfter(m_accountBalance, context.FormType,
                                    {net, withDiscount ? discount : QString(), withTax ? tax : QString()});
    if (withDiscount) {
        const AllocationLine line = HospitalDiscountLine(context, discount, m_accountBalance);
        if (!SaveAllocatedLine(line, failure) || !SaveAllocatedLine(MirrorLine(context, line, discount), failure)) return false;
    }
    if (withTax) {
        const AllocationLine line = HospitalTaxLine(context, tax, m_accountBalance);
        if (!SaveAllocatedLine(line, failure) || !SaveAllocatedLine(MirrorLine(context, line, tax), failure)) return false;
    }
    return true;
}

void frmAllocationPayment::Save() {
    if (!NumberBoxesAccept(this)) return;
    if (!m_boxChecks.checkBoxLeftForSave()) return;
    // Before any check adds the figures up: a sum past money's range is said as such.
    QString beyond;
    try {
        beyond = SavedFiguresRefusal();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    if (!beyond.isEmpty()) {
        ui().MsgBox(beyond, vbExclamation);
        return;
    }
    if (optAR->isChecked() && !FarDateConfirmed(dtpPostingDate->date(), QStringLiteral("The posting date"))) return;
    // A payment naming the account is its money whatever it settles: beyond what the account
    // owes of its hospital bill or its fees it first settles what the account owes of the
    // other, and only what is left is its credit, refundable by its voucher; the clerk is told
    // which before it is allocated. Only a fee the account owes nothing of is refused.
    if (!NoFigureWithoutAFee()) return;
    if (m_formType == QLatin1String("P")) {
        const ShareEntries entries = EnteredShares();
        const QString notOwed = FeeNotOwedRefusal(m_shareParts, entries, txtAccount[0]->text());
        if (!notOwed.isEmpty()) {
            ui().MsgBox(notOwed, vbInformation, QStringLiteral("Information"));
            focusFeeAmount(FeeNotOwedDoctor(m_shareParts, entries));
            return;
        }
        const QString billOver = OverShareText();
        const QString feesOver = FeeShareExcess(m_shareParts, entries, txtAccount[0]->text());
        QStringList over;
        for (const QString& text : {billOver, feesOver})
            if (!text.isEmpty()) over << text;
        if (!over.isEmpty() &&
            ui().MsgBox(over.join(QStringLiteral("\r\n")) + "\r\n" + SurplusOutcome(m_shareParts, entries, txtAccount[0]->text()) +
                            "\r\nDo you want to allocate it anyway?",
                        vbYesNo | vbQuestion, QStringLiteral("CONFIRMATION")) != vbYes) {
            // Declined: back to the figure that goes beyond.
            if (!feesOver.isEmpty()) focusFeeAmount(FeeShareRefusedDoctor(m_shareParts, entries));
            else if (txtAmount[0]->isEnabled()) txtAmount[0]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // A negative figure would take back from the bill instead of paying it (or, in an
    // adjustment, pay it again): refused, as a negative fee is.
    for (QLineEdit* box : {txtAmount[3], txtAmount[0], txtAmount[1], txtAmount[2]}) {
        if (TypedFigure(box->text()) < 0) {
            ui().MsgBox(QStringLiteral("You are not allowed to enter a negative amount for the hospital bill."), vbOKOnly);
            if (box->isEnabled()) box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (!DiscountAndTaxBesideTheirPayment()) return;
    // Only the Net Amount is posted: an Amount shown without it would look saved and not be.
    if (blank(txtAmount[0]->text()) && TypedFigure(txtAmount[3]->text()) != 0) {
        ui().MsgBox("The hospital-bill Amount " + txtAmount[3]->text() +
                        " has no Net Amount and would not be saved.\r\n"
                        "Press Enter in Amount to work out the Net Amount, or clear the Amount.",
                    vbInformation, QStringLiteral("Information"));
        if (txtAmount[3]->isEnabled()) txtAmount[3]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!NetAmountAgrees()) return;
    if (ui().MsgBox(QStringLiteral("Are you sure you want to save the allocated entries?"), vbYesNo,
                    QStringLiteral("CONFIRMATION")) != vbYes)
        return;
    if (!CheckAllocationEntries()) return;

    const Currency balanceBefore = m_accountBalance;
    const Currency hospitalBillBefore = m_accountHospitalBill;
    const Currency profFeeBefore = m_accountProfFee;
    const bool hadShare = m_accountHasShare;
    QString failure;
    QString refusal;
    bool saved = false;
    ConnectionPtr connection = SQLConnection();
    try {
        connection->BeginTrans();
        // First of all: the bill is still as this window read it.
        m_version.Move(*connection);
        // Read again inside the transaction, so that another save of the same receipt or
        // fee since the window opened is counted too; the admission and the receipt are
        // held until the commit, so no other save changes them between check and write.
        HoldRowForSave(*connection, QStringLiteral("Billing..tbVelkMaster"), QStringLiteral("IDNum"), m_admissionNumber);
        HoldRowForSave(*connection, QStringLiteral("Billing..tbCashORMaster"), QStringLiteral("RefNum"), vb::Trim(txtDocNum->text()));
        LoadAccountTotals(txtAccount[0]->text(), m_accountHospitalBill, m_accountProfFee);
        loadShareParts();
        m_accountBalance = m_accountHospitalBill + m_accountProfFee;
        if (m_formType == QLatin1String("A")) {
            refusal = RefusalAboveWhatTheReceiptPaid();
        } else {
            // The remittance and the fees as they stand now: another allocation may have used
            // the receipt or paid the fee meanwhile.
            refusal = RefusalAgainstSavedAllocations();
        }
        saved = refusal.isEmpty() && SaveProfFeeLines(&failure) && updateReceivable(&failure) &&
                saveHospitalBillLines(&failure) && updateReceivable(&failure);
        if (saved) {
            m_version.Leave(*connection);
            connection->CommitTrans();
            m_version.Committed();
        }
    } catch (const std::exception& e) {
        failure = ErrorDescription(e);
        saved = false;
    }
    if (!saved) {
        RollbackFailedSave(*connection);
        m_accountBalance = balanceBefore;
        m_accountHospitalBill = hospitalBillBefore;
        m_accountProfFee = profFeeBefore;
        m_accountHasShare = hadShare;
        if (!refusal.isEmpty()) ui().MsgBox(refusal, vbInformation, QStringLiteral("Information"));
        else ui().MsgBox(failure.isEmpty() ? QStringLiteral("An unknown error has occurred!") : failure, vbCritical);
        return;
    }
    ui().MsgBox(QStringLiteral("Data has been successfully saved!"), vbInformation, QStringLiteral("Notification"));
    accept();
}

// ---- checks ----------------------------------------------------------------------------------

bool frmAllocationPayment::NetAmountAgrees() {
    if (blank(txtAmount[0]->text())) return true;
    // Exact at any size: the boxes are each within money's range by now, their difference
    // may not be.
    const auto units = [](const QLineEdit* box) { return MoneyFigures::UnitsOfText(box->text()); };
    const __int128 worked = units(txtAmount[3]) - units(txtAmount[1]) - units(txtAmount[2]);
    if (units(txtAmount[0]) == worked) return true;
    ui().MsgBox("The Net Amount " + MoneyFigures::AmountText(units(txtAmount[0])) + " is not the Amount less the Discount and the Withholding Tax (" +
                    MoneyFigures::AmountText(worked) + ") and would not be saved as shown.\r\n"
                    "Press Enter in Amount to work out the Net Amount again.",
                vbInformation, QStringLiteral("Information"));
    if (txtAmount[3]->isEnabled()) txtAmount[3]->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmAllocationPayment::CheckAllocationEntries() {
    Currency fees;
    for (int row = 1; row < grdRevenueEntry->Rows(); ++row) {
        // A row that is no fee carries no figure by now (refused before the question).
        if (!FeeRow(row)) continue;
        const QString amount = grdRevenueEntry->GetText(row, ColAmount);
        const auto value = HospitalBillAmounts::ValueOf(amount);
        // A negative discount or tax would post the reverse of what it names: a payment
        // raising what is owed, an adjustment giving a discount instead of taking one back.
        // The sentence names the cell below zero and the doctor whose fee it is.
        int negativeCol = 0;
        for (int col : {ColAmount, ColDiscount, ColTax})
            if (!negativeCol && TypedFigure(grdRevenueEntry->GetText(row, col)) < 0) negativeCol = col;
        const bool negative = negativeCol != 0;
        if (negative || !value) {
            ui().MsgBox(negative ? "You are not allowed to enter a negative " + vb::Trim(grdRevenueEntry->GetText(0, negativeCol)) + " for " +
                                       vb::Trim(grdRevenueEntry->GetText(row, ColDescription)) + "."
                                 : QStringLiteral("Please enter a valid amount!"),
                        negative ? vbOKOnly : vbInformation, negative ? QString() : QStringLiteral("Warning"));
            grdRevenueEntry->SetRow(row);
            grdRevenueEntry->SetCol(ColCode);
            grdRevenueEntry->setFocus(Qt::OtherFocusReason);
            grdRevenueEntry->ShowEntry();
            return false;
        }
        fees += *value;
    }
    const auto net = HospitalBillAmounts::ValueOf(FormatAmountText(txtAmount[0]->text(), 1));
    if (!net) {
        ui().MsgBox(QStringLiteral("Please enter a valid amount!"), vbInformation, QStringLiteral("Warning"));
        return false;
    }

    if (m_formType == QLatin1String("P")) {
        const auto remittance = HospitalBillAmounts::ValueOf(FormatAmountText(txtRemittance->text(), 1));
        if (!remittance) {
            ui().MsgBox(QStringLiteral("The remittance of this receipt is not a valid amount."), vbInformation,
                        QStringLiteral("Information"));
            return false;
        }
        // The fees and the hospital bill are paid from the one remittance together.
        if (Centavos(*remittance) < Centavos(fees + *net)) {
            ui().MsgBox(kOverRemittance, vbInformation, QStringLiteral("Information"));
            return false;
        }
        return true;
    }
    if (m_formType == QLatin1String("A")) {
        Currency allocated;
        Currency remaining;
        try {
            allocated = GetAllocatedAmount(vb::Trim(txtDocNum->text()), vb::Trim(txtIDNum->text()));
            remaining = GetRemainingRemittance(vb::Trim(txtDocNum->text()));
        } catch (const std::exception& e) {
            ui().MsgBox(ErrorDescription(e), vbCritical);
            return false;
        }
        if (Centavos(remaining) == 0) {
            ui().MsgBox(QStringLiteral("There are zero amount remaining for adjustment\r\nPlease check your entry before proceeding."),
                        vbInformation, QStringLiteral("Information"));
            return false;
        }
        if (Centavos(fees + *net) > Centavos(allocated)) {
            ui().MsgBox(QStringLiteral("Total amount entered is greater than remaining amount for adjustment.\r\n"
                                       "Please check your entry before proceeding."),
                        vbInformation, QStringLiteral("Information"));
            return false;
        }
    }
    return true;
}

Currency frmAllocationPayment::GetRemainingRemittance(const QString& receiptNumber) {
    // A receipt may have several lump sums: all of them are taken off.
    Recordset rs = SQLConnection()->Execute(
        "Select isnull(z.Amount,0)  - isnull(y.Amount,0) as Amount from Billing..tbCashORMaster z"
        " left join (Select RefNum, sum(isnull(Amount,0)) as Amount from Billing..tbCashLumpSum group by RefNum) y"
        " on z.RefNum = y.RefNum where z.RefNum = '" +
        EscapeQuotes(receiptNumber) + "'");
    const Currency amount = rs.Eof() ? Currency() : moneyOf(rs.Fields(QStringLiteral("Amount")));
    rs.Close();
    return amount;
}

Currency frmAllocationPayment::GetAllocatedAmount(const QString& receiptNumber, const QString& admissionNumber) {
    // What the receipt paid on the admission: its payment lines there, the adjustments already
    // taken back off them; its discounts and taxes paid nothing.
    Recordset rs = SQLConnection()->Execute("Select sum(Amount) as Amount from Billing..vwVelkReceiptPayments where RefNum = '" +
                                            EscapeQuotes(receiptNumber) + "' and IDNum = '" + EscapeQuotes(admissionNumber) +
                                            "'");
    const Currency amount = rs.Eof() ? Currency() : moneyOf(rs.Fields(QStringLiteral("Amount")));
    rs.Close();
    return amount;
}

Currency frmAllocationPayment::ReceiptPaid(const QString& receiptNumber, const QString& doctorCode) {
    const QString who = doctorCode.isEmpty() ? QStringLiteral("IsFee = 0")
                                             : "IsFee = 1 AND DoctorID = '" + EscapeQuotes(doctorCode) + "'";
    Recordset rs = SQLConnection()->Execute("SELECT IsNull(Sum(Amount), 0) AS Amount FROM Billing..vwVelkReceiptPayments WHERE RefNum = '" +
                                            EscapeQuotes(receiptNumber) + "' AND IDNum = '" + EscapeQuotes(m_admissionNumber) +
                                            "' AND " + who);
    const Currency paid = rs.Eof() ? Currency() : moneyOf(rs.Fields(QStringLiteral("Amount")));
    rs.Close();
    return paid;
}

// ---- lines ---------------------------------------------------------------------------------

AllocationContext frmAllocationPayment::LineContext() const {
    AllocationContext c;
    c.FormType = m_formType;
    c.ClientName = gClientName;
    c.AdmissionNumber = m_admissionNumber;
    c.HospNum = m_hospNum;
    c.UserID = SignedInEmployeeCode();
    c.RemarkCode = txtRemarks[0]->text();
    c.RefNum = txtDocNum->text();
    c.AccountNum = txtAccount[0]->text();
    c.CompanyID = m_companyID;
    return c;
}

bool frmAllocationPayment::SaveAllocatedLine(AllocationLine line, QString* failure) {
    line.HospNum = m_hospNum;
    line.UserID = SignedInEmployeeCode();
    return execute(AllocatedChargesStatement(line), failure);
}

bool frmAllocationPayment::SaveARChargeLine(const QString& a1, const QString& a2, const QString& a3, const QString& a4,
                                            const QString& a5, const QString& a6, const QString& a7, const QString& a8) {
    const QString employee = SignedInEmployeeCode();
    QStringList values;
    for (const QString& v : {a1, m_admissionNumber, m_hospNum, a2, a5, employee, a4, a6, a8, a7, a3})
        values << u'\'' + EscapeQuotes(v) + u'\'';
    return execute("Billing..sp_VELK_SaveARCharges " + values.join(QStringLiteral(", ")), nullptr);
}

}  // namespace ar
