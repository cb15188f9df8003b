#include "frmTransactionEntry.h"

#include "frmLoyaltyCardRedeem.h"
#include "frmSpecialProcedures.h"
#include "ChargeEntryKit.h"
#include "ChargeLineGrid.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "lookups/clsMultipleCompany.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "shell/NumberBox.h"
#include "ChargeItemListing.h"
#include "platform/components/Admission.h"
#include "platform/components/PatientClass.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsPatientSearch.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/DatePicker.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ModKeys.h"
#include "shell/ctlGrid.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <stdexcept>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <utility>

namespace ar {

using accounts::InTransaction;

namespace {

QString quoted(const QString& value) { return "'" + EscapeQuotes(value) + "'"; }

QString dateText(const QDateEdit* picker) { return picker->date().toString(QStringLiteral("MM/dd/yyyy")); }

}  // namespace

frmTransactionEntry& frmTransactionEntry::instance() {
    return OneWindow<frmTransactionEntry>([] { return new frmTransactionEntry; });
}

frmTransactionEntry* frmTransactionEntry::existing() { return WindowSlot<frmTransactionEntry>().data(); }

frmTransactionEntry::frmTransactionEntry() {
    setObjectName(QStringLiteral("frmTransactionEntry"));
    setWindowTitle(QStringLiteral("Transaction Entry"));
    auto* layout = new QVBoxLayout(this);

    auto* name = new QGroupBox(QStringLiteral("Patient's Name"), this);
    name->setObjectName(QStringLiteral("fraPatientName"));
    auto* ng = new QGridLayout(name);
    const char* nameLabels[] = {"Last Name", "First Name", "Middle Name"};
    for (int i = 0; i < 3; ++i) {
        txtPatientName[size_t(i)] = NewDisabledLineEdit(name, QStringLiteral("txtPatientName_%1").arg(i));
        AddLabelledField(ng, 0, 2 * i, QString::fromLatin1(nameLabels[i]), txtPatientName[size_t(i)]);
    }
    chkManualOR = new QCheckBox(QStringLiteral("Manual OR?"), name);
    chkManualOR->setObjectName(QStringLiteral("chkManualOR"));
    Frame3 = new QGroupBox(name);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QHBoxLayout(Frame3);
    dtpORDate = NewDatePicker(Frame3, QStringLiteral("dtpORDate"));
    f3->addWidget(new QLabel(QStringLiteral("OR Date:"), Frame3));
    f3->addWidget(dtpORDate);
    ng->addWidget(chkManualOR, 1, 0, 1, 2);
    ng->addWidget(Frame3, 1, 2, 1, 4);
    layout->addWidget(name);

    auto* header = new QGridLayout;
    txtHospNum = NewDisabledLineEdit(this, QStringLiteral("txtHospNum"));
    txtIDNum = NewDisabledLineEdit(this, QStringLiteral("txtIDNum"));
    txtRoom = NewDisabledLineEdit(this, QStringLiteral("txtRoom"));
    txtOriginalRoom = NewLineEdit(this, QStringLiteral("txtOriginalRoom"), 10);
    cmdSearch = NewFindButton(QStringLiteral("cmdSearch"));
    txtAccount[0] = NewLineEdit(this, QStringLiteral("txtAccount_0"), 20);
    cmdSearchAccount = NewFindButton(QStringLiteral("cmdSearchAccount"));
    txtCompanyName = NewDisabledLineEdit(this, QStringLiteral("txtCompanyName"));
    AddLabelledField(header, 0, 0, QStringLiteral("Hosp. #"), txtHospNum);
    AddLabelledField(header, 0, 2, QStringLiteral("Adm. #"), txtIDNum);
    AddLabelledField(header, 0, 4, QStringLiteral("Room #"), txtRoom);
    AddLabelledField(header, 1, 0, QStringLiteral("Orig. Rm."), txtOriginalRoom);
    header->addWidget(cmdSearch, 1, 2);
    AddLabelledField(header, 2, 0, QStringLiteral("Account #"), txtAccount[0]);
    header->addWidget(cmdSearchAccount, 2, 2);
    AddLabelledField(header, 2, 3, QStringLiteral("Account Name"), txtCompanyName, 3);
    layout->addLayout(header);

    auto* disburse = new QHBoxLayout;
    chkARDisburse = new QCheckBox(QStringLiteral("AR Disbursement"), this);
    chkARDisburse->setObjectName(QStringLiteral("chkARDisburse"));
    fraManualOR = new QGroupBox(this);
    fraManualOR->setObjectName(QStringLiteral("fraManualOR"));
    auto* fm = new QHBoxLayout(fraManualOR);
    dtpManualOR = NewDatePicker(fraManualOR, QStringLiteral("dtpManualOR"));
    fm->addWidget(new QLabel(QStringLiteral("Posting Date:"), fraManualOR));
    fm->addWidget(dtpManualOR);
    disburse->addWidget(chkARDisburse);
    disburse->addWidget(fraManualOR);
    disburse->addStretch();
    layout->addLayout(disburse);

    grdRevenueEntry = new ctlGrid(this);
    grdRevenueEntry->setObjectName(QStringLiteral("grdRevenueEntry"));
    txtRevenueEntry = grdRevenueEntry->txtEntry;
    txtRevenueEntry->setObjectName(QStringLiteral("txtRevenueEntry"));
    layout->addWidget(grdRevenueEntry, 1);

    auto* total = new QHBoxLayout;
    total->addStretch();
    txtGross = NewLookUpResultBox(this, QStringLiteral("txtGross"));
    txtGross->setAlignment(Qt::AlignRight);
    total->addWidget(new QLabel(QStringLiteral("Total Amount"), this));
    total->addWidget(txtGross);
    layout->addLayout(total);

    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> options =
        AddButtonRow(buttons, this, QStringLiteral("cmdOptions"),
                     {QStringLiteral("&Save"), QStringLiteral("&Cancel"), QStringLiteral("&Special Procedures"),
                      QStringLiteral("&Delete Doctor"), QStringLiteral("&Posted Charges"), QStringLiteral("Doctor's Points")});
    for (int i = 0; i < int(cmdOptions.size()); ++i) {
        cmdOptions[size_t(i)] = options[i];
        connect(options[i], &QPushButton::clicked, this, [this, i] { cmdOptions_Click(i); });
    }
    layout->addLayout(buttons);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtAccount[0], [this] { return AccountLeft(); });
    m_checks->add(txtOriginalRoom, [this] { return OriginalRoomLeft(); });

    KeyRules rules;
    rules.enterMovesOn = true;
    rules.refuseApostrophe = true;
    rules.upperCase = true;
    rules.esc = EscLeaves::AtOnce;
    InstallKeyFilter(this, rules);
    // Seen before the grid's own handling of the key: the entry is stored by Enter.
    txtRevenueEntry->installEventFilter(this);

    connect(chkARDisburse, &QCheckBox::toggled, this, [this](bool on) {
        fraManualOR->setVisible(on);
        m_lines.ARDisbursementTicked = on;
    });
    connect(chkManualOR, &QCheckBox::toggled, this, [this](bool on) { Frame3->setVisible(on); });
    connect(cmdSearchAccount, &QPushButton::clicked, this, [this] { cmdSearchAccount_Click(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        if (txtOriginalRoom->isVisible()) txtOriginalRoom->setFocus(Qt::OtherFocusReason);
        SendTab(txtOriginalRoom);
    });
    connect(grdRevenueEntry, &ctlGrid::ValidateEntry, this, [this](bool& cancel) { onValidateEntry(cancel); });
    connect(grdRevenueEntry, &ctlGrid::EnterCell, this, [this](bool& cancel) { onEnterCell(cancel); });
    connect(grdRevenueEntry, &ctlGrid::FocusEntry, this, [this] {
        m_engineMove = false;
        m_enterPressed = false;
    });
    connect(grdRevenueEntry, &ctlGrid::AfterValidate, this, [this] { syncGrid(); });

    SetUpGrid();
}

void frmTransactionEntry::ShowModal() {
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
    // Every opening starts typing in the first line's Dept. Code: the grid holds the focus
    // as the window comes up, and its first focus opens the box on its current cell.
    grdRevenueEntry->setFocus(Qt::OtherFocusReason);
    ui().showModal(this);
}

QString frmTransactionEntry::patientType() const { return vb::IsNumeric(m_admissionNumber) ? "I" : "O"; }

void frmTransactionEntry::Form_Load() {
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box != txtRevenueEntry) box->clear();
    txtHospNum->setText(m_hospNum);
    txtIDNum->setText(m_admissionNumber);
    // Each opening starts at today's date, also for the receipt date an earlier opening
    // may have changed.
    dtpManualOR->setDate(vb::Date());
    dtpORDate->setDate(vb::Date());
    chkARDisburse->setChecked(false);
    chkManualOR->setChecked(false);
    chkARDisburse->setText(QStringLiteral("AR Disbursement"));
    chkARDisburse->setVisible(false);
    fraManualOR->setVisible(false);
    chkManualOR->setVisible(gClientName == QLatin1String("QTN"));
    Frame3->setVisible(false);
    m_lines.Correction = vb::UCase(m_formType) == QLatin1String("TRANSACTION CORRECTION ENTRY");
    setWindowTitle(m_lines.Correction ? QStringLiteral("Transaction Correction Entry") : QStringLiteral("Transaction Entry"));
    m_lines.AdmissionNumber = m_admissionNumber;
    m_lines.RateClass.clear();

    m_isAllowManual = false;
    m_redeemed = false;
    if (gClientName == QLatin1String("GVLO")) {
        Recordset rs = SQLConnection()->Execute("Select isnull(isAllowManual,0) as isAllowManual from Patient_Data..tbHospitalInfo");
        m_isAllowManual = !rs.Eof() && accounts::IsSet(rs.Fields("isAllowManual"));
        if (m_isAllowManual) chkARDisburse->setText(QStringLiteral("Manual Transaction"));
    }

    // A correction is worked out from the bill as this opening reads it (its account, the
    // posted lines taken over): the bill's version is read first, so that a change made
    // while it is read counts as made since, and the save is refused over another copy's.
    if (m_lines.Correction) m_version.Read(m_admissionNumber);
    else m_version.Release();
    loadHeader();
    SetUpGrid();
    cmdOptions[5]->setVisible(gIsLoyaltyCard);
    cmdOptions[4]->setVisible(true);
    cmdOptions[2]->setVisible(true);
}

void frmTransactionEntry::loadHeader() {
    bool opened = false;
    if (vb::IsNumeric(m_admissionNumber) && gAdmission) {
        opened = gAdmission->OpenAdmission(m_admissionNumber, m_hospNum);
        if (opened) showInPatient();
    }
    if (!opened && gPatientClass) {
        try {
            opened = gPatientClass->clsoutpatient.OpenOutPatient(m_admissionNumber);
        } catch (const std::exception&) {
            opened = false;
        }
        if (opened) showOutPatient();
    }
    showMasterRecord();
}

void frmTransactionEntry::showInPatient() {
    m_lines.RateClass = ShowAdmissionInHeader(HeaderBoxesOf(*this), *gAdmission, m_hospNum);
    txtCompanyName->setText(gAdmission->Account.Company);
}

void frmTransactionEntry::showOutPatient() {
    const clsOutPatient& visit = gPatientClass->clsoutpatient;
    txtAccount[0]->setText(visit.Account.AccountNumber);
    Recordset company =
        SQLConnection()->Execute("select * from BUILD_FILE..tbCoCompany where AccountNum = " + quoted(txtAccount[0]->text()));
    txtCompanyName->setText(company.Eof() ? QStringLiteral("PERSONAL") : company.Text("Company"));
    txtRoom->setText(QStringLiteral("OPD"));
    txtOriginalRoom->setText(QStringLiteral("OPD"));
    Recordset hmo = SQLConnection()->Execute("Select Billing.dbo.fn_IsHMO(" + quoted(m_admissionNumber) + ") as IsHMO");
    if (hmo.Eof() || gClientName == QLatin1String("JLU")) m_lines.RateClass = QStringLiteral("A");
    else m_lines.RateClass = hmo.Text("IsHMO") == QLatin1String("Y") ? QStringLiteral("C") : QStringLiteral("A");
}

void frmTransactionEntry::showMasterRecord() { ShowMasterRecordInHeader(HeaderBoxesOf(*this), m_hospNum); }

void frmTransactionEntry::SetUpGrid() {
    m_lines.SetUp();
    m_lines.ARDisbursementVisible = m_isAllowManual;
    ctlGrid& grid = *grdRevenueEntry;
    QScopedValueRollback guard(m_syncing, true);
    // Enter runs a column's rule also on an empty cell (a blank doctor's bill, say).
    SetUpChargeGrid(grid, ChargeLineGrid::kLines, ChargeLineGrid::kCols);
    // The columns after Amount lie to the right at the grid's own width: the cursor goes on
    // from Amount to the line's account (column 16), which has to show where it is typed.
    for (int c = colWithItems; c < ChargeLineGrid::kCols; ++c) grid.SetColWidth(c, -1);
    syncGrid();
    syncControls();
}

void frmTransactionEntry::ShowLines() {
    syncGrid();
    syncControls();
}

void frmTransactionEntry::syncGrid() {
    QScopedValueRollback guard(m_syncing, true);
    ShowLinesOnGrid(*grdRevenueEntry, ChargeLineGrid::kLines, ChargeLineGrid::kCols,
                    [this](int r, int c) { return m_lines.Text(r, c); }, m_lines.ColumnLocked.data(), m_lines.ColumnFilter.data());
}

void frmTransactionEntry::syncControls() {
    txtGross->setText(m_lines.Gross);
    cmdOptions[0]->setEnabled(m_lines.SaveEnabled);
    cmdOptions[3]->setEnabled(m_lines.DeleteDoctorEnabled);
    chkARDisburse->setVisible(m_lines.ARDisbursementVisible);
    if (chkARDisburse->isChecked() != m_lines.ARDisbursementTicked) chkARDisburse->setChecked(m_lines.ARDisbursementTicked);
    if (m_lines.ORDate) {
        dtpORDate->setDate(*m_lines.ORDate);
        m_lines.ORDate.reset();
    }
}

void frmTransactionEntry::onEnterCell(bool&) {
    if (m_syncing) return;
    ctlGrid& grid = *grdRevenueEntry;
    const int row = grid.Row();
    const int col = grid.Col();
    if (row < 1 || row > ChargeLineGrid::kLines || col < 1) return;
    if (m_engineMove) {
        m_lines.Row = row;
        m_lines.Col = col;
    } else {
        m_lines.UserMovedTo(row, col);
    }
    m_lines.PlaceEditor();
    if (m_lines.Row != row || m_lines.Col != col) {
        m_engineMove = true;
        QScopedValueRollback guard(m_syncing, true);
        grid.SetRow(m_lines.Row);
        grid.SetCol(m_lines.Col);
    }
    syncGrid();
    syncControls();
}

void frmTransactionEntry::onValidateEntry(bool& cancel) {
    const bool byEnter = std::exchange(m_enterPressed, false);
    ctlGrid& grid = *grdRevenueEntry;
    const int row = grid.Row();
    const int col = grid.Col();
    if (row < 1 || row > ChargeLineGrid::kLines || col < 1) return;
    const QString text = grid.TextEntry();
    // Left by a click with nothing typed: the cell stays as it is. Text typed and left by a
    // click goes through its column's rule as Enter would send it, but for a quantity, which
    // stays as typed: its line's amount is worked out on Enter only.
    if (!byEnter && text == m_lines.Text(row, col)) return;
    m_lines.Row = row;
    m_lines.Col = col;
    if (!byEnter && col == colQuantity) {
        const bool kept = m_lines.QuantityLeft(text);
        syncGrid();
        syncControls();
        grid.SetTextEntry(m_lines.Text(row, col));
        cancel = !kept;
        return;
    }
    ChargeLineGrid::Outcome outcome = ChargeLineGrid::Outcome::Stayed;
    try {
        outcome = m_lines.Enter(text);
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        m_lines.Row = row;
        m_lines.Col = col;
    }
    if (outcome == ChargeLineGrid::Outcome::Stayed) {
        // The editor is placed again on the cell, with what the cell now holds.
        if (col == colQuantity && vb::Trim(m_lines.Text(row, col)).isEmpty()) m_lines.SetText(row, col, QStringLiteral("1"));
        syncGrid();
        syncControls();
        grid.SetTextEntry(m_lines.Text(row, col));
        cancel = true;
        return;
    }
    const int targetRow = m_lines.Row;
    const int targetCol = m_lines.Col;
    m_lines.Row = row;
    m_lines.Col = col;
    syncGrid();
    syncControls();
    grid.SetTextEntry(m_lines.Text(row, col));
    if (!byEnter) return;  // the click decides where the cursor goes
    m_engineMove = true;
    grid.SetNextColumn(targetRow == row ? targetCol : grid.Cols());
}

// ---- check boxes, account and room --------------------------------------------------

// The account name is the one loaded or chosen with "...": a code typed and checked here
// does not rename the account shown.
bool frmTransactionEntry::AccountLeft() { return CompanyCodeLeft(txtAccount[0], nullptr); }

void frmTransactionEntry::cmdSearchAccount_Click() {
    try {
        // The accounts offered are those of the admission in this window.
        if (!IsMultipleAccount(m_admissionNumber)) return;
        clsMultipleCompany companies;
        if (!companies.Validate(txtIDNum->text())) return;
        txtAccount[0]->setText(companies.AccountNum());
        txtCompanyName->setText(companies.Company());
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

bool frmTransactionEntry::OriginalRoomLeft() { return CheckOriginalRoom(txtOriginalRoom); }

// ---- the option buttons -------------------------------------------------------------

void frmTransactionEntry::cmdOptions_Click(int index) {
    switch (index) {
    case 0: save(); break;
    case 1: cancel(); break;
    case 2: specialProcedures(); break;
    case 3: deleteDoctor(); break;
    case 4: postedCharges(); break;
    case 5:
        if (RedeemLoyaltyPoints(QStringLiteral("DL"), {txtIDNum->text(), txtHospNum->text(), txtRoom->text()})) m_redeemed = true;
        // The redemption posts on this bill: the window takes the version it leaves, unless
        // another copy had changed the bill before it.
        m_version.TakeOwnSaves();
        break;
    default: break;
    }
}

void frmTransactionEntry::save() {
    if (!GridFiguresAccepted({grdRevenueEntry})) return;
    if (!CheckLines()) return;
    FinishChargeSave(this, SaveLines());
}

void frmTransactionEntry::cancel() {
    // A saved redemption with no line typed leaves nothing unsaved to ask about.
    if (m_redeemed) {
        bool empty = true;
        for (int r = 1; r <= ChargeLineGrid::kLines && empty; ++r) empty = m_lines.LineEmpty(r);
        if (empty) {
            close();
            return;
        }
    }
    CancelChargeEntry(this, QStringLiteral("Verification"));
}

bool frmTransactionEntry::CheckLines() {
    const auto showLine = [this](int row) {
        grdRevenueEntry->SetRow(row);
        grdRevenueEntry->SetCol(colDeptCode);
        grdRevenueEntry->ShowEntry();
    };
    for (int r = 1; r <= ChargeLineGrid::kLines; ++r) {
        const QString dept = m_lines.Text(r, colDeptCode);
        if (dept.isEmpty()) continue;
        const double amount = CellValue(m_lines.Text(r, colAmount));
        const QString item = m_lines.Text(r, colItemCode);
        if (m_lines.ValidatedDeptCode(r) != vb::Trim(dept) && !vb::Trim(dept).isEmpty()) {
            ui().MsgBox("Please validate the Dept. Code of line " + QString::number(r) + ".", vbExclamation);
            showLine(r);
            return false;
        }
        if (amount == 0 && m_lines.Text(r, colDrCr) != QLatin1String("P")) {
            ui().MsgBox(LineAmountRefusal(r, item, false));
            showLine(r);
            return false;
        }
        if (amount < 0) {
            ui().MsgBox(LineAmountRefusal(r, item, true));
            showLine(r);
            return false;
        }
        if (dept == QLatin1String("FM") &&
            ui().MsgBox(QStringLiteral("Please verify your entry for Account Name before saving. Do you wish to continue?"),
                        vbInformation | vbYesNo, QStringLiteral("Message Alert!")) == vbNo)
            return false;
    }
    return true;
}

int frmTransactionEntry::SaveLines() {
    HourglassGuard hourglass;
    const QString type = patientType();
    const bool correction = m_lines.Correction;
    const QString employee = gEmployeeCode;
    const QString room = vb::Trim(txtOriginalRoom->text());
    const QString accountBox = txtAccount[0]->text();
    const QString receiptDate = chkManualOR->isChecked() ? dateText(dtpORDate) : QString();
    int saved = 0;
    try {
        accounts::InHeldBillTransaction(m_version, [&](Connection& db) {
            // Each line was kept within money's range as it was typed, and the window's
            // total too; what the lines make of the account's ledger is known only here.
            MoneyFigures figures;
            QList<Currency> total;
            for (int r = 1; r <= ChargeLineGrid::kLines; ++r) {
                if (vb::Trim(m_lines.Text(r, colDeptCode)).isEmpty()) continue;
                const auto exact = ExactCellValue(m_lines.Text(r, colAmount));
                if (!exact)
                    throw std::runtime_error(MoneyRangeRefusal("The Amount of line " + QString::number(r)).toStdString());
                const Currency amount = exact.value_or(Currency());
                total << (CountsAsCredit(m_lines.Text(r, colDrCr), m_lines.Text(r, colLGRP)) ? -amount : amount);
                // As it is written: a correction takes its amount off the ledger.
                figures.Posting(m_admissionNumber, correction ? -amount : amount);
            }
            figures.Figure(QStringLiteral("The total of the lines"), total);
            const QString beyond = figures.Refusal(db);
            if (!beyond.isEmpty()) throw std::runtime_error(beyond.toStdString());
            QString slipNumber;
            for (int r = 1; r <= ChargeLineGrid::kLines; ++r) {
                const QString dept = m_lines.Text(r, colDeptCode);
                const QString amountCell = m_lines.Text(r, colAmount);
                const QString drCr = m_lines.Text(r, colDrCr);
                if (vb::Trim(dept).isEmpty()) continue;
                // Exact, as the line shows it: a correction writes every digit of it back negated.
                const Currency value = ExactCellValue(amountCell).value_or(Currency());
                if (value == Currency() && vb::Trim(drCr) != QLatin1String("P")) continue;

                // A correction keeps the reference of the line it takes back, an empty one
                // included, so that it is counted with that line when what is still posted of
                // it is read; only a new line without one takes the save's charge-slip number.
                QString docNum = vb::Trim(m_lines.Text(r, colDocNum));
                if (docNum.isEmpty() && !correction) {
                    if (slipNumber.isEmpty()) slipNumber = GetNextChargeSlipNum(false);
                    docNum = slipNumber;
                }
                QString account;
                const QString lineAccount = m_lines.Text(r, colAccountNum);
                if (correction) account = lineAccount.isEmpty() ? accountBox : lineAccount;
                else if (dept == QLatin1String("CP")) account = lineAccount;
                else account = vb::Trim(accountBox).isEmpty() ? txtHospNum->text() : accountBox;
                const bool disbursement = chkARDisburse->isChecked() && (dept == QLatin1String("FP") || m_isAllowManual);

                const QStringList values{
                    type,
                    m_admissionNumber,
                    m_hospNum,
                    docNum,
                    dept,
                    m_lines.Text(r, colItemCode),
                    // The figures the rule read, never the cells' texts ("1,500" is 1500).
                    FigureArgument(m_lines.Text(r, colQuantity), QStringLiteral("Quantity")),
                    correction ? (-value).toString() : FigureArgument(amountCell, QStringLiteral("Amount")),
                    employee,
                    room,
                    drCr,
                    correction ? m_lines.Text(r, colARAdjustCode) : m_lines.Text(r, colARCode),
                    QString(),
                    account,
                    QString(),
                    QString(),
                    disbursement ? QStringLiteral("AR") : QString(),
                    disbursement ? dateText(dtpManualOR) : QString(),
                    receiptDate,
                };
                // The first line posted moves the bill's version, or refuses the whole save
                // when another copy changed the bill since this window read it.
                if (saved == 0) m_version.Move(db);
                // What is still posted is read again here, inside the save: another
                // correction saved meanwhile, or a line above of this same save, may have
                // taken part of it back since the line was picked.
                if (correction && value > Currency()) {
                    const SlipRemainder left =
                        RemainingOnSlip(db, m_admissionNumber, docNum, dept, m_lines.Text(r, colItemCode));
                    if (Centavos(value) > Centavos(left.amount))
                        throw std::runtime_error("Sorry you are not allowed to cancel more than you have posted!");
                }
                QStringList literals;
                for (const QString& v : values) literals << quoted(v);
                db.Execute("Billing..sp_BILLING_DeleteExistingDiscountDetails " + quoted(m_admissionNumber) + "," + quoted(dept));
                db.Execute("BILLING..sp_VELK_SaveCharges " + literals.join(','));
                ++saved;
            }
            if (saved == 0) return;
            // The receivable keeps the status stored with it, read where it is written.
            const QString status = StoredAccountStatus(db, m_admissionNumber);
            db.Execute("Billing..spVelk_UpdateReceivableInfo " + quoted(m_admissionNumber) + "," + quoted(status) + "," +
                       quoted(employee));
        }, accounts::BillVersionMove::BeforeFirstWrite);
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return -1;
    }
    return saved;
}

void frmTransactionEntry::deleteDoctor() {
    if (ui().MsgBox(QStringLiteral("This action cannot be undone. Are you sure?"), vbCritical | vbYesNo,
                    QStringLiteral("Warning!")) != vbYes)
        return;
    if (DeleteDoctorLines()) ui().MsgBox(QStringLiteral("Medical Transaction(s) has successfully been deleted."));
    else ui().MsgBox(QStringLiteral("No Record was deleted."));
    m_lines.DeleteDoctorEnabled = false;
    ShowLines();
}

bool frmTransactionEntry::DeleteDoctorLines() {
    const QString type = patientType();
    const QString table = type == QLatin1String("I") ? QStringLiteral("BILLING..BillingOthersSOA") : QStringLiteral("BILLING..OPBillingOthersSOA");
    QStringList asked;
    QStringList doctors;
    try {
        // Every question is answered before anything is deleted; each doctor is asked about
        // and deleted once, however many of the lines are theirs.
        for (int r = 1; r <= ChargeLineGrid::kLines; ++r) {
            if (vb::Trim(m_lines.Text(r, colDeptCode)) != QLatin1String("MD")) continue;
            const QString doctor = m_lines.Text(r, colItemCode);
            if (asked.contains(doctor)) continue;
            asked << doctor;
            Recordset paid = [&] {
                HourglassGuard hourglass;
                return SQLConnection()->Execute("SELECT RefNum From " + table + " WHERE IDNUM = " + quoted(m_admissionNumber) +
                                                " AND DrCr = 'P' AND ItemID = " + quoted(doctor) + " AND Lgrp = 'S' ");
            }();
            if (!paid.Eof() &&
                ui().MsgBox("A payment has been made for this doctor with O.R.# " + paid.Text("RefNum") + ". Do you wish to continue?",
                            vbCritical | vbYesNo, QStringLiteral("Warning!")) != vbYes)
                continue;
            doctors << doctor;
        }
        if (doctors.isEmpty()) return false;
        HourglassGuard hourglass;
        InTransaction([&](Connection& db) {
            for (const QString& doctor : doctors)
                db.Execute("BILLING..spBilling_DeleteDoctorTransaction " + quoted(m_admissionNumber) + "," + quoted(doctor) + "," +
                           quoted(type));
        });
    } catch (const std::exception& e) {
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbOKOnly, QStringLiteral("Message"));
        return false;
    }
    // The deleted doctors' lines leave the grid; every other line stays to be saved.
    for (int r = 1; r <= ChargeLineGrid::kLines; ++r)
        if (vb::Trim(m_lines.Text(r, colDeptCode)) == QLatin1String("MD") && doctors.contains(m_lines.Text(r, colItemCode)))
            m_lines.ClearLine(r);
    m_lines.ComputeTotal();
    ShowLines();
    return true;
}

void frmTransactionEntry::specialProcedures() {
    frmSpecialProcedures& window = frmSpecialProcedures::instance();
    window.AdmissionNumber(m_admissionNumber);
    window.ShowModal();
}

void frmTransactionEntry::postedCharges() {
    try {
        if (!gBilling) throw DbError(QStringLiteral("The billing component is not connected."));
        gBilling->clsRevenueCode->ValidatePostedTransactions(patientType(), QString(), m_admissionNumber);
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

QString frmTransactionEntry::NewRefNum() {
    QString number;
    InTransaction([&](Connection& db) {
        db.Execute("BILLING..sp_VELK_GetNewRefNum");
        Recordset rs = db.Execute("Select top 1 isnull(Refnum,0) as RefNum from BILLING..tbVELKLastRefNum");
        if (!rs.Eof()) number = rs.Text("RefNum");
    });
    return number;
}

// ---- keys and closing ---------------------------------------------------------------

bool frmTransactionEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRevenueEntry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) m_enterPressed = true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmTransactionEntry::closeEvent(QCloseEvent* event) {
    // Leaving a box by closing checks nothing; the next opening's load resumes the checks.
    m_checks->setSuspended(true);
    QWidget::closeEvent(event);
}

}  // namespace ar
