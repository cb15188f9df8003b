// Saving a computed discount: the statements of a save per revenue and per item, the
// doctors' lines, the reversal of the earlier discount, the messages and the reset; a save
// with nothing computed; a failing statement; the control number; the discount form from
// Save/Print and Reprint; View Discount and the special-discount list.
#include "support/BillRows.h"
#include "DiscountTestSupport.h"
#include "support/AmountFigures.h"

#include "discounts/frmSpecialDiscount.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <QTemporaryDir>
#include <QTest>

namespace ar::test {
namespace {

using W = frmDiscountComputation;
using namespace DiscountColumn;

class DiscountSaveTest : public DiscountTest {
protected:
    void SetUp() override {
        DiscountTest::SetUp();
        RecordShownReports(*scripted, reports);
    }
    void TearDown() override {
        frmSpecialDiscount::Unload();
        DiscountTest::TearDown();
    }

    // Go and Compute for EM, then the grid of `rows`; the earlier discount shown is 640.00
    // under 12D unless `earlier` is false. The totals boxes are left out of line with the
    // grid, as the save brings them in line.
    W& computed(const std::vector<QStringList>& rows, bool earlier = true) {
        if (earlier)
            db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, RefNum, Amount, DrCr) VALUES ('26050', 'EM', '12D', 640, 'C')");
        W& w = window();
        choose(w, "EM");
        w.cmdGo_Click();
        w.cmdCompute_Click();
        fillGrid(w, rows);
        w.txtDiscount->setText("0.00");
        w.txtProfDiscount->setText("0.00");
        scripted->clearMessages();
        db.ClearLog();
        return w;
    }

    static std::vector<QStringList> smallBill() {
        return {gridRow("LB", "LABORATORY", "0.00", "0.00", "N", ""),
                gridRow("LB", "    CBC", "1000.00", "0.00", "Y", "100.00", "N", "10.0000", "LB001", "LAB1", "1"),
                gridRow("PH", "    MEDS", "800.00", "50.00", "Y", "0.00", "Y", "0.0000", "PH001", "PHA"),
                gridRow("MD", "    DR. RAMON SANTIAGO", "3000.00", "0.00", "Y", "300.00", "N", "10.0000", "D001"),
                gridRow("MD", "", "500.00", "0.00", "Y", "50.00", "N", "10.0000", "D002")};
    }

    static QString charge(const QString& ref, const QString& code, const QString& item, const QString& qty, const QString& amount,
                          const QString& drCr) {
        return QString("BILLING..sp_VELK_SaveCharges_Discount 'I','26050','100050','%1','%2','%3','%4','%5','CLERK1','301','%6','',''")
            .arg(ref, code, item, qty, amount, drCr);
    }
};

TEST_F(DiscountSaveTest, SavePerRevenueWritesTheDetailsTheDoctorsLinesTheReversalAndTheBillLine) {
    W& w = computed(smallBill());
    const QString held = QString::number(ar::test::StoredBillVersion(*SQLConnection(), "26050"));
    db.ClearLog();
    w.cmdSaveDiscount->click();
    EXPECT_EQ(db.Log(), QStringList({
                            "BEGIN TRANSACTION",
                            "Billing..sp_VELK_MoveBillVersion '26050', " + held,
                            "Billing..sp_BILLING_GetNewControlNum",
                            "Select ControlNum from Billing..tbVelkLastNumber",
                            "Billing..sp_BILLING_ReverseEarlierDiscountFees '26050','EM','CLERK1'",
                            "Billing..sp_BILLING_DeleteExistingDiscountDetails '26050','EM'",
                            "BILLING..sp_BILLING_SaveDiscountDetails_New '26050','EM','CBC',100.00,1000.00,'1D',0.00,'LB','CO0101','','CLERK1'",
                            "BILLING..sp_BILLING_SaveDiscountDetails_New '26050','EM','DR. RAMON SANTIAGO',300.00,3000.00,'1D',0.00,'MD','CO0101','D001','CLERK1'",
                            charge("1D", "FD", "D001", "1", " 300", "P"),
                            charge("1D", "FD", "D002", "1", " 50", "P"),
                            charge("12D", "EM", "", "-1", "-640", "C"),
                            charge("1D", "EM", "", "1", " 100", "C"),
                            "SELECT Version FROM Billing..tbVelkBillVersion WHERE IDNum = '26050'",
                            "COMMIT TRANSACTION",
                        }));
    EXPECT_EQ(scripted->lastMessage().text, "Discount Successfully Saved!");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_TRUE(reports.isEmpty()) << "Save prints nothing";
    // What the server keeps: the details, and the discount that Go shows next time.
    EXPECT_EQ(db.Count("Billing..tbBillDiscountDetails WHERE IDNum = '26050' AND DiscountCode = 'EM' AND ControlNum = '1D'"), 2);
    EXPECT_EQ(db.Scalar("SELECT Sum(Amount) FROM Billing..tbBillDailyBill WHERE IDNum = '26050' AND RevenueID = 'FD'").toDouble(), 350);
    // The window is back to a fresh choice.
    EXPECT_EQ(w.cmbDiscount->currentIndex(), 0);
    EXPECT_TRUE(w.cmbDiscount->isEnabled());
    EXPECT_TRUE(w.fmeRate->isHidden());
    EXPECT_EQ(FlexRows(w.grdSeniorDiscount), 2);
    EXPECT_EQ(w.txtDiscount->text(), "0.00");
    EXPECT_FALSE(w.cmdReprintDiscount->isEnabled());
    choose(w, "EM");
    w.cmdGo_Click();
    EXPECT_EQ(w.txtTotalSenior->text(), "100.00");
    EXPECT_EQ(W::Tag(w.txtTotalSenior), "1D");
    EXPECT_TRUE(w.cmdReprintDiscount->isEnabled());
}

// Go for a type never saved, after Go showed another type's saved discount: the box shows
// none, and the save reverses nothing of the other type's discount.
TEST_F(DiscountSaveTest, ATypeWithoutASavedDiscountShowsNoneAndReversesNothing) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, RefNum, Amount, DrCr) VALUES ('26050', 'EM', '12D', 640, 'C')");
    W& w = window();
    EXPECT_EQ(w.txtTotalSenior->text(), "");
    choose(w, "EM");
    w.cmdGo_Click();
    ASSERT_EQ(w.txtTotalSenior->text(), "640.00");
    choose(w, "PW");
    w.cmdGo_Click();
    EXPECT_EQ(w.txtTotalSenior->text(), "0.00");
    EXPECT_EQ(W::Tag(w.txtTotalSenior), "");
    EXPECT_FALSE(w.cmdReprintDiscount->isEnabled());
    w.cmdCompute_Click();
    fillGrid(w, smallBill());
    db.ClearLog();
    w.cmdSaveDiscount_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Discount Successfully Saved!");
    for (const QString& s : db.Log()) EXPECT_FALSE(s.contains("'12D'")) << s.toStdString();
    EXPECT_EQ(db.Scalar("SELECT Sum(Amount) FROM Billing..tbBillDailyBill WHERE IDNum = '26050' AND RefNum = '12D'").toDouble(), 640);
}

TEST_F(DiscountSaveTest, SavePerItemWritesEachItemThenOneSummary) {
    W& w = computed(smallBill(), false);
    w.chkPerItem->setChecked(true);
    w.cmdSaveDiscount_Click();
    QStringList details;
    for (const QString& s : db.Log())
        if (s.contains("Discount", Qt::CaseSensitive) && !s.contains("SaveCharges")) details << s;
    EXPECT_EQ(details, QStringList({
                           "Billing..sp_BILLING_ReverseEarlierDiscountFees '26050','EM','CLERK1'",
                           "Billing..sp_BILLING_DeleteExistingDiscountDetails '26050','EM'",
                           "Billing..sp_Billing_SaveDiscountedItems '26050','EM','LB001','1000.00','100.00','LAB1','LB','1D','True'",
                           "Billing..sp_Billing_SaveDiscountedItems '26050','EM','D001','3000.00','300.00','','MD','1D','False'",
                           "Billing..sp_Billing_SaveDiscountPerRevenue '26050','1D','EM','CO0101'",
                       }));
    EXPECT_EQ(db.Count("Billing..tbBillDiscountedItems WHERE ControlNum = '1D'"), 2);
    EXPECT_EQ(db.Scalar("SELECT Description FROM Billing..tbBillDiscountDetails WHERE RevenueID = 'LB' AND ControlNum = '1D'").toString(),
              "LABORATORY");
    EXPECT_EQ(db.Scalar("SELECT Discount FROM Billing..tbBillDiscountDetails WHERE RevenueID = 'MD' AND ControlNum = '1D'").toDouble(), 300);
}

TEST_F(DiscountSaveTest, WhatTheTotalsDecideAboutLinesAndMessage) {
    const struct {
        const char* name;
        std::vector<QStringList> rows;
        QStringList charges;
        const char* message;
    } cases[] = {
        {"doctors only",
         {gridRow("MD", "    DR. RAMON SANTIAGO", "3000.00", "0.00", "Y", "300.00", "N", "10.0000", "D001")},
         {charge("1D", "FD", "D001", "1", " 300", "P"), charge("12D", "EM", "", "-1", "-640", "C")},
         "Discount Successfully Saved!"},
        {"both totals 0",
         {gridRow("LB", "    CBC", "1000.00", "0.00", "Y", "0.00"), gridRow("MD", "    DR. RAMON SANTIAGO", "3000.00", "0.00", "Y", "0.00")},
         {charge("12D", "EM", "", "-1", "-640", "C")},
         "No computed discount was saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID IN ('EM', 'FD')");
        db.Run("DELETE FROM Billing..tbVelkLastNumber");
        W& w = computed(c.rows);
        w.cmdPrintDiscount_Click();
        QStringList charges;
        for (const QString& s : db.Log())
            if (s.startsWith("BILLING..sp_VELK_SaveCharges_Discount")) charges << s;
        EXPECT_EQ(charges, c.charges);
        EXPECT_TRUE(db.Log().contains("Billing..sp_BILLING_DeleteExistingDiscountDetails '26050','EM'"));
        EXPECT_EQ(scripted->lastMessage().text, c.message);
        const bool saved = QString(c.message).startsWith("Discount");
        EXPECT_EQ(scripted->lastMessage().icon(), saved ? vbInformation : vbCritical);
        EXPECT_EQ(reports.size(), saved ? 1 : 0) << "Save/Print shows the form only for a saved discount";
        reports.clear();
    }
}

// Saving a type again replaces the earlier save whole, per revenue and per item: the
// ledger and the details stand as after one save.
TEST_F(DiscountSaveTest, ADiscountSavedTwiceStandsAsOneSave) {
    const auto books = [this] {
        QStringList out;
        Recordset lines = db.Execute("SELECT RevenueID, IsNull(ItemID, '') AS ItemID, Sum(Amount) AS Amount FROM Billing..tbBillDailyBill "
                                     "WHERE IDNum = '26050' GROUP BY RevenueID, ItemID HAVING Sum(Amount) <> 0 ORDER BY RevenueID, ItemID");
        for (; !lines.Eof(); lines.MoveNext())
            out << lines.Text("RevenueID") + ' ' + lines.Text("ItemID") + ' ' + vb::Format(lines.Fields("Amount"), "0.00");
        Recordset details = db.Execute("SELECT Description, RevenueID, ItemID, DoctorID, UserID, Discount FROM Billing..tbBillDiscountDetails "
                                       "WHERE IDNum = '26050' AND DiscountCode = 'EM' ORDER BY RevenueID, Description");
        for (; !details.Eof(); details.MoveNext())
            out << "detail " + details.Text("Description") + ' ' + details.Text("RevenueID") + ' ' + details.Text("ItemID") + ' ' +
                       details.Text("DoctorID") + ' ' + details.Text("UserID") + ' ' + vb::Format(details.Fields("Discount"), "0.00");
        return out;
    };
    for (const bool perItem : {false, true}) {
        SCOPED_TRACE(perItem ? "per item" : "per revenue");
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID IN ('EM', 'FD')");
        db.Run("DELETE FROM Billing..tbBillDiscountDetails");
        db.Run("DELETE FROM Billing..tbBillDiscountedItems");
        QStringList once;
        for (int save = 1; save <= 3; ++save) {
            W& w = computed(smallBill(), false);
            w.chkPerItem->setChecked(perItem);
            w.cmdSaveDiscount_Click();
            ASSERT_EQ(scripted->lastMessage().text, "Discount Successfully Saved!");
            if (save == 1) once = books();
            else EXPECT_EQ(books(), once) << "save " << save;
        }
        EXPECT_TRUE(once.contains("FD D001 300.00"));
        EXPECT_TRUE(once.contains("FD D002 50.00"));
        EXPECT_TRUE(once.contains("EM  100.00"));
        if (!perItem) EXPECT_TRUE(once.contains("detail DR. RAMON SANTIAGO MD D001 D001 CLERK1 300.00")) << once.join('\n').toStdString();
    }
}

// Without Compute (or without a type) nothing is taken, removed or reversed.
// The hospital bill's discount line carries the total the window shows, every digit of it,
// added up exactly from the grid, up to money's largest figure; a total past it is refused
// in a sentence and nothing is written. (The discounts are worked out, not typed.)
TEST_F(DiscountSaveTest, TheDiscountLineCarriesTheTotalAsShown) {
    using namespace figures;
    const std::vector<FigureCase> cases = {
        {"a figure past a double's centavos", kLargeWritten, {}, kLargeWritten, {}},
        {"money's top figure", kTopWritten, {}, kTopWritten, {}},
        {"a total past it", kTopWritten, "0.01", {},
         "The total discount would come to 922,337,203,685,477.59, more than the largest amount money holds "
         "(922,337,203,685,477.58). Nothing was saved."},
    };
    ExpectFiguresWritten(cases, [&](const FigureCase& c) {
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID IN ('EM', 'FD')");
        std::vector<QStringList> rows{gridRow("LB", "    CBC", "1000.00", "0.00", "Y", c.typed)};
        if (!c.second.isEmpty()) rows.push_back(gridRow("PH", "    MEDS", "800.00", "0.00", "Y", c.second));
        W& w = computed(rows, false);
        w.cmdSaveDiscount->click();
        FigureOutcome out;
        for (const auto& m : scripted->messages()) out.told << m.text;
        for (const QString& statement : db.Log())
            if (statement.startsWith("BILLING..sp_VELK_SaveCharges_Discount") && statement.contains("'EM'"))
                out.written = statement.split("','").value(7).trimmed();
        if (db.Log().contains("ROLLBACK TRANSACTION")) out.written.clear();
        return out;
    });
}

// A figure typed into a line's discount, or a rate typed into the rate box, as the line
// shows it, the total box adds it up and the save writes it: exact at every size money
// holds, the rate times the charges worked out to the centavo (an exact half to the even
// centavo). A discount past the line's charges, and a total past money's range, are refused
// in the window's sentences and nothing is written.
TEST_F(DiscountSaveTest, ATypedFigureIsShownAndWrittenToTheCentavo) {
    const QString large = "12345678901234.56", top = "922337203685477.58";
    const QString rangeSentence = "The total discount would come to 922,337,203,685,477.59, more than the largest amount money holds "
                                  "(922,337,203,685,477.58). Nothing was saved.";
    const struct {
        const char* name;
        QString gross;    // of each line: one line, or two when a second discount is typed
        QString typed;    // into the first line's discount cell; empty: none
        QString second;   // into the second line's discount cell; empty: no second line
        QString rate;     // into the rate box; empty: none
        QString shown;    // the first line's discount cell afterwards
        QString total;    // the total discount box afterwards
        QString written;  // the hospital bill's discount line the server keeps; empty: none
        QString told;     // a message told on the way
    } cases[] = {
        {"sixteen digits", large, large, {}, {}, large, large, large, "Discount Successfully Saved!"},
        {"money's top figure", top, top, {}, {}, top, top, top, "Discount Successfully Saved!"},
        {"a centavo past the top figure", top, "922337203685477.59", {}, {}, "0.00", "0.00", {},
         "Discount cannot be more than 922,337,203,685,477.58!"},
        {"a total past the top figure", top, top, "0.01", {}, top, "922337203685477.59", {}, rangeSentence},
        // 12,345,678,901,234.68 x 12.5% = 1,543,209,862,654.335: through a double, .33.
        {"12.5% of sixteen digits", "12345678901234.68", {}, {}, "12.5", "1543209862654.34", "1543209862654.34", "1543209862654.34",
         "Discount Successfully Saved!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID IN ('EM', 'FD')");
        db.Run("DELETE FROM Billing..tbBillDiscountDetails");
        db.Run("DELETE FROM Billing..tbVelkLastNumber");
        std::vector<QStringList> rows{gridRow("LB", "    CBC", c.gross, "0.00", "Y", "0.00", "N", "10.0000", "LB001")};
        if (!c.second.isEmpty()) rows.push_back(gridRow("PH", "    MEDS", c.gross, "0.00", "Y", "0.00", "N", "10.0000", "PH001"));
        W& w = computed(rows, false);
        const auto type = [&w](int row, const QString& figure) {
            w.grdSeniorDiscount->setCurrentCell(row - 1, Discount);
            w.txtEntry->setText(figure);
            QTest::keyClick(w.txtEntry, Qt::Key_Return);
        };
        if (!c.typed.isEmpty()) type(1, c.typed);
        if (!c.second.isEmpty()) type(2, c.second);
        if (!c.rate.isEmpty()) {
            w.txtRate->setText(c.rate);
            w.txtRate_Validate();
        }
        EXPECT_EQ(FlexText(w.grdSeniorDiscount, 1, Discount), c.shown);
        EXPECT_EQ(w.txtDiscount->text(), c.total);
        w.cmdSaveDiscount->click();
        QStringList told;
        for (const auto& m : scripted->messages()) told << m.text;
        EXPECT_TRUE(told.contains(c.told)) << told.join(" | ").toStdString();
        const QVariant written =
            db.Scalar("SELECT Amount FROM Billing..tbBillDailyBill WHERE IDNum = '26050' AND RevenueID = 'EM' AND RefNum = '1D'");
        EXPECT_EQ(written.isNull() ? QString() : vb::CStr(written), c.written);
        // The line's detail carries its discount as the cell showed it.
        const QVariant detail = db.Scalar("SELECT Discount FROM Billing..tbBillDiscountDetails WHERE Description = 'CBC'");
        EXPECT_EQ(detail.isNull() ? QString() : vb::CStr(detail), c.written);
    }
}

// Save clicked while a discount typed in its cell still waits for Enter: the save takes it as
// Enter would, or refuses it in a sentence naming the column and writes nothing.
TEST_F(DiscountSaveTest, AFigureStillOpenInItsCellIsTakenOrRefusedBySave) {
    const struct {
        QString typed;
        QString written;  // the hospital bill's discount line; empty: none
        QString told;
    } cases[] = {
        {"1,000.00", "1000", "Discount Successfully Saved!"},
        {"1,2", {}, "Please enter a numeric value for Discount!"},
        {"12.345", {}, "Discount cannot have more than 2 decimals!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE RevenueID IN ('EM', 'FD')");
        db.Run("DELETE FROM Billing..tbVelkLastNumber");
        W& w = computed({gridRow("LB", "    CBC", "5000.00", "0.00", "Y", "0.00", "N", "10.0000", "LB001")}, false);
        w.grdSeniorDiscount->setCurrentCell(0, Discount);
        ASSERT_FALSE(w.txtEntry->isHidden());
        w.txtEntry->setText(c.typed);
        w.cmdSaveDiscount->click();
        QStringList told;
        for (const auto& m : scripted->messages()) told << m.text;
        EXPECT_TRUE(told.contains(c.told)) << told.join(" | ").toStdString();
        const QVariant written =
            db.Scalar("SELECT Amount FROM Billing..tbBillDailyBill WHERE IDNum = '26050' AND RevenueID = 'EM' AND RefNum = '1D'");
        EXPECT_EQ(written.isNull() ? QString() : vb::CStr(written), c.written);
    }
}

TEST_F(DiscountSaveTest, SaveWithoutAComputedGridWritesNothing) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, RefNum, Amount, DrCr) VALUES ('26050', 'EM', '12D', 640, 'C')");
    db.Run("INSERT INTO Billing..tbBillDiscountDetails (IDNum, DiscountCode, RevenueID, Discount) VALUES ('26050', 'EM', 'LB', 640)");
    for (const char* type : {"EM", ""}) {
        SCOPED_TRACE(type);
        W& w = window();
        choose(w, type);
        w.cmdGo_Click();
        db.ClearLog();
        scripted->clearMessages();
        w.cmdSaveDiscount->click();
        EXPECT_TRUE(db.Log().isEmpty()) << db.Log().join('\n').toStdString();
        EXPECT_EQ(scripted->lastMessage().text, "No computed discount was saved.");
        EXPECT_EQ(scripted->lastMessage().title, "Information");
        EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    }
    EXPECT_EQ(db.Count("Billing..tbBillDiscountDetails WHERE IDNum = '26050'"), 1);
    EXPECT_EQ(db.Count("Billing..tbVelkLastNumber"), 0);
}

TEST_F(DiscountSaveTest, AFailingStatementLeavesNoRowNoUsedNumberAndTheWindowAsItWas) {
    db.Run("INSERT INTO Billing..tbVelkLastNumber (ControlNum) VALUES (14)");
    db.Define("Billing", "CREATE PROCEDURE sp_Billing_SaveDiscountPerRevenue @IDNum varchar(10), @ControlNum varchar(20), "
                         "@DiscountCode varchar(2), @AccountNum varchar(20) AS BEGIN INSERT INTO tbNoSuchTable (A) VALUES (1) END");
    W& w = computed(smallBill());
    w.chkPerItem->setChecked(true);
    w.cmdPrintDiscount->click();
    EXPECT_EQ(scripted->messages().size(), 1);
    EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
    EXPECT_NE(scripted->lastMessage().text, "Discount Successfully Saved!");
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(db.Log().contains("ROLLBACK TRANSACTION"));
    EXPECT_EQ(db.Scalar("SELECT ControlNum FROM Billing..tbVelkLastNumber").toInt(), 14);
    EXPECT_EQ(db.Count("Billing..tbBillDiscountedItems"), 0);
    EXPECT_EQ(db.Count("Billing..tbBillDailyBill WHERE RevenueID IN ('FD', 'EM')"), 1) << "only the earlier discount";
    EXPECT_EQ(w.txtDiscount->text(), "0.00");
    EXPECT_EQ(FlexText(w.grdSeniorDiscount, 2, Discount), "100.00");
    EXPECT_EQ(w.txtTotalSenior->text(), "640.00");
    EXPECT_FALSE(w.cmbDiscount->isEnabled()) << "still the computed type";
    EXPECT_FALSE(scripted->hourglassOn());
    // Put right, the same window saves under the next number.
    db.Define("Billing", "CREATE PROCEDURE sp_Billing_SaveDiscountPerRevenue @IDNum varchar(10), @ControlNum varchar(20), "
                         "@DiscountCode varchar(2), @AccountNum varchar(20) AS BEGIN SET NOCOUNT ON END");
    w.cmdSaveDiscount_Click();
    EXPECT_EQ(scripted->lastMessage().text, "Discount Successfully Saved!");
    EXPECT_EQ(db.Count("Billing..tbBillDiscountedItems WHERE ControlNum = '15D'"), 2);
}

TEST_F(DiscountSaveTest, TheControlNumberIsAdvancedAndReadInOneTransaction) {
    W& w = window();
    db.ClearLog();
    EXPECT_EQ(w.GetNewControlNumber(), 1);
    EXPECT_EQ(w.GetNewControlNumber(), 2);
    EXPECT_EQ(db.Log().mid(0, 4), QStringList({"BEGIN TRANSACTION", "Billing..sp_BILLING_GetNewControlNum",
                                               "Select ControlNum from Billing..tbVelkLastNumber", "COMMIT TRANSACTION"}));
    // A counter that the procedure does not make reads as 0.
    db.Define("Billing", "CREATE PROCEDURE sp_BILLING_GetNewControlNum AS BEGIN SET NOCOUNT ON END");
    db.Run("DELETE FROM Billing..tbVelkLastNumber");
    EXPECT_EQ(w.GetNewControlNumber(), 0);
}

// Two workstations: while one holds its number uncommitted, the other cannot take one; it
// gets the next number once the first has committed.
TEST(DiscountControlNumber, TwoConnectionsNeverGetOneNumber) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    auto first = std::make_shared<EmbeddedServer>(folder, "Embedded=" + folder, false);
    auto second = std::make_shared<EmbeddedServer>(folder, "Embedded=" + folder, false);
    const auto take = [](Connection& c) {
        c.Execute("Billing..sp_BILLING_GetNewControlNum");
        return c.Execute("Select ControlNum from Billing..tbVelkLastNumber").Fields("ControlNum").toInt();
    };
    first->BeginTrans();
    EXPECT_EQ(take(*first), 1);
    // A save takes the write lock as it starts: the second waits for it, then gives up.
    EXPECT_THROW(second->BeginTrans(), DbError);
    first->CommitTrans();
    second->BeginTrans();
    EXPECT_EQ(take(*second), 2);
    second->CommitTrans();
}

TEST_F(DiscountSaveTest, SavePrintAndReprintGiveTheFormTheSameFourValues) {
    W& w = computed(smallBill());
    w.cmdPrintDiscount->click();
    ASSERT_EQ(reports.size(), 1);
    const QVariantList values{"26050", "EM", "REYES, ANA", "EMPLOYEE"};
    EXPECT_EQ(reports[0].caption, "Discount Form");
    EXPECT_FALSE(reports[0].groupTree);
    EXPECT_TRUE(reports[0].file.endsWith("REPORTS_QTN\\DiscountForm.rpt"));
    choose(w, "EM");
    w.cmdGo_Click();
    ASSERT_TRUE(w.cmdReprintDiscount->isEnabled());
    choose(w, "");  // the list shows another entry: Reprint keeps the type Go accepted
    w.cmdReprintDiscount->click();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1].caption, "Discount Form");
    EXPECT_FALSE(reports[1].file.contains("REPORTS_"));
    EXPECT_EQ(reports[0].values, reports[1].values);
    EXPECT_EQ(reports[1].values.mid(0, 2), values.mid(0, 2));
    EXPECT_EQ(reports[1].values.value(3), "EMPLOYEE");
    EXPECT_EQ(reports[1].values.size(), 4);
}

TEST_F(DiscountSaveTest, TheFormListsTheSavedDetailsOnTheNamedDatabase) {
    W& w = computed(smallBill());
    w.cmdSaveDiscount_Click();
    w.OpenMainReportDB(QCoreApplication::applicationDirPath() + "\\DiscountForm.rpt", "BILLING", w.DiscountFormValues("EM", "EMPLOYEE"));
    ASSERT_TRUE(gReport);
    EXPECT_EQ(gReport->ReportTitle, gCompany);
    for (DatabaseTable& table : gReport->Database()) {
        EXPECT_EQ(table.Location(), "BILLING.dbo.tbBillDiscountDetails");
        EXPECT_EQ(table.DatabaseName(), "BILLING");
    }
    const ShownReport open = OpenReportNow();
    EXPECT_EQ(open.values, QVariantList({"26050", "EM", gCurrentUser->employeename(), "EMPLOYEE"}));
}

TEST_F(DiscountSaveTest, ViewDiscountAsksForATypeOrListsTheSpecialItems) {
    db.Run("INSERT INTO Build_File..tbCoDiscount_PerItem (DiscountCode, RevenueID, ExamID, Rate) VALUES ('CF', 'PH', 'PH001', 20)");
    gClientName = "CALOZ";
    W& w = window();
    QStringList opened;
    scripted->onModal("frmSpecialDiscount", [&](QWidget* shown) {
        auto* list = static_cast<frmSpecialDiscount*>(shown);
        QStringList rows;
        for (int r = 1; r < FlexRows(list->mshList); ++r) {
            QStringList cells;
            for (int c = 0; c < FlexCols(list->mshList); ++c) cells << FlexText(list->mshList, r, c);
            rows << cells.join('|');
        }
        opened << list->windowTitle() + ": " + rows.join(" / ");
    });
    choose(w, "");
    w.cmdViewDiscount->click();
    EXPECT_EQ(scripted->lastMessage().text, "Please select a Discount to be view.");
    EXPECT_EQ(scripted->lastMessage().title, "Information!");
    EXPECT_TRUE(opened.isEmpty());
    for (const char* type : {"EM", "CF", "PW"}) {
        choose(w, type);
        w.cmdViewDiscount->click();
    }
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[0].startsWith("Special Discount: LB001|LB|"));
    EXPECT_EQ(opened[0].count('/'), 0) << "one special item of EM: " << opened[0].toStdString();
    EXPECT_TRUE(opened[1].startsWith("Special Discount: PH001|PH|")) << opened[1].toStdString();
    EXPECT_EQ(opened[2], "Special Discount: ");
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

class SpecialDiscountListTest : public DiscountTest {
protected:
    void TearDown() override {
        frmSpecialDiscount::Unload();
        DiscountTest::TearDown();
    }
};

TEST_F(SpecialDiscountListTest, TheListKeepsFiveColumnsWithTheFirstHidden) {
    frmSpecialDiscount& list = frmSpecialDiscount::instance();
    EXPECT_EQ(list.windowTitle(), "Special Discount");
    list.AdmissionNumber = "26050";
    list.DiscountType = "CF";
    db.ClearLog();
    list.Form_Load();
    EXPECT_EQ(db.Log(), QStringList({"Billing..spVelk_LoadSpecialDiscount '26050', 'CF'"}));
    QTableWidget* g = list.mshList;
    EXPECT_EQ(FlexRows(g), 1) << "no special item: the headings only";
    ASSERT_EQ(FlexCols(g), 5);
    EXPECT_EQ(FlexText(g, 0, 0), "          ");
    EXPECT_EQ(FlexText(g, 0, 1), " Department ID ");
    EXPECT_EQ(FlexText(g, 0, 4), " Discount ");
    EXPECT_EQ(FlexColWidth(g, 0), 0);
    // A procedure that answers more columns: the list is cut back to five.
    db.Define("Billing", "CREATE PROCEDURE spVelk_LoadSpecialDiscount @IDNum varchar(10), @DiscountType varchar(2) AS "
                         "SELECT 'X1' AS ItemID, 'LB' AS Dept, 'CBC' AS Description, 850.5 AS Amount, 170.1 AS Discount, 'extra' AS Extra");
    list.Form_Load();
    ASSERT_EQ(FlexCols(g), 5);
    ASSERT_EQ(FlexRows(g), 2);
    EXPECT_EQ(FlexText(g, 1, 1), "LB");
    EXPECT_EQ(FlexText(g, 1, 2), "CBC");
    EXPECT_EQ(FlexColWidth(g, 0), 0);
    EXPECT_GT(FlexColWidth(g, 1), 0);
    EXPECT_EQ(FlexText(g, 0, 2), " Description ");
    EXPECT_EQ(g->item(0, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
}

}  // namespace
}  // namespace ar::test
