#pragma once
// "Discount Computation": the discount of one discount type on the bill of one admission or
// out-patient visit. The ledger sets the seven input properties and shows the window
// modally; the user chooses a type and Go (the type checked, for the senior-citizen type
// the patient's age and the admission's flag), sets the rate where the type has no preset
// rates, and Computes the discount of every line into the main grid with its totals.
// The computation itself is DiscountComputation.h; the window fills its grids from it.
#include "accounts/LedgerSupport.h"
#include "discounts/DiscountComputation.h"

#include <QDialog>
#include <QString>
#include <QVariantList>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace ar {

class FocusLeaveChecks;

class frmDiscountComputation : public QDialog {
    Q_OBJECT
public:
    // The one window of the run, made anew for each opening (Unload ends the last one).
    static frmDiscountComputation& instance();
    static frmDiscountComputation* existing();
    static void Unload();

    // Input properties, set by the caller before the window is shown.
    QString IDNum, HospNum, RoomNo, Account, LastName, FirstName, MiddleName;

    // Loads the window (boxes, type list, site's controls) and shows it modally.
    void ShowModal();
    void Form_Load();

    // Commands and events.
    void cmdGo_Click();
    void cmdCompute_Click();
    void cmdClear_Click();
    void cmdCancelDiscount_Click();
    void cmdRate_DownClick();
    void cmdRate_UpClick();
    // Leaving the rate box: false keeps the focus there.
    bool txtRate_Validate();
    // The rate typed, before a discount is worked out from it: a number as typed (no "1.2.3"
    // read as 1.2), to four decimals, and no more than 100; refused naming the box otherwise.
    bool rateTaken();
    void chkSeniorCitizen_Click();
    void chkPerItem_Click();
    void chkDiscount_Click();
    // Leaving the senior-citizen ID box (never refused).
    bool txtSeniorCitizenID_Validate();

    // The in-cell editor txtEntry of the main grid: it opens over the PHIC and discount
    // cells of item rows, and only Enter writes what it holds.
    void grdSeniorDiscount_Click();
    void grdSeniorDiscount_EnterCell();
    void grdSeniorDiscount_LeaveCell();
    void grdSeniorDiscount_Scroll();
    void txtEntry_KeyDown(int key);
    // The total discount from the grid's discount column (and the doctors' share from its
    // "MD" rows), each box rewritten only when it differs.
    void ComputeTotalDiscount();

    // The section mode: the three section grids computed beside the main grid.
    void chkSubPerItem_Click();
    void optSupplies_Click();
    void optMeds_Click();
    void optProcedures_Click();
    void SetupSuppliesGrid();
    void SetupMedicinesGrid();
    void SetupProceduresGrid();
    void RunSuppliesComputation();
    void RunMedicinesComputation();
    void RunProceduresComputation();

    // Saving, printing and the special-discount list.
    void cmdSaveDiscount_Click();
    void cmdPrintDiscount_Click();
    void cmdReprintDiscount_Click();
    void cmdViewDiscount_Click();
    // Advances the control-number counter and reads it back (0 without a counter row), in
    // the caller's transaction or one of its own.
    qint64 GetNewControlNumber();
    void SaveDiscountDetails();
    void SaveDiscountCharges();
    // Opens a report into gReport with its tables on the named database and the hospital's
    // name as stored.
    void OpenMainReportDB(const QString& fileName, const QString& database, const QVariantList& values);
    // The discount form's four values: admission, type code, the signed-in user's name and
    // the type's name.
    QVariantList DiscountFormValues(const QString& code, const QString& name) const;

    void ResetDiscountComputation();
    void ResetDiscountType();
    void SetupDiscountGrid();
    // Lays a discount grid out: enabled, emptied, the heading row and one empty row, the
    // first `columns` columns of the main grid's widths and headings (13 main, 12 sections).
    void LayoutDiscountGrid(QTableWidget* grid, int columns);

    bool CheckIfSeniorCitizen(const QString& admission);
    QString GetSeniorCitizenID(const QString& hospNum);
    bool IsSeniorCitizenAge(const QString& admission);

    // The four computations, each into its grid and total boxes.
    void ComputeDiscount(const QString& code, double rate);
    void ComputeDiscountCS(const QString& code, double rate);
    void ComputeDiscountPH(const QString& code, double rate);
    void ComputeDiscountProc(const QString& code, double rate);
    // The rate given to every item row of the main grid, each by its own line's rule.
    void ApplyRateToGrid(double rate);
    // The earlier saved discount of a type into txtTotalSenior (its reference in the tag).
    void LoadComputedDiscount(const QString& code);
    // A room-accommodation row of the server's senior discount (kept for the save's callers);
    // its charges and discount added to `charges` and `discount`, in ten-thousandths.
    void AddRoomAccommodationRow(int row, __int128& charges, __int128& discount, const Currency& amount);

    // The text in a box's tag.
    static QString Tag(const QWidget* box);
    static void SetTag(QWidget* box, const QString& tag);

    // Window variables.
    QString mDiscountCode, mDiscountName;
    double mDiscountRate = 0;
    // Exactly, in ten-thousandths: a total may pass money's range, for the save to refuse.
    __int128 mTotalCharges = 0, mTotalPHIC = 0, mTotalDiscount = 0, mProfDiscount = 0;
    QString mControlNumber;
    DiscountRules& Rules() { return m_rules; }
    // The type entry Go last accepted, which Compute computes.
    QString AcceptedType() const { return m_acceptedType; }

    // Controls.
    QGroupBox* Frame4 = nullptr;
    std::array<QLabel*, 4> Lable1{};
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtAccount = nullptr;
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QLineEdit*, 3> txtPatientName{};
    QLabel* Label37 = nullptr;
    QComboBox* cmbDiscount = nullptr;
    QPushButton* cmdGo = nullptr;
    QGroupBox* fmeRate = nullptr;
    QLineEdit* txtRate = nullptr;
    QWidget* cmdRate = nullptr;  // the up-down control: two step buttons
    QToolButton* cmdRateUp = nullptr;
    QToolButton* cmdRateDown = nullptr;
    QCheckBox* chkPerItem = nullptr;
    QCheckBox* chkSubPerItem = nullptr;
    QGroupBox* frmSpecial = nullptr;
    QLabel* imgSpecial = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optSupplies = nullptr;
    QRadioButton* optMeds = nullptr;
    QRadioButton* optProcedures = nullptr;
    QCheckBox* chkSeniorCitizen = nullptr;
    QLineEdit* txtSeniorCitizenID = nullptr;
    QCheckBox* chkDiscount = nullptr;
    QLabel* lblDiscount = nullptr;
    QLineEdit* txtTotalSenior = nullptr;
    QTableWidget* grdSeniorDiscount = nullptr;
    QTableWidget* grdSeniorDiscountCS = nullptr;
    QTableWidget* grdSeniorDiscountPH = nullptr;
    QTableWidget* grdSeniorDiscountProc = nullptr;
    QLineEdit* txtEntry = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtCharges = nullptr;
    QLineEdit* txtPHIC = nullptr;
    QLineEdit* txtDiscount = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtProfDiscount = nullptr;
    QLineEdit* txtDiscountCS = nullptr;
    QLineEdit* txtDiscountPH = nullptr;
    QLineEdit* txtDiscountProc = nullptr;
    QPushButton* cmdViewDiscount = nullptr;
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdSaveDiscount = nullptr;
    QPushButton* cmdPrintDiscount = nullptr;
    QPushButton* cmdReprintDiscount = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdCancelDiscount = nullptr;
    QLabel* Image3 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmDiscountComputation();
    void buildWindow();
    void RunComputation(DiscountSection section, QTableWidget* grid, QLineEdit* discountBox, const QString& code, double rate);
    DiscountContext Context() const;
    // Runs a command: a failed statement is shown with its text and the command ends.
    void guarded(const std::function<void()>& command);
    // The discount a stepped or typed rate gives an item row, by that row's own rule.
    void StepRate(double change);
    // The section runs: the section grid set up and computed with the type Go accepted.
    void RunSection(QTableWidget* grid, const std::function<void(const QString&, double)>& compute);
    void ShowSection(QTableWidget* grid);
    // Save and Save/Print: the whole save in one transaction, then its message and the form.
    void SaveDiscount(bool print);
    // Enter in the editor on the discount or PHIC column: false when the value is refused.
    // True after the cell's text was refused by the number rule, naming the column `field`.
    bool EntryRefused(const QString& field);
    bool AcceptDiscountEntry(int row);
    bool AcceptPHICEntry(int row);
    void RefuseEntry(const QString& message, const QString& title);
    void AdvanceEditor();

    DiscountRules m_rules;
    FocusLeaveChecks* m_checks = nullptr;
    QString m_acceptedType;
    bool m_changingType = false;
    // Compute filled the main grid for the type it names; a save needs it.
    bool m_computed = false;
    // The bill's change number as this window read it, and as its own saves left it.
    accounts::HeldBillVersion m_version;
};

}  // namespace ar
