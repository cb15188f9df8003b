/*
 * Ties the menu names of the company-billing commands to the functions that run when they are
 * chosen. Each call hands over a name and a function, so no window is opened here. The name is
 * plain text the compiler cannot check: renaming a menu entry means changing its string here too,
 * while a handler that is renamed or removed stops the build.
 */
#include "billing/RegisterBilling.h"

#include "billing/frmInterest.h"
#include "billing/frmInvoiceCancellation.h"
#include "billing/frmInvoiceReprinting.h"
#include "billing/frmInvoicing.h"
#include "billing/frmStatementOfAccounts.h"
#include "billing/frmUnpaidbyInvoice.h"
#include "shell/frmMain.h"

namespace ar {

void RegisterBilling() {
    frmMain::RegisterCommand(QStringLiteral("mnuInvoicingNew"), mnuInvoicingNew_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuInvoicingIn"), mnuInvoicingIn_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuInvoicingOut"), mnuInvoicingOut_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuInvoicingAll"), mnuInvoicingAll_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuInvoicingReprint"), mnuInvoicingReprint_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuInvoiceCancellation"), mnuInvoiceCancellation_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuUnpaidbyInvoice"), mnuUnpaidbyInvoice_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuInPatientSOA"), mnuInPatientSOA_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuOutPatientSOA"), mnuOutPatientSOA_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuAllSOA"), mnuAllSOA_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuAgingbyCompany"), mnuAgingbyCompany_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuAgingbyCompanyWithInvoice"), mnuAgingbyCompanyWithInvoice_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuAgingbyCompanyOPDInvoice"), mnuAgingbyCompanyOPDInvoice_Click);
    // Reports > Aging > Detailed and Summary: the aging folder's commands, which hand TOBEX over here.
    frmMain::RegisterCommand(QStringLiteral("mnuEndorsementSummary"), mnuEndorsementSummary_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuTransDetailed"), mnuTransDetailed_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuSOAVumoFormat"), mnuSOAVumoFormat_Click);
    // The handler opens the unpaid-bills window first, where the account, discharge dates and rate
    // are chosen; the charging window follows from its OK button.
    frmMain::RegisterCommand(QStringLiteral("mnuChargeInterest"), mnuChargeInterest_Click);
}

}  // namespace ar
