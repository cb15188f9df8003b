// The general picker and the account picker of transaction entry, driven headless.
#include "LookupTestSupport.h"
#include "lookups/clsMultipleCompany.h"
#include "lookups/frmSearchCompany.h"
#include "platform/vb/VbError.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace ar::test {
namespace {

class frmSearchCompanyTest : public LookupTest {
protected:
    frmSearchCompany& picker = frmSearchCompany::instance();

    void SetUp() override {
        LookupTest::SetUp();
        db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES "
               "('A100', 'ACME CORP'), ('A200', 'ABBOTT INC'), ('B300', 'BETA HMO'), ('O400', 'O''BRIEN TRADING')");
        db.ClearLog();
    }

    void open(const QString& query, const QString& criteria = {}) {
        picker.SearchCaption("Companies");
        picker.Criteria(criteria);
        picker.Query(query);
        picker.Show();
    }

    QStringList listed() const {
        QStringList rows;
        for (int i = 0; i < picker.lvwDispWindow->topLevelItemCount(); ++i)
            rows << picker.lvwDispWindow->topLevelItem(i)->text(1);
        return rows;
    }

    static constexpr const char* kByName =
        "select Company, AccountNum as code from Build_File..tbCoCompany where Company like '##%' order by Company";
};

TEST(frmSearchCompanyStatement, MarkersTakeTheCriteriaAsAValue) {
    struct Case { const char* query; const char* criteria; const char* sent; } cases[] = {
        {"x '##' and '##'", "AB", "x 'AB' and 'AB'"},
        {"x '##' and '##'", "", "x '' and ''"},
        {"no marker", "AB", "no marker"},
        {"x '###'", "Z", "x 'Z#'"},                      // one pass from the left
        {"x '##%'", "O'B", "x 'O''B%'"},                  // typed apostrophes stay inside the literal
        {"x '##'", "' or 1=1 --", "x ''' or 1=1 --'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frmSearchCompany::BuildStatement(c.query, c.criteria), QString(c.sent)) << c.query;
}

TEST_F(frmSearchCompanyTest, TypingUpperCasesReloadsPerChangeAndEnterConfirms) {
    QStringList seen;
    scripted->onModal("frmSearchCompany", [&](QWidget*) {
        EXPECT_EQ(picker.windowTitle(), "Companies");
        EXPECT_EQ(picker.lblTitle->text(), "Companies");
        EXPECT_EQ(picker.lblHospital->text(), "");
        EXPECT_EQ(listed(), (QStringList{"A200", "A100", "B300", "O400"}));
        sent();
        QTest::keyClicks(picker.txtSearchStr, "o'b");
        EXPECT_EQ(picker.txtSearchStr->text(), "O'B");
        seen = sent();
        EXPECT_EQ(listed(), QStringList{"O400"});
        // Moving the caret changes no text: nothing is run until the text changes again.
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Left);
        EXPECT_TRUE(sent().isEmpty());
        QTest::keyClick(picker.txtSearchStr, Qt::Key_End);
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Backspace);
        EXPECT_EQ(sent().size(), 1);
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Return);
    });
    open(kByName);
    EXPECT_EQ(seen, (QStringList{
                        "select Company, AccountNum as code from Build_File..tbCoCompany where Company like 'O%' order by Company",
                        "select Company, AccountNum as code from Build_File..tbCoCompany where Company like 'O''%' order by Company",
                        "select Company, AccountNum as code from Build_File..tbCoCompany where Company like 'O''B%' order by Company",
                    }));
    EXPECT_TRUE(picker.Valid());
    EXPECT_EQ(picker.ResultCode(), "O400");
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(frmSearchCompanyTest, DoubleClickConfirmsThatRow) {
    scripted->onModal("frmSearchCompany", [&](QWidget*) { doubleClickRow(picker.lvwDispWindow, 2); });
    open(kByName);
    EXPECT_TRUE(picker.Valid());
    EXPECT_EQ(picker.ResultCode(), "B300");
}

// Esc leaves nothing: OK and Cancel are the picker's only ways out, wherever the focus is.
TEST_F(frmSearchCompanyTest, EscLeavesNothingAndCancelLeavesWithoutAChoice) {
    for (const char* focus : {"txtSearchStr", "lvwDispWindow", "cmdSelect"}) {
        bool stayed = false;
        scripted->onModal("frmSearchCompany", [&](QWidget*) {
            auto* target = picker.findChild<QWidget*>(QString::fromLatin1(focus));
            ASSERT_TRUE(target);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            stayed = picker.isVisible();
            QTest::mouseClick(picker.cmdCancel, Qt::LeftButton);
        });
        open(kByName);
        EXPECT_TRUE(stayed) << focus;
        EXPECT_FALSE(picker.Valid()) << focus;
    }
}

TEST_F(frmSearchCompanyTest, AnEmptyListCanOnlyBeCancelledAndKeepsTheEarlierCode) {
    scripted->onModal("frmSearchCompany", [&](QWidget*) { QTest::keyClick(picker.lvwDispWindow, Qt::Key_Return); });
    open(kByName, "ABB");
    ASSERT_TRUE(picker.Valid());
    ASSERT_EQ(picker.ResultCode(), "A200");

    scripted->onModal("frmSearchCompany", [&](QWidget*) {
        EXPECT_FALSE(picker.cmdSelect->isEnabled());
        EXPECT_FALSE(picker.fraDispWinFrame->isEnabled());
        QTest::keyClick(picker.txtSearchStr, Qt::Key_Return);
        EXPECT_TRUE(picker.isVisible());
        QTest::mouseClick(picker.cmdCancel, Qt::LeftButton);
    });
    open(kByName, "ZZZ");
    EXPECT_FALSE(picker.Valid());
    EXPECT_EQ(picker.ResultCode(), "A200");
    // The inputs are for writing only.
    EXPECT_EQ(picker.SearchCaption(), "");
    EXPECT_EQ(picker.Query(), "");
    EXPECT_EQ(picker.Criteria(), "");
}

TEST_F(frmSearchCompanyTest, ClosingItAnyOtherWayIsACancel) {
    scripted->onModal("frmSearchCompany", [&](QWidget*) { QTest::keyClick(picker.lvwDispWindow, Qt::Key_Return); });
    open(kByName);
    ASSERT_TRUE(picker.Valid());
    scripted->onModal("frmSearchCompany", [](QWidget*) {});  // the scripted Ui closes it
    open(kByName);
    EXPECT_FALSE(picker.Valid());
}

TEST_F(frmSearchCompanyTest, ARowWithoutCodeFailsTheShowingAndShowsNothing) {
    scripted->onModal("frmSearchCompany", [](QWidget*) { ADD_FAILURE() << "shown"; });
    EXPECT_THROW(open("select 'X' as Company, NULL as code"), VbError);
    EXPECT_THROW(open("select Company from Nowhere..tbNothing"), DbError);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_FALSE(picker.IsLoaded());
}

class clsMultipleCompanyTest : public frmSearchCompanyTest {
protected:
    void SetUp() override {
        frmSearchCompanyTest::SetUp();
        db.Run("INSERT INTO Billing..tbVelkMaster (IDNum, AccountNum) VALUES ('5001', 'A100')");
        db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1) "
               "VALUES ('5001', 'A100', 'H0042')");
        db.ClearLog();
    }
};

TEST_F(clsMultipleCompanyTest, ThePickedAccountIsResolvedFromTheAccountsFile) {
    struct Case { int row; const char* account; const char* company; } cases[] = {
        {0, "A100", "ACME CORP"},
        {1, "H0042", "PERSONAL"},  // no row in the accounts file: the patient himself
    };
    for (const auto& c : cases) {
        scripted->onModal("frmSearchCompany", [&](QWidget*) {
            EXPECT_EQ(picker.windowTitle(), "Companies");
            doubleClickRow(picker.lvwDispWindow, c.row);
        });
        clsMultipleCompany account;
        ASSERT_TRUE(account.Validate("5001"));
        EXPECT_EQ(account.AccountNum(), c.account);
        EXPECT_EQ(account.Company(), c.company);
        EXPECT_EQ(sent(), (QStringList{"billing..sp_Velk_SearchMultipleCompany '5001'",
                                       QString("select * from BUILD_FILE..tbCoCompany where AccountNum = '%1'").arg(c.account)}));
    }
}

TEST_F(clsMultipleCompanyTest, ACancelledPickKeepsTheValues) {
    scripted->onModal("frmSearchCompany", [&](QWidget*) { QTest::mouseClick(picker.cmdCancel, Qt::LeftButton); });
    clsMultipleCompany account;
    account.AccountNum("OLD");
    account.Company("OLD CO");
    EXPECT_FALSE(account.Validate("50'01"));
    EXPECT_EQ(account.AccountNum(), "OLD");
    EXPECT_EQ(account.Company(), "OLD CO");
    EXPECT_EQ(sent(), QStringList{"billing..sp_Velk_SearchMultipleCompany '50''01'"});
}

}  // namespace
}  // namespace ar::test
