#pragma once
// Key conventions of the windows: the key filters of single keys (a key code is the
// character code a text box's key press carries: 8 Backspace, 9 Tab, 13 Enter, 27 Esc)
// and InstallKeyFilter, which gives a window or a box the conventions in one call, so
// that every window behaves alike. Also the text-box and window helpers.
#include "platform/ui/LeavingButton.h"

#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace ar {

// Upper-cases a lower-case letter (a to z, in the caller's variable as well); answers the
// key when it is one of the allowed characters or Backspace, Tab, Enter or Esc, else 0.
int FilterKey(const QString& allowed, int& keyCode);

// The key of a name search box: 0 for a comma when the text already holds one, and for a
// comma or a blank as the first character of a blank box; otherwise the key.
int FilterCommaKey(const QString& currentText, int keyCode);

// a to z in upper case, the apostrophe as a backtick, every other key unchanged.
int UpperCaseKey(const int& keyCode);

// The key conventions a window or a box takes on.
struct KeyRules {
    bool enterMovesOn = false;          // Enter moves the focus on as Tab does (not on buttons,
                                        // lists and grids, which use Enter themselves)
    bool refuseApostrophe = false;      // a typed apostrophe is dropped
    bool apostropheToBacktick = false;  // a typed apostrophe becomes a backtick
    bool upperCase = false;             // typed letters are upper-cased
    EscLeaves esc = EscLeaves::Not;     // Esc leaves the window wherever the focus is, by its
                                        // leaving button or at once without its question
                                        // (the window's setting, read by LeaveByEsc)
    QString allowedChars;               // not empty: FilterKey with these characters (a
                                        // number box takes every key: MakeNumberBox)
    bool commaSearch = false;           // FilterCommaKey on the box's text
    bool zeroReplaced = false;          // a box that reads "0" is emptied before a typed character
    // The window's own keys (function keys, Ctrl shortcuts): given every key aimed at the
    // scope, a control inside it or the frame that holds it in the main window's area, before
    // the control sees it and before the other rules; answers true when it took the key.
    std::function<bool(QKeyEvent*)> ownKeys;
};

// The keys of the option and entry windows that see every key first: Enter moves on, an
// apostrophe is dropped, letters are upper-cased, Esc leaves as the window's leaving button.
inline KeyRules OptionWindowKeys() {
    KeyRules keys;
    keys.enterMovesOn = true;
    keys.refuseApostrophe = true;
    keys.upperCase = true;
    keys.esc = EscLeaves::ByLeavingButton;
    return keys;
}

// The same keys in an entry window whose Esc closes it at once, without the question its
// Close or Cancel button asks before entries are lost.
inline KeyRules EntryWindowKeys() {
    KeyRules keys = OptionWindowKeys();
    keys.esc = EscLeaves::AtOnce;
    return keys;
}

// The text that `rules` make of `text` put into a box at once (pasted, dropped): each
// character as the rules would take it typed, refused characters left out, except an
// apostrophe, which a pasted name keeps in its place as a backtick where typing would
// refuse it. `before` is the box's text in front of the insertion, for the comma rule.
QString ApplyKeyRules(const KeyRules& rules, const QString& text, const QString& before = QString());

// Applies the rules to every key typed into `scope` or any control inside it, before the
// control sees the key (as a window's key preview does), and to text pasted or dropped
// into its line edits, so that a pasted name is stored as a typed one would be (a number
// box keeps a pasted text whole, for its rule to judge: MakeNumberBox). A window
// keeps its keys wherever it stands: shown on its own (modally) or in a frame of the main
// window's area, where its controls' top-level window is the main window. Keys of the
// windows it opens (a report viewer, a look-up) are theirs, not its own. A scope
// given an Esc rule (a window) keeps it as its Esc setting (SetEscLeaves). The filter
// lives as long as `scope` and is answered so that a caller may remove it earlier.
QObject* InstallKeyFilter(QWidget* scope, const KeyRules& rules);

// A box whose text is stored with its apostrophes (names such as O'NEIL, escaped where
// they enter SQL): the window's key filters leave a typed or pasted apostrophe in it.
void KeepApostrophes(QWidget* box);
bool KeepsApostrophes(const QWidget* box);

// Enter or Return on a focused push button presses it, in every window of the program, as
// Space and the mouse do (a plain window's buttons would ignore it), unless the window uses
// Enter on that button itself (a window that moves on with it). Installed once on the
// application, by start-up and by InstallKeyFilter; further calls do nothing.
void InstallEnterPressesButtons();

// Selects the whole text of the box (the two names are one procedure).
void SelectAllText(QLineEdit* box);
void SelectTextBoxText(QLineEdit* box);

// Moves the window to the middle of its screen.
void CenterForm(QWidget* window);

}  // namespace ar
