// The partition windows: what they load, what an edit recomputes, the secondary account,
// and what each button writes and answers.
#include "BreakdownTestSupport.h"
#include "support/GridTyping.h"

#include "shell/ModAmounts.h"
#include "support/BillRows.h"

#include <QRegularExpression>
#include <QtTest/QTest>

#include <tuple>

namespace ar::test {
namespace {

using Partition = frmSOABreakDownPartition;
using PartitionVer2 = frmSOABreakDownPartitionVer2;

// ---- loading ------------------------------------------------------------------------------

TEST_F(BreakdownTest, LoadsGroupsLinesFeesAndBalances) {
    QStringList hospital, fees;
    QString bill, fee;
    bool multipleEnabled = false, secondaryEnabled = true;
    openPartition([&](Partition& w) {
        hospital = gridRows(w.grdHospCharges);
        fees = gridRows(w.grdProfFee);
        bill = w.txtHospitalBill->text();
        fee = w.txtProfFee->text();
        multipleEnabled = w.chkMultipleCompany->isEnabled();
        secondaryEnabled = w.fraSecondary->isEnabled();
        EXPECT_EQ(w.txtPrimaryAccountNum->text(), "HMO001");
        EXPECT_EQ(w.txtPrimaryAccountName->text(), "MEDICARD");
        // The bill's 9.00 return and 500.00 fee credit name no account: they stand with the
        // primary account, whose share of the charges they are while it is given nothing
        // more, so the secondary account is offered what is left to pay: 11,266.00 and
        // 4,500.00, the balances.
        EXPECT_EQ(w.txtHMOAmount->text(), "509.00");
        EXPECT_EQ(w.txtSecondaryHB->text(), "11,266.00");
        EXPECT_EQ(w.txtSecondaryPF->text(), "4,500.00");
        EXPECT_EQ(w.txtExcess->text(), "15,766.00");
    });
    EXPECT_EQ(hospital, QStringList({
                            // The PHIC record opens the room's group and puts its benefit there.
                            // A group's Excess is its charges less its PHIC, shares and discounts.
                            "|ROOM AND BOARD|9,000.00||1000.00|0.00|8,000.00||||1",
                            "RM|>>ROOM AND BOARD|9000.00|0.00||0.00|9000.00|301|D|H|1",
                            // A line's Amount is what it charged: the paracetamol's 9.00 return
                            // names no account, so it is the primary's credit, not the line's.
                            "|DRUGS AND MEDICINES|1,425.00|||0.00|1,425.00||||2",
                            "PH|>>CEFUROXIME|1380.00|0.00||0.00|1380.00|CEFUROXIME|D|H|2",
                            "PH|>>PARACETAMOL|45.00|0.00||0.00|45.00|PARACETAMOL|D|H|2",
                            // The Excess is what the line leaves once its discount, PHIC and the
                            // primary's share are taken off.
                            "|LAB/X-RAY/OTHERS|350.00|||0.00|315.00||||3",
                            "LB|>>CBC|350.00|35.00|50.00|0.00|265.00|CBC|D|H|3",
                            "|REVENUE CHARGES|||||||||",
                            "RN|>>CLINIC RENTAL|500.00|0.00||0.00|500.00||D|H|",
                            "||||||||||",
                        }));
    EXPECT_EQ(fees, QStringList({"MD|DR. SANTIAGO, RAMON|3000.00|0.00|0.00|0.00|0.00|3000.00|D001|P|F",
                                 "MD|DR. AQUINO, TERESA|2000.00|500.00|0.00|0.00|0.00|1500.00|D002|P|F"}));
    // The Excess column is what is left on the lines once what was settled on them is taken
    // off: 11,190.00 and 4,500.00; the secondary boxes divide the charges.
    const auto excessOf = [](const QStringList& rows, int col) {
        Currency sum;
        for (const QString& row : rows)
            if (!row.section('|', 0, 0).isEmpty()) sum += ToCurrency(row.section('|', col, col));
        return sum;
    };
    EXPECT_EQ(excessOf(hospital, 6), Currency::fromUnits(111900000));
    EXPECT_EQ(excessOf(fees, 7), Currency::fromUnits(45000000));
    EXPECT_EQ(bill, "11266.00");
    EXPECT_EQ(fee, "4500.00");
    EXPECT_TRUE(multipleEnabled);
    EXPECT_FALSE(secondaryEnabled);
}

TEST_F(BreakdownTest, FeePaymentsLowerTheFeesAndHospitalPaymentsTheBill) {
    // An allocation paid part of D001's fee (payment, tax and discount booked to him) and
    // part of the hospital bill; a second account shares the stay.
    db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26050', '100001', 'OR1', 'FP', 'D001', 1000, 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26050', '100001', 'OR1', '66', 'D001', 20, 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26050', '100001', 'OR1', 'FD', 'D001', 30, 'P');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) VALUES ('26050', '100001', 'OR1', 'CP', 'CMP01', 2000, 'C');
INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, PrimaryAccountAmount, Account1, Account1Amount) VALUES ('26050', 'HMO001', 6000, 'CO0101', 3000);
)");
    QStringList fees;
    QString bill, fee;
    openPartition([&](Partition& w) {
        fees = gridRows(w.grdProfFee);
        bill = w.txtHospitalBill->text();
        fee = w.txtProfFee->text();
    });
    EXPECT_EQ(bill, "9266.00");  // 11,266 less the hospital payment only
    EXPECT_EQ(fee, "3450.00");   // 4,500 less the 1,050 settled on D001's fee
    // What was paid on the fee (payment and tax) stands in Payment, its discount in Discount.
    // CO0101's whole 3,000.00 is on the hospital bill, so HMO001 carries the fee: it is
    // offered what is left of it, 1,950.00, and nothing is left over.
    EXPECT_EQ(fees.value(0), "MD|DR. SANTIAGO, RAMON|3000.00|1020.00|30.00|0.00|1950.00|0.00|D001|P|F");
    // The two balances together are the ledger's.
    const double ledger = db.Scalar("SELECT Billing.dbo.fn_VELK_BillPart('26050', 'I', 'H') + Billing.dbo.fn_VELK_BillPart('26050', 'I', 'F')"
                                    " - Billing.dbo.fn_VELK_BillPart('26050', 'I', 'M') - Billing.dbo.fn_VELK_BillPart('26050', 'I', 'P')")
                              .toDouble();
    EXPECT_DOUBLE_EQ(ledger, 9266.0 + 3450.0);

    // The summarized statement lists the fee payments under the fees, the bill's under it.
    db.Run("Billing..sp_VELK_LoadSOA '26050', '', 'Y', 'E042'");
    EXPECT_EQ(db.Scalar("SELECT Section FROM Billing..tbBillSOASummary WHERE IDNum = '26050' AND RevenueID = 'FP'").toString(), "PF");
    EXPECT_EQ(db.Scalar("SELECT Section FROM Billing..tbBillSOASummary WHERE IDNum = '26050' AND RevenueID = 'CP'").toString(), "HB");
}

TEST_F(BreakdownTest, TheSummarizedStatementTakesOffOnlyTheHMOsShareOfASplitLine) {
    // The partition window stores each line whole with the HMO's share beside it; the per-item
    // summary stores only what an account takes.
    db.Run("Billing..sp_BILLING_SaveHMO '26050', 'RM', '301', 'ROOM AND BOARD', 9000, 0, 2500, 6500, 0, 'D', 'H', 0, '1'");
    db.Run("Billing..sp_BILLING_SaveHMO '26050', 'MD', 'D001', 'DR. SANTIAGO, RAMON', 3000, 0, 0, 3000, 0, 'P', 'F', 0");
    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, AccountNum, RevenueID, ItemID, Amount) VALUES ('26050', 'HMO001', 'LB', 'CBC', 200)");
    db.Run("Billing..sp_VELK_LoadSOA '26050', '', 'Y', 'E042'");
    const struct {
        const char* revenue;
        double hmo, balance;
    } cases[] = {
        {"RM", 2500, 6500},  // the share, not the 9,000 charge
        {"MD", 0, 4500},     // a fee the HMO takes nothing of stays owing: 5,000 less the 500 credited
        {"LB", 200, 150},
    };
    for (const auto& c : cases) {
        const QString where = QStringLiteral(" FROM Billing..tbBillSOASummary WHERE IDNum = '26050' AND RevenueID = '%1'").arg(c.revenue);
        EXPECT_DOUBLE_EQ(db.Scalar("SELECT HMO" + where).toDouble(), c.hmo) << c.revenue;
        EXPECT_DOUBLE_EQ(db.Scalar("SELECT Balance" + where).toDouble(), c.balance) << c.revenue;
    }
}

// Rows as the loader receives them, for what it makes of their order.
struct LoadCase {
    const char* name;
    const char* rows;  // select ... union all select ...: MedicareType, TransType, PHIC, RevenueID, Description, Amount
    QStringList expected;  // Description|Amount|PHIC|HMO|Excess of each row
};

class PartitionLoading : public BreakdownTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(PartitionLoading, BuildsGroupRowsAndTotalsEachRun) {
    const LoadCase& c = GetParam();
    db.Define("Billing", QString("CREATE PROCEDURE sp_BILLING_LoadHospCharges_Columns @IDNum varchar(10) AS BEGIN "
                                 "SELECT x.MedicareType, x.TransType, x.PHIC, x.RevenueID, x.Description, x.Amount, 0 AS Discount, "
                                 "0 AS hmo, 0 AS hmo2, 'I' AS ItemID, 'D' AS DrCr, 'H' AS LGRP FROM (%1) x ORDER BY x.Seq END")
                             .arg(c.rows));
    QStringList rows;
    openPartition([&](Partition& w) {
        const ctlGrid* g = w.grdHospCharges;
        for (int r = 1; r < g->Rows(); ++r)
            rows << QStringList{g->GetText(r, 1), g->GetText(r, 2), g->GetText(r, 4), g->GetText(r, 5), g->GetText(r, 6)}.join('|');
    });
    EXPECT_EQ(rows, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PartitionLoading,
    ::testing::Values(
        LoadCase{"TwoRunsOfOneType",
                 "SELECT 1 AS Seq, '3' AS MedicareType, '0' AS TransType, 0 AS PHIC, 'LB' AS RevenueID, 'CBC' AS Description, 100 AS Amount "
                 "UNION ALL SELECT 2, '2', '0', 0, 'PH', 'DRUG', 40 UNION ALL SELECT 3, '3', '0', 20, 'XR', 'CHEST', 300",
                 {"LAB/X-RAY/OTHERS|100.00||0.00|100.00", ">>CBC|100.00||0.00|100.00", "DRUGS AND MEDICINES|40.00||0.00|40.00",
                  ">>DRUG|40.00||0.00|40.00", "LAB/X-RAY/OTHERS|300.00||0.00|300.00", ">>CHEST|300.00|20.00|0.00|280.00", "||||"}},
        LoadCase{"OtherTypeAndPHICOfAGroup",
                 "SELECT 1 AS Seq, '7' AS MedicareType, '1' AS TransType, 75 AS PHIC, '' AS RevenueID, 'PHIC' AS Description, 0 AS Amount "
                 "UNION ALL SELECT 2, '7', '0', 0, 'OT', 'OXYGEN', 500",
                 {"REVENUE CHARGES|500.00|75.00|0.00|425.00", ">>OXYGEN|500.00||0.00|500.00", "||||"}},
        LoadCase{"NoCharges", "SELECT 1 AS Seq, '1' AS MedicareType, '0' AS TransType, 0 AS PHIC, 'RM' AS RevenueID, 'R' AS Description, 0 AS Amount WHERE 1 = 0",
                 {}}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_F(BreakdownTest, OnlyTheSharesOfLinesCanBeEdited) {
    openPartition([&](Partition& w) {
        EXPECT_TRUE(entryOpens(w.grdHospCharges, 2, 5));
        EXPECT_FALSE(entryOpens(w.grdHospCharges, 2, 2)) << "amounts are locked";
        EXPECT_FALSE(entryOpens(w.grdHospCharges, 1, 5)) << "a group row is never entered";
        EXPECT_TRUE(entryOpens(w.grdProfFee, 1, 6));
        // A share typed on the last fee line and left with Enter is taken there, and no row
        // opens below the lines for a share that no line carries.
        const int rows = w.grdProfFee->Rows();
        ASSERT_TRUE(entryOpens(w.grdProfFee, rows - 1, 6));
        w.grdProfFee->ShowEntry();
        w.grdProfFee->txtEntry->selectAll();
        QTest::keyClicks(w.grdProfFee->txtEntry, "1500");
        QTest::keyClick(w.grdProfFee->txtEntry, Qt::Key_Return);
        EXPECT_EQ(w.grdProfFee->Rows(), rows);
        EXPECT_EQ(w.grdProfFee->Row(), rows - 1);
        EXPECT_EQ(w.grdProfFee->GetText(rows - 1, 6), "1500");
    });
    // The patient himself as primary account: nothing is shared out.
    openPartition(
        [&](Partition& w) {
            EXPECT_FALSE(entryOpens(w.grdHospCharges, 2, 5));
            EXPECT_FALSE(entryOpens(w.grdProfFee, 1, 6));
            EXPECT_FALSE(w.chkMultipleCompany->isEnabled());
        },
        {"26050", "100001", "100001", "DELA CRUZ, JUAN"});
}

// ---- editing ------------------------------------------------------------------------------

TEST_F(BreakdownTest, SharesMoveFromTheSecondaryToThePrimaryBoxes) {
    openPartition([&](Partition& w) {
        typeShare(w.grdHospCharges, 2, 5, "1,000.00");  // the grid stores a number in the regional format
        EXPECT_EQ(w.grdHospCharges->GetText(2, 6), "8000.00");
        typeShare(w.grdProfFee, 1, 6, "1,000");  // the fee column keeps the text as typed
        EXPECT_EQ(w.grdProfFee->GetText(1, 7), "2000.00") << "the whole share lowers the Excess";
        typeShare(w.grdProfFee, 2, 6, "ABC");
        EXPECT_EQ(w.grdProfFee->GetText(2, 7), "1500.00") << "the fee less its 500.00 credit and no share";
        // The primary's shares of the charges: what it was given and the credits that stand
        // with it (the 9.00 return, D002's 500.00).
        EXPECT_EQ(w.txtHMOAmount->text(), "2,509.00");
        EXPECT_EQ(w.txtPrimaryHB->text(), "1,009.00");
        EXPECT_EQ(w.txtPrimaryPF->text(), "1,500.00");
        // What is left to pay less what the primary was given.
        EXPECT_EQ(w.txtSecondaryHB->text(), "10,266.00");
        EXPECT_EQ(w.txtSecondaryPF->text(), "3,500.00");
        EXPECT_EQ(w.txtExcess->text(), "13,766.00");
    });
}

// A share that takes a total past money's range is refused in the rule's sentence before any
// box shows it: the cell and every total keep their figures, and the save writes none of it.
TEST_F(BreakdownTest, AShareWhoseTotalPassesMoneysTopIsRefusedBeforeItIsShownOrSaved) {
    QStringList shownMessages;
    openPartition([&](Partition& w) {
        typeShare(w.grdProfFee, 1, 6, "1000");
        const QString cell = w.grdHospCharges->GetText(2, 5);
        const QStringList boxes{w.txtHMOAmount->text(), w.txtPrimaryHB->text(), w.txtSecondaryHB->text(), w.txtExcess->text()};
        scripted->clearMessages();
        TypeIntoCell(w.grdHospCharges, 2, 5, "922,337,203,685,477.58");
        for (const auto& m : scripted->messages()) shownMessages << m.text;
        EXPECT_EQ(w.grdHospCharges->GetText(2, 5), cell);
        EXPECT_EQ(QStringList({w.txtHMOAmount->text(), w.txtPrimaryHB->text(), w.txtSecondaryHB->text(), w.txtExcess->text()}), boxes);
        EXPECT_TRUE(w.grdHospCharges->txtEntry->isVisible()) << "the entry stays for the clerk to correct";
        QTest::keyClick(w.grdHospCharges->txtEntry, Qt::Key_Escape);
        db.ClearLog();
        scripted->pushAnswer(vbNo);  // not several companies
        w.optOptions[0]->click();
    });
    EXPECT_EQ(shownMessages, QStringList{"The total of HMO/Comp cannot be more than 922,337,203,685,477.58!"});
    for (const QString& sql : sent()) EXPECT_FALSE(sql.contains("922337203685477")) << sql.toStdString();
}

// The share columns of both grids, in both windows, take an amount as the rule reads it: "1,2"
// is no 12.00 however the cell is left.
TEST_F(BreakdownTest, AShareThatIsNoAmountIsRefusedInEveryGrid) {
    QStringList refusals;
    const auto tryShares = [&](ctlGrid* hospital, int hospitalCol, ctlGrid* fees, int feeCol) {
        for (auto [grid, row, col] : {std::tuple{hospital, 2, hospitalCol}, std::tuple{fees, 1, feeCol}}) {
            const QString before = grid->GetText(row, col);
            scripted->clearMessages();
            TypeIntoCell(grid, row, col, "1,2");
            for (const auto& m : scripted->messages()) refusals << m.text;
            EXPECT_EQ(grid->GetText(row, col), before);
            QTest::keyClick(grid->txtEntry, Qt::Key_Escape);
        }
    };
    openPartition([&](Partition& w) {
        tryShares(w.grdHospCharges, 5, w.grdProfFee, 6);
        w.optOptions[1]->click();
    });
    EXPECT_EQ(refusals, QStringList(2, "Please enter a numeric value for HMO/Comp!"));
}

// ---- the secondary account ----------------------------------------------------------------

TEST_F(BreakdownTest, SecondaryAccountIsCheckedAsItIsLeft) {
    db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Status, isEmployee) "
           "VALUES ('20001', 'LAGUNA COOPERATIVE', 'CALAMBA', 'A', 0)");
    db.Run("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Address, Status, isEmployee) "
           "VALUES ('PERSONAL', 'PERSONAL ACCOUNT', '', 'A', 0)");
    openPartition([&](Partition& w) {
        w.chkMultipleCompany->click();
        EXPECT_TRUE(w.fraSecondary->isEnabled());
        EXPECT_EQ(w.txtAccount->text(), "100001");
        EXPECT_EQ(w.txtCompany->text(), "PERSONAL");
        EXPECT_TRUE(w.CheckSecondaryAccount()) << "the patient's own hospital number is kept";
        EXPECT_EQ(w.txtCompany->text(), "PERSONAL");

        // Another number must be a company's code, whose name then shows.
        w.txtAccount->setText("20001");
        w.txtCompany->clear();
        EXPECT_TRUE(w.CheckSecondaryAccount());
        EXPECT_EQ(w.txtCompany->text(), "LAGUNA COOPERATIVE");
        w.txtAccount->setText("99999");
        EXPECT_FALSE(w.CheckSecondaryAccount());
        EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
        EXPECT_EQ(w.txtAccount->text(), "");
        EXPECT_EQ(w.txtCompany->text(), "");

        w.txtAccount->setText("CO0101");
        EXPECT_TRUE(w.CheckSecondaryAccount());
        EXPECT_EQ(w.txtCompany->text(), "BATANGAS POWER CORP.");

        w.txtAccount->setText("HMO009");
        EXPECT_FALSE(w.CheckSecondaryAccount());
        EXPECT_EQ(scripted->lastMessage().text, "Transfer to an INACTIVE ACCOUNT is not allowed.");
        EXPECT_EQ(scripted->lastMessage().title, "Message");
        EXPECT_EQ(w.txtAccount->text(), "");
        EXPECT_EQ(w.txtCompany->text(), "");

        // The company row PERSONAL stands for the patient's own account: his hospital number.
        for (const QString typed : {QStringLiteral("PERSONAL"), QStringLiteral("personal ")}) {
            w.txtAccount->setText(typed);
            w.txtCompany->clear();
            EXPECT_TRUE(w.CheckSecondaryAccount()) << qPrintable(typed);
            EXPECT_EQ(w.txtAccount->text(), "100001");
            EXPECT_EQ(w.txtCompany->text(), "PERSONAL");
        }

        w.txtAccount->setText("NOSUCH");
        EXPECT_FALSE(w.CheckSecondaryAccount());
        EXPECT_EQ(scripted->lastMessage().text, "Account Code does not exist...");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    });
}

TEST_F(BreakdownTest, SecondaryAccountLeftWithEnterIsCheckedAsWithTab) {
    struct Case {
        const char* typed;
        const char* account;  // the boxes after the key
        const char* company;
        const char* message;  // none when empty
    } cases[] = {
        {"99999", "", "", "Account Code does not exist..."},
        {"100001", "100001", "PERSONAL", ""},  // the patient's own account keeps its name
        {"CO0101", "CO0101", "BATANGAS POWER CORP.", ""},
    };
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + " key " + std::to_string(int(key)));
            openPartition([&](Partition& w) {
                w.chkMultipleCompany->click();
                w.txtAccount->setFocus(Qt::OtherFocusReason);
                w.txtAccount->setText(c.typed);
                w.txtCompany->setText("LAGUNA COOPERATIVE");  // a name left from an earlier code
                scripted->clearMessages();
                QTest::keyClick(w.txtAccount, key);
                EXPECT_EQ(w.txtAccount->text(), c.account);
                EXPECT_EQ(w.txtCompany->text(), c.company);
                const QStringList texts = messageTexts(*scripted);
                EXPECT_EQ(texts, c.message[0] ? QStringList{c.message} : QStringList{});
                w.reject();
            });
        }
    }
}

// ---- saving -------------------------------------------------------------------------------

// The splits are stored as a whole: the bill's stored rows cleared, then every line shown,
// whenever that differs from what is stored; a save that would store what is stored writes
// nothing. A split row of a line the bill no longer has goes at the next save.
TEST_F(BreakdownTest, SaveStoresEveryLineShownWhenTheSplitsDiffer) {
    db.Run("UPDATE Build_File..tbCoDoctor SET LastName = 'D''ANGELO' WHERE DoctorID = 'D002'");
    const auto save = [&](const std::function<void(Partition&)>& edit) {
        db.ClearLog();
        scripted->clearMessages();
        return openPartition([&](Partition& w) {
            edit(w);
            scripted->pushAnswer(vbNo);  // not several companies
            w.optOptions[2]->click();
        });
    };
    EXPECT_TRUE(save([&](Partition& w) {
        typeShare(w.grdHospCharges, 4, 5, "1,000.00");
        typeShare(w.grdProfFee, 2, 6, "1,000");
    }));
    const QStringList log = sent();
    EXPECT_EQ(log.filter("sp_BILLING_ClearPxHMO"), QStringList({"Billing..sp_BILLING_ClearPxHMO '26050'"}));
    const QStringList lines = log.filter("sp_BILLING_SaveHMO");
    ASSERT_EQ(lines.size(), 7) << "the five charge lines and the two fees";
    EXPECT_EQ(lines[1], "BILLING..sp_BILLING_SaveHMO  '26050' ,  'PH' ,  'CEFUROXIME' ,  'CEFUROXIME' ,  '1380.00' ,  '0.00' ,  "
                        "'1000.00' ,  '380.00' ,  '0.00' ,  'D',  'H',  '0',  '2'");
    EXPECT_EQ(lines[6], "BILLING..sp_BILLING_SaveHMO  '26050' ,  'MD' ,  'D002' ,  'DR. D''ANGELO, TERESA' ,  '2000.00' ,  '0.00' ,  "
                        "'1000.00' ,  '500.00' ,  '0.00' ,  'P',  'F',   '500.00'");
    EXPECT_EQ(db.Count("Billing..tbBillHMOCharges WHERE IDNum = '26050'"), 7);
    EXPECT_EQ(db.Scalar("SELECT HMO FROM Billing..tbBillHMOCharges WHERE ItemID = 'D002'").toDouble(), 1000.0);
    EXPECT_EQ(db.Count("Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26050'"), 0);
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");

    // Saved again as it opens, with the stored shares: nothing is written, the bill's change
    // number not moved.
    const QString stored = BillRows(db.server(), "26050");
    save([&](Partition& w) {
        EXPECT_EQ(w.grdProfFee->GetText(2, 6), "1000.00");
        EXPECT_EQ(w.txtPrimaryPF->text(), "1,500.00");  // with the 500.00 settled on D002
    });
    EXPECT_EQ(scripted->lastMessage().text, "Nothing was changed, so nothing was saved.");
    EXPECT_TRUE(sentMatching("sp_BILLING_SaveHMO").isEmpty());
    EXPECT_TRUE(sentMatching("ClearPxHMO").isEmpty());
    EXPECT_EQ(BillRows(db.server(), "26050"), stored);

    // A split row of an item the bill no longer charges: the next save, nothing typed, stores
    // the lines shown without it.
    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, RevenueID, ItemID, Description, Amount, HMO, Excess) "
           "VALUES ('26050', 'XR', 'CHEST', 'CHEST', 800, 800, 0)");
    save([](Partition&) {});
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    EXPECT_EQ(db.Count("Billing..tbBillHMOCharges WHERE IDNum = '26050' AND ItemID = 'CHEST'"), 0);
    EXPECT_EQ(db.Count("Billing..tbBillHMOCharges WHERE IDNum = '26050'"), 7);
}

// The primary cannot be given more of a line than is left on it (the room charges 9,000.00):
// the share is refused in its cell, which keeps its figure, and the secondary's share of the
// bill never goes below zero.
TEST_F(BreakdownTest, AShareAboveTheBillIsRefusedBeforeAnythingIsSaved) {
    db.ClearLog();
    openPartition([&](Partition& w) {
        w.chkMultipleCompany->click();
        w.txtAccount->setText("CO0101");
        w.CheckSecondaryAccount();
        typeShare(w.grdProfFee, 1, 6, "1000");
        const QString secondary = w.txtSecondaryHB->text();
        scripted->clearMessages();
        TypeIntoCell(w.grdHospCharges, 2, 5, "20,000.00");
        EXPECT_EQ(messageTexts(*scripted), QStringList{"The HMO/Comp of ROOM AND BOARD (20,000.00) is more than what is left on it "
                                                       "(9,000.00).\r\nPlease give it at most what is left."});
        EXPECT_TRUE(w.grdHospCharges->txtEntry->isVisible()) << "the entry stays for the clerk to correct";
        QTest::keyClick(w.grdHospCharges->txtEntry, Qt::Key_Escape);
        EXPECT_EQ(w.grdHospCharges->GetText(2, 5), "0.00");
        EXPECT_EQ(w.grdHospCharges->GetText(2, 6), "9000.00");
        EXPECT_EQ(w.txtSecondaryHB->text(), secondary);
        w.optOptions[1]->click();
    });
    EXPECT_TRUE(sentMatching("sp_VELK_MultipleCompany").isEmpty());
    EXPECT_TRUE(sentMatching("sp_BILLING_SaveHMO").isEmpty());
}

// Each account keeps its own credit: HMO001 paid 1,388.89 on the hospital bill, CO0101 paid
// 2,000.00 and was refunded 100.00. The boxes are shares of the charges (11,275.00 and
// 5,000.00), stored as they stand: HMO001's is what it is given more (1,000.00) and the
// credits that stand with it (its 1,388.89 and the 9.00 return naming no account) =
// 2,397.89; CO0101's the rest, 8,877.11. By hand, what each then owes by the share rule:
// HMO001 2,397.89 less 1,397.89 = 1,000.00; CO0101 8,877.11 less its 1,900.00 = 6,977.11, the
// balance of 7,977.11 less what HMO001 was given. Neither account's credit pays the other's
// part.
TEST_F(BreakdownTest, ThePartitionKeepsEachAccountsCreditWithIt) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, Quantity, Amount, TransDate, DrCr, AccountNum) VALUES "
           "('26050', '100001', 'OR9001', 'PY', 1, 1388.89, '03/10/2024', 'C', 'HMO001'), "
           "('26050', '100001', 'OR9002', 'PY', 1, 2000.00, '03/10/2024', 'C', 'CO0101'), "
           "('26050', '100001', 'RV9001', 'RV', 1, 100.00, '03/11/2024', 'D', 'CO0101')");
    // HMO001 is given 1,000.00 of what is left of the room, 1,000.00 of D001's fee and 500.00
    // of D002's besides the 500.00 credit that stands on it.
    const auto edit = [&](Partition& w) {
        typeShare(w.grdHospCharges, 2, 5, "1,000.00");
        typeShare(w.grdProfFee, 1, 6, "1000");
        typeShare(w.grdProfFee, 2, 6, "500");
        w.chkMultipleCompany->click();
        w.txtAccount->setText("CO0101");
        w.CheckSecondaryAccount();
    };
    openPartition([&](Partition& w) {
        edit(w);
        // HMO001's share of the hospital charges: 1,000.00 and the credits that stand with it,
        // its 1,388.89 and the 9.00 return; CO0101's 1,900.00 of its own stays off it.
        EXPECT_EQ(w.txtHospitalCharges->text(), "11,275.00");
        EXPECT_EQ(w.txtProfFeeCharges->text(), "5,000.00");
        EXPECT_EQ(w.txtPrimaryHB->text(), "2,397.89");
        EXPECT_EQ(w.txtSecondaryHB->text(), "8,877.11");
        EXPECT_EQ(w.txtSecondaryPF->text(), "3,000.00");
        scripted->pushAnswer(vbYes);  // partition directly
        w.optOptions[0]->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    Recordset row = db.Execute("SELECT PrimaryAccountAmount, Account1Amount, HospBillPrimary, HospBill1, ProfFeePrimary, ProfFee1 "
                               "FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26050'");
    ASSERT_FALSE(row.Eof());
    const auto two = [](const QVariant& amount) { return QString::number(amount.toDouble(), 'f', 2); };
    QStringList stored;
    for (int i = 0; i < row.FieldCount(); ++i) stored << two(row.Fields(i));
    EXPECT_EQ(stored, (QStringList{"4397.89", "11877.11", "2397.89", "8877.11", "2000.00", "3000.00"}));
    // Each fee goes as its Excess: charged less what was settled on it and HMO001's share.
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbVelkProfFeeTransfer WHERE ItemID = 'D001'").toDouble(), 2000.0);
    EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbVelkProfFeeTransfer WHERE ItemID = 'D002'").toDouble(), 1000.0);
    // Read back by the share rule, what each account owes: HMO001 the 1,000.00 it was given of
    // the hospital bill and its 2,000.00 of the fees less the 500.00 settled on D002; CO0101
    // the balance of 7,977.11 less HMO001's 1,000.00, and 3,000.00.
    std::map<QString, QString> parts;
    for (Recordset rs = db.Execute("CREATE TABLE #ShareAdmissions (IDNum varchar(10)) INSERT INTO #ShareAdmissions (IDNum) VALUES ('26050') "
                                   "CREATE TABLE #AdmissionShares (IDNum varchar(10), Slot int, IsPrimary int, AccountNum varchar(20), "
                                   "HospBill money, ProfFee money) EXEC Billing..sp_VELK_FillAdmissionShares SELECT * FROM #AdmissionShares");
         !rs.Eof(); rs.MoveNext())
        parts[rs.Text("AccountNum")] = two(rs.Fields("HospBill")) + "/" + two(rs.Fields("ProfFee"));
    EXPECT_EQ(parts, (std::map<QString, QString>{{"HMO001", "1000.00/1500.00"}, {"CO0101", "6977.11/3000.00"}}));
    db.Execute("DROP TABLE #AdmissionShares DROP TABLE #ShareAdmissions");
    // Opened again, the window shows the stored shares; saved as it stands, it writes no new row.
    db.ClearLog();
    openPartition([&](Partition& w) {
        EXPECT_EQ(w.grdHospCharges->GetText(2, 5), "1000.00");
        EXPECT_EQ(w.txtSecondaryHB->text(), "8,877.11");
        EXPECT_EQ(w.txtSecondaryPF->text(), "3,000.00");
        w.optOptions[0]->click();
    });
    EXPECT_TRUE(sentMatching("sp_VELK_MultipleCompany").isEmpty());
}

// Multiple company × stored partition row × the direct-partition answer × a changed secondary.
struct SaveCase {
    const char* name;
    bool multiple;
    bool storedRow;
    int directAnswer;  // 0: not asked
    bool changeSecondary;
    bool partitionRow;
    int feeMoves;
};

class PartitionSave : public BreakdownTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(PartitionSave, WritesThePartitionRowAndMovesFeesOnlyWhenDue) {
    const SaveCase& c = GetParam();
    if (c.storedRow) {
        db.Run("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount, "
               "HospBillPrimary, HospBill1, ProfFeePrimary, ProfFee1) VALUES ('26050', 'HMO001', 'CO0101', 2000, 14275, 1000, 10275, 1000, 4000)");
        // The fees moved with it: CO0101's 4,000.00 of them.
        db.Run("INSERT INTO Billing..tbVelkProfFeeTransfer (IDNum, ItemID, ToAccount, FromAccount, Amount) VALUES "
               "('26050', 'D001', 'CO0101', 'HMO001', 2000), ('26050', 'D002', 'CO0101', 'HMO001', 2000)");
    }
    db.ClearLog();
    openPartition([&](Partition& w) {
        // A stored partition saved as it opened is stored again only where a cell changed.
        if (!c.storedRow || c.changeSecondary) {
            typeShare(w.grdHospCharges, 4, 5, "1,000.00");
            typeShare(w.grdProfFee, 1, 6, "1000");
        }
        if (c.multiple && !c.storedRow) {
            // HMO001 is given 500.00 of D002's fee besides the 500.00 credit on it.
            typeShare(w.grdProfFee, 2, 6, "500");
            w.chkMultipleCompany->click();
            w.txtAccount->setText("CO0101");
            w.CheckSecondaryAccount();
        }
        if (c.changeSecondary) typeShare(w.grdProfFee, 2, 6, "500");
        if (!c.multiple) scripted->pushAnswer(vbNo);
        if (c.directAnswer) scripted->pushAnswer(c.directAnswer);
        w.optOptions[0]->click();
    });
    const QStringList log = db.Log();
    const QStringList rows = sentMatching("sp_VELK_MultipleCompany");
    EXPECT_EQ(rows.size(), c.partitionRow ? 1 : 0);
    EXPECT_EQ(db.Count("Billing..tbVelkProfFeeTransfer"), c.feeMoves);
    // The bill had no stored line splits: every line shown is stored, whatever else is.
    EXPECT_EQ(db.Count("Billing..tbBillHMOCharges WHERE IDNum = '26050'"), 7);
    if (c.partitionRow && !c.storedRow) {
        // Each account's share of the charges: HMO001's what it was given and the credits
        // naming no account (the 9.00 return, D002's 500.00); CO0101's the rest.
        // The bill's change number is moved, from the one the window read, before the first write.
        const qsizetype begin = log.indexOf("BEGIN TRANSACTION");
        ASSERT_GE(begin, 0);
        const qsizetype move = log.indexOf(QRegularExpression("^Billing..sp_VELK_MoveBillVersion '26050', \\d+$"), begin);
        ASSERT_GT(move, begin);
        EXPECT_LT(move, log.indexOf("Billing..sp_BILLING_ClearPxHMO '26050'", begin));
        EXPECT_EQ(rows[0], "Billing..sp_VELK_MultipleCompany '26050', 'HMO001', 'CO0101','','','','', 3009, 13266, 0, 0, 0, 0, "
                           "'CLERK1', 1009, 10266, 0, 0, 0, 0, 2000, 3000, 0, 0, 0, 0");
        EXPECT_EQ(db.Scalar("SELECT Amount FROM Billing..tbVelkProfFeeTransfer WHERE ItemID = 'D001'").toDouble(), 2000.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PartitionSave,
                         ::testing::Values(SaveCase{"SingleAccount", false, false, 0, false, false, 0},
                                           SaveCase{"FirstPartitionAccepted", true, false, vbYes, false, true, 2},
                                           SaveCase{"FirstPartitionRefused", true, false, vbNo, false, false, 0},
                                           SaveCase{"StoredRowUnchanged", true, true, 0, false, false, 2},
                                           SaveCase{"StoredRowChanged", true, true, 0, true, true, 2}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(BreakdownTest, AMissingSecondaryAccountOrAFailingLineLeavesTheStoredSplits) {
    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, RevenueID, ItemID, HMO) VALUES ('26050', 'RM', '301', 700)");
    openPartition([&](Partition& w) {
        w.chkMultipleCompany->click();
        w.txtAccount->clear();
        w.optOptions[0]->click();
        EXPECT_EQ(scripted->lastMessage().text, "Please indicate the secondary account of the patient.");
        EXPECT_EQ(scripted->lastMessage().title, "IMPORTANT");
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_EQ(db.Count("Billing..tbBillHMOCharges WHERE IDNum = '26050'"), 1);

    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db.server().Handle(),
                           "CREATE TRIGGER Billing.trRefuseFee BEFORE INSERT ON tbBillHMOCharges WHEN NEW.ItemID = 'D002' "
                           "BEGIN SELECT RAISE(ABORT, 'fee line refused'); END",
                           nullptr, nullptr, &error),
              SQLITE_OK)
        << error;
    bool stayedOpen = false;
    openPartition([&](Partition& w) {
        typeShare(w.grdProfFee, 2, 6, "1,000");
        scripted->pushAnswer(vbNo);
        w.optOptions[2]->click();
        stayedOpen = w.isVisible();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(scripted->lastMessage().text.startsWith("There was an error in saving the data!"));
    EXPECT_TRUE(scripted->lastMessage().text.contains("fee line refused"));
    EXPECT_EQ(db.Scalar("SELECT HMO FROM Billing..tbBillHMOCharges WHERE IDNum = '26050'").toDouble(), 700.0);
    EXPECT_EQ(db.Count("Billing..tbBillHMOCharges WHERE IDNum = '26050'"), 1);
}

TEST_F(BreakdownTest, PrintAnswerFollowsTheButtonAndStartsFalse) {
    // Cancel saves nothing and answers that the summarized statement prints.
    EXPECT_TRUE(openPartition([](Partition& w) { w.optOptions[1]->click(); }));
    EXPECT_EQ(sentMatching("SaveHMO").size(), 0);
    // Closed by its title bar, the window answers no print, whatever the last use answered.
    EXPECT_FALSE(openPartition([](Partition& w) { w.close(); }));
}

TEST_F(BreakdownTest, StatementWindowsDepartmentalOpensTheSitesPartitionWindow) {
    gClientName = "QTN";
    QStringList shown;
    scripted->onModal("frmSOABreakDownPartition", [&](QWidget* w) { shown << w->objectName() + " " + static_cast<Partition*>(w)->txtPrimaryAccountNum->text(); });
    scripted->onModal("frmSOABreakDownPartitionVer2", [&](QWidget* w) { shown << w->objectName(); });
    frmStatementOfAccountOptions& soa = openStatement("100001", "26050", "HMO001");
    soa.mnuDepartmental->trigger();
    gClientName = "YQRT";
    soa.mnuDepartmental->trigger();
    EXPECT_EQ(shown, QStringList({"frmSOABreakDownPartition HMO001", "frmSOABreakDownPartitionVer2"})) << messageTexts(*scripted).join("\n").toStdString();
}

// ---- the members nothing calls ----------------------------------------------------------

TEST_F(BreakdownTest, UnusedMembersKeepTheirContract) {
    openPartition([&](Partition& w) {
        w.HospNum("100001");
        EXPECT_EQ(w.HospNum(), "");
        EXPECT_EQ(w.LoadIncrementalGross(), 0.0);
        typeShare(w.grdHospCharges, 2, 5, "9000");
        w.ComputeTotalPersonal();
        EXPECT_EQ(w.txtPrimaryHB->text(), "2,266.00");
        EXPECT_EQ(w.txtPrimaryPF->text(), "4,500.00");
        EXPECT_EQ(w.txtHMOAmount->text(), "6,766.00");
        EXPECT_EQ(w.txtExcess->text(), "9,000.00");
        EXPECT_EQ(w.txtSecondaryHB->text(), "9,000.00");
    });
    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, RevenueID, ItemID, PrimaryInCost, SecondaryInCost) VALUES ('26050', 'RM', '301', 150, 50)");
    openPartition([&](Partition& w) { EXPECT_EQ(w.LoadIncrementalGross(), 200.0); });
}

// ---- the window with two HMOs -----------------------------------------------------------

// The two incremental costs are typed amounts: summed on their exact values, and a figure
// money cannot hold is refused at the box, naming it, before it reaches the sum.
TEST_F(BreakdownTest, TheIncrementalCostsAddUpExactlyAndStopAtMoneysRange) {
    gClientName = "YQRT";
    openPartitionVer2([&](PartitionVer2& w) {
        const auto said = [&] {
            QStringList texts;
            for (const auto& m : scripted->messages()) texts << m.text;
            return texts;
        };
        const QStringList refused{"Incremental Cost cannot be more than 922,337,203,685,477.58!"};
        // A figure money cannot hold is refused as it is typed, each key past the top aloud.
        w.txtPrimaryIncremental->clear();
        w.txtSecondIncremental->clear();
        scripted->clearMessages();
        QTest::keyClicks(w.txtPrimaryIncremental, "12345678901234567890");
        QApplication::processEvents();
        EXPECT_EQ(w.txtPrimaryIncremental->text(), "123456789012345");
        EXPECT_EQ(said(), QStringList(5, refused.front()));
        EXPECT_EQ(w.txtTotalIncremental->text(), "123456789012345.00");
        // Summed exactly: as doubles the total would read 450,000,000,000,000.00.
        w.txtPrimaryIncremental->setText("0.01");
        w.txtSecondIncremental->setText("449999999999999.98");
        EXPECT_EQ(w.txtTotalIncremental->text(), "449999999999999.99");
        // Each cost fits money, their sum does not: the key is taken back and said.
        scripted->clearMessages();
        w.txtPrimaryIncremental->selectAll();
        QTest::keyClicks(w.txtPrimaryIncremental, "500000000000000");
        QApplication::processEvents();
        EXPECT_EQ(w.txtPrimaryIncremental->text(), "50000000000000");
        EXPECT_EQ(w.txtTotalIncremental->text(), "499999999999999.98");
        EXPECT_EQ(said(), refused);
    });
}

TEST_F(BreakdownTest, SecondVersionSplitsEveryLineBetweenTwoHMOs) {
    db.Run("INSERT INTO Billing..tbBillHMOCharges (IDNum, RevenueID, ItemID, HMO, HMO2, SecondaryAccount, PrimaryInCost, SecondaryInCost) "
           "VALUES ('26050', 'LB', 'CBC', 100, 50, 'CO0101', 120.5, 30)");
    gClientName = "YQRT";
    openPartitionVer2([&](PartitionVer2& w) {
        EXPECT_EQ(w.grdHospCharges->Cols(), 12);
        EXPECT_EQ(w.grdHospCharges->GetText(0, 6), "Secondary HMO");
        EXPECT_EQ(gridRows(w.grdHospCharges)[6], "LB|>>CBC|350.00|35.00|50.00|100.00|50.00|115.00|CBC|D|H|3");
        EXPECT_EQ(gridRows(w.grdHospCharges)[5], "|LAB/X-RAY/OTHERS|350.00|||100.00||165.00||||3");
        EXPECT_TRUE(w.chkMultipleCompany->isChecked());
        EXPECT_EQ(w.txtAccount->text(), "CO0101");
        EXPECT_EQ(w.txtCompany->text(), "BATANGAS POWER CORP.");
        EXPECT_EQ(w.txtPrimaryIncremental->text(), "120.5");
        EXPECT_EQ(w.txtTotalIncremental->text(), "150.50");
        EXPECT_EQ(w.txtHospitalBill->text(), "");
        EXPECT_EQ(w.txtSecondaryHB->text(), "50.00");
        EXPECT_EQ(w.txtHBExcess->text(), "11,031.00");
        EXPECT_EQ(w.txtPFExcess->text(), "4,500.00");
        EXPECT_EQ(w.txtTotalExcess->text(), "15,681.50");

        // Money's top typed where the excess already holds more: the total it recomputes
        // would not fit, and the box refuses the key in a sentence naming it, never an
        // overflow raised.
        scripted->clearMessages();
        w.txtPrimaryIncremental->selectAll();
        QTest::keyClicks(w.txtPrimaryIncremental, "922337203685477.58");
        QApplication::processEvents();
        QStringList said;
        for (const auto& m : scripted->messages()) said << m.text;
        ASSERT_FALSE(said.isEmpty());
        EXPECT_EQ(said, QStringList(said.size(), "Incremental Cost cannot be more than 922,337,203,685,477.58!"));
        // A grouped cost is saved whole.
        w.txtPrimaryIncremental->setText("1,234.56");
        EXPECT_EQ(w.txtTotalIncremental->text(), "1264.56");

        typeShare(w.grdProfFee, 1, 7, "1,000");
        EXPECT_EQ(w.grdProfFee->GetText(1, 8), "2000.00");
        EXPECT_EQ(w.txtExcess->text(), "1,050.00");
        w.optOptions[2]->click();
    });
    // The incremental cost is kept on every line of the bill, so its change writes each line once;
    // CBC keeps its stored split and takes the new cost with it.
    const QStringList lines = sentMatching("sp_BILLING_SaveHMO");
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[3], "BILLING..sp_BILLING_SaveHMO  '26050' ,  'LB' ,  'CBC' ,  'CBC' ,  '350.00' ,  '50.00' ,  '100.00' ,  "
                        "'115.00' ,  '35.00' ,  'D',  'H',  '0',  '3',  '50.00',  'HMO001',  'CO0101', 1234.56, 30.00");
    EXPECT_EQ(lines[5], "BILLING..sp_BILLING_SaveHMO  '26050' ,  'MD' ,  'D001' ,  'DR. SANTIAGO, RAMON' ,  '3000.00' ,  '0.00' ,  "
                        "'0.00' ,  '2000.00' ,  '0.00' ,  'P',  'F',   '0.00', '', '1000.00',  'HMO001', 'CO0101',  1234.56, 30.00");
    EXPECT_EQ(sentMatching("sp_VELK_MultipleCompany").size(), 0);
    EXPECT_EQ(db.Scalar("SELECT HMO2 FROM Billing..tbBillHMOCharges WHERE ItemID = 'D001'").toDouble(), 1000.0);
    EXPECT_EQ(db.Scalar("SELECT HMO2 FROM Billing..tbBillHMOCharges WHERE ItemID = 'CBC'").toDouble(), 50.0);
    EXPECT_FALSE(frmSOABreakDownPartitionVer2::instance().PrintSOA());
}

TEST_F(BreakdownTest, SecondVersionOpensTheSecondaryShareOnlyForAnAcceptedAccount) {
    openPartitionVer2([&](PartitionVer2& w) {
        auto secondaryLocked = [&] { return !entryOpens(w.grdHospCharges, 2, 6) && !entryOpens(w.grdProfFee, 1, 7); };
        EXPECT_TRUE(entryOpens(w.grdHospCharges, 2, 5));
        EXPECT_TRUE(secondaryLocked());
        w.chkMultipleCompany->click();
        EXPECT_EQ(w.txtAccount->text(), "") << "no personal default";
        w.txtAccount->setText("HMO009");
        w.CheckSecondaryAccount();
        EXPECT_TRUE(secondaryLocked());
        w.txtAccount->setText("CO0101");
        w.CheckSecondaryAccount();
        EXPECT_FALSE(secondaryLocked());
    });
}

}  // namespace
}  // namespace ar::test
