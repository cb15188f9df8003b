#pragma once
#include <QtGlobal>
#include <memory>

namespace ar {

// The clock by which the waits for another copy of the program are counted. Only the time
// spent waiting is counted on it, never a call's own work. Tests give a clock of their own,
// whose sleeps move it on at once.
class WaitClock {
public:
    virtual ~WaitClock() = default;
    // Milliseconds from any fixed point, never going back.
    virtual qint64 nowMs() = 0;
    virtual void sleepMs(int ms) = 0;

    // The program's clock: the system's unless another was set.
    static WaitClock& current();
    // Null gives the system's back.
    static void set(std::shared_ptr<WaitClock> clock);
};

// One clerk action (a key or a click) and all that follows from it share one bound on the
// time they wait for another copy: the window's own reads, the activity log, the rights read
// again when a message box closes and the main window comes back, whatever connection makes
// them. The program begins an action at each key and click of the clerk (see the shell's
// InstallClerkActions); every wait from then until the next action is counted against it.
// The bound itself is the connection's lock wait. Before any action has begun (tools, tests
// of the server) each call, or each save over all its calls, has a bound of its own.
class ClerkAction {
public:
    // A clerk's action begins: its waits start from nothing. Ignored while a wait is going on
    // (the program takes no key or click then; a window event met meanwhile is no action).
    static void Begin();
    // Back to no action: each call has its own bound again.
    static void EndAll();
    // The milliseconds the present action has waited so far; null when no action has begun.
    static qint64* Waited();

    // Marks a wait going on for its lifetime: no action begins meanwhile.
    class Waiting {
    public:
        Waiting();
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
    };
};

}  // namespace ar
