#pragma once
// Text boxes of windows against the columns they are saved to: a box holds exactly what its
// column holds, or a shorter limit of its own that the column can take.
#include "accounts/AccountWindowKit.h"
#include "shell/TextBox.h"

#include <QLineEdit>
#include <QMap>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace ar::test {

struct BoxColumn {
    const char* window;
    const char* box;  // the box's object name in its window
    const char* table;
    const char* column;
    int ownLimit = 0;  // a shorter limit the window sets itself, or 0
};

// The one window of its class made afresh, for a case's maker.
template <class Window>
QWidget* FreshWindow() {
    delete WindowSlot<Window>().data();
    return &Window::instance();
}

// One row: the window's box holds exactly what its column holds, or a shorter limit of its
// own that the column can take.
inline void ExpectBoxHoldsItsColumn(QWidget* window, const BoxColumn& c) {
    ASSERT_NE(window, nullptr);
    auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    const int length = ColumnLength(QString::fromLatin1(c.table), QString::fromLatin1(c.column));
    ASSERT_GT(length, 0) << "no such text column";
    if (c.ownLimit > 0) {
        EXPECT_EQ(box->maxLength(), c.ownLimit);
        EXPECT_LE(c.ownLimit, length);
    } else {
        EXPECT_EQ(box->maxLength(), length);
    }
}

inline std::string BoxCaseName(const BoxColumn& c) { return std::string(c.window) + "." + c.box + " -> " + c.table + "." + c.column; }

// `makers` make each window of the cases by its name, afresh, so that its boxes were
// limited with the test's server connected; each is made once.
inline void ExpectBoxesHoldTheirColumns(const QMap<QString, std::function<QWidget*()>>& makers,
                                        std::initializer_list<BoxColumn> cases) {
    QMap<QString, QWidget*> made;
    for (const BoxColumn& c : cases) {
        SCOPED_TRACE(BoxCaseName(c));
        const QString name = QString::fromLatin1(c.window);
        ASSERT_TRUE(makers.contains(name));
        if (!made.contains(name)) made.insert(name, makers.value(name)());
        ExpectBoxHoldsItsColumn(made.value(name), c);
    }
}

// `open` answers the (built) window of each case's name.
inline void ExpectBoxesHoldTheirColumns(const std::function<QWidget*(const QString&)>& open, const std::vector<BoxColumn>& cases) {
    for (const BoxColumn& c : cases) {
        SCOPED_TRACE(BoxCaseName(c));
        ExpectBoxHoldsItsColumn(open(QString::fromLatin1(c.window)), c);
    }
}

using SavedBox = BoxColumn;

}  // namespace ar::test
