#pragma once
// The editable grid of the entry windows: a table whose row 0 holds the column titles and
// whose column 0 is a fixed leading column (row numbers when cell (0, 0) reads "#"), with a
// one-line entry box laid over the cell being typed in and, for browse columns, a "..."
// button at the cell's right edge. The host decides what a value means through the events;
// the grid owns placing the box, filtering keys, storing the text and moving on.
//
// Rows and columns count from 0 and include the fixed row and column. Widths, heights and
// positions are in twips. A row or column outside the grid throws VbError ("Invalid Row
// value", "Invalid Col value", "Subscript out of range" for the per-column settings).
//
// The events with a Cancel argument pass it by reference: connect them directly (the
// default for a handler on the window's thread), never queued.
#include "shell/NumberBox.h"

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QTableView;

namespace ar {

class GridModel;

class ctlGrid;

// The check before a save that reads the grids: each grid's StoredFiguresRefusal; the first
// refusal is shown and its grid takes the focus on the refused cell: false then.
bool GridFiguresAccepted(std::initializer_list<ctlGrid*> grids);

class ctlGrid : public QWidget {
    Q_OBJECT

public:
    // Key filters of SetColumnFilter.
    enum : qint32 { FilterNone = 0, FilterUpperCase = 1, FilterSigned = 2, FilterUnsigned = 3, FilterDate = 4 };

    explicit ctlGrid(QWidget* parent = nullptr);
    ~ctlGrid() override;

    // Room for every shown column whole and for the rows (up to twenty), within the screen:
    // a window laid out around the grid opens wide enough to show its lines without scrolling.
    QSize sizeHint() const override;
    // Never less room than the heading and `rows` lines (0, the default: no such floor), so
    // that a window opened before its lines are loaded, or made small, still shows them.
    void SetMinimumLines(int rows);
    QSize minimumSizeHint() const override;

    // Opens the entry box on the current cell, showing strShowText or, when that is empty,
    // the cell's own text.
    void ShowEntry(const QString& strShowText = QString());

    int Cols() const;
    void SetCols(int value);  // keeps the settings of the columns that remain
    int GetColWidth(int intCol) const;
    void SetColWidth(int intCol, int intWidth);  // 0 hides the column
    QString GetText(int intRow, int intCol) const;
    // With "#" in cell (0, 0), writing a cell of a row above 0 also numbers that row.
    void SetText(int intRow, int intCol, const QString& strText);
    int Row() const;
    void SetRow(int value);
    int Col() const;
    void SetCol(int value);
    QString TextEntry() const;
    void SetTextEntry(const QString& value);
    void SetColumnBrowse(int intCol, bool blnBrowse);
    void SetColumnLock(int intCol, bool blnLock);
    void SetColumnFilter(int intCol, qint32 intFilter);
    // A column of figures whose host judges the whole text by the number rule (the Signed
    // and Unsigned filters' columns are such columns already): its entry box takes every key
    // typed, none dropped by a window's key rules, so that "5'" is judged as typed.
    void SetColumnFigure(int intCol, bool blnFigure);
    // A column of figures judged by the grid itself, by `rule`, named in the refusal by its
    // heading: on every way out of the entry box (Enter, Tab, an arrow, a click in the grid
    // or elsewhere, a button or shortcut of the window) the whole text is the figure the
    // rule takes or is refused in the rule's words, the box keeping it; the host's
    // ValidateEntry then sees only a text the rule took. The column takes every key typed.
    void SetColumnRule(int intCol, const NumberRule& rule);
    // The rule the grid judges the column's entries by: the one SetColumnRule gave, or for a
    // column of the Signed or Unsigned filter an amount to the centavo of that sign; none for
    // a column of text.
    std::optional<NumberRule> ColumnRule(int intCol) const;
    bool ColumnLocked(int intCol) const;
    // The check of a save that reads the grid's cells: every cell of a column with a rule
    // holds a blank or a figure its rule takes, whatever put it there. Otherwise the refusal of
    // the first that does not, in the rule's words naming its column, with that cell made the
    // current one; empty when every cell is taken.
    QString StoredFiguresRefusal();
    // The most characters the entry box takes in the column (what the column is saved to
    // holds); what is typed or pasted beyond them is refused aloud. 0: no limit.
    void SetColumnMaxLength(int intCol, int intLength);
    int Rows() const;
    void SetRows(int value);  // the heading row included
    void Refresh();
    qint32 CellHeight() const;
    bool RowIsVisible(int Index) const;
    qint32 ColPos(int Index) const;
    qint32 RowPos(int Index) const;
    // Titles, alignments ("<", "^", ">") and column widths in one text: "<Code|^Date|>Amount",
    // optionally followed by ";" and the texts of column 0 from row 0 down.
    QString FormatString() const;
    void SetFormatString(const QString& value);
    // True: an empty entry in the column is validated too.
    void ValidateBlank(int intCol, bool blnAllow);
    void RemoveRow(int intRow);
    bool Enabled() const;
    void SetEnabled(bool value);  // the grid, the entry box and the button together
    // The next move after a commit lands on column Index (or the first unlocked one after it).
    void SetNextColumn(int Index);
    // False: a move on from the last cell of the last row stays on that cell instead of
    // appending a row, for a grid of a fixed number of lines (SetFixedRows, said the other
    // way round). True at first.
    void SetAppendRows(bool blnAppend) { m_fixedRows = !blnAppend; }
    bool AppendRows() const { return !m_fixedRows; }
    void InsertRow(int Index);
    // intColor is a colour number as the entry windows pass it: &HBBGGRR (16776960 is
    // cyan), or a system colour with the high bit set.
    void SetRowBackColor(int intRow, qint32 intColor);
    // True: the grid keeps the rows it has. Moving on past the last column of the last row
    // raises RowLimit instead of adding a row, and the cursor stays on its cell.
    void SetFixedRows(bool blnFixed);
    // True: a move the user makes (a click, an arrow key) onto an empty cell goes to column
    // 1 of that row, so that a line is always started from its first column. The grid's
    // own moves (moving on after Enter) land where they are aimed.
    void SetEmptyCellStartsRow(bool blnStart);
    // While ValidateEntry is raised: whether the entry is committed with Enter rather than
    // by leaving its cell.
    bool CommittingWithEnter() const { return m_enterCommit; }

    // The controls, under their names. Hosts work through the members above.
    QTableView* grdGrid = nullptr;
    QLineEdit* txtEntry = nullptr;
    QPushButton* cmdEntry = nullptr;

signals:
    // The entry is about to be stored; set Cancel to refuse it (the box keeps the focus).
    void ValidateEntry(bool& Cancel);
    // The "..." button was pressed; afterwards the box reopens on the current cell.
    void Browse();
    // The entry was stored in its cell.
    void AfterValidate();
    // The box is about to be placed on the current cell (raised for locked columns too).
    void FocusEntry();
    void KeyDownF1();
    // The current cell is about to be edited; set Cancel to skip it.
    void EnterCell(bool& Cancel);
    // Moving on found no row after the last one of a grid that keeps its rows.
    void RowLimit();
    // The focus went from the grid (its table or its entry box) to another control of the
    // program, after a typed entry was stored; not raised when only the window was left.
    void LostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window holding the grid was closed: see the definition.
    void hideEvent(QHideEvent* event) override;

private:
    enum class Commit { Stored, Refused, Closed };

    void checkRow(int row) const;
    void checkCol(int col) const;
    bool rowNumbered() const;
    void syncView();
    void placeEntry();
    void hideEntry();
    void cancelEntry();
    Commit commitEntry();
    void clickGrid();
    bool anyColumnUnlocked() const;
    void advance();
    void appendRow();
    void moveTo(int row, int col);
    void startRowOnEmptyCell();
    void onEnterKey();
    void onBrowseClicked();
    void refuseLeaving(bool swallowClick);
    // A click elsewhere in the grid stores what the open box holds: false when the entry
    // is refused and the click must do nothing more.
    bool storeEntryBeforeClick();
    // While the box is open, any button or shortcut of the grid's window that acts first
    // takes the open entry (see the definition).
    void watchWindow(bool watch);
    bool entryBeforeWindowAction(QObject* watched, QEvent* event);
    bool filterEntryKey(QKeyEvent* key);
    bool gridKey(QKeyEvent* key);
    bool viewportMouse(QMouseEvent* mouse);
    void paintCorner();
    bool holdsFocus(const QWidget* widget) const;
    // Widens a shown column that is too narrow for a text put into it.
    void widenToText(int col, const QString& text);

    GridModel* m_model = nullptr;
    QAbstractButton* m_corner = nullptr;
    std::vector<bool> m_lock;
    std::vector<bool> m_browse;
    std::vector<bool> m_blank;
    std::vector<qint32> m_filter;
    std::vector<bool> m_figure;
    std::vector<std::optional<NumberRule>> m_rule;
    std::vector<int> m_maxLength;
    std::vector<int> m_widthTwips;  // the widths given, by column; -1 for none
    QString m_formatString;
    int m_row = 1;
    int m_col = 1;
    int m_nextCol = -1;
    int m_editRow = 0;
    int m_editCol = 0;
    bool m_editing = false;        // the box is open on m_editRow, m_editCol
    bool m_advancePending = false;
    bool m_firstFocus = true;
    bool m_internalFocus = false;  // focus moves made by the grid itself
    bool m_validating = false;
    bool m_browsing = false;
    bool m_entrySetByHost = false;
    bool m_syncing = false;
    bool m_swallowClick = false;
    bool m_watchingWindow = false;
    QObject* m_windowWatch = nullptr;
    bool m_fixedRows = false;
    bool m_emptyStartsRow = false;
    bool m_enterCommit = false;
    int m_minimumLines = 0;
};

}  // namespace ar
