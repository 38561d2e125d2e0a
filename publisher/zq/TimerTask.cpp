#include "publisher/zq/TimerTask.h"

#include <algorithm>

namespace posegame::zq {

void TimerTask::AddTask(int golableTime, std::function<void(int)> endFunc, std::string target,
                        int rTimes) {
    Task task;
    task.golableTime = golableTime;
    task.endFunc = std::move(endFunc);
    task.target = std::move(target);
    task.isRecycle = rTimes == -1;
    task.rTimes = rTimes;
    taskList.push_back(std::move(task));
}

void TimerTask::RemoveTaskByTarget(std::string_view target) {
    for (size_t i = taskList.size(); i-- > 0;) {
        if (!taskList[i].removed && taskList[i].target == target) {
            taskList[i].removed = true;
            break;
        }
    }
    if (tickDepth_ == 0) {
        eraseRemoved();
    }
}

void TimerTask::HeartBeat() {
    // Entries are only marked while ticking, so indices stay put under callbacks that add
    // (appended, first ticked next time) or remove tasks.
    struct TickScope {
        TimerTask& timer;
        explicit TickScope(TimerTask& t) : timer(t) { ++timer.tickDepth_; }
        ~TickScope() {
            if (--timer.tickDepth_ == 0) {
                timer.eraseRemoved();
            }
        }
    } scope(*this);
    for (size_t i = taskList.size(); i-- > 0;) {
        std::function<void(int)> fired;
        int firedWith = 0;
        tick(taskList[i], fired, firedWith);
        if (fired) {
            fired(firedWith);  // may change taskList: nothing of it is held across this call
        }
    }
}

void TimerTask::tick(Task& task, std::function<void(int)>& fired, int& firedWith) {
    if (task.removed) {
        return;
    }
    if (!task.pauseFlag) {
        ++task.cTime;
    }
    if (task.cTime < task.golableTime) {
        return;
    }
    if (!task.isRecycle) {
        if (task.rTimes <= 0) {
            task.removed = true;
            return;
        }
        --task.rTimes;
    }
    task.cTime = 0;
    fired = task.endFunc;
    firedWith = task.rTimes;
}

void TimerTask::eraseRemoved() {
    std::erase_if(taskList, [](const Task& task) { return task.removed; });
}

}  // namespace posegame::zq
