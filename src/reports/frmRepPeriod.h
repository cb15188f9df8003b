#pragma once
// The period window of the income reports of all companies: in-patient income in detail and
// in summary, out-patient income in summary, and in- and out-patient income together. The
// program-wide gIncomeReportType ("1" to "4"), written by the caller just before showing,
// says which report OK prints; a valid period prints it and closes the window.
#include <QDialog>
#include <QString>
#include <QVariantList>

#include <array>
#include <functional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class FocusLeaveChecks;

// What a run reads of the window: the period as "mm/dd/yyyy" and the business class chosen
// (empty under "ALL").
struct IncomeChoices {
    QString start;
    QString end;
    QString businessClass;
};

// One income report: its gIncomeReportType, file (after the report folder), values and
// group tree.
struct IncomeReport {
    QString type;
    QString file;
    std::function<QVariantList(const IncomeChoices&)> values;
    bool groupTree = false;
};
const QList<IncomeReport>& IncomeReports();
const IncomeReport* FindIncomeReport(const QString& incomeType);

class frmRepPeriod : public QDialog {
    Q_OBJECT
public:
    static frmRepPeriod& instance();
    static frmRepPeriod* existing();

    // The only public member; no caller sets it, so the two upper titles stay empty.
    void ReportType(const QString& value) { m_reportType = value; }

    // Loads the window when it is not loaded (as touching a control does); showing loads it
    // too, so a caller's layout made after Load stays.
    void Load();
    IncomeChoices Choices() const;

    std::array<QLabel*, 3> Label2{};          // 0, 1 the report type; 2 "INCOME REPORT"
    std::array<QDateEdit*, 2> dtpPeriod{};    // 0 start, 1 end
    QGroupBox* fraOption = nullptr;           // the untitled frame of the ALL / BUSINESS CLASS choice
    QRadioButton* optAll = nullptr;
    QRadioButton* optCompany = nullptr;
    QGroupBox* fraBC = nullptr;
    std::array<QLineEdit*, 4> txtAccount{};  // 2 class name, 3 class code (0 and 1 are not on this window)
    QPushButton* cmdBC = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmRepPeriod();
    void Form_Load();
    void cmdOK_Click();

    QString m_reportType;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// Writes gIncomeReportType and shows the window, modally or without waiting; `layout` runs
// on the loaded window before it shows.
void OpenIncomeReport(const QString& incomeType, bool modal, const std::function<void(frmRepPeriod&)>& layout = {});

}  // namespace ar
