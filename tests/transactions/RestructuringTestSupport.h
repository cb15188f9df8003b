#pragma once
// The account restructuring windows headless, on the transaction fixture (patient 100001,
// admission 26001 paid by CO0101 with stored status "1", visits P0000101 to P0000103) and:
//   - companies CO0303 (active), CO0202 (inactive) and HMO002 (active);
//   - on admission 26001 a laboratory line of 1,000.00 and the fees of doctors D001
//     (2,500.00) and D002 (1,500.00): HB 1000.00, PF 4000.00;
//   - visit P0000102 with a laboratory line of 800.00 and a payment of 300.00.
#include "TransactionTestSupport.h"

#include "transactions/frmConsolidation.h"
#include "transactions/frmTransferAccount.h"
#include "transactions/frmUpDateAccountNum.h"

namespace ar::test {

class RestructuringTest : public TransactionTest {
protected:
    void SetUp() override {
        TransactionTest::SetUp();
        db.Run(R"(
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('CO0303', 'QUEZON MILLS', 'C', 'A');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('CO0202', 'LAGUNA STEEL', 'C', 'I');
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status) VALUES ('HMO002', 'MAXICARE', 'H', 'A');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) VALUES
    ('26001', '100001', 'LB', 'LB001', 1, 1000, 'D', '01/06/2026'),
    ('26001', '100001', 'MD', 'D001', 1, 2500, 'P', '01/06/2026'),
    ('26001', '100001', 'MD', 'D002', 1, 1500, 'P', '01/07/2026');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, DrCr, TransDate) VALUES
    ('P0000102', '100001', 'CS1', 'LB', 'LB001', 1, 800, 'D', '02/03/2026'),
    ('P0000102', '100001', 'OR1', 'PY', 'PY', 1, 300, 'C', '02/03/2026');
)");
        db.ClearLog();
    }

    void TearDown() override {
        if (auto* w = frmTransferAccount::existing()) delete w;
        if (auto* w = frmUpDateAccountNum::existing()) delete w;
        if (auto* w = frmConsolidation::existing()) delete w;
        TransactionTest::TearDown();
    }

    // The partition window loaded for the admission, as its openers leave it (not shown).
    frmTransferAccount& partition(const QString& admission = "26001", const QString& hospNum = "100001") {
        frmTransferAccount& w = frmTransferAccount::instance();
        w.HospNum(hospNum);
        w.AdmissionNumber(admission);
        w.Form_Load();
        return w;
    }
};

}  // namespace ar::test
