// The charge lines' rules driven without the grid widget: what each Enter does per kind of
// line in entry and correction mode, the totals, the item selection and the cell look-ups.
#include "TransactionTestSupport.h"

#include "platform/vb/Vb.h"

namespace ar::test {
namespace {

using Outcome = ChargeLineGrid::Outcome;

class ChargeLines : public TransactionTest {
protected:
    ChargeLineGrid& lines(const QString& admission = "26001", const QString& formType = "Transaction Entry") {
        return load(admission, "100001", formType).Lines();
    }

    static QStringList cells(const ChargeLineGrid& g, int row) {
        QStringList texts;
        for (int c : {colDeptCode, colItemCode, colDocNum, colDescription, colPrice, colQuantity, colAmount, colAccountNum})
            texts << g.Text(row, c);
        return texts;
    }
};

TEST_F(ChargeLines, StartsEmptyWithTheColumnTables) {
    ChargeLineGrid& g = lines();
    for (int c = 1; c < ChargeLineGrid::kCols; ++c) {
        SCOPED_TRACE(c);
        const bool open = c == 1 || c == 2 || c == 3 || c == 6 || c == 7 || c == 16;
        EXPECT_EQ(g.ColumnLocked[size_t(c)], !open);
        EXPECT_EQ(g.ColumnLookup[size_t(c)], c == 2);
    }
    EXPECT_EQ(g.ColumnFilter[1], 1);
    EXPECT_EQ(g.ColumnFilter[2], 1);
    EXPECT_EQ(g.ColumnFilter[5], 3);
    EXPECT_EQ(g.ColumnFilter[6], 2);
    EXPECT_TRUE(g.LineEmpty(1));
    EXPECT_EQ(g.Gross, "0.00");
}

struct LineCase {
    const char* name;
    const char* admission;
    QStringList typed;
    QStringList cells;  // Dept, Item, Doc, Description, Price, Quantity, Amount, Account
    int row;  // where the cursor stands after: Enter on Amount goes on to the line's
    int col;  // account (column 16)
    const char* told = "";  // the one message shown, if any
};

TEST_F(ChargeLines, EnterSequencesOfEachKindOfLine) {
    const LineCase cases[] = {
        {"examination (rate class C)", "26001", {"LB", "LB001", "", "2", "550.00"},
         {"LB", "LB001", "", "COMPLETE BLOOD COUNT", "275.00", "2", "550.00", ""}, 1, 16},
        {"charge without items: the amount is typed, the price stays empty", "26001", {"RM", "DOC-7", "1", "1500"},
         {"RM", "", "DOC-7", "ROOM AND BOARD", "", "1", "1500.00", ""}, 1, 16},
        {"item with a price passes over Price and Amount", "26001", {"PH", "PH001", "", "10"},
         {"PH", "PH001", "", "PARACETAMOL TAB", "6.00", "10", "60.00", ""}, 1, 7},
        {"item without a price opens Price", "26001", {"PH", "PH002", "", "12.5", "4"},
         {"PH", "PH002", "", "IV FLUID", "12.50", "4", "50.00", ""}, 1, 7},
        // A text that is no price is refused in its cell, never taken as 0.00.
        {"price typed as text", "26001", {"PH", "PH002", "", "ABC"},
         {"PH", "PH002", "", "IV FLUID", "0.00", "", "", ""}, 1, 5, "Please enter a numeric value for Price!"},
        {"examination of a visit (rate class A)", "P0000102", {"XR", "XR001", "", "1"},
         {"XR", "XR001", "", "CHEST PA", "450.00", "1", "450.00", ""}, 1, 7},
        {"company line", "26001", {"CP", "CO0101", "", "1", "3000"},
         {"CP", "", "", "BATANGAS POWER CORP.", "", "1", "3000.00", "CO0101"}, 1, 16},
        {"code whose items are not said", "26001", {"NW"}, {"NW", "", "", "NEW SERVICE", "", "", "", ""}, 1, 2},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->clearMessages();
        ChargeLineGrid& g = lines(c.admission);
        enterAll(g, c.typed);
        EXPECT_EQ(cells(g, 1), c.cells);
        EXPECT_EQ(g.Row, c.row);
        EXPECT_EQ(g.Col, c.col);
        EXPECT_EQ(messageTexts(), QString(c.told).isEmpty() ? QStringList{} : QStringList{c.told});
    }
}

// A price, a quantity or an amount whose line or total money cannot hold is refused in its
// cell, the cell put back, before any other message; what fits is worked out to the centavo.
TEST_F(ChargeLines, FiguresBeyondMoneyAreRefusedInTheirCell) {
    const QString limit = "cannot be more than 922,337,203,685,477.58!";
    struct Case {
        const char* name;
        QStringList typed;  // the last one is refused
        QString refusal;
        QStringList cells;  // Dept, Item, Doc, Description, Price, Quantity, Amount, Account
    };
    const Case cases[] = {
        // 200,000,000,000,000 x 6.00 = 1,200,000,000,000,000.00: the quantity fits, its amount does not.
        {"a quantity times the price", {"PH", "PH001", "", "200000000000000"}, "Amount " + limit,
         {"PH", "PH001", "", "PARACETAMOL TAB", "6.00", "1", "", ""}},
        {"a quantity beyond money itself", {"PH", "PH001", "", "999999999999999"}, "Quantity " + limit,
         {"PH", "PH001", "", "PARACETAMOL TAB", "6.00", "1", "", ""}},
        // The item's open price was 0.00 before the figure was typed: that is what comes back.
        {"a price", {"PH", "PH002", "", "12345678901234567890"}, "Price " + limit,
         {"PH", "PH002", "", "IV FLUID", "0.00", "", "", ""}},
        {"an amount typed", {"RM", "DOC-7", "1", "12345678901234567890"}, "Amount " + limit,
         {"RM", "", "DOC-7", "ROOM AND BOARD", "", "1", "0.00", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->clearMessages();
        ChargeLineGrid& g = lines();
        const QStringList before = c.typed.mid(0, c.typed.size() - 1);
        enterAll(g, before);
        g.PlaceEditor();  // the cell the figure is typed in (an item's set price is passed over)
        const int col = g.Col;
        EXPECT_EQ(enter(g, c.typed.last()), Outcome::Stayed);
        EXPECT_EQ(messageTexts(), QStringList{c.refusal});
        EXPECT_EQ(g.Col, col);
        EXPECT_EQ(cells(g, 1), c.cells);
        EXPECT_EQ(g.Gross, "0.00");
    }

    // Each line fits, the two together do not: the second is refused and the total stays.
    scripted->clearMessages();
    ChargeLineGrid& g = lines();
    enterAll(g, {"PH", "PH002", "", "500000000000000.05", "1"});
    EXPECT_EQ(g.Text(1, colAmount), "500000000000000.05");  // no double: the centavo stays
    EXPECT_EQ(g.Gross, "500000000000000.05");
    g.Row = 2;
    g.Col = colDeptCode;
    enterAll(g, {"RM", "DOC-8", "1"});
    EXPECT_EQ(enter(g, "500000000000000"), Outcome::Stayed);
    EXPECT_EQ(messageTexts(), QStringList{"The total " + limit});
    EXPECT_EQ(g.Gross, "500000000000000.05");
    EXPECT_EQ(g.Text(2, colAmount), "0.00");
}

TEST_F(ChargeLines, DoctorsFeeFromTheDoctorsBill) {
    ChargeLineGrid& g = lines();
    EXPECT_EQ(enter(g, "MD"), Outcome::Moved);
    EXPECT_EQ(g.Col, colItemCode);
    EXPECT_EQ(enter(g, "D001"), Outcome::Moved);
    EXPECT_EQ(g.Text(1, colDescription), "DR. SANTIAGO, RAMON");
    EXPECT_EQ(g.Text(1, colPrice), "");
    EXPECT_EQ(g.Text(1, colQuantity), "");
    EXPECT_TRUE(g.DeleteDoctorEnabled);
    EXPECT_EQ(g.Col, colDocNum);
    scripted->onModal("frmLookupDocBill", [](QWidget* w) {
        QTest::keyClick(static_cast<frmLookupDocBill*>(w)->grdLookup, Qt::Key_Return);
    });
    EXPECT_EQ(enter(g, "CONS"), Outcome::Moved);
    EXPECT_EQ(g.Text(1, colDocNum), "20");
    EXPECT_EQ(g.Text(1, colPrice), "700");
    EXPECT_EQ(g.Text(1, colAmount), "700");
    EXPECT_EQ(g.Col, colAmount);   // Price and Quantity passed over during the look-up only
    EXPECT_FALSE(g.ColumnLocked[colQuantity]);
    EXPECT_TRUE(g.ColumnLookup[colDocNum]);
    EXPECT_EQ(enter(g, "700"), Outcome::Moved);
    EXPECT_EQ(g.Gross, "700.00");   // a doctor's fee ("P", group "F") raises the total

    // An invalid doctor: said, and Delete Doctor disabled.
    g.Row = 2;
    g.Col = 1;
    enter(g, "MD");
    scripted->onModal("frmListDoctor", [](QWidget* w) { w->close(); });
    EXPECT_EQ(enter(g, "NOBODY"), Outcome::Stayed);
    EXPECT_EQ(scripted->lastMessage().text, "Invalid Code");
    EXPECT_FALSE(g.DeleteDoctorEnabled);
    // Doc. Num of a doctor's line without a doctor: nothing happens.
    g.Col = colDocNum;
    EXPECT_EQ(g.Enter("X"), Outcome::Stayed);
    // With a doctor and a blank text: the cell is emptied and the cursor moves on.
    g.SetText(2, colItemCode, "D002");
    EXPECT_EQ(g.Enter("  "), Outcome::Moved);
    EXPECT_EQ(g.Text(2, colDocNum), "");
    EXPECT_EQ(g.Col, colAmount);
}

TEST_F(ChargeLines, DocNumOffersTheLastDocumentNumberAndQuantityAlwaysStartsAtOne) {
    ChargeLineGrid& g = lines();
    enterAll(g, {"RM", "D-1", "1", "100", ""});
    ASSERT_EQ(g.Row, 2);
    enter(g, "RM");
    EXPECT_TRUE(g.PlaceEditor());
    EXPECT_EQ(g.Text(2, colDocNum), "D-1");
    // The Quantity cell starts at 1, over a quantity already on the line as over an empty one.
    g.Row = 1;
    g.Col = colQuantity;
    g.SetText(1, colQuantity, "3");
    g.PlaceEditor();
    EXPECT_EQ(g.Text(1, colQuantity), "1");
    g.SetText(1, colQuantity, "");
    g.PlaceEditor();
    EXPECT_EQ(g.Text(1, colQuantity), "1");
    // An empty quantity is refused.
    EXPECT_EQ(g.Enter(""), Outcome::Stayed);
    EXPECT_EQ(scripted->lastMessage().text, "Input quantity.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbExclamation);
    EXPECT_EQ(g.Col, colQuantity);
}

// A quantity that is no number is refused on Enter in the rule's one sentence for it, never
// as a figure past money's range; a number past that range is refused as one. Either way the
// cell keeps the quantity it had.
TEST_F(ChargeLines, AQuantityIsRefusedInTheRulesSentence) {
    const struct {
        const char* typed;
        const char* told;
    } cases[] = {
        {"12 34", "Please enter a numeric value for Quantity!"},
        {"1,2", "Please enter a numeric value for Quantity!"},
        {"5-", "Please enter a numeric value for Quantity!"},
        {"1e3", "Please enter a numeric value for Quantity!"},
        {"99999999999999999999", "Quantity cannot be more than 922,337,203,685,477.58!"},
    };
    ChargeLineGrid& g = lines();
    enter(g, "RM");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        g.Row = 1;
        g.Col = colQuantity;
        g.PlaceEditor();
        g.SetText(1, colQuantity, "2");
        scripted->clearMessages();
        EXPECT_EQ(g.Enter(c.typed), Outcome::Stayed);
        EXPECT_EQ(scripted->lastMessage().text, c.told);
        EXPECT_EQ(g.Text(1, colQuantity), "2");
    }
}

TEST_F(ChargeLines, UserMovesStartALineAtItsDeptCode) {
    ChargeLineGrid& g = lines();
    g.UserMovedTo(4, colQuantity);
    EXPECT_EQ(g.Col, colDeptCode);
    g.SetText(4, colAccountNum, "X");
    g.UserMovedTo(4, colAccountNum);
    EXPECT_EQ(g.Col, colAccountNum);
    // Locked columns take no editor.
    g.Col = colDescription;
    EXPECT_FALSE(g.PlaceEditor());
}

TEST_F(ChargeLines, LineFifteenIsTheLast) {
    ChargeLineGrid& g = lines();
    g.Row = 15;
    g.Col = colAccountNum;
    EXPECT_EQ(g.Enter(""), Outcome::Stayed);
    EXPECT_EQ(scripted->lastMessage().text, "Data entry is limited to 15 items only.");
    EXPECT_EQ(scripted->lastMessage().icon(), vbInformation);
    EXPECT_EQ(g.Row, 15);
    EXPECT_EQ(g.Col, colAccountNum);
    EXPECT_TRUE(g.SaveEnabled);
}

TEST_F(ChargeLines, DisbursementCodeShowsTheCheckBox) {
    frmTransactionEntry& w = load("26001");
    enter(w.Lines(), "FP");
    w.ShowLines();
    EXPECT_FALSE(w.chkARDisburse->isHidden());
}

class Corrections : public ChargeLines {
protected:
    void SetUp() override {
        ChargeLines::SetUp();
        db.Run(R"(
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, AccountNum)
    VALUES ('26001', '100001', 'C12AR', 'LB', 'LB001', 2, 550, '03/01/2026', 'D', 'HMO001');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, AccountNum)
    VALUES ('26001', '100001', 'ORX77', 'PY', '', 1, 1000, '03/02/2026', 'C', 'CO0101');
INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, AccountNum, ARDisbursement, ARDisbursementDate)
    VALUES ('26001', '100001', 'C13AR', 'FP', 'RF1', 0, 800, '03/03/2026', 'D', 'CO0101', 'AR', '03/04/2026');
)");
    }
};

TEST_F(Corrections, PostedLinesAreTakenOverAndReversedWithinWhatWasPosted) {
    ChargeLineGrid& g = lines("26001", "Transaction Correction Entry");
    EXPECT_EQ(enter(g, "LB"), Outcome::Moved);
    EXPECT_EQ(cells(g, 1), (QStringList{"LB", "LB001", "C12AR", "LABORATORY", "275.00", "2", "550.00", "HMO001"}));
    EXPECT_EQ(g.Col, colAmount);
    EXPECT_TRUE(g.ColumnLocked[colItemCode]);
    // More than posted is refused, in the amount and in the quantity.
    EXPECT_EQ(g.Enter("600"), Outcome::Stayed);
    EXPECT_EQ(scripted->lastMessage().text, "Sorry you are not allowed to cancel more than you have posted!");
    EXPECT_EQ(scripted->lastMessage().icon(), 0);
    EXPECT_EQ(g.Text(1, colAmount), "550.00") << "the refused figure does not stay in the cell";
    EXPECT_EQ(g.Enter("15000"), Outcome::Stayed);
    EXPECT_EQ(g.Text(1, colAmount), "550.00");
    g.Col = colQuantity;
    EXPECT_EQ(g.Enter("3"), Outcome::Stayed);
    EXPECT_EQ(g.Text(1, colQuantity), "2");
    EXPECT_EQ(g.Enter("1"), Outcome::Moved);
    EXPECT_EQ(g.Text(1, colAmount), "275.00");

    // No posted line of the code: the cursor stays without a message.
    scripted->clearMessages();
    g.Row = 2;
    g.Col = 1;
    EXPECT_EQ(enter(g, "XR"), Outcome::Stayed);
    EXPECT_TRUE(scripted->messages().isEmpty());
    // A payment with an official receipt is never revoked here.
    EXPECT_EQ(enter(g, "PY"), Outcome::Stayed);
    EXPECT_EQ(scripted->lastMessage().text,
              "Sorry you are not allowed to revoke payments.\nPlease contact Cashier Department for assistance!");
    EXPECT_EQ(scripted->lastMessage().title, "Important!");
    // A receivable disbursement ticks "AR Disbursement" with its date; quantity 0 prices at the amount.
    EXPECT_EQ(enter(g, "FP"), Outcome::Moved);
    EXPECT_TRUE(g.ARDisbursementTicked);
    EXPECT_TRUE(g.ARDisbursementVisible);
    ASSERT_TRUE(g.ORDate.has_value());
    EXPECT_EQ(*g.ORDate, QDate(2026, 3, 4));
    EXPECT_EQ(g.Text(2, colPrice), "800.00");
    EXPECT_EQ(sentLike("Billing..sp_Velk_GetDisbursementType").value(0),
              "Billing..sp_Velk_GetDisbursementType '26001','RF1','C13AR'");
}

// The total counts a posted line as soon as it is taken over, before anything is typed on
// it, as the signed sum of the lines shown (a charge raises it in correction mode too); a
// refused amount stays out of it.
TEST_F(Corrections, TheTotalCountsEachLineAsSoonAsItIsTakenOver) {
    ChargeLineGrid& g = lines("26001", "Transaction Correction Entry");
    ASSERT_EQ(enter(g, "LB"), Outcome::Moved);
    EXPECT_EQ(g.Gross, "550.00");
    EXPECT_EQ(g.Enter("600"), Outcome::Stayed);
    EXPECT_EQ(g.Gross, "550.00");
    EXPECT_EQ(g.Enter("275"), Outcome::Moved);
    EXPECT_EQ(g.Gross, "275.00");
    ASSERT_EQ(g.Col, colAccountNum);
    EXPECT_EQ(enter(g, "HMO001"), Outcome::Moved);
    ASSERT_EQ(g.Row, 2);
    ASSERT_EQ(enter(g, "FP"), Outcome::Moved);
    EXPECT_EQ(g.Gross, "1075.00");
}

// Enter in Amount rewrites the amount alone, in "0.00", and the total follows: the quantity
// and price on the line stay as they were typed (or taken over), the line is posted with that
// quantity, and the cursor goes on to the line's account.
TEST_F(Corrections, EnterInAmountKeepsTheQuantityAndPriceAsTyped) {
    // Room and board posted 2 x 1,500.00 on slip C14AR.
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, "
           "AccountNum) VALUES ('26001', '100001', 'C14AR', 'RM', NULL, 2, 3000, '03/06/2026', 'D', 'HMO001')");
    const struct {
        const char* name;
        bool correction;
        const char* price;     // typed (entry mode); a correction takes the posted line's
        const char* quantity;  // typed; a correction without one keeps the posted quantity
        const char* typed;     // the amount
        const char *toPrice, *toQuantity, *toAmount;
        const char* posted;    // the quantity and amount saved
    } cases[] = {
        {"an amount below price x quantity", false, "100.00", "3", "100", "100.00", "3", "100.00", "3|100.00"},
        {"an amount above it", false, "100.00", "3", "450.5", "100.00", "3", "450.50", "3|450.50"},
        {"no price", false, "", "3", "3000", "", "3", "3000.00", "3|3000.00"},
        {"a price of 0.00", false, "0.00", "2", "90", "0.00", "2", "90.00", "2|90.00"},
        {"a part of the posted line", true, nullptr, nullptr, "1000", "1500.00", "2", "1000.00", "2|-1000.00"},
        {"a quantity typed, then an amount", true, nullptr, "1", "1000", "1500.00", "1", "1000.00", "1|-1000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE UserID = 'E042'");
        scripted->clearMessages();
        frmTransactionEntry& w = load("26001", "100001", c.correction ? "Transaction Correction Entry" : "Transaction Entry");
        ChargeLineGrid& g = w.Lines();
        if (c.correction) {
            ASSERT_EQ(enter(g, "RM"), Outcome::Moved);
            if (c.quantity) {
                g.Col = colQuantity;
                ASSERT_EQ(g.Enter(c.quantity), Outcome::Moved);
            }
        } else {
            line(g, 1, "RM", "", "DOC-7", c.quantity, "");
            g.SetText(1, colPrice, c.price);
            g.Col = colAmount;
        }
        ASSERT_EQ(g.Col, colAmount);
        EXPECT_EQ(g.Enter(c.typed), Outcome::Moved);
        EXPECT_EQ(g.Text(1, colPrice), c.toPrice);
        EXPECT_EQ(g.Text(1, colQuantity), c.toQuantity);
        EXPECT_EQ(g.Text(1, colAmount), c.toAmount);
        EXPECT_EQ(g.Gross, c.toAmount);
        EXPECT_EQ(g.Row, 1);
        EXPECT_EQ(g.Col, colAccountNum);
        EXPECT_TRUE(scripted->messages().isEmpty()) << messageTexts().join('|').toStdString();
        ASSERT_TRUE(w.CheckLines()) << messageTexts().join('|').toStdString();
        ASSERT_EQ(w.SaveLines(), 1) << messageTexts().join('|').toStdString();
        Recordset rs = db.Execute("SELECT Quantity, Amount FROM Billing..tbBillDailyBill WHERE UserID = 'E042'");
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(vb::Format(rs.Fields("Quantity"), "0") + "|" + vb::Format(rs.Fields("Amount"), "0.00"), c.posted);
    }
}

// A line posted without a reference number (a doctor's fee) is found and taken back under
// no reference, as the line itself stands, so that each later correction counts what the
// earlier ones took: within what was posted, and no further.
TEST_F(Corrections, ALineWithoutAReferenceIsCorrectedWithinWhatWasPosted) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
           "VALUES ('26001', '100001', NULL, 'MD', 'D002', 1, 3000, '03/07/2026', 'P')");
    const QString beyond = "Sorry you are not allowed to cancel more than you have posted!";
    const auto corrections = [this] {
        QStringList rows;
        for (Recordset rs = db.Execute("SELECT IsNull(RefNum, '(none)') AS RefNum, Quantity, Amount FROM Billing..tbBillDailyBill "
                                       "WHERE RevenueID = 'MD' AND Amount < 0 ORDER BY Amount");
             !rs.Eof(); rs.MoveNext())
            rows << rs.Text("RefNum") + "|" + vb::Format(rs.Fields("Quantity"), "0") + "|" + vb::Format(rs.Fields("Amount"), "0.00");
        return rows;
    };
    const auto take = [this](frmTransactionEntry& w, int row) {
        ChargeLineGrid& g = w.Lines();
        g.Row = row;
        g.Col = colDeptCode;
        return enter(g, "MD");
    };

    frmTransactionEntry& w = load("26001", "100001", "Transaction Correction Entry");
    ChargeLineGrid& g = w.Lines();
    ASSERT_EQ(take(w, 1), Outcome::Moved);
    EXPECT_EQ(cells(g, 1), (QStringList{"MD", "D002", "", "PROFESSIONAL FEE", "3000.00", "1", "3000.00", ""}));
    EXPECT_EQ(g.Enter("3000.01"), Outcome::Stayed);
    EXPECT_EQ(scripted->lastMessage().text, beyond);
    EXPECT_EQ(g.Enter("1000"), Outcome::Moved);
    ASSERT_TRUE(w.CheckLines());
    ASSERT_EQ(w.SaveLines(), 1) << messageTexts().join('|').toStdString();
    EXPECT_EQ(corrections(), QStringList{"(none)|1|-1000.00"});

    // 2,000.00 is left: offered as such; two lines of it in one save are refused at the save.
    frmTransactionEntry& again = load("26001", "100001", "Transaction Correction Entry");
    for (int row : {1, 2}) {
        ASSERT_EQ(take(again, row), Outcome::Moved);
        EXPECT_EQ(again.Lines().Text(row, colAmount), "2000.00");
        EXPECT_EQ(again.Lines().Enter("1500"), Outcome::Moved);
    }
    scripted->clearMessages();
    EXPECT_EQ(again.SaveLines(), -1);
    EXPECT_EQ(scripted->lastMessage().text, beyond);
    EXPECT_EQ(corrections(), QStringList{"(none)|1|-1000.00"}) << "nothing of the refused save is written";

    frmTransactionEntry& rest = load("26001", "100001", "Transaction Correction Entry");
    ASSERT_EQ(take(rest, 1), Outcome::Moved);
    ASSERT_EQ(rest.Lines().Enter("2000"), Outcome::Moved);
    ASSERT_EQ(rest.SaveLines(), 1) << messageTexts().join('|').toStdString();
    EXPECT_EQ(corrections(), (QStringList{"(none)|1|-2000.00", "(none)|1|-1000.00"}));

    // Nothing is left to take back.
    scripted->clearMessages();
    EXPECT_EQ(take(load("26001", "100001", "Transaction Correction Entry"), 1), Outcome::Stayed);
    EXPECT_EQ(scripted->lastMessage().text, beyond);
}

// A slip item corrected before is offered, and taken back, only as far as it is still
// posted: once for one exam of two, then not at all.
TEST_F(Corrections, AnItemCorrectedBeforeIsTakenBackOnlyAsFarAsItIsStillPosted) {
    // The picker lists the posted line and its corrections: the posted one is chosen.
    scripted->onModal("frmSearchPostedTransaction", [](QWidget* list) {
        auto* grid = list->findChild<QTableWidget*>();
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 4) && grid->item(r, 4)->text().toDouble() > 0) grid->setCurrentCell(r, 0);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    const struct {
        const char* corrected;   // quantity and amount of the earlier correction
        const char *quantity, *amount;
    } cases[] = {
        {"1, -275", "1", "275.00"},   // a correction of one exam, saved as typed
        {"-1, -275", "1", "275.00"},  // a reversal that negates both
        {"2, -550", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corrected);
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE Amount < 0");
        db.Run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, "
                              "Amount, TransDate, DrCr, AccountNum) VALUES ('26001', '100001', 'C12AR', 'LB', 'LB001', %1, "
                              "'03/05/2026', 'D', 'HMO001')")
                   .arg(c.corrected));
        scripted->clearMessages();
        ChargeLineGrid& g = lines("26001", "Transaction Correction Entry");
        if (!c.amount) {
            // Nothing is left to take back.
            EXPECT_EQ(enter(g, "LB"), Outcome::Stayed);
            EXPECT_EQ(scripted->lastMessage().text, "Sorry you are not allowed to cancel more than you have posted!");
            continue;
        }
        ASSERT_EQ(enter(g, "LB"), Outcome::Moved);
        EXPECT_EQ(cells(g, 1), (QStringList{"LB", "LB001", "C12AR", "LABORATORY", "275.00", c.quantity, c.amount, "HMO001"}));
        EXPECT_EQ(g.Enter("550"), Outcome::Stayed);
        EXPECT_EQ(scripted->lastMessage().text, "Sorry you are not allowed to cancel more than you have posted!");
        // A centavo beyond what is still posted is beyond it too.
        scripted->clearMessages();
        EXPECT_EQ(g.Enter("275.01"), Outcome::Stayed);
        EXPECT_EQ(scripted->lastMessage().text, "Sorry you are not allowed to cancel more than you have posted!");
        g.Col = colQuantity;
        EXPECT_EQ(g.Enter("2"), Outcome::Stayed);
        EXPECT_EQ(g.Enter("1"), Outcome::Moved);
    }
}

// A part of one unit's price taken back leaves that unit posted at the price left; the
// earlier correction is not offered as a charge.
TEST_F(Corrections, APartOfOneUnitTakenBackLeavesTheUnitAtThePriceLeft) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, AccountNum) "
           "VALUES ('26001', '100001', 'CS9001', 'XR', 'XR001', 1, 6000, '03/01/2026', 'D', 'HMO001')");
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, AccountNum) "
           "VALUES ('26001', '100001', 'CS9001', 'XR', 'XR001', 1, -2000, '03/02/2026', 'D', 'HMO001')");
    ChargeLineGrid& g = lines("26001", "Transaction Correction Entry");
    ASSERT_EQ(enter(g, "XR"), Outcome::Moved) << "the one charge is taken over without a list";
    EXPECT_EQ(cells(g, 1), (QStringList{"XR", "XR001", "CS9001", "X-RAY", "4000.00", "1", "4000.00", "HMO001"}));
    g.Col = colQuantity;
    EXPECT_EQ(g.Enter("1"), Outcome::Moved);
    EXPECT_EQ(g.Text(1, colAmount), "4000.00");
    EXPECT_EQ(g.Gross, "4000.00") << "the signed sum of the lines shown";
}

// What is still posted is checked again at the save, inside its transaction: a second row
// of the same slip item, or a correction saved elsewhere after the line was taken over.
TEST_F(Corrections, ACorrectionOverWhatIsStillPostedIsRefusedAtTheSave) {
    const struct {
        const char* name;
        bool secondRow;
        const char* savedMeanwhile;  // quantity and amount of a correction saved elsewhere
    } cases[] = {
        {"the same item on two rows", true, nullptr},
        {"corrected elsewhere meanwhile", false, "2, -550"},
        {"partly corrected elsewhere meanwhile", false, "1, -275"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.Run("DELETE FROM Billing..tbBillDailyBill WHERE Amount < 0");
        frmTransactionEntry& w = load("26001", "100001", "Transaction Correction Entry");
        ChargeLineGrid& g = w.Lines();
        ASSERT_EQ(enter(g, "LB"), Outcome::Moved);
        ASSERT_EQ(g.Enter("550"), Outcome::Moved);
        if (c.secondRow) {
            g.Row = 2;
            g.Col = colDeptCode;
            ASSERT_EQ(enter(g, "LB"), Outcome::Moved);
            ASSERT_EQ(g.Enter("550"), Outcome::Moved);
        } else {
            db.Run(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, "
                                  "TransDate, DrCr, AccountNum) VALUES ('26001', '100001', 'C12AR', 'LB', 'LB001', %1, '03/05/2026', "
                                  "'D', 'HMO001')")
                       .arg(c.savedMeanwhile));
        }
        const int before = db.Count("Billing..tbBillDailyBill");
        scripted->clearMessages();
        // A correction posted meanwhile by another copy moved the bill's version: the save is
        // refused as stale before the remaining check, and writes nothing all the same.
        QString refusal;
        try {
            EXPECT_EQ(w.SaveLines(), -1);
            refusal = scripted->lastMessage().text;
        } catch (const DbError& e) {
            refusal = e.Description();
        }
        if (c.secondRow)
            EXPECT_EQ(refusal, "Sorry you are not allowed to cancel more than you have posted!");
        else
            EXPECT_TRUE(refusal.startsWith("Another user has changed this bill since")) << refusal.toStdString();
        EXPECT_EQ(db.Count("Billing..tbBillDailyBill"), before) << "nothing of the correction is saved";
        EXPECT_GE(db.Scalar("SELECT Sum(Amount) FROM Billing..tbBillDailyBill WHERE RefNum = 'C12AR' AND ItemID = 'LB001'").toDouble(), 0);
        EXPECT_EQ(db.connection()->TransactionLevel(), 0);
    }
}

TEST_F(ChargeLines, TotalsCountCreditsAndPaymentsNegative) {
    struct Case {
        const char* drCr;
        const char* lgrp;
        const char* amount;
        double sign;
    };
    const Case cases[] = {{"D", "H", "100.00", 1}, {"C", "T", "40.00", -1}, {"P", "S", "25.00", -1}, {"P", "F", "300.00", 1}};
    ChargeLineGrid& g = lines();
    double expected = 0;
    int row = 1;
    for (const Case& c : cases) {
        g.SetText(row, colDeptCode, "X");
        g.SetText(row, colDrCr, c.drCr);
        g.SetText(row, colLGRP, c.lgrp);
        g.SetText(row, colAmount, c.amount);
        expected += c.sign * QString(c.amount).toDouble();
        ++row;
    }
    g.ComputeTotal();
    EXPECT_EQ(g.Gross, QString::number(expected, 'f', 2));
    EXPECT_EQ(g.Gross, "335.00");
    g.SetText(1, colAmount, "0");
    g.ComputeTotal();
    EXPECT_EQ(g.Gross, "235.00");
    g.SetText(4, colAmount, "");
    g.ComputeTotal();
    EXPECT_EQ(g.Gross, "-65.00");
}

TEST_F(ChargeLines, ItemSelectionBySectionAndRateClass) {
    struct Case {
        const char* dept;
        const char* rateClass;
        const char* typed;
        const char* item;
        const char* price;
        const char* priceOpen;
    };
    const Case cases[] = {
        {"LB", "C", "LB001", "LB001", "275.00", "N"},
        {"LB", "A", "COMPLETE BLOOD COUNT", "LB001", "250.00", "N"},
        {"LB", "H", "LB001", "LB001", "125.46", "N"},   // rounded to two decimals
        {"LB", "", "LB001", "LB001", "0.00", "Y"},
        {"LB", "Z", "LB001", "LB001", "0.00", "Y"},
        {"LB", "B", "LBX01", "LBX01", "150.00", "N"},    // the other-revenue listing of the section
        {"EL", "D", "EL001", "EL001", "425.00", "N"},    // only the other-revenue listing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dept) + " " + c.rateClass + " " + c.typed);
        ChargeLineGrid& g = lines();
        g.RateClass = c.rateClass;
        g.SetText(1, colDeptCode, c.dept);
        QString text = c.typed;
        ASSERT_TRUE(g.SelectSectionItem(text));
        EXPECT_EQ(g.Text(1, colItemCode), c.item);
        EXPECT_EQ(g.Text(1, colPrice), c.price);
        EXPECT_EQ(g.Text(1, colPriceOpen), c.priceOpen);
        EXPECT_EQ(gCodeSearch->OtherSectionID, c.dept);
    }
}

TEST_F(ChargeLines, OtherRevenueChoiceReplacesTheSectionsAndCancellingKeepsIt) {
    const auto pickFirst = [](QWidget* w) {
        auto* grid = w->findChild<QTableWidget*>();
        grid->setCurrentCell(0, 0);
        QTest::keyClick(grid, Qt::Key_Return);
    };
    ChargeLineGrid& g = lines();
    g.SetText(1, colDeptCode, "LB");
    scripted->onModal("frmListLABExam", pickFirst);
    scripted->onModal("frmListOtherRevenue", pickFirst);
    QString text;
    ASSERT_TRUE(g.SelectSectionItem(text));
    EXPECT_EQ(g.Text(1, colItemCode), "LBX01");
    EXPECT_EQ(scripted->modalsShown(), (QStringList{"frmListLABExam", "frmListOtherRevenue"}));

    scripted->onModal("frmListOtherRevenue", [](QWidget* w) { w->close(); });
    g.SetText(1, colItemCode, "");
    text.clear();
    ASSERT_TRUE(g.SelectSectionItem(text));
    EXPECT_EQ(g.Text(1, colItemCode), "LB001");

    // The exam's code typed: the exam is taken at once, and the other charges' list opens on
    // the section's items, not on a list emptied by that code.
    int listed = -1;
    scripted->onModal("frmListOtherRevenue", [&listed](QWidget* w) {
        listed = w->findChild<QTableWidget*>()->rowCount();
        w->close();
    });
    g.SetText(1, colItemCode, "");
    text = "LB002";
    ASSERT_TRUE(g.SelectSectionItem(text));
    EXPECT_EQ(g.Text(1, colItemCode), "LB002");
    EXPECT_EQ(listed, 1);

    // Nothing chosen anywhere: the line stays as it was.
    scripted->onModal("frmListLABExam", [](QWidget* w) { w->close(); });
    g.SetText(1, colItemCode, "KEEP");
    text.clear();
    EXPECT_FALSE(g.SelectSectionItem(text));
    EXPECT_EQ(g.Text(1, colItemCode), "KEEP");
}

TEST_F(ChargeLines, AnExamOnAnotherLineIsRefused) {
    ChargeLineGrid& g = lines();
    enterAll(g, {"LB", "LB001", "", "1", "275.00", ""});
    enterAll(g, {"XR"});
    ASSERT_EQ(g.Row, 2);
    g.SetText(2, colDocNum, "KEPT");
    g.SetText(2, colDeptCode, "LB");
    g.Col = colItemCode;
    EXPECT_EQ(g.Enter("LB001"), Outcome::Stayed);
    EXPECT_EQ(scripted->lastMessage().text, "Exam already selected.");
    EXPECT_EQ(scripted->lastMessage().title, "Assessment");
    EXPECT_EQ(g.Text(2, colItemCode), "");
    EXPECT_EQ(g.Text(2, colDocNum), "KEPT");
}

}  // namespace
}  // namespace ar::test
