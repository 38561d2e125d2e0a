#pragma once
// What the IK and puppet scene actions share: the value action (a duration of exactly 0
// writes at once, any other tweens from the current value) and the report of a reference the
// level left empty. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ik/IkBody.h"
#include "engine/ik/IkEffector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <utility>

namespace posegame {

/// Writes `value` through `set` at once when `duration` is exactly 0 (returning a null tween);
/// otherwise tweens from what `get` reads to `value` over `duration` seconds with the default
/// easing, killed quietly once `owner` (the kit object written) is destroyed.
template <class Getter, class Setter>
engine::Tween setOrTween(engine::World& world, engine::Ref<engine::Object> owner, Getter get,
                         Setter set, float value, float duration) {
    if (duration == 0) {
        set(value);
        return {};
    }
    return world.service<engine::TweenManager>()
        .to(std::move(get), std::move(set), value, duration)
        .setTarget(owner);
}

/// The effector weight actions: `effector` = the effector of `type` on `ik`, then the weight
/// it reads through `get` and writes through `set` goes to `value` (a value action). Warns
/// and does nothing when `ik` is empty.
void driveEffectorWeight(engine::Component& action, const engine::Ref<engine::IkBody>& ik,
                         engine::EffectorType type, engine::Ref<engine::IkEffector>& effector,
                         float (engine::IkEffector::*get)() const,
                         void (engine::IkEffector::*set)(float), float value, float duration);

/// Logs a warning that `action`'s reference `field` is empty, so that it does nothing.
void reportMissing(const engine::Component& action, const char* field);

}  // namespace posegame
