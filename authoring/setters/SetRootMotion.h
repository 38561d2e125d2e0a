#pragma once
// Kit component: each time it is enabled it turns the animator's root motion on or off as
// `rootMotion` says. Main thread.

#include "authoring/KitTarget.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetRootMotion : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    bool rootMotion = false;

    void onEnable() override {
        if (engine::Animator* target = KitTarget::get(animator, *this, "animator")) {
            target->setApplyRootMotion(rootMotion);
        }
    }

    static void describe(engine::TypeBuilder<SetRootMotion>& type) {
        type.field("animator", &SetRootMotion::animator)
            .field("rootMotion", &SetRootMotion::rootMotion);
    }
};

}  // namespace posegame
