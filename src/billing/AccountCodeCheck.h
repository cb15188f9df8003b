#pragma once
// The check of the billing windows' account code box and the box of its name: a code that
// reads as a number (sign, decimals, digit grouping or exponent included) is an account
// taken as typed, and the name box keeps what it holds; any other text is looked up with its
// blanks trimmed (a company, or a business class) and the choice fills both boxes. When
// nothing is chosen both boxes are emptied, "Account Code does not exist..." is shown with
// the critical icon and the check fails, so that the focus stays in the code box.
class QLineEdit;

namespace ar {

enum class AccountLookUp { Company, BusinessClass };

bool CheckAccountCode(QLineEdit* codeBox, QLineEdit* nameBox, AccountLookUp lookUp);

}  // namespace ar
