#include "RecordsetModel.h"
#include "shell/GridColumns.h"

#include "platform/vb/Conversion.h"

namespace ar {

QString CellText(const QVariant& value) { return GridCellText(value); }

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordsetModel::SetRecordset(const Recordset& rs) {
    beginResetModel();
    m_columns = rs.Columns();
    m_rows = rs.Rows();
    endResetModel();
}

void RecordsetModel::Clear() {
    beginResetModel();
    m_columns.clear();
    m_rows.clear();
    endResetModel();
}

int RecordsetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int RecordsetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return Text(index.row(), index.column());
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return m_columns.value(section);
    return {};
}

QString RecordsetModel::Text(int row, int column) const {
    if (row < 0 || row >= m_rows.size()) return {};
    const auto& r = m_rows[row];
    if (column < 0 || column >= r.size()) return {};
    return CellText(r[column]);
}

}  // namespace ar
