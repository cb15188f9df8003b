#include "Ui.h"
#include "QtUi.h"
#include "LeavingButton.h"
#include "TitleBarWidth.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QStringList>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>
#include <QWindow>

namespace ar {

// ---------------------------------------------------------------------------------------------
// Message box rules

QList<int> msgBoxAnswers(int buttons) {
    switch (buttons & 0x7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

int msgBoxDefaultAnswer(int buttons) {
    const QList<int> answers = msgBoxAnswers(buttons);
    int index = 0;
    if ((buttons & 0x300) == vbDefaultButton2) index = 1;
    else if ((buttons & 0x300) == vbDefaultButton3) index = 2;
    return index < answers.size() ? answers[index] : answers.first();
}

int msgBoxEscapeAnswer(int buttons) {
    const QList<int> answers = msgBoxAnswers(buttons);
    if (answers.contains(vbCancel)) return vbCancel;
    if (answers.contains(vbAbort)) return 0;
    if (answers.contains(vbNo)) return vbNo;
    return vbOK;
}

// ---------------------------------------------------------------------------------------------
// Message text that fits the screen

namespace {

// Characters of a line of a box before it wraps, and lines before it outgrows a screen.
constexpr qsizetype kLongestRun = 80;
constexpr qsizetype kMostLines = 30;
const QString kEllipsis = QStringLiteral("...");

QString shortenedRun(const QString& run) {
    const qsizetype kept = (kLongestRun - kEllipsis.size()) / 2;
    return run.left(kept) + kEllipsis + run.right(kept);
}

}  // namespace

QString FitMessageText(const QString& prompt) {
    QString fitted;
    fitted.reserve(qMin(prompt.size(), qsizetype(4096)));
    QString run;
    for (const QChar c : prompt) {
        if (c.isSpace()) {
            fitted += run.size() > kLongestRun ? shortenedRun(run) : run;
            run.clear();
            fitted += c;
        } else {
            run += c;
        }
    }
    fitted += run.size() > kLongestRun ? shortenedRun(run) : run;

    QStringList lines = fitted.split(QLatin1Char('\n'));
    if (lines.size() > kMostLines) {
        const qsizetype head = kMostLines / 2;
        const qsizetype tail = kMostLines - head - 1;
        lines = lines.mid(0, head) + QStringList{kEllipsis} + lines.mid(lines.size() - tail);
        fitted = lines.join(QLatin1Char('\n'));
    }
    return fitted;
}

// ---------------------------------------------------------------------------------------------
// Focus given back

FocusReturn::FocusReturn() : m_focus(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
    QWidget* w = m_focus.data();
    if (!w || !w->isVisible() || !w->isEnabled()) return;
    // A modal window that is still open keeps the focus unless the widget is inside it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != w->window()) return;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(p)) {
            if (frame->mdiArea() && frame->isVisible() && frame->mdiArea()->activeSubWindow() != frame)
                frame->mdiArea()->setActiveSubWindow(frame);
            break;
        }
    }
    QWidget* window = w->window();
    if (!window->isActiveWindow()) {
        window->raise();
        window->activateWindow();
    }
    if (!w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Ui

namespace {
void installEscAsSet();
}  // namespace

Ui::Ui() { installEscAsSet(); }
Ui::~Ui() = default;

int Ui::MsgBox(const QString& prompt, int buttons, const QString& title) {
    FocusReturn focus;
    return messageBox(prompt, buttons, title.isEmpty() ? appTitle() : title);
}

QString Ui::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    FocusReturn focus;
    return inputBox(prompt, title.isEmpty() ? appTitle() : title, defaultText);
}

QString Ui::appTitle() const {
    return m_appTitle.isEmpty() ? QCoreApplication::applicationName() : m_appTitle;
}

void Ui::setAppTitle(const QString& title) { m_appTitle = title; }

void Ui::setMainWindow(QWidget* w) { m_mainWindow = w; }
QWidget* Ui::mainWindow() const { return m_mainWindow.data(); }
void Ui::setMdiArea(QMdiArea* area) { m_mdiArea = area; }
QMdiArea* Ui::mdiArea() const { return m_mdiArea.data(); }

void Ui::doEvents() { QCoreApplication::processEvents(); }

namespace {

// The status line's note before the main window exists.
QPointer<QLabel>& statusNote() {
    static QPointer<QLabel> note;
    return note;
}

// The window the clerk works in: the modal one on top, else the active one.
QWidget* workingWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

void showStatusNote(const QString& text, QWidget* over) {
    QPointer<QLabel>& note = statusNote();
    if (text.isEmpty()) {
        if (note) note->hide();
        return;
    }
    if (!note) {
        // A tool tip's kind of window: above the others, never taking the focus or a frame.
        note = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        note->setObjectName(QStringLiteral("lblStatusNote"));
        note->setAttribute(Qt::WA_ShowWithoutActivating);
        note->setFrameStyle(QFrame::Box | QFrame::Plain);
        note->setMargin(10);
        note->setWordWrap(true);
        note->setAutoFillBackground(true);
    }
    note->setText(text);
    QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect();
    const QRect area = over ? over->frameGeometry() : desk;
    note->setFixedWidth(std::max(360, std::min(560, area.width() - 24)));
    note->adjustSize();
    // Over the lower part of the window it is about, where the clerk looks for the window's
    // answer; below it when the window is too small to hold it; in the middle of the screen
    // when no window is about. Always whole on the screen.
    QPoint at = area.center() - QPoint(note->width() / 2, note->height() / 2);
    if (over) {
        at.setY(area.bottom() - 12 - note->height());
        if (at.y() < area.top()) at.setY(area.bottom() + 8);
    }
    if (!desk.isEmpty()) {
        at.setX(std::clamp(at.x(), desk.left(), std::max(desk.left(), desk.right() - note->width())));
        at.setY(std::clamp(at.y(), desk.top(), std::max(desk.top(), desk.bottom() - note->height())));
    }
    note->move(at);
    note->show();
    note->raise();
    note->repaint();
}

}  // namespace

void Ui::repaintWhileWaiting() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

void Ui::setStatusLine(const QString& text) {
    auto* main = qobject_cast<QMainWindow*>(mainWindow());
    QWidget* working = workingWindow();
    // The main window's bar is seen only while the clerk works in the main window (its child
    // windows included); a window of its own, a modal one above all, covers it: the line is
    // then a note over that window.
    const bool onBar = main && main->isVisible() && (!working || working == main);
    showStatusNote(onBar ? QString() : text, working);
    if (!main) return;
    QStatusBar* bar = main->statusBar();
    if (text.isEmpty() || !onBar) bar->clearMessage();
    else bar->showMessage(text);
    bar->repaint();
}

namespace {
const char* const kShowingModally = "arShowingModally";
const char* const kOpenPurpose = "arOpenPurpose";
const char* const kPlacedFrame = "arPlacedFrame";  // the frame's top-left the last placing chose
const char* const kPlacedPos = "arPlacedPos";      // and the position that gave the window
}  // namespace

void Ui::makeWindow(QWidget* w) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        const bool visible = w->isVisible();
        if (visible) w->hide();
        // The frame gives the window up (as a window of its own, not a part of the frame) and
        // goes: a frame left behind would be an empty window in the area.
        frame->setWidget(nullptr);
        if (w->parentWidget() == frame) w->setParent(nullptr);
        frame->hide();
        frame->deleteLater();
        if (w->inherits("QDialog")) w->setWindowFlag(Qt::Dialog, true);
        // Its place and size were the frame's, inside the area: on its own it is placed as a
        // window shown for the first time is (at its contents' size, over the window it
        // belongs to), not at that place taken as the screen's, in its top-left corner.
        w->setAttribute(Qt::WA_Moved, false);
        w->setAttribute(Qt::WA_Resized, false);
        w->setProperty(kPlacedFrame, QVariant());
        w->setProperty(kPlacedPos, QVariant());
    }
    if (!w->isWindow()) w->setWindowFlag(Qt::Window, true);
}

bool Ui::isShowingModally(const QWidget* w) { return w && w->property(kShowingModally).toBool() && w->isVisible(); }

Ui::ModalMark::ModalMark(QWidget* w) : m_window(w), m_was(w && w->property(kShowingModally).toBool()) {
    if (w) w->setProperty(kShowingModally, true);
}

Ui::ModalMark::~ModalMark() {
    if (m_window) m_window->setProperty(kShowingModally, m_was);
}

bool Ui::PrepareShared(QWidget* w, bool modal, const QString& purpose) {
    if (!w) return false;
    if (isShowingModally(w)) {
        w->raise();
        w->activateWindow();
        return false;
    }
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    const bool openAsChild = frame && frame->isVisible() && w->isVisible();
    if (openAsChild && (modal || w->property(kOpenPurpose).toString() != purpose)) {
        if (!w->close()) {
            QMdiArea* area = frame->mdiArea();
            if (area) area->setActiveSubWindow(frame);
            return false;
        }
    }
    if (modal && frame) makeWindow(w);
    w->setProperty(kOpenPurpose, purpose);
    return true;
}

namespace {

const char* const kTitleStrut = "arTitleStrut";  // the width of the strut a layout holds

// Makes `window` at least `needed` wide. A window whose layout fixes its size, or that was
// given one fixed width, keeps to that size whatever it is resized to: its layout holds a
// strut as wide as needed instead, or its fixed width grows.
void widenTo(QWidget* window, int needed) {
    if (window->width() >= needed) return;
    QLayout* layout = window->layout();
    if (layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
        const QMargins margins = layout->contentsMargins();
        const int strut = needed - margins.left() - margins.right();
        const int held = window->property(kTitleStrut).toInt();
        if (held >= strut) return;
        QSpacerItem* spacer = nullptr;
        for (int i = 0; held > 0 && !spacer && i < layout->count(); ++i)
            if (QSpacerItem* item = layout->itemAt(i)->spacerItem(); item && item->sizeHint() == QSize(held, 0)) spacer = item;
        if (spacer) {
            spacer->changeSize(strut, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        } else {
            auto* box = qobject_cast<QBoxLayout*>(layout);
            auto* grid = qobject_cast<QGridLayout*>(layout);
            const bool rows = box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop);
            if (!rows && !grid) return;
            spacer = new QSpacerItem(strut, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            if (rows) box->addItem(spacer);
            else grid->addItem(spacer, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
        }
        window->setProperty(kTitleStrut, strut);
        layout->invalidate();
        layout->activate();
        return;
    }
    if (window->minimumWidth() == window->maximumWidth()) window->setFixedWidth(needed);
    else window->resize(needed, window->height());
}

}  // namespace

void Ui::widenForTitle(QWidget* window, const QString& title) {
    if (!window || title.isEmpty() || window->isMaximized()) return;
    // A window never shown yet takes the size of its contents when it is shown: take it now
    // so that the width compared is the one it would show with.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    widenTo(window, TitleBarWidth(title));
}

bool IsLeavingButton(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (!button || qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) return false;
    QString caption = button->text();
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    for (const char* leaving : {"Close", "Cancel", "Exit", "Quit"})
        if (caption.compare(QLatin1String(leaving), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QWidget* WindowOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
    return widget;
}

namespace {

// The window's leaving button: Close, Exit or Quit before Cancel, which in some windows only
// drops the entry being made.
QPushButton* leavingButtonOf(QWidget* window) {
    QPushButton* cancel = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(window) || !button->isEnabled() || !IsLeavingButton(button)) continue;
        if (button->text().remove(QLatin1Char('&')).trimmed().compare(QLatin1String("Cancel"), Qt::CaseInsensitive) != 0)
            return button;
        if (!cancel) cancel = button;
    }
    return cancel;
}

}  // namespace

namespace {
const char* const kEscLeaves = "arEscLeaves";

// A window of the program's own (not one of Qt's boxes and file dialogs, which keep their
// Esc): its class is in the program's namespace.
bool isProgramWindow(const QObject* o) {
    return qstrncmp(o->metaObject()->className(), "ar::", 4) == 0;
}

// A dialog closes itself on an Esc that none of its controls took. A window of the program
// closes on Esc only where its setting says so: an Esc that reaches a dialog whose Esc has
// no meaning of its own (its setting Not, or none given to a window of the program) does
// nothing. Watched for the whole application, so that no window escapes it by having been
// made or shown some other way.
class EscAsSet : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || EscLeavesOf(dialog) != EscLeaves::Not) return false;
        return isProgramWindow(dialog) || dialog->property(kEscLeaves).isValid();
    }
};

void installEscAsSet() {
    static QPointer<QObject> installed;
    if (installed || !qApp) return;
    installed = new EscAsSet(qApp);
    qApp->installEventFilter(installed);
}
}  // namespace

void SetEscLeaves(QWidget* window, EscLeaves how) {
    if (!window) return;
    window->setProperty(kEscLeaves, int(how));
    installEscAsSet();
}

EscLeaves EscLeavesOf(const QWidget* window) {
    const QVariant how = window ? window->property(kEscLeaves) : QVariant();
    return how.isValid() ? EscLeaves(how.toInt()) : EscLeaves::Not;
}

namespace {
const char* const kCloseBoxLeaves = "arCloseBoxLeavesByButton";

// The close box of a window that leaves only by its button: a close of the window standing
// on its own (the title bar's box, Alt+F4, a close asked by another window), or of the frame
// that holds it in the main window's area, presses the button instead, so its remark and its
// question come as they do for the button. The closing the button itself makes goes through.
class CloseBoxPressesButton : public QObject {
public:
    CloseBoxPressesButton(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ParentChange && watched == m_window) {
            watchFrame();
            return false;
        }
        if (event->type() != QEvent::Close || m_pressing) return false;
        const bool byDesktop = watched == m_window && m_window->isWindow();
        const bool byFrame = watched != m_window && watched == m_frame;
        if (!byDesktop && !byFrame) return false;
        QPushButton* button = leavingButtonOf(m_window);
        if (!button) return false;
        event->ignore();
        m_pressing = true;
        button->click();
        m_pressing = false;
        return true;
    }
    void watchFrame() {
        auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
        if (frame == m_frame) return;
        if (m_frame) m_frame->removeEventFilter(this);
        m_frame = frame;
        if (m_frame) m_frame->installEventFilter(this);
    }

private:
    QWidget* m_window;
    QPointer<QMdiSubWindow> m_frame;
    bool m_pressing = false;
};
}  // namespace

void CloseBoxLeavesByButton(QWidget* window) {
    if (!window || window->property(kCloseBoxLeaves).toBool()) return;
    window->setProperty(kCloseBoxLeaves, true);
    (new CloseBoxPressesButton(window))->watchFrame();
}

bool LeaveByEsc(QWidget* window) {
    if (!window) return false;
    const EscLeaves how = EscLeavesOf(window);
    if (how == EscLeaves::Not) return false;
    // A window whose Esc leaves at once never reaches its leaving button's question.
    QPushButton* button = how == EscLeaves::AtOnce ? nullptr : leavingButtonOf(window);
    if (button) button->click();
    else window->close();
    return true;
}

int TitleBarWidth(const QString& title) {
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    // The title bar's icon, its three buttons and their margins take about ten lines' height
    // beside the text.
    return metrics.horizontalAdvance(title) + 10 * metrics.height();
}

namespace {

// "frmORDataCorrection" -> "OR Data Correction", "frmListOfLumpsumPayments" -> "List Of
// Lumpsum Payments": the kind prefix goes, words part where a capital follows a small letter
// or where a run of capitals ends, and an underscore is a blank.
QString readableName(QString name) {
    for (const QString& prefix : {QStringLiteral("frm"), QStringLiteral("dlg")})
        if (name.startsWith(prefix) && name.size() > prefix.size() && name.at(prefix.size()).isUpper()) name = name.mid(prefix.size());
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (i > 0 && c.isUpper() && !out.endsWith(QLatin1Char(' '))) {
            const QChar before = name.at(i - 1);
            const bool afterSmall = before.isLower() || before.isDigit();
            const bool endsCapitals = before.isUpper() && i + 1 < name.size() && name.at(i + 1).isLower();
            if (afterSmall || endsCapitals) out += QLatin1Char(' ');
        }
        out += c;
    }
    return out.simplified();
}

const char* const kKeepingTitle = "arKeepingOwnTitle";
// Set while the title is the one taken from the window's heading, not one it gave itself.
const char* const kTitleFromHeading = "arTitleFromHeading";

// The text of the window's heading (its label lblTitle, or a label it marked as its
// heading), empty without one.
QString headingTitle(const QWidget* window) {
    for (const QLabel* heading : window->findChildren<QLabel*>()) {
        if (heading->objectName() != QLatin1String("lblTitle") && !heading->property(kHeadingProperty).toBool()) continue;
        const QString text = heading->text().simplified();
        if (!text.isEmpty() && !text.contains(QLatin1Char('<'))) return text;
    }
    return {};
}

// Puts OwnTitle back whenever a window's title turns blank, and widens the window for a title
// that changes while it is open (a window that takes its title from what it was opened for).
class OwnTitleKeeper : public QObject {
public:
    explicit OwnTitleKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show && event->type() != QEvent::WindowTitleChange) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (m_busy) return false;
        // A title the window gives itself is its own from then on.
        if (event->type() == QEvent::WindowTitleChange && !window->windowTitle().trimmed().isEmpty())
            window->setProperty(kTitleFromHeading, false);
        m_busy = true;
        if (window->windowTitle().trimmed().isEmpty()) {
            window->setWindowTitle(Ui::OwnTitle(window));
            window->setProperty(kTitleFromHeading, !headingTitle(window).isEmpty());
        } else if (event->type() == QEvent::Show && window->property(kTitleFromHeading).toBool()) {
            // One window shown for one report and then another: its title follows the
            // heading it shows now, not the first one it was shown with.
            const QString heading = headingTitle(window);
            if (!heading.isEmpty() && heading != window->windowTitle()) window->setWindowTitle(heading);
        }
        if (event->type() == QEvent::WindowTitleChange && window->isVisible()) widen(window);
        m_busy = false;
        return false;
    }

private:
    static void widen(QWidget* window) {
        QWidget* frame = window->parentWidget() && window->parentWidget()->inherits("QMdiSubWindow") ? window->parentWidget() : window;
        if (frame->isMaximized()) return;
        widenTo(frame, TitleBarWidth(window->windowTitle()));
    }

    bool m_busy = false;
};

const char* const kKeepingValues = "arKeepingValuesWhole";
const char* const kFittedBox = "arFittedBox";

// A box that shows a value: not one the person types into, nor a grid's cell editor.
bool showsAValue(const QLineEdit* box) {
    if (!box->isReadOnly() && box->isEnabled()) return false;
    for (const QWidget* p = box->parentWidget(); p; p = p->parentWidget()) {
        if (p->inherits("QAbstractItemView") || p->inherits("QComboBox") || p->inherits("QAbstractSpinBox")) return false;
        if (p->isWindow()) break;
    }
    return true;
}

void showWhole(QLineEdit* box) {
    if (box->hasFocus() || !showsAValue(box)) return;
    box->setCursorPosition(0);
    const QFontMetrics metrics(box->font());
    constexpr int kWidestValue = 60;
    const int text = std::min(metrics.horizontalAdvance(box->text()), kWidestValue * metrics.averageCharWidth());
    // The frame and the text margins of the style: what a box needs beyond its text.
    const QMargins margins = box->textMargins();
    const int needed = text + margins.left() + margins.right() + 2 * metrics.averageCharWidth() + 8;
    if (box->minimumWidth() < needed && box->width() < needed) box->setMinimumWidth(needed);
}

// Hooks every value box of a window as it is shown: boxes made after an earlier showing,
// and those that became read-only or disabled since, are taken in too.
class ValueBoxKeeper : public QObject {
public:
    explicit ValueBoxKeeper(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) hookBoxes(static_cast<QWidget*>(watched));
        return false;
    }

    static void hookBoxes(QWidget* window) {
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->property(kFittedBox).toBool()) {
                box->setProperty(kFittedBox, true);
                QObject::connect(box, &QLineEdit::textChanged, box, [box] { showWhole(box); });
            }
            showWhole(box);
        }
    }
};

}  // namespace

void Ui::KeepValuesWhole(QWidget* window) {
    if (!window) return;
    if (!window->property(kKeepingValues).toBool()) {
        window->setProperty(kKeepingValues, true);
        new ValueBoxKeeper(window);
    }
    ValueBoxKeeper::hookBoxes(window);
}

QString Ui::OwnTitle(const QWidget* window) {
    if (!window) return {};
    const QString own = window->windowTitle().trimmed();
    if (!own.isEmpty()) return window->windowTitle();
    if (const QString heading = headingTitle(window); !heading.isEmpty()) return heading;
    const QString name = readableName(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1)
                                                                    : window->objectName());
    return name;
}

void Ui::KeepOwnTitle(QWidget* window) {
    if (!window || window->property(kKeepingTitle).toBool()) return;
    window->setProperty(kKeepingTitle, true);
    new OwnTitleKeeper(window);
    if (window->windowTitle().trimmed().isEmpty()) {
        window->setWindowTitle(OwnTitle(window));
        window->setProperty(kTitleFromHeading, !headingTitle(window).isEmpty());
    }
}

void Ui::MoveFrameTo(QWidget* window, QPoint frameTopLeft) {
    if (!window) return;
    // Not framed yet, the title bar would sit above the point: off the top of the screen for
    // a window placed at the screen's top.
    if (window->frameGeometry() == window->geometry())
        frameTopLeft.ry() += window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    if (frameTopLeft != window->pos()) window->move(frameTopLeft);
}

namespace {
}  // namespace

void Ui::placeOnScreen(QWidget* window) const {
    if (!window || !window->isWindow() || window->isMaximized()) return;
    // Placed over the window that opened it; a window since hidden (a look-up closed a
    // moment ago, still counted active) is no owner: the main window is.
    QWidget* owner = dialogParent();
    if (owner == window || (owner && !owner->isVisible())) owner = mainWindow();
    const QScreen* screen = owner && owner != window ? owner->screen() : window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The desktop's frame is not known before the window is first shown: room for a title bar.
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const QSize room(area.width(), area.height() - titleBar);
    if (!window->testAttribute(Qt::WA_Resized)) {
        window->adjustSize();
        // adjustSize keeps a window within two thirds of the screen; the room is the limit.
        const QSize hint = window->sizeHint();
        if (hint.width() > window->width() || hint.height() > window->height())
            window->resize(window->size().expandedTo(hint).boundedTo(room));
    }
    // Its layout holds it at no less than its least size once it shows: placed at that size,
    // or it would stand past the screen's edge from where a smaller one was centred.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (least.width() > window->width() || least.height() > window->height())
        window->resize(window->size().expandedTo(least).boundedTo(room));
    if (window->width() > room.width() || window->height() > room.height()) window->resize(window->size().boundedTo(room));
    // A window shown before opens where it was. Framed by the desktop, its position is its
    // frame's. Without a frame (no window manager), a position this placing gave it still
    // holds the room left for the title bar: the frame's place is taken from what was
    // recorded then, or each opening would leave that room again below the last.
    const QVariant placedPos = window->property(kPlacedPos);
    const bool framed = window->frameGeometry() != window->geometry();
    const bool placedByUs = !framed && placedPos.isValid() && placedPos.toPoint() == window->pos();
    QPoint at = placedByUs ? window->property(kPlacedFrame).toPoint() : window->pos();
    if (!window->testAttribute(Qt::WA_Moved)) {
        const QRect over = owner && owner != window && owner->isVisible() ? owner->frameGeometry() : area;
        at = over.center() - QPoint(window->width() / 2, (window->height() + titleBar) / 2);
    }
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - window->width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - titleBar - window->height())));
    MoveFrameTo(window, at);  // `at` is where the frame goes
    // Placed, even where it stood already: a dialog not marked so would centre itself again
    // over the screen as it shows.
    window->setAttribute(Qt::WA_Moved);
    window->setProperty(kPlacedFrame, at);
    window->setProperty(kPlacedPos, window->pos());
}

QWidget* Ui::dialogParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return mainWindow();
}

namespace {

const char* const kOpenedMaximized = "arOpenedMaximized";
const char* const kForgetsFocus = "arForgetsFocusWhenClosed";

// A window that closes forgets where its focus stood: Qt would give the focus back to that
// control when the window is shown again (and a frame of the main window's area to the one
// it stored on losing the activation), past where the next loading puts it, and a control
// with a check on leaving would be "left" as the window came back. Done as it hides, before
// its frame goes and stores the focus.
void forgetFocus(QWidget* window) {
    if (QWidget* focus = window->focusWidget(); focus && (focus == window || window->isAncestorOf(focus))) focus->clearFocus();
}

class FocusForgottenWhenClosed : public QObject {
public:
    explicit FocusForgottenWhenClosed(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Hide && m_window->isHidden()) forgetFocus(m_window);
        return false;
    }

private:
    QWidget* m_window;
};

// Keeps an MDI frame in step with the window inside it. A window that closes or hides itself
// only hides its own widget, which would leave an empty frame behind; this hides the frame
// with it (minimising the frame hides the widget too, and must not). A window deleted by its
// owner takes its frame with it.
class MdiChildFrameKeeper : public QObject {
public:
    MdiChildFrameKeeper(QMdiSubWindow* frame, QWidget* child) : QObject(frame), m_frame(frame) {
        child->installEventFilter(this);
        connect(child, &QObject::destroyed, frame, &QObject::deleteLater);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden()
            && !m_frame->isMinimized() && m_frame->isVisible()) {
            forgetFocus(static_cast<QWidget*>(watched));
            const bool lentTitle = m_frame->isMaximized();
            m_frame->hide();
            bringNextForward();
            // A maximized frame lends its title to the main window, and takes it back only
            // when it is restored or closed, not when it is hidden.
            QWidget* top = m_frame->window();
            const QString lent = QStringLiteral(" - [%1]").arg(m_frame->windowTitle());
            if (lentTitle && top && top != m_frame && top->windowTitle().endsWith(lent))
                top->setWindowTitle(top->windowTitle().chopped(lent.size()));
        }
        return false;
    }

private:
    // The window under the one that closed comes to the front, as on a desktop.
    void bringNextForward() {
        QMdiArea* area = m_frame->mdiArea();
        if (!area || (area->activeSubWindow() && area->activeSubWindow()->isVisible())) return;
        const QList<QMdiSubWindow*> frames = area->subWindowList(QMdiArea::StackingOrder);
        for (auto it = frames.crbegin(); it != frames.crend(); ++it) {
            if ((*it)->isVisible()) {
                area->setActiveSubWindow(*it);
                return;
            }
        }
    }

    QMdiSubWindow* m_frame;
};

} // namespace

namespace {

// A window shown on its own once (modally) keeps the desktop window it had then, even after
// it has gone into a frame of the area. Its close() would go to that hidden desktop window
// and do nothing: Cancel, Close and Esc would no longer close it, and only the frame's close
// box would. Inside a frame it has no desktop window of its own, so that one goes.
void dropOwnDesktopWindow(QWidget* w) {
    if (w->isWindow()) return;
    const QWindow* own = w->windowHandle();
    if (!own || own->parent()) return;  // none, or a native child's, which belongs where it is
    struct Access : QWidget {
        using QWidget::destroy;
    };
    (w->*(&Access::destroy))(true, true);
}

// Esc that nothing in a child window took (it reaches the window's frame) leaves the window
// as its own Cancel, Close or Exit button does, with the question it asks where entries
// would be lost. A window without such a button (the working list) keeps Esc for itself.
class EscLeavesWindow : public QObject {
public:
    EscLeavesWindow(QWidget* frame, QWidget* window) : QObject(frame), m_frame(frame), m_window(window) {
        frame->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_frame || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        if (!m_window || !m_window->isVisible()) return false;
        // A window without a leaving button (the working list) keeps Esc for itself, unless
        // its Esc is set to close it at once.
        if (EscLeavesOf(m_window) != EscLeaves::AtOnce && !leavingButtonOf(m_window)) return false;
        return LeaveByEsc(m_window);
    }

private:
    QWidget* m_frame;
    QPointer<QWidget> m_window;
};

}  // namespace

void Ui::ForgetFocusWhenClosed(QWidget* window) {
    if (!window || window->property(kForgetsFocus).toBool()) return;
    window->setProperty(kForgetsFocus, true);
    new FocusForgottenWhenClosed(window);
}

void Ui::showChild(QWidget* w, bool maximized) {
    if (!w) return;
    ForgetFocusWhenClosed(w);
    // A window showing modally stays so: it comes to the front rather than into the area.
    if (isShowingModally(w)) {
        w->raise();
        w->activateWindow();
        return;
    }
    KeepOwnTitle(w);
    KeepValuesWhole(w);
    QMdiArea* area = mdiArea();
    if (!area) {
        makeWindow(w);
        if (maximized) {
            w->showMaximized();
        } else {
            widenForTitle(w, w->windowTitle());
            w->show();
        }
        w->raise();
        w->activateWindow();
        return;
    }
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (!frame || frame->mdiArea() != area) {
        // A frame of our own rather than addSubWindow(w)'s, which deletes the window with
        // its frame when closed: windows live for the whole run.
        frame = new QMdiSubWindow;
        frame->setWidget(w);
        new MdiChildFrameKeeper(frame, w);
        new EscLeavesWindow(frame, w);
        area->addSubWindow(frame);
    }
    dropOwnDesktopWindow(w);
    // A window opened maximized is maximized again whenever it comes back to the front:
    // another window shown over it, and closed, leaves it as the person had it.
    if (maximized) frame->setProperty(kOpenedMaximized, true);
    if (!area->property(kOpenedMaximized).toBool()) {
        area->setProperty(kOpenedMaximized, true);
        // A small window shown over the maximized working list keeps its own size rather
        // than being stretched over the whole area with its boxes in a corner.
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* active) {
            if (active && active->property(kOpenedMaximized).toBool() && !active->isMaximized()) active->showMaximized();
        });
    }
    w->show();
    if (maximized) {
        frame->showMaximized();
    } else {
        frame->show();
        // What the window shows may have grown since its frame was sized (a group a menu
        // command shows as the window loads): the frame grows to show it whole, within
        // the area.
        const QSize room = area->viewport()->size();
        const QSize fits = frame->size().expandedTo(frame->sizeHint().boundedTo(room)).boundedTo(room);
        if (fits != frame->size()) frame->resize(fits);
        widenForTitle(frame, w->windowTitle());
        // Its far edges, its buttons, stay within the area: a window placed below the others
        // moves up and left as far as it needs to, never past the area's top-left corner.
        const QPoint within(std::max(0, std::min(frame->x(), room.width() - frame->width())),
                            std::max(0, std::min(frame->y(), room.height() - frame->height())));
        if (within != frame->pos()) frame->move(within);
    }
    area->setActiveSubWindow(frame);
}

// ---------------------------------------------------------------------------------------------
// The program's Ui

namespace {

std::unique_ptr<Ui>& installedUi() {
    static std::unique_ptr<Ui> installed;
    return installed;
}

void dropInstalledUi() { installedUi().reset(); }

// The Ui holds a printer and maybe the application cursor: let it go while the application
// still exists rather than among the static destructors after it.
void dropUiWithApplication() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    qAddPostRoutine(dropInstalledUi);
}

} // namespace

Ui& ui() {
    if (!installedUi()) setUi(std::make_unique<QtUi>());
    return *installedUi();
}

void setUi(std::unique_ptr<Ui> ui) {
    std::unique_ptr<Ui>& current = installedUi();
    if (ui && current) {
        if (!ui->m_mainWindow) ui->m_mainWindow = current->m_mainWindow;
        if (!ui->m_mdiArea) ui->m_mdiArea = current->m_mdiArea;
    }
    current = std::move(ui);
    dropUiWithApplication();
}

// ---------------------------------------------------------------------------------------------

HourglassGuard::HourglassGuard() : m_wasOn(ui().hourglassOn()) { ui().setHourglass(true); }

HourglassGuard::~HourglassGuard() { ui().setHourglass(m_wasOn); }

} // namespace ar
