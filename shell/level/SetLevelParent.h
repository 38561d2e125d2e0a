#pragma once
// Moves `child` (its own object when empty) under the nearest level above this object when it
// is enabled, so that it lives and dies with the level. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetLevelParent : public engine::Behaviour {
public:
    /// The transform to move; set to the own transform when empty.
    engine::Ref<engine::Transform> child;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetLevelParent>& type) {
        type.field("child", &SetLevelParent::child);
    }
};

}  // namespace posegame
