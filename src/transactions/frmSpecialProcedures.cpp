/*
 * Attaches a written specification to one charge of an admission. The admission number has to be
 * set before ShowModal, because loading, saving and the receivable refresh all send it. Clicking a
 * list row copies that charge into the frame's labels, and saving builds its call from those
 * labels, not from the grid. After a save the frame is emptied and the list is read again, so
 * another row has to be clicked before Save works again.
 */
#include "frmSpecialProcedures.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "lookups/FlexGrid.h"
#include "lookups/GridDataSource.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModAmounts.h"
#include "shell/ModText.h"
#include "shell/modStartup.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

// The order has to match the columns the search procedure returns, the headings in layOutList and
// kWidths, since cells are read by these positions.
enum Column { colRevenueID, colRefNum, colAmount, colUserID, colQuantity, colRevenueName, colTransDate, colSpecification, colRequestNum };

// One width per Column entry. The user ID, revenue name and request number get 0, yet their cells
// are still filled and mshList_Click reads them.
const int kWidths[] = {1200, 1200, 1200, 0, 800, 0, 1300, 4000, 0};

// Falls back to the global code when there is no current-user component.
QString employeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }

QLabel* newValueLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

}  // namespace

frmSpecialProcedures& frmSpecialProcedures::instance() {
    return OneWindow<frmSpecialProcedures>([] { return new frmSpecialProcedures; });
}

frmSpecialProcedures* frmSpecialProcedures::existing() { return WindowSlot<frmSpecialProcedures>().data(); }

frmSpecialProcedures::frmSpecialProcedures() {
    setObjectName(QStringLiteral("frmSpecialProcedures"));
    setWindowTitle(QStringLiteral("Special Procedures / Materials Specification"));
    auto* layout = new QVBoxLayout(this);
    mshList = new QTableWidget(this);
    mshList->setObjectName(QStringLiteral("mshList"));
    PrepareFlexGrid(mshList);
    layout->addWidget(mshList, 1);

    frameItem = new QGroupBox(QStringLiteral("Item Information"), this);
    frameItem->setObjectName(QStringLiteral("frameItem"));
    auto* grid = new QGridLayout(frameItem);
    lblRevenueID = newValueLabel(frameItem, QStringLiteral("lblRevenueID"));
    lblRevenueName = newValueLabel(frameItem, QStringLiteral("lblRevenueName"));
    lblRefNum = newValueLabel(frameItem, QStringLiteral("lblRefNum"));
    lblTransdate = newValueLabel(frameItem, QStringLiteral("lblTransdate"));
    lblQuantity = newValueLabel(frameItem, QStringLiteral("lblQuantity"));
    lblAmount = newValueLabel(frameItem, QStringLiteral("lblAmount"));
    lblUserID = newValueLabel(frameItem, QStringLiteral("lblUserID"));
    txtSpecification = NewLineEdit(frameItem, QStringLiteral("txtSpecification"), 255);
    AddLabelledField(grid, 0, 0, QStringLiteral("Revenue ID"), lblRevenueID);
    AddLabelledField(grid, 0, 2, QStringLiteral("Revenue Name"), lblRevenueName);
    AddLabelledField(grid, 1, 0, QStringLiteral("Ref. No."), lblRefNum);
    AddLabelledField(grid, 1, 2, QStringLiteral("Trans. Date"), lblTransdate);
    AddLabelledField(grid, 2, 0, QStringLiteral("Quantity"), lblQuantity);
    AddLabelledField(grid, 2, 2, QStringLiteral("Amount"), lblAmount);
    AddLabelledField(grid, 3, 0, QStringLiteral("Encoder"), lblUserID);
    AddLabelledField(grid, 4, 0, QStringLiteral("Specification"), txtSpecification, 3);
    layout->addWidget(frameItem);

    auto* buttons = new QHBoxLayout;
    // The buttons come back in the order of their captions, so row[0] is Save and row[1] is Exit.
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&Save"), QStringLiteral("E&xit")});
    cmdSave = row[0];
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdExit = row[1];
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // In a dialog, Enter in a text box would otherwise press an auto-default button, saving or
    // closing while the user types.
    for (QPushButton* b : row) b->setAutoDefault(false);
    layout->addLayout(buttons);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtSpecification, [this] { return txtSpecification_Validate(); });

    // The table counts data rows from 0, while flex row 0 is the heading: a click on table row 0
    // is flex row 1.
    connect(mshList, &QTableWidget::cellClicked, this, [this](int row, int) { mshList_Click(row + 1); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

// Loading empties the specification box, so its blank check is held off meanwhile. The load also
// resumes the checks that closeEvent left suspended.
void frmSpecialProcedures::ShowModal() {
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
    ui().showModal(this);
}

// Cutting the grid to its heading row comes before loadList, which leaves the grid alone when
// nothing is found; otherwise the previous admission's charges would stay listed.
void frmSpecialProcedures::Form_Load() {
    clearFrame();
    cmdSave->setEnabled(false);
    SetFlexRows(mshList, 1);
    layOutList();
    loadList();
}

// Called before loading, so an empty list still has its headings, and again after the grid is
// filled, so the layout holds for the loaded rows too.
void frmSpecialProcedures::layOutList() {
    SetFlexCols(mshList, 9);
    SetFlexFormatString(mshList, QStringLiteral(" Revenue ID | Ref. No. | Amount | User ID | Quantity | Revenue Name | Trans. Date | "
                                                "Specification | Request No. "));
    for (int c = 0; c < 9; ++c) SetFlexColWidth(mshList, c, kWidths[c]);
    SetFlexColAlignment(mshList, colAmount, Qt::AlignRight | Qt::AlignVCenter);
}

// Errors pass to the caller.
void frmSpecialProcedures::loadList() {
    Recordset rs = SQLConnection()->Execute("Billing..spVelk_SearchSpecialProcedures '" + EscapeQuotes(m_admissionNumber) + "'");
    if (!rs.Eof()) {
        SetDataSourceFromColumn0(mshList, rs);
        layOutList();
    }
    rs.Close();
}

// Disabling the specification box takes the focus from it, which can set off its blank check, so
// both callers suspend the checks first.
void frmSpecialProcedures::clearFrame() {
    for (QLabel* label : {lblRevenueID, lblRevenueName, lblRefNum, lblTransdate, lblQuantity, lblAmount, lblUserID}) label->clear();
    // Clearing a label empties its text only; the request number kept in the property has to be
    // reset separately.
    lblRefNum->setProperty("Tag", QString());
    txtSpecification->clear();
    txtSpecification->setEnabled(false);
    frameItem->setEnabled(false);
}

// With a heading and four charges FlexRows is 5, so rows 1 to 4 are accepted.
void frmSpecialProcedures::mshList_Click(int row) {
    if (row < 1 || row >= FlexRows(mshList)) return;
    cmdSave->setEnabled(true);
    const auto cell = [this, row](int col) { return FlexText(mshList, row, col); };
    lblRevenueID->setText(cell(colRevenueID));
    lblRevenueName->setText(cell(colRevenueName));
    lblRefNum->setText(cell(colRefNum));
    lblRefNum->setProperty("Tag", cell(colRequestNum));
    lblTransdate->setText(cell(colTransDate));
    lblQuantity->setText(cell(colQuantity));
    // cmdSave_Click reads the amount back from this text: 1234.5 is shown as "1,234.50" and sent
    // as 1234.5.
    lblAmount->setText(vb::Format(ToCurrency(cell(colAmount)), QStringLiteral("#,##0.00")));
    lblUserID->setText(cell(colUserID));
    txtSpecification->setText(cell(colSpecification));
    // clearFrame disables the box and the frame separately, so both have to be enabled before the
    // box can take the focus.
    txtSpecification->setEnabled(true);
    frameItem->setEnabled(true);
    txtSpecification->setFocus(Qt::OtherFocusReason);
}

// Spaces alone count as blank.
bool frmSpecialProcedures::txtSpecification_Validate() {
    if (!vb::Trim(txtSpecification->text()).isEmpty()) return true;
    ui().MsgBox(QStringLiteral("Blank specification is not allowed."), vbCritical, QStringLiteral("Warning"));
    return false;
}

// Stores the trimmed text. A blank one ends the save without a message, as the wording for that is
// in txtSpecification_Validate.
void frmSpecialProcedures::cmdSave_Click() {
    const QString specification = vb::Trim(txtSpecification->text());
    if (specification.isEmpty()) return;
    // The amount as shown, every digit of it, without separators or trailing zeros, after a
    // leading blank.
    const Currency amount = CentavoAmount(lblAmount->text());
    const QString save = "Billing..spVelk_SaveSpecialProcedureSpecification '" + EscapeQuotes(m_admissionNumber) + "','" +
                         EscapeQuotes(lblRefNum->text()) + "','" + EscapeQuotes(specification) + "','" +
                         EscapeQuotes(lblRevenueID->text()) + "'," + vb::Str(amount) + ",'" +
                         EscapeQuotes(lblRefNum->property("Tag").toString()) + "'";
    try {
        HourglassGuard hourglass;
        // The specification and the receivable's refresh are kept together; the receivable
        // keeps the status stored with it.
        accounts::InTransaction([&](Connection& db) {
            db.Execute(save);
            // The status is read through the same connection, inside the transaction that writes
            // it.
            db.Execute("Billing..spVelk_UpdateReceivableInfo '" + EscapeQuotes(m_admissionNumber) + "','" +
                       EscapeQuotes(StoredAccountStatus(db, m_admissionNumber)) + "','" + EscapeQuotes(employeeCode()) + "'");
        });
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error"));
        // The frame and Save stay as they were, so the typed text is kept for another try.
        return;
    }
    ui().MsgBox(QStringLiteral("Specification is successfully saved."), vbInformation, QStringLiteral("Message"));
    // Without this, emptying the box could bring up the blank warning right after a successful
    // save.
    m_checks->setSuspended(true);
    clearFrame();
    m_checks->setSuspended(false);
    // The save is already complete here, so a failed reload is reported by itself and does not
    // undo it.
    try {
        SetFlexRows(mshList, 1);
        layOutList();
        loadList();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error"));
    }
    // No charge is selected any more, whether or not the reload worked.
    cmdSave->setEnabled(false);
}

void frmSpecialProcedures::closeEvent(QCloseEvent* event) {
    // Leaving the specification box by closing checks nothing.
    m_checks->setSuspended(true);
    QDialog::closeEvent(event);
}

}  // namespace ar
