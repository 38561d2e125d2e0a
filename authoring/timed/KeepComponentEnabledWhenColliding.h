#pragma once
// Kit component: while enabled, every `monitorPeriod` seconds of scaled time it sets
// `componentToEnable` enabled when something touched this object's colliders since the last
// tick (disabled with `reverse`: the other way round). Contacts are noted in the physics step.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class KeepComponentEnabledWhenColliding : public engine::Behaviour {
public:
    /// Seconds of scaled game time between ticks.
    float monitorPeriod = 0.5f;
    bool didCollisionOccurSinceLastTick = false;
    bool reverse = false;
    engine::Ref<engine::Component> componentToEnable;

    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }

    void onTriggerEnter(engine::Collider&) override { didCollisionOccurSinceLastTick = true; }
    void onTriggerStay(engine::Collider&) override { didCollisionOccurSinceLastTick = true; }
    void onCollisionEnter(const engine::Collision&) override {
        didCollisionOccurSinceLastTick = true;
    }
    void onCollisionStay(const engine::Collision&) override {
        didCollisionOccurSinceLastTick = true;
    }

    static void describe(engine::TypeBuilder<KeepComponentEnabledWhenColliding>& type);

private:
    engine::Routine monitor();
};

}  // namespace posegame
