#pragma once
// Kit component: each time it is enabled it makes the picture of sprite `sprite` (a name the
// World's SpriteLibrary loads, "ui/restart") the main texture of the renderer's own material.
// Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

#include <string>

namespace posegame {

class SetRendererMaterialSprite : public engine::Component {
public:
    std::string sprite;
    engine::Ref<engine::Renderer> renderer;

    void onEnable() override;

    static void describe(engine::TypeBuilder<SetRendererMaterialSprite>& type) {
        type.field("sprite", &SetRendererMaterialSprite::sprite)
            .field("renderer", &SetRendererMaterialSprite::renderer);
    }
};

}  // namespace posegame
