#pragma once
// The statements that store how an admission's bill is divided among its paying accounts,
// shared by the windows that divide it.
#include <QString>

namespace ar {

// Moves one doctor's fee of the admission (the doctor code is the fee line's item) from
// one paying account to another: "Billing..sp_VELK_UpdateAccountProfessionalFees" with the
// admission, the doctor code, the account it goes to, the account it leaves, the amount
// (bare, as given) and the employee code. With a revenue code given, the site's form of
// the statement that also carries the fee line's revenue code ("...Ver2"). Every text
// value is escaped.
QString FeeMoveStatement(const QString& admissionNumber, const QString& doctorCode, const QString& toAccount,
                         const QString& fromAccount, const QString& amount, const QString& employeeCode);
QString FeeMoveStatementVer2(const QString& admissionNumber, const QString& doctorCode, const QString& toAccount,
                             const QString& fromAccount, const QString& amount, const QString& employeeCode,
                             const QString& revenueID);

}  // namespace ar
