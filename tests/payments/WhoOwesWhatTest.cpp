// Who owes what of one partitioned confinement (the shared bill: a company, an HMO and the
// patient's own part, fees moved between them, three receipts and a discount), read from the
// share rule every check and reader by account uses, against the figures worked out by hand
// in the fixture.
#include "support/QtPrinting.h"
#include "support/SharedBillFixture.h"
#include "support/TestServer.h"

#include "payments/AccountShareParts.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Vb.h"

#include <QStringList>

using namespace ar;
using namespace ar::test;

namespace {

qint64 centavos(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0;
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().units() / (Currency::Scale / 100);
    return qRound64(vb::CDbl(v) * 100);
}

// The caller's tables of the set-based rule, holding the shared admission.
QString ShareTables() {
    return "CREATE TABLE #ShareAdmissions (IDNum varchar(10)) "
           "INSERT INTO #ShareAdmissions (IDNum) VALUES ('" + SharedBill::Admission + "')\n"
           "CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, "
           "ProfFee money)\n";
}

class WhoOwesWhat : public DbTest {
protected:
    void SetUp() override { SharedBill::Load(*db.connection()); }

    // The rule's answer for the admission, set-based as every reader calls it: per account,
    // "hospital fees" in centavos.
    std::map<QString, std::pair<qint64, qint64>> shares(const QString& asOf = {}) {
        Recordset rs = db.Execute(ShareTables() + "EXEC Billing..sp_VELK_FillAdmissionShares " + asOf + "\n"
                                  "SELECT AccountNum, HospBill, ProfFee FROM #AdmissionShares");
        std::map<QString, std::pair<qint64, qint64>> out;
        for (; !rs.Eof(); rs.MoveNext())
            out[vb::Trim(rs.Text("AccountNum"))] = {centavos(rs.Fields("HospBill")), centavos(rs.Fields("ProfFee"))};
        db.Execute("DROP TABLE #AdmissionShares DROP TABLE #ShareAdmissions");
        return out;
    }
};

TEST_F(WhoOwesWhat, EachAccountOwesItsShareLessWhatWasCreditedInItsName) {
    const auto owed = shares();
    ASSERT_EQ(owed.size(), SharedBill::Accounts().size());
    qint64 hospital = 0, fees = 0;
    for (const SharedBill::AccountFigures& f : SharedBill::Accounts()) {
        SCOPED_TRACE(f.account.toStdString());
        const auto it = owed.find(f.account);
        ASSERT_NE(it, owed.end());
        EXPECT_EQ(CentavosText(it->second.first), CentavosText(f.hospitalOwed));
        EXPECT_EQ(CentavosText(it->second.second), CentavosText(f.feesOwed));
        EXPECT_EQ(f.hospitalOwed + f.feesOwed, f.totalOwed);
        hospital += it->second.first;
        fees += it->second.second;
    }
    // Together, the admission's balance to the centavo.
    EXPECT_EQ(CentavosText(hospital), CentavosText(SharedBill::HospitalOwed));
    EXPECT_EQ(CentavosText(fees), CentavosText(SharedBill::FeesOwed));
    EXPECT_EQ(CentavosText(hospital + fees), CentavosText(SharedBill::Balance));
}

TEST_F(WhoOwesWhat, BeforeTheFirstReceiptEachAccountOwesItsWholeShare) {
    const auto owed = shares("'11/20/2026'");
    for (const SharedBill::AccountFigures& f : SharedBill::Accounts()) {
        SCOPED_TRACE(f.account.toStdString());
        const auto it = owed.find(f.account);
        ASSERT_NE(it, owed.end());
        EXPECT_EQ(CentavosText(it->second.first), CentavosText(f.hospitalShare));
        EXPECT_EQ(CentavosText(it->second.second), CentavosText(f.feeShare));
    }
}


// Each account's part of each doctor's fee, from the set-based rule every reader by doctor
// calls: account -> doctor ("" the fee without a doctor) -> centavos.
std::map<QString, std::map<QString, qint64>> doctorParts(TestServer& db, const QString& asOf = {}) {
    Recordset rs = db.Execute(
        ShareTables() +
        "CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), ProfFee money, "
        "Payable money)\n"
        "EXEC Billing..sp_VELK_FillAdmissionShareDoctors " + asOf + "\n"
        "SELECT AccountNum, DoctorID, ProfFee FROM #AdmissionShareDoctors WHERE ProfFee <> 0");
    std::map<QString, std::map<QString, qint64>> out;
    for (; !rs.Eof(); rs.MoveNext()) out[vb::Trim(rs.Text("AccountNum"))][vb::Trim(rs.Text("DoctorID"))] = centavos(rs.Fields("ProfFee"));
    db.Execute("DROP TABLE #AdmissionShareDoctors DROP TABLE #AdmissionShares DROP TABLE #ShareAdmissions");
    return out;
}

QStringList listed(const std::map<QString, qint64>& doctors) {
    QStringList out;
    for (const auto& [doctor, amount] : doctors) out << (doctor.isEmpty() ? QStringLiteral("(none)") : doctor) + " " + CentavosText(amount);
    return out;
}

// The fees moved by the partition are owed by the account they went to: the company owes
// D771 only what the patient's part left it and none of D772; the fee without a doctor stays
// with the primary account.
TEST_F(WhoOwesWhat, EachAccountOwesItsPartOfEachDoctorsFee) {
    for (const bool beforeReceipts : {false, true}) {
        SCOPED_TRACE(beforeReceipts ? "as of 11/20/2026" : "now");
        const auto parts = doctorParts(db, beforeReceipts ? "'11/20/2026'" : "");
        ASSERT_EQ(parts.size(), SharedBill::Accounts().size());
        for (const SharedBill::AccountFigures& f : SharedBill::Accounts()) {
            SCOPED_TRACE(f.account.toStdString());
            const auto it = parts.find(f.account);
            ASSERT_NE(it, parts.end());
            EXPECT_EQ(listed(it->second), listed(beforeReceipts ? f.doctorShare : f.doctorOwed));
        }
    }
}

// Moves beyond an account's share of the fees give it no more than that share, the doctors
// served in the order of their codes. The patient's share of the fees is 1,200.00, 700.00
// of it paid on D771: 500.00 left. Moved to the patient besides: 600.00 more of D771 (1,800.00
// in all, less the 700.00 paid: 1,100.00) and 500.00 of D772 (nothing paid in its name).
// D771 comes first and takes the whole 500.00; D772 finds nothing left. The company (primary)
// keeps the rest of each fee: D771 1,300.00 - 500.00 = 800.00, D772 1,000.00 - the HMO's
// 1,000.00 = 0.00, the fee without a doctor 700.00: every figure of the bill as before.
TEST_F(WhoOwesWhat, MovesBeyondAnAccountsShareOfTheFeesGiveItNoMoreThanThatShare) {
    db.Run("INSERT INTO Billing..tbVelkProfFeeTransfer (IDNum, ItemID, ToAccount, FromAccount, Amount, UserID, TransDate) VALUES "
           "('27701', 'D771', '770001', 'CO0770', 600, 'E042', '11/15/2026 09:30'), "
           "('27701', 'D772', '770001', 'CO0770', 500, 'E042', '11/15/2026 09:30')");
    const auto parts = doctorParts(db);
    for (const SharedBill::AccountFigures& f : SharedBill::Accounts()) {
        SCOPED_TRACE(f.account.toStdString());
        const auto it = parts.find(f.account);
        ASSERT_NE(it, parts.end());
        EXPECT_EQ(listed(it->second), listed(f.doctorOwed));
        // What a payment of the account may settle on each doctor: the window's check and the batch's.
        db.Run("DELETE FROM Billing..tbVelkBatchPatientWork");
        db.Run("INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, AccountNum) VALUES ('E042', '27701', '" + f.account + "')");
        const auto batch = LoadBatchShareParts(*db.connection(), "E042", f.account);
        ASSERT_EQ(batch.count(SharedBill::Admission), 1u);
        for (const AccountShareParts& owed : {LoadAccountShareParts(*db.connection(), SharedBill::Admission, f.account),
                                              batch.at(SharedBill::Admission)})
            for (const QString& doctor : {SharedBill::DoctorReyes, SharedBill::DoctorLim}) {
                const auto figure = f.doctorOwed.find(doctor);
                EXPECT_EQ(CentavosText(owed.OwedTo(doctor)), CentavosText(figure == f.doctorOwed.end() ? 0 : figure->second))
                    << doctor.toStdString();
            }
    }
}

// What a payment of one account may settle, and the check every window makes with it.
struct CheckCase {
    const char* name;
    QString account;
    QString doctor;
    const char* amount;
    const char* refusal;  // the refusal's figures "entered owed", or "" when it is accepted
};

const CheckCase kChecks[] = {
    {"TheCompanyPaysWhatItOwesOfD771", SharedBill::Company, SharedBill::DoctorReyes, "800.00", ""},
    {"TheCompanyPaysACentAboveIt", SharedBill::Company, SharedBill::DoctorReyes, "800.01", "800.01 800.00"},
    {"TheCompanyPaysAFeeMovedToTheHmo", SharedBill::Company, SharedBill::DoctorLim, "300.00", "300.00 0.00"},
    {"TheHmoPaysWhatItOwesOfD772", SharedBill::Hmo, SharedBill::DoctorLim, "1000.00", ""},
    {"TheHmoPaysAFeeItDoesNotCarry", SharedBill::Hmo, SharedBill::DoctorReyes, "0.01", "0.01 0.00"},
    {"ThePatientPaysItsPartOfD771", SharedBill::Personal, SharedBill::DoctorReyes, "500.00", ""},
    {"ThePatientPaysAboveItsPart", SharedBill::Personal, SharedBill::DoctorReyes, "600.00", "600.00 500.00"},
    {"ThePatientPaysAFeeItDoesNotCarry", SharedBill::Personal, SharedBill::DoctorLim, "100.00", "100.00 0.00"},
};

class WhoOwesWhatChecks : public DbTest, public ::testing::WithParamInterface<CheckCase> {
protected:
    void SetUp() override { SharedBill::Load(*db.connection()); }
};

// One account's parts (the allocation window's, the adjustment's) and the batch's parts of
// the same account agree with the hand figures, and the check refuses what is above them.
TEST_P(WhoOwesWhatChecks, APaymentIsCheckedAgainstTheAccountsOwnPart) {
    const CheckCase& c = GetParam();
    const SharedBill::AccountFigures& f = SharedBill::Figures(c.account);
    db.Run("INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, AccountNum) VALUES ('E042', '27701', '" + c.account + "')");
    const auto batch = LoadBatchShareParts(*db.connection(), "E042", c.account);
    ASSERT_EQ(batch.count(SharedBill::Admission), 1u);
    for (const AccountShareParts& parts : {LoadAccountShareParts(*db.connection(), SharedBill::Admission, c.account), batch.at(SharedBill::Admission)}) {
        EXPECT_EQ(CentavosText(parts.billOwed), CentavosText(f.hospitalOwed));
        EXPECT_EQ(CentavosText(parts.feesOwed), CentavosText(f.feesOwed));
        for (const QString& doctor : {SharedBill::DoctorReyes, SharedBill::DoctorLim}) {
            const auto owed = f.doctorOwed.find(doctor);
            EXPECT_EQ(CentavosText(parts.OwedTo(doctor)), CentavosText(owed == f.doctorOwed.end() ? 0 : owed->second)) << doctor.toStdString();
        }
        const auto none = f.doctorOwed.find(SharedBill::NoDoctor);
        EXPECT_EQ(CentavosText(parts.OwedTo("")), CentavosText(none == f.doctorOwed.end() ? 0 : none->second));

        ShareEntries entries;
        entries.AddDoctor(c.doctor, Centavos(ToCurrency(c.amount)), "DR. X");
        const QString refusal = FeeShareRefusal(parts, entries, c.account);
        if (!*c.refusal) {
            EXPECT_EQ(refusal, "");
        } else {
            const QStringList figures = QString(c.refusal).split(' ');
            EXPECT_EQ(refusal, "The payment to DR. X (" + c.doctor + ") of " + figures[0] + " is greater than what " + c.account +
                                   " owes of that fee, " + figures[1] + ".\r\nPlease edit the amount before proceeding.");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Payments, WhoOwesWhatChecks, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// The batch over each company's invoice proposes the account's hospital bill and, per
// doctor, only the fees it carries: the company's fee without a doctor among them, under no code.
TEST_F(WhoOwesWhat, TheBatchProposesOnlyTheFeesTheAccountCarries) {
    const struct {
        QString account, invoice;
        const char* bill;
        QStringList doctors;  // "code fee"
    } cases[] = {
        {SharedBill::Company, SharedBill::CompanyInvoice, "1000.00", {" 700.00", "D771 800.00"}},
        {SharedBill::Hmo, SharedBill::HmoInvoice, "2750.00", {"D772 1000.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account.toStdString());
        db.Execute("Billing..VELK_DumpBatchInvoicePayment '" + c.invoice + "', '" + c.account + "', 'E042'");
        EXPECT_EQ(vb::Format(db.Scalar("SELECT HospFee FROM Billing..tbVelkBatchPatientWork WHERE UserID = 'E042' AND IDNum = '27701'"),
                             "0.00"),
                  c.bill);
        QStringList doctors;
        for (Recordset rs = db.Execute("SELECT ItemID, MedFee FROM Billing..tbVelkBatchDoctorWork WHERE UserID = 'E042' ORDER BY ItemID");
             !rs.Eof(); rs.MoveNext())
            doctors << rs.Text("ItemID") + " " + vb::Format(rs.Fields("MedFee"), "0.00");
        EXPECT_EQ(doctors, c.doctors);
        db.Run("DELETE FROM Billing..tbVelkBatchDoctorWork DELETE FROM Billing..tbVelkBatchPatientWork");
    }
}

}  // namespace
