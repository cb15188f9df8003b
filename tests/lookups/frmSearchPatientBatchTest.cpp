// The batch patient picker, driven headless, and the batch list on the server.
#include "shell/GridColumns.h"
#include "LookupTestSupport.h"
#include "lookups/frmSearchPatientBatch.h"
#include "shell/Twips.h"

#include <QHeaderView>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace ar::test {
namespace {

class frmSearchPatientBatchTest : public LookupTest {
protected:
    frmSearchPatientBatch& picker = frmSearchPatientBatch::instance();

    void SetUp() override {
        LookupTest::SetUp();
        gCompany = "TARVEN DEMO MEDICAL CENTER";
        db.Run(R"(
            INSERT INTO Billing..tbVelkBatchPatientWork (UserID, IDNum, PatientType, PxName, HospFee, MedFee, InvoiceNum, FP) VALUES
                ('CLERK', '26004', 'I', 'MABINI, APOLINARIO', 6424, 4000, '00004730', 0),
                ('CLERK', '26022', 'I', 'O''BRIEN, KATHLEEN', 3100, 1500, '00004730', 500),
                ('CLERK', 'P0000103', 'O', 'TAN, CARLOS', 850, 500, NULL, 0),
                ('DEMO', '26013', 'I', 'VILLANUEVA, LIZA', 5200, 2500, '00004731', 0);
        )");
        db.ClearLog();
    }

    void open(const QString& query, const QString& criteria = "26022") {
        picker.SearchCaption("Patient's List");
        picker.Criteria(criteria);
        picker.Query(query);
        picker.Show();
    }

    QStringList firstColumn() const {
        QStringList ids;
        for (int r = 1; r <= picker.DataRows(); ++r) ids << picker.GridText(r, 1);
        return ids;
    }

    // The batch window's statement, as it writes it.
    static constexpr const char* kBatch = "Billing..VELK_LoadBatchPatientListDetails'CLERK', 'A'";
};

TEST_F(frmSearchPatientBatchTest, TheUsersBatchIsListedByTypeWithTheInvoiceFifth) {
    struct Case { const char* call; QStringList ids; } cases[] = {
        {kBatch, {"26004", "26022", "P0000103"}},
        {"BILLING..VELK_LoadBatchPatientListDetails 'CLERK', 'I'", {"26004", "26022"}},
        {"BILLING..VELK_LoadBatchPatientListDetails 'CLERK', 'O'", {"P0000103"}},
        {"BILLING..VELK_LoadBatchPatientListDetails 'NOBODY', 'A'", {}},
    };
    for (const auto& c : cases) {
        Recordset rs = db.Execute(c.call);
        QStringList ids;
        for (; !rs.Eof(); rs.MoveNext()) ids << rs.Fields(0).toString();
        EXPECT_EQ(ids, c.ids) << c.call;
        EXPECT_EQ(rs.FieldName(4), "InvoiceNum");
    }
}

TEST_F(frmSearchPatientBatchTest, ThreeRowsAreCountedAndEnterChoosesTheFirstAtOnce) {
    scripted->onModal("frmSearchPatientBatch", [&](QWidget*) {
        EXPECT_EQ(picker.windowTitle(), "Patient's List");
        EXPECT_EQ(picker.lblSTitle->text(), "Patient's List");
        EXPECT_EQ(picker.lblTitle->text(), "Patient's List");
        EXPECT_EQ(picker.lblHospital->text(), "Tarven Demo Medical Center");
        EXPECT_EQ(picker.lblTotal->text(), "3");
        EXPECT_EQ(firstColumn(), (QStringList{"26004", "26022", "P0000103"}));
        EXPECT_EQ(picker.grdDispWindow->currentRow(), 0);
        EXPECT_EQ(picker.grdDispWindow->currentColumn(), 1);
        EXPECT_TRUE(picker.grdDispWindow->selectionModel()->isRowSelected(0));
        EXPECT_EQ(picker.grdDispWindow->columnWidth(2), ColumnPixels(picker.grdDispWindow, 3500));
        EXPECT_TRUE(picker.grdDispWindow->isColumnHidden(6));
        EXPECT_FALSE(picker.grdDispWindow->isColumnHidden(5));
        EXPECT_EQ(picker.focusWidget(), picker.txtSearchStr);
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Return);
    });
    open(kBatch);
    EXPECT_EQ(sent(), QStringList{kBatch});
    EXPECT_TRUE(picker.Valid());
    EXPECT_EQ(picker.ResultCode(), "26004");
    EXPECT_EQ(picker.InvoiceNum(), "00004730");
}

TEST_F(frmSearchPatientBatchTest, ArrowsShowEachRowInTheBoxWithoutListingAgain) {
    scripted->onModal("frmSearchPatientBatch", [&](QWidget*) {
        sent();
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Down);
        EXPECT_EQ(picker.focusWidget(), picker.grdDispWindow);
        EXPECT_EQ(picker.txtSearchStr->text(), "26004");
        QTest::keyClick(picker.grdDispWindow, Qt::Key_Down);
        QTest::keyClick(picker.grdDispWindow, Qt::Key_Down);
        EXPECT_EQ(picker.txtSearchStr->text(), "P0000103");
        EXPECT_TRUE(sent().isEmpty());
        doubleClickRow(picker.grdDispWindow, 1, 2);
    });
    open(kBatch);
    EXPECT_EQ(picker.ResultCode(), "26022");
    EXPECT_EQ(picker.InvoiceNum(), "00004730");
}

TEST_F(frmSearchPatientBatchTest, TheMarksTakeWhatIsTypedAsAValue) {
    const QString query = "Select IDNum, PxName, HospFee, MedFee, InvoiceNum, FP From Billing..tbVelkBatchPatientWork "
                          "Where IDNum Like '##%' Or PxName Like '##%' Order By PxName";
    QStringList typed;
    scripted->onModal("frmSearchPatientBatch", [&](QWidget*) {
        EXPECT_EQ(firstColumn(), QStringList{"26022"});  // the opener's criteria
        sent();
        picker.txtSearchStr->selectAll();
        QTest::keyClicks(picker.txtSearchStr, "o'");
        typed = sent();
        EXPECT_EQ(firstColumn(), QStringList{"26022"});
        picker.txtSearchStr->selectAll();
        QTest::keyClicks(picker.txtSearchStr, "2");
        EXPECT_EQ(firstColumn(), (QStringList{"26004", "26022", "26013"}));
        EXPECT_EQ(picker.lblTotal->text(), "3");
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Return);
    });
    open(query, "O'BRIEN");
    EXPECT_EQ(typed, (QStringList{"Select IDNum, PxName, HospFee, MedFee, InvoiceNum, FP From Billing..tbVelkBatchPatientWork "
                                  "Where IDNum Like 'O%' Or PxName Like 'O%' Order By PxName",
                                  "Select IDNum, PxName, HospFee, MedFee, InvoiceNum, FP From Billing..tbVelkBatchPatientWork "
                                  "Where IDNum Like 'O''%' Or PxName Like 'O''%' Order By PxName"}));
    EXPECT_EQ(picker.ResultCode(), "26004");

    // Without a mark what is typed changes nothing that is listed.
    scripted->onModal("frmSearchPatientBatch", [&](QWidget*) {
        QTest::keyClicks(picker.txtSearchStr, "ZZ");
        EXPECT_EQ(firstColumn(), (QStringList{"26004", "26022", "P0000103"}));
        QTest::mouseClick(picker.cmdCancel, Qt::LeftButton);
    });
    open(kBatch);
    EXPECT_FALSE(picker.Valid());
    EXPECT_EQ(picker.ResultCode(), "26004");
}

TEST_F(frmSearchPatientBatchTest, AnEmptyBatchLeavesOnlyCancel) {
    scripted->onModal("frmSearchPatientBatch", [&](QWidget*) {
        EXPECT_EQ(picker.lblTotal->text(), "0");
        EXPECT_FALSE(picker.cmdSelect->isEnabled());
        EXPECT_EQ(picker.grdDispWindow->rowCount(), 1);  // the heading and one blank row
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Return);
        doubleClickRow(picker.grdDispWindow, 0, 1);
        EXPECT_TRUE(picker.isVisible());
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Escape);  // leaves as Cancel does
        EXPECT_FALSE(picker.isVisible());
    });
    open("Billing..VELK_LoadBatchPatientListDetails'NOBODY', 'A'");
    EXPECT_FALSE(picker.Valid());

    scripted->onModal("frmSearchPatientBatch", [](QWidget*) {});  // the system's close key
    open(kBatch);
    EXPECT_FALSE(picker.Valid());
    EXPECT_EQ(picker.SearchCaption(), "");
    EXPECT_EQ(picker.Query(), "");
    EXPECT_EQ(picker.Criteria(), "");
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

TEST(frmSearchPatientBatchDemo, TheDemoRowsFillThePickersLists) {
    // The demo database as ./run makes it, in a folder of its own.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ConnectionPtr demo = openConnection("Embedded=" + folder.path() + ";Demo=1");
    const auto count = [&](const QString& sql) { return demo->Execute(sql).RecordCount(); };
    EXPECT_EQ(count("Billing..VELK_LoadBatchPatientListDetails'DEMO', 'A'"), 5);
    EXPECT_EQ(count("ACCOUNTING..sp_Search_Vend '1','SANTOS',''"), 1);
    EXPECT_EQ(count("ACCOUNTING..sp_Search_Vend '0','',''"), 5);
    EXPECT_EQ(count("ACCOUNTING..sp_Search_Vend '0','','C'"), 2);
    EXPECT_EQ(count("BILLING..sp_VELK_SearchDepartment '1',''"), 6);
    // Employees' admissions with something left to deduct.
    Recordset rs = demo->Execute("billing..sp_Velk_SearchPatient '', '3', 'EMP001'");
    int withBill = 0;
    for (; !rs.Eof(); rs.MoveNext()) withBill += rs.Fields("Hospital Bill").toDouble() > 0;
    EXPECT_GT(withBill, 0);
}

}  // namespace
}  // namespace ar::test
