// The grid on screen, driven by keys and clicks as a person works it: Enter runs each
// column's rule and moves on, a text left by a click is checked too (a quantity is kept as
// typed), and the window's total and buttons follow the lines.
#include "TransactionTestSupport.h"
#include "platform/vb/Format.h"
#include "support/BoxLengthCheck.h"

#include <QApplication>
#include <QTableView>

namespace ar::test {
namespace {

class TransactionGrid : public TransactionTest {
protected:
    // Shows the window for the admission and runs `work` on it while it is open.
    void whileShown(const std::function<void(frmTransactionEntry&)>& work) {
        scripted->onModal("frmTransactionEntry", [&](QWidget* shown) {
            auto* w = static_cast<frmTransactionEntry*>(shown);
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            work(*w);
        });
        frmTransactionEntry& w = frmTransactionEntry::instance();
        w.HospNum("100001");
        w.AdmissionNumber("26001");
        w.FormType("Transaction Entry");
        w.ShowModal();
    }

    static void type(frmTransactionEntry& w, const QString& text) {
        QLineEdit* box = w.txtRevenueEntry;
        ASSERT_TRUE(box->isVisible());
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    static void press(frmTransactionEntry& w) { QTest::keyClick(w.txtRevenueEntry, Qt::Key_Return); }

    static void click(frmTransactionEntry& w, int row, int col) {
        QTableView* view = w.grdRevenueEntry->grdGrid;
        const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
};

TEST_F(TransactionGrid, EnterMovesThroughALineAndTheTotalFollows) {
    whileShown([](frmTransactionEntry& w) {
        ctlGrid& grid = *w.grdRevenueEntry;
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), colDeptCode);
        EXPECT_FALSE(w.cmdOptions[0]->isEnabled());
        type(w, "lb");
        EXPECT_EQ(grid.GetText(1, colDeptCode), "LB");
        EXPECT_EQ(grid.GetText(1, colDescription), "LABORATORY");
        EXPECT_EQ(grid.Col(), colItemCode);
        type(w, "LB001");
        EXPECT_EQ(grid.Col(), colDocNum);
        EXPECT_TRUE(w.cmdOptions[0]->isEnabled());
        press(w);
        EXPECT_EQ(grid.Col(), colQuantity);
        EXPECT_EQ(w.txtRevenueEntry->text(), "1");
        type(w, "2");
        EXPECT_EQ(grid.GetText(1, colQuantity), "2");
        EXPECT_EQ(grid.GetText(1, colAmount), "550.00");
        EXPECT_EQ(w.txtGross->text(), "550.00");
        EXPECT_EQ(grid.Col(), colAmount);
        // From Amount, Enter goes on to the line's account, which shows to the right at the
        // grid's width with the columns before it, then to the next line.
        press(w);
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), colAccountNum);
        for (int c = colAmount + 1; c < grid.Cols(); ++c) EXPECT_GT(grid.GetColWidth(c), 0) << c;
        EXPECT_TRUE(w.txtRevenueEntry->isVisible());
        EXPECT_TRUE(grid.grdGrid->viewport()->rect().intersects(
            grid.grdGrid->visualRect(grid.grdGrid->model()->index(0, colAccountNum - 1))))
            << "scrolled into view";
        press(w);
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.Col(), colDeptCode);
        EXPECT_EQ(w.Lines().Text(1, colAmount), "550.00");
    });
}

// Each opening takes what is typed at once into the first line's Dept. Code, whatever the
// opening before left: here a correction left by Esc with the box open on its Amount.
TEST_F(TransactionGrid, EachOpeningStartsTypingInTheFirstDeptCode) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, "
           "AccountNum) VALUES ('26001', '100001', 'C12AR', 'LB', 'LB001', 2, 550, '03/01/2026', 'D', 'HMO001')");
    const auto open = [this](const QString& formType, const std::function<void(frmTransactionEntry&)>& work) {
        scripted->onModal("frmTransactionEntry", [&](QWidget* shown) {
            auto* w = static_cast<frmTransactionEntry*>(shown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            ASSERT_EQ(QApplication::focusWidget(), w->txtRevenueEntry);
            EXPECT_EQ(w->grdRevenueEntry->Row(), 1);
            EXPECT_EQ(w->grdRevenueEntry->Col(), colDeptCode);
            EXPECT_EQ(w->txtRevenueEntry->text(), "");
            work(*w);
        });
        frmTransactionEntry& w = frmTransactionEntry::instance();
        w.HospNum("100001");
        w.AdmissionNumber("26001");
        w.FormType(formType);
        w.ShowModal();
    };
    const auto keys = [](const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    open("Transaction Correction Entry", [&](frmTransactionEntry& w) {
        keys("LB");
        ASSERT_EQ(w.grdRevenueEntry->Col(), colAmount);
        ASSERT_EQ(w.txtRevenueEntry->text(), "550.00");
        // Esc in the cell editor closes the window at once, without the Cancel's question.
        scripted->clearMessages();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(scripted->messages().isEmpty());
        EXPECT_FALSE(w.isVisible());
    });
    for (int opening = 2; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        open("Transaction Entry", [&](frmTransactionEntry& w) {
            keys("RM");
            EXPECT_EQ(w.Lines().Text(1, colDeptCode), "RM");
            EXPECT_EQ(w.Lines().Text(1, colAmount), "");
            EXPECT_EQ(w.grdRevenueEntry->GetText(1, colAmount), "");
            EXPECT_EQ(w.grdRevenueEntry->Col(), colDocNum);
        });
    }
}

TEST_F(TransactionGrid, TextLeftByAClickIsCheckedAndAClickStartsALineAtItsDeptCode) {
    whileShown([this](frmTransactionEntry& w) {
        ctlGrid& grid = *w.grdRevenueEntry;
        QTest::keyClicks(w.txtRevenueEntry, "RM");
        click(w, 3, colQuantity);   // an empty cell of an unstarted line
        EXPECT_EQ(w.Lines().Text(1, colDescription), "ROOM AND BOARD");
        EXPECT_EQ(w.Lines().ValidatedDeptCode(1), "RM");
        EXPECT_EQ(grid.Row(), 3);
        EXPECT_EQ(grid.Col(), colDeptCode);
        // A code that does not exist keeps the box where it is.
        scripted->onModal("frmSearchRevenueCode", [](QWidget* list) { list->close(); });
        QTest::keyClicks(w.txtRevenueEntry, "QQ");
        click(w, 5, colDeptCode);
        EXPECT_EQ(grid.Row(), 3);
        EXPECT_TRUE(w.txtRevenueEntry->isVisible());
        EXPECT_EQ(w.txtRevenueEntry->text(), "QQ");
    });
}

// A quantity typed over a line's amount: Enter runs the column's rule, which works the amount
// out from the price; Tab or a click leave the quantity as typed and the amount as it stood.
// The line is posted as it then shows. The Quantity cell always opens at 1.
TEST_F(TransactionGrid, AQuantityLeftWithoutEnterStaysAsTyped) {
    enum class Out { Enter, Tab, Click };
    const struct {
        const char* way;
        Out out;
        const char *amount, *total, *posted;  // the line's amount and the window's total; quantity|amount posted
    } ways[] = {
        {"Enter", Out::Enter, "825.00", "825.00", "3|825.00"},
        {"Tab", Out::Tab, "250.00", "250.00", "3|250.00"},
        {"a click", Out::Click, "250.00", "250.00", "3|250.00"},
    };
    for (const auto& c : ways) {
        SCOPED_TRACE(c.way);
        db.Run("DELETE FROM Billing..tbBillDailyBill");
        whileShown([&](frmTransactionEntry& w) {
            ctlGrid& grid = *w.grdRevenueEntry;
            type(w, "LB");
            type(w, "LB001");  // 275.00 at the admission's rate
            // The item's list has come and gone: the window is the active one again.
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            press(w);          // no document number
            ASSERT_EQ(grid.Col(), colQuantity);
            press(w);  // 1
            ASSERT_EQ(grid.GetText(1, colAmount), "275.00");
            type(w, "250");
            ASSERT_EQ(grid.Col(), colAccountNum);
            click(w, 1, colQuantity);
            ASSERT_EQ(grid.Col(), colQuantity);
            EXPECT_EQ(w.txtRevenueEntry->text(), "1");
            EXPECT_EQ(w.Lines().Text(1, colQuantity), "1");
            w.txtRevenueEntry->selectAll();
            QTest::keyClicks(w.txtRevenueEntry, "3");
            switch (c.out) {
            case Out::Enter: press(w); break;
            case Out::Tab:
                ASSERT_TRUE(w.txtRevenueEntry->hasFocus());
                QTest::keyClick(w.txtRevenueEntry, Qt::Key_Tab);
                EXPECT_FALSE(w.txtRevenueEntry->isVisible());
                break;
            case Out::Click: click(w, 2, colDeptCode); break;
            }
            EXPECT_EQ(grid.GetText(1, colQuantity), "3");
            EXPECT_EQ(w.Lines().Text(1, colQuantity), "3");
            EXPECT_EQ(grid.GetText(1, colAmount), c.amount);
            EXPECT_EQ(w.txtGross->text(), c.total);
            w.cmdOptions[0]->click();
        });
        EXPECT_EQ(scripted->lastMessage().text, "Data has been successfully saved!");
        Recordset rs = db.Execute("SELECT Quantity, Amount FROM Billing..tbBillDailyBill WHERE IDNum = '26001' AND RevenueID = 'LB'");
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(vb::Format(rs.Fields("Quantity"), "0") + "|" + vb::Format(rs.Fields("Amount"), "0.00"), c.posted);
    }
}

// In a correction the quantity taken back is at most the quantity posted, however the cell is
// left; the cell opens at 1 and is given back to it.
TEST_F(TransactionGrid, ACorrectionRefusesMoreUnitsThanPostedOnEveryWayOut) {
    db.Run("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr, "
           "AccountNum) VALUES ('26001', '100001', 'C12AR', 'LB', 'LB001', 2, 550, '03/01/2026', 'D', 'HMO001')");
    scripted->onModal("frmTransactionEntry", [&](QWidget* shown) {
        auto& w = *static_cast<frmTransactionEntry*>(shown);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        type(w, "LB");
        ASSERT_EQ(w.grdRevenueEntry->Col(), colAmount);
        for (const bool byClick : {true, false}) {
            SCOPED_TRACE(byClick ? "a click" : "Tab");
            click(w, 1, colQuantity);
            EXPECT_EQ(w.txtRevenueEntry->text(), "1");
            w.txtRevenueEntry->selectAll();
            QTest::keyClicks(w.txtRevenueEntry, "5");
            scripted->clearMessages();
            if (byClick) click(w, 1, colAmount);
            else QTest::keyClick(w.txtRevenueEntry, Qt::Key_Tab);
            EXPECT_EQ(scripted->lastMessage().text, "Sorry you are not allowed to cancel more than you have posted!");
            EXPECT_EQ(w.Lines().Text(1, colQuantity), "1");
        }
        // Within what was posted, the quantity is kept as typed.
        w.txtRevenueEntry->selectAll();
        QTest::keyClicks(w.txtRevenueEntry, "2");
        click(w, 1, colAmount);
        EXPECT_EQ(w.Lines().Text(1, colQuantity), "2");
        EXPECT_EQ(w.Lines().Text(1, colAmount), "550.00");
        w.close();
    });
    frmTransactionEntry& w = frmTransactionEntry::instance();
    w.HospNum("100001");
    w.AdmissionNumber("26001");
    w.FormType("Transaction Correction Entry");
    w.ShowModal();
}

TEST_F(TransactionGrid, TheGridNeverGrowsBeyondFifteenLines) {
    whileShown([this](frmTransactionEntry& w) {
        ctlGrid& grid = *w.grdRevenueEntry;
        click(w, 15, colDeptCode);
        type(w, "RM");
        w.Lines().SetText(15, colAccountNum, "HMO001");
        w.ShowLines();
        grid.SetCol(colAccountNum);
        grid.ShowEntry();
        press(w);
        EXPECT_EQ(scripted->lastMessage().text, "Data entry is limited to 15 items only.");
        EXPECT_EQ(grid.Rows(), 16);
        EXPECT_EQ(grid.Row(), 15);
    });
}

// The boxes whose text is saved with the lines hold no more than the columns they go to: the
// header's account and room, and the document number typed on a line.
TEST_F(TransactionGrid, EachSavedBoxHoldsItsColumn) {
    const char* const lines = "Billing..tbBillDailyBill";
    ExpectBoxesHoldTheirColumns([](const QString&) -> QWidget* { return &frmTransactionEntry::instance(); },
                                {{"frmTransactionEntry", "txtAccount_0", lines, "AccountNum"},
                                 {"frmTransactionEntry", "txtOriginalRoom", lines, "RoomID"}});
    whileShown([&](frmTransactionEntry& w) {
        type(w, "LB");
        type(w, "LB001");
        ASSERT_EQ(w.grdRevenueEntry->Col(), colDocNum);
        EXPECT_EQ(w.txtRevenueEntry->maxLength(), ColumnLength(lines, "RefNum"));
    });
}

}  // namespace
}  // namespace ar::test
