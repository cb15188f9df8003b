#pragma once
// "Salary Deduction": prepares payroll-deduction schedules. Each grid row is one schedule:
// an employee picked by the Code column repays the hospital bill of an admission picked by
// the ID Num column, through a number of equal deductions from salary; the window computes
// the amortization. All rows of a save share one period, from a start date to an end date
// on a payroll date. Saving checks the rows against the schedules and the payroll's
// deductions on the server and records them all, or none. Print shows the salary-deduction
// report of the batch starting on the start date.
//
// File > Salary Deduction shows it modally; each showing starts empty.
#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class ctlGrid;
class FocusLeaveChecks;

class frmPayrollDeduction : public QDialog {
    Q_OBJECT
public:
    static frmPayrollDeduction& instance();

    // Grid columns.
    enum Column {
        ColCode = 1, ColEmployeeId, ColEmployeeName, ColIdNum, ColPatientName, ColGranted, ColPayment, ColAmortization,
        ColCount
    };
    static constexpr int kEntryRows = 20;

    // Hand-over values that no caller sets; the first two are shown in the hidden panel.
    QString HospNum;
    QString AdmissionNumber;
    void SetFormType(const QString& value) { m_formType = value; }

    // True when any of columns 1 to 8 of the row holds text other than blanks.
    bool QualifiedRow(int intRow) const;
    // The employee picker on the text typed in a Code cell: true when an employee was
    // chosen whose account is still on file; the account code, name and employee ID are kept.
    bool Validate(const QString& strSearch);
    // The patient picker on the text typed in an ID Num cell, for patient type "1" or "2"
    // and the employee's account: true when an admission was chosen that still has a bill to
    // deduct; its number, patient name and bill are kept.
    bool ValidatePatient(const QString& strName, const QString& strSearch, const QString& strAccountNum);

    // The checks and buttons, as the window's events run them.
    void EndDate_LostFocus();
    void cmdOptions_Click(int Index);

    // What the picks kept.
    QString EmployeeAccount() const { return m_employeeAccount; }
    QString EmployeeName() const { return m_employeeName; }
    QString EmployeeId() const { return m_employeeId; }
    QString PatientIdNum() const { return m_patientIdNum; }
    QString PatientName() const { return m_patientName; }
    QDate DefaultPayrollDate() const { return m_defaultPayrollDate; }

    QLabel* lblTitle = nullptr;
    QLabel* lblInstruction = nullptr;
    QDateEdit* StartDate = nullptr;
    QDateEdit* EndDate = nullptr;
    QList<QRadioButton*> optPatientType;  // 0 "In - Patient", 1 "Out - Patient"
    QLineEdit* txtGross = nullptr;
    ctlGrid* grdEntry = nullptr;
    QLineEdit* txtEntry = nullptr;        // the grid's cell editor
    QList<QPushButton*> cmdOptions;       // 0 Save, 1 Close, 2 Delete Row, 3 Print Only

    // The hidden panel that only the hand-over values reach.
    QGroupBox* fraAdmissionInfo = nullptr;
    QGroupBox* fraPatientName = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QList<QLineEdit*> txtAccount;         // 0
    QList<QLineEdit*> txtPatientName;     // 0 last, 1 first, 2 middle name

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmPayrollDeduction();
    void Form_Load();
    void SetupGrid();
    void SetPatientType(int index);
    void grdEntry_ValidateEntry(bool& cancel);
    void grdEntry_EnterCell();
    void grdEntry_RowLimit();
    void enterAction(int row, int col, bool& cancel);
    void ComputeAmortization(int row);
    // Shows the sum of the amounts granted in Total Amount, or, when that sum is past what
    // money holds, leaves the box as it was and answers false.
    bool ComputeTotalAmount();
    bool ValidateListAmounts();
    void SaveEntries();
    void DeleteRow();
    void PrintReport();

    FocusLeaveChecks* m_checks = nullptr;
    bool m_loaded = false;
    QDate m_defaultPayrollDate;
    QString m_formType;
    QString m_employeeAccount;
    QString m_employeeName;
    QString m_employeeId;
    QString m_patientIdNum;
    QString m_patientName;
    double m_patientBill = 0;
};

void mnuSalaryDeduction_Click();

}  // namespace ar
