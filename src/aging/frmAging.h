#pragma once
// The option window of the patient receivable aging reports: the detailed and summarized
// aging, the aging of employee-patients, the receivable schedule by age and the summary of
// patients with diagnosis, by period, scope (all accounts, one company, one business class)
// and four option boxes. Laid out by the main window's InitializefrmAging, the same window
// prints the summary of accounts as of one report date with its remarks and cut-off type.
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class FocusLeaveChecks;

class frmAging : public QDialog {
    Q_OBJECT
public:
    static frmAging& instance();
    static frmAging* existing();

    // The mode, compared upper-cased; the title labels show it as given. Loads the window
    // first when it is not loaded.
    void SetReportType(const QString& reportType);
    const QString& ReportType() const { return m_reportType; }
    // Kept for callers; no report of this window reads it.
    void SetPatientType(const QString& patientType) { m_patientType = patientType; }
    const QString& PatientType() const { return m_patientType; }

    // The layout of the summary of accounts (the main window's InitializefrmAging): the
    // aging boxes, the class scope and the start date hidden, the end date captioned
    // "REPORT DATE", the frames of remarks and cut-off type shown. Loads the window first.
    void LayOutForSummaryOfAccounts();

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QGroupBox* Frame2 = nullptr;  // "Report Period"
    QList<QLabel*> Label1;        // "Start Date ", "End Date "
    QList<QDateEdit*> dtpPeriod;  // 0 start, 1 end (the report date of the summary of accounts)
    QCheckBox* chkNewFormat = nullptr;
    QCheckBox* chkWAdd = nullptr;
    QCheckBox* chkWithCutoff = nullptr;
    QCheckBox* chkWithPF = nullptr;
    QGroupBox* Frame1 = nullptr;  // "Report Options"
    QList<QRadioButton*> optOption;  // 0 "All", 1 "Company", 2 "Class"
    QList<QLineEdit*> txtAccount;    // 0 code, 1 name
    QPushButton* cmdFind = nullptr;
    QList<QLineEdit*> txtClass;      // 0 code, 1 name
    QPushButton* cmdClass = nullptr;
    QLabel* lblBalance = nullptr;
    QLineEdit* txtBalance = nullptr;
    QGroupBox* fraCutOffType = nullptr;
    QRadioButton* optTrans = nullptr;
    QRadioButton* optPayment = nullptr;
    QRadioButton* optNone = nullptr;
    QCheckBox* chkAdjustment = nullptr;
    QGroupBox* fraRemarks = nullptr;
    QLineEdit* txtRemarks = nullptr;
    QList<QPushButton*> optOptions;  // 0 runs the report, 1 closes the window

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    frmAging();
    void ensureLoaded();
    void resetDesign();
    void Form_Activate();
    void selectScope(int index);
    void scopeClicked(int index);
    bool balanceLeft();
    void lookUpRemarks();
    void run();
    void runAging();
    void runSummaryOfAccounts();
    void unload();

    QString m_reportType;
    QString m_patientType;
    bool m_loaded = false;
    bool m_activating = false;
    bool m_focusFirst = false;  // loaded afresh: the first date takes the keys when shown
    FocusLeaveChecks* m_checks = nullptr;
};

// Opens the aging window for a mode: sets it, applies the command's own settings, and shows
// the window modally or without waiting.
void OpenAging(const QString& reportType, const std::function<void(frmAging&)>& settings, bool modal);

}  // namespace ar
