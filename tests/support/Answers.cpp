/*
 * Turns a statement's result, or the failure it raised, into one text that a test can compare with
 * an expected string. answerOf passes each field through shownValue, while errorOf runs a
 * statement only for its error and drops the result.
 */
#include "Answers.h"
#include "platform/db/DbError.h"
#include "platform/vb/Currency.h"

namespace ar::test {

QString shownValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        const qint64 u = v.value<Currency>().units();
        const quint64 a = u < 0 ? quint64(0) - quint64(u) : quint64(u);  // money's smallest has no positive twin
        // Units are ten-thousandths, and the sign is written apart because a whole part of 0 would
        // lose it: -25 units give $-0.0025.
        return QStringLiteral("$%1%2.%3").arg(u < 0 ? "-" : "").arg(a / 10000).arg(a % 10000, 4, 10, QChar('0'));
    }
    switch (v.typeId()) {
    // Fifteen digits hide binary rounding, so 0.1 + 0.2 shows as ~0.3.
    case QMetaType::Double: return "~" + QString::number(v.toDouble(), 'g', 15);
    case QMetaType::Bool: return v.toBool() ? "true" : "false";
    case QMetaType::QDateTime: return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz");
    case QMetaType::QString: return "'" + v.toString() + "'";
    case QMetaType::QByteArray: return "0x" + QString::fromLatin1(v.toByteArray().toHex().toUpper());
    default: return v.toString();
    }
}

QString answerOf(Connection& connection, const QString& sql) {
    Recordset rs = connection.Execute(sql);
    QStringList rows;
    if (!rs.IsOpen() || rs.FieldCount() == 0) return QStringLiteral("<no rows>");
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList fields;
        for (int c = 0; c < rs.FieldCount(); ++c) fields << shownValue(rs.Fields(c));
        rows << fields.join(",");
    }
    return rows.join("|");
}

QString errorOf(Connection& connection, const QString& sql) {
    // Only a DbError becomes text; another exception reaches the caller.
    try {
        connection.Execute(sql);
    } catch (const DbError& e) {
        return e.Description();
    }
    return QStringLiteral("no error");
}

}  // namespace ar::test
