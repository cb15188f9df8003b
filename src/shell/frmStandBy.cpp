#include "frmStandBy.h"

#include "Globals.h"
#include "Twips.h"
#include "frmMain.h"
#include "modStartup.h"
#include "platform/components/CreateObject.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QGridLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace ar {

namespace {

QPointer<frmStandBy>& theWindow() {
    static QPointer<frmStandBy> window;
    return window;
}

QLabel* caption(const QString& name, const QString& color) {
    auto* label = new QLabel(QStringLiteral("STAND BY MODE"));
    label->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(36);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color));
    label->setMinimumSize(TwipsToPixels(6495), TwipsToPixels(855));
    return label;
}

}  // namespace

bool frmStandBy::windowsOpen() const {
    const QWidget* main = frmMain::existing();
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == main || w == this) continue;
        return true;
    }
    if (const frmMain* frame = frmMain::existing()) {
        for (const QMdiSubWindow* child : frame->mdiArea()->subWindowList()) {
            // The patient search list stays open for the whole run: it is no window at work.
            if (child->isVisible() && child->widget() && child->widget()->objectName() != QLatin1String("frmSearcher"))
                return true;
        }
    }
    return false;
}

frmStandBy& frmStandBy::instance() {
    QPointer<frmStandBy>& window = theWindow();
    if (!window) window = new frmStandBy;
    return *window;
}

frmStandBy* frmStandBy::existing() { return theWindow().data(); }

frmStandBy::frmStandBy() {
    setObjectName(QStringLiteral("frmStandBy"));
    setWindowTitle(QStringLiteral("Stand By Mode"));

    // The second caption lies a little lower and to the same side, as the first one's shadow.
    vkLabel2 = caption(QStringLiteral("vkLabel2"), QStringLiteral("#808080"));
    vkLabel1 = caption(QStringLiteral("vkLabel1"), QStringLiteral("#000080"));
    auto* captions = new QGridLayout;
    captions->setContentsMargins(TwipsToPixels(720), TwipsToPixels(360), TwipsToPixels(720), 0);
    vkLabel2->setContentsMargins(TwipsToPixels(80), TwipsToPixels(80), 0, 0);
    captions->addWidget(vkLabel2, 0, 0);
    captions->addWidget(vkLabel1, 0, 0);

    cmdOK = new QPushButton(QStringLiteral("&Unlock"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setMinimumSize(TwipsToPixels(4335), TwipsToPixels(735));
    cmdOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(captions);
    layout->addSpacing(TwipsToPixels(200));
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    layout->addSpacing(TwipsToPixels(360));

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

void frmStandBy::showEvent(QShowEvent* event) {
    m_unlocked = false;
    QDialog::showEvent(event);
}

void frmStandBy::done(int result) {
    if (m_unlocked) QDialog::done(result);
}

void frmStandBy::cmdOK_Click() {
    std::shared_ptr<clsCurrentUser> user = CreateObject<clsCurrentUser>();
    user->PasswordDeptCode = QStringLiteral("7");
    // The sign-in offers the server in use; with windows open on it, it is the only one.
    if (gCurrentUser && gCurrentUser->SQLConnection()) {
        const QString inUse = gCurrentUser->SQLConnection()->ConnectionString();
        user->ServerText = clsCurrentUser::serverTextFor(inUse);
        if (windowsOpen()) user->RequiredConnection = inUse;
    }
    user->ShowMain();
    // Refused or cancelled: the program stays locked until someone signs in. The user
    // signed in until now stays the current user meanwhile, so nothing loses its connection.
    if (!user->Connected()) return;

    const std::shared_ptr<clsCurrentUser> previous = gCurrentUser;
    gCurrentUser = user;
    gEmployeeCode = user->employeecode();
    // The login row written at start-up belongs to the user who signed in then: when
    // another user takes over, that row is closed now, on the server it was written to.
    // Should that fail, gLoginEmployeeCode keeps the user so that the exit closes it.
    if (!gLoginEmployeeCode.isEmpty() && gLoginEmployeeCode != gEmployeeCode) {
        try {
            const ConnectionPtr connection = previous && previous->SQLConnection() ? previous->SQLConnection() : SQLConnection();
            connection->Execute("Billing..SP_Billing_UserLogin_Update '" + EscapeQuotes(gLoginEmployeeCode) + "'");
            gLoginEmployeeCode.clear();
        } catch (const std::exception& e) {
            ui().MsgBox(ErrorDescription(e), vbCritical);
        }
    }
    frmMain::instance().statusPanel(1)->setText(frmMain::userServerLine(user->employeename(), user->ServerName()));
    m_unlocked = true;
    accept();
}

}  // namespace ar
