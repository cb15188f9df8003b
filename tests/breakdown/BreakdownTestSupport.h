#pragma once
// The statement window's clerk and rows, the billing component on the test server, the
// breakdown windows registered as in the program, and admission 26050 of patient 100001,
// paid by MEDICARD (HMO001): a room with its PHIC benefit, two drugs (one partly returned),
// a laboratory test with a discount, a line of a revenue without a medicare category, and
// the fees of two doctors.
#include "statements/StatementTestSupport.h"

#include "breakdown/RegisterBreakdown.h"
#include "breakdown/frmSOABreakDownPartition.h"
#include "breakdown/frmSOABreakDownPartitionVer2.h"
#include "breakdown/frmSOABreakdownPerItem.h"
#include "platform/components/clsBilling.h"
#include "shell/ctlGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace ar::test {

class BreakdownTest : public StatementTest {
protected:
    void SetUp() override {
        StatementTest::SetUp();
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(db.connection()->ConnectionString());
        RegisterBreakdown();
        db.Run(R"(
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, LGRP, MedicareType) VALUES ('RM', 'ROOM AND BOARD', 'N', 'H', '1');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, LGRP, MedicareType) VALUES ('LB', 'LABORATORY', 'Y', 'H', '3');
INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, WithItems, LGRP, MedicareType) VALUES ('RN', 'CLINIC RENTAL', 'N', 'H', NULL);
UPDATE Build_File..tbCoRevenueCode SET WithItems = 'Y', LGRP = 'H', LocationID = 'PHARM', MedicareType = '2' WHERE RevenueID = 'PH';
UPDATE Build_File..tbCoRevenueCode SET LGRP = 'F' WHERE RevenueID = 'MD';
INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Status, isEmployee) VALUES ('HMO009', 'CLOSED HMO', 'PASIG', 'I', 0);
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D001', 'SANTIAGO', 'RAMON', 'L');
INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D002', 'AQUINO', 'TERESA', 'M');
INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, AccountNum, RoomID) VALUES ('26050', '100001', '03/07/2024 14:05', '03/09/2024 10:00', '03/09/2024 12:00', 'HMO001', '301');
INSERT INTO Billing..tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AccountStatus) VALUES ('26050', '100001', 'I', 'HMO001', '0');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100001', 'RB01', 'RM', '301', 2, 9000, '03/08/2024', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, LocationID) VALUES ('26050', '100001', 'C101', 'PH', 'CEFUROXIME', 6, 1380, '03/07/2024 15:00', 'D', 'PHARM');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, LocationID) VALUES ('26050', '100001', 'C102', 'PH', 'PARACETAMOL', 10, 45, '03/07/2024 16:00', 'D', 'PHARM');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, LocationID) VALUES ('26050', '100001', 'C102', 'PH', 'PARACETAMOL', 2, 9, '03/07/2024 18:00', 'C', 'PHARM');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100001', 'C103', 'LB', 'CBC', 1, 350, '03/08/2024 09:00', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26050', '100001', 'C104', 'RN', NULL, 1, 500, '03/08/2024 10:00', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26050', '100001', 'MD', 'D001', 3000, '03/09/2024', 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26050', '100001', 'MD', 'D002', 2000, '03/09/2024', 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26050', '100001', 'MD', 'D002', 500, '03/09/2024', 'C');
INSERT INTO Billing..tbBillMedicareShare (IDNum, MedicareType, PHIC) VALUES ('26050', '1', 1000);
INSERT INTO Billing..tbBillDiscountDetails (IDNum, RevenueID, ItemID, Amount, PHIC, Discount) VALUES ('26050', 'LB', 'CBC', 350, 50, 35);
)");
        db.ClearLog();
    }

    void TearDown() override {
        for (QDialog* w : std::initializer_list<QDialog*>{frmSOABreakDownPartition::existing(), frmSOABreakDownPartitionVer2::existing(),
                                                     frmSOABreakdownPerItem::existing()})
            delete w;
        gBilling.reset();
        StatementTest::TearDown();
    }

    static BreakdownRequest request(const QString& admission = "26050", const QString& account = "HMO001") {
        return {admission, "100001", account, "MEDICARD"};
    }

    // Opens the partition window as the statement window's "Departmental" does, runs
    // `whileOpen` while it is shown; answers its PrintSOA.
    bool openPartition(const std::function<void(frmSOABreakDownPartition&)>& whileOpen, const BreakdownRequest& r = request()) {
        scripted->onModal("frmSOABreakDownPartition", [whileOpen](QWidget* w) { whileOpen(*static_cast<frmSOABreakDownPartition*>(w)); });
        return RegisteredBreakdownWindows().partition(r);
    }
    void openPartitionVer2(const std::function<void(frmSOABreakDownPartitionVer2&)>& whileOpen, const BreakdownRequest& r = request()) {
        scripted->onModal("frmSOABreakDownPartitionVer2",
                          [whileOpen](QWidget* w) { whileOpen(*static_cast<frmSOABreakDownPartitionVer2*>(w)); });
        RegisteredBreakdownWindows().partitionVer2(r);
    }

    // Types `text` into a cell as the grid stores it, then raises the stored event.
    static void typeShare(ctlGrid* grid, int row, int col, const QString& text) {
        grid->SetRow(row);
        grid->SetCol(col);
        grid->SetText(row, col, text);
        emit grid->AfterValidate();
    }

    // Whether the entry box opens on the cell, as a click there would open it.
    static bool entryOpens(ctlGrid* grid, int row, int col) {
        grid->SetRow(row);
        grid->SetCol(col);
        grid->ShowEntry();
        const bool open = grid->txtEntry->isVisible();
        if (open) grid->txtEntry->hide();
        return open;
    }

    // The grid's rows from 1, each as its cells joined by "|".
    static QStringList gridRows(const ctlGrid* grid) {
        QStringList rows;
        for (int r = 1; r < grid->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->Cols(); ++c) cells << grid->GetText(r, c);
            rows << cells.join('|');
        }
        return rows;
    }

    QStringList sentMatching(const QString& part) {
        QStringList matching;
        for (const QString& s : sent())
            if (s.contains(part, Qt::CaseInsensitive)) matching << s;
        return matching;
    }
};

}  // namespace ar::test
