#include "billing/frmInvoiceCancellation.h"

#include "accounts/AccountWindowKit.h"
#include "platform/db/Connection.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/modStartup.h"

#include <QTableWidget>

namespace ar {

frmInvoiceCancellation& frmInvoiceCancellation::instance() {
    return OneWindow<frmInvoiceCancellation>([] { return new frmInvoiceCancellation; });
}

frmInvoiceCancellation* frmInvoiceCancellation::existing() { return WindowSlot<frmInvoiceCancellation>().data(); }

frmInvoiceCancellation::frmInvoiceCancellation()
    : InvoiceListWindow(QStringLiteral("frmInvoiceCancellation"), QStringLiteral("Invoice Cancellation")) {
    // Unlike the reprint window, whose keys it shares, it leaves only through "&Cancel".
    SetEscLeaves(this, EscLeaves::Not);
}

void frmInvoiceCancellation::SetupInvoiceGrid() { SetUpColumns({0, 1500, 1500, 3000, 3000, 1000}); }

bool frmInvoiceCancellation::GetSelectedInvoice() {
    m_selectedInvoiceNum.clear();
    const int row = SelectedRow();
    if (row < 0) return false;
    m_selectedInvoiceNum = ListedText(row, 2);
    return true;
}

void frmInvoiceCancellation::RunCommand(bool) {
    if (!GetSelectedInvoice()) return;
    const QString number = m_selectedInvoiceNum;
    if (ui().MsgBox("Are you sure you want to cancel invoice #: " + number + "?", vbYesNo | vbQuestion) != vbYes) return;
    // The server refuses a number it does not know or that is already cancelled; the clerk
    // is told so instead of being told it was cancelled.
    try {
        HourglassGuard hourglass;
        SQLConnection()->Execute("Billing..sp_VELK_CancelInvoiceMaster '" + EscapeQuotes(number) + "'");
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    ui().MsgBox("Invoice # " + number + " was successfully cancelled", vbInformation);
    try {
        LoadInvoices();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

void mnuInvoiceCancellation_Click() { ui().showModal(&frmInvoiceCancellation::instance()); }

}  // namespace ar
