// Every window that takes an amount in a box keeps what the clerk types whole, a figure money
// cannot hold included, and its check before a save refuses that figure naming the box in
// the window's own words: no key is dropped to make a figure money holds.
#include "PaymentsTestSupport.h"

#include "accounts/frmARRegistration.h"
#include "aging/frmAging.h"
#include "aging/frmQO.h"
#include "billing/frmInvoicing.h"
#include "collection/frmReportCollectorArea.h"
#include "masterfiles/frmCompanyBF.h"
#include "masterfiles/frmIndividualAssess.h"
#include "masterfiles/frmPayment.h"
#include "payments/frmRefundVoucher.h"
#include "payments/frmUpdateLumpsum.h"
#include "reports/frmUploadCCReport.h"
#include "shell/NumberBox.h"

#include <QApplication>
#include <QSet>

using namespace ar;
using namespace ar::test;

namespace {

class AmountBoxes : public PaymentsTest {};

TEST_F(AmountBoxes, EachWindowKeepsAFigureBeyondMoneyWholeAndRefusesItByTheBoxsName) {
    struct Case {
        const char* window;
        std::function<QWidget*()> open;
        const char* box;
        QString field;
    };
    const Case cases[] = {
        {"Allocation of Payment", [] { return &frmAllocationPayment::instance(); }, "txtAmount_3", "Amount"},
        {"Allocation of Payment", [] { return &frmAllocationPayment::instance(); }, "txtAmount_1", "Discount"},
        {"Allocation of Payment", [] { return &frmAllocationPayment::instance(); }, "txtAmount_2", "Withholding Tax"},
        {"Refund Voucher", [] { return &frmRefundVoucher::instance(); }, "txtAmount", "Amount"},
        {"Refund Voucher", [] { return &frmRefundVoucher::instance(); }, "txtPayment", "Payment"},
        {"Refund Voucher", [] { return &frmRefundVoucher::instance(); }, "txtWithHoldingTax", "W/ Tax"},
        {"Update Lump Sum", [] { return &frmUpdateLumpsum::instance(); }, "txtAmount", "Current Amount"},
        {"QO", [] { return &frmQO::instance(); }, "txtAmount", "Total Amount"},
        {"Aging", [] { return &frmAging::instance(); }, "txtBalance", "Balance"},
        {"Company", [] { return &frmCompanyBF::instance(); }, "txtCreditLimit", "Credit Limit"},
        {"Invoicing", [] { return &frmInvoicing::instance(); }, "txtBegBalance", "Beginning Balance"},
        {"Update Report Item", [] { return &frmUpdateCCReportItem::instance(); }, "txtBeginningBalance", "Beginning Balance"},
        {"AR Registration", [] { return &frmARRegistration::instance(); }, "txtAmount", "Hospital Bill"},
        {"Collector Area", [] { return &frmReportCollectorArea::instance(); }, "txtBalanceLimit", "Balance Limit"},
        {"Payment", [] { return &frmPayment::instance(); }, "txtORAmount", "OR Amount"},
        {"Individual Assessment", [] { return &frmIndividualAssess::instance(); }, "txtAmount", "Amount"},
    };
    QSet<QWidget*> opened;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.box);
        scripted->clearMessages();
        QWidget* window = c.open();
        opened << window;
        auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box);
        box->clear();
        // Typed one character at a time, as the box takes a key (the window is not shown).
        for (const QChar ch : QStringLiteral("12345678901234567890")) box->insert(QString(ch));
        QApplication::processEvents();
        EXPECT_EQ(box->text(), "12345678901234567890");
        EXPECT_TRUE(shown().isEmpty());
        // The box's rule, which the check before the save tells, names the window's own field.
        EXPECT_EQ(NumberBoxRefusal(box), c.field + " cannot be more than 922,337,203,685,477.58!");
        box->clear();
    }
    qDeleteAll(opened);
}

}  // namespace
