/*
 * Spreads one company receipt over the hospital bills and doctors' fees of several patients.
 * Patients come from the signed-in user's work rows on the server, filled by invoice or by a
 * patient search, and are edited in the grid. An accepted receipt, which must belong to the loaded
 * account, enables the save. GetTotal copies the grid's sums into boxes that the checks read back,
 * so it must follow each change. The save repeats the receipt and share checks inside its
 * transaction, writes the bill lines from the grid and lets the fee save work from the doctors'
 * work rows.
 */
#include "payments/frmBatchAllocation.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "lookups/frmSearchPatientBatch.h"
#include "payments/AccountShareParts.h"
#include "payments/BatchAllocation.h"
#include "payments/GridCells.h"
#include "payments/frmBatchInvoiceProf.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/NumberBox.h"
#include "shell/Globals.h"
#include "platform/db/HoldRow.h"
#include "shell/SignedInUser.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "shell/ModKeys.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSet>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kMessage = QStringLiteral("MESSAGE");

// The patient grid, column 0 hidden.
constexpr GridColumn kColumns[BatchCol::Count] = {
    {"", 0, true, ctlGrid::FilterNone},
    {"Adm. #", 1000, true, ctlGrid::FilterNone},
    {"Patient Name", 3000, true, ctlGrid::FilterNone},
    {"Hospital Bill", 1200, true, ctlGrid::FilterNone},
    {"Prof. Fee", 1000, true, ctlGrid::FilterNone},
    // The typed columns take a minus sign as typed, so that a negative entry is refused at the
    // save instead of its sign being dropped and the amount paid.
    {"D%", 500, false, ctlGrid::FilterSigned},
    {"W%", 500, false, ctlGrid::FilterSigned},
    {"HB Payment", 1200, false, ctlGrid::FilterSigned},
    {"HB Disc", 1000, false, ctlGrid::FilterSigned},
    {"HB WTax", 900, false, ctlGrid::FilterSigned},
    {"HB Balance", 1200, true, ctlGrid::FilterSigned},
    {"PF Payment", 1200, false, ctlGrid::FilterSigned},
    {"PF Disc", 1000, true, ctlGrid::FilterUnsigned},
    {"PF WTax", 900, true, ctlGrid::FilterUnsigned},
};

bool isEnter(const QEvent* event) {
    // The type test must come first, because only a key event may be cast to QKeyEvent.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Filled by position, so the order must follow BatchPatient. Both the full list and the
// single-patient load use it, and their queries must return these five columns.
BatchPatient readPatient(const Recordset& rs) {
    return {FieldText(rs, "IDNum"), FieldText(rs, "PxName"), FieldAmount(rs, "HospFee"), FieldAmount(rs, "MedFee"),
            FieldAmount(rs, "FP")};
}

// A box for showing only: it refuses typing and, without a focus policy, Tab passes over it.
QLineEdit* displayBox(QWidget* parent, const QString& name) {
    QLineEdit* box = NewLineEdit(parent, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QLineEdit* amountBox(QWidget* parent, const QString& name) {
    QLineEdit* box = displayBox(parent, name);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace

frmBatchAllocation& frmBatchAllocation::instance() {
    return OneWindow<frmBatchAllocation>([] { return new frmBatchAllocation; });
}

frmBatchAllocation* frmBatchAllocation::existing() { return WindowSlot<frmBatchAllocation>().data(); }

frmBatchAllocation::frmBatchAllocation() {
    setObjectName(QStringLiteral("frmBatchAllocation"));
    setWindowTitle(QStringLiteral("Company Payment (Batch Allocation)"));

    txtInvoiceNumber = NewLineEdit(this, QStringLiteral("txtInvoiceNumber"), 20);
    cmdLoad = new QPushButton(QStringLiteral("Load Patient's List"));
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    auto* invoice = new QGroupBox(QStringLiteral("Invoice Details"));
    txtAccountNum = displayBox(this, QStringLiteral("txtAccountNum"));
    txtCompany = displayBox(this, QStringLiteral("txtCompany"));
    lblCompanyID = new QLabel;
    lblCompanyID->setObjectName(QStringLiteral("lblCompanyID"));
    auto* invoiceGrid = new QGridLayout(invoice);
    AddLabelledField(invoiceGrid, 0, 0, QStringLiteral("Account #:"), txtAccountNum);
    AddLabelledField(invoiceGrid, 1, 0, QStringLiteral("Company:"), txtCompany);
    AddLabelledField(invoiceGrid, 2, 0, QStringLiteral("Company ID:"), lblCompanyID);

    txtORNumber = NewLineEdit(this, QStringLiteral("txtORNumber"), 20);
    cmdReceipt = NewFindButton(QStringLiteral("cmdReceipt"));
    cmdReset = new QPushButton(QStringLiteral("&Reset OR"));
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    auto* receipt = new QGroupBox(QStringLiteral("Receipt Number Details"));
    txtReceiptDate = displayBox(this, QStringLiteral("txtReceiptDate"));
    txtAmount = amountBox(this, QStringLiteral("txtAmount"));
    txtUnAllocatedAmount = amountBox(this, QStringLiteral("txtUnAllocatedAmount"));
    auto* receiptGrid = new QGridLayout(receipt);
    AddLabelledField(receiptGrid, 0, 0, QStringLiteral("Receipt Date:"), txtReceiptDate);
    AddLabelledField(receiptGrid, 1, 0, QStringLiteral("Receipt Amount:"), txtAmount);
    AddLabelledField(receiptGrid, 2, 0, QStringLiteral("UnAllocated Amount:"), txtUnAllocatedAmount);

    auto* type = new QGroupBox(QStringLiteral("Patient Type"));
    optAll = new QRadioButton(QStringLiteral("ALL"));
    optAll->setObjectName(QStringLiteral("optAll"));
    optIn = new QRadioButton(QStringLiteral("IPD"));
    optIn->setObjectName(QStringLiteral("optIn"));
    OptOut = new QRadioButton(QStringLiteral("OPD"));
    OptOut->setObjectName(QStringLiteral("OptOut"));
    optAll->setChecked(true);
    auto* typeRow = new QHBoxLayout(type);
    for (QRadioButton* o : {optAll, optIn, OptOut}) typeRow->addWidget(o);

    auto* filter = new QGroupBox(QStringLiteral("Other Filter "));
    txtAccount = NewLineEdit(this, QStringLiteral("txtAccount"), 20);
    txtIDNum = NewLineEdit(this, QStringLiteral("txtIDNum"), 10);
    cmdSearchAccount = new QPushButton(QStringLiteral("&Search Company"));
    cmdSearchAccount->setObjectName(QStringLiteral("cmdSearchAccount"));
    cmdSearchPatient = new QPushButton(QStringLiteral("Search &Patient"));
    cmdSearchPatient->setObjectName(QStringLiteral("cmdSearchPatient"));
    optAccount = new QRadioButton(QStringLiteral("By Company"));
    optAccount->setObjectName(QStringLiteral("optAccount"));
    // Leaves this button out of the exclusivity Qt applies to radio buttons sharing a parent, so a
    // second click can switch it off again.
    optAccount->setAutoExclusive(false);
    auto* filterGrid = new QGridLayout(filter);
    filterGrid->addWidget(optAccount, 0, 0, 1, 3);
    AddLabelledField(filterGrid, 1, 0, QStringLiteral("Account #"), txtAccount);
    filterGrid->addWidget(cmdSearchAccount, 1, 2);
    AddLabelledField(filterGrid, 2, 0, QStringLiteral("ID #"), txtIDNum);
    filterGrid->addWidget(cmdSearchPatient, 2, 2);

    // The frame arrives with its boxes already built. The members below only point at them, so
    // that cmdApply_Click and GetTotal can read the percentages and the net amount choice.
    const PercentageFrame percentages = NewPercentageFrame(this);
    QGroupBox* parameters = percentages.frame;
    txtDiscount = percentages.txtDiscount;
    txtWtax = percentages.txtWtax;
    chkNetAmount = percentages.chkNetAmount;
    cmdApply = percentages.cmdApply;

    fraList = new QGroupBox(QStringLiteral("Transmitted Patient's List"));
    fraList->setObjectName(QStringLiteral("fraList"));
    grdPatient = new ctlGrid;
    grdPatient->setObjectName(QStringLiteral("grdPatient"));
    (new QVBoxLayout(fraList))->addWidget(grdPatient);

    auto* hospital = new QGroupBox(QStringLiteral("HOSPITAL BILL SUMMARY"));
    auto* hospitalGrid = new QGridLayout(hospital);
    auto* fee = new QGroupBox(QStringLiteral("PROFESSIONAL FEE SUMMARY"));
    auto* feeGrid = new QGridLayout(fee);
    // Builds one labelled, right-aligned, read-only box and hands it back, so that the two
    // summaries keep the same five-row layout and each member is set where its row is defined.
    const auto summary = [this](QGridLayout* grid, int row, const QString& label, const QString& name) {
        QLineEdit* box = amountBox(this, name);
        AddLabelledField(grid, row, 0, label, box);
        return box;
    };
    txtHB = summary(hospitalGrid, 0, QStringLiteral("HB:"), QStringLiteral("txtHB"));
    txtCP = summary(hospitalGrid, 1, QStringLiteral("Payment:"), QStringLiteral("txtCP"));
    txtCD = summary(hospitalGrid, 2, QStringLiteral("Discount:"), QStringLiteral("txtCD"));
    txtWT = summary(hospitalGrid, 3, QStringLiteral("WTax:"), QStringLiteral("txtWT"));
    txtHBBal = summary(hospitalGrid, 4, QStringLiteral("BALANCE:"), QStringLiteral("txtHBBal"));
    txtPF = summary(feeGrid, 0, QStringLiteral("PF:"), QStringLiteral("txtPF"));
    txtFP = summary(feeGrid, 1, QStringLiteral("Payment:"), QStringLiteral("txtFP"));
    txtFD = summary(feeGrid, 2, QStringLiteral("Discount:"), QStringLiteral("txtFD"));
    txt66 = summary(feeGrid, 3, QStringLiteral("WTax:"), QStringLiteral("txt66"));
    txtPFBal = summary(feeGrid, 4, QStringLiteral("BALANCE:"), QStringLiteral("txtPFBal"));

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> commands = AddButtonRow(
        buttons, this, QStringLiteral("cmd"), {QStringLiteral("Allocate Payments"), QStringLiteral("Cancel"), QStringLiteral("&Delete Row")});
    cmdAllocate = commands[0];
    cmdAllocate->setObjectName(QStringLiteral("cmdAllocate"));
    cmdCancel = commands[1];
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cdmDelete = commands[2];
    cdmDelete->setObjectName(QStringLiteral("cdmDelete"));
    // In a QDialog an auto-default button answers Enter. With that off, Enter in the text boxes is
    // left to eventFilter, which picks the command belonging to the box.
    for (QPushButton* b : {cmdReset, cmdLoad, cmdSearchAccount, cmdSearchPatient, cmdApply, cmdAllocate, cmdCancel, cdmDelete})
        b->setAutoDefault(false);

    auto* top = new QGridLayout;
    auto* orRow = new QHBoxLayout;
    orRow->addWidget(new QLabel(QStringLiteral("Receipt Number")));
    orRow->addWidget(txtORNumber, 1);
    orRow->addWidget(cmdReceipt);
    orRow->addWidget(cmdReset);
    auto* invoiceRow = new QHBoxLayout;
    invoiceRow->addWidget(new QLabel(QStringLiteral("Invoice")));
    invoiceRow->addWidget(txtInvoiceNumber, 1);
    invoiceRow->addWidget(cmdLoad);
    top->addLayout(invoiceRow, 0, 0);
    top->addLayout(orRow, 0, 1);
    top->addWidget(invoice, 1, 0);
    top->addWidget(receipt, 1, 1);
    top->addWidget(type, 2, 0);
    top->addWidget(filter, 2, 1);
    top->addWidget(parameters, 2, 2);
    auto* summaries = new QHBoxLayout;
    summaries->addWidget(hospital);
    summaries->addWidget(fee);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraList, 1);
    layout->addLayout(summaries);
    layout->addLayout(buttons);
    resize(1100, 760);

    // Typing conventions of the two boxes of the other filter; Enter is handled below.
    KeyRules keys;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    InstallKeyFilter(txtAccount, keys);
    InstallKeyFilter(txtIDNum, keys);
    for (QLineEdit* box : {txtAccount, txtIDNum, txtInvoiceNumber, txtORNumber}) box->installEventFilter(this);

    connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
    connect(cmdReceipt, &QPushButton::clicked, this, [this] { cmdReceipt_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    connect(cmdSearchAccount, &QPushButton::clicked, this, [this] { cmdSearchAccount_Click(); });
    connect(cmdSearchPatient, &QPushButton::clicked, this, [this] { cmdSearchPatient_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cdmDelete, &QPushButton::clicked, this, [this] { cdmDelete_Click(); });
    connect(cmdAllocate, &QPushButton::clicked, this, [this] { cmdAllocate_Click(); });
    // Connected to clicked, which follows a user's click and not setChecked. Selecting ALL from
    // code therefore does not start a reload.
    connect(optAll, &QRadioButton::clicked, this, [this] { optType_Click(QStringLiteral("A")); });
    connect(optIn, &QRadioButton::clicked, this, [this] { optType_Click(QStringLiteral("I")); });
    connect(OptOut, &QRadioButton::clicked, this, [this] { optType_Click(QStringLiteral("O")); });
    // The event's flag is left as it came, so entering a cell is not refused from here.
    connect(grdPatient, &ctlGrid::EnterCell, this, [this](bool&) { grdPatient_EnterCell(); });
    connect(grdPatient, &ctlGrid::LostFocus, this, [this] { grdPatient_LostFocus(); });
    connect(grdPatient, &ctlGrid::Browse, this, [this] { grdPatient_Browse(); });

    // The table is laid out before the reset because cmdCancel_Click clears the grid's cells over
    // the full column count. showEvent repeats the same pair in the same order for each opening.
    InitializeTable();
    cmdCancel_Click();

    // Its Cancel only empties it and only its frame closes it: Esc leaves nothing.
    SetEscLeaves(this, EscLeaves::Not);
}

void frmBatchAllocation::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_loaded limits the reset to the first showing of an opening; done() clears it for the next
    // one. Without this test a window shown again halfway through would lose the clerk's entries.
    if (!FirstShowing(event, m_loaded)) return;
    // Every opening starts empty, as a window loaded afresh: the work rows stay on the server.
    m_selectedIDNum.clear();
    m_selectedInvoiceNum.clear();
    // These hold the figures handed over by the doctors' fee window. They are zeroed so that
    // amounts of an earlier opening cannot reach a row of this one.
    m_fp = m_fd = m_profTax = Currency();
    optAll->setChecked(true);
    txtAccount->clear();
    txtIDNum->clear();
    InitializeTable();
    cmdCancel_Click();
    // done() clears the rows too, but a session that ended without reaching it leaves them behind;
    // this call covers that case.
    ClearWorkRows();
}

// QDialog brings accept, reject and closing by the frame through here, so each of these ways out
// resets the flag and clears the user's work rows before the window goes.
void frmBatchAllocation::done(int result) {
    m_loaded = false;
    ClearWorkRows();
    QDialog::done(result);
}

void frmBatchAllocation::ClearWorkRows() {
    // A batch is only what this opening shows: rows of one never saved must not be picked
    // up, or allocated, by a later batch of the same user.
    guarded([] {
        // The clearing statements share one transaction. A failure is shown by guarded and does
        // not stop the window from opening or closing.
        accounts::InTransaction([](Connection& db) {
            for (const QString& sql : BatchSql::ClearWork(SignedInEmployeeCode())) db.Execute(sql);
        });
    });
}

// Turns a std::exception into a message and then returns normally, so the code after a guarded
// call runs even when the command failed. Steps that depend on success belong inside the command.
void frmBatchAllocation::guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        // The command may have failed with the hourglass on; the pointer is set back before the
        // message waits for an answer.
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical, kMessage);
    }
}

// The letters are the same ones the radio buttons pass to optType_Click. With neither IPD nor OPD
// chosen the answer is "A".
QString frmBatchAllocation::SelectedPatientType() const {
    if (optIn->isChecked()) return QStringLiteral("I");
    if (OptOut->isChecked()) return QStringLiteral("O");
    return QStringLiteral("A");
}

// ---- grid -----------------------------------------------------------------------------

void frmBatchAllocation::InitializeTable() {
    LayOutGrid(*grdPatient, kColumns, BatchCol::Count);
    // Makes the fee payment cell raise Browse, which grdPatient_Browse answers by opening the
    // doctors' fees of that row.
    grdPatient->SetColumnBrowse(BatchCol::FeePayment, true);
    // List and save both stay closed until cmdReceipt_Click accepts a receipt.
    fraList->setEnabled(false);
    cmdAllocate->setEnabled(false);
}

// The texts are emptied before the grid shrinks to its heading and one blank row. Row 1 outlives
// the shrinking, so without the loop it would keep the earlier patient.
void frmBatchAllocation::ClearGrid() {
    for (int r = 1; r < grdPatient->Rows(); ++r)
        for (int c = 0; c < BatchCol::Count; ++c) grdPatient->SetText(r, c, QString());
    grdPatient->SetRows(2);
}

// Works the sums out afresh from the cells and the net amount choice, then shows them.
// ValidateEntries and saveBatch read the payment boxes written here, so a change to the cells
// without this call would be checked against old totals.
void frmBatchAllocation::GetTotal() {
    GridCells cells(*grdPatient);
    const BatchTotals t = GetBatchTotals(cells, chkNetAmount->isChecked());
    txtHB->setText(BatchAmountText(t.HospitalBill));
    txtCP->setText(BatchAmountText(t.Payment));
    // The discounts are whole cents; the shown sum never rounds up.
    const __int128 cent = Currency::Scale / 100;
    // Division cuts towards zero, so a negative sum with a remainder needs one more cent down. If
    // Scale were 10,000, cent would be 100: 1,250 units give 12 cents, and -1,250 units first give
    // -12 and then -13.
    __int128 down = t.Discount / cent;
    if (t.Discount < 0 && t.Discount % cent != 0) --down;
    txtCD->setText(BatchAmountText(down * cent));
    txtWT->setText(BatchAmountText(t.Tax));
    txtHBBal->setText(BatchAmountText(t.Balance));
    txtPF->setText(BatchAmountText(t.ProfFee));
    txtFP->setText(BatchAmountText(t.FeePayment));
    txtFD->setText(BatchAmountText(t.FeeDiscount));
    txt66->setText(BatchAmountText(t.FeeTax));
    txtPFBal->setText(BatchAmountText(t.FeeBalance));
}

void frmBatchAllocation::cmdApply_Click() {
    // Both boxes are tested before any row is touched, so a refused percentage leaves the list as
    // it was.
    if (!NumberBoxAccepts(txtDiscount) || !NumberBoxAccepts(txtWtax)) return;
    GridCells cells(*grdPatient);
    ApplyBatchPercentages(cells, txtDiscount->text(), txtWtax->text(), chkNetAmount->isChecked());
    GetTotal();
}

void frmBatchAllocation::grdPatient_EnterCell() {
    const int row = grdPatient->Row();
    GridCells cells(*grdPatient);
    // The row helper may itself change figures and reports that in its answer. Otherwise the
    // totals are worked out again only when the row holds a patient and the cell lies beyond the
    // professional fee column, where the editable figures are.
    const bool changed = EnterBatchRow(cells, row);
    if (changed || (!grdPatient->GetText(row, BatchCol::IDNum).isEmpty() && grdPatient->Col() > BatchCol::ProfFee))
        GetTotal();
}

void frmBatchAllocation::grdPatient_LostFocus() {
    // Covers the last edited cell: leaving the grid enters no other cell, so grdPatient_EnterCell
    // would not bring the totals up to date.
    if (!grdPatient->GetText(grdPatient->Row(), BatchCol::IDNum).isEmpty() && grdPatient->Col() > BatchCol::ProfFee) GetTotal();
}

void frmBatchAllocation::grdPatient_Browse() {
    // Only the fee payment cell stands for a set of doctors; a browse from another column is
    // ignored.
    if (grdPatient->Col() != BatchCol::FeePayment) return;
    const int row = grdPatient->Row();
    frmBatchInvoiceProf& fees = frmBatchInvoiceProf::instance();
    // The admission and the name are set before the modal call, because the window is a shared
    // instance and may still hold another row's patient.
    fees.IDNum(grdPatient->GetText(row, BatchCol::IDNum));
    fees.PxName(grdPatient->GetText(row, BatchCol::PxName));
    ui().showModal(&fees);
    // Closed by its frame, the window handed nothing back: the row keeps its figures.
    if (!fees.HandedBack()) return;
    const int current = grdPatient->Row();
    // The results arrive in m_fp, m_fd and m_profTax, not as a return value. All three cells are
    // replaced together, since shareRefusal later compares the row's fee cells with the doctors'
    // figures.
    grdPatient->SetText(current, BatchCol::FeePayment, BatchAmountText(m_fp));
    grdPatient->SetText(current, BatchCol::FeeDiscount, BatchAmountText(m_fd));
    grdPatient->SetText(current, BatchCol::FeeTax, BatchAmountText(m_profTax));
    GetTotal();
}

void frmBatchAllocation::cdmDelete_Click() {
    // Takes the patient out of the grid only. His work rows on the server are dealt with in
    // saveBatch, which sets the doctors of unlisted patients to nothing.
    grdPatient->RemoveRow(grdPatient->Row());
    // The totals follow the list at once, not only at the next save.
    GetTotal();
}

// ---- invoice, receipt and patients ----------------------------------------------------

void frmBatchAllocation::emptyInvoiceDetails() {
    txtAccountNum->clear();
    txtCompany->clear();
    lblCompanyID->clear();
}

void frmBatchAllocation::emptyReceipt() {
    txtReceiptDate->clear();
    txtAmount->clear();
    txtUnAllocatedAmount->clear();
}

// Checks the number typed by the clerk, while CheckInvoiceByIDNum checks the one found with the
// picked patient. Both go through checkInvoice and differ otherwise only in the wording for a
// cancelled invoice.
bool frmBatchAllocation::CheckInvoice() {
    return checkInvoice(txtInvoiceNumber->text(),
                        QStringLiteral("The entered invoice was canceled! Please make sure that you entered the right Invoice Number."));
}

bool frmBatchAllocation::CheckInvoiceByIDNum() {
    return checkInvoice(m_selectedInvoiceNum,
                        QStringLiteral("The entered invoice was cancelled! Please make sure that you entered the right Invoice Number."));
}

// Answers true only for an invoice that exists and is not cancelled, with its details shown. Both
// refusals empty the details, so the account of an earlier invoice cannot be taken for this one.
bool frmBatchAllocation::checkInvoice(const QString& number, const QString& cancelled) {
    Recordset rs = SQLConnection()->Execute(BatchSql::CheckInvoice(number));
    if (rs.Eof()) {
        // A look-up that finds nothing says so: the list would otherwise stay empty without a word.
        ui().MsgBox("Invoice Number " + vb::Trim(number) + " was not found! Please make sure that you entered the right Invoice Number.",
                    vbExclamation, kMessage);
        emptyInvoiceDetails();
        return false;
    }
    if (FieldText(rs, "Status") == QLatin1String("C")) {
        ui().MsgBox(cancelled, vbCritical, kMessage);
        emptyInvoiceDetails();
        return false;
    }
    showInvoiceDetails(rs);
    return true;
}

// The account number shown here is more than display: the receipt is matched against it, the
// shares owed are loaded by it and the saved lines carry it.
void frmBatchAllocation::showInvoiceDetails(const Recordset& rs) {
    txtAccountNum->setText(FieldText(rs, "AccountNum"));
    txtCompany->setText(FieldText(rs, "Company"));
    lblCompanyID->setText(FieldText(rs, "CompanyID"));
}

void frmBatchAllocation::cmdLoad_Click() {
    if (txtInvoiceNumber->text().isEmpty()) {
        ui().MsgBox(QStringLiteral("No Invoice Number was entered!"), vbCritical, kMessage);
        return;
    }
    guarded([this] {
        HourglassGuard hourglass;
        // Must come before the dump below, because it fills txtAccountNum, which the dump takes as
        // its account.
        if (!CheckInvoice()) {
            fraList->setEnabled(false);
            return;
        }
        // Puts the invoice's patients into the user's work rows. LoadPatientList reads those rows
        // and not the invoice, so the dump has to run first.
        SQLConnection()->Execute(BatchSql::DumpInvoice(txtInvoiceNumber->text(), txtAccountNum->text(), SignedInEmployeeCode()));
        LoadPatientList(QStringLiteral("A"));
        txtORNumber->setFocus(Qt::OtherFocusReason);
        // The number is locked while its patients are listed, so the box keeps naming the invoice
        // they came from; cmdCancel_Click opens it again.
        txtInvoiceNumber->setReadOnly(true);
    });
}

void frmBatchAllocation::LoadPatientList(const QString& patientType) {
    // A list replaces the rows shown: none of an earlier list may stay to be allocated.
    ClearGrid();
    Recordset rs = SQLConnection()->Execute(BatchSql::LoadList(SignedInEmployeeCode(), patientType));
    GridCells cells(*grdPatient);
    int n = 0;
    // Row 0 is the heading and ClearGrid leaves one blank row. With three patients, the first
    // fills row 1 and the other two add a row each, which makes four rows.
    for (; !rs.Eof(); rs.MoveNext()) {
        ++n;
        if (n >= grdPatient->Rows()) grdPatient->SetRows(grdPatient->Rows() + 1);
        WriteBatchPatient(cells, n, readPatient(rs));
    }
    rs.Close();
    GetTotal();
}

void frmBatchAllocation::optType_Click(const QString& patientType) {
    // Reads the work rows again for the chosen type. The whole list is rebuilt, so figures typed
    // into the grid before the click are not carried over.
    guarded([&] { LoadPatientList(patientType); });
}

// Takes a receipt through four tests in order: it exists, is not cancelled, belongs to the loaded
// account and has something left. Only after the last one are the details shown, the number locked
// and the list and save enabled.
void frmBatchAllocation::cmdReceipt_Click() {
    if (txtORNumber->text().isEmpty()) {
        ui().MsgBox(QStringLiteral("No Receipt Number was entered!"), vbCritical, kMessage);
        return;
    }
    guarded([this] {
        Recordset rs = SQLConnection()->Execute(BatchSql::LoadReceipt(txtORNumber->text()));
        if (rs.Eof()) {
            ui().MsgBox("Receipt Number " + vb::Trim(txtORNumber->text()) +
                            " does not exist. Please make sure that you entered the correct Receipt Number.",
                        vbCritical, kMessage);
            // The number stays in the box and is selected, so the clerk can type over it at once.
            txtORNumber->setFocus(Qt::OtherFocusReason);
            txtORNumber->selectAll();
            return;
        }
        if (FieldText(rs, "Status") == QLatin1String("C")) {
            ui().MsgBox(QStringLiteral("Sorry but the Receipt Number that you have entered was cancelled! Please make sure that "
                                       "you entered the correct Receipt Number."),
                        vbCritical, kMessage);
            emptyReceipt();
            return;
        }
        // Trimmed on both sides, so padding in the stored account number does not make a matching
        // receipt look foreign. The comparison needs an account loaded beforehand by invoice,
        // company or patient.
        if (vb::Trim(FieldText(rs, "AccountNum")) != vb::Trim(txtAccountNum->text())) {
            ui().MsgBox("The entered receipt belongs to " + FieldText(rs, "Company") +
                            ". Please check if you entered the right receipt number.",
                        vbCritical, kMessage);
            emptyReceipt();
            return;
        }
        const Currency left = FieldAmount(rs, "UnAllocatedamount");
        // A negative remainder is refused along with zero; from 0.01 upwards the receipt is taken.
        if (left <= Currency()) {
            ui().MsgBox(QStringLiteral("The entered Receipt has 0 UnAllocated Amount. Please enter a different receipt number."),
                        vbCritical, kMessage);
            emptyReceipt();
            return;
        }
        const QVariant date = rs.Fields(QStringLiteral("TransDate"));
        // A missing or null date leaves the box empty and is not passed to the conversion.
        txtReceiptDate->setText(date.isValid() && !date.isNull() ? vb::CStr(date) : QString());
        txtAmount->setText(BatchAmountText(FieldAmount(rs, "ReceiptAmount")));
        txtUnAllocatedAmount->setText(BatchAmountText(left));
        // The lock also serves as the sign that a receipt is in: eventFilter reads it to decide
        // whether Tab still has to load the number and whether the focus may move on.
        txtORNumber->setReadOnly(true);
        fraList->setEnabled(true);
        cmdAllocate->setEnabled(true);
    });
}

// Lets go of the receipt only. The listed patients and the figures typed for them stay, ready for
// another receipt.
void frmBatchAllocation::cmdReset_Click() {
    txtORNumber->clear();
    txtORNumber->setReadOnly(false);
    emptyReceipt();
    // No receipt, nothing to allocate to: the save waits for the next accepted receipt.
    cmdAllocate->setEnabled(false);
}

void frmBatchAllocation::cmdSearchAccount_Click() {
    // A number is taken as an account number already and needs no search; only other text is
    // looked up as a company.
    if (vb::IsNumeric(QVariant(txtAccount->text()))) return;
    guarded([this] {
        ar::clsSearch& search = *gBilling->clsSearch;
        // The search leaves its findings in its own members, so they are read right after it
        // succeeds. The code also goes to txtAccountNum, where the receipt check looks for the
        // account.
        if (search.SearchCompany(vb::Trim(txtAccount->text()))) {
            txtAccount->setText(search.CompanyCode);
            txtAccountNum->setText(search.CompanyCode);
            txtCompany->setText(search.CompanyName);
        } else {
            ui().MsgBox(QStringLiteral("Account Code does not exist..."), vbCritical);
        }
    });
}

// Lets the clerk pick one of the patients in the user's work rows, so cmdSearchPatient_Click has
// to fill those rows first. On success the choice is left in m_selectedIDNum and
// m_selectedInvoiceNum for the steps that follow.
bool frmBatchAllocation::ValidatePatient(const QString& admission) {
    frmSearchPatientBatch& picker = frmSearchPatientBatch::instance();
    // Caption, criteria and query are set before Show because the picker is a shared instance.
    picker.SearchCaption(QStringLiteral("Patient's List"));
    picker.Criteria(admission);
    picker.Query(BatchSql::PickerQuery(SignedInEmployeeCode()));
    picker.Show();
    if (!picker.Valid()) return false;
    const QString chosen = picker.ResultCode();
    Recordset rs = SQLConnection()->Execute(BatchSql::LoadByPatient(QStringLiteral("Billing"), SignedInEmployeeCode(), chosen));
    // A pick without its work row is no patient of the batch: nothing of an earlier pick
    // may be taken for it.
    if (rs.Eof()) return false;
    // Set only once the work row is found. After a cancelled or failed pick both members keep
    // their former values, so they may be used only when this method answered true.
    m_selectedIDNum = chosen;
    // An empty invoice number is meaningful: it sends cmdSearchPatient_Click to the question about
    // a patient not yet invoiced.
    m_selectedInvoiceNum = FieldText(rs, "InvoiceNum");
    return true;
}

// The counterpart of checkInvoice for a patient without an invoice. It looks up the account and
// the admission together, and on no match empties the details and answers false without a message.
bool frmBatchAllocation::CheckNonInvoiceByIDNum() {
    Recordset rs = SQLConnection()->Execute(BatchSql::CheckNonInvoice(txtAccount->text(), m_selectedIDNum));
    if (rs.Eof()) {
        emptyInvoiceDetails();
        return false;
    }
    showInvoiceDetails(rs);
    return true;
}

void frmBatchAllocation::LoadPatientListByIDNum() {
    Recordset rs = SQLConnection()->Execute(BatchSql::LoadByPatient(QStringLiteral("BILLING"), SignedInEmployeeCode(), m_selectedIDNum));
    if (rs.Eof()) return;
    const BatchPatient patient = readPatient(rs);
    // Everything needed is already in patient, so the recordset is closed before a message box may
    // keep the clerk waiting.
    rs.Close();
    for (int r = 1; r < grdPatient->Rows(); ++r) {
        // A second row for the same admission would count its bill twice in the totals, so the
        // whole list is searched before anything is added.
        if (grdPatient->GetText(r, BatchCol::IDNum) == patient.IDNum) {
            ui().MsgBox(QStringLiteral("Patient is already in the list!"), vbCritical, QStringLiteral("Warning!"));
            return;
        }
    }
    // The patient goes after the listed ones, never over the last of them.
    int target = grdPatient->Rows() - 1;
    // A blank last row is used and a filled one is followed by a new row. After ClearGrid the last
    // row is 1 and blank, so it is taken. After a list of three patients there are four rows and
    // row 3 is filled, so a fifth row is added and row 4 is taken.
    if (!grdPatient->GetText(target, BatchCol::IDNum).isEmpty()) {
        grdPatient->SetRows(grdPatient->Rows() + 1);
        target = grdPatient->Rows() - 1;
    }
    GridCells cells(*grdPatient);
    WriteBatchPatient(cells, target, patient);
    // Leaves a blank row after the new patient for the next one. The share check and the save pass
    // over rows without an admission number.
    grdPatient->SetRows(grdPatient->Rows() + 1);
    GetTotal();
}

void frmBatchAllocation::cmdSearchPatient_Click() {
    guarded([this] {
        // Fills the work rows from the typed account and ID before the picker opens, because the
        // picker lists those rows and not the admissions themselves.
        SQLConnection()->Execute(BatchSql::DumpByAccount(txtAccount->text(), SignedInEmployeeCode(), txtIDNum->text()));
        if (!ValidatePatient(vb::Trim(txtIDNum->text()))) {
            ui().MsgBox(QStringLiteral("Patient does not exist..."), vbCritical);
            return;
        }
        bool accepted = false;
        // An invoiced patient must pass the same check as a typed invoice. For one not yet
        // invoiced the clerk is asked first, and any answer but Yes ends the search with the list
        // unchanged.
        if (!m_selectedInvoiceNum.isEmpty()) {
            accepted = CheckInvoiceByIDNum();
        } else {
            if (ui().MsgBox(QStringLiteral("This Patient was not yet invoiced. Do you still want to proceed?"),
                            vbYesNo | vbQuestion, QStringLiteral("Verification")) != vbYes)
                return;
            accepted = CheckNonInvoiceByIDNum();
        }
        if (accepted) {
            LoadPatientListByIDNum();
            txtORNumber->setFocus(Qt::OtherFocusReason);
            txtInvoiceNumber->setReadOnly(true);
        } else {
            fraList->setEnabled(false);
        }
        // Done after acceptance and refusal alike, and last, so the focus ends in the emptied ID
        // box ready for another patient.
        txtIDNum->clear();
        txtIDNum->setFocus(Qt::OtherFocusReason);
    });
}

void frmBatchAllocation::cmdCancel_Click() {
    txtInvoiceNumber->clear();
    txtInvoiceNumber->setReadOnly(false);
    emptyInvoiceDetails();
    txtORNumber->clear();
    txtORNumber->setReadOnly(false);
    emptyReceipt();
    // The sums are blanked directly. Calling GetTotal on the empty grid would write figures into
    // the boxes instead of leaving them empty.
    for (QLineEdit* box : {txtHB, txtCP, txtCD, txtWT, txtHBBal, txtPF, txtFP, txtFD, txt66, txtPFBal}) box->clear();
    txtDiscount->setText(QStringLiteral("0"));
    txtWtax->setText(QStringLiteral("0"));
    chkNetAmount->setChecked(false);
    ClearGrid();
    txtInvoiceNumber->setFocus(Qt::OtherFocusReason);
    // With the receipt gone the save closes again, and cmdReceipt_Click is the step that reopens
    // it.
    cmdAllocate->setEnabled(false);
}

// ---- saving ---------------------------------------------------------------------------

void frmBatchAllocation::ValidateEntries() {
    // The verdict goes into m_entriesValid because the method returns nothing. It is reset to true
    // first, or a refusal from an earlier attempt would block the corrected entries.
    m_entriesValid = true;
    GridCells cells(*grdPatient);
    // The rows are checked before the receipt, so a faulty row is named first and only one message
    // appears at a time.
    QString refusal = BatchRowRefusal(cells);
    if (refusal.isEmpty())
        refusal = BatchReceiptRefusal(MoneyFigures::UnitsOfText(txtCP->text()), MoneyFigures::UnitsOfText(txtFP->text()),
                                      ToCurrency(txtUnAllocatedAmount->text()));
    if (!refusal.isEmpty()) {
        ui().MsgBox(refusal, vbCritical, kMessage);
        m_entriesValid = false;
    }
}

// The order matters: grid figures, totals, entries, shares owed, then the question and the save.
// Each step relies on the one before it, and a refusal at any point leaves the grid as typed.
void frmBatchAllocation::cmdAllocate_Click() {
    if (!GridFiguresAccepted({grdPatient})) return;
    // Brings txtCP and txtFP in line with the cells, since the receipt checks here and in
    // saveBatch read those boxes and not the grid.
    GetTotal();
    // Entries that cannot be saved are refused before the clerk is asked to save them.
    ValidateEntries();
    if (!m_entriesValid) return;
    // A row beyond what the account owes is refused before the question as well; the save
    // checks again inside its transaction, where the figures are held.
    try {
        // Only filled because shareRefusal hands it back. The save builds its own inside the
        // transaction, so this one is dropped after the check.
        std::map<QString, DoctorsSet> doctorsSet;
        const QString refusal = shareRefusal(*SQLConnection(), SignedInEmployeeCode(), doctorsSet);
        if (!refusal.isEmpty()) {
            ui().MsgBox(refusal, vbCritical, kMessage);
            return;
        }
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical, kMessage);
        return;
    }
    if (ui().MsgBox(QStringLiteral("Are you sure you want to save the allocated entries?"), vbYesNo,
                    QStringLiteral("CONFIRMATION")) != vbYes)
        return;
    // saveBatch has already shown the reason for a failure, and the entries stay for another try.
    if (!saveBatch()) return;
    ui().MsgBox(QStringLiteral("Lumpsum Payment has been successfully allocated!"), vbInformation, kMessage);
    cmdCancel_Click();
}

namespace {

// What the doctors' rows of the user's batch settle, by admission (trimmed): each doctor's
// payment, discount and tax together, with his name for the message; and each admission's
// payments, discounts and taxes of all its doctors (`set`).
std::map<QString, ShareEntries> batchDoctorEntries(Connection& db, const QString& user, std::map<QString, DoctorsSet>& set) {
    std::map<QString, ShareEntries> entries;
    Recordset doctors = db.Execute(BatchSql::LoadBatchDoctors(user));
    for (; !doctors.Eof(); doctors.MoveNext()) {
        // Trimmed because shareRefusal and saveBatch look admissions up by their trimmed number.
        const QString id = vb::Trim(FieldText(doctors, "IDNum"));
        const Currency fp = FieldAmount(doctors, "FP"), fd = FieldAmount(doctors, "FD"), tax = FieldAmount(doctors, "ProfTax");
        // A doctor's three amounts count as one figure against his fee, while the admission's sums
        // stay apart by kind. Doctors with 900, 50, 50 and 500, 0, 0 give entries of 1,000 and
        // 500, and sums of 1,400, 50 and 50.
        entries[id].AddDoctor(vb::Trim(FieldText(doctors, "ItemID")), Centavos(fp + fd + tax), FieldText(doctors, "DoctorName"));
        DoctorsSet& sums = set[id];
        sums.Payment += fp;
        sums.Discount += fd;
        sums.Tax += tax;
    }
    doctors.Close();
    return entries;
}

// What one row of the batch settles, against what the batch's account still owes of the
// admission (`parts`, read inside the save): its hospital-bill payment, discount and tax on
// the bill, and each doctor's payment, discount and tax (`entries`) on what the account owes
// of his fee. Empty when the row fits.
QString batchShareRefusal(const BatchCells& grid, int row, const QString& account, const AccountShareParts& parts,
                          ShareEntries entries) {
    const QString id = vb::Trim(grid.GetText(row, BatchCol::IDNum));
    // The entries come by value, so setting the bill changes only this copy. A payment of 800, a
    // discount of 100 and tax of 100 are weighed as 1,000 against what is owed on the bill.
    entries.bill = Centavos(ToCurrency(grid.GetText(row, BatchCol::Payment)) + ToCurrency(grid.GetText(row, BatchCol::Discount)) +
                                 ToCurrency(grid.GetText(row, BatchCol::Tax)));
    // The bill is tested first and the fees only when it fits, so a row reports one excess at a
    // time. The closing request to edit the amount is added to the bill's refusal alone.
    QString refusal = BillShareExcess(parts, entries, account);
    if (refusal.isEmpty()) refusal = FeeShareRefusal(parts, entries, account);
    else refusal += QStringLiteral("\r\nPlease edit the amount before proceeding.");
    if (refusal.isEmpty()) return {};
    return "Patient " + id + " - " + grid.GetText(row, BatchCol::PxName) + ": " + refusal;
}

}  // namespace

// What the batch would write, checked against what the account owes of each admission now,
// bill and fees apart, and against money's range: the refusal of the first row that does not
// fit, empty when all do. `doctorsSet` is handed back with what each admission's doctors are
// set to settle.
QString frmBatchAllocation::shareRefusal(Connection& db, const QString& user, std::map<QString, DoctorsSet>& doctorsSet) {
    GridCells cells(*grdPatient);
    // Each row within what the account owes of that admission now, bill and fees apart:
    // the whole batch worked out at once (a row the batch's work rows do not hold is
    // worked out alone).
    const std::map<QString, AccountShareParts> owed = LoadBatchShareParts(db, user, txtAccountNum->text());
    // Also fills doctorsSet, which both loops below search, so it has to run before them.
    const std::map<QString, ShareEntries> doctors = batchDoctorEntries(db, user, doctorsSet);
    // What the batch writes and posts within money's range, before any line.
    MoneyFigures figures;
    QList<Currency> paid;
    // The first pass only gathers amounts for the range check. The shares are tested in a second
    // pass, so a figure out of range is reported before any row's excess.
    for (int r = 1; r < grdPatient->Rows(); ++r) {
        const QString id = vb::Trim(grdPatient->GetText(r, BatchCol::IDNum));
        if (id.isEmpty()) continue;
        QList<Currency> row;
        for (int col : {BatchCol::Payment, BatchCol::Discount, BatchCol::Tax})
            row << ToCurrency(grdPatient->GetText(r, col));
        const auto set = doctorsSet.find(id);
        // A patient without doctors in the batch contributes just the three bill amounts; with
        // doctors there are six.
        if (set != doctorsSet.end()) row << set->second.Payment << set->second.Discount << set->second.Tax;
        figures.Figure("What the batch settles of patient " + id, row);
        // Each amount is registered by itself as well, besides the sum taken over the row just
        // above.
        for (const Currency& amount : row) figures.Posting(id, amount);
        // Only payments count towards the receipt's total; discounts and taxes settle the bill
        // without drawing on the receipt. row[0] is the bill payment because that column is read
        // first.
        paid << row[0] << (set != doctorsSet.end() ? set->second.Payment : Currency());
    }
    figures.Figure("The total paid from receipt " + vb::Trim(txtORNumber->text()), paid);
    // Asked once, after each patient and the receipt's total have been registered.
    const QString beyond = figures.Refusal(db);
    if (!beyond.isEmpty()) return beyond;
    for (int r = 1; r < grdPatient->Rows(); ++r) {
        const QString id = vb::Trim(grdPatient->GetText(r, BatchCol::IDNum));
        if (id.isEmpty()) continue;
        // The fee save allocates what the doctors are set to: a figure typed into the
        // fee cells alone would be said allocated and not be.
        const auto set = doctorsSet.find(id);
        // A patient without doctors' rows is compared with an empty set, so a fee typed into his
        // cells has nothing behind it.
        const QString feeCells = BatchFeeCellsRefusal(cells, r, set != doctorsSet.end() ? set->second : DoctorsSet{});
        if (!feeCells.isEmpty()) return feeCells;
        const auto parts = owed.find(id);
        const auto entries = doctors.find(id);
        const QString refusal = batchShareRefusal(
            cells, r, txtAccountNum->text(),
            parts != owed.end() ? parts->second : LoadAccountShareParts(db, id, txtAccountNum->text()),
            entries != doctors.end() ? entries->second : ShareEntries{});
        if (!refusal.isEmpty()) return refusal;
    }
    return {};
}

// Does the writing in one transaction and answers whether it went through. The two local types
// carry a refusal out of the transaction's lambda. Neither derives from std::exception, so each
// needs its own catch below, and the messages are shown only after the transaction has been left.
bool frmBatchAllocation::saveBatch() {
    // Refused inside the transaction, before anything is written.
    struct ReceiptExceeded {};
    struct ShareExceeded {
        QString text;
    };
    const QString user = SignedInEmployeeCode();
    const QString patientType = SelectedPatientType();
    try {
        HourglassGuard hourglass;
        accounts::InTransaction([&](Connection& db) {
            // What is left of the receipt now, another allocation from it included; the
            // receipt is held until the commit.
            HoldRowForSave(db, QStringLiteral("Billing..tbCashORMaster"), QStringLiteral("RefNum"), vb::Trim(txtORNumber->text()));
            Recordset receipt = db.Execute(BatchSql::LoadReceipt(txtORNumber->text()));
            // A receipt that can no longer be found counts as having nothing left.
            const Currency left = receipt.Eof() ? Currency() : FieldAmount(receipt, "UnAllocatedamount");
            receipt.Close();
            // Repeats the earlier test with the present figure. If 10,000 was left when the
            // receipt was loaded and another allocation has since taken 4,000, payments of 8,000
            // passed ValidateEntries but exceed the 6,000 now left.
            if (!BatchReceiptRefusal(MoneyFigures::UnitsOfText(txtCP->text()), MoneyFigures::UnitsOfText(txtFP->text()), left).isEmpty())
                throw ReceiptExceeded{};

            const BatchLineContext context{gClientName, user, vb::Trim(lblCompanyID->text()), vb::Trim(txtORNumber->text()),
                                           txtAccountNum->text()};
            GridCells cells(*grdPatient);
            std::map<QString, DoctorsSet> doctorsSet;
            // Run again on the transaction's own connection. doctorsSet is filled afresh here, and
            // the count of written lines below depends on it.
            const QString refusal = shareRefusal(db, user, doctorsSet);
            if (!refusal.isEmpty()) throw ShareExceeded{refusal};
            QSet<QString> listed;
            int written = 0;
            for (int r = 1; r < grdPatient->Rows(); ++r) {
                const QString id = grdPatient->GetText(r, BatchCol::IDNum);
                // Kept untrimmed, as the grid got it from the work row, because the search for
                // unlisted patients compares it with the same untrimmed field. Trimming one side
                // only could set a listed patient's doctors to nothing.
                listed.insert(id);
                if (vb::Trim(id).isEmpty()) continue;
                // The lines carry the admission's hospital number, as every ledger line does.
                Recordset admission = db.Execute("SELECT HospNum FROM Billing..tbVelkMaster WHERE IDNum = '" +
                                                 EscapeQuotes(vb::Trim(id)) + "'");
                // An admission without a master row gives lines with a blank hospital number and
                // does not stop the save.
                const QString hospNum = admission.Eof() ? QString() : vb::Trim(FieldText(admission, "HospNum"));
                admission.Close();
                for (const QString& sql : BatchRowStatements(cells, r, context, hospNum)) {
                    db.Execute(sql);
                    ++written;
                }
                const auto set = doctorsSet.find(vb::Trim(id));
                // The fee lines come later from SaveProfessionalFees and yield no statement here.
                // Counting a patient whose doctors have a figure keeps a batch of fees alone from
                // being refused as empty.
                if (set != doctorsSet.end() && (set->second.Payment != Currency() || set->second.Discount != Currency() ||
                                                set->second.Tax != Currency()))
                    ++written;
            }
            // A batch with no figure at all would be said allocated with nothing written.
            if (written == 0)
                throw ShareExceeded{QStringLiteral("No patient of the list has a payment, discount or withholding tax to allocate. "
                                                   "Nothing was saved.")};
            // The doctors of work rows no longer listed (deleted rows, another type's list)
            // are set to nothing, so the fee save allocates only what the list shows.
            Recordset work = db.Execute(BatchSql::LoadList(user, patientType));
            // The numbers are collected and the recordset closed before any update runs, so the
            // list is not being read while its doctors are changed.
            QStringList unlisted;
            for (; !work.Eof(); work.MoveNext()) {
                const QString id = FieldText(work, "IDNum");
                if (!listed.contains(id)) unlisted << id;
            }
            work.Close();
            for (const QString& id : unlisted) {
                Recordset doctors = db.Execute(BatchSql::LoadDoctors(user, id));
                QStringList updates;
                for (; !doctors.Eof(); doctors.MoveNext()) {
                    // Only the doctor's code is filled in. The amounts keep their defaults, which
                    // is what sets him to nothing.
                    BatchDoctor none;
                    none.ItemID = FieldText(doctors, "ItemID");
                    updates << BatchSql::UpdateDoctor(user, id, none, false);
                }
                doctors.Close();
                for (const QString& sql : updates) db.Execute(sql);
            }
            // Has to be last: it works from the doctors' work rows, so those of unlisted patients
            // must already be set to nothing. It shares the transaction with the bill lines, so a
            // failure here also reports the save as failed.
            db.Execute(BatchSql::SaveProfessionalFees(user, txtORNumber->text(), patientType));
        });
        return true;
    } catch (const ShareExceeded& exceeded) {
        // The pointer is set back before the message, which would otherwise wait for the clerk
        // under an hourglass.
        ui().setHourglass(false);
        ui().MsgBox(exceeded.text, vbCritical, kMessage);
    } catch (const ReceiptExceeded&) {
        ui().setHourglass(false);
        ui().MsgBox(QStringLiteral("Total Payment is greater than the UnAllocated Amount. Please check your entries."), vbCritical,
                    kMessage);
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical, kMessage);
    }
    // Reached only after one of the catches above has shown its message.
    return false;
}

// ---- keys -----------------------------------------------------------------------------

bool frmBatchAllocation::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the key, so the box and the dialog do not act on Enter as well. For
    // other widgets Enter goes on to the base class.
    if (isEnter(event)) {
        if (watched == txtAccount) {
            SendTab(txtAccount);
            return true;
        }
        if (watched == txtIDNum) {
            cmdSearchPatient_Click();
            return true;
        }
        if (watched == txtInvoiceNumber) {
            cmdLoad_Click();
            return true;
        }
        if (watched == txtORNumber) {
            cmdReceipt_Click();
            return true;
        }
    }
    // Tab out of a receipt number typed and not yet loaded loads it as Enter does; the focus
    // moves on only once the receipt is in (the box then reads only).
    if (watched == txtORNumber && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && !txtORNumber->isReadOnly() &&
        !vb::Trim(txtORNumber->text()).isEmpty()) {
        cmdReceipt_Click();
        // cmdReceipt_Click locks the box only on success. While it is still open the Tab is
        // consumed and the focus stays on the refused number.
        return !txtORNumber->isReadOnly();
    }
    // Stops a receipt from being entered while there is no account to match it with; either
    // account box is enough. Focus coming back with the window or after a popup is exempt, or
    // closing a message box over this field would raise the message again.
    if (watched == txtORNumber && event->type() == QEvent::FocusIn && txtAccount->text().isEmpty() &&
        txtAccountNum->text().isEmpty() && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        ui().MsgBox(QStringLiteral("Please load first the patient's list before entering the Receipt to be Allocated!"), vbCritical,
                    kMessage);
        txtInvoiceNumber->setFocus(Qt::OtherFocusReason);
        // The event is not consumed, so the box still finishes its own focus handling although the
        // focus has already been sent to the invoice.
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ar
