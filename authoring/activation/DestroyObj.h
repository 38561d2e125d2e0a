#pragma once
// Kit component: counts `timer` down by the scaled frame time each frame (so it stops while
// the time scale is 0) and destroys its own object in the first frame in which it reaches 0.
// The count starts from the timer's value when the object is created. Main thread.

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class DestroyObj : public engine::Component {
public:
    /// Seconds of scaled game time left.
    float timer = 0.5f;

    void update() override;

    static void describe(engine::TypeBuilder<DestroyObj>& type) {
        type.field("timer", &DestroyObj::timer);
    }
};

}  // namespace posegame
