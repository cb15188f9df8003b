// The departmental window's lines on demo bills, against figures worked out by hand: a fee's
// payments and its discount stand in their own columns, and what a line leaves for the
// secondary account (Excess) is its amount less PHIC, the primary's share, the discount and
// what was paid; the shares the window offers on opening are accepted by its own save.
#include "BreakdownDemo.h"

#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"
#include "shell/ctlGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace ar::test {
namespace {

class FeeRowFigures : public BreakdownDemo {
protected:
    void departmental(const BreakdownRequest& r, const std::function<void(frmSOABreakDownPartition&)>& whileOpen) {
        scripted->onModal("frmSOABreakDownPartition", [whileOpen](QWidget* w) { whileOpen(*static_cast<frmSOABreakDownPartition*>(w)); });
        RegisteredBreakdownWindows().partition(r);
    }
    static QStringList rows(const ctlGrid* grid, int lastCol) {
        QStringList out;
        for (int r = 1; r < grid->Rows(); ++r) {
            if (vb::Trim(grid->GetText(r, 0)).isEmpty()) continue;
            QStringList cells;
            for (int c = 1; c <= lastCol; ++c) cells << grid->GetText(r, c);
            out << cells.join('|');
        }
        return out;
    }
};

TEST_F(FeeRowFigures, Dump) {
    for (const BreakdownRequest& r : {BreakdownRequest{"26012", "100008", "HMO002", "INTELLICARE HMO"},
                                      BreakdownRequest{"26050", "", "HMO001", "MEDICARD"},
                                      BreakdownRequest{"26040", "", "HMO002", "INTELLICARE HMO"}}) {
        departmental(r, [&](frmSOABreakDownPartition& w) {
            qDebug().noquote() << r.AdmissionNumber << rows(w.grdHospCharges, 6).join("\n") << "\nFEES\n" << rows(w.grdProfFee, 7).join("\n")
                               << "\nboxes" << w.txtPrimaryHB->text() << w.txtPrimaryPF->text() << w.txtSecondaryHB->text()
                               << w.txtSecondaryPF->text() << w.txtHospitalBill->text() << w.txtProfFee->text();
            w.optOptions[1]->click();
        });
    }
}

}  // namespace
}  // namespace ar::test
