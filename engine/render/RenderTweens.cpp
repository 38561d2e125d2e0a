/*
 * Builds each tween from a getter, a setter and an end value, and names the component as the
 * tween's target. The closures hold a Ref to the component, not a reference or a copied value, so
 * each step reads and writes its current state. Material tweens look the material up again at each
 * step, and so follow a renderer whose material is replaced midway.
 */
#include "engine/render/RenderTweens.h"

#include "engine/core/Ref.h"

#include <stdexcept>
#include <string>

namespace engine::tweens {
namespace {

// The renderer's own first material; a renderer left without one ends the tween with an error.
Material& ownMaterial(Renderer& renderer) {
    // The first call may replace a shared material with a private copy; later calls return that
    // same copy, so getter and setter work on one object.
    std::shared_ptr<Material> material = renderer.material();
    if (!material) {
        throw std::invalid_argument("Renderer on '" + renderer.name() +
                                    "' has no material to tween");
    }
    return *material;  // the renderer keeps it alive
}

// Runs the check while the tween is being created, so a missing material throws straight to the
// caller and not first in a later update.
Ref<Renderer> requireMaterial(Renderer& renderer) {
    ownMaterial(renderer);
    return Ref<Renderer>(renderer);
}

}  // namespace

Tween materialColor(TweenManager& tweens, Renderer& renderer, Color end, float duration,
                    std::string_view property) {
    Ref<Renderer> ref = requireMaterial(renderer);
    // The closures outlive this call, and the characters behind a string_view might not, so the
    // name is copied.
    std::string name(property);
    return tweens
        .to([ref, name] { return ownMaterial(*ref).getColor(name); },
            [ref, name](Color c) { ownMaterial(*ref).setColor(name, c); }, end, duration)
        .setTarget(ref);
}

Tween materialFade(TweenManager& tweens, Renderer& renderer, float endAlpha, float duration) {
    Ref<Renderer> ref = requireMaterial(renderer);
    return tweens
        .to([ref] { return ownMaterial(*ref).color().a; },
            [ref](float alpha) {
                Material& material = ownMaterial(*ref);
                // The colour is read afresh at each step and only its alpha changed, so a colour
                // tween on the same material can run alongside.
                Color color = material.color();
                color.a = alpha;
                material.setColor(color);
            },
            endAlpha, duration)
        .setTarget(ref);
}

Tween fieldOfView(TweenManager& tweens, Camera& camera, float endDegrees, float duration) {
    Ref<Camera> ref(camera);
    return tweens
        .to([ref] { return ref->fieldOfView(); }, [ref](float v) { ref->setFieldOfView(v); },
            endDegrees, duration)
        .setTarget(ref);
}

Tween backgroundColor(TweenManager& tweens, Camera& camera, Color end, float duration) {
    Ref<Camera> ref(camera);
    return tweens
        .to([ref] { return ref->backgroundColor(); },
            [ref](Color c) { ref->setBackgroundColor(c); }, end, duration)
        .setTarget(ref);
}

Tween color(TweenManager& tweens, Light& light, Color end, float duration) {
    Ref<Light> ref(light);
    return tweens
        .to([ref] { return ref->color(); }, [ref](Color c) { ref->setColor(c); }, end, duration)
        .setTarget(ref);
}

Tween intensity(TweenManager& tweens, Light& light, float end, float duration) {
    Ref<Light> ref(light);
    return tweens
        .to([ref] { return ref->intensity(); }, [ref](float v) { ref->setIntensity(v); }, end,
            duration)
        .setTarget(ref);
}

}  // namespace engine::tweens
