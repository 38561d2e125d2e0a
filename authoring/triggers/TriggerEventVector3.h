#pragma once
// Kit component: `setY` writes the height of `vector` and invokes `listeners` with `vector` +
// `offset`. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/input/EventVector3.h"

namespace posegame {

class TriggerEventVector3 : public engine::Component {
public:
    EventVector3 listeners;
    engine::Vec3 vector{0};
    engine::Vec3 offset{0};

    void setY(float y) {
        vector.y = y;
        listeners.invoke(vector + offset);
    }

    static void describe(engine::TypeBuilder<TriggerEventVector3>& type) {
        type.field("listeners", &TriggerEventVector3::listeners)
            .field("vector", &TriggerEventVector3::vector)
            .field("offset", &TriggerEventVector3::offset);
        type.method("setY", &TriggerEventVector3::setY);
    }
};

}  // namespace posegame
