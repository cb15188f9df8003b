#include "EmbeddedServer.h"
#include "Internals.h"
#include "Refusals.h"
#include "SqlFunctions.h"
#include "platform/db/StorageFailure.h"
#include "platform/vb/Clock.h"
#include "platform/vb/PrivateFiles.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

// The data folder: opening it, bringing it up to date for this build (the schema, the stored
// forms, the note that tells other copies), and the files found damaged.

namespace ar {

using namespace tsql;
using namespace embedded;

// The stored forms of this build: 1, money and decimals held as the one double that
// stands for their exact value, at the column's scale; every datetime in the stored text
// form "yyyy-MM-dd HH:mm:ss.zzz". 2, an amount of more than fifteen significant digits
// (which no double gives back) held in its exact form, a blob of its digits; a folder of
// version 1 holds none, so it needs no change, but a build that cannot read the exact form
// must not open a folder that may hold one. 3, an admission's or visit's paying account the
// same on the admission (Patient_Data) as on its receivable row (Billing).
static constexpr int kStorageVersion = 3;

// The line tables, and the sets of what the rule of a line's kind reads (see setLineKinds).
namespace {
const QString& lineKindSets() {
    static const QString sets = kTemporaryTablesDb + QStringLiteral(".\"#VelkLineKindSets\"");
    return sets;
}
const char* const kLineTables[] = {"tbBillDailyBill", "tbBillOPDailyOut"};
QString lineKindKey(const QString& line) {
    return QStringLiteral("ifnull(%1.RevenueID, ''), %1.RevenueID IS NULL, ifnull(%1.DrCr, ''), %1.DrCr IS NULL, "
                          "ifnull(%1.LGRP, ''), %1.LGRP IS NULL, CASE WHEN %1.ItemID IS NULL THEN 2 WHEN %1.ItemID = '' THEN 0 ELSE 1 END")
        .arg(line);
}
}  // namespace

// What the clerk does about a damaged file: the folder's backup holds it whole.
static QString damagedFileRemedy(const QString& file) {
    const QString remedy = DamagedFileRemedy(file);
    return remedy.left(1).toUpper() + remedy.mid(1) + '.';
}

// A file of the folder that SQLite cannot read as a database (another kind of file, one cut
// short or overwritten, or one left empty beside files that hold data): named, and the folder
// left as it is, so that it is never taken for a new one and given the schema or demo rows.
static QString damagedFileText(const QString& file, const QString& folder) {
    return QStringLiteral("%1 in the data folder '%2' is damaged or is not a data file; nothing was opened or changed. %3")
        .arg(file, QDir::toNativeSeparators(folder), damagedFileRemedy(file));
}

// A file that is some other program's database (its tables are none of this program's):
// named, and the folder left as it is, so that the program never writes its tables into it.
static QString foreignFileText(const QString& file, const QString& folder) {
    return QStringLiteral("%1 in the data folder '%2' is not a data file of this program (it holds another program's tables); "
                          "nothing was opened or changed. %3")
        .arg(file, QDir::toNativeSeparators(folder), damagedFileRemedy(file));
}

// What a file of the folder holds, read from its schema alone through a connection of its own
// that only reads: this program's tables, another program's, none, or no readable schema.
enum class FileHolds { Ours, Foreign, Nothing, Unreadable };

static FileHolds whatFileHolds(const QString& path, const QSet<QString>& ours) {
    sqlite3* h = nullptr;
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?mode=ro";
    FileHolds holds = FileHolds::Unreadable;
    if (sqlite3_open_v2(uri.constData(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT lower(name) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                               -1, &st, nullptr) == SQLITE_OK) {
            bool any = false, known = false;
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                any = true;
                known = known || ours.contains(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
            }
            if (rc == SQLITE_DONE) holds = !any ? FileHolds::Nothing : known ? FileHolds::Ours : FileHolds::Foreign;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(h);
    return holds;
}

// A folder that lacks one of the program's files beside files that hold something: what the
// files there are decides what is said. Another program's file is named as such, and a folder
// that holds none of the program's data is not said to hold the program's files.
static QString missingFileText(const QString& missing, const QString& folder, const QHash<QString, QSet<QString>>& schemaTables) {
    QString foreign, unreadable;
    bool oursHeld = false;
    for (const QString& name : EmbeddedServer::databaseNames()) {
        const QFileInfo file(QDir(folder).filePath(name + ".db"));
        if (!file.exists() || file.size() == 0) continue;
        switch (whatFileHolds(file.filePath(), schemaTables.value(name))) {
        case FileHolds::Ours: oursHeld = true; break;
        case FileHolds::Foreign: if (foreign.isEmpty()) foreign = file.fileName(); break;
        case FileHolds::Unreadable: if (unreadable.isEmpty()) unreadable = file.fileName(); break;
        case FileHolds::Nothing: break;
        }
    }
    const QString shown = QDir::toNativeSeparators(folder);
    if (!foreign.isEmpty() && !oursHeld)
        return QStringLiteral("The folder '%1' is not a data folder of this program: %2 in it holds another program's tables, and the "
                              "program's data files are not there; nothing was opened or changed.")
            .arg(shown, foreign);
    if (!foreign.isEmpty()) return foreignFileText(foreign, folder);
    if (!unreadable.isEmpty()) return damagedFileText(unreadable, folder);
    if (oursHeld)
        return QStringLiteral("%1 is missing from the data folder '%2', which holds the program's other data files; "
                              "nothing was opened or changed.").arg(missing, shown);
    return QStringLiteral("%1 is missing from the data folder '%2'; nothing was opened or changed.").arg(missing, shown);
}

// The tables each database of the schema makes ("Billing" -> "tbvelkmaster", ...; lower
// case), read once from the schema files: what tells a file of this program, of any build,
// from another program's.
const QHash<QString, QSet<QString>>& EmbeddedServer::schemaTables() {
    static const QHash<QString, QSet<QString>> tables = [] {
        QHash<QString, QSet<QString>> all;
        static const QRegularExpression create(QStringLiteral("\\bCREATE\\s+TABLE\\s+([\\w\\[\\]\\.\"]+)"),
                                               QRegularExpression::CaseInsensitiveOption);
        for (const QString& db : databaseNames())
            for (const QString& path : schemaFiles(db))
                for (auto it = create.globalMatch(embedded::readResource(path)); it.hasNext();)
                    all[db].insert(it.next().captured(1).section(QLatin1Char('.'), -1).remove(QRegularExpression(QStringLiteral("[\\[\\]\"]"))).toLower());
        return all;
    }();
    return tables;
}

// A file found damaged while the folder is open: nothing more is written into it.
static QString damagedOpenFileText(const QString& file, const QString& folder) {
    return QStringLiteral("%1 in the data folder '%2' is damaged; nothing more is written into it. %3")
        .arg(file, QDir::toNativeSeparators(folder), damagedFileRemedy(file));
}

// The definitions of a CREATE TABLE's text, between its outer parentheses, split at the commas
// that stand outside parentheses.
static QStringList definitionsOf(const QString& createSql) {
    const int open = createSql.indexOf('('), close = createSql.lastIndexOf(')');
    QStringList parts;
    if (open < 0 || close <= open) return parts;
    int depth = 0, start = open + 1;
    for (int i = open + 1; i < close; ++i) {
        if (createSql[i] == '(') ++depth;
        else if (createSql[i] == ')') --depth;
        else if (createSql[i] == ',' && depth == 0) {
            parts << createSql.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    parts << createSql.mid(start, close - start).trimmed();
    return parts;
}

static QString columnOfDefinition(const QString& def) { return def.section(' ', 0, 0).remove('"'); }

static bool isDamagedFileCode(int code) {
    return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT;
}

QString EmbeddedServer::upgradeNotePath() const { return QDir(m_folder).filePath(QStringLiteral("Upgrading.note")); }

// The note is kept fresh every few seconds while the other copy works: one left by a copy
// that stopped is soon old, and no longer waited for.
static constexpr qint64 kNoteFreshMs = 30000;

bool EmbeddedServer::anotherCopyBringingUpToDate() const {
    if (m_folder == QLatin1String(":memory:")) return false;
    const QFileInfo note(upgradeNotePath());
    return note.exists() && note.lastModified().msecsTo(QDateTime::currentDateTime()) < kNoteFreshMs;
}

int EmbeddedServer::progressHandler(void* self) {
    auto* server = static_cast<EmbeddedServer*>(self);
    const qint64 now = server->m_upgradeClock.elapsed();
    if (now - server->m_upgradeToldAt >= 100) {
        server->tellWait(WaitFor::BringingUpToDate);
        server->m_upgradeToldAt = now;
    }
    if (now - server->m_noteKeptAt >= 2000) {
        server->m_noteKeptAt = now;
        QFile note(server->upgradeNotePath());
        if (note.open(QIODevice::ReadWrite)) note.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    }
    return 0;
}

static QByteArray resourceBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw DbError(QStringLiteral("Cannot read '%1'.").arg(path));
    return f.readAll();
}

QString embedded::readResource(const QString& path) { return QString::fromUtf8(resourceBytes(path)); }

void EmbeddedServer::open(bool demo) {
    const bool memory = m_folder == ":memory:";
    QString mainPath = ":memory:";
    if (!memory) {
        // A data folder holds patients' accounts: one the program makes is its user's alone.
        if (!MakePrivateFolder(m_folder)) throw DbError(QStringLiteral("Cannot open the data folder '%1'.").arg(m_folder));
        mainPath = QDir(m_folder).filePath("server.db");
        m_isNew = !QFileInfo::exists(QDir(m_folder).filePath("Billing.db"));
        // Only a folder without any of its files is new. A file missing beside one that holds
        // data is never made afresh: an empty Billing.db beside real patients' files would
        // be taken for a new folder and given the demo rows. (Copies making a new folder
        // together make every file before any holds data.)
        QString missing;
        bool holdsData = false;
        for (const QString& name : databaseNames()) {
            const QFileInfo file(QDir(m_folder).filePath(name + ".db"));
            if (!file.exists()) {
                if (missing.isEmpty()) missing = file.fileName();
            } else if (file.size() > 0) {
                holdsData = true;
            }
        }
        if (holdsData && !missing.isEmpty()) throw DbError(missingFileText(missing, m_folder, schemaTables()));
        // A folder whose files may not be written (a copy on a read-only share, an archive)
        // is opened for reading: SQLite could not even make the journal a save needs.
        // (The permission bits count too: a user whose rights pass over them, the system's
        // administrator, is not to write a folder that was set read-only either.)
        const auto writable = [](const QString& path) {
            const QFileInfo info(path);
            return info.isWritable() && (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        };
        m_readOnly = !m_isNew && (!writable(QDir(m_folder).filePath("Billing.db")) || !writable(m_folder));
        if (m_readOnly && !QFileInfo::exists(mainPath)) mainPath = ":memory:";
        // The files the program makes are readable and writable by their user only, whatever
        // the umask: each is made empty with that mode before SQLite opens it (an empty file is
        // a new database to SQLite), and SQLite gives its journals the mode of their file.
        if (!m_readOnly) {
            QStringList files{mainPath};
            for (const QString& name : databaseNames()) files << QDir(m_folder).filePath(name + ".db");
            for (const QString& path : files) CreatePrivateFile(path);
        }
    } else {
        m_isNew = true;
    }
    // SQLite gives every page cache it opens a block of pages up front, and a statement opens
    // one for each temporary table it builds; a procedure that calls a function per row
    // opened and dropped thousands of them, the heap growing and shrinking by a block at
    // every call. Pages are taken one by one as they are used. (Set before SQLite starts;
    // refused, harmlessly, when it has started already.)
    // Nor does the program read SQLite's counts of the memory it takes: keeping them takes a
    // lock at every allocation, and a query allocates for every row.
    static const bool configured = [] {
        const bool pages = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return pages;
    }();
    Q_UNUSED(configured);
    const auto uriOf = [this](const QString& path) {
        if (path == QLatin1String(":memory:") || !m_readOnly) return path;
        return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()) + QStringLiteral("?mode=ro");
    };
    // The program talks to its server from one thread only: the connection needs no lock of
    // its own, which SQLite would otherwise take and free at every value read from a row.
    const int access = m_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(uriOf(mainPath).toUtf8().constData(), &m_db, access | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        fail();
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_handler(m_db, &EmbeddedServer::busyHandler, this);
    watchWaits();
    m_releasePages = !memory;
    m_session = registerFunctions(m_db, [] { return vb::Now(); });
    sqlite3_update_hook(m_db, &EmbeddedServer::insertedRowCallback, this);
    watchRowsWritten();
    registerRefusalFunctions(m_db);
    // The connection's temporary objects (among them the rows a statement hands its triggers,
    // written at every write of a bill's tables) live in memory, never in a file of their own.
    execRaw("PRAGMA temp_store = MEMORY");
    // A join that SQLite serves through an automatic index filters the probes by a Bloom
    // filter on the bytes of the key, blind to the collation: 'B3 ' would never meet 'b3'.
    // Without the filter the automatic index compares with the columns' collation.
    sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, m_db, 0x00080000 | 0x00100000);  // BloomFilter, BloomPulldown
    sqlite3_create_function_v2(m_db, "tsql_udf", -1, SQLITE_UTF8, this, &EmbeddedServer::udfCallback, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "tsql_var", 1, SQLITE_UTF8, this, &EmbeddedServer::varCallback, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "tsql_setvar", 2, SQLITE_UTF8, this, &EmbeddedServer::setVarCallback, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "tsql_trigger_gathers", 2, SQLITE_UTF8, this, &EmbeddedServer::gatherCallback, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "tsql_trigger_fires", 1, SQLITE_UTF8, this, &EmbeddedServer::rowFiresCallback, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "tsql_trigger_hold", 2, SQLITE_UTF8, this, &EmbeddedServer::rowHoldCallback, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "tsql_col_length", 2, SQLITE_UTF8, this, &EmbeddedServer::colLengthCallback, nullptr, nullptr, nullptr);
    // SQLite reads a file's header and schema when it is attached (the folder's own file
    // first, at the first statement): a file that is not a database, is cut short or has a
    // damaged head or schema is refused there. Nothing more is read at opening: the cost of
    // opening stays the same whatever the files hold. A page damaged further in is met when
    // a call reads it, and told then (see rethrowNamingDamage).
    const auto attach = [&](const QString& sql, const QString& file) {
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK) return;
        if (!memory && isDamagedFileCode(sqlite3_extended_errcode(m_db))) throw DbError(damagedFileText(file, m_folder));
        fail();
    };
    attach(QStringLiteral("SELECT 1 FROM main.sqlite_master LIMIT 1"), QFileInfo(mainPath).fileName());
    for (const QString& name : databaseNames()) {
        const QString path = memory ? QStringLiteral(":memory:") : QDir(m_folder).filePath(name + ".db");
        attach(QStringLiteral("ATTACH DATABASE %1 AS %2").arg(quoteLiteral(uriOf(path)), name), name + ".db");
        // A save of thousands of lines (a salary-deduction list, a batch) dirties more pages of
        // the ledger and its indexes than SQLite's default cache of 2,000 pages holds: SQLite
        // then writes pages out in the middle of the save (syncing the journal first) and
        // reads them back, rather than once at the commit. Each file may keep up to 64 MB of
        // pages; they are taken only as a call uses them, and let go at every save's start.
        if (!memory) execRaw(QStringLiteral("PRAGMA %1.cache_size = -65536").arg(name));
    }
    // The connection's own #tables, in memory and private to it. Its mode makes it writable
    // also beside a data folder opened for reading, whose access it would otherwise take.
    execRaw(QStringLiteral("ATTACH DATABASE 'file:%1?mode=memory' AS %1").arg(kTemporaryTablesDb));
    m_workTables.clear();
    m_setAside.clear();
    m_workTablesAtBegin.reset();
    // A bare server knows no procedure and holds no table: only what it is given.
    if (m_bare) return;
    indexRoutines();
    if (!memory) {
        const QString foreign = foreignFile();
        if (!foreign.isEmpty()) throw DbError(foreignFileText(foreign + ".db", m_folder));
    }
    // Each database file carries the mark of the schema it was last given. A folder whose
    // every file carries this build's mark is only read: an opening writes nothing, so that it
    // neither waits for nor disturbs another copy's save, and a read-only folder opens.
    if (!m_isNew && schemaCurrent()) {
        forgetStoppedUpgradeNote();
        return;
    }
    if (m_readOnly) {
        const QString empty = emptyFileBesideData();
        if (!empty.isEmpty()) throw DbError(damagedFileText(empty + ".db", m_folder));
    }
    if (m_readOnly)
        throw DbError(QStringLiteral("The data folder '%1' must be brought up to date for this build of the program before it can "
                                     "be read, and it is read-only. Nothing was opened; open it once where it may be written, "
                                     "then it can be read here.").arg(QDir::toNativeSeparators(m_folder)));
    bringUpToDate(demo);
}

// A database file's schema mark: the first bytes of a hash of its translated schema and of
// the file's own count of schema changes, kept in the file's header (written within the
// transaction that applies the schema). A file whose schema was changed since (a table
// dropped) or that was given another schema (restored from an older backup) no longer
// matches; a file copied from a current folder does. 0 is a file that carries none: new, or
// made by a build that kept no mark.
qint32 EmbeddedServer::schemaMark(const QString& db) const {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, QStringLiteral("PRAGMA %1.schema_version").arg(db).toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) fail();
    const QByteArray changes = sqlite3_step(st) == SQLITE_ROW ? QByteArray::number(sqlite3_column_int(st, 0)) : QByteArray();
    sqlite3_finalize(st);
    const QByteArray h = QCryptographicHash::hash(m_schemaHashes.value(db) + ':' + changes, QCryptographicHash::Sha1);
    qint32 mark = 0;
    std::memcpy(&mark, h.constData(), sizeof mark);
    return mark == 0 ? 1 : mark;
}

QHash<QString, qint32> EmbeddedServer::storedMarks() const {
    QHash<QString, qint32> marks;
    for (const QString& name : databaseNames()) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, QStringLiteral("PRAGMA %1.application_id").arg(name).toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) fail();
        marks.insert(name, sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0);
        sqlite3_finalize(st);
    }
    return marks;
}

// The files whose mark is not the schema this connection has just learned.
QStringList EmbeddedServer::staleFiles(const QHash<QString, qint32>& stored) const {
    QStringList stale;
    for (const QString& name : databaseNames())
        if (stored.value(name) != schemaMark(name)) stale << name;
    return stale;
}

// Reads only. A file without a mark, or in an older stored form, is not current without
// learning the schema; else the schema is learned (as every opening does) and each file's
// mark compared with what its schema now translates to.
bool EmbeddedServer::schemaCurrent() {
    const auto stored = storedMarks();
    for (const QString& name : databaseNames())
        if (stored.value(name) == 0) return false;
    if (storageBehind()) return false;
    try {
        loadSchema({});
    } catch (const DbError&) {
        return false;  // a file too far behind to be read: brought up to date under the lock
    }
    return staleFiles(stored).isEmpty();
}

// Applies the schema to the files whose mark differs, under the write lock taken before
// anything is read (waiting for another copy's save to end), and marks them in the same
// transaction. What was seen before the lock is looked at again under it: another copy
// may have made the folder, or brought it up to date, meanwhile.
void EmbeddedServer::bringUpToDate(bool demo) {
    // A server in memory is made anew at every opening: it keeps no mark.
    const bool marked = m_folder != QLatin1String(":memory:");
    execRaw("BEGIN IMMEDIATE");
    try {
        // Looked at under the lock: copies making a new folder together see it either wholly
        // empty or wholly made.
        if (marked) {
            const QString empty = emptyFileBesideData();
            if (!empty.isEmpty()) throw DbError(damagedFileText(empty + ".db", m_folder));
        }
        m_isNew = std::none_of(databaseNames().begin(), databaseNames().end(), [this](const QString& name) { return holdsTables(name); });
        const auto stored = storedMarks();
        QSet<QString> applied;
        QStringList stale = m_isNew ? databaseNames() : QStringList();
        if (!m_isNew) {
            try {
                loadSchema({});
                stale = staleFiles(stored);
            } catch (const DbError&) {
                stale = databaseNames();  // a file too far behind to be learned: all are applied
            }
        }
        // Another copy may have brought it up to date meanwhile: only work left is told.
        if (marked && !m_isNew && (!stale.isEmpty() || storageBehind())) startBringingUpToDate();
        // A file's translation may depend on another's tables: learned again after each
        // application until every file's mark stands.
        while (!stale.isEmpty()) {
            const QSet<QString> now(stale.begin(), stale.end());
            loadSchema(now);
            applied += now;
            if (!marked) break;
            loadSchema({});
            stale.clear();
            for (const QString& name : staleFiles(stored))
                if (!applied.contains(name)) stale << name;
        }
        if (m_isNew && demo) loadDemo();
        QStringList rewritten(applied.begin(), applied.end());
        for (const QString& name : databaseNames())
            if (storageVersion(name) < kStorageVersion && !rewritten.contains(name)) rewritten << name;
        // Rewriting the stored rows and giving the lines their kinds writes no bill, and fires
        // no trigger; yet SQLite would look at the connection's row triggers of a table for
        // every row rewritten (each of a million lines, for each trigger of its table). They are
        // taken off meanwhile and made again, as they were, before the commit.
        std::vector<std::shared_ptr<Trigger>> triggers(m_triggers.cbegin(), m_triggers.cend());
        std::sort(triggers.begin(), triggers.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
        removeAllTriggers();
        const auto makeTriggersAgain = [&] {
            for (const auto& tr : triggers) defineTrigger(tr->definition, 0, int(tr->definition.size()) - 1, tr->db, tr->fromSchema);
        };
        try {
            // A rewrite of the stored forms that goes through every line gives each its kind as
            // it goes: the lines are written once, not twice.
            if (applied.contains(QStringLiteral("Billing")) || applied.contains(QStringLiteral("Build_File"))) {
                try {
                    gatherLineKindSets();
                    QHash<QString, QString> kinds;
                    for (const char* table : kLineTables)
                        kinds.insert(QStringLiteral("billing.%1").arg(QLatin1String(table)).toLower(),
                                     QStringLiteral("LineKindNo = %1").arg(lineKindOfSet(quotedName(QLatin1String(table)))));
                    setLineKinds(upgradeStorage(kinds));
                } catch (...) {
                    dropLineKindSets();
                    throw;
                }
                dropLineKindSets();
            } else {
                upgradeStorage();
            }
        } catch (...) {
            makeTriggersAgain();
            throw;
        }
        makeTriggersAgain();
        for (const QString& name : marked ? staleFiles(stored) : QStringList())
            execRaw(QStringLiteral("PRAGMA %1.application_id = %2").arg(name).arg(schemaMark(name)));
        execRaw("COMMIT");
        if (m_bringingUpToDate) compactFiles(rewritten);
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        endBringingUpToDate();
        throw;
    }
    endBringingUpToDate();
    forgetStoppedUpgradeNote();
}

// A note that is no longer kept fresh was left by a copy that stopped while it brought the
// folder up to date (ended, or its computer turned off): the folder is now up to date, and
// the note would only stay there for good. A fresh note is another copy's, at work.
void EmbeddedServer::forgetStoppedUpgradeNote() const {
    if (m_folder == QLatin1String(":memory:") || m_readOnly) return;
    if (QFileInfo::exists(upgradeNotePath()) && !anotherCopyBringingUpToDate()) QFile::remove(upgradeNotePath());
}

// An existing folder is brought up to date under the write lock, which every other copy
// waits for: this copy's clerk is told, again and again so that the windows repaint, and
// the other copies learn what they wait for from a note in the folder, kept fresh meanwhile.
void EmbeddedServer::startBringingUpToDate() {
    m_bringingUpToDate = true;
    m_upgradeClock.start();
    m_upgradeToldAt = m_noteKeptAt = 0;
    QFile note(upgradeNotePath());
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate))
        note.write(QStringLiteral("A copy of the program is bringing this data folder up to date for its build, since %1.\n")
                       .arg(QDateTime::currentDateTime().toString(Qt::ISODate))
                       .toUtf8());
    tellWait(WaitFor::BringingUpToDate);
    sqlite3_progress_handler(m_db, 20000, &EmbeddedServer::progressHandler, this);
}

void EmbeddedServer::endBringingUpToDate() noexcept {
    if (!std::exchange(m_bringingUpToDate, false)) return;
    watchWaits();
    QFile::remove(upgradeNotePath());
    endToldWait();
}

// A table rebuilt to take a computed column leaves its old pages free, a third of the file
// for a large ledger. Each file the upgrade rewrote is written afresh without them (SQLite's
// VACUUM, itself all or nothing): no larger than its rows need. Done after the upgrade's
// commit, which it needs; a copy stopped between the two leaves the folder whole, only larger.
void EmbeddedServer::compactFiles(const QStringList& files) {
    // VACUUM attaches a database of its own, and the connection has as many attached as
    // SQLite allows: its own #tables (none yet, at opening) make room meanwhile.
    bool detached = false;
    for (const QString& name : files) {
        sqlite3_stmt* st = nullptr;
        int free = 0;
        if (sqlite3_prepare_v2(m_db, QStringLiteral("PRAGMA %1.freelist_count").arg(name).toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            free = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        if (free == 0) continue;
        if (!std::exchange(detached, true)) execRaw(QStringLiteral("DETACH DATABASE %1").arg(kTemporaryTablesDb));
        // Another copy that took the lock between the commit and this finds the folder current
        // and lets go at once, but SQLite refuses the VACUUM without waiting when both hold a
        // file and want more: it is tried again for the usual wait. Any other failure (no room
        // for the fresh copy on a full disk) leaves the file whole as the upgrade left it, only
        // larger, and the folder opens.
        QElapsedTimer waited;
        waited.start();
        const QByteArray vacuum = QStringLiteral("VACUUM %1").arg(name).toUtf8();
        int rc = SQLITE_BUSY;
        while ((rc = sqlite3_exec(m_db, vacuum.constData(), nullptr, nullptr, nullptr) & 0xff) == SQLITE_BUSY && waited.elapsed() < m_lockWaitMs)
            sqlite3_sleep(50);
        // VACUUM counts a change of the file's schema, which its mark takes in: marked again.
        if (rc == SQLITE_OK) execRaw(QStringLiteral("PRAGMA %1.application_id = %2").arg(name).arg(schemaMark(name)));
    }
    if (detached) execRaw(QStringLiteral("ATTACH DATABASE 'file:%1?mode=memory' AS %1").arg(kTemporaryTablesDb));
}

QString EmbeddedServer::emptyFileBesideData() const {
    QString empty;
    bool anyHeld = false;
    for (const QString& name : databaseNames()) {
        if (holdsTables(name)) {
            anyHeld = true;
            continue;
        }
        // The file's own size: inside a transaction SQLite counts a page even for an empty file.
        if (empty.isEmpty() && QFileInfo(QDir(m_folder).filePath(name + ".db")).size() == 0) empty = name;
    }
    return anyHeld ? empty : QString();
}

// The folder's file that holds tables of which none is a table of this program's schema for
// its database: another program's file put in its place. A file of an older build holds
// some of them (its schema then lacked only later tables) and is brought up to date; an
// empty one is new. Reads only the files' schemas, which attaching has read already.
QString EmbeddedServer::foreignFile() const {
    const auto& ours = schemaTables();
    for (const QString& name : databaseNames()) {
        sqlite3_stmt* st = nullptr;
        const QString sql = QStringLiteral("SELECT lower(name) FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'").arg(name);
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) fail();
        bool any = false, known = false;
        while (!known && sqlite3_step(st) == SQLITE_ROW) {
            any = true;
            known = ours.value(name).contains(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
        }
        sqlite3_finalize(st);
        if (any && !known) return name;
    }
    return {};
}

bool EmbeddedServer::holdsTables(const QString& db) const {
    sqlite3_stmt* st = nullptr;
    const QString sql = QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' LIMIT 1").arg(db);
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) fail();
    const bool any = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return any;
}

int EmbeddedServer::storageVersion(const QString& db) const {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, QStringLiteral("PRAGMA %1.user_version").arg(db).toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) fail();
    const int version = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
    sqlite3_finalize(st);
    if (version > kStorageVersion)
        throw DbError(QStringLiteral("The data folder '%1' was made by a newer build of the program (storage version %2; this build "
                                     "knows %3). Open it with that build, or move the folder away so that a new one is made.")
                          .arg(m_folder).arg(version).arg(kStorageVersion));
    return version;
}

bool EmbeddedServer::storageBehind() const {
    bool behind = false;
    for (const QString& name : databaseNames())
        if (storageVersion(name) < kStorageVersion) behind = true;  // every file is checked for a newer version
    return behind;
}

QStringList EmbeddedServer::upgradeStorage(const QHash<QString, QString>& alsoSet) {
    QStringList alsoWritten;
    for (const QString& name : databaseNames()) {
        const int version = storageVersion(name);
        if (version == kStorageVersion) continue;
        if (!m_isNew && version < 1) {
            QStringList tables;
            {
                sqlite3_stmt* st = nullptr;
                const QString sql = QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'").arg(name);
                if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) fail();
                while (sqlite3_step(st) == SQLITE_ROW) tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
                sqlite3_finalize(st);
            }
            for (const QString& table : tables) {
                const TableInfo& info = tableInfo(name, table);
                QStringList sets;
                for (const QString& col : info.columns) {
                    const QString type = info.types.value(col.toLower());
                    const QString q = quotedName(col);
                    const int scale = scaleOf(type);
                    if (scale >= 0)
                        sets << QStringLiteral("%1 = CASE WHEN typeof(%1) IN ('real', 'integer') THEN tsql_scale(%1, %2) ELSE %1 END").arg(q).arg(scale);
                    else if (isDateType(baseType(type)))
                        sets << QStringLiteral("%1 = CASE WHEN typeof(%1) = 'text' AND tsql_isdate(%1) = 1 THEN tsql_convert('datetime', %1, NULL, '') ELSE %1 END").arg(q);
                }
                if (sets.isEmpty()) continue;
                const QString also = alsoSet.value((name + '.' + table).toLower());
                if (!also.isEmpty()) sets << also;
                execRaw(QStringLiteral("UPDATE %1.%2 SET %3").arg(name, quotedName(table), sets.join(", ")));
                if (!also.isEmpty()) alsoWritten << table;
            }
        }
        // Older builds let the admission's account and its receivable row's drift apart. Where
        // one side names an account and the other none, both name it: the account is kept,
        // not dropped. Where they name different accounts, the receivable row's stands: it is
        // the account every reader by account (ledger totals, agings, statements, reports)
        // already counts the bill under, so no figure printed before changes. Done once.
        if (!m_isNew && version < 3 && name == QLatin1String("Patient_Data")) {
            for (const char* visits : {"tbPatient", "tbOutPatient"}) {
                execRaw(QStringLiteral("UPDATE Billing.tbVelkMaster SET AccountNum = (SELECT p.AccountNum FROM Patient_Data.%1 p "
                                       "WHERE p.IDNum = tbVelkMaster.IDNum) WHERE trim(ifnull(AccountNum, '')) = '' AND EXISTS "
                                       "(SELECT 1 FROM Patient_Data.%1 p WHERE p.IDNum = tbVelkMaster.IDNum AND "
                                       "trim(ifnull(p.AccountNum, '')) <> '')")
                            .arg(QLatin1String(visits)));
                execRaw(QStringLiteral("UPDATE Patient_Data.%1 SET AccountNum = (SELECT v.AccountNum FROM Billing.tbVelkMaster v "
                                       "WHERE v.IDNum = %1.IDNum) WHERE EXISTS (SELECT 1 FROM Billing.tbVelkMaster v WHERE v.IDNum = "
                                       "%1.IDNum AND upper(trim(ifnull(v.AccountNum, ''))) <> upper(trim(ifnull(%1.AccountNum, ''))))")
                            .arg(QLatin1String(visits)));
            }
        }
        execRaw(QStringLiteral("PRAGMA %1.user_version = %2").arg(name).arg(kStorageVersion));
    }
    return alsoWritten;
}

void EmbeddedServer::indexRoutines() {
    QDirIterator it(":/server/procedures", {"*.sql"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        m_routineSource.insert((fi.dir().dirName() + '.' + fi.completeBaseName()).toLower(), fi.filePath());
    }
}

// A database's schema is server/schema/<Db>.sql and the files of server/schema/<Db>/, in
// name order, so that each area of the system keeps its tables in a file of its own.
QStringList EmbeddedServer::schemaFiles(const QString& db) {
    QStringList paths;
    if (QFile::exists(":/server/schema/" + db + ".sql")) paths << ":/server/schema/" + db + ".sql";
    const QDir dir(":/server/schema/" + db);
    for (const QString& f : dir.entryList({"*.sql"}, QDir::Files, QDir::Name)) paths << dir.filePath(f);
    return paths;
}

// The databases in `apply` are given the schema; every one is learned, and its mark worked
// out from the statements as they translate. Each pass starts as a fresh opening does (the
// declared lengths, the views and the catalog as yet unknown), so that the marks a copy
// writes are the ones the next opening works out.
void EmbeddedServer::loadSchema(const QSet<QString>& apply) {
    removeAllTriggers();
    m_temporaryViews.clear();
    m_viewTypes.clear();
    m_declaredLengths.clear();
    m_declaredChars.clear();
    m_declaredColumnsOf.clear();
    invalidateCatalog();
    for (const QString& db : databaseNames()) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString& path : schemaFiles(db)) loadSchemaText(db, readResource(path), apply.contains(db), hash);
        // The lines' stored kinds are the rule's: a build with another rule brings a folder's
        // lines up to date with it (setLineKinds) as it does with another schema.
        if (db == QLatin1String("Billing")) hash.addData(readResource(QStringLiteral(":/server/procedures/Billing/fn_VELK_LineKind.sql")).toUtf8());
        m_schemaHashes.insert(db, hash.result());
    }
}

// With `apply`, the file's tables, columns, indexes, views and rows are written; without it
// the connection only learns what the file declares and makes its temporary views.
void EmbeddedServer::ApplySchema(const QString& db, const QString& schemaText) {
    QCryptographicHash unused(QCryptographicHash::Sha1);
    loadSchemaText(db, schemaText, true, unused);
}

void EmbeddedServer::loadSchemaText(const QString& db, const QString& text, bool apply, QCryptographicHash& mark) {
    {
        auto batch = parseBatch(text);
        const Tokens& t = batch->tokens;
        for (const auto& node : batch->statements) {
            // The schema's triggers are the connection's own, made at every opening: a folder
            // of any build has them as soon as it holds their tables.
            if (node->kind == Node::CreateTrigger) {
                defineTrigger(t, node->b, node->e, db, true);
                continue;
            }
            const bool createTable = node->b + 1 < node->e && t[node->b].isWord("CREATE") && t[node->b + 1].isWord("TABLE");
            const QString sql = translate(t, node->b, node->e, this, db);
            mark.addData(sql.toUtf8());
            if (createTable) {
                noteDeclaredLengths(t, node->b, node->e, db);
                const auto uniques = noteKeys(t, node->b, node->e);
                if (!apply) continue;
                // CREATE TABLE <db>.<name> (...): compare with what exists.
                static const QRegularExpression head("^CREATE TABLE ([^ ]+)\\.([^ ]+) \\(");
                const auto m = head.match(sql);
                const TableInfo& info = m.hasMatch() ? tableInfo(m.captured(1), QString(m.captured(2)).remove('"')) : tableInfo(db, QString());
                if (m.hasMatch() && info.exists) {
                    const QString table = QString(m.captured(2)).remove('"');
                    const bool madeAgain = rebuildForComputedColumns(m.captured(1), table, sql);
                    // Add the columns this build knows and the stored table lacks.
                    const TableInfo& now = madeAgain ? tableInfo(m.captured(1), table) : info;
                    for (const QString& def : definitionsOf(sql)) {
                        const QString col = columnOfDefinition(def);
                        if (col.isEmpty() || def.startsWith("PRIMARY KEY") || def.startsWith("UNIQUE")) continue;
                        if (now.classes.contains(col.toLower())) continue;
                        QString add = def;
                        add.replace(" PRIMARY KEY AUTOINCREMENT", "").replace(" PRIMARY KEY", "").replace(" UNIQUE", "");
                        if (add.contains("NOT NULL") && !add.contains("DEFAULT")) add.replace(" NOT NULL", "");
                        execRaw("ALTER TABLE " + m.captured(1) + "." + m.captured(2) + " ADD COLUMN " + add);
                    }
                    invalidateCatalog();
                    keepOneNull(schemaOfCreate(sql), uniques);
                    continue;
                }
                execRaw(sql);
                invalidateCatalog();
                keepOneNull(schemaOfCreate(sql), uniques);
                continue;
            }
            QString run = sql;
            std::vector<UniqueKey> uniques;
            if (run.startsWith("CREATE UNIQUE INDEX ")) uniques = noteKeys(t, node->b, node->e);
            if (run.startsWith("CREATE INDEX ")) run.replace(0, 13, "CREATE INDEX IF NOT EXISTS ");
            else if (run.startsWith("CREATE UNIQUE INDEX ")) run.replace(0, 20, "CREATE UNIQUE INDEX IF NOT EXISTS ");
            const bool view = run.startsWith("CREATE VIEW ");
            if (view) {
                createView(t, node->b, node->e, db, run, apply);
                continue;
            }
            if (apply) {
                execRaw(run);
                keepOneNull(schemaOfCreate(sql), uniques);
            }
        }
    }
}

// The rule that gives a ledger line its kind, its table of kinds by code and the revenue file's
// groups are the schema's: a folder given this build's schema (made, or brought up to date
// from a build with another rule, or from one whose lines carried no kind) has every line's
// stored kind set again by the rule. Only a line whose kind differs is written. It changes
// no bill's figures: the lines' triggers do not fire (they would work each kind out again and
// move every bill's change number, refusing the save of a window opened before).
//
// The rule reads of a line only its code, its mark, its ledger group and whether it names an
// item, and a ledger holds few distinct sets of those: the sets are gathered first (one keyed
// probe of a small table per line), the rule is worked out once for each on a line of that
// set, and each line then takes its set's kind by one more probe. A million lines cost a read
// of the ledger and the writes, not the rule's look-ups per line. The sets are kept apart by
// their values' own bytes, a null apart from every text, an empty item apart from a named
// one: never coarser than the rule tells values apart (it ignores case and trailing blanks),
// so each set's kind is its every line's, and a byte compare costs the million probes far less
// than the columns' own comparison.

void EmbeddedServer::gatherLineKindSets() {
    const QScopedValueRollback firingNone(m_firingNone, true);
    dropLineKindSets();
    execRaw(QStringLiteral("CREATE TABLE %1 (Code TEXT NOT NULL, NoCode INTEGER NOT NULL, Mark TEXT NOT NULL, "
                           "NoMark INTEGER NOT NULL, GroupCode TEXT NOT NULL, NoGroup INTEGER NOT NULL, Item INTEGER NOT NULL, "
                           "RevenueID TEXT, DrCr TEXT, ItemID TEXT, LGRP TEXT, KindNo INTEGER, "
                           "PRIMARY KEY (Code, NoCode, Mark, NoMark, GroupCode, NoGroup, Item)) WITHOUT ROWID")
                .arg(lineKindSets()));
    invalidateCatalog();
    for (const char* table : kLineTables)
        execRaw(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT %2, l.RevenueID, l.DrCr, l.ItemID, l.LGRP, NULL FROM Billing.%3 l")
                    .arg(lineKindSets(), lineKindKey(QStringLiteral("l")), QLatin1String(table)));
    // The rule itself, once per set, on the set's first line as it stands.
    RunScript("Billing", QStringLiteral("UPDATE #VelkLineKindSets SET KindNo = dbo.fn_VELK_LineKind(RevenueID, DrCr, ItemID, LGRP)"));
}

// The kind of the line `line` (a table's name or alias) by its set gathered.
QString EmbeddedServer::lineKindOfSet(const QString& line) const {
    return QStringLiteral("(SELECT s.KindNo FROM %1 s WHERE (s.Code, s.NoCode, s.Mark, s.NoMark, s.GroupCode, s.NoGroup, s.Item) = (%2))")
        .arg(lineKindSets(), lineKindKey(line));
}

void EmbeddedServer::dropLineKindSets() {
    execRaw(QStringLiteral("DROP TABLE IF EXISTS %1").arg(lineKindSets()));
    invalidateCatalog();
}

// Each line's kind from its set gathered, on the line tables but those in `written` (whose
// every line a rewrite gave its kind already).
void EmbeddedServer::setLineKinds(const QStringList& written) {
    const QScopedValueRollback firingNone(m_firingNone, true);
    for (const char* table : kLineTables) {
        if (written.contains(QLatin1String(table), Qt::CaseInsensitive)) continue;
        const QString kind = lineKindOfSet(QStringLiteral("l"));
        execRaw(QStringLiteral("UPDATE Billing.%1 AS l SET LineKindNo = %2 WHERE l.LineKindNo IS NULL OR l.LineKindNo <> %2")
                    .arg(QLatin1String(table), kind));
    }
}

void EmbeddedServer::loadDemo() {
    QDir dir(":/server/demo");
    const QStringList files = dir.entryList({"*.sql"}, QDir::Files, QDir::Name);
    for (const QString& f : files) RunScript("Billing", readResource(dir.filePath(f)));
}

// A stored table that lacks a computed column of `createSql` as this build defines it (a file
// made before the column, or whose column was kept otherwise): SQLite adds no such column to
// a table that has rows, so the table is made again, once, inside the transaction that brings
// the folder up to date: its own definition with the computed columns of this build, its rows
// copied (the computed columns worked out as they are), its count of identity values, its
// indexes and its other triggers as they were. Answers whether it was made again.
bool EmbeddedServer::rebuildForComputedColumns(const QString& schema, const QString& table, const QString& createSql) {
    QStringList computed;
    for (const QString& def : definitionsOf(createSql))
        if (def.contains(QLatin1String(" GENERATED ALWAYS AS ("))) computed << def;
    if (computed.isEmpty()) return false;
    const auto storedSql = [&](const QString& type, const QString& name) {
        sqlite3_stmt* st = nullptr;
        QStringList texts;
        const QString sql = QStringLiteral("SELECT sql, name FROM %1.sqlite_master WHERE type = '%2' AND %3 = ? COLLATE NOCASE AND sql IS NOT NULL")
                                .arg(schema, type, type == QLatin1String("table") ? "name" : "tbl_name");
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
            const QByteArray n = name.toUtf8();
            sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
                const QString object = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
                // The triggers that kept a computed column before it was SQLite's own.
                if (type == QLatin1String("trigger") &&
                    (object.endsWith(QLatin1String(" added")) || object.endsWith(QLatin1String(" changed"))) &&
                    object.startsWith(table + ' ', Qt::CaseInsensitive))
                    continue;
                texts << text;
            }
        }
        sqlite3_finalize(st);
        return texts;
    };
    const QString stored = storedSql("table", table).value(0);
    QStringList defs = definitionsOf(stored);
    if (std::all_of(computed.begin(), computed.end(), [&](const QString& def) { return defs.contains(def); })) return false;
    for (const QString& def : computed) {
        const QString column = columnOfDefinition(def);
        const auto same = std::find_if(defs.begin(), defs.end(), [&](const QString& d) { return columnOfDefinition(d).compare(column, Qt::CaseInsensitive) == 0; });
        if (same != defs.end()) *same = def;
        else defs.insert(std::find_if(defs.begin(), defs.end(), [](const QString& d) { return d.startsWith(QLatin1String("PRIMARY KEY")) || d.startsWith(QLatin1String("UNIQUE")); }), def);
    }
    const QStringList indexesAndTriggers = storedSql("index", table) + storedSql("trigger", table);
    const QStringList before = writtenColumns(schema, table);
    qint64 counted = -1;
    {
        sqlite3_stmt* st = nullptr;
        const QString sql = QStringLiteral("SELECT seq FROM %1.sqlite_sequence WHERE name = ? COLLATE NOCASE").arg(schema);
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
            const QByteArray n = table.toUtf8();
            sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) counted = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
    }
    const QString made = quotedName(table + " made again");
    // The views that read the table read it again by its name once the new one takes it.
    execRaw("PRAGMA legacy_alter_table = ON");
    execRaw("CREATE TABLE " + schema + '.' + made + " (" + defs.join(", ") + ')');
    QStringList copied;
    for (const QString& column : writtenColumns(schema, table + " made again"))
        if (before.contains(column, Qt::CaseInsensitive)) copied << quotedName(column);
    execRaw("INSERT INTO " + schema + '.' + made + " (" + copied.join(", ") + ") SELECT " + copied.join(", ") + " FROM " + schema + '.' +
            quotedName(table));
    execRaw("DROP TABLE " + schema + '.' + quotedName(table));
    execRaw("ALTER TABLE " + schema + '.' + made + " RENAME TO " + quotedName(table));
    execRaw("PRAGMA legacy_alter_table = OFF");
    if (counted >= 0) writeIdentityCount({schema, table.toUtf8(), counted});
    for (const QString& sql : indexesAndTriggers) {
        // Stored without their database: made in the table's.
        static const QRegularExpression head(QStringLiteral("^CREATE (UNIQUE INDEX|INDEX|TRIGGER) "));
        const auto m = head.match(sql);
        if (m.hasMatch()) execRaw(m.captured(0) + schema + '.' + sql.mid(m.capturedLength()));
    }
    invalidateCatalog();
    return true;
}

// The folder's file whose pages do not hold together (read through by SQLite's quick check);
// empty when every file does.
QString EmbeddedServer::damagedFile() const {
    for (const QString& name : databaseNames()) {
        sqlite3_stmt* st = nullptr;
        bool whole = false;
        if (sqlite3_prepare_v2(m_db, QStringLiteral("PRAGMA %1.quick_check(1)").arg(name).toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            whole = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
        sqlite3_finalize(st);
        if (!whole) return name;
    }
    return {};
}

// Refuses every write into a file found damaged, whatever statement makes it.
int EmbeddedServer::refuseDamagedWrites(void* self, int action, const char* first, const char* second, const char* db, const char*) {
    if (!db) return SQLITE_OK;
    const auto* server = static_cast<EmbeddedServer*>(self);
    if (!server->m_damaged.contains(QString::fromUtf8(db).toLower())) return SQLITE_OK;
    switch (action) {
    case SQLITE_INSERT: case SQLITE_UPDATE: case SQLITE_DELETE:
    case SQLITE_CREATE_INDEX: case SQLITE_CREATE_TABLE: case SQLITE_CREATE_TRIGGER: case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX: case SQLITE_DROP_TABLE: case SQLITE_DROP_TRIGGER: case SQLITE_DROP_VIEW:
    case SQLITE_ALTER_TABLE: case SQLITE_REINDEX: case SQLITE_ANALYZE:
        return SQLITE_DENY;
    case SQLITE_PRAGMA: {
        // The pragmas that write the file's header when given a value; those that read (a
        // table's columns, the quick check) go on.
        static const QSet<QByteArray> setting = {"application_id", "user_version", "schema_version", "journal_mode",
                                                 "auto_vacuum", "incremental_vacuum", "writable_schema", "page_size"};
        return second && setting.contains(QByteArray(first).toLower()) ? SQLITE_DENY : SQLITE_OK;
    }
    default: return SQLITE_OK;
    }
}

// A call that met a damaged file names the file, and nothing more is written into it; a
// call that failed as it only read says so. Called from the handler of the call's failure,
// which it throws on.
void EmbeddedServer::rethrowNamingDamage(DbError& e) {
    const int code = e.NativeError() & 0xff;
    // Met inside a function a statement calls, the damage comes back as the function's error:
    // known by SQLite's words.
    const bool damage = isDamagedFileCode(code) || e.Description().contains(QLatin1String("database disk image is malformed")) ||
                        e.Description().contains(QLatin1String("file is not a database"));
    if (m_folder != QLatin1String(":memory:") && (damage || (code == SQLITE_AUTH && !m_damaged.isEmpty()))) {
        QString file = damagedFile();
        if (file.isEmpty() && code == SQLITE_AUTH) file = *m_damaged.begin();
        if (!file.isEmpty()) {
            if (!m_damaged.contains(file.toLower())) {
                m_damaged.insert(file.toLower());
                sqlite3_set_authorizer(m_db, &EmbeddedServer::refuseDamagedWrites, this);
            }
            DbError named(damagedOpenFileText(file + ".db", m_folder), SQLITE_CORRUPT);
            named.SetWhileReading(m_failedReading);
            throw named;
        }
    }
    e.SetWhileReading(m_failedReading);
    throw;
}

}  // namespace ar
