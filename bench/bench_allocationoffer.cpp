// Measures what the allocation offers a paying account, on a ledger of 300,000 lines over
// 10,000 admissions (30 lines each: charges, two doctors' fees, payments, a discount). One
// admission in four is partitioned between the company CO0001 and the patient, the patient
// carrying all of D002's fee and part of D001's (the partition window's fee moves); every
// partitioned admission is on CO0001's invoice INV0001 (2,500 admissions).
//   AllocationOffer  what the allocation window reads when it opens on one admission for the
//                    company's receipt: the paying accounts' shares, the account's parts
//                    (bill, fees, each doctor) and the fee lines;
//   BatchOffer       the batch over the company's invoice: each patient's bill and doctors as
//                    the company owes them, all at once;
//   BatchCheck       the batch save's check of every row: the company's parts of each
//                    admission of the batch, all at once;
//   BatchBare        the floor under both: the invoice's admissions' lines read once and
//                    summed by admission and doctor in a bare SQLite query, what the rows
//                    themselves cost.
#include "platform/db/embedded/EmbeddedServer.h"

#include "BenchMain.h"
#include "DirectQuery.h"
#include "BenchServer.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;

namespace {

constexpr int kLines = 300000;
constexpr int kLinesPerAdmission = 30;

std::shared_ptr<EmbeddedServer>& server() {
    static std::shared_ptr<EmbeddedServer> s;
    return s;
}

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    sqlite3* h = srv->Handle();
    bench::ExecDirect(h, "BEGIN");
    bench::AddLedgerCodes(*srv);
    srv->Execute("INSERT INTO Build_File..tbCoCompany (AccountNum, Company, Class) VALUES ('CO0001', 'PASIG GLASS WORKS INC.', 'C')");
    srv->Execute("INSERT INTO Billing..tbVelkInvoiceMaster (InvoiceNumber, InvoiceDate, AccountNum, Status) VALUES "
                 "('INV0001', '11/06/2026', 'CO0001', 'A')");
    sqlite3_stmt* master = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, PatientType, AccountNum, AdmDate, DcrDate) VALUES (?, ?, 'I', ?, "
                          "'2026-11-01 08:00:00.000', '2026-11-05 10:00:00.000')", -1, &master, nullptr);
    sqlite3_stmt* patient = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES (?, ?, ?, "
                          "'2026-11-01 08:00:00.000', '2026-11-05 10:00:00.000')", -1, &patient, nullptr);
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, AccountNum) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1, &line, nullptr);
    sqlite3_stmt* partition = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkMultipleCompanyMaster (IDNum, PrimaryAccount, Account1, PrimaryAccountAmount, "
                          "Account1Amount, HospBillPrimary, HospBill1, ProfFeePrimary, ProfFee1) VALUES (?, 'CO0001', ?, 4000, 1000, "
                          "3000, 500, 1000, 500)", -1, &partition, nullptr);
    sqlite3_stmt* move = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkProfFeeTransfer (IDNum, ItemID, ToAccount, FromAccount, Amount, UserID, TransDate) "
                          "VALUES (?, ?, ?, 'CO0001', ?, 'BENCH', '2026-11-05 12:00:00.000')", -1, &move, nullptr);
    sqlite3_stmt* invoice = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkInvoiceDetail (InvoiceNumber, IDNum, AccountNum, Amount) VALUES ('INV0001', ?, 'CO0001', 4000)",
                       -1, &invoice, nullptr);
    struct Kind { const char* revenue; const char* item; const char* drcr; };
    const Kind kinds[] = {{"LB", "LBO01", "D"}, {"XR", "XR002", "D"}, {"PH", "PH001", "D"}, {"RM", "301", "D"}, {"MD", "D001", "D"},
                          {"LB", "LBO02", "D"}, {"MD", "D002", "D"}, {"PY", "", "C"},       {"AI", "", "C"},    {"FP", "D001", "P"},
                          {"AI", "D001", "C"},  {"DR", "", "C"},     {"PH", "PH002", "D"}, {"XR", "XR001", "D"}, {"LB", "LBO03", "D"}};
    for (int a = 0; a < kLines / kLinesPerAdmission; ++a) {
        const QByteArray id = QByteArray::number(2600000 + a);
        const QByteArray hosp = QByteArray::number(100000 + a);
        const bool partitioned = a % 4 == 0;
        const QByteArray account = partitioned ? QByteArray("CO0001") : hosp;
        bench::InsertValues(master, {id, hosp, account});
        bench::InsertValues(patient, {id, hosp, account});
        for (int k = 0; k < kLinesPerAdmission; ++k) {
            const Kind& kind = kinds[k % 15];
            // The receipts are the company's on a partitioned admission.
            const bool credit = kind.drcr[0] != 'D';
            bench::InsertValues(line, {id, hosp, QByteArray("OR" + QByteArray::number(a * 2 + k / 15)), kind.revenue, kind.item,
                                       100.0 + (a * 7 + k * 13) % 900,
                                       QByteArray("2026-11-0" + QByteArray::number(1 + k % 5) + " 10:00:00.000"), kind.drcr,
                                       credit ? account : QByteArray()});
        }
        if (!partitioned) continue;
        bench::InsertValues(partition, {id, hosp});
        bench::InsertValues(move, {id, "D002", hosp, 300.0});
        bench::InsertValues(move, {id, "D001", hosp, 200.0});
        bench::InsertValues(invoice, {id});
    }
    for (sqlite3_stmt* st : {master, patient, line, partition, move, invoice}) sqlite3_finalize(st);
    bench::ExecDirect(h, "COMMIT");
    bench::ExecDirect(h, "ANALYZE");
}

std::shared_ptr<EmbeddedServer> buildServer() {
    bench::BareHandle() = bench::OpenBareCopy("allocationoffer", 1, fill);
    return bench::OpenBenchServer("allocationoffer", 1, fill);
}

EmbeddedServer& offerServer() {
    if (!server()) server() = buildServer();
    return *server();
}

// The admission measured: partitioned, in the middle of the ledger.
const QString kAdmission = QStringLiteral("'2605000'");

void run(benchmark::State& state, const QStringList& statements) {
    EmbeddedServer& srv = offerServer();
    long long rows = 0;
    for (auto _ : state)
        for (const QString& sql : statements) rows += srv.Execute(sql).RecordCount();
    state.counters["rows"] = double(rows) / double(state.iterations());
}

void BM_AllocationOffer(benchmark::State& state) {
    run(state, {"Billing..sp_VELK_LoadMultipleCompanies_Ver2 " + kAdmission,
                "Billing..sp_VELK_LoadAccountShareParts " + kAdmission + ", 'CO0001', 'OR10000'",
                "Billing..sp_VELK_LoadProfFees " + kAdmission + ", 'CO0001'"});
}

void BM_BatchOffer(benchmark::State& state) {
    run(state, {"Billing..VELK_DumpBatchInvoicePayment 'INV0001', 'CO0001', 'BENCH'",
                "SELECT Count(*) FROM Billing..tbVelkBatchDoctorWork WHERE UserID = 'BENCH'"});
}

void BM_BatchCheck(benchmark::State& state) {
    offerServer().Execute("Billing..VELK_DumpBatchInvoicePayment 'INV0001', 'CO0001', 'BENCH'");
    run(state, {"Billing..sp_VELK_LoadBatchShareParts 'BENCH', 'CO0001'"});
}

// The invoice's admissions' lines summed by admission and doctor; written for SQLite with
// "Billing." where the server's statement names "Billing..".
const char* const kBatchLines =
    "SELECT l.IDNum, l.ItemID, Sum(CASE WHEN l.DrCr = 'D' THEN l.Amount ELSE -l.Amount END) AS Net, "
    "Sum(CASE WHEN l.AccountNum IS NULL THEN 0 ELSE l.Amount END) AS OfAccounts "
    "FROM Billing.tbVelkInvoiceDetail d JOIN Billing.tbBillDailyBill l ON l.IDNum = d.IDNum "
    "WHERE d.InvoiceNumber = 'INV0001' AND d.AccountNum = 'CO0001' GROUP BY l.IDNum, l.ItemID ORDER BY l.IDNum, l.ItemID";

// The bare query answers what the server answers to the same statement, checked once before
// the timing.
void compareWithBare() {
    const QString sql = QString::fromLatin1(kBatchLines).replace(QStringLiteral("Billing."), QStringLiteral("Billing.."));
    bench::RequireSameAnswer(QStringLiteral("the batch's lines through the server against the bare query"), offerServer().Execute(sql),
                             bench::BareHandle(), kBatchLines);
}

void BM_BatchBare(benchmark::State& state) {
    sqlite3* h = bench::BareHandle();
    const QByteArray sql = kBatchLines;
    int rows = 0;
    for (auto _ : state) rows = bench::runDirect(h, sql);
    state.counters["rows"] = rows;
}

BENCHMARK(BM_AllocationOffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchOffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchBare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        offerServer();
        compareWithBare();
    }, [] { server().reset(); });
}
