#include "RegisterCollection.h"

#include "frmCoMakerEntry.h"
#include "frmPromisory.h"
#include "frmPromisoryNoteReport.h"

#include "accounts/frmPatientsLedger.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/frmMain.h"

#include <QPushButton>

namespace ar {

namespace {

// A date-time text of the ledger as "MM/dd/yyyy"; empty when there is none.
QString ConfinementDay(const QString& dateTime) {
    if (dateTime.trimmed().isEmpty() || !vb::IsDate(QVariant(dateTime))) return {};
    return vb::CDate(QVariant(dateTime)).toString(QStringLiteral("MM/dd/yyyy"));
}

// The ledger's promissory note: the account in view handed over, the button that does not
// apply hidden, shown modally without an owner.
void OpenPromissoryNote(frmPatientsLedger& ledger, bool reprint, bool withEmployeeAccount) {
    frmPromisory& note = frmPromisory::instance();
    note.AdmissionNumber = ledger.AdmissionNumber();
    note.HospNum = ledger.HospNum();
    note.PatientName = ledger.mPatientName;
    note.Address = ledger.mAddress;
    note.TelNum = ledger.mTelNum;
    note.isWithEmployeeAccount = withEmployeeAccount;
    note.isReprint = reprint;
    note.cmdOptions[0]->setVisible(reprint == false);
    note.cmdOptions[2]->setVisible(reprint);
    note.ConfinementDate = ConfinementDay(ledger.mAdmDate) + " - " + ConfinementDay(ledger.mDcrDate);
    ui().showModal(&note);
}

}  // namespace

void mnuBuildCoMaker_Click() { ui().showModal(&frmCoMakerEntry::instance()); }

void mnuPromisoryNote_Click() { frmPromisoryNoteReport::instance().Show(); }

void RegisterCollection() {
    frmMain::RegisterCommand(QStringLiteral("mnuBuildCoMaker"), mnuBuildCoMaker_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuPromisoryNote"), mnuPromisoryNote_Click);
    frmPatientsLedger::RegisterPromissoryNoteWindow(OpenPromissoryNote);
}

}  // namespace ar
