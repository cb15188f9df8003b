#pragma once
// The option window of the monthly summary of charges: a period and the PhilHealth figure
// the summary of unpaid bills adds.
#include <QDialog>
#include <QList>
#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class frmMonthlySummaryOfAR : public QDialog {
    Q_OBJECT
public:
    static frmMonthlySummaryOfAR& instance();
    static frmMonthlySummaryOfAR* existing();

    void SetReportType(const QString& reportType);
    const QString& ReportType() const { return m_reportType; }

    QList<QLabel*> Label2;          // the two title labels
    QList<QLabel*> Label1;          // 0 "Report Month", 2 " End Date", 3 " Start Date" (1 unused)
    QLineEdit* txtPhilHealth = nullptr;
    QList<QDateEdit*> dtpPeriod;    // 0 start, 1 end
    QDateEdit* dtpReportDate = nullptr;
    QList<QPushButton*> cmdOptions; // 0 OK, 1 "&Cancel"

    // Loads the window (design state, the workstation's date) when it is not loaded.
    void Load();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmMonthlySummaryOfAR();
    void ok();

    QString m_reportType;
    bool m_loaded = false;
};

}  // namespace ar
