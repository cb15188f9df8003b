/*
 * Runs a modal entry window in which charge lines are typed, checked and posted to the billing
 * database. m_lines holds the data and the rules, and the grid is redrawn from it after each step,
 * with m_syncing set so that the redraw is not taken for a user's move. An Enter goes from
 * eventFilter to onEditorEnter, through the column's rule, and on to the cell that rule chose.
 * Form_Load has to run before lines are entered, since it sets the mode and the rate class they
 * work with. Saving goes through the grid's figures, ValidateLines and SaveDeductions in that
 * order, and a refusal stops it before anything is written.
 */
#include "deductions/SalaryDeductionWindow.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "platform/components/Admission.h"
#include "platform/components/PatientClass.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/WindowHeading.h"
#include "shell/DatePicker.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/NumberBox.h"
#include "shell/TextBox.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"
#include "transactions/ChargeEntryKit.h"
#include "transactions/ChargeLineGrid.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace ar {


namespace {

using Lines = SalaryDeductionLines;

}  // namespace

// A null reportDate selects the general charge posting. The test is isNull, so an empty but
// non-null string would still go to the salary-deduction posting as a quoted blank.
QString SalaryDeductionStatement(const QString& reportDate, const QStringList& values) {
    // The separators as the postings have always been sent; the server ignores the blanks.
    QString list = "'" + EscapeQuotes(values.value(0)) + "'";
    // The loop starts at the second value because the first has no separator before it. With i = 2
    // the separator stands between the second and third values and is the wide " ,  "; with i = 3
    // it is the plain ", ".
    for (int i = 1; i < values.size(); ++i) {
        const int after = i;  // the 1-based position of the value before the separator
        const QString separator = after == 2 || after == 5 ? QStringLiteral(" ,  ")
                                  : after == 8 || after == 10 ? QStringLiteral(",  ")
                                                              : QStringLiteral(", ");
        list += separator + "'" + EscapeQuotes(values[i]) + "'";
    }
    if (reportDate.isNull()) return "BILLING..sp_VELK_SaveCharges  " + list;
    return "BILLING..sp_VELK_SaveSalaryDeduction '" + EscapeQuotes(reportDate) + "', " + list;
}

// The setup is moved into m_setup, so the body reads m_setup and never the emptied parameter.
SalaryDeductionWindow::SalaryDeductionWindow(SalaryDeductionSetup setup) : m_setup(std::move(setup)) {
    setObjectName(m_setup.name);
    setWindowTitle(QStringLiteral("Salary Deduction"));
    auto* layout = new QVBoxLayout(this);

    // Both headings start with the design caption; Form_Load replaces it with the form type.
    for (int i = 0; i < 2; ++i) {
        Label2[size_t(i)] = new QLabel(m_setup.designHeading, this);
        Label2[size_t(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    }
    layout->addLayout(NewHeadingGrid(Label2[0], Label2[1]));

    auto* name = new QGroupBox(QStringLiteral("Patient's Name"), this);
    name->setObjectName(QStringLiteral("fraPatientName"));
    auto* ng = new QGridLayout(name);
    const char* nameLabels[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) {
        txtPatientName[size_t(i)] = NewDisabledLineEdit(name, QStringLiteral("txtPatientName_%1").arg(i));
        AddLabelledField(ng, 0, 2 * i, QString::fromLatin1(nameLabels[i]), txtPatientName[size_t(i)]);
    }
    layout->addWidget(name);

    auto* info = new QGroupBox(QStringLiteral("Admission Info"), this);
    info->setObjectName(QStringLiteral("fraAdmissionInfo"));
    auto* ig = new QGridLayout(info);
    txtHospNum = NewDisabledLineEdit(info, QStringLiteral("txtHospNum"));
    txtIDNum = NewDisabledLineEdit(info, QStringLiteral("txtIDNum"));
    txtAccount[0] = NewDisabledLineEdit(info, QStringLiteral("txtAccount_0"));
    txtRoom = NewDisabledLineEdit(info, QStringLiteral("txtRoom"));
    txtOriginalRoom = NewLineEdit(info, QStringLiteral("txtOriginalRoom"));
    LimitToColumn(txtOriginalRoom, QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("RoomID"));
    cmdSearch = NewFindButton(QStringLiteral("cmdSearch"));
    dtpReportDate = NewDatePicker(info, QStringLiteral("dtpReportDate"));
    AddLabelledField(ig, 0, 0, QStringLiteral("Hosp. #"), txtHospNum);
    AddLabelledField(ig, 0, 2, QStringLiteral("Adm. #"), txtIDNum);
    AddLabelledField(ig, 0, 4, QStringLiteral("Account #"), txtAccount[0]);
    AddLabelledField(ig, 1, 0, QStringLiteral("Room #"), txtRoom);
    AddLabelledField(ig, 1, 2, QStringLiteral("Orig. Rm."), txtOriginalRoom);
    ig->addWidget(cmdSearch, 1, 4);
    AddLabelledField(ig, 2, 0, QStringLiteral("Transaction Date"), dtpReportDate);
    layout->addWidget(info);

    grdRevenueEntry = new ctlGrid(this);
    grdRevenueEntry->setObjectName(QStringLiteral("grdRevenueEntry"));
    // This is the grid's own editor, not a second box. The alias lets the key filter and the
    // length limit reach it directly.
    txtRevenueEntry = grdRevenueEntry->txtEntry;
    txtRevenueEntry->setObjectName(QStringLiteral("txtRevenueEntry"));
    layout->addWidget(grdRevenueEntry, 1);

    auto* total = new QHBoxLayout;
    total->addStretch();
    txtGross = NewLookUpResultBox(this, QStringLiteral("txtGross"));
    txtGross->setAlignment(Qt::AlignRight);
    total->addWidget(new QLabel(QStringLiteral("Total Amount"), this));
    total->addWidget(txtGross);
    layout->addLayout(total);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> options =
        AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&Save "), QStringLiteral("&Cancel")});
    // The button's index is captured by value, so each click reports its own position: 0 saves and
    // 1 cancels. The captions passed to AddButtonRow must be as many as cmdOptions has places.
    for (int i = 0; i < int(cmdOptions.size()); ++i) {
        cmdOptions[size_t(i)] = options[i];
        connect(options[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    layout->addLayout(buttons);

    // Created before any load, because ShowModal and closeEvent both use m_checks without testing
    // it.
    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtOriginalRoom, [this] { return OriginalRoomLeft(); });
    // Qt runs the filter installed last first, so the one put on txtRevenueEntry below sees a key
    // ahead of filters installed on that box earlier.
    InstallKeyFilter(this, EntryWindowKeys());
    // Seen before the grid's own handling of the key: Enter runs the column's rule.
    txtRevenueEntry->installEventFilter(this);

    // The button looks nothing up itself. It puts the focus in the original room box and sends a
    // Tab, and leaving that box is what calls OriginalRoomLeft.
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        if (txtOriginalRoom->isVisible()) txtOriginalRoom->setFocus(Qt::OtherFocusReason);
        SendTab(txtOriginalRoom);
    });
    // The handler takes cancel by reference and can set it to keep the editor from opening, so the
    // connection has to stay a direct one.
    connect(grdRevenueEntry, &ctlGrid::EnterCell, this, [this](bool& cancel) { onEnterCell(cancel); });
    // The document number is the one column stored as typed: the box holds what its column
    // holds there; in the other columns (codes the look-ups replace, figures) it is as it was.
    connect(grdRevenueEntry, &ctlGrid::FocusEntry, this, [this] {
        // One editor serves all columns, so the limit must be lifted again when another column
        // opens. The temporary QLineEdit supplies Qt's default maximum length.
        if (grdRevenueEntry->Col() == colDocNum)
            LimitToColumn(txtRevenueEntry, QStringLiteral("Billing..tbBillDailyBill"), QStringLiteral("RefNum"));
        else
            txtRevenueEntry->setMaxLength(QLineEdit().maxLength());
    });
    // A cell left by another way than Enter (Tab, a click, Save or its shortcut) keeps a
    // figure only as Enter would take it: judged whole by its column's rule, the line's
    // amount and the total following it. Other text stays in its cell as typed.
    connect(grdRevenueEntry, &ctlGrid::ValidateEntry, this, [this](bool& cancel) {
        // The cell to judge is the one the editor was opened on, which may no longer be the lines'
        // cursor. The cursor is lent to that cell for Take and put back afterwards, whether or not
        // the text was accepted.
        const int row = m_lines.Row;
        const int col = m_lines.Col;
        m_lines.Row = m_editRow;
        m_lines.Col = m_editCol;
        if (!m_lines.Take(grdRevenueEntry->TextEntry())) cancel = true;
        m_lines.Row = row;
        m_lines.Col = col;
    });
    // Take can change the amount and the total as well as the edited cell, so the whole grid and
    // the controls are drawn again.
    connect(grdRevenueEntry, &ctlGrid::AfterValidate, this, [this] {
        syncGrid();
        syncControls();
    });

    // Comes last because syncControls writes to txtGross and the Save button, which must exist by
    // then.
    setUpGrid();
}

// The load clears and fills boxes that have leave checks, so these are suspended while it runs. It
// finishes before the window is shown.
void SalaryDeductionWindow::ShowModal() {
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
    ui().showModal(this);
}

// Everything from an earlier load is reset here before the new patient is read. The rate class in
// particular is emptied before loadHeader, which sets it only when an admission or visit could be
// opened.
void SalaryDeductionWindow::Form_Load() {
    // findChildren also reaches the boxes nested in the group frames. The grid's editor is left
    // out, as its text belongs to the grid.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box != txtRevenueEntry) box->clear();
    txtHospNum->setText(m_hospNum);
    txtIDNum->setText(m_admissionNumber);
    // The one reading of the mode, for the line entry and the save alike.
    m_lines.Cancellation = vb::UCase(m_formType) == m_setup.cancellationText;
    m_lines.SalaryCodesOnly = m_setup.salaryCodesOnly;
    m_lines.AdmissionNumber = m_admissionNumber;
    m_lines.RateClass.clear();
    // Emptied first, so that a change number read for an earlier cancellation is not held against
    // another bill or an ordinary entry.
    m_version = {};
    if (m_lines.Cancellation) m_version.Read(m_admissionNumber);
    loadHeader();
    setUpGrid();
    for (QLabel* heading : Label2) heading->setText(m_formType);
    // The maximum is set before the date: if an earlier day's maximum still stood, the picker
    // would not take today.
    if (m_setup.setsReportDate) {
        const QDate today = ServerToday();
        dtpReportDate->setMaximumDate(today);
        dtpReportDate->setDate(today);
    }
}

// The form of the number decides the kind of patient: "1204" is numeric and is opened as an
// admission, "1204B" is not and is opened as an out-patient visit. The master record is shown in
// either case, even when nothing could be opened.
void SalaryDeductionWindow::loadHeader() {
    if (vb::IsNumeric(m_admissionNumber)) {
        if (gAdmission && gAdmission->OpenAdmission(m_admissionNumber, m_hospNum)) showInPatient();
    } else if (gPatientClass) {
        // A failure while opening the visit counts as not found, so the load goes on to the master
        // record instead of ending here.
        bool opened = false;
        try {
            opened = gPatientClass->clsoutpatient.OpenOutPatient(m_admissionNumber);
        } catch (const std::exception&) {
            opened = false;
        }
        if (opened) showOutPatient();
    }
    showMasterRecord();
}

void SalaryDeductionWindow::showInPatient() {
    m_lines.RateClass = ShowAdmissionInHeader(HeaderBoxesOf(*this), *gAdmission, m_hospNum);
}

// Out-patients have no room, so both room boxes get "OPD", and SaveDeductions sends that text as
// the room unless the user changes it. The rate class is "C" when the query answers "Y", and "A"
// for another answer or no row.
void SalaryDeductionWindow::showOutPatient() {
    txtAccount[0]->setText(gPatientClass->clsoutpatient.Account.AccountNumber);
    txtRoom->setText(QStringLiteral("OPD"));
    txtOriginalRoom->setText(QStringLiteral("OPD"));
    Recordset hmo =
        SQLConnection()->Execute("Select Billing.dbo.fn_IsHMO('" + EscapeQuotes(m_admissionNumber) + "') as IsHMO");
    m_lines.RateClass = !hmo.Eof() && hmo.Text("IsHMO") == QLatin1String("Y") ? QStringLiteral("C") : QStringLiteral("A");
}

void SalaryDeductionWindow::showMasterRecord() { ShowMasterRecordInHeader(HeaderBoxesOf(*this), m_hospNum); }

bool SalaryDeductionWindow::OriginalRoomLeft() { return CheckOriginalRoom(txtOriginalRoom); }

// ---- the grid on screen ---------------------------------------------------------------

void SalaryDeductionWindow::setUpGrid() {
    // The lines are set up before the grid is drawn, because syncGrid and syncControls read their
    // texts, total and Save state.
    m_lines.SetUp();
    ctlGrid& grid = *grdRevenueEntry;
    // syncGrid sets the same flag again. Each guard restores the value it found, so the flag stays
    // true until this outer one ends.
    QScopedValueRollback guard(m_syncing, true);
    SetUpChargeGrid(grid, Lines::kLines, Lines::kCols);
    grid.SetEmptyCellStartsRow(true);
    syncGrid();
    syncControls();
}

void SalaryDeductionWindow::ShowLines() {
    syncGrid();
    syncControls();
}

// Data goes one way here, from m_lines to the screen. A change made to the grid alone is lost at
// the next call.
void SalaryDeductionWindow::syncGrid() {
    QScopedValueRollback guard(m_syncing, true);
    ShowLinesOnGrid(*grdRevenueEntry, Lines::kLines, Lines::kCols, [this](int r, int c) { return m_lines.Text(r, c); },
                    m_lines.ColumnLocked.data(), m_lines.ColumnFilter.data());
}

void SalaryDeductionWindow::syncControls() {
    txtGross->setText(m_lines.Gross);
    cmdOptions[0]->setEnabled(m_lines.SaveEnabled);
}

// Row 0 and column 0 are not entry cells, and rows past kLines have no line behind them. In those
// cases the lines' cursor is left where it was.
bool SalaryDeductionWindow::takeGridCell() {
    const int row = grdRevenueEntry->Row();
    const int col = grdRevenueEntry->Col();
    if (row < 1 || row > Lines::kLines || col < 1) return false;
    m_lines.Row = row;
    m_lines.Col = col;
    return true;
}

// Runs when the grid is about to open its editor, and lets the lines decide whether and where it
// opens. Returning early while m_syncing is set keeps redraws from moving the cursor.
void SalaryDeductionWindow::onEnterCell(bool& cancel) {
    if (m_syncing || !takeGridCell()) return;
    ctlGrid& grid = *grdRevenueEntry;
    const int row = m_lines.Row;
    const int col = m_lines.Col;
    // A cell the user moved onto is entered as one reached after leaving the editor.
    const Lines::Entry entry = m_lines.EnterCell(m_engineMove ? m_passOn : true);
    // The rule may choose another cell than the one entered. The grid is moved after it under
    // m_syncing, so that this move is not handled as a new entry.
    if (m_lines.Row != row || m_lines.Col != col) {
        QScopedValueRollback guard(m_syncing, true);
        grid.SetRow(m_lines.Row);
        grid.SetCol(m_lines.Col);
    }
    syncGrid();
    syncControls();
    // Closed means that this entry is not to be edited: the opening is cancelled and the focus
    // goes to Save.
    if (entry == Lines::Entry::Closed) {
        cancel = true;
        cmdOptions[0]->setFocus(Qt::OtherFocusReason);
    } else if (entry == Lines::Entry::Open) {
        // Remembered for ValidateEntry, which judges the text by this cell even after the cursor
        // has moved on.
        m_editRow = m_lines.Row;
        m_editCol = m_lines.Col;
    }
}

void SalaryDeductionWindow::onEditorEnter() {
    if (!takeGridCell()) return;
    ctlGrid& grid = *grdRevenueEntry;
    const int row = m_lines.Row;
    const int col = m_lines.Col;
    // Reopen is the starting value so that a rule that throws leads back to the same cell. The
    // handler also restores the cursor, which the rule may have moved before failing.
    Lines::Move move = Lines::Move::Reopen;
    try {
        move = m_lines.Enter(grid.TextEntry());
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        m_lines.Row = row;
        m_lines.Col = col;
    }
    // Whatever closes the editor from here stores what the rule left in its cell.
    grid.SetTextEntry(m_lines.Text(row, col));
    showMove(move);
}

// Carries out what a column's rule decided. The screen is refreshed first, so the editor opens
// over current texts; only MovedOn tells the next cell that the editor was left before.
void SalaryDeductionWindow::showMove(Lines::Move move) {
    syncGrid();
    syncControls();
    if (move == Lines::Move::Closed) {
        cmdOptions[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    openEditorAt(m_lines.Row, m_lines.Col, move == Lines::Move::MovedOn);
}

void SalaryDeductionWindow::openEditorAt(int row, int col, bool passOn) {
    ctlGrid& grid = *grdRevenueEntry;
    grid.SetRow(row);
    grid.SetCol(col);
    // Both flags hold just for the ShowEntry call. An EnterCell raised during it then hands the
    // rule's own passOn to the lines, where a user's move hands over true.
    QScopedValueRollback engine(m_engineMove, true);
    QScopedValueRollback pass(m_passOn, passOn);
    grid.ShowEntry();
}

// ---- the option buttons ---------------------------------------------------------------

void SalaryDeductionWindow::cmdOptions_Click(int index) {
    if (index == 0) save();
    else if (index == 1) cancel();
}

void SalaryDeductionWindow::save() {
    // The grid's figures are settled before ValidateLines reads the lines. SaveDeductions has
    // finished by the time FinishChargeSave gets its result, which is a count, 0 or -1.
    if (!GridFiguresAccepted({grdRevenueEntry})) return;
    if (!ValidateLines()) return;
    FinishChargeSave(this, SaveDeductions());
}

void SalaryDeductionWindow::cancel() { CancelChargeEntry(this, QStringLiteral("Vreification")); }

// Stops at the first failing line, so one message is shown at a time. Lines without a department
// code are passed over.
bool SalaryDeductionWindow::ValidateLines() {
    for (int r = 1; r <= Lines::kLines; ++r) {
        if (m_lines.Text(r, colDeptCode).isEmpty()) continue;
        // The double is used just for the zero and sign tests; whether the figure can be held
        // exactly is asked separately. A zero amount passes only with "P" in the Dr/Cr column, and
        // -5 is refused in both modes, since a cancellation's minus sign is added later by
        // SaveDeductions.
        const double amount = CellValue(m_lines.Text(r, colAmount));
        const QString item = m_lines.Text(r, colItemCode);
        QString message;
        // A figure money cannot hold (one refused where it was typed stays in its cell) is
        // refused naming its line, before anything is written.
        if (!ExactCellValue(m_lines.Text(r, colAmount)))
            message = MoneyRangeRefusal("The Amount of line " + QString::number(r));
        else if (amount == 0 && m_lines.Text(r, colDrCr) != QLatin1String("P"))
            message = LineAmountRefusal(r, item, false);
        else if (amount < 0)
            message = LineAmountRefusal(r, item, true);
        if (message.isEmpty()) continue;
        ui().MsgBox(message);
        // The editor opens on the line's department code, whichever check failed, with passOn
        // false because no rule moved there.
        m_lines.Row = r;
        m_lines.Col = colDeptCode;
        openEditorAt(r, colDeptCode, false);
        return false;
    }
    return true;
}

// All statements are built before the first is sent, so a figure refused on a late line leaves the
// earlier ones unposted too. The line checks are made by save, not here; a direct caller has to
// run ValidateLines first.
int SalaryDeductionWindow::SaveDeductions() {
    HourglassGuard hourglass;
    const bool cancellation = m_lines.Cancellation;
    // The same numeric test as in loadHeader, so the type sent agrees with the way the header was
    // loaded.
    const QString patientType = vb::IsNumeric(m_admissionNumber) ? QStringLiteral("I") : QStringLiteral("O");
    // The null string is what makes SalaryDeductionStatement choose the posting without a date.
    const QString reportDate =
        m_setup.sendsReportDate ? dtpReportDate->date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
    const QString room = vb::Trim(txtOriginalRoom->text());
    QStringList statements;
    try {
        for (int r = 1; r <= Lines::kLines; ++r) {
            const QString dept = m_lines.Text(r, colDeptCode);
            const QString amountCell = m_lines.Text(r, colAmount);
            // A line without an amount is not written, in either mode.
            if (vb::Trim(dept).isEmpty() || vb::Trim(amountCell).isEmpty()) continue;
            // A cancellation writes the line's amount back negated, every digit of it.
            const Currency value = ExactCellValue(amountCell).value_or(Currency());
            // The figures the rule read, never the cells' texts ("1,000" is a thousand).
            const QString amount = cancellation ? vb::Str(-value) : FigureArgument(amountCell, QStringLiteral("Amount"));
            // The quantity keeps its sign in both modes; only the amount is negated.
            const QString quantity = FigureArgument(m_lines.Text(r, colQuantity), QStringLiteral("Quantity"));
            // The values go by position, so their order must stay as the procedures expect it. For
            // an amount of 250.50, a cancellation sends minus 250.50 with the colARAdjustCode
            // text, and an entry sends 250.50 with the colARCode text.
            statements << SalaryDeductionStatement(
                reportDate, {patientType, m_admissionNumber, m_hospNum, vb::Trim(m_lines.Text(r, colDocNum)), dept,
                             m_lines.Text(r, colItemCode), quantity, amount, gEmployeeCode, room,
                             m_lines.Text(r, colDrCr), m_lines.Text(r, cancellation ? colARAdjustCode : colARCode)});
        }
        // With nothing to post, no transaction is opened; 0 keeps this case apart from the -1 of a
        // failure.
        if (statements.isEmpty()) return 0;
        // A cancellation over another copy's change of the bill since it read the posted
        // lines (the same line taken back there) is refused.
        accounts::InHeldBillTransaction(m_version, [&](Connection& db) {
            // An exception from one statement leaves the lambda at once, so the remaining ones are
            // not sent, and it reaches the handler below.
            for (const QString& statement : statements) db.Execute(statement);
        });
    } catch (const std::exception& e) {
        // The guard is still alive here, so the hourglass is switched off by hand before the
        // message waits for the user.
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return -1;
    }
    return int(statements.size());
}

// ---- keys and closing -----------------------------------------------------------------

bool SalaryDeductionWindow::eventFilter(QObject* watched, QEvent* event) {
    // Key_Return is the main key and Key_Enter the one on the keypad. Shift does not matter, while
    // Ctrl, Alt or Meta leaves the key to others. Returning true consumes it, so the grid does not
    // act on the same Enter again.
    if (watched == txtRevenueEntry && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            onEditorEnter();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SalaryDeductionWindow::closeEvent(QCloseEvent* event) {
    // Leaving a box by closing checks nothing; the next opening's load resumes the checks.
    m_checks->setSuspended(true);
    QWidget::closeEvent(event);
}

}  // namespace ar
