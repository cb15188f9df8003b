/*
 * Drives one shared window for the aging reports and the summary of accounts, with the report type
 * deciding its rules. SetReportType loads the window from its designed state if needed, and
 * Form_Activate then applies the type's rules each time the window is shown or activated. A run
 * checks the input, copies the controls into a choices structure, has a builder turn it into a
 * file and values, opens the report, unloads the window and shows the viewer. The flags m_loaded
 * and m_activating keep resets and rule changes from being taken for user actions.
 */
#include "frmAging.h"

#include "AgingCatalogue.h"
#include "ReceivableReportParts.h"
#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/PeriodReportCatalogue.h"
#include "reports/ReportWindowKit.h"
#include "shell/NumberBox.h"
#include "shell/WindowHeading.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace ar {

namespace {

// Gives an empty text instead of following a null pointer when no user object is set.
QString employeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : QString(); }
QString employeeName() { return gCurrentUser ? gCurrentUser->employeename() : QString(); }

}  // namespace

frmAging& frmAging::instance() {
    return OneWindow<frmAging>([] { return new frmAging; });
}

frmAging* frmAging::existing() { return WindowSlot<frmAging>().data(); }

// Builds and wires the controls once; resetDesign sets their states on every fresh load.
frmAging::frmAging() {
    setObjectName(QStringLiteral("frmAging"));
    auto* outer = new QVBoxLayout(this);
    // The window is as large as what it shows: the summary of accounts hides most of it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblSTitle = new QLabel(this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    outer->addLayout(NewHeadingGrid(lblTitle, lblSTitle));

    Frame2 = NewFrame(this, QStringLiteral("Frame2"), QStringLiteral("Report Period"));
    auto* period = new QGridLayout(Frame2);
    const QStringList dateCaptions = {QStringLiteral("Start Date "), QStringLiteral("End Date ")};
    // Index 0 is the start and index 1 the end of the period in both lists, an order the rest of
    // the class relies on.
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(dateCaptions[i], Frame2);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1 << label;
        dtpPeriod << NewDatePicker(Frame2, QStringLiteral("dtpPeriod_%1").arg(i));
        period->addWidget(label, i, 0);
        period->addWidget(dtpPeriod[i], i, 1);
    }
    chkNewFormat = NewCheckBox(Frame2, QStringLiteral("chkNewFormat"), QStringLiteral("New Format"));
    chkWAdd = NewCheckBox(Frame2, QStringLiteral("chkWAdd"), QStringLiteral("With Address"));
    chkWithCutoff = NewCheckBox(Frame2, QStringLiteral("chkWithCutoff"), QStringLiteral("With Cut-Off"));
    chkWithPF = NewCheckBox(Frame2, QStringLiteral("chkWithPF"), QStringLiteral("With Prof. Fee"));
    period->addWidget(chkNewFormat, 0, 2);
    period->addWidget(chkWAdd, 1, 2);
    period->addWidget(chkWithCutoff, 0, 3);
    period->addWidget(chkWithPF, 1, 3);
    outer->addWidget(Frame2);

    Frame1 = NewFrame(this, QStringLiteral("Frame1"), QStringLiteral("Report Options"));
    auto* options = new QGridLayout(Frame1);
    const QStringList scopes = {QStringLiteral("All"), QStringLiteral("Company"), QStringLiteral("Class")};
    for (int i = 0; i < 3; ++i) optOption << NewOptionButton(Frame1, QStringLiteral("optOption_%1").arg(i), scopes[i]);
    auto* scopeRow = new QHBoxLayout;
    for (QRadioButton* b : optOption) scopeRow->addWidget(b);
    scopeRow->addStretch();
    options->addLayout(scopeRow, 0, 0, 1, 3);
    // In both pairs, box 0 takes the code and box 1 is a disabled box for the name.
    txtAccount << NewLineEdit(Frame1, QStringLiteral("txtAccount_0")) << NewDisabledLineEdit(Frame1, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    options->addWidget(txtAccount[0], 1, 0);
    options->addWidget(cmdFind, 1, 1);
    options->addWidget(txtAccount[1], 1, 2);
    txtClass << NewLineEdit(Frame1, QStringLiteral("txtClass_0")) << NewDisabledLineEdit(Frame1, QStringLiteral("txtClass_1"));
    cmdClass = NewFindButton(QStringLiteral("cmdClass"));
    options->addWidget(txtClass[0], 2, 0);
    options->addWidget(cmdClass, 2, 1);
    options->addWidget(txtClass[1], 2, 2);
    options->setColumnStretch(2, 3);
    options->setColumnStretch(0, 1);
    lblBalance = new QLabel(QStringLiteral("Balance >=  "), Frame1);
    lblBalance->setObjectName(QStringLiteral("lblBalance"));
    txtBalance = NewLineEdit(Frame1, QStringLiteral("txtBalance"));
    MakeAmountBox(txtBalance, QStringLiteral("Balance"));
    options->addWidget(lblBalance, 3, 0);
    options->addWidget(txtBalance, 3, 2);
    outer->addWidget(Frame1);

    fraCutOffType = NewFrame(this, QStringLiteral("fraCutOffType"), QStringLiteral("Cut-Off Type"));
    optTrans = NewOptionButton(fraCutOffType, QStringLiteral("optTrans"), QStringLiteral("Transaction"));
    optPayment = NewOptionButton(fraCutOffType, QStringLiteral("optPayment"), QStringLiteral("Payment"));
    optNone = NewOptionButton(fraCutOffType, QStringLiteral("optNone"), QStringLiteral("NONE"));
    chkAdjustment = NewCheckBox(fraCutOffType, QStringLiteral("chkAdjustment"), QStringLiteral("With Cut-Off"));
    auto* cutOff = new QHBoxLayout(fraCutOffType);
    // The list type is spelled out because it mixes radio buttons and a check box, from which no
    // common pointer type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{optTrans, optPayment, optNone, chkAdjustment}) cutOff->addWidget(w);
    outer->addWidget(fraCutOffType);

    fraRemarks = NewFrame(this, QStringLiteral("fraRemarks"), QStringLiteral("Remarks"));
    txtRemarks = NewLineEdit(fraRemarks, QStringLiteral("txtRemarks"), 1000);
    (new QHBoxLayout(fraRemarks))->addWidget(txtRemarks);
    outer->addWidget(fraRemarks);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QList<QStyle::StandardPixmap> pictures = {QStyle::SP_DialogOkButton, QStyle::SP_DialogCloseButton};
    const QStringList tips = {QStringLiteral("OK"), QStringLiteral("Close")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(style()->standardIcon(pictures[i]), QString(), this);
        button->setObjectName(QStringLiteral("optOptions_%1").arg(i));
        button->setToolTip(tips[i]);
        // Otherwise Enter in a text box could press this button, since push buttons in a dialog
        // are auto-default.
        button->setAutoDefault(false);
        optOptions << button;
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);

    InstallKeyFilter(this, OptionWindowKeys());
    // Lets eventFilter see the focus entering the balance box.
    txtBalance->installEventFilter(this);

    m_checks = new FocusLeaveChecks(this);
    const CodeNamePair account{txtAccount[0], txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing, nullptr, true};
    WireCodeNamePair(*m_checks, account, cmdFind);
    // The class is looked up only while "Class" is the scope, and whatever it holds.
    const CodeNamePair businessClass{txtClass[0], txtClass[1], CodeLookUp::BusinessClass, NumericCode::None, kAccountCodeMissing, nullptr, true};
    // Outside the "Class" scope the check passes at once without a look-up. The pair is captured
    // by value because the local variable ends with the constructor.
    m_checks->add(txtClass[0], [this, businessClass] { return !optOption[2]->isChecked() || CheckCodeNamePair(businessClass); });
    connect(cmdClass, &QPushButton::clicked, this, [this] { m_checks->find(txtClass[0], true); });
    m_checks->add(txtBalance, [this] { return balanceLeft(); });

    // setChecked does not emit clicked, so only a user's click arrives this way. Code that changes
    // the scope has to call scopeClicked itself.
    for (int i = 0; i < optOption.size(); ++i) connect(optOption[i], &QRadioButton::clicked, this, [this, i] { scopeClicked(i); });
    // dateChanged also fires when code sets the date, which is why ensureLoaded blocks it.
    connect(dtpPeriod[1], &QDateEdit::dateChanged, this, [this] { lookUpRemarks(); });
    connect(optOptions[0], &QPushButton::clicked, this, [this] { run(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { unload(); });
}

void frmAging::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shows sent by the window system, such as a restore after minimizing, neither load the window
    // nor move the focus.
    if (event->spontaneous()) return;
    ensureLoaded();
    // A window loaded afresh starts at its first box, as the window it replaces did, not
    // at the button that closed it last time.
    if (m_focusFirst) {
        // Cleared so that showing the window again without a fresh load leaves the focus alone.
        // The start date takes the focus unless a layout has hidden it, as the summary of accounts
        // does; then the end date does.
        m_focusFirst = false;
        (dtpPeriod[0]->isVisibleTo(this) ? dtpPeriod[0] : dtpPeriod[1])->setFocus();
    }
    // Comes after the focus is placed, so a rule that moves the focus has the last word.
    Form_Activate();
}

bool frmAging::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Applies the mode's rules each time the window becomes active, so they must bear repeating.
    // Before loading and after unloading there is nothing to apply them to.
    if (event->type() == QEvent::WindowActivate && m_loaded) Form_Activate();
    return handled;
}

bool frmAging::eventFilter(QObject* watched, QEvent* event) {
    // Entering the balance box selects its figure.
    if (watched == txtBalance && event->type() == QEvent::FocusIn)
        txtBalance->setSelection(0, txtBalance->text().trimmed().size());
    return QDialog::eventFilter(watched, event);
}

void frmAging::done(int result) {
    // Covers every way a dialog ends; the next use then starts from the designed state.
    m_loaded = false;
    QDialog::done(result);
}

void frmAging::unload() {
    m_loaded = false;
    close();
}

// Does nothing while the window is loaded, so a layout or settings applied before showing are
// kept. After an unload it resets everything and sets both dates to today.
void frmAging::ensureLoaded() {
    if (m_loaded) return;
    // Set first, so a nested call made during the reset returns at once.
    m_loaded = true;
    m_focusFirst = true;
    m_checks->setSuspended(true);
    resetDesign();
    // Loading is no change of the report date: no remarks are looked up for it.
    {
        // Only the end date has a handler connected, so only its signals are blocked, and just
        // within these braces.
        const QSignalBlocker blocker(dtpPeriod[1]);
        const QDate today = vb::Date();
        dtpPeriod[0]->setDate(today);
        dtpPeriod[1]->setDate(today);
    }
    m_checks->setSuspended(false);
    lblTitle->setText(m_reportType);
    lblSTitle->setText(m_reportType);
}

// Every control as the window is designed.
void frmAging::resetDesign() {
    // Brings back what LayOutForSummaryOfAccounts hides and what Form_Activate hides or disables.
    // A control that a mode newly hides needs an entry here, or it stays hidden for the next
    // report type.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1[0], dtpPeriod[0], chkNewFormat, chkWAdd, chkWithCutoff, chkWithPF,
                                                     optOption[0], optOption[1], optOption[2], cmdClass, txtClass[0], txtClass[1]}) {
        w->setVisible(true);
        w->setEnabled(true);
    }
    Label1[1]->setText(QStringLiteral("End Date "));
    chkNewFormat->setChecked(true);
    chkWAdd->setChecked(false);
    chkWithCutoff->setChecked(false);
    chkWithPF->setChecked(false);
    optOption[0]->setChecked(true);
    // Selecting the button in code emits no clicked signal, so the scope's effect on the boxes is
    // applied by hand.
    scopeClicked(0);
    lblBalance->setVisible(false);
    txtBalance->setVisible(false);
    txtBalance->setText(QStringLiteral("0.00"));
    fraCutOffType->setVisible(false);
    // Stands for no cut-off: runSummaryOfAccounts reads it as CutOffType::None because neither of
    // the other two buttons is selected.
    optNone->setChecked(true);
    chkAdjustment->setVisible(false);
    chkAdjustment->setChecked(false);
    fraRemarks->setVisible(false);
    txtRemarks->clear();
}

// The type is stored before loading because the load writes it into the titles. The titles are set
// again below for a window already loaded, where ensureLoaded returns at once.
void frmAging::SetReportType(const QString& reportType) {
    m_reportType = reportType;
    ensureLoaded();
    lblTitle->setText(m_reportType);
    lblSTitle->setText(m_reportType);
    // A window already open (the schedule stays open beside the main window) takes the
    // new mode's rules at once.
    if (isVisible()) Form_Activate();
}

// Loads first, because the reset would show all of these controls again. The window then counts as
// loaded, so a later SetReportType or showing keeps this layout. Hiding the start date also makes
// run() skip the period check.
void frmAging::LayOutForSummaryOfAccounts() {
    ensureLoaded();
    for (QWidget* w : std::initializer_list<QWidget*>{chkNewFormat, chkWithPF, chkWithCutoff, chkWAdd, optOption[2], cmdClass, txtClass[0],
                                                     txtClass[1], dtpPeriod[0], Label1[0]})
        w->setVisible(false);
    // With the start date hidden, the remaining date is the report date used for the remarks and
    // the run.
    Label1[1]->setText(QStringLiteral("REPORT DATE"));
    fraRemarks->setVisible(true);
    fraCutOffType->setVisible(true);
    // The remarks of the report date the window opens on.
    lookUpRemarks();
}

// Only the two modes tested here have rules; for other types the controls stay as they are. The
// comparison ignores the case of the report type.
void frmAging::Form_Activate() {
    const QString mode = m_reportType.toUpper();
    // The focus the rules move is no leaving of a box by the user: nothing is looked up.
    m_activating = true;
    // The flag is needed as well as this call: scopeClicked sets the suspension from m_activating,
    // so without the flag the first selectScope would switch the checks back on halfway.
    m_checks->setSuspended(true);
    if (mode == kPatientsWithDiagnosis) {
        optOption[0]->setEnabled(false);
        optOption[1]->setEnabled(false);
        chkWithPF->setVisible(false);
        chkWithCutoff->setVisible(false);
        // With the other two scopes disabled, this report can only run by class.
        selectScope(2);
        lblBalance->setVisible(true);
        txtBalance->setVisible(true);
        dtpPeriod[0]->setFocus();
    } else if (mode == kAgingEmployees) {
        optOption[0]->setEnabled(false);
        // Written while the checks are held back, so this line starts no look-up of the class.
        txtClass[0]->setText(QStringLiteral("E"));
        selectScope(2);
        chkWithPF->setChecked(true);
    }
    // The flag is cleared before the checks resume, so from here on a click on a scope leaves them
    // running.
    m_activating = false;
    m_checks->setSuspended(false);
}

// Does in code what a click does: it selects the button and then applies the scope, since
// setChecked alone would not reach scopeClicked.
void frmAging::selectScope(int index) {
    optOption[index]->setChecked(true);
    scopeClicked(index);
}

// Reached from a user's click, from resetDesign and from selectScope. The last argument tells the
// shared routine whether the change comes from the window's own rules.
void frmAging::scopeClicked(int index) {
    ApplyScopeOption(index, *m_checks, txtAccount, cmdFind, txtClass, cmdClass, m_activating);
    // While the window applies its mode, its checks stay off until it is done.
    m_checks->setSuspended(m_activating);
}

// A readable amount is rewritten with grouping and two decimals, so 1500 becomes 1,500.00, and the
// check passes. Anything else brings a message, puts the box back to 0.00 and fails the check.
bool frmAging::balanceLeft() {
    const QString text = txtBalance->text();
    if (const std::optional<Currency> balance = TypedMoney(text)) {
        txtBalance->setText(vb::Format(*balance, QStringLiteral("#,##0.00")));
        return true;
    }
    ui().MsgBox(QStringLiteral("Invalid number!"), vbCritical);
    txtBalance->setText(QStringLiteral("0.00"));
    return false;
}

// Style 101 turns the stored date into mm/dd/yyyy text, so rows are matched by day and a time of
// day in the column does not matter. Only the first matching row is used.
void frmAging::lookUpRemarks() {
    RunGuarded([this] {
        Recordset rs = SQLConnection()->Execute(
            "Select Remarks from Billing..tbVelkSummaryOfAccounts_Remarks where convert(varchar(10),ReportDate,101) =  '" +
            ReportDateText(dtpPeriod[1]->date()) + "' ");
        // A date without remarks keeps what the box shows.
        if (rs.Eof()) return;
        // A row whose remarks are NULL empties the box, unlike a date without a row, which leaves
        // it unchanged.
        const QVariant remarks = rs.Fields(QStringLiteral("Remarks"));
        txtRemarks->setText(remarks.isNull() ? QString() : vb::CStr(remarks));
    });
}

void frmAging::run() {
    // Both checks come before anything is opened or stored, so rejected input leaves the window as
    // it is.
    if (!NumberBoxesAccept(this)) return;
    // isHidden is true only for a control that was itself hidden. A hidden start date is one the
    // user cannot see or correct, so the period is not checked then.
    if (!dtpPeriod[0]->isHidden() && !CheckReportPeriod(dtpPeriod[0]->date(), dtpPeriod[1]->date())) return;
    // The summary of accounts takes its own path because it also writes to the database and fills
    // a subreport.
    if (m_reportType.toUpper() == kSummaryOfAccounts) runSummaryOfAccounts();
    else runAging();
}

void frmAging::runAging() {
    RunGuarded([this] {
        // Collects plain values, so the choice of file, values and caption is left to
        // BuildAgingRequest and nothing after it reads the controls.
        AgingChoices c;
        c.reportType = m_reportType;
        c.site = gClientName;
        c.newFormat = chkNewFormat->isChecked();
        c.withAddress = chkWAdd->isChecked();
        c.withCutOff = chkWithCutoff->isChecked();
        c.withPF = chkWithPF->isChecked();
        c.start = dtpPeriod[0]->date();
        c.end = dtpPeriod[1]->date();
        c.account = txtAccount[0]->text().trimmed();
        c.classCode = txtClass[0]->text().trimmed();
        c.className = txtClass[1]->text().trimmed();
        // The box's whole figure, grouping commas included ("1,000.00" is 1000).
        c.balance = TypedFigure(txtBalance->text());
        c.address = gAddress1;
        c.employeeCode = employeeCode();
        c.employeeName = employeeName();
        AgingRequest request;
        // When no request can be built, the run ends with the window still open and its entries
        // kept.
        if (!BuildAgingRequest(c, request)) return;
        OpenReportFile(gReportFolder + "/" + request.file, request.values);
        // The window goes before the viewer appears; the request holds its own values, so the
        // viewer call does not need the controls.
        unload();
        ui().setHourglass(false);
        ShowReport(request.groupTree, request.caption, false, true);
    });
}

void frmAging::runSummaryOfAccounts() {
    RunGuarded([this] {
        SummaryOfAccountsChoices c;
        // "Payment" is tested first, then "Transaction"; with neither selected there is no
        // cut-off.
        c.cutOff = optPayment->isChecked() ? CutOffType::Payment : optTrans->isChecked() ? CutOffType::Transaction : CutOffType::None;
        c.company = optOption[1]->isChecked();
        c.reportDate = dtpPeriod[1]->date();
        // The code box counts only in the "Company" scope, so text left in it otherwise is not
        // sent.
        c.account = c.company ? txtAccount[0]->text().trimmed() : QString();
        c.hospital = gCompany;
        c.address = gAddress1;
        c.employeeCode = employeeCode();
        c.employeeName = employeeName();
        const SummaryOfAccountsRequest request = BuildSummaryOfAccountsRequest(c);
        const QString remarks = txtRemarks->text();
        // Empty remarks are not sent, so clearing the box does not overwrite remarks already
        // stored for the date.
        if (!remarks.isEmpty()) {
            // EscapeQuotes keeps an apostrophe in the remarks from ending the quoted SQL text
            // early.
            SQLConnection()->Execute(" Billing..sp_Velk_InsertSummaryofAccounts '" + vb::Format(QVariant(c.reportDate.startOfDay()), QStringLiteral("Short Date")).trimmed() +
                                     "', '" + EscapeQuotes(remarks) + "'");
        }
        // Needed only for the payment cut-off, and run before the report is opened. The first two
        // arguments both come from the report date, the second through AgingDayEndText.
        if (c.cutOff == CutOffType::Payment) {
            SQLConnection()->Execute("Billing..sp_VELK_SummaryOfAccounts_Balance_DumpTable '" + ReportDateText(c.reportDate) + "', '" +
                                     AgingDayEndText(c.reportDate) + "', '" + EscapeQuotes(c.account) + "', '" + EscapeQuotes(c.employeeCode) + "'");
        }
        OpenReportFile(gReportFolder + "/" + request.file, request.values);
        // Applies to the report just opened, so it must follow OpenReportFile. The subreport takes
        // its own list of values, apart from those of the main report.
        SetSubreportParameters(QStringLiteral("Balance"), request.balanceValues);
        unload();
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("Summary of Accounts"), false, true);
    });
}

void OpenAging(const QString& reportType, const std::function<void(frmAging&)>& settings, bool modal) {
    frmAging& window = frmAging::instance();
    // The window is shared and may already be in use. When it cannot be prepared for this kind of
    // showing, it is left untouched, with neither its type nor its settings changed.
    if (!ui().PrepareShared(&window, modal)) return;
    window.SetReportType(reportType);
    // Applied after SetReportType, whose load would otherwise reset them. Form_Activate still runs
    // at the showing, so the mode's rules override these settings where both touch the same
    // control.
    if (settings) settings(window);
    if (modal) ui().showModal(&window);
    else ui().showChild(&window);
}

}  // namespace ar
