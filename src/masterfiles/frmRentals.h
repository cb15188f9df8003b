#pragma once
// "Charge Electric Bill": the tenants' charges of a period as the server computes them, with
// the electricity rate, the consumption and the miscellaneous charge open to correction;
// Assess records each tenant's electricity, miscellaneous and balance lines in one
// transaction. Below, the balances of earlier assessments paid in part, re-assessed into
// the period. Rental > Charge Electric Bill shows it modally.
#include <QDialog>
#include <QList>

class QDateEdit;
class QPushButton;

namespace ar {

class ctlGrid;
struct RentalChargeRow;
struct RentalBalanceRow;

class frmRentals : public QDialog {
    Q_OBJECT
public:
    static frmRentals& instance();

    QList<QDateEdit*> dtpPeriod;  // 0 from, 1 to
    QPushButton* cmdGenerate = nullptr;
    ctlGrid* grdCharges = nullptr;
    QPushButton* fltAssess = nullptr;
    ctlGrid* grdBalances = nullptr;
    QPushButton* fltReAssess = nullptr;

    void InitializeGrid();
    void InitializeGridBalances();
    void ClearGridBalances();
    void LoadGridData();
    void LoadGridBalancesData();

    void cmdGenerate_Click();
    void fltAssess_Click();
    void fltReAssess_Click();
    // A stored edit of the charges list: the row's Light becomes rate × consumption.
    void grdCharges_AfterValidate();

    RentalChargeRow ChargeRow(int row) const;
    RentalBalanceRow BalanceRow(int row) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmRentals();
    void Form_Load();
    bool m_loaded = false;
};

void mnuElectric2_Click();

}  // namespace ar
