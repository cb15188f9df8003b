#pragma once
// "Aging Options": the receivable aging of site ZKP for one company account, the companies
// of one business class or the personal accounts, as a summary or in detail, for the debit
// side, the credit side or both, with or without the doctors' fees, over a cut-off period.
// The account and class lists (frmUtilities) write their pick into txtFirstCompany and
// txtClassification, which they find by name. Shown modally; stays open after a report.
#include "CutOffOptionsWindow.h"

class QLineEdit;

namespace ar {

class frmAgingOptions : public CutOffOptionsWindow {
    Q_OBJECT
public:
    static frmAgingOptions& instance();
    static frmAgingOptions* existing();

    QRadioButton* optCompanyRange = nullptr;
    QLineEdit* txtFirstCompany = nullptr;
    QPushButton* cmdHelp1 = nullptr;
    QRadioButton* optSpecific = nullptr;
    QLineEdit* txtClassification = nullptr;
    QPushButton* cmdHelp3 = nullptr;
    QRadioButton* optPersonalOnly = nullptr;
    QPushButton* cmdOK = nullptr;

    // "...": the account list, and the business-class list (an empty one closes this
    // window as well).
    void cmdHelp1_Click();
    void cmdHelp3_Click();
    // "&OK": the checks in their order, then the report.
    void cmdOK_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmAgingOptions();
    void accountOptionChosen();
    bool resolveClass(QString& code);
};

}  // namespace ar
