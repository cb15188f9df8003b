#pragma once
// The discount computation of the discount window, without widgets: the bill of one
// admission read from the item search and turned into discount grid rows (one per line,
// columns 0 to 12 of the all-revenue grid, 0 to 11 of a section grid), the four totals, the
// rule that gives one line its rate and discount, and the room-accommodation and per-item
// rules read from the master files. The window fills its grids from what this answers.
#include "platform/vb/Currency.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ar {

class Recordset;

// The four computations: all revenues into the main grid, or one section of the bill.
enum class DiscountSection { AllRevenues, Supplies, Medicines, Procedures };

// Columns of the discount grid.
namespace DiscountColumn {
inline constexpr int Revenue = 0, Department = 1, Gross = 2, PHIC = 3, ItemRow = 4, ReportOrder = 5, Discount = 6,
                     NetOfPHIC = 7, Rate = 8, ItemID = 9, LocationID = 10, Special = 11, SpecialRate = 12;
}

// The discount grid's column count: 13 for the all-revenue grid, 12 for a section grid.
int DiscountGridColumns(DiscountSection section);

// The text of a discount type entry: its code (the first two characters, upper-cased) and
// its name (the text after the fourth character, upper-cased; empty for a shorter entry).
QString DiscountTypeCodeOf(const QString& entry);
QString DiscountTypeNameOf(const QString& entry);

// One row of a type's preset rate table (its first four columns, by position).
struct DiscountRateRow {
    QString revenue;
    double rate = 0;         // per cent
    QString netOfPHIC;       // "Y": the rate applies to the charges after PHIC
    double specialRate = 0;  // per cent, for items marked special
};

// One line of the item search.
struct DiscountItem {
    QString revenueID, isSpecial, itemID, reportItem, description, reportOrder, locationID;
    Currency charges, phic, seniorDiscount, gsisDiscount, wardRate;
};
DiscountItem ReadDiscountItem(const Recordset& rs, bool withWardRate);

// What one computation is given besides the lines: its section, the site, the type and
// default rate (a fraction), per-item mode and the type's rate table (empty: none).
struct DiscountLineRule {
    DiscountSection section = DiscountSection::AllRevenues;
    QString site;
    QString code;
    double defaultRate = 0;
    bool perItem = false;
    std::vector<DiscountRateRow> rates;
};

// One computed grid row, its contribution to the doctors' total, and whether column 11
// shows the special-item picture.
struct DiscountLine {
    QStringList cells;
    bool picture = false;
};

// The line's rate (a fraction) and net-of-PHIC flag under the rule; `perItemRate` is the
// item's own per-item rate in per cent when the per-item look-up found one above 0.
struct LineRate {
    double rate = 0;
    QString flag = QStringLiteral("N");
    QString isSpecial;
};
LineRate RateOfLine(const DiscountItem& item, const DiscountLineRule& rule, std::optional<double> perItemRate);

// The discount of a line at a rate, by the type, the site, whether the line is counted and
// its net-of-PHIC flag (the discount before it is written into the grid), exactly in
// ten-thousandths.
__int128 DiscountOfLine(const DiscountItem& item, const DiscountLineRule& rule, double rate, const QString& flag);

// `rate` (a fraction, as the rate box or a rate table gives it) times `units`
// ten-thousandths, worked out exactly and brought to the centavo: an exact half goes to
// the even centavo when `halfEven`, else away from zero. In ten-thousandths. The rate is
// taken to twelve decimals, which holds every rate a box or a table shows.
__int128 RatedUnits(__int128 units, double rate, bool halfEven);

// `units` ten-thousandths brought to the centavo, an exact half to the even centavo.
__int128 CentavoUnits(__int128 units);

// The grid row of a line: columns 0 to 12 (0 to 11 in a section), the discount in column 6.
DiscountLine BuildDiscountLine(const DiscountItem& item, const DiscountLineRule& rule, std::optional<double> perItemRate);

// The totals of a computation, exactly in ten-thousandths: a total of lines that each fit
// may pass money's range, and is shown as it is for the save to refuse.
struct DiscountTotals {
    __int128 charges = 0;   // charges of the counted lines
    __int128 phic = 0;      // PHIC of every line
    __int128 discount = 0;  // column 6 of every line
    __int128 prof = 0;      // column 6 of the doctors' lines ("MD")
    void add(const QStringList& cells, const DiscountItem& item);
};

// What the computation reads of its window.
struct DiscountContext {
    QString admission;     // the window's IDNum property
    QString admissionBox;  // the text of txtIDNum
    QString account;
    QString room;          // the text of txtRoom
    QString listCode;      // the type list's code, trimmed
    QString site;
    bool perItem = false;
    bool allowRange = false;
};

// The room-accommodation and per-item look-ups, with the values they leave for the
// computation. Every statement goes on the program's one connection; nothing is written.
class DiscountRules {
public:
    double mNoofDays = 0;
    double mBeyondDiscount = 0;
    double mPerItemRate = 0;
    double mRADays = 0;
    __int128 mBeyondShare = 0;  // in ten-thousandths

    Currency GetRoomRate(const QString& room);
    Currency GetRoomClassRate(const QString& roomClass);
    QString GetRoomClassID(const QString& code);
    void DiscountSettings(const QString& code);
    bool IsDiscountPerItem(const QString& code, const QString& revenue, const QString& item);
    double GetRADays(const QString& admission);

    // Rewrites column 6 of a room-accommodation row ("RA") when the type has a covered
    // room class; any other row is left alone.
    void ApplyRoomAccommodationRule(QStringList& cells, DiscountSection section, const DiscountContext& context);
};

// One whole computation: the rate table, in per-item mode the insert, the item search, and
// a row per line. Statements in that order; the rules are asked per line.
struct DiscountResult {
    std::vector<DiscountLine> lines;
    DiscountTotals totals;
};
DiscountResult ComputeDiscountLines(DiscountSection section, const QString& code, double rate, const DiscountContext& context,
                                    DiscountRules& rules);

// The item search of a computation: the per-item form of the section, else the ordinary one.
QString ItemSearchStatement(DiscountSection section, bool perItem, const QString& admission, const QString& code);

}  // namespace ar
