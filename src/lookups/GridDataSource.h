#pragma once
// A list grid (a QTableWidget set up as ModGrid.h describes: heading row as the header,
// leading column 0) bound to a recordset as its data source: the grid copies every row,
// so the recordset may be closed afterwards. Column 0 stays the empty leading column,
// the fields fill columns 1 onward in the recordset's order under their names, and each
// value shows as text (null as empty).
#include "platform/db/Recordset.h"

class QTableWidget;

namespace ar {

void SetDataSource(QTableWidget* grid, const Recordset& rs);
// The same binding for a grid without a leading column (the flex grids of FlexGrid.h): the
// fields fill columns 0 onward.
void SetDataSourceFromColumn0(QTableWidget* grid, const Recordset& rs);

// A list grid ready for SetDataSource: whole rows selected, not editable, one row current.
void PrepareListGrid(QTableWidget* grid);

}  // namespace ar
