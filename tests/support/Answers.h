#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <QVariant>

namespace ar::test {

// A field as the conformance tables write it, its type shown: $ for an exact amount
// (money, decimal) with four decimals, ~ for a float, 'text', true/false for a bit,
// dates in full, 0x... for bytes, NULL.
QString shownValue(const QVariant& v);
// Every row of a statement's result, fields shown as above, joined with "," and rows with
// "|"; "<no rows>" when it answers no result.
QString answerOf(Connection& connection, const QString& sql);
// The error text a statement fails with, or "no error".
QString errorOf(Connection& connection, const QString& sql);

}  // namespace ar::test
