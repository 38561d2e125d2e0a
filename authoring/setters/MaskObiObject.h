#pragma once
// Kit component: once, when it starts, it sets the render queue of the material of the
// SkinnedMeshRenderer on its own object to the mask queue (3002). Main thread.

#include "authoring/setters/RenderQueueMask.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace posegame {

class MaskObiObject : public engine::Component {
public:
    void start() override {
        RenderQueueMask::apply(sceneObject().getComponent<engine::SkinnedMeshRenderer>(),
                               RenderQueueMask::kMaskQueue, false, *this,
                               "SkinnedMeshRenderer on its object");
    }
};

}  // namespace posegame
