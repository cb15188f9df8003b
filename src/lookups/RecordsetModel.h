#pragma once
// A read-only table over the rows of a recordset, as a data grid bound to it shows them:
// one column per field, headed by the field's name, each value as text (null as empty).
#include "platform/db/Recordset.h"

#include <QAbstractTableModel>
#include <QHash>

namespace ar {

class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RecordsetModel(QObject* parent = nullptr);

    // Shows the rows of `rs` (a closed or empty recordset shows its fields without rows).
    void SetRecordset(const Recordset& rs);
    void Clear();
    // Shows the values of one column through a VB format pattern: amounts ("#,##0.00")
    // right aligned, dates ("mm/dd/yyyy") as written. Text keeps the plain value.
    void SetColumnFormat(const QString& field, const QString& pattern);
    // Heads a field with a caption of its own instead of its name (a statement's alias such
    // as "ItemName" is no heading for a person); kept for every later recordset.
    void SetColumnHeading(const QString& field, const QString& heading);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The text of a cell, empty outside the rows.
    QString Text(int row, int column) const;

private:
    QStringList m_columns;
    QVector<QVector<QVariant>> m_rows;
    QHash<QString, QString> m_formats;  // field name in lower case -> pattern
    QHash<QString, QString> m_headings; // field name in lower case -> heading
    QStringList m_columnFormats;        // the pattern of each column of the rows shown, or empty
    void resolveColumnFormats();
};

// The text a grid shows for a value: numbers in VB's general form, null as empty.
QString CellText(const QVariant& value);

}  // namespace ar
