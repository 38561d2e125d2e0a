/*
 * Writes one animator parameter on enabling and, if asked, its opposite on disabling.
 */
#include "authoring/setters/SetAnimationBool.h"

#include "authoring/KitTarget.h"

namespace posegame {

void SetAnimationBool::onEnable() {
    engine::Animator* target = KitTarget::get(animator, *this, "animator");
    if (!target) {
        return;
    }
    target->setBool(paramName, value);
    // Only ever turned on here; disabling does not turn root motion off again.
    if (turnOnApplyRootMotion) {
        target->setApplyRootMotion(true);
    }
}

void SetAnimationBool::onDisable() {
    if (engine::Animator* target = animator.get(); target && unassignOnDisable) {
        // Writes the negation of value, not what the parameter held before enabling.
        target->setBool(paramName, !value);
    }
}

void SetAnimationBool::describe(engine::TypeBuilder<SetAnimationBool>& type) {
    using T = SetAnimationBool;
    type.field("animator", &T::animator)
        .field("paramName", &T::paramName)
        .field("value", &T::value)
        .field("turnOnApplyRootMotion", &T::turnOnApplyRootMotion)
        .field("unassignOnDisable", &T::unassignOnDisable);
}

}  // namespace posegame
