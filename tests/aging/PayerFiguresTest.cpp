// The company readers give each paying account its own part of a bill: the HMO receivables,
// the unpaid bills (summary, by period, set aside for interest), the transmittal aging and
// the transmitted outstanding balances, a company's open items. Figures are worked out by hand from the demo's rows:
//
// 26042 (HMO002 primary, discharged 11/19/2026): hospital bill 4,500 + 1,380 + 350 + 600 =
//   6,830.00, D002's fee 5,000.00; the partition gives HMO002 the hospital bill (6,830) and
//   CO0101 the fee (5,000). Nothing paid: HMO002 owes 6,830.00, CO0101 5,000.00.
// 26002 (HMO001 primary, discharged 01/21/2026): hospital bill 4,962.00, D003's fee 4,500.00,
//   the patient's 5,000.00 (no account named) paid on 02/15. The partition gives CO0101
//   962 of the bill and 2,500 of the fee. The bill's hospital side is in credit by 38, which
//   settles the fee first: 0 of the bill and 4,462 of the fees are open. CO0101 owes 0 + 2,500
//   = 2,500.00; HMO001 the rest, 1,962.00, with the patient's 5,000.00 standing under it.
// Transmittal 00004706 (HMO002, 11/23/2026) bills 26021 for 9,650.00. HMO002's receipt
//   OR400103 paid 4,000.00 of the bill and 1,500.00 of D002's fee on 12/09 (ledger lines in
//   HMO002's name); the test adds in HMO002's name 200.00 of tax withheld (paid), a 500.00 fee
//   discount (not paid), an allocation row of 300.00 kept without its line (paid nothing),
//   and the patient's own 1,000.00 (not HMO002's). HMO002 paid 5,700.00: 3,950.00 is left;
//   at a cut-off of 11/30 nothing was paid yet: 9,650.00.
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace ar::test {
namespace {

struct FigureCase {
    const char* reader;
    const char* prepare;    // run first when not empty (a work table's procedure)
    const char* statement;  // the rows read
    const char* keyColumn;  // the row of the admission or transmittal ...
    const char* key;
    const char* account;    // ... and of the paying account (AccountNum), empty: any
    const char* column;
    double figure;          // NAN: no such row
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.reader << " " << c.key << " " << c.account << " " << c.column; }

const FigureCase kCases[] = {
    {"HMO receivables", "", "Billing..sp_VELK_RepHMOReceivables '11/01/2026', '11/30/2026', 'HMO002', 0, ''", "IDNum", "26042",
     "HMO002", "Balance", 6830},
    {"HMO receivables", "", "Billing..sp_VELK_RepHMOReceivables '11/01/2026', '11/30/2026', 'HMO002', 0, ''", "IDNum", "26042",
     "HMO002", "Charges", 6830},
    {"HMO receivables", "", "Billing..sp_VELK_RepHMOReceivables '11/01/2026', '11/30/2026', '', 0, ''", "IDNum", "26042", "CO0101",
     "Balance", NAN},
    {"unpaid bills", "Billing..sp_Velk_RepUnpaidBills 'CO0101', 'A'", "SELECT * FROM Billing..tbVelkUnpaidBills", "IDNum", "26042",
     "CO0101", "Balance", 5000},
    {"unpaid bills", "Billing..sp_Velk_RepUnpaidBills 'CO0101', 'A'", "SELECT * FROM Billing..tbVelkUnpaidBills", "IDNum", "26042",
     "CO0101", "ProfFee", 5000},
    {"unpaid bills", "Billing..sp_Velk_RepUnpaidBills 'CO0101', 'A'", "SELECT * FROM Billing..tbVelkUnpaidBills", "IDNum", "26002",
     "CO0101", "Balance", 2500},
    {"unpaid bills", "Billing..sp_Velk_RepUnpaidBills 'CO0101', 'A'", "SELECT * FROM Billing..tbVelkUnpaidBills", "IDNum", "26002",
     "HMO001", "Balance", NAN},
    {"unpaid bills", "Billing..sp_Velk_RepUnpaidBills 'HMO001', 'A'", "SELECT * FROM Billing..tbVelkUnpaidBills", "IDNum", "26002",
     "HMO001", "Balance", 1962},
    {"unpaid bills", "Billing..sp_Velk_RepUnpaidBills 'HMO001', 'A'", "SELECT * FROM Billing..tbVelkUnpaidBills", "IDNum", "26002",
     "HMO001", "Payments", 5000},
    {"unpaid bills", "Billing..sp_Velk_RepUnpaidBills '', 'I'", "SELECT * FROM Billing..tbVelkUnpaidBills", "IDNum", "26042",
     "HMO002", "Balance", 6830},
    {"unpaid bills by period", "", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/30/2026', 'CO0101', 0", "IDNum", "26042",
     "CO0101", "Balance", 5000},
    {"unpaid bills by period", "", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/30/2026', 'HMO002', 0", "IDNum", "26042",
     "HMO002", "Charges", 6830},
    {"interest set", "Billing..VELK_InsertUnpaidBills 'CO0101', 'E1', '11/01/2026', '11/30/2026 23:59:59.99'",
     "SELECT * FROM Billing..tbVelkUnpaidBills WHERE EmployeeCode = 'E1'", "IDNum", "26042", "", "Amount", 5000},
    {"interest set", "Billing..VELK_InsertUnpaidBills 'HMO002', 'E1', '11/01/2026', '11/30/2026 23:59:59.99'",
     "SELECT * FROM Billing..tbVelkUnpaidBills WHERE EmployeeCode = 'E1'", "IDNum", "26042", "", "Amount", 6830},
    {"open items", "", "Billing..sp_VELK_RepOpenItems 'CO0101', 'A', 0.12, 0", "IDNum", "26002", "", "Balance", 2500},
    {"open items", "", "Billing..sp_VELK_RepOpenItems 'CO0101', 'A', 0.12, 0", "IDNum", "26002", "", "Interest", 300},
    {"open items", "", "Billing..sp_VELK_RepOpenItems 'HMO001', 'A', 0, 0", "IDNum", "26002", "", "Balance", 1962},
    {"transmittal aging", "", "Billing..sp_Velk_RepTransmittalAging '11/01/2026', '12/31/2026', 0, 1", "InvoiceNumber", "00004706",
     "HMO002", "Paid", 5700},
    {"transmittal aging", "", "Billing..sp_Velk_RepTransmittalAging '11/01/2026', '12/31/2026', 0, 1", "InvoiceNumber", "00004706",
     "HMO002", "Balance", 3950},
    {"transmittal aging", "", "Billing..sp_Velk_RepTransmittalAging '11/01/2026', '11/30/2026', 1, 1", "InvoiceNumber", "00004706",
     "HMO002", "Balance", 9650},
    {"transmitted outstanding", "", "Billing..sp_Velk_RepTransmittedOutstanding '11/01/2026', '11/30/2026', 'HMO002'",
     "InvoiceNumber", "00004706", "HMO002", "Paid", 5700},
    {"transmitted outstanding", "", "Billing..sp_Velk_RepTransmittedOutstanding '11/01/2026', '11/30/2026', 'HMO002'",
     "InvoiceNumber", "00004706", "HMO002", "Balance", 3950},
};

class PayerFigures : public ::testing::TestWithParam<FigureCase> {
protected:
    static void SetUpTestSuite() {
        demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
        // On 26021, in HMO002's name: tax withheld and a fee discount, as the allocation
        // saves them; a row kept without its line; and the patient's own payment.
        const QString tail = ", 'OR400199', '0', 'HMO002', '', 0, 0, 0, ''";
        demo->Execute("Billing..sp_VELK_SaveAllocatedCharges 'I', '26021', '100001', 'WT', '200', 'DEMO', 'C', 'WT', 'H', '', 'AR', ''" +
                      tail);
        demo->Execute("Billing..sp_VELK_SaveAllocatedCharges 'I', '26021', '100001', 'FD', '500', 'DEMO', 'P', 'FD', 'P', '', 'AR', "
                      "'D002'" + tail);
        demo->Execute("INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, "
                      "RefNum, AccountNum, TransDate) VALUES ('I', '26021', '100001', 'PY', 300, 'DEMO', 'C', 'OR400199', 'HMO002', "
                      "'12/10/2026')");
        demo->Execute("Billing..sp_VELK_SaveAllocatedCharges 'I', '26021', '100001', 'PY', '1000', 'DEMO', 'C', 'PY', 'H', '', 'AR', '', "
                      "'OR400198', '0', '', '', 0, 0, 0, ''");
    }
    static void TearDownTestSuite() { demo.reset(); }
    static std::shared_ptr<EmbeddedServer> demo;
};

std::shared_ptr<EmbeddedServer> PayerFigures::demo;

TEST_P(PayerFigures, EachAccountHasItsOwnPart) {
    const FigureCase& c = GetParam();
    if (*c.prepare) demo->Execute(c.prepare);
    int found = 0;
    double figure = 0;
    for (Recordset rs = demo->Execute(c.statement); !rs.Eof(); rs.MoveNext()) {
        if (rs.Fields(c.keyColumn).toString() != c.key) continue;
        if (*c.account && rs.Fields("AccountNum").toString() != c.account) continue;
        ++found;
        figure = rs.Fields(c.column).toDouble();
    }
    if (std::isnan(c.figure)) {
        EXPECT_EQ(found, 0);
        return;
    }
    ASSERT_EQ(found, 1);
    EXPECT_EQ(std::llround(figure * 100), std::llround(c.figure * 100));
}

INSTANTIATE_TEST_SUITE_P(Readers, PayerFigures, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace ar::test
