/*
 * Fires a trigger on an animator and can switch its root motion in the same call, which enabling
 * and scene events share.
 */
#include "authoring/setters/TriggerAnimation.h"

#include "authoring/KitTarget.h"

namespace posegame {

void TriggerAnimation::triggerAnimation() {
    engine::Animator* target = KitTarget::get(animator, *this, "animator");
    if (!target) {
        return;
    }
    target->setTrigger(triggerName);
    // With neither flag set, root motion stays as it was.
    if (turnOnApplyRootMotion) {
        target->setApplyRootMotion(true);
    }
    // Kept as a separate test after the one above, since the last call decides when both flags are
    // set.
    if (turnOffApplyRootMotion) {
        target->setApplyRootMotion(false);
    }
}

void TriggerAnimation::describe(engine::TypeBuilder<TriggerAnimation>& type) {
    using T = TriggerAnimation;
    type.field("animator", &T::animator)
        .field("triggerName", &T::triggerName)
        .field("turnOnApplyRootMotion", &T::turnOnApplyRootMotion)
        .field("turnOffApplyRootMotion", &T::turnOffApplyRootMotion)
        .method("triggerAnimation", &T::triggerAnimation);
}

}  // namespace posegame
