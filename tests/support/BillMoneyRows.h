#pragma once
// Every stored row of a bill's money, as one text, beside BillRows' rows of who carries it: its
// ledger lines (in-patient and out-patient), discount details and discounted items, package
// lines and unused items, refund vouchers and the descriptions of special refunds. For tests
// that check a refused save wrote none of them, or that a save wrote what it says.
#include "support/BillRows.h"

namespace ar::test {

inline QString BillMoneyRows(Connection& db, const QString& bill) {
    const QString id = "'" + QString(bill).replace('\'', QStringLiteral("''")) + "'";
    const QStringList queries = {
        "SELECT * FROM Billing..tbBillDailyBill WHERE IDNum = " + id + " ORDER BY LineID",
        "SELECT * FROM Billing..tbBillOPDailyOut WHERE IDNum = " + id + " ORDER BY LineID",
        "SELECT * FROM Billing..tbBillDiscountDetails WHERE IDNum = " + id + " ORDER BY ControlNum, RevenueID, ItemID",
        "SELECT * FROM Billing..tbBillDiscountedItems WHERE IDNum = " + id + " ORDER BY ControlNum, RevenueID, ItemID",
        "SELECT * FROM Billing..tbPackage_Transaction WHERE IDNum = " + id + " ORDER BY RevenueID, ItemID, Amount",
        "SELECT * FROM Billing..tbPackage_Unused WHERE IDNum = " + id + " ORDER BY RevenueID, ItemID",
        "SELECT * FROM Billing..tbBillRefundVoucher WHERE IDNum = " + id + " ORDER BY VoucherNum",
        "SELECT * FROM Billing..tbBillSpecialProcedureSpecification WHERE IDNum = " + id + " ORDER BY RefNum",
    };
    return StoredRowsText(db, queries);
}

}  // namespace ar::test
