#pragma once
// "Password": the gate of the maintenance runs of the receivable data. After the maintenance
// password it opens the run window that FormType names. The password is a setting of the
// workstation; it is compared and forgotten, never shown, logged or kept by the window.
#include <QDialog>
#include <QList>

#include <functional>

class QLineEdit;
class QPushButton;

namespace ar {

class frmTransferPassword : public QDialog {
    Q_OBJECT
public:
    static frmTransferPassword& instance();
    static frmTransferPassword* existing();

    // The run opened after the password: "Transfer Old Transactions", "Purging",
    // "Recompute AR - In Patient" or "Recompute AR - Out Patient".
    QString FormType;

    QLineEdit* txtPassword = nullptr;
    QList<QPushButton*> cmdOption;  // 0 "&Ok", 1 "&Cancel"

protected:
    void done(int result) override;

private:
    frmTransferPassword();
    void ok();
};

// Where the maintenance password is kept: the program's settings, section and key.
inline constexpr const char* kMaintenancePasswordSection = "Maintenance";
inline constexpr const char* kMaintenancePasswordKey = "TransferPassword";
// Whether the typed text, upper-cased and not trimmed, is the maintenance password.
bool IsMaintenancePassword(const QString& typed);

// Opens the run window of the gate's FormType (compared exactly); false for a name that
// matches none, which opens nothing.
bool OpenMaintenanceRun(const QString& formType);

// The gates of the maintenance runs; no command of the main window calls them.
void OpenTransferOldTransactionsGate();
void OpenPurgingGate();
void OpenRecomputeInPatientGate();
void OpenRecomputeOutPatientGate();

}  // namespace ar
