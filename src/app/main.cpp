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
#include "shell/modStartup.h"
#include "statements/RegisterStatements.h"
#include "transactions/RegisterTransactions.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Without TZ, the C library looks at /etc/localtime again for every local time it
    // converts, which is most of the cost of reading a list of dates from the server.
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
    QApplication app(argc, argv);
    QApplication::setApplicationName("TarvenAR");
    // Windows of later folders that the shell reaches through hooks.
    ar::RegisterPatientSearch();
    ar::RegisterPatientsLedger();
    ar::RegisterAccountCommands();
    ar::RegisterPayments();
    ar::RegisterMasterFiles();
    ar::RegisterReports();
    ar::RegisterStatementCommands();
    ar::RegisterDoctors();
    ar::RegisterDeductions();
    ar::RegisterCollection();
    ar::RegisterTransactions();
    ar::RegisterDiscounts();
    ar::RegisterBreakdown();
    ar::RegisterBilling();
    ar::RegisterAging();
    // The program has no window of its own before the sign-in; it runs only when start-up
    // has shown the main window, and ends with it.
    if (!ar::Main()) return 0;
    return app.exec();
}
