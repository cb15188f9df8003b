#pragma once
// "Certification": prints a certification of the patient's outcome with the admission's
// hospital bill and doctors' fees. The ledger sets the patient's texts and shows the
// window modally; OK closes it and shows the report.
#include <QDialog>
#include <QList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace ar {

class frmCertification : public QDialog {
    Q_OBJECT
public:
    static frmCertification& instance();
    static frmCertification* existing();

    // The body text the window opens with, which the clerk completes with the requester's
    // name and the day.
    static const QString kBodyText;

    QString AdmissionNumber;
    QString Address;
    QString PatientName;
    QString AdmDate;
    QString dcrDate;
    QString Sex;

    QLabel* lblTitle = nullptr;
    QList<QRadioButton*> btnResult;   // 0 Recovered, 1 Medically Expired
    QPlainTextEdit* txtAdditionalText = nullptr;
    QList<QPushButton*> cmdOptions;   // 0 OK, 1 Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmCertification();
    void Form_Load();
    void print();

    bool m_loaded = false;
};

}  // namespace ar
