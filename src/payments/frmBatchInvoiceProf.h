#pragma once
// "Professional Fee": the doctors of one patient of a company lump-sum batch with their fee
// balances; the user sets each doctor's payment, discount and withholding tax (by the
// percentages for all or per doctor). "&Save" writes every doctor to the user's work rows
// in one transaction and hands the three totals to the batch window; "&Cancel" discards
// the edits and hands back what the work rows hold. Closed any other way, or after a
// failed save, it hands back nothing. A figure past money's range is shown as it is and
// refused in a sentence before anything is written or handed back.
#include "payments/BatchAllocation.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class ctlGrid;

class frmBatchInvoiceProf : public QDialog {
    Q_OBJECT

public:
    static frmBatchInvoiceProf& instance();
    static frmBatchInvoiceProf* existing();

    QString IDNum() const { return m_idNum; }
    void IDNum(const QString& value) { m_idNum = value; }
    // The patient's name, shown in lblPxName.
    void PxName(const QString& value);
    // Whether the last showing ended by Save or Cancel, which hand the totals back.
    bool HandedBack() const { return m_handedBack; }

    void InitGrid();
    void LoadList();
    void GetTotalDeduction();
    bool ValidateDeductions();

    void cmdApply_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

    QLabel* lblIDNum = nullptr;
    QLabel* lblPxName = nullptr;
    QLineEdit* txtDiscount = nullptr;
    QLineEdit* txtWtax = nullptr;
    QCheckBox* chkNetAmount = nullptr;
    QPushButton* cmdApply = nullptr;
    ctlGrid* grdProf = nullptr;
    QLabel* lblTotalDeduction = nullptr;
    QLabel* lblDiscount = nullptr;
    QLabel* lblWTax = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    frmBatchInvoiceProf();
    // False, with the refusal told, when a doctor's figure or a total is past money's range.
    bool figuresFitMoney();
    bool handBack();
    void recomputeWhileEditing();

    QString m_idNum;
    DoctorTotals m_totals;  // as the total labels show them, exact at any size
    bool m_handedBack = false;
    bool m_loaded = false;
};

}  // namespace ar
