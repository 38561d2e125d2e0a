#include "authoring/setters/SetMaskRenderQueue.h"

#include "authoring/setters/RenderQueueMask.h"

namespace posegame {

void SetMaskRenderQueue::awake() {
    engine::Renderer* target = renderer.get();
    if (target) {
        // The renderer may come later in the tree and not have built the material its content
        // describes yet; building it now is what its own awake would do (it does it once).
        target->awake();
    }
    RenderQueueMask::apply(target, queue, true, *this, "renderer");
}

}  // namespace posegame
