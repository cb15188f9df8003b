/*
 * Works out what an account owes and has paid on an admission's hospital bill and professional
 * fees, and judges entries against it. The loaders turn the server's rows into an
 * AccountShareParts, the entries are gathered in a ShareEntries, and the checks compare the two
 * and return the message to show, empty when there is nothing to object to. Amounts are whole
 * centavos, so sums and comparisons are exact. AdjustmentRefusal also needs LoadReceiptAllowances
 * to have been run on the same parts, because its limits for discounts and taxes come from there.
 */
#include "payments/AccountShareParts.h"

#include "platform/db/Recordset.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Vb.h"

#include <cmath>
#include <functional>
#include <optional>

namespace ar {

namespace {

// Text joined into a statement goes through here, so that a quote within it does not end the
// literal early.
QString shareLiteral(const QString& text) { return u'\'' + EscapeQuotes(text) + u'\''; }

// A missing or null field counts as zero. A value that is already Currency is taken as it is and
// anything else is converted first; 125.50 becomes 12550.
qint64 shareFieldCentavos(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return 0;
    return Centavos(value.metaType() == QMetaType::fromType<Currency>() ? value.value<Currency>() : vb::CCur(value));
}

// Looks the code up without adding it to the map. A doctor the server sent no row for has 0, so
// any positive entry for him is above his limit.
qint64 amountOf(const std::map<QString, qint64>& amounts, const QString& code) {
    const auto it = amounts.find(code);
    return it == amounts.end() ? 0 : it->second;
}

// Turns centavos into the text used in messages: 1234567 is shown as 12,345.67.
QString shareMoney(qint64 centavos) { return vb::Format(CentavosMoney(centavos), QStringLiteral("#,##0.00")); }

QString shareDoctorText(const ShareEntries& entries, const QString& code) {
    const auto name = entries.names.find(code);
    const QString shown = name == entries.names.end() ? QString() : vb::Trim(name->second);
    // The fee charged without a doctor is named by its description alone.
    if (code.isEmpty()) return shown.isEmpty() ? QStringLiteral("the fee without a doctor") : "the fee \"" + shown + "\" without a doctor";
    // A doctor whose name is not known is shown by his code alone.
    return shown.isEmpty() ? code : shown + " (" + code + ")";
}

}  // namespace

qint64 AccountShareParts::OwedTo(const QString& doctor) const { return amountOf(doctorOwed, doctor); }

qint64 AccountShareParts::PaidTo(const QString& doctor) const { return amountOf(doctorPaid, doctor); }

// Entries for the same code add up and are judged as one: 500.00 and 300.00 count as 800.00. An
// empty name does not wipe out a name given earlier.
void ShareEntries::AddDoctor(const QString& code, qint64 centavos, const QString& name) {
    doctors[code] += centavos;
    if (!name.isEmpty()) names[code] = name;
}

// Kept apart from the fee entries, so Fees() does not count them; AdjustmentRefusal judges them
// separately.
void ShareEntries::AddDoctorAllowances(const QString& code, qint64 discount, qint64 tax) {
    doctorDiscounts[code] += discount;
    doctorTaxes[code] += tax;
}

qint64 ShareEntries::Fees() const {
    qint64 total = 0;
    // The entry under the empty code, the fee without a doctor, is counted as well. An entry below
    // zero lowers this total, though the test of single doctors passes over it.
    for (const auto& [code, amount] : doctors) total += amount;
    return total;
}

QString AccountSharePartsStatement(const QString& admission, const QString& account, const QString& receipt) {
    return "Billing..sp_VELK_LoadAccountShareParts " + shareLiteral(vb::Trim(admission)) + ", " + shareLiteral(vb::Trim(account)) + ", " +
           shareLiteral(vb::Trim(receipt));
}

namespace {

// One row of the rule's answer (Part, DoctorID, Owed, Paid) into the admission's parts.
void addSharePart(AccountShareParts& parts, Recordset& rs) {
    // H is the hospital bill and F the professional fees as a whole. Any other value is taken as
    // the row of one doctor.
    const QString part = rs.Text(QStringLiteral("Part"));
    const qint64 owed = shareFieldCentavos(rs.Fields(QStringLiteral("Owed")));
    const qint64 paid = shareFieldCentavos(rs.Fields(QStringLiteral("Paid")));
    if (part == QLatin1String("H")) {
        // Amounts are set, not added, so the answer must hold one row for a part; a second one
        // would replace the first.
        parts.billOwed = owed;
        parts.billPaid = paid;
        // Unlike the owed amount, the share is used with its sign: below zero it means that the
        // account is in credit on this side.
        parts.billShare = shareFieldCentavos(rs.Fields(QStringLiteral("Share")));
    } else if (part == QLatin1String("F")) {
        parts.feesOwed = owed;
        parts.feesPaid = paid;
        parts.feesShare = shareFieldCentavos(rs.Fields(QStringLiteral("Share")));
    } else {
        // Trimmed because the lookups by doctor need the very same code. An empty code is kept as
        // a key for the fee charged without a doctor.
        const QString doctor = vb::Trim(rs.Text(QStringLiteral("DoctorID")));
        parts.doctorOwed[doctor] = owed;
        parts.doctorPaid[doctor] = paid;
    }
}

}  // namespace

AccountShareParts LoadAccountShareParts(Connection& db, const QString& admission, const QString& account, const QString& receipt) {
    // An admission for which the server returns no rows comes back with the parts as first
    // constructed.
    AccountShareParts parts;
    Recordset rs = db.Execute(AccountSharePartsStatement(admission, account, receipt));
    for (; !rs.Eof(); rs.MoveNext()) addSharePart(parts, rs);
    rs.Close();
    return parts;
}

std::map<QString, AccountShareParts> LoadBatchShareParts(Connection& db, const QString& user, const QString& account) {
    std::map<QString, AccountShareParts> batch;
    Recordset rs = db.Execute("Billing..sp_VELK_LoadBatchShareParts " + shareLiteral(user) + ", " + shareLiteral(vb::Trim(account)));
    // The first row of an admission creates its parts and later rows add to the same ones, so the
    // rows need not arrive grouped. An admission without rows is absent from the map.
    for (; !rs.Eof(); rs.MoveNext()) addSharePart(batch[vb::Trim(rs.Text(QStringLiteral("IDNum")))], rs);
    rs.Close();
    return batch;
}

// The four kinds asked for are the ones LoadReceiptAllowances sorts; another kind would have to be
// added in both places.
QString ReceiptAllowancesStatement(const QString& admission, const QString& receipt) {
    // The receipt's few lines on the admission, added up here: ungrouped, the view's union is
    // read arm by arm through each line table's index, never worked out whole first.
    return "SELECT LineKind, DoctorID, Amount FROM Billing..vwVelkLedgerLines WHERE RefNum = " + shareLiteral(vb::Trim(receipt)) +
           " AND IDNum = " + shareLiteral(vb::Trim(admission)) + " AND LineKind IN ('DISCOUNT', 'TAX', 'FEEDISCOUNT', 'FEETAX')";
}

void LoadReceiptAllowances(Connection& db, AccountShareParts& parts, const QString& admission, const QString& receipt) {
    // Cleared first because the loop adds to these members. Without this, a second load into the
    // same parts would show a discount of 200.00 as 400.00. The owed and paid amounts are left
    // alone.
    parts.billDiscountGiven = parts.billTaxGiven = 0;
    parts.doctorDiscountGiven.clear();
    parts.doctorTaxGiven.clear();
    Recordset rs = db.Execute(ReceiptAllowancesStatement(admission, receipt));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString kind = vb::Trim(rs.Text(QStringLiteral("LineKind")));
        const qint64 amount = shareFieldCentavos(rs.Fields(QStringLiteral("Amount")));
        const QString doctor = vb::Trim(rs.Text(QStringLiteral("DoctorID")));
        // The lines come ungrouped, so two DISCOUNT lines of 150.00 and 50.00 make 200.00 given on
        // the bill.
        if (kind == QLatin1String("DISCOUNT")) parts.billDiscountGiven += amount;
        else if (kind == QLatin1String("TAX")) parts.billTaxGiven += amount;
        else if (kind == QLatin1String("FEEDISCOUNT")) parts.doctorDiscountGiven[doctor] += amount;
        else if (kind == QLatin1String("FEETAX")) parts.doctorTaxGiven[doctor] += amount;
    }
    rs.Close();
}

namespace {

// The first doctor whose entry is above the limit `limitOf` gives him: his code, the entry
// and the limit; none when every entry fits.
struct DoctorAbove {
    QString code;
    qint64 entered = 0, limit = 0;
};
std::optional<DoctorAbove> firstDoctorAbove(const std::map<QString, qint64>& doctors,
                                            const std::function<qint64(const QString&)>& limitOf) {
    // The map is walked in order of code, so the first doctor found is the one with the lowest
    // code, not the one entered first.
    for (const auto& [code, entered] : doctors) {
        // An entry of zero or less passes even where the limit is below zero.
        if (entered <= 0) continue;
        const qint64 limit = limitOf(code);
        // An entry equal to its limit fits: 500.00 against 500.00 is accepted.
        if (entered > limit) return DoctorAbove{code, entered, limit};
    }
    return std::nullopt;
}

// The first doctor whose entry is above what the account owes of his fee.
std::optional<DoctorAbove> firstDoctorAboveOwed(const AccountShareParts& parts, const ShareEntries& entries) {
    return firstDoctorAbove(entries.doctors, [&](const QString& code) { return parts.OwedTo(code); });
}

}  // namespace

// Explains how a credit on one side offsets what is owed on the other; fees tells which side is
// being paid. With 500.00 of fees and a bill share of -800.00, the sum is -300.00: the account is
// in credit by 300.00 in all, and the credit settles the whole 500.00. With a bill share of
// -200.00, the text says that 200.00 of the 500.00 is settled.
QString CreditOnTheOtherSide(const AccountShareParts& parts, const QString& account, bool fees) {
    const qint64 side = fees ? parts.feesShare : parts.billShare;
    const qint64 other = fees ? parts.billShare : parts.feesShare;
    // There is something to explain only when the other side is in credit and this side still has
    // a share to settle.
    if (other >= 0 || side <= 0) return {};
    const QString payer = vb::Trim(account);
    const QString otherName = fees ? QStringLiteral("the hospital bill") : QStringLiteral("the professional fees");
    const QString sideName = fees ? QStringLiteral("the professional fees") : QStringLiteral("the hospital bill");
    if (side + other <= 0)
        return payer + " is in credit by " + shareMoney(-(side + other)) + " in all: its credit of " + shareMoney(-other) + " on " +
               otherName + " settles its " + shareMoney(side) + " of " + sideName + ".";
    return payer + "'s credit of " + shareMoney(-other) + " on " + otherName + " settles " + shareMoney(-other) + " of its " +
           shareMoney(side) + " of " + sideName + ".";
}

namespace {

// A fee refusal ends with why the account's credit on the bill does not cover it, when it has one.
QString feeCreditReason(const AccountShareParts& parts, const QString& account) {
    const QString why = CreditOnTheOtherSide(parts, account, true);
    return why.isEmpty() ? QString() : "\r\n" + why;
}

QString doctorAboveOwedText(const ShareEntries& entries, const QString& code, qint64 entered, qint64 owed, const QString& account) {
    return "The payment to " + shareDoctorText(entries, code) + " of " + shareMoney(entered) + " is greater than what " +
           vb::Trim(account) + " owes of that fee, " + shareMoney(owed) + ".";
}

const QString kEditTheAmount = QStringLiteral("\r\nPlease edit the amount before proceeding.");

}  // namespace

// Takes its judgement from FeeShareExcess and adds the request to edit, so the two cannot disagree
// on what is refused.
QString FeeShareRefusal(const AccountShareParts& parts, const ShareEntries& entries, const QString& account) {
    const QString excess = FeeShareExcess(parts, entries, account);
    return excess.isEmpty() ? excess : excess + kEditTheAmount;
}

// Finds a doctor who is owed nothing at all. An entry of 300.00 against 200.00 owed passes here
// and is caught by FeeShareExcess.
std::optional<QString> FeeNotOwedDoctor(const AccountShareParts& parts, const ShareEntries& entries) {
    for (const auto& [code, entered] : entries.doctors)
        if (entered > 0 && parts.OwedTo(code) <= 0) return code;
    return std::nullopt;
}

QString FeeNotOwedRefusal(const AccountShareParts& parts, const ShareEntries& entries, const QString& account) {
    const auto code = FeeNotOwedDoctor(parts, entries);
    if (!code) return {};
    // The amount owed is given as 0, so a fee that stands below zero is not worded as a negative
    // debt. The lookup finds its entry because the code came from the same map.
    return doctorAboveOwedText(entries, *code, entries.doctors.at(*code), 0, account) + feeCreditReason(parts, account) +
           kEditTheAmount;
}

QString FeeShareExcess(const AccountShareParts& parts, const ShareEntries& entries, const QString& account) {
    // Single doctors are tested before the total, so that the message can name the doctor
    // concerned.
    if (const auto over = firstDoctorAboveOwed(parts, entries))
        return doctorAboveOwedText(entries, over->code, over->entered, over->limit, account) + feeCreditReason(parts, account);
    const qint64 fees = entries.Fees();
    // Entries that fit one by one can still be too much together: two of 400.00, each owed in
    // full, are refused when the account owes 600.00 of the fees.
    if (fees > parts.feesOwed)
        return "The professional-fee entries settle " + shareMoney(fees) + " but " + vb::Trim(account) + " owes " +
               shareMoney(parts.feesOwed) + " of the professional fees." + feeCreditReason(parts, account);
    return {};
}

// Uses the same search as FeeShareExcess and so points to the doctor its message names. No doctor
// is returned when only the total is too high, so an empty result does not mean that the fees were
// accepted.
std::optional<QString> FeeShareRefusedDoctor(const AccountShareParts& parts, const ShareEntries& entries) {
    const auto over = firstDoctorAboveOwed(parts, entries);
    return over ? std::optional<QString>(over->code) : std::nullopt;
}

QString BillShareExcess(const AccountShareParts& parts, const ShareEntries& entries, const QString& account) {
    // Paying exactly what is owed is accepted.
    if (entries.bill <= parts.billOwed) return {};
    const QString why = CreditOnTheOtherSide(parts, account, false);
    return "The hospital-bill entries settle " + shareMoney(entries.bill) + " but " + vb::Trim(account) + " owes " +
           shareMoney(parts.billOwed) + " of the hospital bill." + (why.isEmpty() ? QString() : "\r\n" + why);
}

// Describes how the account stands once the entries are taken off its shares. With a bill share of
// 1,000.00 paid by 1,500.00 and 800.00 of fees left unpaid, the bill stands at -500.00 and the
// fees at 800.00, so in all it still owes 300.00 and holds no credit.
QString SurplusOutcome(const AccountShareParts& parts, const ShareEntries& entries, const QString& account) {
    const QString payer = vb::Trim(account);
    const qint64 bill = parts.billShare - entries.bill;
    const qint64 fees = parts.feesShare - entries.Fees();
    const qint64 net = bill + fees;
    // Taken when one side is below zero and the other above it. The text then gives both sides
    // before the net result, which alone would not show where the credit went.
    if ((bill < 0 && fees > 0) || (fees < 0 && bill > 0)) {
        // The credit of one side settles what the other owes first: the account has a credit
        // only where the credit is the larger.
        const bool billInCredit = bill < 0;
        const QString sides = "After this payment " + payer + " is " + shareMoney(-(billInCredit ? bill : fees)) + " in credit on " +
                              (billInCredit ? "the hospital bill" : "the professional fees") + " and owes " +
                              shareMoney(billInCredit ? fees : bill) + " of " +
                              (billInCredit ? "the professional fees" : "the hospital bill") + ": in all it ";
        if (net > 0) return sides + "still owes " + shareMoney(net) + " on the bill and holds no credit.";
        if (net == 0) return sides + "owes nothing on the bill and holds no credit.";
        return sides + "holds a credit of " + shareMoney(-net) + " on the bill.";
    }
    // From here on the sides do not pull against each other, so a net of zero means that both are
    // settled.
    if (net < 0) return "What is paid beyond it stands as " + payer + "'s credit on the bill: " + shareMoney(-net) + " after this payment.";
    if (net == 0) return "After this payment " + payer + " owes nothing on the bill and holds no credit.";
    return "After this payment " + payer + " still owes " + shareMoney(net) + " on the bill and holds no credit.";
}

// Holds an adjustment to what the receipt itself paid or gave, not to what the account owes. The
// fees are tested first, then the bill, then the discounts and taxes, and the first excess found
// is the one reported.
QString AdjustmentRefusal(const AccountShareParts& parts, const ShareEntries& entries, const QString& receipt) {
    const QString number = vb::Trim(receipt);
    const QString check = QStringLiteral(".\r\nPlease check your entry before proceeding.");
    if (const auto over = firstDoctorAbove(entries.doctors, [&](const QString& code) { return parts.PaidTo(code); }))
        return "The adjustment of " + shareDoctorText(entries, over->code) + " of " + shareMoney(over->entered) +
               " is greater than what " + number + " paid to that doctor, " + shareMoney(over->limit) + check;
    if (entries.bill > parts.billPaid)
        return "The adjustment of the hospital bill of " + shareMoney(entries.bill) + " is greater than what " + number +
               " paid to the bill, " + shareMoney(parts.billPaid) + check;
    // A discount or tax taken back that the receipt never gave would leave the account owing
    // it again: each is held to what the receipt's own lines gave that doctor or the bill.
    struct Allowance {
        const char* what;
        const char* verb;  // what the receipt did with it to the doctor or the bill
        const std::map<QString, qint64>& doctorsEntered;
        const std::map<QString, qint64>& doctorsGiven;
        qint64 billEntered, billGiven;
    };
    // The two rows run through the same tests and differ in wording and amounts. The maps are held
    // by reference, which is enough because the array lives no longer than this call.
    const Allowance allowances[] = {
        {"discount", "gave", entries.doctorDiscounts, parts.doctorDiscountGiven, entries.billDiscount, parts.billDiscountGiven},
        {"withholding tax", "withheld from", entries.doctorTaxes, parts.doctorTaxGiven, entries.billTax, parts.billTaxGiven},
    };
    for (const Allowance& a : allowances) {
        const QString what = QString::fromLatin1(a.what);
        // With 250.00 withheld from a doctor, taking back 300.00 is refused. A doctor the receipt
        // has no such line for has a limit of 0, and so has every doctor when the allowances were
        // not loaded.
        if (const auto over = firstDoctorAbove(a.doctorsEntered, [&](const QString& code) { return amountOf(a.doctorsGiven, code); }))
            return "The adjustment of the " + what + " of " + shareDoctorText(entries, over->code) + " of " +
                   shareMoney(over->entered) + " is greater than the " + what + " " + number + " " + QString::fromLatin1(a.verb) +
                   " that doctor, " + shareMoney(over->limit) + check;
        if (a.billEntered > a.billGiven)
            return "The adjustment of the " + what + " of the hospital bill of " + shareMoney(a.billEntered) + " is greater than the " +
                   what + " " + number + " " + QString::fromLatin1(a.verb) + " the bill, " + shareMoney(a.billGiven) + check;
    }
    return {};
}

}  // namespace ar
