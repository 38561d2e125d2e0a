#pragma once
// The render queue the kit's mask components give a renderer's materials, so that masked
// surfaces draw after the transparent queue. Main thread.

#include "authoring/KitTarget.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

#include <string_view>

namespace posegame {

class RenderQueueMask {
public:
    static constexpr int kMaskQueue = 3002;

    /// Sets the render queue of the renderer's own copy of its first material (or of every
    /// material, with `allMaterials`); warns for `owner` when there is no renderer or material.
    static void apply(engine::Renderer* renderer, int queue, bool allMaterials,
                      const engine::Component& owner, std::string_view what) {
        if (!renderer) {
            KitTarget::warnMissing(owner, what);
            return;
        }
        if (renderer->sharedMaterials().empty()) {
            KitTarget::warnMissing(owner, "material on its renderer");
            return;
        }
        if (!allMaterials) {
            renderer->material()->setRenderQueue(queue);
            return;
        }
        for (const auto& material : renderer->materials()) {
            if (material) {
                material->setRenderQueue(queue);
            }
        }
    }
};

}  // namespace posegame
