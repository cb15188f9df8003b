// The demo database as the program ships it: the delivery patient's ledger opens the package
// window, her package marks what her charges cover, the other charges come and go, and the
// save posts the package lines that the ledger then shows.
#include "PackageTestSupport.h"

#include "accounts/LedgerDemoSupport.h"
#include "platform/db/Recordset.h"

#include <QFrame>
#include <QTest>

namespace ar::test {
namespace {

class PackageDemoTest : public LedgerDemoTestBase {
protected:
    void SetUp() override {
        LedgerDemoTestBase::SetUp();
        RegisterDiscounts();
        frmHelpSearch::instance().isSelectOk = false;
    }
    void TearDown() override {
        frmPackageEntry::Unload();
        frmPatientsLedger::RegisterOptionWindow(15, nullptr);
        LedgerDemoTestBase::TearDown();
    }

    static QStringList column(const QTableWidget* grid, int col) {
        QStringList cells;
        for (int r = 1; r < FlexRows(grid); ++r) cells << FlexText(grid, r, col);
        return cells;
    }
};

TEST_F(PackageDemoTest, TheDeliveryPackageIsFoundMovedAndSaved) {
    bool shown = false;
    scripted->onModal("frmPackageEntry", [&](QWidget* shownWindow) {
        shown = true;
        auto& w = *static_cast<frmPackageEntry*>(shownWindow);
        EXPECT_EQ(w.Gender, "F");
        w.txtPackageCode->setText("MAT01");
        QTest::keyClick(w.txtPackageCode, Qt::Key_Return);
        EXPECT_EQ(w.txtPackageName->text(), "NORMAL DELIVERY PACKAGE");
        EXPECT_EQ(column(w.grdPackage, 2), QStringList({"301", "LB001", "LB003", "XR001", "301"}));
        // Room, blood count, the sugar test with its group partner and the x-ray are covered.
        EXPECT_EQ(column(w.grdDetails, 0), QStringList({"*", "*", "", "*", "*", "*", ""}));
        EXPECT_EQ(w.lblActualPackage->text(), "4000.00");
        EXPECT_EQ(w.lblPackageDeal->text(), "9500.00");
        EXPECT_EQ(w.LblPackageDiff->text(), "PK P5500.00");

        w.Command1->click();
        EXPECT_EQ(column(w.MSHFlexGrid1, 1), QStringList({"PH", "CS"}));
        w.MSHFlexGrid1->setCurrentCell(0, 1);
        w.MSHFlexGrid1_DblClick();
        EXPECT_EQ(w.lblActualPackage->text(), "5110.00");
        w.grdPackage->setCurrentCell(FlexRows(w.grdPackage) - 2, 1);
        w.grdPackage_DblClick();
        EXPECT_EQ(w.lblActualPackage->text(), "4000.00");
        EXPECT_EQ(column(w.MSHFlexGrid1, 1), QStringList({"", "CS", "PH"}));

        w.cmdBreakdown->click();
        EXPECT_FALSE(w.picBreakdown->isHidden());
        EXPECT_EQ(w.txtNotCharged->text(), "2,140.00");
        EXPECT_EQ(w.txtDiscount->text(), "3,360.00");
        w.Command2->click();
        EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    });
    scripted->onModal("frmPatientsLedger", [](QWidget* w) { static_cast<frmPatientsLedger*>(w)->cmdOptions_Click(15); });
    const auto hospitalBill = [this] {
        Recordset bill = demo->Execute("Billing..sp_VELK_LoadConfinementBill '26281'");
        return vb::Format(bill.Fields("HospitalBill"), "0.00");
    };
    EXPECT_EQ(hospitalBill(), "5490.00");
    OpenLedger("100281", "26281", "");
    ASSERT_TRUE(shown) << scripted->lastMessage().text.toStdString();
    Recordset rs = demo->Execute("SELECT RevenueID, Amount FROM Billing..tbBillDailyBill WHERE IDNum = '26281' AND PackageMark = 'PK' "
                                 "ORDER BY LineID");
    QStringList lines;
    for (; !rs.Eof(); rs.MoveNext()) lines << rs.Text("RevenueID") + ' ' + vb::Format(rs.Fields("Amount"), "0.00");
    // The unused items and the income line add up to the income shown (PK P5500.00): the
    // bill is the package price plus the 1,490.00 the package leaves out.
    EXPECT_EQ(lines, QStringList({"PK 2140.00", "EP 3360.00"}));
    EXPECT_EQ(hospitalBill(), "10990.00");
}

}  // namespace
}  // namespace ar::test
