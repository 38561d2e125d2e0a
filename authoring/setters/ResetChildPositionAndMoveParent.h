#pragma once
// Kit component: each time it is enabled it moves `parent` by the child's world position and
// then puts `child` at its parent's origin (local position zero). Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class ResetChildPositionAndMoveParent : public engine::Component {
public:
    engine::Ref<engine::Transform> child;
    engine::Ref<engine::Transform> parent;

    void onEnable() override;

    static void describe(engine::TypeBuilder<ResetChildPositionAndMoveParent>& type) {
        type.field("child", &ResetChildPositionAndMoveParent::child)
            .field("parent", &ResetChildPositionAndMoveParent::parent);
    }
};

}  // namespace posegame
