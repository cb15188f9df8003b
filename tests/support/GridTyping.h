#pragma once
// Typing into an entry grid's cell as a clerk does: the cell chosen, its entry box opened,
// whatever it held replaced by the text typed key by key, and Enter pressed.
#include "shell/ctlGrid.h"

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace ar::test {

inline void TypeIntoCell(ctlGrid* grid, int row, int col, const QString& text) {
    grid->SetRow(row);
    grid->SetCol(col);
    grid->setFocus(Qt::OtherFocusReason);
    grid->ShowEntry();
    grid->txtEntry->selectAll();
    QTest::keyClick(grid->txtEntry, Qt::Key_Delete);
    QTest::keyClicks(grid->txtEntry, text);
    QTest::keyClick(grid->txtEntry, Qt::Key_Return);
}

}  // namespace ar::test
