/*
 * Shows many different look-up lists in one reusable window, with gUtilityListType saying which
 * list it holds. A static table gives the columns, captions and widths of the list types it knows;
 * Form_Activate applies the matching row, sizes the window round the grid and selects the first
 * row. The type must therefore be set before the window is activated. Keys pass through PreviewKey
 * to the grid or the search box, and Enter or the Ok button ends in EnterAction, which closes,
 * prints or writes the chosen cell into another window. ResetControls clears what one list left
 * behind, so that the next starts afresh.
 */
#include "frmUtilities.h"

#include "lookups/ListSearch.h"
#include "shell/GridColumns.h"

#include "platform/db/DbError.h"
#include "platform/report/Report.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Format.h"
#include "platform/vb/Text.h"
#include "platform/vb/VbError.h"
#include "shell/Globals.h"
#include "shell/ModGrid.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/ReportOutput.h"
#include "shell/Twips.h"
#include "GridDataSource.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ar {

namespace {

// The grid's width until a layout sets another; ResetControls goes back to it, because a list type
// without a layout keeps the width it finds.
constexpr int kDesignGridWidth = 6000;  // twips

// How the grid's width is found after the columns are laid out.
enum class Fit {
    None,     // left as it is
    Columns,  // the widths of the first `count` columns and 310 twips (FitGridWidth)
    Sum360,   // the widths of the first `count` columns and 360 twips
};

// Where the alignment codes go besides (or instead of) SetGridAlignment.
enum class FormatString {
    None,   // SetGridAlignment only
    First,  // as the format string before the columns are laid out, then SetGridAlignment
    Only,   // as the format string only
};

// One row of the layout table, shared by all the list types it names. Column 0 exists in the grid
// but is hidden, so headings, widths and cell reads start at column 1.
struct Layout {
    std::vector<qint16> types;
    // Counts the hidden column 0 as well: the company lists have 3 columns for two headings and
    // two widths.
    qint16 columns;
    const char* caption;   // null: the caption is not set
    const char* singular;  // the caption when there is at most one data row; null: always `caption`
    QString headings;      // every heading ended by "?"
    std::vector<int> widths;  // of columns 1 onward
    const char* codes;     // null: none
    Fit fit;
    // Counts column 0 too, so one width fewer is added: 5 takes the widths of columns 1 to 4.
    // Columns beyond the count are still laid out but do not widen the grid.
    int fitCount;
    FormatString format = FormatString::None;
    bool boldHeadings = false;
};

// Joins titles into the form SetGridColumns is given: "Town" and "Code" become "Town?Code?". The
// last title gets its mark too, so a further title can simply be appended, as the admissions list
// with account numbers does.
QString headings(std::initializer_list<QString> titles) {
    QString text;
    for (const QString& t : titles) text += t + '?';
    return text;
}

// The table is built at the first call and stays unchanged for the run, so pointers to its rows
// remain valid. A list type belongs in one row only, since layoutOf stops at the first match.
// Types are 16-bit signed numbers, which bounds a new one at 32767.
const std::vector<Layout>& layouts() {
    using F = Fit;
    // Heading texts that more than one row of the table uses; a change here reaches each of those
    // lists.
    const QString companyName = headings({"Company Name", "Acct. No."});
    const QString patientsBilled = headings({"Patient Name", "Billed", "Disc. Date", "Acct. #", "Adm. No."});
    const QString statementLines = headings({"Date", "Dept.", "Ref. No.", "Amount", "Code", "Description", "Qty.", "Encoder", "Room"});
    const QString accountStatus = headings({"Patient Name", "Adm. No.", "HNO", "Adm. Date", "Adm. Time", "Room", "Doctor",
                                            "Payment", "Balance", "Acct. No.", "Room Rate"});
    const QString admissions = headings({"Name", "Hosp. No.", "Adm. Date", " Disc. Date", " Adm. Type", " Adm. No"});
    static const std::vector<Layout> table = {
        {{1}, 7, "List of Inpatients' Room Confinement", nullptr,
         headings({"Room", "Patient Name", "Acct No.", "Adm. No.", "Hosp. No.", "Adm. Date"}),
         {1000, 4000, 1000, 1100, 1100, 2400}, "<|>|<|>|>|>", F::Columns, 7},
        {{2}, 7, "List of Discharge Notices", "Discharge Notice",
         headings({"Name of Patient", "Adm. No.", "Sent By", "Room", "Date" + QString(21, ' ') + "Time", "Proc. By"}),
         {4000, 1100, 2000, 1000, 2400, 1000}, "<|<|>|<|>|<|<", F::Columns, 7},
        {{3}, 5, "Room Rates", "Room Rate", headings({"Room No.", "Rate" + QString(20, ' '), "Class", "Station"}),
         {1000, 1400, 600, 2500}, "<|>|>|^|<", F::Columns, 5},
        {{4}, 12, "Charge Slips with Reference #", "Charge Slip with Reference #",
         headings({"Ref. No.", "Amount", "Check #", "Hosp. #", "Adm. #", "By", "RBy", "Date / Time", "Dept.", "Item", "Description"}),
         {1300, 1400, 1000, 1000, 1200, 700, 700, 2500, 1000, 1000, 5000}, "<|>|>|>|>|>|<|<|>|<|<|<", F::Columns, 9},
        {{5}, 6, "Patient Query Results", nullptr, patientsBilled, {4000, 1400, 1400, 1000, 1000}, "<|<|>|>|>|>", F::Columns, 6},
        {{7}, 6, "List of Inpatients", nullptr, patientsBilled, {4000, 1400, 1400, 1000, 1000}, "<|<|>|>|>|>", F::Columns, 6},
        {{10, 610, 23000}, 10, nullptr, nullptr, statementLines, {1400, 800, 1600, 1400, 600, 4000, 1000, 1000, 1000},
         "<|<|<|<|>|<|<|>|<|>", F::Sum360, 7, FormatString::First},
        {{11}, 6, "History of Room Accomodation", nullptr, headings({"Date", "Time", "Old", "New", "Old Room Rate"}),
         {1500, 1000, 1000, 1000, 1400}, ">|>|>|>|>|>", F::Columns, 6, FormatString::Only},
        {{15}, 12, nullptr, nullptr, accountStatus, {4000, 1000, 1000, 1400, 1400, 1200, 2000, 1200, 1200, 1200, 1200},
         "<|<|>|>|>|>|>|<|>|>|>|>", F::Columns, 5},
        {{16}, 10, "Patient's Statement of Account Sorted By Date", nullptr, statementLines,
         {1200, 1000, 1000, 1500, 1000, 3400, 1000, 1000, 1000}, "<|<|<|<|>|<|<|>|<|>", F::Columns, 7},
        {{19, 26}, 6, "List of Patients", nullptr, headings({"Patient Name", "Billed", "Disc. Date", "Acct. #", "Adm. #"}),
         {4000, 1400, 1400, 1000, 1000}, "<|<|>|>|>|>", F::Columns, 6},
        {{29, 30000, 32001, 32003, 32006}, 3, "List of Companies", nullptr, companyName, {4000, 1200}, "<|<|>", F::Columns, 3,
         FormatString::None, true},
        {{69}, 7, "List of Pending Requests", nullptr, headings({"Date", "Ref. No.", "Dept.", "Item", "Description", "RBy"}),
         {1800, 1200, 1200, 1200, 4000, 1000}, "<|<|>|>|>|>|<", F::Columns, 7, FormatString::Only},
        {{80}, 12, "Patients Account Status Sorted by Account Balance", nullptr, accountStatus,
         {4000, 1000, 1000, 1400, 1400, 1200, 3000, 1200, 1200, 1200, 1200}, "<|<|>|>|>|>|>|<|>|>|>|>", F::Sum360, 6},
        {{100}, 7, "List of Inpatients", nullptr,
         headings({"Patient Name", "Billed", "Disc. Date", "Acct. #", "Adm. No.", "Adm. Date"}),
         {4000, 1200, 1200, 1000, 1000, 1200}, "<|<|>|>|>|>", F::Columns, 7},
        {{101}, 6, "List of Inpatients", nullptr, patientsBilled, {4000, 1200, 1200, 1000, 1000}, "<|<|>|>|>|>", F::Columns, 6},
        {{1000}, 4, "List of Zipcodes", nullptr, headings({"Province", "Town", "Zipcode"}), {2000, 2000, 1200}, "<|<|<|>",
         F::Columns, 4},
        {{1001, 7000, 7001, 7002, 14000, 14100, 20000, 20001, 20005}, 3, "List of Companies", nullptr, companyName,
         {4000, 1200}, "<|<|>", F::Columns, 3},
        {{1100, 1101, 12000, 13000, 30400, 30500, 32004}, 3, "List of Companies", nullptr, headings({"Company", "Code"}),
         {4000, 1400}, "<|<|>", F::Columns, 3},
        {{1102, 31001}, 4, "List of Zipcodes", nullptr, headings({"Town", "Province", "Code"}), {3000, 3000, 2000}, "<|<|<|>",
         F::Columns, 4},
        {{1103, 31003}, 3, "List of Nationalities", nullptr, headings({"Nationality", "Code"}), {4000, 1400}, "<|<|>",
         F::Columns, 3},
        {{1104, 31004}, 3, "List of Religions", nullptr, headings({"Religion", "Code"}), {4000, 1400}, "<|<|>", F::Columns, 3},
        {{1105, 31002}, 3, "List of Civil Statuses", nullptr, headings({"Civil Status", "Code"}), {4000, 1400}, "<|<|>",
         F::Columns, 3},
        // The stored heading text names a "G" that has no column.
        {{3000}, 7, "List of Inpatients", nullptr, QStringLiteral("A?B?C?D?E?F?G?"), {4000, 1200, 1200, 1200, 1200, 1200},
         nullptr, F::Columns, 7},
        {{4000, 14200, 20002, 20003, 20004}, 3, "List of Business Classes", nullptr, headings({"Name", "Code"}), {4000, 1000},
         "<|<|<", F::Columns, 3},
        {{4001}, 4, "List of Zip Codes", nullptr, headings({"Town", "Province", "Zipcode"}), {2000, 2000, 1200}, "<|<|<|>",
         F::Columns, 4},
        {{6000, 7501}, 7, "List of Admissions", nullptr, admissions, {4000, 1200, 1200, 1200, 1400, 1200}, "<|<|>|<|<|<|>",
         F::Columns, 7},
        {{8000, 18000}, 3, "List of Doctors", nullptr, headings({"Doctor", "Code"}), {4000, 1200}, "<|<|>", F::Columns, 3},
        {{10000, 32005}, 8, "List of Admissions", nullptr, admissions + "Acct. No.?",
         {4000, 1200, 1200, 1200, 1400, 1200, 1400}, "<|<|>|<|<|<|>|<", F::Columns, 8},
        {{10500}, 6, "List of Admission Receivables", nullptr, headings({"Name", "Hosp.No.", "Adm. No.", "Company", "Amount"}),
         {4200, 1200, 1200, 1200, 1400}, "<|<|>|>|>", F::Columns, 6},
        {{13500}, 5, "List of Invoiced Patients", nullptr, headings({"Name", "Adm.No", "Amount", "O.R. #"}),
         {4000, 1200, 1000, 1400}, "<|<|>|>|>", F::Columns, 5},
        {{15000}, 5, "List of Endorsement Numbers Issued", nullptr, headings({"Inv. Date", "Inv. No.", "Count", "User"}),
         {1200, 1600, 1000, 1400}, "<|>|>|>|>", F::Columns, 5},
        {{21000}, 6, "List of Patient's Confinement and Respective Balances", nullptr,
         headings({"Adm. Date", "Disc. Date", "Adm. No.", "Account", "Balance"}), {1200, 1200, 1200, 1400, 1600},
         "<|>|>|>|>|>", F::Columns, 6},
        {{22050}, 3, "List of Revenue Centers", nullptr, headings({"Revenue Center", "Code"}), {4000, 1200}, "<|<|>",
         F::Columns, 3},
        {{22100}, 3, "List of Items", nullptr, headings({"Item Name", "Code"}), {4000, 1200}, "<|<|>", F::Columns, 3},
        {{23100}, 11, nullptr, nullptr,
         headings({"Date", "Name", "Adm.No.", "Dept.", "Description", "Amount", "Code", "Qty.", "Encoder", "Room"}),
         {1200, 3000, 1200, 800, 4000, 1200, 600, 1000, 1000, 1000}, "<|<|<|>|<|<|>|<|>|<|>", F::Sum360, 7,
         FormatString::First},
        {{27000}, 7, nullptr, nullptr, headings({"Acct. Code", "Account", "Trans. Date", "Ref. No.", "Description", "Amount"}),
         {1200, 3400, 1200, 1200, 3000, 1200}, "<|>|<|>|<|<|>", F::Columns, 7},
        {{31000}, 6, "Receivable Details", nullptr, headings({"Account", "Trans. Date", "Ref. No.", "Description.", "Amount"}),
         {2400, 1200, 1200, 3500, 1200}, "<|<|<|<|<|>", F::Columns, 6, FormatString::Only},
        {{32000}, 5, "List of Patients", nullptr, headings({"Last Name", "First Name", "Middle Name", "Hosp. No."}),
         {2000, 2000, 2000, 1400}, "<|<|<|<|>", F::Columns, 5},
    };
    return table;
}

// Null means that the type has no layout. That is a normal case: 17 has a sideways limit and 28 an
// Enter action below, yet neither has a row in the table.
const Layout* layoutOf(qint16 listType) {
    for (const Layout& l : layouts())
        if (std::find(l.types.begin(), l.types.end(), listType) != l.types.end()) return &l;
    return nullptr;
}

// The highest horizontal position of the lists that scroll sideways with the arrows; 0 for
// the others, whose arrows are the grid's own.
int horizontalLimit(qint16 listType) {
    // These lists are wider than the grid made for them. Type 15, for example, lays out eleven
    // visible columns but sizes the grid for four, so the arrows have to bring the rest into view.
    switch (listType) {
    case 4: return 7;
    case 15: case 17: case 80: return 6;
    case 10: case 16: case 610: case 23000: case 23100: return 4;
    default: return 0;
    }
}

// What Enter or the Ok button does with the current row. Report and Summary leave the list open
// for another choice; Close and Pick end it.
enum class EnterKind { Nothing, Close, Report, Summary, Pick };

// A type not named here gets Nothing, so Enter leaves its list open and unchanged. A new Pick type
// also needs its target box in the second switch of EnterAction.
EnterKind enterActionOf(qint16 listType) {
    switch (listType) {
    case 10: case 11: case 15: case 16: case 28: case 69: case 80: case 328: case 428: case 610: case 900: case 3000:
        return EnterKind::Close;
    case 20002: return EnterKind::Report;
    case 20003: return EnterKind::Summary;
    case 14000: case 14200: case 20005: return EnterKind::Pick;
    default: return EnterKind::Nothing;
    }
}

// MSHFlexGrid's FormatString of alignment codes alone: one column per "|"-separated code,
// each aligned by its code and with an empty heading.
void setFormatString(QTableWidget* grid, const QString& codes) {
    // The number of codes decides the number of columns: "<|<|>" gives three, the hidden column 0
    // among them. The headings set here are placeholders, as applyLayout lays out the real ones
    // straight afterwards.
    const QStringList parts = codes.split('|');
    grid->setColumnCount(int(parts.size()));
    for (int c = 0; c < parts.size(); ++c) grid->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    SetGridAlignment(grid, codes);
}

}  // namespace

// The types come in the order of the table's rows, not sorted by number.
QList<qint16> frmUtilities::LaidOutTypes() {
    QList<qint16> types;
    for (const Layout& l : layouts())
        for (qint16 t : l.types) types << t;
    return types;
}

// Created on first use and not deleted here. A static object instead of a pointer would be
// destroyed after main returns, when the QApplication its widgets depend on may already be gone.
frmUtilities& frmUtilities::instance() {
    static frmUtilities* window = new frmUtilities();
    return *window;
}

// Defined here, where ListSearch is a complete type, because the destructor of the owning pointer
// m_list has to be able to delete it.
frmUtilities::~frmUtilities() = default;

// Builds the controls once for the run; whatever depends on the list type waits for applyLayout.
// The controls are children of the window, which owns them. The signals and the key preview are
// set up last, when the controls they use exist.
frmUtilities::frmUtilities() {
    setObjectName(QStringLiteral("frmUtilities"));
    setWindowTitle(QStringLiteral("Utility Form"));
    // CustomizeWindowHint drops the default title bar buttons, so only the title and the close
    // button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    auto* search = new QHBoxLayout();
    Label1 = new QLabel(QStringLiteral("&Search"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    // The buddy makes the label's Alt+S shortcut move the focus to the search box.
    Label1->setBuddy(txtSearch);
    search->addWidget(Label1);
    search->addWidget(txtSearch, 1);
    layout->addLayout(search);

    Grid1 = new QTableWidget(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    PrepareListGrid(Grid1);
    m_list = std::make_unique<ListSearch>(Grid1, 1, 23, 22);
    // setLeftCol hands the scroll bar a position in pixels. In per-item mode the bar would count
    // columns, and the same value would mean something else.
    Grid1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Grid1->setFixedWidth(TwipsToPixels(kDesignGridWidth));
    Grid1->setMinimumHeight(TwipsToPixels(3600));
    layout->addWidget(Grid1, 1);

    auto* bottom = new QHBoxLayout();
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdExit);
    bottom->addStretch();
    // The record counter at the right edge, its line under the count.
    lbl1 = new QLabel(QStringLiteral("Rec. No."), this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setFixedWidth(TwipsToPixels(1000));
    auto* count = new QVBoxLayout();
    count->setSpacing(0);
    lblRecNum = new QLabel(QStringLiteral("1"), this);
    lblRecNum->setObjectName(QStringLiteral("lblRecNum"));
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFixedWidth(TwipsToPixels(1200));
    lblRecNum->setFixedWidth(TwipsToPixels(1200));
    count->addWidget(lblRecNum);
    count->addWidget(Line1);
    bottom->addWidget(lbl1);
    bottom->addLayout(count);
    bottom->addSpacing(TwipsToPixels(300));
    layout->addLayout(bottom);

    connect(cmdOK, &QPushButton::clicked, this, [this] { EnterAction(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    // Keeps the counter right however the current row moves, whether by mouse, by the grid's own
    // keys or by code.
    connect(Grid1, &QTableWidget::currentCellChanged, this, [this] { refreshCounter(); });
    connect(Grid1, &QTableWidget::cellClicked, this, [this](int row, int) {
        // The clicked row's first column becomes the search text.
        txtSearch->setText(TrimUpper(cellText(row + 1, 1)));
    });

    SetList(Grid1);
    InstallKeyPreview();
}

// Rows are numbered from 1 here, with 0 for the heading row, while Qt counts data rows from 0.
// Without a current cell Qt reports -1, which becomes 0.
int frmUtilities::Row() const { return Grid1->currentRow() + 1; }

// Counts the heading row, so an empty list gives 1 and the valid data rows run from 1 to Rows() -
// 1. Tests such as Rows() > 1 mean that there is data.
int frmUtilities::Rows() const { return Grid1->rowCount() + 1; }

// Takes a row counted from 1 but the column number as the grid has it, since the hidden column 0
// keeps its place. A cell without an item, or outside the grid, gives an empty text.
QString frmUtilities::cellText(int row, int col) const {
    const QTableWidgetItem* item = Grid1->item(row - 1, col);
    return item ? item->text() : QString();
}

// A row outside the data is ignored: with three data rows, 1 to 3 are accepted while 0 and 4
// change nothing.
void frmUtilities::selectRow(int row) {
    if (row < 1 || row >= Rows()) return;
    Grid1->setCurrentCell(row - 1, 0);
    // Selecting the row that is already current raises no change signal, so the counter is
    // refreshed here as well.
    refreshCounter();
}

void frmUtilities::setTopRow(int row) {
    if (row < 1 || row >= Rows()) return;
    Grid1->scrollTo(Grid1->model()->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

// The column is remembered even when the grid has no such column; only the scrolling is skipped
// then. The scroll bar keeps values within its range, so a column near the right end may not reach
// the left edge.
void frmUtilities::setLeftCol(int col) {
    m_leftCol = col;
    if (col >= 0 && col < Grid1->columnCount())
        Grid1->horizontalScrollBar()->setValue(Grid1->horizontalHeader()->sectionPosition(col));
}

bool frmUtilities::rowVisible(int row) const {
    const QRect rect = Grid1->visualRect(Grid1->model()->index(row - 1, 0));
    return rect.isValid() && Grid1->viewport()->rect().contains(rect.topLeft()) &&
           Grid1->viewport()->rect().contains(QPoint(rect.left(), rect.bottom()));
}

// On row 3 of twelve the label reads 3 out of 12. An empty list shows 0 out of 0, the heading row
// being left out of both numbers.
void frmUtilities::refreshCounter() {
    const int row = Rows() > 1 ? Row() : 0;
    lblRecNum->setText(VariantToText(row) + "  out of  " + VariantToText(Rows() - 1));
}

// Applies the table row of the type and returns the grid width in twips, or -1 with the grid
// untouched when there is none. The columns must be laid out before they are hidden, sized or
// styled, because those steps work on the columns that exist by then.
int frmUtilities::applyLayout(qint16 listType) {
    const Layout* l = layoutOf(listType);
    if (!l) return -1;

    // The room rates show their amounts formatted, again at every activation.
    if (listType == 3)
        for (int row = 1; row < Rows(); ++row)
            if (QTableWidgetItem* item = Grid1->item(row - 1, 2))
                item->setText(vb::Format(vb::Trim(item->text()), QStringLiteral("###,###,##0.00")));

    // A layout without a caption leaves the title as it stands.
    if (l->caption) {
        // Rows() counts the heading, so below 3 means one data row or none. The charge slip list
        // then adds the first row's reference number to its caption; with no row it adds nothing.
        QString caption = QString::fromLatin1(l->singular && Rows() < 3 ? l->singular : l->caption);
        if (listType == 4) caption += TrimUpper(cellText(1, 1));
        setWindowTitle(caption);
    }
    if (listType == 4) {
        Grid1->horizontalHeader()->setFixedHeight(TwipsToPixels(270));
        cmdOK->setText(QStringLiteral("&Print"));
    }

    const QString codes = l->codes ? QString::fromLatin1(l->codes) : QString();
    // The format string sets the column count from its codes, so it has to come before
    // SetGridColumns, which is given the layout's own count.
    if (l->format != FormatString::None) setFormatString(Grid1, codes);
    SetGridColumns(Grid1, l->columns, l->headings);
    if (l->format != FormatString::Only) SetGridAlignment(Grid1, codes);
    Grid1->setColumnWidth(0, 0);
    // Hiding column 0 instead of leaving it out keeps the column numbers used by cellText,
    // writePick and the widths below.
    Grid1->setColumnHidden(0, true);
    for (int c = 0; c < int(l->widths.size()) && c + 1 < Grid1->columnCount(); ++c)
        Grid1->setColumnWidth(c + 1, ColumnPixels(Grid1, l->widths[c]));

    // Only the two visible company headings are made bold and centred. This follows the alignment
    // step, which could otherwise override the centring.
    if (l->boldHeadings) {
        for (int c = 1; c <= 2 && c < Grid1->columnCount(); ++c) {
            QTableWidgetItem* heading = Grid1->horizontalHeaderItem(c);
            if (!heading) continue;
            QFont font = heading->font();
            font.setBold(true);
            heading->setFont(font);
            heading->setTextAlignment(Qt::AlignCenter);
        }
    }

    // The width in twips as the layout gives it (the grid itself is sized in whole pixels).
    int twips = l->fit == Fit::Columns ? 310 : 360;
    // For the bold company list this gives 310 + 4000 + 1200 = 5510 twips. Type 80 with a count of
    // 6 gives 360 + 4000 + 1000 + 1000 + 1400 + 1400 = 9160.
    for (int c = 1; c < l->fitCount && c - 1 < int(l->widths.size()); ++c) twips += l->widths[c - 1];
    if (l->fit == Fit::Columns) {
        // No row count is small enough for the grid to go without its scroll bar.
        FitGridWidth(Grid1, qint16(l->fitCount), 0);
    } else {
        Grid1->setFixedWidth(TwipsToPixels(twips));
    }
    return twips;
}

// Each run starts the list over: the layout is applied again, the first row becomes current, the
// sideways position returns to 0 and the search box gets the focus.
void frmUtilities::Form_Activate() {
    const int laidOut = applyLayout(gUtilityListType);
    // Without a layout the width is read back from the grid. A fixed width is also the minimum
    // width, so this finds what setFixedWidth last stored.
    m_gridWidth = laidOut >= 0 ? laidOut : PixelsToTwips(Grid1->minimumWidth());
    // For the room confinement list the grid takes 310 + 10600 = 10910 twips, and its 7 columns
    // add 190, which makes a window of 11100.
    const int windowWidth = m_gridWidth + (Grid1->columnCount() > 5 ? 190 : 100);
    // A narrow list must not cut off the buttons and the counter, so the window never gets smaller
    // than its controls need.
    setFixedWidth(std::max(TwipsToPixels(windowWidth), minimumSizeHint().width()));

    if (Rows() > 1) selectRow(1);
    CenterForm(this);
    txtSearch->setFocus();
    // selectRow has refreshed the counter only when there is data; this call covers the empty
    // list.
    refreshCounter();
    m_horizontal = 0;
    m_leftCol = 0;
    ui().setHourglass(false);
}

// The same window object serves the next list, so whatever a layout may have changed is put back
// here: title, button text, columns, heading height and widths.
void frmUtilities::ResetControls() {
    ui().setHourglass(false);
    setWindowTitle(QStringLiteral("Utility Form"));
    txtSearch->clear();
    cmdOK->setText(QStringLiteral("&Ok"));
    // A new load finds the grid empty and every column left-aligned.
    SetGridAlignment(Grid1, QStringLiteral("<").repeated(Grid1->columnCount()));
    // clear removes the cells and headings but keeps the dimensions, so both counts are set to 0
    // separately. The alignment above has to be reset first, as it needs the old column count.
    Grid1->clear();
    Grid1->setRowCount(0);
    Grid1->setColumnCount(0);
    // The charge slip layout fixes the heading height, which sets both its minimum and its
    // maximum; both are released here.
    Grid1->horizontalHeader()->setMinimumHeight(0);
    Grid1->horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
    Grid1->setFixedWidth(TwipsToPixels(kDesignGridWidth));
    lblRecNum->setText(QStringLiteral("1"));
    m_horizontal = 0;
    m_leftCol = 0;
}

// A result of true means the key is used up; false lets the control handle it itself. Escape is
// tested first, so it closes the window from the grid and the search box alike.
bool frmUtilities::PreviewKey(QObject* target, QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) {
        Unload();
        return true;
    }
    if (target == Grid1) return gridKeyDown(key);
    if (target == txtSearch) return searchKeyDown(key);
    return PickerWindow::PreviewKey(target, key);
}

// m_horizontal is the sideways position in columns. It moves only for lists with a limit and stays
// 0 for the others.
bool frmUtilities::gridKeyDown(QKeyEvent* key) {
    const int limit = horizontalLimit(gUtilityListType);
    switch (key->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Brings the view back to the remembered column before the row moves, in case it was
        // scrolled sideways by other means. In a list without a limit this is the left edge.
        setLeftCol(m_horizontal);
        return false;  // the grid moves the row
    case Qt::Key_Home:
    case Qt::Key_End:
        m_list->HomeEnd(key->key());
        return true;
    case Qt::Key_Right:
        if (!limit) return false;
        // With the charge slip limit of 7, the seventh press from the start shows column 7. A
        // further press shows column 8 while m_horizontal stays at 7.
        if (m_horizontal < limit) setLeftCol(++m_horizontal);
        else setLeftCol(limit + 1);
        return true;
    case Qt::Key_Left:
        if (!limit) return false;
        // The position goes down no further than 1 by this key; from there a press scrolls to the
        // left edge without changing it.
        if (m_horizontal >= 2) setLeftCol(--m_horizontal);
        else setLeftCol(0);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EnterAction();
        return true;
    default:
        break;
    }
    // A letter or digit jumps to the first row whose first column begins with it.
    if (m_list->InitialKey(key->key(), key->modifiers())) return true;
    // Typed characters never search in the grid itself.
    return !key->text().isEmpty() && key->text()[0].isPrint();
}

// The focus stays in the search box while the navigation keys move the grid's current row, so
// Enter acts on that row without a change of focus.
bool frmUtilities::searchKeyDown(QKeyEvent* key) {
    bool handled = true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        EnterAction();
        return true;
    }
    handled = m_list->NavigationKey(key->key());
    if (isVisible()) refreshCounter();
    return handled;
}

// Only the search box's characters go through the list search, which decides the code handed back;
// for any other control the code returns unchanged.
int frmUtilities::KeyPress(QObject* target, int keyAscii) {
    if (target != txtSearch) return keyAscii;
    const int code = m_list->TypedKey(txtSearch->text(), keyAscii);
    refreshCounter();
    return code;
}

// Reached from the Ok button and from Enter in the grid or the search box. An empty list, or one
// without a current row, does nothing and stays open.
void frmUtilities::EnterAction() {
    if (Row() < 1 || Rows() < 2) return;  // the heading row
    switch (enterActionOf(gUtilityListType)) {
    case EnterKind::Nothing:
        return;
    case EnterKind::Close:
        Unload();
        return;
    case EnterKind::Report:
        printBusinessClassAging(false);
        return;
    case EnterKind::Summary:
        printBusinessClassAging(true);
        return;
    case EnterKind::Pick:
        break;
    }
    // The column depends on the receiving box, not on the list: 14000 and 20005 share one layout,
    // but the first hands over the account number in column 2 and the second the company name in
    // column 1.
    switch (gUtilityListType) {
    case 14000: writePick("frmAgingOptions", "txtFirstCompany", 2); break;
    case 14200: writePick("frmAgingOptions", "txtClassification", 1); break;
    case 20005: writePick("frmMovementOptions", "txtFirstCompany", 1); break;
    default: break;
    }
    // The chosen cell is read from the grid, so the pick has to be written before the window is
    // unloaded.
    Unload();
}

void frmUtilities::writePick(const char* window, const char* box, int column) {
    // The calling window is found by name, so that the list needs nothing of the windows
    // that open it.
    QLineEdit* target = nullptr;
    // A visible window that has the box ends the search. If there are only hidden ones, the last
    // one found is used, and with none nothing is written.
    const auto widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        if (w->objectName() != QLatin1String(window)) continue;
        if (auto* found = w->findChild<QLineEdit*>(QLatin1String(box))) {
            target = found;
            if (w->isVisible()) break;
        }
    }
    if (target) target->setText(TrimUpper(cellText(Row(), column)));
}

// Prints for the business class of the current row, whose code is in column 2. The list is not
// unloaded afterwards, so another class can be printed from it.
void frmUtilities::printBusinessClassAging(bool summary) {
    const QString file = QCoreApplication::applicationDirPath() +
                         (summary ? QStringLiteral("/agingspecification_summary.rpt") : QStringLiteral("/agingspecification.rpt"));
    QVariantList values{TrimUpper(cellText(Row(), 2)), QStringLiteral("01/01/1996"),
                        vb::Format(QVariant(vb::Date()), QStringLiteral("mm/dd/yyyy")), QStringLiteral("3")};
    // The summary report takes one value more than the other, five instead of four, so the two
    // report files and this list must be changed together.
    if (summary) values << QString();
    // A failure while opening skips the viewer. Report, database and conversion errors each end in
    // a message box, and the list stays open.
    try {
        OpenReportFile(file, values);
        // The viewer opens over the list, which is modal: a viewer that did not wait would
        // sit behind it out of reach. When it closes the list is active again.
        ShowReport(false, QStringLiteral("Aging [Specific Company Business Class]"), false, true);
    } catch (const ReportError& e) {
        ui().MsgBox(QString::fromStdString(e.what()));
    } catch (const DbError& e) {
        ui().MsgBox(e.Description());
    } catch (const VbError& e) {
        ui().MsgBox(e.Description());
    }
}

bool frmUtilities::eventFilter(QObject* watched, QEvent* e) {
    // Selecting the old text lets the next typed character replace it. The event still goes on to
    // the base class, which needs it for its own handling.
    if (watched == txtSearch && e->type() == QEvent::FocusIn) SelectAllText(txtSearch);
    return PickerWindow::eventFilter(watched, e);
}

}  // namespace ar
