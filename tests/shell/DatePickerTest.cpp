// The program's date picker: a clicked part of the date takes the digits typed over it, a
// whole date typed from any part is taken whole, a date that does not exist is refused.
#include "shell/DatePicker.h"

#include "platform/vb/Clock.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QTableView>
#include <QDialog>
#include <QPushButton>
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

// A window holding the picker and a button after it, as the option windows have them.
struct PickerWindow {
    QWidget window;
    QDateEdit* picker = nullptr;
    QLineEdit* text = nullptr;
    QLineEdit* after = nullptr;

    PickerWindow() {
        auto* layout = new QVBoxLayout(&window);
        picker = NewDatePicker(&window, "dtpDischarge");
        after = new QLineEdit(&window);
        layout->addWidget(picker);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        text = picker->findChild<QLineEdit*>();
    }
    void clickOn(int character) {
        const QFontMetrics metrics(text->font());
        const int x = metrics.horizontalAdvance(text->text().left(character)) + metrics.horizontalAdvance(QLatin1Char('0')) / 2 + 2;
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(x, text->height() / 2));
    }
};

// The clerk clicks on a part and types a date; the picker ends with the date typed, or
// refuses it aloud and keeps the one it had.
TEST(DatePicker, ADateTypedFromAnyPartIsTakenAsTypedOrRefused) {
    struct Case {
        int clickAt;  // character of "MM/dd/yyyy" clicked: 0 month, 3 day, 7 year
        QString typed;
        QDate shown;  // starting from 12/13/2026, or 12/31/2026 where said
        bool refused;
        QDate start = QDate(2026, 12, 13);
    };
    const Case cases[] = {
        {0, "03/15/2026", QDate(2026, 3, 15), false},
        {0, "01/01/2026", QDate(2026, 1, 1), false},
        {0, "03152026", QDate(2026, 3, 15), false},
        {3, "03/15/2026", QDate(2026, 3, 15), false},  // a whole date typed from the day
        {3, "03152026", QDate(2026, 3, 15), false},
        {3, "03202026", QDate(2026, 3, 20), false},  // "032020" is not day 3 of 2020 yet
        {3, "052025", QDate(2025, 12, 5), false},    // a day and a year, then the focus moves on
        {7, "01/31/2025", QDate(2025, 1, 31), false},  // and from the year
        {0, "3/5/2026", QDate(2026, 3, 5), false},
        {0, "02/30/2026", QDate(2026, 12, 13), true},
        {0, "13/01/2026", QDate(2026, 12, 13), true},
        {0, "02/29/2027", QDate(2026, 12, 13), true},
        {0, "02/29/2028", QDate(2028, 2, 29), false},
        {3, "31", QDate(2026, 12, 31), false},  // one part typed over, then the focus moves on
        {0, "02", QDate(2026, 12, 31), true, QDate(2026, 12, 31)},  // 02/31 does not exist
        {0, "02", QDate(2026, 2, 13), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " at " + std::to_string(c.clickAt));
        ScriptedUi& ui = ScriptedUi::install();
        PickerWindow w;
        w.picker->setDate(c.start);
        w.clickOn(c.clickAt);
        QTest::keyClicks(w.text, c.typed);
        w.after->setFocus(Qt::TabFocusReason);  // the clerk moves on
        EXPECT_EQ(w.picker->date(), c.shown);
        if (c.refused) {
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_EQ(ui.messages().front().text, QStringLiteral("Invalid Date!"));
            EXPECT_TRUE(w.after->hasFocus());  // the refusal does not hold the focus
        } else {
            EXPECT_TRUE(ui.messages().isEmpty());
        }
    }
}

// A date that exists but lies beyond the picker's range is refused with the limit it
// passes, today by that name.
TEST(DatePicker, ADateBeyondTheRangeIsRefusedWithItsLimit) {
    vb::setClockOverride(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    const struct {
        QDate minimum, maximum;
        const char* typed;
        const char* message;
    } cases[] = {
        {QDate(1900, 1, 1), QDate(2026, 12, 14), "12/15/2026", "The date may not be after today."},
        {QDate(1900, 1, 1), QDate(2026, 11, 30), "12/01/2026", "The date may not be after 11/30/2026."},
        {QDate(2026, 12, 14), QDate(9999, 12, 31), "12/13/2026", "The date may not be before today."},
        {QDate(1900, 1, 1), QDate(2026, 12, 14), "02/30/2026", "Invalid Date!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedUi& ui = ScriptedUi::install();
        PickerWindow w;
        w.picker->setDateRange(c.minimum, c.maximum);
        const QDate start = std::min(QDate(2026, 12, 14), c.maximum);
        w.picker->setDate(start);
        w.clickOn(0);
        QTest::keyClicks(w.text, c.typed);
        w.after->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.picker->date(), start);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages().front().text.toStdString(), c.message);
    }
    vb::clearClockOverride();
}

// The calendar that opens under the picker takes a typed date as the picker does: the date
// typed (month, day, year), or a sentence and the calendar stays open, never another date.
TEST(DatePicker, TheCalendarTakesTheDateTypedOrRefusesIt) {
    vb::setClockOverride(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    const struct {
        const char* typed;
        QDate taken;          // none: refused
        const char* refusal;  // the sentence
    } cases[] = {
        {"11012026", QDate(2026, 11, 1), nullptr},
        {"11/01/2026", QDate(2026, 11, 1), nullptr},
        {"3/5/26", QDate(2026, 3, 5), nullptr},
        {"02302026", {}, "\"02302026\" is not a date: type the month, the day and the year, as 11012026 or 11/01/2026."},
        {"1101", {}, "\"1101\" is not a date: type the month, the day and the year, as 11012026 or 11/01/2026."},
        {"12152026", {}, "The date may not be after today."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedUi& ui = ScriptedUi::install();
        PickerWindow w;
        w.picker->setMaximumDate(QDate(2026, 12, 14));
        w.picker->setDate(QDate(2026, 12, 13));
        w.picker->setFocus(Qt::OtherFocusReason);
        // A click on the picker's arrow opens its calendar.
        QTest::mouseClick(w.picker, Qt::LeftButton, {}, QPoint(w.picker->width() - 6, w.picker->height() / 2));
        QCalendarWidget* calendar = w.picker->calendarWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return calendar->isVisible(); }, 1000));
        QWidget* typedInto = QApplication::focusWidget();
        if (!typedInto || !calendar->isAncestorOf(typedInto)) typedInto = calendar->findChild<QTableView*>();
        ASSERT_NE(typedInto, nullptr);
        QTest::keyClicks(typedInto, QString::fromLatin1(c.typed));
        QTest::keyClick(typedInto, Qt::Key_Return);
        if (c.taken.isValid()) {
            EXPECT_TRUE(ui.messages().isEmpty());
            EXPECT_EQ(w.picker->date(), c.taken);
            EXPECT_FALSE(calendar->isVisible());
        } else {
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_EQ(ui.messages().front().text.toStdString(), c.refusal);
            EXPECT_EQ(w.picker->date(), QDate(2026, 12, 13));
        }
        calendar->window()->hide();
    }
    vb::clearClockOverride();
}

// A day clicked in the calendar after digits were typed there is the date taken: the click
// ends the typing, and the calendar closing does not put the old date back.
TEST(DatePicker, ADayClickedAfterATypedDigitIsTheDateTaken) {
    ScriptedUi& ui = ScriptedUi::install();
    PickerWindow w;
    w.picker->setDate(QDate(2026, 12, 13));
    w.picker->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(w.picker, Qt::LeftButton, {}, QPoint(w.picker->width() - 6, w.picker->height() / 2));
    QCalendarWidget* calendar = w.picker->calendarWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calendar->isVisible(); }, 1000));
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_NE(days, nullptr);
    QWidget* typedInto = QApplication::focusWidget();
    if (!typedInto || !calendar->isAncestorOf(typedInto)) typedInto = days;
    // "1": the calendar shows January, as far as the typing goes.
    QTest::keyClicks(typedInto, QStringLiteral("1"));
    ASSERT_EQ(calendar->monthShown(), 1);
    // The 20th is shown once in any month's page.
    QModelIndex twentieth;
    for (int r = 0; r < days->model()->rowCount() && !twentieth.isValid(); ++r)
        for (int c = 0; c < days->model()->columnCount(); ++c)
            if (days->model()->index(r, c).data().toString() == QLatin1String("20")) twentieth = days->model()->index(r, c);
    ASSERT_TRUE(twentieth.isValid());
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(twentieth).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calendar->isVisible(); }, 1000));
    EXPECT_EQ(w.picker->date(), QDate(2026, 1, 20));
    EXPECT_TRUE(ui.messages().isEmpty());
}

}  // namespace
}  // namespace ar

namespace ar {
namespace {

// Enter or Tab that ends a typing the picker refuses does nothing more: the dialog's
// default button does not run its command with the date the picker went back to.
TEST(DatePicker, TheKeyThatEndsARefusedTypingGoesNoFurther) {
    // Typings the picker has not ended itself (eight digits end it as they are typed).
    for (const char* typed : {"0230202", "13", "02/30"}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
            SCOPED_TRACE(std::string(typed) + (key == Qt::Key_Return ? " Enter" : " Tab"));
            ScriptedUi& ui = ScriptedUi::install();
            QDialog dialog;
            auto* layout = new QVBoxLayout(&dialog);
            QDateEdit* picker = NewDatePicker(&dialog, "dtpReportDate");
            auto* run = new QPushButton("&OK", &dialog);
            run->setDefault(true);
            layout->addWidget(picker);
            layout->addWidget(run);
            int runs = 0;
            QObject::connect(run, &QPushButton::clicked, [&runs] { ++runs; });
            picker->setDate(QDate(2026, 12, 13));
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            picker->setFocus();
            picker->setSelectedSection(QDateTimeEdit::MonthSection);
            QTest::keyClicks(picker, typed);
            QTest::keyClick(picker, key);
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_EQ(ui.messages().front().text, "Invalid Date!");
            EXPECT_EQ(runs, 0);
            EXPECT_EQ(picker->date(), QDate(2026, 12, 13));
            EXPECT_TRUE(dialog.isVisible());
            // Typed again and taken, Enter runs the command.
            QTest::keyClicks(picker, "03152026");
            QTest::keyClick(picker, Qt::Key_Return);
            EXPECT_EQ(picker->date(), QDate(2026, 3, 15));
            if (key == Qt::Key_Return) EXPECT_EQ(runs, 1);
        }
    }
}

}  // namespace
}  // namespace ar

#include <QMainWindow>
#include <QMenuBar>

namespace ar {
namespace {

// A menu opened by its letter while a date is half typed (the clerk typed "28" over the
// month, then Alt+F) is no leaving of the picker: nothing is shown inside the menu's
// opening, which would go on with a menu the box had closed. The typing ends, and is
// refused aloud, when the focus really moves on.
TEST(DatePicker, AMenuOpenedOverAHalfTypedDateShowsNothingUntilThePickerIsLeft) {
    ScriptedUi& ui = ScriptedUi::install();
    QMainWindow main;
    QMenu* file = main.menuBar()->addMenu("&File");
    file->addAction("Exit");
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    QDateEdit* picker = NewDatePicker(central, "dtpReportDate");
    auto* after = new QLineEdit(central);
    layout->addWidget(picker);
    layout->addWidget(after);
    main.setCentralWidget(central);
    picker->setDate(QDate(2026, 12, 14));
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    picker->setFocus();
    picker->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(picker, "28");

    QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
    for (int i = 0; i < 50 && !file->isVisible(); ++i) QTest::qWait(10);
    ASSERT_TRUE(file->isVisible());
    EXPECT_TRUE(ui.messages().isEmpty());
    file->hide();  // the menu closes; the clerk goes on from the picker with Tab

    QTest::keyClick(picker, Qt::Key_Tab);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().front().text, "Invalid Date!");
    EXPECT_EQ(picker->date(), QDate(2026, 12, 14));
}

}  // namespace
}  // namespace ar
