#include "deductions/SalaryDeductionLines.h"

#include "deductions/frmPayrollDeductionCancel.h"
#include "platform/components/clsBilling.h"
#include "platform/components/clsCodeSearch.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Vb.h"
#include "platform/vb/VbError.h"
#include "shell/ModAmounts.h"
#include "shell/NumberBox.h"
#include "shell/modStartup.h"
#include "transactions/ChargeLineGrid.h"
#include "transactions/ChargeItemListing.h"

namespace ar {

namespace {

constexpr int kNoCurrentRecord = 3021;

QString figureField(int col) {
    return col == colPrice ? QStringLiteral("Price") : col == colQuantity ? QStringLiteral("Quantity") : QStringLiteral("Amount");
}

// The figure of a cell its column's rule took, every digit of it.
Currency cellMoney(const QString& text) { return TypedMoney(text).value_or(Currency()); }


}  // namespace

void SalaryDeductionLines::SetUp() {
    for (auto& line : m_cells) line.fill(QString());
    m_postedQuantity.fill(0);
    m_postedAmount.fill(Currency());
    for (int c = 0; c < kCols; ++c) {
        ColumnLocked[size_t(c)] = c == 0 || c == colItemCode || c == colDescription || c == colPrice || c >= colWithItems;
        ColumnLookup[size_t(c)] = c == colItemCode;
        ColumnFilter[size_t(c)] = FilterNone;
    }
    ColumnFilter[colDeptCode] = FilterUpperCase;
    ColumnFilter[colItemCode] = FilterUpperCase;
    ColumnFilter[colQuantity] = FilterSigned;
    Row = 1;
    Col = 1;
    LastDocNum.clear();
    Gross = QStringLiteral("0.00");
    SaveEnabled = false;
}

QString SalaryDeductionLines::Text(int row, int col) const { return m_cells.at(size_t(row)).at(size_t(col)); }

void SalaryDeductionLines::SetText(int row, int col, const QString& text) { m_cells.at(size_t(row)).at(size_t(col)) = text; }

SalaryDeductionLines::Entry SalaryDeductionLines::EnterCell(bool passOn) {
    // Each pass moves one cell on, so the walk ends within the grid's cells.
    for (int pass = 0; pass < kLines * kCols; ++pass) {
        if (ColumnLocked[size_t(Col)]) return Entry::Locked;
        const bool passes = passOn && ((Col == colPrice && Text(Row, colPriceOpen) == QLatin1String("N")) ||
                                       (Col == colAmount && Text(Row, colWithItems) == QLatin1String("Y")));
        if (!passes) break;
        if (!MoveToNextEntryCell()) return Entry::Closed;
    }
    if (ColumnLocked[size_t(Col)]) return Entry::Locked;
    if (Col == colQuantity) SetText(Row, Col, QStringLiteral("1"));
    else if (Col == colDocNum) SetText(Row, Col, LastDocNum);
    return Entry::Open;
}

bool SalaryDeductionLines::MoveToNextEntryCell() {
    SaveEnabled = true;
    return MoveToNextUnlockedCell(ColumnLocked.data(), kCols, kLines, Row, Col);
}

std::optional<NumberRule> SalaryDeductionLines::ColumnRule(int col) {
    if (col != colPrice && col != colQuantity && col != colAmount) return std::nullopt;
    NumberRule rule = AmountCellRule();
    rule.negativeAllowed = true;  // a negative line is told at the save, in the save's words
    return rule;
}

bool SalaryDeductionLines::Take(const QString& editorText) {
    m_editorText = editorText;
    m_textBefore = Text(Row, Col);
    SetText(Row, Col, editorText);
    if (!ColumnRule(Col)) return true;
    return storeFigure();
}

SalaryDeductionLines::Move SalaryDeductionLines::Enter(const QString& editorText) {
    m_editorText = editorText;
    m_textBefore = Text(Row, Col);
    SetText(Row, Col, editorText);
    switch (Col) {
    case colDeptCode: return enterDeptCode();
    case colDocNum: return enterDocNum();
    case colPrice: return enterPrice();
    case colQuantity: return enterQuantity();
    case colAmount: return enterAmount();
    default: return continueFromCell();
    }
}

SalaryDeductionLines::Move SalaryDeductionLines::enterDeptCode() {
    const QString code = Text(Row, colDeptCode);
    if (SalaryCodesOnly && code != QLatin1String("SF") && code != QLatin1String("SD")) {
        ui().MsgBox(QStringLiteral("Sorry you are only allowed to use salary deduction revenue in this option"), vbCritical);
        return Move::Reopen;
    }
    clsRevenueCode& rc = ConnectedRevenueCodes();
    if (!rc.ValidateVELKRevenue(code)) return Move::Reopen;
    const QString withItems = rc.WithItems.isNull() ? QString() : rc.WithItems.toString();
    SetText(Row, colDeptCode, vb::Trim(rc.RevenueID));
    SetText(Row, colDescription, rc.Revenue);
    SetText(Row, colWithItems, withItems);
    SetText(Row, colPriceOpen, QStringLiteral("N"));
    SetText(Row, colSearchInventory, rc.SearchInventory ? QStringLiteral("Y") : QStringLiteral("N"));
    SetText(Row, colLocationID, rc.LocationID);
    SetText(Row, colDrCr, rc.DrCr);
    SetText(Row, colLGRP, rc.LGRP);
    SetText(Row, colARCode, rc.ARCode);
    SetText(Row, colARAdjustCode, rc.ARAdjustCode);

    if (!Cancellation) {
        if (rc.WithItems.isNull()) {
            Col = colItemCode;
        } else if (withItems == QLatin1String("Y") || rc.DrCr == QLatin1String("P")) {
            ColumnLocked[colPrice] = false;
            ColumnLocked[colItemCode] = false;
            Col = colItemCode;
        } else if (IsRevenueCenterCode(rc.RevenueID)) {
            ColumnLocked[colPrice] = true;
            ColumnLocked[colItemCode] = false;
            Col = colItemCode;
        } else {
            ColumnLocked[colPrice] = false;
            ColumnLocked[colItemCode] = true;
            Col = colDocNum;
        }
        return Move::Jump;
    }

    // A visit's lines are kept apart from an admission's: the fetch looks where they are.
    const QString patientType = vb::IsNumeric(AdmissionNumber) ? QStringLiteral("I") : QStringLiteral("O");
    if (!rc.ValidatePostedTransactions(patientType, Text(Row, colDeptCode), AdmissionNumber)) return Move::Reopen;
    SetText(Row, colItemCode, rc.ItemID);
    SetText(Row, colQuantity, vb::CStr(rc.Quantity));
    SetText(Row, colPrice, MoneyText(rc.Amount / (rc.Quantity == 0 ? 1 : rc.Quantity)));
    SetText(Row, colAmount, MoneyText(rc.PostedAmount));  // every digit of it, as the reversal writes it
    SetText(Row, colDocNum, rc.RefNum);
    m_postedQuantity[size_t(Row)] = rc.Quantity;
    m_postedAmount[size_t(Row)] = rc.PostedAmount;
    Col = colAmount;
    return Move::Jump;
}

SalaryDeductionLines::Move SalaryDeductionLines::enterDocNum() {
    // The line's own revenue decides, not the one accepted last on another line.
    if (Text(Row, colWithItems) != QLatin1String("Y")) {
        const bool section = IsRevenueCenterCode(Text(Row, colDeptCode));
        ColumnLocked[colPrice] = section;
        Col = section ? colQuantity : colPrice;
    } else {
        Col = colPrice;
    }
    LastDocNum = Text(Row, colDocNum);
    return Move::Jump;
}

SalaryDeductionLines::Move SalaryDeductionLines::enterPrice() { return storeFigure() ? continueFromCell() : Move::Reopen; }

SalaryDeductionLines::Move SalaryDeductionLines::enterQuantity() { return storeFigure() ? continueFromCell() : Move::Reopen; }

SalaryDeductionLines::Move SalaryDeductionLines::enterAmount() { return storeFigure() ? continueFromCell() : Move::Reopen; }

bool SalaryDeductionLines::refuseFigure(const QString& refusal) {
    ui().MsgBox(refusal, vbExclamation);
    // The refused figure does not stay in the cell to be saved later.
    SetText(Row, Col, m_textBefore);
    return false;
}

bool SalaryDeductionLines::storeFigure() {
    const QString text = Text(Row, Col);
    if (Col == colQuantity && vb::Trim(m_editorText).isEmpty()) return refuseFigure(QStringLiteral("Input quantity."));
    // The whole text is the figure, or it is refused naming the column: read by its leading
    // digits "1,234.56" would be 1 and "1e3" 1, and a third decimal would be rounded away.
    if (const QString refusal = NumberRefusal(text, figureField(Col), *ColumnRule(Col)); !refusal.isEmpty())
        return refuseFigure(refusal);
    const Currency figure = cellMoney(text);
    const QString amountBefore = Text(Row, colAmount);
    if (Col == colPrice) {
        SetText(Row, colPrice, MoneyText(figure));
        return true;
    }
    if (Col == colQuantity) {
        if (Cancellation && figure.toDouble() > m_postedQuantity[size_t(Row)])
            return refuseFigure(QStringLiteral("Sorry you are not allowed to cancel more than you have posted!"));
        if (!ComputeLineAmount(Row)) return refuseFigure(MoneyRangeRefusal(QStringLiteral("Amount")));
    } else {
        // A reversal takes back at most what its posted line holds.
        if (Cancellation && figure > m_postedAmount[size_t(Row)])
            return refuseFigure(QStringLiteral("Sorry you are not allowed to cancel more than you have posted!"));
        SetText(Row, colAmount, MoneyText(figure));
    }
    if (ComputeTotalAmount()) return true;
    SetText(Row, colAmount, amountBefore);
    refuseFigure(MoneyRangeRefusal(QStringLiteral("The total")));
    ComputeTotalAmount();
    return false;
}

SalaryDeductionLines::Move SalaryDeductionLines::continueFromCell() {
    if (!ColumnLookup[size_t(Col)]) return moveOn();
    return LookUpItemCode(Text(Row, Col), Text(Row, colDrCr) == QLatin1String("P"));
}

SalaryDeductionLines::Move SalaryDeductionLines::LookUpItemCode(const QString& text, bool paymentLine) {
    if (paymentLine) {
        if (LookUpDoctor(text)) return moveOn();
        ui().MsgBox(QStringLiteral("Invalid Code"));
        return Move::Reopen;
    }
    return LookUpChargeItem(text) ? moveOn() : Move::Reopen;
}

bool SalaryDeductionLines::LookUpDoctor(QString text) {
    clsCodeSearch& cs = ConnectedCodeSearch();
    cs.SearchMode = true;
    if (!cs.SearchListing(text, clsCodeSearch::ListDoctor)) return false;
    SetText(Row, colItemCode, cs.DoctorRecord.ResultCode);
    SetText(Row, colDescription, "DR. " + cs.DoctorRecord.LastName + ", " + cs.DoctorRecord.FirstName);
    SetText(Row, colPrice, QString());
    SetText(Row, colQuantity, QString());
    return true;
}

bool SalaryDeductionLines::searchListing(QString& text, int listing) {
    clsCodeSearch& cs = ConnectedCodeSearch();
    try {
        return cs.SearchListing(text, listing);
    } catch (const VbError& e) {
        if (e.Number() != kNoCurrentRecord) throw;
    }
    // A listing without a current record is asked once more, with nothing typed.
    text.clear();
    return cs.SearchListing(text, listing);
}

bool SalaryDeductionLines::LookUpChargeItem(QString text) {
    QString code;
    QString description;
    double price = 0;
    try {
        clsCodeSearch& cs = ConnectedCodeSearch();
        cs.SearchMode = true;
        const QString section = vb::UCase(Text(Row, colDeptCode));
        int listing = ExamListingOf(section);
        bool found = listing != 0 && searchListing(text, listing);
        if (!found) {
            cs.OtherSectionID = Text(Row, colDeptCode);
            listing = clsCodeSearch::ListOtherRevenue;
            found = searchListing(text, listing);
        }
        if (!found) return false;
        const ListingResult result = ListingResultOf(cs, listing);
        code = result.item->ResultCode;
        description = result.description;
        price = RatePrice(*result.item, RateClass);
    } catch (const std::exception& e) {
        ui().MsgBox(ErrorDescription(e), vbCritical);
        return false;
    }
    if (IsItemAlreadySelected(Row, code)) {
        ui().MsgBox(QStringLiteral("Exam already selected."), vbExclamation, QStringLiteral("Assessment"));
        SetText(Row, Col, QString());
        return false;
    }
    SetText(Row, colItemCode, code);
    SetText(Row, colDescription, description);
    SetText(Row, colPrice, MoneyText(price));
    SetText(Row, colPriceOpen, price == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
    return true;
}

bool SalaryDeductionLines::IsItemAlreadySelected(int row, const QString& itemCode) const {
    for (int r = 1; r <= kLines; ++r)
        if (r != row && Text(r, colItemCode) == itemCode) return true;
    return false;
}

bool SalaryDeductionLines::ComputeLineAmount(int row) {
    try {
        // To the centavo, as the line shows and writes it.
        SetText(row, colAmount, MoneyText(CentavosMoney(Centavos(cellMoney(Text(row, colPrice)) * cellMoney(Text(row, colQuantity))))));
        return true;
    } catch (const VbError&) {
        return false;  // beyond money's range
    }
}

bool SalaryDeductionLines::ComputeTotalAmount() {
    Currency total;
    try {
        for (int r = 1; r <= kLines; ++r) {
            const Currency amount = cellMoney(Text(r, colAmount));
            if (CountsAsCredit(Text(r, colDrCr), Text(r, colLGRP))) total -= amount;
            else total += amount;
        }
    } catch (const VbError&) {
        return false;  // beyond money's range: the total keeps its last figure
    }
    Gross = MoneyText(total);
    return true;
}

}  // namespace ar
