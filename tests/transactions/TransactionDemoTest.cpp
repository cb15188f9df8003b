// The demo database as the program ships it: a clerk posts a laboratory examination and a
// doctor's fee from the doctor's bill through the ledger's "Transaction Entry", sees the
// balance follow, and reverses the examination through "Trans. Correction".
#include "DemoDatabaseTestSupport.h"

#include "lookups/frmLookupDocBill.h"

#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace ar::test {
namespace {

using TransactionDemo = DemoDatabaseTest;

TEST_F(TransactionDemo, PostAnExamAndADoctorsFeeThenReverseTheExam) {
    QStringList balances;
    scripted->onModal("frmLookupDocBill", [](QWidget* w) {
        QTest::keyClick(static_cast<frmLookupDocBill*>(w)->grdLookup, Qt::Key_Return);
    });
    scripted->onModal("frmPatientsLedger", [&](QWidget* shown) {
        auto& ledger = *static_cast<frmPatientsLedger*>(shown);
        balances << ledger.txtTotalBill->text();

        scripted->onModal("frmTransactionEntry", [&](QWidget* w) {
            auto& entry = *static_cast<frmTransactionEntry*>(w);
            ChargeLineGrid& lines = entry.Lines();
            EXPECT_EQ(entry.RateClass(), "A");
            for (const char* typed : {"LB", "LB001", "", "1", "250.00", "", "MD", "D001", "CONSULTATION", "700"}) {
                lines.PlaceEditor();
                lines.Enter(typed);
            }
            EXPECT_EQ(lines.Text(1, colAmount), "250.00");
            EXPECT_EQ(lines.Text(2, colDescription), "DR. SANTIAGO, RAMON");
            EXPECT_EQ(lines.Text(2, colAmount), "700.00");
            entry.ShowLines();
            EXPECT_EQ(entry.txtGross->text(), "950.00");
            entry.cmdOptions_Click(0);
        });
        ledger.cmdOptions_Click(3);
        balances << ledger.txtTotalBill->text();

        scripted->onModal("frmSearchPostedTransaction", [](QWidget* list) {
            auto* grid = list->findChild<QTableWidget*>();
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->item(r, 2) && grid->item(r, 2)->text() == "LB001") grid->setCurrentCell(r, 0);
            QTest::keyClick(grid, Qt::Key_Return);
        });
        scripted->onModal("frmTransactionEntry", [&](QWidget* w) {
            auto& correction = *static_cast<frmTransactionEntry*>(w);
            EXPECT_TRUE(correction.IsCorrection());
            ChargeLineGrid& lines = correction.Lines();
            lines.PlaceEditor();
            lines.Enter("LB");
            EXPECT_EQ(lines.Text(1, colItemCode), "LB001");
            EXPECT_EQ(lines.Text(1, colAmount), "250.00");
            correction.cmdOptions_Click(0);
        });
        ledger.cmdOptions_Click(8);
        balances << ledger.txtTotalBill->text();
    });
    OpenLedger("100001", "26001", "");
    EXPECT_EQ(balances, (QStringList{"0.00", "950.00", "700.00"}));
    QStringList saved;
    for (const auto& m : scripted->messages())
        if (m.text == "Data has been successfully saved!") saved << m.text;
    EXPECT_EQ(saved.size(), 2);
}

}  // namespace
}  // namespace ar::test
