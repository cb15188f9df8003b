#pragma once
// The open items of one company account for in-patients, out-patients or both, with an
// interest rate and an attorney's fee typed as percentages; and, for the patient's ledger,
// the confinement balances of one patient. The caller sets ReportType (and the patient)
// and shows the window modally.
#include "ReceivableReportParts.h"

#include <QDialog>

class QCheckBox;

namespace ar {

class FocusLeaveChecks;

class frmOpenItemsReport : public QDialog {
    Q_OBJECT
public:
    static frmOpenItemsReport& instance();
    static frmOpenItemsReport* existing();

    // "I", "O" or "A" for the open items; "Confinement Balances" (any case) for the
    // patient's confinement balances.
    void ReportType(const QString& value) { m_reportType = value; }
    const QString& ReportType() const { return m_reportType; }
    // The patient of the confinement balances, kept between openings.
    const QString& HospNum() const { return m_hospNum; }
    void HospNum(const QString& value) { m_hospNum = value; }
    const QString& PatientName() const { return m_patientName; }
    void PatientName(const QString& value) { m_patientName = value; }
    const QString& PatientAddress() const { return m_patientAddress; }
    void PatientAddress(const QString& value) { m_patientAddress = value; }

    bool IsConfinementBalances() const;
    // The section head's title of the last Certified-by look-up.
    const QString& SectionHeadTitle() const { return m_sectionHeadTitle; }

    // OK: builds the request of the mode and previews it.
    void Run();

    TitleBand titles;
    ReportOptionsFrame options;  // optOption 0 "All", 1 "Specific"
    QList<QLabel*> Label1;       // 0 "Interest Rate: ", 1 "%", 2 unused, 3 "Attorney's Fee:", 4 "%"
    QLineEdit* txtRate = nullptr;
    QLineEdit* txtAttyFee = nullptr;
    QCheckBox* chkExclude = nullptr;
    QList<QPushButton*> optOptions;  // 0 OK, 1 Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmOpenItemsReport();
    void Form_Load();
    void allChosen();

    QString m_reportType;
    QString m_hospNum;
    QString m_patientName;
    QString m_patientAddress;
    QString m_sectionHeadTitle;
    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// The three open-items commands of the main window and the ledger's confinement balances.
void RegisterOpenItemsReport();

}  // namespace ar
