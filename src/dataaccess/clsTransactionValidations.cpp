/*
 * Turns a revenue-centre code into a department name from a fixed table, and asks the server
 * whether an item of that centre is locked. The name lookup needs no database. The lock check maps
 * the code to a numeric mode, runs one procedure on the shared gRsRead and compares a single
 * column.
 */
#include "clsTransactionValidations.h"

#include "SharedRecordsets.h"
#include "SqlArguments.h"
#include "shell/ModText.h"

#include <QHash>

namespace ar {

clsTransactionValidations::clsTransactionValidations() { gRsRead.Object(); }

QString clsTransactionValidations::ReturnRevenueCenterName(const QString& RevenueID) const {
    static const QHash<QString, QString> names = {
        {"LB", "LABORATORY DEPARTMENT"},       {"XR", "XRAY DEPARTMENT"},
        {"PT", "PHYSICAL THERAPY DEPARTMENT"}, {"CT", "CT-SCAN DEPARTMENT"},
        {"PA", "PULMONARY DEPARTMENT"},        {"HS", "HEART STATION DEPARTMENT"},
        {"US", "ULTRASCAN DEPARTMENT"},        {"NU", "NUCLEAR MEDICINE DEPARTMENT"},
        {"AU", "AUDIOMETRY DEPARTMENT"},
    };
    return names.value(TrimUpper(RevenueID));
}

namespace {

// The exam-status mode the server takes for a revenue-centre code (trimmed, upper-cased); 11
// for any other code.
int ExamStatusMode(const QString& RevenueID) {
    // Keys are upper-case, so the lookup normalises first: " cs " finds 14, as PH does, while an
    // unlisted "ZZ" falls to 11.
    static const QHash<QString, int> modes = {
        {"LB", 1},  {"XR", 2},  {"CT", 3},  {"US", 4},  {"PA", 5},  {"HS", 6},  {"AU", 7},  {"NU", 8},
        {"PT", 9},  {"MD", 10}, {"FP", 10}, {"09", 10}, {"MF", 10}, {"FD", 10}, {"WD", 10}, {"FS", 10},
        {"CP", 13}, {"PH", 14}, {"CS", 14}, {"FF", 15}, {"OS", 16}, {"DS", 17}, {"IO", 18}, {"CC", 20},
    };
    return modes.value(TrimUpper(RevenueID), 11);
}

}  // namespace

bool clsTransactionValidations::ReturnExamLocking(const QString& strParamRevenueID, const QString& strParamItemID) {
    const QString sql = "sp_billing_see_exam_status '" + sqlarg::TrimmedUpper(strParamRevenueID) + "','" +
                        sqlarg::TrimmedUpper(strParamItemID) + "'," +
                        QString::number(ExamStatusMode(strParamRevenueID));
    // Only "Y", in either case and with blanks around it, means locked.
    return TrimUpper(ReadFirstValue(gRsRead, sql, "Fixed")) == "Y";
}

}  // namespace ar
