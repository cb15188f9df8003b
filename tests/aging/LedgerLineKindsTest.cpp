// Every balance, share and report takes a line's kind and side from the ledger lines' view,
// and the view classes the in-patient and the out-patient lines each in its own part; the
// headed lines' view classes them again in its own two parts. Every case is posted in both
// tables and must be classed alike in both, and alike by both views.
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/SqlFunctions.h"
#include "platform/vb/Vb.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QDir>
#include <QTemporaryDir>
#include <QStringList>
#include <iterator>
#include <tuple>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace ar::test::linekinds {
namespace {

struct Case {
    const char* revenue;
    const char* drCr;
    const char* item;
    const char* group;  // the line's own ledger group
    const char* kind;
    const char* side;
    double balance;  // the line's effect on what is owed, for an amount of 100
};

const Case kCases[] = {
    {"LB", "D", "CBC", "", "CHARGE", "H", 100},
    {"LB", "D", "CBC", "F", "FEE", "F", 100},      // a charge in the fees' group is a fee
    {"PFX", "D", "", "", "FEE", "F", 100},         // so is one whose revenue code is in that group
    {"FP", "D", "", "", "DISBURSEMENT", "H", 100},
    {"RV", "D", "", "", "REFUND", "H", 100},
    {"99", "D", "", "", "MCREFUND", "H", 100},  // an excess of the medicare deduction given back
    {"AF", "D", "", "", "TRANSFER", "H", 100},
    {"MD", "P", "D001", "", "FEE", "F", 100},
    {"MD", "C", "D001", "", "FEECREDIT", "F", -100},
    {"PY", "C", "", "", "PAYMENT", "H", -100},
    {"SD", "P", "", "", "PAYMENT", "H", -100},
    {"FP", "C", "D001", "", "FEEPAYMENT", "F", -100},
    {"SF", "C", "", "", "FEEPAYMENT", "F", -100},  // on a fee charged without its doctor
    {"FD", "P", "D001", "", "FEEDISCOUNT", "F", -100},
    {"PD", "C", "", "", "FEEPAYMENT", "F", -100},  // the receipt's payment of a doctor's fee
    {"WD", "C", "D001", "", "FEETAX", "F", -100},
    {"66", "P", "", "", "FEETAX", "F", -100},
    {"WT", "C", "", "", "TAX", "H", -100},
    {"MC", "C", "", "", "MEDICARE", "H", -100},
    {"DS", "C", "", "", "DISCOUNT", "H", -100},
    {"PH", "C", "PARA", "", "ADJUSTMENT", "H", -100},
    {"XX", "P", "", "", "ADJUSTMENT", "H", -100},
    {"XX", "P", "D002", "", "FEECREDIT", "F", -100},
    {"AI", "C", "", "", "MIRROR", "", 0},
    {"LB", "", "", "", "NONE", "", 0},
};

TEST(LedgerLineKinds, InPatientAndOutPatientLinesAreClassedByOneRule) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    server->Execute("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('PFX', 'READER''S FEE', 'F')");
    for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"}) {
        int n = 0;
        for (const Case& c : kCases) {
            server->Execute(QStringLiteral("INSERT INTO Billing..%1 (IDNum, RevenueID, DrCr, ItemID, LGRP, Amount, TransDate) "
                                           "VALUES ('K%2', '%3', %4, '%5', %6, 100, '12/01/2026')")
                                .arg(table)
                                .arg(n++)
                                .arg(c.revenue, *c.drCr ? QStringLiteral("'%1'").arg(c.drCr) : QStringLiteral("NULL"), c.item,
                                     *c.group ? QStringLiteral("'%1'").arg(c.group) : QStringLiteral("NULL")));
        }
    }
    for (const char* type : {"I", "O"}) {
        int n = 0;
        for (const Case& c : kCases) {
            Recordset rs = server->Execute(QStringLiteral("SELECT LineKind, Side, Balance, HospitalAmount + FeeAmount AS Parts FROM Billing..vwVelkLedgerLines "
                                                          "WHERE IDNum = 'K%1' AND PatientType = '%2'")
                                               .arg(n++)
                                               .arg(type));
            ASSERT_FALSE(rs.Eof()) << type << " " << c.revenue << " " << c.drCr;
            EXPECT_EQ(rs.Fields("LineKind").toString(), c.kind) << type << " " << c.revenue << " " << c.drCr << " " << c.item;
            EXPECT_EQ(rs.Fields("Side").toString(), c.side) << type << " " << c.revenue << " " << c.drCr << " " << c.item;
            EXPECT_DOUBLE_EQ(rs.Fields("Balance").toDouble(), c.balance) << type << " " << c.revenue << " " << c.drCr;
            EXPECT_DOUBLE_EQ(rs.Fields("Parts").toDouble(), c.balance) << type << " " << c.revenue << " " << c.drCr;
        }
    }
    // The statement's headed lines carry every column of the ledger's lines, worked out alike.
    const QString columns = QStringLiteral(
        "PatientType, LineID, IDNum, RevenueID, ItemID, Amount, DrCr, LGRP, LineKind, HospitalCharge, HospitalPayment, HospitalCredit, "
        "FeeCharge, FeePayment, FeeCredit, HospitalAmount, FeeAmount, Balance, Debit, Credit, DoctorID, Side, IsCredit");
    Recordset ledger = server->Execute("SELECT " + columns + " FROM Billing..vwVelkLedgerLines ORDER BY PatientType, LineID");
    Recordset headed = server->Execute("SELECT " + columns + " FROM Billing..vwVelkHeadedLines ORDER BY PatientType, LineID");
    int lines = 0;
    for (; !ledger.Eof() && !headed.Eof(); ledger.MoveNext(), headed.MoveNext(), ++lines)
        for (const QString& column : columns.split(", "))
            EXPECT_EQ(headed.Fields(column), ledger.Fields(column)) << column.toStdString() << " of " << ledger.Text("PatientType").toStdString() << " "
                                                                    << ledger.Text("IDNum").toStdString();
    EXPECT_TRUE(ledger.Eof() && headed.Eof());
    EXPECT_EQ(lines, 2 * int(std::size(kCases)));
}

// The demo's revenue file names each code of the table of line kinds for the kind the table
// gives its debits and its credits: a fee payment is a payment, a discount a discount.
TEST(LedgerLineKinds, TheDemosRevenueFileNamesEachCodeForItsKind) {
    auto demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    QStringList named;
    for (Recordset rs = demo->Execute("SELECT r.RevenueID, k.DrCr, kt.LineKind, r.ItemName "
                                      "FROM (SELECT RevenueID, 'D' AS DrCr, DebitKind AS KindNo FROM Billing..tbVelkRevenueKind "
                                      "      UNION ALL SELECT RevenueID, 'C', CreditKind FROM Billing..tbVelkRevenueKind) k "
                                      "JOIN Billing..tbVelkLineKind kt ON kt.KindNo = k.KindNo "
                                      "JOIN Build_File..tbCoRevenueCode r ON r.RevenueID = k.RevenueID ORDER BY r.RevenueID, k.DrCr");
         !rs.Eof(); rs.MoveNext())
        named << rs.Text("RevenueID") + " " + rs.Text("DrCr") + " " + rs.Text("LineKind") + " " + rs.Text("ItemName");
    EXPECT_EQ(named, (QStringList{
                         "66 C FEETAX WITHHOLDING TAX - PROFESSIONAL FEE",
                         "AF D TRANSFER DEPOSIT APPLIED TO PROFESSIONAL FEE",
                         "AI C MIRROR ALLOCATION",
                         "AI D MIRROR ALLOCATION",
                         "CD C DISCOUNT DISCOUNT - HOSPITAL BILL",
                         "CP C PAYMENT COMPANY PAYMENT",
                         "DP C PAYMENT DEPOSIT",
                         "FD C FEEDISCOUNT DISCOUNT - PROFESSIONAL FEE",
                         "FP C FEEPAYMENT PAYMENT - PROFESSIONAL FEE",
                         "FP D DISBURSEMENT PAYMENT - PROFESSIONAL FEE",
                         "MC C MEDICARE MEDICARE (PHIC)",
                         "MD C FEECREDIT PROFESSIONAL FEE",
                         "MD D FEE PROFESSIONAL FEE",
                         "PD C FEEPAYMENT DOCTOR'S FEE PAYMENT",
                         "PY C PAYMENT PAYMENT",
                         "RV D REFUND REFUND VOUCHER",
                         "SD C PAYMENT SALARY DEDUCTION",
                         "SF C FEEPAYMENT SALARY DEDUCTION - PROF. FEE",
                         "WD C FEETAX WITHHOLDING TAX - DOCTOR",
                         "WT C TAX WITHHOLDING TAX - HOSPITAL BILL",
                         "XD C DISCOUNT DISCOUNT - HOSPITAL BILL",
                     }));
}

// The common writer reads its quantity, amount and dates from their text: an empty or
// unreadable quantity counts one and amount zero, a figure keeps its sign and thousands
// separators, an empty date is none. Without a patient type a numeric admission number is an
// in-patient's; an admission's line sent without a room (or "OPD") stands in the admission's.
TEST(LedgerLineKinds, TheWritersFiguresAreReadFromTheirText) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    server->Execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, RoomID) VALUES ('1001', 'H1', ' 301 '), ('1002', 'H1', '')");
    const struct {
        const char* type;
        const char* id;
        const char* room;
        const char* quantity;
        const char* amount;
        const char* disbursed;
        const char* written;  // table Quantity Amount ARDisbursementDate RoomID, as read back
    } cases[] = {
        {"I", "1001", "", "", "", "", "I 1 0.00 - 301"},
        {"I", "1001", "OPD", "2", "1,234.50", "12/01/2026", "I 2 1234.50 2026-12-01 301"},
        {"I", "1001", "205", "x", "abc", " ", "I 1 0.00 - 205"},
        {"I", "1002", "OPD", "-1", "-300.25", "", "I -1 -300.25 - OPD"},
        {"I", "1003", "", "1", "5", "", "I 1 5.00 - -"},
        {"", "1001", "", "1", "5", "", "I 1 5.00 - 301"},
        {"", "P1001", "OPD", "1", "5", "", "O 1 5.00 - OPD"},
        {"O", "1001", "", "1", "5", "", "O 1 5.00 - -"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString ref = QStringLiteral("F%1").arg(n++);
        server->Execute(QStringLiteral("Billing..sp_VELK_SaveCharges '%1', '%2', 'H1', '%3', 'LB', '', '%4', '%5', 'U1', '%6', 'D', '', '', '', "
                                       "'', '', '', '%7'")
                            .arg(c.type, c.id, ref, c.quantity, c.amount, c.room, c.disbursed));
        QString written;
        for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"}) {
            Recordset rs = server->Execute(QStringLiteral("SELECT Quantity, Amount, ARDisbursementDate, RoomID FROM Billing..%1 WHERE RefNum = '%2'")
                                               .arg(table, ref));
            if (rs.Eof()) continue;
            const QVariant date = rs.Fields("ARDisbursementDate"), room = rs.Fields("RoomID");
            written = QString(qstrcmp(table, "tbBillDailyBill") == 0 ? "I " : "O ") + vb::Format(rs.Fields("Quantity"), "0") + " " +
                      vb::Format(rs.Fields("Amount"), "0.00") + " " + (date.isNull() ? QStringLiteral("-") : date.toDateTime().toString("yyyy-MM-dd")) +
                      " " + (room.isNull() ? QStringLiteral("-") : vb::Trim(room.toString()));
        }
        EXPECT_EQ(written, QString(c.written)) << ref.toStdString();
    }
}

// A writer that takes its mark from the revenue file, where many codes have none, never writes
// a line of no mark (which would count for nothing): the code's own mark, from the revenue file
// or the kind its code is stated for, stands in. The medicare payment writer posts the
// medicare deduction, which the medicare lines' listing lists; the refund of its excess is no
// one's money, as the deduction is.
TEST(LedgerLineKinds, AWritersEmptyMarkIsTheCodesOwn) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    server->Execute("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, DrCr) VALUES ('MC', 'MEDICARE', ''), ('WT', 'TAX', NULL), "
                    "('FD', 'FEE DISCOUNT', ''), ('RV', 'REFUND', ''), ('IN', 'INTEREST', ''), ('SF', 'SALARY - FEE', 'P'), ('LB', 'LAB', 'D')");
    const struct {
        const char* revenue;
        const char* item;
        const char* written;  // the mark the writer was given
        const char* mark;
        const char* kind;
    } cases[] = {
        {"MC", "", "", "C", "MEDICARE"},     // only ever a credit
        {"WT", "", "", "C", "TAX"},
        {"FD", "D001", "", "C", "FEEDISCOUNT"},
        {"RV", "", "", "D", "REFUND"},       // only ever a debit
        {"99", "", "", "D", "MCREFUND"},
        {"IN", "", "", "D", "CHARGE"},       // no kind of its own: a charge
        {"SF", "D001", "", "P", "FEEPAYMENT"},  // the revenue file's mark
        {"LB", "", "C", "C", "ADJUSTMENT"},  // a mark written stays
        {"LB", "", "c", "C", "ADJUSTMENT"},  // in capitals
        {"ZZ", "", "", "D", "CHARGE"},       // a code on file nowhere: a charge
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString id = QStringLiteral("M%1").arg(n++);
        server->Execute(QStringLiteral("Billing..sp_VELK_SaveCharges 'I', '%1', 'H1', 'R1', '%2', '%3', '1', '100', 'U1', '', '%4', ''")
                            .arg(id, c.revenue, c.item, c.written));
        Recordset rs = server->Execute("SELECT DrCr, LineKind FROM Billing..vwVelkInPatientLines WHERE IDNum = '" + id + "'");
        ASSERT_FALSE(rs.Eof()) << c.revenue;
        EXPECT_EQ(rs.Text("DrCr") + " " + rs.Text("LineKind"), QString(c.mark) + " " + c.kind) << c.revenue;
    }

    server->Execute("Billing..sp_Billing_Insert_Medicare_Payment 'M99', '1500.00', 'PHIC1'");
    Recordset medicare = server->Execute("SELECT l.LineKind, l.Paid, k.CountsAsPaid FROM Billing..vwVelkInPatientLines l "
                                         "JOIN Billing..tbVelkLineKind k ON k.LineKind = l.LineKind WHERE l.IDNum = 'M99'");
    ASSERT_FALSE(medicare.Eof());
    EXPECT_EQ(medicare.Text("LineKind") + " " + medicare.Text("Paid") + " " + medicare.Text("CountsAsPaid"), "MEDICARE 0 1");
    EXPECT_EQ(server->Execute("Billing..sp_Velk_List_All_Charges_Under_Revenue_Center_Medicare 'M99', 'MC'").RecordCount(), 1);
    Recordset refund = server->Execute("SELECT OfAccount, Paid FROM Billing..vwVelkInPatientLines WHERE IDNum = 'M4'");
    EXPECT_EQ(refund.Text("OfAccount") + " " + refund.Text("Paid"), "1 0");
}

// A discount of the discount entry is posted under its discount type's code: the statement
// describes it by the type's name, never by the code.
TEST(LedgerLineKinds, AStatementDescribesADiscountByItsTypesName) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    server->Execute("INSERT INTO Build_File..tbCoDiscountType (DiscountCode, DiscountName) VALUES ('CF', 'SENIOR CITIZEN  ')");
    server->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, TransDate) VALUES "
                    "('S1', 'H1', 'D001', 'CF', 250, 'C', '12/01/2026')");
    for (const char* reader : {"Billing..sp_VELK_RepSOALines 'S1', 1", "Billing..sp_VELK_RepStatementOfAccountViewing 'S1', ''"}) {
        Recordset rs = server->Execute(reader);
        ASSERT_FALSE(rs.Eof()) << reader;
        EXPECT_EQ(rs.Text("Department") + " | " + rs.Text("Description"), "DISCOUNT - SENIOR CITIZEN | SENIOR CITIZEN") << reader;
    }
}

// A line keeps the kind its codes give it: corrected after it was posted (another code,
// another side, a doctor named), it is classed by its new codes; a revenue code moved into
// the fees' ledger group makes its lines fees from then on, and its mirror lines stay
// mirrors. Both line tables alike.
TEST(LedgerLineKinds, ALinesKindFollowsItsCodesAndItsRevenueCodesGroup) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    server->Execute("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('ZZ', 'READING', '')");
    server->Execute("IF NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'AI') "
                    "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('AI', 'ALLOCATION', '')");
    for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"}) {
        SCOPED_TRACE(table);
        const char* type = QString(table) == "tbBillDailyBill" ? "I" : "O";
        auto kindOf = [&](const char* id) {
            return server->Execute(QStringLiteral("SELECT LineKind FROM Billing..vwVelkLedgerLines WHERE IDNum = '%1' AND PatientType = '%2'").arg(id, type))
                .Fields(0)
                .toString()
                .toStdString();
        };
        for (const auto& [id, revenue, drCr] : {std::tuple{"C1", "LB", "D"}, {"C2", "PY", "C"}, {"C3", "XX", "P"}, {"C4", "ZZ", "D"}, {"C5", "AI", "C"}})
            server->Execute(QStringLiteral("INSERT INTO Billing..%1 (IDNum, RevenueID, DrCr, Amount, TransDate) VALUES ('%2', '%3', '%4', 100, '12/01/2026')")
                                .arg(table, id, revenue, drCr));
        EXPECT_EQ(kindOf("C1"), "CHARGE");
        server->Execute(QStringLiteral("UPDATE Billing..%1 SET RevenueID = 'rv' WHERE IDNum = 'C1'").arg(table));
        EXPECT_EQ(kindOf("C1"), "REFUND");
        server->Execute(QStringLiteral("UPDATE Billing..%1 SET DrCr = 'P' WHERE IDNum = 'C2'").arg(table));
        EXPECT_EQ(kindOf("C2"), "PAYMENT");
        server->Execute(QStringLiteral("UPDATE Billing..%1 SET RevenueID = 'FD' WHERE IDNum = 'C2'").arg(table));
        EXPECT_EQ(kindOf("C2"), "FEEDISCOUNT");
        EXPECT_EQ(kindOf("C3"), "ADJUSTMENT");
        server->Execute(QStringLiteral("UPDATE Billing..%1 SET ItemID = 'D001' WHERE IDNum = 'C3'").arg(table));
        EXPECT_EQ(kindOf("C3"), "FEECREDIT");
        EXPECT_EQ(kindOf("C4"), "CHARGE");
        server->Execute("UPDATE Build_File..tbCoRevenueCode SET LGRP = 'F' WHERE RevenueID = 'ZZ'");
        EXPECT_EQ(kindOf("C4"), "FEE");
        server->Execute("UPDATE Build_File..tbCoRevenueCode SET LGRP = 'F' WHERE RevenueID = 'AI'");
        EXPECT_EQ(kindOf("C5"), "MIRROR");
        server->Execute("UPDATE Build_File..tbCoRevenueCode SET LGRP = '' WHERE RevenueID = 'ZZ'");
    }
}

// Every line carries the kind the rule gives it (the readers join the kind by that number):
// a line of any code, mark, item and group as it is written, both tables, in one statement
// of many lines; and every line of a code again when its row of the table of kinds, or its
// revenue code's group, is added, changed or removed, or when the lines themselves change.
TEST(LedgerLineKinds, EveryLineCarriesTheRulesKindThroughEveryChangeOfWhatMakesIt) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    server->Execute("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('PFX', 'READER''S FEE', 'F'), ('ZZ', 'READING', '')");
    const char* const codes[] = {"LB", "PFX", "ZZ", "XX", "AI", "MD", "FP", "RV", "99", "AF", "PY", "py", "SD",
                                 "SF", "PD", "FD", "66", "WD", "WT", "MC", "CD", "DS", "CP"};
    const char* const marks[] = {"'D'", "'C'", "'P'", "''", "NULL"};
    QStringList rows;
    int n = 0;
    for (const char* code : codes)
        for (const char* mark : marks)
            for (const char* item : {"NULL", "''", "'D001'"})
                for (const char* group : {"NULL", "''", "'F'"})
                    rows << QStringLiteral("('S%1', '%2', %3, %4, %5, 100)").arg(n++).arg(code, mark, item, group);
    for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"})
        server->Execute(QStringLiteral("INSERT INTO Billing..%1 (IDNum, RevenueID, DrCr, ItemID, LGRP, Amount) VALUES ").arg(table) + rows.join(", "));
    // Lines whose stored kind is not the one the rule gives them now.
    const auto astray = [&] {
        QStringList found;
        for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"})
            for (Recordset rs = server->Execute(QStringLiteral("SELECT IDNum, RevenueID, DrCr, LineKindNo FROM Billing..%1 "
                                                               "WHERE IsNull(LineKindNo, -1) <> Billing.dbo.fn_VELK_LineKind(RevenueID, DrCr, ItemID, LGRP)")
                                                    .arg(table));
                 !rs.Eof(); rs.MoveNext())
                found << QStringLiteral("%1 %2 %3 %4 %5").arg(table, rs.Text("IDNum"), rs.Text("RevenueID"), rs.Text("DrCr"), rs.Text("LineKindNo"));
        return found;
    };
    // The kinds of a code's plain lines (no item, no group of their own) as the readers see
    // them, in both tables.
    const auto kinds = [&](const char* code, const char* mark) {
        QStringList found;
        for (Recordset rs = server->Execute(QStringLiteral("SELECT DISTINCT LineKind FROM Billing..vwVelkLedgerLines WHERE RevenueID = '%1' "
                                                           "AND DrCr = '%2' AND ItemID IS NULL AND LGRP IS NULL")
                                                .arg(code, mark));
             !rs.Eof(); rs.MoveNext())
            found << rs.Text("LineKind");
        return found.join(' ');
    };
    EXPECT_EQ(astray(), QStringList());
    EXPECT_EQ(server->Execute("SELECT Count(*) FROM Billing..vwVelkLedgerLines WHERE LineKind IS NULL").Fields(0).toInt(), 0);
    struct Change {
        const char* sql;
        const char* code;
        const char* mark;
        const char* kind;  // of that code's plain lines of that mark, after the change
    };
    const Change changes[] = {
        {"SELECT 1", "PY", "C", "PAYMENT"},
        {"SELECT 1", "ZZ", "D", "CHARGE"},
        {"SELECT 1", "PFX", "C", "FEECREDIT"},
        {"UPDATE Billing..tbVelkRevenueKind SET CreditKind = 9 WHERE RevenueID = 'PY'", "PY", "C", "DISCOUNT"},
        {"DELETE FROM Billing..tbVelkRevenueKind WHERE RevenueID = 'WT'", "WT", "C", "ADJUSTMENT"},
        {"INSERT INTO Billing..tbVelkRevenueKind (RevenueID, DebitKind, CreditKind, PaymentKind) VALUES ('XX', 3, 6, 6)", "XX", "D", "REFUND"},
        {"UPDATE Build_File..tbCoRevenueCode SET LGRP = 'F' WHERE RevenueID = 'ZZ'", "ZZ", "D", "FEE"},
        {"UPDATE Build_File..tbCoRevenueCode SET ItemName = 'READING ROOM' WHERE RevenueID = 'ZZ'", "ZZ", "C", "FEECREDIT"},
        {"UPDATE Build_File..tbCoRevenueCode SET LGRP = NULL WHERE RevenueID = 'ZZ'", "ZZ", "D", "CHARGE"},
        {"DELETE FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'PFX'", "PFX", "C", "ADJUSTMENT"},
        {"INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('LB', 'LABORATORY', 'F')", "LB", "D", "FEE"},
        {"UPDATE Billing..tbBillDailyBill SET DrCr = CASE DrCr WHEN 'D' THEN 'C' WHEN 'C' THEN 'D' ELSE DrCr END", "RV", "C", "ADJUSTMENT"},
        {"UPDATE Billing..tbBillOPDailyOut SET RevenueID = 'CD' WHERE RevenueID = 'MC'", "MC", "C", "MEDICARE"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.sql);
        server->Execute(c.sql);
        EXPECT_EQ(astray(), QStringList());
        EXPECT_EQ(kinds(c.code, c.mark), c.kind);
    }
}

// A line is headed by its revenue's name; a discount of the discount entry, whose code is
// its discount type's, by "DISCOUNT - " and that type's name; a payment of the hospital bill
// on the patient's own account (no company: no account, the patient's hospital number, or a
// personal account) by the name of the payment code "PY", a company's payment by its own
// code's name.
TEST(LedgerLineKinds, EachLineIsHeadedByItsRevenueDiscountOrPayer) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    server->Execute("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('LB', 'LABORATORY')");
    server->Execute("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('PY', 'PAYMENT RECEIVED')");
    server->Execute("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('CP', 'COMPANY PAYMENT')");
    server->Execute("INSERT INTO Build_File..tbCoDiscountType (DiscountCode, DiscountName) VALUES ('CF', 'SENIOR CITIZEN  ')");
    server->Execute("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('C100', 'ACME HEALTH')");
    server->Execute("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('H500', 'A COMPANY WITH A PATIENT''S NUMBER')");
    server->Execute("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class) VALUES ('PERSONAL', 'PERSONAL ACCOUNT', 'P')");
    struct Heading {
        const char* revenue;
        const char* drCr;
        const char* account;
        const char* heading;
    };
    const Heading cases[] = {
        {"LB", "D", "", "LABORATORY"},
        {"CF", "C", "", "DISCOUNT - SENIOR CITIZEN"},
        {"ZZ", "C", "", "ZZ"},                  // a code with no name of either kind
        {"CP", "C", "C100", "COMPANY PAYMENT"},  // a company's payment
        {"CP", "C", "", "PAYMENT RECEIVED"},     // the patient's own
        {"CP", "C", "H500", "PAYMENT RECEIVED"}, // on the patient's hospital number
        {"PY", "C", "NOSUCH", "PAYMENT RECEIVED"},
        {"CP", "C", "PERSONAL", "PAYMENT RECEIVED"},  // on a personal account (class "P")
    };
    for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"}) {
        int n = 0;
        for (const Heading& c : cases)
            server->Execute(QStringLiteral("INSERT INTO Billing..%1 (IDNum, HospNum, RevenueID, DrCr, AccountNum, Amount, TransDate) "
                                           "VALUES ('H%2', 'H500', '%3', '%4', '%5', 100, '12/01/2026')")
                                .arg(table)
                                .arg(n++)
                                .arg(c.revenue, c.drCr, c.account));
    }
    for (const char* type : {"I", "O"}) {
        int n = 0;
        for (const Heading& c : cases) {
            Recordset rs = server->Execute(
                QStringLiteral("SELECT Heading FROM Billing..vwVelkHeadedLines WHERE IDNum = 'H%1' AND PatientType = '%2'").arg(n++).arg(type));
            ASSERT_FALSE(rs.Eof()) << type << " " << c.revenue;
            EXPECT_EQ(rs.Text("Heading"), c.heading) << type << " " << c.revenue << " " << c.account;
        }
    }
    // Without a name for "PY" the patient's own payment is headed "PAYMENT".
    server->Execute("DELETE FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'PY'");
    EXPECT_EQ(server->Execute("SELECT Heading FROM Billing..vwVelkHeadedLines WHERE IDNum = 'H4' AND PatientType = 'I'").Text("Heading"), "PAYMENT");
}

// A partitioned confinement (H600, patient 600100; company C600 primary, the patient's own
// part second) paid with one code by all three: the company 4,000.00 under C600, the patient
// 1,500.00 under the hospital number and 700.00 under the personal account "PERSONAL". Every
// reader that heads the lines calls the patient's payments a payment, the company's a
// company's; the summaries keep them apart; the cash assessment lists the patient's alone.
TEST(LedgerLineKinds, APartitionedConfinementsPaymentsAreHeadedByWhoPaidThemInEveryReader) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    for (const char* sql : {
             "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('B5', 'ROOM AND BOARD')",
             "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('PY', 'PAYMENT')",
             "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('CP', 'COMPANY PAYMENT')",
             "INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class) VALUES ('C600', 'CALAMBA STEEL INC.', 'C')",
             "INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class) VALUES ('PERSONAL', 'PERSONAL ACCOUNT', 'P')",
             "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('600100', 'OCAMPO', 'LUZ')",
             "INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('H600', '600100', '11/02/2026', "
             "'11/06/2026', 'C600')",
             "INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('H600', '600100', 'I', "
             "'C600', '11/02/2026', '11/06/2026')",
             "INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount) "
             "VALUES ('H600', 'C600', '600100', 6000, 4000)",
             "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, DrCr, TransDate) VALUES ('H600', '600100', 'B5', "
             "10000, 'D', '11/06/2026')",
             "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Amount, DrCr, AccountNum, TransDate) VALUES "
             "('H600', '600100', 'OR600001', 'CP', 4000, 'C', 'C600', '11/20/2026'), "
             "('H600', '600100', 'OR600002', 'CP', 1500, 'C', '600100', '11/21/2026'), "
             "('H600', '600100', 'OR600003', 'CP', 700, 'C', 'PERSONAL', '11/22/2026')",
         })
        server->Execute(sql);
    // Each payment line by its amount, as each reader heads it.
    const auto headings = [&](const QString& call, const QString& heading, const QString& amount) {
        QStringList found;
        for (Recordset rs = server->Execute(call); !rs.Eof(); rs.MoveNext())
            if (rs.HasField("RevenueID") ? rs.Text("RevenueID") == "CP" : rs.Text(heading).contains("PAYMENT")) found << QString::number(rs.Fields(amount).toDouble(), 'f', 2) + " " + rs.Text(heading).trimmed();
        found.sort();
        return found;
    };
    const QStringList eachLine{"1500.00 PAYMENT", "4000.00 COMPANY PAYMENT", "700.00 PAYMENT"};
    EXPECT_EQ(headings("Billing..sp_VELK_RepSOALines 'H600', 1", "Department", "Credit"), eachLine) << "the running-balance statement";
    EXPECT_EQ(headings("Billing..sp_VELK_RepListOfAREntries 'H600'", "Revenue", "Credit"), eachLine) << "the list of AR entries";
    EXPECT_EQ(headings("Billing..sp_VELK_RepReceivableLedger '600100', 'C'", "Revenue", "Credit"), eachLine) << "the receivable ledger";
    EXPECT_EQ(headings("Billing..sp_VELK_RepCertHospitalBill 'H600'", "Particulars", "Amount"),
              (QStringList{"-2200.00 PAYMENT", "-4000.00 COMPANY PAYMENT"}))
        << "the certification";
    // The summaries (PHIC, tabular and the others) read the summary rows.
    server->Execute("Billing..sp_VELK_FillSOASummary 'H600', 'Y', 'LABELS', 0, 0, 'N'");
    EXPECT_EQ(headings("SELECT RevenueID, Particulars, Credits FROM Billing..tbBillSOASummary WHERE IDNum = 'H600' AND UserID = 'LABELS'",
                       "Particulars", "Credits"),
              (QStringList{"2200.00 PAYMENT", "4000.00 COMPANY PAYMENT"}))
        << "the summaries";
    // The tabular summaries' cash assessment lists the patient's own payments, as its report file asks them.
    for (const char* file : {"SOA_Summarized_Columns", "SOA_Summarized_Columns_Multiple", "SOA_Summarized_Columns_NoHMO",
                             "SOA_Summarized_Columns_PHICPackage"}) {
        QFile f(QString(":/reports/DEFAULT/%1.json").arg(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        QString query;
        for (const QJsonValue sub : QJsonDocument::fromJson(f.readAll()).object().value("subreports").toArray())
            if (sub.toObject().value("name").toString() == "CashAssessment") query = sub.toObject().value("query").toString();
        ASSERT_FALSE(query.isEmpty()) << file;
        query.replace(QRegularExpression("\\{table:(\\w+)\\}"), "Billing..\\1").replace("{?IDNum}", "'H600'");
        QStringList paid;
        for (Recordset rs = server->Execute(query); !rs.Eof(); rs.MoveNext())
            paid << rs.Text("RefNum") + " " + QString::number(rs.Fields("Amount").toDouble(), 'f', 2);
        EXPECT_EQ(paid, (QStringList{"OR600002 1500.00", "OR600003 700.00"})) << file;
    }
}

// A bill with lines in both line tables (H700: a confinement with out-patient charges and
// payments booked to it): the certification sums each revenue code's lines, and each
// doctor's fee lines, of both tables into one line.
TEST(LedgerLineKinds, ABillsLinesInBothTablesAreSummedIntoOneLinePerRevenueAndDoctor) {
    auto server = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    for (const char* sql : {
             "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('B5', 'ROOM AND BOARD', 'H'), "
             "('LB', 'LABORATORY', 'H'), ('PY', 'PAYMENT', ''), ('MD', 'DOCTORS', 'F'), ('FP', 'PF PAYMENT', '')",
             "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D700', 'SANTIAGO', 'RAMON')",
             "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('700100', 'DIAZ', 'ANA')",
             "INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('H700', '700100', 'I', "
             "'', '11/02/2026', '11/06/2026')",
             "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, DrCr, TransDate) VALUES "
             "('H700', '700100', 'B5', 1000, 'D', '11/03/2026'), ('H700', '700100', 'LB', 400.25, 'D', '11/03/2026'), "
             "('H700', '700100', 'PY', 300, 'C', '11/06/2026')",
             "INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, Amount, DrCr, TransDate) VALUES "
             "('H700', '700100', 'B5', 250.50, 'D', '11/04/2026'), ('H700', '700100', 'PY', 200, 'C', '11/07/2026')",
             // A doctor's fee and a fee without a doctor, each partly paid in the other table.
             "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES "
             "('H700', '700100', 'MD', 'D700', 1500, 'P', '11/03/2026'), ('H700', '700100', 'MD', NULL, 300, 'P', '11/03/2026')",
             "INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, Amount, DrCr, TransDate) VALUES "
             "('H700', '700100', 'FP', 'D700', 500.25, 'P', '11/08/2026'), ('H700', '700100', 'FP', '', 100, 'P', '11/08/2026')",
         })
        server->Execute(sql);
    const auto lines = [&](const QString& call, const QStringList& fields) {
        QStringList found;
        for (Recordset rs = server->Execute(call); !rs.Eof(); rs.MoveNext()) {
            QStringList line;
            for (const QString& f : fields) line << rs.Text(f).trimmed();
            line << QString::number(rs.Fields("Amount").toDouble(), 'f', 2);
            found << line.join(' ');
        }
        return found;
    };
    EXPECT_EQ(lines("Billing..sp_VELK_RepCertHospitalBill 'H700'", {"Particulars"}),
              (QStringList{"ROOM AND BOARD 1250.50", "LABORATORY 400.25", "PAYMENT -500.00"}));
    EXPECT_EQ(lines("Billing..sp_VELK_RepCertMedicalFee 'H700'", {"Doctor"}), (QStringList{"PROFESSIONAL FEE 200.00", "SANTIAGO, RAMON 999.75"}));
}

// A folder whose lines carry no kind, or a kind another rule gave them, is brought up to date
// at its opening: every line then carries the kind the rule gives it, whatever the case, the
// trailing blanks or the nulls of its code, mark, item and group; a line already right stays.
// Alike when the opening also rewrites every line into this build's stored forms (the kinds
// are then given in the same writes).
TEST(LedgerLineKinds, AFolderBroughtUpToDateCarriesTheRulesKindOnEveryLine) {
    const struct {
        const char* name;
        const char* older;  // run on the Billing file as the other build left it
    } cases[] = {
        {"another rule's mark", "PRAGMA application_id = 12345"},
        {"another rule's mark and the first stored forms", "PRAGMA application_id = 12345; PRAGMA user_version = 0"},
    };
    const char* const tables[] = {"tbBillDailyBill", "tbBillOPDailyOut"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString cs = "Embedded=" + folder.path();
        {
            EmbeddedServer made(folder.path(), cs, false);
            made.Execute("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('PFX', 'READER''S FEE', 'f'), ('ZZ', 'READING', '')");
            const char* const codes[] = {"'LB'", "'lb '", "'PFX'", "'pfx'", "'XX'", "'ai'", "'MD'", "'PY'", "'SF'", "'99'", "''", "NULL"};
            const char* const marks[] = {"'D'", "'d'", "'C'", "'c '", "'p'", "' '", "'X'", "NULL"};
            const char* const items[] = {"NULL", "''", "'  '", "'d001 '"};
            const char* const groups[] = {"NULL", "''", "'F'", "'f '", "'H'"};
            QStringList rows;
            int n = 0;
            for (const char* code : codes)
                for (const char* mark : marks)
                    for (const char* item : items)
                        for (const char* group : groups) rows << QStringLiteral("('U%1', %2, %3, %4, %5, 100)").arg(n++).arg(code, mark, item, group);
            for (const char* table : tables)
                made.Execute(QStringLiteral("INSERT INTO Billing..%1 (IDNum, RevenueID, DrCr, ItemID, LGRP, Amount) VALUES ").arg(table) + rows.join(", "));
        }
        {
            // As another build left it: lines without a kind, lines of another kind.
            sqlite3* older = nullptr;
            ASSERT_EQ(sqlite3_open(QDir(folder.path()).filePath("Billing.db").toUtf8().constData(), &older), SQLITE_OK);
            tsql::registerFunctions(older, {});
            for (const char* table : tables)
                EXPECT_EQ(sqlite3_exec(older, QStringLiteral("UPDATE %1 SET LineKindNo = CASE LineID % 3 WHEN 0 THEN NULL WHEN 1 THEN 99 ELSE LineKindNo END")
                                                  .arg(table).toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(older);
            EXPECT_EQ(sqlite3_exec(older, c.older, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(older);
        }
        EmbeddedServer opened(folder.path(), cs, false);
        for (const char* table : tables) {
            QStringList astray;
            for (Recordset rs = opened.Execute(QStringLiteral("SELECT RevenueID, DrCr, ItemID, LGRP, LineKindNo, Billing.dbo.fn_VELK_LineKind(RevenueID, DrCr, ItemID, LGRP) AS Rule "
                                                              "FROM Billing..%1 WHERE IsNull(LineKindNo, -1) <> Billing.dbo.fn_VELK_LineKind(RevenueID, DrCr, ItemID, LGRP)")
                                                   .arg(table));
                 !rs.Eof(); rs.MoveNext())
                astray << QStringLiteral("[%1|%2|%3|%4] %5 not %6").arg(rs.Text("RevenueID"), rs.Text("DrCr"), rs.Text("ItemID"), rs.Text("LGRP"),
                                                                      rs.Text("LineKindNo"), rs.Text("Rule"));
            EXPECT_EQ(astray, QStringList()) << table;
            EXPECT_EQ(opened.Execute(QStringLiteral("SELECT Count(*) FROM Billing..%1 WHERE LineKindNo IS NULL").arg(table)).Fields(0).toInt(), 0) << table;
        }
        // Kinds of every sort were met: the rule's cases, not one kind throughout.
        EXPECT_GE(opened.Execute("SELECT Count(DISTINCT LineKindNo) FROM Billing..tbBillDailyBill").Fields(0).toInt(), 6);
        // The opening leaves the tables' triggers standing: a line posted next is given its kind
        // and moves its bill's change number.
        for (const char* type : {"I", "O"})
            opened.Execute(QStringLiteral("Billing..sp_VELK_SaveCharges '%1', 'NEW%1', '', 'R1', 'LB', '', '1', '100', 'U1', '', 'D', ''").arg(type));
        for (const char* table : tables)
            EXPECT_EQ(opened.Execute(QStringLiteral("SELECT Count(*) FROM Billing..%1 WHERE IDNum LIKE 'NEW_' AND "
                                                    "LineKindNo = Billing.dbo.fn_VELK_LineKind(RevenueID, DrCr, ItemID, LGRP)").arg(table))
                          .Fields(0).toInt(), 1) << table;
        EXPECT_EQ(opened.Execute("SELECT Count(*) FROM Billing..tbVelkBillVersion WHERE IDNum IN ('NEWI', 'NEWO') AND Version > 0").Fields(0).toInt(), 2);
    }
}

}  // namespace
}  // namespace ar::test::linekinds
