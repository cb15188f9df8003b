#include "ChargeLineGrid.h"
#include "ChargeItemListing.h"

#include "lookups/clsDoctorBill.h"
#include "shell/ModAmounts.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "platform/vb/VbError.h"
#include "shell/Globals.h"
#include "shell/NumberBox.h"
#include "shell/modStartup.h"

#include <QStringList>
#include <cmath>

namespace ar {

namespace {

QString PatientTypeOf(const QString& admissionNumber) { return vb::IsNumeric(admissionNumber) ? "I" : "O"; }

}  // namespace

// A correction is saved with its quantity as typed and the amount negated, reversals of
// other kinds with both negated, so a negative amount takes its units back whatever the
// sign of its quantity.
SlipRemainder RemainingOnSlip(Connection& db, const QString& admissionNumber, const QString& refNum, const QString& revenueID,
                              const QString& itemID) {
    const QString table = PatientTypeOf(admissionNumber) == QLatin1String("I") ? "Billing..tbBillDailyBill"
                                                                              : "Billing..tbBillOPDailyOut";
    Recordset rs = db.Execute(
        "Select IsNull(Sum(Amount), 0) as Amount, "
        "IsNull(Sum(Case When (Amount < 0 And Quantity > 0) Or (Amount >= 0 And Quantity < 0) Then -Quantity "
        "Else Quantity End), 0) as Quantity From " +
        table + " Where IDNum = '" + EscapeQuotes(vb::Trim(admissionNumber)) + "' And IsNull(RefNum, '') = '" +
        EscapeQuotes(refNum) + "' And RevenueID = '" + EscapeQuotes(revenueID) + "' And IsNull(ItemID, '') = '" +
        EscapeQuotes(itemID) + "'");
    if (rs.Eof()) return {};
    return {rs.Fields("Quantity").toDouble(), vb::CCur(rs.Fields("Amount"))};
}

bool IsExamSection(const QString& revenueCode) {
    static const QStringList sections{"LB", "EL", "XR", "US", "CT", "AU", "PT", "NU", "PA", "HS"};
    return sections.contains(revenueCode, Qt::CaseSensitive);
}

double CellValue(const QString& text) { return TypedFigure(text); }

std::optional<Currency> ExactCellValue(const QString& text) { return TypedMoney(text); }

QString TypedAmountRefusal(const QString& text, const QString& field) {
    NumberRule rule = AmountCellRule();
    rule.negativeAllowed = true;  // a negative line is told at the save, in the save's words
    return NumberRefusal(text, field, rule);
}

QString LineAmountRefusal(int line, const QString& item, bool negative) {
    const QString exam = vb::Trim(item);
    const QString where = (exam.isEmpty() ? QString() : " for the exam " + exam) + " on line " + QString::number(line) + ".";
    return negative ? "You are not allowed to enter a negative Amount" + where : "Enter the Amount" + where;
}

void ChargeLineGrid::SetUp() {
    for (auto& line : m_cells) line.fill(QString());
    m_validated.fill(QString());
    m_postedQuantity.fill(0);
    m_postedAmount.fill(Currency());
    for (int c = 0; c < kCols; ++c) {
        ColumnLocked[size_t(c)] = c == 0 || c == colDescription || c == colPrice || (c >= colWithItems && c <= colARAdjustCode);
        ColumnLookup[size_t(c)] = c == colItemCode;
        ColumnFilter[size_t(c)] = FilterNone;
    }
    ColumnFilter[colDeptCode] = FilterUpperCase;
    ColumnFilter[colItemCode] = FilterUpperCase;
    ColumnFilter[colQuantity] = FilterNumeric;
    ColumnFilter[colPrice] = FilterPrice;
    Row = 1;
    Col = 1;
    LastDocNum.clear();
    Gross = QStringLiteral("0.00");
    SaveEnabled = false;
    DeleteDoctorEnabled = false;
    ARDisbursementTicked = false;
    ORDate.reset();
}

QString ChargeLineGrid::Text(int row, int col) const { return m_cells.at(size_t(row)).at(size_t(col)); }

void ChargeLineGrid::SetText(int row, int col, const QString& text) {
    m_cells.at(size_t(row)).at(size_t(col)) = text;
    // A Dept. Code typed anew has to be checked again before its line is posted.
    if (col == colDeptCode && vb::Trim(text) != m_validated[size_t(row)]) m_validated[size_t(row)].clear();
}

bool ChargeLineGrid::LineEmpty(int row) const {
    for (int c = 1; c < kCols; ++c)
        if (!Text(row, c).isEmpty()) return false;
    return true;
}

void ChargeLineGrid::ClearLine(int row) {
    for (int c = 1; c < kCols; ++c) SetText(row, c, QString());
    m_postedQuantity[size_t(row)] = 0;
    m_postedAmount[size_t(row)] = Currency();
}

void ChargeLineGrid::UserMovedTo(int row, int col) {
    Row = row;
    Col = col;
    if (Text(row, col).isEmpty()) Col = colDeptCode;
}

bool ChargeLineGrid::skipsCell(int row, int col) const {
    if (col == colPrice) return Text(row, colPriceOpen) == QLatin1String("N");
    if (col == colAmount) return Text(row, colDrCr) != QLatin1String("P") && Text(row, colWithItems) == QLatin1String("Y");
    return false;
}

bool ChargeLineGrid::PlaceEditor() {
    // Each pass moves one cell on, so the walk ends within the grid's cells.
    for (int pass = 0; pass < kLines * kCols; ++pass) {
        if (ColumnLocked[size_t(Col)]) return false;
        if (!skipsCell(Row, Col) || !MoveToNextCell()) break;
    }
    if (ColumnLocked[size_t(Col)]) return false;
    // The Quantity cell always starts at 1, a quantity already on the line included. The
    // document number offered goes only into an empty cell: one already on the line (a posted
    // line's reference among them) is kept.
    if (Col == colQuantity) SetText(Row, Col, QStringLiteral("1"));
    else if (Col == colDocNum && Text(Row, Col).isEmpty()) SetText(Row, Col, LastDocNum);
    return true;
}

bool ChargeLineGrid::MoveToNextCell() {
    SaveEnabled = true;
    // From Amount the cursor goes on to the line's account (column 16) while it is open.
    return MoveToNextUnlockedCell(ColumnLocked.data(), kCols, kLines, Row, Col);
}

ChargeLineGrid::Outcome ChargeLineGrid::Enter(const QString& editorText) {
    m_textBefore = Text(Row, Col);
    SetText(Row, Col, editorText);
    Outcome outcome = Outcome::Stayed;
    switch (Col) {
    case colDeptCode: outcome = enterDeptCode(); break;
    case colDocNum: outcome = enterDocNum(); break;
    case colPrice: outcome = enterPrice(); break;
    case colQuantity: outcome = enterQuantity(); break;
    case colAmount: outcome = enterAmount(); break;
    default: outcome = enterOther(); break;
    }
    // A rule that moved on may have filled the line's amount itself (a posted line taken
    // over for correction, a doctor's bill): the total counts it at once. A refused entry
    // stays out of the total until it is accepted.
    if (outcome == Outcome::Moved) ComputeTotal();
    return outcome;
}

bool ChargeLineGrid::QuantityLeft(const QString& editorText) {
    m_textBefore = Text(Row, colQuantity);
    SetText(Row, colQuantity, editorText);
    if (Correction && CellValue(editorText) > m_postedQuantity[size_t(Row)]) {
        ui().MsgBox(QStringLiteral("Sorry you are not allowed to cancel more than you have posted!"));
        SetText(Row, colQuantity, m_textBefore);
        return false;
    }
    return true;
}

ChargeLineGrid::Outcome ChargeLineGrid::enterDeptCode() {
    clsRevenueCode& rc = ConnectedRevenueCodes();
    if (!rc.ValidateVELKRevenue(Text(Row, colDeptCode))) return Outcome::Stayed;
    const QString dept = vb::Trim(rc.RevenueID);
    m_validated[size_t(Row)] = dept;
    SetText(Row, colDeptCode, dept);
    SetText(Row, colDescription, rc.Revenue);
    SetText(Row, colWithItems, rc.WithItems.isNull() ? QString() : rc.WithItems.toString());
    SetText(Row, colPriceOpen, QStringLiteral("N"));
    SetText(Row, colSearchInventory, rc.SearchInventory ? QStringLiteral("Y") : QStringLiteral("N"));
    SetText(Row, colLocationID, rc.LocationID);
    SetText(Row, colDrCr, rc.DrCr);
    SetText(Row, colLGRP, rc.LGRP);
    SetText(Row, colARCode, rc.ARCode);
    SetText(Row, colARAdjustCode, rc.ARAdjustCode);
    if (dept == QLatin1String("FP")) ARDisbursementVisible = true;

    if (!Correction) {
        if (rc.WithItems.isNull()) return jumpTo(colItemCode);
        const bool opensBoth = rc.WithItems.toString() == QLatin1String("Y") || rc.DrCr == QLatin1String("P") ||
                               dept == QLatin1String("CP");
        if (opensBoth || IsExamSection(dept)) {
            ColumnLocked[colItemCode] = false;
            ColumnLocked[colPrice] = !opensBoth;
            return jumpTo(colItemCode);
        }
        ColumnLocked[colItemCode] = true;
        ColumnLocked[colPrice] = false;
        return jumpTo(colDocNum);
    }

    if (!rc.ValidatePostedTransactions(PatientTypeOf(AdmissionNumber), dept, AdmissionNumber)) return Outcome::Stayed;
    if (rc.RefNum.startsWith(QLatin1String("OR")) && (dept == QLatin1String("FP") || dept == QLatin1String("PY"))) {
        ui().MsgBox(QStringLiteral("Sorry you are not allowed to revoke payments.\nPlease contact Cashier Department for assistance!"),
                    vbCritical, QStringLiteral("Important!"));
        return Outcome::Stayed;
    }
    // A line corrected before can be taken back only as far as it is still posted.
    // The line's amount as money holds it: the check against what is still posted and the
    // amount taken back keep every centavo; only the price, a division, is worked out apart.
    double quantity = rc.Quantity;
    Currency amount = rc.PostedAmount;
    double price = rc.Amount / (rc.Quantity == 0 ? 1 : rc.Quantity);
    if (amount > Currency()) {
        const SlipRemainder left = RemainingOnSlip(*SQLConnection(), AdmissionNumber, rc.RefNum, dept, rc.ItemID);
        if (left.amount <= Currency()) {
            ui().MsgBox(QStringLiteral("Sorry you are not allowed to cancel more than you have posted!"));
            return Outcome::Stayed;
        }
        if (left.amount < amount) {
            // Corrected before: what is left, in as many units as it still takes at the
            // line's price (a part of one unit's price is still that unit), at the price
            // that makes them the amount left.
            amount = left.amount;
            if (quantity > 0) {
                const double units = price > 0 ? std::ceil(amount.toDouble() / price - 1e-9) : quantity;
                quantity = qBound(1.0, qMax(units, left.quantity), quantity);
                price = amount.toDouble() / quantity;
            }
        }
    }
    SetText(Row, colItemCode, rc.ItemID);
    SetText(Row, colQuantity, vb::Format(QVariant(quantity)));
    SetText(Row, colPrice, MoneyText(price));
    SetText(Row, colAmount, MoneyText(amount));
    SetText(Row, colDocNum, rc.RefNum);
    SetText(Row, colAccountNum, rc.AccountNum);
    m_postedQuantity[size_t(Row)] = quantity;
    m_postedAmount[size_t(Row)] = amount;
    ColumnLocked[colItemCode] = true;
    if (dept == QLatin1String("FP")) {
        Recordset rs = SQLConnection()->Execute("Billing..sp_Velk_GetDisbursementType '" + EscapeQuotes(AdmissionNumber) + "','" +
                                                EscapeQuotes(Text(Row, colItemCode)) + "','" +
                                                EscapeQuotes(Text(Row, colDocNum)) + "'");
        if (!rs.Eof() && rs.Text("DisbursementType") == QLatin1String("AR") && !ARDisbursementTicked) {
            ARDisbursementTicked = true;
            ORDate = rs.Fields("ARTransDate").toDate();
        }
    }
    return jumpTo(colAmount);
}

ChargeLineGrid::Outcome ChargeLineGrid::enterDocNum() {
    // The revenue code validated last in the window decides, with the line's own code.
    const clsRevenueCode& rc = ConnectedRevenueCodes();
    const QString dept = Text(Row, colDeptCode);
    const bool doctorLine = dept == QLatin1String("MD");
    if (rc.WithItems.toString() == QLatin1String("Y")) {
        ColumnLocked[colPrice] = false;
        Col = colPrice;
    } else if (IsExamSection(vb::Trim(rc.RevenueID))) {
        ColumnLocked[colPrice] = true;
        Col = colQuantity;
    } else if (!doctorLine) {
        ColumnLocked[colPrice] = false;
        Col = colPrice;
    }
    if (!doctorLine) {
        LastDocNum = Text(Row, colDocNum);
        return Outcome::Moved;
    }
    // A doctor's line looks up the doctor's bill in its Doc. Num from now on.
    ColumnLookup[colDocNum] = true;
    const int at = Col;
    const Outcome outcome = enterOther();
    return outcome == Outcome::Stayed && at != colDocNum ? Outcome::Moved : outcome;
}

std::optional<Currency> ChargeLineGrid::lineAmount(int row) const {
    const auto price = ExactCellValue(Text(row, colPrice));
    const auto quantity = ExactCellValue(Text(row, colQuantity));
    if (!price || !quantity) return std::nullopt;
    try {
        return *price * *quantity;
    } catch (const VbError&) {
        return std::nullopt;
    }
}

std::optional<Currency> ChargeLineGrid::exactTotal() const {
    Currency total;
    try {
        for (int r = 1; r <= kLines; ++r) {
            const auto amount = ExactCellValue(Text(r, colAmount));
            if (!amount) return std::nullopt;
            if (CountsAsCredit(Text(r, colDrCr), Text(r, colLGRP))) total -= *amount;
            else total += *amount;
        }
    } catch (const VbError&) {
        return std::nullopt;
    }
    return total;
}

bool ChargeLineGrid::refusedBeyondMoney(bool computesAmount) {
    // The figure just entered, the line's amount worked out from it, and the total must
    // all be amounts the server's money holds; else the entry is refused where it was typed,
    // before any other message or a save meets it.
    QString field;
    const auto entered = ExactCellValue(Text(Row, Col));
    const auto amount = computesAmount ? lineAmount(Row) : ExactCellValue(Text(Row, colAmount));
    if (!entered) field = Col == colPrice ? QStringLiteral("Price") : Col == colQuantity ? QStringLiteral("Quantity") : QStringLiteral("Amount");
    else if (!amount) field = QStringLiteral("Amount");
    if (field.isEmpty()) {
        const QString before = Text(Row, colAmount);
        if (computesAmount) SetText(Row, colAmount, MoneyText(*amount));
        const bool totalFits = exactTotal().has_value();
        if (computesAmount) SetText(Row, colAmount, before);
        if (totalFits) return false;
        field = QStringLiteral("The total");
    }
    // A text that is no number at all ("12 34", "1,2") is refused in the rule's sentence for
    // it, not as a figure past money's range.
    const QString typed = Text(Row, Col);
    ui().MsgBox(!entered && !IsTypedNumber(typed) ? NumberRefusal(typed, field) : MoneyRangeRefusal(field), vbExclamation);
    SetText(Row, Col, m_textBefore);
    return true;
}

bool ChargeLineGrid::refusedAsTyped() {
    const QString refusal = TypedAmountRefusal(Text(Row, Col), Col == colPrice ? QStringLiteral("Price") : QStringLiteral("Amount"));
    if (refusal.isEmpty()) return false;
    ui().MsgBox(refusal, vbExclamation);
    SetText(Row, Col, m_textBefore);
    return true;
}

ChargeLineGrid::Outcome ChargeLineGrid::enterPrice() {
    if (refusedAsTyped() || refusedBeyondMoney(false)) return Outcome::Stayed;
    SetText(Row, colPrice, MoneyText(*ExactCellValue(Text(Row, colPrice))));
    return movedOn();
}

ChargeLineGrid::Outcome ChargeLineGrid::enterQuantity() {
    if (vb::Trim(Text(Row, colQuantity)).isEmpty()) {
        ui().MsgBox(QStringLiteral("Input quantity."), vbExclamation);
        SetText(Row, colQuantity, QString());
        return Outcome::Stayed;
    }
    if (Correction && CellValue(Text(Row, colQuantity)) > m_postedQuantity[size_t(Row)]) {
        ui().MsgBox(QStringLiteral("Sorry you are not allowed to cancel more than you have posted!"));
        // The refused figure does not stay in the cell to be saved later.
        SetText(Row, colQuantity, m_textBefore);
        return Outcome::Stayed;
    }
    if (refusedBeyondMoney(true)) return Outcome::Stayed;
    ComputeLineAmount(Row);
    ComputeTotal();
    return movedOn();
}

ChargeLineGrid::Outcome ChargeLineGrid::enterAmount() {
    if (refusedAsTyped() || refusedBeyondMoney(false)) return Outcome::Stayed;
    // A correction reverses at most what the line posted (to the centavo).
    if (Correction && ExactCellValue(Text(Row, colAmount)).value_or(Currency()) > m_postedAmount[size_t(Row)]) {
        ui().MsgBox(QStringLiteral("Sorry you are not allowed to cancel more than you have posted!"));
        // The refused figure does not stay in the cell to be saved later.
        SetText(Row, colAmount, m_textBefore);
        return Outcome::Stayed;
    }
    // Only the amount is rewritten: the quantity and price typed stay as they are, and the
    // line is posted with the quantity and amount it shows.
    SetText(Row, colAmount, MoneyText(*ExactCellValue(Text(Row, colAmount))));
    ComputeTotal();
    return movedOn();
}

ChargeLineGrid::Outcome ChargeLineGrid::enterOther() {
    if (!ColumnLookup[size_t(Col)]) return movedOn();
    const bool paymentType = Text(Row, colDrCr) == QLatin1String("P");
    return LookUpCell(Text(Row, Col), paymentType, Text(Row, colDeptCode)) ? Outcome::Moved : Outcome::Stayed;
}

void ChargeLineGrid::ComputeLineAmount(int row) {
    // Entries are refused before a line's amount could pass money's range.
    if (const auto amount = lineAmount(row)) SetText(row, colAmount, MoneyText(*amount));
}

void ChargeLineGrid::ComputeTotal() {
    if (const auto total = exactTotal()) Gross = MoneyText(*total);
}

bool ChargeLineGrid::ItemOnAnotherLine(int row, const QString& itemCode) const {
    for (int r = 1; r <= kLines; ++r)
        if (r != row && Text(r, colItemCode) == itemCode) return true;
    return false;
}

bool ChargeLineGrid::LookUpCell(QString text, bool paymentType, const QString& deptCode) {
    // On a payment-type line the look-up's move passes over Price and Quantity to Doc. Num
    // or Amount; the line's own locks come back afterwards, whatever happens.
    const std::array<bool, 3> saved{ColumnLocked[colPrice], ColumnLocked[colQuantity], ColumnLocked[colAmount]};
    struct Restore {
        ChargeLineGrid& grid;
        std::array<bool, 3> locks;
        bool active;
        ~Restore() {
            if (!active) return;
            grid.ColumnLocked[colPrice] = locks[0];
            grid.ColumnLocked[colQuantity] = locks[1];
            grid.ColumnLocked[colAmount] = locks[2];
        }
    } restore{*this, saved, paymentType};
    if (paymentType) {
        ColumnLocked[colPrice] = true;
        ColumnLocked[colQuantity] = true;
        ColumnLocked[colAmount] = false;
    }

    if (Col == colItemCode) {
        if (paymentType) {
            if (!SelectDoctorForLine(text)) {
                ui().MsgBox(QStringLiteral("Invalid Code"));
                DeleteDoctorEnabled = false;
                return false;
            }
            const DoctorItem& doctor = ConnectedCodeSearch().DoctorRecord;
            SetText(Row, colItemCode, doctor.ResultCode);
            SetText(Row, colDescription, "DR. " + doctor.LastName + ", " + doctor.FirstName);
            SetText(Row, colPrice, QString());
            SetText(Row, colQuantity, QString());
            DeleteDoctorEnabled = true;
            return MoveToNextCell();
        }
        if (deptCode == QLatin1String("CP")) {
            if (!SelectCompanyForLine(text)) return false;
            SetText(Row, colItemCode, QString());
            SetText(Row, colDescription, gBilling->clsSearch->CompanyName);
            SetText(Row, colAccountNum, gBilling->clsSearch->CompanyCode);
            return MoveToNextCell();
        }
        return SelectSectionItem(text) && MoveToNextCell();
    }

    if (Col == colDocNum && deptCode == QLatin1String("MD") && !Text(Row, colItemCode).isEmpty()) {
        if (vb::Trim(text).isEmpty()) {
            SetText(Row, colDocNum, QString());
            return MoveToNextCell();
        }
        clsDoctorBill bill;
        if (!bill.SearchDocBill(Text(Row, colItemCode), text)) return false;
        const QString amount = vb::Format(bill.Amount());
        SetText(Row, colDocNum, QString::number(bill.DocCode()));
        SetText(Row, colPrice, amount);
        SetText(Row, colAmount, amount);
        return MoveToNextCell();
    }
    return false;
}

bool ChargeLineGrid::SelectDoctorForLine(QString& text) {
    clsCodeSearch& cs = ConnectedCodeSearch();
    cs.SearchMode = true;
    return cs.SearchListing(text, clsCodeSearch::ListDoctor);
}

bool ChargeLineGrid::SelectCompanyForLine(QString& text) {
    ConnectedRevenueCodes();  // the billing component is there
    return gBilling->clsSearch->SearchCompany(text);
}

bool ChargeLineGrid::SelectSectionItem(QString& text) {
    try {
        clsCodeSearch& cs = ConnectedCodeSearch();
        cs.SearchMode = true;
        const QString dept = vb::UCase(Text(Row, colDeptCode));
        bool found = false;
        QString code;
        QString description;
        double price = 0;
        // A listing without a current record empties the search text; the next step runs.
        const auto choose = [&](int listing) {
            try {
                if (!cs.SearchListing(text, listing)) return;
                const ListingResult result = ListingResultOf(cs, listing);
                found = true;
                code = result.item->ResultCode;
                description = result.description;
                price = RatePrice(*result.item, RateClass);
            } catch (const VbError& e) {
                if (e.Number() != 3021) throw;
                text.clear();
            }
        };
        if (const int listing = ExamListingOf(dept)) choose(listing);
        // The text typed has been taken by the exam chosen (its code, typed whole, finds it at
        // once): the section's other charges are offered in full rather than filtered by it
        // to an empty list.
        if (found) text.clear();
        cs.OtherSectionID = Text(Row, colDeptCode);
        choose(clsCodeSearch::ListOtherRevenue);
        if (!found) return false;

        if (ItemOnAnotherLine(Row, code)) {
            ui().MsgBox(QStringLiteral("Exam already selected."), vbExclamation, QStringLiteral("Assessment"));
            SetText(Row, colItemCode, QString());
            return false;
        }
        SetText(Row, colItemCode, code);
        SetText(Row, colDescription, description);
        SetText(Row, colPrice, MoneyText(price));
        SetText(Row, colPriceOpen, price == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
        return true;
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return false;
    }
}

}  // namespace ar
