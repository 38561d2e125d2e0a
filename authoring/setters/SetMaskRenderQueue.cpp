#include "authoring/setters/SetMaskRenderQueue.h"

#include "authoring/setters/RenderQueueMask.h"

namespace posegame {

void SetMaskRenderQueue::awake() {
    engine::Renderer* target = renderer.get();
    if (target) {
        // The renderer may come later in the tree and not have created its material yet.
        target->createDescribedMaterial();
    }
    RenderQueueMask::apply(target, queue, true, *this, "renderer");
}

}  // namespace posegame
