/*
 * Checks TimerTask, a list of tasks driven by HeartBeat, where one call is one tick. A task counts
 * ticks up to its interval, then runs its callback with the repeats left, or is dropped if none
 * are left. The tests cover repeat counts, pausing, removal by target, and callbacks that change
 * the list while a tick is walking it.
 */
#include "publisher/zq/TimerTask.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace posegame::zq {
namespace {

// (tick number, argument) of each firing.
using Firings = std::vector<std::pair<int, int>>;

struct RepeatCase {
    // Ticks between two firings.
    int golableTime;
    // Number of firings; -1 repeats without end, and 0 removes the task at its first due tick
    // without running it.
    int rTimes;
    Firings firings;    // over ticks 1..7
    int removedAtTick;  // 0: still listed after tick 7
};

TEST(TimerTaskTest, RunsATaskItsRepeatCountTimesThenDropsIt) {
    // A used-up task stays listed until it is next due. With interval 3 and one repeat it fires at
    // tick 3, passing 0, and is dropped at tick 6.
    const RepeatCase cases[] = {
        {3, 1, {{3, 0}}, 6},                      // once, 3 ticks after adding, gone 3 ticks later
        {1, 3, {{1, 2}, {2, 1}, {3, 0}}, 4},      // counts down to 0
        {2, 0, {}, 2},                            // never runs
        {2, -1, {{2, -1}, {4, -1}, {6, -1}}, 0},  // for ever
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "golableTime " << c.golableTime << ", rTimes " << c.rTimes);
        TimerTask timer;
        Firings fired;
        // The callback captures this variable by reference, so the loop below must advance it and
        // not declare its own.
        int tick = 0;
        timer.AddTask(
            c.golableTime, [&](int left) { fired.emplace_back(tick, left); }, "t", c.rTimes);
        EXPECT_EQ(timer.taskList[0].isRecycle, c.rTimes == -1);
        int removedAt = 0;
        for (tick = 1; tick <= 7; ++tick) {
            timer.HeartBeat();
            if (timer.taskList.empty() && removedAt == 0) {
                removedAt = tick;
            }
        }
        EXPECT_EQ(fired, c.firings);
        EXPECT_EQ(removedAt, c.removedAtTick);
    }
}

TEST(TimerTaskTest, APausedTaskKeepsItsPlaceAndItsCount) {
    TimerTask timer;
    int fired = 0;
    // The neighbours have no callback and come due twice during the test, which shows that an
    // empty one is accepted.
    timer.AddTask(5, nullptr, "a", -1);
    timer.AddTask(
        3, [&](int) { ++fired; }, "paused", -1);
    timer.AddTask(5, nullptr, "c", -1);
    timer.HeartBeat();
    timer.taskList[1].pauseFlag = true;
    for (int i = 0; i < 10; ++i) {
        timer.HeartBeat();
    }
    ASSERT_EQ(timer.taskList.size(), 3u);
    EXPECT_EQ(timer.taskList[1].target, "paused");
    // One tick was counted before the pause, and the ten paused ones added nothing. Two more after
    // resuming bring it to 3, when it fires.
    EXPECT_EQ(timer.taskList[1].cTime, 1);
    EXPECT_EQ(fired, 0);

    timer.taskList[1].pauseFlag = false;
    timer.HeartBeat();
    EXPECT_EQ(fired, 0);
    timer.HeartBeat();
    EXPECT_EQ(fired, 1);
}

TEST(TimerTaskTest, RemoveTaskByTargetRemovesOnlyTheLastAddedMatch) {
    TimerTask timer;
    timer.AddTask(1, nullptr, "a", -1);
    timer.AddTask(1, nullptr, "b", -1);
    timer.AddTask(2, nullptr, "a", -1);
    timer.RemoveTaskByTarget("a");
    timer.RemoveTaskByTarget("unknown");
    ASSERT_EQ(timer.taskList.size(), 2u);
    EXPECT_EQ(timer.taskList[0].target, "a");
    // Both "a" tasks share a target, so the interval tells them apart: 1 is the earlier one, and
    // the later one with 2 was removed.
    EXPECT_EQ(timer.taskList[0].golableTime, 1);
    EXPECT_EQ(timer.taskList[1].target, "b");
}

TEST(TimerTaskTest, ATickWalksFromTheLastTaskAndSurvivesCallbacksThatChangeTheList) {
    TimerTask timer;
    std::vector<std::string> order;
    timer.AddTask(
        1, [&](int) { order.push_back("first"); }, "first", -1);
    timer.AddTask(
        1, [&](int) { order.push_back("second"); }, "second", -1);
    // Fires first in the walk: drops "second" (not yet visited) and adds a task, so the list
    // shifts under the walk.
    timer.AddTask(
        1,
        [&](int) {
            order.push_back("third");
            timer.RemoveTaskByTarget("second");
            timer.AddTask(
                1, [&](int) { order.push_back("added"); }, "added", -1);
        },
        "third", 1);
    // The list goes from first, second, third to first, third, added. "third" now sits at an index
    // still to be visited but must not run twice, and "added" must wait for the next tick.
    timer.HeartBeat();
    EXPECT_EQ(order, (std::vector<std::string>{"third", "first"}));
    ASSERT_EQ(timer.taskList.size(), 3u);
    EXPECT_EQ(timer.taskList[1].target, "third");

    order.clear();
    timer.HeartBeat();  // "third" expires without running; "added" runs before "first"
    EXPECT_EQ(order, (std::vector<std::string>{"added", "first"}));
    ASSERT_EQ(timer.taskList.size(), 2u);
}

}  // namespace
}  // namespace posegame::zq
