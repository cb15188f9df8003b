#pragma once
// The program's date picker: "MM/dd/yyyy" with a calendar to drop down, which takes a date
// as the clerk types it.
#include <QString>

class QDateEdit;
class QWidget;

namespace ar {

// A date picker under its object name, showing "MM/dd/yyyy" with a calendar to drop down.
QDateEdit* NewDatePicker(QWidget* parent, const QString& name);

// Typing into the picker as a clerk expects it (NewDatePicker's pickers have it):
// - a click on a part of the date (month, day or year) selects that part;
// - the digits typed over a part replace it and go on into the next part when it is full
//   ("11" on the month, "02" on the day), a separator ('/', '-', '.' or a blank) ends a
//   part early ("3/5/2026");
// - a whole date typed from any part, with or without separators ("03/15/2026",
//   "03152026"), is taken whole;
// - a date that does not exist ("02/30/2026", "13/01/2026") is refused with "Invalid
//   Date!" and the picker shows again the date it held before the typing; the focus is
//   not held, so the window can still be left.
void SelectClickedDatePart(QDateEdit* picker);

}  // namespace ar
