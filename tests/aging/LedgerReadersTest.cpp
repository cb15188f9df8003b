// The reports that total many admissions' ledger lines at once, each held to its figures, to
// the centavo, on one small ledger: in-patient admissions and out-patient visits of two
// companies and of the patients' own accounts, a fee and its payment, an adjustment beside a
// payment, a medicare share, a payment cut off after the period, lines posted after it, an
// admission discharged before the period and one after it, one settled and one without lines.
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <sqlite3.h>

namespace ar::test {
namespace {

using Figures = QMap<QString, qint64>;

// The period asked for is November 2026.
std::shared_ptr<EmbeddedServer> ReadersLedger() {
    auto srv = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false);
    srv->Execute(R"(
INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('HMO', 'HEALTH MAINTENANCE');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, BusinessClassID) VALUES ('CO1', 'ACME CARE', 'H', 'HMO');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, BusinessClassID) VALUES ('CO2', 'BETA HEALTH', 'H', 'HMO');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, BusinessClassID, isEmployee) VALUES ('EMP1', 'EMPLOYEE - CRUZ, CORA', 'E', 1);
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, PatientStatus) VALUES ('H1', 'ABAD', 'ANA', 'A', 'B');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H2', 'BUENO', 'BEN', 'B');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H3', 'CRUZ', 'CORA', 'C');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H4', 'DIAZ', 'DAN', 'D');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H5', 'ESTRADA', 'EVA', 'E');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H6', 'FLORES', 'FE', 'F');
INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, PatientStatus) VALUES ('H7', 'GOMEZ', 'GIL', 'G', 'B');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('9001', 'H1', 'I', 'CO1', '11/06/2026', '11/10/2026');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('P9002', 'H2', 'O', 'CO1', '11/20/2026', '11/20/2026');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('9003', 'H3', 'I', 'CO2', '11/13/2026', '11/15/2026');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('9004', 'H4', 'I', 'H4', '09/27/2026', '10/01/2026');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('9005', 'H5', 'I', 'CO1', '11/03/2026', '11/05/2026');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('9006', 'H6', 'I', 'CO1', '12/08/2026', '12/10/2026');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('P9007', 'H1', 'O', '', '11/28/2026', '11/28/2026');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('9008', 'H2', 'I', NULL, '11/27/2026', '11/29/2026');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES ('9009', 'H3', 'I', 'EMP1', '10/12/2026', '10/15/2026');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES ('P9002', 'H2', 'CO1', '11/20/2026', '11/20/2026');
INSERT INTO Patient_Data..tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES ('P9007', 'H1', '', '11/28/2026', '11/28/2026');
INSERT INTO Patient_Data..tbPatientDiagnosis (IDNum, DiagnosisDate, Diagnosis) VALUES ('9001', '11/07/2026', 'PNEUMONIA');
INSERT INTO Patient_Data..tbPatientDiagnosis (IDNum, DiagnosisDate, Diagnosis) VALUES ('9003', '11/14/2026', 'DENGUE FEVER');
)");
    struct Line {
        const char *id, *ref, *code, *item, *amount, *date, *drCr, *cutOff;
    };
    const Line lines[] = {
        // 9001 owes 1,104.50 at the end of November (bill 804.50, fee 300.00): charges, a
        // special procedure, a fee and its part payment, a payment with its mirror and an
        // adjustment beside it, a medicare share; the payment is cut off in December; a
        // charge of 75.25 comes in December.
        {"9001", "C1", "LB", "LB01", "1000", "11/08/2026", "D", nullptr},
        {"9001", "C2", "SP", "SP01", "250", "11/09/2026", "D", nullptr},
        {"9001", "C3", "MD", "D001", "500", "11/09/2026", "P", nullptr},
        {"9001", "OR1", "PY", "", "300", "11/12/2026", "C", "12/02/2026"},
        {"9001", "OR1", "AI", "", "300", "11/12/2026", "C", nullptr},
        {"9001", "AJ1", "AJ", "", "45.50", "11/12/2026", "C", nullptr},
        {"9001", "MC1", "MC", "", "100", "11/15/2026", "C", nullptr},
        {"9001", "OR2", "FP", "D001", "200", "11/20/2026", "P", nullptr},
        {"9001", "C4", "XR", "XR01", "75.25", "12/05/2026", "D", nullptr},
        // 9003 owes 1,500.00 to the other company.
        {"9003", "C5", "LB", "LB01", "2000", "11/14/2026", "D", nullptr},
        {"9003", "OR3", "PY", "", "500", "11/16/2026", "C", nullptr},
        // 9004, discharged in October, owes 2,700.00 (bill 2,000.00, fee 700.00).
        {"9004", "C6", "LB", "LB01", "3000", "09/28/2026", "D", nullptr},
        {"9004", "C7", "MD", "D001", "700", "09/30/2026", "P", nullptr},
        {"9004", "OR4", "PY", "", "1000", "10/05/2026", "C", nullptr},
        // 9005 is settled by a payment in the period.
        {"9005", "C8", "LB", "LB01", "800", "11/04/2026", "D", nullptr},
        {"9005", "OR5", "PY", "", "800", "11/28/2026", "C", nullptr},
        // 9006 is discharged after the period.
        {"9006", "C9", "LB", "LB01", "900", "12/09/2026", "D", nullptr},
        // 9009, an employee's admission of October, owes 380.00 after a salary deduction.
        {"9009", "C13", "LB", "LB01", "500", "10/14/2026", "D", nullptr},
        {"9009", "SD1", "SD", "", "120", "11/10/2026", "C", nullptr},
    };
    const Line visitLines[] = {
        // P9002 owes 350.00: its bill overpaid by 50.00, its fee of 400.00 unpaid.
        {"P9002", "C10", "LB", "LB01", "600", "11/20/2026", "D", nullptr},
        {"P9002", "C11", "MD", "D002", "400", "11/20/2026", "P", nullptr},
        {"P9002", "OR6", "CP", "", "600", "11/25/2026", "C", nullptr},
        {"P9002", "DS1", "DS", "", "50", "11/25/2026", "C", nullptr},
        // P9007, the patient's own visit, owes 150.00.
        {"P9007", "C12", "LB", "LB02", "150", "11/28/2026", "D", nullptr},
    };
    auto insert = [&](const char* table, const Line& l) {
        srv->Execute(QString("INSERT INTO Billing..%1 (IDNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, CutOffDate) "
                             "VALUES ('%2', '%3', '%4', '%5', %6, '%7', '%8', %9)")
                         .arg(table, l.id, l.ref, l.code, l.item, l.amount, l.date, l.drCr,
                              l.cutOff ? QString("'%1'").arg(l.cutOff) : QString("NULL")));
    };
    for (const Line& l : lines) insert("tbBillDailyBill", l);
    for (const Line& l : visitLines) insert("tbBillOPDailyOut", l);
    return srv;
}

qint64 toCents(double amount) { return std::llround(amount * 100); }

// One figure per key (the key's columns joined by "|"), summed over the rows that share it;
// the value is a column, or one column less others ("Debit-Credit").
Figures ReadFigures(Recordset rs, const QString& key, const QString& value) {
    const QStringList keys = key.split('|'), terms = value.split('-');
    Figures figures;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList parts;
        for (const QString& k : keys) parts << rs.Text(k).trimmed();
        double amount = rs.Fields(terms[0]).toDouble();
        for (int i = 1; i < terms.size(); ++i) amount -= rs.Fields(terms[i]).toDouble();
        figures[parts.join('|')] += toCents(amount);
    }
    return figures;
}

struct ReaderCase {
    const char* name;
    QString run;   // the report's procedure
    QString read;  // what the report then prints, when the procedure fills a work table
    QString key, value;
    Figures expected;
    bool wholeLedger = false;  // the report reads every admission's lines up to a date
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class LedgerReaders : public ::testing::TestWithParam<ReaderCase> {
protected:
    static void SetUpTestSuite() { server = ReadersLedger(); }
    static void TearDownTestSuite() { server.reset(); }
    static std::shared_ptr<EmbeddedServer> server;
};
std::shared_ptr<EmbeddedServer> LedgerReaders::server;

TEST_P(LedgerReaders, ReportsTheLedgersFigures) {
    const ReaderCase& c = GetParam();
    Recordset rs = server->Execute(c.run);
    if (!c.read.isEmpty()) rs = server->Execute(c.read);
    EXPECT_EQ(ReadFigures(rs, c.key, c.value), c.expected);
}

const ReaderCase kReaderCases[] = {
    // The aging of accounts as of the end of November: every admission discharged by then that
    // owes, in the column of its age; one account; one row per account.
    {"AgingOfAccounts", "Billing..sp_VELK_RepAgingOfAccounts '11/30/2026', '11/30/2026 23:59:59', '', 0", {}, "IDNum", "Balance",
     {{"9001", 110450}, {"P9002", 35000}, {"9003", 150000}, {"9004", 270000}, {"P9007", 15000}, {"9009", 38000}}, true},
    {"AgingOfAccountsByAge", "Billing..sp_VELK_RepAgingOfAccounts '11/30/2026', '11/30/2026 23:59:59', '', 0", {}, "IDNum", "Days31to60",
     {{"9001", 0}, {"P9002", 0}, {"9003", 0}, {"9004", 270000}, {"P9007", 0}, {"9009", 38000}}, true},
    {"AgingOfAccountsOneAccount", "Billing..sp_VELK_RepAgingOfAccounts '11/30/2026', '11/30/2026 23:59:59', 'CO1', 0", {}, "IDNum",
     "Balance", {{"9001", 110450}, {"P9002", 35000}}},
    {"AgingOfAccountsSummary", "Billing..sp_VELK_RepAgingOfAccounts '11/30/2026', '11/30/2026 23:59:59', '', 1", {}, "AccountNum",
     "Balance", {{"CO1", 145450}, {"CO2", 150000}, {"PERSONAL", 285000}, {"EMP1", 38000}}, true},
    // The site's aging: one account with or without the fees, its debit or credit side, the
    // personal accounts, a business class by account.
    {"SiteAgingAccount", "Billing..sp_VELK_RepAgingZKP 'CO1', '11/01/2026', '11/30/2026', '1', 'B', 0", {}, "IDNum", "Balance",
     {{"9001", 80450}, {"P9002", -5000}}},
    {"SiteAgingAccountWithFees", "Billing..sp_VELK_RepAgingZKP 'CO1', '11/01/2026', '11/30/2026', '7', 'B', 0", {}, "IDNum", "Balance",
     {{"9001", 110450}, {"P9002", 35000}}},
    {"SiteAgingDebits", "Billing..sp_VELK_RepAgingZKP 'CO1', '11/01/2026', '11/30/2026', '1', 'D', 0", {}, "IDNum", "Balance",
     {{"9001", 80450}}},
    {"SiteAgingCredits", "Billing..sp_VELK_RepAgingZKP 'CO1', '11/01/2026', '11/30/2026', '4', 'C', 0", {}, "IDNum", "Balance",
     {{"P9002", -5000}}},
    {"SiteAgingPersonal", "Billing..sp_VELK_RepAgingZKP '', '11/01/2026', '11/30/2026', '8', 'B', 0", {}, "IDNum", "Balance",
     {{"P9007", 15000}}},
    {"SiteAgingClass", "Billing..sp_VELK_RepAgingZKP 'HMO', '11/01/2026', '11/30/2026', '3', 'B', 1", {}, "AccountNum", "Balance",
     {{"CO1", 75450}, {"CO2", 150000}}},
    // The aging by paying account's work table.
    {"AgingByAccount", "Billing..sp_BILLING_RepAgingRecompute_ByAccount '11/01/2026', '11/30/2026', ''",
     "SELECT * FROM Billing..tbRepAgingByAccount", "AccountNum|IDNum", "Balance",
     {{"CO1|9001", 110450}, {"CO1|P9002", 35000}, {"CO2|9003", 150000}, {"PERSONAL|P9007", 15000}}},
    {"AgingByAccountOneAccount", "Billing..sp_BILLING_RepAgingRecompute_ByAccount '11/01/2026', '11/30/2026', 'CO1'",
     "SELECT * FROM Billing..tbRepAgingByAccount", "IDNum", "Balance", {{"9001", 110450}, {"P9002", 35000}}},
    {"AgingByAccountPersonal", "Billing..sp_BILLING_RepAgingRecompute_ByAccount '11/01/2026', '11/30/2026', 'PERSONAL'",
     "SELECT * FROM Billing..tbRepAgingByAccount", "IDNum", "Balance", {{"P9007", 15000}}},
    // The unpaid bills of the period: one account's, per company and patient type, per company.
    {"UnpaidBillsOfAccount", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/30/2026', 'CO1', 0", {}, "IDNum",
     "Charges-Credits", {{"9001", 110450}, {"P9002", 35000}}},
    {"UnpaidBillsByType", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/30/2026', '', 1", {}, "AccountNum|PatientType",
     "Balance", {{"CO1|IN-PATIENT", 110450}, {"CO1|OUT-PATIENT", 35000}, {"CO2|IN-PATIENT", 150000}, {"|OUT-PATIENT", 15000}}},
    {"UnpaidBillsByCompany", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/30/2026', '', 2", {}, "AccountNum", "Bills",
     {{"CO1", 200}, {"CO2", 100}, {"", 100}}},
    {"UnpaidBillsMonthly", "Billing..sp_VELK_RepUnpaidBillsMonthly '11/01/2026', '11/30/2026'", {}, "IDNum", "Balance",
     {{"9001", 110450}, {"P9002", 35000}, {"9003", 150000}, {"P9007", 15000}}},
    // The receivables of the period, every admission discharged in it: with and without the
    // fees, by cut-off date, one account, a minimum balance.
    {"Receivables", "Billing..sp_VELK_RepReceivables '11/01/2026', '11/30/2026', '', '', 0, 1, 0, 0", {}, "IDNum", "Balance",
     {{"9001", 110450}, {"P9002", 35000}, {"9003", 150000}, {"9005", 0}, {"P9007", 15000}, {"9008", 0}}},
    {"ReceivablesPayments", "Billing..sp_VELK_RepReceivables '11/01/2026', '11/30/2026', '', '', 0, 1, 0, 0", {}, "IDNum",
     "Payments-Adjustments",
     {{"9001", 50000 - 14550}, {"P9002", 60000 - 5000}, {"9003", 50000}, {"9005", 80000}, {"P9007", 0}, {"9008", 0}}},
    {"ReceivablesWithoutFees", "Billing..sp_VELK_RepReceivables '11/01/2026', '11/30/2026', '', 'CO1', 0, 0, 0, 0", {}, "IDNum",
     "Balance", {{"9001", 80450}, {"P9002", -5000}, {"9005", 0}}},
    {"ReceivablesByCutOff", "Billing..sp_VELK_RepReceivables '11/01/2026', '11/30/2026', '', 'CO1', 0, 1, 1, 0", {}, "IDNum", "Balance",
     {{"9001", 140450}, {"P9002", 35000}, {"9005", 0}}},
    {"ReceivablesPersonal", "Billing..sp_VELK_RepReceivables '11/01/2026', '11/30/2026', '', 'PERSONAL', 0, 1, 0, 0", {}, "IDNum",
     "Balance", {{"P9007", 15000}, {"9008", 0}}},
    {"ReceivablesFromAMinimum", "Billing..sp_VELK_RepReceivables '11/01/2026', '11/30/2026', '', '', 0, 1, 0, 1000", {}, "IDNum",
     "Balance", {{"9001", 110450}, {"9003", 150000}}},
    // The movement of one account: all with a balance, without the fees, the overpaid, the
    // underpaid medicare accounts; by line.
    {"Movement", "Billing..sp_VELK_RepReceivableMovement 'CO1', '11/01/2026', '11/30/2026', '2', 1", {}, "IDNum", "Balance",
     {{"9001", 110450}, {"P9002", 35000}}},
    {"MovementWithoutFees", "Billing..sp_VELK_RepReceivableMovement 'CO1', '11/01/2026', '11/30/2026', '5', 1", {}, "IDNum",
     "HospitalBill-Credits", {{"9001", 125000 - 44550}, {"P9002", 60000 - 65000}}},
    {"MovementOverpaid", "Billing..sp_VELK_RepReceivableMovement 'CO1', '11/01/2026', '11/30/2026', '6', 1", {}, "IDNum", "Balance",
     {{"P9002", -5000}}},
    {"MovementUnderpaid", "Billing..sp_VELK_RepReceivableMovement 'CO1', '11/01/2026', '11/30/2026', '7', 0", {}, "IDNum|RefNum",
     "Balance", {{"9001|C1", 100000}, {"9001|C2", 25000}, {"9001|C3", 50000}, {"9001|OR1", -30000}, {"9001|AJ1", -4550},
                 {"9001|MC1", -10000}, {"9001|OR2", -20000}}},
    // The subsidiary ledger of one account: the unpaid, the fully paid in the period.
    {"SubsidiaryUnpaid", "Billing..sp_VELK_RepSubsidiaryLedger '11/01/2026', '11/30/2026', 'CO1', 'U'", {}, "IDNum", "Debit-Credit",
     {{"9001", 110450}, {"P9002", 35000}}},
    {"SubsidiaryFullyPaid", "Billing..sp_VELK_RepSubsidiaryLedger '11/01/2026', '11/30/2026', 'CO1', 'F'", {}, "IDNum|RefNum", "Debit",
     {{"9005|C8", 80000}, {"9005|OR5", 0}}},
    // The accounts that come to nothing; the patients with a diagnosis; the accounts with no
    // paying account; the blocklisted patients.
    {"ZeroAccounts", "Billing..sp_VELK_RepListOfZeroAccounts '11/30/2026'", {}, "IDNum", "Charges", {{"9005", 80000}}, true},
    {"Diagnosis", "Billing..sp_VELK_RepPatientsWithDiagnosis '11/01/2026', '11/30/2026', '', 0, ''", {}, "IDNum", "Balance",
     {{"9001", 110450}, {"9003", 150000}}},
    {"DiagnosisOfAccount", "Billing..sp_VELK_RepPatientsWithDiagnosis '11/01/2026', '11/30/2026', '', 0, 'CO1'", {}, "IDNum", "Balance",
     {{"9001", 110450}}},
    {"DiagnosisFromAMinimum", "Billing..sp_VELK_RepPatientsWithDiagnosis '11/01/2026', '11/30/2026', '', 1200, ''", {}, "IDNum",
     "Balance", {{"9003", 150000}}},
    {"NoAccountNumber", "Billing..sp_VELK_RepReceivableWithNoAccountNumber", {}, "IDNum", "Balance", {{"P9007", 15000}, {"9008", 0}}},
    {"BlockListed", "Billing..sp_VELK_RepBlockListedPatients", {}, "HospNum", "Balance", {{"H1", 117975 + 15000}, {"H7", 0}}},
    // The summary of accounts' balances with the payment cut-off; the unpaid bills set aside
    // for interest.
    {"SummaryOfAccounts", "Billing..sp_VELK_SummaryOfAccounts_Balance_DumpTable '11/30/2026', '11/30/2026 23:59:59', '', 'T1'",
     "SELECT * FROM Billing..tbVelkSummaryOfAccountsBalance WHERE EmployeeCode = 'T1'", "AccountNum", "EndBalance",
     {{"CO1", 140450 + 35000}, {"CO2", 150000}, {"PERSONAL", 285000}, {"EMP1", 38000}}, true},
    {"SummaryOfAccountsBeginning", "Billing..sp_VELK_SummaryOfAccounts_Balance_DumpTable '11/30/2026', '11/30/2026 23:59:59', '', 'T1'",
     "SELECT * FROM Billing..tbVelkSummaryOfAccountsBalance WHERE EmployeeCode = 'T1'", "AccountNum", "BeginBalance",
     {{"CO1", 0}, {"CO2", 0}, {"PERSONAL", 270000}, {"EMP1", 50000}}, true},
    {"SummaryOfOneAccount", "Billing..sp_VELK_SummaryOfAccounts_Balance_DumpTable '11/30/2026', '11/30/2026 23:59:59', 'CO1', 'T1'",
     "SELECT * FROM Billing..tbVelkSummaryOfAccountsBalance WHERE EmployeeCode = 'T1'", "AccountNum", "Payments",
     {{"CO1", 4550 + 10000 + 20000 + 65000 + 80000}}},
    {"InterestBills", "Billing..VELK_InsertUnpaidBills 'CO1', 'T1', '11/01/2026', '11/30/2026'",
     "SELECT * FROM Billing..tbVelkUnpaidBills WHERE EmployeeCode = 'T1'", "IDNum", "Amount", {{"9001", 117975}, {"P9002", 35000}}},
    {"InterestBillsPersonal", "Billing..VELK_InsertUnpaidBills 'PERSONAL', 'T1', '11/01/2026', '11/30/2026'",
     "SELECT * FROM Billing..tbVelkUnpaidBills WHERE EmployeeCode = 'T1'", "IDNum", "Amount", {{"P9007", 15000}}},
    // The medicare shares and special procedures of the admissions discharged in the period.
    {"MedicareShares", "Billing..sp_VELK_RepDischargeShares '11/01/2026', '11/30/2026', 1, 0", {}, "IDNum", "Balance",
     {{"9001", 110450}}},
    {"MedicareSharesByCutOff", "Billing..sp_VELK_RepDischargeShares '11/01/2026', '11/30/2026', 1, 1", {}, "IDNum", "Payments",
     {{"9001", 20000}}},
    {"SpecialProcedures", "Billing..sp_VELK_RepDischargeShares '11/01/2026', '11/30/2026', 0, 0", {}, "IDNum", "Charges",
     {{"9001", 25000}}},
    // The aging specification of a business class, by admission and by account.
    {"AgingSpecification", "Billing..sp_VELK_RepAgingSpecification 'HMO', '11/01/2026', '11/30/2026', '3'", {}, "IDNum", "Balance",
     {{"9001", 110450}, {"P9002", 35000}, {"9003", 150000}}},
    {"AgingSpecificationOutPatients", "Billing..sp_VELK_RepAgingSpecification 'HMO', '11/01/2026', '11/30/2026', '2'", {}, "IDNum",
     "Balance", {{"P9002", 35000}}},
    {"AgingSpecificationSummary", "Billing..sp_VELK_RepAgingSpecificationSummary 'HMO', '11/01/2026', '11/30/2026', '3', ''", {},
     "AccountNum", "Balance", {{"CO1", 145450}, {"CO2", 150000}}},
    {"AgingSpecificationOfAccount", "Billing..sp_VELK_RepAgingSpecificationSummary 'HMO', '11/01/2026', '11/30/2026', '1', 'CO2'", {},
     "AccountNum", "Balance", {{"CO2", 150000}}},
    // The employees' balances; the out-patients' batch; the receivables summary, the closing
    // of the in-patients and out-patients and the year-end comparative as of the end.
    {"EmployeesBalances", "Billing..sp_VELK_RepEmployeesBalances '11/30/2026', ''", {}, "IDNum", "Balance", {{"9009", 38000}}},
    {"EmployeesUnpaidAccounts", "Billing..sp_VELK_ShowEmployeesUnpaidAccount_Ver2 '11/30/2026', '', 'T1'",
     "SELECT * FROM Billing..tbVelkSalaryDeductionList WHERE EmployeeCode = 'T1'", "IDNum", "HB", {{"9009", 38000}}},
    {"OutPatientBatch", "Billing..sp_VELK_RepOPDBatch '11/01/2026', '11/30/2026', 1", {}, "IDNum", "Balance",
     {{"P9002", 35000}, {"P9007", 15000}}},
    {"OutPatientBatchLines", "Billing..sp_VELK_RepOPDBatch '11/01/2026', '11/30/2026', 0", {}, "IDNum|RefNum", "Charges-Credits",
     {{"P9002|C10", 60000}, {"P9002|C11", 40000}, {"P9002|OR6", -60000}, {"P9002|DS1", -5000}, {"P9007|C12", 15000}}},
    // Visit P9007 names no account: by account it is its patient's, H1's.
    {"ReceivablesSummary", "Billing..VELK_GenerateARSummaryReport '11/30/2026', 'T1', 1",
     "SELECT * FROM Billing..tbVelkARSummaryReport WHERE EmployeeCode = 'T1'", "AccountNum", "Balance",
     {{"CO1", 145450}, {"CO2", 150000}, {"H4", 270000}, {"H1", 15000}, {"EMP1", 38000}}, true},
    {"ReceivablesSummaryByAge", "Billing..VELK_GenerateARSummaryReport '11/30/2026', 'T1', 1",
     "SELECT * FROM Billing..tbVelkARSummaryReport WHERE EmployeeCode = 'T1'", "AccountNum", "Age30Day",
     {{"CO1", 0}, {"CO2", 0}, {"H4", 270000}, {"H1", 0}, {"EMP1", 38000}}, true},
    {"ClosingOfInPatients", "Billing..sp_VELK_ComputeCloseInPatients '11/30/2026'",
     "SELECT * FROM Billing..tbVelkClosingWork WHERE PatientType = 'I'",
     "IDNum", "Charges-Credits", {{"9001", 110450}, {"9003", 150000}, {"9004", 270000}, {"9005", 0}, {"9009", 38000}}, true},
    {"ClosingOfOutPatients", "Billing..sp_VELK_ComputeCloseOutPatients '11/30/2026'",
     "SELECT * FROM Billing..tbVelkClosingWork WHERE PatientType = 'O'", "IDNum", "Balance", {{"P9002", 35000}, {"P9007", 15000}}, true},
    {"YearEndComparative", "Billing..sp_VELK_RepYearEndComparative '11/30/2026', 1, 0", {}, "AccountNum", "Balance",
     {{"CO1", 145450}, {"CO2", 150000}, {"H4", 270000}, {"H1", 15000}, {"EMP1", 38000}}, true},
    {"YearEndComparativeWithoutFees", "Billing..sp_VELK_RepYearEndComparative '11/30/2026', 1, 1", {}, "AccountNum", "Balance",
     {{"CO1", 80450 - 5000}, {"CO2", 150000}, {"H4", 200000}, {"H1", 15000}, {"EMP1", 38000}}, true},
    // The patients' aging: most of the hospital's admissions, one account's by cut-off date
    // without the fees, a business class.
    {"PatientAging", "Billing..sp_VELK_RepPatientAging '11/01/2026', '11/30/2026', '', '', 'Y', 'Y', '0', '0', 0", {}, "IDNum",
     "Balance", {{"9001", 110450}, {"P9002", 35000}, {"9003", 150000}, {"P9007", 15000}}, true},
    {"PatientAgingOfAccount", "Billing..sp_VELK_RepPatientAging '11/01/2026', '11/30/2026', 'CO1', '', 'N', 'Y', '1', '0', 0", {},
     "IDNum", "Balance", {{"9001", 110450}, {"P9002", -5000}}},
    {"PatientAgingOfClass", "Billing..sp_VELK_RepPatientAging '11/01/2026', '11/30/2026', '', 'HMO', 'Y', 'Y', '0', '0', 1", {},
     "AccountNum", "Balance", {{"CO1", 145450}, {"CO2", 150000}}},
    // The doctors' reports of the fees charged in the period: what each is still owed.
    {"DoctorsCharges", "Billing..sp_VELK_RepDoctorsCharges '', '11/01/2026', '11/30/2026', 1", {}, "DoctorID|IDNum", "Balance",
     {{"D001|9001", 30000}, {"D002|P9002", 40000}}, true},
    {"DoctorsChargesSummary", "Billing..sp_VELK_RepDoctorsCharges '', '11/01/2026', '11/30/2026', 0", {}, "DoctorID", "Charges",
     {{"D001", 50000}, {"D002", 40000}}, true},
    {"DoctorsOutstanding", "Billing..sp_VELK_RepDoctorsPayment '', '11/01/2026', '11/30/2026', '2', ''", {}, "DoctorID|IDNum", "Amount",
     {{"D001|9001", 30000}, {"D002|P9002", 40000}}, true},
    {"DoctorsLedger", "Billing..sp_VELK_RepPFAccountLedger '', '11/01/2026', '11/30/2026', ''", {}, "DoctorID|IDNum", "Debit-Credit",
     {{"D001|9001", 30000}, {"D002|P9002", 40000}}, true},
    // The lines posted in the period: by revenue, an account's ledger, the posted
    // transactions, the employees' payments, the charges after discharge, the comparative of
    // charges and collections.
    {"TransactionsByRevenue", "Billing..sp_VELK_RepTransactionByRevenue '11/01/2026', '11/30/2026', 'N', 'CO1', '', 0", {}, "IDNum",
     "Net", {{"9001", 110450}, {"P9002", 35000}, {"9005", 0}}, true},
    {"TransactionsByRevenueSelfPaying", "Billing..sp_VELK_RepTransactionByRevenue '11/01/2026', '11/30/2026', 'Y', '', '', 1", {},
     "AccountNum", "Net", {{"H1", 15000}}, true},
    {"AccountLedger", "Billing..sp_VELK_RepAccountLedger '11/01/2026', '11/30/2026', 'CO1', '', 0", {}, "IDNum", "Net",
     {{"9001", 110450}, {"P9002", 35000}, {"9005", 0}}, true},
    {"PostedTransactions", "Billing..sp_VELK_RepPostedTransactions '11/01/2026', '11/30/2026', '', '', '3', ''", {}, "IDNum", "Amount",
     {{"9001", 110450}, {"9003", 150000}, {"9005", 0}, {"P9002", 35000}, {"P9007", 15000}, {"9009", -12000}}, true},
    {"EmployeesPayments", "Billing..sp_VELK_RepEmployeesPayments '11/01/2026', '11/30/2026', ''", {}, "IDNum|RefNum", "Amount",
     {{"9009|SD1", 12000}}, true},
    {"ChargesAfterDischarge", "Billing..sp_VELK_RepMonthlyExtension '12/01/2026', '12/31/2026', 'I'", {}, "IDNum", "Amount",
     {{"9001", 7525}}, true},
    {"ChargesAndCollections", "Billing..sp_Velk_Load_CreditAndCollectionComparative '11/01/2026', '11/30/2026'",
     "SELECT * FROM Billing..tbVelkCreditCollectionComparative", "AccountNum", "Charges",
     {{"CO1", 355000}, {"CO2", 200000}, {"H1", 15000}, {"EMP1", 0}}, true},
};

// A statement a report ran, with SQLite's plan of it: each step and the step it is part of.
struct PlannedStatement {
    QString sql;
    QStringList plan;
    QList<int> parents;
};

// Records, as each statement starts, its plan.
int RecordPlan(unsigned type, void* context, void* statement, void*) {
    if (type != SQLITE_TRACE_STMT) return 0;
    auto* st = static_cast<sqlite3_stmt*>(statement);
    const QString sql = QString::fromUtf8(sqlite3_sql(st));
    if (sql.startsWith("EXPLAIN") || sql.startsWith("PRAGMA")) return 0;
    PlannedStatement planned{sql, {}, {}};
    sqlite3_stmt* explain = nullptr;
    if (sqlite3_prepare_v2(sqlite3_db_handle(st), ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData(), -1, &explain, nullptr) == SQLITE_OK)
        while (sqlite3_step(explain) == SQLITE_ROW) {
            planned.parents << sqlite3_column_int(explain, 1);
            planned.plan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(explain, 3)));
        }
    sqlite3_finalize(explain);
    if (!planned.plan.isEmpty()) static_cast<QList<PlannedStatement>*>(context)->append(planned);
    return 0;
}

// The report never works every line of the ledger out through a co-routine (a grouped or
// correlated read of a ledger view); one that asks for some admissions (a period, an
// account, a class) reaches their lines through the line tables' index of admissions and
// reads no line table whole. No statement joins two tables by reading both whole.
TEST_P(LedgerReaders, ReadsItsAdmissionsLinesThroughTheIndex) {
    const ReaderCase& c = GetParam();
    QList<PlannedStatement> statements;
    sqlite3_trace_v2(server->Handle(), SQLITE_TRACE_STMT, RecordPlan, &statements);
    server->Execute(c.run);
    sqlite3_trace_v2(server->Handle(), 0, nullptr, nullptr);
    int searched = 0;
    for (const PlannedStatement& st : statements) {
        const QString plan = st.plan.join('\n');
        SCOPED_TRACE((st.sql + "\n" + plan).toStdString());
        QMap<int, int> scans;  // full reads of a table, by the step they are part of
        for (int i = 0; i < st.plan.size(); ++i)
            if (st.plan[i].startsWith("SCAN ") && st.plan[i] != "SCAN CONSTANT ROW") EXPECT_LT(++scans[st.parents[i]], 2) << "a join of two whole reads";
        // A ledger view read as a whole query of its own (by its name or its alias).
        static const QRegularExpression ledgerView("\\b(vwVelk\\w*Lines)\\b(?:\\s+(?:AS\\s+)?(\\w+))?", QRegularExpression::CaseInsensitiveOption);
        bool readsLedger = false;
        for (auto m = ledgerView.globalMatch(st.sql); m.hasNext();) {
            const auto view = m.next();
            readsLedger = true;
            for (const QString& name : {view.captured(1), view.captured(2)})
                if (!name.isEmpty())
                    EXPECT_FALSE(st.plan.contains("CO-ROUTINE " + name) || st.plan.contains("MATERIALIZE " + name)) << "every line worked out first";
        }
        if (!readsLedger) continue;
        // A reader of the lines' figures looks up no revenue code it does not name itself: the
        // line views join only the kinds, and a sum keeps every join it is given.
        if (!st.sql.contains("tbCoRevenueCode", Qt::CaseInsensitive) && !st.sql.contains("Headed", Qt::CaseInsensitive))
            EXPECT_FALSE(plan.contains("tbCoRevenueCode")) << "a revenue code looked up for every line";
        if (c.wholeLedger) continue;
        EXPECT_FALSE(st.plan.contains("SCAN l"));
        if (plan.contains(QRegularExpression("USING INDEX ix(BillDailyBill|BillOPDailyOut)_IDNum"))) ++searched;
    }
    if (!c.wholeLedger) EXPECT_GT(searched, 0);
}

INSTANTIATE_TEST_SUITE_P(Reports, LedgerReaders, ::testing::ValuesIn(kReaderCases),
                         [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// Purging removes the admission that comes to nothing and keeps those that owe and the one
// with no lines.
TEST(LedgerReadersPurging, RemovesOnlyTheSettledAdmission) {
    auto srv = ReadersLedger();
    srv->Execute("Billing..sp_Velk_Purging '11/30/2026'");
    QStringList kept;
    for (Recordset rs = srv->Execute("SELECT IDNum FROM Billing..tbVelkMaster ORDER BY IDNum"); !rs.Eof(); rs.MoveNext())
        kept << rs.Text("IDNum");
    EXPECT_EQ(kept, (QStringList{"9001", "9003", "9004", "9006", "9008", "9009", "P9002", "P9007"}));
    EXPECT_TRUE(srv->Execute("SELECT LineID FROM Billing..tbBillDailyBill WHERE IDNum = '9005'").Eof());
}

}  // namespace
}  // namespace ar::test
