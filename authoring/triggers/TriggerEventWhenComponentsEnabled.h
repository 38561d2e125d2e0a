#pragma once
// Kit component: each frame until it has fired, invokes `listeners` once every component of
// `components` is enabled. Empty entries are skipped, so an empty list fires in the first frame.
// Main thread, update phase.

#include "authoring/triggers/StateWatch.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

class TriggerEventWhenComponentsEnabled : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> components;
    engine::Event<> listeners;
    /// Set when it fired; it never fires again.
    bool triggered = false;

    void update() override {
        StateWatch::check(
            components, [](const engine::Component& entry) { return entry.enabled(); }, triggered,
            listeners);
    }

    static void describe(engine::TypeBuilder<TriggerEventWhenComponentsEnabled>& type) {
        type.field("components", &TriggerEventWhenComponentsEnabled::components)
            .field("listeners", &TriggerEventWhenComponentsEnabled::listeners)
            .field("triggered", &TriggerEventWhenComponentsEnabled::triggered);
    }
};

}  // namespace posegame
