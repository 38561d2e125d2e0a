#pragma once
// Kit component: each time it is enabled it gives `renderer` its own copy of a material. The
// material is the first one of the renderer `material` names (materials live on renderers, so a
// template keeps its spare materials on renderers of an inactive holder object). Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace posegame {

class SetRendererMaterial : public engine::Component {
public:
    /// The renderer whose first material is copied.
    engine::Ref<engine::Renderer> material;
    engine::Ref<engine::Renderer> renderer;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetRendererMaterial>& type) {
        type.field("material", &SetRendererMaterial::material)
            .field("renderer", &SetRendererMaterial::renderer);
    }
};

}  // namespace posegame
