/*
 * Exercises routines, which are coroutines started on a behaviour and resumed by the world's
 * frames, mostly in the awkward moments when one is stopped. Host holds the routines under test;
 * they write to its journal when they run, and guards passed to them count how many coroutine
 * frames have been destroyed. A test starts routines, steps the world, then compares the journal,
 * the count and the number still running. Together these show that a stopped routine is not
 * resumed and that its frame goes exactly once.
 */
#include "engine/core/World.h"
#include "engine/routine/Waits.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Counts its own destruction, so a test sees when a routine's frame is destroyed.
class Guard {
public:
    explicit Guard(int* destroyed) : destroyed_(destroyed) {}
    // Passing a guard into a coroutine moves it into the frame. The source is emptied so that only
    // the last holder counts; otherwise one routine would be counted several times.
    Guard(Guard&& other) noexcept : destroyed_(std::exchange(other.destroyed_, nullptr)) {}
    Guard& operator=(Guard&&) = delete;
    ~Guard() {
        if (destroyed_) {
            ++*destroyed_;
        }
    }

private:
    int* destroyed_;
};

// Runs `onDestroy` when destroyed: lets a routine's frame act while it is being destroyed.
class OnDestroy {
public:
    explicit OnDestroy(std::function<void()> onDestroy) : onDestroy_(std::move(onDestroy)) {}
    // A moved-from std::function is in an unspecified state, so it is explicitly replaced by an
    // empty one to keep the callback from running twice.
    OnDestroy(OnDestroy&& other) noexcept : onDestroy_(std::exchange(other.onDestroy_, {})) {}
    OnDestroy& operator=(OnDestroy&&) = delete;
    ~OnDestroy() {
        if (onDestroy_) {
            onDestroy_();
        }
    }

private:
    std::function<void()> onDestroy_;
};

enum class Wait { NextFrame, EndOfFrame, FixedStep, Seconds, RealtimeSeconds, Until };

class Host : public Behaviour {
public:
    // Each wait is over as soon as its kind allows: zero seconds, or a condition that is already
    // true. The guard is not used in the body; as a parameter it lives in the frame and dies with
    // it.
    Routine waitOnce(Wait wait, Guard guard) {
        if (wait == Wait::NextFrame) {
            co_await nextFrame();
        } else if (wait == Wait::EndOfFrame) {
            co_await endOfFrame();
        } else if (wait == Wait::FixedStep) {
            co_await fixedStep();
        } else if (wait == Wait::Seconds) {
            co_await seconds(0);
        } else if (wait == Wait::RealtimeSeconds) {
            co_await realtimeSeconds(0);
        } else {
            co_await until([] { return true; });
        }
        ++resumed;
    }
    // Takes a pointer because the victim may be started after this routine. The handle is read
    // only on the next frame, by which time the test has filled it in.
    Routine stopsNextFrame(RoutineHandle* victim) {
        co_await nextFrame();
        stopRoutine(*victim);
        note("stopper");
        co_await nextFrame();
        note("stopper");
    }
    // Has no end of its own, so its guard is counted only when something stops it or the world
    // goes away.
    Routine everyFrame(std::string name, Guard guard) {
        while (true) {
            co_await nextFrame();
            note(name);
        }
    }
    Routine stopsItselfThenEnds(Guard guard) {
        co_await nextFrame();
        // This routine is among those stopped, yet it is running at the moment, so its frame has
        // to last until the step is finished.
        stopAllRoutines();
        note("after stopping itself");
    }
    // The routine started here runs at once up to its first wait, so it stops this one in the
    // middle of its step. The last note must never appear in the journal.
    Routine startsItsOwnStopper(Guard guard) {
        co_await nextFrame();
        startRoutine(stopsStarter());
        note("starter goes on");
        co_await nextFrame();
        note("starter resumed");
    }
    Routine stopsStarter() {
        stopRoutine(starter);
        note("stopper ran");
        co_await nextFrame();
    }
    // The stop takes hold at the second wait, where the frame is destroyed and the callback in its
    // parameter runs, while the scheduler is still at work.
    Routine stopsItselfHolding(OnDestroy onDestroy) {
        co_await nextFrame();
        stopRoutine(self);
        co_await nextFrame();
    }
    Routine endsAtOnce(Guard guard) { co_return; }
    Routine untilItStopsItself(bool answer) {
        // Reads `answer` after stopping the routine, so the condition must stay alive until it
        // returns even though its own routine has just been stopped.
        std::function<bool()> stopsItself = [this, answer] {
            stopRoutine(self);
            return answer;
        };
        co_await until(stopsItself);
        note("resumed after stopping itself");
    }
    Routine spawnsOne(int index) {
        co_await nextFrame();
        // Adding 1000 tells the started routines from their spawners, which are numbered from 0 to
        // 99.
        startRoutine(notesNextFrame(index + 1000));
        co_await nextFrame();
        note(std::to_string(index));
    }
    Routine notesNextFrame(int index) {
        co_await nextFrame();
        note(std::to_string(index));
    }

    void note(const std::string& what) { journal.push_back(what); }

    std::vector<std::string> journal;
    int resumed = 0;
    int destroyed = 0;
    // The test sets these two handles once startRoutine has returned. The routines that use them
    // wait a frame first, or are started later, so they find them filled in.
    RoutineHandle starter;
    RoutineHandle self;
};

class RoutineSchedulerTest : public ::testing::Test {
protected:
    testing::TestWorld world;
    Host& host = world.createObject("host").addComponent<Host>();
};

TEST_F(RoutineSchedulerTest, StoppingAWaitingRoutineDestroysItAtOnceAndSparesTheOthers) {
    for (Wait wait : {Wait::NextFrame, Wait::EndOfFrame, Wait::FixedStep, Wait::Seconds,
                      Wait::RealtimeSeconds, Wait::Until}) {
        SCOPED_TRACE(static_cast<int>(wait));
        host.resumed = 0;
        host.destroyed = 0;
        RoutineHandle stopped = host.startRoutine(host.waitOnce(wait, Guard(&host.destroyed)));
        host.startRoutine(host.waitOnce(wait, Guard(&host.destroyed)));
        host.stopRoutine(stopped);
        // Checked before any frame has passed: stopping destroys the waiting frame right away, not
        // when its wait would have ended.
        EXPECT_EQ(host.destroyed, 1);
        // Enough frames for each kind of wait to finish. Just the second routine resumes, and its
        // guard brings the count to 2.
        world.frames(4);
        EXPECT_EQ(host.resumed, 1);
        EXPECT_EQ(host.destroyed, 2);
        EXPECT_EQ(world.routines().runningCount(), 0);
    }
}

TEST_F(RoutineSchedulerTest, ARoutineStoppedLaterInTheSameRoundIsNotResumed) {
    // The stopper is queued first and stops the victim queued behind it, then the other way
    // round: the victim has already been resumed and queued again.
    for (bool stopperFirst : {true, false}) {
        SCOPED_TRACE(stopperFirst);
        host.journal.clear();
        host.destroyed = 0;
        RoutineHandle victim;
        if (stopperFirst) {
            host.startRoutine(host.stopsNextFrame(&victim));
        }
        victim = host.startRoutine(host.everyFrame("victim", Guard(&host.destroyed)));
        if (!stopperFirst) {
            host.startRoutine(host.stopsNextFrame(&victim));
        }
        world.frames(3);
        // The stopper notes itself on the first and second frame. If the victim is ahead in the
        // queue, it gets one note in before it is stopped.
        std::vector<std::string> expected{"stopper", "stopper"};
        if (!stopperFirst) {
            expected.insert(expected.begin(), "victim");
        }
        EXPECT_EQ(host.journal, expected);
        EXPECT_EQ(host.destroyed, 1);
        EXPECT_EQ(world.routines().runningCount(), 0);
    }
}

TEST_F(RoutineSchedulerTest, ARoutineThatStopsItselfFinishesItsStepOnce) {
    host.startRoutine(host.stopsItselfThenEnds(Guard(&host.destroyed)));
    world.frames(3);
    EXPECT_EQ(host.journal, std::vector<std::string>{"after stopping itself"});
    EXPECT_EQ(host.destroyed, 1);
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineSchedulerTest, ARoutineStartedInsideAnotherCanStopItsStarter) {
    host.starter = host.startRoutine(host.startsItsOwnStopper(Guard(&host.destroyed)));
    world.frame();
    // The starter finishes its step, then its frames go; the routine it started runs on.
    EXPECT_EQ(host.journal, (std::vector<std::string>{"stopper ran", "starter goes on"}));
    EXPECT_EQ(host.destroyed, 1);
    // The one left is the stopper, waiting for its next frame.
    EXPECT_EQ(world.routines().runningCount(), 1);
    world.frames(2);
    // Still two entries, so the starter was not resumed after being stopped.
    EXPECT_EQ(host.journal.size(), 2u);
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineSchedulerTest, ARoutineBeingDestroyedMayStopAndStartOthers) {
    RoutineHandle victim = host.startRoutine(host.everyFrame("victim", Guard(&host.destroyed)));
    host.self = host.startRoutine(host.stopsItselfHolding(OnDestroy([&] {
        host.stopRoutine(victim);
        host.startRoutine(host.endsAtOnce(Guard(&host.destroyed)));
    })));
    world.frame();
    // One count comes from the victim, stopped by the callback, and one from the routine that the
    // callback started and that ended at once.
    EXPECT_EQ(host.destroyed, 2);
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST_F(RoutineSchedulerTest, AConditionThatStopsItsOwnRoutineNeverResumesIt) {
    // With true the wait would be over and with false it would go on; after the stop, neither may
    // happen.
    for (bool answer : {true, false}) {
        SCOPED_TRACE(answer);
        host.self = host.startRoutine(host.untilItStopsItself(answer));
        world.frames(3);
        EXPECT_TRUE(host.journal.empty());
        EXPECT_EQ(world.routines().runningCount(), 0);
    }
}

TEST_F(RoutineSchedulerTest, RoutinesStartedDuringARoundWaitForTheNextAndKeepTheirOrder) {
    // Enough routines that the lists grow while being walked.
    constexpr int kSpawners = 100;
    for (int i = 0; i < kSpawners; ++i) {
        host.startRoutine(host.spawnsOne(i));
    }
    world.frame();  // each spawner starts one routine, which waits ahead of its spawner
    // The started routines joined the queue during this round, and an empty journal shows they
    // were not resumed in it.
    EXPECT_TRUE(host.journal.empty());
    world.frame();
    std::vector<std::string> expected;
    for (int i = 0; i < kSpawners; ++i) {
        // The started routine reached its wait before its spawner reached the second one, so the
        // journal reads 1000, 0, 1001, 1 and so on.
        expected.push_back(std::to_string(i + 1000));
        expected.push_back(std::to_string(i));
    }
    EXPECT_EQ(host.journal, expected);
    EXPECT_EQ(world.routines().runningCount(), 0);
}

TEST(RoutineSchedulerWorldTest, DestroyingTheWorldDestroysEveryWaitingRoutine) {
    // Declared outside the block because the guards write to it while the world is being
    // destroyed.
    int destroyed = 0;
    {
        testing::TestWorld world;
        Host& host = world.createObject("host").addComponent<Host>();
        for (Wait wait : {Wait::NextFrame, Wait::EndOfFrame, Wait::FixedStep, Wait::Seconds,
                          Wait::RealtimeSeconds, Wait::Until}) {
            host.startRoutine(host.waitOnce(wait, Guard(&destroyed)));
        }
        host.startRoutine(host.everyFrame("forever", Guard(&destroyed)));
    }
    // Six routines, one for each kind of wait, and the endless one.
    EXPECT_EQ(destroyed, 7);
}

}  // namespace
}  // namespace engine
