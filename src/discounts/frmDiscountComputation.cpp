/*
 * Builds a modal window that works out a discount on one patient's bill, lets the user adjust it
 * line by line and saves it. The patient fields must be set before ShowModal loads the window; Go
 * then accepts a discount type, Compute fills the main grid, and Save or Save/Print stores it in
 * one database transaction. The grid's cells are the working record: rate steps and cell edits
 * change them and carry the difference into the total boxes, and the save adds the grid up again.
 * m_acceptedType, mDiscountCode and m_computed tie the steps together, and Clear resets them.
 */
#include "discounts/frmDiscountComputation.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "discounts/frmSpecialDiscount.h"
#include "lookups/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Recordset.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/GridColumns.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "shell/ModKeys.h"
#include "shell/NumberBox.h"
#include "shell/ReportOutput.h"
#include "shell/TextBox.h"
#include "shell/modStartup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ar {

namespace {

using namespace DiscountColumn;

// Puts text into a SQL literal. Statements here are built as strings, so a quote inside a name has
// to be escaped first or it would end the literal early.
QString quoted(const QString& text) { return u'\'' + EscapeQuotes(text) + u'\''; }

// Amounts in ten-thousandths, exact at any size: as a cell and an edit write them ("0.00")
// and as a total box shows them ("#,##0.00").
QString money(__int128 units) { return MoneyFigures::AmountText(units, false); }

QString total(__int128 units) { return MoneyFigures::AmountText(units); }

// The exact amount a cell or a box holds, 0 for text that is no number.
__int128 unitsOf(const QString& text) { return MoneyFigures::UnitsOfText(text); }

// The main grid's widths in twips and headings (13 columns; a section grid has the first 12).
struct GridColumn {
    int width;
    const char* heading;
};
// The position in this table is the column number: LayoutDiscountGrid writes entry n to column n,
// so the order must stay that of the DiscountColumn constants by which other code reads the cells.
// Entries of width 0 still have a column, and some carry values the save reads, such as ITEMID and
// LOCATIONID.
constexpr GridColumn kGridColumns[] = {
    {1100, "REVENUEID ID"}, {3500, "DEPARTMENT"}, {1500, "GROSS AMOUNT"}, {1500, "PHILHEALTH"}, {0, ""},
    {0, ""},  {1500, "DISCOUNT"}, {0, ""}, {0, ""}, {0, "ITEMID"}, {0, "LOCATIONID"}, {300, "S"}, {0, ""},
};

// Starts a grid with its object name and the shared preparation; rows, widths and headings come
// later from LayoutDiscountGrid.
QTableWidget* newGrid(QWidget* parent, const QString& name) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    PrepareFlexGrid(grid);
    return grid;
}

// A box for a figure the user cannot type into, so code that reads the figure back from its text
// finds what the program wrote there.
QLineEdit* lockedBox(QWidget* parent, const QString& name) {
    QLineEdit* box = NewLineEdit(parent, name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QCheckBox* checkBox(const QString& caption, const QString& name) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

QPushButton* button(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // A push button in a dialog is auto-default, so Enter in a text box could press it. Turned
    // off, Enter stays free for the cell editor.
    b->setAutoDefault(false);
    return b;
}

// Freezes the discount type while a computation for it is on screen; ResetDiscountType releases
// it.
void lock(QComboBox* list, bool locked) { list->setEnabled(!locked); }

}  // namespace

frmDiscountComputation& frmDiscountComputation::instance() {
    return OneWindow<frmDiscountComputation>([] { return new frmDiscountComputation; });
}

// Looks in the window slot without building a window, so a caller must allow for a null pointer.
frmDiscountComputation* frmDiscountComputation::existing() { return WindowSlot<frmDiscountComputation>().data(); }

// Destroys the window together with a discount not yet saved; a delete of a null pointer does
// nothing. Pointers and references to the window taken earlier dangle afterwards.
void frmDiscountComputation::Unload() { delete WindowSlot<frmDiscountComputation>().data(); }

// A box can carry a hidden text beside the one it shows, kept as a dynamic Qt property. Here
// txtEntry keeps the cell's text from before the edit, txtTotalSenior the reference of the saved
// discount and txtPHIC a running figure for PHIC edits. A box without a tag gives an empty string.
QString frmDiscountComputation::Tag(const QWidget* box) { return box->property("Tag").toString(); }

void frmDiscountComputation::SetTag(QWidget* box, const QString& tag) { box->setProperty("Tag", tag); }

// Builds widgets only. The bill's data is read by Form_Load when ShowModal runs, so IDNum,
// HospNum, Account and the name fields can be set in between.
frmDiscountComputation::frmDiscountComputation() {
    setObjectName(QStringLiteral("frmDiscountComputation"));
    setWindowTitle(QStringLiteral("Discount Computation"));
    buildWindow();
}

// Creates the widgets, lays them out, hides those that depend on the site or the discount type,
// and wires the signals last. Widgets created without a parent get one when the layout holding
// them is put into a box or the window.
void frmDiscountComputation::buildWindow() {
    Frame4 = new QGroupBox(QStringLiteral("Admission Info"));
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* admission = new QGridLayout(Frame4);
    const char* const captions[] = {"Adm. #", "Hosp. #", "Room #", "Account #"};
    // Addresses of the member pointers, so that the loop fills the members themselves.
    std::array<QLineEdit**, 4> boxes{&txtIDNum, &txtHospNum, &txtRoom, &txtAccount};
    const char* const names[] = {"txtIDNum", "txtHospNum", "txtRoom", "txtAccount"};
    for (int i = 0; i < 4; ++i) {
        Lable1[size_t(i)] = new QLabel(QString::fromLatin1(captions[i]));
        Lable1[size_t(i)]->setObjectName(QStringLiteral("Lable1_%1").arg(i));
        *boxes[size_t(i)] = NewDisabledLineEdit(this, QString::fromLatin1(names[i]));
        // Two label-and-box pairs to a row: i = 3 gives row 3 / 2 = 1, the label in column (3 % 2)
        // * 2 = 2 and the box in column 3.
        admission->addWidget(Lable1[size_t(i)], i / 2, (i % 2) * 2);
        admission->addWidget(*boxes[size_t(i)], i / 2, (i % 2) * 2 + 1);
    }

    Frame1[1] = new QGroupBox(QStringLiteral("Patient's Name"));
    Frame1[1]->setObjectName(QStringLiteral("Frame1_1"));
    auto* names3 = new QGridLayout(Frame1[1]);
    const char* const nameCaptions[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) {
        txtPatientName[size_t(i)] = NewDisabledLineEdit(this, QStringLiteral("txtPatientName_%1").arg(i));
        names3->addWidget(new QLabel(QString::fromLatin1(nameCaptions[i])), 0, i);
        names3->addWidget(txtPatientName[size_t(i)], 1, i);
    }

    Frame1[0] = new QGroupBox;
    Frame1[0]->setObjectName(QStringLiteral("Frame1_0"));

    chkPerItem = checkBox(QStringLiteral("Per Item"), QStringLiteral("chkPerItem"));
    chkSubPerItem = checkBox(QStringLiteral("Sub Per Item"), QStringLiteral("chkSubPerItem"));
    fmeRate = new QGroupBox(QStringLiteral(" Disc Rate "));
    fmeRate->setObjectName(QStringLiteral("fmeRate"));
    txtRate = NewLineEdit(this, QStringLiteral("txtRate"));
    txtRate->setText(QStringLiteral("5"));
    // Read-only by default: the arrows move the rate from its start of 5, and Form_Load opens the
    // box for typing at some sites. rateTaken relies on this and does not check a read-only box.
    txtRate->setReadOnly(true);
    txtRate->setAlignment(Qt::AlignRight);
    // A plain holder for the two arrows, so that hiding cmdRate takes both away.
    cmdRate = new QWidget;
    cmdRate->setObjectName(QStringLiteral("cmdRate"));
    cmdRateUp = new QToolButton;
    cmdRateUp->setObjectName(QStringLiteral("cmdRateUp"));
    cmdRateUp->setArrowType(Qt::UpArrow);
    cmdRateDown = new QToolButton;
    cmdRateDown->setObjectName(QStringLiteral("cmdRateDown"));
    cmdRateDown->setArrowType(Qt::DownArrow);
    auto* steps = new QVBoxLayout(cmdRate);
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(0);
    steps->addWidget(cmdRateUp);
    steps->addWidget(cmdRateDown);
    auto* rate = new QHBoxLayout(fmeRate);
    rate->addWidget(txtRate);
    rate->addWidget(cmdRate);

    Frame2 = new QGroupBox;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optSupplies = new QRadioButton(QStringLiteral("Supplies"));
    optSupplies->setObjectName(QStringLiteral("optSupplies"));
    optMeds = new QRadioButton(QStringLiteral("Medicines"));
    optMeds->setObjectName(QStringLiteral("optMeds"));
    optProcedures = new QRadioButton(QStringLiteral("Procedures"));
    optProcedures->setObjectName(QStringLiteral("optProcedures"));
    auto* sections = new QHBoxLayout(Frame2);
    sections->addWidget(optSupplies);
    sections->addWidget(optMeds);
    sections->addWidget(optProcedures);

    Label37 = new QLabel(QStringLiteral("Discount Type"));
    Label37->setObjectName(QStringLiteral("Label37"));
    cmbDiscount = new QComboBox;
    cmbDiscount->setObjectName(QStringLiteral("cmbDiscount"));
    cmbDiscount->setMinimumContentsLength(30);
    cmdGo = button(QStringLiteral("Go"), QStringLiteral("cmdGo"));

    chkSeniorCitizen = checkBox(QStringLiteral("Senior Citizen"), QStringLiteral("chkSeniorCitizen"));
    txtSeniorCitizenID = NewLineEdit(this, QStringLiteral("txtSeniorCitizenID"));
    LimitToColumn(txtSeniorCitizenID, QStringLiteral("Patient_Data..tbMaster"), QStringLiteral("SeniorCitizenID"));
    txtSeniorCitizenID->setEnabled(false);
    chkDiscount = checkBox(QStringLiteral("Apply Zero All Discount"), QStringLiteral("chkDiscount"));

    frmSpecial = new QGroupBox(QStringLiteral("Legend"));
    frmSpecial->setObjectName(QStringLiteral("frmSpecial"));
    imgSpecial = new QLabel;
    imgSpecial->setObjectName(QStringLiteral("imgSpecial"));
    imgSpecial->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
    Label3 = new QLabel(QStringLiteral("Special Rate"));
    Label3->setObjectName(QStringLiteral("Label3"));
    auto* legend = new QHBoxLayout(frmSpecial);
    legend->addWidget(imgSpecial);
    legend->addWidget(Label3);

    lblDiscount = new QLabel(QStringLiteral("Total Computed Discount"));
    lblDiscount->setObjectName(QStringLiteral("lblDiscount"));
    txtTotalSenior = lockedBox(this, QStringLiteral("txtTotalSenior"));

    grdSeniorDiscount = newGrid(this, QStringLiteral("grdSeniorDiscount"));
    grdSeniorDiscountCS = newGrid(this, QStringLiteral("grdSeniorDiscountCS"));
    grdSeniorDiscountPH = newGrid(this, QStringLiteral("grdSeniorDiscountPH"));
    grdSeniorDiscountProc = newGrid(this, QStringLiteral("grdSeniorDiscountProc"));
    // The editor is a child of the main grid and floats over one cell. It disappears with that
    // grid, and its position is given in the grid's coordinates.
    txtEntry = NewLineEdit(grdSeniorDiscount, QStringLiteral("txtEntry"));

    Label2 = new QLabel(QStringLiteral("GRAND TOTAL:"));
    Label2->setObjectName(QStringLiteral("Label2"));
    txtCharges = lockedBox(this, QStringLiteral("txtCharges"));
    txtPHIC = lockedBox(this, QStringLiteral("txtPHIC"));
    txtDiscount = lockedBox(this, QStringLiteral("txtDiscount"));
    Label1 = new QLabel(QStringLiteral("PROF. DISC.:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    txtProfDiscount = lockedBox(this, QStringLiteral("txtProfDiscount"));
    txtDiscountCS = lockedBox(this, QStringLiteral("txtDiscountCS"));
    txtDiscountPH = lockedBox(this, QStringLiteral("txtDiscountPH"));
    txtDiscountProc = lockedBox(this, QStringLiteral("txtDiscountProc"));

    cmdViewDiscount = button(QStringLiteral("View Discount"), QStringLiteral("cmdViewDiscount"));
    cmdCompute = button(QStringLiteral("Compute "), QStringLiteral("cmdCompute"));
    cmdSaveDiscount = button(QStringLiteral("&Save   "), QStringLiteral("cmdSaveDiscount"));
    cmdPrintDiscount = button(QStringLiteral("Save/&Print"), QStringLiteral("cmdPrintDiscount"));
    cmdReprintDiscount = button(QStringLiteral("&Reprint "), QStringLiteral("cmdReprintDiscount"));
    cmdClear = button(QStringLiteral("Cl&ear"), QStringLiteral("cmdClear"));
    cmdCancelDiscount = button(QStringLiteral("&Cancel  "), QStringLiteral("cmdCancelDiscount"));
    Image3 = new QLabel;
    Image3->setObjectName(QStringLiteral("Image3"));

    // The working area, top to bottom.
    auto* work = new QVBoxLayout(Frame1[0]);
    auto* top = new QHBoxLayout;
    auto* perItem = new QVBoxLayout;
    perItem->addWidget(chkPerItem);
    perItem->addWidget(chkSubPerItem);
    top->addLayout(perItem);
    top->addStretch(1);
    top->addWidget(fmeRate);
    top->addWidget(Frame2);
    work->addLayout(top);
    auto* type = new QHBoxLayout;
    type->addWidget(Label37);
    type->addWidget(cmbDiscount, 1);
    type->addWidget(cmdGo);
    work->addLayout(type);
    auto* senior = new QHBoxLayout;
    senior->addWidget(chkSeniorCitizen);
    senior->addWidget(txtSeniorCitizenID);
    senior->addWidget(chkDiscount);
    senior->addStretch(1);
    senior->addWidget(frmSpecial);
    work->addLayout(senior);
    auto* saved = new QHBoxLayout;
    saved->addWidget(lblDiscount);
    saved->addWidget(txtTotalSenior);
    saved->addStretch(1);
    work->addLayout(saved);
    auto* grids = new QGridLayout;
    // The four grids share one layout cell, so they have to be shown one at a time;
    // cmdCompute_Click and ShowSection see to that.
    for (QTableWidget* grid : {grdSeniorDiscount, grdSeniorDiscountCS, grdSeniorDiscountPH, grdSeniorDiscountProc})
        grids->addWidget(grid, 0, 0);
    work->addLayout(grids, 1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(Label1);
    totals->addWidget(txtProfDiscount);
    totals->addStretch(1);
    for (QWidget* w : {static_cast<QWidget*>(txtDiscountCS), static_cast<QWidget*>(txtDiscountPH), static_cast<QWidget*>(txtDiscountProc)})
        totals->addWidget(w);
    totals->addWidget(Label2);
    totals->addWidget(txtCharges);
    totals->addWidget(txtPHIC);
    totals->addWidget(txtDiscount);
    work->addLayout(totals);
    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdViewDiscount);
    commands->addStretch(1);
    for (QPushButton* b : {cmdCompute, cmdSaveDiscount, cmdPrintDiscount, cmdReprintDiscount, cmdClear, cmdCancelDiscount})
        commands->addWidget(b);
    work->addLayout(commands);

    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(Frame4, 1);
    head->addWidget(Frame1[1], 1);
    head->addWidget(Image3);
    layout->addLayout(head);
    layout->addWidget(Frame1[0], 1);
    resize(900, 680);

    // The section grids get their 12 columns at once. The main grid gets its 13 from
    // SetupDiscountGrid, when a computation starts or is cleared.
    for (QTableWidget* grid : {grdSeniorDiscountCS, grdSeniorDiscountPH, grdSeniorDiscountProc}) LayoutDiscountGrid(grid, 12);

    // Design states.
    for (QWidget* w : std::initializer_list<QWidget*>{fmeRate, chkPerItem, chkSubPerItem, frmSpecial, Frame2, chkSeniorCitizen,
                                                      txtSeniorCitizenID, chkDiscount, grdSeniorDiscountCS, grdSeniorDiscountPH,
                                                      grdSeniorDiscountProc, txtEntry, Label1, txtProfDiscount, txtDiscountCS,
                                                      txtDiscountPH, txtDiscountProc, cmdViewDiscount})
        w->hide();

    // Cancel and the close box close it; Esc leaves nothing.
    SetEscLeaves(this, EscLeaves::Not);
    KeyRules rateKeys;
    rateKeys.allowedChars = QStringLiteral("0123456789.");
    InstallKeyFilter(txtRate, rateKeys);
    // The rate is judged whole (the key filter leaves a number box's keys to it); above 100
    // it is refused in the window's own words.
    NumberRule rateRule;
    rateRule.decimals = 4;
    MakeNumberBox(txtRate, QStringLiteral("Discount Rate"), rateRule);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtRate, [this] { return txtRate_Validate(); });
    m_checks->add(txtSeniorCitizenID, [this] { return txtSeniorCitizenID_Validate(); });

    // Commands that reach the database run inside guarded: a slot is called from Qt's event loop,
    // and an exception must not travel through it. Handlers that work on the window alone are
    // connected bare.
    connect(cmdGo, &QPushButton::clicked, this, [this] { guarded([this] { cmdGo_Click(); }); });
    connect(cmdCompute, &QPushButton::clicked, this, [this] { guarded([this] { cmdCompute_Click(); }); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdCancelDiscount, &QPushButton::clicked, this, [this] { cmdCancelDiscount_Click(); });
    connect(cmdRateUp, &QToolButton::clicked, this, [this] { guarded([this] { cmdRate_UpClick(); }); });
    connect(cmdRateDown, &QToolButton::clicked, this, [this] { guarded([this] { cmdRate_DownClick(); }); });
    // toggled fires for setChecked in code as well as for a click, so cmdGo_Click sets off this
    // handler, and its database update, when it changes the tick.
    connect(chkSeniorCitizen, &QCheckBox::toggled, this, [this] { guarded([this] { chkSeniorCitizen_Click(); }); });
    connect(chkPerItem, &QCheckBox::toggled, this, [this] { chkPerItem_Click(); });
    connect(chkDiscount, &QCheckBox::toggled, this, [this] { chkDiscount_Click(); });
    connect(chkSubPerItem, &QCheckBox::toggled, this, [this] { guarded([this] { chkSubPerItem_Click(); }); });
    // clicked, unlike toggled, does not fire when cmdCompute_Click unchecks the options in code;
    // otherwise that reset would switch the grids.
    connect(optSupplies, &QRadioButton::clicked, this, [this] { optSupplies_Click(); });
    connect(optMeds, &QRadioButton::clicked, this, [this] { optMeds_Click(); });
    connect(optProcedures, &QRadioButton::clicked, this, [this] { optProcedures_Click(); });
    connect(cmdSaveDiscount, &QPushButton::clicked, this, [this] { guarded([this] { cmdSaveDiscount_Click(); }); });
    connect(cmdPrintDiscount, &QPushButton::clicked, this, [this] { guarded([this] { cmdPrintDiscount_Click(); }); });
    connect(cmdReprintDiscount, &QPushButton::clicked, this, [this] { guarded([this] { cmdReprintDiscount_Click(); }); });
    connect(cmdViewDiscount, &QPushButton::clicked, this, [this] { guarded([this] { cmdViewDiscount_Click(); }); });
    // The editor follows the main grid's current cell; the section grids have none.
    connect(grdSeniorDiscount, &QTableWidget::cellClicked, this, [this] { grdSeniorDiscount_Click(); });
    // Leaving comes before entering: the first closes the editor of the old cell, the second may
    // open it over the new one. The grid's current cell is already the new one in both calls. A
    // click on the cell that is already current does not come this way, which is why cellClicked
    // is connected too.
    connect(grdSeniorDiscount, &QTableWidget::currentCellChanged, this, [this] {
        grdSeniorDiscount_LeaveCell();
        grdSeniorDiscount_EnterCell();
    });
    for (QScrollBar* bar : {grdSeniorDiscount->verticalScrollBar(), grdSeniorDiscount->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { grdSeniorDiscount_Scroll(); });
    // Lets eventFilter see Enter before the line edit and the dialog do.
    txtEntry->installEventFilter(this);
    // Compute computes the type Go accepted: choosing another entry waits for Go again.
    connect(cmbDiscount, &QComboBox::currentIndexChanged, this, [this] {
        if (cmbDiscount->currentText() != m_acceptedType) cmdCompute->setEnabled(false);
    });
}

// Runs a command and turns an exception derived from std::exception into a message box. The
// hourglass is switched off first because SaveDiscount lets its exception out with the hourglass
// still on.
void frmDiscountComputation::guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

// Opens the window for the bill named by the patient fields. The focus checks are suspended while
// Form_Load fills the boxes, since nothing has been typed yet that they could judge. A load that
// fails shows its message, and the window opens all the same.
void frmDiscountComputation::ShowModal() {
    m_checks->setSuspended(true);
    guarded([this] { Form_Load(); });
    m_checks->setSuspended(false);
    ui().showModal(this);
}

// Copies the patient fields into the boxes, reloads the discount types and shows or hides what the
// site code in gClientName calls for. When the server returns types, Compute and Reprint are
// disabled until Go enables them.
void frmDiscountComputation::Form_Load() {
    // Before the bill's discounts and lines are read: a save over another copy's change of
    // the bill since (a discount of the same type saved, a line posted) is refused.
    m_version.Read(IDNum);
    txtIDNum->setText(IDNum);
    txtHospNum->setText(HospNum);
    txtRoom->setText(RoomNo);
    txtAccount->setText(Account);
    txtPatientName[0]->setText(LastName);
    txtPatientName[1]->setText(FirstName);
    txtPatientName[2]->setText(MiddleName);
    // There is nothing to edit before a computation; LayoutDiscountGrid enables the grid again.
    grdSeniorDiscount->setEnabled(false);
    fmeRate->show();
    mDiscountCode.clear();
    Recordset rs = SQLConnection()->Execute(QStringLiteral("Billing..sp_Billing_DiscType '3', ''"));
    if (!rs.Eof()) {
        cmbDiscount->clear();
        // An empty first entry stands for no type chosen; ResetDiscountType goes back to it by
        // index 0.
        cmbDiscount->addItem(QString());
        for (; !rs.Eof(); rs.MoveNext()) cmbDiscount->addItem(rs.Text(QStringLiteral("DiscountType")));
        cmdCompute->setEnabled(false);
        cmdReprintDiscount->setEnabled(false);
        cmbDiscount->setCurrentIndex(0);
    }
    if (gClientName == QLatin1String("ZEPT") || gIsHMOItemized) {
        chkPerItem->show();
        txtProfDiscount->show();
        Label1->show();
    }
    // At these sites the rate is typed instead of stepped. The box stops being read-only, which
    // also makes rateTaken check it before a computation.
    if (gClientName == QLatin1String("KXRB") || gClientName == QLatin1String("TOBEX") || gClientName == QLatin1String("NWF")) {
        txtRate->setReadOnly(false);
        cmdRate->hide();
    }
    if (gClientName == QLatin1String("CALOZ")) cmdViewDiscount->show();
}

// Accepts the type shown in the list and settles how its rate is found. It loads a discount of
// that type saved earlier, then goes one of two ways: CF needs the age test and the senior flag,
// while another type asks the server for its rates. Compute is enabled at the end of the way that
// succeeds.
void frmDiscountComputation::cmdGo_Click() {
    const QString entry = cmbDiscount->currentText();
    mDiscountCode = DiscountTypeCodeOf(entry);
    chkSeniorCitizen->hide();
    txtSeniorCitizenID->hide();
    if (mDiscountCode.trimmed().isEmpty()) return;
    // Compute, the section runs and Reprint take the type from this member and not from the list,
    // which may have moved on.
    m_acceptedType = entry;
    LoadComputedDiscount(mDiscountCode.trimmed());
    lblDiscount->setText(QStringLiteral("TOTAL COMPUTED ") + DiscountTypeNameOf(entry));
    if (mDiscountCode == QLatin1String("CF")) {
        if (!IsSeniorCitizenAge(txtIDNum->text())) {
            ui().MsgBox(QStringLiteral("This patient is not valid for senior citizen discount please check the age..!"), vbCritical,
                        QStringLiteral("Information"));
            // A patient who failed the age test is given no senior discount, whatever Go
            // accepted before.
            cmdCompute->setEnabled(false);
            return;
        }
        // CF is computed at a fixed 0.2, so there is no rate to enter.
        fmeRate->hide();
        chkSeniorCitizen->show();
        txtSeniorCitizenID->show();
        if (CheckIfSeniorCitizen(IDNum)) {
            // If this changes the tick, chkSeniorCitizen_Click runs at once: it writes the flag
            // again, loads the ID and enables the box.
            chkSeniorCitizen->setChecked(true);
            txtSeniorCitizenID->setEnabled(true);
            txtSeniorCitizenID->setText(GetSeniorCitizenID(HospNum));
            cmdCompute->setEnabled(true);
        } else {
            // The tick is cleared first because a change of it runs chkSeniorCitizen_Click, which
            // fills in and enables the ID box; the lines below then undo that. Compute stays
            // disabled until the user ticks the box.
            chkSeniorCitizen->setChecked(false);
            txtSeniorCitizenID->setEnabled(false);
            txtSeniorCitizenID->clear();
            cmdCompute->setEnabled(false);
        }
        return;
    }
    if (gClientName == QLatin1String("CALOZ")) chkPerItem->show();
    Recordset rs = SQLConnection()->Execute("BILLING..sp_Billing_LoadDiscountRates " + quoted(mDiscountCode) + ',' + quoted(Account) +
                                            ",''," + quoted(txtIDNum->text()));
    cmdCompute->setEnabled(true);
    // Without rates from the server for this type and account the user's own rate is wanted, so
    // the rate frame comes up with the focus in it. Where rates exist the frame is hidden.
    if (rs.Eof()) {
        fmeRate->show();
        txtRate->setFocus();
    } else {
        fmeRate->hide();
    }
}

// Fills the main grid for the accepted type. The rate is checked before anything changes, so a
// refused rate leaves an earlier computation on screen. A type without a code ends in a message
// and a reset; otherwise the list is locked, the grid is laid out afresh and ComputeDiscount fills
// it.
void frmDiscountComputation::cmdCompute_Click() {
    if (!rateTaken()) return;
    for (QTableWidget* grid : {grdSeniorDiscountCS, grdSeniorDiscountPH, grdSeniorDiscountProc}) grid->hide();
    grdSeniorDiscount->show();
    for (QRadioButton* option : {optSupplies, optMeds, optProcedures}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for a moment.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    // The type Go accepted: the list may show another entry when the section mode calls
    // this handler directly.
    const QString entry = m_acceptedType;
    mDiscountCode.clear();
    mDiscountName.clear();
    mDiscountCode = DiscountTypeCodeOf(entry);
    if (!entry.isEmpty()) mDiscountName = DiscountTypeNameOf(entry);
    if (mDiscountCode.isEmpty()) {
        ui().MsgBox(QStringLiteral("Please select discount type."), vbInformation, QStringLiteral("Important"));
        ResetDiscountType();
        txtTotalSenior->setText(QStringLiteral("0.00"));
        mDiscountCode.clear();
        mDiscountName.clear();
        return;
    }
    lock(cmbDiscount, true);
    cmdCompute->setEnabled(false);
    lblDiscount->setText(QStringLiteral("TOTAL COMPUTED ") + mDiscountName);
    // False while the grid is being filled: if the computation throws, SaveDiscount still finds it
    // false and refuses to store an unfinished grid.
    m_computed = false;
    SetupDiscountGrid();
    // The rate is a fraction from here on: a box showing 5 gives 0.05.
    mDiscountRate = mDiscountCode == QLatin1String("CF") ? 0.2 : TypedFigure(txtRate->text()) / 100;
    ComputeDiscount(mDiscountCode, mDiscountRate);
    m_computed = true;
}

// Tells whether the rate box can be used for a computation. A read-only box passes unchecked,
// because StepRate keeps its figure within 0 to 100. An editable one must pass its number rule and
// be at most 100; exactly 100 is accepted.
bool frmDiscountComputation::rateTaken() {
    if (txtRate->isReadOnly()) return true;
    if (!NumberBoxAccepts(txtRate)) return false;
    if (TypedFigure(txtRate->text()) <= 100) return true;
    ui().MsgBox(QStringLiteral("Discount rate cannot be greater than 100 Percent."), vbCritical, QStringLiteral("Message"));
    txtRate->setFocus();
    return false;
}

// Judges the typed rate and, when it is good, applies it to the lines already computed. A rate of
// 12.5 becomes 0.125 and the answer is true; 0 gives false without a message, and a figure above
// 100 gives false with one.
bool frmDiscountComputation::txtRate_Validate() {
    const double r = TypedFigure(txtRate->text());
    if (r == 0) return false;
    if (r > 100) {
        ui().MsgBox(QStringLiteral("Discount rate cannot be greater than 100 Percent."), vbCritical, QStringLiteral("Message"));
        return false;
    }
    mDiscountRate = r / 100;
    ApplyRateToGrid(mDiscountRate);
    return true;
}

// Moves the rate by the given number of points and applies it to the grid at once. Both limits are
// tested before the box is written: 5 steps down to 4, while 0.5 - 1 = -0.5 is refused and the box
// keeps 0.5.
void frmDiscountComputation::StepRate(double change) {
    const double r = TypedFigure(txtRate->text());
    if (r + change < 0) {
        ui().MsgBox(QStringLiteral("Discount rate cannot be lesser than Zero(0)."), vbCritical, QStringLiteral("Message"));
        return;
    }
    if (r + change > 100) {
        ui().MsgBox(QStringLiteral("Discount rate cannot be greater than 100 Percent."), vbCritical, QStringLiteral("Message"));
        return;
    }
    txtRate->setText(vb::CStr(r + change));
    ApplyRateToGrid(TypedFigure(txtRate->text()) / 100);
}

void frmDiscountComputation::cmdRate_DownClick() { StepRate(-1); }

void frmDiscountComputation::cmdRate_UpClick() { StepRate(1); }

// Stores the senior flag at once, apart from the discount's own save, so Clear and Cancel do not
// take it back. Ticking also opens the way to Compute, which cmdGo_Click left disabled for a
// patient without the flag.
void frmDiscountComputation::chkSeniorCitizen_Click() {
    SQLConnection()->Execute(QStringLiteral("Update Patient_Data..tbPatient2 Set SeniorCitizen = '") +
                             (chkSeniorCitizen->isChecked() ? "1" : "0") + "' Where IDNum = " + quoted(IDNum));
    txtSeniorCitizenID->setText(GetSeniorCitizenID(HospNum));
    if (chkSeniorCitizen->isChecked()) cmdCompute->setEnabled(true);
    // The focus moves to the ID box just when this handler enables it; a later toggle leaves the
    // focus alone.
    if (!txtSeniorCitizenID->isEnabled()) {
        txtSeniorCitizenID->setEnabled(true);
        txtSeniorCitizenID->setFocus();
    }
}

// Saves a typed ID without waiting for the discount's save. A blank box is skipped, so it does not
// erase the stored number. The answer is true even when the update fails: guarded shows the
// failure and the user can move on.
bool frmDiscountComputation::txtSeniorCitizenID_Validate() {
    if (!txtSeniorCitizenID->text().trimmed().isEmpty())
        guarded([this] {
            SQLConnection()->Execute("Update Patient_Data..tbMaster Set SeniorCitizenID = " + quoted(txtSeniorCitizenID->text()) +
                                     " Where HospNum = " + quoted(HospNum));
        });
    return true;
}

// The special-rate legend and the section mode belong to per-item discounts at one site. The same
// tick also decides, through Context, how the lines are computed and, in SaveDiscountDetails,
// which procedure stores them.
void frmDiscountComputation::chkPerItem_Click() {
    const bool special = gClientName == QLatin1String("CALOZ") && chkPerItem->isChecked();
    frmSpecial->setVisible(special);
    chkSubPerItem->setVisible(special);
}

void frmDiscountComputation::chkDiscount_Click() {
    // The loop starts at 1 because row 0 holds the headings. SaveDiscountDetails passes over lines
    // at 0.00, so the zeroed lines leave no detail behind.
    if (chkDiscount->isChecked())
        for (int row = 1; row < FlexRows(grdSeniorDiscount); ++row)
            if (FlexText(grdSeniorDiscount, row, Discount) != QLatin1String("0.00"))
                SetFlexText(grdSeniorDiscount, row, Discount, QStringLiteral("0.00"));
    txtDiscount->setText(QStringLiteral("0.00"));
}

// Drops the computation on screen and frees the type list for a new choice. The database is not
// touched: a discount saved earlier stays.
void frmDiscountComputation::cmdClear_Click() {
    SetupDiscountGrid();
    ResetDiscountType();
    fmeRate->hide();
    ResetDiscountComputation();
}

void frmDiscountComputation::cmdCancelDiscount_Click() { close(); }

// Brings totals, tags and flags back to an empty state. m_computed goes first, so that from here
// on SaveDiscount refuses until Compute has run again.
void frmDiscountComputation::ResetDiscountComputation() {
    m_computed = false;
    lblDiscount->setText(QStringLiteral("Total Computed Discount"));
    mDiscountCode.clear();
    mDiscountName.clear();
    txtTotalSenior->setText(QStringLiteral("0.00"));
    // The reference goes together with the amount: SaveDiscountCharges uses the two as a pair when
    // it reverses an earlier discount.
    SetTag(txtTotalSenior, QString());
    for (QLineEdit* box : {txtCharges, txtPHIC, txtDiscount, txtEntry}) box->setText(QStringLiteral("0.00"));
    // Text and tag are made equal, which SaveDiscount reads as no open edit.
    SetTag(txtEntry, QStringLiteral("0.00"));
    txtProfDiscount->setText(QStringLiteral("0.00"));
    HideCellEditor(txtEntry, grdSeniorDiscount);
    cmdReprintDiscount->setEnabled(false);
    chkSeniorCitizen->hide();
    txtSeniorCitizenID->clear();
    txtSeniorCitizenID->hide();
}

// Forgets the accepted type and unlocks the list. An empty list has no index 0, so it gets -1,
// Qt's value for no selection.
void frmDiscountComputation::ResetDiscountType() {
    m_acceptedType.clear();
    cmbDiscount->setCurrentIndex(cmbDiscount->count() > 0 ? 0 : -1);
    lock(cmbDiscount, false);
}

// Empties a grid and gives it headings, widths and two rows, the heading row and one blank row.
// RunComputation adds a row for each line, so the blank one ends up last. A grid with exactly two
// rows is therefore one without lines, which ApplyRateToGrid tests for.
void frmDiscountComputation::LayoutDiscountGrid(QTableWidget* grid, int columns) {
    grid->setEnabled(true);
    ClearFlex(grid);
    SetFlexCols(grid, columns);
    SetFlexRows(grid, 2);
    for (int col = 0; col < columns; ++col) {
        SetFlexColWidth(grid, col, kGridColumns[col].width);
        SetFlexText(grid, 0, col, QString::fromLatin1(kGridColumns[col].heading));
    }
}

void frmDiscountComputation::SetupDiscountGrid() { LayoutDiscountGrid(grdSeniorDiscount, 13); }

bool frmDiscountComputation::IsSeniorCitizenAge(const QString& admission) {
    const QString table = vb::IsNumeric(txtIDNum->text()) ? QStringLiteral("Patient_data..tbPatient A")
                                                           : QStringLiteral("Patient_data..tbOutpatient A");
    Recordset rs = SQLConnection()->Execute("select Patient_data.dbo.fn_computeAgeInYear(M.BirthDate, Getdate())Age from " + table +
                                            " left outer join Patient_data..tbMaster M on A.Hospnum = M.Hospnum where  A.IDNum = " +
                                            quoted(admission));
    if (rs.Eof()) return false;
    const QString age = rs.Text(QStringLiteral("Age"));
    return !age.isEmpty() && TypedFigure(age) >= 60;
}

bool frmDiscountComputation::CheckIfSeniorCitizen(const QString& admission) {
    Recordset rs = SQLConnection()->Execute("Select billing.dbo.fn_CheckIfSeniorCitizen(" + quoted(admission) + ") as SeniorCitizen");
    if (rs.Eof()) return false;
    // A flag never set counts as not flagged.
    const QVariant flag = rs.Fields(QStringLiteral("SeniorCitizen"));
    return flag.isValid() && !flag.isNull() && flag.toBool();
}

// The result is empty both for a patient without an ID and for a hospital number that is not
// found.
QString frmDiscountComputation::GetSeniorCitizenID(const QString& hospNum) {
    Recordset rs = SQLConnection()->Execute(
        "Select IsNull( SeniorCitizenID, '' ) as SeniorCitizenID From Patient_Data..tbMaster Where HospNum = " + quoted(hospNum));
    return rs.Eof() ? QString() : rs.Text(QStringLiteral("SeniorCitizenID"));
}

// Gathers the settings of the computation into plain values, so that ComputeDiscountLines need not
// be handed the widgets. listCode comes from the entry the list shows, while the code to compute
// is passed separately.
DiscountContext frmDiscountComputation::Context() const {
    DiscountContext context;
    context.admission = IDNum;
    context.admissionBox = txtIDNum->text();
    context.account = Account;
    context.room = txtRoom->text();
    context.listCode = DiscountTypeCodeOf(cmbDiscount->currentText()).trimmed();
    context.site = gClientName;
    context.perItem = chkPerItem->isChecked();
    context.allowRange = gIsAllowDiscountRange;
    return context;
}

// Shared by the whole-bill and the section computations. The grid must have been laid out just
// before, since lines are written from row 1: three lines fill rows 1 to 3 and bring the grid from
// two rows to five, row 4 being blank. The total members and the charges, PHIC and doctors' boxes
// are common to the runs, so the figures of the last run stand in them.
void frmDiscountComputation::RunComputation(DiscountSection section, QTableWidget* grid, QLineEdit* discountBox, const QString& code,
                                            double rate) {
    // Computed before the grid is touched, so an exception here leaves no half-written rows and
    // does not leave redrawing switched off.
    const DiscountResult result = ComputeDiscountLines(section, code, rate, Context(), m_rules);
    const QPixmap picture = imgSpecial->pixmap();
    SetFlexRedraw(grid, false);
    int row = 0;
    for (const DiscountLine& line : result.lines) {
        ++row;
        SetFlexRows(grid, FlexRows(grid) + 1);
        for (int col = 0; col < line.cells.size(); ++col) SetFlexText(grid, row, col, line.cells[col]);
        if (line.picture) SetFlexCellPicture(grid, row, Special, picture);
    }
    SetFlexRedraw(grid, true);
    mTotalCharges = result.totals.charges;
    mTotalPHIC = result.totals.phic;
    mTotalDiscount = result.totals.discount;
    mProfDiscount = result.totals.prof;
    txtCharges->setText(total(mTotalCharges));
    txtPHIC->setText(total(mTotalPHIC));
    discountBox->setText(total(mTotalDiscount));
    txtProfDiscount->setText(total(mProfDiscount));
}

// The four computations differ in section, grid and discount box alone. This one covers the whole
// bill and fills the grid that is edited and saved.
void frmDiscountComputation::ComputeDiscount(const QString& code, double rate) {
    RunComputation(DiscountSection::AllRevenues, grdSeniorDiscount, txtDiscount, code, rate);
}

void frmDiscountComputation::ComputeDiscountCS(const QString& code, double rate) {
    RunComputation(DiscountSection::Supplies, grdSeniorDiscountCS, txtDiscountCS, code, rate);
}

void frmDiscountComputation::ComputeDiscountPH(const QString& code, double rate) {
    RunComputation(DiscountSection::Medicines, grdSeniorDiscountPH, txtDiscountPH, code, rate);
}

void frmDiscountComputation::ComputeDiscountProc(const QString& code, double rate) {
    RunComputation(DiscountSection::Procedures, grdSeniorDiscountProc, txtDiscountProc, code, rate);
}

// Applies a new rate to the lines already in the main grid, without running ComputeDiscountLines
// again. Totals are adjusted by difference: with a total of 175.00 and a line going from 50.00 to
// 80.00, the box becomes 175 - 50 + 80 = 205.00. Lines that keep the server's amount thus keep
// their part in the total.
void frmDiscountComputation::ApplyRateToGrid(double rate) {
    mDiscountRate = rate;
    QTableWidget* grid = grdSeniorDiscount;
    if (FlexRows(grid) == 2) return;
    DiscountLineRule rule;
    rule.site = gClientName;
    rule.code = mDiscountCode;
    for (int row = 1; row < FlexRows(grid); ++row) {
        if (FlexText(grid, row, ItemRow).trimmed() != QLatin1String("Y")) {
            SetFlexText(grid, row, Discount, QString());
            continue;
        }
        DiscountItem item;
        item.revenueID = FlexText(grid, row, Revenue);
        item.reportItem = QStringLiteral("Y");
        // The senior-citizen and GSIS amounts are the server's, not a rate's.
        if (rule.code == QLatin1String("CF") ||
            (rule.site == QLatin1String("RVW") && rule.code == QLatin1String("GD") && item.revenueID == QLatin1String("LB")))
            continue;
        // Taken from the cells, so a PHIC amount edited by hand counts in the new discount.
        item.charges = CentavoAmount(FlexText(grid, row, Gross));
        item.phic = CentavoAmount(FlexText(grid, row, PHIC));
        // Read before the cell is overwritten, because the totals below need the old figure.
        const __int128 old = unitsOf(FlexText(grid, row, Discount));
        const __int128 discount = DiscountOfLine(item, rule, rate, FlexText(grid, row, NetOfPHIC));
        SetFlexText(grid, row, Discount, money(discount));
        // Kept as a percentage with four decimals, 0.125 as 12.5000; AcceptPHICEntry multiplies it
        // by 0.01 to get the rate back.
        SetFlexText(grid, row, Rate, vb::Format(rate * 100, QStringLiteral("0.0000")));
        txtDiscount->setText(money(unitsOf(txtDiscount->text()) - old + discount));
        if (item.revenueID == QLatin1String("MD"))
            txtProfDiscount->setText(money(unitsOf(txtProfDiscount->text()) - old + discount));
    }
}

// Shows the discount of this type already saved on the bill. The amount goes into txtTotalSenior
// and its reference into that box's tag; SaveDiscountCharges later reads both to reverse it. An
// amount above zero enables Reprint.
void frmDiscountComputation::LoadComputedDiscount(const QString& code) {
    Recordset rs = SQLConnection()->Execute("Billing..sp_Billing_SearchComputedDiscount " + quoted(IDNum) + ',' + quoted(code));
    if (rs.Eof()) {
        // No discount of this type was saved: the box shows none, so that the save never
        // reverses, under this type, a discount that Go showed for another one.
        txtTotalSenior->setText(QStringLiteral("0.00"));
        SetTag(txtTotalSenior, QString());
        cmdReprintDiscount->setEnabled(false);
        return;
    }
    SetTag(txtTotalSenior, rs.Text(QStringLiteral("RefNum")));
    const QVariant amount = rs.Fields(QStringLiteral("Amount"));
    txtTotalSenior->setText(vb::Format(amount, QStringLiteral("#,##0.00")));
    if (unitsOf(vb::CStr(amount)) > 0) cmdReprintDiscount->setEnabled(true);
}

void frmDiscountComputation::AddRoomAccommodationRow(int row, __int128& charges, __int128& discount, const Currency& amount) {
    Recordset rs = SQLConnection()->Execute("BILLING..sp_BILLING_SeniorDiscountRA " + quoted(IDNum));
    if (rs.Eof()) return;
    QTableWidget* grid = grdSeniorDiscount;
    if (row >= FlexRows(grid)) SetFlexRows(grid, FlexRows(grid) + 1);
    const QVariant roomField = rs.Fields(QStringLiteral("RoomDisc"));
    const __int128 roomDiscount = roomField.isValid() && !roomField.isNull() ? vb::CCur(roomField).units() : 0;
    const QStringList cells = {QStringLiteral("RA"), QStringLiteral("    ROOM ACCOMODATION"), money(amount.units()),
                               QStringLiteral("0.00"), QStringLiteral("Y"), QString(), money(roomDiscount)};
    for (int col = 0; col < cells.size(); ++col) SetFlexText(grid, row, col, cells[col]);
    charges += amount.units();
    discount += roomDiscount;
}

// ---------------------------------------------------------------------------------------------
// The in-cell editor of the main grid

bool frmDiscountComputation::eventFilter(QObject* watched, QEvent* event) {
    // Takes Enter, from the main keys or the keypad, while a cell is being edited. Returning true
    // ends the key there; passed on, it could reach the dialog, which answers Enter by pressing a
    // default button.
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([this, key] { txtEntry_KeyDown(key); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Opens the editor over the current cell, or closes it where editing is not allowed. Editable are
// the PHIC and discount columns of rows marked Y. Without a current cell currentRow is -1, so row
// becomes 0 and the editor closes.
void frmDiscountComputation::grdSeniorDiscount_Click() {
    QTableWidget* grid = grdSeniorDiscount;
    // Qt counts the data rows from 0, while the flex helpers count the heading as row 0, so Qt row
    // 2 is flex row 3.
    const int row = grid->currentRow() + 1;
    const int col = grid->currentColumn();
    if (row >= 1 && FlexText(grid, row, ItemRow) == QLatin1String("Y") && (col == PHIC || col == Discount)) {
        const QString text = FlexText(grid, row, col);
        txtEntry->setText(text);
        // The tag keeps the cell's text as it was: RefuseEntry puts it back, the Accept methods
        // subtract it from their sums, and SaveDiscount compares it with the text to find an
        // unfinished edit.
        SetTag(txtEntry, text);
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, col));
        // visualRect is relative to the grid's viewport, while the editor's parent is the grid
        // itself, hence the shift by the viewport's position.
        txtEntry->setGeometry(cell.translated(grid->viewport()->geometry().topLeft()));
        txtEntry->show();
        txtEntry->raise();
        txtEntry->selectAll();
        txtEntry->setFocus();
        return;
    }
    txtEntry->setText(QStringLiteral("0.00"));
    SetTag(txtEntry, QStringLiteral("0.00"));
    HideCellEditor(txtEntry, grdSeniorDiscount);
}

void frmDiscountComputation::grdSeniorDiscount_EnterCell() {
    grdSeniorDiscount_Click();
    if (!txtEntry->isHidden()) txtEntry->setFocus();
}

void frmDiscountComputation::grdSeniorDiscount_LeaveCell() {
    // What was typed without Enter is dropped.
    if (txtEntry->isHidden()) return;
    HideCellEditor(txtEntry, grdSeniorDiscount);
    // Keys go back to the grid once the editor is gone; a disabled grid cannot take the focus.
    if (grdSeniorDiscount->isEnabled()) grdSeniorDiscount->setFocus();
}

// The editor sits at fixed coordinates and would stay over the wrong cell once the rows move.
void frmDiscountComputation::grdSeniorDiscount_Scroll() { grdSeniorDiscount_LeaveCell(); }

// Enter commits the edit, and the column decides which rule judges it. The editor moves on after
// an accepted figure; a refused one leaves it open on the same cell.
void frmDiscountComputation::txtEntry_KeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    const int row = grdSeniorDiscount->currentRow() + 1;
    const int col = grdSeniorDiscount->currentColumn();
    if (row < 1) return;
    if (col == Discount) {
        if (AcceptDiscountEntry(row)) AdvanceEditor();
    } else if (col == PHIC) {
        if (AcceptPHICEntry(row)) AdvanceEditor();
    }
}

// Shows the reason, then puts back the cell's earlier text from the tag, so that the editor agrees
// again with the grid and the totals.
void frmDiscountComputation::RefuseEntry(const QString& message, const QString& title) {
    ui().MsgBox(message, vbCritical, title);
    txtEntry->setText(Tag(txtEntry));
    if (!txtEntry->isHidden()) txtEntry->setFocus();
}

// Runs the number rule on the typed text. True means that it was refused and the user has been
// told, so the caller just stops.
bool frmDiscountComputation::EntryRefused(const QString& field) {
    // The cell holds the figure typed, to the centavo, or nothing new: "1,2", "(100.00)" and a
    // third decimal are refused naming the column, never stored as 12.00, 0.00 or rounded.
    // Below zero is told in the window's own words.
    NumberRule rule = AmountCellRule();
    rule.negativeAllowed = true;
    const QString refusal = NumberRefusal(txtEntry->text(), field, rule);
    if (refusal.isEmpty()) return false;
    // Titled as the column's other refusals are.
    RefuseEntry(refusal, field == QLatin1String("Discount") ? QStringLiteral("Message") : QStringLiteral("Information"));
    return true;
}

// Commits a typed discount to the cell and the totals. It may run from zero up to the line's
// gross: against a gross of 500.00, 500.00 is taken and 500.01 refused. Nothing is written until
// the checks have passed, so after false the grid and the totals are unchanged.
bool frmDiscountComputation::AcceptDiscountEntry(int row) {
    QTableWidget* grid = grdSeniorDiscount;
    if (EntryRefused(QStringLiteral("Discount"))) return false;
    const __int128 gross = unitsOf(FlexText(grid, row, Gross));
    const __int128 value = unitsOf(txtEntry->text());
    if (value > gross) {
        RefuseEntry(QStringLiteral("Discount cannot be greater than total charges."), QStringLiteral("Message"));
        return false;
    }
    // A negative discount would raise the bill: refused as the PHIC column refuses one.
    if (value < 0) {
        RefuseEntry(QStringLiteral("Negative Amount is not allowed."), QStringLiteral("Information"));
        return false;
    }
    // The total moves by the difference: 300.00 with the line going from 20.00 to 35.00 becomes
    // 300 - 20 + 35 = 315.00. A line of revenue MD moves the doctors' box by the same 15.00.
    const __int128 old = unitsOf(Tag(txtEntry));
    SetFlexText(grid, row, Discount, money(value));
    txtDiscount->setText(money(unitsOf(txtDiscount->text()) - old + value));
    if (FlexText(grid, row, Revenue) == QLatin1String("MD"))
        txtProfDiscount->setText(money(unitsOf(txtProfDiscount->text()) - old + value));
    return true;
}

// Commits a typed PHIC amount and derives the line's discount from it again, replacing a discount
// typed by hand before. SaveDiscount calls it too, for an edit left open.
bool frmDiscountComputation::AcceptPHICEntry(int row) {
    QTableWidget* grid = grdSeniorDiscount;
    if (EntryRefused(QStringLiteral("PHIC"))) return false;
    const __int128 gross = unitsOf(FlexText(grid, row, Gross));
    const __int128 value = unitsOf(txtEntry->text());
    if (value > gross) {
        RefuseEntry(QStringLiteral("PhilHealth Amount should not be greater than total charges."), QStringLiteral("Information"));
        return false;
    }
    if (value < 0) {
        RefuseEntry(QStringLiteral("Negative Amount is not allowed."), QStringLiteral("Information"));
        return false;
    }
    const __int128 breakdown = unitsOf(Tag(txtPHIC)) - unitsOf(Tag(txtEntry)) + value;
    // Compared in centavos, as the boxes show them.
    if (CentavoUnits(breakdown) > CentavoUnits(unitsOf(txtPHIC->text()))) {
        RefuseEntry(QStringLiteral("PHIC Breakdown cannot be greater than actual PHIC Deduction."), QStringLiteral("Information"));
        return false;
    }
    SetTag(txtPHIC, FitsMoney(breakdown) ? Currency::fromUnits(qint64(breakdown)).toString() : money(breakdown));
    SetFlexText(grid, row, PHIC, money(value));
    // The other lines' part of the total, worked out before this line's discount cell changes: a
    // total of 300.00 with 20.00 here leaves 280.00.
    const __int128 others = unitsOf(txtDiscount->text()) - unitsOf(FlexText(grid, row, Discount));
    const QString rateText = FlexText(grid, row, Rate);
    const double rate = TypedFigure(rateText) * 0.01;
    // The PHIC cell already holds the new amount at this point. With gross 1,000.00, PHIC 200.00
    // and the Y mark the base is 800.00, and a rate cell of 20.0000 gives 160.00; without the mark
    // the base is the gross and the discount 200.00.
    const __int128 base = FlexText(grid, row, NetOfPHIC) == QLatin1String("Y") ? gross - unitsOf(FlexText(grid, row, PHIC)) : gross;
    // The line's discount as its cell shows it, a half centavo away from zero.
    const __int128 discount = RatedUnits(base, rate, false);
    SetFlexText(grid, row, Discount, money(discount));
    txtDiscount->setText(money(discount + others));
    return true;
}

// Moves the editor one row down in the same column after an accepted figure. Below the last
// computed line is the blank row, which has no Y mark, so the editor closes there.
void frmDiscountComputation::AdvanceEditor() {
    QTableWidget* grid = grdSeniorDiscount;
    const int row = grid->currentRow() + 1;
    txtEntry->setText(QStringLiteral("0.00"));
    SetTag(txtEntry, QStringLiteral("0.00"));
    // The second test keeps the step inside the grid: with seven flex rows, 0 to 6, row 5 may move
    // on to 6 and row 6 may not.
    if (FlexText(grid, row, ItemRow) == QLatin1String("Y") && row < FlexRows(grid) - 1) {
        // row is the flex number of the present line and, since Qt counts from 0, the Qt index of
        // the next one: from flex row 3, which is Qt row 2, this goes to Qt row 3. The change runs
        // the leave and enter handlers at once.
        grid->setCurrentCell(row, grid->currentColumn());
        txtEntry->setText(QStringLiteral("0.00"));
        SetTag(txtEntry, QStringLiteral("0.00"));
        // Reads the new cell into the editor and its tag, which the two lines above have just
        // overwritten.
        grdSeniorDiscount_Click();
        if (!txtEntry->isHidden()) txtEntry->setFocus();
        return;
    }
    HideCellEditor(txtEntry, grdSeniorDiscount);
}

// Takes both totals afresh from the main grid during a save. Rows of 100.00, 50.00 and 25.00, the
// second of revenue MD, give a total of 175.00 and a doctors' share of 50.00.
void frmDiscountComputation::ComputeTotalDiscount() {
    // Added up exactly, as the save writes them: through a double a large total's centavos
    // would change. A total past money's range is shown as it is, for the save to refuse.
    QTableWidget* grid = grdSeniorDiscount;
    __int128 sum = 0, prof = 0;
    for (int row = 1; row < FlexRows(grid); ++row) {
        const QString text = FlexText(grid, row, Discount);
        const __int128 discount = MoneyFigures::UnitsOfText(text);
        sum += discount;
        if (FlexText(grid, row, Revenue) == QLatin1String("MD")) prof += discount;
    }
    // The figures are compared in their shown form, so 1234.50 and 1,234.50 count as the same and
    // a box is rewritten for a real difference alone.
    const auto bringInLine = [](QLineEdit* box, __int128 amount) {
        const QString shown = MoneyFigures::AmountText(amount);
        if (shown != MoneyFigures::AmountText(MoneyFigures::UnitsOfText(box->text())))
            box->setText(shown);
    };
    bringInLine(txtDiscount, sum);
    // The doctors' share drifts from the grid (PHIC edits on doctors' rows, section runs):
    // it is taken from the grid's doctors' rows as the total is.
    bringInLine(txtProfDiscount, prof);
    // SaveDiscount looks at this member after the transaction to tell whether there was a doctors'
    // discount. mTotalDiscount is set later, by SaveDiscountCharges.
    mProfDiscount = CentavoUnits(prof);
}

// ---------------------------------------------------------------------------------------------
// The section grids

void frmDiscountComputation::chkSubPerItem_Click() {
    // Unticking puts the section options away and leaves the computed figures as they are.
    if (!chkSubPerItem->isChecked()) {
        Frame2->hide();
        return;
    }
    // Computes the whole bill first, then supplies, medicines and procedures, each into a grid of
    // its own. The sum of the three is written last because cmdCompute_Click has put the
    // whole-bill figure into the same box: sections of 10.00, 20.00 and 5.00 then show 35.00.
    Frame2->show();
    cmdCompute_Click();
    RunSuppliesComputation();
    RunMedicinesComputation();
    RunProceduresComputation();
    txtDiscount->setText(QStringLiteral("0.00"));
    __int128 sum = 0;
    // The section boxes are locked and hold what their computation wrote, at any size.
    for (QLineEdit* box : {txtDiscountCS, txtDiscountPH, txtDiscountProc}) sum += unitsOf(box->text());
    txtDiscount->setText(total(sum));
}

// Shows one of the four grids and hides the others. The cell editor is closed as well, since it
// belongs to the main grid.
void frmDiscountComputation::ShowSection(QTableWidget* shown) {
    for (QTableWidget* grid : {grdSeniorDiscount, grdSeniorDiscountCS, grdSeniorDiscountPH, grdSeniorDiscountProc})
        grid->setVisible(grid == shown);
    HideCellEditor(txtEntry, grdSeniorDiscount);
}

void frmDiscountComputation::optSupplies_Click() { ShowSection(grdSeniorDiscountCS); }

void frmDiscountComputation::optMeds_Click() { ShowSection(grdSeniorDiscountPH); }

void frmDiscountComputation::optProcedures_Click() { ShowSection(grdSeniorDiscountProc); }

void frmDiscountComputation::SetupSuppliesGrid() { LayoutDiscountGrid(grdSeniorDiscountCS, 12); }

void frmDiscountComputation::SetupMedicinesGrid() { LayoutDiscountGrid(grdSeniorDiscountPH, 12); }

void frmDiscountComputation::SetupProceduresGrid() { LayoutDiscountGrid(grdSeniorDiscountProc, 12); }

// Does for one section what cmdCompute_Click does for the whole bill, with the grid and the
// computation handed in. It leaves m_computed alone: that flag speaks of the main grid, the one
// that is saved. An empty code ends here too in the message and the reset.
void frmDiscountComputation::RunSection(QTableWidget* grid, const std::function<void(const QString&, double)>& compute) {
    if (!rateTaken()) return;
    // The type Go accepted, as Compute computes it, not whatever entry the list shows.
    const QString entry = m_acceptedType;
    mDiscountCode.clear();
    mDiscountName.clear();
    mDiscountCode = DiscountTypeCodeOf(entry);
    if (!entry.isEmpty()) mDiscountName = DiscountTypeNameOf(entry);
    if (mDiscountCode.isEmpty()) {
        ui().MsgBox(QStringLiteral("Please select discount type."), vbInformation, QStringLiteral("Important"));
        ResetDiscountType();
        txtTotalSenior->setText(QStringLiteral("0.00"));
        mDiscountCode.clear();
        mDiscountName.clear();
        return;
    }
    lock(cmbDiscount, true);
    cmdCompute->setEnabled(false);
    lblDiscount->setText(QStringLiteral("TOTAL COMPUTED ") + mDiscountName);
    LayoutDiscountGrid(grid, 12);
    mDiscountRate = mDiscountCode == QLatin1String("CF") ? 0.2 : TypedFigure(txtRate->text()) / 100;
    compute(mDiscountCode, mDiscountRate);
}

// Pairs the supplies grid with its computation; the lambda turns the member function into the
// callback that RunSection takes. The two methods below do the same for their sections.
void frmDiscountComputation::RunSuppliesComputation() {
    RunSection(grdSeniorDiscountCS, [this](const QString& code, double rate) { ComputeDiscountCS(code, rate); });
}

void frmDiscountComputation::RunMedicinesComputation() {
    RunSection(grdSeniorDiscountPH, [this](const QString& code, double rate) { ComputeDiscountPH(code, rate); });
}

void frmDiscountComputation::RunProceduresComputation() {
    RunSection(grdSeniorDiscountProc, [this](const QString& code, double rate) { ComputeDiscountProc(code, rate); });
}

// ---------------------------------------------------------------------------------------------
// Saving, printing and the special-discount list

qint64 frmDiscountComputation::GetNewControlNumber() {
    // Stays 0 if the counter table has no row.
    qint64 number = 0;
    const auto take = [&number](Connection& db) {
        db.Execute(QStringLiteral("Billing..sp_BILLING_GetNewControlNum"));
        Recordset rs = db.Execute(QStringLiteral("Select ControlNum from Billing..tbVelkLastNumber"));
        if (!rs.Eof()) number = rs.Fields(QStringLiteral("ControlNum")).toLongLong();
        rs.Close();
    };
    // The counter is advanced and read in one transaction, so that no other workstation
    // reads the same number between the two.
    ConnectionPtr connection = SQLConnection();
    // A transaction already open is joined, so when SaveDiscount is rolled back the advance of the
    // counter is undone with it. Without one, a transaction is opened just for the two statements.
    if (connection->TransactionLevel() > 0)
        take(*connection);
    else
        accounts::InTransaction(take);
    return number;
}

namespace {

// A discount charge line: the thirteen text arguments of the charge procedure.
QString chargeLine(const QStringList& arguments) {
    // Every argument goes as quoted text, numbers too, and the list must keep the order of the
    // procedure's parameters. Quantity 1 posts a discount; -1 with a negated amount takes one
    // back.
    QStringList quotedArguments;
    for (const QString& argument : arguments) quotedArguments << quoted(argument);
    return "BILLING..sp_VELK_SaveCharges_Discount " + quotedArguments.join(u',');
}

// The code that saved lines are signed with; gEmployeeCode is used while there is no user object.
QString signedInEmployee() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }

}  // namespace

// Stores the grid's lines under mControlNumber, which SaveDiscount sets first. It must run inside
// that transaction: the earlier details are deleted before the new ones are written, so a failure
// in between has to be undone whole.
void frmDiscountComputation::SaveDiscountDetails() {
    Connection& db = *SQLConnection();
    // A save replaces the type's earlier one whole: its doctors' lines are taken back here
    // (while its details still name its control number), its hospital-bill line by the
    // reversal of SaveDiscountCharges.
    db.Execute("Billing..sp_BILLING_ReverseEarlierDiscountFees " + quoted(IDNum) + ',' + quoted(mDiscountCode) + ',' +
               quoted(signedInEmployee()));
    db.Execute("Billing..sp_BILLING_DeleteExistingDiscountDetails " + quoted(IDNum) + ',' + quoted(mDiscountCode));
    const QString kind = vb::IsNumeric(IDNum) ? QStringLiteral("I") : QStringLiteral("O");
    const bool perItem = chkPerItem->isChecked();
    QTableWidget* grid = grdSeniorDiscount;
    for (int row = 1; row < FlexRows(grid); ++row) {
        const QString revenue = FlexText(grid, row, Revenue).trimmed();
        const QString description = FlexText(grid, row, Department).trimmed();
        const QString gross = FlexText(grid, row, Gross);
        const QString phic = FlexText(grid, row, PHIC);
        const QString discount = FlexText(grid, row, Discount);
        const QString item = FlexText(grid, row, ItemID);
        // Lines at 0.00 and rows without a description are not stored; the blank row at the bottom
        // drops out here.
        if (!description.isEmpty() && discount.trimmed() != QLatin1String("0.00") && !discount.trimmed().isEmpty()) {
            // discount, gross and phic go into the first statement unquoted, so these cells must
            // hold plain figures: 1,250.00 would be read as two arguments. This is why money
            // writes amounts without separators. Per-item saving uses another procedure, which
            // also gets the location and the special-rate mark.
            if (!perItem)
                db.Execute("BILLING..sp_BILLING_SaveDiscountDetails_New " + quoted(IDNum) + ',' + quoted(mDiscountCode) + ',' +
                           quoted(description) + ',' + discount + ',' + gross + ',' + quoted(mControlNumber) + ',' + phic + ',' +
                           quoted(revenue) + ',' + quoted(Account) + ',' +
                           quoted(revenue == QLatin1String("MD") ? item : QString()) + ',' + quoted(signedInEmployee()));
            else
                db.Execute("Billing..sp_Billing_SaveDiscountedItems " + quoted(IDNum) + ',' + quoted(mDiscountCode) + ',' + quoted(item) +
                           ',' + quoted(gross) + ',' + quoted(discount) + ',' + quoted(FlexText(grid, row, LocationID)) + ',' +
                           quoted(revenue) + ',' + quoted(mControlNumber) + ',' +
                           (FlexText(grid, row, SpecialRate) == QLatin1String("1") ? "'True'" : "'False'"));
        }
        // Doctors' discounts are posted one by one, to the item the line names.
        // SaveDiscountCharges leaves them out of its amount, so they are not counted twice.
        if (revenue == QLatin1String("MD") && ToCurrency(discount) != Currency())
            db.Execute(chargeLine({kind, IDNum, HospNum, mControlNumber, QStringLiteral("FD"), item, QStringLiteral("1"),
                                   vb::Str(ToCurrency(discount)), signedInEmployee(), RoomNo, QStringLiteral("P"), QString(),
                                   QString()}));
    }
    // Runs after the loop, when the items of this control number are in the database.
    if (perItem)
        db.Execute("Billing..sp_Billing_SaveDiscountPerRevenue " + quoted(IDNum) + ',' + quoted(mControlNumber) + ',' +
                   quoted(mDiscountCode) + ',' + quoted(Account));
}

// Posts the hospital's part of the discount: first a reversal of the type's earlier discount, then
// the new amount. ComputeTotalDiscount must have run before, because the figures are read from the
// boxes.
void frmDiscountComputation::SaveDiscountCharges() {
    Connection& db = *SQLConnection();
    const QString kind = vb::IsNumeric(IDNum) ? QStringLiteral("I") : QStringLiteral("O");
    // The figures as the boxes show them, read and written exactly: through a double a large
    // amount's last digits would change.
    for (const auto& [box, name] : {std::pair{txtDiscount, "The total discount"}, std::pair{txtProfDiscount, "The doctors' discount"}}) {
        // A figure outside money's range stops the save by an exception; the transaction around it
        // then undoes the details already written.
        const __int128 units = MoneyFigures::UnitsOfText(box->text());
        if (!FitsMoney(units)) throw std::runtime_error(MoneyFigures::RangeSentence(QString::fromLatin1(name), units).toStdString());
    }
    const Currency earlier = CentavoAmount(txtTotalSenior->text());
    // An earlier discount of 300.00 is taken back by a line of quantity -1 and amount -300.00
    // under the old reference from the tag. When none was saved the box shows 0.00 and no line is
    // posted.
    if (earlier != Currency())
        db.Execute(chargeLine({kind, IDNum, HospNum, Tag(txtTotalSenior), mDiscountCode, QString(), QStringLiteral("-1"),
                               vb::Str(-earlier), signedInEmployee(), RoomNo, QStringLiteral("C"), QString(), QString()}));
    // The hospital-bill share: the grid's total less its doctors' share (both brought in
    // line with the grid by ComputeTotalDiscount).
    const Currency hospitalShare = CentavoAmount(txtDiscount->text()) - CentavoAmount(txtProfDiscount->text());
    // A total of 175.00 with a doctors' share of 50.00 leaves 125.00 here. SaveDiscount reads the
    // member afterwards to choose its message.
    mTotalDiscount = hospitalShare.units();
    if (hospitalShare != Currency())
        db.Execute(chargeLine({kind, IDNum, HospNum, mControlNumber, mDiscountCode, QString(), QStringLiteral("1"),
                               vb::Str(hospitalShare), signedInEmployee(), RoomNo, QStringLiteral("C"), QString(), QString()}));
}

// Values for the discount form, in order: bill, type code, name of the signed-in employee, type
// name. The order has to fit the report's parameters. Without a user object the employee's name is
// left empty.
QVariantList frmDiscountComputation::DiscountFormValues(const QString& code, const QString& name) const {
    return {IDNum, code, gCurrentUser ? gCurrentUser->employeename() : QString(), name};
}

// Saves the computed discount and, if asked, opens its form. An open cell edit is settled first;
// then number, totals, details and charges go through in one transaction. On success the window is
// reset for another type; on failure the boxes and members are put back and the exception goes on
// to guarded.
void frmDiscountComputation::SaveDiscount(bool print) {
    // Without a computed grid there is nothing to save: no number is taken and the type's
    // earlier discount stays as it stands.
    if (!m_computed || mDiscountCode.isEmpty()) {
        ui().MsgBox(QStringLiteral("No computed discount was saved."), vbCritical, QStringLiteral("Information"));
        return;
    }
    // A figure still open in a cell (Save clicked, or its key pressed, before Enter) is taken
    // as Enter takes it, or refused with nothing saved: the save stores what the grid shows.
    if (!txtEntry->isHidden() && txtEntry->text() != Tag(txtEntry)) {
        const int row = grdSeniorDiscount->currentRow() + 1;
        const int col = grdSeniorDiscount->currentColumn();
        // False from an Accept method means that the user has been told and the grid is unchanged,
        // so the save just ends.
        if (row >= 1 && col == Discount && !AcceptDiscountEntry(row)) return;
        if (row >= 1 && col == PHIC && !AcceptPHICEntry(row)) return;
        HideCellEditor(txtEntry, grdSeniorDiscount);
    }
    // Copies of what the transaction body changes in the window. A rollback restores the database
    // but not these, so the catch block has to.
    const QString discountText = txtDiscount->text(), profText = txtProfDiscount->text(), controlNumber = mControlNumber;
    const __int128 totalDiscount = mTotalDiscount, profDiscount = mProfDiscount;
    ui().setHourglass(true);
    try {
        // The number and the whole save are one unit: a failure leaves neither.
        accounts::InHeldBillTransaction(m_version, [this](Connection&) {
            // The number comes first because details and charge lines carry it, and the totals
            // come before the charges, which read them from the boxes. A counter value of 1234
            // gives 1234D.
            mControlNumber = QString::number(GetNewControlNumber()) + u'D';
            ComputeTotalDiscount();
            SaveDiscountDetails();
            SaveDiscountCharges();
        });
    } catch (...) {
        txtDiscount->setText(discountText);
        txtProfDiscount->setText(profText);
        mControlNumber = controlNumber;
        mTotalDiscount = totalDiscount;
        mProfDiscount = profDiscount;
        // guarded shows the message and ends the hourglass. The reset below is skipped, so the
        // grid stays for another try.
        throw;
    }
    ui().setHourglass(false);
    // Two figures are tested because mTotalDiscount is now the hospital's share: a discount given
    // wholly by the doctors leaves it 0 while mProfDiscount is not.
    if (mTotalDiscount != 0 || mProfDiscount != 0) {
        ui().MsgBox(QStringLiteral("Discount Successfully Saved!"), vbInformation);
        // Guarded on its own because the save is already done: if the report fails to open, its
        // message is shown and the reset below still runs, so the same grid is not left ready to
        // be saved twice.
        if (print)
            guarded([this] {
                OpenReportFile(gReportFolder + QStringLiteral("\\DiscountForm.rpt"), DiscountFormValues(mDiscountCode, mDiscountName));
                ShowReport(false, QStringLiteral("Discount Form"), false, true);
            });
    } else {
        ui().MsgBox(QStringLiteral("No computed discount was saved."), vbCritical, QStringLiteral("Information"));
    }
    // The reset waits until the form has been opened, because ResetDiscountComputation empties the
    // type code and name that the form is given.
    ResetDiscountType();
    fmeRate->hide();
    SetupDiscountGrid();
    ResetDiscountComputation();
}

void frmDiscountComputation::cmdSaveDiscount_Click() { SaveDiscount(false); }

void frmDiscountComputation::cmdPrintDiscount_Click() { SaveDiscount(true); }

// Prints the stored discount and not the grid: the form gets the bill and the type and is opened
// on the BILLING database. Nothing is saved and the window is not reset.
void frmDiscountComputation::cmdReprintDiscount_Click() {
    // The type Go accepted (whose saved discount enabled the button), never a blank entry.
    const QString code = DiscountTypeCodeOf(m_acceptedType);
    if (code.trimmed().isEmpty()) return;
    OpenMainReportDB(QCoreApplication::applicationDirPath() + QStringLiteral("\\DiscountForm.rpt"), QStringLiteral("BILLING"),
                     DiscountFormValues(code, DiscountTypeNameOf(m_acceptedType)));
    ShowReport(false, QStringLiteral("Discount Form"), false, true);
}

void frmDiscountComputation::OpenMainReportDB(const QString& fileName, const QString& database, const QVariantList& values) {
    OpenReportFileOnDatabase(fileName, database, values);
}

// Takes the entry the list shows, so a type can be looked at before Go accepts it. The bill and
// the type are handed to the list window before it is shown.
void frmDiscountComputation::cmdViewDiscount_Click() {
    const QString code = DiscountTypeCodeOf(cmbDiscount->currentText());
    if (code.trimmed().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please select a Discount to be view."), vbInformation, QStringLiteral("Information!"));
        return;
    }
    frmSpecialDiscount& list = frmSpecialDiscount::instance();
    list.AdmissionNumber = IDNum;
    list.DiscountType = code;
    list.ShowModal();
}

}  // namespace ar
