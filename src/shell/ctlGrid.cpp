#include "shell/ctlGrid.h"
#include "GridColumns.h"
#include "ModKeys.h"
#include "NumberBox.h"
#include "TextBox.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "shell/Twips.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QColor>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ar {

namespace {

constexpr int kDefaultColWidthPx = 64;
constexpr int kGeneralAlignment = 0;  // text to the left, numbers to the right

VbError invalidRow() { return VbError(30009, QStringLiteral("Invalid Row value")); }
VbError invalidCol() { return VbError(30010, QStringLiteral("Invalid Col value")); }
VbError subscriptOutOfRange() { return VbError(9, QStringLiteral("Subscript out of range")); }

// What a committed entry becomes in its cell: amounts in the workstation's number format,
// dates as "MM/dd/yyyy", anything else as typed.
QString storedText(const QString& text, qint32 filter) {
    if (filter == ctlGrid::FilterSigned || filter == ctlGrid::FilterUnsigned)
        if (const std::optional<QString> plain = TypedNumberText(text); plain && !text.trimmed().isEmpty())
            return vb::FormatNumber(*plain);
    if (filter == ctlGrid::FilterDate && vb::IsDate(text))
        return vb::CDate(text).date().toString(QStringLiteral("MM/dd/yyyy"));
    return text;
}

// Keys a filter lets through; the others are dropped. A column of figures takes every key.
bool filterAccepts(qint32 filter, QChar ch, bool textHasPoint) {
    switch (filter) {
    case ctlGrid::FilterDate:
        return QStringLiteral("1234567890/").contains(ch);
    default:
        return true;
    }
}

}  // namespace

// Sees every event of the program while the grid's entry box is open, so that a button or
// shortcut of the grid's window, which acts without taking the focus from the box (a
// shortcut clicks its button where the focus is; a button that takes no focus leaves it
// there), finds the open entry taken first. A filter apart from the grid's own, so that
// the grid's controls never see their events twice.
class GridWindowWatch : public QObject {
public:
    GridWindowWatch(ctlGrid* grid, bool (ctlGrid::*handler)(QObject*, QEvent*)) : QObject(grid), m_grid(grid), m_handler(handler) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return (m_grid->*m_handler)(watched, event); }

private:
    ctlGrid* m_grid;
    bool (ctlGrid::*m_handler)(QObject*, QEvent*);
};

// All cells of the grid, the fixed row 0 and column 0 included. The view shows row 0 in
// its horizontal header and column 0 in its vertical header, so both stay in place while
// the data scrolls; view row r is grid row r + 1 and view column c is grid column c + 1.
class GridModel : public QAbstractTableModel {
public:
    GridModel(QObject* parent, int rows, int cols) : QAbstractTableModel(parent) {
        m_align.resize(cols, kGeneralAlignment);
        m_cells.resize(rows, QVector<Cell>(cols));
    }

    int rows() const { return int(m_cells.size()); }
    int cols() const { return int(m_align.size()); }
    const QString& text(int row, int col) const { return m_cells[row][col].text; }

    void setText(int row, int col, const QString& text) {
        m_cells[row][col].text = text;
        cellChanged(row, col);
    }

    void setBack(int row, int fromCol, const QColor& color) {
        for (int c = fromCol; c < cols(); ++c) m_cells[row][c].back = color;
        if (row >= 1 && cols() > 1) emit dataChanged(index(row - 1, 0), index(row - 1, cols() - 2));
    }

    void setAlignment(int col, int alignment) {
        m_align[col] = alignment;
        if (col >= 1) emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        if (col >= 1 && rows() > 1) emit dataChanged(index(0, col - 1), index(rows() - 2, col - 1));
    }

    void setRows(int count) {
        if (count > rows()) {
            beginInsertRows({}, rows() - 1, count - 2);
            m_cells.resize(count, QVector<Cell>(cols()));
            endInsertRows();
        } else if (count < rows()) {
            beginRemoveRows({}, count - 1, rows() - 2);
            m_cells.resize(count);
            endRemoveRows();
        }
    }

    void setCols(int count) {
        if (count > cols()) {
            beginInsertColumns({}, cols() - 1, count - 2);
            for (auto& row : m_cells) row.resize(count);
            m_align.resize(count, kGeneralAlignment);
            endInsertColumns();
        } else if (count < cols()) {
            beginRemoveColumns({}, count - 1, cols() - 2);
            for (auto& row : m_cells) row.resize(count);
            m_align.resize(count);
            endRemoveColumns();
        }
    }

    void removeGridRow(int row) {
        beginRemoveRows({}, row - 1, row - 1);
        m_cells.removeAt(row);
        endRemoveRows();
    }

    // Empties the texts of columns 1 to the last of a row.
    void clearRow(int row) {
        for (int c = 1; c < cols(); ++c) m_cells[row][c].text.clear();
        if (row >= 1 && cols() > 1) emit dataChanged(index(row - 1, 0), index(row - 1, cols() - 2));
    }

    // Appends a row, moves the texts of columns 1 to the last from `row` on one row down
    // and empties `row`. Column 0 and the colours stay where they are.
    void insertTextRow(int row) {
        setRows(rows() + 1);
        for (int r = rows() - 2; r >= row; --r)
            for (int c = 1; c < cols(); ++c) m_cells[r + 1][c].text = m_cells[r][c].text;
        clearRow(row);
        if (cols() > 1) emit dataChanged(index(row - 1, 0), index(rows() - 2, cols() - 2));
    }

    void numberRows(int from) {
        for (int r = std::max(from, 1); r < rows(); ++r) m_cells[r][0].text = QString::number(r);
        if (from < rows()) emit headerDataChanged(Qt::Vertical, std::max(from, 1) - 1, rows() - 2);
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows() - 1; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols() - 1; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const Cell& cell = m_cells[index.row() + 1][index.column() + 1];
        switch (role) {
        case Qt::DisplayRole: return cell.text;
        case Qt::BackgroundRole: return cell.back.isValid() ? QVariant(cell.back) : QVariant();
        case Qt::TextAlignmentRole: return alignment(index.column() + 1, cell.text);
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        const bool horizontal = orientation == Qt::Horizontal;
        const int row = horizontal ? 0 : section + 1;
        const int col = horizontal ? section + 1 : 0;
        if (row >= rows() || col >= cols()) return {};
        switch (role) {
        case Qt::DisplayRole: return m_cells[row][col].text;
        case Qt::TextAlignmentRole:
            return horizontal ? alignment(col, QString()) : QVariant(int(Qt::AlignCenter));
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    struct Cell {
        QString text;
        QColor back;
    };

    QVariant alignment(int col, const QString& text) const {
        int a = m_align[col];
        if (a == kGeneralAlignment) a = vb::IsNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
        return int(a | Qt::AlignVCenter);
    }

    void cellChanged(int row, int col) {
        if (row >= 1 && col >= 1) {
            const QModelIndex i = index(row - 1, col - 1);
            emit dataChanged(i, i);
        } else if (row == 0 && col >= 1) {
            emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        } else if (col == 0 && row >= 1) {
            emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
        }
    }

    QVector<QVector<Cell>> m_cells;
    QVector<int> m_align;
};

ctlGrid::ctlGrid(QWidget* parent) : QWidget(parent) {
    m_model = new GridModel(this, 2, 2);

    grdGrid = new QTableView(this);
    grdGrid->setObjectName(QStringLiteral("grdGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdGrid);
    grdGrid->setModel(m_model);
    grdGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    grdGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdGrid->setTabKeyNavigation(false);  // Tab leaves the grid for the window's next control
    grdGrid->setWordWrap(false);
    grdGrid->setCornerButtonEnabled(false);

    const int rowHeight = grdGrid->fontMetrics().height() + 6;
    QHeaderView* hh = grdGrid->horizontalHeader();
    hh->setSectionResizeMode(QHeaderView::Fixed);
    hh->setSectionsClickable(false);
    hh->setHighlightSections(false);
    hh->setMinimumSectionSize(0);
    hh->setDefaultSectionSize(kDefaultColWidthPx);
    QHeaderView* vh = grdGrid->verticalHeader();
    vh->setSectionResizeMode(QHeaderView::Fixed);
    vh->setSectionsClickable(false);
    vh->setHighlightSections(false);
    vh->setMinimumSectionSize(0);
    vh->setDefaultSectionSize(rowHeight);
    vh->setFixedWidth(kDefaultColWidthPx);
    connect(hh, &QHeaderView::sectionResized, this, [this] { placeEntry(); });
    connect(vh, &QHeaderView::sectionResized, this, [this] { placeEntry(); });
    // The room the grid asks for follows its columns and rows.
    for (QHeaderView* header : {hh, vh}) {
        connect(header, &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] { updateGeometry(); });
    }
    // The leading cell of a row picks the row, as a click on one of its locked cells does:
    // the lists of lines to exclude or post are read by their current row.
    vh->viewport()->installEventFilter(this);

    // The corner shows cell (0, 0), the "#" of a numbered grid.
    m_corner = grdGrid->findChild<QAbstractButton*>();
    if (m_corner) {
        m_corner->setFocusPolicy(Qt::NoFocus);
        m_corner->installEventFilter(this);
    }

    // The box and the button live in the viewport, so they scroll with their cell and are
    // clipped by the grid's edges.
    txtEntry = new QLineEdit(grdGrid->viewport());
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    txtEntry->hide();
    txtEntry->installEventFilter(this);

    cmdEntry = new QPushButton(QStringLiteral("..."), grdGrid->viewport());
    cmdEntry->setObjectName(QStringLiteral("cmdEntry"));
    // Pressing it leaves the focus, and the text typed so far, in the box: the host may read
    // that text as the start of its search. Without the proxy the click would hand the focus
    // to the grid, committing and closing the entry before the button saw it.
    cmdEntry->setFocusPolicy(Qt::NoFocus);
    cmdEntry->setFocusProxy(txtEntry);
    cmdEntry->setAutoDefault(false);
    cmdEntry->hide();
    connect(cmdEntry, &QPushButton::clicked, this, &ctlGrid::onBrowseClicked);

    grdGrid->installEventFilter(this);
    grdGrid->viewport()->installEventFilter(this);
    setFocusProxy(grdGrid);
    // The focus events come first, so an entry is stored (or refused, taking the focus
    // back) before the host hears that the grid was left.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!old || !now || !holdsFocus(old) || holdsFocus(now)) return;
        if (holdsFocus(QApplication::focusWidget())) return;
        emit LostFocus();
    });

    connect(grdGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (m_syncing || !current.isValid()) return;
                m_row = current.row() + 1;
                m_col = current.column() + 1;
            });

    const size_t cols = size_t(m_model->cols());
    m_lock.assign(cols, false);
    m_browse.assign(cols, false);
    m_blank.assign(cols, false);
    m_filter.assign(cols, FilterNone);
    m_figure.assign(cols, false);
    m_rule.assign(cols, std::nullopt);
    m_maxLength.assign(cols, 0);
    syncView();
}

bool ctlGrid::holdsFocus(const QWidget* widget) const {
    return widget && (widget == this || isAncestorOf(widget));
}

ctlGrid::~ctlGrid() {
    if (m_swallowClick) qApp->removeEventFilter(this);
    watchWindow(false);
}

// ---- members -------------------------------------------------------------------------

void ctlGrid::ShowEntry(const QString& strShowText) {
    bool cancel = false;
    emit EnterCell(cancel);
    if (cancel) {
        hideEntry();
        return;
    }
    emit FocusEntry();
    hideEntry();
    m_firstFocus = false;
    if (m_row < 1 || m_col < 1 || m_row >= Rows() || m_col >= Cols()) return;
    if (m_lock[size_t(m_col)]) return;

    syncView();
    grdGrid->doItemsLayout();  // a row just appended must be reachable by the scroll bars
    grdGrid->scrollTo(m_model->index(m_row - 1, m_col - 1));
    m_editRow = m_row;
    m_editCol = m_col;
    m_editing = true;
    txtEntry->setFont(grdGrid->font());
    placeEntry();
    SetBoxLength(txtEntry, m_maxLength[size_t(m_col)]);
    const qint32 filter = m_filter[size_t(m_col)];
    SetTakesEveryKey(txtEntry, m_figure[size_t(m_col)] || m_rule[size_t(m_col)] || filter == FilterSigned || filter == FilterUnsigned);
    txtEntry->setText(strShowText.isEmpty() ? m_model->text(m_row, m_col) : strShowText);
    txtEntry->show();
    cmdEntry->setVisible(m_browse[size_t(m_col)]);
    txtEntry->setFocus(Qt::OtherFocusReason);
    txtEntry->selectAll();
    watchWindow(true);
}

int ctlGrid::Cols() const { return m_model->cols(); }

void ctlGrid::SetCols(int value) {
    if (value < 1) throw invalidCol();
    if (m_editing && m_editCol >= value) hideEntry();
    {
        QScopedValueRollback guard(m_syncing, true);
        m_model->setCols(value);
    }
    m_lock.resize(size_t(value), false);
    m_browse.resize(size_t(value), false);
    m_blank.resize(size_t(value), false);
    m_filter.resize(size_t(value), FilterNone);
    m_figure.resize(size_t(value), false);
    m_rule.resize(size_t(value), std::nullopt);
    m_maxLength.resize(size_t(value), 0);
    m_col = std::clamp(m_col, std::min(1, value - 1), value - 1);
    syncView();
}

QSize ctlGrid::sizeHint() const {
    constexpr int kMostRows = 20;
    const QHeaderView* hh = grdGrid->horizontalHeader();
    const QHeaderView* vh = grdGrid->verticalHeader();
    // Read before the grid is first shown too: hidden means hidden by the grid, not unshown.
    int width = vh->isHidden() ? 0 : vh->minimumWidth() == vh->maximumWidth() ? vh->maximumWidth() : vh->sizeHint().width();
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (!grdGrid->isColumnHidden(c)) width += grdGrid->columnWidth(c);
    int height = hh->isHidden() ? 0 : hh->sizeHint().height();
    for (int r = 0, shown = 0; r < m_model->rowCount() && shown < kMostRows; ++r) {
        if (grdGrid->isRowHidden(r)) continue;
        height += grdGrid->rowHeight(r);
        ++shown;
    }
    const int frame = 2 * grdGrid->frameWidth();
    const int bar = grdGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdGrid);
    QSize hint(width + frame + bar, height + frame + bar);
    if (const QScreen* screen = this->screen()) hint = hint.boundedTo(screen->availableSize() * 9 / 10);
    return hint.expandedTo(QSize(kDefaultColWidthPx * 2, vh->defaultSectionSize() * 3));
}

void ctlGrid::SetMinimumLines(int rows) {
    m_minimumLines = std::max(0, rows);
    updateGeometry();
}

QSize ctlGrid::minimumSizeHint() const {
    QSize least = QWidget::minimumSizeHint();
    if (m_minimumLines == 0) return least;
    const QHeaderView* hh = grdGrid->horizontalHeader();
    const int heading = hh->isHidden() ? 0 : hh->sizeHint().height();
    const int frame = 2 * grdGrid->frameWidth();
    const int bar = grdGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdGrid);
    const int height = heading + m_minimumLines * grdGrid->verticalHeader()->defaultSectionSize() + frame + bar;
    return least.expandedTo(QSize(0, height));
}

int ctlGrid::GetColWidth(int intCol) const {
    checkCol(intCol);
    if (intCol == 0) return PixelsToTwips(grdGrid->verticalHeader()->maximumWidth());
    if (grdGrid->isColumnHidden(intCol - 1)) return 0;
    const int px = grdGrid->columnWidth(intCol - 1);
    // The width given, as long as the column still has the pixels it was given for it.
    const int given = size_t(intCol) < m_widthTwips.size() ? m_widthTwips[size_t(intCol)] : -1;
    if (given > 0 && ColumnPixels(grdGrid, given) == px) return given;
    return ColumnTwips(grdGrid, px);
}

void ctlGrid::SetColWidth(int intCol, int intWidth) {
    checkCol(intCol);
    const int px = intWidth < 0 ? kDefaultColWidthPx : ColumnPixels(grdGrid, intWidth);
    if (size_t(intCol) >= m_widthTwips.size()) m_widthTwips.resize(size_t(intCol) + 1, -1);
    m_widthTwips[size_t(intCol)] = intWidth;
    if (intCol == 0) {
        grdGrid->verticalHeader()->setFixedWidth(px);
    } else {
        grdGrid->setColumnHidden(intCol - 1, px == 0);
        if (px > 0) grdGrid->setColumnWidth(intCol - 1, std::max(px, ContentPixels(grdGrid, intCol - 1)));
        grdGrid->horizontalHeader()->setStretchLastSection(true);
    }
    placeEntry();
}

QString ctlGrid::GetText(int intRow, int intCol) const {
    checkRow(intRow);
    checkCol(intCol);
    return m_model->text(intRow, intCol);
}

void ctlGrid::SetText(int intRow, int intCol, const QString& strText) {
    checkRow(intRow);
    checkCol(intCol);
    m_model->setText(intRow, intCol, strText);
    widenToText(intCol, strText);
    if (intRow == 0 && intCol == 0 && m_corner) m_corner->update();
    if (intRow > 0 && rowNumbered()) m_model->setText(intRow, 0, QString::number(intRow));
}

int ctlGrid::Row() const { return m_row; }

void ctlGrid::SetRow(int value) {
    checkRow(value);
    m_row = value;
    syncView();
}

int ctlGrid::Col() const { return m_col; }

void ctlGrid::SetCol(int value) {
    checkCol(value);
    m_col = value;
    syncView();
}

QString ctlGrid::TextEntry() const { return txtEntry->text(); }

void ctlGrid::SetTextEntry(const QString& value) {
    txtEntry->setText(value);
    if (m_browsing) m_entrySetByHost = true;
}

void ctlGrid::SetColumnBrowse(int intCol, bool blnBrowse) {
    if (intCol < 0 || intCol >= Cols()) throw subscriptOutOfRange();
    m_browse[size_t(intCol)] = blnBrowse;
}

void ctlGrid::SetColumnLock(int intCol, bool blnLock) {
    if (intCol < 0 || intCol >= Cols()) throw subscriptOutOfRange();
    m_lock[size_t(intCol)] = blnLock;
}

void ctlGrid::SetColumnFilter(int intCol, qint32 intFilter) {
    if (intCol < 0 || intCol >= Cols()) throw subscriptOutOfRange();
    m_filter[size_t(intCol)] = intFilter;
}

void ctlGrid::SetColumnFigure(int intCol, bool blnFigure) {
    if (intCol < 0 || intCol >= Cols()) throw subscriptOutOfRange();
    m_figure[size_t(intCol)] = blnFigure;
}

std::optional<NumberRule> ctlGrid::ColumnRule(int intCol) const {
    checkCol(intCol);
    if (m_rule[size_t(intCol)]) return m_rule[size_t(intCol)];
    const qint32 filter = m_filter[size_t(intCol)];
    if (filter != FilterSigned && filter != FilterUnsigned) return std::nullopt;
    NumberRule rule = AmountCellRule();
    rule.negativeAllowed = filter == FilterSigned;
    return rule;
}

bool GridFiguresAccepted(std::initializer_list<ctlGrid*> grids) {
    for (ctlGrid* grid : grids) {
        const QString refusal = grid->StoredFiguresRefusal();
        if (refusal.isEmpty()) continue;
        ui().MsgBox(refusal, vbExclamation);
        if (grid->Enabled()) {
            grid->setFocus(Qt::OtherFocusReason);
            grid->ShowEntry();
        }
        return false;
    }
    return true;
}

QString ctlGrid::StoredFiguresRefusal() {
    for (int row = 1; row < Rows(); ++row) {
        for (int col = 1; col < Cols(); ++col) {
            const std::optional<NumberRule> rule = ColumnRule(col);
            if (!rule) continue;
            const QString heading = m_model->text(0, col).trimmed();
            const QString refusal =
                NumberRefusal(m_model->text(row, col), heading.isEmpty() ? QStringLiteral("this column") : heading, *rule);
            if (refusal.isEmpty()) continue;
            SetRow(row);
            SetCol(col);
            return refusal;
        }
    }
    return {};
}

bool ctlGrid::ColumnLocked(int intCol) const {
    checkCol(intCol);
    return m_lock[size_t(intCol)];
}

void ctlGrid::SetColumnRule(int intCol, const NumberRule& rule) {
    if (intCol < 0 || intCol >= Cols()) throw subscriptOutOfRange();
    m_rule[size_t(intCol)] = rule;
}

void ctlGrid::SetColumnMaxLength(int intCol, int intLength) {
    if (intCol < 0 || intCol >= Cols()) throw subscriptOutOfRange();
    m_maxLength[size_t(intCol)] = std::max(0, intLength);
}

int ctlGrid::Rows() const { return m_model->rows(); }

void ctlGrid::SetRows(int value) {
    if (value < 1) throw invalidRow();
    if (m_editing && m_editRow >= value) hideEntry();
    {
        QScopedValueRollback guard(m_syncing, true);
        m_model->setRows(value);
    }
    m_row = std::clamp(m_row, std::min(1, value - 1), value - 1);
    syncView();
}

void ctlGrid::Refresh() {
    grdGrid->viewport()->update();
    grdGrid->horizontalHeader()->viewport()->update();
    grdGrid->verticalHeader()->viewport()->update();
    if (m_corner) m_corner->update();
}

qint32 ctlGrid::CellHeight() const {
    const int px = m_row == 0 ? grdGrid->horizontalHeader()->height() : grdGrid->rowHeight(m_row - 1);
    return PixelsToTwips(px);
}

bool ctlGrid::RowIsVisible(int Index) const {
    checkRow(Index);
    if (Index == 0) return true;
    if (grdGrid->isRowHidden(Index - 1)) return false;
    const int top = grdGrid->rowViewportPosition(Index - 1);
    return top + grdGrid->rowHeight(Index - 1) > 0 && top < grdGrid->viewport()->height();
}

qint32 ctlGrid::ColPos(int Index) const {
    checkCol(Index);
    if (Index == 0) return PixelsToTwips(grdGrid->verticalHeader()->x());
    return PixelsToTwips(grdGrid->viewport()->x() + grdGrid->columnViewportPosition(Index - 1));
}

qint32 ctlGrid::RowPos(int Index) const {
    checkRow(Index);
    if (Index == 0) return PixelsToTwips(grdGrid->horizontalHeader()->y());
    return PixelsToTwips(grdGrid->viewport()->y() + grdGrid->rowViewportPosition(Index - 1));
}

QString ctlGrid::FormatString() const { return m_formatString; }

void ctlGrid::SetFormatString(const QString& value) {
    m_formatString = value;
    const int semicolon = value.indexOf(u';');
    const QString titles = semicolon < 0 ? value : value.left(semicolon);
    const QString rowTitles = semicolon < 0 ? QString() : value.mid(semicolon + 1);

    if (!titles.isEmpty()) {
        const QStringList items = titles.split(u'|');
        if (items.size() > Cols()) SetCols(int(items.size()));
        for (int c = 0; c < items.size(); ++c) {
            QString text = items[c];
            int alignment = kGeneralAlignment;
            if (!text.isEmpty()) {
                const QChar code = text.front();
                if (code == u'<') alignment = Qt::AlignLeft;
                else if (code == u'^') alignment = Qt::AlignHCenter;
                else if (code == u'>') alignment = Qt::AlignRight;
                if (alignment != kGeneralAlignment) text.remove(0, 1);
            }
            m_model->setAlignment(c, alignment);
            m_model->setText(0, c, text);
            if (!text.isEmpty())
                SetColWidth(c, PixelsToTwips(grdGrid->fontMetrics().horizontalAdvance(text) + 12));
        }
    }
    if (!rowTitles.isEmpty()) {
        const QStringList items = rowTitles.split(u'|');
        if (items.size() > Rows()) SetRows(int(items.size()));
        for (int r = 0; r < items.size(); ++r) m_model->setText(r, 0, items[r]);
    }
    if (m_corner) m_corner->update();
}

void ctlGrid::ValidateBlank(int intCol, bool blnAllow) {
    if (intCol < 0 || intCol >= Cols()) throw subscriptOutOfRange();
    m_blank[size_t(intCol)] = blnAllow;
}

void ctlGrid::RemoveRow(int intRow) {
    hideEntry();
    checkRow(intRow);
    if (intRow < 1) throw invalidRow();  // the heading row stays
    if (intRow == Rows() - 1) {
        // The last row is emptied rather than removed, so the grid keeps a row to type in.
        m_model->clearRow(intRow);
        return;
    }
    {
        QScopedValueRollback guard(m_syncing, true);
        m_model->removeGridRow(intRow);
    }
    if (rowNumbered()) m_model->numberRows(1);
    if (m_row > intRow) --m_row;
    m_row = std::min(m_row, Rows() - 1);
    syncView();
}

bool ctlGrid::Enabled() const { return grdGrid->isEnabledTo(this); }

void ctlGrid::SetEnabled(bool value) {
    if (!value && m_editing) cancelEntry();
    QScopedValueRollback guard(m_internalFocus, true);
    grdGrid->setEnabled(value);
    txtEntry->setEnabled(value);
    cmdEntry->setEnabled(value);
}

void ctlGrid::SetNextColumn(int Index) { m_nextCol = Index; }

void ctlGrid::SetFixedRows(bool blnFixed) { m_fixedRows = blnFixed; }

void ctlGrid::SetEmptyCellStartsRow(bool blnStart) { m_emptyStartsRow = blnStart; }

void ctlGrid::InsertRow(int Index) {
    hideEntry();
    if (Index < 1 || Index > Rows()) throw invalidRow();
    {
        QScopedValueRollback guard(m_syncing, true);
        m_model->insertTextRow(Index);
    }
    // The rows above the new last one keep their numbers; the new last row gets its own.
    if (rowNumbered()) m_model->numberRows(Rows() - 1);
    syncView();
}

void ctlGrid::SetRowBackColor(int intRow, qint32 intColor) {
    if (intRow < 1 || intRow >= Rows()) return;
    hideEntry();
    QColor color;
    const quint32 value = quint32(intColor);
    if (value & 0x80000000u) {
        // A system colour: the few a window would paint a row with.
        switch (value & 0xFFu) {
        case 5: color = grdGrid->palette().color(QPalette::Base); break;          // window background
        case 13: color = grdGrid->palette().color(QPalette::Highlight); break;    // highlight
        case 15: color = grdGrid->palette().color(QPalette::Button); break;       // button face
        case 24: color = grdGrid->palette().color(QPalette::ToolTipBase); break;  // tooltip background
        default: break;                                                           // the grid's own
        }
    } else {
        color = QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    }
    m_model->setBack(intRow, 1, color);
    // Each cell of the row was made current in turn, so the row's last cell stays current.
    if (Cols() > 1) {
        m_row = intRow;
        m_col = Cols() - 1;
        syncView();
    }
}

// ---- helpers -------------------------------------------------------------------------

void ctlGrid::checkRow(int row) const {
    if (row < 0 || row >= Rows()) throw invalidRow();
}

void ctlGrid::checkCol(int col) const {
    if (col < 0 || col >= Cols()) throw invalidCol();
}

bool ctlGrid::rowNumbered() const { return m_model->text(0, 0) == QLatin1String("#"); }

void ctlGrid::syncView() {
    if (m_row < 1 || m_col < 1 || m_row >= Rows() || m_col >= Cols()) return;
    QScopedValueRollback guard(m_syncing, true);
    grdGrid->setCurrentIndex(m_model->index(m_row - 1, m_col - 1));
}

void ctlGrid::placeEntry() {
    if (!m_editing) return;
    const QRect cell = grdGrid->visualRect(m_model->index(m_editRow - 1, m_editCol - 1));
    if (m_browse[size_t(m_editCol)]) {
        const int buttonWidth =
            std::min(cell.width(), cmdEntry->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 10);
        txtEntry->setGeometry(cell.x(), cell.y(), cell.width() - buttonWidth, cell.height());
        cmdEntry->setGeometry(cell.x() + cell.width() - buttonWidth, cell.y(), buttonWidth, cell.height());
    } else {
        txtEntry->setGeometry(cell);
    }
}

// Closes the box without storing anything. When it had the focus, the grid takes it, so
// the focus never wanders to another control of the window on the way.
void ctlGrid::hideEntry() {
    m_editing = false;
    watchWindow(false);
    QWidget* focus = window()->focusWidget();
    if (focus == txtEntry || focus == cmdEntry) {
        QScopedValueRollback guard(m_internalFocus, true);
        grdGrid->setFocus(Qt::OtherFocusReason);
    }
    txtEntry->hide();
    cmdEntry->hide();
}

void ctlGrid::cancelEntry() {
    hideEntry();
    txtEntry->clear();
}

// Closing the window the grid is in (by Esc, which never moves the focus out of the box,
// or by the program) drops an entry still open, unchecked, as Close or Cancel drops it:
// a window shown again, which is the same window, then never finds last time's box over
// one of its cells. Its next first focus opens the box again, as the first showing did.
// A page of the window hidden, or the window minimised, leaves the entry as it is.
void ctlGrid::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous() || WindowOf(this)->isVisible()) return;
    if (m_editing) cancelEntry();
    m_nextCol = -1;
    m_advancePending = false;
    m_firstFocus = true;
}

ctlGrid::Commit ctlGrid::commitEntry() {
    if (!m_editing) return Commit::Stored;
    if (m_validating) return Commit::Refused;
    const int row = m_editRow;
    const int col = m_editCol;
    // A number column takes a number only: text pasted into it that is not one is refused
    // here, naming the column, before the host could read it as 0. The cell keeps the number
    // with two decimals: a third is refused aloud rather than rounded away unseen.
    if (const std::optional<NumberRule> columnRule = ColumnRule(col)) {
        const NumberRule& rule = *columnRule;
        const QString heading = m_model->text(0, col).trimmed();
        const QString refusal = NumberRefusal(txtEntry->text(), heading.isEmpty() ? QStringLiteral("this column") : heading, rule);
        if (!refusal.isEmpty()) {
            QScopedValueRollback guard(m_validating, true);
            ui().MsgBox(refusal, vbExclamation);
            return m_editing ? Commit::Refused : Commit::Closed;
        }
    }
    if (!txtEntry->text().isEmpty() || m_blank[size_t(col)]) {
        bool cancel = false;
        {
            QScopedValueRollback guard(m_validating, true);
            emit ValidateEntry(cancel);
        }
        // A host that closed the entry or changed the rows while validating has taken over.
        if (!m_editing) return Commit::Closed;
        if (cancel) return Commit::Refused;
    }
    m_model->setText(row, col, storedText(txtEntry->text(), m_filter[size_t(col)]));
    widenToText(col, m_model->text(row, col));
    m_editing = false;
    txtEntry->clear();
    emit AfterValidate();
    return Commit::Stored;
}

// A click on the grid, or what the grid's first focus and Enter stand in for.
void ctlGrid::clickGrid() {
    if (m_advancePending) {
        m_advancePending = false;
        advance();
    }
    ShowEntry();
}

bool ctlGrid::anyColumnUnlocked() const {
    for (int c = 1; c < Cols(); ++c)
        if (!m_lock[size_t(c)]) return true;
    return false;
}

void ctlGrid::advance() {
    int col = m_nextCol != -1 ? m_nextCol - 1 : m_col;
    m_nextCol = -1;
    int row = m_row;
    // With no column left to enter (a host may lock them while the cursor moves), stay
    // rather than append rows for ever.
    while (anyColumnUnlocked()) {
        const int last = Cols() - 1;
        do {
            if (col >= last) {
                if (row >= Rows() - 1) {
                    if (m_fixedRows) {
                        syncView();
                        emit RowLimit();
                        return;
                    }
                    appendRow();
                }
                ++row;
                col = 1;
            } else {
                col = std::max(col + 1, 1);
            }
        } while (m_lock[size_t(col)]);
        m_row = row;
        m_col = col;
        syncView();
        bool cancel = false;
        emit EnterCell(cancel);
        if (!cancel) return;
        row = m_row;
        col = m_col;
    }
}

void ctlGrid::appendRow() {
    {
        QScopedValueRollback guard(m_syncing, true);
        m_model->setRows(Rows() + 1);
    }
    if (rowNumbered()) m_model->numberRows(Rows() - 1);
}

// Makes a cell current and opens the box there, as moving onto it with a key does.
void ctlGrid::moveTo(int row, int col) {
    if (Rows() > 1) m_row = std::clamp(row, 1, Rows() - 1);
    if (Cols() > 1) m_col = std::clamp(col, 1, Cols() - 1);
    startRowOnEmptyCell();
    syncView();
    ShowEntry();
}

void ctlGrid::startRowOnEmptyCell() {
    if (m_emptyStartsRow && Cols() > 1 && m_row >= 1 && m_row < Rows() && m_model->text(m_row, m_col).isEmpty()) m_col = 1;
}

void ctlGrid::onEnterKey() {
    Commit result;
    {
        QScopedValueRollback guard(m_enterCommit, true);
        result = commitEntry();
    }
    if (result != Commit::Stored) return;
    m_advancePending = true;
    hideEntry();
    clickGrid();
}

void ctlGrid::onBrowseClicked() {
    if (!m_editing) return;
    m_entrySetByHost = false;
    {
        QScopedValueRollback guard(m_browsing, true);
        emit Browse();
    }
    // A pick the host put into the box is shown and still has to be committed; otherwise
    // the box shows the cell, where a host may have written its pick with SetText.
    ShowEntry(m_entrySetByHost ? txtEntry->text() : QString());
}

// The focus went elsewhere while the host refused the entry: bring it back before the
// other control acts on the click that took it.
void ctlGrid::refuseLeaving(bool swallowClick) {
    {
        QScopedValueRollback guard(m_internalFocus, true);
        txtEntry->setFocus(Qt::OtherFocusReason);
    }
    if (swallowClick && !m_swallowClick) {
        m_swallowClick = true;
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (!m_swallowClick) return;
            m_swallowClick = false;
            qApp->removeEventFilter(this);
        });
    }
}

bool ctlGrid::filterEntryKey(QKeyEvent* key) {
    if (!m_editing) return false;
    const qint32 filter = m_filter[size_t(m_editCol)];
    if (filter < FilterUpperCase || filter > FilterDate) return false;
    // A column of figures takes every key: a key dropped here would make another figure of
    // the rest ("1,2" read 12, "(100.00)" 100.00). The number rule judges the whole text
    // when the entry is stored.
    if (filter == FilterSigned || filter == FilterUnsigned) return false;
    const QString typed = key->text();
    if (typed.isEmpty()) return false;
    QString kept;
    // A point already in the text counts unless it is selected, as the typing replaces it.
    QString remaining = txtEntry->text();
    if (txtEntry->hasSelectedText()) remaining.remove(txtEntry->selectionStart(), txtEntry->selectedText().size());
    bool hasPoint = remaining.contains(u'.');
    for (const QChar ch : typed) {
        if (ch.unicode() <= 32 || !ch.isPrint()) {
            kept += ch;
        } else if (filter == FilterUpperCase) {
            kept += QString(ch).toUpper();
        } else if (filterAccepts(filter, ch, hasPoint)) {
            kept += ch;
            hasPoint = hasPoint || ch == u'.';
        }
    }
    if (kept == typed) return false;  // the box handles the key itself
    if (!kept.isEmpty()) txtEntry->insert(kept);
    return true;
}

bool ctlGrid::gridKey(QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) return false;
    const int cols = Cols();
    auto visibleCol = [&](int from, int step) {
        for (int c = from; c >= 1 && c < cols; c += step)
            if (!grdGrid->isColumnHidden(c - 1)) return c;
        return m_col;
    };
    const int vh = grdGrid->verticalHeader()->defaultSectionSize();
    const int page = std::max(1, grdGrid->viewport()->height() / std::max(1, vh) - 1);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        clickGrid();
        return true;
    case Qt::Key_Up: moveTo(m_row - 1, m_col); return true;
    case Qt::Key_Down: moveTo(m_row + 1, m_col); return true;
    case Qt::Key_PageUp: moveTo(m_row - page, m_col); return true;
    case Qt::Key_PageDown: moveTo(m_row + page, m_col); return true;
    case Qt::Key_Left: moveTo(m_row, visibleCol(m_col - 1, -1)); return true;
    case Qt::Key_Right: moveTo(m_row, visibleCol(m_col + 1, 1)); return true;
    case Qt::Key_Home: moveTo(m_row, visibleCol(1, 1)); return true;
    case Qt::Key_End: moveTo(m_row, visibleCol(cols - 1, -1)); return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_F2:
        clickGrid();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.front().isPrint()) return false;
    // Typing on a cell opens the box there, and what was typed goes into it.
    clickGrid();
    if (m_editing && txtEntry->isVisible()) {
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), text);
        QCoreApplication::sendEvent(txtEntry, &copy);
    }
    return true;
}

bool ctlGrid::storeEntryBeforeClick() {
    if (!m_editing) return true;
    const Commit result = commitEntry();
    if (result == Commit::Refused) {
        refuseLeaving(false);
        return false;
    }
    if (result == Commit::Stored) hideEntry();
    return true;
}

void ctlGrid::watchWindow(bool watch) {
    if (watch == m_watchingWindow) return;
    m_watchingWindow = watch;
    if (!m_windowWatch) m_windowWatch = new GridWindowWatch(this, &ctlGrid::entryBeforeWindowAction);
    if (watch) qApp->installEventFilter(m_windowWatch);
    else qApp->removeEventFilter(m_windowWatch);
}

// A button or shortcut of the grid's window is about to act while the entry box is open:
// the entry is taken first, by the same check as any other way out of the box, so that a
// Save pressed by its shortcut (or a button that takes no focus) saves what the box shows.
// A refused entry keeps the box, and the button or shortcut does nothing. A leaving button
// (Close, Cancel) drops the entry unchecked, as a click on it does.
bool ctlGrid::entryBeforeWindowAction(QObject* watched, QEvent* event) {
    if (!m_editing) {
        // The box was closed by a way that does not pass here: nothing more to watch.
        watchWindow(false);
        return false;
    }
    const QEvent::Type type = event->type();
    QWidget* acting = nullptr;
    if (type == QEvent::Shortcut) {
        acting = qobject_cast<QWidget*>(watched);
        if (!acting && watched->parent()) acting = qobject_cast<QWidget*>(watched->parent());
    } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        acting = qobject_cast<QAbstractButton*>(watched);
    }
    if (!acting || m_validating || m_swallowClick || holdsFocus(acting) || !acting->isEnabled()) return false;
    if (WindowOf(acting) != WindowOf(this)) return false;
    if (IsLeavingButton(acting)) {
        cancelEntry();
        return false;
    }
    const Commit result = commitEntry();
    if (result == Commit::Refused) {
        refuseLeaving(false);
        return true;
    }
    if (result == Commit::Stored) hideEntry();
    return false;
}

bool ctlGrid::viewportMouse(QMouseEvent* mouse) {
    if (!grdGrid->isEnabled()) return true;  // filters see the events of a disabled grid too
    if (mouse->type() == QEvent::MouseMove) return mouse->buttons() != Qt::NoButton;
    if (mouse->type() == QEvent::MouseButtonRelease) return true;
    if (mouse->button() != Qt::LeftButton) return true;
    // The click did not take the focus from an open box (an inactive window, say).
    if (!storeEntryBeforeClick()) return true;
    const QModelIndex index = grdGrid->indexAt(mouse->position().toPoint());
    if (!index.isValid()) return true;
    m_row = index.row() + 1;
    m_col = index.column() + 1;
    startRowOnEmptyCell();
    syncView();
    m_firstFocus = false;
    clickGrid();
    return true;
}

void ctlGrid::widenToText(int col, const QString& text) {
    if (col < 1 || text.isEmpty() || grdGrid->isColumnHidden(col - 1)) return;
    const int needed = grdGrid->fontMetrics().horizontalAdvance(text) + 14;
    if (needed > grdGrid->columnWidth(col - 1)) grdGrid->setColumnWidth(col - 1, needed);
}

void ctlGrid::paintCorner() {
    QPainter painter(m_corner);
    QStyleOptionHeader option;
    option.initFrom(m_corner);
    // The corner button is kept disabled (it would select the whole grid); draw it as the
    // headings are drawn.
    if (grdGrid->isEnabled()) {
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Active);
    }
    option.state |= QStyle::State_Raised;
    option.rect = m_corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = m_model->text(0, 0);
    option.textAlignment = Qt::AlignCenter;
    m_corner->style()->drawControl(QStyle::CE_Header, &option, &painter, m_corner);
}

bool ctlGrid::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();

    // Installed on the application only while a refused entry swallows the click that
    // tried to leave it.
    if (m_swallowClick && watched->isWidgetType() && watched != txtEntry
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        m_swallowClick = false;
        qApp->removeEventFilter(this);
        return true;
    }

    if (watched == txtEntry) {
        switch (type) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (mods & ~Qt::ShiftModifier) return false;
                onEnterKey();
                return true;
            case Qt::Key_Escape:
                if (mods != Qt::NoModifier) return false;
                cancelEntry();
                return true;
            case Qt::Key_F1:
                emit KeyDownF1();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down: {
                if (mods != Qt::NoModifier) return false;
                const int target = m_editRow + (key->key() == Qt::Key_Up ? -1 : 1);
                if (!m_editing || target < 1 || target >= Rows()) return true;
                const int col = m_editCol;
                if (commitEntry() != Commit::Stored) return true;
                hideEntry();
                moveTo(target, col);
                return true;
            }
            default:
                if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
                return filterEntryKey(key);
            }
        }
        case QEvent::FocusIn:
            m_nextCol = -1;
            txtEntry->selectAll();
            return false;
        case QEvent::MouseButtonDblClick:
            // The second click of the double-click that opened the box lands on the box
            // itself: it selects the whole value, so that what is typed next replaces it
            // rather than one word of it ("00" of "0.00").
            txtEntry->selectAll();
            return true;
        case QEvent::FocusOut: {
            if (!m_editing || m_internalFocus || m_validating) return false;
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
                || reason == Qt::MenuBarFocusReason)
                return false;
            // Close or Cancel taken by a click: what was typed is dropped unchecked, so that a
            // refused entry never keeps the clerk from leaving. Tab onto such a button (the
            // next control after many a grid) only moves the focus: the entry is stored.
            const bool tabbed = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
            if (!tabbed && IsLeavingButton(QApplication::focusWidget())) {
                cancelEntry();
                return false;
            }
            // The focus left the box for another control: the entry is validated and stored
            // on the way out, or the box takes the focus back.
            const Commit result = commitEntry();
            if (result == Commit::Refused) {
                refuseLeaving(reason == Qt::MouseFocusReason);
                return true;
            }
            if (result == Commit::Stored) hideEntry();
            return false;
        }
        default:
            return false;
        }
    }

    if (watched == grdGrid) {
        if (type == QEvent::KeyPress) return gridKey(static_cast<QKeyEvent*>(event));
        if (type == QEvent::FocusIn && !m_internalFocus) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The grid's first focus opens the box on the current cell; a click does that itself.
            if (m_firstFocus && reason != Qt::MouseFocusReason) {
                m_firstFocus = false;
                clickGrid();
            }
        }
        return false;
    }

    if (watched == grdGrid->viewport()) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return viewportMouse(static_cast<QMouseEvent*>(event));
        case QEvent::Resize:
            placeEntry();
            return false;
        default:
            return false;
        }
    }

    if (watched == grdGrid->verticalHeader()->viewport() && type == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !grdGrid->isEnabled()) return true;
        const int section = grdGrid->verticalHeader()->logicalIndexAt(mouse->position().toPoint());
        if (section < 0 || !storeEntryBeforeClick()) return true;
        m_row = section + 1;
        m_firstFocus = false;
        syncView();
        grdGrid->setFocus(Qt::MouseFocusReason);
        return true;
    }

    if (watched == m_corner && type == QEvent::Paint) {
        paintCorner();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ar
