#pragma once
// The monthly summary of patients with diagnosis of one company account: the user picks a
// month and an account, and the report prints from the first to the last day of that month.
#include <QDialog>
#include <QList>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;

class frmSummaryOfPatientsDiagnosis : public QDialog {
    Q_OBJECT
public:
    static frmSummaryOfPatientsDiagnosis& instance();
    static frmSummaryOfPatientsDiagnosis* existing();

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QList<QLabel*> Label1;  // "Month:", "Account #:"
    QDateEdit* dtpReportDate = nullptr;
    QList<QLineEdit*> txtAccount;  // 0 code, 1 name
    QPushButton* cmdFind = nullptr;
    QList<QPushButton*> cmdOptions;  // 0 OK, 1 Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmSummaryOfPatientsDiagnosis();
    void run();

    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

}  // namespace ar
