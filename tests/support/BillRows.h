#pragma once
// Every stored row that says who carries a bill, as one text, for tests that check what a save
// wrote, or that it wrote nothing: the bill's accounts and guarantee figures, its partition row,
// fee moves, line and per-item splits, HMO marks and its change number. A row rewritten with
// other line numbers or in another form shows as changed.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace ar::test {

// The rows each query answers, under the name of its table (the query's fourth word), one
// line a row.
inline QString StoredRowsText(Connection& db, const QStringList& queries) {
    QStringList text;
    for (const QString& sql : queries) {
        Recordset rs = db.Execute(sql);
        text << sql.section(' ', 3, 3) + ':';
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs.FieldCount(); ++i) row << rs.Fields(i).toString();
            text << "  " + row.join('|');
        }
    }
    return text.join('\n');
}

inline QString BillRows(Connection& db, const QString& bill) {
    const QString id = "'" + QString(bill).replace('\'', QStringLiteral("''")) + "'";
    const QStringList queries = {
        "SELECT AccountNum, CreditLimit, Card, [Check], LOA FROM Billing..tbVelkMaster WHERE IDNum = " + id,
        "SELECT AccountNum FROM Patient_Data..tbPatient WHERE IDNum = " + id,
        "SELECT AccountNum FROM Patient_Data..tbOutPatient WHERE IDNum = " + id,
        "SELECT * FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = " + id,
        "SELECT * FROM Billing..tbVelkProfFeeTransfer WHERE IDNum = " + id + " ORDER BY ItemID, ToAccount, Amount",
        "SELECT * FROM Billing..tbBillHMOCharges WHERE IDNum = " + id + " ORDER BY LineID",
        "SELECT * FROM Billing..tbBillHMOChargesDetailed_TEMP WHERE IDNum = " + id + " ORDER BY LineID",
        "SELECT Refnum, RevenueID, ItemID, isHMO FROM Billing..tmpHMO WHERE IDNum = " + id + " ORDER BY Refnum, RevenueID, ItemID",
        "SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = " + id,
    };
    return StoredRowsText(db, queries);
}

// The bill's change number as stored (0 without a row).
inline qint64 StoredBillVersion(Connection& db, const QString& bill) {
    Recordset rs = db.Execute("SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '" + bill + "'");
    return rs.Eof() ? 0 : rs.Fields("Version").toLongLong();
}

}  // namespace ar::test
