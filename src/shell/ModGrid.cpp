#include "ModGrid.h"
#include "GridColumns.h"

#include "Twips.h"
#include "shell/ListTextDelegate.h"

#include <QHeaderView>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace ar {

namespace {

const char* kAlignments = "arColumnAlignments";

// Draws every cell of the grid with its column's alignment, so that rows filled after the
// set-up align too.
class ColumnAlignmentDelegate : public ListTextDelegate {
public:
    using ListTextDelegate::ListTextDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        ListTextDelegate::initStyleOption(option, index);
        if (auto* grid = qobject_cast<const QTableWidget*>(parent()))
            option->displayAlignment = GridColumnAlignment(grid, index.column());
    }
};

Qt::Alignment alignmentOf(QChar code) {
    if (code == QLatin1Char('>')) return Qt::AlignRight | Qt::AlignVCenter;
    if (code == QLatin1Char('^')) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

void SetGridColumns(QTableWidget* grid, qint16 columnCount, const QString& titles) {
    grid->setColumnCount(columnCount);
    if (columnCount > 0) {
        grid->setColumnWidth(0, 0);
        grid->setColumnHidden(0, true);
    }
    qsizetype pos = 0;
    bool listEnded = false;
    const int row = grid->currentRow() < 0 ? 0 : grid->currentRow();
    for (int col = 1; col < columnCount; ++col) {
        if (row < grid->rowCount()) grid->setCurrentCell(row, col);
        if (listEnded) continue;
        const qsizetype end = titles.indexOf(QLatin1Char('?'), pos);
        if (end < 0) {
            listEnded = true;
            continue;
        }
        auto* heading = grid->horizontalHeaderItem(col);
        if (!heading) grid->setHorizontalHeaderItem(col, heading = new QTableWidgetItem);
        heading->setText(titles.mid(pos, end - pos));
        pos = end + 1;
    }
}

void SetGridAlignment(QTableWidget* grid, const QString& codes) {
    QVariantList alignments = grid->property(kAlignments).toList();
    int col = -1;
    for (const QChar c : codes) {
        if (c != QLatin1Char('<') && c != QLatin1Char('>') && c != QLatin1Char('^')) continue;
        ++col;
        if (col >= grid->columnCount()) continue;
        const Qt::Alignment a = alignmentOf(c);
        while (alignments.size() <= col) alignments << int(Qt::AlignLeft | Qt::AlignVCenter);
        alignments[col] = int(a);
        for (int row = 0; row < grid->rowCount(); ++row)
            if (auto* item = grid->item(row, col)) item->setTextAlignment(a);
        if (auto* heading = grid->horizontalHeaderItem(col)) heading->setTextAlignment(a);
    }
    grid->setProperty(kAlignments, alignments);
    if (!dynamic_cast<ColumnAlignmentDelegate*>(grid->itemDelegate())) grid->setItemDelegate(new ColumnAlignmentDelegate(grid));
    grid->viewport()->update();
}

Qt::Alignment GridColumnAlignment(const QTableWidget* grid, int column) {
    const QVariantList alignments = grid->property(kAlignments).toList();
    if (column < 0 || column >= alignments.size()) return Qt::AlignLeft | Qt::AlignVCenter;
    return Qt::Alignment(alignments[column].toInt());
}

void FitGridWidth(QTableWidget* grid, qint16 columnCount, qint16 visibleRows) {
    // Columns too narrow for their values are widened first, so that the grid holds them.
    FitColumnsToContent(grid);
    int twips = 0;
    for (int col = 0; col < columnCount && col < grid->columnCount(); ++col) twips += PixelsToTwips(grid->columnWidth(col));
    twips += visibleRows < grid->rowCount() + 1 ? 310 : 50;
    grid->setFixedWidth(TwipsToPixels(twips));
}

void InitProgressBar(QProgressBar* bar, qint16 first, qint16 last) {
    bar->setMinimum(0);
    bar->setMaximum(int(last) - int(first) + 1);
    if (last > first) bar->setVisible(true);
}

}  // namespace ar
