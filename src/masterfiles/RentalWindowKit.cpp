#include "RentalWindowKit.h"

#include "accounts/AccountWindowKit.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Format.h"
#include "shell/Globals.h"
#include "shell/ModAmounts.h"
#include "shell/NumberBox.h"
#include "shell/MoneyFigures.h"
#include "shell/GridColumns.h"
#include "shell/ctlGrid.h"

#include "reports/ReportWindowKit.h"

#include <algorithm>

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <cmath>
#include <limits>

namespace ar {

QGroupBox* NewRentalPeriodFrame(QWidget* parent, QList<QDateEdit*>& pickers, QPushButton*& generate) {
    auto* period = new QGroupBox(parent);
    auto* row = new QHBoxLayout(period);
    pickers << NewDatePicker(period, QStringLiteral("dtpPeriod_0")) << NewDatePicker(period, QStringLiteral("dtpPeriod_1"));
    generate = new QPushButton(QStringLiteral("&Generate"), period);
    generate->setObjectName(QStringLiteral("cmdGenerate"));
    generate->setAutoDefault(false);
    row->addWidget(new QLabel(QStringLiteral("DATE RANGE:"), period));
    row->addWidget(pickers[0]);
    row->addWidget(new QLabel(QStringLiteral("to"), period));
    row->addWidget(pickers[1]);
    row->addWidget(generate);
    row->addStretch();
    return period;
}

QString RentalDay(const QDateEdit* picker) { return picker->date().toString(QStringLiteral("MM/dd/yyyy")); }

void SetUpRentalList(ctlGrid* grid, const QList<RentalColumn>& columns) {
    grid->SetRows(2);
    grid->SetCols(int(columns.size()) + 1);
    // The widths are those of the headings, not of the values the list held last.
    EmptyRentalList(grid);
    grid->SetColWidth(0, 0);
    for (int c = 1; c <= columns.size(); ++c) {
        const RentalColumn& column = columns[c - 1];
        grid->SetText(0, c, QString::fromLatin1(column.heading));
        grid->SetColWidth(c, column.width);
        grid->SetColumnLock(c, !column.editable);
        grid->SetColumnFilter(c, column.filter);
    }
    // Wide enough that every column shows whole, the last ones too, without scrolling
    // sideways: a window narrower than its list grows to it. Measured on the columns' own
    // widths: the last column stretches over whatever the view has left, and counting that
    // would widen the window again at every set-up.
    QTableView* view = grid->grdGrid;
    int columnsWidth = 0;
    for (int c = 1; c <= columns.size(); ++c) {
        if (view->isColumnHidden(c - 1)) continue;
        columnsWidth += std::max(ColumnPixels(view, columns[c - 1].width), ContentPixels(view, c - 1));
    }
    grid->setMinimumWidth(columnsWidth + view->verticalHeader()->width() + view->verticalScrollBar()->sizeHint().width() +
                          2 * view->frameWidth());
}

void EmptyRentalList(ctlGrid* grid) {
    grid->SetRows(2);
    for (int c = 1; c < grid->Cols(); ++c) grid->SetText(1, c, QString());
}

void FillRentalList(ctlGrid* grid, const QList<RentalColumn>& columns, const QString& sql) {
    Recordset rs = SQLConnection()->Execute(sql);
    FillRentalList(grid, columns, rs);
}

void FillRentalList(ctlGrid* grid, const QList<RentalColumn>& columns, Recordset& rs) {
    int n = 1;
    while (!rs.Eof()) {
        if (n >= grid->Rows()) grid->SetRows(n + 1);
        for (int c = 1; c <= columns.size(); ++c) {
            const QVariant value = rs.Fields(QString::fromLatin1(columns[c - 1].field));
            QString text;
            if (!value.isValid() || value.isNull()) text = QString();
            else if (columns[c - 1].amount) text = vb::FormatNumber(value, 2);
            else text = value.toString();
            grid->SetText(n, c, text);
        }
        ++n;
        rs.MoveNext();
    }
    rs.Close();
}

double ShownAmount(const QString& cellText) { return std::round(TypedFigure(cellText) * 100.0) / 100.0; }

namespace {

// The light bill of a rate and watts in ten-thousandths, each figure taken to the centavo.
__int128 lightUnits(const QString& rateText, const QString& wattsText) {
    // Each cell's figure in centavos, a half away from zero.
    const auto centavos = [](const QString& text) {
        const __int128 units = MoneyFigures::UnitsOfText(text);
        return (units + (units < 0 ? -50 : 50)) / 100;
    };
    const __int128 rate = centavos(rateText), watts = centavos(wattsText);
    // Figures so long that their product would not fit are shown at the longest one held,
    // far past money's range all the same.
    constexpr __int128 kLongest = __int128(1) << 120;
    const auto magnitude = [](__int128 v) { return v < 0 ? -v : v; };
    const bool negative = (rate < 0) != (watts < 0);
    const __int128 units =
        rate != 0 && magnitude(watts) > kLongest / magnitude(rate) ? (negative ? -kLongest : kLongest) : rate * watts;  // ten-thousandths
    return units;
}

}  // namespace

QString LightBillText(const QString& rateText, const QString& wattsText) {
    return MoneyFigures::AmountText(lightUnits(rateText, wattsText));
}

bool LightBillFits(const QString& rateText, const QString& wattsText) {
    const __int128 units = lightUnits(rateText, wattsText);
    return units <= std::numeric_limits<qint64>::max() && units >= std::numeric_limits<qint64>::min();
}


bool RecordRentalLines(const QStringList& statements) {
    QString failure;
    if (ExecuteInTransaction(statements, &failure)) return true;
    ui().MsgBox(failure, vbCritical);
    return false;
}

bool RecordRentalRun(const QStringList& statements) {
    const QString title = QStringLiteral("Information");
    if (statements.isEmpty()) {
        ui().MsgBox(RentalNothingToSaveText(), vbInformation, title);
        return false;
    }
    if (!RecordRentalLines(statements)) return false;
    ui().MsgBox(RentalSavedText(), vbInformation, title);
    return true;
}

QString RentalUser() { return gCurrentUser ? gCurrentUser->employeecode() : gEmployeeCode; }

QString RentalSavedText() { return QStringLiteral("Data was successfully saved."); }
QString RentalNothingToSaveText() { return QStringLiteral("There are no entries to save."); }

}  // namespace ar
