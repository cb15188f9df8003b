// Measures what one account's windows and statement cost as the hospital's ledger grows: the
// same admission (30 lines: charges, two doctors' fees, payments, a discount and their mirror
// lines) in a ledger of 1,000 lines and in one of 300,000 lines over 10,000 admissions (one in
// ten an out-patient visit, its lines in the out-patient table). Each figure should stay the
// same from the small ledger to the large one.
//   FeeLoad      the partition windows' load of the doctors' fees;
//   LedgerLoad   the ledger window's loads of the account (its bill and its paying accounts);
//   PartitionedLedgerLoad  the same on a partitioned bill;
//   Statement    the statement's three queries (lines with running balance, the hospital bill
//                and the doctors' fees);
//   and the receivable reports asked for one HMO (or its business class) and the day of its
//   discharge: receivables by class, HMO receivables, the summary of unpaid bills, the
//   patient's confinement balances, the open items and the out-patients' account status.
#include "platform/db/embedded/EmbeddedServer.h"

#include "BenchMain.h"
#include "BenchServer.h"
#include <benchmark/benchmark.h>
#include <map>
#include <sqlite3.h>

using namespace ar;

namespace {

constexpr int kLinesPerAdmission = 30;

std::map<int, std::shared_ptr<EmbeddedServer>>& servers() {
    static std::map<int, std::shared_ptr<EmbeddedServer>> s;
    return s;
}

// The copies of the ledgers that hold a partitioned bill.
std::map<int, std::shared_ptr<EmbeddedServer>>& partitionedServers() {
    static std::map<int, std::shared_ptr<EmbeddedServer>> s;
    return s;
}

void fill(const std::shared_ptr<EmbeddedServer>& srv, int lines) {
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    bench::AddLedgerCodes(*srv);
    // The measured admission's and visit's accounts are HMOs of one business class; every other
    // admission is its patient's own account.
    srv->Execute("INSERT INTO Build_File..tbCoBusinessClass (Code, BusinessClass) VALUES ('HMO', 'HEALTH MAINTENANCE ORGANIZATIONS')");
    srv->Execute("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, BusinessClassID) VALUES ('100000', 'MEDICARD', 'H', 'HMO')");
    srv->Execute("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class, BusinessClassID) VALUES ('100001', 'MAXICARE', 'H', 'HMO')");
    sqlite3_stmt* master = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES (?, ?, 'I', ?, "
                          "'2026-11-01 08:00:00.000', '2026-11-05 10:00:00.000')", -1, &master, nullptr);
    sqlite3_stmt* patient = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate, RoomID) VALUES (?, ?, ?, "
                          "'2026-11-01 08:00:00.000', '2026-11-05 10:00:00.000', '301')", -1, &patient, nullptr);
    sqlite3_stmt* admissionLine = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &admissionLine, nullptr);
    sqlite3_stmt* visitMaster = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES (?, ?, 'O', ?, "
                          "'2026-11-05 08:00:00.000', '2026-11-05 10:00:00.000')", -1, &visitMaster, nullptr);
    sqlite3_stmt* visit = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES (?, ?, ?, "
                          "'2026-11-05 08:00:00.000', '2026-11-05 10:00:00.000')", -1, &visit, nullptr);
    sqlite3_stmt* visitLine = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillOPDailyOut (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &visitLine, nullptr);
    // One admission's lines: charges, two doctors' fees, a payment of the bill and of a fee
    // with their mirror lines, a discount.
    struct Kind { const char* revenue; const char* item; const char* drcr; };
    const Kind kinds[] = {{"LB", "LBO01", "D"}, {"XR", "XR002", "D"}, {"PH", "PH001", "D"}, {"RM", "301", "D"}, {"MD", "D001", "D"},
                          {"LB", "LBO02", "D"}, {"MD", "D002", "D"}, {"PY", "", "C"},       {"AI", "", "C"},    {"FP", "D001", "C"},
                          {"AI", "D001", "C"},  {"DR", "", "C"},     {"PH", "PH002", "D"}, {"XR", "XR001", "D"}, {"LB", "LBO03", "D"}};
    const int admissions = lines / kLinesPerAdmission;
    for (int a = 0; a < admissions; ++a) {
        const QByteArray id = QByteArray::number(2600000 + a);
        const QByteArray hosp = QByteArray::number(100000 + a);
        const bool outPatient = a % 10 == 1;
        for (sqlite3_stmt* st : {outPatient ? visitMaster : master, outPatient ? visit : patient}) {
            sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, hosp.constData(), -1, SQLITE_TRANSIENT);
            bench::StepAndReset(st);
        }
        sqlite3_stmt* const line = outPatient ? visitLine : admissionLine;
        for (int k = 0; k < kLinesPerAdmission; ++k) {
            const Kind& kind = kinds[k % 15];
            const QByteArray ref = "OR" + QByteArray::number(a * 2 + k / 15);
            const QByteArray date = "2026-11-0" + QByteArray::number(1 + k % 5) + " 10:00:00.000";
            sqlite3_bind_text(line, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 3, ref.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 4, kind.revenue, -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 5, kind.item, -1, SQLITE_STATIC);
            sqlite3_bind_double(line, 6, 100.0 + (a * 7 + k * 13) % 900);
            sqlite3_bind_text(line, 7, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 8, kind.drcr, -1, SQLITE_STATIC);
            sqlite3_bind_text(line, 9, hosp.constData(), -1, SQLITE_TRANSIENT);
            bench::StepAndReset(line);
        }
    }
    for (sqlite3_stmt* st : {master, patient, admissionLine, visitMaster, visit, visitLine}) sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
}

std::shared_ptr<EmbeddedServer> buildServer(int lines) {
    return bench::OpenBenchServer(QStringLiteral("ledgerscale%1").arg(lines), 1, [lines](const std::shared_ptr<EmbeddedServer>& srv) { fill(srv, lines); });
}

EmbeddedServer& server(int lines) {
    auto& s = servers()[lines];
    if (!s) s = buildServer(lines);
    return *s;
}

// The admission measured: the first of the ledger.
const QString kAdmission = QStringLiteral("'2600000'");

void runOn(benchmark::State& state, EmbeddedServer& srv, const QStringList& statements) {
    long long rows = 0;
    for (auto _ : state)
        for (const QString& sql : statements) rows += srv.Execute(sql).RecordCount();
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void run(benchmark::State& state, const QStringList& statements) { runOn(state, server(int(state.range(0))), statements); }

void BM_FeeLoad(benchmark::State& state) { run(state, {"Billing..sp_BILLING_LoadProfessionalFees " + kAdmission}); }

void BM_LedgerLoad(benchmark::State& state) {
    run(state, {"Billing..sp_VELK_LoadConfinementBill " + kAdmission, "Billing..sp_VELK_LoadMultipleCompanies_Ver2 " + kAdmission});
}

// The same loads on a partitioned bill (the third admission, shared with MAXICARE for a whole
// amount), whose paying accounts read the stored partition as the share rule reads it. The
// partition is written into a copy of the ledger of its own, so that the benchmarks after
// this one read the ledger as it was made.
void BM_PartitionedLedgerLoad(benchmark::State& state) {
    const int lines = int(state.range(0));
    auto& srv = partitionedServers()[lines];
    if (!srv) {
        srv = buildServer(lines);
        srv->Execute("INSERT INTO Billing..tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, Account1Amount) "
                     "VALUES ('2600002', '100002', '100001', 0, 2000)");
    }
    runOn(state, *srv, {"Billing..sp_VELK_LoadConfinementBill '2600002'", "Billing..sp_VELK_LoadMultipleCompanies_Ver2 '2600002'"});
}

void BM_Statement(benchmark::State& state) {
    run(state, {"Billing..sp_VELK_RepSOALines " + kAdmission + ", 1", "Billing..sp_VELK_RepCertHospitalBill " + kAdmission,
                "Billing..sp_VELK_RepCertMedicalFee " + kAdmission});
}

// The reports asked for the measured admission's HMO (100000), the visit's (100001, the second
// of the ledger) or their business class, and the day both were discharged.
void BM_ReceivablesByClass(benchmark::State& state) {
    run(state, {"Billing..sp_Velk_RepReceivableDetailByClass '11/05/2026', '11/05/2026', 'HMO'"});
}

void BM_HMOReceivables(benchmark::State& state) {
    run(state, {"Billing..sp_VELK_RepHMOReceivables '11/05/2026', '11/05/2026', '100000', 0, ''"});
}

void BM_UnpaidBills(benchmark::State& state) {
    run(state, {"Billing..sp_Velk_RepUnpaidBills '100000', 'A'", "SELECT * FROM Billing..tbVelkUnpaidBills"});
}

void BM_ConfinementBalances(benchmark::State& state) { run(state, {"Billing..sp_VELK_RepConfinementBalances '100000', '', 'FALSE'"}); }

void BM_OpenItems(benchmark::State& state) { run(state, {"Billing..sp_VELK_RepOpenItems '100000', 'A', 0.12, 0.05"}); }

void BM_OPDAccountStatus(benchmark::State& state) {
    run(state, {"Billing..sp_Velk_RepOPDAccountStatus '11/05/2026', '11/05/2026', '100001'"});
}

// The aging of accounts as of the day of discharge, for the measured admission's HMO and for
// every account (nearly the whole ledger); the unpaid bills of that day, the HMO's and per
// company.
void BM_AgingOfAccounts(benchmark::State& state) {
    run(state, {"Billing..sp_VELK_RepAgingOfAccounts '11/05/2026', '11/05/2026 23:59:59', '100000', 0"});
}

void BM_AgingOfEveryAccount(benchmark::State& state) {
    run(state, {"Billing..sp_VELK_RepAgingOfAccounts '11/05/2026', '11/05/2026 23:59:59', '', 1"});
}

void BM_UnpaidBillsByPeriod(benchmark::State& state) {
    run(state, {"Billing..sp_VELK_RepUnpaidBillsByPeriod '11/05/2026', '11/05/2026', '100000', 0"});
}

void BM_UnpaidBillsPerCompany(benchmark::State& state) {
    run(state, {"Billing..sp_VELK_RepUnpaidBillsByPeriod '11/05/2026', '11/05/2026', '', 2"});
}

BENCHMARK(BM_FeeLoad)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LedgerLoad)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartitionedLedgerLoad)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statement)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceivablesByClass)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HMOReceivables)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpaidBills)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConfinementBalances)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenItems)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OPDAccountStatus)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgingOfAccounts)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgingOfEveryAccount)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpaidBillsByPeriod)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpaidBillsPerCompany)->Arg(1000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {}, [] {
        servers().clear();
        partitionedServers().clear();
    });
}
