#pragma once
// What the clinic-rental windows share: their lists' column tables, the set-up and filling
// of a list from a result, the reading of a list's amounts, and the recording of a run's
// lines as one transaction.
#include <QList>
#include <QString>
#include <QStringList>

class QDateEdit;
class QGroupBox;
class QPushButton;
class QWidget;

namespace ar {

class Recordset;
class ctlGrid;

// One column of a rental list: its heading, width in twips, the result column it is filled
// from, whether the result is an amount (shown with two decimals and grouping), whether
// the user may edit it, and its key filter.
struct RentalColumn {
    const char* heading;
    int width;
    const char* field;
    bool amount;
    bool editable;
    int filter;
};

// The period frame of a charges window: "DATE RANGE:", the from and to pickers (appended
// to `pickers`), "to", and the "&Generate" button.
QGroupBox* NewRentalPeriodFrame(QWidget* parent, QList<QDateEdit*>& pickers, QPushButton*& generate);
// The statement date of a period picker.
QString RentalDay(const QDateEdit* picker);

// The list's heading row and one empty data row, its column count, and the columns'
// widths, locks and key filters (column 0 has no heading and width 0).
void SetUpRentalList(ctlGrid* grid, const QList<RentalColumn>& columns);
// The list back to its heading row and one empty data row, every column emptied.
void EmptyRentalList(ctlGrid* grid);
// Fills the list from the result of `sql`, one row per result row from row 1, adding rows
// as needed.
void FillRentalList(ctlGrid* grid, const QList<RentalColumn>& columns, const QString& sql);
// The same from a result already open, read from its current row to the end and closed.
void FillRentalList(ctlGrid* grid, const QList<RentalColumn>& columns, Recordset& rs);
// An amount cell's value as the list shows it (two decimals); text that is no number is 0.
double ShownAmount(const QString& cellText);
// Rate times consumption as the Light column shows it ("#,##0.00"): each figure as its cell
// shows it, to the centavo, multiplied exactly and rounded to the centavo, at any size.
QString LightBillText(const QString& rateText, const QString& wattsText);
// Whether that light bill is an amount money holds: a rate or watts that would make it more
// is refused where it is typed, before an assessment meets it.
bool LightBillFits(const QString& rateText, const QString& wattsText);

// Records a run's lines in one transaction. A failing line rolls the run back and shows
// the failure; answers whether the run was committed.
bool RecordRentalLines(const QStringList& statements);
// The same for a window's run, with its message: "There are no entries to save." when
// there is no line to record, the failure, or "Data was successfully saved.". Answers
// whether lines were recorded.
bool RecordRentalRun(const QStringList& statements);

// The signed-in user's employee code, read afresh for each statement.
QString RentalUser();

// The messages of a run.
QString RentalSavedText();
QString RentalNothingToSaveText();

}  // namespace ar
