#include "WaitBudget.h"

#include <QElapsedTimer>
#include <QThread>
#include <optional>

namespace ar {

namespace {

class SystemClock : public WaitClock {
public:
    SystemClock() { m_started.start(); }
    qint64 nowMs() override { return m_started.elapsed(); }
    void sleepMs(int ms) override {
        if (ms > 0) QThread::msleep(ulong(ms));
    }

private:
    QElapsedTimer m_started;
};

std::shared_ptr<WaitClock>& clockSlot() {
    static std::shared_ptr<WaitClock> clock;
    return clock;
}

std::optional<qint64>& actionWaited() {
    static std::optional<qint64> waited;
    return waited;
}

int& waitsGoingOn() {
    static int count = 0;
    return count;
}

}  // namespace

WaitClock& WaitClock::current() {
    static SystemClock system;
    const auto& set = clockSlot();
    return set ? *set : static_cast<WaitClock&>(system);
}

void WaitClock::set(std::shared_ptr<WaitClock> clock) { clockSlot() = std::move(clock); }

void ClerkAction::Begin() {
    if (waitsGoingOn() > 0) return;
    actionWaited() = 0;
}

void ClerkAction::EndAll() { actionWaited().reset(); }

qint64* ClerkAction::Waited() {
    auto& waited = actionWaited();
    return waited ? &*waited : nullptr;
}

ClerkAction::Waiting::Waiting() { ++waitsGoingOn(); }
ClerkAction::Waiting::~Waiting() { --waitsGoingOn(); }

}  // namespace ar
