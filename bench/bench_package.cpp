// Measures the package entry window over a package of 150 items and an admission of 2,000
// charges, 600 of them on 140 of the package's items (four or five an item; items 121 to
// 150 are six groups of five, the first four groups covered through their charges) and
// 1,400 outside it. Figures:
//   PackageSearch  the package code typed and Enter, as the code box takes it: the exact
//                  look-up, the package's items, the charges that count in it, the gross,
//                  the coverage marks and colours, the items not charged and the income
//                  line; with the window shown (shown 1) the grids painted after; with
//                  groupFirst 1 the picker's last use was a choice from its list, so the
//                  first item of each covered group is coloured green as well;
//   PackageDrop    one double-click that drops a charge of the actual package into the
//                  other charges, with its recomputation (totals, marks and colours again,
//                  items not charged, income line); the charge is returned after each run,
//                  outside the measure;
//   PackageReturn  the same for a charge returned from the other charges;
//   PackageLoadAll "Load All ": the stay's charges without the 600 the package counts.
#include "discounts/frmPackageEntry.h"
#include "lookups/FlexGrid.h"
#include "lookups/frmHelpSearch.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;
using namespace ar::bench;

namespace {

constexpr int kItems = 150;
constexpr int kCoveredItems = 140;
constexpr int kPackageCharges = 600;
constexpr int kCharges = 2000;
constexpr int kFirstGroupItem = 120;  // items from here on are groups of five
const char* const kRevenues[] = {"LB", "XR", "US", "CT"};

QByteArray itemRevenue(int i) { return kRevenues[i % 4]; }
QByteArray itemCode(int i) { return itemRevenue(i) + QByteArray::number(1000 + i); }

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(h,
                 "INSERT INTO Build_File.tbCoAdmPackage (PackageID, Package, Sex) VALUES ('PKB', 'EXECUTIVE CHECK-UP', '');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName) VALUES ('LB', 'LABORATORY');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName) VALUES ('XR', 'X-RAY');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName) VALUES ('US', 'ULTRASOUND');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName) VALUES ('CT', 'CT SCAN');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName) VALUES ('PH', 'PHARMACY');"
                 "INSERT INTO Build_File.tbCoRevenueCode (RevenueID, ItemName) VALUES ('CS', 'CENTRAL SUPPLY');"
                 "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, Sex) VALUES ('100001', 'DELA CRUZ', 'JUAN', 'M');"
                 "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, RoomID) VALUES ('26001', '100001', '100001', '301');",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* item = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO Build_File.tbCoAdmPackage_Items (PackageID, RevenueID, ItemID, Description, Amount, Quantity, "
                       "GroupCode, TotalGross) VALUES ('PKB', ?, ?, ?, ?, 1, ?, 250000)",
                       -1, &item, nullptr);
    sqlite3_stmt* exam = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Build_File.tbCoExam (RevenueID, ExamID, Description) VALUES (?, ?, ?)", -1, &exam, nullptr);
    for (int i = 0; i < kItems; ++i) {
        const QByteArray revenue = itemRevenue(i), code = itemCode(i), name = "EXAMINATION " + code;
        // Ungrouped items say "0", every seventh of them nothing.
        const QByteArray group = i >= kFirstGroupItem ? "G" + QByteArray::number(1 + (i - kFirstGroupItem) / 5) : QByteArray(i % 7 == 3 ? "" : "0");
        InsertValues(item, {revenue, code, name, 150 + i % 23 * 25, group});
        InsertValues(exam, {revenue, code, name});
    }
    sqlite3_stmt* bill = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
                       "VALUES ('26001', '100001', ?, ?, ?, 1, ?, ?, 'D')",
                       -1, &bill, nullptr);
    for (int c = 0; c < kCharges; ++c) {
        const bool inside = c % 10 < 3;  // 600 of the 2,000
        const int i = (c / 10 * 3 + c % 10) % kCoveredItems;
        const QByteArray revenue = inside ? itemRevenue(i) : QByteArray(c % 2 ? "PH" : "CS");
        const QByteArray code = inside ? itemCode(i) : revenue + QByteArray::number(20000 + c);
        const QByteArray ref = "R" + QByteArray::number(500000 + c);
        const QByteArray when = QString("2026-11-%1 %2:%3:00")
                                    .arg(1 + c / 100, 2, 10, QChar('0'))
                                    .arg(6 + c % 100 / 10, 2, 10, QChar('0'))
                                    .arg(c % 10 * 5, 2, 10, QChar('0'))
                                    .toLatin1();
        InsertValues(bill, {ref, revenue, code, 100 + c % 37 * 10, when});
    }
    sqlite3_finalize(item);
    sqlite3_finalize(exam);
    sqlite3_finalize(bill);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

void buildServer() {
    auto srv = OpenBenchServer("package", 1, fill);
    SignInToBenchServer(srv, "DEFAULT");
}

// The window for the admission as the ledger sets it up, loaded; shown when asked.
frmPackageEntry& openWindow(bool shown) {
    frmPackageEntry::Unload();
    frmPackageEntry& w = frmPackageEntry::instance();
    w.IDNum(QStringLiteral("26001"));
    w.Gender = QStringLiteral("M");
    w.Room = QStringLiteral("301");
    w.HospNum = QStringLiteral("100001");
    w.AccountNum = QStringLiteral("100001");
    w.Form_Load();
    if (shown) {
        w.show();
        QApplication::processEvents();
    }
    return w;
}

// The code typed into the code box and Enter pressed there.
void typeCodeAndEnter(frmPackageEntry& w, const QString& code) {
    w.txtPackageCode->setText(code);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(w.txtPackageCode, &press);
}

double ToDouble(const QString& amount) { return QString(amount).remove(u',').toDouble(); }

// Fails the run when the search did not find what the server holds.
bool checkSearch(benchmark::State& state, frmPackageEntry& w) {
    if (FlexRows(w.grdDetails) - 1 != kItems || FlexRows(w.grdPackage) - 1 != kPackageCharges) {
        state.SkipWithError("the package or its charges were not loaded");
        return false;
    }
    int marked = 0;
    for (int r = 1; r < FlexRows(w.grdDetails); ++r) marked += FlexText(w.grdDetails, r, PackageColumn::Mark) == QLatin1String("*");
    state.counters["marked"] = marked;
    state.counters["notCharged"] = ToDouble(w.txtNotCharged->text());
    return true;
}

void BM_PackageSearch(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    frmPackageEntry& w = openWindow(shown);
    frmHelpSearch::instance().isSelectOk = state.range(1) != 0;
    for (auto _ : state) {
        typeCodeAndEnter(w, QStringLiteral("PKB"));
        if (shown) QApplication::processEvents();
    }
    checkSearch(state, w);
    frmPackageEntry::Unload();
    frmHelpSearch::instance().isSelectOk = false;
}

// A found package with "Load All " pressed: 600 charges in the package, 1,400 beside it.
frmPackageEntry& loadedWindow(benchmark::State& state) {
    frmPackageEntry& w = openWindow(false);
    typeCodeAndEnter(w, QStringLiteral("PKB"));
    checkSearch(state, w);
    w.Command1_Click();
    return w;
}

void doubleClick(QTableWidget* grid, int row) {
    grid->setCurrentCell(row - 1, PackageChargeColumn::Description);
    emit grid->cellDoubleClicked(row - 1, PackageChargeColumn::Description);
}

// One move timed per run: a charge of the middle of the source grid double-clicked; the
// target grid's last row, the moved charge, is sent back untimed.
void measureMove(benchmark::State& state, bool drop) {
    frmPackageEntry& w = loadedWindow(state);
    QTableWidget* source = drop ? w.grdPackage : w.MSHFlexGrid1;
    QTableWidget* target = drop ? w.MSHFlexGrid1 : w.grdPackage;
    const int row = (FlexRows(source) - 1) / 2;
    for (auto _ : state) {
        doubleClick(source, row);
        state.PauseTiming();
        doubleClick(target, FlexRows(target) - 1);
        state.ResumeTiming();
    }
    state.counters["actual"] = FlexRows(w.grdPackage) - 1;
    state.counters["other"] = FlexRows(w.MSHFlexGrid1) - 1;
    frmPackageEntry::Unload();
}

void BM_PackageDrop(benchmark::State& state) { measureMove(state, true); }

void BM_PackageReturn(benchmark::State& state) { measureMove(state, false); }

void BM_PackageLoadAll(benchmark::State& state) {
    frmPackageEntry& w = openWindow(false);
    typeCodeAndEnter(w, QStringLiteral("PKB"));
    for (auto _ : state) w.Command1_Click();
    state.counters["other"] = FlexRows(w.MSHFlexGrid1) - 1;
    frmPackageEntry::Unload();
}

BENCHMARK(BM_PackageSearch)->ArgNames({"shown", "groupFirst"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PackageDrop)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PackageReturn)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_PackageLoadAll)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        setUi(std::make_unique<BenchUi>());
        buildServer();
    });
}
