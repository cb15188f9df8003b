// Measures the sign-in on data folders of the demo's size and with 1,000,000 and 3,000,000
// ledger lines (about a year's and half a year's postings of a large hospital), with the
// system's file cache warm and cold (each file of the folder dropped from the cache before
// every sign-in), and a wrong password, which opens the folder as well. The folders are made
// once under $AR_SIGNIN_FOLDERS (else /tmp/ar-signin-folders) and kept for later runs.
//   SignIn/<size>/<cache>         the sign-in dialog's work: the folder opened, the user read;
//   WrongPassword/<size>/cold     the same ending in "Invalid user ID or password.";
//   SaveDuringSignIn/<size>/cold  another copy's save (a ledger line) started as the sign-in
//                                 starts: SaveMs is its time to land, Landed 1 when it did
//                                 within the wait of 10 seconds;
//   BringUpToDate/1M              the first opening of the 1M folder as an older build left
//                                 it, with another copy opening it meanwhile (see below);
//   EmptyCall, LineByKey, AdmissionLines /<size>/call   small reads on the signed-in folder,
//                                 each a call of its own: a statement that reads no table,
//                                 one ledger line by its key, and the 20 lines of one
//                                 admission spread through the ledger;
//   the same /<size>/bare         the same answer written for SQLite, run on a plain SQLite
//                                 connection of its own (on the folder's plain twin).
#include "BenchMain.h"
#include "BenchServer.h"
#include "DirectQuery.h"
#include "platform/components/ConnectionPool.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/SqlFunctions.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>

using namespace ar;

namespace {

QString foldersRoot() {
    const QString set = qEnvironmentVariable("AR_SIGNIN_FOLDERS");
    return set.isEmpty() ? QStringLiteral("/tmp/ar-signin-folders") : set;
}

QString folderOf(int lines) { return QDir(foldersRoot()).filePath(lines == 0 ? QStringLiteral("demo") : QStringLiteral("lines%1").arg(lines)); }

const char* sizeName(int lines) { return lines == 0 ? "demo" : lines == 1000000 ? "1M" : "3M"; }

sqlite3* openRaw(const QString& file) {
    sqlite3* h = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    tsql::registerFunctions(h, [] { return QDateTime::currentDateTime(); });  // the server's collations
    return h;
}

void execOrDie(sqlite3* h, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(h, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        fprintf(stderr, "%s\n%s\n", error, sql);
        std::exit(1);
    }
}

// The admission whose 20 lines are spread through the ledger, one on each of 20 pages far apart.
const char* const kSpread = "299999";

// The demo folder, with `lines` ledger lines of admissions of 30 lines each added.
void makeFolder(int lines) {
    const QString folder = folderOf(lines);
    if (QFile::exists(QDir(folder).filePath("ready"))) return;
    QDir(folder).removeRecursively();
    QDir(folder + "-plain").removeRecursively();  // the bare side's twin of the folder made before
    fprintf(stderr, "making %s ...\n", qPrintable(folder));
    { EmbeddedServer made(folder, "Embedded=" + folder, true); }
    if (lines > 0) {
        sqlite3* h = openRaw(QDir(folder).filePath("Billing.db"));
        execOrDie(h, "BEGIN");
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO tbBillDailyBill (IDNum, HospNum, RefNum, RevenueID, ItemID, Quantity, Amount, UserID, TransDate, "
                              "DrCr, AccountNum) VALUES (?, ?, ?, ?, ?, 1, ?, 'CLERK', ?, ?, ?)", -1, &st, nullptr);
        static const char* const revenues[] = {"LB", "XR", "PH", "RM", "MD", "PY", "FP", "DR"};
        const QDateTime start(QDate(2025, 1, 1), QTime(8, 0));
        for (int i = 0; i < lines; ++i) {
            const int admission = i / 30;
            // Twenty lines, spread evenly through the ledger, are one admission's (kSpread).
            const bool spread = i % (lines / 20) == lines / 40;
            const QByteArray id = spread ? QByteArray(kSpread) : QByteArray::number(300000 + admission);
            const QByteArray hosp = QByteArray::number(500000 + admission / 2);
            const QByteArray ref = "OR" + QByteArray::number(i), item = "IT" + QByteArray::number(i % 977);
            const char* revenue = revenues[i % 8];
            const QByteArray when = start.addSecs(qint64(admission) * 1800 + (i % 30) * 60).toString("yyyy-MM-dd HH:mm:ss.zzz").toUtf8();
            sqlite3_bind_text(st, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, hosp.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 3, ref.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 4, revenue, -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 5, item.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(st, 6, double((i * 7919) % 500000) / 100.0);
            sqlite3_bind_text(st, 7, when.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 8, i % 8 >= 5 ? "C" : "D", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 9, admission % 10 == 0 ? "100001" : hosp.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        execOrDie(h, "COMMIT");
        sqlite3_close(h);
    }
    QFile ready(QDir(folder).filePath("ready"));
    ready.open(QIODevice::WriteOnly);
}

// Every file of the folder out of the system's file cache (they hold no unwritten page).
void dropFromCache(const QString& folder) {
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        const int fd = ::open(QDir(folder).filePath(name).toUtf8().constData(), O_RDONLY);
        if (fd < 0) continue;
        fdatasync(fd);
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

double signIn(const QString& folder, const QString& password, bool expectIn) {
    QElapsedTimer clock;
    clock.start();
    QString refusal;
    {
        clsCurrentUser user;
        refusal = user.SignIn("DEMO", password, folder);
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (refusal.isEmpty() != expectIn) {
        fprintf(stderr, "sign-in: %s\n", qPrintable(refusal));
        std::exit(1);
    }
    return seconds;
}

void BM_SignIn(benchmark::State& state, int lines, bool cold, bool rightPassword) {
    const QString folder = folderOf(lines);
    signIn(folder, "demo", true);  // the folder's files and the program's own are loaded once
    for (auto _ : state) {
        if (cold) dropFromCache(folder);
        state.SetIterationTime(signIn(folder, rightPassword ? "demo" : "wrong", rightPassword));
    }
}

void BM_SaveDuringSignIn(benchmark::State& state, int lines) {
    const QString folder = folderOf(lines);
    const QString billing = QDir(folder).filePath("Billing.db");
    double landed = 0, saveMs = 0;
    int saves = 0;
    for (auto _ : state) {
        dropFromCache(folder);
        std::atomic<bool> go{false};
        bool ok = false;
        double ms = 0;
        std::thread otherCopy([&] {
            sqlite3* h = openRaw(billing);
            sqlite3_busy_timeout(h, EmbeddedServer::kLockWaitMs);
            sqlite3_exec(h, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr);  // its own folder open already
            while (!go) std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the sign-in under way
            QElapsedTimer clock;
            clock.start();
            ok = sqlite3_exec(h, "BEGIN IMMEDIATE; INSERT INTO tbBillDailyBill (IDNum, RevenueID, DrCr, Amount) VALUES ('SAVED', 'LB', 'D', 1); "
                                 "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
            ms = double(clock.nsecsElapsed()) / 1e6;
            if (!ok) sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(h);
        });
        go = true;
        state.SetIterationTime(signIn(folder, "demo", true));
        otherCopy.join();
        landed += ok ? 1 : 0;
        saveMs += ms;
        ++saves;
    }
    sqlite3* h = openRaw(billing);
    execOrDie(h, "DELETE FROM tbBillDailyBill WHERE IDNum = 'SAVED'");
    sqlite3_close(h);
    state.counters["SaveMs"] = saveMs / std::max(saves, 1);
    state.counters["Landed"] = landed / std::max(saves, 1);
}

qint64 folderBytes(const QString& folder) {
    qint64 bytes = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList({"*.db"}, QDir::Files)) bytes += f.size();
    return bytes;
}

int freePages(const QString& file) {
    sqlite3* h = openRaw(file);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "PRAGMA freelist_count", -1, &st, nullptr);
    const int free = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(h);
    return free;
}

void copyFolder(const QString& from, const QString& to) {
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList({"*.db"}, QDir::Files)) QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
}

// The folder of `lines` as an older build left it: its line tables with a kind of each line
// kept in a column of their own, its rows in the first stored forms.
QString olderFolder(int lines) {
    const QString older = folderOf(lines) + "-older";
    if (QFile::exists(QDir(older).filePath("ready"))) return older;
    fprintf(stderr, "making %s ...\n", qPrintable(older));
    copyFolder(folderOf(lines), older);
    for (const QString& name : EmbeddedServer::databaseNames()) {
        sqlite3* h = openRaw(QDir(older).filePath(name + ".db"));
        if (name == QLatin1String("Billing")) {
            execOrDie(h, "ALTER TABLE tbBillDailyBill ADD COLUMN KindNo");
            execOrDie(h, "ALTER TABLE tbBillOPDailyOut ADD COLUMN KindNo");
            execOrDie(h, "PRAGMA application_id = 778");
            execOrDie(h, "VACUUM");
        }
        execOrDie(h, "PRAGMA user_version = 0");
        sqlite3_close(h);
    }
    QFile ready(QDir(older).filePath("ready"));
    ready.open(QIODevice::WriteOnly);
    return older;
}

// The first opening of an older folder brings it up to date; another copy opening it half a
// second later waits. Counters: the folder's size before and after (MB), Billing.db's free
// pages after, and the other copy's time to open (OtherMs) and whether it opened (OtherOpened).
void BM_BringUpToDate(benchmark::State& state, int lines) {
    const QString older = olderFolder(lines);
    const QString work = foldersRoot() + "/upgrading";
    double before = 0, after = 0, free = 0, otherMs = 0, otherOpened = 0;
    for (auto _ : state) {
        copyFolder(older, work);
        before = double(folderBytes(work)) / 1e6;
        std::atomic<bool> started{false};
        std::thread otherCopy([&] {
            while (!started) std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            QElapsedTimer clock;
            clock.start();
            try {
                EmbeddedServer other(work, "Embedded=" + work, false);
                otherOpened = 1;
            } catch (const std::exception& e) {
                fprintf(stderr, "the other copy: %s\n", e.what());
                otherOpened = 0;
            }
            otherMs = double(clock.nsecsElapsed()) / 1e6;
        });
        QElapsedTimer clock;
        clock.start();
        started = true;
        { EmbeddedServer upgrading(work, "Embedded=" + work, false); }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        otherCopy.join();
        after = double(folderBytes(work)) / 1e6;
        free = freePages(QDir(work).filePath("Billing.db"));
    }
    QDir(work).removeRecursively();
    state.counters["BeforeMB"] = before;
    state.counters["AfterMB"] = after;
    state.counters["FreePages"] = free;
    state.counters["OtherMs"] = otherMs;
    state.counters["OtherOpened"] = otherOpened;
}

// Small reads on a signed-in folder, as the windows make many, each a call of its own outside
// any save: what the call costs with the pages read by the calls before it at hand.
enum class Read { Empty, LineByKey, AdmissionLines };

// The statement of `read` as a window sends it, or written for SQLite (`bare`), the same answer.
QString readStatement(Read read, qint64 line, bool bare) {
    const QString table = bare ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing..tbBillDailyBill");
    switch (read) {
    case Read::Empty: return QStringLiteral("SELECT 1 AS One");
    case Read::LineByKey: return QStringLiteral("SELECT Amount, RevenueID FROM %1 WHERE LineID = %2").arg(table).arg(line);
    case Read::AdmissionLines:
        return QStringLiteral("SELECT LineID, RevenueID, Amount, TransDate FROM %1 WHERE IDNum = '%2'").arg(table, QLatin1String(kSpread));
    }
    return {};
}

// Through the program's connection (bare false), or on a plain SQLite connection of its own on
// the folder's plain twin (bare true); the rows each read must be the ones asked for.
void BM_Read(benchmark::State& state, int lines, Read read, bool bare) {
    const QString folder = folderOf(lines);
    ConnectionPtr db = openSharedConnection(clsCurrentUser::connectionStringFor(folder));
    sqlite3* handle = bench::OpenBareConnection(folder);
    const int wanted = read == Read::AdmissionLines ? 20 : 1;
    qint64 line = 1;
    // The two forms of the read answer alike, checked before the timing.
    const qint64 first = (line * 7919 + 13) % std::max(lines, 1) + 1;
    bench::RequireSameAnswer(QStringLiteral("the read through the connection against the bare one"),
                             bench::recordsetRows(db->Execute(readStatement(read, first, false))),
                             bench::readDirect(handle, readStatement(read, first, true).toUtf8()));
    for (auto _ : state) {
        line = (line * 7919 + 13) % std::max(lines, 1) + 1;
        const QString sql = readStatement(read, line, bare);
        const int rows = bare ? bench::runDirect(handle, sql.toUtf8()) : db->Execute(sql).RecordCount();
        if (rows != wanted) {
            state.SkipWithError(("the read found " + std::to_string(rows) + " rows: " + sql.toStdString()).c_str());
            break;
        }
    }
    sqlite3_close(handle);
}

}  // namespace

int main(int argc, char** argv) {
    return bench::RunBenchmarks(argc, argv, [] {
        QDir().mkpath(foldersRoot());
        for (const int lines : {0, 1000000, 3000000}) {
            makeFolder(lines);
            const std::string size = sizeName(lines);
            benchmark::RegisterBenchmark(("SignIn/" + size + "/warm").c_str(), BM_SignIn, lines, false, true)
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
            benchmark::RegisterBenchmark(("SignIn/" + size + "/cold").c_str(), BM_SignIn, lines, true, true)
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
            benchmark::RegisterBenchmark(("WrongPassword/" + size + "/cold").c_str(), BM_SignIn, lines, true, false)
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
        }
        benchmark::RegisterBenchmark("BringUpToDate/1M", BM_BringUpToDate, 1000000)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
        for (const int lines : {1000000, 3000000}) {
            const std::string size = sizeName(lines);
            for (const auto& [name, read] : {std::pair{"EmptyCall", Read::Empty}, std::pair{"LineByKey", Read::LineByKey},
                                             std::pair{"AdmissionLines", Read::AdmissionLines}})
                for (const bool bare : {false, true})
                    benchmark::RegisterBenchmark((std::string(name) + "/" + size + (bare ? "/bare" : "/call")).c_str(), BM_Read, lines,
                                                 read, bare)->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark("SaveDuringSignIn/3M/cold", BM_SaveDuringSignIn, 3000000)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
    });
}
