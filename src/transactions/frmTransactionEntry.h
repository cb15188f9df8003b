#pragma once
// "Transaction Entry": posts new charge, credit, payment and doctors' fee lines to the
// receivable of one admission or out-patient visit, or reverses lines already posted
// ("Transaction Correction Entry"). The caller sets HospNum, AdmissionNumber and FormType
// and calls ShowModal, which loads the header and shows the window until it closes.
//
// The lines live in a ChargeLineGrid; the grid on screen (grdRevenueEntry, whose entry box
// is txtRevenueEntry) shows them and hands every Enter, and every text left by a click, to
// the rule of its column.
#include "ChargeLineGrid.h"

#include "accounts/LedgerSupport.h"

#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;
class ctlGrid;

class frmTransactionEntry : public QWidget {
    Q_OBJECT

public:
    static frmTransactionEntry& instance();
    static frmTransactionEntry* existing();

    QString HospNum() const { return m_hospNum; }
    void HospNum(const QString& value) { m_hospNum = value; }
    QString AdmissionNumber() const { return m_admissionNumber; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }
    void FormType(const QString& value) { m_formType = value; }

    // Loads the window for the properties set and shows it modally.
    void ShowModal();
    // The loading: header, check boxes, site variants, an empty grid.
    void Form_Load();

    // The mode read at load: true for "TRANSACTION CORRECTION ENTRY" in any case.
    bool IsCorrection() const { return m_lines.Correction; }
    // The patient's rate class letter ("A" to "H"; empty when the account was not opened).
    QString RateClass() const { return m_lines.RateClass; }
    // The site's manual-transaction flag, read at load at site GVLO.
    bool IsAllowManual() const { return m_isAllowManual; }

    // The lines and their rules; after a change made here, ShowLines puts them on screen.
    ChargeLineGrid& Lines() { return m_lines; }
    void ShowLines();

    // The option buttons: 0 Save, 1 Cancel, 2 Special Procedures, 3 Delete Doctor, 4 Posted
    // Charges, 5 Doctor's Points (the doctors' loyalty points redeemed on the admission).
    void cmdOptions_Click(int index);
    // The checks before saving: false, with the line shown, when a line may not be posted.
    bool CheckLines();
    // Posts the lines in one transaction with the charge-slip number and the receivable's
    // refresh. Answers the number of lines posted, or -1 when the save failed and was
    // rolled back (the failure shown).
    int SaveLines();
    // Deletes the professional-fee transactions of the doctors on the grid's doctor lines,
    // after every question was answered, in one transaction; true when a doctor's were.
    bool DeleteDoctorLines();
    // The bill's version this window works from (read at load in correction mode, taken on
    // by its own writes); kNoBillVersion in entry mode, whose save is not compared.
    qint64 BillVersion() const { return m_version.Version(); }

    // A new transaction reference number: the server advances its counter and the number
    // is read back in the same transaction. Empty when the counter has no row.
    QString NewRefNum();

    // The account box's check on leaving it, and the search of the admission's accounts.
    bool AccountLeft();
    void cmdSearchAccount_Click();
    // The original room box's check on leaving it.
    bool OriginalRoomLeft();

    std::array<QLineEdit*, 3> txtPatientName{};  // 0 last, 1 first, 2 middle name
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtOriginalRoom = nullptr;
    QPushButton* cmdSearch = nullptr;
    std::array<QLineEdit*, 1> txtAccount{};
    QPushButton* cmdSearchAccount = nullptr;
    QLineEdit* txtCompanyName = nullptr;
    QCheckBox* chkARDisburse = nullptr;
    QGroupBox* fraManualOR = nullptr;
    QDateEdit* dtpManualOR = nullptr;
    QCheckBox* chkManualOR = nullptr;
    QGroupBox* Frame3 = nullptr;
    QDateEdit* dtpORDate = nullptr;
    ctlGrid* grdRevenueEntry = nullptr;
    QLineEdit* txtRevenueEntry = nullptr;
    QLineEdit* txtGross = nullptr;
    std::array<QPushButton*, 6> cmdOptions{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmTransactionEntry();
    void SetUpGrid();
    void loadHeader();
    void showInPatient();
    void showOutPatient();
    void showMasterRecord();
    QString patientType() const;

    // The grid on screen.
    void onValidateEntry(bool& cancel);
    void onEnterCell(bool& cancel);
    void syncGrid();
    void syncControls();

    void save();
    void cancel();
    void deleteDoctor();
    void specialProcedures();
    void postedCharges();

    QString m_hospNum;
    QString m_admissionNumber;
    QString m_formType;
    bool m_isAllowManual = false;
    bool m_redeemed = false;       // a redemption was saved from this opening
    accounts::HeldBillVersion m_version;  // the bill's version the correction is worked out from
    ChargeLineGrid m_lines;
    FocusLeaveChecks* m_checks = nullptr;
    bool m_enterPressed = false;   // the entry is being stored by Enter, not left by a click
    bool m_engineMove = false;     // the cursor is moving on by a rule, not by the user
    bool m_syncing = false;
};

}  // namespace ar
