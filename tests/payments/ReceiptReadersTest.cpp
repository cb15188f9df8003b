// What an official receipt paid, and what it has left, are what its payment lines in the
// ledgers say, in every window and report that reads a receipt: an allocation row with no
// line paid nothing, and an adjustment's lines take back what they reverse.
#include "PaymentsTestSupport.h"

#include "masterfiles/RentalPayments.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"

#include <QPushButton>

#include <cmath>

using namespace ar;
using namespace ar::test;

namespace {

// One reader of a receipt: the statement, the column summed over its rows (the rows kept
// where `refColumn` names OR300001 or OR300002, as the fixture's receipt says), and its
// figure once the allocation is made, then once both its parts were taken back.
struct ReaderCase {
    const char* reader;
    const char* sql;
    const char* column;
    const char* receipt;
    double allocated;
    double takenBack;
};

// OR300001 (10,000.00) paid 3,500.00 on 26100's bill and 1,500.00 on D001's fee; a row of
// 500.00 more on the bill was kept without a ledger line. OR300002 (2,000.00) is a lump sum
// of HMO001 set apart on 11/20 whose receipt paid 1,200.00 on the bill, with a row of 300.00
// that has no line.
const ReaderCase kReaders[] = {
    {"window: what the receipt has left", "Billing..VELK_LoadCPReceiptInfo 'OR300001'", "UnAllocatedamount", "", 5000, 10000},
    {"receipts report: hospital bill", "Billing..sp_VELK_RepReceipts '11/20/2026', '11/20/2026', '', 0", "HospitalBill", "OR300001",
     3500, 0},
    {"receipts report: professional fees", "Billing..sp_VELK_RepReceipts '11/20/2026', '11/20/2026', '', 0", "ProfFee", "OR300001",
     1500, 0},
    {"receipts report: unallocated", "Billing..sp_VELK_RepReceipts '11/20/2026', '11/20/2026', '', 0", "Unallocated", "OR300001",
     5000, 10000},
    {"receipts report by line", "Billing..sp_VELK_RepReceipts '11/20/2026', '11/20/2026', '', 1", "Amount", "OR300001", 5000, 0},
    {"unallocated receipts: allocated", "Billing..sp_VELK_RepUnallocatedReceipts '11/20/2026', '11/20/2026', ''", "Allocated",
     "OR300001", 5000, 0},
    {"unallocated receipts: unallocated", "Billing..sp_VELK_RepUnallocatedReceipts '11/20/2026', '11/20/2026', ''",
     "Unallocated", "OR300001", 5000, 10000},
    {"account payments (AR collection)", "Billing..sp_VELK_RepAccountPayments '11/20/2026', '11/20/2026', '', 2", "Amount",
     "OR300001", 5000, 0},
    {"account payments: the fees", "Billing..sp_VELK_RepAccountPayments '11/20/2026', '11/20/2026', '', 3", "Amount", "OR300001",
     1500, 0},
    {"lump sums still unallocated", "Billing..sp_VELK_RepCollections '11/20/2026', '11/20/2026', 2", "Unallocated", "OR300002",
     800, 800},
    {"list of lump-sum payments: balance", "Billing..sp_VELK_RepListOfLumpsumPayments 'A', 'A'", "Balance", "OR300001", 5000,
     10000},
};

class ReceiptReaders : public PaymentsTest {
protected:
    void SetUp() override {
        PaymentsTest::SetUp();
        db.Run("UPDATE Billing..tbBillDailyBill SET Amount = 1500 WHERE RevenueID = 'MD' AND IDNum = '26100'");
        allocated("OR300001", "FP", "D001", "1500");
        allocated("OR300001", "CP", "CMP01", "3500");
        allocated("OR300001", "PY", "CMP01", "500", false);
        db.Run("INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, Amount) VALUES ('OR300002', '11/20/2026', "
               "'HMO001', 2000)");
        db.Run("INSERT INTO Billing..tbCashLumpSum (RefNum, AccountNum, Amount, TransDate) VALUES ('OR300002', 'HMO001', 2000, "
               "'11/20/2026')");
        allocated("OR300002", "PY", "CMP01", "1200");
        allocated("OR300002", "PY", "CMP01", "300", false);
    }

    // A line of a receipt's allocation on 26100 as the allocation saves it: the row kept with
    // the allocation and, unless `ledger` is false, the line in the admission's ledger.
    void allocated(const QString& receipt, const QString& code, const QString& payee, const QString& amount, bool ledger = true) {
        const QString drCr = code == "FP" ? "P" : "C";
        db.Run("INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, PayeeCode, "
               "RefNum, AccountNum, TransDate) VALUES ('I', '26100', '100100', '" + code + "', " + amount + ", '" + drCr + "', '" +
               payee + "', '" + receipt + "', 'HMO001', '11/20/2026')");
        if (!ledger) return;
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, "
               "AccountNum, TransDate) VALUES ('26100', '100100', '" + receipt + "', '" + code + "', '" + payee + "', 1, " + amount +
               ", '" + drCr + "', 'HMO001', '11/20/2026')");
    }

    // The reader's figure: its column summed over the rows of the case's receipt.
    double figure(const ReaderCase& c) {
        Recordset rs = db.connection()->Execute(QString::fromLatin1(c.sql));
        double total = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (*c.receipt && rs.Text(QStringLiteral("RefNum")) != QLatin1String(c.receipt)) continue;
            total += vb::CDbl(rs.Fields(QString::fromLatin1(c.column)));
        }
        rs.Close();
        return std::round(total * 100) / 100;
    }

    // The remittance the payment window offers for OR300001: what the receipt has left.
    QString offeredRemittance() {
        QString offered;
        openAllocation("P", [&](frmAllocationPayment& f) { offered = f.txtRemittance->text(); });
        return offered;
    }
};

TEST_F(ReceiptReaders, EveryReaderCountsTheReceiptsLedgerLines) {
    for (const ReaderCase& c : kReaders) EXPECT_EQ(figure(c), c.allocated) << c.reader;
    EXPECT_EQ(offeredRemittance(), "5000.00");
    EXPECT_EQ(FindRentalReceipt("OR300001")->left, 500000);
    EXPECT_EQ(vb::CDbl(db.Scalar("SELECT Billing.dbo.fn_VELK_ReceiptLeft('OR300001')")), 5000);
}

TEST_F(ReceiptReaders, AnAdjustmentTakesBackWhatTheLinesPaidPartByPartAndTheReadersFollow) {
    const int before = storedLines();
    // The row without a line paid nothing: 4,000.00 is more than the bill was paid.
    EXPECT_EQ(adjust("0", "4000"), "The adjustment of the hospital bill of 4,000.00 is greater than what OR300001 paid to the bill, "
                                   "3,500.00.\r\nPlease check your entry before proceeding.");
    EXPECT_EQ(adjust("1500.01", "0"), "The adjustment of DR. SANTIAGO, RAMON (D001) of 1,500.01 is greater than what OR300001 paid "
                                      "to that doctor, 1,500.00.\r\nPlease check your entry before proceeding.");
    EXPECT_EQ(storedLines(), before);
    // Exactly what it paid the bill; then, in a second adjustment, exactly what it paid D001.
    EXPECT_EQ(adjust("0", "3500"), "Data has been successfully saved!");
    EXPECT_EQ(adjust("1500", "0"), "Data has been successfully saved!");
    EXPECT_EQ(adjust("0", "0.01"), "Total amount entered is greater than remaining amount for adjustment.\r\n"
                                   "Please check your entry before proceeding.");
    for (const ReaderCase& c : kReaders) EXPECT_EQ(figure(c), c.takenBack) << c.reader;
    EXPECT_EQ(offeredRemittance(), "10000.00");
    EXPECT_EQ(FindRentalReceipt("OR300001")->left, 1000000);
}

}  // namespace
