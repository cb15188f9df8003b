#pragma once
// The ledger's clerk and rows (LedgerTestSupport.h) with two packages and the charges of
// admission 26001 of patient 100001 (a man): package PKG1, for both sexes, with a gross price
// of 2000, a blood count, a urinalysis, a group G1 of two tests and a chest x-ray; package
// PKG2, for women, without a price row of its own. The admission holds a blood count and a
// blood sugar (of group G1), medicines outside the package, and its hospital bill.
#include "accounts/LedgerTestSupport.h"

#include "discounts/RegisterDiscounts.h"
#include "discounts/frmPackageEntry.h"
#include "lookups/FlexGrid.h"
#include "lookups/frmHelpSearch.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace ar::test {

// A charge row of the charge grids: columns 0 to 9.
inline QStringList charge(const QString& revenue, const QString& item, const QString& amount, const QString& group = "0",
                          const QString& date = "1/5/2026 10:00:00 AM") {
    return {"", revenue, item, revenue + item, amount, "1", "REF" + item, "0", date, group};
}

// An item row of the package list: columns 0 to 6.
inline QStringList item(const QString& revenue, const QString& code, const QString& amount, const QString& group = "0") {
    return {"", revenue, code, code + " ITEM", amount, "1", group};
}

class PackageTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        db.Run(R"(
INSERT INTO Build_File..tbCoAdmPackage (PackageID, Package, Sex) VALUES ('PKG1', 'DELIVERY PACKAGE', '');
INSERT INTO Build_File..tbCoAdmPackage (PackageID, Package, Sex) VALUES ('PKG2', 'WOMENS CHECK-UP', 'F');
INSERT INTO Build_File..tbCoAdmPackage (PackageID, Package, Sex) VALUES ('PKG3', 'MENS CHECK-UP', 'M');
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('PKG1', 'LB', 'LB001', 'CBC', 300, 1, '0', 2000);
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('PKG1', 'LB', 'LB002', 'URINALYSIS', 140, 1, '', 2000);
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('PKG1', 'LB', 'LB003', 'FBS', 200, 1, 'G1', 2000);
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('PKG1', 'LB', 'LB004', 'LIPID PROFILE', 750, 1, 'G1', 2000);
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('PKG1', 'XR', 'XR001', 'CHEST PA', 500, 1, '0', 2000);
INSERT INTO Build_File..tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, GroupCode, TotalGross) VALUES ('PKG3', 'LB', 'LB001', 'CBC', 300, 1, '0', NULL);
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'R1', 'LB', 'LB001', 1, 300, '01/05/2026 10:00', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'R2', 'LB', 'LB003', 1, 200, '01/05/2026 11:00', 'D');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) VALUES ('26001', '100001', 'R3', 'PH', 'PH001', 2, 800, '01/06/2026 09:00', 'D');
)");
        db.ClearLog();
    }

    void TearDown() override {
        frmPackageEntry::Unload();
        frmPatientsLedger::RegisterOptionWindow(15, nullptr);
        LedgerTest::TearDown();
    }

    // A fresh window for admission 26001 as the ledger sets it up, loaded, not shown.
    frmPackageEntry& window(const QString& admission = "26001", const QString& gender = "M") {
        frmPackageEntry::Unload();
        frmPackageEntry& w = frmPackageEntry::instance();
        w.IDNum(admission);
        w.Gender = gender;
        w.Room = "301";
        w.HospNum = "100001";
        w.AccountNum = "CO0101";
        w.Form_Load();
        return w;
    }

    // Types the code and presses Enter in the code box.
    static void search(frmPackageEntry& w, const QString& code) {
        w.txtPackageCode->setText(code);
        QTest::keyClick(w.txtPackageCode, Qt::Key_Return);
    }

    // The texts of one column of a grid's data rows.
    static QStringList column(const QTableWidget* grid, int col) {
        QStringList cells;
        for (int r = 1; r < FlexRows(grid); ++r) cells << FlexText(grid, r, col);
        return cells;
    }

    // Fills a grid with rows of cells (columns from 0), nothing else.
    static void fill(QTableWidget* grid, const std::vector<QStringList>& rows) {
        ClearFlex(grid);
        SetFlexRows(grid, std::max(int(rows.size()), 1) + 1);
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) SetFlexText(grid, int(r) + 1, c, rows[r][c]);
    }
};

}  // namespace ar::test
