// The boxes of the payment windows hold no more than the columns they are saved to.
#include "RefundTestSupport.h"
#include "support/BoxLengthCheck.h"

using namespace ar;
using namespace ar::test;

namespace {

// Pairs text boxes of four payment windows with table columns and hands the pairs to a shared
// length check, which reaches each window through a lookup by name. The fixture adds nothing of
// its own to RefundTest.
class PaymentSavedBoxes : public RefundTest {};

TEST_F(PaymentSavedBoxes, EachSavedBoxHoldsItsColumn) {
    // Yields nullptr for a name not listed here, so a row below for a new window also needs a
    // branch.
    const auto open = [](const QString& window) -> QWidget* {
        if (window == "frmAllocationPayment") return &frmAllocationPayment::instance();
        if (window == "frmORDataCorrection") return &frmORDataCorrection::instance();
        if (window == "frmUpdateLumpsum") return &frmUpdateLumpsum::instance();
        if (window == "frmRefundVoucher") return &frmRefundVoucher::instance();
        return nullptr;
    };
    const char* const receipts = "Billing..tbCashORMaster";
    const char* const vouchers = "Billing..tbBillRefundVoucher";
    // Each row gives window, box, table and column. Box and column names can differ: txtORNum and
    // txtRefNum, in two windows, are both checked against RefNum. A box without a row goes
    // unchecked here.
    ExpectBoxesHoldTheirColumns(open, {
        {"frmAllocationPayment", "txtRemarks_0", "Billing..tbVELKAllocatedCharges", "RemarkCode"},
        {"frmORDataCorrection", "txtORNum", receipts, "RefNum"},
        {"frmORDataCorrection", "txtAccount_0", receipts, "AccountNum"},
        {"frmORDataCorrection", "txtCollector_0", receipts, "CollectorID"},
        {"frmUpdateLumpsum", "txtRefNum", receipts, "RefNum"},
        {"frmRefundVoucher", "txtRvNum", vouchers, "VoucherNum"},
        {"frmRefundVoucher", "txtDoctor", vouchers, "DoctorCode"},
        {"frmRefundVoucher", "txtRecipient", vouchers, "Recipient"},
        {"frmRefundVoucher", "txtRelationship", vouchers, "Relationship"},
    });
}

}  // namespace
