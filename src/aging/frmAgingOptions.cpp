/*
 * Turns the choices made in the option window into one report row and opens the report that row
 * names. The constructor builds and wires the controls, and Form_Load sets the starting choices.
 * The chosen account option decides which entry box is open and which value the run reads. OK
 * checks the dates, then the account or class, then the sides, and stops at the first failure.
 * Only input that has passed goes into a CompanyAgingChoices, from which the catalogue yields the
 * file, parameters and caption.
 */
#include "frmAgingOptions.h"

#include "CompanyAgingCatalogue.h"
#include "accounts/AccountWindowKit.h"
#include "dataaccess/clsSearchProcedures.h"
#include "platform/ui/Ui.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/ModErrors.h"
#include "shell/ModText.h"
#include "shell/ReportOutput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

frmAgingOptions& frmAgingOptions::instance() {
    // The constructor is private, so the factory has to be a lambda written inside a member
    // function.
    return OneWindow<frmAgingOptions>([] { return new frmAgingOptions; });
}

frmAgingOptions* frmAgingOptions::existing() { return WindowSlot<frmAgingOptions>().data(); }

frmAgingOptions::frmAgingOptions()
    : CutOffOptionsWindow(QStringLiteral("frmAgingOptions"), QStringLiteral("Aging Options"),
                          QStringLiteral("Specify the receivable aging start and ending dates.")) {
    QGroupBox* accounts = NewFrame(this, QStringLiteral("fraAccountOptions"), QStringLiteral("Account Options"));
    auto* accountGrid = new QGridLayout(accounts);
    optCompanyRange = NewOptionButton(accounts, QStringLiteral("optCompanyRange"), QStringLiteral("Specific Account"));
    // The pick lists look up this box and txtClassification by name, so renaming either one cuts a
    // pick off from its box.
    txtFirstCompany = NewLineEdit(accounts, QStringLiteral("txtFirstCompany"));
    cmdHelp1 = new QPushButton(QStringLiteral("..."), accounts);
    cmdHelp1->setObjectName(QStringLiteral("cmdHelp1"));
    optSpecific = NewOptionButton(accounts, QStringLiteral("optSpecific"), QStringLiteral("Specific Classification"));
    txtClassification = NewLineEdit(accounts, QStringLiteral("txtClassification"));
    cmdHelp3 = new QPushButton(QStringLiteral("..."), accounts);
    cmdHelp3->setObjectName(QStringLiteral("cmdHelp3"));
    optPersonalOnly = NewOptionButton(accounts, QStringLiteral("optPersonalOnly"), QStringLiteral("Personal Only"));
    accountGrid->addWidget(optCompanyRange, 0, 0);
    accountGrid->addWidget(txtFirstCompany, 0, 1);
    accountGrid->addWidget(cmdHelp1, 0, 2);
    accountGrid->addWidget(optSpecific, 1, 0);
    accountGrid->addWidget(txtClassification, 1, 1);
    accountGrid->addWidget(cmdHelp3, 1, 2);
    accountGrid->addWidget(optPersonalOnly, 2, 0);
    m_layout->addWidget(accounts);

    // The base class adds the shared frames and hands back the OK button. This has to come before
    // the connect calls below, because a null sender would leave OK without a handler.
    cmdOK = addOptionFramesAndButtons(QStringLiteral("cmdOK"));

    InstallCutOffKeys(this, DTPicker1, DTPicker2, {txtFirstCompany, txtClassification});
    // Without these two filters eventFilter would not see F1 in the boxes. Qt calls the filter
    // installed last first, so the window gets the key ahead of filters put on the boxes earlier.
    txtFirstCompany->installEventFilter(this);
    txtClassification->installEventFilter(this);
    // A change of option emits toggled twice, once for the button going off and once for the one
    // going on. Acting only on the latter updates the boxes once, after the new choice is in
    // place.
    for (QRadioButton* option : {optCompanyRange, optSpecific, optPersonalOnly})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) accountOptionChosen();
        });
    connect(cmdHelp1, &QPushButton::clicked, this, [this] { cmdHelp1_Click(); });
    connect(cmdHelp3, &QPushButton::clicked, this, [this] { cmdHelp3_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

// F1 in an entry box does the same as the "..." button beside it. Returning true ends the key
// there; other events go on to the base class, whose handling must stay reachable.
bool frmAgingOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (watched == txtFirstCompany) {
            cmdHelp1_Click();
            return true;
        }
        if (watched == txtClassification) {
            cmdHelp3_Click();
            return true;
        }
    }
    return CutOffOptionsWindow::eventFilter(watched, event);
}

void frmAgingOptions::Form_Load() {
    optCompanyRange->setChecked(true);
    // setChecked emits no toggled when the option is already on, so the boxes are set by a direct
    // call. It must follow setChecked, because it reads the option buttons.
    accountOptionChosen();
    txtFirstCompany->clear();
    txtClassification->clear();
    optDetailed->setChecked(true);
    DTPicker1->setDate(PreviousMonthFirstDay());
    DTPicker2->setDate(PreviousMonthLastDay());
    // With both sides ticked, the check in cmdOK_Click that wants at least one side passes without
    // further input.
    chkDebit->setChecked(true);
    chkCredit->setChecked(true);
    chkProfFee->setChecked(false);
}

void frmAgingOptions::accountOptionChosen() {
    // A box that is closed keeps its text; the run reads only the chosen option's box.
    const bool account = optCompanyRange->isChecked();
    // With "Personal Only" chosen both flags are false, so both boxes and both list buttons are
    // closed.
    const bool businessClass = optSpecific->isChecked();
    txtFirstCompany->setEnabled(account);
    cmdHelp1->setEnabled(account);
    txtClassification->setEnabled(businessClass);
    cmdHelp3->setEnabled(businessClass);
}

void frmAgingOptions::cmdHelp1_Click() {
    RunGuarded([] {
        if (!ShowPickList(gSearchProcedures->Accounts(QString(), 3), 14000))
            Notify(QStringLiteral("The company build file has no record. You may contact your local EDP for support."));
    });
}

void frmAgingOptions::cmdHelp3_Click() {
    RunGuarded([this] {
        // A list that was shown ends the method here. Unlike cmdHelp1_Click, the failing case also
        // closes the window after the message.
        if (ShowPickList(gSearchProcedures->Business_Class(QString(), QStringLiteral("1")), 14200)) return;
        Notify(QStringLiteral("The company business class build file has no record. Please contact your local EDP for support."));
        close();
    });
}

// Looks the entry up and writes the trimmed, upper-cased code into the argument. On failure it
// shows a message, puts the focus back in the box and returns false with the argument untouched,
// so the caller has only to stop.
bool frmAgingOptions::resolveClass(QString& code) {
    const QString text = txtClassification->text();
    // Blanks around the entry do not count here: " B " has a trimmed size of 1 and is looked up
    // with "2", while "BANK" has 4 and is looked up with "3".
    const bool oneCharacter = text.trimmed().size() == 1;
    if (!oneCharacter && IsBlank(text)) {
        Notify(QStringLiteral("You must enter a company classification."));
        txtClassification->setFocus();
        return false;
    }
    // One character is a class code, a longer entry a class name (or code).
    SharedRecordsetPtr rs = gSearchProcedures->Business_Class(text, oneCharacter ? QStringLiteral("2") : QStringLiteral("3"));
    if (rs->Eof()) {
        rs->Close();
        // A class that does not exist is refused whatever its length: an empty class code
        // would print a business-class report of no class at all.
        Notify(QStringLiteral("Business class does not exist."));
        txtClassification->setFocus();
        return false;
    }
    // The code is taken from the record found, not from the entry, so a class entered by name
    // still reaches the report as its code. It has to be read before the recordset is closed.
    code = TrimUpper(rs->Fields(QStringLiteral("code")).toString());
    rs->Close();
    return true;
}

void frmAgingOptions::cmdOK_Click() {
    RunGuarded([this] {
        if (!CheckCutOffDates(DTPicker1, DTPicker2)) return;
        CompanyAgingChoices choices;
        choices.summary = optSummary->isChecked();
        choices.withPF = chkProfFee->isChecked();
        // Stays empty for "Personal Only", which has no box to resolve; the other two options fill
        // it or end the run.
        QString code;
        if (optCompanyRange->isChecked()) {
            choices.accounts = AgingAccounts::SpecificAccount;
            if (!ResolveAccountBox(txtFirstCompany, code)) return;
        } else if (optSpecific->isChecked()) {
            choices.accounts = AgingAccounts::SpecificClassification;
            if (!resolveClass(code)) return;
        } else {
            choices.accounts = AgingAccounts::PersonalOnly;
        }
        // Has to come before SidesOf, which is thereby never asked for a report with neither side.
        if (!chkDebit->isChecked() && !chkCredit->isChecked()) {
            Notify(QStringLiteral("You must toggle at least one of the check boxes on the Print Options frame."));
            chkDebit->setFocus();
            return;
        }
        choices.sides = SidesOf(chkDebit->isChecked(), chkCredit->isChecked());
        // One row supplies the file, the parameter values, the group tree setting and the caption,
        // so these cannot come from different reports.
        const CompanyAgingRow row = CompanyAgingReport(choices);
        OpenReportFile(gReportFolder + row.file, CompanyAgingValues(code, DTPicker1->date(), DTPicker2->date(), row));
        ui().setHourglass(false);
        ShowReport(row.groupTree, row.caption, false, true);
    });
}

}  // namespace ar
