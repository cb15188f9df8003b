#pragma once
// Text boxes whose text is saved hold no more than the column it is saved to. A table of
// {window, box, table, column}: a box left without its length, or held to another
// column's, shows as a failing row.
#include "shell/TextBox.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ar::test {

struct SavedBox {
    const char* window;  // the window's object name, as the opener knows it
    const char* box;     // the box's object name
    const char* table;   // where its text is saved
    const char* column;
};

// `open` answers the (built) window of that name.
inline void ExpectBoxesHoldTheirColumns(const std::function<QWidget*(const QString&)>& open, const std::vector<SavedBox>& boxes) {
    for (const SavedBox& b : boxes) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box + " -> " + b.table + "." + b.column);
        QWidget* window = open(QString::fromLatin1(b.window));
        ASSERT_NE(window, nullptr);
        const auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(b.box));
        ASSERT_NE(box, nullptr);
        const int length = ColumnLength(QString::fromLatin1(b.table), QString::fromLatin1(b.column));
        ASSERT_GT(length, 0) << "no such text column";
        EXPECT_EQ(box->maxLength(), length);
    }
}

}  // namespace ar::test
