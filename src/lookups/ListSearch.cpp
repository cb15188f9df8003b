#include "lookups/ListSearch.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "shell/ModKeys.h"
#include "shell/ModText.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTableWidget>

namespace ar {

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

}  // namespace

ListSearch::ListSearch(QTableWidget* grid, int searchColumn, int pageThreshold, int pageStep)
    : m_grid(grid), m_column(searchColumn), m_nameColumn(searchColumn), m_threshold(pageThreshold), m_step(pageStep) {}

int ListSearch::CurrentRow() const { return m_grid->currentRow() < 0 ? 0 : m_grid->currentRow() + 1; }

int ListSearch::Rows() const { return m_grid->rowCount() + 1; }

QString ListSearch::CellText(int row, int column) const {
    if (row < 1 || row > m_grid->rowCount()) return {};
    const QTableWidgetItem* item = m_grid->item(row - 1, column);
    return item ? item->text() : QString();
}

void ListSearch::SelectRow(int row, bool toTop) {
    if (row < 1 || row > m_grid->rowCount()) return;
    const QModelIndex first = m_grid->model()->index(row - 1, 0);
    const QModelIndex last = m_grid->model()->index(row - 1, m_grid->columnCount() - 1);
    m_grid->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_grid->selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    const QRect cell = m_grid->visualRect(first.siblingAtColumn(m_column < m_grid->columnCount() ? m_column : 0));
    const bool visible = m_grid->viewport()->rect().contains(cell.topLeft()) &&
                         m_grid->viewport()->rect().contains(cell.bottomLeft());
    if (toTop || !visible) m_grid->scrollTo(first, QAbstractItemView::PositionAtTop);
}

int ListSearch::FindRow(const QString& text) const {
    for (int row = 1; row <= m_grid->rowCount(); ++row) {
        const QString cell = TrimUpper(CellText(row, m_column));
        if (m_wholeMatch ? cell == text : cell.startsWith(text)) return row;
    }
    return 0;
}

bool ListSearch::SelectFirstMatch(const QString& text) {
    const int row = FindRow(text);
    if (row == 0) return false;
    SelectRow(row, true);
    return true;
}

bool ListSearch::HomeEnd(int key) {
    if (key != Qt::Key_Home && key != Qt::Key_End) return false;
    if (Rows() > 1) SelectRow(key == Qt::Key_Home ? 1 : Rows() - 1, true);
    return true;
}

bool ListSearch::InitialKey(int key, Qt::KeyboardModifiers modifiers) {
    if (key < 48 || key > 90) return false;
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    const QChar c(key);
    if (!c.isLetterOrNumber()) return false;
    for (int row = 1; row <= m_grid->rowCount(); ++row) {
        if (TrimUpper(CellText(row, m_nameColumn)).startsWith(c)) {
            SelectRow(row, true);
            break;
        }
    }
    return true;
}

bool ListSearch::NavigationKey(int key) {
    const int row = CurrentRow();
    const int rows = Rows();
    int target = 0;
    switch (key) {
        case Qt::Key_Down:
            if (row < rows - 1) target = row + 1;
            break;
        case Qt::Key_Up:
            if (row > 2) target = row - 1;
            else if (rows > 1) target = 1;
            break;
        case Qt::Key_PageDown:
            target = row + m_threshold <= rows - 1 ? row + m_step : rows - 1;
            break;
        case Qt::Key_PageUp:
            target = row - m_threshold > 1 ? row - m_step : 1;
            break;
        default:
            return false;
    }
    if (target > 0) SelectRow(target, false);
    return true;
}

bool ListSearch::IsSearchKey(int keyCode) {
    if (keyCode <= 0) return false;
    const QChar c(keyCode);
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ' ' || c == '.' || c == ',';
}

int ListSearch::TypedKey(const QString& before, int keyCode) {
    int key = keyCode;
    key = FilterKey(DigitChars() + LetterChars() + QStringLiteral(",.-/ "), key);
    if (key != 0) key = FilterCommaKey(before, key);
    if (key == 0 || key == kEnter) return key;
    if (IsSearchKey(key)) {
        SelectFirstMatch(before.toUpper() + QChar(key));
    } else if (before.trimmed().size() < 2) {
        SelectRow(1, true);
    } else {
        SelectFirstMatch(before.toUpper());
    }
    return key;
}

int ListSearch::TypeIntoSearchBox(QLineEdit* box, const QKeyEvent* key, bool& consumed) {
    consumed = false;
    int code = 0;
    if (key->key() == Qt::Key_Backspace) code = 8;
    else if (key->key() == Qt::Key_Tab) code = 9;
    else if (!key->text().isEmpty()) code = key->text().at(0).unicode();
    if (code == 0) return 0;
    const int typed = TypedKey(box->text(), code);
    if (typed == 0) {
        consumed = true;
    } else if (typed != 8 && typed != 9) {
        box->insert(QString(QChar(typed)));
        consumed = true;
    }
    return typed;
}

QString ListSearch::RecordLabel() const {
    return "[" + VariantToText(CurrentRow()) + "]" + "  out of  " + "[" + VariantToText(Rows() - 1) + "]";
}

}  // namespace ar
