#pragma once
// The statements of the numbered medical-fee collection runs: the check of a new run
// against the saved ones, the save, the highest number saved, a saved run by its number,
// and a user's name. Dates go in as "MM/dd/yyyy"; every typed value is escaped.
#include <QDate>
#include <QString>

namespace ar {

// The saved runs a new run collides with; the user code goes as typed.
QString CollectionOverlapSql(const QDate& from, const QDate& to, const QString& userCode, const QString& categoryCode);
// Saves a run: "NEW" takes the next number (answered as the row's ControlNo), a saved
// number leaves its run as it is.
QString CollectionSaveSql(const QString& controlNo, const QString& userCode, const QDate& from, const QDate& to,
                          const QString& categoryCode);
// The highest control number saved: what a save that answers no number gave.
QString CollectionLastNumberSql();
// A saved run by its control number.
QString CollectionRunSql(const QString& controlNo);
// The name of the user with the code (NULL for a code no user has).
QString CollectionUserNameSql(const QString& userCode);

// The collision message of a new run: the user and number of the run it collides with.
QString CollectionCollisionMessage(const QString& userId, const QString& controlNo);

}  // namespace ar
