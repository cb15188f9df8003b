/*
 * Runs the doctors' disbursement window, one shared form that eight menu modes arrange in
 * different ways. OpenDisbursement loads the window, then Arrange applies the mode's row of a
 * table and stores the mode, which the view buttons later use to choose a report or a registered
 * routine. The card and check pages fill a grid from the database, let the clerk drop rows and
 * post what is left; the detailed page posts straight from its options. Checks and writes of a
 * posting share one transaction, and m_success carries the outcome between the methods. The design
 * is recorded once, after the controls are built, so each fresh loading can start from it.
 */
#include "frmPerDoctorPerOR.h"

#include "DisbursementExport.h"
#include "DisbursementSupport.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/report/Report.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/ReportOutput.h"
#include "shell/ctlGrid.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace ar {

using namespace disbursement;

namespace {

// The caption the card and check pages' view buttons are designed with; modes 3 and 4 replace it,
// and restoreDesign brings it back.
const QString kViewPosted = QStringLiteral("&View Posted Transaction");

// How a menu command arranges the window before showing it. Every control it names is put
// back as designed before the next command arranges the window again.
struct ModeArrangement {
    // Compared with the number given to OpenDisbursement, and kept as m_reportType once arranged.
    int mode;
    // Whether the window blocks the others while open; in the table this holds for mode 5 alone.
    bool modal;
    // Disables the Card and Check tabs, leaving only the detailed page to work with.
    bool pagesOff;
    QStringList show;
    QStringList hide;
    QStringList disable;
    QList<std::pair<QString, QString>> captions;
    QStringList choose;  // options chosen, each running its click handler
};

// The names are object names, looked up at run time with findChild. A misspelt or renamed control
// is passed over without an error, so a change of name in the build methods has to be made here
// too.
const QList<ModeArrangement>& arrangements() {
    // Shared by modes 3 and 4, which only export: picking a doctor, generating lists and posting
    // from them are switched off.
    static const QStringList bankDisabled = {"fraDoctor", "cmdGenerate", "cmdCardPost", "cmdPostCheck", "cmdGenerateCheck"};
    static const QList<ModeArrangement> table = {
        {1, false, false, {"fraGroupType"}, {}, {"optGroupWTax"}, {}, {}},
        {2, false, false, {"fraCheck", "fraCard", "fraGroupType"}, {}, {}, {}, {}},
        {3, false, false, {}, {"fraCheckCopy", "cmdPost"}, bankDisabled,
         {{"cmdViewCard", "Export File"}, {"cmdCheckView", "Export File"}}, {}},
        {4, false, false, {}, {"fraCheckCopy", "cmdPost"}, bankDisabled,
         {{"cmdViewCard", "Generate Supporting Copy"}, {"cmdCheckView", "Generate Supporting Copy"}}, {}},
        {5, true, true, {"fraReportType"}, {"optGroupDate", "cmdPost", "lblTo", "dtpReportDate_1"}, {}, {}, {}},
        {6, false, true, {"fraReportType", "fraTransType", "fraGroupType", "fraRemittance"}, {"cmdPost"}, {"optGroupDate"}, {},
         {"optInPatient"}},
        {7, false, true, {"chkCheck"}, {"fraGroupType", "cmdPost"}, {}, {{"cmdView", "Unpost Transaction"}}, {}},
        {8, false, true, {"cmdPost", "fraTransType"}, {}, {"optAll", "optBank", "optReportOption_2", "optGroupDate"}, {},
         {"optLocal", "optReportOption_3", "optInPatient"}},
    };
    return table;
}

// Built on first use, so a routine may be registered while other files' globals are still being
// set up, whatever their order.
QHash<frmPerDoctorPerOR::Routine, std::function<void(frmPerDoctorPerOR&)>>& routines() {
    static QHash<frmPerDoctorPerOR::Routine, std::function<void(frmPerDoctorPerOR&)>> table;
    return table;
}

// The object name is what Arrange finds a control by, and snapshotDesign leaves out controls that
// have none.
template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QRadioButton(caption, parent), name);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = named(new QPushButton(caption, parent), name);
    // In a dialog an auto-default button would be pressed by Enter; here Enter looks up the doctor
    // or moves to the next field.
    b->setAutoDefault(false);
    return b;
}

// A frame of exclusive options laid out in a row (or a column).
QGroupBox* optionFrame(QWidget* parent, const QString& name, const QString& caption, const QList<QRadioButton*>& options, bool vertical = false) {
    auto* frame = named(new QGroupBox(caption, parent), name);
    QBoxLayout* box = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(frame)) : new QHBoxLayout(frame);
    for (QRadioButton* o : options) {
        o->setParent(frame);
        box->addWidget(o);
    }
    return frame;
}

QLabel* reminder(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// With neither button checked the answer is None, which is also what the "None" option amounts to.
GroupChoice groupOf(const QRadioButton* byDay, const QRadioButton* byWTax) {
    if (byDay->isChecked()) return GroupChoice::ByDay;
    if (byWTax->isChecked()) return GroupChoice::ByWTax;
    return GroupChoice::None;
}

// "ALL" needs no test of its own: it is what remains when neither the local nor the bank copy is
// chosen.
CopyChoice copyOf(const QRadioButton* bank, const QRadioButton* local) {
    if (local->isChecked()) return CopyChoice::Local;
    if (bank->isChecked()) return CopyChoice::Bank;
    return CopyChoice::All;
}


// A value of the list as the grid shows it: empty for a null, else formatted.
QString cellText(const QVariant& value, const QString& pattern = QString()) {
    if (!value.isValid() || value.isNull()) return QString();
    return pattern.isEmpty() ? vb::CStr(value) : vb::Format(value, pattern);
}

}  // namespace

frmPerDoctorPerOR& frmPerDoctorPerOR::instance() {
    return OneWindow<frmPerDoctorPerOR>([] { return new frmPerDoctorPerOR; });
}

frmPerDoctorPerOR* frmPerDoctorPerOR::existing() { return WindowSlot<frmPerDoctorPerOR>().data(); }

// Registers what a mode's button runs. A second registration for the same routine replaces the
// first, and an empty function counts as none in runRoutine.
void frmPerDoctorPerOR::SetRoutine(Routine routine, std::function<void(frmPerDoctorPerOR&)> run) { routines()[routine] = std::move(run); }

// Builds the three pages, wires the controls and records the design last. The dates are not set
// here; Load does that, so the window has to be loaded before it is shown.
frmPerDoctorPerOR::frmPerDoctorPerOR() {
    setObjectName(QStringLiteral("frmPerDoctorPerOR"));
    setWindowTitle(QStringLiteral("Doctors' Disbursement"));
    // The window has no Esc of its own (its grids use Esc to drop an edit), shown modally or
    // in the main window alike: Cancel closes it.
    SetEscLeaves(this, EscLeaves::Not);
    auto* outer = new QVBoxLayout(this);
    SSTab1 = named(new QTabWidget(this), QStringLiteral("SSTab1"));
    // All seven are made before the pages because the page builders place them: 0 and 1 on the
    // detailed page, 2 and 3 on Card, 4 and 5 on Check, 6 in the remittance frame.
    for (int i = 0; i < 7; ++i) dtpReportDate << NewDatePicker(this, QStringLiteral("dtpReportDate_%1").arg(i));
    auto* detailed = new QWidget;
    auto* card = new QWidget;
    auto* check = new QWidget;
    buildDetailedPage(detailed);
    buildCardPage(card);
    buildCheckPage(check);
    SSTab1->addTab(detailed, QStringLiteral("DETAILED"));
    SSTab1->addTab(card, QStringLiteral("Card"));
    SSTab1->addTab(check, QStringLiteral("Check"));
    outer->addWidget(SSTab1);
    buildHiddenGroups();

    // The filter lets eventFilter see key presses before the pickers and boxes handle them.
    for (QDateEdit* picker : dtpReportDate) picker->installEventFilter(this);
    for (QWidget* box : {txtDoctorID, txtCollectorID}) box->installEventFilter(this);

    // These hang on clicked, which setChecked does not emit. Code that picks an option and needs
    // the handler must emit clicked itself, as Arrange does.
    connect(optAR, &QRadioButton::clicked, this, [this] { optClass_Click(); });
    connect(optCash, &QRadioButton::clicked, this, [this] { optClass_Click(); });
    connect(optOutPatient, &QRadioButton::clicked, this, [this] { optClass_Click(); });
    connect(optInPatient, &QRadioButton::clicked, this, [this] { optInPatient_Click(); });
    // An ID left in the box would still be passed to the reports and the posting, which read the
    // box and not this option.
    connect(optReportOption[2], &QRadioButton::clicked, this, [this] {
        txtDoctorID->clear();
        txtDoctorName->clear();
    });
    for (QRadioButton* o : optShift) connect(o, &QRadioButton::clicked, this, [this] { cmbShift->setEnabled(optShift[1]->isChecked()); });
    // The name belonged to the previous ID, so any edit of the ID drops it.
    connect(txtCollectorID, &QLineEdit::textChanged, this, [this] { txtCollectorName->clear(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdView, &QPushButton::clicked, this, [this] { cmdView_Click(); });
    // Guarded here because cmdUpdate_Click has no guard of its own; the view, generate and post
    // handlers carry theirs inside.
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { RunGuarded([this] { cmdUpdate_Click(); }); });
    connect(cmdPost, &QPushButton::clicked, this, [this] { cmdPost_Click(); });
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { cmdGenerate_Click(); });
    connect(cmdGenerateCheck, &QPushButton::clicked, this, [this] { cmdGenerateCheck_Click(); });
    connect(cmdViewCard, &QPushButton::clicked, this, [this] { cmdViewCard_Click(); });
    connect(cmdCheckView, &QPushButton::clicked, this, [this] { cmdCheckView_Click(); });
    connect(cmdPostCheck, &QPushButton::clicked, this, [this] { cmdPostCheck_Click(); });
    connect(cmdCardPost, &QPushButton::clicked, this, [this] { cmdCardPost_Click(); });
    connect(cmdExcude, &QPushButton::clicked, this, [this] { excludeRow(ctlCheck); });
    connect(cmdOption3, &QPushButton::clicked, this, [this] { excludeRow(ctlCard); });

    // Must stay last: a control added after this call would not be put back by restoreDesign.
    snapshotDesign();
}

// Builds the detailed page with the frames of every mode on it. Those that only some modes use
// start hidden, and Arrange shows them.
void frmPerDoctorPerOR::buildDetailedPage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("Report Date:"), page));
    dates->addWidget(dtpReportDate[0]);
    lblTo = named(new QLabel(QStringLiteral("to"), page), QStringLiteral("lblTo"));
    dates->addWidget(lblTo);
    dates->addWidget(dtpReportDate[1]);
    dates->addStretch();
    v->addLayout(dates);

    optInPatient = option(page, "optInPatient", "In - Patient");
    optOutPatient = option(page, "optOutPatient", "Out - Patient");
    optCash = option(page, "optCash", "Cash Patient");
    optAR = option(page, "optAR", "AR Patient");
    // Checked while its class group is the only one directly on the page; optionFrame then moves
    // the group away before the next is made.
    optInPatient->setChecked(true);
    auto* classes = optionFrame(page, "fraClass", QString(), {optInPatient, optOutPatient, optCash, optAR});
    v->addWidget(classes);

    optCC = option(page, "optCC", "Cash");
    optCheck = option(page, "optCheck", "Check");
    optCard = option(page, "optCard", "Card");
    optCC->setChecked(true);
    fraTransType = optionFrame(page, "fraTransType", "Transaction Type", {optCC, optCheck, optCard});
    fraTransType->hide();
    chkCheck = named(new QCheckBox(QStringLiteral("Check Transaction"), page), QStringLiteral("chkCheck"));
    chkCheck->hide();
    auto* trans = new QHBoxLayout;
    trans->addWidget(fraTransType);
    trans->addWidget(chkCheck);
    v->addLayout(trans);

    optDetailed = option(page, "optDetailed", "Detailed");
    optSummary = option(page, "optSummary", "Summary");
    optSummary->setChecked(true);
    fraReportType = optionFrame(page, "fraReportType", "Report Type", {optDetailed, optSummary});
    fraReportType->hide();
    optCashNone = option(page, "optCashNone", "None");
    optGroupDate = option(page, "optGroupDate", "by Day");
    optGroupWTax = option(page, "optGroupWTax", "by WTax");
    optCashNone->setChecked(true);
    fraGroupType = optionFrame(page, "fraGroupType", "Group Type", {optCashNone, optGroupDate, optGroupWTax});
    fraGroupType->hide();
    fraRemittance = named(new QGroupBox(page), QStringLiteral("fraRemittance"));
    auto* remit = new QHBoxLayout(fraRemittance);
    remit->addWidget(new QLabel(QStringLiteral("Remittance Date"), fraRemittance));
    // The picker leaves the window for the frame, so it is hidden and shown together with the
    // remittance group.
    dtpReportDate[6]->setParent(fraRemittance);
    remit->addWidget(dtpReportDate[6]);
    cmdUpdate = button(fraRemittance, "cmdUpdate", "&Update");
    remit->addWidget(cmdUpdate);
    fraRemittance->hide();
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(fraReportType);
    kinds->addWidget(fraGroupType);
    kinds->addWidget(fraRemittance);
    v->addLayout(kinds);

    fraDoctor = named(new QGroupBox(QStringLiteral("Report Options"), page), QStringLiteral("fraDoctor"));
    auto* doctor = new QGridLayout(fraDoctor);
    // Reserves four places so the options can be set by index. Places 2 and 3 are filled here and
    // 0 and 1 in buildHiddenGroups, which therefore has to run after this method.
    for (int i = 0; i < 4; ++i) optReportOption << nullptr;
    optReportOption[2] = option(fraDoctor, "optReportOption_2", "All Doctors");
    optReportOption[3] = option(fraDoctor, "optReportOption_3", "Per Doctor");
    txtDoctorID = NewLineEdit(fraDoctor, QStringLiteral("txtDoctorID"), 10);
    txtDoctorName = NewLookUpResultBox(fraDoctor, QStringLiteral("txtDoctorName"));
    optAll = option(fraDoctor, "optAll", "ALL");
    optBank = option(fraDoctor, "optBank", "BANK COPY");
    optLocal = option(fraDoctor, "optLocal", "LOCAL COPY");
    optAll->setChecked(true);
    fraCopy = optionFrame(fraDoctor, "fraCopy", QString(), {optAll, optBank, optLocal});
    // The two doctor options act apart from the collector's pair of the same family.
    auto* doctorChoice = new QWidget(fraDoctor);
    auto* dc = new QHBoxLayout(doctorChoice);
    dc->setContentsMargins(0, 0, 0, 0);
    // Inside a parent of their own, the doctor options do not clear the copy options and are not
    // cleared by them.
    optReportOption[2]->setParent(doctorChoice);
    optReportOption[3]->setParent(doctorChoice);
    dc->addWidget(optReportOption[2]);
    dc->addWidget(optReportOption[3]);
    optReportOption[2]->setChecked(true);
    doctor->addWidget(doctorChoice, 0, 0, 1, 2);
    doctor->addWidget(txtDoctorID, 1, 0);
    doctor->addWidget(txtDoctorName, 1, 1);
    doctor->addWidget(fraCopy, 2, 0, 1, 2);
    v->addWidget(fraDoctor);

    auto* buttons = new QHBoxLayout;
    cmdView = button(page, "cmdView", "&View Report");
    cmdPost = button(page, "cmdPost", "&Post Final Report");
    cmdCancel = button(page, "cmdCancel", "&Cancel");
    buttons->addStretch();
    for (QPushButton* b : {cmdView, cmdPost, cmdCancel}) buttons->addWidget(b);
    v->addLayout(buttons);
    v->addWidget(reminder(page, QStringLiteral("Reminder: Be sure to post the final doctor's disbursement for accounting                              purposes.")));
}

// Builds the card page: period, class, copy and grouping above the grid, the totals and the
// posting buttons below it.
void frmPerDoctorPerOR::buildCardPage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Report Date:"), page));
    top->addWidget(dtpReportDate[2]);
    top->addWidget(new QLabel(QStringLiteral("to"), page));
    top->addWidget(dtpReportDate[3]);
    optInPatientCard = option(page, "optInPatientCard", "In - Patient");
    OptOutPatientCard = option(page, "OptOutPatientCard", "Out - Patient");
    optInPatientCard->setChecked(true);
    // With this option disabled the clerk cannot leave "In - Patient", so the card list is asked
    // for with class letter "I".
    OptOutPatientCard->setEnabled(false);
    top->addWidget(optionFrame(page, "fraCardClass", QString(), {optInPatientCard, OptOutPatientCard}));
    optCardAll = option(page, "optCardAll", "ALL");
    optCardBank = option(page, "optCardBank", "BANK COPY");
    optCardLocal = option(page, "optCardLocal", "LOCAL COPY");
    optCardAll->setChecked(true);
    top->addWidget(optionFrame(page, "fraCardCopy", QString(), {optCardAll, optCardBank, optCardLocal}));
    optCardNone = option(page, "optCardNone", "None");
    optCardDate = option(page, "optCardDate", "by Day");
    optCardWTax = option(page, "optCardWTax", "by WTax");
    optCardNone->setChecked(true);
    fraCard = optionFrame(page, "fraCard", "Group Type", {optCardNone, optCardDate, optCardWTax});
    // Shown by mode 2 only; elsewhere the grouping stays at "None" and groupOf answers None for
    // the card report.
    fraCard->hide();
    top->addWidget(fraCard);
    cmdGenerate = button(page, "cmdGenerate", "Generate");
    top->addWidget(cmdGenerate);
    top->addStretch();
    v->addLayout(top);
    ctlCard = named(new ctlGrid(page), QStringLiteral("ctlCard"));
    v->addWidget(ctlCard, 1);
    lblCardTotal = named(new QLabel(page), QStringLiteral("lblCardTotal"));
    lblCardTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->addWidget(lblCardTotal);
    auto* buttons = new QHBoxLayout;
    cmdOption3 = button(page, "cmdOption3", "&Exclude Row");
    cmdCardPost = button(page, "cmdCardPost", "&Post Card Transaction");
    cmdViewCard = button(page, "cmdViewCard", kViewPosted);
    buttons->addWidget(reminder(page, QStringLiteral("Reminder: Be sure to post the final doctor's fee for accounting purposes. Both Local and Bank "
                                                     "Copy will be automatically saved upon posting the card transactions.")),
                       1);
    for (QPushButton* b : {cmdOption3, cmdCardPost, cmdViewCard}) buttons->addWidget(b);
    v->addLayout(buttons);
}

// Mirrors the card page with pickers 4 and 5. Here the copy options have a named frame member,
// because modes 3 and 4 hide it.
void frmPerDoctorPerOR::buildCheckPage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Report Date:"), page));
    top->addWidget(dtpReportDate[4]);
    top->addWidget(new QLabel(QStringLiteral("to"), page));
    top->addWidget(dtpReportDate[5]);
    optInPatientCheck = option(page, "optInPatientCheck", "In - Patient");
    optOutPatientCheck = option(page, "optOutPatientCheck", "Out - Patient");
    optInPatientCheck->setChecked(true);
    // As on the card page, the class stays at in-patients, and the list's class letter at "I".
    optOutPatientCheck->setEnabled(false);
    top->addWidget(optionFrame(page, "fraCheckClass", QString(), {optInPatientCheck, optOutPatientCheck}));
    optAllCheck = option(page, "optAllCheck", "ALL");
    optBankCheck = option(page, "optBankCheck", "BANK COPY");
    optLocalCheck = option(page, "optLocalCheck", "LOCAL COPY");
    optAllCheck->setChecked(true);
    fraCheckCopy = optionFrame(page, "fraCheckCopy", QString(), {optAllCheck, optBankCheck, optLocalCheck});
    top->addWidget(fraCheckCopy);
    optCheckNone = option(page, "optCheckNone", "None");
    optCheckDate = option(page, "optCheckDate", "by Day");
    optCheckWTax = option(page, "optCheckWTax", "by WTax");
    optCheckNone->setChecked(true);
    fraCheck = optionFrame(page, "fraCheck", "Group Type", {optCheckNone, optCheckDate, optCheckWTax});
    fraCheck->hide();
    top->addWidget(fraCheck);
    chkDateCheck = named(new QCheckBox(QStringLiteral("Group by Check Date"), page), QStringLiteral("chkDateCheck"));
    chkDateCheck->hide();
    top->addWidget(chkDateCheck);
    cmdGenerateCheck = button(page, "cmdGenerateCheck", "Generate");
    top->addWidget(cmdGenerateCheck);
    top->addStretch();
    v->addLayout(top);
    ctlCheck = named(new ctlGrid(page), QStringLiteral("ctlCheck"));
    v->addWidget(ctlCheck, 1);
    lblCheckTotal = named(new QLabel(page), QStringLiteral("lblCheckTotal"));
    lblCheckTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->addWidget(lblCheckTotal);
    auto* buttons = new QHBoxLayout;
    cmdExcude = button(page, "cmdExcude", "&Exclude Row");
    cmdPostCheck = button(page, "cmdPostCheck", "&Post Check Transaction");
    cmdCheckView = button(page, "cmdCheckView", kViewPosted);
    buttons->addStretch();
    for (QPushButton* b : {cmdExcude, cmdPostCheck, cmdCheckView}) buttons->addWidget(b);
    v->addLayout(buttons);
}

// The tax, collector and shift groups lie outside the window's client area: made, never shown.
void frmPerDoctorPerOR::buildHiddenGroups() {
    // The frame is not shown, but its choice counts: WithTax() reads the first of these options
    // for the tax letter of the reports.
    optOptions << option(this, "optOptions_0", "With Tax") << option(this, "optOptions_1", "Without Tax");
    optOptions[0]->setChecked(true);
    fraCriteria = optionFrame(this, "fraCriteria", "Report Criteria", optOptions);
    // Fills the two places left open by buildDetailedPage, so buildHiddenGroups cannot run before
    // it.
    optReportOption[0] = option(this, "optReportOption_0", "All Encoders");
    optReportOption[1] = option(this, "optReportOption_1", "Per Encoder");
    optReportOption[1]->setChecked(true);
    fraCollector = optionFrame(this, "fraCollector", "Report Options", {optReportOption[0], optReportOption[1]});
    txtCollectorID = NewLineEdit(fraCollector, QStringLiteral("txtCollectorID"));
    txtCollectorName = NewLookUpResultBox(fraCollector, QStringLiteral("txtCollectorName"));
    fraCollector->layout()->addWidget(txtCollectorID);
    fraCollector->layout()->addWidget(txtCollectorName);
    optShift << option(this, "optShift_0", "All Shifts") << option(this, "optShift_1", "Specific Shift");
    optShift[0]->setChecked(true);
    fraShift = optionFrame(this, "fraShift", "Shift", optShift);
    cmbShift = named(new QComboBox(fraShift), QStringLiteral("cmbShift"));
    // Enabled only while "Specific Shift" is chosen; the click handler in the constructor keeps
    // the two in step.
    cmbShift->setEnabled(false);
    fraShift->layout()->addWidget(cmbShift);
    // Hidden before the design is recorded, so restoreDesign keeps them hidden as well.
    for (QGroupBox* frame : {fraCriteria, fraCollector, fraShift}) frame->hide();
}

// Remembers each control as designed: shown or hidden, enabled, caption and choice.
void frmPerDoctorPerOR::snapshotDesign() {
    for (QWidget* w : findChildren<QWidget*>()) {
        // Unnamed widgets, such as plain labels and the tab pages, are not addressed by any mode,
        // and names starting with "qt_" are Qt's own inner parts.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        // The parts of a grid, a tab bar (its scroll arrows), a spin box or a list box are
        // theirs to show and hide, not the window's design.
        bool insidePart = false;
        // Climbs from the parent up to the window. The grid, combo or date picker itself is still
        // recorded; only what lies inside one is left out.
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            if (qobject_cast<ctlGrid*>(p) || qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p))
                insidePart = true;
        if (insidePart) continue;
        auto* b = qobject_cast<QAbstractButton*>(w);
        // isHidden tells what was hidden on purpose. Visibility would be false for every control
        // at this point, because the window has not been shown yet.
        m_design.append({w, w->isHidden(), w->isEnabled(), b ? b->text() : QString(), b && b->isChecked()});
    }
}

// Puts back what an earlier mode changed, for example the "Export File" caption of mode 3. Only
// the recorded properties return; texts, dates and grids are reset by Load and Form_Load.
void frmPerDoctorPerOR::restoreDesign() {
    for (const DesignState& s : m_design) {
        s.widget->setHidden(s.hidden);
        s.widget->setEnabled(s.enabled);
        if (auto* b = qobject_cast<QAbstractButton*>(s.widget)) {
            b->setText(s.text);
            // An exclusive radio button does not let itself be unchecked, so for radio buttons
            // only the designed choice is checked, which clears the others of its group. Check
            // boxes are set both ways. No click handler runs, since setChecked does not emit
            // clicked.
            if ((b->isChecked() != s.checked) && (s.checked || qobject_cast<QCheckBox*>(b))) b->setChecked(s.checked);
        }
    }
    // The tabs' enabled state is not in the snapshot, so tabs that modes 5 to 8 switched off are
    // opened again here.
    SSTab1->setTabEnabled(1, true);
    SSTab1->setTabEnabled(2, true);
}

// Prepares a closed or new window and does nothing to an open one. m_loaded tells them apart: it
// is set at the end of this method and cleared by closeEvent.
void frmPerDoctorPerOR::Load() {
    // A window still open takes the next command's arrangement on top of the last one's, with
    // what the clerk chose kept.
    if (m_loaded) return;
    // Comes first, so that the date, grid and box resets below are applied to the designed window.
    restoreDesign();
    for (QLineEdit* box : {txtDoctorID, txtDoctorName, txtCollectorID, txtCollectorName}) box->clear();
    Form_Load();
    m_loaded = true;
}

// Sets all seven dates to today, returns to the first page and empties both lists. The grids must
// be laid out before Clear_Values, which blanks as many columns as the grid has at that moment.
void frmPerDoctorPerOR::Form_Load() {
    const QDate today = vb::Date();
    for (QDateEdit* picker : dtpReportDate) picker->setDate(today);
    SSTab1->setCurrentIndex(0);
    InitCashGrid();
    InitCheckGrid();
    Clear_Values();
}

// Applies the mode's row of the table and answers whether the window is to be shown modally.
// Showing, hiding and disabling come before the chosen options, whose click handlers may then
// change the frames again.
bool frmPerDoctorPerOR::Arrange(int mode) {
    // Set before anything else because the click handlers run below behave differently by mode.
    m_reportType = mode;
    // The class chosen keeps the check box and transaction frame it gives.
    if (!optInPatient->isChecked()) optClass_Click();
    for (const ModeArrangement& a : arrangements()) {
        if (a.mode != mode) continue;
        // Runs one action over a list of object names; a name without a control is skipped.
        auto each = [this](const QStringList& names, const std::function<void(QWidget*)>& act) {
            for (const QString& name : names)
                if (auto* w = findChild<QWidget*>(name)) act(w);
        };
        each(a.show, [](QWidget* w) { w->show(); });
        each(a.hide, [](QWidget* w) { w->hide(); });
        each(a.disable, [](QWidget* w) { w->setEnabled(false); });
        for (const auto& [name, caption] : a.captions)
            if (auto* b = findChild<QAbstractButton*>(name)) b->setText(caption);
        if (a.pagesOff) {
            SSTab1->setTabEnabled(1, false);
            SSTab1->setTabEnabled(2, false);
        }
        // Each option is checked and its click emitted, as if the clerk had pressed it. In mode 6
        // "optInPatient" thus runs optInPatient_Click, which enables the check box and shows the
        // transaction frame. Names in this list must belong to buttons because of the static_cast.
        each(a.choose, [](QWidget* w) {
            auto* o = static_cast<QAbstractButton*>(w);
            o->setChecked(true);
            emit o->clicked(true);
        });
        // Mode 7 keeps the class already chosen instead of forcing one, so the in-patient handler
        // is run only when that class is the one standing.
        if (mode == 7 && optInPatient->isChecked()) optInPatient_Click();
        return a.modal;
    }
    // A mode without a row changes only m_reportType and, for another class than in-patients, what
    // optClass_Click sets. The window then opens without blocking.
    return false;
}

// Makes Enter work as a field key: in the doctor box it starts the search, in the collector box
// and the date pickers it moves on like Tab. Other keys go on to the control unchanged.
bool frmPerDoctorPerOR::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtDoctorID) {
            // Set at every key press in the doctor box, so the search is already in this mode when
            // Enter comes.
            if (gCodeSearch) gCodeSearch->SearchMode = true;
            if (enter) {
                txtDoctorID_Enter();
                // True ends the event here, so neither the box nor a parent handles the same Enter
                // again.
                return true;
            }
        } else if (enter && (watched == txtCollectorID || dtpReportDate.contains(qobject_cast<QDateEdit*>(watched)))) {
            SendTab(static_cast<QWidget*>(watched));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmPerDoctorPerOR::closeEvent(QCloseEvent* event) {
    // The next Load then starts afresh with the designed controls and today's dates.
    m_loaded = false;
    QWidget::closeEvent(event);
}

// "AR Patient", "Cash Patient" and "Out - Patient": the transaction frame goes; the check box
// is for out-patients only.
void frmPerDoctorPerOR::optClass_Click() {
    // Follows the class just chosen: enabled for "Out - Patient", disabled for "Cash Patient" and
    // "AR Patient".
    chkCheck->setEnabled(optOutPatient->isChecked());
    fraTransType->hide();
}

// Brings back what optClass_Click hides, but only in the modes that work with in-patients'
// transaction types. In modes other than 6 and 7 it does nothing.
void frmPerDoctorPerOR::optInPatient_Click() {
    if (m_reportType == 7) {
        // In-patients' cash, check and card lists are posted apart: the frame reaches the
        // card list's posting, which the check box alone cannot.
        fraTransType->show();
        return;
    }
    if (m_reportType != 6) return;
    chkCheck->setEnabled(true);
    fraTransType->show();
}

// Names the list to take back. In mode 7 with in-patients, Card gives "CD", while the check box or
// the Check option asks TransactionType for the check list, and neither asks for the cash one. For
// the other classes only the check box counts.
QString frmPerDoctorPerOR::UnpostTransactionType() const {
    const PatientClass cls = DetailedClass();
    if (cls == PatientClass::InPatient && m_reportType == 7) {
        if (optCard->isChecked()) return QStringLiteral("CD");
        return TransactionType(cls, chkCheck->isChecked() || optCheck->isChecked());
    }
    return TransactionType(cls, chkCheck->isChecked());
}

// Looks up the typed text and, on a hit, puts the found code in place of it with the name as "DR.
// LAST, FIRST". Without a hit, or without a search object, both boxes are emptied, so no name
// stands beside a code it does not belong to.
void frmPerDoctorPerOR::txtDoctorID_Enter() {
    if (gCodeSearch && gCodeSearch->SearchListing(txtDoctorID->text(), clsCodeSearch::ListDoctor)) {
        const DoctorItem& doctor = gCodeSearch->DoctorRecord;
        txtDoctorID->setText(doctor.ResultCode);
        txtDoctorName->setText("DR. " + doctor.LastName + ", " + doctor.FirstName);
        return;
    }
    txtDoctorID->clear();
    txtDoctorName->clear();
}

void frmPerDoctorPerOR::cmdCancel_Click() {
    m_startDate.clear();
    // Goes through closeEvent, which marks the window as no longer loaded.
    close();
}

// In-patient is the answer when none of the other three options is chosen, so a class is always
// returned.
PatientClass frmPerDoctorPerOR::DetailedClass() const {
    if (optOutPatient->isChecked()) return PatientClass::OutPatient;
    if (optCash->isChecked()) return PatientClass::Cash;
    if (optAR->isChecked()) return PatientClass::AR;
    return PatientClass::InPatient;
}

CopyChoice frmPerDoctorPerOR::DetailedCopy() const { return copyOf(optBank, optLocal); }

bool frmPerDoctorPerOR::WithTax() const { return optOptions[0]->isChecked(); }

// Runs the registered function on this window. False means that nothing was run, because the
// routine is not registered or its function is empty; callers use that to withhold a success
// message or the viewer.
bool frmPerDoctorPerOR::runRoutine(Routine routine) {
    const auto found = routines().constFind(routine);
    if (found == routines().constEnd() || !*found) return false;
    (*found)(*this);
    return true;
}

// The same button does a different job in each mode. Modes 3 to 8 go to registered routines; the
// others, 1 and 2 among them, print the detailed report.
void frmPerDoctorPerOR::cmdView_Click() {
    RunGuarded([this] {
        switch (m_reportType) {
        case 3: runRoutine(Routine::ExportDiskette); return;
        case 4: runRoutine(Routine::ExportSupportingCopy); return;
        case 5: runRoutine(Routine::ViewPostedTransaction); return;
        case 6: runRoutine(Routine::ViewPostedTransactionAcctng); return;
        case 7:
            // Cleared first, so a success left over from an earlier action cannot bring up the
            // message. It appears only if the routine ran and found something to unpost.
            m_success = false;
            if (runRoutine(Routine::UnpostDisbursement) && m_success) ui().MsgBox(QStringLiteral("Transaction successfully unposted!"), vbInformation);
            return;
        case 8: runRoutine(Routine::ViewLocalCopy); return;
        default: viewDetailedReport();
        }
    });
}

// Declared ahead because viewDetailedReport uses it before its definition, which stands with the
// posting code.
static bool periodRefused(const QDateEdit* start, const QDateEdit* end);

// Prints the detailed page's report from the options as they stand. The report file and its values
// are chosen from the same class, copy and grouping, so heading and contents agree.
void frmPerDoctorPerOR::viewDetailedReport() {
    // A report of a period that ends before it starts lists nothing, as if nothing was paid.
    if (periodRefused(dtpReportDate[0], dtpReportDate[1])) return;
    const bool qtn = gClientName == QLatin1String("QTN");
    const QString from = DisbursementDate(dtpReportDate[0]->date());
    const QString to = DisbursementDate(dtpReportDate[1]->date());
    const PatientClass cls = DetailedClass();
    const CopyChoice copy = DetailedCopy();
    int kind = CopyKind(copy);
    // The payroll form applies in mode 1 for one doctor: "Per Doctor" with an ID in the box. With
    // the box empty, the ordinary report is printed.
    const bool payroll = m_reportType == 1 && optReportOption[3]->isChecked() && !txtDoctorID->text().isEmpty();
    // Takes the place of the number derived from the copy option; the caption passed below still
    // follows that option.
    if (payroll) kind = 4;
    const QString file = ReportPath(DetailedReportFile(m_reportType, payroll, cls, groupOf(optGroupDate, optGroupWTax)));
    OpenReportFile(file, {from, to, txtDoctorID->text(), gCompany, kind, gAddress1, UserName(), TaxLetter(WithTax()),
                          DetailedCopyCaption(copy), ClassLetter(cls), ClassTitle(cls)});
    ui().setHourglass(false);
    if (qtn) OfferDocumentsFolderExport(file);
    ShowReport(false, ViewerCaption(), false, true);
}

void frmPerDoctorPerOR::InitCashGrid() { layOutGrid(ctlCard, true); }
void frmPerDoctorPerOR::InitCheckGrid() { layOutGrid(ctlCheck, false); }

// Gives both grids the same fifteen columns; only the headings of columns 10 and 12 differ between
// card and check.
void frmPerDoctorPerOR::layOutGrid(ctlGrid* grid, bool card) {
    struct Column {
        QString heading;
        int width;
    };
    // Other methods address these columns by number: 1 is the date, 3 the doctor and 5 the patient
    // used in posting, 7 and 11 the amounts added up. Moving a column means changing
    // showListTotal, fillList and postList along with it.
    const QList<Column> columns = {
        {QString(), 250},
        {"Trans. Date", 1500},
        {"Bank Acct", 1500},
        {"Doc ID", 1000},
        {"Doctor Name", 3500},
        {"Px ID", 1000},
        {"Px Name", 3500},
        {"Amount", 1300},
        {"WTax %", 500},
        {"WTax Amt", 1300},
        {card ? "Card %" : "Check %", 1300},
        {"Net Amount", 1600},
        {card ? "Card Date" : "Check Date", 1500},
        {"Days of Clearing", 500},
        {"Remarks", 1700},
    };
    grid->SetCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c) grid->SetColWidth(c, columns[c].width);
    // Starts at 1 because column 0 is the narrow margin without a heading.
    for (int c = 1; c < columns.size(); ++c) grid->SetText(0, c, columns[c].heading);
    for (int c = 1; c < grid->Cols(); ++c) grid->SetColumnLock(c, true);
}

// Cuts both lists down to the heading and one blank row. That row is not data: showListTotal and
// postList recognise it by its empty doctor and patient cells and pass over it.
void frmPerDoctorPerOR::Clear_Values() {
    for (ctlGrid* grid : {ctlCheck, ctlCard}) {
        grid->SetRows(2);
        grid->SetRow(1);
        for (int c = 1; c < grid->Cols(); ++c) grid->SetText(1, c, QString());
    }
    // Recounted at once, so the totals shown are zero and not those of the list just cleared.
    showListTotal(ctlCheck, lblCheckTotal);
    showListTotal(ctlCard, lblCardTotal);
}

// What a list pays out, so the clerk can tie it to the report before posting.
void frmPerDoctorPerOR::showListTotal(const ctlGrid* grid, QLabel* total) {
    Currency amount;
    Currency net;
    int rows = 0;
    for (int r = 1; r < grid->Rows(); ++r) {
        // A row counts as soon as either the doctor or the patient cell is filled, the same test
        // by which postList decides what to post.
        if (grid->GetText(r, 3).trimmed().isEmpty() && grid->GetText(r, 5).trimmed().isEmpty()) continue;
        ++rows;
        // Adds the amounts as displayed: cells "1,000.00" and "250.50" give a total of 1,250.50.
        // The label therefore agrees with the visible rows, also after some were excluded.
        amount += ToCurrency(grid->GetText(r, 7));
        net += ToCurrency(grid->GetText(r, 11));
    }
    const QString pattern = QStringLiteral("#,##0.00");
    total->setText(QStringLiteral("Rows: %1     Total Amount: %2     Total Net Amount: %3")
                       .arg(rows)
                       .arg(vb::Format(amount, pattern), vb::Format(net, pattern)));
}

void frmPerDoctorPerOR::Refresh_Card() { fillList(true); }
void frmPerDoctorPerOR::Refresh_Check() { fillList(false); }

// Reads one page's list into its grid. The card flag selects the pickers, the query, the field
// names, the grid and the label, so the two pages cannot mix their data.
void frmPerDoctorPerOR::fillList(bool card) {
    // Clears both grids, not only the one being filled, so generating one list empties the other.
    Clear_Values();
    const QString classLetter = (card ? OptOutPatientCard : optOutPatientCheck)->isChecked() ? QStringLiteral("O") : QStringLiteral("I");
    // An optional, so that the guard exists for the check list only; once made, it lasts until the
    // method returns or throws.
    std::optional<HourglassGuard> hourglass;
    if (!card) hourglass.emplace();
    const QString from = DisbursementDate(dtpReportDate[card ? 2 : 4]->date());
    const QString to = DisbursementDate(dtpReportDate[card ? 3 : 5]->date());
    Recordset rs = SQLConnection()->Execute(card ? CardListSql(from, to, classLetter) : CheckListSql(from, to, classLetter));
    ctlGrid* grid = card ? ctlCard : ctlCheck;
    // The rows are added at once rather than one by one as they are read: the same rows, in
    // the time a large month needs.
    grid->SetRows(std::max(2, rs.RecordCount() + 1));
    // Card and check queries name these four fields differently; the other fields have the same
    // name in both.
    const QString percent = card ? QStringLiteral("CardPercentage") : QStringLiteral("CheckPercentage");
    const QString date = card ? QStringLiteral("CardDate") : QStringLiteral("CheckDate");
    const QString days = card ? QStringLiteral("CardDay") : QStringLiteral("CheckDay");
    const QString remarks = card ? QStringLiteral("CardRemarks") : QStringLiteral("CheckRemarks");
    const QString amount = QStringLiteral("###,###,##0.00");
    // Row 0 is the heading, so record n goes to row n. With 30 records the grid has 31 rows and
    // the last record lands in row 30; with none, the blank row 1 stays.
    for (int n = 1; !rs.Eof(); ++n, rs.MoveNext()) {
        // Fourteen cells in the order of columns 1 to 14 of layOutGrid. The first one, the date as
        // mm/dd/yyyy, is read back by postList as the day of the fee.
        const QStringList cells = {
            cellText(rs.Fields(QStringLiteral("TransDate")), QStringLiteral("mm/dd/yyyy")),
            cellText(rs.Fields(QStringLiteral("BankAccount"))),
            cellText(rs.Fields(QStringLiteral("ItemID"))),
            cellText(rs.Fields(QStringLiteral("DoctorName"))),
            cellText(rs.Fields(QStringLiteral("IDNum"))),
            cellText(rs.Fields(QStringLiteral("PxName"))),
            cellText(rs.Fields(QStringLiteral("Amount")), amount),
            cellText(rs.Fields(QStringLiteral("WithholdingTax"))),
            cellText(rs.Fields(QStringLiteral("WTax")), amount),
            cellText(rs.Fields(percent), QStringLiteral("###,###.00")),
            cellText(rs.Fields(QStringLiteral("NetAmount")), amount),
            cellText(rs.Fields(date), QStringLiteral("mm/dd/yyyy")),
            cellText(rs.Fields(days)),
            cellText(rs.Fields(remarks)),
        };
        for (int c = 0; c < cells.size(); ++c) grid->SetText(n, c + 1, cells[c]);
    }
    rs.Close();
    // Comes after the last row is written, because the totals are taken from the grid and not from
    // the records.
    showListTotal(grid, card ? lblCardTotal : lblCheckTotal);
}

// Lays the grid out anew and then reads the list, so rows the clerk had excluded but not posted
// come back if the query still returns them.
void frmPerDoctorPerOR::cmdGenerate_Click() {
    RunGuarded([this] {
        InitCashGrid();
        Refresh_Card();
    });
}

void frmPerDoctorPerOR::cmdGenerateCheck_Click() {
    RunGuarded([this] {
        // The columns must be in place before Refresh_Check writes into them by number.
        InitCheckGrid();
        Refresh_Check();
    });
}

// The card page's view button. In modes 3 and 4 it runs the bank routine and shows the report that
// routine opened; in the other modes it opens the card report for the chosen copy and grouping
// itself.
void frmPerDoctorPerOR::cmdViewCard_Click() {
    RunGuarded([this] {
        const bool qtn = gClientName == QLatin1String("QTN");
        const QString from = DisbursementDate(dtpReportDate[2]->date());
        const QString to = DisbursementDate(dtpReportDate[3]->date());
        const bool out = OptOutPatientCard->isChecked();
        const QString classLetter = out ? QStringLiteral("O") : QStringLiteral("I");
        const QString classTitle = out ? QStringLiteral("OUT-PATIENT TRANSACTIONS (CARD)") : QStringLiteral("IN-PATIENT TRANSACTIONS (CARD)");
        const QString tax = TaxLetter(WithTax());
        if (m_reportType == 3 || m_reportType == 4) {
            // The bank routines leave their own report open to be shown.
            if (!runRoutine(m_reportType == 3 ? Routine::ExportDiskette_Card : Routine::ExportSupportingCopy_Card)) return;
            ui().setHourglass(false);
            ShowReport(false, ViewerCaption(), false, true);
            return;
        }
        const CopyChoice copy = copyOf(optCardBank, optCardLocal);
        const QString file = ReportPath(CardReportFile(m_reportType, groupOf(optCardDate, optCardWTax)));
        // The values go by position, and the order is the card report's own: class letter, copy
        // caption, class title. The check report below takes the caption before the letter and has
        // no title, so the two lists cannot be exchanged.
        OpenReportFile(file, {from, to, txtDoctorID->text(), gCompany, CopyKind(copy), gAddress1, UserName(), tax, classLetter,
                              PageCopyCaption(copy), classTitle});
        ui().setHourglass(false);
        // Offered to this client only, and before ShowReport, while the report is open.
        if (qtn) OfferDocumentsFolderExport(file);
        ShowReport(false, ViewerCaption(), false, true);
    });
}

// The check page's counterpart. Both branches end in the same viewer call, except when the bank
// routine is not registered: then no report was opened for this request and nothing is shown.
void frmPerDoctorPerOR::cmdCheckView_Click() {
    RunGuarded([this] {
        const QString from = DisbursementDate(dtpReportDate[4]->date());
        const QString to = DisbursementDate(dtpReportDate[5]->date());
        const QString tax = TaxLetter(WithTax());
        const CopyChoice copy = copyOf(optBankCheck, optLocalCheck);
        const QString classLetter = optOutPatientCheck->isChecked() ? QStringLiteral("O") : QStringLiteral("I");
        if (m_reportType == 3 || m_reportType == 4) {
            if (!runRoutine(m_reportType == 3 ? Routine::ExportDiskette_Check : Routine::ExportSupportingCopy_Check)) return;
        } else {
            const QString file = ReportPath(CheckReportFile(m_reportType, groupOf(optCheckDate, optCheckWTax)));
            OpenReportFile(file, {from, to, txtDoctorID->text(), gCompany, CopyKind(copy), gAddress1, UserName(), tax,
                                  PageCopyCaption(copy), classLetter});
            // Offered to every client, as an Excel 8 file, whereas the card page makes its offer
            // depend on the client.
            OfferDisbursementExport(file, crEFTExcel80);
        }
        ui().setHourglass(false);
        ShowReport(false, ViewerCaption(), false, true);
    });
}

// The message of a report already posted, or none.
static std::optional<QString> alreadyPostedMessage(const QString& from, const QString& to, const QString& type, const QString& classLetter) {
    Recordset rs = SQLConnection()->Execute(CheckDocPostedSql(from, to, UserCode(), type, classLetter));
    if (rs.Eof()) {
        rs.Close();
        return std::nullopt;
    }
    // The user and date are read before the recordset is closed.
    const QString message = AlreadyPostedMessage(from, to, vb::CStr(rs.Fields(QStringLiteral("UserId"))), vb::CStr(rs.Fields(QStringLiteral("DatePosted"))));
    rs.Close();
    return message;
}

// Marks the fees of one check row with the posting date. postList calls it inside its transaction,
// and m_success tells that at least one row has been reached.
void frmPerDoctorPerOR::PostTransaction(const QString& doctorCode, const QString& admission, const QString& postingDate,
                                        const QString& receivedDate) {
    // Set before the statement runs; if that throws, postList sets it back to false.
    m_success = true;
    HourglassGuard hourglass;
    SQLConnection()->Execute(UpdatePostingDateSql(false, doctorCode, admission, postingDate, receivedDate));
}

void frmPerDoctorPerOR::PostTransactionCard(const QString& doctorCode, const QString& admission, const QString& postingDate,
                                            const QString& receivedDate) {
    m_success = true;
    HourglassGuard hourglass;
    // The leading true selects the card form of the statement; PostTransaction passes false for
    // the check form.
    SQLConnection()->Execute(UpdatePostingDateSql(true, doctorCode, admission, postingDate, receivedDate));
}

// Posts the detailed page's fees and then records the report as posted, in two statements. It
// opens no transaction itself, so it has to be called within one, as cmdPost_Click does; otherwise
// a failure of the second statement would leave fees posted without their record.
void frmPerDoctorPerOR::PostFinalTransaction(const QString& startDate, const QString& endDate, const QString& doctor, int copyKind) {
    HourglassGuard hourglass;
    m_success = true;
    const PatientClass cls = DetailedClass();
    SQLConnection()->Execute(PostDisbursementSql(cls, startDate, endDate, doctor, copyKind));
    SQLConnection()->Execute(PostDoctorsReportSql(startDate, endDate, UserCode(), TransactionType(cls, chkCheck->isChecked()), ClassLetter(cls)));
}

// A posting that would pay nothing out records nothing: no posted report, no period marked
// as posted for the doctor. It says so, of the doctor chosen, whose colleagues' fees of the
// period may still be left to post.
static std::optional<QString> nothingToPostMessage(PatientClass cls, const QString& from, const QString& to, const QString& doctor,
                                                   int copyKind) {
    Recordset rs = SQLConnection()->Execute(FeesToDisburseSql(cls, from, to, doctor, copyKind));
    // A count of zero fees is the refusal; any other count lets the posting go on.
    const bool nothing = rs.Fields(QStringLiteral("Fees")).toInt() == 0;
    // Fetched before Close, although it is needed only when the message is made.
    const QString name = rs.Fields(QStringLiteral("DoctorName")).toString();
    rs.Close();
    if (!nothing) return std::nullopt;
    return NothingLeftToPostMessage(from, to, doctor, name);
}

// A period that ends before it starts pays nothing out and would be recorded as posted
// under a report nobody can print: it is refused before anything is looked at.
static bool periodRefused(const QDateEdit* start, const QDateEdit* end) {
    if (PeriodInOrder(start->date(), end->date(), false)) return false;
    ui().MsgBox("The period " + DisbursementDate(start->date()) + " to " + DisbursementDate(end->date()) +
                    " ends before it starts. Please enter the period again.",
                vbInformation);
    return true;
}

// Posts the detailed page after three tests: the order of the dates, an earlier posting, and
// whether there is anything to pay. The first one to fail decides the message.
void frmPerDoctorPerOR::cmdPost_Click() {
    RunGuarded([this] {
        if (periodRefused(dtpReportDate[0], dtpReportDate[1])) return;
        const PatientClass cls = DetailedClass();
        const QString from = DisbursementDate(dtpReportDate[0]->date());
        const QString to = DisbursementDate(dtpReportDate[1]->date());
        const QString doctor = txtDoctorID->text().trimmed();
        const int copyKind = CopyKind(DetailedCopy());
        // Filled inside the transaction and shown after it, so the message box does not hold the
        // transaction open. Empty at the end means posted.
        std::optional<QString> refusal;
        // The check, the posting and its record stand or fall together.
        accounts::InTransaction([&](Connection&) {
            refusal = alreadyPostedMessage(from, to, TransactionType(cls, chkCheck->isChecked()), ClassLetter(cls));
            // Asked only if the period is not posted yet, so a posted period gets the message that
            // names its poster and not the one about nothing left.
            if (!refusal) refusal = nothingToPostMessage(cls, from, to, doctor, copyKind);
            if (!refusal) PostFinalTransaction(from, to, doctor, copyKind);
        });
        ui().setHourglass(false);
        // A failed statement does not come this far: the exception leaves the transaction and goes
        // to RunGuarded, so no success is announced.
        ui().MsgBox(refusal ? *refusal : QStringLiteral("Disbursement successfully posted!"), vbInformation);
    });
}

void frmPerDoctorPerOR::cmdPostCheck_Click() { postList(false); }
void frmPerDoctorPerOR::cmdCardPost_Click() { postList(true); }

// Posts the rows still in the grid, not the result of a new query, so what the clerk excluded
// stays unposted. The whole list goes through in one transaction: if one row fails, none is kept.
void frmPerDoctorPerOR::postList(bool card) {
    RunGuarded([this, card] {
        if (periodRefused(dtpReportDate[card ? 2 : 4], dtpReportDate[card ? 3 : 5])) return;
        const QString from = DisbursementDate(dtpReportDate[card ? 2 : 4]->date());
        const QString to = DisbursementDate(dtpReportDate[card ? 3 : 5]->date());
        const QString type = card ? QStringLiteral("CD") : QStringLiteral("CH");
        const QString classLetter = !card && optOutPatient->isChecked() ? QStringLiteral("O") : QStringLiteral("I");
        ctlGrid* grid = card ? ctlCard : ctlCheck;
        // Starts false and turns true with the first row posted, so it also tells whether the grid
        // held anything to post.
        m_success = false;
        std::optional<QString> refusal;
        try {
            accounts::InTransaction([&](Connection& connection) {
                refusal = alreadyPostedMessage(from, to, type, classLetter);
                // Ends the lambda only, with no row touched; the refusal is shown after the
                // transaction.
                if (refusal) return;
                for (int r = 1; r < grid->Rows(); ++r) {
                    const QString doctor = grid->GetText(r, 3);
                    const QString admission = grid->GetText(r, 5);
                    // A blank row (the one row of an empty list, or a row emptied by
                    // excluding the last) pays out nothing.
                    if (doctor.trimmed().isEmpty() && admission.trimmed().isEmpty()) continue;
                    // Each row marks the fees of its own day: what the list showed, nothing of
                    // the doctor's earlier fees on the admission.
                    const QString received = grid->GetText(r, 1).trimmed();
                    // The period's end is the posting date of every row, while the received date
                    // is the row's own. For a period of the 1st to the 15th, a fee of the 3rd is
                    // passed with the 15th and the 3rd.
                    if (card) PostTransactionCard(doctor, admission, to, received);
                    else PostTransaction(doctor, admission, to, received);
                }
                // The report is recorded once for the list, and only if at least one row was
                // posted, so an empty grid does not mark the period as posted.
                if (m_success) connection.Execute(PostDoctorsReportSql(from, to, UserCode(), type, classLetter));
            });
        } catch (...) {
            // Rows before the failing one had already set this to true, though their work is
            // undone with the transaction. Rethrowing leaves the report of the error to
            // RunGuarded.
            m_success = false;
            throw;
        }
        ui().setHourglass(false);
        if (refusal) {
            ui().MsgBox(*refusal, vbInformation);
            return;
        }
        // Reached without an exception when the grid held no filled row.
        if (!m_success) {
            ui().MsgBox(QStringLiteral("An error occurred while updating the charges!"), vbCritical);
            return;
        }
        ui().MsgBox(QStringLiteral("Charges successfully updated!"), vbInformation);
        // Reads the list again, so the grid and its totals show the state after the posting and
        // not the rows just handled.
        if (card) Refresh_Card();
        else Refresh_Check();
    });
}

// Takes the current row out of the grid only; nothing is changed in the database. The row is left
// out of the next posting and returns when the list is generated again.
void frmPerDoctorPerOR::excludeRow(ctlGrid* grid) {
    // Row 0 is the heading and must stay; a lower number means that no row is current.
    if (grid->Row() <= 0) return;
    if (ui().MsgBox(QStringLiteral("Do you really wish to delete row?"), vbYesNo | vbQuestion, QStringLiteral("Warning!")) != vbYes) return;
    grid->RemoveRow(grid->Row());
    // The totals follow the rows that remain, which are the ones postList would post.
    showListTotal(grid, grid == ctlCard ? lblCardTotal : lblCheckTotal);
}

// The entry point for the menu commands. The order matters: Load may reset the window to its
// design, so it comes before Arrange, which would otherwise lose its changes.
void OpenDisbursement(int mode) {
    frmPerDoctorPerOR& window = frmPerDoctorPerOR::instance();
    // The answer is needed before Arrange runs, so the table is read here as well. An unknown mode
    // stays non-modal, in agreement with Arrange.
    bool modal = false;
    for (const ModeArrangement& a : arrangements())
        if (a.mode == mode) modal = a.modal;
    // On false the command ends here, and the window keeps its present mode and contents.
    if (!ui().PrepareShared(&window, modal)) return;
    window.Load();
    // Arrange both sets the window up and, by its answer, decides how it is shown.
    if (window.Arrange(mode)) ui().showModal(&window);
    else ui().showChild(&window);
}

}  // namespace ar
