#pragma once
// The revocation of a posted doctors' referral document: the header of the number typed is
// marked cancelled and the referral lines filed under it are deleted, in one transaction,
// after a question; the outcome shows on the window's status line and the window stays open
// for the next number.
#include <QDialog>
#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class frmReportDocNumRevoke : public QDialog {
    Q_OBJECT
public:
    static frmReportDocNumRevoke& instance();
    static frmReportDocNumRevoke* existing();

    // The title shown, and what OK does: it revokes only for "REVOKE DOCTOR NUM" (any case).
    void ReportType(const QString& value) { m_reportType = value; }

    // Whether the text is a document number: digits only, blanks around allowed.
    static bool IsDocumentNumber(const QString& text);

    QList<QLabel*> label2;  // the two stacked title labels
    QGroupBox* frmDocNum = nullptr;
    QLabel* lblDocNum = nullptr;
    QLineEdit* txtDocNum = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmReportDocNumRevoke();
    void Form_Load();
    void txtDocNum_Change();
    void cmdOK_Click();
    void showStatus(const QString& text);

    QString m_reportType;
    bool m_loaded = false;
};

}  // namespace ar
