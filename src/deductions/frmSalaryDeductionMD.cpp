/*
 * Shows the doctors' fees of one admission, lets a deduction be typed against each and records the
 * changes on the server. The caller sets IDNum and PatientName, then shows the dialog; showing it
 * runs Form_Load, which fills the grid and remembers the recorded figures in m_recorded. Save
 * compares the grid with m_recorded, sends the differences in one transaction and passes the total
 * to frmSalaryDeduction. The caller reads Saved() after the dialog closes to tell a Save from a
 * Cancel.
 */
#include "deductions/frmSalaryDeductionMD.h"

#include "accounts/AccountWindowKit.h"
#include "deductions/DeductionWindowKit.h"
#include "deductions/frmSalaryDeduction.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ModText.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QHash>
#include <QStringList>
#include <QVBoxLayout>

namespace ar {

namespace {

// Column 0 has width 0 and no title, so it is present but not seen; the doctor columns start at 1
// as in the enum.
constexpr int kWidths[frmSalaryDeductionMD::ColCount] = {0, 1500, 2500, 1500, 1500};
const char* const kTitles[frmSalaryDeductionMD::ColCount] = {"", "Doctor ID", "Doctor Name", "Balance", "Deduction"};

QLabel* valueLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: red;"));
    return label;
}

QString amountText(const Currency& amount) { return vb::Format(amount, QStringLiteral("#,##0.00")); }

}  // namespace

frmSalaryDeductionMD& frmSalaryDeductionMD::instance() {
    return OneWindow<frmSalaryDeductionMD>([] { return new frmSalaryDeductionMD(); });
}

frmSalaryDeductionMD* frmSalaryDeductionMD::existing() { return WindowSlot<frmSalaryDeductionMD>().data(); }

frmSalaryDeductionMD::frmSalaryDeductionMD() {
    setObjectName(QStringLiteral("frmSalaryDeductionMD"));
    setWindowTitle(QStringLiteral("Salary Deduction (Professional Fee)"));
    auto* layout = new QVBoxLayout(this);
    auto* labels = new QGridLayout;
    lblIDNum = valueLabel(this, QStringLiteral("lblIDNum"));
    lblPxName = valueLabel(this, QStringLiteral("lblPxName"));
    AddLabelledField(labels, 0, 0, QStringLiteral("Admission #:"), lblIDNum);
    AddLabelledField(labels, 1, 0, QStringLiteral("Patient Name:"), lblPxName);
    labels->setColumnStretch(1, 1);
    layout->addLayout(labels);
    grdProf = new ctlGrid(this);
    grdProf->setObjectName(QStringLiteral("grdProf"));
    layout->addWidget(grdProf, 1);
    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("TOTAL:"), this));
    lblTotalDeduction = valueLabel(this, QStringLiteral("lblTotalDeduction"));
    total->addWidget(lblTotalDeduction);
    layout->addLayout(total);
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&Save"), QStringLiteral("&Cancel")});
    cmdSave = row[0];
    // Replaces the name AddButtonRow gave from the shared "cmd" prefix, so that each button can be
    // found by its own name.
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdCancel = row[1];
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The entry is refused before it reaches the cell, on the same rule and with the same message
    // as in the list window; only the balance column differs.
    connect(grdProf, &ctlGrid::ValidateEntry, this, [this](bool& cancel) {
        if (grdProf->Col() == ColDeduction && RefuseDeductionOutOfRange(*grdProf, ColBalance)) cancel = true;
    });
    // Runs once an entry has been accepted: the figure is rewritten with two decimals before the
    // total is taken from the cells.
    connect(grdProf, &ctlGrid::AfterValidate, this, [this] {
        const int row = grdProf->Row();
        if (grdProf->Col() != ColDeduction) return;
        grdProf->SetText(row, ColDeduction, FormatAmountText(grdProf->GetText(row, ColDeduction), 2));
        // The total follows each figure as it is entered.
        GetTotalDeduction();
    });
    InitGrid();
    resize(760, 320);
}

void frmSalaryDeductionMD::PatientName(const QString& name) { lblPxName->setText(name); }

void frmSalaryDeductionMD::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    // A failed load is reported here because Qt does not support exceptions leaving an event
    // handler. The dialog stays open, with m_saved already false.
    try {
        Form_Load();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

// Clears only m_loaded, so the next opening loads again for its own admission. m_saved is left
// alone because the caller reads it after the dialog has closed.
void frmSalaryDeductionMD::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmSalaryDeductionMD::Form_Load() {
    // Reset before anything that can fail; otherwise a Save for an earlier admission would still
    // be reported for this one after a Cancel.
    m_saved = false;
    lblIDNum->setText(m_idNum);
    lblTotalDeduction->clear();
    InitGrid();
    LoadList();
    GetTotalDeduction();
}

void frmSalaryDeductionMD::InitGrid() {
    // Cutting the grid down to the title row first discards the former admission's doctors, which
    // would otherwise remain in the rows kept.
    grdProf->SetRows(1);
    grdProf->SetCols(ColCount);
    for (int c = 0; c < ColCount; ++c) grdProf->SetText(0, c, QString());
    grdProf->SetRows(kEmptyRows + 1);
    for (int c = 0; c < ColCount; ++c) {
        grdProf->SetColWidth(c, kWidths[c]);
        grdProf->SetText(0, c, QString::fromLatin1(kTitles[c]));
        grdProf->SetColumnLock(c, c != ColDeduction);
        grdProf->SetColumnFilter(c, c == ColDeduction ? ctlGrid::FilterSigned : ctlGrid::FilterNone);
    }
}

void frmSalaryDeductionMD::LoadList() {
    // Emptied before the query, so that if it fails no figure of another admission is left to
    // compare with.
    m_recorded.clear();
    Recordset rs = SQLConnection()->Execute("Billing..VELK_LoadProfSalaryDeduction '" + EscapeQuotes(m_idNum) + "', '" +
                                            EscapeQuotes(SignedInEmployeeCode()) + "'");
    const int count = rs.RecordCount();
    if (count > 0) {
        // One row for the titles and one blank row after the last doctor, where the cursor is
        // placed: 2 doctors give 4 rows and the cursor in row 3.
        grdProf->SetRows(count + 2);
        for (int row = 1; !rs.Eof(); ++row, rs.MoveNext()) {
            grdProf->SetText(row, ColDoctorID, vb::CStr(rs.Fields(QStringLiteral("ItemID"))));
            grdProf->SetText(row, ColDoctorName, vb::CStr(rs.Fields(QStringLiteral("DoctorName"))));
            // A doctor without a balance on record shows none.
            grdProf->SetText(row, ColBalance, amountText(ToCurrency(vb::CStr(rs.Fields(QStringLiteral("MD"))))));
            // What the user recorded earlier for this doctor, to change or withdraw (0).
            const Currency recorded = ToCurrency(vb::CStr(rs.Fields(QStringLiteral("Deduction"))));
            grdProf->SetText(row, ColDeduction, amountText(recorded));
            // Keyed by the trimmed code, exactly as cmdSave_Click looks it up; a fee without a
            // doctor is kept under the empty code.
            m_recorded.insert(vb::Trim(grdProf->GetText(row, ColDoctorID)), recorded);
        }
        grdProf->SetCol(ColDeduction);
        grdProf->SetRow(count + 1);
    } else {
        grdProf->SetCol(ColDoctorID);
        grdProf->SetRow(1);
        InitGrid();
    }
    rs.Close();
}

// Adds up the cells as they stand, blank rows counting as zero: 100.00 and 50.00 show 150.00.
// Figures left unchanged are included, so the result is the admission's whole deduction, not just
// what was altered.
Currency frmSalaryDeductionMD::GetTotalDeduction() {
    Currency total;
    for (int r = 1; r < grdProf->Rows(); ++r) total += ToCurrency(grdProf->GetText(r, ColDeduction));
    lblTotalDeduction->setText(amountText(total));
    return total;
}

// Statements are only collected while the rows are checked, so one figure out of range stops the
// Save before anything is sent.
void frmSalaryDeductionMD::cmdSave_Click() {
    if (!GridFiguresAccepted({grdProf})) return;
    QStringList statements;
    const QString admission = EscapeQuotes(vb::Trim(lblIDNum->text()));
    const QString user = EscapeQuotes(SignedInEmployeeCode());
    for (int r = 1; r < grdProf->Rows(); ++r) {
        // Every listed fee has its name; the fee charged without a doctor has no code.
        if (vb::Trim(grdProf->GetText(r, ColDoctorName)).isEmpty()) continue;
        const QString doctor = vb::Trim(grdProf->GetText(r, ColDoctorID));
        if (!DeductionInRange(grdProf->GetText(r, ColDeduction), grdProf->GetText(r, ColBalance))) {
            ui().MsgBox(DeductionOutOfRange(grdProf->GetText(0, ColDeduction)), vbCritical);
            grdProf->SetRow(r);
            grdProf->SetCol(ColDeduction);
            return;
        }
        // Only a change is sent: a new figure replaces the one recorded, 0 withdraws it.
        const Currency deduction = ToCurrency(grdProf->GetText(r, ColDeduction));
        // With 500.00 on record, leaving 500.00 sends nothing, 300.00 sends 300 and 0.00 sends 0.
        // A doctor with nothing on record compares with zero, so an untouched 0.00 is skipped too.
        if (deduction == m_recorded.value(doctor, Currency())) continue;
        statements << "Billing..VELK_UpdateProfDeduction '" + admission + "', '" + user + "', '" + EscapeQuotes(doctor) + "', " +
                          vb::CStr(deduction);
    }
    QString failure;
    // On failure the dialog stays open with the typed figures, and neither the total nor m_saved
    // is touched.
    if (!ExecuteInTransaction(statements, &failure)) {
        ui().MsgBox(failure, vbCritical);
        return;
    }
    // The total and m_saved must be set before accept(), because the list window reads both as
    // soon as the modal call returns.
    frmSalaryDeduction::instance().DeductionMD(GetTotalDeduction());
    m_saved = true;
    accept();
}

// Leaves m_saved false from Form_Load, so the list window ignores the figures typed here.
void frmSalaryDeductionMD::cmdCancel_Click() { reject(); }

}  // namespace ar
