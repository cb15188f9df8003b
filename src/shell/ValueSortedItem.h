#pragma once
// A row of a list that sorts by a click on its heading: amounts and dates sort by their
// value, so "200.00" comes before "1,000.00" and "02/01/2026" after "12/31/2025"; any other
// text sorts as text. Lists build their rows with it instead of a plain QTreeWidgetItem.
#include <QIcon>
#include <QTreeWidgetItem>

#include <memory>
#include <optional>
#include <vector>

namespace ar {

class ValueSortedItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override;
    void setData(int column, int role, const QVariant& value) override;

    // What a cell sorts by: a date, an amount, or its text. A cell whose value is held as
    // text keeps that text, for comparisons as text.
    struct SortKey {
        enum Kind : char { Unread, Text, Date, Amount } kind = Unread;
        double value = 0;
        QString text;
        bool isText = false;
    };

private:
    // A sort compares each row many times: the key is read from the text once per cell and
    // kept until the cell changes.
    const SortKey& keyOf(int column) const;
    mutable std::vector<SortKey> m_keys;
};

// A row of a long list whose texts are kept, with every other row's, in one block made for
// the whole list: making, sorting and letting go of thousands of rows then costs one item
// each, not a stored value per cell. It shows, sorts and reads as a ValueSortedItem with
// those texts, and a small picture before its first column when given one; a text or
// picture set on it afterwards takes the place of the kept one.
class ListRowItem : public ValueSortedItem {
public:
    using Texts = std::shared_ptr<const QList<QString>>;
    // The row's texts are `columns` texts of `texts` from `first` on.
    ListRowItem(Texts texts, qsizetype first, int columns, const QIcon& picture = {});
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

private:
    bool replaced(int column) const { return column < int(m_replaced.size()) && m_replaced[size_t(column)]; }
    Texts m_texts;
    qsizetype m_first;
    int m_columns;
    QIcon m_picture;
    std::vector<bool> m_replaced;  // the columns whose text was set afterwards
    bool m_pictureReplaced = false;
};

// Adds rows to an empty list in the order the list's sort by `column` gives them, and leaves
// the list sorted by that column: what adding them and then sortItems does, with each row's
// key read once into one array rather than looked up through the row at every comparison.
void AddSortedRows(QTreeWidget* list, const QList<QTreeWidgetItem*>& rows, int column, Qt::SortOrder order);

// What a cell's text sorts by: its amount ("1,234.50", "-5", "(5.00)"); its date and time
// ("mm/dd/yyyy", with a time after it or not), as seconds; none for any other text.
std::optional<double> SortAmountOf(const QString& text);
std::optional<double> SortDateOf(const QString& text);

}  // namespace ar
