// The per-item breakdown on the demo database, as a person works it from the patient's
// ledger: the HMO of the partitioned admission takes every hospital charge with "Apply All"
// and saves; the company then allocates and saves the fee it holds, which the HMO left.
#include "accounts/frmPatientsLedger.h"
#include "breakdown/RegisterBreakdown.h"
#include "breakdown/frmSOABreakdownPerItem.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/components/ConnectionPool.h"
#include "platform/db/Recordset.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "shell/Globals.h"
#include "shell/ctlGrid.h"
#include "statements/frmStatementOfAccountOptions.h"
#include "support/DemoClerk.h"
#include "support/ScriptedUi.h"
#include "BreakdownDemo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace ar::test {
namespace {

using PerItem = frmSOABreakdownPerItem;

class PerItemDemo : public BreakdownDemo {
protected:
    // Opens the ledger of the partitioned admission and, over it, the per-item window for
    // each account in turn, as the statement window hands them over.
    void overTheLedger(const std::function<void(PerItem&)>& whileOpen) {
        scripted->onModal("frmSOABreakdownPerItem", [whileOpen](QWidget* w) { whileOpen(*static_cast<PerItem*>(w)); });
        scripted->onModal("frmPatientsLedger", [](QWidget*) {
            RegisteredBreakdownWindows().perItem({"26042", "100008", "HMO002", "INTELLICARE HMO"});
        });
        frmPatientsLedger& ledger = frmPatientsLedger::instance();
        ledger.HospNum("100008");
        ledger.AdmissionNumber("26042");
        ledger.AccountNum("HMO002");
        ledger.Open();
    }
};

TEST_F(PerItemDemo, TheHMOTakesTheChargesAndTheCompanysFeeStaysItsOwn) {
    overTheLedger([&](PerItem& w) {
        EXPECT_EQ(w.cboAccount->currentText(), "INTELLICARE HMO");
        EXPECT_EQ(w.txtPartitionAmount->text(), "6,830.00");
        w.chkHMO->click();
        EXPECT_EQ(w.HMOAmount->text(), "6,830.00") << "the items add up to the HMO's partition amount";
        EXPECT_EQ(w.HMOBalance->text(), "0.00");
        w.optOptions->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    EXPECT_TRUE(frmSOABreakdownPerItem::instance().PrintSOA());
    EXPECT_EQ(gBreakdownAccountNum, "HMO002");
    EXPECT_EQ(demo->Execute("SELECT Sum(HMO) AS Total FROM Billing..tbBillHMOChargesDetailed_TEMP WHERE IDNum = '26042' AND Accountnum = 'HMO002'")
                  .Fields("Total")
                  .toDouble(),
              6830.0);
    // Every line Apply All filled leaves nothing in excess of the HMO's share (CBC: 4,350.00 whole).
    Recordset excess = demo->Execute("SELECT Sum(CASE WHEN ItemID = 'CBC' THEN 1 ELSE 0 END) AS CBC, Max(Abs(Excess)) AS Largest "
                                     "FROM Billing..tbBillHMOChargesDetailed_TEMP WHERE IDNum = '26042' AND Accountnum = 'HMO002'");
    EXPECT_EQ(excess.Fields("CBC").toInt(), 1);
    EXPECT_EQ(excess.Fields("Largest").toDouble(), 0.0);

    overTheLedger([&](PerItem& w) {
        w.cboAccount->setCurrentIndex(w.cboAccount->findText("BATANGAS POWER CORP."));
        w.cboAccount_Click();
        EXPECT_EQ(w.txtPartitionAmount->text(), "5,000.00");
        EXPECT_EQ(w.HMOAmount->text(), "5,000.00") << "the fee it holds";
        w.optOptions->click();
    });
    // The HMO's save wrote only the lines it took, none for the fee it left: the company's fee
    // is its own to allocate, and the HMO's rows stay. The company's shares shown are those
    // stored: its save writes nothing and says so.
    EXPECT_EQ(scripted->lastMessage().text, "Nothing was changed, so nothing was saved.");
    EXPECT_EQ(demo->Execute("SELECT Sum(HMO) AS Total FROM Billing..tbBillHMOChargesDetailed_TEMP WHERE IDNum = '26042' AND Accountnum = 'CO0101'")
                  .Fields("Total")
                  .toDouble(),
              5000.0);
    EXPECT_EQ(demo->Execute("SELECT Sum(HMO) AS Total FROM Billing..tbBillHMOChargesDetailed_TEMP WHERE IDNum = '26042' AND Accountnum = 'HMO002'")
                  .Fields("Total")
                  .toDouble(),
              6830.0);
}

}  // namespace
}  // namespace ar::test
