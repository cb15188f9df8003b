#pragma once
// "Refund Voucher": gives a patient the excess of what was paid back on a voucher, for the
// admission and paying account the patient's ledger has in view, or finds a voucher issued
// before by its number to show and reprint it. The ledger hands the account over with
// InitializeParms and shows the window with LoadForm; nothing is read back.
//
// A new voucher is written in one transaction: its number drawn from the counter (advanced
// and read there, so that two workstations never share a number), the voucher, its ledger
// lines and the description of a special type. A failure keeps nothing, says why and leaves
// "NEW" for another try. A voucher once issued is never written again: a reprint reads it
// as it was saved and prints that.
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "payments/RefundVoucher.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class Connection;

// Sends a voucher's statement; true when it ran. A failure shows its text followed by
// ". Data is not successfully saved. Please try again." (held while a save is open, as
// ShowOrHold holds it) and answers false.
bool SendRefundVoucher(const RefundVoucherValues& v);

class frmRefundVoucher : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTypeCount = 7;

    static frmRefundVoucher& instance();
    static frmRefundVoucher* existing();

    // The account handed over by the ledger: admission, hospital number, paying account and
    // the account's net hospital bill (negative when more was paid than billed). Resets the
    // remembered doctor entry and disables "&Save / Print".
    void InitializeParms(const QString& pstrIDNum, const QString& pstrHospNum, const QString& pstrAccountNum,
                         const Currency& pdblHospitalBill);
    // Shows the window modally; returns when it has closed.
    void LoadForm();
    // Sends the voucher's statement; true when it ran. A failure shows its text followed by
    // ". Data is not successfully saved. Please try again." and answers false.
    bool SaveRefundVoucher(const QString& fstrVoucherNum, const QString& fstrIDNum, const QString& fstrHospNum,
                           const Currency& dRefundAmount, const QString& fstrRefundType, const QString& fstrDoctorID,
                           const QString& fstrAccountNum, const Currency& dWithHoldingTax, const QString& fstrRecepient,
                           const QString& fstrRelationship);
    // Empties the entry: number, admission, amount, type "&Hospital Payment", doctor,
    // payment, tax, recipient and relationship. Nothing calls it.
    void ClearVoucherEntry();

    // The commands, as their buttons run them.
    void cmdNew_Click();
    void cmdSearch_Click();
    void optRefundType_Click(int index);
    void cmdDoctorHelp_Click();
    void cmdIssue_Click();
    void cmdExit_Click();
    // Another account of the bill chosen for a new voucher (by its place in cboAccount): the
    // voucher is that account's, its own part of the bill is shown as the net hospital bill
    // and its credit is proposed as the amount.
    void cboAccount_Click(int index);

    // The checks made when the focus leaves the amount, payment or tax box (and for the
    // box left for "&Save / Print"): each refuses with its message and answers false.
    bool AmountLeft();
    bool PaymentLeft();
    bool TaxLeft();

    // The state of the voucher in the window.
    QString RefundType() const { return m_refundType; }
    QString VoucherIDNum() const { return m_voucherIDNum; }
    QString VoucherAccountNum() const { return m_voucherAccountNum; }
    QString VoucherHospNum() const { return m_voucherHospNum; }
    bool IsNewVoucher() const { return m_isNewVoucher; }
    double DrawnCounter() const { return m_drawnCounter; }
    Currency HandedHospitalBill() const { return m_handedHospitalBill; }

    // The description put into txtSpecification for a type, by option index.
    static QString TypeDescription(int index);
    // The refund type letter of an option, and the option of a letter (-1 for none).
    static QString TypeLetter(int index);
    static int TypeIndex(const QString& letter);

    // Controls, under their names.
    QLabel* lblHelp = nullptr;
    QLineEdit* txtRvNum = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLabel* lblExcess = nullptr;
    // Whose the voucher is: the account the ledger handed over, or another of the bill's
    // paying accounts that holds a credit of its own. Open only while a new voucher is
    // entered.
    QComboBox* cboAccount = nullptr;
    QLineEdit* txtAmount = nullptr;
    QGroupBox* fraRefundType = nullptr;
    std::array<QRadioButton*, kTypeCount> optRefundType{};
    QLineEdit* txtSpecification = nullptr;
    QGroupBox* frameDoctor = nullptr;
    QLineEdit* txtDoctor = nullptr;
    QPushButton* cmdDoctorHelp = nullptr;
    QLabel* lblDoctor = nullptr;
    QLineEdit* txtPayment = nullptr;
    QLineEdit* txtWithHoldingTax = nullptr;
    QLineEdit* txtRecipient = nullptr;
    QLineEdit* txtRelationship = nullptr;
    QPushButton* cmdIssue = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdNew = nullptr;

    // The balance (negative: a credit) of `account` on the admission, read inside the save's
    // transaction on `db`, with the admission's row held until the commit: the account's
    // own part of the bill by the share rule, so that on a partitioned bill one account is
    // not refunded another's surplus. Without an account, or where the bill has no paying
    // account on file, the admission's whole balance.
    static Currency CreditBalanceInSave(Connection& db, const QString& admission, const QString& account = {});
    // The named account's own part of the admission's bill as the ledger shows it (below zero:
    // its credit); none when no account is named or the admission has no receivable row.
    static std::optional<Currency> AccountPart(Connection& db, const QString& admission, const QString& account);
    static QString BillPayingAccount(Connection& db, const QString& admission);

    // One paying account of a bill with its own part, as the ledger shows them.
    struct BillAccount {
        QString account;  // trimmed
        QString name;
        Currency part;  // below zero: the account's own credit
        Currency paid;  // what it paid on the bill, less the refunds given back to it
        // Its part as far as a refund goes: a credit beyond what it paid (a deduction, a
        // discount, a return or an adjustment in its name) is never refunded to it.
        Currency refundablePart() const;
    };
    // The bill's paying accounts, the primary first, each once.
    static QList<BillAccount> BillAccounts(Connection& db, const QString& admission);
    // The part of `payer` among the bill's accounts, as AccountPart gives it: its credit only
    // as far as it paid.
    static std::optional<Currency> PartAmong(const QList<BillAccount>& accounts, const QString& payer);

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmRefundVoucher();
    // The window as it opens: number editable, amount, types and doctor closed, no type.
    void ResetEntry();
    // The saved voucher of `number` into the window, closed to editing; false when no voucher
    // has that number (the window is left as it was).
    bool LoadVoucher(const QString& number);
    void ClearTypeChoice();
    // The bill's accounts into cboAccount, the handed account first and chosen.
    void LoadBillAccounts();
    // The voucher's account's figure in "Net Bill (Hospital + Fees)" and its credit as the amount.
    void ShowAccountFigures(const Currency& bill, const std::optional<Currency>& ownPart);
    Currency HandedAccountFigure() const;
    bool boxLeft(QWidget* box);
    // Payment and tax within the amount; shows the refusal.
    bool WithinAmount();
    // Writes a new voucher in one transaction; true when committed.
    // `amount` is the refund checked against the credit balance read inside the save.
    bool IssueNewVoucher(const Currency& amount, const Currency& netAmount, const Currency& payment, const Currency& tax);
    void PrintVoucher();
    // Prints the voucher loaded from the table, by the letter it was saved with.
    void PrintSavedVoucher();
    void ShowCounterMissing();
    // Runs a command; a failure it does not handle shows its text.
    void guarded(const std::function<void()>& command);

    QString m_handedIDNum, m_handedHospNum, m_handedAccountNum;
    Currency m_handedHospitalBill;
    QString m_refundType;
    QString m_voucherIDNum, m_voucherAccountNum, m_voucherHospNum;
    // What "Net Bill (Hospital + Fees)" shows for the voucher's account: the refund is checked
    // against it before the save reads the account's own credit again.
    Currency m_accountBill;
    QList<BillAccount> m_billAccounts;  // as cboAccount lists them
    std::optional<Currency> m_handedPart;  // the handed account's own part of the bill
    double m_drawnCounter = 0;
    // The bill's change number as a new voucher read it, before the accounts' figures.
    accounts::HeldBillVersion m_version;
    bool m_isNewVoucher = false;
    // The remembered doctor entry.
    QString m_rememberedDoctor, m_rememberedDoctorName, m_rememberedPayment, m_rememberedTax;
    QButtonGroup* m_types = nullptr;
    SaveAwareLeaveChecks m_boxChecks{[this](QWidget* box) { return boxLeft(box); }};
};

}  // namespace ar
