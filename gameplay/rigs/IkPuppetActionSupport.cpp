/*
 * Holds the non-template half of the helpers shared by the scene actions: resolving an effector
 * and driving one of its weights, and warning about an empty reference. The caller picks the
 * weight by passing a getter and setter as member function pointers, so one routine serves both
 * position and rotation.
 */
#include "gameplay/rigs/IkPuppetActionSupport.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace posegame {

void driveEffectorWeight(engine::Component& action, const engine::Ref<engine::IkBody>& ik,
                         engine::EffectorType type, engine::Ref<engine::IkEffector>& effector,
                         float (engine::IkEffector::*get)() const,
                         void (engine::IkEffector::*set)(float), float value, float duration) {
    engine::IkBody* body = ik.get();
    if (!body) {
        reportMissing(action, "ik");
        return;
    }
    effector = &body->effector(type);
    // `effector` refers to a field of the action, which a later enable may point at another
    // effector; the copy keeps this tween on the one it started with.
    engine::Ref<engine::IkEffector> goal = effector;
    setOrTween(
        action.world(), ik, [goal, get] { return (goal.require().*get)(); },
        [goal, set](float weight) {
            if (engine::IkEffector* target = goal.get()) {
                (target->*set)(weight);
            }
        },
        value, duration);
}

void reportMissing(const engine::Component& action, const char* field) {
    engine::Log::warning(fmt::format("{} on \"{}\": no {} is set; it does nothing",
                                     action.typeName(), action.name(), field));
}

}  // namespace posegame
