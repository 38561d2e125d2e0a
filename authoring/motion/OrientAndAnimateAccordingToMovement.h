#pragma once
// Kit component: each frame turns the animator's object towards its horizontal
// movement and switches the state machine between a movement trigger and an
// idle trigger; the idle state follows only after 0.5 s of game time in the
// moving state. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class OrientAndAnimateAccordingToMovement : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::string movementAnimationTrigger;
    std::string idleAnimationTrigger;
    /// World position where the last movement was seen.
    engine::Vec3 lastPosition{0};
    bool moving = false;
    /// Game time of the last change of `moving`, in seconds.
    float movingChangeTimestamp = 0;

    void update() override;

    static void describe(engine::TypeBuilder<OrientAndAnimateAccordingToMovement>& type);

private:
    /// Changes the state (logged) and sets the matching trigger; nothing when
    /// unchanged.
    void setMoving(bool value);
};

}  // namespace posegame
