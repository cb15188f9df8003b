#pragma once
// The application object of the program: no failure of an event handler ever unwinds
// through Qt's own code.
#include <QApplication>

#include <functional>

class QEvent;
class QObject;

namespace ar {

// Delivers one event through `deliver`. A failure that the event's handler left unhandled
// stops here, at the edge of Qt's code: Qt's state (an open menu, a dialog's loop, the
// shortcut being dispatched) stays as Qt left it, where unwinding through it would leave
// Qt pointing at frames that are gone. The failure's text is shown with the critical icon,
// as the guard of a window's step shows it, and a warning names the handler's object and
// the event so the handler can be found. Answers what `deliver` answered, false after a
// failure.
bool DeliverGuarded(QObject* receiver, QEvent* event, const std::function<bool()>& deliver);

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ar
