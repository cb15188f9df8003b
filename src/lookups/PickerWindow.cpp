#include "PickerWindow.h"
#include "platform/ui/LeavingButton.h"
#include "shell/GridColumns.h"

#include "platform/ui/Ui.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ar {

PickerWindow::PickerWindow(QWidget* parent) : QDialog(parent) {
    // Esc leaves a pick list without a choice, as its Cancel does.
    SetEscLeaves(this, EscLeaves::ByLeavingButton);
}

PickerWindow::~PickerWindow() = default;

void PickerWindow::Load() {
    if (m_loaded) return;
    m_loaded = true;
    try {
        Form_Load();
    } catch (...) {
        m_loaded = false;
        ResetControls();
        throw;
    }
}

void PickerWindow::Unload() {
    if (m_unloading) return;
    m_unloading = true;
    if (isVisible()) done(QDialog::Rejected);
    m_active = false;
    if (m_loaded) {
        m_loaded = false;
        ResetControls();
    }
    m_unloading = false;
}

void PickerWindow::Show() {
    Load();
    // The list's columns have their widths for what it holds: the window opens showing them.
    if (m_list) {
        WidenWindowForColumns(m_list);
        // Grown to what its list now needs before it is placed, so that it is centred at
        // the size it shows: growing after, it would stand off to the right of its owner.
        resize(size().expandedTo(minimumSizeHint()));
    }
    // A look-up belongs to the window that asks for it: each opening is centred on that
    // window again, wherever it has moved, rather than left where the last opening stood.
    setAttribute(Qt::WA_Moved, false);
    m_loadError = nullptr;
    ui().showModal(this);
    if (m_loadError) {
        std::exception_ptr error = m_loadError;
        m_loadError = nullptr;
        std::rethrow_exception(error);
    }
}

void PickerWindow::SetList(QAbstractItemView* list) {
    m_list = list;
    connect(list, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_loaded) Pick();
    });
}

void PickerWindow::InstallKeyPreview() {
    installEventFilter(this);
    const auto children = findChildren<QWidget*>();
    for (QWidget* w : children) {
        w->installEventFilter(this);
        // Enter is the window's to decide, never a button's that merely had the focus once.
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
    }
}

QLabel* PickerWindow::NewTitleImage() {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("imgTitle"));
    image->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    return image;
}

void PickerWindow::AddHelpTip(QVBoxLayout* layout, QLabel*& image, QLabel*& text) {
    auto* tip = new QHBoxLayout();
    image = new QLabel(this);
    image->setObjectName(QStringLiteral("imgHelpTip"));
    image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    text = new QLabel(QStringLiteral("Help Tip"), this);
    text->setObjectName(QStringLiteral("lblHelpTip"));
    tip->addWidget(image);
    tip->addWidget(text);
    tip->addStretch();
    layout->addLayout(tip);
}

void PickerWindow::PrepareRowList(QTreeWidget* list) {
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

bool PickerWindow::PreviewKey(QObject* target, QKeyEvent* key) {
    if (key->key() == Qt::Key_Escape) {
        // Every picker can be left with Esc, as with its Cancel button.
        Cancel();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (m_list && (target == m_list || target == m_list->viewport())) {
            Pick();
            return true;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            if (button->isEnabled()) button->click();
            return true;
        }
    }
    return false;
}

namespace {

// The character code VB's KeyPress would see for a key, or 0 for a key that types nothing.
int asciiOf(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;  // Tab moves the focus; it types nothing
    default: break;
    }
    const QString text = key->text();
    if (text.size() != 1 || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    return text[0].unicode();
}

}  // namespace

bool PickerWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && m_loaded && isVisible() && !m_retyping) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (PreviewKey(watched, key)) return true;
        if (!m_loaded || !isVisible()) return true;  // the key closed the window
        const int ascii = asciiOf(key);
        if (ascii != 0) {
            const int kept = KeyPress(watched, ascii);
            if (kept == 0) return true;
            if (kept != ascii) {
                // The control gets the changed character instead of the typed one.
                QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(kept)),
                                  key->isAutoRepeat(), ushort(key->count()));
                m_retyping = true;
                QCoreApplication::sendEvent(watched, &changed);
                m_retyping = false;
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, e);
}

void PickerWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    if (!m_loaded) {
        // Shown without Show(): the load runs here, and a failure closes the window again
        // and is handed to Show's caller when there is one.
        try {
            Load();
        } catch (...) {
            m_loadError = std::current_exception();
            QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
            return;
        }
    }
    runActivate();
}

void PickerWindow::runActivate() {
    m_active = true;
    Form_Activate();
}

bool PickerWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        if (!m_active && m_loaded && isVisible()) runActivate();
    } else if (e->type() == QEvent::WindowDeactivate) {
        m_active = false;
    }
    return QDialog::event(e);
}

void PickerWindow::closeEvent(QCloseEvent* e) {
    // A picker made without a close box leaves by its buttons only. The desktop may draw a
    // close box all the same (a window manager told of no allowed actions allows them all)
    // and sends its close, or Alt+F4's: neither closes it.
    const Qt::WindowFlags flags = windowFlags();
    if (e->spontaneous() && !m_unloading && flags.testFlag(Qt::CustomizeWindowHint) && !flags.testFlag(Qt::WindowCloseButtonHint)) {
        e->ignore();
        return;
    }
    // The close box leaves without a choice, as the window's cancel does.
    if (!m_unloading && isVisible()) {
        Cancel();
        Unload();
    }
    e->accept();
}

void PickerWindow::reject() {
    if (!m_unloading) Cancel();
}

// ---------------------------------------------------------------------------------------
// Pattern search

namespace {

// VB's Like pattern as a regular expression; an invalid pattern (an unclosed list) gives
// an invalid expression.
QRegularExpression likeExpression(const QString& pattern) {
    QString rx = QStringLiteral("\\A(?:");
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == '?') rx += '.';
        else if (c == '*') rx += QStringLiteral(".*");
        else if (c == '#') rx += QStringLiteral("[0-9]");
        else if (c == '[') {
            const qsizetype close = pattern.indexOf(']', i + 1);
            if (close < 0) return QRegularExpression(QStringLiteral("("));  // invalid
            QString list = pattern.mid(i + 1, close - i - 1);
            i = close;
            if (list.isEmpty()) continue;  // "[]" is the empty text
            bool negate = false;
            if (list.startsWith('!')) {
                negate = true;
                list.remove(0, 1);
            }
            QString cls = negate ? QStringLiteral("[^") : QStringLiteral("[");
            for (qsizetype k = 0; k < list.size(); ++k) {
                const QChar a = list[k];
                if (a == '-' && k > 0 && k + 1 < list.size()) {
                    cls += '-';
                    continue;
                }
                if (a == '\\' || a == ']' || a == '[' || a == '^' || a == '-') cls += '\\';
                cls += a;
            }
            if (negate && list.isEmpty()) rx += '.';
            else rx += cls + ']';
        } else {
            rx += QRegularExpression::escape(QString(c));
        }
    }
    rx += QStringLiteral(")\\z");
    return QRegularExpression(rx, QRegularExpression::DotMatchesEverythingOption);
}

}  // namespace

bool PickerWindow::Like(const QString& text, const QString& pattern) {
    static QHash<QString, QRegularExpression> cache;
    auto it = cache.find(pattern);
    if (it == cache.end()) {
        if (cache.size() > 256) cache.clear();
        it = cache.insert(pattern, likeExpression(pattern));
    }
    return it->isValid() && it->match(text).hasMatch();
}

int PickerWindow::FindRow(int first, int last, const std::function<QString(int)>& text, const QString& pattern) {
    for (int row = first; row <= last; ++row)
        if (Like(text(row), pattern)) return row;
    return -1;
}

}  // namespace ar
