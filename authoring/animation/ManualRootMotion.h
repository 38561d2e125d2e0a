#pragma once
// Kit component beside an Animator: takes over its root motion and moves the
// parent of its own object to the machine's root position (world) after every
// animation step. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class ManualRootMotion : public engine::Component, public engine::AnimatorMoveListener {
public:
    engine::Ref<engine::Animator> animator;

    void onAnimatorMove(engine::Animator& machine) override;

    static void describe(engine::TypeBuilder<ManualRootMotion>& type) {
        type.field("animator", &ManualRootMotion::animator);
    }
};

}  // namespace posegame
