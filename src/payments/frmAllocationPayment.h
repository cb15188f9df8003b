#pragma once
// "Allocation of Payment" / "Adjustment/Correction": spreads one official receipt of a
// paying account over one admission's hospital bill (the amount boxes) and its doctors'
// professional fees (the fee grid), or corrects what was allocated from the receipt
// before. The receipt list hands the receipt and the patient over and shows the window
// modally; nothing is read back.
//
// Saving checks everything first (the fee rows, the remittance or what is left for
// adjustment, a discount or tax without a net amount) and then writes, in one transaction,
// the posting date of the receipt's fees (site QTN), the fee lines, the receivable update,
// the hospital-bill lines and the receivable update again; a failure rolls everything back,
// shows its text and leaves the window open with its entries.
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "payments/AccountShareParts.h"
#include "payments/AllocationLine.h"
#include "payments/HospitalBillAmounts.h"

#include <QDialog>
#include <QString>

#include <array>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class ctlGrid;

class frmAllocationPayment : public QDialog {
    Q_OBJECT

public:
    static frmAllocationPayment& instance();
    static frmAllocationPayment* existing();

    // Hand-over, set before each showing; kept until set anew.
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }
    void Remittance(const QString& value) { m_remittance = value; }
    void CheckNum(const QString& value) { m_checkNum = value; }
    void DocNum(const QString& value) { m_docNum = value; }
    void HospNum(const QString& value) { m_hospNum = value; }
    void AccountNum(const QString& value) { m_accountNum = value; }
    void AdmDate(const QString& value) { m_admDate = value; }
    void PxName(const QString& value) { m_pxName = value; }
    void FormType(const QString& value) { m_formType = value; }
    void CollectorID(const QString& value) { m_collectorID = value; }
    void PaymentDate(const QString& value) { m_paymentDate = value; }
    QString CompanyID() const { return m_companyID; }
    void CompanyID(const QString& value) { m_companyID = value; }

    // The receipt's date and its fees' posting date into their pickers: the stored date
    // (the server's today for a receipt without one), the workstation's today without a row.
    void GetORDate();
    void GetPostingDate();

    // The totals of the paying account on this admission, as the loading read them;
    // AccountBalance is their sum, lowered by the fee lines while a save writes them.
    Currency AccountHospitalBill() const { return m_accountHospitalBill; }
    Currency AccountProfFee() const { return m_accountProfFee; }
    Currency AccountBalance() const { return m_accountBalance; }

    // ---- the fee grid ----
    // True when every column of the row from 1 on is empty after trimming.
    bool BlankRow(int row) const;
    // 9 columns, 16 rows (heading included), widths, headings and locks.
    void SetUpFeeGrid();
    // The admission's fees from row 1 on, a blank row appended after the last.
    void LoadProfessionalFees();
    // The tax and amount of every row with a code and a loaded fee, from the rate and VAT.
    void RecomputeFeeRows();
    // "&Exclude Row": the rows below move up one and the last row is emptied.
    void ExcludeRow();
    // Routines that nothing calls.
    bool IsDuplicateCode(int row) const;
    void FormatAmountCell();
    void SumFeeGrid();

    // ---- checks and lines ----
    // The entries may be saved: no negative fee, and within the remittance (payment) or
    // what was allocated from the receipt to this admission (adjustment). Shows its refusal.
    // The Net Amount, when there is one, is the Amount less the Discount and the Withholding
    // Tax as the boxes hold them now; otherwise the clerk is told and the save stops.
    bool NetAmountAgrees();
    bool CheckAllocationEntries();
    // The receipt's amount less the sum of its lump sums; 0 without the receipt.
    Currency GetRemainingRemittance(const QString& receiptNumber);
    // Payment mode: what the hospital-bill entries settle (payment, discount and tax)
    // against the account's open share of the hospital bill. Empty when they fit, else the
    // text naming both figures. (The fees have their own check, which no site setting lifts.)
    QString OverShareText() const;
    // The fee cells read as amounts, and what the save would write and post of them and of
    // the hospital bill within money's range: empty when the save may go on, else the
    // sentence (a fee cell past the range has the cursor put on it).
    QString SavedFiguresRefusal();
    // What the ledger lines of the admission carrying the receipt add up to; 0 when none.
    Currency GetAllocatedAmount(const QString& receiptNumber, const QString& admissionNumber);
    // What the receipt still holds: its amount less the hospital-bill and fee payments
    // already allocated from it and its lump sums; none when the receipt is not on file.
    std::optional<Currency> ReceiptLeft(const QString& receiptNumber);
    // The paying account's open share of this admission, part by part, and what the
    // receipt paid on each part, as the loading (or the save, inside its transaction) read
    // them.
    const AccountShareParts& ShareParts() const { return m_shareParts; }
    // What the entries settle: the hospital bill (in payment mode its payment, discount and
    // tax together; in adjustment mode the net amount) and each doctor's fee (in payment
    // mode the row's amount, tax and discount; in adjustment mode its amount).
    ShareEntries EnteredShares() const;
    void focusFeeAmount(const std::optional<QString>& code);
    // Before the save question: no discount or tax of the hospital bill without its Net
    // Amount, nor of a doctor's row without its Amount. Shows the refusal and puts the focus
    // on the missing amount; false when refused.
    bool DiscountAndTaxBesideTheirPayment();
    // Payment mode, read again inside the save's transaction: the receipt must hold what
    // the entries pay, and no doctor may be paid above what the account owes of his fee nor
    // the fees together above the account's share of them. Empty when the entries pass,
    // else the refusal to show.
    QString RefusalAgainstSavedAllocations();
    // What the receipt paid on this admission: to the doctor's fee, or to the hospital bill
    // when no doctor is named; earlier adjustments of it are off.
    Currency ReceiptPaid(const QString& receiptNumber, const QString& doctorCode = {});
    // Adjustment mode, read inside the save's transaction from the receipt's ledger lines:
    // no doctor and not the bill may be taken back more than the receipt paid them. Empty
    // when the entries pass, else the refusal to show, with the figure.
    QString RefusalAboveWhatTheReceiptPaid();
    // What every line of this allocation shares.
    AllocationContext LineContext() const;
    // Sends one line (its hospital number and user filled in here); false on any failure,
    // its text in `failure` when given, nothing shown.
    bool SaveAllocatedLine(AllocationLine line, QString* failure = nullptr);
    // The posting date (site QTN) and the lines of every fee row with a code and an amount;
    // false at the first failure. Lowers AccountBalance by each row's fee.
    bool SaveProfFeeLines(QString* failure = nullptr);
    // One receivable charge line of the admission; false on any failure, nothing shown.
    bool SaveARChargeLine(const QString& a1, const QString& a2, const QString& a3, const QString& a4, const QString& a5,
                          const QString& a6, const QString& a7, const QString& a8);

    // Controls, under their names.
    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLineEdit* txtPaymentCode = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIDNum = nullptr;
    std::array<QLineEdit*, 1> txtAccount{};
    QLineEdit* txtPatientName = nullptr;
    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtRemittance = nullptr;
    QLineEdit* txtHospBill = nullptr;
    QLineEdit* txtProfFee = nullptr;
    QLineEdit* txtDocNum = nullptr;
    QLineEdit* txtCheckNum = nullptr;
    std::array<QLineEdit*, 2> txtRemarks{};  // the code, the remark's text
    QPushButton* cmdRemark = nullptr;
    QLabel* lblModeOfPayment = nullptr;
    QLineEdit* txtModeOfPayment = nullptr;
    QLabel* lblORDate = nullptr;
    QDateEdit* dtpORDate = nullptr;
    QLineEdit* txtPaymentFor = nullptr;
    QCheckBox* chkVAT = nullptr;
    std::array<QLineEdit*, 4> txtAmount{};  // 0 net amount, 1 discount, 2 withholding tax, 3 amount
    QLabel* lblTaxPercent = nullptr;
    QLineEdit* txtTaxPercent = nullptr;
    ctlGrid* grdRevenueEntry = nullptr;
    QLineEdit* txtRevenueEntry = nullptr;  // the grid's entry box
    QPushButton* cmdExclude = nullptr;
    QLabel* lblPostingDate = nullptr;
    QDateEdit* dtpPostingDate = nullptr;
    QRadioButton* optAR = nullptr;
    QRadioButton* optOB = nullptr;
    std::array<QPushButton*, 2> cmdOptions{};  // "&Save", "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The fee grid's columns.
    enum FeeColumn { ColCode = 1, ColDescription = 2, ColTax = 3, ColDiscount = 4, ColAmount = 5, ColLoaded = 6, ColWithoutDoctor = 7, ColVat = 8 };

    frmAllocationPayment();
    void buildGrid();
    void Form_Load();
    void LoadAccountTotals(const QString& account, Currency& hospitalBill, Currency& profFee);
    void loadShareParts();
    void ShowWhatTheFeesStillOwe();
    void focusFeeAmountOf(int row);
    // The row pays a fee: it names a doctor, or it is a fee of the bill charged without one
    // (loaded from the bill with no code, marked in ColWithoutDoctor).
    bool FeeRow(int row) const;
    // A figure on a row that names no doctor and is no fee of the bill: refused, naming the
    // row, before the clerk is asked to save.
    bool NoFigureWithoutAFee();
    QDate storedDate(const QString& sql);

    // The hospital-bill boxes and their rules.
    void amountsIn();
    void amountsOut();
    bool amountEntered(int index);
    void amountChanged(int index);
    void amountEdited();
    void rateEntered();
    bool boxLeft(QWidget* box);
    bool remarkLeft();

    // The fee grid's events.
    void gridValidate(bool& cancel);
    void gridEnterCell(bool& cancel);
    bool lookUpDoctor(const QString& code);

    void cmdOptions_Click(int index);
    void Save();
    bool saveHospitalBillLines(QString* failure);
    bool updateReceivable(QString* failure);
    bool execute(const QString& sql, QString* failure);

    QString m_admissionNumber, m_remittance, m_checkNum, m_docNum, m_hospNum, m_accountNum, m_admDate, m_pxName;
    QString m_formType, m_collectorID, m_paymentDate, m_companyID;
    Currency m_accountHospitalBill;
    Currency m_accountProfFee;
    Currency m_accountBalance;
    bool m_accountHasShare = false;  // the bill was partitioned and the account has a share
    AccountShareParts m_shareParts;
    // The bill's change number as the opening read it, before the account's figures.
    accounts::HeldBillVersion m_version;

    HospitalBillAmounts m_amounts;
    bool m_applying = false;      // the window writes its own boxes
    QString m_netWorkedFrom;      // the Amount the Net Amount was last worked out from
    QString m_netWorked;          // and that Net Amount
    bool m_loaded = false;
    bool m_enterInGrid = false;   // the grid's entry is committed with Enter
    bool m_userMove = false;      // the next cell entered was chosen by the user
    SaveAwareLeaveChecks m_boxChecks{[this](QWidget* box) { return boxLeft(box); }};
};

}  // namespace ar
