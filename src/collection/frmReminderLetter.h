#pragma once
// "Collection Notice": the collection letters of the admission open in the patient's
// ledger: the first, second and third collection notices, the demand letter, the final
// notice and the reminder letter. On opening it offers the next of the first three notices
// by the account's reminder stamps; each letter's notice (payee, address, amounts, dates,
// settlement) is stored per admission and letter, loaded when the letter is chosen and
// stored again by Save, which then previews the letter and stamps the account after the
// first and second notices and the reminder letter. The ledger sets the inputs and shows
// the window modally.
#include "ReminderLetterLists.h"
#include "platform/vb/Currency.h"

#include <QDialog>
#include <QString>

#include <array>

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class FocusLeaveChecks;
class Recordset;

class frmReminderLetter : public QDialog {
    Q_OBJECT
public:
    static frmReminderLetter& instance();
    static frmReminderLetter* existing();

    // Inputs, set by the ledger before showing the window.
    QString AdmissionNumber;
    QString Address1;
    QString Address2;
    // Money, exact: the admission's hospital bill and doctors' fees still owed.
    Currency HospitalBill;
    Currency ProfFee;
    QString PatientName;
    QString ConfinementDate;
    void LastName(const QString& value) { m_lastName = value; }
    QString LastName() const { return m_lastName; }

    // The type code of the letter in view: "1" to "5", empty before a letter is chosen.
    QString NoticeType;

    // Stores the notice of the letter in view; false, nothing written, when an amount is
    // refused (the message shown and the focus put into the box).
    bool SaveNotice();
    // The statement SaveNotice runs: 26 values, 56 at KXRB.
    QString SaveNoticeStatement() const;
    // What the window shows, for the letter's list of values.
    ReminderLetterValues Values() const;

    // Runs the button of this index as its click does: 0 Save, 1 Cancel, 2 OK, 3 Doctors.
    void cmdOptions_Click(int index);
    // Chooses the letter of this option as a click on it does.
    void optReminderOption_Click(int index);
    // The checks on leaving the amount due and the interest: false keeps the focus there.
    bool txtAmount_Validate();
    bool txtInterest_Validate();

    // Row r of the doctors' fee rows (1 to 20): the indexes of its name and amount boxes.
    static int DoctorNameBox(int row) { return 10 * ((row - 1) / 5) + (row - 1) % 5; }
    static int DoctorAmountBox(int row) { return DoctorNameBox(row) + 5; }
    // The fee line's ItemID that a name box carries.
    QString Tag(int box) const;

    // Controls, under their names.
    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QLabel* lblAdmissionNum = nullptr;
    QLabel* lblPatientName = nullptr;
    QLabel* lblConfinement = nullptr;
    QLineEdit* txtPayeeName = nullptr;
    QLineEdit* txtAddress1 = nullptr;
    QLineEdit* txtAddress2 = nullptr;
    std::array<QRadioButton*, 6> optReminderOption{};
    QLineEdit* txtAmount = nullptr;
    QDateEdit* txtDueDate = nullptr;
    QDateEdit* txtNoticeDate = nullptr;
    QLineEdit* txtHBPF = nullptr;
    QLabel* lblSettlement = nullptr;
    QLineEdit* txtSettlement = nullptr;
    QLabel* lblInterest = nullptr;
    QLineEdit* txtInterest = nullptr;
    QLabel* lblAsOF = nullptr;
    QDateEdit* txtAccountAsOf = nullptr;
    QLabel* lblTotalAmount = nullptr;
    QLineEdit* txtTotalAmount = nullptr;
    QLabel* lblTotalAmountAsOf = nullptr;
    QDateEdit* txtTotalAmountAsof = nullptr;
    QLabel* lblInterestFrom = nullptr;
    QDateEdit* txtInterestFrom = nullptr;
    QLabel* lblInterestTo = nullptr;
    QDateEdit* txtInterestTo = nullptr;
    QGroupBox* fraDoctors = nullptr;
    std::array<QLineEdit*, 40> txtFileValue{};
    std::array<QPushButton*, 4> cmdOptions{};

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmReminderLetter();
    void buildWindow();
    void Form_Load();
    void ShowDesignState();
    void ShowNoticeFields(const QString& letterName);
    void LoadDoctorFees();
    void LoadFirstNotice(QString& noticeType);
    void LoadSecondNotice(QString& noticeType);
    void LoadThirdNotice(QString& noticeType);
    void LoadDemandLetter(QString& noticeType);
    // Opens the stored notice of the type; false, with the new notice's defaults shown,
    // when there is none.
    bool OpenNotice(const QString& noticeType, Recordset& rs);
    void ShowNewNoticeDefaults();
    void SaveAndPrint();
    int ChosenOption() const;
    bool RecomputeTotal();
    // The first amount box whose text is neither empty nor a number, or null.
    QLineEdit* UnreadableAmountBox() const;

    QString m_lastName;
    QButtonGroup* m_options = nullptr;
    FocusLeaveChecks* m_checks = nullptr;
    bool m_loaded = false;
};

}  // namespace ar
