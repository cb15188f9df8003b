#include "GridDataSource.h"

#include "RecordsetModel.h"
#include "shell/GridColumns.h"

#include <QHeaderView>
#include <QTableWidget>

namespace ar {

namespace {

void bind(QTableWidget* grid, const Recordset& rs, int firstColumn) {
    const QStringList& fields = rs.Columns();
    const auto& rows = rs.Rows();
    grid->clearContents();
    grid->setRowCount(0);
    grid->setColumnCount(int(fields.size()) + firstColumn);
    if (firstColumn > 0) grid->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    for (int c = 0; c < fields.size(); ++c) grid->setHorizontalHeaderItem(c + firstColumn, new QTableWidgetItem(fields[c]));
    grid->setRowCount(int(rows.size()));
    // Each column is widened to its widest value, measured as the cells are made.
    ColumnValueWidths widths(grid, grid->columnCount());
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QString text = CellText(rows[r][c]);
            widths.Measure(c + firstColumn, text);
            grid->setItem(r, c + firstColumn, new QTableWidgetItem(text));
        }
    FitColumnsToContent(grid, widths);
}

}  // namespace

void SetDataSource(QTableWidget* grid, const Recordset& rs) { bind(grid, rs, 1); }

void SetDataSourceFromColumn0(QTableWidget* grid, const Recordset& rs) { bind(grid, rs, 0); }

void PrepareListGrid(QTableWidget* grid) {
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setWordWrap(false);
}

}  // namespace ar
