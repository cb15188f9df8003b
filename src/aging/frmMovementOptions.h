#pragma once
// "Receivable Movement Options": the receivable movement of one paying account of site ZKP
// over a cut-off period: the unpaid bills, the overpayments or the overall statement, as a
// summary with or without the doctors' fees, or in detail. The account list (frmUtilities)
// writes its pick into txtFirstCompany, which it finds by name. Shown modally; stays open
// after a report.
#include "CompanyAgingCatalogue.h"

#include "CutOffOptionsWindow.h"

class QCheckBox;
class QLineEdit;

namespace ar {

class frmMovementOptions : public CutOffOptionsWindow {
    Q_OBJECT
public:
    static frmMovementOptions& instance();
    static frmMovementOptions* existing();

    QLineEdit* txtFirstCompany = nullptr;
    QPushButton* cmdHelp1 = nullptr;
    // "PHIC Under Payment": never shown, so never ticked in use; its ticks chain with the
    // three print options and, ticked, it chooses the underpayment report.
    QCheckBox* chkUnderPayment = nullptr;
    QPushButton* cmdOk = nullptr;

    // "...": the accounts whose name or code begins with the box's text.
    void cmdHelp1_Click();
    // "&OK": the checks in their order, then the report.
    void cmdOk_Click();

    // The account's name, address line and town line: a code that begins with a digit is a
    // patient's, any other a company's; the town is the zip code's, else the zip itself.
    static MovementAccount ReadAccount(const QString& code);

protected:
    void Form_Load() override;

private:
    frmMovementOptions();
    void printOptionTicked(QCheckBox* box, bool ticked);
};

}  // namespace ar
