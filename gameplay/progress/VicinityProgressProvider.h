#pragma once
// Progress of "bring the moved object near the target": the distance (less a leniency, some
// axes optionally ignored) over the start distance, clamped to 0..1. The start distance is
// final at the end of the second frame after start. Main thread.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

class VicinityProgressProvider : public ProgressProvider {
public:
    float originalDistanceFromTarget = 0;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> movedObject;
    bool ignoreXAxisDistance = false;
    bool ignoreYAxisDistance = false;
    bool ignoreZAxisDistance = false;
    /// Distance within which the goal counts as reached.
    float leniencyDistance = 0;
    /// Cap of the start distance; 0 for none.
    float maxOriginalDistanceFromTarget = 0;

    void start() override;
    /// With a start distance that is not positive (the object started within twice the
    /// leniency): 0 once within the leniency, else 1.
    float getProgress() override;
    /// The target with each ignored axis taken from the moved object.
    engine::Vec3 getTargetPosition() const;

    static void describe(engine::TypeBuilder<VicinityProgressProvider>& type);

private:
    /// Distance from the moved object to the target less the leniency (NaN without both).
    float distance() const;
    engine::Routine settleStartDistance();
};

}  // namespace posegame
