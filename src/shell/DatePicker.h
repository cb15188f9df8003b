#pragma once
// The program's date picker: "MM/dd/yyyy" with a calendar to drop down, whose parts take
// the digits typed over them.
#include <QString>

class QDateEdit;
class QWidget;

namespace ar {

// A date picker under its object name, showing "MM/dd/yyyy" with a calendar to drop down.
QDateEdit* NewDatePicker(QWidget* parent, const QString& name);

// A click on a part of the date (month, day or year) selects that part, so that the digits
// typed next replace it, as they do after a Tab into the picker. NewDatePicker's pickers
// have it.
void SelectClickedDatePart(QDateEdit* picker);

}  // namespace ar
