/*
 * Lists a small code file, lets a row be picked or a new entry typed, and saves it through a
 * stored procedure; one window class does this for two files, told apart by a constant setup. The
 * first showing of an opening loads the list. A double-click copies a row into the boxes and locks
 * the code, and that locked state tells txtCode_Check that the entry is not new. A save reloads
 * the list and empties the boxes, which unlocks the code again.
 */
#include "frmCollectors.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "lookups/GridDataSource.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModErrors.h"
#include "shell/ModKeys.h"
#include "shell/TextBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

using accounts::Literal;

namespace {

// The values follow the field order of CollectionFileSetup, so a field added there needs its value
// here in the same place. The save procedure and the code check are completed by appending text,
// hence their trailing blanks.
const CollectionFileSetup kCollectors{"frmCollectors",
                                      "List of Collectors",
                                      "List of Collectors",
                                      " Short Name",
                                      "Short Name",
                                      61,
                                      "Billing..sp_Velk_LoadCollectors",
                                      "Billing..sp_VELK_UpdateCollectors ",
                                      "Select * from Billing..tbCashCollector where CollectorID = ",
                                      "Billing..tbCashCollector",
                                      "CollectorID",
                                      "ShortName"};

// Takes a title as the third value, its list heading padded to 56 characters where the collectors'
// has 61.
const CollectionFileSetup kSectionHeads{"frmSectionHeads",
                                        "Section Heads",
                                        "List of Section Heads",
                                        " Title",
                                        "Title",
                                        56,
                                        "Billing..sp_Velk_LoadSectionHeads",
                                        "Billing..sp_VELK_UpdateSectionHeads ",
                                        "Select * from Build_File..tbCoSectionHead where code = ",
                                        "Build_File..tbCoSectionHead",
                                        "Code",
                                        "Title"};

// Adds blanks on the right up to the length: "Code" at 11 gets 7 of them. A longer text comes back
// whole.
QString Padded(const QString& text, int length) { return text.leftJustified(length, ' '); }

}  // namespace

// The window keeps a reference to the setup, not a copy, so the setup has to outlive it, as the
// constants above do.
CollectionFileWindow::CollectionFileWindow(const CollectionFileSetup& setup) : m_setup(setup) {
    setObjectName(QString::fromLatin1(setup.name));
    setWindowTitle(QString::fromLatin1(setup.titleLine));
    auto* layout = new QVBoxLayout(this);
    lblTitle = NewTitleLabel(QString::fromLatin1(setup.titleLine), this);
    layout->addWidget(lblTitle);

    fraList = NewFrame(this, QStringLiteral("fraList"), QString::fromLatin1(setup.frame));
    auto* listLayout = new QVBoxLayout(fraList);
    grdSection = new QTableWidget(fraList);
    grdSection->setObjectName(QStringLiteral("grdSection"));
    PrepareListGrid(grdSection);
    listLayout->addWidget(grdSection);
    layout->addWidget(fraList, 1);

    auto* entry = new QGridLayout;
    txtCode = NewLineEdit(this, QStringLiteral("txtCode"));
    txtName = NewLineEdit(this, QStringLiteral("txtName"));
    txtTitle = NewLineEdit(this, QStringLiteral("txtTitle"));
    chkStatus = NewCheckBox(this, QStringLiteral("chkStatus"), QStringLiteral("Active"));
    // The saving procedure takes longer texts than the file keeps (a collector's short name):
    // the boxes hold what the file keeps.
    const QString table = QString::fromLatin1(setup.table);
    LimitToColumn(txtCode, table, QString::fromLatin1(setup.codeColumn));
    LimitToColumn(txtName, table, QStringLiteral("Name"));
    LimitToColumn(txtTitle, table, QString::fromLatin1(setup.thirdColumn));
    AddLabelledField(entry, 0, 0, QStringLiteral(" Code"), txtCode);
    entry->addWidget(chkStatus, 0, 2);
    AddLabelledField(entry, 1, 0, QStringLiteral(" Name"), txtName, 2);
    AddLabelledField(entry, 2, 0, QString::fromLatin1(setup.thirdLabel), txtTitle, 2);
    layout->addLayout(entry);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row =
        AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&Add"), QStringLiteral("&Save"), QStringLiteral("&Cancel/Close")});
    // The order of the captions above decides which button is which.
    cmdAdd = row[0];
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSave = row[1];
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = row[2];
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addLayout(buttons);

    KeyRules keys;
    keys.enterMovesOn = true;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    InstallKeyFilter(this, keys);
    // "&Cancel/Close" is the way out; Esc leaves nothing.
    SetEscLeaves(this, EscLeaves::Not);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtCode, [this] { return txtCode_Check(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Closing can take the focus from the code box; with the checks suspended, a half-typed
        // code is dropped without a query or a message. They are resumed because the window can be
        // shown again.
        m_checks->setSuspended(true);
        reject();
        m_checks->setSuspended(false);
    });
    connect(grdSection, &QTableWidget::cellDoubleClicked, this, [this] { grdSection_DblClick(); });
    ShowDesignTitles();
}

// Gives the list its columns before the first load. The padding blanks set the widths, as columns
// 1 to 4 are made as wide as their padded titles in the grid's font. Column 0 has no title and
// gets the width of two blanks.
void CollectionFileWindow::ShowDesignTitles() {
    const QStringList titles{QString(), Padded(QStringLiteral("Code"), 11), Padded(QStringLiteral(" Name"), 77),
                             Padded(QString::fromLatin1(m_setup.thirdTitle), m_setup.thirdTitleLength), QStringLiteral("Status")};
    grdSection->setColumnCount(int(titles.size()));
    grdSection->setHorizontalHeaderLabels(titles);
    const QFontMetrics metrics = grdSection->fontMetrics();
    for (int c = 1; c < int(titles.size()); ++c) grdSection->setColumnWidth(c, metrics.horizontalAdvance(titles[c]));
    grdSection->setColumnWidth(0, metrics.horizontalAdvance(QLatin1Char(' ')) * 2);
}

void CollectionFileWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { LoadSectionHeads(); });
}

void CollectionFileWindow::done(int result) {
    // Makes the next opening count as a first showing, so the list is read again.
    m_loaded = false;
    QDialog::done(result);
}

// Also run after a save, so that the list shows what the file then holds.
void CollectionFileWindow::LoadSectionHeads() {
    const Recordset rs = SQLConnection()->Execute(QString::fromLatin1(m_setup.loadProcedure));
    SetDataSource(grdSection, rs);
}

void CollectionFileWindow::ClearText() {
    txtCode->clear();
    txtName->clear();
    txtTitle->clear();
    // Enabled before setFocus, since a disabled box cannot take the focus and a picked row leaves
    // this one disabled.
    txtCode->setEnabled(true);
    txtCode->setFocus();
}

// The third value is the short name or the title, depending on the setup. The status goes as "Y"
// or "N", and "Y" is also what grdSection_DblClick looks for when it ticks the box.
QString CollectionFileWindow::SaveStatement() const {
    return QString::fromLatin1(m_setup.saveProcedure) + Literal(txtCode->text()) + ", " + Literal(txtName->text()) + ", " +
           Literal(txtTitle->text()) + ", " + Literal(chkStatus->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
}

bool CollectionFileWindow::txtCode_Check() {
    // A disabled box holds the code of a picked row, which is in the file already and must not be
    // refused as a duplicate.
    if (!txtCode->isEnabled()) return true;
    const Recordset rs = SQLConnection()->Execute(QString::fromLatin1(m_setup.codeCheck) + Literal(txtCode->text()));
    // No row under this code means it is free for a new entry.
    if (rs.Eof()) return true;
    ui().MsgBox(QStringLiteral("Code already exists!") + "\n" + QStringLiteral("Please use another code"), vbInformation);
    txtCode->clear();
    return false;
}

void CollectionFileWindow::cmdAdd_Click() { ClearText(); }

// Reads the current row by the columns ShowDesignTitles lays out: 1 code, 2 name, 3 third value, 4
// status. A cell without an item reads as empty, so a missing status leaves the box unticked.
void CollectionFileWindow::grdSection_DblClick() {
    const int row = grdSection->currentRow();
    if (row < 0) return;
    const auto cell = [this, row](int column) {
        const QTableWidgetItem* item = grdSection->item(row, column);
        return item ? item->text() : QString();
    };
    txtCode->setText(cell(1));
    txtName->setText(cell(2));
    txtTitle->setText(cell(3));
    // Locked so that a save goes to the picked entry's own code; ClearText unlocks it.
    txtCode->setEnabled(false);
    chkStatus->setChecked(cell(4) == QLatin1String("Y"));
}

void CollectionFileWindow::cmdSave_Click() {
    // An entry is kept under its code: one without a code could never be told apart.
    if (txtCode->text().trimmed().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please enter the code."), vbInformation);
        // Setting the focus works only on an enabled box, so the code is unlocked first.
        txtCode->setEnabled(true);
        txtCode->setFocus();
        return;
    }
    // The order matters: an error in the saving statement skips the reload, the message and the
    // clearing, so the entry stays in the boxes. On success the list is already up to date when
    // the message appears.
    RunGuarded([this] {
        SQLConnection()->Execute(SaveStatement());
        LoadSectionHeads();
        ui().MsgBox(QStringLiteral("Data successfully saved!"), vbInformation);
        ClearText();
    });
}

frmCollectors& frmCollectors::instance() {
    return OneWindow<frmCollectors>([] { return new frmCollectors; });
}

frmCollectors* frmCollectors::existing() { return WindowSlot<frmCollectors>().data(); }

// Hands over the setup constant by reference; it lasts as long as the program, so the base class
// can keep referring to it.
frmCollectors::frmCollectors() : CollectionFileWindow(kCollectors) {}

frmSectionHeads& frmSectionHeads::instance() {
    return OneWindow<frmSectionHeads>([] { return new frmSectionHeads; });
}

frmSectionHeads* frmSectionHeads::existing() { return WindowSlot<frmSectionHeads>().data(); }

// Differs from the collectors' window in its setup alone; the behaviour is all in the base class.
frmSectionHeads::frmSectionHeads() : CollectionFileWindow(kSectionHeads) {}

}  // namespace ar
