#pragma once
// The baseline the benchmarks compare with: a statement written for SQLite, prepared and
// run on the embedded server's own handle, every row read into the same QVariant form a
// Recordset holds. A statement that does not prepare or run to its end fails the bench. And
// the check that the bare side answers what the measured side does.
#include "BenchMain.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace ar::bench {

using Rows = QVector<QVector<QVariant>>;

// Every row of a statement written for SQLite, run on `handle`, in the QVariant form a
// Recordset holds; its columns' names into `columns` when asked.
inline Rows readDirect(sqlite3* handle, const QByteArray& sql, QStringList* columns = nullptr) {
    sqlite3_stmt* st = nullptr;
    const auto failed = [&] {
        const QString error = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(st);
        Failed(error + QStringLiteral("\n") + QString::fromUtf8(sql.left(2000)));
    };
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) failed();
    const int cols = sqlite3_column_count(st);
    if (columns)
        for (int c = 0; c < cols; ++c) *columns << QString::fromUtf8(sqlite3_column_name(st, c));
    QVector<QVector<QVariant>> data;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(st)) == SQLITE_ROW) {
        QVector<QVariant> row(cols);
        for (int c = 0; c < cols; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: row[c] = QVariant(qint64(sqlite3_column_int64(st, c))); break;
            case SQLITE_FLOAT: row[c] = sqlite3_column_double(st, c); break;
            case SQLITE_TEXT: row[c] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); break;
            default: break;
            }
        }
        data.append(row);
    }
    if (step != SQLITE_DONE) failed();
    sqlite3_finalize(st);
    return data;
}

inline int runDirect(sqlite3* handle, const QByteArray& sql) { return int(readDirect(handle, sql).size()); }

// A value as both sides are compared on: a number to the ten-thousandth (money keeps four
// decimals; a sum of doubles may differ from the exact one below that), a date and time as
// the server stores it, text as it stands; null as nothing.
inline QString comparedText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("(null)");
    if (value.metaType() == QMetaType::fromType<Currency>())
        return QString::number(double(value.value<Currency>().units()) / double(Currency::Scale), 'f', 4);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool: {
        const QString text = QString::number(value.toDouble(), 'f', 4);
        return text == QStringLiteral("-0.0000") ? QStringLiteral("0.0000") : text;
    }
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    default: return value.toString();
    }
}

// The same answer from the measured side and its bare side, checked once before the measures:
// row by row and value by value. A bench whose sides answer differently measures two different
// things; it stops, naming the first row and value that differ.
inline void RequireSameAnswer(const QString& name, const Rows& measured, const Rows& bare) {
    const auto rowText = [](const QVector<QVariant>& row) {
        QStringList values;
        for (const QVariant& v : row) values << comparedText(v);
        return values.join(QStringLiteral(" | "));
    };
    const qsizetype rows = std::min(measured.size(), bare.size());
    for (qsizetype r = 0; r < rows; ++r) {
        if (measured[r].size() != bare[r].size())
            Failed(QStringLiteral("%1: %2 columns against the bare side's %3").arg(name).arg(measured[r].size()).arg(bare[r].size()));
        for (qsizetype c = 0; c < measured[r].size(); ++c)
            if (comparedText(measured[r][c]) != comparedText(bare[r][c]))
                Failed(QStringLiteral("%1: row %2, column %3 differs:\n  measured %4\n  bare     %5")
                           .arg(name).arg(r + 1).arg(c + 1).arg(rowText(measured[r]), rowText(bare[r])));
    }
    if (measured.size() != bare.size()) {
        const Rows& longer = measured.size() > bare.size() ? measured : bare;
        Failed(QStringLiteral("%1: %2 rows against the bare side's %3; the first beyond: %4")
                   .arg(name).arg(measured.size()).arg(bare.size()).arg(rowText(longer[rows])));
    }
    fprintf(stderr, "%s: the same %lld rows on both sides\n", qPrintable(name), static_cast<long long>(measured.size()));
}

// The rows of a Recordset, each its columns `columns` (by name) in that order, or every column.
inline Rows recordsetRows(const Recordset& rs, const QStringList& columns = {}) {
    Rows rows;
    QVector<int> indexes;
    if (columns.isEmpty())
        for (int c = 0; c < rs.FieldCount(); ++c) indexes << c;
    for (const QString& column : columns) {
        const int index = rs.FieldIndex(column);
        if (index < 0) Failed(QStringLiteral("the answer has no column %1").arg(column));
        indexes << index;
    }
    for (const QVector<QVariant>& row : rs.Rows()) {
        QVector<QVariant> picked;
        for (int index : indexes) picked << row.value(index);
        rows << picked;
    }
    return rows;
}

// The procedure's answer against the bare query's, on the bare query's columns: each named
// as the procedure names the column it stands for (in any case), in the procedure's order of
// rows.
inline void RequireSameAnswer(const QString& name, const Recordset& measured, sqlite3* handle, const QByteArray& bare) {
    QStringList columns;
    const Rows bareRows = readDirect(handle, bare, &columns);
    RequireSameAnswer(name, recordsetRows(measured, columns), bareRows);
}

}  // namespace ar::bench
