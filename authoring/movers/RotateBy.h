#pragma once
// Kit component: once, when it starts (or on each rotate call), tweens
// `target`'s rotation by the Euler angles `angleDelta` from where it is, about
// its own axes (`localSpace`) or the world's. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"

namespace posegame {

class RotateBy : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    /// Degrees.
    engine::Vec3 angleDelta{0};
    float duration = 0.5f;
    engine::Ease ease = engine::Ease::Linear;
    bool localSpace = false;

    void start() override { rotate(); }
    void rotate();

    static void describe(engine::TypeBuilder<RotateBy>& type);
};

}  // namespace posegame
