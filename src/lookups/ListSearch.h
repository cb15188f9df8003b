#pragma once
// The finding and paging of a master-file list (a list grid as ModGrid.h sets it up: the
// heading row counts as row 0, so the records are rows 1 to n and "the number of rows" is
// n + 1). Shared by the master-file viewers, which differ only in the page size: a page
// move goes `pageStep` rows when `pageThreshold` rows fit before the end (or the start),
// else to the last (or the first) row.
//
// Rows here are list rows (1 to n); 0 means no record row is current.
#include <QString>

class QKeyEvent;
class QLineEdit;
class QTableWidget;

namespace ar {

class ListSearch {
public:
    ListSearch(QTableWidget* grid, int searchColumn, int pageThreshold, int pageStep);

    QTableWidget* grid() const { return m_grid; }
    // The column whose text a typed search matches (a viewer may switch it, e.g. to codes),
    // and whether the cell must equal the text rather than begin with it.
    void setSearchColumn(int column, bool wholeMatch = false) {
        m_column = column;
        m_wholeMatch = wholeMatch;
    }

    int CurrentRow() const;      // 0 when none
    int Rows() const;            // the number of rows, the heading row included
    int RecordCount() const { return Rows() - 1; }
    // The text of a list row's cell ("" beyond the list).
    QString CellText(int row, int column) const;

    // Makes the row current (column 0 current, the whole row selected); with `toTop` it
    // becomes the top visible row, else it is scrolled to the top only when not visible.
    void SelectRow(int row, bool toTop);
    // The first row from row 1 whose search cell, trimmed and upper-cased, begins with (or
    // equals) `text`; 0 when none.
    int FindRow(const QString& text) const;
    // Selects the row FindRow finds and makes it the top row; false (nothing moved) when none.
    bool SelectFirstMatch(const QString& text);

    // Home and End of the list: row 1 or the last row, made the top row, when the list has
    // records. True when the key was one of them.
    bool HomeEnd(int key);
    // A letter or digit key pressed in the list without Shift, Ctrl or Alt: the first row
    // whose cell of the list's first search column (the one it was made with) begins with
    // that character. True when the key was such a key.
    bool InitialKey(int key, Qt::KeyboardModifiers modifiers);
    // Down, Up, Page Down and Page Up of the search box. True when the key was one of them.
    bool NavigationKey(int key);

    // A character typed into the search box whose text was `before`: the key filtered as
    // the name boxes filter it (letters upper-cased; digits, letters, ",.-/ " and
    // Backspace, Tab, Enter, Esc pass; a leading comma or blank and a second comma are
    // refused), then the search: a letter, digit, "-", blank, "." or "," looks for
    // `before` followed by it; any other passing key but Enter for `before` itself, or row 1
    // when `before` has fewer than 2 characters. Answers the filtered key, 0 when refused.
    int TypedKey(const QString& before, int keyCode);
    // A key going down in the search box `box`: its character (Backspace and Tab included)
    // run through TypedKey with the box's text before it, and a kept printable character
    // put into the box. Answers the typed key, 0 when refused or not a character;
    // `consumed` tells whether the box must not handle the key itself.
    int TypeIntoSearchBox(QLineEdit* box, const QKeyEvent* key, bool& consumed);
    // Whether a typed key (as TypedKey answers it) is one that searched for a longer text.
    static bool IsSearchKey(int keyCode);

    // "[" row "]  out of  [" records "]".
    QString RecordLabel() const;

private:
    QTableWidget* m_grid;
    int m_column;
    int m_nameColumn;  // the column the list's own letter keys search, whatever the box searches
    int m_threshold;
    int m_step;
    bool m_wholeMatch = false;
};

}  // namespace ar
