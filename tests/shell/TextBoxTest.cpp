// Text boxes that feed a column: they take no more than the column holds, and say so.
#include "ShellTestSupport.h"
#include "shell/TextBox.h"
#include "shell/ModText.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

using namespace ar;
using namespace ar::test;

namespace {

TEST(TextBoxLength, WhatGoesBeyondTheLengthIsRefusedAloud) {
    ScriptedUi& scripted = ScriptedUi::install();
    const struct {
        const char* name;
        bool paste;
    } cases[] = {{"typed", false}, {"pasted", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted.clearMessages();
        QLineEdit box;
        LimitBoxLength(&box, 5);
        LimitBoxLength(&box, 5);  // limited twice, it still says it once
        if (c.paste) {
            QApplication::clipboard()->setText(QStringLiteral("O'NEILL"));
            box.paste();
        } else {
            QTest::keyClicks(&box, QStringLiteral("O'NEILL"));
        }
        EXPECT_EQ(box.text(), "O'NEI");
        ASSERT_FALSE(scripted.messages().isEmpty());
        EXPECT_EQ(scripted.messages().first().text,
                  "This box holds at most 5 characters; what was typed beyond them was not taken.");
        if (c.paste) EXPECT_EQ(scripted.messages().size(), 1);
    }
    // A box without a length, and one not yet full, say nothing.
    scripted.clearMessages();
    QLineEdit free;
    LimitBoxLength(&free, 0);
    QTest::keyClicks(&free, QStringLiteral("A LONG REMARK"));
    QLineEdit roomy;
    LimitBoxLength(&roomy, 20);
    QTest::keyClicks(&roomy, QStringLiteral("SHORT"));
    EXPECT_EQ(free.text(), "A LONG REMARK");
    EXPECT_TRUE(scripted.messages().isEmpty());
    setUi(nullptr);
}

// A box of several lines takes out what was just typed or pasted beyond its length, where it
// came in, and says so; text within the length is left alone. The cut and the message wait
// until the paste that brought the text has ended: a paste whose document is changed under
// it, or that a message window interrupts, can crash.
TEST(TextBoxLength, ABoxOfSeveralLinesTakesOutWhatGoesBeyond) {
    ScriptedUi& scripted = ScriptedUi::install();
    bool pasting = false;
    int shownWhilePasting = 0;
    scripted.onMessage([&](const ScriptedUi::Message&) { shownWhilePasting += pasting ? 1 : 0; });
    QPlainTextEdit plain;
    LimitBoxLength(&plain, 10);
    int changedWhilePasting = 0;
    QObject::connect(plain.document(), &QTextDocument::contentsChange, [&](int, int, int) { changedWhilePasting += pasting ? 1 : 0; });
    QTest::keyClicks(&plain, QStringLiteral("PAID 1500"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(scripted.messages().isEmpty());
    plain.moveCursor(QTextCursor::Start);
    QApplication::clipboard()->setText(QStringLiteral("NOT "));
    pasting = true;
    changedWhilePasting = 0;
    QTest::keyClick(&plain, Qt::Key_V, Qt::ControlModifier);
    pasting = false;
    EXPECT_EQ(changedWhilePasting, 1);  // the paste itself, nothing more
    EXPECT_EQ(shownWhilePasting, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(plain.toPlainText(), "NPAID 1500");  // the pasted text beyond the tenth character is out, the rest kept
    ASSERT_EQ(scripted.messages().size(), 1);
    EXPECT_EQ(scripted.messages().first().text, "This box holds at most 10 characters; what was typed beyond them was not taken.");

    scripted.clearMessages();
    QTextEdit rich;
    LimitBoxLength(&rich, 5);
    rich.setPlainText(QStringLiteral("O'NEILL"));
    rich.append(QStringLiteral("MORE"));  // two changes before the cut: one cut, one message
    QCoreApplication::processEvents();
    EXPECT_EQ(rich.toPlainText(), "O'NEI");
    EXPECT_EQ(scripted.messages().size(), 1);
    scripted.onMessage({});
    setUi(nullptr);
}

// A cut at the box's length never halves a character held in two code units: a remark of
// 254 letters and an emoji, cut at 255, keeps the letters and drops the emoji whole (a half
// would show as a replacement mark and be stored as "?"); one that fits is kept whole.
TEST(TextBoxLength, TheCutNeverHalvesACharacter) {
    ScriptedUi& scripted = ScriptedUi::install();
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600, two code units
    const QString letters(254, QLatin1Char('A'));
    const auto whole = [](const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
            else if (text.at(i).isSurrogate()) return false;
        }
        return true;
    };
    const struct {
        const char* name;
        std::function<void(QLineEdit&)> enter;
        QString expected;
    } cases[] = {
        {"pasted past the length", [&](QLineEdit& box) { QApplication::clipboard()->setText(letters + emoji); box.paste(); }, letters},
        {"typed at the last place", [&](QLineEdit& box) {
             box.setText(letters);
             box.end(false);
             QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, emoji);
             QApplication::sendEvent(&box, &key);
         }, letters},
        {"set by the window", [&](QLineEdit& box) { box.setText(letters + emoji + "B"); }, letters},
        {"fitting", [&](QLineEdit& box) { box.setText(letters.left(253) + emoji); }, letters.left(253) + emoji},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        LimitBoxLength(&box, 255);
        QStringList changes;
        QObject::connect(&box, &QLineEdit::textChanged, [&](const QString& text) { changes << text; });
        c.enter(box);
        EXPECT_EQ(box.text(), c.expected);
        for (const QString& seen : changes) EXPECT_TRUE(whole(seen)) << "a half character was shown";
        EXPECT_EQ(box.text().toUtf8().count('?'), 0);
    }
    // Several lines: what goes beyond is taken out before the cursor, the emoji whole.
    QPlainTextEdit lines;
    LimitBoxLength(&lines, 255);
    lines.setPlainText(letters);
    lines.moveCursor(QTextCursor::End);
    lines.insertPlainText(emoji);
    QCoreApplication::processEvents();
    EXPECT_EQ(lines.toPlainText(), letters);
    // A text cut by the program to a column's length keeps its characters whole too.
    EXPECT_EQ(LeftMax(letters + emoji, 255), letters);
    EXPECT_EQ(LeftMax(letters + emoji, 256), letters + emoji);
    setUi(nullptr);
}

class TextBoxColumnTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        gCurrentUser = signedIn("DEMO", "demo", db.connection()->ConnectionString());
    }
};

TEST_F(TextBoxColumnTest, TheServerAnswersTheDeclaredLengthOfAColumn) {
    const struct {
        const char* table;
        const char* column;
        QVariant length;
    } cases[] = {
        {"Patient_Data..tbHospitalInfo", "ClientName", 20},   // varchar(20)
        {"Patient_Data.dbo.tbHospitalInfo", "company", 100},  // any case, any qualification
        {"tbHospitalInfo", "Company", 100},                   // found in whichever database has it
        {"Patient_Data..tbHospitalInfo", "WQZHCLimit", 8},    // money: its storage size
        {"Patient_Data..tbHospitalInfo", "NoSuchColumn", QVariant()},
        {"Patient_Data..tbNoSuchTable", "Company", QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        EXPECT_EQ(db.Scalar(QStringLiteral("SELECT COL_LENGTH('%1', '%2')").arg(c.table, c.column)), c.length);
    }
}

TEST_F(TextBoxColumnTest, ABoxLimitedToItsColumnHoldsTheColumnsLength) {
    QLineEdit site;
    LimitToColumn(&site, "Patient_Data..tbHospitalInfo", "ClientName");
    EXPECT_EQ(site.maxLength(), 20);
    EXPECT_EQ(ColumnLength("Patient_Data..tbHospitalInfo", "Company"), 100);
    // A column the server does not know leaves the box as it was.
    QLineEdit other;
    LimitToColumn(&other, "Patient_Data..tbHospitalInfo", "NoSuchColumn");
    EXPECT_EQ(other.maxLength(), QLineEdit().maxLength());
}

}  // namespace
