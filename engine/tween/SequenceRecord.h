#pragma once
// Internal to the tween module: the record of one sequence, its timeline of nested tweens and
// callbacks ordered by start time, and where its playhead was last driven.

#include "engine/tween/TweenTimeline.h"

#include <functional>
#include <vector>

namespace engine {

struct SequenceChild {
    double at = 0;       // start within one loop of the sequence, seconds
    double length = 0;   // the child's delay and all its loops; 0 for a callback
    TweenId id;          // the nested tween or sequence; null for a callback
    bool begun = false;  // the playhead has reached `at` (a callback: it has been called)
    std::function<void()> callback;
};

struct SequenceRecord {
    SequenceRecord() { timeline.ease = Ease::Linear; }

    TweenTimeline timeline;               // duration = the length of one loop
    std::vector<SequenceChild> children;  // by `at`; equal starts keep the order they came in
    double lastStart = 0;  // start of the most recently appended or inserted child (join)
    double playhead = 0;   // eased position within the loop that the children were last driven to
};

}  // namespace engine
