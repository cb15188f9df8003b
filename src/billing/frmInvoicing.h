#pragma once
// "Invoicing": the transmittal window. The user chooses a payer (a company or HMO account,
// or a business class), lists its billable discharged patients for a period and patient
// class, moves the patients to bill into the second list (a patient whose bill has late
// charges is refused until it is recomputed), and generates the numbered transmittal, which
// is written in one transaction and then printed.
//
// The window exists once; each showing loads it afresh (PatientType back to "I", empty
// account boxes and lists). Callers may set PatientType before showing it.
#include "billing/TransmittalStatements.h"

#include <QDialog>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ar {

class FocusLeaveChecks;

class frmInvoicing : public QDialog {
    Q_OBJECT

public:
    static frmInvoicing& instance();
    static frmInvoicing* existing();

    // The patient class code: "I" in-patients, "O" out-patients, "A" both.
    void PatientType(const QString& value) { m_patientType = value; }
    const QString& PatientType() const { return m_patientType; }
    // Lists the account's billable patients of the period into grdPatients.
    void LoadPatients();
    // Sets the recompute list up empty.
    void Init_Adjustment();
    // True when the admission has a charge line without a cut-off date.
    static bool HasLateCharges(const QString& admissionNumber);
    // Of the admissions given, those that have a charge line without a cut-off date, found
    // in one query whatever their number.
    static QSet<QString> LateAdmissions(const QStringList& admissionNumbers);
    // The validation of the account boxes (it always works on txtAccount(0)); false keeps
    // the focus there.
    bool txtAccount_Validate();
    // The window's state as the generation reads it.
    TransmittalInput CurrentInput() const;

    QGroupBox* fraTransType = nullptr;
    QRadioButton* optCompany = nullptr;
    QRadioButton* optClass = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLineEdit*, 2> txtAccount{};
    QPushButton* cmdFind = nullptr;
    QLabel* label2 = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QLabel* Label4 = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QCheckBox* chkExcludeDate = nullptr;
    QGroupBox* fraPatientType = nullptr;
    std::array<QRadioButton*, 3> optPatientType{};
    QCheckBox* chkHMOFormat = nullptr;
    QCheckBox* chkDoctor = nullptr;
    QGroupBox* fraBegBal = nullptr;
    QLineEdit* txtBegBalance = nullptr;
    QDateEdit* dtpBalDate = nullptr;
    QGroupBox* fraRemarks = nullptr;
    QLineEdit* txtRemarks = nullptr;
    QPushButton* cmdSearchPatients = nullptr;
    QTableWidget* grdPatients = nullptr;
    QTableWidget* grdIncludedPatients = nullptr;
    std::array<QPushButton*, 4> cmdOptions{};
    QLabel* lblBufferMsg = nullptr;
    QLabel* lblIncludedTotal = nullptr;  // the number and total bill of the patients included
    QGroupBox* frmAdjustment = nullptr;
    QTableWidget* grdAdjustment = nullptr;
    QPushButton* ToolbarButton1 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClose = nullptr;

    // The button presses, as a click runs them.
    void cmdSearchPatients_Click();
    // False, after saying so, when no company (or business class) has been chosen.
    bool AccountChosen();
    void ShowIncludedTotal();
    void cmdOptions_Click(int index);
    void cmdSave_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmInvoicing();
    void Form_Load();
    void Init_Patients();
    void Init_IncludedPatients();
    void ClearForm();
    void modeChosen();
    void patientTypeClicked(int index);
    void hmoFormatClicked();
    // Moves the current row of `from` to the end of `to`.
    void movePatient(QTableWidget* from, QTableWidget* to);
    bool addSelected();
    bool addAll();
    // Runs a step whose failure is shown (critical icon) rather than thrown; false when it failed.
    bool guarded(const std::function<void()>& step);
    void printTransmittal(const TransmittalInput& input, const TransmittalAccount& account, const QString& bsNum);

    FocusLeaveChecks* m_checks = nullptr;
    QString m_patientType = QStringLiteral("I");
    bool m_loaded = false;
    // Set while a whole list moves: the total is shown and the list measured once at the end,
    // not after every cell or patient.
    bool m_holdTotal = false;
    void moveAll(QTableWidget* from, QTableWidget* to);
};

// Reports > Transmittal > New, and the hidden "In Patient", "Out Patient" and "All".
void mnuInvoicingNew_Click();
void mnuInvoicingIn_Click();
void mnuInvoicingOut_Click();
void mnuInvoicingAll_Click();

}  // namespace ar
