#pragma once
// The check of a code box and the box of the name its look-up finds, as the windows run it
// when the focus leaves the code box: a code that the window's number rule takes as typed
// passes without a look-up; any other goes trimmed to the look-up, which fills both boxes,
// or both boxes are emptied, the refusal is said and the check fails (the caller keeps the
// focus in the box).
#include <QString>

#include <functional>

class QLineEdit;

namespace ar {

// When a typed code is taken as it stands, without a look-up.
enum class NumericCode {
    WholeText,      // the whole text reads as a number
    None,           // never: every code is looked up
    LeadingDigits,  // five characters or more whose first six read as a number
};

inline const QString kAccountCodeMissing = QStringLiteral("Account Code does not exist...");

// Whether the text is taken as a code without a look-up under the rule.
bool IsCodeAsTyped(const QString& text, NumericCode rule);

// A look-up given the trimmed text: true when an entry was found or chosen, with its code
// and name written to `code` and `name`.
using CodePairLookUp = std::function<bool(const QString& text, QString& code, QString& name)>;

// The billing component's company search: the company the user chooses for the text.
CodePairLookUp CompanySearch();

// The check: true when the code is taken as typed (both boxes left as they are) or the
// look-up found it (both boxes filled). Otherwise both boxes are emptied, `notFoundMessage`
// is shown with the critical icon and no title of its own (unless it is empty), and false
// is answered. Failures of the look-up reach the caller.
bool CheckCodePair(QLineEdit* codeBox, QLineEdit* nameBox, NumericCode rule, const CodePairLookUp& lookUp,
                   const QString& notFoundMessage = kAccountCodeMissing);

}  // namespace ar
