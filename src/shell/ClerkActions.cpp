#include "ClerkActions.h"

#include "platform/db/WaitBudget.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace ar {

namespace {

class ClerkActions : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:  // a key that may be a shortcut: Qt asks before any press
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Close:  // the title bar's close box
            // A press the program sends itself (a key passed on as another) is part of the
            // action that sent it.
            if (!event->spontaneous()) return false;
            break;
        default:
            return false;
        }
        // Seen at the widget (the desktop's window hands it on): the window it belongs to
        // tells an answer from a new action. A key or click a widget passes on to its parent,
        // having done nothing with it, begins the action again.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (!widget) return false;
        const QWidget* window = widget->window();
        if (qobject_cast<const QMessageBox*>(window) || qobject_cast<const QInputDialog*>(window)) return false;
        ClerkAction::Begin();
        return false;
    }
};

}  // namespace

void InstallClerkActions() {
    static QPointer<QObject> installed;
    if (installed || !qApp) return;
    installed = new ClerkActions(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace ar
