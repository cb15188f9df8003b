#pragma once
// "Consolidation of In patient and OPD Charges": consolidates one out-patient visit of a
// patient into the same patient's in-patient admission. It shows the admission and the
// patient, lets the user choose a visit, shows the visit's bill and charge lines, checks
// the visit and asks the server to consolidate it with the visit's unpaid amount. The
// ledger sets AdmissionNumber and HospNum and calls ShowModal.
#include "platform/vb/Currency.h"

#include <QDialog>
#include <QList>
#include <QString>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ar {

class frmConsolidation : public QDialog {
    Q_OBJECT
public:
    static frmConsolidation& instance();
    static frmConsolidation* existing();

    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }
    void HospNum(const QString& value) { m_hospNum = value; }

    // Loads the admission (a failure is shown) and shows the window until it closes.
    void ShowModal();
    // A1.
    void Form_Load();
    // "...": A3.
    void cmdSearch_Click();
    // A4: the visit's bill, by its number.
    void LoadVisitBill();
    // 0 Consolidate (A5), 1 Close.
    void cmdOptions_Click(int index);

    // The visit's remembered unpaid hospital bill and professional fee.
    Currency UnpaidHospitalBill() const { return m_unpaidHospitalBill; }
    Currency ProfessionalFee() const { return m_profFee; }

    QLineEdit* txtHospNum = nullptr;
    QList<QLineEdit*> txtPxName;  // 0 last, 1 first, 2 middle name
    QLineEdit* txtBirthDate = nullptr;
    QLineEdit* txtAge = nullptr;
    QList<QRadioButton*> optSex;  // 0 "M", 1 "F"
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtDcrDate = nullptr;
    QLineEdit* txtBillingDate = nullptr;
    QLineEdit* txtCompany = nullptr;
    QLineEdit* txtHospitalBill = nullptr;
    QLineEdit* txtMedicalFee = nullptr;
    QLineEdit* txtTotalBill = nullptr;
    QLineEdit* txtOPDID = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLineEdit* txtOPDAdmDate = nullptr;
    QLineEdit* txtOPDDcrDate = nullptr;
    QLineEdit* txtOPDBillingDate = nullptr;
    QLineEdit* txtOPDCompany = nullptr;
    QLineEdit* txtOPDHospBill = nullptr;
    QLineEdit* txtOPDMedFee = nullptr;
    QLineEdit* txtOPDTotalBill = nullptr;
    QLineEdit* txtTotalPayment = nullptr;
    QTableWidget* grdList = nullptr;
    QList<QPushButton*> cmdOptions;  // 0 "&Consolidate", 1 "&Close"

private:
    frmConsolidation();
    void loadPatient();
    void showBills(const QString& number, QLineEdit* hospitalBill, QLineEdit* medicalFee, QLineEdit* totalBill);
    void consolidate();

    QString m_admissionNumber;
    QString m_hospNum;
    bool m_admissionOpened = false;
    Currency m_unpaidHospitalBill;
    Currency m_profFee;
};

}  // namespace ar
