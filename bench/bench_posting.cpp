// What posting a ledger line costs: a line written as the windows write one, through the
// server (translation, binding, the line's kind worked out as it is written, its bill's change
// number moved), and re-coded (its revenue code changed to another than the one it holds, so
// that the line is written again and its kind worked out again); each beside the same rows
// written by statements made for SQLite: the line, its kind by the same rule, its bill's
// number moved once per save, in a save begun as the server begins one. The bare statements
// run on a plain SQLite connection on a copy of the data folder's plain twin of their own (its
// text columns declared as plain SQLite declares them), with nothing of the server on it: no
// function, collation nor trigger of its own. On a data folder,
// as the program runs: each save of a hundred lines is written to the disk when it commits.
// Before the measures, both sides post and re-code the same few lines and must leave the same
// rows: the lines, their kinds and their bills' numbers.
#include "platform/db/embedded/EmbeddedServer.h"
#include "BenchMain.h"
#include "BenchServer.h"
#include "DirectQuery.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <vector>

using namespace ar;

namespace {

const char* const kCodes[] = {"PY", "CD", "LB", "MD", "RV", "WT", "AF", "66"};
const char* const kSides[] = {"C", "C", "D", "D", "D", "C", "D", "C"};
constexpr int kCodeCount = 8;

// The first admission of the lines posted (5,000 bills); the lines posted to compare the two
// sides go to bills of their own.
constexpr int kBills = 700000;
constexpr int kComparedBills = 690000;

// A ledger line as the windows post one: the i-th of a batch of charges and payments.
QString postLine(qint64 i, int bills = kBills) {
    const int k = int(i % kCodeCount);
    return QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                          "VALUES ('%1', '%2', 'OR%3', '%4', '', %5, '12/01/2026', '%6')")
        .arg(bills + i % 5000)
        .arg(300000 + i % 5000)
        .arg(i)
        .arg(QLatin1String(kCodes[k]))
        .arg(100 + i % 97)
        .arg(QLatin1String(kSides[k]));
}

// The lines the re-coding benches change, LineID 1 onwards, posted when the data folder is
// made: those benches then find them when they run alone, not only after the posting ones.
constexpr qint64 kRecodedLines = 20000;

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    srv->BeginTrans();
    for (qint64 i = 0; i < kRecodedLines; ++i) srv->Execute(postLine(1000000 + i));
    srv->CommitTrans();
}

EmbeddedServer& server() {
    static std::shared_ptr<EmbeddedServer> s = bench::OpenBenchServer("posting", 2, fill);
    return *s;
}

// The bare side's connection: a plain one on a copy of its own, the line and bill-number
// tables without triggers (the bare statements write what they would).
sqlite3*& bareHandle() {
    static sqlite3* h = nullptr;
    return h;
}
sqlite3* bare() {
    if (!bareHandle())
        bareHandle() = bench::OpenPlainCopy("posting", 2, fill, {"Billing.tbBillDailyBill", "Billing.tbVelkBillVersion"});
    return bareHandle();
}

void step(sqlite3_stmt* st) {
    if (sqlite3_step(st) != SQLITE_DONE) bench::Failed(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st))));
    sqlite3_reset(st);
}

sqlite3_stmt* prepare(sqlite3* h, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK) bench::Failed(QString::fromUtf8(sqlite3_errmsg(h)) + "\n" + sql);
    return st;
}

// One side of the comparison: what it takes to post a line, re-code one and save.
class Side {
public:
    virtual ~Side() = default;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void post(qint64 i, int bills) = 0;
    virtual void recode(qint64 line, const char* code) = 0;
    // Every row of a statement written for SQLite, read where this side writes.
    virtual bench::Rows read(const QByteArray& sql) = 0;
};

class EngineSide : public Side {
public:
    void begin() override { server().BeginTrans(); }
    void commit() override { server().CommitTrans(); }
    void post(qint64 i, int bills) override { server().Execute(postLine(i, bills)); }
    void recode(qint64 line, const char* code) override {
        server().Execute(QStringLiteral("UPDATE Billing..tbBillDailyBill SET RevenueID = '%1' WHERE LineID = %2").arg(QLatin1String(code)).arg(line));
    }
    bench::Rows read(const QByteArray& sql) override { return bench::readDirect(server().Handle(), sql); }
};

// The line, its kind by the rule (the code's row of kinds, the revenue file's group) and its
// bill's change number, moved once per save, as bare statements.
class BareSide : public Side {
public:
    BareSide() {
        sqlite3* h = bare();
        m_insert = prepare(h, "INSERT INTO Billing.tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr) "
                              "VALUES (?, ?, ?, ?, '', ?, '2026-12-01 00:00:00.000', ?)");
        m_recode = prepare(h, "UPDATE Billing.tbBillDailyBill SET RevenueID = ? WHERE LineID = ? RETURNING IDNum");
        m_kind = prepare(h,
                         "UPDATE Billing.tbBillDailyBill SET LineKindNo = CASE "
                         "WHEN (SELECT CreditKind FROM Billing.tbVelkRevenueKind k WHERE k.RevenueID = tbBillDailyBill.RevenueID) = 15 THEN 15 "
                         "WHEN LGRP = 'F' OR (SELECT c.LGRP FROM Build_File.tbCoRevenueCode c WHERE c.RevenueID = tbBillDailyBill.RevenueID) = 'F' "
                         "THEN CASE WHEN DrCr = 'C' THEN 12 ELSE 5 END "
                         "WHEN DrCr = 'D' THEN IfNull((SELECT DebitKind FROM Billing.tbVelkRevenueKind k WHERE k.RevenueID = tbBillDailyBill.RevenueID), 1) "
                         "WHEN DrCr = 'C' THEN IfNull((SELECT CreditKind FROM Billing.tbVelkRevenueKind k WHERE k.RevenueID = tbBillDailyBill.RevenueID), 10) "
                         "WHEN DrCr = 'P' THEN IfNull((SELECT PaymentKind FROM Billing.tbVelkRevenueKind k WHERE k.RevenueID = tbBillDailyBill.RevenueID), "
                         "CASE WHEN ItemID <> '' THEN 12 ELSE 10 END) ELSE 0 END WHERE LineID = ?");
        m_version = prepare(h,
                            "INSERT INTO Billing.tbVelkBillVersion (IDNum, Version, TranStamp) VALUES (?, 1, ?) "
                            "ON CONFLICT (IDNum) DO UPDATE SET Version = Version + 1, TranStamp = excluded.TranStamp "
                            "WHERE TranStamp IS NOT excluded.TranStamp");
    }
    ~BareSide() override {
        for (sqlite3_stmt* st : {m_insert, m_recode, m_kind, m_version}) sqlite3_finalize(st);
    }
    void begin() override {
        ++m_save;
        // As the server begins a save: with the write lock taken at once.
        bench::ExecDirect(bare(), "BEGIN IMMEDIATE");
    }
    void commit() override { bench::ExecDirect(bare(), "COMMIT"); }
    void post(qint64 i, int bills) override {
        const int k = int(i % kCodeCount);
        const QByteArray id = QByteArray::number(bills + i % 5000), hosp = QByteArray::number(300000 + i % 5000), ref = "OR" + QByteArray::number(i);
        sqlite3_bind_text(m_insert, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m_insert, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m_insert, 3, ref.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m_insert, 4, kCodes[k], -1, SQLITE_STATIC);
        sqlite3_bind_double(m_insert, 5, 100 + i % 97);
        sqlite3_bind_text(m_insert, 6, kSides[k], -1, SQLITE_STATIC);
        step(m_insert);
        written(sqlite3_last_insert_rowid(bare()), id);
    }
    void recode(qint64 line, const char* code) override {
        sqlite3_bind_text(m_recode, 1, code, -1, SQLITE_STATIC);
        sqlite3_bind_int64(m_recode, 2, line);
        if (sqlite3_step(m_recode) != SQLITE_ROW) bench::Failed(QString::fromUtf8(sqlite3_errmsg(bare())));
        const QByteArray bill(reinterpret_cast<const char*>(sqlite3_column_text(m_recode, 0)));
        sqlite3_reset(m_recode);
        written(line, bill);
    }
    bench::Rows read(const QByteArray& sql) override { return bench::readDirect(bare(), sql); }

private:
    void written(qint64 lineId, const QByteArray& bill) {
        sqlite3_bind_int64(m_kind, 1, lineId);
        step(m_kind);
        sqlite3_bind_text(m_version, 1, bill.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(m_version, 2, m_save);
        step(m_version);
    }
    sqlite3_stmt* m_insert = nullptr;
    sqlite3_stmt* m_recode = nullptr;
    sqlite3_stmt* m_kind = nullptr;
    sqlite3_stmt* m_version = nullptr;
    qint64 m_save = 0;  // the bare saves' stand-in for the transaction's number
};

// Lines are posted in saves of a hundred, as a batch of charges is.
struct Saves {
    Side& side;
    int inSave = 0;
    void line() {
        if (inSave == 0) side.begin();
        if (++inSave == 100) end();
    }
    void end() {
        if (inSave > 0) side.commit();
        inSave = 0;
    }
};

// The codes the lines LineID 1 to `count` hold, read back where the side writes.
std::vector<int> storedCodes(Side& side, qint64 count) {
    std::vector<int> codes(size_t(count + 1), -1);
    for (const auto& row : side.read("SELECT LineID, RevenueID FROM Billing.tbBillDailyBill WHERE LineID <= " + QByteArray::number(count))) {
        const qint64 line = row.value(0).toLongLong();
        for (int k = 0; k < kCodeCount; ++k)
            if (row.value(1).toString() == QLatin1String(kCodes[k])) codes[size_t(line)] = k;
    }
    for (qint64 line = 1; line <= count; ++line)
        if (codes[size_t(line)] < 0) bench::Failed(QStringLiteral("line %1 holds no code the bench re-codes from").arg(line));
    return codes;
}

// A code other than the one stored: the i-th re-code moves it on by 1 to 7 places.
int otherCode(int stored, qint64 i) { return (stored + 1 + int(i % (kCodeCount - 1))) % kCodeCount; }

// The re-codes of the lines 1 to kRecodedLines, in an order that spreads them over the table;
// each sets another code than the one stored, which is read back before and checked after.
void measureRecodes(benchmark::State& state, Side& side) {
    const qint64 n = kRecodedLines;
    std::vector<int> codes = storedCodes(side, n);
    Saves saves{side};
    qint64 i = 0;
    for (auto _ : state) {
        saves.line();
        const qint64 line = 1 + (i * 7919LL) % n;
        const int code = otherCode(codes[size_t(line)], i);
        side.recode(line, kCodes[code]);
        codes[size_t(line)] = code;
        ++i;
    }
    saves.end();
    if (storedCodes(side, n) != codes) bench::Failed(QStringLiteral("a re-coded line does not hold the code it was given"));
}

void measurePosts(benchmark::State& state, Side& side) {
    Saves saves{side};
    qint64 i = 0;
    for (auto _ : state) {
        saves.line();
        side.post(i, kBills);
        ++i;
    }
    saves.end();
}

void BM_PostLine_Translated(benchmark::State& state) {
    EngineSide side;
    measurePosts(state, side);
}

void BM_PostLine_Direct(benchmark::State& state) {
    BareSide side;
    measurePosts(state, side);
}

void BM_RecodeLine_Translated(benchmark::State& state) {
    EngineSide side;
    measureRecodes(state, side);
}

void BM_RecodeLine_Direct(benchmark::State& state) {
    BareSide side;
    measureRecodes(state, side);
}

// Both sides post the same sixteen lines to bills of their own in one save, then re-code
// half of them in another; the lines (with their kinds) and the bills' numbers must be the
// same on both.
void compareSides() {
    const QByteArray lines = "SELECT LineID, IDNum, HospNum, RefNum, RevenueID, ItemID, Amount, TransDate, DrCr, LineKindNo "
                             "FROM Billing.tbBillDailyBill WHERE IDNum >= '" + QByteArray::number(kComparedBills) + "' AND IDNum < '" +
                             QByteArray::number(kComparedBills + 5000) + "' ORDER BY LineID";
    const QByteArray versions = "SELECT IDNum, Version FROM Billing.tbVelkBillVersion WHERE IDNum >= '" + QByteArray::number(kComparedBills) +
                                "' AND IDNum < '" + QByteArray::number(kComparedBills + 5000) + "' ORDER BY IDNum";
    EngineSide engine;
    BareSide bareSide;
    for (Side* side : {static_cast<Side*>(&engine), static_cast<Side*>(&bareSide)}) {
        side->begin();
        for (qint64 i = 0; i < 16; ++i) side->post(i, kComparedBills);
        side->commit();
        const bench::Rows posted = side->read(lines);
        side->begin();
        for (qint64 r = 0; r < posted.size(); r += 2) {
            int stored = 0;
            while (stored < kCodeCount - 1 && posted[r].value(4).toString() != QLatin1String(kCodes[stored])) ++stored;
            side->recode(posted[r].value(0).toLongLong(), kCodes[otherCode(stored, r)]);
        }
        side->commit();
    }
    bench::RequireSameAnswer(QStringLiteral("the posted and re-coded lines"), engine.read(lines), bareSide.read(lines));
    bench::RequireSameAnswer(QStringLiteral("the bills' change numbers"), engine.read(versions), bareSide.read(versions));
}

}  // namespace

BENCHMARK(BM_PostLine_Translated)->Iterations(20000);
BENCHMARK(BM_PostLine_Direct)->Iterations(20000);
BENCHMARK(BM_RecodeLine_Translated)->Iterations(20000);
BENCHMARK(BM_RecodeLine_Direct)->Iterations(20000);

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] { compareSides(); }, [] { sqlite3_close_v2(std::exchange(bareHandle(), nullptr)); });
}
