// Every box of the program that takes a figure, in one table: the window, the box, what it
// holds and its rule. Each is given the same inputs a clerk might type or paste, and each
// must keep the text whole (no key dropped by a window's key rules, a length that holds every
// figure the rule takes) and judge it by its rule: the figure as typed, or a refusal naming
// the box. Grid cells of figures are judged by the grid's one rule, tested with the grid.
// Boxes whose window rewrites them as they change (the note's Total Hosp and Amount Due, worked
// out from the others; the allocation's Withholding Tax, worked out from its rate; the
// partition's incremental costs, kept to a sum money holds) are
// judged by the same rule and tested with their windows.
#include "transactions/DemoDatabaseTestSupport.h"

#include "accounts/frmARRegistration.h"
#include "accounts/frmManualPosting.h"
#include "aging/frmAging.h"
#include "aging/frmOpenItemsReport.h"
#include "aging/frmSummaryOfUnpaidBills.h"
#include "aging/frmQO.h"
#include "billing/frmInterest.h"
#include "billing/frmInvoicing.h"
#include "collection/frmPromisory.h"
#include "collection/frmReminderLetter.h"
#include "collection/frmReportCollectorArea.h"
#include "deductions/frmPayrollDeductionCancel.h"
#include "discounts/frmDiscountComputation.h"
#include "masterfiles/frmCompanyBF.h"
#include "masterfiles/frmDoctorBF.h"
#include "masterfiles/frmIndividualAssess.h"
#include "masterfiles/frmPayment.h"
#include "payments/frmAllocationPayment.h"
#include "payments/frmBatchAllocation.h"
#include "payments/frmRefundVoucher.h"
#include "payments/frmUpdateLumpsum.h"
#include "reports/frmMonthlySummaryOfAR.h"
#include "reports/frmReportPeriod.h"
#include "reports/frmUploadCCReport.h"
#include "shell/NumberBox.h"
#include "transactions/frmLoyaltyCardRedeem.h"
#include "transactions/frmTransferAccount.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>

namespace ar::test {
namespace {

// The rules the boxes are made with.
enum class Kind {
    Amount,         // to the centavo, not below zero, within money
    SignedAmount,   // the same, either sign
    Percent,        // 0 to 100, four decimals
    Rate,           // 0 to 100, any decimals
    FloatAmount,    // to the centavo, up to 999,999,999,999.99
    FloatRate,      // four decimals, up to 99,999,999,999.9999
    Figure,         // not below zero, within money, any decimals
    RequiredFigure  // the same, and a blank is refused
};

NumberRule ruleOf(Kind kind) {
    NumberRule rule;
    switch (kind) {
    case Kind::Amount: return AmountCellRule();
    case Kind::SignedAmount: rule = AmountCellRule(); rule.negativeAllowed = true; return rule;
    case Kind::Percent: return PercentRule();
    case Kind::Rate: return RateRule(QStringLiteral("100"));
    case Kind::FloatAmount: return FloatAmountRule();
    case Kind::FloatRate:
        rule = FloatAmountRule();
        rule.decimals = 4;
        rule.maximum = QStringLiteral("99,999,999,999.9999");
        return rule;
    case Kind::Figure: return rule;
    case Kind::RequiredFigure: rule.required = true; return rule;
    }
    return rule;
}

struct Figure {
    const char* window;
    std::function<QWidget*()> open;
    const char* box;    // its object name
    const char* field;  // as its refusals name it
    const char* holds;
    Kind kind;
};

template <typename W>
std::function<QWidget*()> the() {
    return [] { return static_cast<QWidget*>(&W::instance()); };
}

const Figure kInventory[] = {
    {"Promissory Note", the<frmPromisory>(), "txtLOA", "LOA HB", "LOA on the hospital bill", Kind::Amount},
    {"Promissory Note", the<frmPromisory>(), "txtLOAPF", "LOA PF", "LOA on the fees", Kind::Amount},
    {"Promissory Note", the<frmPromisory>(), "txtCreditCard", "Credit Card", "deduction", Kind::Amount},
    {"Promissory Note", the<frmPromisory>(), "txtMBF", "MBF", "deduction", Kind::Amount},
    {"Promissory Note", the<frmPromisory>(), "txtGuarantee1", "PCSO", "guarantee", Kind::Amount},
    {"Promissory Note", the<frmPromisory>(), "txtGuarantee4", "HMO/Company", "guarantee", Kind::Amount},
    {"Promissory Note", the<frmPromisory>(), "txtPF", "PF", "fees", Kind::SignedAmount},
    {"Promissory Note", the<frmPromisory>(), "txtSAmount_0", "Payment 1 Amount", "scheduled payment", Kind::Amount},
    {"Promissory Note", the<frmPromisory>(), "txtAddVal1", "Additional Value 1", "additional", Kind::SignedAmount},
    {"Promissory Note", the<frmPromisory>(), "txtInterestRate", "Interest Rate", "rate", Kind::Percent},
    {"Collection Notice", the<frmReminderLetter>(), "txtAmount", "Amount", "amount due", Kind::SignedAmount},
    {"Collection Notice", the<frmReminderLetter>(), "txtInterest", "Interest", "interest", Kind::SignedAmount},
    {"Collection Notice", the<frmReminderLetter>(), "txtTotalAmount", "Total Amount", "total", Kind::SignedAmount},
    {"Collector's Area report", the<frmReportCollectorArea>(), "txtBalanceLimit", "Balance Limit", "threshold", Kind::SignedAmount},
    {"Payroll Deduction (edit)", the<frmPayrollDeductionCancel>(), "txtAmortization", "Amortization", "instalment", Kind::Amount},
    {"Loyalty Card Redeem", the<frmLoyaltyCardRedeem>(), "txtAmount", "Points to Apply", "points", Kind::Amount},
    {"Multiple Company", the<frmTransferAccount>(), "txtHospital_0", "Hosp. Bill of the 1st Partition", "share", Kind::Amount},
    {"Discount Computation", the<frmDiscountComputation>(), "txtRate", "Discount Rate", "rate", Kind::Figure},
    {"Charge Interest", the<frmUnpaidBill>(), "txtRate", "Interest Rate", "rate", Kind::Rate},
    {"Invoicing", the<frmInvoicing>(), "txtBegBalance", "Beginning Balance", "balance", Kind::SignedAmount},
    {"Post Aging Data", the<frmQO>(), "txtAmount", "Total Amount", "total", Kind::SignedAmount},
    {"Post Aging Data", the<frmQO>(), "txtCurrent", "Current", "bucket", Kind::SignedAmount},
    {"Post Aging Data", the<frmQO>(), "txtOver120", "Over 120 Days", "bucket", Kind::SignedAmount},
    {"Aging", the<frmAging>(), "txtBalance", "Balance", "threshold", Kind::SignedAmount},
    {"Open Items", the<frmOpenItemsReport>(), "txtRate", "Interest Rate", "percentage", Kind::Percent},
    {"Open Items", the<frmOpenItemsReport>(), "txtAttyFee", "Attorney's Fee", "percentage", Kind::Percent},
    {"Summary of Unpaid Bills", the<frmSummaryOfUnpaidBills>(), "txtRate", "Interest Rate", "percentage", Kind::Percent},
    {"Monthly Summary of Charges", the<frmMonthlySummaryOfAR>(), "txtPhilHealth", "PhilHealth", "deduction", Kind::SignedAmount},
    {"Individual Assessment", the<frmIndividualAssess>(), "txtAmount", "Amount", "charge", Kind::SignedAmount},
    {"Individual Assessment", the<frmIndividualAssess>(), "txtQuantity", "Watts", "watts", Kind::Figure},
    {"Doctor Info", the<frmDoctorBF>(), "txtWithTax", "With Holding Tax", "percentage", Kind::Percent},
    {"Doctor Info, rental", the<frmDoctorBF>(), "txtGrossRental", "Gross Rental", "rental", Kind::FloatAmount},
    {"Doctor Info, rental", the<frmDoctorBF>(), "txtCable", "Cable", "bill", Kind::FloatAmount},
    {"Doctor Info, rental", the<frmDoctorBF>(), "txtTaxPercent", "Withholding Tax %", "percentage", Kind::Percent},
    {"Doctor Info, rental", the<frmDoctorBF>(), "txtRate", "Electric Rate", "rate", Kind::FloatRate},
    {"Doctor Info, rental", the<frmDoctorBF>(), "txtRentalVat", "VAT %", "percentage", Kind::Percent},
    {"Company Info", the<frmCompanyBF>(), "txtCreditLimit", "Credit Limit", "limit", Kind::SignedAmount},
    {"Payment", the<frmPayment>(), "txtRevenueAmount", "Amount", "line", Kind::Amount},
    {"Payment", the<frmPayment>(), "txtORAmount", "OR Amount", "receipt", Kind::Amount},
    {"Refund Voucher", the<frmRefundVoucher>(), "txtAmount", "Amount", "refund", Kind::SignedAmount},
    {"Refund Voucher", the<frmRefundVoucher>(), "txtWithHoldingTax", "W/ Tax", "tax", Kind::SignedAmount},
    {"Allocation", the<frmAllocationPayment>(), "txtAmount_3", "Amount", "payment", Kind::SignedAmount},
    {"Allocation", the<frmAllocationPayment>(), "txtAmount_1", "Discount", "discount", Kind::SignedAmount},
    {"Allocation", the<frmAllocationPayment>(), "txtPaymentFor", "Withholding Tax Percent", "percentage", Kind::Percent},
    {"Allocation", the<frmAllocationPayment>(), "txtTaxPercent", "Tax Percentage", "percentage", Kind::Percent},
    {"Batch Allocation", the<frmBatchAllocation>(), "txtDiscount", "Discount %", "percentage", Kind::Rate},
    {"Batch Allocation", the<frmBatchAllocation>(), "txtWtax", "WTax %", "percentage", Kind::Rate},
    {"Update Lump Sum", the<frmUpdateLumpsum>(), "txtAmount", "Current Amount", "receipt", Kind::SignedAmount},
    {"Report Period", the<frmReportPeriod>(), "txtAmount", "Amount", "threshold", Kind::RequiredFigure},
    {"Credit Card Report item", the<frmUpdateCCReportItem>(), "txtBeginningBalance", "Beginning Balance", "balance", Kind::SignedAmount},
    {"Manual Posting", the<frmManualPosting>(), "txtCheck", "Check", "credit", Kind::SignedAmount},
    {"Manual Posting", the<frmManualPosting>(), "txtLOA", "LOA", "credit", Kind::SignedAmount},
    {"Manual Posting", the<frmManualPosting>(), "txtCard", "Card", "credit", Kind::SignedAmount},
    {"AR Registration", the<frmARRegistration>(), "txtAmount", "Hospital Bill", "bill", Kind::SignedAmount},
};

// What a rule answers to each input: "" takes it; otherwise the sentence with %1 for the box.
const QString kNumeric = QStringLiteral("Please enter a numeric value for %1!");
const QString kBelowZero = QStringLiteral("%1 cannot be less than zero!");
const QString kTwoDecimals = QStringLiteral("%1 cannot have more than 2 decimals!");
const QString kWhole = QStringLiteral("%1 cannot be more than 100!");
const QString kMoneyTop = QStringLiteral("%1 cannot be more than 922,337,203,685,477.58!");
const QString kFloatTop = QStringLiteral("%1 cannot be more than 999,999,999,999.99!");
const QString kFloatRateTop = QStringLiteral("%1 cannot be more than 99,999,999,999.9999!");

struct Input {
    const char* text;
    bool typed;  // typed key by key as well as pasted
    // The answers, by Kind in its order.
    QString answers[8];
};

const Input kInputs[] = {
    {"1,234.56", true, {"", "", kWhole, kWhole, "", "", "", ""}},
    {"12.345", true, {kTwoDecimals, kTwoDecimals, "", "", kTwoDecimals, "", "", ""}},
    {"12.25", true, {"", "", "", "", "", "", "", ""}},
    {"-5", true, {kBelowZero, "", kBelowZero, kBelowZero, kBelowZero, kBelowZero, kBelowZero, kBelowZero}},
    {"(100.00)", true, {kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric}},
    {"1,2", true, {kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric}},
    {"$5", true, {kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric}},
    {"1e3", true, {kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric}},
    {"", true, {"", "", "", "", "", "", "", kNumeric}},
    {"12/31/2026", true, {kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric}},
    {"922,337,203,685,477.58", true, {"", "", kWhole, kWhole, kFloatTop, kFloatRateTop, "", ""}},
    {"922,337,203,685,477.59", true, {kMoneyTop, kMoneyTop, kWhole, kWhole, kFloatTop, kFloatRateTop, kMoneyTop, kMoneyTop}},
    {"5'", true, {kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric}},
    {"7'8", true, {kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric}},
    {"5\xF0\x9F\x98\x80", false, {kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric, kNumeric}},
    {" 1,000.00 ", false, {"", "", kWhole, kWhole, "", "", "", ""}},
};

void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    else QTest::keyClicks(box, text);
    QApplication::processEvents();
}

void pasteInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(text);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    else QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
}

using FigureInventory = DemoDatabaseTest;

TEST_F(FigureInventory, EveryFigureBoxKeepsWhatIsEnteredAndJudgesItByItsRule) {
    QList<QPointer<QWidget>> opened;
    for (const Figure& f : kInventory) {
        SCOPED_TRACE(std::string(f.window) + ", " + f.box);
        QWidget* window = f.open();
        if (!opened.contains(window)) opened << window;
        auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(f.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(IsNumberBox(box)) << "made a number box";
        // Read-only or disabled until the window's load allows it: opened here for the inputs.
        // The windows are not shown: their keys and their rules work as they are built.
        box->setReadOnly(false);
        for (QWidget* w = box; w && w != window->parentWidget(); w = w->parentWidget()) w->setEnabled(true);
        const NumberRule rule = ruleOf(f.kind);
        EXPECT_GE(box->maxLength(), NumberRuleLength(rule)) << "the box holds every figure its rule takes";
        for (const Input& in : kInputs) {
            const QString text = QString::fromUtf8(in.text);
            SCOPED_TRACE(text.toStdString());
            const QString answer = in.answers[int(f.kind)];
            const QString expected = answer.isEmpty() ? QString() : answer.arg(QString::fromLatin1(f.field));
            // A text longer than the box holds is longer than any figure its rule takes.
            if (text.size() > box->maxLength()) continue;
            const auto check = [&](const char* how) {
                SCOPED_TRACE(how);
                EXPECT_EQ(box->text(), text) << "no character dropped or changed";
                EXPECT_EQ(NumberBoxRefusal(box), expected);
            };
            if (in.typed) {
                typeInto(box, text);
                check("typed");
            }
            pasteInto(box, text);
            check("pasted");
        }
        box->clear();
    }
    // The windows go with the demo database they were built on.
    for (const QPointer<QWidget>& window : opened) delete window.data();
}

}  // namespace
}  // namespace ar::test
