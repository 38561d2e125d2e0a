/*
 * Runs coroutine routines on a component in a test world and checks in which frame, and at which
 * point of that frame, each one resumes. The component and the tests meet in one global journal:
 * hooks and routines append entries stamped with the frame count, so comparing the journal checks
 * order and frame together. A test starts a routine, which runs at once up to its first wait, then
 * steps the world and reads the journal back. Tests that compare whole frames first run one frame
 * and clear the journal, so that entries from starting up stay out.
 */
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Global state shared by the probe and the tests; what one test leaves here stays visible to the
// next until the fixture clears it.
std::vector<std::string> journal;

// Notes the frame phases it sees and runs routines that note where they resume.
class PhaseProbe : public Behaviour {
public:
    void fixedUpdate() override {
        if (noteFixedSteps) {
            note("fixedUpdate");
        }
    }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }

    // The second wait begins while end-of-frame waits are being resumed, so it shows whether a
    // wait queued at that moment is held back to the next frame.
    Routine endOfFrameTwice() {
        co_await endOfFrame();
        note("endOfFrame 1");
        co_await endOfFrame();
        note("endOfFrame 2");
    }
    Routine zeroSeconds() {
        note("before zero wait");
        co_await seconds(0);
        note("after zero wait");
    }
    Routine fixedThenNext() {
        co_await fixedStep();
        note("after fixed step");
        co_await nextFrame();
        note("after next frame");
    }
    Routine inner(int value) {
        note("inner " + std::to_string(value));
        co_await nextFrame();
        note("inner done");
    }
    Routine outer() {
        note("outer begins");
        co_await inner(1);
        note("outer ends");
    }
    // Waiting first makes the exception leave a resumed routine during a later frame, not the
    // startRoutine call itself.
    Routine throwing() {
        co_await nextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine catchesNested() {
        try {
            co_await throwing();
        } catch (const std::runtime_error&) {
            note("caught");
        }
    }
    Routine waitScaled(double s) {
        co_await seconds(s);
        note("scaled");
    }
    Routine waitRealtime(double s) {
        co_await realtimeSeconds(s);
        note("realtime");
    }
    Routine waitFlag() {
        // The predicate captures this, so it reads the flag as it stands at each check, not as it
        // stood when the wait began.
        co_await until([this] { return flag; });
        note("flag seen");
    }
    Routine deactivatesItself() {
        co_await nextFrame();
        note("deactivating");
        // Switching the object off does not cut the running body short; the routine is dropped
        // once it reaches its next wait.
        sceneObject().setActive(false);
        note("still running until the next wait");
        co_await nextFrame();
        note("never resumed");
    }
    void delayed() { note("delayed call"); }

    bool flag = false;
    bool noteFixedSteps = false;
    // Stamps the entry with the current frame count, so an update in the second frame reads "f2
    // update". Before the first frame the count is 0.
    void note(const std::string& what) {
        journal.push_back("f" + std::to_string(time().frameCount()) + " " + what);
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // gtest constructs the fixture before calling SetUp, so this also drops anything noted while
    // the world and the probe were being built.
    void SetUp() override { journal.clear(); }
    testing::TestWorld world;
    // Must stay declared after world: members are initialised in declaration order and this
    // initialiser calls into it.
    PhaseProbe& probe = world.createObject("probe").addComponent<PhaseProbe>();
};

TEST_F(RoutineTest, TwoEndOfFrameWaitsTakeTwoFrames) {
    world.frame();
    journal.clear();
    probe.startRoutine(probe.endOfFrameTwice());
    world.frames(3, 0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"f2 update", "f2 lateUpdate", "f2 endOfFrame 1",
                                                 "f3 update", "f3 lateUpdate", "f3 endOfFrame 2",
                                                 "f4 update", "f4 lateUpdate"}));
}

// The first note carries f1 because startRoutine runs the body up to its first wait before any new
// frame begins. Even a wait of 0 seconds then suspends, and ends after the update of frame 2.
TEST_F(RoutineTest, AZeroSecondWaitResumesNextFrameNotTheSame) {
    world.frame();
    journal.clear();
    probe.startRoutine(probe.zeroSeconds());
    world.frames(2, 0.01f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"f1 before zero wait", "f2 update", "f2 after zero wait",
                                        "f2 lateUpdate", "f3 update", "f3 lateUpdate"}));
}

TEST_F(RoutineTest, FixedStepWaitsResumeAfterFixedUpdate) {
    probe.noteFixedSteps = true;
    world.frame(0.01f);
    journal.clear();
    probe.startRoutine(probe.fixedThenNext());
    world.frame(0.02f);  // time 0.03: one fixed step at 0.02
    EXPECT_EQ(journal, (std::vector<std::string>{"f2 fixedUpdate", "f2 after fixed step",
                                                 "f2 update", "f2 lateUpdate"}));
    journal.clear();
    // Time reaches 0.035, short of the next fixed step at 0.04, so no fixedUpdate appears. The
    // nextFrame wait began in the fixed phase of frame 2 and still skipped that frame's update.
    world.frame(0.005f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"f3 update", "f3 after next frame", "f3 lateUpdate"}));
}

TEST_F(RoutineTest, ANestedRoutineRunsSynchronouslyAndHandsBack) {
    world.frame();
    journal.clear();
    probe.startRoutine(probe.outer());
    EXPECT_EQ(journal, (std::vector<std::string>{"f1 outer begins", "f1 inner 1"}));
    journal.clear();
    world.frame();
    // The inner routine's end resumes the outer one in the same pass, so handing back costs no
    // extra frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"f2 update", "f2 inner done", "f2 outer ends",
                                                 "f2 lateUpdate"}));
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineTest, StoppingTheTopRoutineDestroysTheNestedChain) {
    RoutineHandle handle = probe.startRoutine(probe.outer());
    probe.stopRoutine(handle);
    EXPECT_FALSE(probe.isRoutineRunning(handle));
    world.frames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "f2 inner done"), 0);
    EXPECT_EQ(world.routines().runningCount(), 0);
}

// The same exception takes two ways out. With an awaiting routine it is rethrown at the co_await
// and can be caught there; started directly, the routine has no awaiter, so the error is logged
// and the frame goes on.
TEST_F(RoutineTest, ExceptionsReachTheAwaitingRoutineOrTheLog) {
    LogCapture log;
    probe.startRoutine(probe.catchesNested());
    probe.startRoutine(probe.throwing());
    world.frames(2);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "f1 caught"), journal.end());
    EXPECT_TRUE(log.contains(LogLevel::Error, "Routine stopped by an exception: routine failed"));
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineTest, RealtimeWaitsRunAtTimeScaleZero) {
    world.time().setTimeScale(0);
    probe.startRoutine(probe.waitScaled(0.1));
    probe.startRoutine(probe.waitRealtime(0.1));
    // Ten frames of 0.02 s make 0.2 s of real time, past the 0.1 s wait, while scaled time does
    // not move at all.
    world.frames(10, 0.02f);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& s) { return s.ends_with("realtime"); }),
              1);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& s) { return s.ends_with("scaled"); }),
              0);
}

TEST_F(RoutineTest, UntilChecksOncePerFrame) {
    probe.startRoutine(probe.waitFlag());
    world.frame();
    probe.flag = true;
    world.frame();
    // The last entry is the frame's lateUpdate, so the one before it is what ran between update
    // and lateUpdate.
    EXPECT_EQ(journal[journal.size() - 2], "f2 flag seen");
}

TEST_F(RoutineTest, RoutinesOfADestroyedObjectAreNeverResumed) {
    probe.startRoutine(probe.endOfFrameTwice());
    world.destroy(probe.sceneObject());
    world.frames(3);
    // The first wait ends in frame 1 before the deferred destroy; the second never does.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "f1 endOfFrame 1"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "f2 endOfFrame 2"), 0);
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineTest, DelayedCallsRunAfterTheirTimeAndAreDroppedWithTheObject) {
    probe.invoke(&PhaseProbe::delayed, 0.05f);
    EXPECT_TRUE(probe.isInvoking());
    // Two frames reach 0.04 s, short of the 0.05 s delay; the third reaches 0.06 s and makes the
    // call between update and lateUpdate.
    world.frames(2, 0.02f);
    EXPECT_TRUE(probe.isInvoking());
    world.frame(0.02f);
    EXPECT_EQ(journal.end()[-2], "f3 delayed call");
    EXPECT_FALSE(probe.isInvoking());

    PhaseProbe& other = world.createObject("other").addComponent<PhaseProbe>();
    other.invoke(&PhaseProbe::delayed, 0);
    // The call was due in the next frame, so destroying the object now removes it while it is
    // still pending.
    world.destroyImmediate(other.sceneObject());
    journal.clear();
    world.frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "f4 delayed call"), 0);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectStopsSafely) {
    probe.startRoutine(probe.deactivatesItself());
    world.frames(3);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "f1 still running until the next wait"),
              journal.end());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "f2 never resumed"), 0);
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectWarnsAndDoesNothing) {
    LogCapture log;
    probe.sceneObject().setActive(false);
    // The coroutine object is created before startRoutine can refuse it. The journal staying empty
    // shows that creating a routine runs none of its body, not even the note before its first
    // wait.
    EXPECT_TRUE(probe.startRoutine(probe.outer()).isNull());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine
