#include "ModKeys.h"

#include "ModText.h"
#include "shell/NumberBox.h"
#include "shell/ctlGrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTextEdit>

namespace ar {

int FilterKey(const QString& allowed, int& keyCode) {
    if (keyCode >= 97 && keyCode <= 122) keyCode -= 32;
    for (const QChar c : allowed)
        if (c.unicode() == keyCode) return keyCode;
    if (keyCode == 8 || keyCode == 9 || keyCode == 13 || keyCode == 27) return keyCode;
    return 0;
}

int FilterCommaKey(const QString& currentText, int keyCode) {
    if (!IsBlank(currentText)) {
        if (keyCode == ',' && currentText.contains(QLatin1Char(','))) return 0;
        return keyCode;
    }
    if (keyCode == ',' || keyCode == ' ') return 0;
    return keyCode;
}

int UpperCaseKey(const int& keyCode) {
    if (keyCode >= 'a' && keyCode <= 'z') return keyCode - 32;
    if (keyCode == '\'') return '`';
    return keyCode;
}

namespace {

// The character code of a key press, or -1 for keys that type nothing (arrows, function
// keys, shortcuts with Ctrl or Alt).
int keyCodeOf(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
    const QString text = key->text();
    if (text.size() != 1 || text.at(0).unicode() < 32) return -1;
    return text.at(0).unicode();
}

// Controls that take Enter themselves.
bool usesEnter(const QWidget* w) {
    for (const QObject* o = w; o; o = o->parent()) {
        if (qobject_cast<const ctlGrid*>(o)) return true;
        if (o == w && (qobject_cast<const QAbstractButton*>(o) || qobject_cast<const QAbstractItemView*>(o) ||
                       qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QTextEdit*>(o)))
            return true;
        if (o != w && qobject_cast<const QAbstractItemView*>(o)) return true;  // the view's editor
    }
    return false;
}

// The date or time picker the widget is (or whose inner box it is), or null.
QDateTimeEdit* datePickerOf(QWidget* w) {
    for (QObject* o = w; o; o = o->parent())
        if (auto* picker = qobject_cast<QDateTimeEdit*>(o)) return picker;
    return nullptr;
}

// Gives the focus to the control after `w` in the window's tab order, as Tab out of a
// single-field control does. A picker takes Tab for its own date sections, so Enter in a
// picker moves on this way instead.
void focusNextControl(QWidget* w) {
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
        if (w->isAncestorOf(next) || next->window() != w->window()) continue;
        if (next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QString textOf(const QWidget* w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
    return {};
}

// Events after which a line edit may take text other than key by key: its first showing,
// the focus, a key (Ctrl+V), a click (the middle button pastes the selection), its
// context menu and a drag.
bool mayTakeText(QEvent::Type type) {
    return type == QEvent::Polish || type == QEvent::FocusIn || type == QEvent::KeyPress ||
           type == QEvent::MouseButtonPress || type == QEvent::ContextMenu || type == QEvent::DragEnter;
}

class KeyFilter : public QObject {
public:
    KeyFilter(QWidget* scope, const KeyRules& rules) : QObject(scope), m_scope(scope), m_rules(rules) {
        qApp->installEventFilter(this);
    }
    ~KeyFilter() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (mayTakeText(event->type())) watchLineEdit(watched);
        if (event->type() != QEvent::KeyPress || m_resending) return false;
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target || !aimedAtScope(target)) return false;
        // A key that its control leaves unused travels on to the control's parents; it is
        // filtered once, where it arrived first.
        if (event == m_lastEvent && m_lastTarget && target != m_lastTarget && target->isAncestorOf(m_lastTarget)) return false;
        m_lastEvent = event;
        m_lastTarget = target;
        return filterKey(target, static_cast<QKeyEvent*>(event));
    }

private:
    // The scope, a control inside it (isAncestorOf stops at a window of its own: a viewer
    // or a look-up it opened), or the frame that holds it in the main window's area, which
    // has the focus after a click on its title bar.
    bool aimedAtScope(const QWidget* target) const {
        if (target == m_scope || m_scope->isAncestorOf(target)) return true;
        const auto* frame = qobject_cast<const QMdiSubWindow*>(m_scope->parentWidget());
        return frame && target == frame && frame->widget() == m_scope;
    }

    // Text that reaches a line edit of the scope other than key by key (pasted, dropped)
    // is put right as the keys would have been.
    void watchLineEdit(QObject* watched) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || m_watched.contains(edit) || (edit != m_scope && !m_scope->isAncestorOf(edit))) return;
        m_watched.insert(edit);
        connect(edit, &QObject::destroyed, this, [this, edit] { m_watched.remove(edit); });
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) { textEdited(edit, text); });
    }

    void textEdited(QLineEdit* edit, const QString& text) {
        // A number box keeps a pasted text whole, for its rule to take or refuse: characters
        // left out of it would make another figure ("12/31/9999" read 12319999).
        if (TakesEveryKey(edit)) return;
        const KeyRules rules = rulesFor(edit);
        const QString fixed = ApplyKeyRules(rules, text);
        if (fixed == text) return;
        const int cursor = int(ApplyKeyRules(rules, text.left(edit->cursorPosition())).size());
        edit->setText(fixed);
        edit->setCursorPosition(cursor);
    }

    bool filterKey(QWidget* target, QKeyEvent* key) {
        if (m_rules.ownKeys && m_rules.ownKeys(key)) return true;
        int code = keyCodeOf(key);
        if (code < 0) return false;
        const int typed = code;
        // A number box takes every key, as it takes a pasted text: a key dropped here would
        // make another figure of the rest ("12/31/9999" typed would read 12319999). Its rule
        // judges the whole text instead.
        if (!m_rules.allowedChars.isEmpty() && !TakesEveryKey(target) && FilterKey(m_rules.allowedChars, code) == 0) return true;
        if (m_rules.zeroReplaced && code >= 32)
            if (auto* edit = qobject_cast<QLineEdit*>(target); edit && edit->text() == QLatin1String("0") && !edit->isReadOnly())
                edit->clear();
        if (m_rules.commaSearch && FilterCommaKey(textOf(target), code) == 0) return true;
        // A box of figures keeps a typed apostrophe as it keeps a pasted one: dropped, "5'"
        // would be taken as 5 where the same text pasted is refused.
        if (code == '\'' && !KeepsApostrophes(target) && !TakesEveryKey(target)) {
            if (m_rules.refuseApostrophe) return true;
            if (m_rules.apostropheToBacktick) code = '`';
        }
        if (m_rules.upperCase && code >= 32 && !TakesEveryKey(target)) code = QChar(code).toUpper().unicode();
        if (code == 13 && m_rules.enterMovesOn && !usesEnter(target)) {
            if (QDateTimeEdit* picker = datePickerOf(target)) {
                focusNextControl(picker);
                return true;
            }
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            resend(target, &tab);
            return true;
        }
        // The window of the scope, not its top-level window: a child window's is the main
        // window, and closing that would end the program.
        if (code == 27 && m_rules.esc != EscLeaves::Not) return LeaveByEsc(WindowOf(m_scope));
        if (code == typed) return false;
        const QString text = QString(QChar(char16_t(code)));
        const int qtKey = code < 128 ? QChar(char16_t(code)).toUpper().unicode() : key->key();
        QKeyEvent changed(QEvent::KeyPress, qtKey, key->modifiers(), text, key->isAutoRepeat(), ushort(key->count()));
        resend(target, &changed);
        return true;
    }

    void resend(QWidget* target, QKeyEvent* event) {
        m_resending = true;
        QCoreApplication::sendEvent(target, event);
        m_resending = false;
    }

    // A box that keeps apostrophes takes them as typed; the other rules still hold.
    KeyRules rulesFor(const QWidget* box) const {
        KeyRules rules = m_rules;
        if (KeepsApostrophes(box)) rules.refuseApostrophe = rules.apostropheToBacktick = false;
        return rules;
    }

    QWidget* m_scope;
    KeyRules m_rules;
    QSet<QObject*> m_watched;
    bool m_resending = false;
    const QEvent* m_lastEvent = nullptr;
    QPointer<QWidget> m_lastTarget;
};

// Enter pressed on a push button that nothing else used: a window's own handling of the
// key (a filter on the button, a dialog's default or auto-default button) comes first, as
// some windows turn Enter on a button into a Tab. The key is taken when it travels on,
// unused, from the button to the button's parent.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        if (auto* button = qobject_cast<QPushButton*>(watched)) {
            m_pressed = button;
            m_event = event;
            return false;
        }
        QPushButton* button = m_pressed;
        if (!button || event != m_event || watched != button->parentWidget()) return false;
        m_pressed = nullptr;
        m_event = nullptr;
        if (!button->hasFocus() || !button->isEnabled() || !button->isVisible()) return false;
        if (!key->isAutoRepeat()) button->click();
        return true;
    }

private:
    QPointer<QPushButton> m_pressed;
    const QEvent* m_event = nullptr;
};

}  // namespace

void InstallEnterPressesButtons() {
    static QPointer<QObject> installed;
    if (installed || !qApp) return;
    installed = new EnterPressesButton(qApp);
    qApp->installEventFilter(installed);
}

QString ApplyKeyRules(const KeyRules& rules, const QString& text, const QString& before) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        int code = c.unicode();
        if (code < 32) continue;
        if (!rules.allowedChars.isEmpty() && FilterKey(rules.allowedChars, code) == 0) continue;
        if (rules.commaSearch && FilterCommaKey(before + out, code) == 0) continue;
        // A pasted name keeps its apostrophe's place: O'BRIEN is not OBRIEN. Where typing
        // refuses the apostrophe, it arrives as the backtick that stands for one in names
        // the server keeps.
        if (code == '\'' && (rules.refuseApostrophe || rules.apostropheToBacktick)) code = '`';
        if (rules.upperCase) code = QChar(char16_t(code)).toUpper().unicode();
        out += QChar(char16_t(code));
    }
    return out;
}

QObject* InstallKeyFilter(QWidget* scope, const KeyRules& rules) {
    InstallEnterPressesButtons();
    if (rules.esc != EscLeaves::Not) SetEscLeaves(scope, rules.esc);
    return new KeyFilter(scope, rules);
}

void KeepApostrophes(QWidget* box) { box->setProperty("keepsApostrophes", true); }

bool KeepsApostrophes(const QWidget* box) { return box && box->property("keepsApostrophes").toBool(); }

void SelectAllText(QLineEdit* box) {
    box->setSelection(0, int(box->text().size()));
}

void SelectTextBoxText(QLineEdit* box) { SelectAllText(box); }

void CenterForm(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect frame = window->frameGeometry();
    window->move(area.left() + (area.width() - frame.width()) / 2, area.top() + (area.height() - frame.height()) / 2);
}

}  // namespace ar
