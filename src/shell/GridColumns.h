#pragma once
// How every list and entry grid of the program shows its content: one place for the
// column widths given in twips, the widening of columns to their values, the last column
// taking the rest of the width, and the text of a value in a cell. ModGrid's set-up, the
// editable grid and the pickers' lists all go through it.
#include <QString>
#include <QVariant>

#include <memory>

class QAbstractItemView;
class QWidget;

namespace ar {

// The width in pixels of a column given in twips. The widths were chosen for lists shown
// in an 8-point font whose digits were 90 twips wide; they grow in the ratio of the
// grid's own font to that one, so that what fitted there fits here (never narrower than
// the plain conversion). 0 stays 0.
int ColumnPixels(const QWidget* grid, int twips);
// The twips of a column `pixels` wide, the inverse of ColumnPixels.
int ColumnTwips(const QWidget* grid, int pixels);

// The width a column needs for its heading and every value, in pixels; 0 for a column
// without heading or values.
int ContentPixels(const QAbstractItemView* view, int column);

// Widens every shown column that is narrower than its heading and values need, and lets
// the last shown column take whatever width of the view is left. Hidden columns (width 0)
// stay hidden. For a list filled or given its widths anew, call it again. A list fitted to
// its values paints them with the list text delegate, unless it has a delegate of its own.
void FitColumnsToContent(QAbstractItemView* view);

// The widest value of each column of a list, measured as the list is filled: the texts are
// in hand then, so fitting the columns reads no cell back from the list. Each text costs a
// sum of its characters' advances, looked up in a table of the list's font.
class ColumnValueWidths {
public:
    ColumnValueWidths(const QAbstractItemView* view, int columns);
    ~ColumnValueWidths();
    // A value of `column`; `withPicture` when a small picture is shown beside it.
    void Measure(int column, const QString& text, bool withPicture = false);
    // The pixels the widest value of `column` needs, with its picture; 0 when it has none.
    int Pixels(int column) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// As FitColumnsToContent, with the values' widths measured while filling the list.
void FitColumnsToContent(QAbstractItemView* view, const ColumnValueWidths& values);

// Widens the window of `view` (within the screen) so that every shown column fits in the
// view without scrolling sideways: a picker whose columns grew to their values opens wide
// enough to show them. A window already wide enough keeps its width.
void WidenWindowForColumns(QAbstractItemView* view);

// The text of a value in a list cell: null as empty, a date (with or without its time of
// day) as month/day/year without the time, a number in VB's general form, text as it is.
QString GridCellText(const QVariant& value);

// Hides a box edited over a cell of `view`. When the box has the focus the view takes it
// first: hiding a focused widget passes the focus on as Tab does, and the view would answer
// that Tab by moving its current cell, reopening the box in the next column.
void HideCellEditor(QWidget* editor, QAbstractItemView* view);

}  // namespace ar
