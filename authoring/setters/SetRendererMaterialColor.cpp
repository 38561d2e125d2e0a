/*
 * Works out an end colour channel by channel, then writes it to the material directly or hands it
 * to a tween as the goal.
 */
#include "authoring/setters/SetRendererMaterialColor.h"

#include "authoring/KitTarget.h"
#include "engine/render/RenderTweens.h"

namespace posegame {

void SetRendererMaterialColor::onEnable() {
    engine::MeshRenderer* target = KitTarget::get(renderer, *this, "renderer");
    if (!target) {
        return;
    }
    std::shared_ptr<engine::Material> own = target->material();
    if (!own) {
        KitTarget::warnMissing(*this, "material on its renderer");
        return;
    }
    // The ignored channels are sampled once, here. With a current colour of (0.2, 0.4, 0.6, 1),
    // color (1, 0, 0, 0) and only ignoreA set, end is (1, 0, 0, 1).
    engine::Color current = own->color();
    engine::Color end(ignoreR ? current.r : color.r, ignoreG ? current.g : color.g,
                      ignoreB ? current.b : color.b, ignoreA ? current.a : color.a);
    // Only a duration of exactly 0 writes the colour here; other values go to the tween.
    if (duration == 0) {
        own->setColor(end);
        return;
    }
    engine::tweens::materialColor(world().service<engine::TweenManager>(), *target, end, duration);
}

void SetRendererMaterialColor::describe(engine::TypeBuilder<SetRendererMaterialColor>& type) {
    using T = SetRendererMaterialColor;
    type.field("color", &T::color)
        .field("renderer", &T::renderer)
        .field("ignoreA", &T::ignoreA)
        .field("ignoreR", &T::ignoreR)
        .field("ignoreG", &T::ignoreG)
        .field("ignoreB", &T::ignoreB)
        .field("duration", &T::duration);
}

}  // namespace posegame
