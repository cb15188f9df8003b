/*
 * Lists the rental charges the server returns for a chosen period, takes typed figures for light,
 * consumption and good will, and turns the listed rows into SQL statements recorded as one run.
 * The first showing sets both dates to today and lays out an empty grid; Generate empties and
 * refills it; Assess checks the figures and the dates, reads the rows through ChargeRow and closes
 * the window once the run is recorded. One column table drives both the layout and the filling of
 * the grid, and the column numbers used for reading cells have to agree with its order.
 */
#include "masterfiles/frmQTNRentals.h"

#include "accounts/AccountWindowKit.h"
#include "masterfiles/RentalStatements.h"
#include "masterfiles/RentalWindowKit.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Clock.h"
#include "shell/ModDates.h"
#include "shell/ModAmounts.h"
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

// Positions in columns(), counted from 1: Light is the eleventh entry there, so its number is 11.
// An entry added or moved in that list needs these numbers changed with it, or ChargeRow reads
// another figure without any error.
enum Column { ColRef = 1, ColOccupant = 2, ColLight = 11, ColWatts = 12, ColHospNum = 13, ColIDNum = 14, ColGoodWill = 15 };

// The two entries of width 0 are there for ChargeRow, which takes the row's HospNum and IDNum from
// them. Light, Watts and GoodWill are the typed columns and carry the unsigned filter.
const QList<RentalColumn>& columns() {
    static const QList<RentalColumn> list{
        {"Reference #", 1300, "RefNum", false, false, ctlGrid::FilterNone},
        {"Occupant", 2800, "PatientName", false, false, ctlGrid::FilterNone},
        {"Rental", 1100, "GrossRental", true, false, ctlGrid::FilterNone},
        {"EVAT", 900, "EVat", true, false, ctlGrid::FilterNone},
        {"WTAX", 1000, "WTax", true, false, ctlGrid::FilterNone},
        {"Mon. Dues", 1100, "MonthlyDues", true, false, ctlGrid::FilterNone},
        {"CCTV", 900, "CCTV", true, false, ctlGrid::FilterNone},
        {"Phone", 900, "TelBill", true, false, ctlGrid::FilterNone},
        {"Water", 850, "WaterBill", true, false, ctlGrid::FilterNone},
        {"Cable", 850, "CableBill", true, false, ctlGrid::FilterNone},
        {"Light", 1000, "LightBill", true, true, ctlGrid::FilterUnsigned},
        {"Watts", 800, "Watts", true, true, ctlGrid::FilterUnsigned},
        {"", 0, "HospNum", false, false, ctlGrid::FilterNone},
        {"", 0, "IDNum", false, false, ctlGrid::FilterNone},
        {"GoodWill", 1000, "GoodWill", true, true, ctlGrid::FilterUnsigned},
    };
    return list;
}

}  // namespace

void mnuElectric_Click() { ui().showModal(&frmQTNRentals::instance()); }

frmQTNRentals& frmQTNRentals::instance() {
    // The constructor is private, so the window is built by a lambda written inside this member,
    // which may reach it.
    return OneWindow<frmQTNRentals>([] { return new frmQTNRentals(); });
}

frmQTNRentals::frmQTNRentals() {
    setObjectName(QStringLiteral("frmQTNRentals"));
    setWindowTitle(QStringLiteral("Charge Electric Bill"));
    auto* layout = new QVBoxLayout(this);
    // The frame hands back the date pickers and the Generate button through its arguments. It has
    // to come before the connections below, since cmdGenerate is null until then.
    layout->addWidget(NewRentalPeriodFrame(this, dtpPeriod, cmdGenerate));

    auto* charges = new QGroupBox(QStringLiteral("Charges"), this);
    auto* chargesBox = new QVBoxLayout(charges);
    grdCharges = new ctlGrid(charges);
    grdCharges->setObjectName(QStringLiteral("grdCharges"));
    grdCharges->setMinimumHeight(300);
    chargesBox->addWidget(grdCharges);
    layout->addWidget(charges, 1);
    fltAssess = new QPushButton(QStringLiteral("&Assess Light Bill"), this);
    fltAssess->setObjectName(QStringLiteral("fltAssess"));
    auto* assessRow = new QHBoxLayout;
    assessRow->addStretch();
    assessRow->addWidget(fltAssess);
    layout->addLayout(assessRow);

    // In a QDialog a push button is auto-default unless told otherwise, so Enter pressed in
    // another field could start the assessment.
    fltAssess->setAutoDefault(false);
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { cmdGenerate_Click(); });
    connect(fltAssess, &QPushButton::clicked, this, [this] { fltAssess_Click(); });
    resize(1420, 520);

    // Assess and the frame close it; Esc leaves nothing.
    SetEscLeaves(this, EscLeaves::Not);
}

void frmQTNRentals::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    RunGuarded([this] {
        const QDate today = vb::Now().date();
        for (QDateEdit* picker : dtpPeriod) picker->setDate(today);
        InitializeGrid();
    });
}

void frmQTNRentals::closeEvent(QCloseEvent* event) {
    // Clearing the flag makes the next opening count as a first showing, with today's dates and a
    // fresh grid.
    m_loaded = false;
    QDialog::closeEvent(event);
}

void frmQTNRentals::InitializeGrid() { SetUpRentalList(grdCharges, columns()); }

void frmQTNRentals::LoadGridData() {
    FillRentalList(grdCharges, columns(),
                   "BILLING..sp_VELK_LoadAssessRental '" + RentalDay(dtpPeriod[0]) + "', '" + RentalDay(dtpPeriod[1]) + "'");
}

void frmQTNRentals::cmdGenerate_Click() {
    RunGuarded([this] {
        // Emptied before the load, so that a load that fails does not leave the rows of an earlier
        // period under the new dates.
        EmptyRentalList(grdCharges);
        LoadGridData();
    });
}

// Reads grid row r, counted from 1 because row 0 is the heading. The list has no miscellaneous or
// balance column, so those members of the row keep their initial values.
RentalChargeRow frmQTNRentals::ChargeRow(int r) const {
    RentalChargeRow row;
    row.hospNum = grdCharges->GetText(r, ColHospNum);
    row.idNum = grdCharges->GetText(r, ColIDNum);
    row.occupant = grdCharges->GetText(r, ColOccupant);
    row.refNum = grdCharges->GetText(r, ColRef);
    row.light = ToCurrency(grdCharges->GetText(r, ColLight));
    row.watts = ToCurrency(grdCharges->GetText(r, ColWatts)).toDouble();
    // Every figure cell was judged by its column's rule before the save reads it.
    row.goodWill = ToCurrency(grdCharges->GetText(r, ColGoodWill));
    return row;
}

void frmQTNRentals::fltAssess_Click() {
    if (!GridFiguresAccepted({grdCharges})) return;
    // The far-date question is reached only with an acceptable range. It is asked of the end date
    // because that is the date the statements are given.
    if (!DateRangeAccepted(dtpPeriod[0]->date(), dtpPeriod[1]->date()) || !FarDateConfirmed(dtpPeriod[1]->date(), QStringLiteral("The end date")))
        return;
    QStringList statements;
    for (int r = 1; r < grdCharges->Rows(); ++r) statements << LightBillStatements(ChargeRow(r), dtpPeriod[1]->date(), RentalUser());
    // A list with nothing to charge (empty, or every charge already made) records nothing:
    // saying it was saved would hide that nothing was.
    if (!RecordRentalRun(statements)) return;
    close();
}

}  // namespace ar
