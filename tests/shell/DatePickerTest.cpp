// The program's date picker: a clicked part of the date takes the digits typed over it.
#include "shell/DatePicker.h"

#include <QDateEdit>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace ar {
namespace {

// A clerk clicks on the month, the day or the year and types over it.
TEST(DatePicker, AClickedPartOfTheDateTakesTheDigitsTyped) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QDateEdit* picker = NewDatePicker(&window, "dtpPeriod");
    layout->addWidget(picker);
    picker->setDate(QDate(2026, 12, 13));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* text = picker->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    const auto clickOn = [&](int character) {
        const QFontMetrics metrics(text->font());
        const int x = metrics.horizontalAdvance(text->text().left(character)) + metrics.horizontalAdvance(QLatin1Char('0')) / 2 + 2;
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
    };
    clickOn(0);  // the month
    QTest::keyClicks(text, "11");
    EXPECT_EQ(picker->date(), QDate(2026, 11, 13));
    clickOn(3);  // the day
    QTest::keyClicks(text, "02");
    EXPECT_EQ(picker->date(), QDate(2026, 11, 2));
    clickOn(7);  // the year
    QTest::keyClicks(text, "2025");
    EXPECT_EQ(picker->date(), QDate(2025, 11, 2));
}

}  // namespace
}  // namespace ar
