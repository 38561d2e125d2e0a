#pragma once
// Kit component: each time it is enabled, or when a scene event calls triggerAnimation, it sets
// the animator's trigger `triggerName`, then turns root motion on and then off as its flags say
// (off wins when both are set). Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class TriggerAnimation : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::string triggerName;
    bool turnOnApplyRootMotion = false;
    bool turnOffApplyRootMotion = false;

    void triggerAnimation();

    void onEnable() override { triggerAnimation(); }

    static void describe(engine::TypeBuilder<TriggerAnimation>& type);
};

}  // namespace posegame
