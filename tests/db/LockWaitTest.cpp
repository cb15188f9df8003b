// The wait for another copy of the program, counted on a clock of the test's own: another
// copy's holds on the folder's files are let go when the waits have lasted so long, and a
// call's own work moves the clock on without any waiting. No real time passes.
#include "support/LockWaitClock.h"
#include "platform/db/StorageFailure.h"
#include "platform/db/embedded/EmbeddedServer.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>

using namespace ar;
using namespace ar::test;

namespace {

class LockWait : public ::testing::Test {
protected:
    void SetUp() override {
        { EmbeddedServer made(folder.path(), cs(), false); }
        one = std::make_shared<EmbeddedServer>(folder.path(), cs(), false);
        clock->workOn(one->Handle());
        one->DefineRoutine("Billing", "CREATE PROCEDURE spLongRead AS "
                                      "SELECT Count(*) AS Lines FROM Billing..tbBillDailyBill "
                                      "SELECT work(9700) AS Worked "
                                      "SELECT Count(*) AS Patients FROM Patient_Data..tbMaster");
        Connection::SetLockWaitNotice([this](Connection::WaitFor waitingFor) {
            if (waitingFor != shown) told.push_back({waitingFor, clock->nowMs()});
            shown = waitingFor;
        });
    }
    void TearDown() override {
        Connection::SetLockWaitNotice({});
        ClerkAction::EndAll();
        WaitClock::set(nullptr);
    }
    QString cs() const { return "Embedded=" + folder.path(); }
    QString file(const char* name) const { return QDir(folder.path()).filePath(name); }

    // What a call came to: "done", or the cause of its refusal.
    static QString outcome(const std::function<void()>& call) {
        try {
            call();
        } catch (const DbError& e) {
            return StorageFailureCause(e.Description());
        }
        return QStringLiteral("done");
    }
    void save(const QString& id) {
        one->BeginTrans();
        try {
            one->Execute(QStringLiteral("INSERT INTO Billing..tbBillDailyBill (IDNum, Amount) VALUES ('%1', 1)").arg(id));
            clock->work(9000);
            // Another copy starts a read as the save works: its COMMIT waits for it.
            reader.emplace(file("Billing.db"), "BEGIN");
            clock->letGoAfter(*reader, 300);
            one->CommitTrans();
        } catch (...) {
            if (one->TransactionLevel() > 0) one->RollbackTrans();
            throw;
        }
    }
    int saved(const QString& id) {
        return one->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill WHERE IDNum = '" + id + "'").Fields(0).toInt();
    }

    QTemporaryDir folder;
    std::shared_ptr<LockWaitClock> clock = LockWaitClock::install();
    std::shared_ptr<EmbeddedServer> one;
    std::optional<HeldFile> reader;
    struct Told {
        Connection::WaitFor what;
        qint64 at;
    };
    std::vector<Told> told;
    Connection::WaitFor shown = Connection::WaitFor::Nothing;
};

const char* const kLocked = "the data is locked by another copy of the program";

// A call's own work is never counted as waiting: a save that waited 2 s for another copy's
// save and then worked 9 s waits for a read at its COMMIT and lands; a read that waited 1 s and
// then worked 9.7 s waits 0.3 s more and is answered. The same with the waits counted for a
// clerk's action. The line shows while each wait lasts, never through the work.
TEST_F(LockWait, AWaitCountsWaitingOnlyNeverTheCallsOwnWork) {
    for (const bool action : {false, true}) {
        SCOPED_TRACE(action ? "a clerk's action" : "no action");
        if (action) ClerkAction::Begin();
        told.clear();
        clock->resetWaited();
        {
            HeldFile otherSave(file("Billing.db"), "BEGIN IMMEDIATE");
            clock->letGoAfter(otherSave, 2000);
            const qint64 from = clock->nowMs();
            EXPECT_EQ(outcome([&] { save(action ? "ACTION" : "CALL"); }), "done");
            EXPECT_EQ(clock->waited(), 2300);
            EXPECT_EQ(clock->nowMs() - from, 11300);
            reader.reset();
        }
        EXPECT_EQ(saved(action ? "ACTION" : "CALL"), 1);
        ASSERT_EQ(told.size(), 4u);
        EXPECT_EQ(told[1].what, Connection::WaitFor::Nothing);
        EXPECT_LE(told[1].at - told[0].at, 2000 + 5) << "the line stayed up past the first wait";
        EXPECT_EQ(told[2].what, Connection::WaitFor::AnotherCopy);
        EXPECT_EQ(told[3].what, Connection::WaitFor::Nothing);

        told.clear();
        clock->resetWaited();
        HeldFile billing(file("Billing.db"), "BEGIN EXCLUSIVE");
        HeldFile patients(file("Patient_Data.db"), "BEGIN EXCLUSIVE");
        clock->letGoAfter(billing, 1000);
        clock->letGoAfter(patients, 1300);
        const qint64 from = clock->nowMs();
        EXPECT_EQ(outcome([&] { one->Execute("Billing..spLongRead"); }), "done");
        EXPECT_EQ(clock->waited(), 1300);
        EXPECT_EQ(clock->nowMs() - from, 11000);
        ASSERT_EQ(told.size(), 4u);
        EXPECT_EQ(told[1].what, Connection::WaitFor::Nothing);
        EXPECT_LE(told[1].at - from, 1000 + 5) << "the line stayed up through the work";
        EXPECT_GE(told[2].at - from, 10700) << "the second wait came after the work";
    }
}

// Each call waits, in all, no longer than the bound: alone, however many statements wait; for
// a clerk's action, over all its calls together, whatever work lies between them; a new
// action starts from nothing, and one whose bound is spent is refused at once, with no line.
TEST_F(LockWait, TheWaitsOfOneActionShareOneBound) {
    struct Step {
        const char* what;
        bool beginAction;        // the clerk acts before this call
        qint64 letGoAfter;       // the other copy's hold is let go after this much waiting; 0: never
        const char* outcome;     // "done" or the cause told
        qint64 waited;           // the waiting this call did
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"no action: each call has its own bound",
         {{"a read", false, 4000, "done", 4000},
          {"the log", false, 4000, "done", 4000},
          {"a read held past the bound", false, 0, kLocked, 10000},
          {"a read after it", false, 0, kLocked, 10000}}},
        {"one action: its calls share one bound",
         {{"a read", true, 4000, "done", 4000},
          {"the log", false, 4000, "done", 4000},
          {"a read held past the bound", false, 0, kLocked, 2000},
          {"the rights read again after the message box", false, 0, kLocked, 0},
          {"the clerk's next key", true, 0, kLocked, 10000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClerkAction::EndAll();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.what);
            if (step.beginAction) ClerkAction::Begin();
            told.clear();
            clock->resetWaited();
            HeldFile otherCopy(file("Billing.db"), "BEGIN EXCLUSIVE");
            if (step.letGoAfter > 0) clock->letGoAfter(otherCopy, step.letGoAfter);
            EXPECT_EQ(outcome([&] {
                          one->Execute("SELECT Count(*) FROM Billing..tbBillDailyBill");
                          clock->work(30000);  // the window's work after its read
                      }),
                      step.outcome);
            EXPECT_EQ(clock->waited(), step.waited);
            EXPECT_EQ(told.empty(), step.waited == 0) << "the line shows if and only if the call waits";
            if (!told.empty()) {
                EXPECT_EQ(told.back().what, Connection::WaitFor::Nothing);
            }
        }
    }
}

}  // namespace
