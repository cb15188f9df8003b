#pragma once
// Small rules the ledger's parts share: how amounts are shown and read back from the
// boxes, how stored flags read, and running several statements as one.
#include "platform/db/Connection.h"
#include "platform/vb/Currency.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <map>

namespace ar::accounts {

// An amount in the default number format: grouped, two decimals ("12,345.60"); empty for
// a null.
QString AmountText(const QVariant& amount);
// The value of an amount shown in a box: the text formatted "0.00" (which takes the
// grouped form) read as a number; 0 for an empty text.
double AmountOf(const QString& text);
// A stored flag: true for a true value, a non-zero number or the text "1" or "True"; a
// null is false.
bool IsSet(const QVariant& value);
// The value between apostrophes of a statement, its apostrophes doubled.
QString Literal(const QString& value);

// Runs `work` on the one connection inside a transaction: committed when it returns,
// rolled back (and the failure passed on) when it throws.
void InTransaction(const std::function<void(Connection&)>& work);

// The bill's change number (Billing..tbVelkBillVersion), moved by every write of its account,
// partition, fee moves, line and per-item splits, HMO marks and guarantee figures. A window that
// writes any of them reads it when it loads, before the bill itself; on `connection`, inside a
// save's transaction, it is the number the save leaves.
qint64 BillVersion(const QString& admissionNumber);
qint64 BillVersion(Connection& connection, const QString& admissionNumber);
// The number of a window that read none: its save is not compared.
constexpr qint64 kNoBillVersion = -1;
// `version` as a procedure's argument: NULL for kNoBillVersion.
QString BillVersionArgument(qint64 version);

// Where a guarded save moves the number: first of all, for a save that always writes; or where
// the save calls HeldBillVersion::Move before its first write, for a save that may find it has
// nothing to write: one that never does is only checked, and moves nothing.
enum class BillVersionMove { First, BeforeFirstWrite };

// The change number a window holds of the one bill whose figures it saves: read with those
// figures, moved before the save's first write (the save refused with nothing written when
// another copy changed the bill since), and read again last in it, for the number the save's
// own writes left to become the window's once the save is committed. A window is never
// refused for its own earlier save, nor for the saves of a window it opened on the same bill.
class HeldBillVersion {
public:
    // Reads the bill's number now, before the figures it guards are read.
    void Read(const QString& admissionNumber);
    // Holds no bill: a save is not compared (a new bill, a window that read none).
    void Release();
    // The bill whose number is held; empty before a Read.
    const QString& Admission() const { return m_admission; }
    qint64 Version() const { return m_version; }
    // Before the save's first write, inside its transaction: moves the number from the one
    // read, or refuses the save.
    void Move(Connection& connection);
    // A save that writes nothing: refuses when another copy changed the bill since it was read.
    void Check(Connection& connection);
    // Last in the save's transaction: the number the save leaves, kept by Committed.
    void Leave(Connection& connection);
    // The save was committed: its number is the window's from now on.
    void Committed();
    // A window opened from this one on the same bill has closed: the number moves past the
    // saves this program committed since it was read (that window's among them). Another
    // copy's change breaks the chain, and the number read stays.
    void TakeOwnSaves();

private:
    friend void InHeldBillTransaction(HeldBillVersion&, const std::function<void(Connection&)>&, BillVersionMove);
    friend void InOwnBillTransaction(const QString&, const std::function<void(Connection&)>&);
    QString m_admission;
    qint64 m_version = kNoBillVersion;
    qint64 m_left = kNoBillVersion;
    bool m_moved = false;
};

// The number a window that read `version` of the bill may hold now: past every save this
// program committed through a HeldBillVersion that moved it on from there (a window opened
// from it, a save of its own). Another copy's change breaks the chain: the number read stays.
qint64 BillVersionAfterOwnSaves(const QString& admissionNumber, qint64 version);

// Runs `save` on the one connection in a transaction guarded by `held`: the number moved
// before its writes, read again after them, and kept when the transaction is committed; rolled
// back (and the failure, the stale sentence among them, passed on) when anything throws.
void InHeldBillTransaction(HeldBillVersion& held, const std::function<void(Connection&)>& save,
                           BillVersionMove move = BillVersionMove::First);

// Runs `save`, a write of the bill not worked out from figures a window read (a status, a
// redemption), in a transaction that compares nothing but counts as this program's own: a
// window that held the number the save found moves past it with TakeOwnSaves.
void InOwnBillTransaction(const QString& admissionNumber, const std::function<void(Connection&)>& save);

// Why an account with money of its own on a bill (what it paid, less refunds to it:
// `hospital` and `fee`, what they took off either side) stays in the bill's partition with a
// share of 0.00 when it is taken out of it: only an account of the partition keeps its own
// money, which would otherwise become the primary account's.
QString KeptAccountSentence(const QString& account, const Currency& hospital, const Currency& fee);

// What each account paid on a bill, less the refunds given back to it
// (Billing..sp_VELK_LoadAccountsPaid), by its account in upper case: the most that can be
// refunded to it. An account with no line of money paid has no entry.
std::map<QString, Currency> AccountsPaid(Connection& connection, const QString& admission);

// What the clerk is told beside the save's own message when a change of the bill's account
// left it shared: an account that paid on the bill keeps its money there, with what each
// account now owes or holds; empty when the bill is not shared. Every writer of a bill's
// account tells it alike.
QString SharedBillNote(const QString& admission);

// What a save that found nothing changed tells the clerk in place of its success message:
// nothing was written, so nothing is said to be saved.
QString NothingChangedSentence();

}  // namespace ar::accounts
