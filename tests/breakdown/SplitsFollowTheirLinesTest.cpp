// The splits stored for a bill's items follow the item's lines on demo admission 26040: a line
// that leaves the bill (unconsolidation, a slip moved to another account, a full correction)
// takes from its item's split only what the lines still there cannot carry, and every procedure
// that stores a split refuses one below zero or above what its item charges on the bill.
#include "BreakdownDemo.h"

#include "platform/db/DbError.h"
#include "support/BillRows.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"
#include "shell/ctlGrid.h"

#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace ar::test {
namespace {

const QString kSaveRM = QStringLiteral("Billing..sp_BILLING_SaveHMO '26040', 'RM', '102', 'ROOM', 4500, 0, %1, 0, 0, 'D', 'H', 0, '1'");
const QString kCorrectRB1102 = QStringLiteral(
    "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, LGRP) "
    "VALUES ('26040', '100008', 'RB1102', 'RM', '102', -3, -4500.00, 'DEMO', '11/06/2026 08:00', '102', 'D', 'H')");
const QString kConsolidate = QStringLiteral("Billing..sp_BILLING_Consolidate '26040', 'P0000116', '100008', 10296, 'DEMO'");
const QString kUnconsolidate = QStringLiteral("Billing..sp_BILLING_UnConsolidate '26040', '100008', 'DEMO'");
const QString kMoveSlip = QStringLiteral("Billing..VELK_UpdateChargeslipAccount 'C4001AR', 'CO0102'");
const QString kSavePH = QStringLiteral(
    "Billing..sp_BILLING_SaveHMO '26040', 'PH', 'CEFUROXIME 750MG', 'CEFUROXIME 750MG', 1380, 0, %1, 0, 0, 'D', 'H', 0, '2'");
const QString kAllocatePH = QStringLiteral(
    "Billing..sp_BILLING_SaveHMO_Detailed_TEMP '26040', 'PH', 'CEFUROXIME 750MG', 'CEFUROXIME 750MG', 1380, 0, %2, 0, 0, 'D', 'H', "
    "0, 'PH', '%1', 0, '%3'");
// Another line of the same item, on a slip of its own, that stays where it is.
const QString kAnotherPH = QStringLiteral(
    "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, "
    "LocationID, LGRP) VALUES ('26040', '100008', 'C4009AR', 'PH', 'CEFUROXIME 750MG', 3, 690.00, 'CLERK', '11/04/2026 16:00', '102', "
    "'D', 'PHARM', 'H');"
    "INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, isHMO) VALUES ('26040', 'C4009AR', 'PH', 'CEFUROXIME 750MG', '1')");

struct LeavingCase {
    const char* name;
    QStringList before;  // what was stored (and posted) before the line left
    QString leaving;     // the line leaving
    const char* item;    // "RevenueID|ItemID" of the split read back
    const char* split;   // the item's split left, and its per-item allocations by account
};

const LeavingCase kLeaving[] = {
    {"UnconsolidationOtherLineStays",
     {"Billing..sp_BILLING_SaveHMO '26040', 'MD', 'D002', 'DR. AQUINO', 8000, 0, 5000, 3000, 0, 'P', 'F', 0", kConsolidate},
     kUnconsolidate, "MD|D002", "5000.00"},
    {"UnconsolidationOtherLineStaysSplitAboveIt",
     {kConsolidate, "Billing..sp_BILLING_SaveHMO '26040', 'MD', 'D002', 'DR. AQUINO', 10000, 0, 9000, 1000, 0, 'P', 'F', 0"},
     kUnconsolidate, "MD|D002", "8000.00"},
    {"UnconsolidationNoOtherLine",
     {kConsolidate, "Billing..sp_BILLING_SaveHMO '26040', 'B5', '', 'B5', 8296, 0, 3000, 5296, 0, 'D', '', 0, '3'"}, kUnconsolidate,
     "B5|", "0.00"},
    {"CorrectionOtherLineStays",
     {"INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, "
      "DrCr, LGRP) VALUES ('26040', '100008', 'RB1103', 'RM', '102', 1, 1500.00, 'DEMO', '11/05/2026 09:00', '102', 'D', 'H')",
      "Billing..sp_BILLING_SaveHMO '26040', 'RM', '102', 'ROOM', 6000, 0, 5000, 1000, 0, 'D', 'H', 0, '1'"},
     kCorrectRB1102, "RM|102", "1500.00"},
    {"CorrectionNoOtherLine", {kSaveRM.arg(2000)}, kCorrectRB1102, "RM|102", "0.00"},
    {"SlipMoveOtherLineStays",
     {kAnotherPH, kSavePH.arg(1500), kAllocatePH.arg("HMO002").arg(700).arg("11/06/2026 10:00"),
      kAllocatePH.arg("CO0101").arg(500).arg("11/06/2026 11:00")},
     kMoveSlip, "PH|CEFUROXIME 750MG", "690.00 CO0101 500.00 HMO002 690.00"},
    {"SlipMoveNoOtherLine",
     {kSavePH.arg(1000), kAllocatePH.arg("HMO002").arg(700).arg("11/06/2026 10:00"),
      kAllocatePH.arg("CO0101").arg(500).arg("11/06/2026 11:00")},
     kMoveSlip, "PH|CEFUROXIME 750MG", "0.00 CO0101 500.00 HMO002 0.00"},
    // A fee line on the slip, posted under a code of its own in the fees' group, is a line of the
    // doctor's item: its split (8,000.00 of DR. AQUINO's fee and 1,000.00 of the slip's line)
    // keeps what the fee lines left on the primary carry.
    {"SlipMoveFeeLineOnIt",
     {"INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, LGRP) "
      "VALUES ('26040', '100008', 'C4001AR', 'XR', 'D002', 1, 1000.00, 'DEMO', '11/07/2026 09:00', 'D', 'F')",
      "Billing..sp_BILLING_SaveHMO '26040', 'MD', 'D002', 'DR. AQUINO', 9000, 0, 9000, 0, 0, 'P', 'F', 0"},
     kMoveSlip, "MD|D002", "8000.00"},
};

// The split of an item and its per-item allocations, read back from the rows.
class SplitRows : public BreakdownDemo {
protected:
    QString split(const QString& item) {
        const QStringList key = item.split('|');
        const QString where = "IDNum = '26040' AND RevenueID = '" + key[0] + "' AND IsNull(ItemID, '') = '" + key[1] + "'";
        QStringList out;
        Recordset rs = demo->Execute("SELECT IsNull(Sum(HMO), 0) + IsNull(Sum(HMO2), 0) AS S FROM Billing..tbBillHMOCharges WHERE " + where +
                                     " AND IsNull(AccountNum, '') = ''");
        out << vb::Format(rs.Fields("S").toDouble(), "0.00");
        Recordset a = demo->Execute("SELECT Accountnum, HMO FROM Billing..tbBillHMOChargesDetailed_TEMP WHERE " + where + " ORDER BY Accountnum");
        for (; !a.Eof(); a.MoveNext()) out << a.Text("Accountnum") + " " + vb::Format(a.Fields("HMO").toDouble(), "0.00");
        return out.join(' ');
    }
    // The allocations' summary: the lines of the bill's further accounts.
    QString summary() {
        QStringList out;
        Recordset rs = demo->Execute("SELECT AccountNum, RevenueID, ItemID, Amount FROM Billing..tbBillHMOCharges WHERE IDNum = '26040' "
                                     "AND IsNull(AccountNum, '') <> '' ORDER BY AccountNum, RevenueID, ItemID");
        for (; !rs.Eof(); rs.MoveNext())
            out << rs.Text("AccountNum") + " " + rs.Text("RevenueID") + " " + rs.Text("ItemID") + " " + vb::Format(rs.Fields("Amount").toDouble(), "0.00");
        return out.join(", ");
    }
    QString marks() {
        QStringList out;
        Recordset rs = demo->Execute("SELECT Refnum, isHMO FROM Billing..tmpHMO WHERE IDNum = '26040' ORDER BY Refnum");
        for (; !rs.Eof(); rs.MoveNext()) out << rs.Text("Refnum") + ":" + rs.Text("isHMO");
        return out.join(' ');
    }
};

class SplitsFollowTheirLines : public SplitRows, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(SplitsFollowTheirLines, ALineLeavingTakesOnlyWhatTheLinesLeftCannotCarry) {
    const LeavingCase& c = GetParam();
    for (const QString& sql : c.before) demo->Execute(sql).Close();
    const QString marksBefore = marks();
    demo->Execute(c.leaving).Close();
    EXPECT_EQ(split(c.item), c.split);
    // Only the marks of the lines that left the bill or their account go.
    QString expectedMarks = marksBefore;
    if (c.leaving == kMoveSlip) expectedMarks.remove(QRegularExpression("C4001AR:\\S+ ?"));
    EXPECT_EQ(marks(), expectedMarks.trimmed());
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitsFollowTheirLines, ::testing::ValuesIn(kLeaving),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a slip moved out and back: the splits its move took are given back --------------------

// Slip C4001AR charges 1,380.00 of the pharmacy item on HMO002's bill (the primary); a line of
// the item's own (C4009AR, 690.00) may stay. The item's line split and HMO002's allocation of it
// are fitted to what HMO002 still carries when the slip moves to CO0102; CO0101's allocation is
// not HMO002's and stays. Moved back, the slip's account gets back what the move took, within
// what the item nets on the bill: by hand, with the other line corrected away meanwhile, the
// line split 1,500.00 comes back only to the 1,380.00 the item then nets.
const QString kMoveSlipBack = QStringLiteral("Billing..VELK_UpdateChargeslipAccount 'C4001AR', 'HMO002'");
const QString kCorrectAnotherPH = QStringLiteral(
    "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, RoomID, DrCr, "
    "LocationID, LGRP) VALUES ('26040', '100008', 'C4009AR', 'PH', 'CEFUROXIME 750MG', -3, -690.00, 'CLERK', '11/07/2026 16:00', '102', "
    "'D', 'PHARM', 'H')");

// A further account of the partition (CO0101) was given an allocation of the slip's item while
// the slip's lines were the primary's; the slip moved onto CO0101 and back to HMO002 takes away
// only what it brought: CO0101 keeps its 690.00. So too the primary's line split given while the
// slip's lines were CO0101's: the slip coming to HMO002 and leaving it again leaves the 500.00.
const QString kPartitionWithCO0101 = QStringLiteral(
    "INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, HospBill1, ProfFee1, UserID) "
    "VALUES ('26040', 'HMO002', 'CO0101', 5000, 0, 'DEMO')");
const QString kMoveSlipToCO0101 = QStringLiteral("Billing..VELK_UpdateChargeslipAccount 'C4001AR', 'CO0101'");

struct OutAndBackCase {
    const char* name;
    QStringList before;  // the splits stored (and lines posted) before the slip moves
    QStringList steps;   // the moves, and what happens between them
    const char* split;   // the item's line split, then its allocations by account
    bool slipLineGone = false;  // the slip's marked line left the bill meanwhile: its mark stays gone
};

const OutAndBackCase kOutAndBack[] = {
    {"OutOtherLineStays", {kAnotherPH, kSavePH.arg(1500), kAllocatePH.arg("HMO002").arg(700).arg("11/06/2026 10:00"),
                           kAllocatePH.arg("CO0101").arg(500).arg("11/06/2026 11:00")},
     {kMoveSlip}, "690.00 CO0101 500.00 HMO002 690.00"},
    {"OutAndBackOtherLineStays", {kAnotherPH, kSavePH.arg(1500), kAllocatePH.arg("HMO002").arg(700).arg("11/06/2026 10:00"),
                                  kAllocatePH.arg("CO0101").arg(500).arg("11/06/2026 11:00")},
     {kMoveSlip, kMoveSlipBack}, "1500.00 CO0101 500.00 HMO002 700.00"},
    {"OutNoOtherLine", {kSavePH.arg(1000), kAllocatePH.arg("HMO002").arg(700).arg("11/06/2026 10:00"),
                        kAllocatePH.arg("CO0101").arg(500).arg("11/06/2026 11:00")},
     {kMoveSlip}, "0.00 CO0101 500.00 HMO002 0.00"},
    {"OutAndBackNoOtherLine", {kSavePH.arg(1000), kAllocatePH.arg("HMO002").arg(700).arg("11/06/2026 10:00"),
                               kAllocatePH.arg("CO0101").arg(500).arg("11/06/2026 11:00")},
     {kMoveSlip, kMoveSlipBack}, "1000.00 CO0101 500.00 HMO002 700.00"},
    // The allocations' summary, which the move out takes HMO002's line off, is built again.
    {"OutAndBackWithTheSummary", {kSavePH.arg(1000), kAllocatePH.arg("HMO002").arg(700).arg("11/06/2026 10:00"),
                                  QStringLiteral("Billing..sp_BILLING_SaveHMO_Summary '26040'")},
     {kMoveSlip, kMoveSlipBack}, "1000.00 HMO002 700.00"},
    {"OutOtherLineCorrectedAwayBack", {kAnotherPH, kSavePH.arg(1500), kAllocatePH.arg("HMO002").arg(700).arg("11/06/2026 10:00")},
     {kMoveSlip, kCorrectAnotherPH, kMoveSlipBack}, "1380.00 HMO002 700.00"},
    // The slip's line of the item leaves the bill while the slip is out (its other line stays):
    // the way back gives nothing back to an item the slip no longer charges on the bill, and puts
    // back no mark of the line that left.
    {"OutLineLeftTheBillBack",
     {QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, "
                     "RoomID, DrCr, LocationID, LGRP) VALUES ('26040', '100008', 'C4001AR', 'PH', 'PARACETAMOL 500MG', 10, 100.00, 'CLERK', "
                     "'11/02/2026 16:00', '102', 'D', 'PHARM', 'H')"),
      kSavePH.arg(1000), kAllocatePH.arg("HMO002").arg(700).arg("11/06/2026 10:00")},
     {kMoveSlip,
      QStringLiteral("DELETE FROM Billing..tbBillDailyBill WHERE IDNum = '26040' AND RefNum = 'C4001AR' AND ItemID = 'CEFUROXIME 750MG'"),
      kMoveSlipBack},
     "0.00 HMO002 0.00", true},
    {"ToAFurtherAccountAndBack", {kPartitionWithCO0101, kAllocatePH.arg("CO0101").arg(690).arg("11/06/2026 10:00")},
     {kMoveSlipToCO0101, kMoveSlipBack}, "0.00 CO0101 690.00"},
    {"ThePrimarysSplitGivenWhileTheSlipWasAwayStays", {kPartitionWithCO0101},
     {kMoveSlipToCO0101, kSavePH.arg(500), kMoveSlipBack, kMoveSlipToCO0101}, "500.00"},
    // Out, back and out again: the second move takes what the first gave back.
    {"OutBackOut", {kAnotherPH, kSavePH.arg(1500), kAllocatePH.arg("HMO002").arg(700).arg("11/06/2026 10:00")},
     {kMoveSlip, kMoveSlipBack, kMoveSlip}, "690.00 HMO002 690.00"},
};

class SlipOutAndBack : public SplitRows, public ::testing::WithParamInterface<OutAndBackCase> {};

TEST_P(SlipOutAndBack, TheSplitsASlipsMoveTookComeBackWithIt) {
    const OutAndBackCase& c = GetParam();
    for (const QString& sql : c.before) demo->Execute(sql).Close();
    // The slip's line is marked for the HMO's statement: the mark leaves with the slip and
    // comes back with it.
    demo->Execute("INSERT INTO Billing..tmpHMO (IDNum, Refnum, RevenueID, ItemID, isHMO) VALUES ('26040', 'C4001AR', 'PH', "
                  "'CEFUROXIME 750MG', '1')")
        .Close();
    const QString marksBefore = marks();
    const QString summaryBefore = summary();
    for (const QString& sql : c.steps) demo->Execute(sql).Close();
    EXPECT_EQ(split("PH|CEFUROXIME 750MG"), c.split);
    if (c.steps == QStringList{kMoveSlip, kMoveSlipBack}) EXPECT_EQ(summary(), summaryBefore);
    QString expectedMarks = marksBefore;
    if (c.steps.last() == kMoveSlip || c.steps.last() == kMoveSlipToCO0101 || c.slipLineGone) expectedMarks.remove(QRegularExpression("C4001AR:\\S+ ?"));
    EXPECT_EQ(marks(), expectedMarks.trimmed());
}

INSTANTIATE_TEST_SUITE_P(Cases, SlipOutAndBack, ::testing::ValuesIn(kOutAndBack),
                         [](const auto& info) { return std::string(info.param.name); });

// A slip takes from the splits of its own items only, on its way out and on its way back.
// CO0102, an account of the bill by a payment of its own (so that it stays one when the slip
// leaves it), is given 2,000.00 of the room RM 102 (4,500.00, none of it on the slip) though it
// carries no line. The pharmacy slip moved to it and back leaves that allocation whole; so does
// the slip moved back to CO0102 after CO0102 was given 700.00 of the slip's item and the slip's
// move away took it: the way back gives the 700.00 back and fits CO0102's splits of the slip's
// item alone, not its room.
const QString kAllocateRMToCO0102 = QStringLiteral(
    "Billing..sp_BILLING_SaveHMO_Detailed_TEMP '26040', 'RM', '102', 'ROOM AND BOARD', 4500, 0, 2000, 0, 0, 'D', 'H', 0, 'RM', 'CO0102', 0, "
    "'11/06/2026 10:00'");
const QString kPaymentOfCO0102 =
    QStringLiteral("Billing..sp_VELK_SaveCharges 'I', '26040', '', 'RW', 'PY', '', '1', '100.00', 'E042', '', 'C', '', '', 'CO0102'");

struct OtherItemCase {
    const char* name;
    QStringList steps;
    const char* room;      // the room's split, then its allocations by account
    const char* pharmacy;  // the slip's item's
};

const OtherItemCase kOtherItems[] = {
    {"OutAndBack", {kAllocateRMToCO0102, kMoveSlip, kPaymentOfCO0102, kMoveSlipBack}, "0.00 CO0102 2000.00", "0.00"},
    {"BackToTheAccountItsMoveTookFrom",
     {kMoveSlip, kPaymentOfCO0102, kAllocateRMToCO0102, kAllocatePH.arg("CO0102").arg(700).arg("11/06/2026 11:00"), kMoveSlipBack, kMoveSlip},
     "0.00 CO0102 2000.00", "0.00 CO0102 700.00"},
};

class SlipsOwnItems : public SplitRows, public ::testing::WithParamInterface<OtherItemCase> {};

TEST_P(SlipsOwnItems, ASlipsMoveLeavesTheSplitsOfOtherItems) {
    const OtherItemCase& c = GetParam();
    for (const QString& sql : c.steps) demo->Execute(sql).Close();
    EXPECT_EQ(split("RM|102"), c.room);
    EXPECT_EQ(split("PH|CEFUROXIME 750MG"), c.pharmacy);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlipsOwnItems, ::testing::ValuesIn(kOtherItems),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the check and the fit read one rule of what an item charges -------------------------------

// A line posted on demo 26040 after its item's split was stored at what the item charged: the fit
// keeps the split within what the item charges now, and the check takes a split of exactly that
// and refuses a cent more. By hand: the room RM 102 charges 4,500.00, corrected by -1,500.00 to
// 3,000.00; a return of the pharmacy item (1,380.00) is the money of the account that carries it
// and leaves the item's 1,380.00; DR. AQUINO's fee D002 (8,000.00) gains a fee line posted under
// another code in the fees' group (1,000.00), while a payment on it charges nothing.
struct ItemChargeCase {
    const char* name;
    const char* item;     // "RevenueID|ItemID"
    QString split;        // the split stored first, %1 its amount
    const char* before;   // what the item charged then
    QString line;         // the line posted
    const char* charges;  // what the item charges after it
};

const QString kPost = QStringLiteral(
    "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, DrCr, LGRP) "
    "VALUES ('26040', '100008', 'T1', '%1', '%2', 1, %3, 'DEMO', '11/07/2026 09:00', '%4', %5)");
const QString kSaveD002 = QStringLiteral("Billing..sp_BILLING_SaveHMO '26040', 'MD', 'D002', 'DR. AQUINO', 8000, 0, %1, 0, 0, 'P', 'F', 0");

const ItemChargeCase kItemCharges[] = {
    {"CorrectionLowersTheItem", "RM|102", kSaveRM, "4500.00", kPost.arg("RM", "102", "-1500", "D", "'H'"), "3000.00"},
    {"ReturnIsTheAccountsMoney", "PH|CEFUROXIME 750MG", kSavePH, "1380.00", kPost.arg("PH", "CEFUROXIME 750MG", "690", "C", "'H'"),
     "1380.00"},
    {"FeeLineUnderAnotherCode", "MD|D002", kSaveD002, "8000.00", kPost.arg("XR", "D002", "1000", "D", "'F'"), "9000.00"},
    {"FeePaymentChargesNothing", "MD|D002", kSaveD002, "8000.00", kPost.arg("FP", "D002", "500", "P", "NULL"), "8000.00"},
};

class ItemCharges : public SplitRows, public ::testing::WithParamInterface<ItemChargeCase> {
protected:
    QString refusal(const QString& sql) {
        try {
            demo->Execute(sql).Close();
        } catch (const DbError& e) {
            return e.Description();
        }
        return QString();
    }
};

TEST_P(ItemCharges, TheFitKeepsASplitWithinWhatTheCheckTakes) {
    const ItemChargeCase& c = GetParam();
    demo->Execute(c.split.arg(c.before)).Close();
    demo->Execute(c.line).Close();
    const Currency before = vb::CCur(QVariant(QString(c.before))), after = vb::CCur(QVariant(QString(c.charges)));
    EXPECT_EQ(split(c.item).section(' ', 0, 0), vb::Format(std::min(before, after), "0.00")) << "fitted";
    EXPECT_EQ(refusal(c.split.arg(c.charges)), QString()) << "the check takes what the item charges";
    const QString above = refusal(c.split.arg(vb::Format(after + Currency(0.01), "0.00")));
    EXPECT_TRUE(above.contains("is more than its amount on bill 26040 (" + vb::Format(after, "#,##0.00") + ")")) << above.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemCharges, ::testing::ValuesIn(kItemCharges),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- no split below zero or above what its item charges, whichever procedure stores it -------

struct RefusalCase {
    const char* name;
    QString before;
    QString save;
    QString refusal;  // empty: stored
};

const RefusalCase kRefusals[] = {
    {"HospitalLineAtItsCharges", "", kSaveRM.arg("4500"), ""},
    {"HospitalLineAboveItsCharges", "", kSaveRM.arg("4500.01"),
     "The HMO/Comp of ROOM (4,500.01) is more than its amount on bill 26040 (4,500.00): nothing was saved.\r\n"
     "Please give it at most its amount."},
    {"TwoHMOsTogetherAboveItsCharges", "",
     "Billing..sp_BILLING_SaveHMO '26040', 'RM', '102', 'ROOM', 4500, 0, 3000, 0, 0, 'D', 'H', 0, '1', 1500.01, 'HMO002', 'CO0101', 0, 0",
     "The HMO/Comp of ROOM (4,500.01) is more than its amount on bill 26040 (4,500.00)"},
    {"FeeAtItsAmount", "", "Billing..sp_BILLING_SaveHMO '26040', 'MD', 'D002', 'DR. AQUINO', 8000, 0, 8000, 0, 0, 'P', 'F', 0", ""},
    {"FeeAboveItsAmount", "", "Billing..sp_BILLING_SaveHMO '26040', 'MD', 'D002', 'DR. AQUINO', 8000, 0, 8000.01, 0, 0, 'P', 'F', 0",
     "The HMO/Comp of DR. AQUINO (8,000.01) is more than its amount on bill 26040 (8,000.00)"},
    {"CorrectedLineUnchangedSave", kCorrectRB1102, kSaveRM.arg("2000"),
     "The HMO/Comp of ROOM (2,000.00) is more than its amount on bill 26040 (0.00)"},
    {"ItemTheBillDoesNotCharge", "", "Billing..sp_BILLING_SaveHMO '26040', 'LB', 'FBS', 'FBS', 0, 0, 10, 0, 0, 'D', 'H', 0, '3'",
     "The HMO/Comp of FBS (10.00) is more than its amount on bill 26040 (0.00)"},
    {"HospitalLineBelowZero", "", kSaveRM.arg("-0.01"),
     "The HMO/Comp of ROOM (-0.01) is below zero on bill 26040: nothing was saved.\r\nPlease give it 0.00 or more."},
    {"SecondHMOBelowZero", "",
     "Billing..sp_BILLING_SaveHMO '26040', 'RM', '102', 'ROOM', 4500, 0, 3000, 0, 0, 'D', 'H', 0, '1', -100, 'HMO002', 'CO0101', 0, 0",
     "The HMO/Comp of ROOM (-100.00) is below zero on bill 26040"},
    {"FeeBelowZero", "", "Billing..sp_BILLING_SaveHMO '26040', 'MD', 'D002', 'DR. AQUINO', 8000, 0, -50, 8050, 0, 'P', 'F', 0",
     "The HMO/Comp of DR. AQUINO (-50.00) is below zero on bill 26040"},
    {"PerItemAllocationAtItsCharges", "", kAllocatePH.arg("CO0101").arg("1380").arg("11/06/2026"), ""},
    {"PerItemAllocationsOfTwoAccountsAtItsCharges", kAllocatePH.arg("CO0101").arg("1000").arg("11/06/2026"),
     kAllocatePH.arg("HMO002").arg("380").arg("11/06/2026"), ""},
    {"PerItemAllocationsOfTwoAccountsAboveItsCharges", kAllocatePH.arg("CO0101").arg("1000").arg("11/06/2026"),
     kAllocatePH.arg("HMO002").arg("380.01").arg("11/06/2026"),
     "The HMO/Comp of CEFUROXIME 750MG (1,380.01) is more than its amount on bill 26040 (1,380.00)"},
    {"PerItemAllocationReplacingTheAccountsOwn", kAllocatePH.arg("CO0101").arg("1000").arg("11/06/2026"),
     kAllocatePH.arg("CO0101").arg("1380").arg("11/06/2026"), ""},
    {"PerItemAllocationBelowZero", "", kAllocatePH.arg("CO0101").arg("-1").arg("11/06/2026"),
     "The HMO/Comp of CEFUROXIME 750MG (-1.00) is below zero on bill 26040"},
    {"PerItemAllocationAboveItsCharges", "", kAllocatePH.arg("CO0101").arg("1380.01").arg("11/06/2026"),
     "The HMO/Comp of CEFUROXIME 750MG (1,380.01) is more than its amount on bill 26040 (1,380.00)"},
};

class SplitRefusals : public BreakdownDemo, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SplitRefusals, NoSplitIsStoredBelowZeroOrAboveWhatItsItemCharges) {
    const RefusalCase& c = GetParam();
    if (!c.before.isEmpty()) demo->Execute(c.before).Close();
    const auto stored = [&] { return BillRows(*demo, "26040"); };
    const QString rowsBefore = stored();
    QString told;
    try {
        demo->Execute(c.save).Close();
    } catch (const DbError& e) {
        told = e.Description();
    }
    if (c.refusal.isEmpty()) {
        EXPECT_EQ(told, QString());
        EXPECT_NE(stored(), rowsBefore);
    } else {
        EXPECT_TRUE(told.contains(c.refusal)) << told.toStdString();
        EXPECT_EQ(stored(), rowsBefore) << "nothing stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The room charge corrected in full after its split was saved: the departmental window shows the
// line as nothing charged, nothing split, nothing left over, and refuses the split typed again.
TEST_F(BreakdownDemo, ACorrectedLineShowsNoSplitAndItsSplitTypedAgainIsRefused) {
    demo->Execute(kSaveRM.arg(2000)).Close();
    demo->Execute(kCorrectRB1102).Close();
    scripted->onModal("frmSOABreakDownPartition", [&](QWidget* shown) {
        auto& w = *static_cast<frmSOABreakDownPartition*>(shown);
        int row = 1;
        while (row < w.grdHospCharges->Rows() && w.grdHospCharges->GetText(row, 7) != "102") ++row;
        ASSERT_LT(row, w.grdHospCharges->Rows());
        EXPECT_EQ(w.grdHospCharges->GetText(row, 2) + " " + w.grdHospCharges->GetText(row, 5) + " " + w.grdHospCharges->GetText(row, 6),
                  "0.00 0.00 0.00");
        w.grdHospCharges->SetRow(row);
        w.grdHospCharges->SetCol(5);
        w.grdHospCharges->SetText(row, 5, "2000.00");
        emit w.grdHospCharges->AfterValidate();
        scripted->pushAnswer(vbNo);  // not several companies
        w.optOptions[0]->click();
        EXPECT_TRUE(w.isVisible()) << "refused: the window stays open";
        w.reject();
    });
    RegisteredBreakdownWindows().partition({"26040", "", "HMO002", "INTELLICARE HMO"});
    EXPECT_TRUE(scripted->lastMessage().text.contains("(2,000.00) is more than its amount on bill 26040 (0.00): nothing was saved."))
        << scripted->lastMessage().text.toStdString();
    Recordset rs = demo->Execute("SELECT IsNull(Sum(HMO), 0) AS S FROM Billing..tbBillHMOCharges WHERE IDNum = '26040' AND RevenueID = 'RM'");
    EXPECT_EQ(rs.Fields("S").toDouble(), 0.0);
    // The summarized statement bills the HMO nothing for the cancelled room.
    demo->Execute("Billing..sp_VELK_FillSOASummary '26040', 'Y', 'DEMOCLERK', 1, 1, 'N'").Close();
    Recordset soa = demo->Execute("SELECT IsNull(Sum(HMO), 0) AS S FROM Billing..tbBillSOASummary WHERE IDNum = '26040' AND RevenueID = 'RM'");
    EXPECT_EQ(soa.Fields("S").toDouble(), 0.0);
}

// The summarized statement with the HMO's part taken off reads a stored partition row that names
// no further account as no partition, as the share rule does: the primary has the whole bill, and
// the HMO's 1,000.00 of the pharmacy item comes off its balance. A row that divides the bill keeps
// the HMO's part in the accounts' balance.
TEST_F(SplitRows, TheStatementLessTheHMOReadsAPartitionRowAsTheShareRuleDoes) {
    demo->Execute(kSavePH.arg(1000)).Close();
    const auto summary = [&](int withHMO) {
        demo->Execute(QStringLiteral("Billing..sp_VELK_FillSOASummary '26040', 'Y', 'SOAROW', %1, 0, 'N'").arg(withHMO)).Close();
        Recordset rs = demo->Execute("SELECT IsNull(Sum(Balance), 0) AS B, IsNull(Sum(HMO), 0) AS H FROM Billing..tbBillSOASummary "
                                     "WHERE IDNum = '26040' AND UserID = 'SOAROW'");
        return std::pair{vb::CCur(rs.Fields("B")), vb::CCur(rs.Fields("H"))};
    };
    const Currency bill = summary(0).first;
    struct Case {
        const char* name;
        const char* row;  // the stored partition row, none when empty
        bool divides;
    };
    const Case cases[] = {
        {"no row", "", false},
        {"a row naming no further account", "INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1) VALUES ('26040', 'HMO002', '')", false},
        {"a row naming CO0101", "INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1) VALUES ('26040', 'HMO002', 'CO0101')", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        demo->Execute("DELETE FROM Billing..tbVelkMultipleCompanyMaster WHERE IDNum = '26040'").Close();
        if (*c.row) demo->Execute(QString::fromLatin1(c.row)).Close();
        const auto [balance, hmo] = summary(1);
        EXPECT_EQ(hmo, Currency(1000));
        EXPECT_EQ(c.divides ? balance : balance + hmo, bill);
    }
}

}  // namespace
}  // namespace ar::test
