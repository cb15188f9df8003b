// The salary-deduction lines without the grid on screen: the cells a line goes through for
// each kind of revenue record and mode, the locks and pass-overs on the way, the look-ups
// and their prices, the posted line a cancellation starts from, and the 15-line limit.
#include "SalaryDeductionTestSupport.h"

#include "platform/vb/VbError.h"

#include <tuple>
#include <vector>

namespace ar::test {
namespace {

class SalaryDeductionLinesTest : public SalaryDeductionTest {};

struct PathCase {
    const char* name;
    QString withItems;  // of the "SD" record; null for none
    QString drCr;
    QString formType;
    QString admission;
    QStringList typed;
    QStringList path;
    QString price;
    QString amount;
    QString gross;
};

class LinePaths : public SalaryDeductionLinesTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(LinePaths, CellsInOrderAndWhatTheLineHolds) {
    const PathCase& c = GetParam();
    setSD(c.withItems, c.drCr);
    SalaryDeductionLines& lines = load(c.admission, c.formType).Lines();
    EXPECT_FALSE(lines.SaveEnabled);
    EXPECT_EQ(walk(lines, c.typed), c.path);
    EXPECT_EQ(lines.Text(1, colPrice), c.price);
    EXPECT_EQ(lines.Text(1, colAmount), c.amount);
    EXPECT_EQ(lines.Gross, c.gross);
    // Save opens once the cursor moved on to a next cell.
    EXPECT_EQ(lines.SaveEnabled, !c.path.last().startsWith("locked"));
}

INSTANTIATE_TEST_SUITE_P(
    ModesAndRecords, LinePaths,
    ::testing::Values(
        // Without items, not a payment line: the item code stays locked, the price is typed.
        PathCase{"CreditWithoutItems", "N", "C", "Salary Deduction Entry", "26001", {"SD", "D-1", "150.5", kKeep, kKeep},
                 {"1.1", "1.3", "1.5", "1.6", "1.7", "@2.1"}, "150.50", "150.50", "-150.50"},
        // A payment line without items: a doctor, then the price typed; the amount may change.
        PathCase{"DoctorWithoutItems", "N", "P", "Salary Deduction Entry", "26001", {"SD", "D001", "D-2", "200", kKeep, "180"},
                 {"1.1", "1.2", "1.3", "1.5", "1.6", "1.7", "@2.1"}, "200.00", "180.00", "-180.00"},
        // With items: the item's price for class C (rounded), the amount computed and passed over.
        PathCase{"ChargeItem", "Y", "C", "Salary Deduction Entry", "26001", {"SD", "SD001", "D-3", kKeep, "2"},
                 {"1.1", "1.2", "1.3", "1.5", "1.6", "@2.1"}, "125.46", "250.92", "-250.92"},
        PathCase{"DoctorWithItems", "Y", "P", "Salary Deduction Entry", "26001", {"SD", "D001", "D-4", "300", kKeep},
                 {"1.1", "1.2", "1.3", "1.5", "1.6", "@2.1"}, "300.00", "300.00", "-300.00"},
        // Without WithItems at all: the item code with the locks as they were (locked).
        PathCase{"NoItemsFlag", QString(), "C", "Salary Deduction Entry", "26001", {"SD"}, {"1.1", "locked 1.2"}, "", "", "0.00"},
        // Cancellation: the posted line fetched, the amount next, then the next line.
        PathCase{"Cancellation", "N", "C", "Salary Deduction Cancellation", "26001", {"SD", kKeep},
                 {"1.1", "1.7", "@2.1"}, "500.00", "500.00", "-500.00"},
        // A visit's posted lines are found among the out-patient lines.
        PathCase{"CancellationOfAVisit", "N", "C", "Salary Deduction Cancellation", "P0000102", {"SD", "250"},
                 {"1.1", "1.7", "@2.1"}, "150.00", "250.00", "-250.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SalaryDeductionLinesTest, ColumnOneTakesOnlySalaryDeductionCodes) {
    SalaryDeductionLines& lines = load("26001").Lines();
    for (const char* typed : {"SD ", "RM", "sd"}) {
        scripted->clearMessages();
        EXPECT_EQ(lines.Enter(typed), SalaryDeductionLines::Move::Reopen) << typed;
        EXPECT_EQ(scripted->lastMessage().text, "Sorry you are only allowed to use salary deduction revenue in this option");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
        EXPECT_EQ(lines.Col, colDeptCode);
    }
    // A code the billing component refuses stays, without a message of the window's own.
    db.Run("DELETE FROM Build_File..tbCoRevenueCode WHERE RevenueID = 'SF'");
    scripted->clearMessages();
    scripted->onModal("frmSearchRevenueCode", [](QWidget* list) { list->close(); });
    EXPECT_EQ(lines.Enter("SF"), SalaryDeductionLines::Move::Reopen);
    EXPECT_TRUE(scripted->messages().isEmpty());
}

TEST_F(SalaryDeductionLinesTest, QuantityMustBeGivenAndACancellationTakesBackNoMoreThanPosted) {
    SalaryDeductionLines& entry = load("26001").Lines();
    EXPECT_EQ(walk(entry, {"SD", "D-1", "10", ""}), (QStringList{"1.1", "1.3", "1.5", "1.6", "@1.6"}));
    EXPECT_EQ(scripted->lastMessage().text, "Input quantity.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbExclamation);
    EXPECT_EQ(entry.Text(1, colQuantity), "1");  // the editor reopened with "1"

    SalaryDeductionLines& lines = load("P0000102", "Salary Deduction Cancellation").Lines();
    EXPECT_EQ(walk(lines, {"SD", "300.01"}), (QStringList{"1.1", "1.7", "@1.7"}));
    EXPECT_EQ(scripted->lastMessage().text, "Sorry you are not allowed to cancel more than you have posted!");
    lines.Col = colQuantity;
    EXPECT_EQ(lines.Enter("3"), SalaryDeductionLines::Move::Reopen);
    EXPECT_EQ(lines.Enter("2"), SalaryDeductionLines::Move::MovedOn);
    EXPECT_EQ(lines.Text(1, colAmount), "300.00");
    // A line with no posted line behind it has nothing to take back.
    lines.Row = 2;
    lines.Col = colAmount;
    scripted->clearMessages();
    EXPECT_EQ(lines.Enter("1"), SalaryDeductionLines::Move::Reopen);
    EXPECT_EQ(scripted->lastMessage().text, "Sorry you are not allowed to cancel more than you have posted!");
}

TEST_F(SalaryDeductionLinesTest, PriceAndAmountCellsArePassedOverWhenTheUserMovesOntoThem) {
    setSD("Y", "C");
    SalaryDeductionLines& lines = load("26001").Lines();
    walk(lines, {"SD", "SD001", "D-1", kKeep, "1"});
    walk(lines, {"SD", "SD002", "D-1", "40", "1"});
    ASSERT_EQ(lines.Text(1, colPriceOpen), "N");
    ASSERT_EQ(lines.Text(2, colPriceOpen), "Y");
    struct Move {
        int row, col;
        int toRow, toCol;
    };
    for (const Move m : {Move{1, colPrice, 1, colQuantity}, Move{2, colPrice, 2, colPrice}, Move{1, colAmount, 2, colDeptCode}}) {
        lines.Row = m.row;
        lines.Col = m.col;
        EXPECT_EQ(lines.EnterCell(true), SalaryDeductionLines::Entry::Open);
        EXPECT_EQ(lines.Row, m.toRow) << m.row << "." << m.col;
        EXPECT_EQ(lines.Col, m.toCol) << m.row << "." << m.col;
    }
}

TEST_F(SalaryDeductionLinesTest, TheFifteenLineLimitIsSaidOnceAndClosesTheEditor) {
    for (const QString& withItems : {QString("N"), QString("Y")}) {
        setSD(withItems, "C");
        SalaryDeductionLines& lines = load("26001").Lines();
        lines.Row = 15;
        scripted->clearMessages();
        const QStringList typed = withItems == "Y" ? QStringList{"SD", "SD001", "D-1", kKeep, "1"}
                                                   : QStringList{"SD", "D-1", "10", kKeep, kKeep};
        const QStringList path = walk(lines, typed);
        EXPECT_EQ(path.last(), "save") << withItems.toStdString();
        EXPECT_EQ(messageTexts(), QStringList{"Data entry is limited to 15 items only."});
        EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
        EXPECT_EQ(lines.Row, 15);
        EXPECT_TRUE(lines.SaveEnabled);
    }
}

TEST_F(SalaryDeductionLinesTest, EnterOnAnEarlierDocNumUsesThatLinesOwnRevenue) {
    SalaryDeductionLines& lines = load<frmSalaryDedCancellation>("26001", "TRANSACTION ENTRY").Lines();
    EXPECT_EQ(walk(lines, {"XR"}), (QStringList{"1.1", "@1.2"}));  // a section: item code, price locked
    lines.Row = 2;
    lines.Col = colDeptCode;
    EXPECT_EQ(walk(lines, {"RM"}), (QStringList{"2.1", "@2.3"}));  // price open
    lines.Row = 1;
    lines.Col = colDocNum;
    lines.EnterCell(true);
    EXPECT_EQ(lines.Enter("X-1"), SalaryDeductionLines::Move::Jump);
    EXPECT_EQ(lines.Col, colQuantity);
    EXPECT_TRUE(lines.ColumnLocked[colPrice]);
    EXPECT_EQ(lines.LastDocNum, "X-1");
}

TEST_F(SalaryDeductionLinesTest, ChargeItemPricesFollowTheRateClass) {
    setSD("Y", "C");
    SalaryDeductionLines& lines = load("26001").Lines();
    lines.SetText(1, colDeptCode, "SD");
    for (const auto& [rateClass, price, open] : std::vector<std::tuple<QString, QString, QString>>{
             {"A", "100.00", "N"}, {"C", "125.46", "N"}, {"H", "300.00", "N"}, {"", "0.00", "Y"}, {"Z", "0.00", "Y"}}) {
        lines.RateClass = rateClass;
        lines.SetText(1, colItemCode, QString());
        ASSERT_TRUE(lines.LookUpChargeItem("SD001")) << rateClass.toStdString();
        EXPECT_EQ(lines.Text(1, colPrice), price) << rateClass.toStdString();
        EXPECT_EQ(lines.Text(1, colPriceOpen), open);
        EXPECT_EQ(lines.Text(1, colDescription), "SALARY DEDUCTION - MEDICINES");
    }
}

TEST_F(SalaryDeductionLinesTest, SectionCodesUseTheirListingThenTheOtherCharges) {
    SalaryDeductionLines& lines = load<frmSalaryDedCancellation>("26001", "TRANSACTION ENTRY").Lines();
    lines.Row = 1;
    lines.SetText(1, colDeptCode, "XR");
    ASSERT_TRUE(lines.LookUpChargeItem("XR001"));
    EXPECT_EQ(lines.Text(1, colDescription), "CHEST PA");
    EXPECT_EQ(lines.Text(1, colPrice), "480.00");
    // Not in the section's listing (its list is closed unchosen): the other charges of XR.
    lines.Row = 2;
    lines.SetText(2, colDeptCode, "XR");
    scripted->onModal("frmListXRayExam", [](QWidget* list) { list->close(); });
    ASSERT_TRUE(lines.LookUpChargeItem("XRX01"));
    EXPECT_EQ(lines.Text(2, colDescription), "X-RAY READING (OUTSIDE FILM)");
    EXPECT_EQ(lines.Text(2, colPrice), "220.00");
    EXPECT_EQ(gCodeSearch->OtherSectionID, "XR");
}

TEST_F(SalaryDeductionLinesTest, AnItemOnAnotherLineOrAnUnknownDoctorIsRefused) {
    setSD("Y", "C");
    SalaryDeductionLines& lines = load("26001").Lines();
    lines.SetText(3, colItemCode, "SD001");
    lines.Row = 1;
    lines.Col = colItemCode;
    lines.SetText(1, colDeptCode, "SD");
    lines.SetText(1, colItemCode, "SD001");
    EXPECT_EQ(lines.LookUpItemCode("SD001", false), SalaryDeductionLines::Move::Reopen);
    EXPECT_EQ(scripted->lastMessage().text, "Exam already selected.");
    EXPECT_EQ(scripted->lastMessage().title, "Assessment");
    EXPECT_EQ(scripted->lastMessage().icon(), vbExclamation);
    EXPECT_EQ(lines.Text(1, colItemCode), "");

    scripted->onModal("frmListDoctor", [](QWidget* list) { list->close(); });
    EXPECT_EQ(lines.LookUpItemCode("NOBODY", true), SalaryDeductionLines::Move::Reopen);
    EXPECT_EQ(scripted->lastMessage().text, "Invalid Code");
    EXPECT_EQ(scripted->lastMessage().icon(), 0);
    EXPECT_EQ(lines.Col, colItemCode);
}

// A code look-up component whose listing has no current record the first time it is asked.
class NoCurrentRecordSearch : public clsCodeSearch {
public:
    int errorNumber = 3021;
    QStringList asked;
    bool SearchListing(const QString& searchText, int listingType) override {
        asked << searchText;
        if (asked.size() == 1) throw VbError(errorNumber, "No current record.");
        OtherRevenueRecord.ResultCode = "SD009";
        OtherRevenueRecord.OtherRevenue = "PICKED FROM THE LIST";
        OtherRevenueRecord.RateC = 75;
        return listingType == ListOtherRevenue;
    }
};

TEST_F(SalaryDeductionLinesTest, AListingWithoutACurrentRecordIsAskedOnceMoreWithNothingTyped) {
    SalaryDeductionLines& lines = load("26001").Lines();
    lines.SetText(1, colDeptCode, "SD");
    auto search = std::make_shared<NoCurrentRecordSearch>();
    gCodeSearch = search;
    ASSERT_TRUE(lines.LookUpChargeItem("SD"));
    EXPECT_EQ(search->asked, (QStringList{"SD", ""}));
    EXPECT_EQ(lines.Text(1, colItemCode), "SD009");
    EXPECT_EQ(lines.Text(1, colPrice), "75.00");
    EXPECT_TRUE(scripted->messages().isEmpty());

    // Any other failure is shown and finds nothing.
    search->asked.clear();
    search->errorNumber = 5;
    lines.SetText(1, colItemCode, QString());
    EXPECT_FALSE(lines.LookUpChargeItem("SD"));
    EXPECT_EQ(search->asked.size(), 1);
    EXPECT_EQ(scripted->lastMessage().text, "No current record.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
}

TEST_F(SalaryDeductionLinesTest, TheTotalCountsCreditsAndPaymentLinesOutsideTheFeeGroupAgainst) {
    SalaryDeductionLines& lines = load("26001").Lines();
    const struct {
        const char* drCr;
        const char* lgrp;
        const char* amount;
    } rows[] = {{"C", "P", "100.00"}, {"P", "P", "20.00"}, {"P", "F", "5.00"}, {"D", "H", "1.50"}};
    int r = 1;
    for (const auto& row : rows) {
        lines.SetText(r, colDrCr, row.drCr);
        lines.SetText(r, colLGRP, row.lgrp);
        lines.SetText(r++, colAmount, row.amount);
    }
    lines.ComputeTotalAmount();
    EXPECT_EQ(lines.Gross, "-113.50");
}

}  // namespace
}  // namespace ar::test
