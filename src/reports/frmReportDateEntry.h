#pragma once
// The report date window: a "From" and a "To" date. Opened by the statement of account
// without a report type it is a date-range dialog: OK writes the two dates into the
// statement window's StartDate and EndDate and closes; Cancel closes and records it in
// CloseForm. The report types it prints for itself come with the report catalogue's
// commands.
#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace ar {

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

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    std::array<QLabel*, 2> Label1{};
    QDateEdit* dtStartDate = nullptr;
    QDateEdit* dtEndDate = nullptr;
    QCheckBox* chkCutOff = nullptr;
    std::array<QPushButton*, 2> cmdOptions{};

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmReportDateEntry();
    void Form_Load();

    bool m_closeForm = false;
    qint16 m_formType = 0;
    QString m_reportType;
    bool m_confirmed = false;
};

// Lets the statement of account ask this window for a period.
void RegisterReportDateEntry();

}  // namespace ar
