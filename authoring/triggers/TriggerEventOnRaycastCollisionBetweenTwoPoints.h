#pragma once
// Kit component: each physics step casts a ray from `from` to `to` (lengthened past `to` by
// `extendedLength`) against `layerMask`. Without `reverse` a blocked ray fires `listeners` and
// sends true to `valueListeners`, a clear one does nothing; with `reverse` a clear ray fires and
// sends true, a blocked one sends false. Firing follows the fire-count rule; the values are
// sent on every such step. A missing point is warned once and casts nothing. Physics step.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/input/ToggleBooleanEvent.h"

namespace posegame {

class TriggerEventOnRaycastCollisionBetweenTwoPoints : public engine::Component {
public:
    engine::Event<> listeners;
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    /// Firings so far (1 at most with `fireOnlyOnce`).
    int fireCount = 0;
    bool fireOnlyOnce = false;
    bool reverse = false;
    /// World units the ray runs on past `to`; 0 or less stops it at `to`.
    float extendedLength = 0;
    ToggleBooleanEvent valueListeners;
    /// Layer bits the ray meets; every layer but "Ignore Raycast" by default.
    int layerMask = static_cast<int>(engine::PhysicsWorld::kDefaultRaycastLayers);

    void fixedUpdate() override;

    static void describe(engine::TypeBuilder<TriggerEventOnRaycastCollisionBetweenTwoPoints>& type);

private:
    void fire();

    bool warnedFrom_ = false;
    bool warnedTo_ = false;
};

}  // namespace posegame
