/*
 * Ties menu command names to the aging and receivable windows. Registration only stores callbacks;
 * when a command runs, its callback fetches the shared window, sets the report type and shows it.
 * The aging reports go through OpenAging, while the summary of accounts prepares its window
 * itself, and the receivable windows add their commands through their own register functions.
 */
#include "RegisterAging.h"

#include "frmAccountsReceivable_byPeriod.h"
#include "frmAging.h"
#include "frmAgingOptions.h"
#include "frmMovementOptions.h"
#include "frmSubsidiary.h"
#include "frmTransactionReport.h"
#include "frmListOfPostedTransactions.h"
#include "frmOpenItemsReport.h"
#include "frmQO.h"
#include "frmSummaryOfPatientsDiagnosis.h"
#include "frmSummaryOfUnpaidBills.h"
#include "frmUnpaidBills_byPeriod.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/frmMain.h"

#include "billing/frmStatementOfAccounts.h"

#include <QCheckBox>
#include <QRadioButton>

namespace ar {

namespace {

// Reports > Aging > Detailed (1) and Summary (2). At TOBEX these open the company
// statement-of-accounts window instead.
void agingDetailedClick(int index) {
    if (gClientName == QLatin1String("TOBEX")) {
        mnuAgingDetailed_Click(index);
        return;
    }
    const bool rvw = gClientName == QLatin1String("RVW");
    // Only 1 and 2 are registered; another index would open nothing.
    if (index == 1) {
        OpenAging(QStringLiteral("Aging - Detail Report"),
                  [rvw](frmAging& w) {
                      // OpenAging runs these settings after SetReportType has loaded the window.
                      // Loading shows this box again, so hiding it earlier would be undone.
                      w.chkWAdd->setVisible(false);
                      if (rvw) w.chkWithPF->setChecked(true);
                  },
                  true);
    } else if (index == 2) {
        OpenAging(QStringLiteral("Aging - Summary Report"),
                  [rvw](frmAging& w) {
                      if (rvw) w.chkWithPF->setChecked(true);
                  },
                  true);
    }
}

void mnuSummaryofAccts_Click() {
    frmMain::instance().InitializefrmAging();
    frmAging& w = frmAging::instance();
    // The window must already be loaded here. Loading shows all three scope buttons, so a load
    // inside SetReportType would bring "All" back.
    w.optOption[0]->setVisible(false);
    w.SetReportType(QStringLiteral("SUMMARY OF ACCOUNTS"));
    ui().showModal(&w);
}

}  // namespace

void RegisterAging() {
    frmMain::SetAgingLayout([] { frmAging::instance().LayOutForSummaryOfAccounts(); });
    // The index is captured by value, because the loop variable is gone when the command runs.
    for (int index : {1, 2}) frmMain::RegisterCommand(QStringLiteral("mnuAgingDetailed"), index, [index] { agingDetailedClick(index); });
    frmMain::RegisterCommand(QStringLiteral("mnuAgingEmployees"), [] { OpenAging(QStringLiteral("Aging - Employees"), nullptr, true); });
    // The schedule passes false for modal, so it opens as a child window that can stay open beside
    // the main window.
    frmMain::RegisterCommand(QStringLiteral("mnuAgingScheduleByAging"),
                             [] { OpenAging(QStringLiteral("Receivable Schedule By Age"), nullptr, false); });
    frmMain::RegisterCommand(QStringLiteral("mnuSummaryOfPatientWDiagnosis"),
                             [] { OpenAging(QStringLiteral("Summary of Patients with Diagnosis"), nullptr, true); });
    frmMain::RegisterCommand(QStringLiteral("mnuSummaryofAccts"), mnuSummaryofAccts_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuPosting"), [] { ui().showModal(&frmQO::instance()); });
    RegisterReceivablesByPeriod();
    RegisterSummaryOfUnpaidBills();
    RegisterUnpaidBillsByPeriod();
    RegisterOpenItemsReport();
    RegisterListOfPostedTransactions();
    frmMain::RegisterCommand(QStringLiteral("mnuZKPReceivableAging"), [] { ui().showModal(&frmAgingOptions::instance()); });
    frmMain::RegisterCommand(QStringLiteral("mnuReceivableMovement"), [] { ui().showModal(&frmMovementOptions::instance()); });
    RegisterSubsidiary();
    RegisterTransactionReport();
}

}  // namespace ar
