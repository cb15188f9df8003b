#include "shell/MoneyFigures.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

using namespace ar;
using namespace ar::test;

namespace {

Currency money(const char* text) { return Currency::parse(QString::fromLatin1(text)); }

const char* const kTop = "922337203685477.58";  // money's largest amount to the centavo

// Admission 26100 owes 13,410.00 on its lines (a charge, a fee and a payment: 14,410.00 of
// lines above zero); admission 26200 has no line.
class MoneyFiguresTest : public DbTest {
protected:
    void SetUp() override {
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Quantity, Amount, DrCr) VALUES ('26100', 'B5', 1, 13000, 'D')");
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Quantity, Amount, DrCr) VALUES ('26100', 'MD', 'D001', 1, 910, 'P')");
        db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, Quantity, Amount, DrCr) VALUES ('26100', 'PY', 1, 500, 'C')");
    }
};

// A line, a receipt's or a window's total, and a ledger with what is posted to it: money's
// top figure passes where nothing else is added to it, and the figure that would pass the top
// by anything is refused, naming it.
TEST_F(MoneyFiguresTest, EachKindOfFigureIsRefusedPastMoneysRangeAndNamed) {
    struct Case {
        const char* what;
        QList<Currency> figure;   // one figure's parts
        QString admission;        // posted to, with `posted`
        QList<Currency> posted;
        QString refusal;          // the start of it; empty when the save may go on
    };
    const Case cases[] = {
        {"a line at the top", {money(kTop)}, "26200", {money(kTop)}, ""},
        {"a total at the top", {money("922337203685000"), money("477.58")}, "", {}, ""},
        {"a total one centavo above", {money(kTop), money("0.01")}, "", {},
         "The figure would come to 922,337,203,685,477.59, more than the largest amount money holds (922,337,203,685,477.58)."},
        {"a total below the bottom", {money("-922337203685477.58"), money("-0.01")}, "", {},
         "The figure would come to -922,337,203,685,477.59, less than the smallest amount money holds (-922,337,203,685,477.58)."},
        {"a total that comes back within", {money(kTop), money(kTop), money("-922337203685477.58")}, "", {}, ""},
        {"the top posted to a ledger owing 13,410.00", {money(kTop)}, "26100", {money(kTop)},
         "The ledger of admission 26100, its lines' amounts added up, would come to 922,337,203,699,887.58"},
        {"a ledger's top reached by what the save posts", {}, "26200", {money("461168601842738.79"), money("461168601842738.79")}, ""},
        {"one centavo more than that", {}, "26200", {money("461168601842738.80"), money("461168601842738.79")},
         "The ledger of admission 26200, its lines' amounts added up, would come to 922,337,203,685,477.59"},
        // What is posted counts with its sign: a correction's -1.00 takes 1.00 off, it never
        // adds 1.00 to the lines above zero.
        {"a ledger at the top with a correction of -1.00", {}, "26100", {money("922337203685477.58") - money("14410"), money("-1")}, ""},
        {"the top and one centavo, less a correction", {}, "26100", {money("922337203685477.58") - money("14409.99"), money("-1")},
         "The ledger of admission 26100, its lines' amounts added up, would come to 922,337,203,685,477.59"},
        {"corrections below the bottom", {}, "26200", {money("-922337203685477.58"), money("-0.01")},
         "The ledger of admission 26200, its lines' amounts added up, would come to -922,337,203,685,477.59, less than the smallest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoneyFigures figures;
        if (!c.figure.isEmpty()) figures.Figure(QStringLiteral("The figure"), c.figure);
        for (const Currency& amount : c.posted) figures.Posting(c.admission, amount);
        const QString refusal = figures.Refusal(*db.connection());
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(refusal, QString());
        } else {
            EXPECT_TRUE(refusal.startsWith(c.refusal)) << refusal.toStdString();
            EXPECT_TRUE(refusal.endsWith("Nothing was saved.")) << refusal.toStdString();
        }
    }
}

// A ledger that already holds lines past money's range is read and named, not refused by
// the server's sum: nothing more is posted to it.
TEST_F(MoneyFiguresTest, ALedgerAlreadyPastTheRangeIsNamedNotFailed) {
    db.Run("INSERT INTO Billing..tbBillOPDailyOut (IDNum, RevenueID, Quantity, Amount, DrCr) VALUES ('26100', 'B5', 1, 922337203685477.58, 'D')");
    MoneyFigures figures;
    figures.Posting("26100", money("1"));
    const QString refusal = figures.Refusal(*db.connection());
    EXPECT_TRUE(refusal.startsWith("The ledger of admission 26100, its lines' amounts added up, would come to 922,337,203,699,888.58"))
        << refusal.toStdString();
    // A correction taking the amount back is what mends it: it is not refused.
    MoneyFigures correction;
    correction.Posting("26100", -money("922337203685477.58"));
    EXPECT_EQ(correction.Refusal(*db.connection()), QString());
}

TEST(MoneyFigures, AmountsAreShownWholeAtAnySize) {
    EXPECT_EQ(MoneyFigures::AmountText(__int128(9223372036854775807LL) * 3), "2,767,011,611,056,432.74");
    EXPECT_EQ(MoneyFigures::AmountText(-50), "-0.01");
    EXPECT_EQ(MoneyFigures::AmountText(49), "0.00");
    EXPECT_EQ(MoneyFigures::AmountText(0), "0.00");
    EXPECT_EQ(MoneyFigures::AmountText(__int128(9223372036854775807LL) * 2, false), "1844674407370955.16");
}

// A typed figure of any length is read as the number it is, past money's range, never as
// nothing: 31 digits, the longest figure read whole (33 digits), and beyond it, held at 33
// nines with its sign.
TEST(MoneyFigures, ALongTypedFigureIsPastTheRangeNotNothing) {
    const __int128 digits31 = __int128(1234567890123456789LL) * 1000000000000LL + 12345678901LL;
    EXPECT_EQ(MoneyFigures::UnitsOfText("1234567890123456789012345678901"), digits31 * 10000);
    EXPECT_EQ(MoneyFigures::AmountText(MoneyFigures::UnitsOfText("1234567890123456789012345678901")),
              "1,234,567,890,123,456,789,012,345,678,901.00");
    EXPECT_EQ(MoneyFigures::AmountText(MoneyFigures::UnitsOfText(QString(33, '9'))), "999,999,999,999,999,999,999,999,999,999,999.00");
    EXPECT_EQ(MoneyFigures::UnitsOfText(QString(40, '9')), MoneyFigures::UnitsOfText(QString(33, '9') + ".9999"));
    EXPECT_EQ(MoneyFigures::UnitsOfText("-" + QString(40, '9')), -MoneyFigures::UnitsOfText(QString(33, '9') + ".9999"));
    EXPECT_FALSE(FitsMoney(MoneyFigures::UnitsOfText(QString(40, '9'))));
    EXPECT_EQ(MoneyFigures::UnitsOfText("1.123456789012"), 11235);
}

}  // namespace
