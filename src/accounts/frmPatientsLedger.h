#pragma once
// The patient's ledger: one modal window that shows the receivable account of one
// admission or out-patient visit (patient, confinement, bill totals, the paying accounts
// that share the bill, receivable status) and from which the account's options, print
// menus and changes of state start. The opener sets HospNum, AdmissionNumber and
// AccountNum, then calls Open, which loads the account and shows the window.
//
// The window is a plain widget rather than a dialog: "Next Patient" closes it and, through
// the consultation look-up, opens it again for another visit while the first showing's
// click is still running, and a dialog's modal loop cannot be entered twice.
#include "accounts/LedgerSupport.h"

#include <QString>
#include <QVariantList>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ar {

class frmPatientsLedger : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOptionCount = 19;
    static constexpr int kSlotCount = 6;
    static constexpr int kPrimarySlot = 3;

    // The one window of the run, created on first use.
    static frmPatientsLedger& instance();
    static frmPatientsLedger* existing();
    // Inputs, kept until the next opener sets them.
    void HospNum(const QString& value) { m_hospNum = value; }
    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }
    QString AccountNum() const { return m_accountNum; }
    void AccountNum(const QString& value) { m_accountNum = value; }
    // The account in view, for the windows the options open.
    QString HospNum() const { return m_hospNum; }
    QString AdmissionNumber() const { return m_admissionNumber; }

    // The windows of later folders that the options and the "Consolidate" command open.
    // Each folder registers its opener once, before the main window is shown; the opener
    // hands the account in view over and shows its window. The ledger keeps its own part:
    // the receivable check before, and the reload after the window has closed.
    using WindowOpener = std::function<void(frmPatientsLedger&)>;
    static void RegisterOptionWindow(int index, WindowOpener opener);
    static void RegisterConsolidationWindow(WindowOpener opener);
    // The promissory note of the "Promissory Note" and "Promissory Note Reprint" commands.
    // The ledger makes the receivable check and finds whether one of the account slots is an
    // employee's account; the opener hands the account over and shows the note modally.
    using PromissoryNoteOpener = std::function<void(frmPatientsLedger&, bool reprint, bool withEmployeeAccount)>;
    static void RegisterPromissoryNoteWindow(PromissoryNoteOpener opener);
    // The report window of the "Confinement Balances" print command: the opener hands the
    // patient in view over and shows it modally; the ledger reloads nothing after it.
    static void RegisterConfinementBalancesWindow(WindowOpener opener);
    // The collection letters of the "Reminder Letter" command: the opener works out the
    // bill, hands the account in view over and shows the letters modally.
    static void RegisterReminderLetterWindow(WindowOpener opener);

    // Loads the account (a failure reaches the caller and nothing is shown), then shows
    // the window modally and returns when it has closed.
    void Open();

    // Sets the PHIC-exclusion and bad-debt boxes from the admission's or visit's row.
    void LoadPHIC();
    // Separates the out-patient visits of the hospital number from the admission they were
    // consolidated into, in one transaction; true when that was done.
    bool Unconsolidate(const QString& admissionNumber, const QString& hospNum);

    // Runs the option of the button with this index, as its click does.
    void cmdOptions_Click(int index);

    // One paying-account slot as the ledger shows it: the texts of its boxes, unchanged.
    struct PayerSlot {
        QString company;        // txtCompany
        QString accountNumber;  // txtAccountTransfer
        QString amount;         // txtTransferAmount (a formatted number, or empty)
    };
    // The six slots of the ledger window that is showing, by slot index; six empty slots
    // when none is showing, as a ledger without a patient shows them. Read only.
    static std::array<PayerSlot, kSlotCount> ShownPayerSlots();

    // What the load found, read by the options and menus (all empty at each opening).
    QString mPatientName;  // "Mr. " or "Ms. ", first name, a blank, last name
    QString mAddress;      // the whole address line
    QString mAddress1;     // house and street, a blank, barangay
    QString mAddress2;     // town
    QString mSex;
    QString mTelNum;
    QString mCompany;      // company of the account the admission or visit carries
    QString mAdmDate;      // admission date and time, general date text; empty when none
    QString mDcrDate;      // discharge date and time, the same
    QString mCollectorID;  // the collector shown in the collector list

    // Controls, under their names. Indexed families are arrays indexed as given.
    QLineEdit* txtHospNum = nullptr;
    std::array<QLineEdit*, 3> txtPatientName{};  // last, first, middle name
    QLabel* lblBlockListed = nullptr;
    std::array<QLineEdit*, 1> txtAccount{};
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtInvoiceNumber = nullptr;
    QCheckBox* chkLateCharges = nullptr;
    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtAdmTime = nullptr;
    QLineEdit* txtAdmClerk = nullptr;
    QLineEdit* txtDcrDate = nullptr;
    QLineEdit* txtDcrTime = nullptr;
    QLineEdit* txtDischargeClerk = nullptr;
    QLineEdit* txtBillingDate = nullptr;
    QLineEdit* txtBillingTime = nullptr;
    QLineEdit* txtBillingClerk = nullptr;
    QLineEdit* txtRemarks = nullptr;
    QComboBox* cboCollector = nullptr;
    QLineEdit* txtCollectorID = nullptr;
    QLineEdit* txtPackage = nullptr;
    QComboBox* cmbStatus = nullptr;
    QLineEdit* txtUser = nullptr;
    QLineEdit* txtLastUpdatedAR = nullptr;
    QLineEdit* txtTotalReceivable = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtStartDate = nullptr;
    QLineEdit* txtTotalHospBill = nullptr;
    QLineEdit* txtProfFee = nullptr;
    QLineEdit* txtTotalMedicare = nullptr;
    QLineEdit* txtTotalPayment = nullptr;
    QLineEdit* txtTotalBill = nullptr;
    // The paying-account slots: slot 3 is the primary account ("***"), slots 0, 1, 2, 4
    // and 5 the rows "1." to "5.".
    std::array<QLineEdit*, kSlotCount> txtAccountTransfer{};  // account number
    std::array<QLineEdit*, kSlotCount> txtCompany{};          // "Account Name(s)"
    std::array<QLineEdit*, kSlotCount> txtTransferAmount{};   // "Amount"
    std::array<QLineEdit*, kSlotCount> txtInvoice{};          // "Endorsement"
    QPushButton* vkResetPartation = nullptr;
    QCheckBox* chkMedAdjustment = nullptr;
    QCheckBox* chkPHICOptional = nullptr;
    QCheckBox* chkBadDebt = nullptr;
    std::array<QPushButton*, kOptionCount> cmdOptions{};

    // The pop-up menus of the three menu buttons and the stand-by command (Ctrl+L).
    QMenu* mnuCon = nullptr;
    QAction* mnuConsolidate = nullptr;
    QAction* mnuUnconsolidate = nullptr;
    QMenu* mnuReports = nullptr;
    QAction* mnuReminder = nullptr;
    QAction* mnuPromisory = nullptr;
    QAction* mnuPromisoryReprint = nullptr;
    QAction* mnuHistoryOfRoomAccomodation = nullptr;
    QAction* mnuPatientInformation = nullptr;
    QAction* mnuUpdateAccountHistory = nullptr;
    QAction* mnuHBPS = nullptr;
    QAction* mnuClearance = nullptr;
    QMenu* mnuReceivableLedger = nullptr;
    QAction* mnuExcludingMedicines = nullptr;
    QAction* mnuComplete = nullptr;
    QAction* mnuEmployeesMedicines = nullptr;
    QAction* mnuCompleteWithProfFee = nullptr;
    QAction* mnuConfinementBalances = nullptr;
    QAction* mnuStandBy = nullptr;

    // Whether the collector list took a key other than Up or Down, which locks it until
    // the ledger is opened again.
    bool CollectorListLocked() const { return m_collectorLocked; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmPatientsLedger();
    void buildWindow();
    void buildMenus();
    void connectControls();

    // Loading (the whole load, and the steps that other commands run again).
    void LoadLedger();
    void ClearLoadedValues();
    // True for an option the site never offers (Salary Deduction and its cancellation
    // outside RVW).
    static bool siteHidesOption(int index);
    bool OpenAdmissionRecord();
    bool OpenOutPatientRecord();
    void LoadInPatientInfo();
    void LoadOutPatientInfo();
    void LoadOutPatientClerks();
    void LoadPatientMaster();
    void LoadConfinementBill();
    void LoadConfinementBillByPart();
    QStringList m_figuresOutOfRange;  // of the last load: the sums money could not hold
    void LoadAccountSlots();
    void LoadReceivableInfo();
    QString GetPackageName(const QString& admissionNumber);
    void ApplyLoadRules();
    // What only Save stores: the status, the remarks and the collector, as shown.
    struct UnsavedEntries {
        int status = -1;
        QString remarks;
        QString collector;
    };
    UnsavedEntries shownEntries() const;
    // Runs a reload of the open account (its figures after a window it opened, a recompute)
    // and puts back over it the entries the clerk changed and has not saved.
    void ReloadKeepingTyped(const std::function<void()>& reload);
    UnsavedEntries m_loadedEntries;  // as the last load or save left them

    // Account state.
    void ShowBlocklistMark();
    bool IsBlocklisted(const QString& hospNum);
    bool IsConsolidatedVisit(const QString& admissionNumber);
    void LoadCollectorList();
    QString GetAccountCollector(const QString& admissionNumber);
    void ShowAccountCollector();
    void cboCollector_Changed();
    void SaveReceivableStatus();
    void chkBadDebt_Click();
    void chkPHICOptional_Click();
    void chkMedAdjustment_Click();
    void chkLateCharges_Click();
    void vkResetPartation_Click();
    void mnuConsolidate_Click();
    void mnuUnconsolidate_Click();

    // Options.
    bool IsReceivable();
    void RecomputeBill();
    void PrintListOfAREntries();
    void mnuClearance_Click();
    void NextPatient();

    // Print menus.
    void PrintReceivableLedger(const QString& mode);
    void PrintReport(const QString& file, const QVariantList& values, const QString& caption, bool hourglass);
    void PrintPatientInformation();
    void PromissoryNote(bool reprint);
    void ReminderLetter();
    void StandByMode();

    // Runs a command of the window: a failure is shown and the pointer put back, and the
    // ledger stays usable.
    void guarded(const std::function<void()>& command);
    // The employee code of the signed-in user.
    static QString employeeCode();

    QString m_hospNum;
    QString m_admissionNumber;
    // The bill's change number as the ledger read it: its Reset Partition is refused when
    // another copy changed the bill since.
    accounts::HeldBillVersion m_billVersion;
    QString m_accountNum;
    bool m_discharged = false;  // the account shown has a discharge date
    bool m_collectorLocked = false;
};

// Makes the ledger the window the shell opens for an account (OpenLedger), which the shell
// cannot reach itself: the search list, the main window's "Patient's Ledger" item and
// button, and the consultation look-up all open it through the shell. Called once, before
// the main window is shown; calling it again changes nothing.
void RegisterPatientsLedger();

}  // namespace ar
