#pragma once
// A server with a hospital settings row, users with their rights, and the sign-in dialog
// scripted: what start-up, the main window and the activity log need to run headless.
#include "platform/components/ConnectionPool.h"
#include "platform/components/CreateObject.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/components/frmLogin.h"
#include "platform/db/WaitBudget.h"
#include "platform/vb/Clock.h"
#include "shell/Globals.h"
#include "shell/frmMain.h"
#include "support/ScriptedUi.h"
#include "support/TestServer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace ar::test {

class ShellTest : public DbTest {
protected:
    ScriptedUi* scripted = nullptr;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(db.connection());
        addUser("DEMO", "demo", "USER", "DEMO");
        addUser("CLERK", "clerk", "CLERK", "RECEIVABLES");
        grantAll("DEMO", "3");
        // The clerk may see reports, statements and the ledger only.
        db.Run("INSERT INTO tbFinancialUserSettings (UserID, FormType, Reports, SOA, PatientLedger, Verify, BuildFile) "
               "VALUES ('CLERK', '3', 1, 1, 1, 0, NULL)");
    }

    void TearDown() override {
        delete frmMain::existing();
        ResetGlobals();
        objectFactory<clsPatientSearch>() = nullptr;
        objectFactory<clsBilling>() = nullptr;
        vb::clearClockOverride();
        // Start-up begins the clerk's actions; the next test's waits are its calls' own.
        ClerkAction::EndAll();
        setUi(nullptr);
    }

    void addUser(const QString& id, const QString& password, const QString& last, const QString& first,
                 const QString& department = "7") {
        db.Run(QString("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, "
                       "DepartmentID, CanEditUserSettings) VALUES ('%1', '%2', '%3', '', '%4', '%5', 0)")
                   .arg(EscapeQuotes(id), last, first, HashPassword(password, PasswordHashCost::Minimal), department));
    }

    void grantAll(const QString& id, const QString& module) {
        db.Run(QString("INSERT INTO tbFinancialUserSettings (UserID, FormType, Verify, Reports, BuildFile, "
                       "PartitionAccount, UpdateAccount, SOA, MasterFile, PatientLedger, Allocation, Blocklist, "
                       "ManualAR, CIFile) VALUES ('%1', '%2', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1)")
                   .arg(id, module));
    }

    // The settings row of a hospital at `site`; every flag with a rule for nulls is true so
    // that a null shows.
    void addSettingsRow(const QString& site = "QTN") {
        db.Run("INSERT INTO Patient_Data..tbHospitalInfo (Company, Address1, TinNo, ContactNo, FinanceOfficer, "
               "MTSServerName, ReceivablePassword, WQZHCLimit, ClientName, isChargeUnusedPackageItems, isHMOItemized, "
               "isHMOTabular, isLoyaltyCard, isSOAColumnar, ReportViewerSize, IsAllowDiscountRange, isAllowZeroHBAllocate) "
               "VALUES ('TEST HOSPITAL', '1 Test Street', '111-222', '555-0100', 'A. OFFICER', 'MTS1', 'SECRET', 2500.5, '" +
               site + "', 1, 1, 1, 1, 1, '75', 1, 1)");
    }

    // The next sign-in dialog is answered with this user and password on the test's server.
    void scriptSignIn(const QString& id, const QString& password) {
        const QString server = db.connection()->ConnectionString();
        scripted->onModal("frmLogin", [id, password, server](QWidget* w) {
            auto* dialog = static_cast<frmLogin*>(w);
            dialog->txtUserId->setText(id);
            dialog->txtPassword->setText(password);
            dialog->txtServer->setText(server);
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
    }

    // Signs a user in without start-up, as the stand-by window does.
    static std::shared_ptr<clsCurrentUser> signedIn(const QString& id, const QString& password, const QString& server) {
        auto user = std::make_shared<clsCurrentUser>();
        const QString refusal = user->SignIn(id, password, server);
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        return user;
    }
};

}  // namespace ar::test
