#pragma once
// The lines of the salary-deduction entry windows and the rules of their cells, apart from
// any widget: 15 lines of 16 text cells (column 0 is the grid's fixed column; the columns
// are those of the transaction entry's charge lines, ChargeColumn, without the account), the
// per-column locks, key filters and look-ups, the cursor, and what Enter does in each
// column. The windows lay their grid over this record; tests drive it directly.
//
// The revenue codes and posted lines come from the billing component, doctors and charge
// items from the code look-up component; messages go through the Ui service.
#include "shell/NumberBox.h"
#include "transactions/ChargeLineGrid.h"

#include <QString>

#include <array>

namespace ar {

class SalaryDeductionLines {
public:
    static constexpr int kLines = 15;
    static constexpr int kCols = 16;

    enum : int { FilterNone = 0, FilterUpperCase = 1, FilterSigned = 2 };

    // What the window sets at its load.
    QString AdmissionNumber;
    QString RateClass;              // "A" to "H", or empty when nothing was opened
    bool Cancellation = false;      // lines reverse posted ones
    bool SalaryCodesOnly = true;    // column 1 takes "SD" and "SF" only

    // Empties every line and puts the column settings, the cursor, the last document
    // number, the total and the Save button back to their opening values.
    void SetUp();

    QString Text(int row, int col) const;
    void SetText(int row, int col, const QString& text);

    // The per-column settings, index 0 to 15.
    std::array<bool, kCols> ColumnLocked{};
    std::array<bool, kCols> ColumnLookup{};
    std::array<int, kCols> ColumnFilter{};

    // The cursor: line 1 to 15, column 1 to 15.
    int Row = 1;
    int Col = 1;

    QString LastDocNum;
    QString Gross = QStringLiteral("0.00");
    bool SaveEnabled = false;

    // How a step left the cursor:
    //  Reopen  the editor opens again on the same cell (after a refusal);
    //  Jump    the cursor moved without leaving the editor (no pass-on at the new cell);
    //  MovedOn the cursor moved to the next entry cell after the editor was left;
    //  Closed  the last line's last cell was passed: the editor stays closed and the
    //          Save button takes the focus.
    enum class Move { Reopen, Jump, MovedOn, Closed };

    // Enter in the editor holding `editorText` on the current cell.
    Move Enter(const QString& editorText);

    // The editor is about to open on the current cell. With `passOn`, a price cell whose
    // price is not open and the amount cell of a line with items are passed over (the
    // cursor moves on from them). Then the quantity cell takes "1" and the document
    // number cell the last document number. Answers Open, Locked (no editor) or Closed.
    enum class Entry { Open, Locked, Closed };
    Entry EnterCell(bool passOn);

    // The next unlocked column to the right, else the first one of the next line; on line
    // 15 it stays and says that entry is limited to 15 items. Enables Save. False when it
    // stayed.
    bool MoveToNextEntryCell();

    // Column 7 of the line: price times quantity, "0.00"; false (the line unchanged) when
    // money cannot hold it.
    bool ComputeLineAmount(int row);
    // The signed total of the lines into Gross; false (Gross unchanged) when money cannot
    // hold it.
    bool ComputeTotalAmount();

    // The number rule of a column of figures (Price, Quantity, Amount); none for the others.
    static std::optional<NumberRule> ColumnRule(int col);
    // The editor on the current cell left by another way than Enter (Tab, a click, a save
    // key): a figure is judged and stored as Enter stores it (the line's amount and the
    // total follow), without moving on; other text is stored as typed. False after a
    // refusal is shown, the cell keeping its figure from before.
    bool Take(const QString& editorText);
    // True when a line other than `row` holds exactly `itemCode` in column 2.
    bool IsItemAlreadySelected(int row, const QString& itemCode) const;

    // The look-up of column 2: a doctor on a "P" line, else a charge item; moves on when
    // one was found.
    Move LookUpItemCode(const QString& text, bool paymentLine);
    // The doctor of listing 1 into the line; true when one was found or chosen.
    bool LookUpDoctor(QString text);
    // The charge item of the line's section for the rate class; true when one was written
    // into the line.
    bool LookUpChargeItem(QString text);

    // What a line fetched in cancellation mode posted; 0 when nothing was fetched.
    double PostedQuantity(int row) const { return m_postedQuantity[size_t(row)]; }
    Currency PostedAmount(int row) const { return m_postedAmount[size_t(row)]; }

private:
    Move enterDeptCode();
    Move enterDocNum();
    Move enterPrice();
    Move enterQuantity();
    Move enterAmount();
    Move continueFromCell();
    bool storeFigure();
    bool refuseFigure(const QString& refusal);
    Move moveOn() { return MoveToNextEntryCell() ? Move::MovedOn : Move::Closed; }
    bool searchListing(QString& text, int listing);

    std::array<std::array<QString, kCols>, kLines + 1> m_cells{};
    std::array<double, kLines + 1> m_postedQuantity{};
    std::array<Currency, kLines + 1> m_postedAmount{};
    QString m_editorText;
    QString m_textBefore;
};

}  // namespace ar
