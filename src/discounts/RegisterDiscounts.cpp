#include "discounts/RegisterDiscounts.h"

#include "accounts/frmPatientsLedger.h"
#include "discounts/frmDiscountComputation.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>

namespace ar {

namespace {

constexpr int kDiscountEntryOption = 14;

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

}  // namespace

void RegisterDiscounts() { frmPatientsLedger::RegisterOptionWindow(kDiscountEntryOption, OpenDiscountFromLedger); }

}  // namespace ar
