#include "EmbeddedServer.h"
#include "Internals.h"
#include "Refusals.h"
#include "../WaitBudget.h"
#include <QRegularExpression>
#include <sqlite3.h>

// Transactions and locks: the wait for another copy's hold on the files, the server's
// transaction count, and the connection's own transaction.

namespace ar {

using namespace tsql;
using namespace embedded;

int EmbeddedServer::busyHandler(void* self, int count) {
    auto* server = static_cast<EmbeddedServer*>(self);
    WaitClock& clock = WaitClock::current();
    const qint64 entered = clock.nowMs();
    const auto otherCopysUpgrade = [server] {
        return !server->m_bringingUpToDate && server->anotherCopyBringingUpToDate() ? WaitFor::AnotherCopyBringingUpToDate
                                                                                     : WaitFor::AnotherCopy;
    };
    // SQLite counts each statement's waits afresh. The bound the line states is on the time
    // spent waiting, summed over every wait of the clerk's action (see ClerkAction), or, with
    // no action, of the call or of the whole save while the connection's transaction is open:
    // never on the work done between the waits.
    qint64* actionWaited = ClerkAction::Waited();
    qint64& waited = actionWaited ? *actionWaited : server->m_ownWaitedMs;
    // Each second the note is looked at again: the other copy may start or end its upgrade.
    if (count == 0 || entered - server->m_noteLookedAt >= 1000) {
        server->m_noteLookedAt = entered;
        server->m_waitingFor = otherCopysUpgrade();
    }
    // Bringing a folder up to date takes minutes on a large one, and nothing can be done with
    // the data until it is done: a call waits for it to end uncounted, then waits as usual.
    const bool counted = server->m_waitingFor != WaitFor::AnotherCopyBringingUpToDate;
    // Refused before the line shows when the action has waited all it may.
    if (counted && waited >= server->m_lockWaitMs) return 0;
    const ClerkAction::Waiting waiting;
    if (!server->m_waitTold || entered - server->m_toldAt >= 100) {
        server->tellWait(server->m_waitingFor);
        server->m_toldAt = clock.nowMs();
    }
    // Short sleeps at first, as SQLite's own wait takes them: most holds end within a few
    // milliseconds.
    static constexpr int kSleepsMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    int sleep = count < int(std::size(kSleepsMs)) ? kSleepsMs[count] : 100;
    if (counted) sleep = int(std::min<qint64>(sleep, server->m_lockWaitMs - (waited + clock.nowMs() - entered)));
    clock.sleepMs(sleep);
    // The whole of it counts: telling the line and repainting the windows is waiting too.
    if (counted) waited += clock.nowMs() - entered;
    return 1;
}

// Once the statement has what it waited for, it works on: the line goes at once, not at the
// end of the call, which may have long work still to do.
int EmbeddedServer::watchWork(void* self) {
    auto* server = static_cast<EmbeddedServer*>(self);
    if (server->m_waitTold && !server->m_inNotice) server->endToldWait();
    return 0;
}

void EmbeddedServer::watchWaits() {
    // SQLite calls it every thousand steps of its work: the line goes within a fraction of a
    // millisecond of the wait's end, for the cost of a look at a flag.
    sqlite3_progress_handler(m_db, 1000, &EmbeddedServer::watchWork, this);
}

void EmbeddedServer::tellWait(WaitFor waitingFor) noexcept {
    if (!lockWaitNotice() || m_inNotice) return;
    m_waitTold = true;
    m_inNotice = true;
    try {
        lockWaitNotice()(waitingFor);
    } catch (...) {
        // Showing the wait is no reason to give it up.
    }
    m_inNotice = false;
}

void EmbeddedServer::endToldWait() noexcept {
    if (!std::exchange(m_waitTold, false) || !lockWaitNotice() || m_inNotice) return;
    try {
        lockWaitNotice()(WaitFor::Nothing);
    } catch (...) {
    }
}

void EmbeddedServer::enterCall() {
    // The notice lets the windows repaint while a call waits; work of a window that runs
    // meanwhile (a queued call) would enter SQLite inside its own wait. It is refused as the
    // waiting call may yet be: the data is held by another copy.
    if (m_inNotice) throw DbError(QStringLiteral("database is locked"), SQLITE_BUSY);
    // The pages held from earlier calls are let go before this call's first save (see
    // letPagesGo), not before its reads.
    m_pagesLetGo = false;
    // A call outside a save starts its own count of waiting; the calls of a save share one.
    if (m_tranLevel == 0) m_ownWaitedMs = 0;
}

// A save never writes from pages the connection read in an earlier call: a page damaged on disk
// since (by a failing disk or another program, the file's count of changes left as it was) would
// be taken for the file's and written back over the damage. At the start of a save, and before
// a call's first statement that writes a file of the folder outside a transaction, the pages
// held are let go: the save reads each page it needs afresh, from the system's file cache, meets
// the damage and is refused. A read answers from the pages at hand, which SQLite reads again
// itself when another copy's save has changed the file; letting them go before every read cost
// each small read several times its own work.
void EmbeddedServer::letPagesGo() {
    if (!m_releasePages || m_pagesLetGo) return;
    sqlite3_db_release_memory(m_db);
    m_pagesLetGo = true;
}

bool embedded::writesWorkTablesOnly(const QString& sql) {
    static const QRegularExpression work(QStringLiteral(
        "^\\s*(?:CREATE\\s+TEMP(?:ORARY)?\\s|(?:CREATE|DROP|ALTER)\\s+(?:UNIQUE\\s+)?\\w+(?:\\s+IF(?:\\s+NOT)?\\s+EXISTS)?\\s+(?:tempdb|temp)\\.|"
        "(?:INSERT(?:\\s+OR\\s+\\w+)?\\s+INTO|REPLACE\\s+INTO|UPDATE(?:\\s+OR\\s+\\w+)?|DELETE\\s+FROM)\\s+(?:tempdb|temp)\\.)"),
        QRegularExpression::CaseInsensitiveOption);
    return work.match(sql).hasMatch();
}

void EmbeddedServer::beforeStatement(sqlite3_stmt* st, const QString& sql) {
    // A statement that waited has ended; the next one works before it may wait again. The
    // statements that bring the folder up to date (its lines given their kinds) are that one
    // wait, told until it ends.
    if (m_waitTold && !m_bringingUpToDate) endToldWait();
    if (!m_releasePages || m_pagesLetGo || !sqlite3_get_autocommit(m_db) || sqlite3_stmt_readonly(st) || writesWorkTablesOnly(sql)) return;
    letPagesGo();
}

void EmbeddedServer::tranBegin() {
    // A save takes the write lock when it starts, waiting there for another copy's save: a
    // transaction that read first and wrote later could not wait (the other copy's save would
    // wait for its read to end) and would be refused at once. A folder opened for reading
    // takes none.
    if (m_tranLevel == 0) {
        if (!m_readOnly) letPagesGo();
        execRaw(m_readOnly ? "BEGIN" : "BEGIN IMMEDIATE");
        m_workTablesAtBegin.emplace(m_workTables, m_setAside);
    }
    ++m_tranLevel;
    if (m_tranLevel == 1 && !m_readOnly) settleIdentitiesOwed();
}

void EmbeddedServer::tranCommit() {
    if (m_tranLevel == 0) throw DbError("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.");
    if (m_tranLevel > 1) {
        --m_tranLevel;
        return;
    }
    // A COMMIT that fails (another copy still reading the file when the wait runs out) leaves
    // SQLite's transaction open, holding the write lock and every change of the save. The level
    // says open until the COMMIT has succeeded, and a failed one is rolled back: nothing of the
    // save is kept, nothing is held, and the next save starts afresh.
    char* err = nullptr;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, &err) == SQLITE_OK) {
        m_tranLevel = 0;
        m_workTablesAtBegin.reset();
        return;
    }
    const QString msg = serverMessage(QString::fromUtf8(err ? err : sqlite3_errmsg(m_db)));
    const int code = sqlite3_extended_errcode(m_db);
    sqlite3_free(err);
    try {
        tranRollback();
    } catch (const DbError&) {
        // The failure told is the COMMIT's own; SQLite has then ended the transaction itself.
    }
    throw DbError(withNothingSaved(msg), code);
}

void EmbeddedServer::tranRollback() {
    if (m_tranLevel == 0) throw DbError("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION.");
    // A table variable is no part of a transaction: its rows (and the table, when declared
    // inside) outlive the rollback. They are read before it and written back after.
    struct Kept {
        QString name;
        QByteArray create;
        int columns = 0;
        std::vector<sqlite3_value*> values;  // row after row
    };
    std::vector<Kept> kept;
    for (const QString& name : temporaryTables()) {
        if (!name.startsWith(QLatin1String("#@"))) continue;
        Kept k;
        k.name = name;
        const QString qualified = temporaryTable(name);
        sqlite3_stmt* st = nullptr;
        const QByteArray definition = ("SELECT sql FROM " + kTemporaryTablesDb + ".sqlite_master WHERE type = 'table' AND name = ?").toUtf8();
        if (sqlite3_prepare_v2(m_db, definition.constData(), -1, &st, nullptr) == SQLITE_OK) {
            const QByteArray n = name.toUtf8();
            sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) k.create = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
        sqlite3_finalize(st);
        st = nullptr;
        if (sqlite3_prepare_v2(m_db, ("SELECT * FROM " + qualified).toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
            k.columns = sqlite3_column_count(st);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < k.columns; ++c) k.values.push_back(sqlite3_value_dup(sqlite3_column_value(st, c)));
        }
        sqlite3_finalize(st);
        kept.push_back(std::move(k));
    }
    m_tranLevel = 0;
    // A full disk or a failed write makes SQLite roll the whole transaction back itself:
    // nothing is left to give back, and a second ROLLBACK would fail over the first error.
    const std::vector<IdentityCount> counts = identityCounts();
    if (!sqlite3_get_autocommit(m_db)) execRaw("ROLLBACK");
    keepIdentityCounts(counts);
    // A table made, dropped or set aside inside is back as it was.
    if (m_workTablesAtBegin) {
        std::tie(m_workTables, m_setAside) = std::move(*m_workTablesAtBegin);
        m_workTablesAtBegin.reset();
    }
    m_temporaryTables.reset();
    if (kept.empty()) return;
    const QStringList after = temporaryTables();
    for (Kept& k : kept) {
        const QString qualified = temporaryTable(k.name);
        if (!after.contains(k.name) && !k.create.isEmpty()) {
            // Its definition reads back without its database: made again among the temporary ones.
            QByteArray create = k.create;
            if (create.startsWith("CREATE TABLE ")) create = "CREATE TABLE " + kTemporaryTablesDb.toUtf8() + '.' + create.mid(13);
            sqlite3_exec(m_db, create.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(m_db, ("DELETE FROM " + qualified).toUtf8().constData(), nullptr, nullptr, nullptr);
        if (k.columns > 0 && !k.values.empty()) {
            QStringList marks;
            for (int c = 0; c < k.columns; ++c) marks << QStringLiteral("?");
            sqlite3_stmt* ins = nullptr;
            if (sqlite3_prepare_v2(m_db, ("INSERT INTO " + qualified + " VALUES (" + marks.join(", ") + ")").toUtf8().constData(), -1, &ins, nullptr) == SQLITE_OK) {
                for (size_t at = 0; at + size_t(k.columns) <= k.values.size(); at += size_t(k.columns)) {
                    for (int c = 0; c < k.columns; ++c) sqlite3_bind_value(ins, c + 1, k.values[at + size_t(c)]);
                    sqlite3_step(ins);
                    sqlite3_reset(ins);
                }
            }
            sqlite3_finalize(ins);
        }
        for (sqlite3_value* v : k.values) sqlite3_value_free(v);
    }
    m_temporaryTables.reset();
    invalidateCatalog();
}

// The connection's own transaction behaves as ADO's over SQL Server: one at a time.
// Inside it, procedures may still nest BEGIN TRAN / COMMIT as T-SQL counts them.
void EmbeddedServer::BeginTrans() {
    enterCall();
    WaitEnds waitEnds{this};
    logStatement("BEGIN TRANSACTION");
    if (m_tranLevel > 0) throw DbError("Only one transaction can be active on this session.");
    tranBegin();
    m_clientTran = true;
}
void EmbeddedServer::CommitTrans() {
    enterCall();
    WaitEnds waitEnds{this};
    logStatement("COMMIT TRANSACTION");
    const bool own = std::exchange(m_clientTran, false);
    if (m_tranLevel == 0) {
        // Rolled back by the server after a failure: committing it would claim a save.
        if (own) throw DbError("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION.");
        throw DbError("No transaction is active.");
    }
    m_tranLevel = 1;
    tranCommit();
}
void EmbeddedServer::RollbackTrans() {
    enterCall();
    WaitEnds waitEnds{this};
    logStatement("ROLLBACK TRANSACTION");
    const bool own = std::exchange(m_clientTran, false);
    if (m_tranLevel == 0) {
        if (own) return;  // already rolled back by the server after a failure
        throw DbError("No transaction is active.");
    }
    tranRollback();
}
void EmbeddedServer::rollbackServerTransactions() {
    if (m_tranLevel > 0) tranRollback();
}

}  // namespace ar
