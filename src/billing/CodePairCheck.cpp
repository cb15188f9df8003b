/*
 * Separates the rule for taking a code as typed from the look-up that resolves the rest, so that
 * CheckCodePair can serve different kinds of code with a function passed in.
 */
#include "billing/CodePairCheck.h"

#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"

#include <QLineEdit>

namespace ar {

bool IsCodeAsTyped(const QString& text, NumericCode rule) {
    switch (rule) {
    case NumericCode::WholeText: return vb::IsNumeric(text);
    case NumericCode::None: return false;
    // "12345" and "123456-A" pass, "1234" is too short, and "12345A" fails on its sixth character.
    case NumericCode::LeadingDigits: return text.size() > 4 && vb::IsNumeric(vb::Left(text, 6));
    }
    return false;
}

CodePairLookUp CompanySearch() {
    return [](const QString& text, QString& code, QString& name) {
        // Tested when the look-up runs, so CompanySearch() itself may be called before the
        // component is connected.
        if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
        if (!gBilling->clsSearch->SearchCompany(text)) return false;
        code = gBilling->clsSearch->CompanyCode;
        name = gBilling->clsSearch->CompanyName;
        return true;
    };
}

bool CheckCodePair(QLineEdit* codeBox, QLineEdit* nameBox, NumericCode rule, const CodePairLookUp& lookUp,
                   const QString& notFoundMessage) {
    const QString text = codeBox->text();
    if (IsCodeAsTyped(text, rule)) return true;
    // The look-up writes to locals; if it throws, both boxes keep their text.
    QString code;
    QString name;
    if (lookUp(vb::Trim(text), code, name)) {
        codeBox->setText(code);
        nameBox->setText(name);
        return true;
    }
    codeBox->clear();
    nameBox->clear();
    if (!notFoundMessage.isEmpty()) ui().MsgBox(notFoundMessage, vbCritical);
    return false;
}

}  // namespace ar
