#pragma once
// Kit component: each time it is enabled it puts its own object and every descendant on layer
// `layer` (the value as written, used as a layer index). A value outside the layer table is
// refused with a warning. `target` is kept for templates that set it; nothing reads it.
// Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class AssignLayer : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    int layer = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<AssignLayer>& type) {
        type.field("target", &AssignLayer::target).field("layer", &AssignLayer::layer);
    }
};

}  // namespace posegame
