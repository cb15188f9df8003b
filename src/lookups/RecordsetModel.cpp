#include "RecordsetModel.h"
#include "shell/GridColumns.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"

namespace ar {

QString CellText(const QVariant& value) { return GridCellText(value); }

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordsetModel::SetRecordset(const Recordset& rs) {
    beginResetModel();
    m_columns = rs.Columns();
    m_rows = rs.Rows();
    resolveColumnFormats();
    endResetModel();
}

void RecordsetModel::Clear() {
    beginResetModel();
    m_columns.clear();
    m_rows.clear();
    m_columnFormats.clear();
    endResetModel();
}

int RecordsetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int RecordsetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_columns.size()); }

void RecordsetModel::SetColumnFormat(const QString& field, const QString& pattern) {
    m_formats.insert(field.toLower(), pattern);
    resolveColumnFormats();
    if (!m_rows.isEmpty()) emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, int(m_columns.size()) - 1));
}

// Each column's pattern is found once per set of rows, not at every cell painted.
void RecordsetModel::resolveColumnFormats() {
    m_columnFormats.clear();
    for (const QString& column : m_columns) m_columnFormats << m_formats.value(column.toLower());
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QString format = m_columnFormats.value(index.column());
    if (format.isEmpty()) return role == Qt::DisplayRole ? QVariant(Text(index.row(), index.column())) : QVariant();
    const QVariant& value = m_rows.value(index.row()).value(index.column());
    const bool amount = !value.isNull() && vb::IsNumeric(value);
    if (role == Qt::TextAlignmentRole && amount) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    if (amount || vb::IsDate(value)) return vb::Format(value, format);
    return Text(index.row(), index.column());
}

void RecordsetModel::SetColumnHeading(const QString& field, const QString& heading) {
    m_headings.insert(field.toLower(), heading);
    if (!m_columns.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        const QString field = m_columns.value(section);
        return m_headings.value(field.toLower(), field);
    }
    return {};
}

QString RecordsetModel::Text(int row, int column) const {
    if (row < 0 || row >= m_rows.size()) return {};
    const auto& r = m_rows[row];
    if (column < 0 || column >= r.size()) return {};
    return CellText(r[column]);
}

}  // namespace ar
