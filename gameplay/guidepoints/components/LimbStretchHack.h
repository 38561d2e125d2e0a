#pragma once
// Pins a bone's local position: stores it when the component starts and puts it back after
// animation and IK each frame (late update), so a limb never stretches away from its parent.
// Placed on a bone of a character in level templates. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class LimbStretchHack : public engine::Behaviour {
public:
    /// Local position kept, taken at start.
    engine::Vec3 startPosition{0};

    void start() override;
    void lateUpdate() override;

    static void describe(engine::TypeBuilder<LimbStretchHack>& type);
};

}  // namespace posegame
