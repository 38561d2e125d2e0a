#pragma once
// The publisher layer's once-a-second timer list: tasks added with a period in ticks and a
// repeat count, ticked by HeartBeat (the core manager calls it once a second). One per World
// (world.service<TimerTask>()), so a World's callbacks never outlive it. Callbacks may add
// and remove tasks while a tick runs. Main thread only.

#include "engine/core/World.h"
#include "publisher/zq/Task.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace posegame::zq {

class TimerTask : public engine::WorldService {
public:
    TimerTask() = default;
    explicit TimerTask(engine::World&) {}

    /// Appends a task run every `golableTime` ticks: `rTimes` times (receiving rTimes-1 down
    /// to 0, removed at the expiry after the last), for ever with -1 (receiving -1), never
    /// with 0 or less (removed at its first expiry).
    void AddTask(int golableTime, std::function<void(int)> endFunc, std::string target, int rTimes);
    /// Removes the last task added with `target`; other tasks with that target stay.
    void RemoveTaskByTarget(std::string_view target);
    /// One tick, walking the list from the last entry to the first.
    void HeartBeat();
    /// One HeartBeat.
    void InitTimer() { HeartBeat(); }

    /// The tasks in the order added (entries marked removed only during a tick).
    std::vector<Task> taskList;

private:
    void tick(Task& task, std::function<void(int)>& fired, int& firedWith);
    void eraseRemoved();

    int tickDepth_ = 0;
};

}  // namespace posegame::zq
