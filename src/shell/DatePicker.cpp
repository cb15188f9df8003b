#include "DatePicker.h"

#include "platform/ui/Ui.h"
#include "platform/vb/Clock.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include <array>
#include <utility>

namespace ar {

namespace {

constexpr std::array<QDateTimeEdit::Section, 3> kDateParts = {QDateTimeEdit::MonthSection, QDateTimeEdit::DaySection,
                                                             QDateTimeEdit::YearSection};

int partWidth(int part) { return part == 2 ? 4 : 2; }

bool isDateSeparator(QChar c) { return c == u'/' || c == u'-' || c == u'.' || c == u' '; }

// A two-digit year read as the clerk means it: 00 to 29 in this century, 30 to 99 in the
// last.
int fullYear(const QString& digits) {
    const int year = digits.toInt();
    if (digits.size() > 2) return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// The parts a run of typed digits and separators fills, from the part where the typing
// began: for each part its digits and whether the part is complete.
struct TypedParts {
    std::array<QString, 3> digits;
    std::array<bool, 3> touched{};
    std::array<bool, 3> complete{};
    bool yearFull = false;  // four digits of the year typed: the typing is over
};

TypedParts readTyping(const QString& typed, int firstPart) {
    const int separators = int(std::count_if(typed.begin(), typed.end(), isDateSeparator));
    const int digitCount = int(typed.size()) - separators;
    // A whole date typed from another part than the month starts again at the month.
    if (separators >= 2 || (separators == 0 && digitCount >= 8)) firstPart = 0;
    TypedParts parts;
    int part = firstPart;
    for (const QChar c : typed) {
        if (part > 2) break;
        QString& acc = parts.digits[size_t(part)];
        if (isDateSeparator(c)) {
            if (acc.isEmpty()) continue;
            parts.complete[size_t(part)] = true;
            ++part;
            continue;
        }
        if (acc.size() == partWidth(part)) {
            parts.complete[size_t(part)] = true;
            if (++part > 2) break;
        }
        parts.digits[size_t(part)] += c;
        parts.touched[size_t(part)] = true;
        if (parts.digits[size_t(part)].size() == partWidth(part)) parts.complete[size_t(part)] = true;
    }
    // Typed on the day or the year without separators, the digits may yet be the beginning
    // of a whole date: "032020" of "03202026" typed on the day, "0315" of "03152026" on the
    // year. From the day the typing goes on to eight digits (or until the clerk leaves the
    // picker); from the year, unless the four digits make a year of our times.
    const bool wholeDateYet = firstPart > 0 && separators == 0 && digitCount < 8;
    parts.yearFull = parts.digits[2].size() == 4
                     && (!wholeDateYet || (firstPart == 2 && parts.digits[2].toInt() >= 1900));
    return parts;
}

class TypedDateEntry : public QObject {
public:
    TypedDateEntry(QDateEdit* picker, QLineEdit* text) : QObject(picker), m_picker(picker), m_text(text) {
        picker->installEventFilter(this);
        text->installEventFilter(this);
        if (picker->calendarPopup()) watchCalendar();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_calendar && (watched == m_calendar || m_calendar->isAncestorOf(qobject_cast<QWidget*>(watched))))
            return calendarKey(watched, event);
        if (watched == m_text && event->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                // The part clicked is read before a typing left unfinished is taken, as
                // taking it selects the part where that typing began.
                const QDateTimeEdit::Section clicked = m_picker->currentSection();
                finish();
                m_picker->setSelectedSection(clicked);
            }
            return false;
        }
        // Keys reach the picker, which hands them to its inner box, or the box itself; the
        // first to see a digit takes it, so it is typed once.
        switch (event->type()) {
        case QEvent::FocusOut: {
            // A menu, a list or the calendar opening over the picker, or another window
            // taking the focus, is no leaving of it: the typing stays open until the focus
            // comes back or really moves on. Ending it here would show a refusal inside the
            // menu's own opening, which then goes on with a menu the box has closed.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason || reason == Qt::ActiveWindowFocusReason) {
                if (m_picker->calendarPopup()) watchCalendar();
                // The picker's own calendar: the day picked there replaces what was typed.
                const QWidget* next = QApplication::focusWidget();
                if (!m_typed.isEmpty() && next && m_picker->calendarPopup() && next->window() == m_picker->calendarWidget()->window()) {
                    m_typed.clear();
                    m_picker->setDate(m_before);
                }
                return false;
            }
            finish();
            return false;
        }
        case QEvent::KeyPress: {
            // A picker given another format (a month and year, a time) keeps Qt's typing.
            if (m_picker->displayFormat() != QLatin1String("MM/dd/yyyy")) return false;
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
            const QString text = key->text();
            if (text.size() == 1 && (text.front().isDigit() || isDateSeparator(text.front())) && !m_picker->isReadOnly()) {
                type(text.front());
                return true;
            }
            // A key that ends a typing the picker refuses (Enter on a dialog's default
            // button, Tab) does nothing more: the clerk answered the refusal, and the window
            // must not go on with the date the picker went back to.
            return !finish();
        }
        default:
            return false;
        }
    }

private:
    // The calendar that opens under the picker takes a typed date too ("11012026" and
    // Enter): Qt's own reading of it there ends on a date nobody typed (09/14/1752). It is
    // read here as the picker reads a typing, month, day and year, and it is the date typed
    // or it is refused in a sentence.
    void watchCalendar() {
        QCalendarWidget* calendar = m_picker->calendarWidget();
        if (!calendar || calendar == m_calendar) return;
        m_calendar = calendar;
        m_calendarTyped.clear();
        calendar->installEventFilter(this);
        for (QWidget* child : calendar->findChildren<QWidget*>()) child->installEventFilter(this);
    }

    bool calendarKey(QObject* watched, QEvent* event) {
        // The calendar closed by another way than Enter: the typing is dropped, and the
        // picker keeps the date it had.
        if (event->type() == QEvent::Hide) {
            if (!m_calendarTyped.isEmpty()) dropCalendarTyping();
            return false;
        }
        // A day clicked in the calendar is the date chosen, whatever was typed before it: the
        // typing is over, and the click's date stays when the calendar closes.
        if (event->type() == QEvent::MouseButtonPress && !m_calendarTyped.isEmpty()) {
            const QWidget* pressed = qobject_cast<QWidget*>(watched);
            const auto* days = pressed ? qobject_cast<QAbstractItemView*>(pressed->parentWidget()) : nullptr;
            if (days && days->viewport() == pressed) {
                m_calendarTyped.clear();
                m_calendarBefore = QDate();
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        const QString text = key->text();
        if (text.size() == 1 && (text.front().isDigit() || isDateSeparator(text.front()))) {
            if (m_calendarTyped.isEmpty() && isDateSeparator(text.front())) return true;
            if (m_calendarTyped.isEmpty()) m_calendarBefore = m_picker->date();
            m_calendarTyped += text.front();
            const TypedParts parts = readTyping(m_calendarTyped, 0);
            const QDate soFar(parts.touched[2] ? fullYear(parts.digits[2]) : m_calendar->selectedDate().year(),
                              parts.digits[0].toInt(), parts.touched[1] ? parts.digits[1].toInt() : 1);
            if (soFar.isValid() && soFar >= m_calendar->minimumDate() && soFar <= m_calendar->maximumDate()) m_calendar->setSelectedDate(soFar);
            return true;
        }
        if (m_calendarTyped.isEmpty()) return false;
        switch (key->key()) {
        case Qt::Key_Backspace:
            m_calendarTyped.chop(1);
            return true;
        case Qt::Key_Escape:
            dropCalendarTyping();
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const QString typedText = m_calendarTyped;
            dropCalendarTyping();
            const TypedParts parts = readTyping(typedText, 0);
            const QDate typed = parts.touched[1] && parts.touched[2]
                                    ? QDate(fullYear(parts.digits[2]), parts.digits[0].toInt(), parts.digits[1].toInt())
                                    : QDate();
            if (!typed.isValid()) {
                ui().MsgBox(QStringLiteral("\"%1\" is not a date: type the month, the day and the year, as 11012026 or 11/01/2026.")
                                .arg(typedText),
                            vbExclamation);
                return true;
            }
            if (typed < m_picker->minimumDate() || typed > m_picker->maximumDate()) {
                ui().MsgBox(refusalOf(typed), vbExclamation);
                return true;
            }
            m_picker->setDate(typed);
            m_calendar->setSelectedDate(typed);
            m_calendar->window()->hide();
            m_picker->setFocus(Qt::OtherFocusReason);
            return true;
        }
        default:
            return false;
        }
    }

    // The calendar shows the date as it is typed, and the picker follows the calendar: a
    // typing dropped or refused puts both back to the date before it.
    void dropCalendarTyping() {
        m_calendarTyped.clear();
        if (!m_calendarBefore.isValid()) return;
        const QDate before = std::exchange(m_calendarBefore, QDate());
        m_calendar->setSelectedDate(before);
        m_picker->setDate(before);
    }

    void type(QChar c) {
        if (m_typed.isEmpty()) {
            if (isDateSeparator(c)) return;  // nothing typed yet: Qt's own step is not wanted either
            const auto at = std::find(kDateParts.begin(), kDateParts.end(), m_picker->currentSection());
            m_firstPart = at == kDateParts.end() ? 0 : int(at - kDateParts.begin());
            m_before = m_picker->date();
        }
        m_typed += c;
        const TypedParts parts = readTyping(m_typed, m_firstPart);
        if (parts.yearFull) {
            finish();
            return;
        }
        showSoFar(parts);
    }

    // The date as typed so far, the parts not typed taken from the date before; a day
    // beyond the month's end is shown as its last day until the typing is over.
    void showSoFar(const TypedParts& parts) {
        int month = m_before.month();
        int day = m_before.day();
        if (parts.touched[0]) month = parts.digits[0].toInt();
        if (parts.touched[1]) day = parts.digits[1].toInt();
        if (month < 1 || month > 12 || day < 1) return;
        const QDate first(m_before.year(), month, 1);
        m_picker->setDate(QDate(first.year(), month, std::min(day, first.daysInMonth())));
        int current = 0;
        for (int p = 0; p < 3; ++p)
            if (parts.touched[size_t(p)]) current = parts.complete[size_t(p)] && p < 2 ? p + 1 : p;
        m_picker->setSelectedSection(kDateParts[size_t(current)]);
    }

    // Why a typed date is not taken: a date that exists but lies outside the picker's range
    // is told by the limit it passes, so that the clerk knows what to type instead.
    QString refusalOf(const QDate& typed) const {
        if (!typed.isValid()) return QStringLiteral("Invalid Date!");
        const QDate limit = typed > m_picker->maximumDate() ? m_picker->maximumDate() : m_picker->minimumDate();
        const bool after = typed > limit;
        if (limit == vb::Now().date())
            return after ? QStringLiteral("The date may not be after today.") : QStringLiteral("The date may not be before today.");
        return QStringLiteral("The date may not be %1 %2.")
            .arg(after ? QStringLiteral("after") : QStringLiteral("before"), limit.toString(QStringLiteral("MM/dd/yyyy")));
    }

    // The typing is over: the date typed is taken, or refused when it does not exist.
    // Answers false when it was refused.
    bool finish() {
        if (m_typed.isEmpty()) return true;
        const TypedParts parts = readTyping(m_typed, m_firstPart);
        m_typed.clear();
        int month = m_before.month();
        int day = m_before.day();
        int year = m_before.year();
        if (parts.touched[0]) month = parts.digits[0].toInt();
        if (parts.touched[1]) day = parts.digits[1].toInt();
        if (parts.touched[2]) year = fullYear(parts.digits[2]);
        const QDate typed(year, month, day);
        if (!typed.isValid() || typed < m_picker->minimumDate() || typed > m_picker->maximumDate()) {
            m_picker->setDate(m_before);
            ui().MsgBox(refusalOf(typed), vbExclamation);
            return false;
        }
        m_picker->setDate(typed);
        if (m_picker->hasFocus()) m_picker->setSelectedSection(kDateParts[size_t(m_firstPart)]);
        return true;
    }

    QDateEdit* m_picker;
    QLineEdit* m_text;
    QString m_typed;
    QPointer<QCalendarWidget> m_calendar;
    QString m_calendarTyped;
    QDate m_calendarBefore;
    int m_firstPart = 0;
    QDate m_before;
};

}  // namespace

void SelectClickedDatePart(QDateEdit* picker) {
    if (auto* text = picker ? picker->findChild<QLineEdit*>() : nullptr) new TypedDateEntry(picker, text);
}

QDateEdit* NewDatePicker(QWidget* parent, const QString& name) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    SelectClickedDatePart(picker);
    return picker;
}

}  // namespace ar
