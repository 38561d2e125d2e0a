#pragma once
// Level script: four frames after it starts, gives the touch plane of every guide point of its
// level (inactive points included) the movement scale `touchMovementScale`, optionally leaving
// planes that were already slowed down below 0.95 as they are. Lives in level templates.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class SetTouchScaleForAllGuidePoints : public engine::Behaviour {
public:
    float touchMovementScale = 1;
    /// Keep planes whose movement scale is below 0.95 (a Body point's 0.7, for example).
    bool ignoreTouchPlanesWithMovementScaleBelowOne = true;

    void start() override;

    static void describe(engine::TypeBuilder<SetTouchScaleForAllGuidePoints>& type);

private:
    engine::Routine applyAfterFourFrames();
    void applyToLevel();
};

}  // namespace posegame
