#include "discounts/RegisterDiscounts.h"

#include "accounts/LedgerSupport.h"
#include "accounts/frmPatientsLedger.h"
#include "discounts/frmDiscountComputation.h"
#include "discounts/frmPackageEntry.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/frmPassword.h"

#include <QLabel>
#include <QLineEdit>

namespace ar {

namespace {

constexpr int kDiscountEntryOption = 14;
constexpr int kPackageEntryOption = 15;

// The ledger's "Discount Entry": a fresh discount window for the account in view, shown
// modally; the ledger checks the receivable before and reloads after.
void OpenDiscountFromLedger(frmPatientsLedger& ledger) {
    frmDiscountComputation::Unload();
    frmDiscountComputation& discount = frmDiscountComputation::instance();
    discount.IDNum = ledger.txtIDNum->text();
    discount.HospNum = ledger.txtHospNum->text();
    discount.RoomNo = ledger.txtRoom->text();
    discount.Account = ledger.txtAccount[0]->text();
    discount.LastName = ledger.txtPatientName[0]->text();
    discount.FirstName = ledger.txtPatientName[1]->text();
    discount.MiddleName = ledger.txtPatientName[2]->text();
    discount.ShowModal();
}

// The ledger's "Package Entry": a fresh package window for the stay in view, with the
// patient's sex from the master record (empty without one), shown modally; the ledger
// reloads after.
void OpenPackageFromLedger(frmPatientsLedger& ledger) {
    QString sex;
    {
        const Recordset rs = SQLConnection()->Execute("Select Sex from Patient_Data..tbmaster Where HospNum = " +
                                                      accounts::Literal(ledger.txtHospNum->text()));
        if (!rs.Eof() && !rs.Fields(0).isNull()) sex = rs.Fields(0).toString();
    }
    frmPackageEntry::Unload();
    frmPackageEntry& package = frmPackageEntry::instance();
    package.IDNum(ledger.txtIDNum->text());
    package.Gender = sex;
    package.Room = ledger.txtRoom->text();
    package.HospNum = ledger.txtHospNum->text();
    package.AccountNum = ledger.txtAccountTransfer[frmPatientsLedger::kPrimarySlot]->text();
    package.ShowModal();
}

// An accepted modify password opens the package window's note.
void ShowPackageNote() {
    if (frmPackageEntry* package = frmPackageEntry::existing()) package->lblNote->show();
}

}  // namespace

void RegisterDiscounts() {
    frmPatientsLedger::RegisterOptionWindow(kDiscountEntryOption, OpenDiscountFromLedger);
    frmPatientsLedger::RegisterOptionWindow(kPackageEntryOption, OpenPackageFromLedger);
    frmPassword::SetAcceptedHandler(ShowPackageNote);
}

}  // namespace ar
