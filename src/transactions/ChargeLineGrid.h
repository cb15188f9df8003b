#pragma once
// The charge lines of the transaction entry window and the rules of their cells, apart
// from any widget: 15 lines of 16 text cells (column 0 is the grid's fixed column), the
// three per-column tables, the cursor, and what Enter does in each column. The window lays
// its grid over this record; tests drive it directly.
//
// The outside look-ups run on the program's components (the billing component's revenue
// codes, posted lines and company search, the code look-up component's listings, the
// doctor-bill picker) and its messages go through the Ui service.
#include "platform/vb/Currency.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace ar {

// The cells of a charge line, by column.
enum ChargeColumn : int {
    colDeptCode = 1,
    colItemCode = 2,
    colDocNum = 3,
    colDescription = 4,
    colPrice = 5,
    colQuantity = 6,
    colAmount = 7,
    colWithItems = 8,
    colPriceOpen = 9,
    colSearchInventory = 10,
    colLocationID = 11,
    colDrCr = 12,
    colLGRP = 13,
    colARCode = 14,
    colARAdjustCode = 15,
    colAccountNum = 16,
};

// True for the revenue codes of the sections that take examinations: LB, EL, XR, US, CT,
// AU, PT, NU, PA and HS, exactly.
bool IsExamSection(const QString& revenueCode);

// The numeric value of a cell its column's rule took, read whole ("1,234.56" is 1234.56);
// 0 for a blank and for a text that is no number.
double CellValue(const QString& text);
// A cell's value exactly, as money, read whole; none when it is beyond money's range (or
// no number at all, which the column's rule refuses before).
std::optional<Currency> ExactCellValue(const QString& text);
// Why a price or an amount typed as `text` cannot stand, naming `field`; empty when it can.
// A blank stands, as 0.00. Any other text is an amount only when it is wholly one ("1e3",
// "12abc", "1,2,3" and "(100.00)" are not: read by their leading digits they would post
// another figure, or 0.00), taken to the centavo and within money's range: a third decimal
// is refused, not rounded away unseen.
QString TypedAmountRefusal(const QString& text, const QString& field);

// The save's refusal of a line whose Amount is blank or zero (or below zero): naming the
// Amount, the line and its exam, "Enter the Amount for the exam LB001 on line 2." (without
// an exam, "Enter the Amount on line 2.").
QString LineAmountRefusal(int line, const QString& item, bool negative);

class Connection;

// What is still posted of one item of a charge slip: its lines less the corrections and
// reversals already made of it, read on `db` (inside a save's transaction, what the save
// itself wrote counts too).
struct SlipRemainder {
    double quantity = 0;
    Currency amount;  // exact, as the check against it must be
};
SlipRemainder RemainingOnSlip(Connection& db, const QString& admissionNumber, const QString& refNum, const QString& revenueID,
                              const QString& itemID);

class ChargeLineGrid {
public:
    static constexpr int kLines = 15;
    static constexpr int kCols = 17;

    // Key filters of the columns.
    enum : int { FilterNone = 0, FilterUpperCase = 1, FilterNumeric = 2, FilterPrice = 3 };

    // Empties every line and sets the column tables, the cursor and the window's flags to
    // their starting values.
    void SetUp();

    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);
    // True when every cell of the line is empty.
    bool LineEmpty(int row) const;
    // Empties every cell of the line and forgets what was checked on it.
    void ClearLine(int row);

    // What the rules need of the window, set at its load.
    QString AdmissionNumber;
    QString RateClass;          // "A" to "H", or empty
    bool Correction = false;    // lines are matched against posted transactions

    // The per-column tables, index 0 to 16.
    std::array<bool, kCols> ColumnLocked{};
    std::array<bool, kCols> ColumnLookup{};
    std::array<int, kCols> ColumnFilter{};

    // The cursor: the line (1 to 15) and the column (1 to 16).
    int Row = 1;
    int Col = 1;

    // The window's state that the rules change; the window shows it.
    QString LastDocNum;
    QString Gross = QStringLiteral("0.00");   // the signed total of the lines
    bool SaveEnabled = false;
    bool DeleteDoctorEnabled = false;
    bool ARDisbursementVisible = false;
    bool ARDisbursementTicked = false;
    std::optional<QDate> ORDate;        // set when a correction took a disbursement's date

    // What the revenue code of a line was checked as (its trimmed code), empty when the
    // line's Dept. Code was not checked since it was last typed.
    QString ValidatedDeptCode(int row) const { return m_validated[size_t(row)]; }

    // The user moved the cursor onto (row, col): a line is always started at its Dept.
    // Code, so an empty cell sends the cursor to column 1 of its row.
    void UserMovedTo(int row, int col);

    // The editor is to be placed on the current cell: cells the line's kind does not take
    // are passed over (the cursor moves on from them), then the cell takes the editor's
    // starting text. False when the cursor stands on a locked column (no editor).
    bool PlaceEditor();

    // How Enter ended: the cursor stayed on its cell (the editor is placed there again),
    // or it moved on to Row, Col.
    enum class Outcome { Stayed, Moved };

    // Enter in the editor, whose text is `editorText`: the cell takes the text and the rule
    // of the current column runs.
    Outcome Enter(const QString& editorText);

    // The current cell, a Quantity, was left without Enter (by Tab or a click) with
    // `editorText`: the cell keeps the text as typed, and the line's amount and the total stay
    // as they were, since the column's rule runs on Enter only. A correction still takes back
    // no more units than were posted: a larger quantity is refused, the cell given back, and
    // the answer is false.
    bool QuantityLeft(const QString& editorText);

    // Moves the cursor to the next open cell (column 16, the line's account, included), on
    // the next line after the last one; on line 15 it stays and says that entry is limited
    // to 15 lines. "&Save" is enabled.
    bool MoveToNextCell();

    // The line amount of a line: price times quantity, "0.00".
    void ComputeLineAmount(int row);
    // The signed total of the lines into Gross.
    void ComputeTotal();

    // True when a line other than `row` holds `itemCode` in its Item Code.
    bool ItemOnAnotherLine(int row, const QString& itemCode) const;

    // The cell look-up of the current cell (Item Code, or Doc. Num of a doctor's line):
    // answers whether the cursor moved on.
    bool LookUpCell(QString text, bool paymentType, const QString& deptCode);
    bool SelectDoctorForLine(QString& text);
    bool SelectCompanyForLine(QString& text);
    // An item of the line's section for the patient's rate class; true when one was
    // written into the line.
    bool SelectSectionItem(QString& text);

private:
    Outcome enterDeptCode();
    Outcome enterDocNum();
    Outcome enterQuantity();
    Outcome enterPrice();
    // The line's price times its quantity, and the lines' total; none beyond money's range.
    std::optional<Currency> lineAmount(int row) const;
    std::optional<Currency> exactTotal() const;
    // True after refusing the entry of the current cell (put back as it was) because it,
    // the line's amount worked out from it when `computesAmount`, or the total would pass
    // money's range.
    bool refusedBeyondMoney(bool computesAmount);
    // True after refusing the current price or amount cell (put back as it was) because
    // what was typed is no amount the line takes (TypedAmountRefusal).
    bool refusedAsTyped();
    Outcome enterAmount();
    Outcome enterOther();
    Outcome movedOn() { return MoveToNextCell() ? Outcome::Moved : Outcome::Stayed; }
    Outcome jumpTo(int col) {
        Col = col;
        return Outcome::Moved;
    }
    bool skipsCell(int row, int col) const;

    std::array<std::array<QString, kCols>, kLines + 1> m_cells{};
    std::array<QString, kLines + 1> m_validated{};
    std::array<double, kLines + 1> m_postedQuantity{};
    std::array<Currency, kLines + 1> m_postedAmount{};
    QString m_textBefore;  // what the cell held before the entry being checked
};

}  // namespace ar
