// The employees' department update: its two code pairs and the save.
#include "DeductionsTestSupport.h"

#include "deductions/frmUpdateDepartment.h"

#include <QTableWidget>

namespace ar::test {
namespace {

using W = frmUpdateDepartment;

class UpdateDepartmentWindow : public DeductionsTest {
protected:
    void SetUp() override {
        DeductionsTest::SetUp();
        db.Run("INSERT INTO Build_File..tbCoDepartment (DepartmentID, Department) VALUES ('CC', 'CREDIT AND COLLECTION'), "
               "('CS', 'CENTRAL SUPPLY'), ('BILL', 'BILLING')",
               "Build_File");
        db.ClearLog();
    }

    void open(const std::function<void(W&)>& steps) {
        bool ran = false;
        scripted->onModal("frmUpdateDepartment", [&](QWidget*) {
            ran = true;
            steps(W::instance());
        });
        mnuEmpDept_Click();
        ASSERT_TRUE(ran);
    }
    // The company pick list of the billing component closes without a choice.
    void pickListCancels() {
        scripted->onModal("frmSearchCompanyAccount", [](QWidget*) {});
    }
    static QString pair(const QList<QLineEdit*>& boxes) { return boxes[0]->text() + "|" + boxes[1]->text(); }
};

TEST_F(UpdateDepartmentWindow, EachPairTakesItsCodeLooksItUpOrRefusesIt) {
    pickListCancels();
    scripted->onModal("frmARSearcher", [](QWidget*) {});
    open([&](W& w) {
        const QString missing = "Account Code does not exist...|16|";
        const struct {
            const char* typed;
            bool passes;
            const char* boxes;
            QStringList messages;
        } accounts[] = {
            {"12345", true, "12345|KEPT", {}},  // a number is taken as typed
            {" emp001", true, "EMP001|DELA ROSA, MARIO", {}},
            {"hmo001", true, "HMO001|MEDICARD", {}},  // any account the look-up finds, an employee's or not
            {"NOSUCH", false, "|", {missing}},
            {"", false, "|", {missing}},
        };
        for (const auto& c : accounts) {
            w.txtAccount[0]->setText(c.typed);
            w.txtAccount[1]->setText("KEPT");
            EXPECT_EQ(w.AccountCheck(), c.passes) << c.typed;
            EXPECT_EQ(pair(w.txtAccount), c.boxes) << c.typed;
            EXPECT_EQ(shown(), c.messages) << c.typed;
        }
        const struct {
            const char* typed;
            bool passes;
            const char* boxes;
        } departments[] = {
            {"cc", true, "CC|CREDIT AND COLLECTION"},
            {"123", false, "|"},  // looked up even when numeric
            {"", false, "|"},
        };
        for (const auto& c : departments) {
            w.txtDepartment[0]->setText(c.typed);
            EXPECT_EQ(w.DepartmentCheck(), c.passes) << c.typed;
            EXPECT_EQ(pair(w.txtDepartment), c.boxes) << c.typed;
            EXPECT_EQ(shown(), c.passes ? QStringList{} : QStringList{"Account Code does not exist...|16|"}) << c.typed;
        }
    });
}

TEST_F(UpdateDepartmentWindow, LeavingABoxChecksIt) {
    pickListCancels();
    open([&](W& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.txtAccount[0]->setFocus();
        QTest::keyClicks(w.txtAccount[0], "emp002");
        QTest::keyClick(w.txtAccount[0], Qt::Key_Return);  // Enter moves on as Tab does
        EXPECT_EQ(pair(w.txtAccount), "EMP002|VILLANUEVA, LIZA");
        EXPECT_FALSE(w.txtAccount[0]->hasFocus());
        w.txtDepartment[0]->setFocus();
        QTest::keyClicks(w.txtDepartment[0], "zz'");
        EXPECT_EQ(w.txtDepartment[0]->text(), "ZZ");
        scripted->onModal("frmARSearcher", [](QWidget*) {});
        QTest::keyClick(w.txtDepartment[0], Qt::Key_Tab);
        EXPECT_EQ(shown(), QStringList{"Account Code does not exist...|16|"});
        EXPECT_EQ(pair(w.txtDepartment), "|");
    });
}

// Save sends the two boxes as they stand, checked or not, and says "updated" only when the
// server took them: it refuses an account or a department it does not hold, an empty one
// included, and the department stored stays as it was.
TEST_F(UpdateDepartmentWindow, SaveSendsTheBoxesAndTheServerRefusesWhatItDoesNotHold) {
    db.Run("UPDATE Build_File..tbCoCompany SET DepartmentID = 'CC' WHERE AccountNum = 'EMP001'", "Build_File");
    const struct {
        const char *what, *account, *department, *refusal;
    } refused[] = {
        {"both boxes empty", "", "", "Account Code does not exist..."},
        {"no department", "EMP001", "", "Department Code does not exist..."},
        {"a department not on file", "EMP001", "ZZ", "Department Code does not exist..."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        open([&](W& w) {
            w.txtAccount[0]->setText(c.account);
            w.txtDepartment[0]->setText(c.department);
            sent();
            w.optOptions_Click(0);
            EXPECT_EQ(sent().filter("UpdateEmployeesDepartment"),
                      QStringList{QString("Billing..sp_VELK_UpdateEmployeesDepartment '%1', '%2'").arg(c.account, c.department)});
            const QStringList messages = shown();
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith(QString(c.refusal) + "|16")) << messages[0].toStdString();
            EXPECT_TRUE(w.isVisible());
            w.optOptions_Click(1);
        });
        EXPECT_EQ(db.Scalar("SELECT DepartmentID FROM Build_File..tbCoCompany WHERE AccountNum = 'EMP001'").toString(), "CC");
    }
    // An account number is taken as typed and reaches the server, which refuses one that is
    // not on file: nothing is stored.
    open([&](W& w) {
        w.txtAccount[0]->setText("12345");
        w.txtDepartment[0]->setText("CS");
        w.optOptions_Click(0);
        const QStringList messages = shown();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("Account Code does not exist...|16")) << messages[0].toStdString();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(db.Count("Build_File..tbCoCompany WHERE DepartmentID = 'CS'"), 0);
    // An account on file is updated, an employee's or not, typed as a number or found; the
    // department is stored as the department file holds its code.
    db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, Status, isEmployee) VALUES ('20001', 'ACME', 'C', 'A', 0)",
           "Build_File");
    for (const char* account : {"EMP001", "HMO001", "20001"}) {
        SCOPED_TRACE(account);
        open([&](W& w) {
            w.txtAccount[0]->setText(account);
            w.txtDepartment[0]->setText("bill");
            sent();
            w.optOptions_Click(0);
            EXPECT_EQ(sent().last(), QString("Billing..sp_VELK_UpdateEmployeesDepartment '%1', 'bill'").arg(account));
            EXPECT_EQ(shown(), QStringList{"Department was successfully updated.|64|"});
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(db.Scalar(QString("SELECT DepartmentID FROM Build_File..tbCoCompany WHERE AccountNum = '%1'").arg(account)).toString(),
                  "BILL");
    }
    // Cancel changes nothing.
    open([&](W& w) {
        EXPECT_EQ(pair(w.txtAccount) + pair(w.txtDepartment), "||");
        w.txtAccount[0]->setText("EMP002");
        w.optOptions_Click(1);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_TRUE(db.Scalar("SELECT DepartmentID FROM Build_File..tbCoCompany WHERE AccountNum = 'EMP002'").isNull() ||
                db.Scalar("SELECT DepartmentID FROM Build_File..tbCoCompany WHERE AccountNum = 'EMP002'").toString().isEmpty());
}

}  // namespace
}  // namespace ar::test
