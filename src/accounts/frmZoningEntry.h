#pragma once
// "Zoning Entry": records the zone of an admission or out-patient visit (the collection
// area of the patient's barangay) with the account's discharge date, hospital bill and
// medical fee. The caller sets HospNum and AdmissionNumber and calls Show, which loads the
// account and shows the window without waiting.
#include <QList>
#include <QMap>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;
class MaskedDateEdit;

class frmZoningEntry : public QWidget {
    Q_OBJECT
public:
    static frmZoningEntry& instance();
    static frmZoningEntry* existing();

    QString HospNum;
    QString AdmissionNumber;

    // Loads the account of HospNum and AdmissionNumber and shows the window, without
    // waiting or, when `modal`, until it closes. On a window already open it loads again,
    // so that what is saved is always the account on screen.
    void Show(bool modal = false);

    QLabel* lblTitle = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QList<QLineEdit*> txtPatientName;    // 0 last, 1 first, 2 middle name
    QMap<int, QLineEdit*> txtAddress;    // 0 house/street, 1 barangay, 3 town and province
    QLineEdit* txtZipCode = nullptr;
    MaskedDateEdit* txtAdmDate = nullptr;
    MaskedDateEdit* txtDcrDate = nullptr;
    QLineEdit* txtHospitalBill = nullptr;
    QLineEdit* txtMedicalFee = nullptr;
    QList<QLineEdit*> txtBarangay;       // 0 zone code, 1 barangay name
    QPushButton* cmdFind = nullptr;
    QList<QPushButton*> optOptions;      // 0 Save, 1 Cancel

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmZoningEntry();
    void Form_Load();
    void clearControls();
    bool barangayLeft();
    void save();
    void cancel();

    FocusLeaveChecks* m_checks = nullptr;
};

}  // namespace ar
