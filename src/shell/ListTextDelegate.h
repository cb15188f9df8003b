#pragma once
// How the program's lists paint a cell of plain text. The standard delegate lays the text
// out three times for every cell it paints (to place it, to see whether it must be cut short,
// and to draw it); a list of names, dates and amounts repaints hundreds of cells at each
// search, scroll and click. This one asks the style for the cell's background, picture and
// focus frame as the standard one does, and draws the text from a kept layout: a text is
// shaped once, and again only when the font changes or the kept texts are let go.
//
// What it cannot draw the same way (check boxes, texts of several lines, right-to-left
// cells) it leaves to the standard delegate.
#include <QStyledItemDelegate>

#include <memory>

class QAbstractItemView;

namespace ar {

class ListTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit ListTextDelegate(QObject* parent = nullptr);
    ~ListTextDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // How many texts are kept at most; past it, the kept texts are let go and shaped anew.
    static constexpr int kKeptTexts = 4096;

private:
    struct Cache;
    std::unique_ptr<Cache> m_cache;
};

// Gives `view` the list text delegate, unless it has one of its own already.
void UseListTextDelegate(QAbstractItemView* view);

}  // namespace ar
