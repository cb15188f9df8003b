#include "TextBox.h"

#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"

#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>

namespace ar {

int ColumnLength(const QString& table, const QString& column) {
    static QHash<QString, int> known;  // the schema does not change while the program runs
    const QString key = (table + '.' + column).toLower();
    const auto found = known.constFind(key);
    if (found != known.cend()) return *found;
    int length = 0;
    try {
        const Recordset rs = SQLConnection()->Execute(QStringLiteral("SELECT COL_LENGTH('%1', '%2')")
                                                          .arg(EscapeQuotes(table), EscapeQuotes(column)));
        const QVariant value = rs.Fields(0);
        length = value.isNull() ? 0 : std::max(0, value.toInt());
    } catch (const std::exception&) {
        return 0;  // no connection yet: the box stays as it is, and the next box asks again
    }
    known.insert(key, length);
    return length;
}

namespace {

void sayWhatIsNotTaken(QWidget* box, int length) {
    ui().MsgBox(QStringLiteral("This box holds at most %1 characters; what was typed beyond them was not taken.").arg(length),
                vbExclamation);
    box->setFocus();
}

// A box of several lines has no length of its own: what goes beyond it is taken out where it
// came in, the characters just before the cursor. A character held in two code units (an
// emoji) is taken out whole, never halved.
template <class Edit>
void trimLines(Edit* box, int length) {
    const QString text = box->toPlainText();
    const int excess = int(text.size()) - length;
    if (excess <= 0) return;
    QTextCursor cursor = box->textCursor();
    const int end = cursor.position() >= excess ? cursor.position() : int(text.size());
    int start = end - excess;
    if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate()) --start;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    {
        const QSignalBlocker quiet(box);
        cursor.removeSelectedText();
    }
    box->setTextCursor(cursor);
    sayWhatIsNotTaken(box, length);
}

// The change is noticed while the edit that made it (a paste, a key) is still running: its
// document must not be changed under it, nor a message window opened inside it, so the cut
// and the message wait for that edit to end. Changes made before then are cut at once, once.
template <class Edit>
void limitLines(Edit* box, int length) {
    if (!box || length <= 0) return;
    static const char* const kCutWaiting = "arLengthCutWaiting";
    QObject::connect(box, &Edit::textChanged, box, [box, length] {
        if (box->toPlainText().size() <= length || box->property(kCutWaiting).toBool()) return;
        box->setProperty(kCutWaiting, true);
        QTimer::singleShot(0, box, [box, length] {
            box->setProperty(kCutWaiting, false);
            trimLines(box, length);
        });
    });
}
}  // namespace

namespace {

// A line edit counts its length in code units and cuts what comes in at that count: a
// character of two units (an emoji) met by the cut would be halved, shown as a replacement
// mark and stored as "?". The box's validator sees the text before anyone is told of it and
// drops the half left, so the character goes whole.
class WholeCharacters : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        const QString whole = WithoutHalfCharacters(input);
        if (whole.size() != input.size()) {
            pos = int(WithoutHalfCharacters(input.left(pos)).size());
            input = whole;
        }
        return Acceptable;
    }
};

}  // namespace

QString WithoutHalfCharacters(const QString& text) {
    QString whole;
    whole.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            whole += c;
            whole += text.at(++i);
        } else if (!c.isSurrogate()) {
            whole += c;
        }
    }
    return whole;
}

void LimitBoxLength(QLineEdit* box, int length) {
    if (!box || length <= 0) return;
    box->setMaxLength(length);
    static const char* const kSaysProperty = "arSaysWhatItDoesNotTake";
    if (box->property(kSaysProperty).toBool()) return;
    box->setProperty(kSaysProperty, true);
    QObject::connect(box, &QLineEdit::inputRejected, box, [box] {
        if (box->text().size() < box->maxLength()) return;  // a key refused for another reason
        sayWhatIsNotTaken(box, box->maxLength());
    });
    box->setValidator(new WholeCharacters(box));
}

void LimitBoxLength(QPlainTextEdit* box, int length) { limitLines(box, length); }
void LimitBoxLength(QTextEdit* box, int length) { limitLines(box, length); }

void SetBoxLength(QLineEdit* box, int length) {
    if (!box) return;
    if (length > 0) LimitBoxLength(box, length);
    else box->setMaxLength(32767);  // a line edit's own default
}

void LimitToColumn(QLineEdit* box, const QString& table, const QString& column) {
    LimitBoxLength(box, ColumnLength(table, column));
}

}  // namespace ar
