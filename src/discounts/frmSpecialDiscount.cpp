/*
 * Keeps one window whose list is read afresh at each showing. ShowModal formats the grid, empties
 * it and runs a stored procedure with the admission number and discount type, so both must be set
 * before the call. A failed read is reported and the window still opens.
 */
#include "discounts/frmSpecialDiscount.h"

#include "accounts/AccountWindowKit.h"
#include "lookups/FlexGrid.h"
#include "lookups/GridDataSource.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModKeys.h"
#include "shell/modStartup.h"

#include <QTableWidget>
#include <QVBoxLayout>

namespace ar {

namespace {

constexpr int kListColumns = 5;
// Column 0 gets no width; the other four line up with the headings in the format string.
constexpr int kListWidths[kListColumns] = {0, 1800, 4500, 1500, 1500};

}  // namespace

frmSpecialDiscount& frmSpecialDiscount::instance() {
    return OneWindow<frmSpecialDiscount>([] { return new frmSpecialDiscount; });
}

void frmSpecialDiscount::Unload() { delete WindowSlot<frmSpecialDiscount>().data(); }

frmSpecialDiscount::frmSpecialDiscount() {
    setObjectName(QStringLiteral("frmSpecialDiscount"));
    setWindowTitle(QStringLiteral("Special Discount"));
    mshList = new QTableWidget(this);
    mshList->setObjectName(QStringLiteral("mshList"));
    PrepareFlexGrid(mshList);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mshList);
    resize(640, 320);
    // The list has no button of its own: it closes by its close box alone, not on Esc.
}

void frmSpecialDiscount::ShowModal() {
    try {
        Form_Load();
    } catch (const std::exception& e) {
        // The list could not be read: say why and show what it holds.
        ui().MsgBox(ErrorDescription(e), vbCritical);
    }
    ui().showModal(this);
}

void frmSpecialDiscount::Form_Load() {
    FormatSpecialDiscountGrid();
    LoadSpecialDiscounts();
}

void frmSpecialDiscount::FormatSpecialDiscountGrid() {
    SetFlexCols(mshList, kListColumns);
    SetFlexFormatString(mshList, QStringLiteral("          | Department ID | Description | Amount | Discount "));
    for (int col = 0; col < kListColumns; ++col) SetFlexColWidth(mshList, col, kListWidths[col]);
    for (int col : {3, 4}) SetFlexColAlignment(mshList, col, Qt::AlignRight | Qt::AlignVCenter);
}

void frmSpecialDiscount::LoadSpecialDiscounts() {
    // Cutting back to the header first keeps the previous admission's rows from showing when the
    // new read fails or returns nothing.
    SetFlexRows(mshList, 1);
    // Both values are joined into quoted SQL text, so their quotes must be escaped.
    Recordset rs = SQLConnection()->Execute("Billing..spVelk_LoadSpecialDiscount '" + EscapeQuotes(AdmissionNumber) + "', '" +
                                            EscapeQuotes(DiscountType) + "'");
    if (!rs.Eof()) {
        SetDataSourceFromColumn0(mshList, rs);
        // Binding comes after Form_Load's formatting, so headings, widths and alignment are set
        // once more on the filled grid.
        FormatSpecialDiscountGrid();
    }
    rs.Close();
}

}  // namespace ar
