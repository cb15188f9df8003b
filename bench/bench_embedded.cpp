// Measures what the T-SQL translation costs on the embedded server: each statement as
// the system sends it, through Connection::Execute (tokenizing, translating, binding,
// reading into a Recordset), against the same statement written for SQLite and run on a
// plain SQLite connection of its own (nothing of the server on it), its rows read into the
// same QVariant form. Each on a data folder (memory:0), as the program runs, and in memory
// (memory:1), where no page is read from the folder's files: the engine alone.
#include "platform/db/embedded/EmbeddedServer.h"
#include <QCoreApplication>
#include "DirectQuery.h"
#include "BenchMain.h"
#include "BenchServer.h"
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace ar;

namespace {

constexpr int kRows = 200000;

void fill(const std::shared_ptr<EmbeddedServer>& srv) {
    if (srv->columns("Billing", "tbVelkMaster").isEmpty())
        srv->RunScript("Billing", "CREATE TABLE tbVelkMaster (IDNum varchar(15) NOT NULL PRIMARY KEY, HospNum varchar(10), "
                                  "AccountNum varchar(20), CreditLimit money, AdmDate datetime)");
    if (srv->columns("Patient_Data", "tbMaster").isEmpty())
        srv->RunScript("Patient_Data", "CREATE TABLE tbMaster (HospNum varchar(10) NOT NULL PRIMARY KEY, LastName varchar(50), "
                                       "FirstName varchar(50), MiddleName varchar(50), BirthDate datetime)");
    srv->RunScript("Patient_Data", "CREATE INDEX ixBenchLastName ON tbMaster (LastName)");
    static const char* last[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "DELA CRUZ", "AQUINO"};
    sqlite3* h = srv->Handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* m = nullptr;
    sqlite3_stmt* v = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate) VALUES (?, ?, ?, ?, ?)", -1, &m, nullptr);
    sqlite3_prepare_v2(h, "INSERT INTO Billing.tbVelkMaster (IDNum, HospNum, AccountNum, CreditLimit, AdmDate) VALUES (?, ?, ?, ?, ?)", -1, &v, nullptr);
    for (int i = 0; i < kRows; ++i) {
        const QByteArray hosp = QByteArray::number(100000 + i);
        const QByteArray name = QByteArray(last[i % 10]) + QByteArray::number(i / 10);
        const QByteArray idnum = QByteArray::number(500000 + i);
        sqlite3_bind_text(m, 1, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m, 3, "JUAN", -1, SQLITE_STATIC);
        sqlite3_bind_text(m, 4, "P", -1, SQLITE_STATIC);
        sqlite3_bind_text(m, 5, "1980-01-01 00:00:00.000", -1, SQLITE_STATIC);
        sqlite3_step(m);
        sqlite3_reset(m);
        sqlite3_bind_text(v, 1, idnum.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(v, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(v, 3, "PERSONAL", -1, SQLITE_STATIC);
        sqlite3_bind_double(v, 4, 1000 + i % 97);
        sqlite3_bind_text(v, 5, "2026-11-01 08:00:00.000", -1, SQLITE_STATIC);
        sqlite3_step(v);
        sqlite3_reset(v);
    }
    sqlite3_finalize(m);
    sqlite3_finalize(v);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

// The server of the case running: on a data folder (argument 0), as the program runs, or in
// memory (argument 1), the engine alone.
int gStorage = 0;

// The plain SQLite side of the case running: on the folder's plain twin, or that read into memory.
sqlite3*& bare() {
    static sqlite3* h[2] = {nullptr, nullptr};
    return h[gStorage];
}

EmbeddedServer& server() {
    static std::shared_ptr<EmbeddedServer> s[2];
    auto& srv = s[gStorage];
    if (srv) return *srv;
    srv = bench::OpenBenchServer("embedded", 1, fill, gStorage ? bench::Storage::Memory : bench::Storage::Folder);
    const QString kept = bench::BenchKeptFolder("embedded", 1, fill);
    bare() = gStorage ? bench::OpenBareConnectionInMemory(kept) : bench::OpenBareConnection(kept);
    // A routine defined so is the connection's own, not the folder's.
    srv->DefineRoutine("Billing", R"(
        CREATE PROCEDURE sp_BenchLoadAdmission @IDNum varchar(15) AS
        SELECT v.IDNum, v.HospNum, m.LastName, m.FirstName, v.CreditLimit, v.AdmDate
          FROM Billing..tbVelkMaster v INNER JOIN Patient_Data..tbMaster m ON m.HospNum = v.HospNum
         WHERE v.IDNum = @IDNum)");
    return *srv;
}

int runDirect(const QByteArray& sql) { return ar::bench::runDirect(bare(), sql); }

// The statements of each pair: through the server, and written for SQLite; the i-th of a run.
qint64 rowOf(int i) { return 500000 + (i * 7919LL) % kRows; }
const char* kPrefixes[] = {"SANTOS12", "REYES4", "CRUZ77", "GARCIA9", "TORRES31"};

QString keyedTranslated(int i) { return QStringLiteral("Select * From Billing..tbVelkMaster Where IDNum = '%1'").arg(rowOf(i)); }
QByteArray keyedDirect(int i) { return QStringLiteral("SELECT * FROM Billing.tbVelkMaster WHERE IDNum = '%1'").arg(rowOf(i)).toUtf8(); }

QString likeTranslated(int i) {
    return QStringLiteral("Select HospNum, LastName, FirstName From Patient_Data..tbMaster Where LastName Like '%1%' Order By LastName")
        .arg(kPrefixes[i % 5]);
}
// The same search written for SQLite with the same plan (a range on the indexed column).
QByteArray likeDirect(int i) {
    const QString p = kPrefixes[i % 5];
    QString upper = p.toLower();
    upper.back() = QChar(upper.back().unicode() + 1);
    return QStringLiteral("SELECT HospNum, LastName, FirstName FROM Patient_Data.tbMaster WHERE LastName LIKE '%1%' "
                          "AND LastName >= '%1' AND LastName < '%2' ORDER BY LastName").arg(p, upper).toUtf8();
}
// As a plain LIKE, which SQLite cannot serve from a case-insensitive index: a full scan.
QByteArray likePlainDirect(int i) {
    return QStringLiteral("SELECT HospNum, LastName, FirstName FROM Patient_Data.tbMaster WHERE LastName LIKE '%1%' ORDER BY LastName")
        .arg(kPrefixes[i % 5]).toUtf8();
}

QString callTranslated(int i) { return QStringLiteral("Billing..sp_BenchLoadAdmission '%1'").arg(rowOf(i)); }
QByteArray callDirect(int i) {
    return QStringLiteral("SELECT v.IDNum, v.HospNum, m.LastName, m.FirstName, v.CreditLimit, v.AdmDate FROM Billing.tbVelkMaster v "
                          "INNER JOIN Patient_Data.tbMaster m ON m.HospNum = v.HospNum WHERE v.IDNum = '%1'").arg(rowOf(i)).toUtf8();
}

void measureTranslated(benchmark::State& state, QString (*statement)(int)) {
    gStorage = int(state.range(0));
    int i = 0;
    for (auto _ : state) {
        Recordset rs = server().Execute(statement(i++));
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
void measureDirect(benchmark::State& state, QByteArray (*statement)(int)) {
    gStorage = int(state.range(0));
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(runDirect(statement(i++)));
}

void BM_KeyedSelect_Translated(benchmark::State& state) { measureTranslated(state, keyedTranslated); }
void BM_KeyedSelect_Direct(benchmark::State& state) { measureDirect(state, keyedDirect); }
void BM_LikePrefix_Translated(benchmark::State& state) { measureTranslated(state, likeTranslated); }
void BM_LikePrefix_Direct(benchmark::State& state) { measureDirect(state, likeDirect); }
void BM_LikePrefix_DirectPlainLike(benchmark::State& state) { measureDirect(state, likePlainDirect); }
void BM_ProcedureCall_Translated(benchmark::State& state) { measureTranslated(state, callTranslated); }
void BM_ProcedureCall_Direct(benchmark::State& state) { measureDirect(state, callDirect); }

// Each pair's two statements answer alike, on both servers, for the first statements of a
// run, checked before anything is measured.
void compareSides() {
    const struct {
        const char* name;
        QString (*translated)(int);
        QByteArray (*direct)(int);
    } pairs[] = {{"KeyedSelect", keyedTranslated, keyedDirect},
                 {"LikePrefix", likeTranslated, likeDirect},
                 {"LikePrefix plain", likeTranslated, likePlainDirect},
                 {"ProcedureCall", callTranslated, callDirect}};
    for (gStorage = 0; gStorage < 2; ++gStorage)
        for (const auto& pair : pairs)
            for (int i = 0; i < 5; ++i)
                ar::bench::RequireSameAnswer(QStringLiteral("%1 (%2)").arg(QLatin1String(pair.name)).arg(i),
                                             ar::bench::recordsetRows(server().Execute(pair.translated(i))),
                                             ar::bench::readDirect(bare(), pair.direct(i)));
    gStorage = 0;
}

BENCHMARK(BM_KeyedSelect_Translated)->ArgName("memory")->Arg(0)->Arg(1);
BENCHMARK(BM_KeyedSelect_Direct)->ArgName("memory")->Arg(0)->Arg(1);
BENCHMARK(BM_LikePrefix_Translated)->ArgName("memory")->Arg(0)->Arg(1);
BENCHMARK(BM_LikePrefix_Direct)->ArgName("memory")->Arg(0)->Arg(1);
BENCHMARK(BM_LikePrefix_DirectPlainLike)->ArgName("memory")->Arg(0)->Arg(1);
BENCHMARK(BM_ProcedureCall_Translated)->ArgName("memory")->Arg(0)->Arg(1);
BENCHMARK(BM_ProcedureCall_Direct)->ArgName("memory")->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
    return ar::bench::RunBenchmarks(argc, argv, [] {
        for (gStorage = 0; gStorage < 2; ++gStorage) server();  // the data made outside the timings
        compareSides();
    });
}
