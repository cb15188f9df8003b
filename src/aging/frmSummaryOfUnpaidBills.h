#pragma once
// The summary of unpaid bills of in-patients, out-patients or both, for all accounts, one
// company or one business class, by discharge date or patient's name, with an interest rate
// and a certifying signatory, complete or without negative amounts. The server prepares the
// bills before the report opens; the window stays open for further runs.
#include "ReceivableReportParts.h"

#include <QDialog>

namespace ar {

class FocusLeaveChecks;

class frmSummaryOfUnpaidBills : public QDialog {
    Q_OBJECT
public:
    static frmSummaryOfUnpaidBills& instance();
    static frmSummaryOfUnpaidBills* existing();

    // "I", "O" or "A", passed to the server unchanged.
    void PatientType(const QString& value) { m_patientType = value; }
    // "C" the complete report; any other the report without negative amounts.
    void ReportType(const QString& value) { m_reportType = value; }

    // The signatory's title kept by the last section-head look-up.
    const QString& SignatoryTitle() const { return m_signatoryTitle; }

    // The file of the report type and sort code ("D" or "P").
    static QString ReportFileName(const QString& reportType, const QString& sortCode);

    // OK: prepares the bills, opens the report, offers the export at site QTN, shows it.
    void Run();

    TitleBand titles;
    QList<QLabel*> Label1;  // 0 "Interest Rate: ", 1 "%"
    QLineEdit* txtRate = nullptr;
    ReportOptionsFrame options;  // optOption 0 "All", 1 "Specific" ("Company" at TOBEX), 2 "Business Class"
    QGroupBox* fraSorting = nullptr;
    QList<QRadioButton*> optSorting;  // 0 "Discharge Date", 1 "Patient's Name"
    QList<QPushButton*> optOptions;   // 0 OK, 1 Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmSummaryOfUnpaidBills();
    void Form_Load();
    bool checkAccount();
    bool checkSignatory();

    QString m_patientType;
    QString m_reportType;
    QString m_signatoryTitle;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// The four commands of the main window.
void RegisterSummaryOfUnpaidBills();

}  // namespace ar
