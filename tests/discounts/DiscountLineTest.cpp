// The rule that gives one bill line its rate and discount, by site, discount type, revenue,
// whether the line is counted, its net-of-PHIC flag and the computation it belongs to; and
// the totals the lines add up to.
#include "discounts/DiscountComputation.h"

#include "platform/vb/Vb.h"
#include "shell/MoneyFigures.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace ar::test {
namespace {

using Section = DiscountSection;

// Each row holds a revenue, its rate, its net-of-PHIC flag and its special-item rate, both rates
// in per cent. LB therefore gives 10.0000 to an ordinary item and 25.0000 to a special one. XR has
// no row on purpose, so that one case can show a revenue the table lacks.
const std::vector<DiscountRateRow> kRates = {
    {"LB", 10, "N", 25}, {"PH", 5, "Y", 5}, {"CS", 5, "N", 5}, {"MD", 10, "N", 10}};

// One bill line with the rule it is worked under, then the cells expected of it. Expected cells
// are compared as text, so "0" and "0.00" are different results.
struct LineCase {
    const char* name;
    Section section;
    const char* site;
    const char* code;
    // Per-item mode lets a special item take a rate of its own, and it also fills column 10 with
    // the item's location.
    bool perItem;
    // When false the rule's rate table stays empty, and the line falls back on defaultRate.
    bool withRates;
    // A fraction, unlike the table's per cents: 0.05 is shown as 5.0000. Once a table is loaded a
    // missing revenue does not fall back on it, so XR shows 0.0000 and not 5.0000.
    double defaultRate;
    const char* revenue;
    const char* reportItem;
    // "1" marks a special item. The mark counts only together with perItem; without it the item is
    // rated like any other.
    const char* isSpecial;
    // The senior and GSIS figures are finished amounts that can go straight into the discount
    // cell. The ward rate stands in for the charges in a section at JLU: (800 - 200) x 5% = 30.00,
    // where the all-revenue grid gives (1000 - 200) x 5% = 40.00.
    double charges, phic, senior, gsis, ward;
    double perItemRate;  // the item's own rate in per cent; 0 when it has none
    // Expected columns 6, 7, 8, 9 and 12 (12 only in the all-revenue grid) and the picture.
    const char* discount;
    // Y means the rate was applied to charges less PHIC. A senior line shows N even for PH, whose
    // table row says Y, because its amount is not worked out from the rate.
    const char* flag;
    const char* rate;
    // The item code is shown or left blank depending on site, discount type, revenue and special
    // mark, so a blank here is as much a checked result as X01.
    const char* item;
    const char* specialRate;
    bool picture;
};

class DiscountLines : public ::testing::TestWithParam<LineCase> {};

// Copies one case into a rule and an item, builds the line once and checks its cells. Item code,
// location and description are the same for every case, so the expected text can be written out in
// full.
TEST_P(DiscountLines, GiveEachLineItsRateAndDiscount) {
    const LineCase& c = GetParam();
    DiscountLineRule rule;
    rule.section = c.section;
    rule.site = c.site;
    rule.code = c.code;
    rule.defaultRate = c.defaultRate;
    rule.perItem = c.perItem;
    if (c.withRates) rule.rates = kRates;
    DiscountItem item;
    item.revenueID = c.revenue;
    item.reportItem = c.reportItem;
    item.isSpecial = c.isSpecial;
    item.itemID = "X01";
    item.locationID = "L1";
    item.description = "ITEM";
    item.charges = Currency(c.charges);
    item.phic = Currency(c.phic);
    item.seniorDiscount = Currency(c.senior);
    item.gsisDiscount = Currency(c.gsis);
    item.wardRate = Currency(c.ward);
    // A rate of 0 in the table is passed as no rate at all. A special LB item then takes the
    // table's 25% and gets 250.00, while its own rate of 30 gives 300.00.
    const DiscountLine line =
        BuildDiscountLine(item, rule, c.perItemRate > 0 ? std::optional<double>(c.perItemRate) : std::nullopt);

    // This must stop the test when the count is wrong, because the checks below index the cells
    // directly. Column 12 exists only in the all-revenue grid.
    ASSERT_EQ(line.cells.size(), c.section == Section::AllRevenues ? 13 : 12);
    EXPECT_EQ(line.cells[6], QString(c.discount));
    EXPECT_EQ(line.cells[7], QString(c.flag));
    EXPECT_EQ(line.cells[8], QString(c.rate));
    EXPECT_EQ(line.cells[9], QString(c.item));
    EXPECT_EQ(line.cells[10], c.perItem ? QString("L1") : QString());
    if (c.section == Section::AllRevenues) EXPECT_EQ(line.cells[12], QString(c.specialRate));
    EXPECT_EQ(line.picture, c.picture);
    // Only a counted line is indented, by four spaces; any other keeps the bare description.
    EXPECT_EQ(line.cells[1], QString(c.reportItem) == "Y" ? QString("    ITEM") : QString("ITEM"));
    // The charges cell keeps the gross amount whatever the discount was based on, so the JLU
    // section case still shows 1000.00 beside a discount worked from 800.
    EXPECT_EQ(line.cells[2], vb::Format(c.charges, "0.00"));
}

// The senior amount 100.125 is an exact half in binary too, so it truly tests rounding to the even
// centavo: 100.12, not 100.13. At ZEPT 10% of 1000 would be 100, but only 1000 - 950 = 50 is left
// after PHIC, so 50.00 is given. A line not counted gives a plain "0", while a discount worked out
// to nothing gives "0.00".
INSTANTIATE_TEST_SUITE_P(
    Cases, DiscountLines,
    ::testing::Values(
        //        name                                section             site     code  per  rates rate   rev  RI   sp   charges phic  senior   gsis    ward  own    6          7    8          9      12   pic
        LineCase{"NoRatesTakeTheDefaultOnGross", Section::AllRevenues, "QTN", "PW", false, false, 0.05, "LB", "Y", "", 1000, 200, 0, 0, 0, 0, "50.00", "N", "5.0000", "", "", false},
        LineCase{"SeniorTakesTheServersAmountHalfToEven", Section::AllRevenues, "QTN", "CF", false, false, 0.2, "LB", "Y", "", 1000, 0, 100.125, 0, 0, 0, "100.12", "N", "20.0000", "", "", false},
        LineCase{"SeniorFeeNotCountedShowsZeroAndItsDoctor", Section::AllRevenues, "QTN", "CF", false, false, 0.2, "MD", "N", "", 1000, 0, 200, 0, 0, 0, "0", "N", "20.0000", "X01", "", false},
        LineCase{"SeniorIgnoresTheRateTablesFlag", Section::AllRevenues, "QTN", "CF", false, true, 0.2, "PH", "Y", "", 1000, 200, 160, 0, 0, 0, "160.00", "N", "5.0000", "", "", false},
        LineCase{"GsisOnLaboratoryAtRVW", Section::AllRevenues, "RVW", "GD", false, true, 0.05, "LB", "Y", "", 1000, 0, 0, 33.333, 0, 0, "33.33", "N", "10.0000", "X01", "", false},
        LineCase{"GsisElsewhereIsRated", Section::AllRevenues, "QTN", "GD", false, true, 0.05, "LB", "Y", "", 1000, 0, 0, 33.333, 0, 0, "100.00", "N", "10.0000", "", "", false},
        LineCase{"NotCountedIsZero", Section::AllRevenues, "QTN", "EM", false, true, 0.05, "LB", "N", "", 1000, 0, 0, 0, 0, 0, "0", "N", "10.0000", "", "", false},
        LineCase{"ZeptCapsAtChargesLessPhic", Section::AllRevenues, "ZEPT", "EM", false, true, 0.05, "LB", "Y", "", 1000, 950, 0, 0, 0, 0, "50.00", "N", "10.0000", "X01", "", false},
        LineCase{"ZeptChargesAllPhicGiveZero", Section::AllRevenues, "ZEPT", "EM", false, true, 0.05, "LB", "Y", "", 1000, 1000, 0, 0, 0, 0, "0.00", "N", "10.0000", "X01", "", false},
        LineCase{"FlagYRatesNetOfPhic", Section::AllRevenues, "QTN", "EM", false, true, 0.05, "PH", "Y", "", 1000, 200, 0, 0, 0, 0, "40.00", "Y", "5.0000", "", "", false},
        LineCase{"FlagNRatesGrossDespitePhic", Section::AllRevenues, "QTN", "EM", false, true, 0.05, "LB", "Y", "", 1000, 200, 0, 0, 0, 0, "100.00", "N", "10.0000", "", "", false},
        LineCase{"RevenueWithoutRateRowGivesZero", Section::AllRevenues, "QTN", "EM", false, true, 0.05, "XR", "Y", "", 1000, 0, 0, 0, 0, 0, "0.00", "N", "0.0000", "", "", false},
        LineCase{"ItemAtBruxShowsItsCode", Section::AllRevenues, "BRUX", "EM", false, true, 0.05, "LB", "Y", "", 1000, 0, 0, 0, 0, 0, "100.00", "N", "10.0000", "X01", "", false},
        LineCase{"SpecialItemWithOwnRate", Section::AllRevenues, "QTN", "EM", true, true, 0.05, "LB", "Y", "1", 1000, 0, 0, 0, 0, 30, "300.00", "N", "30.0000", "X01", "", false},
        LineCase{"SpecialItemWithoutOwnRateTakesSpecialRate", Section::AllRevenues, "QTN", "EM", true, true, 0.05, "LB", "Y", "1", 1000, 0, 0, 0, 0, 0, "250.00", "N", "25.0000", "X01", "", false},
        LineCase{"SpecialOutsidePerItemModeIsOrdinary", Section::AllRevenues, "CALOZ", "EM", false, true, 0.05, "LB", "Y", "1", 1000, 0, 0, 0, 0, 30, "100.00", "N", "10.0000", "", "", false},
        LineCase{"SpecialAtCalozShowsPictureAndFlag", Section::AllRevenues, "CALOZ", "EM", true, true, 0.05, "LB", "Y", "1", 1000, 0, 0, 0, 0, 0, "250.00", "N", "25.0000", "X01", "1", true},
        LineCase{"SpecialAtCalozInASectionPictureOnly", Section::Supplies, "CALOZ", "EM", true, true, 0.05, "LB", "Y", "1", 1000, 0, 0, 0, 0, 0, "250.00", "N", "25.0000", "X01", "", true},
        LineCase{"SectionAtJluRatesTheWardRate", Section::Medicines, "JLU", "EM", false, true, 0.05, "PH", "Y", "", 1000, 200, 0, 0, 800, 0, "30.00", "Y", "5.0000", "", "", false},
        LineCase{"AllRevenuesAtJluRatesTheCharges", Section::AllRevenues, "JLU", "EM", false, true, 0.05, "PH", "Y", "", 1000, 200, 0, 0, 800, 0, "40.00", "Y", "5.0000", "", "", false},
        LineCase{"SectionShowsTheDoctorOfAFee", Section::Procedures, "QTN", "EM", false, true, 0.05, "MD", "Y", "", 1000, 0, 0, 0, 0, 0, "100.00", "N", "10.0000", "X01", "", false},
        LineCase{"SectionHidesOtherItems", Section::Procedures, "RVW", "EM", false, true, 0.05, "LB", "Y", "", 1000, 0, 0, 0, 0, 0, "100.00", "N", "10.0000", "", "", false}),
    [](const auto& info) { return caseName(info.param.name); });

// Charges count only lines marked Y: 1000 + 3000 + 9000 = 13,000, without the 500 of the uncounted
// fee. PHIC counts every line, so the heading's 300 joins the room's 1000.
TEST(DiscountTotals, CountChargesOfCountedLinesPhicOfAllAndTheDoctorsColumn) {
    struct Line {
        const char* revenue;
        const char* reportItem;
        double charges, phic;
        const char* discount;
    } lines[] = {
        {"", "N", 0, 300, "0"},                 // a heading carrying a PHIC share
        {"LB", "Y", 1000, 0, "100.00"},
        {"MD", "Y", 3000, 0, "600.00"},
        {"MD", "N", 500, 0, "0"},               // a senior fee not counted adds nothing to the doctors
        {"RA", "Y", 9000, 1000, "8000.5"},      // the room rule's plain number
    };
    // One object gathers all the lines; each add builds on the sums left by the one before.
    DiscountTotals totals;
    for (const Line& l : lines) {
        DiscountItem item;
        item.revenueID = l.revenue;
        item.reportItem = l.reportItem;
        item.charges = Currency(l.charges);
        item.phic = Currency(l.phic);
        // Only the revenue and discount cells are filled. The charges and PHIC can therefore come
        // only from the item, and the discount only from cell 6, where it is text such as "8000.5"
        // or "100.00".
        QStringList cells(13);
        cells[0] = l.revenue;
        cells[6] = l.discount;
        totals.add(cells, item);
    }
    EXPECT_EQ(MoneyFigures::AmountText(totals.charges), "13,000.00");
    EXPECT_EQ(MoneyFigures::AmountText(totals.phic), "1,300.00");
    // The doctors' 600 is part of this sum as well as having its own: 100 + 600 + 8000.50 =
    // 8,700.50.
    EXPECT_EQ(MoneyFigures::AmountText(totals.discount), "8,700.50");
    EXPECT_EQ(MoneyFigures::AmountText(totals.prof), "600.00");
}

// Both parts come back in capitals. An entry too short for a name, such as "EM-", gives an empty
// name, and an empty entry gives an empty code.
TEST(DiscountTypeEntry, CodeIsTheFirstTwoCharactersAndNameFollowsTheFourth) {
    EXPECT_EQ(DiscountTypeCodeOf("cf- senior citizen"), "CF");
    EXPECT_EQ(DiscountTypeNameOf("cf- senior citizen"), "SENIOR CITIZEN");
    EXPECT_EQ(DiscountTypeNameOf("EM-"), "");
    EXPECT_EQ(DiscountTypeCodeOf(""), "");
}

}  // namespace
}  // namespace ar::test
