// The allocation window on the shared bill: each receipt is offered what its own account
// owes of each fee (the fees moved by the partition included), a payment above that is
// refused with the window's refusal, the adjustment shows what is owed rather than the gross
// fee, and the fee grid opens on its first fee.
#include "PaymentsTestSupport.h"

#include "support/QtPrinting.h"
#include "support/SharedBillFixture.h"

#include "payments/AccountShareParts.h"
#include "platform/db/Recordset.h"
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
        // The fee without a doctor is a fee of its own: the company owes 700.00 of it.
        {SharedBill::Company, "OR770011", "1000.00", "1500.00", {"D771 800.00", "D772 0.00", "(none) 700.00"}},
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

// A fee the account owes nothing of (another account's part) is refused; beyond what it
// owes of its own part of a fee the payment is asked about with the figures (No saves nothing).
TEST_F(WhoOwesWhatWindow, APaymentOnAnotherAccountsFeeIsRefusedAndOneBeyondItsOwnIsAskedAbout) {
    const struct {
        QString account, receipt;
        int row;  // of the fee grid: 1 D771, 2 D772
        const char* amount;
        bool asked;
        QString refusal;
    } cases[] = {
        {SharedBill::Company, "OR770011", 2, "300.00", false,
         "The payment to DR. LIM, GRACE (D772) of 300.00 is greater than what CO0770 owes of that fee, 0.00.\r\n"
         "Please edit the amount before proceeding."},
        {SharedBill::Personal, "OR770012", 1, "600.00", true,
         "The payment to DR. REYES, CARLOS (D771) of 600.00 is greater than what 770001 owes of that fee, 500.00.\r\n"
         "After this payment 770001 is 100.00 in credit on the professional fees and owes 845.75 of the hospital bill: "
         "in all it still owes 745.75 on the bill and holds no credit.\r\nDo you want to allocate it anyway?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account.toStdString());
        open("P", c.account, c.receipt, [&](frmAllocationPayment& f) {
            for (int r = 1; r < f.grdRevenueEntry->Rows(); ++r)
                if (!vb::Trim(f.grdRevenueEntry->GetText(r, 2)).isEmpty()) f.grdRevenueEntry->SetText(r, 5, "0.00");
            f.grdRevenueEntry->SetText(c.row, 5, c.amount);
            scripted->clearMessages();
            if (c.asked) scripted->pushAnswer(vbNo);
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
    // The company's offer saves as it stands, the fee without a doctor paid under no code.
    open("P", SharedBill::Company, "OR770011", [&](frmAllocationPayment& f) {
        scripted->clearMessages();
        scripted->pushAnswer(vbYes);
        f.cmdOptions[0]->click();
    });
    EXPECT_EQ(shown().last(), "Data has been successfully saved!");
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR770011' AND RevenueID = 'FP' AND ItemID = 'D771'"), 1);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RefNum = 'OR770011' AND RevenueID = 'FP' AND ItemID IS NULL AND Amount = 700"), 1);
}

// The fee without a doctor is paid as a doctor's is: beyond what the account owes of it, it
// is asked about before the clerk is asked to save, naming the fee; within it, it is saved
// under no code, and every reader of the fees reads it as paying that fee.
TEST_F(WhoOwesWhatWindow, TheFeeWithoutADoctorIsCollected) {
    open("P", SharedBill::Company, "OR770011", [&](frmAllocationPayment& f) {
        f.grdRevenueEntry->SetText(1, 5, "0.00");
        f.grdRevenueEntry->SetText(3, 5, "700.01");
        scripted->clearMessages();
        scripted->pushAnswer(vbNo);
        f.cmdOptions[0]->click();
    });
    EXPECT_EQ(shown(), QStringList{"The payment to the fee \"PROFESSIONAL FEE\" without a doctor of 700.01 is greater than what CO0770 "
                                   "owes of that fee, 700.00.\r\n"
                                   // 1,000.00 of the hospital bill and 1,500.00 of fees less the 700.01.
                                   "After this payment CO0770 still owes 1,799.99 on the bill and holds no credit.\r\n"
                                   "Do you want to allocate it anyway?"});
    EXPECT_EQ(db.Count("Billing..tbVELKAllocatedCharges WHERE RefNum = 'OR770011'"), 0);

    // 300.00 of it, with a discount of 50.00 and 20.00 withheld: 370.00 settled, 330.00 owed.
    open("P", SharedBill::Company, "OR770011", [&](frmAllocationPayment& f) {
        f.grdRevenueEntry->SetText(1, 5, "0.00");
        f.grdRevenueEntry->SetText(3, 5, "300.00");
        f.grdRevenueEntry->SetText(3, 4, "50.00");
        f.grdRevenueEntry->SetText(3, 3, "20.00");
        scripted->clearMessages();
        scripted->pushAnswer(vbYes);
        f.cmdOptions[0]->click();
    });
    EXPECT_EQ(shown().last(), "Data has been successfully saved!");
    const auto linesOf = [&](const QString& sql) {
        QStringList rows;
        for (Recordset rs = db.Execute(sql); !rs.Eof(); rs.MoveNext())
            rows << rs.Text("RevenueID") + "|" + rs.Text("ItemID") + "|" + vb::Format(rs.Fields("Amount"), "0.00");
        return rows;
    };
    EXPECT_EQ(linesOf("SELECT RevenueID, IsNull(ItemID, '') AS ItemID, Amount FROM Billing..tbBillDailyBill WHERE RefNum = 'OR770011' "
                      "ORDER BY RevenueID"),
              (QStringList{"66||20.00", "FD||50.00", "FP||300.00"}));
    // Every fee reader: the rule's part of the fee, the doctors' parts, the accounts owed, the
    // fees still owed.
    EXPECT_EQ(CentavosText(LoadAccountShareParts(*db.connection(), SharedBill::Admission, SharedBill::Company).OwedTo("")), "330.00");
    const auto figure = [&](const QString& sql, const QString& field) {
        Recordset rs = db.Execute(sql);
        return rs.Eof() ? QString("(none)") : vb::Format(rs.Fields(field), "#,##0.00");
    };
    EXPECT_EQ(figure("CREATE TABLE #ShareAdmissions (IDNum varchar(10)) INSERT INTO #ShareAdmissions (IDNum) VALUES ('27701') "
                     "CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, "
                     "ProfFee money) CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), "
                     "ProfFee money, Payable money) EXEC Billing..sp_VELK_FillAdmissionShareDoctors "
                     "SELECT ProfFee FROM #AdmissionShareDoctors WHERE AccountNum = 'CO0770' AND DoctorID = ''",
                     "ProfFee"),
              "330.00");
    db.Execute("DROP TABLE #AdmissionShareDoctors DROP TABLE #AdmissionShares DROP TABLE #ShareAdmissions");
    EXPECT_EQ(figure("CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY) INSERT INTO #OwedAdmissions (IDNum) VALUES ('27701') "
                     "CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, "
                     "HospitalCharge money, FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money) "
                     "EXEC Billing..sp_VELK_FillAccountsOwed '12/31/2026', 0, 1 SELECT ProfFee FROM #AccountsOwed WHERE AccountNum = 'CO0770'",
                     "ProfFee"),
              "1,130.00");  // D771 800.00 and the fee without a doctor 330.00
    QString stillOwed = "(none)";
    for (Recordset rs = db.Execute("Billing..sp_Billing_LoadPF '27701'"); !rs.Eof(); rs.MoveNext())
        if (vb::Trim(rs.Text("DoctorID")).isEmpty()) stillOwed = vb::Format(rs.Fields("Amount"), "#,##0.00");
    EXPECT_EQ(stillOwed, "330.00");  // 700.00 charged less the 370.00 settled
}

// An account in credit on the hospital bill may be paid on the fees only what it owes in all:
// the HMO paid 3,000.00 beyond its part of the bill and owes 1,000.00 of D772's fee, so it is
// 2,000.00 in credit. The Prof. Fee box, the row of D772 and the refusal all say 0.00, and
// the refusal says why.
TEST_F(WhoOwesWhatWindow, AnAccountInCreditInAllIsOfferedNothingAndToldWhy) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, "
           "AccountNum) VALUES ('27701', '770001', 'OR770021', 'PY', NULL, 1, 5750, 'E042', '11/28/2026 10:00', 'C', 'HMO077')");
    QString bill, fees;
    QStringList rows;
    open("P", SharedBill::Hmo, "OR770013", [&](frmAllocationPayment& f) {
        bill = f.txtHospBill->text();
        fees = f.txtProfFee->text();
        rows = feeRows(f);
        f.grdRevenueEntry->SetText(2, 5, "111.11");
        scripted->clearMessages();
        f.cmdOptions[0]->click();
    });
    EXPECT_EQ(bill, "0.00");
    EXPECT_EQ(fees, "0.00");
    EXPECT_EQ(rows, (QStringList{"D771 0.00", "D772 0.00", "(none) 0.00"}));
    EXPECT_EQ(shown(), QStringList{"The payment to DR. LIM, GRACE (D772) of 111.11 is greater than what HMO077 owes of that fee, 0.00.\r\n"
                                   "HMO077 is in credit by 2,000.00 in all: its credit of 3,000.00 on the hospital bill settles its "
                                   "1,000.00 of the professional fees.\r\nPlease edit the amount before proceeding."});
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
