#include "shell/ctlGrid.h"
#include "shell/GridColumns.h"
#include "shell/ModKeys.h"

#include "platform/vb/VbError.h"
#include "shell/Twips.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>

using ar::ctlGrid;

namespace {

// A window holding one text box and, after it in the tab order, the grid, as an entry
// window has them; it records the grid's events and lets a test answer the cancelable ones.
struct Harness {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* other = nullptr;
    ctlGrid* grid = nullptr;

    int validates = 0, afters = 0, browses = 0, f1s = 0, focusEntries = 0, enterCells = 0;
    std::function<bool()> refuseEntry;  // answers ValidateEntry's Cancel
    std::function<bool()> skipCell;     // answers EnterCell's Cancel
    std::function<void()> onAfterValidate;
    std::function<void()> onBrowse;

    explicit Harness(int cols = 4, int rows = 3) {
        auto* layout = new QVBoxLayout(window.get());
        other = new QLineEdit(window.get());
        other->setObjectName(QStringLiteral("txtOther"));
        grid = new ctlGrid(window.get());
        layout->addWidget(other);
        layout->addWidget(grid);
        grid->SetCols(cols);
        grid->SetRows(rows);
        for (int c = 1; c < cols; ++c) grid->SetText(0, c, QStringLiteral("Col %1").arg(c));

        QObject::connect(grid, &ctlGrid::ValidateEntry, [this](bool& Cancel) {
            ++validates;
            if (refuseEntry) Cancel = refuseEntry();
        });
        QObject::connect(grid, &ctlGrid::EnterCell, [this](bool& Cancel) {
            ++enterCells;
            if (skipCell) Cancel = skipCell();
        });
        QObject::connect(grid, &ctlGrid::AfterValidate, [this] {
            ++afters;
            if (onAfterValidate) onAfterValidate();
        });
        QObject::connect(grid, &ctlGrid::Browse, [this] {
            ++browses;
            if (onBrowse) onBrowse();
        });
        QObject::connect(grid, &ctlGrid::KeyDownF1, [this] { ++f1s; });
        QObject::connect(grid, &ctlGrid::FocusEntry, [this] { ++focusEntries; });

        window->resize(520, 320);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QRect cellRect(int row, int col) const {
        return grid->grdGrid->visualRect(grid->grdGrid->model()->index(row - 1, col - 1));
    }
    void click(int row, int col) {
        QTest::mouseClick(grid->grdGrid->viewport(), Qt::LeftButton, {}, cellRect(row, col).center());
    }
    void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    // The entry box is open, has the focus and covers the cell (less the button, if any).
    bool editing(int row, int col) const {
        return grid->txtEntry->isVisible() && grid->txtEntry->hasFocus() && grid->Row() == row
               && grid->Col() == col && grid->txtEntry->geometry().topLeft() == cellRect(row, col).topLeft();
    }
    bool entryOpen() const { return grid->txtEntry->isVisible(); }
};

}  // namespace

// ---- typing and committing -----------------------------------------------------------

TEST(ctlGridEntry, TypingIntoACellStoresItAndMovesToTheNextCell) {
    Harness h;
    h.grid->SetText(1, 2, QStringLiteral("old"));
    h.click(1, 1);
    ASSERT_TRUE(h.editing(1, 1));
    h.type(QStringLiteral("abc"));
    h.press(Qt::Key_Return);

    EXPECT_EQ(h.grid->GetText(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(h.validates, 1);
    EXPECT_EQ(h.afters, 1);
    ASSERT_TRUE(h.editing(1, 2));
    EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("old"));
    EXPECT_EQ(h.grid->txtEntry->selectedText(), QStringLiteral("old"));  // typing replaces it

    h.type(QStringLiteral("new"));
    h.press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(h.grid->GetText(1, 2), QStringLiteral("new"));
    EXPECT_TRUE(h.editing(1, 3));
}

// The control used to refuse, silently, the very first attempt to leave the entry box.
TEST(ctlGridEntry, FirstLeaveAfterCreationIsStored) {
    {
        Harness h;
        h.click(1, 1);
        h.type(QStringLiteral("first"));
        h.press(Qt::Key_Return);
        EXPECT_EQ(h.grid->GetText(1, 1), QStringLiteral("first"));
        EXPECT_EQ(h.afters, 1);
        EXPECT_TRUE(h.editing(1, 2));
    }
    {
        Harness h;
        h.click(2, 3);
        h.type(QStringLiteral("away"));
        QTest::mouseClick(h.other, Qt::LeftButton);
        EXPECT_EQ(h.grid->GetText(2, 3), QStringLiteral("away"));
        EXPECT_TRUE(h.other->hasFocus());
        EXPECT_FALSE(h.entryOpen());
    }
}

TEST(ctlGridEntry, NumbersAndDatesAreStoredInTheirFormat) {
    struct Case {
        qint32 filter;
        QString typed;
        bool pasted;
        QString stored;
    };
    const Case cases[] = {
        {ctlGrid::FilterSigned, "1234.5", false, "1,234.50"},
        {ctlGrid::FilterUnsigned, "0.5", false, "0.50"},
        {ctlGrid::FilterSigned, "-3", false, "-3.00"},
        {ctlGrid::FilterUnsigned, "1234567", false, "1,234,567.00"},
        {ctlGrid::FilterDate, "1/2/2024", false, "01/02/2024"},
        {ctlGrid::FilterDate, "12/31/99", false, "12/31/1999"},
        {ctlGrid::FilterDate, "13/45/2024", false, "13/45/2024"},
        {ctlGrid::FilterNone, "1234.5", false, "1234.5"},
        {ctlGrid::FilterUpperCase, "1234.5", false, "1234.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " filter " + std::to_string(c.filter));
        Harness h;
        h.grid->SetColumnFilter(2, c.filter);
        h.click(1, 2);
        if (c.pasted) {
            QApplication::clipboard()->setText(c.typed);
            h.press(Qt::Key_V, Qt::ControlModifier);
        } else {
            h.type(c.typed);
        }
        h.press(Qt::Key_Return);
        EXPECT_EQ(h.grid->GetText(1, 2), c.stored);
    }
}

// A cell already holding an amount: the box opened on it by a double-click, by a click or
// by typing on the current cell holds the value selected, so what is typed replaces it.
TEST(ctlGridEntry, TheBoxOpenedOnAValueReplacesItWithWhatIsTyped) {
    enum class Open { DoubleClick, Click, TypingOnTheGrid };
    struct Case {
        Open open;
        QString typed;
        QString stored;
    };
    const Case cases[] = {
        {Open::DoubleClick, "2000", "2,000.00"},
        {Open::DoubleClick, ".5", "0.50"},
        {Open::Click, "2000", "2,000.00"},
        {Open::TypingOnTheGrid, "2000", "2,000.00"},
        {Open::TypingOnTheGrid, ".5", "0.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " open " + std::to_string(int(c.open)));
        Harness h;
        h.grid->SetColumnFilter(2, ctlGrid::FilterSigned);
        h.grid->SetText(1, 2, QStringLiteral("0.00"));
        const QPoint rightPart = h.cellRect(1, 2).center() + QPoint(h.cellRect(1, 2).width() / 4, 0);
        switch (c.open) {
        case Open::DoubleClick:
            // Qt sends the press, release and double-click; the double-click reaches the
            // box that the first press opened over the cell.
            QTest::mouseClick(h.grid->grdGrid->viewport(), Qt::LeftButton, {}, rightPart);
            ASSERT_TRUE(h.editing(1, 2));
            QTest::mouseDClick(h.grid->txtEntry, Qt::LeftButton, {}, h.grid->txtEntry->rect().center() + QPoint(h.grid->txtEntry->width() / 4, 0));
            break;
        case Open::Click:
            h.click(1, 2);
            break;
        case Open::TypingOnTheGrid:
            h.click(1, 1);
            h.press(Qt::Key_Escape);
            h.grid->SetCol(2);
            h.grid->grdGrid->setFocus();
            break;
        }
        // Key by key to the control that has the focus, as a keyboard sends them: the first
        // key typed on the grid opens the box, which takes the keys after it.
        for (const QChar key : c.typed) h.type(QString(key));
        h.press(Qt::Key_Return);
        EXPECT_EQ(h.grid->GetText(1, 2), c.stored);
    }
}

// Text that is not a number, pasted into a number column, is refused with a message
// naming the column; the box stays open with the text and nothing is stored as 0.
TEST(ctlGridEntry, ANumberColumnRefusesWhatIsNotANumberNamingTheColumn) {
    struct Case {
        qint32 filter;
        QString pasted;
        QString message;  // empty: stored
    };
    const Case cases[] = {
        {ctlGrid::FilterSigned, "abc", "Please enter a numeric value for Col 2!"},
        {ctlGrid::FilterSigned, "1.2+3", "Please enter a numeric value for Col 2!"},
        {ctlGrid::FilterUnsigned, "-5", "Col 2 cannot be less than zero!"},
        {ctlGrid::FilterSigned, "-5", ""},
        {ctlGrid::FilterUnsigned, "1,500.5", ""},
        {ctlGrid::FilterUnsigned, "12a34.5b", "Please enter a numeric value for Col 2!"},
        {ctlGrid::FilterSigned, "1234567890123456.78", "Col 2 cannot be more than 922,337,203,685,477.58!"},
        {ctlGrid::FilterUnsigned, "9999999999999999999", "Col 2 cannot be more than 922,337,203,685,477.58!"},
        // The cell keeps two decimals: a third is told, not rounded away.
        {ctlGrid::FilterSigned, "100.125", "Col 2 cannot have more than 2 decimals!"},
        {ctlGrid::FilterUnsigned, "0.005", "Col 2 cannot have more than 2 decimals!"},
        {ctlGrid::FilterSigned, "100.12", ""},
        {ctlGrid::FilterSigned, "1e3", "Please enter a numeric value for Col 2!"},
        {ctlGrid::FilterSigned, "1,2,3", "Please enter a numeric value for Col 2!"},
        {ctlGrid::FilterUnsigned, "1,2", "Please enter a numeric value for Col 2!"},
        {ctlGrid::FilterSigned, "(100.00)", "Please enter a numeric value for Col 2!"},
        {ctlGrid::FilterUnsigned, "5'", "Please enter a numeric value for Col 2!"},
        {ctlGrid::FilterSigned, "$5", "Please enter a numeric value for Col 2!"},
    };
    for (const bool typed : {false, true})
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString() + (typed ? " typed" : " pasted"));
        ar::ScriptedUi& ui = ar::ScriptedUi::install();
        Harness h;
        h.grid->SetColumnFilter(2, c.filter);
        h.click(1, 2);
        if (typed) {
            h.type(c.pasted);
        } else {
            QApplication::clipboard()->setText(c.pasted);
            h.press(Qt::Key_V, Qt::ControlModifier);
        }
        h.press(Qt::Key_Return);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui.messages().isEmpty());
            EXPECT_EQ(h.validates, 1);
            continue;
        }
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages().front().text, c.message);
        EXPECT_EQ(h.validates, 0);  // the host never sees it
        EXPECT_TRUE(h.editing(1, 2));
        EXPECT_EQ(h.grid->TextEntry(), c.pasted);
        EXPECT_EQ(h.grid->GetText(1, 2), QString());
    }
}

// A column of figures judged by the grid, on every way out of its cell: Enter, Tab, a click
// elsewhere, a click on the window's Save, and Save's shortcut sent through the window's
// shortcut map (which clicks the button without moving the focus out of the box). The save
// reads the cell; it sees the figure typed, or it does not run and the refusal names the
// column, the box keeping the text.
TEST(ctlGridEntry, AFigureIsJudgedWholeOnEveryWayOutOfItsCell) {
    enum class Road { Enter, Tab, ClickAway, ClickSave, SaveShortcut };
    const std::pair<Road, const char*> roads[] = {{Road::Enter, "Enter"},
                                                  {Road::Tab, "Tab"},
                                                  {Road::ClickAway, "click away"},
                                                  {Road::ClickSave, "click on Save"},
                                                  {Road::SaveShortcut, "Alt+S"}};
    struct Case {
        QString typed;
        QString refusal;  // empty: taken
    };
    const Case cases[] = {
        {"250.00", ""},
        {"1,234.56", ""},
        {"12.345", "Col 2 cannot have more than 2 decimals!"},
        {"1e3", "Please enter a numeric value for Col 2!"},
        {"(100.00)", "Please enter a numeric value for Col 2!"},
        {"922,337,203,685,477.59", "Col 2 cannot be more than 922,337,203,685,477.58!"},
    };
    for (const auto& [road, roadName] : roads)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + ", " + roadName);
        ar::ScriptedUi& ui = ar::ScriptedUi::install();
        Harness h;
        ar::NumberRule rule = ar::AmountCellRule();
        h.grid->SetColumnRule(2, rule);
        h.grid->SetText(1, 2, QStringLiteral("100.00"));
        auto* save = new QPushButton(QStringLiteral("&Save"), h.window.get());
        h.window->layout()->addWidget(save);
        save->show();
        QStringList saved;
        QObject::connect(save, &QPushButton::clicked, [&] { saved << h.grid->GetText(1, 2); });
        h.click(1, 2);
        ASSERT_TRUE(h.editing(1, 2));
        h.type(c.typed);
        switch (road) {
        case Road::Enter: h.press(Qt::Key_Return); break;
        case Road::Tab: h.press(Qt::Key_Tab); break;
        case Road::ClickAway: QTest::mouseClick(h.other, Qt::LeftButton); break;
        case Road::ClickSave: QTest::mouseClick(save, Qt::LeftButton); break;
        case Road::SaveShortcut: h.press(Qt::Key_S, Qt::AltModifier); break;
        }
        const bool saves = road == Road::ClickSave || road == Road::SaveShortcut;
        // A shortcut clicks its button as a press shown for a moment, then released.
        if (road == Road::SaveShortcut && c.refusal.isEmpty()) QTest::qWaitFor([&] { return !saved.isEmpty(); }, 1000);
        else QTest::qWait(road == Road::SaveShortcut ? 150 : 0);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(ui.messages().isEmpty());
            EXPECT_EQ(h.grid->GetText(1, 2), c.typed);
            EXPECT_EQ(saved, saves ? QStringList{c.typed} : QStringList{});
            EXPECT_FALSE(h.editing(1, 2));  // Enter moves on to the next cell
            continue;
        }
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages().front().text, c.refusal);
        EXPECT_TRUE(saved.isEmpty()) << "the save did not run";
        EXPECT_TRUE(h.editing(1, 2));
        EXPECT_EQ(h.grid->TextEntry(), c.typed);
        EXPECT_EQ(h.grid->GetText(1, 2), QStringLiteral("100.00"));
        EXPECT_EQ(h.validates, 0);  // the host never sees it
    }
}

// A save reads the cells through their columns' rules: a cell holding what its rule refuses,
// however it got there, is named in the rule's words and made the current cell; text columns
// and blanks pass.
TEST(ctlGridEntry, ASaveFindsTheFirstStoredFigureItsRuleRefuses) {
    Harness h;
    h.grid->SetColumnRule(2, ar::AmountCellRule());
    h.grid->SetColumnFilter(3, ctlGrid::FilterSigned);
    h.grid->SetText(1, 1, QStringLiteral("12 34"));  // a text column
    h.grid->SetText(1, 2, QStringLiteral("1,234.50"));
    h.grid->SetText(1, 3, QString());
    EXPECT_EQ(h.grid->StoredFiguresRefusal(), QString());
    const struct {
        int row, col;
        const char* text;
        const char* refusal;
    } cases[] = {
        {2, 2, "12 34", "Please enter a numeric value for Col 2!"},
        {1, 3, "5-", "Please enter a numeric value for Col 3!"},
        {2, 3, "922,337,203,685,477.59", "Col 3 cannot be more than 922,337,203,685,477.58!"},
        {2, 2, "-5", "Col 2 cannot be less than zero!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        h.grid->SetText(c.row, c.col, QString::fromLatin1(c.text));
        EXPECT_EQ(h.grid->StoredFiguresRefusal(), QString::fromLatin1(c.refusal));
        EXPECT_EQ(h.grid->Row() * 10 + h.grid->Col(), c.row * 10 + c.col);
        h.grid->SetText(c.row, c.col, QString());
    }
}

// Cancel's shortcut, like a click on it, drops the open entry unchecked: a refused figure
// never keeps the clerk from leaving.
TEST(ctlGridEntry, CancelsShortcutDropsTheOpenEntry) {
    ar::ScriptedUi& ui = ar::ScriptedUi::install();
    Harness h;
    h.grid->SetColumnRule(2, ar::AmountCellRule());
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), h.window.get());
    h.window->layout()->addWidget(cancel);
    cancel->show();
    int cancelled = 0;
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancelled; });
    h.click(1, 2);
    h.type(QStringLiteral("1e3"));
    h.press(Qt::Key_C, Qt::AltModifier);
    QTest::qWaitFor([&] { return cancelled > 0; }, 1000);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(h.entryOpen());
    EXPECT_EQ(h.grid->GetText(1, 2), QString());
}

TEST(ctlGridEntry, KeyFiltersRefuseAndUpperCase) {
    struct Case {
        qint32 filter;
        QString cell;  // the cell's text when the box opens on it (all selected)
        QString keys;
        QString box;
    };
    const Case cases[] = {
        {ctlGrid::FilterNone, "", "a.b-c/'", "a.b-c/'"},
        {ctlGrid::FilterUpperCase, "", "abc d-1", "ABC D-1"},
        // A column of figures takes every key: its rule judges the whole text when it is
        // stored ("1,2" is refused there, never taken as 12).
        {ctlGrid::FilterSigned, "", "-1x2.3.4 5", "-1x2.3.4 5"},
        {ctlGrid::FilterUnsigned, "", "1,2", "1,2"},
        {ctlGrid::FilterUnsigned, "", "(100.00)", "(100.00)"},
        {ctlGrid::FilterDate, "", "1a2/3-1/2024 ", "12/31/2024 "},
        // A point selected and about to be replaced does not count: ".7" typed over the
        // value is taken whole, not as 7.
        {ctlGrid::FilterSigned, "1.50", ".7", ".7"},
        {ctlGrid::FilterUnsigned, "1.50", "2.5", "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString() + " filter " + std::to_string(c.filter));
        Harness h;
        h.grid->SetColumnFilter(1, c.filter);
        h.grid->SetText(1, 1, c.cell);
        h.click(1, 1);
        h.type(c.keys);
        EXPECT_EQ(h.grid->TextEntry(), c.box);
    }
}

// A window whose keys drop the apostrophe and upper-case letters leaves a column of figures
// every key as typed, for the number rule to judge: "5'" is not taken as 5. Its text
// columns keep the window's rules.
TEST(ctlGridEntry, AWindowsKeyRulesLeaveAColumnOfFiguresWhole) {
    struct Case {
        qint32 filter;
        bool figure;
        QString keys;
        QString box;
    };
    const Case cases[] = {
        {ctlGrid::FilterNone, true, "5'", "5'"},
        {ctlGrid::FilterNone, true, "7'8e", "7'8e"},
        {ctlGrid::FilterSigned, false, "5'", "5'"},
        {ctlGrid::FilterUnsigned, false, "1e3", "1e3"},
        {ctlGrid::FilterNone, false, "o'b", "OB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString() + " filter " + std::to_string(c.filter));
        Harness h;
        ar::InstallKeyFilter(h.window.get(), ar::EntryWindowKeys());
        h.grid->SetColumnFilter(1, c.filter);
        h.grid->SetColumnFigure(1, c.figure);
        h.click(1, 1);
        h.type(c.keys);
        EXPECT_EQ(h.grid->TextEntry(), c.box);
    }
}

// A column held to the length it is saved to takes no more, typed (through the key filter)
// or pasted, and says so; the box keeps the focus and the other columns take any length.
TEST(ctlGridEntry, AColumnsMaxLengthHoldsWhatIsTypedOrPastedInIt) {
    for (const bool paste : {false, true}) {
        SCOPED_TRACE(paste ? "pasted" : "typed");
        ar::ScriptedUi& ui = ar::ScriptedUi::install();
        Harness h;
        h.grid->SetColumnFilter(1, ctlGrid::FilterUpperCase);
        h.grid->SetColumnMaxLength(1, 5);
        h.click(1, 1);
        if (paste) {
            QApplication::clipboard()->setText(QStringLiteral("santiago"));
            h.press(Qt::Key_V, Qt::ControlModifier);
        } else {
            h.type(QStringLiteral("santiago"));
        }
        const QString kept = paste ? QStringLiteral("santi") : QStringLiteral("SANTI");
        EXPECT_EQ(h.grid->TextEntry(), kept);
        ASSERT_FALSE(ui.messages().isEmpty());
        EXPECT_EQ(ui.messages().front().text, "This box holds at most 5 characters; what was typed beyond them was not taken.");
        EXPECT_TRUE(h.editing(1, 1));
        h.press(Qt::Key_Return);
        EXPECT_EQ(h.grid->GetText(1, 1).toUpper(), QStringLiteral("SANTI"));
        ASSERT_TRUE(h.editing(1, 2));
        h.type(QStringLiteral("a remark longer than five"));
        EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("a remark longer than five"));
    }
    Harness h;
    EXPECT_THROW(h.grid->SetColumnMaxLength(4, 5), ar::VbError);
}

TEST(ctlGridEntry, RefusedEntryKeepsTheBoxOpenWithItsText) {
    Harness h;
    h.grid->SetText(1, 1, QStringLiteral("kept"));
    h.refuseEntry = [&] { return h.grid->TextEntry() == QStringLiteral("BAD"); };
    h.click(1, 1);
    h.type(QStringLiteral("BAD"));

    h.press(Qt::Key_Return);
    EXPECT_TRUE(h.editing(1, 1));
    EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("BAD"));

    QTest::mouseClick(h.other, Qt::LeftButton);  // leaving for another control
    EXPECT_TRUE(h.editing(1, 1));
    EXPECT_FALSE(h.other->hasFocus());

    h.click(2, 2);  // another cell of the grid
    EXPECT_TRUE(h.editing(1, 1));

    h.press(Qt::Key_Tab);
    EXPECT_TRUE(h.editing(1, 1));
    EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("BAD"));
    EXPECT_EQ(h.grid->GetText(1, 1), QStringLiteral("kept"));
    EXPECT_EQ(h.afters, 0);
    EXPECT_EQ(h.validates, 4);

    h.grid->txtEntry->selectAll();
    h.type(QStringLiteral("GOOD"));
    h.press(Qt::Key_Return);
    EXPECT_EQ(h.grid->GetText(1, 1), QStringLiteral("GOOD"));
    EXPECT_TRUE(h.editing(1, 2));
}

TEST(ctlGridEntry, EmptyEntryIsValidatedOnlyWhereAsked) {
    for (const bool validateBlank : {false, true}) {
        SCOPED_TRACE(validateBlank);
        Harness h;
        h.grid->ValidateBlank(1, validateBlank);
        h.grid->SetText(1, 1, QStringLiteral("x"));
        h.click(1, 1);
        h.press(Qt::Key_Backspace);
        h.press(Qt::Key_Return);
        EXPECT_EQ(h.validates, validateBlank ? 1 : 0);
        EXPECT_EQ(h.afters, 1);
        EXPECT_EQ(h.grid->GetText(1, 1), QString());
    }
}

TEST(ctlGridEntry, EscCancelsAndTypingOnTheGridStartsAgain) {
    Harness h;
    h.grid->SetText(1, 1, QStringLiteral("was"));
    h.click(1, 1);
    h.type(QStringLiteral("zzz"));
    h.press(Qt::Key_Escape);

    EXPECT_FALSE(h.entryOpen());
    EXPECT_TRUE(h.grid->grdGrid->hasFocus());
    EXPECT_EQ(h.grid->GetText(1, 1), QStringLiteral("was"));
    EXPECT_EQ(h.validates + h.afters, 0);

    h.type(QStringLiteral("q"));  // on the grid itself: the box opens with what was typed
    EXPECT_TRUE(h.editing(1, 1));
    EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("q"));
    h.press(Qt::Key_Return);
    EXPECT_EQ(h.grid->GetText(1, 1), QStringLiteral("q"));
}

TEST(ctlGridEntry, F1InTheBoxRaisesKeyDownF1) {
    Harness h;
    h.click(1, 1);
    h.type(QStringLiteral("ab"));
    h.press(Qt::Key_F1);
    EXPECT_EQ(h.f1s, 1);
    EXPECT_TRUE(h.editing(1, 1));
    EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("ab"));
}

// ---- moving ----------------------------------------------------------------------------

TEST(ctlGridMove, EnterPassesOverLockedColumnsAndAppendsAfterTheLastRow) {
    struct Case {
        std::set<int> locked;
        int row, col;          // where Enter is pressed
        int toRow, toCol;      // where the box opens next
        int rows;              // the row count afterwards
    };
    const Case cases[] = {
        {{2}, 1, 1, 1, 3, 3},
        {{2, 4}, 1, 3, 2, 1, 3},     // the columns after the current one are locked: next row
        {{}, 2, 4, 3, 1, 4},         // last cell of the last row: a row is appended
        {{1, 3}, 2, 4, 3, 2, 4},
        {{3, 4}, 2, 2, 3, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.row << "," << c.col);
        Harness h(5, 3);
        for (int col : c.locked) h.grid->SetColumnLock(col, true);
        h.click(c.row, c.col);
        ASSERT_TRUE(h.editing(c.row, c.col));
        h.press(Qt::Key_Return);
        EXPECT_TRUE(h.editing(c.toRow, c.toCol));
        EXPECT_EQ(h.grid->Rows(), c.rows);
    }
}

// A grid of a fixed number of lines: Enter on the last cell of the last row stays there.
TEST(ctlGridMove, WithoutAppendingTheLastCellKeepsTheBox) {
    Harness h(5, 3);
    h.grid->SetAppendRows(false);
    h.click(2, 4);
    h.type(QStringLiteral("x"));
    h.press(Qt::Key_Return);
    EXPECT_TRUE(h.editing(2, 4));
    EXPECT_EQ(h.grid->Rows(), 3);
    EXPECT_EQ(h.grid->GetText(2, 4), QStringLiteral("x"));
}

// Locking every column while an entry is committed used to send the advance looking for
// an unlocked column on ever new rows, for ever.
TEST(ctlGridMove, AdvanceStopsWhenNoColumnCanBeEntered) {
    Harness h(4, 3);
    bool ranAway = false;
    QObject::connect(h.grid->grdGrid->model(), &QAbstractItemModel::rowsInserted, [&] {
        if (h.grid->Rows() > 50 && !ranAway) {
            ranAway = true;
            h.grid->SetColumnLock(1, false);  // lets a runaway advance end, so the test can fail
        }
    });
    h.onAfterValidate = [&] {
        for (int c = 1; c < h.grid->Cols(); ++c) h.grid->SetColumnLock(c, true);
    };
    h.click(2, 1);
    h.type(QStringLiteral("x"));
    h.press(Qt::Key_Return);

    EXPECT_FALSE(ranAway);
    EXPECT_EQ(h.grid->Rows(), 3);
    EXPECT_EQ(h.grid->Row(), 2);
    EXPECT_EQ(h.grid->Col(), 1);
    EXPECT_EQ(h.grid->GetText(2, 1), QStringLiteral("x"));
    EXPECT_FALSE(h.entryOpen());
}

TEST(ctlGridMove, EnterCellCancelSkipsCells) {
    Harness h(4, 4);
    h.skipCell = [&] { return h.grid->Row() == 2; };
    h.click(1, 3);
    h.press(Qt::Key_Return);
    EXPECT_TRUE(h.editing(3, 1));  // all of row 2 passed over

    h.click(2, 2);
    EXPECT_FALSE(h.entryOpen());
    EXPECT_EQ(h.focusEntries, 2);  // only the cells actually opened
}

TEST(ctlGridMove, SetNextColumnFromTheCommitChoosesTheNextCellOnce) {
    struct Case {
        int next;
        std::set<int> locked;
        int toRow, toCol;      // where that commit lands
        int thenRow, thenCol;  // where the following Enter lands
    };
    const Case cases[] = {
        {3, {}, 1, 3, 1, 4},
        {3, {3}, 1, 4, 2, 1},
        {4, {4}, 2, 1, 2, 2},  // past the last column: the next row
        {1, {}, 1, 1, 1, 2},   // back to the start of the same row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        Harness h(5, 3);
        for (int col : c.locked) h.grid->SetColumnLock(col, true);
        h.onAfterValidate = [&] { h.grid->SetNextColumn(c.next); };
        h.click(1, 1);
        h.type(QStringLiteral("v"));
        h.press(Qt::Key_Return);
        EXPECT_TRUE(h.editing(c.toRow, c.toCol));
        h.onAfterValidate = nullptr;
        h.press(Qt::Key_Return);
        EXPECT_TRUE(h.editing(c.thenRow, c.thenCol));
    }
}

TEST(ctlGridMove, ArrowKeysMoveBetweenCells) {
    Harness h(4, 4);
    h.click(1, 2);
    h.type(QStringLiteral("up"));
    h.press(Qt::Key_Down);  // commits and opens the cell below
    EXPECT_EQ(h.grid->GetText(1, 2), QStringLiteral("up"));
    EXPECT_TRUE(h.editing(2, 2));

    h.press(Qt::Key_Escape);  // the grid itself has the focus now
    h.press(Qt::Key_Right);
    EXPECT_TRUE(h.editing(2, 3));
    h.press(Qt::Key_Up);
    EXPECT_TRUE(h.editing(1, 3));
    h.press(Qt::Key_Up);  // at the top: stays
    EXPECT_TRUE(h.editing(1, 3));
}

TEST(ctlGridMove, MouseClickPlacesTheBoxOnTheCell) {
    Harness h(4, 4);
    h.grid->SetText(2, 3, QStringLiteral("here"));
    h.click(2, 3);
    EXPECT_TRUE(h.editing(2, 3));
    EXPECT_EQ(h.grid->txtEntry->geometry(), h.cellRect(2, 3));
    EXPECT_EQ(h.grid->txtEntry->selectedText(), QStringLiteral("here"));
    EXPECT_FALSE(h.grid->cmdEntry->isVisible());

    h.grid->SetColumnLock(1, true);
    h.click(3, 1);  // a locked cell: the grid keeps the focus, nothing opens
    EXPECT_FALSE(h.entryOpen());
    EXPECT_TRUE(h.grid->grdGrid->hasFocus());
    EXPECT_EQ(h.grid->Row(), 3);

    // A row's leading cell picks the row and opens nothing; an open entry is stored first.
    h.click(1, 2);
    h.type(QStringLiteral("kept"));
    QHeaderView* leading = h.grid->grdGrid->verticalHeader();
    QTest::mouseClick(leading->viewport(), Qt::LeftButton, {}, QPoint(leading->width() / 2, leading->sectionViewportPosition(1) + 2));
    EXPECT_EQ(h.grid->Row(), 2);
    EXPECT_EQ(h.grid->Col(), 2);
    EXPECT_FALSE(h.entryOpen());
    EXPECT_EQ(h.grid->GetText(1, 2), QStringLiteral("kept"));
}

TEST(ctlGridMove, TheGridsFirstFocusOpensTheBoxAndLeavingClosesIt) {
    Harness h;
    ASSERT_TRUE(h.other->hasFocus());
    h.press(Qt::Key_Tab);
    EXPECT_TRUE(h.editing(1, 1));
    h.type(QStringLiteral("t"));
    h.press(Qt::Key_Tab);  // out of the control: stored and closed
    EXPECT_TRUE(h.other->hasFocus());
    EXPECT_FALSE(h.entryOpen());
    EXPECT_EQ(h.grid->GetText(1, 1), QStringLiteral("t"));
}

// Cancel after the grid in the tab order: Tab onto it only moves the focus, so the entry
// is checked and stored; a click on it leaves, dropping the entry unchecked.
TEST(ctlGridMove, TabOntoCancelStoresTheEntryAClickOnItDropsIt) {
    Harness h;
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), h.window.get());
    h.window->layout()->addWidget(cancel);
    cancel->show();
    h.click(1, 1);
    h.type(QStringLiteral("lb"));
    h.press(Qt::Key_Tab);
    EXPECT_TRUE(cancel->hasFocus());
    EXPECT_FALSE(h.entryOpen());
    EXPECT_EQ(h.grid->GetText(1, 1), QStringLiteral("lb"));
    EXPECT_EQ(h.validates, 1);
    EXPECT_EQ(h.afters, 1);

    h.click(1, 2);
    h.type(QStringLiteral("zz"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(h.grid->GetText(1, 2), QString());
    EXPECT_EQ(h.validates, 1);
}

// A window closed while the box is open (Esc leaves the focus in the box) and shown again,
// as one window is for each opening: last time's entry is gone, unchecked, and the grid's
// first focus opens the box on the cell its host made current.
TEST(ctlGridMove, AWindowClosedWithTheBoxOpenShowsAgainWithoutIt) {
    Harness h;
    h.click(2, 3);
    h.type(QStringLiteral("600"));
    ASSERT_TRUE(h.editing(2, 3));
    h.window->close();
    EXPECT_FALSE(h.entryOpen());
    EXPECT_EQ(h.validates + h.afters, 0);

    h.grid->SetRow(1);
    h.grid->SetCol(1);
    h.window->show();
    h.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
    // The grid kept the window's focus: that first focus opens the box.
    EXPECT_TRUE(h.editing(1, 1));
    h.type(QStringLiteral("x"));
    h.press(Qt::Key_Return);
    EXPECT_EQ(h.grid->GetText(1, 1), QStringLiteral("x"));
    EXPECT_EQ(h.grid->GetText(2, 3), QString());
}

TEST(ctlGridMove, LeavingTheGridRaisesLostFocusAfterTheEntryIsStored) {
    Harness h;
    int lost = 0;
    QString storedWhenLost;
    QObject::connect(h.grid, &ctlGrid::LostFocus, [&] {
        ++lost;
        storedWhenLost = h.grid->GetText(1, 1);
    });
    h.press(Qt::Key_Tab);
    ASSERT_TRUE(h.editing(1, 1));
    h.type(QStringLiteral("7"));
    h.press(Qt::Key_Right);  // a move inside the grid is no loss of focus
    EXPECT_EQ(lost, 0);
    h.click(1, 1);
    h.type(QStringLiteral("9"));
    h.press(Qt::Key_Tab);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(storedWhenLost, QStringLiteral("9"));
    // A refused entry keeps the focus: the grid was not left.
    h.refuseEntry = [] { return true; };
    h.other->setFocus(Qt::OtherFocusReason);
    h.click(1, 2);
    h.type(QStringLiteral("x"));
    h.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lost, 1);
}

TEST(ctlGridMove, TheBoxFollowsItsCellOutOfTheFirstScreen) {
    Harness h(3, 60);
    h.click(1, 1);
    for (int i = 0; i < 40; ++i) h.press(Qt::Key_Down);
    ASSERT_TRUE(h.editing(41, 1));
    const QRect viewport = h.grid->grdGrid->viewport()->rect();
    EXPECT_TRUE(viewport.contains(h.grid->txtEntry->geometry()));
    EXPECT_TRUE(h.grid->RowIsVisible(41));
    EXPECT_FALSE(h.grid->RowIsVisible(1));
}

// ---- browse ------------------------------------------------------------------------------

TEST(ctlGridBrowse, TheButtonRaisesBrowseAndTheBoxReopensWithThePick) {
    Harness h;
    h.grid->SetColumnBrowse(2, true);
    h.click(1, 2);
    ASSERT_TRUE(h.editing(1, 2));
    const QRect cell = h.cellRect(1, 2);
    const QRect box = h.grid->txtEntry->geometry();
    const QRect button = h.grid->cmdEntry->geometry();
    ASSERT_TRUE(h.grid->cmdEntry->isVisible());
    EXPECT_EQ(h.grid->cmdEntry->text(), QStringLiteral("..."));
    EXPECT_EQ(box.left(), cell.left());
    EXPECT_EQ(box.right() + 1, button.left());
    EXPECT_EQ(button.right(), cell.right());
    EXPECT_EQ(button.height(), cell.height());

    // A host that writes its pick into the cell.
    h.type(QStringLiteral("par"));
    h.onBrowse = [&] {
        EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("par"));
        h.grid->SetText(h.grid->Row(), h.grid->Col(), QStringLiteral("PARACETAMOL"));
    };
    QTest::mouseClick(h.grid->cmdEntry, Qt::LeftButton);
    EXPECT_EQ(h.browses, 1);
    EXPECT_TRUE(h.editing(1, 2));
    EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("PARACETAMOL"));

    // A host that puts its pick into the box: it is shown, and stored by Enter.
    h.onBrowse = [&] { h.grid->SetTextEntry(QStringLiteral("C-0042")); };
    QTest::mouseClick(h.grid->cmdEntry, Qt::LeftButton);
    EXPECT_TRUE(h.editing(1, 2));
    EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("C-0042"));
    h.press(Qt::Key_Return);
    EXPECT_EQ(h.grid->GetText(1, 2), QStringLiteral("C-0042"));
    EXPECT_FALSE(h.grid->cmdEntry->isVisible());  // column 3 has no button
}

// ---- rows and columns ------------------------------------------------------------------

TEST(ctlGridRows, RowNumbersAreKeptThroughWritesRemovalsAndInsertions) {
    Harness h(3, 7);
    h.grid->SetText(0, 0, QStringLiteral("#"));
    h.grid->SetText(5, 2, QStringLiteral("any"));
    EXPECT_EQ(h.grid->GetText(5, 0), QStringLiteral("5"));

    for (int r = 1; r < 7; ++r) h.grid->SetText(r, 1, QString(QChar(u'A' + r - 1)));  // A..F
    auto column = [&](int col) {
        QStringList texts;
        for (int r = 1; r < h.grid->Rows(); ++r) texts << h.grid->GetText(r, col);
        return texts.join(u',');
    };

    h.click(3, 2);
    ASSERT_TRUE(h.entryOpen());
    h.grid->RemoveRow(2);
    EXPECT_FALSE(h.entryOpen());
    EXPECT_EQ(column(1), QStringLiteral("A,C,D,E,F"));
    EXPECT_EQ(column(0), QStringLiteral("1,2,3,4,5"));

    h.grid->RemoveRow(h.grid->Rows() - 1);  // the last row is emptied and stays
    EXPECT_EQ(h.grid->Rows(), 6);
    EXPECT_EQ(column(1), QStringLiteral("A,C,D,E,"));
    EXPECT_EQ(column(0), QStringLiteral("1,2,3,4,5"));

    h.grid->InsertRow(2);
    EXPECT_EQ(h.grid->Rows(), 7);
    EXPECT_EQ(column(1), QStringLiteral("A,,C,D,E,"));
    EXPECT_EQ(column(0), QStringLiteral("1,2,3,4,5,6"));

    // Rows appended by typing past the end are numbered too.
    h.click(6, 2);
    h.press(Qt::Key_Return);
    EXPECT_EQ(h.grid->Rows(), 8);
    EXPECT_EQ(h.grid->GetText(7, 0), QStringLiteral("7"));
}

TEST(ctlGridRows, SetRowBackColorPaintsTheDataCellsOfTheRow) {
    Harness h(4, 4);
    QAbstractItemModel* model = h.grid->grdGrid->model();
    auto back = [&](int row, int col) {
        return model->index(row - 1, col - 1).data(Qt::BackgroundRole).value<QColor>();
    };
    h.grid->SetRowBackColor(2, 16776960);  // &HFFFF00: blue and green, no red
    for (int c = 1; c < 4; ++c) EXPECT_EQ(back(2, c), QColor(0, 255, 255)) << c;
    EXPECT_FALSE(back(1, 1).isValid());
    EXPECT_EQ(h.grid->Row(), 2);
    EXPECT_EQ(h.grid->Col(), 3);

    h.grid->SetRowBackColor(0, 255);
    h.grid->SetRowBackColor(4, 255);
    EXPECT_EQ(h.grid->Row(), 2);
    EXPECT_EQ(back(2, 1), QColor(0, 255, 255));
}

TEST(ctlGridRows, ColumnSettingsSurviveAResize) {
    Harness h(3, 3);
    h.grid->SetColumnLock(1, true);
    h.grid->SetColumnFilter(2, ctlGrid::FilterUpperCase);
    h.grid->SetCols(5);
    EXPECT_EQ(h.grid->Cols(), 5);
    h.click(1, 2);
    h.type(QStringLiteral("ab"));
    EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("AB"));
    h.press(Qt::Key_Return);
    h.type(QStringLiteral("cd"));  // the new column 3: unlocked, unfiltered
    EXPECT_TRUE(h.editing(1, 3));
    EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("cd"));
    h.press(Qt::Key_Return);
    h.press(Qt::Key_Return);
    EXPECT_TRUE(h.editing(2, 2));  // column 1 is still locked
}

TEST(ctlGridRows, WidthsAreInTwips) {
    Harness h(4, 3);
    h.grid->SetColWidth(1, 1500);
    // Twips in the grid's own font (ColumnPixels), read back as given.
    EXPECT_EQ(h.grid->grdGrid->columnWidth(0), ar::ColumnPixels(h.grid->grdGrid, 1500));
    EXPECT_EQ(h.grid->GetColWidth(1), 1500);
    h.grid->SetColWidth(2, 0);
    EXPECT_TRUE(h.grid->grdGrid->isColumnHidden(1));
    EXPECT_EQ(h.grid->GetColWidth(2), 0);
    h.grid->SetColWidth(0, 450);
    EXPECT_EQ(h.grid->grdGrid->verticalHeader()->width(), ar::ColumnPixels(h.grid->grdGrid, 450));
    EXPECT_EQ(h.grid->ColPos(2) - h.grid->ColPos(1), ar::PixelsToTwips(ar::ColumnPixels(h.grid->grdGrid, 1500)));
}

// A window laid out around the grid opens showing every shown column whole and its rows,
// with no horizontal scrolling: hidden columns take no room.
TEST(ctlGridRows, TheGridAsksForRoomForItsShownColumnsAndRows) {
    Harness h(9, 16);
    for (int c = 1; c < 9; ++c) h.grid->SetColWidth(c, c <= 4 ? 1500 : 0);
    h.window->show();
    h.window->resize(h.window->sizeHint());
    QCoreApplication::processEvents();
    QTableView* view = h.grid->grdGrid;
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    const int shown = 4 * ar::ColumnPixels(view, 1500);
    EXPECT_GE(view->viewport()->width(), shown);
    EXPECT_LT(h.grid->width(), shown + 2 * ar::ColumnPixels(view, 1500));  // the hidden four take none
}

TEST(ctlGridRows, AFloorOfLinesHoldsInAWindowSizedBeforeItsRowsCame) {
    Harness h(4, 2);
    QWidget* window = h.window.get();
    h.grid->SetMinimumLines(6);
    window->resize(window->minimumSizeHint());
    QCoreApplication::processEvents();
    const int line = h.grid->grdGrid->verticalHeader()->defaultSectionSize();
    EXPECT_GE(h.grid->grdGrid->viewport()->height(), 6 * line);
    // The rows loaded afterwards fill the room without scrolling.
    h.grid->SetRows(7);
    QCoreApplication::processEvents();
    EXPECT_TRUE(h.grid->RowIsVisible(6));
}

TEST(ctlGridRows, CellsOutsideTheGridAreRefused) {
    Harness h(4, 3);
    EXPECT_THROW(h.grid->GetText(3, 0), ar::VbError);
    EXPECT_THROW(h.grid->SetText(0, 4, QString()), ar::VbError);
    EXPECT_THROW(h.grid->SetColumnLock(4, true), ar::VbError);
    EXPECT_THROW(h.grid->SetRow(-1), ar::VbError);
    EXPECT_THROW(h.grid->RemoveRow(0), ar::VbError);
}

TEST(ctlGridRows, DisabledGridTakesNoInput) {
    Harness h;
    h.click(1, 1);
    h.type(QStringLiteral("lost"));
    h.grid->SetEnabled(false);
    EXPECT_FALSE(h.grid->Enabled());
    EXPECT_FALSE(h.entryOpen());
    EXPECT_FALSE(h.grid->txtEntry->isEnabled());
    EXPECT_FALSE(h.grid->cmdEntry->isEnabled());
    h.click(2, 2);
    EXPECT_FALSE(h.entryOpen());
    EXPECT_EQ(h.grid->GetText(1, 1), QString());

    h.grid->SetEnabled(true);
    EXPECT_TRUE(h.grid->Enabled());
    h.click(2, 2);
    EXPECT_TRUE(h.editing(2, 2));
}
TEST(ctlGridRows, HostCanOpenTheBoxOnAChosenCell) {
    Harness h(4, 4);
    h.grid->SetRow(2);
    h.grid->SetCol(3);
    h.grid->ShowEntry(QStringLiteral("preset"));
    EXPECT_TRUE(h.editing(2, 3));
    EXPECT_EQ(h.focusEntries, 1);
    EXPECT_EQ(h.grid->TextEntry(), QStringLiteral("preset"));
    h.press(Qt::Key_Return);
    EXPECT_EQ(h.grid->GetText(2, 3), QStringLiteral("preset"));
}

TEST(ctlGridRows, PositionsAreThoseOfTheCellsOnScreen) {
    Harness h(4, 4);
    h.grid->SetColWidth(1, 1200);
    h.click(2, 3);
    const QPoint topLeft = h.grid->txtEntry->mapTo(h.grid->grdGrid, QPoint(0, 0));
    EXPECT_EQ(h.grid->ColPos(3), ar::PixelsToTwips(topLeft.x()));
    EXPECT_EQ(h.grid->RowPos(2), ar::PixelsToTwips(topLeft.y()));
    EXPECT_EQ(h.grid->CellHeight(), h.grid->RowPos(3) - h.grid->RowPos(2));
    EXPECT_GE(h.grid->CellHeight(), ar::PixelsToTwips(h.grid->txtEntry->height()));
    EXPECT_EQ(h.grid->ColPos(2) - h.grid->ColPos(1), ar::PixelsToTwips(ar::ColumnPixels(h.grid->grdGrid, 1200)));
}

TEST(ctlGridRows, FormatStringSetsTitlesAlignmentsAndWidths) {
    Harness h(3, 3);
    const QString format = QStringLiteral("#|<Code|^Description|>Amount");
    h.grid->SetFormatString(format);
    EXPECT_EQ(h.grid->FormatString(), format);
    EXPECT_EQ(h.grid->Cols(), 4);
    EXPECT_EQ(h.grid->GetText(0, 2), QStringLiteral("Description"));
    EXPECT_GT(h.grid->GetColWidth(2), h.grid->GetColWidth(1));
    h.grid->SetText(2, 3, QStringLiteral("5.00"));
    EXPECT_EQ(h.grid->GetText(2, 0), QStringLiteral("2"));  // "#" numbers the rows
    const QModelIndex amount = h.grid->grdGrid->model()->index(1, 2);
    EXPECT_TRUE(amount.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
}

// ---- grids that keep their rows ------------------------------------------------------

TEST(ctlGridFixedRows, MovingOnPastTheLastRowRaisesTheLimitAndStays) {
    Harness h(3, 3);  // two entry rows of two columns
    h.grid->SetFixedRows(true);
    int limits = 0;
    QObject::connect(h.grid, &ctlGrid::RowLimit, [&] { ++limits; });
    h.click(2, 1);
    h.type(QStringLiteral("a"));
    h.press(Qt::Key_Return);
    h.type(QStringLiteral("b"));
    h.press(Qt::Key_Return);
    EXPECT_EQ(limits, 1);
    EXPECT_EQ(h.grid->Rows(), 3);
    EXPECT_TRUE(h.editing(2, 2));  // the box reopens on the cell it left
    EXPECT_EQ(h.grid->GetText(2, 2), QStringLiteral("b"));
}

TEST(ctlGridFixedRows, UserMovesOntoAnEmptyCellStartTheRowTheGridsOwnMovesDoNot) {
    Harness h(4, 4);
    h.grid->SetEmptyCellStartsRow(true);
    h.grid->SetText(1, 3, QStringLiteral("kept"));
    h.click(2, 3);  // empty: the row starts at column 1
    EXPECT_TRUE(h.editing(2, 1));
    h.press(Qt::Key_Up);  // a filled cell is entered where it is
    h.click(1, 3);
    EXPECT_TRUE(h.editing(1, 3));
    h.press(Qt::Key_Down);  // column 3 of row 2 is empty
    EXPECT_TRUE(h.editing(2, 1));
    h.type(QStringLiteral("x"));
    h.press(Qt::Key_Return);  // moving on after Enter lands on the empty column 2
    EXPECT_TRUE(h.editing(2, 2));
}

TEST(ctlGridFixedRows, TheHostTellsEnterFromLeavingTheCell) {
    Harness h;
    QList<bool> withEnter;
    QObject::connect(h.grid, &ctlGrid::ValidateEntry, [&](bool&) { withEnter << h.grid->CommittingWithEnter(); });
    h.click(1, 1);
    h.type(QStringLiteral("a"));
    h.press(Qt::Key_Return);
    h.type(QStringLiteral("b"));
    QTest::mouseClick(h.other, Qt::LeftButton);
    EXPECT_EQ(withEnter, (QList<bool>{true, false}));
}
