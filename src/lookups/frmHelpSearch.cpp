#include "frmHelpSearch.h"
#include "shell/GridColumns.h"

#include "GridDataSource.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

// The grid's columns: the fixed one, the code, the description.
constexpr int kCodeColumn = 1;
constexpr int kDescriptionColumn = 2;

}  // namespace

frmHelpSearch& frmHelpSearch::instance() {
    static frmHelpSearch* window = new frmHelpSearch();
    return *window;
}

frmHelpSearch::frmHelpSearch() {
    setObjectName(QStringLiteral("frmHelpSearch"));
    setWindowTitle(QStringLiteral("Help Search"));
    // A fixed single border with a close box, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(5730), TwipsToPixels(6120));

    auto* layout = new QVBoxLayout(this);
    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont captionFont = lblCaption->font();
    captionFont.setBold(true);
    lblCaption->setFont(captionFont);
    layout->addWidget(lblCaption);

    auto* search = new QHBoxLayout();
    Label2 = new QLabel(QStringLiteral("Search:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    search->addWidget(Label2);
    search->addWidget(txtSearch, 1);
    layout->addLayout(search);

    frameGrid = new QGroupBox(this);
    frameGrid->setObjectName(QStringLiteral("frameGrid"));
    auto* frameLayout = new QVBoxLayout(frameGrid);
    gridRecord = new QTableWidget(frameGrid);
    gridRecord->setObjectName(QStringLiteral("gridRecord"));
    PrepareListGrid(gridRecord);
    frameLayout->addWidget(gridRecord);
    layout->addWidget(frameGrid, 1);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    layout->addWidget(Line1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { FindInGrid(); });

    designGrid();
    SetList(gridRecord);
    InstallKeyPreview();
    KeyRules upperCase;
    upperCase.upperCase = true;
    InstallKeyFilter(txtSearch, upperCase);
}

void frmHelpSearch::designGrid() {
    gridRecord->clear();
    gridRecord->setRowCount(0);
    gridRecord->setColumnCount(3);
    gridRecord->setHorizontalHeaderLabels({QString(), QStringLiteral("Code"), QStringLiteral("Description")});
}

std::optional<Recordset> frmHelpSearch::Load_GridRecord() {
    Recordset rs = SQLConnection()->Execute(m_sqlCommand);
    if (rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    return rs;
}

void frmHelpSearch::Form_Load() {
    isSelectOk = false;
    lblCaption->setText(m_caption);
    if (std::optional<Recordset> rs = Load_GridRecord()) {
        SetDataSource(gridRecord, *rs);
        rs->Close();
    }
    // The fixed column, then the code and a description about four and a half times as wide.
    gridRecord->setColumnWidth(0, ColumnPixels(gridRecord, 250));
    gridRecord->setColumnWidth(kCodeColumn, ColumnPixels(gridRecord, 1000));
    gridRecord->setColumnWidth(kDescriptionColumn, ColumnPixels(gridRecord, 4500));
    FitColumnsToContent(gridRecord);
    txtSearch->setText(m_searchString.toUpper());
    FindInGrid();  // also for a text the box already held
    txtSearch->setFocus();
}

void frmHelpSearch::ResetControls() {
    const QSignalBlocker block(txtSearch);
    txtSearch->clear();
    lblCaption->clear();
    designGrid();
}

void frmHelpSearch::selectRow(int row) {
    // The grid selects whole rows: the code cell current, the selection to the last column.
    gridRecord->setCurrentCell(row, kCodeColumn);
    gridRecord->scrollTo(gridRecord->model()->index(row, kCodeColumn), QAbstractItemView::PositionAtTop);
}

void frmHelpSearch::FindInGrid() {
    const QString pattern = txtSearch->text().toUpper() + '*';
    const int row = FindRow(0, gridRecord->rowCount() - 1, [this](int r) {
        const QTableWidgetItem* item = gridRecord->item(r, kDescriptionColumn);
        return TrimUpper(item ? item->text() : QString());
    }, pattern);
    if (row >= 0) selectRow(row);
}

void frmHelpSearch::cmdSelect_Click() {
    if (gridRecord->rowCount() == 0) return;
    const int row = gridRecord->currentRow() >= 0 ? gridRecord->currentRow() : 0;
    const QTableWidgetItem* code = gridRecord->item(row, kCodeColumn);
    const QTableWidgetItem* description = gridRecord->item(row, kDescriptionColumn);
    m_code = TrimUpper(code ? code->text() : QString());
    m_description = TrimUpper(description ? description->text() : QString());
    isSelectOk = true;
    Unload();
}

void frmHelpSearch::cmdCancel_Click() {
    isSelectOk = false;
    Unload();
}

bool frmHelpSearch::PreviewKey(QObject* target, QKeyEvent* key) {
    const int code = key->key();
    if (target == txtSearch) {
        if (code == Qt::Key_Return || code == Qt::Key_Enter) {
            cmdSelect_Click();
            return true;
        }
        if (code == Qt::Key_Down) {
            gridRecord->setFocus();
            if (gridRecord->rowCount() > 0) selectRow(gridRecord->currentRow() >= 0 ? gridRecord->currentRow() : 0);
            return true;
        }
    } else if (target == gridRecord) {
        if ((code == Qt::Key_Up || code == Qt::Key_PageUp) && gridRecord->currentRow() <= 0) {
            txtSearch->setFocus();
            return true;
        }
    }
    return PickerWindow::PreviewKey(target, key);
}

}  // namespace ar
