/*
 * Ties the transaction windows to the places they are opened from: the ledger's options, the
 * look-up's choices and the main window's commands. RegisterTransactions registers callbacks and
 * shows no window itself. A callback gets its window from instance(), hands it the patient's
 * numbers or the report type where it takes them, and shows it last. The patient's numbers come
 * from the ledger or look-up that calls back.
 */
#include "RegisterTransactions.h"

#include "RestructuringCommands.h"
#include "frmConsolidation.h"
#include "frmReprintSlip.h"
#include "frmTransactionEntry.h"
#include "frmTransferAccount.h"
#include "frmUpDateAccountNum.h"
#include "frmUpdateStockcardAccountNum.h"
#include "frmVerification.h"

#include "accounts/frmPatientsLedger.h"
#include "lookups/frmLookUp.h"
#include "shell/frmMain.h"

namespace ar {

namespace {

// Both verification commands share this window, so the report type is set on every opening and
// before the modal call; otherwise the type of the previous opening could still be there.
void OpenVerification(const QString& reportType) {
    frmVerification& window = frmVerification::instance();
    window.ReportType(reportType);
    window.ShowModal();
}

// One window serves both entry and correction, and the form type tells them apart. All three
// values go in before ShowModal, because a modal call returns only once the window closes.
void OpenTransactionEntry(const QString& hospNum, const QString& admissionNumber, const QString& formType) {
    frmTransactionEntry& entry = frmTransactionEntry::instance();
    entry.HospNum(hospNum);
    entry.AdmissionNumber(admissionNumber);
    entry.FormType(formType);
    entry.ShowModal();
}

}  // namespace

void RegisterTransactions() {
    frmPatientsLedger::RegisterOptionWindow(3, [](frmPatientsLedger& ledger) {
        OpenTransactionEntry(ledger.HospNum(), ledger.AdmissionNumber(), QStringLiteral("Transaction Entry"));
    });
    frmPatientsLedger::RegisterOptionWindow(8, [](frmPatientsLedger& ledger) {
        OpenTransactionEntry(ledger.HospNum(), ledger.AdmissionNumber(), QStringLiteral("Transaction Correction Entry"));
    });
    // One callback serves both choices: the look-up passes the form type and it goes through
    // unchanged, so the key it is registered under does not choose between entry and correction.
    // Ledger options 3 and 8 fix that text themselves. The third argument is not used.
    const auto fromLookUp = [](const QString& hospNum, const QString& admissionNumber, const QString&, const QString& formType) {
        OpenTransactionEntry(hospNum, admissionNumber, formType);
    };
    frmLookUp::RegisterOpener(QStringLiteral("TRANSACTION ENTRY"), fromLookUp);
    frmLookUp::RegisterOpener(QStringLiteral("TRANSACTION CORRECTION ENTRY"), fromLookUp);

    // Account restructuring: the partition (the ledger reloads when it closes), the
    // consolidation of a visit, and the account-number update.
    frmPatientsLedger::RegisterOptionWindow(11, [](frmPatientsLedger& ledger) {
        frmTransferAccount& window = frmTransferAccount::instance();
        window.HospNum(ledger.HospNum());
        window.AdmissionNumber(ledger.AdmissionNumber());
        window.ShowModal();
    });
    frmPatientsLedger::RegisterConsolidationWindow([](frmPatientsLedger& ledger) {
        frmConsolidation& window = frmConsolidation::instance();
        window.AdmissionNumber(ledger.AdmissionNumber());
        window.HospNum(ledger.HospNum());
        window.ShowModal();
    });
    frmMain::RegisterCommand(QStringLiteral("mnuPartitionAccount"), mnuPartitionAccount_Click, {QStringLiteral("Transfer")});
    frmMain::RegisterCommand(QStringLiteral("mnuUpdateOfAccountNumber"), mnuUpdateOfAccountNumber_Click,
                             {QStringLiteral("UpdateAccount")});
    frmLookUp::RegisterOpener(QStringLiteral("UPDATE ACCOUNT NUMBER"),
                              [](const QString& hospNum, const QString& admissionNumber, const QString&, const QString&) {
                                  // The form type is not used on this path. Show gets true here,
                                  // while the menu command for the same window calls it without an
                                  // argument.
                                  frmUpDateAccountNum& window = frmUpDateAccountNum::instance();
                                  window.HospNum(hospNum);
                                  window.AdmissionNumber(admissionNumber);
                                  window.Show(true);
                              });

    // Verification by reference number, and the charge slips' reprint and account update.
    frmMain::RegisterCommand(QStringLiteral("mnuVerification"), [] { OpenVerification(QStringLiteral("OR Verification")); },
                             {QStringLiteral("Verification")});
    frmMain::RegisterCommand(QStringLiteral("mnuPaymentAllocationVerification"),
                             [] { OpenVerification(QStringLiteral("Allocation Verification")); });
    frmMain::RegisterCommand(QStringLiteral("mnuReprintSlip"), [] { frmReprintSlip::instance().ShowModal(); },
                             {QStringLiteral("ChargeSlip")});
    frmMain::RegisterCommand(QStringLiteral("mnuUpdateAccount"), [] { frmUpdateStockcardAccountNum::instance().Show(); });
}

}  // namespace ar
