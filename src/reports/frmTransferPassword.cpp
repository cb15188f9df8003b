#include "frmTransferPassword.h"

#include "accounts/AccountWindowKit.h"
#include "RegisterReports.h"
#include "frmReportPeriod.h"
#include "platform/components/Settings.h"
#include "platform/ui/Ui.h"
#include "shell/ModKeys.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

namespace {

// The runs the gate opens, by FormType.
struct MaintenanceRun {
    QString formType;
    std::function<void()> open;
};

const QList<MaintenanceRun>& maintenanceRuns() {
    static const QList<MaintenanceRun> runs = {
        {QStringLiteral("Transfer Old Transactions"), [] { OpenPeriodReport(QStringLiteral("Transfer Old Transactions"), nullptr, true); }},
        {QStringLiteral("Purging"), [] { OpenDateReport(QStringLiteral("Purging"), QString(), true); }},
        {QStringLiteral("Recompute AR - In Patient"), [] { OpenDateReport(QStringLiteral("Recompute AR - In Patient"), QString(), true); }},
        {QStringLiteral("Recompute AR - Out Patient"), [] { OpenDateReport(QStringLiteral("Recompute AR - Out Patient"), QString(), true); }},
    };
    return runs;
}

}  // namespace

bool IsMaintenancePassword(const QString& typed) {
    // The built-in password stays the default, so that sites keep the one they know.
    const QString password = GetSetting(QStringLiteral("TarvenAR"), QString::fromLatin1(kMaintenancePasswordSection), QString::fromLatin1(kMaintenancePasswordKey),
                                        QStringLiteral("KOBLAN"));
    return !password.isEmpty() && typed.toUpper() == password;
}

bool OpenMaintenanceRun(const QString& formType) {
    for (const MaintenanceRun& run : maintenanceRuns()) {
        if (run.formType != formType) continue;
        run.open();
        return true;
    }
    return false;
}

frmTransferPassword& frmTransferPassword::instance() {
    return OneWindow<frmTransferPassword>([] { return new frmTransferPassword; });
}

frmTransferPassword* frmTransferPassword::existing() { return WindowSlot<frmTransferPassword>().data(); }

frmTransferPassword::frmTransferPassword() {
    setObjectName(QStringLiteral("frmTransferPassword"));
    setWindowTitle(QStringLiteral("Password"));
    auto* layout = new QVBoxLayout(this);
    txtPassword = NewLineEdit(this, QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    layout->addWidget(txtPassword);
    auto* row = new QHBoxLayout;
    cmdOption = AddButtonRow(row, this, QStringLiteral("cmdOption"), {QStringLiteral("&Ok"), QStringLiteral("&Cancel")});
    layout->addLayout(row);
    connect(cmdOption[0], &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { close(); });
}

void frmTransferPassword::done(int result) {
    // The typed password does not outlive the window's showing.
    txtPassword->clear();
    QDialog::done(result);
}

void frmTransferPassword::ok() {
    if (!IsMaintenancePassword(txtPassword->text())) {
        ui().MsgBox(QStringLiteral("Invalid Password!"), vbOKCancel | vbInformation);
        return;
    }
    close();
    OpenMaintenanceRun(FormType);
}

namespace {

void openGate(const QString& formType) {
    frmTransferPassword& gate = frmTransferPassword::instance();
    gate.FormType = formType;
    ui().showChild(&gate);
}

}  // namespace

void OpenTransferOldTransactionsGate() { openGate(QStringLiteral("Transfer Old Transactions")); }
void OpenPurgingGate() { openGate(QStringLiteral("Purging")); }
void OpenRecomputeInPatientGate() { openGate(QStringLiteral("Recompute AR - In Patient")); }
void OpenRecomputeOutPatientGate() { openGate(QStringLiteral("Recompute AR - Out Patient")); }

}  // namespace ar
