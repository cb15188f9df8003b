/*
 * Shows the doctors of one admission in a grid, takes a payment, discount and withholding tax for
 * each, and hands the three totals to the batch allocation window. Opening fills the grid from the
 * signed-in user's work rows. Edits and applied percentages change only the grid, and the totals
 * are then worked out again into m_totals. Save checks the figures, writes the rows back in one
 * transaction and then hands the totals over. Cancel reads the stored rows again and hands over
 * their totals instead. The admission number must be set before the window is shown, because the
 * loading depends on it.
 */
#include "payments/frmBatchInvoiceProf.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "payments/BatchAllocation.h"
#include "payments/GridCells.h"
#include "payments/frmBatchAllocation.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/NumberBox.h"
#include "shell/Globals.h"
#include "shell/SignedInUser.h"
#include "shell/ModAmounts.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kMessage = QStringLiteral("MESSAGE");

// One entry per DoctorCol value, in the same order, since cells are addressed by those values. The
// true/false is the column's lock: the user types D%, W% and Payment, while Discount, WTax and
// both balances are locked. The first Balance is the fee before the deductions, the last what is
// left after them.
constexpr GridColumn kColumns[DoctorCol::Count] = {
    {"", 0, true, ctlGrid::FilterNone},
    {"Doctor ID", 700, true, ctlGrid::FilterNone},
    {"Doctor Name", 2500, true, ctlGrid::FilterNone},
    {"Balance", 1200, true, ctlGrid::FilterSigned},
    {"D%", 600, false, ctlGrid::FilterUnsigned},
    {"W%", 600, false, ctlGrid::FilterUnsigned},
    {"Payment", 1200, false, ctlGrid::FilterUnsigned},
    {"Discount", 1200, true, ctlGrid::FilterUnsigned},
    {"WTax", 1200, true, ctlGrid::FilterUnsigned},
    {"Balance", 1200, true, ctlGrid::FilterSigned},
};

}  // namespace

frmBatchInvoiceProf& frmBatchInvoiceProf::instance() {
    return OneWindow<frmBatchInvoiceProf>([] { return new frmBatchInvoiceProf; });
}

frmBatchInvoiceProf* frmBatchInvoiceProf::existing() { return WindowSlot<frmBatchInvoiceProf>().data(); }

frmBatchInvoiceProf::frmBatchInvoiceProf() {
    setObjectName(QStringLiteral("frmBatchInvoiceProf"));
    setWindowTitle(QStringLiteral("Professional Fee"));

    lblIDNum = new QLabel;
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    lblPxName = new QLabel;
    lblPxName->setObjectName(QStringLiteral("lblPxName"));
    auto* patient = new QGridLayout;
    AddLabelledField(patient, 0, 0, QStringLiteral("Admission #:"), lblIDNum);
    AddLabelledField(patient, 1, 0, QStringLiteral("Patient Name:"), lblPxName);

    const PercentageFrame percentages = NewPercentageFrame(this);
    QGroupBox* parameters = percentages.frame;
    txtDiscount = percentages.txtDiscount;
    txtWtax = percentages.txtWtax;
    chkNetAmount = percentages.chkNetAmount;
    cmdApply = percentages.cmdApply;

    grdProf = new ctlGrid;
    grdProf->setObjectName(QStringLiteral("grdProf"));

    lblTotalDeduction = NewAmountLabel(QStringLiteral("lblTotalDeduction"));
    lblDiscount = NewAmountLabel(QStringLiteral("lblDiscount"));
    lblWTax = NewAmountLabel(QStringLiteral("lblWTax"));
    auto* totals = new QGridLayout;
    AddLabelledField(totals, 0, 0, QStringLiteral("Payment:"), lblTotalDeduction);
    AddLabelledField(totals, 0, 2, QStringLiteral("Discount:"), lblDiscount);
    AddLabelledField(totals, 0, 4, QStringLiteral("WTax:"), lblWTax);

    auto* buttons = new QHBoxLayout;
    // The list follows the order of the captions, so index 0 is Cancel and index 1 is Save;
    // reordering the captions means changing the indexes below.
    const QList<QPushButton*> commands =
        AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&Cancel"), QStringLiteral("&Save")});
    cmdCancel = commands[0];
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdSave = commands[1];
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Qt makes push buttons in a dialog auto-default, so without this Enter in a percentage box
    // could press one of them.
    for (QPushButton* b : {cmdApply, cmdCancel, cmdSave}) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(patient);
    layout->addWidget(parameters);
    layout->addWidget(grdProf, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    resize(900, 480);

    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(grdProf, &ctlGrid::EnterCell, this, [this](bool&) { recomputeWhileEditing(); });
    // A figure entered counts at once, also in the last doctor's row, where no cell follows.
    connect(grdProf, &ctlGrid::AfterValidate, this, [this] { recomputeWhileEditing(); });
    connect(grdProf, &ctlGrid::LostFocus, this, [this] { recomputeWhileEditing(); });
}

void frmBatchInvoiceProf::PxName(const QString& value) { lblPxName->setText(value); }

void frmBatchInvoiceProf::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The setup runs once per opening; done() clears m_loaded so that the next opening loads
    // afresh.
    if (!FirstShowing(event, m_loaded)) return;
    // Stays false until handBack succeeds, so totals from an earlier opening are not taken for
    // this one's.
    m_handedBack = false;
    lblIDNum->setText(m_idNum);
    // Starting values for an admission without doctors; LoadList overwrites them when it finds
    // rows.
    txtDiscount->setText(QStringLiteral("0"));
    txtWtax->setText(QStringLiteral("0"));
    InitGrid();
    try {
        LoadList();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical, kMessage);
    }
}

void frmBatchInvoiceProf::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

void frmBatchInvoiceProf::InitGrid() {
    LayOutGrid(*grdProf, kColumns, DoctorCol::Count);
    // One line per doctor of the admission: moving on past the last adds none.
    grdProf->SetFixedRows(true);
    // The site that types the tax and the balance itself.
    if (gClientName == QLatin1String("TOBEX"))
        for (int c : {int(DoctorCol::Tax), int(DoctorCol::Left)}) grdProf->SetColumnLock(c, false);
}

// Reads the work rows of m_idNum into the grid from row 1 and refreshes the totals. It runs on
// opening and again on Cancel; a failing statement is left to the caller to catch and show.
void frmBatchInvoiceProf::LoadList() {
    Recordset rs = SQLConnection()->Execute(BatchSql::LoadDoctors(SignedInEmployeeCode(), m_idNum));
    GridCells cells(*grdProf);
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        ++n;
        // Row 0 holds the headings, so doctor n needs at least n + 1 rows: with Rows() at 2, the
        // second doctor makes it 3.
        if (n >= grdProf->Rows()) grdProf->SetRows(grdProf->Rows() + 1);
        BatchDoctor d{FieldText(rs, "ItemID"), FieldText(rs, "DoctorName"), FieldAmount(rs, "MedFee"), FieldAmount(rs, "FP"),
                      FieldAmount(rs, "FD"),   FieldAmount(rs, "DiscPer"),  FieldAmount(rs, "WTPer"),  FieldAmount(rs, "ProfTax")};
        WriteBatchDoctor(cells, n, d);
        // The window has one set of percentages and one net-amount tick for all doctors, so the
        // last row read decides what they show.
        txtDiscount->setText(d.DiscPer.toString());
        txtWtax->setText(d.WTPer.toString());
        chkNetAmount->setChecked(FieldAmount(rs, "NetAmount") == Currency(1.0));
    }
    rs.Close();
    // Must follow the loop, because the totals depend on the net-amount tick set in it.
    GetTotalDeduction();
}

void frmBatchInvoiceProf::GetTotalDeduction() {
    GridCells cells(*grdProf);
    // Kept in m_totals as well as shown, because the range check and the hand-over use these
    // values and not the label texts.
    m_totals = GetDoctorTotals(cells, chkNetAmount->isChecked());
    lblTotalDeduction->setText(BatchAmountText(m_totals.Payment));
    lblDiscount->setText(BatchAmountText(m_totals.Discount));
    lblWTax->setText(BatchAmountText(m_totals.Tax));
}

void frmBatchInvoiceProf::recomputeWhileEditing() {
    // The columns before D% hold no deduction, and a row without a doctor adds nothing, so neither
    // needs a recount.
    if (BatchDoctorListed(GridCells(*grdProf), grdProf->Row()) && grdProf->Col() >= DoctorCol::DiscountPct)
        GetTotalDeduction();
}

// Names every doctor whose deductions exceed the fee, one message each, rather than stopping at
// the first; true when there are none.
bool frmBatchInvoiceProf::ValidateDeductions() {
    GridCells cells(*grdProf);
    const QStringList over = DoctorsOverBalance(cells);
    for (const QString& name : over)
        ui().MsgBox("Please check your entries for doctor " + name + ". Total deduction is greater than the professional fee.",
                    vbCritical, kMessage);
    return over.isEmpty();
}

void frmBatchInvoiceProf::cmdApply_Click() {
    // A box that does not hold an acceptable number stops the command before any row is changed.
    if (!NumberBoxAccepts(txtDiscount) || !NumberBoxAccepts(txtWtax)) return;
    GridCells cells(*grdProf);
    ApplyDoctorPercentages(cells, txtDiscount->text(), txtWtax->text(), chkNetAmount->isChecked());
    GetTotalDeduction();
}

// Judges the grid together with m_totals, so GetTotalDeduction must have run since the last
// change.
bool frmBatchInvoiceProf::figuresFitMoney() {
    GridCells cells(*grdProf);
    const QString beyond = DoctorFiguresRefusal(cells, m_totals);
    if (beyond.isEmpty()) return true;
    ui().MsgBox(beyond, vbCritical, kMessage);
    return false;
}

// Passes the totals on and marks them as handed back; when a figure is out of range it tells the
// user, leaves the batch window's totals alone and returns false.
bool frmBatchInvoiceProf::handBack() {
    if (!figuresFitMoney()) return false;
    frmBatchAllocation& batch = frmBatchAllocation::instance();
    // The cast narrows the total to 64-bit units, which is why the range check comes first.
    batch.FP(Currency::fromUnits(qint64(m_totals.Payment)));
    batch.FD(Currency::fromUnits(qint64(m_totals.Discount)));
    batch.ProfTax(Currency::fromUnits(qint64(m_totals.Tax)));
    m_handedBack = true;
    return true;
}

void frmBatchInvoiceProf::cmdSave_Click() {
    // The figures as they would be written and handed back: each doctor's and the totals
    // must fit money's range before anything is written, told naming the doctor (a discount
    // or tax worked out from a percentage too). Then every cell is a figure its column's
    // rule takes, before the deductions are weighed against the fees.
    GetTotalDeduction();
    if (!figuresFitMoney() || !GridFiguresAccepted({grdProf}) || !ValidateDeductions()) return;
    // All statements are built before the transaction opens, so it covers only the writes.
    QStringList updates;
    const QString user = SignedInEmployeeCode();
    GridCells listed(*grdProf);
    for (int r = 1; r < grdProf->Rows(); ++r) {
        if (!BatchDoctorListed(listed, r)) continue;
        const auto amount = [&](int col) { return ToCurrency(grdProf->GetText(r, col)); };
        BatchDoctor d;
        d.ItemID = grdProf->GetText(r, DoctorCol::DoctorID);
        d.FP = amount(DoctorCol::Payment);
        d.FD = amount(DoctorCol::Discount);
        d.ProfTax = amount(DoctorCol::Tax);
        d.DiscPer = amount(DoctorCol::DiscountPct);
        d.WTPer = amount(DoctorCol::TaxPct);
        // Each doctor's row gets the same net-amount tick, which is why LoadList can take it from
        // whichever row comes last.
        updates << BatchSql::UpdateDoctor(user, lblIDNum->text(), d, chkNetAmount->isChecked());
    }
    try {
        // The doctors are saved together or not at all: if the third of three updates fails, the
        // first two are undone.
        accounts::InTransaction([&](Connection& db) {
            for (const QString& sql : updates) db.Execute(sql);
        });
    } catch (const std::exception& e) {
        // Nothing was kept: the batch row keeps its figures and the user may try again.
        ui().MsgBox(ErrorDescription(e), vbCritical, kMessage);
        return;
    }
    // Handed over only after the commit, so the batch window never receives totals that were not
    // stored.
    if (handBack()) accept();
}

void frmBatchInvoiceProf::cmdCancel_Click() {
    txtDiscount->setText(QStringLiteral("0"));
    txtWtax->setText(QStringLiteral("0"));
    try {
        // Replaces unsaved typing, in the grid and in m_totals. With a stored payment of 500 and
        // 800 typed over it, Cancel hands back 500.
        LoadList();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical, kMessage);
        // The window stays open when the reload fails, since the totals at hand could still
        // include unsaved figures.
        return;
    }
    // Work rows whose totals money cannot hold are told and not handed back: the batch
    // row keeps its figures.
    handBack();
    reject();
}

}  // namespace ar
