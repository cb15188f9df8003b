#include "shell/ListTextDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QStyle>

namespace ar {

struct ListTextDelegate::Cache {
    QFont font;
    QHash<QString, QStaticText> texts;
};

ListTextDelegate::ListTextDelegate(QObject* parent) : QStyledItemDelegate(parent), m_cache(new Cache) {}

ListTextDelegate::~ListTextDelegate() = default;

namespace {

bool severalLines(const QString& text) {
    for (const QChar c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator) return true;
    return false;
}

}  // namespace

void ListTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const bool plainText = (opt.features & QStyleOptionViewItem::HasDisplay) && !opt.text.isEmpty();
    if (!plainText || (opt.features & QStyleOptionViewItem::HasCheckIndicator) || opt.direction == Qt::RightToLeft ||
        (opt.features & QStyleOptionViewItem::WrapText) || severalLines(opt.text)) {
        // What the standard delegate does with the cell, from the option made above.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }

    // The cell without its text: background, selection, picture and focus frame, as the
    // style draws them. Where the text goes does not depend on the text.
    const QString text = opt.text;
    opt.text.clear();
    // A cell with nothing but its text gives it the whole cell.
    const bool textOnly = !(opt.features & QStyleOptionViewItem::HasDecoration);
    const QRect textRect = textOnly ? opt.rect : style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    // Most cells of a list have none of it: nothing to ask the style for.
    const bool bare = textOnly && !(opt.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
                      opt.backgroundBrush.style() == Qt::NoBrush;
    if (!bare) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = textRect.adjusted(margin, 0, -margin, 0);
    if (room.width() <= 0) return;

    if (!(m_cache->font == opt.font) || m_cache->texts.size() >= kKeptTexts) {
        m_cache->texts.clear();
        m_cache->font = opt.font;
    }
    auto kept = m_cache->texts.find(text);
    if (kept == m_cache->texts.end()) {
        QStaticText shaped(text);
        shaped.setTextFormat(Qt::PlainText);
        shaped.setTextOption(QTextOption(Qt::AlignLeft));
        shaped.prepare(QTransform(), opt.font);
        kept = m_cache->texts.insert(text, shaped);
    }

    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QPen pen = painter->pen();
    painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    const QSizeF size = kept->size();
    const bool tooWide = size.width() > room.width();
    if (tooWide && opt.textElideMode != Qt::ElideNone) {
        // Too wide for its column (a column the clerk narrowed): cut short with an ellipsis,
        // as the standard delegate does.
        painter->save();
        painter->setFont(opt.font);
        const QString shown = QFontMetrics(opt.font).elidedText(text, opt.textElideMode, room.width());
        painter->drawText(room, int(opt.displayAlignment) | Qt::TextSingleLine, shown);
        painter->restore();
    } else {
        // Placed as the standard delegate places its text: the line's top by whole pixels,
        // its start by the text's exact width. A text let run past its column stops at the
        // cell's edge.
        const QRect line = QStyle::alignedRect(opt.direction, opt.displayAlignment, QSize(room.width(), int(size.height())), room);
        qreal x = room.left();
        const Qt::Alignment across = QStyle::visualAlignment(opt.direction, opt.displayAlignment) & Qt::AlignHorizontal_Mask;
        if (across & Qt::AlignRight) x += room.width() - size.width();
        else if (across & Qt::AlignHCenter) x += (room.width() - size.width()) / 2;
        if (tooWide) {
            painter->save();
            painter->setClipRect(opt.rect, Qt::IntersectClip);
        }
        // A kept text is drawn in the painter's font; the list's own font is most often it.
        const QFont font = painter->font();
        const bool otherFont = !(font == opt.font);
        if (otherFont) painter->setFont(opt.font);
        painter->drawStaticText(QPointF(x, line.top()), *kept);
        if (otherFont) painter->setFont(font);
        if (tooWide) painter->restore();
    }
    painter->setPen(pen);
}

void UseListTextDelegate(QAbstractItemView* view) {
    if (!view) return;
    const QAbstractItemDelegate* current = view->itemDelegate();
    // A view's own delegate (an editor, an alignment of its own) stays; only the standard
    // one is replaced.
    if (current && current->metaObject() != &QStyledItemDelegate::staticMetaObject) return;
    view->setItemDelegate(new ListTextDelegate(view));
}

}  // namespace ar
