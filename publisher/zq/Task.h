#pragma once
// One entry of the publisher layer's timer list (TimerTask): a callback run every
// `golableTime` ticks, a number of times or for ever. Plain value; TimerTask owns them.

#include <functional>
#include <string>

namespace posegame::zq {

struct Task {
    /// Ticks (seconds) between firings.
    int golableTime = 0;
    /// Run on firing with the remaining repeat count.
    std::function<void(int)> endFunc;
    /// The key RemoveTaskByTarget removes it by.
    std::string target;
    /// Made with rTimes -1: repeats for ever.
    bool isRecycle = false;
    /// Remaining repeats.
    int rTimes = 0;
    /// Ticks counted since the last firing.
    int cTime = 0;
    /// A paused task counts no ticks.
    bool pauseFlag = false;
    /// Removed while the list was being ticked; skipped, and erased once the tick is over.
    bool removed = false;
};

}  // namespace posegame::zq
