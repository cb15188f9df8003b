#include "QtUi.h"
#include "TitleBarWidth.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QRegularExpression>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace ar {

namespace {

QMessageBox::StandardButton standardButtonOf(int answer) {
    switch (answer) {
    case vbOK: return QMessageBox::Ok;
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

int answerOf(QMessageBox::StandardButton button) {
    for (int answer = vbOK; answer <= vbNo; ++answer)
        if (standardButtonOf(answer) == button) return answer;
    return 0;
}

QMessageBox::Icon iconOf(int buttons) {
    switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Abort/Retry/Ignore must be answered with a button. Left alone, QMessageBox would take Esc
// and the close box for Abort, the one answer that should never be given by accident.
class EscapeBlocker : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
        return false;
    }
};

// Ends a modal loop when its window closes, hides itself or is deleted; not when it is
// minimised, which hides it too.
class ModalLoopEnder : public QObject {
public:
    ModalLoopEnder(QWidget* window, QEventLoop* loop) : m_loop(loop) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, loop, &QEventLoop::quit);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden()) m_loop->quit();
        return false;
    }

private:
    QEventLoop* m_loop;
};

// Boxes and dialogs get the ordinary pointer even while the program shows the hourglass, so
// a person can see that they are waiting for an answer.
class ArrowPointer {
public:
    explicit ArrowPointer(bool hourglassOn) : m_pushed(hourglassOn) {
        if (m_pushed) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowPointer() {
        if (m_pushed) QApplication::restoreOverrideCursor();
    }
    ArrowPointer(const ArrowPointer&) = delete;
    ArrowPointer& operator=(const ArrowPointer&) = delete;

private:
    bool m_pushed;
};

// Every message box's title and text, for a tool that drives the program and must tell what
// it was answered (off unless QT_LOGGING_RULES turns "ar.ui.messages" on).
Q_LOGGING_CATEGORY(lcMessages, "ar.ui.messages", QtWarningMsg)

} // namespace

QtUi::QtUi() = default;

QtUi::~QtUi() {
    if (m_hourglass && qApp) QApplication::restoreOverrideCursor();
}

void QtUi::showChild(QWidget* w, bool maximized) {
    if (w) qCDebug(lcMessages).noquote() << "SHOW child" << w->objectName();
    Ui::showChild(w, maximized);
}

int QtUi::messageBox(const QString& prompt, int buttons, const QString& title) {
    qCDebug(lcMessages).noquote() << "MSGBOX" << buttons << title << "|" << QString(prompt).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    QMessageBox box(iconOf(buttons), title, FitMessageText(prompt), QMessageBox::NoButton, dialogParent());
    // A box sizes itself to its text: a short message would cut its title to "...". A strut
    // under the text keeps the box as wide as the title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    for (int answer : msgBoxAnswers(buttons)) box.addButton(standardButtonOf(answer));
    box.setDefaultButton(standardButtonOf(msgBoxDefaultAnswer(buttons)));
    const int escapeAnswer = msgBoxEscapeAnswer(buttons);
    EscapeBlocker blocker;
    if (escapeAnswer) box.setEscapeButton(standardButtonOf(escapeAnswer));
    else box.installEventFilter(&blocker);

    ArrowPointer arrow(m_hourglass);
    box.exec();
    const int answer = answerOf(box.standardButton(box.clickedButton()));
    return answer ? answer : (escapeAnswer ? escapeAnswer : msgBoxDefaultAnswer(buttons));
}

QString QtUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // A short prompt would size the dialog below its title, cutting it to "...".
    widenForTitle(&dialog, title);
    ArrowPointer arrow(m_hourglass);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

int QtUi::showModal(QWidget* w) {
    if (!w) return 0;
    // Already showing modally: a second loop inside the first would never give the first
    // its answer. It comes to the front instead.
    if (isShowingModally(w)) {
        w->raise();
        w->activateWindow();
        return 0;
    }
    // A window inside the MDI area cannot be modal: it leaves its frame first.
    if (qobject_cast<QMdiSubWindow*>(w->parentWidget())) makeWindow(w);
    ModalMark mark(w);
    qCDebug(lcMessages).noquote() << "SHOW modal" << w->objectName();
    FocusReturn focus;
    KeepOwnTitle(w);
    KeepValuesWhole(w);
    ForgetFocusWhenClosed(w);
    widenForTitle(w, w->windowTitle());
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        placeOnScreen(w);
        return dialog->exec();
    }

    // Any other widget runs as a modal window with a loop of its own until it closes.
    QPointer<QWidget> window(w);
    if (w->isVisible()) w->hide();
    makeWindow(w);
    placeOnScreen(w);
    const Qt::WindowModality modality = w->windowModality();
    w->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    ModalLoopEnder ender(w, &loop);
    w->show();
    w->raise();
    w->activateWindow();
    if (window && window->isVisible()) loop.exec(QEventLoop::DialogExec);
    if (window) {
        window->removeEventFilter(&ender);
        window->setWindowModality(modality);
    }
    return 0;
}

QString QtUi::getSaveFileName(const QString& title, const QString& dir, const QString& filter) {
    FocusReturn focus;
    QFileDialog dialog(dialogParent(), title, dir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters = qtFileFilter(filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    // A caption that names patterns of its own ("Microsof Excel (*.xls)" over *.xlsx) is
    // shown as it is, without the patterns the dialog really uses.
    static const QRegularExpression patterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (const QString& f : filters)
        if (QString(f).remove(patterns).endsWith(QLatin1Char(')'))) dialog.setOption(QFileDialog::HideNameFilterDetails);
    ArrowPointer arrow(m_hourglass);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QString file = dialog.selectedFiles().value(0);
    // With the details hidden the dialog names the chosen filter by its caption alone.
    QString chosen = dialog.selectedNameFilter();
    for (const QString& f : filters)
        if (f == chosen || QString(f).remove(patterns) == chosen) {
            chosen = f;
            break;
        }
    return file.isEmpty() ? file : SaveFileNameWithExtension(file, chosen);
}

QString QtUi::getOpenFileName(const QString& title, const QString& dir, const QString& filter) {
    FocusReturn focus;
    ArrowPointer arrow(m_hourglass);
    return QFileDialog::getOpenFileName(dialogParent(), title, dir, qtFileFilter(filter));
}

bool QtUi::printerSetup(QPrinter* printer, const QString& title) {
    FocusReturn focus;
    QPrintDialog dialog(printer ? printer : this->printer(), dialogParent());
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    ArrowPointer arrow(m_hourglass);
    return dialog.exec() == QDialog::Accepted;
}

QPrinter* QtUi::printer() {
    // A print that could not start (no printer, a printer gone) leaves Qt's printer active
    // for good: every later print, to a file too, would fail the same way. No print runs
    // when one is asked for, so a printer that is not idle is replaced by a fresh one.
    if (m_printer && m_printer->printerState() != QPrinter::Idle) m_printer.reset();
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

void QtUi::setHourglass(bool on) {
    if (on == m_hourglass) return;
    m_hourglass = on;
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

bool QtUi::hourglassOn() const { return m_hourglass; }

QString SaveFileNameWithExtension(const QString& fileName, const QString& chosenFilter) {
    if (fileName.trimmed().isEmpty() || QFileInfo(fileName).fileName().contains(QLatin1Char('.'))) return fileName;
    // The patterns are in the filter's last parentheses; the first "*.ext" gives the extension.
    static const QRegularExpression last(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch m = last.match(chosenFilter);
    const QString list = m.hasMatch() ? m.captured(1) : chosenFilter;
    static const QRegularExpression extension(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    for (const QString& pattern : list.split(QRegularExpression(QStringLiteral("[\\s;]+")), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch e = extension.match(pattern);
        if (e.hasMatch()) return fileName + QLatin1Char('.') + e.captured(1);
    }
    return fileName;
}

QString qtFileFilter(const QString& filter) {
    if (!filter.contains(QLatin1Char('|'))) return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        if (i + 1 >= parts.size()) {
            if (!description.isEmpty()) filters << description;
            break;
        }
        const QString vbPatterns = parts[i + 1].trimmed();
        QStringList patterns = vbPatterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        const QString qtPatterns = patterns.join(QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of the text: a description that
        // already ends with them ("Excel (*.xls)") stays as it is.
        if (description.isEmpty())
            filters << qtPatterns;
        else if (description.endsWith(QLatin1Char('(') + vbPatterns + QLatin1Char(')'))
                 || description.endsWith(QLatin1Char('(') + qtPatterns + QLatin1Char(')')))
            filters << description;
        else
            filters << description + QLatin1String(" (") + qtPatterns + QLatin1Char(')');
    }
    return filters.join(QLatin1String(";;"));
}

} // namespace ar
