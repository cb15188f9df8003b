// The departmental window's lines on demo bills, against figures worked out by hand: a line's
// Discount, a fee's Payment and PHIC stand in their own columns, and its Excess is what is left
// once they and the primary's share are taken off. What the window offers on opening is
// accepted by its own save, which stores the lines as they are shown; a share that would leave
// a line's Excess below zero is refused in its cell.
//
// 26040 (INTELLICARE HMO002): the PHIC of a category stands on its group row; the laboratory
// line's 35.00 discount on its line; the paracetamol's 9.00 return names no account, so it
// stands with HMO002. 26012 (HMO002): one hospital-bill line and one fee, nothing settled on
// either. The third case is 26040 after an allocation on D002: 1,000.00 paid, 50.00 of tax
// withheld and a 200.00 discount.
#include "BreakdownDemo.h"

#include "platform/db/Recordset.h"
#include "platform/vb/Vb.h"
#include "shell/ModAmounts.h"
#include "shell/ctlGrid.h"
#include "support/GridTyping.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

namespace ar::test {
namespace {

struct LineCase {
    const char* name;
    const char* admission;
    const char* before;   // SQL run on the demo first, or empty
    QStringList rows;     // Description|Amount|Discount|Payment|PHIC|HMO/Comp|Excess; group rows too
    QStringList boxes;    // primary HB, PF; secondary HB, PF
};

class FeeRowFigures : public BreakdownDemo, public ::testing::WithParamInterface<LineCase> {
protected:
    void departmental(const LineCase& c, const std::function<void(frmSOABreakDownPartition&)>& whileOpen) {
        scripted->onModal("frmSOABreakDownPartition", [whileOpen](QWidget* w) { whileOpen(*static_cast<frmSOABreakDownPartition*>(w)); });
        RegisteredBreakdownWindows().partition({c.admission, "100008", "HMO002", "INTELLICARE HMO"});
    }
    // Every row shown but the empty one at the end, in the columns of the table.
    static QStringList rows(const frmSOABreakDownPartition& w) {
        QStringList out;
        const ctlGrid* h = w.grdHospCharges;
        for (int r = 1; r < h->Rows(); ++r)
            if (!vb::Trim(h->GetText(r, 1)).isEmpty())
                out << QStringList{h->GetText(r, 1), h->GetText(r, 2), h->GetText(r, 3), "", h->GetText(r, 4), h->GetText(r, 5), h->GetText(r, 6)}.join('|');
        const ctlGrid* f = w.grdProfFee;
        for (int r = 1; r < f->Rows(); ++r)
            out << QStringList{f->GetText(r, 1), f->GetText(r, 2), f->GetText(r, 4), f->GetText(r, 3), f->GetText(r, 5), f->GetText(r, 6), f->GetText(r, 7)}.join('|');
        return out;
    }
    static QStringList boxes(const frmSOABreakDownPartition& w) {
        return {w.txtPrimaryHB->text(), w.txtPrimaryPF->text(), w.txtSecondaryHB->text(), w.txtSecondaryPF->text()};
    }
    // The line rows as a save stores them: Description|Amount|Discount|Payment|PHIC|HMO|Excess,
    // hospital charges first.
    static QStringList storable(const QStringList& shown) {
        QStringList out;
        for (const QString& row : shown) {
            QStringList cells = row.split('|');
            if (!cells[0].startsWith(">>") && cells[3].isEmpty()) continue;  // a group row
            cells[0].remove(">>");
            for (int i = 1; i < cells.size(); ++i) cells[i] = QString::number(ToCurrency(cells[i]).toDouble(), 'f', 2);
            out << cells.join('|');
        }
        return out;
    }
    QStringList stored(const char* admission) {
        QStringList out;
        for (Recordset rs = demo->Execute(QStringLiteral("SELECT Description, Amount, Discount, Payment, PHIC, HMO, Excess FROM "
                                                         "Billing..tbBillHMOCharges WHERE IDNum = '%1' ORDER BY LineID")
                                              .arg(admission));
             !rs.Eof(); rs.MoveNext()) {
            QStringList cells{vb::Trim(rs.Text("Description"))};
            for (const char* f : {"Amount", "Discount", "Payment", "PHIC", "HMO", "Excess"})
                cells << QString::number(rs.Fields(f).toDouble(), 'f', 2);
            out << cells.join('|');
        }
        return out;
    }
};

const QStringList kHospital26040{
    "ROOM AND BOARD|4,500.00|||1500.00|0.00|3,000.00",
    ">>ROOM AND BOARD|4500.00|0.00|||0.00|4500.00",
    "DRUGS AND MEDICINES|1,425.00||||0.00|1,425.00",
    ">>CEFUROXIME 750MG|1380.00|0.00|||0.00|1380.00",
    ">>PARACETAMOL 500MG|45.00|0.00|||0.00|45.00",
    "LAB/X-RAY/OTHERS|950.00||||0.00|915.00",
    ">>LABORATORY|350.00|35.00|||0.00|315.00",
    ">>X-RAY|600.00|0.00|||0.00|600.00",
    "OPERATING ROOM|12,000.00|||4000.00|0.00|8,000.00",
    ">>OPERATING ROOM|12000.00|0.00|||0.00|12000.00",
    "REVENUE CHARGES||||||",
    ">>CLINIC RENTAL|500.00|0.00|||0.00|500.00",
};

// Opened, the lines and boxes are the hand figures; saved unchanged, the window's own checks and
// the server accept the offer (the patient as secondary, directly partitioned) and the lines
// stored are the lines shown; opened again, it shows the same and has nothing to save.
TEST_P(FeeRowFigures, TheOfferShownIsSavedAsShown) {
    const LineCase& c = GetParam();
    if (*c.before) demo->Execute(c.before);
    QStringList shown;
    departmental(c, [&](frmSOABreakDownPartition& w) {
        shown = rows(w);
        EXPECT_EQ(shown, c.rows);
        EXPECT_EQ(boxes(w), c.boxes);
        scripted->clearMessages();
        scripted->pushAnswer(vbYes);  // several companies
        scripted->pushAnswer(vbYes);  // partition directly
        w.optOptions[0]->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Data successfully saved!");
    EXPECT_EQ(stored(c.admission), storable(shown));
    Recordset row = demo->Execute(QStringLiteral("SELECT Account1, HospBill1, ProfFee1 FROM Billing..tbVelkMultipleCompanyMaster "
                                                 "WHERE IDNum = '%1'").arg(c.admission));
    ASSERT_FALSE(row.Eof());
    EXPECT_EQ(vb::Trim(row.Text("Account1")), "100008");
    EXPECT_EQ(QStringList({QString::number(row.Fields("HospBill1").toDouble(), 'f', 2), QString::number(row.Fields("ProfFee1").toDouble(), 'f', 2)}),
              QStringList({QString::number(ToCurrency(c.boxes[2]).toDouble(), 'f', 2), QString::number(ToCurrency(c.boxes[3]).toDouble(), 'f', 2)}));
    departmental(c, [&](frmSOABreakDownPartition& w) {
        EXPECT_EQ(rows(w), c.rows);
        EXPECT_EQ(boxes(w), c.boxes);
        w.optOptions[0]->click();
    });
    EXPECT_EQ(scripted->lastMessage().text, "Nothing was changed, so nothing was saved.");
}

INSTANTIATE_TEST_SUITE_P(
    Demo, FeeRowFigures,
    ::testing::Values(
        LineCase{"NothingSettledOnTheFees", "26040", "",
                 kHospital26040 + QStringList{"DR. AQUINO, TERESA|8000.00|0.00|0.00|0.00|0.00|8000.00",
                                              "DR. O'BRIEN, PATRICK|3500.00|0.00|0.00|0.00|0.00|3500.00"},
                 {"9.00", "0.00", "19,366.00", "11,500.00"}},
        LineCase{"OneHospitalBillLine", "26012", "",
                 {"REVENUE CHARGES||||||", ">>HOSPITAL BILL|12272.00|0.00|||0.00|12272.00",
                  "DR. O'BRIEN, PATRICK|2000.00|0.00|0.00|0.00|0.00|2000.00"},
                 {"0.00", "0.00", "12,272.00", "2,000.00"}},
        LineCase{"AFeePaidTaxedAndDiscounted", "26040",
                 "INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) VALUES "
                 "('26040', '100008', 'OR9', 'FP', 'D002', 1000, 'P'), ('26040', '100008', 'OR9', '66', 'D002', 50, 'P'), "
                 "('26040', '100008', 'OR9', 'FD', 'D002', 200, 'P')",
                 kHospital26040 + QStringList{"DR. AQUINO, TERESA|8000.00|200.00|1050.00|0.00|0.00|6750.00",
                                              "DR. O'BRIEN, PATRICK|3500.00|0.00|0.00|0.00|0.00|3500.00"},
                 {"9.00", "1,250.00", "19,366.00", "10,250.00"}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The primary may be given at most what is left on a fee (6,750.00 of D002's once its payment,
// tax and discount are taken off): a centavo more is refused in the cell, which keeps its
// figure; exactly that leaves nothing.
TEST_F(BreakdownDemo, AShareLeavingAFeesExcessBelowZeroIsRefused) {
    demo->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, DrCr) VALUES "
                  "('26040', '100008', 'OR9', 'FP', 'D002', 1000, 'P'), ('26040', '100008', 'OR9', '66', 'D002', 50, 'P'), "
                  "('26040', '100008', 'OR9', 'FD', 'D002', 200, 'P')");
    scripted->onModal("frmSOABreakDownPartition", [&](QWidget* widget) {
        auto& w = *static_cast<frmSOABreakDownPartition*>(widget);
        scripted->clearMessages();
        TypeIntoCell(w.grdProfFee, 1, 6, "6750.01");
        EXPECT_EQ(scripted->lastMessage().text, "The HMO/Comp of DR. AQUINO, TERESA (6,750.01) is more than what is left on it "
                                                "(6,750.00).\r\nPlease give it at most what is left.");
        QTest::keyClick(w.grdProfFee->txtEntry, Qt::Key_Escape);
        EXPECT_EQ(w.grdProfFee->GetText(1, 6), "0.00");
        EXPECT_EQ(w.grdProfFee->GetText(1, 7), "6750.00");
        EXPECT_EQ(w.txtPrimaryPF->text(), "1,250.00");
        TypeIntoCell(w.grdProfFee, 1, 6, "6750");
        EXPECT_EQ(w.grdProfFee->GetText(1, 7), "0.00");
        EXPECT_EQ(w.txtPrimaryPF->text(), "8,000.00");
        EXPECT_EQ(w.txtSecondaryPF->text(), "3,500.00");
        w.optOptions[1]->click();
    });
    RegisteredBreakdownWindows().partition({"26040", "100008", "HMO002", "INTELLICARE HMO"});
}

}  // namespace
}  // namespace ar::test
