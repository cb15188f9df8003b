#pragma once
// Start-up: the components, the sign-in, the site's settings row, the login row and the
// main window.
#include "platform/db/Connection.h"
#include "platform/db/StorageFailure.h"
#include <QString>
#include <QVariant>
#include <exception>

namespace ar {

// Runs start-up once, before any window of the program exists. True when it showed the
// main window; false when it ended (sign-in cancelled or refused, patient component
// refusing, or a failure it has shown).
bool Main();

// While a statement waits for another copy of the program that holds the data (its save,
// or a long report's read, or its bringing the folder up to date), and while this copy
// brings the folder up to date, the hourglass and a line in the main window's status bar
// (before the main window, a note over the sign-in) say what it waits for, and the windows
// repaint; both go back as they were when the wait ends. Main installs it for the run.
void ShowLockWaits();

// The line shown while a statement waits for `waitingFor`.
QString LockWaitLine(Connection::WaitFor waitingFor = Connection::WaitFor::AnotherCopy);

// The next login sequence: Max(logsequence) + 1 of the login rows (null when there are
// none yet), or an empty value when the select returns no row.
QVariant GetNextLogSequence();

// The text a failure is shown with: the database provider's message for a failed
// statement, the runtime's for a VB error, else the exception's own text.
QString ErrorDescription(const std::exception& failure);
// The same, where a failed save of storage ("Nothing was saved: <why>. ...") leaves the window
// otherwise than with what was entered: `whatStays` says what the window shows instead.
QString ErrorDescription(const std::exception& failure, const QString& whatStays);

// The text a failure is shown with where the program was reading (a window opening on its
// data): "The data could not be read: <why>. ..." for the storage failures above, else
// ErrorDescription's text. Nothing was entered there, so nothing is said to be kept.
QString ReadFailureDescription(const std::exception& failure);

}  // namespace ar
