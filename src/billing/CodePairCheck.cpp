#include "billing/CodePairCheck.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"

#include <QLineEdit>

namespace ar {

bool IsCodeAsTyped(const QString& text, NumericCode rule) {
    switch (rule) {
    case NumericCode::WholeText: return vb::IsNumeric(text);
    case NumericCode::None: return false;
    case NumericCode::LeadingDigits: return text.size() > 4 && vb::IsNumeric(vb::Left(text, 6));
    }
    return false;
}

bool CheckCodePair(QLineEdit* codeBox, QLineEdit* nameBox, NumericCode rule, const CodePairLookUp& lookUp,
                   const QString& notFoundMessage) {
    const QString text = codeBox->text();
    if (IsCodeAsTyped(text, rule)) return true;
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
