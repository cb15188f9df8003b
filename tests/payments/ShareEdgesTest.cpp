// Who owes what where one account's money meets another's part: the shared bill (tests/support/
// SharedBillFixture.h) changed at one edge each, and every reader by account (the rule, the
// agings' accounts owed, the payers' figures, the doctors' parts, the payment checks of one
// receipt and of the batch, the aging report and the account's ledger) gives each account the
// figure worked out by hand in the case. Over the accounts the parts add up to the bill's
// balance, side by side.
#include "support/SharedBillFixture.h"
#include "support/TestServer.h"

#include "payments/AccountShareParts.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Vb.h"

#include <QStringList>

#include <cmath>
#include <map>

using namespace ar;
using namespace ar::test;

namespace {

using Figures = std::map<QString, qint64>;  // account (or "account|doctor") -> centavos

// One edge: what is done to the shared bill, and each account's figures afterwards.
struct EdgeCase {
    const char* name;
    QString change;  // statements run after the fixture is loaded
    struct Account {
        QString account;
        qint64 hospital, fees;  // what it owes of either side
        Figures doctors;        // what it owes of each doctor's fee ("" the fee without a doctor)
        qint64 billCheck, feesCheck;  // what a payment of it may settle on either side
    };
    std::vector<Account> accounts;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// A line of money posted on the admission on 11/28/2026, after every receipt of the fixture.
QString Line(const char* ref, const char* code, const char* amount, const char* drCr, const QString& account, const char* doctor = "") {
    return QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, "
                   "AccountNum) VALUES ('27701', '770001', '%1', '%2', %3, 1, %4, 'E042', '11/28/2026 10:00', '%5', %6)\n")
        .arg(ref, code, *doctor ? "'" + QString(doctor) + "'" : "NULL", amount, drCr, account.isEmpty() ? "NULL" : "'" + account + "'");
}

const QString Co = SharedBill::Company, Hmo = SharedBill::Hmo, Pt = SharedBill::Personal;
const QString D771 = SharedBill::DoctorReyes, D772 = SharedBill::DoctorLim;

// The fixture's figures: CO0770 owes 1,000.00 of the hospital bill and 1,500.00 of the fees
// (D771 800.00, the fee without a doctor 700.00); HMO077 2,750.00 and 1,000.00 (D772); the
// patient 845.75 and 500.00 (D771).
EdgeCase::Account CoBase{Co, 100000, 150000, {{D771, 80000}, {"", 70000}}, 100000, 150000};
EdgeCase::Account HmoBase{Hmo, 275000, 100000, {{D772, 100000}}, 275000, 100000};
EdgeCase::Account PtBase{Pt, 84575, 50000, {{D771, 50000}}, 84575, 50000};

const EdgeCase kEdges[] = {
    {"Unchanged", "", {CoBase, HmoBase, PtBase}},
    // The HMO pays 5,750.00 on the hospital bill where it owes 2,750.00: 3,000.00 is its own
    // credit; the company and the patient owe what they owed.
    {"ASurplusByAFurtherAccount", Line("OR770011", "PY", "5750.00", "C", Hmo),
     {CoBase, {Hmo, -300000, 100000, {{D772, 100000}}, 0, 0}, PtBase}},
    // The company, the primary account, pays 3,000.00 where it owes 1,000.00: its part of the
    // bill is -2,000.00, in all -500.00; it may be paid nothing more.
    {"ASurplusByThePrimary", Line("OR770012", "PY", "3000.00", "C", Co),
     {{Co, -200000, 150000, {{D771, 80000}, {"", 70000}}, 0, 0}, HmoBase, PtBase}},
    // The company pays 2,154.25 on the hospital bill: -1,154.25 on it, 1,500.00 of the fees,
    // 345.75 in all, which is all a payment of it may settle on the fees.
    {"ASideInCredit", Line("OR770013", "PY", "2154.25", "C", Co),
     {{Co, -115425, 150000, {{D771, 80000}, {"", 70000}}, 0, 34575}, HmoBase, PtBase}},
    // The HMO's surplus of 3,000.00 given back to it by a refund: the refund is its own
    // money, so it owes nothing of the hospital bill, and the company's part does not move.
    {"ARefundToAFurtherAccount", Line("OR770011", "PY", "5750.00", "C", Hmo) + Line("RV770011", "RV", "3000.00", "D", Hmo),
     {CoBase, {Hmo, 0, 100000, {{D772, 100000}}, 0, 100000}, PtBase}},
    // The same surplus given back by the HMO's own vouchers, as the refund voucher writes them
    // in its name: 1,000.00 of it paid to D772 (a fee refund: "RV" and D772's "FP"), then the
    // 2,000.00 it is still in credit in all (a hospital refund). It owes nothing on either
    // side, and no other account's part moves.
    {"AFurtherAccountsSurplusRefundedByItsOwnVouchers",
     Line("OR770011", "PY", "5750.00", "C", Hmo) + Line("00000042R", "RV", "1000.00", "D", Hmo) +
         Line("00000042R", "FP", "1000.00", "P", Hmo, "D772") + Line("00000043R", "RV", "2000.00", "D", Hmo),
     {CoBase, {Hmo, 0, 0, {}, 0, 0}, PtBase}},
    // The HMO pays 3,200.00 where it owes 2,750.00 and is refunded 200.00 of it: -250.00 its own
    // credit. The partition is then edited and saved as the partition window stores it (each
    // account's balance with its own credits): 300.00 more of D771 moved to the patient
    // (1,500.00) and 100.00 more of the hospital bill (1,445.75); the HMO's shares and credit
    // stay. The company: hospital 2,900.00 - 2,000.00, fees 2,200.00 - 1,000.00 (D771 1,500.00 -
    // 1,000.00, the fee without a doctor 700.00); the patient: 1,445.75 - 500.00, D771 1,500.00 -
    // 700.00. The HMO may settle 750.00 of its fees, all it owes in all.
    {"APartitionEditedAfterASurplusARefundAndAFeeMove",
     Line("OR770021", "PY", "3200.00", "C", Hmo) + Line("00000042R", "RV", "200.00", "D", Hmo) +
         "UPDATE Billing..tbVelkMultipleCompanyMaster SET PrimaryAccountAmount = 5100, HospBillPrimary = 2900, ProfFeePrimary = 2200, "
         "Account2Amount = 2945.75, HospBill2 = 1445.75, ProfFee2 = 1500 WHERE IDNum = '27701' "
         "UPDATE Billing..tbVelkProfFeeTransfer SET Amount = 1500 WHERE IDNum = '27701' AND ItemID = 'D771'",
     {{Co, 90000, 120000, {{D771, 50000}, {"", 70000}}, 90000, 120000},
      {Hmo, -25000, 100000, {{D772, 100000}}, 0, 75000},
      {Pt, 94575, 80000, {{D771, 80000}}, 94575, 80000}}},
    // The HMO named in the third place as well, with 500.00 of the hospital bill: one account
    // with 4,500.00 of the bill, its credits (1,250.00) taken off once: 3,250.00; the
    // company keeps 8,345.75 - 4,500.00 - 1,345.75 = 2,500.00 less its 2,000.00.
    {"TheSameAccountTwice",
     "UPDATE Billing..tbVelkMultipleCompanyMaster SET Account3 = 'hmo077', HospBill3 = 500, ProfFee3 = 0 WHERE IDNum = '27701'",
     {{Co, 50000, 150000, {{D771, 80000}, {"", 70000}}, 50000, 150000},
      {Hmo, 325000, 100000, {{D772, 100000}}, 325000, 100000},
      PtBase}},
    // D772's fee moved whole to the HMO and again to the patient: it is moved once, to the
    // first place; the patient's share of the fees stays D771's 1,200.00.
    {"AFeeMovedToTwoAccounts",
     "INSERT INTO Billing..tbVelkProfFeeTransfer (IDNum, ItemID, ToAccount, FromAccount, Amount, UserID, TransDate) "
     "VALUES ('27701', 'D772', '770001', 'CO0770', 1500, 'E042', '11/15/2026')",
     {CoBase, HmoBase, PtBase}},
    // The fee without a doctor (700.00) moved to the patient, whose share of the fees is then
    // 1,900.00: the patient owes D771 1,200.00 - 700.00 paid and the 700.00; the company
    // D771's 1,800.00 less its 1,000.00. A payment of the patient settles no more of D771
    // than its 500.00.
    {"AFeeWithoutADoctorMoved",
     "UPDATE Billing..tbVelkMultipleCompanyMaster SET ProfFee2 = 1900, ProfFeePrimary = 1800 WHERE IDNum = '27701' "
     "INSERT INTO Billing..tbVelkProfFeeTransfer (IDNum, ItemID, ToAccount, FromAccount, Amount, UserID, TransDate) "
     "VALUES ('27701', '', '770001', 'CO0770', 700, 'E042', '11/15/2026')",
     {{Co, 100000, 80000, {{D771, 80000}}, 100000, 80000},
      HmoBase,
      {Pt, 84575, 120000, {{D771, 50000}, {"", 70000}}, 84575, 120000}}},
    // The same share stored before the fee without a doctor could be moved (no move of it):
    // the 700.00 beyond the patient's moves takes the fee no place took, not D771's.
    {"AFeeWithoutADoctorInAShareWithoutItsMove",
     "UPDATE Billing..tbVelkMultipleCompanyMaster SET ProfFee2 = 1900, ProfFeePrimary = 1800 WHERE IDNum = '27701'",
     {{Co, 100000, 80000, {{D771, 80000}}, 100000, 80000},
      HmoBase,
      {Pt, 84575, 120000, {{D771, 50000}, {"", 70000}}, 84575, 120000}}},
    // The company pays 300.00 of the fee without a doctor, as the allocation writes it (no
    // code): it owes 400.00 of that fee, 1,200.00 of the fees.
    {"AFeeWithoutADoctorPaid", Line("OR770017", "FP", "300.00", "P", Co),
     {{Co, 100000, 120000, {{D771, 80000}, {"", 40000}}, 100000, 120000}, HmoBase, PtBase}},
    // The fee without a doctor moved to the patient, who pays all of it: he owes D771's
    // 500.00 alone; the company what it owed after the move.
    {"AFeeWithoutADoctorMovedAndPaid",
     "UPDATE Billing..tbVelkMultipleCompanyMaster SET ProfFee2 = 1900, ProfFeePrimary = 1800 WHERE IDNum = '27701' "
     "INSERT INTO Billing..tbVelkProfFeeTransfer (IDNum, ItemID, ToAccount, FromAccount, Amount, UserID, TransDate) "
     "VALUES ('27701', '', '770001', 'CO0770', 700, 'E042', '11/15/2026') " +
         Line("OR770018", "FP", "700.00", "P", Pt),
     {{Co, 100000, 80000, {{D771, 80000}}, 100000, 80000}, HmoBase, PtBase}},
    // A partition stored without its primary account: the admission's own paying account.
    {"ABlankPrimary", "UPDATE Billing..tbVelkMultipleCompanyMaster SET PrimaryAccount = '' WHERE IDNum = '27701'",
     {CoBase, HmoBase, PtBase}},
    // A payment that names no account is the primary account's.
    {"ACreditNamingNoAccount", Line("OR770014", "PY", "100.00", "C", ""),
     {{Co, 90000, 150000, {{D771, 80000}, {"", 70000}}, 90000, 150000}, HmoBase, PtBase}},
    // A fee paid in an account's name that does not carry it is still that account's money:
    // the patient pays D772 300.00 (the HMO's fee) and owes 300.00 less of D771's part.
    {"AFeePaidByAnAccountThatDoesNotCarryIt", Line("OR770015", "FP", "300.00", "C", Pt, "D772"),
     {CoBase, HmoBase, {Pt, 84575, 20000, {{D771, 50000}, {D772, -30000}}, 84575, 20000}}},
};

qint64 moneyCents(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0;
    if (v.metaType() == QMetaType::fromType<Currency>()) return v.value<Currency>().units() / (Currency::Scale / 100);
    return std::llround(vb::CDbl(v) * 100);
}

class ShareEdges : public DbTest, public ::testing::WithParamInterface<EdgeCase> {
protected:
    void SetUp() override {
        SharedBill::Load(*db.connection());
        if (!GetParam().change.isEmpty()) db.Run(GetParam().change);
    }

    // Each row's figure keyed by its account (and doctor), summed; rows of 0 left out.
    Figures read(const QString& sql, const QString& value, bool byDoctor = false, const QString& account = "AccountNum") {
        Figures out;
        for (Recordset rs = db.Execute(sql); !rs.Eof(); rs.MoveNext()) {
            QString key = vb::Trim(rs.Text(account));
            if (byDoctor) key += "|" + vb::Trim(rs.Text("DoctorID"));
            out[key] += moneyCents(rs.Fields(value));
        }
        for (auto it = out.begin(); it != out.end();) it = it->second == 0 ? out.erase(it) : std::next(it);
        return out;
    }
    Figures expected(qint64 EdgeCase::Account::*figure, const QString& personal = Pt) {
        Figures out;
        for (const auto& a : GetParam().accounts)
            if (a.*figure != 0) out[a.account == Pt ? personal : a.account] = a.*figure;
        return out;
    }
    Figures expectedTotal(const QString& personal = Pt) {
        Figures out;
        for (const auto& a : GetParam().accounts)
            if (a.hospital + a.fees != 0) out[a.account == Pt ? personal : a.account] = a.hospital + a.fees;
        return out;
    }
    Figures expectedDoctors() {
        Figures out;
        for (const auto& a : GetParam().accounts)
            for (const auto& [doctor, owed] : a.doctors)
                if (owed != 0) out[a.account + "|" + doctor] = owed;
        return out;
    }
};

const QString kShareTables =
    "CREATE TABLE #ShareAdmissions (IDNum varchar(10)) INSERT INTO #ShareAdmissions (IDNum) VALUES ('27701')\n"
    "CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospBill money, ProfFee money)\n";

TEST_P(ShareEdges, EveryReaderGivesEachAccountItsOwnPart) {
    const Figures rule = read(kShareTables + "EXEC Billing..sp_VELK_FillAdmissionShares SELECT * FROM #AdmissionShares", "HospBill");
    const Figures ruleFees = read("SELECT * FROM #AdmissionShares", "ProfFee");
    db.Execute("DROP TABLE #AdmissionShares DROP TABLE #ShareAdmissions");
    const QString owed =
        "CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY) INSERT INTO #OwedAdmissions (IDNum) VALUES ('27701')\n"
        "CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money, "
        "FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)\n"
        "EXEC Billing..sp_VELK_FillAccountsOwed '12/13/2026', %1, 1 SELECT * FROM #AccountsOwed";
    const Figures owedHospital = read(owed.arg(0), "HospBill");
    const Figures owedFees = read("SELECT * FROM #AccountsOwed", "ProfFee");
    db.Execute("DROP TABLE #AccountsOwed DROP TABLE #OwedAdmissions");
    const Figures owedByCutOff = read(owed.arg(1), "HospBill");
    db.Execute("DROP TABLE #AccountsOwed DROP TABLE #OwedAdmissions");
    const QString payers =
        "CREATE TABLE #PayerFigures (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospitalBill money, ProfFee money, "
        "Payments money, Adjustments money, HospOwed money, FeeOwed money, Balance money)\n"
        "EXEC Billing..sp_VELK_FillPayerFigures SELECT * FROM #PayerFigures";
    const Figures payerHospital =
        read("CREATE TABLE #ShareAdmissions (IDNum varchar(10)) INSERT INTO #ShareAdmissions (IDNum) VALUES ('27701')\n" + payers, "HospOwed");
    const Figures payerFees = read("SELECT * FROM #PayerFigures", "FeeOwed");
    // Charges less payments less adjustments is the balance.
    const Figures payerBalance = read("SELECT AccountNum, HospitalBill + ProfFee - Payments - Adjustments AS Net FROM #PayerFigures", "Net");
    db.Execute("DROP TABLE #PayerFigures DROP TABLE #ShareAdmissions");
    const Figures doctors = read(kShareTables +
                                     "CREATE TABLE #AdmissionShareDoctors (IDNum varchar(10), AccountNum varchar(20), DoctorID varchar(20), "
                                     "ProfFee money, Payable money) EXEC Billing..sp_VELK_FillAdmissionShareDoctors "
                                     "SELECT * FROM #AdmissionShareDoctors",
                                 "ProfFee", true);
    db.Execute("DROP TABLE #AdmissionShareDoctors DROP TABLE #AdmissionShares DROP TABLE #ShareAdmissions");
    const QString aging = "Billing..sp_VELK_RepPatientAging '11/01/2026', '12/12/2026 23:59:59.99', '%2', '', '%1', '12', '0', '0', 0";
    // Each account asked for alone: its bill is found through the partition's places (the
    // bill's own account where the partition names no primary).
    Figures agingOfEach;
    for (const auto& a : GetParam().accounts)
        for (const auto& [account, figure] : read(aging.arg(1).arg(a.account), "Balance")) agingOfEach[account] += figure;

    const struct {
        const char* reader;
        Figures figures, expected;
    } rows[] = {
        {"rule: hospital bill", rule, expected(&EdgeCase::Account::hospital)},
        {"rule: fees", ruleFees, expected(&EdgeCase::Account::fees)},
        {"accounts owed: hospital bill", owedHospital, expected(&EdgeCase::Account::hospital)},
        {"accounts owed: fees", owedFees, expected(&EdgeCase::Account::fees)},
        {"accounts owed by cut-off dates: hospital bill", owedByCutOff, expected(&EdgeCase::Account::hospital)},
        {"payers' figures: hospital bill", payerHospital, expected(&EdgeCase::Account::hospital)},
        {"payers' figures: fees", payerFees, expected(&EdgeCase::Account::fees)},
        {"payers' figures: charges less credits", payerBalance, expectedTotal()},
        {"doctors' parts", doctors, expectedDoctors()},
        {"aging with fees", read(aging.arg(1).arg(""), "Balance"), expectedTotal("PERSONAL")},
        {"aging without fees", read(aging.arg(0).arg(""), "Balance"), expected(&EdgeCase::Account::hospital, "PERSONAL")},
        {"aging of each account alone", agingOfEach, expectedTotal("PERSONAL")},
        {"account's ledger", read("Billing..sp_VELK_RepAccountLedger '11/01/2026', '11/30/2026', '', '', 0", "Net"), expectedTotal()},
    };
    for (const auto& r : rows) EXPECT_EQ(r.figures, r.expected) << r.reader;

    // The bills each account may be sent (its part of the hospital bill), once the bill's
    // transmittals are cancelled, which would leave it out.
    db.Run("UPDATE Billing..tbVelkInvoiceMaster SET Status = 'C'");
    Figures billable;
    for (const auto& a : GetParam().accounts)
        for (const auto& [account, figure] :
             read("Billing..sp_VELK_LoadPatientsPerAccountNum_New '" + a.account + "', 'A', '11/01/2026', '11/30/2026', '', '0'", "Amount", false, "Company"))
            billable[account] += figure;
    EXPECT_EQ(billable, expected(&EdgeCase::Account::hospital)) << "bills each account may be sent";

    // Side by side, the parts add up to the bill's balance.
    Recordset bill = db.Execute("SELECT Sum(HospitalAmount) AS Hosp, Sum(FeeAmount) AS Fee FROM Billing..vwVelkLedgerLines WHERE IDNum = '27701'");
    qint64 hospital = 0, fees = 0;
    for (const auto& a : GetParam().accounts) {
        hospital += a.hospital;
        fees += a.fees;
    }
    EXPECT_EQ(hospital, moneyCents(bill.Fields("Hosp")));
    EXPECT_EQ(fees, moneyCents(bill.Fields("Fee")));
}

// What a payment of each account may settle: one receipt's check (the allocation and the
// adjustment) and the batch's, each side within what the account owes in all, each doctor
// within its part of his fee and the account's of the fees.
TEST_P(ShareEdges, EachPaymentIsCheckedAgainstTheAccountsOwnPart) {
    for (const auto& a : GetParam().accounts) {
        SCOPED_TRACE(a.account.toStdString());
        db.Run("DELETE FROM Billing..tbVelkBatchPatientWork "
               "INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, AccountNum) VALUES ('E042', '27701', '" + a.account + "')");
        const auto batch = LoadBatchShareParts(*db.connection(), "E042", a.account);
        ASSERT_EQ(batch.count(SharedBill::Admission), 1u);
        for (const AccountShareParts& parts : {LoadAccountShareParts(*db.connection(), SharedBill::Admission, a.account),
                                               batch.at(SharedBill::Admission)}) {
            EXPECT_EQ(CentavosText(parts.billOwed), CentavosText(a.billCheck));
            EXPECT_EQ(CentavosText(parts.feesOwed), CentavosText(a.feesCheck));
            for (const QString& doctor : {D771, D772}) {
                const auto it = a.doctors.find(doctor);
                const qint64 part = it == a.doctors.end() ? 0 : std::max<qint64>(it->second, 0);
                EXPECT_EQ(CentavosText(parts.OwedTo(doctor)), CentavosText(std::min(part, a.feesCheck))) << doctor.toStdString();
            }
            const auto none = a.doctors.find("");
            const qint64 noDoctor = none == a.doctors.end() ? 0 : std::max<qint64>(none->second, 0);
            EXPECT_EQ(CentavosText(parts.OwedTo("")), CentavosText(std::min(noDoctor, a.feesCheck)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SharedBill, ShareEdges, ::testing::ValuesIn(kEdges), [](const auto& info) { return std::string(info.param.name); });

// The company's transmittal (3,000.00 of the hospital bill, 11/16/2026) is paid by the credits
// that are the company's own money since: its 2,000.00, and a payment naming no account
// (the primary account's); the HMO's own payment does not touch it.
TEST(ShareEdgesOfTransmittals, ACreditNamingNoAccountPaysThePrimarysTransmittal) {
    const struct {
        const char* name;
        QString change;
        qint64 companyBalance, hmoBalance;
    } cases[] = {
        {"as loaded", "", 100000, 275000},
        {"a payment naming no account", Line("OR770014", "PY", "100.00", "C", ""), 90000, 275000},
        {"a payment of the HMO", Line("OR770016", "PY", "100.00", "C", Hmo), 100000, 265000},
        {"a blank primary and a payment naming no account",
         "UPDATE Billing..tbVelkMultipleCompanyMaster SET PrimaryAccount = NULL WHERE IDNum = '27701' " + Line("OR770014", "PY", "100.00", "C", ""),
         90000, 275000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer db;
        SharedBill::Load(*db.connection());
        if (!c.change.isEmpty()) db.Run(c.change);
        Figures balances;
        for (Recordset rs = db.Execute("Billing..sp_Velk_RepTransmittalAging '11/01/2026', '11/30/2026', 0, 1"); !rs.Eof(); rs.MoveNext())
            balances[vb::Trim(rs.Text("AccountNum"))] = moneyCents(rs.Fields("Balance"));
        EXPECT_EQ(balances, (Figures{{Co, c.companyBalance}, {Hmo, c.hmoBalance}}));
    }
}

}  // namespace

namespace {

// The patient's own cash on the shared bill (OR770002, code CP, made under the patient's own
// account) prints as the patient's payment on every statement layout; the company's receipt
// made with the same code is the company's payment (described by the company's code it
// carries).
TEST(ShareEdgesOfStatements, ThePatientsOwnCashIsHisPaymentOnEveryLayout) {
    TestServer db;
    SharedBill::Load(*db.connection());
    db.Run("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('CP', 'COMPANY PAYMENT'), ('PY', 'PAYMENT')");
    const struct {
        const char* layout;
        QString statement;
        const char* column;
        const char* company;
    } layouts[] = {
        {"statement lines: description", "Billing..sp_VELK_RepSOALines '27701', 1", "Description", "PGW-01"},
        {"statement lines: heading", "Billing..sp_VELK_RepSOALines '27701', 1", "Department", "COMPANY PAYMENT"},
        {"statement for viewing: description", "Billing..sp_VELK_RepStatementOfAccountViewing '27701', ''", "Description", "PGW-01"},
        {"statement for viewing: heading", "Billing..sp_VELK_RepStatementOfAccountViewing '27701', ''", "Department", "COMPANY PAYMENT"},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.layout);
        std::map<QString, QString> byReceipt;  // the hospital-bill payment line of each receipt
        for (Recordset rs = db.Execute(l.statement); !rs.Eof(); rs.MoveNext())
            if (rs.Text("RevenueID") == "CP") byReceipt[rs.Text("RefNum")] = rs.Text(l.column);
        EXPECT_EQ(byReceipt[SharedBill::PatientReceipt], "PAYMENT");
        EXPECT_EQ(byReceipt[SharedBill::CompanyReceipt], l.company);
    }
}

}  // namespace

namespace {

// The bill's own paying account is one thing everywhere: the account the bill names, or the
// patient's hospital number where it names none. Patient H9006 has bill 9006 naming no
// account (LB 1,000.00) and bill 9007 of CO0770 partitioned with him (B5 1,500.00: CO0770
// 900.00, H9006 600.00). Worked out by hand, H9006 owes 1,000.00 + 600.00 = 1,600.00, all of
// it hospital bill, in every reader by account.
class ABlankAccountBill : public DbTest {
protected:
    void SetUp() override {
        SharedBill::Load(*db.connection());
        db.Run(R"(
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, AccountNum) VALUES ('H9006', 'RAMOS', 'ELENA', 'CRUZ', 'F', NULL);
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum) VALUES
    ('9006', 'H9006', '11/01/2026', '11/05/2026', '11/05/2026', NULL), ('9007', 'H9006', '11/06/2026', '11/08/2026', '11/08/2026', 'CO0770');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate, BillingDate, AccountStatus) VALUES
    ('9006', 'H9006', 'I', NULL, '11/01/2026', '11/05/2026', '11/05/2026', '1'),
    ('9007', 'H9006', 'I', 'CO0770', '11/06/2026', '11/08/2026', '11/08/2026', '1');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES
    ('9006', 'H9006', 'LB', NULL, 1, 1000.00, 'E042', '11/03/2026 08:00', 'D'),
    ('9007', 'H9006', 'B5', NULL, 1, 1500.00, 'E042', '11/07/2026 08:00', 'D');
)");
        db.Run("Billing..sp_VELK_MultipleCompany '9007', 'CO0770', 'H9006', '', '', '', '', 900.00, 600.00, 0.00, 0.00, 0.00, 0.00, 'E042', "
               "900.00, 600.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00");
        db.Run("Update Billing..tbvelkmaster set ismultiple = 1 where idnum = '9007'");
    }

    // The figure of the rows (of H9006's, where the reader names the account), in centavos.
    qint64 figureOf(const QString& sql, const QString& value, const QString& account) {
        qint64 total = 0;
        for (Recordset rs = db.Execute(sql); !rs.Eof(); rs.MoveNext())
            if (account.isEmpty() || vb::Trim(rs.Text(account)) == "H9006") total += moneyCents(rs.Fields(value));
        return total;
    }
};

TEST_F(ABlankAccountBill, EveryReaderByAccountGivesThePatientBothBills) {
    QStringList payers;
    for (Recordset rs = db.Execute("SELECT IDNum FROM Billing..vwVelkBillPayers WHERE AccountNum = 'H9006' ORDER BY IDNum"); !rs.Eof();
         rs.MoveNext())
        payers << rs.Text("IDNum");
    EXPECT_EQ(payers, (QStringList{"9006", "9007"})) << "the bills' paying accounts";

    const QString admissions = "CREATE TABLE #ShareAdmissions (IDNum varchar(10)) INSERT INTO #ShareAdmissions (IDNum) VALUES ('9006'), ('9007')\n";
    const struct {
        const char* reader;
        QString sql;
        const char* value;
        const char* account;  // the column naming the account; "" where the reader is asked for H9006
        QString cleanUp;
    } readers[] = {
        {"rule", admissions + "CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), "
                              "HospBill money, ProfFee money) EXEC Billing..sp_VELK_FillAdmissionShares SELECT * FROM #AdmissionShares",
         "HospBill", "AccountNum", "DROP TABLE #AdmissionShares DROP TABLE #ShareAdmissions"},
        {"accounts owed",
         "CREATE TABLE #OwedAdmissions (IDNum varchar(10) PRIMARY KEY) INSERT INTO #OwedAdmissions (IDNum) VALUES ('9006'), ('9007')\n"
         "CREATE TABLE #AccountsOwed (IDNum varchar(10), AccountNum varchar(20), HospBill money, ProfFee money, HospitalCharge money, "
         "FeeCharge money, HospitalPayment money, HospitalCredit money, FeePayment money, FeeCredit money)\n"
         "EXEC Billing..sp_VELK_FillAccountsOwed '12/13/2026', 0, 1 SELECT * FROM #AccountsOwed",
         "HospBill", "AccountNum", "DROP TABLE #AccountsOwed DROP TABLE #OwedAdmissions"},
        {"payers' figures",
         admissions + "CREATE TABLE #PayerFigures (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), HospitalBill money, "
                      "ProfFee money, Payments money, Adjustments money, HospOwed money, FeeOwed money, Balance money)\n"
                      "EXEC Billing..sp_VELK_FillPayerFigures SELECT * FROM #PayerFigures",
         "HospOwed", "AccountNum", "DROP TABLE #PayerFigures DROP TABLE #ShareAdmissions"},
        {"aging of accounts", "Billing..sp_VELK_RepAgingOfAccounts '12/01/2026', '12/01/2026 23:59:59', 'H9006', 1", "Balance", "", ""},
        {"patients' aging", "Billing..sp_VELK_RepPatientAging '11/01/2026', '12/12/2026 23:59:59.99', 'H9006', '', '1', '12', '0', '0', 0",
         "Balance", "", ""},
        {"account's ledger", "Billing..sp_VELK_RepAccountLedger '11/01/2026', '11/30/2026', 'H9006', '', 0", "Net", "", ""},
        {"subsidiary ledger: debits", "Billing..sp_VELK_RepSubsidiaryLedger '11/01/2026', '11/30/2026', 'H9006', 'U'", "Debit", "", ""},
        {"receivable movement", "Billing..sp_VELK_RepReceivableMovement 'H9006', '11/01/2026', '11/30/2026', '2', 1", "Balance", "", ""},
        {"summary of accounts",
         "EXEC Billing..sp_VELK_SummaryOfAccounts_Balance_DumpTable '12/01/2026', '12/01/2026', 'H9006', 'E042' "
         "SELECT * FROM Billing..tbVelkSummaryOfAccountsBalance WHERE EmployeeCode = 'E042'",
         "EndBalance", "", ""},
        {"receivables summary",
         "EXEC Billing..VELK_GenerateARSummaryReport '12/01/2026', 'E042', 0 SELECT * FROM Billing..tbVelkARSummaryReport WHERE EmployeeCode = 'E042'",
         "Balance", "AccountNum", ""},
    };
    for (const auto& r : readers) {
        EXPECT_EQ(CentavosText(figureOf(r.sql, r.value, r.account)), "1,600.00") << r.reader;
        if (!r.cleanUp.isEmpty()) db.Execute(r.cleanUp);
    }
    // The readers of charges by the bill's own account: bill 9006's 1,000.00 are the patient's
    // (the shared bill's charges are its paying account's, CO0770's).
    const struct {
        const char* reader;
        QString sql;
        const char* value;
        const char* account;
    } charges[] = {
        {"daily charges", "Billing..sp_Velk_RepDailyCharges 'H9006', '', '11/01/2026', '11/30/2026', 'A', 'D', 0", "Amount", ""},
        {"credit and collection comparative",
         "EXEC Billing..sp_Velk_Load_CreditAndCollectionComparative '11/01/2026', '11/30/2026' "
         "SELECT * FROM Billing..tbVelkCreditCollectionComparative",
         "Charges", "AccountNum"},
    };
    for (const auto& r : charges) EXPECT_EQ(CentavosText(figureOf(r.sql, r.value, r.account)), "1,000.00") << r.reader;
    // The stays an account pays, for the patient's balances: both of his bills.
    QStringList stays;
    for (Recordset rs = db.Execute("Billing..sp_VELK_RepConfinementBalances 'H9006', 'H9006', 'FALSE'"); !rs.Eof(); rs.MoveNext())
        stays << rs.Text("IDNum");
    EXPECT_EQ(stays, (QStringList{"9006", "9007"})) << "the patient's stays paid by his own account";
    // The refunds of the account: a voucher naming no account is the bill's own paying account's.
    db.Run("INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, AccountNum, TransDate) VALUES "
           "('RV9006', '9006', 'H9006', 50, 'A', NULL, '11/20/2026'), ('RV9007C', '9007', 'H9006', 40, 'A', 'CO0770', '11/20/2026'), "
           "('RV9007H', '9007', 'H9006', 30, 'A', 'H9006', '11/20/2026'), ('RV9007N', '9007', 'H9006', 20, 'A', ' ', '11/20/2026')");
    QStringList vouchers;
    for (Recordset rs = db.Execute("Billing..sp_Billing_RepRefunds 'H9006', '', '', '1'"); !rs.Eof(); rs.MoveNext())
        vouchers << rs.Text("VoucherNum");
    EXPECT_EQ(vouchers, (QStringList{"RV9006", "RV9007H"})) << "the refunds of the patient's own account";
    // Each bill apart, where the reader lists bills: 1,000.00 and 600.00.
    std::map<QString, qint64> bills;
    for (Recordset rs = db.Execute("Billing..sp_VELK_RepAgingOfAccounts '12/01/2026', '12/01/2026 23:59:59', 'H9006', 0"); !rs.Eof();
         rs.MoveNext())
        bills[vb::Trim(rs.Text("IDNum"))] += moneyCents(rs.Fields("Balance"));
    EXPECT_EQ(bills, (std::map<QString, qint64>{{"9006", 100000}, {"9007", 60000}}));
}

// A payment naming no account is the primary account's, by the share rule and on the
// statements alike: on the shared bill (primary CO0770) it is not the patient's own payment;
// on bill 9006, which names no account, it is.
TEST_F(ABlankAccountBill, APaymentNamingNoAccountIsThePrimarysOnTheStatements) {
    db.Run("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('CP', 'COMPANY PAYMENT'), ('PY', 'PAYMENT')");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr) VALUES "
           "('27701', '770001', 'OR770014', 'CP', NULL, 1, 100.00, 'E042', '11/28/2026 10:00', 'C'), "
           "('9006', 'H9006', 'OR900601', 'CP', NULL, 1, 100.00, 'E042', '11/28/2026 10:00', 'C')");
    const auto paidByPatient = [&](const QString& admission, const QString& receipt) {
        Recordset rs = db.Execute("SELECT PaidByPatient FROM Billing..vwVelkHeadedLines WHERE IDNum = '" + admission + "' AND RefNum = '" +
                                  receipt + "'");
        return rs.Eof() ? -1 : rs.Fields("PaidByPatient").toInt();
    };
    EXPECT_EQ(paidByPatient("27701", "OR770014"), 0);
    EXPECT_EQ(paidByPatient("9006", "OR900601"), 1);
    // The share rule credits the shared bill's payment to CO0770: 1,000.00 - 100.00.
    EXPECT_EQ(CentavosText(LoadAccountShareParts(*db.connection(), SharedBill::Admission, SharedBill::Company).billOwed), "900.00");
    const auto heading = [&](const QString& statement, const QString& receipt) {
        for (Recordset rs = db.Execute(statement); !rs.Eof(); rs.MoveNext())
            if (rs.Text("RefNum") == receipt && rs.Text("RevenueID") == "CP") return rs.Text("Department");
        return QString("(none)");
    };
    EXPECT_EQ(heading("Billing..sp_VELK_RepSOALines '27701', 1", "OR770014"), "COMPANY PAYMENT");
    EXPECT_EQ(heading("Billing..sp_VELK_RepSOALines '9006', 1", "OR900601"), "PAYMENT");
}

}  // namespace
