#pragma once
// "Salary Deduction Adjustment/Cancellation": finds payroll-deduction schedules by employee
// and period, loads one schedule's details, changes its amortization and number of
// payments (which give a new amount granted), or revokes it while the payroll has not taken
// it yet. File > Salary Deduction Adjustment/Cancellation shows it modally.
//
// The window also carries a patient hand-over (HospNum, AdmissionNumber) that fills a
// panel never shown, and employee and patient picks, which no caller uses.
#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ar {

// The revenue-centre codes LB, HS, XR, US, CT, AU, PT, NU and PA, compared exactly (case
// and blanks count): the sections whose lines carry items of their own.
bool IsRevenueCenterCode(const QString& code);

class frmPayrollDeductionCancel : public QDialog {
    Q_OBJECT
public:
    static frmPayrollDeductionCancel& instance();

    // List columns (list row 0 is the heading row).
    enum Column {
        ColCode = 1, ColEmployeeId, ColEmployeeName, ColIdNum, ColPatientName, ColAmortization, ColPayment, ColAmount,
        ColSequenceNum, ColUploaded, ColUploadedFlag, ColCount
    };

    // Hand-over values; nothing sets them.
    QString HospNum;
    QString AdmissionNumber;
    void SetFormType(const QString& value) { m_formType = value; }
    // The employee picker: true when an employee whose account is still on file was chosen.
    bool Validate(const QString& strSearch);
    // The patient picker: true when an admission with a bill to deduct was chosen.
    bool ValidatePatient(const QString& strName, const QString& strSearch);

    // The window's operations, as its events run them.
    void SearchSchedules();
    void LoadDetails();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdDel_Click();
    void cmdClose_Click();

    // Carried by the window, called by nothing.
    // Moves the list's current cell to the next column whose skip flag is off, wrapping to
    // the next row; on the last row says that entry is limited to 20 items and stays.
    void MoveToNextEntryCell();
    // The last transaction reference number, or empty text when there is none.
    QString GetLastRefNum();
    // Action 0: the save without its question; action 1: the close question; others nothing.
    void HandleActionKey(int action);

    // What the window keeps from a pick and from the hand-over.
    QString EmployeeAccount() const { return m_employeeAccount; }
    QString EmployeeName() const { return m_employeeName; }
    QString EmployeeId() const { return m_employeeId; }
    QString PatientIdNum() const { return m_patientIdNum; }
    QString PatientName() const { return m_patientName; }
    QString PatientClass() const { return m_patientClass; }
    QVariant LatestPayrollDate() const { return m_latestPayrollDate; }

    QLabel* lblTitle = nullptr;
    QDateEdit* StartDate = nullptr;
    QDateEdit* EndDate = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdFind = nullptr;
    QList<QRadioButton*> optSearch;       // 0 "Employee ID", 1 "Employee Last Name"
    QList<QRadioButton*> optPatientType;  // 0 "In - Patient", 1 "Out - Patient"
    QLineEdit* txtGross = nullptr;
    QTableWidget* grdEntry = nullptr;
    QLineEdit* txtPatName = nullptr;
    QLineEdit* txtEmpName = nullptr;
    QLineEdit* txtSequenceNum = nullptr;
    QLineEdit* txtAmortization = nullptr;
    QLineEdit* txtPayments = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* txtIsUploaded = nullptr;   // hidden
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdClose = nullptr;

    // The off-screen panel of the hand-over.
    QGroupBox* fraAdmissionInfo = nullptr;
    QGroupBox* fraPatientName = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QList<QLineEdit*> txtAccount;         // 0
    QList<QLineEdit*> txtPatientName;     // 0 last, 1 first, 2 middle name

    // The list's cell at list row `row` (1 is the first row under the headings).
    QString ListText(int row, int col) const;
    int ListRows() const;  // the heading row included
    int CurrentRow() const;  // list row
    void SetCurrentRow(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmPayrollDeductionCancel();
    void Form_Load();
    void HandOver();
    void LoadLatestPayrollDate();
    void SetupGrid();
    void setWidths();
    void ComputeTotalAmount();
    void RecomputeAmount();
    bool SaveAdjustment();
    void clearDetails(bool withFlag);
    void setEditing(bool on);
    void ReadCurrentColumn();

    bool m_loaded = false;
    QString m_formType;
    QString m_employeeAccount;
    QString m_employeeName;
    QString m_employeeId;
    QString m_patientIdNum;
    QString m_patientName;
    QString m_patientClass;
    QString m_loadedEmployeeId;  // column 2 of the row whose details are loaded
    QVariant m_latestPayrollDate;
    QVariant m_latestPayrollDate2;
    QList<bool> m_skip;
    QList<int> m_kind;
    QList<bool> m_flag;
};

void mnuSalaryDeductCancel_Click();

}  // namespace ar
