#pragma once
// The report test rows plus what the collection reports read: collectors, receipts of two
// months with what was allocated from them and its ledger lines (OR1 paid 26001's bill 10,000
// and Dr. D03's fee 2,000), a laboratory charge to 26002 after its discharge
// (12/14, after the clock's day), two doctors renting clinics and one not, and the aging
// posted for the quality objectives.
#include "ReportsTestSupport.h"

#include "reports/frmMonthlySummaryOfAR.h"
#include "reports/frmPaymentSummary.h"
#include "reports/frmReportDate.h"
#include "reports/frmReportMonth.h"

namespace ar::test {

class CollectionTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        db.Run(R"(
INSERT INTO Billing..tbCashCollector (CollectorID, Name, Status) VALUES ('AR01', 'RODEL ANDAYA', 'Y');
INSERT INTO Billing..tbCashCollector (CollectorID, Name, Status) VALUES ('AR02', 'MARISSA DE LEON', 'Y');
INSERT INTO Billing..tbVelkARInfo (CollectionHead, Title, FirstCollector, SecondCollector, ThirdCollector) VALUES ('ERLINDA MACARAEG', 'HEAD', 'RODEL ANDAYA', 'MARISSA DE LEON', 'NOEL FAJARDO');
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CollectorID, CheckNum, Amount) VALUES ('OR1', '12/05/2026 09:00', 'CO0101', 'AR01', 'BPI-1', 12000);
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CollectorID, CheckNum, Amount) VALUES ('OR2', '12/05/2026 15:00', 'HMO001', 'AR02', 'MBT-2', 2500);
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CollectorID, CheckNum, Amount) VALUES ('OR3', '12/06/2026 10:00', '100003', 'AR01', '', 1000);
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CollectorID, CheckNum, Amount) VALUES ('OR4', '11/20/2026 10:00', 'HMO001', 'AR02', 'MBT-1', 4000);
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CollectorID, CheckNum, Amount) VALUES ('OR5', '01/15/2025 10:00', 'CO0101', 'AR01', '', 700);
INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, BillType, RefNum, AccountNum, TransDate) VALUES ('I', '26001', '100001', 'PY', 10000, 'C', 'H', 'OR1', 'CO0101', '12/05/2026');
INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, BillType, PayeeCode, RefNum, AccountNum, TransDate) VALUES ('I', '26001', '100001', 'FP', 2000, 'P', 'P', 'D03', 'OR1', 'CO0101', '12/05/2026');
UPDATE Billing..tbBillDailyBill SET ItemID = 'D03' WHERE IDNum = '26001' AND RevenueID = 'MD';
UPDATE Billing..tbBillDailyBill SET Amount = 10000, AccountNum = 'CO0101' WHERE IDNum = '26001' AND RefNum = 'OR1';
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) VALUES ('26001', '100001', 'OR1', 'FP', 'D03', 2000, '12/05/2026', 'P', 'CO0101');
INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, BillType, RefNum, AccountNum, TransDate) VALUES ('I', '26001', '100001', 'AI', 10000, 'C', 'H', 'OR1', 'CO0101', '12/05/2026');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26002', '100002', 'LB', 300, '12/14/2026', 'D');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, GrossRental, RentalWTax) VALUES ('D01', 'LIM', 'ANA', 'C', 8000, 5);
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, GrossRental, RentalWTax) VALUES ('D02', 'CRUZ', 'BEN', 'D', 5000, 0);
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, GrossRental) VALUES ('D03', 'UY', 'CARL', 'E', NULL);
INSERT INTO Billing..tbVelkPostedSummaryLog (ReportDate, AccountNum, TotalAmount, EmployeeCode, AgeCurrent, Age30Day, Age60Day, Age90Day, Age120Day, TransDate) VALUES ('11/30/2026', 'HMO001', 6500, 'E042', 3000, 2000, 1000, 300, 200, '12/01/2026');
INSERT INTO Billing..tbVelkPostedSummaryLog (ReportDate, AccountNum, TotalAmount, EmployeeCode, AgeCurrent, Age30Day, Age60Day, Age90Day, Age120Day, TransDate) VALUES ('11/30/2026', 'CO0101', 10000, 'E042', 10000, 0, 0, 0, 0, '12/01/2026');
INSERT INTO Billing..tbVelkPostedSummaryLog (ReportDate, AccountNum, TotalAmount, EmployeeCode, AgeCurrent, Age30Day, Age60Day, Age90Day, Age120Day, TransDate) VALUES ('10/31/2026', 'CO0101', 999, 'E042', 999, 0, 0, 0, 0, '11/01/2026');
)");
        db.ClearLog();
    }

    void TearDown() override {
        delete frmReportDate::existing();
        delete frmReportMonth::existing();
        delete frmPaymentSummary::existing();
        delete frmMonthlySummaryOfAR::existing();
        ReportsTest::TearDown();
    }
};

}  // namespace ar::test
