// The code picker and the department look-up over it, driven headless, and the department
// search on the server.
#include "shell/GridColumns.h"
#include "LookupTestSupport.h"
#include "lookups/clsSearchDepartment.h"
#include "lookups/frmARSearcher.h"
#include "shell/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace ar::test {
namespace {

class frmARSearcherTest : public LookupTest {
protected:
    frmARSearcher& picker = frmARSearcher::instance();

    void SetUp() override {
        LookupTest::SetUp();
        gCompany = "TARVEN DEMO MEDICAL CENTER";
        db.Run(R"(
            INSERT INTO Build_File..tbCoDepartment (DepartmentID, Department) VALUES ('ACCT', 'ACCOUNTING'), ('BILL', 'BILLING'),
                ('CC', 'CREDIT AND COLLECTION'), ('LAB', 'LABORATORY'), ('AD', 'ADMITTING'), ('OB', 'O''BRIEN WARD');
        )");
        db.ClearLog();
    }

    QStringList codesListed() const {
        QStringList codes;
        for (int r = 1; r <= picker.DataRows(); ++r) codes << picker.GridText(r, 2);
        return codes;
    }

    static QString list(const QString& text) { return "BILLING..sp_VELK_SearchDepartment '1','" + text + "'"; }
};

TEST_F(frmARSearcherTest, ADepartmentCodeIsTakenAtOnce) {
    scripted->onAnyModal([](QWidget*) { ADD_FAILURE() << "the picker was shown"; });
    clsSearchDepartment department;
    ASSERT_TRUE(department.SearchDepartment("cc"));
    EXPECT_EQ(department.code(), "CC");
    EXPECT_EQ(department.Description(), "CREDIT AND COLLECTION");
    EXPECT_EQ(sent(), QStringList{"BILLING..sp_VELK_SearchDepartment '0','cc'"});
}

TEST_F(frmARSearcherTest, AnUnknownCodeListsTheDepartmentsOfTheTextAndTypingNarrowsThem) {
    QStringList typed;
    scripted->onModal("frmARSearcher", [&](QWidget*) {
        EXPECT_EQ(picker.windowTitle(), "List of Departments");
        EXPECT_EQ(picker.lblTitle->text(), "List of Departments");
        EXPECT_EQ(picker.lblSTitle->text(), "List of Departments");
        EXPECT_EQ(picker.lblHospital->text(), "TARVEN DEMO MEDICAL CENTER");
        EXPECT_EQ(codesListed(), (QStringList{"ACCT", "AD"}));
        EXPECT_EQ(picker.GridText(0, 1), "Description");
        EXPECT_EQ(picker.grdDispWindow->columnWidth(1), ColumnPixels(picker.grdDispWindow, 4150));
        EXPECT_EQ(picker.txtSearchStr->text(), "A");  // the text typed is carried in, selected
        EXPECT_EQ(picker.txtSearchStr->selectedText(), "A");
        sent();
        QTest::keyClicks(picker.txtSearchStr, " b");
        typed = sent();
        EXPECT_EQ(picker.txtSearchStr->text(), " B");
        EXPECT_EQ(codesListed(), QStringList{"BILL"});
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Return);
    });
    clsSearchDepartment department;
    ASSERT_TRUE(department.SearchDepartment("A"));
    EXPECT_EQ(typed, (QStringList{list(""), list("B")}));  // the box's text, trimmed
    EXPECT_EQ(department.code(), "BILL");
    EXPECT_EQ(department.Description(), "BILLING");
    EXPECT_EQ(picker.code(), "");  // the list has no third column
    for (const QString& never : {picker.CollectorID(), picker.Barangay(), picker.CollectorName(), picker.FunctionType(),
                                 picker.ApprovedByID()})
        EXPECT_EQ(never, "");
}

TEST_F(frmARSearcherTest, EnterChoosesTheTopVisibleRowAndMovingCopiesWithoutListing) {
    scripted->onModal("frmARSearcher", [&](QWidget*) {
        // A click on a lower row, then Enter in the box: the top row is taken.
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Down);
        EXPECT_EQ(picker.focusWidget(), picker.grdDispWindow);
        sent();
        QTest::keyClick(picker.grdDispWindow, Qt::Key_Down);
        EXPECT_EQ(picker.txtSearchStr->text(), "ADMITTING");
        EXPECT_TRUE(sent().isEmpty());
        picker.txtSearchStr->setFocus();
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Return);
    });
    clsSearchDepartment department;
    ASSERT_TRUE(department.SearchDepartment("A"));
    EXPECT_EQ(department.code(), "ACCT");
    EXPECT_EQ(picker.ResultCode(), "ACCT");
    EXPECT_EQ(picker.Description(), "ACCOUNTING");

    // Third columns come back as code; a double-click chooses.
    scripted->onModal("frmARSearcher", [&](QWidget*) { doubleClickRow(picker.grdDispWindow, 1, 1); });
    picker.SearchCaption("Codes");
    picker.Criteria("");
    picker.Query("Select Department as Name, DepartmentID as Code, 'X' + DepartmentID as Third From Build_File..tbCoDepartment "
                 "Where Department Like '##%' Order By Department");
    picker.Show();
    EXPECT_EQ(picker.ResultCode(), "AD");
    EXPECT_EQ(picker.Description(), "ADMITTING");
    EXPECT_EQ(picker.code(), "XAD");
}

TEST_F(frmARSearcherTest, LeavingWithoutAChoiceKeepsTheLastDepartment) {
    clsSearchDepartment department;
    ASSERT_TRUE(department.SearchDepartment("LAB"));
    const std::function<void()> leave[] = {
        [&] { QTest::keyClick(picker.grdDispWindow, Qt::Key_Escape); },
        [&] { QTest::mouseClick(picker.cmdCancel, Qt::LeftButton); },
        [] {},  // the close box
    };
    for (const auto& how : leave) {
        scripted->onModal("frmARSearcher", [&](QWidget*) {
            EXPECT_TRUE(picker.cmdSelect->isEnabled());
            how();
        });
        EXPECT_FALSE(department.SearchDepartment("B"));
        EXPECT_FALSE(picker.Valid());
        EXPECT_EQ(department.code(), "LAB");
        EXPECT_EQ(department.Description(), "LABORATORY");
    }
}

TEST_F(frmARSearcherTest, NothingListedLeavesSelectDisabledAndEnterMovesOn) {
    scripted->onModal("frmARSearcher", [&](QWidget*) {
        EXPECT_EQ(picker.grdDispWindow->rowCount(), 0);
        EXPECT_FALSE(picker.cmdSelect->isEnabled());
        picker.txtSearchStr->setFocus();
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Return);
        EXPECT_TRUE(picker.isVisible());
        EXPECT_NE(picker.focusWidget(), picker.txtSearchStr);
        // The apostrophe cannot be typed; the opener's text went in as a value.
        picker.txtSearchStr->setFocus();
        QTest::keyClicks(picker.txtSearchStr, "o'b");
        EXPECT_EQ(picker.txtSearchStr->text(), "OB");
        QTest::mouseClick(picker.cmdCancel, Qt::LeftButton);
    });
    clsSearchDepartment department;
    EXPECT_FALSE(department.SearchDepartment("Z'"));
    EXPECT_EQ(sent().mid(0, 2), (QStringList{"BILLING..sp_VELK_SearchDepartment '0','Z'''", list("Z''")}));
}

// Select with rows listed but none of them current is answered, and the list stays open.
TEST_F(frmARSearcherTest, SelectWithNoRowChosenSaysSo) {
    bool stayedOpen = false;
    scripted->onModal("frmARSearcher", [&](QWidget*) {
        ASSERT_GT(picker.DataRows(), 0);
        picker.grdDispWindow->setCurrentCell(-1, -1);
        picker.cmdSelect->click();
        EXPECT_EQ(scripted->lastMessage().text, "Please select a row from the list, or Cancel.");
        stayedOpen = picker.isVisible();
    });
    clsSearchDepartment department;
    EXPECT_FALSE(department.SearchDepartment("A"));
    EXPECT_TRUE(stayedOpen);
}

TEST_F(frmARSearcherTest, ACodeOfSeveralDepartmentsIsNoDepartment) {
    db.Define("Billing", "CREATE PROCEDURE sp_VELK_SearchDepartment\n    @Mode varchar(1),\n    @Search varchar(100)\nAS\nBEGIN\n"
                         "    SELECT DepartmentID AS code, Department AS Description FROM Build_File..tbCoDepartment\n"
                         "    WHERE DepartmentID LIKE @Search + '%'\nEND\n");
    scripted->onAnyModal([](QWidget*) { ADD_FAILURE() << "the picker was shown"; });
    clsSearchDepartment department;
    ASSERT_TRUE(department.SearchDepartment("CC"));
    EXPECT_FALSE(department.SearchDepartment("A"));
    EXPECT_EQ(department.code(), "CC");
}

}  // namespace
}  // namespace ar::test
