#pragma once
// The list of posted transactions of a report period (narrowed to a user, a patient type,
// a department and one of its sections) and the summary of refund vouchers (narrowed to a
// user, a patient type and a refund type). The caller sets ReportType and shows the window
// modally.
#include "ReceivableReportParts.h"

#include <QDialog>

class QComboBox;

namespace ar {

class frmListOfPostedTransactions : public QDialog {
    Q_OBJECT
public:
    static frmListOfPostedTransactions& instance();
    static frmListOfPostedTransactions* existing();

    // "List of Posted Transactions" or "Refund Voucher" (compared upper-cased).
    const QString& ReportType() const { return m_reportType; }
    void ReportType(const QString& value) { m_reportType = value; }

    // The letter of the chosen patient type: "I", "O" or "A".
    QString PatientTypeLetter() const;

    // Leaving the department box: the revenue-code check, then the sections of whatever the
    // box holds.
    void txtRevenueID_Validate();

    // OK: builds the request of the report type and previews it.
    void Run();

    TitleBand titles;
    QGroupBox* fraUser = nullptr;
    QList<QRadioButton*> optOption;  // 0 "All", 1 "Specific"
    QLineEdit* txtUserID = nullptr;
    QGroupBox* fraPatientType = nullptr;
    QList<QRadioButton*> optPatientType;  // 0 "In Patient", 1 "Out Patient", 2 "All Patients"
    QLineEdit* txtRevenueID = nullptr;
    QComboBox* cboSection = nullptr;
    QComboBox* cmbRefundType = nullptr;
    QList<QDateEdit*> dtpReportDate;  // 0 from, 1 to
    QList<QPushButton*> cmdOptions;   // 0 "OK", 1 "Cancel"

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmListOfPostedTransactions();
    void Form_Load();

    QString m_reportType;
    bool m_loaded = false;
    bool m_validating = false;
};

// The refund types of the summary, in their order (there is no type D).
const QStringList& RefundTypeItems();

void RegisterListOfPostedTransactions();

}  // namespace ar
