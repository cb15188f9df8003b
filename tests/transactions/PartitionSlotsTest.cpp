// The partition window's figures without widgets: the primary's shares, the duplicate
// check over every pair, the moves of fee lines, the check before saving and the
// partition record's text.
#include "platform/ui/Ui.h"
#include "support/AmountFigures.h"
#include "support/QtPrinting.h"
#include "transactions/PartitionSlots.h"

#include <gtest/gtest.h>

#include <ostream>


namespace ar {
namespace {

// HB 1000, PF 250 with one 250.00 line of doctor D001 on the primary (CO0101) and the first
// partition on HMO001.
PartitionSlots sample() {
    PartitionSlots s;
    s.hospitalBill = "1000.00";
    s.profFee = "250.00";
    s.slot[3].account = "CO0101";
    s.slot[3].lines = {{"D001", "SANTIAGO, RAMON", "250", "MD"}};
    s.slot[0].account = "HMO001";
    s.ComputePrimary();
    return s;
}

TEST(PartitionSlots, PrimaryTakesWhatThePartitionsLeave) {
    PartitionSlots s = sample();
    EXPECT_EQ(s.slot[3].total, "1250.00");
    EXPECT_EQ(s.slot[3].hospital, "1000.00");
    EXPECT_EQ(s.slot[3].totalPF, "250.00");

    // Stored shares in the regional format count as numbers.
    s.slot[4].total = "1,000.00";
    s.slot[4].hospital = "1,000.00";
    s.ComputePrimary();
    EXPECT_EQ(s.slot[3].total, "250.00");
    EXPECT_EQ(s.slot[3].hospital, "0.00");

    // A hospital share of 400 on a partition whose fee share is 250.
    PartitionSlots t = sample();
    t.slot[1].totalPF = "250.00";
    t.slot[1].hospital = "400.00";
    t.HospitalShareLeft(1);
    EXPECT_EQ(t.slot[1].total, "650.00");
    EXPECT_EQ(t.slot[3].hospital, "600.00");
    EXPECT_EQ(t.slot[3].totalPF, "0.00");
    EXPECT_EQ(t.slot[3].total, "600.00");
}

TEST(PartitionSlots, EveryPairOfSlotsIsCompared) {
    const std::array<int, 6> order = PartitionSlots::kOrder;
    for (size_t a = 0; a < order.size(); ++a)
        for (size_t b = a + 1; b < order.size(); ++b) {
            SCOPED_TRACE(QString("%1-%2").arg(order[a]).arg(order[b]).toStdString());
            PartitionSlots s;
            for (int i = 0; i < 6; ++i) s.slot[size_t(i)].account = QString("AC%1").arg(i);
            s.slot[size_t(order[b])].account = s.slot[size_t(order[a])].account;
            EXPECT_EQ(s.DuplicateSlot(), order[b]);
        }
    PartitionSlots none;
    none.slot[3].account = "CO0101";
    none.slot[4].account = "HMO001";
    EXPECT_EQ(none.DuplicateSlot(), -1);
    // Codes compare as typed.
    none.slot[5].account = "HMO001 ";
    EXPECT_EQ(none.DuplicateSlot(), -1);
}

TEST(PartitionSlots, TotalBoxTakesNumbersUpToTheBill) {
    const PartitionSlots s = sample();
    EXPECT_FALSE(s.CheckTotal("  ").has_value());
    EXPECT_FALSE(s.CheckTotal("1250").has_value());
    EXPECT_EQ(s.CheckTotal("12A")->text, "Please check the amount entered!");
    EXPECT_EQ(s.CheckTotal("1250.01")->text, "You are not allowed to allocate amount greater than the total bill");
}

TEST(PartitionSlots, PartOfALineMovesAndComesBack) {
    PartitionSlots s = sample();
    ASSERT_EQ(s.ProposedAmount(), "250");
    ASSERT_EQ(s.MoveTo(0, "100.00"), PartitionSlots::Move::Moved);
    EXPECT_EQ(s.slot[0].lines.size(), 1);
    EXPECT_EQ(s.slot[0].lines[0].amount, "100");
    EXPECT_EQ(s.slot[0].lines[0].fourth, "MD");
    EXPECT_EQ(s.slot[0].totalPF, "100");
    EXPECT_EQ(s.slot[0].total, "100");
    EXPECT_EQ(s.slot[3].lines[0].amount, "150");
    EXPECT_EQ(s.slot[3].totalPF, "150");
    EXPECT_EQ(s.slot[3].total, "1150");

    // A second part of the same line joins the first.
    ASSERT_EQ(s.MoveTo(0, "50.50"), PartitionSlots::Move::Moved);
    ASSERT_EQ(s.slot[0].lines.size(), 1);
    EXPECT_EQ(s.slot[0].lines[0].amount, "150.5");
    EXPECT_EQ(s.slot[3].lines[0].amount, "99.5");

    // Returned whole: the primary line is whole again, the partition's shares 0.00.
    s.slot[0].selectedRow = 1;
    ASSERT_EQ(s.ReturnFrom(0), PartitionSlots::Move::Moved);
    EXPECT_TRUE(s.slot[0].lines.isEmpty());
    EXPECT_EQ(s.slot[0].totalPF, "0.00");
    EXPECT_EQ(s.slot[0].total, "0.00");
    EXPECT_EQ(s.slot[3].lines[0].amount, "250");
    EXPECT_EQ(s.slot[3].totalPF, "250");
}

// The prompt takes an amount to the centavo or says why not, by the program's rule for amounts;
// an amount it takes is moved as typed. Zero, blank (Cancel) and above the line keep their own
// message (no reason given here).
TEST(PartitionSlots, PromptAnswersOutsideTheLineAreRefused) {
    struct Case {
        const char* answer;
        PartitionSlots::Move result;
        const char* moved;  // the partition's line after a move
        const char* why;
    };
    const Case cases[] = {
        {"250", PartitionSlots::Move::Moved, "250", ""},
        {"100.10", PartitionSlots::Move::Moved, "100.1", ""},
        {"250.01", PartitionSlots::Move::Refused, "", ""},
        {"0", PartitionSlots::Move::Refused, "", ""},
        {"", PartitionSlots::Move::Refused, "", ""},
        {"-5", PartitionSlots::Move::Refused, "", "Amount To Transfer cannot be less than zero!"},
        {"ABC", PartitionSlots::Move::Refused, "", "Please enter a numeric value for Amount To Transfer!"},
        {"1e3", PartitionSlots::Move::Refused, "", "Please enter a numeric value for Amount To Transfer!"},
        {"100.125", PartitionSlots::Move::Refused, "", "Amount To Transfer cannot have more than 2 decimals!"},
        {"2,000.105", PartitionSlots::Move::Refused, "", "Amount To Transfer cannot have more than 2 decimals!"},
        {"922337203685477.59", PartitionSlots::Move::Refused, "",
         "Amount To Transfer cannot be more than 922,337,203,685,477.58!"},
        {"1234567890123456789012345678901", PartitionSlots::Move::Refused, "",
         "Amount To Transfer cannot be more than 922,337,203,685,477.58!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        PartitionSlots s = sample();
        QString why;
        EXPECT_EQ(s.MoveTo(0, c.answer, &why), c.result);
        EXPECT_EQ(why, QString::fromLatin1(c.why));
        if (c.result == PartitionSlots::Move::Moved) {
            ASSERT_EQ(s.slot[0].lines.size(), 1);
            EXPECT_EQ(s.slot[0].lines[0].amount, QString::fromLatin1(c.moved));
        } else {
            EXPECT_EQ(s.slot[3].lines[0].amount, "250");
            EXPECT_TRUE(s.slot[0].lines.isEmpty());
        }
    }
}

TEST(PartitionSlots, NothingMovesWithoutAnAccountOrADescribedLine) {
    PartitionSlots s = sample();
    EXPECT_EQ(s.MoveTo(1, "10"), PartitionSlots::Move::Nothing);  // second partition has no account
    s.slot[3].selectedRow = 0;                                      // the heading row
    EXPECT_EQ(s.MoveTo(0, "10"), PartitionSlots::Move::Nothing);
    s.slot[3].selectedRow = 1;
    s.slot[3].lines[0].description = " ";
    EXPECT_EQ(s.MoveTo(0, "10"), PartitionSlots::Move::Nothing);
    EXPECT_EQ(s.ReturnFrom(0), PartitionSlots::Move::Nothing);  // nothing on the partition
}

TEST(PartitionSlots, ReturnedLineJoinsTheSameDoctorWhereverItStands) {
    PartitionSlots s = sample();
    s.slot[3].lines = {{"D002", "AQUINO, TERESA", "700", ""}, {"D001", "SANTIAGO, RAMON", "50", ""}};
    s.slot[0].lines = {{"D001 ", "SANTIAGO, RAMON", "200", "MD"}};
    s.slot[0].totalPF = "200.00";
    s.slot[0].total = "200.00";
    ASSERT_EQ(s.ReturnFrom(0), PartitionSlots::Move::Moved);
    ASSERT_EQ(s.slot[3].lines.size(), 2);
    EXPECT_EQ(s.slot[3].lines[1].amount, "250");
}

TEST(PartitionSlots, CheckRefusesWhatCannotBeStored) {
    struct Case {
        const char* what;
        std::function<void(PartitionSlots&)> change;
        QString text;
        QString title;
    };
    const QList<Case> cases{
        {"balanced", [](PartitionSlots&) {}, QString(), QString()},
        {"primary empty", [](PartitionSlots& s) { s.slot[3].account = " "; }, "Please enter the primary account of the patient!", ""},
        {"fee share without account, 1st", [](PartitionSlots& s) { s.slot[0].account.clear(); s.slot[0].totalPF = "1"; },
         "Please remove doctor(s) on 1st Partition.", "Important"},
        {"fee share without account, 2nd", [](PartitionSlots& s) { s.slot[1].totalPF = "1"; }, "Please remove doctor(s) on 2nd partition.", "Important"},
        {"fee share without account, 3rd", [](PartitionSlots& s) { s.slot[2].totalPF = "1"; }, "Please remove doctor(s) on 3rd partition.", "Important"},
        {"fee share without account, 4th", [](PartitionSlots& s) { s.slot[4].totalPF = "1"; }, "Please remove doctor(s) on 4th partition.", "Important"},
        {"fee share without account, 5th", [](PartitionSlots& s) { s.slot[5].totalPF = "1"; }, "Please remove doctor(s) on 5th partition.", "Important"},
        {"hospital share without account, 1st", [](PartitionSlots& s) { s.slot[0].account.clear(); s.slot[0].hospital = "10"; },
         "Please enter the account of the 1st partition.", "Important"},
        {"hospital share without account, 2nd", [](PartitionSlots& s) { s.slot[1].hospital = "10"; }, "Please enter the account of the 2nd partition.", "Important"},
        {"hospital share without account, 3rd", [](PartitionSlots& s) { s.slot[2].hospital = "10"; }, "Please enter the account of the 3rd partition.", "Important"},
        {"hospital share without account, 4th", [](PartitionSlots& s) { s.slot[4].hospital = "10"; }, "Please enter the account of the 4th partition.", "Important"},
        {"hospital share without account, 5th", [](PartitionSlots& s) { s.slot[5].hospital = "10"; }, "Please enter the account of the 5th partition.", "Important"},
        {"bill of 100.004 against 100.00", [](PartitionSlots& s) { s.hospitalBill = "100.004"; s.profFee = "0"; s.slot[3].total = "100.00"; }, QString(), QString()},
        {"99.99 against 100.00", [](PartitionSlots& s) { s.hospitalBill = "100"; s.profFee = "0"; s.slot[3].total = "99.99"; },
         "Partitioned amounts is not equal to total bill!", ""},
        // The shares still add up to the bill, but one of them is more than the bill charges.
        {"a partition above the hospital bill",
         [](PartitionSlots& s) { s.slot[0].hospital = "1,200.00"; s.HospitalShareLeft(0); },
         "HMO001's share of the hospital bill would be 1,200.00, above the hospital bill's charges of 1,000.00.\r\n"
         "No share may be below zero nor above what the bill charges.", ""},
        {"a negative fee share",
         [](PartitionSlots& s) { s.slot[0].totalPF = "-50"; s.HospitalShareLeft(0); },
         "HMO001's share of the professional fee would be -50.00.\r\n"
         "No share may be below zero nor above what the bill charges.", ""},
        // A share is a part of the charges whatever was paid: HMO001's 300.00 paid (less
        // 100.00 refunded) leaves its share of 0.00 a share, its credit its own.
        {"a share of 0.00 beside the account's own money",
         [](PartitionSlots& s) {
             s.credits = {{"HMO001", Currency(300), {}}, {" hmo001", Currency(-100), {}}};
             s.slot[0].hospital = "0.00";
             s.HospitalShareLeft(0);
         },
         QString(), QString()},
        {"the partitions together above the bill",
         [](PartitionSlots& s) {
             s.credits = {{"", Currency(75), {}}};
             s.slot[0].hospital = "1000.00";
             s.slot[1].account = "HMO002";
             s.slot[1].hospital = "0.01";
             s.HospitalShareLeft(1);
         },
         "CO0101's share of the hospital bill would be -0.01.\r\n"
         "No share may be below zero nor above what the bill charges.", ""},
        // Read back from a stored partition the clerk may not have made here.
        {"one account in two places", [](PartitionSlots& s) { s.slot[1].account = s.slot[0].account; },
         "Account Code is allready in the list..", "Message"},
        {"the primary account also in a place", [](PartitionSlots& s) { s.slot[4].account = s.slot[3].account; },
         "Account Code is allready in the list..", "Message"},
        {"a fee moved beyond its amount", [](PartitionSlots& s) { s.slot[3].lines = {{"D001", "REYES", "-1000", ""}}; },
         "The professional fee of D001 is moved to the partitions 1,000.00 beyond its amount.\r\n"
         "Please return the excess to the primary account.", ""},
        {"the fee without a doctor moved beyond its amount",
         [](PartitionSlots& s) { s.slot[3].lines = {{"", "PROFESSIONAL FEE", "-0.01", ""}}; },
         "The professional fee of PROFESSIONAL FEE is moved to the partitions 0.01 beyond its amount.\r\n"
         "Please return the excess to the primary account.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartitionSlots s = sample();
        c.change(s);
        const auto refusal = s.CheckPartition();
        EXPECT_EQ(refusal ? refusal->text : QString(), c.text);
        if (refusal) {
            EXPECT_EQ(refusal->title, c.title);
            EXPECT_EQ(refusal->buttons, c.title == "Message" ? vbInformation : vbCritical);
        }
    }
    PartitionSlots same = sample();
    same.slot[0].account = " CO0101";
    ASSERT_TRUE(same.CheckPrimaryAgainstFirst().has_value());
    EXPECT_EQ(same.CheckPrimaryAgainstFirst()->title, "WARNING!");
    same.slot[0].account.clear();
    EXPECT_FALSE(same.CheckPrimaryAgainstFirst().has_value());
}

TEST(PartitionSlots, RecordCarriesTwentySixValuesWithTheirSeparators) {
    PartitionSlots s = sample();
    s.slot[0].account = "HMO'1";
    s.slot[0].hospital = "1,000.00";
    s.slot[0].total = "1000";
    s.slot[3].hospital = "0";
    s.slot[3].total = "250.5";
    EXPECT_EQ(s.MultipleCompanyStatement("26001", "E042"),
              "Billing..sp_VELK_MultipleCompany '26001', 'CO0101', 'HMO''1', '', '', '', '', 250.50, 1000.00, 0.00, 0.00, "
              "0.00, 0.00, 'E042', 0.00, 1000.00, 0.00, 0.00, 0.00, 0.00, 250.00, 0.00, 0.00, 0.00, 0.00, 0.00");
    EXPECT_TRUE(s.AnyPartitionAccount());
    s.slot[0].account.clear();
    EXPECT_FALSE(s.AnyPartitionAccount());
}

TEST(PartitionSlots, PartitionLinesAreMovedAsPlainNumbers) {
    PartitionSlots s;
    s.slot[3].lines = {{"D009", "PRIMARY ONLY", "10", ""}};
    // The fee charged without a doctor is moved under the empty code; a row with neither code
    // nor description is the grid's empty row.
    s.slot[0].lines = {{"D001", "A", "150.00", ""}, {" ", "PROFESSIONAL FEE", "5", ""}, {"", "", "", ""}};
    s.slot[5].lines = {{" D002 ", "B", "149.50", ""}};
    const QList<PartitionSlots::LineMove> moves = s.LineMoves();
    ASSERT_EQ(moves.size(), 3);
    EXPECT_EQ(moves[0].slot, 0);
    EXPECT_EQ(moves[0].amount, "150");
    EXPECT_EQ(moves[1].slot, 0);
    EXPECT_EQ(moves[1].code, "");
    EXPECT_EQ(moves[1].amount, "5");
    EXPECT_EQ(moves[2].slot, 5);
    EXPECT_EQ(moves[2].code, "D002");
    EXPECT_EQ(moves[2].amount, "149.5");
}

// A Hosp. Bill share typed into the 1st partition of a bill of money's largest figure (no
// fees, the primary on CO0101, the 1st partition on HMO001): the record carries the share
// and the partition's worked-out total exactly as shown; a total money cannot hold is
// refused naming the box, not a bare "Overflow".
TEST(PartitionSlots, AShareIsRecordedAsItShowsUpToMoneysLargestFigure) {
    using namespace test::figures;
    const std::vector<FigureCase> cases = {
        {"a figure past a double's centavos", kLarge, {}, kLargeWritten, {}},
        {"money's top figure", kTop, {}, kTopWritten, {}},
        {"centavos near the top kept in the total", QStringLiteral("922,337,203,685,477.25"), {},
         QStringLiteral("922337203685477.25"), {}},
        {"a total past it: a centavo of fee beside the top share", kTop, QStringLiteral("0.01"), {},
         QStringLiteral("The 1st partition's Total would come to 922,337,203,685,477.59, more than the largest amount money holds "
                        "(922,337,203,685,477.58). Nothing was saved.")},
    };
    ExpectFiguresWritten(cases, [](const FigureCase& c) {
        PartitionSlots s;
        s.hospitalBill = "922337203685477.58";
        s.profFee = c.second.isEmpty() ? QStringLiteral("0.00") : c.second;
        s.slot[3].account = "CO0101";
        s.slot[0].account = "HMO001";
        s.slot[0].totalPF = c.second;
        s.ComputePrimary();
        s.slot[0].hospital = c.typed;
        s.HospitalShareLeft(0);
        FigureOutcome out;
        if (const auto refusal = s.CheckPartition()) {
            out.told << refusal->text;
            return out;
        }
        // The 1st partition's total and hospital share, after the primary's.
        const QStringList values = s.MultipleCompanyStatement("26001", "E042").split(", ");
        EXPECT_EQ(values[8], values[15]);
        out.written = values[8];
        return out;
    });
}

}  // namespace
}  // namespace ar
