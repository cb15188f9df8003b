#pragma once
// The figures of the account partition window without its widgets: the six account slots
// (slot 3 the primary, unpartitioned account; slots 0, 1, 2, 4 and 5 the partitions in tab
// order), each with its account, its hospital and professional-fee shares, its total and
// its doctors' fee lines, and the rules that keep them consistent: the primary takes
// whatever the partitions do not, fee lines move between the primary and a partition, and
// the check that the division may be stored.
//
// In the partition window a share is a part of the bill's charges, whatever was paid since:
// the window stores the shares as they stand, and the share rule on the server takes each
// account's own money off its share. What an account still owes is shown beside its share
// (Owed), never stored.
//
// Amounts live as text, as the boxes and cells show them; they are read as money (a blank
// as 0) when used. Computed shares are written with two decimals; the moves write theirs
// as plain numbers, as the window always did.
#include "accounts/LedgerSupport.h"
#include "platform/vb/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ar {

// One doctor's fee line of a slot: the doctor code (the item code of the fee line among the
// admission's charge lines), the description, the amount and a fourth value that travels
// with the line.
struct FeeLine {
    QString code;
    QString description;
    QString amount;
    QString fourth;
};

struct PartitionSlot {
    QString account;
    QString company;
    QString hospital;
    QString totalPF;
    QString total;
    // The data rows of the slot's grid; none is the grid's empty state (heading and one
    // blank row).
    QList<FeeLine> lines;
    // The grid row the user last clicked: 1 is the first data row, 0 the heading.
    int selectedRow = 1;
};

// What the lines in one account's name took off the bill: its payments, discounts and other
// credits less what was refunded to it, on either side. The lines naming no account have an
// empty account.
struct AccountCredit {
    QString account;
    Currency hospital;
    Currency fee;
};

// A message that refuses what the user asked for.
struct PartitionRefusal {
    QString text;
    int buttons = 0;  // icon
    QString title;    // empty: the program's title
};

// The statement a save that changes who carries a bill's fees runs after its last write, in
// its transaction: it refuses the save when an account has paid on a doctor's fee more than
// the part of it the account would carry.
QString PaidFeesCheckStatement(const QString& admissionNumber);

class PartitionSlots {
public:
    static constexpr int kCount = 6;
    static constexpr int kPrimary = 3;
    // The slots in their fixed order (primary first, then the partitions in tab order) and
    // the partitions alone.
    static constexpr std::array<int, 6> kOrder{3, 0, 1, 2, 4, 5};
    static constexpr std::array<int, 5> kPartitions{0, 1, 2, 4, 5};
    // The slot of tab t: t below 3, else t + 1.
    static int SlotOfTab(int tab) { return tab < 3 ? tab : tab + 1; }
    // "1st" to "5th" for the partition slots.
    static QString Ordinal(int slot);

    std::array<PartitionSlot, kCount> slot;
    // The hospital bill (HB) and the professional fees (PF) the shares divide: what the bill
    // charges, as the header shows them.
    QString hospitalBill;
    QString profFee;
    // The bill's credits by the account each line names: what each account's own money took
    // off its share (Owed).
    QList<AccountCredit> credits;
    // What the bill charges on either side, its credits left out: what the shares divide.
    AccountCredit charged;
    // The bill's credits that are no one's money (deductions, discounts, returns, adjustments)
    // by the account each names, with what they took off either side: those the primary
    // carries are not a further account's to pay.
    QList<AccountCredit> deductions;
    // The deductions, discounts and returns the primary account carries: those naming no
    // partition's account. A further account's share of a side is at most what is left to pay
    // after them, and the primary's is never below them.
    AccountCredit PrimaryDeductions() const;

    void Clear();
    // The bill's credits by the account each line names, and its charges, in one pass over
    // its lines.
    void LoadCredits(const QString& admissionNumber);
    // The bill's stored partition as the share rule reads it, whatever form the row was stored
    // in (Billing..sp_VELK_LoadPartitionShares): each place's account and its parts of the
    // charges into its slot, the primary's the rest, each total their sum. False, with nothing
    // changed, when the bill has no partition.
    bool LoadStoredShares(const QString& admissionNumber);
    // The accounts that hold money of their own on the bill, with what it took off either
    // side: the server's one rule (Billing..sp_VELK_LoadOwnMoney), read by LoadCredits, so that
    // every window keeps the same accounts in a partition as the server does.
    QList<AccountCredit> ownMoney;
    // Whether the account holds money of its own on the bill (ownMoney).
    bool HasOwnMoney(const QString& account) const;
    // The account's money of its own (zero when it holds none).
    AccountCredit OwnMoney(const QString& account) const;
    // The account of a partition with money of its own on the bill taken out of its box:
    // it stays, its shares go to the primary account (its hospital share 0.00, its fee lines
    // back to the primary's grid). False when the account holds no money of its own.
    bool KeepAccountWithMoney(int index, const QString& account, const QString& company);
    // What the slot's account still owes: its share less its own money on the bill.
    Currency Owed(int index) const;

    // The primary's shares and total from HB, PF and the partitions, after a load.
    void ComputePrimary();
    // A hospital share left: the slot's total, then the primary's shares and total.
    void HospitalShareLeft(int index);

    // The second slot of the first pair of slots holding the same account code (codes
    // compared as typed, empty ones passed over): every pair, the primary's first, then
    // the first partition's, then the others'. -1 when all differ.
    int DuplicateSlot() const;

    // Leaving a total box: empty when its text may stay.
    std::optional<PartitionRefusal> CheckTotal(const QString& text) const;

    // "Add >>": whether the selected primary line may move to the target partition at all
    // (its account set and a described data row selected), and the amount proposed.
    bool CanMoveTo(int target) const;
    QString ProposedAmount() const;
    enum class Move { Nothing, Refused, Moved };
    // Moves the amount answered at the prompt of the selected primary line to the target.
    // Refused (nothing changed) when the answer is no amount, zero or above the line's
    // amount; an answer that is no amount to the centavo (letters, an exponent, a third
    // decimal, a figure money cannot hold) is told in `why` by the program's rule for amounts.
    Move MoveTo(int target, const QString& answer, QString* why = nullptr);
    // "<<Remove": returns the selected line of the source partition whole to the primary.
    Move ReturnFrom(int source);

    // OK's first check (the primary against the first partition), then the partition
    // check (no share negative nor above the bill's charges, the shares together the
    // charges): empty when the division may be stored. The bill is hospitalBill and profFee.
    std::optional<PartitionRefusal> CheckPrimaryAgainstFirst() const;
    std::optional<PartitionRefusal> CheckPartition() const;
    // The share rule's part of that check, the one both windows that divide a bill make: no
    // share above what the bill charges on its side nor below zero, no partition's share above
    // what is left to pay on its side after the deductions, discounts and returns the primary
    // carries and the primary's not below them, told in one sentence naming the account
    // ("HMO001's share of the hospital bill would be ..."). The bill is hospitalBill and
    // profFee, its charges.
    std::optional<PartitionRefusal> CheckShares() const;

    // What the slot's account's own money took off the bill: the lines in its name for a
    // partition; for the primary account every line no partition's account names.
    AccountCredit Credited(int index) const;
    // The partition record: "Billing..sp_VELK_MultipleCompany" with its 26 values.
    QString MultipleCompanyStatement(const QString& admissionNumber, const QString& employeeCode) const;
    // Whether any partition has an account.
    bool AnyPartitionAccount() const;
    // The fee lines the save moves: per partition in tab order, each coded line.
    struct LineMove {
        int slot = 0;
        QString code;    // trimmed
        QString amount;  // plain number
    };
    QList<LineMove> LineMoves() const;

    // A slot amount as the save and the check read it: the text to the centavo, exactly.
    static Currency SlotAmount(const QString& text);
    // Two decimals, no grouping; of ten-thousandths, exact past money's range too.
    static QString TwoDecimals(const Currency& amount);
    static QString TwoDecimals(__int128 units);

private:
    const FeeLine* selectedLine(int index) const;
    static int matchingRow(const QList<FeeLine>& lines, const QString& code);
};

}  // namespace ar
