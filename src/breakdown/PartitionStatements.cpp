#include "PartitionStatements.h"

#include "shell/ModText.h"

namespace ar {

namespace {

QString feeMoveArguments(const QString& admissionNumber, const QString& doctorCode, const QString& toAccount,
                         const QString& fromAccount, const QString& amount, const QString& employeeCode) {
    return " '" + EscapeQuotes(admissionNumber) + "', '" + EscapeQuotes(doctorCode) + "', '" + EscapeQuotes(toAccount) +
           "', '" + EscapeQuotes(fromAccount) + "', " + amount + ", '" + EscapeQuotes(employeeCode) + "'";
}

}  // namespace

QString FeeMoveStatement(const QString& admissionNumber, const QString& doctorCode, const QString& toAccount,
                         const QString& fromAccount, const QString& amount, const QString& employeeCode) {
    return "Billing..sp_VELK_UpdateAccountProfessionalFees" +
           feeMoveArguments(admissionNumber, doctorCode, toAccount, fromAccount, amount, employeeCode);
}

QString FeeMoveStatementVer2(const QString& admissionNumber, const QString& doctorCode, const QString& toAccount,
                             const QString& fromAccount, const QString& amount, const QString& employeeCode,
                             const QString& revenueID) {
    return "Billing..sp_VELK_UpdateAccountProfessionalFeesVer2" +
           feeMoveArguments(admissionNumber, doctorCode, toAccount, fromAccount, amount, employeeCode) + ", '" +
           EscapeQuotes(revenueID) + " '";
}

}  // namespace ar
