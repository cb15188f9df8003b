/*
 * Moves one charge slip to another account in two steps that share m_loadedRefNum and m_stamp.
 * Enter in the reference box looks the slip up and stores both; Save sends them to the server with
 * the new account code. In between, leaving either account box turns the typed code into a
 * company's code and name. Save compares the number on screen with the stored one, so a number
 * edited after the look-up needs Enter again. A successful move empties the boxes and the stored
 * pair, while a failed one leaves them for another try.
 */
#include "frmUpdateStockcardAccountNum.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "accounts/LedgerSupport.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/ModText.h"
#include "shell/clsPatientList.h"
#include "shell/modStartup.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

namespace {
const QString kMessageTitle = QStringLiteral("MESSAGE");
}

frmUpdateStockcardAccountNum& frmUpdateStockcardAccountNum::instance() {
    return OneWindow<frmUpdateStockcardAccountNum>([] { return new frmUpdateStockcardAccountNum; });
}

// Reads the slot without passing a factory, so unlike instance() it gives no way to build the
// window.
frmUpdateStockcardAccountNum* frmUpdateStockcardAccountNum::existing() {
    return WindowSlot<frmUpdateStockcardAccountNum>().data();
}

frmUpdateStockcardAccountNum::frmUpdateStockcardAccountNum() {
    setObjectName(QStringLiteral("frmUpdateStockcardAccountNum"));
    setWindowTitle(QStringLiteral("Update Account Charged in Pharmacy/CSR"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    txtRefNum = NewLineEdit(this, QStringLiteral("txtRefNum"), 20);
    txtCurrentAccount = NewDisabledLineEdit(this, QStringLiteral("txtCurrentAccount"));
    txtCurrentAccountName = NewDisabledLineEdit(this, QStringLiteral("txtCurrentAccountName"));
    AddLabelledField(grid, 0, 0, QStringLiteral("Reference #: "), txtRefNum);
    AddLabelledField(grid, 1, 0, QStringLiteral("Account #: "), txtCurrentAccount);
    AddLabelledField(grid, 2, 0, QStringLiteral("Account Name: "), txtCurrentAccountName, 3);
    txtAccount << NewLineEdit(this, QStringLiteral("txtAccount_0"), 20) << NewLineEdit(this, QStringLiteral("txtAccount_1"));
    // The name is display only: txtAccount_Validate fills or empties it along with the code.
    txtAccount[1]->setReadOnly(true);
    cmdBuild[2] = NewFindButton(QStringLiteral("cmdBuild_2"));
    grid->addWidget(new QLabel(QStringLiteral("New Acct. #"), this), 3, 0);
    grid->addWidget(txtAccount[0], 3, 1);
    grid->addWidget(cmdBuild[2], 3, 2);
    grid->addWidget(txtAccount[1], 4, 1, 1, 3);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    const QList<QPushButton*> row = AddButtonRow(buttons, this, QStringLiteral("cmd"), {QStringLiteral("&Save"), QStringLiteral("&Cancel")});
    cmdOK = row[0];
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = row[1];
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addLayout(buttons);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add({txtAccount[0], txtAccount[1]}, [this] { return txtAccount_Validate(); });
    // Esc closes the window at once, wherever the focus is; no other key is the window's.
    KeyRules keys;
    keys.esc = EscLeaves::AtOnce;
    InstallKeyFilter(this, keys);
    // Without this filter on the box, the focus-in branch of eventFilter would not see its events.
    txtRefNum->installEventFilter(this);

    // Enter is the one look-up trigger wired here. A number typed and left with Tab is not loaded,
    // and cmdOK_Click then refuses it.
    connect(txtRefNum, &QLineEdit::returnPressed, this, [this] { LoadChargeslipAccount(); });
    connect(cmdBuild[2], &QPushButton::clicked, this, [this] { cmdBuild_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void frmUpdateStockcardAccountNum::Show() { ui().showChild(this); }

void frmUpdateStockcardAccountNum::LoadChargeslipAccount() {
    const QString refNum = vb::Trim(txtRefNum->text());
    try {
        Recordset rs = SQLConnection()->Execute("Billing..VELK_Load_ChargeslipAccount '" + EscapeQuotes(refNum) + "'");
        // A miss returns before anything is stored, so the earlier slip's account, number and
        // stamp stay together. Saving under the unmatched number is still refused, because it
        // differs from m_loadedRefNum.
        if (rs.Eof()) {
            ui().MsgBox(QStringLiteral("Chargeslip doesn't exists."), vbInformation, kMessageTitle);
            return;
        }
        txtCurrentAccount->setText(rs.Text("AccountNum"));
        txtCurrentAccountName->setText(rs.Text("AccountName"));
        // The number is kept as it was sent, trimmed, because cmdOK_Click compares it with the
        // trimmed text of the box. It belongs with the stamp below: a stamp from another slip
        // would not describe this one.
        m_loadedRefNum = refNum;
        m_stamp = rs.Text("Stamp");
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error"));
    }
}

void frmUpdateStockcardAccountNum::ClearAll() {
    for (QLineEdit* box : {txtRefNum, txtCurrentAccount, txtCurrentAccountName, txtAccount[0], txtAccount[1]}) box->clear();
    // The stored pair goes with the boxes, so the next save needs a new look-up.
    m_loadedRefNum.clear();
    m_stamp.clear();
}

// Returns true on every path, so an unknown code never holds the focus. It shows as two emptied
// boxes, and cmdOK_Click later stops at the empty code.
bool frmUpdateStockcardAccountNum::txtAccount_Validate() {
    const QString code = txtAccount[0]->text();
    // A hospital number, for a personal account, stays as typed without a look-up.
    if (code.size() > 4 && vb::IsNumeric(code.left(6))) return true;
    // SearchCompany leaves its answer in the search object's own fields, so they are read straight
    // after the call. For example, "100001" has six characters and a numeric start and has already
    // returned above, while "CO0101" is not numeric and comes here, as does any code of four
    // characters or fewer.
    clsSearch& search = *gBilling->clsSearch;
    if (search.SearchCompany(vb::Trim(code))) {
        txtAccount[0]->setText(search.CompanyCode);
        txtAccount[1]->setText(search.CompanyName);
    } else {
        txtAccount[0]->clear();
        txtAccount[1]->clear();
    }
    return true;
}

// Works through the focus instead of calling the check: the code box takes the focus and is then
// sent a Tab, so that leaving it sets off the check registered in the constructor.
void frmUpdateStockcardAccountNum::cmdBuild_Click() {
    txtAccount[0]->setFocus(Qt::OtherFocusReason);
    SendTab(txtAccount[0]);
}

void frmUpdateStockcardAccountNum::cmdOK_Click() {
    // Both values are read again from the boxes, not taken from the look-up. The test for an empty
    // number below matters because m_loadedRefNum also starts empty, and the two would otherwise
    // count as equal.
    const QString refNum = vb::Trim(txtRefNum->text());
    const QString code = vb::Trim(txtAccount[0]->text());
    // A slip moves only when it was found and a new account was given: never to an empty
    // account, nor by a number that matches no slip.
    if (refNum.isEmpty() || refNum != m_loadedRefNum) {
        ui().MsgBox(QStringLiteral("Chargeslip doesn't exists."), vbInformation, kMessageTitle);
        return;
    }
    if (code.isEmpty()) {
        ui().MsgBox(QStringLiteral("Account Code does not exist..."), vbCritical);
        return;
    }
    // Asked only after both checks have passed; any answer but Yes leaves the slip and the boxes
    // as they are.
    if (ui().MsgBox(QStringLiteral("Are you sure you want to update Chargeslip Account?"), vbYesNo) != vbYes) return;
    try {
        HourglassGuard hourglass;
        // The move and its remark in the user's log stand or fall together.
        accounts::InTransaction([&](Connection& db) {
            // The slip as the window read it: a move over another copy's change is refused.
            db.Execute("Billing..VELK_UpdateChargeslipAccount '" + EscapeQuotes(refNum) + "', '" + EscapeQuotes(code) + "', '" +
                       EscapeQuotes(m_stamp) + "'");
            PatientList().Update_LogFile(gEmployeeCode, "Update Account for Chargeslip " + refNum);
        });
    } catch (const std::exception& e) {
        // The boxes and m_stamp are kept, so pressing Save again sends the same stamp; looking the
        // slip up again is what brings a newer one.
        ui().setHourglass(false);
        ui().MsgBox(ErrorDescription(e), vbCritical, QStringLiteral("Error"));
        return;
    }
    ui().MsgBox(QStringLiteral("Account has been successfully changed."), vbInformation, kMessageTitle);
    ClearAll();
}

bool frmUpdateStockcardAccountNum::eventFilter(QObject* watched, QEvent* event) {
    // Selecting the old number lets the next one be typed over it. The event is not consumed, so
    // the box still handles its own focus change.
    if (watched == txtRefNum && event->type() == QEvent::FocusIn) SelectAllText(txtRefNum);
    return QWidget::eventFilter(watched, event);
}

}  // namespace ar
