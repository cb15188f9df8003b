// The company readers give each paying account its own part of a partitioned bill: the HMO
// receivables, the unpaid bills (summary, by period, set aside for interest), a company's open
// items, the transmittal aging and the transmitted outstanding balances. The bill is the
// shared one (support/SharedBillFixture.h, every figure worked out by hand there):
//
//   account   share      paid (in its name)                 otherwise credited   owes
//   CO0770    5,500.00   CP 1,960 + FP 900 + WT 40 + 66 100  -                    2,500.00
//   HMO077    5,500.00   CP 1,000 + FP 200                   CD 250 + FD 300      3,750.00
//   770001    2,545.75   CP 500 + FP 700                     -                    1,345.75
//
// so CO0770's charges are 2,500 + 3,000 = 5,500.00 (payments 2,860.00, taxes 140.00), HMO077's
// 3,750 + 1,750 = 5,500.00 (payments 1,200.00, discounts 550.00), the patient's own 1,345.75 +
// 1,200 = 2,545.75. Before 11/22 (the patient's receipt) and 11/25 (the HMO's) those two owe
// their whole shares. The transmittals bill CO0770 (00077001) and HMO077 (00077002) 5,500.00
// each on 11/16: CO0770 paid 3,000.00 of its own, 2,500.00 left; HMO077 paid 1,200.00 and was
// credited 550.00, 3,750.00 left; at a cut-off of 11/21 HMO077 had paid nothing.
// A row of 400.00 that HMO077's receipt kept in the allocations without its ledger line paid
// nothing anywhere.
#include "support/SharedBillFixture.h"
#include "support/TestServer.h"

#include "platform/db/Recordset.h"

#include <cmath>

namespace ar::test {
namespace {

struct FigureCase {
    const char* reader;
    const char* prepare;    // run first when not empty (a work table's procedure)
    const char* statement;  // the rows read
    const char* keyColumn;  // the row of the admission, transmittal or account ...
    const char* key;
    const char* account;    // ... and of the paying account (AccountNum); empty: any
    const char* column;
    double figure;          // NAN: no such row
    const char* text;       // a text column's value instead of a figure, when not null
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.reader << " / " << c.key << " / " << c.account << " / " << c.column; }

constexpr const char* kHmo = "Billing..sp_VELK_RepHMOReceivables '11/01/2026', '11/30/2026', '', 0, ''";
constexpr const char* kUnpaid = "Billing..sp_Velk_RepUnpaidBills '', 'A'";
constexpr const char* kUnpaidRows = "SELECT * FROM Billing..tbVelkUnpaidBills";
constexpr const char* kInterestRows = "SELECT * FROM Billing..tbVelkUnpaidBills WHERE EmployeeCode = 'E042'";
constexpr const char* kAging = "Billing..sp_Velk_RepTransmittalAging '11/01/2026', '11/30/2026', 0, 1";
constexpr const char* kOutstanding = "Billing..sp_Velk_RepTransmittedOutstanding '11/01/2026', '11/30/2026', ''";

const FigureCase kCases[] = {
    {"HMO receivables", "", kHmo, "IDNum", "27701", "HMO077", "Balance", 3750, nullptr},
    {"HMO receivables", "", kHmo, "IDNum", "27701", "HMO077", "Charges", 5500, nullptr},
    {"HMO receivables", "", kHmo, "IDNum", "27701", "HMO077", "Credits", 1750, nullptr},
    {"HMO receivables", "", kHmo, "IDNum", "27701", "HMO077", "InvoiceNumber", 0, "00077002"},
    {"HMO receivables", "", kHmo, "IDNum", "27701", "CO0770", "Balance", NAN, nullptr},
    {"HMO receivables", "", "Billing..sp_VELK_RepHMOReceivables '11/01/2026', '11/30/2026', 'HMO077', 1, ''", "IDNum", "27701", "HMO077",
     "Balance", NAN, nullptr},

    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "CO0770", "Balance", 2500, nullptr},
    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "CO0770", "HospitalBill", 3000, nullptr},
    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "CO0770", "ProfFee", 2500, nullptr},
    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "CO0770", "Payments", 2860, nullptr},
    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "CO0770", "Adjustments", 140, nullptr},
    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "HMO077", "Balance", 3750, nullptr},
    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "HMO077", "HospitalBill", 4000, nullptr},
    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "HMO077", "ProfFee", 1500, nullptr},
    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "HMO077", "Adjustments", 550, nullptr},
    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "770001", "Balance", 1345.75, nullptr},
    {"unpaid bills", kUnpaid, kUnpaidRows, "IDNum", "27701", "770001", "Company", 0, "PERSONAL"},
    {"unpaid bills", "Billing..sp_Velk_RepUnpaidBills 'HMO', 'I'", kUnpaidRows, "IDNum", "27701", "HMO077", "Balance", 3750, nullptr},
    {"unpaid bills", "Billing..sp_Velk_RepUnpaidBills 'HMO077', 'A'", kUnpaidRows, "IDNum", "27701", "CO0770", "Balance", NAN, nullptr},

    {"unpaid bills by period", "", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/30/2026', 'HMO077', 0", "IDNum", "27701",
     "HMO077", "Balance", 3750, nullptr},
    {"unpaid bills by period", "", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/30/2026', 'HMO077', 0", "IDNum", "27701",
     "HMO077", "Credits", 1750, nullptr},
    {"unpaid bills by period", "", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/21/2026', 'HMO077', 0", "IDNum", "27701",
     "HMO077", "Balance", 5500, nullptr},
    {"unpaid bills by period", "", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/21/2026', '770001', 0", "IDNum", "27701",
     "770001", "Balance", 2545.75, nullptr},
    {"unpaid bills by period", "", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/21/2026', 'CO0770', 0", "IDNum", "27701",
     "CO0770", "Balance", 2500, nullptr},
    {"unpaid bills per company", "", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/30/2026', '', 2", "AccountNum", "770001", "",
     "Balance", 1345.75, nullptr},
    {"unpaid bills per company", "", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/30/2026', '', 2", "AccountNum", "770001", "",
     "Company", 0, "PERSONAL"},
    {"unpaid bills per company", "", "Billing..sp_VELK_RepUnpaidBillsByPeriod '11/01/2026', '11/30/2026', '', 2", "AccountNum", "CO0770", "",
     "Balance", 2500, nullptr},

    {"interest set", "Billing..VELK_InsertUnpaidBills 'PERSONAL', 'E042', '11/01/2026', '11/30/2026 23:59:59.99'", kInterestRows, "IDNum",
     "27701", "", "Amount", 1345.75, nullptr},
    {"interest set", "Billing..VELK_InsertUnpaidBills 'HMO077', 'E042', '11/01/2026', '11/30/2026 23:59:59.99'", kInterestRows, "IDNum",
     "27701", "", "Amount", 3750, nullptr},
    {"interest set", "Billing..VELK_InsertUnpaidBills 'CO0770', 'E042', '11/01/2026', '11/30/2026 23:59:59.99'", kInterestRows, "IDNum",
     "27701", "", "Amount", 2500, nullptr},

    {"open items", "", "Billing..sp_VELK_RepOpenItems 'HMO077', 'A', 0, 0", "IDNum", "27701", "", "Balance", 3750, nullptr},
    {"open items", "", "Billing..sp_VELK_RepOpenItems 'CO0770', 'A', 0.12, 0", "IDNum", "27701", "", "Balance", 2500, nullptr},
    {"open items", "", "Billing..sp_VELK_RepOpenItems 'CO0770', 'A', 0.12, 0", "IDNum", "27701", "", "Interest", 300, nullptr},

    // A transmittal bills the hospital bill: what each account paid or was credited on it
    // since, in its name. CO0770 3,000.00 - CP 1,960.00 - WT 40.00 (its fee payment is no
    // part of it); HMO077 4,000.00 - CP 1,000.00 paid - CD 250.00 credited.
    {"transmittal aging", "", kAging, "InvoiceNumber", "00077001", "CO0770", "Paid", 2000, nullptr},
    {"transmittal aging", "", kAging, "InvoiceNumber", "00077001", "CO0770", "Balance", 1000, nullptr},
    {"transmittal aging", "", kAging, "InvoiceNumber", "00077002", "HMO077", "Paid", 1000, nullptr},
    {"transmittal aging", "", kAging, "InvoiceNumber", "00077002", "HMO077", "Credited", 250, nullptr},
    {"transmittal aging", "", kAging, "InvoiceNumber", "00077002", "HMO077", "Balance", 2750, nullptr},
    {"transmittal aging", "", kAging, "InvoiceNumber", "00077002", "HMO077", "Age30", 2750, nullptr},
    {"transmittal aging", "", "Billing..sp_Velk_RepTransmittalAging '11/01/2026', '11/21/2026', 1, 1", "InvoiceNumber", "00077002", "HMO077",
     "Balance", 4000, nullptr},
    {"transmittal aging", "", "Billing..sp_Velk_RepTransmittalAging '11/01/2026', '11/21/2026', 1, 1", "InvoiceNumber", "00077001", "CO0770",
     "Balance", 1000, nullptr},
    {"transmittal aging", "", "Billing..sp_Velk_RepTransmittalAging '11/01/2026', '11/30/2026', 0, 0", "AccountNum", "HMO077", "", "Paid",
     1000, nullptr},
    // What was paid before the transmittal is already off its amount: a transmittal of
    // CO0770 made after its receipt (11/20) holds what was left, 1,000.00, and owes it still.
    {"transmittal aging",
     "UPDATE Billing..tbVelkInvoiceMaster SET InvoiceDate = '11/21/2026 15:00', Amount = 1000 WHERE InvoiceNumber = '00077001' "
     "UPDATE Billing..tbVelkInvoiceDetail SET Amount = 1000 WHERE InvoiceNumber = '00077001'",
     kAging, "InvoiceNumber", "00077001", "CO0770", "Balance", 1000, nullptr},

    // A transmittal's line of a partitioned bill holds what its account owes of the hospital
    // bill, as the list of patients to bill shows it: HMO077 4,000.00 - 1,000.00 - 250.00,
    // the patient 1,345.75 - 500.00 (the HMO's earlier transmittal cancelled first).
    {"transmittal line", "UPDATE Billing..tbVelkInvoiceMaster SET Status = 'C' WHERE InvoiceNumber = '00077002' "
                         "EXEC Billing..sp_Velk_UpdateBSNum '27701', '00077009', 'HMO077'",
     "SELECT IDNum, AccountNum, Amount FROM Billing..tbVelkInvoiceDetail WHERE InvoiceNumber = '00077009'", "IDNum", "27701", "HMO077",
     "Amount", 2750, nullptr},
    {"transmittal line", "Billing..sp_Velk_UpdateBSNum '27701', '00077009', '770001'",
     "SELECT IDNum, AccountNum, Amount FROM Billing..tbVelkInvoiceDetail WHERE InvoiceNumber = '00077009'", "IDNum", "27701", "770001",
     "Amount", 845.75, nullptr},

    {"transmitted outstanding", "", kOutstanding, "InvoiceNumber", "00077002", "HMO077", "Billed", 4000, nullptr},
    {"transmitted outstanding", "", kOutstanding, "InvoiceNumber", "00077002", "HMO077", "Paid", 1000, nullptr},
    {"transmitted outstanding", "", kOutstanding, "InvoiceNumber", "00077002", "HMO077", "Balance", 2750, nullptr},
    {"transmitted outstanding", "", kOutstanding, "InvoiceNumber", "00077001", "CO0770", "Balance", NAN, nullptr},
};

class PayerFigures : public DbTest, public ::testing::WithParamInterface<FigureCase> {
protected:
    void SetUp() override {
        SharedBill::Load(*db.connection());
        db.Run("INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, UserID, DrCr, BillType, RefNum, "
               "AccountNum, TransDate) VALUES ('I', '27701', '770001', 'CP', 400, 'E042', 'C', 'H', 'OR770003', 'HMO077', '11/25/2026')");
    }
};

TEST_P(PayerFigures, EachAccountHasItsOwnPart) {
    const FigureCase& c = GetParam();
    if (*c.prepare) db.Execute(c.prepare);
    int found = 0;
    QVariant value;
    for (Recordset rs = db.Execute(c.statement); !rs.Eof(); rs.MoveNext()) {
        if (rs.Fields(c.keyColumn).toString() != c.key) continue;
        if (*c.account && rs.Fields("AccountNum").toString() != c.account) continue;
        ++found;
        value = rs.Fields(c.column);
    }
    if (!c.text && std::isnan(c.figure)) {
        EXPECT_EQ(found, 0);
        return;
    }
    ASSERT_EQ(found, 1);
    if (c.text)
        EXPECT_EQ(value.toString(), c.text);
    else
        EXPECT_EQ(std::llround(value.toDouble() * 100), std::llround(c.figure * 100));
}

INSTANTIATE_TEST_SUITE_P(Readers, PayerFigures, ::testing::ValuesIn(kCases));

// Over the paying accounts, the parts of the bill add up to its balance, to the centavo.
class PayerParts : public DbTest {};

TEST_F(PayerParts, TheAccountsPartsOfTheUnpaidBillsAddUpToTheBalance) {
    SharedBill::Load(*db.connection());
    db.Execute("Billing..sp_Velk_RepUnpaidBills '', 'A'");
    EXPECT_EQ(std::llround(db.Scalar("SELECT Sum(Balance) FROM Billing..tbVelkUnpaidBills WHERE IDNum = '27701'").toDouble() * 100),
              SharedBill::Balance);
    EXPECT_EQ(db.Scalar("SELECT Count(*) FROM Billing..tbVelkUnpaidBills WHERE IDNum = '27701'").toInt(), 3);
}

}  // namespace
}  // namespace ar::test
