// The room-accommodation rule and the look-ups it and the per-item rate are read from:
// rooms, room classes, the type's covered class, days and beyond share, the days of room
// accommodation charged.
#include "DiscountTestSupport.h"

namespace ar::test {
namespace {

// Adds to the shared discount fixture a small room set-up with round figures, a matching context
// and a ready-made room line, so each test states only what it varies.
class DiscountRulesTest : public DiscountTest {
protected:
    // Rooms: the class-C room of the class rate, the patient's room "P1" (class Z), and a
    // rule of type "XX" covering class C; the admission "27001" charged room accommodation
    // on `days` distinct days.
    void roomFixture(double classRate, double roomRate, int coveredDays, double beyond, int days) {
        // The rooms already in the test database are removed first, since another class C room
        // could change the class rate. The XX rule is added without clearing the rates. Its
        // semi-private mark is what makes C the covered class.
        db.Run(QString("DELETE FROM Build_File..tbCoRoom; "
                       "INSERT INTO Build_File..tbCoRoom (RoomID, RoomRate, RoomClassID) VALUES ('C1', %1, 'C'); "
                       "INSERT INTO Build_File..tbCoRoom (RoomID, RoomRate, RoomClassID) VALUES ('P1', %2, 'Z'); "
                       "INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, issemiPrivate, NoofDays, BeyondDiscount) "
                       "VALUES ('XX', 'RA', 1, %3, %4);")
                   .arg(classRate)
                   .arg(roomRate)
                   .arg(coveredDays)
                   .arg(beyond));
        // Each line gets a date of its own, because the rule counts distinct days and not lines.
        // With days at 0 no line is written and a test can add its own.
        for (int day = 0; day < days; ++day)
            db.Run(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) "
                           "VALUES ('27001', 'RA', 100, '%1', 'D')")
                       .arg(QDate(2026, 11, 1).addDays(day).toString("MM/dd/yyyy")));
    }

    // The list code XX and admission 27001 must match the rows written by roomFixture, or the rule
    // finds no covered class or no days.
    static DiscountContext context(const QString& room = "P1") {
        DiscountContext c;
        c.admission = c.admissionBox = "27001";
        c.room = room;
        c.listCode = "XX";
        return c;
    }

    // The gross is the net plus a PHIC of 100, so gross less PHIC gives back the net asked for.
    // The preset 123.00 matches no expected result, so a cell still holding it was left alone by
    // the rule.
    static QStringList raRow(double net, const QString& discount = "123.00") {
        QStringList cells(13);
        cells[0] = "RA";
        cells[2] = vb::Format(net + 100, "0.00");
        cells[3] = "100.00";
        cells[6] = discount;
        return cells;
    }
};

// One stay and the discount the rule should leave in cell 6. The result is compared as text
// without padding, so 400 is "400" and not "400.00".
struct RoomCase {
    const char* name;
    DiscountSection section;
    double classRate, roomRate;
    // coveredDays is what the discount type allows; countedDays is how many days of room
    // accommodation were charged.
    int coveredDays, countedDays;
    // beyond is a percentage, applied to what remains of the net after the covered part.
    double net, beyond;
    const char* discount;
    const char* gross;  // the line's gross as its cell shows it, in place of net + 100; nullptr: none
};

// The database fixture and the parameter interface are joined here, because a parameterized test
// needs both and the fixture also serves plain tests.
class RoomRule : public DiscountRulesTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(RoomRule, LimitsTheRoomDiscountByClassDaysAndBeyondShare) {
    const RoomCase& c = GetParam();
    roomFixture(c.classRate, c.roomRate, c.coveredDays, c.beyond, c.countedDays);
    DiscountRules rules;
    QStringList cells = raRow(c.net);
    // The long figure goes into the cell as text, so it never passes through the double arithmetic
    // and formatting of raRow.
    if (c.gross) cells[2] = c.gross;
    rules.ApplyRoomAccommodationRule(cells, c.section, context());
    EXPECT_EQ(cells[6], QString(c.discount));
}

// In the all-revenue grid and Procedures a stay shorter than the cover takes its own days: 200 x 2
// = 400. A longer one takes 200 x 3 = 600 plus half of the remaining 300, giving 750. With the
// class rate above the room's, 300 x 3 covered days gives 900 although 2 were counted. The other
// sections use the lower rate and the covered days whatever was counted, so one day still gives
// 600 + 150 = 750. The net is the ceiling: 500.5 stays 500.5 under a limit of 600.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomRule,
    ::testing::Values(
        // The worked example: 2 days in a 300 room, class rate 200, 3 days covered.
        RoomCase{"TwoDayExample", DiscountSection::AllRevenues, 200, 300, 3, 2, 600, 50, "400", nullptr},
        RoomCase{"StayAsLongAsCoveredTakesTheCoveredDays", DiscountSection::AllRevenues, 200, 300, 3, 3, 900, 50, "600", nullptr},
        RoomCase{"LongerStayAddsTheBeyondShare", DiscountSection::AllRevenues, 200, 300, 3, 4, 900, 50, "750", nullptr},
        RoomCase{"ProceduresAsAllRevenues", DiscountSection::Procedures, 200, 300, 3, 4, 900, 50, "750", nullptr},
        RoomCase{"ClassAboveRoomRateTakesTheRoomRate", DiscountSection::AllRevenues, 400, 300, 3, 2, 1000, 0, "900", nullptr},
        RoomCase{"SectionsTakeTheLowerRateAndAlwaysTheShare", DiscountSection::Supplies, 200, 300, 3, 1, 900, 50, "750", nullptr},
        RoomCase{"SectionsLowerRateIsTheRoomRate", DiscountSection::Medicines, 400, 300, 2, 1, 1000, 0, "600", nullptr},
        RoomCase{"NetBelowTheLimitIsCoveredWhole", DiscountSection::Supplies, 200, 300, 3, 1, 500.5, 50, "500.5", nullptr},
        RoomCase{"NoCoveredClassRateGivesZero", DiscountSection::AllRevenues, 0, 300, 3, 2, 600, 0, "0", nullptr},
        // Net 12,345,678,901,234.57: 600 covered and half the rest, to the ten-thousandth.
        RoomCase{"SixteenDigitsKeepTheirCentavos", DiscountSection::AllRevenues, 200, 300, 3, 4, 0, 50, "6172839450917.285",
                 "12345678901334.57"}),
    [](const auto& info) { return caseName(info.param.name); });

// A room that is not on file is not an error: its rate reads as 0. That is below the class rate of
// 200, the limit becomes 0, and the cell is overwritten with 0 instead of keeping 123.00.
TEST_F(DiscountRulesTest, AnUnknownRoomGivesRateZeroAndALimitOfZero) {
    roomFixture(200, 300, 3, 0, 2);
    DiscountRules rules;
    EXPECT_EQ(rules.GetRoomRate("NOPE").toString(), "0");
    QStringList cells = raRow(600);
    rules.ApplyRoomAccommodationRule(cells, DiscountSection::AllRevenues, context("NOPE"));
    EXPECT_EQ(cells[6], "0");
}

// roomFixture is not called here, so class C keeps the rate from the shared test data. Q has no
// room at all and N has one with a NULL rate; both must read as 0, while C shows that the look-up
// does find a real rate.
TEST_F(DiscountRulesTest, AClassWithoutRoomsOrWithoutRatesGivesClassRateZero) {
    db.Run("INSERT INTO Build_File..tbCoRoom (RoomID, RoomRate, RoomClassID) VALUES ('N1', NULL, 'N')");
    DiscountRules rules;
    EXPECT_EQ(rules.GetRoomClassRate("Q").toString(), "0");
    EXPECT_EQ(rules.GetRoomClassRate("N").toString(), "0");
    EXPECT_EQ(rules.GetRoomClassRate("C").toString(), "4500");
}

TEST_F(DiscountRulesTest, OnlyARoomRowOfATypeWithACoveredClassIsRewritten) {
    roomFixture(200, 300, 3, 50, 2);
    // YY has a room accommodation row but no class marked as covered, while ZZ has no row. Both
    // give an empty class, and the rule must then leave the discount as it was.
    db.Run("INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, isWard) VALUES ('YY', 'RA', 0)");
    DiscountRules rules;
    QStringList lab = raRow(600);
    // Only the revenue code differs from a row the rule would rewrite, so the untouched 123.00 is
    // due to that code alone.
    lab[0] = "LB";
    rules.ApplyRoomAccommodationRule(lab, DiscountSection::AllRevenues, context());
    EXPECT_EQ(lab[6], "123.00");
    for (const char* type : {"YY", "ZZ"}) {
        DiscountContext c = context();
        c.listCode = type;
        QStringList room = raRow(600);
        rules.ApplyRoomAccommodationRule(room, DiscountSection::AllRevenues, c);
        EXPECT_EQ(room[6], "123.00") << type;
        EXPECT_EQ(rules.GetRoomClassID(type), "");
    }
}

TEST_F(DiscountRulesTest, LookUpsSendTheirStatementsAndKeepTheirValues) {
    // No daily lines are made here, so the four below are the only ones to count: two on the 1st
    // at different hours, one just after midnight on the 2nd, and a laboratory line on the 3rd.
    // The answer is 2.
    roomFixture(200, 300, 3, 50, 0);
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('27001', 'RA', 1, '11/01/2026 08:00', 'D')");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('27001', 'RA', 1, '11/01/2026 20:00', 'D')");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('27001', 'RA', 1, '11/02/2026 00:05', 'D')");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr) VALUES ('27001', 'LB', 1, '11/03/2026', 'D')");
    // Clearing the log after the inserts makes the first entry below the statement of the first
    // look-up, GetRADays. Moving another look-up ahead of it would break that check.
    db.ClearLog();
    DiscountRules rules;
    EXPECT_EQ(rules.GetRADays("27001"), 2) << "same-day lines count once; other revenues not at all";
    EXPECT_EQ(rules.mRADays, 2);
    EXPECT_EQ(rules.GetRoomClassID("XX"), "C");
    rules.DiscountSettings("XX");
    EXPECT_EQ(rules.mNoofDays, 3);
    EXPECT_EQ(rules.mBeyondDiscount, 50);
    // A type without a row must set both members back to 0; otherwise the days and share of XX
    // would carry over to the next type.
    rules.DiscountSettings("ZZ");
    EXPECT_EQ(rules.mNoofDays, 0);
    EXPECT_EQ(rules.mBeyondDiscount, 0);
    EXPECT_TRUE(rules.IsDiscountPerItem("EM", "LB", "LB001"));
    EXPECT_EQ(rules.mPerItemRate, 30);
    // An item without a row of its own also clears the rate of 30 left by the item before it.
    EXPECT_FALSE(rules.IsDiscountPerItem("EM", "LB", "LB002"));
    EXPECT_EQ(rules.mPerItemRate, 0);
    db.Run("INSERT INTO Build_File..tbCoDiscount_PerItem (DiscountCode, RevenueID, ExamID, Rate) VALUES ('EM', 'LB', 'LB003', 0)");
    EXPECT_FALSE(rules.IsDiscountPerItem("EM", "LB", "LB003")) << "a rate of 0 is no per-item rate";
    EXPECT_EQ(rules.GetRoomRate("P1").toString(), "300");
    const QStringList log = db.Log();
    // The statements are compared letter for letter, including capitals and spacing, so rewording
    // a query fails here even when it returns the same rows.
    EXPECT_EQ(log.first(),
              "Select count(z.transdate) as Transdate from( select convert(varchar(10),transdate,101) as transdate from "
              "Billing..tbbilldailybill where idnum= '27001' and RevenueID='RA' group by convert(varchar(10),transdate,101))z ");
    EXPECT_TRUE(log.contains("Select isOPD,isWard,issemiPrivate,isPrivate,isSuite from Build_file..tbcoDiscountRates  where "
                             "discounttype = 'XX' and revenueid='RA'"));
    EXPECT_TRUE(log.contains("Select isnull(Rate,0) as Rate from Build_file..tbCoDiscount_PerItem  where DiscountCode = 'EM' and "
                             "RevenueID = 'LB' and ExamID = 'LB001'"));
    EXPECT_TRUE(log.contains("Select ISNULL( RoomRate, 0) as RoomRate FROM Build_file..tbcoroom WHERE roomid = 'P1'"));
}

// The apostrophe is doubled in the statement sent. Left single it would end the text early;
// doubled, the look-up runs normally, finds no such room and returns 0.
TEST_F(DiscountRulesTest, ValuesWithApostrophesReachTheLookUpsEscaped) {
    DiscountRules rules;
    EXPECT_EQ(rules.GetRoomRate("O'1").toString(), "0");
    EXPECT_TRUE(db.Log().contains("Select ISNULL( RoomRate, 0) as RoomRate FROM Build_file..tbcoroom WHERE roomid = 'O''1'"));
}

}  // namespace
}  // namespace ar::test
