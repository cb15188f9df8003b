#pragma once
// The option window of three reports over a date range: the daily charges (per account or
// per business class, by patient type, in a plain, summary or HMO layout), the out-patient
// account status, and the detailed receivable report by business class. The caller lays the
// window out and sets ReportType; OK builds the request, offers the export at site QTN and
// previews the report; the window stays open for another run.
#include <QDialog>
#include <QString>
#include <QVariantList>

#include <array>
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

// The daily-charges file (after the report folder) by "By BusinessClass", "New Format" and
// whether the site is ZEPT.
QString DailyChargesFile(bool byBusinessClass, bool newFormat, bool zept);

class frmOPDCharges : public QDialog {
    Q_OBJECT
public:
    static frmOPDCharges& instance();
    static frmOPDCharges* existing();

    void ReportType(const QString& value) { m_reportType = value; }
    const QString& ReportType() const { return m_reportType; }
    // The title of the section head chosen last ("Certified by:").
    const QString& SectionHeadTitle() const { return m_sectionHeadTitle; }

    // Loads the window from its design state when it is not loaded; showing loads it too,
    // so the caller's layout made after Load stays.
    void Load();
    // The patient type letter: "I", "O" or "A".
    QString PatientTypeLetter() const;
    // The values of a daily-charges run for the account's name and address.
    QVariantList ChargesValues(const QString& accountName, const QString& accountAddress) const;

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QGroupBox* fraReportOptions = nullptr;
    std::array<QLineEdit*, 4> txtAccount{};  // 0 account code, 1 its name, 2 class name, 3 class code
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdBC = nullptr;
    QLabel* lblBusinessClass = nullptr;
    QLabel* lblCertifiedBy = nullptr;
    std::array<QLineEdit*, 2> txtCollector{};  // 0 code, 1 name
    std::array<QPushButton*, 1> cmdBuild{};
    QCheckBox* chkBC = nullptr;
    QCheckBox* chkNewFormat = nullptr;
    QGroupBox* fraPatientType = nullptr;
    QRadioButton* optInPatient = nullptr;
    QRadioButton* optOutPatient = nullptr;
    QRadioButton* optAll = nullptr;
    QDateEdit* dtpBeginningDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    QLabel* lblHint = nullptr;
    QList<QPushButton*> optOptions;  // 0 OK, 1 "&Cancel"

    // The out-patient account status: the business-class row and "By BusinessClass" hidden,
    // "Certified by:" in the class row's place.
    void LayOutForAccountStatus();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmOPDCharges();
    void Form_Load();
    void chkBC_Click();
    void run();

    QString m_reportType;
    QString m_sectionHeadTitle;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
    QWidget* m_classRow = nullptr;
    QWidget* m_certifierRow = nullptr;
};

// Loads the window, applies the caller's layout, sets the report type and shows it modally.
void OpenOPDCharges(const QString& reportType, const std::function<void(frmOPDCharges&)>& layout);

}  // namespace ar
