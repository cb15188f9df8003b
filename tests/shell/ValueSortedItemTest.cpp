#include "shell/ValueSortedItem.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace ar;

namespace {

// The texts of one column after a click sorted it ascending.
QStringList sortedColumn(const QList<QStringList>& rows, int column) {
    QTreeWidget list;
    list.setColumnCount(2);
    for (const QStringList& row : rows) list.addTopLevelItem(new ValueSortedItem(row));
    list.sortItems(column, Qt::AscendingOrder);
    QStringList out;
    for (int i = 0; i < list.topLevelItemCount(); ++i) out << list.topLevelItem(i)->text(column);
    return out;
}

}  // namespace

TEST(ValueSortedItem, AmountsDatesAndTextSortByWhatTheyAre) {
    const struct {
        const char* name;
        QStringList texts;
        QStringList sorted;
    } cases[] = {
        {"amounts by value, grouping and negatives included",
         {"1,000.00", "200.00", "-5.00", "12,345.60", "(7.50)", "0.00"},
         {"(7.50)", "-5.00", "0.00", "200.00", "1,000.00", "12,345.60"}},
        {"dates by day across years, a time after the date counts",
         {"02/01/2026", "12/31/2025", "02/01/2026 8:30:00 AM", "01/15/2026"},
         {"12/31/2025", "01/15/2026", "02/01/2026", "02/01/2026 8:30:00 AM"}},
        {"other text as text", {"OR200101", "OR100245", "ABC"}, {"ABC", "OR100245", "OR200101"}},
    };
    for (const auto& c : cases) {
        QList<QStringList> rows;
        for (const QString& t : c.texts) rows << QStringList{t, QString()};
        EXPECT_EQ(sortedColumn(rows, 0), c.sorted) << c.name;
    }
}

TEST(ValueSortedItem, TheClickedColumnDecides) {
    // Sorting the second column orders the rows by its amounts, not by the first column.
    const QList<QStringList> rows{{"B", "1,000.00"}, {"A", "200.00"}, {"C", "30.00"}};
    EXPECT_EQ(sortedColumn(rows, 1), QStringList({"30.00", "200.00", "1,000.00"}));
}

TEST(ValueSortedItem, ACellChangedAfterASortSortsByItsNewText) {
    QTreeWidget list;
    list.setColumnCount(1);
    auto* changed = new ValueSortedItem(QStringList{"1,000.00"});
    list.addTopLevelItems({changed, new ValueSortedItem(QStringList{"200.00"}), new ValueSortedItem(QStringList{"BALANCE"})});
    list.sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(list.topLevelItem(1), changed);
    changed->setText(0, "5.00");
    list.sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(list.topLevelItem(0), changed);
    EXPECT_EQ(list.topLevelItem(2)->text(0), "BALANCE");
}
