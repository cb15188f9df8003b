#include "billing/RegisterBilling.h"

#include "billing/frmInvoicing.h"
#include "shell/frmMain.h"

namespace ar {

void RegisterBilling() {
    frmMain::RegisterCommand(QStringLiteral("mnuInvoicingNew"), mnuInvoicingNew_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuInvoicingIn"), mnuInvoicingIn_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuInvoicingOut"), mnuInvoicingOut_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuInvoicingAll"), mnuInvoicingAll_Click);
}

}  // namespace ar
