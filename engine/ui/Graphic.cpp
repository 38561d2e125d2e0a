/*
 * Manages who owns a graphic's material and answers pointer hit tests. material() swaps the shared
 * material for a private copy once; setSharedMaterial() gives that copy up, so the next material()
 * call copies again.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <utility>

namespace engine {

void Graphic::setSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

std::shared_ptr<Material> Graphic::material() {
    if (!ownsMaterial_) {
        material_ =
            material_ ? material_->copy() : std::make_shared<Material>(std::string(kDefaultShader));
        // Later calls return this same copy, which keeps the changes made to it.
        ownsMaterial_ = true;
    }
    return material_;
}

void Graphic::describe(TypeBuilder<Graphic>& type) {
    type.field("color", &Graphic::color_).field("raycastTarget", &Graphic::raycastTarget_);
}

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    RectTransform* rect = rectTransform();
    return rect ? rect->rootCanvas() : nullptr;
}

bool Graphic::raycast(Vec2 screenPoint) const {
    if (!raycastTarget_ || !isActiveAndEnabled()) {
        return false;
    }
    RectTransform* rect = rectTransform();
    // An object without a RectTransform has no area and is never hit.
    return rect && rect->containsScreenPoint(screenPoint);
}

}  // namespace engine
