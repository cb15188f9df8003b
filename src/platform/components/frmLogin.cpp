#include "frmLogin.h"
#include "platform/ui/LeavingButton.h"

#include "Settings.h"
#include "clsCurrentUser.h"
#include "platform/ui/Ui.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

namespace {

// Where the server this user last signed in to is kept, in the user's own settings store:
// the data folder, or the ODBC connection string without its password.
const QString kSettingsApp = QStringLiteral("TarvenAR");
const QString kSettingsSection = QStringLiteral("LOGIN");
const QString kSettingsKey = QStringLiteral("SERVER");

// The server box's text as it is kept: a folder by its whole path (the next start may run
// in another current folder), a connection string with no secret in it.
QString keptServerText(const QString& boxText) {
    const QString cs = clsCurrentUser::connectionStringFor(boxText);
    const QString text = clsCurrentUser::serverTextFor(cs);
    if (!cs.startsWith(QLatin1String("Embedded="), Qt::CaseInsensitive)) return text;
    return text == QLatin1String(":memory:") ? text : QDir::cleanPath(QFileInfo(text).absoluteFilePath());
}

}  // namespace

QString frmLogin::LastServer() { return GetSetting(kSettingsApp, kSettingsSection, kSettingsKey); }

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
    // The server the caller names; else the one this user last signed in to, so that a
    // hospital's clerk is not offered the demo (and its public users) at every start.
    QString proposed = user.ServerText;
    if (proposed.isEmpty()) proposed = LastServer();
    txtServer->setText(proposed.isEmpty() ? clsCurrentUser::defaultDemoFolder() : proposed);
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
    // A password typed into the connection string leaves the Server box, refused or not: it
    // goes on, hidden, in the Server password box, for the next try.
    const QString cs = clsCurrentUser::connectionStringFor(txtServer->text());
    if (const QString password = clsCurrentUser::passwordOf(cs); !password.isEmpty()) {
        txtServer->setText(clsCurrentUser::serverTextFor(cs));
        txtServerPassword->setText(password);
    }
    if (!refusal.isEmpty()) {
        ui().MsgBox(refusal, vbExclamation, "Log In");
        (txtUserId->text().trimmed().isEmpty() ? txtUserId : txtPassword)->setFocus();
        return;
    }
    txtServerPassword->clear();
    SaveSetting(kSettingsApp, kSettingsSection, kSettingsKey, keptServerText(txtServer->text()));
    QDialog::accept();
}

}  // namespace ar
