#include "GridPickerWindow.h"
#include "shell/WindowHeading.h"
#include "shell/GridColumns.h"

#include "GridDataSource.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/Twips.h"

#include <QGridLayout>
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

QString WordCapitals(const QString& text) {
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            c = c.toUpper();
            wordStart = false;
        }
    }
    return out;
}

GridPickerWindow::GridPickerWindow(const QString& name, const QString& selectCaption) {
    setObjectName(name);
    lblSTitle = new QLabel(this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    QFont titleFont = lblSTitle->font();
    titleFont.setPointSize(titleFont.pointSize() + 6);
    titleFont.setBold(true);
    lblSTitle->setFont(titleFont);
    lblSTitle->setStyleSheet(QStringLiteral("color: #000080;"));
    lblHospital = new QLabel(this);
    lblHospital->setObjectName(QStringLiteral("lblHospital"));

    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));

    fraDispWinFrame = new QGroupBox(QStringLiteral("Records List"), this);
    fraDispWinFrame->setObjectName(QStringLiteral("fraDispWinFrame"));
    grdDispWindow = new QTableWidget(fraDispWinFrame);
    grdDispWindow->setObjectName(QStringLiteral("grdDispWindow"));
    PrepareListGrid(grdDispWindow);

    cmdSelect = new QPushButton(selectCaption, this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    connect(cmdSelect, &QPushButton::clicked, this, [this] { Pick(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(txtSearchStr, &QLineEdit::textChanged, this, [this] { txtSearchStr_Change(); });
    connect(grdDispWindow, &QTableWidget::currentCellChanged, this, [this](int row, int column, int oldRow, int oldColumn) {
        if (!m_filling && (row != oldRow || column != oldColumn)) CopyCurrentRowToSearchBox();
    });
    SetList(grdDispWindow);
}

QString GridPickerWindow::BuildStatement(const QString& query, const QString& text) {
    QString sql = query;
    sql.replace(QStringLiteral("##"), EscapeQuotes(text), Qt::CaseSensitive);
    return sql;
}

QString GridPickerWindow::GridText(int row, int column) const {
    const QTableWidgetItem* item = row >= 1 ? grdDispWindow->item(row - 1, column) : nullptr;
    if (row == 0) {
        const QTableWidgetItem* heading = grdDispWindow->horizontalHeaderItem(column);
        return heading ? heading->text() : QString();
    }
    return item ? item->text() : QString();
}

int GridPickerWindow::FillGrid(const QString& text) {
    Recordset rs = SQLConnection()->Execute(BuildStatement(m_query, text));
    m_filling = true;
    SetDataSource(grdDispWindow, rs);
    m_dataRows = rs.RecordCount();
    if (m_dataRows == 0 && BlankRowWhenEmpty()) grdDispWindow->setRowCount(1);
    FitColumnsToContent(grdDispWindow);
    cmdSelect->setEnabled(m_dataRows > 0);
    m_filling = false;
    rs.Close();
    return m_dataRows;
}

QLabel* GridPickerWindow::AddTitledHeading(QVBoxLayout* layout, const QString& title) {
    auto* heading = new QGridLayout();
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("lblTitle"));
    PlaceHeading(heading, 0, 0, label, lblSTitle);
    heading->addWidget(lblHospital, 1, 0);
    layout->addLayout(heading);
    return label;
}

void GridPickerWindow::SetCurrentRow(int row, int column) {
    if (row < 1 || row > grdDispWindow->rowCount()) return;
    m_filling = true;
    // Whole rows are selected: the current cell highlights its row.
    grdDispWindow->setCurrentCell(row - 1, column);
    m_filling = false;
}

void GridPickerWindow::SetColumnWidths(std::initializer_list<int> twips) {
    int column = 0;
    for (int width : twips) {
        if (column >= grdDispWindow->columnCount()) break;
        // 0 hides the column; a negative width keeps the grid's default.
        grdDispWindow->setColumnHidden(column, width == 0);
        if (width > 0) grdDispWindow->setColumnWidth(column, ColumnPixels(grdDispWindow, width));
        ++column;
    }
    FitColumnsToContent(grdDispWindow);
}

void GridPickerWindow::Form_Load() { m_valid = false; }

void GridPickerWindow::Form_Activate() { txtSearchStr->setFocus(); }

void GridPickerWindow::ResetControls() {
    {
        const QSignalBlocker block(txtSearchStr);
        txtSearchStr->clear();
    }
    m_filling = true;
    grdDispWindow->clear();
    grdDispWindow->setRowCount(0);
    grdDispWindow->setColumnCount(0);
    m_filling = false;
    m_dataRows = 0;
    cmdSelect->setEnabled(true);
    lblSTitle->clear();
    lblHospital->clear();
    setWindowTitle(QString());
    m_typed = false;
}

void GridPickerWindow::txtSearchStr_Change() {
    if (!m_typed) return;
    try {
        SearchTextTyped(txtSearchStr->text());
    } catch (const DbError& e) {
        // A list that cannot be read while typing is told; the rows listed before stay.
        ui().MsgBox(e.Description(), vbCritical);
    }
    m_typed = false;
}

void GridPickerWindow::CopyCurrentRowToSearchBox() {
    // The copy shows where the user stands; it is no search of its own.
    m_typed = false;
    const int row = grdDispWindow->currentRow() + 1;
    if (row < 1 || row > m_dataRows) return;
    txtSearchStr->setText(GridText(row, 1));
}

void GridPickerWindow::Pick() {
    if (!cmdSelect->isEnabled()) return;
    const int row = grdDispWindow->currentRow() + 1;
    if (row < 1 || row > m_dataRows) {  // the heading row is no choice: said, never silent
        ui().MsgBox(QStringLiteral("Please select a row from the list, or Cancel."), vbInformation);
        return;
    }
    Choose(row);
    m_valid = true;
    Unload();
}

void GridPickerWindow::Cancel() {
    m_valid = false;
    Unload();
}

bool GridPickerWindow::PreviewKey(QObject* target, QKeyEvent* key) {
    if (target == txtSearchStr) {
        switch (key->key()) {
        case Qt::Key_Down:
            grdDispWindow->setFocus();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Pick();
            return true;
        case Qt::Key_Escape:
            break;
        default:
            m_typed = true;
            return false;
        }
    }
    return PickerWindow::PreviewKey(target, key);
}

bool GridPickerWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        if (watched == txtSearchStr) SelectAllText(txtSearchStr);
        else if (watched == grdDispWindow && CopiesOnFocus() && cmdSelect->isEnabled()) CopyCurrentRowToSearchBox();
    }
    return PickerWindow::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------------------
// The grid pickers that count their rows

void CountedGridPickerWindow::LayOutListAndTotal(QVBoxLayout* layout) {
    layout->addWidget(txtSearchStr);
    auto* frameLayout = new QVBoxLayout(fraDispWinFrame);
    frameLayout->addWidget(grdDispWindow);
    layout->addWidget(fraDispWinFrame, 1);

    auto* bottom = new QHBoxLayout();
    lblTotalCap = new QLabel(QStringLiteral("Total Records:"), this);
    lblTotalCap->setObjectName(QStringLiteral("lblTotalCap"));
    lblTotal = new QLabel(QStringLiteral("0"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    bottom->addWidget(lblTotalCap);
    bottom->addWidget(lblTotal);
    bottom->addStretch();
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdCancel);
    layout->addLayout(bottom);

    InstallKeyPreview();
    KeyRules upperCase;
    upperCase.upperCase = true;
    InstallKeyFilter(txtSearchStr, upperCase);
}

void CountedGridPickerWindow::ListCriteria() {
    lblTotal->setText(QString::number(FillGrid(m_criteria)));
    SetCurrentRow(1);
}

void CountedGridPickerWindow::ResetControls() {
    GridPickerWindow::ResetControls();
    lblTotal->setText(QStringLiteral("0"));
}

void CountedGridPickerWindow::SearchTextTyped(const QString& text) {
    m_criteria = text;
    ListCriteria();
}

}  // namespace ar
