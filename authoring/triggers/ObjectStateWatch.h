#pragma once
// The body of the kit's object watchers: each frame until it has fired, it checks every object
// of `objects` (empty entries skipped, so an empty list holds at once) and, the first time all
// of them are active in the hierarchy (`Active` true) or all inactive, sets `triggered` and
// invokes `listeners`. Main thread, update phase.

#include "authoring/triggers/StateWatch.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

#include <vector>

namespace posegame {

template <bool Active>
class ObjectStateWatch : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;
    engine::Event<> listeners;
    /// Set when it fired; it never fires again.
    bool triggered = false;

    void update() override {
        StateWatch::check(
            objects,
            [](const engine::SceneObject& entry) { return entry.activeInHierarchy() == Active; },
            triggered, listeners);
    }

protected:
    template <class T>
    static void describeWatch(engine::TypeBuilder<T>& type) {
        type.field("objects", &ObjectStateWatch::objects)
            .field("listeners", &ObjectStateWatch::listeners)
            .field("triggered", &ObjectStateWatch::triggered);
    }
};

}  // namespace posegame
