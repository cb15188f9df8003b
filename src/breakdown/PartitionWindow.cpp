#include "breakdown/PartitionWindow.h"

#include "breakdown/BreakdownCells.h"
#include "breakdown/PartitionStatements.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModAmounts.h"
#include "shell/ModText.h"
#include "shell/NumberBox.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"
#include "statements/frmForHMODetailed.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace ar {

using namespace breakdown;

using accounts::Literal;

namespace {

const QString kSaveError = QStringLiteral("There was an error in saving the data!");
constexpr qint32 kGroupRowColour = 16776960;  // cyan

PartitionGridMap hospitalChargesMap(bool twoHMOs) {
    PartitionGridMap m;
    m.discount = 3;
    m.phic = 4;
    m.hmo = 5;
    if (!twoHMOs) {
        m.cols = 11;
        m.excess = 6;
        m.headings = {"", "Description", "Amount", "Discount", "PHIC", "HMO/Comp", "Excess", "", "", "", ""};
        m.widths = {0, 2800, 1500, 1500, 1500, 1500, 1500, 0, 0, 0, 0};
    } else {
        m.cols = 12;
        m.hmo2 = 6;
        m.excess = 7;
        m.headings = {"", "Description", "Amount", "Discount", "PHIC", "Primary HMO", "Secondary HMO", "Excess", "", "", "", ""};
        m.widths = {0, 2800, 1500, 1300, 1300, 1400, 1700, 1500, 0, 0, 0, 0};
    }
    m.itemID = m.excess + 1;
    m.drCr = m.excess + 2;
    m.lgrp = m.excess + 3;
    m.medicareType = m.excess + 4;
    return m;
}

PartitionGridMap professionalFeesMap(bool twoHMOs) {
    PartitionGridMap m;
    m.payment = 3;
    m.discount = 4;
    m.phic = 5;
    m.hmo = 6;
    if (!twoHMOs) {
        m.cols = 11;
        m.excess = 7;
        m.headings = {"", "Description", "Amount", "Payment", "Discount", "PHIC", "HMO/Comp", "Excess", "", "", ""};
        m.widths = {0, 2800, 1300, 1300, 1200, 1200, 1200, 1300, 0, 0, 0};
    } else {
        m.cols = 12;
        m.hmo2 = 7;
        m.excess = 8;
        m.headings = {"", "Description", "Amount", "Payment", "Discount", "PHIC", "Primary HMO", "Secondary HMO", "Excess", "", "", ""};
        m.widths = {0, 2800, 1300, 1300, 1200, 1200, 1200, 1700, 1300, 0, 0, 0};
    }
    m.itemID = m.excess + 1;
    m.drCr = m.excess + 2;
    m.lgrp = m.excess + 3;
    return m;
}

QString categoryName(const QString& medicareType) {
    if (medicareType == QLatin1String("1")) return QStringLiteral("ROOM AND BOARD");
    if (medicareType == QLatin1String("2")) return QStringLiteral("DRUGS AND MEDICINES");
    if (medicareType == QLatin1String("3")) return QStringLiteral("LAB/X-RAY/OTHERS");
    if (medicareType == QLatin1String("4")) return QStringLiteral("OPERATING ROOM");
    return QStringLiteral("REVENUE CHARGES");
}

bool blank(const QString& text) { return vb::Trim(text).isEmpty(); }

// A field as text; a missing value as empty text.
QString fieldText(const Recordset& rs, const char* name) {
    const QVariant value = rs.Fields(QString::fromLatin1(name));
    return value.isValid() && !value.isNull() ? vb::CStr(value) : QString();
}


// A statement argument between apostrophes, its apostrophes doubled, and what follows it.
QString argument(const QString& value, const char* ending) {
    return QStringLiteral(" '") + EscapeQuotes(value) + QString::fromLatin1(ending);
}

// The fields of a stored line split, in the order splitForm takes them, and which are money.
const char* const kSplitFields[] = {"RevenueID", "ItemID",       "Description",    "Amount",          "PHIC",
                                    "HMO",       "Excess",       "Discount",       "DrCr",            "LGRP",
                                    "Payment",   "MedicareType", "HMO2",           "PrimaryAccount",  "SecondaryAccount",
                                    "PrimaryInCost", "SecondaryInCost", "AccountNum"};
constexpr int kSplitMoney[] = {3, 4, 5, 6, 7, 10, 12, 15, 16};

// A line split as its stored row reads, to tell whether what a save would store is what is
// stored: money to the ten-thousandth, text without trailing blanks, a null as empty.
QString splitForm(QStringList fields) {
    for (QString& field : fields) field = vb::RTrim(field);
    for (int i : kSplitMoney) fields[i] = vb::Format(ToCurrency(fields[i]), QStringLiteral("0.0000"));
    return fields.join(QChar(0x1f));
}

// The bill's stored line splits, in the order they were stored.
QStringList storedSplits(Connection& connection, const QString& admission) {
    QStringList columns;
    for (const char* field : kSplitFields) columns << QString::fromLatin1(field);
    Recordset rs = connection.Execute("SELECT " + columns.join(QStringLiteral(", ")) + " FROM Billing..tbBillHMOCharges WHERE IDNum = " +
                                      Literal(admission) + " ORDER BY LineID");
    QStringList forms;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList fields;
        for (const char* field : kSplitFields) fields << fieldText(rs, field);
        forms << splitForm(fields);
    }
    return forms;
}

}  // namespace

PartitionWindow::PartitionWindow(const QString& objectName, bool twoHMOs)
    : m_twoHMOs(twoHMOs), m_hosp(hospitalChargesMap(twoHMOs)), m_fee(professionalFeesMap(twoHMOs)) {
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Statement of Account"));

    auto* fraPrimary = new QGroupBox(QStringLiteral("PRIMARY ACCOUNT"));
    auto* primary = new QGridLayout(fraPrimary);
    txtPrimaryAccountNum = NewLookUpResultBox(this, QStringLiteral("txtPrimaryAccountNum"));
    txtPrimaryAccountName = NewLookUpResultBox(this, QStringLiteral("txtPrimaryAccountName"));
    txtHMOAmount = amountBox(this, "txtHMOAmount");
    txtPrimaryHB = amountBox(this, "txtPrimaryHB");
    txtPrimaryPF = amountBox(this, "txtPrimaryPF");
    primary->addWidget(txtPrimaryAccountNum, 0, 0);
    primary->addWidget(txtPrimaryAccountName, 0, 1, 1, 3);
    AddLabelledField(primary, 1, 0, QStringLiteral("TOTAL:"), txtHMOAmount);
    AddLabelledField(primary, 2, 0, QStringLiteral("HB:"), txtPrimaryHB);
    AddLabelledField(primary, 3, 0, QStringLiteral("PF:"), txtPrimaryPF);

    fraSecondary = new QGroupBox(QStringLiteral("SECONDARY ACCOUNT"));
    fraSecondary->setObjectName(QStringLiteral("fraSecondary"));
    auto* secondary = new QGridLayout(fraSecondary);
    txtAccount = NewLineEdit(this, QStringLiteral("txtAccount"), 20);
    cmdBuild = NewFindButton(QStringLiteral("cmdBuild"));
    txtCompany = NewLookUpResultBox(this, QStringLiteral("txtCompany"));
    txtExcess = amountBox(this, "txtExcess");
    txtSecondaryHB = amountBox(this, "txtSecondaryHB");
    txtSecondaryPF = amountBox(this, "txtSecondaryPF");
    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(txtAccount, 1);
    accountRow->addWidget(cmdBuild);
    accountRow->addWidget(txtCompany, 3);
    secondary->addLayout(accountRow, 0, 0, 1, 4);
    AddLabelledField(secondary, 1, 0, QStringLiteral("TOTAL:"), txtExcess);
    AddLabelledField(secondary, 2, 0, QStringLiteral("HB:"), txtSecondaryHB);
    AddLabelledField(secondary, 3, 0, QStringLiteral("PF:"), txtSecondaryPF);

    auto* fraBalance = new QGroupBox(twoHMOs ? QStringLiteral("TOTAL BALANCE") : QStringLiteral("BALANCE"));
    auto* balance = new QGridLayout(fraBalance);
    txtHospitalBill = amountBox(this, "txtHospitalBill");
    txtProfFee = amountBox(this, "txtProfFee");
    AddLabelledField(balance, 0, 0, QStringLiteral("HB:"), txtHospitalBill);
    AddLabelledField(balance, 1, 0, QStringLiteral("PF:"), txtProfFee);

    auto* top = new QHBoxLayout;
    top->addWidget(fraPrimary);
    top->addWidget(fraSecondary);
    if (!twoHMOs) {
        // The shares are of what the bill charges, not of its balance: the charges stand beside
        // the balance so that the two accounts' shares are seen to add up to them.
        auto* fraCharges = new QGroupBox(QStringLiteral("CHARGES"));
        auto* charges = new QGridLayout(fraCharges);
        txtHospitalCharges = amountBox(this, "txtHospitalCharges");
        txtProfFeeCharges = amountBox(this, "txtProfFeeCharges");
        AddLabelledField(charges, 0, 0, QStringLiteral("HB:"), txtHospitalCharges);
        AddLabelledField(charges, 1, 0, QStringLiteral("PF:"), txtProfFeeCharges);
        top->addWidget(fraCharges);
    }
    top->addWidget(fraBalance);
    if (twoHMOs) {
        txtPrimaryIncremental = NewLineEdit(this, QStringLiteral("txtPrimaryIncremental"));
        txtSecondIncremental = NewLineEdit(this, QStringLiteral("txtSecondIncremental"));
        // Typed costs, summed exactly: what money cannot hold is refused at the box.
        MakeAmountBox(txtPrimaryIncremental, QStringLiteral("Incremental Cost"));
        MakeAmountBox(txtSecondIncremental, QStringLiteral("Incremental Cost"));
        AddLabelledField(primary, 4, 0, QStringLiteral("Incremental Cost"), txtPrimaryIncremental);
        AddLabelledField(secondary, 4, 0, QStringLiteral("Incremental Cost"), txtSecondIncremental);
        auto* fraExcess = new QGroupBox(QStringLiteral("EXCESS"));
        auto* excess = new QGridLayout(fraExcess);
        txtHBExcess = amountBox(this, "txtHBExcess");
        txtPFExcess = amountBox(this, "txtPFExcess");
        txtTotalExcess = amountBox(this, "txtTotalExcess");
        txtTotalIncremental = amountBox(this, "txtTotalIncremental");
        AddLabelledField(excess, 0, 0, QStringLiteral("HB:"), txtHBExcess);
        AddLabelledField(excess, 1, 0, QStringLiteral("PF:"), txtPFExcess);
        AddLabelledField(excess, 2, 0, QStringLiteral("TOTAL:"), txtTotalExcess);
        AddLabelledField(excess, 3, 0, QStringLiteral("Incremental Cost:"), txtTotalIncremental);
        top->addWidget(fraExcess);
        connect(txtPrimaryIncremental, &QLineEdit::textChanged, this, [this] { incrementalChanged(txtPrimaryIncremental); });
        connect(txtSecondIncremental, &QLineEdit::textChanged, this, [this] { incrementalChanged(txtSecondIncremental); });
    }

    chkMultipleCompany = new QCheckBox(QStringLiteral("Multiple Company"));
    chkMultipleCompany->setObjectName(QStringLiteral("chkMultipleCompany"));

    auto* fraHospCharges = new QGroupBox(QStringLiteral("Hospital Charges"));
    grdHospCharges = new ctlGrid;
    grdHospCharges->setObjectName(QStringLiteral("grdHospCharges"));
    (new QVBoxLayout(fraHospCharges))->addWidget(grdHospCharges);
    auto* fraProfFee = new QGroupBox(QStringLiteral("Professional Fee"));
    grdProfFee = new ctlGrid;
    grdProfFee->setObjectName(QStringLiteral("grdProfFee"));
    (new QVBoxLayout(fraProfFee))->addWidget(grdProfFee);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkMultipleCompany);
    if (!twoHMOs) {
        cmdHMODetailed = new QPushButton(QStringLiteral("SOA &Breakdown"));
        cmdHMODetailed->setObjectName(QStringLiteral("cmdHMODetailed"));
        cmdHMODetailed->setAutoDefault(false);
        buttons->addWidget(cmdHMODetailed);
        connect(cmdHMODetailed, &QPushButton::clicked, this, [this] { guarded([this] { cmdHMODetailed_Click(); }); });
    }
    const QList<QPushButton*> options = AddButtonRow(buttons, this, QStringLiteral("optOptions"),
                                                     {QStringLiteral("&Save   "), QStringLiteral("&Cancel  "), QStringLiteral("Save/&Print")});
    for (int i = 0; i < 3; ++i) {
        optOptions[size_t(i)] = options[i];
        options[i]->setAutoDefault(false);
        connect(options[i], &QPushButton::clicked, this, [this, i] { guarded([this, i] { optOptions_Click(i); }); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraHospCharges, 3);
    layout->addWidget(fraProfFee, 2);
    layout->addLayout(buttons);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtAccount, [this] { return CheckSecondaryAccount(); });
    LeaveOnEnter(txtAccount, m_checks);
    connect(cmdBuild, &QPushButton::clicked, this, [this] { m_checks->find(txtAccount, true); });
    connect(chkMultipleCompany, &QCheckBox::clicked, this, [this] { chkMultipleCompany_Click(); });
    connect(grdHospCharges, &ctlGrid::AfterValidate, this, [this] { lineEdited(grdHospCharges, m_hosp); });
    connect(grdProfFee, &ctlGrid::AfterValidate, this, [this] { lineEdited(grdProfFee, m_fee); });
    for (auto [grid, map] : {std::pair{grdHospCharges, &m_hosp}, std::pair{grdProfFee, &m_fee}})
        RefuseSharesBeyondMoney(grid, [this, grid, map] {
            (void)lineExcess(grid, *map, grid->Row());
            (void)totals();
        });
    if (!twoHMOs)
        for (auto [grid, map] : {std::pair{grdHospCharges, &m_hosp}, std::pair{grdProfFee, &m_fee}})
            connect(grid, &ctlGrid::ValidateEntry, this, [this, grid, map](bool& Cancel) {
                if (!Cancel) Cancel = !shareLeavesExcess(grid, *map);
            });
    // Only a line is edited: a group row is a heading, never a line.
    for (auto [grid, map] : {std::pair{grdHospCharges, &m_hosp}, std::pair{grdProfFee, &m_fee}})
        connect(grid, &ctlGrid::EnterCell, this, [grid, map](bool& Cancel) {
            if (blank(grid->GetText(grid->Row(), map->revenueID))) Cancel = true;
        });
}

void ShowFailureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

void SetShareColumns(ctlGrid* grid, std::initializer_list<int> columns) {
    NumberRule share = AmountCellRule();
    share.negativeAllowed = true;
    for (int col : columns)
        if (col > 0) grid->SetColumnRule(col, share);
}

void RefuseSharesBeyondMoney(ctlGrid* grid, const std::function<void()>& workOut) {
    QObject::connect(grid, &ctlGrid::ValidateEntry, grid, [grid, workOut](bool& Cancel) {
        const int row = grid->Row();
        const int col = grid->Col();
        const QString kept = grid->GetText(row, col);
        // The figure is tried in its cell: what the totals would come to is worked out by the
        // code that shows them, so that no sum is missed.
        grid->SetText(row, col, grid->TextEntry());
        bool beyond = false;
        try {
            workOut();
        } catch (const VbError& e) {
            if (e.Number() != VbError::Overflow().Number()) throw;
            beyond = true;
        }
        grid->SetText(row, col, kept);
        if (!beyond) return;
        try {
            workOut();  // the totals of the figures kept, as they were shown
        } catch (const VbError&) {
        }
        ui().MsgBox(MoneyRangeRefusal("The total of " + grid->GetText(0, col).trimmed()), vbExclamation);
        Cancel = true;
    });
}

void LoadAtFirstShowing(QDialog& window, FocusLeaveChecks& checks, bool& loaded, const QShowEvent* event,
                        const std::function<void()>& load) {
    if (!FirstShowing(event, loaded)) return;
    checks.setSuspended(true);
    try {
        load();
    } catch (const std::exception& e) {
        checks.setSuspended(false);
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        QTimer::singleShot(0, &window, [w = &window] { w->reject(); });
        return;
    }
    checks.setSuspended(false);
}

void PartitionWindow::guarded(const std::function<void()>& work) { ShowFailureOf(work); }

void PartitionWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LoadAtFirstShowing(*this, *m_checks, m_loaded, event, [this] { Form_Load(); });
}

void PartitionWindow::done(int result) {
    m_loaded = false;
    m_checks->setSuspended(true);
    QDialog::done(result);
    m_checks->setSuspended(false);
}

// ---- opening ------------------------------------------------------------------------------

void PartitionWindow::resetControls() {
    // Each opening starts as the window was designed: a close by the title bar answers no print.
    m_printSOA = false;
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->clear();
    chkMultipleCompany->setChecked(false);
    chkMultipleCompany->setEnabled(true);
    fraSecondary->setEnabled(false);
}

void PartitionWindow::Form_Load() {
    resetControls();
    // Read before the bill itself, so that a change made while it is read counts as made since.
    m_version.Read(m_admissionNumber);
    readBill();
}

void PartitionWindow::readBill() {
    if (!m_twoHMOs) {
        QString admission = m_admissionNumber;
        txtHospitalBill->setText(gBilling ? cellAmount(gBilling->HospitalBill(admission)) : QString());
        txtProfFee->setText(gBilling ? cellAmount(gBilling->MedicalFee(admission)) : QString());
        // The shares divide what the bill charges, whatever was paid since; the partition as
        // stored is read before the grids, whose totals are worked out from it.
        readStoredPartition();
        m_charged = m_stored.charged;
        txtHospitalCharges->setText(regional(m_charged.hospital));
        txtProfFeeCharges->setText(regional(m_charged.fee));
    }
    Refresh_Data();

    m_primaryAmount = m_hospitalBillPrimary = m_profFeePrimary = m_hospBill1 = m_profFee1 = m_account1Amount = Currency();
    m_account1.clear();
    m_noMultipleCompanyRow = true;

    if (m_twoHMOs) {
        Recordset rs = SQLConnection()->Execute(
            "select max(isnull(SecondaryAccount,'')) as SecondaryAccount, max(isnull(PrimaryInCost,0)) as PrimaryInCost, "
            "max(isnull(SecondaryInCost,0)) as SecondaryInCost from Billing..tbBillHMOCharges Where IDNum = " +
            Literal(m_admissionNumber));
        if (!rs.Eof()) {
            m_account1 = fieldText(rs, "SecondaryAccount");
            txtPrimaryIncremental->setText(vb::CStr(ToCurrency(fieldText(rs, "PrimaryInCost"))));
            txtSecondIncremental->setText(vb::CStr(ToCurrency(fieldText(rs, "SecondaryInCost"))));
        }
        if (!m_account1.isEmpty()) {
            chkMultipleCompany->setChecked(true);
            chkMultipleCompany_Click();
        }
        m_noMultipleCompanyRow = false;
        if (!m_account1.isEmpty()) {
            txtAccount->setText(m_account1);
            CheckSecondaryAccount();
        }
        ComputeTotal();
        return;
    }

    if (m_storedSides) {
        // The shares as the opening read them (readStoredPartition), not the row's columns,
        // which may hold whole amounts only or a primary's share a slip move left behind.
        const PartitionSlot& primary = m_stored.slot[PartitionSlots::kPrimary];
        const PartitionSlot& first = m_stored.slot[0];
        m_primaryAmount = PartitionSlots::SlotAmount(primary.total);
        m_hospitalBillPrimary = PartitionSlots::SlotAmount(primary.hospital);
        m_profFeePrimary = PartitionSlots::SlotAmount(primary.totalPF);
        m_hospBill1 = PartitionSlots::SlotAmount(first.hospital);
        m_profFee1 = PartitionSlots::SlotAmount(first.totalPF);
        m_account1Amount = PartitionSlots::SlotAmount(first.total);
        m_account1 = first.account;
        chkMultipleCompany->setChecked(true);
        chkMultipleCompany_Click();
        m_noMultipleCompanyRow = false;
    }
    showStoredShares();
    ComputeTotal();
    if (ToCurrency(txtHMOAmount->text()) == Currency() && m_primaryAmount != Currency()) {
        chkMultipleCompany->setEnabled(true);
        txtHMOAmount->setText(vb::CStr(m_primaryAmount));
        txtPrimaryHB->setText(vb::CStr(m_hospitalBillPrimary));
        txtPrimaryPF->setText(vb::CStr(m_profFeePrimary));
    }
    if (!m_account1.isEmpty()) {
        txtSecondaryHB->setText(regional(m_hospBill1));
        txtSecondaryPF->setText(regional(m_profFee1));
        txtExcess->setText(regional(m_account1Amount));
        txtAccount->setText(m_account1);
        CheckSecondaryAccount();
    }
}

void PartitionWindow::Refresh_Data() {
    txtPrimaryAccountNum->setText(m_accountNum);
    txtPrimaryAccountName->setText(m_accountName);
    setUpGrid(grdHospCharges, m_hosp);
    setUpGrid(grdProfFee, m_fee);
    m_feeSettledInShare.clear();
    m_hospSettledInShare.reset();
    // The primary account is the patient himself: nothing is shared out.
    if (m_accountNum.isEmpty() || m_accountNum == m_hospNumber) {
        for (const auto& [grid, map] : {std::pair{grdHospCharges, &m_hosp}, std::pair{grdProfFee, &m_fee}}) {
            grid->SetColumnLock(map->hmo, true);
            if (map->hmo2 >= 0) grid->SetColumnLock(map->hmo2, true);
        }
        chkMultipleCompany->setEnabled(false);
    }
    loadProfessionalFees();
    loadHospitalCharges();
    totalGroups();
    ComputeTotal();
}

void PartitionWindow::setUpGrid(ctlGrid* grid, const PartitionGridMap& map) {
    // Every opening starts from empty grids: rows of an earlier admission never stay.
    grid->SetRows(1);
    // The rows are the bill's lines: Enter on the last one adds no row to type a share on.
    grid->SetFixedRows(true);
    grid->SetCols(map.cols);
    for (int col = 0; col < map.cols; ++col) {
        grid->SetColWidth(col, map.widths[col]);
        grid->SetText(0, col, map.headings[col]);
        grid->SetColumnFilter(col, ctlGrid::FilterNone);
        grid->SetColumnLock(col, col != map.hmo && col != map.hmo2);
    }
    if (grid == grdHospCharges) {
        grid->SetColumnFilter(map.hmo, ctlGrid::FilterSigned);
        if (map.hmo2 >= 0) grid->SetColumnFilter(map.hmo2, ctlGrid::FilterSigned);
    }
    SetShareColumns(grid, {map.hmo, map.hmo2});
    // The secondary share opens only for a secondary account found.
    if (map.hmo2 >= 0) grid->SetColumnLock(map.hmo2, true);
}

void PartitionWindow::loadHospitalCharges() {
    ctlGrid* grid = grdHospCharges;
    const PartitionGridMap& m = m_hosp;
    Recordset rs = SQLConnection()->Execute("Billing..sp_BILLING_LoadHospCharges_Columns " + Literal(m_admissionNumber));
    if (rs.Eof()) return;
    QString previousType = QStringLiteral("X");
    int row = 0;
    auto nextRow = [&] {
        ++row;
        if (row >= grid->Rows()) grid->SetRows(row + 1);
    };
    for (; !rs.Eof(); rs.MoveNext()) {
        nextRow();
        const QString type = fieldText(rs, "MedicareType");
        const bool newGroup = type != previousType;
        if (newGroup) {
            grid->SetText(row, m.description, categoryName(type));
            grid->SetText(row, m.medicareType, type);
            if (m_twoHMOs) grid->SetRowBackColor(row, kGroupRowColour);
        }
        if (fieldText(rs, "TransType") == QLatin1String("1")) {
            grid->SetText(row, m.phic, twoDecimals(rs.Fields("PHIC")));
        } else {
            if (newGroup) nextRow();
            const QString phic = twoDecimals(rs.Fields("PHIC"));
            grid->SetText(row, m.revenueID, fieldText(rs, "RevenueID"));
            grid->SetText(row, m.description, ">>" + fieldText(rs, "Description"));
            // The partition window divides what the line charged; a return or credit on it is
            // the money of an account, as the boxes count it.
            grid->SetText(row, m.amount, twoDecimals(rs.Fields(!m_twoHMOs && rs.HasField("Charged") ? "Charged" : "Amount")));
            grid->SetText(row, m.discount, twoDecimals(rs.Fields("Discount")));
            grid->SetText(row, m.phic, phic == QLatin1String("0.00") ? QString() : phic);
            grid->SetText(row, m.hmo, twoDecimals(rs.Fields("hmo")));
            if (m.hmo2 >= 0) grid->SetText(row, m.hmo2, twoDecimals(rs.Fields("hmo2")));
            grid->SetText(row, m.itemID, fieldText(rs, "ItemID"));
            grid->SetText(row, m.drCr, fieldText(rs, "DrCr"));
            grid->SetText(row, m.lgrp, fieldText(rs, "LGRP"));
            grid->SetText(row, m.medicareType, type);
            grid->SetText(row, m.excess, twoDecimals(lineExcess(grid, m, row)));
        }
        previousType = type;
    }
    grid->SetRows(grid->Rows() + 1);
}

void PartitionWindow::loadProfessionalFees() {
    ctlGrid* grid = grdProfFee;
    const PartitionGridMap& m = m_fee;
    Recordset rs = SQLConnection()->Execute("Billing..sp_BILLING_LoadProfessionalFees " + Literal(m_admissionNumber));
    for (int row = 1; !rs.Eof(); rs.MoveNext(), ++row) {
        if (row >= grid->Rows()) grid->SetRows(row + 1);
        grid->SetText(row, m.revenueID, fieldText(rs, "RevenueID"));
        grid->SetText(row, m.description, fieldText(rs, "Description"));
        grid->SetText(row, m.payment, twoDecimals(rs.Fields("Payment")));
        grid->SetText(row, m.amount, twoDecimals(rs.Fields("Amount")));
        grid->SetText(row, m.discount, twoDecimals(rs.Fields("Discount")));
        grid->SetText(row, m.phic, twoDecimals(rs.Fields("PHIC")));
        grid->SetText(row, m.hmo, twoDecimals(rs.Fields("hmo")));
        if (m.hmo2 >= 0) grid->SetText(row, m.hmo2, twoDecimals(rs.Fields("hmo2")));
        grid->SetText(row, m.itemID, fieldText(rs, "ItemID"));
        grid->SetText(row, m.drCr, fieldText(rs, "DrCr"));
        grid->SetText(row, m.lgrp, fieldText(rs, "LGRP"));
        grid->SetText(row, m.excess, twoDecimals(lineExcess(grid, m, row)));
    }
}

void PartitionWindow::totalGroups() {
    ctlGrid* grid = grdHospCharges;
    const PartitionGridMap& m = m_hosp;
    auto headsRun = [&](int row) {
        return blank(grid->GetText(row, m.revenueID)) && !blank(grid->GetText(row, m.description));
    };
    for (int group = 1; group < grid->Rows(); ++group) {
        if (!headsRun(group) || blank(grid->GetText(group, m.medicareType))) continue;
        // Each run of a category totals its own lines, up to the next group row.
        Currency amount, hmo, hmo2, discount;
        for (int row = group + 1; row < grid->Rows() && !headsRun(row); ++row) {
            if (blank(grid->GetText(row, m.revenueID))) continue;
            amount += ToCurrency(grid->GetText(row, m.amount));
            hmo += ToCurrency(grid->GetText(row, m.hmo));
            if (m.hmo2 >= 0) hmo2 += ToCurrency(grid->GetText(row, m.hmo2));
            discount += ToCurrency(grid->GetText(row, m.discount));
        }
        const Currency excess = amount - (ToCurrency(grid->GetText(group, m.phic)) + hmo + hmo2 + discount);
        grid->SetText(group, m.amount, regional(amount));
        grid->SetText(group, m.hmo, regional(hmo));
        grid->SetText(group, m.excess, regional(excess));
    }
}

// ---- editing and totals ---------------------------------------------------------------------

Currency PartitionWindow::lineExcess(const ctlGrid* grid, const PartitionGridMap& m, int row) const {
    // Every cell is read as the totals read it, so a share typed "1,000" counts 1000 here too.
    // What is left on the line once its discount, PHIC, the accounts' shares and, on a fee,
    // what was paid on it are taken off.
    Currency excess = ToCurrency(grid->GetText(row, m.amount)) - ToCurrency(grid->GetText(row, m.discount)) -
                      ToCurrency(grid->GetText(row, m.phic)) - ToCurrency(grid->GetText(row, m.hmo));
    if (m.hmo2 >= 0) excess -= ToCurrency(grid->GetText(row, m.hmo2));
    if (m.payment >= 0) excess -= ToCurrency(grid->GetText(row, m.payment));
    return excess;
}

bool PartitionWindow::shareLeavesExcess(ctlGrid* grid, const PartitionGridMap& m) {
    const int row = grid->Row();
    if (grid->Col() != m.hmo || blank(grid->GetText(row, m.revenueID))) return true;
    const QString kept = grid->GetText(row, m.hmo);
    // The figure is tried in its cell, as the line's Excess reads it.
    grid->SetText(row, m.hmo, grid->TextEntry());
    Currency excess;
    try {
        excess = lineExcess(grid, m, row);
    } catch (const VbError&) {
        grid->SetText(row, m.hmo, kept);
        return true;  // past money's range: refused by its own rule
    }
    const Currency share = ToCurrency(grid->GetText(row, m.hmo));
    grid->SetText(row, m.hmo, kept);
    if (excess >= Currency()) return true;
    // The primary account cannot be given more of a line than is left on it once its
    // discount, PHIC and what was paid on it are taken off.
    QString description = vb::Trim(grid->GetText(row, m.description));
    description.remove(QStringLiteral(">>"));
    ui().MsgBox("The HMO/Comp of " + description + " (" + vb::Format(share, QStringLiteral("#,##0.00")) +
                    ") is more than what is left on it (" + vb::Format(share + excess, QStringLiteral("#,##0.00")) +
                    ").\r\nPlease give it at most what is left.",
                vbExclamation);
    return false;
}

void PartitionWindow::lineEdited(ctlGrid* grid, const PartitionGridMap& map) {
    const int row = grid->Row();
    grid->SetText(row, map.excess, twoDecimals(lineExcess(grid, map, row)));
    ComputeTotal();
}

Currency PartitionWindow::settledOn(int row) const {
    const ctlGrid* grid = grdProfFee;
    const Currency settled = ToCurrency(grid->GetText(row, m_fee.payment)) + ToCurrency(grid->GetText(row, m_fee.discount)) +
                             ToCurrency(grid->GetText(row, m_fee.phic));
    // Money given back on a fee raises what is left on it; it settles nothing.
    return settled < Currency() ? Currency() : settled;
}

Currency PartitionWindow::feeChargeShare(int row) const {
    return ToCurrency(grdProfFee->GetText(row, m_fee.hmo)) + m_feeSettledInShare.value(row);
}

Currency PartitionWindow::feeChargeShares() const {
    Currency sum;
    for (int row = 1; row < grdProfFee->Rows(); ++row) sum += feeChargeShare(row);
    return sum;
}

Currency PartitionWindow::primaryHospitalSettled() const {
    return m_hospSettledInShare ? *m_hospSettledInShare : primaryHospitalCredits();
}

Currency PartitionWindow::primaryHospitalCredits() const {
    // Every credit of the hospital bill (payments, deductions, discounts, returns), less the
    // money of its own that another account of the partition holds on it.
    Currency credits;
    for (const AccountCredit& c : m_stored.credits) credits += c.hospital;
    const QString primary = vb::Trim(txtPrimaryAccountNum->text());
    // An account of the stored partition that is replaced keeps its place while it holds
    // money of its own, so its money stays its own too.
    QStringList others{vb::Trim(txtAccount->text())};
    for (int i : PartitionSlots::kPartitions) others << vb::Trim(m_stored.slot[size_t(i)].account);
    QSet<QString> seen;
    for (const QString& account : others) {
        const QString key = account.toUpper();
        if (account.isEmpty() || key == primary.toUpper() || seen.contains(key)) continue;
        seen.insert(key);
        credits -= m_stored.OwnMoney(account).hospital;
    }
    return credits;
}

void PartitionWindow::storedFeeSplitsAsChargeShares() {
    // A fee's stored split is the primary's share of what was left on it: its share of the
    // fee is that and what was settled on it.
    for (int row = 1; row < grdProfFee->Rows(); ++row) {
        if (blank(grdProfFee->GetText(row, m_fee.revenueID))) continue;
        const Currency stored = ToCurrency(grdProfFee->GetText(row, m_fee.hmo));
        if (stored < Currency()) continue;
        const Currency amount = ToCurrency(grdProfFee->GetText(row, m_fee.amount));
        const Currency share = stored + settledOn(row);
        grdProfFee->SetText(row, m_fee.hmo, twoDecimals(share > amount ? amount : share));
    }
}

void PartitionWindow::offerFeeShares() {
    m_feeSettledInShare.clear();
    for (int row = 1; row < grdProfFee->Rows(); ++row) {
        if (blank(grdProfFee->GetText(row, m_fee.revenueID))) continue;
        const Currency settled = settledOn(row);
        if (!m_storedSides) {
            // Without a partition the primary carries every fee whole: what was settled on a
            // fee is its, and the cell is its share of what is left, as stored.
            m_feeSettledInShare[row] = settled;
        } else {
            // What was settled on the fee comes first off the primary's share of it.
            const Currency share = ToCurrency(grdProfFee->GetText(row, m_fee.hmo));
            const Currency offered = share > settled ? share - settled : Currency();
            m_feeSettledInShare[row] = share - offered;
            grdProfFee->SetText(row, m_fee.hmo, twoDecimals(offered));
        }
        grdProfFee->SetText(row, m_fee.excess, twoDecimals(lineExcess(grdProfFee, m_fee, row)));
    }
}

Currency PartitionWindow::columnSum(const ctlGrid* grid, int col, bool itemRowsOnly) const {
    Currency sum;
    for (int row = 1; row < grid->Rows(); ++row) {
        if (itemRowsOnly && blank(grid->GetText(row, 0))) continue;
        sum += ToCurrency(grid->GetText(row, col));
    }
    return sum;
}

PartitionWindow::Totals PartitionWindow::totals() const {
    Totals t;
    // In the partition window the primary's shares of the charges: on the hospital bill its
    // HMO/Comp and the credits that stand with it, on the fees each fee's HMO/Comp and what was
    // settled on it.
    const Currency hbPrimary = columnSum(grdHospCharges, m_hosp.hmo, true) + (m_twoHMOs ? Currency() : primaryHospitalSettled());
    const Currency pfPrimary = m_twoHMOs ? columnSum(grdProfFee, m_fee.hmo, false) : feeChargeShares();
    t.hmo = hbPrimary + pfPrimary;
    t.primaryHB = hbPrimary;
    t.primaryPF = pfPrimary;
    if (!m_twoHMOs) {
        // The secondary account takes what the primary's share gives up of its stored share,
        // or gives what it takes: the other accounts of the partition keep theirs. Without a
        // partition the primary carried the whole bill, and the secondary's share is the
        // charges less the primary's. Each account's own money is taken off its own share by
        // the share rule, not here.
        const PartitionSlot& primary = m_stored.slot[PartitionSlots::kPrimary];
        const PartitionSlot& first = m_stored.slot[0];
        t.secondaryHB = PartitionSlots::SlotAmount(first.hospital) + PartitionSlots::SlotAmount(primary.hospital) - hbPrimary;
        t.secondaryPF = PartitionSlots::SlotAmount(first.totalPF) + PartitionSlots::SlotAmount(primary.totalPF) - pfPrimary;
        // As the boxes show them: to the centavo.
        t.excess = ToCurrency(regional(t.secondaryPF)) + ToCurrency(regional(t.secondaryHB));
        return t;
    }
    const Currency hbSecondary = columnSum(grdHospCharges, m_hosp.hmo2, true);
    const Currency pfSecondary = columnSum(grdProfFee, m_fee.hmo2, false);
    t.hbExcess = columnSum(grdHospCharges, m_hosp.excess, true);
    t.pfExcess = columnSum(grdProfFee, m_fee.excess, false);
    t.secondaryHB = hbSecondary;
    t.secondaryPF = pfSecondary;
    t.excess = pfSecondary + hbSecondary;
    t.totalExcess = t.hbExcess + t.pfExcess + ToCurrency(txtTotalIncremental->text());
    return t;
}

void PartitionWindow::ComputeTotal() {
    // Worked out whole before any box shows it: a total money cannot hold changes no box.
    const Totals t = totals();
    m_totalsSecondary = vb::Trim(txtAccount->text());
    txtHMOAmount->setText(regional(t.hmo));
    txtPrimaryHB->setText(regional(t.primaryHB));
    txtPrimaryPF->setText(regional(t.primaryPF));
    txtSecondaryHB->setText(regional(t.secondaryHB));
    txtSecondaryPF->setText(regional(t.secondaryPF));
    txtExcess->setText(regional(t.excess));
    if (!m_twoHMOs) return;
    txtHBExcess->setText(regional(t.hbExcess));
    txtPFExcess->setText(regional(t.pfExcess));
    txtTotalExcess->setText(regional(t.totalExcess));
}

void PartitionWindow::ComputeTotalPersonal() {
    const Currency hbShare = columnSum(grdHospCharges, m_hosp.hmo, true);
    const Currency pfShare = columnSum(grdProfFee, m_twoHMOs ? m_fee.hmo2 : m_fee.hmo, false);
    txtPrimaryHB->setText(regional(ToCurrency(txtHospitalBill->text()) - hbShare));
    txtPrimaryPF->setText(regional(ToCurrency(txtProfFee->text()) - pfShare));
    txtHMOAmount->setText(regional(ToCurrency(txtPrimaryPF->text()) + ToCurrency(txtPrimaryHB->text())));
    txtExcess->setText(regional(hbShare + pfShare));
    txtSecondaryHB->setText(regional(hbShare));
    txtSecondaryPF->setText(regional(pfShare));
}

void PartitionWindow::incrementalChanged(QLineEdit* box) {
    QString& kept = m_incrementalKept[box == txtPrimaryIncremental ? 0 : 1];
    // Each cost read whole, as its rule reads it: a text that is no number yet counts as
    // nothing until the box's rule refuses it; a figure money cannot hold, or a total that
    // it cannot, is refused naming the box and the change is not taken.
    const auto cost = [](const QLineEdit* cost) -> std::optional<Currency> {
        if (!TypedNumberText(cost->text())) return Currency();
        return TypedMoney(cost->text());
    };
    const auto refuse = [&] {
        {
            const QSignalBlocker quiet(box);
            box->setText(kept);
        }
        ui().MsgBox(MoneyRangeRefusal(QStringLiteral("Incremental Cost")), vbExclamation);
    };
    const QString before = txtTotalIncremental->text();
    try {
        const std::optional<Currency> primary = cost(txtPrimaryIncremental);
        const std::optional<Currency> secondary = cost(txtSecondIncremental);
        if (!primary || !secondary) return refuse();
        txtTotalIncremental->setText(vb::Format(*primary + *secondary, QStringLiteral("#######0.00")));
        ComputeTotal();
    } catch (const VbError&) {
        txtTotalIncremental->setText(before);
        refuse();
        ComputeTotal();
        return;
    }
    kept = box->text();
}

double PartitionWindow::LoadIncrementalGross() { return LoadIncrementalGrossOf(m_admissionNumber); }

// ---- the secondary account ------------------------------------------------------------------

void PartitionWindow::chkMultipleCompany_Click() {
    if (!chkMultipleCompany->isChecked()) {
        fraSecondary->setEnabled(false);
        return;
    }
    fraSecondary->setEnabled(true);
    if (txtAccount->text().isEmpty() && vb::Trim(txtPrimaryAccountNum->text()) != m_hospNumber) {
        if (m_twoHMOs) {
            txtAccount->clear();
            txtCompany->clear();
        } else {
            txtAccount->setText(m_hospNumber);
            txtCompany->setText(QStringLiteral("PERSONAL"));
        }
    }
}

void PartitionWindow::setSecondaryShareLocked(bool locked) {
    if (m_hosp.hmo2 >= 0) grdHospCharges->SetColumnLock(m_hosp.hmo2, locked);
    if (m_fee.hmo2 >= 0) grdProfFee->SetColumnLock(m_fee.hmo2, locked);
}

bool PartitionWindow::CheckSecondaryAccount() {
    const SecondaryAccountCheck outcome = CheckSecondaryAccountBox(txtAccount, txtCompany, m_hospNumber);
    // Only an account taken opens the secondary share.
    if (outcome == SecondaryAccountCheck::Taken) setSecondaryShareLocked(false);
    const bool accepted = outcome == SecondaryAccountCheck::Kept || outcome == SecondaryAccountCheck::Taken;
    // The money of its own that the secondary account holds on the bill stays off the
    // primary's share: another account named changes the totals.
    if (accepted && !m_twoHMOs && vb::Trim(txtAccount->text()).compare(m_totalsSecondary, Qt::CaseInsensitive) != 0) ComputeTotal();
    return accepted;
}

// ---- buttons and saving ---------------------------------------------------------------------

void PartitionWindow::cmdHMODetailed_Click() {
    frmForHMODetailed& list = frmForHMODetailed::instance();
    list.AdmissionNumber(m_admissionNumber);
    list.HospNumber(m_hospNumber);
    ui().showModal(&list);
    // The marks the list wrote are this clerk's own: the window's save is not refused for them.
    m_version.TakeOwnSaves();
}

bool PartitionWindow::secondaryChanged() const {
    return PartitionChanged(txtExcess->text(), txtAccount->text(), m_account1, m_account1Amount);
}

QString PartitionWindow::lineStatement(const ctlGrid* grid, const PartitionGridMap& m, int row, bool hospitalCharge, QString* stored) const {
    auto cell = [&](int col) { return grid->GetText(row, col); };
    QString description = cell(m.description);
    if (hospitalCharge) description.remove(QStringLiteral(">>"));
    QString sql = QStringLiteral("BILLING..sp_BILLING_SaveHMO ");
    sql += argument(m_admissionNumber, "' , ");
    sql += argument(cell(m.revenueID), "' , ");
    sql += argument(cell(m.itemID), "' , ");
    sql += argument(description, "' , ");
    sql += argument(cellAmount(cell(m.amount)), "' , ");
    sql += argument(cellAmount(cell(m.phic)), "' , ");
    sql += argument(cellAmount(cell(m.hmo)), "' , ");
    sql += argument(cellAmount(cell(m.excess)), "' , ");
    sql += argument(cellAmount(cell(m.discount)), "' , ");
    const QString payment = hospitalCharge ? QStringLiteral("0") : cellAmount(cell(m.payment));
    // The row sp_BILLING_SaveHMO stores from the arguments below (a fee line has no medicare
    // type; the partition window sends neither the secondary share nor the accounts and costs).
    auto storedAs = [&](const QString& hmo2, const QString& primaryAccount, const QString& secondaryAccount, const QString& primaryCost,
                        const QString& secondaryCost) {
        *stored = splitForm({cell(m.revenueID), cell(m.itemID), description, cellAmount(cell(m.amount)), cellAmount(cell(m.phic)),
                             cellAmount(cell(m.hmo)), cellAmount(cell(m.excess)), cellAmount(cell(m.discount)), cell(m.drCr),
                             cell(m.lgrp), payment, hospitalCharge ? cell(m.medicareType) : QString(), hmo2, primaryAccount,
                             secondaryAccount, primaryCost, secondaryCost, QString()});
    };
    if (!m_twoHMOs) {
        storedAs(QString(), QString(), QString(), QString(), QString());
        if (hospitalCharge) {
            sql += argument(cell(m.drCr), "', ");
            sql += argument(cell(m.lgrp), "', ");
            sql += argument(payment, "', ");
            sql += argument(cell(m.medicareType), "'");
        } else {
            sql += argument(cell(m.drCr), "', ");
            sql += argument(cell(m.lgrp), "',  ");
            sql += argument(payment, "'");
        }
        return sql;
    }
    // Every digit typed, as the boxes' rule took them (checked before the save).
    const QString primaryCost = SqlAmount(TypedMoney(txtPrimaryIncremental->text()).value_or(Currency()));
    const QString secondaryCost = SqlAmount(TypedMoney(txtSecondIncremental->text()).value_or(Currency()));
    const QString primaryAccount = vb::Trim(txtPrimaryAccountNum->text());
    const QString secondaryAccount = vb::Trim(txtAccount->text());
    const QString secondaryShare = cellAmount(cell(m.hmo2));
    storedAs(secondaryShare, primaryAccount, secondaryAccount, primaryCost, secondaryCost);
    if (hospitalCharge) {
        sql += argument(cell(m.drCr), "', ");
        sql += argument(cell(m.lgrp), "', ");
        sql += argument(payment, "', ");
        sql += argument(cell(m.medicareType), "', ");
        sql += argument(secondaryShare, "', ");
        sql += argument(primaryAccount, "', ");
        sql += argument(secondaryAccount, "',");
        sql += " " + primaryCost + "," + " " + secondaryCost;
    } else {
        sql += argument(cell(m.drCr), "', ");
        sql += argument(cell(m.lgrp), "',  ");
        sql += " '" + EscapeQuotes(payment) + "', '', '" + EscapeQuotes(secondaryShare) + "', ";
        sql += " '" + EscapeQuotes(primaryAccount) + "', '" + EscapeQuotes(secondaryAccount) + "', ";
        sql += " " + primaryCost + ", " + secondaryCost;
    }
    return sql;
}

QString PartitionWindow::partitionRowStatement(const PartitionSlots& parts) const {
    // The boxes hold the two accounts' shares of the bill's charges: stored as they stand. The
    // further accounts of the stored partition stay, with their shares.
    bool further = false;
    for (int i : PartitionSlots::kPartitions)
        if (i != 0 && !vb::Trim(parts.slot[size_t(i)].account).isEmpty()) further = true;
    if (further) return parts.MultipleCompanyStatement(m_admissionNumber, BreakdownEmployeeCode());
    return MultipleCompanyStatement(m_admissionNumber, txtPrimaryAccountNum->text(), txtAccount->text(),
                                    {txtHMOAmount->text(), txtExcess->text(), txtPrimaryHB->text(), txtSecondaryHB->text(),
                                     txtPrimaryPF->text(), txtSecondaryPF->text()},
                                    BreakdownEmployeeCode());
}

bool PartitionWindow::partitionDiffers(const PartitionSlots& parts) const {
    for (int i : PartitionSlots::kOrder) {
        const PartitionSlot& now = parts.slot[size_t(i)];
        const PartitionSlot& was = m_stored.slot[size_t(i)];
        if (vb::Trim(now.account).compare(vb::Trim(was.account), Qt::CaseInsensitive) != 0) return true;
        if (PartitionSlots::SlotAmount(now.hospital) != PartitionSlots::SlotAmount(was.hospital)) return true;
        if (PartitionSlots::SlotAmount(now.totalPF) != PartitionSlots::SlotAmount(was.totalPF)) return true;
    }
    return false;
}

// ---- the partition as stored ----------------------------------------------------------------

void PartitionWindow::readStoredPartition() {
    m_stored.Clear();
    m_storedMoves.clear();
    m_openedFeeShare.clear();
    m_stored.LoadCredits(m_admissionNumber);
    // The partition as the share rule reads it, whatever form the row was stored in: each
    // account's parts of the charges, the primary's the rest. Without one the primary account
    // carries the whole bill.
    m_storedSides = m_stored.LoadStoredShares(m_admissionNumber);
    PartitionSlot& primary = m_stored.slot[PartitionSlots::kPrimary];
    primary.account = m_accountNum;
    if (!m_storedSides) {
        primary.hospital = PartitionSlots::TwoDecimals(m_stored.charged.hospital);
        primary.totalPF = PartitionSlots::TwoDecimals(m_stored.charged.fee);
        primary.total = PartitionSlots::TwoDecimals(m_stored.charged.hospital + m_stored.charged.fee);
    }
    for (PartitionSlot& slot : m_stored.slot)
        for (QString* amount : {&slot.hospital, &slot.totalPF, &slot.total})
            if (amount->isEmpty()) *amount = PartitionSlots::TwoDecimals(Currency());
    m_stored.hospitalBill = PartitionSlots::TwoDecimals(m_stored.charged.hospital);
    m_stored.profFee = PartitionSlots::TwoDecimals(m_stored.charged.fee);
    Recordset moves = SQLConnection()->Execute("select ItemID, ToAccount, FromAccount, Amount from Billing..tbVelkProfFeeTransfer "
                                               "where IDNum = " + Literal(m_admissionNumber) + " order by TransferID");
    for (; !moves.Eof(); moves.MoveNext())
        m_storedMoves.append({vb::Trim(moves.Text("ItemID")), vb::Trim(moves.Text("ToAccount")), vb::Trim(moves.Text("FromAccount")),
                              ToCurrency(moves.Text("Amount"))});
}

void PartitionWindow::fillShareInOrder(ctlGrid* grid, const PartitionGridMap& m, Currency share) {
    // The primary's share taken by the lines in their order, each up to its charge; a share
    // above the lines' charges (none is stored so) stays whole on the last line.
    int last = -1;
    for (int row = 1; row < grid->Rows(); ++row) {
        if (blank(grid->GetText(row, m.revenueID))) continue;
        const Currency charged = ToCurrency(grid->GetText(row, m.amount));
        const Currency taken = share < Currency() ? Currency() : (charged < share ? charged : share);
        share -= taken;
        grid->SetText(row, m.hmo, twoDecimals(taken));
        last = row;
    }
    if (last > 0 && share != Currency()) grid->SetText(last, m.hmo, twoDecimals(ToCurrency(grid->GetText(last, m.hmo)) + share));
}

Currency PartitionWindow::storedFeeShare(const QString& code, const Currency& amount) const {
    // The fee as charged, less what was moved from the primary to another account, plus what
    // was moved back to it.
    const QString primary = vb::Trim(m_stored.slot[PartitionSlots::kPrimary].account);
    Currency share = amount;
    for (const StoredMove& move : m_storedMoves) {
        if (move.code.compare(vb::Trim(code), Qt::CaseInsensitive) != 0) continue;
        if (move.from.compare(primary, Qt::CaseInsensitive) == 0) share -= move.amount;
        if (move.to.compare(primary, Qt::CaseInsensitive) == 0) share += move.amount;
    }
    return share;
}

void PartitionWindow::showStoredShares() {
    if (m_noMultipleCompanyRow || !m_storedSides) {
        // Without a partition the primary account carries every line whole, with what was
        // settled on it.
        for (int row = 1; row < grdProfFee->Rows(); ++row)
            m_openedFeeShare[vb::Trim(grdProfFee->GetText(row, m_fee.itemID))] = ToCurrency(grdProfFee->GetText(row, m_fee.amount));
        offerFeeShares();
        return;
    }
    // The fee cells hold each fee's share until the offer is made below.
    storedFeeSplitsAsChargeShares();
    const PartitionSlot& primary = m_stored.slot[PartitionSlots::kPrimary];
    // The primary's share of the hospital charges holds the credits that stand with it: its
    // lines take the rest.
    // What was settled comes first off the primary's share, as on a fee: a primary that paid
    // more than its share is offered nothing more of the lines, never less than nothing.
    const Currency primaryShare = PartitionSlots::SlotAmount(primary.hospital);
    const Currency credits = primaryHospitalCredits();
    const Currency primaryLines = primaryShare > credits ? primaryShare - credits : Currency();
    m_hospSettledInShare = primaryShare - primaryLines;
    // The stored line splits stand when they say what the partition says.
    bool agree = columnSum(grdHospCharges, m_hosp.hmo, true) == primaryLines;
    for (int row = 1; agree && row < grdProfFee->Rows(); ++row)
        if (!blank(grdProfFee->GetText(row, m_fee.revenueID)) &&
            ToCurrency(grdProfFee->GetText(row, m_fee.hmo)) !=
                storedFeeShare(grdProfFee->GetText(row, m_fee.itemID), ToCurrency(grdProfFee->GetText(row, m_fee.amount))))
            agree = false;
    // A partition may divide the fees by amount without a move per doctor: the lines then
    // take the primary's stored share of the fees in order, as the hospital lines do.
    Currency movedFees;
    for (int row = 1; row < grdProfFee->Rows(); ++row)
        if (!blank(grdProfFee->GetText(row, m_fee.revenueID)))
            movedFees += storedFeeShare(grdProfFee->GetText(row, m_fee.itemID), ToCurrency(grdProfFee->GetText(row, m_fee.amount)));
    const bool feesByMoves = movedFees == PartitionSlots::SlotAmount(primary.totalPF);
    if (!feesByMoves) agree = false;
    if (!agree) {
        if (feesByMoves) {
            for (int row = 1; row < grdProfFee->Rows(); ++row)
                if (!blank(grdProfFee->GetText(row, m_fee.revenueID)))
                    grdProfFee->SetText(row, m_fee.hmo, twoDecimals(storedFeeShare(grdProfFee->GetText(row, m_fee.itemID),
                                                                                   ToCurrency(grdProfFee->GetText(row, m_fee.amount)))));
        } else {
            fillShareInOrder(grdProfFee, m_fee, PartitionSlots::SlotAmount(primary.totalPF));
        }
        fillShareInOrder(grdHospCharges, m_hosp, primaryLines);
        for (auto [grid, map] : {std::pair{grdProfFee, &m_fee}, std::pair{grdHospCharges, &m_hosp}})
            for (int row = 1; row < grid->Rows(); ++row)
                if (!blank(grid->GetText(row, map->revenueID))) grid->SetText(row, map->excess, twoDecimals(lineExcess(grid, *map, row)));
        totalGroups();
    }
    for (int row = 1; row < grdProfFee->Rows(); ++row)
        m_openedFeeShare[vb::Trim(grdProfFee->GetText(row, m_fee.itemID))] = ToCurrency(grdProfFee->GetText(row, m_fee.hmo));
    offerFeeShares();
}

std::optional<PartitionSlots> PartitionWindow::savedPartition(QStringList* feeMoves) {
    PartitionSlots parts = m_stored;
    PartitionSlot& primary = parts.slot[PartitionSlots::kPrimary];
    PartitionSlot& second = parts.slot[0];
    const QString before = vb::Trim(second.account);
    const QString after = vb::Trim(txtAccount->text());
    primary.account = vb::Trim(txtPrimaryAccountNum->text());
    primary.hospital = PartitionSlots::TwoDecimals(ToCurrency(txtPrimaryHB->text()));
    primary.totalPF = PartitionSlots::TwoDecimals(ToCurrency(txtPrimaryPF->text()));
    second.account = after;
    second.hospital = PartitionSlots::TwoDecimals(ToCurrency(txtSecondaryHB->text()));
    second.totalPF = PartitionSlots::TwoDecimals(ToCurrency(txtSecondaryPF->text()));
    for (PartitionSlot* slot : {&primary, &second})
        slot->total = PartitionSlots::TwoDecimals(PartitionSlots::SlotAmount(slot->hospital) + PartitionSlots::SlotAmount(slot->totalPF));
    // The secondary named before that holds money of its own stays, in the first free place.
    const bool replaced = !before.isEmpty() && before.compare(after, Qt::CaseInsensitive) != 0;
    if (replaced && m_stored.HasOwnMoney(before)) {
        for (int i : PartitionSlots::kPartitions) {
            PartitionSlot& slot = parts.slot[size_t(i)];
            if (i == 0 || !vb::Trim(slot.account).isEmpty()) continue;
            slot.account = before;
            slot.hospital = slot.totalPF = slot.total = PartitionSlots::TwoDecimals(Currency());
            break;
        }
    }

    // The fee moves of the partition: each account's net share of each doctor's fee as stored,
    // the secondary's changed by what the clerk changed in the primary's share of the fee.
    QList<QPair<QString, QString>> order;  // (code, account) in the order first met
    QHash<QString, Currency> net;
    const auto key = [](const QString& code, const QString& account) { return code.toUpper() + '\x1f' + account.toUpper(); };
    const auto add = [&](const QString& code, const QString& account, const Currency& amount) {
        const QString k = key(code, account);
        if (!net.contains(k)) order.append({code, account});
        net[k] += amount;
    };
    const QString primaryAccount = vb::Trim(m_stored.slot[PartitionSlots::kPrimary].account);
    for (const StoredMove& move : m_storedMoves) {
        if (move.to.compare(primaryAccount, Qt::CaseInsensitive) != 0)
            add(move.code, replaced && move.to.compare(before, Qt::CaseInsensitive) == 0 ? after : move.to, move.amount);
        if (move.from.compare(primaryAccount, Qt::CaseInsensitive) != 0)
            add(move.code, replaced && move.from.compare(before, Qt::CaseInsensitive) == 0 ? after : move.from, -move.amount);
    }
    for (int row = 1; row < grdProfFee->Rows(); ++row) {
        if (blank(grdProfFee->GetText(row, m_fee.revenueID))) continue;
        const QString code = vb::Trim(grdProfFee->GetText(row, m_fee.itemID));
        const Currency given = m_openedFeeShare.value(code) - feeChargeShare(row);
        if (given != Currency()) add(code, after, given);
    }
    feeMoves->clear();
    for (const auto& [code, account] : order) {
        const Currency amount = net.value(key(code, account));
        if (amount == Currency()) continue;
        if (amount < Currency()) {
            QString doctor = code;
            for (int row = 1; row < grdProfFee->Rows(); ++row)
                if (vb::Trim(grdProfFee->GetText(row, m_fee.itemID)).compare(code, Qt::CaseInsensitive) == 0)
                    doctor = vb::Trim(grdProfFee->GetText(row, m_fee.description));
            ui().MsgBox(primary.account + "'s share of the fee of " + doctor + " would take " +
                            vb::Format(-amount, QStringLiteral("#,##0.00")) + " more than " + account +
                            " carries of it.\r\nOnly the secondary account's part of a fee can move to the primary account here.",
                        vbCritical);
            return std::nullopt;
        }
        *feeMoves << FeeMoveStatement(m_admissionNumber, code, account, primary.account, PartitionSlots::TwoDecimals(amount),
                                      BreakdownEmployeeCode());
    }
    return parts;
}

std::optional<PartitionWindow::SavePlan> PartitionWindow::savePlan() {
    if (!GridFiguresAccepted({grdHospCharges, grdProfFee})) return std::nullopt;
    if (!m_twoHMOs && m_noMultipleCompanyRow && chkMultipleCompany->isEnabled() && !chkMultipleCompany->isChecked()) {
        if (ui().MsgBox(QStringLiteral("Does the patient belongs to multiple companies?"), vbYesNo) == vbYes) {
            chkMultipleCompany->setChecked(true);
            chkMultipleCompany_Click();
            txtAccount->setFocus(Qt::OtherFocusReason);
        }
    }
    if (chkMultipleCompany->isChecked() && txtAccount->text().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please indicate the secondary account of the patient."), vbInformation, QStringLiteral("IMPORTANT"));
        return std::nullopt;
    }
    // Every question comes before the first write.
    const bool multiple = !m_twoHMOs && chkMultipleCompany->isChecked();
    if (multiple && m_noMultipleCompanyRow)
        m_directPartitionAccepted = ui().MsgBox(QStringLiteral("Do you want to directly partition the allocated amounts?"), vbYesNo,
                                                QStringLiteral("IMPORTANT")) == vbYes;
    QStringList feeMoves;
    std::optional<PartitionSlots> parts;
    if (multiple && (m_directPartitionAccepted || !m_noMultipleCompanyRow)) {
        parts = savedPartition(&feeMoves);
        if (!parts) return std::nullopt;
    }
    // Only a partition the clerk changed is stored again, with every fee move of it (storing
    // the row replaces the moves).
    const bool partition = parts.has_value() && (secondaryChanged() || partitionDiffers(*parts));
    if (partition) {
        // The division is checked as the account partition window checks its own: the two
        // accounts differ, and no share is below zero nor above what the bill charges.
        for (const auto& refusal : {parts->CheckPrimaryAgainstFirst(), parts->CheckPartition()})
            if (refusal) {
                ui().MsgBox(refusal->text, refusal->buttons, refusal->title);
                return std::nullopt;
            }
        // The secondary account named before leaves the partition, unless it holds money of
        // its own on the bill: then it stays with a share of 0.00, as in every window that
        // divides a bill, and the clerk is told.
        const QString before = vb::Trim(m_stored.slot[0].account);
        for (int i : PartitionSlots::kPartitions)
            if (i != 0 && !before.isEmpty() && vb::Trim(parts->slot[size_t(i)].account).compare(before, Qt::CaseInsensitive) == 0) {
                const AccountCredit own = m_stored.OwnMoney(before);
                ui().MsgBox(accounts::KeptAccountSentence(before, own.hospital, own.fee), vbInformation, QStringLiteral("Message"));
            }
    }

    SavePlan plan;
    plan.lines = lineSaves();
    if (partition) plan.partition << partitionRowStatement(*parts) << feeMoves << PaidFeesCheckStatement(m_admissionNumber);
    return plan;
}

bool PartitionWindow::store(Connection& connection, const SavePlan& plan) {
    // The splits are stored as a whole, every line shown in place of the bill's stored rows,
    // whenever they differ from what is stored now (a bill without stored splits included): a
    // split row of a line the bill no longer has goes with them. Only a save that would store
    // what is stored, and no other partition, writes nothing.
    QStringList forms;
    for (const LineSave& line : plan.lines) forms << line.stored;
    const bool splits = storedSplits(connection, m_admissionNumber) != forms;
    if (!splits && plan.partition.isEmpty()) return false;
    m_version.Move(connection);
    if (splits) {
        connection.Execute("Billing..sp_BILLING_ClearPxHMO " + Literal(m_admissionNumber));
        for (const LineSave& line : plan.lines) connection.Execute(line.statement);
    }
    for (const QString& sql : plan.partition) connection.Execute(sql);
    return true;
}

QList<PartitionWindow::LineSave> PartitionWindow::lineSaves() const {
    QList<LineSave> lines;
    auto isLine = [](const ctlGrid* grid, const PartitionGridMap& m, int row) {
        return !blank(grid->GetText(row, m.revenueID)) && !blank(grid->GetText(row, m.amount));
    };
    for (const auto& [grid, map, hospital] : {std::tuple{grdHospCharges, &m_hosp, true}, std::tuple{grdProfFee, &m_fee, false}})
        for (int row = 1; row < grid->Rows(); ++row)
            if (isLine(grid, *map, row)) {
                LineSave line;
                line.statement = lineStatement(grid, *map, row, hospital, &line.stored);
                lines << line;
            }
    return lines;
}

void PartitionWindow::optOptions_Click(int index) {
    if (index == 1) {
        // Cancel saves nothing and answers that the summarized statement prints.
        if (!m_twoHMOs) m_printSOA = true;
        accept();
        return;
    }
    if (!NumberBoxesAccept(this)) return;
    const std::optional<SavePlan> plan = savePlan();
    if (!plan) return;
    bool written = false;
    try {
        HourglassGuard hourglass;
        accounts::InHeldBillTransaction(
            m_version, [&](Connection& connection) { written = store(connection, *plan); },
            accounts::BillVersionMove::BeforeFirstWrite);
    } catch (const std::exception& e) {
        ui().MsgBox(kSaveError + "\r\n" + ErrorDescription(e), vbInformation);
        return;
    }
    ui().MsgBox(written ? QStringLiteral("Data successfully saved!") : accounts::NothingChangedSentence(), vbInformation);
    if (!m_twoHMOs) m_printSOA = index == 2;
    accept();
}

}  // namespace ar
