/*
 * Asks for a kind of employee medicines report, an account, a certifier and a date, and prints the
 * matching report. The three option buttons steer everything: their index decides whether the
 * account boxes are open and which report Run builds. The two code boxes are checked on leaving
 * them, and those checks fill the names beside them and the certifier's title that Run later
 * reads. The checks are suspended while the window loads or closes.
 */
#include "deductions/frmEmployeesMeds.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "deductions/EmployeeReportKit.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/modStartup.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace ar {

namespace {

const QString kCaption = QStringLiteral("Employees Medicines");

}  // namespace

// The lambda is needed because the constructor is private; later calls get the window that already
// exists.
frmEmployeesMeds& frmEmployeesMeds::instance() {
    return OneWindow<frmEmployeesMeds>([] { return new frmEmployeesMeds(); });
}

frmEmployeesMeds* frmEmployeesMeds::existing() { return WindowSlot<frmEmployeesMeds>().data(); }

frmEmployeesMeds::frmEmployeesMeds() {
    setObjectName(QStringLiteral("frmEmployeesMeds"));
    setWindowTitle(kCaption);
    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QGroupBox* options = NewFrame(this, QStringLiteral("fraOptions"), QStringLiteral("Report Options"));
    auto* grid = new QGridLayout(options);
    const QStringList captions = {QStringLiteral("All Accounts (Summary)"), QStringLiteral("Specific"),
                                  QStringLiteral("All Accounts (Summary Per Year")};
    // The position in the list is the meaning of the button: optionClicked and Run test indexes 0
    // and 1, so the captions must keep this order.
    for (int i = 0; i < captions.size(); ++i) {
        optOption << NewOptionButton(options, QStringLiteral("optOption_%1").arg(i), captions[i]);
        grid->addWidget(optOption[i], i, 0, 1, 3);
        connect(optOption[i], &QRadioButton::clicked, this, [this] { optionClicked(); });
    }
    txtAccount << NewLineEdit(options, QStringLiteral("txtAccount_0")) << NewLookUpResultBox(options, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    grid->addWidget(txtAccount[0], 3, 0);
    grid->addWidget(cmdFind, 3, 1);
    grid->addWidget(txtAccount[1], 3, 2);
    grid->setColumnStretch(2, 1);
    layout->addWidget(options);

    auto* fields = new QGridLayout;
    txtCollector << NewLineEdit(this, QStringLiteral("txtCollector_0")) << NewLookUpResultBox(this, QStringLiteral("txtCollector_1"));
    cmdBuild = NewFindButton(QStringLiteral("cmdBuild"));
    AddLabelledField(fields, 0, 0, QStringLiteral("Certified by:"), txtCollector[0]);
    fields->addWidget(cmdBuild, 0, 2);
    fields->addWidget(txtCollector[1], 0, 3);
    dtpReportYear = NewDatePicker(this, QStringLiteral("dtpReportYear"));
    // The user picks a month and year, but Run passes on the year alone.
    dtpReportYear->setDisplayFormat(QStringLiteral("MM/yyyy"));
    AddLabelledField(fields, 1, 0, QStringLiteral("Discharge Date:"), dtpReportYear);
    fields->setColumnStretch(3, 1);
    layout->addLayout(fields);
    auto* hint = new QLabel(QStringLiteral("Enter Account Number for specific company  or <ESC>/Cancel to exit"), this);
    hint->setObjectName(QStringLiteral("lblHint"));
    layout->addWidget(hint);

    auto* buttons = new QHBoxLayout;
    cmdOptions = AddButtonRow(buttons, this, QStringLiteral("cmdOptions"), {QStringLiteral("&OK    "), QStringLiteral("&Cancel")});
    for (QPushButton* button : cmdOptions) button->setFlat(true);
    layout->addLayout(buttons);
    for (int i = 0; i < cmdOptions.size(); ++i)
        connect(cmdOptions[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });

    InstallKeyFilter(this, OptionWindowKeys());
    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtAccount[0], [this] { return AccountCheck(); });
    m_checks->add(txtCollector[0], [this] { return CertifierCheck(); });
    // The find button works through the same m_checks object that holds the account box's check.
    connect(cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(txtAccount[0], true); });
    // The certifier's button does nothing of its own: pressing it only moves the focus on.
    connect(cmdBuild, &QPushButton::clicked, this, [this] { SendTab(txtCollector[0]); });
    txtCollector[0]->installEventFilter(this);
}

// A dialog can get several show events during one opening. m_loaded lets the load run at the first
// of them, so choices already made are not reset.
void frmEmployeesMeds::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

// Hiding the dialog takes the focus from its boxes, which would run their checks, so these are off
// until it is closed. Clearing m_loaded makes the next opening load afresh.
void frmEmployeesMeds::done(int result) {
    m_checks->setSuspended(true);
    m_loaded = false;
    QDialog::done(result);
    m_checks->setSuspended(false);
}

// The selection waits for a zero timer, so it comes after the box's own handling of the focus,
// which could undo it. The box is the timer's context object, so nothing runs if it is destroyed
// first.
bool frmEmployeesMeds::eventFilter(QObject* watched, QEvent* event) {
    // A certifier chosen before is selected whole, to be typed over.
    if (watched == txtCollector[0] && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtCollector[0], [box = txtCollector[0]] { SelectAllText(box); });
    return QDialog::eventFilter(watched, event);
}

void frmEmployeesMeds::Form_Load() {
    optOption[0]->setChecked(true);
    // The certifier's title belongs to the window, not to its boxes: it is kept from the last
    // certifier found, at an earlier opening too, until another look-up sets or empties it.
    for (QLineEdit* box : txtAccount + txtCollector) box->clear();
    // setChecked does not emit clicked, so optionClicked has not run; the account controls are
    // disabled here to suit the first option.
    txtAccount[0]->setEnabled(false);
    cmdFind->setEnabled(false);
    const QDate today = ServerToday();
    // The maximum goes first, as one left from an earlier day would keep the picker from taking
    // today.
    dtpReportYear->setMaximumDate(today);
    dtpReportYear->setDate(today);
}

void frmEmployeesMeds::optionClicked() {
    // Only "Specific" reads an account; both summaries leave its boxes out.
    const bool specific = optOption[1]->isChecked();
    txtAccount[0]->setEnabled(specific);
    cmdFind->setEnabled(specific);
    // The focus is moved only in a visible window.
    if (specific && isVisible()) txtAccount[0]->setFocus();
}

// An account is accepted only if its code is found and its class is "S". With another class, both
// boxes are emptied, so neither the code nor its name stays behind to be printed.
bool frmEmployeesMeds::AccountCheck() {
    const CodeNamePair pair{txtAccount[0], txtAccount[1], CodeLookUp::Company, NumericCode::WholeText, kAccountCodeMissing};
    // When IsCodeAsTyped holds, the pair's own check has the last word and the class is not asked
    // for.
    if (IsCodeAsTyped(txtAccount[0]->text(), NumericCode::WholeText)) return CheckCodeNamePair(pair);
    if (!CheckCodeNamePair(pair)) return false;
    if (GetCompanyClass(txtAccount[0]->text()) == QLatin1String("S")) return true;
    ui().MsgBox(QStringLiteral("This option is only allowed for Employees Medicines Benefits!"), vbInformation);
    txtAccount[0]->clear();
    txtAccount[1]->clear();
    return false;
}

// The look-up also writes to m_certifierTitle, which has no box on the window but is printed by
// the "Specific" report.
bool frmEmployeesMeds::CertifierCheck() {
    return CheckCodeNamePair({txtCollector[0], txtCollector[1], CodeLookUp::SectionHead, NumericCode::None, QString(), &m_certifierTitle});
}

// Builds the report's file and values without printing. The "Specific" case queries the database
// and can therefore throw, so the caller guards it.
EmployeeReportRun frmEmployeesMeds::Run() const {
    EmployeeReportRun run;
    run.caption = kCaption;
    if (optOption[0]->isChecked()) {
        run.file = QStringLiteral("EmployeesMeds_Summary.rpt");
        run.values = {gAddress1};
    } else if (optOption[1]->isChecked()) {
        const QString code = vb::Trim(txtAccount[0]->text());
        Recordset account = SQLConnection()->Execute("Billing..sp_Velk_GetAccountName '" + EscapeQuotes(code) + "'");
        QString name, address;
        // If the account is not found, name and address stay empty and the report is still built.
        if (!account.Eof()) {
            name = vb::CStr(account.Fields(QStringLiteral("Company")));
            address = vb::CStr(account.Fields(QStringLiteral("Address")));
        }
        account.Close();
        run.file = QStringLiteral("EmployeesMeds.rpt");
        // Matched by position: code, heading address, certifier, title, account name, account
        // address, year. A picker showing 03/2024 gives "2024".
        run.values = {code,
                      gAddress1,
                      txtCollector[1]->text(),
                      m_certifierTitle,
                      name.toUpper(),
                      address.toUpper(),
                      dtpReportYear->date().toString(QStringLiteral("yyyy"))};
    } else {
        run.file = QStringLiteral("EmployeesMeds_SummaryPerYear.rpt");
        run.values = {gAddress1};
    }
    return run;
}

// Index 1 closes without checking or printing; an index other than 0 and 1 does nothing.
void frmEmployeesMeds::cmdOptions_Click(int Index) {
    if (Index == 1) {
        close();
        return;
    }
    if (Index != 0) return;
    EmployeeReportRun run;
    // Printing starts only when Run came through without a failure, so a half-filled run never
    // reaches the printer.
    if (RunGuarded([&] { run = Run(); })) PrintEmployeeReport(this, run);
}

}  // namespace ar
