#include "shell/ValueSortedItem.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTreeWidget>

namespace ar {

std::optional<double> SortAmountOf(const QString& text) {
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

bool ValueSortedItem::operator<(const QTreeWidgetItem& other) const {
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QString mine = text(column);
    const QString theirs = other.text(column);
    for (const auto& valueOf : {SortDateOf, SortAmountOf}) {
        const auto a = valueOf(mine);
        const auto b = valueOf(theirs);
        if (a && b) return *a < *b;
    }
    return QTreeWidgetItem::operator<(other);
}

}  // namespace ar
