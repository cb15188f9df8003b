// The lists' text painting: a cell looks as the standard delegate paints it, in every state
// a clerk sees it (plain, selected, with a picture, right aligned, cut short, disabled).
#include "shell/ListTextDelegate.h"
#include "shell/GridColumns.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QItemDelegate>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace ar;

namespace {

QIcon redSquare() {
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    return QIcon(picture);
}

struct ListState {
    const char* name;
    bool selected;
    bool disabled;
    int narrowColumn;  // a column given too little width, or -1
    bool boldRow = false;
    bool noElide = false;
};

// A list of names, dates and amounts in the given state, painted by `delegate`.
QImage paintedList(const ListState& state, QAbstractItemDelegate* delegate) {
    QTreeWidget list;
    list.setRootIsDecorated(false);
    list.setAllColumnsShowFocus(true);
    list.setColumnCount(3);
    list.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Adm Date"), QStringLiteral("Balance")});
    list.setItemDelegate(delegate);
    delegate->setParent(&list);
    const char* const rows[][3] = {{"DELA CRUZ, JUAN P.", "12/31/2025", "1,234,567.89"},
                                   {"SANTOS, MARIA", "1/2/2026", "-5.00"},
                                   {"ÑANEZ, JOSÉ WAVY", "10/28/2026", "0.00"},
                                   {"", "", "line one\nline two"}};
    for (const auto& row : rows) {
        auto* item = new QTreeWidgetItem(&list, {QString::fromUtf8(row[0]), row[1], row[2]});
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setIcon(0, redSquare());
    }
    if (state.boldRow) {
        QFont bold = list.font();
        bold.setBold(true);
        for (int c = 0; c < 3; ++c) list.topLevelItem(0)->setFont(c, bold);
    }
    if (state.noElide) list.setTextElideMode(Qt::ElideNone);
    list.resize(520, 140);
    for (int c = 0; c < 3; ++c) list.setColumnWidth(c, 160);
    if (state.narrowColumn >= 0) list.setColumnWidth(state.narrowColumn, 60);
    if (state.selected) list.setCurrentItem(list.topLevelItem(1));
    list.setEnabled(!state.disabled);
    return list.grab().toImage();
}

TEST(ListTextDelegate, ACellLooksAsTheStandardDelegatePaintsIt) {
    const ListState states[] = {
        {"plain", false, false, -1},
        {"a selected row", true, false, -1},
        {"a disabled list", true, true, -1},
        {"a name cut short", false, false, 0},
        {"an amount cut short", true, false, 2},
        {"a row in a font of its own", false, false, 0, true},
        {"a list that never cuts texts short", true, false, 0, false, true},
    };
    for (const ListState& state : states) {
        SCOPED_TRACE(state.name);
        const QImage standard = paintedList(state, new QStyledItemDelegate);
        const QImage quick = paintedList(state, new ListTextDelegate);
        ASSERT_EQ(standard.size(), quick.size());
        int differing = 0;
        for (int y = 0; y < standard.height(); ++y)
            for (int x = 0; x < standard.width(); ++x) differing += standard.pixel(x, y) != quick.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

// Columns fitted to their values paint every value whole: the list looks the same when it
// may not cut a text short as when it may.
TEST(ListTextDelegate, AFittedListPaintsEveryValueWhole) {
    const auto painted = [](Qt::TextElideMode elide) {
        QTreeWidget list;
        list.setRootIsDecorated(false);
        list.setTextElideMode(elide);
        list.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Adm Date"), QStringLiteral("Balance")});
        ColumnValueWidths widths(&list, 3);
        const QStringList rows[] = {{QString::fromUtf8("DE LOS SANTOS-MAGWÁYEN, MARÍA WILHELMINA"), "12/31/2025", "12,345,678.90"},
                                    {"WWWWWWWWWW MMMMMMMM", "10/28/2026", "-1,000.00"}};
        for (const QStringList& texts : rows) {
            auto* item = new QTreeWidgetItem(&list, texts);
            item->setIcon(0, redSquare());
            item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            for (int c = 0; c < 3; ++c) widths.Measure(c, texts[c], c == 0);
        }
        for (int c = 0; c < 3; ++c) list.setColumnWidth(c, 10);
        FitColumnsToContent(&list, widths);
        list.resize(list.header()->length() + 40, 120);
        return list.grab().toImage();
    };
    EXPECT_EQ(painted(Qt::ElideRight), painted(Qt::ElideNone));
}

TEST(ListTextDelegate, OnlyTheStandardDelegateIsReplaced) {
    QTreeWidget plain;
    UseListTextDelegate(&plain);
    EXPECT_NE(qobject_cast<ListTextDelegate*>(plain.itemDelegate()), nullptr);
    QAbstractItemDelegate* first = plain.itemDelegate();
    UseListTextDelegate(&plain);
    EXPECT_EQ(plain.itemDelegate(), first);

    QTreeWidget editing;
    auto* own = new QItemDelegate(&editing);
    editing.setItemDelegate(own);
    UseListTextDelegate(&editing);
    EXPECT_EQ(editing.itemDelegate(), own);
}

}  // namespace
