/*
 * Accepts a numeric code at once and otherwise lets clsSearch resolve the text, then reports the
 * outcome through the two boxes and the returned flag.
 */
#include "billing/AccountCodeCheck.h"

#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"

#include <QLineEdit>

namespace ar {

bool CheckAccountCode(QLineEdit* codeBox, QLineEdit* nameBox, AccountLookUp lookUp) {
    const QString text = codeBox->text();
    if (vb::IsNumeric(text)) return true;
    // Tested after the numeric case, so a code such as 1042 passes even without the billing
    // component.
    if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
    clsSearch& search = *gBilling->clsSearch;
    const QString trimmed = vb::Trim(text);
    if (lookUp == AccountLookUp::BusinessClass ? search.SearchBusinessClass(trimmed) : search.SearchCompany(trimmed)) {
        const bool isClass = lookUp == AccountLookUp::BusinessClass;
        // The search leaves its choice in the shared clsSearch object, so it is copied before
        // another search can replace it.
        codeBox->setText(isClass ? search.BusinessClassCode : search.CompanyCode);
        nameBox->setText(isClass ? search.BusinessClass : search.CompanyName);
        return true;
    }
    codeBox->clear();
    nameBox->clear();
    ui().MsgBox(QStringLiteral("Account Code does not exist..."), vbCritical);
    return false;
}

}  // namespace ar
