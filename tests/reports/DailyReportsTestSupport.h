/*
 * Provides the fixture that the daily report tests build on. SetUp lets ReportsTest prepare the
 * database, lays further rows over it and clears the statement log; TearDown destroys the windows
 * a test may have opened before handing back to the base. The windows are single shared instances,
 * so without that step the state left by one test would reach the next. A derived fixture calls
 * this SetUp first and adds its own rows after it.
 */
#pragma once
// The report test rows plus transmittals of two HMOs (one partly paid, one cancelled),
// allocated hospital-bill and fee payments with their ledger lines, revenue codes with their names, a withholding
// tax allocated against a fee line, a section head and the credit and collection figures of
// a month; and the windows of the daily charges, income and date-range reports, closed
// after each test.
#include "ReportsTestSupport.h"

#include "reports/frmAdditionalReports.h"
#include "reports/frmIncomeReportDate.h"
#include "reports/frmOPDCharges.h"
#include "reports/frmRepPeriod.h"
#include "reports/frmReportDateEntry.h"
#include "reports/frmUploadCCReport.h"
#include "shell/frmMain.h"
#include "support/PrivateSettings.h"

namespace ar::test {

class DailyReportsTest : public ReportsTest {
protected:
    // As a member it is built before SetUp and destroyed after TearDown, so it is still there
    // while the windows are being deleted.
    PrivateSettings settings;

    void SetUp() override {
        // Must come first: the statements below update and extend rows that the base puts in, such
        // as company HMO001.
        ReportsTest::SetUp();
        // The report totals rest on these amounts, so changing one moves the expected figures.
        // T001 bills 8000; with the 3000 paid on 12/04 and a medicare share of 1500, 3500 is open
        // at 12/12. The 1000 paid on 12/20 counts only without the cut-off and leaves 2500. T002
        // adds 800, giving balances of 4300 and 3300. The 900 fee payment and its 100 tax together
        // cover the 1000 readers fee.
        db.Run(R"(
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('B5', 'HOSPITAL BILL');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('MD', 'PROFESSIONAL FEE');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('28', 'READERS FEE', 'F');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('OC', 'OTHER CHARGES');
UPDATE Build_File..tbCoCompany SET Class = 'H' WHERE AccountNum = 'HMO001';
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, BusinessClassID, Class, Status) VALUES ('HMO002', 'INTELLICARE', 'PASIG', 'HMO', 'H', 'A');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26002', '100002', '28', 1000, '12/02/2026', 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, Amount, TransDate, DrCr) VALUES ('26002', '100002', 'OC', 250, '12/02/2026', 'D');
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, AccountNum, PatientType, Amount, Status) VALUES ('T001', '10/20/2026', 'HMO001', 'I', 8000, 'A');
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('T001', '26002', 'HMO001', 8000);
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, AccountNum, PatientType, Amount, Status) VALUES ('T002', '12/03/2026', 'HMO002', 'O', 800, 'A');
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('T002', 'P0001', 'HMO002', 800);
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, AccountNum, PatientType, Amount, Status) VALUES ('T003', '12/04/2026', 'HMO002', 'O', 500, 'C');
INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, BillType, RefNum, AccountNum, TransDate, RevenueCode, WithholdingTax)
    VALUES ('I', '26002', '100002', 'PY', 3000, 'C', 'H', 'OR9', 'HMO001', '12/04/2026', 'B5', 0);
INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, BillType, RefNum, AccountNum, TransDate, RevenueCode, WithholdingTax)
    VALUES ('I', '26002', '100002', 'PY', 1000, 'C', 'H', 'OR10', 'HMO001', '12/20/2026', 'B5', 0);
INSERT INTO Billing..tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, BillType, PayeeCode, RefNum, AccountNum, TransDate, RevenueCode, WithholdingTax)
    VALUES ('I', '26002', '100002', 'FP', 900, 'P', 'P', 'D001', 'OR9', 'HMO001', '12/04/2026', '28', 100);
UPDATE Billing..tbBillDailyBill SET ItemID = 'D001' WHERE IDNum = '26002' AND RevenueID = '28';
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, PostingCode, AccountNum) VALUES ('26002', '100002', 'OR9', 'PY', NULL, 3000, '12/04/2026', 'C', 'B5', 'HMO001');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, PostingCode, AccountNum) VALUES ('26002', '100002', 'OR10', 'PY', NULL, 1000, '12/20/2026', 'C', 'B5', 'HMO001');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, PostingCode, AccountNum) VALUES ('26002', '100002', 'OR9', 'FP', 'D001', 900, '12/04/2026', 'P', '28', 'HMO001');
INSERT INTO Billing..tbVelkCreditAndCollectionReportForWQZ (ReportMonth, AccountNum, Class, BeginningBalance, AR, Collection) VALUES ('10/01/2026', 'HMO001', 'HMO', 1, 1, 1);
INSERT INTO Billing..tbVelkCreditAndCollectionReportForWQZ (ReportMonth, AccountNum, Class, BeginningBalance, AR, Collection) VALUES ('11/01/2026', 'HMO001', 'HMO', 5000, 2500.5, 1200);
INSERT INTO Billing..tbVelkCreditAndCollectionReportForWQZ (ReportMonth, AccountNum, Class, BeginningBalance, AR, Collection) VALUES ('11/01/2026', 'CO0101', 'CORP', 1234567.25, 0, 34567.25);
)");
        // The inserts above would otherwise stand in the log beside the statements a window sends.
        db.ClearLog();
    }

    // The report windows go first, then the main form, and the base cleans up last. Any further
    // window a test opens has to be added here or deleted by the test itself; delete does nothing
    // on a null pointer, so unopened ones need no check.
    void TearDown() override {
        delete frmReportDateEntry::existing();
        delete frmRepPeriod::existing();
        delete frmIncomeReportDate::existing();
        delete frmAdditionalReports::existing();
        delete frmOPDCharges::existing();
        delete frmUploadCCReport::existing();
        delete frmUpdateCCReportItem::existing();
        delete frmMain::existing();
        ReportsTest::TearDown();
    }

    // Read from the signed-in user at the time of the call, so gCurrentUser must be set.
    QString employeeName() const { return gCurrentUser->employeename(); }
};

}  // namespace ar::test
