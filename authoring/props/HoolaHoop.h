#pragma once
// A hula hoop round a moving body: each frame it turns towards the direction from `pivot` to
// `movedObject` as fast as that object moved, and shifts against that direction from where it
// started. Main thread, update phase.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class HoolaHoop : public engine::Component {
public:
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::Transform> movedObject;
    /// The moved object's local position in the previous frame.
    engine::Vec3 lastMovedObjectPosition{0};
    /// Turning factor per unit of movement in a frame.
    float lerpMovementMultiplier = 0.1f;
    /// Own local position at start.
    engine::Vec3 originalPosition{0};
    bool rotate = true;
    bool reposition = true;

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<HoolaHoop>& type);
};

}  // namespace posegame
