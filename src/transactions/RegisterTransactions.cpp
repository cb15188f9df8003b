#include "RegisterTransactions.h"

#include "frmTransactionEntry.h"

#include "accounts/frmPatientsLedger.h"
#include "lookups/frmLookUp.h"

namespace ar {

namespace {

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
    const auto fromLookUp = [](const QString& hospNum, const QString& admissionNumber, const QString&, const QString& formType) {
        OpenTransactionEntry(hospNum, admissionNumber, formType);
    };
    frmLookUp::RegisterOpener(QStringLiteral("TRANSACTION ENTRY"), fromLookUp);
    frmLookUp::RegisterOpener(QStringLiteral("TRANSACTION CORRECTION ENTRY"), fromLookUp);
}

}  // namespace ar
