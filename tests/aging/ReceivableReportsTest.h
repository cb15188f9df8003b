#pragma once
// The report fixture of the period reports (signed-in clerk, billing component, hospital
// settings, report folder, fixed clock, recorded reports, demo-like patients) with what the
// receivable report windows add: an HMO and a company class, a section head, receipts and
// their allocations with their ledger lines (OR1, 15,000, paid 26001's bill 10,000 and
// Dr. 0301's fee 2,000; OR2 paid P0001's 800; OR3 nothing), a transmittal, refund vouchers
// and the laboratory's sections.
#include "reports/ReportsTestSupport.h"

#include "aging/RegisterAging.h"
#include "aging/frmAccountsReceivable_byPeriod.h"
#include "aging/frmListOfPostedTransactions.h"
#include "aging/frmOpenItemsReport.h"
#include "aging/frmSummaryOfUnpaidBills.h"
#include "aging/frmUnpaidBills_byPeriod.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace ar::test {

inline const QString kExportQuestion = QStringLiteral("Do you wish to export the report?");

// Types the text into the box and leaves it with Tab, as a person would (the window made
// active again first, as a pick list that just closed may have left it inactive).
inline void typeAndLeave(QLineEdit* box, const QString& text) {
    QWidget* window = box->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Tab);
}

class ReceivableReportsTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        db.Run(R"(
UPDATE Build_File..tbCoCompany SET Class = 'H' WHERE AccountNum = 'HMO001';
UPDATE Build_File..tbCoCompany SET Class = 'C' WHERE AccountNum = 'CO0101';
INSERT INTO Build_File..tbCoSectionHead (Code, Name, Title, Status) VALUES ('SH1', 'Rosa Lim', 'Credit Manager', 'Y');
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CheckNum, Amount) VALUES ('OR1', '12/05/2026', 'CO0101', 'CHK1', 15000);
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CheckNum, Amount) VALUES ('OR2', '12/02/2026', 'HMO001', '', 800);
INSERT INTO Billing..tbCashORMaster (RefNum, TransDate, AccountNum, CheckNum, Amount) VALUES ('OR3', '12/06/2026', 'HMO001', '', 1200);
UPDATE Billing..tbBillDailyBill SET ItemID = '0301' WHERE IDNum = '26001' AND RevenueID = 'MD';
UPDATE Billing..tbBillDailyBill SET Amount = 10000, AccountNum = 'CO0101' WHERE IDNum = '26001' AND RefNum = 'OR1';
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) VALUES ('26001', '100001', 'OR1', 'FP', '0301', 2000, '12/05/2026', 'P', 'CO0101');
INSERT INTO Billing..tbVELKAllocatedCharges (IDNum, HospNum, TransCode, Amount, DrCr, BillType, RefNum, AccountNum, TransDate) VALUES ('26001', '100001', 'PY', 10000, 'C', 'H', 'OR1', 'CO0101', '12/05/2026');
INSERT INTO Billing..tbVELKAllocatedCharges (IDNum, HospNum, TransCode, Amount, DrCr, BillType, PayeeCode, RefNum, AccountNum, TransDate) VALUES ('26001', '100001', 'FP', 2000, 'P', 'P', '0301', 'OR1', 'CO0101', '12/05/2026');
INSERT INTO Billing..tbVELKAllocatedCharges (IDNum, HospNum, TransCode, Amount, DrCr, BillType, PayeeCode, RefNum, AccountNum, TransDate) VALUES (NULL, '100001', 'AI', 2000, 'P', 'P', '0301', 'OR1', 'CO0101', '12/05/2026');
INSERT INTO Billing..tbVELKAllocatedCharges (IDNum, HospNum, TransCode, Amount, DrCr, BillType, RefNum, AccountNum, TransDate) VALUES ('P0001', '100001', 'PY', 800, 'C', 'H', 'OR2', 'HMO001', '12/02/2026');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('0301', 'BAUTISTA', 'CARMELA', 'DIAZ');
INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, AccountNum, Amount, Status) VALUES ('00000001', '12/04/2026', 'HMO001', 800, '');
INSERT INTO Billing..tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('00000001', 'P0001', 'HMO001', 800);
INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, AccountNum, WithholdingTax, Recipient, UserID, TransDate) VALUES ('R0001', '26001', '100001', 500, 'A', 'CO0101', 0, 'JUAN DELA CRUZ', 'E042', '12/06/2026 10:00');
INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, AccountNum, WithholdingTax, Recipient, UserID, TransDate) VALUES ('R0002', 'P0001', '100001', 300, 'E', 'HMO001', 0, 'JUAN DELA CRUZ', 'E050', '12/07/2026 10:00');
INSERT INTO Billing..tbBillRefundVoucher (VoucherNum, IDNum, HospNum, RefundAmount, RefundType, AccountNum, WithholdingTax, Recipient, UserID, TransDate) VALUES ('R0003', '26003', '100003', 150, 'E', '100003', 0, 'PEDRO REYES', 'E042', '12/08/2026 10:00');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('LB', 'LABORATORY');
INSERT INTO Build_File..tbCoSection (SectionID, RevenueID, Section) VALUES ('HEM', 'LB', 'HEMATOLOGY');
INSERT INTO Build_File..tbCoSection (SectionID, RevenueID, Section) VALUES ('CHE', 'LB', 'CHEMISTRY');
INSERT INTO Build_File..tbCoSection (SectionID, RevenueID, Section) VALUES ('CM', 'LB', 'CLINICAL MICROSCOPY');
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID) VALUES ('LB', 'CBC', 'COMPLETE BLOOD COUNT', 'HEM');
INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, SectionID) VALUES ('LB', 'FBS', 'FASTING BLOOD SUGAR', 'CHE');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, UserID, TransDate, DrCr) VALUES ('26003', '100003', 'LB1', 'LB', 'CBC', 350, 'E042', '12/03/2026', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, UserID, TransDate, DrCr) VALUES ('26003', '100003', 'LB2', 'LB', 'FBS', 150, 'E050', '12/03/2026', 'D');
INSERT INTO Billing..tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, UserID, TransDate, DrCr) VALUES ('P0001', '100001', 'LB3', 'LB', 'CBC', 350, 'E042', '12/02/2026', 'D');
)");
        db.ClearLog();
    }

    void TearDown() override {
        delete frmAccountsReceivable_byPeriod::existing();
        delete frmSummaryOfUnpaidBills::existing();
        delete frmUnpaidBills_byPeriod::existing();
        delete frmOpenItemsReport::existing();
        delete frmListOfPostedTransactions::existing();
        delete frmMain::existing();
        ReportsTest::TearDown();
    }

    // The main window with the folder's commands, shown.
    frmMain& mainWindow() {
        RegisterAging();
        frmMain& main = frmMain::instance();
        main.show();
        return main;
    }

    bool exportAsked() const { return messageTexts().contains(kExportQuestion); }
};

}  // namespace ar::test
