// Measures the interest dialogue over 5,000 patients with their own (personal) accounts, one
// admission each discharged over 2026, three charge lines and a part payment each:
//   Charges   the unpaid bills of "PERSONAL" for the first quarter set aside on the
//             server, the interest window built, and grdCharges laid out and filled.
#include "billing/frmInterest.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/ui/Ui.h"
#include "shell/Globals.h"
#include "shell/ModAccounts.h"
#include "shell/ctlGrid.h"

#include <QApplication>

#include "BenchMain.h"
#include "BenchServer.h"
#include "BenchUi.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;
using namespace ar::bench;

namespace {

// Ids are built by adding 1 to 5,000 to a base: hospital numbers run from 100001 to 105000 and
// admissions from 400001 to 405000.
constexpr int kPatients = 5000;

// The static pointer shares ownership of the server, which keeps it open until the program ends.
std::shared_ptr<EmbeddedServer>& server() {
    static std::shared_ptr<EmbeddedServer> s;
    return s;
}

// Writes straight to the SQLite handle, so the statements are in SQLite's own dialect with names
// such as Billing.tbVelkMaster. Each recursive query counts from 1 upwards and makes one row per
// number, all inside one transaction.
void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    const std::string n = std::to_string(kPatients);
    ExecDirect(h, "BEGIN");
    ExecDirect(h, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ") "
              "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) "
              "SELECT printf('%06d', 100000 + i), 'LAST' || (i % 997), 'FIRST' || (i % 113), 'M' FROM n");
    // AccountNum repeats the hospital number, which makes the account the patient's own.
    // Discharges fall at 9:00 on day i % 365 after January 1: patient 1 leaves on January 2,
    // patient 365 on January 1. That puts 1,259 of the 5,000 in January to March.
    ExecDirect(h, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ") "
              "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, DcrDate) "
              "SELECT CAST(400000 + i AS TEXT), printf('%06d', 100000 + i), 'I', printf('%06d', 100000 + i), "
              "strftime('%Y-%m-%d %H:%M:%S', '2026-01-01', '+' || (i % 365) || ' days', '+9 hours') || '.000' FROM n");
    ExecDirect(h, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kPatients * 4) + ") "
              "INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount, TransDate, DrCr, CutOffDate) "
              "SELECT CAST(400000 + (i % " + n + ") + 1 AS TEXT), CASE WHEN i % 4 = 0 THEN 'PY' ELSE 'B5' END, "
              "CASE WHEN i % 4 = 0 THEN 150 ELSE 300 + i % 89 END, '2026-01-01 00:00:00.000', CASE WHEN i % 4 = 0 THEN 'C' ELSE 'D' END, "
              "'2026-01-01 00:00:00.000' FROM n");
    ExecDirect(h, "COMMIT");
    // Run after the commit, so that the query planner's statistics describe the filled tables.
    ExecDirect(h, "ANALYZE");
}

void buildServer() {
    auto srv = bench::OpenBenchServer("interest", 1, fill);
    adoptConnection(srv);
    gCurrentUser = std::make_shared<clsCurrentUser>();
    gCurrentUser->SignIn("BENCH", "pw", srv->ConnectionString());
    server() = srv;
}

// Each pass sets the bills aside again and builds a new window, so making and destroying the
// window are timed too. The grid is laid out before it is filled.
void BM_Charges(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        SQLConnection()->Execute(InsertUnpaidBillsStatement("PERSONAL", "BENCH", "01/01/2026", "03/31/2026"));
        frmInterest window;
        window.Interest(2);
        window.InitializeGrid();
        window.LoadInterest();
        // Two of the grid's rows are not counted as patients. The figure is kept outside the loop
        // because the window is gone when the pass ends.
        rows = window.grdCharges->Rows() - 2;
    }
    state.counters["patients"] = rows;
}

BENCHMARK(BM_Charges)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        // The bench's Ui is put in place first, so the connection and sign-in already run under
        // it.
        setUi(std::make_unique<ar::bench::BenchUi>());
        buildServer();
    });
}
