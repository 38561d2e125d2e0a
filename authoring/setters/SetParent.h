#pragma once
// Kit component: each time it is enabled, or when a scene event calls setParent, it moves
// `child` under `parent`, keeping its world placement; with `keepSameLocalPosition` the child's
// local position from before the move is put back afterwards. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class SetParent : public engine::Component {
public:
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> child;
    bool keepSameLocalPosition = false;

    void setParent();

    void onEnable() override { setParent(); }

    static void describe(engine::TypeBuilder<SetParent>& type);
};

}  // namespace posegame
