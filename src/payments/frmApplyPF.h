#pragma once
// Applies part of a discharged patient's deposit to the doctors' professional fees of one
// admission: each doctor's payment starts at the fee balance; "&Save" writes, per doctor
// with a payment, the deposit side "AF" and the fee payment "FP" under the document number
// typed, all in one transaction. A payment below zero or above the doctor's balance is
// refused as typed, and a save above the deposit or with nothing to apply writes nothing.
#include "accounts/LedgerSupport.h"
#include "platform/vb/Currency.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class ctlGrid;

class frmApplyPF : public QDialog {
    Q_OBJECT

public:
    static frmApplyPF& instance();
    static frmApplyPF* existing();

    // The admission handed over by the list; shows it and loads its doctors.
    void InitializeParms(const QString& pstrIDNum, const QString& pstrHospNum, const QString& pstrAccountNum,
                         const Currency& pdblHospitalBill, const Currency& pdblDeposit, const Currency& pdblProfFee,
                         const QString& pdblPxName);
    // Shows the window modally.
    void LoadForm();
    // Writes one refund voucher; a failure shows its text followed by ". Data is not
    // successfully saved. Please try again." and answers false.
    bool SaveRefundVoucher(const QString& fstrVoucherNum, const QString& fstrIDNum, const QString& fstrHospNum,
                           const Currency& dRefundAmount, const QString& fstrRefundType, const QString& fstrDoctorID,
                           const QString& fstrAccountNum, const Currency& dWithHoldingTax, const QString& fstrRecepient,
                           const QString& fstrRelationship);
    void LoadDoctorGrid();

    void cmdIssue_Click();
    void cmdExit_Click();
    // The grid's validate event for the cell being stored; true refuses it.
    bool PaymentRefused(const QString& typed, int row);

    QString HospNum() const { return m_hospNum; }
    QString AccountNum() const { return m_accountNum; }
    Currency HospitalBill() const { return m_hospitalBill; }

    QLabel* lblHospBill = nullptr;
    QLabel* lblDeposit = nullptr;
    QLabel* lblProfFee = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtPxName = nullptr;
    QLineEdit* txtRvNum = nullptr;
    ctlGrid* grdDoctor = nullptr;
    QPushButton* cmdIssue = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmApplyPF();

    QString m_idNum, m_hospNum, m_accountNum, m_pxName;
    Currency m_hospitalBill;
    Currency m_deposit;
    // The bill's change number as the window read it, before the doctors' balances.
    accounts::HeldBillVersion m_version;
};

}  // namespace ar
