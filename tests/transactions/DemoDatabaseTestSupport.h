/*
 * Gives a test a fresh in-memory server and points the process-wide state at it: connection,
 * clock, user interface, current user and the shared search, billing and code objects. SetUp goes
 * in dependency order: the tester's row is written before the sign-in that reads it, and the
 * patient search is opened before its patient and admission objects are taken. TearDown deletes
 * the windows first, then clears the globals, so that nothing of one test reaches the next.
 */
#pragma once
// The demo database as the program ships it, signed in as a tester at site QTN on the
// fixed clock, with the ledger and the transaction folder's windows registered.
#include "accounts/LedgerTestSupport.h"

#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "transactions/RegisterTransactions.h"
#include "transactions/frmConsolidation.h"
#include "transactions/frmTransactionEntry.h"
#include "transactions/frmTransferAccount.h"
#include "transactions/frmUpDateAccountNum.h"

namespace ar::test {

class DemoDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
        // The stored hash is of the same password SignIn is given below; change one and the other
        // must follow.
        demo->RunScript("Billing",
                        "INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, DepartmentID, "
                        "CanEditUserSettings) VALUES ('TESTER', 'TESTER', 'DEMO', '', '" +
                            HashPassword("pw", PasswordHashCost::Minimal) +
                            "', '7', 0);"
                            "INSERT INTO Billing..tbFinancialUserSettings (UserID, FormType, PatientLedger, Reports) VALUES ('TESTER', '3', 1, 1)");
        // Set before the first ASSERT: googletest still runs TearDown after a fatal failure in
        // SetUp, and TearDown uses this pointer.
        scripted = &ScriptedUi::install();
        adoptConnection(demo);
        vb::setClockOverride(QDateTime(kToday, QTime(10, 0)));
        gCurrentUser = std::make_shared<clsCurrentUser>();
        // SignIn answers with an error text, so an empty string is success.
        ASSERT_EQ(gCurrentUser->SignIn("TESTER", "pw", demo->ConnectionString()), QString());
        gEmployeeCode = "TESTER";
        gPatientSearch = std::make_shared<clsPatientSearch>();
        ASSERT_TRUE(gPatientSearch->InitConnection(demo->ConnectionString(), "MTS"));
        gPatientClass = gPatientSearch->PatientClass();
        gAdmission = gPatientSearch->Admission();
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(demo->ConnectionString());
        gCodeSearch = std::make_shared<clsCodeSearch>();
        gCodeSearch->Connection = demo;
        gCodeSearch->Initialize_Classes();
        gClientName = "QTN";
        RegisterPatientsLedger();
        RegisterTransactions();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        // existing() gives null for a window the test did not open, so none is created here just
        // to be deleted.
        if (auto* w = frmTransactionEntry::existing()) delete w;
        if (auto* w = frmTransferAccount::existing()) delete w;
        if (auto* w = frmConsolidation::existing()) delete w;
        if (auto* w = frmUpDateAccountNum::existing()) delete w;
        SetLedgerOpener(nullptr);
        ResetGlobals();
        vb::clearClockOverride();
        setUi(nullptr);
        demo.reset();
    }

    std::shared_ptr<EmbeddedServer> demo;
    ScriptedUi* scripted = nullptr;
};

}  // namespace ar::test
