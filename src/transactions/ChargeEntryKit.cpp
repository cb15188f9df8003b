#include "ChargeEntryKit.h"

#include "platform/components/Admission.h"
#include "platform/components/RoomCheck.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QLineEdit>
#include <QWidget>

namespace ar {

namespace {

constexpr int kMaxCols = 17;
constexpr const char* kHeadings[kMaxCols] = {"",         "Dept. Code", "Item Code", "Doc. Num", "Description",
                                             "Price",    "Quantity",   "Amount",    "",         "",
                                             "",         "",           "",          "",         "",
                                             "",         ""};
// Widths in twips; -1 keeps the grid's default width, 0 hides the column. The columns
// without a heading hold what the line keeps for its own checks, never shown.
constexpr int kWidths[kMaxCols] = {0, 1000, 1000, -1, 4000, 1000, 1000, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kDocNumCol = 3;
constexpr int kPriceCol = 5, kQuantityCol = 6, kAmountCol = 7;

ConnectionPtr patientConnection() {
    return gPatientSearch && gPatientSearch->Connection() ? gPatientSearch->Connection() : SQLConnection();
}

void showNames(const EntryHeaderBoxes& boxes, const QString& hospNum, const QString& last, const QString& first,
               const QString& middle) {
    boxes.hospNum->setText(hospNum);
    boxes.names[0]->setText(vb::Trim(last));
    boxes.names[1]->setText(vb::Trim(first));
    boxes.names[2]->setText(vb::Trim(middle));
}

}  // namespace

QString ShowAdmissionInHeader(const EntryHeaderBoxes& boxes, const clsAdmission& admission, const QString& hospNum) {
    boxes.account->setText(admission.Account.AccountNumber);
    boxes.room->setText(admission.Room.RoomId);
    boxes.originalRoom->setText(admission.Room.RoomId);
    boxes.idNum->setText(admission.AdmissionNumber);
    if (!hospNum.isEmpty()) {
        const clsPatientMaster& patient = admission.Patient;
        showNames(boxes, patient.HospitalNumber, patient.LastName, patient.FirstName, patient.MiddleName);
    }
    return admission.Room.RoomClassID;
}

void ShowMasterRecordInHeader(const EntryHeaderBoxes& boxes, const QString& hospNum) {
    if (hospNum.isEmpty()) return;
    clsPatientMaster master(patientConnection());
    if (!master.LoadPatient(hospNum)) return;
    showNames(boxes, master.HospitalNumber, master.LastName, master.FirstName, master.MiddleName);
}

bool CheckOriginalRoom(QLineEdit* box) {
    clsRoomCheck rooms(patientConnection());
    if (!rooms.validateroom(vb::Trim(box->text()))) return false;
    box->setText(rooms.Room);
    return true;
}

void SetUpChargeGrid(ctlGrid& grid, int lines, int cols) {
    grid.SetCols(cols);
    grid.SetRows(lines + 1);
    grid.SetAppendRows(false);
    for (int c = 0; c < cols && c < kMaxCols; ++c) {
        grid.SetText(0, c, QString::fromLatin1(kHeadings[c]));
        grid.SetColWidth(c, kWidths[c]);
        grid.ValidateBlank(c, true);
    }
    // A typed document number is saved as the line's reference number (20 characters).
    if (cols > kDocNumCol) grid.SetColumnMaxLength(kDocNumCol, 20);
    // Price, Quantity and Amount are judged whole by the lines' number rule: their entry box
    // takes every key typed, an apostrophe included, as it takes a pasted text.
    for (int c : {kPriceCol, kQuantityCol, kAmountCol})
        if (c < cols) grid.SetColumnFigure(c, true);
    // The grid judges a price and an amount by the lines' amount rule on every way out of the
    // cell, as the lines do when they take them.
    NumberRule amount = AmountCellRule();
    amount.negativeAllowed = true;  // a negative line is told at the save, in the save's words
    for (int c : {kPriceCol, kAmountCol})
        if (c < cols) grid.SetColumnRule(c, amount);
    grid.SetRow(1);
    grid.SetCol(1);
}

void ShowLinesOnGrid(ctlGrid& grid, int lines, int cols, const std::function<QString(int, int)>& text, const bool* locked,
                     const int* filters) {
    for (int r = 1; r <= lines; ++r)
        for (int c = 1; c < cols; ++c)
            if (const QString t = text(r, c); grid.GetText(r, c) != t) grid.SetText(r, c, t);
    for (int c = 0; c < cols; ++c) {
        grid.SetColumnLock(c, locked[c]);
        grid.SetColumnFilter(c, filters[c] == 1 ? ctlGrid::FilterUpperCase
                                : filters[c] == 2 ? ctlGrid::FilterSigned
                                                  : ctlGrid::FilterNone);
    }
}

void FinishChargeSave(QWidget* window, int saved) {
    if (saved < 0) return;
    if (saved == 0) {
        ui().MsgBox(QStringLiteral("There are no entries to save."), vbInformation, QStringLiteral("Notification"));
        return;
    }
    ui().MsgBox(QStringLiteral("Data has been successfully saved!"), vbInformation, QStringLiteral("Notification"));
    window->close();
}

void CancelChargeEntry(QWidget* window, const QString& title) {
    if (ui().MsgBox(QStringLiteral("Are you sure you want to exit w/o saving?"), vbQuestion | vbYesNo, title) == vbYes)
        window->close();
}

}  // namespace ar
