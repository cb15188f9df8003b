#pragma once
// The option window of the period reports: a start and an end date and the few choices some
// reports need (cut-off variant, summary or detail, minimum amount, footer date, account or
// business class, patient type and discount). A command sets ReportType, lays the window out
// and shows it; OK runs the report type's entry of the period report catalogue, the site QTN
// discharges prooflist day by day, or the transfer of old transactions.
#include <QDate>
#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class FocusLeaveChecks;

class frmReportPeriod : public QDialog {
    Q_OBJECT
public:
    static frmReportPeriod& instance();
    static frmReportPeriod* existing();

    // Stores the report type and lays the window out for it (loading the window first when
    // it is not loaded): the titles show it, and the cut-off box is shown and ticked for the
    // five report types that have a cut-off variant, hidden for any other.
    void SetReportType(const QString& reportType);
    const QString& ReportType() const { return m_reportType; }

    // The window's outer width in twips: a width beyond the left-hand part brings the
    // right-hand panel of account and discount choices into view.
    void SetWindowWidth(int twips);

    // Left-hand part.
    QList<QLabel*> Label2;          // two title labels
    QList<QLabel*> Label1;          // " Start Date", " End Date"
    QList<QDateEdit*> dtpPeriod;    // 0 start, 1 end
    QCheckBox* chkCutOff = nullptr;
    QGroupBox* fraRentals = nullptr;
    QRadioButton* optSummary = nullptr;
    QRadioButton* optDetailed = nullptr;
    QLabel* lblAmount = nullptr;
    QLineEdit* txtAmount = nullptr;
    QGroupBox* fraFooter = nullptr;
    QDateEdit* dtpFooter = nullptr;
    QCheckBox* chkBC = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Right-hand panel.
    QWidget* fraRightPanel = nullptr;
    QCheckBox* chkWithProf = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optAll = nullptr;
    QRadioButton* optCompany = nullptr;
    QRadioButton* optPersonal = nullptr;
    QRadioButton* optBusinessClass = nullptr;
    QGroupBox* fraCompany = nullptr;
    QGroupBox* fraBC = nullptr;
    QList<QLineEdit*> txtAccount;   // 0 company code, 1 company name, 2 class name, 3 class code
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdBC = nullptr;
    QGroupBox* fraPatientType = nullptr;
    QList<QRadioButton*> optPatientType;  // 0 In-Patient, 1 Out-Patient
    QGroupBox* FraDiscount = nullptr;
    QList<QRadioButton*> optDiscount;     // 0 All, 1 Per Discount
    QGroupBox* fraDiscountType = nullptr;
    QComboBox* cmbDiscount = nullptr;

    // The values the run derives from the account-type options.
    QString AccountCode() const;
    QString ClassCode() const;
    qint16 AccountFlag() const;

    // The day the site QTN prooflist is on while it runs.
    QDate MonthView1;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmReportPeriod();
    void ensureLoaded();
    void Form_Load();
    void resetDesign();
    void accountTypeClicked();
    void cmdOK_Click();
    void runReport();
    void runQtnProoflist();
    void runTransfer();

    QString m_reportType;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// Opens the period window for a report type: sets it, applies the command's own settings on
// top, and shows the window modally or without waiting.
void OpenPeriodReport(const QString& reportType, const std::function<void(frmReportPeriod&)>& settings, bool modal);

}  // namespace ar
