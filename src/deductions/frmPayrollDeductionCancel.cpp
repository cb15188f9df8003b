/*
 * Searches payroll-deduction schedules into a list, copies one into the details boxes, and saves a
 * changed amortization and payment count or revokes the schedule through stored procedures.
 * Showing the window runs Form_Load, which resets the boxes, list and buttons. A click on a row,
 * or Edit, calls LoadDetails; after that Save and Revoke work from the details boxes, not from the
 * list's current row. A change in either figure box rewrites the amount granted, so the order in
 * which boxes are filled or cleared matters. List rows are counted from 1 here and from 0 in the
 * grid; small helpers convert between them.
 */
#include "deductions/frmPayrollDeductionCancel.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "deductions/DeductionLookUps.h"
#include "deductions/DeductionWindowKit.h"
#include "deductions/PayrollSchedule.h"
#include "lookups/GridDataSource.h"
#include "platform/components/Admission.h"
#include "platform/components/PatientClass.h"
#include "platform/components/PatientRecord.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/DatePicker.h"
#include "shell/Globals.h"
#include "shell/GridColumns.h"
#include "shell/ModErrors.h"
#include "shell/ModKeys.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "shell/NumberBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

constexpr int kListRows = 20;  // the heading row and 19 empty rows
// One width per list column, in the order of the Column enum. setWidths hides a column whose width
// is 0 or 1, so the code, the sequence number and the uploaded flag are carried in the list
// without being seen. An added column needs an entry here, in kHeadings and in the enum.
constexpr int kWidths[frmPayrollDeductionCancel::ColCount] = {0, 1, 1200, 3000, 1000, 2800, 1200, 1000, 1200, 1, 1200, 1};
const char* const kHeadings[frmPayrollDeductionCancel::ColCount] = {
    "", "Code", "Employee ID", "Employee Name", "ID Num", "Patient Name", "Amortization", "Payment", "Amount", "", "Uploaded", ""};

QRadioButton* newOption(QWidget* parent, const QString& name, const QString& caption) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

// A button in a dialog is auto-default unless told otherwise, and Enter would then press one. That
// is turned off because Enter in txtSearch already starts the search.
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Month first with fixed slashes, whatever the machine's regional settings: the fifth of March
// starts "03/05/". An invalid date gives empty text.
QString sqlDate(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

// The amount granted, the amortization times the number of payments, in ten-thousandths:
// exact, past money's range included (each figure a box takes is within it, so their
// product fits the 128 bits).
__int128 productUnits(const QString& amortization, const QString& payments) {
    // Both factors are in ten-thousandths, so their raw product is in hundred-millionths and one
    // division by the scale brings it back. For 1500 times 3: 15,000,000 times 30,000 is
    // 450,000,000,000, and divided by 10,000 that is 45,000,000 units, or 4500. A remainder of
    // exactly half goes to the even neighbour.
    return DivideHalfEven(MoneyFigures::UnitsOfText(amortization) * MoneyFigures::UnitsOfText(payments), Currency::Scale);
}

// The product shown while editing: its plain decimal text, every digit of it ("1500",
// "12345678901234.56"), or two decimals when money cannot hold it, for the save to refuse.
QString productText(__int128 units) {
    // The range test has to come before the cast: a product too large for 64 bits would otherwise
    // be cut to a wrong but plausible figure.
    return FitsMoney(units) ? Currency::fromUnits(qint64(units)).toString() : MoneyFigures::AmountText(units, false);
}

}  // namespace

bool IsRevenueCenterCode(const QString& code) {
    bool found = false;
    for (const char* centre : {"LB", "HS", "XR", "US", "CT", "AU", "PT", "NU", "PA"})
        if (code == QLatin1String(centre)) found = true;
    return found;
}

void mnuSalaryDeductCancel_Click() { ui().showModal(&frmPayrollDeductionCancel::instance()); }

// The constructor is private, so the lambda written inside this member is what lets OneWindow
// create the form.
frmPayrollDeductionCancel& frmPayrollDeductionCancel::instance() {
    return OneWindow<frmPayrollDeductionCancel>([] { return new frmPayrollDeductionCancel(); });
}

frmPayrollDeductionCancel::frmPayrollDeductionCancel() {
    setObjectName(QStringLiteral("frmPayrollDeductionCancel"));
    setWindowTitle(QStringLiteral("Salary Deduction Adjustment/Cancellation"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    lblTitle = NewTitleLabel(QStringLiteral("Salary Deduction Adjustment/Cancellation"), this);
    layout->addWidget(lblTitle);

    auto* band = new QGridLayout;
    StartDate = NewDatePicker(this, QStringLiteral("StartDate"));
    EndDate = NewDatePicker(this, QStringLiteral("EndDate"));
    AddLabelledField(band, 0, 0, QStringLiteral("Date Start"), StartDate);
    AddLabelledField(band, 0, 2, QStringLiteral("Date End"), EndDate);
    txtSearch = NewLineEdit(this, QStringLiteral("txtSearch"));
    cmdFind = newButton(this, QStringLiteral("cmdFind"), QStringLiteral("Find"));
    AddLabelledField(band, 1, 0, QStringLiteral("Search:"), txtSearch, 3);
    band->addWidget(cmdFind, 1, 4);
    // These two buttons are children of the window, while the patient types below are children of
    // their group box. Radio buttons exclude each other only among siblings, so the separate
    // parents keep a choice in one pair from clearing the other.
    optSearch << newOption(this, QStringLiteral("optSearch_0"), QStringLiteral("Employee ID"))
              << newOption(this, QStringLiteral("optSearch_1"), QStringLiteral("Employee Last Name"));
    auto* searchBy = new QHBoxLayout;
    for (QRadioButton* option : optSearch) searchBy->addWidget(option);
    band->addLayout(searchBy, 2, 1, 1, 3);
    auto* patientTypes = new QGroupBox(QStringLiteral("Patient Type:"), this);
    auto* patientLayout = new QHBoxLayout(patientTypes);
    optPatientType << newOption(patientTypes, QStringLiteral("optPatientType_0"), QStringLiteral("In - Patient"))
                   << newOption(patientTypes, QStringLiteral("optPatientType_1"), QStringLiteral("Out - Patient"));
    for (QRadioButton* option : optPatientType) patientLayout->addWidget(option);
    band->addWidget(patientTypes, 0, 5, 2, 1);
    txtGross = NewLineEdit(this, QStringLiteral("txtGross"));
    txtGross->setReadOnly(true);
    txtGross->setAlignment(Qt::AlignRight);
    txtGross->setStyleSheet(QStringLiteral("color: red;"));
    AddLabelledField(band, 2, 5, QStringLiteral("Total Amount"), txtGross);
    layout->addLayout(band);

    grdEntry = new QTableWidget(this);
    grdEntry->setObjectName(QStringLiteral("grdEntry"));
    PrepareListGrid(grdEntry);
    grdEntry->setMinimumHeight(260);
    layout->addWidget(grdEntry, 1);

    auto* details = new QGroupBox(QStringLiteral("Salary Deduction Details"), this);
    details->setObjectName(QStringLiteral("fraDetails"));
    auto* detailLayout = new QGridLayout(details);
    // The details boxes start disabled. Only the amortization and the payments are ever opened for
    // typing, by setEditing; the others just show what LoadDetails or RecomputeAmount puts there.
    txtPatName = NewDisabledLineEdit(details, QStringLiteral("txtPatName"));
    txtEmpName = NewDisabledLineEdit(details, QStringLiteral("txtEmpName"));
    txtSequenceNum = NewDisabledLineEdit(details, QStringLiteral("txtSequenceNum"));
    txtAmortization = NewDisabledLineEdit(details, QStringLiteral("txtAmortization"));
    txtPayments = NewDisabledLineEdit(details, QStringLiteral("txtPayments"));
    txtAmount = NewDisabledLineEdit(details, QStringLiteral("txtAmount"));
    AddLabelledField(detailLayout, 0, 0, QStringLiteral("Patient Name"), txtPatName, 3);
    AddLabelledField(detailLayout, 1, 0, QStringLiteral("Employee Name"), txtEmpName, 3);
    AddLabelledField(detailLayout, 0, 4, QStringLiteral("SequenceNum"), txtSequenceNum);
    AddLabelledField(detailLayout, 2, 0, QStringLiteral("Amortization"), txtAmortization);
    AddLabelledField(detailLayout, 2, 2, QStringLiteral("Payments"), txtPayments);
    AddLabelledField(detailLayout, 2, 4, QStringLiteral("Amount Granted"), txtAmount);
    // A hidden box used as storage: LoadDetails copies the row's uploaded flag into it, and
    // cmdDel_Click reads it back to decide whether a revoke may go on.
    txtIsUploaded = NewLineEdit(details, QStringLiteral("txtIsUploaded"));
    txtIsUploaded->hide();
    layout->addWidget(details);

    // The off-screen panel of the hand-over.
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
    cmdEdit = newButton(this, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdSave = newButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdDel = newButton(this, QStringLiteral("cmdDel"), QStringLiteral("&Revoke"));
    cmdClose = newButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    buttons->addStretch();
    for (QPushButton* b : {cmdEdit, cmdSave, cmdDel, cmdClose}) buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(cmdFind, &QPushButton::clicked, this, [this] { SearchSchedules(); });
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] { SearchSchedules(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdDel, &QPushButton::clicked, this, [this] { cmdDel_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // Only a click loads the details. Moving through the list with the keyboard, or setting the
    // current cell in code, changes the current row and leaves the details boxes as they are.
    connect(grdEntry, &QTableWidget::cellClicked, this, [this] { LoadDetails(); });
    // The signal gives grid positions counted from 0, hence the row + 1 for ListText. Setting the
    // current item below raises this signal again, and the test for ColCode ends that second call
    // at once. On a blank row there is no item to move to, so the current cell stays where it is.
    connect(grdEntry, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        // A move onto an empty cell goes to the row's first column.
        if (row < 0 || col == ColCode || !ListText(row + 1, col).isEmpty()) return;
        QTableWidgetItem* first = grdEntry->item(row, ColCode);
        if (first) grdEntry->setCurrentItem(first);
    });
    // textChanged also fires when code sets or clears the text, not only when the user types.
    // LoadDetails and clearDetails therefore both set off RecomputeAmount and must deal with
    // txtAmount after these two boxes.
    connect(txtAmortization, &QLineEdit::textChanged, this, [this] { RecomputeAmount(); });
    connect(txtPayments, &QLineEdit::textChanged, this, [this] { RecomputeAmount(); });

    KeyRules keys;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    keys.esc = EscLeaves::AtOnce;
    InstallKeyFilter(this, keys);
    // Each box takes its text whole and the save judges it: the amortization to the
    // centavo (a third decimal is refused rather than dropped without a word), the payments
    // a count of them, a whole number the server's int holds ("0.01" is no count).
    NumberRule amortizationRule;
    amortizationRule.decimals = 2;
    MakeNumberBox(txtAmortization, QStringLiteral("Amortization"), amortizationRule);
    MakeNumberBox(txtPayments, QStringLiteral("Payments"), CountRule());
    resize(1000, 640);
}

void frmPayrollDeductionCancel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_loaded keeps Form_Load from running again on later show events of the same opening.
    // closeEvent clears it, so the next opening starts afresh.
    if (!FirstShowing(event, m_loaded)) return;
    RunGuarded([this] { Form_Load(); });
}

void frmPayrollDeductionCancel::closeEvent(QCloseEvent* event) {
    m_loaded = false;
    QDialog::closeEvent(event);
}

void frmPayrollDeductionCancel::Form_Load() {
    // Each opening starts from the design layout.
    txtSearch->clear();
    // Employee Last Name is the search choice at each opening.
    optSearch[1]->setChecked(true);
    for (QRadioButton* option : optPatientType) {
        // An exclusive radio button that is checked cannot be unchecked by code. Exclusivity is
        // lifted for the moment it takes to clear the button, which leaves neither patient type
        // chosen.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    // Besides the visible boxes this clears the stored uploaded flag, so the flag of a schedule
    // from an earlier opening cannot decide a revoke in this one.
    clearDetails(true);
    setEditing(false);
    // Save stays off until Edit has been pressed; Edit in turn switches Revoke off, so the two are
    // not offered together while a schedule is being changed.
    cmdSave->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdDel->setEnabled(true);
    m_loadedEmployeeId.clear();
    HandOver();
    SetupGrid();
    ComputeTotalAmount();
    LoadLatestPayrollDate();
    const QDate today = ServerToday();
    // Both ends of the period get the same day, so a search covers that single day until the user
    // widens it.
    StartDate->setDate(today);
    EndDate->setDate(today);
    // Wide enough to show every column of the list, Uploaded last, without scrolling.
    WidenWindowForColumns(grdEntry);
    // Activating the layout applies pending size changes first, so that the window is centred at
    // its final size.
    if (layout()) layout()->activate();
    CenterForm(this);
}

void frmPayrollDeductionCancel::HandOver() {
    txtHospNum->setText(HospNum);
    txtIDNum->setText(AdmissionNumber);
    for (QLineEdit* box : {txtRoom, txtAccount[0], txtPatientName[0], txtPatientName[1], txtPatientName[2]}) box->clear();
    // A numeric admission number is looked up as an admission, anything else as an out-patient
    // visit. Whichever way it goes, the patient record loaded at the end by HospNum has the last
    // word on the hospital number and the names.
    if (vb::IsNumeric(AdmissionNumber)) {
        if (gAdmission && gAdmission->OpenAdmission(AdmissionNumber, HospNum)) {
            txtAccount[0]->setText(gAdmission->Account.AccountNumber);
            txtRoom->setText(gAdmission->Room.RoomId);
            m_patientClass = gAdmission->Room.RoomClassID;
            txtIDNum->setText(AdmissionNumber);
            if (!HospNum.isEmpty()) {
                txtHospNum->setText(gAdmission->Patient.HospitalNumber);
                txtPatientName[0]->setText(vb::Trim(gAdmission->Patient.LastName));
                txtPatientName[1]->setText(vb::Trim(gAdmission->Patient.FirstName));
                txtPatientName[2]->setText(vb::Trim(gAdmission->Patient.MiddleName));
            }
        }
    } else {
        bool opened = false;
        // Any missing link in the chain, the search object or its patient class, gives a null
        // visit, and the test below then treats it as a visit that did not open.
        clsOutPatient* visit = gPatientSearch && gPatientSearch->PatientClass() ? &gPatientSearch->PatientClass()->clsoutpatient : nullptr;
        try {
            opened = visit && visit->OpenOutPatient(AdmissionNumber);
        } catch (const std::exception&) {
            opened = false;
        }
        if (opened) {
            txtAccount[0]->setText(visit->Account.AccountNumber);
            txtRoom->setText(QStringLiteral("OPD"));
            Recordset rs =
                SQLConnection()->Execute("Select Billing.dbo.fn_IsHMO('" + EscapeQuotes(AdmissionNumber) + "') as IsHMO");
            // The class is "C" only when the function answers "Y"; any other answer, or no row,
            // gives "A".
            if (rs.Eof()) m_patientClass = QStringLiteral("A");
            else m_patientClass = rs.Text(QStringLiteral("IsHMO")) == QLatin1String("Y") ? QStringLiteral("C") : QStringLiteral("A");
            rs.Close();
        }
    }
    // The patient search's own connection is used when it has one, otherwise the shared one.
    clsPatientMaster patient(gPatientSearch && gPatientSearch->Connection() ? gPatientSearch->Connection() : SQLConnection());
    const bool loaded = patient.LoadPatient(HospNum);
    if (loaded && !HospNum.isEmpty()) {
        txtHospNum->setText(patient.HospitalNumber);
        txtPatientName[0]->setText(vb::Trim(patient.LastName));
        txtPatientName[1]->setText(vb::Trim(patient.FirstName));
        txtPatientName[2]->setText(vb::Trim(patient.MiddleName));
    }
}

void frmPayrollDeductionCancel::LoadLatestPayrollDate() {
    // Newest period first, so the single row taken holds the latest payroll date. With no periods
    // on file both members keep the value they had.
    Recordset rs = SQLConnection()->Execute(QStringLiteral("Select Top 1 * from Payroll..TbCPayrollPeriod Order by PayrollDate Desc"));
    if (!rs.Eof()) {
        m_latestPayrollDate = rs.Fields(QStringLiteral("PayrollDate"));
        m_latestPayrollDate2 = m_latestPayrollDate;
    }
    rs.Close();
}

void frmPayrollDeductionCancel::SetupGrid() {
    // Clearing the grid removes its headings along with its items, so the headings are set again
    // below. The new rows have no items at all, which ListText reports as empty text. This is also
    // how cmdDel_Click empties the list after a revoke.
    grdEntry->clear();
    grdEntry->setColumnCount(ColCount);
    grdEntry->setRowCount(kListRows - 1);
    for (int c = 0; c < ColCount; ++c) grdEntry->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromLatin1(kHeadings[c])));
    setWidths();
    // What the dormant mover reads: the columns it skips and the kind of each column.
    m_skip.clear();
    m_kind.clear();
    m_flag.clear();
    for (int c = 0; c < ColCount; ++c) {
        m_skip << (c == ColEmployeeId || c == ColEmployeeName || c == ColPatientName || c == ColAmount);
        m_kind << (c == 1 ? 1 : c == 3 ? 2 : c == 4 ? 3 : 0);
        m_flag << false;
    }
}

void frmPayrollDeductionCancel::setWidths() {
    // Bounded by the grid's own column count as well, because after a search the columns are those
    // the data source left. SearchSchedules calls this again for the same reason, to hide and size
    // them anew.
    for (int c = 0; c < grdEntry->columnCount() && c < ColCount; ++c) {
        grdEntry->setColumnHidden(c, kWidths[c] <= 1);
        if (kWidths[c] > 1) grdEntry->setColumnWidth(c, ColumnPixels(grdEntry, kWidths[c]));
    }
}

QString frmPayrollDeductionCancel::ListText(int row, int col) const {
    // Row 0, a row past the end and a cell without an item all come out as empty text, so callers
    // can test for emptiness without checking the range first.
    const QTableWidgetItem* item = grdEntry->item(row - 1, col);
    return item ? item->text() : QString();
}

int frmPayrollDeductionCancel::ListRows() const { return grdEntry->rowCount() + 1; }

// The grid reports -1 when no cell is current, which becomes 0 here. Callers therefore take a row
// below 1 to mean that nothing is selected.
int frmPayrollDeductionCancel::CurrentRow() const { return grdEntry->currentRow() + 1; }

void frmPayrollDeductionCancel::SetCurrentRow(int row) {
    // Rows outside the list are ignored. With 19 grid rows ListRows is 20, so 1 to 19 are
    // accepted.
    if (row < 1 || row >= ListRows()) return;
    grdEntry->setCurrentCell(row - 1, ColCode);
}

void frmPayrollDeductionCancel::ComputeTotalAmount() {
    // Summed as whole ten-thousandths in 128 bits, so there is no rounding and no overflow before
    // the range test. Amounts of 1500.00 and 250.50 add up as 15,000,000 + 2,505,000 = 17,505,000,
    // which is 1750.50.
    __int128 total = 0;
    for (int row = 1; row < ListRows(); ++row) total += MoneyFigures::UnitsOfText(ListText(row, ColAmount));
    // A sum past what money holds is never shown: the box is left empty and the total named.
    if (!FitsMoney(total)) {
        txtGross->clear();
        ui().MsgBox(MoneyRangeRefusal(QStringLiteral("Total Amount")), vbExclamation);
        return;
    }
    txtGross->setText(TwoDecimals(total));
}

void frmPayrollDeductionCancel::SearchSchedules() {
    RunGuarded([this] {
        // The procedure's flag runs opposite to the button index: button 1, the last name, sends
        // "0", and button 0, the employee ID, sends "1".
        const QString flag = optSearch[1]->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
        Recordset rs = SQLConnection()->Execute("Billing..sp_Velk_SearchPayrollDeduct '" + EscapeQuotes(vb::Trim(txtSearch->text())) +
                                                "','" + flag + "','" + sqlDate(StartDate->date()) + "', '" +
                                                sqlDate(EndDate->date()) + "'");
        // When nothing is found the list is not emptied: rows from an earlier search stay, and the
        // total below is worked out from them again.
        if (rs.Eof()) {
            rs.Close();
            ui().setHourglass(false);
            ui().MsgBox(QStringLiteral("No Patient Found."), vbInformation, QStringLiteral("Message"));
            txtSearch->clear();
            if (txtSearch->isVisible()) txtSearch->setFocus();
        } else {
            SetDataSource(grdEntry, rs);
            rs.Close();
            setWidths();
            // Makes the first row current, so Edit can be pressed straight away. The details boxes
            // are not filled by this.
            if (grdEntry->rowCount() > 0) grdEntry->setCurrentCell(0, ColCode);
        }
        ComputeTotalAmount();
    });
}

void frmPayrollDeductionCancel::LoadDetails() {
    const int row = CurrentRow();
    if (row < 1) return;
    // A blank row holds no deduction: there is nothing to show, and nothing to ask for.
    if (ListText(row, ColSequenceNum).trimmed().isEmpty()) return;
    RunGuarded([&] {
        Recordset rs = SQLConnection()->Execute(
            "Select PatientName,EmployeeName, Sequencenum,Amortization, Payments,AmountGranted from Billing..tbPayrollDeduct "
            "where sequencenum = '" + EscapeQuotes(ListText(row, ColSequenceNum)) + "' ");
        if (rs.Eof()) {
            rs.Close();
            ui().setHourglass(false);
            ui().MsgBox(QStringLiteral("No data found."), vbOKOnly, QStringLiteral("Message"));
            return;
        }
        txtPatName->setText(rs.Text(QStringLiteral("PatientName")));
        txtEmpName->setText(rs.Text(QStringLiteral("EmployeeName")));
        txtSequenceNum->setText(rs.Text(QStringLiteral("SequenceNum")));
        // Setting these two boxes sets off RecomputeAmount, which writes the product into
        // txtAmount. The stored amount has to be set after them or it would be overwritten.
        txtAmortization->setText(rs.Text(QStringLiteral("Amortization")));
        txtPayments->setText(rs.Text(QStringLiteral("Payments")));
        // The stored amount is shown last, as stored, even where it differs from the product.
        txtAmount->setText(rs.Text(QStringLiteral("AmountGranted")));
        // The flag and the employee ID come from the list row, not from the table just read, so
        // they are as old as the last search.
        txtIsUploaded->setText(ListText(row, ColUploadedFlag));
        m_loadedEmployeeId = ListText(row, ColEmployeeId);
        rs.Close();
    });
}

void frmPayrollDeductionCancel::RecomputeAmount() {
    // With 250.50 and 4 in the boxes this shows 1002.
    txtAmount->setText(productText(productUnits(txtAmortization->text(), txtPayments->text())));
}

void frmPayrollDeductionCancel::setEditing(bool on) {
    txtAmortization->setEnabled(on);
    txtPayments->setEnabled(on);
}

void frmPayrollDeductionCancel::clearDetails(bool withFlag) {
    // txtAmount is last in the list on purpose: clearing the two figure boxes sets off
    // RecomputeAmount, which would write a product back into an amount already cleared.
    for (QLineEdit* box : {txtPatName, txtEmpName, txtSequenceNum, txtAmortization, txtPayments, txtAmount}) box->clear();
    if (withFlag) txtIsUploaded->clear();
}

void frmPayrollDeductionCancel::cmdEdit_Click() {
    const int row = CurrentRow();
    // The blank rows of an empty list can be current too, so a row counts as selected only when
    // its code cell has text.
    if (row < 1 || ListText(row, ColCode).isEmpty()) {
        ui().MsgBox(QStringLiteral("Please select a row to edit"), vbInformation, QStringLiteral("Information"));
        return;
    }
    // Loads the current row again, because it may have been reached without a click and the boxes
    // may still show another schedule.
    LoadDetails();
    setEditing(true);
    cmdSave->setEnabled(true);
    cmdDel->setEnabled(false);
}

bool frmPayrollDeductionCancel::SaveAdjustment() {
    // The patient name serves as the sign that a schedule is loaded. Without one the buttons go
    // back to their state before Edit: Revoke on, Save off.
    if (txtPatName->text().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please select a patient first before saving!"), vbExclamation, QStringLiteral("Message"));
        cmdDel->setEnabled(true);
        cmdSave->setEnabled(false);
        return false;
    }
    if (!NumberBoxesAccept(this)) return false;
    // The figures to be saved are checked, not the list's: what is sent is what was checked,
    // every digit of it. The amount granted is worked out from the two boxes: past money's
    // range it is refused in a sentence rather than failing inside the save.
    const __int128 granted = MoneyFigures::UnitsOfText(txtAmount->text());
    if (!FitsMoney(granted)) {
        ui().MsgBox(MoneyFigures::RangeSentence(QStringLiteral("The Amount Granted, the Amortization times the Payments,"), granted),
                    vbExclamation, QStringLiteral("Information!"));
        return false;
    }
    const Currency amortization = ToCurrency(txtAmortization->text());
    const Currency payments = ToCurrency(txtPayments->text());
    const Currency amount = Currency::fromUnits(qint64(granted));
    const std::pair<Currency, QString> figures[] = {
        {amortization, QStringLiteral("Amortization")}, {payments, QStringLiteral("Payments")}, {amount, QStringLiteral("Amount Granted")}};
    for (const auto& [figure, field] : figures) {
        // The first figure refused ends the save, so the user gets one message at a time, in the
        // order amortization, payments, amount.
        const QString refusal = FigureRefusal(figure.toDouble(), field, m_loadedEmployeeId);
        if (refusal.isEmpty()) continue;
        ui().MsgBox(refusal, vbOKOnly);
        return false;
    }
    // What is left to deduct of the schedule is no more than its admission owes, as a new
    // schedule's amount may not be: the instalments the payroll already took are off both.
    // Checked and changed in one transaction.
    QString refusal;
    const bool saved = RunGuarded([&] {
        accounts::InTransaction([&](Connection& db) {
            Recordset rs = db.Execute("Select IDNum from Billing..tbPayrollDeduct where SequenceNum = '" +
                                      EscapeQuotes(vb::Trim(txtSequenceNum->text())) + "'");
            const QString idNum = rs.Eof() ? QString() : rs.Text(QStringLiteral("IDNum"));
            rs.Close();
            if (!idNum.isEmpty())
                refusal = GrantedAboveOwedRefusal(db, idNum, amount, DeductedUnderSchedule(db, txtSequenceNum->text()));
            // Leaving here skips the update, so a refusal changes nothing. The reason is kept in
            // the outer variable and shown only after the transaction has ended, so that no
            // transaction stays open while a message waits for an answer.
            if (!refusal.isEmpty()) return;
            db.Execute("Billing..sp_Velk_UpdatePayrollDeduct '" + EscapeQuotes(vb::Trim(txtSequenceNum->text())) + "', '" +
                       TwoDecimals(amortization) + "', '" + payments.toString() + "','" + TwoDecimals(amount) + "'");
        });
    });
    // Two separate outcomes: saved is false when the work itself failed, while a refusal is a run
    // that finished without updating. In both the boxes keep their figures for another try.
    if (!saved) return false;
    if (!refusal.isEmpty()) {
        ui().MsgBox(refusal, vbExclamation, QStringLiteral("Information!"));
        return false;
    }
    clearDetails(false);
    cmdEdit->setEnabled(true);
    return true;
}

void frmPayrollDeductionCancel::cmdSave_Click() {
    // No is the default button, so Enter pressed by habit does not save.
    if (ui().MsgBox(QStringLiteral("Are you sure you want to save the data?"), vbYesNo | vbQuestion | vbDefaultButton2,
                    QStringLiteral("Verification")) != vbYes)
        return;
    HandleActionKey(0);
}

void frmPayrollDeductionCancel::HandleActionKey(int action) {
    if (action == 1) {
        cmdClose_Click();
        return;
    }
    // A save that is refused or fails leaves the window open. After a good one close() is called
    // directly, which passes over the exit question in cmdClose_Click.
    if (action != 0 || !SaveAdjustment()) return;
    ui().MsgBox(QStringLiteral("Data has been successfully saved!"), vbInformation, QStringLiteral("Notification"));
    close();
}

void frmPayrollDeductionCancel::cmdDel_Click() {
    if (txtPatName->text().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please select a patient first before revoking!"), vbExclamation, QStringLiteral("Message"));
        return;
    }
    // This tests the flag copied from the list when the details were loaded, which stops a known
    // uploaded schedule before the question is asked.
    if (TypedFigure(txtIsUploaded->text()) == 1) {
        ui().MsgBox(QStringLiteral("This transaction is aleady uploaded. Revoke is not allowed"), vbCritical, QStringLiteral("Warning!"));
        return;
    }
    if (ui().MsgBox(QStringLiteral("Are you sure you want to revoke the data?"), vbYesNo | vbQuestion | vbDefaultButton2,
                    QStringLiteral("Verification")) != vbYes)
        return;
    // The server refuses a schedule the payroll took since the list was read.
    const bool revoked = RunGuarded([this] {
        SQLConnection()->Execute("Billing..sp_Velk_RevokePayrollDeduct '" + EscapeQuotes(vb::Trim(txtSequenceNum->text())) + "'");
    });
    if (!revoked) return;
    ui().MsgBox(QStringLiteral("Data has been successfully revoked!"), vbInformation, QStringLiteral("Notification"));
    // The whole list is emptied, not just the revoked row, so the total is worked out over blank
    // rows and a new search is needed to go on.
    SetupGrid();
    ComputeTotalAmount();
    SetCurrentRow(1);
    grdEntry->setFocus();
    clearDetails(true);
    cmdDel->setEnabled(true);
}

void frmPayrollDeductionCancel::cmdClose_Click() {
    // The question belongs to this button alone; closeEvent asks nothing, so closing by other
    // means gets no prompt. Yes is the default here, unlike in the save and revoke questions.
    if (ui().MsgBox(QStringLiteral("Are you sure you want to exit w/o saving?"), vbYesNo | vbQuestion,
                    QStringLiteral("Verification")) == vbYes)
        close();
}

bool frmPayrollDeductionCancel::Validate(const QString& strSearch) {
    const std::optional<EmployeePick> pick = PickEmployee(strSearch);
    // Without a pick the members keep what an earlier pick left, so callers must go by the
    // returned value. The name kept is the pick's company field.
    if (!pick) return false;
    m_employeeAccount = pick->accountNum;
    m_employeeName = pick->company;
    m_employeeId = pick->employeeId;
    return true;
}

bool frmPayrollDeductionCancel::ValidatePatient(const QString& strName, const QString& strSearch) {
    const std::optional<PatientPick> pick = PickPatient(strName, strSearch, std::nullopt);
    if (!pick) return false;
    m_patientIdNum = pick->idNum;
    m_patientName = pick->patientName;
    return true;
}

void frmPayrollDeductionCancel::MoveToNextEntryCell() {
    const int row = CurrentRow();
    int col = grdEntry->currentColumn();
    // Looks to the right of the current column first. From the ID number in column 4 it passes
    // over the patient name in 5 and stops at the amortization in 6.
    for (int c = col + 1; c < ColCount; ++c)
        if (!m_skip.value(c)) {
            grdEntry->setCurrentCell(row - 1, c);
            return;
        }
    // The switch that would let a row be added is never on.
    if (row >= ListRows() - 1) {
        ui().MsgBox(QStringLiteral("Data entry is limited to 20 items only."), vbInformation);
        return;
    }
    for (int c = 1; c < ColCount; ++c)
        if (!m_skip.value(c)) {
            // No + 1 is needed: the list row counted from 1 is the same number as the next grid
            // row counted from 0. From list row 3 this goes to grid row 3, which is list row 4.
            grdEntry->setCurrentCell(row, c);
            return;
        }
}

QString frmPayrollDeductionCancel::GetLastRefNum() {
    // A null number comes back as "0", so empty text means only that the table has no row.
    Recordset rs = SQLConnection()->Execute(QStringLiteral("Select top 1 isnull(Refnum,0) as RefNum from BILLING..tbVELKLastRefNum"));
    const QString refNum = rs.Eof() ? QString() : rs.Text(QStringLiteral("RefNum"));
    rs.Close();
    return refNum;
}

void frmPayrollDeductionCancel::ReadCurrentColumn() { (void)grdEntry->currentColumn(); }

}  // namespace ar
