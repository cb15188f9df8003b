#pragma once
// What one paying account may still be paid on an admission's or visit's bill, part by part
// (the hospital bill, the doctors' fees, each doctor's fee), and what one official receipt
// paid on each part, as the server's one rule gives them (Billing..sp_VELK_LoadAccountShareParts).
// The allocation window, its adjustment mode and the batch allocation check their entries
// here, inside their save's transaction, so that a paying account is paid only what its own
// share owes, bill and fee parts apart, and an adjustment takes back no more than the
// receipt paid to the part.
#include "platform/db/Connection.h"
#include "platform/vb/Currency.h"
#include "shell/ModAmounts.h"

#include <QString>

#include <map>
#include <optional>

namespace ar {

struct AccountShareParts {
    qint64 billOwed = 0;  // centavos, never below zero
    qint64 feesOwed = 0;
    qint64 billPaid = 0;  // by the receipt, on this admission
    qint64 feesPaid = 0;
    // The account's sides as they stand, before the credit of one is taken off the other
    // (below zero where the account is in credit on that side).
    qint64 billShare = 0;
    qint64 feesShare = 0;
    // By doctor's code; "" is the fees charged without a doctor, one fee of their own.
    std::map<QString, qint64> doctorOwed;  // what the account owes of each doctor's fee
    std::map<QString, qint64> doctorPaid;  // what the receipt paid each doctor
    // What the receipt's own ledger lines on the admission gave as discount and withheld as
    // tax (its earlier adjustments off): on the hospital bill, and on each doctor's fee.
    // Filled by LoadReceiptAllowances only; an adjustment takes back no more of either.
    qint64 billDiscountGiven = 0;
    qint64 billTaxGiven = 0;
    std::map<QString, qint64> doctorDiscountGiven;
    std::map<QString, qint64> doctorTaxGiven;

    qint64 OwedTo(const QString& doctor) const;
    qint64 PaidTo(const QString& doctor) const;
};

// The statement, and the parts it answers on the connection given.
QString AccountSharePartsStatement(const QString& admission, const QString& account, const QString& receipt = {});
AccountShareParts LoadAccountShareParts(Connection& db, const QString& admission, const QString& account,
                                        const QString& receipt = {});
// What the account may still be paid on each admission of the user's lump-sum batch, by
// admission (trimmed), by the same rule, the whole batch in one statement.
std::map<QString, AccountShareParts> LoadBatchShareParts(Connection& db, const QString& user, const QString& account);
// The discounts and taxes the receipt's ledger lines on the admission gave, part by part,
// into `parts`, in one statement.
QString ReceiptAllowancesStatement(const QString& admission, const QString& receipt);
void LoadReceiptAllowances(Connection& db, AccountShareParts& parts, const QString& admission, const QString& receipt);

// What a save's entries settle: on the hospital bill (payment, discount and tax together),
// and on each doctor's fee (by code), with the doctor's name for the message; and apart,
// the discount and the tax the entries post on the bill and on each doctor's fee.
struct ShareEntries {
    qint64 bill = 0;
    qint64 billDiscount = 0;
    qint64 billTax = 0;
    std::map<QString, qint64> doctors;
    std::map<QString, qint64> doctorDiscounts;
    std::map<QString, qint64> doctorTaxes;
    std::map<QString, QString> names;

    void AddDoctor(const QString& code, qint64 centavos, const QString& name = {});
    void AddDoctorAllowances(const QString& code, qint64 discount, qint64 tax);
    qint64 Fees() const;
};

// Why one side of the bill (the fees, or the hospital bill) owes less than the account's
// share of it: the account's credit on the other side settles it first. Empty where the
// other side is not in credit.
QString CreditOnTheOtherSide(const AccountShareParts& parts, const QString& account, bool fees);
// A payment's entries against the account's open share: no doctor above what the account
// owes of his fee, the fees together not above its share of the fees. Empty when they fit,
// else the refusal naming the figures.
QString FeeShareRefusal(const AccountShareParts& parts, const ShareEntries& entries, const QString& account);
// The code of the first doctor whose entry is above what the account owes of his fee (the
// one FeeShareRefusal names; "" the fee without a doctor); none when every doctor's entry fits.
std::optional<QString> FeeShareRefusedDoctor(const AccountShareParts& parts, const ShareEntries& entries);
// A payment naming the account is its money whatever it settles: beyond what it owes of a
// part it stands as the account's credit. Only a fee the account owes nothing of (another
// account's part, or one already settled) is not its to be paid: FeeNotOwedRefusal names the
// first doctor so paid (the refusal text, empty when there is none) and FeeNotOwedDoctor his
// code ("" the fee without a doctor).
QString FeeNotOwedRefusal(const AccountShareParts& parts, const ShareEntries& entries, const QString& account);
std::optional<QString> FeeNotOwedDoctor(const AccountShareParts& parts, const ShareEntries& entries);
// The fee entries above what the account owes of its fees (a doctor's, or all together): the
// text naming the figures, empty when they fit.
QString FeeShareExcess(const AccountShareParts& parts, const ShareEntries& entries, const QString& account);
// The hospital-bill entries above the account's share of the bill: the text naming both
// figures, empty when they fit.
QString BillShareExcess(const AccountShareParts& parts, const ShareEntries& entries, const QString& account);
// What the account stands at on the bill after a payment that goes beyond what it owes of a
// part, net over its hospital part and its fees as the share rule nets them: what it still
// owes, or holds in credit, named as a credit only for the part that is one. Where one side
// ends in credit and the other still owes, both sides are named first.
QString SurplusOutcome(const AccountShareParts& parts, const ShareEntries& entries, const QString& account);
// An adjustment's entries against what the receipt paid: not the bill nor any doctor taken
// back more than the receipt paid to it, nor more discount or tax than the receipt gave it
// (the parts' allowances, LoadReceiptAllowances). Empty when they fit (equal fits).
QString AdjustmentRefusal(const AccountShareParts& parts, const ShareEntries& entries, const QString& receipt);

}  // namespace ar
