#pragma once
// A clerk signed in on a fresh in-memory copy of the demo database, with the patient, billing
// and breakdown components a breakdown window opens with; every window such a walk may leave
// behind is put away after it.
#include "accounts/frmPatientsLedger.h"
#include "breakdown/RegisterBreakdown.h"
#include "breakdown/frmSOABreakDownPartition.h"
#include "breakdown/frmSOABreakdownPerItem.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "shell/Globals.h"
#include "statements/frmStatementOfAccountOptions.h"
#include "support/DemoClerk.h"
#include "support/ScriptedUi.h"
#include "transactions/frmUpdateStockcardAccountNum.h"

#include <memory>

#include <gtest/gtest.h>

namespace ar::test {

class BreakdownDemo : public ::testing::Test {
protected:
    std::shared_ptr<EmbeddedServer> demo = std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", true);
    ScriptedUi* scripted = nullptr;

    void SetUp() override {
        scripted = &ScriptedUi::install();
        adoptConnection(demo);
        ASSERT_NO_FATAL_FAILURE(SignInDemoClerk(demo));
        gEmployeeCode = "DEMOCLERK";
        gPatientSearch = std::make_shared<clsPatientSearch>();
        ASSERT_TRUE(gPatientSearch->InitConnection(demo->ConnectionString(), "MTS"));
        gPatientClass = gPatientSearch->PatientClass();
        gAdmission = gPatientSearch->Admission();
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(demo->ConnectionString());
        RegisterBreakdown();
    }

    void TearDown() override {
        scripted->clearModalHooks();
        delete frmSOABreakDownPartition::existing();
        delete frmSOABreakdownPerItem::existing();
        delete frmUpdateStockcardAccountNum::existing();
        delete frmStatementOfAccountOptions::existing();
        delete frmPatientsLedger::existing();
        RegisterBreakdownWindows({});
        ResetGlobals();
        setUi(nullptr);
    }
};

}  // namespace ar::test
