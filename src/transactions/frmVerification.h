#pragma once
// "Verification": prints the verification report of one document found by its reference
// number, the charge-slip verification ("OR Verification") or the verification of a
// payment allocation ("Allocation Verification", with its two PHIC variants). The caller
// sets ReportType and shows the window modally; it stays open for the next number.
#include <QDialog>
#include <QString>

class QEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class frmVerification : public QDialog {
    Q_OBJECT
public:
    static frmVerification& instance();
    static frmVerification* existing();

    QString ReportType() const { return m_reportType; }
    void ReportType(const QString& value) { m_reportType = value; }

    // Shows the window modally, laid out for ReportType.
    void ShowModal();
    // The PHIC options are shown only in allocation mode, both unselected.
    void Form_Load();
    // Looks the reference number up and shows the mode's report.
    void cmdOK_Click();

    QLineEdit* txtRefNum = nullptr;
    QRadioButton* optPHIC = nullptr;
    QRadioButton* optDoctorPHIC = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmVerification();

    QString m_reportType;
};

}  // namespace ar
