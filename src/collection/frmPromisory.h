#pragma once
// "Promissory Note": the one promissory note of an admission: the amounts owed and the
// deductions or guarantees that reduce them, collateral, terms, remarks, a schedule of up
// to seven payments, six additional lines, the hospital staff who handled it, a maker and
// up to four co-makers of the co-maker file. The ledger sets the inputs, hides the button
// that does not apply (Reprint for a new note, Save/Print for a reprint) and shows the
// window modally; it opens on the stored note, or proposes the next note number, and takes
// the current bill's figures either way.
#include "PromissoryAmounts.h"

#include <QDialog>
#include <QVariantList>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace ar {

class ctlGrid;
class FocusLeaveChecks;
class Recordset;

// A person of the co-maker file as the note's grid shows him.
struct CoMakerInfo {
    QString Code;
    QString Name;     // last name, ", ", first name, " ", middle name
    QString TelNo;
    QString Address;  // street and barangay, " ", zip code
    QString Relationship;
    QString EmployerName;
    QString EmployerAddress;
    QString EmployerTelNo;
    QString Remarks;
};

class frmPromisory : public QDialog {
    Q_OBJECT
public:
    static frmPromisory& instance();
    static frmPromisory* existing();

    // Inputs, set by the caller before showing the window; kept after it closes.
    QString AdmissionNumber;
    QString HospNum;
    QString dcrDate;  // no caller sets it: saved empty
    bool isWithEmployeeAccount = false;
    bool isReprint = false;
    QString PatientName;
    QString Address;
    QString TelNum;
    QString ConfinementDate;

    // The details LoadCoMakerDetails last found (all empty when the code was unknown).
    CoMakerInfo CoMakerDetails;
    // Whether the admission has a stored note, as InfoCount last found.
    bool NoteExists = false;

    // Fills CoMakerDetails from the co-maker file; false, with the details emptied, when the
    // file has no co-maker of that code.
    bool LoadCoMakerDetails(const QString& strComaker);
    // Sets NoteExists for the admission.
    void InfoCount(const QString& admissionNumber);
    // Stores the note in view: the note and, at site YQRT, its collateral flags in one
    // transaction. False when the server refused it (nothing is then stored).
    bool UpdatePromisory();
    // The statement UpdatePromisory runs for the note (71 values, 77 at "DEFAULT" and RVW).
    QString UpdateStatement() const;
    // The values of "PromissoryNote.rpt" (the 69 fixed ones, then name, address and telephone
    // of the second to fourth co-makers) and the seven of "DoctorsNote.rpt".
    QVariantList NoteValues(bool reprint) const;
    QVariantList DoctorsNoteValues() const;

    // Runs the button of this index as its click does: 0 Save/Print, 1 Cancel, 2 Reprint.
    void cmdOptions_Click(int index);

    // The amount boxes' texts and rules.
    const PromissoryAmounts& Amounts() const { return m_amounts; }

    // Controls, under their names.
    QLineEdit* txtPN = nullptr;
    QDateEdit* dtpNoticeDate = nullptr;
    QDateEdit* dtpDueDate = nullptr;
    QLineEdit* txtCollateral = nullptr;
    QLineEdit* txtTermofPayment = nullptr;
    QTextEdit* txtRemarks = nullptr;
    QComboBox* cboMD = nullptr;
    QLineEdit* txtARBalance = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLineEdit* txtPF = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* txtInterestRate = nullptr;
    QGroupBox* FrameDeductions = nullptr;
    QLineEdit* txtLOA = nullptr;
    QLineEdit* txtLOAPF = nullptr;
    QLineEdit* txtCreditCard = nullptr;
    QLineEdit* txtMBF = nullptr;
    QLineEdit* txtDeduction = nullptr;
    QGroupBox* FrameGuarantees = nullptr;
    QLineEdit* txtGuarantee1 = nullptr;
    QLineEdit* txtGuarantee2 = nullptr;
    QLineEdit* txtGuarantee3 = nullptr;
    QLineEdit* txtGuarantee4 = nullptr;
    QLineEdit* txtGuaranteeTotal = nullptr;
    QGroupBox* FrameStaff = nullptr;
    QLineEdit* txtApprovedBy = nullptr;
    QLineEdit* txtAdmitting = nullptr;
    QLineEdit* txtBilling = nullptr;
    QLineEdit* txtAR = nullptr;
    QLabel* lblAdmitting = nullptr;
    QLabel* lblBilling = nullptr;
    QLabel* lblAR = nullptr;
    QGroupBox* FrameCollateral = nullptr;
    QCheckBox* chkTCT = nullptr;
    QCheckBox* chkRCM = nullptr;
    QCheckBox* chkCHM = nullptr;
    QCheckBox* chkPostDated = nullptr;
    QCheckBox* chkOthers = nullptr;
    QGroupBox* FrameAdditionals = nullptr;
    std::array<QLineEdit*, 6> txtAdd{};     // txtAdd1 .. txtAdd6
    std::array<QLineEdit*, 6> txtAddVal{};  // txtAddVal1, txtAddVal2, txtAddval3, txtAddVal4 .. 6
    std::array<QLineEdit*, 7> txtDescription{};
    std::array<QLineEdit*, 7> txtSAmount{};
    std::array<QDateEdit*, 7> txtSDate{};   // txtSDate1 .. txtSDate7
    ctlGrid* grdMaker = nullptr;
    std::array<QPushButton*, 3> cmdOptions{};

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Why the last save failed when the data's storage refused it, in the clerk's words; else empty.
    QString m_saveFailure;
    frmPromisory();
    void buildWindow();
    QLineEdit* amountBox(const QString& name, NoteBox box);
    void Form_Load();
    void ClearControls();
    void LoadPromisory();
    void LoadStoredNote(const Recordset& rs);
    void LoadMakerGrid();
    void LoadDoctorList();
    void SetupMakerGrid();
    void FillMakerRow(int row);
    void grdMaker_Browse();
    void grdMaker_ValidateEntry(bool& cancel);
    void grdMaker_AfterValidate();
    void ShowAmount(NoteBox box, const QString& text);
    void RefreshGuaranteeTotal();
    // True when the schedule of payment, if there is one, reaches the amount due, or the
    // clerk confirms a shorter one; otherwise the focus goes back to the schedule.
    bool ScheduleCoversAmountDue();
    // True when the note's figures make a sound record: no LOA above the balance it lessens
    // (LOA HB the AR Balance, LOA PF the PF), no Total Hosp nor Amount Due below zero, and a
    // schedule of payment no larger than the amount due. Otherwise the first refusal is
    // shown, naming its box, and that box takes the focus.
    bool NoteFiguresHold();
    void SaveAndPrint();
    void Reprint();
    void PrintNote(bool reprint);

    PromissoryAmounts m_amounts;
    std::array<QLineEdit*, 9> m_amountBoxes{};
    FocusLeaveChecks* m_checks = nullptr;
    bool m_loaded = false;
};

}  // namespace ar
