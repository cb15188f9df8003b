#pragma once
// What the batch and deposit windows share over their grids and results: the cells of an
// editable grid as the batch arithmetic reads them, the layout of a grid's columns, and a
// result column's text or amount.
#include "payments/BatchAllocation.h"
#include "platform/db/Recordset.h"
#include "shell/ctlGrid.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ar {

class GridCells : public BatchCells {
public:
    explicit GridCells(ctlGrid& grid) : m_grid(grid) {}
    int Rows() const override { return m_grid.Rows(); }
    QString GetText(int row, int col) const override { return m_grid.GetText(row, col); }
    void SetText(int row, int col, const QString& text) override { m_grid.SetText(row, col, text); }

private:
    ctlGrid& m_grid;
};

// One column of a grid: heading, width in twips (0 hides it), lock and key filter.
struct GridColumn {
    const char* heading;
    int width;
    bool locked;
    qint32 filter;
};
// Lays the grid out with the columns and two rows: the headings and one empty row.
void LayOutGrid(ctlGrid& grid, const GridColumn* columns, int count);

// A result column's text, empty for null; its amount (0 for what is not a number).
QString FieldText(const Recordset& rs, const char* field);
Currency FieldAmount(const Recordset& rs, const char* field);

// The frame "Discount and WTax Parameters": the discount and tax percentage boxes, "Net Of
// Discount" and "Apply", under their names.
struct PercentageFrame {
    QGroupBox* frame = nullptr;
    QLineEdit* txtDiscount = nullptr;
    QLineEdit* txtWtax = nullptr;
    QCheckBox* chkNetAmount = nullptr;
    QPushButton* cmdApply = nullptr;
};
PercentageFrame NewPercentageFrame(QWidget* window);

// A sunken, right-aligned label under its name, for an amount that only shows.
QLabel* NewAmountLabel(const QString& name);

}  // namespace ar
