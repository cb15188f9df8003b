#pragma once
// The statements that store how an admission's bill is divided among its paying accounts,
// shared by the windows that divide it.
#include "platform/vb/Currency.h"

#include <QString>

class QLineEdit;

namespace ar {

class FocusLeaveChecks;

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

// The admission's partition over its primary and secondary account:
// "Billing..sp_VELK_MultipleCompany" with the admission, the two accounts (as given), four
// empty further accounts, the two totals, four zeros, the employee code, the two
// hospital-bill shares, four zeros, the two professional-fee shares and four zeros. The
// amounts are the boxes' values as plain numbers; every text value is escaped.
struct PartitionAmounts {
    QString primaryTotal, secondaryTotal;  // box texts
    QString primaryHB, secondaryHB;
    QString primaryPF, secondaryPF;
};
QString MultipleCompanyStatement(const QString& admissionNumber, const QString& primaryAccount, const QString& secondaryAccount,
                                 const PartitionAmounts& amounts, const QString& employeeCode);

// Whether the partition on screen differs from the one stored: the secondary total
// (`excessText`, a box's text) or the secondary account (trimmed) is not what was read.
bool PartitionChanged(const QString& excessText, const QString& secondaryAccount, const QString& storedAccount,
                      const Currency& storedAmount);

// The check of a secondary-account box and its company-name box when the focus leaves the
// code box. A number is kept when it is the patient's hospital number `hospNum` (named
// "PERSONAL", as the window names the patient's own account), taken with
// its name when a company has that code, and otherwise refused as not found below; any
// other text (an empty one too) is looked up in
// the billing component's company search, with an empty text while a find request is
// pending (the request ends here). A company found fills both boxes and must be active:
// an inactive one says "Transfer to an INACTIVE ACCOUNT is not allowed." and empties both;
// nothing found empties both and says "Account Code does not exist...".
enum class SecondaryAccountCheck { Kept, Taken, Inactive, NotFound };
SecondaryAccountCheck CheckSecondaryAccountBox(QLineEdit* accountBox, QLineEdit* companyBox, const QString& hospNum);
// Whether a company code chosen for a partition is the company row PERSONAL, which names the
// patients' own accounts, not one account: a share filed under it would be paid by no receipt
// (the patient's receipts are under his hospital number) and be listed apart from his other
// part. The partition takes the patient's hospital number in its place.
bool NamesThePatientsOwnAccount(const QString& code);

// Enter or Return in the secondary-account box leaves it as Tab does, through the window's
// focus-leave checks, so that a code is looked up, refused or kept the same either way.
void LeaveOnEnter(QLineEdit* accountBox, FocusLeaveChecks* checks);

// The admission's incremental gross ("Billing..sp_BILLING_LoadIncrementalGross"): its
// Amount, 0 without a row or with an empty one.
double LoadIncrementalGrossOf(const QString& admissionNumber);

// The signed-in user's employee code, as the stored partitions carry it.
QString BreakdownEmployeeCode();

}  // namespace ar
