/*
 * Turns an admission's bill lines into discount grid rows and adds up their totals.
 * ComputeDiscountLines loads the type's rate table, runs the item search and takes every line
 * through the same path: read it, find its rate, build its cells, let the room rule rewrite the
 * discount if ranges are allowed, then add it to the totals. The discount cell is the hand-over
 * point, since the totals read its text back. DiscountRules keeps the results of its look-ups in
 * public fields, so a look-up must run before its field is used. Money is worked out in whole
 * ten-thousandths held in 128 bits, so that products with a scaled rate do not overflow.
 */
#include "discounts/DiscountComputation.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/MoneyFigures.h"

#include <cmath>

namespace ar {

namespace {

// The statements here are built as text, so each value put into one passes through this helper,
// which escapes it before adding the quotes.
QString quoted(const QString& text) { return u'\'' + EscapeQuotes(text) + u'\''; }

// Null becomes an empty string, so later tests against "Y" or "1" simply fail for it.
QString text(const QVariant& value) { return value.isValid() && !value.isNull() ? vb::CStr(value) : QString(); }

double number(const QVariant& value) { return value.isValid() && !value.isNull() ? value.toDouble() : 0.0; }

// A money column exactly as the server gives it; 0 when it is null.
Currency amount(const QVariant& value) { return value.isValid() && !value.isNull() ? vb::CCur(value) : Currency(); }

bool flagSet(const QVariant& value) { return value.isValid() && !value.isNull() && value.toBool(); }

QString money(__int128 units) { return MoneyFigures::AmountText(units, false); }

__int128 unitsOf(const Currency& value) { return value.units(); }

// `units` ten-thousandths times a count or a fraction (days, a share), exactly to the
// ten-thousandth, an exact half to the even one; the factor is taken to twelve decimals.
__int128 timesFactor(__int128 units, double factor) {
    constexpr __int128 kFactorScale = 1'000'000'000'000;
    // 1,000.00 is 10,000,000 units; times 7 days it gives 70,000,000, which is 7,000.00.
    return DivideHalfEven(units * __int128(std::llround(factor * double(kFactorScale))), kFactorScale);
}

// Ten-thousandths as VB's CStr shows money: no grouping, no trailing zeros ("8000.5").
QString plainAmount(__int128 units) {
    // The cast to 64 bits would cut off a larger value, so one outside money's range is written
    // from its 128-bit form instead.
    return FitsMoney(units) ? Currency::fromUnits(qint64(units)).toString() : MoneyFigures::AmountText(units, false);
}


// The first row of the type's rate table for a revenue code.
const DiscountRateRow* rateRowOf(const DiscountLineRule& rule, const QString& revenue) {
    // When a revenue code is listed twice the earlier row wins. The pointer leads into rule.rates
    // and holds only while that vector is unchanged.
    for (const DiscountRateRow& row : rule.rates)
        if (row.revenue == revenue) return &row;
    return nullptr;
}

bool isSection(DiscountSection section) { return section != DiscountSection::AllRevenues; }

// The first row of a look-up, or nothing.
Recordset firstRow(const QString& sql) { return SQLConnection()->Execute(sql); }

}  // namespace

// A section grid has no SpecialRate column (index 12), so code that writes that cell must first
// rule out a section.
int DiscountGridColumns(DiscountSection section) { return isSection(section) ? 12 : 13; }

QString DiscountTypeCodeOf(const QString& entry) { return entry.left(2).toUpper(); }

// For "GD  Staff" the code is "GD" and the name "STAFF", as the name starts at index 4.
QString DiscountTypeNameOf(const QString& entry) { return entry.mid(4).toUpper(); }

DiscountItem ReadDiscountItem(const Recordset& rs, bool withWardRate) {
    DiscountItem item;
    item.revenueID = text(rs.Fields(QStringLiteral("RevenueID")));
    item.isSpecial = text(rs.Fields(QStringLiteral("IsSpecial")));
    item.itemID = text(rs.Fields(QStringLiteral("ItemID")));
    item.reportItem = text(rs.Fields(QStringLiteral("ReportItem")));
    item.description = text(rs.Fields(QStringLiteral("Description")));
    item.charges = amount(rs.Fields(QStringLiteral("Charges")));
    item.phic = amount(rs.Fields(QStringLiteral("PHIC")));
    item.reportOrder = text(rs.Fields(QStringLiteral("ReportOrder")));
    item.locationID = text(rs.Fields(QStringLiteral("LocationID")));
    item.seniorDiscount = amount(rs.Fields(QStringLiteral("SeniorDiscount")));
    item.gsisDiscount = amount(rs.Fields(QStringLiteral("GSISDiscount")));
    // Asked for only in a section computation; otherwise wardRate stays 0, and DiscountOfLine does
    // not use it there.
    if (withWardRate) item.wardRate = amount(rs.Fields(QStringLiteral("WardRate")));
    return item;
}

LineRate RateOfLine(const DiscountItem& item, const DiscountLineRule& rule, std::optional<double> perItemRate) {
    LineRate line;
    // The default rate serves only a type with no rate table at all. Once a table exists, a
    // revenue code missing from it gets rate 0 and flag "N", unless the item is special and has
    // its own rate.
    if (rule.rates.empty()) {
        line.rate = rule.defaultRate;
        return line;
    }
    // Only per-item mode knows which items are special.
    if (rule.perItem) line.isSpecial = item.isSpecial;
    const DiscountRateRow* row = rateRowOf(rule, item.revenueID);
    // An item's own rate comes before the table's special rate, but the net-of-PHIC flag still
    // comes from the table row. Outside per-item mode isSpecial is empty, so perItemRate has no
    // effect. An own rate of 20 becomes 0.20.
    if (line.isSpecial == QLatin1String("1") && perItemRate) {
        line.rate = *perItemRate * 0.01;
        if (row) line.flag = row->netOfPHIC;
    } else if (row) {
        line.rate = (line.isSpecial == QLatin1String("1") ? row->specialRate : row->rate) * 0.01;
        line.flag = row->netOfPHIC;
    }
    return line;
}

__int128 CentavoUnits(__int128 units) { return DivideHalfEven(units, Currency::Scale / 100) * (Currency::Scale / 100); }

__int128 RatedUnits(__int128 units, double rate, bool halfEven) {
    constexpr __int128 kRateScale = 1'000'000'000'000;  // the rate in millionths of a millionth
    constexpr __int128 kCentavo = kRateScale * (Currency::Scale / 100);
    const __int128 product = units * __int128(std::llround(rate * double(kRateScale)));
    if (halfEven) return DivideHalfEven(product, kCentavo) * (Currency::Scale / 100);
    // Rounds the size and puts the sign back, so that halves go away from zero on both sides. 0.25
    // at rate 0.1 is 2.5 centavos: this path gives 3 centavos (300 units), the half-even path 2
    // (200 units).
    const __int128 magnitude = product < 0 ? -product : product;
    const __int128 centavos = (magnitude + kCentavo / 2) / kCentavo;
    return (product < 0 ? -centavos : centavos) * (Currency::Scale / 100);
}

// The order of the tests matters: the first two cases take a discount the server has already
// worked out and ignore both the rate and the flag. Of these only the "CF" amount is rounded to
// the centavo.
__int128 DiscountOfLine(const DiscountItem& item, const DiscountLineRule& rule, double rate, const QString& flag) {
    if (rule.code == QLatin1String("CF")) return CentavoUnits(unitsOf(item.seniorDiscount));
    if (rule.site == QLatin1String("RVW") && item.revenueID == QLatin1String("LB") && rule.code == QLatin1String("GD"))
        return unitsOf(item.gsisDiscount);
    if (item.reportItem != QLatin1String("Y")) return 0;
    if (rule.site == QLatin1String("ZEPT")) {
        // At this site the flag is not looked at; the discount is rated on the full charges and
        // then held to what is left after PHIC. Charges of 1,000 with PHIC 900 at 0.20 rate to
        // 200, but only 100 is given.
        const __int128 net = unitsOf(item.charges) - unitsOf(item.phic);
        if (net == 0) return 0;
        const __int128 rated = RatedUnits(unitsOf(item.charges), rate, true);
        return rated > net ? net : rated;
    }
    // At JLU the sections rate the ward-rate price in place of the charges.
    const __int128 base = unitsOf(rule.site == QLatin1String("JLU") && isSection(rule.section) ? item.wardRate : item.charges);
    // With charges of 1,000, PHIC 400 and rate 0.20, flag "Y" gives 120 and any other flag 200.
    if (flag == QLatin1String("Y")) return RatedUnits(base - unitsOf(item.phic), rate, true);
    return RatedUnits(base, rate, true);
}

DiscountLine BuildDiscountLine(const DiscountItem& item, const DiscountLineRule& rule, std::optional<double> perItemRate) {
    using namespace DiscountColumn;
    const LineRate rate = RateOfLine(item, rule, perItemRate);
    DiscountLine line;
    // Creates every cell empty at the section's width, so the assignments below can go by index
    // and cells not set stay blank.
    line.cells = QStringList(DiscountGridColumns(rule.section));
    QStringList& c = line.cells;
    const bool counted = item.reportItem == QLatin1String("Y");
    c[Revenue] = item.revenueID;
    c[NetOfPHIC] = rule.code == QLatin1String("CF") ? QStringLiteral("N") : rate.flag;
    c[Rate] = vb::Format(rate.rate * 100, QStringLiteral("0.0000"));
    // The four-space indent marks a counted line and also makes the cell non-empty even when the
    // description is blank, which the picture test below depends on.
    c[Department] = (counted ? QStringLiteral("    ") : QString()) + item.description;
    c[Gross] = money(unitsOf(item.charges));
    c[PHIC] = money(unitsOf(item.phic));
    c[ItemRow] = item.reportItem;
    c[ReportOrder] = item.reportOrder;
    if (rule.perItem) {
        c[ItemID] = item.itemID;
        c[LocationID] = item.locationID;
    } else if (item.revenueID == QLatin1String("MD")) {
        // A doctors' fee row names its doctor at every site: the fee discount line is
        // posted against that doctor, whose fee balance it lowers.
        c[ItemID] = item.itemID;
    } else if (!isSection(rule.section) &&
               (rule.site == QLatin1String("BRUX") || rule.site == QLatin1String("ZEPT") || rule.site == QLatin1String("RVW"))) {
        c[ItemID] = item.itemID;
    }
    if (rule.site == QLatin1String("CALOZ") && rate.isSpecial == QLatin1String("1") && !c[Department].isEmpty()) {
        line.picture = true;
        if (!isSection(rule.section)) c[SpecialRate] = QStringLiteral("1");
    }
    // A line that is not counted gets "0" here without reaching DiscountOfLine, even for a type
    // whose discount comes ready from the server.
    c[Discount] = counted ? money(DiscountOfLine(item, rule, rate.rate, c[NetOfPHIC])) : QStringLiteral("0");
    return line;
}

void DiscountTotals::add(const QStringList& cells, const DiscountItem& item) {
    // Read back from the cell rather than worked out again, so a discount rewritten by the room
    // rule is what gets totalled. Call this only after that rule has run.
    const __int128 discount = MoneyFigures::UnitsOfText(cells[DiscountColumn::Discount]);
    this->discount += discount;
    if (cells[DiscountColumn::Revenue] == QLatin1String("MD")) prof += discount;
    if (item.reportItem == QLatin1String("Y")) charges += unitsOf(item.charges);
    phic += unitsOf(item.phic);
}

Currency DiscountRules::GetRoomRate(const QString& room) {
    Recordset rs = firstRow("Select ISNULL( RoomRate, 0) as RoomRate FROM Build_file..tbcoroom WHERE roomid = " + quoted(room));
    return rs.Eof() ? Currency() : amount(rs.Fields(QStringLiteral("RoomRate")));
}

Currency DiscountRules::GetRoomClassRate(const QString& roomClass) {
    Recordset rs =
        firstRow("Select Max(RoomRate) as RoomClassRate FROM Build_file..tbcoRoom WHERE RoomClassID = " + quoted(roomClass));
    // Max without grouping returns one row even when no room matches; its value is then null,
    // which amount turns into 0.
    return rs.Eof() ? Currency() : amount(rs.Fields(QStringLiteral("RoomClassRate")));
}

QString DiscountRules::GetRoomClassID(const QString& code) {
    Recordset rs = firstRow("Select isOPD,isWard,issemiPrivate,isPrivate,isSuite from Build_file..tbcoDiscountRates  where discounttype = " +
                            quoted(code) + " and revenueid='RA'");
    if (rs.Eof()) return {};
    static const char* const kFlags[] = {"isOPD", "isWard", "issemiPrivate", "isPrivate", "isSuite"};
    // The first flag set decides, in the order of kFlags: with only isPrivate set, i is 3 and the
    // class is "D". The order of the names is therefore part of the result.
    for (int i = 0; i < 5; ++i)
        if (flagSet(rs.Fields(QString::fromLatin1(kFlags[i])))) return QString(QChar(u'A' + i));
    return {};
}

void DiscountRules::DiscountSettings(const QString& code) {
    Recordset rs = firstRow(
        "Select isnull(NoofDays,0) as NoofDays,isnull(BeyondDiscount,0)as BeyondDiscount from Build_file..tbcoDiscountRates  where discounttype = " +
        quoted(code) + " and revenueid='RA'");
    // Without a row both settings go back to 0, so values from an earlier type cannot carry over.
    mNoofDays = rs.Eof() ? 0 : number(rs.Fields(QStringLiteral("NoofDays")));
    mBeyondDiscount = rs.Eof() ? 0 : number(rs.Fields(QStringLiteral("BeyondDiscount")));
}

bool DiscountRules::IsDiscountPerItem(const QString& code, const QString& revenue, const QString& item) {
    Recordset rs = firstRow("Select isnull(Rate,0) as Rate from Build_file..tbCoDiscount_PerItem  where DiscountCode = " + quoted(code) +
                            " and RevenueID = " + quoted(revenue) + " and ExamID = " + quoted(item));
    // Overwritten by every call, with 0 when nothing is found, so the caller must copy it before
    // asking about the next item.
    mPerItemRate = rs.Eof() ? 0 : number(rs.Fields(QStringLiteral("Rate")));
    return mPerItemRate > 0;
}

double DiscountRules::GetRADays(const QString& admission) {
    // Counts dates, not charges: style 101 drops the time and the grouping merges equal dates, so
    // three room charges on two dates count as 2.
    Recordset rs = firstRow("Select count(z.transdate) as Transdate from( select convert(varchar(10),transdate,101) as transdate "
                            "from Billing..tbbilldailybill where idnum= " + quoted(admission) +
                            " and RevenueID='RA' group by convert(varchar(10),transdate,101))z ");
    mRADays = rs.Eof() ? 0 : number(rs.Fields(QStringLiteral("TransDate")));
    return mRADays;
}

void DiscountRules::ApplyRoomAccommodationRule(QStringList& cells, DiscountSection section, const DiscountContext& context) {
    using namespace DiscountColumn;
    const QString roomClass = GetRoomClassID(context.listCode);
    if (cells[Revenue] != QLatin1String("RA") || roomClass.isEmpty()) return;
    DiscountSettings(context.listCode);
    // Worked out exactly in ten-thousandths: the rates are money, the days counts.
    const __int128 classRate = unitsOf(GetRoomClassRate(roomClass));
    const __int128 roomRate = unitsOf(GetRoomRate(context.room));
    // For all revenues and procedures the days actually charged can lower the limit; for the other
    // two sections it rests on the allowed days alone.
    const bool byStay = section == DiscountSection::AllRevenues || section == DiscountSection::Procedures;
    __int128 limit = 0;
    if (!byStay) {
        // The lower of the two rates applies in every branch, so a dearer room is covered only up
        // to its class rate.
        limit = timesFactor(classRate > roomRate ? roomRate : classRate, mNoofDays);
    } else if (classRate > roomRate) {
        limit = timesFactor(roomRate, mNoofDays);
    } else {
        GetRADays(context.admissionBox);
        // With class rate 1,000, room rate 1,500, 7 days allowed and 5 charged, the limit is
        // 5,000.
        limit = timesFactor(classRate, mRADays < mNoofDays ? mRADays : mNoofDays);
    }
    const __int128 net = MoneyFigures::UnitsOfText(cells[Gross]) - MoneyFigures::UnitsOfText(cells[PHIC]);
    const __int128 covered = net < limit ? net : limit;
    __int128 discount = covered;
    // The beyond share is for the stay past the covered days: over all revenues and
    // procedures it is given only when the days counted exceed them.
    if (mBeyondDiscount != 0 && (!byStay || GetRADays(context.admissionBox) > mNoofDays)) {
        mBeyondShare = timesFactor(net - covered, mBeyondDiscount / 100);
        // For a net of 12,000, a limit of 7,000 and a beyond discount of 20 per cent, the share is
        // 1,000 and the discount 8,000.
        discount = covered + mBeyondShare;
    }
    cells[Discount] = plainAmount(discount);
}

QString ItemSearchStatement(DiscountSection section, bool perItem, const QString& admission, const QString& code) {
    QString procedure = QStringLiteral("Billing..spBilling_SearchItemsForDiscount");
    if (perItem) {
        static const char* const kForms[] = {"_PerItem", "_PerItem_CS", "_PerItem_PH", "_PerItem_Proc"};
        // Indexed by the enum's value, so kForms must follow the order of DiscountSection:
        // Medicines is 2 and takes "_PerItem_PH". Outside per-item mode the section does not
        // change the statement.
        procedure += QString::fromLatin1(kForms[int(section)]);
    }
    return procedure + ' ' + quoted(admission) + ",''," + quoted(code);
}

DiscountResult ComputeDiscountLines(DiscountSection section, const QString& code, double rate, const DiscountContext& context,
                                    DiscountRules& rules) {
    DiscountLineRule rule;
    rule.section = section;
    rule.site = context.site;
    rule.code = code;
    rule.defaultRate = rate;
    rule.perItem = context.perItem;
    {
        const QString fourth = section == DiscountSection::AllRevenues ? context.admissionBox : QString();
        Recordset rs = SQLConnection()->Execute("BILLING..sp_Billing_LoadDiscountRates " + quoted(code) + ',' + quoted(context.account) +
                                                ",''," + quoted(fourth));
        // Columns are read by position: revenue code, rate, net-of-PHIC flag, special rate.
        // Changing the procedure's column order would mix them up without an error.
        for (; !rs.Eof(); rs.MoveNext())
            rule.rates.push_back({text(rs.Fields(0)), number(rs.Fields(1)), text(rs.Fields(2)), number(rs.Fields(3))});
    }
    // Has to run before the item search below, as the statements are sent in a fixed order.
    if (context.perItem)
        SQLConnection()->Execute("Billing..Billing_InsertSeniorDiscount " + quoted(context.admission) + ",''," + quoted(code));
    Recordset rs = SQLConnection()->Execute(ItemSearchStatement(section, context.perItem, context.admission, code));
    DiscountResult result;
    result.lines.reserve(size_t(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) {
        const DiscountItem item = ReadDiscountItem(rs, section != DiscountSection::AllRevenues);
        std::optional<double> perItemRate;
        // Without a rate table the look-up is skipped, since RateOfLine then returns the default
        // rate and ignores a per-item one.
        if (!rule.rates.empty() && rules.IsDiscountPerItem(code, item.revenueID, context.perItem ? item.itemID : QString()))
            perItemRate = rules.mPerItemRate;
        DiscountLine line = BuildDiscountLine(item, rule, perItemRate);
        // Must stand between building the row and totalling it: it needs the gross and PHIC cells
        // filled, and the totals need its final discount.
        if (context.allowRange) rules.ApplyRoomAccommodationRule(line.cells, section, context);
        result.totals.add(line.cells, item);
        result.lines.push_back(std::move(line));
    }
    return result;
}

}  // namespace ar
