// The ways into transaction entry: the ledger's two options (then the ledger's reloads) and
// the consultation look-up's two transaction choices.
#include "accounts/LedgerTestSupport.h"

#include "lookups/frmLookUp.h"
#include "transactions/RegisterTransactions.h"
#include "transactions/frmTransactionEntry.h"

#include <QTableWidget>

namespace ar::test {
namespace {

// Drives the real openers and looks at the transaction window from inside scripted modal hooks,
// which run while it is up and copy what they need into locals for the checks afterwards. Each
// test registers its hook before the action that opens the window. The set-up adds the transaction
// registration on top of the ledger fixture.
class TransactionWiring : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        RegisterTransactions();
    }

    void TearDown() override {
        // The window is a single shared instance, so it is deleted here before the ledger fixture
        // goes; a test that opened none gets null and deletes nothing.
        if (frmTransactionEntry* w = frmTransactionEntry::existing()) delete w;
        LedgerTest::TearDown();
    }
};

TEST_F(TransactionWiring, LedgerOptionsOpenEntryAndCorrectionThenReload) {
    struct Case {
        int option;
        bool correction;
    };
    for (const Case c : {Case{3, false}, Case{8, true}}) {
        SCOPED_TRACE(c.option);
        QString shown;
        scripted->onModal("frmTransactionEntry", [&](QWidget* w) {
            auto* entry = static_cast<frmTransactionEntry*>(w);
            shown = entry->txtHospNum->text() + " " + entry->txtIDNum->text() + " " +
                    (entry->IsCorrection() ? "correction" : "entry");
        });
        openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& ledger) {
            // Takes out what the ledger's own opening logged, so the bill load looked for below
            // has to come from the reload after the option.
            sent();
            ledger.cmdOptions_Click(c.option);
        });
        EXPECT_EQ(shown, QString("100001 26001 ") + (c.correction ? "correction" : "entry"));
        // The ledger shows the bill, the account slots and the receivable again.
        EXPECT_FALSE(sent().filter("sp_VELK_LoadConfinementBill").isEmpty());
    }
}

TEST_F(TransactionWiring, ConsultationLookUpOpensTheWindowForAReceivableOnly) {
    for (const char* formType : {"TRANSACTION ENTRY", "TRANSACTION CORRECTION ENTRY"}) {
        SCOPED_TRACE(formType);
        for (const char* hospNum : {"100001", "100002"}) {
            // Stays false when the hook does not run, which is how the refusal of 100002 is seen.
            bool opened = false;
            bool correction = false;
            // Without this, the refusal from the first form type's pass could satisfy the message
            // check in the second.
            scripted->clearMessages();
            scripted->onModal("frmTransactionEntry", [&](QWidget* w) {
                opened = true;
                correction = static_cast<frmTransactionEntry*>(w)->IsCorrection();
            });
            frmLookUp& lookUp = frmLookUp::instance();
            // The hooks nest: selecting the first row here is what opens the entry window, so its
            // hook is already registered above.
            scripted->onModal("frmLookUp", [&](QWidget* w) {
                auto* l = static_cast<frmLookUp*>(w);
                l->grdLookup->setCurrentCell(0, 1);
                l->cmdSelect_Click();
            });
            lookUp.FormType(formType);
            lookUp.SearchCriteria(hospNum);
            ui().showModal(&lookUp);
            const bool receivable = QString(hospNum) == "100001";
            EXPECT_EQ(opened, receivable);
            // Checked only when the window opened, since otherwise the flag still holds its
            // initial false.
            if (receivable) EXPECT_EQ(correction, QString(formType).contains("CORRECTION"));
            else EXPECT_EQ(scripted->lastMessage().text, "Sorry you can't post charges to non-AR patients!");
        }
    }
}

}  // namespace
}  // namespace ar::test
