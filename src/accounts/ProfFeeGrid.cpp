#include "accounts/ProfFeeGrid.h"

#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/NumberBox.h"
#include "shell/ModAmounts.h"
#include "shell/ModPosting.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTableView>

namespace ar {

namespace {

QString signedInEmployee() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }

}  // namespace

ProfFeeGrid::ProfFeeGrid(ctlGrid* grid, QObject* parent) : QObject(parent), m_grid(grid) {
    connect(m_grid, &ctlGrid::ValidateEntry, this, &ProfFeeGrid::validateEntry);
    connect(m_grid, &ctlGrid::AfterValidate, this, &ProfFeeGrid::afterValidate);
    // Installed after the grid's own filters, so these run first.
    m_grid->txtEntry->installEventFilter(this);
    m_grid->grdGrid->installEventFilter(this);
}

void ProfFeeGrid::SetUp() {
    m_grid->SetCols(5);
    m_grid->SetRows(kLines + 1);
    const int widths[] = {275, 0, 1000, 4600, 1200};
    for (int c = 0; c < 5; ++c) m_grid->SetColWidth(c, widths[c]);
    m_grid->SetText(0, ColKind, QString());
    m_grid->SetText(0, ColCode, QStringLiteral("Code"));
    m_grid->SetText(0, ColName, QStringLiteral("Doctor's Name"));
    m_grid->SetText(0, ColAmount, QStringLiteral("Amount"));
    for (int r = 1; r <= kLines; ++r) m_grid->SetText(r, ColLine, QString::number(r));
    for (int c : {ColLine, ColKind, ColName}) m_grid->SetColumnLock(c, true);
    for (int c : {ColCode, ColAmount}) m_grid->SetColumnLock(c, false);
    m_grid->SetColumnFilter(ColKind, ctlGrid::FilterUpperCase);
    m_grid->SetColumnFilter(ColCode, ctlGrid::FilterUpperCase);
    m_grid->SetColumnFilter(ColAmount, ctlGrid::FilterSigned);
    // An empty code confirmed with Enter still opens the doctors' list (validateEntry).
    m_grid->ValidateBlank(ColCode, true);
    m_grid->SetRow(1);
    m_grid->SetCol(ColCode);
}

void ProfFeeGrid::Clear() {
    m_grid->SetRows(1);
    for (int c = 0; c < m_grid->Cols(); ++c) m_grid->SetText(0, c, QString());
    SetUp();
}

bool ProfFeeGrid::LookUpDoctor(const QString& searchText) {
    const int row = m_grid->Row();
    m_grid->SetText(row, ColKind, QStringLiteral("MD"));
    if (!gCodeSearch) throw DbError(QStringLiteral("The code look-up component is not connected."));
    gCodeSearch->SearchMode = true;
    if (!gCodeSearch->SearchListing(searchText, clsCodeSearch::ListDoctor)) return false;
    const DoctorItem& doctor = gCodeSearch->DoctorRecord;
    m_grid->SetText(row, ColCode, doctor.ResultCode);
    m_grid->SetText(row, ColName, "DR. " + doctor.LastName + ", " + doctor.FirstName);
    // The fee already typed on the line stays: choosing its doctor does not undo it.
    return true;
}

void ProfFeeGrid::validateEntry(bool& cancel) {
    if (m_grid->Col() != ColCode) return;
    const QString typed = m_grid->TextEntry();
    // Leaving an empty code cell for another control looks nothing up; Enter on it does.
    if (vb::Trim(typed).isEmpty() && !m_enterPressed) return;
    try {
        if (LookUpDoctor(typed)) m_grid->SetTextEntry(m_grid->GetText(m_grid->Row(), ColCode));
        else cancel = true;
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        cancel = true;
    }
}

void ProfFeeGrid::afterValidate() {
    if (m_grid->Col() != ColAmount) return;
    const int row = m_grid->Row();
    const QString stored = m_grid->GetText(row, ColAmount);
    // The grid keeps amounts grouped; a fee reads with two decimals and no separators.
    if (IsTypedNumber(stored)) m_grid->SetText(row, ColAmount, FormatAmountText(stored, 1));
}

bool ProfFeeGrid::WriteChargeLines(const QString& patientType, const QString& admissionNumber, const QString& hospNum,
                                   const QString& hospitalBill) {
    ui().setHourglass(true);
    const QString employee = signedInEmployee();
    bool written = true;
    try {
        const QString bill = vb::Trim(hospitalBill);
        if (TypedFigure(bill) != 0) {
            written = SaveCharges({patientType, admissionNumber, hospNum, QString(), QStringLiteral("B5"), QString(),
                                   QStringLiteral("1"), FigureArgument(bill, QStringLiteral("Amount")), employee, QStringLiteral("OPD"), QStringLiteral("D"),
                                   QString()});
        }
        // A fee line is written with its code as it stands: a fee charged without its doctor
        // is collected as a fee of its own, under no code.
        for (int r = 1; written && r < m_grid->Rows(); ++r) {
            // The fee the rule read, never the cell's text ("1,500.00" is 1500).
            const QString amount = FigureArgument(m_grid->GetText(r, ColAmount), QStringLiteral("Amount"));
            if (amount.isEmpty()) continue;
            written = SaveCharges({patientType, admissionNumber, hospNum, QString(), QStringLiteral("MD"),
                                   m_grid->GetText(r, ColCode), QStringLiteral("1"), amount, employee, QStringLiteral("OPD"),
                                   QStringLiteral("P"), QString()});
        }
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        // Held while the caller's save is open, as the lines' own failures are.
        ShowOrHold(ErrorDescription(e), vbCritical, QStringLiteral("Error!"));
        return false;
    }
    ui().setHourglass(false);
    return written;
}

bool ProfFeeGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid->txtEntry && event->type() == QEvent::KeyPress && !m_enterPressed) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The grid commits the entry while the key is delivered; mark it as Enter's.
            QScopedValueRollback guard(m_enterPressed, true);
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(m_grid->txtEntry, &copy);
            return true;
        }
    }
    if (watched == m_grid->grdGrid && event->type() == QEvent::FocusIn) {
        // Coming into the grid from another field starts at the code column.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) m_grid->SetCol(ColCode);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ar
