#include "frmLogin.h"
#include "platform/ui/LeavingButton.h"

#include "clsCurrentUser.h"
#include "platform/ui/Ui.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

frmLogin::frmLogin(clsCurrentUser& user, QWidget* parent) : QDialog(parent), m_user(user) {
    // Esc gives up the sign-in, as its Cancel does.
    SetEscLeaves(this, EscLeaves::ByLeavingButton);
    setObjectName("frmLogin");
    setWindowTitle("Log In");
    setModal(true);

    txtUserId = new QLineEdit(this);
    txtUserId->setObjectName("txtUserId");
    txtUserId->setMaxLength(20);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtServer = new QLineEdit(this);
    txtServer->setObjectName("txtServer");
    txtServer->setText(user.ServerText.isEmpty() ? clsCurrentUser::defaultDemoFolder() : user.ServerText);
    txtServer->setToolTip("The data folder of the embedded server, or an ODBC connection string for SQL Server");
    txtServer->setMinimumWidth(360);
    txtServerPassword = new QLineEdit(this);
    txtServerPassword->setObjectName("txtServerPassword");
    txtServerPassword->setEchoMode(QLineEdit::Password);
    txtServerPassword->setToolTip("SQL Server only: the password of the connection string's user");

    auto* form = new QFormLayout;
    form->addRow("&User ID:", txtUserId);
    form->addRow("&Password:", txtPassword);
    form->addRow("&Server:", txtServer);
    form->addRow("Server pass&word:", txtServerPassword);

    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName("cmdCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &frmLogin::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &frmLogin::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtUserId->setFocus();
}

void frmLogin::accept() {
    const QString refusal = m_user.SignIn(txtUserId->text(), txtPassword->text(), txtServer->text(),
                                          txtServerPassword->text());
    // The typed password is not kept in the dialog, whatever the outcome.
    txtPassword->clear();
    if (!refusal.isEmpty()) {
        ui().MsgBox(refusal, vbExclamation, "Log In");
        (txtUserId->text().trimmed().isEmpty() ? txtUserId : txtPassword)->setFocus();
        return;
    }
    txtServerPassword->clear();
    QDialog::accept();
}

}  // namespace ar
