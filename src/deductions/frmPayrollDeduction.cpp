#include "deductions/frmPayrollDeduction.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "deductions/DeductionLookUps.h"
#include "deductions/DeductionWindowKit.h"
#include "deductions/PayrollSchedule.h"
#include "deductions/frmSalaryDeduction.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/DatePicker.h"
#include "shell/Globals.h"
#include "shell/GridColumns.h"
#include "shell/ModErrors.h"
#include "shell/ModKeys.h"
#include "shell/MoneyFigures.h"
#include "shell/NumberBox.h"
#include "shell/ReportOutput.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace ar {

namespace {

constexpr int kWidths[frmPayrollDeduction::ColCount] = {0, 1000, 1500, 3000, 1000, 3000, 1500, 1000, 1500};
const char* const kHeadings[frmPayrollDeduction::ColCount] = {
    "", "Code", "Employee ID", "Employee Name", "ID Num", "Patient Name", "Amount Granted", "Payment", "Amortization"};

bool blank(const QString& text) { return vb::Trim(text).isEmpty(); }

// The box of the sum of the amounts granted, as its refusal names it.
const QString kTotalAmount = QStringLiteral("Total Amount");

// The sum of the amounts granted, exact at any size; `row`'s own amount is taken as `text`.
__int128 grantedTotal(const ctlGrid* grid, int row = -1, const QString& text = {}) {
    __int128 total = 0;
    for (int r = 1; r < grid->Rows(); ++r)
        total += MoneyFigures::UnitsOfText(r == row ? text : grid->GetText(r, frmPayrollDeduction::ColGranted));
    return total;
}

}  // namespace

void mnuSalaryDeduction_Click() {
    // Site RVW keeps its own salary-deduction list under this command.
    if (gClientName == QLatin1String("RVW")) {
        OpenSalaryDeductionList();
        return;
    }
    ui().showModal(&frmPayrollDeduction::instance());
}

frmPayrollDeduction& frmPayrollDeduction::instance() {
    return OneWindow<frmPayrollDeduction>([] { return new frmPayrollDeduction(); });
}

frmPayrollDeduction::frmPayrollDeduction() {
    setObjectName(QStringLiteral("frmPayrollDeduction"));
    setWindowTitle(QStringLiteral("Salary Deduction"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);

    lblTitle = NewTitleLabel(QStringLiteral("Salary Deduction"), this);
    layout->addWidget(lblTitle);
    lblInstruction = new QLabel(
        QStringLiteral("Select the PATIENT you want to prepare for Salary Deduction by selecting first his/her patient type "
                       "before you can proceed."),
        this);
    lblInstruction->setObjectName(QStringLiteral("lblInstruction"));
    lblInstruction->setWordWrap(true);
    layout->addWidget(lblInstruction);

    auto* band = new QHBoxLayout;
    StartDate = NewDatePicker(this, QStringLiteral("StartDate"));
    EndDate = NewDatePicker(this, QStringLiteral("EndDate"));
    band->addWidget(new QLabel(QStringLiteral("Date Start"), this));
    band->addWidget(StartDate);
    band->addWidget(new QLabel(QStringLiteral("Date End"), this));
    band->addWidget(EndDate);
    band->addSpacing(12);
    band->addWidget(new QLabel(QStringLiteral("Patient Type:"), this));
    for (const char* caption : {"In - Patient", "Out - Patient"}) {
        auto* option = new QRadioButton(QString::fromLatin1(caption), this);
        option->setObjectName(QStringLiteral("optPatientType_%1").arg(optPatientType.size()));
        optPatientType << option;
        band->addWidget(option);
    }
    band->addStretch();
    band->addWidget(new QLabel(QStringLiteral("Total Amount:"), this));
    txtGross = NewLineEdit(this, QStringLiteral("txtGross"));
    txtGross->setReadOnly(true);
    txtGross->setAlignment(Qt::AlignRight);
    txtGross->setStyleSheet(QStringLiteral("color: red;"));
    band->addWidget(txtGross);
    layout->addLayout(band);

    grdEntry = new ctlGrid(this);
    grdEntry->setObjectName(QStringLiteral("grdEntry"));
    txtEntry = grdEntry->txtEntry;
    txtEntry->setStyleSheet(QStringLiteral("background-color: #E0FFFF;"));
    grdEntry->SetFixedRows(true);
    grdEntry->SetEmptyCellStartsRow(true);
    grdEntry->setMinimumHeight(320);
    layout->addWidget(grdEntry, 1);
    // A cell left by any way keeps what was typed through the grid, which takes its open
    // entry on every way out of it (a button or shortcut of the window included) and judges
    // a figure by its rule first: nothing typed stands in a cell unjudged.
    connect(grdEntry, &ctlGrid::ValidateEntry, this, &frmPayrollDeduction::grdEntry_ValidateEntry);
    connect(grdEntry, &ctlGrid::EnterCell, this, [this](bool&) { grdEntry_EnterCell(); });
    connect(grdEntry, &ctlGrid::RowLimit, this, &frmPayrollDeduction::grdEntry_RowLimit);

    // The hand-over panel is never shown.
    const HandOverPanel handOver = NewHandOverPanel(this);
    fraAdmissionInfo = handOver.fraAdmissionInfo;
    fraPatientName = handOver.fraPatientName;
    txtIDNum = handOver.txtIDNum;
    txtRoom = handOver.txtRoom;
    txtHospNum = handOver.txtHospNum;
    txtAccount = handOver.txtAccount;
    txtPatientName = handOver.txtPatientName;
    layout->addWidget(handOver.panel);

    auto* buttons = new QHBoxLayout;
    const char* const captions[] = {"&Save", "&Close", "&Delete Row", "P&rint Only"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdOptions_%1").arg(i));
        button->setAutoDefault(false);
        cmdOptions << button;
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    buttons->addStretch();
    for (int i : {2, 3, 0, 1}) buttons->addWidget(cmdOptions[i]);
    layout->addLayout(buttons);

    KeyRules keys;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    keys.esc = EscLeaves::AtOnce;
    InstallKeyFilter(this, keys);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add(EndDate, [this] {
        EndDate_LostFocus();
        return true;
    });
    resize(1000, 560);
}

void frmPayrollDeduction::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmPayrollDeduction::closeEvent(QCloseEvent* event) {
    // Closing unloads the window: the next showing starts from the opening again.
    m_loaded = false;
    QDialog::closeEvent(event);
}

void frmPayrollDeduction::Form_Load() {
    txtHospNum->setText(HospNum);
    txtIDNum->setText(AdmissionNumber);
    SetupGrid();
    SetPatientType(-1);
    txtGross->setText(QStringLiteral("0.00"));
    m_employeeAccount.clear();
    m_employeeName.clear();
    m_employeeId.clear();
    m_patientIdNum.clear();
    m_patientName.clear();
    m_defaultPayrollDate = LoadDefaultPayrollDate();
    StartDate->setMaximumDate(QDate(9999, 12, 31));
    StartDate->setDate(m_defaultPayrollDate);
    EndDate->setDate(m_defaultPayrollDate);
    // The start may be moved earlier, never later.
    StartDate->setMaximumDate(m_defaultPayrollDate);
    // Wide enough to show every column of the schedule, Amortization last, without scrolling.
    WidenWindowForColumns(grdEntry->grdGrid);
    if (layout()) layout()->activate();
    CenterForm(this);
}

void frmPayrollDeduction::SetupGrid() {
    ctlGrid* g = grdEntry;
    g->SetRows(1);  // the rows of an earlier batch go
    g->SetCols(ColCount);
    g->SetRows(kEntryRows + 1);
    for (int c = 0; c < ColCount; ++c) {
        g->SetColWidth(c, kWidths[c]);
        g->SetText(0, c, QString::fromLatin1(kHeadings[c]));
        g->SetColumnLock(c, c == 0 || c == ColEmployeeId || c == ColEmployeeName || c == ColPatientName || c == ColAmortization);
        // Enter on an empty Code or ID Num opens the picker; an empty Payment is refused.
        g->ValidateBlank(c, c == ColCode || c == ColIdNum || c == ColGranted || c == ColPayment);
        // The amount granted and the count are judged whole by their rules: every key typed
        // reaches them.
        g->SetColumnFigure(c, c == ColGranted || c == ColPayment);
    }
    // The amount granted is kept to the centavo: a third decimal is refused, on any way out
    // of its cell, rather than rounded away unseen.
    g->SetColumnRule(ColGranted, AmountCellRule());
    // A count of payments: a whole number, kept in the schedule's int column's first nine digits.
    g->SetColumnRule(ColPayment, CountRule(QStringLiteral("999,999,999")));
    g->SetRow(1);
    g->SetCol(ColCode);
}

void frmPayrollDeduction::SetPatientType(int index) {
    for (int i = 0; i < optPatientType.size(); ++i) {
        QRadioButton* option = optPatientType[i];
        option->setAutoExclusive(false);
        option->setChecked(i == index);
        option->setAutoExclusive(true);
    }
}

bool frmPayrollDeduction::QualifiedRow(int intRow) const {
    for (int c = ColCode; c < ColCount; ++c)
        if (!blank(grdEntry->GetText(intRow, c))) return true;
    return false;
}

bool frmPayrollDeduction::Validate(const QString& strSearch) {
    const std::optional<EmployeePick> pick = PickEmployee(strSearch);
    if (!pick) return false;
    m_employeeAccount = pick->accountNum;
    m_employeeName = pick->company;
    m_employeeId = pick->employeeId;
    return true;
}

bool frmPayrollDeduction::ValidatePatient(const QString& strName, const QString& strSearch, const QString& strAccountNum) {
    const std::optional<PatientPick> pick = PickPatient(strName, strSearch, strAccountNum);
    if (!pick) return false;
    m_patientIdNum = pick->idNum;
    m_patientName = pick->patientName;
    m_patientBill = pick->bill;
    return true;
}

void frmPayrollDeduction::grdEntry_EnterCell() {
    // The Payment cell starts each entry with one payment.
    if (grdEntry->Col() == ColPayment && grdEntry->Row() >= 1) grdEntry->SetText(grdEntry->Row(), ColPayment, QStringLiteral("1"));
}

void frmPayrollDeduction::grdEntry_ValidateEntry(bool& cancel) {
    // Leaving a code's cell by other ways keeps what was typed; only Enter looks it up. A
    // figure is taken as Enter takes it on every way out of its cell (Tab, a click, Save or
    // its shortcut), so that the row's amortization and the total follow it.
    const int row = grdEntry->Row();
    const int col = grdEntry->Col();
    if (!grdEntry->CommittingWithEnter() && col != ColGranted && col != ColPayment) return;
    try {
        enterAction(row, col, cancel);
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        cancel = true;
    }
    if (!cancel) cmdOptions[0]->setEnabled(true);
}

void frmPayrollDeduction::enterAction(int row, int col, bool& cancel) {
    switch (col) {
    case ColCode:
        if (!optPatientType[0]->isChecked() && !optPatientType[1]->isChecked()) {
            ui().MsgBox(QStringLiteral("Please select patient type!"), vbInformation, QStringLiteral("Message"));
            cancel = true;
            return;
        }
        if (!Validate(grdEntry->TextEntry())) {
            cancel = true;
            return;
        }
        grdEntry->SetTextEntry(m_employeeAccount);
        grdEntry->SetText(row, ColEmployeeName, m_employeeName);
        grdEntry->SetText(row, ColEmployeeId, m_employeeId);
        return;
    case ColIdNum: {
        const QString patientType = optPatientType[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("2");
        // The row's own employee: a row gone back to keeps the account picked on it.
        if (!ValidatePatient(grdEntry->TextEntry(), patientType, vb::Trim(grdEntry->GetText(row, ColCode)))) {
            cancel = true;
            return;
        }
        grdEntry->SetTextEntry(m_patientIdNum);
        grdEntry->SetText(row, ColPatientName, m_patientName);
        grdEntry->SetText(row, ColGranted, vb::CStr(m_patientBill));
        grdEntry->SetColumnLock(ColGranted, false);
        return;
    }
    case ColGranted:
        // Text that is not an amount would be read as 0 and lock the row: it is refused.
        if (const QString refusal = NumberRefusal(grdEntry->TextEntry(), QStringLiteral("Amount Granted"), AmountCellRule()); !refusal.isEmpty()) {
            ui().MsgBox(refusal, vbExclamation);
            txtEntry->selectAll();
            cancel = true;
            return;
        }
        // No total past what money holds is shown: the amount that would take it there is
        // refused where it is typed.
        if (!FitsMoney(grantedTotal(grdEntry, row, grdEntry->TextEntry()))) {
            ui().MsgBox(MoneyRangeRefusal(kTotalAmount), vbExclamation);
            txtEntry->selectAll();
            cancel = true;
            return;
        }
        grdEntry->SetTextEntry(TwoDecimals(GrantedValue(grdEntry->TextEntry())));
        grdEntry->SetColumnLock(ColGranted, true);
        return;
    case ColPayment:
        // A count must be a whole number above zero: 0 would divide by nothing, and "2.5" or
        // "3X" would reach the save procedure as text it cannot convert.
        if (!PaymentCount(grdEntry->TextEntry())) {
            const bool empty = vb::Trim(grdEntry->TextEntry()).isEmpty();
            ui().MsgBox(empty ? QStringLiteral("Input quantity.") : QStringLiteral("The number of payments must be a whole number above zero."),
                        vbExclamation);
            // The refused text stays for the clerk to correct, and the cell keeps its figure:
            // no other count is put in its place for a later Save to take.
            txtEntry->selectAll();
            cancel = true;
            return;
        }
        grdEntry->SetText(row, ColPayment, grdEntry->TextEntry());
        ComputeAmortization(row);
        if (!ComputeTotalAmount()) ui().MsgBox(MoneyRangeRefusal(kTotalAmount), vbExclamation);
        return;
    default:
        return;
    }
}

void frmPayrollDeduction::grdEntry_RowLimit() {
    ui().MsgBox(QStringLiteral("Data entry is limited to 20 items only."), vbInformation);
    cmdOptions[0]->setEnabled(true);
    cmdOptions[0]->setFocus();
}

void frmPayrollDeduction::ComputeAmortization(int row) {
    grdEntry->SetText(row, ColAmortization, AmortizationText(grdEntry->GetText(row, ColGranted), grdEntry->GetText(row, ColPayment)));
}

bool frmPayrollDeduction::ComputeTotalAmount() {
    const __int128 total = grantedTotal(grdEntry);
    if (!FitsMoney(total)) return false;
    txtGross->setText(TwoDecimals(total));
    return true;
}

void frmPayrollDeduction::EndDate_LostFocus() {
    switch (CheckEndDate(EndDate->date(), m_defaultPayrollDate)) {
    case EndDateCheck::Accepted: return;
    case EndDateCheck::NotPayrollDate:
        ui().MsgBox(kNotPayrollDateMessage, vbInformation, QStringLiteral("Important!"));
        return;
    case EndDateCheck::BeforeDefault:
        ui().MsgBox(kInvalidEndDateMessage, vbInformation, QStringLiteral("Important!"));
        EndDate->setDate(m_defaultPayrollDate);
        return;
    }
}

void frmPayrollDeduction::cmdOptions_Click(int Index) {
    switch (Index) {
    case 0: SaveEntries(); return;
    case 1:
        if (ui().MsgBox(QStringLiteral("Are you sure you want to exit w/o saving?"), vbYesNo | vbQuestion,
                        QStringLiteral("Verification")) == vbYes)
            close();
        return;
    case 2: DeleteRow(); return;
    case 3: PrintReport(); return;
    default: return;
    }
}

bool frmPayrollDeduction::ValidateListAmounts() {
    for (int row = 1; row < grdEntry->Rows(); ++row) {
        if (grdEntry->GetText(row, ColCode).isEmpty()) continue;
        const QString refusal = FigureRefusal(TypedFigure(grdEntry->GetText(row, ColAmortization)), vb::Trim(grdEntry->GetText(0, ColAmortization)),
                                              grdEntry->GetText(row, ColEmployeeId));
        if (refusal.isEmpty()) continue;
        ui().MsgBox(refusal, vbOKOnly);
        grdEntry->SetRow(row);
        grdEntry->SetCol(ColCode);
        grdEntry->setFocus();
        grdEntry->ShowEntry();
        return false;
    }
    return true;
}

void frmPayrollDeduction::SaveEntries() {
    if (!GridFiguresAccepted({grdEntry})) return;
    bool anyCode = false;
    for (int row = 1; row < grdEntry->Rows() && !anyCode; ++row) anyCode = !blank(grdEntry->GetText(row, ColCode));
    if (!anyCode) {
        ui().MsgBox(QStringLiteral("There are no entry to be saved!"), vbExclamation, QStringLiteral("Message"));
        return;
    }
    if (ui().MsgBox(QStringLiteral("Are you sure you want to save the data?"), vbYesNo | vbQuestion | vbDefaultButton2,
                    QStringLiteral("Verification")) != vbYes)
        return;
    if (!ValidateListAmounts()) return;

    QList<ScheduleRow> rows;
    for (int row = 1; row < grdEntry->Rows(); ++row) {
        auto cell = [&](int col) { return grdEntry->GetText(row, col); };
        if (blank(cell(ColAmortization)) || blank(cell(ColCode))) continue;
        rows << ScheduleRow{row,           cell(ColCode),    cell(ColEmployeeId), cell(ColEmployeeName), cell(ColIdNum),
                            cell(ColPatientName), cell(ColGranted), cell(ColPayment),   cell(ColAmortization)};
    }
    const QDate start = StartDate->date();
    const QDate end = EndDate->date();
    BatchSave saved;
    {
        HourglassGuard hourglass;
        saved = SaveSchedules(rows, start, end);
    }
    switch (saved.outcome) {
    case BatchSave::Conflict:
        ui().MsgBox(ConflictMessage(rows[saved.conflictIndex], saved.clashStart, saved.clashEnd), vbInformation, QStringLiteral("Information!"));
        return;
    case BatchSave::Refused:
        ui().MsgBox(saved.failure, vbExclamation, QStringLiteral("Information!"));
        grdEntry->SetRow(rows[saved.conflictIndex].row);
        grdEntry->SetCol(ColGranted);
        grdEntry->setFocus();
        return;
    case BatchSave::Failed:
        ui().MsgBox(saved.failure, vbCritical);
        return;
    case BatchSave::Saved:
        break;
    }
    ui().MsgBox(QStringLiteral("Data has been successfully saved!"), vbInformation, QStringLiteral("Notification"));
    SetupGrid();
    grdEntry->SetRow(1);
    grdEntry->setFocus();
}

void frmPayrollDeduction::DeleteRow() {
    const int row = grdEntry->Row();
    if (!QualifiedRow(row)) {
        ui().MsgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."), vbInformation, QStringLiteral("MESSAGE"));
    } else if (ui().MsgBox(QStringLiteral("Are you sure to delete the entry?"), vbYesNo | vbQuestion, QStringLiteral("MESSAGE")) == vbYes) {
        if (grdEntry->Rows() > 2) {
            // The grid keeps one row fewer, the last one included.
            if (row == grdEntry->Rows() - 1) grdEntry->SetRows(grdEntry->Rows() - 1);
            else grdEntry->RemoveRow(row);
        } else {
            for (int c = ColCode; c < ColCount; ++c) grdEntry->SetText(row, c, QString());
            txtEntry->clear();
        }
        grdEntry->setFocus();
    }
    ComputeTotalAmount();
}

void frmPayrollDeduction::PrintReport() {
    const QString start = StartDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    RunGuarded([&] {
        // The batch starting on the start date: the start goes in for both ends of the period.
        OpenReportFile(gReportFolder + "/Report_SalaryDeduction.rpt", {start, start, gCompany, gAddress1});
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("Salary Deduction Report"), false, true);
    });
}

}  // namespace ar
