#pragma once
#include "platform/ui/Ui.h"

#include <QHash>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QPrinter;

namespace ar {

// The Ui of the tests: it answers from a script, records what was shown and never blocks.
//
// Unscripted questions are answered as a person pressing Enter would answer them:
//   - MsgBox: the default button (msgBoxDefaultAnswer: vbOK on an OK-only box, otherwise the
//     first button unless vbDefaultButton2/3 names another one the box has);
//   - InputBox: the proposed text;
//   - printer setup: OK (true);
//   - file dialogs: nothing chosen (empty text), as no file name was typed.
// A scripted save-dialog name without an extension gets the first filter's, as the real
// dialog gives it the chosen filter's.
// A scripted MsgBox answer that is not one of the box's buttons fails the test: the script
// and the boxes the code shows have gone out of step.
class ScriptedUi : public Ui {
public:
    struct Message {
        QString text;
        int buttons = 0;   // button set | icon | default button, as given
        QString title;     // as shown: appTitle() when none was given
        int answer = 0;
        int icon() const { return buttons & 0x70; }
    };

    struct Dialog {
        enum Kind { Input, SaveFile, OpenFile, PrinterSetup };
        Kind kind = Input;
        QString title;       // effective title; for printer setup as given
        QString prompt;      // InputBox
        QString defaultText; // InputBox
        QString dir;         // file dialogs
        QString filter;      // file dialogs, as given
    };

    using ModalHook = std::function<void(QWidget*)>;

    ScriptedUi();
    ~ScriptedUi() override;

    // Makes a new ScriptedUi the program's Ui and answers it.
    static ScriptedUi& install();

    // Scripts, consumed in order.
    void pushAnswer(int answer);              // MsgBox: vbOK .. vbNo
    void pushInput(const QString& text);      // InputBox; empty text is Cancel
    void pushFileName(const QString& path);   // save and open dialogs; empty text is Cancel
    void pushPrinterSetup(bool accepted);
    // Boxes, input boxes and printer dialogs without a scripted answer are answered as with
    // Esc (Cancel, No) rather than with their default: a walk over every command must not
    // agree to what it runs into.
    void answerUnscriptedAsEscape(bool on) { m_escapeUnscripted = on; }

    // Records.
    const QList<Message>& messages() const { return m_messages; }
    Message lastMessage() const;              // an empty Message when none was shown
    void clearMessages() { m_messages.clear(); }
    const QList<Dialog>& dialogs() const { return m_dialogs; }

    // Modal windows. showModal shows the window (so its loading runs as for a person), lets
    // pending events run, then calls the hook registered for the window's objectName or class
    // name (namespace left off), else the catch-all hook. A window still open afterwards is
    // closed, as with its close box. The hook is skipped when the window closed itself while
    // loading. Hooks stay registered; registering a name again replaces its hook.
    void onModal(const QString& windowName, ModalHook hook);
    void onAnyModal(ModalHook hook);
    void clearModalHooks();
    // Names (objectName, else class name) of the windows shown modally, in order.
    QStringList modalsShown() const { return m_modalsShown; }
    // Names of the windows showModal was asked to show while they were showing modally
    // already (brought to the front, not shown a second time), in order.
    QStringList modalsRefused() const { return m_modalsRefused; }
    // Names of the windows shown with showChild, in order.
    QStringList childrenShown() const { return m_childrenShown; }
    // "name|title" of every window shown (modally or as a child), as its title read once the
    // window had loaded, in order.
    QStringList titlesShown() const { return m_titlesShown; }

    // The program's printer writes a PDF here (overwritten by each print job).
    QString printerOutputPath() const;
    // Called each time a print job takes the program's printer, before it prints.
    void onPrint(std::function<void()> hook) { m_printHook = std::move(hook); }
    // Called with each message box as it is shown (before it is answered), so that a test
    // sees the windows as they stand at that moment.
    void onMessage(std::function<void(const Message&)> hook) { m_messageHook = std::move(hook); }

    int showModal(QWidget* w) override;
    void showChild(QWidget* w, bool maximized = false) override;
    QString getSaveFileName(const QString& title, const QString& dir, const QString& filter) override;
    QString getOpenFileName(const QString& title, const QString& dir, const QString& filter) override;
    bool printerSetup(QPrinter* printer = nullptr, const QString& title = {}) override;
    QPrinter* printer() override;
    void setHourglass(bool on) override { m_hourglass = on; }
    // Records each line given to the status bar (empty: taken away), and shows it there.
    void setStatusLine(const QString& text) override;
    const QStringList& statusLines() const { return m_statusLines; }
    // Called with each status line as it is given, so that a test sees the program as it
    // stands at that moment.
    void onStatusLine(std::function<void(const QString&)> hook) { m_statusLineHook = std::move(hook); }
    bool hourglassOn() const override { return m_hourglass; }

    // The name a window is recorded and hooked by.
    static QString windowName(const QWidget* w);

protected:
    int messageBox(const QString& prompt, int buttons, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    QString fileDialog(Dialog::Kind kind, const QString& title, const QString& dir, const QString& filter);

    QQueue<int> m_answers;
    QQueue<QString> m_inputs;
    QQueue<QString> m_fileNames;
    QQueue<bool> m_printerSetups;
    QList<Message> m_messages;
    QList<Dialog> m_dialogs;
    QHash<QString, ModalHook> m_modalHooks;
    ModalHook m_anyModalHook;
    QStringList m_modalsShown;
    QStringList m_childrenShown;
    QStringList m_modalsRefused;
    QStringList m_titlesShown;
    QTemporaryDir m_printDir;
    std::unique_ptr<QPrinter> m_printer;
    std::function<void()> m_printHook;
    std::function<void(const Message&)> m_messageHook;
    bool m_hourglass = false;
    bool m_escapeUnscripted = false;
    QStringList m_statusLines;
    std::function<void(const QString&)> m_statusLineHook;
};

} // namespace ar
