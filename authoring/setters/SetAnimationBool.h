#pragma once
// Kit component: each time it is enabled it sets the animator's bool parameter `paramName` to
// `value` (and turns root motion on with `turnOnApplyRootMotion`); with `unassignOnDisable` its
// disabling sets the parameter to the opposite. Main thread.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace posegame {

class SetAnimationBool : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::string paramName;
    bool value = false;
    bool turnOnApplyRootMotion = false;
    bool unassignOnDisable = false;

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<SetAnimationBool>& type);
};

}  // namespace posegame
