#pragma once
// Buttons that leave a window: the key rules of the windows and the Ui's own Esc both ask.
class QPushButton;
class QWidget;

namespace ar {

// True for a button that leaves the window or drops its entries: its caption, without the
// '&' of its access key and trimmed, is Close, Cancel, Exit or Quit (any case). The focus
// going to such a button runs no check of the box it leaves, so that a refused value never
// keeps the clerk from leaving.
bool IsLeavingButton(const QWidget* widget);

// The window `widget` is in as the clerk sees it: its top-level window, or the child window
// of the main window's area that holds it (whose top-level window is the main window).
QWidget* WindowOf(QWidget* widget);

// What Esc does in a window: one setting per window, given with its key rules
// (InstallKeyFilter of the shell) and read by every Esc that leaves it, the key rules' own
// and the one that reaches a child window's frame in the main window's area.
enum class EscLeaves {
    Not,              // Esc is left to the controls: the window has no Esc of its own
                      // (a dialog set so does not close on an Esc no control took). A
                      // window given no setting is so: it closes only by the ways it
                      // names (its buttons, its frame), never by an Esc it did not ask for.
    ByLeavingButton,  // as the window's leaving button, with the question it asks first
    AtOnce,           // the window closes at once, without the question its leaving
                      // button asks ("exit without saving?"): nothing is saved
};
void SetEscLeaves(QWidget* window, EscLeaves how);
// The window's setting; Not for a window that was given none.
EscLeaves EscLeavesOf(const QWidget* window);

// The title bar's close box of `window` (and the close of its frame in the main window's
// area) presses the window's leaving button instead of closing it, so that the window leaves
// only by that button, with its remark and its question. For a window whose way out is its
// Cancel or Close alone.
void CloseBoxLeavesByButton(QWidget* window);

// Esc in `window`: a window set to leave at once closes; otherwise its shown and enabled
// Close, Exit or Quit button (else its Cancel) is clicked, with whatever question it asks
// before entries are lost, and a window with none is closed. Only that window is left,
// never the program. False when `window` is null.
bool LeaveByEsc(QWidget* window);

}  // namespace ar
