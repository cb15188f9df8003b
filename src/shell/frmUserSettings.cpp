#include "frmUserSettings.h"

#include "Globals.h"
#include "ModText.h"
#include "TextBox.h"
#include "modRights.h"
#include "modStartup.h"
#include "platform/components/Settings.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/ui/LeavingButton.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace ar {

namespace {

QPointer<frmUserSettings>& theWindow() {
    static QPointer<frmUserSettings> window;
    return window;
}

enum Tab { kCashierTab = 0, kBillingTab = 1, kReceivableTab = 2, kNoTab = -1 };
constexpr int kTabCount = 3;
constexpr int kBoxCount = 47;

// What belongs to each tab: its program's module code, its "Check All" box, its OK and
// Cancel buttons, the program's name in the success message and the department of its users.
struct TabInfo {
    const char* caption;
    const char* moduleCode;
    int checkAll;
    int okButton;
    int cancelButton;
    const char* savedName;
    const char* departmentCode;
};

const TabInfo kTabs[kTabCount] = {
    {"CASHIER", "1", 8, 2, 3, "Cashier", "47"},
    {"BILLING", "2", 9, 0, 1, "Billing", "2"},
    {"VELK", "3", 26, 4, 5, "VELK", "7"},
};

// One check box: its tab, caption, the rights column it stands for (none for "Check All"),
// and its place on the tab: 'L' or 'R' column and row from the top ('T' is "Check All").
struct BoxInfo {
    int tab;
    const char* caption;
    const char* column;
    char side;
    int row;
};

const BoxInfo kBoxes[kBoxCount] = {
    {kCashierTab, "Edit Official Receipt", "ORCancellation", 'R', 1},
    {kCashierTab, "Clearance Slip", "ClearanceSlip", 'R', 2},
    {kCashierTab, "Refund Entry", "Refund", 'L', 4},
    {kCashierTab, "Build File", "BuildFile", 'R', 3},
    {kCashierTab, "Computerized Official Receipt", "ComputerizedOR", 'L', 1},
    {kCashierTab, "Manual Official Receipt", "ManualOR", 'L', 2},
    {kCashierTab, "Temporary Official Receipt", "TemporaryOR", 'L', 3},
    {kCashierTab, "Reports", "Reports", 'R', 4},
    {kCashierTab, "Check All", nullptr, 'T', 0},
    {kBillingTab, "Check All", nullptr, 'T', 0},
    {kBillingTab, "Verification", "Verify", 'R', 4},
    {kBillingTab, "Build File", "BuildFile", 'R', 8},
    {kBillingTab, "Reports", "Reports", 'R', 7},
    {kBillingTab, "Close / Open Bill", "Discharge", 'L', 3},
    {kBillingTab, "Consolidate / Unconsolidate Bill", "Consolidate", 'L', 4},
    {kBillingTab, "Partition Account", "PartitionAccount", 'L', 5},
    {kBillingTab, "Update Account", "UpdateAccount", 'L', 6},
    {kBillingTab, "Statement of Accounts", "SOA", 'R', 5},
    {kBillingTab, "Clearance Slip", "ClearanceSlip", 'R', 6},
    {kBillingTab, "Update Discharge Notice", "ClearanceOverride", 'L', 8},
    {kBillingTab, "Discharge Notice", "HPBS", 'L', 7},
    {kBillingTab, "Revoke Discharge Notice", "RevokeHBPS", 'R', 1},
    {kBillingTab, "Request of Payment", "PaymentRequest", 'R', 2},
    {kBillingTab, "Discount Computation", "ComputeDiscount", 'R', 3},
    {kBillingTab, "Update Bill", "UpdateBill", 'L', 1},
    {kBillingTab, "Adjust Bill", "AdjustBill", 'L', 2},
    {kReceivableTab, "Check All", nullptr, 'T', 0},
    {kReceivableTab, "Reports", "Reports", 'R', 6},
    {kReceivableTab, "Master File", "MasterFile", 'L', 1},
    {kReceivableTab, "Patient Ledger", "PatientLedger", 'L', 2},
    {kReceivableTab, "Payment Allocation", "Allocation", 'L', 3},
    {kReceivableTab, "Block / Unblock Patient", "Blocklist", 'L', 4},
    {kReceivableTab, "Update Bill", "UpdateBill", 'R', 4},
    {kReceivableTab, "Adjust Bill", "AdjustBill", 'R', 5},
    {kReceivableTab, "Credit Investigation File", "CIFile", 'L', 6},
    {kReceivableTab, "Manual Posting of Receivable", "ManualAR", 'L', 5},
    {kReceivableTab, "Update Account", "UpdateAccount", 'L', 7},
    {kReceivableTab, "Partition Account", "PartitionAccount", 'R', 1},
    {kReceivableTab, "Recompute Bill", "RecomputeBill", 'R', 2},
    {kReceivableTab, "Statement of Accounts", "SOA", 'R', 3},
    {kReceivableTab, "Build File", "BuildFile", 'R', 7},
    {kReceivableTab, "Verification", "Verify", 'L', 8},
    {kReceivableTab, "Reset Partition", "ResetPartation", 'R', 8},
    {kReceivableTab, "Update Footer", "UpdateFooter", 'R', 9},
    {kReceivableTab, "Exclude Phic", "ExcludePhic", 'L', 9},
    {kReceivableTab, "Medicare Adjustment", "MedicareAdjustment", 'R', 10},
    {kReceivableTab, "Bad Debt", "BadDebt", 'L', 10},
};

// The cashier's boxes stay disabled until a cashier user is found.
bool disabledAtOpening(int index) { return index <= 7; }

int tabOfModule(const QString& moduleCode) {
    for (int t = 0; t < kTabCount; ++t)
        if (moduleCode == QLatin1String(kTabs[t].moduleCode)) return t;
    return kNoTab;
}

int tabOfOkButton(int okIndex) {
    for (int t = 0; t < kTabCount; ++t)
        if (kTabs[t].okButton == okIndex) return t;
    return kNoTab;
}

// Runs an event handler; a failure it does not handle itself is shown, since it cannot
// travel through the window system to whoever opened the window.
void guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

}  // namespace

frmUserSettings& frmUserSettings::instance() {
    QPointer<frmUserSettings>& window = theWindow();
    if (!window) window = new frmUserSettings;
    return *window;
}

frmUserSettings* frmUserSettings::existing() { return theWindow().data(); }

frmUserSettings::~frmUserSettings() = default;

frmUserSettings::frmUserSettings() {
    setObjectName(QStringLiteral("frmUserSettings"));
    setWindowTitle(QStringLiteral("Financial User Settings"));

    // The user: the ID (or the text to search by), the search button and the name found.
    fmeUser = new QGroupBox(QStringLiteral(" USER INFO "), this);
    fmeUser->setObjectName(QStringLiteral("fmeUser"));
    Label1 = new QLabel(QStringLiteral(" User ID"), fmeUser);
    Label1->setObjectName(QStringLiteral("Label1"));
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(fmeUser);
        box->setObjectName(QStringLiteral("txtFileValue_%1").arg(i));
        box->installEventFilter(this);
        txtFileValue << box;
    }
    LimitBoxLength(txtFileValue[0], 20);  // the user ID the settings are saved under
    Label1->setBuddy(txtFileValue[0]);
    cmdHeld = new QPushButton(QStringLiteral("..."), fmeUser);
    cmdHeld->setObjectName(QStringLiteral("cmdHeld"));
    cmdHeld->setAutoDefault(false);
    auto* userRow = new QHBoxLayout(fmeUser);
    userRow->addWidget(Label1);
    userRow->addWidget(txtFileValue[0], 1);
    userRow->addWidget(cmdHeld);
    userRow->addWidget(txtFileValue[1], 2);

    // One tab per program, with its boxes in two columns under "Check All".
    tabSettings = new QTabWidget(this);
    tabSettings->setObjectName(QStringLiteral("tabSettings"));
    QGridLayout* grids[kTabCount] = {};
    for (int t = 0; t < kTabCount; ++t) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("tabSettings_%1").arg(t));
        grids[t] = new QGridLayout(page);
        tabSettings->addTab(page, QString::fromLatin1(kTabs[t].caption));
    }
    int lastRow[kTabCount] = {};
    for (int i = 0; i < kBoxCount; ++i) {
        const BoxInfo& info = kBoxes[i];
        auto* box = new QCheckBox(QString::fromLatin1(info.caption));
        box->setObjectName(QStringLiteral("chkCashier_%1").arg(i));
        chkCashier << box;
        if (info.side == 'T') grids[info.tab]->addWidget(box, 0, 0, 1, 2);
        else grids[info.tab]->addWidget(box, info.row, info.side == 'L' ? 0 : 1);
        lastRow[info.tab] = std::max(lastRow[info.tab], info.row);
    }
    auto* registry = new QCheckBox(QStringLiteral("Update Patient Master File"));
    registry->setObjectName(QStringLiteral("chkRegistrySettings_0"));
    chkRegistrySettings << registry;
    grids[kReceivableTab]->addWidget(registry, ++lastRow[kReceivableTab], 0, 1, 2);

    const char* buttonCaptions[] = {"&OK", "&Cancel"};
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttonCaptions[i % 2]));
        button->setObjectName(QStringLiteral("optOptions_%1").arg(i));
        button->setAutoDefault(false);
        optOptions << button;
    }
    for (int t = 0; t < kTabCount; ++t) {
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(optOptions[kTabs[t].okButton]);
        buttons->addWidget(optOptions[kTabs[t].cancelButton]);
        grids[t]->setRowStretch(lastRow[t] + 1, 1);
        grids[t]->addLayout(buttons, lastRow[t] + 2, 0, 1, 2);
    }

    Label3 = new QLabel(
        QStringLiteral("Select the desired options by clicking on the Check Box then Click OK or Press Alt + O to save "
                       "changes otherwise Click Cancel or Press Alt + C to Close Form."),
        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fmeUser);
    layout->addWidget(tabSettings, 1);
    layout->addWidget(Label3);

    connect(cmdHeld, &QPushButton::clicked, this, [this] { guarded([this] { SearchUser(); }); });
    connect(txtFileValue[0], &QLineEdit::textChanged, this, [this] { userIdChanged(); });
    connect(txtFileValue[1], &QLineEdit::textChanged, this, [this] { userIdChanged(); });
    for (int t = 0; t < kTabCount; ++t) {
        const int checkAll = kTabs[t].checkAll;
        // Toggled, not clicked: unchecking "Check All" after a save clears the tab as a click does.
        connect(chkCashier[checkAll], &QCheckBox::toggled, this,
                [this, checkAll](bool checked) { checkAllToggled(checkAll, checked); });
        const int ok = kTabs[t].okButton;
        connect(optOptions[ok], &QPushButton::clicked, this, [this, ok] { guarded([this, ok] { Save(ok); }); });
        connect(optOptions[kTabs[t].cancelButton], &QPushButton::clicked, this, &QDialog::reject);
    }
    connect(registry, &QCheckBox::clicked, this, [this](bool checked) { registrySettingClicked(checked); });

    // Its Cancel buttons (Alt+C) close it; Esc leaves nothing.
    SetEscLeaves(this, EscLeaves::Not);
}

int frmUserSettings::workingTab() const {
    const QString type = FormType.toUpper();
    if (type == QLatin1String("CASHIER")) return kCashierTab;
    if (type == QLatin1String("BILLING")) return kBillingTab;
    // This program's tab is locked until a user is found, as the other tabs are: otherwise
    // it would show the previous user's rights for a user without a row, and save for
    // whatever the user-ID box holds.
    if (type.isEmpty() || type == QLatin1String("VELK")) return kReceivableTab;
    return kNoTab;
}

void frmUserSettings::showEvent(QShowEvent* event) {
    // A window restored from the task bar keeps what it shows; only an opening loads.
    if (!event->spontaneous()) Form_Load();
    QDialog::showEvent(event);
    txtFileValue[0]->setFocus();
}

void frmUserSettings::resetControls() {
    m_foundUserId.clear();
    for (QLineEdit* box : txtFileValue) box->clear();
    for (int i = 0; i < kBoxCount; ++i) {
        chkCashier[i]->setChecked(false);
        chkCashier[i]->setEnabled(!disabledAtOpening(i));
    }
    for (QPushButton* button : optOptions) button->setEnabled(true);
    chkRegistrySettings[0]->setChecked(false);
}

void frmUserSettings::Form_Load() {
    // Every opening starts afresh: nothing of an earlier opening but the saved rows remains.
    resetControls();
    for (int t = 0; t < kTabCount; ++t) tabSettings->setTabEnabled(t, false);
    const QString type = FormType.toUpper();
    int available = kNoTab;
    if (type == QLatin1String("BILLING")) available = kBillingTab;
    else if (type == QLatin1String("CASHIER")) available = kCashierTab;
    else if (type.isEmpty()) available = kReceivableTab;
    if (available != kNoTab) {
        tabSettings->setCurrentIndex(available);
        tabSettings->setTabEnabled(available, true);
    }
    if (available == kReceivableTab)
        chkRegistrySettings[0]->setChecked(
            GetSetting(kSettingsApp, kSettingsSection, kUpdateMasterFileKey, QStringLiteral("False"))
                .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
    EnableSettings(false);
}

void frmUserSettings::EnableSettings(bool enabled) {
    const int tab = workingTab();
    if (tab == kNoTab) return;
    for (int i = 0; i < kBoxCount; ++i) {
        if (kBoxes[i].tab != tab) continue;
        chkCashier[i]->setEnabled(enabled);
        if (kBoxes[i].column) chkCashier[i]->setChecked(false);
    }
    optOptions[kTabs[tab].okButton]->setEnabled(enabled);
}

void frmUserSettings::LoadSettings(const QString& userId) {
    const QString type = FormType.toUpper();
    int tab = kNoTab;
    if (type == QLatin1String("CASHIER")) tab = kCashierTab;
    else if (type == QLatin1String("BILLING")) tab = kBillingTab;
    else if (type.isEmpty()) tab = kReceivableTab;
    if (tab == kNoTab) return;

    Recordset rs = SQLConnection()->Execute(UserSettingsSelectText(userId, kTabs[tab].moduleCode));
    if (!rs.Eof()) {
        for (int i = 0; i < kBoxCount; ++i)
            if (kBoxes[i].tab == tab && kBoxes[i].column)
                chkCashier[i]->setChecked(RightGranted(rs, kBoxes[i].column));
    }
    rs.Close();
}

bool frmUserSettings::SaveSettings(const QString& moduleCode) {
    try {
        const int tab = tabOfModule(moduleCode);
        RightsFlags flags{};
        for (int i = 0; i < kBoxCount; ++i) {
            if (kBoxes[i].tab != tab || !kBoxes[i].column) continue;
            flags[RightsFlagNumber(kBoxes[i].column) - 1] = chkCashier[i]->isChecked();
        }
        SQLConnection()->Execute(SaveUserSettingsText(txtFileValue[0]->text(), moduleCode, flags));
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Warning!"));
        return false;
    }
    return true;
}

void frmUserSettings::SearchUser() {
    QLineEdit* userId = txtFileValue[0];
    if (IsBlank(userId->text())) {
        ui().MsgBox(QStringLiteral("Please enter Employee ID or First Few Letters of Last Name to Search."),
                    vbInformation, QStringLiteral("Information"));
        userId->setFocus();
        return;
    }
    const int tab = workingTab();
    const QString department = QString::fromLatin1(tab == kNoTab ? "7" : kTabs[tab].departmentCode);
    Recordset rs = SQLConnection()->Execute("BILLING..spBilling_SearchFinancialUsers '" + department + "','" +
                                            EscapeQuotes(userId->text()) + "'");
    if (rs.Eof()) {
        rs.Close();
        ui().MsgBox(QStringLiteral("Employee(s) not found."), vbCritical, QStringLiteral("Message"));
        userId->clear();
        userId->setFocus();
        return;
    }
    // Several employees may match: the first one is taken.
    const QString employeeId = rs.Text(QStringLiteral("EmployeeID"));
    const QString employeeName = rs.Text(QStringLiteral("employeename"));
    rs.Close();

    m_foundUserId = employeeId;
    userId->setText(employeeId);
    txtFileValue[1]->setText(employeeName);
    EnableSettings(true);
    try {
        LoadSettings(userId->text());
    } catch (...) {
        // A row that could not be read must not be saved over with what the boxes show.
        m_foundUserId.clear();
        txtFileValue[1]->clear();
        EnableSettings(false);
        throw;
    }
}

void frmUserSettings::Save(int okIndex) {
    const int tab = tabOfOkButton(okIndex);
    const QString userId = txtFileValue[0]->text();
    // Only the rights of a user the search found are saved.
    if (tab == kNoTab || m_foundUserId.isEmpty() || userId != m_foundUserId) return;
    const QString moduleCode = QString::fromLatin1(kTabs[tab].moduleCode);
    if (!SaveSettings(moduleCode)) return;

    ui().MsgBox(QString::fromLatin1(kTabs[tab].savedName) + " Settings has been successfully saved.", vbInformation,
                QStringLiteral("Message"));
    if (gCurrentUser && userId == gCurrentUser->employeecode())
        ApplyMainMenuRights(gCurrentUser->employeecode(), moduleCode);

    txtFileValue[0]->clear();
    txtFileValue[1]->clear();
    chkCashier[kTabs[tab].checkAll]->setChecked(false);
    EnableSettings(false);
    txtFileValue[0]->setFocus();
}

void frmUserSettings::userIdChanged() {
    if (m_clearing) return;
    const QString userId = txtFileValue[0]->text();
    const bool blank = IsBlank(userId);
    // A user-ID box that no longer holds the user found (emptied, or typed over for the next
    // search) leaves no user whose rights could be shown or saved.
    const bool foundUserLeft = !m_foundUserId.isEmpty() && userId != m_foundUserId;
    if (!blank && !foundUserLeft) return;
    m_foundUserId.clear();
    m_clearing = true;
    txtFileValue[1]->clear();
    m_clearing = false;
    EnableSettings(false);
}

void frmUserSettings::checkAllToggled(int checkAllIndex, bool checked) {
    const int tab = kBoxes[checkAllIndex].tab;
    for (int i = 0; i < kBoxCount; ++i)
        if (kBoxes[i].tab == tab && kBoxes[i].column) chkCashier[i]->setChecked(checked);
}

void frmUserSettings::registrySettingClicked(bool checked) {
    SaveSetting(kSettingsApp, kSettingsSection, kUpdateMasterFileKey,
                checked ? QStringLiteral("True") : QStringLiteral("False"));
}

bool frmUserSettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == txtFileValue[0] || watched == txtFileValue[1])) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter searches from the user-ID box and does nothing in the name box.
            if (watched == txtFileValue[0]) guarded([this] { SearchUser(); });
            return true;
        }
        // Tab out of a user ID typed and not yet looked up searches as Enter does; the focus
        // moves on only when a user was found. A blank box is simply left.
        if (key == Qt::Key_Tab && watched == txtFileValue[0] && !IsBlank(txtFileValue[0]->text()) &&
            txtFileValue[0]->text() != m_foundUserId) {
            guarded([this] { SearchUser(); });
            return m_foundUserId.isEmpty() || txtFileValue[0]->text() != m_foundUserId;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowUserSettingsEditor() {
    if (gCurrentUser && gCurrentUser->CheckUserSettings()) {
        ui().showModal(&frmUserSettings::instance());
        return;
    }
    ui().MsgBox(QStringLiteral("You are not authorized to edit USER SETTINGS."), vbInformation,
                QStringLiteral("Message"));
}

}  // namespace ar
