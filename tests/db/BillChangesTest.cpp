// The bill's change number moves with every write of the bill's rows, whoever writes them, and
// with nothing else. The list below is every table that holds a bill's rows; every other table
// keyed by a bill is named in the list of those that do not, so that a table added later is
// placed in one of them (and, when it holds the bill's rows, given its trigger) before the
// suite passes again.
#include "support/TestServer.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace ar;
using namespace ar::test;

namespace {

struct BillTable {
    const char* db;
    const char* table;
    const char* change;      // an UPDATE's SET that changes the bill's row
    const char* insertedAs;  // columns = values the row is written with besides the required ones
    bool deleteMoves = true;
};

const BillTable kBillTables[] = {
    {"Billing", "tbBillDailyBill", "Amount = 12.50", ""},
    {"Billing", "tbBillOPDailyOut", "Amount = 12.50", ""},
    {"Billing", "tbVELKAllocatedCharges", "IDNum = IDNum", ""},
    {"Billing", "tbBillDiscountDetails", "IDNum = IDNum", ""},
    {"Billing", "tbBillDiscountedItems", "IDNum = IDNum", ""},
    {"Billing", "tbPackage_Transaction", "IDNum = IDNum", ""},
    {"Billing", "tbPackage_Unused", "IDNum = IDNum", ""},
    {"Billing", "tbBillRefundVoucher", "IDNum = IDNum", ""},
    {"Billing", "tbBillHMOCharges", "IDNum = IDNum", ""},
    {"Billing", "tbBillHMOChargesDetailed_TEMP", "IDNum = IDNum", ""},
    {"Billing", "tbVelkMultipleCompanyMaster", "IDNum = IDNum", ""},
    {"Billing", "tbVelkProfFeeTransfer", "IDNum = IDNum", ""},
    {"Billing", "tbBillMedicareShare", "PHIC = 100", ""},
    {"Billing", "tbBillConsolidation", "IDNum = IDNum", ""},
    {"Billing", "tbVelkMaster", "AccountNum = 'CO0202'", ""},
    // A mark row of a line no longer on the bill goes without changing what the bill charges.
    {"Billing", "tmpHMO", "isHMO = ''", "isHMO = '1'", false},
    {"Patient_Data", "tbPatient", "CreditLine = 5000", ""},
    {"Patient_Data", "tbPatient2", "CreditLine = 5000", ""},
    {"Patient_Data", "tbOutPatient", "AccountNum = 'CO0202'", ""},
};

// Tables keyed by a bill that hold none of its rows: work and print tables filled for a run or a
// report, documents and notices about the bill, logs and history, and what other departments
// keep of the admission.
const char* const kNotTheBillsRows[] = {
    // work and print tables
    "Billing.tbVelkReceivableVimbel", "Billing.tbBillInpatientTotalBill", "Billing.tbVelkReceivable", "Billing.tbVelkReceivableDetails",
    "Billing.tbVelkReceivableDischarges", "Billing.tbVelkDischargesSummary", "Billing.tbVelkDischargeProoflist",
    "Billing.tbVelkRepConsolidatedAR", "Billing.tbVelkBatchDoctorWork", "Billing.tbVelkBatchPatientWork", "Billing.tbBillSOASummary",
    "Billing.tbRepAgingByAccount", "Billing.tbVelkUnpaidBills", "Billing.tbVelkClosingWork", "Billing.tbVelkPurgeWork",
    "Billing.tbVelkSalaryDeductionList", "Billing.tbVelkProfSalaryDeduction", "Billing.tbBillSeniorDiscountItems",
    "Billing.tbVelkConfinementBill", "Billing.tbVelkZoning", "Billing.tbVelkClosingBalance",
    // documents, notices and schedules about the bill
    "Billing.tbVelkInvoiceDetail", "Billing.tbVelkAuctionLetter", "Billing.tbVelkProNoteFirstNotice", "Billing.tbVelkProNoteSecondNotice",
    "Billing.tbVelkProNoteThirdNotice", "Billing.tbVelkDemandLetter", "Billing.tbVelkDemandLetterDorvel", "Billing.tbVelkAbscondedLetter",
    "Billing.tbVelkChattel", "Billing.tbVelkMortgage", "Billing.tbVelkEndorsement", "Billing.tbBillBillFooter", "Billing.tbVelkSOAFooter",
    "Billing.tbVelkPromisory", "Billing.tbVelkCollectionNotice", "Billing.tbVelkCollectionNoticeFee", "Billing.tbPayrollDeduct",
    "Billing.tbPayrollDeductHistory", "Billing.tbVelkCreditInvestigation", "Billing.tbBillPHICMember",
    // logs, history and the change number itself
    "Billing.tbBillDailyBillHistory", "Billing.tbBillOPDailyOutHistory", "Billing.tbVelkLateChargesLog", "Billing.tbVelkAccountNumHistory",
    "Billing.tbVelkBillVersion", "Billing.tbVelkCommissionPaid", "Billing.tbVelkDoctorsFeeCollected", "Billing.TbDoctorsReferral",
    "Billing.DoctorsLoyaltyTrans", "Billing.CardTransaction", "Billing.tbCashassessment", "Payroll.tbhsalarydeduction",
    "Billing.tbVelkSlipSplitsTaken", "Billing.tbVelkSlipMarksTaken",
    // what other departments keep of the admission
    "Billing.tbBillPendingRequest", "Billing.tbBillSpecialProcedureSpecification", "Billing.tbBillRUVDone", "Inventory.tbInvStockCard",
    "Patient_Data.tbPatientGuarantor", "Patient_Data.tbPatientRoomHistory", "Patient_Data.tbPatientDiagnosis",
    "Patient_Data.tbOutPatientERFindings", "PrePaid.tbPreBillingCharges", "Station.tbNurseDischargeNotice",
};

class BillChangesTest : public DbTest {
protected:
    qint64 version(const QString& bill) {
        return db.Scalar("SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '" + bill + "'").toLongLong();
    }
    // Rows of a SQLite statement on the server's own handle (its catalog).
    QList<QStringList> rowsOf(const QString& sql) {
        QList<QStringList> rows;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db.server().Handle(), sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) return rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            rows << row;
        }
        sqlite3_finalize(st);
        return rows;
    }
    // An INSERT of one row of the bill: its key, `extra`, and a value for each column that
    // takes no row without one.
    QString insertOf(const BillTable& t, const QString& bill) {
        QStringList cols{"IDNum"}, values{"'" + bill + "'"};
        for (const QString& pair : QString(t.insertedAs).split(',', Qt::SkipEmptyParts)) {
            cols << pair.section('=', 0, 0).trimmed();
            values << pair.section('=', 1).trimmed();
        }
        // cid, name, type, notnull, dflt_value, pk, hidden
        for (const QStringList& c : rowsOf(QStringLiteral("PRAGMA %1.table_xinfo('%2')").arg(t.db, t.table))) {
            const QString type = c[2].toUpper();
            const bool identity = type == "INTEGER" && c[5] == "1";
            if (c[6] != "0" || identity || c[3] != "1" || !c[4].isEmpty() || cols.contains(c[1], Qt::CaseInsensitive)) continue;
            cols << c[1];
            values << (type.contains("DATE") ? "'12/01/2026'" : type.contains("TEXT") ? "'X'" : "1");
        }
        return QStringLiteral("INSERT INTO %1..%2 (%3) VALUES (%4)").arg(t.db, t.table, cols.join(", "), values.join(", "));
    }
};

// The triggers that only move the number run row by row, at the cost of the rows' own
// statements, run by the server itself: no table of the bill's rows has a trigger of SQLite's,
// so that a write of one line is a plain write, without the statement journal SQLite keeps for
// a statement with triggers. So do the line tables' kind and number; their fitting of the
// bill's splits runs after the whole statement, over only the lines whose item has a split,
// which are the only lines gathered for it (each written line costs the look-up of its item's
// split).
TEST_F(BillChangesTest, TheKeyedTablesTriggersRunRowByRow) {
    QStringList withSqliteTriggers;
    for (const QStringList& row : rowsOf("SELECT DISTINCT tbl_name FROM sqlite_temp_master WHERE type = 'trigger'")) withSqliteTriggers << row[0].toLower();
    for (const BillTable& t : kBillTables) {
        // The receivable row and the HMO marks compare the old row with the new one.
        const bool compares = QLatin1String(t.table) == QLatin1String("tbVelkMaster") || QLatin1String(t.table) == QLatin1String("tmpHMO") ||
                              QLatin1String(t.db) == QLatin1String("Patient_Data");
        if (compares) continue;
        SCOPED_TRACE(t.table);
        EXPECT_FALSE(db.server().RowStatements(QString::fromLatin1(t.db), QString::fromLatin1(t.table)).isEmpty());
        EXPECT_FALSE(withSqliteTriggers.contains(QString::fromLatin1(t.table).toLower()));
    }
    for (const char* lines : {"tbBillDailyBill", "tbBillOPDailyOut"}) {
        SCOPED_TRACE(lines);
        // Each gathering of a line for the splits' fit is guarded by the look-up of its split,
        // on its new values for `inserted` and its old ones for `deleted`: the insert's new
        // line, the update's new and old, the delete's old.
        int gatherings = 0;
        for (const QString& statement : db.server().RowStatements("Billing", QString::fromLatin1(lines))) {
            const bool intoNew = statement.contains("INSERT INTO \"tsql_inserted_"), intoOld = statement.contains("INSERT INTO \"tsql_deleted_");
            if (!intoNew && !intoOld) continue;
            ++gatherings;
            EXPECT_TRUE(statement.contains("tbBillHMOCharges h") && statement.contains("tbBillHMOChargesDetailed_TEMP d")) << statement.toStdString();
        }
        EXPECT_EQ(gatherings, 4);
    }
}

// Each write of each table of the bill's rows moves its number, inside the writer's statement
// (each statement here is its own transaction).
TEST_F(BillChangesTest, EveryWriteOfABillsRowsMovesItsVersion) {
    for (const BillTable& t : kBillTables) {
        SCOPED_TRACE(t.table);
        const QString bill = QStringLiteral("TV%1").arg(&t - kBillTables);
        db.Execute(insertOf(t, bill));
        EXPECT_EQ(version(bill), 1) << "insert";
        db.Execute(QStringLiteral("UPDATE %1..%2 SET %3 WHERE IDNum = '%4'").arg(t.db, t.table, t.change, bill));
        EXPECT_EQ(version(bill), 2) << "update";
        db.Execute(QStringLiteral("DELETE FROM %1..%2 WHERE IDNum = '%3'").arg(t.db, t.table, bill));
        EXPECT_EQ(version(bill), t.deleteMoves ? 3 : 2) << "delete";
    }
}

// One keyed write per bill per transaction, however many statements of however many of its
// tables the transaction runs; a statement outside a transaction is its own; a statement that
// wrote nothing moves nothing; a transaction given back takes its move back with it.
TEST_F(BillChangesTest, ATransactionMovesEachOfItsBillsOnce) {
    db.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) "
               "SELECT 'TW1', 'LB', 100, 'D' UNION ALL SELECT 'TW1', 'XR', 200, 'D' UNION ALL SELECT 'TW2', 'LB', 50, 'D'");
    EXPECT_EQ(version("TW1"), 1);
    EXPECT_EQ(version("TW2"), 1);
    db.Execute("UPDATE Billing..tbBillDailyBill SET Amount = Amount + 1 WHERE IDNum IN ('TW1', 'TW2')");
    db.Execute("UPDATE Billing..tbBillDailyBill SET Amount = Amount + 1 WHERE IDNum = 'TW1'");
    EXPECT_EQ(version("TW1"), 3);
    EXPECT_EQ(version("TW2"), 2);
    db.Execute("DELETE FROM Billing..tbBillDailyBill WHERE IDNum = 'none'");
    EXPECT_EQ(version("TW1"), 3);

    // The program's transaction: a line posted, changed, another table's row of the bill and
    // the bill's account; the other bill's line taken off.
    auto& server = db.server();
    server.BeginTrans();
    db.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('TW1', 'PY', 20, 'C')");
    db.Execute("UPDATE Billing..tbBillDailyBill SET Amount = 25 WHERE IDNum = 'TW1' AND RevenueID = 'PY'");
    db.Execute(insertOf(kBillTables[3], "TW1"));
    db.Execute(insertOf(kBillTables[14], "TW1"));
    db.Execute("DELETE FROM Billing..tbBillDailyBill WHERE IDNum = 'TW2'");
    EXPECT_EQ(version("TW1"), 4);
    EXPECT_EQ(version("TW2"), 3);
    server.CommitTrans();
    EXPECT_EQ(version("TW1"), 4);
    // A batch's own transaction, as a procedure's.
    db.Execute("BEGIN TRAN\n"
               "UPDATE Billing..tbBillDailyBill SET Amount = 30 WHERE IDNum = 'TW1' AND RevenueID = 'PY'\n"
               "UPDATE Billing..tbBillDailyBill SET Amount = 35 WHERE IDNum = 'TW1' AND RevenueID = 'PY'\n"
               "COMMIT TRAN");
    EXPECT_EQ(version("TW1"), 5);

    server.BeginTrans();
    db.Execute("DELETE FROM Billing..tbBillDailyBill WHERE IDNum = 'TW1'");
    db.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('TW1', 'LB', 1, 'D')");
    EXPECT_EQ(version("TW1"), 6);
    server.RollbackTrans();
    EXPECT_EQ(version("TW1"), 5);
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IDNum = 'TW1'").toInt(), 3);
    // The next transaction moves it again.
    db.Execute("UPDATE Billing..tbBillDailyBill SET Amount = 40 WHERE IDNum = 'TW1' AND RevenueID = 'PY'");
    EXPECT_EQ(version("TW1"), 6);
}

// A window's save moves the number once: its checked move, then its own writes in the same
// transaction, and a procedure's move without a number held (the partition's, the HMO saves')
// among them. A window still holding the number from before is refused; a bill never changed
// is taken at its first number by the checked move alone.
TEST_F(BillChangesTest, AWindowsCheckedMoveAndItsWritesMoveTheNumberOnce) {
    auto& server = db.server();
    const auto save = [&](const QString& bill, qint64 held) {
        server.BeginTrans();
        try {
            db.Execute(QStringLiteral("Billing..sp_VELK_MoveBillVersion '%1', %2").arg(bill).arg(held));
            db.Execute("Billing..sp_VELK_MoveBillVersion '" + bill + "'");
            db.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('" + bill + "', 'LB', 10, 'D')");
            db.Execute("UPDATE Billing..tbBillDailyBill SET Amount = 12 WHERE IDNum = '" + bill + "'");
            db.Execute(insertOf(kBillTables[8], bill));
        } catch (...) {
            server.RollbackTrans();
            throw;
        }
        server.CommitTrans();
    };
    save("TC1", 0);
    EXPECT_EQ(version("TC1"), 1);
    save("TC1", 1);
    EXPECT_EQ(version("TC1"), 2);
    EXPECT_THROW(save("TC1", 1), DbError);
    EXPECT_EQ(version("TC1"), 2);
    EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IDNum = 'TC1'").toInt(), 2);
    // Written first without the check, then checked from the number read before: refused.
    server.BeginTrans();
    db.Execute("UPDATE Billing..tbBillDailyBill SET Amount = 13 WHERE IDNum = 'TC1'");
    EXPECT_THROW(db.Execute("Billing..sp_VELK_MoveBillVersion 'TC1', 2"), DbError);
    server.RollbackTrans();
    EXPECT_EQ(version("TC1"), 2);
    // A move without a number held, in a transaction of its own, moves it.
    db.Execute("Billing..sp_VELK_MoveBillVersion 'TC1'");
    EXPECT_EQ(version("TC1"), 3);
}

// Two copies of the program on one folder: each one's transaction moves the number (their
// transactions are never taken for one another, also across openings), and a copy holding the
// number from before the other's save is refused. A folder made before the number counted
// transactions is brought up to date; its lines given their kinds then move no bill's number.
TEST(BillChangesOnAFolderTest, EachCopysTransactionMovesTheNumber) {
    QTemporaryDir folder;
    const QString cs = "Embedded=" + folder.path();
    {
        EmbeddedServer made(folder.path(), cs, false);
        made.Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('TF2', 'PY', 10, 'C')");
    }
    {
        // As an older build left it: the number without the transaction that moved it.
        sqlite3* older = nullptr;
        ASSERT_EQ(sqlite3_open(QDir(folder.path()).filePath("Billing.db").toUtf8().constData(), &older), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(older, "DROP TABLE tbVelkBillVersion; "
                                      "CREATE TABLE tbVelkBillVersion (IDNum varchar(10) NOT NULL PRIMARY KEY, Version bigint NOT NULL); "
                                      "INSERT INTO tbVelkBillVersion (IDNum, Version) VALUES ('TF1', 7), ('TF2', 1); "
                                      "UPDATE tbBillDailyBill SET LineKindNo = NULL; PRAGMA application_id = 12345",
                               nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(older);
        sqlite3_close(older);
    }
    EmbeddedServer a(folder.path(), cs, false), b(folder.path(), cs, false);
    // Its lines are given their kinds, which changes no bill.
    EXPECT_EQ(a.Execute("SELECT LineKindNo FROM Billing..tbBillDailyBill WHERE IDNum = 'TF2'").Fields(0).toInt(),
              a.Execute("SELECT dbo.fn_VELK_LineKind('PY', 'C', '', NULL)").Fields(0).toInt());
    EXPECT_EQ(a.Execute("SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = 'TF2'").Fields(0).toLongLong(), 1);
    const auto version = [&] { return a.Execute("SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = 'TF1'").Fields(0).toLongLong(); };
    const auto post = [](EmbeddedServer& copy, int amount) {
        copy.BeginTrans();
        copy.Execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, DrCr) VALUES ('TF1', 'LB', %1, 'D')").arg(amount));
        copy.Execute("UPDATE Billing..tbBillDailyBill SET Amount = Amount + 1 WHERE IDNum = 'TF1'");
        copy.CommitTrans();
    };
    post(a, 10);
    EXPECT_EQ(version(), 8);
    post(b, 20);
    EXPECT_EQ(version(), 9);
    post(a, 30);
    EXPECT_EQ(version(), 10);
    {
        EmbeddedServer again(folder.path(), cs, false);
        post(again, 40);
    }
    EXPECT_EQ(version(), 11);
    // b read 11; a saves; b's checked move from 11 is refused, a's lines stand.
    post(a, 50);
    b.BeginTrans();
    EXPECT_THROW(b.Execute("Billing..sp_VELK_MoveBillVersion 'TF1', 11"), DbError);
    b.RollbackTrans();
    EXPECT_EQ(version(), 12);
    EXPECT_EQ(a.Execute("SELECT COUNT(*) FROM Billing..tbBillDailyBill WHERE IDNum = 'TF1'").Fields(0).toInt(), 5);
}

// What does not change what the bill charges or who pays it leaves the number: the receivable
// row's reminder dates, the admission's other columns, and the pick-list of HMO marks as it
// opens (it adds an unmarked row for each new line and keeps the rest).
TEST_F(BillChangesTest, WritesThatChangeNothingOfTheBillLeaveItsVersion) {
    db.Run("INSERT INTO tbVelkMaster (IDNum, AccountNum) VALUES ('TN1', 'CO0101')\n"
           "INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum) VALUES ('TN1', 'H1', 'CO0101')\n"
           "INSERT INTO tbBillDailyBill (IDNum, RefNum, RevenueID, ItemID, Amount, Quantity, DrCr) VALUES ('TN1', 'R1', 'LB', 'CBC', 300, 1, 'D')");
    const qint64 before = version("TN1");
    db.Execute("UPDATE Billing..tbVelkMaster SET FirstReminderDate = '12/01/2026', AccountNum = 'co0101' WHERE IDNum = 'TN1'");
    db.Execute("UPDATE Patient_Data..tbPatient SET HospNum = 'H2' WHERE IDNum = 'TN1'");
    // The pick-list's opening writes nothing; an unmarked row of a line (as older builds added
    // them at the opening) changes nothing the bill charges.
    db.Execute("Billing..sp_VELK_RepStatementOfAccountForHMODetailed 'TN1'");
    db.Execute("INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, Quantity, Amount, isHMO) VALUES ('TN1', 'R1', 'LB', 'CBC', 1, 300, '')");
    ASSERT_EQ(db.Scalar("SELECT COUNT(*) FROM Billing..tmpHMO WHERE IDNum = 'TN1' AND isHMO = ''").toInt(), 1);
    db.Execute("UPDATE Billing..tmpHMO SET Amount = 250 WHERE IDNum = 'TN1'");
    EXPECT_EQ(version("TN1"), before);
    db.Execute("UPDATE Billing..tmpHMO SET isHMO = '1' WHERE IDNum = 'TN1'");
    EXPECT_EQ(version("TN1"), before + 1);
}

// Every table keyed by a bill is named in one list or the other, and every name is a table.
TEST_F(BillChangesTest, EveryTableKeyedByABillIsListed) {
    QSet<QString> listed;
    for (const BillTable& t : kBillTables) listed << (QString(t.db) + '.' + t.table).toLower();
    for (const char* name : kNotTheBillsRows) listed << QString(name).toLower();
    QSet<QString> keyed;
    for (const QString& db : EmbeddedServer::databaseNames())
        for (const QStringList& t : rowsOf(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'").arg(db)))
            for (const QStringList& c : rowsOf(QStringLiteral("PRAGMA %1.table_info('%2')").arg(db, t[0])))
                if (c[1].compare("IDNum", Qt::CaseInsensitive) == 0) keyed << (db + '.' + t[0]).toLower();
    for (const QString& table : keyed) EXPECT_TRUE(listed.contains(table)) << table.toStdString() << " holds a bill's key and is in neither list";
    for (const QString& table : listed) EXPECT_TRUE(keyed.contains(table)) << table.toStdString() << " is listed but is no table keyed by a bill";
}

}  // namespace
