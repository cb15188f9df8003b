/*
 * Takes real SQLite locks on separate connections and releases them on simulated time. letGoAfter
 * queues a hold against the count of waiting; sleepMs moves that count and the clock together,
 * then rolls back the holds now due. The queue keeps bare pointers, so a HeldFile must live until
 * its entry falls due or resetWaited clears it.
 */
#include "LockWaitClock.h"

#include <sqlite3.h>

#include <algorithm>
#include <gtest/gtest.h>

namespace ar::test {

HeldFile::HeldFile(const QString& path, const char* begin) {
    sqlite3_open_v2(path.toUtf8().constData(), &m_handle, SQLITE_OPEN_READWRITE, nullptr);
    // A plain BEGIN takes no lock until something is read, hence the SELECT.
    EXPECT_EQ(sqlite3_exec(m_handle, (std::string(begin) + "; SELECT Count(*) FROM sqlite_master").c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(m_handle);
}

HeldFile::~HeldFile() {
    letGo();
    sqlite3_close(m_handle);
}

void HeldFile::letGo() {
    if (!sqlite3_get_autocommit(m_handle)) sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::shared_ptr<LockWaitClock> LockWaitClock::install() {
    auto clock = std::make_shared<LockWaitClock>();
    WaitClock::set(clock);
    return clock;
}

void LockWaitClock::sleepMs(int ms) {
    qint64 until = m_waited + std::max(ms, 0);
    // The nearest hold cuts the sleep short: at 50 waited, one due at 80 ends a sleep of 100 after
    // 30.
    for (const Pending& p : m_pending) until = std::min(until, std::max(p.at, m_waited));
    m_now += until - m_waited;
    m_waited = until;
    for (auto p = m_pending.begin(); p != m_pending.end();) {
        if (p->at > m_waited) {
            ++p;
            continue;
        }
        p->hold->letGo();
        p = m_pending.erase(p);
    }
}

void LockWaitClock::workOn(sqlite3* handle) {
    // SQLite keeps this clock's address, so the clock must outlive any use of work on the handle.
    sqlite3_create_function(
        handle, "work", 1, SQLITE_UTF8, this,
        [](sqlite3_context* ctx, int, sqlite3_value** argv) {
            static_cast<LockWaitClock*>(sqlite3_user_data(ctx))->work(sqlite3_value_int64(argv[0]));
            sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        },
        nullptr, nullptr);
}

void LockWaitClock::letGoAfter(HeldFile& hold, qint64 ms) { m_pending.push_back({&hold, m_waited + ms}); }

void LockWaitClock::resetWaited() {
    m_pending.clear();
    m_waited = 0;
}

}  // namespace ar::test
