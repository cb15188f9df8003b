#pragma once
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>

class QWidget;
class QMdiArea;
class QPrinter;

namespace ar {

// Message box flags, combined with | as in VB: one button set, one icon, one default button.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// Message box answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// The rules of a message box, shared by every Ui so that the real and the scripted one agree.
// The answers the buttons of `buttons` give, in the order the buttons stand (an unknown
// button set is OK only).
QList<int> msgBoxAnswers(int buttons);
// The answer of Enter: the button the default-button flag names, or the first button when
// there is no flag or the box has no such button (vbDefaultButton3 on a Yes/No box).
int msgBoxDefaultAnswer(int buttons);
// The answer of Esc and of the close box: Cancel where the box has it, No on a Yes/No box,
// OK on an OK-only box; 0 for Abort/Retry/Ignore, which cannot be escaped.
int msgBoxEscapeAnswer(int buttons);

// The text a message box shows for `prompt`: a run of characters without a blank longer
// than a line of the box (an echoed path or name) keeps its beginning and end around "...",
// and a prompt of more lines than a screen holds keeps its first and last lines, so that
// the box and its buttons fit on the screen.
QString FitMessageText(const QString& prompt);

// Remembers where the focus is (the widget, its window and its child window in the MDI
// frame) and gives it back when it ends, so that a box or a dialog returns the person to
// the window that opened it rather than to whichever window the desktop activates next.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> m_focus;
};

// A label whose property of this name is true is its window's heading, as a label named
// lblTitle is: a window without a title of its own shows the heading's text in its title bar.
inline constexpr char kHeadingProperty[] = "arHeading";

// Everything a window needs of the desktop: message boxes, input boxes, showing windows,
// common dialogs, the printer and the hourglass. Windows never call QMessageBox, QFileDialog,
// QPrintDialog or the application cursor themselves, so tests can script all of it.
class Ui {
public:
    Ui();
    virtual ~Ui();
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    // VB's MsgBox: `buttons` combines a button set, an icon and a default button; answers
    // vbOK .. vbNo. Without a title the box shows appTitle().
    int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});
    // VB's InputBox: the typed text, or empty text on cancel. Without a title, appTitle().
    QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

    // The title of boxes that are given none: set here, else the application's name.
    QString appTitle() const;
    void setAppTitle(const QString& title);

    // Shows `w` modally and returns when it has closed: a QDialog's result, 0 for any other
    // widget. The caller reads the window's outputs afterwards.
    virtual int showModal(QWidget* w) = 0;
    // Shows `w` without waiting, as a child of the registered MDI area (or as a window of its
    // own when there is none). Closing the window hides its frame; the widget lives on and a
    // later showChild brings the same frame back.
    virtual void showChild(QWidget* w, bool maximized = false);

    // A window with one instance for the run is shown one way at a time. Before a command sets
    // it up to show it: when it is open as a child window and the command shows it modally,
    // or for another record than its load read (`purpose`: the patient a statement shows), it
    // is closed first, as its close box would close it, so that it comes back as freshly
    // loaded; to be shown modally it also leaves its frame. A report or mode that a command
    // sets on the window is no such record: an option window open beside the main window
    // takes the second command's report and settings on top of the first's, with the dates
    // and choices the clerk made kept, so such windows pass no purpose. Answers false when it
    // stays as it is (it refused to close, or it is showing modally already): it is brought
    // to the front and the command goes no further.
    bool PrepareShared(QWidget* w, bool modal, const QString& purpose = {});

    void setMainWindow(QWidget* w);
    QWidget* mainWindow() const;
    void setMdiArea(QMdiArea* area);
    QMdiArea* mdiArea() const;

    // Common dialogs; empty text on cancel. `filter` is Qt's form ("Text (*.txt);;All (*)")
    // or VB's ("Text (*.txt)|*.txt|All|*.*").
    virtual QString getSaveFileName(const QString& title, const QString& dir, const QString& filter) = 0;
    virtual QString getOpenFileName(const QString& title, const QString& dir, const QString& filter) = 0;
    // The printer dialog for `printer` (the program's printer when null); false on cancel.
    virtual bool printerSetup(QPrinter* printer = nullptr, const QString& title = {}) = 0;
    // The one printer of the run that reports print to.
    virtual QPrinter* printer() = 0;

    // The hourglass pointer for the whole application, as VB's Screen.MousePointer: on or off,
    // not counted (two calls with true need one with false).
    virtual void setHourglass(bool on) = 0;
    virtual bool hourglassOn() const = 0;

    // VB's DoEvents: lets pending window events run.
    virtual void doEvents();

    // A line shown at once where the clerk looks (the program may be busy and not come back
    // to its event loop until it is done); empty text takes it away again. It is the main
    // window's status bar while the clerk works in the main window; over any other window
    // (a modal one, or the sign-in before the main window exists) it is a note of its own
    // over the lower part of that window.
    virtual void setStatusLine(const QString& text);

    // While a statement waits (another copy holds the data): the windows repaint what was
    // covered or changed, and nothing else runs: no key or click, no timer, nothing read
    // from a socket. Keys and clicks are kept for when the wait is over.
    virtual void repaintWhileWaiting();

    // The title a window shows: its own when it has one, else the text of its heading (the
    // label named lblTitle, or one whose kHeadingProperty is true), else its name made
    // readable ("frmORDataCorrection" reads "OR Data Correction"). Never blank, so no window
    // is left with an empty title bar or with the program's name that the desktop puts in
    // its place.
    static QString OwnTitle(const QWidget* window);

    // Moves a window so that its frame, title bar included, starts at `frameTopLeft`. Until
    // the desktop has framed the window once, a position given to it is its contents' own:
    // the title bar's height is added then.
    static void MoveFrameTo(QWidget* window, QPoint frameTopLeft);
    // Keeps `window` titled by OwnTitle from now on: whenever it is shown or its title is set
    // blank it takes OwnTitle, and whenever its title changes the window (or its MDI frame)
    // widens to show it whole. Called by every way of showing a window; once is enough.
    static void KeepOwnTitle(QWidget* window);
    // Keeps the boxes that show a value rather than take one (read-only or disabled text
    // boxes) showing it whole: from its first letter, and as wide as it is (up to sixty
    // characters), whenever the window is shown or the value changes. Called by every way of
    // showing a window; once is enough.
    static void KeepValuesWhole(QWidget* window);
    // Each showing of `window` after it closed is a loading of its own: the window forgets,
    // as it closes, the control its focus stood in, so that the next loading starts where it
    // puts the focus (else at its first control), never in the last loading's. Called by
    // every way of showing a window; once is enough.
    static void ForgetFocusWhenClosed(QWidget* window);

protected:
    // Called with the effective title, never empty text for a box that was given none.
    virtual int messageBox(const QString& prompt, int buttons, const QString& title) = 0;
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;

    // Makes a child widget a window of its own, so it can be shown on its own: a window
    // inside a frame of the MDI area leaves it (the empty frame goes), since a window inside
    // the area cannot be modal.
    static void makeWindow(QWidget* w);
    // True while `w` is shown by showModal and has not closed yet: showing it again would
    // start a second loop inside the first.
    static bool isShowingModally(const QWidget* w);
    // Marks `w` as showing modally for the lifetime of the object.
    class ModalMark {
    public:
        explicit ModalMark(QWidget* w);
        ~ModalMark();
        ModalMark(const ModalMark&) = delete;
        ModalMark& operator=(const ModalMark&) = delete;

    private:
        QPointer<QWidget> m_window;
        bool m_was;
    };
    // Widens a window (or the MDI frame around it) that is too narrow for its title, so
    // that the title bar shows the whole caption rather than its beginning and "...".
    static void widenForTitle(QWidget* window, const QString& title);
    // The window a dialog belongs to: the active modal window, else the active window, else
    // the main window.
    QWidget* dialogParent() const;
    // Places a window about to be shown on its own as a dialog would be: at the size of its
    // contents the first time, no larger than the screen, and centred over the window it
    // belongs to (else the screen) unless it placed itself; either way wholly on the screen,
    // its title bar included.
    void placeOnScreen(QWidget* window) const;

private:
    friend void setUi(std::unique_ptr<Ui> ui);
    QString m_appTitle;
    QPointer<QWidget> m_mainWindow;
    QPointer<QMdiArea> m_mdiArea;
};

// The program's Ui. Until one is installed, the first call makes a QtUi.
Ui& ui();
// Installs `ui` (null: the next ui() makes a QtUi again). The main window and its MDI area
// carry over from the Ui it replaces, since the main window registers them once for the run.
void setUi(std::unique_ptr<Ui> ui);

// Shows the hourglass for its lifetime, then puts the pointer back as it was.
class HourglassGuard {
public:
    HourglassGuard();
    ~HourglassGuard();
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;

private:
    bool m_wasOn;
};

} // namespace ar
