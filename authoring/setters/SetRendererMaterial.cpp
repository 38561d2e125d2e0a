/*
 * Hands the first material of one renderer to another, leaving the target as it was when anything
 * is missing.
 */
#include "authoring/setters/SetRendererMaterial.h"

#include "authoring/KitTarget.h"

namespace posegame {

void SetRendererMaterial::onEnable() {
    engine::Renderer* source = KitTarget::get(material, *this, "material");
    engine::Renderer* target = KitTarget::get(renderer, *this, "renderer");
    if (!source || !target) {
        return;
    }
    std::shared_ptr<engine::Material> chosen = source->sharedMaterial();
    // A renderer can resolve and still hold no material, so this case has its own warning.
    if (!chosen) {
        KitTarget::warnMissing(*this, "material on the renderer 'material' names");
        return;
    }
    target->setMaterial(chosen);
}

}  // namespace posegame
