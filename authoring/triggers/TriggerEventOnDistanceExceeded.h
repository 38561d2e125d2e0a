#pragma once
// Kit component: each frame measures the world distance between `objA` and `objB` and invokes
// `listeners` while it is greater than `distance` (with `fireOnlyOnce`, the first time only).
// A missing object is warned once and measures nothing. Main thread, update phase.

#include "authoring/KitTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class TriggerEventOnDistanceExceeded : public engine::Component {
public:
    engine::Ref<engine::Transform> objA;
    engine::Ref<engine::Transform> objB;
    float distance = 0;
    engine::Event<> listeners;
    bool fireOnlyOnce = true;
    bool fired = false;
    /// World distance measured in the last frame.
    float lastDistance = 0;

    void update() override;

    static void describe(engine::TypeBuilder<TriggerEventOnDistanceExceeded>& type);

private:
    bool warnedA_ = false;
    bool warnedB_ = false;
};

}  // namespace posegame
