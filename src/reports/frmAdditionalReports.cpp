/*
 * Builds the menu window of further reports and turns a chosen item into a command. Items are
 * known by their object names: a triggered entry passes its name to choose(), which looks first in
 * this file's own table and then among the commands registered from elsewhere. Entries that open a
 * submenu have no command of their own. Whenever the program shows the window, the client name
 * decides which submenus are visible.
 */
#include "frmAdditionalReports.h"

#include "frmRepPeriod.h"
#include "frmReportPeriod.h"
#include "accounts/AccountWindowKit.h"
#include "billing/frmStatementOfAccounts.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QShowEvent>

namespace ar {

namespace {

// Created on first use, so a command can be registered before any window exists and without
// depending on the order in which static objects are set up.
QHash<QString, std::function<void()>>& registered() {
    static QHash<QString, std::function<void()>> commands;
    return commands;
}

void period(const QString& reportType, const std::function<void(frmReportPeriod&)>& layout = {}) {
    OpenPeriodReport(reportType, layout, true);
}

// The commands of the items, in menu order; an item without one does nothing.
const QHash<QString, std::function<void()>>& ownCommands() {
    // The keys must match the object names given in the constructor letter for letter; an item
    // whose key matches nothing here or in the registered table does nothing when chosen, without
    // a message.
    static const QHash<QString, std::function<void()>> commands = {
        {QStringLiteral("mnuSalaryDeduct"), [] { period(QStringLiteral("SALARY DEDUCTION")); }},
        {QStringLiteral("mnuEmpDiscount"), [] { period(QStringLiteral("EMPLOYEE DISCOUNT")); }},
        {QStringLiteral("mnuSummaryDailyCharges"),
         [] {
             period(QStringLiteral("Summary Report - Daily Charges"), [](frmReportPeriod& w) {
                 w.SetWindowWidth(9315);
                 w.chkWithProf->setVisible(false);
             });
         }},
        {QStringLiteral("mnuEndorsementSummaryInPatient"), [] { OpenEndorsementStatement(QStringLiteral("Endorsement IN PATIENT")); }},
        {QStringLiteral("mnuEndorsementSummaryOutPatient"), [] { OpenEndorsementStatement(QStringLiteral("Endorsement OUT PATIENT")); }},
        {QStringLiteral("mnuTransDetailed"), [] { OpenEndorsementStatement(QStringLiteral("Endorsement Detailed")); }},
        {QStringLiteral("mnuPostedTransSummary"), [] { period(QStringLiteral("POSTED TRANSACTION SUMMARY")); }},
        {QStringLiteral("mnuPostedtransDetailed"), [] { period(QStringLiteral("POSTED TRANSACTION DETAILED")); }},
        {QStringLiteral("mnuInOutIncome"),
         [] { OpenIncomeReport(QStringLiteral("4"), true, [](frmRepPeriod& w) { w.fraOption->setVisible(true); }); }},
    };
    return commands;
}

}  // namespace

frmAdditionalReports& frmAdditionalReports::instance() {
    return OneWindow<frmAdditionalReports>([] { return new frmAdditionalReports; });
}

frmAdditionalReports* frmAdditionalReports::existing() { return WindowSlot<frmAdditionalReports>().data(); }

// A second registration under the same name replaces the first. A name that ownCommands() already
// holds keeps its own command, because choose() looks there first: registering "mnuEmpDiscount"
// would change nothing.
void frmAdditionalReports::RegisterCommand(const QString& itemName, std::function<void()> command) {
    registered().insert(itemName, std::move(command));
}

frmAdditionalReports::frmAdditionalReports() {
    setObjectName(QStringLiteral("frmAdditionalReports"));
    setWindowTitle(QStringLiteral("Reports"));
    QMenu* reports = menuBar()->addMenu(QStringLiteral("Reports"));
    reports->setObjectName(QStringLiteral("mnu"));
    reports->menuAction()->setObjectName(QStringLiteral("mnu"));
    action(reports, QStringLiteral("mnuSalaryDeduct"), QStringLiteral("Salary Deduction  Report"));
    action(reports, QStringLiteral("mnuEmpDiscount"), QStringLiteral("Employees Discount Report"));
    QMenu* charges = submenu(reports, QStringLiteral("mnuDailyCharges"), QStringLiteral("Receivable Charges"));
    action(charges, QStringLiteral("mnuSummaryDailyCharges"), QStringLiteral("Summary"));
    action(charges, QStringLiteral("mnuDetailedDailyCharges"), QStringLiteral("Detailed"));
    QMenu* transmittal = submenu(reports, QStringLiteral("mnuTransmittalReport"), QStringLiteral("Transmittal"));
    QMenu* summary = submenu(transmittal, QStringLiteral("mnuEndorsementSummary1"), QStringLiteral("Summary"));
    action(summary, QStringLiteral("mnuEndorsementSummaryInPatient"), QStringLiteral("In Patient"));
    action(summary, QStringLiteral("mnuEndorsementSummaryOutPatient"), QStringLiteral("Out Patient"));
    action(transmittal, QStringLiteral("mnuTransDetailed"), QStringLiteral("Detailed"));
    QMenu* untransmitted = submenu(reports, QStringLiteral("mnuUntransmitted"), QStringLiteral("Un Transmitted"));
    QMenu* detailed = submenu(untransmitted, QStringLiteral("mnuUnTransmittedDetailed"), QStringLiteral("Detailed"));
    action(detailed, QStringLiteral("mnuUntransmittedDetailedInPatient"), QStringLiteral("In Patient"));
    action(detailed, QStringLiteral("mnuUntransmittedDetailedOutpatient"), QStringLiteral("Out patient"));
    QMenu* posted = submenu(reports, QStringLiteral("mnuPostedtrans"), QStringLiteral("List of Posted Transactions"));
    action(posted, QStringLiteral("mnuPostedTransSummary"), QStringLiteral("Summary"));
    action(posted, QStringLiteral("mnuPostedtransDetailed"), QStringLiteral("Detailed"));
    action(posted, QStringLiteral("mnuPostedCancel"), QStringLiteral("Cancellation"));
    QMenu* income = submenu(reports, QStringLiteral("mnuCompanyIncomeReport"), QStringLiteral("Income of All Companies"));
    action(income, QStringLiteral("mnuInOutIncome"), QStringLiteral("[Inpatient & Outpatient] Income"));
    // Hidden in the design.
    for (const char* name : {"mnuTransmittalReport", "mnuUntransmitted", "mnuCompanyIncomeReport"}) item(QString::fromLatin1(name))->setVisible(false);
}

// The plain name goes to the menu's action, since that is what item() searches for and what is
// shown or hidden; the menu itself takes a suffix to stay distinct. "mnuDailyCharges" is thus the
// entry in the parent menu and "mnuDailyCharges_menu" the list it opens.
QMenu* frmAdditionalReports::submenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name + QStringLiteral("_menu"));
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* frmAdditionalReports::action(QMenu* parent, const QString& name, const QString& caption) {
    QAction* a = parent->addAction(caption);
    a->setObjectName(name);
    // Captures the name, not the command: the look-up happens when the item is triggered, so a
    // command registered after the window was built still works.
    connect(a, &QAction::triggered, this, [this, name] { choose(name); });
    return a;
}

QAction* frmAdditionalReports::item(const QString& name) const {
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    // A submenu's entry is reached through its menu here, so callers can show or hide a whole
    // submenu by the same kind of name as a plain item.
    for (QMenu* m : findChildren<QMenu*>())
        if (m->menuAction()->objectName() == name) return m->menuAction();
    return nullptr;
}

void frmAdditionalReports::choose(const QString& name) {
    // For a name not in the table value() answers an empty function, which tests as false and lets
    // the registered commands be tried. The command runs from a copy, so a registration made while
    // it runs cannot disturb it.
    std::function<void()> command = ownCommands().value(name);
    if (!command) command = registered().value(name);
    // "Cancellation" and an item without a window do nothing.
    if (command) command();
}

void frmAdditionalReports::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored; the site rules are applied for showings the program asked for.
    if (!event->spontaneous()) Form_Load();
}

// The rules build on one another and on the visibility the constructor left, so their order
// counts. At TOBEX the transmittal and income menus appear and posted transactions and charges are
// hidden; at ZKP posted transactions stay and charges are hidden; at LUP it is the other way
// round. The four names must match the constructor's, as the items found are used directly.
void frmAdditionalReports::Form_Load() {
    QAction* transmittal = item(QStringLiteral("mnuTransmittalReport"));
    QAction* posted = item(QStringLiteral("mnuPostedtrans"));
    QAction* charges = item(QStringLiteral("mnuDailyCharges"));
    QAction* income = item(QStringLiteral("mnuCompanyIncomeReport"));
    if (gClientName == QLatin1String("TOBEX")) {
        transmittal->setVisible(true);
        posted->setVisible(false);
        income->setVisible(true);
    }
    if (gClientName != QLatin1String("ZKP")) posted->setVisible(false);
    if (gClientName != QLatin1String("LUP")) charges->setVisible(false);
    // Must follow the ZKP test, which has just hidden this menu for both of these sites.
    if (gClientName == QLatin1String("NWF") || gClientName == QLatin1String("KXRB")) posted->setVisible(true);
}

void OpenAdditionalReports() { ui().showChild(&frmAdditionalReports::instance()); }

}  // namespace ar
