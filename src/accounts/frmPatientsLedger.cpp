/*
 * Shows the ledger of one patient account and carries the buttons and menus that work on it. An
 * opener sets the hospital, admission and account numbers and calls Open, which runs LoadLedger
 * and then shows the window modally. The load has a fixed order, because later steps read boxes
 * that earlier ones filled: the discharge date feeds the age, and the Total Bill feeds the account
 * slots and the receivable total. Sums beyond money's range are gathered in m_figuresOutOfRange
 * and told in one message. User rights and the discharge state then decide which options stay
 * enabled.
 */
#include "frmPatientsLedger.h"

#include "AccountWindowKit.h"
#include "LedgerSupport.h"

#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModAmounts.h"
#include "shell/ModDates.h"
#include "shell/ModKeys.h"
#include "shell/MoneyFigures.h"
#include "shell/TextBox.h"
#include "shell/clsPatientList.h"
#include "shell/modRights.h"
#include "shell/modStartup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

// Kept with the other openers of later folders.
frmPatientsLedger::WindowOpener& ConfinementBalancesWindowOpener();

using accounts::AmountText;
using accounts::IsSet;
using accounts::Literal;

namespace {

// A caption's place is its option number, which cmdOptions_Click, siteHidesOption and
// ApplyLoadRules use as a bare index. Moving an entry changes what those numbers mean: 9 has to
// stay "Close/Cancel" and 12 "Patient Information", which F1 runs.
const char* const kOptionCaptions[frmPatientsLedger::kOptionCount] = {
    "Statement of Account", "Certification", "Receivable Ledger", "Transaction Entry", "Letters / Reports",
    "Refund &Voucher", "Listing of AR Entries", "Next Patient", "Trans. Correction", "Close/Cancel",
    "Recompute Bill", "Multiple Company", "Patient Information", "Save", "Discount Entry",
    "Package Entry", "Salary Deduction Cancellation", "Salary Deduction", "Consolidation",
};

// The rows of the account frame, top to bottom: the slot each shows and its mark.
const std::pair<int, const char*> kSlotRows[] = {{3, "***"}, {0, "1."}, {1, "2."}, {2, "3."}, {4, "4."}, {5, "5."}};

// Made without a parent: adding the box to a group's layout gives it one. Read-only is the
// default, because the window mostly shows loaded values.
QLineEdit* box(const QString& name, bool readOnly = true) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    return edit;
}

QLineEdit* amountBox(const QString& name) {
    QLineEdit* edit = box(name);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

QCheckBox* checkBox(const QString& name, const QString& caption) {
    auto* check = new QCheckBox(caption);
    check->setObjectName(name);
    return check;
}

// A date of the patient component as a box shows it: empty for no date.
QString dateText(const QDateTime& value, const QString& pattern) {
    // The test comes first because an invalid date means the event has not happened, such as a
    // discharge still to come, and the box must then stay empty.
    return value.isValid() ? vb::Format(QVariant(value), pattern) : QString();
}

// The workstation's general date text of a date and time; empty for no date.
QString generalDate(const QDateTime& value) { return value.isValid() ? vb::CStr(QVariant(value)) : QString(); }

// A bucket outside 1 to 5 gives empty text, so the Age box is blank rather than wrong.
QString agingLabel(qint16 bucket) {
    switch (bucket) {
    case 1: return QStringLiteral("Current");
    case 2: return QStringLiteral("30 Days");
    case 3: return QStringLiteral("60 Days");
    case 4: return QStringLiteral("90 Days");
    case 5: return QStringLiteral("120 Days & Over");
    default: return {};
    }
}

}  // namespace

frmPatientsLedger& frmPatientsLedger::instance() {
    return OneWindow<frmPatientsLedger>([] { return new frmPatientsLedger; });
}

// Makes no window, so the result is null until one has been opened; ShownPayerSlots tests for
// that.
frmPatientsLedger* frmPatientsLedger::existing() { return WindowSlot<frmPatientsLedger>().data(); }

// Hands out the name, account number and amount of each slot as the texts on screen. It goes
// through existing() so that asking does not create a ledger, and a missing or hidden one gives
// empty slots instead of the values of its last use.
std::array<frmPatientsLedger::PayerSlot, frmPatientsLedger::kSlotCount> frmPatientsLedger::ShownPayerSlots() {
    std::array<PayerSlot, kSlotCount> payers;
    const frmPatientsLedger* ledger = existing();
    if (!ledger || !ledger->isVisible()) return payers;
    for (size_t i = 0; i < payers.size(); ++i)
        payers[i] = {ledger->txtCompany[i]->text(), ledger->txtAccountTransfer[i]->text(), ledger->txtTransferAmount[i]->text()};
    return payers;
}

void RegisterPatientsLedger() {
    // Registers a function instead of a window, so the ledger is made only at the first opening.
    // The three numbers must be set before Open, because the load starts there and reads them.
    SetLedgerOpener([](const QString& hospNum, const QString& admissionNumber, const QString& accountNum) {
        frmPatientsLedger& ledger = frmPatientsLedger::instance();
        ledger.HospNum(hospNum);
        ledger.AdmissionNumber(admissionNumber);
        ledger.AccountNum(accountNum);
        ledger.Open();
    });
}

// The order of the three builders matters: buildMenus attaches menus to buttons made by
// buildWindow, and connectControls connects the widgets and actions of both.
frmPatientsLedger::frmPatientsLedger() {
    setObjectName(QStringLiteral("frmPatientsLedger"));
    setWindowTitle(QStringLiteral("Patient's Ledger"));
    buildWindow();
    buildMenus();
    connectControls();

    // Esc closes the window wherever the focus is; F1 and Ctrl+L are the window's own keys.
    KeyRules keys;
    keys.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, keys);
    // Filtering on the application lets the window see keys that go to any of its child widgets.
    // It also brings in the events of every other window, so eventFilter must first test whom an
    // event is for.
    qApp->installEventFilter(this);
}

// Builds the groups one by one from widgets without a parent, and joins them in one layout at the
// end. Until then no group belongs to the window.
void frmPatientsLedger::buildWindow() {
    // Personal information.
    auto* personal = new QGroupBox(QStringLiteral("Personal Information"));
    auto* personalGrid = new QGridLayout(personal);
    txtHospNum = box(QStringLiteral("txtHospNum"));
    lblBlockListed = new QLabel(QStringLiteral(" ( BLOCKLISTED )"));
    lblBlockListed->setObjectName(QStringLiteral("lblBlockListed"));
    lblBlockListed->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Hidden from the start and again at each load, so the mark shows only after ShowBlocklistMark
    // has looked at the present patient.
    lblBlockListed->setVisible(false);
    personalGrid->addWidget(new QLabel(QStringLiteral("Hosp. #")), 0, 0);
    personalGrid->addWidget(txtHospNum, 0, 1);
    personalGrid->addWidget(lblBlockListed, 0, 2, 1, 2);
    const char* nameLabels[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) {
        txtPatientName[size_t(i)] = box(QStringLiteral("txtPatientName_%1").arg(i));
        personalGrid->addWidget(new QLabel(QString::fromLatin1(nameLabels[i])), 1, i + 1);
        personalGrid->addWidget(txtPatientName[size_t(i)], 2, i + 1);
    }

    // Admission information.
    auto* admission = new QGroupBox(QStringLiteral("Admission Information"));
    auto* admissionGrid = new QGridLayout(admission);
    txtAccount[0] = box(QStringLiteral("txtAccount_0"));
    txtIDNum = box(QStringLiteral("txtIDNum"));
    txtRoom = box(QStringLiteral("txtRoom"));
    txtInvoiceNumber = box(QStringLiteral("txtInvoiceNumber"));
    chkLateCharges = checkBox(QStringLiteral("chkLateCharges"), QStringLiteral("OPEN For Late Charges"));
    admissionGrid->addWidget(new QLabel(QStringLiteral("Account #")), 0, 0);
    admissionGrid->addWidget(txtAccount[0], 0, 1);
    admissionGrid->addWidget(new QLabel(QStringLiteral("Adm. #")), 0, 2);
    admissionGrid->addWidget(txtIDNum, 0, 3);
    admissionGrid->addWidget(new QLabel(QStringLiteral("Room #")), 1, 0);
    admissionGrid->addWidget(txtRoom, 1, 1);
    admissionGrid->addWidget(new QLabel(QStringLiteral("Endorsement")), 1, 2);
    admissionGrid->addWidget(txtInvoiceNumber, 1, 3);
    admissionGrid->addWidget(chkLateCharges, 2, 0, 1, 4);

    // Confinement information.
    auto* confinement = new QGroupBox(QStringLiteral("Confinement Information"));
    auto* confinementGrid = new QGridLayout(confinement);
    txtAdmDate = box(QStringLiteral("txtAdmDate"));
    txtAdmTime = box(QStringLiteral("txtAdmTime"));
    txtAdmClerk = box(QStringLiteral("txtAdmClerk"));
    txtDcrDate = box(QStringLiteral("txtDcrDate"));
    txtDcrTime = box(QStringLiteral("txtDcrTime"));
    txtDischargeClerk = box(QStringLiteral("txtDischargeClerk"));
    txtBillingDate = box(QStringLiteral("txtBillingDate"));
    txtBillingTime = box(QStringLiteral("txtBillingTime"));
    txtBillingClerk = box(QStringLiteral("txtBillingClerk"));
    const struct {
        const char* label;
        QLineEdit* date;
        QLineEdit* time;
        QLineEdit* clerk;
    } dateRows[] = {{"Adm. Date", txtAdmDate, txtAdmTime, txtAdmClerk},
                    {"Dcr. Date", txtDcrDate, txtDcrTime, txtDischargeClerk},
                    {"Bill. Date", txtBillingDate, txtBillingTime, txtBillingClerk}};
    int row = 0;
    for (const auto& r : dateRows) {
        confinementGrid->addWidget(new QLabel(QString::fromLatin1(r.label)), row, 0);
        confinementGrid->addWidget(r.date, row, 1);
        confinementGrid->addWidget(new QLabel(QStringLiteral("Time")), row, 2);
        confinementGrid->addWidget(r.time, row, 3);
        confinementGrid->addWidget(new QLabel(QStringLiteral("Clerk")), row, 4);
        confinementGrid->addWidget(r.clerk, row, 5);
        ++row;
    }
    // The one line edit here made writable; ApplyLoadRules disables it for an account without a
    // discharge date.
    txtRemarks = box(QStringLiteral("txtRemarks"), false);
    // In-patient and out-patient remarks are columns of one length.
    LimitToColumn(txtRemarks, QStringLiteral("Patient_Data..tbPatient2"), QStringLiteral("Remarks"));
    confinementGrid->addWidget(new QLabel(QStringLiteral("Remarks")), row, 0);
    confinementGrid->addWidget(txtRemarks, row++, 1, 1, 5);
    cboCollector = new QComboBox;
    cboCollector->setObjectName(QStringLiteral("cboCollector"));
    txtCollectorID = box(QStringLiteral("txtCollectorID"));
    confinementGrid->addWidget(new QLabel(QStringLiteral("Collector")), row, 0);
    confinementGrid->addWidget(cboCollector, row, 1, 1, 3);
    confinementGrid->addWidget(txtCollectorID, row++, 4, 1, 2);
    txtPackage = box(QStringLiteral("txtPackage"));
    txtPackage->setText(QStringLiteral("PACKAGE"));
    confinementGrid->addWidget(txtPackage, row, 0, 1, 6);

    // Receivable movement information.
    auto* movement = new QGroupBox(QStringLiteral("Receivable Movement Information"));
    auto* movementGrid = new QGridLayout(movement);
    cmbStatus = new QComboBox;
    cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    // The order is that of the stored status codes "0", "1" and "2", which LoadReceivableInfo
    // turns into these list positions.
    cmbStatus->addItems({QStringLiteral("O.K."), QStringLiteral("D.A."), QStringLiteral("B.D.")});
    txtUser = box(QStringLiteral("txtUser"));
    txtLastUpdatedAR = box(QStringLiteral("txtLastUpdatedAR"));
    txtTotalReceivable = amountBox(QStringLiteral("txtTotalReceivable"));
    txtAge = box(QStringLiteral("txtAge"));
    txtStartDate = box(QStringLiteral("txtStartDate"));
    const std::pair<const char*, QWidget*> movementRows[] = {{"Status", cmbStatus},         {"User", txtUser},
                                                             {"Last Updated", txtLastUpdatedAR}, {"Total", txtTotalReceivable},
                                                             {"Age", txtAge},                {"StartDate", txtStartDate}};
    row = 0;
    for (const auto& [label, control] : movementRows) {
        movementGrid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
        movementGrid->addWidget(control, row++, 1);
    }

    // Confinement bill information.
    auto* bill = new QGroupBox(QStringLiteral("Confinement Bill Information"));
    auto* billGrid = new QGridLayout(bill);
    txtTotalHospBill = amountBox(QStringLiteral("txtTotalHospBill"));
    txtProfFee = amountBox(QStringLiteral("txtProfFee"));
    txtTotalMedicare = amountBox(QStringLiteral("txtTotalMedicare"));
    txtTotalPayment = amountBox(QStringLiteral("txtTotalPayment"));
    txtTotalBill = amountBox(QStringLiteral("txtTotalBill"));
    const std::pair<const char*, QLineEdit*> billRows[] = {{"Total Hosp. Bill", txtTotalHospBill},
                                                           {"Total Prof. Fee", txtProfFee},
                                                           {"Total Medicare", txtTotalMedicare},
                                                           {"Total Less / Payment", txtTotalPayment},
                                                           {"Total Bill", txtTotalBill}};
    row = 0;
    for (const auto& [label, control] : billRows) {
        billGrid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
        billGrid->addWidget(control, row++, 1);
    }

    // Account information: the six paying-account slots.
    auto* accounts = new QGroupBox(QStringLiteral("Account Information"));
    auto* accountGrid = new QGridLayout(accounts);
    accountGrid->addWidget(new QLabel(QStringLiteral("Account Name(s)")), 0, 1);
    accountGrid->addWidget(new QLabel(QStringLiteral("Amount")), 0, 2);
    accountGrid->addWidget(new QLabel(QStringLiteral("Endorsement")), 0, 3);
    for (int i = 0; i < kSlotCount; ++i) {
        txtAccountTransfer[size_t(i)] = box(QStringLiteral("txtAccountTransfer_%1").arg(i));
        txtAccountTransfer[size_t(i)]->setVisible(false);  // the account number travels with the slot, unshown
        txtCompany[size_t(i)] = box(QStringLiteral("txtCompany_%1").arg(i));
        txtTransferAmount[size_t(i)] = amountBox(QStringLiteral("txtTransferAmount_%1").arg(i));
        txtInvoice[size_t(i)] = box(QStringLiteral("txtInvoice_%1").arg(i));
    }
    // Starts at 1, below the column headings. Slot 3 comes first with the mark "***" in row 1,
    // then slots 0, 1 and 2 in rows 2 to 4, and slots 4 and 5 in rows 5 and 6. Slot numbers and
    // rows therefore differ, and code must address the boxes by slot.
    row = 1;
    for (const auto& [slot, mark] : kSlotRows) {
        accountGrid->addWidget(new QLabel(QString::fromLatin1(mark)), row, 0);
        accountGrid->addWidget(txtCompany[size_t(slot)], row, 1);
        accountGrid->addWidget(txtTransferAmount[size_t(slot)], row, 2);
        accountGrid->addWidget(txtInvoice[size_t(slot)], row, 3);
        accountGrid->addWidget(txtAccountTransfer[size_t(slot)], row, 4);
        ++row;
    }
    accountGrid->setColumnStretch(1, 3);
    vkResetPartation = new QPushButton(QStringLiteral("Reset Partition"));
    vkResetPartation->setObjectName(QStringLiteral("vkResetPartation"));
    // After the six slots the counter stands at 7, which puts the button right under the last one.
    accountGrid->addWidget(vkResetPartation, row, 3);

    // Other information.
    auto* other = new QGroupBox(QStringLiteral("Other Info"));
    auto* otherLayout = new QVBoxLayout(other);
    chkMedAdjustment = checkBox(QStringLiteral("chkMedAdjustment"), QStringLiteral("OPEN For Medicare Computation Adjustment"));
    chkPHICOptional = checkBox(QStringLiteral("chkPHICOptional"), QStringLiteral("Exclude PHIC "));
    chkBadDebt = checkBox(QStringLiteral("chkBadDebt"), QStringLiteral("Bad Debt"));
    otherLayout->addWidget(chkMedAdjustment);
    otherLayout->addWidget(chkPHICOptional);
    otherLayout->addWidget(chkBadDebt);

    // The option buttons, two rows.
    auto* options = new QGridLayout;
    for (int i = 0; i < kOptionCount; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(kOptionCaptions[i]));
        button->setObjectName(QStringLiteral("cmdOptions_%1").arg(i));
        // Without this, Enter could press an option button merely because it was the dialog's
        // default at that moment.
        button->setAutoDefault(false);
        cmdOptions[size_t(i)] = button;
        // Ten buttons to a row: option 9 ends the first row, and option 12 is in the second row at
        // column 2.
        options->addWidget(button, i / 10, i % 10);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(personal, 3);
    top->addWidget(admission, 2);
    auto* middle = new QHBoxLayout;
    middle->addWidget(confinement, 3);
    middle->addWidget(movement, 2);
    auto* lower = new QHBoxLayout;
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(bill);
    leftColumn->addWidget(other);
    lower->addLayout(leftColumn, 2);
    lower->addWidget(accounts, 3);

    // Installing this layout and adding the others makes the groups and their boxes descendants of
    // the window. ClearLoadedValues depends on that, since it finds the line edits through
    // findChildren.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(lower);
    layout->addLayout(options);
}

void frmPatientsLedger::buildMenus() {
    auto item = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // The menus are children of the window, because setMenu does not take ownership of the menu it
    // is given.
    mnuCon = new QMenu(QStringLiteral("Consolidation"), this);
    mnuCon->setObjectName(QStringLiteral("mnuCon"));
    mnuConsolidate = item(mnuCon, "mnuConsolidate", "Consolidate");
    mnuUnconsolidate = item(mnuCon, "mnuUnconsolidate", "Unconsolidate");

    mnuReports = new QMenu(QStringLiteral("Reports"), this);
    mnuReports->setObjectName(QStringLiteral("mnuReports"));
    mnuReminder = item(mnuReports, "mnuReminder", "Reminder Letter");
    mnuPromisory = item(mnuReports, "mnuPromisory", "Promissory Note");
    mnuPromisoryReprint = item(mnuReports, "mnuPromisoryReprint", "Promissory Note Reprint");
    mnuHistoryOfRoomAccomodation = item(mnuReports, "mnuHistoryOfRoomAccomodation", "History of Room Accomodation");
    mnuPatientInformation = item(mnuReports, "mnuPatientInformation", "Patient Admission Information");
    mnuUpdateAccountHistory = item(mnuReports, "mnuUpdateAccountHistory", "Update Account History");
    mnuHBPS = item(mnuReports, "mnuHBPS", "HBPS");
    mnuClearance = item(mnuReports, "mnuClearance", "Clearance");

    mnuReceivableLedger = new QMenu(QStringLiteral("Receivable Ledger"), this);
    mnuReceivableLedger->setObjectName(QStringLiteral("mnuReceivableLedger"));
    mnuExcludingMedicines = item(mnuReceivableLedger, "mnuExcludingMedicines", "Excluding Employees Medicines");
    mnuComplete = item(mnuReceivableLedger, "mnuComplete", "Complete");
    mnuEmployeesMedicines = item(mnuReceivableLedger, "mnuEmployeesMedicines", "Employees Medicines");
    mnuCompleteWithProfFee = item(mnuReceivableLedger, "mnuCompleteWithProfFee", "Complete With Professional Fee");
    mnuConfinementBalances = item(mnuReceivableLedger, "mnuConfinementBalances", "Confinement Balances");

    // The stand-by item is a command of its own; Ctrl+L reaches it through the window's keys.
    mnuStandBy = new QAction(QStringLiteral("Standby Mode"), this);
    mnuStandBy->setObjectName(QStringLiteral("mnuStandBy"));
    // The action is added to no menu or widget here, so Qt does not act on this shortcut by
    // itself; eventFilter catches the key and triggers the action.
    mnuStandBy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    // The three menu buttons open their menus; their plain click runs no command.
    cmdOptions[2]->setMenu(mnuReceivableLedger);
    cmdOptions[4]->setMenu(mnuReports);
    cmdOptions[18]->setMenu(mnuCon);
}

// Joins each control to its command. The lambdas capture the window and read its members when they
// run, so after a reload a command works on the account now shown.
void frmPatientsLedger::connectControls() {
    for (int i = 0; i < kOptionCount; ++i)
        connect(cmdOptions[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    // This signal also fires when code changes the list, for instance when ClearLoadedValues
    // empties it, so cboCollector_Changed has to cope with calls during a load.
    connect(cboCollector, &QComboBox::currentIndexChanged, this, [this] { cboCollector_Changed(); });
    // Only the user's own changes of the flags are written; the load's are shown only.
    connect(chkBadDebt, &QCheckBox::clicked, this, [this] { guarded([this] { chkBadDebt_Click(); }); });
    connect(chkPHICOptional, &QCheckBox::clicked, this, [this] { guarded([this] { chkPHICOptional_Click(); }); });
    connect(chkMedAdjustment, &QCheckBox::clicked, this, [this] { guarded([this] { chkMedAdjustment_Click(); }); });
    connect(chkLateCharges, &QCheckBox::clicked, this, [this] { guarded([this] { chkLateCharges_Click(); }); });
    connect(vkResetPartation, &QPushButton::clicked, this, [this] { guarded([this] { vkResetPartation_Click(); }); });
    connect(mnuConsolidate, &QAction::triggered, this, [this] { guarded([this] { mnuConsolidate_Click(); }); });
    connect(mnuUnconsolidate, &QAction::triggered, this, [this] { guarded([this] { mnuUnconsolidate_Click(); }); });

    const std::pair<QAction*, const char*> ledgerModes[] = {
        {mnuComplete, "C"}, {mnuCompleteWithProfFee, "P"}, {mnuEmployeesMedicines, "M"}, {mnuExcludingMedicines, "E"}};
    for (const auto& [action, mode] : ledgerModes) {
        // A copy of its own for each action, because the lambda that captures it runs long after
        // this loop has ended.
        const QString letter = QString::fromLatin1(mode);
        connect(action, &QAction::triggered, this, [this, letter] { guarded([this, letter] { PrintReceivableLedger(letter); }); });
    }
    connect(mnuHBPS, &QAction::triggered, this, [this] {
        guarded([this] {
            // The admission number is read when the item is chosen, not when it is connected, so
            // the sheet is that of the account on screen.
            PrintReport(QStringLiteral("HBPSCommunication.rpt"), {m_admissionNumber, gAddress1},
                        QStringLiteral("Patient's Hospital Bill Processing Sheet"), true);
        });
    });
    connect(mnuHistoryOfRoomAccomodation, &QAction::triggered, this, [this] {
        guarded([this] {
            PrintReport(QStringLiteral("HistoryOfRoomAccomodation.rpt"), {m_admissionNumber, mPatientName},
                        QStringLiteral("History Of Room Accomodation"), true);
        });
    });
    connect(mnuPatientInformation, &QAction::triggered, this, [this] { guarded([this] { PrintPatientInformation(); }); });
    connect(mnuUpdateAccountHistory, &QAction::triggered, this, [this] {
        guarded([this] {
            PrintReport(QStringLiteral("AccountNumHistory.rpt"), {m_admissionNumber, mPatientName},
                        QStringLiteral("Update Account History"), false);
        });
    });
    connect(mnuReminder, &QAction::triggered, this, [this] { guarded([this] { ReminderLetter(); }); });
    connect(mnuPromisory, &QAction::triggered, this, [this] { guarded([this] { PromissoryNote(false); }); });
    connect(mnuPromisoryReprint, &QAction::triggered, this, [this] { guarded([this] { PromissoryNote(true); }); });
    connect(mnuStandBy, &QAction::triggered, this, [this] { guarded([this] { StandByMode(); }); });
    connect(mnuClearance, &QAction::triggered, this, [this] { guarded([this] { mnuClearance_Click(); }); });
    connect(mnuConfinementBalances, &QAction::triggered, this, [this] {
        guarded([this] {
            // Until the other window has registered an opener, the function is empty and the menu
            // item does nothing. Calling it without this test would throw.
            if (const WindowOpener& opener = ConfinementBalancesWindowOpener()) opener(*this);
        });
    });
    // "Reminder Letter" opens the reminder-letter window of credit and collection, which
    // registers itself as the ledger's opener (ReminderLetter above).
}

// Runs the window's own keys and guards the collector list. Returning true swallows an event and
// false lets it go on to its widget. Since it sees the whole application, it acts only on this
// window's widgets.
bool frmPatientsLedger::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* target = static_cast<QWidget*>(watched);
        // isAncestorOf is true only within the same window, so keys typed in a dialog opened over
        // the ledger pass through untouched.
        if (target == this || isAncestorOf(target)) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The collector list moves with Up and Down only; any other key locks it.
            if (target == cboCollector && key->key() != Qt::Key_Escape && key->key() != Qt::Key_F1 &&
                !(key->key() == Qt::Key_L && key->modifiers() & Qt::ControlModifier)) {
                // The first key other than Up or Down sets the lock and is itself swallowed, and
                // from then on Up and Down are refused as well. Tab counts as such a key. The lock
                // lasts until the next Open.
                if (m_collectorLocked) return true;
                if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) return false;
                m_collectorLocked = true;
                return true;
            }
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                // The collector branch above lets F1, Esc and Ctrl+L through, so F1 works with the
                // focus in that list too.
                cmdOptions_Click(12);
                return true;
            }
            if (key->key() == Qt::Key_L && (key->modifiers() & Qt::ControlModifier)) {
                // Goes through the action rather than calling StandByMode, so the command keeps
                // the guarded wrapper it was connected with.
                mnuStandBy->trigger();
                return true;
            }
        }
    }
    // A locked collector list takes no mouse either.
    if (watched == cboCollector && m_collectorLocked &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
         event->type() == QEvent::Wheel))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Falls back on the program-wide code when no current-user object exists.
QString frmPatientsLedger::employeeCode() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }

// An exception must not leave a slot and travel through Qt's event loop, so it ends here as a
// message. The hourglass is taken off first, because the failed command may have left it on.
void frmPatientsLedger::guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

// ---------------------------------------------------------------------------------------
// Opening and loading

void frmPatientsLedger::Open() {
    // The window object is reused, so the collector lock of its last use has to be lifted before
    // it shows again.
    m_collectorLocked = false;
    LoadLedger();
    // Taken after the load and before the window shows, so it records the entries as loaded,
    // before the user can change any.
    m_loadedEntries = shownEntries();
    ui().showModal(this);
}

// Brings the reused window back to a blank state, so that nothing of the previous account remains
// where the new one has no value. Everything the load rules may disable or hide is opened again
// here, because those rules only ever take options away for the new account.
void frmPatientsLedger::ClearLoadedValues() {
    for (QString* value : {&mPatientName, &mAddress, &mAddress1, &mAddress2, &mSex, &mTelNum, &mCompany, &mAdmDate,
                           &mDcrDate, &mCollectorID})
        value->clear();
    // Stays false unless a loaded record has a valid discharge date, so an account whose record
    // cannot be opened gets the narrow set of options of an undischarged one.
    m_discharged = false;
    // Reaches the hidden account-number boxes and the package box too, which is why the package
    // text is put back on the next line.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->clear();
    txtPackage->setText(QStringLiteral("PACKAGE"));
    for (QCheckBox* check : {chkLateCharges, chkMedAdjustment, chkPHICOptional, chkBadDebt}) {
        check->setChecked(false);
        check->setEnabled(true);
    }
    lblBlockListed->setVisible(false);
    cmbStatus->setCurrentIndex(0);
    cmbStatus->setEnabled(true);
    txtRemarks->setEnabled(true);
    cboCollector->clear();
    vkResetPartation->setVisible(true);
    // The salary-deduction options never show at another site: showing them for the
    // moment of a reload would widen the open window for good, beyond the main window.
    for (size_t i = 0; i < cmdOptions.size(); ++i) {
        cmdOptions[i]->setEnabled(true);
        cmdOptions[i]->setVisible(!siteHidesOption(int(i)));
    }
}

// True for options 16 and 17, the two salary-deduction ones, at every site but the one named in
// the test. Options with other numbers are never hidden by this rule.
bool frmPatientsLedger::siteHidesOption(int index) { return (index == 16 || index == 17) && gClientName != QLatin1String("RVW"); }

// Loads everything the window shows for m_admissionNumber. Records come first, then the sums, then
// the rules that disable options, because each part reads what the one before it left in the boxes
// and members.
void frmPatientsLedger::LoadLedger() {
    HourglassGuard hourglass;
    ClearLoadedValues();
    // Must follow ClearLoadedValues, which empties these two boxes. Later steps read them back:
    // the clerks' query uses the admission number, the "PERSONAL" test the hospital number.
    txtHospNum->setText(m_hospNum);
    txtIDNum->setText(m_admissionNumber);
    // Read before the bill itself, so that a change made while it is read counts as made since:
    // the reset of the partition shown is not made over another copy's change.
    m_billVersion.Read(m_admissionNumber);

    // The form of the number picks the record: "1234567" is an admission, while "1234567B" or a
    // number starting with "P" is looked up as an out-patient visit. If the record cannot be
    // opened, its panel stays blank and the load goes on.
    if (vb::IsNumeric(QVariant(m_admissionNumber))) {
        if (OpenAdmissionRecord()) LoadInPatientInfo();
    } else {
        if (OpenOutPatientRecord()) LoadOutPatientInfo();
    }
    LoadPatientMaster();
    ShowBlocklistMark();
    // A ledger some of whose sums money cannot hold opens with the rest, and says which.
    m_figuresOutOfRange.clear();
    // Runs one part of the load. Only an arithmetic overflow is noted and passed over; any other
    // error is thrown on and ends the load.
    const auto beyondRange = [this](const char* figures, const std::function<void()>& load) {
        try {
            load();
        } catch (const std::exception& e) {
            if (!IsArithmeticOverflow(e)) throw;
            m_figuresOutOfRange << QString::fromLatin1(figures);
        }
    };
    // Needs no wrapper, as it notes its own overflows. It must come before the next two:
    // LoadAccountSlots may give the Total Bill to the primary slot, and LoadReceivableInfo copies
    // it into the Total box.
    LoadConfinementBill();
    beyondRange("the paying accounts' shares", [this] { LoadAccountSlots(); });
    beyondRange("the receivable's figures", [this] { LoadReceivableInfo(); });
    beyondRange("the PHIC figures", [this] { LoadPHIC(); });
    // Comes after the records, since it asks m_discharged, which LoadInPatientInfo or
    // LoadOutPatientInfo has set by now.
    ApplyLoadRules();
    // The payer's account number being the hospital number means that the patient pays himself.
    // This has to wait for LoadAccountSlots, which may still put another account or company into
    // the primary slot.
    if (txtAccountTransfer[kPrimarySlot]->text() == txtHospNum->text()) txtCompany[kPrimarySlot]->setText(QStringLiteral("PERSONAL"));
    LoadCollectorList();
    ShowAccountCollector();
    txtPackage->setText(GetPackageName(txtIDNum->text()));
    // The log records the patient's information as opened once it has been read: a load
    // that cannot read it (a damaged file) is told as a read that changed nothing, and so
    // it is.
    PatientList().Update_LogFile(gEmployeeCode, "Open Patient Info " + txtIDNum->text() + ";");
    // Told once, after everything else is loaded, so one message lists all the figures that could
    // not be shown.
    if (!m_figuresOutOfRange.isEmpty())
        ui().MsgBox(LedgerFiguresOutOfRange(m_figuresOutOfRange, m_admissionNumber), vbExclamation);
}

void frmPatientsLedger::ApplyLoadRules() {
    LedgerRightsControls controls;
    // Added in index order, so that the rights routine can address a button by the same option
    // number as this window does.
    for (QPushButton* button : cmdOptions) controls.cmdOptions << button;
    controls.vkResetPartation = vkResetPartation;
    controls.chkPHICOptional = chkPHICOptional;
    controls.chkBadDebt = chkBadDebt;
    controls.chkMedAdjustment = chkMedAdjustment;
    QString module = QStringLiteral("3");
    ApplyLedgerRights(controls, employeeCode(), module);

    // An account without a discharge date takes no options but the few that work on an
    // open confinement, whatever the rights. The ledger's own account decides, not the
    // search window's row: after "Next Patient" that row is another account's.
    if (!m_discharged) {
        // Runs after the rights have been applied, so no right can open these again. Options 1 to
        // 8 and 10 to 13 go off, 9 is spared so the window can still be closed, and 0 and 14 to 18
        // keep what the rights gave them.
        for (int i = 1; i <= 13; ++i)
            if (i != 9) cmdOptions[size_t(i)]->setEnabled(false);
        txtRemarks->setEnabled(false);
        cmbStatus->setEnabled(false);
    }
}

// Gives false when the admission object is missing. Unlike the out-patient version below, it lets
// a database error pass on to the caller.
bool frmPatientsLedger::OpenAdmissionRecord() {
    return gAdmission && gAdmission->OpenAdmission(m_admissionNumber, m_hospNum);
}

// An error while the visit is opened counts as no visit, so the ledger still opens, with the
// visit's panel blank.
bool frmPatientsLedger::OpenOutPatientRecord() {
    try {
        return gPatientClass && gPatientClass->clsoutpatient.OpenOutPatient(m_admissionNumber);
    } catch (const std::exception&) {
        return false;
    }
}

void frmPatientsLedger::LoadInPatientInfo() {
    const clsAdmission& a = *gAdmission;
    txtAccount[0]->setText(a.Account.AccountNumber);
    mCompany = a.Account.Company;
    // The admission's own account is the primary payer. LoadAccountSlots leaves these two boxes
    // alone when it clears the others, so this entry stands unless a stored primary row replaces
    // it.
    txtAccountTransfer[kPrimarySlot]->setText(txtAccount[0]->text());
    txtCompany[kPrimarySlot]->setText(mCompany);
    txtRoom->setText(a.Room.RoomId);
    txtIDNum->setText(m_admissionNumber);
    // Each date is kept twice: mAdmDate and mDcrDate hold date and time in the workstation's
    // general form, while the boxes show date and time apart.
    mAdmDate = generalDate(a.AdmissionDate);
    mDcrDate = generalDate(a.DischargeDate);
    m_discharged = a.DischargeDate.isValid();
    txtAdmDate->setText(dateText(a.AdmissionDate, QStringLiteral("mm/dd/yyyy")));
    txtDcrDate->setText(dateText(a.DischargeDate, QStringLiteral("mm/dd/yyyy")));
    txtBillingDate->setText(dateText(a.BillingDate, QStringLiteral("mm/dd/yyyy")));
    txtAdmTime->setText(dateText(a.AdmissionDate, QStringLiteral("Hh:Nn AM/PM")));
    txtDcrTime->setText(dateText(a.DischargeDate, QStringLiteral("Hh:Nn AM/PM")));
    txtBillingTime->setText(dateText(a.BillingDate, QStringLiteral("Hh:Nn AM/PM")));
    txtAdmClerk->setText(GetClerkName(a.AdmittingClerk));
    txtBillingClerk->setText(GetClerkName(a.BillingClerk));
    txtDischargeClerk->setText(GetClerkName(a.DischargeClerk));
}

void frmPatientsLedger::LoadOutPatientInfo() {
    // Each step of the visit's panel goes on past its own failure.
    const auto step = [](const std::function<void()>& work) {
        // An error is dropped here, so a visit without readable dates, for example, still shows
        // its account, clerks and room.
        try {
            work();
        } catch (const std::exception&) {
        }
    };
    const clsOutPatient& v = gPatientClass->clsoutpatient;
    step([&] {
        txtAccount[0]->setText(v.Account.AccountNumber);
        mCompany = v.Account.Company;
        txtAccountTransfer[kPrimarySlot]->setText(txtAccount[0]->text());
        txtCompany[kPrimarySlot]->setText(mCompany);
    });
    step([&] { txtIDNum->setText(m_admissionNumber); });
    step([&] {
        mAdmDate = generalDate(v.AdmissionDate);
        mDcrDate = generalDate(v.DischargeDate);
        // If this step fails before this line, the flag keeps the false of ClearLoadedValues and
        // the visit is treated as not discharged.
        m_discharged = v.DischargeDate.isValid();
        txtAdmDate->setText(dateText(v.AdmissionDate, QStringLiteral("mm/dd/yyyy")));
        txtDcrDate->setText(dateText(v.DischargeDate, QStringLiteral("mm/dd/yyyy")));
        txtBillingDate->setText(dateText(v.BillingDate, QStringLiteral("mm/dd/yyyy")));
        txtAdmTime->setText(dateText(v.AdmissionDate, QStringLiteral("Hh:Nn AM/PM")));
        txtDcrTime->setText(dateText(v.DischargeDate, QStringLiteral("Hh:Nn AM/PM")));
        txtBillingTime->setText(dateText(v.BillingDate, QStringLiteral("Hh:Nn AM/PM")));
    });
    step([&] { LoadOutPatientClerks(); });
    step([&] { txtRoom->setText(QStringLiteral("OPD")); });
}

// Reads the clerk codes with a query of its own and shows each one through GetClerkName. A null
// code comes back as empty text, and with no row the three boxes stay blank.
void frmPatientsLedger::LoadOutPatientClerks() {
    Recordset rs = SQLConnection()->Execute(
        "Select isnull(AdmittingClerk1,'') as OPDAdmittingClerk,isnull(Billingclerk,'') as OPDBillingClerk,"
        "isnull(Billingclerk,'') as OPDDischargeClerk from Patient_Data..tboutPatient where IDNum = " +
        Literal(vb::Trim(txtIDNum->text())));
    if (rs.Eof()) return;
    // A visit's discharge clerk is its billing clerk.
    txtAdmClerk->setText(GetClerkName(rs.Text("OPDAdmittingClerk")));
    txtBillingClerk->setText(GetClerkName(rs.Text("OPDBillingClerk")));
    txtDischargeClerk->setText(GetClerkName(rs.Text("OPDDischargeClerk")));
}

void frmPatientsLedger::LoadPatientMaster() {
    // Uses the patient search's connection when there is one, and otherwise the program's own.
    clsPatientMaster master(gPatientSearch && gPatientSearch->Connection() ? gPatientSearch->Connection() : SQLConnection());
    const bool found = master.LoadPatient(m_hospNum);
    // The name boxes and mPatientName are filled only for a number that was given and found;
    // otherwise they keep the blanks of the clearing, though the hospital number set by LoadLedger
    // stays.
    if (!m_hospNum.isEmpty() && found) {
        mSex = master.Sex;
        txtHospNum->setText(master.HospitalNumber);
        txtPatientName[0]->setText(vb::Trim(master.LastName));
        txtPatientName[1]->setText(vb::Trim(master.FirstName));
        txtPatientName[2]->setText(vb::Trim(master.MiddleName));
        // Only "M" gives "Mr. "; any other value gives "Ms. ". The middle name is left out, so
        // Juan Santos Cruz becomes "Mr. Juan Cruz".
        mPatientName = (mSex == QLatin1String("M") ? QStringLiteral("Mr. ") : QStringLiteral("Ms. ")) + vb::Trim(master.FirstName) +
                       ' ' + vb::Trim(master.LastName);
        mTelNum = master.TelNumber;
    }
    const AddressRecord& a = master.Address;
    // One address in three forms: mAddress is the whole on one line, mAddress1 the house, street
    // and barangay, and mAddress2 the town alone.
    mAddress = vb::Trim(a.Housestreet) + ' ' + vb::Trim(a.Barangay) + ' ' + vb::Trim(a.Town) + ", " + a.Province + ' ' + a.ZipCode;
    mAddress1 = vb::Trim(a.Housestreet) + ' ' + vb::Trim(a.Barangay);
    mAddress2 = vb::Trim(a.Town);
}

void frmPatientsLedger::LoadConfinementBill() {
    // The tests run in order: a number starting with "P" takes the first procedure even if it ends
    // in "B", one that only ends in "B" takes the out-patient one, and the rest take the general
    // one.
    QString sql;
    if (m_admissionNumber.startsWith(QLatin1Char('P')))
        sql = "Billing..sp_VELK_LoadConfinementBill_HUNE" + Literal(m_admissionNumber);
    else if (m_admissionNumber.endsWith(QLatin1Char('B')))
        sql = "Billing..sp_VELK_LoadConfinementBill_OutPatient" + Literal(m_admissionNumber);
    else
        sql = "Billing..sp_VELK_LoadConfinementBill " + Literal(m_admissionNumber);
    try {
        Recordset rs = SQLConnection()->Execute(sql);
        if (!rs.Eof()) {
            txtTotalHospBill->setText(AmountText(rs.Fields("HospitalBill")));
            txtTotalMedicare->setText(AmountText(rs.Fields("Medicare")));
            txtProfFee->setText(AmountText(rs.Fields("ProfFee")));
            txtTotalPayment->setText(AmountText(rs.Fields("TotalPayment")));
        }
        rs.Close();
    } catch (const std::exception& e) {
        // Only an overflow is worth a second try part by part. Any other failure would meet the
        // single reads as well, so it is thrown on.
        if (!IsArithmeticOverflow(e)) throw;
        LoadConfinementBillByPart();
        // The method called here has settled the Total Bill already, so the sum below must not run
        // after it.
        return;
    }
    // Worked out on the exact amounts shown, so that the Total Bill the ledger hands on (the
    // refund voucher's net bill) is the figure of its parts at any size money holds.
    try {
        // What is paid comes off before the fees go on: a bill at money's top figure that is
        // partly paid still has a total.
        const Currency total =
            CentavoAmount(txtTotalHospBill->text()) - CentavoAmount(txtTotalMedicare->text()) - CentavoAmount(txtTotalPayment->text()) + CentavoAmount(txtProfFee->text());
        // With a hospital bill of 10,000, Medicare of 2,000, payments of 3,000 and fees of 1,500,
        // the total is 10,000 - 2,000 - 3,000 + 1,500 = 6,500.
        txtTotalBill->setText(AmountText(QVariant::fromValue(total)));
    } catch (const VbError& e) {
        // VbError stands for many kinds of error, told apart by number. Only an overflow blanks
        // the total and is named to the clerk; the rest go on to the caller.
        if (e.Number() != VbError::Overflow().Number()) throw;
        txtTotalBill->clear();
        m_figuresOutOfRange << QStringLiteral("the Total Bill");
    }
}

void frmPatientsLedger::LoadConfinementBillByPart() {
    // A line whose amount makes a part of the bill add up past money's range fails the
    // bill's one statement: the parts are read one by one, those that hold are shown, and
    // the clerk is told which does not, so that the account still opens to be mended.
    struct Part {
        const char* code;
        const char* name;
        QLineEdit* box;
    };
    const Part parts[] = {{"H", "the Total Hosp. Bill", txtTotalHospBill},
                          {"F", "the Total Prof. Fee", txtProfFee},
                          {"M", "the Total Medicare", txtTotalMedicare},
                          {"P", "the Total Less / Payment", txtTotalPayment}};
    // The same numeric test as in LoadLedger decides which source the part is read from: "I" for
    // an admission number, "O" for any other.
    const QString source = vb::IsNumeric(QVariant(m_admissionNumber)) ? QStringLiteral("I") : QStringLiteral("O");
    // Remembered so that the end of the method can tell whether a part failed in this pass.
    const qsizetype before = m_figuresOutOfRange.size();
    for (const Part& part : parts) {
        // Cleared before the read, so a part that fails shows blank and not an amount set earlier.
        part.box->clear();
        try {
            Recordset rs = SQLConnection()->Execute("SELECT Billing.dbo.fn_VELK_BillPart(" + Literal(m_admissionNumber) + ", '" +
                                                    source + "', '" + part.code + "') AS Amount");
            if (!rs.Eof()) part.box->setText(AmountText(rs.Fields("Amount")));
            rs.Close();
        } catch (const std::exception& e) {
            if (!IsArithmeticOverflow(e)) throw;
            m_figuresOutOfRange << QString::fromLatin1(part.name);
        }
    }
    // The whole bill is their sum: with a part past the range there is none to show.
    txtTotalBill->clear();
    // If each part could be read, it was their sum that went past the range, and the Total Bill is
    // named instead. If a part failed, that part is already on the list and explains the blank
    // total.
    if (m_figuresOutOfRange.size() == before) m_figuresOutOfRange << QStringLiteral("the Total Bill");
}

// Shows who pays which share of the bill. Stored rows fill the slots in the order in which they
// arrive, the primary one always in slot 3; without rows the primary account is given the bill.
void frmPatientsLedger::LoadAccountSlots() {
    // The slots are filled afresh at every load: after a partition changed, no account that
    // left the bill may stay on show. Slot 3's account and name are the admission's own.
    for (int i = 0; i < kSlotCount; ++i) {
        if (i != kPrimarySlot) {
            txtAccountTransfer[size_t(i)]->clear();
            txtCompany[size_t(i)]->clear();
        }
        txtTransferAmount[size_t(i)]->clear();
        txtInvoice[size_t(i)]->clear();
    }
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadMultipleCompanies_Ver2 " + Literal(m_admissionNumber));
    if (rs.Eof()) {
        // With no partition stored, the primary slot takes the Total Bill less what the other
        // slots show. Those were cleared just above, which is why the bill must be loaded before
        // this method runs.
        Currency others;
        for (int i = 0; i < kSlotCount; ++i)
            if (i != kPrimarySlot) others = others + CentavoAmount(txtTransferAmount[size_t(i)]->text());
        txtTransferAmount[kPrimarySlot]->setText(AmountText(QVariant::fromValue(CentavoAmount(txtTotalBill->text()) - others)));
        return;
    }
    // Leaves out 3, the primary slot. Four further accounts go to slots 0, 1, 2 and 4, which the
    // window marks "1." to "4.".
    const int order[] = {0, 1, 2, 4, 5};
    int next = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        int slot = kPrimarySlot;
        if (!IsSet(rs.Fields("IsPrimary"))) {
            // Skips the row rather than ending the loop, because the primary row may still follow.
            // With seven further accounts, the first five are shown and the last two are not.
            if (next >= int(std::size(order))) continue;  // only five further accounts have a slot
            slot = order[next++];
        }
        txtAccountTransfer[size_t(slot)]->setText(rs.Text("AccountNum"));
        txtCompany[size_t(slot)]->setText(rs.Text("Company"));
        txtInvoice[size_t(slot)]->setText(rs.Text("Invoice"));
        const QVariant amount = rs.Fields("Amount");
        // A missing amount leaves the box blank, so it can be told from a share of zero.
        if (amount.isValid() && !amount.isNull()) txtTransferAmount[size_t(slot)]->setText(AmountText(amount));
    }
}

// Fills the receivable panel. The invoice number, age and total do not depend on a receivable row,
// so they are set before the search that may find none.
void frmPatientsLedger::LoadReceivableInfo() {
    {
        Recordset rs = SQLConnection()->Execute("Select Billing.dbo.fn_GetInvoiceNumber(" + Literal(m_admissionNumber) +
                                                ") as InvoiceNumber");
        if (!rs.Eof()) txtInvoiceNumber->setText(rs.Text("InvoiceNumber"));
    }
    // The discharge date box, filled by the record load, is the start of the age. Where it gives
    // no date, the age is counted from the present day.
    txtStartDate->setText(vb::Format(QVariant(txtDcrDate->text()), QStringLiteral("MM/dd/yyyy")));
    const QString ageFrom = txtStartDate->text().isEmpty() ? vb::Format(QVariant(vb::Now()), QStringLiteral("mm/dd/yyyy"))
                                                           : txtStartDate->text();
    txtAge->setText(agingLabel(GetAgingBucket(ageFrom)));
    // Copies the text as shown, so a Total Bill left blank because it was out of range leaves this
    // box blank too.
    txtTotalReceivable->setText(txtTotalBill->text());

    // The status is shared by the whole program. Setting it before the search keeps an account
    // without a receivable row from taking over the status of the account opened before it.
    gAccountStatus = QStringLiteral("0");
    cmbStatus->setCurrentIndex(0);
    Recordset rs = SQLConnection()->Execute("BILLING..spVelk_SearchReceivableInfo " + Literal(m_admissionNumber));
    if (rs.Eof()) {
        // No receivable row exists yet: both flags are off, while the user, the update date and
        // the remarks keep the blanks of ClearLoadedValues.
        chkLateCharges->setChecked(false);
        chkMedAdjustment->setChecked(false);
        return;
    }
    const QVariant lastUpdated = rs.Fields("LastUpdateAR");
    txtLastUpdatedAR->setText(lastUpdated.isValid() && !lastUpdated.isNull() ? vb::CStr(lastUpdated) : QString());
    txtUser->setText(rs.Text("UserName"));
    gAccountStatus = rs.Text("AccountStatus");
    // A status outside the list shows none; saving then keeps the stored one.
    const int status = gAccountStatus == QLatin1String("0") ? 0
                       : gAccountStatus == QLatin1String("1") ? 1
                       : gAccountStatus == QLatin1String("2") ? 2
                                                              : -1;
    // Position -1 makes the list show no entry, as for a stored status of "7".
    cmbStatus->setCurrentIndex(status);
    txtRemarks->setText(rs.Text("Remarks"));
    // Setting a flag from code does not emit clicked, so showing the stored state here does not
    // run the commands that write it.
    chkLateCharges->setChecked(IsSet(rs.Fields("lateCharges")));
    chkMedAdjustment->setChecked(IsSet(rs.Fields("isAdjust")));
}

// Finds the name of the account's package, in the admission table for a numeric number and in the
// out-patient table for any other.
QString frmPatientsLedger::GetPackageName(const QString& admissionNumber) {
    const QString table = vb::IsNumeric(QVariant(admissionNumber)) ? QStringLiteral("Patient_data..tbpatient2")
                                                                   : QStringLiteral("Patient_data..tboutpatient");
    // Visits without a package id are filtered out. The left join still returns a row when the id
    // has no entry in the package list, but then with a null name.
    Recordset rs = SQLConnection()->Execute("Select y.package as Package from " + table + " z" +
                                            " left join build_file..tbCoAdmPackage y" +
                                            " on y.packageid = z.packageid where z.idnum= " + Literal(admissionNumber) +
                                            " and isnull(z.packageid,'') <> ''");
    return rs.Eof() ? QString() : rs.Text("Package");
}

}  // namespace ar
