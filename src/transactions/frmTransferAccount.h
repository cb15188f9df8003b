#pragma once
// The account partition window: divides the bill of one admission or out-patient visit
// between its primary paying account and up to five partitions. Each partition takes a
// typed share of the hospital bill and doctors' fee lines moved to it from the primary,
// which keeps whatever no partition takes. The caller sets HospNum, then AdmissionNumber,
// and calls ShowModal; nothing reaches the database before OK, which checks the division
// and stores it, the fee moves, the recompute, the receivable refresh and the multiple-
// account flag in one transaction.
//
// The figures and the moves are a PartitionSlots; the boxes and grids show them. A box is
// a share of the bill's charges from whatever state the window is opened in (a stored
// partition, after a reset, after payments or a refund), and OK stores the shares as they
// stand: the share rule on the server takes each account's own money off its share. Beside
// each share, read-only, is what the account still owes. An account with money of its own on
// the bill taken out of its box stays in the partition with a share of 0.00, and the window
// says so: its money stays its own, never the primary account's.
#include "PartitionSlots.h"

#include <QDialog>
#include <QString>

#include <array>

namespace ar {
class Connection;
}

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace ar {

class FocusLeaveChecks;

class frmTransferAccount : public QDialog {
    Q_OBJECT

public:
    static constexpr int kPrimary = PartitionSlots::kPrimary;

    static frmTransferAccount& instance();
    static frmTransferAccount* existing();

    void AdmissionNumber(const QString& value) { m_admissionNumber = value; }
    void HospNum(const QString& value) { m_hospNum = value; }

    // Loads the window afresh for the properties set and shows it modally.
    void ShowModal();
    void Form_Load();

    // The figures behind the boxes; after a change made here, ShowSlots puts them on screen.
    PartitionSlots& Slots() { return m_slots; }
    void ShowSlots();
    // The slot of the current tab.
    int CurrentSlot() const;

    // Checks on leaving a box; false keeps the focus in it.
    bool txtAccount_Validate(int index);
    bool txtHospital_Validate(int index);
    bool txtTotal_Validate(int index);

    void cmdBuild_Click(int index);
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdAccountOK_Click();
    void cmdAccountCancel_Click();

    // False, its message shown, when the division may not be stored.
    bool CheckPartition();
    // Stores the division in one transaction; false (rolled back, the provider's message in
    // `failure`) when a statement failed.
    bool SavePartition(QString* failure = nullptr);
    // The revenue code of the doctor's fee line among the charge lines of the admission or
    // visit; empty when it has none.
    QString GetFeeRevenueID(const QString& doctorCode, const QString& admissionNumber);

    // Header.
    std::array<QLineEdit*, 3> txtPatientName{};
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtDcrDate = nullptr;
    QLineEdit* txtBillingDate = nullptr;
    QLineEdit* txtHospBill = nullptr;
    QLineEdit* txtProfFee = nullptr;
    // The slots, indexed 0 to 5 (3 the primary).
    std::array<QLineEdit*, 6> txtAccount{};
    std::array<QLineEdit*, 6> txtCompany{};
    std::array<QLineEdit*, 6> txtHospital{};
    std::array<QLineEdit*, 6> txtTotalPF{};
    std::array<QLineEdit*, 6> txtTotal{};
    // What the slot's account still owes: its share less its own money on the bill (read-only).
    std::array<QLineEdit*, 6> txtBalance{};
    std::array<QTableWidget*, 6> grdDoctor{};
    std::array<QPushButton*, 6> cmdBuild{};
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdAccountOK = nullptr;
    QPushButton* cmdAccountCancel = nullptr;

protected:
    void done(int result) override;

private:
    frmTransferAccount();
    QWidget* newSlotPanel(int index, QWidget* parent);
    void readBoxes();
    void showGrid(int index);
    bool OpenAdmissionRecord();
    bool OpenVisitRecord();
    void LoadAdmissionHeader();
    void LoadVisitHeader();
    void LoadPartitionAccounts();
    void LoadPartitionFees();
    void remark(const QString& text);
    void refuse(const PartitionRefusal& refusal);

    QString m_admissionNumber;
    QString m_hospNum;
    PartitionSlots m_slots;
    // The bill's change number as this window read it: its save is refused when another copy
    // changed the bill's account, partition or fee moves since.
    accounts::HeldBillVersion m_version;
    // What the save would write, as the window showed the partition when it opened: an OK that
    // changed nothing writes nothing, not even the row in another form.
    QString m_loadedSave;
    QString saveText() const;
    // The primary account as loaded and whether the bill was already partitioned: an OK
    // that keeps both and names no partition stores nothing.
    QString m_loadedPrimary;
    bool m_hadPartition = false;
    // The account each slot showed last: what a box held before the clerk changed it.
    std::array<QString, 6> m_shownAccount;
    FocusLeaveChecks* m_checks = nullptr;
    bool m_showing = false;  // the grids are being filled: their selection is not the user's
    bool m_open = false;
};

}  // namespace ar
