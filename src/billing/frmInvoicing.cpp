#include "billing/frmInvoicing.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "billing/AccountCodeCheck.h"
#include "lookups/GridDataSource.h"
#include "platform/db/FailedSave.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/Globals.h"
#include "shell/GridColumns.h"
#include "shell/ModAccounts.h"
#include "shell/ModAmounts.h"
#include "shell/ModKeys.h"
#include "shell/NumberBox.h"
#include "shell/ReportOutput.h"
#include "shell/modStartup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ar {

namespace {

const QString kRefusal = QStringLiteral("There's an adjustment that has been processed. Please recompute bill before proceeding.");

// The refusal with what the check found and what takes it away: charges or stock-card lines
// posted after the bill was cut off, which the ledger's Recompute Bill takes into the bill.
// `admission` empty: the patients listed in the recompute list.
QString lateChargesRefusal(const QString& admission) {
    if (admission.isEmpty())
        return kRefusal + "\n\nThe patients listed have charges posted after their bills were cut off: "
                          "Recompute Bill in each patient's ledger takes them into the bill.";
    return kRefusal + "\n\nAdmission " + admission +
           " has charges posted after its bill was cut off: Recompute Bill in the patient's ledger takes them into the bill.";
}
const QString kImportant = QStringLiteral("Important!");

// The patient lists' columns: width in twips and heading; column 0 is the hidden leading one.
constexpr int kPatientWidths[] = {0, 2100, 800, 1000, 1000, 2000, 2500};
const char* const kPatientHeadings[] = {"", "Patient Name", "Adm #", "Disch. Date", "Amount", "Company", "Class"};
constexpr int kAdjustmentWidths[] = {0, 2500, 800};
const char* const kAdjustmentHeadings[] = {"", "Patient Name", "Adm #"};

// Sets a list up empty: the heading row, the given columns and one empty row, the first
// data cell current.
template <size_t N>
void setUpList(QTableWidget* grid, const int (&widths)[N], const char* const (&headings)[N]) {
    grid->clearContents();
    grid->setRowCount(1);
    grid->setColumnCount(int(N));
    for (size_t c = 0; c < N; ++c) grid->setHorizontalHeaderItem(int(c), new QTableWidgetItem(QString::fromLatin1(headings[c])));
    for (size_t c = 0; c < N; ++c) {
        grid->setColumnWidth(int(c), ColumnPixels(grid, widths[c]));
        grid->setColumnHidden(int(c), widths[c] == 0);
    }
    grid->setCurrentCell(0, 1);
}

QString cellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

void setCell(QTableWidget* grid, int row, int column, const QString& text) {
    if (QTableWidgetItem* item = grid->item(row, column)) item->setText(text);
    else grid->setItem(row, column, new QTableWidgetItem(text));
}

// The list's current row; the first when none is current.
int currentRow(const QTableWidget* grid) { return std::max(grid->currentRow(), 0); }

bool holdsAdmission(const QTableWidget* grid, int row) { return !cellText(grid, row, 2).isEmpty(); }

}  // namespace

frmInvoicing& frmInvoicing::instance() {
    return OneWindow<frmInvoicing>([] { return new frmInvoicing; });
}

frmInvoicing* frmInvoicing::existing() { return WindowSlot<frmInvoicing>().data(); }

frmInvoicing::frmInvoicing() {
    setObjectName(QStringLiteral("frmInvoicing"));
    setWindowTitle(QStringLiteral("Invoicing"));

    fraTransType = new QGroupBox(QStringLiteral("Trans. Type"));
    fraTransType->setObjectName(QStringLiteral("fraTransType"));
    optCompany = new QRadioButton(QStringLiteral("Company"));
    optCompany->setObjectName(QStringLiteral("optCompany"));
    optClass = new QRadioButton(QStringLiteral("Class"));
    optClass->setObjectName(QStringLiteral("optClass"));
    auto* transType = new QHBoxLayout(fraTransType);
    transType->addWidget(optCompany);
    transType->addWidget(optClass);

    Label1 = new QLabel(QStringLiteral("Company"));
    Label1->setObjectName(QStringLiteral("Label1"));
    txtAccount[0] = NewLineEdit(this, QStringLiteral("txtAccount_0"), 20);
    txtAccount[1] = NewLookUpResultBox(this, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));

    label2 = new QLabel(QStringLiteral("Report PD"));
    label2->setObjectName(QStringLiteral("label2"));
    dtpStartDate = NewDatePicker(this, QStringLiteral("dtpStartDate"));
    Label4 = new QLabel(QStringLiteral("to"));
    Label4->setObjectName(QStringLiteral("Label4"));
    dtpEndDate = NewDatePicker(this, QStringLiteral("dtpEndDate"));
    chkExcludeDate = new QCheckBox(QStringLiteral("Exclude Date Range"));
    chkExcludeDate->setObjectName(QStringLiteral("chkExcludeDate"));

    fraPatientType = new QGroupBox(QStringLiteral("Patient Type"));
    fraPatientType->setObjectName(QStringLiteral("fraPatientType"));
    auto* patientType = new QHBoxLayout(fraPatientType);
    const QString patientTypeCaptions[] = {QStringLiteral("In Patient"), QStringLiteral("Out Patient"), QStringLiteral("BOTH")};
    for (int i = 0; i < 3; ++i) {
        optPatientType[size_t(i)] = new QRadioButton(patientTypeCaptions[i]);
        optPatientType[size_t(i)]->setObjectName(QStringLiteral("optPatientType_%1").arg(i));
        patientType->addWidget(optPatientType[size_t(i)]);
    }

    chkHMOFormat = new QCheckBox(QStringLiteral("Out-Patient Format"));
    chkHMOFormat->setObjectName(QStringLiteral("chkHMOFormat"));
    chkDoctor = new QCheckBox(QStringLiteral("Include PF"));
    chkDoctor->setObjectName(QStringLiteral("chkDoctor"));

    fraBegBal = new QGroupBox;
    fraBegBal->setObjectName(QStringLiteral("fraBegBal"));
    txtBegBalance = NewLineEdit(this, QStringLiteral("txtBegBalance"));
    MakeAmountBox(txtBegBalance, QStringLiteral("Beginning Balance"));
    dtpBalDate = NewDatePicker(this, QStringLiteral("dtpBalDate"));
    auto* begBal = new QGridLayout(fraBegBal);
    AddLabelledField(begBal, 0, 0, QStringLiteral("Beginning Balance"), txtBegBalance);
    AddLabelledField(begBal, 1, 0, QStringLiteral("Balance as OF"), dtpBalDate);

    fraRemarks = new QGroupBox;
    fraRemarks->setObjectName(QStringLiteral("fraRemarks"));
    txtRemarks = NewLineEdit(this, QStringLiteral("txtRemarks"), 1000);
    auto* remarks = new QHBoxLayout(fraRemarks);
    remarks->addWidget(new QLabel(QStringLiteral("REMARKS:")));
    remarks->addWidget(txtRemarks, 1);

    cmdSearchPatients = new QPushButton(QStringLiteral("&Search Patients"));
    cmdSearchPatients->setObjectName(QStringLiteral("cmdSearchPatients"));
    cmdSearchPatients->setAutoDefault(false);

    const auto newList = [](const QString& name) {
        auto* grid = new QTableWidget;
        grid->setObjectName(name);
        PrepareListGrid(grid);
        return grid;
    };
    grdPatients = newList(QStringLiteral("grdPatients"));
    grdIncludedPatients = newList(QStringLiteral("grdIncludedPatients"));
    auto* patientsFrame = new QGroupBox(QStringLiteral("List of Patients"));
    (new QVBoxLayout(patientsFrame))->addWidget(grdPatients);
    auto* includedFrame = new QGroupBox(QStringLiteral("List of Patients to be Included"));
    auto* includedLayout = new QVBoxLayout(includedFrame);
    includedLayout->addWidget(grdIncludedPatients);
    lblIncludedTotal = new QLabel;
    lblIncludedTotal->setObjectName(QStringLiteral("lblIncludedTotal"));
    lblIncludedTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    includedLayout->addWidget(lblIncludedTotal);
    // The total follows every change of the list: moves, removals and a list set up anew.
    QAbstractItemModel* included = grdIncludedPatients->model();
    connect(included, &QAbstractItemModel::dataChanged, this, [this] { ShowIncludedTotal(); });
    connect(included, &QAbstractItemModel::rowsRemoved, this, [this] { ShowIncludedTotal(); });
    connect(included, &QAbstractItemModel::modelReset, this, [this] { ShowIncludedTotal(); });

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    const QString moveCaptions[] = {QStringLiteral("Add >"), QStringLiteral("Add All >>"), QStringLiteral("< Remove"),
                                    QStringLiteral("<< Remove All")};
    for (int i = 0; i < 4; ++i) {
        cmdOptions[size_t(i)] = new QPushButton(moveCaptions[i]);
        cmdOptions[size_t(i)]->setObjectName(QStringLiteral("cmdOptions_%1").arg(i));
        cmdOptions[size_t(i)]->setAutoDefault(false);
        moves->addWidget(cmdOptions[size_t(i)]);
        connect(cmdOptions[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    moves->addStretch();

    lblBufferMsg = new QLabel(QString(39, QLatin1Char(' ')) + QStringLiteral("Checking for late charges...  Please wait..."));
    lblBufferMsg->setObjectName(QStringLiteral("lblBufferMsg"));

    frmAdjustment = new QGroupBox(QStringLiteral("List of Patients for Recompute"));
    frmAdjustment->setObjectName(QStringLiteral("frmAdjustment"));
    grdAdjustment = newList(QStringLiteral("grdAdjustment"));
    ToolbarButton1 = new QPushButton(QStringLiteral("X"));
    ToolbarButton1->setObjectName(QStringLiteral("ToolbarButton1"));
    ToolbarButton1->setAutoDefault(false);
    ToolbarButton1->setMaximumWidth(28);
    auto* adjustment = new QGridLayout(frmAdjustment);
    adjustment->addWidget(ToolbarButton1, 0, 1, Qt::AlignRight);
    adjustment->addWidget(grdAdjustment, 1, 0, 1, 2);

    cmdSave = new QPushButton(QStringLiteral("&Generate Report"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);

    // Layout: the payer and period on top, the site boxes, the two lists with the moves
    // between them, the recompute list, the buttons.
    auto* top = new QGridLayout;
    top->addWidget(fraTransType, 0, 0, 2, 1);
    top->addWidget(Label1, 0, 1);
    auto* account = new QHBoxLayout;
    account->addWidget(txtAccount[0]);
    account->addWidget(cmdFind);
    account->addWidget(txtAccount[1], 1);
    top->addLayout(account, 0, 2, 1, 4);
    top->addWidget(label2, 1, 1);
    top->addWidget(dtpStartDate, 1, 2);
    top->addWidget(Label4, 1, 3);
    top->addWidget(dtpEndDate, 1, 4);
    top->addWidget(chkExcludeDate, 1, 5);
    top->addWidget(fraPatientType, 2, 0, 1, 3);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(chkHMOFormat);
    boxes->addWidget(chkDoctor);
    boxes->addStretch();
    boxes->addWidget(cmdSearchPatients);
    top->addLayout(boxes, 2, 3, 1, 3);
    top->setColumnStretch(5, 1);

    auto* lists = new QHBoxLayout;
    lists->addWidget(patientsFrame, 1);
    lists->addLayout(moves);
    lists->addWidget(includedFrame, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblBufferMsg, 1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraBegBal);
    layout->addWidget(fraRemarks);
    layout->addLayout(lists, 1);
    layout->addWidget(frmAdjustment);
    layout->addLayout(buttons);
    resize(1150, 650);

    KeyRules rules;
    rules.enterMovesOn = true;
    rules.refuseApostrophe = true;
    rules.upperCase = true;
    rules.esc = EscLeaves::ByLeavingButton;
    InstallKeyFilter(this, rules);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtAccount[0], [this] { return txtAccount_Validate(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(txtAccount[0], true); });
    connect(optCompany, &QRadioButton::toggled, this, [this](bool on) { if (on) modeChosen(); });
    connect(optClass, &QRadioButton::toggled, this, [this](bool on) { if (on) modeChosen(); });
    for (int i = 0; i < 3; ++i)
        connect(optPatientType[size_t(i)], &QRadioButton::clicked, this, [this, i] { patientTypeClicked(i); });
    connect(chkHMOFormat, &QCheckBox::clicked, this, [this] { hmoFormatClicked(); });
    connect(cmdSearchPatients, &QPushButton::clicked, this, [this] { cmdSearchPatients_Click(); });
    connect(grdPatients, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!vb::Trim(cellText(grdPatients, currentRow(grdPatients), 2)).isEmpty()) cmdOptions_Click(0);
    });
    connect(grdIncludedPatients, &QTableWidget::cellDoubleClicked, this, [this] { cmdOptions_Click(2); });
    connect(ToolbarButton1, &QPushButton::clicked, frmAdjustment, &QWidget::hide);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

void frmInvoicing::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShowing(event, m_loaded)) LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmInvoicing::done(int result) {
    m_checks->setSuspended(true);
    m_loaded = false;
    QDialog::done(result);
}

void frmInvoicing::Form_Load() {
    m_patientType = QStringLiteral("I");
    const QDate today = ServerToday();
    dtpStartDate->setDate(today.addDays(1 - today.day()));
    dtpEndDate->setDate(today);
    dtpBalDate->setDate(vb::Date());

    // Each opening starts as a fresh window would.
    optCompany->setChecked(true);
    Label1->setText(QStringLiteral("Company"));
    txtAccount[0]->clear();
    txtAccount[1]->clear();
    optPatientType[0]->setChecked(true);
    optPatientType[2]->setEnabled(true);
    chkHMOFormat->setChecked(false);
    chkDoctor->setChecked(false);
    txtBegBalance->clear();
    txtRemarks->clear();
    frmAdjustment->hide();
    lblBufferMsg->hide();

    chkHMOFormat->setVisible(gClientName == QLatin1String("ZEPT"));
    fraBegBal->setVisible(gClientName == QLatin1String("JLU"));
    chkDoctor->setVisible(gClientName == QLatin1String("YQRT"));
    fraRemarks->setVisible(gClientName == QLatin1String("RVW"));
    const bool tobex = gClientName == QLatin1String("TOBEX");
    optPatientType[2]->setVisible(!tobex);
    chkExcludeDate->setChecked(tobex);

    Init_Patients();
    Init_IncludedPatients();
    Init_Adjustment();
    grdPatients->setEnabled(false);
    txtAccount[0]->setFocus(Qt::OtherFocusReason);
}

void frmInvoicing::Init_Patients() { setUpList(grdPatients, kPatientWidths, kPatientHeadings); }

void frmInvoicing::Init_IncludedPatients() { setUpList(grdIncludedPatients, kPatientWidths, kPatientHeadings); }

void frmInvoicing::Init_Adjustment() { setUpList(grdAdjustment, kAdjustmentWidths, kAdjustmentHeadings); }

void frmInvoicing::ClearForm() {
    Init_Patients();
    grdPatients->setEnabled(false);
    Init_IncludedPatients();
    txtAccount[1]->clear();
    txtAccount[0]->clear();
    if (txtAccount[0]->isEnabled()) txtAccount[0]->setFocus(Qt::OtherFocusReason);
    if (!fraRemarks->isHidden()) txtRemarks->clear();
}

bool frmInvoicing::guarded(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return false;
    }
}

void frmInvoicing::ShowIncludedTotal() {
    if (m_holdTotal) return;
    int count = 0;
    Currency total;
    for (int r = 0; r < grdIncludedPatients->rowCount(); ++r) {
        if (!holdsAdmission(grdIncludedPatients, r)) continue;
        ++count;
        total += ToCurrency(cellText(grdIncludedPatients, r, 4));
    }
    lblIncludedTotal->setText(QStringLiteral("Patients: %1     Total: %2").arg(count).arg(vb::Format(total, QStringLiteral("#,##0.00"))));
}

bool frmInvoicing::AccountChosen() {
    if (!vb::Trim(txtAccount[0]->text()).isEmpty()) return true;
    ui().MsgBox(optClass->isChecked() ? QStringLiteral("Please choose the business class first.") : QStringLiteral("Please choose the company first."),
                vbInformation);
    txtAccount[0]->setFocus();
    return false;
}

bool frmInvoicing::txtAccount_Validate() {
    // An empty box opens the look-up with an empty search text, as any other text does.
    return CheckAccountCode(txtAccount[0], txtAccount[1], optClass->isChecked() ? AccountLookUp::BusinessClass : AccountLookUp::Company);
}

void frmInvoicing::modeChosen() {
    txtAccount[0]->clear();
    txtAccount[1]->clear();
    const bool company = optCompany->isChecked();
    Label1->setText(company ? QStringLiteral("Company") : QStringLiteral("Class"));
    if (gClientName == QLatin1String("ZEPT")) chkHMOFormat->setVisible(company);
}

void frmInvoicing::patientTypeClicked(int index) {
    if (index == 2) m_patientType = QStringLiteral("A");
    else m_patientType = optPatientType[0]->isChecked() ? QStringLiteral("I") : QStringLiteral("O");
}

void frmInvoicing::hmoFormatClicked() {
    if (chkHMOFormat->isChecked()) {
        optPatientType[2]->setEnabled(false);
        if (optPatientType[2]->isChecked()) {
            optPatientType[1]->setChecked(true);
            patientTypeClicked(1);
        }
    } else {
        optPatientType[2]->setEnabled(true);
    }
}

void frmInvoicing::cmdSearchPatients_Click() {
    if (!AccountChosen()) return;
    Init_Patients();
    Init_IncludedPatients();
    guarded([this] { LoadPatients(); });
}

void frmInvoicing::LoadPatients() {
    HourglassGuard hourglass;
    const bool classMode = optClass->isChecked();
    const QString code = txtAccount[0]->text();
    const auto quoted = [](const QString& text) { return u'\'' + EscapeQuotes(text) + u'\''; };
    const QString sql = "Billing..sp_VELK_LoadPatientsPerAccountNum_New " + quoted(classMode ? QString() : code) + ", " +
                        quoted(m_patientType) + ", " + quoted(dtpStartDate->date().toString(QStringLiteral("MM/dd/yyyy"))) + ", " +
                        quoted(dtpEndDate->date().toString(QStringLiteral("MM/dd/yyyy"))) + ", " +
                        quoted(classMode ? code : QString()) + ", " + quoted(chkExcludeDate->isChecked() ? "1" : "0");
    Recordset rs = SQLConnection()->Execute(sql);
    grdPatients->clearContents();
    if (!rs.Eof()) {
        grdPatients->setEnabled(true);
        grdPatients->setUpdatesEnabled(false);
        SetDataSource(grdPatients, rs);
        // The rows stand under the lists' own headings, the amounts in the display form.
        for (size_t c = 0; c < std::size(kPatientHeadings); ++c)
            grdPatients->setHorizontalHeaderItem(int(c), new QTableWidgetItem(QString::fromLatin1(kPatientHeadings[c])));
        const auto& rows = rs.Rows();
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].size() > 3) setCell(grdPatients, r, 4, vb::Format(rows[r][3], QStringLiteral("#,##0.00")));
        grdPatients->setColumnHidden(0, true);
        grdPatients->setUpdatesEnabled(true);
        grdPatients->setCurrentCell(0, 1);
        grdPatients->setFocus(Qt::OtherFocusReason);
    } else {
        ui().setHourglass(false);
        ui().MsgBox(QStringLiteral("No patient found!"), vbInformation);
        grdPatients->setEnabled(false);
    }
    rs.Close();
}

bool frmInvoicing::HasLateCharges(const QString& admissionNumber) { return !LateAdmissions({admissionNumber}).isEmpty(); }

QSet<QString> frmInvoicing::LateAdmissions(const QStringList& admissionNumbers) {
    QSet<QString> late;
    if (admissionNumbers.isEmpty()) return late;
    // One query for the whole list: a list of thousands checked one admission at a time
    // cost four times what listing them did. What a late line is, the server's view says.
    QStringList quoted;
    quoted.reserve(admissionNumbers.size());
    for (const QString& number : admissionNumbers) quoted << u'\'' + EscapeQuotes(number) + u'\'';
    Recordset rs = SQLConnection()->Execute("SELECT DISTINCT IDNum FROM Billing..vwVelkLateLines WHERE IDNum IN (" +
                                            quoted.join(u',') + ")");
    // The server compares numbers without case and trailing blanks: the numbers given are
    // answered in the form they were given.
    const auto key = [](const QString& number) { return vb::RTrim(number).toUpper(); };
    QSet<QString> found;
    for (const auto& row : rs.Rows())
        if (!row.isEmpty()) found.insert(key(row[0].toString()));
    rs.Close();
    for (const QString& number : admissionNumbers)
        if (found.contains(key(number))) late.insert(number);
    return late;
}

void frmInvoicing::movePatient(QTableWidget* from, QTableWidget* to) {
    const int source = currentRow(from);
    if (holdsAdmission(to, currentRow(to))) to->setRowCount(to->rowCount() + 1);
    const int target = to->rowCount() - 1;
    for (int c = 1; c <= 6; ++c) setCell(to, target, c, cellText(from, source, c));
    // The list the patient goes to shows his name and figures whole, as the one he left;
    // a move of all of them measures the list once, when the rows are in.
    if (!m_holdTotal) FitColumnsToContent(to);
    if (from->rowCount() == 1) {
        setUpList(from, kPatientWidths, kPatientHeadings);
    } else {
        from->removeRow(source);
        if (from->currentRow() < 0) from->setCurrentCell(std::min(source, from->rowCount() - 1), 1);
    }
}

bool frmInvoicing::addSelected() {
    const int row = grdPatients->currentRow();
    if (row < 0 || !holdsAdmission(grdPatients, row)) return true;
    if (HasLateCharges(cellText(grdPatients, row, 2))) {
        ui().MsgBox(lateChargesRefusal(cellText(grdPatients, row, 2)), vbCritical, kImportant);
        return false;
    }
    movePatient(grdPatients, grdIncludedPatients);
    return true;
}

bool frmInvoicing::addAll() {
    frmAdjustment->hide();
    // The recompute list is set up afresh, so that no finding of an earlier check stays
    // below this one's.
    Init_Adjustment();
    int found = 0;
    const int rows = grdPatients->rowCount();
    QStringList listed;
    for (int r = 0; r < rows; ++r)
        if (holdsAdmission(grdPatients, r)) listed << cellText(grdPatients, r, 2);
    const QSet<QString> late = LateAdmissions(listed);
    for (int r = 0; r < rows && !late.isEmpty(); ++r) {
        const QString admission = cellText(grdPatients, r, 2);
        if (admission.isEmpty() || !late.contains(admission)) continue;
        ++found;
        frmAdjustment->show();
        if (grdAdjustment->rowCount() < found) grdAdjustment->setRowCount(found);
        setCell(grdAdjustment, found - 1, 1, cellText(grdPatients, r, 1));
        setCell(grdAdjustment, found - 1, 2, admission);
    }
    if (found > 0) {
        ui().MsgBox(lateChargesRefusal(QString()), vbInformation, kImportant);
        return false;
    }
    moveAll(grdPatients, grdIncludedPatients);
    return true;
}

void frmInvoicing::moveAll(QTableWidget* from, QTableWidget* to) {
    // Every moved cell would sum the included list again, and every moved patient measure
    // it again: a month of thousands of patients took seconds. Both are done once, after.
    struct Hold {
        frmInvoicing* w;
        QTableWidget* from;
        QTableWidget* to;
        Hold(frmInvoicing* w_, QTableWidget* f, QTableWidget* t) : w(w_), from(f), to(t) {
            w->m_holdTotal = true;
            from->setUpdatesEnabled(false);
            to->setUpdatesEnabled(false);
        }
        ~Hold() {
            w->m_holdTotal = false;
            FitColumnsToContent(to);
            from->setUpdatesEnabled(true);
            to->setUpdatesEnabled(true);
            w->ShowIncludedTotal();
        }
    } hold(this, from, to);
    // The patients go in the order that moving the current one again and again takes them:
    // from the current row down, then up from the row above it, as long as a row holds an
    // admission. They are written in one go and leave their list in one removal: a row
    // taken out at a time cost as much as the rest of the list each time.
    const int rows = from->rowCount();
    const int first = currentRow(from);
    std::vector<int> order;
    order.reserve(size_t(std::max(rows, 0)));
    for (int r = first; r < rows; ++r) order.push_back(r);
    for (int r = first - 1; r >= 0; --r) order.push_back(r);
    int moved = 0;
    while (moved < int(order.size()) && holdsAdmission(from, order[size_t(moved)])) ++moved;
    if (moved == 0) return;
    // The first fills the empty row of a list that holds no patient yet.
    const int start = holdsAdmission(to, currentRow(to)) ? to->rowCount() : to->rowCount() - 1;
    to->setRowCount(start + moved);
    for (int i = 0; i < moved; ++i)
        for (int c = 1; c <= 6; ++c) setCell(to, start + i, c, cellText(from, order[size_t(i)], c));
    if (moved == rows) {
        setUpList(from, kPatientWidths, kPatientHeadings);
        return;
    }
    // What moved is one block of rows: the current one and those below it, and as many above.
    const int lowest = std::min(first, order[size_t(moved - 1)]);
    const int stoppedAt = order[size_t(moved)];
    from->model()->removeRows(lowest, moved);
    from->setCurrentCell(stoppedAt < lowest ? stoppedAt : stoppedAt - moved, 1);
}

void frmInvoicing::cmdOptions_Click(int index) {
    lblBufferMsg->show();
    cmdOptions[size_t(index)]->setEnabled(false);
    for (int i = 1; i <= 3; ++i) cmdOptions[size_t(i)]->setEnabled(false);
    guarded([this, index] {
        switch (index) {
        case 0: addSelected(); break;
        case 1: addAll(); break;
        case 2:
            if (grdIncludedPatients->currentRow() >= 0 && holdsAdmission(grdIncludedPatients, grdIncludedPatients->currentRow()))
                movePatient(grdIncludedPatients, grdPatients);
            break;
        case 3: moveAll(grdIncludedPatients, grdPatients); break;
        default: break;
        }
    });
    lblBufferMsg->hide();
    cmdOptions[size_t(index)]->setEnabled(true);
    for (int i = 1; i <= 3; ++i) cmdOptions[size_t(i)]->setEnabled(true);
}

TransmittalInput frmInvoicing::CurrentInput() const {
    TransmittalInput in;
    in.site = gClientName;
    in.classMode = optClass->isChecked();
    in.patientOption = optPatientType[1]->isChecked() ? 1 : optPatientType[2]->isChecked() ? 2 : 0;
    in.patientType = m_patientType;
    in.accountCode = vb::Trim(txtAccount[0]->text());
    in.accountName = txtAccount[1]->text();
    in.hmoFormat = chkHMOFormat->isChecked();
    in.includePF = chkDoctor->isChecked();
    in.begBalanceShown = !fraBegBal->isHidden();
    in.begBalanceText = txtBegBalance->text();
    in.balanceDate = dtpBalDate->date();
    in.remarksShown = !fraRemarks->isHidden();
    in.remarks = txtRemarks->text();
    for (int r = 0; r < grdIncludedPatients->rowCount(); ++r)
        if (holdsAdmission(grdIncludedPatients, r))
            in.lines << TransmittalLine{cellText(grdIncludedPatients, r, 2), cellText(grdIncludedPatients, r, 4),
                                        cellText(grdIncludedPatients, r, 5)};
    if (gCurrentUser) {
        in.sender = gCurrentUser->employeename();
        in.senderCode = gCurrentUser->employeecode();
    }
    return in;
}

void frmInvoicing::cmdSave_Click() {
    if (!AccountChosen()) return;
    if (!NumberBoxesAccept(this)) return;
    const TransmittalInput in = CurrentInput();
    // An empty list would take a number and write a master without lines.
    if (in.lines.isEmpty()) {
        ui().MsgBox(QStringLiteral("Please add the patients to be included first."), vbInformation);
        return;
    }
    // A transmittal bills the account what it owes: a list whose patients are in credit, or
    // owe nothing, in all would be sent out as a bill of nothing or of a negative sum.
    Currency total;
    for (const TransmittalLine& line : in.lines) total += ToCurrency(line.amount);
    if (total <= Currency()) {
        ui().MsgBox("The total of the included patients is " + vb::Format(total, QStringLiteral("#,##0.00")) +
                        ". A transmittal bills what is owed: its total must be above zero.",
                    vbInformation, kImportant);
        return;
    }
    QString late;
    if (!guarded([&] {
            QStringList included;
            for (const TransmittalLine& line : in.lines) included << line.admission;
            const QSet<QString> found = LateAdmissions(included);
            for (const TransmittalLine& line : in.lines)
                if (found.contains(line.admission)) {
                    late = line.admission;
                    return;
                }
        }))
        return;
    if (!late.isEmpty()) {
        ui().MsgBox(lateChargesRefusal(late), vbCritical, kImportant);
        return;
    }

    // The number, the lines, the master and the side records stand or fall together: a
    // failure leaves no number taken and no half transmittal, and the lists as they were.
    TransmittalAccount account;
    QString bsNum;
    const bool written = guarded([&] {
        HourglassGuard hourglass;
        ConnectionPtr connection = SQLConnection();
        connection->BeginTrans();
        try {
            Recordset rs = connection->Execute(AccountNameStatement(in.accountCode));
            account = AccountOfLookUp(rs);
            rs.Close();
            bsNum = in.site == QLatin1String("TOBEX") ? GetNewBSNumByType(TransmittalSeries(in)) : GetNewBSNum();
            if (bsNum.isEmpty()) throw DbError(QStringLiteral("There is no billing statement number to give: the counter table is empty."));
            for (const QString& statement : TransmittalStatements(in, bsNum, account)) connection->Execute(statement);
            connection->CommitTrans();
        } catch (...) {
            RollbackFailedSave(*connection);
            throw;
        }
    });
    if (!written) return;
    printTransmittal(in, account, bsNum);
}

void frmInvoicing::printTransmittal(const TransmittalInput& in, const TransmittalAccount& account, const QString& bsNum) {
    const QString file = gReportFolder + TransmittalReportFile(ChooseTransmittalReport(in));
    const auto reportFailed = [&bsNum](const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e) + "\r\n\r\nTransmittal " + bsNum + " was saved; print it from Transmittal > Reprint.", vbCritical);
    };
    bool opened = false;
    try {
        HourglassGuard hourglass;
        LoadHeadInfo();
        TransmittalPrint print{bsNum, gCurrentUser ? gCurrentUser->employeename() : QString(), gCollectionHead, gAddress1, vb::Date()};
        OpenReportFile(file, TransmittalReportValues(in, account, print));
        opened = true;
    } catch (const std::exception& e) {
        reportFailed(e);
    }
    ClearForm();
    if (!opened) return;
    try {
        if (in.site == QLatin1String("QTN")) OfferDocumentsFolderExport(file);
        ShowReport(false, QStringLiteral("Billing Statement"), false, true);
    } catch (const std::exception& e) {
        reportFailed(e);
    }
}

namespace {

void showInvoicing(const QString& patientType) {
    frmInvoicing& window = frmInvoicing::instance();
    if (!patientType.isEmpty()) window.PatientType(patientType);
    ui().showModal(&window);
}

}  // namespace

void mnuInvoicingNew_Click() { showInvoicing(QString()); }
void mnuInvoicingIn_Click() { showInvoicing(QStringLiteral("I")); }
void mnuInvoicingOut_Click() { showInvoicing(QStringLiteral("O")); }
void mnuInvoicingAll_Click() { showInvoicing(QStringLiteral("A")); }

}  // namespace ar
