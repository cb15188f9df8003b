#pragma once
// "Manual Posting of Receivables": makes one admission or out-patient visit a receivable
// of this program by hand. It shows what the hospital's other programs know of the patient
// and the admission, lets the clerk complete the due date, an empty discharge date, empty
// guarantor fields, the paying account and the card, check and LOA amounts, and posts it
// all with one call of Billing..sp_Velk_ManualPosting in one transaction.
//
// The caller sets HospNum and AdmissionNumber and shows the window modally; it reads
// nothing back. An admission number "NEW" posts a new out-patient visit of the patient
// under a number issued at save time.
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"

#include <QDialog>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class MaskedDateEdit;

class frmManualPosting : public QDialog {
    Q_OBJECT

public:
    // The one window of the run, created on first use.
    static frmManualPosting& instance();
    // The window when it exists, else null.
    static frmManualPosting* existing();

    // Inputs, set before the window is shown; the window never changes them.
    QString HospNum() const { return m_hospNum; }
    void HospNum(const QString& value) { m_hospNum = value; }
    QString AdmissionNumber() const { return m_admissionNumber; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }

    // Controls, under their names; indexed families are arrays indexed as given.
    QLabel* lblHeading = nullptr;
    std::array<QLineEdit*, 3> txtPatientName{};   // last, first, middle name
    std::array<QLineEdit*, 4> txtAddress{};       // house/street, barangay, zip code, town and province
    std::array<QPushButton*, 3> cmdBuild{};       // 0 address, 2 account; there is no 1
    std::array<QLineEdit*, 5> txtGuarantor{};     // name, address, telephone, employer, employer's address
    std::array<QLineEdit*, 2> txtAccount{};       // the paying account's code and its name
    QLineEdit* txtCreditLimit = nullptr;
    QLineEdit* txtCheck = nullptr;
    QLineEdit* txtLOA = nullptr;
    QLineEdit* txtCard = nullptr;
    std::array<QLabel*, 4> lblCreditLimit{};      // credit limit, check, LOA, card
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtRoom = nullptr;
    MaskedDateEdit* txtAdmDate = nullptr;
    MaskedDateEdit* txtDcrDate = nullptr;
    MaskedDateEdit* txtDueDate = nullptr;
    MaskedDateEdit* txtBillingDate = nullptr;
    std::array<QPushButton*, 2> optOptions{};     // "&Save", "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmManualPosting();

    void Form_Load();
    void clearFields();
    void fillFromAdmission();
    void fillFromOutPatient();
    void fillFromPatientRecord();
    void loadDueDate(const QDate& dischargeDate);
    void loadCreditLimit();
    void setFieldStates();
    void recomputeCreditLimit();

    // The checks made when the focus leaves a box; false keeps the focus there.
    bool boxLeft(QWidget* box);
    bool dischargeLeft();
    bool dueDateLeft();

    void Save();
    void Cancel();
    QString postingStatement(const QString& postingNumber) const;

    QString m_hospNum;
    QString m_admissionNumber;
    QString m_postingNumber;
    QString m_loadedAccount;  // the bill's account as the window read it
    QString m_age;
    // The bill's change number as the window read it: an edit is not saved over another copy's
    // change of the bill's account, partition or guarantee figures.
    accounts::HeldBillVersion m_version;
    // The edit as the window showed it when it opened: a save that changed nothing writes nothing.
    QString m_loadedPosting;
    bool m_loaded = false;
    bool m_closing = false;
    // Whether the admission and billing dates were blank at load: only such a date follows
    // an accepted discharge date.
    bool m_admissionFollowsDischarge = false;
    bool m_billingFollowsDischarge = false;
    // The boxes' checks on leaving; a box left for the Save button is checked by it.
    SaveAwareLeaveChecks m_boxChecks{[this](QWidget* box) { return boxLeft(box); }};
};

}  // namespace ar
