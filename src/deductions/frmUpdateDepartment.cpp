/*
 * Shows a modal dialog that takes an account code and a department code and asks the server to
 * store that department for the account. Each code box is paired with a disabled box for the name
 * its look-up finds, and the focus checks test a pair when the focus leaves it. The same window is
 * used again after a close, so its next showing empties the boxes through Form_Load. Save sends
 * the codes as they stand and closes the window only when the server call succeeds.
 */
#include "deductions/frmUpdateDepartment.h"

#include "accounts/AccountCommands2.h"
#include "accounts/AccountWindowKit.h"
#include "billing/CodePairCheck.h"
#include "lookups/clsSearchDepartment.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsBillingSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModErrors.h"
#include "shell/ModKeys.h"
#include "shell/TextBox.h"
#include "shell/modStartup.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace ar {

void mnuEmpDept_Click() { ui().showModal(&frmUpdateDepartment::instance()); }

frmUpdateDepartment& frmUpdateDepartment::instance() {
    return OneWindow<frmUpdateDepartment>([] { return new frmUpdateDepartment(); });
}

// Defined here because the header only forward-declares clsSearchDepartment, and the unique_ptr
// needs the complete type to delete it.
frmUpdateDepartment::~frmUpdateDepartment() = default;

frmUpdateDepartment::frmUpdateDepartment() {
    setObjectName(QStringLiteral("frmUpdateDepartment"));
    setWindowTitle(QStringLiteral("Update Employees' Department"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The order of insertion fixes the indices the rest of the class relies on: 0 is the box typed
    // into, 1 the disabled box for the name found.
    txtAccount << NewLineEdit(this, QStringLiteral("txtAccount_0")) << NewDisabledLineEdit(this, QStringLiteral("txtAccount_1"));
    txtDepartment << NewLineEdit(this, QStringLiteral("txtDepartment_0"))
                  << NewDisabledLineEdit(this, QStringLiteral("txtDepartment_1"));
    LimitToColumn(txtAccount[0], QStringLiteral("Build_File..tbCoCompany"), QStringLiteral("AccountNum"));
    LimitToColumn(txtDepartment[0], QStringLiteral("Build_File..tbCoCompany"), QStringLiteral("DepartmentID"));
    cmdAccount = NewFindButton(QStringLiteral("cmdAccount"));
    cmdDepartment = NewFindButton(QStringLiteral("cmdDepartment"));
    AddLabelledField(grid, 0, 0, QStringLiteral("Account #"), txtAccount[0]);
    grid->addWidget(cmdAccount, 0, 2);
    grid->addWidget(txtAccount[1], 0, 3);
    AddLabelledField(grid, 1, 0, QStringLiteral("Department"), txtDepartment[0]);
    grid->addWidget(cmdDepartment, 1, 2);
    grid->addWidget(txtDepartment[1], 1, 3);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // A caption's position is the index passed to optOptions_Click, where 0 saves and 1 closes, so
    // the two must be kept in step.
    const char* const captions[] = {"&Save   ", "&Cancel  "};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("optOptions_%1").arg(i));
        button->setFlat(true);
        // In a dialog, Qt lets Enter press an auto-default button; here Enter is meant to move on
        // to the next box.
        button->setAutoDefault(false);
        optOptions << button;
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, i] { optOptions_Click(i); });
    }
    layout->addLayout(buttons);

    KeyRules keys;
    keys.enterMovesOn = true;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    InstallKeyFilter(this, keys);
    // No key closes the window: Save and Cancel are its only ways out.
    SetEscLeaves(this, EscLeaves::Not);

    m_checks = new FocusLeaveChecks(this);
    m_checks->add({txtAccount[0], txtAccount[1]}, [this] { return AccountCheck(); });
    m_checks->add({txtDepartment[0], txtDepartment[1]}, [this] { return DepartmentCheck(); });
    resize(560, 150);
}

void frmUpdateDepartment::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!FirstShowing(event, m_loaded)) return;
    // Form_Load clears the boxes and moves the focus, which must not set off a look-up.
    LoadWithChecksSuspended(m_checks, [this] { Form_Load(); });
}

void frmUpdateDepartment::closeEvent(QCloseEvent* event) {
    // QDialog::closeEvent hides the window through reject(), which can move the focus. Without the
    // suspension, cancelling could look up a half-typed code.
    m_checks->setSuspended(true);
    // Makes the next showing count as a first one, so Form_Load runs again on the kept window.
    m_loaded = false;
    QDialog::closeEvent(event);
    m_checks->setSuspended(false);
}

void frmUpdateDepartment::Form_Load() {
    for (QLineEdit* box : {txtAccount[0], txtAccount[1], txtDepartment[0], txtDepartment[1]}) box->clear();
    txtAccount[0]->setFocus();
    CenterForm(this);
}

bool frmUpdateDepartment::AccountCheck() {
    return CheckCodePair(txtAccount[0], txtAccount[1], NumericCode::WholeText, CompanySearch());
}

bool frmUpdateDepartment::DepartmentCheck() {
    // Made at the first check and kept for the later ones.
    if (!m_department) m_department = std::make_unique<clsSearchDepartment>();
    return CheckCodePair(txtDepartment[0], txtDepartment[1], NumericCode::None,
                                  [this](const QString& text, QString& code, QString& name) {
                                      if (!m_department->SearchDepartment(text)) return false;
                                      code = m_department->code();
                                      name = m_department->Description();
                                      return true;
                                  });
}

void frmUpdateDepartment::optOptions_Click(int Index) {
    if (Index == 1) {
        close();
        return;
    }
    if (Index == 0) Save();
}

void frmUpdateDepartment::Save() {
    // The two codes go as the boxes hold them, checked or not: the server refuses an account
    // or a department it does not hold, and then nothing is said to be updated.
    const bool updated = RunGuarded([this] {
        // The arguments go by position, account first and department second. Both are joined into
        // the statement as text, hence the escaping.
        SQLConnection()->Execute("Billing..sp_VELK_UpdateEmployeesDepartment '" + EscapeQuotes(txtAccount[0]->text()) + "', '" +
                                 EscapeQuotes(txtDepartment[0]->text()) + "'");
    });
    // A failed call leaves the window open with both codes still in their boxes.
    if (!updated) return;
    ui().MsgBox(QStringLiteral("Department was successfully updated."), vbInformation);
    close();
}

}  // namespace ar
