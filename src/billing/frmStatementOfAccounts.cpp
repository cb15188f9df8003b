/*
 * Builds the two modal windows that collect an account, a certifier and a period, and prints
 * company statements from them. The shared base lays out the common boxes and leaves three open
 * layouts, to which a window's own constructor can add rows. Constructors don't set the starting
 * values: a menu command first loads the window through ReportType or Load, then shows it modally.
 * On OK the boxes are gathered into a StatementChoice, the account look-up completes it where the
 * print needs it, and the report is opened with values taken from it. The main window leaves the
 * file and values to PlanStatement, while the Vumo window has one fixed report.
 */
#include "billing/frmStatementOfAccounts.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "billing/AccountCodeCheck.h"
#include "billing/TransmittalStatements.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/WindowHeading.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/modStartup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kPrompt = QStringLiteral("Enter Account Number for specific company  or <ESC>/Cancel to exit");

// The button is made without a parent; adding it to a group box's layout gives it one. Radio
// buttons with the same parent exclude each other, so the account pair in Frame2 and the user pair
// in Frame3 work independently.
QRadioButton* newOption(const QString& caption, const QString& name) {
    auto* option = new QRadioButton(caption);
    option->setObjectName(name);
    return option;
}

QCheckBox* newCheck(const QString& caption, const QString& name) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

// Expects text already in upper case, so "Endorsement" matches only after the caller's toUpper().
bool isEndorsementFrameKind(const QString& upper) {
    return upper == QLatin1String("ENDORSEMENT") || upper == QLatin1String("ENDORSEMENT DETAILED");
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The shared parts

StatementWindowBase::StatementWindowBase(const QString& name, const QString& title, const QString& periodCaption) {
    setObjectName(name);
    setWindowTitle(title);
    lblTitle = NewTitleLabel(title, this);
    lblSTitle = new QLabel(title);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));

    Frame2 = new QGroupBox(QStringLiteral("Report Options"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optOption[0] = newOption(QStringLiteral("All"), QStringLiteral("optOption_0"));
    optOption[1] = newOption(QStringLiteral("Specific"), QStringLiteral("optOption_1"));
    txtAccount[0] = NewLineEdit(this, QStringLiteral("txtAccount_0"));
    txtAccount[1] = NewLookUpResultBox(this, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    txtCollector[0] = NewLineEdit(this, QStringLiteral("txtCollector_0"));
    txtCollector[1] = NewLookUpResultBox(this, QStringLiteral("txtCollector_1"));
    cmdBuild = NewFindButton(QStringLiteral("cmdBuild"));
    // m_options, m_period and m_body are kept as members because the derived constructor runs
    // later and appends its own rows to them. A window that adds nothing to m_body just has an
    // empty stretch of layout there.
    m_options = new QVBoxLayout(Frame2);
    auto* choice = new QHBoxLayout;
    choice->addWidget(optOption[0]);
    choice->addWidget(optOption[1]);
    choice->addStretch();
    m_options->addLayout(choice);
    auto* boxes = new QGridLayout;
    boxes->addWidget(txtAccount[0], 0, 1);
    boxes->addWidget(cmdFind, 0, 2);
    boxes->addWidget(txtAccount[1], 0, 3);
    boxes->addWidget(new QLabel(QStringLiteral("Certified by:")), 1, 0);
    boxes->addWidget(txtCollector[0], 1, 1);
    boxes->addWidget(cmdBuild, 1, 2);
    boxes->addWidget(txtCollector[1], 1, 3);
    boxes->setColumnStretch(3, 1);
    m_options->addLayout(boxes);

    Frame1 = new QGroupBox(periodCaption);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    dtpBeginningDate = NewDatePicker(this, QStringLiteral("dtpBeginningDate"));
    dtpEndingDate = NewDatePicker(this, QStringLiteral("dtpEndingDate"));
    m_period = new QVBoxLayout(Frame1);
    auto* dates = new QGridLayout;
    AddLabelledField(dates, 0, 0, QStringLiteral("Beginning Date: "), dtpBeginningDate);
    AddLabelledField(dates, 1, 0, QStringLiteral("Ending Date: "), dtpEndingDate);
    m_period->addLayout(dates);

    lblPrompt = new QLabel(kPrompt);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("&OK    "), QStringLiteral("&Cancel")});
    for (int i = 0; i < 2; ++i) {
        optOptions[size_t(i)] = row[i];
        // A push button in a QDialog is auto-default unless told otherwise, and Enter in a line
        // edit could then press it. Turning this off keeps Enter from starting a print or closing
        // the window.
        optOptions[size_t(i)]->setAutoDefault(false);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(NewHeadingGrid(lblTitle, lblSTitle));
    layout->addWidget(Frame2);
    layout->addWidget(Frame1);
    m_body = new QVBoxLayout;
    layout->addLayout(m_body);
    layout->addWidget(lblPrompt);
    layout->addLayout(buttons);

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    // The same check object serves both ways into a look-up: leaving the box, and the Find button
    // beside it, which names the box whose registered check applies.
    m_checks->add(txtAccount[0], [this] { return txtAccount_Validate(); });
    m_checks->add(txtCollector[0], [this] { return txtCollector_Validate(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(txtAccount[0], false); });
    connect(cmdBuild, &QPushButton::clicked, this, [this] { m_checks->find(txtCollector[0], false); });
    for (int i = 0; i < 2; ++i) connect(optOption[size_t(i)], &QRadioButton::clicked, this, [this, i] { optOption_Click(i); });
    // Print is pure virtual here. The call sits in a lambda that runs on the click, when the
    // derived object is complete, so it reaches the derived window's version.
    connect(optOptions[0], &QPushButton::clicked, this, [this] { Print(); });
    connect(optOptions[1], &QPushButton::clicked, this, [this] { reject(); });
    // The certifier's code is typed over as a whole.
    txtCollector[0]->installEventFilter(this);
}

// Only adds the selection and then passes the event on, so the box still receives its focus
// normally.
bool StatementWindowBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCollector[0] && event->type() == QEvent::FocusIn) SelectAllText(txtCollector[0]);
    return QDialog::eventFilter(watched, event);
}

// Resets what both windows share. The focus checks are suspended meanwhile, because enabling,
// disabling and hiding widgets can move the focus, and a half-reset box should not be validated.
void StatementWindowBase::LoadDefaults() {
    m_checks->setSuspended(true);
    const QDate signIn = ServerToday();
    for (QDateEdit* date : {dtpBeginningDate, dtpEndingDate}) {
        // The maximum goes first. If the window still had yesterday's maximum, setting today's
        // date before raising it would not take effect. Neither date can then be later than the
        // day ServerToday gave.
        date->setMaximumDate(signIn);
        date->setDate(signIn);
    }
    optOption[1]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand to bring the account box
    // and Find button into step with "Specific".
    optOption_Click(1);
    for (QLineEdit* box : {txtAccount[0], txtAccount[1], txtCollector[0], txtCollector[1]}) box->clear();
    m_certifierTitle.clear();
    // showStatement hides this frame for endorsement kinds; showing it here undoes that when the
    // window is loaded again for another kind.
    Frame2->show();
    m_checks->setSuspended(false);
}

// Index 1 is "Specific", 0 is "All". Choosing "All" disables the account box but keeps its text,
// which accountValue then ignores. The focus moves only when the window is on screen, so the call
// from LoadDefaults before the first showing leaves it alone.
void StatementWindowBase::optOption_Click(int index) {
    const bool specific = index == 1;
    txtAccount[0]->setEnabled(specific);
    cmdFind->setEnabled(specific);
    if (specific && isVisible()) txtAccount[0]->setFocus(Qt::OtherFocusReason);
}

bool StatementWindowBase::txtAccount_Validate() { return CheckAccountCode(txtAccount[0], txtAccount[1], AccountLookUp::Company); }

// Besides the name box, the look-up is given m_certifierTitle to fill. The title has no widget of
// its own and reaches the print through baseChoice.
bool StatementWindowBase::txtCollector_Validate() {
    CodeNamePair pair;
    pair.code = txtCollector[0];
    pair.name = txtCollector[1];
    pair.lookUp = CodeLookUp::SectionHead;
    pair.numeric = NumericCode::None;
    pair.title = &m_certifierTitle;
    return CheckCodeNamePair(pair);
}

// The pointer is restored before the message box opens, so the user does not answer it under an
// hourglass. Only exceptions derived from std::exception are caught; others pass through to the
// caller.
void StatementWindowBase::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

// With "1001" in the box, "Specific" gives "1001" and "All" gives an empty string.
QString StatementWindowBase::accountValue() const {
    // "All" prints every account, whatever code the box still holds.
    return optOption[0]->isChecked() ? QString() : vb::Trim(txtAccount[0]->text());
}

// Copies the boxes and the shell's globals as they are at this moment; it runs no look-up, so
// company, address and officer are still unfilled. Globals that change later, as through
// LoadHeadInfo, must be copied into the choice again.
StatementChoice StatementWindowBase::baseChoice() const {
    StatementChoice c;
    c.site = gClientName;
    c.account = accountValue();
    // The dates travel as month-first text: 5 March 2024 becomes "03/05/2024". The aging procedure
    // and the report values receive them in this form.
    c.begin = dtpBeginningDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    c.end = dtpEndingDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    c.certifier = txtCollector[1]->text();
    c.certifierTitle = m_certifierTitle;
    c.hospitalName = gCompany;
    c.hospitalAddress = gAddress1;
    c.employeeName = gCurrentUser ? gCurrentUser->employeename() : QString();
    c.collectionHead = gCollectionHead;
    c.headName = gHeadName;
    return c;
}

namespace {

// The account look-up's name, address and officer for the choice's account.
void lookUpAccount(StatementChoice& c) {
    Recordset rs = SQLConnection()->Execute(AccountNameStatement(c.account));
    const TransmittalAccount account = AccountOfLookUp(rs);
    rs.Close();
    c.company = account.company;
    c.address = account.address;
    c.officer = account.officer;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Statement of Accounts

frmStatementOfAccounts& frmStatementOfAccounts::instance() {
    return OneWindow<frmStatementOfAccounts>([] { return new frmStatementOfAccounts; });
}

// Reads the window slot without the factory that instance() passes, so asking for the window here
// does not create one.
frmStatementOfAccounts* frmStatementOfAccounts::existing() { return WindowSlot<frmStatementOfAccounts>().data(); }

frmStatementOfAccounts::frmStatementOfAccounts()
    : StatementWindowBase(QStringLiteral("frmStatementOfAccounts"), QStringLiteral("Statement of Accounts"), QStringLiteral("Report Date")) {
    chkTalbin = newCheck(QStringLiteral("Talbin Foundation Format"), QStringLiteral("chkTalbin"));
    chkTalbinDetails = newCheck(QStringLiteral("Detailed"), QStringLiteral("chkTalbinDetails"));
    auto* talbin = new QHBoxLayout;
    talbin->addWidget(chkTalbin);
    talbin->addWidget(chkTalbinDetails);
    talbin->addStretch();
    m_options->addLayout(talbin);

    chkRVWFormat = newCheck(QStringLiteral("RVW Format"), QStringLiteral("chkRVWFormat"));
    chkSDSummary = newCheck(QStringLiteral("Summarized Salary Deductions"), QStringLiteral("chkSDSummary"));
    chkCutOff = newCheck(QStringLiteral("W/ Cut-off Date"), QStringLiteral("chkCutOff"));
    for (QCheckBox* box : {chkRVWFormat, chkSDSummary, chkCutOff}) m_period->addWidget(box);

    Frame3 = new QGroupBox(QStringLiteral("User"));
    Frame3->setObjectName(QStringLiteral("Frame3"));
    optUserOption[0] = newOption(QStringLiteral("All"), QStringLiteral("optUserOption_0"));
    optUserOption[1] = newOption(QStringLiteral("Specific"), QStringLiteral("optUserOption_1"));
    txtUserID[0] = NewLineEdit(this, QStringLiteral("txtUserID_0"));
    txtUserID[1] = NewLookUpResultBox(this, QStringLiteral("txtUserID_1"));
    cmdUser = NewFindButton(QStringLiteral("cmdUser"));
    auto* user = new QGridLayout(Frame3);
    user->addWidget(optUserOption[0], 0, 0);
    user->addWidget(optUserOption[1], 0, 1);
    user->addWidget(txtUserID[0], 1, 0);
    user->addWidget(cmdUser, 1, 1);
    user->addWidget(txtUserID[1], 1, 2);
    user->setColumnStretch(2, 1);
    m_body->addWidget(Frame3);

    // toggled also fires when code changes the box, so the "Detailed" box follows its parent
    // however that was changed.
    connect(chkTalbin, &QCheckBox::toggled, chkTalbinDetails, &QWidget::setVisible);
    // Cut-off and summary exclude each other, yet both may be off, which is why they are check
    // boxes with handlers and not radio buttons. clicked comes only from the user, so clearing the
    // other box does not set off its handler, nor does LoadDefaults.
    connect(chkCutOff, &QCheckBox::clicked, this, [this](bool on) { if (on) chkSDSummary->setChecked(false); });
    connect(chkSDSummary, &QCheckBox::clicked, this, [this](bool on) { if (on) chkCutOff->setChecked(false); });
    for (int i = 0; i < 2; ++i)
        connect(optUserOption[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            txtUserID[0]->setEnabled(i == 1);
            cmdUser->setEnabled(i == 1);
            if (i == 1) txtUserID[0]->setFocus(Qt::OtherFocusReason);
        });
    m_checks->add(txtUserID[0], [this] { return txtUserID_Validate(); });
}

// The kind is stored before loading because LoadDefaults reads m_reportType to choose titles,
// frames and check boxes. Calling this discards whatever the user had entered.
void frmStatementOfAccounts::ReportType(const QString& value) {
    m_reportType = value;
    LoadDefaults();
}

void frmStatementOfAccounts::LoadDefaults() {
    StatementWindowBase::LoadDefaults();
    // The base version has just switched the checks on again, so they are suspended a second time
    // for this window's own boxes.
    m_checks->setSuspended(true);
    lblTitle->setText(QStringLiteral("Statement of Accounts"));
    lblSTitle->setText(QStringLiteral("Statement of Accounts"));
    for (QCheckBox* box : {chkTalbin, chkTalbinDetails, chkRVWFormat, chkSDSummary, chkCutOff}) box->setChecked(false);
    chkTalbin->setVisible(gClientName == QLatin1String("QTN"));
    // Hidden explicitly because chkTalbin emits toggled only on a change; if it was already
    // unticked, nothing else would hide this box.
    chkTalbinDetails->hide();
    const bool rvw = gClientName == QLatin1String("RVW");
    chkRVWFormat->setVisible(rvw);
    chkSDSummary->setVisible(rvw);
    // At site RVW the format starts ticked, and elsewhere it is hidden and unticked.
    chkRVWFormat->setChecked(rvw);
    Frame3->hide();
    optUserOption[0]->setChecked(true);
    txtUserID[0]->clear();
    txtUserID[1]->clear();
    txtUserID[0]->setEnabled(false);
    cmdUser->setEnabled(false);
    const QString upper = m_reportType.toUpper();
    // Compared without regard to case, while the title shows the kind as the caller spelled it. An
    // endorsement kind with any other wording keeps the general title set above.
    if (isEndorsementFrameKind(upper)) {
        lblTitle->setText(m_reportType);
        lblSTitle->setText(m_reportType);
        Frame3->show();
        chkRVWFormat->hide();
        chkSDSummary->hide();
    }
    // Kind "I" shows the cut-off box and ticks it; kind "C" hides it and leaves it unticked.
    // Unlike the endorsement test, this comparison is case-sensitive.
    const bool statement = m_reportType == QLatin1String("O") || m_reportType == QLatin1String("I") || m_reportType == QLatin1String("A");
    chkCutOff->setVisible(statement);
    chkCutOff->setChecked(statement);
    m_checks->setSuspended(false);
}

// No row, a NULL and a blank name all count as an unknown user and keep the check from passing.
// Only a real name is written to the result box.
bool frmStatementOfAccounts::txtUserID_Validate() {
    Recordset rs = SQLConnection()->Execute("Select Billing.dbo.fncGetUserName( '" + EscapeQuotes(vb::Trim(txtUserID[0]->text())) +
                                            "') as UserName ");
    // The function answers a row for any code: a code of no user answers no name.
    const QVariant name = rs.Eof() ? QVariant() : rs.Fields(QStringLiteral("UserName"));
    rs.Close();
    const QString text = name.isValid() && !name.isNull() ? vb::Trim(vb::CStr(name)) : QString();
    if (text.isEmpty()) {
        ui().MsgBox(QStringLiteral("Invalid User Code entered."), vbCritical);
        return false;
    }
    txtUserID[1]->setText(text);
    return true;
}

// Reads the ticked state and not the visibility, so a hidden box still counts with the value
// LoadDefaults gave it.
StatementChoice frmStatementOfAccounts::CurrentChoice() const {
    StatementChoice c = baseChoice();
    c.reportType = m_reportType;
    c.rvwFormat = chkRVWFormat->isChecked();
    c.sdSummary = chkSDSummary->isChecked();
    c.cutOff = chkCutOff->isChecked();
    c.talbin = chkTalbin->isChecked();
    c.talbinDetails = chkTalbinDetails->isChecked();
    c.user = optUserOption[0]->isChecked() ? QString() : vb::Trim(txtUserID[0]->text());
    return c;
}

// Runs the preliminary step for the kind, plans the report, opens it and shows it. Any standard
// exception on the way ends the print with a message from guarded.
void frmStatementOfAccounts::Print() {
    guarded([this] {
        StatementChoice c = CurrentChoice();
        StatementPlan plan;
        {
            HourglassGuard hourglass;
            switch (StatementPreStepOf(m_reportType)) {
            case StatementPreStep::AgingRecompute:
                LoadHeadInfo();
                // The recompute runs before the look-up and before the report is opened, so the
                // report is opened on figures already recomputed for this period and account.
                SQLConnection()->Execute("Billing..sp_BILLING_RepAgingRecompute_ByAccount '" + c.begin + "','" + c.end + "', '" +
                                         EscapeQuotes(c.account) + "'");
                lookUpAccount(c);
                break;
            case StatementPreStep::HeadInfo:
                LoadHeadInfo();
                c.collectionHead = gCollectionHead;
                c.headName = gHeadName;
                lookUpAccount(c);
                break;
            case StatementPreStep::AccountLookUp: lookUpAccount(c); break;
            case StatementPreStep::None: break;
            }
            // The choice was taken before LoadHeadInfo could run, so the head's fields are copied
            // again for whichever step was chosen. PlanStatement must come after this and after
            // the look-up, as it works from the finished choice.
            c.collectionHead = gCollectionHead;
            c.headName = gHeadName;
            plan = PlanStatement(c);
            // A kind without a plan ends the print quietly: no report is opened and the window
            // stays up.
            if (!plan.known) return;
            OpenReportFile(gReportFolder + "\\" + plan.file, plan.values);
            if (!plan.subreport.isEmpty()) SetSubreportParameters(plan.subreport, plan.subreportValues);
        }
        // Reached only once the report has opened without an exception, so a failure before this
        // leaves the window and its entries in place.
        if (plan.closesFirst) accept();
        if (gClientName == QLatin1String("QTN")) OfferDocumentsFolderExport(gReportFolder + "\\" + plan.file);
        ShowReport(false, plan.caption, false, true);
    });
}

// ---------------------------------------------------------------------------------------
// The client company's format

QVariantList VumoFormatValues(const StatementChoice& c) {
    return {c.account, c.begin, c.end, c.hospitalAddress, c.certifier, c.certifierTitle, c.company.toUpper(), c.address.toUpper()};
}

frmStatementOfAccountsVumoFormat& frmStatementOfAccountsVumoFormat::instance() {
    return OneWindow<frmStatementOfAccountsVumoFormat>([] { return new frmStatementOfAccountsVumoFormat; });
}

frmStatementOfAccountsVumoFormat* frmStatementOfAccountsVumoFormat::existing() {
    return WindowSlot<frmStatementOfAccountsVumoFormat>().data();
}

frmStatementOfAccountsVumoFormat::frmStatementOfAccountsVumoFormat()
    : StatementWindowBase(QStringLiteral("frmStatementOfAccountsVumoFormat"), QStringLiteral("Statement of Accounts (Vumo Format)"),
                          QStringLiteral("Cut off Date")) {
    // With "All" disabled and LoadDefaults ticking "Specific", this window takes its account from
    // the box.
    optOption[0]->setEnabled(false);
}

void frmStatementOfAccountsVumoFormat::LoadDefaults() { StatementWindowBase::LoadDefaults(); }

void frmStatementOfAccountsVumoFormat::Print() {
    guarded([this] {
        StatementChoice c = baseChoice();
        {
            HourglassGuard hourglass;
            // Has to come before the values are built, since baseChoice leaves the account's name
            // and address empty.
            lookUpAccount(c);
            OpenReportFile(gReportFolder + "\\StatementOfAccountVumoFormat.rpt", VumoFormatValues(c));
        }
        ShowReport(false, QStringLiteral("Statement of Account(Vumo Format)"), false, true);
    });
}

// ---------------------------------------------------------------------------------------
// The menu commands

namespace {

// The frames are switched after ReportType, because loading shows Frame2 and may hide Frame3; done
// earlier, the change would be lost.
void showStatement(const QString& kind, bool endorsementFrames = false) {
    frmStatementOfAccounts& window = frmStatementOfAccounts::instance();
    window.ReportType(kind);
    if (endorsementFrames) {
        window.Frame3->show();
        window.Frame2->hide();
    }
    ui().showModal(&window);
}

}  // namespace

void mnuInPatientSOA_Click() { showStatement(QStringLiteral("I")); }
void mnuOutPatientSOA_Click() { showStatement(QStringLiteral("O")); }
void mnuAllSOA_Click() { showStatement(QStringLiteral("A")); }
void mnuAgingbyCompany_Click() { showStatement(QStringLiteral("C")); }
void mnuAgingbyCompanyWithInvoice_Click() { showStatement(QStringLiteral("D")); }
void mnuAgingbyCompanyOPDInvoice_Click() { showStatement(QStringLiteral("E")); }

// At TOBEX, index 1 opens kind "F" and 2 opens kind "G"; any other index does nothing.
void mnuAgingDetailed_Click(int index) {
    // The other sites have the aging window, which the aging folder's command opens.
    if (gClientName != QLatin1String("TOBEX")) return;
    if (index == 1) showStatement(QStringLiteral("F"));
    else if (index == 2) showStatement(QStringLiteral("G"));
}

void mnuEndorsementSummary_Click() { showStatement(QStringLiteral("Endorsement"), true); }
void mnuTransDetailed_Click() { showStatement(QStringLiteral("Endorsement Detailed"), true); }
void OpenEndorsementStatement(const QString& kind) { showStatement(kind, true); }

void mnuSOAVumoFormat_Click() {
    frmStatementOfAccountsVumoFormat& window = frmStatementOfAccountsVumoFormat::instance();
    // Loads on each opening, because the window is not given its dates or its "Specific" choice by
    // the constructor.
    window.Load();
    ui().showModal(&window);
}

}  // namespace ar
