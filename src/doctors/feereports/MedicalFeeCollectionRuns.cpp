/*
 * Builds the SQL text and the collision message for the collection runs as plain strings; nothing
 * is executed here, so the caller runs each statement and reads its answer.
 */
#include "MedicalFeeCollectionRuns.h"

#include "shell/ModText.h"

namespace ar {

namespace {

// In Qt's date format "MM" is the month, while "mm" would be minutes. 5 March 2024 gives
// "03/05/2024"; an invalid date gives an empty string.
QString dateText(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }
// Outer spaces go first, then the quotes are escaped, as the result is placed between single
// quotes in a statement.
QString trimmedValue(const QString& text) { return EscapeQuotes(text.trimmed()); }

}  // namespace

QString CollectionOverlapSql(const QDate& from, const QDate& to, const QString& userCode, const QString& categoryCode) {
    return "Billing..spVelk_Search_MedicalFeeCollection '" + dateText(from) + "','" + dateText(to) + "','" + EscapeQuotes(userCode) +
           "', '" + trimmedValue(categoryCode) + "'";
}

QString CollectionSaveSql(const QString& controlNo, const QString& userCode, const QDate& from, const QDate& to,
                          const QString& categoryCode) {
    return "Billing..spVelk_Save_MedicalFeeCollection '" + trimmedValue(controlNo) + "','" + trimmedValue(userCode) + "','" +
           dateText(from) + "','" + dateText(to) + "', '" + trimmedValue(categoryCode) + "'";
}

QString CollectionLastNumberSql() {
    // Max over an empty table still answers one row, holding NULL, so the caller must test the
    // value and not only for the end of the rows.
    return QStringLiteral("Select Max(ControlNo) as ControlNo From Billing..tbVelkMedicalFeeCollection");
}

QString CollectionRunSql(const QString& controlNo) {
    return "Select * From Billing..tbVelkMedicalFeeCollection Where ControlNo = '" + trimmedValue(controlNo) + "'";
}

QString CollectionUserNameSql(const QString& userCode) {
    return "Select Billing.dbo.fncGetUserName( '" + trimmedValue(userCode) + "') as UserName ";
}

QString CollectionCollisionMessage(const QString& userId, const QString& controlNo) {
    return "Report Range and Category entered was already reported by User: " + userId + " with Control #: " + controlNo +
           "\r\nPlease Choose another report date range or Category.";
}

}  // namespace ar
