#pragma once
// The report date window: a "From" and a "To" date. Opened by a report command with one of
// its nine report types (transmittals, allocated payments, the PLR daily charges) it prints
// that report for the period and stays open for another run. Opened by the statement of
// account without a report type it is a date-range dialog: OK writes the two dates into the
// statement window's StartDate and EndDate and closes; Cancel closes and records it in
// CloseForm.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace ar {

// What a run reads of the window: the two dates as "MM/dd/yyyy" and the cut-off flag.
struct DateEntryChoices {
    QString start;
    QString end;
    qint16 cutOff = 0;
};

// How a report type offers its export: the standard question at the sites listed, or the
// direct offer (Excel 5.0) at every site.
enum class DateEntryOffer { Standard, Direct };

// One report type of the window.
struct DateEntryReport {
    QString type;  // compared exactly
    QString file;  // after the report folder
    std::function<QVariantList(const DateEntryChoices&)> values;
    QString caption;
    bool groupTree = false;
    DateEntryOffer offer = DateEntryOffer::Standard;
    QStringList offerSites;  // the standard offer's sites
};
const QList<DateEntryReport>& DateEntryReports();
const DateEntryReport* FindDateEntryReport(const QString& reportType);

class frmReportDateEntry : public QDialog {
    Q_OBJECT
public:
    static frmReportDateEntry& instance();
    static frmReportDateEntry* existing();

    // Public members, in their order.
    bool CloseForm() const { return m_closeForm; }
    void CloseForm(bool value) { m_closeForm = value; }
    qint16 FormType() const { return m_formType; }
    void FormType(qint16 value) { m_formType = value; }
    const QString& ReportType() const { return m_reportType; }
    void ReportType(const QString& value) { m_reportType = value; }

    // 0 OK, 1 Cancel.
    void cmdOptions_Click(int index);
    DateEntryChoices Choices() const;

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    std::array<QLabel*, 2> Label1{};
    QDateEdit* dtStartDate = nullptr;
    QDateEdit* dtEndDate = nullptr;
    QCheckBox* chkCutOff = nullptr;
    std::array<QPushButton*, 2> cmdOptions{};

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmReportDateEntry();
    void Form_Load();
    void runReport(const DateEntryReport& report);

    bool m_closeForm = false;
    qint16 m_formType = 0;
    QString m_reportType;
    bool m_confirmed = false;
};

// Opens the window modally for a report type with the form type's dates; `withCutOff` shows
// the cut-off box (the transmittal aging reports).
void OpenDateEntryReport(const QString& reportType, qint16 formType, bool withCutOff = false);

// Lets the statement of account ask this window for a period.
void RegisterReportDateEntry();

}  // namespace ar
