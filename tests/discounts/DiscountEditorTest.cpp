// Editing the main discount grid in place: the editor over the PHIC and discount cells of
// item rows, its refusals, the totals it keeps in step, the PHIC breakdown across edits,
// moving on after Enter, and the total recomputed from the grid.
#include "shell/NumberBox.h"
#include "DiscountTestSupport.h"

#include <QRadioButton>
#include <QTest>

namespace ar::test {
namespace {

using W = frmDiscountComputation;
using namespace DiscountColumn;

// The tests start from a small grid with known figures, so that each expected total can be worked
// out by hand. Edits go through the editor's own path: move to a cell, set the text, press Enter.
class DiscountEditorTest : public DiscountTest {
protected:
    // Laboratory heading, two item rows and a doctor's row; discounts 100 + 40 + 300.
    W& editable(bool trailingRow = true) {
        // Go and Compute run first to give the window an accepted type and rate; the grid they
        // fill is then replaced by the rows below. The boxes are set by hand to match: 100 + 40 +
        // 300 = 440 in all, 300 of it the doctor's, and a PHIC deduction of 100. Messages are
        // cleared last, so that a test sees only those of its own edits.
        W& w = window();
        choose(w, "EM");
        w.cmdGo_Click();
        w.cmdCompute_Click();
        fillGrid(w,
                 {gridRow("LB", "LABORATORY", "0.00", "0.00", "N", "0"),
                  gridRow("LB", "    CBC", "1000.00", "0.00", "Y", "100.00", "N", "10.0000", "LB001"),
                  gridRow("PH", "    MEDS", "800.00", "0.00", "Y", "40.00", "Y", "5.0000", "PH001"),
                  gridRow("MD", "    DR. RAMON SANTIAGO", "3000.00", "0.00", "Y", "300.00", "N", "10.0000", "D001")},
                 trailingRow);
        w.txtDiscount->setText("440.00");
        w.txtProfDiscount->setText("300.00");
        w.txtPHIC->setText("100.00");
        scripted->clearMessages();
        return w;
    }

    // Moves to the cell (the editor opens there when it may), types and presses Enter.
    static void enter(W& w, int row, int col, const QString& value) {
        // Rows are given with the heading counted, as FlexText does, while the table counts from
        // its first data row. The text is set whole and not keyed in, so what is tested is the
        // check made at Enter.
        w.grdSeniorDiscount->setCurrentCell(row - 1, col);
        w.txtEntry->setText(value);
        QTest::keyClick(w.txtEntry, Qt::Key_Return);
    }
};

TEST_F(DiscountEditorTest, EnterAcceptsOrRefusesAndKeepsTheTotalsInStep) {
    // A row with a message expects the old figures throughout; a row without one expects the
    // totals to move by the difference. A discount of 1000 in place of 100 gives 440 - 100 + 1000
    // = 1,340. On the net-of-PHIC row a share of 50 gives (800 - 50) at 5% = 37.50, so the total
    // falls by 2.50 to 437.50. On the gross-rated row the discount stays at 10% of 1,000 whatever
    // the share.
    const struct {
        const char* name;
        int row, col;
        const char* typed;
        const char* message;  // empty: accepted
        const char* cell;     // the edited cell afterwards
        const char* discountCell;
        const char* total, *prof;
    } cases[] = {
        {"discount equal to the gross", 2, Discount, "1000", "", "1000.00", "1000.00", "1340.00", "300.00"},
        {"discount a cent above the gross", 2, Discount, "1000.01", "Discount cannot be greater than total charges.", "100.00", "100.00",
         "440.00", "300.00"},
        {"negative discount", 2, Discount, "-5", "Negative Amount is not allowed.", "100.00", "100.00", "440.00", "300.00"},
        // The cell takes the figure typed or nothing: never 0.00, 12.00 or a rounded figure.
        {"discount that is no number", 2, Discount, "abc", "Please enter a numeric value for Discount!", "100.00", "100.00", "440.00",
         "300.00"},
        {"discount with a third decimal", 2, Discount, "12.345", "Discount cannot have more than 2 decimals!", "100.00", "100.00",
         "440.00", "300.00"},
        {"discount with a stray comma", 2, Discount, "1,2", "Please enter a numeric value for Discount!", "100.00", "100.00", "440.00",
         "300.00"},
        {"discount in brackets", 2, Discount, "(100.00)", "Please enter a numeric value for Discount!", "100.00", "100.00", "440.00",
         "300.00"},
        {"grouped discount", 2, Discount, "1,000.00", "", "1000.00", "1000.00", "1340.00", "300.00"},
        {"PHIC past money's top", 2, PHIC, "922,337,203,685,477.59", "PHIC cannot be more than 922,337,203,685,477.58!", "0.00",
         "100.00", "440.00", "300.00"},
        {"doctor's discount", 4, Discount, "250", "", "250.00", "250.00", "390.00", "250.00"},
        {"PHIC on a net-of-PHIC row", 3, PHIC, "50", "", "50.00", "37.50", "437.50", "300.00"},
        {"PHIC on a gross-rated row", 2, PHIC, "50", "", "50.00", "100.00", "440.00", "300.00"},
        {"PHIC of 0", 2, PHIC, "0", "", "0.00", "100.00", "440.00", "300.00"},
        {"PHIC above the gross", 2, PHIC, "1000.01", "PhilHealth Amount should not be greater than total charges.", "0.00", "100.00",
         "440.00", "300.00"},
        {"negative PHIC", 2, PHIC, "-0.01", "Negative Amount is not allowed.", "0.00", "100.00", "440.00", "300.00"},
        {"PHIC beyond the deduction", 2, PHIC, "100.01", "PHIC Breakdown cannot be greater than actual PHIC Deduction.", "0.00", "100.00",
         "440.00", "300.00"},
        {"PHIC on a doctor's row leaves the doctors' box", 4, PHIC, "100", "", "100.00", "300.00", "440.00", "300.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The grid and boxes are filled afresh for every case, so an accepted edit does not carry
        // over into the next.
        W& w = editable();
        enter(w, c.row, c.col, c.typed);
        QTableWidget* g = w.grdSeniorDiscount;
        EXPECT_EQ(FlexText(g, c.row, c.col), c.cell);
        EXPECT_EQ(FlexText(g, c.row, Discount), c.discountCell);
        EXPECT_EQ(w.txtDiscount->text(), c.total);
        EXPECT_EQ(w.txtProfDiscount->text(), c.prof);
        if (*c.message) {
            // Exactly one message means that the first failing check ends the matter, as with
            // 1000.01, which is above both the gross and the PHIC deduction.
            ASSERT_EQ(scripted->messages().size(), 1);
            EXPECT_EQ(scripted->lastMessage().text, c.message);
            EXPECT_EQ(scripted->lastMessage().icon(), vbCritical);
            // The title depends on the column and the refusal: a discount refused for anything but
            // a negative sign comes under "Message", the rest under "Information".
            EXPECT_EQ(scripted->lastMessage().title, c.col == Discount && !QString(c.message).startsWith("Negative") ? "Message" : "Information");
            EXPECT_EQ(g->currentRow() + 1, c.row) << "a refused value keeps the editor on its cell";
            EXPECT_EQ(w.txtEntry->text(), c.cell) << "with the old value back";
            EXPECT_FALSE(w.txtEntry->isHidden());
        } else {
            EXPECT_TRUE(scripted->messages().isEmpty());
            // For the doctor's row 4 the next row is the empty trailing one, so the grid needs
            // that row for this check to hold.
            EXPECT_EQ(g->currentRow() + 1, c.row + 1) << "an accepted value moves to the next row";
        }
    }
}

// With an actual deduction of 100.00 the shares typed across rows may not pass it.
TEST_F(DiscountEditorTest, ThePHICBreakdownIsKeptAcrossEdits) {
    W& w = editable();
    // 60 and 40 use up the 100 exactly, which is still allowed; one cent more on a third row is
    // refused and its cell keeps 0.00.
    enter(w, 2, PHIC, "60.00");
    enter(w, 3, PHIC, "40.00");
    EXPECT_TRUE(scripted->messages().isEmpty());
    enter(w, 4, PHIC, "0.01");
    EXPECT_EQ(scripted->lastMessage().text, "PHIC Breakdown cannot be greater than actual PHIC Deduction.");
    EXPECT_EQ(FlexText(w.grdSeniorDiscount, 4, PHIC), "0.00");
    scripted->clearMessages();
    // A retyped cell counts with its new value only: 50 + 40 leaves room for 10. If the old 60
    // were still counted, this last entry would be refused.
    enter(w, 2, PHIC, "50.00");
    enter(w, 4, PHIC, "10.00");
    EXPECT_TRUE(scripted->messages().isEmpty());
    EXPECT_EQ(FlexText(w.grdSeniorDiscount, 4, PHIC), "10.00");
    // The tag of the PHIC box carries the sum of the shares typed so far, 50 + 40 + 10, apart from
    // the deduction shown in its text.
    EXPECT_EQ(TypedFigure(W::Tag(w.txtPHIC)), 100);
    // Recomputing keeps the breakdown typed so far.
    w.cmdCompute_Click();
    EXPECT_EQ(TypedFigure(W::Tag(w.txtPHIC)), 100);
}

TEST_F(DiscountEditorTest, TheEditorOpensOnlyOverTheTwoColumnsOfItemRows) {
    W& w = editable();
    QTableWidget* g = w.grdSeniorDiscount;
    // The table's row 1 is the CBC line, which FlexText would call row 2.
    g->setCurrentCell(1, Discount);
    EXPECT_FALSE(w.txtEntry->isHidden());
    EXPECT_EQ(w.txtEntry->text(), "100.00");
    EXPECT_EQ(W::Tag(w.txtEntry), "100.00");
    // visualRect is measured within the viewport, so it is shifted by the viewport's place in the
    // grid before it is compared with the editor's position.
    EXPECT_EQ(w.txtEntry->geometry(), g->visualRect(g->model()->index(1, Discount)).translated(g->viewport()->geometry().topLeft()));
    // The three cells stand for the three ways of being out of bounds: a department heading, a
    // column that may not be edited, and the empty last row. A closed editor goes back to 0.00 and
    // does not keep the last figure.
    for (const auto& [row, col] : {std::pair{1, Discount}, std::pair{2, Gross}, std::pair{5, Discount}}) {
        g->setCurrentCell(row - 1, col);
        EXPECT_TRUE(w.txtEntry->isHidden()) << row << "," << col;
        EXPECT_EQ(w.txtEntry->text(), "0.00");
    }
    // Typed without Enter and left: nothing is written.
    g->setCurrentCell(1, Discount);
    w.txtEntry->setText("5");
    g->setCurrentCell(2, Discount);
    // The cell that was left keeps its 100.00, the total does not move, and the editor has already
    // loaded the 40.00 of the cell it went to.
    EXPECT_EQ(FlexText(g, 2, Discount), "100.00");
    EXPECT_EQ(w.txtDiscount->text(), "440.00");
    EXPECT_EQ(w.txtEntry->text(), "40.00");
}

TEST_F(DiscountEditorTest, EnterBeforeADepartmentRowOrOnTheLastRowClosesTheEditor) {
    // Enter on the last item row has nowhere to go on to, either because the next row is empty or
    // because there is none. In both cases the value is written first and the editor then closes,
    // with its text and tag back at 0.00.
    for (bool trailingRow : {true, false}) {
        SCOPED_TRACE(trailingRow ? "row followed by the empty row" : "last row");
        W& w = editable(trailingRow);
        enter(w, 4, Discount, "200");
        EXPECT_EQ(FlexText(w.grdSeniorDiscount, 4, Discount), "200.00");
        EXPECT_TRUE(w.txtEntry->isHidden());
        EXPECT_EQ(w.txtEntry->text(), "0.00");
        EXPECT_EQ(W::Tag(w.txtEntry), "0.00");
    }
}

TEST_F(DiscountEditorTest, TheTotalIsRecomputedFromTheGridOnlyWhenItDiffers) {
    W& w = editable();
    enter(w, 2, Discount, "1000");
    EXPECT_EQ(w.txtDiscount->text(), "1340.00");
    // An edit writes the total without grouping, while a recomputation writes 1,340.00. That the
    // text is still 1340.00 shows that the box was left alone because the sums agreed.
    w.ComputeTotalDiscount();
    EXPECT_EQ(w.txtDiscount->text(), "1340.00") << "equal: the text keeps its form";
    EXPECT_EQ(w.txtProfDiscount->text(), "300.00");
    // The total is made wrong on purpose, so that the recomputation further down has a difference
    // to act on.
    w.txtDiscount->setText("0.00");
    // A PHIC edit on the doctor's row recomputes its discount but not the doctors' box.
    enter(w, 4, PHIC, "100");
    // The cell is written directly, past the editor, so no total follows by itself. The
    // recomputation then takes 1000 + 40 + 290 = 1,330 from the grid and brings the doctors' box
    // and the stored doctors' figure to 290.
    SetFlexText(w.grdSeniorDiscount, 4, Discount, "290.00");
    w.ComputeTotalDiscount();
    EXPECT_EQ(w.txtDiscount->text(), "1,330.00");
    EXPECT_EQ(w.txtProfDiscount->text(), "290.00");
    EXPECT_EQ(MoneyFigures::AmountText(w.mProfDiscount), "290.00");
}

}  // namespace
}  // namespace ar::test

namespace ar::test {
namespace {

// These tests cover the run that splits the items over three further grids, each with its own
// total box.
class DiscountSectionTest : public DiscountTest {
protected:
    // At CALOZ, Go for the type with Per Item ticked, then Sub Per Item ticked.
    frmDiscountComputation& sections(const QString& code, const QString& rate = "5") {
        // The order matters. The client name comes before the window, Go before the ticks so that
        // a type has been accepted, and the rate before the last tick, because ticking Sub Per
        // Item computes at once with whatever the box holds.
        gClientName = "CALOZ";
        frmDiscountComputation& w = window();
        choose(w, code);
        w.cmdGo_Click();
        w.txtRate->setText(rate);
        w.chkPerItem->setChecked(true);
        w.chkSubPerItem->setChecked(true);
        return w;
    }
};

TEST_F(DiscountSectionTest, TickingComputesTheThreeSectionsAndTotalsTheirBoxes) {
    // The rate is as high as 90 so that at least one section passes a thousand and shows a comma.
    // A reading of the box that stopped at the comma would then give a wrong total, which a small
    // rate would not reveal.
    frmDiscountComputation& w = sections("PW", "90");
    EXPECT_FALSE(w.Frame2->isHidden());
    EXPECT_TRUE(scripted->messages().isEmpty()) << scripted->lastMessage().text.toStdString();
    // The box holds a percentage and the member a fraction, so 90 becomes 0.9.
    EXPECT_DOUBLE_EQ(w.mDiscountRate, 0.9);
    double sum = 0;
    bool grouped = false;
    for (QLineEdit* box : {w.txtDiscountCS, w.txtDiscountPH, w.txtDiscountProc}) {
        sum += TypedFigure(box->text());
        grouped = grouped || box->text().contains(',');
    }
    ASSERT_TRUE(grouped) << "a section total of a thousand or more";
    EXPECT_GT(sum, 1000);
    EXPECT_EQ(w.txtDiscount->text(), vb::Format(sum, "#,##0.00"));
    // More than two rows means more than the heading and a single line, so the section was really
    // filled.
    EXPECT_GT(FlexRows(w.grdSeniorDiscountPH), 2);
    // Once the sections are computed, the type list and Compute are locked.
    EXPECT_FALSE(w.cmbDiscount->isEnabled());
    EXPECT_FALSE(w.cmdCompute->isEnabled());

    // A section on show: its grid alone, and no editor over it.
    w.grdSeniorDiscount->setCurrentCell(1, 6);
    w.optMeds->click();
    for (QTableWidget* g : {w.grdSeniorDiscount, w.grdSeniorDiscountCS, w.grdSeniorDiscountProc}) EXPECT_TRUE(g->isHidden());
    EXPECT_FALSE(w.grdSeniorDiscountPH->isHidden());
    // Column 6 would open the editor in the main grid on an item row; in a section's grid it stays
    // closed.
    w.grdSeniorDiscountPH->setCurrentCell(1, 6);
    EXPECT_TRUE(w.txtEntry->isHidden());

    // Unticking hides the options and leaves the grid and totals.
    const QString total = w.txtDiscount->text();
    // The total is taken just before unticking, so the comparison shows that unticking neither
    // clears nor recomputes it.
    w.chkSubPerItem->setChecked(false);
    EXPECT_TRUE(w.Frame2->isHidden());
    EXPECT_FALSE(w.grdSeniorDiscountPH->isHidden());
    EXPECT_EQ(w.txtDiscount->text(), total);
}

// The senior type is computed at 0.2 whatever the rate box holds; every run takes the type
// Go accepted, not the entry the list shows.
TEST_F(DiscountSectionTest, TheRunsTakeTheTypeGoAccepted) {
    frmDiscountComputation& w = sections("CF", "90");
    EXPECT_DOUBLE_EQ(w.mDiscountRate, 0.2);
    EXPECT_EQ(w.mDiscountCode, "CF");
    w.chkSubPerItem->setChecked(false);
    // The run has locked the list, so it is enabled by hand to show another type without pressing
    // Go. The box then says EM while the accepted type is still CF.
    w.cmbDiscount->setEnabled(true);
    choose(w, "EM");
    // The log is emptied just before the second tick, so that the check on 'EM' covers that run's
    // statements alone.
    db.ClearLog();
    w.chkSubPerItem->setChecked(true);
    EXPECT_EQ(w.mDiscountCode, "CF");
    EXPECT_EQ(w.lblDiscount->text(), "TOTAL COMPUTED SENIOR CITIZEN");
    for (const QString& s : db.Log()) EXPECT_FALSE(s.contains("'EM'")) << s.toStdString();
}

TEST_F(DiscountSectionTest, WithoutATypeEachOfTheFourRunsAsks) {
    gClientName = "CALOZ";
    frmDiscountComputation& w = window();
    // No type has been accepted, since Go was never pressed. Each run asks on its own and the
    // first does not stop the others, which gives four equal messages, and the total stays at
    // 0.00.
    w.chkSubPerItem->setChecked(true);
    ASSERT_EQ(scripted->messages().size(), 4);
    for (const auto& m : scripted->messages()) EXPECT_EQ(m.text, "Please select discount type.");
    EXPECT_EQ(w.txtDiscount->text(), "0.00");
}

}  // namespace
}  // namespace ar::test
