// The ledger's registration point for windows of later folders: an option's window and the
// consolidation window, reached for the account in view, with the ledger's own checks before
// and its reload after.
#include "LedgerTestSupport.h"

#include <QAction>

namespace ar::test {
namespace {

class LedgerRegistrationTest : public LedgerTest {
protected:
    void TearDown() override {
        for (int index : {3, 5}) frmPatientsLedger::RegisterOptionWindow(index, nullptr);
        frmPatientsLedger::RegisterConsolidationWindow(nullptr);
        LedgerTest::TearDown();
    }
};

TEST_F(LedgerRegistrationTest, AnOptionOpensItsRegisteredWindowForTheAccountInView) {
    QStringList opened;
    frmPatientsLedger::RegisterOptionWindow(5, [&](frmPatientsLedger& l) { opened << l.HospNum() + "/" + l.AdmissionNumber(); });
    openLedger("100001", "26001", "CO0101", [](frmPatientsLedger& l) { l.cmdOptions_Click(5); });
    EXPECT_EQ(opened, QStringList({"100001/26001"}));
}

TEST_F(LedgerRegistrationTest, AReceivableOptionChecksTheReceivableFirstAndReloadsAfter) {
    int opened = 0;
    frmPatientsLedger::RegisterOptionWindow(3, [&](frmPatientsLedger&) {
        ++opened;
        db.Run("UPDATE Billing..tbBillDailyBill SET Amount = 20000 WHERE IDNum = '26001' AND RevenueID = 'B5'");
    });
    QString totalBefore, totalAfter;
    openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& l) {
        totalBefore = l.txtTotalHospBill->text();
        l.cmdOptions_Click(3);
        totalAfter = l.txtTotalHospBill->text();
    });
    EXPECT_EQ(opened, 1);
    EXPECT_NE(totalBefore, totalAfter) << "the bill figures are read again";

    scripted->pushAnswer(vbNo);
    openLedger("100002", "26002", "", [](frmPatientsLedger& l) { l.cmdOptions_Click(3); });
    EXPECT_EQ(opened, 1) << "no receivable row: the window does not open";
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("Sorry you are not allowed to use this option to non-AR patients!"));
}

TEST_F(LedgerRegistrationTest, ConsolidateOpensTheRegisteredWindowOnlyForAnAdmissionNotConsolidated) {
    QStringList opened;
    frmPatientsLedger::RegisterConsolidationWindow([&](frmPatientsLedger& l) { opened << l.AdmissionNumber(); });
    openLedger("100001", "26001", "CO0101", [](frmPatientsLedger& l) { l.mnuConsolidate->trigger(); });
    EXPECT_EQ(opened, QStringList({"26001"}));

    db.Run("UPDATE Patient_Data..tbOutPatient SET AdmNum = '26001' WHERE IDNum = 'P0000101'");
    openLedger("100001", "26001", "CO0101", [](frmPatientsLedger& l) { l.mnuConsolidate->trigger(); });
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(scripted->lastMessage().text, "The patient has already been consolidated");
}

}  // namespace
}  // namespace ar::test
