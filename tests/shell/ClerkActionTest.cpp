// One clerk action's waits for another copy of the program share one bound, counted from the
// action: two copies on a data folder on disk, the waits counted on the test's own clock.
#include "ShellTestSupport.h"
#include "shell/ClerkActions.h"
#include "shell/clsPatientList.h"
#include "support/LockWaitClock.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

using namespace ar;
using namespace ar::test;

namespace {

class ClerkActionTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        { EmbeddedServer made(folder.path(), cs(), false); }
        copy = std::make_shared<EmbeddedServer>(folder.path(), cs(), false);
        adoptConnection(copy);
        copy->Execute("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, DepartmentID, "
                      "CanEditUserSettings) VALUES ('DEMO', 'USER', 'DEMO', '', '" +
                      HashPassword("demo", PasswordHashCost::Minimal) + "', '7', 0)");
        copy->Execute("INSERT INTO Billing..tbFinancialUserSettings (UserID, FormType, Verify, Reports, PatientLedger) "
                      "VALUES ('DEMO', '3', 1, 1, 1)");
        copy->Execute("INSERT INTO Billing..tbBilling_UserLogin (LogSequence, EmployeeID, Module, Remarks) "
                      "VALUES (1, 'DEMO', 'LogIn (VELK):', '')");
        gCurrentUser = signedIn("DEMO", "demo", cs());
        gEmployeeCode = "DEMO";
        InstallClerkActions();
        ClerkAction::EndAll();
    }
    void TearDown() override {
        WaitClock::set(nullptr);
        ShellTest::TearDown();
    }
    QString cs() const { return "Embedded=" + folder.path(); }
    QString file(const char* name) const { return QDir(folder.path()).filePath(name); }
    static void activate(frmMain& window) {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activation);
    }
    QString remarks() {
        return copy->Execute("Select Remarks From Billing..tbBilling_UserLogin Where LogSequence = 1").Text("Remarks");
    }

    QTemporaryDir folder;
    std::shared_ptr<LockWaitClock> clock = LockWaitClock::install();
    std::shared_ptr<EmbeddedServer> copy;
};

// With another copy writing its save all along, the clerk types an account and Enter: the
// window's read is refused when the bound is spent, and a message box tells it. The clerk's OK
// closes the box and brings back the main window, whose rights are read again: that read is
// part of the same action and is refused at once, leaving the rights as they were, with no
// second message. The clerk's next Enter is an action of its own, refused after its own bound.
TEST_F(ClerkActionTest, ARefusalAfterAMessageBoxComesWithinTheBoundOfTheNextKey) {
    frmMain& window = frmMain::instance();
    activate(window);
    ASSERT_TRUE(window.menuItem("mnuVerification")->isEnabled());

    QWidget ledger;
    auto* account = new QLineEdit(&ledger);
    ledger.show();
    struct Refusal {
        qint64 waitedFromTheKey = -1;
        qint64 waitedAfterTheBox = -1;
    };
    std::vector<Refusal> refusals;
    qint64 keyAt = 0;
    QObject::connect(account, &QLineEdit::returnPressed, [&] {
        Refusal refusal;
        try {
            SQLConnection()->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill WHERE IDNum = '" + account->text() + "'");
        } catch (const DbError& e) {
            refusal.waitedFromTheKey = clock->waited() - keyAt;
            QMessageBox box(QMessageBox::Critical, "Tarvenar", e.Description(), QMessageBox::Ok, &ledger);
            QTimer::singleShot(0, &box, [&box] { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); });
            box.exec();
            activate(window);  // the box gone, the desktop gives the main window back
            refusal.waitedAfterTheBox = clock->waited() - keyAt;
        }
        refusals.push_back(refusal);
    });

    HeldFile otherCopy(file("Billing.db"), "BEGIN EXCLUSIVE");
    for (int key = 0; key < 2; ++key) {
        account->setText("26090");
        keyAt = clock->waited();
        QTest::keyClick(account, Qt::Key_Return);
    }
    ASSERT_EQ(refusals.size(), 2u);
    for (const Refusal& r : refusals) {
        EXPECT_EQ(r.waitedFromTheKey, EmbeddedServer::kLockWaitMs);
        EXPECT_EQ(r.waitedAfterTheBox, EmbeddedServer::kLockWaitMs) << "the rights read after the box waited on";
    }
    EXPECT_TRUE(window.menuItem("mnuVerification")->isEnabled());
    EXPECT_TRUE(window.menuItem("mnuReports")->isEnabled());
    EXPECT_TRUE(scripted->messages().isEmpty()) << "a held read of the rights was told";

    // Let go, the rights are read again at the next activation.
    otherCopy.letGo();
    copy->Execute("UPDATE Billing..tbFinancialUserSettings SET Verify = 0 WHERE UserID = 'DEMO'");
    activate(window);
    EXPECT_FALSE(window.menuItem("mnuVerification")->isEnabled());
    EXPECT_TRUE(window.menuItem("mnuReports")->isEnabled());
}

// The activity log's remark waits with the rest of the action, within the one bound; kept out
// by another copy's save, it is written before the next remark, and one still unwritten when
// the program ends is told.
TEST_F(ClerkActionTest, TheLogWaitsWithinTheActionAndItsRemarkIsNeverDroppedWithoutAWord) {
    ClerkAction::Begin();
    {
        HeldFile writing(file("Billing.db"), "BEGIN EXCLUSIVE");
        clock->letGoAfter(writing, 6000);
        SQLConnection()->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill");
    }
    {
        HeldFile otherSave(file("Billing.db"), "BEGIN IMMEDIATE");
        EXPECT_NO_THROW(PatientList().Update_LogFile("DEMO", "Open Patient Info 26090;"));
        EXPECT_EQ(clock->waited(), EmbeddedServer::kLockWaitMs) << "the log waited past the action's bound";
    }
    EXPECT_EQ(remarks(), "");
    EXPECT_EQ(PatientList().UnwrittenRemarks("DEMO"), "Open Patient Info 26090;");

    ClerkAction::Begin();
    PatientList().Update_LogFile("DEMO", "Open Patient Info 26091;");
    EXPECT_EQ(remarks(), "Open Patient Info 26090;Open Patient Info 26091;");
    EXPECT_EQ(PatientList().UnwrittenRemarks("DEMO"), "");

    frmMain& window = frmMain::instance();
    activate(window);
    ClerkAction::Begin();
    HeldFile otherSave(file("Billing.db"), "BEGIN IMMEDIATE");
    PatientList().Update_LogFile("DEMO", "Open Patient Info 26092;");
    window.close();
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->messages()[0].text,
              "The activity log of DEMO could not be written: the data is locked by another copy of the program. "
              "These remarks are not in it: Open Patient Info 26092;Exit program;");
}

}  // namespace
