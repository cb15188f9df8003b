/*
 * Charges interest on unpaid bills through two windows. frmUnpaidBill takes an account, a
 * discharge period and a rate, sends them to the database under the user's employee code, and
 * opens frmInterest. That window loads the bills by the same employee code and the rate, lists
 * them in a grid, and either posts the rows marked Y in one transaction or prints the list. Rate,
 * account and dates must be set on frmInterest before it is shown, because its first showing loads
 * the grid.
 */
#include "billing/frmInterest.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "billing/AccountCodeCheck.h"
#include "platform/db/FailedSave.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "reports/ReportWindowKit.h"
#include "shell/ModDates.h"
#include "shell/Globals.h"
#include "shell/GridColumns.h"
#include "shell/ModAccounts.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "shell/ModKeys.h"
#include "shell/NumberBox.h"
#include "shell/ReportOutput.h"
#include "shell/ctlGrid.h"
#include "shell/ModErrors.h"
#include "shell/modStartup.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace ar {

namespace {
// The highest interest rate, in per cent of a balance.
constexpr int kMaximumRate = 100;
}  // namespace

namespace {

// Fifteen significant digits keep a typed rate as typed, 2.1 and not 2.1000000000000001. The
// decimal mark is a point whatever the workstation's locale, as SQL needs.
QString plain(double value) { return QString::number(value, 'g', 15); }

// The rate typed, without the percent sign a clerk may type after it ("2.5%" is 2.5); the
// rest is judged by the number rule.
QString rateText(const QString& typed) {
    QString text = typed.trimmed();
    // Takes off one sign only: "2.5%%" becomes "2.5%", and what remains is left to the number
    // rule.
    if (text.endsWith(u'%')) text.chop(1);
    return text;
}

// These values index the two arrays below, so all three must change together. Column 0 has no
// name, no width and an empty heading; ColCount is 7 and includes it.
enum Column { ColHospNum = 1, ColAdmission, ColName, ColBalance, ColInterest, ColInclude, ColCount };
constexpr int kWidths[] = {0, 1500, 1500, 4500, 1500, 1500, 1200};
const char* const kHeadings[] = {"", "Hosp. #", "Adm. #", "Patient Name", "Balance", "Interest", "INCLUDE?"};

}  // namespace

// The end date is stretched to the close of its day: 03/31/2024 is sent as '03/31/2024
// 23:59:59.99', so a discharge on the afternoon of the 31st still falls within the range. Both
// dates are expected as MM/dd/yyyy text.
QString InsertUnpaidBillsStatement(const QString& account, const QString& employeeCode, const QString& start, const QString& end) {
    return "Billing..VELK_InsertUnpaidBills '" + EscapeQuotes(vb::LTrim(account)) + "', '" + EscapeQuotes(employeeCode) + "', '" + start +
           "', '" + end + " 23:59:59.99'";
}

// The employee code must be the one given to the insert statement, since nothing else here says
// whose bills to load.
QString LoadUnpaidBillsStatement(const QString& employeeCode, double rate) {
    return "BILLING..VELK_LoadUnpaidBills '" + EscapeQuotes(employeeCode) + "', " + plain(rate);
}

QString ChargeInterestStatement(const QString& hospNum, const QString& admission, const Currency& interest, const QString& employeeCode,
                                const QString& chargeDate, double rate, const Currency& balance) {
    return "BILLING..VELK_ChargeInterestUnpaid '" + EscapeQuotes(hospNum) + "', '" + EscapeQuotes(admission) + "' , " +
           vb::CStr(interest) + ", '" + EscapeQuotes(employeeCode) + "', '" + chargeDate + "', " + plain(rate) + ", " + vb::CStr(balance);
}

// ---------------------------------------------------------------------------------------
// Interest Charging

frmInterest::frmInterest() {
    setObjectName(QStringLiteral("frmInterest"));
    setWindowTitle(QStringLiteral("Interest Charging"));
    auto* frame = new QGroupBox(QStringLiteral("Patients With Balances"));
    grdCharges = new ctlGrid(frame);
    grdCharges->setObjectName(QStringLiteral("grdCharges"));
    (new QVBoxLayout(frame))->addWidget(grdCharges);
    dtpDate = NewDatePicker(this, QStringLiteral("dtpDate"));
    fltAssess = new QPushButton(QStringLiteral("Charge Interest"));
    fltAssess->setObjectName(QStringLiteral("fltAssess"));
    cmdPrint = new QPushButton(QStringLiteral("Print List"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    // With auto-default on, pressing Enter elsewhere in the dialog could click one of these
    // buttons and post the charges or print.
    for (QPushButton* b : {fltAssess, cmdPrint}) b->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Interest Period")));
    bottom->addWidget(dtpDate);
    bottom->addStretch();
    bottom->addWidget(fltAssess);
    bottom->addWidget(cmdPrint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(bottom);
    resize(900, 500);
    // A row is charged on "Y" only: any other text would leave it out without a word.
    connect(grdCharges, &ctlGrid::ValidateEntry, this, [this](bool& cancel) {
        if (grdCharges->Col() != ColInclude) return;
        const QString entry = vb::Trim(grdCharges->TextEntry()).toUpper();
        if (entry.isEmpty() || entry == QLatin1String("Y") || entry == QLatin1String("N")) return;
        ui().MsgBox(QStringLiteral("INCLUDE? takes Y (charge the interest) or N (leave it out)."), vbInformation);
        // The flag is a reference belonging to the sender of the signal. The direct connection
        // sets it before the signal returns; a queued one would be too late to stop the entry.
        cancel = true;
    }, Qt::DirectConnection);
    connect(fltAssess, &QPushButton::clicked, this, [this] { fltAssess_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
}

void frmInterest::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    dtpDate->setDate(vb::Date());
    // The grid needs its columns and its blank first row before the load writes into it. A load
    // that fails is reported and leaves the window open.
    InitializeGrid();
    try {
        LoadInterest();
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    // The loaded columns fit their values: the window widens to show them all, so the list
    // opens on its first column instead of scrolled to the one being edited.
    const int before = width();
    WidenWindowForColumns(grdCharges->grdGrid);
    if (layout()) layout()->activate();  // the window takes the list's width now, not later
    // Half of the growth goes to the left: widening from 900 to 1100 moves the window 100 pixels
    // left.
    if (width() > before) move(x() - (width() - before) / 2, y());  // keeps its centre
    grdCharges->grdGrid->horizontalScrollBar()->setValue(0);
}

// Without a signed-in user the code is empty. The unpaid-bills window falls back the same way, so
// its insert and the load here carry the same key.
QString frmInterest::employeeCode() const { return gCurrentUser ? gCurrentUser->employeecode() : QString(); }

// Shrinking to the heading row drops the old data; growing back to 2 gives one data row, which is
// then emptied cell by cell.
void frmInterest::ClearGridCharges() {
    grdCharges->SetRows(1);
    grdCharges->SetCols(ColCount);
    grdCharges->SetRows(2);
    for (int c = 0; c < ColCount; ++c) grdCharges->SetText(1, c, QString());
}

void frmInterest::InitializeGrid() {
    ClearGridCharges();
    for (int c = 0; c < ColCount; ++c) {
        grdCharges->SetText(0, c, QString::fromLatin1(kHeadings[c]));
        grdCharges->SetColWidth(c, kWidths[c]);
        // Only INCLUDE? can be typed in, so the amounts posted later stay as they were loaded.
        grdCharges->SetColumnLock(c, c != ColInclude);
    }
    grdCharges->SetColumnFilter(ColInclude, ctlGrid::FilterUpperCase);
    grdCharges->SetColumnMaxLength(ColInclude, 1);
    grdCharges->SetRow(1);
    grdCharges->SetCol(ColInclude);
}

void frmInterest::LoadInterest() {
    Recordset rs = SQLConnection()->Execute(LoadUnpaidBillsStatement(employeeCode(), m_interest));
    const auto text = [&rs](const char* column) {
        const QVariant v = rs.Fields(QString::fromLatin1(column));
        return v.isValid() && !v.isNull() ? vb::CStr(v) : QString();
    };
    int row = 1;
    while (!rs.Eof()) {
        // Keeps a blank row below the data: the first bill grows the grid from 2 rows to 3, the
        // second to 4. Even marked Y, that row is not charged, because it has no admission.
        if (row >= grdCharges->Rows() - 1) grdCharges->SetRows(row + 2);
        grdCharges->SetText(row, ColHospNum, text("HospNum"));
        grdCharges->SetText(row, ColAdmission, text("IDNum"));
        grdCharges->SetText(row, ColName, text("PxName"));
        grdCharges->SetText(row, ColBalance, vb::FormatNumber(rs.Fields(QStringLiteral("Amount"))));
        // Posting reads the interest and the balance back from these cells, so their format must
        // stay one that ToCurrency can read.
        grdCharges->SetText(row, ColInterest, vb::FormatNumber(rs.Fields(QStringLiteral("Interest"))));
        grdCharges->SetText(row, ColInclude, text("Include"));
        ++row;
        rs.MoveNext();
    }
    rs.Close();
}

// Returns true only when charges were committed, and closes the window then. The other outcomes
// leave it open, so the marks or the date can be changed and the charge tried again.
bool frmInterest::fltAssess_Click() {
    // The charges stand or fall together: a failing one leaves none posted.
    ConnectionPtr connection = SQLConnection();
    const QString chargeDate = dtpDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    if (!FarDateConfirmed(dtpDate->date(), QStringLiteral("The charge date"))) return false;
    if (m_interest <= 0) {
        ui().MsgBox(QStringLiteral("The Interest Rate must be above zero."), vbInformation, QStringLiteral("IMPORTANT"));
        return false;
    }
    int charged = 0;
    try {
        HourglassGuard hourglass;
        connection->BeginTrans();
        try {
            // Every charge within money's range on the ledger it goes to, before any is posted.
            MoneyFigures figures;
            // This pass posts nothing. Its tests for skipping a row must match those of the
            // posting pass below, or a charge could be posted that was never checked against the
            // range.
            for (int row = 1; row < grdCharges->Rows(); ++row) {
                if (vb::Trim(grdCharges->GetText(row, ColInclude)) != QLatin1String("Y")) continue;
                const Currency interest = ToCurrency(grdCharges->GetText(row, ColInterest));
                const QString admission = grdCharges->GetText(row, ColAdmission);
                if (interest <= Currency() || admission.isEmpty()) continue;
                figures.Figure("The balance of admission " + vb::Trim(admission) + " with its interest",
                               {ToCurrency(grdCharges->GetText(row, ColBalance)), interest});
                figures.Posting(admission, interest);
            }
            const QString beyond = figures.Refusal(*connection);
            // Thrown inside the transaction, the refusal takes the same road as a failed
            // statement: rollback first, then the message that no interest was charged.
            if (!beyond.isEmpty()) throw std::runtime_error(beyond.toStdString());
            for (int row = 1; row < grdCharges->Rows(); ++row) {
                if (vb::Trim(grdCharges->GetText(row, ColInclude)) != QLatin1String("Y")) continue;
                // The figures as shown are the ones posted.
                // Exact, as money holds them: through a double a large balance's centavos change.
                const Currency interest = ToCurrency(grdCharges->GetText(row, ColInterest));
                const Currency balance = ToCurrency(grdCharges->GetText(row, ColBalance));
                const QString admission = grdCharges->GetText(row, ColAdmission);
                if (interest <= Currency() || admission.isEmpty()) continue;
                connection->Execute(ChargeInterestStatement(grdCharges->GetText(row, ColHospNum), admission, interest, employeeCode(),
                                                            chargeDate, m_interest, balance));
                ++charged;
            }
            // When no row qualified, the transaction still has to be ended, or it would stay open
            // on the connection. The message about it waits until the hourglass is gone.
            if (charged == 0) connection->RollbackTrans();
            else connection->CommitTrans();
        } catch (...) {
            RollbackFailedSave(*connection);
            throw;
        }
    } catch (const std::exception& e) {
        ui().MsgBox(SaveFailureText(e, QStringLiteral("\r\n\r\nNo interest was charged.")), vbCritical);
        return false;
    }
    if (charged == 0) {
        ui().MsgBox(QStringLiteral("There is no patient to charge interest."), vbInformation, QStringLiteral("Information"));
        return false;
    }
    ui().MsgBox(QStringLiteral("Data was successfully saved."), vbInformation, QStringLiteral("Information"));
    accept();
    return true;
}

void frmInterest::cmdPrint_Click() {
    try {
        // The report gets the employee code and the rate, the same two values that filled the
        // grid. Y and N marks typed in the grid are not passed to it. The rate goes in twice, as a
        // number and as text.
        OpenReportFile(gReportFolder + "\\SubjectforInterestCharging.rpt",
                       {employeeCode(), m_interest, gCompany, gAddress1, m_accountNum, m_accountName, m_startDate, m_endDate, plain(m_interest)});
        // Printing the list ends the dialogue, as charging does: the list is read from the
        // report, and a charge is a new run of Charge Interest Rate.
        accept();
        ui().setHourglass(false);
        ShowReport(false, QStringLiteral("List of Patients Subject for Interest Charging"), false, true);
    } catch (const std::exception& e) {
        // If opening the report file throws, accept has not run yet, so the window stays open and
        // the list can still be charged.
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
}

// ---------------------------------------------------------------------------------------
// Unpaid Bills

frmUnpaidBill& frmUnpaidBill::instance() {
    return OneWindow<frmUnpaidBill>([] { return new frmUnpaidBill; });
}

frmUnpaidBill* frmUnpaidBill::existing() { return WindowSlot<frmUnpaidBill>().data(); }

frmUnpaidBill::frmUnpaidBill() {
    setObjectName(QStringLiteral("frmUnpaidBill"));
    setWindowTitle(QStringLiteral("Load Patient's with Unpaid Bills"));
    txtAccount[0] = NewLineEdit(this, QStringLiteral("txtAccount_0"));
    txtAccount[1] = NewLookUpResultBox(this, QStringLiteral("txtAccount_1"));
    cmdFind = NewFindButton(QStringLiteral("cmdFind"));
    dtpStartDate = NewDatePicker(this, QStringLiteral("dtpStartDate"));
    dtpEndDate = NewDatePicker(this, QStringLiteral("dtpEndDate"));
    txtRate = NewLineEdit(this, QStringLiteral("txtRate"));
    MakeNumberBox(txtRate, QStringLiteral("Interest Rate"), RateRule(QString::number(kMaximumRate)));
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Account: ")), 0, 0);
    fields->addWidget(txtAccount[0], 0, 1);
    fields->addWidget(cmdFind, 0, 2);
    fields->addWidget(txtAccount[1], 0, 3, 1, 2);
    fields->addWidget(new QLabel(QStringLiteral("Discharge Date: ")), 1, 0);
    fields->addWidget(dtpStartDate, 1, 1);
    fields->addWidget(dtpEndDate, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Interest Rate: ")), 2, 0);
    fields->addWidget(txtRate, 2, 1);
    fields->setColumnStretch(4, 1);
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("optOptions"), {QStringLiteral("&OK    "), QStringLiteral("&Cancel")});
    for (int i = 0; i < 2; ++i) {
        optOptions[size_t(i)] = row[i];
        optOptions[size_t(i)]->setAutoDefault(false);
        connect(optOptions[size_t(i)], &QPushButton::clicked, this, [this, i] { optOptions_Click(i); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    m_checks = new FocusLeaveChecks(this);
    m_checks->add(txtAccount[0], [this] { return txtAccount_Validate(); });
    connect(cmdFind, &QPushButton::clicked, this, [this] { m_checks->find(txtAccount[0], true); });
}

void frmUnpaidBill::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    // The checks are suspended so that filling in the defaults does not set off an account check.
    // The rate of 0 is turned away by OK, so the user has to enter one.
    LoadWithChecksSuspended(m_checks, [this] {
        txtAccount[0]->setText(QStringLiteral("PERSONAL"));
        txtAccount[1]->setText(QStringLiteral("PERSONAL ACCOUNTS"));
        txtRate->setText(QStringLiteral("0"));
        dtpStartDate->setDate(vb::Date());
        dtpEndDate->setDate(vb::Date());
    });
}

void frmUnpaidBill::done(int result) {
    m_checks->setSuspended(true);
    // The same window serves the next run, and clearing the flag makes that showing restore the
    // defaults instead of the last entries. Both accept and reject pass through here.
    m_loaded = false;
    QDialog::done(result);
}

bool frmUnpaidBill::txtAccount_Validate() {
    // PERSONAL, in exactly this spelling, is accepted without a look-up and gets its name filled
    // in here. Any other text goes through the company code check.
    if (txtAccount[0]->text() == QLatin1String("PERSONAL")) {
        txtAccount[1]->setText(QStringLiteral("PERSONAL"));
        return true;
    }
    return CheckAccountCode(txtAccount[0], txtAccount[1], AccountLookUp::Company);
}

void frmUnpaidBill::optOptions_Click(int index) {
    if (index == 1) {
        reject();
        return;
    }
    // The rate is the box's whole text, as the clerk sees it, read once by its rule: a rate
    // of nothing is asked for, and any other text the rule refuses is refused in its words,
    // naming the box ("1,2" is no rate, and its leading 1 would be charged to every bill; a
    // rate below zero would post negative charges; more than 100 per cent is no interest).
    const QString typed = rateText(txtRate->text());
    const QString refusal = NumberRefusal(typed, QStringLiteral("Interest Rate"), RateRule(QString::number(kMaximumRate)));
    // Only a zero that the rule accepts gets this plain request. "2.5%" has become "2.5" by now
    // and passes both tests.
    if (refusal.isEmpty() && TypedFigure(typed) == 0) {
        ui().MsgBox(QStringLiteral("Please enter the Interest Rate."), vbInformation, QStringLiteral("IMPORTANT"));
        txtRate->setFocus();
        return;
    }
    if (!refusal.isEmpty()) {
        ui().MsgBox(refusal, vbInformation, QStringLiteral("IMPORTANT"));
        txtRate->setFocus();
        txtRate->selectAll();
        return;
    }
    const double rate = TypedFigure(typed);
    if (vb::Trim(txtAccount[0]->text()).isEmpty()) {
        ui().MsgBox(QStringLiteral("Please enter the Company Account to be generated."), vbInformation, QStringLiteral("IMPORTANT"));
        return;
    }
    // A reversed range finds no discharge: it is said so, not that nobody owes interest.
    if (!DateRangeAccepted(dtpStartDate->date(), dtpEndDate->date(), QStringLiteral("the first discharge date"),
                           QStringLiteral("The last discharge date"))) {
        dtpEndDate->setFocus();
        return;
    }
    const QString start = dtpStartDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    const QString end = dtpEndDate->date().toString(QStringLiteral("MM/dd/yyyy"));
    try {
        HourglassGuard hourglass;
        // Must succeed before the charging window opens, since that window loads its list under
        // the same employee code. After a failure this window stays open with its entries.
        SQLConnection()->Execute(InsertUnpaidBillsStatement(txtAccount[0]->text(), gCurrentUser ? gCurrentUser->employeecode() : QString(),
                                                            start, end));
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return;
    }
    // A new window for each run, living until this function ends. Its values are set before
    // showModal because the first showing already loads the list with the rate.
    frmInterest interest;
    interest.Interest(rate);
    interest.AccountNum(vb::LTrim(txtAccount[0]->text()));
    interest.AccountName(vb::LTrim(txtAccount[1]->text()));
    interest.StartDate(start);
    interest.EndDate(end);
    ui().showModal(&interest);
    // Closes this window however the charging window ended, whether interest was charged, the list
    // printed or the window just closed.
    accept();
}

void mnuChargeInterest_Click() { ui().showModal(&frmUnpaidBill::instance()); }

}  // namespace ar
