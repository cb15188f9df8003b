// The batch works out what its account owes of every patient at once, by the same rule that
// checks one admission: the allocation's check of one admission, the batch over an invoice of
// many, the batch grown one admission at a time, the batch save's check of every row, the
// ledger's paying accounts and the aging by account all give the same figures for each
// admission, whatever its neighbours in the batch owe.
#include "payments/AccountShareParts.h"
#include "platform/vb/Vb.h"
#include "support/TestServer.h"

#include <QStringList>

using namespace ar;
using namespace ar::test;

namespace {

// Each admission of invoice 00009100 of CO0101 (every one listed under CO0101, whether it
// owes it or not) and what CO0101 owes of it.
struct RuleCase {
    const char* name;
    const char* id;
    const char* bill;     // of the hospital bill, never below zero
    const char* fees;     // of the doctors' fees, never below zero
    QStringList doctors;  // each doctor's fee it owes, as "D001 2000.00"; a doctor owed nothing is listed with 0.00
    const char* medFee;   // the batch's fee of the patient: its doctors' rows together, never above `fees`
    const char* share;    // its share as the ledger lists it and the aging counts it (not floored)
};

const RuleCase kRules[] = {
    // 6,000 charged, 1,000 paid; D001 2,000, D002 500 paid in full.
    {"NeverPartitioned", "27001", "5000.00", "2000.00", {"D001 2000.00", "D002 0.00"}, "2000.00", "7000.00"},
    // A partition among the patient and CO0102 only.
    {"AnAccountWithoutAShare", "27002", "0.00", "0.00", {"D001 0.00"}, "0.00", "0.00"},
    // 800 of the fees were charged without a doctor.
    {"AFeeWithoutADoctor", "27003", "1000.00", "1100.00", {" 800.00", "D001 300.00"}, "1100.00", "2100.00"},
    // 1,500 paid on a bill of 1,000: the credit settles D001's 200 first and 300 stays in credit.
    {"ABillInCreditFlooredAtZero", "27004", "0.00", "0.00", {"D001 0.00"}, "0.00", "-300.00"},
    // D001 paid 300 of 100; D002's 600 above what is left of the fees (400).
    {"ADoctorOverpaidAndOneAboveTheFees", "27005", "2000.00", "400.00", {"D001 0.00", "D002 400.00"}, "400.00", "2400.00"},
    {"AnOutPatientVisit", "P0270006", "850.00", "400.00", {"D002 400.00"}, "400.00", "1250.00"},
    // CO0101's share (3,000 and 600) less the 1,000 it paid on the bill.
    {"APartitionedShareLessWhatItPaid", "27007", "2000.00", "600.00", {"D001 600.00"}, "600.00", "2600.00"},
    // A share of 5,500 stored whole: the hospital bill first (5,000), then the fees.
    {"AShareStoredWhole", "27008", "5000.00", "500.00", {"D002 500.00"}, "500.00", "5500.00"},
    // CO0102's 4,000 comes first; CO0101's 4,000 finds 1,000 left.
    {"ASecondAccountServedAfterTheFirst", "27009", "1000.00", "0.00", {}, "0.00", "1000.00"},
};

class BatchShareRule : public DbTest {
protected:
    void SetUp() override {
        db.Run(R"(
            INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('B5', 'ROOM AND BOARD', 'H'), ('MD', 'DOCTORS', 'F');
            INSERT INTO Build_File..tbCoCompany (AccountNum, Company, CompanyID) VALUES
                ('CO0101', 'BATANGAS POWER CORP.', 'BPC-01'), ('CO0102', 'LAGUNA STEEL INC.', 'LSI-01');
            INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D001', 'SANTIAGO', 'RAMON'), ('D002', 'AQUINO', 'TERESA');
            INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES
                ('27001', '100301', 'I', 'CO0101', '11/30/2026'), ('27002', '100302', 'I', 'CO0101', '11/30/2026'),
                ('27003', '100303', 'I', 'CO0101', '11/30/2026'), ('27004', '100304', 'I', 'CO0101', '11/30/2026'),
                ('27005', '100305', 'I', 'CO0101', '11/30/2026'), ('P0270006', '100306', 'O', 'CO0101', '11/30/2026'),
                ('27007', '100307', 'I', 'CO0101', '11/30/2026'), ('27008', '100308', 'I', 'CO0101', '11/30/2026'),
                ('27009', '100309', 'I', 'CO0101', '11/30/2026');
            INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1) VALUES
                ('27002', '100302', 'CO0102', 1000, 0), ('27007', '100307', 'CO0101', 3000, 600);
            INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, Account1Amount) VALUES
                ('27008', '100308', 'CO0101', 5500);
            INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, Account2, HospBill2) VALUES
                ('27009', '100309', 'CO0102', 4000, 'CO0101', 4000);
            INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr, AccountNum, TransDate) VALUES
                ('27001', '100301', 'B5', NULL, 1, 6000, 'D', NULL, '11/20/2026'),
                ('27001', '100301', 'CP', NULL, 1, 1000, 'C', 'CO0101', '11/25/2026'),
                ('27001', '100301', 'MD', 'D001', 1, 2000, 'P', NULL, '11/20/2026'),
                ('27001', '100301', 'MD', 'D002', 1, 500, 'P', NULL, '11/20/2026'),
                ('27001', '100301', 'FP', 'D002', 1, 500, 'P', 'CO0101', '11/25/2026'),
                ('27002', '100302', 'B5', NULL, 1, 3000, 'D', NULL, '11/20/2026'),
                ('27002', '100302', 'MD', 'D001', 1, 400, 'P', NULL, '11/20/2026'),
                ('27003', '100303', 'B5', NULL, 1, 1000, 'D', NULL, '11/20/2026'),
                ('27003', '100303', 'MD', NULL, 1, 800, 'P', NULL, '11/20/2026'),
                ('27003', '100303', 'MD', 'D001', 1, 300, 'P', NULL, '11/20/2026'),
                ('27004', '100304', 'B5', NULL, 1, 1000, 'D', NULL, '11/20/2026'),
                ('27004', '100304', 'CP', NULL, 1, 1500, 'C', 'CO0101', '11/25/2026'),
                ('27004', '100304', 'MD', 'D001', 1, 200, 'P', NULL, '11/20/2026'),
                ('27005', '100305', 'B5', NULL, 1, 2000, 'D', NULL, '11/20/2026'),
                ('27005', '100305', 'MD', 'D001', 1, 100, 'P', NULL, '11/20/2026'),
                ('27005', '100305', 'FP', 'D001', 1, 300, 'P', 'CO0101', '11/25/2026'),
                ('27005', '100305', 'MD', 'D002', 1, 600, 'P', NULL, '11/20/2026'),
                ('27007', '100307', 'B5', NULL, 1, 5000, 'D', NULL, '11/20/2026'),
                ('27007', '100307', 'CP', NULL, 1, 1000, 'C', 'CO0101', '11/25/2026'),
                ('27007', '100307', 'MD', 'D001', 1, 1000, 'P', NULL, '11/20/2026'),
                ('27008', '100308', 'B5', NULL, 1, 5000, 'D', NULL, '11/20/2026'),
                ('27008', '100308', 'MD', 'D002', 1, 1000, 'P', NULL, '11/20/2026'),
                ('27009', '100309', 'B5', NULL, 1, 5000, 'D', NULL, '11/20/2026');
            INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) VALUES
                ('P0270006', '100306', 'B5', NULL, 1, 850, 'D', '11/20/2026'),
                ('P0270006', '100306', 'MD', 'D002', 1, 400, 'P', '11/20/2026');
            INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, Status) VALUES ('00009100', 'CO0101', 'A');
        )");
        for (const RuleCase& c : kRules)
            db.Run(QStringLiteral("INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) "
                                  "VALUES ('00009100', '%1', 'CO0101', 10000)")
                       .arg(c.id));
    }

    static QString amount(const QVariant& v) { return v.isValid() && !v.isNull() ? vb::Format(v, "0.00") : QStringLiteral("0.00"); }
    static QString centavos(qint64 c) { return vb::Format(QVariant(double(c) / 100), "0.00"); }

    // The user's batch as the dump left it: each patient's bill and fee, then its doctors' rows.
    QString batchOf(const QString& user, const QString& id) {
        QStringList out{amount(db.Scalar("SELECT HospFee FROM Billing..tbVelkBatchPatientWork WHERE UserID = '" + user +
                                         "' AND IDNum = '" + id + "'")),
                        amount(db.Scalar("SELECT MedFee FROM Billing..tbVelkBatchPatientWork WHERE UserID = '" + user +
                                         "' AND IDNum = '" + id + "'"))};
        Recordset rs = db.Execute("Billing..VELK_LoadBatchDoctor '" + user + "', '" + id + "'");
        for (; !rs.Eof(); rs.MoveNext()) out << rs.Text("ItemID") + " " + amount(rs.Fields("MedFee")) + " " + rs.Text("DoctorName");
        return out.join(" | ");
    }

    // What the case says the batch holds of the admission.
    static QString expectedBatch(const RuleCase& c) {
        static const QMap<QString, QString> names{
            {"D001", "DR. SANTIAGO, RAMON"}, {"D002", "DR. AQUINO, TERESA"}, {"", "PROFESSIONAL FEE"}};
        QStringList out{c.bill, c.medFee};
        // The fee without a doctor is listed as one of its own, under no code.
        for (const QString& d : c.doctors)
            if (d.section(' ', 1) != "0.00") out << d + " " + names.value(d.section(' ', 0, 0));
        return out.join(" | ");
    }
};

TEST_F(BatchShareRule, EveryCallerGivesEachAdmissionTheSameParts) {
    db.Execute("Billing..VELK_DumpBatchInvoicePayment '00009100', 'CO0101', 'E042'");
    db.Execute("Billing..sp_BILLING_RepAgingRecompute_ByAccount '11/01/2026', '12/31/2026', 'CO0101'");
    // The batch save's check of every row at once.
    const std::map<QString, AccountShareParts> saved = LoadBatchShareParts(*db.connection(), "E042", "CO0101");
    EXPECT_EQ(saved.size(), std::size(kRules));
    for (const RuleCase& c : kRules) {
        SCOPED_TRACE(c.name);
        // The allocation's check of the one admission, and the save's of the batch's row.
        const auto inBatch = saved.find(c.id);
        ASSERT_NE(inBatch, saved.end());
        for (const AccountShareParts& parts : {LoadAccountShareParts(*db.connection(), c.id, "CO0101"), inBatch->second}) {
            EXPECT_EQ(centavos(parts.billOwed), c.bill);
            EXPECT_EQ(centavos(parts.feesOwed), c.fees);
            QStringList doctors;
            for (const auto& [doctor, owed] : parts.doctorOwed) doctors << doctor + " " + centavos(owed);
            EXPECT_EQ(doctors, c.doctors);
        }
        // The batch over the whole invoice.
        EXPECT_EQ(batchOf("E042", c.id), expectedBatch(c));
        // The ledger's paying accounts and the aging by account.
        QString listed = "0.00";
        Recordset shares = db.Execute(QStringLiteral("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '%1'").arg(c.id));
        for (; !shares.Eof(); shares.MoveNext())
            if (shares.Text("AccountNum") == "CO0101") listed = amount(shares.Fields("Amount"));
        EXPECT_EQ(listed, c.share);
        EXPECT_EQ(amount(db.Scalar(QStringLiteral("SELECT Sum(Balance) FROM Billing..tbRepAgingByAccount WHERE IDNum = '%1'").arg(c.id))),
                  c.share);
    }
}

// The paying accounts of a bill come from its receivable row or its partition: a bill with
// neither has none, and a partition stands without a receivable row.
TEST_F(BatchShareRule, APayingAccountNeedsAReceivableRowOrAPartition) {
    db.Run(R"(
        INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1) VALUES
            ('27010', '100310', 'CO0102', 700, 0);
        INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) VALUES
            ('27010', '100310', 'B5', NULL, 1, 1000, 'D', '11/20/2026'),
            ('27011', '100311', 'B5', NULL, 1, 400, 'D', '11/20/2026');
    )");
    const struct {
        const char* id;
        QStringList accounts;  // "account share", primary first
    } cases[] = {
        {"27010", {"100310 300.00", "CO0102 700.00"}},  // partitioned, no receivable row
        {"27011", {}},                                   // lines only
        {"", {}},                                        // no admission at all
        {"27001", {"CO0101 7000.00"}},                   // a receivable row only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        QStringList accounts;
        for (Recordset rs = db.Execute(QStringLiteral("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '%1'").arg(c.id)); !rs.Eof(); rs.MoveNext())
            accounts << rs.Text("AccountNum") + " " + amount(rs.Fields("Amount"));
        EXPECT_EQ(accounts, c.accounts);
    }
}

// A batch grown one admission at a time holds what the batch over the invoice holds, and
// each admission added leaves the patients already listed as they were.
TEST_F(BatchShareRule, OneAdmissionAtATimeAgreesWithTheWholeInvoice) {
    db.Execute("Billing..VELK_DumpBatchInvoicePayment '00009100', 'CO0101', 'E042'");
    for (const RuleCase& c : kRules) {
        db.Execute(QStringLiteral("Billing..VELK_DumpBatchInvoicePayment_ByAccountNum 'CO0101', 'E043', '%1'").arg(c.id));
        // What the clerk set on a doctor already listed stays.
        db.Run("UPDATE Billing..tbVelkBatchDoctorWork SET FP = 1 WHERE UserID = 'E043' AND IDNum = '" + QString(c.id) + "'");
    }
    for (const RuleCase& c : kRules) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(batchOf("E043", c.id), batchOf("E042", c.id));
    }
    EXPECT_EQ(db.Count("Billing..tbVelkBatchDoctorWork WHERE UserID = 'E043' AND FP <> 1"), 0);
}

}  // namespace
