#pragma once
// Kit component: each frame until it has fired, invokes `listeners` once every object of
// `objects` is active in the hierarchy. Empty entries are skipped, so an empty list fires in the
// first frame. Main thread, update phase.

#include "authoring/triggers/StateWatch.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class TriggerEventWhenObjectsActive : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;
    engine::Event<> listeners;
    /// Set when it fired; it never fires again.
    bool triggered = false;

    void update() override {
        StateWatch::check(
            objects, [](const engine::SceneObject& entry) { return entry.activeInHierarchy(); },
            triggered, listeners);
    }

    static void describe(engine::TypeBuilder<TriggerEventWhenObjectsActive>& type) {
        type.field("objects", &TriggerEventWhenObjectsActive::objects)
            .field("listeners", &TriggerEventWhenObjectsActive::listeners)
            .field("triggered", &TriggerEventWhenObjectsActive::triggered);
    }
};

}  // namespace posegame
