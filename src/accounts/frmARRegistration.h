#pragma once
// "Beginning Balance (Account Info)": registers, in one save, a confinement or an
// out-patient consultation that leaves the hospital with a balance and is not in this
// program yet. The patient is an existing one found through the master patient search or
// a new one; the save writes the master record, takes a new admission number, posts the
// receivable and writes the hospital bill and the doctors' professional fees as charge
// lines, all in one transaction.
//
// The main window shows it without waiting and sets nothing on it; choosing the command
// again while it is open brings the same registration forward. Every opening after a
// close starts a fresh registration.
#include "accounts/AccountWindowKit.h"

#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;

namespace ar {

class MaskedDateEdit;
class ProfFeeGrid;
class ctlGrid;

class frmARRegistration : public QWidget {
    Q_OBJECT

public:
    // The one window of the run, created on first use.
    static frmARRegistration& instance();
    // The window when it exists, else null.
    static frmARRegistration* existing();

    // Empties the fee grid and sets it up again.
    void ClearDetails();
    // True when the date text is blank (empty, or the empty mask) and blank is allowed, or
    // when it is a date between the earliest and the latest date, both included. A bound
    // that is blank or no date sets no bound.
    bool ValidateDate(const QString& dateText, const QString& earliestDate, const QString& latestDate, bool blankAllowed) const;

    // Controls, under their names; indexed families are arrays indexed as given.
    QLabel* lblHeading = nullptr;
    std::array<QLineEdit*, 3> txtPatientName{};  // last, first, middle name
    std::array<QPushButton*, 5> cmdBuild{};      // 0 zip code, 1 master search, 2 account, 3 nationality, 4 religion
    std::array<QLineEdit*, 2> txtAccount{};      // the paying account's code and its name
    QLineEdit* txtHospNum = nullptr;
    QDateEdit* dtpAdmDate = nullptr;
    QDateEdit* dtpDcrDate = nullptr;
    QLineEdit* txtBirthPlace = nullptr;
    std::array<QLineEdit*, 2> txtNationality{};  // code, description
    std::array<QLineEdit*, 2> txtReligion{};     // code, description
    std::array<QLineEdit*, 4> txtAddress{};      // 0 house/street, 1 barangay, 3 town and province; there is no 2
    QLineEdit* txtZipCode = nullptr;
    MaskedDateEdit* txtBirthDate = nullptr;
    std::array<QRadioButton*, 2> optSex{};       // "Male", "Female"
    QComboBox* cboCivilStatus = nullptr;
    QLineEdit* txtSSSNum = nullptr;
    QLineEdit* txtAge = nullptr;
    QComboBox* cboPatientType = nullptr;
    QLineEdit* txtAmount = nullptr;
    ctlGrid* grdProfFee = nullptr;
    std::array<QPushButton*, 2> cmdOptions{};    // "&Save", "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmARRegistration();

    void Form_Load();
    void MasterSearch();
    void fillFromMasterFile();

    // The checks made when the focus leaves a box; false keeps the focus there.
    bool boxLeft(QWidget* box);
    bool listingLeft(QLineEdit* codeBox);
    bool nameLeft(int index);
    bool birthDateLeft();
    bool ageLeft();
    bool amountLeft();

    bool namesEntered();
    bool entryChecked();
    void Save();
    // The numbers, the master record, the posting and the charge lines in one transaction;
    // `numberRefused` tells a number that could not be issued (already told the user).
    bool saveInTransaction(const QString& patientType, bool& numberRefused);

    QString patientTypeLetter() const;
    QString sexCode() const;
    QString civilStatusCode() const;

    ProfFeeGrid* m_fees = nullptr;
    QButtonGroup* m_sexGroup = nullptr;
    QString m_hospNum;         // the patient's; empty for a new patient until the save issues one
    QString m_admissionNumber; // issued anew at every save
    bool m_hospNumIssued = false;  // m_hospNum was issued by a save, not found by the master search
    // The last and middle names whose spelling question was answered, by box index.
    std::array<QString, 3> m_spellingAnswered{};
    bool m_loaded = false;
    // The boxes' checks on leaving; a box left for the Save button is checked by it.
    SaveAwareLeaveChecks m_boxChecks{[this](QWidget* box) { return boxLeft(box); }};
};

}  // namespace ar
