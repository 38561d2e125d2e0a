#pragma once
// Base of every UI element that draws (Image, Text): its colour and alpha, whether it catches
// pointer hits, and its material, shared with other graphics until material() asks for this
// graphic's own copy (so changing "_Color" or "_Color2" there affects no other). Main thread.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

class Canvas;
class RectTransform;
template <class T>
class TypeBuilder;

class Graphic : public Component {
public:
    /// The shader of the material a graphic gets when it was given none.
    static constexpr std::string_view kDefaultShader = "UI/Default";

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    /// Changes the alpha only, keeping the colour.
    void setAlpha(float alpha) { color_.a = alpha; }
    /// Whether pointer hits stop at this graphic (see UiEventSystem).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    /// The material as given, shared with whoever else uses it; nullptr when none.
    std::shared_ptr<Material> sharedMaterial() const { return material_; }
    /// Uses `material` as given, shared; drops this graphic's own copy.
    void setSharedMaterial(std::shared_ptr<Material> material);
    /// This graphic's own copy of its material, made on first use (of a new kDefaultShader
    /// material when it has none).
    std::shared_ptr<Material> material();

    /// The RectTransform on its object, or nullptr.
    RectTransform* rectTransform() const;
    /// The outermost canvas above it, or nullptr.
    Canvas* canvas() const;
    /// True when it is active and enabled, a raycast target, and the screen point (pixels)
    /// falls on its rectangle.
    bool raycast(Vec2 screenPoint) const;

    /// Content sets "color" and "raycastTarget"; the material is the default one.
    static void describe(TypeBuilder<Graphic>& type);

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
