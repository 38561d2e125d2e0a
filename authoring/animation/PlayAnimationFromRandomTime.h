#pragma once
// Kit component: each enabling replays the current state of layer 0 of the
// Animator on its own object from a random normalised time, so that copies of a
// character move out of step. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class PlayAnimationFromRandomTime : public engine::Component {
public:
    /// The Animator on its own object, found when the component is created.
    engine::Ref<engine::Animator> animator;

    void awake() override;
    void onEnable() override;

    static void describe(engine::TypeBuilder<PlayAnimationFromRandomTime>& type) {
        type.field("animator", &PlayAnimationFromRandomTime::animator);
    }
};

}  // namespace posegame
