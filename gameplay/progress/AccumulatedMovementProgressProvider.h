#pragma once
// Progress of "move this far, in any direction": each reading adds the path length moved since
// the previous reading; 1 - accumulated / requiredDistance, unclamped. Main thread.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

class AccumulatedMovementProgressProvider : public ProgressProvider {
public:
    engine::Ref<engine::Transform> movedTransform;
    float requiredDistance = 0;
    float accumulatedDistance = 0;
    engine::Vec3 lastPosition{0};

    void start() override;
    /// Consumes the movement since the last call. A required distance that is not positive
    /// reports 1.
    float getProgress() override;

    static void describe(engine::TypeBuilder<AccumulatedMovementProgressProvider>& type) {
        type.field("movedTransform", &AccumulatedMovementProgressProvider::movedTransform)
            .field("requiredDistance", &AccumulatedMovementProgressProvider::requiredDistance)
            .field("accumulatedDistance", &AccumulatedMovementProgressProvider::accumulatedDistance)
            .field("lastPosition", &AccumulatedMovementProgressProvider::lastPosition);
    }
};

}  // namespace posegame
