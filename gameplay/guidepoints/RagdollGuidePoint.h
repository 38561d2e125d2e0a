#pragma once
// The guide point that drags a limb of a physics ragdoll: its control point is a rigid body
// joined to the limb by a configurable joint, so the limb follows the handle through physics.
// While touched the handle is kinematic (and, with `massWhenTouchLifted`, of its original
// mass); released it hangs on the limb as a dynamic body of that lighter mass. A drag is
// refused when an impenetrable collider lies ahead within `impenetrableObstacleRaycastLength`.
// Progress, hint scale and solving come from the progress behaviour on or below the point.
// The point initialises itself `delayBeforeSnappingToLimb` seconds after it starts. Lives in
// level templates; touches arrive in the update phase, its physics hook in the fixed step.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "gameplay/guidepoints/GuidePoint.h"
#include "shell/input/FlagsVector3.h"

#include <cstdint>

namespace engine {
class ConfigurableJoint;
}

namespace posegame {

class RagdollGuidePointProgressProviderBehavior;

class RagdollGuidePoint : public GuidePoint {
public:
    /// The control point's own rigid body and joint, found at start.
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::ConfigurableJoint> joint;
    /// Where the point was placed when it snapped to its limb.
    engine::Vec3 originalPosition{0};
    /// Axes on which the snap takes the limb's (the connected body's) coordinate.
    FlagsVector3 snapToOriginal;
    /// Axes held at `originalPosition` while touched.
    FlagsVector3 maintainOriginalPositionWhenTouchDown;
    /// A touch further than this from the control point is not taken; 0 or less takes all.
    float touchDistanceToPointToMove = 0;
    /// Layers a drag may not run into; 0 (none set) becomes "Obstacle" and "Water" at start.
    int impenetrableLayerMasks = 0;
    /// Found on the point or below it at start.
    engine::Ref<RagdollGuidePointProgressProviderBehavior> progressBehavior;
    /// How far ahead (world units) a drag looks for an impenetrable collider, whatever the
    /// length of the move; 0 or less looks nowhere.
    float impenetrableObstacleRaycastLength = 1.5f;
    /// Mass of the handle while released; 0 or less keeps the mass as it is.
    float massWhenTouchLifted = 0;
    /// The handle's mass at start.
    float originalMass = 0;
    /// The handle stays kinematic when released.
    bool maintainKinematic = false;
    /// Seconds from start to the snap onto the limb.
    float delayBeforeSnappingToLimb = 0.5f;

    /// Start hook (without the base's): references, the mass, the behaviour; the limb snap.
    void start() override;
    float getGuidePointSpriteScaleForProgress(float progress) override;
    float getProgress() override;
    /// The behaviour's solving; true when it started (false without a behaviour).
    bool autocomplete(float duration) override;
    /// While touched, the axes of `maintainOriginalPositionWhenTouchDown` are pulled halfway
    /// back to `originalPosition`; velocities are left as they are.
    void fixedUpdate() override;
    void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                            engine::Vec3 rawWorldPosition) override;
    void cancelTouch() override;
    /// `p`, unless an impenetrable collider lies ahead in its direction: then where it is.
    engine::Vec3 snapToBounds(engine::Vec3 p) override;
    bool canAutocomplete() override;
    void handleTouchMoved(engine::Vec3 worldPosition, engine::Vec3 touchDelta) override;

    /// With `massWhenTouchLifted` set: the original mass while touched, that one else.
    void updateMass();
    /// Waits `delayBeforeSnappingToLimb`, then places the point on its limb and initialises it.
    void snapControlPointToLimb();

    static void describe(engine::TypeBuilder<RagdollGuidePoint>& type);

private:
    engine::Routine snapAfterDelay();
    void placeOnLimb();
    void applyKinematic();
};

}  // namespace posegame
