// Money's range on what the payment windows save: money's top figure, which every box and
// cell takes, and the figure one centavo above it, in each window that posts to a patient's
// ledger. Admission 26100 owes 5,112.00, so the top figure would take its ledger past the
// range; both are refused in a sentence before anything is written, before the clerk is
// asked to save.
#include "RefundTestSupport.h"
#include "support/AmountFigures.h"

#include <functional>

namespace ar::test {
namespace {

const QString kTop = QStringLiteral("922337203685477.58");
const QString kAboveTop = QStringLiteral("922337203685477.59");
const QString kLedgerPastTheRange = QStringLiteral(
    "The ledger of admission 26100, its lines' amounts added up, would come to 922,337,203,690,589.58, more than the largest amount "
    "money holds (922,337,203,685,477.58). Nothing was saved.");
const QString kAmountPastTheRange = QStringLiteral("Amount cannot be more than 922,337,203,685,477.58!");

class MoneyRangeWindows : public RefundTest {
public:
    // Every row a save of these windows writes.
    int written() {
        return db.Count("Billing..tbBillDailyBill") + db.Count("Billing..tbVELKAllocatedCharges") +
               db.Count("Billing..tbBillRefundVoucher");
    }

    void allocateFee(const QString& formType, const QString& amount) {
        openAllocation(formType, [&](frmAllocationPayment& f) {
            f.grdRevenueEntry->SetText(1, 5, amount);
            f.cmdOptions[0]->click();
        });
    }

    void allocateBill(const QString& amount) {
        openAllocation("P", [&](frmAllocationPayment& f) {
            typeInto(f.txtAmount[3], QString());
            f.txtAmount[3]->setText(amount);
            // Enter asks about the withholding tax only for an amount the box takes: none.
            if (amount == kTop) scripted->pushAnswer(vbNo);
            QTest::keyClick(f.txtAmount[3], Qt::Key_Return);
            f.cmdOptions[0]->click();
        });
    }

    // A voucher for the amount, the account handed over as owing the patient that much.
    void refund(const QString& amount) {
        frmRefundVoucher& f = frmRefundVoucher::instance();
        f.InitializeParms("26100", "100100", "HMO001", -Currency::parse(kTop));
        scripted->onModal("frmRefundVoucher", [&](QWidget*) {
            f.cmdNew_Click();
            f.txtAmount->setText(amount);
            chooseType(f, 0);
            f.txtRecipient->setText("ANA REYES");
            f.cmdIssue_Click();
        });
        f.LoadForm();
    }
};

TEST_F(MoneyRangeWindows, TheTopFigureAndOneCentavoAboveAreRefusedInASentenceBeforeAnyWrite) {
    struct Case {
        const char* window;
        std::function<void(MoneyRangeWindows&, const QString&)> save;
        QString top;    // what the top figure is told
        QString above;  // what one centavo above is told
    };
    const Case cases[] = {
        {"allocation: a doctor's Amount", [](MoneyRangeWindows& t, const QString& a) { t.allocateFee("P", a); }, kLedgerPastTheRange,
         kAmountPastTheRange},
        // Beside the doctor's fee of 112.00 the window proposes, the receipt's total is the first past the range.
        {"allocation: the hospital bill's Amount", [](MoneyRangeWindows& t, const QString& a) { t.allocateBill(a); },
         "The total paid from receipt OR300001 would come to 922,337,203,685,589.58, more than the largest amount money holds "
         "(922,337,203,685,477.58). Nothing was saved.",
         kAmountPastTheRange},
        {"adjustment: a doctor's Amount", [](MoneyRangeWindows& t, const QString& a) { t.allocateFee("A", a); }, kLedgerPastTheRange,
         kAmountPastTheRange},
        {"refund voucher: the Amount to Refund", [](MoneyRangeWindows& t, const QString& a) { t.refund(a); }, kLedgerPastTheRange,
         kAmountPastTheRange},
    };
    for (const Case& c : cases) {
        for (const auto& [figure, said] : {std::pair{kTop, c.top}, std::pair{kAboveTop, c.above}}) {
            SCOPED_TRACE(std::string(c.window) + " " + figure.toStdString());
            const int before = written();
            scripted->clearMessages();
            c.save(*this, figure);
            QStringList texts;
            for (const auto& m : scripted->messages()) texts << m.text;
            EXPECT_TRUE(texts.contains(said)) << texts.join(" | ").toStdString();
            EXPECT_FALSE(texts.join(' ').contains("successfully")) << texts.join(" | ").toStdString();
            EXPECT_EQ(written(), before);
            delete frmAllocationPayment::existing();
            delete frmRefundVoucher::existing();
        }
    }
    // The ledger still adds up: its bill opens.
    EXPECT_EQ(vb::CStr(db.Scalar("SELECT Billing.dbo.fn_VELK_BillPart('26100', 'I', 'P')")), "0");
}

// A doctor's Amount cell refuses what a box refuses: a figure money cannot hold (31 digits
// too, never read as nothing) or more decimals than the centavo, which the grid would
// otherwise round away without a word; refused at the save too, when the cell was left by a
// click, and nothing is written.
TEST_F(MoneyRangeWindows, TheFeeGridRefusesWhatTheAmountBoxesRefuse) {
    const std::vector<figures::FigureCase> cases = {
        {"one centavo past the top", figures::kAboveTop, {}, {}, kAmountPastTheRange},
        {"31 digits", figures::k31Digits, {}, {}, kAmountPastTheRange},
        {"12 decimals", figures::k12Decimals, {}, {}, QStringLiteral("Amount cannot have more than 2 decimals!")},
    };
    for (const char* formType : {"P", "A"}) {
        SCOPED_TRACE(formType);
        figures::ExpectFiguresWritten(cases, [&](const figures::FigureCase& c) {
            const int before = written();
            scripted->clearMessages();
            allocateFee(formType, c.typed);
            figures::FigureOutcome out;
            for (const auto& m : scripted->messages()) out.told << m.text;
            if (written() != before) out.written = QStringLiteral("a row");
            delete frmAllocationPayment::existing();
            return out;
        });
    }
    // Typed and entered, the cell refuses the figure before it is taken.
    openAllocation("P", [&](frmAllocationPayment& f) {
        ctlGrid* g = f.grdRevenueEntry;
        g->SetRow(1);
        g->SetCol(5);
        g->setFocus(Qt::OtherFocusReason);
        g->ShowEntry();
        f.txtRevenueEntry->selectAll();
        QTest::keyClick(f.txtRevenueEntry, Qt::Key_Delete);
        QTest::keyClicks(f.txtRevenueEntry, figures::k12Decimals);
        scripted->clearMessages();
        QTest::keyClick(f.txtRevenueEntry, Qt::Key_Return);
        EXPECT_EQ(scripted->lastMessage().text, "Amount cannot have more than 2 decimals!");
        EXPECT_NE(g->GetText(1, 5), "1.12");
        f.reject();
    });
}

}  // namespace
}  // namespace ar::test
