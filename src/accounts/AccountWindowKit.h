#pragma once
// Small pieces the account windows share: the one window of a class, named boxes,
// label-and-box rows, the title and heading labels, a row of command buttons, the find
// button and its request, the company code's look-up, the checks on leaving a box, the
// loading at a dialog's first showing, and one statement saved in a transaction of its own.
#include <QDate>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QBoxLayout;
class QEvent;
class QObject;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QWidget;

namespace ar {

class FocusLeaveChecks;
class MaskedDateEdit;
class clsPatientMaster;

// Where the one window of its class in the run is kept; null before its first use and
// after it was deleted.
template <class Window>
QPointer<Window>& WindowSlot() {
    static QPointer<Window> window;
    return window;
}

// The one window of its class in the run, made by `make` when there is none.
template <class Window, class Make>
Window& OneWindow(Make make) {
    QPointer<Window>& window = WindowSlot<Window>();
    if (!window) window = make();
    return *window;
}

// A line edit under its object name; a positive maxLength limits its length.
QLineEdit* NewLineEdit(QWidget* parent, const QString& name, int maxLength = 0);
// Holds a box that is saved to the patient master file to the length of its column there.
void LimitToMasterFile(QLineEdit* box, const char* column);
// A line edit under its object name that is disabled: it only shows.
QLineEdit* NewDisabledLineEdit(QWidget* parent, const QString& name);
// A line edit under its object name that only shows what a look-up found: read-only, and
// never given the focus.
QLineEdit* NewLookUpResultBox(QWidget* parent, const QString& name);
// A line edit under its object name that only shows what was loaded and looks it: read-only,
// never given the focus, and drawn on the window's background rather than as an input box.
QLineEdit* NewDisplayOnlyBox(QWidget* parent, const QString& name);

// A masked date box under its object name.
MaskedDateEdit* NewMaskedDateEdit(QWidget* parent, const QString& name);

// A label and its field in a grid row: the label at the column, the field right of it
// over `span` columns.
void AddLabelledField(QGridLayout* grid, int row, int column, const QString& label, QWidget* field, int span = 1);

// The window's title label "lblTitle": the base font six points larger, bold.
QLabel* NewTitleLabel(const QString& text, QWidget* window);

// The window's heading label "lblHeading": the base font bold, 1.4 times as large.
QLabel* NewHeadingLabel(const QString& text);

// A row of buttons after a stretch, named namePrefix_0, namePrefix_1, ... in the order of
// their captions; the buttons, in that order.
QList<QPushButton*> AddButtonRow(QBoxLayout* row, QWidget* parent, const QString& namePrefix, const QStringList& captions);

// A "..." button that a click does not give the focus to, so that the code box beside it
// keeps the focus (and its check does not run) until the button sends it on.
QPushButton* NewFindButton(const QString& name);

// A Tab key sent to the widget, as if typed there.
void SendTab(QWidget* target);

// A find button's request: raises the program-wide find request, puts the focus into the
// code box and leaves it as a Tab key would, so that the box's check runs the look-up.
void RequestFind(QWidget* codeBox);

// "today" of the windows: the server's date read at sign-in, else the clock's.
QDate ServerToday();

// The check of a company code box and the box of its name: a number of five or more
// digits is an account taken as typed; another code, or an empty one under a find
// request, is looked up and replaced by the company's code and name, and one not found
// empties both boxes, says so and fails; an empty code empties the name. Without a name
// box (a window whose name box only its own search fills) the check touches the code box
// alone. The find request ends here.
bool CompanyCodeLeft(QLineEdit* codeBox, QLineEdit* nameBox);

// The patient boxes of an account window: the hospital number, the names (last, first,
// middle) and the address (0 house and street, 1 barangay, 3 town and province) with the
// zip code.
struct PatientBoxes {
    QLineEdit* hospNum = nullptr;
    QList<QLineEdit*> names;
    QMap<int, QLineEdit*> address;
    QLineEdit* zipCode = nullptr;
};
// Shows the patient in the boxes: the hospital number and the trimmed names only when
// `withName` (the window was handed a hospital number), the address always (town and
// province joined by ", ", the zip code untrimmed).
void ShowPatientBoxes(const clsPatientMaster& patient, bool withName, const PatientBoxes& boxes);

// Whether a dialog's show event is its first showing since it was opened, not the system
// showing it again (after a minimize); `loaded` is the dialog's flag of that, set here and
// cleared by the dialog when it is done.
bool FirstShowing(const QShowEvent* event, bool& loaded);

// Runs a window's loading with its leave checks suspended. A loading that fails ends the
// hourglass and shows the failure's text.
void LoadWithChecksSuspended(FocusLeaveChecks* checks, const std::function<void()>& load);

// Runs one statement in a transaction of its own: true when it was committed. When it
// fails the transaction is rolled back and false returned, the failure's description in
// `failure` when one is given.
bool ExecuteInTransaction(const QString& sql, QString* failure = nullptr);
// The statements in order in one transaction: all committed, or none.
bool ExecuteInTransaction(const QStringList& statements, QString* failure = nullptr);

// The checks of a window whose line edits are checked when the focus leaves them and whose
// Save button first checks the box the focus left for it. Leaving a box for Cancel checks
// nothing; leaving it for Save keeps it for Save; leaving it for anything else runs its
// check, and a check that fails puts the focus back. A check that throws shows the
// failure's text and counts as failed.
class SaveAwareLeaveChecks {
public:
    // `check` is the check of the box it is given.
    explicit SaveAwareLeaveChecks(std::function<bool(QWidget*)> check) : m_check(std::move(check)) {}

    // For the window's event filter: an event of a watched object. Only the focus leaving
    // an editable line edit counts, and not while a check runs (the focus it moves back
    // is no leaving) nor when a dialog or pick list takes the focus.
    void eventSeen(QObject* watched, QEvent* event, const QWidget* saveButton, const QWidget* cancelButton);
    // For Save: checks the box left for it, if any. False, the focus put back into that
    // box, when its check fails.
    bool checkBoxLeftForSave();
    // Forgets the box left for Save.
    void forgetBoxLeftForSave() { m_leftForSave = nullptr; }

private:
    bool run(QWidget* box);

    std::function<bool(QWidget*)> m_check;
    bool m_checking = false;
    QWidget* m_leftForSave = nullptr;
};

}  // namespace ar
