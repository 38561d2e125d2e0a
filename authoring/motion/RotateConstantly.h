#pragma once
// Kit component: each frame turns `target`'s local (`localSpace`) or world
// rotation by the Euler angles `angleDelta` × `multiplier` per second of scaled
// time. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class RotateConstantly : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    /// Euler degrees per second.
    engine::Vec3 angleDelta{0};
    bool localSpace = false;
    float multiplier = 1;

    void update() override;
    void setMultiplier(float value) { multiplier = value; }

    static void describe(engine::TypeBuilder<RotateConstantly>& type);
};

}  // namespace posegame
