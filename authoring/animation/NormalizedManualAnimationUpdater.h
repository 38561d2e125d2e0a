#pragma once
// Kit component: scrubs a state machine through the clip `animationName` by a
// normalised time set from scene events, in steps of at most 0.05 s and never
// backwards; optionally makes up for time the machine lost (e.g. while a
// transition ran). Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <string>

namespace posegame {

class NormalizedManualAnimationUpdater : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::string animationName;
    /// Seconds of the clip, read when the component starts.
    float duration = 0;
    /// The normalised time set last.
    float accumulatedTime = 0;
    /// Seconds of animation stepped in total.
    float totalUpdatedTime = 0;
    bool trySupplementMissedFrames = false;

    void start() override;

    /// Advances to the normalised time `newTime` (0..1); a smaller value advances
    /// nothing.
    void setTime(float newTime);
    /// Steps on by what the machine's current time lacks of totalUpdatedTime.
    void supplementMissedFrames();

    static void describe(engine::TypeBuilder<NormalizedManualAnimationUpdater>& type);

private:
    engine::Routine readDuration();
    void advanceBy(float seconds);
};

}  // namespace posegame
