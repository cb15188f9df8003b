// A fee charged without a doctor is a fee of the bill like any other: every reader of what is
// owed or offered of the fees counts it, one fee of its own under the empty code, and a
// payment that names no doctor pays it; the readers that are by their nature one doctor's
// leave it out.
#include "payments/AccountShareParts.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"
#include "support/TestServer.h"

#include <QStringList>

using namespace ar;
using namespace ar::test;

namespace {

// Admission 26501 of CO0930 on invoice 00009300: hospital bill 1,000.00 (a deposit of 100.00
// paid on it), D001's fee 300.00 and a fee of 200.00 that names no doctor, of which the
// company has paid 150.00 under no doctor's code, as the allocations write it.
class FeeWithoutADoctor : public DbTest {
protected:
    void SetUp() override {
        db.Run(R"(
            INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('B5', 'ROOM AND BOARD', 'H'), ('MD', 'DOCTORS', 'F');
            INSERT INTO Build_File..tbCoCompany (AccountNum, Company, CompanyID) VALUES ('CO0930', 'TANAUAN MILLS INC.', 'TMI-01');
            INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D001', 'SANTIAGO', 'RAMON');
            INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('100501', 'ESCUDERO', 'NILDA', 'RAMOS');
            INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES
                ('26501', '100501', 'CO0930', '11/20/2026', '11/24/2026');
            INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES
                ('26501', '100501', 'I', 'CO0930', '11/24/2026');
            INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, AccountNum, TransDate) VALUES
                ('26501', '100501', NULL, 'B5', NULL, 1, 1000, 'D', NULL, '11/20/2026'),
                ('26501', '100501', NULL, 'MD', 'D001', 1, 300, 'P', NULL, '11/20/2026'),
                ('26501', '100501', NULL, 'MD', NULL, 1, 200, 'P', NULL, '11/20/2026'),
                ('26501', '100501', 'OR930000', 'DP', NULL, 1, 100, 'C', NULL, '11/20/2026'),
                ('26501', '100501', 'OR930001', 'FP', '', 1, 150, 'P', 'CO0930', '11/25/2026');
            INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, AccountNum, Status) VALUES ('00009300', 'CO0930', 'A');
            INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00009300', '26501', 'CO0930', 1500);
        )");
    }

    static QString amount(const QVariant& v) { return v.isValid() && !v.isNull() ? vb::Format(v, "0.00") : QStringLiteral("0.00"); }
    static QString centavos(qint64 c) { return vb::Format(QVariant(double(c) / 100), "0.00"); }

    // Each row of `sql` as its `fields` joined by " ", the amounts (`money`) at two decimals.
    QStringList rows(const QString& sql, const QStringList& fields, const QStringList& money) {
        QStringList out;
        for (Recordset rs = db.Execute(sql); !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (const QString& f : fields) row << (money.contains(f) ? amount(rs.Fields(f)) : vb::Trim(rs.Text(f)));
            out << row.join(' ');
        }
        return out;
    }
    static QStringList parts(const AccountShareParts& p) {
        return {centavos(p.feesOwed), centavos(p.OwedTo("")), centavos(p.OwedTo("D001"))};
    }
};

TEST_F(FeeWithoutADoctor, EveryReaderOfTheFeesCountsItAndTheDoctorsOwnLeaveItOut) {
    db.Execute("Billing..VELK_DumpBatchInvoicePayment '00009300', 'CO0930', 'E042'");
    // The salary deduction's dialog lists the fees an employee's account carries: CO0930 is
    // taken for one here.
    db.Run("UPDATE Build_File..tbCoCompany SET isEmployee = 1 WHERE AccountNum = 'CO0930'");
    const struct {
        const char* reader;
        QStringList got, expected;
    } readers[] = {
        // The fees still owed: D001's 300.00 and the 50.00 left of the fee without a doctor.
        {"fee balance", {amount(db.Scalar("SELECT Billing.dbo.fn_VELK_FeeBalance('26501')"))}, {"350.00"}},
        {"medical fee", {amount(db.Scalar("SELECT Billing.dbo.fn_VELK_MedicalFee('26501')"))}, {"350.00"}},
        {"deposits to apply to the fees",
         rows("Billing..sp_Velk_LoadApplyToPF 'ESCU'", {"IDNum", "Medical", "DepositBalance", "HospBill"}, {"Medical", "DepositBalance", "HospBill"}),
         {"26501 350.00 100.00 900.00"}},
        {"salary deduction's doctors", rows("Billing..VELK_LoadProfSalaryDeduction '26501', 'E042'", {"ItemID", "DoctorName", "MD"}, {"MD"}),
         {" PROFESSIONAL FEE 50.00", "D001 DR. SANTIAGO, RAMON 300.00"}},
        {"certification of the fees", rows("Billing..sp_VELK_RepCertMedicalFee '26501'", {"Doctor", "Amount"}, {"Amount"}),
         {"PROFESSIONAL FEE 50.00", "SANTIAGO, RAMON 300.00"}},
        // The batch offers the fee without a doctor as its own row, under no code.
        {"batch's doctors", rows("Billing..VELK_LoadBatchDoctor 'E042', '26501'", {"ItemID", "DoctorName", "MedFee"}, {"MedFee"}),
         {" PROFESSIONAL FEE 50.00", "D001 DR. SANTIAGO, RAMON 300.00"}},
        {"batch's patient fee", {amount(db.Scalar("SELECT MedFee FROM Billing..tbVelkBatchPatientWork WHERE UserID = 'E042'"))}, {"350.00"}},
        // What a payment of the company may settle: the fees, the fee without a doctor, D001.
        {"allocation's check", parts(LoadAccountShareParts(*db.connection(), "26501", "CO0930")), {"350.00", "50.00", "300.00"}},
        {"batch's check", parts(LoadBatchShareParts(*db.connection(), "E042", "CO0930").at("26501")), {"350.00", "50.00", "300.00"}},
        // One doctor's own: the fee without a doctor is not D001's.
        {"D001's balance", {amount(db.Scalar("SELECT Billing.dbo.fn_VELK_DoctorFeeBalance('26501', 'D001')"))}, {"300.00"}},
        {"doctors a deposit is applied to", rows("Billing..sp_Velk_LoadApplyToPF_Admission '26501'", {"ItemID", "Amount"}, {"Amount"}),
         {"D001 300.00"}},
    };
    for (const auto& r : readers) EXPECT_EQ(r.got.join(" | ").toStdString(), r.expected.join(" | ").toStdString()) << r.reader;
}

}  // namespace
