/*
 * Splits an admission's hospital items and doctors' fees for one paying account at a time and
 * stores that account's share of each line. The opening reads the balances, the stored partition
 * and the payers, then loads the first account; choosing another reloads both grids through the
 * global account number that the queries use. An edited share flows into its line's Excess, then
 * the totals, then the balance, with the totals held as text in boxes, some of them hidden. A save
 * makes its checks first, then builds its statements, then runs them in one transaction. The
 * window is reused, so each opening clears the last one's state.
 */
#include "breakdown/frmSOABreakdownPerItem.h"
#include "breakdown/PartitionWindow.h"

#include "breakdown/BreakdownCells.h"
#include "breakdown/PartitionStatements.h"
#include "transactions/PartitionSlots.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "accounts/frmPatientsLedger.h"
#include "platform/components/clsBilling.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ModText.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"
#include "statements/frmStatementOfAccountOptions.h"

#include <QCheckBox>
#include <QHash>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace ar {

using namespace breakdown;

using accounts::Literal;

namespace {

// The hospital-charges grid.
enum HospCol { hRevenueID, hDepartment, hItemID, hItemName, hAmount, hDiscount, hPHIC, hHMO, hExcess, hItemID2, hDrCr, hLGRP, hGroupKey };
// The professional-fee grid.
enum FeeCol { fRevenueID, fDescription, fDocID, fDocName, fAmount, fPayment, fDiscount, fPHIC, fHMO, fExcess, fItemID, fDrCr, fLGRP };
// Both column enums have thirteen members, so one count sizes both grids and both heading tables.
// A column added to one enum needs this count, the heading tables and the other grid looked at
// together.
constexpr int kColumns = 13;
constexpr qint32 kGroupRowColour = 16776960;  // blue and green at full strength

const QString kApplyAllRefused =
    QStringLiteral("There are existing allocation for HMO. Please reset partition first before check apply all for HMO.");
const QString kSaveError = QStringLiteral("There was an error in saving the data!");

// A value of the work table as plain number text; null as 0.
QString plainNumber(const QVariant& value) { return value.isValid() && !value.isNull() ? vb::CStr(value) : QStringLiteral("0"); }

// The grid comes back through the reference, so the caller's member points at it. The frame
// becomes its parent through the layout; the frame itself has no parent until the constructor puts
// it into the window's layout.
QGroupBox* gridFrame(const QString& caption, const char* name, ctlGrid*& grid, const char* gridName) {
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(QString::fromLatin1(name));
    grid = new ctlGrid;
    grid->setObjectName(QString::fromLatin1(gridName));
    (new QVBoxLayout(frame))->addWidget(grid);
    return frame;
}

// Rounds a whole-number running total as the discount test keeps it: to the nearest whole
// number, halves to the even one. Kept in 64 bits, so no sum of discounts overflows it.
qint64 addRounded(qint64 total, const Currency& value) {
    // Currency counts in ten-thousandths, so the total is scaled to match. A total of 2 plus 0.50
    // gives 25000: whole 2, rest 5000, and the even 2 stays. A total of 3 plus 0.50 gives 35000,
    // and the odd 3 goes up to 4.
    const qint64 units = total * 10000 + value.units();
    qint64 whole = units / 10000;
    // Division of a negative sum cuts towards zero and leaves a negative rest, which is why the
    // two signs are tested apart: -35000 gives whole -3 and rest -5000, and becomes -4.
    const qint64 rest = units % 10000;
    if (rest > 5000 || (rest == 5000 && whole % 2 != 0)) ++whole;
    else if (rest < -5000 || (rest == -5000 && whole % 2 != 0)) --whole;
    return whole;
}

}  // namespace

frmSOABreakdownPerItem& frmSOABreakdownPerItem::instance() {
    return OneWindow<frmSOABreakdownPerItem>([] { return new frmSOABreakdownPerItem; });
}

frmSOABreakdownPerItem* frmSOABreakdownPerItem::existing() { return WindowSlot<frmSOABreakdownPerItem>().data(); }

// Builds every control once. The signals are connected last, when all the boxes that the handlers
// read exist. No data is read here: that waits for the first showing, when the caller has handed
// over the admission and account.
frmSOABreakdownPerItem::frmSOABreakdownPerItem() {
    setObjectName(QStringLiteral("frmSOABreakdownPerItem"));
    setWindowTitle(QStringLiteral("Statement of Account per Item"));
    resize(940, 616);

    Frame1 = gridFrame(QStringLiteral("Hospital Charges"), "Frame1", grdHospCharges, "grdHospCharges");
    Frame2 = gridFrame(QStringLiteral("Professional Fee"), "Frame2", grdProfFee, "grdProfFee");

    cboAccount = new QComboBox;
    cboAccount->setObjectName(QStringLiteral("cboAccount"));
    // The list takes typed text but never adds it as an item, so its current text may be a name
    // that matches no payer. The code that reads it compares names and does not count on an item's
    // index.
    cboAccount->setEditable(true);
    cboAccount->setInsertPolicy(QComboBox::NoInsert);
    chkHMO = new QCheckBox(QStringLiteral("Apply All"));
    chkHMO->setObjectName(QStringLiteral("chkHMO"));
    auto* accountRow = new QHBoxLayout;
    auto* Lable1 = new QLabel(QStringLiteral("Account Name(s)"));
    Lable1->setObjectName(QStringLiteral("Lable1"));
    accountRow->addWidget(Lable1);
    accountRow->addWidget(cboAccount, 1);
    accountRow->addWidget(chkHMO);

    txtPartitionAmount = amountBox(this, "txtPartitionAmount");
    HMOAmount = amountBox(this, "HMOAmount");
    HMOBalance = amountBox(this, "HMOBalance");
    auto* totals = new QGridLayout;
    AddLabelledField(totals, 0, 0, QStringLiteral("TOTAL PARTITION :"), txtPartitionAmount);
    AddLabelledField(totals, 1, 0, QStringLiteral("TOTAL HMO AMOUNT :"), HMOAmount);
    AddLabelledField(totals, 2, 0, QStringLiteral("TOTAL HMO BALANCE :"), HMOBalance);
    auto* Label9 = new QLabel(QStringLiteral("Deductions:"));
    Label9->setObjectName(QStringLiteral("Label9"));

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row =
        AddButtonRow(buttons, this, QStringLiteral("cmd"),
                     {QStringLiteral("&Reset Allocation"), QStringLiteral("P&rint Only"), QStringLiteral("&Save"), QStringLiteral("&Close")});
    cmdReset = row[0];
    cmdPrint = row[1];
    optOptions = row[2];
    optOptionsCancel = row[3];
    // These names follow the order of the captions given to AddButtonRow above; a button moved in
    // one list must move in the other.
    const char* names[] = {"cmdReset", "cmdPrint", "optOptions", "optOptionsCancel"};
    for (int i = 0; i < row.size(); ++i) {
        row[i]->setObjectName(QString::fromLatin1(names[i]));
        // Without this a QDialog may press one of these buttons when Enter is hit in a field, and
        // Enter in this window is also used to leave a box.
        row[i]->setAutoDefault(false);
    }

    // The working fields: filled and read by the window, never shown.
    fraWorkingFields = new QWidget(this);
    fraWorkingFields->setObjectName(QStringLiteral("fraWorkingFields"));
    auto* working = new QHBoxLayout(fraWorkingFields);
    txtAccountNum = NewLineEdit(this, QStringLiteral("txtAccountNum"));
    Frame4 = new QGroupBox(QStringLiteral("PRIMARY ACCOUNT"));
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* primary = new QGridLayout(Frame4);
    txtPrimaryAccountNum = NewLookUpResultBox(this, QStringLiteral("txtPrimaryAccountNum"));
    txtPrimaryAccountName = NewLookUpResultBox(this, QStringLiteral("txtPrimaryAccountName"));
    txtPrimaryHB = amountBox(this, "txtPrimaryHB");
    txtPrimaryPF = amountBox(this, "txtPrimaryPF");
    txtHMOAmount = amountBox(this, "txtHMOAmount");
    primary->addWidget(txtPrimaryAccountNum, 0, 0);
    primary->addWidget(txtPrimaryAccountName, 0, 1);
    AddLabelledField(primary, 1, 0, QStringLiteral("HB:"), txtPrimaryHB);
    AddLabelledField(primary, 2, 0, QStringLiteral("PF:"), txtPrimaryPF);
    AddLabelledField(primary, 3, 0, QStringLiteral("TOTAL :"), txtHMOAmount);
    Frame3 = new QGroupBox(QStringLiteral("SECONDARY ACCOUNT"));
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* secondary = new QGridLayout(Frame3);
    txtAccount = NewLineEdit(this, QStringLiteral("txtAccount"), 20);
    cmdBuild = NewFindButton(QStringLiteral("cmdBuild"));
    txtCompany = NewLookUpResultBox(this, QStringLiteral("txtCompany"));
    txtSecondaryHB = amountBox(this, "txtSecondaryHB");
    txtSecondaryPF = amountBox(this, "txtSecondaryPF");
    txtExcess = amountBox(this, "txtExcess");
    secondary->addWidget(txtAccount, 0, 0);
    secondary->addWidget(cmdBuild, 0, 1);
    secondary->addWidget(txtCompany, 0, 2);
    AddLabelledField(secondary, 1, 0, QStringLiteral("HB:"), txtSecondaryHB);
    AddLabelledField(secondary, 2, 0, QStringLiteral("PF:"), txtSecondaryPF);
    AddLabelledField(secondary, 3, 0, QStringLiteral("TOTAL:"), txtExcess);
    Frame5 = new QGroupBox(QStringLiteral("BALANCE"));
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* balance = new QGridLayout(Frame5);
    txtHospitalBill = amountBox(this, "txtHospitalBill");
    txtProfFee = amountBox(this, "txtProfFee");
    AddLabelledField(balance, 0, 0, QStringLiteral("HB:"), txtHospitalBill);
    AddLabelledField(balance, 1, 0, QStringLiteral("PF:"), txtProfFee);
    chkMultipleCompany = new QCheckBox(QStringLiteral("Multiple Company"));
    chkMultipleCompany->setObjectName(QStringLiteral("chkMultipleCompany"));
    txtExcessHB = amountBox(this, "txtExcessHB");
    txtExcessPF = amountBox(this, "txtExcessPF");
    auto* excess = new QGridLayout;
    AddLabelledField(excess, 0, 0, QStringLiteral("HB:"), txtExcessHB);
    AddLabelledField(excess, 1, 0, QStringLiteral("PF:"), txtExcessPF);
    working->addWidget(txtAccountNum);
    working->addWidget(Frame4);
    working->addWidget(Frame3);
    working->addWidget(Frame5);
    working->addWidget(chkMultipleCompany);
    working->addLayout(excess);
    // Hiding the holder hides all the boxes in it, yet their text is still live state: the totals,
    // the save and the account lookups read and write them.
    fraWorkingFields->setVisible(false);

    auto* bottom = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(accountRow);
    left->addWidget(Label9);
    bottom->addLayout(left, 1);
    bottom->addLayout(totals);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1, 3);
    layout->addWidget(Frame2, 2);
    layout->addLayout(bottom);
    layout->addLayout(buttons);
    layout->addWidget(fraWorkingFields);

    m_checks = new FocusLeaveChecks(this);
    // The check runs when the focus leaves the secondary account box, and its answer decides
    // whether the focus may go on. The find button below goes through the same object, so a picked
    // code and a typed one share one path.
    m_checks->add(txtAccount, [this] { return txtAccount_Validate(); });
    LeaveOnEnter(txtAccount, m_checks);
    connect(cmdBuild, &QPushButton::clicked, this, [this] { m_checks->find(txtAccount, true); });
    // This signal comes only from a choice made by the user, not from setCurrentIndex. That is why
    // the opening calls cboAccount_Click itself after selecting the first item.
    connect(cboAccount, qOverload<int>(&QComboBox::activated), this, [this] { guarded([this] { cboAccount_Click(); }); });
    // Sent for typing only, not for text set by code, so filling or clearing the list does not
    // touch the global account name and number.
    connect(cboAccount->lineEdit(), &QLineEdit::textEdited, this, [this] { cboAccount_Change(); });
    // The clicked signal does not follow setChecked, so chkHMO_Click can untick its own box, and
    // resetControls can clear both boxes, without running the handlers again.
    connect(chkHMO, &QCheckBox::clicked, this, [this] { chkHMO_Click(); });
    connect(chkMultipleCompany, &QCheckBox::clicked, this, [this] { chkMultipleCompany_Click(); });
    connect(cmdReset, &QPushButton::clicked, this, [this] { guarded([this] { cmdReset_Click(); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(optOptions, &QPushButton::clicked, this, [this] { guarded([this] { optOptions_Click(); }); });
    connect(optOptionsCancel, &QPushButton::clicked, this, [this] { optOptionsCancel_Click(); });
    connect(grdHospCharges, &ctlGrid::AfterValidate, this, [this] { lineEdited(true); });
    connect(grdProfFee, &ctlGrid::AfterValidate, this, [this] { lineEdited(false); });
    // What storing a share works out is what its AfterValidate works out.
    RefuseSharesBeyondMoney(grdHospCharges, [this] { lineEdited(true); });
    RefuseSharesBeyondMoney(grdProfFee, [this] { lineEdited(false); });
    // A department heading without a revenue code is no line to edit.
    connect(grdHospCharges, &ctlGrid::EnterCell, this, [this](bool& Cancel) {
        const int r = grdHospCharges->Row();
        if (!grdHospCharges->GetText(r, hDepartment).isEmpty() && grdHospCharges->GetText(r, hRevenueID).isEmpty()) Cancel = true;
    });
}

void frmSOABreakdownPerItem::guarded(const std::function<void()>& work) { ShowFailureOf(work); }

// The base class shows the dialog first; the load then runs only while m_loaded is false, so a
// window hidden and shown again in one opening keeps the clerk's unsaved figures.
void frmSOABreakdownPerItem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LoadAtFirstShowing(*this, *m_checks, m_loaded, event, [this] { Form_Load(); });
}

// Every way of closing passes here, since accept and reject both end in done. Clearing m_loaded
// makes the next showing read its admission afresh. The focus checks sleep while the dialog
// closes, because hiding it moves the focus and could otherwise start the secondary account check
// on a window that is going away.
void frmSOABreakdownPerItem::done(int result) {
    m_loaded = false;
    m_checks->setSuspended(true);
    QDialog::done(result);
    m_checks->setSuspended(false);
}

// ---- opening ------------------------------------------------------------------------------

void frmSOABreakdownPerItem::resetControls() {
    // Each opening starts as the window was designed: a close by the title bar answers no
    // print, and no row of an earlier admission or account stays in the grids.
    m_printSOA = false;
    // The search also finds the edit box inside the account list. It is left out here because
    // clearing the list in the next step empties it together with its items.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box != cboAccount->lineEdit()) box->clear();
    cboAccount->clear();
    for (QCheckBox* box : {chkHMO, chkMultipleCompany}) box->setChecked(false);
    Frame3->setEnabled(false);
    // One row is the heading row alone, so the loops that start at row 1 find no line until an
    // account is loaded.
    grdHospCharges->SetRows(1);
    grdProfFee->SetRows(1);
}

// The order matters: old state is cleared, the bill's version and balances are read, the primary
// account's boxes are filled, then the stored partition and the payers, and last the first
// account's lines. The totals at the end subtract the shares from the balances, so the balances
// must already be in their boxes.
void frmSOABreakdownPerItem::Form_Load() {
    ui().setHourglass(false);
    resetControls();
    // These fields describe one admission's stored partition. They are emptied first because the
    // code below fills them only when a partition exists, and the save would otherwise compare
    // with an earlier admission's row.
    m_primaryAmount = m_hospBill1 = m_profFee1 = m_account1Amount = Currency();
    m_account1.clear();
    m_noMultipleCompanyRow = true;
    // Read before the bill itself, so that a change made while it is read counts as made since.
    m_version.Read(m_admissionNumber);

    QString admission = m_admissionNumber;
    // Without the billing object both balance boxes stay empty and the totals start from nothing.
    txtHospitalBill->setText(gBilling ? cellAmount(gBilling->HospitalBill(admission)) : QString());
    txtProfFee->setText(gBilling ? cellAmount(gBilling->MedicalFee(admission)) : QString());
    Refresh_Data();
    m_estimated = false;

    // The partition as the share rule reads it, whatever form the row was stored in.
    PartitionSlots stored;
    const bool partitioned = stored.LoadStoredShares(m_admissionNumber);
    if (partitioned) {
        // Slot 0 is the first account after the primary, which sits at kPrimary. The window works
        // with that one secondary account; its code and total are kept in fields because
        // ComputeTotal rewrites the boxes, while the save must compare with what was stored.
        const PartitionSlot& first = stored.slot[0];
        m_primaryAmount = PartitionSlots::SlotAmount(stored.slot[PartitionSlots::kPrimary].total);
        m_hospBill1 = PartitionSlots::SlotAmount(first.hospital);
        m_profFee1 = PartitionSlots::SlotAmount(first.totalPF);
        m_account1Amount = PartitionSlots::SlotAmount(first.total);
        m_account1 = first.account;
        // A row is known to exist, so the save need not ask whether to create one.
        m_noMultipleCompanyRow = false;
    }
    if (!m_account1.isEmpty()) {
        txtSecondaryHB->setText(regional(m_hospBill1));
        txtSecondaryPF->setText(regional(m_profFee1));
        txtExcess->setText(regional(m_account1Amount));
        txtAccount->setText(m_account1);
        txtCompany->setText(LookupCompanyName(m_account1));
    }

    // The payers are taken before the first choice, which reads them: a choice from what an
    // earlier opening left would load another admission's account.
    fillPayerSlots();
    // The primary account heads the list under the name the caller handed over, so index 0 is
    // always the primary, even when its ledger box is empty.
    cboAccount->addItem(txtPrimaryAccountName->text());
    // Payers without a name are passed over, so an item's position in the list need not equal its
    // slot: with slot 2 empty, slot 3 becomes item 2. This is why chooseAccount looks a payer up
    // by name.
    for (int slot = 1; slot < int(m_payers.size()); ++slot) {
        const QString name = vb::Trim(m_payers[size_t(slot)].ledgerName);
        if (!m_payers[size_t(slot)].ledgerName.isEmpty()) cboAccount->addItem(name);
    }
    cboAccount->setCurrentIndex(0);
    cboAccount_Click();
}

// Copies the payers from the ledger window's boxes, so the amounts are those the ledger shows at
// that moment. It must run after Refresh_Data, because slot 0 takes its name from the primary
// account box.
void frmSOABreakdownPerItem::fillPayerSlots() {
    const auto ledger = frmPatientsLedger::ShownPayerSlots();
    // The ledger's box of each slot: its primary account (box 3) first, then its rows.
    const size_t boxOf[] = {3, 0, 1, 2, 4, 5};
    // Slot 0 reads ledger box 3, slot 1 reads box 0, slot 3 reads box 2, and slots 4 and 5 read
    // their own numbers. The table above has six entries, so m_payers must not grow beyond six
    // without it.
    for (size_t slot = 0; slot < m_payers.size(); ++slot) {
        const frmPatientsLedger::PayerSlot& box = ledger[boxOf[slot]];
        PayerSlot& payer = m_payers[slot];
        // Slot 0 carries two names: the caller's, which the save matches, and the ledger's, which
        // chooseAccount matches. In the other slots both are the ledger's.
        payer.name = slot == 0 ? txtPrimaryAccountName->text() : box.company;
        payer.ledgerName = box.company;
        payer.amount = box.amount.isEmpty() ? Currency() : ToCurrency(box.amount);
        payer.accountNum = box.accountNumber;
    }
}

void frmSOABreakdownPerItem::Refresh_Data() {
    txtPrimaryAccountNum->setText(m_accountNum);
    txtPrimaryAccountName->setText(m_accountName);
    SetupItemGrids();
}

// Sets the grids' shape only; the rows come later, with an account. It runs on each opening, so a
// lock left on the hospital share column by ValidateHMO is lifted before the first account is
// loaded.
void frmSOABreakdownPerItem::SetupItemGrids() {
    struct Column {
        const char* heading;
        int width;
    };
    // Each table is indexed by the grid's column enum, so its entries must keep the enum's order.
    // A width of 0 keeps a column out of sight while its cells still carry values, such as the
    // revenue code and DrCr, that the save sends back.
    static const Column hospital[kColumns] = {{"", 0},          {"Department", 2000}, {"ItemID", 1000}, {"Item Name", 4000}, {"Amount", 1500},
                                              {"Discount", 1000}, {"PHIC", 1000},      {"HMO/Comp", 1500}, {"Excess", 1500},   {"", 0},
                                              {"", 0},           {"", 0},            {"", 0}};
    static const Column fees[kColumns] = {{"", 0},       {"Description", 4800}, {"DocID", 0},    {"Doc. Name", 0}, {"Amount", 1500},
                                          {"Payment", 1500}, {"Discount", 1500},  {"PHIC", 1200}, {"HMO/Comp", 1500}, {"Excess", 1500},
                                          {"", 0},        {"", 0},             {"", 0}};
    for (const auto& [grid, columns, share] : {std::tuple{grdHospCharges, hospital, int(hHMO)}, std::tuple{grdProfFee, fees, int(fHMO)}}) {
        grid->SetCols(kColumns);
        for (int col = 0; col < kColumns; ++col) {
            grid->SetColWidth(col, columns[col].width);
            grid->SetText(0, col, QString::fromLatin1(columns[col].heading));
            // Only the share column may be typed into; everything else is either loaded or worked
            // out. Column 0 is left out of the locking, having no width to be entered through.
            if (col > 0) grid->SetColumnLock(col, col != share);
        }
    }
    grdHospCharges->SetColumnFilter(hHMO, ctlGrid::FilterSigned);
    SetShareColumns(grdHospCharges, {hHMO});
    SetShareColumns(grdProfFee, {fHMO});
}

// ---- loading --------------------------------------------------------------------------------

void frmSOABreakdownPerItem::LoadItemCharges() {
    // Fills the hospital grid for the account in gBreakdownAccountNum, so that global must be set
    // before the call. The cells hold text of two decimals, and later sums, checks and statements
    // read those cells, not the recordset.
    ctlGrid* grid = grdHospCharges;
    Recordset rs = SQLConnection()->Execute("Billing..sp_BILLING_LoadHospCharges_Columns_PerItem_TEMP " + Literal(m_admissionNumber) +
                                            ", " + Literal(gBreakdownAccountNum));
    // The rows written, and one spare row below them: nothing of another account stays.
    const int count = rs.RecordCount();
    // Three records give five rows: the heading at 0, items at 1 to 3, and the spare one at 4. No
    // records leave the heading only, with no spare row.
    grid->SetRows(count == 0 ? 1 : count + 2);
    int row = 1;
    for (; !rs.Eof(); rs.MoveNext(), ++row) {
        grid->SetText(row, hRevenueID, rs.Text("RevenueID"));
        grid->SetText(row, hDepartment, rs.Text("Description"));
        grid->SetText(row, hItemID, rs.Text("ItemID"));
        grid->SetText(row, hItemName, rs.Text("ItemDesc"));
        grid->SetText(row, hAmount, twoDecimals(rs.Fields("Amount")));
        grid->SetText(row, hDiscount, twoDecimals(rs.Fields("Discount")));
        grid->SetText(row, hPHIC, twoDecimals(rs.Fields("PHIC")));
        grid->SetText(row, hHMO, twoDecimals(rs.Fields("hmo")));
        // Excess is worked out from the cells just written, not the raw fields, so it agrees to
        // the cent with the figures on screen and with what setChargeExcess gives after an edit.
        grid->SetText(row, hExcess,
                      twoDecimals(ToCurrency(grid->GetText(row, hAmount)) - ToCurrency(grid->GetText(row, hDiscount)) -
                                  ToCurrency(grid->GetText(row, hPHIC)) - ToCurrency(grid->GetText(row, hHMO))));
        grid->SetText(row, hItemID2, rs.Text("ItemID"));
        grid->SetText(row, hDrCr, rs.Text("DrCr"));
        grid->SetText(row, hLGRP, rs.Text("LGRP"));
        grid->SetText(row, hGroupKey, QString());
    }
    // After the loop, row stands on the spare row. Its cells are blanked because resizing the grid
    // may leave text from an account that had more lines; a blank revenue code also makes the
    // checks and the save pass over it.
    if (count > 0)
        for (int col = 0; col < kColumns; ++col) grid->SetText(row, col, QString());
}

// The fee counterpart of LoadItemCharges, for the same global account, but without a spare row:
// three records give four rows, heading included.
void frmSOABreakdownPerItem::LoadItemFees() {
    ctlGrid* grid = grdProfFee;
    Recordset rs = SQLConnection()->Execute("Billing..sp_BILLING_LoadProfessionalFees_PerItem " + Literal(m_admissionNumber) + "," +
                                            Literal(gBreakdownAccountNum));
    grid->SetRows(rs.RecordCount() + 1);
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        grid->SetText(row, fRevenueID, rs.Text("RevenueID"));
        grid->SetText(row, fDescription, rs.Text("Description"));
        grid->SetText(row, fDocID, QString());
        grid->SetText(row, fDocName, QString());
        grid->SetText(row, fAmount, twoDecimals(rs.Fields("Amount")));
        grid->SetText(row, fPayment, twoDecimals(rs.Fields("Payment")));
        grid->SetText(row, fDiscount, twoDecimals(rs.Fields("Discount")));
        grid->SetText(row, fPHIC, twoDecimals(rs.Fields("PHIC")));
        grid->SetText(row, fHMO, twoDecimals(rs.Fields("hmo")));
        // A fee also has what was already paid taken off. An Amount of 5,000 less PHIC 1,500,
        // share 1,200, Discount 500 and Payment 1,000 leaves an Excess of 800.
        grid->SetText(row, fExcess,
                      twoDecimals(ToCurrency(grid->GetText(row, fAmount)) - ToCurrency(grid->GetText(row, fPHIC)) -
                                  ToCurrency(grid->GetText(row, fHMO)) - ToCurrency(grid->GetText(row, fDiscount)) -
                                  ToCurrency(grid->GetText(row, fPayment))));
        grid->SetText(row, fItemID, rs.Text("ItemID"));
        grid->SetText(row, fDrCr, rs.Text("DrCr"));
        grid->SetText(row, fLGRP, rs.Text("LGRP"));
    }
}

// Replaces both grids with the chosen account's lines; shares typed for the previous account and
// not saved are gone. The loaded shares are noted before any edit is possible, then the totals are
// worked out, then the balance, which reads the total just shown.
void frmSOABreakdownPerItem::loadAccount() {
    LoadItemCharges();
    LoadItemFees();
    m_loadedChargeShares.clear();
    m_loadedFeeShares.clear();
    // Kept by row number and in the same text form the save uses, so an unchanged share compares
    // equal. Rows must therefore not be inserted, removed or sorted between a load and a save.
    for (int r = 1; r < grdHospCharges->Rows(); ++r) m_loadedChargeShares.insert(r, cellAmount(grdHospCharges->GetText(r, hHMO)));
    for (int r = 1; r < grdProfFee->Rows(); ++r) m_loadedFeeShares.insert(r, cellAmount(grdProfFee->GetText(r, fHMO)));
    ComputeTotal();
    ComputeBalance();
    ValidateHMO();
}

// Works on the grid's current row, so the edited cell's row must still be current when it is
// called. The line's Excess comes first, then the totals, then the balance, each step reading what
// the one before wrote.
void frmSOABreakdownPerItem::lineEdited(bool hospitalCharge) {
    if (hospitalCharge) {
        setChargeExcess(grdHospCharges->Row());
    } else {
        ctlGrid* g = grdProfFee;
        const int r = g->Row();
        g->SetText(r, fExcess,
                   twoDecimals(ToCurrency(g->GetText(r, fAmount)) - ToCurrency(g->GetText(r, fPayment)) -
                               ToCurrency(g->GetText(r, fPHIC)) - ToCurrency(g->GetText(r, fHMO)) -
                               ToCurrency(g->GetText(r, fDiscount))));
    }
    ComputeTotal();
    ComputeBalance();
}

// For an Amount of 1,000, Discount 100, PHIC 200 and a share of 500, Excess becomes 200. It takes
// the row as an argument because chkHMO_Click calls it for lines other than the current one.
void frmSOABreakdownPerItem::setChargeExcess(int r) {
    ctlGrid* g = grdHospCharges;
    g->SetText(r, hExcess,
               twoDecimals(ToCurrency(g->GetText(r, hAmount)) - ToCurrency(g->GetText(r, hDiscount)) - ToCurrency(g->GetText(r, hPHIC)) -
                           ToCurrency(g->GetText(r, hHMO))));
}

// ---- the account --------------------------------------------------------------------------

void frmSOABreakdownPerItem::chooseAccount() {
    // The first payer whose ledger name equals the list's text gives the account number and the
    // amount to be allocated. When none matches, both boxes keep what they held.
    const QString text = cboAccount->currentText();
    for (const PayerSlot& payer : m_payers) {
        if (payer.ledgerName != text) continue;
        txtAccountNum->setText(payer.accountNum);
        txtPartitionAmount->setText(regional(payer.amount));
        return;
    }
}

// The order is needed: the name is matched to a payer, the payer's number goes into the global,
// and only then are the lines loaded, since both load queries and ValidateHMO take the account
// from that global.
void frmSOABreakdownPerItem::cboAccount_Click() {
    gBreakdownAccountName = cboAccount->currentText();
    chooseAccount();
    gBreakdownAccountNum = txtAccountNum->text();
    loadAccount();
}

// Typing updates the global name but loads nothing: the number is still that of the last account
// chosen, and so are the lines in the grids. Only choosing an item reloads them.
void frmSOABreakdownPerItem::cboAccount_Change() {
    gBreakdownAccountName = cboAccount->currentText();
    gBreakdownAccountNum = txtAccountNum->text();
}

// Once the account has rows stored for this admission, its hospital shares can no longer be typed
// over. The lock is set or lifted on every load, because the same column serves each account in
// turn; the fee column is not touched.
void frmSOABreakdownPerItem::ValidateHMO() {
    Recordset rs = SQLConnection()->Execute("Select * from Billing..tbBillHMOChargesDetailed_TEMP where IDNum = " +
                                            Literal(m_admissionNumber) + " and Accountnum = " + Literal(gBreakdownAccountNum));
    grdHospCharges->SetColumnLock(hHMO, !rs.Eof());
}

// Ticking gives the account the whole of what is left on each hospital line; unticking puts the
// shares back to 0.00. Both are refused while the rounded sum of the discounts is not zero. Fees
// are not affected.
void frmSOABreakdownPerItem::chkHMO_Click() {
    ctlGrid* g = grdHospCharges;
    qint64 discounts = 0;
    for (int r = 1; r < g->Rows(); ++r) discounts = addRounded(discounts, ToCurrency(g->GetText(r, hDiscount)));
    if (discounts != 0) {
        ui().MsgBox(kApplyAllRefused, vbInformation, QStringLiteral("Information!"));
        return;
    }
    for (int r = 1; r < g->Rows(); ++r) {
        // Department headings and the spare row have no revenue code and take no share.
        if (g->GetText(r, hRevenueID).isEmpty()) continue;
        // The test is on the cell's text, so it relies on the loader writing a zero share with two
        // decimals.
        const bool zero = g->GetText(r, hHMO) == QLatin1String("0.00");
        if (!chkHMO->isChecked()) {
            if (!zero) {
                g->SetText(r, hHMO, QStringLiteral("0.00"));
                setChargeExcess(r);
            }
            continue;
        }
        if (!zero) {
            ui().MsgBox(kApplyAllRefused, vbInformation, QStringLiteral("Information!"));
            chkHMO->setChecked(false);
            // The rows already given their share count in the totals that the save checks.
            break;
        }
        // With an Amount of 1,000, no Discount and PHIC of 300, the share becomes 700 and the
        // Excess that follows is 0.
        g->SetText(r, hHMO,
                   vb::CStr(ToCurrency(g->GetText(r, hAmount)) - ToCurrency(g->GetText(r, hDiscount)) -
                            ToCurrency(g->GetText(r, hPHIC))));
        // The line's Excess follows its new share as it does when the share is typed: the save
        // stores the Excess shown, which would otherwise still be the whole Amount.
        setChargeExcess(r);
    }
    ComputeTotal();
    ComputeBalance();
}

// Unticking only disables the secondary frame; its code stays in the box. Ticking enables it and,
// when no secondary is named yet and the primary is not the patient, offers the patient's own
// hospital number as the secondary account. Comparing the hospital number with the primary account
// number keeps the patient from standing on both sides.
void frmSOABreakdownPerItem::chkMultipleCompany_Click() {
    if (!chkMultipleCompany->isChecked()) {
        Frame3->setEnabled(false);
        return;
    }
    Frame3->setEnabled(true);
    if (m_hospNumber != vb::Trim(txtPrimaryAccountNum->text()) && txtAccount->text().isEmpty()) {
        txtAccount->setText(m_hospNumber);
        txtCompany->setText(QStringLiteral("PERSONAL"));
    }
}

bool frmSOABreakdownPerItem::txtAccount_Validate() {
    // Only an inactive company keeps the focus in the box; a code not found lets it go on.
    return CheckSecondaryAccountBox(txtAccount, txtCompany, m_hospNumber) != SecondaryAccountCheck::Inactive;
}

// A code with no row among the companies answers PERSONAL, the same word chkMultipleCompany_Click
// shows beside the patient's hospital number.
QString frmSOABreakdownPerItem::LookupCompanyName(const QVariant& accountNumber) {
    Recordset rs = SQLConnection()->Execute("select * from BUILD_FILE..tbCoCompany where AccountNum = " + Literal(vb::CStr(accountNumber)));
    if (rs.Eof()) return QStringLiteral("PERSONAL");
    return rs.Text("Company");
}

// ---- totals -------------------------------------------------------------------------------

void frmSOABreakdownPerItem::ComputeTotal() {
    // Adds the shares of each grid and treats what they leave of the two balances as the secondary
    // account's. With a hospital balance of 10,000 and shares of 6,000, the secondary's hospital
    // part is 4,000; shares above the balance make it negative.
    Currency hb, pf;
    for (int r = 1; r < grdHospCharges->Rows(); ++r) hb += ToCurrency(grdHospCharges->GetText(r, hHMO));
    for (int r = 1; r < grdProfFee->Rows(); ++r) pf += ToCurrency(grdProfFee->GetText(r, fHMO));
    txtHMOAmount->setText(regional(hb + pf));
    txtPrimaryHB->setText(regional(hb));
    txtPrimaryPF->setText(regional(pf));
    // The same sum goes to the visible total, which ComputeBalance reads, and to the hidden one,
    // which the save compares with the payer's amount. ComputeBalance must therefore be called
    // after this.
    HMOAmount->setText(regional(hb + pf));
    txtSecondaryHB->setText(regional(ToCurrency(txtHospitalBill->text()) - hb));
    txtSecondaryPF->setText(regional(ToCurrency(txtProfFee->text()) - pf));
    // Reads back the two boxes written just above, so these lines cannot change places.
    txtExcess->setText(regional(ToCurrency(txtSecondaryPF->text()) + ToCurrency(txtSecondaryHB->text())));
}

void frmSOABreakdownPerItem::ComputeTotalPersonal() {
    Currency hb, pf;
    for (int r = 1; r < grdHospCharges->Rows(); ++r) hb += ToCurrency(grdHospCharges->GetText(r, hHMO));
    for (int r = 1; r < grdProfFee->Rows(); ++r) pf += ToCurrency(grdProfFee->GetText(r, fHMO));
    txtPrimaryHB->setText(regional(ToCurrency(txtHospitalBill->text()) - hb));
    txtPrimaryPF->setText(regional(ToCurrency(txtProfFee->text()) - pf));
    txtHMOAmount->setText(regional(ToCurrency(txtPrimaryPF->text()) + ToCurrency(txtPrimaryHB->text())));
    txtExcess->setText(regional(hb + pf));
    txtSecondaryHB->setText(regional(hb));
    txtSecondaryPF->setText(regional(pf));
}

void frmSOABreakdownPerItem::ComputeBalance() {
    // Each value is rounded as the boxes show it before the subtraction; an empty partition
    // box (no account matched yet) counts 0.
    const Currency partition = ToCurrency(regional(ToCurrency(txtPartitionAmount->text())));
    const Currency allocated = ToCurrency(regional(ToCurrency(HMOAmount->text())));
    // A positive balance is still to be allocated, a negative one is over: a partition of 5,000
    // with 4,200 allocated shows 800. The save wants a payer's two figures equal, which is a
    // balance of zero here.
    HMOBalance->setText(regional(partition - allocated));
}

// ---- the checks -----------------------------------------------------------------------------

std::optional<frmSOABreakdownPerItem::OtherAllocation> frmSOABreakdownPerItem::otherAllocation(const QString& revenueID,
                                                                                               const QString& itemID, bool forCheck) {
    // Looks up what the latest row of another account says is left on a line. The separator keeps
    // code pairs apart: 12 with 3 and 1 with 23 would otherwise make the same key.
    const QString key = revenueID + QChar(0x1f) + itemID;
    // Each line is asked for once per press of Save, and an answer of no row is remembered too.
    // The check runs before the statements are built and reads HMO as well; an entry first made by
    // the save holds no HMO, so the check must come first.
    const auto known = m_otherAllocations.constFind(key);
    if (known != m_otherAllocations.constEnd()) return known.value();
    const QString where = " from Billing..tbBillHMOChargesDetailed_TEMP where IDNum = " + Literal(m_admissionNumber) +
                          " and RevenueID = " + Literal(revenueID) + " and ItemID = " + Literal(itemID) +
                          " and Accountnum <> " + Literal(gBreakdownAccountNum) + " order by TransDate Desc";
    Recordset rs = SQLConnection()->Execute(forCheck ? "Select ExcessHMO ,HMO" + where : "Select top 1 ExcessHMO" + where);
    std::optional<OtherAllocation> found;
    if (!rs.Eof()) found = OtherAllocation{rs.Fields("ExcessHMO"), forCheck ? rs.Fields("HMO") : QVariant()};
    m_otherAllocations.insert(key, found);
    return found;
}

// Goes down one grid and compares each nonzero share with what another account has left on the
// line. The result is NoShare when no line was examined and Refused at the first line that fails,
// with the clerk told or having declined; lines below it are not looked at.
frmSOABreakdownPerItem::CheckOutcome frmSOABreakdownPerItem::checkGrid(const ctlGrid* grid, int itemCol, int nameCol, int shareCol) {
    HourglassGuard hourglass;
    CheckOutcome outcome = CheckOutcome::NoShare;
    for (int r = 1; r < grid->Rows(); ++r) {
        // Compared as the boxes show them: to the cent, on the exact amounts.
        const Currency share = ToCurrency(cellAmount(grid->GetText(r, shareCol)));
        // Column 0 is the revenue code in both grids, which is why it needs no parameter as the
        // other columns do.
        const QString revenueID = grid->GetText(r, 0);
        if (share == Currency() || vb::Trim(revenueID).isEmpty()) continue;
        const std::optional<OtherAllocation> other = otherAllocation(revenueID, grid->GetText(r, itemCol), true);
        // No other account has a row for this line, so there is nothing to exceed.
        if (!other) {
            outcome = CheckOutcome::Accepted;
            continue;
        }
        const QString name = grid->GetText(r, nameCol);
        // A null remainder is read as 0 and so refuses the line, like one that is used up.
        const QString remainingText = plainNumber(other->excessHMO);
        const Currency remaining = ToCurrency(remainingText);
        const bool holdsShare = other->hmo.isValid() && !other->hmo.isNull() && ToCurrency(vb::CStr(other->hmo)) != Currency();
        auto tooMuch = [&] {
            ui().MsgBox("Allocated Amount for " + name + " is greater than the partition Amount. Please check your entry before proceeding.",
                        vbInformation, QStringLiteral("Information!"));
            return CheckOutcome::Refused;
        };
        if (holdsShare && remaining > Currency()) {
            // Compared in whole centavos. With 500.00 left, a share of 600.00 is refused, one of
            // 500.00 passes without a question, and one of 300.00 leaves 200.00 and asks the clerk
            // first.
            const qint64 left = Centavos(remaining - share);
            if (left < 0) return tooMuch();
            if (left > 0 &&
                ui().MsgBox("There is Already an Existing Allocation for " + name + ". You can only Allocate " + remainingText + " for " +
                                gBreakdownAccountNum + ".Do you wish to continue?",
                            vbYesNo | vbInformation, QStringLiteral("IMPORTANT!")) != vbYes)
                return CheckOutcome::Refused;
            outcome = CheckOutcome::Accepted;
        } else if (remaining == Currency()) {
            // The other account's row leaves nothing on this line, so no share of whatever size
            // can be added.
            ui().MsgBox("There is already an existing allocation for " + name + ". Please check your entry before proceeding", vbCritical,
                        QStringLiteral("Important!"));
            return CheckOutcome::Refused;
        } else if (remaining > Currency()) {
            // Without a share of its own on record, the other account's row still says how
            // much is left: more than that is refused all the same.
            if (Centavos(share) > Centavos(remaining)) return tooMuch();
            outcome = CheckOutcome::Accepted;
        }
    }
    return outcome;
}

frmSOABreakdownPerItem::CheckOutcome frmSOABreakdownPerItem::CheckItemCharges() {
    return checkGrid(grdHospCharges, hItemID, hItemName, hHMO);
}

// Fees are named by their description in the messages, because LoadItemFees leaves the doctor's
// name column blank.
frmSOABreakdownPerItem::CheckOutcome frmSOABreakdownPerItem::CheckItemFees() { return checkGrid(grdProfFee, fItemID, fDescription, fHMO); }

// ---- saving -------------------------------------------------------------------------------

QDateTime frmSOABreakdownPerItem::GetServerDate() {
    // The time comes from the database server, so rows saved from different workstations are dated
    // by one clock. The lookup of other allocations picks the newest row by that date.
    Recordset rs = SQLConnection()->Execute(QStringLiteral("select GetDate() as Date"));
    return rs.Eof() ? QDateTime() : vb::CDate(rs.Fields("Date"));
}

// Gives the remainder stored with a line, which the next account's check will read. If another
// account left 800 and this share is 300, 500 is stored; if no other account has a row, the line's
// own Excess is the remainder.
Currency frmSOABreakdownPerItem::excessHMO(const QString& revenueID, const QString& itemID, const Currency& share,
                                          const Currency& lineExcess) {
    const std::optional<OtherAllocation> other = otherAllocation(revenueID, itemID, false);
    if (!other) return lineExcess;
    return ToCurrency(plainNumber(other->excessHMO)) - share;
}

// The procedure takes its arguments by position, so both callers must list them in the same order.
// Each is quoted after its own quotes are escaped; an item name with an apostrophe would otherwise
// break the statement.
QString frmSOABreakdownPerItem::lineStatement(const QStringList& arguments) const {
    QStringList quoted;
    for (const QString& argument : arguments) quoted << "'" + EscapeQuotes(argument) + "'";
    return "BILLING..sp_BILLING_SaveHMO_Detailed_TEMP " + quoted.join(QStringLiteral(", "));
}

// Builds the statements without writing anything, though it may query for the remainders. Rows
// without a revenue code are passed over, and an empty list means that no hospital share was
// changed.
QStringList frmSOABreakdownPerItem::SaveItemCharges(const QString& transDate) {
    const ctlGrid* g = grdHospCharges;
    QStringList statements;
    for (int r = 1; r < g->Rows(); ++r) {
        auto cell = [&](int col) { return g->GetText(r, col); };
        const QString revenueID = cell(hRevenueID);
        if (vb::Trim(revenueID).isEmpty()) continue;
        // Brought to the same text form as the shares noted at the load, so the comparison sees a
        // changed amount and not a different way of writing it. A row not noted there compares
        // with a control character, never equal to an amount, and is written.
        const QString share = cellAmount(cell(hHMO));
        // A line whose share is as it was loaded is not written again.
        if (m_loadedChargeShares.value(r, QStringLiteral("\x1f")) == share) continue;
        const QString excess = cellAmount(cell(hExcess));
        const Currency remaining = excessHMO(revenueID, cell(hItemID), ToCurrency(share), ToCurrency(excess));
        // The literal 0 stands where a fee sends its Payment, and the group key where a fee sends
        // an empty text.
        statements << lineStatement({m_admissionNumber, revenueID, cell(hItemID), cell(hItemName), cellAmount(cell(hAmount)),
                                     cellAmount(cell(hPHIC)), share, excess, cellAmount(cell(hDiscount)), cell(hDrCr), cell(hLGRP),
                                     QStringLiteral("0"), cell(hGroupKey), gBreakdownAccountNum, vb::CStr(remaining), transDate});
    }
    return statements;
}

// Builds the fee lines and, when the partition is being stored, a move for each fee. The two are
// decided separately: a fee with an unchanged share gives no line statement but may still give a
// move.
QStringList frmSOABreakdownPerItem::SaveItemFees(const QString& transDate, bool partition) {
    const ctlGrid* g = grdProfFee;
    QStringList statements;
    for (int r = 1; r < g->Rows(); ++r) {
        auto cell = [&](int col) { return g->GetText(r, col); };
        const QString revenueID = cell(fRevenueID);
        // A line without an amount is neither written nor moved.
        if (vb::Trim(cell(fAmount)).isEmpty() || vb::Trim(revenueID).isEmpty()) continue;
        const QString share = cellAmount(cell(fHMO));
        // A line whose share is as it was loaded is not written again; its fee move goes with a
        // partition stored anew all the same, which drops the moves stored before.
        if (m_loadedFeeShares.value(r, QStringLiteral("\x1f")) != share) {
            const Currency remaining = excessHMO(revenueID, cell(fItemID), ToCurrency(share), ToCurrency(cell(fExcess)));
            statements << lineStatement({m_admissionNumber, revenueID, cell(fItemID), cell(fDescription), cell(fAmount), cell(fPHIC),
                                         share, cell(fExcess), cell(fDiscount), cell(fDrCr), cell(fLGRP), cell(fPayment), QString(),
                                         gBreakdownAccountNum, vb::CStr(remaining), transDate});
        }
        // The move carries what is left on the fee after the primary's share, naming the secondary
        // and the primary account: an Excess of 800 gives a move of 800.00. A fee with nothing
        // left needs none.
        if (partition && ToCurrency(cell(fExcess)) != Currency())
            statements << FeeMoveStatement(m_admissionNumber, cell(fItemID), vb::Trim(txtAccount->text()),
                                           vb::Trim(txtPrimaryAccountNum->text()), cellAmount(cell(fExcess)), BreakdownEmployeeCode());
    }
    return statements;
}

// Runs the whole save: the account and its total are tested, then each line, then the partition
// question is asked, then the statements are built and run together. Every return before the
// transaction leaves the database as it was and the window open.
void frmSOABreakdownPerItem::optOptions_Click() {
    if (!GridFiguresAccepted({grdHospCharges, grdProfFee})) return;
    const QString account = cboAccount->currentText();
    if (account == QLatin1String("PERSONAL")) {
        ui().MsgBox(QStringLiteral("You cannot save PERSONAL account.\r\nPlase verify your entry before proceeding!"), vbCritical,
                    QStringLiteral("Important!"));
        return;
    }
    // The shares must add up to exactly the amount the ledger gives this payer: 5,000.00 passes
    // against 5,000.00, and 4,999.99 is refused. The first payer of that name decides.
    for (const PayerSlot& payer : m_payers) {
        if (payer.name != account) continue;
        if (Centavos(ToCurrency(txtHMOAmount->text())) != Centavos(payer.amount)) {
            ui().MsgBox(QStringLiteral("HMO Itemized Amount is not equal to the Allocated Amount. Plase verify your entry before proceeding!"),
                        vbExclamation, QStringLiteral("Important!"));
            return;
        }
        break;
    }
    frmStatementOfAccountOptions::TakeBreakdownAccount(account);
    m_directPartitionAccepted = false;
    // What other accounts hold may have changed since an earlier press, so each press reads it
    // afresh and then keeps to one answer for both the check and the statements.
    m_otherAllocations.clear();

    // Every check and question comes before the first write; a refusal in either grid
    // stops the save.
    const CheckOutcome charges = CheckItemCharges();
    if (charges == CheckOutcome::Refused) return;
    const CheckOutcome fees = CheckItemFees();
    // Shares in one grid are enough to go on. With none in either, the press ends here and the
    // window stays open.
    if (fees == CheckOutcome::Refused || (charges == CheckOutcome::NoShare && fees == CheckOutcome::NoShare)) return;
    const bool multiple = chkMultipleCompany->isChecked();
    // The question is asked only when the admission has no partition row yet; an existing one is
    // updated without asking.
    if (multiple && m_noMultipleCompanyRow)
        m_directPartitionAccepted = ui().MsgBox(QStringLiteral("Do you want to directly partition the allocated amounts?"), vbYesNo,
                                                QStringLiteral("IMPORTANT")) == vbYes;
    // Three things are needed to store the partition: the box ticked, a row already there or the
    // clerk's yes, and a secondary account or amount that differs from what the opening read. A no
    // to the question still lets the line shares be saved.
    const bool partition = multiple && (m_directPartitionAccepted || !m_noMultipleCompanyRow) &&
                           PartitionChanged(txtExcess->text(), txtAccount->text(), m_account1, m_account1Amount);

    QStringList statements;
    {
        HourglassGuard hourglass;
        // Read once, so every line of this save carries the same date and time.
        const QString transDate = vb::Format(QVariant(GetServerDate()), QStringLiteral("mm/dd/yyyy hh:nn:ss"));
        const QStringList charges = SaveItemCharges(transDate);
        const QStringList fees = SaveItemFees(transDate, partition);
        // Nothing changed: nothing is written, and only a bill changed since is told.
        if (!charges.isEmpty() || !fees.isEmpty() || partition) {
            // The order is kept when the statements run. The partition row goes ahead of the fees
            // because storing it drops the earlier moves, and moves sent before it would go with
            // them. The paid-fees check follows the moves, and the summary comes last, after the
            // lines are stored.
            statements << charges;
            if (partition)
                statements << MultipleCompanyStatement(m_admissionNumber, txtPrimaryAccountNum->text(), txtAccount->text(),
                                                       {txtHMOAmount->text(), txtExcess->text(), txtPrimaryHB->text(),
                                                        txtSecondaryHB->text(), txtPrimaryPF->text(), txtSecondaryPF->text()},
                                                       BreakdownEmployeeCode());
            statements << fees;
            if (partition) statements << PaidFeesCheckStatement(m_admissionNumber);
            statements << "Billing..sp_BILLING_SaveHMO_Summary " + Literal(m_admissionNumber);
        }
    }
    try {
        HourglassGuard hourglass;
        // The transaction is entered even with no statements, so that a bill changed by another
        // copy is still noticed. When there is something to write, the bill's number moves first;
        // a failing statement throws, undoes the ones before it and lands in the handler below.
        accounts::InHeldBillTransaction(
            m_version,
            [&](Connection& connection) {
                if (statements.isEmpty()) return;
                m_version.Move(connection);
                for (const QString& sql : statements) connection.Execute(sql);
            },
            accounts::BillVersionMove::BeforeFirstWrite);
    } catch (const std::exception& e) {
        // The window stays open with its figures, so the clerk can try again or close it.
        ui().MsgBox(kSaveError + "\r\n" + ErrorDescription(e), vbInformation);
        return;
    }
    ui().MsgBox(statements.isEmpty() ? accounts::NothingChangedSentence() : QStringLiteral("Data successfully saved!"), vbInformation);
    // Set only after the transaction has gone through. The statement is printed also when nothing
    // had changed, since the stored shares are then those on screen.
    m_printSOA = true;
    accept();
}

// Closes with accept as the save does; the caller tells the two apart by the print flag, not by
// the dialog's result.
void frmSOABreakdownPerItem::optOptionsCancel_Click() {
    m_printSOA = false;
    accept();
}

// Prints from what is already stored: shares typed since the load are neither checked nor saved.
// The account's name is handed to the statement options before the window closes, as the save also
// does.
void frmSOABreakdownPerItem::cmdPrint_Click() {
    frmStatementOfAccountOptions::TakeBreakdownAccount(cboAccount->currentText());
    m_printSOA = true;
    accept();
}

void frmSOABreakdownPerItem::cmdReset_Click() {
    // The query has no account condition, and the reset procedure is given only the admission and
    // the employee. One stored row of whichever account is therefore enough to go on, and the
    // account chosen in the list does not narrow the reset.
    Recordset rs = SQLConnection()->Execute("Select * from Billing..tbBillHMOChargesDetailed_TEMP where IDNum = " + Literal(m_admissionNumber));
    if (rs.Eof()) {
        ui().MsgBox("There are no Allocation for " + gBreakdownAccountNum + " to revoke.", vbExclamation, QStringLiteral("Warning!"));
        m_printSOA = false;
        return;
    }
    if (ui().MsgBox(QStringLiteral("Are you sure you want to Reset HMO Allocation? "), vbYesNo | vbInformation,
                    QStringLiteral("IMPORTANT!")) != vbYes)
        return;
    // A failing reset reaches the guard, which shows it; the window stays open. It is not made
    // over another copy's change of the bill since this window read it.
    accounts::InHeldBillTransaction(m_version, [&](Connection& connection) {
        connection.Execute("Billing..sp_Velk_ResetHMOAllocation " + Literal(m_admissionNumber) + ", " + Literal(BreakdownEmployeeCode()));
    });
    ui().MsgBox(QStringLiteral("Reset HMO Allocation successfully done"), vbInformation);
    // The window closes without a print, and the next opening loads the lines as the reset left
    // them.
    m_printSOA = false;
    accept();
}

// ---- routines nothing calls -----------------------------------------------------------------

void frmSOABreakdownPerItem::ClearItemHMOAllocation() {
    accounts::InHeldBillTransaction(m_version, [&](Connection& connection) {
        connection.Execute("Billing..sp_BILLING_ClearPxHMO_PerItem " + Literal(m_admissionNumber));
        connection.Execute("Billing..sp_BILLING_ClearPxHMO " + Literal(m_admissionNumber));
    });
}

double frmSOABreakdownPerItem::LoadItemIncrementalGross() { return LoadIncrementalGrossOf(m_admissionNumber); }

void frmSOABreakdownPerItem::ComputeItemGroupTotals() {
    ctlGrid* g = grdHospCharges;
    for (int r = 1; r < g->Rows(); ++r) {
        if (!g->GetText(r, hRevenueID).isEmpty()) continue;
        g->SetRowBackColor(r, kGroupRowColour);
        ComputeItemGroupTotal(g->GetText(r, hGroupKey));
    }
}

// Adds up the lines that share a key and writes the sums into that group's heading row, the one
// without a revenue code. PHIC is taken from the heading itself, not summed: an amount of 1,500
// with heading PHIC 300, shares of 1,000 and discounts of 100 leaves 100.
void frmSOABreakdownPerItem::ComputeItemGroupTotal(const QString& groupKey) {
    ctlGrid* g = grdHospCharges;
    Currency amount, hmo, discount;
    int groupRow = 0;
    for (int r = 1; r < g->Rows(); ++r) {
        if (g->GetText(r, hGroupKey) != groupKey) continue;
        if (g->GetText(r, hRevenueID).isEmpty()) {
            groupRow = r;
            continue;
        }
        amount += ToCurrency(g->GetText(r, hAmount));
        hmo += ToCurrency(g->GetText(r, hHMO));
        discount += ToCurrency(g->GetText(r, hDiscount));
    }
    const Currency excess = amount - (ToCurrency(g->GetText(groupRow, hPHIC)) + hmo + discount);
    g->SetText(groupRow, hAmount, regional(amount));
    g->SetText(groupRow, hHMO, regional(hmo));
    g->SetText(groupRow, hExcess, regional(excess));
}

}  // namespace ar
