#pragma once
// The revenue-centre report window of the medical staff benefits and of the doctors'
// commissions paid. For a new commission it proposes the next eight-digit number, has the
// server generate the commissions of the period, revenue centre and item under it, and
// prints them; a reprint finds an earlier commission by its number. The benefits list
// prints for a period and revenue centre alone.
#include <QDialog>
#include <QList>
#include <QString>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;

class frmMedicalStaffBenefits : public QDialog {
    Q_OBJECT
public:
    static frmMedicalStaffBenefits& instance();
    static frmMedicalStaffBenefits* existing();

    // The mode, compared upper-cased with "DOCTORS COMMISSION" and "MEDICAL STAFF BENEFITS";
    // in the commission modes also the viewer's caption.
    void ReportType(const QString& value) { m_reportType = value; }
    // "NEW" or "REPRINT" (exactly) for the commission modes; kept from one opening to the
    // next, and never looked at by the benefits mode.
    const QString& CommissionType() const { return m_commissionType; }
    void CommissionType(const QString& value) { m_commissionType = value; }

    // The date ("MM/dd/yyyy") and the 24-hour time of the commission run the report names.
    const QString& ReportDate() const { return m_reportDate; }
    const QString& ReportTime() const { return m_reportTime; }

    QList<QLabel*> label2;  // the two stacked title labels, "Revenue Centers"
    QLabel* lblControlNo = nullptr;
    QLineEdit* txtControlNo = nullptr;
    QList<QDateEdit*> dtpPeriod;  // 0 start, 1 end
    QLineEdit* txtRevenueID = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLineEdit* txtRevenueName = nullptr;
    QLabel* lblItem = nullptr;
    QLineEdit* txtItemID = nullptr;
    QPushButton* cmdSearchItem = nullptr;
    QLineEdit* txtItemName = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmMedicalStaffBenefits();
    void Form_Load();
    bool isCommission() const;
    bool revenueLeft();
    bool itemLeft();
    bool controlNoLeft();
    void cmdOK_Click();

    QString m_reportType;
    QString m_commissionType;
    QString m_reportDate;
    QString m_reportTime;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// The menu commands: the window in its mode, shown modally. The benefits list leaves the
// commission type as it stands.
void OpenDoctorsCommission(const QString& commissionType);
void OpenMedicalStaffBenefits();

}  // namespace ar
