// The company viewer: its list, the record panel, the search by name or code, and the
// paging of its search box. The list search itself is tested with the doctor window.
#include "shell/ModTestFixture.h"
#include "support/QtPrinting.h"

#include "lookups/ListSearch.h"
#include "masterfiles/frmCompanyBF.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>


namespace ar::test {
namespace {

class CompanyViewer : public SignedInTest {
protected:
    void TearDown() override {
        scripted->clearModalHooks();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        SignedInTest::TearDown();
    }

    // Thirty companies "COMPANY 01" to "COMPANY 30" (codes C01 to C30), and two more.
    void addCompanies() {
        QStringList values;
        for (int i = 1; i <= 30; ++i)
            values << QString("('C%1', 'COMPANY %1', 'A')").arg(i, 2, 10, QChar('0'));
        db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Status) VALUES " + values.join(", "), "Build_File");
        db.Run("INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('HMO', 'HEALTH PLANS')", "Build_File");
        db.Run("INSERT INTO Build_File..tbcoAddress (ZipCode, Town, Province) VALUES ('4217', 'LIPA', 'BATANGAS')", "Build_File");
        db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Status, BusinessClassID, Housestreet, ZipCode, TIN, "
               "Officer, CreditLimit, CompanyDiscount) VALUES ('H1', 'HEALTHWAY', 'a  ', 'HMO', '1 MAIN ST', '4217', "
               "'123-456', 'DR. O''HARA', 50000, 2.5), ('H2', 'HEALTHY LIVES', 'I', NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
               "Build_File");
        db.ClearLog();
    }

    void open(const std::function<void(frmCompanyBF&)>& steps) {
        bool ran = false;
        scripted->onModal("frmCompanyBF", [&](QWidget* w) {
            ran = true;
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            steps(*static_cast<frmCompanyBF*>(w));
        });
        mnuCompanyInfo_Click();
        ASSERT_TRUE(ran);
    }

    static int row(frmCompanyBF& w) { return w.Grid1->currentRow() + 1; }
};

TEST_F(CompanyViewer, AnEmptyFileIsTold) {
    open([&](frmCompanyBF& w) {
        EXPECT_EQ(scripted->lastMessage().text, "The company build file has no records.");
        EXPECT_EQ(scripted->lastMessage().title, "Notification");
        EXPECT_EQ(w.Grid1->rowCount(), 0);
    });
}

TEST_F(CompanyViewer, TheListAndTheRecordOfTheChosenCompany) {
    addCompanies();
    open([&](frmCompanyBF& w) {
        EXPECT_EQ(w.windowTitle(), "Company");
        EXPECT_EQ(w.Grid1->columnCount(), 5);
        EXPECT_EQ(w.Grid1->horizontalHeaderItem(3)->text(), "Business Class");
        EXPECT_EQ(w.Grid1->columnWidth(0), 0);
        EXPECT_EQ(row(w), 1);
        EXPECT_EQ(w.lblRecordNum->text(), "[1]  out of  [32]");
        EXPECT_EQ(w.lblMode->text(), "( VIEW )");
        EXPECT_EQ(w.txtCompany->text(), "");  // nothing shown before a choice
        EXPECT_FALSE(w.fraCompany->isEnabled());
        EXPECT_FALSE(w.cmdCancel->isVisible());

        // Typing by name: the record follows each character, Enter does not fetch it.
        w.txtSearch->setFocus();
        QTest::keyClicks(w.txtSearch, "healthw");
        EXPECT_EQ(w.txtSearch->text(), "HEALTHW");
        EXPECT_EQ(w.txtAccountNum->text(), "H1");
        EXPECT_EQ(w.txtClass->text(), "HEALTH PLANS");
        EXPECT_EQ(w.txtProvince->text(), "BATANGAS");
        EXPECT_EQ(w.txtOfficer->text(), "DR. O'HARA");
        EXPECT_EQ(w.txtDiscount->text(), "2.5");
        EXPECT_TRUE(w.chkActive->isChecked());  // " a  " is active
        db.ClearLog();
        QTest::keyClick(w.txtSearch, Qt::Key_Return);
        EXPECT_TRUE(db.Log().isEmpty());

        // A further character that matches no name leaves the selection.
        QTest::keyClick(w.txtSearch, Qt::Key_Z);
        EXPECT_EQ(w.txtAccountNum->text(), "H1");

        // By code the text must equal a whole code.
        w.txtSearch->clear();
        w.ChkCode->setChecked(true);
        QTest::keyClicks(w.txtSearch, "h");
        EXPECT_EQ(w.txtAccountNum->text(), "H1");  // "H" is no code: the selection stays
        QTest::keyClicks(w.txtSearch, "2");
        EXPECT_EQ(w.txtAccountNum->text(), "H2");
        EXPECT_FALSE(w.chkActive->isChecked());

        // The list's letter key jumps by initial; with Shift it does not.
        w.Grid1->setFocus();
        QTest::keyClick(w.Grid1, Qt::Key_H);
        EXPECT_EQ(row(w), 31);
        QTest::keyClick(w.Grid1, Qt::Key_C, Qt::ShiftModifier);
        EXPECT_EQ(row(w), 31);
        QTest::keyClick(w.Grid1, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
}

// Opened again, the window shows nothing of the company shown before: every field is empty,
// the search box too, and "Code" is unchecked.
TEST_F(CompanyViewer, OpenedAgainNothingOfTheLastCompanyStays) {
    addCompanies();
    db.Run("UPDATE Build_File..tbCoCompany SET ContactPerson = 'ANA REYES', Position = 'HR HEAD' WHERE AccountNum = 'H1'", "Build_File");
    open([&](frmCompanyBF& w) {
        w.txtSearch->setFocus();
        QTest::keyClicks(w.txtSearch, "healthw");
        ASSERT_EQ(w.txtContactPerson->text(), "ANA REYES");
        ASSERT_FALSE(w.txtCreditLimit->text().isEmpty());
        w.ChkCode->setChecked(true);
        QTest::keyClick(w.txtSearch, Qt::Key_Escape);
    });
    open([&](frmCompanyBF& w) {
        for (QLineEdit* box : w.fraCompany->findChildren<QLineEdit*>()) EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
        EXPECT_FALSE(w.chkActive->isChecked());
        EXPECT_EQ(w.txtSearch->text(), "");
        EXPECT_FALSE(w.ChkCode->isChecked());
        QTest::keyClick(w.Grid1, Qt::Key_Escape);
    });
}

TEST_F(CompanyViewer, TheSearchBoxPagesElevenRows) {
    addCompanies();
    open([&](frmCompanyBF& w) {
        const struct {
            int from;
            Qt::Key key;
            int to;
        } cases[] = {
            {13, Qt::Key_PageUp, 1}, {14, Qt::Key_PageUp, 3}, {1, Qt::Key_PageDown, 12}, {20, Qt::Key_PageDown, 31},
            {21, Qt::Key_PageDown, 32}, {2, Qt::Key_Up, 1}, {32, Qt::Key_Down, 32},
        };
        w.txtSearch->setFocus();
        for (const auto& c : cases) {
            w.list().SelectRow(c.from, false);
            QTest::keyClick(w.txtSearch, c.key);
            EXPECT_EQ(row(w), c.to) << c.from << " " << c.key;
            EXPECT_EQ(w.lblRecordNum->text(), QString("[%1]  out of  [32]").arg(c.to));
        }
        EXPECT_EQ(w.GetNextCompanyID(), 33);
        // The hidden Cancel goes back to the company the fields showed.
        w.list().SelectRow(5, false);
        w.cmdRefresh_Click();
        EXPECT_EQ(w.txtAccountNum->text(), "C05");
        w.txtAccountNum->setEnabled(false);
        w.cmdCancel_Click();
        EXPECT_EQ(row(w), 5);
        EXPECT_EQ(w.lblMode->text(), "( VIEW)");
        EXPECT_FALSE(w.cmdCancel->isEnabled());
    });
}

}  // namespace
}  // namespace ar::test
