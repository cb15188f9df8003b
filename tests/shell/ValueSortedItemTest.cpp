#include "shell/ValueSortedItem.h"

#include <QDateTime>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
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

// What a cell's text is read as, including the texts that only look like an amount or a date.
TEST(ValueSortedItem, TheValueACellsTextIsReadAs) {
    const auto dateOf = [](int y, int m, int d, int h = 0, int min = 0) {
        return double(QDateTime(QDate(y, m, d), QTime(h, min)).toSecsSinceEpoch());
    };
    const struct {
        const char* text;
        std::optional<double> amount;
        std::optional<double> date;
    } cases[] = {
        {"1,234.50", 1234.5, {}},
        {"12,345,678.90", 12345678.9, {}},
        {"2000000123", 2000000123.0, {}},
        {"1,234", 1234.0, {}},
        {"999999999999999", 999999999999999.0, {}},
        {"9,007,199,254,740,993", 9007199254740992.0, {}},
        {"12345678901234567890", 12345678901234567890.0, {}},
        {"-5", -5.0, {}},
        {"(5.00)", -5.0, {}},
        {" ( 7.25) ", -7.25, {}},
        {".5", 0.5, {}},
        {"5.", {}, {}},
        {"1,2345", {}, {}},
        {"1234,567", {}, {}},
        {"12,34", {}, {}},
        {"( 7.25 )", {}, {}},
        {"--5", {}, {}},
        {"-", {}, {}},
        {"", {}, {}},
        {"P0000123", {}, {}},
        {"12/31/2025", {}, dateOf(2025, 12, 31)},
        {" 1/5/2026 8:30 AM", {}, dateOf(2026, 1, 5, 8, 30)},
        {"02/01/2026 14:05", {}, dateOf(2026, 2, 1, 14, 5)},
        {"13/01/2026", {}, {}},
        {"1/2/20251", {}, {}},
        {"123/1/2025", {}, {}},
        {"1/2/2025x", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SortAmountOf(QString::fromLatin1(c.text)), c.amount);
        EXPECT_EQ(SortDateOf(QString::fromLatin1(c.text)), c.date);
    }
}

// Texts, and texts among a few amounts, come out in the order a plain list gives them: by
// character codes, capitals before small letters.
TEST(ValueSortedItem, TextsSortAsAPlainListSortsThem) {
    const QStringList texts = {"P0000002", "2000000001", "abc", "", "ABC", "P0000001", "Abc", "b", "", "B1", "b1"};
    QTreeWidget plain;
    plain.setColumnCount(1);
    for (const QString& t : texts) plain.addTopLevelItem(new QTreeWidgetItem(QStringList{t}));
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        SCOPED_TRACE(order);
        plain.sortItems(0, order);
        QStringList expected;
        for (int i = 0; i < plain.topLevelItemCount(); ++i) expected << plain.topLevelItem(i)->text(0);
        QTreeWidget list;
        list.setColumnCount(1);
        for (const QString& t : texts) list.addTopLevelItem(new ValueSortedItem(QStringList{t}));
        list.sortItems(0, order);
        QStringList sorted;
        for (int i = 0; i < list.topLevelItemCount(); ++i) sorted << list.topLevelItem(i)->text(0);
        EXPECT_EQ(sorted, expected);
    }
}

// Rows added already sorted come out as adding them and sorting the list puts them, rows of
// equal value keeping their order, and the list is left sorted by that column.
TEST(ValueSortedItem, RowsAddedSortedComeOutAsTheListSortsThem) {
    const QStringList values = {"2000000010", "P0000003", "200.00", "1,000.00", "12/31/2025", "P0000003", "abc",
                                "ABC", "", "2000000002", "01/15/2026", "200.00", "(5.00)", "2000000010", "Zed"};
    const auto rows = [&] {
        QList<QTreeWidgetItem*> items;
        for (int i = 0; i < values.size(); ++i) items << new ValueSortedItem(QStringList{QString::number(i), values[i]});
        return items;
    };
    const auto order = [](const QTreeWidget& list) {
        QStringList rowsInOrder;
        for (int i = 0; i < list.topLevelItemCount(); ++i) rowsInOrder << list.topLevelItem(i)->text(0);
        return rowsInOrder;
    };
    for (const Qt::SortOrder sortOrder : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        SCOPED_TRACE(sortOrder);
        QTreeWidget sortedByList;
        sortedByList.setColumnCount(2);
        sortedByList.addTopLevelItems(rows());
        sortedByList.sortItems(1, sortOrder);
        QTreeWidget addedSorted;
        addedSorted.setColumnCount(2);
        AddSortedRows(&addedSorted, rows(), 1, sortOrder);
        EXPECT_EQ(order(addedSorted), order(sortedByList));
        EXPECT_EQ(addedSorted.sortColumn(), 1);
        EXPECT_EQ(addedSorted.header()->sortIndicatorOrder(), sortOrder);
    }
}

// Rows whose texts are kept in one block show, sort and change as rows holding their own.
TEST(ListRowItem, RowsOfOneBlockShowSortAndChangeAsOtherRows) {
    auto texts = std::make_shared<QList<QString>>(QList<QString>{"B", "1,000.00", "12/31/2025",  //
                                                                 "A", "200.00", "1/2/2026",      //
                                                                 "C", "-5.00", "6/1/2024"});
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon picture(red);
    QTreeWidget list;
    list.setColumnCount(3);
    QList<QTreeWidgetItem*> rows;
    for (int r = 0; r < 3; ++r) rows << new ListRowItem(texts, r * 3, 3, r == 1 ? picture : QIcon());
    AddSortedRows(&list, rows, 0, Qt::AscendingOrder);

    auto column = [&](int c) {
        QStringList out;
        for (int i = 0; i < list.topLevelItemCount(); ++i) out << list.topLevelItem(i)->text(c);
        return out;
    };
    EXPECT_EQ(column(0), QStringList({"A", "B", "C"}));
    EXPECT_EQ(column(2), QStringList({"1/2/2026", "12/31/2025", "6/1/2024"}));
    EXPECT_FALSE(list.topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(list.topLevelItem(1)->icon(0).isNull());
    EXPECT_EQ(list.topLevelItem(0)->text(3), QString());  // past its columns

    list.sortItems(1, Qt::AscendingOrder);  // amounts by their value
    EXPECT_EQ(column(1), QStringList({"-5.00", "200.00", "1,000.00"}));
    list.sortItems(2, Qt::DescendingOrder);  // dates by their day
    EXPECT_EQ(column(2), QStringList({"1/2/2026", "12/31/2025", "6/1/2024"}));

    // A text set afterwards takes the kept one's place, and sorts by its new value; the
    // other rows keep theirs, as does the block.
    QTreeWidgetItem* first = list.topLevelItem(0);
    first->setText(1, QStringLiteral("9,999.00"));
    first->setIcon(0, QIcon());
    EXPECT_EQ(first->text(1), QStringLiteral("9,999.00"));
    EXPECT_TRUE(first->icon(0).isNull());
    EXPECT_EQ(texts->at(4), QStringLiteral("200.00"));
    list.sortItems(1, Qt::DescendingOrder);
    EXPECT_EQ(column(1), QStringList({"9,999.00", "1,000.00", "-5.00"}));
}

// A row of many columns keeps every one of them, and any of them can be replaced.
TEST(ListRowItem, EveryColumnOfAWideRowIsKept) {
    auto texts = std::make_shared<QList<QString>>();
    for (int c = 0; c < 70; ++c) texts->append(QString::number(c));
    ListRowItem row(texts, 0, 70);
    EXPECT_EQ(row.text(69), QStringLiteral("69"));
    row.setText(69, QStringLiteral("changed"));
    EXPECT_EQ(row.text(69), QStringLiteral("changed"));
    EXPECT_EQ(row.text(68), QStringLiteral("68"));
    EXPECT_EQ(row.text(70), QString());
}
