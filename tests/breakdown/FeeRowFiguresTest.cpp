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

// 26040 (INTELLICARE, HMO002), no partition, by hand. The PHIC of a category stands on its
// group row and comes off the group's Excess; CBC's 35.00 discount off its line's. An
// allocation on D002 paid 1,000.00, kept 50.00 of tax and gave a 200.00 discount: 1,050.00
// stands in Payment, 200.00 in Discount, and 6,750.00 is left on the fee.
struct LineCase {
    const char* name;
    const char* before;          // SQL run on the demo first, or empty
    QStringList hospital;        // item and group rows: Description|Amount|Discount|PHIC|HMO/Comp|Excess
    QStringList fees;            // Description|Amount|Payment|Discount|PHIC|HMO/Comp|Excess
};

class FeeRowTable : public FeeRowFigures, public ::testing::WithParamInterface<LineCase> {};

const QStringList kHospital26040{
    ">>ROOM AND BOARD|4500.00|0.00||0.00|4500.00",      ">>CEFUROXIME 750MG|1380.00|0.00||0.00|1380.00",
    ">>PARACETAMOL 500MG|45.00|0.00||0.00|45.00",      ">>CBC|350.00|35.00||0.00|315.00",
    ">>XR001|600.00|0.00||0.00|600.00",                ">>OPERATING ROOM|12000.00|0.00||0.00|12000.00",
    ">>CLINIC RENTAL|500.00|0.00||0.00|500.00",
};

TEST_P(FeeRowTable, LinesShowWhatWasSettledOnThemAndWhatIsLeft) {
    const LineCase& c = GetParam();
    if (*c.before) demo->Execute(c.before);
    QStringList hospital, fees;
    departmental({"26040", "100008", "HMO002", "INTELLICARE HMO"}, [&](frmSOABreakDownPartition& w) {
        hospital = rows(w.grdHospCharges, 6);
        fees = rows(w.grdProfFee, 7);
        w.optOptions[1]->click();
    });
    EXPECT_EQ(fees, c.fees);
    // Item rows only are compared by value; their descriptions vary with the revenue file.
    EXPECT_EQ(hospital.size(), c.hospital.size()) << hospital.join('\n').toStdString();
    for (int i = 0; i < hospital.size() && i < c.hospital.size(); ++i)
        EXPECT_EQ(hospital[i].section('|', 1), c.hospital[i].section('|', 1)) << hospital[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Demo, FeeRowTable,
    ::testing::Values(
        LineCase{"NothingSettled", "", kHospital26040,
                 {"DR. AQUINO, TERESA|8000.00|0.00|0.00|0.00|0.00|8000.00", "DR. O'BRIEN, PATRICK|3500.00|0.00|0.00|0.00|0.00|3500.00"}},
        LineCase{"FeePaidTaxedAndDiscounted",
                 "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) VALUES "
                 "('26040', '100008', 'OR9', 'FP', 'D002', 1000, 'P'), ('26040', '100008', 'OR9', '66', 'D002', 50, 'P'), "
                 "('26040', '100008', 'OR9', 'FD', 'D002', 200, 'P')",
                 kHospital26040,
                 {"DR. AQUINO, TERESA|8000.00|1050.00|200.00|0.00|0.00|6750.00", "DR. O'BRIEN, PATRICK|3500.00|0.00|0.00|0.00|0.00|3500.00"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ar::test
