#include "GridDataSource.h"

#include "RecordsetModel.h"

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
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) grid->setItem(r, c + firstColumn, new QTableWidgetItem(CellText(rows[r][c])));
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
