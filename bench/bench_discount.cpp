// Measures the discount window's Compute per item over one admission of a 120-day stay with
// 3,000 charge lines (room accommodation every day, laboratory, medicines, supplies and
// doctors' fees, each line its own item), under a type with preset rates, a per-item rate
// and a room-accommodation rule, with the discount range on: the rate table, the insert,
// the per-item search, the per-line look-ups, and the grid filled.
#include "discounts/frmDiscountComputation.h"
#include "lookups/FlexGrid.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>

#include "BenchMain.h"
#include "BenchServer.h"
#include <benchmark/benchmark.h>

using namespace ar;

namespace {

// The first kDays lines are the daily room lines and the other 2,880 are spread over the same
// days, so each day carries 25 lines.
constexpr int kLines = 3000;
constexpr int kDays = 120;

// Goes through Execute with T-SQL names (Build_File..tbCoRoom), so the rows pass through the
// server's own translation. The codes tie the rows together: 'EM' the discount type, '301' the
// room and '26001' the admission, and BM_ComputePerItem asks for the same ones.
void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    srv->Execute("INSERT INTO Build_File..tbCoDiscountType (DiscountCode, DiscountName) VALUES ('EM', 'EMPLOYEE')");
    srv->Execute("INSERT INTO Build_File..tbCoRoom (RoomID, RoomRate, RoomClassID) VALUES ('301', 2500, 'C')");
    srv->Execute("INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate, issemiPrivate, "
                 "NoofDays, BeyondDiscount) VALUES ('EM', 'RA', 20, 'Y', 20, 1, 30, 50)");
    const char* revenues[] = {"RA", "LB", "PH", "CS", "MD"};
    for (const char* r : revenues) {
        srv->Execute(QString("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName) VALUES ('%1', 'DEPT %1')").arg(r));
        // RA already has its rate row from above, with the room columns filled, and a second one
        // would give the type two rates for it. The QString makes this a comparison of text and
        // not of pointers.
        if (QString(r) != "RA")
            srv->Execute(QString("INSERT INTO Build_File..tbCoDiscountRates (DiscountType, RevenueID, Rate, isNetOfPHIC, SpecialRate) "
                                 "VALUES ('EM', '%1', 10, 'N', 25)").arg(r));
    }
    srv->Execute("INSERT INTO Build_File..tbCoDiscount_PerItem (DiscountCode, RevenueID, ExamID, Rate) VALUES ('EM', 'LB', 'LB0001', 30)");
    srv->Execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, BirthDate) VALUES ('100001', 'DELA CRUZ', 'JUAN', '01/01/1950')");
    srv->Execute("INSERT INTO Patient_Data..tbPatient (IDNum, HospNum, AdmDate, AccountNum, RoomID) VALUES ('26001', '100001', '01/01/2026', '100001', '301')");
    // One transaction around all the ledger lines spares a commit for each insert.
    srv->BeginTrans();
    for (int i = 0; i < kLines; ++i) {
        const QString revenue = i < kDays ? "RA" : revenues[1 + i % 4];
        const QString item = revenue == "RA" ? QString("301") : QString("%1%2").arg(revenue).arg(i, 4, 10, QChar('0'));
        // The remainder brings the dates back to the first day after every 120 lines, so they run
        // from 01/01/2026 to 04/30/2026.
        const QString date = QDate(2026, 1, 1).addDays(i % kDays).toString("MM/dd/yyyy") + " 10:00";
        srv->Execute(QString("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RevenueID, ItemID, Quantity, Amount, TransDate, DrCr) "
                             "VALUES ('26001', '100001', '%1', '%2', 1, %3, '%4', '%5')")
                         .arg(revenue, item)
                         .arg(100 + i % 97)
                         .arg(date, revenue == "MD" ? "P" : "D"));
    }
    // A credit dated the day after the last charge line, so it shares its date with none of them.
    srv->Execute("INSERT INTO Billing..tbBillDailyBill (IDNum, RevenueID, ItemID, Amount, TransDate, DrCr) VALUES ('26001', 'MC', 'RA', 5000, '05/01/2026', 'C')");
    srv->CommitTrans();
}

// The user object must exist before SignIn is called on it, and SignIn needs the opened server's
// connection string.
void buildServer() {
    auto srv = bench::OpenBenchServer("discount", 1, fill);
    adoptConnection(srv);
    gCurrentUser = std::make_shared<clsCurrentUser>();
    gCurrentUser->SignIn("BENCH", "pw", srv->ConnectionString());
    gClientName = "QTN";
    gIsAllowDiscountRange = true;
}

// Opening the window and choosing the type stay outside the timed loop. The combo box is set by
// position, while ComputeDiscount is given the code 'EM', so the two must go on meaning the same
// type.
void BM_ComputePerItem(benchmark::State& state) {
    frmDiscountComputation& w = frmDiscountComputation::instance();
    w.IDNum = "26001";
    w.HospNum = "100001";
    w.RoomNo = "301";
    w.Account = "100001";
    w.Form_Load();
    w.cmbDiscount->setCurrentIndex(1);
    w.chkPerItem->setChecked(true);
    for (auto _ : state) {
        // The grid is set up anew in each pass, so its cost is part of the figure.
        w.SetupDiscountGrid();
        w.ComputeDiscount("EM", 0.05);
    }
    // Read before Unload, while the window still has its grid; it gives the rows left by the last
    // pass.
    state.counters["rows"] = FlexRows(w.grdSeniorDiscount);
    frmDiscountComputation::Unload();
}

BENCHMARK(BM_ComputePerItem)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        buildServer();
    });
}
