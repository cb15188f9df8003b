#include "RegisterStatements.h"

#include "frmStatementOfAccountOptions.h"

#include "accounts/frmPatientsLedger.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModAmounts.h"
#include "shell/frmMain.h"

#include <QLineEdit>

namespace ar {

namespace {

// The ledger's statement option: the account in view with its paying companies and their
// amounts, shown modally over the ledger. "&Next Patient" in the statement closes the ledger too,
// once the statement has closed.
void OpenStatementFromLedger(frmPatientsLedger& ledger) {
    frmStatementOfAccountOptions& soa = frmStatementOfAccountOptions::instance();
    if (!ui().PrepareShared(&soa, true)) return;
    soa.AdmissionNumber(ledger.AdmissionNumber());
    soa.HospNum(ledger.HospNum());
    soa.AccountNum(ledger.AccountNum().isEmpty() ? ledger.HospNum() : ledger.AccountNum());
    const auto company = [&ledger](int slot) { return ledger.txtCompany[size_t(slot)]->text(); };
    const auto amount = [&ledger](int slot) { return CentavoAmount(ledger.txtTransferAmount[size_t(slot)]->text()); };
    soa.PrimaryCompany(company(3));
    soa.Company1(company(0));
    soa.Company2(company(1));
    soa.Company3(company(2));
    soa.Company4(company(4));
    soa.Company5(company(5));
    soa.PrimaryAmount(amount(3));
    soa.Amount1(amount(0));
    soa.Amount2(amount(1));
    soa.Amount3(amount(2));
    soa.Amount4(amount(4));
    soa.Amount5(amount(5));
    soa.ShowModal();
    ui().setHourglass(false);
    if (soa.NextPatientChosen()) ledger.close();
}

}  // namespace

void mnuSOA_Click() {
    gSelHospNum.clear();
    gSelIDNum.clear();
    gSelAccountNum.clear();
    if (!GetSelectedPatient()) return;
    frmStatementOfAccountOptions& soa = frmStatementOfAccountOptions::instance();
    if (!ui().PrepareShared(&soa, false, gSelHospNum + QLatin1Char('|') + gSelIDNum)) return;
    soa.HospNum(gSelHospNum);
    soa.AdmissionNumber(gSelIDNum);
    soa.AccountNum(gSelAccountNum.isEmpty() ? gSelHospNum : gSelAccountNum);
    soa.ShowChild();
}

void RegisterStatementCommands() {
    frmMain::RegisterCommand("mnuSOA", mnuSOA_Click);
    frmPatientsLedger::RegisterOptionWindow(0, OpenStatementFromLedger);
}

}  // namespace ar
