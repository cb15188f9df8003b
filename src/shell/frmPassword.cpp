#include "frmPassword.h"

#include "Globals.h"
#include "platform/components/Settings.h"
#include "platform/ui/Ui.h"

#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

namespace {

QPointer<frmPassword>& theWindow() {
    static QPointer<frmPassword> window;
    return window;
}

std::function<void()>& acceptedHandler() {
    static std::function<void()> handler;
    return handler;
}

// Empties the box for good: setText drops the undo history too, which clear() would keep.
void wipe(QLineEdit* box) { box->setText(QString()); }

QPushButton* button(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    // Enter in the password box is the box's own key; no button takes it as the default.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

}  // namespace

bool IsPackagePassword(const QString& typed) {
    // The built-in password stays the default, so that sites keep the one they know.
    const QString password = GetSetting(QStringLiteral("TarvenAR"), QString::fromLatin1(kPackagePasswordSection),
                                        QString::fromLatin1(kPackagePasswordKey), QStringLiteral(" TOMBLIK"));
    return !password.isEmpty() && typed.toUpper() == password;
}

frmPassword& frmPassword::instance() {
    QPointer<frmPassword>& window = theWindow();
    if (!window) window = new frmPassword;
    return *window;
}

frmPassword* frmPassword::existing() { return theWindow().data(); }

void frmPassword::SetAcceptedHandler(std::function<void()> handler) { acceptedHandler() = std::move(handler); }

frmPassword::frmPassword() {
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Password Entry"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    txtPassword->setFont(font);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->installEventFilter(this);
    cmdOK = button(QStringLiteral("&OK"), QStringLiteral("cmdOK"));
    cmdCancel = button(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmPassword::showEvent(QShowEvent* event) {
    // Every showing starts refused: an earlier acceptance does not carry into this one.
    gPasswordAccepted = false;
    wipe(txtPassword);
    QDialog::showEvent(event);
    txtPassword->setFocus();
}

void frmPassword::done(int result) {
    // Nothing typed outlives the window.
    wipe(txtPassword);
    QDialog::done(result);
}

bool frmPassword::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPassword && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOK_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPassword::cmdOK_Click() {
    const bool accepted = IsPackagePassword(txtPassword->text());
    wipe(txtPassword);
    if (!accepted) {
        ui().MsgBox(QStringLiteral("Unauthorized access!"), vbExclamation, QStringLiteral("MESSAGE"));
        cmdCancel->setFocus();
        return;
    }
    accept();
    gPasswordAccepted = true;
    if (const std::function<void()>& handler = acceptedHandler()) handler();
}

void frmPassword::cmdCancel_Click() { reject(); }

}  // namespace ar
