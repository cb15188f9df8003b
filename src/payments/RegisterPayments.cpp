#include "payments/RegisterPayments.h"

#include "payments/frmShowAllocation.h"
#include "platform/ui/Ui.h"
#include "shell/frmMain.h"

namespace ar {

namespace {

void showReceiptList(const QString& formType) {
    frmShowAllocation& list = frmShowAllocation::instance();
    list.FormType(formType);
    ui().showModal(&list);
}

}  // namespace

void mnuSubAllocationOfPayment_Click() { showReceiptList(QStringLiteral("P")); }

void mnuAdjustmentCorrection_Click() { showReceiptList(QStringLiteral("A")); }

void RegisterPayments() {
    frmMain::RegisterCommand(QStringLiteral("mnuSubAllocationOfPayment"), mnuSubAllocationOfPayment_Click);
    frmMain::RegisterCommand(QStringLiteral("mnuAdjustmentCorrection"), mnuAdjustmentCorrection_Click);
}

}  // namespace ar
