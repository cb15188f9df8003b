#include "Recordset.h"
#include "DbError.h"

namespace ar {

struct Recordset::Data {
    QStringList columns;
    // Lower-case name -> first column of that name, made at the first look-up by name: most
    // results (a procedure's single value, a statement's rows read by position) never ask.
    QHash<QString, int> index;
    bool indexed = false;
    QVector<QVector<QVariant>> rows;
    int pos = 0;                 // 0-based; == rows.size() is EOF, -1 is BOF
    bool open = false;
    long long affected = -1;
};

Recordset::Recordset() : d(std::make_shared<Data>()) {}

Recordset::Recordset(QStringList columns, QVector<QVector<QVariant>> rows, long long recordsAffected)
    : d(std::make_shared<Data>()) {
    d->columns = std::move(columns);
    d->rows = std::move(rows);
    d->open = true;
    d->affected = recordsAffected;
}

bool Recordset::IsOpen() const { return d->open; }
void Recordset::Close() {
    d->open = false;
    d->rows.clear();
    d->pos = 0;
}

bool Recordset::Eof() const { return d->rows.isEmpty() || d->pos >= d->rows.size(); }
bool Recordset::Bof() const { return d->rows.isEmpty() || d->pos < 0; }
int Recordset::RecordCount() const { return d->open ? int(d->rows.size()) : -1; }
void Recordset::MoveFirst() { d->pos = 0; }
void Recordset::MoveNext() {
    if (d->pos >= d->rows.size()) throw DbError("Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");
    ++d->pos;
}
void Recordset::MovePrevious() {
    if (d->pos < 0) throw DbError("Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");
    --d->pos;
}
void Recordset::MoveLast() { d->pos = d->rows.isEmpty() ? 0 : int(d->rows.size()) - 1; }
void Recordset::Move(int offset) { d->pos = std::clamp(d->pos + offset, -1, int(d->rows.size())); }
int Recordset::AbsolutePosition() const { return (d->pos >= 0 && d->pos < d->rows.size()) ? d->pos + 1 : 0; }
void Recordset::SetAbsolutePosition(int position) { d->pos = std::clamp(position - 1, -1, int(d->rows.size())); }

int Recordset::FieldCount() const { return int(d->columns.size()); }
QString Recordset::FieldName(int index) const { return d->columns.value(index); }
int Recordset::FieldIndex(const QString& name) const {
    if (!d->indexed) {
        d->indexed = true;
        for (int i = 0; i < d->columns.size(); ++i) {
            const QString key = d->columns[i].toLower();
            if (!d->index.contains(key)) d->index.insert(key, i);
        }
    }
    return d->index.value(name.toLower(), -1);
}

const QVector<QVariant>& Recordset::currentRow(const char*) const {
    if (d->pos < 0 || d->pos >= d->rows.size())
        throw DbError("Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");
    return d->rows[d->pos];
}

QVariant Recordset::Fields(const QString& name) const {
    const int i = FieldIndex(name);
    if (i < 0) throw DbError("Item cannot be found in the collection corresponding to the requested name or ordinal. (" + name + ")");
    return currentRow("Fields")[i];
}

QVariant Recordset::Fields(int index) const {
    if (index < 0 || index >= d->columns.size())
        throw DbError("Item cannot be found in the collection corresponding to the requested name or ordinal.");
    return currentRow("Fields")[index];
}

QString Recordset::Text(const QString& name) const {
    const QVariant v = Fields(name);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

void Recordset::SetField(const QString& name, const QVariant& value) {
    const int i = FieldIndex(name);
    if (i < 0) throw DbError("Item cannot be found in the collection corresponding to the requested name or ordinal. (" + name + ")");
    currentRow("SetField");
    d->rows[d->pos][i] = value;
}

long long Recordset::RecordsAffected() const { return d->affected; }
const QStringList& Recordset::Columns() const { return d->columns; }
const QVector<QVector<QVariant>>& Recordset::Rows() const { return d->rows; }

}  // namespace ar
