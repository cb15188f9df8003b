// What posting a ledger line costs: a line written as the windows write one, through the
// server (translation, binding, the line's kind worked out as it is written, its bill's change
// number moved), and re-coded (its revenue code changed, so that its kind changes with it);
// each beside the same rows written by statements made for SQLite on the server's handle: the
// line, its kind by the same rule, its bill's number moved once per save. On a data folder,
// as the program runs: each save of a hundred lines is written to the disk when it commits.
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
    qint64 save = 0;  // the bare saves' stand-in for the transaction's number
    void line() {
        if (inSave == 0) {
            ++save;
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

// The rows a written line brings besides itself, as bare statements: its kind by the rule
// (the code's row of kinds, the revenue file's group) and its bill's change number, moved
// once per save.
struct BareFollowers {
    sqlite3_stmt* kind = nullptr;
    sqlite3_stmt* version = nullptr;
    BareFollowers() {
        sqlite3* h = server().Handle();
        sqlite3_prepare_v2(h,
                           "UPDATE Billing.tbBillDailyBill SET LineKindNo = CASE "
                           "WHEN (SELECT CreditKind FROM Billing.tbVelkRevenueKind k WHERE k.RevenueID = tbBillDailyBill.RevenueID) = 15 THEN 15 "
                           "WHEN LGRP = 'F' OR (SELECT c.LGRP FROM Build_File.tbCoRevenueCode c WHERE c.RevenueID = tbBillDailyBill.RevenueID) = 'F' "
                           "THEN CASE WHEN DrCr = 'C' THEN 12 ELSE 5 END "
                           "WHEN DrCr = 'D' THEN IfNull((SELECT DebitKind FROM Billing.tbVelkRevenueKind k WHERE k.RevenueID = tbBillDailyBill.RevenueID), 1) "
                           "WHEN DrCr = 'C' THEN IfNull((SELECT CreditKind FROM Billing.tbVelkRevenueKind k WHERE k.RevenueID = tbBillDailyBill.RevenueID), 10) "
                           "WHEN DrCr = 'P' THEN IfNull((SELECT PaymentKind FROM Billing.tbVelkRevenueKind k WHERE k.RevenueID = tbBillDailyBill.RevenueID), "
                           "CASE WHEN ItemID <> '' THEN 12 ELSE 10 END) ELSE 0 END WHERE LineID = ?",
                           -1, &kind, nullptr);
        sqlite3_prepare_v2(h,
                           "INSERT INTO Billing.tbVelkBillVersion (IDNum, Version, TranStamp) VALUES (?, 1, ?) "
                           "ON CONFLICT (IDNum) DO UPDATE SET Version = Version + 1, TranStamp = excluded.TranStamp "
                           "WHERE TranStamp IS NOT excluded.TranStamp",
                           -1, &version, nullptr);
        if (!kind || !version) bench::Failed(QString::fromUtf8(sqlite3_errmsg(h)));
    }
    ~BareFollowers() {
        sqlite3_finalize(kind);
        sqlite3_finalize(version);
    }
    void written(qint64 lineId, const QByteArray& bill, qint64 save) {
        sqlite3_bind_int64(kind, 1, lineId);
        step(kind);
        sqlite3_bind_text(version, 1, bill.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(version, 2, save);
        step(version);
    }
    static void step(sqlite3_stmt* st) {
        if (sqlite3_step(st) != SQLITE_DONE) bench::Failed(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st))));
        sqlite3_reset(st);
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
    BareFollowers followers;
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
        BareFollowers::step(st);
        followers.written(sqlite3_last_insert_rowid(h), id, saves.save);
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
    sqlite3_prepare_v2(server().Handle(), "UPDATE Billing.tbBillDailyBill SET RevenueID = ? WHERE LineID = ? RETURNING IDNum", -1, &st, nullptr);
    Saves saves{true};
    BareFollowers followers;
    int i = 0;
    for (auto _ : state) {
        saves.line();
        const qint64 line = 1 + (i * 7919LL) % n;
        sqlite3_bind_text(st, 1, kCodes[i % 8], -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, line);
        if (sqlite3_step(st) != SQLITE_ROW) bench::Failed(QString::fromUtf8(sqlite3_errmsg(server().Handle())));
        const QByteArray bill(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_reset(st);
        followers.written(line, bill, saves.save);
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
