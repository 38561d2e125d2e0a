#pragma once
// Tween shortcuts for transforms: move, rotate and scale, each a generic tween whose target is
// the transform (destroying its object kills the tween). Main thread only; the tweens start in
// the next pass of their update type, from the transform's values at that moment.

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine::tweens {

/// World position to `end` over `duration` seconds.
Tween move(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
/// One world axis only; the other two stay as they are at each step.
Tween moveX(TweenManager& tweens, Transform& transform, float end, float duration);
Tween moveY(TweenManager& tweens, Transform& transform, float end, float duration);
Tween moveZ(TweenManager& tweens, Transform& transform, float end, float duration);
Tween localMove(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
Tween localMoveX(TweenManager& tweens, Transform& transform, float end, float duration);
Tween localMoveY(TweenManager& tweens, Transform& transform, float end, float duration);
Tween localMoveZ(TweenManager& tweens, Transform& transform, float end, float duration);

/// World rotation to the Euler angles `endDegrees`.
Tween rotate(TweenManager& tweens, Transform& transform, Vec3 endDegrees, float duration,
             RotateMode mode = RotateMode::Shortest);
/// World rotation to `end`, the shortest way.
Tween rotate(TweenManager& tweens, Transform& transform, Quat end, float duration);
Tween localRotate(TweenManager& tweens, Transform& transform, Vec3 endDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest);
Tween localRotate(TweenManager& tweens, Transform& transform, Quat end, float duration);
/// Turns by the Euler angles `byDegrees`, about the world axes or the object's own, adding
/// only each step's change, so that it blends with other rotations running at the same time.
Tween rotateBy(TweenManager& tweens, Transform& transform, Vec3 byDegrees, float duration,
               Space space = Space::World, RotateMode mode = RotateMode::Shortest);

/// Local scale to `end` (or to `end` on every axis).
Tween scale(TweenManager& tweens, Transform& transform, Vec3 end, float duration);
Tween scale(TweenManager& tweens, Transform& transform, float end, float duration);

}  // namespace engine::tweens
