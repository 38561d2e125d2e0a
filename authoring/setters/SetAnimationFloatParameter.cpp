/*
 * Drives one float parameter of an animator, either directly through setValue or by a tween that
 * onEnable hands to the TweenManager.
 */
#include "authoring/setters/SetAnimationFloatParameter.h"

#include "authoring/KitTarget.h"
#include "engine/tween/TweenManager.h"

namespace posegame {

void SetAnimationFloatParameter::setValue(float v) {
    // Stored even when there is no animator, so the next enabling aims for the new value.
    value = v;
    if (engine::Animator* target = KitTarget::get(animator, *this, "animator")) {
        target->setFloat(parameterName, value);
    }
}

void SetAnimationFloatParameter::onEnable() {
    if (duration == 0) {
        setValue(value);
        return;
    }
    if (!KitTarget::get(animator, *this, "animator")) {
        return;
    }
    // The lambdas hold copies and not this component, so changing parameterName during a tween
    // does not redirect it.
    engine::Ref<engine::Animator> ref = animator;
    std::string name = parameterName;
    world()
        .service<engine::TweenManager>()
        .to([ref, name] { return ref->getFloat(name); },
            [ref, name](float v) { ref->setFloat(name, v); }, value, duration)
        .setEase(ease)
        .setTarget(ref);
}

void SetAnimationFloatParameter::describe(engine::TypeBuilder<SetAnimationFloatParameter>& type) {
    using T = SetAnimationFloatParameter;
    type.field("animator", &T::animator)
        .field("parameterName", &T::parameterName)
        .field("value", &T::value)
        .field("duration", &T::duration)
        .field("ease", &T::ease)
        .method("setValue", &T::setValue);
}

}  // namespace posegame
