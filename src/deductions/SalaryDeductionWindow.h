#pragma once
// The salary-deduction entry window and its correction twin: salary-deduction lines of one
// admission or out-patient visit of an employee-patient, typed into a 15-line grid and
// posted, or posted lines fetched and reversed. The caller sets HospNum, AdmissionNumber
// and FormType and calls ShowModal, which loads the header and shows the window until it
// closes. The two windows differ only in their SalaryDeductionSetup.
//
// The lines live in a SalaryDeductionLines; the grid on screen (grdRevenueEntry, whose
// entry box is txtRevenueEntry) shows them and hands every Enter to the rule of its column.
#include "accounts/LedgerSupport.h"
#include "deductions/SalaryDeductionLines.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;
class ctlGrid;

// What sets one salary-deduction window apart from the other.
struct SalaryDeductionSetup {
    QString name;               // the window's object name
    QString designHeading;      // the headings' caption before the first load
    QString cancellationText;   // FormType, upper-cased, of the cancellation mode
    bool salaryCodesOnly = true;   // column 1 takes "SD" and "SF" only
    bool setsReportDate = true;    // the load gives the date picker the sign-in date
    bool sendsReportDate = true;   // the salary-deduction posting with its date, else the
                                   // general charge posting without one
};

// The statement that posts one line: the salary-deduction posting with the transaction
// date first, or (an empty date) the general charge posting, each followed by the twelve
// values of a line, apostrophes doubled.
QString SalaryDeductionStatement(const QString& reportDate, const QStringList& values);

class SalaryDeductionWindow : public QWidget {
    Q_OBJECT

public:
    QString HospNum() const { return m_hospNum; }
    void HospNum(const QString& value) { m_hospNum = value; }
    QString AdmissionNumber() const { return m_admissionNumber; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }
    void FormType(const QString& value) { m_formType = value; }

    // Loads the window for the properties set and shows it modally.
    void ShowModal();
    // The loading: header, rate class, mode, an empty grid, the headings and the date.
    void Form_Load();

    // The mode read at load, for the line entry and the save alike.
    bool IsCancellation() const { return m_lines.Cancellation; }
    QString RateClass() const { return m_lines.RateClass; }

    // The lines and their rules; after a change made here, ShowLines puts them on screen.
    SalaryDeductionLines& Lines() { return m_lines; }
    void ShowLines();

    // 0 Save, 1 Cancel.
    void cmdOptions_Click(int index);
    // The checks before saving: false, with the editor opened on the failing line.
    bool ValidateLines();
    // Posts the lines in one transaction: the number of lines posted, or -1 when the save
    // failed and was rolled back (the failure shown, the lines kept).
    int SaveDeductions();
    // The original room box's check on leaving it.
    bool OriginalRoomLeft();

    std::array<QLineEdit*, 3> txtPatientName{};  // 0 last, 1 first, 2 middle name
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIDNum = nullptr;
    std::array<QLineEdit*, 1> txtAccount{};
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtOriginalRoom = nullptr;
    QPushButton* cmdSearch = nullptr;
    QDateEdit* dtpReportDate = nullptr;
    ctlGrid* grdRevenueEntry = nullptr;
    QLineEdit* txtRevenueEntry = nullptr;
    QLineEdit* txtGross = nullptr;
    std::array<QLabel*, 2> Label2{};
    std::array<QPushButton*, 2> cmdOptions{};

protected:
    explicit SalaryDeductionWindow(SalaryDeductionSetup setup);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpGrid();
    void loadHeader();
    void showInPatient();
    void showOutPatient();
    void showMasterRecord();

    // The grid on screen. takeGridCell puts the grid's current cell into the lines' cursor;
    // false outside the lines.
    bool takeGridCell();
    void onEnterCell(bool& cancel);
    void onEditorEnter();
    void showMove(SalaryDeductionLines::Move move);
    void openEditorAt(int row, int col, bool passOn);
    void syncGrid();
    void syncControls();

    void save();
    void cancel();

    SalaryDeductionSetup m_setup;
    QString m_hospNum;
    QString m_admissionNumber;
    QString m_formType;
    SalaryDeductionLines m_lines;
    // A cancellation's: the bill's change number as the opening read it, before the posted
    // lines it takes back. An entry saves only what is typed and holds none.
    accounts::HeldBillVersion m_version;
    FocusLeaveChecks* m_checks = nullptr;
    bool m_engineMove = false;   // the editor is being opened by a rule, not by the user
    bool m_passOn = false;       // and the rule left the editor first
    bool m_syncing = false;
    int m_editRow = 1;           // the cell the editor was last opened on
    int m_editCol = 1;
};

}  // namespace ar
