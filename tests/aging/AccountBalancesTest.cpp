// The receivable reports that total each admission's lines (the receivables by class, the HMO
// receivables, the summary of unpaid bills, a patient's confinement balances and consolidated
// receivables, an account's open items, the out-patients' account status, a guarantor's and a
// co-maker's accounts): asked for every account or for one, each
// lists the admissions its filters choose, with the figures of that admission's own lines
// wherever they stand (the in-patient and the out-patient lines alike), and an admission with
// no lines at all as owing nothing. A report by paying account gives a partitioned admission's
// parts, which add up to its lines when every account is listed.
#include "ReceivableReportsTest.h"

#include <QMap>

namespace ar::test {
namespace {

class AccountBalancesTest : public ReceivableReportsTest {
protected:
    void SetUp() override {
        ReceivableReportsTest::SetUp();
        // 26004: an admission of the HMO with lines in both line tables (a visit's lines
        // carried into it); 26005: an admission of the HMO with no lines; P0002: a visit of
        // the HMO with no lines.
        db.Run(R"(
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26004', '100002', 'I', 'HMO001', '12/04/2026 10:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('26005', '100002', 'I', 'HMO001', '12/05/2026 10:00');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) VALUES ('P0002', '100003', 'O', 'HMO001', '12/05/2026 11:00');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) VALUES ('P0002', '100003', '12/05/2026 09:00', '12/05/2026 11:00', 'HMO001');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26004', '100002', 'B5', 1000, '12/04/2026', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26004', '100002', 'MD', '0301', 400, '12/04/2026', 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26004', '100002', 'LB', 250.25, '12/03/2026', 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26004', '100002', 'OR9', 'PY', 300, '12/04/2026', 'C');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26004', '100002', 'MC', 100, '12/04/2026', 'C');
INSERT INTO Patient_Data..tbPatientGuarantor (GuarantorCode, IDNum, HospNum, GuarantorName) VALUES ('G01', '26004', '100002', 'SANTOS, ROSA');
INSERT INTO Patient_Data..tbPatientGuarantor (GuarantorCode, IDNum, HospNum, GuarantorName) VALUES ('G01', '26005', '100002', 'SANTOS, ROSA');
INSERT INTO Patient_Data..tbPatientGuarantor (GuarantorCode, IDNum, HospNum, GuarantorName) VALUES ('G02', '26002', '100002', 'LOPEZ, ANA');
INSERT INTO Billing..tbVelkPromisory (IDNum, HospNum, PnNumber, PromisoryDate, Amount, MakerCode, CoMakerCode) VALUES ('26004', '100002', '00000001', '12/05/2026', 1000, 'M01', 'C01');
INSERT INTO Billing..tbVelkPromisory (IDNum, HospNum, PnNumber, PromisoryDate, Amount, MakerCode, CoMakerCode) VALUES ('26005', '100002', '00000002', '12/06/2026', 500, 'M02', 'C01');
)");
    }

    // The figures of an admission's own lines, in cents: charges, credits, balance.
    struct Figures {
        long long charges = 0, credits = 0, balance = 0;
    };
    Figures linesOf(const QString& id) {
        const Recordset rs = db.Execute("SELECT Sum(HospitalCharge + FeeCharge) AS Charges, "
                                        "Sum(HospitalPayment + FeePayment + HospitalCredit + FeeCredit) AS Credits, Sum(Balance) AS Balance "
                                        "FROM Billing..vwVelkLedgerLines WHERE IDNum = '" + id + "'");
        const auto c = [&](const char* name) { return qRound64(rs.Fields(name).toDouble() * 100); };
        return {c("Charges"), c("Credits"), c("Balance")};
    }
};

// How a report's rows read: the statement that prepares them (if any), the one that lists
// them, and the columns of the charges and the credits (empty: the report shows none; "+"
// joins two columns).
struct ReportCase {
    const char* name;
    const char* prepare;
    const char* list;
    const char* charges;
    const char* credits;
    QStringList admissions;  // listed, in any order
    // Lists HMO001's part of the partitioned 26002, not the patient's (a report of companies'
    // receivables, or of one account).
    bool hmoPartOnly = false;
};

// 26002 is partitioned: the patient's own part (100002) 3,000.00 of the hospital bill, HMO001
// the rest: 8,000.00 charged less the 1,500.00 medicare credit that names no account = 3,500.00
// owed, its charges 5,000.00 with the 1,500.00 credit standing under it. A report that lists
// every paying account lists both parts, which add up to the admission's own lines.
constexpr long long kHmoPartBalance = 350000, kHmoPartCharges = 500000, kHmoPartCredits = 150000;

const ReportCase kReports[] = {
    {"ByClassEveryClass", "", "Billing..sp_Velk_RepReceivableDetailByClass '12/01/2026', '12/12/2026', ''", "HospitalBill+ProfFee", "Credits",
     {"26001", "26002", "P0001", "26004", "26005", "P0002"}, true},
    {"ByClassOneClass", "", "Billing..sp_Velk_RepReceivableDetailByClass '12/01/2026', '12/12/2026', 'HMO'", "HospitalBill+ProfFee", "Credits",
     {"26002", "P0001", "26004", "26005", "P0002"}, true},
    {"ByClassShortPeriod", "", "Billing..sp_Velk_RepReceivableDetailByClass '12/04/2026', '12/04/2026', 'HMO'", "HospitalBill+ProfFee", "Credits",
     {"26004"}},
    {"HmoEvery", "", "Billing..sp_VELK_RepHMOReceivables '12/01/2026', '12/12/2026', '', 0, ''", "Charges", "Credits", {"26002", "P0001", "26004"}, true},
    {"HmoOneAccount", "", "Billing..sp_VELK_RepHMOReceivables '12/01/2026', '12/12/2026', 'HMO001', 0, 'I'", "Charges", "Credits", {"26002", "26004"}, true},
    {"HmoNotAnHmo", "", "Billing..sp_VELK_RepHMOReceivables '12/01/2026', '12/12/2026', 'CO0101', 0, ''", "Charges", "Credits", {}},
    {"UnpaidEvery", "Billing..sp_Velk_RepUnpaidBills '', 'A'", "SELECT * FROM Billing..tbVelkUnpaidBills", "HospitalBill+ProfFee",
     "Payments+Adjustments", {"26002", "26003", "P0001", "26004"}},
    {"UnpaidOneAccount", "Billing..sp_Velk_RepUnpaidBills 'HMO001', 'A'", "SELECT * FROM Billing..tbVelkUnpaidBills", "HospitalBill+ProfFee",
     "Payments+Adjustments", {"26002", "P0001", "26004"}, true},
    {"UnpaidOneClass", "Billing..sp_Velk_RepUnpaidBills 'HMO', 'O'", "SELECT * FROM Billing..tbVelkUnpaidBills", "HospitalBill+ProfFee",
     "Payments+Adjustments", {"P0001"}},
    {"ConfinementsOfAPatient", "", "Billing..sp_VELK_RepConfinementBalances '100002', '', 'FALSE'", "Charges", "Credits", {"26002", "26004", "26005"}},
    {"ConfinementsLeftOwing", "", "Billing..sp_VELK_RepConfinementBalances '100002', 'HMO001', 'TRUE'", "Charges", "Credits", {"26002", "26004"}},
    {"ConfinementsOfAnotherAccount", "", "Billing..sp_VELK_RepConfinementBalances '100002', 'CO0101', 'FALSE'", "Charges", "Credits", {}},
    {"OpenItemsOfAnAccount", "", "Billing..sp_VELK_RepOpenItems 'HMO001', 'A', 0, 0", "", "", {"26002", "P0001", "26004"}, true},
    {"OpenItemsOfItsVisits", "", "Billing..sp_VELK_RepOpenItems 'HMO001', 'O', 0, 0", "", "", {"P0001"}},
    // The aging of every account with the fees: each admission that owes anything (not 26001,
    // paid in full, nor the two with no lines), by its lines in both tables; the partitioned
    // one's parts add up to its lines.
    {"AgingEveryAccount", "", "Billing..sp_VELK_RepPatientAging '12/01/2026', '12/12/2026 23:59:59.99', '', '', '1', '12', '0', '0', 0", "", "",
     {"26002", "26003", "P0001", "26004"}},
    {"VisitsEvery", "", "Billing..sp_Velk_RepOPDAccountStatus '12/01/2026', '12/12/2026', ''", "Charges", "Payments+Adjustments", {"P0001", "P0002"}},
    {"ConsolidatedOfAPatient", "Billing..sp_Velk_RepConsolidatedPatientsAR '100002'", "SELECT * FROM Billing..tbVelkRepConsolidatedAR", "Charges",
     "Payments", {"26002", "26004", "26005"}},
    {"GuarantorsAccounts", "", "Billing..sp_VELK_RepInquiryByGuarantor 'G01'", "", "", {"26004", "26005"}},
    {"CoMakersNotes", "", "Billing..sp_VELK_RepCoMaker 'C01'", "", "", {"26004", "26005"}},
    {"VisitsOfAnAccount", "", "Billing..sp_Velk_RepOPDAccountStatus '12/05/2026', '12/05/2026', 'HMO001'", "Charges", "Payments+Adjustments",
     {"P0002"}},
};

TEST_F(AccountBalancesTest, EachReportGivesItsAdmissionsTheFiguresOfTheirOwnLines) {
    // The fixture's admission with lines in both tables, as its lines give it.
    const Figures both = linesOf("26004");
    EXPECT_EQ(both.charges, 165025);
    EXPECT_EQ(both.balance, 125025);
    for (const ReportCase& c : kReports) {
        SCOPED_TRACE(c.name);
        if (*c.prepare) db.Execute(c.prepare);
        const auto read = [](const Recordset& rs, const QString& columns) {
            double sum = 0;
            for (const QString& column : columns.split('+')) sum += rs.Fields(column).toDouble();
            return qRound64(sum * 100);
        };
        // Each admission's rows (one per paying account listed) summed.
        QMap<QString, Figures> rows;
        for (Recordset rs = db.Execute(c.list); !rs.Eof(); rs.MoveNext()) {
            Figures& f = rows[rs.Text("IDNum")];
            f.balance += read(rs, "Balance");
            if (*c.charges) f.charges += read(rs, c.charges);
            if (*c.credits) f.credits += read(rs, c.credits);
        }
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const QString& id = it.key();
            const Figures expected = c.hmoPartOnly && id == "26002" ? Figures{kHmoPartCharges, kHmoPartCredits, kHmoPartBalance} : linesOf(id);
            EXPECT_EQ(it->balance, expected.balance) << id.toStdString();
            if (*c.charges) {
                EXPECT_EQ(it->charges, expected.charges) << id.toStdString();
            }
            if (*c.credits) {
                EXPECT_EQ(it->credits, expected.credits) << id.toStdString();
            }
        }
        QStringList listed = rows.keys();
        QStringList expected = c.admissions;
        listed.sort();
        expected.sort();
        EXPECT_EQ(listed, expected);
    }
}

}  // namespace
}  // namespace ar::test
