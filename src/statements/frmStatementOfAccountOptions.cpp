#include "frmStatementOfAccountOptions.h"

#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ReportOutput.h"
#include "shell/Twips.h"
#include "shell/modStartup.h"

#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include <map>

namespace ar {

using accounts::Literal;

namespace {

BreakdownWindows& breakdownWindows() {
    static BreakdownWindows windows;
    return windows;
}

bool isAdmission(const QString& admissionNumber) { return vb::IsNumeric(QVariant(admissionNumber)); }

QString dateText(const QDateTime& value, const char* pattern) {
    return value.isValid() ? vb::Format(QVariant(value), QString::fromLatin1(pattern)) : QString();
}

constexpr int kRUVRows = 20;  // the heading and 19 lines

}  // namespace

int ReadableFooterWidth(const QLineEdit* line) {
    // A line as clerks write them, in capitals as typed letters become, with the box's frame
    // and text margins beside it.
    const QMargins margins = line->textMargins();
    return line->fontMetrics().horizontalAdvance(QStringLiteral("PREPARED BY: JUAN S. DELA CRUZ")) + margins.left() +
           margins.right() + 2 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line) + 8;
}

void RegisterBreakdownWindows(BreakdownWindows windows) { breakdownWindows() = std::move(windows); }
const BreakdownWindows& RegisteredBreakdownWindows() { return breakdownWindows(); }


frmStatementOfAccountOptions& frmStatementOfAccountOptions::instance() {
    return OneWindow<frmStatementOfAccountOptions>([] { return new frmStatementOfAccountOptions; });
}

frmStatementOfAccountOptions* frmStatementOfAccountOptions::existing() {
    return WindowSlot<frmStatementOfAccountOptions>().data();
}

frmStatementOfAccountOptions::frmStatementOfAccountOptions() {
    setObjectName(QStringLiteral("frmStatementOfAccountOptions"));
    setWindowTitle(QStringLiteral("Statement of Accounts"));
    buildWindow();
    buildMenus();
    connectControls();

    KeyRules keys;
    keys.enterMovesOn = true;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    keys.esc = EscLeaves::AtOnce;
    keys.ownKeys = [this](QKeyEvent* key) { return windowKey(key); };
    InstallKeyFilter(this, keys);
}

void frmStatementOfAccountOptions::buildWindow() {
    auto* outer = new QVBoxLayout(this);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    outer->setMenuBar(menuBar);

    auto* confinement = new QGroupBox(QStringLiteral("Confinement/Consultation Period Only"));
    confinement->setObjectName(QStringLiteral("fraConfinement"));
    auto* complete = new QGroupBox(QStringLiteral("Complete (From Confinement/Consultation to AR)"));
    complete->setObjectName(QStringLiteral("fraComplete"));
    auto* confinementBox = new QVBoxLayout(confinement);
    auto* completeBox = new QVBoxLayout(complete);
    optOptionsGroup = new QButtonGroup(this);
    for (const StatementLayout& layout : kStatementLayouts) {
        auto* option = new QRadioButton(QString::fromLatin1(layout.buttonCaption));
        option->setObjectName(QStringLiteral("optOptions_%1").arg(layout.index));
        optOptions[size_t(layout.index)] = option;
        optOptionsGroup->addButton(option, layout.index);
        if (layout.index == 9) {
            // The department button covers the option's caption, so the caption reads as a
            // button that pops up the department statements.
            // It starts right after the option's circle, its text at its left edge, where the
            // other options' captions start.
            auto* row = new QHBoxLayout;
            row->setSpacing(0);
            option->setText(QString());
            row->addWidget(option);
            cmdSpecificDept = new QPushButton(QStringLiteral("Sorted by Department               F7"));
            cmdSpecificDept->setObjectName(QStringLiteral("cmdSpecificDept"));
            cmdSpecificDept->setFlat(true);
            cmdSpecificDept->setFocusPolicy(Qt::NoFocus);
            // An option without text is as wide as its circle; its caption would start one
            // label spacing further on.
            const int labelSpacing = option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
            cmdSpecificDept->setStyleSheet(
                QStringLiteral("QPushButton { text-align: left; padding: 0px 2px 0px %1px; border: none; }").arg(labelSpacing));
            row->addWidget(cmdSpecificDept);
            row->addStretch(1);
            completeBox->addLayout(row);
            continue;
        }
        (layout.group == StatementGroup::Confinement ? confinementBox : completeBox)->addWidget(option);
    }
    const char* checkCaptions[] = {"Hospital Bill", "Prof. Fee"};
    auto* checks = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        chkSOA[size_t(i)] = new QCheckBox(QString::fromLatin1(checkCaptions[i]));
        chkSOA[size_t(i)]->setObjectName(QStringLiteral("chkSOA_%1").arg(i));
        checks->addWidget(chkSOA[size_t(i)]);
    }
    completeBox->addLayout(checks);
    confinementBox->addStretch();

    Frame2 = new QGroupBox;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* accountRow = new QHBoxLayout(Frame2);
    accountRow->addWidget(new QLabel(QStringLiteral("Account Name(Company)")));
    cboAccount = new QComboBox;
    cboAccount->setObjectName(QStringLiteral("cboAccount"));
    cboAccount->setEditable(true);
    accountRow->addWidget(cboAccount, 1);

    auto* footer = new QGroupBox(QStringLiteral("Footer"));
    footer->setObjectName(QStringLiteral("fraFooter"));
    auto* footerGrid = new QGridLayout(footer);
    footerGrid->setColumnStretch(1, 1);
    footerGrid->setColumnStretch(4, 1);
    for (int i = 0; i < kFooterCount; ++i) {
        const int column = i < 8 ? 0 : 3;
        const int row = i < 8 ? i : i - 8;
        txtFooter[size_t(i)] = new QLineEdit;
        txtFooter[size_t(i)]->setObjectName(QStringLiteral("txtFooter_%1").arg(i));
        // A line is stored whole or not typed: the box holds what the server keeps of it
        // (255 characters). An apostrophe is refused here as in every box of the window.
        txtFooter[size_t(i)]->setMaxLength(kFooterLength);
        // A line such as "PREPARED BY JUAN DELA CRUZ" reads whole however the window was
        // shown before: the window's size comes from its contents when it leaves the main
        // window's area for a modal showing, and the lines would share what the user labels
        // and the RUV list leave.
        txtFooter[size_t(i)]->setMinimumWidth(ReadableFooterWidth(txtFooter[size_t(i)]));
        // Characters typed or pasted beyond what the line holds are not dropped without a word.
        connect(txtFooter[size_t(i)], &QLineEdit::inputRejected, this, [this, i] {
            ui().MsgBox(QStringLiteral("Footer line %1 holds at most %2 characters.").arg(i + 1).arg(kFooterLength),
                        vbExclamation);
            txtFooter[size_t(i)]->setFocus();
        });
        lblUser[size_t(i)] = new QLabel;
        lblUser[size_t(i)]->setObjectName(QStringLiteral("lblUser_%1").arg(i));
        footerGrid->addWidget(new QLabel(QStringLiteral("%1.").arg(i + 1)), row, column);
        footerGrid->addWidget(txtFooter[size_t(i)], row, column + 1);
        footerGrid->addWidget(lblUser[size_t(i)], row, column + 2);
    }

    auto* ruv = new QGroupBox;
    ruv->setObjectName(QStringLiteral("fraRUV"));
    auto* ruvBox = new QVBoxLayout(ruv);
    ruvBox->addWidget(new QLabel(QStringLiteral("RUV Computation")));
    mshRUV = new QTableWidget;
    mshRUV->setObjectName(QStringLiteral("mshRUV"));
    mshRUV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshRUV->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshRUV->setSelectionMode(QAbstractItemView::SingleSelection);
    mshRUV->verticalHeader()->setVisible(false);
    // The list scrolls: beside the footer it keeps the footer's height.
    mshRUV->setMinimumHeight(100);
    ruvBox->addWidget(mshRUV);
    txtRUV = new QLineEdit;
    txtRUV->setObjectName(QStringLiteral("txtRUV"));
    ruvBox->addWidget(txtRUV);

    Label3 = new QLabel(QStringLiteral(
        "Click one from the options above  or <ESC>/Cancel to exit. Press Function Key assigned for Direct Printing."));
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"&Print", "&Cancel", "&View"};
    for (int i = 0; i < 3; ++i) {
        cmdOptions[size_t(i)] = new QPushButton(QString::fromLatin1(captions[i]));
        cmdOptions[size_t(i)]->setObjectName(QStringLiteral("cmdOptions_%1").arg(i));
        buttons->addWidget(cmdOptions[size_t(i)]);
    }
    cmdSelect = new QPushButton(QStringLiteral("&Next Patient"));
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    buttons->addWidget(cmdSelect);
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(confinement);
    top->addWidget(complete);
    outer->addLayout(top);
    outer->addWidget(Label3);
    outer->addWidget(Frame2);
    // The footer and the RUV computation side by side: one above the other, the window with
    // the account row of a partitioned account stood taller than a screen 1000 pixels high.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(footer, 3);
    bottom->addWidget(ruv, 2);
    outer->addLayout(bottom);
    outer->addLayout(buttons);
    Init_MSH();
    // Wide enough for footer lines of a readable length beside the whole RUV list.
    resize(std::max(1450, sizeHint().width()), sizeHint().height());
}

void frmStatementOfAccountOptions::buildMenus() {
    const auto item = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mnuFormat = menuBar->addMenu(QStringLiteral("SOA Summary Format"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    mnuFormat1 = item(mnuFormat, "mnuFormat1", "Tabular Format");
    mnuFormat2 = item(mnuFormat, "mnuFormat2", "Block Format");
    mnuFormat3 = item(mnuFormat, "mnuFormat3", "Original Format");
    for (QAction* a : {mnuFormat1, mnuFormat2, mnuFormat3}) a->setCheckable(true);

    mnuHMO = menuBar->addMenu(QStringLiteral("HMO Allocation"));
    mnuHMO->setObjectName(QStringLiteral("mnuHMO"));
    mnuItemized = item(mnuHMO, "mnuItemized", "Itemized");
    mnuDepartmental = item(mnuHMO, "mnuDepartmental", "Departmental");

    // Never shown: their items act through the window's keys only.
    mnuSOAOptionS = new QMenu(QStringLiteral("SOA Options"), this);
    mnuSOAOptionS->setObjectName(QStringLiteral("mnuSOAOptionS"));
    for (const StatementKey& key : kStatementKeys) {
        if (!key.menuItem) continue;
        QAction* action = item(mnuSOAOptionS, key.menuItem, key.menuCaption);
        action->setShortcut(QKeySequence(int(Qt::ControlModifier) | key.key));
        // The key handler triggers the item; the shortcut only names the key.
        action->setShortcutContext(Qt::WidgetShortcut);
        const int option = key.option;
        connect(action, &QAction::triggered, this, [this, option] { keyOption(option); });
    }
    mnuSOAOptionScreen = new QMenu(QStringLiteral("SOA Options Screen"), this);
    mnuSOAOptionScreen->setObjectName(QStringLiteral("mnuSOAOptionScreen"));
    mnuSOASortedbyDateScreen = item(mnuSOAOptionScreen, "mnuSOASortedbyDateScreen", "Sorted By Date");
    mnuSOASortedbyDateScreen->setShortcut(QKeySequence(Qt::Key_F1));
    mnuSOASortedbyDateScreen->setShortcutContext(Qt::WidgetShortcut);

    mnuSOAByDept = new QMenu(QStringLiteral("SOA By Dept"), this);
    mnuSOAByDept->setObjectName(QStringLiteral("mnuSOAByDept"));
    mnuSOAByDeptSpecific = item(mnuSOAByDept, "mnuSOAByDeptSpecific", "Specific Dept");
    mnuORDate = item(mnuSOAByDept, "mnuORDate", "By OR Date");
    mnuSOAByDeptPackage = item(mnuSOAByDept, "mnuSOAByDeptPackage", "Executive Plan");
    mnuSOAByDeptAll = item(mnuSOAByDept, "mnuSOAByDeptAll", "All Dept");
}

void frmStatementOfAccountOptions::connectControls() {
    for (int i = 0; i < kOptionCount; ++i)
        connect(optOptions[size_t(i)], &QRadioButton::clicked, this, [this, i] { optOptions_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(cmdOptions[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdSpecificDept, &QPushButton::clicked, this, [this] { mnuSOAByDept->popup(QCursor::pos()); });
    for (QAction* format : {mnuFormat1, mnuFormat2, mnuFormat3})
        connect(format, &QAction::triggered, this, [this, format] {
            for (QAction* a : {mnuFormat1, mnuFormat2, mnuFormat3}) a->setChecked(a == format);
        });
    connect(mnuDepartmental, &QAction::triggered, this, [this] { guarded([this] { mnuDepartmental_Click(); }); });
    connect(mnuItemized, &QAction::triggered, this, [this] { guarded([this] { mnuItemized_Click(); }); });
    const std::pair<QAction*, void (frmStatementOfAccountOptions::*)()> departments[] = {
        {mnuSOAByDeptSpecific, &frmStatementOfAccountOptions::mnuSOAByDeptSpecific_Click},
        {mnuORDate, &frmStatementOfAccountOptions::mnuORDate_Click},
        {mnuSOAByDeptPackage, &frmStatementOfAccountOptions::mnuSOAByDeptPackage_Click},
        {mnuSOAByDeptAll, &frmStatementOfAccountOptions::mnuSOAByDeptAll_Click},
    };
    for (const auto& [action, command] : departments)
        connect(action, &QAction::triggered, this, [this, command] {
            guarded([this, command] { (this->*command)(); });
            ui().setHourglass(false);
        });
    connect(mshRUV, &QTableWidget::cellClicked, this, [this](int row, int) { mshRUV_Click(row); });
}

void frmStatementOfAccountOptions::guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

// ---------------------------------------------------------------------------------------
// Opening

// A load that fails is shown and leaves nothing of the attempt behind.
bool frmStatementOfAccountOptions::LoadForOpening() {
    try {
        LoadForm();
        return true;
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        ClearOpening();
        return false;
    }
}

void frmStatementOfAccountOptions::ShowModal() {
    if (LoadForOpening()) ui().showModal(this);
}

void frmStatementOfAccountOptions::ShowChild() {
    if (LoadForOpening()) ui().showChild(this);
}

void frmStatementOfAccountOptions::closeEvent(QCloseEvent* event) {
    // The next opening starts from what its opener gives, nothing of this one.
    ClearOpening();
    QWidget::closeEvent(event);
}

void frmStatementOfAccountOptions::ClearOpening() {
    m_primaryCompany.clear();
    for (auto& c : m_companies) c.clear();
    m_primaryAmount = Currency();
    for (auto& a : m_amounts) a.clear();
    for (auto& a : m_accounts) a.clear();
    m_primaryAccount.clear();
}

void frmStatementOfAccountOptions::LoadForm() {
    ui().setHourglass(true);
    m_nextPatient = false;
    m_values = WindowValues{};
    PatientAge = QStringLiteral("0");
    ControlNum.clear();
    AdmissionRemarks.clear();
    PreparerName.clear();
    CreditLineText.clear();
    txtRUV->clear();
    cboAccount->clear();
    for (int i = 0; i < kFooterCount; ++i) {
        txtFooter[size_t(i)]->clear();
        txtFooter[size_t(i)]->setReadOnly(false);
        footerTags[size_t(i)].clear();
        lblUser[size_t(i)]->clear();
        userTags[size_t(i)].clear();
    }
    setWindowTitle(QStringLiteral("Statement of Accounts"));
    for (const StatementLayout& layout : kStatementLayouts) {
        optOptions[size_t(layout.index)]->setVisible(true);
        optOptions[size_t(layout.index)]->setEnabled(true);
    }
    for (int i : {10, 14, 15}) optOptions[size_t(i)]->setEnabled(false);
    optOptions[6]->setChecked(true);

    // 1 and 2: the HMO statement is shown, PHIC Package only at RVW; the executive plan of
    // the complete statement is never chosen by a click.
    optOptions[17]->setVisible(true);
    optOptions[18]->setVisible(gClientName == QLatin1String("RVW"));
    optOptions[1]->setEnabled(false);
    // 3
    mnuFormat1->setChecked(gIsSOAColumnar);
    mnuFormat2->setChecked(!gIsSOAColumnar);
    mnuFormat3->setChecked(false);
    // 4
    mnuHMO->menuAction()->setVisible(gIsHMOTabular);
    mnuItemized->setVisible(gIsHMOItemized);
    // 5 to 9
    LoadAdmissionValues();
    LoadPatientMaster();
    LoadFooterLines();
    LoadRUVComputation();
    ToggleLedgerUserSettings(gCurrentUser ? gCurrentUser->employeecode() : QString(), QStringLiteral("3"));
    // 10
    if (IsMultipleAccount(m_admissionNumber)) {
        optOptions[14]->setEnabled(true);
        optOptions[15]->setEnabled(true);
        optOptions[5]->setEnabled(false);
        Frame2->setVisible(true);
        optOptions[10]->setEnabled(true);
        FillAccountBox();
    } else {
        Frame2->setVisible(false);
        optOptions[5]->setEnabled(true);
    }
    // 11 to 13
    ShowConsolidation();
    mnuFormat3->setVisible(gClientName == QLatin1String("RVW"));
    for (QCheckBox* check : chkSOA) {
        check->setChecked(true);
        check->setVisible(gClientName == QLatin1String("GOZMC"));
    }
    ui().setHourglass(false);
}

void frmStatementOfAccountOptions::LoadAdmissionValues() {
    WindowValues& v = m_values;
    if (isAdmission(m_admissionNumber)) {
        if (!gAdmission || !gAdmission->OpenAdmission(m_admissionNumber, m_hospNum)) return;
        const clsAdmission& a = *gAdmission;
        v.payingAccountNum = a.Account.AccountNumber;
        v.payingAccountName = a.Account.Company;
        v.admissionDate = dateText(a.AdmissionDate, "mm/dd/yyyy");
        v.dischargeDate = dateText(a.DischargeDate, "mm/dd/yyyy");
        v.billingDate = dateText(a.BillingDate, "mm/dd/yyyy");
        v.admissionTime = dateText(a.AdmissionDate, "Hh:Nn AM/PM");
        v.dischargeTime = dateText(a.DischargeDate, "Hh:Nn AM/PM");
        v.billingTime = dateText(a.BillingDate, "Hh:Nn AM/PM");
        v.room = a.Room.RoomId;
        v.roomRate = vb::CStr(QVariant(a.Room.RoomRate));
        v.creditLine = vb::Val(vb::Format(QVariant(a.Creditline), QStringLiteral("0.00")));
        v.attendingDoctor = a.AttendingDoctor1.CompleteName;
        return;
    }
    bool opened = false;
    try {
        opened = gPatientClass && gPatientClass->clsoutpatient.OpenOutPatient(m_admissionNumber);
    } catch (const std::exception&) {
        opened = false;
    }
    if (!opened) return;
    const clsOutPatient& o = gPatientClass->clsoutpatient;
    v.payingAccountNum = o.Account.AccountNumber;
    v.payingAccountName = o.Account.Company;
    v.admissionDate = dateText(o.AdmissionDate, "mm/dd/yyyy");
    v.dischargeDate = dateText(o.DischargeDate, "mm/dd/yyyy");
    v.billingDate = dateText(o.BillingDate, "mm/dd/yyyy");
    v.admissionTime = dateText(o.AdmissionDate, "Hh:Nn AM/PM");
    v.dischargeTime = dateText(o.DischargeDate, "Hh:Nn AM/PM");
    v.billingTime = dateText(o.BillingDate, "Hh:Nn AM/PM");
    v.room = QStringLiteral("OPD");
    v.creditLine = 0;
    v.attendingDoctor = o.Doctor1.CompleteName;
}

void frmStatementOfAccountOptions::LoadPatientMaster() {
    clsPatientMaster master(gPatientSearch && gPatientSearch->Connection() ? gPatientSearch->Connection() : SQLConnection());
    master.LoadPatient(m_hospNum);
    if (!m_hospNum.isEmpty())
        m_values.patientName = vb::Trim(master.LastName) + ", " + vb::Trim(master.FirstName) + ' ' + vb::Trim(master.MiddleName);
    const AddressRecord& a = master.Address;
    m_values.patientAddress =
        vb::Trim(a.Housestreet) + ' ' + vb::Trim(a.Barangay) + ' ' + vb::Trim(a.Town) + ", " + a.Province + ' ' + a.ZipCode;
}

void frmStatementOfAccountOptions::FillAccountBox() {
    cboAccount->clear();
    cboAccount->addItem(m_primaryCompany);
    for (const QString& company : m_companies)
        if (!company.isEmpty()) cboAccount->addItem(vb::Trim(company));
    cboAccount->setCurrentIndex(0);
}

void frmStatementOfAccountOptions::ShowConsolidation() {
    const bool admission = isAdmission(m_admissionNumber);
    Recordset rs = SQLConnection()->Execute("Billing..sp_Billing_Search_OPDIdNum " + Literal(m_admissionNumber) + ", " +
                                            (admission ? "1" : "2"));
    if (rs.Eof()) return;
    const QString other = rs.Text("OPDIdnum");
    if (other.isEmpty()) return;
    setWindowTitle(windowTitle() + " ( Consolidated With " + (admission ? "OPD # " : "ADM # ") + other);
}

// ---------------------------------------------------------------------------------------
// Footer lines

void frmStatementOfAccountOptions::LoadFooterLines() {
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadSOAFooter " + Literal(m_admissionNumber));
    if (rs.Eof()) return;
    for (int n = 1; n <= kFooterCount; ++n) {
        const size_t i = size_t(n - 1);
        const QString text = rs.Text(QStringLiteral("Footer%1").arg(n));
        txtFooter[i]->setText(text);
        footerTags[i] = text;
        lblUser[i]->setText(rs.Text(QStringLiteral("UserName%1").arg(n)));
        userTags[i] = rs.Text(QStringLiteral("UserID%1").arg(n));
    }
}

QVariant frmStatementOfAccountOptions::ToggleLedgerUserSettings(const QString& userCode, const QString& module) {
    Q_UNUSED(module)
    // Without a readable row the user has no right to change what others wrote.
    bool mayEdit = false;
    try {
        Recordset rs = SQLConnection()->Execute("Select * From BILLING..tbFinancialUserSettings WHERE UserID = " +
                                                Literal(userCode) + " and FormType = '3'");
        if (!rs.Eof()) mayEdit = accounts::IsSet(rs.Fields("UpdateFooter"));
    } catch (const std::exception&) {
        mayEdit = false;
    }
    for (int i = 0; i < 10; ++i) {
        QLineEdit* line = txtFooter[size_t(i)];
        if (!vb::Trim(line->text()).isEmpty()) line->setReadOnly(!mayEdit);
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// RUV computation

void frmStatementOfAccountOptions::Init_MSH() {
    mshRUV->clearContents();
    mshRUV->setColumnCount(3);
    mshRUV->setRowCount(kRUVRows - 1);
    const int widths[] = {200, 7000, 5000};
    int columns = 0;
    for (int c = 0; c < 3; ++c) {
        mshRUV->setColumnWidth(c, TwipsToPixels(widths[c]));
        columns += mshRUV->columnWidth(c);
    }
    mshRUV->setHorizontalHeaderLabels({QStringLiteral("#"), QStringLiteral("COMPUTATION"), QStringLiteral("PROCEDURE DONE")});
    // Beside the footer the list keeps the room of its three columns whole.
    mshRUV->setMinimumWidth(columns + 2 * mshRUV->frameWidth() +
                            mshRUV->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mshRUV));
}

void frmStatementOfAccountOptions::LoadRUVComputation() {
    Init_MSH();
    Recordset rs = SQLConnection()->Execute("Billing..spBilling_ComputeRUV_Footer " + Literal(m_admissionNumber));
    // Every line is shown: the grid grows past its 19 lines when the admission has more.
    if (rs.RecordCount() > mshRUV->rowCount()) mshRUV->setRowCount(int(rs.RecordCount()));
    int row = 0;
    while (!rs.Eof()) {
        mshRUV->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        mshRUV->setItem(row, 1, new QTableWidgetItem(rs.Text("Footer")));
        mshRUV->setItem(row, 2, new QTableWidgetItem(rs.Text("RUVDescription")));
        ++row;
        rs.MoveNext();
    }
}

void frmStatementOfAccountOptions::mshRUV_Click(int row) {
    const QTableWidgetItem* cell = mshRUV->item(row, 1);
    txtRUV->setText(cell ? cell->text() : QString());
}

// ---------------------------------------------------------------------------------------
// Keys, options and buttons

bool frmStatementOfAccountOptions::windowKey(QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier && mods != Qt::ControlModifier) return false;
    const bool control = mods == Qt::ControlModifier;
    for (const StatementKey& k : kStatementKeys) {
        if (k.key != key->key() || k.control != control) continue;
        if (k.menuItem) {
            if (auto* action = mnuSOAOptionS->findChild<QAction*>(QString::fromLatin1(k.menuItem))) action->trigger();
        } else {
            keyOption(k.option);
        }
        return true;
    }
    // Ctrl+F10 has no item; it is taken so that no control acts on it.
    return control && key->key() == Qt::Key_F10;
}

void frmStatementOfAccountOptions::keyOption(int option) {
    // The key chooses its layout whatever state its option is in: the clerk asked for it.
    optOptions[size_t(option)]->setChecked(true);
    cmdOptions_Click(0);
}

void frmStatementOfAccountOptions::optOptions_Click(int index) {
    optOptions[size_t(index)]->setChecked(true);
    cmdOptions_Click(2);
}

void frmStatementOfAccountOptions::cmdSelect_Click() {
    m_nextPatient = true;
    close();
}

int frmStatementOfAccountOptions::ChosenLayout() const {
    for (int i = 0; i < kOptionCount; ++i)
        if (optOptions[size_t(i)]->isChecked()) return i;
    return 0;
}

// ---------------------------------------------------------------------------------------
// Look-ups of the window

QString frmStatementOfAccountOptions::GetPreparerName(const QString& admissionNumber) {
    const QString sql = QStringLiteral("Select SOAUserName") +
                        (isAdmission(admissionNumber) ? " from Patient_data..tbpatient" : " from Patient_data..tboutpatient") +
                        " where IDNum = " + Literal(admissionNumber);
    Recordset rs = SQLConnection()->Execute(sql);
    if (rs.Eof()) return {};
    const QVariant name = rs.Fields("SOAUserName");
    if (!name.isValid() || name.isNull()) return gCurrentUser ? gCurrentUser->employeename() : QString();
    return name.toString();
}

QString frmStatementOfAccountOptions::GetPackageName(const QString& admissionNumber) {
    const QString sql = QStringLiteral("select Px.PackageID, P.Package") +
                        (isAdmission(admissionNumber) ? " from PATIENT_DATA..tbPatient2 Px" : " from PATIENT_DATA..tbOutPatient Px") +
                        " left join BUILD_FILE..tbCoAdmPackage P on Px.PackageID = P.PackageID" +
                        " where Px.IDNum = " + Literal(admissionNumber);
    Recordset rs = SQLConnection()->Execute(sql);
    if (rs.Eof()) return {};
    return rs.Text("Package");
}

void frmStatementOfAccountOptions::SplitAccountChoice() {
    const QString text = cboAccount->currentText();
    if (vb::Trim(text).isEmpty()) return;
    const int dash = int(text.indexOf(QLatin1Char('-')));
    if (dash < 0) return;  // not "number - name": nothing to take
    m_accountNum = vb::Trim(text.left(dash));
    m_values.payingAccountNum = m_accountNum;
    m_values.payingAccountName = vb::Trim(text.mid(dash + 2));
}

// ---------------------------------------------------------------------------------------
// "HMO Allocation"

void frmStatementOfAccountOptions::TakeBreakdownAccount(const QString& accountName) {
    frmStatementOfAccountOptions* soa = existing();
    if (soa && soa->Frame2->isVisible()) soa->cboAccount->setEditText(accountName);
}

BreakdownRequest frmStatementOfAccountOptions::breakdownRequest() const {
    return {m_admissionNumber, m_hospNum, vb::Trim(m_values.payingAccountNum), vb::LTrim(m_values.payingAccountName)};
}

void frmStatementOfAccountOptions::mnuDepartmental_Click() {
    PatientAge = QStringLiteral("0");
    ReadPatientAge();
    const BreakdownWindows& windows = RegisteredBreakdownWindows();
    if (gClientName != QLatin1String("YQRT")) {
        if (windows.partition && windows.partition(breakdownRequest())) PrintPartitionSummary();
        return;
    }
    if (windows.partitionVer2) windows.partitionVer2(breakdownRequest());
    // Whatever was done in the breakdown: the summary with the paying accounts, then the
    // second HMO's statement.
    PrintSummaryColumns(true, true);
    ShowReport(false, QStringLiteral("Summarized Statement Of Accounts"), false, true);
    PrintSecondHMOColumns(true);
}

void frmStatementOfAccountOptions::mnuItemized_Click() {
    const BreakdownWindows& windows = RegisteredBreakdownWindows();
    if (!windows.perItem) return;
    // Nothing is printed when it closes, whichever button closed it: the detailed statement of
    // the account chosen there is the "HMO - Detailed" option's, which reads what was saved.
    windows.perItem(breakdownRequest());
}

}  // namespace ar
