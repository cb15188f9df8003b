#pragma once
// Money's range on what a save makes, not only on what is typed. Each figure a box or a
// cell holds may be within money's range while the line it is part of, the receipt's or
// the window's total, or the ledger it is posted to, is not: a ledger whose lines add up
// past the range no longer opens (its sums fail on the server). A save gathers here what
// it would write and asks once, before it writes anything, whether every figure fits.
#include "platform/vb/Currency.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <map>
#include <vector>

namespace ar {

class Connection;

class MoneyFigures {
public:
    // A figure the save writes or makes, named as the sentence names it ("The Amount of
    // DR. CRUZ", "The total of the receipt"): the sum of `parts`, each of any sign.
    void Figure(const QString& name, const QList<Currency>& parts);
    // An amount the save posts to the ledger of admission `admission` (its number as the
    // lines carry it), with the sign it is written with: a correction's -1.00 takes 1.00
    // off the ledger's lines, it adds nothing to them. The ledger's lines, with it, must
    // still add up within money's range whichever of them a sum takes.
    void Posting(const QString& admission, const Currency& amount);

    // The one check of a save's figures: empty when every figure fits money's range and
    // every ledger posted to does too: its lines above zero together with what is posted
    // above zero, and its lines below zero with what is posted below zero, each added up
    // with their signs (every sum of some of a ledger's lines lies between those two); only
    // the side a save posts to is judged, so that a ledger past the range can be corrected.
    // Otherwise the sentence of the first that does not, naming it and what it would come
    // to, ending with "Nothing was saved." A ledger is read on `db`, inside the save's
    // transaction when the caller has one.
    QString Refusal(Connection& db) const;

    // The sentence of a figure past money's range: "<name> would come to <figure>, more
    // than the largest amount money holds (922,337,203,685,477.58). Nothing was saved."
    static QString RangeSentence(const QString& name, __int128 units);
    // An exact amount in ten-thousandths as "#,##0.00" shows it (ungrouped: "####0.00"), at
    // any size.
    static QString AmountText(__int128 units, bool grouped = true);
    // The exact amount a text holds ("1,234.50" included), in ten-thousandths at any size,
    // read whole as the number rule reads it; 0 for text that is no number as a clerk types
    // one ("1,2", "1e3"). A figure of more than 33 whole digits is held at 33 nines, past
    // money's range all the same.
    static __int128 UnitsOfText(const QString& text);

private:
    struct Named {
        QString name;
        __int128 units = 0;
    };
    std::vector<Named> m_figures;
    struct Posted {
        __int128 up = 0;    // what is posted above zero
        __int128 down = 0;  // and below zero
    };
    std::map<QString, Posted> m_postings;  // by admission
};

// The figures of a ledger that money cannot hold, found on opening it: the sentence that
// names them ("the Total Hosp. Bill, the paying accounts' shares"), for the ledger that
// opens with the rest.
QString LedgerFiguresOutOfRange(const QStringList& figures, const QString& admission);

// True for the server's refusal of a figure past a type's range ("Arithmetic overflow
// error converting expression to data type money.").
bool IsArithmeticOverflow(const std::exception& e);

}  // namespace ar
