#include "payments/frmRefundVoucher.h"

#include "accounts/LedgerSupport.h"

#include "platform/db/FailedSave.h"
#include "shell/MoneyFigures.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/DbError.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModPosting.h"
#include "platform/db/HoldRow.h"
#include "shell/SignedInUser.h"
#include "shell/ModAmounts.h"
#include "shell/ReportOutput.h"
#include "shell/ModErrors.h"
#include "shell/NumberBox.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace ar {

namespace {

struct TypeOption {
    const char* caption;
    const char* letter;
    bool doctor;
    const char* description;
};
constexpr TypeOption kTypes[frmRefundVoucher::kTypeCount] = {
    {"&Hospital Payment", "A", false, ""},
    {"&Medicare Payment", "B", false, ""},
    {"P&rof. Fee Payment", "C", true, ""},
    {"Excess payment for Special Procedures and others (done outside the Hospital)", "H", false,
     "PAYMENT FOR SPECIAL PROCEDURES"},
    {"Payment for Hospital Lithotripter", "E", false, "PAYMENT TO ZORU LITHOTRIPTER, INC."},
    {"Payment for Doctor's Materials", "F", true, "PAYMENT FOR DOCTOR`S MATERIALS & SUPPLIES"},
    {"Payment for Doctor's Medicines", "G", true, "PAYMENT FOR DOCTOR`S MEDICINES"},
};

const QString kAmountFormat = QStringLiteral("#,##0.00");
const QString kZero = QStringLiteral("0.00");
const QString kWarning = QStringLiteral("Warning!");
const QString kNotSaved = QStringLiteral(". Data is not successfully saved. Please try again.");


QString amountText(const Currency& value) { return vb::Format(value, kAmountFormat); }

// A box's amount to the centavo, read from its digits, as it is compared, refused and saved:
// every figure the box takes (up to money's top, 922,337,203,685,477.58) is read as typed,
// never through a double that would carry the top past money's range. None for a text that
// is no number; 0 for a blank box.
std::optional<Currency> typedAmount(const QLineEdit* box) {
    const QString text = vb::Trim(box->text());
    if (text.isEmpty()) return Currency();
    if (!IsTypedNumber(text)) return std::nullopt;
    try {
        return CentavoAmount(text);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

Currency exactAmount(const QLineEdit* box) { return typedAmount(box).value_or(Currency()); }

QString fieldText(const Recordset& rs, const char* field) {
    const QVariant value = rs.Fields(QString::fromLatin1(field));
    return value.isValid() && !value.isNull() ? vb::CStr(value) : QString();
}

double fieldNumber(const Recordset& rs, const char* field) {
    const QVariant value = rs.Fields(QString::fromLatin1(field));
    return vb::IsNumeric(value) ? vb::CDbl(value) : 0.0;
}

Currency fieldMoney(const Recordset& rs, const char* field) {
    const QVariant value = rs.Fields(QString::fromLatin1(field));
    return vb::IsNumeric(value) ? vb::CCur(value) : Currency();
}

// A refund the credit balance, read inside the save, does not cover.
class AboveCredit : public std::runtime_error {
public:
    explicit AboveCredit(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The refusal of a draw when the counter table has no row.
class CounterMissing : public std::runtime_error {
public:
    CounterMissing() : std::runtime_error("no counter row") {}
};

QLabel* newLabel(const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

}  // namespace

frmRefundVoucher& frmRefundVoucher::instance() {
    return OneWindow<frmRefundVoucher>([] { return new frmRefundVoucher; });
}

frmRefundVoucher* frmRefundVoucher::existing() { return WindowSlot<frmRefundVoucher>().data(); }

QString frmRefundVoucher::TypeDescription(int index) {
    return index >= 0 && index < kTypeCount ? QString::fromLatin1(kTypes[index].description) : QString();
}

QString frmRefundVoucher::TypeLetter(int index) {
    return index >= 0 && index < kTypeCount ? QString::fromLatin1(kTypes[index].letter) : QString();
}

int frmRefundVoucher::TypeIndex(const QString& letter) {
    // A stored "D" is a professional-fee refund with tax withheld: the same option as "C".
    if (letter == QLatin1String("D")) return 2;
    for (int i = 0; i < kTypeCount; ++i)
        if (letter == QLatin1String(kTypes[i].letter)) return i;
    return -1;
}

frmRefundVoucher::frmRefundVoucher() {
    setObjectName(QStringLiteral("frmRefundVoucher"));
    setWindowTitle(QStringLiteral("Refund Voucher"));

    lblHelp = newLabel(QStringLiteral("Enter REFUND VOUCHER to EDIT / REPRINT. Click NEW REFUND to issue new refund, "
                                      "otherwise Click EXIT or Press Alt + X to Close Form."),
                       QStringLiteral("lblHelp"));
    lblHelp->setWordWrap(true);

    txtRvNum = NewLineEdit(this, QStringLiteral("txtRvNum"), 12);
    cmdSearch = NewFindButton(QStringLiteral("cmdSearch"));
    lblExcess = newLabel(QString(), QStringLiteral("lblExcess"));
    lblExcess->setFrameShape(QFrame::Panel);
    lblExcess->setFrameShadow(QFrame::Sunken);
    lblExcess->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtAmount = NewLineEdit(this, QStringLiteral("txtAmount"));
    txtAmount->setAlignment(Qt::AlignRight);
    MakeAmountBox(txtAmount, QStringLiteral("Amount"));

    fraRefundType = new QGroupBox(QStringLiteral(" Refund Type (Excess In) "));
    fraRefundType->setObjectName(QStringLiteral("fraRefundType"));
    auto* types = new QVBoxLayout(fraRefundType);
    m_types = new QButtonGroup(this);
    for (int i = 0; i < kTypeCount; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(kTypes[i].caption));
        option->setObjectName(QStringLiteral("optRefundType_%1").arg(i));
        optRefundType[size_t(i)] = option;
        m_types->addButton(option, i);
        types->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, i] { guarded([this, i] { optRefundType_Click(i); }); });
    }
    txtSpecification = NewLineEdit(this, QStringLiteral("txtSpecification"), 60);

    frameDoctor = new QGroupBox(QStringLiteral(" Doctor "));
    frameDoctor->setObjectName(QStringLiteral("frameDoctor"));
    auto* doctor = new QGridLayout(frameDoctor);
    txtDoctor = NewLineEdit(this, QStringLiteral("txtDoctor"), 20);
    cmdDoctorHelp = NewFindButton(QStringLiteral("cmdDoctorHelp"));
    lblDoctor = newLabel(QString(), QStringLiteral("lblDoctor"));
    lblDoctor->setFrameShape(QFrame::Panel);
    lblDoctor->setFrameShadow(QFrame::Sunken);
    txtPayment = NewLineEdit(this, QStringLiteral("txtPayment"));
    txtWithHoldingTax = NewLineEdit(this, QStringLiteral("txtWithHoldingTax"));
    for (QLineEdit* box : {txtPayment, txtWithHoldingTax}) box->setAlignment(Qt::AlignRight);
    MakeAmountBox(txtPayment, QStringLiteral("Payment"));
    MakeAmountBox(txtWithHoldingTax, QStringLiteral("W/ Tax"));
    doctor->addWidget(new QLabel(QStringLiteral("Name")), 0, 0);
    doctor->addWidget(txtDoctor, 0, 1);
    doctor->addWidget(cmdDoctorHelp, 0, 2);
    doctor->addWidget(lblDoctor, 0, 3, 1, 2);
    doctor->setColumnStretch(3, 1);
    AddLabelledField(doctor, 1, 0, QStringLiteral("Payment"), txtPayment);
    AddLabelledField(doctor, 2, 0, QStringLiteral("W/ Tax"), txtWithHoldingTax);

    txtRecipient = NewLineEdit(this, QStringLiteral("txtRecipient"), 30);
    txtRelationship = NewLineEdit(this, QStringLiteral("txtRelationship"), 30);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("R.V. No.")), 0, 0);
    auto* number = new QHBoxLayout;
    number->addWidget(txtRvNum, 1);
    number->addWidget(cmdSearch);
    top->addLayout(number, 0, 1);
    cboAccount = new QComboBox(this);
    cboAccount->setObjectName(QStringLiteral("cboAccount"));
    AddLabelledField(top, 1, 0, QStringLiteral("Account"), cboAccount);
    // The figure is the account's whole net bill, the doctors' fees with the hospital bill (a
    // credit on either is refundable): its caption says so, not the hospital bill alone.
    AddLabelledField(top, 2, 0, QStringLiteral("Net Bill (Hospital + Fees)"), lblExcess);
    AddLabelledField(top, 3, 0, QStringLiteral("Amount to Refund"), txtAmount);
    auto* entries = new QGridLayout;
    AddLabelledField(entries, 0, 0, QStringLiteral("Description"), txtSpecification);
    entries->addWidget(frameDoctor, 1, 0, 1, 2);
    AddLabelledField(entries, 2, 0, QStringLiteral("Recipient"), txtRecipient);
    AddLabelledField(entries, 3, 0, QStringLiteral("Relationship"), txtRelationship);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> commands = AddButtonRow(buttons, this, QStringLiteral("cmd"),
                                                      {QStringLiteral("&Save / Print"), QStringLiteral("E&xit"), QStringLiteral("&New Refund")});
    cmdIssue = commands[0];
    cmdIssue->setObjectName(QStringLiteral("cmdIssue"));
    cmdExit = commands[1];
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdNew = commands[2];
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    for (QPushButton* b : commands) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHelp);
    layout->addLayout(top);
    layout->addWidget(fraRefundType);
    layout->addLayout(entries);
    layout->addLayout(buttons);

    setTabOrder(txtRvNum, cmdSearch);
    setTabOrder(cmdSearch, cboAccount);
    setTabOrder(cboAccount, txtAmount);
    setTabOrder(txtAmount, optRefundType[0]);
    for (int i = 1; i < kTypeCount; ++i) setTabOrder(optRefundType[size_t(i - 1)], optRefundType[size_t(i)]);
    setTabOrder(optRefundType[kTypeCount - 1], txtSpecification);
    setTabOrder(txtSpecification, txtDoctor);
    setTabOrder(txtDoctor, cmdDoctorHelp);
    setTabOrder(cmdDoctorHelp, txtPayment);
    setTabOrder(txtPayment, txtWithHoldingTax);
    setTabOrder(txtWithHoldingTax, txtRecipient);
    setTabOrder(txtRecipient, txtRelationship);
    setTabOrder(txtRelationship, cmdIssue);
    setTabOrder(cmdIssue, cmdExit);
    setTabOrder(cmdExit, cmdNew);

    for (QLineEdit* box : {txtRvNum, txtAmount, txtDoctor, txtPayment, txtWithHoldingTax}) box->installEventFilter(this);

    connect(cmdNew, &QPushButton::clicked, this, [this] { guarded([this] { cmdNew_Click(); }); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { guarded([this] { cmdSearch_Click(); }); });
    connect(cmdDoctorHelp, &QPushButton::clicked, this, [this] { guarded([this] { cmdDoctorHelp_Click(); }); });
    connect(cmdIssue, &QPushButton::clicked, this, [this] { guarded([this] { cmdIssue_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cboAccount, &QComboBox::activated, this, [this](int index) { guarded([this, index] { cboAccount_Click(index); }); });

    // The window closes by "E&xit" or Alt+X alone, as its help line says: an Esc would drop
    // a voucher being entered without a word.
    SetEscLeaves(this, EscLeaves::Not);

    ResetEntry();
}

void frmRefundVoucher::guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

void frmRefundVoucher::ResetEntry() {
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->clear();
        box->setReadOnly(false);
    }
    lblExcess->clear();
    lblDoctor->clear();
    cboAccount->clear();
    cboAccount->setEnabled(false);
    m_billAccounts.clear();
    m_accountBill = Currency();
    txtAmount->setEnabled(false);
    fraRefundType->setEnabled(false);
    frameDoctor->setEnabled(false);
    ClearTypeChoice();
    cmdNew->setEnabled(true);
    cmdSearch->setEnabled(true);
    m_refundType.clear();
    m_voucherIDNum.clear();
    m_voucherAccountNum.clear();
    m_voucherHospNum.clear();
    m_drawnCounter = 0;
    m_isNewVoucher = false;
    m_boxChecks.forgetBoxLeftForSave();
}

void frmRefundVoucher::ClearTypeChoice() {
    m_types->setExclusive(false);
    for (QRadioButton* option : optRefundType) option->setChecked(false);
    m_types->setExclusive(true);
}

void frmRefundVoucher::InitializeParms(const QString& pstrIDNum, const QString& pstrHospNum, const QString& pstrAccountNum,
                                       const Currency& pdblHospitalBill) {
    m_handedIDNum = pstrIDNum;
    m_handedHospNum = pstrHospNum;
    m_handedAccountNum = pstrAccountNum;
    m_handedHospitalBill = pdblHospitalBill;
    m_rememberedDoctor.clear();
    m_rememberedDoctorName.clear();
    m_rememberedPayment = kZero;
    m_rememberedTax = kZero;
    cmdIssue->setEnabled(false);
}

void frmRefundVoucher::LoadForm() { ui().showModal(this); }

void frmRefundVoucher::done(int result) {
    // Each opening starts as the window was made: nothing of the last voucher stays.
    QDialog::done(result);
    ResetEntry();
}

void frmRefundVoucher::cmdExit_Click() { reject(); }

bool frmRefundVoucher::eventFilter(QObject* watched, QEvent* event) {
    // Choosing the account changes what the amount offers, so the amount is not checked on
    // the way to the account list; the save checks it.
    const bool toAccount = event->type() == QEvent::FocusOut && watched == txtAmount && QApplication::focusWidget() == cboAccount;
    if (!toAccount) m_boxChecks.eventSeen(watched, event, cmdIssue, cmdExit);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtRvNum) {
                if (!vb::Trim(txtRvNum->text()).isEmpty()) guarded([this] { cmdSearch_Click(); });
                return true;
            }
            if (watched == txtDoctor) {
                guarded([this] { cmdDoctorHelp_Click(); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- new voucher and refund types --------------------------------------------------------

void frmRefundVoucher::cmdNew_Click() {
    m_voucherIDNum = m_handedIDNum;
    m_voucherAccountNum = m_handedAccountNum;
    m_voucherHospNum = m_handedHospNum;
    lblExcess->setText(amountText(m_handedHospitalBill));
    m_isNewVoucher = true;
    {
        Recordset rs = SQLConnection()->Execute(
            QStringLiteral("SELECT ( ISNULL(LastRVNum, 0 ) + 1 ) as RVNum FROM BILLING..tbBillRefundVoucherNumber"));
        if (rs.Eof()) {
            ShowCounterMissing();
            reject();
            return;
        }
    }
    txtRvNum->setText(QStringLiteral("NEW"));
    txtRvNum->setReadOnly(true);
    // The number is drawn when the voucher is saved; until then no other voucher is looked
    // up, or the new one would lose its admission.
    cmdSearch->setEnabled(false);
    txtAmount->setReadOnly(false);
    txtAmount->setEnabled(true);
    // A voucher looked up before was shown closed; the new one is entered afresh.
    for (QLineEdit* box : {txtSpecification, txtRecipient, txtRelationship}) box->setReadOnly(false);
    fraRefundType->setEnabled(true);
    // A voucher issued over another copy's change of the bill since (a payment allocated,
    // another voucher, a charge posted) is refused: the credit offered was read before it.
    m_version.Read(m_voucherIDNum);
    LoadBillAccounts();
    ShowAccountFigures(HandedAccountFigure(), m_handedPart);
    if (isVisible() && txtAmount->isVisible() && txtAmount->isEnabled()) txtAmount->setFocus(Qt::OtherFocusReason);
    cmdNew->setEnabled(false);
}

void frmRefundVoucher::ShowAccountFigures(const Currency& bill, const std::optional<Currency>& ownPart) {
    m_accountBill = bill;
    lblExcess->setText(amountText(bill));
    Currency excess = bill >= Currency() ? Currency() : -bill;
    // On a bill shared among accounts the credit of the account the voucher is for is only
    // its own: what another account paid beyond its part is not offered (the save would
    // refuse it).
    if (ownPart) {
        const Currency own = *ownPart < Currency() ? -*ownPart : Currency();
        if (own < excess) excess = own;
    }
    txtAmount->setText(excess == Currency() ? kZero : vb::Format(excess, QStringLiteral("###,###,###,###,##0.00")));
}

QList<frmRefundVoucher::BillAccount> frmRefundVoucher::BillAccounts(Connection& db, const QString& admission) {
    QList<BillAccount> accounts;
    const auto find = [&](const QString& account) {
        return std::find_if(accounts.begin(), accounts.end(),
                            [&](const BillAccount& a) { return a.account.compare(account, Qt::CaseInsensitive) == 0; });
    };
    Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '" + EscapeQuotes(admission) + "'");
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString account = vb::Trim(rs.Text("AccountNum"));
        const auto same = find(account);
        if (same != accounts.end()) same->part = same->part + fieldMoney(rs, "Amount");
        else accounts.append({account, vb::Trim(rs.Text("Company")), fieldMoney(rs, "Amount"), Currency()});
    }
    rs.Close();
    // What each of them paid, as far as a refund goes.
    const std::map<QString, Currency> paidBy = ar::accounts::AccountsPaid(db, admission);
    for (BillAccount& a : accounts) {
        const auto paid = paidBy.find(a.account.toUpper());
        if (paid != paidBy.end()) a.paid = paid->second;
    }
    return accounts;
}

void frmRefundVoucher::LoadBillAccounts() {
    // The handed account first, as the voucher's own; then every other account of the bill,
    // so that a credit another account holds can be given back to that account.
    // A ledger handed no account is the bill's own paying account's.
    const QString handedAccount = vb::Trim(m_handedAccountNum);
    const QString handed = handedAccount.isEmpty() ? BillPayingAccount(*SQLConnection(), m_voucherIDNum) : handedAccount;
    QList<BillAccount> bill = BillAccounts(*SQLConnection(), m_voucherIDNum);
    // The handed account's own part as AccountPart gives it: none without an account or a bill.
    m_handedPart = handed.isEmpty() ? std::nullopt : PartAmong(bill, handed);
    BillAccount first{handed, QString(), Currency(), Currency()};
    for (qsizetype i = 0; i < bill.size(); ++i)
        if (!handed.isEmpty() && bill[i].account.compare(handed, Qt::CaseInsensitive) == 0) {
            first = bill.takeAt(i);
            break;
        }
    // The voucher is written under the account it is checked against: a ledger that handed
    // none gives the bill's own paying account, never a line in no name, which the share rule
    // would count as the partition's primary's money.
    first.account = handed;
    m_voucherAccountNum = handed;
    m_billAccounts = {first};
    m_billAccounts += bill;
    cboAccount->clear();
    for (const BillAccount& a : m_billAccounts)
        cboAccount->addItem(a.name.isEmpty() ? a.account : a.account + " - " + a.name, a.account);
    cboAccount->setCurrentIndex(0);
    cboAccount->setEnabled(m_billAccounts.size() > 1);
}

Currency frmRefundVoucher::HandedAccountFigure() const {
    // A bill of one account shows the ledger's figure. On a bill shared among accounts the
    // ledger's total is every account's together: the handed account may hold a credit of its
    // own while the others still owe, so it shows its own part, as every other account of the
    // list shows its own, and is offered and checked by what of it is refundable.
    if (m_billAccounts.size() > 1 && m_handedPart) return m_billAccounts.first().part;
    return m_handedHospitalBill;
}

void frmRefundVoucher::cboAccount_Click(int index) {
    if (!m_isNewVoucher || index < 0 || index >= m_billAccounts.size()) return;
    cboAccount->setCurrentIndex(index);
    const BillAccount& chosen = m_billAccounts[index];
    m_voucherAccountNum = chosen.account;
    if (index == 0) ShowAccountFigures(HandedAccountFigure(), m_handedPart);
    else ShowAccountFigures(chosen.part, chosen.refundablePart());
}

void frmRefundVoucher::ShowCounterMissing() {
    ui().MsgBox(QStringLiteral("Refund Voucher Number table is not initialized.\r\nPlease contact your EDP Administrator."),
                vbCritical, QStringLiteral("Information"));
}

void frmRefundVoucher::optRefundType_Click(int index) {
    if (index < 0 || index >= kTypeCount) return;
    frameDoctor->setEnabled(false);
    txtDoctor->clear();
    lblDoctor->clear();
    txtPayment->setText(kZero);
    txtWithHoldingTax->setText(kZero);
    txtSpecification->clear();
    m_refundType = TypeLetter(index);
    txtSpecification->setText(TypeDescription(index));
    if (kTypes[index].doctor) frameDoctor->setEnabled(true);
    cmdIssue->setEnabled(true);
    if (frameDoctor->isEnabled()) {
        txtDoctor->setText(m_rememberedDoctor);
        lblDoctor->setText(m_rememberedDoctorName);
        txtPayment->setText(m_rememberedPayment);
        txtWithHoldingTax->setText(m_rememberedTax);
        txtDoctor->setFocus(Qt::OtherFocusReason);
    }
}

// ---- doctor and withholding tax ----------------------------------------------------------

void frmRefundVoucher::cmdDoctorHelp_Click() {
    if (!gCodeSearch) throw DbError(QStringLiteral("The code look-up component is not connected."));
    if (gCodeSearch->SearchListing(txtDoctor->text(), clsCodeSearch::ListDoctor)) {
        const DoctorItem& d = gCodeSearch->DoctorRecord;
        txtDoctor->setText(d.ResultCode);
        m_rememberedDoctor = d.ResultCode;
        lblDoctor->setText("DR. " + d.LastName + ", " + d.FirstName);
        m_rememberedDoctorName = lblDoctor->text();
    }
    const auto noTax = [this] {
        txtPayment->setText(txtAmount->text());
        txtWithHoldingTax->setText(kZero);
        m_rememberedPayment = txtPayment->text();
        m_rememberedTax = txtWithHoldingTax->text();
    };
    if (ui().MsgBox(QStringLiteral("Do you wish to withhold tax?"), vbYesNo | vbCritical) == vbNo) {
        noTax();
        txtRecipient->setFocus(Qt::OtherFocusReason);
        return;
    }
    Recordset rs = SQLConnection()->Execute("Billing..spVelk_SearchDoctorWithHolding '" +
                                            EscapeQuotes(vb::Trim(txtDoctor->text())) + "'");
    if (rs.Eof()) {
        noTax();
    } else {
        // The tax on the whole amount, and the payment the amount less the tax as shown.
        const Currency amount = ToCurrency(txtAmount->text());
        txtWithHoldingTax->setText(amountText(fieldMoney(rs, "WithHoldTax") * amount));
        txtPayment->setText(amountText(amount - ToCurrency(txtWithHoldingTax->text())));
        m_rememberedPayment = txtPayment->text();
        m_rememberedTax = txtWithHoldingTax->text();
    }
    rs.Close();
    txtPayment->setFocus(Qt::OtherFocusReason);
}

// ---- looking a voucher up ----------------------------------------------------------------

void frmRefundVoucher::cmdSearch_Click() {
    if (m_isNewVoucher) return;  // the new voucher keeps its admission until it is saved
    if (LoadVoucher(txtRvNum->text())) return;
    ui().MsgBox(QStringLiteral("Refund Voucher No. does not exist."), vbInformation, QStringLiteral("Message"));
    fraRefundType->setEnabled(true);
    txtAmount->setReadOnly(false);
    cmdIssue->setEnabled(false);
    m_voucherIDNum.clear();
    m_voucherAccountNum.clear();
}

bool frmRefundVoucher::LoadVoucher(const QString& number) {
    Recordset rs = SQLConnection()->Execute("Billing..sp_Billing_Search_Refund_Voucher '" + EscapeQuotes(number) + "'");
    if (rs.Eof()) return false;
    txtRvNum->setText(fieldText(rs, "VoucherNum"));
    m_voucherIDNum = fieldText(rs, "IDNum");
    m_voucherHospNum = fieldText(rs, "HospNum");
    m_voucherAccountNum = fieldText(rs, "AccountNum");
    cboAccount->clear();
    cboAccount->addItem(vb::Trim(m_voucherAccountNum), vb::Trim(m_voucherAccountNum));
    cboAccount->setEnabled(false);
    const Currency refund = fieldMoney(rs, "RefundAmount");
    const Currency tax = fieldMoney(rs, "WithholdingTax");
    txtAmount->setText(amountText(refund));
    lblExcess->setText(amountText(-refund));
    m_refundType = fieldText(rs, "RefundType");
    const int index = TypeIndex(m_refundType);
    if (index >= 0) {
        optRefundType[size_t(index)]->setChecked(true);
        optRefundType_Click(index);
    } else {
        ClearTypeChoice();
    }
    txtDoctor->setText(fieldText(rs, "DoctorCode"));
    lblDoctor->setText(fieldText(rs, "DoctorName"));
    txtPayment->setText(amountText(refund - tax));
    txtWithHoldingTax->setText(amountText(tax));
    txtRecipient->setText(fieldText(rs, "Recipient"));
    txtRelationship->setText(fieldText(rs, "Relationship"));
    rs.Close();
    // An issued voucher is shown as it was saved and cannot be changed: nothing of it is
    // open to editing, so what the window shows is what a reprint prints.
    fraRefundType->setEnabled(false);
    frameDoctor->setEnabled(false);
    txtAmount->setReadOnly(true);
    for (QLineEdit* box : {txtSpecification, txtRecipient, txtRelationship}) box->setReadOnly(true);
    cmdIssue->setEnabled(true);
    m_isNewVoucher = false;
    return true;
}

// ---- the checks on leaving the amount boxes ------------------------------------------------

bool frmRefundVoucher::boxLeft(QWidget* box) {
    if (box == txtAmount) return AmountLeft();
    if (box == txtPayment) return PaymentLeft();
    if (box == txtWithHoldingTax) return TaxLeft();
    return true;
}

bool frmRefundVoucher::AmountLeft() {
    // A text that is no amount is refused in the amount rule's words and kept, selected, for
    // the clerk to mend; a negative one would take money in instead of paying it back, and
    // says so.
    if (!vb::Trim(txtAmount->text()).isEmpty() && !NumberBoxAccepts(txtAmount)) return false;
    const std::optional<Currency> amount = typedAmount(txtAmount);
    if (amount && *amount > Currency()) return true;
    const bool negative = amount && *amount < Currency();
    ui().MsgBox(negative ? QStringLiteral("Amount to Refund cannot be less than zero.") : QStringLiteral("Amount is required."),
                vbCritical, kWarning);
    txtAmount->setText(lblExcess->text());
    return false;
}

bool frmRefundVoucher::WithinAmount() {
    return exactAmount(txtAmount) >= exactAmount(txtPayment) + exactAmount(txtWithHoldingTax);
}

bool frmRefundVoucher::PaymentLeft() {
    if (!IsTypedNumber(txtPayment->text())) {
        ui().MsgBox(QStringLiteral("Payment is invalid."), vbCritical, kWarning);
        return false;
    }
    if (WithinAmount()) return true;
    ui().MsgBox(QStringLiteral("Total of Payment and WithHolding Tax cannot be greater than Refund Amount."), vbCritical, kWarning);
    txtPayment->setText(txtAmount->text());
    return false;
}

bool frmRefundVoucher::TaxLeft() {
    if (!IsTypedNumber(txtWithHoldingTax->text())) {
        ui().MsgBox(QStringLiteral("WithHolding tax is invalid."), vbCritical, kWarning);
        return false;
    }
    if (!WithinAmount()) {
        ui().MsgBox(QStringLiteral("Total of Payment and WithHolding Tax cannot be greater than Refund Amount."), vbCritical, kWarning);
        txtWithHoldingTax->setText(kZero);
        return false;
    }
    if (exactAmount(txtWithHoldingTax) > Currency() && m_refundType == QLatin1String("C")) m_refundType = QStringLiteral("D");
    return true;
}

// ---- Save / Print ------------------------------------------------------------------------

bool frmRefundVoucher::SaveRefundVoucher(const QString& fstrVoucherNum, const QString& fstrIDNum, const QString& fstrHospNum,
                                         const Currency& dRefundAmount, const QString& fstrRefundType, const QString& fstrDoctorID,
                                         const QString& fstrAccountNum, const Currency& dWithHoldingTax, const QString& fstrRecepient,
                                         const QString& fstrRelationship) {
    RefundVoucherValues v;
    v.VoucherNum = fstrVoucherNum;
    v.IDNum = fstrIDNum;
    v.HospNum = fstrHospNum;
    v.RefundAmount = dRefundAmount;
    v.RefundType = fstrRefundType;
    v.DoctorID = fstrDoctorID;
    v.AccountNum = fstrAccountNum;
    v.WithholdingTax = dWithHoldingTax;
    v.Recipient = fstrRecepient;
    v.Relationship = fstrRelationship;
    v.UserID = SignedInEmployeeCode();
    return SendRefundVoucher(v);
}

bool SendRefundVoucher(const RefundVoucherValues& v) {
    try {
        SQLConnection()->Execute(RefundVoucherStatement(v));
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        // Held while the voucher's save is open: told once the save is given back.
        ShowOrHold(SaveFailureText(e, kNotSaved), vbCritical, QStringLiteral("Warning"));
        return false;
    }
    return true;
}

void frmRefundVoucher::cmdIssue_Click() {
    if (!m_isNewVoucher) {
        // A reprint: the voucher the number box names, read again as it was saved, is
        // printed; nothing is written. A number nobody issued is no voucher, and what may have
        // been typed over an issued one is not saved under it.
        if (!LoadVoucher(txtRvNum->text())) {
            cmdSearch_Click();
            return;
        }
        PrintSavedVoucher();
        return;
    }
    if (!NumberBoxesAccept(this)) return;
    if (!m_boxChecks.checkBoxLeftForSave()) return;
    if (!AmountLeft()) {
        txtAmount->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Currency amount = exactAmount(txtAmount);
    const Currency payment = exactAmount(txtPayment);
    const Currency tax = exactAmount(txtWithHoldingTax);
    const bool taxed = tax > Currency();
    if (taxed && m_refundType == QLatin1String("C")) m_refundType = QStringLiteral("D");
    const QString refusal = RefusalAboveCredit(m_refundType, amount, m_accountBill, vb::Trim(m_voucherAccountNum));
    if (!refusal.isEmpty()) {
        ui().MsgBox(refusal, vbCritical, kWarning);
        txtAmount->setFocus(Qt::OtherFocusReason);
        txtAmount->selectAll();
        return;
    }
    if (!IssueNewVoucher(amount, taxed ? amount - tax : amount, payment, tax)) return;
    // The voucher as it now stands saved, closed to editing: a second Save / Print reprints it.
    const QString number = txtRvNum->text();
    m_isNewVoucher = false;
    LoadVoucher(number);
    txtRvNum->setReadOnly(false);
    cmdSearch->setEnabled(true);
    cboAccount->setEnabled(false);
    PrintSavedVoucher();
}

void frmRefundVoucher::PrintSavedVoucher() {
    // A stored "D" shows as the fee refund's option ("C"); with its tax it is printed as the
    // "D" it was saved as.
    if (exactAmount(txtWithHoldingTax) > Currency() && m_refundType == QLatin1String("C")) m_refundType = QStringLiteral("D");
    PrintVoucher();
}

QString frmRefundVoucher::BillPayingAccount(Connection& db, const QString& admission) {
    // The bill's own account, or the patient's hospital number when it names none.
    Recordset rs = db.Execute("SELECT PayingAccount AS Payer FROM Billing..tbVelkMaster WHERE IDNum = '" +
                              EscapeQuotes(admission) + "'");
    const QString payer = rs.Eof() ? QString() : vb::Trim(rs.Text("Payer"));
    rs.Close();
    return payer;
}

std::optional<Currency> frmRefundVoucher::AccountPart(Connection& db, const QString& admission, const QString& account) {
    // Each paying account with its own part, as the ledger shows them: a surplus stays the
    // account's that paid it, so only that account's part is its credit.
    const QList<BillAccount> accounts = BillAccounts(db, admission);
    if (accounts.isEmpty()) return std::nullopt;
    // A voucher naming no account is the bill's own paying account's, as every reader by
    // account counts it, never the whole bill's credit.
    QString payer = vb::Trim(account);
    if (payer.isEmpty()) payer = BillPayingAccount(db, admission);
    if (payer.isEmpty()) return std::nullopt;
    return PartAmong(accounts, payer);
}

Currency frmRefundVoucher::BillAccount::refundablePart() const {
    const Currency most = paid > Currency() ? -paid : Currency();
    return part < most ? most : part;
}

std::optional<Currency> frmRefundVoucher::PartAmong(const QList<BillAccount>& accounts, const QString& payer) {
    // None when the bill has no paying accounts; nothing owed by an account not among them.
    if (accounts.isEmpty()) return std::nullopt;
    for (const BillAccount& a : accounts)
        if (a.account.compare(payer, Qt::CaseInsensitive) == 0) return a.refundablePart();
    return Currency();
}

Currency frmRefundVoucher::CreditBalanceInSave(Connection& db, const QString& admission, const QString& account) {
    // The admission's row is held to the commit, so that a second voucher for the same
    // admission waits for this one and then reads the balance it left.
    HoldRowForSave(db, QStringLiteral("Billing..tbVelkMaster"), QStringLiteral("IDNum"), admission);
    if (const auto part = AccountPart(db, admission, account)) return *part;
    Recordset rs = db.Execute("SELECT Billing.dbo.fn_VELK_AccountBalance('" + EscapeQuotes(admission) + "') AS Balance");
    const Currency value = fieldMoney(rs, "Balance");
    rs.Close();
    return value;
}

bool frmRefundVoucher::IssueNewVoucher(const Currency& amount, const Currency& netAmount, const Currency& payment,
                                       const Currency& tax) {
    ConnectionPtr db = SQLConnection();
    HourglassGuard hourglass;
    QString number;
    try {
        db->BeginTrans();
        // First of all: the bill is still as this window read it.
        m_version.Move(*db);
        // The voucher's lines and the ledger they go to within money's range, before the
        // ledger's balance is added up (a ledger past the range has none).
        const QList<RefundLedgerLine> lines = RefundLedgerLines(m_refundType, netAmount, payment, tax);
        MoneyFigures figures;
        figures.Figure(QStringLiteral("The Amount to Refund"), {amount});
        figures.Figure(QStringLiteral("The voucher's Payment and W/ Tax together"), {payment, tax});
        for (const RefundLedgerLine& line : lines) figures.Posting(m_voucherIDNum, line.Amount);
        const QString beyond = figures.Refusal(*db);
        if (!beyond.isEmpty()) throw AboveCredit(beyond);
        // The credit as it stands now, another voucher issued since the window opened counted.
        const QString refusal = RefusalAboveCredit(m_refundType, amount, CreditBalanceInSave(*db, m_voucherIDNum, m_voucherAccountNum),
                                                  vb::Trim(m_voucherAccountNum));
        if (!refusal.isEmpty()) throw AboveCredit(refusal);
        // The counter is advanced before it is read: the update holds the row until the
        // transaction ends, so no other workstation draws the same number meanwhile.
        long long touched = 0;
        db->Execute(QStringLiteral("UPDATE BILLING..tbBillRefundVoucherNumber SET LastRVNum = IsNull(LastRVNum, 0) + 1"), &touched);
        if (touched == 0) throw CounterMissing();
        Recordset rs = db->Execute(QStringLiteral("SELECT LastRVNum FROM BILLING..tbBillRefundVoucherNumber"));
        const double counter = vb::RoundHalfEven(fieldNumber(rs, "LastRVNum"));
        rs.Close();
        number = RefundVoucherNumberText(counter);
        if (!SaveRefundVoucher(number, m_voucherIDNum, m_voucherHospNum, netAmount, m_refundType, txtDoctor->text(),
                               m_voucherAccountNum, tax, txtRecipient->text(), txtRelationship->text())) {
            RollbackFailedSave(*db);
            ShowHeldMessages();
            return false;
        }
        const RefundLineContext context{m_voucherIDNum, m_voucherHospNum, number, txtDoctor->text(), SignedInEmployeeCode(),
                                        m_voucherAccountNum};
        for (const RefundLedgerLine& line : lines) db->Execute(RefundChargeStatement(context, line));
        const QString special = SpecialRefundCode(m_refundType);
        if (!special.isEmpty()) db->Execute(RefundDescriptionStatement(context, txtSpecification->text(), special, -netAmount));
        m_version.Leave(*db);
        db->CommitTrans();
        m_version.Committed();
        m_drawnCounter = counter;
    } catch (const AboveCredit& refused) {
        RollbackFailedSave(*db);
        ui().setHourglass(false);
        ui().MsgBox(QString::fromStdString(refused.what()), vbCritical, kWarning);
        txtAmount->setFocus(Qt::OtherFocusReason);
        txtAmount->selectAll();
        return false;
    } catch (const CounterMissing&) {
        RollbackFailedSave(*db);
        ui().setHourglass(false);
        ShowCounterMissing();
        return false;
    } catch (const std::exception& e) {
        RollbackFailedSave(*db);
        ui().setHourglass(false);
        ui().MsgBox(SaveFailureText(e, kNotSaved), vbCritical, QStringLiteral("Warning"));
        return false;
    }
    txtRvNum->setText(number);
    ui().setHourglass(false);
    ui().MsgBox(QStringLiteral("Data was successfully saved."), vbInformation, QStringLiteral("Information"));
    return true;
}

void frmRefundVoucher::PrintVoucher() {
    guarded([this] {
        OpenReportFile(gReportFolder + QStringLiteral("/RefundVoucher.rpt"), {txtRvNum->text(), m_refundType, m_voucherIDNum});
        ShowReport(false, QStringLiteral("Refund Voucher"), false, true);
    });
}

void frmRefundVoucher::ClearVoucherEntry() {
    txtRvNum->clear();
    m_voucherIDNum.clear();
    lblExcess->setText(amountText(m_handedHospitalBill));
    txtAmount->setText(kZero);
    optRefundType[0]->setChecked(true);
    optRefundType_Click(0);
    txtDoctor->clear();
    lblDoctor->clear();
    txtPayment->setText(kZero);
    txtWithHoldingTax->setText(kZero);
    txtRecipient->clear();
    txtRelationship->clear();
}

}  // namespace ar
