#pragma once
// "Patient/Company Profile": enters a person into the hospital's patient master file, or
// edits an existing entry, through the patient record of the patient component; the
// linked patient number is written by the window itself. The caller sets HospNum (empty
// for a new patient) and shows the window modally.
#include <QDialog>
#include <QList>
#include <QMap>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class FocusLeaveChecks;
class MaskedDateEdit;

class frmPatientProfile : public QDialog {
    Q_OBJECT
public:
    static frmPatientProfile& instance();
    static frmPatientProfile* existing();

    // The patient handed over: empty for a new entry; a name search replaces it.
    QString HospNum;

    QLabel* lblTitle = nullptr;
    QLabel* lblTitleShadow = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* fraName = nullptr;
    QGroupBox* fraAddress = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtLinkNum = nullptr;
    QList<QLineEdit*> txtPatientName;     // 0 last, 1 first, 2 middle name
    QList<QPushButton*> cmdBuild;         // 0 zip code, 1 religion, 2 account, 3 nationality, 4 name search
    QMap<int, QLineEdit*> txtAddress;     // 0 house/street, 1 barangay, 3 town and province
    QLineEdit* txtZipCode = nullptr;
    MaskedDateEdit* txtBirthDate = nullptr;
    QLineEdit* txtBirthPlace = nullptr;
    QList<QLineEdit*> txtNationality;     // 0 code, 1 description
    QList<QRadioButton*> optSex;          // 0 Male, 1 Female
    QList<QLineEdit*> txtReligion;        // 0 code, 1 description
    QComboBox* cboCivilStatus = nullptr;
    QLineEdit* txtSSSNum = nullptr;
    QList<QLineEdit*> txtAccount;         // 0 account number, 1 company
    QLineEdit* txtSpouseName = nullptr;
    QLineEdit* txtFathersName = nullptr;
    QLineEdit* txtMothersName = nullptr;
    QList<QPushButton*> optOptions;       // 0 Save, 1 Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmPatientProfile();
    void Form_Load();
    void clearControls();
    void fillFromRecord();
    void loadLinkNumber(const QString& hospNum);
    void LoadFoundPatient();
    void searchName();
    void save();
    void cancel();
    bool ValidateProfile();
    bool SaveProfile();

    // Checks run when the focus leaves a box; false keeps the focus there.
    bool hospNumLeft();
    bool birthDateLeft();
    bool zipCodeLeft();
    bool religionLeft();
    bool nationalityLeft();
    bool accountLeft();
    // The account number and company the box showed before the last typing: a refused code
    // brings them back, so that the save never stores a value the clerk was not shown.
    QString m_accountBefore[2];

    FocusLeaveChecks* m_checks = nullptr;
    bool m_loaded = false;
    // Whether the shared patient record holds the patient on screen, so that a save keeps
    // the fields the window does not show; otherwise the save starts from an empty record.
    bool m_recordLoaded = false;
};

}  // namespace ar
