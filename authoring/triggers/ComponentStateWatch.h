#pragma once
// The body of the kit's component watchers: each frame until it has fired, it checks every
// component of `components` (empty entries skipped, so an empty list holds at once) and, the
// first time all of them are enabled (`Enabled` true) or all disabled, sets `triggered` and
// invokes `listeners`. Main thread, update phase.

#include "authoring/triggers/StateWatch.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

template <bool Enabled>
class ComponentStateWatch : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> components;
    engine::Event<> listeners;
    /// Set when it fired; it never fires again.
    bool triggered = false;

    void update() override {
        StateWatch::check(
            components, [](const engine::Component& entry) { return entry.enabled() == Enabled; },
            triggered, listeners);
    }

protected:
    template <class T>
    static void describeWatch(engine::TypeBuilder<T>& type) {
        type.field("components", &ComponentStateWatch::components)
            .field("listeners", &ComponentStateWatch::listeners)
            .field("triggered", &ComponentStateWatch::triggered);
    }
};

}  // namespace posegame
