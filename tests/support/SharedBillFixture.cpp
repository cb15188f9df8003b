/*
 * Writes one shared hospital bill into the test database and gives the figures worked out by hand
 * that its readers are checked against. Load puts in the people, charges, partition, transmittals
 * and receipts in that order, with stored procedures for the partition and the allocation
 * functions for the receipts' lines. Accounts and Figures read nothing from the database: their
 * numbers are typed in, so a changed amount in Load must be carried by hand into them and into the
 * header's totals.
 */
#include "support/SharedBillFixture.h"

#include "payments/AllocationLine.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"

#include <QStringList>

namespace ar::test {

// Divides by 100 and prints two decimals with grouped thousands: 123450 becomes 1234.5 and reads
// "1,234.50".
QString CentavosText(qint64 centavos) {
    return vb::Format(QVariant(double(centavos) / 100.0), QStringLiteral("#,##0.00"));
}

namespace SharedBill {

// After the primary flag each entry gives hospital share, fee share, hospital owed, fees owed and
// total owed, then shares and debts by doctor. The numbers must agree with each other: for the
// company 100000 + 150000 = 250000 is owed, and its doctors' 80000 + 70000 make up the 150000.
const std::vector<AccountFigures>& Accounts() {
    static const std::vector<AccountFigures> accounts{
        {Company, CompanyName, true, 300000, 250000, 100000, 150000, 250000,
         {{DoctorReyes, 180000}, {NoDoctor, 70000}},
         {{DoctorReyes, 80000}, {NoDoctor, 70000}}},
        {Hmo, HmoName, false, 400000, 150000, 275000, 100000, 375000,
         {{DoctorLim, 150000}},
         {{DoctorLim, 100000}}},
        {Personal, QStringLiteral("PERSONAL"), false, 134575, 120000, 84575, 50000, 134575,
         {{DoctorReyes, 120000}},
         {{DoctorReyes, 50000}}},
    };
    return accounts;
}

// An unknown account gets an all-zero record and no failure, so a mistyped number shows only as
// wrong figures. The reference stays valid until the program ends, whichever record it names.
const AccountFigures& Figures(const QString& account) {
    for (const AccountFigures& f : Accounts())
        if (f.account == account) return f;
    static const AccountFigures none;
    return none;
}

namespace {

// Closes at once what the statement gives back, as no caller here reads rows.
void run(Connection& db, const QString& sql) { db.Execute(sql).Close(); }

// One receipt's allocation, line by line as the allocation window saves them, then dated.
struct ReceiptLines {
    // Load fills these by position, so their order counts: the hospital boxes run discount then
    // tax, while a fee runs tax then discount.
    QString receipt, account, companyID, date;
    QString hospital, discount, tax;  // the hospital bill's boxes; blank writes nothing
    struct Fee {
        QString doctor, paid, tax, discount;
    };
    std::vector<Fee> fees;
};

// Saves one receipt's lines under a context that is the same for each of them. The hospital lines
// and the fee payments are each followed by a mirror line; a fee's tax and discount are saved
// without one.
void allocate(Connection& db, const ReceiptLines& r) {
    AllocationContext c;
    c.FormType = QStringLiteral("P");
    c.ClientName = QStringLiteral("QTN");
    c.AdmissionNumber = Admission;
    c.HospNum = HospNum;
    c.UserID = QStringLiteral("E042");
    c.RefNum = r.receipt;
    c.AccountNum = r.account;
    c.CompanyID = r.companyID;
    auto save = [&](const AllocationLine& line) { run(db, AllocatedChargesStatement(line)); };
    auto given = [](const QString& text) { return !text.isEmpty(); };
    // A blank hospital payment leaves out its discount and tax too, even when those are given.
    if (given(r.hospital)) {
        const AllocationLine pay = HospitalPaymentLine(c, r.hospital, Currency());
        save(pay);
        save(MirrorLine(c, pay, r.hospital));
        if (given(r.discount)) {
            const AllocationLine line = HospitalDiscountLine(c, r.discount, Currency());
            save(line);
            save(MirrorLine(c, line, r.discount));
        }
        if (given(r.tax)) {
            const AllocationLine line = HospitalTaxLine(c, r.tax, Currency());
            save(line);
            save(MirrorLine(c, line, r.tax));
        }
    }
    for (const ReceiptLines::Fee& f : r.fees) {
        const Currency tax = ToCurrency(f.tax);
        const AllocationLine pay = FeePaymentLine(c, f.doctor, f.paid, Currency(), QString(), tax, given(f.tax) ? 10 : 0, 0, QString());
        save(pay);
        // The mirror of a fee payment carries the paid amount plus its tax: 900.00 and 100.00 on
        // the company's receipt give 1,000.00. The tax is still saved as a line of its own below.
        save(MirrorLine(c, pay, vb::CStr(ToCurrency(f.paid) + tax)));
        if (given(f.tax)) save(FeeTaxLine(c, f.doctor, f.tax, Currency()));
        if (given(f.discount)) save(FeeDiscountLine(c, f.doctor, f.discount, Currency()));
    }
    // The allocation stamps its lines with the moment it ran: the receipt's day here.
    run(db, "UPDATE Billing..tbBillDailyBill SET TransDate = '" + r.date + " 10:00' WHERE RefNum = '" + r.receipt + "'");
    // Both updates pick their rows by receipt number, so they must follow the last save, and they
    // would redate other rows that bear the same number.
    run(db, "UPDATE Billing..tbVELKAllocatedCharges SET TransDate = '" + r.date + " 10:00' WHERE RefNum = '" + r.receipt + "'");
}

}  // namespace

// Meant to run once on a database without this bill: apart from the revenue codes, the rows are
// inserted with no check whether they exist. The SQL repeats the header's constants as literals,
// so the two must change together.
void Load(Connection& db) {
    // Codes shared with other fixtures are added only when missing.
    run(db, "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) SELECT 'B5', 'ROOM AND BOARD', 'H' "
            "WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'B5')");
    run(db, "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) SELECT 'LB', 'LABORATORY', 'H' "
            "WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'LB')");
    run(db, "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) SELECT 'MD', 'DOCTORS', 'F' "
            "WHERE NOT EXISTS (SELECT 1 FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'MD')");
    // AccountNum and CompanyID are separate keys, and the receipts below use both: CO0770 goes
    // with PGW-01, HMO077 with SHH-01.
    run(db, "INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Class, BusinessClassID, Status, isEmployee, CompanyID) "
            "VALUES ('CO0770', 'PASIG GLASS WORKS INC.', 'ORTIGAS AVE., PASIG CITY', 'C', 'CORP', 'A', 0, 'PGW-01'), "
            "('HMO077', 'SHIELD HEALTH HMO INC.', 'AYALA AVE., MAKATI CITY', 'H', 'HMO', 'A', 0, 'SHH-01')");
    run(db, "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES "
            "('D771', 'REYES', 'CARLOS', 'M'), ('D772', 'LIM', 'GRACE', 'T')");
    run(db, "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, AccountNum) "
            "VALUES ('770001', 'DELA PAZ', 'MARIO', 'SANTOS', 'M', 'CO0770')");
    run(db, "INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum) "
            "VALUES ('27701', '770001', '11/05/2026', '11/12/2026', '11/12/2026', 'CO0770')");
    run(db, "INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, AccountStatus) "
            "VALUES ('27701', '770001', 'I', 'CO0770', '11/05/2026', '11/12/2026', '11/12/2026', '1')");
    // The last line, with no ItemID, is the fee that the figures list under NoDoctor.
    run(db, "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES "
            "('27701', '770001', 'B5', NULL, 1, 6000.00, 'E042', '11/10/2026 08:00', 'D'), "
            "('27701', '770001', 'LB', NULL, 1, 2345.75, 'E042', '11/10/2026 08:00', 'D'), "
            "('27701', '770001', 'MD', 'D771', 1, 3000.00, 'E042', '11/10/2026 08:00', 'P'), "
            "('27701', '770001', 'MD', 'D772', 1, 1500.00, 'E042', '11/10/2026 08:00', 'P'), "
            "('27701', '770001', 'MD', NULL, 1, 700.00, 'E042', '11/10/2026 08:00', 'P')");

    // The partition window's save: the partition row, each fee line on a partition moved
    // from the primary account, the admission marked as shared.
    run(db, "Billing..sp_VELK_MultipleCompany '27701', 'CO0770', 'HMO077', '770001', '', '', '', "
            "5500.00, 5500.00, 2545.75, 0.00, 0.00, 0.00, 'E042', 3000.00, 4000.00, 1345.75, 0.00, 0.00, 0.00, "
            "2500.00, 1500.00, 1200.00, 0.00, 0.00, 0.00");
    run(db, "Billing..sp_VELK_UpdateAccountProfessionalFees '27701', 'D772', 'HMO077', 'CO0770', 1500, 'E042'");
    // Only part of the doctor's 3,000.00 moves, so 1,800.00 stays with the company; the 700.00
    // without a doctor brings its fees to 2,500.00.
    run(db, "Billing..sp_VELK_UpdateAccountProfessionalFees '27701', 'D771', '770001', 'CO0770', 1200, 'E042'");
    // Picks the moves by admission, so it must follow both calls. The day set here lies before the
    // first receipt, 11/20/2026.
    run(db, "UPDATE Billing..tbVelkProfFeeTransfer SET TransDate = '11/15/2026 09:00' WHERE IDNum = '27701'");
    run(db, "Update Billing..tbvelkmaster set ismultiple = 1 where idnum =  '27701'");

    // The companies' transmittals, at their shares of the hospital bill (a transmittal bills
    // the hospital bill; nothing was paid yet).
    run(db, "INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, AccountNum, PatientType, Amount, Status) VALUES "
            "('00077001', '11/16/2026', 'CO0770', 'I', 3000.00, 'A'), ('00077002', '11/16/2026', 'HMO077', 'I', 4000.00, 'A')");
    run(db, "INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES "
            "('00077001', '27701', 'CO0770', 3000.00), ('00077002', '27701', 'HMO077', 4000.00)");

    // Each amount is the money received, without tax or discount: 1,960.00 + 900.00 = 2,860.00 on
    // the first receipt, leaving out its 40.00 and 100.00. It has to match the payments allocated
    // below.
    run(db, "INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CompanyID, CollectorID, CheckNum, Amount, UserID) VALUES "
            "('OR770001', '11/20/2026', 'CO0770', 'PGW-01', 'AR01', 'CHK-7701', 2860.00, 'E042'), "
            "('OR770002', '11/22/2026', '770001', NULL, 'AR01', NULL, 1200.00, 'E042'), "
            "('OR770003', '11/25/2026', 'HMO077', 'SHH-01', 'AR01', 'CHK-7703', 1200.00, 'E042')");
    allocate(db, {CompanyReceipt, Company, QStringLiteral("PGW-01"), QStringLiteral("11/20/2026"), QStringLiteral("1960.00"), QString(),
                  QStringLiteral("40.00"), {{DoctorReyes, QStringLiteral("900.00"), QStringLiteral("100.00"), QString()}}});
    // The patient's own account has no company, so the CompanyID is blank here and NULL in the
    // receipt's row above.
    allocate(db, {PatientReceipt, Personal, QString(), QStringLiteral("11/22/2026"), QStringLiteral("500.00"), QString(), QString(),
                  {{DoctorReyes, QStringLiteral("700.00"), QString(), QString()}}});
    allocate(db, {HmoReceipt, Hmo, QStringLiteral("SHH-01"), QStringLiteral("11/25/2026"), QStringLiteral("1000.00"),
                  QStringLiteral("250.00"), QString(), {{DoctorLim, QStringLiteral("200.00"), QString(), QStringLiteral("300.00")}}});
}

}  // namespace SharedBill

}  // namespace ar::test
