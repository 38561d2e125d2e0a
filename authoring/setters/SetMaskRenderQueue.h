#pragma once
// Kit component: when created it sets the render queue of every material of `renderer` (the
// renderer's own copies) to `queue`. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace posegame {

class SetMaskRenderQueue : public engine::Component {
public:
    int queue = 3000;
    engine::Ref<engine::Renderer> renderer;

    void awake() override;

    static void describe(engine::TypeBuilder<SetMaskRenderQueue>& type) {
        type.field("queue", &SetMaskRenderQueue::queue)
            .field("renderer", &SetMaskRenderQueue::renderer);
    }
};

}  // namespace posegame
