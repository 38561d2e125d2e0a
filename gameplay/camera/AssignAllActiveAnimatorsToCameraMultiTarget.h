#pragma once
// Camera action: when enabled, the main camera frames every character of the level, that is
// the objects of its active animators (depth 5 under the nearest Level above), after the
// current targets when `keepExistingTargets`. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class AssignAllActiveAnimatorsToCameraMultiTarget : public engine::Behaviour {
public:
    bool keepExistingTargets = false;

    void onEnable() override;

    static void describe(engine::TypeBuilder<AssignAllActiveAnimatorsToCameraMultiTarget>& type);
};

}  // namespace posegame
