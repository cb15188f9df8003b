#include "RegisterAging.h"

#include "frmAccountsReceivable_byPeriod.h"
#include "frmListOfPostedTransactions.h"
#include "frmOpenItemsReport.h"
#include "frmSummaryOfUnpaidBills.h"
#include "frmUnpaidBills_byPeriod.h"

namespace ar {

void RegisterAging() {
    RegisterReceivablesByPeriod();
    RegisterSummaryOfUnpaidBills();
    RegisterUnpaidBillsByPeriod();
    RegisterOpenItemsReport();
    RegisterListOfPostedTransactions();
}

}  // namespace ar
