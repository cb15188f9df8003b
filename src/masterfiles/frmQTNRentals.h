#pragma once
// Site QTN's "Charge Electric Bill": the tenants' charges of a period with the site's own
// columns; the light bill, consumption and good will are typed, and Assess records each
// tenant's electricity and good-will lines in one transaction. Rental (the site's first
// rental menu) > Charge Electric Bill shows it modally.
#include <QDialog>
#include <QList>

class QDateEdit;
class QPushButton;

namespace ar {

class ctlGrid;
struct RentalChargeRow;

class frmQTNRentals : public QDialog {
    Q_OBJECT
public:
    static frmQTNRentals& instance();

    QList<QDateEdit*> dtpPeriod;  // 0 from, 1 to
    QPushButton* cmdGenerate = nullptr;
    ctlGrid* grdCharges = nullptr;
    QPushButton* fltAssess = nullptr;

    void InitializeGrid();
    void LoadGridData();
    void cmdGenerate_Click();
    void fltAssess_Click();
    RentalChargeRow ChargeRow(int row) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmQTNRentals();
    bool m_loaded = false;
};

void mnuElectric_Click();

}  // namespace ar
