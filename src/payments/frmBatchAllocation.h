#pragma once
// "Company Payment (Batch Allocation)": a company's lump-sum payment, one official receipt,
// allocated over the patients of one invoice of the company or over patients added one by
// one. Each patient row takes a hospital-bill payment, discount and withholding tax; the
// doctors' part of each row is set in the professional-fee deduction window. The patients
// and doctors of the batch are the user's work rows on the server.
//
// "Allocate Payments" writes the batch in one transaction, after reading the receipt again
// inside it: every row's lines, the receivable stamps, then the doctors' part from the
// work rows (those of patients no longer listed set to nothing first). A failure keeps
// nothing and leaves the window as it was; success empties it.
#include "platform/vb/Currency.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class Connection;
class Recordset;
class ctlGrid;
struct DoctorsSet;

class frmBatchAllocation : public QDialog {
    Q_OBJECT

public:
    static frmBatchAllocation& instance();
    static frmBatchAllocation* existing();

    // Checks the rows and the payments against the receipt; sets EntriesValid.
    void ValidateEntries();
    bool EntriesValid() const { return m_entriesValid; }
    // Empties every data row and leaves one.
    void ClearGrid();
    // Lists the user's work rows of the type ("A", "I", "O") in place of the rows shown.
    void LoadPatientList(const QString& patientType);
    // Recomputes the rows and fills the summaries.
    void GetTotal();
    void InitializeTable();
    bool CheckInvoice();
    // The totals the professional-fee deduction window hands back.
    Currency FP() const { return m_fp; }
    void FP(const Currency& value) { m_fp = value; }
    Currency FD() const { return m_fd; }
    void FD(const Currency& value) { m_fd = value; }
    Currency ProfTax() const { return m_profTax; }
    void ProfTax(const Currency& value) { m_profTax = value; }
    bool CheckInvoiceByIDNum();
    // Shows the batch picker; true when the patient chosen is one of the work rows.
    bool ValidatePatient(const QString& admission);
    void LoadPatientListByIDNum();
    bool CheckNonInvoiceByIDNum();

    // The commands, as their buttons and keys run them.
    void cmdLoad_Click();
    void cmdReceipt_Click();
    void cmdReset_Click();
    void cmdSearchAccount_Click();
    void cmdSearchPatient_Click();
    void cmdCancel_Click();
    void cmdApply_Click();
    void cdmDelete_Click();
    // Empties the signed-in user's work rows; done when the window opens and closes.
    void ClearWorkRows();
    void cmdAllocate_Click();
    void optType_Click(const QString& patientType);
    // The grid's events.
    void grdPatient_EnterCell();
    void grdPatient_LostFocus();
    void grdPatient_Browse();

    // The patient type the options select: "I", "O" or "A".
    QString SelectedPatientType() const;

    QLineEdit* txtORNumber = nullptr;
    QPushButton* cmdReceipt = nullptr;
    QPushButton* cmdReset = nullptr;
    QLineEdit* txtReceiptDate = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* txtUnAllocatedAmount = nullptr;
    QLineEdit* txtInvoiceNumber = nullptr;
    QPushButton* cmdLoad = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QLineEdit* txtCompany = nullptr;
    QLabel* lblCompanyID = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optIn = nullptr;
    QRadioButton* OptOut = nullptr;
    QLineEdit* txtAccount = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QPushButton* cmdSearchAccount = nullptr;
    QPushButton* cmdSearchPatient = nullptr;
    QRadioButton* optAccount = nullptr;
    QLineEdit* txtDiscount = nullptr;
    QLineEdit* txtWtax = nullptr;
    QCheckBox* chkNetAmount = nullptr;
    QPushButton* cmdApply = nullptr;
    QGroupBox* fraList = nullptr;
    ctlGrid* grdPatient = nullptr;
    QLineEdit* txtHB = nullptr;
    QLineEdit* txtCP = nullptr;
    QLineEdit* txtCD = nullptr;
    QLineEdit* txtWT = nullptr;
    QLineEdit* txtHBBal = nullptr;
    QLineEdit* txtPF = nullptr;
    QLineEdit* txtFP = nullptr;
    QLineEdit* txtFD = nullptr;
    QLineEdit* txt66 = nullptr;
    QLineEdit* txtPFBal = nullptr;
    QPushButton* cmdAllocate = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cdmDelete = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmBatchAllocation();
    // Runs a command; a failing statement shows its text.
    void guarded(const std::function<void()>& command);
    void emptyReceipt();
    void emptyInvoiceDetails();
    void showInvoiceDetails(const Recordset& rs);
    // The invoice check of either number: false, with `cancelled` shown, for a cancelled one.
    bool checkInvoice(const QString& number, const QString& cancelled);
    // Writes the batch in one transaction; true when committed.
    bool saveBatch();
    // The refusal of the first row the account's parts or money's range do not allow, read
    // on `db`; empty when every row fits. Hands back what each admission's doctors settle.
    QString shareRefusal(Connection& db, const QString& user, std::map<QString, DoctorsSet>& doctorsSet);

    QString m_selectedIDNum;
    QString m_selectedInvoiceNum;
    bool m_entriesValid = false;
    Currency m_fp, m_fd, m_profTax;
    bool m_loaded = false;
};

}  // namespace ar
