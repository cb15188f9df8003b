#include "ModDates.h"

#include "ModText.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"

#include <QRegularExpression>

namespace ar {

QString PreviousMonthText(qint16 month) {
    if (month == 1) return QStringLiteral("12");
    return vb::Format(QVariant(int(month) - 1), QStringLiteral("00"));
}

QString PreviousMonthYearText(qint16 month) {
    const int year = vb::Year(vb::Date());
    return QString::number(month == 1 ? year - 1 : year);
}

namespace {
bool isLeapYear(qint64 year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

QString NextMonthDateText(const QString& dateText) {
    const QString monthText = vb::Mid(dateText, 1, 2);
    QString day = vb::Mid(dateText, 4, 2);
    const QString yearText = vb::Right(dateText, 4);
    const qint64 year = vb::IsNumeric(yearText) ? qint64(vb::Val(yearText)) : 0;

    if (monthText == QLatin1String("01")) {
        if (day == QLatin1String("29") || day == QLatin1String("30") || day == QLatin1String("31"))
            day = isLeapYear(year) ? QStringLiteral("29") : QStringLiteral("28");
    } else if (monthText == QLatin1String("03") || monthText == QLatin1String("05") || monthText == QLatin1String("08") ||
               monthText == QLatin1String("10")) {
        if (day == QLatin1String("31")) day = QStringLiteral("30");
    }

    const qint64 nextMonth = qint64(vb::Val(monthText)) + 1;
    QString month = vb::Format(QVariant(nextMonth), QStringLiteral("##"));
    QString outYear = yearText;
    if (nextMonth == 13) {
        month = QStringLiteral("01");
        outYear = vb::Format(QVariant(year + 1), QStringLiteral("####"));
    }
    return month + "/" + day + "/" + outYear;
}

QString DaysInMonth(qint16 month, qint16 year) {
    switch (month) {
    case 2: {
        const QString feb29 = vb::Format(QVariant(int(month)), QStringLiteral("00")) + "/29/" + VariantToText(QVariant(int(year)));
        return vb::IsDate(feb29) ? QStringLiteral("29") : QStringLiteral("28");
    }
    case 4: case 6: case 9: case 11: return QStringLiteral("30");
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return QStringLiteral("31");
    default: return QString();
    }
}

qint16 GetAgingBucket(const QString& dateText) {
    const QString date = vb::Format(vb::Trim(dateText), QStringLiteral("mm/dd/yyyy"));
    if (!vb::IsDate(date)) return 0;
    const QString today = vb::Format(QVariant(vb::Now()), QStringLiteral("mm/dd/yyyy"));
    const qint64 days = vb::DateDiff(QStringLiteral("d"), vb::CDate(date).date(), vb::CDate(today).date());
    if (days < 0) return 0;
    if (days < 30) return 1;
    if (days < 60) return 2;
    if (days < 90) return 3;
    if (days < 120) return 4;
    return 5;
}

}  // namespace ar

namespace ar {

QDate TypedDate(const QString& text) {
    const QString trimmed = text.trimmed();
    static const QRegularExpression slashed(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    QRegularExpressionMatch m = slashed.match(trimmed);
    if (!m.hasMatch()) m = digits.match(trimmed);
    if (!m.hasMatch()) return {};
    const int year = m.captured(3).toInt();
    // The server's dates begin with 1753.
    if (year < 1753) return {};
    return QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
}

QString DateRefusal(const QString& text, const QString& field, bool required) {
    const QString trimmed = text.trimmed();
    const bool blank = trimmed.isEmpty() || trimmed == QLatin1String("/  /") || trimmed == QLatin1String("//");
    if (blank) return required ? QStringLiteral("Please enter a valid date for %1 (mm/dd/yyyy)!").arg(field) : QString();
    if (!TypedDate(trimmed).isValid()) return QStringLiteral("Please enter a valid date for %1 (mm/dd/yyyy)!").arg(field);
    return {};
}

bool DateRangeAccepted(const QDate& start, const QDate& end, const QString& startField, const QString& endField) {
    if (!start.isValid() || !end.isValid() || end >= start) return true;
    ui().MsgBox(QStringLiteral("%1 may not be before %2!").arg(endField, startField), vbExclamation);
    return false;
}

bool FarDateConfirmed(const QDate& date, const QString& field) {
    if (!date.isValid() || date <= vb::Now().date().addYears(1)) return true;
    return ui().MsgBox(QStringLiteral("%1 %2 is more than a year from today. Post with this date?")
                           .arg(field, date.toString(QStringLiteral("MM/dd/yyyy"))),
                       vbYesNo | vbQuestion | vbDefaultButton2) == vbYes;
}

}  // namespace ar
