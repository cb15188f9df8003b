#pragma once
// "Rental Assessment Entry": one assessment line for one doctor renting a clinic, typed by
// the user: any revenue, a rental period, the amount, the consumption and (at site NWF) the
// kilowatt-hours. The tenant's numbers and the reference are formed from the doctor's code
// and the period. Rental > Individual Assessment shows it modally.
#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

struct IndividualAssessment;

class frmIndividualAssess : public QDialog {
    Q_OBJECT
public:
    static frmIndividualAssess& instance();

    QLineEdit* txtDoctorID = nullptr;
    QPushButton* cmdSearchDoctor = nullptr;
    QLineEdit* txtOccupant = nullptr;
    QLineEdit* txtRevenueID = nullptr;
    QPushButton* cmdSearchRevenue = nullptr;
    QLineEdit* txtRevenueName = nullptr;
    QDateEdit* dtpPeriodStart = nullptr;
    QDateEdit* dtpPeriodEnd = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* txtQuantity = nullptr;
    QLabel* lblKWH = nullptr;
    QLineEdit* txtKWH = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

    void ClearEntry();
    void cmdSearchDoctor_Click();
    void cmdSearchRevenue_Click();
    void txtDoctorID_LostFocus();
    void cmdSave_Click();
    // What Save records, from the boxes as they stand.
    IndividualAssessment Entry() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmIndividualAssess();
    void Form_Load();
    bool m_loaded = false;
};

void mnuIndividualAssess_Click();

}  // namespace ar
