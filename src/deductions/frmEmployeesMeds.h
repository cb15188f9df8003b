#pragma once
// "Employees Medicines": the medicines charged under the medicine-benefit accounts (class
// "S"): the summary by account, one account's patients of a discharge year with the
// certifier's name and title, or the summary by month of each year. It stays open after a
// report, so several print in a row. Reports > Statement Of Account > Employees Report >
// Employees Medicines shows it modally at site RVW.
#include <QDialog>
#include <QList>
#include <QString>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class FocusLeaveChecks;
struct EmployeeReportRun;

class frmEmployeesMeds : public QDialog {
    Q_OBJECT
public:
    static frmEmployeesMeds& instance();
    static frmEmployeesMeds* existing();

    QList<QRadioButton*> optOption;     // 0 summary, 1 Specific, 2 summary per year
    QList<QLineEdit*> txtAccount;       // 0 account code, 1 company name
    QPushButton* cmdFind = nullptr;
    QList<QLineEdit*> txtCollector;     // 0 section-head code, 1 name
    QPushButton* cmdBuild = nullptr;
    QDateEdit* dtpReportYear = nullptr;
    QList<QPushButton*> cmdOptions;     // 0 OK, 1 Cancel

    // The checks run when the focus leaves a pair's code box.
    bool AccountCheck();
    bool CertifierCheck();
    // The certifier's title of the last certifier found at this opening.
    const QString& CertifierTitle() const { return m_certifierTitle; }
    void cmdOptions_Click(int Index);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmEmployeesMeds();
    void Form_Load();
    void optionClicked();
    EmployeeReportRun Run() const;

    QString m_certifierTitle;
    FocusLeaveChecks* m_checks = nullptr;
    bool m_loaded = false;
};

}  // namespace ar
