#pragma once
// The baseline the benchmarks compare with: a statement written for SQLite, prepared and
// run on the embedded server's own handle, every row read into the same QVariant form a
// Recordset holds. A statement that does not prepare or run to its end fails the bench.
#include "BenchMain.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>
#include <sqlite3.h>

namespace ar::bench {

inline int runDirect(sqlite3* handle, const QByteArray& sql) {
    sqlite3_stmt* st = nullptr;
    const auto failed = [&] {
        const QString error = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(st);
        Failed(error + QStringLiteral("\n") + QString::fromUtf8(sql.left(2000)));
    };
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) failed();
    const int cols = sqlite3_column_count(st);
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
    return int(data.size());
}

}  // namespace ar::bench
