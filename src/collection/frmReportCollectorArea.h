#pragma once
// "Collector's Assigned Area": the schedule of collection by area
// ("CollectorsAssignedArea.rpt") for a period, a barangay zone and a balance limit. The
// main window's Reports > Others command shows it modally.
#include <QDialog>
#include <QString>

#include <array>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;

class frmReportCollectorArea : public QDialog {
    Q_OBJECT
public:
    static frmReportCollectorArea& instance();
    static frmReportCollectorArea* existing();

    // Kept as the report windows keep it; nothing reads it.
    void ReportType(const QString& value) { m_reportType = value; }

    // The barangay look-up with the zone box's text: false, the focus kept, when none was
    // chosen.
    bool txtBarangay_Check();
    // The balance limit's check on leaving: false when it is not a number.
    bool txtBalanceLimit_Check();
    void cmdOK_Click();

    std::array<QDateEdit*, 2> dtpPeriod{};
    std::array<QLineEdit*, 2> txtBarangay{};  // 0 zone code, 1 barangay name
    QPushButton* cmdFind = nullptr;
    QLineEdit* txtBalanceLimit = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmReportCollectorArea();
    void Form_Load();

    QString m_reportType;
    FocusLeaveChecks* m_checks = nullptr;
    bool m_loaded = false;
};

}  // namespace ar
