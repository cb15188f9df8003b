#pragma once
// What the charge-entry windows (transaction entry and the salary-deduction windows) share
// around their grid: the header boxes filled from the admission or the patient's master
// record, the original room's check, and the charge lines' grid with its headings, texts,
// locks and key filters.
#include <QString>

#include <array>
#include <functional>

class QLineEdit;
class QWidget;

namespace ar {

class clsAdmission;
class ctlGrid;

// The header boxes of a charge-entry window.
struct EntryHeaderBoxes {
    std::array<QLineEdit*, 3> names{};  // last, first, middle name
    QLineEdit* hospNum = nullptr;
    QLineEdit* idNum = nullptr;
    QLineEdit* account = nullptr;
    QLineEdit* room = nullptr;
    QLineEdit* originalRoom = nullptr;
};

// The header boxes of a window that names them as the entry windows do.
template <class Window>
EntryHeaderBoxes HeaderBoxesOf(const Window& w) {
    return {w.txtPatientName, w.txtHospNum, w.txtIDNum, w.txtAccount[0], w.txtRoom, w.txtOriginalRoom};
}

// The opened admission: its account, its room (also as the original room), its number and,
// for a hospital number that is not empty, the patient's hospital number and names.
// Answers the room's rate class.
QString ShowAdmissionInHeader(const EntryHeaderBoxes& boxes, const clsAdmission& admission, const QString& hospNum);
// The patient's master record, for a hospital number that is not empty and found, into the
// hospital number and name boxes.
void ShowMasterRecordInHeader(const EntryHeaderBoxes& boxes, const QString& hospNum);
// The original room box's check on leaving it: a valid room is put in as the patient
// component gives it; an invalid one answers false.
bool CheckOriginalRoom(QLineEdit* box);

// Empties the grid into `lines` charge lines of `cols` columns (cols 16 or 17) that never
// grow: the headings "Dept. Code" to "Amount" over columns 1 to 7 and their widths, column
// 0 hidden, and Enter running a column's rule also on an empty cell.
void SetUpChargeGrid(ctlGrid& grid, int lines, int cols);
// Puts the lines on the grid: text(row, col) of rows 1 to `lines` and columns 1 to cols - 1,
// and each column's lock and key filter (1 upper case, 2 signed number, any other none).
void ShowLinesOnGrid(ctlGrid& grid, int lines, int cols, const std::function<QString(int, int)>& text, const bool* locked,
                     const int* filters);

// The end of a charge-entry window's save, given the number of lines written (below 0: the
// save failed and showed why): none is said and the window stays; otherwise the success
// is said and the window closes.
void FinishChargeSave(QWidget* window, int saved);
// The Cancel button: the question "Are you sure you want to exit w/o saving?" under the
// window's title for it; Yes closes the window.
void CancelChargeEntry(QWidget* window, const QString& title);

}  // namespace ar
