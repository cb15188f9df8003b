#pragma once
// What the look-up windows have in common: a window that exists once for the run and is
// loaded and unloaded as the callers need it (loaded hidden, shown modally, unloaded by
// its own buttons), that sees every key before its controls, whose list is filled from a
// recordset, where Enter or a double-click on the list takes the current row and Esc
// leaves without a choice, and whose list can be searched by a pattern.
#include <QDialog>
#include <QString>

#include <exception>
#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QLabel;
class QTreeWidget;
class QVBoxLayout;

namespace ar {

// What a caller writes into a picker that lists the rows of the caller's statement, and
// what it reads back.
class PickerRequest {
public:
    // Reading the three inputs answers empty text: they are for writing only.
    QString SearchCaption() const { return {}; }
    void SearchCaption(const QString& value) { m_searchCaption = value; }
    QString Query() const { return {}; }
    void Query(const QString& value) { m_query = value; }
    QString Criteria() const { return {}; }
    void Criteria(const QString& value) { m_criteria = value; }

    // What the window hands back from the row last taken (each window tells what); kept
    // until the next one.
    QString ResultCode() const { return m_resultCode; }
    // Whether the latest showing ended with a row accepted.
    bool Valid() const { return m_valid; }

protected:
    QString m_searchCaption;
    QString m_query;
    QString m_criteria;
    QString m_resultCode;
    bool m_valid = false;
};

class PickerWindow : public QDialog {
    Q_OBJECT

public:
    ~PickerWindow() override;

    // VB's Load: runs the window's load once, without showing it; a loaded window is
    // left as it is. A failure of the load reaches the caller and leaves it unloaded.
    void Load();
    // VB's Unload: closes the window when it is shown and takes its controls back to
    // their design state; the window's public values stay for the caller.
    void Unload();
    bool IsLoaded() const { return m_loaded; }

    // Loads the window when it is not loaded and shows it modally through the Ui
    // service; returns when it has closed. A failure of the load reaches the caller and
    // nothing is shown.
    void Show();

    // VB's Like with binary comparison: "?" any one character, "*" any run of characters,
    // "#" a digit, "[...]" one character of a list or range ("[!...]" one not in it).
    // A pattern with an unclosed "[" matches nothing.
    static bool Like(const QString& text, const QString& pattern);
    // The first row from `first` to `last` whose text (as `text` answers it) matches
    // `pattern`, or -1.
    static int FindRow(int first, int last, const std::function<QString(int)>& text, const QString& pattern);

protected:
    explicit PickerWindow(QWidget* parent = nullptr);

    // The window's own event handlers.
    virtual void Form_Load() {}
    // Every time the window becomes active: when it is shown, and again when it comes
    // back after another window was active.
    virtual void Form_Activate() {}
    // Back to the design state of the controls, as a new load finds them.
    virtual void ResetControls() {}
    // The window sees every key first: answer true when the key is dealt with and the
    // control must not see it. The base lets Enter on the list pick, Enter on a button
    // press it, and Esc cancel.
    virtual bool PreviewKey(QObject* target, QKeyEvent* key);
    // VB's KeyPress, after PreviewKey let the key through: `keyAscii` is the typed
    // character (8 Backspace, 13 Enter, 27 Esc); answer it to let it through, another
    // character to type that one instead, or 0 to drop it.
    virtual int KeyPress(QObject* target, int keyAscii) { return keyAscii; }
    // The choice of the current row (Enter and double-click on the list).
    virtual void Pick() = 0;
    // Leaving without a choice (Esc, the cancel button, the close box).
    virtual void Cancel() { Unload(); }

    // The list whose Enter and double-click pick.
    void SetList(QAbstractItemView* list);
    QAbstractItemView* List() const { return m_list; }
    // Makes every control built so far report its keys to the window first.
    void InstallKeyPreview();

    // A new label named imgTitle showing the heading's picture.
    QLabel* NewTitleImage();
    // Adds to `layout` the help tip's line: a new label named imgHelpTip with the tip's
    // picture, then one named lblHelpTip reading "Help Tip". Answers them in `image` and `text`.
    void AddHelpTip(QVBoxLayout* layout, QLabel*& image, QLabel*& text);
    // A list of whole rows without branches, one row selectable at a time, not editable.
    static void PrepareRowList(QTreeWidget* list);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void reject() override;

private:
    void runActivate();

    QAbstractItemView* m_list = nullptr;
    bool m_loaded = false;
    bool m_unloading = false;
    bool m_active = false;
    bool m_retyping = false;
    std::exception_ptr m_loadError;
};

}  // namespace ar
