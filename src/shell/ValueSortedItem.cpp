#include "shell/ValueSortedItem.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTreeWidget>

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
    if (const auto date = SortDateOf(text)) return {Key::Date, *date};
    if (const auto amount = SortAmountOf(text)) return {Key::Amount, *amount};
    return {Key::Text, 0};
}

}  // namespace

std::optional<double> SortAmountOf(const QString& text) {
    if (!mayHoldValue(text)) return std::nullopt;
    static const QRegularExpression amount(QStringLiteral("^\\s*(-|\\()?\\s*(\\d{1,3}(,\\d{3})+|\\d+)?(\\.\\d+)?\\)?\\s*$"));
    const QRegularExpressionMatch m = amount.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(4).isEmpty())) return std::nullopt;
    bool ok = false;
    QString digits = text.trimmed();
    digits.remove(QLatin1Char(',')).remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('-'));
    const double value = digits.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return m.captured(1).isEmpty() ? value : -value;
}

std::optional<double> SortDateOf(const QString& text) {
    if (!mayHoldValue(text)) return std::nullopt;
    static const QRegularExpression date(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})(\\s+(.*))?$"));
    const QRegularExpressionMatch m = date.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate day(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (!day.isValid()) return std::nullopt;
    QTime time(0, 0);
    const QString clock = m.captured(5).trimmed();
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
    if (key.kind == SortKey::Unread) key = readKey(text(column));
    return key;
}

void ValueSortedItem::setData(int column, int role, const QVariant& value) {
    if (column >= 0 && column < int(m_keys.size())) m_keys[size_t(column)] = {};
    QTreeWidgetItem::setData(column, role, value);
}

bool ValueSortedItem::operator<(const QTreeWidgetItem& other) const {
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const SortKey& mine = keyOf(column);
    const auto* sorted = dynamic_cast<const ValueSortedItem*>(&other);
    const SortKey theirs = sorted ? sorted->keyOf(column) : readKey(other.text(column));
    if (mine.kind == theirs.kind && mine.kind != SortKey::Text) return mine.value < theirs.value;
    return QTreeWidgetItem::operator<(other);
}

}  // namespace ar
