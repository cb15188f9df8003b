/*
 * Answers the program's dialogs from queues that a test fills beforehand, and keeps a record of
 * each one shown. A question takes the next scripted reply, or an unscripted one when its queue is
 * empty, so nothing waits for a person. A modal window is really shown, handed to a registered
 * hook and then closed, all before showModal returns. Hooks run in the middle of these calls, so a
 * test can look at the program as it stands at that moment.
 */
#include "ScriptedUi.h"

#include "platform/ui/QtUi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <gtest/gtest.h>

namespace ar {

namespace {

// Spells out a button set for the failure text in messageBox, such as "Yes/No". Each answer is an
// index into the names, so it must lie between 1 (OK) and 7 (No); the empty name only fills place
// 0.
QString buttonSetText(int buttons) {
    QStringList names;
    for (int answer : msgBoxAnswers(buttons)) {
        static const char* const answerNames[] = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
        names << QString::fromLatin1(answerNames[answer]);
    }
    return names.join(QLatin1Char('/'));
}

} // namespace

ScriptedUi::ScriptedUi() = default;
// Defined here, where QPrinter is a complete type: the header only declares it, and destroying the
// unique_ptr that holds it needs the full class.
ScriptedUi::~ScriptedUi() = default;

ScriptedUi& ScriptedUi::install() {
    auto scripted = std::make_unique<ScriptedUi>();
    // Taken before the pointer is moved away. Ownership passes on with setUi, so the reference is
    // good only while this object stays installed.
    ScriptedUi& installed = *scripted;
    setUi(std::move(scripted));
    return installed;
}

void ScriptedUi::pushAnswer(int answer) { m_answers.enqueue(answer); }
void ScriptedUi::pushInput(const QString& text) { m_inputs.enqueue(text); }
void ScriptedUi::pushFileName(const QString& path) { m_fileNames.enqueue(path); }
void ScriptedUi::pushPrinterSetup(bool accepted) { m_printerSetups.enqueue(accepted); }

void ScriptedUi::setStatusLine(const QString& text) {
    Ui::setStatusLine(text);
    m_statusLines << text;
    if (m_statusLineHook) m_statusLineHook(text);
}

ScriptedUi::Message ScriptedUi::lastMessage() const {
    return m_messages.isEmpty() ? Message{} : m_messages.last();
}

int ScriptedUi::messageBox(const QString& prompt, int buttons, const QString& title) {
    int answer = m_escapeUnscripted ? msgBoxEscapeAnswer(buttons) : msgBoxDefaultAnswer(buttons);
    if (!m_answers.isEmpty()) {
        // The scripted answer leaves the queue even when the box has no such button. The
        // unscripted answer then stands, so the test fails but the calling code still gets a reply
        // that fits the box.
        const int scripted = m_answers.dequeue();
        if (msgBoxAnswers(buttons).contains(scripted))
            answer = scripted;
        else
            ADD_FAILURE() << "scripted answer " << scripted << " is not a button of the "
                          << buttonSetText(buttons).toStdString() << " message \""
                          << prompt.toStdString() << "\"";
    }
    m_messages.append({prompt, buttons, title, answer});
    // Runs after the answer is settled and recorded, so an answer pushed from the hook serves the
    // next box, not this one.
    if (m_messageHook) m_messageHook(m_messages.last());
    return answer;
}

QString ScriptedUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    Dialog shown;
    shown.kind = Dialog::Input;
    shown.title = title;
    shown.prompt = prompt;
    shown.defaultText = defaultText;
    m_dialogs.append(shown);
    if (m_inputs.isEmpty()) return m_escapeUnscripted ? QString() : defaultText;
    return m_inputs.dequeue();
}

QString ScriptedUi::fileDialog(Dialog::Kind kind, const QString& title, const QString& dir, const QString& filter) {
    Dialog shown;
    shown.kind = kind;
    shown.title = title;
    shown.dir = dir;
    shown.filter = filter;
    m_dialogs.append(shown);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

QString ScriptedUi::getSaveFileName(const QString& title, const QString& dir, const QString& filter) {
    // As the real dialog does with its first filter chosen: a name typed without an
    // extension gets the filter's.
    return SaveFileNameWithExtension(fileDialog(Dialog::SaveFile, title, dir, filter), qtFileFilter(filter).section(";;", 0, 0));
}

QString ScriptedUi::getOpenFileName(const QString& title, const QString& dir, const QString& filter) {
    return fileDialog(Dialog::OpenFile, title, dir, filter);
}

bool ScriptedUi::printerSetup(QPrinter*, const QString& title) {
    Dialog shown;
    shown.kind = Dialog::PrinterSetup;
    shown.title = title;
    m_dialogs.append(shown);
    return m_printerSetups.isEmpty() ? !m_escapeUnscripted : m_printerSetups.dequeue();
}

QPrinter* ScriptedUi::printer() {
    // The hook runs on each call, while the printer below is made once and then reused.
    if (m_printHook) m_printHook();
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(printerOutputPath());
    }
    return m_printer.get();
}

QString ScriptedUi::printerOutputPath() const { return m_printDir.filePath(QStringLiteral("printer.pdf")); }

void ScriptedUi::onModal(const QString& windowName, ModalHook hook) { m_modalHooks.insert(windowName, std::move(hook)); }
void ScriptedUi::onAnyModal(ModalHook hook) { m_anyModalHook = std::move(hook); }

// Drops the print hook as well; the message and status line hooks stay.
void ScriptedUi::clearModalHooks() {
    m_modalHooks.clear();
    m_anyModalHook = nullptr;
    m_printHook = nullptr;
}

QString ScriptedUi::windowName(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    return QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
}

int ScriptedUi::showModal(QWidget* w) {
    if (!w) return 0;
    if (isShowingModally(w)) {
        m_modalsRefused << windowName(w);
        return 0;
    }
    FocusReturn focus;
    m_modalsShown << windowName(w);
    KeepOwnTitle(w);
    KeepValuesWhole(w);
    ForgetFocusWhenClosed(w);

    // Loading or the hook may delete the window, which turns this pointer null, so each later use
    // checks it first. The plain dialog pointer does not notice, and is read only while this one
    // is set.
    QPointer<QWidget> window(w);
    auto* dialog = qobject_cast<QDialog*>(w);
    int result = 0;
    QMetaObject::Connection finished;
    if (dialog) {
        // Clears a result left from an earlier showing, which would otherwise be reported again if
        // the dialog is merely hidden.
        dialog->setResult(0);
        // Kept from the signal too, for a dialog that deletes itself on closing.
        finished = QObject::connect(dialog, &QDialog::finished, [&result](int r) { result = r; });
    }

    makeWindow(w);
    ModalMark mark(w);
    w->show();
    w->raise();
    w->activateWindow();
    QCoreApplication::processEvents();
    if (window) m_titlesShown << windowName(window) + QLatin1Char('|') + window->windowTitle();

    if (window && window->isVisible()) {
        // Copied out of the table, so that a hook can replace or clear the hooks while it runs
        // without destroying itself.
        ModalHook hook = m_modalHooks.value(window->objectName());
        if (!hook) hook = m_modalHooks.value(QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1));
        if (!hook) hook = m_anyModalHook;
        if (hook) hook(window);
    }
    if (window && window->isVisible()) {
        window->close();
        if (window && window->isVisible()) {
            ADD_FAILURE() << "modal window " << windowName(window).toStdString()
                          << " refused to close after its script; it was hidden";
            window->hide();
        }
    }
    // A dialog that still exists is asked directly; for a deleted one the value caught from its
    // finished signal stands. A window that is no dialog gives 0.
    if (dialog && window) result = dialog->result();
    QObject::disconnect(finished);
    return result;
}

void ScriptedUi::showChild(QWidget* w, bool maximized) {
    if (!w) return;
    m_childrenShown << windowName(w);
    Ui::showChild(w, maximized);
    m_titlesShown << windowName(w) + QLatin1Char('|') + w->windowTitle();
}

} // namespace ar
