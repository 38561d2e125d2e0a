#pragma once
// The kit movers' value changes: with a duration of 0 the value is written at
// once and the returned handle is empty; otherwise a tween from the current
// value starts (it targets the changed object, so destroying that object kills
// it). Main thread.

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "gameplay/camera/CameraMultiTarget.h"

namespace posegame {

class KitTween {
public:
    /// Local (`local`) or world position to `end`.
    static engine::Tween moveTo(engine::Transform& transform, engine::Vec3 end, bool local,
                                float duration, engine::Ease ease);
    /// World position by `offset` from where it is when the tween starts.
    static engine::Tween moveBy(engine::Transform& transform, engine::Vec3 offset, float duration,
                                engine::Ease ease);
    /// Local (`local`) or world rotation to `end`, the shortest way.
    static engine::Tween rotateTo(engine::Transform& transform, engine::Quat end, bool local,
                                  float duration, engine::Ease ease);
    /// Turns by the Euler angles `degrees` about the object's own axes (`local`)
    /// or the world's.
    static engine::Tween rotateBy(engine::Transform& transform, engine::Vec3 degrees, bool local,
                                  float duration, engine::Ease ease);
    static engine::Tween scaleTo(engine::Transform& transform, engine::Vec3 end, float duration,
                                 engine::Ease ease);
    /// The rig's viewing angle `angle` (Pitch or Yaw) to `end` degrees.
    static engine::Tween angleTo(CameraMultiTarget& rig, float CameraMultiTarget::*angle, float end,
                                 float duration, engine::Ease ease);
};

}  // namespace posegame
