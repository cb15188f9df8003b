#pragma once
// " All ": the package deal of one admission or out-patient visit. The ledger sets the five
// inputs and shows the window modally. The user finds a package (its code and Enter, or
// "..."); the window lists the package's items beside the stay's charges that count in it,
// marks the items those charges cover, and works out the package deal income (the price is
// above the counted charges) or discount. "Load All " lists the other charges; a
// double-click moves one charge between the two charge grids. Save posts the package lines,
// the unused items and the income or discount line in one transaction.
#include "accounts/LedgerSupport.h"
#include "platform/vb/Currency.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ar {

class clsHELP;

// Columns of the package list grid.
namespace PackageColumn {
inline constexpr int Mark = 0, Revenue = 1, Item = 2, Description = 3, Amount = 4, Quantity = 5, Group = 6, Count = 7;
}

// Columns of the two charge grids (the actual package and the other charges).
namespace PackageChargeColumn {
inline constexpr int Revenue = 1, Item = 2, Description = 3, Amount = 4, Quantity = 5, RefNum = 6, Credit = 7, TransDate = 8,
                     Group = 9, Count = 10;
}

class frmPackageEntry : public QDialog {
    Q_OBJECT
public:
    // The one window of the run; every showing loads it afresh (Unload ends the last one).
    static frmPackageEntry& instance();
    static frmPackageEntry* existing();
    static void Unload();

    // Inputs, set by the ledger before the window is shown. Setting IDNum also sets
    // IsInPatient: a numeric number is an in-patient admission.
    QString IDNum() const { return m_idNum; }
    void IDNum(const QString& value);
    QString Gender, Room, HospNum, AccountNum;
    bool IsInPatient = false;

    // A move wrote into row 1 of a target grid that held a single row; cleared when a return
    // empties row 1 of the other charges.
    bool IsFirstRowFilled = false;

    // Puts the window in its design state and shows it modally.
    void ShowModal();
    void Form_Load();

    // The package search (Enter in the code box, or "..."). A search that finds no package
    // changes nothing: the code box returns to the last package found.
    void cmdSearch_Click();
    void Load_PackageDetails(const QString& packageCode);
    void grdDetailsLoad();
    // Fills the code and name boxes from the prepaid package of that code.
    void Fill_Packages(const QString& packageId);
    void Sum_NotCharged();
    void Show_PackageDifference();
    // The amount of the income (positive) or discount (negative) charge line: the package
    // price less the covered charges and the unused items.
    Currency IncomeLineAmount() const;
    // "Load All ": the stay's other charges, without those the actual package counts.
    void Command1_Click();
    void cmdBreakdown_Click();

    // The charge grids, their totals and the coverage marks.
    void Load_ActualPackage(const QString& admission);
    void LoadGridActual();
    void LoadGridPack();
    void flexGridLoadPack();
    void ColorMyGrid();
    void ColorGeneic();
    void ColorGenII();
    void Load_SavedActualPackage(QString& admission);
    QString Sum_AmountsDetails() const;
    // Double-clicks: a charge dropped from the actual package, or returned to it.
    void grdPackage_DblClick();
    void MSHFlexGrid1_DblClick();
    void grdPackage_Click();
    void grdPackage_MouseDown(Qt::MouseButton button);
    void grdPackage_RowColChange();

    // Save, and the hidden commands.
    void Command2_Click();
    void cmdModify_Click();
    void cmdClearPackage_Click();
    void ShowCellEntry();
    void txtEntry_KeyDown(int key);
    // The amount goes into the call with every digit money holds.
    void SavePackage_ToBillingandMaster(const QString& arg1, const QString& arg2, const QString& arg3, const QString& arg4,
                                        const Currency& amount, const QString& arg6, const QString& arg7, const QString& arg8,
                                        const QString& arg9, const QString& arg10, const QString& arg11, qint16 arg12);
    bool Valid_PreviewsRow() const;

    // The statements of a save after the charge-slip number, in the order they are sent.
    QStringList SaveStatements(const QString& chargeSlip) const;

    // Controls.
    QLabel* Label1 = nullptr;      // "Actual Package"
    QLabel* Label2 = nullptr;      // "Actual Package Total P"
    QLabel* lblActualPackage = nullptr;
    QLabel* Label3 = nullptr;      // "Package List"
    QLabel* Label4 = nullptr;      // "Package Deal Total P"
    QLabel* lblPackageDeal = nullptr;
    QGroupBox* Frame1 = nullptr;   // "Double Click Grid to Drop"
    QTableWidget* grdPackage = nullptr;
    QLineEdit* txtEntry = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* cmdModify = nullptr;
    QLabel* Label5 = nullptr;      // "Other Charges"
    QGroupBox* Frame2 = nullptr;   // "DoubleClick Grid to Return"
    QTableWidget* MSHFlexGrid1 = nullptr;
    QLabel* lblOtherTotal = nullptr;  // hidden total of the other charges
    QGroupBox* Frame3 = nullptr;   // "Category"
    QLineEdit* txtPackageCode = nullptr;
    QPushButton* cmdSearch = nullptr;
    QLineEdit* txtPackageName = nullptr;
    QTableWidget* grdDetails = nullptr;
    QFrame* picBreakdown = nullptr;
    QLineEdit* txtActual = nullptr;
    QLineEdit* txtCharged = nullptr;
    QLineEdit* txtNotCharged = nullptr;
    QLineEdit* txtDiscount = nullptr;
    QPushButton* Command2 = nullptr;  // "Save"
    QPushButton* Command1 = nullptr;  // "Load All "
    QPushButton* cmdClearPackage = nullptr;
    QPushButton* cmdBreakdown = nullptr;
    QLabel* LblPackage = nullptr;
    QLabel* LblPackageDiff = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmPackageEntry();
    ~frmPackageEntry() override;
    void buildWindow();
    void ResetGrids();
    // The total of the actual package's amounts.
    Currency ActualTotal() const;
    // After a move: the totals, the marks of the package list and the income line again.
    void AfterMove();
    // Clears the package list's marks and colours and works them out again.
    void RedoMarks();
    // Writes a moved charge into the target grid: into its row 1 when that is its only row
    // and blank, else as a new last row.
    void PutCharge(QTableWidget* target, const QStringList& cells);
    // Takes the charge at `row` out of its grid: a grid's only row, and row 1 when `blankRow1`,
    // is emptied rather than removed.
    void TakeCharge(QTableWidget* source, int row, bool blankRow1);
    void SavePackage();
    // The open entry judged by its column's rule and stored, the totals following; false
    // after the refusal is shown (the box goes back to the cell's figure, or with
    // `keepTyped` keeps what was typed for the clerk to mend).
    bool AcceptEntry(bool keepTyped = false);
    // The entry still open in a figure's cell when the clerk leaves it by another way than
    // Enter (Tab, a click, Save): taken as Enter takes it. False when it was refused.
    bool TakeOpenEntry();

    QString m_idNum;
    // The bill's change number as the opening read it, before any of its charges.
    accounts::HeldBillVersion m_version;
    std::unique_ptr<clsHELP> m_help;
    // The package the last successful search found, and whether it coloured the first items
    // of covered groups.
    QString m_packageCode;
    bool m_groupFirstItems = false;
};

}  // namespace ar
