#pragma once
// Progress that runs down with game time: 1 - (now - start) / requiredDuration, unclamped,
// counted from the moment the component starts. Main thread.

#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

class TimedProgressProvider : public ProgressProvider {
public:
    /// Seconds of scaled game time.
    float requiredDuration = 0;
    /// Game time (seconds) at start.
    float startTimestamp = 0;

    void start() override;
    /// A duration that is not positive reports 1 (with a warning).
    float getProgress() override;

    static void describe(engine::TypeBuilder<TimedProgressProvider>& type) {
        type.field("requiredDuration", &TimedProgressProvider::requiredDuration)
            .field("startTimestamp", &TimedProgressProvider::startTimestamp);
    }
};

}  // namespace posegame
