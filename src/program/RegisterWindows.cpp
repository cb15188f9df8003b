#include "program/RegisterWindows.h"

#include "accounts/RegisterAccounts.h"
#include "aging/RegisterAging.h"
#include "accounts/frmPatientsLedger.h"
#include "deductions/RegisterDeductions.h"
#include "collection/RegisterCollection.h"
#include "discounts/RegisterDiscounts.h"
#include "breakdown/RegisterBreakdown.h"
#include "billing/RegisterBilling.h"
#include "lookups/frmSearcher.h"
#include "payments/RegisterPayments.h"
#include "masterfiles/RegisterMasterFiles.h"
#include "doctors/RegisterDoctors.h"
#include "reports/RegisterReports.h"
#include "statements/RegisterStatements.h"
#include "transactions/RegisterTransactions.h"

namespace ar {

void RegisterProgramWindows() {
    RegisterPatientSearch();
    RegisterPatientsLedger();
    RegisterAccountCommands();
    RegisterPayments();
    RegisterMasterFiles();
    RegisterReports();
    RegisterStatementCommands();
    RegisterDoctors();
    RegisterDeductions();
    RegisterCollection();
    RegisterTransactions();
    RegisterDiscounts();
    RegisterBreakdown();
    RegisterBilling();
    RegisterAging();
}

}  // namespace ar
