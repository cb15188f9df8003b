// The per-item breakdown window: the payers it takes from the ledger, what it loads for the
// chosen account, its totals, the checks against the admission's other accounts, and what
// each button writes and answers.
#include "BreakdownTestSupport.h"
#include "support/BillRows.h"

#include "accounts/frmPatientsLedger.h"
#include "breakdown/frmSOABreakdownPerItem.h"
#include "shell/ModAmounts.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QPushButton>

#include <sqlite3.h>

namespace ar::test {
namespace {

using PerItem = frmSOABreakdownPerItem;
using LedgerBox = frmPatientsLedger::PayerSlot;

// Drives the per-item window through scripted modals on a test database, then compares its boxes,
// grids, messages, sent statements and stored rows. A test seeds the bill rows and the ledger's
// payer boxes first, because the window reads them as it opens; it then hands over a callback that
// types and clicks while the window is shown. Stored rows and the print answer are checked mainly
// after it closes. The ledger and the window are shared instances and the chosen account travels
// in two globals. Expected totals start from admission 26050: 11,266.00 of hospital charges and
// 4,500.00 of fees still owed.
class PerItemTest : public BreakdownTest {
protected:
    // Opens the window as the statement window's itemized command does, runs `whileOpen`
    // while it is shown; answers its PrintSOA.
    bool openPerItem(const std::function<void(PerItem&)>& whileOpen, const BreakdownRequest& r = request()) {
        // The script must be registered before the window is asked for, since the call below
        // returns only when the modal is over. The callback is captured by value, so the
        // registered script holds its own copy. The cast relies on the name belonging to this one
        // window class.
        scripted->onModal("frmSOABreakdownPerItem", [whileOpen](QWidget* w) { whileOpen(*static_cast<PerItem*>(w)); });
        return RegisteredBreakdownWindows().perItem(r);
    }

    // The ledger on show with these payer boxes (by the ledger's box index), the rest empty.
    static void showLedger(const std::map<int, LedgerBox>& boxes) {
        // One ledger instance serves every call, so all its slots are written each time: a slot
        // missing from the map is blanked, or it would keep the payer of an earlier call.
        frmPatientsLedger& ledger = frmPatientsLedger::instance();
        for (int i = 0; i < frmPatientsLedger::kSlotCount; ++i) {
            const auto it = boxes.find(i);
            // A default box has three empty texts, which is how an absent payer is written.
            const LedgerBox box = it == boxes.end() ? LedgerBox{} : it->second;
            ledger.txtCompany[size_t(i)]->setText(box.company);
            ledger.txtAccountTransfer[size_t(i)]->setText(box.accountNumber);
            ledger.txtTransferAmount[size_t(i)]->setText(box.amount);
        }
        // Showing it is part of the setup: a test that wants no ledger leaves this helper out
        // altogether.
        ledger.show();
    }
    // MEDICARD as the ledger's primary account with this partition amount.
    static void showMedicard(const QString& amount) { showLedger({{3, {"MEDICARD", "HMO001", amount}}}); }

    // The statements of `log` that contain `part`.
    static QStringList among(const QStringList& log, const QString& part) {
        // Matching ignores case because the sent statements spell the database both as "BILLING.."
        // and as "Billing..". The order of the log is kept, so an index into the result follows
        // the order of sending.
        QStringList found;
        for (const QString& s : log)
            if (s.contains(part, Qt::CaseInsensitive)) found << s;
        return found;
    }
    // Gives the first row whose cell equals the text exactly. The search starts at 1 because row 0
    // holds the headings. The answer is -1 when no row matches, which the refund test uses as
    // proof that a line is absent; elsewhere the result goes straight into a cell access, so the
    // row has to exist.
    static int rowOf(const ctlGrid* grid, int col, const QString& text) {
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->GetText(r, col) == text) return r;
        return -1;
    }
    // Lists the entries in their order in the box, so a comparison also checks that the primary
    // account comes first.
    static QStringList entries(const QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
        return list;
    }
    // Selects by exact text and then calls the click handler itself, so the account is loaded even
    // when the entry was already the current one and the index does not change. A text that is not
    // in the list gives index -1 and clears the selection.
    static void choose(PerItem& w, const QString& entry) {
        w.cboAccount->setCurrentIndex(w.cboAccount->findText(entry));
        w.cboAccount_Click();
    }

    // Counts the stored lines of one account for this admission, whatever their item; the work
    // table is not otherwise filtered.
    int allocations(const QString& account) {
        return db.Count("Billing..tbBillHMOChargesDetailed_TEMP WHERE IDNum = '26050' AND Accountnum = '" + account + "'");
    }
    // Both amounts go into the statement without quotes, so a caller can pass "NULL" as well as a
    // number; one of the check cases stores a line with no share that way. The date is quoted text
    // in month/day/year form.
    void allocate(const QString& account, const QString& revenue, const QString& item, const QString& excessHMO, const QString& hmo,
                  const QString& date) {
        db.Run(QString("INSERT INTO Billing..tbBillHMOChargesDetailed_TEMP (IDNum, RevenueID, ItemID, Accountnum, ExcessHMO, HMO, TransDate) "
                       "VALUES ('26050', '%1', '%2', '%3', %4, %5, '%6')")
                   .arg(revenue, item, account, excessHMO, hmo, date));
    }
};

// ---- loading ------------------------------------------------------------------------------

struct PayerCase {
    // Passed through caseName to form the name of the test instance.
    const char* name;
    std::map<int, LedgerBox> ledger;  // none: no ledger on show
    // The expected list in order; its first entry must also be the current one.
    QStringList entries;
    // Empty when no ledger box carries exactly the primary account's name: the number is then not
    // found, although the name is still listed.
    QString accountNum;
    // The text expected in the partition box, with the ledger's own grouping.
    QString partition;
};

class PerItemPayers : public PerItemTest, public ::testing::WithParamInterface<PayerCase> {};

// Checks the list and the opening choice first, then picks each entry in turn and works out the
// expected account number independently from the case's ledger boxes.
TEST_P(PerItemPayers, ListsTheLedgersPayersAndChoosesThePrimary) {
    const PayerCase& c = GetParam();
    // An empty map stands for a ledger that was never shown, which differs from a shown ledger
    // with blank boxes.
    if (!c.ledger.empty()) showLedger(c.ledger);
    openPerItem([&](PerItem& w) {
        EXPECT_EQ(entries(w.cboAccount), c.entries);
        EXPECT_EQ(w.cboAccount->currentText(), c.entries.value(0));
        EXPECT_EQ(w.txtAccountNum->text(), c.accountNum);
        EXPECT_EQ(w.txtPartitionAmount->text(), c.partition);
        EXPECT_EQ(gBreakdownAccountNum, c.accountNum);
        EXPECT_EQ(gBreakdownAccountName, c.entries.value(0));
        // Every entry that equals a ledger name box takes its account; a trimmed one does not.
        for (const QString& entry : c.entries) {
            // Remembered because an entry that matches no box must leave the number of the
            // previous choice in place.
            const QString before = w.txtAccountNum->text();
            choose(w, entry);
            QString expected = before;
            // Box 3 holds the primary payer and is looked at first, then the others in the order
            // of the list. In the first case "PERSONAL" differs from the box text "PERSONAL   ",
            // so the number stays CO0101 from the entry before. The blank entry equals box 1,
            // which is empty, so the number becomes empty.
            for (const int index : {3, 0, 1, 2, 4, 5}) {
                const auto it = c.ledger.find(index);
                const LedgerBox box = it == c.ledger.end() ? LedgerBox{} : it->second;
                if (box.company != entry) continue;
                expected = box.accountNumber;
                break;
            }
            EXPECT_EQ(w.txtAccountNum->text(), expected) << entry.toStdString();
        }
    });
}

// Box 5 holds two spaces and gives a blank entry, while the truly empty boxes 1 and 4 give none.
// In the second case the ledger says "MEDICARD INC.": the entry still reads MEDICARD, but no
// number and no amount are found for it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerItemPayers,
    ::testing::Values(
        PayerCase{"PrimaryAndOthers",
                  {{3, {"MEDICARD", "HMO001", "10,000.00"}},
                   {0, {"BATANGAS POWER CORP.", "CO0101", "5,766.00"}},
                   {2, {"PERSONAL   ", "100001", "1,500.00"}},
                   {5, {"  ", "", ""}}},
                  {"MEDICARD", "BATANGAS POWER CORP.", "PERSONAL", ""},
                  "HMO001",
                  "10,000.00"},
        PayerCase{"PrimaryNamedOtherwiseInTheLedger", {{3, {"MEDICARD INC.", "HMO001", "10,000.00"}}}, {"MEDICARD"}, "", ""},
        PayerCase{"NoLedger", {}, {"MEDICARD"}, "", ""}),
    [](const auto& info) { return caseName(info.param.name); });

// The slots follow the payer order, not the box order: slot 0 is ledger box 3 and slot 1 is box 0.
// Box 4 lands in slot 4 and slot 2 stays nameless, since its box was left empty.
TEST_F(PerItemTest, SlotsTakeTheLedgersBoxesWithGroupedAmounts) {
    showLedger({{3, {"MEDICARD", "HMO001", "10,000.00"}}, {0, {"BATANGAS POWER CORP.", "CO0101", "1,500.50"}}, {4, {"X", "X1", ""}}});
    openPerItem([&](PerItem& w) {
        const auto& s = w.PayerSlots();
        EXPECT_EQ(s[0].name, "MEDICARD");
        EXPECT_EQ(s[0].accountNum, "HMO001");
        EXPECT_EQ(s[0].amount, ToCurrency("10000"));
        EXPECT_EQ(s[1].name, "BATANGAS POWER CORP.");
        // Reading 1,500.50 must not stop at the comma, which would leave 1.
        EXPECT_EQ(s[1].amount, ToCurrency("1500.5")) << "a grouped amount is read whole";
        EXPECT_EQ(s[4].accountNum, "X1");
        // An empty amount text counts as zero, while the account number beside it is still taken.
        EXPECT_EQ(s[4].amount, Currency());
        EXPECT_EQ(s[2].name, "");
    });
}

TEST_F(PerItemTest, LoadsTheItemsAndFeesOfTheChosenAccount) {
    // Stored before the window opens, so that it is loaded as a share of 100.00 and also locks the
    // hospital shares tested at the end.
    allocate("HMO001", "LB", "CBC", "165", "100", "03/10/2024");
    showMedicard("100.00");
    openPerItem([&](PerItem& w) {
        EXPECT_EQ(w.windowTitle(), "Statement of Account per Item");
        EXPECT_FALSE(w.fraWorkingFields->isVisible());
        // Excess is the amount less discount, PHIC and share: for CBC 350 - 35 - 50 - 100 = 165.
        // The empty last row is the grid's spare row, which every loop over the lines has to allow
        // for.
        EXPECT_EQ(gridRows(w.grdHospCharges),
                  QStringList({"RN|CLINIC RENTAL||CLINIC RENTAL|500.00|0.00|0.00|0.00|500.00||D|H|",
                               "LB|LABORATORY|CBC|CBC|350.00|35.00|50.00|100.00|165.00|CBC|D|H|",
                               "PH|PHARMACY|CEFUROXIME|CEFUROXIME|1380.00|0.00|0.00|0.00|1380.00|CEFUROXIME|D|H|",
                               "PH|PHARMACY|PARACETAMOL|PARACETAMOL|36.00|0.00|0.00|0.00|36.00|PARACETAMOL|D|H|",
                               "RM|ROOM AND BOARD|301|ROOM AND BOARD|9000.00|0.00|0.00|0.00|9000.00|301|D|H|", "||||||||||||"}));
        EXPECT_EQ(gridRows(w.grdProfFee), QStringList({"MD|DR. SANTIAGO, RAMON|||3000.00|0.00|0.00|0.00|0.00|3000.00|D001|P|F",
                                                       "MD|DR. AQUINO, TERESA|||2000.00|500.00|0.00|0.00|0.00|1500.00|D002|P|F"}));
        EXPECT_EQ(w.grdHospCharges->GetText(0, 7), "HMO/Comp");
        EXPECT_EQ(w.grdProfFee->GetText(0, 3), "Doc. Name");
        // The hospital total adds the full amounts, 500 + 350 + 1380 + 36 + 9000 = 11266, without
        // taking off the discount, PHIC or share of CBC. The fee total is net of payments: 3000 +
        // (2000 - 500) = 4500.
        EXPECT_EQ(w.txtHospitalBill->text(), "11266.00");
        EXPECT_EQ(w.txtProfFee->text(), "4500.00");
        EXPECT_EQ(w.txtHMOAmount->text(), "100.00");
        // The partition of 100.00 less the 100.00 already allocated.
        EXPECT_EQ(w.HMOBalance->text(), "0.00");
        // The account holds allocations: its hospital shares are locked; fee shares stay open.
        EXPECT_FALSE(entryOpens(w.grdHospCharges, 2, 7));
        EXPECT_TRUE(entryOpens(w.grdProfFee, 1, 8));
        EXPECT_FALSE(entryOpens(w.grdProfFee, 1, 4));
    });
}

TEST_F(PerItemTest, WhatAnAllocationSettledOnAFeeCountsAsItsPayment) {
    // A receipt paid part of D001's fee: the payment, the tax kept and the discount booked to him.
    db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26050', '100001', 'OR1', 'FP', 'D001', 1000, 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26050', '100001', 'OR1', '66', 'D001', 20, 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26050', '100001', 'OR1', 'FD', 'D001', 30, 'P');
)");
    showMedicard("100.00");
    openPerItem([&](PerItem& w) {
        // The 1000 paid and the 20 kept as tax meet in the payment column as 1020.00, and the 30
        // stands apart as discount, so 3000 - 1020 - 30 = 1950 is left. The second doctor's line
        // is unchanged, which shows that the entries are matched by doctor.
        EXPECT_EQ(gridRows(w.grdProfFee), QStringList({"MD|DR. SANTIAGO, RAMON|||3000.00|1020.00|30.00|0.00|0.00|1950.00|D001|P|F",
                                                       "MD|DR. AQUINO, TERESA|||2000.00|500.00|0.00|0.00|0.00|1500.00|D002|P|F"}));
    });
    // What the fee lines leave owing is the ledger's professional-fee balance.
    EXPECT_DOUBLE_EQ(db.Scalar("SELECT Billing.dbo.fn_VELK_MedicalFee('26050')").toDouble(), 1950.0 + 1500.0);
}

TEST_F(PerItemTest, AnAccountListingFewerItemsLeavesNoRowOfAnother) {
    // Replaces the loading procedure so that the item count depends on the account: HMO001 gets A,
    // B and C, any other account only A. The fixed order keeps the expected rows stable.
    db.Define("Billing", "CREATE PROCEDURE sp_BILLING_LoadHospCharges_Columns_PerItem_TEMP @IDNum varchar(10), @AccountNum varchar(20) AS BEGIN "
                         "SELECT x.RevenueID, 'DEPT' AS Description, x.ItemID, x.ItemID AS ItemDesc, 100 AS Amount, 0 AS Discount, 0 AS PHIC, "
                         "0 AS hmo, 'D' AS DrCr, 'H' AS LGRP FROM (SELECT 'LB' AS RevenueID, 'A' AS ItemID UNION ALL SELECT 'LB', 'B' "
                         "UNION ALL SELECT 'LB', 'C') x WHERE @AccountNum = 'HMO001' OR x.ItemID = 'A' ORDER BY x.ItemID END");
    // The bill charges the item whose share is typed: no split is stored above what its item charges.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
           "VALUES ('26050', '100001', 'C190', 'LB', 'A', 1, 100, '03/08/2024', 'D')");
    // The second account's partition equals the 100 typed for it below, so the save is not stopped
    // by the comparison of totals.
    showLedger({{3, {"MEDICARD", "HMO001", "300.00"}}, {0, {"BATANGAS POWER CORP.", "CO0101", "100.00"}}});
    openPerItem([&](PerItem& w) {
        // Five rows are the heading, three items and the spare row.
        EXPECT_EQ(w.grdHospCharges->Rows(), 5) << "three items and the spare row";
        choose(w, "BATANGAS POWER CORP.");
        // Rows B and C must be gone from the grid, not just hidden behind a shorter list;
        // otherwise the save below could write them under the second account.
        EXPECT_EQ(gridRows(w.grdHospCharges), QStringList({"LB|DEPT|A|A|100.00|0.00|0.00|0.00|100.00|A|D|H|", "||||||||||||"}));
        typeShare(w.grdHospCharges, 1, 7, "100");
        w.optOptions->click();
    });
    EXPECT_EQ(allocations("CO0101"), 1) << "the one item whose share was typed";
    // Counts over all accounts, so a leftover line would be found whichever account it was written
    // to.
    EXPECT_EQ(db.Count("Billing..tbBillHMOChargesDetailed_TEMP WHERE ItemID IN ('B', 'C')"), 0);
}

// Shares are typed through the grid's editing, which recomputes the line's excess and then all the
// totals. The share sits in column 7 of the hospital grid and in column 8 of the fee grid, with
// the excess in the column after it.
TEST_F(PerItemTest, EditingAShareRecomputesItsLineAndTheTotals) {
    showMedicard("2,000.00");
    openPerItem([&](PerItem& w) {
        const int cbc = rowOf(w.grdHospCharges, 2, "CBC");
        typeShare(w.grdHospCharges, cbc, 7, "100.00");
        EXPECT_EQ(w.grdHospCharges->GetText(cbc, 8), "165.00");
        typeShare(w.grdProfFee, 2, 8, "1,000");
        // The fee is 2000, less the 500 already paid and the 1,000 typed; the comma in the typed
        // text is accepted.
        EXPECT_EQ(w.grdProfFee->GetText(2, 9), "500.00");
        EXPECT_EQ(w.txtPrimaryHB->text(), "100.00");
        EXPECT_EQ(w.txtPrimaryPF->text(), "1,000.00");
        EXPECT_EQ(w.HMOAmount->text(), "1,100.00");
        // The secondary boxes hold what the chosen account leaves: 11,266 - 100 = 11,166 of the
        // hospital bill. Together with the 3,500 left of the fees this gives the excess of 14,666.
        EXPECT_EQ(w.txtSecondaryHB->text(), "11,166.00");
        EXPECT_EQ(w.txtExcess->text(), "14,666.00");
        // The partition of 2,000.00 less the 1,100.00 allocated over both grids.
        EXPECT_EQ(w.HMOBalance->text(), "900.00");
        typeShare(w.grdHospCharges, cbc, 7, "ABC");
        // With the share counted as 0 the line goes back to 350 - 35 - 50 = 265.
        EXPECT_EQ(w.grdHospCharges->GetText(cbc, 8), "265.00") << "a share that is no number counts 0";
        // A department without a revenue code is never opened for editing.
        EXPECT_TRUE(entryOpens(w.grdHospCharges, cbc, 7));
        // The same cell opened a moment before, so the blank revenue code alone is what closes it.
        w.grdHospCharges->SetText(cbc, 0, "");
        EXPECT_FALSE(entryOpens(w.grdHospCharges, cbc, 7));
    });
}

// ---- totals -------------------------------------------------------------------------------

struct BalanceCase {
    const char* name;
    // Written into the box as text, so a case can give it grouping commas, extra decimals or
    // nothing.
    QString partition;
    // Overwrites the allocated total directly, without any share in the grids to support it.
    QString allocated;
    // May be negative: an allocation above the partition is shown as such and not cut off at zero.
    QString balance;
};

class PerItemBalance : public PerItemTest, public ::testing::WithParamInterface<BalanceCase> {};

// Rounding first matters in the case 0.006 and 0.004: they become 0.01 and 0.00, which leaves
// 0.01. Subtracting first would give 0.002 and show 0.00.
TEST_P(PerItemBalance, RoundsEachValueBeforeSubtracting) {
    const BalanceCase& c = GetParam();
    openPerItem([&](PerItem& w) {
        EXPECT_EQ(w.txtSecondaryHB->text(), "11,266.00") << "without shares the secondary boxes hold the whole bill";
        EXPECT_EQ(w.txtSecondaryPF->text(), "4,500.00");
        EXPECT_EQ(w.txtPrimaryHB->text(), "0.00");
        // The boxes are set after loading and the computation is called by hand, so the grids'
        // totals do not overwrite the case's values.
        w.txtPartitionAmount->setText(c.partition);
        w.HMOAmount->setText(c.allocated);
        w.ComputeBalance();
        EXPECT_EQ(w.HMOBalance->text(), c.balance);
        EXPECT_FALSE(w.Estimated());
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, PerItemBalance,
                         ::testing::Values(BalanceCase{"RoundedApart", "0.006", "0.004", "0.01"},
                                           BalanceCase{"Grouped", "1,500.00", "1,200.50", "299.50"},
                                           BalanceCase{"EmptyPartitionCountsZero", "", "100", "-100.00"},
                                           BalanceCase{"OverAllocated", "100", "250", "-150.00"}),
                         [](const auto& info) { return caseName(info.param.name); });

// "1,500.00" in the ledger and a typed "1500" have to compare as equal amounts, not as texts. The
// second pair, 120.00 against 100, must be refused with nothing stored.
TEST_F(PerItemTest, TheSaveComparesTheAllocatedTotalWithTheLedgersGroupedAmount) {
    for (const auto& [partition, share, saved] : {std::tuple{"1,500.00", "1500", true}, std::tuple{"120.00", "100", false}}) {
        // Clears what the previous pass saved. An account that holds allocations has its hospital
        // shares locked, and old rows would also count as a save.
        db.Run("DELETE FROM Billing..tbBillHMOChargesDetailed_TEMP");
        showMedicard(partition);
        const bool print = openPerItem([&](PerItem& w) {
            typeShare(w.grdHospCharges, rowOf(w.grdHospCharges, 0, "RM"), 7, share);
            w.optOptions->click();
        });
        EXPECT_EQ(print, saved) << partition;
        EXPECT_EQ(allocations("HMO001") > 0, saved) << partition;
        if (!saved) {
            EXPECT_EQ(scripted->lastMessage().text,
                      "HMO Itemized Amount is not equal to the Allocated Amount. Plase verify your entry before proceeding!");
            EXPECT_EQ(scripted->lastMessage().icon(), vbExclamation);
        }
    }
}

// ---- checks against the other accounts --------------------------------------------------

struct CheckCase {
    const char* name;
    // Empty when no other account holds the item. Several rows of one account test which of them
    // decides.
    QList<QStringList> others;  // CO0101's rows of CBC: ExcessHMO, HMO, TransDate
    // Serves as the typed share and as the partition amount, so the comparison of totals always
    // passes and only the check under test can stop the save.
    QString share;
    // Queued for the question box; the cases that expect no question queue nothing.
    int answer;               // 0: no question expected
    QString message;          // the part of the last message before the save's own, empty: none
    bool saved;
    // What remains for the next account after this save; left empty where nothing is saved.
    QString excessHMO;        // what the saved CBC line carries
    // For example, the bill charges 350 for CBC, so 300 held by CO0101 and 500 typed here need the
    // further 500: together 800 of 850.
    int moreCharged = 0;      // a further CBC charge, so that the bill charges the share typed (with the
                              // other account's rows: the accounts' allocations of an item together are
                              // never more than it charges)
};

class PerItemChecks : public PerItemTest, public ::testing::WithParamInterface<CheckCase> {};

// The other account's latest row states in ExcessHMO what it left of the item, and the typed share
// is measured against that. An equal share is saved, a larger one is refused, and a smaller one is
// asked about if the other account really holds a share.
TEST_P(PerItemChecks, AnItemOfAnotherAccountTakesOnlyWhatIsLeft) {
    const CheckCase& c = GetParam();
    // Charged before the window opens, so the loaded line and the stored bill agree.
    if (c.moreCharged)
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
               "VALUES ('26050', '100001', 'C105', 'LB', 'CBC', 1, " + QString::number(c.moreCharged) + ", '03/08/2024', 'D')");
    for (const QStringList& row : c.others) allocate("CO0101", "LB", "CBC", row[0], row[1], row[2]);
    showMedicard(c.share);
    openPerItem([&](PerItem& w) {
        typeShare(w.grdHospCharges, rowOf(w.grdHospCharges, 2, "CBC"), 7, c.share);
        if (c.answer) scripted->pushAnswer(c.answer);
        // Drops whatever opening and typing may have shown, so only the messages of the save are
        // counted.
        scripted->clearMessages();
        w.optOptions->click();
    });
    QStringList texts = messageTexts(*scripted);
    // The success message is checked by other tests; without it, an accepted save that asked
    // nothing leaves an empty list.
    texts.removeAll("Data successfully saved!");
    if (c.message.isEmpty()) {
        EXPECT_TRUE(texts.isEmpty()) << texts.join("\n").toStdString();
    } else {
        // Stops the test here if the count is wrong, because the next line reads the first
        // element.
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains(c.message)) << texts[0].toStdString();
    }
    EXPECT_EQ(allocations("HMO001") > 0, c.saved);
    if (c.saved) {
        // The saved line carries what is still free: with 500 left and 300 confirmed it stores
        // 200, and without another account 265 - 100 = 165.
        EXPECT_EQ(db.Scalar("SELECT ExcessHMO FROM Billing..tbBillHMOChargesDetailed_TEMP WHERE Accountnum = 'HMO001' AND ItemID = 'CBC'").toDouble(),
                  c.excessHMO.toDouble());
    }
}

// A zero left with a share of 265 means the item is taken in full. A row whose share is NULL or 0
// still limits the amount to its ExcessHMO, but a smaller share then passes without a question:
// 150 of 200 leaves 50. In the last case the row dated 03/11 decides, though it is neither first
// nor last in order of insertion, so 500 may be taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerItemChecks,
    ::testing::Values(
        CheckCase{"NoOtherAccount", {}, "100.00", 0, "", true, "165"},
        CheckCase{"ShareEqualsWhatIsLeft", {{"500", "300", "03/10/2024"}}, "500.00", 0, "", true, "0", 500},
        CheckCase{"ShareBelowConfirmed", {{"500", "300", "03/10/2024"}}, "300.00", vbYes, "You can only Allocate 500 for HMO001.Do you", true, "200", 500},
        CheckCase{"ShareBelowDeclined", {{"500", "300", "03/10/2024"}}, "300.00", vbNo, "There is Already an Existing Allocation for CBC.", false, ""},
        CheckCase{"ShareAboveWhatIsLeft", {{"500", "300", "03/10/2024"}}, "600.00", 0, "Allocated Amount for CBC is greater than the partition Amount.", false, ""},
        CheckCase{"TakenInFull", {{"0", "265", "03/10/2024"}}, "50.00", 0, "There is already an existing allocation for CBC.", false, ""},
        CheckCase{"NoShareOnRecordAboveWhatIsLeft", {{"200", "NULL", "03/10/2024"}}, "300.00", 0, "is greater than the partition Amount", false, ""},
        CheckCase{"NoShareOnRecordWithinWhatIsLeft", {{"200", "0", "03/10/2024"}}, "150.00", 0, "", true, "50"},
        CheckCase{"OnlyTheLatestRowCounts", {{"0", "265", "03/09/2024"}, {"500", "300", "03/11/2024"}, {"0", "100", "03/10/2024"}}, "500.00", 0, "", true, "0", 900}),
    [](const auto& info) { return caseName(info.param.name); });

// 100 for CBC and 1000 for the fee add up to the partition of 1,100.00, so the save gets past the
// totals and reaches the check of the fee against the other account.
TEST_F(PerItemTest, ARefusalInOneGridSavesNothingOfTheOther) {
    // CO0101 holds the whole fee of D001: nothing is left in ExcessHMO and the share is 3000.
    allocate("CO0101", "MD", "D001", "0", "3000", "03/10/2024");
    showMedicard("1,100.00");
    bool stayedOpen = false;
    openPerItem([&](PerItem& w) {
        typeShare(w.grdHospCharges, rowOf(w.grdHospCharges, 2, "CBC"), 7, "100.00");  // accepted
        typeShare(w.grdProfFee, 1, 8, "1000");                                           // taken in full elsewhere
        w.optOptions->click();
        // Read inside the callback, since the window is no longer on show once the opening call
        // has returned.
        stayedOpen = w.isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(scripted->lastMessage().text, "There is already an existing allocation for DR. SANTIAGO, RAMON. Please check your entry before proceeding");
    EXPECT_EQ(allocations("HMO001"), 0);
    // An empty table could also come from a rollback. The log shows that no save statement was
    // sent, so both grids are checked before the first write.
    EXPECT_EQ(sentMatching("SaveHMO").size(), 0);
}

// With a partition of 0.00 and no shares the totals agree, so no mismatch is reported; having
// nothing to write then ends the save without a message and keeps the window open.
TEST_F(PerItemTest, NoShareInEitherGridSavesNothingSilently) {
    showMedicard("0.00");
    openPerItem([&](PerItem& w) {
        scripted->clearMessages();
        w.optOptions->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(allocations("HMO001"), 0);
}

// ---- saving -------------------------------------------------------------------------------

TEST_F(PerItemTest, SaveWritesEachChangedLineWithItsRemainingExcessAndTheSummary) {
    // The apostrophe in the name must arrive doubled in the statement sent; otherwise it would end
    // the quoted text early.
    db.Run("UPDATE Build_File..tbCoDoctor SET LastName = 'D''ANGELO' WHERE DoctorID = 'D002'");
    showMedicard("1,100.00");
    QString account;
    // Taken before the window opens, for comparison after the save.
    const qint64 version = StoredBillVersion(db.server(), "26050");
    const bool print = openPerItem([&](PerItem& w) {
        typeShare(w.grdHospCharges, rowOf(w.grdHospCharges, 2, "CBC"), 7, "100.00");
        typeShare(w.grdProfFee, 2, 8, "1000");
        w.optOptions->click();
    });
    EXPECT_TRUE(print);
    // The save moves the bill's change number (each statement that writes the bill's rows moves it once).
    EXPECT_GT(StoredBillVersion(db.server(), "26050"), version);
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    const QStringList log = sent();
    const QStringList lines = among(log, "sp_BILLING_SaveHMO_Detailed_TEMP");
    // Stops the test on a wrong count, because both elements are read by index below.
    ASSERT_EQ(lines.size(), 2) << "the item and the fee whose shares were typed; no other line is written again";
    // The time of saving changes with every run, so it is checked for its form and then replaced
    // by a fixed word. The pattern is anchored to the end, where the date is the last argument.
    static const QRegularExpression date(", '(\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d)'$");
    QString cbc = lines[0];
    ASSERT_TRUE(date.match(cbc).hasMatch()) << cbc.toStdString();
    cbc.replace(date, ", 'DATE'");
    // The values follow the grid line: amount 350, PHIC 50, share 100, excess 165, discount 35.
    // The number before the date is what remains for other accounts, 350 - 35 - 50 - 100 = 165.
    EXPECT_EQ(cbc, "BILLING..sp_BILLING_SaveHMO_Detailed_TEMP '26050', 'LB', 'CBC', 'CBC', '350.00', '50.00', '100.00', '165.00', "
                   "'35.00', 'D', 'H', '0', '', 'HMO001', '165', 'DATE'");
    QString fee = lines[1];
    fee.replace(date, ", 'DATE'");
    // For a fee the payment of 500.00 has its own argument, and the remainder is 2000 - 500 - 1000
    // = 500.
    EXPECT_EQ(fee, "BILLING..sp_BILLING_SaveHMO_Detailed_TEMP '26050', 'MD', 'D002', 'DR. D''ANGELO, TERESA', '2000.00', '0.00', "
                   "'1000.00', '500.00', '0.00', 'P', 'F', '500.00', '', 'HMO001', '500', 'DATE'");
    EXPECT_EQ(allocations("HMO001"), 2);
    // The summary table is filled by the same save and has to carry the share, not the full fee of
    // 2000.
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbBillHMOCharges WHERE AccountNum = 'HMO001' AND ItemID = 'D002'").toDouble(), 1000.0);
    EXPECT_EQ(db.Count("Billing..tbBillHMOCharges WHERE AccountNum = 'HMO001'"), 2) << "the summary lists the shares taken";
    EXPECT_EQ(among(log, "sp_BILLING_SaveHMO_Summary").value(0), "Billing..sp_BILLING_SaveHMO_Summary '26050'");

    // The next opening shows the stored shares.
    showMedicard("1,100.00");
    // The window is opened anew, so these shares come from the stored rows and not from what was
    // typed before.
    openPerItem([&](PerItem& w) {
        EXPECT_EQ(w.grdProfFee->GetText(2, 8), "1000.00");
        EXPECT_EQ(w.HMOAmount->text(), "1,100.00");
        w.optOptionsCancel->click();
    });
}

// The 100 typed equals the 100.00 of the PERSONAL box, so the totals agree and the refusal comes
// from the account's name.
TEST_F(PerItemTest, PersonalIsNeverSaved) {
    showLedger({{3, {"MEDICARD", "HMO001", "0.00"}}, {0, {"PERSONAL", "100001", "100.00"}}});
    openPerItem([&](PerItem& w) {
        choose(w, "PERSONAL");
        typeShare(w.grdHospCharges, 1, 7, "100");
        w.optOptions->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(scripted->lastMessage().text, "You cannot save PERSONAL account.\r\nPlase verify your entry before proceeding!");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_EQ(db.Count("Billing..tbBillHMOChargesDetailed_TEMP"), 0);
}

TEST_F(PerItemTest, AFailingLineLeavesTheWorkTableAsItWas) {
    // An earlier allocation of 1000. With the 100 typed on the fee below it makes up the partition
    // of 1,100.00, so the save goes on to the writing.
    allocate("HMO001", "RM", "301", "8000", "1000", "03/10/2024");
    char* error = nullptr;
    // The trigger lets the save start and fails it at the insert of the D002 line, in the middle
    // of the work on the table.
    ASSERT_EQ(sqlite3_exec(db.server().Handle(),
                           "CREATE TRIGGER Billing.trRefuseFee BEFORE INSERT ON tbBillHMOChargesDetailed_TEMP WHEN NEW.ItemID = 'D002' "
                           "BEGIN SELECT RAISE(ABORT, 'fee line refused'); END",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << error;
    showMedicard("1,100.00");
    bool stayedOpen = false;
    const bool print = openPerItem([&](PerItem& w) {
        EXPECT_FALSE(entryOpens(w.grdHospCharges, 1, 7)) << "the account holds allocations";
        typeShare(w.grdProfFee, 2, 8, "100");
        w.optOptions->click();
        stayedOpen = w.isVisible();
    });
    EXPECT_FALSE(print);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("There was an error in saving the data!"));
    EXPECT_TRUE(scripted->lastMessage().text.contains("fee line refused"));
    // The row from before the save is the only one left and still holds its 1000, so a failed save
    // leaves neither a new line nor a changed old one.
    EXPECT_EQ(allocations("HMO001"), 1);
    EXPECT_EQ(db.Scalar("SELECT HMO FROM Billing..tbBillHMOChargesDetailed_TEMP WHERE Accountnum = 'HMO001'").toDouble(), 1000.0);
}

// Covers the save with "Multiple Company" checked: the question comes first, then the shares, the
// partition between two accounts, and the transfer of the rest of each written fee to the
// secondary account.
TEST_F(PerItemTest, MultipleCompanyAsksFirstThenPartitionsAndMovesOnlyWrittenFees) {
    showMedicard("1,000.00");
    openPerItem([&](PerItem& w) {
        typeShare(w.grdProfFee, 1, 8, "1000");
        // This line is skipped by the save, and so its fee must not be moved to the other account
        // either.
        w.grdProfFee->SetText(2, 4, "");  // a fee line without an amount
        w.chkMultipleCompany->click();
        EXPECT_TRUE(w.Frame3->isEnabled());
        // Checking the box proposes the patient himself as secondary account, under his hospital
        // number.
        EXPECT_EQ(w.txtAccount->text(), "100001");
        EXPECT_EQ(w.txtCompany->text(), "PERSONAL");
        w.txtAccount->setText("CO0101");
        // Called directly in place of a change of focus; true means that the focus may leave the
        // box.
        EXPECT_TRUE(w.txtAccount_Validate());
        // From here on the log holds the statements of the save alone, without those of the
        // loading.
        db.ClearLog();
        // Runs while the question is on screen, the one moment at which the log can show that
        // nothing has been written yet.
        scripted->onMessage([&](const ScriptedUi::Message& m) {
            if (m.text.startsWith("Do you want to directly partition")) {
                EXPECT_TRUE(among(db.Log(), "SaveHMO_Detailed").isEmpty()) << "asked before any write";
            }
        });
        scripted->pushAnswer(vbYes);
        w.optOptions->click();
    });
    // Removes the hook, which refers to this test by reference, once the save it was meant for is
    // done.
    scripted->onMessage(nullptr);
    const QStringList log = sent();
    const QStringList partition = among(log, "sp_VELK_MultipleCompany");
    ASSERT_EQ(partition.size(), 1);
    // The bill as the window read it is checked first in the save's transaction, then the shares.
    EXPECT_FALSE(log.filter(QRegularExpression("^Billing\\.\\.sp_VELK_MoveBillVersion '26050', \\d+$")).isEmpty());
    // The account amounts come first: 1000 for HMO001 and 14766 for CO0101. After the user come
    // the hospital parts, 0 and 11266, and then the fee parts, 1000 and 3500. Each account's two
    // parts add up to its amount: 11266 + 3500 = 14766.
    EXPECT_EQ(partition[0], "Billing..sp_VELK_MultipleCompany '26050', 'HMO001', 'CO0101','','','','', 1000, 14766, 0, 0, 0, 0, "
                            "'CLERK1', 0, 11266, 0, 0, 0, 0, 1000, 3500, 0, 0, 0, 0");
    // The rest of D001's fee, 3000 - 1000 = 2000, goes from HMO001 to CO0101. The exact list also
    // proves that no such call was made for D002.
    EXPECT_EQ(among(log, "sp_VELK_UpdateAccountProfessionalFees"),
              QStringList({"Billing..sp_VELK_UpdateAccountProfessionalFees '26050', 'D001', 'CO0101', 'HMO001', 2000.00, 'CLERK1'"}));
    EXPECT_EQ(db.Count("Billing..tbBillHMOChargesDetailed_TEMP WHERE ItemID = 'D002'"), 0);
}

// Opens the window three times: with a stored partition naming a company, with one naming the
// patient, and with none for an account that is the patient's own. The box must show, validate or
// propose the secondary account accordingly.
TEST_F(PerItemTest, SecondaryAccountBoxAndTheStoredPartition) {
    // The stored amounts differ from the bill on purpose, so that a total copied from here would
    // be noticed below.
    db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount, "
           "HospBill1, ProfFee1) VALUES ('26050', 'HMO001', 'CO0101', 2000, 13766.5, 10266, 3500.5)");
    openPerItem([&](PerItem& w) {
        EXPECT_EQ(w.txtAccount->text(), "CO0101");
        EXPECT_EQ(w.txtCompany->text(), "BATANGAS POWER CORP.");
        w.txtAccount->setText("100001");
        EXPECT_TRUE(w.txtAccount_Validate()) << "the patient's own number is taken as typed";
        EXPECT_EQ(w.txtCompany->text(), "PERSONAL") << "and named as his own account, not the company left beside it";
        w.txtAccount->setText("HMO009");
        EXPECT_FALSE(w.txtAccount_Validate()) << "an inactive account keeps the focus";
        EXPECT_EQ(scripted->lastMessage().text, "Transfer to an INACTIVE ACCOUNT is not allowed.");
        w.txtAccount->setText("NOSUCH");
        EXPECT_TRUE(w.txtAccount_Validate()) << "a code not found lets the focus go on";
        EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
        EXPECT_EQ(w.txtAccount->text(), "");
    });
    // The secondary account named by the hospital number is the patient himself.
    db.Run("UPDATE Billing..tbVelkMultipleCompanyMaster SET Account1 = '100001'");
    openPerItem([&](PerItem& w) {
        EXPECT_EQ(w.txtCompany->text(), "PERSONAL");
        // 11,266 + 4,500 from the grids; the stored partition would have given 13,766.50 for the
        // secondary account.
        EXPECT_EQ(w.txtExcess->text(), "15,766.00") << "the load's totals follow the grids";
    });
    // The patient as primary account: "Multiple Company" proposes no secondary account.
    db.Run("DELETE FROM Billing..tbVelkMultipleCompanyMaster");
    // The request below passes the hospital number as the account number too. Proposing the
    // patient as secondary would then name the same account twice, so the box stays empty.
    openPerItem(
        [&](PerItem& w) {
            w.chkMultipleCompany->click();
            EXPECT_EQ(w.txtAccount->text(), "");
            // The second click clears the check box, and the frame with the secondary account is
            // disabled again.
            w.chkMultipleCompany->click();
            EXPECT_FALSE(w.Frame3->isEnabled());
        },
        {"26050", "100001", "100001", "DELA CRUZ, JUAN"});
}

// ---- apply all ----------------------------------------------------------------------------

struct ApplyCase {
    const char* name;
    // Set on the discount detail rows before loading and spliced in as a number; in the hospital
    // grid it shows on the CBC line.
    QString discount;   // the CBC line's discount
    // Kept as text because "0" and "0.00" are treated differently by the click.
    QString cbcShare;   // typed on the CBC line before "Apply All"; empty: none
    bool refused;
    // Includes the spare row, whose share stays empty.
    QStringList shares;  // HMO/Comp of every row after the click
};

class PerItemApplyAll : public PerItemTest, public ::testing::WithParamInterface<ApplyCase> {};

// "Apply All" offers each hospital line its whole net amount. The test compares the shares, each
// line's excess and the total after the click, and for an accepted click does the same after the
// box is cleared.
TEST_P(PerItemApplyAll, GivesEachLineItsNetOrRefuses) {
    const ApplyCase& c = GetParam();
    db.Run("UPDATE Billing..tbBillDiscountDetails SET Discount = " + c.discount);
    openPerItem([&](PerItem& w) {
        // Put straight into the cell and not typed, so no recomputation has run before the click.
        if (!c.cbcShare.isEmpty()) w.grdHospCharges->SetText(rowOf(w.grdHospCharges, 2, "CBC"), 7, c.cbcShare);
        scripted->clearMessages();
        w.chkHMO->click();
        QStringList shares;
        for (int r = 1; r < w.grdHospCharges->Rows(); ++r) shares << w.grdHospCharges->GetText(r, 7);
        EXPECT_EQ(shares, c.shares);
        // Every line's Excess follows its share as a share typed by hand leaves it: Amount less
        // Discount, PHIC and HMO/Comp (nothing left on a line given its net), filled or cleared.
        const auto excessFollows = [&] {
            const ctlGrid* g = w.grdHospCharges;
            for (int r = 1; r < g->Rows(); ++r)
                if (!g->GetText(r, 0).isEmpty())
                    EXPECT_EQ(ToCurrency(g->GetText(r, 8)), ToCurrency(g->GetText(r, 4)) - ToCurrency(g->GetText(r, 5)) -
                                                                 ToCurrency(g->GetText(r, 6)) - ToCurrency(g->GetText(r, 7)))
                        << "row " << r;
        };
        excessFollows();
        EXPECT_EQ(!scripted->messages().isEmpty(), c.refused);
        if (c.refused) {
            EXPECT_EQ(scripted->lastMessage().title, "Information!");
            EXPECT_EQ(scripted->lastMessage().text,
                      "There are existing allocation for HMO. Please reset partition first before check apply all for HMO.");
        }
        // The totals follow whatever the click left in the grid.
        Currency total;
        // Adds the shares as shown, partly filled grids included; the empty text of the spare row
        // counts as zero.
        for (const QString& s : shares) total += ToCurrency(s);
        EXPECT_EQ(ToCurrency(w.HMOAmount->text()), total);
        if (!c.refused) {
            w.chkHMO->click();  // cleared again
            // Stops before the last row, because the spare row has no share to set back to 0.00.
            for (int r = 1; r < w.grdHospCharges->Rows() - 1; ++r) EXPECT_EQ(w.grdHospCharges->GetText(r, 7), "0.00");
            excessFollows();
        }
    });
}

// With a discount of 0.40, which rounds to 0, CBC gets 350 - 0.40 - 50 = 299.6 and the click is
// accepted. Discounts of 35 and 40000 refuse it with no line filled; 40000 is above 32767, the
// largest signed 16-bit number. A share reading "0" stops the filling at its own line: the line
// above already has its 500, those below keep 0.00.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerItemApplyAll,
    ::testing::Values(ApplyCase{"DiscountRoundingToZero", "0.40", "", false, {"500", "299.6", "1380", "36", "9000", ""}},
                      ApplyCase{"Discount", "35", "", true, {"0.00", "0.00", "0.00", "0.00", "0.00", ""}},
                      ApplyCase{"DiscountsBeyondSixteenBits", "40000", "", true, {"0.00", "0.00", "0.00", "0.00", "0.00", ""}},
                      ApplyCase{"AShareOfZeroTextStops", "0.40", "0", true, {"500", "0", "0.00", "0.00", "0.00", ""}}),
    [](const auto& info) { return caseName(info.param.name); });

// ---- reset, print and close -----------------------------------------------------------------

TEST_F(PerItemTest, ResetRevokesTheAdmissionsAllocationOrSaysWhyNot) {
    // No account holds an allocation yet, so the button answers with the warning and asks no
    // question.
    showMedicard("0.00");
    openPerItem([&](PerItem& w) {
        w.cmdReset->click();
        EXPECT_EQ(scripted->lastMessage().text, "There are no Allocation for HMO001 to revoke.");
        EXPECT_EQ(scripted->lastMessage().title, "Warning!");
        EXPECT_TRUE(w.isVisible());
    });
    // Stored for CO0101 while the window is opened for HMO001: the reset covers the whole
    // admission, not the chosen account alone.
    allocate("CO0101", "LB", "CBC", "0", "265", "03/10/2024");
    char* error = nullptr;
    // Makes the deletion fail inside the database, to show that the error reaches the user.
    ASSERT_EQ(sqlite3_exec(db.server().Handle(),
                           "CREATE TRIGGER Billing.trKeep BEFORE DELETE ON tbBillHMOChargesDetailed_TEMP "
                           "BEGIN SELECT RAISE(ABORT, 'reset refused'); END",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << error;
    openPerItem([&](PerItem& w) {
        scripted->pushAnswer(vbYes);
        w.cmdReset->click();
        EXPECT_TRUE(w.isVisible()) << "a failing reset says so and stays";
        EXPECT_TRUE(scripted->lastMessage().text.contains("reset refused"));
    });
    // Without this the last opening would fail in the same way.
    ASSERT_EQ(sqlite3_exec(db.server().Handle(), "DROP TRIGGER Billing.trKeep", nullptr, nullptr, &error), SQLITE_OK) << error;
    openPerItem([&](PerItem& w) {
        // The refusal comes first, so that the row is still there for the accepted reset after it.
        scripted->pushAnswer(vbNo);
        w.cmdReset->click();
        EXPECT_TRUE(w.isVisible());
        scripted->pushAnswer(vbYes);
        w.cmdReset->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Reset HMO Allocation successfully done");
    EXPECT_EQ(db.Count("Billing..tbBillHMOChargesDetailed_TEMP"), 0);
    EXPECT_EQ(sentMatching("sp_Velk_ResetHMOAllocation").value(0), "Billing..sp_Velk_ResetHMOAllocation '26050', 'CLERK1'");
    // The window's answer can still be read after closing; a reset leaves it at "do not print".
    EXPECT_FALSE(frmSOABreakdownPerItem::instance().PrintSOA());
}

// One window instance serves all four openings. A true answer comes before each expected false
// one, so a value left over from the opening before would be noticed.
TEST_F(PerItemTest, PrintAnswerFollowsTheButtonAndStartsFalse) {
    showMedicard("0.00");
    EXPECT_TRUE(openPerItem([](PerItem& w) {
        typeShare(w.grdHospCharges, 1, 7, "100");
        w.cmdPrint->click();
    }));
    EXPECT_EQ(sentMatching("SaveHMO").size(), 0) << "printing saves nothing";
    EXPECT_FALSE(openPerItem([](PerItem& w) { w.close(); })) << "the close box answers no print";
    EXPECT_TRUE(openPerItem([](PerItem& w) { w.cmdPrint->click(); }));
    EXPECT_FALSE(openPerItem([](PerItem& w) { w.optOptionsCancel->click(); }));
}

TEST_F(PerItemTest, TheStatementWindowsItemizedCommandOpensItAndTakesTheChosenAccount) {
    // Both partitions are zero, so choosing the other account brings no amount to allocate.
    showLedger({{3, {"MEDICARD", "HMO001", "0.00"}}, {0, {"BATANGAS POWER CORP.", "CO0101", "0.00"}}});
    // Starts the count of printed statements at zero for the checks at the end.
    statements.clear();
    frmStatementOfAccountOptions& soa = openStatement("100001", "26050", "HMO001");
    QString handedOver;
    // Whether Frame2 is shown decides if the account chosen in the breakdown comes back into the
    // statement window's own list; the two globals follow the choice in both passes.
    for (const bool frameShown : {false, true}) {
        soa.Frame2->setVisible(frameShown);
        // Each pass starts from the same text, so a changed text can only come from the breakdown.
        soa.cboAccount->setEditText("MEDICARD");
        scripted->onModal("frmSOABreakdownPerItem", [&](QWidget* window) {
            auto& w = *static_cast<PerItem*>(window);
            // Read before the choice below, to catch what the statement window itself handed over.
            handedOver = w.txtPrimaryAccountNum->text() + " " + w.txtPrimaryAccountName->text();
            choose(w, "BATANGAS POWER CORP.");
            w.cmdPrint->click();
        });
        soa.mnuItemized->trigger();
        EXPECT_EQ(handedOver, "HMO001 MEDICARD");
        EXPECT_EQ(soa.cboAccount->currentText(), frameShown ? "BATANGAS POWER CORP." : "MEDICARD");
        EXPECT_EQ(gBreakdownAccountNum, "CO0101");
        EXPECT_EQ(gBreakdownAccountName, "BATANGAS POWER CORP.");
    }
    // Nothing is printed when the window closes: not through "Print Only" with no shares
    // saved, not with the chosen account's shares saved, not through its Close.
    EXPECT_EQ(statements.size(), 0);
    // Gives the chosen account a stored share, the second situation in which the command must
    // still print nothing.
    allocate("CO0101", "LB", "CBC", "0", "265", "03/10/2024");
    soa.mnuItemized->trigger();
    scripted->onModal("frmSOABreakdownPerItem", [](QWidget* window) { static_cast<PerItem*>(window)->optOptionsCancel->click(); });
    soa.mnuItemized->trigger();
    EXPECT_EQ(statements.size(), 0);
}

// Typing is not choosing: the name global takes the typed text at once, while the account number
// and the loaded lines stay those of the last account chosen.
TEST_F(PerItemTest, TypingInTheAccountListOnlySetsTheGlobals) {
    showMedicard("0.00");
    openPerItem([&](PerItem& w) {
        const int rows = w.grdHospCharges->Rows();
        w.cboAccount->setEditText("SOMEONE");
        w.cboAccount_Change();
        EXPECT_EQ(gBreakdownAccountName, "SOMEONE");
        EXPECT_EQ(gBreakdownAccountNum, "HMO001");
        EXPECT_EQ(w.grdHospCharges->Rows(), rows);
    });
}

// ---- routines nothing calls ---------------------------------------------------------------

TEST_F(PerItemTest, RoutinesWithoutACallerKeepTheirContract) {
    // The whole net of CBC, 350 - 35 - 50 = 265, is held by HMO001.
    allocate("HMO001", "LB", "CBC", "0", "265", "03/10/2024");
    // A summary row, so that the clearing at the end has something to remove from both tables.
    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, RevenueID, ItemID, HMO) VALUES ('26050', 'RM', '301', 700)");
    showMedicard("265.00");
    openPerItem([&](PerItem& w) {
        EXPECT_EQ(w.LoadItemIncrementalGross(), 0.0);
        w.ComputeTotalPersonal();
        // This routine fills the boxes the other way round from the window's usual totals: the
        // primary box gets what the account leaves, 11,266 - 265 = 11,001, and the secondary box
        // and the excess get its share of 265.
        EXPECT_EQ(w.txtPrimaryHB->text(), "11,001.00");
        EXPECT_EQ(w.txtExcess->text(), "265.00");
        EXPECT_EQ(w.txtSecondaryHB->text(), "265.00");
        // Rows without a revenue code are group rows of the one empty key: the last of them
        // takes the totals of every line.
        ctlGrid* g = w.grdHospCharges;
        // Blanking the code of the clinic rental gives the empty key two rows, this one and the
        // spare row at the end.
        g->SetText(rowOf(g, 0, "RN"), 0, "");
        w.ComputeItemGroupTotals();
        const int last = g->Rows() - 1;
        // The blanked line is now a group row and no longer counted: 350 + 1380 + 36 + 9000 =
        // 10,766.
        EXPECT_EQ(g->GetText(last, 4), "10,766.00");
        EXPECT_EQ(g->GetText(last, 7), "265.00");
        EXPECT_EQ(g->GetText(last, 8), "10,466.00");
        w.ComputeItemGroupTotal("NO SUCH KEY");
        EXPECT_EQ(g->GetText(0, 4), "0.00") << "without a group row the heading row takes the totals";
        w.ClearItemHMOAllocation();
    });
    EXPECT_EQ(db.Count("Billing..tbBillHMOChargesDetailed_TEMP"), 0);
    EXPECT_EQ(db.Count("Billing..tbBillHMOCharges"), 0);
}

// ---- an account holding money, refunds, stale saves ------------------------------------------

// HMO001's share of the partition is 4,000.00 of the hospital bill; it paid 5,000.00, so the
// ledger shows it owing 1,509.00 less than nothing (its money and the credits naming no
// account). The partition amount is the ledger's box, whatever the partition stores, and the
// save takes only items that add up to it. The patient's refund of 2,000.00 is his money,
// never a charge: no line of the grid is it.
TEST_F(PerItemTest, ThePartitionAmountIsTheLedgersBoxAndNoRefundIsACharge) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, TransDate, DrCr, AccountNum) VALUES "
           "('26050', '100001', 'OR9201', 'PY', 1, 5000.00, '03/10/2024', 'C', 'HMO001'), "
           "('26050', '100001', 'OR9202', 'PY', 1, 2000.00, '03/10/2024', 'C', '100001'), "
           "('26050', '100001', 'RV9201', 'RV', 1, 2000.00, '03/11/2024', 'D', '100001')");
    // HMO001 keeps the 500.00 of the fees its fee credit lowered: CO0101 shares what is left.
    db.Run("Billing..sp_VELK_MultipleCompany '26050', 'HMO001', 'CO0101', '', '', '', '', 4000, 12275, 0, 0, 0, 0, 'E042', "
           "3500, 7775, 0, 0, 0, 0, 500, 4500, 0, 0, 0, 0");
    // The amount in box 3 is negative and differs from the 4,000 stored for HMO001 in the
    // partition, so the window shows which of the two it uses.
    showLedger({{3, {"MEDICARD", "HMO001", "-1,509.00"}}, {0, {"BATANGAS POWER CORP.", "CO0101", "12,275.00"}}});
    openPerItem([&](PerItem& w) {
        // A currency unit is a ten-thousandth: -1,509.00 times 10,000.
        EXPECT_EQ(w.PayerSlots()[0].amount, Currency::fromUnits(-15090000));
        EXPECT_EQ(w.txtPartitionAmount->text(), "-1,509.00");
        // Neither the refund nor the payments may show up as a charge line.
        EXPECT_EQ(rowOf(w.grdHospCharges, 0, "RV"), -1);
        EXPECT_EQ(rowOf(w.grdHospCharges, 0, "PY"), -1);
        // Exactly the stored share of HMO001. It is refused all the same, because the comparison
        // is with the -1,509.00 of the ledger's box.
        typeShare(w.grdHospCharges, rowOf(w.grdHospCharges, 0, "RM"), 7, "4000");
        w.optOptions->click();
        EXPECT_TRUE(w.isVisible());
        choose(w, "BATANGAS POWER CORP.");
        EXPECT_EQ(w.txtPartitionAmount->text(), "12,275.00");
        w.optOptionsCancel->click();
    });
    // Exactly one message: the refused save speaks, while the change of account and the closing
    // add nothing.
    ASSERT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().text,
              "HMO Itemized Amount is not equal to the Allocated Amount. Plase verify your entry before proceeding!");
    EXPECT_EQ(allocations("HMO001"), 0);
}

// Another copy changed the bill while the window was open: its save and its reset are refused,
// saying so, and nothing of the window's is written.
TEST_F(PerItemTest, AStaleSaveOrResetIsRefusedWithNothingWritten) {
    // Equal to the share typed below, so the totals agree and the changed bill alone can refuse
    // the save.
    showMedicard("1,500.00");
    openPerItem([&](PerItem& w) {
        // Its window moves the bill's change number once for the save.
        db.Run("EXEC Billing..sp_VELK_MoveBillVersion '26050' "
               "EXEC Billing..sp_BILLING_SaveHMO '26050', 'RM', '301', 'ROOM AND BOARD', 9000, 0, 2500, 6500, 0, 'D', 'H', 0, '1'");
        typeShare(w.grdHospCharges, rowOf(w.grdHospCharges, 0, "RM"), 7, "1500");
        w.optOptions->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(scripted->lastMessage().text.contains("Another user has changed this bill"))
        << scripted->lastMessage().text.toStdString();
    EXPECT_EQ(allocations("HMO001"), 0);

    // Gives the reset something to revoke; without a stored row it would stop at its warning
    // before looking at the bill.
    allocate("HMO001", "LB", "CBC", "0", "350", "03/10/2024");
    openPerItem([&](PerItem& w) {
        // This opening has read the bill as the first change left it, so a second change is needed
        // to make the window stale again. It writes a line for CO0101.
        db.Run("EXEC Billing..sp_VELK_MoveBillVersion '26050' "
               "EXEC Billing..sp_BILLING_SaveHMO_Detailed_TEMP '26050', 'RM', '301', 'ROOM AND BOARD', 9000, 0, 100, 0, 0, 'D', 'H', 0, '', "
               "'CO0101', 0, '03/10/2024'");
        // The question is answered with yes, so declining cannot be what keeps the rows.
        scripted->pushAnswer(vbYes);
        w.cmdReset->click();
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(scripted->lastMessage().text.contains("Another user has changed this bill"))
        << scripted->lastMessage().text.toStdString();
    // Both rows survive, the account's own and the one the other user wrote while the window was
    // open.
    EXPECT_EQ(allocations("HMO001"), 1);
    EXPECT_EQ(allocations("CO0101"), 1);
}

}  // namespace
}  // namespace ar::test
