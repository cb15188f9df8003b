/*
 * Shows two lists for a period, the tenants' charges and the balances left from earlier
 * assessments, and records either one as a run of SQL statements. Generate empties both lists and
 * loads them again. In the charges list an edit is first tested for a Light amount too large for
 * money, then stored, and then the row's Light is worked out again. Assess records the charges and
 * closes the window, while Re-Assess records the balances and reloads that list with the window
 * still open. Each list has a column table and a set of column numbers that must be kept in step.
 */
#include "masterfiles/frmRentals.h"

#include "accounts/AccountWindowKit.h"
#include "masterfiles/RentalStatements.h"
#include "masterfiles/RentalWindowKit.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Format.h"
#include "shell/ModAmounts.h"
#include "shell/ModDates.h"
#include "shell/ModErrors.h"
#include "shell/ctlGrid.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

// Positions in chargeColumns(), counted from 1. IDNum comes before HospNum here, while the list in
// frmQTNRentals.cpp has them the other way round, so the numbers cannot be carried from one window
// to the other.
enum ChargeColumn { ColRef = 1, ColOccupant = 2, ColRate = 8, ColWatts = 9, ColLight = 10, ColMisc = 11, ColBalance = 12, ColIDNum = 13, ColHospNum = 14 };
// Positions in balanceColumns(), counted from 1. The three balances, 9 to 11, are what BalanceRow
// reads; the charges they remain from stand in columns 6 to 8.
enum BalanceColumn { BalRef = 1, BalOccupant = 2, BalRental = 9, BalElect = 10, BalOther = 11, BalIDNum = 12, BalHospNum = 13 };

// Light is not open to typing because it follows from Per KwHrs and Watts. Balance, IDNum and
// HospNum have width 0 yet must stay, since ChargeRow reads them for the statements.
const QList<RentalColumn>& chargeColumns() {
    static const QList<RentalColumn> columns{
        {"Reference #", 1300, "RefNum", false, false, ctlGrid::FilterNone},
        {"Occupant", 2800, "PatientName", false, false, ctlGrid::FilterNone},
        {"Rental", 1500, "GrossRental", true, false, ctlGrid::FilterNone},
        {"WTAX", 1100, "WTax", true, false, ctlGrid::FilterNone},
        {"Phone", 1000, "TelBill", true, false, ctlGrid::FilterNone},
        {"Water", 1000, "WaterBill", true, false, ctlGrid::FilterNone},
        {"Cable", 1000, "CableBill", true, false, ctlGrid::FilterNone},
        {"Per KwHrs", 1000, "PerWatt", true, true, ctlGrid::FilterUnsigned},
        {"Watts", 1200, "Watts", true, true, ctlGrid::FilterUnsigned},
        {"Light", 1500, "LightBill", true, false, ctlGrid::FilterUnsigned},
        {"Misc.", 1500, "Miscellaneous", true, true, ctlGrid::FilterUnsigned},
        {"Balance", 0, "balance", true, false, ctlGrid::FilterUnsigned},
        {"IDNum", 0, "IDNum", false, false, ctlGrid::FilterNone},
        {"HospNum", 0, "HospNum", false, false, ctlGrid::FilterNone},
    };
    return columns;
}

// No column here is open to typing, so the figures re-assessed are the ones the server sent. That
// is why fltReAssess_Click checks the dates but not the grid's figures.
const QList<RentalColumn>& balanceColumns() {
    static const QList<RentalColumn> columns{
        {"Reference #", 1300, "RefNum", false, false, ctlGrid::FilterNone},
        {"Occupant", 2800, "PatientName", false, false, ctlGrid::FilterNone},
        {"Total Assessment", 1200, "AssessAmount", true, false, ctlGrid::FilterNone},
        {"ORNumber", 1200, "ORNumber", false, false, ctlGrid::FilterNone},
        {"Payment", 1200, "ORAmount", true, false, ctlGrid::FilterNone},
        {"Rental", 1100, "GrossRental", true, false, ctlGrid::FilterNone},
        {"Light", 1100, "TelBill", true, false, ctlGrid::FilterNone},
        {"Misc.", 1100, "OtherCharges", true, false, ctlGrid::FilterNone},
        {"Rental Bal.", 1100, "RentalBalance", true, false, ctlGrid::FilterNone},
        {"Te. Bal.", 1100, "ElectBalance", true, false, ctlGrid::FilterNone},
        {"Misc. Bal", 1100, "OtherBalance", true, false, ctlGrid::FilterNone},
        {"IDNum", 0, "IDNum", false, false, ctlGrid::FilterNone},
        {"HospNum", 0, "HospNum", false, false, ctlGrid::FilterNone},
    };
    return columns;
}

}  // namespace

void mnuElectric2_Click() { ui().showModal(&frmRentals::instance()); }

frmRentals& frmRentals::instance() {
    return OneWindow<frmRentals>([] { return new frmRentals(); });
}

frmRentals::frmRentals() {
    setObjectName(QStringLiteral("frmRentals"));
    setWindowTitle(QStringLiteral("Charge Electric Bill"));
    auto* layout = new QVBoxLayout(this);

    // Sets dtpPeriod and cmdGenerate, which the connections below and Form_Load rely on.
    layout->addWidget(NewRentalPeriodFrame(this, dtpPeriod, cmdGenerate));

    auto* charges = new QGroupBox(QStringLiteral("Charges"), this);
    auto* chargesBox = new QVBoxLayout(charges);
    grdCharges = new ctlGrid(charges);
    grdCharges->setObjectName(QStringLiteral("grdCharges"));
    grdCharges->setMinimumHeight(220);
    fltAssess = new QPushButton(QStringLiteral("&Assess Electric Bill And Other Charges"), charges);
    fltAssess->setObjectName(QStringLiteral("fltAssess"));
    chargesBox->addWidget(grdCharges);
    auto* assessRow = new QHBoxLayout;
    assessRow->addStretch();
    assessRow->addWidget(fltAssess);
    chargesBox->addLayout(assessRow);
    layout->addWidget(charges, 3);

    auto* balances = new QGroupBox(QStringLiteral("Balances from Previous Assessment with Partial Payments"), this);
    auto* balancesBox = new QVBoxLayout(balances);
    grdBalances = new ctlGrid(balances);
    grdBalances->setObjectName(QStringLiteral("grdBalances"));
    grdBalances->setMinimumHeight(150);
    fltReAssess = new QPushButton(QStringLiteral("Re-Assess"), balances);
    fltReAssess->setObjectName(QStringLiteral("fltReAssess"));
    balancesBox->addWidget(grdBalances);
    auto* reAssessRow = new QHBoxLayout;
    reAssessRow->addStretch();
    reAssessRow->addWidget(fltReAssess);
    balancesBox->addLayout(reAssessRow);
    layout->addWidget(balances, 2);

    // Keeps Enter in another field of the dialog from pressing either button and starting a run.
    for (QPushButton* b : {fltAssess, fltReAssess}) b->setAutoDefault(false);
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { cmdGenerate_Click(); });
    connect(fltAssess, &QPushButton::clicked, this, [this] { fltAssess_Click(); });
    connect(fltReAssess, &QPushButton::clicked, this, [this] { fltReAssess_Click(); });
    // Per KwHrs and Watts make the line's Light: a figure that would make it more than money
    // holds is refused in their cell, naming them, rather than met as an overflow at Assess.
    connect(grdCharges, &ctlGrid::ValidateEntry, this, [this](bool& cancel) {
        const int r = grdCharges->Row();
        const int c = grdCharges->Col();
        // The heading row and the columns that do not enter into Light pass without this test.
        if (r < 1 || (c != ColRate && c != ColWatts)) return;
        // The entry is still being judged and is not in its cell yet, so the edited factor is
        // taken from the typed text and the other one from the grid. With a rate of 10 stored and
        // 250 typed under Watts, the pair tested is 10 and 250.
        const QString typed = grdCharges->TextEntry();
        const QString rate = c == ColRate ? typed : grdCharges->GetText(r, ColRate);
        const QString watts = c == ColWatts ? typed : grdCharges->GetText(r, ColWatts);
        if (LightBillFits(rate, watts)) return;
        ui().MsgBox(MoneyRangeRefusal(QStringLiteral("Light (Per KwHrs times Watts)")), vbExclamation);
        // Passed back to the grid by reference; it is what refuses the entry.
        cancel = true;
    });
    // Comes after the entry is stored, so both factors can then be read from the grid.
    connect(grdCharges, &ctlGrid::AfterValidate, this, [this] { grdCharges_AfterValidate(); });
    resize(1420, 640);
}

void frmRentals::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    RunGuarded([this] { Form_Load(); });
}

void frmRentals::closeEvent(QCloseEvent* event) {
    m_loaded = false;
    QDialog::closeEvent(event);
}

// Sets up both lists without loading them: rows appear when Generate is pressed.
void frmRentals::Form_Load() {
    const QDate today = vb::Now().date();
    for (QDateEdit* picker : dtpPeriod) picker->setDate(today);
    InitializeGrid();
    InitializeGridBalances();
}

void frmRentals::InitializeGrid() { SetUpRentalList(grdCharges, chargeColumns()); }
void frmRentals::InitializeGridBalances() { SetUpRentalList(grdBalances, balanceColumns()); }

void frmRentals::ClearGridBalances() {
    // The thirteen balance columns are numbered from 1 and column 0 stands before them, which
    // makes 14. A column added to balanceColumns() raises this number too.
    grdBalances->SetCols(14);
    EmptyRentalList(grdBalances);
}

void frmRentals::LoadGridData() {
    FillRentalList(grdCharges, chargeColumns(),
                   "BILLING..sp_VELK_LoadAssessRental '" + RentalDay(dtpPeriod[0]) + "', '" + RentalDay(dtpPeriod[1]) + "'");
}

void frmRentals::LoadGridBalancesData() {
    // Takes the start date alone, where the charges list is asked for with both dates.
    FillRentalList(grdBalances, balanceColumns(), "BILLING..sp_VELK_LoadReAssessBalance '" + RentalDay(dtpPeriod[0]) + "'");
}

void frmRentals::cmdGenerate_Click() {
    RunGuarded([this] {
        // Both lists are emptied before either is loaded. If the charges fail to load, the
        // balances of the earlier request are gone as well and cannot be re-assessed under the new
        // dates.
        EmptyRentalList(grdCharges);
        EmptyRentalList(grdBalances);
        LoadGridData();
        LoadGridBalancesData();
    });
}

void frmRentals::grdCharges_AfterValidate() {
    const int r = grdCharges->Row();
    if (r < 1) return;
    // A rate of 12 and 100 Watts make a Light of 1200. An edit of Misc. comes through here too and
    // works Light out again from the two factors in the row.
    grdCharges->SetText(r, ColLight, LightBillText(grdCharges->GetText(r, ColRate), grdCharges->GetText(r, ColWatts)));
}

// Light, Misc. and Balance are money and are read as centavo amounts; Watts is a quantity and is
// read by another rule. Good will has no column in this list, so that member keeps its initial
// value.
RentalChargeRow frmRentals::ChargeRow(int r) const {
    RentalChargeRow row;
    row.hospNum = grdCharges->GetText(r, ColHospNum);
    row.idNum = grdCharges->GetText(r, ColIDNum);
    row.occupant = grdCharges->GetText(r, ColOccupant);
    row.refNum = grdCharges->GetText(r, ColRef);
    row.light = CentavoAmount(grdCharges->GetText(r, ColLight));
    row.watts = ShownAmount(grdCharges->GetText(r, ColWatts));
    row.misc = CentavoAmount(grdCharges->GetText(r, ColMisc));
    row.balance = CentavoAmount(grdCharges->GetText(r, ColBalance));
    return row;
}

// Takes what is still owed of rental, electricity and the other charges, not the amounts first
// assessed.
RentalBalanceRow frmRentals::BalanceRow(int r) const {
    RentalBalanceRow row;
    row.hospNum = grdBalances->GetText(r, BalHospNum);
    row.idNum = grdBalances->GetText(r, BalIDNum);
    row.occupant = grdBalances->GetText(r, BalOccupant);
    row.refNum = grdBalances->GetText(r, BalRef);
    row.rental = CentavoAmount(grdBalances->GetText(r, BalRental));
    row.electricity = CentavoAmount(grdBalances->GetText(r, BalElect));
    row.other = CentavoAmount(grdBalances->GetText(r, BalOther));
    return row;
}

void frmRentals::fltAssess_Click() {
    // The typed figures are judged before the dates, and no statement is built until both are
    // accepted.
    if (!GridFiguresAccepted({grdCharges})) return;
    if (!DateRangeAccepted(dtpPeriod[0]->date(), dtpPeriod[1]->date()) || !FarDateConfirmed(dtpPeriod[1]->date(), QStringLiteral("The end date")))
        return;
    QStringList statements;
    // Row 0 is the heading. The statements of the whole list are gathered first and handed over
    // together, dated by the end of the period.
    for (int r = 1; r < grdCharges->Rows(); ++r) statements << AssessmentStatements(ChargeRow(r), dtpPeriod[1]->date(), RentalUser());
    // A list with nothing to charge (empty, or every charge already made) records nothing:
    // saying it was saved would hide that nothing was.
    if (!RecordRentalRun(statements)) return;
    // Reached only once the run is recorded; otherwise the window stays open with the figures as
    // typed.
    close();
}

void frmRentals::fltReAssess_Click() {
    // Every listed balance is re-assessed, however many there are.
    if (!DateRangeAccepted(dtpPeriod[0]->date(), dtpPeriod[1]->date()) || !FarDateConfirmed(dtpPeriod[1]->date(), QStringLiteral("The end date")))
        return;
    QStringList statements;
    for (int r = 1; r < grdBalances->Rows(); ++r)
        statements << ReAssessmentStatements(BalanceRow(r), dtpPeriod[1]->date(), RentalUser());
    if (!RecordRentalRun(statements)) return;
    // The run is recorded by now, so an error in here concerns the list alone. The columns are set
    // up again before the load, which fills the list by them, and the charges list above is left
    // as it was.
    RunGuarded([this] {
        ClearGridBalances();
        InitializeGridBalances();
        LoadGridBalancesData();
    });
}

}  // namespace ar
