#pragma once
// Kit component: each frame keeps `target` over the midpoint of `betweenA` and
// `betweenB`, at the height it had above that midpoint when the component
// started: it drops at once when the midpoint drops and climbs back at most
// `maxVerticalMovementScale` units per second. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class KeepTransformBetweenTwoTransforms : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> betweenA;
    engine::Ref<engine::Transform> betweenB;
    /// World units per second.
    float maxVerticalMovementScale = 0.1f;
    /// State taken at start: the target's height above the midpoint, its position
    /// and the midpoint.
    float originalDistanceToAverage = 0;
    engine::Vec3 originalPosition{0};
    engine::Vec3 originalAveragePosition{0};
    bool verticalAdjustmentEnabled = true;

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<KeepTransformBetweenTwoTransforms>& type);

private:
    bool ready() const { return target && betweenA && betweenB; }
    engine::Vec3 midpoint() const;
};

}  // namespace posegame
