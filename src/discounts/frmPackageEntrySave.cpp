// The package entry window's save, its in-cell editor behind the modify password, and the
// clearing of a stay's package lines.
#include "discounts/frmPackageEntry.h"

#include "accounts/LedgerSupport.h"
#include "lookups/FlexGrid.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModAmounts.h"
#include "shell/ModErrors.h"
#include "shell/NumberBox.h"
#include "shell/frmPassword.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace ar {

namespace {

using accounts::Literal;

// The forms a value takes in the save's statements.
QString amount(const QString& text) { return vb::Format(ToCurrency(text), QStringLiteral("0.00")); }
// Blank text stays empty, so a row without a date sends an empty value and never reaches CDate.
// Otherwise the pattern gives 19 characters, such as "01/02/2024 03:04:05", which the cut at 23
// leaves whole.
QString date(const QString& text) {
    if (vb::Trim(text).isEmpty()) return QString();
    return vb::Format(QVariant(vb::CDate(QVariant(text))), QStringLiteral("mm/dd/yyyy hh:mm:ss")).left(23);
}

// Arguments go by position, separated by commas, each passed through Literal. An empty value must
// therefore still be listed to hold its place: two values where the second is empty still give two
// literals.
QString call(const QString& procedure, const QStringList& values) {
    QStringList arguments;
    for (const QString& value : values) arguments << Literal(value);
    return procedure + ' ' + arguments.join(u',');
}

// The test starts at column 1, so whatever column 0 holds does not make a row count as filled.
// lastCol is included, and cells of spaces alone are blank. The row is a flex row, where 0 is the
// header.
bool blankRow(const QTableWidget* grid, int row, int lastCol) {
    for (int col = 1; col <= lastCol; ++col)
        if (!vb::Trim(FlexText(grid, row, col)).isEmpty()) return false;
    return true;
}

QString employeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : QString(); }

}  // namespace

// Builds the whole save as text and runs nothing, so the list order is the execution order in
// SavePackage. The clearing calls must stay ahead of the rows saved after them. Every figure is
// read from the grids, labels and boxes as they stand, which is why Command2_Click takes the open
// cell first.
QStringList frmPackageEntry::SaveStatements(const QString& chargeSlip) const {
    using namespace PackageColumn;
    const QString id = vb::Trim(IDNum());
    const QString code = vb::Trim(txtPackageCode->text());
    const QString patientType = IsInPatient ? QStringLiteral("I") : QStringLiteral("O");
    // A charge line of the package: the slip, the revenue code and item, quantity and amount.
    const auto chargeLine = [&](const QString& revenue, const QString& item, const QString& quantity, const QString& value) {
        // The slip number is shared by every line built here, and quantity and value arrive
        // already formatted as text. The lambda captures by reference, so it may be used only
        // within this call.
        return call(QStringLiteral("BILLING..sp_VELK_SaveCharges"),
                    {patientType, IDNum(), HospNum, chargeSlip, revenue, item, quantity, value, employeeCode(), Room,
                     QStringLiteral("D"), QString(), QString(), AccountNum, QStringLiteral("PK"), txtPackageCode->text()});
    };

    QStringList statements;
    statements << call(IsInPatient ? QStringLiteral("BILLING..spPre_SavePDeal_Reverse") : QStringLiteral("BILLING..spPre_SavePDealOut_Reverse"),
                       {id, employeeCode()});
    statements << call(QStringLiteral("BILLING..spPre_ClearPackageUnused"), {id});
    // Rows that hold nothing are no items and no charges.
    for (int row = 1; row < FlexRows(grdDetails); ++row) {
        // A row with anything in its Mark column is left out of both the unused items and their
        // charges.
        if (!FlexText(grdDetails, row, Mark).isEmpty() || blankRow(grdDetails, row, Quantity)) continue;
        statements << call(QStringLiteral("BILLING..spPre_SavePackageUnused"),
                           {id, vb::Trim(FlexText(grdDetails, row, Revenue)), vb::Trim(FlexText(grdDetails, row, Item)),
                            vb::Trim(FlexText(grdDetails, row, Description)), vb::Trim(FlexText(grdDetails, row, Amount)),
                            vb::Trim(FlexText(grdDetails, row, Quantity)), code});
        // Unused items are charged in one of two ways, never both: line by line here, or as the
        // single PK line further down when the flag is off. The charge takes two-decimal forms, so
        // a quantity of "2" goes out as "2.00", while the item saved above keeps its cell text.
        if (gIsChargeUnusedPackageItems)
            statements << chargeLine(FlexText(grdDetails, row, Revenue), FlexText(grdDetails, row, Item),
                                     amount(FlexText(grdDetails, row, Quantity)), amount(FlexText(grdDetails, row, Amount)));
    }
    statements << call(QStringLiteral("BILLING..spPre_ClearPackage"), {id});
    for (int row = 1; row < FlexRows(grdPackage); ++row) {
        // The test runs through TransDate, so a row with only a date still counts as filled and is
        // saved.
        if (blankRow(grdPackage, row, PackageChargeColumn::TransDate)) continue;
        statements << call(QStringLiteral("BILLING..spPre_SavePackage"),
                           {id, vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::Revenue)), vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::Item)),
                            vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::Description)),
                            vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::Amount)),
                            vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::Quantity)), code,
                            vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::RefNum)), QString(),
                            date(FlexText(grdPackage, row, PackageChargeColumn::TransDate))});
    }
    const QString name = vb::Trim(txtPackageName->text());
    // Two closing lines without revenue code or item follow the rows under the package name: first
    // the actual total, then what separates it from the deal.
    statements << call(QStringLiteral("BILLING..spPre_SavePackage"),
                       {id, QString(), QString(), name, amount(lblActualPackage->text()), QString(), code, QString(), QString(), QString()});
    // Deal less actual, with its sign kept: a deal of 10,000 against an actual 8,500 gives
    // "1500.00", and against 11,000 gives "-1000.00".
    const Currency difference = ToCurrency(lblPackageDeal->text()) - ToCurrency(lblActualPackage->text());
    statements << call(QStringLiteral("BILLING..spPre_SavePackage"),
                       {id, QString(), QString(), name, vb::Format(difference, QStringLiteral("0.00")), QString(), code, QString(),
                        QString(), QString()});
    if (!gIsChargeUnusedPackageItems)
        statements << chargeLine(QStringLiteral("PK"), QString(), QStringLiteral("1"), amount(txtNotCharged->text()));
    // The EP line is written whichever way the unused items were charged, and even when its amount
    // is zero.
    statements << chargeLine(QStringLiteral("EP"), QString(), QStringLiteral("1"), vb::Format(IncomeLineAmount(), QStringLiteral("0.00")));
    statements << call(QStringLiteral("BILLING..sp_Bill_SavePackage"), {txtPackageCode->text(), IDNum()});
    return statements;
}

void frmPackageEntry::Command2_Click() {
    // Only a found package is saved, with the figure still open in its cell.
    if (!Command2->isEnabled() || !TakeOpenEntry()) return;
    // A save that did not go through leaves the window open with its entries, without the success
    // message.
    if (!RunGuarded([this] { SavePackage(); })) return;
    ui().MsgBox(QStringLiteral("Data successfully saved!"), vbInformation);
    close();
}

void frmPackageEntry::SavePackage() {
    // The charge-slip number and every line stand or fall together.
    accounts::InHeldBillTransaction(m_version, [this](Connection& connection) {
        // The number is taken before the statements are built because each charge line carries it;
        // one slip covers them all.
        const QString slip = GetNextChargeSlipNum(true);
        for (const QString& statement : SaveStatements(slip)) connection.Execute(statement);
    });
}

void frmPackageEntry::cmdModify_Click() {
    // The dialog is not waited for: its acceptance shows the note and opens the editor.
    ui().showChild(&frmPassword::instance());
}

void frmPackageEntry::cmdClearPackage_Click() {
    // The window's own write of the bill: its next save is not refused for it.
    accounts::InHeldBillTransaction(m_version, [this](Connection& connection) {
        connection.Execute("Delete Billing..tbPackage_Transaction Where IDNum = " + Literal(IDNum()));
    });
    ui().setHourglass(false);
    // Reached only after the transaction has returned; an exception from it leaves the method
    // earlier and the grid is not reloaded.
    LoadGridActual();
    Command1_Click();
}

// Lays the text box over the current cell, for the Amount and Quantity columns only; in another
// column the box is left as it was. Flex rows count the header as row 0, so they are one more than
// the table widget's own rows.
void frmPackageEntry::ShowCellEntry() {
    const int col = grdPackage->currentColumn();
    if (col != PackageChargeColumn::Amount && col != PackageChargeColumn::Quantity) return;
    int row = grdPackage->currentRow() + 1;
    // With no current cell Qt gives row -1, which becomes flex row 0, the header. The first data
    // row is then made current, so that AcceptEntry later finds the same cell.
    if (row < 1) {
        row = 1;
        grdPackage->setCurrentCell(0, col);
    }
    QTableWidgetItem* cell = grdPackage->item(row - 1, col);
    // The table widget has no item for a cell that was never filled, and the rectangle below is
    // asked of an item. Writing an empty text first provides one.
    if (!cell) {
        SetFlexText(grdPackage, row, col, QString());
        cell = grdPackage->item(row - 1, col);
    }
    const QRect rect = grdPackage->visualItemRect(cell);
    // visualItemRect measures from the viewport; adding the viewport's offset moves the rectangle
    // past the headers into the grid's own coordinates.
    txtEntry->setGeometry(rect.translated(grdPackage->viewport()->geometry().topLeft()));
    txtEntry->setText(FlexText(grdPackage, row, col));
    txtEntry->show();
    txtEntry->raise();
    txtEntry->setFocus();
}

// True means the caller may go on, which includes having nothing to take: a hidden editor, no
// accepted password, another column or an unchanged text. False comes only from a figure that
// AcceptEntry refuses.
bool frmPackageEntry::TakeOpenEntry() {
    if (txtEntry->isHidden() || !gPasswordAccepted) return true;
    const int col = grdPackage->currentColumn();
    const int row = grdPackage->currentRow() + 1;
    if ((col != PackageChargeColumn::Amount && col != PackageChargeColumn::Quantity) || row < 1) return true;
    // An unchanged text is not put through the number rule, so a figure already in the grid cannot
    // hold up the save.
    if (txtEntry->text() == FlexText(grdPackage, row, col)) return true;
    return AcceptEntry(true);
}

// Checks the typed figure, stores it in the current cell and refreshes the totals. After a
// refusal, keepTyped leaves the typed text selected for correction; otherwise the cell's old text
// returns. Either way the grid is untouched and the focus goes back to the editor.
bool frmPackageEntry::AcceptEntry(bool keepTyped) {
    const int col = grdPackage->currentColumn();
    const int row = grdPackage->currentRow() + 1;
    if ((col != PackageChargeColumn::Amount && col != PackageChargeColumn::Quantity) || row < 1) return false;
    // An amount or a quantity is the number typed, the amount to the centavo; anything else
    // ("1e3", "1,2", a third decimal) is refused naming the column, never saved as another figure.
    NumberRule rule = col == PackageChargeColumn::Amount ? AmountCellRule() : NumberRule();
    // Both columns take negative figures and refuse an empty entry.
    rule.negativeAllowed = true;
    rule.required = true;
    const QString refusal = NumberRefusal(txtEntry->text(), col == PackageChargeColumn::Amount ? QStringLiteral("Amount") : QStringLiteral("Quantity"), rule);
    if (!refusal.isEmpty()) {
        ui().MsgBox(refusal, vbExclamation);
        if (keepTyped) txtEntry->selectAll();
        else txtEntry->setText(FlexText(grdPackage, row, col));
        txtEntry->setFocus();
        return false;
    }
    SetFlexText(grdPackage, row, col, txtEntry->text());
    // The totals a save reads follow the changed cell.
    LoadGridPack();
    Show_PackageDifference();
    return true;
}

// Only Enter stores the figure here; the arrows move the current cell and reload the editor from
// the cell reached.
void frmPackageEntry::txtEntry_KeyDown(int key) {
    if (!gPasswordAccepted) return;
    const int row = grdPackage->currentRow() + 1;
    const int col = grdPackage->currentColumn();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AcceptEntry();
        break;
    case Qt::Key_Up:
        grdPackage->setFocus();
        // From the first row the header is reached, which the editor turns back into row 1.
        if (row > 1) grdPackage->setCurrentCell(row - 2, col);
        ShowCellEntry();
        break;
    case Qt::Key_Down:
        // FlexRows includes the header, so with 4 rows the last data row is 3 and Down stops
        // there.
        if (row >= FlexRows(grdPackage) - 1) break;
        grdPackage->setFocus();
        // The flex row number, used as a widget row, is already the next row: from flex row 2,
        // widget row 2 is flex row 3.
        grdPackage->setCurrentCell(row, col);
        ShowCellEntry();
        break;
    default:
        break;
    }
}

void frmPackageEntry::SavePackage_ToBillingandMaster(const QString& arg1, const QString& arg2, const QString& arg3,
                                                      const QString& arg4, const Currency& amount, const QString& arg6,
                                                      const QString& arg7, const QString& arg8, const QString& arg9,
                                                      const QString& arg10, const QString& arg11, qint16 arg12) {
    // The last argument is appended outside call so that it goes out as a bare number instead of
    // through Literal.
    const QString text = call(QStringLiteral("PrePaid..spPre_SaveBillingChargesAndDepartmentsMaster"),
                              {arg1, arg2, arg3, arg4, amount.toString(), arg6, arg7, arg8, arg9, arg10, arg11}) +
                         ',' + QString::number(arg12);
    SQLConnection()->Execute(text);
}

bool frmPackageEntry::Valid_PreviewsRow() const {
    // Whether the row above the current one is filled; the answer does not depend on it.
    const int row = grdDetails->currentRow() + 1;
    if (row > 1) {
        bool filled = true;
        for (int col = PackageColumn::Revenue; col <= PackageColumn::Description; ++col)
            filled = filled && !FlexText(grdDetails, row - 1, col).isEmpty();
        static_cast<void>(filled);
    }
    return false;
}

}  // namespace ar
