// The window kit's text box: one as long as its column takes nothing beyond it and says so.
#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

using namespace ar;

namespace {

TEST(KitTextBox, WhatGoesBeyondItsColumnIsRefusedAloud) {
    ScriptedUi& scripted = ScriptedUi::install();
    const struct {
        const char* name;
        bool paste;
    } cases[] = {{"typed", false}, {"pasted", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted.clearMessages();
        std::unique_ptr<QWidget> window(new QWidget);
        QLineEdit* box = NewLineEdit(window.get(), QStringLiteral("txtPayee"), 5);
        if (c.paste) {
            QApplication::clipboard()->setText(QStringLiteral("O'NEILL"));
            box->paste();
        } else {
            QTest::keyClicks(box, QStringLiteral("O'NEILL"));
        }
        EXPECT_EQ(box->text(), "O'NEI");
        ASSERT_FALSE(scripted.messages().isEmpty());
        EXPECT_EQ(scripted.messages().first().text,
                  "This box holds at most 5 characters; what was typed beyond them was not taken.");
    }
    // A box without a length, and one not yet full, say nothing.
    scripted.clearMessages();
    std::unique_ptr<QWidget> window(new QWidget);
    QTest::keyClicks(NewLineEdit(window.get(), QStringLiteral("txtFree")), QStringLiteral("A LONG REMARK"));
    QTest::keyClicks(NewLineEdit(window.get(), QStringLiteral("txtShort"), 20), QStringLiteral("SHORT"));
    EXPECT_TRUE(scripted.messages().isEmpty());
    setUi(nullptr);
}

}  // namespace
