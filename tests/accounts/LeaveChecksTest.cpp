// The checks a window runs as the focus leaves a box, over a number box: the box's own
// amount rule speaks first for a text that a loose reading would still take for a figure,
// so that the window's check never turns it into another number; a text that is no number
// at all meets the window's own check and its words.
#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/NumberBox.h"

#include "support/ScriptedUi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace ar {
namespace {

// A window with an amount box, a box after it and a Save button, whose own check of the
// amount rewrites a number it reads loosely with two decimals (as VB would read "1,2,3" as
// 123) and refuses anything else in its own words.
struct AmountWindow : QWidget {
    QLineEdit* amount = new QLineEdit(this);
    QLineEdit* after = new QLineEdit(this);
    QPushButton* save = new QPushButton(QStringLiteral("&Save"), this);
    QStringList windowChecked;

    AmountWindow() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(amount);
        layout->addWidget(after);
        layout->addWidget(save);
        MakeNumberBox(amount, QStringLiteral("Amount"), AmountCellRule());
    }

    bool windowCheck() {
        windowChecked << amount->text();
        if (!vb::IsNumeric(QVariant(amount->text()))) {
            ui().MsgBox(QStringLiteral("Please enter a valid amount!"), vbInformation);
            return false;
        }
        amount->setText(vb::Format(vb::CCur(QVariant(amount->text())), QStringLiteral("0.00")));
        return true;
    }
};

struct LeftFilter : QObject {
    SaveAwareLeaveChecks* checks;
    AmountWindow* window;
    LeftFilter(SaveAwareLeaveChecks* c, AmountWindow* w) : checks(c), window(w) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        checks->eventSeen(watched, event, window->save, nullptr);
        return false;
    }
};

TEST(LeaveChecks, ANumberBoxsRuleSpeaksBeforeTheWindowsCheckOfIt) {
    ScriptedUi& scripted = ScriptedUi::install();
    const struct {
        const char* text;
        const char* message;  // shown as the box is left with Tab; empty: none
        const char* kept;     // the box's text after
        bool windowChecked;
    } cases[] = {
        {"1,2,3", "Please enter a numeric value for Amount!", "1,2,3", false},
        {"1e3", "Please enter a numeric value for Amount!", "1e3", false},
        {"(100.00)", "Please enter a valid amount!", "(100.00)", true},
        {"1.005", "Amount cannot have more than 2 decimals!", "1.005", false},
        {"922,337,203,685,477.59", "Amount cannot be more than 922,337,203,685,477.58!", "922,337,203,685,477.59", false},
        {"12/31/9999", "Please enter a valid amount!", "12/31/9999", true},
        {"12abc", "Please enter a valid amount!", "12abc", true},
        {" 1,234.5 ", "", "1234.50", true},
    };
    for (const bool saveAware : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(saveAware ? "save-aware " : "") + c.text);
            AmountWindow window;
            std::unique_ptr<SaveAwareLeaveChecks> saveAwareChecks;
            std::unique_ptr<LeftFilter> filter;
            if (saveAware) {
                saveAwareChecks = std::make_unique<SaveAwareLeaveChecks>([&window](QWidget*) { return window.windowCheck(); });
                filter = std::make_unique<LeftFilter>(saveAwareChecks.get(), &window);
                window.amount->installEventFilter(filter.get());
            } else {
                (new FocusLeaveChecks(&window))->add(window.amount, [&window] { return window.windowCheck(); });
            }
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            scripted.clearMessages();
            window.amount->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(window.amount, QString::fromLatin1(c.text));
            QTest::keyClick(window.amount, Qt::Key_Tab);
            QApplication::processEvents();

            const QString message = QString::fromLatin1(c.message);
            if (message.isEmpty()) {
                EXPECT_TRUE(scripted.messages().isEmpty());
                EXPECT_TRUE(window.after->hasFocus());
            } else {
                ASSERT_EQ(scripted.messages().size(), 1);
                EXPECT_EQ(scripted.messages().front().text, message);
                EXPECT_TRUE(window.amount->hasFocus());
            }
            EXPECT_EQ(window.amount->text(), QString::fromLatin1(c.kept));
            EXPECT_EQ(!window.windowChecked.isEmpty(), c.windowChecked);
            window.amount->removeEventFilter(filter.get());
        }
    }
}

}  // namespace
}  // namespace ar
