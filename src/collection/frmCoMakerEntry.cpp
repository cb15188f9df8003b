/*
 * Runs the co-maker window: a search fills the upper list, a picked row fills the boxes and the
 * lower list of patients, and the buttons save or delete through stored procedures. The boxes are
 * the shared state: searching reads box 0, while saving, deleting and loading patients take the
 * code from box 2, which must be set first. A list value sits one grid column to the right of its
 * entry in the column tables, because grid column 0 is hidden. Button actions run through
 * cmdFileValue_Click, which shows their errors; the search and list handlers show their own.
 */
#include "frmCoMakerEntry.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "lookups/GridDataSource.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/GridColumns.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

using accounts::Literal;

namespace {

// Width 0 hides a column but keeps its cells, so a row can still supply values the list does not
// show. Other widths are turned into pixels by ColumnPixels.
struct ListColumn {
    const char* title;
    int width;
};

// The co-maker list: code, names, street and zip code (hidden), telephone, relationship
// and employer.
const ListColumn kCoMakerColumns[] = {
    {" CODE ", 1000}, {" LAST NAME ", 1500}, {" FIRST NAME ", 1500}, {" MIDDLE NAME ", 1500},
    {" STREET ", 0}, {" ZIP CODE ", 0}, {" TEL NO ", 1500}, {" RELATIONSHIP ", 2000},
    {" EMPLOYER'S NAME ", 3000}, {" EMPLOYER'S ADDRESS ", 4000}, {" EMPLOYER'S TEL. NO.", 1500}};

// This window reads nothing back from these cells, unlike those of the co-maker list, whose order
// ShowSelectedCoMaker relies on.
const ListColumn kPatientColumns[] = {{"IDNUM ", 1000},         {" PATIENT NAME ", 3000},  {" ADDRESS ", 3000},
                                      {" CONTACT NUMBER ", 2000}, {" ADMISSION DATE ", 1500}, {" DISCHARGED DATE", 1500}};

// A list's layout: its own columns after the grid's hidden leading column.
template <size_t N>
void FormatList(QTableWidget* grid, const ListColumn (&columns)[N]) {
    // The count is N plus the hidden column: the 11 co-maker columns make 12.
    if (grid->columnCount() != int(N) + 1) grid->setColumnCount(int(N) + 1);
    grid->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    grid->setColumnHidden(0, true);
    for (size_t c = 0; c < N; ++c) {
        // Titles lose their padding here, " CODE " becoming "CODE". The table owns the new header
        // item and deletes the one it replaces.
        grid->setHorizontalHeaderItem(int(c) + 1, new QTableWidgetItem(vb::Trim(QString::fromLatin1(columns[c].title))));
        grid->setColumnHidden(int(c) + 1, columns[c].width == 0);
        if (columns[c].width > 0) grid->setColumnWidth(int(c) + 1, ColumnPixels(grid, columns[c].width));
    }
}

// The group box passed as parent owns the grid and deletes it with itself.
QTableWidget* NewList(QWidget* parent, const QString& name) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    PrepareListGrid(grid);
    return grid;
}

// A list bound to the rows of a statement; a statement without rows empties it, so that no
// earlier co-maker's rows stand beside another.
void BindList(QTableWidget* grid, const QString& sql) {
    const Recordset rs = SQLConnection()->Execute(sql);
    // Eof straight after Execute means there are no rows. Clearing the row count alone leaves the
    // columns and titles in place.
    if (rs.Eof()) {
        grid->setRowCount(0);
        return;
    }
    SetDataSource(grid, rs);
}

}  // namespace

// The constructor is private, so the window is made by a lambda inside this member, which may call
// it.
frmCoMakerEntry& frmCoMakerEntry::instance() {
    return OneWindow<frmCoMakerEntry>([] { return new frmCoMakerEntry; });
}

frmCoMakerEntry* frmCoMakerEntry::existing() { return WindowSlot<frmCoMakerEntry>().data(); }

frmCoMakerEntry::frmCoMakerEntry() {
    setObjectName(QStringLiteral("frmCoMakerEntry"));
    setWindowTitle(QStringLiteral("Build File of Co-Maker"));
    auto* layout = new QVBoxLayout(this);

    // What the saving statement declares for each box it takes (none for the search, the
    // zip code's place name and the code the server gives).
    constexpr int kDeclaredLength[13] = {0, 0, 0, 50, 50, 50, 100, 10, 30, 50, 100, 200, 30};
    // Lengths go to the boxes by index: box 7, the zip code, gets 10 and box 11, the employer's
    // address, gets 200. A change to the procedure's parameters has to be carried into the table
    // above.
    for (int i = 0; i < 13; ++i) {
        txtFileValue[size_t(i)] = NewLineEdit(this, QStringLiteral("txtFileValue_%1").arg(i), kDeclaredLength[i]);
        lblFileValue[size_t(i)] = new QLabel(this);
        lblFileValue[size_t(i)]->setObjectName(QStringLiteral("lblFileValue_%1").arg(i));
    }
    // The code comes from the list or from "&Add New", and the town from the look-up, so neither
    // is typed.
    txtFileValue[2]->setReadOnly(true);
    txtFileValue[1]->setReadOnly(true);
    txtFileValue[1]->setFocusPolicy(Qt::NoFocus);
    const QString labels[13] = {QStringLiteral("SEARCH Code / Last Name "), QString(), QStringLiteral("Code "),
                                QStringLiteral("Last Name "), QStringLiteral("First Name "), QStringLiteral("Middle Name "),
                                QStringLiteral("Street / Brgy "), QStringLiteral("Zip Code "), QStringLiteral("Tel. No. "),
                                QStringLiteral("Relationship"), QStringLiteral("Name "), QStringLiteral("Address"),
                                QStringLiteral("Tel. No. ")};
    for (int i = 0; i < 13; ++i) lblFileValue[size_t(i)]->setText(labels[i]);
    const QString captions[6] = {QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("&Add New"),
                                 QStringLiteral("&Delete"), QStringLiteral("&Save"), QStringLiteral("&Close")};
    for (int i = 0; i < 6; ++i) {
        cmdFileValue[size_t(i)] = new QPushButton(captions[i], this);
        cmdFileValue[size_t(i)]->setObjectName(QStringLiteral("cmdFileValue_%1").arg(i));
        // Push buttons in a QDialog are auto-default, so without this Enter in a box could press
        // one of them.
        cmdFileValue[size_t(i)]->setAutoDefault(false);
        connect(cmdFileValue[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdFileValue_Click(i); });
    }
    // A click here does not move the focus, so pressing the button from the zip code box does not
    // also set off that box's leave check.
    cmdFileValue[1]->setFocusPolicy(Qt::NoFocus);

    auto* search = new QHBoxLayout;
    search->addWidget(lblFileValue[0]);
    search->addWidget(txtFileValue[0], 1);
    search->addWidget(cmdFileValue[0]);
    layout->addLayout(search);
    layout->addWidget(new QLabel(QStringLiteral("Type Code / First Few letters of Co-Maker's Last Name to Search existing "
                                                "Co-Makers otherwise Click ADD button to ADD new Co-Maker.")));

    auto* details = new QHBoxLayout;
    auto* maker = new QGroupBox(QStringLiteral("MAKER'S INFO"), this);
    auto* makerGrid = new QGridLayout(maker);
    // The row is the box index less 2: box 2 stands in row 0, box 9 in row 7. The zip code's row 5
    // also takes its look-up button and the town.
    for (int i = 2; i <= 9; ++i) {
        makerGrid->addWidget(lblFileValue[size_t(i)], i - 2, 0);
        makerGrid->addWidget(txtFileValue[size_t(i)], i - 2, 1);
        if (i == 7) {
            makerGrid->addWidget(cmdFileValue[1], i - 2, 2);
            makerGrid->addWidget(txtFileValue[1], i - 2, 3);
        }
    }
    details->addWidget(maker);
    auto* employer = new QGroupBox(QStringLiteral("EMPLOYER'S INFO"), this);
    auto* employerGrid = new QGridLayout(employer);
    for (int i = 10; i <= 12; ++i) {
        employerGrid->addWidget(lblFileValue[size_t(i)], i - 10, 0);
        employerGrid->addWidget(txtFileValue[size_t(i)], i - 10, 1);
    }
    details->addWidget(employer);
    layout->addLayout(details);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 2; i < 6; ++i) buttons->addWidget(cmdFileValue[size_t(i)]);
    layout->addLayout(buttons);

    auto* list = new QGroupBox(QStringLiteral(" List of Co-Makers "), this);
    auto* listLayout = new QVBoxLayout(list);
    mshFileValue = NewList(list, QStringLiteral("mshFileValue"));
    listLayout->addWidget(mshFileValue);
    layout->addWidget(list);
    auto* patients = new QGroupBox(QStringLiteral(" List of Patient(s)"), this);
    auto* patientLayout = new QVBoxLayout(patients);
    mshFlexPx = NewList(patients, QStringLiteral("mshFlexPx"));
    patientLayout->addWidget(mshFlexPx);
    layout->addWidget(patients);

    // Names and the telephone in capitals, an apostrophe as a backtick; the relationship and
    // employer boxes take what is typed (their texts are escaped where they enter SQL).
    KeyRules upper;
    upper.upperCase = true;
    upper.apostropheToBacktick = true;
    for (int i : {0, 3, 4, 5, 6, 8}) InstallKeyFilter(txtFileValue[size_t(i)], upper);
    txtFileValue[7]->installEventFilter(this);

    // Runs on a change made by code as well as by typing, so ClearFields sets off a search when
    // the box held text. The layout is applied again after the load so that the freshly bound list
    // ends with this window's titles and widths. Errors are caught here because an exception must
    // not leave a Qt slot.
    connect(txtFileValue[0], &QLineEdit::textChanged, this, [this](const QString& text) {
        try {
            FormatGrids();
            LoadCoMakers(text);
            FormatGrids();
        } catch (const std::exception& e) {
            ui().MsgBox(ErrorDescription(e), vbCritical);
        }
    });
    connect(mshFileValue, &QTableWidget::cellClicked, this, [this] { ChooseCoMaker(); });
    // Arrow keys move the current cell without a click, so this serves the keyboard. Refilling the
    // list during a search can change the current cell too; the focus test keeps that from
    // choosing a co-maker, and row is -1 when no cell is current.
    connect(mshFileValue, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && mshFileValue->hasFocus()) ChooseCoMaker();
    });

    m_checks = new FocusLeaveChecks(this);
    // An empty zip code passes without a look-up; any other text passes only when an address is
    // chosen.
    m_checks->add(txtFileValue[7], [this] {
        if (TrimmedLength(txtFileValue[7]->text()) == 0) return true;
        return LookUpZipCode();
    });
}

void frmCoMakerEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The checks are suspended while Form_Load clears the boxes, so that loading sets none of them
    // off.
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
    txtFileValue[0]->setFocus();
}

void frmCoMakerEntry::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    // Come back to, the window starts at the search box; back from one of its messages, the
    // focus stays in the box the message was about.
    if (!isActiveWindow()) {
        // Noted when the activation is lost, because the message box is gone by the time the
        // window is active again.
        m_leftForMessage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        return;
    }
    if (!m_leftForMessage) txtFileValue[0]->setFocus();
    m_leftForMessage = false;
}

// Both accept and reject end here, so either way of closing clears m_loaded and the next opening
// runs Form_Load again.
void frmCoMakerEntry::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

bool frmCoMakerEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFileValue[7] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Going through the button's handler gives the look-up its hourglass and error
            // message. Returning true keeps the key from the box and the dialog.
            cmdFileValue_Click(1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmCoMakerEntry::Form_Load() {
    // A new opening shows no list until a search is typed.
    {
        // Without the blocker, clearing an earlier search text would run a search for an empty
        // one.
        const QSignalBlocker quiet(txtFileValue[0]);
        ClearFields();
    }
    mshFileValue->setRowCount(0);
    mshFlexPx->setRowCount(0);
    FormatGrids();
    cmdFileValue[2]->setEnabled(true);
    // Delete and Save wait for an entry: choosing a co-maker enables both, "&Add New" enables
    // Save.
    cmdFileValue[3]->setEnabled(false);
    cmdFileValue[4]->setEnabled(false);
}

// Empties the search box and the code too, so callers read those before the call or set them after
// it.
void frmCoMakerEntry::ClearFields() {
    for (QLineEdit* box : txtFileValue) box->clear();
}

void frmCoMakerEntry::FormatGrids() {
    FormatList(mshFileValue, kCoMakerColumns);
    FormatList(mshFlexPx, kPatientColumns);
}

// Leaves the columns to the caller, which follows this with FormatGrids.
void frmCoMakerEntry::LoadCoMakers(const QString& searchText) {
    BindList(mshFileValue, "Billing..sp_Velk_Load_CoMakers " + Literal(searchText));
}

void frmCoMakerEntry::LoadCoMakerPatients() {
    BindList(mshFlexPx, "Billing..sp_Velk_Load_PxProm " + Literal(txtFileValue[2]->text()));
    FormatList(mshFlexPx, kPatientColumns);
}

// Copies the current row into the boxes: list column c goes to box c + 2, so the code in column 0
// lands in box 2 and column 10 in box 12. The town is not in the list and is fetched by the zip
// code once box 7 is filled. The patients come last, as they are found by the code in box 2.
void frmCoMakerEntry::ShowSelectedCoMaker() {
    const int row = mshFileValue->currentRow();
    if (row < 0) return;
    const auto cell = [this, row](int column) {
        // The 1 added steps over the hidden column; a cell without an item reads as empty text.
        const QTableWidgetItem* item = mshFileValue->item(row, column + 1);
        return item ? item->text() : QString();
    };
    txtFileValue[2]->setText(cell(0));
    for (int c = 1; c <= 5; ++c) txtFileValue[size_t(c + 2)]->setText(cell(c));
    txtFileValue[8]->setText(cell(6));
    for (int c = 7; c <= 10; ++c) txtFileValue[size_t(c + 2)]->setText(cell(c));
    txtFileValue[1]->setText(GetZipCodeDescription(txtFileValue[7]->text()));
    LoadCoMakerPatients();
}

void frmCoMakerEntry::ChooseCoMaker() {
    try {
        ShowSelectedCoMaker();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    cmdFileValue[4]->setEnabled(true);
    cmdFileValue[3]->setEnabled(true);
}

// Searches with the text of box 7 and, on a choice, replaces it with the code found and shows
// "Town, Province" beside it. Without a choice the town is emptied and the typed zip code stays.
// An unconnected look-up is thrown as an error, not reported as false.
bool frmCoMakerEntry::LookUpZipCode() {
    if (!gCodeSearch) throw DbError(QStringLiteral("The code look-up component is not connected."));
    if (gCodeSearch->SearchListing(txtFileValue[7]->text(), clsCodeSearch::ListAddress)) {
        txtFileValue[7]->setText(gCodeSearch->AddressRecord.ResultCode);
        txtFileValue[1]->setText(vb::Trim(gCodeSearch->AddressRecord.Town) + ", " + gCodeSearch->AddressRecord.Province);
        return true;
    }
    txtFileValue[1]->clear();
    return false;
}

// The values go by position: boxes 2 to 8, the user's employee code (empty when there is no
// current user), then boxes 9 to 12, which makes 7 + 1 + 4 = 12.
QString frmCoMakerEntry::SaveStatement() const {
    QStringList values;
    for (int box : {2, 3, 4, 5, 6, 7, 8}) values << Literal(txtFileValue[size_t(box)]->text());
    values << Literal(gCurrentUser ? gCurrentUser->employeecode() : QString());
    for (int box : {9, 10, 11, 12}) values << Literal(txtFileValue[size_t(box)]->text());
    return "Billing..sp_Velk_Save_CoMaker " + values.join(',');
}

void frmCoMakerEntry::cmdFileValue_Click(int index) {
    ui().setHourglass(true);
    try {
        switch (index) {
        case 1:
            LookUpZipCode();
            break;
        case 2:
            ClearFields();
            // Set after ClearFields, which would wipe it.
            txtFileValue[2]->setText(QStringLiteral("NEW"));
            txtFileValue[3]->setFocus();
            cmdFileValue[4]->setEnabled(true);
            // Adding stays off until a save succeeds or the window is opened anew.
            cmdFileValue[2]->setEnabled(false);
            break;
        case 3:
            DeleteCoMaker();
            break;
        case 4:
            SaveCoMaker();
            break;
        case 5:
            CloseWindow();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        // Taken off before the message, so that it does not stand under a busy cursor; the call
        // after the catch serves the path without an error.
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    ui().setHourglass(false);
}

// Checks the names, then the street, then asks for confirmation; a refusal at any step keeps the
// entry as typed. The other boxes may stay empty.
void frmCoMakerEntry::SaveCoMaker() {
    if (txtFileValue[3]->text().isEmpty() || txtFileValue[4]->text().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please Enter Last Name and First Name."), vbInformation, QStringLiteral("Important"));
        txtFileValue[3]->setFocus();
        return;
    }
    if (txtFileValue[6]->text().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please Enter Street and Barangay."), vbInformation, QStringLiteral("Important"));
        txtFileValue[6]->setFocus();
        return;
    }
    if (ui().MsgBox(QStringLiteral("Are you sure you want to save this data?"), vbYesNo | vbCritical, QStringLiteral("Warning")) != vbYes) {
        txtFileValue[3]->setFocus();
        return;
    }
    // An error thrown here skips the steps below, so the entry stays in the boxes for another try.
    SQLConnection()->Execute(SaveStatement());
    ui().MsgBox(QStringLiteral("Data succesfully saved."), vbInformation, QStringLiteral("Message"));
    ClearFields();
    // ClearFields has emptied the search box, so this loads the list for an empty text, not for
    // the earlier search.
    LoadCoMakers(txtFileValue[0]->text());
    FormatGrids();
    cmdFileValue[4]->setEnabled(false);
    cmdFileValue[2]->setEnabled(true);
    txtFileValue[0]->setFocus();
}

void frmCoMakerEntry::DeleteCoMaker() {
    if (ui().MsgBox(QStringLiteral("Are you sure you want to delete this Co-Maker?"), vbYesNo | vbCritical, QStringLiteral("Warning")) !=
        vbYes)
        return;
    // The code must be read before ClearFields empties box 2.
    SQLConnection()->Execute("Billing..sp_Velk_Delete_CoMaker " + Literal(txtFileValue[2]->text()));
    ui().MsgBox(QStringLiteral("Co-Maker was successfully deleted"), vbInformation, QStringLiteral("Message"));
    ClearFields();
    FormatGrids();
    LoadCoMakers(txtFileValue[0]->text());
    FormatGrids();
    cmdFileValue[3]->setEnabled(false);
    txtFileValue[2]->setText(QStringLiteral("NEW"));
    txtFileValue[0]->setFocus();
}

void frmCoMakerEntry::CloseWindow() {
    if (ui().MsgBox(QStringLiteral("Are you sure?"), vbYesNo | vbCritical, QStringLiteral("Warning")) == vbYes) accept();
}

}  // namespace ar
