#pragma once
// The consolidated accounting report of the doctors' disbursements: for a remittance date
// and a period, detailed or in summary, grouped by withholding tax or not, with an Excel 5.0
// export to the documents folder offered before the report is shown.
#include <QList>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ar {

class frmAcctConso : public QWidget {
    Q_OBJECT
public:
    static frmAcctConso& instance();
    static frmAcctConso* existing();

    // Today's date in the three pickers.
    void Form_Load();

    QList<QDateEdit*> dtpReportDate;  // 0 period start, 1 remittance date, 2 period end
    QGroupBox* fraReportType = nullptr;
    QRadioButton* optDetailed = nullptr;
    QRadioButton* optSummary = nullptr;
    QCheckBox* chkGroupbyTax = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    frmAcctConso();
    void cmdSave_Click();
};

// Opens the window without waiting, its dates set to today.
void OpenAcctConso();

}  // namespace ar
