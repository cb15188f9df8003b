// The departmental partition window shows the partition as the account partition window
// stored it and saves only what the clerk changed; every breakdown window's save is refused
// when another copy changed the bill since it read it; the departmental statement's Balance
// adds up to the paying accounts.
//
// The bill is 26050 (hospital charges 11,275.00, fees 5,000.00: D001 3,000.00, D002 2,000.00
// with a 500.00 fee credit naming no account, HMO001's), divided as the account partition
// window divides it: HMO001 the primary with 6,275.00 of the hospital bill and 3,500.00 of the
// fees, CO0101 5,000.00 and 1,500.00 of D002's fee moved to it, and the patient (100001), who
// paid 2,000.00 and was refunded 2,000.00, with nothing.
#include "BreakdownTestSupport.h"

#include "platform/db/Recordset.h"
#include "support/BillRows.h"
#include "statements/frmForHMODetailed.h"

namespace ar::test {
namespace {

using Partition = frmSOABreakDownPartition;

const QString kStale = QStringLiteral("Another user has changed this bill since this window was opened");

class PartitionAsStored : public BreakdownTest {
protected:
    void SetUp() override {
        BreakdownTest::SetUp();
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, TransDate, DrCr, AccountNum) VALUES "
               "('26050', '100001', 'OR9101', 'PY', 1, 2000.00, '03/10/2024', 'C', '100001'), "
               "('26050', '100001', 'RV9101', 'RV', 1, 2000.00, '03/11/2024', 'D', '100001')");
        db.Run("Billing..sp_VELK_MultipleCompany '26050', 'HMO001', 'CO0101', '100001', '', '', '', 9775, 6500, 0, 0, 0, 0, 'E042', "
               "6275, 5000, 0, 0, 0, 0, 3500, 1500, 0, 0, 0, 0");
        db.Run("Billing..sp_VELK_UpdateAccountProfessionalFees '26050', 'D002', 'CO0101', 'HMO001', 1500, 'E042'");
        db.ClearLog();
    }

    // The partition row as stored: each account with its hospital and fee shares.
    QStringList storedPartition() {
        Recordset rs = db.Execute("SELECT PrimaryAccount, Account1, Account2, Account3, HospBillPrimary, HospBill1, HospBill2, "
                                  "ProfFeePrimary, ProfFee1, ProfFee2 FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26050'");
        if (rs.Eof()) return {};
        const auto two = [&](const char* f) { return QString::number(rs.Fields(f).toDouble(), 'f', 2); };
        return {vb::Trim(rs.Text("PrimaryAccount")) + " " + two("HospBillPrimary") + "/" + two("ProfFeePrimary"),
                vb::Trim(rs.Text("Account1")) + " " + two("HospBill1") + "/" + two("ProfFee1"),
                vb::Trim(rs.Text("Account2")) + " " + two("HospBill2") + "/" + two("ProfFee2"),
                vb::Trim(rs.Text("Account3"))};
    }
    QStringList storedMoves() {
        QStringList moves;
        for (Recordset rs = db.Execute("SELECT ItemID, ToAccount, FromAccount, Amount FROM Billing..tbVelkProfFeeTransfer "
                                       "WHERE IDNum = '26050' ORDER BY ItemID");
             !rs.Eof(); rs.MoveNext())
            moves << rs.Text("ItemID") + " " + rs.Text("FromAccount") + ">" + rs.Text("ToAccount") + " " +
                         QString::number(rs.Fields("Amount").toDouble(), 'f', 2);
        return moves;
    }
    QString stamp() { return BillRows(db.server(), "26050"); }
};

TEST_F(PartitionAsStored, OpensWithEachLinesStoredShareAndSavedUnchangedStoresOnlyTheLinesShown) {
    const QStringList before = storedPartition();
    const QStringList movesBefore = storedMoves();
    const QString rowsBefore = stamp();
    openPartition([&](Partition& w) {
        // HMO001's 6,275.00 of the hospital bill less the 9.00 return that stands with it,
        // line by line in their order; of the fees D001 whole and D002 less the 1,500.00 moved
        // to CO0101 and the 500.00 credit on it: nothing more.
        EXPECT_EQ(w.grdHospCharges->GetText(2, 5), "6266.00");
        for (int row : {4, 5, 7, 9}) EXPECT_EQ(w.grdHospCharges->GetText(row, 5), "0.00") << row;
        EXPECT_EQ(w.grdProfFee->GetText(1, 6), "3000.00");
        EXPECT_EQ(w.grdProfFee->GetText(2, 6), "0.00");
        EXPECT_EQ(w.grdProfFee->GetText(2, 7), "1500.00");
        EXPECT_EQ(w.txtPrimaryHB->text(), "6,275.00");
        EXPECT_EQ(w.txtPrimaryPF->text(), "3,500.00");
        EXPECT_EQ(w.txtAccount->text(), "CO0101");
        EXPECT_EQ(w.txtSecondaryHB->text(), "5,000.00");
        EXPECT_EQ(w.txtSecondaryPF->text(), "1,500.00");
        w.optOptions[0]->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    const QStringList log = sent();
    EXPECT_TRUE(log.filter("sp_VELK_MultipleCompany").isEmpty());
    EXPECT_EQ(storedPartition(), before);
    EXPECT_EQ(storedMoves(), movesBefore);
    // The bill had no stored line splits: the lines are stored as shown, the partition row and
    // fee moves as they were.
    EXPECT_EQ(log.filter("sp_BILLING_SaveHMO").size(), 7);
    EXPECT_NE(stamp(), rowsBefore);
    EXPECT_EQ(db.Scalar("SELECT HMO FROM Billing..tbBillHMOCharges WHERE IDNum = '26050' AND ItemID = '301'").toDouble(), 6266.0);
    // Opened again, the window shows the lines the same, and saved unchanged it writes nothing
    // and leaves the bill's change number.
    const QString rowsStored = stamp();
    db.ClearLog();
    openPartition([&](Partition& w) {
        EXPECT_EQ(w.grdHospCharges->GetText(2, 5), "6266.00");
        EXPECT_EQ(w.grdProfFee->GetText(2, 6), "0.00");
        w.optOptions[0]->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Nothing was changed, so nothing was saved.");
    EXPECT_TRUE(sentMatching("sp_BILLING_SaveHMO").isEmpty());
    EXPECT_EQ(stamp(), rowsStored);
}

// A partition may divide the fees by amount with no move per doctor (HMO001 3,500.00 of the
// 5,000.00 of fees, CO0101 1,500.00): the fee lines take HMO001's 3,500.00 in their order, D001
// 3,000.00 and D002 500.00 (its 500.00 credit: nothing more to give), and the boxes show the
// stored shares, not every fee with HMO001.
TEST_F(PartitionAsStored, FeesDividedByAmountOpenWithThePrimarysStoredShareInOrder) {
    db.Run("DELETE FROM Billing..tbVelkProfFeeTransfer WHERE IDNum = '26050'");
    const QStringList before = storedPartition();
    openPartition([&](Partition& w) {
        EXPECT_EQ(w.grdProfFee->GetText(1, 6), "3000.00");
        EXPECT_EQ(w.grdProfFee->GetText(2, 6), "0.00");
        EXPECT_EQ(w.txtPrimaryPF->text(), "3,500.00");
        EXPECT_EQ(w.txtSecondaryPF->text(), "1,500.00");
        w.optOptions[0]->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    EXPECT_TRUE(sentMatching("sp_VELK_MultipleCompany").isEmpty());
    EXPECT_EQ(storedPartition(), before);
    EXPECT_TRUE(storedMoves().isEmpty());
}

// By hand: the room's HMO/Comp from 6,266.00 to 4,000.00 gives CO0101 2,266.00 more of the
// hospital bill (7,266.00; HMO001 keeps 4,000.00 and the 9.00 return, 4,009.00); D001's from 3,000.00 to 2,500.00 moves 500.00 of it to CO0101
// (2,000.00 of the fees). The patient keeps his place with nothing, D002's move stays.
TEST_F(PartitionAsStored, OneCellChangedMovesOnlyThatBetweenTheTwoAccounts) {
    openPartition([&](Partition& w) {
        typeShare(w.grdHospCharges, 2, 5, "4,000.00");
        typeShare(w.grdProfFee, 1, 6, "2500");
        EXPECT_EQ(w.txtSecondaryHB->text(), "7,266.00");
        EXPECT_EQ(w.txtSecondaryPF->text(), "2,000.00");
        w.optOptions[0]->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    EXPECT_EQ(storedPartition(), (QStringList{"HMO001 4009.00/3000.00", "CO0101 7266.00/2000.00", "100001 0.00/0.00", ""}));
    EXPECT_EQ(storedMoves(), (QStringList{"D001 HMO001>CO0101 500.00", "D002 HMO001>CO0101 1500.00"}));
    EXPECT_EQ(db.Scalar("SELECT PrimaryAccountAmount FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26050'").toDouble(), 7009.0);
    EXPECT_EQ(db.Scalar("SELECT Account1Amount FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26050'").toDouble(), 9266.0);
}

// Which accounts stay is the server's one rule: the patient's money came back to nothing, so
// naming another secondary lets CO0101, which holds none, leave; the sentence is never given
// for an account without money.
TEST_F(PartitionAsStored, ANewSecondaryTakesTheOldOnesPartAndAnAccountWithoutMoneyLeaves) {
    openPartition([&](Partition& w) {
        w.txtAccount->setText("EMP001");
        w.CheckSecondaryAccount();
        w.optOptions[0]->click();
    });
    for (const auto& m : scripted->messages()) EXPECT_FALSE(m.text.contains("money of its own")) << m.text.toStdString();
    EXPECT_EQ(storedPartition(), (QStringList{"HMO001 6275.00/3500.00", "EMP001 5000.00/1500.00", "100001 0.00/0.00", ""}));
    EXPECT_EQ(storedMoves(), (QStringList{"D002 HMO001>EMP001 1500.00"}));
}

// Another copy changed the bill while the window was open: the save is refused, saying so,
// and nothing of the window's is written, whatever it changed itself.
struct OtherCopy {
    const char* name;
    const char* statement;
};

class StaleDepartmental : public PartitionAsStored, public ::testing::WithParamInterface<OtherCopy> {};

TEST_P(StaleDepartmental, TheSecondSaveIsRefusedWithNothingWritten) {
    QString stored;
    openPartition([&](Partition& w) {
        db.Run(GetParam().statement);
        stored = stamp();
        w.optOptions[0]->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(scripted->lastMessage().text.contains(kStale)) << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(stamp(), stored);
}

INSTANTIATE_TEST_SUITE_P(
    Demo, StaleDepartmental,
    ::testing::Values(OtherCopy{"AnotherPartition", "Billing..sp_VELK_MultipleCompany '26050', 'HMO001', 'CO0101', '100001', '', '', '', "
                                                    "8775, 7500, 0, 0, 0, 0, 'E042', 5275, 6000, 0, 0, 0, 0, 3500, 1500, 0, 0, 0, 0"},
                      // The breakdown windows move the bill's change number once for their save.
                      OtherCopy{"AnotherLineSplit", "EXEC Billing..sp_VELK_MoveBillVersion '26050' "
                                                    "EXEC Billing..sp_BILLING_SaveHMO '26050', 'RM', '301', 'ROOM AND BOARD', 9000, 0, 2500, "
                                                    "6500, 0, 'D', 'H', 0, '1'"},
                      OtherCopy{"AnotherItemSplit", "EXEC Billing..sp_VELK_MoveBillVersion '26050' "
                                                    "EXEC Billing..sp_BILLING_SaveHMO_Detailed_TEMP '26050', 'LB', 'CBC', 'CBC', 350, 0, 100, 250, "
                                                    "0, 'D', 'H', 0, '', 'HMO001', 250, '11/20/2026'"},
                      OtherCopy{"AnotherAccount", "Billing..sp_VELK_UpdateAccountNum '26050', 'CO0101', 'E042'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The HMO item marker behind "SOA Breakdown" writes each mark over the marks it listed.
TEST_F(PartitionAsStored, TheItemMarkerRefusesAMarkOverAnotherCopysChange) {
    constexpr int kRefnum = 4, kMark = 12;
    scripted->onModal("frmForHMODetailed", [&](QWidget* shown) {
        auto& marker = *static_cast<frmForHMODetailed*>(shown);
        int line = -1;
        for (int row = 0; row < marker.grdForHMO->model()->rowCount() && line < 0; ++row)
            if (marker.CellText(row, kRefnum) == "C101") line = row;
        ASSERT_GE(line, 0);
        // Its own marks follow one another.
        marker.grdForHMO_Click(line);
        marker.grdForHMO_Click(line);
        marker.grdForHMO_Click(line);
        EXPECT_EQ(db.Count("Billing..tmpHMO WHERE IDNum = '26050' AND isHMO = '1'"), 1);
        // Another copy changes the bill: the next mark is refused and shown as it was.
        db.Run("EXEC Billing..sp_VELK_MoveBillVersion '26050' "
               "EXEC Billing..sp_BILLING_SaveHMO '26050', 'RM', '301', 'ROOM AND BOARD', 9000, 0, 2500, 6500, 0, 'D', 'H', 0, '1'");
        marker.grdForHMO_Click(line);
        EXPECT_TRUE(scripted->lastMessage().text.contains(kStale)) << scripted->lastMessage().text.toStdString();
        EXPECT_EQ(marker.CellText(line, kMark), "1");
        EXPECT_EQ(db.Count("Billing..tmpHMO WHERE IDNum = '26050' AND isHMO = '1'"), 1);
    });
    openPartition([&](Partition& w) {
        w.cmdHMODetailed->click();
        w.optOptions[1]->click();
    });
    delete frmForHMODetailed::existing();
}

// The departmental statement: its Balance column adds up to what the paying accounts owe, the
// ledger's balance, on a bill with payments and a refund (by hand: 16,275.00 charged, less the
// 9.00 return and the 500.00 fee credit, less the patient's 2,000.00 paid and given back).
TEST_F(PartitionAsStored, TheDepartmentalStatementsBalanceAddsUpToThePayingAccounts) {
    db.Run("Billing..sp_VELK_LoadSOA '26050', '', 'Y', 'E042'");
    const double balance = db.Scalar("SELECT Sum(Balance) FROM Billing..tbBillSOASummary WHERE IDNum = '26050' AND UserID = 'E042'").toDouble();
    double paying = 0;
    for (Recordset rs = db.Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 '26050'"); !rs.Eof(); rs.MoveNext())
        paying += rs.Fields("Amount").toDouble();
    EXPECT_DOUBLE_EQ(paying, 15766.0);
    EXPECT_DOUBLE_EQ(balance, paying);
    // The payment row lowers the balance, and the refund raises it back.
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT Sum(Balance) FROM Billing..tbBillSOASummary WHERE IDNum = '26050' AND UserID = 'E042' "
                               "AND RevenueID IN ('PY', 'RV')").toDouble(),
                     0.0);
}

}  // namespace
}  // namespace ar::test
