#pragma once
// The waits for another copy of the program on a clock of the test's own: no real time passes.
// The holds of "another copy" on the data folder's files are let go when the waits have lasted
// so long, and a call's own work moves the clock on without any waiting.
#include "platform/db/WaitBudget.h"

#include <QString>
#include <memory>
#include <vector>

struct sqlite3;

namespace ar::test {

// Another program's hold on one file of a data folder: a read ("BEGIN"), a save ("BEGIN
// IMMEDIATE") or a save writing its pages ("BEGIN EXCLUSIVE"), kept until let go.
class HeldFile {
public:
    HeldFile(const QString& path, const char* begin);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    void letGo();

private:
    sqlite3* m_handle = nullptr;
};

class LockWaitClock : public WaitClock {
public:
    // Made the program's wait clock; WaitClock::set(nullptr) gives the system's back.
    static std::shared_ptr<LockWaitClock> install();

    qint64 nowMs() override { return m_now; }
    // A sleep ends early when a hold is let go meanwhile, as a wait on a lock would.
    void sleepMs(int ms) override;
    // A call's own work: the clock moves on, nothing waits.
    void work(qint64 ms) { m_now += ms; }
    // SQL's work(ms) on `handle` does the same from inside a statement.
    void workOn(sqlite3* handle);
    // `hold` is let go once the waits have lasted `ms` more than so far.
    void letGoAfter(HeldFile& hold, qint64 ms);
    // The time slept in waits since the last reset, which also forgets the holds not yet let go.
    qint64 waited() const { return m_waited; }
    void resetWaited();

private:
    struct Pending {
        HeldFile* hold;
        qint64 at;  // on the count of waiting
    };
    qint64 m_now = 1000000;
    qint64 m_waited = 0;
    std::vector<Pending> m_pending;
};

}  // namespace ar::test
