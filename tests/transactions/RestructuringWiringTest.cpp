// The ways into account restructuring: the ledger's partition option (then the ledger's
// reload) and its "Consolidate" command, and the main window's partition command.
#include "accounts/LedgerTestSupport.h"

#include "platform/components/clsBilling.h"
#include "shell/ModAccounts.h"
#include "transactions/RegisterTransactions.h"
#include "transactions/RestructuringCommands.h"
#include "transactions/frmConsolidation.h"
#include "transactions/frmTransferAccount.h"

#include <QLineEdit>

namespace ar::test {
namespace {

class RestructuringWiring : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        gBilling = std::make_shared<clsBilling>();
        gBilling->InitConnection(db.connection()->ConnectionString());
        RegisterTransactions();
    }

    void TearDown() override {
        SetPatientSearchReader({});
        if (auto* w = frmTransferAccount::existing()) delete w;
        if (auto* w = frmConsolidation::existing()) delete w;
        LedgerTest::TearDown();
    }
};

TEST_F(RestructuringWiring, LedgerPartitionOptionOpensTheWindowThenReloads) {
    QString shown;
    scripted->onModal("frmTransferAccount", [&](QWidget* w) {
        auto* partition = static_cast<frmTransferAccount*>(w);
        shown = partition->txtHospNum->text() + " " + partition->txtIDNum->text() + " " + partition->txtAccount[3]->text();
    });
    openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& ledger) {
        sent();
        ledger.cmdOptions_Click(11);
    });
    EXPECT_EQ(shown, "100001 26001 CO0101");
    // The ledger shows the account again.
    EXPECT_FALSE(sent().filter("sp_VELK_LoadConfinementBill").isEmpty());
}

TEST_F(RestructuringWiring, LedgerConsolidateOpensTheConsolidationForAnAdmission) {
    QString shown;
    scripted->onModal("frmConsolidation", [&](QWidget* w) { shown = static_cast<frmConsolidation*>(w)->txtIDNum->text(); });
    openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& ledger) { ledger.mnuConsolidate->trigger(); });
    EXPECT_EQ(shown, "26001");
}

TEST_F(RestructuringWiring, MainWindowPartitionCommandTakesTheSelectedPatient) {
    QString shown;
    scripted->onModal("frmTransferAccount", [&](QWidget* w) { shown = static_cast<frmTransferAccount*>(w)->txtIDNum->text(); });
    mnuPartitionAccount_Click();  // no row selected
    EXPECT_TRUE(shown.isEmpty());
    SetPatientSearchReader([] {
        PatientSearchSelection s;
        s.listEnabled = s.hasCurrentRow = true;
        s.row = QStringList{"100001", "26001", "", "", "", "", "", "", "CO0101"};
        return s;
    });
    mnuPartitionAccount_Click();
    EXPECT_EQ(shown, "26001");
}

}  // namespace
}  // namespace ar::test
