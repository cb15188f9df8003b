#pragma once
// The transaction report by revenue over a cut-off period for the self-paying patients, one
// company account or one business class, in detail or as a class summary, of site RVW.
// Shown modally without any property; closes before the preview.
#include "ReceivableReportParts.h"

#include <QDate>
#include <QDialog>
#include <QVariantList>

class QCheckBox;

namespace ar {

class FocusLeaveChecks;

// What a run passes: the file by "Class Summary", eight values, and five to the
// subreport "Summary". The box texts go as they stand, untrimmed.
struct TransactionReportRequest {
    QString file;
    QVariantList values;
    QVariantList summaryValues;
};
struct TransactionReportChoices {
    bool classSummary = false;
    bool selfPay = false;
    QDate begin;
    QDate end;
    QString accountCode;
    QString classCode;
    QString accountName;
    QString className;
};
TransactionReportRequest BuildTransactionReportRequest(const TransactionReportChoices& choices);

class frmTransactionReport : public QDialog {
    Q_OBJECT
public:
    static frmTransactionReport& instance();
    static frmTransactionReport* existing();

    TitleBand titles;
    QGroupBox* Frame2 = nullptr;  // "Report Options"
    QCheckBox* chkClassSum = nullptr;
    QList<QRadioButton*> optOption;  // 0 "Self-Pay", 1 "Company", 2 "Class"
    QList<QLineEdit*> txtAccount;    // 0 code, 1 name
    QPushButton* cmdFind = nullptr;
    QList<QLineEdit*> txtClass;      // 0 code, 1 description
    QPushButton* cmdClass = nullptr;
    QList<QLabel*> Lable1;           // 0 "Certified by:"
    QList<QLineEdit*> txtCollector;  // 0 section-head code, 1 name
    CutOffFrame cutOff;
    QList<QPushButton*> optOptions;  // 0 "OK", 1 "Cancel"

    // The row of an option: which boxes open, which are emptied, where the focus goes.
    void optOption_Click(int index);
    void Run();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmTransactionReport();
    void Form_Load();

    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

// Reports > Statement Of Account > Transaction Report.
void RegisterTransactionReport();

}  // namespace ar
