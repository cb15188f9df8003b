#pragma once
// "Unpaid Bills ": the summary of a company account's unpaid bills, for all its
// transmittals or for one picked from its list (the reprint window as a picker). The
// window does not wait: the clerk may go on working beside it.
#include <QString>
#include <QVariantList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class FocusLeaveChecks;

// The report's five values: the account, the transmittal number (empty for "All"), the
// hospital's name and address, and the company name as shown.
QVariantList UnpaidByInvoiceValues(const QString& account, const QString& invoice, bool byInvoice, const QString& accountName);

class frmUnpaidbyInvoice : public QWidget {
    Q_OBJECT

public:
    static frmUnpaidbyInvoice& instance();
    static frmUnpaidbyInvoice* existing();

    // Shows the window afresh: "All", empty boxes.
    void Show();
    void ClearAll();
    bool txtAccountNum_Validate();

    QRadioButton* optAll = nullptr;
    QRadioButton* optByInvoice = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtAccountNum = nullptr;
    QLineEdit* txtAccountName = nullptr;
    QPushButton* cmdFind = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtInvoice = nullptr;
    QPushButton* cmdAccountOK = nullptr;
    QPushButton* cmdAccountCancel = nullptr;

    void optAll_Click();
    void optByInvoice_Click();
    void cmdAccountOK_Click();

private:
    frmUnpaidbyInvoice();

    FocusLeaveChecks* m_checks = nullptr;
};

// Summary of Unpaid Bills > by Invoice Number.
void mnuUnpaidbyInvoice_Click();

}  // namespace ar
