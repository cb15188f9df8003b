/*
 * Runs one options window that serves several doctor fee reports: the report type, compared in
 * upper case with a table of modes, decides the report file and its values, and whether the
 * collection rows replace the doctor and account rows. OpenFeeReport sets the type and form, loads
 * the controls and shows the window. Leaving a code box runs a lookup that fills the name beside
 * it. OK checks the period, saves first if it is a collection run, gathers the boxes into one
 * structure, opens the report file, closes the window and shows the report. The window object is
 * reused, so each showing starts by resetting its controls, and the leave checks are suspended
 * while code fills, resets or closes it.
 */
#include "frmMedicalFeeCollection.h"

#include "MedicalFeeCollectionRuns.h"
#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "lookups/clsDocCategory.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/WindowHeading.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/TextBox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

// The keys must stay in upper case: the report type is upper-cased before it is compared with
// them, so a key with a small letter would never match.
const QString kCollection = QStringLiteral("MEDICAL FEE COLLECTION");
const QString kDoctorsReport = QStringLiteral("DOCTORS REPORT");
const QString kChargesDetailed = QStringLiteral("DOCTOR CHARGES DETAILED");
const QString kPayments = QStringLiteral("DOCTORS PAYMENT REPORT");
const QString kOutstanding = QStringLiteral("OUTSTANDING DOCTOR CHARGES");
const QString kPatientLedger = QStringLiteral("PF PATIENT'S LEDGER");
const QString kReceivables = QStringLiteral("PF AR REPORT");

// What OK takes from the window for a report's values.
struct FeeReportChoices {
    QString from, to;  // "mm/dd/yyyy"
    QString doctorCode;
    QString accountCode, accountName;
    QString certifierName, certifierTitle;
    QString userCode, userName;
    QString controlNo;
    QString categoryCode;
    bool withBalances = false;
};

// One mode of the window: the report file (and the file with balances), whether the
// viewer shows the group tree, and the report's values.
struct FeeReportMode {
    QString key;
    QString file;
    // Empty where the mode has no second file; cmdOK_Click then uses the plain file even if the
    // balances box is ticked.
    QString balancesFile;
    bool groupTree;
    // The list carries no names, so a value is known only by its position and the order must be
    // kept. The key is passed so that one function can serve two modes.
    QVariantList (*values)(const QString& key, const FeeReportChoices& c);
};

QVariantList collectionValues(const QString&, const FeeReportChoices& c) {
    // Trimmed once here so that the comparison with ALL and the printed code use the same text.
    const QString user = c.userCode.trimmed();
    // userLeft looks up no name for ALL, so a fixed caption takes the place of the name box. The
    // control number is the one saveCollectionRun left in its box, no longer "NEW".
    return {c.from, c.to, gAddress1, c.certifierName, c.certifierTitle, gCollectionHead, gCollectionHeadTitle, user,
            user == QLatin1String("ALL") ? QStringLiteral("ALL USERS") : c.userName, c.controlNo, c.categoryCode.trimmed()};
}

QVariantList chargesValues(const QString&, const FeeReportChoices& c) { return {c.doctorCode, c.from, c.to, gCompany, gAddress1}; }

// The payment and outstanding modes share one report file; the fourth value tells them apart, "1"
// for payments and "2" for outstanding charges.
QVariantList paymentValues(const QString& key, const FeeReportChoices& c) {
    return {c.doctorCode.trimmed(), c.from, c.to, key == kPayments ? QStringLiteral("1") : QStringLiteral("2"), c.accountCode.trimmed(),
            c.accountName.trimmed()};
}

QVariantList ledgerValues(const QString&, const FeeReportChoices& c) {
    return {c.doctorCode.trimmed(), c.from, c.to, c.accountCode.trimmed(), c.accountName.trimmed()};
}

// The dates lead in this list, and the doctor code may be empty because doctorLeft accepts an
// empty box for this report.
QVariantList receivableValues(const QString&, const FeeReportChoices& c) {
    return {c.from, c.to, c.doctorCode.trimmed(), c.accountCode.trimmed(), gCompany, gAddress1};
}

const QList<FeeReportMode>& modes() {
    // Built at the first call and kept until the program ends, so a pointer into it stays valid
    // after the window has closed.
    static const QList<FeeReportMode> table = {
        {kCollection, QStringLiteral("MedicalFeeCollection.rpt"), {}, false, collectionValues},
        {kDoctorsReport, QStringLiteral("DoctorsReport.rpt"), QStringLiteral("DoctorsReport_WBalances.rpt"), true, chargesValues},
        {kChargesDetailed, QStringLiteral("DoctorsReportDetailed.rpt"), QStringLiteral("DoctorsReportDetailed_WBalances.rpt"), true,
         chargesValues},
        {kPayments, QStringLiteral("DoctorsPayment.rpt"), {}, false, paymentValues},
        {kOutstanding, QStringLiteral("DoctorsPayment.rpt"), {}, false, paymentValues},
        {kPatientLedger, QStringLiteral("DoctorsPFAccountLedger.rpt"), {}, false, ledgerValues},
        {kReceivables, QStringLiteral("PFARReport.rpt"), {}, false, receivableValues},
    };
    return table;
}

// The match is exact, so the key must already be in upper case. The loop goes by reference; a
// copied entry would leave the returned address dangling.
const FeeReportMode* findMode(const QString& key) {
    for (const FeeReportMode& m : modes())
        if (m.key == key) return &m;
    return nullptr;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

// The reports get their dates as text, month first: 2 January 2024 becomes "01/02/2024".
QString reportDate(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }

}  // namespace

frmMedicalFeeCollection& frmMedicalFeeCollection::instance() {
    return OneWindow<frmMedicalFeeCollection>([] { return new frmMedicalFeeCollection; });
}

// Passes no factory, unlike instance, so asking here builds no window.
frmMedicalFeeCollection* frmMedicalFeeCollection::existing() { return WindowSlot<frmMedicalFeeCollection>().data(); }

// Creates the controls once and wires them up. What a mode shows, and with what contents, is
// settled later by resetDesign and Form_Load, which is why rows of different modes can share grid
// cells here.
frmMedicalFeeCollection::frmMedicalFeeCollection() {
    setObjectName(QStringLiteral("frmMedicalFeeCollection"));
    auto* outer = new QVBoxLayout(this);
    // The window follows its layout's size hint, so it grows or shrinks as rows and the category
    // box are shown or hidden, and it can't be resized by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    lblTitle = NewTitleLabel(QStringLiteral("Medical Fee Collection Report"), this);
    lblSTitle = NewTitleLabel(QStringLiteral("Medical Fee Collection Report"), this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    outer->addLayout(NewHeadingGrid(lblTitle, lblSTitle));

    auto* options = new QGroupBox(QStringLiteral("Report Options"), this);
    options->setObjectName(QStringLiteral("fraOptions"));
    auto* grid = new QGridLayout(options);
    const QStringList captions = {QStringLiteral("Report Period "), QStringLiteral(" To"), QStringLiteral("Doctors' Code "),
                                  QStringLiteral("Account No. ")};
    // Other methods pick these labels by index: 0 and 1 belong to the period, 2 to the doctor row,
    // 3 to the account row. A new caption goes at the end, or those indexes shift.
    for (int i = 0; i < captions.size(); ++i) Label1 << label(options, QStringLiteral("Label1_%1").arg(i), captions[i]);
    dtpPeriod << NewDatePicker(options, QStringLiteral("dtpPeriod_0")) << NewDatePicker(options, QStringLiteral("dtpPeriod_1"));
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(dtpPeriod[0], 0, 1);
    // " To" and its picker sit just right of the From picker; the name boxes below take the
    // width that is left.
    auto* to = new QHBoxLayout;
    to->addWidget(Label1[1]);
    to->addWidget(dtpPeriod[1]);
    to->addStretch();
    grid->addLayout(to, 0, 2, 1, 2);

    // The doctor row, and the control-number row in its place in the collection mode.
    txtDoctor << NewLineEdit(options, QStringLiteral("txtDoctor_0")) << NewLookUpResultBox(options, QStringLiteral("txtDoctor_1"));
    lblControlNo = label(options, QStringLiteral("lblControlNo"), QStringLiteral("Control No. "));
    txtControlNo = NewLineEdit(options, QStringLiteral("txtControlNo"));
    grid->addWidget(Label1[2], 1, 0);
    grid->addWidget(lblControlNo, 1, 0);
    grid->addWidget(txtDoctor[0], 1, 1);
    grid->addWidget(txtControlNo, 1, 1);
    grid->addWidget(txtDoctor[1], 1, 2, 1, 2);

    // The account row, and the user-code row in its place in the collection mode.
    txtAccount << NewLineEdit(options, QStringLiteral("txtAccount_0")) << NewLookUpResultBox(options, QStringLiteral("txtAccount_1"));
    lblUser = label(options, QStringLiteral("lblUser"), QStringLiteral("User Code "));
    txtUser << NewLineEdit(options, QStringLiteral("txtUser_0")) << NewLookUpResultBox(options, QStringLiteral("txtUser_1"));
    grid->addWidget(Label1[3], 2, 0);
    grid->addWidget(lblUser, 2, 0);
    grid->addWidget(txtAccount[0], 2, 1);
    grid->addWidget(txtUser[0], 2, 1);
    grid->addWidget(txtAccount[1], 2, 2, 1, 2);
    grid->addWidget(txtUser[1], 2, 2, 1, 2);

    Lable1 = label(options, QStringLiteral("Lable1"), QStringLiteral("Certified by "));
    // As in the doctor, account and user pairs, index 0 takes the typed code and index 1 shows the
    // name found for it.
    txtCollector << NewLineEdit(options, QStringLiteral("txtCollector_0")) << NewLookUpResultBox(options, QStringLiteral("txtCollector_1"));
    grid->addWidget(Lable1, 3, 0);
    grid->addWidget(txtCollector[0], 3, 1);
    grid->addWidget(txtCollector[1], 3, 2, 1, 2);

    // Hidden and unticked after each reset; only OpenFeeReport with the Balances option brings it
    // into view.
    chkWBalances = new QCheckBox(QStringLiteral("With Balances"), options);
    chkWBalances->setObjectName(QStringLiteral("chkWBalances"));
    grid->addWidget(chkWBalances, 4, 1, 1, 3);
    // Keeps room for the looked-up names, whose boxes start in this column, since the window can't
    // be widened by the user.
    grid->setColumnMinimumWidth(2, 220);
    outer->addWidget(options);

    fraCategory = new QGroupBox(QStringLiteral("Category"), this);
    fraCategory->setObjectName(QStringLiteral("fraCategory"));
    Label2 = label(fraCategory, QStringLiteral("Label2"), QStringLiteral("Category"));
    txtDocCategoryID = NewLineEdit(fraCategory, QStringLiteral("txtDocCategoryID"));
    // The cashier and the category are stored with a saved collection run.
    LimitToColumn(txtUser[0], QStringLiteral("Billing..tbVelkMedicalFeeCollection"), QStringLiteral("UserId"));
    LimitToColumn(txtDocCategoryID, QStringLiteral("Billing..tbVelkMedicalFeeCollection"), QStringLiteral("DocCategory"));
    cmdCategory = new QPushButton(QStringLiteral("..."), fraCategory);
    cmdCategory->setObjectName(QStringLiteral("cmdCategory"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box would
    // then press one of them instead of moving on.
    cmdCategory->setAutoDefault(false);
    txtDocCategory = NewLookUpResultBox(fraCategory, QStringLiteral("txtDocCategory"));
    auto* category = new QHBoxLayout(fraCategory);
    category->addWidget(Label2);
    category->addWidget(txtDocCategoryID, 1);
    category->addWidget(cmdCategory);
    category->addWidget(txtDocCategory, 3);
    outer->addWidget(fraCategory);

    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("&OK    "), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QPushButton* b : {cmdOK, cmdCancel}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);

    // The fields in the order Tab visits them; hidden ones are passed over.
    const QList<QWidget*> order = {txtControlNo, txtDoctor[0], dtpPeriod[0], dtpPeriod[1], txtUser[0], txtAccount[0], txtCollector[0],
                                   cmdOK, cmdCancel, chkWBalances, txtDocCategoryID, cmdCategory};
    // Each call links one neighbouring pair, so starting at 1 chains the whole list without
    // reading before its first entry.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    InstallKeyFilter(this, OptionWindowKeys());
    // Enter on the category button moves on as in the boxes.
    cmdCategory->installEventFilter(this);
    txtCollector[0]->installEventFilter(this);

    // Each check runs a lookup for its box and answers true if the content is accepted. The same
    // methods are also called directly, by saveCollectionRun and controlNoLeft, so they must not
    // rely on the box having the focus.
    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtDoctor[0], [this] { return doctorLeft(); });
    m_checks->add(txtAccount[0], [this] { return accountLeft(); });
    m_checks->add(txtUser[0], [this] { return userLeft(); });
    m_checks->add(txtCollector[0], [this] { return certifierLeft(); });
    m_checks->add(txtControlNo, [this] { return controlNoLeft(); });

    connect(cmdCategory, &QPushButton::clicked, this, [this] { cmdCategory_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

bool frmMedicalFeeCollection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmdCategory && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Covers the Enter key of the main keyboard and that of the number pad. Returning true
        // ends the event here, so the button never sees the key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SendTab(cmdCategory);
            return true;
        }
    }
    // The event is not consumed: it goes on to the box, which still does its own focus handling.
    if (watched == txtCollector[0] && event->type() == QEvent::FocusIn) SelectAllText(txtCollector[0]);
    return QDialog::eventFilter(watched, event);
}

void frmMedicalFeeCollection::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. They must neither reload the fields nor move the focus away from where the user
    // was.
    if (event->spontaneous()) return;
    // Does nothing if OpenFeeReport has already loaded the window, so the category or balances
    // control it made visible stays visible.
    Load();
    focusFirstField();
}

// Cancel, the title bar and the close() in cmdOK_Click all end here, because QDialog turns closing
// a visible dialog into a rejection. Clearing m_loaded makes the next showing start afresh.
void frmMedicalFeeCollection::done(int result) {
    m_loaded = false;
    // Hiding the window takes the focus from the current box; without the suspension its check
    // could run and put up a message while the window closes. The checks are resumed afterwards
    // because the object is used again.
    m_checks->setSuspended(true);
    QDialog::done(result);
    m_checks->setSuspended(false);
}

// Works once per showing, until done clears the flag. The report type and form must be set before
// the call, since Form_Load lays the window out from them.
void frmMedicalFeeCollection::Load() {
    if (m_loaded) return;
    m_loaded = true;
    // Clearing, hiding and disabling boxes can shift the focus, which must not count as the user
    // leaving a field.
    m_checks->setSuspended(true);
    // Must come before Form_Load, which only adds what the mode needs to this base state; the
    // other way round the mode's rows would be hidden again.
    resetDesign();
    Form_Load();
    m_checks->setSuspended(false);
}

// Every control as designed, as a freshly loaded window has them.
void frmMedicalFeeCollection::resetDesign() {
    for (QLabel* title : {lblTitle, lblSTitle}) title->setText(QStringLiteral("Medical Fee Collection Report"));
    // The casts give the braced list one element type, as labels, boxes and the group box would
    // otherwise not deduce to a common one.
    for (QWidget* w : {static_cast<QWidget*>(Label1[2]), static_cast<QWidget*>(txtDoctor[0]), static_cast<QWidget*>(txtDoctor[1]),
                       static_cast<QWidget*>(lblControlNo), static_cast<QWidget*>(txtControlNo), static_cast<QWidget*>(lblUser),
                       static_cast<QWidget*>(txtUser[0]), static_cast<QWidget*>(txtUser[1]), static_cast<QWidget*>(chkWBalances),
                       static_cast<QWidget*>(fraCategory)})
        w->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(Label1[3]), static_cast<QWidget*>(txtAccount[0]), static_cast<QWidget*>(txtAccount[1])})
        w->setVisible(true);
    for (QLineEdit* box : {txtDoctor[0], txtDoctor[1], txtAccount[0], txtAccount[1], txtCollector[0], txtCollector[1], txtDocCategoryID,
                           txtDocCategory, txtControlNo, txtUser[0], txtUser[1]})
        box->clear();
    // Undoes the locks of an earlier showing: the collection layout disables the account box, and
    // a loaded saved run locks its number, user and period.
    txtAccount[0]->setEnabled(true);
    txtControlNo->setReadOnly(false);
    txtUser[0]->setReadOnly(false);
    for (QDateEdit* picker : dtpPeriod) picker->setEnabled(true);
    chkWBalances->setChecked(false);
    // A certifier's title belongs to the certifier chosen in this showing: a run printed
    // without choosing one again must not carry an earlier certifier's title.
    m_certifierTitle.clear();
    // An empty optional differs from any text, even an empty one, so saveCollectionRun has to run
    // both checks unless they pass during this showing.
    m_userAccepted.reset();
    m_certifierAccepted.reset();
}

void frmMedicalFeeCollection::Form_Load() {
    // Read once, so both pickers get the same day even if midnight passes in between.
    const QDate today = vb::Date();
    for (QDateEdit* picker : dtpPeriod) picker->setDate(today);
    lblTitle->setText(m_reportType);
    lblSTitle->setText(m_reportType);
    setWindowTitle(m_reportType);
    // The reset left the doctor row hidden and the account row shown. A collection run swaps in
    // its own two rows; the other reports only need the doctor row added.
    if (isCollection()) applyCollectionLayout();
    else
        for (QWidget* w : {static_cast<QWidget*>(Label1[2]), static_cast<QWidget*>(txtDoctor[0]), static_cast<QWidget*>(txtDoctor[1])})
            w->setVisible(true);
}

bool frmMedicalFeeCollection::isCollection() const { return m_reportType.toUpper() == kCollection; }

void frmMedicalFeeCollection::applyCollectionLayout() {
    // A form given by the opener becomes the control number and is locked. Without one the user
    // types a number, which controlNoLeft looks up when the box is left.
    if (!m_reportForm.isEmpty()) {
        txtControlNo->setText(m_reportForm);
        txtControlNo->setReadOnly(true);
    } else {
        txtControlNo->clear();
        txtControlNo->setReadOnly(false);
    }
    txtAccount[0]->setEnabled(false);
    // The control-number and user rows stand where the doctor and account rows are.
    for (QWidget* w : {static_cast<QWidget*>(Label1[3]), static_cast<QWidget*>(txtAccount[0]), static_cast<QWidget*>(txtAccount[1])})
        w->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(lblControlNo), static_cast<QWidget*>(txtControlNo), static_cast<QWidget*>(lblUser),
                       static_cast<QWidget*>(txtUser[0]), static_cast<QWidget*>(txtUser[1])})
        w->setVisible(true);
}

void frmMedicalFeeCollection::focusFirstField() {
    for (QWidget* w : {static_cast<QWidget*>(txtControlNo), static_cast<QWidget*>(txtDoctor[0]), static_cast<QWidget*>(dtpPeriod[0])}) {
        // isVisibleTo asks whether the field would show once the window does, so it doesn't depend
        // on the window being on screen yet. A collection run starts in the control number, which
        // gets the focus even when read-only; the other reports start in the doctor code.
        if (w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus();
            return;
        }
    }
}

// A hit replaces the typed text by the code found and fills in the name; a miss empties both
// boxes, so no stale name stays beside a rejected code.
bool frmMedicalFeeCollection::doctorLeft() {
    gCodeSearch->SearchMode = true;
    // Only the receivables report may go without a doctor; for the others an empty box goes
    // through the search like any other text.
    if (m_reportType.toUpper() == kReceivables && txtDoctor[0]->text().isEmpty()) return true;
    if (gCodeSearch->SearchListing(txtDoctor[0]->text(), 1)) {
        const DoctorItem& doctor = gCodeSearch->DoctorRecord;
        txtDoctor[0]->setText(doctor.ResultCode);
        txtDoctor[1]->setText("DR. " + doctor.LastName + ", " + doctor.FirstName);
        return true;
    }
    txtDoctor[0]->clear();
    txtDoctor[1]->clear();
    return false;
}

// A numeric code such as "1024" returns at once without a search; a code such as "ABC" must be
// found as a company, or both boxes are emptied and a message is shown.
bool frmMedicalFeeCollection::accountLeft() {
    // A code that reads as a number is an account taken as typed, its name as it stands.
    if (vb::IsNumeric(txtAccount[0]->text())) return true;
    clsSearch& search = *gBilling->clsSearch;
    if (search.SearchCompany(txtAccount[0]->text().trimmed())) {
        txtAccount[0]->setText(search.CompanyCode);
        txtAccount[1]->setText(search.CompanyName);
        return true;
    }
    txtAccount[0]->clear();
    txtAccount[1]->clear();
    ui().MsgBox(kAccountCodeMissing, vbCritical);
    return false;
}

bool frmMedicalFeeCollection::userLeft() {
    const QString code = txtUser[0]->text();
    // Withdrawn before the check starts, so each early return below leaves the code unaccepted
    // even if an earlier one had passed.
    m_userAccepted.reset();
    if (code.trimmed().isEmpty()) {
        ui().MsgBox(QStringLiteral("Please enter User Code to search."));
        return false;
    }
    // ALL counts in any case and with outer spaces, so " all " skips the lookup as well.
    if (code.toUpper().trimmed() != QLatin1String("ALL")) {
        Recordset rs = SQLConnection()->Execute(CollectionUserNameSql(code));
        // The name function answers for every code: no name is no such user.
        const QVariant name = rs.Eof() ? QVariant() : rs.Fields(QStringLiteral("UserName"));
        rs.Close();
        if (!name.isValid() || name.isNull()) {
            ui().MsgBox(QStringLiteral("Invalid User Code entered."), vbCritical);
            return false;
        }
        txtUser[1]->setText(name.toString().trimmed());
    }
    // Holds the box text exactly as typed, spaces included, because saveCollectionRun compares it
    // with the box as it stands.
    m_userAccepted = code;
    return true;
}

// The title has no box of its own, so it is kept in m_certifierTitle until OK. It must change
// together with the name, hence the clearing of both on a miss.
bool frmMedicalFeeCollection::certifierLeft() {
    clsSearch& search = *gBilling->clsSearch;
    m_certifierAccepted.reset();
    if (search.SearchSectionHead(txtCollector[0]->text().trimmed())) {
        txtCollector[0]->setText(search.ResultCode);
        txtCollector[1]->setText(search.SectionHead);
        m_certifierTitle = search.SectionHeadTitle;
        // Read back from the box after the found code has replaced the typed one. Remembering the
        // typed text would make the later comparison fail and search again.
        m_certifierAccepted = txtCollector[0]->text();
        return true;
    }
    txtCollector[0]->clear();
    txtCollector[1]->clear();
    m_certifierTitle.clear();
    return false;
}

// Accepts "NEW" as it is; any other number must belong to a saved run, whose user, period and
// category are then loaded and whose number, user and dates are locked.
bool frmMedicalFeeCollection::controlNoLeft() {
    const QString number = txtControlNo->text().trimmed();
    // The comparison is case-sensitive: "new" would be looked up as a saved number.
    if (number == QLatin1String("NEW")) return true;
    if (number.isEmpty()) {
        ui().MsgBox(QStringLiteral("Please enter Control Number to search."), vbInformation);
        return false;
    }
    Recordset rs = SQLConnection()->Execute(CollectionRunSql(number));
    if (rs.Eof()) {
        rs.Close();
        ui().MsgBox(QStringLiteral("Control Number not found!"));
        return false;
    }
    m_checks->setSuspended(true);
    txtControlNo->setText(vb::CStr(rs.Fields(QStringLiteral("ControlNo"))));
    txtUser[0]->setText(vb::CStr(rs.Fields(QStringLiteral("UserId"))));
    m_checks->setSuspended(false);
    // Called directly because the box was filled by code and never left by the user. It also marks
    // the code as accepted, so saveCollectionRun need not look it up again.
    userLeft();  // fills the name; the loading goes on whatever it answers
    m_checks->setSuspended(true);
    dtpPeriod[0]->setDate(rs.Fields(QStringLiteral("StartDate")).toDate());
    dtpPeriod[1]->setDate(rs.Fields(QStringLiteral("EndDate")).toDate());
    // The run is already saved, so its number, user and period are shown but can't be edited.
    txtControlNo->setReadOnly(true);
    txtUser[0]->setReadOnly(true);
    for (QDateEdit* picker : dtpPeriod) picker->setEnabled(false);
    txtDocCategoryID->setText(vb::CStr(rs.Fields(QStringLiteral("DocCategory"))));
    // Closed only after the last field is read; userLeft works with a recordset of its own in the
    // meantime.
    rs.Close();
    pickCategory();
    // Moved while the checks are still suspended, so leaving the current box doesn't start its
    // check again.
    cmdOK->setFocus();
    m_checks->setSuspended(false);
    return true;
}

void frmMedicalFeeCollection::cmdCategory_Click() { pickCategory(); }

// Serves both the category button and a loaded run, where it finds the description for the stored
// code. If the search answers false, both boxes keep what they hold.
void frmMedicalFeeCollection::pickCategory() {
    clsDocCategory category;
    if (!category.SearchDoctorCategory(txtDocCategoryID->text().trimmed())) return;
    txtDocCategoryID->setText(category.code());
    txtDocCategory->setText(category.Description());
}

// Any row answered is a collision, and the first one supplies the user and number in the message.
// The message is shown here, so the caller only has to stop.
bool frmMedicalFeeCollection::IsCollectionRangeFree() {
    if (m_reportForm.isEmpty()) return true;
    Recordset rs = SQLConnection()->Execute(
        CollectionOverlapSql(dtpPeriod[0]->date(), dtpPeriod[1]->date(), txtUser[0]->text(), txtDocCategoryID->text()));
    if (rs.Eof()) {
        rs.Close();
        return true;
    }
    // Built before the recordset is closed, as both values are read from its current row.
    const QString message =
        CollectionCollisionMessage(vb::CStr(rs.Fields(QStringLiteral("UserId"))), vb::CStr(rs.Fields(QStringLiteral("ControlNo"))));
    rs.Close();
    // The busy cursor is taken off first, as the message waits for the user's answer.
    ui().setHourglass(false);
    ui().MsgBox(message, vbCritical, QString());
    return false;
}

// Saves the run and, for a new run, puts the number the save answered into the box.
bool frmMedicalFeeCollection::saveCollectionRun() {
    // A run is saved and printed only with a user code and a certifier that passed their
    // checks on what the boxes now hold, also when the boxes never had the focus.
    if (m_userAccepted != txtUser[0]->text()) {
        if (!userLeft()) {
            txtUser[0]->setFocus();
            return false;
        }
    }
    if (m_certifierAccepted != txtCollector[0]->text()) {
        if (!certifierLeft()) {
            txtCollector[0]->setFocus();
            return false;
        }
    }
    // Comes after the user check, since the query uses that code, and before the save, which would
    // otherwise store a run that overlaps another.
    if (!IsCollectionRangeFree()) return false;
    LoadHeadInfo();
    Recordset saved = SQLConnection()->Execute(CollectionSaveSql(txtControlNo->text(), txtUser[0]->text(), dtpPeriod[0]->date(),
                                                                 dtpPeriod[1]->date(), txtDocCategoryID->text()));
    // A run with a saved number is finished here; its box already holds the right number.
    if (txtControlNo->text() != QLatin1String("NEW")) return true;
    // The number the save answered is this run's; only a save that answers none leaves it to
    // the highest number saved.
    QVariant number = saved.IsOpen() && !saved.Eof() ? saved.Fields(QStringLiteral("ControlNo")) : QVariant();
    if (!number.isValid() || number.isNull()) {
        Recordset last = SQLConnection()->Execute(CollectionLastNumberSql());
        number = last.Eof() ? QVariant() : last.Fields(QStringLiteral("ControlNo"));
        last.Close();
    }
    // The report takes its number from this box: if the save answers 57, "NEW" becomes "57". If no
    // number was found either way, the box is emptied.
    txtControlNo->setText(number.isNull() ? QString() : number.toString());
    return true;
}

void frmMedicalFeeCollection::cmdOK_Click() {
    // The returns inside leave only this function object; up to the report they also leave the
    // window open with its fields as they are, so the user can correct them and press OK again.
    RunGuarded([this] {
        if (!CheckReportPeriod(dtpPeriod[0]->date(), dtpPeriod[1]->date())) return;
        const QString key = m_reportType.toUpper();
        const FeeReportMode* mode = findMode(key);
        if (!mode) return;  // a name outside the table (the summary no command opens) prints nothing
        // Must run before the choices are gathered, because the save may replace the control
        // number and its checks may rewrite the user name and the certifier.
        if (key == kCollection && !saveCollectionRun()) return;

        FeeReportChoices c;
        c.from = reportDate(dtpPeriod[0]->date());
        c.to = reportDate(dtpPeriod[1]->date());
        c.doctorCode = txtDoctor[0]->text();
        c.accountCode = txtAccount[0]->text();
        c.accountName = txtAccount[1]->text();
        c.certifierName = txtCollector[1]->text();
        c.certifierTitle = m_certifierTitle;
        c.userCode = txtUser[0]->text();
        c.userName = txtUser[1]->text();
        c.controlNo = txtControlNo->text();
        c.categoryCode = txtDocCategoryID->text();
        // With the box ticked, DOCTORS REPORT takes DoctorsReport_WBalances.rpt; a mode without
        // such a file falls back to its plain one.
        const QString file = gReportFolder + "/" + (chkWBalances->isChecked() && !mode->balancesFile.isEmpty() ? mode->balancesFile : mode->file);
        OpenReportFile(file, mode->values(key, c));
        // The window is modal, so it is closed before the viewer comes up. The choices were copied
        // and the file opened by then, so nothing more is read from the boxes.
        close();
        ui().setHourglass(false);
        if (gClientName == QLatin1String("QTN")) OfferDocumentsFolderExport(file);
        ShowReport(mode->groupTree, key == kCollection ? QStringLiteral("Medical Fee Collection Report") : m_reportType, false, true);
    });
}

// The order matters: Load reads the type and form, and its reset hides the category and balances
// controls, so the option is applied after it. The load that follows from showing the window is
// skipped, which keeps that choice.
void OpenFeeReport(const QString& reportType, const QString& reportForm, FeeReportOption option) {
    frmMedicalFeeCollection& window = frmMedicalFeeCollection::instance();
    window.ReportType(reportType);
    window.ReportForm(reportForm);
    window.Load();
    if (option == FeeReportOption::Category) window.fraCategory->setVisible(true);
    if (option == FeeReportOption::Balances) window.chkWBalances->setVisible(true);
    ui().showModal(&window);
}

void OpenOutstandingDoctorChargesSummary() {
    OpenFeeReport(QStringLiteral("OUTSTANDING DOCTOR CHARGES SUMMARY"), QString(), FeeReportOption::None);
}

}  // namespace ar
