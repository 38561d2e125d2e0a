#pragma once
// Carries `movedObject` round a closed path through this object's direct children (in their
// order, read through this object's transform) at `speed` × `speedCurve` of the lap fraction,
// each physics step; can steer the main camera rig's yaw along. The path is built when the
// component starts. Main thread, fixed step.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/path/VertexPath.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>

namespace posegame {

class RollercoasterPath : public engine::Component {
public:
    /// Built at start; stays empty with fewer than two children (warned about).
    std::shared_ptr<const engine::VertexPath> path;
    engine::Ref<engine::Transform> movedObject;
    /// Path units per second.
    float speed = 10;
    float distance = 0;
    float totalDistance = 0;
    /// Euler degrees after the path's rotation.
    engine::Vec3 rotationOffset{0};
    /// Degrees added to the moved object's yaw for the camera.
    float yawOffset = 0;
    /// Multiplies the speed over the lap fraction 0..1 (set in code; 1 throughout by default).
    engine::AnimationCurve speedCurve = engine::AnimationCurve::constant(0, 1, 1);
    bool updateCameraYawBasedOnPath = false;

    void start() override;
    void fixedUpdate() override;
    void setUpdateCameraYawBasedOnPath(bool update) { updateCameraYawBasedOnPath = update; }

    static void describe(engine::TypeBuilder<RollercoasterPath>& type);

private:
    void place();
};

}  // namespace posegame
