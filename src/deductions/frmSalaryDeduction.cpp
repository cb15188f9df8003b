/*
 * Builds the employees' deduction list, checks the figures typed into it and posts them. Generate
 * has the server prepare the list for the signed-in user, then LoadList reads it into the grid and
 * keeps each row's account in m_rowAccounts under the same row number. Hospital-bill figures stay
 * in the grid until Save, whereas the doctors' figures are recorded on the server by
 * frmSalaryDeductionMD and only their total comes back here for display. SaveData therefore reads
 * the former from the grid and has the server post the latter with one statement, inside a single
 * transaction. The range checks are shared with that dialog.
 */
#include "deductions/frmSalaryDeduction.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "deductions/DeductionWindowKit.h"
#include "deductions/frmSalaryDeductionMD.h"
#include "platform/db/FailedSave.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ModKeys.h"
#include "shell/ModPosting.h"
#include "shell/ModText.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace ar {

namespace {

// Indexed by Column, like kTitles below: a column added to the enum needs its entry in both, as
// C++ silently fills a missing one with width 0 or a null title.
constexpr int kWidths[frmSalaryDeduction::ColCount] = {275, 1000, 1000, 3000, 3000, 1200, 1200, 1200, 1200};
const char* const kTitles[frmSalaryDeduction::ColCount] = {"",   "Adm #",        "Hosp #", "Patient Name", "Employee Name",
                                                           "HB", "HB Deduction", "MD",     "MD Deduction"};

// An amount as the list shows it: grouped with two decimals; a null as 0.00.
QString amountCell(const QVariant& value) { return vb::Format(ToCurrency(vb::CStr(value)), QStringLiteral("#,##0.00")); }

}  // namespace

// Both ends are allowed: against a balance of 500.00, 0 and 500.00 pass while -1 and 500.01 do
// not. A balance below zero admits no figure, not even 0.
bool DeductionInRange(const QString& deduction, const QString& balance) {
    const Currency amount = ToCurrency(deduction);
    return amount >= Currency() && amount <= ToCurrency(balance);
}

QString DeductionOutOfRange(const QString& field) {
    return QStringLiteral("%1 cannot be less than zero or greater than the balance.").arg(field);
}

// Judges the text still being entered, not the cell's stored text, against the balance in the same
// row. The message takes the column's name from the title row, so one function serves both grids.
bool RefuseDeductionOutOfRange(const ctlGrid& grid, int balanceCol) {
    if (DeductionInRange(grid.TextEntry(), grid.GetText(grid.Row(), balanceCol))) return false;
    ui().MsgBox(DeductionOutOfRange(grid.GetText(0, grid.Col()).trimmed()), vbCritical);
    return true;
}

void OpenSalaryDeductionList() { ui().showModal(&frmSalaryDeduction::instance()); }

frmSalaryDeduction& frmSalaryDeduction::instance() {
    return OneWindow<frmSalaryDeduction>([] { return new frmSalaryDeduction(); });
}

frmSalaryDeduction* frmSalaryDeduction::existing() { return WindowSlot<frmSalaryDeduction>().data(); }

frmSalaryDeduction::frmSalaryDeduction() {
    setObjectName(QStringLiteral("frmSalaryDeduction"));
    setWindowTitle(QStringLiteral("Salary Deduction"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewTitleLabel(QStringLiteral("Salary Deduction"), this));

    auto* fields = new QGridLayout;
    dtpPeriod << NewDatePicker(this, QStringLiteral("dtpPeriod_0"));
    AddLabelledField(fields, 0, 0, QStringLiteral("Report Period"), dtpPeriod[0]);
    cboPayrollDate = new QComboBox(this);
    cboPayrollDate->setObjectName(QStringLiteral("cboPayrollDate"));
    cboPayrollDate->addItems({QStringLiteral("15th"), QStringLiteral("30th")});
    AddLabelledField(fields, 0, 2, QStringLiteral("Payroll Date"), cboPayrollDate);
    txtClass << NewLineEdit(this, QStringLiteral("txtClass_0")) << NewLookUpResultBox(this, QStringLiteral("txtClass_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    AddLabelledField(fields, 1, 0, QStringLiteral("Classification"), txtClass[0]);
    fields->addWidget(cmdFind, 1, 2);
    fields->addWidget(txtClass[1], 1, 3, 1, 2);
    fields->setColumnStretch(4, 1);
    layout->addLayout(fields);

    QGroupBox* frame = NewFrame(this, QStringLiteral("fraList"), QStringLiteral("List of Employees"));
    auto* frameLayout = new QVBoxLayout(frame);
    grdList = new ctlGrid(frame);
    grdList->setObjectName(QStringLiteral("grdList"));
    frameLayout->addWidget(grdList);
    pbProgress = new QProgressBar(frame);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setVisible(false);
    frameLayout->addWidget(pbProgress);
    layout->addWidget(frame, 1);

    auto* buttons = new QHBoxLayout;
    cmdOptions = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"),
                              {QStringLiteral("&Generate"), QStringLiteral("&Cancel"), QStringLiteral("&Save")});
    layout->addLayout(buttons);
    // Each button's place in the row is captured as its Index, so the order of the captions above
    // must match the cases of cmdOptions_Click.
    for (int i = 0; i < cmdOptions.size(); ++i)
        connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });

    KeyRules keys;
    keys.enterMovesOn = true;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    InstallKeyFilter(this, keys);

    // The class code is checked when the focus leaves its box, and the find button goes through
    // the same object, so both ways of filling the code share one set of checks.
    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtClass[0], [this] { return ClassCheck(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(txtClass[0], true); });

    connect(grdList, &ctlGrid::ValidateEntry, this, [this](bool& cancel) { grdList_ValidateEntry(cancel); });
    connect(grdList, &ctlGrid::AfterValidate, this, [this] { grdList_EntryDone(); });
    connect(grdList, &ctlGrid::Browse, this, [this] { grdList_CellRequest(); });
    InitListGrid();
    // Wide enough that every column of the list, MD Deduction last, shows without scrolling.
    QTableView* view = grdList->grdGrid;
    // Measured only after InitListGrid has set the column widths. A list 1200 wide gives a window
    // of 1280; one 900 wide stays at the minimum of 1100.
    const int listWidth = view->horizontalHeader()->length() + view->verticalHeader()->width() + view->verticalScrollBar()->sizeHint().width();
    resize(qMax(1100, listWidth + 80), 520);
}

// Form_Load runs on the first showing after each opening, with the focus checks suspended so that
// clearing the fields does not set off the class check.
void frmSalaryDeduction::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

// QDialog brings close(), accept and reject through here. The checks are suspended while the
// window hides, because the focus then leaves the class box and could raise its message on a
// closing window. Clearing m_loaded makes the next opening start afresh, as the single instance is
// reused.
void frmSalaryDeduction::done(int result) {
    m_checks->setSuspended(true);
    m_loaded = false;
    QDialog::done(result);
    m_checks->setSuspended(false);
}

void frmSalaryDeduction::Form_Load() {
    const QDate today = ServerToday();
    // The maximum is moved before the date is set: a window reopened a day later still has
    // yesterday's maximum, and the date edit would hold the new date back to it.
    dtpPeriod[0]->setMaximumDate(today);
    dtpPeriod[0]->setDate(today);
    cboPayrollDate->setCurrentIndex(0);
    txtClass[0]->clear();
    txtClass[1]->clear();
    pbProgress->setVisible(false);
    m_periodDate.clear();
    // Until a Generate has run in this opening, Save must not have the server post doctors'
    // deductions left from an earlier one.
    m_generated = false;
    InitListGrid();
}

void frmSalaryDeduction::InitListGrid() {
    // Dropping every row first leaves no text of an earlier list behind in the rows kept.
    grdList->SetRows(1);
    grdList->SetCols(ColCount);
    for (int c = 0; c < ColCount; ++c) grdList->SetText(0, c, QString());
    grdList->SetRows(kEmptyRows + 1);
    for (int c = 0; c < ColCount; ++c) {
        grdList->SetColWidth(c, kWidths[c]);
        grdList->SetText(0, c, QString::fromLatin1(kTitles[c]));
        // Only the two deduction columns accept typing; the balances they are judged against stay
        // as loaded.
        grdList->SetColumnLock(c, c != ColHBDeduction && c != ColMDDeduction);
        grdList->SetColumnFilter(c, ctlGrid::FilterNone);
        grdList->SetColumnBrowse(c, false);
    }
    for (int r = 1; r <= kEmptyRows; ++r) grdList->SetText(r, ColRow, QString::number(r));
    grdList->SetColumnFilter(ColHBDeduction, ctlGrid::FilterSigned);
    grdList->SetColumnBrowse(ColMDDeduction, true);
    // The doctors' deduction is the dialog's figure; one typed over it is still judged as an
    // amount, never taken as text.
    grdList->SetColumnFilter(ColMDDeduction, ctlGrid::FilterSigned);
}

bool frmSalaryDeduction::ClassCheck() {
    return CheckCodeNamePair({txtClass[0], txtClass[1], CodeLookUp::BusinessClass, NumericCode::None, kAccountCodeMissing});
}

void frmSalaryDeduction::cmdOptions_Click(int Index) {
    switch (Index) {
    case 0:
        Generate();
        break;
    case 1:
        close();
        break;
    case 2:
        Save();
        break;
    default:
        break;
    }
}

// The period date is copied from the picker first because LoadList reads m_periodDate, not the
// picker. The grid is emptied before the server is asked, so a failed load does not leave the
// former list on show.
void frmSalaryDeduction::Generate() {
    RunGuarded([this] {
        m_periodDate = dtpPeriod[0]->date().toString(QStringLiteral("MM/dd/yyyy"));
        InitListGrid();
        LoadList();
    });
    // Repeated here for a load that fails part way, which never reaches LoadList's own hiding of
    // the bar.
    pbProgress->setVisible(false);
}

void frmSalaryDeduction::LoadList() {
    const QString user = EscapeQuotes(SignedInEmployeeCode());
    ConnectionPtr connection = SQLConnection();
    connection->Execute("Billing..sp_VELK_ShowEmployeesUnpaidAccount_Ver2 '" + m_periodDate + "', '" + EscapeQuotes(txtClass[0]->text()) +
                        "', '" + user + "'");
    // The preparation dropped the doctors' deductions recorded for an earlier list: from
    // here on the final statement of Save posts only what this list's dialogs recorded.
    m_generated = true;
    // This call names only the user, so it relies on the preparation above having just run for
    // that same user with the date and class.
    Recordset rs = connection->Execute("Billing..VELK_LoadForSalaryDeduction '" + user + "'");
    const int count = rs.RecordCount();
    // Both belong to the former list: totals are kept by admission and accounts by row number, so
    // either would attach old values to the new rows.
    m_mdShown.clear();
    m_rowAccounts.clear();
    if (count > 0) {
        // Sized like the grid, so that one row number serves both. For 3 admissions there are 5
        // rows: the titles in row 0, the data in rows 1 to 3 and a blank row 4, where the cursor
        // is put below.
        m_rowAccounts.resize(count + 2);
        grdList->SetRows(count + 2);
        pbProgress->setMaximum(count);
        pbProgress->setValue(0);
        pbProgress->setVisible(true);
        for (int row = 1; !rs.Eof(); ++row, rs.MoveNext()) {
            pbProgress->setValue(pbProgress->value() + 1);
            grdList->SetText(row, ColIDNum, vb::CStr(rs.Fields(QStringLiteral("IDNum"))));
            grdList->SetText(row, ColHospNum, vb::CStr(rs.Fields(QStringLiteral("HospNum"))));
            grdList->SetText(row, ColPxName, vb::CStr(rs.Fields(QStringLiteral("PxName"))));
            grdList->SetText(row, ColEmployee, vb::CStr(rs.Fields(QStringLiteral("Employee"))));
            grdList->SetText(row, ColHB, amountCell(rs.Fields(QStringLiteral("HB"))));
            // Both payroll dates start every row at nothing deducted.
            grdList->SetText(row, ColHBDeduction, amountCell(0));
            grdList->SetText(row, ColMD, amountCell(rs.Fields(QStringLiteral("MD"))));
            grdList->SetText(row, ColMDDeduction, amountCell(0));
            m_rowAccounts[row] = vb::Trim(vb::CStr(rs.Fields(QStringLiteral("AccountNum"))));
        }
        grdList->SetCol(ColHBDeduction);
        grdList->SetRow(count + 1);
        pbProgress->setVisible(false);
    } else {
        grdList->SetCol(ColIDNum);
        grdList->SetRow(1);
        // An empty result goes back to the numbered blank rows; with no admission in any of them,
        // the later steps skip them all.
        InitListGrid();
    }
    rs.Close();
}

// Only the hospital-bill column is refused here. A figure typed over the doctors' deduction is let
// through and then replaced in grdList_EntryDone.
void frmSalaryDeduction::grdList_ValidateEntry(bool& cancel) {
    if (grdList->Col() == ColHBDeduction && RefuseDeductionOutOfRange(*grdList, ColHB)) cancel = true;
}

void frmSalaryDeduction::grdList_EntryDone() {
    const int row = grdList->Row();
    if (grdList->Col() == ColHBDeduction) grdList->SetText(row, ColHBDeduction, FormatAmountText(grdList->GetText(row, ColHBDeduction), 2));
    // Save posts the doctors' deductions the dialog recorded, never a typed figure: the cell
    // goes back to what the dialog handed back, so that it shows what Save will post.
    if (grdList->Col() == ColMDDeduction) {
        const QString admission = vb::Trim(grdList->GetText(row, ColIDNum));
        // An admission whose dialog was never saved is missing from m_mdShown and reads as a zero
        // amount, so its cell returns to 0.00; a row without an admission is blanked.
        grdList->SetText(row, ColMDDeduction, admission.isEmpty() ? QString() : vb::Format(m_mdShown.value(admission), QStringLiteral("#,##0.00")));
    }
}

void frmSalaryDeduction::grdList_CellRequest() {
    if (grdList->Col() != ColMDDeduction) return;
    const int row = grdList->Row();
    // The blank rows have no admission to open the dialog for.
    if (vb::Trim(grdList->GetText(row, ColIDNum)).isEmpty()) return;
    frmSalaryDeductionMD& dialog = frmSalaryDeductionMD::instance();
    // The admission must be handed over before the dialog is shown, since it loads its doctors
    // during showing. showModal returns once it is closed, and only then do Saved() and
    // m_deductionMD hold its outcome.
    dialog.IDNum(grdList->GetText(row, ColIDNum));
    dialog.PatientName(grdList->GetText(row, ColPxName));
    ui().showModal(&dialog);
    // Only a saved dialog recorded deductions; after Cancel the cell keeps what it showed.
    if (dialog.Saved()) {
        // Kept by admission as well as shown, so that grdList_EntryDone can restore the figure
        // after something is typed over it. m_deductionMD itself is overwritten by the next row's
        // dialog.
        m_mdShown.insert(vb::Trim(grdList->GetText(row, ColIDNum)), m_deductionMD);
        grdList->SetText(row, ColMDDeduction, vb::Format(m_deductionMD, QStringLiteral("#,##0.00")));
    }
}

// Answering 0 for "none" is unambiguous because row 0 holds the titles and the search starts at 1;
// SaveData tests the result directly as a condition.
int frmSalaryDeduction::RowOutOfRange() const {
    for (int r = 1; r < grdList->Rows(); ++r) {
        if (vb::Trim(grdList->GetText(r, ColIDNum)).isEmpty()) continue;
        if (!DeductionInRange(grdList->GetText(r, ColHBDeduction), grdList->GetText(r, ColHB))) return r;
    }
    return 0;
}

// Every check comes before the transaction opens, so a refusal here has nothing to undo. Once it
// is open, each way out is either the commit or the rollback.
bool frmSalaryDeduction::SaveData() {
    if (!GridFiguresAccepted({grdList})) return false;
    // The whole list is checked again, not just the last cell entered; the cursor is then put on
    // the first offending row for the user to correct.
    if (const int row = RowOutOfRange()) {
        ui().MsgBox(DeductionOutOfRange(grdList->GetText(0, ColHBDeduction)), vbCritical);
        grdList->SetRow(row);
        grdList->SetCol(ColHBDeduction);
        return false;
    }
    const QString user = SignedInEmployeeCode();
    ConnectionPtr connection = SQLConnection();
    // A credit's failure is told once the save is given back, not while it holds the data.
    const auto rollBack = [&connection] {
        RollbackFailedSave(*connection);
        ShowHeldMessages();
    };
    // Stays false when BeginTrans itself throws, so that the handler does not roll back a
    // transaction that never started.
    bool begun = false;
    try {
        connection->BeginTrans();
        begun = true;
        for (int r = 1; r < grdList->Rows(); ++r) {
            const QString admission = vb::Trim(grdList->GetText(r, ColIDNum));
            const Currency amount = ToCurrency(grdList->GetText(r, ColHBDeduction));
            // Blank rows and rows left at 0.00 post nothing, so a list of 20 admissions with 3
            // figures typed gives 3 credits.
            if (admission.isEmpty() || amount <= Currency()) continue;
            // The type is read off the form of the number: an all-digit admission such as 1001 is
            // sent as "I", one with a letter such as 1001B as "O".
            const QString patientType = vb::IsNumeric(admission) ? QStringLiteral("I") : QStringLiteral("O");
            // A deduction is the payment of the employee's account the row's balances are of (the
            // bill's own account or a further account of its partition): the credit names it.
            // SaveCharges has shown why a credit failed; none of the list is kept then.
            if (!SaveCharges({patientType, admission, QString(), QString(), QStringLiteral("SD"), QString(), QStringLiteral("1"),
                              vb::Format(amount, QStringLiteral("0.00")), user, QString(), QStringLiteral("C"), QString(), QString(),
                              m_rowAccounts.value(r)})) {
                rollBack();
                return false;
            }
        }
        // Carries no figures: the server already holds what the dialogs recorded for this user. It
        // runs before the commit, so a failure here also undoes the credits posted in the loop.
        if (m_generated) connection->Execute("Billing..VELK_SaveProfSalaryDeduction '" + EscapeQuotes(user) + "'");
        connection->CommitTrans();
        return true;
    } catch (const std::exception& e) {
        // The rollback comes before the message box, so the transaction is not held open while the
        // user reads it.
        if (begun) rollBack();
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return false;
    }
}

// The window closes only after a successful save; otherwise it stays open with the typed figures
// for another try. Closing also clears the loaded state, so the same list cannot be saved again
// from this window without a new Generate.
void frmSalaryDeduction::Save() {
    ui().setHourglass(true);
    const bool saved = SaveData();
    ui().setHourglass(false);
    if (!saved) return;
    ui().MsgBox(QStringLiteral("Data sucessfully save!"), vbInformation);
    close();
}

}  // namespace ar
