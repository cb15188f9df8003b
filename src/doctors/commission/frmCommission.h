#pragma once
// The doctors' commission window: the run that tags a period's X-ray or ultrasound
// examinations of fully paid admissions with a ten-digit control number, records the run and
// prints its report, in six steps that the window's timer takes one per tick; the reprint of
// an earlier run by its number; the unpaid-commission report; and the list of examinations
// without commission.
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace ar {

class RecordsetModel;
class clsAccountStatus;

// The settings entry of the window's access password; the password the office has always
// used stays its default.
inline constexpr const char* kCommissionPasswordSection = "Commission";
inline constexpr const char* kCommissionPasswordKey = "AccessPassword";

class frmCommission : public QDialog {
    Q_OBJECT
public:
    static frmCommission& instance();
    static frmCommission* existing();
    ~frmCommission() override;

    // The control number of the run under way (the last number plus one, drawn in the
    // tagging step), and what the last look-up of a run found.
    qint64 CommissionControlNum() const { return m_commissionControlNum; }
    const QString& DateRangeText() const { return m_dateRangeText; }
    const QString& RunDateText() const { return m_runDateText; }
    const QString& RunTimeText() const { return m_runTimeText; }
    const QString& DepartmentText() const { return m_departmentText; }
    // The balance computation of the run, made at its first use; null before and after the
    // window's showing.
    clsAccountStatus* AccountStatus() const { return m_accountStatus.get(); }

    // The controls as designed and the opening state: New tab, default periods, password box.
    void Load();

    // Looks a run up by its number and fills the four texts (all empty when there is none).
    void LoadCommissionInfo(const QString& number);
    // Prints the commission report of a run; a number with no run prints nothing.
    void PrintCommissionReport(const QString& number);
    // Draws the next control number from the counter; false (with its message) when the
    // counter holds no number.
    bool GetNextCommissionNumber();
    // The run's steps 2 to 5.
    void SelectCommissionTransactions();
    void LoadPatientBalances();
    void TagCommissionTransactions();
    void SaveCommissionRun();
    void StartAnimation();
    void StopAnimation();

    // One tick of tmr1: the next step of the run.
    void tmr1_Timer();
    // The tab under the label clicked: 0 New, 1 Reprint, 2 Unpaid.
    void SelectTab(int tab);
    // The number of steps ticked now (the run's state).
    int StepsDone() const;

    // Tab labels and their panels.
    QLabel* lbl1000 = nullptr;
    QLabel* lbl1001 = nullptr;
    QLabel* lbl1002 = nullptr;
    QWidget* pic1 = nullptr;
    QWidget* pic2 = nullptr;
    QWidget* pic3 = nullptr;
    // New tab.
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QComboBox* Combo1 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdExams = nullptr;
    QPushButton* cmdExit = nullptr;
    QList<QCheckBox*> chk;  // steps 1 to 6 at 0 to 5
    QList<QLabel*> lbl;     // their captions
    QTableView* grid1 = nullptr;
    QProgressBar* pb1 = nullptr;
    QProgressBar* ani1 = nullptr;  // busy indicator of the database steps
    QTimer* tmr1 = nullptr;
    // Reprint tab.
    QLineEdit* txtControlNum = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblIssueDate = nullptr;
    QLabel* lblIssueTime = nullptr;
    QLabel* lblDepartment = nullptr;
    QLabel* lblDateRange = nullptr;
    // Unpaid tab.
    QComboBox* Combo2 = nullptr;
    QDateEdit* DTPicker3 = nullptr;
    QDateEdit* DTPicker4 = nullptr;
    QPushButton* cmdLook = nullptr;
    QPushButton* cmdExit2 = nullptr;

    // The admission number of a listed row (1 to the rows listed) of grid1.
    QString ListedAdmission(int row) const;
    int ListedRows() const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmCommission();
    void txtPassword_Change();
    void cmdNext_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdLook_Click();
    void cmdExams_Click();
    void MarkStep(int step, bool done);
    void BackToIdle(int pendingFrom);
    void RollBackRun();
    void SaveFullyPaid();
    void RunStep(const std::function<void()>& step);
    void Message(const QString& text);

    qint64 m_commissionControlNum = 0;
    QString m_dateRangeText;
    QString m_runDateText;
    QString m_runTimeText;
    QString m_foundNumber;  // the control number of the run found, as stored
    QString m_departmentText;
    std::unique_ptr<clsAccountStatus> m_accountStatus;
    RecordsetModel* m_list = nullptr;
    bool m_loaded = false;
    // The run's unit is open: one save from the filling of the work table (at the end of
    // step 3) through the tagging to the write of the counter (step 5).
    bool m_runTransaction = false;
    // Step 3 in progress: the next listed row, the admissions of the rows found fully paid
    // (one per row, in the list's order), and the balance already found for an admission in
    // this run.
    int m_nextBalanceRow = 0;
    QStringList m_fullyPaid;
    QHash<QString, std::optional<double>> m_balances;  // none: the account has no lines
};

// Shows the window modally.
void OpenCommission();

// A control number as the ten digits it travels as.
QString CommissionNumberText(qint64 number);

}  // namespace ar
