#pragma once
// The body of the kit's object watchers: each frame until it has fired, it checks every object
// of `objects` (empty entries skipped, so an empty list holds at once) and, the first time all
// of them are active in the hierarchy (`Active` true) or all inactive, sets `triggered` and
// invokes `listeners`. Main thread, update phase.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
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
        if (triggered || !std::all_of(objects.begin(), objects.end(), holds)) {
            return;
        }
        triggered = true;
        listeners.invoke();
    }

protected:
    template <class T>
    static void describeWatch(engine::TypeBuilder<T>& type) {
        type.field("objects", &ObjectStateWatch::objects)
            .field("listeners", &ObjectStateWatch::listeners)
            .field("triggered", &ObjectStateWatch::triggered);
    }

private:
    static bool holds(const engine::Ref<engine::SceneObject>& entry) {
        return !entry || entry->activeInHierarchy() == Active;
    }
};

}  // namespace posegame
