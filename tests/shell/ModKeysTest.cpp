#include "shell/ModKeys.h"
#include "shell/ModText.h"

#include <QApplication>
#include <QDateEdit>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMainWindow>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

using namespace ar;

namespace {

TEST(ModKeys, FilterKeyUpperCasesThenAllows) {
    const QString allowed = DigitChars() + LetterChars() + "-";
    struct Case { int key; int answer; int keyAfter; };
    const Case cases[] = {
        {'a', 'A', 'A'}, {'z', 'Z', 'Z'}, {'A', 'A', 'A'}, {'7', '7', '7'}, {'-', '-', '-'},
        {'?', 0, '?'}, {'\'', 0, '\''}, {' ', 0, ' '}, {8, 8, 8}, {9, 9, 9}, {13, 13, 13}, {27, 27, 27}, {1, 0, 1},
    };
    for (const Case& c : cases) {
        int key = c.key;
        EXPECT_EQ(FilterKey(allowed, key), c.answer) << c.key;
        EXPECT_EQ(key, c.keyAfter) << c.key;
    }
}

TEST(ModKeys, CommaKeyOfANameSearch) {
    struct Case { const char* text; int key; int answer; };
    const Case cases[] = {
        {"", ',', 0}, {"", ' ', 0}, {"   ", ',', 0}, {"", 'D', 'D'},
        {"DELA CRUZ", ',', ','}, {"DELA CRUZ", ' ', ' '},
        {"DELA CRUZ,", ',', 0}, {"DELA CRUZ, JUAN", ',', 0}, {"DELA CRUZ, JUAN", 'X', 'X'},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterCommaKey(c.text, c.key), c.answer) << '"' << c.text << "\" " << c.key;
}

TEST(ModKeys, UpperCaseKey) {
    struct Case { int key; int answer; };
    const Case cases[] = {{'a', 'A'}, {'z', 'Z'}, {'Q', 'Q'}, {'5', '5'}, {'\'', '`'}, {13, 13}, {8, 8}, {'-', '-'}};
    for (const Case& c : cases) {
        const int key = c.key;
        EXPECT_EQ(UpperCaseKey(key), c.answer) << c.key;
    }
}

// A window with two boxes and a button, its keys filtered as the rules say.
class KeyWindow : public ::testing::Test {
protected:
    QDialog window;
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    QPushButton* button = new QPushButton("&OK");

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
    }
};

TEST_F(KeyWindow, WindowConventionsApplyToEveryControl) {
    KeyRules rules;
    rules.enterMovesOn = rules.refuseApostrophe = rules.upperCase = true;
    InstallKeyFilter(&window, rules);
    QTest::keyClicks(first, "o'neil st.");
    EXPECT_EQ(first->text().toStdString(), "ONEIL ST.");
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());
    QTest::keyClicks(second, "ab");
    EXPECT_EQ(second->text().toStdString(), "AB");
    QTest::keyClick(second, Qt::Key_Backspace);
    EXPECT_EQ(second->text().toStdString(), "A");

    // Enter on a button presses it rather than moving on.
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->hasFocus());
}

TEST_F(KeyWindow, ABoxThatKeepsApostrophesTakesThemTypedOrPastedAndTheOtherRulesStill) {
    for (const bool backtick : {false, true}) {
        SCOPED_TRACE(backtick ? "backtick window" : "refusing window");
        QDialog window;
        auto* kept = new QLineEdit;
        auto* other = new QLineEdit;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(kept);
        layout->addWidget(other);
        KeyRules rules;
        rules.upperCase = true;
        (backtick ? rules.apostropheToBacktick : rules.refuseApostrophe) = true;
        InstallKeyFilter(&window, rules);
        KeepApostrophes(kept);
        window.show();
        QTest::keyClicks(kept, "o'neil");
        EXPECT_EQ(kept->text().toStdString(), "O'NEIL");
        kept->clear();
        kept->setFocus();
        QGuiApplication::clipboard()->setText("d'cruz");
        QTest::keySequence(kept, QKeySequence::Paste);
        EXPECT_EQ(kept->text().toStdString(), "D'CRUZ");
        QTest::keyClicks(other, "o'neil");
        EXPECT_EQ(other->text().toStdString(), backtick ? "O`NEIL" : "ONEIL");
    }
}

// A plain window's buttons (and a dialog's that are not auto-default) take Enter too, once,
// whether or not the window filters its keys; a disabled button stays unpressed.
TEST(ModKeys, EnterOnAFocusedButtonPressesItInAnyWindow) {
    InstallEnterPressesButtons();
    for (const bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "dialog" : "plain window");
        std::unique_ptr<QWidget> window(dialog ? new QDialog : new QWidget);
        auto* layout = new QVBoxLayout(window.get());
        auto* save = new QPushButton("&Save");
        auto* other = new QPushButton("&Cancel");
        save->setAutoDefault(false);
        layout->addWidget(save);
        layout->addWidget(other);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        int saves = 0, others = 0;
        QObject::connect(save, &QPushButton::clicked, [&saves] { ++saves; });
        QObject::connect(other, &QPushButton::clicked, [&others] { ++others; });
        save->setFocus();
        QTest::keyClick(save, Qt::Key_Return);
        QTest::keyClick(save, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(saves, 2);
        EXPECT_EQ(others, 0);
        save->setEnabled(false);
        QTest::keyClick(save, Qt::Key_Return);
        EXPECT_EQ(saves, 2);
    }
}

TEST(ModKeys, EnterInADatePickerMovesOutOfIt) {
    QDialog window;
    auto* picker = new QDateEdit(QDate(2026, 12, 12));
    picker->setDisplayFormat("MM/dd/yyyy");
    auto* after = new QLineEdit;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(picker);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    KeyRules rules;
    rules.enterMovesOn = true;
    InstallKeyFilter(&window, rules);
    picker->setFocus(Qt::TabFocusReason);
    // Tab would only move to the picker's day; Enter leaves the picker, its date unchanged.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(picker->date(), QDate(2026, 12, 12));
}

TEST_F(KeyWindow, BoxRulesApplyToThatBoxOnly) {
    KeyRules digits;
    digits.allowedChars = DigitChars() + ".";
    InstallKeyFilter(first, digits);
    KeyRules names;
    names.commaSearch = true;
    names.apostropheToBacktick = true;
    InstallKeyFilter(second, names);

    QTest::keyClicks(first, "1a2.5?");
    EXPECT_EQ(first->text().toStdString(), "12.5");
    QTest::keyClicks(second, ", dela cruz,, o'hara");
    EXPECT_EQ(second->text().toStdString(), "dela cruz, o`hara");
}

TEST_F(KeyWindow, EscClosesTheWindowWhereverTheFocusIs) {
    KeyRules rules;
    rules.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(&window, rules);
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// Esc in a child window of the main window's area leaves that window only (the child's
// top-level window is the main window). As the window's keys say: through its leaving button
// when it has one, so that the question the button asks before entries are lost is asked
// too; or at once, without that question, and then whatever button it has.
TEST(ModKeys, EscInAChildWindowLeavesThatWindowOnly) {
    const struct {
        const char* name;
        const char* button;      // caption of the window's button, or none
        bool buttonLeaves;       // the button closes the window (else: the clerk said No)
        EscLeaves esc;
        bool childStaysOpen;
        int clicks;              // of the button
    } cases[] = {
        {"no button", nullptr, false, EscLeaves::ByLeavingButton, false, 0},
        {"Close", "&Close", true, EscLeaves::ByLeavingButton, false, 1},
        {"Cancel answered No", "&Cancel", false, EscLeaves::ByLeavingButton, true, 1},
        {"OK only", "&OK", true, EscLeaves::ByLeavingButton, false, 0},
        {"at once, Cancel would ask", "&Cancel", false, EscLeaves::AtOnce, false, 0},
        {"at once, Close would ask", "&Close", false, EscLeaves::AtOnce, false, 0},
        {"at once, no button", nullptr, false, EscLeaves::AtOnce, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow main;
        auto* area = new QMdiArea;
        main.setCentralWidget(area);
        auto* child = new QWidget;
        auto* layout = new QVBoxLayout(child);
        auto* box = new QLineEdit;
        layout->addWidget(box);
        int clicks = 0;
        if (c.button) {
            auto* button = new QPushButton(QString::fromLatin1(c.button));
            layout->addWidget(button);
            QObject::connect(button, &QPushButton::clicked, child, [&clicks, child, leaves = c.buttonLeaves] {
                ++clicks;
                if (leaves) child->close();
            });
        }
        area->addSubWindow(child);
        main.show();
        child->show();
        KeyRules keys = OptionWindowKeys();
        keys.esc = c.esc;
        InstallKeyFilter(child, keys);
        EXPECT_EQ(EscLeavesOf(child), c.esc);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(child->isVisible(), c.childStaysOpen);
        EXPECT_EQ(clicks, c.clicks);
    }
}

// A window's own keys (its function keys) and its typing rules hold wherever it stands: shown
// on its own, or in a frame of the main window's area, where the top-level window of its
// controls is the main window. Keys aimed at another window of the area, or at a window it
// opened, are not its own.
TEST(ModKeys, AWindowKeepsItsKeysWhereverItStands) {
    enum class At { Box, Frame, OtherChild, ItsDialog };
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        At at;
        bool inArea;  // the case needs the window in the area (its frame, another child)
        int taken;    // keys the window's own handler took
        const char* typed;  // the text of the box the key was aimed at, afterwards
    } cases[] = {
        {"F4 in a box", Qt::Key_F4, Qt::NoModifier, At::Box, false, 1, ""},
        {"Ctrl+F3 in a box", Qt::Key_F3, Qt::ControlModifier, At::Box, false, 1, ""},
        {"a letter is typed, upper-cased", Qt::Key_A, Qt::NoModifier, At::Box, false, 0, "A"},
        {"a key it does not take", Qt::Key_F7, Qt::NoModifier, At::Box, false, 0, ""},
        {"F4 on its frame", Qt::Key_F4, Qt::NoModifier, At::Frame, true, 1, ""},
        {"F4 in another window of the area", Qt::Key_F4, Qt::NoModifier, At::OtherChild, true, 0, ""},
        {"a letter in another window of the area", Qt::Key_A, Qt::NoModifier, At::OtherChild, true, 0, "a"},
        {"F4 in a window it opened", Qt::Key_F4, Qt::NoModifier, At::ItsDialog, false, 0, ""},
    };
    for (const bool inArea : {false, true}) {
        for (const auto& c : cases) {
            if (c.inArea && !inArea) continue;
            SCOPED_TRACE(std::string(c.name) + (inArea ? " (in the area)" : " (on its own)"));
            QMainWindow main;
            auto* area = new QMdiArea;
            main.setCentralWidget(area);
            auto* window = new QWidget;
            auto* box = new QLineEdit;
            (new QVBoxLayout(window))->addWidget(box);
            auto* other = new QWidget;
            auto* otherBox = new QLineEdit;
            (new QVBoxLayout(other))->addWidget(otherBox);
            std::unique_ptr<QWidget> standing(inArea ? nullptr : window);
            QMdiSubWindow* frame = nullptr;
            if (inArea) {
                frame = area->addSubWindow(window);
                area->addSubWindow(other);
            } else {
                delete other;
                other = nullptr;
            }
            main.show();
            window->show();
            if (other) other->show();
            QDialog opened(window);
            auto* openedBox = new QLineEdit;
            (new QVBoxLayout(&opened))->addWidget(openedBox);
            int taken = 0;
            KeyRules rules;
            rules.upperCase = true;
            rules.ownKeys = [&taken](QKeyEvent* key) {
                const bool own = (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier) ||
                                 (key->key() == Qt::Key_F3 && key->modifiers() == Qt::ControlModifier);
                if (own) ++taken;
                return own;
            };
            InstallKeyFilter(window, rules);
            QWidget* target = box;
            QLineEdit* typedInto = box;
            if (c.at == At::Frame) target = frame;
            if (c.at == At::OtherChild) target = typedInto = otherBox;
            if (c.at == At::ItsDialog) {
                opened.show();
                target = typedInto = openedBox;
            }
            QTest::keyClick(target, c.key, c.modifiers);
            EXPECT_EQ(taken, c.taken);
            EXPECT_EQ(typedInto->text().toStdString(), c.typed);
        }
    }
}

}  // namespace

namespace {

// Text pasted into a box (Ctrl+V) is taken as the same text typed key by key would be, but
// for an apostrophe, which keeps its place as a backtick (typed, it would be dropped).
TEST_F(KeyWindow, PastedTextFollowsTheKeyRules) {
    KeyRules window;
    window.refuseApostrophe = window.upperCase = true;
    InstallKeyFilter(&this->window, window);
    KeyRules digits;
    digits.allowedChars = DigitChars() + ".";
    digits.zeroReplaced = true;
    InstallKeyFilter(second, digits);
    struct Case {
        const char* name;
        QLineEdit* box;
        const char* before;
        int cursor;
        const char* pasted;
        const char* after;
        int cursorAfter;
    };
    const Case cases[] = {
        {"a name", first, "", 0, "dela paz, o'neil", "DELA PAZ, O`NEIL", 16},
        {"into the middle", first, "DE CRUZ", 3, "la ", "DE LA CRUZ", 6},
        {"an amount", second, "", 0, "P 1,250.50", "1250.50", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.box->setFocus();
        c.box->setText(c.before);
        c.box->setCursorPosition(c.cursor);
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keySequence(c.box, QKeySequence::Paste);
        EXPECT_EQ(c.box->text().toStdString(), c.after);
        EXPECT_EQ(c.box->cursorPosition(), c.cursorAfter);
    }
    // A box that reads 0 is replaced by what is typed.
    second->setText("0");
    second->setFocus();
    second->end(false);
    QTest::keyClicks(second, "75");
    EXPECT_EQ(second->text().toStdString(), "75");
}

TEST(ModKeys, ApplyKeyRulesToAText) {
    KeyRules search;
    search.commaSearch = search.upperCase = true;
    EXPECT_EQ(ApplyKeyRules(search, " ,santos, maria,").toStdString(), "SANTOS, MARIA");
    KeyRules backtick;
    backtick.apostropheToBacktick = true;
    EXPECT_EQ(ApplyKeyRules(backtick, "o'neil\tst").toStdString(), "o`neilst");
}

}  // namespace
