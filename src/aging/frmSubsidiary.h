#pragma once
// The subsidiary ledger of one company account over a period, unpaid or fully paid, of
// site TOBEX. The window does not wait: the two menu items choose its option on the open
// window and bring it forward. It stays open after a report.
#include <QList>
#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class FocusLeaveChecks;

class frmSubsidiary : public QWidget {
    Q_OBJECT
public:
    static frmSubsidiary& instance();
    static frmSubsidiary* existing();

    // The window's loading, once per opening: empty account boxes, the design dates, the
    // pickers shown at TOBEX.
    void Load();
    // Chooses "Unpaid" (0) or "Fully Paid" (1) as the menu items do (the other cleared),
    // loading the window first, and shows it in front.
    void ShowWithOption(int index);

    QLabel* lblTitle = nullptr;
    QLabel* lblHint = nullptr;
    QList<QRadioButton*> optOption;  // 0 "Unpaid", 1 "Fully Paid"
    QLabel* lblCompany = nullptr;
    QList<QLineEdit*> txtAccount;    // 0 code, 1 name
    QPushButton* cmdFind = nullptr;
    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QDateEdit* dtStartDate = nullptr;
    QDateEdit* dtEndDate = nullptr;
    QList<QPushButton*> optOptions;  // 0 "&OK", 1 "&Cancel"

    // Both buttons: Cancel closes, OK checks the period and prints.
    void optOptions_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmSubsidiary();
    void run();

    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// Subsidiary Ledger > Unpaid and Fully Paid.
void RegisterSubsidiary();

}  // namespace ar
