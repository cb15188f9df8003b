#pragma once
// Salary-deduction lines worked as the window works them, without the grid on screen.
#include "deductions/SalaryDeductionLines.h"

#include <QStringList>

namespace ar::test {

// Typed into a cell: Enter on what the cell offers, typing nothing.
inline const QString kKeep = QStringLiteral("<keep>");

// Types into the cells the lines open, as the window does: each text goes into the
// editor of the cell reached (kKeep keeps what the cell offers), then Enter. The
// cells visited, "row.col", then where the editor opens next ("@row.col"; "locked
// row.col" where it cannot), or "save" where the Save button took the focus instead.
inline QStringList WalkLines(SalaryDeductionLines& lines, const QStringList& texts, bool passOn = true) {
    QStringList path;
    for (const QString& text : texts) {
        const SalaryDeductionLines::Entry entry = lines.EnterCell(passOn);
        if (entry == SalaryDeductionLines::Entry::Closed) {
            path << "save";
            break;
        }
        if (entry == SalaryDeductionLines::Entry::Locked) break;
        path << QString("%1.%2").arg(lines.Row).arg(lines.Col);
        const SalaryDeductionLines::Move move = lines.Enter(text == kKeep ? lines.Text(lines.Row, lines.Col) : text);
        if (move == SalaryDeductionLines::Move::Closed) {
            path << "save";
            break;
        }
        passOn = move == SalaryDeductionLines::Move::MovedOn;
    }
    if (path.isEmpty() || path.last() != "save") {
        // Where the editor opens next.
        const SalaryDeductionLines::Entry entry = lines.EnterCell(passOn);
        const QString at = QString("%1.%2").arg(lines.Row).arg(lines.Col);
        path << (entry == SalaryDeductionLines::Entry::Closed   ? QString("save")
                 : entry == SalaryDeductionLines::Entry::Locked ? "locked " + at
                                                                : "@" + at);
    }
    return path;
}

}  // namespace ar::test
