#pragma once
// "Post Payment": the lines of one clinic-rental assessment, of which the user marks one
// revenue's lines as paid by an official receipt, or, opened to revoke, as revoked.
// Rental > Post Partial Payment and Rental > Revoke Assessment show it modally, each in its
// mode.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class ctlGrid;

class frmPayment : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Payment, Revocation };

    static frmPayment& instance();

    QLineEdit* txtAssessmentNum = nullptr;
    QLabel* Label1_1 = nullptr;  // "Occupant"
    QLineEdit* txtOccupant = nullptr;
    ctlGrid* grdCharges = nullptr;
    QLineEdit* txtRevenueID = nullptr;
    QPushButton* cmdSearchRevenue = nullptr;
    QLineEdit* txtRevenueName = nullptr;
    QLineEdit* txtRevenueAmount = nullptr;
    QLabel* lblORNumber = nullptr;
    QLineEdit* txtORNumber = nullptr;
    QLabel* lblORAmount = nullptr;
    QLineEdit* txtORAmount = nullptr;
    QPushButton* cmdRevoke = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The opening command's layout: the one command of the mode shown, and for revocation
    // the receipt boxes hidden, the revenue code locked and the caption changed.
    void SetMode(Mode mode);

    void ClearAll();
    void ClearGridCharges();
    void InitializeGrid();
    void LoadGridData();
    void LoadORAmount();

    void grdCharges_EnterCell();
    void cmdSearchRevenue_Click();
    void cmdSave_Click();
    void cmdRevoke_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmPayment();
    // Whether the statement changed a line; says so when it did not.
    bool runUpdate(const QString& sql);
    void resetWindow();
    // What the entry of the revenue still owes on the assessment shown, in centavos.
    qint64 owingOf(const QString& revenue) const;
    bool m_loaded = false;
};

void mnuPayment_Click();
void mnuRevoke_Click();

}  // namespace ar
