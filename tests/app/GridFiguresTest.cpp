// Every entry grid of the program, in one table: each window that holds one is made and set
// up on the demo database as it is when it opens, and every column of figures (an amount, a
// quantity, a count, a percentage) of every grid it holds must have its number rule, given
// where the grid is set up, so that the grid judges what is typed on every way out of the
// cell. The grid's own judging is tested with the grid; here only that no figure column is
// without a rule. A column a clerk can type into is listed either as figures or as text, so a
// new column cannot slip through unclassified; a window's list-only tables take no typing.
// Then each window's save: a figure cell its column's rule refuses, left in the grid however
// it got there, stops the save in the rule's sentence before anything is written.
#include "transactions/DemoDatabaseTestSupport.h"

#include "accounts/frmARRegistration.h"
#include "billing/frmInterest.h"
#include "breakdown/frmSOABreakDownPartition.h"
#include "breakdown/frmSOABreakDownPartitionVer2.h"
#include "breakdown/frmSOABreakdownPerItem.h"
#include "collection/frmPromisory.h"
#include "deductions/frmPayrollDeduction.h"
#include "deductions/frmSalaryDedCancellation.h"
#include "deductions/frmSalaryDeduction.h"
#include "deductions/frmSalaryDeductionEntry.h"
#include "deductions/frmSalaryDeductionMD.h"
#include "doctors/disbursement/frmPerDoctorPerOR.h"
#include "masterfiles/frmPayment.h"
#include "masterfiles/frmQTNRentals.h"
#include "masterfiles/frmRentals.h"
#include "payments/frmAllocationPayment.h"
#include "payments/frmApplyPF.h"
#include "payments/frmBatchAllocation.h"
#include "payments/frmBatchInvoiceProf.h"
#include "shell/ctlGrid.h"
#include "support/SourceTree.h"
#include "transactions/frmTransactionEntry.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <sqlite3.h>

#include <functional>

namespace ar::test {
namespace {

// A window holding grids, made and set up as it is when it opens: shown (its load runs on
// the first showing, whatever it finds to load), then its own set-up of the grids where the
// window lays them out again for each use.
struct GridWindow {
    const char* name;
    const char* source;  // under src/: the file that makes its grids
    std::function<QWidget*()> open;
};

void shown(QWidget& window) {
    try {
        window.show();
        QApplication::processEvents();
    } catch (const std::exception&) {
        // A load that finds nothing to load on the demo database has set the grids up by then.
    }
}

template <typename W>
std::function<QWidget*()> opened(std::function<void(W&)> setUp = {}) {
    return [setUp] {
        W& w = W::instance();
        shown(w);
        if (setUp) {
            try {
                setUp(w);
            } catch (const std::exception&) {
            }
        }
        return static_cast<QWidget*>(&w);
    };
}

const GridWindow kWindows[] = {
    {"Allocation of Payment", "payments/frmAllocationPaymentFees.cpp", opened<frmAllocationPayment>([](auto& w) { w.SetUpFeeGrid(); })},
    {"Transaction Entry", "transactions/frmTransactionEntry.cpp", opened<frmTransactionEntry>()},
    {"Salary Deduction Entry", "deductions/SalaryDeductionWindow.cpp", opened<frmSalaryDeductionEntry>()},
    {"Salary Deduction Cancellation", "deductions/SalaryDeductionWindow.cpp", opened<frmSalaryDedCancellation>()},
    {"Salary Deduction list", "deductions/frmSalaryDeduction.cpp", opened<frmSalaryDeduction>([](auto& w) { w.InitListGrid(); })},
    {"Salary Deduction of the fees", "deductions/frmSalaryDeductionMD.cpp", opened<frmSalaryDeductionMD>([](auto& w) { w.InitGrid(); })},
    {"Salary Deduction", "deductions/frmPayrollDeduction.cpp", opened<frmPayrollDeduction>()},
    {"Rentals", "masterfiles/frmRentals.cpp", opened<frmRentals>([](auto& w) {
         w.InitializeGrid();
         w.InitializeGridBalances();
     })},
    {"Rentals (QTN)", "masterfiles/frmQTNRentals.cpp", opened<frmQTNRentals>([](auto& w) { w.InitializeGrid(); })},
    {"Payment", "masterfiles/frmPayment.cpp", opened<frmPayment>([](auto& w) { w.ClearGridCharges(); })},
    {"AR Registration", "accounts/frmARRegistration.cpp", opened<frmARRegistration>()},
    {"Charge Interest", "billing/frmInterest.cpp",
     [] {
         auto* w = new frmInterest;
         shown(*w);
         w->ClearGridCharges();
         return static_cast<QWidget*>(w);
     }},
    {"Promissory Note", "collection/frmPromisory.cpp", opened<frmPromisory>()},
    {"Per Doctor per OR", "doctors/disbursement/frmPerDoctorPerOR.cpp", opened<frmPerDoctorPerOR>([](auto& w) {
         w.InitCashGrid();
         w.InitCheckGrid();
     })},
    {"Apply PF", "payments/frmApplyPF.cpp", opened<frmApplyPF>([](auto& w) { w.LoadDoctorGrid(); })},
    {"Batch Allocation", "payments/frmBatchAllocation.cpp", opened<frmBatchAllocation>([](auto& w) { w.InitializeTable(); })},
    {"Batch Invoice of the fees", "payments/frmBatchInvoiceProf.cpp", opened<frmBatchInvoiceProf>([](auto& w) { w.InitGrid(); })},
    {"Departmental breakdown", "breakdown/PartitionWindow.cpp", opened<frmSOABreakDownPartition>()},
    {"Departmental breakdown, two HMOs", "breakdown/PartitionWindow.cpp", opened<frmSOABreakDownPartitionVer2>()},
    {"Per-item breakdown", "breakdown/frmSOABreakdownPerItem.cpp", opened<frmSOABreakdownPerItem>([](auto& w) { w.Refresh_Data(); })},
};

// The columns of one grid a clerk may type into, by heading: figures, each with its rule,
// and text. A figure column the program works out and keeps locked needs no rule.
struct GridColumns {
    const char* window;
    const char* grid;  // its object name
    QStringList figures;
    QStringList texts;
};

const QStringList kChargeLineFigures{"Price", "Quantity", "Amount"};
const QStringList kChargeLineTexts{"Dept. Code", "Item Code", "Doc. Num"};

const GridColumns kGrids[] = {
    {"Allocation of Payment", "grdRevenueEntry", {"W/ Tax", "Discount", "Amount"}, {"Code"}},
    {"Transaction Entry", "grdRevenueEntry", kChargeLineFigures, kChargeLineTexts},
    {"Salary Deduction Entry", "grdRevenueEntry", kChargeLineFigures, kChargeLineTexts},
    {"Salary Deduction Cancellation", "grdRevenueEntry", kChargeLineFigures, kChargeLineTexts},
    {"Salary Deduction list", "grdList", {"HB Deduction", "MD Deduction"}, {}},
    {"Salary Deduction of the fees", "grdProf", {"Deduction"}, {}},
    {"Salary Deduction", "grdEntry", {"Amount Granted", "Payment"}, {"Code", "ID Num"}},
    {"Rentals", "grdCharges", {"Per KwHrs", "Watts", "Light", "Misc.", "Balance"}, {}},
    {"Rentals", "grdBalances", {}, {}},
    {"Rentals (QTN)", "grdCharges", {"Light", "Watts", "GoodWill"}, {}},
    {"Payment", "grdCharges", {}, {}},
    {"AR Registration", "grdProfFee", {"Amount"}, {"Code"}},
    {"Charge Interest", "grdCharges", {}, {"INCLUDE?"}},
    {"Promissory Note", "grdMaker", {}, {"ID"}},
    {"Per Doctor per OR", "ctlCard", {}, {}},
    {"Per Doctor per OR", "ctlCheck", {}, {}},
    {"Apply PF", "grdDoctor", {"Payment"}, {}},
    {"Batch Allocation", "grdPatient", {"D%", "W%", "HB Payment", "HB Disc", "HB WTax", "HB Balance", "PF Payment", "PF Disc", "PF WTax"}, {}},
    {"Batch Invoice of the fees", "grdProf", {"D%", "W%", "Payment", "Discount", "WTax", "Balance"}, {}},
    {"Departmental breakdown", "grdHospCharges", {"HMO/Comp"}, {}},
    {"Departmental breakdown", "grdProfFee", {"HMO/Comp"}, {}},
    {"Departmental breakdown, two HMOs", "grdHospCharges", {"Primary HMO", "Secondary HMO"}, {}},
    {"Departmental breakdown, two HMOs", "grdProfFee", {"Primary HMO", "Secondary HMO"}, {}},
    {"Per-item breakdown", "grdHospCharges", {"HMO/Comp"}, {}},
    {"Per-item breakdown", "grdProfFee", {"HMO/Comp"}, {}},
};

QString describe(const ctlGrid& g) {
    QStringList columns;
    for (int c = 1; c < g.Cols(); ++c)
        columns << QStringLiteral("%1[%2%3]")
                       .arg(g.GetText(0, c).trimmed(), g.ColumnLocked(c) ? QStringLiteral("locked") : QStringLiteral("open"),
                            g.ColumnRule(c) ? QStringLiteral(",rule") : QString());
    return columns.join(QStringLiteral(" "));
}

using GridFigures = DemoDatabaseTest;

TEST_F(GridFigures, EveryFigureColumnOfEveryGridHasItsRule) {
    QStringList covered;
    for (const GridWindow& w : kWindows) {
        SCOPED_TRACE(w.name);
        covered << QString::fromLatin1(w.source);
        QWidget* window = w.open();
        ASSERT_NE(window, nullptr);
        const QList<ctlGrid*> grids = window->findChildren<ctlGrid*>();
        EXPECT_FALSE(grids.isEmpty()) << "the window holds a grid";
        for (const ctlGrid* g : grids) {
            const GridColumns* listed = nullptr;
            for (const GridColumns& c : kGrids)
                if (QLatin1String(c.window) == QLatin1String(w.name) && g->objectName() == QLatin1String(c.grid)) listed = &c;
            if (!listed) {
                ADD_FAILURE() << "a grid not in the table: " << g->objectName().toStdString() << ": " << describe(*g).toStdString();
                continue;
            }
            SCOPED_TRACE(listed->grid);
            QStringList seen;
            for (int c = 1; c < g->Cols(); ++c) {
                const QString heading = g->GetText(0, c).trimmed();
                if (heading.isEmpty()) continue;
                seen << heading;
                if (listed->figures.contains(heading)) {
                    EXPECT_TRUE(g->ColumnRule(c).has_value()) << heading.toStdString() << " has its rule";
                } else if (!g->ColumnLocked(c)) {
                    EXPECT_TRUE(listed->texts.contains(heading)) << heading.toStdString() << " is open to typing and not listed";
                }
            }
            for (const QString& heading : listed->figures + listed->texts)
                EXPECT_TRUE(seen.contains(heading)) << "no column " << heading.toStdString() << ": " << describe(*g).toStdString();
        }
        // A window's plain tables are lists: nothing is typed into their cells.
        for (const QTableWidget* table : window->findChildren<QTableWidget*>())
            EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers) << table->objectName().toStdString();
        window->hide();
        // The windows go with the demo database they were built on.
        delete window;
    }
    // Every source that makes a grid has its window in the table.
    ASSERT_FALSE(SourceRoot().isEmpty());
    QDir src(SourceRoot());
    for (QDirIterator it(src.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        if (!QString::fromUtf8(file.readAll()).contains(QLatin1String("new ctlGrid"))) continue;
        const QString relative = src.relativeFilePath(path);
        EXPECT_TRUE(covered.contains(relative)) << "a grid made in src/" << relative.toStdString() << " whose window is not in the table";
    }
}

// What each window's save reads from its grids: the column spoiled and the save run.
struct GridSave {
    const char* window;  // as in kWindows
    const char* grid;
    const char* column;
    std::function<void(QWidget&)> save;
};

template <typename W>
std::function<void(QWidget&)> saving(std::function<void(W&)> save) {
    return [save](QWidget& w) { save(static_cast<W&>(w)); };
}

const GridSave kSaves[] = {
    {"Transaction Entry", "grdRevenueEntry", "Amount", saving<frmTransactionEntry>([](auto& w) { w.cmdOptions_Click(0); })},
    {"Salary Deduction Entry", "grdRevenueEntry", "Amount", saving<frmSalaryDeductionEntry>([](auto& w) { w.cmdOptions_Click(0); })},
    {"Salary Deduction Cancellation", "grdRevenueEntry", "Price",
     saving<frmSalaryDedCancellation>([](auto& w) { w.cmdOptions_Click(0); })},
    {"Rentals", "grdCharges", "Misc.", saving<frmRentals>([](auto& w) { w.fltAssess_Click(); })},
    {"Rentals (QTN)", "grdCharges", "GoodWill", saving<frmQTNRentals>([](auto& w) { w.fltAssess_Click(); })},
    {"Apply PF", "grdDoctor", "Payment", saving<frmApplyPF>([](auto& w) { w.cmdIssue_Click(); })},
    {"Batch Allocation", "grdPatient", "HB Payment", saving<frmBatchAllocation>([](auto& w) { w.cmdAllocate_Click(); })},
    {"Batch Invoice of the fees", "grdProf", "Payment", saving<frmBatchInvoiceProf>([](auto& w) { w.cmdSave_Click(); })},
    {"Salary Deduction of the fees", "grdProf", "Deduction", saving<frmSalaryDeductionMD>([](auto& w) { w.cmdSave_Click(); })},
    {"Departmental breakdown", "grdHospCharges", "HMO/Comp", saving<frmSOABreakDownPartition>([](auto& w) { w.optOptions_Click(0); })},
    {"Departmental breakdown, two HMOs", "grdProfFee", "Secondary HMO",
     saving<frmSOABreakDownPartitionVer2>([](auto& w) { w.optOptions_Click(0); })},
    {"Per-item breakdown", "grdHospCharges", "HMO/Comp", saving<frmSOABreakdownPerItem>([](auto& w) { w.optOptions_Click(); })},
    {"Per-item breakdown", "grdProfFee", "HMO/Comp", saving<frmSOABreakdownPerItem>([](auto& w) { w.optOptions_Click(); })},
};

TEST_F(GridFigures, EachSaveRefusesAFigureCellItsRuleRefusesBeforeWritingAnything) {
    const char* const spoiled[] = {"12 34", "1,2"};
    for (const GridSave& s : kSaves) {
        SCOPED_TRACE(s.window);
        const GridWindow* w = nullptr;
        for (const GridWindow& candidate : kWindows)
            if (QLatin1String(candidate.name) == QLatin1String(s.window)) w = &candidate;
        ASSERT_NE(w, nullptr);
        QWidget* window = w->open();
        auto* g = window->findChild<ctlGrid*>(QString::fromLatin1(s.grid));
        ASSERT_NE(g, nullptr);
        int col = 1;
        while (col < g->Cols() && g->GetText(0, col).trimmed() != QLatin1String(s.column)) ++col;
        ASSERT_LT(col, g->Cols()) << "no column " << s.column;
        if (g->Rows() < 2) g->SetRows(2);  // a window that lists nothing on the demo database: one line
        for (const char* text : spoiled) {
            SCOPED_TRACE(text);
            // The last refusal left the cell open: the clerk gives it up before the next.
            if (g->txtEntry->isVisible()) QTest::keyClick(g->txtEntry, Qt::Key_Escape);
            g->SetText(1, col, QString::fromLatin1(text));
            scripted->clearMessages();
            const int written = sqlite3_total_changes(demo->Handle());
            s.save(*window);
            ASSERT_FALSE(scripted->messages().isEmpty());
            EXPECT_EQ(scripted->messages().front().text, QStringLiteral("Please enter a numeric value for %1!").arg(s.column));
            EXPECT_EQ(scripted->messages().size(), 1);
            EXPECT_EQ(sqlite3_total_changes(demo->Handle()), written) << "nothing written";
        }
        window->hide();
        delete window;
    }
}

}  // namespace
}  // namespace ar::test
