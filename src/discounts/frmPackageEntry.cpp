/*
 * Fills three grids from stored procedures and compares a stay's charges with a package's items
 * and price. After loading, the grid texts and total labels are the working state: marks, totals
 * and the income line are all read back from them. A search loads the items, the charges and the
 * price, marks covered items, sums the unmarked ones and then shows the difference, in that order,
 * because each step reads what earlier ones wrote. Moving a charge between the two charge grids
 * repeats the totals, marks and difference through AfterMove. Form_Load resets all this before
 * each showing.
 */
#include "discounts/frmPackageEntry.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "lookups/FlexGrid.h"
#include "lookups/clsHELP.h"
#include "lookups/frmHelpSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ModErrors.h"
#include "shell/MoneyFigures.h"

#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QApplication>
#include <QFocusEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

using accounts::Literal;

// Row colours carry the coverage result: light green for an item matched by a charge, cyan for an
// item covered through its group, and light red for a charge that belongs to a group. White is
// what a right press puts back.
const QColor kLightGreen(207, 243, 218);
const QColor kCyan(0, 255, 255);
const QColor kLightRed(255, 128, 128);
const QColor kWhite(255, 255, 255);

// Bars separate the columns, and the blank first part is column 0, where the package list keeps
// its "*" marks. The trailing blanks are part of the width SetHeadings measures, so trimming them
// would narrow the column.
const QString kDetailsHeading = QStringLiteral(
    "    |Revenue Center | Code    | Description                                                      |Amount           |Qty     |Group Code");
const QString kDetailsFoundHeading = QStringLiteral(
    "    |RevID | Code    | Description                                                      |Amount           |Qty |Group Code ");
const QString kPackageHeading = QStringLiteral(
    "    |RevenueID | ItemCode | Description                                                      |Amount           |Quantiy | RefNum           | Credit | TransDate");
const QString kOtherHeading = QStringLiteral(
    "    |RevenueID | ItemCode | Description                                                      |Amount           |Quantiy |  RefNum           | Credit | TransDate");
// This names columns 0 to 6 only, so in a charge grid of ten columns the last three get the fixed
// width SetHeadings uses past the final heading.
const QString kActualHeading = QStringLiteral(
    "    |RevID | Code    | Description                                                      |Amount           |Qty | RefNum   ");

// The headings of a grid, each heading's text with its blanks, as the grid's font draws
// it, giving its column's width: blanks are narrow, so the amounts stay in sight.
void SetHeadings(QTableWidget* grid, const QString& format) {
    SetFlexFormatString(grid, format);
    const QStringList headings = format.split(u'|');
    const QFontMetrics metrics(grid->font());
    for (int col = 0; col < FlexCols(grid); ++col) {
        // Columns past the last heading have no text to measure and get a fixed width. The package
        // headings name columns 0 to 8, so in a ten-column grid column 9, the group, is sized
        // here.
        if (col >= headings.size()) {
            SetFlexColWidth(grid, col, 900);
            continue;
        }
        grid->setColumnHidden(col, false);
        // A short heading still gets room for four average characters, plus 12 pixels of margin.
        // With a heading 10 pixels wide and an average character of 7, the width is max(10, 28) +
        // 12 = 40.
        grid->setColumnWidth(col, std::max(metrics.horizontalAdvance(headings[col]), metrics.averageCharWidth() * 4) + 12);
    }
}

QTableWidget* newGrid(const QString& name, int cols, const QString& heading) {
    auto* grid = new QTableWidget;
    grid->setObjectName(name);
    PrepareFlexGrid(grid);
    // The column count comes before the headings because SetHeadings walks the grid's columns. The
    // two rows are the heading row and one blank row, which the window reads as an empty grid.
    SetFlexCols(grid, cols);
    SetFlexRows(grid, 2);
    SetHeadings(grid, heading);
    return grid;
}

QPushButton* button(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit box
    // would then click one of them. Enter has its own meaning in this window's boxes.
    b->setAutoDefault(false);
    return b;
}

QLabel* label(const QString& caption, const QString& name = QString()) {
    auto* l = new QLabel(caption);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QLabel* redLabel(const QString& caption, const QString& name = QString()) {
    QLabel* l = label(caption, name);
    l->setStyleSheet(QStringLiteral("color: red;"));
    return l;
}

// The flex grid's current row (0 when none) and column.
int currentRow(const QTableWidget* grid) { return grid->currentRow() + 1; }

// A grid emptied to its heading row and one blank row, headings included.
void ClearToOneRow(QTableWidget* grid) {
    ClearFlex(grid);
    SetFlexRows(grid, 2);
}

// The rows of a result bound to a grid: from row 1 on, the result's columns from column 1
// on beside the fixed column 0, the field names as headings; then the amounts of column 4 as
// "######0.00". An empty result leaves the grid with one blank row and no headings.
void BindGrid(QTableWidget* grid, const Recordset& rs) {
    if (rs.Rows().isEmpty()) {
        ClearToOneRow(grid);
        return;
    }
    ClearFlex(grid);
    // The grid may widen but never narrows, so the columns that later code reads by number stay in
    // place. A result of 8 fields leaves a ten-column grid at max(10, 9) = 10, while one of 12
    // fields widens it to 13.
    SetFlexCols(grid, std::max(FlexCols(grid), rs.FieldCount() + 1));
    SetFlexRows(grid, int(rs.Rows().size()) + 1);
    for (int col = 0; col < rs.FieldCount(); ++col) SetFlexText(grid, 0, col + 1, rs.FieldName(col));
    for (int row = 0; row < rs.Rows().size(); ++row) {
        const QVector<QVariant>& values = rs.Rows()[row];
        for (int col = 0; col < values.size(); ++col)
            SetFlexText(grid, row + 1, col + 1, values[col].isNull() ? QString() : vb::CStr(values[col]));
    }
    // The formatted text replaces the amount in the cell, and the totals are added up from these
    // texts. An amount of 12.3456 therefore counts as 12.35 from here on.
    for (int row = 1; row < FlexRows(grid); ++row)
        SetFlexText(grid, row, 4, vb::Format(QVariant(FlexText(grid, row, 4)), QStringLiteral("######0.00")));
}

// The total of column 4 of a grid's rows, as money (a text that is not a number counts 0).
Currency ColumnTotal(const QTableWidget* grid, int col) {
    Currency total;
    for (int row = 1; row < FlexRows(grid); ++row) total += ToCurrency(FlexText(grid, row, col));
    return total;
}

// A row that holds nothing but blanks in its columns 1 to the last.
bool IsBlankRow(const QTableWidget* grid, int row) {
    // Column 0 is left out, so a row with nothing but a mark there still counts as blank.
    for (int col = 1; col < FlexCols(grid); ++col)
        if (!vb::Trim(FlexText(grid, row, col)).isEmpty()) return false;
    return true;
}

QStringList RowCells(const QTableWidget* grid, int row) {
    QStringList cells;
    // Column 0 is copied too, so a cell's place in the list equals its column number; PutCharge
    // relies on that when it writes the cells back.
    for (int col = 0; col < PackageChargeColumn::Count; ++col) cells << FlexText(grid, row, col);
    return cells;
}

void StyleRow(QTableWidget* grid, int row, const QColor& background) {
    for (int col = 1; col < FlexCols(grid); ++col) {
        SetFlexCellBold(grid, row, col, true);
        SetFlexCellBackColor(grid, row, col, background);
    }
}

// Shown from the exact amount: the income line is worked out from what these boxes show.
QString Regional(const Currency& amount) { return vb::FormatNumber(QVariant::fromValue(amount)); }

// The two package labels are written in this form and then parsed again by Show_PackageDifference
// and IncomeLineAmount, so the two decimals shown are the figures the calculation uses.
QString Money(const Currency& amount) { return vb::Format(amount, QStringLiteral("0.00")); }

QLineEdit* amountBox(QWidget* parent, const QString& name) {
    QLineEdit* box = NewLineEdit(parent, name);
    box->setAlignment(Qt::AlignRight);
    box->setReadOnly(true);
    return box;
}

}  // namespace

// The lambda stands inside a member function because the constructor it calls is private.
frmPackageEntry& frmPackageEntry::instance() { return OneWindow<frmPackageEntry>([] { return new frmPackageEntry; }); }

// Reads the slot without creating a window, unlike instance().
frmPackageEntry* frmPackageEntry::existing() { return WindowSlot<frmPackageEntry>().data(); }

// Deleting a null pointer does nothing, so an empty slot needs no check.
void frmPackageEntry::Unload() { delete WindowSlot<frmPackageEntry>().data(); }

frmPackageEntry::frmPackageEntry() {
    setObjectName(QStringLiteral("frmPackageEntry"));
    setWindowTitle(QStringLiteral("Package Entry"));
    buildWindow();

    // It closes by its close box or after a save; Esc leaves nothing.
    SetEscLeaves(this, EscLeaves::Not);
}

// The code-help object goes with the window.
frmPackageEntry::~frmPackageEntry() = default;

void frmPackageEntry::IDNum(const QString& value) {
    m_idNum = value;
    // The flag is worked out here and nowhere else in the setter's callers, so it follows each
    // change of the number: "10452" makes an in-patient, "10452B" does not.
    IsInPatient = vb::IsNumeric(QVariant(value));
}

// Runs once, from the constructor; Form_Load sets the contents and visibility for each showing.
// Most controls are made without a parent and get one when their layout is installed, which also
// gives the window their ownership.
void frmPackageEntry::buildWindow() {
    Label1 = label(QStringLiteral("Actual Package"));
    Label2 = redLabel(QStringLiteral("Actual Package Total P"));
    lblActualPackage = label(QString(), QStringLiteral("lblActualPackage"));
    Label3 = label(QStringLiteral("Package List"));
    Label4 = redLabel(QStringLiteral("Package Deal Total P"));
    lblPackageDeal = label(QString(), QStringLiteral("lblPackageDeal"));

    grdPackage = newGrid(QStringLiteral("grdPackage"), PackageChargeColumn::Count, kPackageHeading);
    Frame1 = new QGroupBox(QStringLiteral("Double Click Grid to Drop"));
    (new QVBoxLayout(Frame1))->addWidget(grdPackage);
    // The entry box is a child of the grid and belongs to no layout, so it can lie over a cell
    // without taking space of its own.
    txtEntry = NewLineEdit(grdPackage, QStringLiteral("txtEntry"));
    txtEntry->hide();

    lblNote = label(QStringLiteral("Note: Please press Enter Key for every changes to verify/confirm"), QStringLiteral("lblNote"));
    cmdModify = button(QStringLiteral("Modify Package"), QStringLiteral("cmdModify"));
    Label5 = label(QStringLiteral("Other Charges"));
    MSHFlexGrid1 = newGrid(QStringLiteral("MSHFlexGrid1"), PackageChargeColumn::Count, kOtherHeading);
    Frame2 = new QGroupBox(QStringLiteral("DoubleClick Grid to Return"));
    (new QVBoxLayout(Frame2))->addWidget(MSHFlexGrid1);
    lblOtherTotal = label(QString(), QStringLiteral("lblOtherTotal"));

    Frame3 = new QGroupBox(QStringLiteral("Category"));
    txtPackageCode = NewLineEdit(this, QStringLiteral("txtPackageCode"), 10);
    cmdSearch = button(QStringLiteral("..."), QStringLiteral("cmdSearch"));
    txtPackageName = NewLineEdit(this, QStringLiteral("txtPackageName"), 100);
    grdDetails = newGrid(QStringLiteral("grdDetails"), PackageColumn::Count, kDetailsHeading);
    auto* category = new QGridLayout(Frame3);
    category->addWidget(label(QStringLiteral("Package Code")), 0, 0);
    category->addWidget(txtPackageCode, 0, 1);
    category->addWidget(cmdSearch, 0, 2);
    category->addWidget(label(QStringLiteral("Package Name")), 1, 0);
    category->addWidget(txtPackageName, 1, 1, 1, 3);
    category->addWidget(grdDetails, 2, 0, 1, 4);
    category->setColumnStretch(3, 1);

    picBreakdown = new QFrame;
    picBreakdown->setObjectName(QStringLiteral("picBreakdown"));
    picBreakdown->setFrameShape(QFrame::Box);
    txtActual = amountBox(this, QStringLiteral("txtActual"));
    txtCharged = amountBox(this, QStringLiteral("txtCharged"));
    txtNotCharged = amountBox(this, QStringLiteral("txtNotCharged"));
    txtDiscount = amountBox(this, QStringLiteral("txtDiscount"));
    auto* breakdown = new QGridLayout(picBreakdown);
    // Captions and boxes pair by index, so both arrays must keep the same order.
    const char* const captions[] = {"Package Amount", "Charged", "Not charged", "Income (Discount)"};
    const QLineEdit* const boxes[] = {txtActual, txtCharged, txtNotCharged, txtDiscount};
    for (int i = 0; i < 4; ++i) {
        breakdown->addWidget(label(QString::fromLatin1(captions[i])), i, 0);
        breakdown->addWidget(const_cast<QLineEdit*>(boxes[i]), i, 1);
    }

    Command2 = button(QStringLiteral("Save"), QStringLiteral("Command2"));
    Command1 = button(QStringLiteral("Load All "), QStringLiteral("Command1"));
    cmdClearPackage = button(QStringLiteral("ClearAll Package"), QStringLiteral("cmdClearPackage"));
    cmdBreakdown = button(QStringLiteral("Breakdown"), QStringLiteral("cmdBreakdown"));
    LblPackage = redLabel(QStringLiteral("Package Deal"), QStringLiteral("LblPackage"));
    LblPackageDiff = redLabel(QString(), QStringLiteral("LblPackageDiff"));

    auto* top = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(lblActualPackage)})
        top->addWidget(w);
    top->addStretch();
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4), static_cast<QWidget*>(lblPackageDeal)})
        top->addWidget(w);

    auto* note = new QHBoxLayout;
    note->addWidget(lblNote);
    note->addStretch();
    note->addWidget(cmdModify);

    auto* left = new QVBoxLayout;
    left->addWidget(Frame1, 4);
    left->addLayout(note);
    left->addWidget(Label5);
    left->addWidget(Frame2, 4);
    left->addWidget(picBreakdown);
    left->addWidget(lblOtherTotal);

    auto* right = new QVBoxLayout;
    right->addWidget(Frame3, 1);
    right->addWidget(LblPackage);
    right->addWidget(LblPackageDiff);

    // The two halves share the width evenly, whatever their contents would ask for.
    auto* middle = new QHBoxLayout;
    for (QLayout* half : {static_cast<QLayout*>(left), static_cast<QLayout*>(right)}) {
        // A size policy is set on a widget, not on a layout, so each half goes into a plain pane.
        // Ignoring the pane's width hint leaves the equal stretch of 1 to decide the split.
        auto* pane = new QWidget;
        pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        half->setContentsMargins(0, 0, 0, 0);
        pane->setLayout(half);
        middle->addWidget(pane, 1);
    }

    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {Command2, Command1, cmdClearPackage, cmdBreakdown}) bottom->addWidget(b);
    bottom->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    resize(1340, 622);  // wide enough for both grids' amounts and quantities

    connect(cmdSearch, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdSearch_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Command1_Click(); }); });
    connect(cmdBreakdown, &QPushButton::clicked, this, [this] { cmdBreakdown_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(cmdModify, &QPushButton::clicked, this, [this] { cmdModify_Click(); });
    connect(cmdClearPackage, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdClearPackage_Click(); }); });
    connect(grdPackage, &QTableWidget::cellDoubleClicked, this, [this] { grdPackage_DblClick(); });
    connect(MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this] { MSHFlexGrid1_DblClick(); });
    connect(grdPackage, &QTableWidget::cellClicked, this, [this] { grdPackage_Click(); });
    connect(grdPackage, &QTableWidget::currentCellChanged, this, [this] { grdPackage_RowColChange(); });
    txtPackageCode->installEventFilter(this);
    txtEntry->installEventFilter(this);
    // Mouse events of a table go to its viewport, so a filter on the table itself would not see
    // the button press.
    grdPackage->viewport()->installEventFilter(this);
}

// Returning true ends a key event here, so neither the edit box nor the dialog handles it again.
// Events that are merely observed, such as the focus loss and the mouse press, still go on to
// QDialog's filter.
bool frmPackageEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtPackageCode && enter) {
            RunGuarded([this] { cmdSearch_Click(); });
            return true;
        }
        // The arrow keys act on an open entry just as Enter does, but only once the password was
        // accepted; before that the box handles these keys itself.
        if (watched == txtEntry && gPasswordAccepted && (enter || key == Qt::Key_Up || key == Qt::Key_Down)) {
            txtEntry_KeyDown(key);
            return true;
        }
    }
    // A figure left by Tab or a click is taken as Enter takes it, or refused and the box
    // keeps it; Close or Cancel taken by a click drops it. A menu or another window opening
    // over the box is no leaving of it.
    if (watched == txtEntry && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool away = reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason && reason != Qt::ActiveWindowFocusReason;
        // By the time the focus-out event arrives, the application's focus widget is already the
        // one gaining focus, which is how the button just clicked can be recognised. The
        // visibility test drops an entry that loses focus because the window itself is hidden.
        if (away && isVisible() && !IsLeavingButton(QApplication::focusWidget())) TakeOpenEntry();
    }
    if (watched == grdPackage->viewport() && event->type() == QEvent::MouseButtonPress)
        grdPackage_MouseDown(static_cast<QMouseEvent*>(event)->button());
    return QDialog::eventFilter(watched, event);
}

// The same window object serves repeated showings, so its state is reset before it appears;
// otherwise the previous stay's figures would still stand in it.
void frmPackageEntry::ShowModal() {
    Form_Load();
    ui().showModal(this);
}

void frmPackageEntry::Form_Load() {
    // The package is worked out from the stay's charges as this window reads them: a save
    // over another copy's change of the bill since is refused.
    m_version.Read(IDNum());
    IsFirstRowFilled = false;
    // Clearing the remembered code matters for the next search: one that finds nothing writes this
    // value back into the code box, and it must not be a package of an earlier showing.
    m_packageCode.clear();
    m_groupFirstItems = false;
    txtPackageCode->clear();
    txtPackageName->clear();
    ResetGrids();
    lblActualPackage->clear();
    lblPackageDeal->clear();
    lblOtherTotal->clear();
    lblOtherTotal->hide();
    // IncomeLineAmount and the breakdown read these boxes as numbers, so they start as a zero
    // amount rather than as empty text.
    for (QLineEdit* box : {txtActual, txtCharged, txtNotCharged, txtDiscount}) box->setText(QStringLiteral("0.00"));
    picBreakdown->hide();
    LblPackage->setText(QStringLiteral("Package Deal"));
    LblPackageDiff->clear();
    LblPackage->hide();
    LblPackageDiff->hide();
    lblNote->hide();
    cmdModify->hide();
    cmdClearPackage->hide();
    txtEntry->hide();
    // Nothing to save before a package was found.
    Command2->setEnabled(false);
}

void frmPackageEntry::ResetGrids() {
    const std::pair<QTableWidget*, const QString*> grids[] = {
        {grdDetails, &kDetailsHeading}, {grdPackage, &kPackageHeading}, {MSHFlexGrid1, &kOtherHeading}};
    for (const auto& [grid, heading] : grids) {
        // Clearing takes the headings away with the rows, so they must be set again afterwards.
        ClearToOneRow(grid);
        SetHeadings(grid, *heading);
    }
}

// ---------------------------------------------------------------------------------------
// The package search and the totals

void frmPackageEntry::cmdSearch_Click() {
    const QString code = vb::Trim(txtPackageCode->text());
    // The help object is made at the first search and kept for later ones.
    if (!m_help) m_help = std::make_unique<clsHELP>();
    m_help->sqlQuery("Build_file.dbo.Help_SearchAdmPackage '1', " + Literal(code) + ',' + Literal(Gender));
    m_help->SQLQuerySearch("Build_file.dbo.Help_SearchAdmPackage '2', " + Literal(code) + ',' + Literal(Gender));
    m_help->HelpCaption(QStringLiteral("List Of Packages "));
    if (!m_help->Help_FindItem(code, QString())) {
        // Nothing found: the window keeps the package it shows, and the code box says which.
        txtPackageCode->setText(m_packageCode);
        return;
    }
    // The code box must hold the found code before the loads below: Load_ActualPackage and
    // grdDetailsLoad take the package from this box, not from a parameter.
    txtPackageCode->setText(m_help->ItemCode());
    txtPackageName->setText(m_help->ItemDescription());
    Load_PackageDetails(m_help->ItemCode());
    // BindGrid has just written the field names as headings, or left none for an empty result, so
    // the window's own headings go on after it.
    SetHeadings(grdDetails, kDetailsFoundHeading);
    m_packageCode = m_help->ItemCode();
    Command2->setEnabled(true);

    // Colouring compares the package list with the actual charges, so both grids must be filled
    // before it starts.
    Load_ActualPackage(IDNum());
    LoadGridPack();
    grdDetailsLoad();
    ColorMyGrid();
    ColorGeneic();
    // The picker's outcome of its latest use: after an exact match that is an earlier search's.
    m_groupFirstItems = frmHelpSearch::instance().isSelectOk;
    if (m_groupFirstItems) ColorGenII();
    // This counts the items without a mark and so has to follow the colouring. The difference
    // comes last because it reads both total labels and the amount set here.
    Sum_NotCharged();
    Show_PackageDifference();
}

void frmPackageEntry::Load_PackageDetails(const QString& packageCode) {
    {
        // The inner block ends the first result's lifetime before the next statement is sent on
        // the connection.
        const Recordset rs = SQLConnection()->Execute("BILLING..spPre_SearchPackageDetailsII " + Literal(packageCode));
        BindGrid(grdDetails, rs);
    }
    SQLConnection()->Execute("BILLING..spPre_SearchPackageDetails_WithUpdate " + Literal(packageCode));
    ui().setHourglass(false);
}

void frmPackageEntry::grdDetailsLoad() {
    // One item row is enough, as the price is read from a column on the package's item rows. A
    // null price counts as zero.
    const Recordset rs = SQLConnection()->Execute(
        "select top 1 TotalGross as PackageGross from build_file..tbcoadmpackage_items where packageid =" + Literal(txtPackageCode->text()));
    if (rs.Eof()) return;
    const QVariant gross = rs.Fields(QStringLiteral("PackageGross"));
    const Currency amount = gross.isNull() ? Currency() : ToCurrency(vb::CStr(gross));
    lblPackageDeal->setText(Money(amount));
    txtActual->setText(Regional(amount));
}

void frmPackageEntry::Fill_Packages(const QString& packageId) {
    const Recordset rs = SQLConnection()->Execute("Prepaid..spPre_GetPackage " + Literal(packageId));
    if (rs.Eof()) return;
    const QVariant id = rs.Fields(QStringLiteral("PackageId"));
    const QVariant name = rs.Fields(QStringLiteral("Package"));
    // Only the two boxes change here. The grids and m_packageCode stay as they are, so a later
    // search that finds nothing puts the earlier code back.
    txtPackageCode->setText(id.isNull() ? QString() : vb::CStr(id));
    txtPackageName->setText(name.isNull() ? QString() : vb::CStr(name));
}

// An empty mark means that no charge covers the item, so ColorMyGrid must have run first. With a
// marked item of 500 and unmarked ones of 300 and 200, the box shows a total of 500.
void frmPackageEntry::Sum_NotCharged() {
    Currency total;
    for (int row = 1; row < FlexRows(grdDetails); ++row)
        if (FlexText(grdDetails, row, PackageColumn::Mark).isEmpty()) total += ToCurrency(FlexText(grdDetails, row, PackageColumn::Amount));
    txtNotCharged->setText(Regional(total));
}

void frmPackageEntry::Show_PackageDifference() {
    LblPackage->show();
    LblPackageDiff->show();
    const Currency actual = ToCurrency(lblActualPackage->text());
    const Currency deal = ToCurrency(lblPackageDeal->text());
    // Charges of 1200 against a price of 1000 show a discount of "PO P200.00"; charges of 800 show
    // income of "PK P200.00". Equal amounts fall to the income side with "PK P0.00".
    if (actual > deal) {
        LblPackage->setText(QStringLiteral("Package Deal Discount"));
        LblPackageDiff->setText("PO P" + Money(actual - deal));
    } else {
        LblPackage->setText(QStringLiteral("Package Deal Income"));
        LblPackageDiff->setText("PK P" + Money(deal - actual));
    }
    // This box can differ from the label above because it also takes off the unused items. With a
    // price of 1000, charges of 800 and unused items of 150, the label says 200 and the box 50.
    txtDiscount->setText(Regional(IncomeLineAmount()));
}

Currency frmPackageEntry::IncomeLineAmount() const {
    // The package posts the unused items (as one line or one per item) and this line: with
    // the charges it covers they add up to the package price, so the bill becomes the price
    // plus what the package leaves out.
    return ToCurrency(lblPackageDeal->text()) - ToCurrency(lblActualPackage->text()) - ToCurrency(txtNotCharged->text());
}

void frmPackageEntry::Command1_Click() {
    // Each step that fails is passed over; the command goes on with the next.
    const auto step = [](const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception&) {
        }
    };
    step([this] {
        const Recordset rs = SQLConnection()->Execute("BILLING..spLoadAllPackageII " + Literal(vb::Trim(IDNum())));
        BindGrid(MSHFlexGrid1, rs);
    });
    step([this] {
        // Charges the actual package already counts: each takes out the first equal one.
        for (int row = 1; row < FlexRows(grdPackage); ++row) {
            // The three cells are compared as plain text, untrimmed. That works for the date
            // because BindGrid turns the values of both grids into text in the same way.
            const QString revenue = FlexText(grdPackage, row, PackageChargeColumn::Revenue);
            const QString item = FlexText(grdPackage, row, PackageChargeColumn::Item);
            const QString date = FlexText(grdPackage, row, PackageChargeColumn::TransDate);
            for (int other = 1; other < FlexRows(MSHFlexGrid1); ++other) {
                if (FlexText(MSHFlexGrid1, other, PackageChargeColumn::Revenue) == revenue &&
                    FlexText(MSHFlexGrid1, other, PackageChargeColumn::Item) == item &&
                    FlexText(MSHFlexGrid1, other, PackageChargeColumn::TransDate) == date) {
                    // Removing a row moves the later ones up, so the scan stops here and starts
                    // again at row 1 for the next charge. Equal charges are thus paired off one by
                    // one: two in the actual package and three in the list leave one.
                    TakeCharge(MSHFlexGrid1, other, false);
                    break;
                }
            }
        }
    });
}

// isHidden tells whether the panel itself was hidden, whatever the state of its window, so each
// click turns the panel over.
void frmPackageEntry::cmdBreakdown_Click() { picBreakdown->setVisible(picBreakdown->isHidden()); }

// ---------------------------------------------------------------------------------------
// The grids

void frmPackageEntry::Load_ActualPackage(const QString& admission) {
    // The admission is a parameter but the package code is read from the code box, so that box
    // must already hold the wanted package.
    const Recordset rs =
        SQLConnection()->Execute("BILLING..spPre_MyPackage " + Literal(admission) + ',' + Literal(txtPackageCode->text()));
    BindGrid(grdPackage, rs);
}

void frmPackageEntry::LoadGridActual() {
    Load_ActualPackage(IDNum());
    // The headings follow the load because BindGrid writes the field names over them.
    SetHeadings(grdPackage, kActualHeading);
    LoadGridPack();
}

Currency frmPackageEntry::ActualTotal() const { return ColumnTotal(grdPackage, PackageChargeColumn::Amount); }

void frmPackageEntry::LoadGridPack() {
    // The label and the breakdown box are set from one total, so the two cannot disagree after
    // this call.
    const Currency total = ActualTotal();
    lblActualPackage->setText(Money(total));
    txtCharged->setText(Regional(total));
}

void frmPackageEntry::flexGridLoadPack() {
    // The sum is kept as whole money units in 128 bits, so adding many large amounts cannot
    // overflow. Only a total that fits money is narrowed to 64 bits; a larger one is written out
    // as text directly.
    __int128 total = 0;
    for (int row = 1; row < FlexRows(MSHFlexGrid1); ++row) total += MoneyFigures::UnitsOfText(FlexText(MSHFlexGrid1, row, PackageChargeColumn::Amount));
    lblOtherTotal->setText(FitsMoney(total) ? vb::CStr(Currency::fromUnits(qint64(total))) : MoneyFigures::AmountText(total, false));
}

// Marks items in two passes, by item first and by group second, so where both apply the cyan of
// the group replaces the green. It only adds marks; RedoMarks clears the old ones when charges
// have moved.
void frmPackageEntry::ColorMyGrid() {
    // The loaders and colourers walk the grids by index, so no click is taken meanwhile:
    // the hourglass of the running command shows instead.
    SetFlexRedraw(grdDetails, false);
    for (int row = 1; row < FlexRows(grdPackage); ++row) {
        const QString revenue = vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::Revenue));
        const QString item = vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::Item));
        for (int d = 1; d < FlexRows(grdDetails); ++d) {
            // Revenue and item code must both match. The break leaves the mark on the first such
            // item row.
            if (vb::Trim(FlexText(grdDetails, d, PackageColumn::Revenue)) == revenue &&
                vb::Trim(FlexText(grdDetails, d, PackageColumn::Item)) == item) {
                StyleRow(grdDetails, d, kLightGreen);
                SetFlexText(grdDetails, d, PackageColumn::Mark, QStringLiteral("*"));
                break;
            }
        }
    }
    for (int row = 1; row < FlexRows(grdPackage); ++row) {
        const QString group = vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::Group));
        // A blank or "0" group means no group. Without this test one ungrouped charge would mark
        // every item whose group holds the same value.
        if (group.isEmpty() || group == QLatin1String("0")) continue;
        for (int d = 1; d < FlexRows(grdDetails); ++d) {
            // There is no break in this pass: one charge covers its whole group. If a charge
            // carries group 12 and three items share it, all three get the "*" and none of them
            // counts as unused.
            if (vb::Trim(FlexText(grdDetails, d, PackageColumn::Group)) != group) continue;
            StyleRow(grdDetails, d, kCyan);
            SetFlexText(grdDetails, d, PackageColumn::Mark, QStringLiteral("*"));
        }
    }
    SetFlexRedraw(grdDetails, true);
}

void frmPackageEntry::ColorGeneic() {
    for (int row = 1; row < FlexRows(grdPackage); ++row) {
        const QString group = vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::Group));
        // Red shows which charges cover a whole group rather than a single item, using the same
        // test for "no group" as ColorMyGrid.
        if (!group.isEmpty() && group != QLatin1String("0")) StyleRow(grdPackage, row, kLightRed);
    }
}

// Turns the first item of each covered group from cyan to green, so it must run after ColorMyGrid.
// It changes the colour only; the marks, and with them the unused total, stay the same.
void frmPackageEntry::ColorGenII() {
    for (int row = 1; row < FlexRows(grdPackage); ++row) {
        const QString group = vb::Trim(FlexText(grdPackage, row, PackageChargeColumn::Group));
        for (int d = 1; d < FlexRows(grdDetails); ++d) {
            const QString itemGroup = vb::Trim(FlexText(grdDetails, d, PackageColumn::Group));
            if (itemGroup.isEmpty() || itemGroup == QLatin1String("0") || itemGroup != group) continue;
            StyleRow(grdDetails, d, kLightGreen);
            break;
        }
    }
}

void frmPackageEntry::RedoMarks() {
    SetFlexRedraw(grdDetails, false);
    for (int row = 1; row < FlexRows(grdDetails); ++row) {
        // ColorMyGrid never removes a mark, so without this clearing an item whose charge was
        // dropped would still count as covered.
        SetFlexText(grdDetails, row, PackageColumn::Mark, QString());
        for (int col = 1; col < FlexCols(grdDetails); ++col) ResetFlexCellStyle(grdDetails, row, col);
    }
    SetFlexRedraw(grdDetails, true);
    ColorMyGrid();
    // The outcome remembered from the search is used here, so a move repeats the colouring that
    // search gave.
    if (m_groupFirstItems) ColorGenII();
}

void frmPackageEntry::Load_SavedActualPackage(QString& admission) {
    // The parameter is an output: whatever the caller passed is replaced by this window's number.
    admission = IDNum();
    const Recordset rs = SQLConnection()->Execute("Billing..SearchPackageTransaction " + Literal(vb::Trim(IDNum())) + ',' +
                                                  Literal(txtPackageCode->text()));
    // Saved package lines take precedence; the stay's current charges are loaded when none were
    // saved.
    if (rs.Rows().isEmpty()) {
        Load_ActualPackage(IDNum());
    } else {
        BindGrid(grdPackage, rs);
    }
    LoadGridPack();
}

QString frmPackageEntry::Sum_AmountsDetails() const {
    __int128 total = 0;
    // Adds all items, marked or not, in 128 bits for the same reason as flexGridLoadPack. The text
    // starts with a blank, so 1234.5 gives " 1,234.50".
    for (int row = 1; row < FlexRows(grdDetails); ++row) total += MoneyFigures::UnitsOfText(FlexText(grdDetails, row, PackageColumn::Amount));
    return ' ' + (FitsMoney(total) ? vb::Format(Currency::fromUnits(qint64(total)), QStringLiteral("##,###,##0.00")) : MoneyFigures::AmountText(total));
}

void frmPackageEntry::PutCharge(QTableWidget* target, const QStringList& cells) {
    // A single row counts as empty only while it is blank: a charge in it stays.
    if (FlexRows(target) == 2 && IsBlankRow(target, 1)) {
        for (int col = 0; col < cells.size(); ++col) SetFlexText(target, 1, col, cells[col]);
        IsFirstRowFilled = true;
        return;
    }
    // The cells are joined with column 0 included, so each part lands in the column it came from.
    AddFlexItem(target, cells.join(u'\t'));
}

void frmPackageEntry::TakeCharge(QTableWidget* source, int row, bool blankRow1) {
    // A grid keeps at least one row; the window reads one blank row as an empty grid.
    if (FlexRows(source) == 2 || (blankRow1 && row == 1)) {
        for (int col = 0; col < PackageChargeColumn::Count; ++col) SetFlexText(source, row, col, QString());
        return;
    }
    // Row numbers here count the heading as row 0, but the table widget's own rows do not, so grid
    // row 3 is widget row 2.
    source->removeRow(row - 1);
}

void frmPackageEntry::AfterMove() {
    // The order matters: RedoMarks decides what Sum_NotCharged adds, and the difference reads both
    // results. Take a price of 1000, charges of 800 and unused items of 150, an income line of 50.
    // Dropping a 300 charge that alone covered a 300 item gives charges of 500 and unused items of
    // 450, and the line is still 50.
    LoadGridPack();
    flexGridLoadPack();
    // What a save reads follows the charges as they now stand.
    RedoMarks();
    Sum_NotCharged();
    Show_PackageDifference();
}

void frmPackageEntry::grdPackage_DblClick() {
    const int row = currentRow(grdPackage);
    if (row < 1 || IsBlankRow(grdPackage, row)) return;
    // Whether the target is empty has to be read before PutCharge, which fills that blank row.
    const bool firstRow = FlexRows(MSHFlexGrid1) == 2 && IsBlankRow(MSHFlexGrid1, 1);
    // The charge is copied to the target before it is taken from the source, since TakeCharge
    // wipes or removes the cells being read.
    PutCharge(MSHFlexGrid1, RowCells(grdPackage, row));
    TakeCharge(grdPackage, row, firstRow);
    AfterMove();
}

void frmPackageEntry::MSHFlexGrid1_DblClick() {
    const int row = currentRow(MSHFlexGrid1);
    if (row < 1 || IsBlankRow(MSHFlexGrid1, row)) return;
    const bool firstRow = FlexRows(grdPackage) == 2 && IsBlankRow(grdPackage, 1);
    PutCharge(grdPackage, RowCells(MSHFlexGrid1, row));
    // When the actual package was empty, PutCharge has just set IsFirstRowFilled for its row 1, so
    // the flag must not be cleared for that return. It is cleared when row 1 of the other charges
    // goes to a grid that already held something.
    const bool emptiesRow1 = row == 1 && !firstRow;
    TakeCharge(MSHFlexGrid1, row, !firstRow);
    if (emptiesRow1) IsFirstRowFilled = false;
    AfterMove();
}

void frmPackageEntry::grdPackage_Click() {
    // The same global flag lets eventFilter take the entry's keys, so cells open for editing and
    // their keys work under one condition.
    if (gPasswordAccepted) ShowCellEntry();
}

void frmPackageEntry::grdPackage_MouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    const int row = currentRow(grdPackage);
    if (row < 1) return;
    // This takes the background back to white but leaves the bold that StyleRow set along with the
    // colour.
    for (int col = 1; col < FlexCols(grdPackage); ++col) SetFlexCellBackColor(grdPackage, row, col, kWhite);
    SetFlexText(grdPackage, row, PackageChargeColumn::RefNum, QStringLiteral("0"));
}

// Follows each change of the current cell, which can also come while rows are being loaded or
// removed. It touches only the label; LoadGridPack sets the label and the charged box together
// once the rows are in place.
void frmPackageEntry::grdPackage_RowColChange() { lblActualPackage->setText(Money(ActualTotal())); }

}  // namespace ar
