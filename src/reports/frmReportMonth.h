#pragma once
// The option window of the reports of one calendar month: total discharges per company, the
// fiscal-year comparative and aging breakdown, the monthly extension summaries, the
// comparative credit and collection report and the performance collection report. OK turns
// the picked date into the month's first and last day, kept in StartDate and EndDate.
#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace ar {

// What one run of the month window does: the statement run first (or none), the file, the
// values of the report and of its "Breakdown" subreport, the caption, and whether the
// window stays open afterwards.
struct MonthReportRequest {
    QString statement;
    QString file;
    QVariantList values;
    QString subreport;
    QVariantList subreportValues;
    QString caption;
    bool staysOpen = false;
    bool loadsCollectors = false;
};

// The run of a report type (upper-cased) for the month's first and last day; false for a
// type the window does not know.
struct MonthChoices {
    QDate first, last;
    bool cutOff = false, excludePF = false;
    QString employeeCode;
};
bool BuildMonthReportRequest(const QString& reportType, const MonthChoices& choices, MonthReportRequest& request);

class frmReportMonth : public QDialog {
    Q_OBJECT
public:
    static frmReportMonth& instance();
    static frmReportMonth* existing();

    QString ReportType;
    const QString& StartDate() const { return m_startDate; }
    void StartDate(const QString&) {}
    const QString& EndDate() const { return m_endDate; }
    void EndDate(const QString&) {}

    QList<QLabel*> Label2;
    QLabel* Label1 = nullptr;
    QDateEdit* dtpReportDate = nullptr;
    QCheckBox* chkCutOff = nullptr;
    QCheckBox* chkPF = nullptr;
    QList<QPushButton*> cmdOptions;  // 0 "&OK", 1 "&Cancel"

    void cmdOptions_Click(int index);

    // Loads the window when it is not loaded (design state, the workstation's date) and
    // writes ReportType into the titles.
    void Load();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmReportMonth();
    void resetDesign();
    void run();

    QString m_startDate;
    QString m_endDate;
    bool m_loaded = false;
};

// Shows the window for a report type; `layout` (may be empty) is applied after the load.
void OpenMonthReport(const QString& reportType, const std::function<void(frmReportMonth&)>& layout, bool modal);

}  // namespace ar
