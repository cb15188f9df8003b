/*
 * Keeps one in-memory server for a whole suite and builds the program's global state anew around
 * it for each test. SetUp installs the scripted UI, adopts the server, fixes the clock, signs
 * TESTER in and then derives the patient globals; TearDown clears hooks, globals and clock again.
 * Since the server is shared, a row that one test writes is still there for the next.
 */
#pragma once
// The demo database as the program ships it, loaded once per test suite, with a tester
// holding the ledger's rights (ledger, reports, bill options) signed in on it for each test.
#include "LedgerTestSupport.h"

#include "platform/db/embedded/EmbeddedServer.h"

namespace ar::test {

class LedgerDemoTestBase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
        // The stored hash is made from the password SetUp signs in with, so the two must change
        // together.
        demo->RunScript("Billing",
                        "INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Password, DepartmentID, "
                        "CanEditUserSettings) VALUES ('TESTER', 'TESTER', 'DEMO', '', '" +
                            HashPassword("pw", PasswordHashCost::Minimal) +
                            "', '7', 0);"
                            "INSERT INTO Billing..tbFinancialUserSettings (UserID, FormType, PatientLedger, Reports, UpdateBill) "
                            "VALUES ('TESTER', '3', 1, 1, 1)");
    }
    static void TearDownTestSuite() { demo.reset(); }

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(demo);
        vb::setClockOverride(QDateTime(kToday, QTime(10, 0)));
        gCurrentUser = std::make_shared<clsCurrentUser>();
        ASSERT_EQ(gCurrentUser->SignIn("TESTER", "pw", demo->ConnectionString()), QString());
        gEmployeeCode = "TESTER";
        gPatientSearch = std::make_shared<clsPatientSearch>();
        ASSERT_TRUE(gPatientSearch->InitConnection(demo->ConnectionString(), "MTS"));
        // This and the admission below come out of gPatientSearch, so its InitConnection has to
        // succeed first.
        gPatientClass = gPatientSearch->PatientClass();
        gAdmission = gPatientSearch->Admission();
        gClientName = "QTN";
        RegisterPatientsLedger();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        SetLedgerOpener(nullptr);
        ResetGlobals();
        vb::clearClockOverride();
        setUi(nullptr);
    }

    inline static std::shared_ptr<EmbeddedServer> demo;
    ScriptedUi* scripted = nullptr;
};

}  // namespace ar::test
