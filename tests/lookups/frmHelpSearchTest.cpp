// The item help search: clsHELP's exact look-up and the browse window frmHelpSearch.
#include "LookupTestSupport.h"
#include "lookups/clsHELP.h"
#include "lookups/frmHelpSearch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace ar::test {
namespace {

class frmHelpSearchTest : public LookupTest {
protected:
    frmHelpSearch& window = frmHelpSearch::instance();
    clsHELP help;

    void SetUp() override {
        LookupTest::SetUp();
        db.Run("CREATE TABLE tbTestPackage (code varchar(10), Description varchar(50), RateF money)", "Build_File");
        db.Run("INSERT INTO Build_File..tbTestPackage VALUES ('p1', 'Maternity Package', 15000.5), "
               "('P2', ' MATERNITY 2 ', 20000), ('P3', 'CHECK-UP', 2500), ('P4', 'ANNUAL 2024', 100)");
        db.Run("INSERT INTO Build_File..tbCoExam (RevenueID, ExamID, Description, RateE, RateF) VALUES "
               "('PK', 'P2', 'MATERNITY 2', 1234.5, 1)");
        db.ClearLog();
        help.HelpCaption("Packages");
        help.SQLQuerySearch("select code, Description from Build_File..tbTestPackage order by Description");
    }

    void exact(const QString& typed) {
        help.sqlQuery("select code, Description, RateF from Build_File..tbTestPackage where code = '" +
                      EscapeQuotes(typed) + "' or Description like '" + EscapeQuotes(typed) + "%'");
    }

    int currentRow() const { return window.gridRecord->currentRow(); }
};

TEST_F(frmHelpSearchTest, WhatTheExactStatementFindsIsTakenWithoutTheWindow) {
    scripted->onModal("frmHelpSearch", [](QWidget*) { ADD_FAILURE() << "shown"; });
    exact("p1");
    ASSERT_TRUE(help.Help_FindItem("p1", ""));
    EXPECT_EQ(help.ItemCode(), "p1");  // as the statement returns it
    EXPECT_EQ(help.ItemDescription(), "Maternity Package");
    EXPECT_EQ(help.ItemAmount(), "");
    exact("MATERNITY");  // two rows: the first is taken
    ASSERT_TRUE(help.Help_FindItem("MATERNITY", "PK"));
    EXPECT_EQ(help.ItemCode(), "p1");
    EXPECT_EQ(help.ItemAmount(), "15000.50");
}

TEST_F(frmHelpSearchTest, OtherwiseTheWindowOpensOnTheFirstDescriptionThatBeginsWithTheText) {
    scripted->onModal("frmHelpSearch", [&](QWidget*) {
        EXPECT_EQ(window.windowTitle(), "Help Search");
        EXPECT_EQ(window.lblCaption->text(), "Packages");
        EXPECT_EQ(window.txtSearch->text(), "MATERNITY ");
        EXPECT_EQ(window.gridRecord->rowCount(), 4);
        // Sorted: " MATERNITY 2 ", "ANNUAL 2024", "CHECK-UP", "Maternity Package".
        EXPECT_EQ(currentRow(), 0);  // " MATERNITY 2 " trimmed
        EXPECT_EQ(window.gridRecord->currentColumn(), 1);
        // "#" stands for a digit; a text that matches nothing leaves the row.
        window.txtSearch->setText("ANNUAL ####");
        EXPECT_EQ(currentRow(), 1);
        window.txtSearch->setText("ZZ");
        EXPECT_EQ(currentRow(), 1);
        window.txtSearch->setText("[");  // an unclosed list matches nothing
        EXPECT_EQ(currentRow(), 1);
        QTest::keyClicks(window.txtSearch, "x");
        window.txtSearch->clear();
        QTest::keyClicks(window.txtSearch, "mat");
        EXPECT_EQ(window.txtSearch->text(), "MAT");
        EXPECT_EQ(currentRow(), 0);
        QTest::keyClick(window.txtSearch, Qt::Key_Return);
    });
    exact("maternity ");
    help.sqlQuery("select code, Description, RateF from Build_File..tbTestPackage where 1 = 0");
    ASSERT_TRUE(help.Help_FindItem("maternity ", "PK"));
    EXPECT_EQ(help.ItemCode(), "P2");
    EXPECT_EQ(help.ItemDescription(), "MATERNITY 2");
    EXPECT_EQ(help.ItemAmount(), "1234.50");  // the examination's RateE
    EXPECT_TRUE(window.isSelectOk);
    EXPECT_EQ(sent(), (QStringList{"select code, Description, RateF from Build_File..tbTestPackage where 1 = 0",
                                   "select code, Description from Build_File..tbTestPackage order by Description",
                                   "Build_file.dbo.Help_SearchExams '1', 'PK', 'P2'"}));
}

TEST_F(frmHelpSearchTest, KeysMoveBetweenTheBoxAndTheGridAndDoubleClickSelects) {
    scripted->onModal("frmHelpSearch", [&](QWidget*) {
        QTest::keyClick(window.txtSearch, Qt::Key_Down);
        EXPECT_EQ(window.focusWidget(), window.gridRecord);
        EXPECT_EQ(currentRow(), 0);
        QTest::keyClick(window.gridRecord, Qt::Key_Up);
        EXPECT_EQ(window.focusWidget(), window.txtSearch);
        doubleClickRow(window.gridRecord, 3, 2);
    });
    help.sqlQuery("select code, Description, RateF from Build_File..tbTestPackage where 1 = 0");
    ASSERT_TRUE(help.Help_FindItem("", ""));
    EXPECT_EQ(help.ItemCode(), "P1");  // trimmed and upper-cased by the window
    EXPECT_EQ(help.ItemDescription(), "MATERNITY PACKAGE");
    EXPECT_EQ(window.code(), "P1");
}

TEST_F(frmHelpSearchTest, AnEmptyListCanOnlyBeLeftAndAnswersFalse) {
    help.SQLQuerySearch("select code, Description from Build_File..tbTestPackage where 1 = 0");
    help.sqlQuery("select code, Description, RateF from Build_File..tbTestPackage where 1 = 0");
    const std::function<void()> leave[] = {
        [&] { QTest::mouseClick(window.cmdCancel, Qt::LeftButton); },
        [&] { QTest::keyClick(window.gridRecord, Qt::Key_Escape); },
        [&] { window.close(); },
    };
    for (const auto& how : leave) {
        scripted->onModal("frmHelpSearch", [&](QWidget*) {
            EXPECT_EQ(window.gridRecord->rowCount(), 0);
            QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
            QTest::keyClick(window.txtSearch, Qt::Key_Return);
            EXPECT_TRUE(window.isVisible());
            how();
        });
        help.ItemCode("OLD");
        EXPECT_FALSE(help.Help_FindItem("x", "PK"));
        EXPECT_EQ(help.ItemCode(), "");
        EXPECT_EQ(help.ItemDescription(), "");
        EXPECT_EQ(help.ItemAmount(), "");
        EXPECT_FALSE(window.isSelectOk);
    }
}

TEST_F(frmHelpSearchTest, TheFeeUpdateAndTheSectionTest) {
    // Each fee goes in with every digit money holds, up to its top figure.
    const auto fee = [](const char* text) { return Currency::parse(QString::fromLatin1(text)); };
    EXPECT_TRUE(help.Update_ProfFee("PK", "P'2", fee("1"), fee("2.5"), fee("0.1"), fee("12,345,678,901,234.56"), fee("922,337,203,685,477.58")));
    EXPECT_EQ(sent(), QStringList{"Build_file..sp_Update_ProfFee 'PK',  'P''2',  '1',  '2.5',  '0.1',  '12345678901234.56',  '922337203685477.58' "});
    db.Run("INSERT INTO Build_File..tbCoSection (SectionID, RevenueID, Section) VALUES ('HEM', 'LB', 'HEMATOLOGY')");
    EXPECT_TRUE(help.SectionExists("LB", "HEM"));
    EXPECT_FALSE(help.SectionExists("XR", "HEM"));
    EXPECT_EQ(sent().first(), "Build_file.dbo.Help_SearchSection '1', 'HEM', 'LB' ");
    EXPECT_EQ(help.GetAmount("PK", "NONE"), "0.00");

    db.Run("DROP TABLE Build_File..tbCoExam");
    EXPECT_FALSE(help.Update_ProfFee("PK", "P2", fee("1"), fee("2"), fee("3"), fee("4"), fee("5")));
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("ERROR"));
    EXPECT_GT(scripted->lastMessage().text.size(), 5);
}

}  // namespace
}  // namespace ar::test
