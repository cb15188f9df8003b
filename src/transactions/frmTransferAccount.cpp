/*
 * Divides the charges of one admission or out-patient visit between its primary account and up to
 * five partition accounts, each with a hospital share and doctors' fee lines. The working state is
 * m_slots, one slot per account; the boxes and grids are a view of it. Loading fills the slots and
 * then draws them, and a handler that changes them runs the same round: readBoxes takes in what
 * was typed, a rule of m_slots works on it, ShowSlots draws the result. OK runs the checks and
 * then writes shares, fee moves and receivable in one transaction, tied to the bill version read
 * at the start of loading.
 */
#include "frmTransferAccount.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "breakdown/PartitionStatements.h"
#include "lookups/FlexGrid.h"
#include "platform/components/Admission.h"
#include "platform/components/PatientClass.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/MoneyFigures.h"
#include "shell/NumberBox.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/clsPatientList.h"
#include "shell/modStartup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

using accounts::Literal;

namespace {

constexpr int kGridCols = 5;  // the fixed column, Code, Description, Amount, the fourth value

// Prefers the code of the current user object and falls back to gEmployeeCode when there is none,
// so a save has an employee to name in either case.
QString employeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }

// A date that was never set gives an empty box, so an admission not yet discharged shows nothing
// under "Disch Date".
QString dateText(const QDateTime& date) { return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

// The first row's field of a statement, empty without a row.
QString firstValue(const QString& sql, const QString& field) {
    Recordset rs = SQLConnection()->Execute(sql);
    return rs.Eof() ? QString() : rs.Text(field);
}

// NULL and invalid values become an empty text here, before vb::CStr sees them.
QString cellText(const QVariant& value) { return value.isValid() && !value.isNull() ? vb::CStr(value) : QString(); }

// An amount as every amount box of the window shows it, "#,##0.00" at any size. A text that
// is no amount to the centavo (letters, a third decimal) stays as typed, for the box's own
// check to refuse as it stands.
QString shownAmount(const QString& text) {
    // Takes an optional sign, digits either plain or grouped in threes, and at most two decimals:
    // "1234.5" and "1,234.50" match, "12,34" and "1.234" do not.
    static const QRegularExpression amount(QStringLiteral("^\\s*-?(\\d{1,3}(,\\d{3})+|\\d+)?(\\.\\d{0,2})?\\s*$"));
    // The parts of the pattern are optional, so a lone "-" or "." would match it as well; the
    // search for a digit keeps such texts, like blank ones, as they were typed.
    if (vb::Trim(text).isEmpty() || !amount.match(text).hasMatch() || !text.contains(QRegularExpression(QStringLiteral("\\d"))))
        return text;
    return MoneyFigures::AmountText(MoneyFigures::UnitsOfText(text));
}

}  // namespace

frmTransferAccount& frmTransferAccount::instance() {
    return OneWindow<frmTransferAccount>([] { return new frmTransferAccount; });
}

// Looks only at the slot and passes no factory, so asking for the window this way does not build
// it.
frmTransferAccount* frmTransferAccount::existing() { return WindowSlot<frmTransferAccount>().data(); }

// Builds the controls first and wires them afterwards. newSlotPanel fills the control arrays, once
// for the primary account and once for each tab, and the loops over the slots further down use
// those pointers, so the panels have to be made before the checks and key rules are attached.
frmTransferAccount::frmTransferAccount() {
    setObjectName(QStringLiteral("frmTransferAccount"));
    setWindowTitle(QString());
    auto* layout = new QVBoxLayout(this);
    // The title bar, which the window leaves blank, reads its heading rather than a name made
    // from the window's own.
    QLabel* heading = NewHeadingLabel(QStringLiteral("Multiple Company"));
    heading->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(heading);

    auto* header = new QGridLayout;
    const char* nameLabels[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) {
        txtPatientName[size_t(i)] = NewDisabledLineEdit(this, QStringLiteral("txtPatientName_%1").arg(i));
        // Each field takes two grid columns, label and box, so the three names start at columns 0,
        // 2 and 4.
        AddLabelledField(header, 0, 2 * i, QString::fromLatin1(nameLabels[i]), txtPatientName[size_t(i)]);
    }
    txtHospNum = NewDisabledLineEdit(this, QStringLiteral("txtHospNum"));
    txtIDNum = NewDisabledLineEdit(this, QStringLiteral("txtIDNum"));
    txtAccountNum = NewDisabledLineEdit(this, QStringLiteral("txtAccountNum"));
    AddLabelledField(header, 1, 0, QStringLiteral("Hosp. #"), txtHospNum);
    AddLabelledField(header, 1, 2, QStringLiteral("Adm. #"), txtIDNum);
    AddLabelledField(header, 1, 4, QStringLiteral("Account #"), txtAccountNum);
    txtAdmDate = NewDisabledLineEdit(this, QStringLiteral("txtAdmDate"));
    txtDcrDate = NewDisabledLineEdit(this, QStringLiteral("txtDcrDate"));
    txtBillingDate = NewDisabledLineEdit(this, QStringLiteral("txtBillingDate"));
    AddLabelledField(header, 2, 0, QStringLiteral("Adm Date"), txtAdmDate);
    AddLabelledField(header, 2, 2, QStringLiteral("Disch Date"), txtDcrDate);
    AddLabelledField(header, 2, 4, QStringLiteral("Billing Date"), txtBillingDate);
    txtHospBill = NewDisabledLineEdit(this, QStringLiteral("txtHospBill"));
    txtProfFee = NewDisabledLineEdit(this, QStringLiteral("txtProfFee"));
    AddLabelledField(header, 3, 0, QStringLiteral("Hosp. Bill"), txtHospBill);
    AddLabelledField(header, 3, 2, QStringLiteral("Prof Fee"), txtProfFee);
    layout->addLayout(header);

    auto* accountSlots = new QHBoxLayout;
    auto* primary = new QGroupBox(QStringLiteral("Primary Account (Unpartitioned Account)"), this);
    primary->setObjectName(QStringLiteral("fraPrimary"));
    (new QVBoxLayout(primary))->addWidget(newSlotPanel(kPrimary, primary));
    accountSlots->addWidget(primary, 1);

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    cmdAdd = new QPushButton(QStringLiteral("Add >>"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdRemove = new QPushButton(QStringLiteral("<<Remove"), this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    moves->addWidget(cmdAdd);
    moves->addWidget(cmdRemove);
    moves->addStretch();
    accountSlots->addLayout(moves);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The captions are read whole: the tabs take the room they need.
    SSTab1->setElideMode(Qt::ElideNone);
    SSTab1->setUsesScrollButtons(false);
    // A tab's position is not used as a slot index: SlotOfTab translates it, here and in
    // CurrentSlot. Both must go through it, or Add and Remove would work on another account than
    // the one shown.
    for (int tab = 0; tab < 5; ++tab) {
        const int index = PartitionSlots::SlotOfTab(tab);
        SSTab1->addTab(newSlotPanel(index, SSTab1), PartitionSlots::Ordinal(index) + " Partition");
    }
    accountSlots->addWidget(SSTab1, 1);
    layout->addLayout(accountSlots, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdAccountOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdAccountOK->setObjectName(QStringLiteral("cmdAccountOK"));
    cmdAccountCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdAccountCancel->setObjectName(QStringLiteral("cmdAccountCancel"));
    buttons->addWidget(cmdAccountOK);
    buttons->addWidget(cmdAccountCancel);
    layout->addLayout(buttons);

    // The primary account is the admission's own: only the partitions take one.
    txtAccount[kPrimary]->setEnabled(false);
    txtCompany[kPrimary]->setEnabled(false);
    cmdBuild[kPrimary]->setEnabled(false);
    // The primary's hospital share is not typed: it is what the partitions leave of the bill,
    // worked out again when one of their shares changes.
    txtHospital[kPrimary]->setReadOnly(true);

    m_checks = new FocusLeaveChecks(this);
    // Only the partitions' account boxes get a check, as the primary's is disabled and cannot be
    // left by the user.
    for (int i : PartitionSlots::kPartitions) m_checks->add(txtAccount[size_t(i)], [this, i] { return txtAccount_Validate(i); });
    // This loop does include the primary: its share and total boxes are not disabled, so they can
    // take and lose the focus like the others.
    for (int i = 0; i < PartitionSlots::kCount; ++i) {
        m_checks->add(txtHospital[size_t(i)], [this, i] { return txtHospital_Validate(i); });
        m_checks->add(txtTotal[size_t(i)], [this, i] { return txtTotal_Validate(i); });
    }

    // Esc closes at once, without the remark of "&Cancel".
    InstallKeyFilter(this, EntryWindowKeys());
    // A share is an amount of money: digits and the point, no more decimals than the
    // centavo, not below zero, within what money holds; refused naming the box otherwise.
    KeyRules share;
    // Neither the minus sign nor the thousands comma is among the keys; the commas are put in by
    // ShowSlots when the box is left.
    share.allowedChars = QStringLiteral("0123456789.");
    for (int i : PartitionSlots::kPartitions) {
        InstallKeyFilter(txtHospital[size_t(i)], share);
        MakeNumberBox(txtHospital[size_t(i)], "Hosp. Bill of the " + PartitionSlots::Ordinal(i) + " Partition", AmountCellRule());
    }

    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdAccountOK, &QPushButton::clicked, this, [this] { cmdAccountOK_Click(); });
    connect(cmdAccountCancel, &QPushButton::clicked, this, [this] { cmdAccountCancel_Click(); });
}

// Makes the controls of one slot and stores them in the arrays at that slot's index. The index
// also ends the object names, so slot 2 gets "txtAccount_2" and "grdDoctor_2". The caller places
// the panel, in the primary's group box or in a tab.
QWidget* frmTransferAccount::newSlotPanel(int index, QWidget* parent) {
    auto* panel = new QWidget(parent);
    auto* grid = new QGridLayout(panel);
    const size_t i = size_t(index);
    const auto name = [index](const char* control) { return QString::fromLatin1(control) + "_" + QString::number(index); };
    txtAccount[i] = NewLineEdit(panel, name("txtAccount"), 20);
    // An account code reads whole: a company code or the patient's hospital number.
    txtAccount[i]->setMinimumWidth(txtAccount[i]->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 16);
    cmdBuild[i] = NewFindButton(name("cmdBuild"));
    txtCompany[i] = NewLookUpResultBox(panel, name("txtCompany"));
    grid->addWidget(txtAccount[i], 0, 0);
    grid->addWidget(cmdBuild[i], 0, 1);
    grid->addWidget(txtCompany[i], 0, 2, 1, 2);
    txtTotal[i] = NewLineEdit(panel, name("txtTotal"));
    txtTotal[i]->setReadOnly(true);
    txtHospital[i] = NewLineEdit(panel, name("txtHospital"));
    txtTotalPF[i] = NewLineEdit(panel, name("txtTotalPF"));
    txtTotalPF[i]->setReadOnly(true);
    txtBalance[i] = NewLineEdit(panel, name("txtBalance"));
    txtBalance[i]->setReadOnly(true);
    // Balance is for reading only and is passed over by Tab; unlike the Total box it has no check
    // on leaving.
    txtBalance[i]->setFocusPolicy(Qt::NoFocus);
    // Every amount box holds money's largest figure whole: the window is never laid out
    // narrower than that, whatever size it had when it closed.
    const int figureWidth = txtTotal[i]->fontMetrics().horizontalAdvance(QStringLiteral("-922,337,203,685,477.58")) + 16;
    for (QLineEdit* box : {txtTotal[i], txtHospital[i], txtTotalPF[i], txtBalance[i]}) {
        box->setMinimumWidth(figureWidth);
        box->setAlignment(Qt::AlignRight);
    }
    AddLabelledField(grid, 1, 0, QStringLiteral("Total"), txtTotal[i]);
    AddLabelledField(grid, 1, 2, QStringLiteral("Hosp. Bill"), txtHospital[i]);
    AddLabelledField(grid, 2, 0, QStringLiteral("Balance"), txtBalance[i]);
    AddLabelledField(grid, 2, 2, QStringLiteral("PF"), txtTotalPF[i]);
    grdDoctor[i] = new QTableWidget(panel);
    grdDoctor[i]->setObjectName(name("grdDoctor"));
    PrepareFlexGrid(grdDoctor[i]);
    SetFlexCols(grdDoctor[i], kGridCols);
    SetFlexColWidth(grdDoctor[i], 0, 200);
    SetFlexColWidth(grdDoctor[i], 1, 800);
    SetFlexColWidth(grdDoctor[i], 2, 2400);
    SetFlexColWidth(grdDoctor[i], 3, 1100);
    // The fourth value of a fee line is kept in the grid but given no width, so the user does not
    // see it.
    SetFlexColWidth(grdDoctor[i], 4, 0);
    grid->addWidget(grdDoctor[i], 3, 0, 1, 6);
    // Rows in m_slots count from 1, so table row 0 is stored as selectedRow 1. Changes that
    // showGrid causes while it rebuilds the grid are ignored through m_showing, and so is row -1,
    // which means no current cell; otherwise a redraw would lose the line the user had picked.
    connect(grdDoctor[i], &QTableWidget::currentCellChanged, this, [this, i](int row, int, int, int) {
        if (!m_showing && row >= 0) m_slots.slot[i].selectedRow = row + 1;
    });
    connect(cmdBuild[i], &QPushButton::clicked, this, [this, index] { cmdBuild_Click(index); });
    return panel;
}

// The leave checks are suspended during loading, because the boxes are filled and cleared by code
// then, not by the user. m_open is set only after the load, and it is what lets done write its
// closing remark.
void frmTransferAccount::ShowModal() {
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
    m_open = true;
    ui().showModal(this);
}

void frmTransferAccount::remark(const QString& text) { PatientList().Update_LogFile(gEmployeeCode, text); }

void frmTransferAccount::refuse(const PartitionRefusal& refusal) { ui().MsgBox(refusal.text, refusal.buttons, refusal.title); }

// accept, Esc and close all end here, so the closing remark has one place. Clearing m_open keeps
// it to one remark for each opening, and suspending the checks stops a box that loses the focus as
// the window goes from raising a message.
void frmTransferAccount::done(int result) {
    if (m_open) {
        m_open = false;
        m_checks->setSuspended(true);
        remark(QStringLiteral("Close Partition Account;"));
    }
    QDialog::done(result);
}

int frmTransferAccount::CurrentSlot() const { return PartitionSlots::SlotOfTab(SSTab1->currentIndex()); }

// The order of the steps matters. The header puts the primary account into the boxes, readBoxes
// carries it into the slots, the stored partitions follow, then the fee lines by account, and the
// primary's share comes last because it depends on the others.
void frmTransferAccount::Form_Load() {
    remark(QStringLiteral("Open Partition Account;"));
    HourglassGuard hourglass;
    // The window can be opened again for another bill, so boxes and slots are emptied first; a
    // field the new record does not fill would otherwise show the previous patient's value.
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->clear();
    m_slots.Clear();
    SSTab1->setCurrentIndex(0);
    txtIDNum->setText(m_admissionNumber);
    // Read before the bill itself, so that a change made while it is read counts as made since.
    m_version.Read(m_admissionNumber);

    bool opened = false;
    // The form of the number decides the kind of bill: "123456" is read as an admission, "123456B"
    // as an out-patient visit. GetFeeRevenueID and SavePartition make the same distinction and
    // must stay in step with this one.
    if (vb::IsNumeric(QVariant(m_admissionNumber))) {
        opened = OpenAdmissionRecord();
        if (opened) LoadAdmissionHeader();
    } else {
        opened = OpenVisitRecord();
        if (opened) LoadVisitHeader();
    }
    // The header loaders write the primary account and company only to the boxes; this brings them
    // into the slots, where the steps below look for them.
    readBoxes();
    // The shares divide what the bill charges, whatever was paid since: the heading shows
    // those charges, so that the primary's share is the heading's figure less the partitions'
    // on screen too, before payments and after them alike.
    m_slots.LoadCredits(m_admissionNumber);
    m_slots.hospitalBill = PartitionSlots::TwoDecimals(m_slots.charged.hospital);
    m_slots.profFee = PartitionSlots::TwoDecimals(m_slots.charged.fee);
    // When no record was opened the heading amounts stay blank instead of showing figures under an
    // empty header.
    if (opened) {
        txtHospBill->setText(shownAmount(m_slots.hospitalBill));
        txtProfFee->setText(shownAmount(m_slots.profFee));
    }
    // Kept so that OK can tell whether the primary account is still the one that was loaded.
    m_loadedPrimary = m_slots.slot[kPrimary].account;
    LoadPartitionAccounts();
    // Remembers that the bill came in partitioned. If the user then takes every partition off, OK
    // must still save, to store that removal; without this flag it would look like a bill with
    // nothing to do.
    m_hadPartition = m_slots.AnyPartitionAccount();
    // Fees are fetched by account, so the partitions' accounts have to be in their slots by now.
    LoadPartitionFees();
    // With hospital charges of 10,000.00 and partition shares of 3,000.00 and 2,000.00, the
    // primary is left with 5,000.00.
    m_slots.ComputePrimary();
    ShowSlots();
    // Taken last, when the slots hold their final loaded state; OK compares against it to see
    // whether there is anything to write.
    m_loadedSave = saveText();
}

// The share statement and the line moves as one text, built from the same calls SavePartition
// executes. It is only compared, not run, so anything new that a save writes from the slots should
// be added here too, or a change to it alone would pass as unchanged.
QString frmTransferAccount::saveText() const {
    QStringList text{m_slots.MultipleCompanyStatement(m_admissionNumber, employeeCode())};
    for (const PartitionSlots::LineMove& move : m_slots.LineMoves())
        text << QString::number(move.slot) + ' ' + move.code + ' ' + move.amount;
    return text.join('\n');
}

// Fills the shared gAdmission, which LoadAdmissionHeader then reads; call that one only after this
// has answered true.
bool frmTransferAccount::OpenAdmissionRecord() { return gAdmission->OpenAdmission(m_admissionNumber, m_hospNum); }

// An error while opening a visit counts as not found, so the window still comes up, with its
// header empty. The admission's counterpart lets an error through to the caller.
bool frmTransferAccount::OpenVisitRecord() {
    try {
        return gPatientSearch->PatientClass()->clsoutpatient.OpenOutPatient(m_admissionNumber);
    } catch (const std::exception&) {
        return false;
    }
}

void frmTransferAccount::LoadAdmissionHeader() {
    const clsAdmission& admission = *gAdmission;
    txtAccountNum->setText(admission.Account.AccountNumber + " - " + admission.Account.Company);
    txtAdmDate->setText(dateText(admission.AdmissionDate));
    txtDcrDate->setText(dateText(admission.DischargeDate));
    txtBillingDate->setText(dateText(admission.BillingDate));
    txtAccount[kPrimary]->setText(admission.Account.AccountNumber);
    txtCompany[kPrimary]->setText(admission.Account.Company);
    // The patient boxes are filled only when the caller set a hospital number. While txtHospNum is
    // empty, no number typed as an account can match it in txtAccount_Validate.
    if (!m_hospNum.isEmpty()) {
        txtHospNum->setText(admission.Patient.HospitalNumber);
        txtPatientName[0]->setText(admission.Patient.LastName.trimmed());
        txtPatientName[1]->setText(admission.Patient.FirstName.trimmed());
        txtPatientName[2]->setText(admission.Patient.MiddleName.trimmed());
    }
}

// Dates and account come from the opened visit, but the patient's number and name are read
// separately from the patient master by hospital number.
void frmTransferAccount::LoadVisitHeader() {
    const clsOutPatient& visit = gPatientSearch->PatientClass()->clsoutpatient;
    txtAccountNum->setText(visit.Account.AccountNumber + " - " + visit.Account.Company);
    txtAdmDate->setText(dateText(visit.AdmissionDate));
    txtDcrDate->setText(dateText(visit.DischargeDate));
    txtBillingDate->setText(dateText(visit.BillingDate));
    txtAccount[kPrimary]->setText(visit.Account.AccountNumber);
    txtCompany[kPrimary]->setText(visit.Account.Company);
    clsPatientMaster master(gPatientSearch->Connection());
    master.LoadPatient(m_hospNum);
    if (!m_hospNum.isEmpty()) {
        txtHospNum->setText(master.HospitalNumber);
        txtPatientName[0]->setText(master.LastName.trimmed());
        txtPatientName[1]->setText(master.FirstName.trimmed());
        txtPatientName[2]->setText(master.MiddleName.trimmed());
    }
}

// Puts the stored partitions into the slots in the order the procedure returns them, starting with
// the first entry of kPartitions and stopping when the slots or the rows run out.
void frmTransferAccount::LoadPartitionAccounts() {
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 " + Literal(m_admissionNumber));
    size_t next = 0;
    for (; !rs.Eof() && next < PartitionSlots::kPartitions.size(); rs.MoveNext()) {
        // The primary's row uses up no slot: for the rows primary, A, B, account A gets the first
        // partition and B the second.
        if (accounts::IsSet(rs.Fields("IsPrimary"))) continue;
        PartitionSlot& s = m_slots.slot[size_t(PartitionSlots::kPartitions[next++])];
        s.account = rs.Text("AccountNum");
        s.company = rs.Text("Company");
        // The account's share as the partition stores it, not what it still owes.
        const QVariant hospital = rs.Fields("ShareHospBill");
        const QVariant fee = rs.Fields("ShareProfFee");
        s.hospital = accounts::AmountText(hospital);
        s.totalPF = accounts::AmountText(fee);
        // Shares of 1,500.00 and 250.50 give a total of 1,750.50. When both are NULL nothing was
        // stored for the account, and the total stays empty rather than 0.00.
        if (!hospital.isNull() || !fee.isNull())
            s.total = vb::Format(PartitionSlots::SlotAmount(s.hospital) + PartitionSlots::SlotAmount(s.totalPF),
                                 QStringLiteral("#,##0.00"));
    }
}

// Runs over the primary's slot as well as the partitions', since fees not moved to a partition
// stand under the primary account. A slot without an account has nothing to ask for and is passed
// over.
void frmTransferAccount::LoadPartitionFees() {
    for (PartitionSlot& s : m_slots.slot) {
        if (vb::Trim(s.account).isEmpty()) continue;
        Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadProfessionalFees " + Literal(m_admissionNumber) + ", " +
                                                Literal(s.account));
        for (; !rs.Eof(); rs.MoveNext()) {
            FeeLine line;
            QString* cells[] = {&line.code, &line.description, &line.amount, &line.fourth};
            // Columns are taken by position, not by name, so the procedure's column order matters.
            // A result with three columns leaves the fourth value empty.
            for (int c = 0; c < 4 && c < rs.FieldCount(); ++c) *cells[c] = cellText(rs.Fields(c));
            s.lines.append(line);
        }
    }
}

// Copies the text boxes into the slots, the reverse of ShowSlots. Fee lines are not read back,
// because the slots hold them and the grids only show them. A handler that skips this would work
// from the last drawn state and then draw over what the user typed.
void frmTransferAccount::readBoxes() {
    for (size_t i = 0; i < m_slots.slot.size(); ++i) {
        PartitionSlot& s = m_slots.slot[i];
        s.account = txtAccount[i]->text();
        s.company = txtCompany[i]->text();
        s.hospital = txtHospital[i]->text();
        s.totalPF = txtTotalPF[i]->text();
        s.total = txtTotal[i]->text();
    }
}

// Draws all the slots, not just the one that changed, because a new share or a moved fee also
// changes the primary's figures.
void frmTransferAccount::ShowSlots() {
    for (size_t i = 0; i < m_slots.slot.size(); ++i) {
        const PartitionSlot& s = m_slots.slot[i];
        txtAccount[i]->setText(s.account);
        txtCompany[i]->setText(s.company);
        txtHospital[i]->setText(shownAmount(s.hospital));
        txtTotalPF[i]->setText(shownAmount(s.totalPF));
        txtTotal[i]->setText(shownAmount(s.total));
        // A slot without an account shows a blank balance, not 0.00.
        txtBalance[i]->setText(vb::Trim(s.account).isEmpty() ? QString()
                                                             : vb::Format(m_slots.Owed(int(i)), QStringLiteral("#,##0.00")));
        // txtAccount_Validate needs the account as it stood before the user typed, and readBoxes
        // overwrites the one in the slot; this copy keeps it.
        m_shownAccount[i] = s.account;
        showGrid(int(i));
    }
}

// Rebuilds one doctor grid from its slot. Row 0 of the Flex calls is the heading, so fee line r
// goes to row r + 1.
void frmTransferAccount::showGrid(int index) {
    QTableWidget* grid = grdDoctor[size_t(index)];
    const PartitionSlot& s = m_slots.slot[size_t(index)];
    m_showing = true;
    ClearFlex(grid);
    // One empty row is kept under the heading when there are no fees: 0 lines make 2 rows, 3 lines
    // make 4.
    SetFlexRows(grid, 1 + qMax(1, int(s.lines.size())));
    SetFlexText(grid, 0, 1, QStringLiteral("Code"));
    SetFlexText(grid, 0, 2, QStringLiteral("Description"));
    SetFlexText(grid, 0, 3, QStringLiteral("Amount"));
    for (int r = 0; r < s.lines.size(); ++r) {
        const FeeLine& line = s.lines[r];
        SetFlexText(grid, r + 1, 1, line.code);
        SetFlexText(grid, r + 1, 2, line.description);
        SetFlexText(grid, r + 1, 3, line.amount);
        SetFlexText(grid, r + 1, 4, line.fourth);
    }
    // Turns the stored 1-based row back into a table row: selectedRow 3 becomes 2, and 0, nothing
    // picked yet, goes to the first row. It runs before m_showing is cleared, so the handler does
    // not store it again.
    grid->setCurrentCell(qMax(0, s.selectedRow - 1), 1);
    m_showing = false;
}

// Answers true when the focus may leave the box. Text that is not a number goes to the company
// search, and a number is accepted only if it is the patient's own hospital number, which makes
// the account personal. Whatever the outcome, the slots are settled first and then drawn, so the
// box shows what was accepted and not what was typed.
bool frmTransferAccount::txtAccount_Validate(int index) {
    const QString before = m_shownAccount[size_t(index)];
    // Both old values are taken before readBoxes replaces the slot's contents with the boxes'.
    const QString beforeCompany = m_slots.slot[size_t(index)].company;
    readBoxes();
    PartitionSlot& s = m_slots.slot[size_t(index)];
    const QString typed = s.account;
    // An account with money of its own on the bill does not leave the partition: its money
    // would become the primary account's. It stays with a share of 0.00, told in a sentence.
    if (vb::Trim(typed).compare(vb::Trim(before), Qt::CaseInsensitive) != 0 &&
        m_slots.KeepAccountWithMoney(index, before, beforeCompany)) {
        // The typed account is replaced on screen by the one that was kept, before the message
        // explains it.
        ShowSlots();
        // The sentence tells the money the rule kept it for.
        const AccountCredit own = m_slots.OwnMoney(before);
        ui().MsgBox(accounts::KeptAccountSentence(own.account, own.hospital, own.fee), vbInformation, QStringLiteral("Message"));
        return true;
    }
    bool stay = false;
    QWidget* next = nullptr;
    // An emptied box also drops the company and the total. With a search requested, an empty box
    // goes on to the search below instead.
    if (typed.isEmpty() && !gSearchRequested) {
        s.account.clear();
        s.company.clear();
        s.total.clear();
        stay = true;
    } else if (!vb::IsNumeric(QVariant(typed))) {
        clsSearch& search = *gBilling->clsSearch;
        // A requested search starts from an empty text and not from what the box holds; otherwise
        // the typed text is what is looked up.
        if (search.SearchCompany(gSearchRequested ? QString() : typed)) {
            s.account = search.CompanyCode;
            s.company = search.CompanyName;
            // A company that stands for the patient is stored under the hospital number with the
            // company "PERSONAL". This case comes before the test for inactive accounts, which
            // therefore applies only to real companies.
            if (NamesThePatientsOwnAccount(s.account)) {
                s.account = vb::Trim(txtHospNum->text());
                s.company = QStringLiteral("PERSONAL");
                next = txtHospital[size_t(index)];
            } else if (IsAccountActive(s.account)) {
                next = txtHospital[size_t(index)];
            } else {
                ui().MsgBox(QStringLiteral("Transfer to an INACTIVE ACCOUNT is not allowed."), vbInformation, QStringLiteral("Message"));
                s.account.clear();
                s.company.clear();
                stay = true;
            }
        } else {
            s.account.clear();
            s.company.clear();
            ui().MsgBox(QStringLiteral("Account Code does not exist..."), vbCritical);
            stay = true;
        }
        // Cleared whether or not a company was found, so that the next time a box is left its text
        // is looked up instead of starting a new search.
        gSearchRequested = false;
    } else if (vb::Trim(typed) == vb::Trim(txtHospNum->text())) {
        // The patient's own hospital number: a personal account.
        next = txtHospital[size_t(index)];
    } else {
        // A number other than the patient's own is not looked up as a company: with hospital
        // number 67890, typing 12345 empties the slot and keeps the cursor in the box.
        s.account.clear();
        s.company.clear();
        stay = true;
    }
    // Checked after the account is settled, because two different entries can end as the same
    // account, for example a typed hospital number and a company turned into the personal account.
    const int duplicate = m_slots.DuplicateSlot();
    if (duplicate >= 0) {
        ui().MsgBox(QStringLiteral("Account Code is allready in the list.."), vbInformation, QStringLiteral("Message"));
        m_slots.slot[size_t(duplicate)].account.clear();
        m_slots.slot[size_t(duplicate)].company.clear();
        next = txtAccount[0];
        // Replaces the answer worked out above. The cursor is to end in slot 0's box, so leaving
        // is refused when that is the box being left and allowed from any other, with the focus
        // sent there below.
        stay = index == 0;
    }
    ShowSlots();
    if (next && !stay) next->setFocus(Qt::OtherFocusReason);
    return !stay;
}

// The box's own rule comes first, so a figure it refuses does not reach the slots and the cursor
// stays on it as typed.
bool frmTransferAccount::txtHospital_Validate(int index) {
    if (!NumberBoxAccepts(txtHospital[size_t(index)])) return false;
    readBoxes();
    m_slots.HospitalShareLeft(index);
    ShowSlots();
    return true;
}

bool frmTransferAccount::txtTotal_Validate(int index) {
    readBoxes();
    if (const auto refusal = m_slots.CheckTotal(txtTotal[size_t(index)]->text())) {
        refuse(*refusal);
        return false;
    }
    return true;
}

void frmTransferAccount::cmdBuild_Click(int index) { RequestFind(txtAccount[size_t(index)]); }

// Moves a doctor's fee, whole or in part, to the partition whose tab is in front. The amount is
// asked for with a proposed figure, and MoveTo decides whether the answer can be taken.
void frmTransferAccount::cmdAdd_Click() {
    remark(QStringLiteral("Click Add;"));
    readBoxes();
    const int target = CurrentSlot();
    // Asked before the input box, so the user is not prompted for an amount when no move is
    // possible.
    if (!m_slots.CanMoveTo(target)) return;
    const QString answer =
        ui().InputBox(QStringLiteral("Amount To Transfer"), QStringLiteral("Professional Fee"), m_slots.ProposedAmount());
    QString why;
    if (m_slots.MoveTo(target, answer, &why) == PartitionSlots::Move::Refused) {
        // MoveTo gives a reason of its own in some refusals; the general sentence covers those
        // where it leaves the reason empty.
        if (!why.isEmpty()) ui().MsgBox(why, vbExclamation);
        else
            ui().MsgBox(QStringLiteral("Amount entered is either Zero (0) or greater than Total Amount"), vbCritical,
                        QStringLiteral("Warning!"));
    }
    ShowSlots();
}

// Works on the slot of the tab in front, so which tab is showing decides which partition gives
// fees back.
void frmTransferAccount::cmdRemove_Click() {
    remark(QStringLiteral("Click Remove;"));
    readBoxes();
    m_slots.ReturnFrom(CurrentSlot());
    ShowSlots();
}

// Closing goes on through done, so the log gets "Click Cancel;" followed by "Close Partition
// Account;".
void frmTransferAccount::cmdAccountCancel_Click() {
    remark(QStringLiteral("Click Cancel;"));
    close();
}

void frmTransferAccount::cmdAccountOK_Click() {
    // OK pressed from a share box (Alt+O) takes the share as typed, with the primary's share
    // worked out from it as leaving the box would.
    if (!m_checks->checkFocusedBox()) return;
    // Looks at the number boxes of the whole window, where the check before it concerns only the
    // one with the focus.
    if (!NumberBoxesAccept(this)) return;
    readBoxes();
    if (const auto refusal = m_slots.CheckPrimaryAgainstFirst()) {
        refuse(*refusal);
        return;
    }
    // Nothing partitioned on a bill that never was: there is nothing to store, and the
    // admission must not be marked as shared by several accounts. A bill without its
    // primary account is told so by the check.
    if (!m_slots.AnyPartitionAccount() && !m_hadPartition && !vb::Trim(m_slots.slot[kPrimary].account).isEmpty() &&
        vb::Trim(m_slots.slot[kPrimary].account) == vb::Trim(m_loadedPrimary)) {
        remark("Click OK " + txtIDNum->text() + ";");
        accept();
        return;
    }
    if (!CheckPartition()) return;
    QString failure;
    // The partition as it was shown: nothing is written, not even the row in another form,
    // unless another copy changed the bill since, which is told.
    const bool unchanged = saveText() == m_loadedSave;
    if (unchanged) {
        try {
            // The transaction has nothing to do in its body; it is run for the comparison of the
            // bill's version. A failure arrives as an exception, and its text decides below
            // whether the window stays open.
            accounts::InHeldBillTransaction(m_version, [](Connection&) {}, accounts::BillVersionMove::BeforeFirstWrite);
        } catch (const std::exception& e) {
            failure = ErrorDescription(e);
        }
    }
    // SavePartition is reached only when something changed. On a failure of either kind the window
    // stays open with the entries in place, so the user can try again or cancel.
    if (unchanged ? !failure.isEmpty() : !SavePartition(&failure)) {
        ui().MsgBox("There was a problem while saving the data... \r\n" + failure, vbOKCancel | vbInformation);
        return;
    }
    remark("Click OK " + txtIDNum->text() + ";");
    ui().MsgBox(unchanged ? accounts::NothingChangedSentence() : QStringLiteral("Account successfully transferred... "), vbInformation);
    accept();
}

// Reads the boxes itself, so its answer fits what is on screen even when the caller has not read
// them.
bool frmTransferAccount::CheckPartition() {
    readBoxes();
    if (const auto refusal = m_slots.CheckPartition()) {
        refuse(*refusal);
        return false;
    }
    return true;
}

// Finds the revenue code under which a doctor's fee stands on this bill; the first row returned is
// used, and the answer is empty when the doctor has no line. Only the Ver2 form of the fee move
// needs it.
QString frmTransferAccount::GetFeeRevenueID(const QString& doctorCode, const QString& admissionNumber) {
    // A visit's fee lines are among the out-patient charge lines.
    const QString table = vb::IsNumeric(QVariant(admissionNumber)) ? QStringLiteral("billing..tbbilldailybill")
                                                                    : QStringLiteral("billing..tbBillOPDailyOut");
    return firstValue("Select RevenueID from " + table + " where itemID ='" + EscapeQuotes(doctorCode) + "' and idnum ='" +
                          EscapeQuotes(admissionNumber) + "'",
                      QStringLiteral("RevenueID"));
}

// Writes the partition as one unit: shares, fee moves, recomputed bill, receivable and the
// multiple-account mark. An error in any of them ends the transaction and comes back as false with
// its description, so the caller does not have to catch anything.
bool frmTransferAccount::SavePartition(QString* failure) {
    readBoxes();
    HourglassGuard hourglass;

    const QString admission = m_admissionNumber;
    const QString employee = employeeCode();
    const QString primaryAccount = m_slots.slot[kPrimary].account;
    // One client's site moves fees with a statement that also takes the revenue code; the others
    // use the form without it.
    const bool tobex = gClientName == QLatin1String("TOBEX");
    try {
        // First of all: the bill is still as this window read it.
        accounts::InHeldBillTransaction(m_version, [&](Connection& db) {
            // The shares as they stand: each account's own money is taken off its share by the
            // share rule, not here.
            db.Execute(m_slots.MultipleCompanyStatement(admission, employee));
            // Each move names its target slot, and the account is looked up from there; the
            // primary account goes along as the other side of the move.
            for (const PartitionSlots::LineMove& move : m_slots.LineMoves()) {
                const QString account = m_slots.slot[size_t(move.slot)].account;
                db.Execute(tobex ? FeeMoveStatementVer2(admission, move.code, account, primaryAccount, move.amount, employee,
                                                        GetFeeRevenueID(move.code, admission))
                                 : FeeMoveStatement(admission, move.code, account, primaryAccount, move.amount, employee));
            }
            db.Execute(PaidFeesCheckStatement(admission));
            // Recomputed only after the shares and fee lines are written, so that the new totals
            // include them.
            db.Execute((vb::IsNumeric(QVariant(admission)) ? QStringLiteral("Billing..sp_Velk_RecomputeInpatient ")
                                                            : QStringLiteral("Billing..sp_Velk_RecomputeOutpatient ")) +
                       Literal(admission));
            // The status of this admission as stored, not whichever the ledger showed last.
            const QString status = StoredAccountStatus(db, admission);
            db.Execute("Billing..spVelk_UpdateReceivableInfo '" + EscapeQuotes(admission) + "','" + EscapeQuotes(status) +
                       "','" + EscapeQuotes(employee) + "'");
            // Written in both directions: 1 while a partition has an account, 0 once the last one
            // is removed. That reset is why OK does not take its early way out for a bill that was
            // partitioned when loaded.
            db.Execute("Update Billing..tbvelkmaster set ismultiple = " +
                       QString(m_slots.AnyPartitionAccount() ? QStringLiteral("1") : QStringLiteral("0")) +
                       " where idnum =  '" + EscapeQuotes(admission) + "'");
        });
    } catch (const std::exception& e) {
        // The caller may pass null when it needs only the answer and not the reason.
        if (failure) *failure = ErrorDescription(e);
        return false;
    }
    return true;
}

}  // namespace ar
