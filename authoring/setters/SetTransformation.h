#pragma once
// Kit component: once, when it starts, `target` takes the world position, world rotation and
// local scale of this component's object: at once when `animationDuration` is 0, else through
// three tweens over that many seconds. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetTransformation : public engine::Component {
public:
    /// Seconds of the tweens; 0 places the target at once.
    float animationDuration = 0;
    engine::Ref<engine::Transform> target;

    void start() override;

    static void describe(engine::TypeBuilder<SetTransformation>& type) {
        type.field("animationDuration", &SetTransformation::animationDuration)
            .field("target", &SetTransformation::target);
    }
};

}  // namespace posegame
