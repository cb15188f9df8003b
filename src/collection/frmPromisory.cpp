// The promissory note: its controls, its loading and its entry rules.
#include "frmPromisory.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "platform/components/clsBilling.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/DatePicker.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/NumberBox.h"
#include "shell/TextBox.h"
#include "shell/ctlGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ar {

using accounts::Literal;

namespace {

// Builds the promissory note dialog, fills it at each opening and keeps its dependent boxes in
// step while the clerk works. The widgets are made once by the constructor; Form_Load then runs at
// the first showing after each close, clears everything, sets what differs by site and loads the
// note, the current bill's figures and the doctors. The texts of the amount boxes go to m_amounts,
// which answers through ShowAmount. The maker grid works through the shared CoMakerDetails: a
// look-up fills it first, and FillMakerRow then copies it into a row.
constexpr int kMakerRows = 6;
// Row 0 holds the headings, so six rows leave rows 1 to 5 for the five codes LoadMakerGrid reads.
// Column 0 has no heading and no width, which makes column 1, the code, the first one seen.
constexpr int kMakerCols = 10;

struct MakerColumn {
    const char* heading;
    int width;
};

// The order from NAME to REMARKS is the order of the array in FillMakerRow, which fills column 2
// from its first entry. A column moved or added here must be moved or added there as well.
const MakerColumn kMakerColumns[kMakerCols] = {
    {"", 0},
    {"ID", 1500},
    {"NAME", 3000},
    {"ADDRESS", 3000},
    {"TEL. NO.", 1500},
    {"RELATIONSHIP", 1500},
    {"EMPLOYER", 3000},
    {"EMPLOYER'S ADDRESS", 3000},
    {"EMPLOYER'S TEL. NO.", 1500},
    {"REMARKS", 4000},
};

// A stored amount or rate as the loader shows it: its plain text, "0" for a null.
QString storedNumber(const Recordset& rs, const QString& column) {
    const QVariant value = rs.Fields(column);
    if (value.isNull() || !value.isValid()) return QStringLiteral("0");
    return vb::Trim(vb::CStr(value));
}

// A stored value as it comes: its text, empty for a null.
QString storedText(const Recordset& rs, const QString& column) {
    const QVariant value = rs.Fields(column);
    // Unlike storedNumber, a null leaves the box empty, so an amount that was never entered does
    // not come back as a zero.
    if (value.isNull() || !value.isValid()) return {};
    return vb::CStr(value);
}

// A stored date, or `fallback` when the column is empty or null.
QDate storedDate(const Recordset& rs, const QString& column, const QDate& fallback) {
    const QVariant value = rs.Fields(column);
    // CDate is reached only by a value IsDate accepts. Text that is no date therefore gives the
    // fallback too, not just a null or blank column.
    if (value.isNull() || !value.isValid() || vb::Trim(value.toString()).isEmpty() || !vb::IsDate(value)) return fallback;
    return vb::CDate(value).date();
}

}  // namespace

frmPromisory& frmPromisory::instance() {
    // The constructor is private; this lambda, written inside a member, is what lets OneWindow
    // create the window.
    return OneWindow<frmPromisory>([] { return new frmPromisory; });
}

// No factory is passed here, so unlike instance() this cannot create the window, and callers have
// to allow for null.
frmPromisory* frmPromisory::existing() { return WindowSlot<frmPromisory>().data(); }

// m_amountBoxes is declared after m_amounts and is filled only by buildWindow, so the callback
// must not be run while m_amounts is being constructed.
frmPromisory::frmPromisory() : m_amounts([this](NoteBox box, const QString& text) { ShowAmount(box, text); }) {
    setObjectName(QStringLiteral("frmPromisory"));
    setWindowTitle(QStringLiteral("Promissory Note"));
    buildWindow();
}

QLineEdit* frmPromisory::amountBox(const QString& name, NoteBox box) {
    QLineEdit* edit = NewLineEdit(this, name);
    // The NoteBox value is the index. The array has nine places and nine boxes are made through
    // this method, so a further NoteBox needs a larger array.
    m_amountBoxes[size_t(box)] = edit;
    // textChanged fires for setText as well as for typing, so loading a note passes through
    // m_amounts just as the clerk's keys do.
    connect(edit, &QLineEdit::textChanged, this, [this, box](const QString& text) { m_amounts.SetText(box, text); });
    return edit;
}

void frmPromisory::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewTitleLabel(QStringLiteral("Promissory Note"), this));

    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    // The note.
    auto* note = new QGridLayout;
    txtPN = NewLineEdit(this, QStringLiteral("txtPN"), 8);
    dtpNoticeDate = NewDatePicker(this, QStringLiteral("dtpNoticeDate"));
    dtpDueDate = NewDatePicker(this, QStringLiteral("dtpDueDate"));
    txtCollateral = NewLineEdit(this, QStringLiteral("txtCollateral"), 200);
    txtTermofPayment = NewLineEdit(this, QStringLiteral("txtTermofPayment"), 100);
    txtRemarks = new QTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    // Pasted text loses its formatting, in keeping with the loader, which puts the remarks in as
    // plain text.
    txtRemarks->setAcceptRichText(false);
    txtRemarks->setFixedHeight(60);
    // The limit is asked of the Remarks column itself, so it need not be kept in step here by
    // hand.
    LimitBoxLength(txtRemarks, ColumnLength(QStringLiteral("Billing..tbVelkPromisory"), QStringLiteral("Remarks")));
    cboMD = new QComboBox(this);
    cboMD->setObjectName(QStringLiteral("cboMD"));
    AddLabelledField(note, 0, 0, QStringLiteral("PN Number"), txtPN);
    AddLabelledField(note, 1, 0, QStringLiteral("Notice Date"), dtpNoticeDate);
    AddLabelledField(note, 2, 0, QStringLiteral("Due Date"), dtpDueDate);
    AddLabelledField(note, 3, 0, QStringLiteral("Collateral"), txtCollateral);
    AddLabelledField(note, 4, 0, QStringLiteral("Terms"), txtTermofPayment);
    AddLabelledField(note, 5, 0, QStringLiteral("Remarks"), txtRemarks);
    AddLabelledField(note, 6, 0, QStringLiteral("MD"), cboMD);
    top->addLayout(note);

    // The amounts.
    auto* amounts = new QGridLayout;
    txtARBalance = amountBox(QStringLiteral("txtARBalance"), NoteBox::ARBalance);
    txtTotal = amountBox(QStringLiteral("txtTotal"), NoteBox::Total);
    txtPF = amountBox(QStringLiteral("txtPF"), NoteBox::PF);
    txtAmount = amountBox(QStringLiteral("txtAmount"), NoteBox::Amount);
    // The rate is made without amountBox: it has no NoteBox, and changing it does not reach
    // m_amounts.
    txtInterestRate = NewLineEdit(this, QStringLiteral("txtInterestRate"));
    AddLabelledField(amounts, 0, 0, QStringLiteral("AR Balance"), txtARBalance);
    AddLabelledField(amounts, 1, 0, QStringLiteral("Total Hosp"), txtTotal);
    AddLabelledField(amounts, 2, 0, QStringLiteral("PF"), txtPF);
    AddLabelledField(amounts, 3, 0, QStringLiteral("Amount Due"), txtAmount);
    AddLabelledField(amounts, 4, 0, QStringLiteral("Interest Rate"), txtInterestRate);

    FrameDeductions = new QGroupBox(QStringLiteral("Deductions"), this);
    FrameDeductions->setObjectName(QStringLiteral("FrameDeductions"));
    auto* deductions = new QGridLayout(FrameDeductions);
    txtLOA = amountBox(QStringLiteral("txtLOA"), NoteBox::LOA);
    txtLOAPF = amountBox(QStringLiteral("txtLOAPF"), NoteBox::LOAPF);
    txtCreditCard = amountBox(QStringLiteral("txtCreditCard"), NoteBox::CreditCard);
    txtMBF = amountBox(QStringLiteral("txtMBF"), NoteBox::MBF);
    txtDeduction = amountBox(QStringLiteral("txtDeduction"), NoteBox::Deduction);
    AddLabelledField(deductions, 0, 0, QStringLiteral("LOA HB"), txtLOA);
    AddLabelledField(deductions, 1, 0, QStringLiteral("LOA PF"), txtLOAPF);
    AddLabelledField(deductions, 2, 0, QStringLiteral("Credit Card"), txtCreditCard);
    AddLabelledField(deductions, 3, 0, QStringLiteral("MBF"), txtMBF);
    AddLabelledField(deductions, 4, 0, QStringLiteral("Total"), txtDeduction);
    amounts->addWidget(FrameDeductions, 5, 0, 1, 2);

    FrameGuarantees = new QGroupBox(QStringLiteral("Guarantees"), this);
    FrameGuarantees->setObjectName(QStringLiteral("FrameGuarantees"));
    auto* guarantees = new QGridLayout(FrameGuarantees);
    txtGuarantee1 = NewLineEdit(this, QStringLiteral("txtGuarantee1"));
    txtGuarantee2 = NewLineEdit(this, QStringLiteral("txtGuarantee2"));
    txtGuarantee3 = NewLineEdit(this, QStringLiteral("txtGuarantee3"));
    txtGuarantee4 = NewLineEdit(this, QStringLiteral("txtGuarantee4"));
    txtGuaranteeTotal = NewLineEdit(this, QStringLiteral("txtGuaranteeTotal"));
    // The total is only ever written by the window, through RefreshGuaranteeTotal and the clearing
    // at opening.
    txtGuaranteeTotal->setReadOnly(true);
    AddLabelledField(guarantees, 0, 0, QStringLiteral("PCSO"), txtGuarantee1);
    AddLabelledField(guarantees, 1, 0, QStringLiteral("DSWD"), txtGuarantee2);
    AddLabelledField(guarantees, 2, 0, QStringLiteral("City Government"), txtGuarantee3);
    AddLabelledField(guarantees, 3, 0, QStringLiteral("HMO/Company"), txtGuarantee4);
    AddLabelledField(guarantees, 4, 0, QStringLiteral("Total"), txtGuaranteeTotal);
    amounts->addWidget(FrameGuarantees, 6, 0, 1, 2);
    // Form_Load decides by site whether this frame or the deductions are seen; the hiding here
    // only sets the starting state.
    FrameGuarantees->hide();
    top->addLayout(amounts);

    auto* right = new QVBoxLayout;
    FrameStaff = new QGroupBox(QStringLiteral("Hospital Employees"), this);
    FrameStaff->setObjectName(QStringLiteral("FrameStaff"));
    auto* staff = new QGridLayout(FrameStaff);
    txtApprovedBy = NewLineEdit(this, QStringLiteral("txtApprovedBy"), 100);
    txtAdmitting = NewLineEdit(this, QStringLiteral("txtAdmitting"), 100);
    txtBilling = NewLineEdit(this, QStringLiteral("txtBilling"), 100);
    txtAR = NewLineEdit(this, QStringLiteral("txtAR"), 100);
    staff->addWidget(new QLabel(QStringLiteral("Approved By")), 0, 0);
    staff->addWidget(txtApprovedBy, 0, 1);
    // The three staff labels are made without text because Form_Load gives them their captions,
    // which differ by site.
    lblAdmitting = new QLabel(this);
    lblAdmitting->setObjectName(QStringLiteral("lblAdmitting"));
    staff->addWidget(lblAdmitting, 1, 0);
    staff->addWidget(txtAdmitting, 1, 1);
    lblBilling = new QLabel(this);
    lblBilling->setObjectName(QStringLiteral("lblBilling"));
    staff->addWidget(lblBilling, 2, 0);
    staff->addWidget(txtBilling, 2, 1);
    lblAR = new QLabel(this);
    lblAR->setObjectName(QStringLiteral("lblAR"));
    staff->addWidget(lblAR, 3, 0);
    staff->addWidget(txtAR, 3, 1);
    right->addWidget(FrameStaff);

    FrameCollateral = new QGroupBox(this);
    FrameCollateral->setObjectName(QStringLiteral("FrameCollateral"));
    auto* collateral = new QVBoxLayout(FrameCollateral);
    // Each check box is put into the collateral frame's layout, so hiding the frame hides all five
    // with it.
    const auto check = [this, collateral](const QString& name, const QString& caption) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(name);
        collateral->addWidget(box);
        return box;
    };
    chkTCT = check(QStringLiteral("chkTCT"), QStringLiteral("TCT"));
    chkRCM = check(QStringLiteral("chkRCM"), QStringLiteral("RCM"));
    chkCHM = check(QStringLiteral("chkCHM"), QStringLiteral("CHM"));
    chkPostDated = check(QStringLiteral("chkPostDated"), QStringLiteral("POSTDATED CHECKS"));
    chkOthers = check(QStringLiteral("chkOthers"), QStringLiteral("OTHERS"));
    FrameCollateral->hide();
    right->addWidget(FrameCollateral);

    FrameAdditionals = new QGroupBox(QStringLiteral("ADDITIONAL(S)"), this);
    FrameAdditionals->setObjectName(QStringLiteral("FrameAdditionals"));
    auto* additionals = new QGridLayout(FrameAdditionals);
    // The third name is spelled with a small v, so the names are listed instead of being built
    // from the index as the txtAdd names are. Qt compares object names by case, so a look-up by
    // name depends on this spelling.
    static const char* const valueNames[6] = {"txtAddVal1", "txtAddVal2", "txtAddval3", "txtAddVal4", "txtAddVal5", "txtAddVal6"};
    for (int i = 0; i < 6; ++i) {
        txtAdd[size_t(i)] = NewLineEdit(this, QStringLiteral("txtAdd%1").arg(i + 1), 100);
        // Where the site keeps the values as texts, they are saved as typed.
        txtAddVal[size_t(i)] = NewLineEdit(this, QString::fromLatin1(valueNames[i]), 50);
        additionals->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1)), i, 0);
        additionals->addWidget(txtAdd[size_t(i)], i, 1);
        additionals->addWidget(txtAddVal[size_t(i)], i, 2);
    }
    FrameAdditionals->hide();
    right->addWidget(FrameAdditionals);
    right->addStretch();
    top->addLayout(right);

    auto* schedule = new QGroupBox(QStringLiteral("Schedule of Payment"), this);
    schedule->setObjectName(QStringLiteral("FrameSchedule"));
    auto* lines = new QGridLayout(schedule);
    lines->addWidget(new QLabel(QStringLiteral("Description")), 0, 0);
    lines->addWidget(new QLabel(QStringLiteral("Amount")), 0, 1);
    lines->addWidget(new QLabel(QStringLiteral("Date")), 0, 2);
    // Grid row 0 holds the headings, so payment i stands in row i + 1. The object names count
    // differently: the first payment has txtDescription_0 and txtSAmount_0 but txtSDate1.
    for (int i = 0; i < 7; ++i) {
        txtDescription[size_t(i)] = NewLineEdit(this, QStringLiteral("txtDescription_%1").arg(i), 100);
        txtSAmount[size_t(i)] = NewLineEdit(this, QStringLiteral("txtSAmount_%1").arg(i));
        MakeNumberBox(txtSAmount[size_t(i)], QStringLiteral("Payment %1 Amount").arg(i + 1), AmountCellRule());
        txtSDate[size_t(i)] = NewDatePicker(this, QStringLiteral("txtSDate%1").arg(i + 1));
        lines->addWidget(txtDescription[size_t(i)], i + 1, 0);
        lines->addWidget(txtSAmount[size_t(i)], i + 1, 1);
        lines->addWidget(txtSDate[size_t(i)], i + 1, 2);
    }
    layout->addWidget(schedule);

    auto* makers = new QGroupBox(QStringLiteral("MAKER"), this);
    makers->setObjectName(QStringLiteral("FrameMaker"));
    auto* makerLayout = new QVBoxLayout(makers);
    grdMaker = new ctlGrid(makers);
    grdMaker->setObjectName(QStringLiteral("grdMaker"));
    grdMaker->setMinimumHeight(150);
    makerLayout->addWidget(grdMaker);
    layout->addWidget(makers);

    auto* buttons = new QHBoxLayout;
    // The order of the captions is the index handed to cmdOptions_Click, so moving a caption
    // changes what its click runs.
    const QList<QPushButton*> row =
        AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&Save/Print"), QStringLiteral("&Cancel"), QStringLiteral("&Reprint")});
    for (int i = 0; i < 3; ++i) {
        cmdOptions[size_t(i)] = row[i];
        // In a QDialog, Enter pressed in a line edit clicks an auto-default button. Enter moves to
        // the next box here, so without this line it could also set off a button.
        cmdOptions[size_t(i)]->setAutoDefault(false);
        // The index is captured by value; a reference to the loop variable would no longer be
        // valid when the click comes.
        connect(cmdOptions[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    layout->addLayout(buttons);

    // Keys: Enter moves on, no apostrophe, letters in capitals; the amount boxes take digits
    // and points only, and the note number digits only, since the next number is computed
    // from the stored ones as whole numbers.
    KeyRules window;
    window.enterMovesOn = true;
    window.refuseApostrophe = true;
    window.upperCase = true;
    InstallKeyFilter(this, window);
    KeyRules numeric;
    numeric.allowedChars = QStringLiteral("1234567890.");
    for (QLineEdit* box : {txtAmount, txtTotal, txtPF, txtLOA, txtLOAPF, txtCreditCard, txtMBF, txtDeduction, txtGuarantee1,
                           txtGuarantee2, txtGuarantee3, txtGuarantee4})
        InstallKeyFilter(box, numeric);
    for (QLineEdit* box : txtAddVal) InstallKeyFilter(box, numeric);
    // Every number of the note is checked before the save: a number, and one its money (or
    // the rate's) column holds. The boxes the window computes may come out below zero while
    // the clerk works (the save then refuses what no note may be: NoteFiguresHold); a
    // deduction or a guarantee the clerk types never may. An amount is kept to the centavo,
    // as the note shows and prints it: a third decimal is refused, so that what is saved and
    // added up is what was shown. The boxes take every key (MakeNumberBox): the key filter
    // leaves them whole, so "12/31/9999" is refused as it stands rather than read 12319999.
    NumberRule computed = AmountCellRule();
    computed.negativeAllowed = true;
    const std::pair<QLineEdit*, const char*> computedFields[] = {
        {txtARBalance, "AR Balance"}, {txtTotal, "Total Hosp"}, {txtPF, "PF"}, {txtAmount, "Amount Due"}, {txtDeduction, "Total Deductions"}};
    for (const auto& [box, field] : computedFields) MakeNumberBox(box, QString::fromLatin1(field), computed);
    const std::pair<QLineEdit*, const char*> typedFields[] = {
        {txtLOA, "LOA HB"}, {txtLOAPF, "LOA PF"}, {txtCreditCard, "Credit Card"}, {txtMBF, "MBF"},
        {txtGuarantee1, "PCSO"}, {txtGuarantee2, "DSWD"}, {txtGuarantee3, "City Government"}, {txtGuarantee4, "HMO/Company"}};
    for (const auto& [box, field] : typedFields) MakeNumberBox(box, QString::fromLatin1(field), AmountCellRule());
    // The additional values share the rule of the computed boxes, so a value below zero is
    // accepted here, unlike in the typed deductions and guarantees.
    for (size_t i = 0; i < txtAddVal.size(); ++i) MakeNumberBox(txtAddVal[i], QStringLiteral("Additional Value %1").arg(i + 1), computed);
    MakeNumberBox(txtInterestRate, QStringLiteral("Interest Rate"), PercentRule());
    KeyRules digits;
    digits.allowedChars = DigitChars();
    InstallKeyFilter(txtPN, digits);

    // The guarantee total follows every change of a guarantee.
    for (QLineEdit* box : {txtGuarantee1, txtGuarantee2, txtGuarantee3, txtGuarantee4})
        connect(box, &QLineEdit::textChanged, this, [this] { RefreshGuaranteeTotal(); });

    m_checks = new FocusLeaveChecks(this);
    // A check answers true when the box may be left as it is, and shows its own message before it
    // answers false.
    m_checks->add(txtAmount, [this] {
        if (IsTypedNumber(txtAmount->text())) return true;
        ui().MsgBox(QStringLiteral("Please enter a valid amount"), vbInformation);
        return false;
    });
    // Only an empty number is stopped here; what characters the box takes is the business of the
    // key filter above.
    m_checks->add(txtPN, [this] {
        if (!txtPN->text().isEmpty()) return true;
        ui().MsgBox(QStringLiteral("Please enter PN Number"), vbInformation);
        return false;
    });

    connect(grdMaker, &ctlGrid::Browse, this, [this] { grdMaker_Browse(); });
    // The handler answers by writing to the grid's own bool, so it must run inside the signal. A
    // queued call would come after the grid had read the answer, with a reference that no longer
    // holds.
    connect(grdMaker, &ctlGrid::ValidateEntry, this, [this](bool& cancel) { grdMaker_ValidateEntry(cancel); }, Qt::DirectConnection);
    connect(grdMaker, &ctlGrid::AfterValidate, this, [this] { grdMaker_AfterValidate(); });
    SetupMakerGrid();
}

void frmPromisory::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt also sends a show event when a minimised window is restored. With m_loaded the load is
    // limited to the first showing, so what the clerk has typed is not replaced by the stored
    // note.
    if (!FirstShowing(event, m_loaded)) return;
    // The load empties the note number and the amount before filling them again. With the focus
    // checks suspended, that passing state does not bring up their messages.
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmPromisory::done(int result) {
    // Both accept() and reject() end in done(), so clearing the flag here makes the next opening
    // load afresh, whichever way the window was closed.
    m_loaded = false;
    QDialog::done(result);
}

void frmPromisory::ShowAmount(NoteBox box, const QString& text) {
    QLineEdit* edit = m_amountBoxes[size_t(box)];
    // The comparison matters for the box being typed in: setText moves the cursor to the end and
    // drops the undo history even when the text is the same. It also lets the exchange between the
    // box and m_amounts come to rest.
    if (edit && edit->text() != text) edit->setText(text);
}

// The total is worked out from the four texts as they stand, not by adjusting the earlier total,
// so the order in which the boxes change does not matter.
void frmPromisory::RefreshGuaranteeTotal() {
    txtGuaranteeTotal->setText(
        GuaranteeTotalText(txtGuarantee1->text(), txtGuarantee2->text(), txtGuarantee3->text(), txtGuarantee4->text()));
}

// ---------------------------------------------------------------------------------------
// Opening

void frmPromisory::ClearControls() {
    // Each opening starts from the window as designed, not from the last note shown.
    m_amounts.Clear();
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        // The search goes through all levels of children, so it also finds line edits that belong
        // to the grid or to another window opened from this one; those are left alone.
        if (grdMaker->isAncestorOf(box) || box->window() != this) continue;
        box->clear();
    }
    // This has to follow the loop, which has just emptied the rate along with the other boxes. A
    // new note thus starts at a rate of 0, not at an empty one.
    txtInterestRate->setText(QStringLiteral("0"));
    txtRemarks->clear();
    cboMD->clear();
    for (QCheckBox* box : {chkTCT, chkRCM, chkCHM, chkPostDated, chkOthers}) box->setCheckState(Qt::Unchecked);
    // The loop above also reaches the line edit inside each date box, so the dates are set after
    // it.
    const QDate today = ServerToday();
    dtpNoticeDate->setDate(today);
    dtpDueDate->setDate(today);
    for (QDateEdit* date : txtSDate) date->setDate(today);
    SetupMakerGrid();
    // SetupMakerGrid rewrites only the heading row, so the cells of the last note have to be
    // emptied here. The loop starts at row 1 to keep the headings.
    for (int row = 1; row < grdMaker->Rows(); ++row)
        for (int col = 1; col < kMakerCols; ++col) grdMaker->SetText(row, col, QString());
}

void frmPromisory::Form_Load() {
    // Clearing comes first because the later steps do not write every control: a new note, for
    // example, gets no staff names, remarks or makers from LoadPromisory.
    ClearControls();
    // The site is compared exactly, by case as well; any name not listed gets the general captions
    // and the deductions frame.
    const bool zkp = gClientName == QLatin1String("ZKP");
    lblAdmitting->setText(zkp ? QStringLiteral("P.N. IN CHARGE") : QStringLiteral("Admitting"));
    lblAR->setText(zkp ? QStringLiteral("ACCOUNTANT") : QStringLiteral("A / R "));
    lblBilling->setText(zkp ? QStringLiteral("ADMIN. ASST.") : QStringLiteral("Billing"));
    FrameCollateral->setVisible(gClientName == QLatin1String("YQRT"));
    const bool caloz = gClientName == QLatin1String("CALOZ");
    // The two frames are opposites: CALOZ sees the guarantees and every other site the deductions,
    // never both.
    FrameDeductions->setVisible(!caloz);
    FrameGuarantees->setVisible(caloz);
    // This must stand before LoadPromisory, which shows the frame again at the two sites that use
    // it.
    FrameAdditionals->hide();
    LoadPromisory();
    LoadDoctorList();
    SetupMakerGrid();
}

// Loads the stored note or proposes a new number, then writes the figures of the bill over the
// balance, the hospital bill, the fees and the amount due in both cases. The stored Amount,
// HospBill and ProfFee are therefore not what the clerk finally sees, while the stored LOA PF is
// still in its box when the amount due is worked out.
void frmPromisory::LoadPromisory() {
    Connection& db = *SQLConnection();
    // These are the same two sites for which LoadStoredNote reads the Additional and
    // AdditionalValue columns; the two conditions belong together.
    if (gClientName == QLatin1String("DEFAULT") || gClientName == QLatin1String("RVW")) FrameAdditionals->show();
    const QString load = "Billing..sp_VELK_LoadPromisory " + Literal(AdmissionNumber);
    const Recordset stored = db.Execute(load);
    const QDate today = ServerToday();
    if (!stored.Eof()) {
        LoadStoredNote(stored);
        LoadMakerGrid();
    } else {
        QString number = QStringLiteral("00000001");
        // The numbers are stored as padded text, so they are converted before the maximum is
        // taken. With 00000041 as the highest, the query gives 42 and the box shows 00000042.
        Recordset rs = db.Execute(QStringLiteral("Select Max(Convert(Int, PnNumber )) + 1 as PnNumber From Billing..tbVelkPromisory"));
        if (!rs.Eof()) {
            const QVariant next = rs.Fields(QStringLiteral("PnNumber"));
            QString fill = QStringLiteral("0");
            // Max over an empty table still returns one row, holding null. It is this test, not
            // the one for Eof, that leaves 00000001 for the very first note.
            if (!next.isNull() && next.isValid()) number = PadOrCut(vb::Trim(vb::CStr(next)), fill, 8);
        }
        txtPN->setText(number);
        dtpDueDate->setDate(today);
        dtpNoticeDate->setDate(today);
        for (QDateEdit* date : txtSDate) date->setDate(today);
        SetupMakerGrid();
    }

    // The receivable balance, the hospital bill and the fees of the bill as it stands now.
    if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
    if (isReprint) {
        Recordset rs = db.Execute("Billing..sp_VELK_ComputeCompleteHospitalBill_WithOutPayment " + Literal(AdmissionNumber));
        // LoadStoredNote sets no balance, so when the procedure returns no row the box keeps what
        // it held before.
        if (!rs.Eof()) txtARBalance->setText(vb::CStr(rs.Fields(QStringLiteral("HospitalBillSummarized"))));
    } else {
        txtARBalance->setText(vb::Trim(gBilling->clsAR->HospitalBill(AdmissionNumber)));
    }
    txtTotal->setText(gBilling->clsAR->HospitalBill(AdmissionNumber));
    // The fees the note promises are what the doctors are still owed, as the hospital bill
    // above is what the hospital is: the fees less what was paid, discounted or credited on them.
    const double fees = vb::Val(gBilling->clsAR->MedicalFee(AdmissionNumber));
    // The pattern always writes at least two digits before the point: 5.5 becomes 05.50. Zero
    // would come out as 00.00, so it is written out as 0.00 instead.
    txtPF->setText(fees == 0 ? QStringLiteral("0.00") : vb::Format(QVariant(fees), QStringLiteral("#####00.00")));
    // This comes last because it reads the texts of the three boxes. Setting the total and the
    // fees also goes through m_amounts, and this line settles what the amount due shows after
    // that.
    txtAmount->setText(AmountDueText(txtTotal->text(), txtPF->text(), txtLOAPF->text()));
}

void frmPromisory::LoadStoredNote(const Recordset& rs) {
    const QDate today = ServerToday();
    txtPN->setText(rs.Text(QStringLiteral("PnNumber")));
    txtAmount->setText(storedText(rs, QStringLiteral("Amount")));
    dtpDueDate->setDate(storedDate(rs, QStringLiteral("DueDate"), today));
    // The notice date is kept in the column PromisoryDate.
    dtpNoticeDate->setDate(storedDate(rs, QStringLiteral("PromisoryDate"), today));
    txtRemarks->setPlainText(rs.Text(QStringLiteral("Remarks")));
    const std::pair<QLineEdit*, const char*> numbers[] = {
        {txtInterestRate, "InterestRate"}, {txtDeduction, "deduction"}, {txtTotal, "HospBill"}, {txtPF, "ProfFee"},
        {txtLOA, "loa"}, {txtLOAPF, "loaPF"}, {txtMBF, "MBF"}, {txtCreditCard, "CreditCard"}};
    // Each box in this list except the rate passes its text on to m_amounts as it is set, in the
    // order listed, so a reordering changes the sequence in which m_amounts sees them.
    for (const auto& [box, column] : numbers) box->setText(storedNumber(rs, QString::fromLatin1(column)));
    const std::pair<QLineEdit*, const char*> texts[] = {
        {txtApprovedBy, "ApprovedBy"}, {txtAdmitting, "AdmittingStaff"}, {txtBilling, "BillingStaff"},
        {txtAR, "ReceivableStaff"}, {txtCollateral, "Collateral"}, {txtTermofPayment, "Terms"}};
    for (const auto& [box, column] : texts) box->setText(rs.Text(QString::fromLatin1(column)));
    for (int i = 0; i < 6; ++i) {
        txtAdd[size_t(i)]->setText(rs.Text(QStringLiteral("Add%1").arg(i + 1)));
        txtAddVal[size_t(i)]->setText(storedText(rs, QStringLiteral("Addval%1").arg(i + 1)));
    }
    const std::array<QLineEdit*, 4> guarantees{txtGuarantee1, txtGuarantee2, txtGuarantee3, txtGuarantee4};
    for (int i = 0; i < 4; ++i) guarantees[size_t(i)]->setText(storedText(rs, QStringLiteral("Guarantee%1").arg(i + 1)));
    // A box set to the text it already has sends no textChanged. When all four stored guarantees
    // are empty nothing would refresh the total, so it is done outright.
    RefreshGuaranteeTotal();
    for (int i = 0; i < 7; ++i) {
        txtDescription[size_t(i)]->setText(rs.Text(QStringLiteral("Description%1").arg(i + 1)));
        txtSAmount[size_t(i)]->setText(storedText(rs, QStringLiteral("SAmount%1").arg(i + 1)));
        // A payment without a stored date shows today, since a date box cannot be left empty; the
        // date alone does not tell that the line is in use.
        txtSDate[size_t(i)]->setDate(storedDate(rs, QStringLiteral("Sdate%1").arg(i + 1), today));
    }
    // These sites keep their additional lines in other columns, so this replaces what the Add and
    // Addval columns put into the same boxes above and has to come after that loop.
    if (gClientName == QLatin1String("DEFAULT") || gClientName == QLatin1String("RVW")) {
        for (int i = 0; i < 6; ++i) {
            txtAdd[size_t(i)]->setText(vb::Trim(rs.Text(QStringLiteral("Additional%1").arg(i + 1))));
            txtAddVal[size_t(i)]->setText(vb::Trim(rs.Text(QStringLiteral("AdditionalValue%1").arg(i + 1))));
        }
    }
    // The flags are read only at the site where Form_Load shows the collateral frame; elsewhere
    // the boxes stay unchecked from ClearControls.
    if (gClientName == QLatin1String("YQRT")) {
        const std::pair<QCheckBox*, const char*> flags[] = {
            {chkTCT, "TCT"}, {chkRCM, "RCM"}, {chkCHM, "CHM"}, {chkPostDated, "PostDated"}, {chkOthers, "Others"}};
        for (const auto& [box, column] : flags)
            box->setCheckState(accounts::IsSet(rs.Fields(QString::fromLatin1(column))) ? Qt::Checked : Qt::Unchecked);
    }
}

void frmPromisory::LoadMakerGrid() {
    const Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadPromisory " + Literal(AdmissionNumber));
    if (rs.Eof()) return;
    SetupMakerGrid();
    // The place in this list is the grid row: MakerCode goes to row 1, CoMakerCode to row 2 and
    // CoMaker5 to row 5. The five names fill the rows kMakerRows leaves below the headings.
    const char* const columns[] = {"MakerCode", "CoMakerCode", "CoMaker3", "CoMaker4", "CoMaker5"};
    for (int row = 1; row <= 5; ++row) grdMaker->SetText(row, 1, rs.Text(QString::fromLatin1(columns[row - 1])));
    for (int row = 1; row < grdMaker->Rows(); ++row) {
        const QString code = vb::Trim(grdMaker->GetText(row, 1));
        if (code.isEmpty()) continue;
        // The result is not needed: for an unknown code the details are emptied, so the row keeps
        // its code with blank details. FillMakerRow must follow before the next round, which
        // overwrites CoMakerDetails.
        LoadCoMakerDetails(code);
        FillMakerRow(row);
    }
}

void frmPromisory::LoadDoctorList() {
    const Recordset rs = SQLConnection()->Execute("Billing..sp_Billing_LoadPF " + Literal(AdmissionNumber));
    cboMD->clear();
    // The blank entry comes first, and Qt selects the first item added to an empty combo box, so
    // the list stands on no doctor until one is chosen below.
    cboMD->addItem(QString());
    for (Recordset row = rs; !row.Eof(); row.MoveNext()) {
        // A fee charged without its doctor names nobody the doctors' note could be for.
        if (row.Text(QStringLiteral("DoctorID")).trimmed().isEmpty()) continue;
        const QString doctor = row.Text(QStringLiteral("Description"));
        if (!doctor.isEmpty()) cboMD->addItem(doctor);
    }
    // The doctors' note names the admission's attending physician unless the clerk picks
    // another: he is chosen at opening, and added when none of his fees is listed.
    if (!vb::IsNumeric(QVariant(AdmissionNumber))) return;
    // The join leaves out an attending physician who is not in the doctor file. No row comes back
    // then, and the blank entry stays selected.
    const Recordset attending = SQLConnection()->Execute(
        "Select p.AttendingDr1, 'DR. ' + LTrim(RTrim(IsNull(d.FirstName, ''))) + ' ' + LTrim(RTrim(IsNull(d.LastName, ''))) as Doctor"
        " From Patient_Data..tbPatient p Join Build_File..tbCoDoctor d On d.DoctorID = p.AttendingDr1 Where p.IDNum = " +
        Literal(AdmissionNumber));
    if (attending.Eof()) return;
    const QString code = attending.Text(QStringLiteral("AttendingDr1")).trimmed();
    // This name, put together by the query, is the fallback for a physician who has no fee row
    // with a description.
    QString name = attending.Text(QStringLiteral("Doctor"));
    Recordset row = rs;
    // The rows are walked a second time, so the walk is set back to the first one wherever the
    // earlier loop ended; with no rows there is nothing to go back to.
    if (row.RecordCount() > 0) row.MoveFirst();
    for (; !row.Eof(); row.MoveNext()) {
        // The codes are compared without outer spaces and without regard to case, since they come
        // from two different sources.
        if (row.Text(QStringLiteral("DoctorID")).trimmed().compare(code, Qt::CaseInsensitive) != 0) continue;
        // The description of the fee row wins because the list was filled from that same column.
        // The composed name might be spelled differently, and the doctor would then be listed
        // twice.
        if (!row.Text(QStringLiteral("Description")).isEmpty()) name = row.Text(QStringLiteral("Description"));
        break;
    }
    if (cboMD->findText(name) < 0) cboMD->addItem(name);
    cboMD->setCurrentIndex(cboMD->findText(name));
}

// Runs several times during one opening, also after the rows have been filled. It therefore writes
// only the heading row and the column settings, and sets the row count only when it differs.
void frmPromisory::SetupMakerGrid() {
    grdMaker->SetCols(kMakerCols);
    if (grdMaker->Rows() != kMakerRows) grdMaker->SetRows(kMakerRows);
    for (int col = 0; col < kMakerCols; ++col) {
        grdMaker->SetColWidth(col, kMakerColumns[col].width);
        grdMaker->SetText(0, col, QString::fromLatin1(kMakerColumns[col].heading));
        // Only the code in column 1 can be typed; the other columns show what the co-maker file
        // holds for that code.
        grdMaker->SetColumnLock(col, col != 1);
    }
    grdMaker->SetColumnBrowse(1, true);
}

// ---------------------------------------------------------------------------------------
// The maker grid

bool frmPromisory::LoadCoMakerDetails(const QString& strComaker) {
    const Recordset rs = SQLConnection()->Execute("Billing..sp_Velk_Load_CoMakers " + Literal(strComaker));
    // The procedure also finds co-makers by the first letters of their names: only the
    // co-maker of this very code counts. An unknown code leaves no earlier co-maker behind.
    if (rs.Eof() || vb::Trim(rs.Text(QStringLiteral("Code"))).compare(vb::Trim(strComaker), Qt::CaseInsensitive) != 0) {
        // Callers go on to copy CoMakerDetails into a row even after a false answer, so it must
        // not keep the person looked up before.
        CoMakerDetails = CoMakerInfo();
        return false;
    }
    CoMakerDetails.Code = rs.Text(QStringLiteral("Code"));
    CoMakerDetails.Name = rs.Text(QStringLiteral("LastName")) + ", " + rs.Text(QStringLiteral("FirstName")) + ' ' +
                          rs.Text(QStringLiteral("MiddleName"));
    CoMakerDetails.TelNo = rs.Text(QStringLiteral("TelNo"));
    CoMakerDetails.Address = rs.Text(QStringLiteral("Barangay")) + ' ' + rs.Text(QStringLiteral("ZipCode"));
    CoMakerDetails.Relationship = rs.Text(QStringLiteral("Relationship"));
    // The procedure names these columns with spaces and points, and the texts here have to match
    // its output.
    CoMakerDetails.EmployerName = rs.Text(QStringLiteral("Employer Name"));
    CoMakerDetails.EmployerAddress = rs.Text(QStringLiteral("Employer Address"));
    CoMakerDetails.EmployerTelNo = rs.Text(QStringLiteral("Employer Tel. No."));
    CoMakerDetails.Remarks = rs.Text(QStringLiteral("Remarks"));
    return true;
}

void frmPromisory::FillMakerRow(int row) {
    const QString details[] = {CoMakerDetails.Name,         CoMakerDetails.Address,         CoMakerDetails.TelNo,
                               CoMakerDetails.Relationship, CoMakerDetails.EmployerName,    CoMakerDetails.EmployerAddress,
                               CoMakerDetails.EmployerTelNo, CoMakerDetails.Remarks};
    // Column 2 takes the first of the eight details and column 9 the last. Column 1 is left alone,
    // so the caller is answerable for the code.
    for (int col = 2; col < kMakerCols; ++col) grdMaker->SetText(row, col, details[col - 2]);
}

void frmPromisory::grdMaker_Browse() {
    if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
    clsSearch& search = *gBilling->clsSearch;
    if (!search.SearchCoMaker(QString())) {
        ui().MsgBox(QStringLiteral("Co-Maker Code does not exist..."), vbCritical);
        return;
    }
    // The row is read after the search has returned, so the answer goes to the row that is current
    // at that moment.
    const int row = grdMaker->Row();
    // Should the look-up not find the code, the details are blank, yet the row still gets the code
    // and the name the search itself supplies.
    LoadCoMakerDetails(search.CoMakerCode);
    grdMaker->SetText(row, 1, search.CoMakerCode);
    FillMakerRow(row);
    // This has to follow FillMakerRow, which writes the name column too; the search's own
    // description is the one that stays.
    grdMaker->SetText(row, 2, search.CoMakerDesc);
}

void frmPromisory::grdMaker_ValidateEntry(bool& cancel) {
    // The details are looked up by code alone, so an entry in any other column passes without a
    // check.
    if (grdMaker->Col() != 1) return;
    // This reads the text being entered, which is not yet the content of the cell;
    // grdMaker_AfterValidate reads the cell itself once the entry has been accepted.
    const QString code = vb::Trim(grdMaker->TextEntry());
    // An empty entry is accepted so that a co-maker can be taken off the note; the rest of the row
    // is then blanked after validation.
    if (code.isEmpty()) return;
    // A typed code must name a co-maker of the file, or the note would name nobody.
    try {
        // Success leaves the person in CoMakerDetails, which grdMaker_AfterValidate copies into
        // the row without asking the database again.
        if (LoadCoMakerDetails(code)) return;
    } catch (const std::exception& e) {
        // When the query fails it is unknown whether the code exists, so the entry is refused just
        // as an unknown code is, but with the database's own message.
        ui().MsgBox(QString::fromUtf8(e.what()), vbCritical);
        cancel = true;
        return;
    }
    ui().MsgBox(QStringLiteral("Co-Maker Code does not exist..."), vbCritical);
    cancel = true;
}

// Relies on grdMaker_ValidateEntry having just looked up the accepted code. Only an emptied cell
// needs care here, because validation lets it pass without touching CoMakerDetails, which may
// still hold another row's person.
void frmPromisory::grdMaker_AfterValidate() {
    if (grdMaker->Col() != 1) return;
    const int row = grdMaker->Row();
    // The row shows the person of the code it now holds, as the look-up fills it.
    if (vb::Trim(grdMaker->GetText(row, 1)).isEmpty()) CoMakerDetails = CoMakerInfo();
    FillMakerRow(row);
}

// Looks up the admission it is given, not AdmissionNumber, and changes nothing but NoteExists, so
// it can be asked without loading or showing the note.
void frmPromisory::InfoCount(const QString& admissionNumber) {
    const Recordset rs = SQLConnection()->Execute("Select * from Billing..tbVelkPromisory where IDNum = " + Literal(admissionNumber));
    NoteExists = rs.RecordCount() > 0;
}

}  // namespace ar
