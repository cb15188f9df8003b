#include "MoneyFigures.h"

#include "NumberBox.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/DecimalNumber.h"

#include <limits>
#include <optional>

namespace ar {

namespace {

constexpr __int128 kMoneyHighest = std::numeric_limits<qint64>::max();
// The most whole digits an exact figure is read with: with its four decimals, a few of them
// added up still fit the 128 bits the sums are taken in.
constexpr size_t kLongestWhole = 33;
constexpr __int128 kLongestFigure = [] {
    __int128 v = 0;
    for (size_t i = 0; i < kLongestWhole + 4; ++i) v = v * 10 + 9;
    return v;
}();

__int128 magnitude(__int128 units) { return units < 0 ? -units : units; }

// A number's exact value in ten-thousandths (a fifth decimal rounded half away from zero).
__int128 unitsOfNumber(vb::detail::DecimalNumber d) {
    d.roundTo(4, false);
    const std::string whole = d.integerDigits();
    const std::string fraction = d.fractionDigits(4);
    // A figure too long for the sum is held at the longest one it takes, still far past
    // money's range, so that it is refused as past the range rather than read as nothing.
    if (whole.size() > kLongestWhole) return d.negative ? -kLongestFigure : kLongestFigure;
    __int128 units = 0;
    for (char c : whole + fraction) units = units * 10 + (c - '0');
    return d.negative ? -units : units;
}

// The exact value of a number the server answered, in ten-thousandths: a money value
// comes as the program's amount, a larger decimal as its exact text.
std::optional<__int128> unitsOf(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return __int128(0);
    if (value.metaType() == QMetaType::fromType<Currency>()) return __int128(value.value<Currency>().units());
    vb::detail::DecimalNumber d;
    if (!vb::detail::parseNumericText(value.toString(), d)) return std::nullopt;
    return unitsOfNumber(std::move(d));
}

}  // namespace

void MoneyFigures::Figure(const QString& name, const QList<Currency>& parts) {
    __int128 sum = 0;
    for (const Currency& part : parts) sum += part.units();
    m_figures.push_back({name, sum});
}

void MoneyFigures::Posting(const QString& admission, const Currency& amount) {
    Posted& posted = m_postings[admission.trimmed()];
    (amount.units() < 0 ? posted.down : posted.up) += amount.units();
}

__int128 MoneyFigures::UnitsOfText(const QString& text) {
    // Read whole, as the number rule reads a typed figure: "1,2" or "1e3" is no figure at all
    // rather than 12 or 1000.
    std::optional<vb::detail::DecimalNumber> number = TypedNumber(text);
    return number ? unitsOfNumber(std::move(*number)) : 0;
}

QString MoneyFigures::AmountText(__int128 units, bool grouped) {
    const bool negative = units < 0;
    __int128 cents = magnitude(units) / 100;
    if (magnitude(units) % 100 >= 50) ++cents;  // half a centavo away from zero
    QString digits;
    __int128 whole = cents / 100;
    do {
        digits.prepend(QLatin1Char(char('0' + int(whole % 10))));
        whole /= 10;
    } while (whole > 0);
    if (grouped)
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    const int fraction = int(cents % 100);
    return (negative && cents != 0 ? QStringLiteral("-") : QString()) + digits + QLatin1Char('.') +
           QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
}

QString MoneyFigures::RangeSentence(const QString& name, __int128 units) {
    return QStringLiteral("%1 would come to %2, %3 than the %4 amount money holds (%5%6). Nothing was saved.")
        .arg(name, AmountText(units), units < 0 ? QStringLiteral("less") : QStringLiteral("more"),
             units < 0 ? QStringLiteral("smallest") : QStringLiteral("largest"), units < 0 ? QStringLiteral("-") : QString(),
             QString::fromLatin1(kMoneyMaximum));
}

QString MoneyFigures::Refusal(Connection& db) const {
    for (const Named& figure : m_figures)
        if (!FitsMoney(figure.units)) return RangeSentence(figure.name, figure.units);
    for (const auto& [admission, posted] : m_postings) {
        const QString sentenceName = QStringLiteral("The ledger of admission %1, its lines' amounts added up,").arg(admission);
        if (!FitsMoney(posted.up)) return RangeSentence(sentenceName, posted.up);
        if (!FitsMoney(posted.down)) return RangeSentence(sentenceName, posted.down);
        // Every line of the admission, whichever table holds it, those above zero and those
        // below apart: every sum a ledger or a report takes of some of them lies between the
        // two. Decimal, so that a ledger already past money's range is read and named, not
        // refused by the server.
        const QString id = EscapeQuotes(admission);
        Recordset rs = db.Execute(
            "SELECT IsNull(Sum(CASE WHEN Amount > 0 THEN CAST(Amount AS decimal(38,4)) ELSE 0 END), 0) AS Up, "
            "IsNull(Sum(CASE WHEN Amount < 0 THEN CAST(Amount AS decimal(38,4)) ELSE 0 END), 0) AS Down FROM ("
            "SELECT Amount FROM Billing..tbBillDailyBill WHERE IDNum = '" + id + "' "
            "UNION ALL SELECT Amount FROM Billing..tbBillOPDailyOut WHERE IDNum = '" + id + "') l");
        const std::optional<__int128> up = rs.Eof() ? std::optional<__int128>(0) : unitsOf(rs.Fields(QStringLiteral("Up")));
        const std::optional<__int128> down = rs.Eof() ? std::optional<__int128>(0) : unitsOf(rs.Fields(QStringLiteral("Down")));
        rs.Close();
        // Only the side the save adds to is judged: a correction that takes an amount off a
        // ledger already past the range is what mends it. A sum that could not be read is past
        // the range all the same.
        if (posted.up != 0 && (!up || !FitsMoney(*up + posted.up)))
            return RangeSentence(sentenceName, up ? *up + posted.up : kMoneyHighest + 1);
        if (posted.down != 0 && (!down || !FitsMoney(*down + posted.down)))
            return RangeSentence(sentenceName, down ? *down + posted.down : -kMoneyHighest - 2);
    }
    return {};
}

QString LedgerFiguresOutOfRange(const QStringList& figures, const QString& admission) {
    return QStringLiteral("Some figures of admission %1 add up to more than the largest amount money holds (%2): %3. A line of "
                          "this ledger carries an amount its sums cannot hold; its other figures are shown.")
        .arg(admission, QString::fromLatin1(kMoneyMaximum), figures.join(QStringLiteral(", ")));
}

bool IsArithmeticOverflow(const std::exception& e) {
    const auto* db = dynamic_cast<const DbError*>(&e);
    if (!db) return false;
    return db->NativeError() == 8115 || db->Description().startsWith(QLatin1String("Arithmetic overflow error"));
}

}  // namespace ar
