#pragma once
// "Salary Deduction" of site RVW: the employees' admissions and visits still unpaid by a
// report date (of one business class, or of all), prepared on the server for the signed-in
// user. Per admission the user types how much of the hospital bill is deducted from the
// employee's salary and, through the doctors' fee deduction dialog, how much of each
// doctor's fee. Save posts one salary-deduction credit ("SD") per admission and has the
// server post the doctors' deductions the dialog recorded, all in one transaction.
#include "platform/vb/Currency.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace ar {

class FocusLeaveChecks;
class ctlGrid;

class frmSalaryDeduction : public QDialog {
    Q_OBJECT
public:
    enum Column {
        ColRow = 0,
        ColIDNum = 1,
        ColHospNum = 2,
        ColPxName = 3,
        ColEmployee = 4,
        ColHB = 5,
        ColHBDeduction = 6,
        ColMD = 7,
        ColMDDeduction = 8,
        ColCount = 9
    };
    static constexpr int kEmptyRows = 10;  // numbered rows of a list set up empty

    static frmSalaryDeduction& instance();
    static frmSalaryDeduction* existing();

    // Loads the list prepared for the period date of the last Generate, the class code and
    // the signed-in user.
    void LoadList();
    // Posts the hospital-bill deductions of every row and, after a Generate, the doctors'
    // deductions, in one transaction. False, nothing posted, when a row is out of range or
    // a statement failed (the reason has been shown).
    bool SaveData();
    // The total of doctors' deductions the doctors' dialog handed back by its last Save.
    Currency DeductionMD() const { return m_deductionMD; }
    void DeductionMD(const Currency& value) { m_deductionMD = value; }

    // Nine columns, eleven rows numbered 1 to 10 in column 0, every cell else empty.
    void InitListGrid();
    // The business-class check run when the focus leaves the class code box.
    bool ClassCheck();
    // 0 Generate, 1 Cancel, 2 Save.
    void cmdOptions_Click(int Index);
    // The doctors' fee deduction dialog for the current row, from the MD Deduction cell.
    void grdList_CellRequest();

    QList<QDateEdit*> dtpPeriod;     // 0
    QComboBox* cboPayrollDate = nullptr;
    QList<QLineEdit*> txtClass;      // 0 code, 1 description
    QPushButton* cmdFind = nullptr;
    ctlGrid* grdList = nullptr;
    QProgressBar* pbProgress = nullptr;
    QList<QPushButton*> cmdOptions;  // 0 Generate, 1 Cancel, 2 Save

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmSalaryDeduction();
    void Form_Load();
    void Generate();
    void Save();
    void grdList_ValidateEntry(bool& cancel);
    void grdList_EntryDone();
    // The first row whose HB Deduction is below zero or above its HB, or 0.
    int RowOutOfRange() const;

    QString m_periodDate;
    Currency m_deductionMD;
    bool m_generated = false;  // a Generate ran since the window opened
    // What each admission's doctors' dialog handed back, the only MD Deduction Save posts.
    QHash<QString, Currency> m_mdShown;
    // The employee's account of each loaded row (by row): whose payment its deduction is.
    QStringList m_rowAccounts;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// The refusal of a deduction outside 0 to the balance it is taken from, naming the column
// it was typed in ("HB Deduction", "Deduction").
QString DeductionOutOfRange(const QString& field);

// Whether a typed deduction lies between 0 and the balance (both read as amounts, grouped
// or not; a text that is no number reads 0).
bool DeductionInRange(const QString& deduction, const QString& balance);

// For a grid's entry check: a deduction typed into the current cell of `grid` whose balance
// stands in column `balanceCol` of its row is refused with the message when out of range.
// True when it was refused.
bool RefuseDeductionOutOfRange(const ctlGrid& grid, int balanceCol);

// File > Salary Deduction at site RVW.
void OpenSalaryDeductionList();

}  // namespace ar
