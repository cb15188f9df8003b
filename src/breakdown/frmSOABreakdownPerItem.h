#pragma once
// The per-item breakdown of one admission's bill among its paying accounts: for the account
// chosen in the list (an HMO or company taken from the patient's ledger), each hospital
// charge item and each doctor's fee with the account's share, the totals against the
// account's partition amount, and the save of the shares after checking them against what
// the admission's other accounts already took of the same items.
//
// The statement window opens it modally and reads PrintSOA, gBreakdownAccountName and
// gBreakdownAccountNum when it closes. The window below the visible area keeps the working
// fields (the chosen account's number, the primary and secondary totals, the admission's
// balances) as hidden controls that the window fills and reads.
//
// Saving asks every question and makes every check first, then writes the lines, the
// partition row, the fee moves and the summary in one transaction.
#include "accounts/LedgerSupport.h"
#include "platform/vb/Currency.h"

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ar {

class ctlGrid;
class FocusLeaveChecks;
class PartitionSlots;

class frmSOABreakdownPerItem : public QDialog {
    Q_OBJECT

public:
    static frmSOABreakdownPerItem& instance();
    static frmSOABreakdownPerItem* existing();

    // Public members, in their order.
    void HospNumber(const QString& value) { m_hospNumber = value; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }
    void AccountNum(const QString& value) { m_accountNum = value; }
    void AccountName(const QString& value) { m_accountName = value; }
    // True when the user ended with printing or saving.
    bool PrintSOA() const { return m_printSOA; }
    // Locks the hospital charges' share column while the chosen account holds allocations.
    void ValidateHMO();
    // Shows the primary account and sets up both grids.
    void Refresh_Data();
    // Always false once the window has loaded; nothing reads it.
    bool Estimated() const { return m_estimated; }
    // Partition amount less the allocated total.
    void ComputeBalance();
    // The chosen account's shares of the bill, and the rest for the secondary account.
    void ComputeTotal();
    // The same with the chosen account as the secondary one; nothing calls it.
    void ComputeTotalPersonal();

    // One paying account of the admission, taken from the patient's ledger: slot 0 is the
    // primary account, slots 1 to 5 the ledger's other payers.
    struct PayerSlot {
        QString name;        // PayerName
        Currency amount;     // PayerAmount
        QString accountNum;  // PayerAccountNum
        QString ledgerName;  // the ledger's name box that a list entry must equal
    };
    const std::array<PayerSlot, 6>& PayerSlots() const { return m_payers; }

    // An entry of the account list chosen (also the load's own first choice).
    void cboAccount_Click();
    // The account list's text edited: only the two globals take it.
    void cboAccount_Change();
    // "Apply All" clicked, the box already in its new state.
    void chkHMO_Click();
    // "Multiple Company" clicked.
    void chkMultipleCompany_Click();
    // The secondary account box left: false when the focus goes back into it.
    bool txtAccount_Validate();
    // "&Reset Allocation", "P&rint Only", "&Save", "&Close".
    void cmdReset_Click();
    void cmdPrint_Click();
    void optOptions_Click();
    void optOptionsCancel_Click();

    // Controls, under their names.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    ctlGrid* grdHospCharges = nullptr;
    ctlGrid* grdProfFee = nullptr;
    QComboBox* cboAccount = nullptr;
    QLineEdit* txtPartitionAmount = nullptr;
    QLineEdit* HMOAmount = nullptr;
    QLineEdit* HMOBalance = nullptr;
    QCheckBox* chkHMO = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* optOptions = nullptr;
    QPushButton* optOptionsCancel = nullptr;
    // The working fields below the visible area.
    QWidget* fraWorkingFields = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLineEdit* txtPrimaryAccountNum = nullptr;
    QLineEdit* txtPrimaryAccountName = nullptr;
    QLineEdit* txtPrimaryHB = nullptr;
    QLineEdit* txtPrimaryPF = nullptr;
    QLineEdit* txtHMOAmount = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* txtAccount = nullptr;
    QPushButton* cmdBuild = nullptr;
    QLineEdit* txtCompany = nullptr;
    QLineEdit* txtSecondaryHB = nullptr;
    QLineEdit* txtSecondaryPF = nullptr;
    QLineEdit* txtExcess = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLineEdit* txtHospitalBill = nullptr;
    QLineEdit* txtProfFee = nullptr;
    QCheckBox* chkMultipleCompany = nullptr;
    QLineEdit* txtExcessHB = nullptr;
    QLineEdit* txtExcessPF = nullptr;

    // What a check of one grid's shares found.
    enum class CheckOutcome { NoShare, Accepted, Refused };

    // Routines nothing calls: both clearing procedures for the admission (in one
    // transaction), the admission's incremental gross (0 without a row), and the totals of
    // the hospital charges' group rows (rows without a revenue code) by group key.
    void ClearItemHMOAllocation();
    double LoadItemIncrementalGross();
    void ComputeItemGroupTotals();
    void ComputeItemGroupTotal(const QString& groupKey);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmSOABreakdownPerItem();

    void guarded(const std::function<void()>& work);
    void Form_Load();
    void resetControls();
    void SetupItemGrids();
    void LoadItemCharges();
    void LoadItemFees();
    void loadAccount();
    // The six payers as the ledger shows them: name, account and the amount in its box.
    void fillPayerSlots();
    void chooseAccount();
    void lineEdited(bool hospitalCharge);
    // A hospital-charge line's Excess: Amount less Discount, PHIC and HMO/Comp.
    void setChargeExcess(int row);
    QString LookupCompanyName(const QVariant& accountNumber);

    // The checks and the save.
    struct OtherAllocation {
        QVariant excessHMO;  // null when the row has none
        QVariant hmo;
    };
    // The latest allocation of the item to another account of the admission, read once per
    // save: by the check's statement, else by the save's own.
    std::optional<OtherAllocation> otherAllocation(const QString& revenueID, const QString& itemID, bool forCheck);
    CheckOutcome CheckItemCharges();
    CheckOutcome CheckItemFees();
    CheckOutcome checkGrid(const ctlGrid* grid, int itemCol, int nameCol, int shareCol);
    QStringList SaveItemCharges(const QString& transDate);
    QStringList SaveItemFees(const QString& transDate, bool partition);
    QString lineStatement(const QStringList& arguments) const;
    Currency excessHMO(const QString& revenueID, const QString& itemID, const Currency& share, const Currency& lineExcess);
    QDateTime GetServerDate();

    FocusLeaveChecks* m_checks = nullptr;
    bool m_loaded = false;

    QString m_hospNumber;
    QString m_admissionNumber;
    QString m_accountNum;
    QString m_accountName;
    bool m_printSOA = false;
    bool m_estimated = false;

    // The admission's multiple-company row as the load read it.
    Currency m_primaryAmount;
    Currency m_hospBill1;
    Currency m_profFee1;
    Currency m_account1Amount;
    QString m_account1;
    bool m_noMultipleCompanyRow = true;
    // The bill's change number as this window read it: nothing is saved over another copy's
    // change made since.
    accounts::HeldBillVersion m_version;
    // Each line's share (the one figure the clerk types) as the account's grids showed it when
    // loaded, by row: only a line whose share changed is stored again.
    QHash<int, QString> m_loadedChargeShares;
    QHash<int, QString> m_loadedFeeShares;
    bool m_directPartitionAccepted = false;

    std::array<PayerSlot, 6> m_payers;
    QHash<QString, std::optional<OtherAllocation>> m_otherAllocations;
};

}  // namespace ar
