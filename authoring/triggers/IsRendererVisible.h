#pragma once
// Kit component: each frame mirrors in `isVisible` whether `renderer` is seen by any camera
// (see Renderer::isVisible); an empty reference is warned once and reads as not visible. Main
// thread, update phase.

#include "authoring/KitTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace posegame {

class IsRendererVisible : public engine::Component {
public:
    bool isVisible = false;
    engine::Ref<engine::Renderer> renderer;

    void update() override {
        const engine::Renderer* watched = KitTarget::get(renderer, *this, "renderer", warned_);
        isVisible = watched && watched->isVisible();
    }

    static void describe(engine::TypeBuilder<IsRendererVisible>& type) {
        type.field("isVisible", &IsRendererVisible::isVisible)
            .field("renderer", &IsRendererVisible::renderer);
    }

private:
    bool warned_ = false;
};

}  // namespace posegame
