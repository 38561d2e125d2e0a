#pragma once
// Solved while something is inside this object's trigger volume: set when any collider enters,
// cleared when any collider leaves (several colliders are not counted). Main thread; the
// physics step delivers the trigger callbacks.

#include "gameplay/progress/ProgressProvider.h"

namespace posegame {

class CollisionTriggerProgressProvider : public ProgressProvider {
public:
    bool insideTrigger = false;

    float getProgress() override { return insideTrigger ? 0.0f : 1.0f; }
    void onTriggerEnter(engine::Collider&) override { insideTrigger = true; }
    void onTriggerExit(engine::Collider&) override { insideTrigger = false; }

    static void describe(engine::TypeBuilder<CollisionTriggerProgressProvider>& type) {
        type.field("insideTrigger", &CollisionTriggerProgressProvider::insideTrigger);
    }
};

}  // namespace posegame
