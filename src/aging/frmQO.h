#pragma once
// Posting of aging data: for one company account and report date, the account's receivable
// balance and its five aging amounts are read, corrected if need be, and posted with a send
// date to the posted-summary log once the amounts add up to the total.
#include <QDialog>
#include <QList>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ar {

class FocusLeaveChecks;

class frmQO : public QDialog {
    Q_OBJECT
public:
    static frmQO& instance();
    static frmQO* existing();

    // Both dates today, both account boxes empty, the six amounts "0.00".
    void ClearAll();

    QGroupBox* fraDetails = nullptr;
    QList<QLineEdit*> txtAccount;  // 0 code, 1 name
    QPushButton* cmdFind = nullptr;
    QList<QDateEdit*> dtpPeriod;  // 1 report date, 2 send date (0 is not used)
    QLineEdit* txtAmount = nullptr;
    QPushButton* cmdGenerate = nullptr;
    QLineEdit* txtCurrent = nullptr;
    QLineEdit* txt31To60 = nullptr;
    QLineEdit* txt61To90 = nullptr;
    QLineEdit* txt91To120 = nullptr;
    QLineEdit* txtOver120 = nullptr;
    QPushButton* cmdPost = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmQO();
    QList<QLineEdit*> amountBoxes() const;
    QList<QLineEdit*> bucketBoxes() const;
    void generateBalance();
    void post();

    bool m_loaded = false;
    FocusLeaveChecks* m_checks = nullptr;
};

}  // namespace ar
