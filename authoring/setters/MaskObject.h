#pragma once
// Kit component: once, when it starts, it sets the render queue of the material of the
// MeshRenderer on its own object to the mask queue (3002). Main thread.

#include "authoring/setters/RenderQueueMask.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace posegame {

class MaskObject : public engine::Component {
public:
    void start() override {
        RenderQueueMask::apply(sceneObject().getComponent<engine::MeshRenderer>(),
                               RenderQueueMask::kMaskQueue, false, *this,
                               "MeshRenderer on its object");
    }
};

}  // namespace posegame
