#pragma once
// The option window of the doctors' fee reports: the numbered medical-fee collection run
// (new or reprinted), the doctors' charges (summary and detailed, with or without
// balances), payments to doctors, outstanding doctor charges, the professional-fee
// patient's ledger and the professional-fee receivable report. The opener sets ReportType
// (and ReportForm for the collection) before the window loads, shows the option control of
// its mode and shows the window modally; OK checks the period, runs the collection's
// numbering where it applies, and shows the report.
#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;

class frmMedicalFeeCollection : public QDialog {
    Q_OBJECT
public:
    static frmMedicalFeeCollection& instance();
    static frmMedicalFeeCollection* existing();

    // The report mode (shown as the title and the viewer's caption, compared upper-cased)
    // and, for the collection, "NEW" for a new run or empty for a reprint. Plain stored
    // values, read when the window loads.
    const QString& ReportType() const { return m_reportType; }
    void ReportType(const QString& value) { m_reportType = value; }
    const QString& ReportForm() const { return m_reportForm; }
    void ReportForm(const QString& value) { m_reportForm = value; }

    // Loads the window when it is not loaded: the controls as designed, then the loading
    // steps of its mode. Showing the window loads it too.
    void Load();

    // The section head's title of the certifier chosen in this showing.
    const QString& CertifierTitle() const { return m_certifierTitle; }

    // Whether the run may go on: a reprint always; a new run when no saved run collides
    // (else the collision is shown and the answer is false).
    bool IsCollectionRangeFree();

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QList<QLabel*> Label1;            // 0 "Report Period ", 1 " To", 2 "Doctors' Code ", 3 "Account No. "
    QList<QDateEdit*> dtpPeriod;      // 0 From, 1 To
    QList<QLineEdit*> txtDoctor;      // 0 code, 1 name
    QList<QLineEdit*> txtAccount;     // 0 code, 1 name
    QLabel* Lable1 = nullptr;         // "Certified by "
    QList<QLineEdit*> txtCollector;   // 0 certifier code, 1 name
    QCheckBox* chkWBalances = nullptr;
    QGroupBox* fraCategory = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtDocCategoryID = nullptr;
    QPushButton* cmdCategory = nullptr;
    QLineEdit* txtDocCategory = nullptr;
    QLabel* lblControlNo = nullptr;
    QLineEdit* txtControlNo = nullptr;
    QLabel* lblUser = nullptr;
    QList<QLineEdit*> txtUser;        // 0 code, 1 name
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMedicalFeeCollection();
    void resetDesign();
    void Form_Load();
    void applyCollectionLayout();
    bool isCollection() const;
    void focusFirstField();

    bool doctorLeft();
    bool accountLeft();
    bool userLeft();
    bool certifierLeft();
    bool controlNoLeft();
    void cmdCategory_Click();
    void pickCategory();
    void cmdOK_Click();
    bool saveCollectionRun();

    QString m_reportType;
    QString m_reportForm;
    QString m_certifierTitle;
    // The texts the user-code and certifier checks last accepted in this showing (none
    // before a check passed), so that OK runs a check that has not run on what the box
    // holds now.
    std::optional<QString> m_userAccepted;
    std::optional<QString> m_certifierAccepted;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// Opens the window for a report mode: sets the mode, shows the option control the mode
// needs (the category frame or the balances box, when asked) and shows it modally.
enum class FeeReportOption { None, Category, Balances };
void OpenFeeReport(const QString& reportType, const QString& reportForm, FeeReportOption option);
// The window for "OUTSTANDING DOCTOR CHARGES SUMMARY", modally. No command calls it, and no
// report of the window answers to that name: OK prints nothing.
void OpenOutstandingDoctorChargesSummary();

}  // namespace ar
