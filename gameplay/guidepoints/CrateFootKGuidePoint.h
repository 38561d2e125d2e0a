#pragma once
// The IK foot of the crate challenge: when not dragged its handle (and the foot, through the IK
// solve) sinks onto whatever lies below (any layer but "Character" and "InvisibleToCharacter"),
// at most half the remaining height per frame, and the first landing after each of its own
// releases is reported to the crate it lands on. Set `allowSnapControlPointBackToBoneOnTouchUp`
// off in its template so that the handle stays where it is dropped. Lives in level templates;
// once initialised, the sinking runs at the end of each frame, after the IK solve. Main thread.

#include "engine/routine/Routine.h"
#include "gameplay/guidepoints/IKGuidePoint.h"

namespace posegame {

class CrateFootKGuidePoint : public IKGuidePoint {
public:
    /// How far down (world units) the ground is looked for.
    static constexpr float kGroundRayLength = 5;

    /// Ground nearer than this below the bone counts as landed.
    float gravityRaycastLength = 0.25f;
    /// World units per second of sinking.
    float gravitySpeedMultiplier = 1;
    /// Layers the foot lands on; set at start.
    int nonCharacterLayerMask = 0;
    /// The foot landed since it was last released.
    bool hasLandedOnGroundSinceLastTouch = false;

    void start() override;
    void update() override;
    /// Releasing this foot lets its next landing step on a crate.
    void handleTouchToggled(engine::Vec3 worldPosition, bool touchDown,
                            engine::Vec3 rawWorldPosition) override;

    /// Sinks the handle towards the ground below it, or lands on it.
    void applyGravity();

    static void describe(engine::TypeBuilder<CrateFootKGuidePoint>& type);

private:
    engine::Routine sinkAtEndOfFrame();
    void land(const engine::Transform& ground, engine::Vec3 point);
};

}  // namespace posegame
