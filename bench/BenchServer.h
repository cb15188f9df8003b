#pragma once
// The benchmarks' server: an embedded server on a data folder on disk, as the program runs (or
// in memory beside it), with the BENCH user, filled through its handle, and the sign-in that
// makes it the program's connection.
#include "platform/components/ConnectionPool.h"
#include "platform/components/PasswordHash.h"
#include "platform/components/clsCurrentUser.h"
#include "platform/db/embedded/EmbeddedServer.h"
#include "platform/db/embedded/SqlFunctions.h"
#include "shell/Globals.h"

#include "BenchMain.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <signal.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace ar::bench {

// The server the benchmark measures, once it is built.
inline std::shared_ptr<EmbeddedServer>& BenchServer() {
    static std::shared_ptr<EmbeddedServer> s;
    return s;
}

// Runs SQL written for SQLite straight on the handle; a bench whose data cannot be made
// stops there, with the statement that failed.
inline void ExecDirect(sqlite3* handle, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString text = QString::fromUtf8(error) + QStringLiteral("\n") + QString::fromStdString(sql);
        sqlite3_free(error);
        Failed(text);
    }
}

// Runs a prepared insert with its bound values and readies it for the next; an insert that
// fails (or a statement that never prepared) stops the bench, rather than leave its data short.
inline void StepAndReset(sqlite3_stmt* st) {
    if (!st) Failed(QStringLiteral("a statement of the bench's data did not prepare"));
    const int step = sqlite3_step(st);
    if (step != SQLITE_DONE && step != SQLITE_ROW)
        Failed(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st))) + QStringLiteral("\n") + QString::fromUtf8(sqlite3_sql(st)));
    sqlite3_reset(st);
}

// Runs a prepared insert with the values given, in order: numbers bound as numbers, anything
// else as text; then readies it for the next.
inline void InsertValues(sqlite3_stmt* st, std::initializer_list<QVariant> values) {
    int index = 0;
    for (const QVariant& value : values) {
        ++index;
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
            sqlite3_bind_double(st, index, value.toDouble());
        else
            sqlite3_bind_text(st, index, value.toByteArray().constData(), -1, SQLITE_TRANSIENT);
    }
    StepAndReset(st);
}

// Names to make people of.
inline const char* const kLastNames[] = {"SANTOS", "REYES", "DELA CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "VILLANUEVA", "AQUINO"};
inline const char* const kFirstNames[] = {"JUAN", "MARIA TERESA", "JOSE", "ANA", "RICARDO", "LIZA", "PEDRO", "CARMELITA"};

// `count` doctors D1000, D1001, ... with names from the lists above.
inline void AddDoctors(sqlite3* h, int count) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO Build_File.tbCoDoctor (DoctorID, LastName, FirstName) VALUES (?, ?, ?)", -1, &st, nullptr);
    for (int d = 0; d < count; ++d) {
        const QByteArray code = "D" + QByteArray::number(1000 + d);
        sqlite3_bind_text(st, 1, code.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, kLastNames[d % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 3, kFirstNames[d % 8], -1, SQLITE_STATIC);
        StepAndReset(st);
    }
    sqlite3_finalize(st);
}

// Where a bench's server keeps its data: a data folder on disk, as the program runs (the
// default), or a database in memory, beside it, where a figure is to show the engine alone.
enum class Storage { Folder, Memory };

// Where the benches keep their folders: $AR_BENCH_FOLDERS, else /tmp/ar-bench-folders.
inline QString BenchFoldersRoot() {
    const QString set = qEnvironmentVariable("AR_BENCH_FOLDERS");
    return set.isEmpty() ? QStringLiteral("/tmp/ar-bench-folders") : set;
}

inline void CopyFolderFiles(const QString& from, const QString& to) {
    QDir(to).removeRecursively();
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList({"*.db"}, QDir::Files))
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name))) Failed(QStringLiteral("cannot copy %1 into %2").arg(name, to));
}

// Fills a new server: the schema and procedures are there, no demo rows but the user BENCH
// (password "pw").
using BenchFill = std::function<void(const std::shared_ptr<EmbeddedServer>& srv)>;

// A server made new in `folder` (in memory when empty), its data made by `fill`.
inline std::shared_ptr<EmbeddedServer> MakeBenchServer(const QString& folder, const BenchFill& fill) {
    auto srv = folder.isEmpty() ? std::make_shared<EmbeddedServer>(":memory:", "Embedded=:memory:", false)
                                : std::make_shared<EmbeddedServer>(folder, "Embedded=" + folder, false);
    // Made once and copied: a save need not be on the disk before the next is written.
    if (!folder.isEmpty())
        for (const QString& db : EmbeddedServer::databaseNames())
            ExecDirect(srv->Handle(), QStringLiteral("PRAGMA %1.synchronous = OFF").arg(db).toStdString());
    srv->Execute("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, Password, DepartmentID) VALUES "
                 "('BENCH', 'BENCH', 'USER', '" + HashPassword("pw", PasswordHashCost::Minimal) + "', '7')");
    fill(srv);
    // A bench writes its lines straight on the handle, where the server's triggers do not
    // run: each line is given the kind they would have given it.
    for (const char* table : {"tbBillDailyBill", "tbBillOPDailyOut"})
        srv->Execute(QStringLiteral("UPDATE Billing..%1 SET LineKindNo = Billing.dbo.fn_VELK_LineKind(%1.RevenueID, %1.DrCr, %1.ItemID, %1.LGRP)").arg(table));
    return srv;
}

// The kept data folder of `fill` for this build of the bench (see BenchFolderCopy), made when
// missing or cut short.
inline QString BenchKeptFolder(const QString& name, int version, const BenchFill& fill) {
    const QDir root(BenchFoldersRoot());
    QDir().mkpath(root.path());
    // Folders left by runs that ended without removing them.
    for (const QString& left : root.entryList({"run-*"}, QDir::Dirs)) {
        const pid_t pid = pid_t(left.section('-', 1, 1).toLong());
        if (pid > 0 && ::kill(pid, 0) != 0) QDir(root.filePath(left)).removeRecursively();
    }
    const QString build = QString::fromLatin1(
        QCryptographicHash::hash(QCoreApplication::applicationDirPath().toUtf8(), QCryptographicHash::Sha1).toHex().left(10));
    const QString kept = root.filePath(QStringLiteral("%1-v%2-%3").arg(name).arg(version).arg(build));
    const QString ready = QDir(kept).filePath(QStringLiteral("ready"));
    if (!QFileInfo::exists(ready)) {
        QDir(kept).removeRecursively();
        QDir(kept + QStringLiteral("-plain")).removeRecursively();  // a twin of the data made before
        fprintf(stderr, "making %s ...\n", qPrintable(kept));
        MakeBenchServer(kept, fill).reset();
        QFile mark(ready);
        mark.open(QIODevice::WriteOnly);
    }
    return kept;
}

inline QString BenchFolderCopy(const QString& name, int version, const BenchFill& fill) {
    const QDir root(BenchFoldersRoot());
    const QString kept = BenchKeptFolder(name, version, fill);
    const QString run = root.filePath(QStringLiteral("run-%1-%2-%3").arg(::getpid()).arg(RunFolders().size()).arg(name));
    CopyFolderFiles(kept, run);
    RunFolders() << run;
    return run;
}

// The data `fill` makes, on a data folder: made once into a folder kept under
// BenchFoldersRoot() for this build of the bench (its name, `version` and the build's folder
// name it), and a copy of it in a folder of its own for each call, so that what a run writes
// never reaches the next one nor another copy; a folder whose making was cut short is made
// again. Raise `version` when `fill` makes other data. Answers the copy's folder.
QString BenchFolderCopy(const QString& name, int version, const BenchFill& fill);

// A server whose data `fill` makes: on a copy of the kept data folder (BenchFolderCopy), or in
// memory.
inline std::shared_ptr<EmbeddedServer> OpenBenchServer(const QString& name, int version, const BenchFill& fill,
                                                       Storage storage = Storage::Folder) {
    if (storage == Storage::Memory) return MakeBenchServer(QString(), fill);
    const QString run = BenchFolderCopy(name, version, fill);
    return std::make_shared<EmbeddedServer>(run, "Embedded=" + run, false);
}

// The twin of a data folder that the bare sides read: its files as a program of plain SQLite
// would have declared them. The server declares its text columns with a collation of its own
// (case and trailing blanks ignored), which plain SQLite does not know: a statement comparing
// such a column would not even prepare, nor could it use the indexes ordered by it. The
// twin's columns and indexes are declared NOCASE instead (its indexes ordered again by it), the
// comparison a plain SQLite program takes for text that ignores case; its rows are the
// folder's. Made once beside the folder ("<folder>-plain") and kept while the folder is.
inline QString PlainTwinOf(const QString& folder) {
    const QString twin = folder + QStringLiteral("-plain");
    if (QFileInfo::exists(QDir(twin).filePath(QStringLiteral("ready")))) return twin;
    fprintf(stderr, "making %s ...\n", qPrintable(twin));
    CopyFolderFiles(folder, twin);
    for (const QString& db : EmbeddedServer::databaseNames()) {
        const QString file = QDir(twin).filePath(db + QStringLiteral(".db"));
        if (!QFileInfo::exists(file)) continue;
        for (const char* step : {"PRAGMA writable_schema = ON; "
                                 "UPDATE sqlite_master SET sql = replace(sql, ' COLLATE TSQLDATE', ' COLLATE NOCASE') WHERE sql LIKE '% COLLATE TSQLDATE%'; "
                                 "UPDATE sqlite_master SET sql = replace(sql, ' COLLATE TSQL', ' COLLATE NOCASE') WHERE sql LIKE '% COLLATE TSQL%'; "
                                 "PRAGMA writable_schema = OFF",
                                 // A fresh connection reads the declarations anew.
                                 "REINDEX"}) {
            sqlite3* h = nullptr;
            if (sqlite3_open_v2(file.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
                Failed(QStringLiteral("cannot open %1").arg(file));
            ExecDirect(h, step);
            sqlite3_close(h);
        }
    }
    QFile ready(QDir(twin).filePath(QStringLiteral("ready")));
    ready.open(QIODevice::WriteOnly);
    return twin;
}

// SQLite is set up once for the whole process, before its first connection: the server sets it
// up as the program runs it (pages taken one by one, no count of the memory taken), which it can
// only do while no connection has been opened. A bench whose bare side opens its connection
// first would otherwise measure the server set up as the program never runs it. The setting is
// the process's, so both sides of a bench run with it.
inline void SetUpSqliteAsTheProgramDoes() {
    static const bool done = (EmbeddedServer::Bare().reset(), true);
    Q_UNUSED(done);
}

// A plain SQLite connection of the bare side's own on a writable copy of the plain twin of the
// kept data folder of `fill` (PlainTwinOf), as plain SQLite opens files: every database
// attached under its name and nothing of the server on it (no function, collation, trigger nor
// statement of its own); the triggers of `bareTables` (database.table) dropped in this copy,
// where the bare side writes what they would itself. The caller closes it.
inline sqlite3* OpenPlainCopy(const QString& name, int version, const BenchFill& fill, const QStringList& bareTables = {}) {
    SetUpSqliteAsTheProgramDoes();
    const QString twin = PlainTwinOf(BenchKeptFolder(name, version, fill));
    const QDir root(BenchFoldersRoot());
    const QString run = root.filePath(QStringLiteral("run-%1-%2-%3-plain").arg(::getpid()).arg(RunFolders().size()).arg(name));
    CopyFolderFiles(twin, run);
    RunFolders() << run;
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(":memory:", &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        Failed(QStringLiteral("cannot open a plain connection"));
    sqlite3_extended_result_codes(h, 1);
    for (const QString& db : EmbeddedServer::databaseNames()) {
        const QString path = QDir(run).filePath(db + ".db");
        ExecDirect(h, QStringLiteral("ATTACH DATABASE '%1' AS %2").arg(QString(path).replace('\'', "''"), db).toStdString());
    }
    for (const QString& table : bareTables) {
        const QString db = table.section('.', 0, 0), name = table.section('.', 1);
        sqlite3_stmt* st = nullptr;
        const QByteArray find = QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE").arg(db).toUtf8();
        if (sqlite3_prepare_v2(h, find.constData(), -1, &st, nullptr) != SQLITE_OK) Failed(QString::fromUtf8(sqlite3_errmsg(h)));
        sqlite3_bind_text(st, 1, name.toUtf8().constData(), -1, SQLITE_TRANSIENT);
        QStringList triggers;
        while (sqlite3_step(st) == SQLITE_ROW) triggers << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        for (const QString& trigger : triggers)
            ExecDirect(h, QStringLiteral("DROP TRIGGER %1.\"%2\"").arg(db, QString(trigger).replace('"', "\"\"")).toStdString());
    }
    return h;
}

// A plain SQLite connection of the bare side's own on the plain twin of `folder`, as plain
// SQLite opens files: every database attached under its name, read only, and nothing of the
// server on it (no function, collation, trigger nor statement of its own). The caller closes it.
inline sqlite3* OpenBareConnection(const QString& folder) {
    SetUpSqliteAsTheProgramDoes();
    const QString twin = PlainTwinOf(folder);
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(":memory:", &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        Failed(QStringLiteral("cannot open a plain connection"));
    for (const QString& db : EmbeddedServer::databaseNames()) {
        const QString path = QUrl::fromLocalFile(QDir(twin).filePath(db + QStringLiteral(".db"))).toString(QUrl::FullyEncoded);
        ExecDirect(h, QStringLiteral("ATTACH DATABASE '%1?mode=ro' AS %2").arg(QString(path).replace('\'', "''"), db).toStdString());
    }
    return h;
}

// The same as OpenBareConnection, its databases held in memory (read from the plain twin at
// opening): the bare side of a bench whose server is in memory.
inline sqlite3* OpenBareConnectionInMemory(const QString& folder) {
    SetUpSqliteAsTheProgramDoes();
    const QString twin = PlainTwinOf(folder);
    sqlite3* h = nullptr;
    if (sqlite3_open_v2(":memory:", &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        Failed(QStringLiteral("cannot open a plain connection"));
    for (const QString& db : EmbeddedServer::databaseNames()) {
        ExecDirect(h, QStringLiteral("ATTACH DATABASE ':memory:' AS %1").arg(db).toStdString());
        sqlite3* file = nullptr;
        const QString path = QDir(twin).filePath(db + QStringLiteral(".db"));
        if (sqlite3_open_v2(path.toUtf8().constData(), &file, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            Failed(QStringLiteral("cannot open %1").arg(path));
        sqlite3_backup* copy = sqlite3_backup_init(h, db.toUtf8().constData(), file, "main");
        const int step = copy ? sqlite3_backup_step(copy, -1) : SQLITE_ERROR;
        sqlite3_backup_finish(copy);
        sqlite3_close(file);
        if (step != SQLITE_DONE) Failed(QStringLiteral("cannot read %1 into memory").arg(path));
    }
    return h;
}

// The bench's bare connection, once it is opened.
inline sqlite3*& BareHandle() {
    static sqlite3* h = nullptr;
    return h;
}

// The bare side's connection on the kept data folder of `fill` (OpenBareConnection).
inline sqlite3* OpenBareCopy(const QString& name, int version, const BenchFill& fill) {
    return OpenBareConnection(BenchKeptFolder(name, version, fill));
}

// BENCH signed in on the server, the demo hospital's name and the site's report folder.
inline void SignInToBenchServer(const std::shared_ptr<EmbeddedServer>& srv, const QString& site) {
    adoptConnection(srv);
    gCurrentUser = std::make_shared<clsCurrentUser>();
    gCurrentUser->SignIn("BENCH", "pw", srv->ConnectionString());
    gCompany = "TARVEN DEMO MEDICAL CENTER";
    gAddress1 = "123 Demo Avenue";
    gReportFolder = QCoreApplication::applicationDirPath() + "/REPORTS_" + site;
    BenchServer() = srv;
}

// The revenue codes of a small ledger (four hospital departments, the doctors' fee, a
// payment of the bill and of a fee, a discount) and the two doctors, D001 and D002, that the
// ledger-scale benches' lines name.
inline void AddLedgerCodes(EmbeddedServer& srv) {
    const char* revenues[][3] = {{"LB", "LABORATORY", "H"}, {"XR", "X-RAY", "H"}, {"PH", "PHARMACY", "H"}, {"RM", "ROOM", "H"},
                                 {"MD", "PROFESSIONAL FEE", "F"}, {"PY", "PAYMENT", ""}, {"FP", "PF PAYMENT", ""}, {"DR", "DISCOUNT", ""}};
    for (const auto& r : revenues)
        srv.Execute(QString("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, LGRP) VALUES ('%1', '%2', '%3')").arg(r[0], r[1], r[2]));
    srv.Execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D001', 'SANTIAGO', 'RAMON')");
    srv.Execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D002', 'GARCIA', 'FERDINAND')");
}

}  // namespace ar::bench
