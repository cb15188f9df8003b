#pragma once
// A window's heading: its large title with a grey shadow, one text drawn once.

#include <QString>

class QGridLayout;
class QLabel;

namespace ar {

// Gives `title` the heading's look with its shadow drawn under the text, and lays it in
// `grid` at (row, column). `shadow`, the label that used to be laid under the title to draw
// that shadow, keeps its name and text for the window's code but is never shown: shown
// beside the title it read as the heading written twice.
void PlaceHeading(QGridLayout* grid, int row, int column, QLabel* title, QLabel* shadow);

// A grid holding only the heading, for a window whose other rows are laid out elsewhere.
QGridLayout* NewHeadingGrid(QLabel* title, QLabel* shadow);

}  // namespace ar
