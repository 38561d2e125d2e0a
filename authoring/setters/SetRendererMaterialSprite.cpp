#include "authoring/setters/SetRendererMaterialSprite.h"

#include "authoring/KitTarget.h"
#include "engine/image/SpriteLibrary.h"

namespace posegame {

void SetRendererMaterialSprite::onEnable() {
    engine::Renderer* target = KitTarget::get(renderer, *this, "renderer");
    if (!target) {
        return;
    }
    // The library has already said why a sprite it cannot load is missing.
    std::shared_ptr<const engine::Texture2D> picture =
        world().service<engine::SpriteLibrary>().load(sprite);
    if (!picture) {
        return;
    }
    std::shared_ptr<engine::Material> own = target->material();
    if (!own) {
        KitTarget::warnMissing(*this, "material on its renderer");
        return;
    }
    // The library's picture is shared read-only; the material gets a texture of its own.
    own->setMainTexture(std::make_shared<engine::Texture2D>(*picture));
}

}  // namespace posegame
