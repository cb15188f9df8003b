#pragma once
// The option window of the collection reports: the payment summary of one account or of all
// accounts over a period, and the four overall collection reports (detailed, summary, by
// year, by month), which check their period against the kind of period chosen.
#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class FocusLeaveChecks;

// The default period of a kind ("1" yearly, "2" monthly, "3" weekly, "4" daily, "5" by
// year) on the workstation's date `today`; the end is `today` itself when it lies in the
// month of the sign-in date `loginDate`.
void DefaultPeriod(const QString& code, const QDate& today, const QDate& loginDate, QDate& begin, QDate& end);

// Why a period is refused for its kind, checked on the workstation's date `today`: the
// message, or empty text when the period is allowed. `known` is false for a code of no
// kind, which is refused without a message.
QString PeriodRefusal(const QString& code, const QDate& begin, const QDate& end, const QDate& today, bool& known);

class frmPaymentSummary : public QDialog {
    Q_OBJECT
public:
    static frmPaymentSummary& instance();
    static frmPaymentSummary* existing();

    void SetReportType(const QString& reportType);
    const QString& ReportType() const { return m_reportType; }
    // The kind of period the window last prepared; empty until the first default.
    const QString& PeriodCode() const { return m_periodCode; }

    // Fills both pickers with the default period of the kind and keeps the code.
    void SetDefaultPeriod(const QString& code);
    // True when the pickers hold a period allowed for the kind; else says why (critical
    // icon, "Warning!!!") and answers false.
    bool ValidatePeriod(const QString& code);

    QLabel* lblTitle = nullptr;
    QLabel* lblSTitle = nullptr;
    QList<QRadioButton*> optDate;     // 0 Yearly, 1 Monthly, 2 Weekly, 3 Daily
    QDateEdit* dtpBeginningDate = nullptr;
    QDateEdit* dtpEndingDate = nullptr;
    QList<QRadioButton*> optOption;   // 0 All, 1 Specific
    QList<QLineEdit*> txtAccount;     // 0 code, 1 name
    QPushButton* cmdFind = nullptr;
    QCheckBox* chkPF = nullptr;
    QCheckBox* chkPersonal = nullptr;
    QList<QLineEdit*> txtCollector;   // 0 code, 1 name
    QList<QPushButton*> cmdBuild;     // 0
    QList<QPushButton*> optOptions;   // 0 OK, 1 "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmPaymentSummary();
    void ensureLoaded();
    void Form_Load();
    void optionClicked();
    void ok();
    void runPaymentSummary();
    void runOverall();

    QString m_reportType;
    QString m_periodCode;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// Opens the window for a report type, modally or without waiting.
void OpenPaymentSummary(const QString& reportType, bool modal);

}  // namespace ar
