/*
 * Divides a patient's bill between one primary account and several partition accounts, each with a
 * hospital share and a fee share. The bill figures and slots are kept as text and worked out
 * through Currency, or through 128-bit units where a sum may pass money's range. Figures and
 * credits are loaded first; typed shares and moved fee lines then change a partition, and the
 * primary account takes whatever is left. Before a save, the checks return the first refusal they
 * meet, or none, and the statement builders turn the slots into procedure calls and fee moves.
 */
#include "PartitionSlots.h"

#include "accounts/LedgerSupport.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"
#include "shell/NumberBox.h"

namespace ar {

namespace {

QString plain(const Currency& amount) { return amount.toString(); }

// Ten-thousandths to the centavo, a half centavo away from zero.
__int128 toCents(__int128 units) {
    // The remainder keeps the sign of the units, which is why both signs are tested below: 12350
    // has rest 50 and becomes 12400, -12350 has rest -50 and becomes -12400, and 12349 drops to
    // 12300.
    const __int128 rest = units % 100;
    return units - rest + (rest >= 50 ? 100 : rest <= -50 ? -100 : 0);
}

// How a refusal names a fee line: its doctor's code, or its description for the fee charged
// without a doctor.
QString feeName(const FeeLine& line) { return vb::Trim(line.code).isEmpty() ? vb::Trim(line.description) : vb::Trim(line.code); }

}  // namespace

// The index is a slot number, not a place in kOrder. Index 3 has no case and gives an empty text,
// as does any index outside the list, so the refusals below word the primary account on their own
// instead of asking for its ordinal.
QString PartitionSlots::Ordinal(int index) {
    switch (index) {
    case 0: return QStringLiteral("1st");
    case 1: return QStringLiteral("2nd");
    case 2: return QStringLiteral("3rd");
    case 4: return QStringLiteral("4th");
    case 5: return QStringLiteral("5th");
    default: return QString();
    }
}

Currency PartitionSlots::SlotAmount(const QString& text) { return CentavoAmount(text); }

QString PartitionSlots::TwoDecimals(const Currency& amount) { return vb::Format(amount, QStringLiteral("####0.00")); }

QString PartitionSlots::TwoDecimals(__int128 units) {
    // The narrowing to 64 bits is done only after FitsMoney has accepted the units. A larger
    // figure is still written out as text, so that CheckPartition can later read it back from the
    // slot and refuse it by name.
    return FitsMoney(units) ? TwoDecimals(Currency::fromUnits(qint64(units))) : MoneyFigures::AmountText(units, false);
}

void PartitionSlots::Clear() {
    slot = {};
    hospitalBill.clear();
    profFee.clear();
    credits.clear();
    deductions.clear();
    ownMoney.clear();
    charged = {};
}

// Fills the credits, deductions and net charges from the ledger, then the accounts' own money from
// a separate procedure. Each list is emptied before it is filled, so a second call replaces the
// figures instead of adding to them.
void PartitionSlots::LoadCredits(const QString& admissionNumber) {
    credits.clear();
    deductions.clear();
    charged = {};
    // The sums are negated, so money credited to the patient comes out positive. Grouping by Paid
    // as well as by account means that one account can come back in several rows; Credited adds
    // them up again.
    Recordset rs = SQLConnection()->Execute(
        "SELECT OfAccount, Paid, AccountNum, -Sum(HospitalAmount) AS Hospital, -Sum(FeeAmount) AS Fee "
        "FROM Billing..vwVelkLedgerLines WHERE IDNum = " + accounts::Literal(admissionNumber) + " GROUP BY OfAccount, Paid, AccountNum");
    for (; !rs.Eof(); rs.MoveNext()) {
        const Currency hospital = SlotAmount(vb::CStr(rs.Fields("Hospital")));
        const Currency fee = SlotAmount(vb::CStr(rs.Fields("Fee")));
        if (accounts::IsSet(rs.Fields("OfAccount"))) {
            credits.append({rs.Text("AccountNum"), hospital, fee});
            // A credit whose Paid is not set is listed a second time as a deduction. It stays in
            // the credits too, so the deductions are a subset of them and must not be added on
            // top.
            if (!accounts::IsSet(rs.Fields("Paid"))) deductions.append({rs.Text("AccountNum"), hospital, fee});
        } else {
            // These rows carry no OfAccount and are charges. The query turned their sign, so
            // subtracting turns it back: lines summing to 500.00 arrive as -500.00 and raise the
            // charged figure by 500.00.
            charged.hospital -= hospital;
            charged.fee -= fee;
        }
    }
    ownMoney.clear();
    Recordset own = SQLConnection()->Execute("Billing..sp_VELK_LoadOwnMoney " + accounts::Literal(admissionNumber));
    for (; !own.Eof(); own.MoveNext())
        ownMoney.append({own.Text("AccountNum"), SlotAmount(vb::CStr(own.Fields("Hospital"))), SlotAmount(vb::CStr(own.Fields("Fee")))});
}

// Answers false when nothing is stored, and the slots are then left as they were. Otherwise only
// the accounts and figures of the stored places are written; the fee lines of the slots are not
// touched here.
bool PartitionSlots::LoadStoredShares(const QString& admissionNumber) {
    Recordset rs = SQLConnection()->Execute("Billing..sp_VELK_LoadPartitionShares " + accounts::Literal(admissionNumber));
    if (rs.Eof()) return false;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int place = rs.Fields("Slot").toInt();
        // The stored Slot is a place in kOrder and is translated to a slot index through it. A
        // place outside kOrder is skipped, as it would index past the array.
        if (place < 0 || place >= int(kOrder.size())) continue;
        PartitionSlot& s = slot[size_t(kOrder[size_t(place)])];
        const Currency hospital = SlotAmount(vb::CStr(rs.Fields("HospBill")));
        const Currency fee = SlotAmount(vb::CStr(rs.Fields("ProfFee")));
        s.account = vb::Trim(rs.Text("AccountNum"));
        s.hospital = TwoDecimals(hospital);
        s.totalPF = TwoDecimals(fee);
        // The total is worked out from the two shares just read, so a loaded slot starts with a
        // total equal to its hospital and fee shares.
        s.total = TwoDecimals(hospital + fee);
    }
    return true;
}

// The first entry whose trimmed name matches, in any letter case, is the answer. A blank account
// matches nothing, not even an entry with a blank name, and gives zero on both sides.
AccountCredit PartitionSlots::OwnMoney(const QString& account) const {
    const QString wanted = vb::Trim(account);
    if (!wanted.isEmpty())
        for (const AccountCredit& c : ownMoney)
            if (vb::Trim(c.account).compare(wanted, Qt::CaseInsensitive) == 0) return c;
    return {wanted, {}, {}};
}

bool PartitionSlots::HasOwnMoney(const QString& account) const {
    const AccountCredit own = OwnMoney(account);
    return own.hospital != Currency() || own.fee != Currency();
}

// Gives the partition an account that has money of its own, with both shares at zero and its fee
// lines handed back to the primary. Answers false, with nothing changed, for the primary slot and
// for an account without such money, a blank one included.
bool PartitionSlots::KeepAccountWithMoney(int index, const QString& account, const QString& company) {
    if (index == kPrimary || !HasOwnMoney(account)) return false;
    PartitionSlot& s = slot[size_t(index)];
    // The account has to be set before the loop below: ReturnFrom does nothing for a slot with a
    // blank account, so no line would leave the list and the loop would not end.
    s.account = account;
    s.company = company;
    s.hospital = TwoDecimals(Currency());
    while (!s.lines.isEmpty()) {
        s.selectedRow = 1;
        // ReturnFrom also passes over a line with a blank description, so such a line is dropped
        // here directly. Either way each pass removes one line, always the first.
        if (vb::Trim(s.lines.first().description).isEmpty()) s.lines.removeFirst();
        else ReturnFrom(index);
    }
    s.totalPF = TwoDecimals(Currency());
    // Works out the partition's total and the primary's three figures afresh from the bill,
    // replacing the running sums that the returned lines left behind.
    HospitalShareLeft(index);
    return true;
}

// What the slot's total leaves unpaid after the credits counted for its account on both sides. The
// result is negative when the credits exceed the share.
Currency PartitionSlots::Owed(int index) const {
    const AccountCredit own = Credited(index);
    return SlotAmount(slot[size_t(index)].total) - own.hospital - own.fee;
}

AccountCredit PartitionSlots::Credited(int index) const {
    const auto creditOf = [this](const QString& account) {
        AccountCredit sum{vb::Trim(account), {}, {}};
        if (sum.account.isEmpty()) return sum;
        for (const AccountCredit& c : credits)
            if (vb::Trim(c.account).compare(sum.account, Qt::CaseInsensitive) == 0) {
                sum.hospital += c.hospital;
                sum.fee += c.fee;
            }
        return sum;
    };
    // A partition counts only the credits that carry its own account, and a blank account counts
    // none.
    if (index != kPrimary) return creditOf(slot[size_t(index)].account);
    // The primary account's money is every line's that no partition's account names.
    AccountCredit primary{vb::Trim(slot[kPrimary].account), {}, {}};
    for (const AccountCredit& c : credits) {
        primary.hospital += c.hospital;
        primary.fee += c.fee;
    }
    // The primary account starts in this list, so a partition naming the same account takes
    // nothing away from it, and an account named by two partitions is subtracted once. With
    // credits of 100.00 for A, 50.00 for B and 30.00 for C, primary A and a partition B, the
    // primary is credited 130.00, since no partition names C.
    QStringList counted{primary.account.toUpper()};
    for (int i : kPartitions) {
        const QString account = vb::Trim(slot[size_t(i)].account);
        if (account.isEmpty() || counted.contains(account.toUpper())) continue;
        counted << account.toUpper();
        const AccountCredit theirs = creditOf(account);
        primary.hospital -= theirs.hospital;
        primary.fee -= theirs.fee;
    }
    return primary;
}

// Each primary figure is the bill's figure less the same figure of the partitions, the total being
// taken from the partitions' own totals. With a hospital bill of 1000.00, fees of 400.00 and one
// partition of 200.00 hospital, 100.00 fees and 300.00 total, the primary gets 800.00, 300.00 and
// 1100.00. Nothing is held at zero: partitions above the bill leave a negative share for the
// checks to refuse.
void PartitionSlots::ComputePrimary() {
    __int128 totals = 0, hospital = 0, fees = 0;
    for (int i : kPartitions) {
        totals += toCents(MoneyFigures::UnitsOfText(slot[size_t(i)].total));
        hospital += toCents(MoneyFigures::UnitsOfText(slot[size_t(i)].hospital));
        fees += toCents(MoneyFigures::UnitsOfText(slot[size_t(i)].totalPF));
    }
    PartitionSlot& primary = slot[kPrimary];
    primary.total = TwoDecimals(MoneyFigures::UnitsOfText(profFee) + MoneyFigures::UnitsOfText(hospitalBill) - totals);
    primary.hospital = TwoDecimals(MoneyFigures::UnitsOfText(hospitalBill) - hospital);
    primary.totalPF = TwoDecimals(MoneyFigures::UnitsOfText(profFee) - fees);
}

// Here the total follows from the shares: the partition's total becomes its fees plus its hospital
// share, and the primary's total the sum of its own two. ComputePrimary instead takes the
// partitions' totals as they stand, even where they differ from the shares.
void PartitionSlots::HospitalShareLeft(int index) {
    PartitionSlot& s = slot[size_t(index)];
    s.total = TwoDecimals(toCents(MoneyFigures::UnitsOfText(s.totalPF)) + toCents(MoneyFigures::UnitsOfText(s.hospital)));
    __int128 hospital = 0, fees = 0;
    for (int i : kPartitions) {
        hospital += toCents(MoneyFigures::UnitsOfText(slot[size_t(i)].hospital));
        fees += toCents(MoneyFigures::UnitsOfText(slot[size_t(i)].totalPF));
    }
    PartitionSlot& primary = slot[kPrimary];
    const __int128 primaryHospital = MoneyFigures::UnitsOfText(hospitalBill) - hospital;
    const __int128 primaryFees = MoneyFigures::UnitsOfText(profFee) - fees;
    primary.hospital = TwoDecimals(primaryHospital);
    primary.totalPF = TwoDecimals(primaryFees);
    primary.total = TwoDecimals(primaryFees + primaryHospital);
}

// Answers the slot index of the later of the two places in kOrder, or -1 when no account repeats.
// Empty accounts are passed over, so several unused partitions are no duplicates.
int PartitionSlots::DuplicateSlot() const {
    for (size_t a = 0; a < kOrder.size(); ++a) {
        const QString& first = slot[size_t(kOrder[a])].account;
        if (first.isEmpty()) continue;
        for (size_t b = a + 1; b < kOrder.size(); ++b)
            if (slot[size_t(kOrder[b])].account == first) return kOrder[b];
    }
    return -1;
}

// A blank text stands. The text must be a number before it is compared, and a total equal to the
// whole bill is still allowed.
std::optional<PartitionRefusal> PartitionSlots::CheckTotal(const QString& text) const {
    if (vb::Trim(text).isEmpty()) return std::nullopt;
    if (!IsTypedNumber(text)) return PartitionRefusal{QStringLiteral("Please check the amount entered!"), vbCritical, {}};
    if (MoneyFigures::UnitsOfText(text) > MoneyFigures::UnitsOfText(hospitalBill) + MoneyFigures::UnitsOfText(profFee))
        return PartitionRefusal{QStringLiteral("You are not allowed to allocate amount greater than the total bill"), vbInformation, {}};
    return std::nullopt;
}

// The selected row counts from 1, the list from 0. A row outside the list or a line with a blank
// description counts as no selection. The pointer leads into the slot's own list, so it must not
// be used after that list has changed.
const FeeLine* PartitionSlots::selectedLine(int index) const {
    const PartitionSlot& s = slot[size_t(index)];
    if (s.selectedRow < 1 || s.selectedRow > s.lines.size()) return nullptr;
    const FeeLine& line = s.lines[s.selectedRow - 1];
    return vb::Trim(line.description).isEmpty() ? nullptr : &line;
}

// Codes are compared trimmed, and two blank codes match. The fee charged without a doctor
// therefore finds its own row again when it is moved in several steps or returned.
int PartitionSlots::matchingRow(const QList<FeeLine>& lines, const QString& code) {
    for (int i = 0; i < lines.size(); ++i)
        if (vb::Trim(lines[i].code) == vb::Trim(code)) return i;
    return -1;
}

bool PartitionSlots::CanMoveTo(int target) const {
    return !vb::Trim(slot[size_t(target)].account).isEmpty() && selectedLine(kPrimary) != nullptr;
}

QString PartitionSlots::ProposedAmount() const {
    const FeeLine* line = selectedLine(kPrimary);
    return line ? line->amount : QString();
}

// Moves all or part of the primary's selected fee line to the target and adjusts the fee and total
// figures of both slots, leaving the hospital shares alone. Every check comes before the first
// change, so Nothing and Refused leave the slots as they were.
PartitionSlots::Move PartitionSlots::MoveTo(int target, const QString& answer, QString* why) {
    if (!CanMoveTo(target)) return Move::Nothing;
    PartitionSlot& primary = slot[kPrimary];
    const int sourceIndex = primary.selectedRow - 1;
    const FeeLine line = primary.lines[sourceIndex];
    // The answer is an amount to the centavo, read from its digits, or it is told why not:
    // nothing is moved as a figure other than the one typed.
    const QString refusal = NumberRefusal(answer, QStringLiteral("Amount To Transfer"), AmountCellRule());
    if (!refusal.isEmpty()) {
        if (why) *why = refusal;
        return Move::Refused;
    }
    const Currency moved = SlotAmount(answer);
    const Currency lineAmount = SlotAmount(line.amount);
    // An amount of zero or less, or above the line's, is refused without a text in `why`; only an
    // answer that fails as a number fills it.
    if (moved <= Currency() || moved > lineAmount) return Move::Refused;

    PartitionSlot& to = slot[size_t(target)];
    int row = matchingRow(to.lines, line.code);
    if (row < 0) {
        to.lines.append(FeeLine{});
        row = int(to.lines.size()) - 1;
    }
    // The reference is taken after the append, which may move the list's storage. A code already
    // in the partition has its amount raised instead of getting a second row.
    FeeLine& into = to.lines[row];
    into = FeeLine{line.code, line.description, plain(ToCurrency(into.amount) + moved), line.fourth};
    to.totalPF = plain(ToCurrency(to.totalPF) + moved);
    to.total = plain(ToCurrency(to.total) + moved);
    primary.totalPF = plain(ToCurrency(primary.totalPF) - moved);
    primary.total = plain(ToCurrency(primary.total) - moved);
    // Moving 500.00 of a 500.00 line removes the line from the primary; moving 200.00 leaves it
    // there with 300.00.
    if (moved == lineAmount) {
        primary.lines.removeAt(sourceIndex);
        // Keeps the selection on an existing row after the last line was removed. For an emptied
        // list it stays at 1, which selectedLine takes as no selection.
        primary.selectedRow = qBound(1, primary.selectedRow, qMax(1, int(primary.lines.size())));
    } else {
        primary.lines[sourceIndex].amount = plain(lineAmount - moved);
    }
    return Move::Moved;
}

// Hands the selected line back whole, with no amount asked for. Its amount is added to the
// primary's line of the same code, so a primary line that stands at a negative amount is brought
// back up by it.
PartitionSlots::Move PartitionSlots::ReturnFrom(int source) {
    if (vb::Trim(slot[size_t(source)].account).isEmpty() || selectedLine(source) == nullptr) return Move::Nothing;
    PartitionSlot& from = slot[size_t(source)];
    PartitionSlot& primary = slot[kPrimary];
    const int sourceIndex = from.selectedRow - 1;
    const FeeLine line = from.lines[sourceIndex];
    const Currency amount = ToCurrency(line.amount);
    int row = matchingRow(primary.lines, line.code);
    if (row < 0) {
        primary.lines.append(FeeLine{});
        row = int(primary.lines.size()) - 1;
    }
    FeeLine& into = primary.lines[row];
    into = FeeLine{line.code, line.description, plain(ToCurrency(into.amount) + amount), line.fourth};
    primary.totalPF = plain(ToCurrency(primary.totalPF) + amount);
    primary.total = plain(ToCurrency(primary.total) + amount);
    from.totalPF = TwoDecimals(ToCurrency(from.totalPF) - amount);
    from.total = TwoDecimals(ToCurrency(from.total) - amount);
    from.lines.removeAt(sourceIndex);
    from.selectedRow = qBound(1, from.selectedRow, qMax(1, int(from.lines.size())));
    return Move::Moved;
}

// Compares the primary with the first partition only, and lets two blank accounts pass.
// DuplicateSlot covers the other pairs.
std::optional<PartitionRefusal> PartitionSlots::CheckPrimaryAgainstFirst() const {
    const QString primary = vb::Trim(slot[kPrimary].account);
    const QString first = vb::Trim(slot[0].account);
    if (!first.isEmpty() && primary == first)
        return PartitionRefusal{QStringLiteral("Primary and Secondary Account should not be the same! Please check your entries."),
                                vbCritical, QStringLiteral("WARNING!")};
    return std::nullopt;
}

// The order of the checks decides which refusal is told: accounts and fee lines first, then the
// range of each figure, then the shares, and the comparison with the bill last. The range check
// has to come before CheckShares, which reads the same texts as Currency.
std::optional<PartitionRefusal> PartitionSlots::CheckPartition() const {
    const __int128 bill = toCents(MoneyFigures::UnitsOfText(hospitalBill) + MoneyFigures::UnitsOfText(profFee));
    __int128 partitioned = 0;
    for (int i : kOrder) partitioned += toCents(MoneyFigures::UnitsOfText(slot[size_t(i)].total));

    if (vb::Trim(slot[kPrimary].account).isEmpty())
        return PartitionRefusal{QStringLiteral("Please enter the primary account of the patient!"), vbCritical, {}};
    // One account in two places would be given two shares and have its payments counted once.
    if (DuplicateSlot() >= 0)
        return PartitionRefusal{QStringLiteral("Account Code is allready in the list.."), vbInformation, QStringLiteral("Message")};
    // A fee moved to the partitions beyond its amount (the moves of a stored partition read
    // back) leaves the primary account a negative part of it.
    for (const FeeLine& line : slot[kPrimary].lines)
        if (ToCurrency(line.amount) < Currency())
            return PartitionRefusal{"The professional fee of " + feeName(line) + " is moved to the partitions " +
                                        vb::Format(-ToCurrency(line.amount), QStringLiteral("#,##0.00")) +
                                        " beyond its amount.\r\nPlease return the excess to the primary account.",
                                    vbCritical, {}};
    for (int i : kPartitions) {
        const PartitionSlot& s = slot[size_t(i)];
        if (!vb::Trim(s.account).isEmpty()) continue;
        // Only fees above zero are told as doctors to remove. Fees below zero in a slot without an
        // account are refused later by CheckShares, which tests every slot for negative shares.
        if (toCents(MoneyFigures::UnitsOfText(s.totalPF)) > 0) {
            const QString word = i == 0 ? QStringLiteral("Partition.") : QStringLiteral("partition.");
            return PartitionRefusal{"Please remove doctor(s) on " + Ordinal(i) + " " + word, vbCritical, QStringLiteral("Important")};
        }
        // A hospital share without an account would be money assigned to no one.
        if (toCents(MoneyFigures::UnitsOfText(s.hospital)) != 0)
            return PartitionRefusal{"Please enter the account of the " + Ordinal(i) + " partition.", vbCritical,
                                    QStringLiteral("Important")};
    }
    // A share typed up to money's largest figure may make a total, or leave the primary
    // account a share, that money cannot hold: told in a sentence naming the box, before
    // anything is written.
    for (int i : kOrder) {
        const PartitionSlot& s = slot[size_t(i)];
        const QString whose = i == kPrimary ? QStringLiteral("The primary account's") : "The " + Ordinal(i) + " partition's";
        const struct {
            const QString& text;
            const char* box;
        } boxes[] = {{s.hospital, "Hosp. Bill"}, {s.totalPF, "PF"}, {s.total, "Total"}};
        for (const auto& box : boxes)
            if (!FitsMoney(MoneyFigures::UnitsOfText(box.text)))
                return PartitionRefusal{MoneyFigures::RangeSentence(whose + " " + QString::fromLatin1(box.box), MoneyFigures::UnitsOfText(box.text)),
                                        vbCritical, {}};
    }
    if (const auto refusal = CheckShares()) return refusal;
    if (partitioned != bill)
        return PartitionRefusal{QStringLiteral("Partitioned amounts is not equal to total bill!"), vbCritical, {}};
    return std::nullopt;
}

// Sums the deductions that fall to the primary account: those under its own name, those under a
// blank name and those whose account no partition has. One that names a partition's account is
// left out, unless the primary has that account too.
AccountCredit PartitionSlots::PrimaryDeductions() const {
    AccountCredit carried{vb::Trim(slot[kPrimary].account), {}, {}};
    for (const AccountCredit& d : deductions) {
        const QString named = vb::Trim(d.account);
        bool ofPartition = false;
        if (!named.isEmpty() && named.compare(carried.account, Qt::CaseInsensitive) != 0)
            for (int i : kPartitions)
                ofPartition = ofPartition || vb::Trim(slot[size_t(i)].account).compare(named, Qt::CaseInsensitive) == 0;
        if (ofPartition) continue;
        carried.hospital += d.hospital;
        carried.fee += d.fee;
    }
    // A net reversal of such credits leaves the charges as they are.
    if (carried.hospital < Currency()) carried.hospital = Currency();
    if (carried.fee < Currency()) carried.fee = Currency();
    return carried;
}

std::optional<PartitionRefusal> PartitionSlots::CheckShares() const {
    // A share is a part of what the bill charges on its side: none above those charges, none
    // below zero; a partition's share is a part of what is left to pay on its side, the
    // charges less the deductions, discounts and returns the primary carries, and the
    // primary's share is never below them (it would keep as its credit money it never paid).
    // Told naming the account, so that the sentence is the same whichever window the division
    // was typed in, and as the server's save tells it.
    const AccountCredit carried = PrimaryDeductions();
    // The member pointer lets the loops below run the same tests on the hospital share and the fee
    // share; `free` is the part of that side's charges already covered by the deductions the
    // primary carries.
    const struct Side {
        const char* part;
        const char* charges;
        QString PartitionSlot::*figure;
        Currency bill;
        Currency free;
    } sides[] = {{"hospital bill", "hospital bill's", &PartitionSlot::hospital, SlotAmount(hospitalBill), carried.hospital},
                 {"professional fee", "professional fees'", &PartitionSlot::totalPF, SlotAmount(profFee), carried.fee}};
    const auto money = [](const Currency& amount) { return vb::Format(amount, QStringLiteral("#,##0.00")); };
    // Only a refusal of what is left to pay says so; a share below zero is refused as ever.
    const auto refusal = [&](int i, const Side& side, const QString& beyond, bool leftToPay = false) {
        const QString account = vb::Trim(slot[size_t(i)].account);
        const QString whose = !account.isEmpty() ? account + "'s"
                              : i == kPrimary    ? QStringLiteral("The primary account's")
                                                 : "The " + Ordinal(i) + " partition's";
        return PartitionRefusal{whose + " share of the " + QString::fromLatin1(side.part) + " would be " +
                                    money(SlotAmount(slot[size_t(i)].*side.figure)) + beyond +
                                    (leftToPay ? QStringLiteral(".\r\nNo share may be below zero nor above what is left to pay on its side.")
                                               : QStringLiteral(".\r\nNo share may be below zero nor above what the bill charges.")),
                                vbCritical, {}};
    };
    const auto above = [&](const Side& side) {
        if (side.free == Currency()) return ", above the " + QString::fromLatin1(side.charges) + " charges of " + money(side.bill);
        return ", above the " + money(side.bill - side.free) + " left to pay of the " + QString::fromLatin1(side.charges) + " charges of " +
               money(side.bill) + " after " + money(side.free) + " of deductions, discounts and returns";
    };
    // A partition above what is left to pay leaves the primary's share below its credits: the
    // partition is named, as the share the clerk typed.
    for (int i : kPartitions)
        for (const Side& side : sides)
            if (!vb::Trim(slot[size_t(i)].account).isEmpty() && SlotAmount(slot[size_t(i)].*side.figure) > side.bill - side.free)
                return refusal(i, side, above(side), side.free != Currency());
    for (int i : kOrder)
        for (const Side& side : sides)
            if (SlotAmount(slot[size_t(i)].*side.figure) < Currency()) return refusal(i, side, QString());
    // Catches partitions that pass one by one but take too much together: with the same 1,000.00
    // and 200.00, two shares of 450.00 leave the primary 100.00, below the 200.00 it carries. A
    // side without deductions needs no test here, since a share below zero was refused above.
    for (const Side& side : sides)
        if (side.free != Currency() && SlotAmount(slot[kPrimary].*side.figure) < side.free)
            return refusal(kPrimary, side, ", below the " + money(side.free) + " of deductions, discounts and returns it carries", true);
    return std::nullopt;
}

QString PaidFeesCheckStatement(const QString& admissionNumber) {
    return "Billing..sp_VELK_CheckPaidFees " + accounts::Literal(admissionNumber);
}

// The values are passed by position: the admission number, the accounts, the totals, the employee
// code, the hospital shares and the fee shares. Each group runs in kOrder, so the nth value of
// every group belongs to the same account.
QString PartitionSlots::MultipleCompanyStatement(const QString& admissionNumber, const QString& employeeCode) const {
    QStringList values{accounts::Literal(admissionNumber)};
    for (int i : kOrder) values << accounts::Literal(slot[size_t(i)].account);
    for (int i : kOrder) values << TwoDecimals(SlotAmount(slot[size_t(i)].total));
    values << accounts::Literal(employeeCode);
    for (int i : kOrder) values << TwoDecimals(SlotAmount(slot[size_t(i)].hospital));
    for (int i : kOrder) values << TwoDecimals(SlotAmount(slot[size_t(i)].totalPF));
    return "Billing..sp_VELK_MultipleCompany " + values.join(QStringLiteral(", "));
}

bool PartitionSlots::AnyPartitionAccount() const {
    for (int i : kPartitions)
        if (!vb::Trim(slot[size_t(i)].account).isEmpty()) return true;
    return false;
}

// Gives one move for each fee line now in a partition, with the amount it holds there. The first
// value is the slot index, not the place in kOrder, and a line with neither code nor description
// is left out.
QList<PartitionSlots::LineMove> PartitionSlots::LineMoves() const {
    QList<LineMove> moves;
    for (int i : kPartitions)
        for (const FeeLine& line : slot[size_t(i)].lines)
            // The fee charged without a doctor has no code: its move is stored under the empty
            // code, or the share rule would find the partition's fees unmoved and let the
            // account's payments settle any doctor's fee.
            if (!vb::Trim(line.code).isEmpty() || !vb::Trim(line.description).isEmpty())
                moves.append({i, vb::Trim(line.code), plain(ToCurrency(line.amount))});
    return moves;
}

}  // namespace ar
