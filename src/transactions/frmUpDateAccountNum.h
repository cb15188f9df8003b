#pragma once
// "Account Number Update": changes the primary paying account of one admission or
// out-patient visit to another company or HMO account, or to the patient's own hospital
// number for a personal account. The caller sets HospNum and AdmissionNumber ("NEW" loads
// nothing) and calls Show; showing it again while it is open loads the new hand-over, so
// that what is saved is always the admission on screen. The account update and the
// receivable refresh are stored in one transaction.
#include "accounts/LedgerSupport.h"

#include <QList>
#include <QMap>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;
class MaskedDateEdit;

class frmUpDateAccountNum : public QWidget {
    Q_OBJECT
public:
    static frmUpDateAccountNum& instance();
    static frmUpDateAccountNum* existing();

    void HospNum(const QString& value) { m_hospNum = value; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }

    // Loads the hand-over (a failure is shown) and shows the window, without waiting or,
    // when `modal`, until it closes.
    void Show(bool modal = false);
    // L1 to L7.
    void Form_Load();

    // The new account code's check on leaving either box; false keeps the focus there.
    bool txtAccount_Validate();
    void cmdBuild_Click();
    // Save (0) and Cancel (1).
    void optOptions_Click(int index);

    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QLineEdit* txtCompany = nullptr;
    QLineEdit* txtRoom = nullptr;
    MaskedDateEdit* txtAdmDate = nullptr;
    MaskedDateEdit* txtDcrDate = nullptr;
    QList<QLineEdit*> txtPatientName;  // 0 last, 1 first, 2 middle name
    QMap<int, QLineEdit*> txtAddress;  // 0 house/street, 1 barangay, 3 town and province
    QLineEdit* txtZipCode = nullptr;
    QList<QLineEdit*> txtGuarantor;    // name, address, telephone, employer, employer's address
    QList<QLineEdit*> txtAccount;      // 0 the new code, 1 its name
    QMap<int, QPushButton*> cmdBuild;  // 2 the company look-up
    QList<QPushButton*> optOptions;    // 0 Save, 1 Cancel

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    frmUpDateAccountNum();
    void loadAdmission();
    void loadVisit();
    void save();
    void focusNewCode();
    // What the clerk is told beside "Data successfully saved!" when an account that paid on the
    // bill keeps its money there and the bill is shared; empty otherwise.
    static QString SharedBillNote(const QString& admission);

    QString m_hospNum;
    QString m_admissionNumber;
    // The bill's change number as this window read it: the change is not saved over another
    // copy's change of the bill's account or partition made since.
    accounts::HeldBillVersion m_version;
    FocusLeaveChecks* m_checks = nullptr;
};

}  // namespace ar
