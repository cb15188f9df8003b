/*
 * Builds a tabbed window over a list of doctors, fills the list from the database and copies the
 * selected doctor's record into the boxes. A showing runs Form_Load, which resets the reused
 * window, and then Form_Activate, which fills the grid and loads the first record. After that a
 * click on a row loads its record through ShowSelectedDoctor, while a mere change of the current
 * cell only renews the record counter. m_list tells the other methods which row is current, m_page
 * tells focusBox which tab a box lies on, and guarded turns an exception in a handler into a
 * message.
 */
#include "frmDoctorBF.h"

#include <algorithm>

#include "lookups/ListSearch.h"
#include "accounts/AccountWindowKit.h"
#include "lookups/GridDataSource.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversion.h"
#include "shell/Globals.h"
#include "shell/MaskedDateEdit.h"
#include "shell/ModGrid.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/TextBox.h"
#include "shell/NumberBox.h"
#include "shell/Twips.h"
#include "shell/clsPatientList.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace ar {

namespace {

// The index follows from the order of the addTab calls in the constructor, where the rental page
// is added third. Moving a tab means changing this number and the loop that fills m_page for pages
// 0 and 1.
constexpr int kRentalPage = 2;

QCheckBox* newCheck(QWidget* parent, const QString& name, const QString& caption) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

// Qt makes radio buttons with the same parent exclusive by default, so the options of a pair must
// share a parent, and a second pair needs a parent of its own.
QRadioButton* newOption(QWidget* parent, const QString& name, const QString& caption) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

// Clears both option buttons of a pair: neither is selected.
void clearOptions(QRadioButton* a, QRadioButton* b) {
    // Qt does not let the checked button of an exclusive group be unchecked by setChecked(false).
    // Exclusivity is therefore lifted from both buttons first and put back at the end, so that the
    // next choice again unchecks the other one.
    a->setAutoExclusive(false);
    b->setAutoExclusive(false);
    a->setChecked(false);
    b->setChecked(false);
    a->setAutoExclusive(true);
    b->setAutoExclusive(true);
}

// A column's text as is: NULL (or a column the result lacks) as the empty text.
QString asIs(const QVariant& value) { return value.isNull() || !value.isValid() ? QString() : vb::CStr(value); }

// A figure: NULL gives "0", any other value its own text.
QString figure(const QVariant& value) { return value.isNull() || !value.isValid() ? QStringLiteral("0") : vb::CStr(value); }

// For flags that convert to a boolean; NULL and a missing column both count as false.
bool isTrue(const QVariant& value) { return value.isValid() && !value.isNull() && value.toBool(); }

// For flags kept as a letter: "Y" and "y" count as yes, while NULL, an empty text and "YES" count
// as no, because the whole text is compared.
bool isYes(const QVariant& value) { return asIs(value).toUpper() == QLatin1String("Y"); }

}  // namespace

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit would
// then press one of them. Switching that off keeps Enter from starting an action by accident.
QPushButton* frmDoctorBF::newButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The window is built by the factory passed here, and callers go through this method instead of
// constructing one. State left from an earlier showing can therefore still be there, which is why
// Form_Load begins with ResetControls.
frmDoctorBF& frmDoctorBF::instance() {
    return OneWindow<frmDoctorBF>([] { return new frmDoctorBF; });
}

// Reads the same window slot without passing a factory, so a caller that merely wants to look at
// the window does not construct it here.
frmDoctorBF* frmDoctorBF::existing() { return WindowSlot<frmDoctorBF>().data(); }

// Defined in this source, where ListSearch.h is included, because destroying the unique_ptr m_list
// needs the complete ListSearch type.
frmDoctorBF::~frmDoctorBF() = default;

void mnuDoctor_Click() { ui().showModal(&frmDoctorBF::instance()); }

// The order matters: the grid, the pages and the buttons must exist before their signals are
// connected, and m_page can be filled only once the first two pages hold their boxes. No data is
// read here; that waits for the first showing.
frmDoctorBF::frmDoctorBF() {
    setObjectName(QStringLiteral("frmDoctorBF"));
    setWindowTitle(QStringLiteral("  Doctor Build File"));
    auto* layout = new QVBoxLayout(this);

    buildList(this, layout);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildDoctorPage(), QStringLiteral("Doctor Info."));
    SSTab1->addTab(buildSchedulePage(), QStringLiteral("Clinic Schedule"));
    SSTab1->addTab(buildRentalPage(), QStringLiteral("Rental"));
    layout->addWidget(SSTab1, 1);

    auto* buttons = new QHBoxLayout;
    cmdAdd = newButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    cmdEdit = newButton(this, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdSave = newButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = newButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Can&cel"));
    cmdRefresh = newButton(this, QStringLiteral("cmdRefresh"), QStringLiteral("Re&fresh"));
    cmdPrint = newButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdExit = newButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    buttons->addStretch();
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdSave, cmdCancel, cmdRefresh, cmdPrint, cmdExit}) buttons->addWidget(b);
    layout->addLayout(buttons);

    buildPrintPanel(layout);

    // Pages 0 and 1 are never brought up by the user; Add, Edit and the keys bring
    // page 0 up when they put the focus in one of its boxes.
    for (int page = 0; page < 2; ++page)
        for (QWidget* w : SSTab1->widget(page)->findChildren<QWidget*>()) m_page.insert(w, page);

    // An exception must not escape from a slot into Qt's event loop, so the handlers that do real
    // work run inside guarded, which reports the error and lets the window go on.
    connect(cmdAdd, &QPushButton::clicked, this, [this] { guarded([this] { cmdAdd_Click(); }); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { guarded([this] { cmdEdit_Click(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { guarded([this] { cmdSave_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { guarded([this] { cmdCancel_Click(); }); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { guarded([this] { cmdRefresh_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { pictPrintOption->show(); });
    // A click loads the record even when the clicked row was already current, which
    // currentCellChanged would not report. Rows count from 1 in ListSearch's terms here, so 0 or
    // less means there is nothing to load.
    connect(Grid1, &QTableWidget::cellClicked, this, [this] {
        guarded([this] {
            if (m_list->CurrentRow() > 0) ShowSelectedDoctor();
        });
    });
    // The first click of a double click has already raised cellClicked, so the row's record is
    // loaded before editing starts.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this] { guarded([this] { cmdEdit_Click(); }); });
    // This touches the counter alone and sends no query, so moving through the list by code or
    // keys does not by itself reload the boxes.
    connect(Grid1, &QTableWidget::currentCellChanged, this, [this] { setRecordLabel(); });

    wireKeys();
}

// Must run before any method that uses m_list, since it creates both the grid and the ListSearch
// working on it. The label is made the buddy of txtSearch so that its shortcut letter moves the
// focus into the box.
void frmDoctorBF::buildList(QWidget* parent, QBoxLayout* layout) {
    auto* top = new QHBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("&Search"), parent);
    txtSearch = NewLineEdit(parent, QStringLiteral("txtSearch"));
    searchLabel->setBuddy(txtSearch);
    top->addWidget(searchLabel);
    top->addWidget(txtSearch, 1);
    top->addWidget(new QLabel(QStringLiteral("Record No."), parent));
    lblRecordNum = new QLabel(parent);
    lblRecordNum->setObjectName(QStringLiteral("lblRecordNum"));
    top->addWidget(lblRecordNum);
    lblMode = new QLabel(parent);
    lblMode->setObjectName(QStringLiteral("lblMode"));
    top->addWidget(lblMode);
    layout->addLayout(top);

    Grid1 = new QTableWidget(parent);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    PrepareListGrid(Grid1);
    Grid1->setMinimumHeight(TwipsToPixels(2800));
    layout->addWidget(Grid1, 1);
    m_list = std::make_unique<ListSearch>(Grid1, 1, 10, 9);
}

// The controls are children of frameDoctor, so enabling or disabling that one frame switches the
// whole form. A control's own enabled flag takes effect only while the frame is enabled.
QWidget* frmDoctorBF::buildDoctorPage() {
    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    frameDoctor = new QGroupBox(QStringLiteral("Doctor Information"), page);
    frameDoctor->setObjectName(QStringLiteral("frameDoctor"));
    auto* grid = new QGridLayout(frameDoctor);
    QWidget* f = frameDoctor;

    txtDoctorID = NewLineEdit(f, QStringLiteral("txtDoctorID"), 10);
    txtCommonCode = NewLineEdit(f, QStringLiteral("txtCommonCode"), 4);
    txtLastName = NewLineEdit(f, QStringLiteral("txtLastName"), 30);
    txtFirstName = NewLineEdit(f, QStringLiteral("txtFirstName"), 30);
    txtMiddleName = NewLineEdit(f, QStringLiteral("txtMiddleName"), 30);
    txtAddress = NewLineEdit(f, QStringLiteral("txtAddress"), 35);
    txtCardCode = NewLineEdit(f, QStringLiteral("txtCardCode"), 40);
    txtDoctorInfo = NewLineEdit(f, QStringLiteral("txtDoctorInfo"), 50);
    txtBday = NewMaskedDateEdit(f, QStringLiteral("txtBday"));
    txtEmailAdd = NewLineEdit(f, QStringLiteral("txtEmailAdd"), 35);
    txtPhilHealth = NewLineEdit(f, QStringLiteral("txtPhilHealth"), 20);
    txtPMA = NewLineEdit(f, QStringLiteral("txtPMA"), 20);
    txtTin = NewLineEdit(f, QStringLiteral("txtTin"), 20);
    txtCPNum = NewLineEdit(f, QStringLiteral("txtCPNum"), 35);
    txtTelephone = NewLineEdit(f, QStringLiteral("txtTelephone"), 20);
    txtLicense = NewLineEdit(f, QStringLiteral("txtLicense"), 20);
    txtPMCC = NewLineEdit(f, QStringLiteral("txtPMCC"), 30);
    txtTaxNum = NewLineEdit(f, QStringLiteral("txtTaxNum"), 20);
    txtBankAccount = NewLineEdit(f, QStringLiteral("txtBankAccount"), 20);
    txtTitle = NewLineEdit(f, QStringLiteral("txtTitle"), 40);
    txtDocClinic = NewLineEdit(f, QStringLiteral("txtDocClinic"), 20);
    txtDoctorsInfo = NewLineEdit(f, QStringLiteral("txtDoctorsInfo"));
    // The length limit is tied to a named table column here, where most boxes above are given a
    // number. The schedule boxes are handled the same way.
    LimitToColumn(txtDoctorsInfo, QStringLiteral("Build_File..tbCoDoctor"), QStringLiteral("ClinicInfo"));
    txtWithTax = NewLineEdit(f, QStringLiteral("txtWithTax"), 4);
    MakeNumberBox(txtWithTax, QStringLiteral("With Holding Tax"), PercentRule());
    optFemale = newOption(f, QStringLiteral("optFemale"), QStringLiteral("Female"));
    optMale = newOption(f, QStringLiteral("optMale"), QStringLiteral("Male"));
    chkStatus = newCheck(f, QStringLiteral("chkStatus"), QStringLiteral("Active"));

    // The first two code boxes and buttons are appended to txtSpCode and cmdHelp, but the third
    // pair is stored under key 2 of txtSpCode1 and cmdHelp1. Code that walks over the three must
    // switch containers at 2, as the layout loop below does; txtspecialization holds all three
    // descriptions in one list.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* code = NewLineEdit(f, i < 2 ? QStringLiteral("txtSpCode_%1").arg(i) : QStringLiteral("txtSpCode1_2"), 4);
        auto* help = newButton(f, i < 2 ? QStringLiteral("cmdHelp_%1").arg(i) : QStringLiteral("cmdHelp1_2"), QStringLiteral("..."));
        if (i < 2) {
            txtSpCode << code;
            cmdHelp << help;
        } else {
            txtSpCode1.insert(2, code);
            cmdHelp1.insert(2, help);
        }
        txtspecialization << NewDisabledLineEdit(f, QStringLiteral("txtspecialization_%1").arg(i));
        // The index is captured by value because the loop variable is long gone when the button is
        // clicked.
        connect(help, &QPushButton::clicked, this, [this, i] { guarded([this, i] { SpecializationLookUp(i); }); });
    }
    txtCategoryID = NewLineEdit(f, QStringLiteral("txtCategoryID"), 4);
    txtCategory = NewDisabledLineEdit(f, QStringLiteral("txtCategory"));
    cmdCat = newButton(f, QStringLiteral("cmdCat"), QStringLiteral("..."));
    connect(cmdCat, &QPushButton::clicked, this, [this] { guarded([this] { CategoryLookUp(); }); });
    txtVendorID = NewDisabledLineEdit(f, QStringLiteral("txtVendorID"));
    txtVendorID->setMaxLength(10);
    txtVendor = NewDisabledLineEdit(f, QStringLiteral("txtVendor"));
    txtVendor->setReadOnly(true);
    cmdVend = newButton(f, QStringLiteral("cmdVend"), QStringLiteral("..."));
    cmdVend->setEnabled(false);
    connect(cmdVend, &QPushButton::clicked, this, [this] { guarded([this] { VendorLookUp(); }); });

    // Two fields share a grid row: the first call uses row as it is and the second advances it.
    // Code lands in row 0 at column 0 and Common Code in row 0 at column 2, after which row is 1.
    // A field inserted without keeping to this pattern would overlap its neighbour.
    int row = 0;
    AddLabelledField(grid, row, 0, QStringLiteral("Code"), txtDoctorID);
    AddLabelledField(grid, row++, 2, QStringLiteral("Common Code"), txtCommonCode);
    AddLabelledField(grid, row, 0, QStringLiteral("Last Name"), txtLastName);
    AddLabelledField(grid, row++, 2, QStringLiteral("First Name"), txtFirstName);
    AddLabelledField(grid, row, 0, QStringLiteral("M."), txtMiddleName);
    AddLabelledField(grid, row++, 2, QStringLiteral("Address"), txtAddress);
    AddLabelledField(grid, row, 0, QStringLiteral("            PMCC"), txtPMCC);
    AddLabelledField(grid, row++, 2, QStringLiteral("Title"), txtTitle);
    const QStringList spLabels{QStringLiteral("Specilization 1"), QStringLiteral("Specilization 2"), QStringLiteral("Specilization 3")};
    // A lookup line holds the code, its button and the description in one box layout that spans
    // grid columns 1 to 3, so the description can take the remaining width.
    for (int i = 0; i < 3; ++i) {
        auto* line = new QHBoxLayout;
        line->addWidget(i < 2 ? txtSpCode[i] : txtSpCode1[2]);
        line->addWidget(i < 2 ? cmdHelp[i] : cmdHelp1[2]);
        line->addWidget(txtspecialization[i], 1);
        grid->addWidget(new QLabel(spLabels[i], f), row, 0);
        grid->addLayout(line, row++, 1, 1, 3);
    }
    {
        auto* line = new QHBoxLayout;
        line->addWidget(txtCategoryID);
        line->addWidget(cmdCat);
        line->addWidget(txtCategory, 1);
        grid->addWidget(new QLabel(QStringLiteral("Category"), f), row, 0);
        grid->addLayout(line, row++, 1, 1, 3);
    }
    {
        auto* line = new QHBoxLayout;
        line->addWidget(txtVendorID);
        line->addWidget(cmdVend);
        line->addWidget(txtVendor, 1);
        grid->addWidget(new QLabel(QStringLiteral("Vendor Code  "), f), row, 0);
        grid->addLayout(line, row++, 1, 1, 3);
    }
    AddLabelledField(grid, row, 0, QStringLiteral("Telephone"), txtTelephone);
    AddLabelledField(grid, row++, 2, QStringLiteral("License"), txtLicense);
    AddLabelledField(grid, row, 0, QStringLiteral("Tax Number"), txtTaxNum);
    AddLabelledField(grid, row++, 2, QStringLiteral("Bank Account #"), txtBankAccount);
    AddLabelledField(grid, row, 0, QStringLiteral("Clinic"), txtDocClinic);
    {
        auto* sex = new QHBoxLayout;
        sex->addWidget(optFemale);
        sex->addWidget(optMale);
        grid->addWidget(new QLabel(QStringLiteral("Gender"), f), row, 2);
        grid->addLayout(sex, row++, 3);
    }
    AddLabelledField(grid, row, 0, QStringLiteral("Birthday"), txtBday);
    AddLabelledField(grid, row++, 2, QStringLiteral("Email Address"), txtEmailAdd);
    AddLabelledField(grid, row, 0, QStringLiteral("PhilHealth #"), txtPhilHealth);
    AddLabelledField(grid, row++, 2, QStringLiteral("   PMA #"), txtPMA);
    AddLabelledField(grid, row, 0, QStringLiteral(" TIN"), txtTin);
    AddLabelledField(grid, row++, 2, QStringLiteral("Mobile #"), txtCPNum);
    AddLabelledField(grid, row, 0, QStringLiteral("Card Code"), txtCardCode);
    AddLabelledField(grid, row++, 2, QStringLiteral("Doctor Info"), txtDoctorInfo);
    AddLabelledField(grid, row, 0, QStringLiteral("Doctors Clinic Info"), txtDoctorsInfo);
    {
        auto* tax = new QHBoxLayout;
        tax->addWidget(txtWithTax);
        tax->addWidget(new QLabel(QStringLiteral("(%)"), f));
        grid->addWidget(new QLabel(QStringLiteral("With Holding Tax"), f), row, 2);
        grid->addLayout(tax, row++, 3);
    }
    grid->addWidget(new QLabel(QStringLiteral("Status"), f), row, 0);
    grid->addWidget(chkStatus, row++, 1);

    // The signature frame: hidden and disabled, and nothing shows it.
    fraSignature = new QGroupBox(QStringLiteral("Doctor's Signature"), f);
    fraSignature->setObjectName(QStringLiteral("fraSignature"));
    auto* sig = new QHBoxLayout(fraSignature);
    cmdSig = newButton(fraSignature, QStringLiteral("cmdSig"), QStringLiteral("Browse..."));
    imgSig = new QLabel(fraSignature);
    imgSig->setObjectName(QStringLiteral("imgSig"));
    // The picture is stretched to the size of the label, without keeping its proportions. The
    // minimum of 2400 by 900 twips is about 1.67 by 0.63 inches, at 1440 twips to the inch.
    imgSig->setScaledContents(true);
    imgSig->setMinimumSize(TwipsToPixels(2400), TwipsToPixels(900));
    sig->addWidget(imgSig, 1);
    sig->addWidget(cmdSig);
    grid->addWidget(fraSignature, row++, 0, 1, 4);
    connect(cmdSig, &QPushButton::clicked, this, [this] { guarded([this] { cmdSig_Click(); }); });

    pageLayout->addWidget(frameDoctor);
    return page;
}

// txtSchedule is indexed with Sunday as 0 and Saturday as 6, while the table's columns run from
// Monday as 1 to Sunday as 7. The loops here and in ShowSelectedDoctor translate between the two,
// so a change to one order has to be made in all of them.
QWidget* frmDoctorBF::buildSchedulePage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const QStringList days{QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                           QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                           QStringLiteral("Saturday")};
    for (int i = 0; i < 7; ++i) {
        txtSchedule << NewLineEdit(page, QStringLiteral("txtSchedule_%1").arg(i));
        // Monday to Saturday are the first six days of the file, Sunday its seventh.
        LimitToColumn(txtSchedule[i], QStringLiteral("Build_File..tbCoDoctor"), QStringLiteral("schedday%1").arg(i == 0 ? 7 : i));
    }
    // Monday to Saturday, then Sunday as the rightmost box.
    for (int i = 1; i <= 7; ++i) {
        // For i = 1 the index is 1, Monday, placed in column 0; for i = 7 it wraps to 0, Sunday,
        // placed in column 6.
        const int index = i % 7;
        grid->addWidget(new QLabel(days[index], page), 0, i - 1);
        grid->addWidget(txtSchedule[index], 1, i - 1);
    }
    chkVisiting = newCheck(page, QStringLiteral("chkVisiting"), QStringLiteral("Visiting"));
    chkOPDCheckup = newCheck(page, QStringLiteral("chkOPDCheckup"), QStringLiteral("Opd Checkup"));
    chkHouseCase = newCheck(page, QStringLiteral("chkHouseCase"), QStringLiteral("HouseCase"));
    chkCourtesy = newCheck(page, QStringLiteral("chkCourtesy"), QStringLiteral("Courtesy"));
    chkResident = newCheck(page, QStringLiteral("chkResident"), QStringLiteral("Resident"));
    int column = 0;
    for (QCheckBox* c : {chkVisiting, chkOPDCheckup, chkHouseCase, chkCourtesy, chkResident}) grid->addWidget(c, 2, column++);
    // The empty row 3 takes up the spare height, which keeps the boxes and checks together at the
    // top of the page.
    grid->setRowStretch(3, 1);
    return page;
}

void frmDoctorBF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FirstShowing decides by m_loaded whether this event begins a new showing; for any other show
    // event the lists and boxes are left alone.
    if (!FirstShowing(event, m_loaded)) return;
    // Form_Load has to come first: it empties the grid and sets m_firstActivation, which
    // Form_Activate reads to decide between selecting row 1 and keeping the user's row. If either
    // throws, the lines after it are skipped.
    guarded([this] {
        Form_Load();
        Form_Activate();
        // The log records the doctors' file as opened once its list could be read: a list
        // that cannot be read (a damaged file) is told as a read that changed nothing, and so
        // it is.
        remark(QStringLiteral("Open Doctor;"));
    });
}

// QDialog's accept() and reject() both end here, so this is where the flag is dropped. The same
// window object is shown again later, and without this step the next showing would still carry the
// old data.
void frmDoctorBF::done(int result) {
    m_loaded = false;
    QDialog::done(result);
}

// The handler stops at the point where it threw, and what it had changed by then is not undone
// here. Only exceptions derived from std::exception are caught.
void frmDoctorBF::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        // The handler may have thrown while the wait cursor was on, so it is taken off before the
        // message waits for the user.
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

void frmDoctorBF::remark(const QString& text) { PatientList().Update_LogFile(gEmployeeCode, text); }

// The general sweeps over boxes and checks come first and the particular starting values after
// them, so the sweeps cannot wipe a value set here. A new box is cleared by the sweep without
// further work, but one that should start with a text must be set below it.
void frmDoctorBF::ResetControls() {
    // Every showing loads the window anew: its controls start as they were made.
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->clear();
    for (QCheckBox* c : findChildren<QCheckBox*>()) c->setChecked(false);
    clearOptions(optFemale, optMale);
    optAll->setChecked(true);
    txtBday->SetText(QString());
    imgSig->clear();
    m_signatureFile.clear();
    // QTableWidget::clear() removes the cells and headers but keeps the table's dimensions, so the
    // row and column counts are set to zero separately.
    Grid1->clear();
    Grid1->setRowCount(0);
    Grid1->setColumnCount(0);
    Grid1->setEnabled(true);
    txtSearch->setEnabled(true);
    lblRecordNum->setText(QStringLiteral("1  out of 12"));
    lblMode->setText(QStringLiteral("( VIEW )"));
    frameDoctor->setEnabled(false);
    // This sets only the box's own flag. Its frame was disabled just above, so the box accepts
    // typing only once the frame is enabled again.
    txtDoctorID->setEnabled(true);
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdRefresh, cmdExit, cmdRentalEdit, cmdRentalExit}) b->setEnabled(true);
    cmdPrint->setEnabled(true);
    pictPrintOption->hide();
    fraSignature->hide();
    fraSignature->setEnabled(false);
    cmdSig->setEnabled(false);
    txtCode->setEnabled(false);
    showRentalPage();
}

// ResetControls must run first, because it puts the controls into their general starting state and
// the lines after it then set the exceptions for viewing, such as Save and Cancel being disabled.
void frmDoctorBF::Form_Load() {
    ResetControls();
    m_firstActivation = true;
    // The window is centred across the screen and placed near its top: on a screen 1920 pixels
    // wide, a window of 1000 starts at 460. Without a screen it stays where it is.
    if (const QScreen* screen = this->screen()) Ui::MoveFrameTo(this, QPoint((screen->availableGeometry().width() - width()) / 2, TwipsToPixels(50)));
    cmdSave->setEnabled(false);
    cmdCancel->setEnabled(false);
    cmdPrint->hide();
    cmdRentalSave->setEnabled(false);
    cmdRentalCancel->setEnabled(false);
    ClearRentalInfo();
    // Only the tabs are dimmed: the pages' boxes stay usable where Add, Edit and the keys
    // bring them up.
    SSTab1->tabBar()->setTabEnabled(0, false);
    SSTab1->tabBar()->setTabEnabled(1, false);
}

// Fills the grid and restores or chooses the current row. When no doctor is found, the user is
// told, Edit is disabled and the method ends with m_firstActivation unchanged, so a later call
// that does find records still starts at row 1.
void frmDoctorBF::Form_Activate() {
    // The last argument picks the form of the result: '3' here for the whole list, '1' in
    // ShowSelectedDoctor for the record of one code.
    Recordset rs = SQLConnection()->Execute(QStringLiteral("build_file..sp_bui_search_Doctor '','','','3'"));
    if (rs.Eof()) {
        // The result is closed before the message box, which would otherwise hold it open until
        // the user answers.
        rs.Close();
        ui().MsgBox(QStringLiteral("The Doctor build file has no records. Click ADD to insert records!"), vbInformation,
                    QStringLiteral("Notification"));
        cmdEdit->setEnabled(false);
        return;
    }
    // A later activation keeps the row the user was on.
    const int keptRow = m_list->CurrentRow();
    {
        // While the grid is refilled, currentCellChanged would call setRecordLabel on a half-built
        // list. The blocker ends with this block, so the first selection further down raises its
        // signals normally.
        const QSignalBlocker quiet(Grid1);
        SetDataSource(Grid1, rs);
        SetGridColumns(Grid1, 5, QStringLiteral("Doctor?Code?License?Tax. No.?"));
        SetGridAlignment(Grid1, QStringLiteral("<|<|>|>|>"));
        // Widths are in twips, so 4500 is 3.125 inches. Column 0 gets no width and stays out of
        // sight, and column 2 holds the code that ShowSelectedDoctor sends to the database;
        // reordering the columns would break that lookup.
        const int widths[] = {0, 4500, 700, 1800, 2000};
        for (int c = 0; c < 5; ++c) Grid1->setColumnWidth(c, TwipsToPixels(widths[c]));
        FitGridWidth(Grid1, 5, gGridVisibleRows);
        rs.Close();
        // The row number is kept, not the doctor: if row 12 was current and the list now has 9
        // records, row 9 is selected.
        if (!m_firstActivation && keptRow > 0) m_list->SelectRow(std::min(keptRow, m_list->RecordCount()), false);
    }
    // Selecting a row does not load its record, so the first activation calls ShowSelectedDoctor
    // itself. Later activations leave the boxes alone, and text being typed there is not
    // overwritten by this method.
    if (m_firstActivation) {
        if (m_list->RecordCount() > 0) m_list->SelectRow(1, true);
        ShowSelectedDoctor();
        m_firstActivation = false;
    }
    // Set explicitly because the signals that normally renew the counter were blocked during the
    // refill.
    setRecordLabel();
}

void frmDoctorBF::setRecordLabel() { lblRecordNum->setText(m_list->RecordLabel()); }

// Reads the whole record of the current row by its code and copies it box by box. With no current
// row, a failed query or an empty result, the boxes keep what they showed before.
void frmDoctorBF::ShowSelectedDoctor() {
    if (m_list->CurrentRow() < 1) return;
    Recordset rs;
    try {
        // The code is placed between single quotes in the command text, so quotes inside it must
        // be escaped; trimming and upper-casing bring the cell text into one form first.
        rs = SQLConnection()->Execute("build_file..sp_Bui_Search_Doctor '" +
                                      EscapeQuotes(TrimUpper(m_list->CellText(m_list->CurrentRow(), 2))) + "','','','1'");
    } catch (const std::exception&) {
        return;  // skipped as every failing step of the display is
    }
    if (rs.Eof()) {
        rs.Close();
        return;
    }
    // Each value step on its own: a column the result lacks, or a value a box refuses,
    // leaves that box as it was. A test of a flag, the sex or the birthday reads a missing
    // column as NULL.
    auto value = [&rs](const char* column) { return rs.HasField(column) ? rs.Fields(column) : QVariant(); };
    // Wraps one display step. A column the result lacks returns before the box is touched, and an
    // exception from the box is dropped, so one bad value does not stop the columns after it.
    auto set = [&](const char* column, const std::function<void(const QVariant&)>& show) {
        if (!rs.HasField(column)) return;
        try {
            show(rs.Fields(column));
        } catch (const std::exception&) {
        }
    };
    // NULL is treated differently from a missing column: a NULL value empties the box, while a
    // missing column leaves its old text.
    auto text = [&](const char* column, QLineEdit* box) { set(column, [box](const QVariant& v) { box->setText(asIs(v)); }); };
    auto upper = [&](const char* column, QLineEdit* box) {
        set(column, [box](const QVariant& v) { box->setText(TrimUpper(asIs(v))); });
    };
    // For amounts and rates: a NULL WithholdingTax shows as "0" and not as an empty box.
    auto fig = [&](const char* column, QLineEdit* box) { set(column, [box](const QVariant& v) { box->setText(figure(v)); }); };

    text("DoctorID", txtDoctorID);
    upper("commoncode", txtCommonCode);
    upper("LastName", txtLastName);
    upper("FirstName", txtFirstName);
    upper("MiddleName", txtMiddleName);
    upper("doctoraddress", txtAddress);
    upper("CardCode", txtCardCode);
    upper("DoctorInfo", txtDoctorInfo);
    {
        // Unlike the text boxes, the birthday is also emptied when the column is missing. A value
        // that cannot be converted to a date leaves the box as it was.
        const QVariant birthday = value("Birthday");
        try {
            if (birthday.isNull() || !birthday.isValid()) txtBday->SetText(QString());
            else txtBday->SetDate(vb::CDate(birthday).date());
        } catch (const std::exception&) {
        }
    }
    text("EmailAdd", txtEmailAdd);
    text("PhilHealthNum", txtPhilHealth);
    text("PMANum", txtPMA);
    text("TinNum", txtTin);
    text("CellNum", txtCPNum);
    // Columns 1 to 6 match the box indexes from Monday to Saturday directly, and column 7 belongs
    // to Sunday at index 0. The name made by qPrintable lives until the end of this statement,
    // which is enough because text() uses it before returning.
    for (int day = 1; day <= 6; ++day) text(qPrintable(QStringLiteral("schedday%1").arg(day)), txtSchedule[day]);
    text("schedday7", txtSchedule[0]);
    chkResident->setChecked(isTrue(value("isResident")));
    chkCourtesy->setChecked(isTrue(value("iscourtesy")));
    chkVisiting->setChecked(isYes(value("Visiting")));
    chkOPDCheckup->setChecked(isYes(value("isForOpdCheckup")));
    chkHouseCase->setChecked(isYes(value("HouseCase")));
    {
        const QVariant sex = value("Sex");
        if (!sex.isNull() && sex.isValid() && sex.toString() == QLatin1String("F")) optFemale->setChecked(true);
        else optMale->setChecked(true);
    }
    upper("TelNo", txtTelephone);
    upper("License", txtLicense);
    upper("PMCC", txtPMCC);
    upper("TaxNumber", txtTaxNum);
    set("BankAccount", [this](const QVariant& v) { txtBankAccount->setText(asIs(v).trimmed()); });
    // The box is checked for exactly "A"; any other status, NULL included, unchecks it.
    chkStatus->setChecked(asIs(value("Status")) == QLatin1String("A"));
    upper("Title", txtTitle);
    text("SpecializationID", txtSpCode[0]);
    text("SpecializationID2", txtSpCode[1]);
    text("SpecializationID3", txtSpCode1[2]);
    text("Specialization", txtspecialization[0]);
    text("Specialization2", txtspecialization[1]);
    text("Specialization3", txtspecialization[2]);
    text("DrClinic", txtDocClinic);
    text("CategoryID", txtCategoryID);
    text("Category", txtCategory);
    text("ClinicInfo", txtDoctorsInfo);
    fig("WithholdingTax", txtWithTax);
    // The same DoctorID fills a second box, txtCode, and the name parts are joined for txtName,
    // for example "LAST, FIRST MIDDLE". The three columns are tested together because these reads
    // are not wrapped by set.
    text("DoctorID", txtCode);
    if (rs.HasField("LastName") && rs.HasField("FirstName") && rs.HasField("MiddleName"))
        txtName->setText(TrimUpper(asIs(rs.Fields("LastName"))) + ", " + TrimUpper(asIs(rs.Fields("FirstName"))) + " " +
                         TrimUpper(asIs(rs.Fields("MiddleName"))));
    fig("GrossRental", txtGrossRental);
    fig("LightBill", txtLightBill);
    fig("TelBill", txtTelBill);
    fig("WaterBill", txtWaterBill);
    fig("Cable", txtCable);
    text("RoomId", txtRoomID);
    fig("RentalWTax", txtTaxPercent);
    fig("ElectricRate", txtRate);
    fig("RentalVAT", txtRentalVat);
    rs.Close();
}

// Empties the form and sets the rental amounts to "0", the same text ShowSelectedDoctor gives for
// NULL. It leaves frameDoctor disabled, so a caller that wants the user to type must enable the
// frame after this call.
void frmDoctorBF::ClearDoctorFields() {
    frameDoctor->setEnabled(true);
    for (QLineEdit* box : {txtDoctorID, txtCommonCode, txtLastName, txtFirstName, txtMiddleName, txtAddress, txtTelephone,
                           txtLicense, txtWithTax, txtTaxNum, txtTitle})
        box->clear();
    clearOptions(optMale, optFemale);
    for (QLineEdit* box : {txtDoctorInfo, txtspecialization[0], txtspecialization[1], txtspecialization[2], txtSpCode[0],
                           txtSpCode[1], txtSpCode1[2], txtDocClinic, txtPMCC, txtEmailAdd, txtCardCode, txtDoctorsInfo})
        box->clear();
    txtBday->SetText(QString());
    for (QLineEdit* box : {txtCPNum, txtPhilHealth, txtPMA, txtTin}) box->clear();
    frameDoctor->setEnabled(false);
    txtCode->clear();
    txtName->clear();
    for (QLineEdit* box : {txtGrossRental, txtLightBill, txtTelBill, txtWaterBill, txtCable, txtTaxPercent})
        box->setText(QStringLiteral("0"));
    txtRoomID->clear();
    txtRate->setText(QStringLiteral("0"));
}

// Reads the current row's record again, which replaces whatever the boxes hold. The list itself is
// not queried again.
void frmDoctorBF::cmdRefresh_Click() { ShowSelectedDoctor(); }

void frmDoctorBF::showRentalPage() { SSTab1->setCurrentIndex(kRentalPage); }

// The tab is changed before the focus is set, because a box on a hidden page cannot take the
// keyboard at once. Widgets not found in m_page, such as the search box, get the focus without a
// change of tab, and a null pointer is ignored.
void frmDoctorBF::focusBox(QWidget* box) {
    if (!box) return;
    const auto page = m_page.constFind(box);
    if (page != m_page.constEnd() && SSTab1->currentIndex() != page.value()) SSTab1->setCurrentIndex(page.value());
    box->setFocus(Qt::OtherFocusReason);
}

}  // namespace ar
