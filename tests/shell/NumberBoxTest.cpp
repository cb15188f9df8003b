// Boxes of numbers: the whole text is a number of the box's rule or is refused in a
// sentence naming the field, so that it never reaches the save as another figure.
#include "shell/NumberBox.h"

#include "shell/ModAmounts.h"
#include "shell/ModKeys.h"

#include "support/ScriptedUi.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace ar {
namespace {

TEST(NumberBox, TheRefusalNamesTheFieldAndWhatWasWrong) {
    NumberRule signedAmount;
    signedAmount.negativeAllowed = true;
    NumberRule count;
    count.wholeOnly = true;
    NumberRule required;
    required.required = true;
    struct Case {
        QString text;
        NumberRule rule;
        QString refusal;
    };
    const Case cases[] = {
        {"15", {}, ""},
        {"1,234.50", {}, ""},
        {" 0 ", {}, ""},
        {"", {}, ""},
        {"", required, "Please enter a numeric value for Rate!"},
        {"abc", {}, "Please enter a numeric value for Rate!"},
        {"-", signedAmount, "Please enter a numeric value for Rate!"},
        {"-5", {}, "Rate cannot be less than zero!"},
        {"-5", signedAmount, ""},
        {"2.5", count, "Please enter a whole number for Rate!"},
        {"3", count, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(NumberRefusal(c.text, "Rate", c.rule), c.refusal);
    }
}

// Every kind of number box refuses, by its column's limit, what the column cannot hold,
// judged on the digits as typed (no double in between: 19 digits are not rounded into or
// out of range), and text that only begins with a number.
TEST(NumberBox, EachKindRefusesWhatItsColumnCannotHoldAndTextThatIsNoNumber) {
    NumberRule amount;  // money
    NumberRule signedAmount;
    signedAmount.negativeAllowed = true;
    NumberRule cents;  // an amount box's: kept to the centavo
    cents.negativeAllowed = true;
    cents.decimals = 2;
    const NumberRule percent = RateRule("100");
    const NumberRule count = CountRule();  // int
    const NumberRule smallCount = CountRule(kSmallIntMaximum);
    const NumberRule decimal52 = RateRule(DecimalMaximum(5, 2));
    struct Case {
        const char* kind;
        QString text;
        NumberRule rule;
        QString refusal;
    };
    const QString moneyLimit = "Amount cannot be more than 922,337,203,685,477.58!";
    const QString letters = "Please enter a numeric value for Amount!";
    const Case cases[] = {
        {"amount", "922337203685477.58", amount, ""},
        {"amount", "922,337,203,685,477.58", amount, ""},
        {"amount", "922337203685477.59", amount, moneyLimit},
        {"amount", "1234567890123456.78", amount, moneyLimit},
        {"amount", "9999999999999999999", amount, moneyLimit},  // 19 digits
        {"amount", "0000000000000000001", amount, ""},          // 19 digits, a small value
        {"amount", "12a34.5b", amount, letters},
        {"amount", "1e5", amount, letters},
        {"amount", "&H10", amount, letters},
        {"signed amount", "-1234567890123456.78", signedAmount, "Amount cannot be less than -922,337,203,685,477.58!"},
        {"signed amount", "-922337203685477.58", signedAmount, ""},
        {"amount to the centavo", "850.12", cents, ""},
        {"amount to the centavo", "850.1200", cents, ""},
        {"amount to the centavo", "850.12345", cents, "Amount cannot have more than 2 decimals!"},
        {"amount to the centavo", "-0.001", cents, "Amount cannot have more than 2 decimals!"},
        {"amount to the centavo", "922337203685477.589", cents, moneyLimit},
        {"amount", "850.12345", amount, ""},
        {"percentage", "100", percent, ""},
        {"percentage", "100.01", percent, "Amount cannot be more than 100!"},
        {"percentage", "12a34.5b", percent, letters},
        {"percentage", "1234567890123456.78", percent, "Amount cannot be more than 100!"},
        {"count", "2147483647", count, ""},
        {"count", "2147483648", count, "Amount cannot be more than 2,147,483,647!"},
        {"count", "9999999999999999999", count, "Amount cannot be more than 2,147,483,647!"},
        {"count", "12a", count, letters},
        {"small count", "32768", smallCount, "Amount cannot be more than 32,767!"},
        {"decimal(5,2)", "999.99", decimal52, ""},
        {"decimal(5,2)", "1000", decimal52, "Amount cannot be more than 999.99!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.text.toStdString());
        EXPECT_EQ(NumberRefusal(c.text, "Amount", c.rule), c.refusal);
    }
}

// An amount box takes the figure typed, to the centavo and within money's range, exactly;
// text VB would read as another figure (an exponent, a hex form, commas that group nothing)
// is no amount, and everything else is refused in a sentence naming the box.
TEST(NumberBox, AnAmountIsTheFigureTypedToTheCentavoOrItsRefusal) {
    NumberRule rule = AmountCellRule();  // an amount box's, a grid cell's and a prompt's
    rule.negativeAllowed = true;
    struct Case {
        QString typed;
        qint64 units;  // ten-thousandths taken, when taken
        QString refusal;
    };
    const QString notAnAmount = "Please enter a numeric value for LOA HB!";
    const QString thirdDecimal = "LOA HB cannot have more than 2 decimals!";
    const QString top = "LOA HB cannot be more than 922,337,203,685,477.58!";
    const Case cases[] = {
        {"100.12", 1001200, ""},
        {" 1,234.50 ", 12345000, ""},
        {"-0.50", -5000, ""},
        {"100.1200", 1001200, ""},
        {"922,337,203,685,477.58", Q_INT64_C(9223372036854775800), ""},
        {"100.125", 0, thirdDecimal},
        {"0.005", 0, thirdDecimal},
        {"1e3", 0, notAnAmount},
        {"1d3", 0, notAnAmount},
        {"1E-2", 0, notAnAmount},
        {"&H10", 0, notAnAmount},
        {"1,2,3", 0, notAnAmount},
        {"1234,5", 0, notAnAmount},
        {",500", 0, notAnAmount},
        {"12 34", 0, notAnAmount},
        {"ten", 0, notAnAmount},
        {"922337203685477.59", 0, top},
        {"1234567890123456789012345678901", 0, top},  // 31 digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const QString refusal = NumberRefusal(c.typed, "LOA HB", rule);
        EXPECT_EQ(refusal, c.refusal);
        if (refusal.isEmpty()) EXPECT_EQ(ToCurrency(c.typed).units(), c.units);
    }
}

// The figure a statement is given for a typed number: every digit of it, without grouping,
// never the number its leading digits read ("1,234.56" is no 1); none for a text that is no
// number as a clerk types one.
TEST(NumberBox, TheTypedFigureIsWrittenWithEveryDigit) {
    const struct {
        QString typed;
        std::optional<QString> written;
    } cases[] = {
        {"1,234.56", QStringLiteral("1234.56")},
        {" 922,337,203,685,477.58 ", QStringLiteral("922337203685477.58")},
        {"-0.50", QStringLiteral("-0.5")},
        {"12.3400", QStringLiteral("12.34")},
        {"", QStringLiteral("0")},
        {"1e3", std::nullopt},
        {"1,2,3", std::nullopt},
        {"$5", std::nullopt},
        {"(100.00)", std::nullopt},
        {"12/31/9999", std::nullopt},
        // Commas only where they group the whole digits by thousands.
        {"+1,234,567.891", QStringLiteral("1234567.891")},
        {"999,999", QStringLiteral("999999")},
        {"1234,567", std::nullopt},
        {",123", std::nullopt},
        {"1,23", std::nullopt},
        {"1,2345", std::nullopt},
        {"1,234,", std::nullopt},
        {"1,234.5,6", std::nullopt},
        {"-,123", std::nullopt},
        // A point with digits on either side or none after it; a sign or a point alone is none.
        {".5", QStringLiteral("0.5")},
        {"5.", QStringLiteral("5")},
        {"-000.000", QStringLiteral("0")},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"5 .0", std::nullopt},
        {"12a", std::nullopt},
        {QStringLiteral("\u0661\u0662"), std::nullopt},  // digits of another script
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(TypedNumberText(c.typed), c.written);
        EXPECT_EQ(TypedNumber(c.typed).has_value(), c.written.has_value());
    }
}

// A number box takes the text as it comes, typed or pasted, and keeps it whole when the
// clerk tabs out of it: no key is dropped to make another figure of the rest. The check
// before a save, with the focus still in the box or elsewhere, takes the whole text as an
// amount or refuses it in a sentence naming the box, which then has the focus and the text
// selected.
TEST(NumberBox, TheWholeTextIsAnAmountOrItsRefusalHoweverItGotThere) {
    ScriptedUi& ui = ScriptedUi::install();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* amount = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(amount);
    layout->addWidget(other);
    MakeNumberBox(amount, "Refund", AmountCellRule());  // no negative amount
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const QString noAmount = "Please enter a numeric value for Refund!";
    const struct {
        QString text;
        QString refusal;
    } cases[] = {
        {"12/31/9999", noAmount},
        {"1e3", noAmount},
        {"(100.00)", noAmount},
        {"1,2,3", noAmount},
        {"12abc", noAmount},
        {"0x10", noAmount},
        {" 1,234.56 ", ""},
        {"922,337,203,685,477.58", ""},
        {"922,337,203,685,477.59", "Refund cannot be more than 922,337,203,685,477.58!"},
        {"-5", "Refund cannot be less than zero!"},
        {"1.005", "Refund cannot have more than 2 decimals!"},
    };
    enum class Way { Typed, Pasted, LeftWithTab, SavedWithoutLeaving };
    for (const Way way : {Way::Typed, Way::Pasted, Way::LeftWithTab, Way::SavedWithoutLeaving}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((way == Way::Typed ? "typed " : way == Way::Pasted ? "pasted " : way == Way::LeftWithTab ? "left with Tab " : "saved in the box ") +
                         c.text.toStdString());
            ui.clearMessages();
            amount->clear();
            amount->setFocus(Qt::TabFocusReason);
            if (way == Way::Pasted) {
                QApplication::clipboard()->setText(c.text);
                QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(amount, c.text);
            }
            if (way == Way::LeftWithTab) QTest::keyClick(amount, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(amount->text(), c.text);
            EXPECT_TRUE(ui.messages().isEmpty());
            if (way != Way::LeftWithTab) EXPECT_TRUE(amount->hasFocus());

            EXPECT_EQ(NumberBoxesAccept(&window), c.refusal.isEmpty());
            if (c.refusal.isEmpty()) {
                EXPECT_TRUE(ui.messages().isEmpty());
                continue;
            }
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_EQ(ui.messages().front().text, c.refusal);
            EXPECT_TRUE(amount->hasFocus());
            EXPECT_EQ(amount->selectedText(), c.text);
        }
    }

    // A figure the program puts in is not told at the box; the check before the save
    // tells it, once. A blank may stay blank, and a box the clerk cannot reach holds up
    // nothing.
    ui.clearMessages();
    amount->setText("99999999999999999999");
    QApplication::processEvents();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_FALSE(NumberBoxesAccept(&window));
    EXPECT_EQ(ui.messages().size(), 1);
    amount->clear();
    EXPECT_TRUE(NumberBoxesAccept(&window));
    amount->setText("1.2.3");
    amount->setEnabled(false);
    EXPECT_TRUE(NumberBoxesAccept(&window));
}

// Where a window gives a number box a key filter of its own (digits and a point), the box
// still takes every key, typed as pasted: a key dropped would make another figure of the
// rest ("12/31/9999" typed would read 12319999). The whole text is judged instead.
TEST(NumberBox, AWindowsKeyFilterLeavesTheTextOfANumberBoxWhole) {
    ScriptedUi& ui = ScriptedUi::install();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* amount = new QLineEdit(&window);
    layout->addWidget(amount);
    MakeNumberBox(amount, "Amount Due", AmountCellRule());
    KeyRules numeric;
    numeric.allowedChars = QStringLiteral("1234567890.");
    InstallKeyFilter(amount, numeric);
    // The window's own rules drop an apostrophe and upper-case letters; a number box takes
    // the keys as typed, as it takes them pasted.
    InstallKeyFilter(&window, EntryWindowKeys());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    amount->setFocus();
    for (const bool pasting : {false, true}) {
        for (const QString text : {QStringLiteral("12/31/9999"), QStringLiteral("1e3"), QStringLiteral("1a5"), QStringLiteral("5'"),
                                   QStringLiteral("7'8")}) {
            SCOPED_TRACE((pasting ? "pasted " : "typed ") + text.toStdString());
            ui.clearMessages();
            amount->clear();
            if (pasting) {
                QApplication::clipboard()->setText(text);
                QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(amount, text);
            }
            QTest::keyClicks(amount, "4");
            EXPECT_EQ(amount->text(), text + "4");
            EXPECT_FALSE(NumberBoxesAccept(&window));
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_EQ(ui.messages().front().text, "Please enter a numeric value for Amount Due!");
        }
    }
    // A box that is no number box keeps the window's filter.
    auto* code = new QLineEdit(&window);
    layout->addWidget(code);
    InstallKeyFilter(code, numeric);
    code->setFocus();
    QTest::keyClicks(code, "1a5'");
    EXPECT_EQ(code->text(), "15");
}

// A box made shorter than the figures its rule takes holds them all once it is a number box:
// "12.25" in a percentage box of four characters is not cut to 12.2. A longer box, and a box
// whose rule keeps any number of decimals, keeps its length.
TEST(NumberBox, TheBoxHoldsEveryFigureItsRuleTakes) {
    QLineEdit percent, rate;
    percent.setMaxLength(4);
    rate.setMaxLength(10);
    MakeNumberBox(&percent, "With Holding Tax", PercentRule());
    MakeNumberBox(&rate, "Rate", RateRule("100"));
    EXPECT_EQ(percent.maxLength(), NumberRuleLength(PercentRule()));
    percent.setText("100.00001");
    EXPECT_EQ(NumberBoxRefusal(&percent), "With Holding Tax cannot be more than 100!");
    percent.setText("12.25");
    EXPECT_EQ(percent.text(), "12.25");
    EXPECT_EQ(NumberBoxRefusal(&percent), "");
    EXPECT_EQ(rate.maxLength(), 10);
    EXPECT_EQ(NumberRuleLength(PercentRule()), 9);             // "-100.0000"
    EXPECT_EQ(NumberRuleLength(AmountCellRule()), 23);         // "-922,337,203,685,477.58"
    EXPECT_EQ(NumberRuleLength(CountRule()), 14);              // "-2,147,483,647"
    EXPECT_EQ(NumberRuleLength(RateRule("100")), -1);
}

// A number the program put into the box is replaced by what the clerk types, whether the
// box was reached by a click or by Tab; a click inside the box that already has the focus
// only places the cursor.
TEST(NumberBox, TheBoxSelectsItsWholeTextWhenItGetsTheFocus) {
    enum class Way { Click, Tab, ByTheWindow };
    for (const Way way : {Way::Click, Way::Tab, Way::ByTheWindow}) {
        SCOPED_TRACE(way == Way::Click ? "click" : way == Way::Tab ? "Tab" : "the window moves the focus there");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* other = new QLineEdit(&window);
        auto* amount = new QLineEdit(&window);
        layout->addWidget(other);
        layout->addWidget(amount);
        MakeNumberBox(amount, "Amount");
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        amount->setText("522.50");

        if (way == Way::Click) QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(amount->width() - 4, amount->height() / 2));
        else if (way == Way::Tab) QTest::keyClick(other, Qt::Key_Tab);
        else amount->setFocus(Qt::OtherFocusReason);  // a window puts its 0.00 there and hands the box over
        ASSERT_TRUE(amount->hasFocus());
        QTest::keyClicks(amount, "400");
        EXPECT_EQ(amount->text(), "400");

        QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(amount->width() - 4, amount->height() / 2));
        QTest::keyClicks(amount, "5");
        EXPECT_EQ(amount->text(), "4005");
    }
}

}  // namespace
}  // namespace ar
