#include "shell/ValueSortedItem.h"

#include <QDateTime>
#include <QHeaderView>
#include <QVarLengthArray>
#include <QTreeWidget>

#include <algorithm>

namespace ar {

namespace {

// Amounts and dates begin with a digit, a sign, a bracket or a point: a name or a code that
// begins with a letter is text without running the patterns.
bool mayHoldValue(const QString& text) {
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('(') || c == QLatin1Char('.');
    }
    return false;
}

ValueSortedItem::SortKey readKey(const QString& text) {
    using Key = ValueSortedItem::SortKey;
    if (const auto date = SortDateOf(text)) return {Key::Date, *date, {}, false};
    if (const auto amount = SortAmountOf(text)) return {Key::Amount, *amount, {}, false};
    return {Key::Text, 0, {}, false};
}

// The key of a cell's shown value; a value held as text keeps the text, so that comparing
// it as text needs no copy of the cell.
ValueSortedItem::SortKey readKey(const QVariant& shown) {
    const QString text = shown.toString();
    ValueSortedItem::SortKey key = readKey(text);
    if (shown.typeId() == QMetaType::QString) {
        key.text = text;
        key.isText = true;
    }
    return key;
}

}  // namespace

namespace {

// The blanks of the patterns below: space, tab and the line ends, as in a regular
// expression's \s.
bool isBlank(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}
bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

qsizetype skipBlanks(const QString& text, qsizetype i) {
    while (i < text.size() && isBlank(text[i])) ++i;
    return i;
}

qsizetype skipDigits(const QString& text, qsizetype i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

}  // namespace

// An amount is an optional sign ("-" or an opening bracket), whole digits plain or grouped
// by commas in threes, an optional fraction, an optional closing bracket, blanks around.
// Read by hand, not by a pattern: a list sorted by a click reads every row's key.
std::optional<double> SortAmountOf(const QString& text) {
    if (!mayHoldValue(text)) return std::nullopt;
    const qsizetype n = text.size();
    qsizetype i = skipBlanks(text, 0);
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('('))) {
        negative = true;
        i = skipBlanks(text, i + 1);
    }
    // The digits of the value, without the grouping commas.
    QVarLengthArray<char, 48> digits;
    const qsizetype wholeStart = i;
    i = skipDigits(text, i);
    for (qsizetype k = wholeStart; k < i; ++k) digits.append(char(text[k].unicode()));
    const qsizetype firstGroup = i - wholeStart;
    if (firstGroup >= 1 && firstGroup <= 3) {
        while (i + 3 < n && text[i] == QLatin1Char(',') && isDigit(text[i + 1]) && isDigit(text[i + 2]) &&
               isDigit(text[i + 3])) {
            for (qsizetype k = i + 1; k <= i + 3; ++k) digits.append(char(text[k].unicode()));
            i += 4;
        }
    }
    const bool whole = i > wholeStart;
    bool fraction = false;
    if (i + 1 < n && text[i] == QLatin1Char('.') && isDigit(text[i + 1])) {
        const qsizetype from = i + 1;
        i = skipDigits(text, from);
        digits.append('.');
        for (qsizetype k = from; k < i; ++k) digits.append(char(text[k].unicode()));
        fraction = true;
    }
    if (!whole && !fraction) return std::nullopt;
    if (i < n && text[i] == QLatin1Char(')')) ++i;
    if (skipBlanks(text, i) != n) return std::nullopt;
    if (!fraction && digits.size() <= 15) {
        // A whole number of up to fifteen digits is exact as a double: no decimal reading
        // needed, which is most of what reading an admission number's key costs.
        qint64 whole = 0;
        for (const char digit : digits) whole = whole * 10 + (digit - '0');
        return negative ? -double(whole) : double(whole);
    }
    bool ok = false;
    const double value = QByteArray::fromRawData(digits.constData(), digits.size()).toDouble(&ok);
    if (!ok) return std::nullopt;
    return negative ? -value : value;
}

// A date is "m/d/yyyy" (one or two digits for the month and the day), blanks before it,
// and optionally blanks and a time of day after it.
std::optional<double> SortDateOf(const QString& text) {
    if (!mayHoldValue(text)) return std::nullopt;
    const qsizetype n = text.size();
    int parts[3] = {0, 0, 0};
    qsizetype i = skipBlanks(text, 0);
    for (int p = 0; p < 3; ++p) {
        const qsizetype from = i;
        i = skipDigits(text, i);
        const qsizetype length = i - from;
        if (p < 2 ? (length < 1 || length > 2) : length != 4) return std::nullopt;
        for (qsizetype k = from; k < i; ++k) parts[p] = parts[p] * 10 + (text[k].unicode() - u'0');
        if (p < 2) {
            if (i >= n || text[i] != QLatin1Char('/')) return std::nullopt;
            ++i;
        }
    }
    if (i < n && !isBlank(text[i])) return std::nullopt;
    const QDate day(parts[2], parts[0], parts[1]);
    if (!day.isValid()) return std::nullopt;
    QTime time(0, 0);
    const QString clock = text.mid(i).trimmed();
    if (!clock.isEmpty()) {
        for (const char* form : {"h:mm:ss AP", "h:mm AP", "h:mm:ss ap", "h:mm ap", "H:mm:ss", "H:mm"}) {
            const QTime t = QTime::fromString(clock, QString::fromLatin1(form));
            if (t.isValid()) {
                time = t;
                break;
            }
        }
    }
    return double(QDateTime(day, time).toSecsSinceEpoch());
}

const ValueSortedItem::SortKey& ValueSortedItem::keyOf(int column) const {
    if (column >= int(m_keys.size())) m_keys.resize(size_t(column) + 1);
    SortKey& key = m_keys[size_t(column)];
    if (key.kind == SortKey::Unread) key = readKey(data(column, Qt::DisplayRole));
    return key;
}

void ValueSortedItem::setData(int column, int role, const QVariant& value) {
    if (column >= 0 && column < int(m_keys.size())) m_keys[size_t(column)] = {};
    QTreeWidgetItem::setData(column, role, value);
}

ListRowItem::ListRowItem(Texts texts, qsizetype first, int columns, const QIcon& picture)
    : m_texts(std::move(texts)), m_first(first), m_columns(std::max(columns, 0)), m_picture(picture) {}

QVariant ListRowItem::data(int column, int role) const {
    if (column >= 0 && column < m_columns && (role == Qt::DisplayRole || role == Qt::EditRole) && !replaced(column))
        return m_texts->at(m_first + column);
    if (column == 0 && role == Qt::DecorationRole && !m_pictureReplaced && !m_picture.isNull()) return m_picture;
    return ValueSortedItem::data(column, role);
}

void ListRowItem::setData(int column, int role, const QVariant& value) {
    if (column >= 0 && column < m_columns && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        if (column >= int(m_replaced.size())) m_replaced.resize(size_t(column) + 1);
        m_replaced[size_t(column)] = true;
    }
    if (column == 0 && role == Qt::DecorationRole) m_pictureReplaced = true;
    ValueSortedItem::setData(column, role, value);
}

namespace {

// Whether one key sorts before another; none when only the list's own comparison of the two
// cells can tell (a value not held as text).
std::optional<bool> keyLess(const ValueSortedItem::SortKey& mine, const ValueSortedItem::SortKey& theirs) {
    using Key = ValueSortedItem::SortKey;
    if (mine.kind == theirs.kind && mine.kind != Key::Text) return mine.value < theirs.value;
    // Texts compare as the list compares them (by character codes, case counting), from the
    // kept texts rather than from copies of the cells.
    if (mine.isText && theirs.isText) return mine.text.compare(theirs.text, Qt::CaseSensitive) < 0;
    return std::nullopt;
}

}  // namespace

bool ValueSortedItem::operator<(const QTreeWidgetItem& other) const {
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const SortKey& mine = keyOf(column);
    const auto* sorted = dynamic_cast<const ValueSortedItem*>(&other);
    const SortKey theirs = sorted ? sorted->keyOf(column) : readKey(other.data(column, Qt::DisplayRole));
    if (const auto less = keyLess(mine, theirs)) return *less;
    return QTreeWidgetItem::operator<(other);
}

void AddSortedRows(QTreeWidget* list, const QList<QTreeWidgetItem*>& rows, int column, Qt::SortOrder order) {
    // Rows that only the list can compare, or a list that has rows or sorts by itself, take
    // the list's own way.
    bool byKeys = list->topLevelItemCount() == 0 && !list->isSortingEnabled() && column >= 0 && column < list->columnCount();
    // The keys are read straight into the array, not kept in the rows as well: a row keeps
    // its keys only when the list sorts it again.
    std::vector<ValueSortedItem::SortKey> keys;
    keys.reserve(size_t(rows.size()));
    for (qsizetype i = 0; byKeys && i < rows.size(); ++i) {
        const auto* row = dynamic_cast<const ValueSortedItem*>(rows[i]);
        ValueSortedItem::SortKey key = row ? readKey(row->data(column, Qt::DisplayRole)) : ValueSortedItem::SortKey{};
        if (!key.isText) byKeys = false;
        else keys.push_back(std::move(key));
    }
    if (!byKeys) {
        list->addTopLevelItems(rows);
        list->sortItems(column, order);
        return;
    }
    // The same stable sort the list runs, making the same comparisons, so that rows which
    // compare equal keep their order as they would there.
    std::vector<qsizetype> sorting(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) sorting[size_t(i)] = i;
    const bool ascending = order == Qt::AscendingOrder;
    std::stable_sort(sorting.begin(), sorting.end(), [&](qsizetype left, qsizetype right) {
        return ascending ? *keyLess(keys[size_t(left)], keys[size_t(right)]) : *keyLess(keys[size_t(right)], keys[size_t(left)]);
    });
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(rows.size());
    for (const qsizetype i : sorting) sorted << rows[i];
    list->addTopLevelItems(sorted);
    list->header()->setSortIndicator(column, order);
}

}  // namespace ar
