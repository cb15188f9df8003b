/*
 * Runs the two account restructuring commands of the main window. The chosen patient travels
 * through shared globals: they are cleared, GetSelectedPatient runs, and the numbers are copied
 * into the window before it is shown.
 */
#include "RestructuringCommands.h"

#include "frmTransferAccount.h"
#include "frmUpDateAccountNum.h"

#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"

namespace ar {

void mnuPartitionAccount_Click() {
    // Cleared first so that numbers left by an earlier choice cannot be taken for this one.
    gSelHospNum.clear();
    gSelIDNum.clear();
    if (!GetSelectedPatient()) return;
    frmTransferAccount& window = frmTransferAccount::instance();
    window.HospNum(gSelHospNum);
    window.AdmissionNumber(gSelIDNum);
    window.ShowModal();
}

void mnuUpdateOfAccountNumber_Click() {
    gSelHospNum.clear();
    gSelIDNum.clear();
    if (!GetSelectedPatient()) return;
    // Tested before the multiple-account rule, so a patient to whom both apply gets only this
    // message.
    if (IsAccountInvoiced(gSelIDNum, gSelAccountNum)) {
        ui().MsgBox(QStringLiteral("You cannot update primary account number \r\nPatient's account has already been invoiced."),
                    vbExclamation, QStringLiteral("WARNING!"));
        return;
    }
    if (IsMultipleAccount(gSelIDNum)) {
        ui().MsgBox(QStringLiteral("You cannot update primary account number because this patient has multiple accounts."),
                    vbCritical, QStringLiteral("Warning!"));
        return;
    }
    frmUpDateAccountNum& window = frmUpDateAccountNum::instance();
    window.HospNum(gSelHospNum);
    window.AdmissionNumber(gSelIDNum);
    window.Show();
}

}  // namespace ar
