// Measures the collection reports of one day's official receipts as the hospital's ledger
// grows: fifty receipts a day, each paying the hospital bill or a doctor's fee of one
// admission (its lines in the ledger and its allocation rows, as the allocation saves them),
// in a ledger of 1,000 lines and in one of 300,000 lines over 10,000 admissions. Each
// figure should stay the same from the small ledger to the large one.
//   Receipts             the receipts report, one row per receipt (what each paid on bills
//                        and fees, and what is left of it);
//   ReceiptLines         the same report, one row per payment line;
//   UnallocatedReceipts  the receipts with something left to allocate;
//   AccountPayments      the allocated payments of the day (AR collection).
#include "platform/db/embedded/EmbeddedServer.h"

#include "BenchMain.h"
#include "BenchServer.h"
#include <QDate>
#include <benchmark/benchmark.h>
#include <map>
#include <sqlite3.h>

using namespace ar;

namespace {

constexpr int kLinesPerAdmission = 30;
constexpr int kReceiptsPerDay = 50;
const QDate kFirstDay(2026, 1, 1);

std::map<int, std::shared_ptr<EmbeddedServer>>& servers() {
    static std::map<int, std::shared_ptr<EmbeddedServer>> s;
    return s;
}

void bindText(sqlite3_stmt* st, int column, const QByteArray& text) {
    sqlite3_bind_text(st, column, text.constData(), -1, SQLITE_TRANSIENT);
}

void fill(const std::shared_ptr<EmbeddedServer>& srv, int lines) {
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    bench::AddLedgerCodes(*srv);
    srv->Execute("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class) VALUES ('HMO001', 'MEDIPLUS HMO', 'H')");
    srv->Execute("INSERT INTO Billing..tbCashCollector (CollectorID, Name, Status) VALUES ('AR01', 'RODEL ANDAYA', 'Y')");
    sqlite3_stmt* master = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES (?, ?, 'I', 'HMO001', "
                          "'2026-01-01 08:00:00.000', '2026-01-05 10:00:00.000')", -1, &master, nullptr);
    sqlite3_stmt* patient = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES (?, 'DELA CRUZ', ?)", -1, &patient, nullptr);
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'HMO001')", -1, &line, nullptr);
    sqlite3_stmt* allocation = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVELKAllocatedCharges (PatientType, IDNum, HospNum, TransCode, Amount, DrCr, BillType, PayeeCode, "
                          "RefNum, AccountNum, TransDate) VALUES ('I', ?, ?, ?, ?, ?, ?, ?, ?, 'HMO001', ?)", -1, &allocation, nullptr);
    sqlite3_stmt* receipt = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbCashORMaster (RefNum, TransDate, AccountNum, CollectorID, CheckNum, Amount) "
                          "VALUES (?, ?, 'HMO001', 'AR01', 'MBT-1', ?)", -1, &receipt, nullptr);
    // One admission's lines: charges, two doctors' fees, and the two receipts' payments of the
    // bill and of a fee. The receipts leave 500.00 each unallocated.
    struct Kind { const char* revenue; const char* item; const char* drcr; };
    const Kind kinds[] = {{"LB", "LBO01", "D"}, {"XR", "XR002", "D"}, {"PH", "PH001", "D"}, {"RM", "301", "D"}, {"MD", "D001", "D"},
                          {"LB", "LBO02", "D"}, {"MD", "D002", "D"}, {"PY", "", "C"},       {"XR", "XR003", "D"}, {"FP", "D001", "P"},
                          {"PH", "PH003", "D"}, {"DR", "", "C"},     {"PH", "PH002", "D"}, {"XR", "XR001", "D"}, {"LB", "LBO03", "D"}};
    const int admissions = lines / kLinesPerAdmission;
    for (int a = 0; a < admissions; ++a) {
        const QByteArray id = QByteArray::number(2600000 + a);
        const QByteArray hosp = QByteArray::number(100000 + a);
        bindText(master, 1, id);
        bindText(master, 2, hosp);
        bench::StepAndReset(master);
        bindText(patient, 1, hosp);
        bindText(patient, 2, "PATIENT " + id);
        bench::StepAndReset(patient);
        double paid[2] = {0, 0};
        for (int k = 0; k < kLinesPerAdmission; ++k) {
            const Kind& kind = kinds[k % 15];
            const int r = a * 2 + k / 15;
            const bool payment = QByteArray(kind.revenue) == "PY" || QByteArray(kind.revenue) == "FP";
            const QByteArray ref = payment ? "OR" + QByteArray::number(r) : "CS" + QByteArray::number(r);
            const QByteArray date = kFirstDay.addDays(r / kReceiptsPerDay).toString("yyyy-MM-dd").toLatin1() + " 10:00:00.000";
            const double amount = 100.0 + (a * 7 + k * 13) % 900;
            bindText(line, 1, id);
            bindText(line, 2, hosp);
            bindText(line, 3, ref);
            sqlite3_bind_text(line, 4, kind.revenue, -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 5, kind.item, -1, SQLITE_STATIC);
            sqlite3_bind_double(line, 6, amount);
            bindText(line, 7, date);
            sqlite3_bind_text(line, 8, kind.drcr, -1, SQLITE_STATIC);
            bench::StepAndReset(line);
            if (!payment) continue;
            paid[k / 15] += amount;
            // The allocation row beside the line, and the mirror of a fee payment.
            for (const bool mirror : {false, true}) {
                if (mirror && QByteArray(kind.revenue) != "FP") continue;
                if (mirror) sqlite3_bind_null(allocation, 1);
                else bindText(allocation, 1, id);
                bindText(allocation, 2, hosp);
                sqlite3_bind_text(allocation, 3, mirror ? "AI" : kind.revenue, -1, SQLITE_STATIC);
                sqlite3_bind_double(allocation, 4, amount);
                sqlite3_bind_text(allocation, 5, kind.drcr, -1, SQLITE_STATIC);
                sqlite3_bind_text(allocation, 6, QByteArray(kind.revenue) == "FP" ? "P" : "H", -1, SQLITE_STATIC);
                sqlite3_bind_text(allocation, 7, kind.item, -1, SQLITE_STATIC);
                bindText(allocation, 8, ref);
                bindText(allocation, 9, date);
                bench::StepAndReset(allocation);
            }
        }
        for (int half = 0; half < 2; ++half) {
            const int r = a * 2 + half;
            bindText(receipt, 1, "OR" + QByteArray::number(r));
            bindText(receipt, 2, kFirstDay.addDays(r / kReceiptsPerDay).toString("yyyy-MM-dd").toLatin1() + " 09:00:00.000");
            sqlite3_bind_double(receipt, 3, paid[half] + 500);
            bench::StepAndReset(receipt);
        }
    }
    for (sqlite3_stmt* st : {master, patient, line, allocation, receipt}) sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
}

std::shared_ptr<EmbeddedServer> buildServer(int lines) {
    return bench::OpenBenchServer(QStringLiteral("receiptreports%1").arg(lines), 1, [lines](const std::shared_ptr<EmbeddedServer>& srv) { fill(srv, lines); });
}

EmbeddedServer& server(int lines) {
    auto& s = servers()[lines];
    if (!s) s = buildServer(lines);
    return *s;
}

// The day measured: the first, with a full day's receipts in either ledger.
const QString kDay = QStringLiteral("'01/01/2026', '01/01/2026'");

void run(benchmark::State& state, const QString& sql) {
    EmbeddedServer& srv = server(int(state.range(0)));
    long long rows = 0;
    for (auto _ : state) rows += srv.Execute(sql).RecordCount();
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_Receipts(benchmark::State& state) { run(state, "Billing..sp_VELK_RepReceipts " + kDay + ", '', 0"); }
void BM_ReceiptLines(benchmark::State& state) { run(state, "Billing..sp_VELK_RepReceipts " + kDay + ", '', 1"); }
void BM_UnallocatedReceipts(benchmark::State& state) { run(state, "Billing..sp_VELK_RepUnallocatedReceipts " + kDay + ", ''"); }
void BM_AccountPayments(benchmark::State& state) { run(state, "Billing..sp_VELK_RepAccountPayments " + kDay + ", '', 2"); }

BENCHMARK(BM_Receipts)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceiptLines)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnallocatedReceipts)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccountPayments)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {}, [] { servers().clear(); });
}
