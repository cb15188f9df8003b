// The package entry window: the search (exact, from the list, cancelled), the coverage marks
// and colours, the moves between the charge grids with their totals, the income or discount
// line, "Load All ", the breakdown panel, the unreferenced loaders, and the ledger's option.
#include "PackageTestSupport.h"

#include <QFrame>
#include <QTest>

namespace ar::test {
namespace {

using W = frmPackageEntry;

// Green marks an item covered by a charge of its own, cyan an item covered through its group, and
// red a charge that covers a group. A charge matched by item alone gets no colour.
const QColor kGreen(207, 243, 218);
const QColor kCyan(0, 255, 255);
const QColor kRed(255, 128, 128);

class PackageWindowTest : public PackageTest {
protected:
    // The search list is reached through instance(), so a choice accepted in one test could still
    // be flagged in the next. Clearing isSelectOk after the base set-up makes each test start with
    // nothing chosen.
    void SetUp() override {
        PackageTest::SetUp();
        frmHelpSearch::instance().isSelectOk = false;
    }
};

// The search runs from the typed code to the totals. The items add up to 1890.00, of which 300.00,
// 200.00 and 750.00 are covered, leaving 140.00 and 500.00 not charged.
TEST_F(PackageWindowTest, TheWindowOpensEmptyAndAnExactCodeFindsThePackageWithoutTheList) {
    scripted->onModal("frmHelpSearch", [](QWidget*) { ADD_FAILURE() << "the list is shown"; });
    W& w = window();
    EXPECT_EQ(w.windowTitle(), "Package Entry");
    EXPECT_FALSE(w.Command2->isEnabled()) << "nothing to save yet";
    EXPECT_TRUE(w.LblPackage->isHidden());
    EXPECT_TRUE(w.lblNote->isHidden());
    EXPECT_TRUE(w.cmdModify->isHidden());
    EXPECT_TRUE(w.cmdClearPackage->isHidden());
    // The row count includes the heading, so 2 means the heading and one blank data row. An empty
    // grid keeps that blank row.
    EXPECT_EQ(FlexRows(w.grdDetails), 2);
    EXPECT_EQ(FlexCols(w.grdPackage), 10);
    EXPECT_EQ(FlexCols(w.grdDetails), 7);
    EXPECT_EQ(w.txtNotCharged->text(), "0.00");
    EXPECT_TRUE(w.IsInPatient);

    // The blanks around the code are deliberate: the statements below and the code box must both
    // show it trimmed.
    search(w, " PKG1 ");
    // The whole log is compared, so an extra, missing or reordered statement fails the test. The
    // version query comes from opening the window, because the fixture clears the log before
    // window() runs.
    EXPECT_EQ(db.Log(), QStringList({
                            "SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26001'",
                            "Build_file.dbo.Help_SearchAdmPackage '1', 'PKG1','M'",
                            "BILLING..spPre_SearchPackageDetailsII 'PKG1'",
                            "BILLING..spPre_SearchPackageDetails_WithUpdate 'PKG1'",
                            "BILLING..spPre_MyPackage '26001','PKG1'",
                            "select top 1 TotalGross as PackageGross from build_file..tbcoadmpackage_items where packageid ='PKG1'",
                        }));
    EXPECT_EQ(w.txtPackageCode->text(), "PKG1");
    EXPECT_EQ(w.txtPackageName->text(), "DELIVERY PACKAGE");
    EXPECT_EQ(FlexText(w.grdDetails, 0, 1), "RevID ");
    EXPECT_EQ(column(w.grdDetails, 2), QStringList({"LB001", "LB002", "LB003", "LB004", "XR001"}));
    EXPECT_EQ(column(w.grdDetails, 4), QStringList({"300.00", "140.00", "200.00", "750.00", "500.00"}));
    // R3, the medicines, is a charge of the same admission but not an item of PKG1, so it stays
    // out of this grid and out of the 500.00 below.
    EXPECT_EQ(column(w.grdPackage, 6), QStringList({"R1", "R2"}));
    // The group comes from the package's item rows, since the charges are inserted without one:
    // LB003 belongs to G1 and LB001 to group 0.
    EXPECT_EQ(column(w.grdPackage, 9), QStringList({"0", "G1"}));
    // Covered: the blood count by itself, the sugar test and its group partner through G1.
    EXPECT_EQ(column(w.grdDetails, 0), QStringList({"*", "", "*", "*", ""}));
    EXPECT_EQ(w.lblActualPackage->text(), "500.00");
    EXPECT_EQ(w.txtCharged->text(), "500.00");
    // The price is shown twice, plain in lblPackageDeal and with thousands separators in
    // txtActual. Code that reads either must accept its format.
    EXPECT_EQ(w.lblPackageDeal->text(), "2000.00");
    EXPECT_EQ(w.txtActual->text(), "2,000.00");
    // This is 140.00 for LB002 plus 500.00 for XR001. LB004 is left out although it was never
    // charged, because the charge for LB003 covers all of G1.
    EXPECT_EQ(w.txtNotCharged->text(), "640.00");
    // 2000.00 less the 500.00 charged and the 640.00 not charged: what the package adds.
    EXPECT_EQ(w.txtDiscount->text(), "860.00");
    EXPECT_FALSE(w.LblPackage->isHidden());
    EXPECT_EQ(w.LblPackage->text(), "Package Deal Income");
    // PK goes with income, when the price is at least the charges: 2000.00 less 500.00 gives
    // 1500.00. Items not charged do not enter this line, only txtDiscount.
    EXPECT_EQ(w.LblPackageDiff->text(), "PK P1500.00");
    EXPECT_TRUE(w.Command2->isEnabled());
}

TEST_F(PackageWindowTest, WithoutAnExactMatchTheListOfThePatientsSexIsOfferedAndItsChoiceTaken) {
    QString title;
    QStringList listed;
    // The handler runs while the list is open, so it copies the caption and rows before the choice
    // closes it. The copies are checked afterwards, outside the modal call.
    scripted->onModal("frmHelpSearch", [&](QWidget* shown) {
        auto* list = static_cast<frmHelpSearch*>(shown);
        title = list->lblCaption->text();
        for (int r = 0; r < list->gridRecord->rowCount(); ++r) listed << list->gridRecord->model()->index(r, 1).data().toString();  // after the fixed column
        // The filter is typed by name, not by code, and Enter takes the match, which must bring
        // back both the code PKG2 and its name.
        list->txtSearch->setText("WOMEN");
        QTest::keyClick(list->txtSearch, Qt::Key_Return);
    });
    W& w = window("26001", "F");
    search(w, "wom");
    EXPECT_EQ(title, "List Of Packages ");
    // PKG3 is missing because it is for men. PKG1 is listed although its name does not contain
    // "wom", so the typed text does not narrow the list; only the sex does.
    EXPECT_EQ(listed, QStringList({"PKG1", "PKG2"})) << "the women's packages and those for both, by name";
    EXPECT_TRUE(db.Log().contains("Build_file.dbo.Help_SearchAdmPackage '2', 'wom','F'"));
    EXPECT_EQ(w.txtPackageCode->text(), "PKG2");
    EXPECT_EQ(w.txtPackageName->text(), "WOMENS CHECK-UP");
    // PKG2 has no items and no price row: one blank row, and the price stays unset.
    EXPECT_EQ(FlexRows(w.grdDetails), 2);
    EXPECT_EQ(w.lblPackageDeal->text(), "");
    EXPECT_EQ(w.LblPackage->text(), "Package Deal Income");
    // With no items and no price both amounts count as zero, and equality falls on the income
    // side.
    EXPECT_EQ(w.LblPackageDiff->text(), "PK P0.00");
}

TEST_F(PackageWindowTest, ASearchThatFindsNothingChangesNothing) {
    W& w = window();
    search(w, "PKG1");
    const QStringList marks = column(w.grdDetails, 0);
    // The true total is 500.00, so any reload or recomputation during the failed search would
    // overwrite this value and be noticed below.
    w.lblActualPackage->setText("123.00");  // as a move would leave it
    db.ClearLog();

    // No exact match and the list cancelled: the window keeps its package.
    search(w, "NOPE");
    EXPECT_EQ(scripted->modalsShown(), QStringList{"frmHelpSearch"});
    EXPECT_EQ(db.Log().size(), 2) << "the two look-ups, nothing reloaded";
    // The typed NOPE must not stay in the box: the code is put back so that it still agrees with
    // the name, the grids and the totals.
    EXPECT_EQ(w.txtPackageCode->text(), "PKG1");
    EXPECT_EQ(w.txtPackageName->text(), "DELIVERY PACKAGE");
    EXPECT_EQ(column(w.grdDetails, 0), marks);
    EXPECT_EQ(w.lblActualPackage->text(), "123.00");
    EXPECT_TRUE(w.Command2->isEnabled());

    // A first search that finds nothing leaves the window empty and Save off.
    W& fresh = window();
    search(fresh, "NOPE");
    EXPECT_EQ(fresh.txtPackageCode->text(), "");
    EXPECT_FALSE(fresh.Command2->isEnabled());
    EXPECT_TRUE(fresh.LblPackage->isHidden());
}

// A quote in a code, a sex or an admission number must be doubled inside the SQL text, or it would
// end the string early and break the statement.
TEST_F(PackageWindowTest, TypedValuesAreEscapedInEveryStatement) {
    W& w = window("26001", "F'");
    search(w, "P'1");
    EXPECT_EQ(db.Log().mid(0, 2), QStringList({"SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26001'", "Build_file.dbo.Help_SearchAdmPackage '1', 'P''1','F'''"}));
    EXPECT_TRUE(db.Log().contains("Build_file.dbo.Help_SearchAdmPackage '2', 'P''1','F'''"));
    db.ClearLog();
    // The blank at the end survives into both statements below. Trimming belongs to the search,
    // and these loaders use the box as it stands.
    w.txtPackageCode->setText("X'Y ");
    w.grdDetailsLoad();
    w.Load_ActualPackage("26'001");
    EXPECT_EQ(db.Log(), QStringList({
                            "select top 1 TotalGross as PackageGross from build_file..tbcoadmpackage_items where packageid ='X''Y '",
                            "BILLING..spPre_MyPackage '26''001','X''Y '",
                        }));
}

// ---------------------------------------------------------------------------------------
// Marks and colours

struct MarkCase {
    // The name becomes part of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* name;
    std::vector<QStringList> items;
    std::vector<QStringList> charges;
    // Chooses whether ColorGenII runs after the two other passes. Its effect shows in the two
    // ByGroup cases, which otherwise have the same rows.
    bool groupFirstItems;
    // One entry for each data row of the item grid, "*" for covered and empty for not covered.
    QStringList marks;
    std::vector<QColor> itemColours;   // invalid: no colour
    std::vector<QColor> chargeColours;
};

class PackageMarksTest : public PackageTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(PackageMarksTest, MarksAndColours) {
    const MarkCase& c = GetParam();
    // No package is searched, so the grids hold only what the case fills in and the marks depend
    // on nothing else.
    W& w = window();
    fill(w.grdDetails, c.items);
    fill(w.grdPackage, c.charges);
    // The order matters: an item that matches both by code and by group ends up cyan, so the group
    // pass has the last word until ColorGenII turns the group's first item green.
    w.ColorMyGrid();
    w.ColorGeneic();
    if (c.groupFirstItems) w.ColorGenII();
    EXPECT_EQ(column(w.grdDetails, 0), c.marks);
    for (size_t r = 0; r < c.itemColours.size(); ++r) {
        const int row = int(r) + 1;
        const QColor expected = c.itemColours[r];
        // A cell without a colour of its own reads back as black, so an invalid expected colour is
        // compared with black.
        EXPECT_EQ(FlexCellBackColor(w.grdDetails, row, 3), expected.isValid() ? expected : QColor(Qt::black)) << "item row " << row;
        EXPECT_EQ(FlexCellBold(w.grdDetails, row, 6), expected.isValid()) << "item row " << row;
        EXPECT_FALSE(FlexCellBold(w.grdDetails, row, 0)) << "column 0 keeps its style";
    }
    for (size_t r = 0; r < c.chargeColours.size(); ++r) {
        const int row = int(r) + 1;
        const QColor expected = c.chargeColours[r];
        EXPECT_EQ(FlexCellBackColor(w.grdPackage, row, 9), expected.isValid() ? expected : QColor(Qt::black)) << "charge row " << row;
    }
}

// A default-made QColor is invalid, which the checks above read as "no colour, not bold".
const QColor none;

// In ByGroup the one charge, LB004 of G1, marks both LB003 and LB004, while LB001 stays open. With
// ColorGenII the green goes to LB003, the first of the group, although the charge is for LB004. In
// the last case two equal charges still mark only the first of two equal items.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackageMarksTest,
    ::testing::Values(
        MarkCase{"ByItem", {item("LB", "LB001", "300"), item("LB", "LB002", "140")}, {charge("LB", "LB001", "300")}, false, {"*", ""},
                 {kGreen, none}, {none}},
        MarkCase{"CodesComparedTrimmed", {item("LB", " LB001 ", "300")}, {charge(" LB", "LB001", "300")}, false, {"*"}, {kGreen}, {none}},
        MarkCase{"ByGroup",
                 {item("LB", "LB003", "200", "G1"), item("LB", "LB004", "750", "G1"), item("LB", "LB001", "300")},
                 {charge("LB", "LB004", "750", "G1")}, false, {"*", "*", ""}, {kCyan, kCyan, none}, {kRed}},
        MarkCase{"ByGroupWithTheFirstItemOfTheGroup",
                 {item("LB", "LB003", "200", "G1"), item("LB", "LB004", "750", "G1"), item("LB", "LB001", "300")},
                 {charge("LB", "LB004", "750", "G1")}, true, {"*", "*", ""}, {kGreen, kCyan, none}, {kRed}},
        MarkCase{"GroupZeroOrBlankMarksNothing", {item("LB", "LB001", "300", "0"), item("LB", "LB002", "140", "")},
                 {charge("XR", "XR001", "500", "0"), charge("XR", "XR002", "500", "")}, true, {"", ""}, {none, none}, {none, none}},
        MarkCase{"TwoChargesOnOneItemMarkItsFirstRowOnly", {item("LB", "LB001", "300"), item("LB", "LB001", "300")},
                 {charge("LB", "LB001", "300"), charge("LB", "LB001", "300")}, false, {"*", ""}, {kGreen, none}, {none, none}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Moves

struct MoveCase {
    const char* name;
    bool drop;  // from the actual package; else a return from the other charges
    std::vector<QStringList> actual;
    std::vector<QStringList> other;
    // Counted as the Flex helpers count, with the heading as row 0, so 1 is the first data row.
    int row;
    // The value given to IsFirstRowFilled before the move. The grids are filled directly here, so
    // the test has to set the flag itself.
    bool flagBefore;
    // An empty text stands for a blank row left in the grid, which is different from a row that
    // was removed.
    QStringList actualItems;  // column 2 after the move
    QStringList otherItems;
    bool flagAfter;
    // Written without thousands separators, as the label shows it: 1100.00 here, but 1,100.00 in
    // txtCharged.
    QString actualTotal;
};

class PackageMovesTest : public PackageTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PackageMovesTest, MovesKeepEveryChargeAndTheTotalsFollow) {
    const MoveCase& c = GetParam();
    W& w = window();
    // All three items have group 0, so coverage depends on the item code alone and the expected
    // marks can be worked out below from the charges.
    fill(w.grdDetails, {item("LB", "LB001", "300"), item("LB", "LB002", "140"), item("XR", "XR001", "500")});
    fill(w.grdPackage, c.actual);
    fill(w.MSHFlexGrid1, c.other);
    w.lblPackageDeal->setText("1000.00");
    w.txtActual->setText("1,000.00");
    w.IsFirstRowFilled = c.flagBefore;
    QTableWidget* source = c.drop ? w.grdPackage : w.MSHFlexGrid1;
    // QTableWidget counts data rows from 0 with the heading apart, hence the step down by one. The
    // double-click handlers act on the current cell's row, so it must be set first.
    source->setCurrentCell(c.row - 1, 3);
    if (c.drop)
        w.grdPackage_DblClick();
    else
        w.MSHFlexGrid1_DblClick();
    EXPECT_EQ(column(w.grdPackage, 2), c.actualItems);
    EXPECT_EQ(column(w.MSHFlexGrid1, 2), c.otherItems);
    EXPECT_EQ(w.IsFirstRowFilled, c.flagAfter);
    EXPECT_EQ(w.lblActualPackage->text(), c.actualTotal);
    EXPECT_EQ(w.txtCharged->text(), vb::FormatNumber(QVariant(ToCurrency(c.actualTotal).toDouble())));
    // The marks, the items not charged and the income line follow the charges.
    QStringList marks;
    Currency notCharged;
    for (int r = 1; r < FlexRows(w.grdDetails); ++r) {
        // A charge that is no item of the package covers nothing but still counts in the total. In
        // ReturnIntoAnEmptyGrid, PH001 brings the total to 800.00 while all 940.00 of items stay
        // not charged.
        const bool covered = c.actualItems.contains(FlexText(w.grdDetails, r, 2));
        marks << (covered ? "*" : "");
        if (!covered) notCharged += ToCurrency(FlexText(w.grdDetails, r, 4));
    }
    EXPECT_EQ(column(w.grdDetails, 0), marks);
    EXPECT_EQ(w.txtNotCharged->text(), vb::FormatNumber(QVariant(notCharged.toDouble())));
    const Currency actual = ToCurrency(c.actualTotal);
    const Currency deal(1000.0);
    // The last case is the one that passes the price: 1100.00 against 1000.00 gives PO P100.00.
    // The others stay at or below it, such as 440.00, which gives PK P560.00.
    EXPECT_EQ(w.LblPackageDiff->text(), actual > deal ? "PO P" + vb::Format(actual - deal, "0.00") : "PK P" + vb::Format(deal - actual, "0.00"));
    EXPECT_EQ(w.lblOtherTotal->text().isEmpty(), false);
}

// Taking the first data row out of either grid blanks it and keeps it, while a later row is
// removed. A move into a grid whose only row is blank fills that row; otherwise the charge is
// appended.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackageMovesTest,
    ::testing::Values(
        MoveCase{"DropTheOnlyChargeIntoAnEmptyGrid", true, {charge("LB", "LB001", "300")}, {}, 1, false, {""}, {"LB001"}, true, "0.00"},
        MoveCase{"DropRow1IntoAnEmptyGridLeavesItBlank", true, {charge("LB", "LB001", "300"), charge("LB", "LB002", "140")}, {}, 1, false,
                 {"", "LB002"}, {"LB001"}, true, "140.00"},
        MoveCase{"DropIntoAOneChargeGridAppends", true, {charge("LB", "LB001", "300")}, {charge("PH", "PH001", "800")}, 1, false, {""},
                 {"PH001", "LB001"}, false, "0.00"},
        MoveCase{"DropRow2Appends", true, {charge("LB", "LB001", "300"), charge("LB", "LB002", "140")}, {charge("PH", "PH001", "800")}, 2,
                 true, {"LB001"}, {"PH001", "LB002"}, true, "300.00"},
        MoveCase{"ReturnIntoAnEmptyGrid", false, {}, {charge("LB", "LB001", "300"), charge("PH", "PH001", "800")}, 2, false, {"PH001"},
                 {"LB001"}, true, "800.00"},
        MoveCase{"ReturnTheOnlyChargeIntoAnEmptyGrid", false, {}, {charge("LB", "LB001", "300")}, 1, false, {"LB001"}, {""}, true,
                 "300.00"},
        MoveCase{"ReturnIntoAOneChargeGridAppends", false, {charge("LB", "LB001", "300")}, {charge("LB", "LB002", "140")}, 1, true,
                 {"LB001", "LB002"}, {""}, false, "440.00"},
        MoveCase{"ReturnRow1OfSeveralLeavesItBlank", false, {charge("LB", "LB001", "300")},
                 {charge("LB", "LB002", "140"), charge("PH", "PH001", "800")}, 1, true, {"LB001", "LB002"}, {"", "PH001"}, false, "440.00"},
        MoveCase{"ReturnRow2OfSeveralRemovesIt", false, {charge("LB", "LB001", "300")},
                 {charge("LB", "LB002", "140"), charge("PH", "PH001", "800")}, 2, true, {"LB001", "PH001"}, {"LB002"}, true, "1100.00"}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(PackageWindowTest, ABlankRowIsNotMovedAndTheMovedRowCarriesItsTenCells) {
    W& w = window();
    // The grid is still empty, so the current row is its blank row. The double-click must not
    // carry that blank over as a charge.
    w.grdPackage->setCurrentCell(0, 1);
    w.grdPackage_DblClick();
    EXPECT_EQ(FlexRows(w.MSHFlexGrid1), 2);
    EXPECT_EQ(FlexText(w.MSHFlexGrid1, 1, 1), "");

    // The group and date differ from the defaults of charge(), so a move that rebuilt the row
    // instead of copying it would show.
    fill(w.MSHFlexGrid1, {charge("PH", "PH001", "800", "G9", "1/6/2026")});
    w.MSHFlexGrid1->setCurrentCell(0, 0);
    w.MSHFlexGrid1_DblClick();
    QStringList cells;
    for (int c = 0; c < 10; ++c) cells << FlexText(w.grdPackage, 1, c);
    EXPECT_EQ(cells, charge("PH", "PH001", "800", "G9", "1/6/2026"));
}

// ---------------------------------------------------------------------------------------
// Totals

struct DifferenceCase {
    const char* actual;
    const char* deal;
    const char* label;
    const char* line;
};

// An equal price counts as income, and one centavo either way decides the label and the prefix. An
// empty price counts as zero, so 1500.00 of charges is then all discount.
TEST_F(PackageWindowTest, TheIncomeOrDiscountLineAroundEquality) {
    const DifferenceCase cases[] = {
        {"1000.00", "1000.00", "Package Deal Income", "PK P0.00"},
        {"1000.01", "1000.00", "Package Deal Discount", "PO P0.01"},
        {"999.99", "1000.00", "Package Deal Income", "PK P0.01"},
        {"1500.00", "", "Package Deal Discount", "PO P1500.00"},
    };
    W& w = window();
    for (const DifferenceCase& c : cases) {
        // Show_PackageDifference works from the texts on the window, so setting the labels is
        // enough and no package has to be loaded.
        w.lblActualPackage->setText(c.actual);
        w.lblPackageDeal->setText(c.deal);
        w.Show_PackageDifference();
        EXPECT_EQ(w.LblPackage->text(), c.label) << c.actual << " " << c.deal;
        EXPECT_EQ(w.LblPackageDiff->text(), c.line) << c.actual << " " << c.deal;
    }
    // Income (Discount): the price less the covered charges and the unused items, so that
    // with them the package adds up to its price; a discount is negative.
    const struct {
        // First row: 1500.50 less 1000.00 less 200.00 leaves 300.50. Second row: 1000.00 less
        // 1200.00 less 100.00 gives -300.00.
        const char *actual, *deal, *notCharged, *income;
    } breakdown[] = {
        {"1000.00", "1500.50", "200.00", "300.50"},
        {"1200.00", "1000.00", "100.00", "-300.00"},
        {"0.00", "2000.00", "2,000.00", "0.00"},
        // Sixteen digits and money's top figure, to the centavo.
        {"0.00", "922,337,203,685,477.58", "12,345,678,901,234.56", "909,991,524,784,243.02"},
        {"12,345,678,901,234.56", "0.00", "0.00", "-12,345,678,901,234.56"},
    };
    for (const auto& c : breakdown) {
        w.lblActualPackage->setText(c.actual);
        w.lblPackageDeal->setText(c.deal);
        w.txtNotCharged->setText(c.notCharged);
        w.Show_PackageDifference();
        // Near 922 trillion a double moves in steps of 0.125 and cannot hold centavos, so these
        // figures need exact decimal arithmetic from the text to the result.
        EXPECT_EQ(w.txtDiscount->text(), c.income) << c.actual << " " << c.deal << " " << c.notCharged;
    }
}

TEST_F(PackageWindowTest, LoadAllListsTheOtherChargesWithoutThoseCountedInThePackage) {
    W& w = window();
    search(w, "PKG1");
    // R4 equals R1 in item, amount and time, and is added after the search, so the package grid
    // still holds only R1 and R2.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
           "VALUES ('26001', '100001', 'R4', 'LB', 'LB001', 1, 300, '01/05/2026 10:00', 'D')");
    db.ClearLog();
    w.Command1->click();
    EXPECT_EQ(db.Log(), QStringList{"BILLING..spLoadAllPackageII '26001'"});
    // The counted blood count takes out the first of its two equal lines only.
    EXPECT_EQ(column(w.MSHFlexGrid1, 6), QStringList({"R4", "R3", ""}));
    EXPECT_EQ(column(w.MSHFlexGrid1, 4), QStringList({"300.00", "800.00", "10000.00"}));
    EXPECT_EQ(w.lblActualPackage->text(), "500.00") << "nothing recomputed";

    // A stay without charges: one blank row, no headings.
    W& visit = window("P0009999");
    visit.Command1->click();
    EXPECT_EQ(FlexRows(visit.MSHFlexGrid1), 2);
    EXPECT_EQ(FlexText(visit.MSHFlexGrid1, 0, 1), "");
    EXPECT_FALSE(visit.IsInPatient);
}

TEST_F(PackageWindowTest, BreakdownTogglesItsPanelAndTheRightButtonResetsARow) {
    W& w = window();
    search(w, "PKG1");
    EXPECT_TRUE(w.picBreakdown->isHidden());
    w.cmdBreakdown->click();
    EXPECT_FALSE(w.picBreakdown->isHidden());
    w.cmdBreakdown->click();
    EXPECT_TRUE(w.picBreakdown->isHidden());

    // The item list of PKG1 from the search is still loaded, and its G1 items are what let
    // ColorGeneic paint this charge red.
    fill(w.grdPackage, {charge("LB", "LB003", "200", "G1")});
    w.ColorGeneic();
    w.grdPackage->setCurrentCell(0, 2);
    w.grdPackage_MouseDown(Qt::LeftButton);
    EXPECT_EQ(FlexCellBackColor(w.grdPackage, 1, 2), kRed);
    // The right button acts on the current row: it turns white, keeps its bold type and has its
    // reference, REFLB003, replaced by 0. The left button before it changes no colour.
    w.grdPackage_MouseDown(Qt::RightButton);
    EXPECT_EQ(FlexCellBackColor(w.grdPackage, 1, 2), QColor(255, 255, 255));
    EXPECT_TRUE(FlexCellBold(w.grdPackage, 1, 2));
    EXPECT_EQ(FlexText(w.grdPackage, 1, 6), "0");
}

TEST_F(PackageWindowTest, TheUnreferencedLoaders) {
    db.Run("INSERT INTO PrePaid..tbPrePackage (PackageId, Package) VALUES ('PP1', 'PREPAID MATERNITY')");
    W& w = window();
    w.Fill_Packages("PP1");
    EXPECT_EQ(w.txtPackageCode->text(), "PP1");
    EXPECT_EQ(w.txtPackageName->text(), "PREPAID MATERNITY");
    // An unknown code leaves the earlier package in the box instead of clearing it.
    w.Fill_Packages("NONE");
    EXPECT_EQ(w.txtPackageCode->text(), "PP1");

    // The result starts with a blank, and the blank row of an empty grid counts as zero.
    EXPECT_EQ(w.Sum_AmountsDetails(), " 0.00");
    fill(w.grdDetails, {item("LB", "LB001", "1300.5"), item("LB", "LB002", "1,000")});
    EXPECT_EQ(w.Sum_AmountsDetails(), " 2,300.50");
    // The sum must keep the last centavo at sixteen digits: 12345678901234.56 plus 0.01 ends in
    // .57.
    fill(w.grdDetails, {item("LB", "LB001", "12345678901234.56"), item("LB", "LB002", "0.01")});
    EXPECT_EQ(w.Sum_AmountsDetails(), " 12,345,678,901,234.57");

    // Without saved lines the package's charges are loaded.
    w.txtPackageCode->setText("PKG1");
    QString argument;
    w.Load_SavedActualPackage(argument);
    // The argument goes in empty and comes back holding the window's admission number.
    EXPECT_EQ(argument, "26001");
    EXPECT_EQ(column(w.grdPackage, 6), QStringList({"R1", "R2"}));
    EXPECT_EQ(w.lblActualPackage->text(), "500.00");
    // The second row is a saved total without item or reference. It must be neither listed nor
    // added, or the total would be 1500.00 instead of 750.00.
    db.Run("INSERT INTO Billing..tbPackage_Transaction (IDNum, RevenueID, ItemID, Description, Amount, Quantity, PackageID, RefNum) "
           "VALUES ('26001', 'LB', 'LB004', 'LIPID', 750, 1, 'PKG1', 'R9'), ('26001', NULL, NULL, 'TOTAL', 750, 0, 'PKG1', NULL)");
    w.Load_SavedActualPackage(argument);
    EXPECT_EQ(column(w.grdPackage, 6), QStringList({"R9"}));
    EXPECT_EQ(w.lblActualPackage->text(), "750.00");
    EXPECT_FALSE(w.Valid_PreviewsRow());
}

TEST_F(PackageWindowTest, TheLedgersPackageOptionOpensTheWindowForTheStayAndReloadsAfter) {
    // Option 15 opens the package window only once it is registered; the fixture's TearDown takes
    // the registration out again.
    RegisterDiscounts();
    QStringList seen;
    scripted->onModal("frmPackageEntry", [&](QWidget* shown) {
        auto* w = static_cast<W*>(shown);
        seen << w->IDNum() << w->Gender << w->Room << w->HospNum << w->AccountNum;
        // The charge is changed while the window is open, so the ledger's total can differ
        // afterwards only if the ledger reads its data again.
        db.Run("UPDATE Billing..tbBillDailyBill SET Amount = 20000 WHERE IDNum = '26001' AND RevenueID = 'B5'");
    });
    QString before, after;
    openLedger("100001", "26001", "CO0101", [&](frmPatientsLedger& l) {
        EXPECT_TRUE(l.cmdOptions[15]->isEnabled());
        before = l.txtTotalHospBill->text();
        db.ClearLog();
        // The call returns only after the modal window has closed, which is why the next line can
        // already read the reloaded total.
        l.cmdOptions_Click(15);
        after = l.txtTotalHospBill->text();
    });
    EXPECT_EQ(seen, QStringList({"26001", "M", "301", "100001", "CO0101"}));
    EXPECT_TRUE(db.Log().contains("Select Sex from Patient_Data..tbmaster Where HospNum = '100001'"));
    EXPECT_NE(before, after) << "the ledger reloads when the window closes";

    // No receivable check: an admission that never became a receivable opens it too.
    seen.clear();
    openLedger("100002", "26002", "", [](frmPatientsLedger& l) { l.cmdOptions_Click(15); });
    EXPECT_EQ(seen.mid(0, 2), QStringList({"26002", "F"}));
    EXPECT_TRUE(scripted->messages().isEmpty());
}

}  // namespace
}  // namespace ar::test
