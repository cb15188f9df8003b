// The allocation window on the shared bill: each receipt is offered what its own account
// owes of each fee (the fees moved by the partition included), a payment above that is
// refused with the window's refusal, the adjustment shows what is owed rather than the gross
// fee, and the fee grid opens on its first fee.
#include "PaymentsTestSupport.h"

#include "support/QtPrinting.h"
#include "support/SharedBillFixture.h"

#include "platform/vb/Vb.h"

#include <QScrollBar>
#include <QTableView>

using namespace ar;
using namespace ar::test;

namespace {

class WhoOwesWhatWindow : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        SharedBill::Load(*db.connection());
        // Receipts of each account with money left to allocate.
        db.Run("INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CompanyID, Amount) VALUES "
               "('OR770011', '12/01/2026', 'CO0770', 'PGW-01', 5000), ('OR770012', '12/01/2026', '770001', '', 5000), "
               "('OR770013', '12/01/2026', 'HMO077', 'SHH-01', 5000)");
        db.ClearLog();
    }

    void open(const QString& formType, const QString& account, const QString& receipt,
              const std::function<void(frmAllocationPayment&)>& drive) {
        openAllocationOf({SharedBill::Admission, SharedBill::HospNum, SharedBill::PatientName, "11/05/2026", "", "", "12/01/2026"},
                         formType, drive, "5000", account, receipt);
    }

    // The fee grid's rows as "code amount" ("(none)" for the fee without a doctor).
    static QStringList feeRows(frmAllocationPayment& f) {
        QStringList rows;
        for (int r = 1; r < f.grdRevenueEntry->Rows(); ++r) {
            const QString description = f.grdRevenueEntry->GetText(r, 2);
            if (vb::Trim(description).isEmpty()) continue;
            const QString code = vb::Trim(f.grdRevenueEntry->GetText(r, 1));
            rows << (code.isEmpty() ? QStringLiteral("(none)") : code) + " " + f.grdRevenueEntry->GetText(r, 5);
        }
        return rows;
    }
};

TEST_F(WhoOwesWhatWindow, EachReceiptIsOfferedWhatItsAccountOwesOfEachFee) {
    const struct {
        QString account, receipt;
        const char* bill;
        const char* fees;
        QStringList rows;
    } cases[] = {
        // The fee without a doctor (the company owes 700.00 of it) is shown but offers
        // nothing: no allocation can pay a fee that names no doctor.
        {SharedBill::Company, "OR770011", "1000.00", "1500.00", {"D771 800.00", "D772 0.00", "(none) 0.00"}},
        {SharedBill::Hmo, "OR770013", "2750.00", "1000.00", {"D771 0.00", "D772 1000.00", "(none) 0.00"}},
        {SharedBill::Personal, "OR770012", "845.75", "500.00", {"D771 500.00", "D772 0.00", "(none) 0.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account.toStdString());
        QString bill, fees;
        QStringList rows;
        int current = 0, scrolled = -1;
        open("P", c.account, c.receipt, [&](frmAllocationPayment& f) {
            bill = f.txtHospBill->text();
            fees = f.txtProfFee->text();
            rows = feeRows(f);
            current = f.grdRevenueEntry->Row();
            scrolled = f.grdRevenueEntry->grdGrid->verticalScrollBar()->value();
        });
        EXPECT_EQ(bill, c.bill);
        EXPECT_EQ(fees, c.fees);
        EXPECT_EQ(rows, c.rows);
        // The grid opens on its first fee, in view.
        EXPECT_EQ(current, 1);
        EXPECT_EQ(scrolled, 0);
    }
}

TEST_F(WhoOwesWhatWindow, APaymentAboveTheAccountsPartIsRefused) {
    const struct {
        QString account, receipt;
        int row;  // of the fee grid: 1 D771, 2 D772
        const char* amount;
        QString refusal;
    } cases[] = {
        {SharedBill::Company, "OR770011", 2, "300.00",
         "The payment to DR. LIM, GRACE (D772) of 300.00 is greater than what CO0770 owes of that fee, 0.00.\r\n"
         "Please edit the amount before proceeding."},
        {SharedBill::Personal, "OR770012", 1, "600.00",
         "The payment to DR. REYES, CARLOS (D771) of 600.00 is greater than what 770001 owes of that fee, 500.00.\r\n"
         "Please edit the amount before proceeding."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account.toStdString());
        open("P", c.account, c.receipt, [&](frmAllocationPayment& f) {
            for (int r = 1; r < f.grdRevenueEntry->Rows(); ++r)
                if (!vb::Trim(f.grdRevenueEntry->GetText(r, 2)).isEmpty()) f.grdRevenueEntry->SetText(r, 5, "0.00");
            f.grdRevenueEntry->SetText(c.row, 5, c.amount);
            scripted->clearMessages();
            f.cmdOptions[0]->click();
        });
        EXPECT_EQ(shown(), QStringList{c.refusal});
        EXPECT_EQ(db.Count("Billing..tbVELKAllocatedCharges WHERE RefNum = '" + c.receipt + "'"), 0);
    }
    // What the patient owes of D771 exactly passes.
    open("P", SharedBill::Personal, "OR770012", [&](frmAllocationPayment& f) {
        f.grdRevenueEntry->SetText(1, 5, "500.00");
        scripted->pushAnswer(vbYes);
        f.cmdOptions[0]->click();
    });
    EXPECT_EQ(shown().last(), "Data has been successfully saved!");
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR770012' AND RevenueID = 'FP' AND ItemID = 'D771'"), 1);
    // The company's offer saves as it stands: the fee without a doctor, which no allocation
    // can pay, offers nothing the save would refuse.
    open("P", SharedBill::Company, "OR770011", [&](frmAllocationPayment& f) {
        scripted->clearMessages();
        scripted->pushAnswer(vbYes);
        f.cmdOptions[0]->click();
    });
    EXPECT_EQ(shown().last(), "Data has been successfully saved!");
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR770011' AND RevenueID = 'FP' AND ItemID = 'D771'"), 1);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR770011' AND RevenueID = 'FP' AND IsNull(ItemID, '') = ''"), 0);
}

// The adjustment of the company's receipt offers what the receipt paid each doctor, which is
// all it may take back: D771 900.00 (not what the company still owes of him, 800.00, nor his
// gross fee, 3,000.00), nothing of D772 or of the fee without a doctor; saved as offered, it
// is not refused.
TEST_F(WhoOwesWhatWindow, TheAdjustmentOffersWhatTheReceiptPaid) {
    QStringList rows;
    open("A", SharedBill::Company, SharedBill::CompanyReceipt, [&](frmAllocationPayment& f) {
        rows = feeRows(f);
        scripted->clearMessages();
        scripted->pushAnswer(vbYes);
        f.cmdOptions[0]->click();
    });
    EXPECT_EQ(rows, (QStringList{"D771 900.00", "D772 0.00", "(none) 0.00"}));
    for (const QString& message : shown()) EXPECT_FALSE(message.contains("greater than")) << message.toStdString();
}

}  // namespace
