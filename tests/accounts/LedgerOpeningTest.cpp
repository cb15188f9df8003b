// The ways into the ledger and the stand-by re-login.
#include "LedgerTestSupport.h"

#include "shell/frmStandBy.h"
#include "platform/components/clsCurrentUser.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <QAction>

using namespace ar;
using namespace ar::test;

namespace {

class LedgerOpeningTest : public LedgerTest {
protected:
    void selectRow(const QString& hospNum, const QString& admission, const QString& discharged, const QString& account) {
        SetPatientSearchReader([=] {
            PatientSearchSelection s;
            s.listEnabled = s.hasCurrentRow = true;
            s.row = QStringList{hospNum, admission, "", "", "", "", discharged, "", account};
            return s;
        });
    }
};

// The search list (double-click, Enter, a one-row result), the menu item and the toolbar
// button all open the selected row's ledger, and the ledger right governs each of them.
TEST_F(LedgerOpeningTest, EveryWayInOpensTheSelectedAccountWhenTheRightIsGranted) {
    selectRow("100001", "26001", "01/07/2026", "CO0101");
    frmMain& main = frmMain::instance();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"search list", [] { RequestOpenLedger(); }},
        {"menu item", [&main] { main.menuItem("mnuPatientsLedger")->trigger(); }},
        {"toolbar button", [&main] { main.toolbarButton("PxLedger")->trigger(); }},
    };
    for (bool granted : {true, false}) {
        db.Run(QString("UPDATE tbFinancialUserSettings SET PatientLedger = %1 WHERE UserID = 'CLERK1'").arg(granted ? 1 : 0));
        for (const auto& [name, open] : ways) {
            SCOPED_TRACE(std::string(name) + (granted ? " granted" : " refused"));
            scripted->clearMessages();
            QStringList shown;
            scripted->onModal("frmPatientsLedger", [&](QWidget* w) {
                auto& l = *static_cast<frmPatientsLedger*>(w);
                shown << l.txtIDNum->text() + "/" + l.AccountNum();
            });
            // The main window's item follows the right too, but the command is run as it stands.
            main.menuItem("mnuPatientsLedger")->setEnabled(true);
            main.toolbarButton("PxLedger")->setEnabled(true);
            open();
            EXPECT_EQ(shown, granted ? QStringList{"26001/CO0101"} : QStringList{});
            if (!granted) {
                EXPECT_EQ(scripted->lastMessage().text, "You are not allowed to open the patient's ledger.");
                EXPECT_EQ(scripted->lastMessage().title, "Notification");
            }
        }
    }
    EXPECT_EQ(gSelHospNum, "100001");
    EXPECT_EQ(gSelAccountNum, "CO0101");
}

TEST_F(LedgerOpeningTest, WithoutASelectionNothingOpens) {
    SetPatientSearchReader(nullptr);
    bool shown = false;
    scripted->onModal("frmPatientsLedger", [&](QWidget*) { shown = true; });
    OpenLedgerOfSelectedPatient();
    EXPECT_FALSE(shown);
    EXPECT_EQ(scripted->lastMessage().text, "Please select patient's record from the grid!\nNote: Be sure you have searched records");
}

// ---------------------------------------------------------------------------------------
// Stand-by

class StandByTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        addUser("CLERK2", "pw2", "GARCIA", "NORA");
        grantLedgerRights("CLERK2");
        // The first user's login row, as start-up writes it.
        db.Run("INSERT INTO tbBilling_UserLogin (LogSequence, EmployeeID, Module, LogInDate, Remarks) "
               "VALUES (7, 'CLERK1', 'LogIn (VELK):', '12/12/2026 08:00', '')");
        gLoginEmployeeCode = "CLERK1";
        frmMain::instance();
    }

    // The next sign-in dialog: this user and password, or Cancel when the user is empty.
    void scriptSignIn(const QString& id, const QString& password) {
        const QString server = db.connection()->ConnectionString();
        scripted->onModal("frmLogin", [=](QWidget* login) {
            if (id.isEmpty()) {
                QTest::mouseClick(login->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
                return;
            }
            login->findChild<QLineEdit*>("txtUserId")->setText(id);
            login->findChild<QLineEdit*>("txtPassword")->setText(password);
            login->findChild<QLineEdit*>("txtServer")->setText(server);
            QTest::mouseClick(login->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        });
    }

    QVariant loginLogOut() { return db.Scalar("Select LogOutDate From tbBilling_UserLogin Where LogSequence = 7"); }
};

TEST_F(StandByTest, AnotherUserTakesOverAndTheFirstUsersLoginRowIsClosed) {
    const auto first = gCurrentUser;
    scripted->onModal("frmStandBy", [&](QWidget* w) {
        auto& standBy = *static_cast<frmStandBy*>(w);
        EXPECT_EQ(standBy.windowTitle(), "Stand By Mode");
        EXPECT_EQ(standBy.vkLabel1->text(), "STAND BY MODE");
        EXPECT_EQ(standBy.vkLabel2->text(), "STAND BY MODE");
        EXPECT_EQ(standBy.cmdOK->text(), "&Unlock");
        // Esc and the close box do not end the stand-by.
        QTest::keyClick(&standBy, Qt::Key_Escape);
        EXPECT_TRUE(standBy.isVisible());
        scriptSignIn("CLERK2", "pw2");
        QTest::mouseClick(standBy.cmdOK, Qt::LeftButton);
        EXPECT_FALSE(standBy.isVisible());
    });
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) {
        l.mnuStandBy->trigger();
        // The ledger goes on, and the next save passes the new user's code.
        l.cmdOptions_Click(13);
    });
    EXPECT_NE(gCurrentUser, first);
    EXPECT_EQ(gCurrentUser->employeecode(), "CLERK2");
    EXPECT_EQ(gEmployeeCode, "CLERK2");
    EXPECT_EQ(frmMain::instance().statusPanel(1)->text(), frmMain::userServerLine("NORA GARCIA", gCurrentUser->ServerName()));
    EXPECT_TRUE(loginLogOut().isValid());
    EXPECT_TRUE(gLoginEmployeeCode.isEmpty());
    EXPECT_EQ(db.Scalar("Select UserID From tbVelkMaster Where IDNum = '26001'").toString(), "CLERK2");
}

// Signed in on one server with the ledger open: the stand-by's sign-in offers that server,
// and one typed in its place is refused before anything is opened there.
TEST_F(StandByTest, TheSignInOffersTheServerInUseAndKeepsItWhileWindowsAreOpen) {
    const QString inUse = gCurrentUser->SQLConnection()->ConnectionString();
    QTemporaryDir other;
    const QString elsewhere = other.filePath("elsewhere");
    QStringList offered;
    scripted->onModal("frmLogin", [&](QWidget* login) {
        auto* server = login->findChild<QLineEdit*>("txtServer");
        offered << server->text();
        login->findChild<QLineEdit*>("txtUserId")->setText("CLERK2");
        login->findChild<QLineEdit*>("txtPassword")->setText("pw2");
        if (offered.size() == 1) {
            server->setText(elsewhere);
            QTest::mouseClick(login->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            EXPECT_TRUE(login->isVisible());  // refused: the dialog waits for another try
            QTest::mouseClick(login->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
            return;
        }
        QTest::mouseClick(login->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    });
    scripted->onModal("frmStandBy", [&](QWidget* w) {
        auto* standBy = static_cast<frmStandBy*>(w);
        EXPECT_TRUE(standBy->windowsOpen());
        QTest::mouseClick(standBy->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(standBy->isVisible());
        EXPECT_EQ(gCurrentUser->employeecode(), "CLERK1");
        QTest::mouseClick(standBy->cmdOK, Qt::LeftButton);
    });
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) { l.mnuStandBy->trigger(); });
    EXPECT_EQ(offered, QStringList({clsCurrentUser::serverTextFor(inUse), clsCurrentUser::serverTextFor(inUse)}));
    EXPECT_EQ(messageTexts(*scripted), QStringList({"The server cannot be changed while windows are open. Please sign in to " +
                                                    clsCurrentUser::serverTextFor(inUse) + "."}));
    EXPECT_FALSE(QFileInfo::exists(elsewhere));
    EXPECT_EQ(gCurrentUser->employeecode(), "CLERK2");
    EXPECT_EQ(gCurrentUser->SQLConnection(), db.connection());
}

TEST(StandByServer, ConnectionStringsOfTheSameServer) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Embedded=/data/demo;Demo=1", "Embedded=/data/demo/", true},
        {"Embedded=/data/demo", "Embedded=/data/other", false},
        {"Driver={FreeTDS};Server=db1;Database=Billing;UID=ar;PWD=x", "Driver={FreeTDS};Server=db1;Database=Billing;UID=ar;PWD={y}",
         true},
        {"Driver={FreeTDS};Server=db1;UID=ar", "Driver={FreeTDS};Server=db2;UID=ar", false},
        {"Embedded=/data/demo", "Driver={FreeTDS};Server=db1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(clsCurrentUser::sameServer(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(clsCurrentUser::serverTextFor("Embedded=/data/demo;Demo=1").toStdString(), "/data/demo");
    EXPECT_EQ(clsCurrentUser::serverTextFor("Driver={FreeTDS};Server=db1;PWD=secret;UID=ar").toStdString(),
              "Driver={FreeTDS};Server=db1;UID=ar");
}

TEST_F(StandByTest, TheSameUserAgainKeepsTheLoginRowOpen) {
    scripted->onModal("frmStandBy", [&](QWidget* w) {
        scriptSignIn("CLERK1", "pw");
        QTest::mouseClick(static_cast<frmStandBy*>(w)->cmdOK, Qt::LeftButton);
    });
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) { l.mnuStandBy->trigger(); });
    EXPECT_EQ(gEmployeeCode, "CLERK1");
    EXPECT_FALSE(loginLogOut().isValid());
    EXPECT_EQ(gLoginEmployeeCode, "CLERK1");
}

TEST_F(StandByTest, ACancelledOrRefusedSignInLeavesTheProgramLocked) {
    const auto first = gCurrentUser;
    int attempts = 0;
    scripted->onModal("frmStandBy", [&](QWidget* w) {
        auto& standBy = *static_cast<frmStandBy*>(w);
        for (const auto& [id, password] : {std::pair<QString, QString>{"", ""}, {"CLERK2", "wrong"}}) {
            ++attempts;
            scriptSignIn(id, password);
            if (!id.isEmpty()) {
                // A refused sign-in keeps its dialog; the user then cancels it.
                scripted->onModal("frmLogin", [&](QWidget* login) {
                    login->findChild<QLineEdit*>("txtUserId")->setText(id);
                    login->findChild<QLineEdit*>("txtPassword")->setText(password);
                    login->findChild<QLineEdit*>("txtServer")->setText(db.connection()->ConnectionString());
                    QTest::mouseClick(login->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
                    QTest::mouseClick(login->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
                });
            }
            QTest::mouseClick(standBy.cmdOK, Qt::LeftButton);
            EXPECT_TRUE(standBy.isVisible());
            EXPECT_EQ(gCurrentUser, first);
            EXPECT_EQ(gEmployeeCode, "CLERK1");
        }
        scriptSignIn("CLERK1", "pw");
        QTest::mouseClick(standBy.cmdOK, Qt::LeftButton);
    });
    openLedger("100001", "26001", "", [](frmPatientsLedger& l) { l.mnuStandBy->trigger(); });
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(loginLogOut().isValid());
}

}  // namespace
