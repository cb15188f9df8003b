// What posting a ledger line costs: a line written as the windows write one, through the
// server (translation, binding, the line's kind worked out as it is written), and re-coded
// (its revenue code changed, so that its kind changes with it); each beside the same
// statement written for SQLite and run on the server's handle. On a data folder, as the
// program runs: each save of a hundred lines is written to the disk when it commits.
#include "platform/db/embedded/EmbeddedServer.h"
#include "BenchMain.h"
#include "BenchServer.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;

namespace {

const char* const kCodes[] = {"PY", "CD", "LB", "MD", "RV", "WT", "AF", "66"};
const char* const kSides[] = {"C", "C", "D", "D", "D", "C", "D", "C"};

// A ledger line as the windows post one: the i-th of a batch of charges and payments.
QString postLine(qint64 i) {
    const int k = int(i % 8);
    return QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                          "VALUES ('%1', '%2', 'OR%3', '%4', '', %5, '12/01/2026', '%6')")
        .arg(700000 + i % 5000)
        .arg(300000 + i % 5000)
        .arg(i)
        .arg(QLatin1String(kCodes[k]))
        .arg(100 + i % 97)
        .arg(QLatin1String(kSides[k]));
}

// The lines the re-coding benches change, LineID 1 onwards, posted when the data folder is
// made: those benches then find them when they run alone, not only after the posting ones.
constexpr qint64 kRecodedLines = 20000;

EmbeddedServer& server() {
    static std::shared_ptr<EmbeddedServer> s = bench::OpenBenchServer("posting", 2, [](const std::shared_ptr<EmbeddedServer>& srv) {
        srv->BeginTrans();
        for (qint64 i = 0; i < kRecodedLines; ++i) srv->Execute(postLine(1000000 + i));
        srv->CommitTrans();
    });
    return *s;
}

// Lines are posted in saves of a hundred, as a batch of charges is: the server's own
// transaction, or SQLite's for the bare statements.
struct Saves {
    bool bare = false;
    int inSave = 0;
    void line() {
        if (inSave == 0) {
            if (bare) sqlite3_exec(server().Handle(), "BEGIN", nullptr, nullptr, nullptr);
            else server().BeginTrans();
        }
        if (++inSave == 100) end();
    }
    void end() {
        if (inSave > 0) {
            if (bare) sqlite3_exec(server().Handle(), "COMMIT", nullptr, nullptr, nullptr);
            else server().CommitTrans();
        }
        inSave = 0;
    }
};

void BM_PostLine_Translated(benchmark::State& state) {
    Saves saves;
    int i = 0;
    for (auto _ : state) {
        saves.line();
        server().Execute(postLine(i));
        ++i;
    }
    saves.end();
}

void BM_PostLine_Direct(benchmark::State& state) {
    sqlite3* h = server().Handle();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                          "VALUES (?, ?, ?, ?, '', ?, '2026-12-01 00:00:00.000', ?)", -1, &st, nullptr);
    Saves saves{true};
    int i = 0;
    for (auto _ : state) {
        saves.line();
        const int k = i % 8;
        const QByteArray id = QByteArray::number(700000 + i % 5000), hosp = QByteArray::number(300000 + i % 5000), ref = "OR" + QByteArray::number(i);
        sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, ref.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 4, kCodes[k], -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 5, 100 + i % 97);
        sqlite3_bind_text(st, 6, kSides[k], -1, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
        ++i;
    }
    saves.end();
    sqlite3_finalize(st);
}

void BM_RecodeLine_Translated(benchmark::State& state) {
    const qint64 n = kRecodedLines;
    Saves saves;
    int i = 0;
    for (auto _ : state) {
        saves.line();
        server().Execute(QStringLiteral("UPDATE Billing..tbBillDailyBill SET RevenueID = '%1' WHERE LineID = %2").arg(QLatin1String(kCodes[i % 8])).arg(1 + (i * 7919LL) % n));
        ++i;
    }
    saves.end();
}

void BM_RecodeLine_Direct(benchmark::State& state) {
    const qint64 n = kRecodedLines;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(server().Handle(), "UPDATE Billing.tbBillDailyBill SET RevenueID = ? WHERE LineID = ?", -1, &st, nullptr);
    Saves saves{true};
    int i = 0;
    for (auto _ : state) {
        saves.line();
        sqlite3_bind_text(st, 1, kCodes[i % 8], -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, 1 + (i * 7919LL) % n);
        sqlite3_step(st);
        sqlite3_reset(st);
        ++i;
    }
    saves.end();
    sqlite3_finalize(st);
}

}  // namespace

BENCHMARK(BM_PostLine_Translated)->Iterations(20000);
BENCHMARK(BM_PostLine_Direct)->Iterations(20000);
BENCHMARK(BM_RecodeLine_Translated)->Iterations(20000);
BENCHMARK(BM_RecodeLine_Direct)->Iterations(20000);

int main(int argc, char** argv) { return ar::bench::RunBenchmarks(argc, argv, [] { server(); }); }
