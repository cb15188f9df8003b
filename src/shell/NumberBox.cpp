#include "NumberBox.h"

#include "platform/ui/Ui.h"
#include "platform/vb/DecimalNumber.h"
#include "platform/vb/Vb.h"

#include <QLineEdit>
#include <QFocusEvent>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace ar {

namespace {

const char* const kFieldProperty = "arNumberField";
const char* const kNegativeProperty = "arNumberNegative";
const char* const kWholeProperty = "arNumberWhole";
const char* const kRequiredProperty = "arNumberRequired";
const char* const kMaximumProperty = "arNumberMaximum";
const char* const kDecimalsProperty = "arNumberDecimals";
const char* const kWholeTextProperty = "arWholeTextOnFocus";

// Qt's box selects its text when Tab brings the focus, but a click places the cursor where
// it landed. The text is selected as that click is released, unless the click dragged a
// selection of its own. A window that moves the focus to the box itself (after putting a
// figure there) has it selected too: what the clerk types then replaces the figure rather
// than being added after it ("0.00" and 125 typed would read 0.00125).
class WholeTextOnFocus : public QObject {
public:
    explicit WholeTextOnFocus(QLineEdit* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_box) return false;
        switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            m_clicked = reason == Qt::MouseFocusReason;
            if (reason == Qt::OtherFocusReason) m_box->selectAll();
            break;
        }
        case QEvent::FocusOut:
            m_clicked = false;
            break;
        case QEvent::MouseButtonRelease:
            if (std::exchange(m_clicked, false) && !m_box->hasSelectedText()) m_box->selectAll();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLineEdit* m_box;
    bool m_clicked = false;
};

}  // namespace

void SelectWholeTextOnFocus(QLineEdit* box) {
    if (box->property(kWholeTextProperty).toBool()) return;
    box->setProperty(kWholeTextProperty, true);
    new WholeTextOnFocus(box);
}

QString MoneyRangeRefusal(const QString& field) {
    return QStringLiteral("%1 cannot be more than %2!").arg(field, QString::fromLatin1(kMoneyMaximum));
}

QString DecimalMaximum(int precision, int scale) {
    const int whole = std::max(0, precision - scale);
    QString digits(whole == 0 ? 1 : whole, QLatin1Char(whole == 0 ? '0' : '9'));
    // Grouped as the refusal shows it.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    if (scale > 0) digits += QLatin1Char('.') + QString(scale, QLatin1Char('9'));
    return digits;
}

namespace {

// -1, 0 or 1 as the magnitude of `a` is below, equal to or above that of `b`, digit by digit.
int compareMagnitude(const vb::detail::DecimalNumber& a, const vb::detail::DecimalNumber& b) {
    if (a.isZero() || b.isZero()) return a.isZero() == b.isZero() ? 0 : (a.isZero() ? -1 : 1);
    if (a.point != b.point) return a.point < b.point ? -1 : 1;
    const int c = a.digits.compare(b.digits);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// "<field> cannot be more than <maximum>!" (or less than its negative) when the value is
// beyond what the rule's column holds; empty otherwise.
QString rangeRefusal(const vb::detail::DecimalNumber& value, const QString& field, const NumberRule& rule) {
    const QString maximum = !rule.maximum.isEmpty() ? rule.maximum : QString::fromLatin1(rule.wholeOnly ? kIntMaximum : kMoneyMaximum);
    vb::detail::DecimalNumber limit;
    if (vb::detail::parseNumericText(maximum, limit) && compareMagnitude(value, limit) > 0)
        return QStringLiteral("%1 cannot be %2 than %3%4!")
            .arg(field, value.negative ? QStringLiteral("less") : QStringLiteral("more"),
                 value.negative ? QStringLiteral("-") : QString(), maximum);
    return {};
}

// "<field> cannot have more than 2 decimals!" when the value has more decimals than the
// rule keeps; empty otherwise.
QString decimalsRefusal(const vb::detail::DecimalNumber& value, const QString& field, const NumberRule& rule) {
    if (rule.decimals < 0 || rule.wholeOnly) return {};
    if (int(value.digits.size()) - value.point <= rule.decimals) return {};
    return QStringLiteral("%1 cannot have more than %2 decimals!").arg(field).arg(rule.decimals);
}

// A number as a clerk types it: digits, a point, and commas only where they group the
// whole digits by thousands ("1,234.50"). An exponent ("1e3", "1d3"), a hex form ("&H10")
// or commas elsewhere ("1,2,3", "1234,5") make no amount, rate or count: read as VB reads
// them they would stand for another figure than the one the clerk sees.
// The shape is told by one pass over the characters rather than a pattern matched: every
// cell a grid's totals add up is read this way, many times over.
bool typedShape(QStringView text) {
    const auto digit = [&](qsizetype at) { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    const qsizetype whole = i;
    while (digit(i)) ++i;
    if (i < text.size() && text[i] == u',') {
        // Grouped: one to three leading digits, then groups of exactly three.
        if (i - whole < 1 || i - whole > 3) return false;
        while (i < text.size() && text[i] == u',') {
            if (!digit(i + 1) || !digit(i + 2) || !digit(i + 3)) return false;
            i += 4;
        }
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (digit(i)) ++i;
    }
    return i == text.size();
}

bool readTyped(const QString& trimmed, vb::detail::DecimalNumber& value) {
    return typedShape(trimmed) && vb::detail::parseNumericText(trimmed, value);
}

QString fieldOf(const QLineEdit* box) { return box->property(kFieldProperty).toString(); }

NumberRule ruleOf(const QLineEdit* box) {
    NumberRule rule;
    rule.negativeAllowed = box->property(kNegativeProperty).toBool();
    rule.wholeOnly = box->property(kWholeProperty).toBool();
    rule.required = box->property(kRequiredProperty).toBool();
    rule.maximum = box->property(kMaximumProperty).toString();
    const QVariant decimals = box->property(kDecimalsProperty);
    if (decimals.isValid()) rule.decimals = decimals.toInt();
    return rule;
}

}  // namespace

QString NumberRefusal(const QString& text, const QString& field, const NumberRule& rule) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() && !rule.required) return {};
    vb::detail::DecimalNumber value;
    if (!readTyped(trimmed, value)) return QStringLiteral("Please enter a numeric value for %1!").arg(field);
    if (!rule.negativeAllowed && value.negative && !value.isZero()) return QStringLiteral("%1 cannot be less than zero!").arg(field);
    if (rule.wholeOnly && int(value.digits.size()) > std::max(0, value.point))
        return QStringLiteral("Please enter a whole number for %1!").arg(field);
    const QString range = rangeRefusal(value, field, rule);
    return range.isEmpty() ? decimalsRefusal(value, field, rule) : range;
}

std::optional<vb::detail::DecimalNumber> TypedNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    vb::detail::DecimalNumber value;
    if (trimmed.isEmpty()) return value;
    if (!readTyped(trimmed, value)) return std::nullopt;
    return value;
}

std::optional<QString> TypedNumberText(const QString& text) {
    const std::optional<vb::detail::DecimalNumber> value = TypedNumber(text);
    if (!value) return std::nullopt;
    return value->plainText();
}

QString FigureArgument(const QString& text, const QString& field) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    // A figure already written plainly goes as it stands ("150.00" stays 150.00).
    static const QRegularExpression written(QStringLiteral(R"(^-?[0-9]+(\.[0-9]+)?$)"));
    if (written.match(trimmed).hasMatch()) return trimmed;
    const std::optional<QString> plain = TypedNumberText(text);
    if (!plain) throw std::runtime_error(QStringLiteral("Please enter a numeric value for %1!").arg(field).toStdString());
    return *plain;
}

bool IsTypedNumber(const QString& text) { return !text.trimmed().isEmpty() && TypedNumberText(text).has_value(); }

std::optional<Currency> TypedMoney(const QString& text) {
    const std::optional<QString> plain = TypedNumberText(text);
    if (!plain) return std::nullopt;
    try {
        return Currency::parse(*plain);
    } catch (const std::exception&) {
        return std::nullopt;  // beyond money's range
    }
}

double TypedFigure(const QString& text) { return TypedNumberText(text).value_or(QStringLiteral("0")).toDouble(); }

void MakeNumberBox(QLineEdit* box, const QString& field, const NumberRule& rule) {
    // The box takes whatever is typed or pasted, as it stands: a key refused one by one would
    // make another figure of the rest ("12/31/9999" read 12319999, "1e3" 13). The whole text
    // is judged by the rule instead, when a window's check of the box runs and before a save.
    box->setProperty(kFieldProperty, field);
    box->setProperty(kNegativeProperty, rule.negativeAllowed);
    box->setProperty(kWholeProperty, rule.wholeOnly);
    box->setProperty(kRequiredProperty, rule.required);
    box->setProperty(kMaximumProperty, rule.maximum);
    box->setProperty(kDecimalsProperty, rule.decimals);
    // The box holds every text the rule takes: a length cut shorter would drop the last
    // decimal of a figure the rule allows ("12.25" kept as 12.2) without a word. A longer
    // length (a column the figure is kept in as text) stays.
    if (const int length = NumberRuleLength(rule); length > box->maxLength()) box->setMaxLength(length);
    SelectWholeTextOnFocus(box);
}

int NumberRuleLength(const NumberRule& rule) {
    if (!rule.wholeOnly && rule.decimals < 0) return -1;
    const QString maximum = !rule.maximum.isEmpty() ? rule.maximum : QString::fromLatin1(rule.wholeOnly ? kIntMaximum : kMoneyMaximum);
    vb::detail::DecimalNumber limit;
    if (!vb::detail::parseNumericText(maximum, limit)) return -1;
    const int whole = std::max(1, limit.point);
    const int grouped = whole + (whole - 1) / 3;
    const int decimals = rule.wholeOnly ? 0 : rule.decimals;
    return 1 + grouped + (decimals > 0 ? 1 + decimals : 0);
}

void SetTakesEveryKey(QWidget* box, bool takes) {
    if (box) box->setProperty("arTakesEveryKey", takes);
}

bool TakesEveryKey(const QWidget* box) { return box && (IsNumberBox(box) || box->property("arTakesEveryKey").toBool()); }

void MakeAmountBox(QLineEdit* box, const QString& field) {
    NumberRule rule = AmountCellRule();
    rule.negativeAllowed = true;
    MakeNumberBox(box, field, rule);
}

bool NumberBoxAccepts(QLineEdit* box, const QString& field, const NumberRule& rule) {
    if (!box) return true;
    const QString refusal = NumberRefusal(box->text(), field, rule);
    if (refusal.isEmpty()) return true;
    ui().MsgBox(refusal, vbExclamation);
    if (box->isEnabled() && box->isVisible()) {
        box->setFocus();
        box->selectAll();
    }
    return false;
}

bool IsNumberBox(const QWidget* box) { return box && box->property(kFieldProperty).isValid(); }

QString NumberBoxRefusal(const QLineEdit* box) {
    return IsNumberBox(box) ? NumberRefusal(box->text(), fieldOf(box), ruleOf(box)) : QString();
}

bool NumberBoxLeft(QWidget* widget) {
    auto* box = qobject_cast<QLineEdit*>(widget);
    if (!IsNumberBox(box) || !box->isEnabled() || box->isReadOnly()) return true;
    if (!vb::IsNumeric(QVariant(box->text()))) return true;
    const QString refusal = NumberBoxRefusal(box);
    if (refusal.isEmpty()) return true;
    ui().MsgBox(refusal, vbExclamation);
    box->selectAll();
    return false;
}

bool NumberBoxAccepts(QLineEdit* box) {
    const QVariant field = box ? box->property(kFieldProperty) : QVariant();
    if (!field.isValid() || !box->isEnabled()) return true;
    return NumberBoxAccepts(box, field.toString(), ruleOf(box));
}

bool NumberBoxesAccept(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (!NumberBoxAccepts(box)) return false;
    return true;
}

}  // namespace ar
