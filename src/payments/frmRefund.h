#pragma once
// "Refunds": the options of the refund report of one paying account: the account, whether
// it is sorted by discharge date, and an optional date range, which chooses the report
// with the range. "&OK" prints to the modal viewer and the window stays open for another
// report. Shown modally from the main window's "Refund".
#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;

class frmRefund : public QDialog {
    Q_OBJECT

public:
    static frmRefund& instance();
    static frmRefund* existing();

    // Kept, read by nothing: the main window does not set it.
    void ReportType(const QString& value) { m_reportType = value; }

    // The sort flag: "2" by discharge date, else "1".
    QString SortFlag() const;
    // "&OK": the report of the account with its name and address read at print time.
    void PrintReport();
    // Routines nothing calls: 0 closes the account entry, 1 opens it and puts the focus there.
    void SetAccountEntryByChoice(int choice);
    void EnableAccountEntry(int choice);

    QLabel* lblTitle = nullptr;
    QLabel* lblHelp = nullptr;
    std::array<QLineEdit*, 2> txtAccount{};  // code, name
    QPushButton* cmdFind = nullptr;
    QGroupBox* fraOptions = nullptr;
    QCheckBox* chkSort = nullptr;
    QCheckBox* chkDateRange = nullptr;
    std::array<QDateEdit*, 2> dtpPeriod{};
    std::array<QLineEdit*, 2> txtCollector{};  // section head code, name
    std::array<QPushButton*, 1> cmdBuild{};
    std::array<QPushButton*, 2> optOptions{};  // "&OK", "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmRefund();
    void Form_Load();

    QString m_reportType;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

}  // namespace ar
