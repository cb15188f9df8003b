/*
 * Runs a family of receivable reports from one shared option window, driven by a table of report
 * types. Opening sets the report type, resets the controls, applies the type's rules and then the
 * command's own settings, and shows the window modally. A run copies the controls into a
 * ReceivablesChoices, and the catalogue row for the type turns that copy into a report file, a
 * list of values and a caption. The order matters: the type must be set before Load, and the
 * settings applied after it, or the reset would wipe them.
 */
#include "frmAccountsReceivable_byPeriod.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "reports/frmAdditionalReports.h"
#include "reports/frmReportDateEntry.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

namespace {

// Kept in upper case because both the catalogue search and Form_Load compare against the
// upper-cased report type.
const QString kReceivableDetail = QStringLiteral("SUMMARY REPORT - ACCOUNTS RECEIVABLE");
const QString kAccountsLedger = QStringLiteral("ACCOUNT'S LEDGER REPORT");

QString fixed(const char* file) { return QString::fromLatin1(file); }

// For reports whose file does not depend on the choices. The name is converted once and the
// returned function keeps its own copy.
std::function<QString(const ReceivablesChoices&)> file(const char* name) {
    return [f = fixed(name)](const ReceivablesChoices&) { return f; };
}

// The values carry no names, so a report receives them by position alone. Reordering a list here
// changes what the report reads.
QVariantList periodAndAccount(const ReceivablesChoices& c) { return {c.begin, c.end, c.account}; }

// The last value is inverted: with chkPF ticked it is 0, without it 1. It is sent as a 16-bit
// integer, not as a boolean.
QVariantList companyPayment(const ReceivablesChoices& c) {
    return {c.begin, c.end, c.account, QVariant::fromValue<qint16>(c.withPF ? 0 : 1)};
}

// gCompany is read when the run asks for the values, not when the catalogue is built.
QVariantList collection(const ReceivablesChoices& c) { return {c.begin, c.end, c.account, gCompany}; }

// The seven values of the HMO receivables, the untransmitted accounts and the allocated fees.
QVariantList hmoSeven(const ReceivablesChoices& c) {
    // The certifier and user names go out in upper case here, whatever case they have in the
    // window.
    return {c.begin, c.end, c.account, gCompany, gAddress1, c.certifierName.toUpper(), c.userName.toUpper()};
}

QRadioButton* option(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QRadioButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

// Built once, on the first call, and constant afterwards, so pointers to its rows stay valid while
// the program runs. A new row needs its type in upper case, because the search compares it with an
// upper-cased key. The fourth member switches the viewer's group tree, and an empty caption means
// the report type is shown instead.
const QList<ReceivablesReport>& ReceivablesByPeriodCatalogue() {
    static const QList<ReceivablesReport> rows = {
        {kReceivableDetail,
         [](const ReceivablesChoices& c) { return fixed(c.withPF ? "\\AccountsReceivableDetail_WithPF.rpt" : "\\AccountsReceivableDetail.rpt"); },
         [](const ReceivablesChoices& c) { return QVariantList{c.begin, c.end, c.account, gAddress1, QVariant::fromValue(c.accountGroup)}; }, true,
         QStringLiteral("DETAILED REPORT - ACCOUNTS RECEIVABLE DISCHARGED PATIENTS")},
        {QStringLiteral("DETAILED REPORT - DAILY CHARGES"), file("\\Velk_DailyCharges.rpt"),
         [](const ReceivablesChoices& c) { return QVariantList{c.begin, c.end}; }, true, {}},
        {QStringLiteral("COMPANY PAYMENT - DETAILED"), file("\\CompanyPaymentDetailed.rpt"), companyPayment, true, {}},
        {QStringLiteral("COMPANY PAYMENT - SUMMARIZED"), file("\\CompanyPaymentSummary.rpt"), companyPayment, true, {}},
        {QStringLiteral("HEALTH CARE REPORT"), file("\\HealthCare.rpt"),
         [](const ReceivablesChoices& c) { return QVariantList{c.begin, c.end, c.account, vb::Trim(c.accountName), gWQZHCLimit}; }, false, {}},
        {QStringLiteral("AR COLLECTION - SUMMARY"), file("\\rptARCollectionSummary.rpt"), collection, false, {}},
        {QStringLiteral("AR COLLECTION - DETAILED"), file("\\rptARCollectionDetailed.rpt"), collection, true, {}},
        {QStringLiteral("HMO ACCOUNT RECEIVABLE REPORT"), file("\\HMODetailedAccountReceivableReport.rpt"), hmoSeven, false, {}},
        {QStringLiteral("HMO ACCOUNT RECEIVABLE REPORT - SUMMARY"), file("\\HMOAccountReceivableSummary.rpt"),
         [](const ReceivablesChoices& c) {
             // Unlike hmoSeven, this passes the account name after the account and leaves the
             // names in their own case, which makes eight values.
             return QVariantList{c.begin, c.end, c.account, c.accountName, gCompany, gAddress1, c.certifierName, c.userName};
         },
         false, {}},
        {QStringLiteral("UNTRANSMITTED ACCOUNTS - SUMMARY"), file("\\UnTransmittedAccountsSummary.rpt"), hmoSeven, true, {}},
        {QStringLiteral("UNTRANSMITTED ACCOUNTS - DETAILED"), file("\\UnTransmittedAccountsDetailed.rpt"), hmoSeven, true, {}},
        {QStringLiteral("UNTRANSMITTED ACCOUNTS - DETAILED IN PATIENT"), file("\\UnTransmittedAccountsDetailedInPatient.rpt"), hmoSeven, true, {}},
        {QStringLiteral("UNTRANSMITTED ACCOUNTS - DETAILED OUT PATIENT"), file("\\UnTransmittedAccountsDetailedOutPatient.rpt"), hmoSeven, true, {}},
        {kAccountsLedger,
         [](const ReceivablesChoices& c) { return fixed(c.byAdmission ? "\\AccountLedgerReport.rpt" : "\\AccountLedgerReport_TransDate.rpt"); },
         [](const ReceivablesChoices& c) {
             // The third and fourth values exclude each other. With chkBC ticked and the code box
             // holding "B1 ", they are an empty account and "B1"; with it unticked and "Specific"
             // chosen, they are "B1 " and an empty class. The class code is trimmed, the account
             // is not.
             return QVariantList{c.begin,
                                 c.end,
                                 c.byBusinessClass ? QString() : c.account,
                                 c.byBusinessClass ? vb::Trim(c.accountCode) : QString(),
                                 gCompany,
                                 gAddress1,
                                 c.accountName,
                                 c.certifierName.toUpper(),
                                 c.userName.toUpper(),
                                 c.userCode};
         },
         true, {}},
        {QStringLiteral("UNALLOCATED COLLECTIONS"), file("\\UnallocatedPayments.rpt"), periodAndAccount, true,
         QStringLiteral("List of Unallocated Payments")},
        {QStringLiteral("PF ALLOCATED PAYMENTS"), file("\\DoctorsAllocatedPayment.rpt"), hmoSeven, true, {}},
    };
    return rows;
}

// Upper-cases the key, so "AR Collection - Summary" finds the row "AR COLLECTION - SUMMARY".
// Returns null when no row matches; otherwise the caller borrows a pointer into the static
// catalogue and must not delete it.
const ReceivablesReport* FindReceivablesReport(const QString& reportType) {
    const QString key = reportType.toUpper();
    for (const ReceivablesReport& row : ReceivablesByPeriodCatalogue())
        if (row.type == key) return &row;
    return nullptr;
}

frmAccountsReceivable_byPeriod& frmAccountsReceivable_byPeriod::instance() {
    // The constructor is private, so the lambda that creates the window has to stand inside a
    // member function.
    return OneWindow<frmAccountsReceivable_byPeriod>([] { return new frmAccountsReceivable_byPeriod; });
}

// Passes no creating function, so asking for the existing window does not build one.
frmAccountsReceivable_byPeriod* frmAccountsReceivable_byPeriod::existing() { return WindowSlot<frmAccountsReceivable_byPeriod>().data(); }

// Creates and wires the controls once for the shared window. Their starting states are not set
// here but in resetDesign, which each fresh load runs again.
frmAccountsReceivable_byPeriod::frmAccountsReceivable_byPeriod() {
    setObjectName(QStringLiteral("frmAccountsReceivable_byPeriod"));
    auto* layout = new QVBoxLayout(this);
    // Keeps the dialog at the size its visible contents need, so it shrinks or grows as report
    // types hide or show frames, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    titles = AddTitleBand(this, layout, QStringLiteral("Accounts Receivable"));
    cutOff = AddCutOffFrame(this, layout);
    chkPF = new QCheckBox(QStringLiteral("With Professional Fee"), cutOff.Frame1);
    chkPF->setObjectName(QStringLiteral("chkPF"));
    // The cast holds only while AddCutOffFrame gives Frame1 a grid layout. The box takes row 2
    // across both columns.
    static_cast<QGridLayout*>(cutOff.Frame1->layout())->addWidget(chkPF, 2, 0, 1, 2);

    fraSort = new QGroupBox(QStringLiteral("SORT BY"), this);
    fraSort->setObjectName(QStringLiteral("fraSort"));
    optAdmission = option(fraSort, "optAdmission", "Admission");
    optTransDate = option(fraSort, "optTransDate", "Transaction Date");
    auto* sort = new QHBoxLayout(fraSort);
    sort->addWidget(optAdmission);
    sort->addWidget(optTransDate);
    layout->addWidget(fraSort);

    options = AddReportOptionsFrame(this, layout, {QStringLiteral("All"), QStringLiteral("Specific")});
    // The top row of "Report Options": the account kinds and the business-class box.
    auto* top = new QHBoxLayout;
    fraOptions = new QGroupBox(options.Frame2);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    optAll = option(fraOptions, "optAll", "All");
    optCompany = option(fraOptions, "optCompany", "Company");
    optPersonal = option(fraOptions, "optPersonal", "Personal");
    optBC = option(fraOptions, "optBC", "Business Class");
    auto* kinds = new QHBoxLayout(fraOptions);
    for (QRadioButton* b : {optAll, optCompany, optPersonal, optBC}) kinds->addWidget(b);
    chkBC = new QCheckBox(QStringLiteral("By Business Class"), options.Frame2);
    chkBC->setObjectName(QStringLiteral("chkBC"));
    top->addWidget(fraOptions);
    top->addWidget(chkBC);
    top->addStretch();
    // Relies on Frame2 having a grid layout whose row 0 is free for this line of controls across
    // four columns.
    static_cast<QGridLayout*>(options.Frame2->layout())->addLayout(top, 0, 0, 1, 4);

    optOptions = AddRunButtons(this, layout, {QStringLiteral("&Run"), QStringLiteral("&Close")});

    setTabOrder(cutOff.dtpBeginningDate, cutOff.dtpEndingDate);
    // The tab sequence after the two dates. setTabOrder joins two widgets at a time, so the loop
    // links each entry to the one before it; a control added to the window needs a place here to
    // be reached in order.
    QWidget* chain[] = {cutOff.dtpEndingDate, options.optOption[0], options.optOption[1], options.txtAccount[0], options.cmdFind,
                        options.txtCollector[0], options.cmdBuild[0], optOptions[0], optOptions[1], chkPF, optAll, optCompany,
                        optPersonal, optBC, optAdmission, optTransDate, chkBC};
    for (size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    // One check serves both boxes of a pair, the code and the name.
    m_checks->add({options.txtAccount[0], options.txtAccount[1]}, [this] { return checkAccount(); });
    m_checks->add({options.txtCollector[0], options.txtCollector[1]}, [this] { return checkCertifier(); });
    connect(options.cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(options.txtAccount[0], false); });
    connect(options.cmdBuild[0], &QPushButton::clicked, this, [this] { m_checks->find(options.txtCollector[0], false); });
    // Works with eventFilter, which hands focus-in events back to the options frame.
    options.watchFocus(this);

    // Connected to clicked, which setChecked does not emit. resetDesign can therefore select "All"
    // without running scopeClicked.
    for (QRadioButton* b : {optAll, optCompany, optPersonal, optBC})
        connect(b, &QRadioButton::clicked, this, [this, b] { scopeClicked(b); });
    connect(options.optOption[0], &QRadioButton::clicked, this, [this] { allAccountsChosen(); });
    connect(options.optOption[1], &QRadioButton::clicked, this, [this] { options.openAccount(); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { Run(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { close(); });
}

void frmAccountsReceivable_byPeriod::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when the window is restored
    // after being minimized, and must not reset what the user has entered. When the caller has
    // already loaded the window, Load returns at once and the caller's settings survive.
    if (!event->spontaneous()) Load();
}

void frmAccountsReceivable_byPeriod::done(int result) {
    // Closing a visible dialog ends here too, through reject. Clearing the flag makes the next
    // Load start again from the designed state.
    m_loaded = false;
    QDialog::done(result);
}

bool frmAccountsReceivable_byPeriod::eventFilter(QObject* watched, QEvent* event) {
    // Only observes the event; it still goes on to the base class, so focus handling is unchanged.
    if (event->type() == QEvent::FocusIn) options.focusEntered(watched);
    return QDialog::eventFilter(watched, event);
}

void frmAccountsReceivable_byPeriod::Load() {
    if (m_loaded) return;
    // Set before the work, so a Load call made while loading returns immediately.
    m_loaded = true;
    // Clearing boxes and moving the focus below is not the user leaving a box, so the leave checks
    // are held back meanwhile.
    LoadWithChecksSuspended(m_checks, [this] {
        resetDesign();
        Form_Load();
    });
}

// Every control as designed, as a freshly loaded window has them.
void frmAccountsReceivable_byPeriod::resetDesign() {
    // The allocated fees command changes this title, and the window is shared, so it has to be put
    // back.
    cutOff.Frame1->setTitle(QStringLiteral("Cut Off Date"));
    chkPF->setVisible(false);
    chkPF->setChecked(false);
    fraSort->setVisible(false);
    // Radio buttons with the same parent exclude each other, so this also unselects "Transaction
    // Date".
    optAdmission->setChecked(true);
    chkBC->setVisible(false);
    chkBC->setChecked(false);
    fraOptions->setVisible(false);
    optAll->setChecked(true);
    // Form_Load, scopeClicked and the commands hide or disable these buttons for some report
    // types; without this the next type would inherit that.
    for (QRadioButton* b : options.optOption) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    // With "All" chosen, AccountText gives an empty account.
    options.optOption[0]->setChecked(true);
    options.txtAccount[0]->setEnabled(true);
    options.cmdFind->setEnabled(true);
    options.clearAccount();
    for (QLineEdit* box : options.txtCollector) box->clear();
    for (QRadioButton* b : {optAll, optCompany, optPersonal, optBC}) b->setVisible(true);
}

// Applies only what a report type changes against the design, so it depends on resetDesign having
// just run. A type not named here keeps the designed state.
void frmAccountsReceivable_byPeriod::Form_Load() {
    titles.setText(m_reportType);
    cutOff.takeSignInDate();
    const QString type = m_reportType.toUpper();
    if (type == QLatin1String("HEALTH CARE REPORT")) {
        options.optOption[0]->setEnabled(false);
    } else if (type == QLatin1String("COMPANY PAYMENT - DETAILED") || type == QLatin1String("COMPANY PAYMENT - SUMMARIZED") ||
               type == kReceivableDetail) {
        chkPF->setVisible(true);
    } else if (type == QLatin1String("HMO ACCOUNT RECEIVABLE REPORT") || type == QLatin1String("HMO ACCOUNT RECEIVABLE REPORT - SUMMARY")) {
        options.optOption[0]->setVisible(false);
        options.optOption[0]->setEnabled(false);
    }
    // The receivable detail starts with the kind "All", which has no single account, so the
    // account controls are closed. Clicking "Company" or "Business Class" opens them again through
    // scopeClicked.
    if (optAll->isChecked() && type == kReceivableDetail) {
        options.optOption[1]->setEnabled(false);
        options.txtAccount[0]->setEnabled(false);
        options.cmdFind->setEnabled(false);
    }
    // Has to come after the branches above, because it overrides the box they may have shown. The
    // box was unticked by the reset, so while it stays hidden the run reads withPF as false.
    if (gClientName == QLatin1String("LUP")) chkPF->setVisible(false);
    cutOff.dtpBeginningDate->setFocus();
}

// "Company" and "Business Class" open the account controls, "All" and "Personal" close them. A
// code typed for the previous kind is dropped in either case, since it could belong to another
// list.
void frmAccountsReceivable_byPeriod::scopeClicked(QRadioButton* button) {
    const bool open = button == optCompany || button == optBC;
    // The box is emptied and closed, not left: nothing is looked up.
    m_checks->setSuspended(true);
    options.clearAccount();
    // Only makes "Specific" available; it is not selected here.
    options.optOption[1]->setEnabled(open);
    options.txtAccount[0]->setEnabled(open);
    options.cmdFind->setEnabled(open);
    // Resumed only after the box is disabled, because disabling a box that has the focus makes it
    // lose the focus.
    m_checks->setSuspended(false);
}

void frmAccountsReceivable_byPeriod::allAccountsChosen() { options.emptyAndCloseAccount(*m_checks); }


// Which list the code belongs to is decided at each check, not when the check is registered. The
// same box therefore holds a business class while chkBC or optBC is on, and a company account
// otherwise.
bool frmAccountsReceivable_byPeriod::checkAccount() {
    const bool byClass = chkBC->isChecked() || optBC->isChecked();
    // A business class is always looked up; a numeric account is taken as typed.
    return CheckCodeNamePair({options.txtAccount[0], options.txtAccount[1], byClass ? CodeLookUp::BusinessClass : CodeLookUp::Company,
                              byClass ? NumericCode::None : NumericCode::WholeText, byClass ? kBusinessCodeMissing : kAccountCodeMissing});
}

// The "collector" boxes hold what the choices call the certifier, looked up among the section
// heads. Numeric codes are looked up as well.
bool frmAccountsReceivable_byPeriod::checkCertifier() {
    return CheckCodeNamePair({options.txtCollector[0], options.txtCollector[1], CodeLookUp::SectionHead, NumericCode::None, QString()});
}

// "Personal" wins over anything typed and sends the word PERSONAL. Otherwise the code box counts
// only while "Specific" is selected: with "1001" typed the result is "1001" under "Specific" and
// empty under "All". The text is not trimmed.
QString frmAccountsReceivable_byPeriod::AccountText() const {
    if (optPersonal->isChecked()) return QStringLiteral("PERSONAL");
    if (options.optOption[1]->isChecked()) return options.txtAccount[0]->text();
    return {};
}

// "All" and "Business Class" both give 3, so the group number alone does not tell them apart.
qint16 frmAccountsReceivable_byPeriod::AccountGroup() const {
    if (optPersonal->isChecked()) return 1;
    if (optCompany->isChecked()) return 2;
    return 3;
}

// Copies the controls into plain values, so the catalogue functions need no window. accountCode is
// the raw text of the code box even when account is empty or PERSONAL, because the ledger sends it
// as the business class.
ReceivablesChoices frmAccountsReceivable_byPeriod::Choices() const {
    ReceivablesChoices c;
    c.begin = cutOff.beginText();
    c.end = cutOff.endText();
    c.account = AccountText();
    c.accountGroup = AccountGroup();
    c.withPF = chkPF->isChecked();
    c.byAdmission = optAdmission->isChecked();
    c.byBusinessClass = chkBC->isChecked();
    c.accountCode = options.txtAccount[0]->text();
    c.accountName = options.txtAccount[1]->text();
    c.certifierName = options.txtCollector[1]->text();
    c.userName = SignedInName();
    c.userCode = SignedInCode();
    return c;
}

// Everything the report needs is read before the window closes. What is used after close()
// outlives it: the row lies in the static catalogue, and m_reportType stays with the window
// object.
void frmAccountsReceivable_byPeriod::Run() {
    RunGuarded([this] {
        const ReceivablesReport* row = FindReceivablesReport(m_reportType);
        if (!row) return;  // no caller passes a type the catalogue lacks
        const ReceivablesChoices c = Choices();
        // The catalogue's file names begin with a backslash, so no separator is added here.
        const QString reportFile = gReportFolder + row->file(c);
        OpenReportFile(reportFile, row->values(c));
        ui().setHourglass(false);
        close();
        // At the site that AtSiteQtn tests for, the export is offered for every type; elsewhere
        // only for the account's ledger.
        OfferExportWhen(AtSiteQtn() || row->type == kAccountsLedger, reportFile);
        // The fallback caption is the type as the caller spelled it, such as "AR Collection -
        // Detailed", not the upper-cased key. Unallocated collections shows its own caption, "List
        // of Unallocated Payments".
        ShowReport(row->groupTree, row->caption.isEmpty() ? m_reportType : row->caption, false, true);
    });
}

void OpenReceivablesByPeriod(const QString& reportType, const std::function<void(frmAccountsReceivable_byPeriod&)>& settings) {
    frmAccountsReceivable_byPeriod& window = frmAccountsReceivable_byPeriod::instance();
    window.ReportType(reportType);
    // Loads explicitly before the settings. If the load were left to showEvent, resetDesign would
    // run after the settings and undo them. The type is set first because Form_Load branches on
    // it.
    window.Load();
    if (settings) settings(window);
    ui().showModal(&window);
}

namespace {

using Settings = std::function<void(frmAccountsReceivable_byPeriod&)>;

// The kinds shown and "All" of the account scope hidden and unselected: until the user
// picks "Specific" or the account box, the account is empty.
void kindsWithoutAll(frmAccountsReceivable_byPeriod& w) {
    // The reset hides this group, so each command that needs the kinds has to show it again.
    w.fraOptions->setVisible(true);
    w.options.optOption[0]->setVisible(false);
    // Unselecting the one selected button of the group leaves none selected.
    w.options.optOption[0]->setAutoExclusive(false);
    w.options.optOption[0]->setChecked(false);
    // Switched back on so that the two scope buttons exclude each other again once the user picks
    // one.
    w.options.optOption[0]->setAutoExclusive(true);
}

// An empty function, which OpenReceivablesByPeriod tests for and skips.
const Settings kNoSettings = nullptr;

// One menu command. The report type is spelled as it should appear in the window title; the
// catalogue search ignores its case.
struct Command {
    const char* menu;
    const char* reportType;
    Settings settings;
};

const QList<Command>& commands() {
    static const QList<Command> list = {
        {"mnuAccountsReceivableDetail", "Summary Report - Accounts Receivable", kindsWithoutAll},
        {"mnuUnallocatedCollection", "Unallocated Collections",
         [](frmAccountsReceivable_byPeriod& w) {
             // Starts from the common arrangement and then removes two kinds, leaving "All" and
             // "Company".
             kindsWithoutAll(w);
             w.optPersonal->setVisible(false);
             w.optBC->setVisible(false);
         }},
        {"mnuCompanyPaymentDetail", "Company Payment - Detailed", kNoSettings},
        {"mnuCompanyPaymentSummary", "Company Payment - Summarized", kNoSettings},
        {"mnuARCollectionSummary", "AR Collection - Summary", [](frmAccountsReceivable_byPeriod& w) { w.chkPF->setVisible(false); }},
        {"mnuARCollectionDetailed", "AR Collection - Detailed", [](frmAccountsReceivable_byPeriod& w) { w.chkPF->setVisible(false); }},
        {"mnuAccountLedger", "Account's Ledger Report",
         [](frmAccountsReceivable_byPeriod& w) {
             w.options.optOption[0]->setEnabled(false);
             // The button is hidden but stays selected, unlike in kindsWithoutAll, so the account
             // is empty until "Specific" is selected or "Personal" applies.
             w.options.optOption[0]->setVisible(false);
             // The sort choice picks the ledger's file: "Admission" runs AccountLedgerReport.rpt
             // and "Transaction Date" runs AccountLedgerReport_TransDate.rpt.
             w.fraSort->setVisible(true);
             w.chkBC->setVisible(true);
         }},
        {"HMOARSum", "HMO Account Receivable Report - Summary", kNoSettings},
        {"mnuHMOARReport", "HMO Account Receivable Report", kNoSettings},
        {"mnuUnTransmittedSummary", "UnTransmitted Accounts - Summary", kNoSettings},
        {"mnuUnTransmittedDetailed", "UnTransmitted Accounts - Detailed", kNoSettings},
        {"mnuWQZHCReport", "Health Care Report", kNoSettings},
    };
    return list;
}

}  // namespace

// Passes no settings, so the window opens just as Load leaves it. The text must match a catalogue
// row once upper-cased, or the run ends without a report.
void OpenUnTransmittedInPatientDetailed() { OpenReceivablesByPeriod(QStringLiteral("UnTransmitted Accounts - Detailed In Patient")); }
void OpenUnTransmittedOutPatientDetailed() { OpenReceivablesByPeriod(QStringLiteral("UnTransmitted Accounts - Detailed Out Patient")); }

void OpenDailyChargesDetailed() {
    // Form_Load has no rule for this type, so showing the kinds is left to these settings.
    OpenReceivablesByPeriod(QStringLiteral("Detailed Report - Daily Charges"), [](frmAccountsReceivable_byPeriod& w) {
        kindsWithoutAll(w);
        w.chkPF->setVisible(false);
    });
}

void RegisterReceivablesByPeriod() {
    // These three commands belong to the additional reports window, not to the main window.
    frmAdditionalReports::RegisterCommand(QStringLiteral("mnuDetailedDailyCharges"), OpenDailyChargesDetailed);
    frmAdditionalReports::RegisterCommand(QStringLiteral("mnuUntransmittedDetailedInPatient"), OpenUnTransmittedInPatientDetailed);
    frmAdditionalReports::RegisterCommand(QStringLiteral("mnuUntransmittedDetailedOutpatient"), OpenUnTransmittedOutPatientDetailed);
    for (const Command& c : commands()) {
        const QString type = QString::fromLatin1(c.reportType);
        // The lambda holds its own copies of the type and the settings, so it does not refer to
        // the loop variables when the command runs later.
        frmMain::RegisterCommand(QString::fromLatin1(c.menu), [type, settings = c.settings] { OpenReceivablesByPeriod(type, settings); });
    }
    frmMain::RegisterCommand(QStringLiteral("mnuAllocatedPF"), [] {
        // Site JLU lists the allocated fees by a date range in the date-range entry window.
        if (gClientName == QLatin1String("JLU")) {
            OpenDateEntryReport(QStringLiteral("PF ALLOCATED PAYMENTS"), 1);
            return;
        }
        // The title is changed after the load, which sets it to "Cut Off Date"; the next load
        // restores that text.
        OpenReceivablesByPeriod(QStringLiteral("PF Allocated Payments"),
                                [](frmAccountsReceivable_byPeriod& w) { w.cutOff.Frame1->setTitle(QStringLiteral("Date of Allocation")); });
    });
}

}  // namespace ar
