#pragma once
// Pieces the payroll-deduction windows share: the period pickers, the patient hand-over
// panel that those windows carry hidden, and Enter turned into Tab.
#include "shell/SignedInUser.h"
#include <QList>
#include <QString>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace ar {

// The hand-over panel: "Admission Info" (Adm. #, Room #, Hosp. #, Account #) and
// "Patient's Name" (last, first and middle name), all disabled, on a hidden widget.
struct HandOverPanel {
    QWidget* panel = nullptr;
    QGroupBox* fraAdmissionInfo = nullptr;
    QGroupBox* fraPatientName = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QList<QLineEdit*> txtAccount;      // 0
    QList<QLineEdit*> txtPatientName;  // 0 last, 1 first, 2 middle name
};
HandOverPanel NewHandOverPanel(QWidget* parent);

// Enter (13) becomes a Tab key press on the control with the focus, and is spent.
void EnterToTab(int& keyAscii);

}  // namespace ar
