/*
 * Connects to a touch plane at start, tests each touch for distance and runs the pop as a routine
 * that spans several frames. The activated flag is what limits it to one pop, however many touches
 * start the routine. Without a touch plane nothing is connected.
 */
#include "authoring/props/Pimple.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "shell/utils/TransformUtils.h"

#include <glm/geometric.hpp>

namespace posegame {
namespace {

constexpr float kSwellSeconds = 1;
constexpr float kPopDelay = 0.5f;
constexpr float kSwell = 1.2f;
/// The pimple swells this much more towards the viewer.
constexpr float kDepthSwell = 5;

}  // namespace

void Pimple::describe(engine::TypeBuilder<Pimple>& type) {
    type.field("activated", &Pimple::activated)
        .field("touchDistance", &Pimple::touchDistance)
        .field("explosionEffect", &Pimple::explosionEffect)
        .field("color", &Pimple::color);
}

void Pimple::start() {
    touchPlane = TransformUtils::findParent<TouchPlane>(&transform(), true);
    if (TouchPlane* plane = touchPlane.get()) {
        touchConnection_ = plane->touchToggleListeners.connect(
            [this](engine::Vec3 position, bool down, engine::Vec3) {
                handleTouchToggled(position, down);
            });
    }
}

void Pimple::onDisable() {
    touchConnection_.disconnect();
}

void Pimple::handleTouchToggled(engine::Vec3 position, bool touchDown) {
    engine::Vec3 own = transform().position();
    // Converting to Vec2 drops z, so the depth at which the plane reports the touch does not
    // count.
    if (touchDown && glm::length(engine::Vec2(position - own)) < touchDistance) {
        startRoutine(pop());
    }
}

engine::Routine Pimple::pop() {
    if (activated) {
        co_return;
    }
    TouchPlane* plane = touchPlane.get();
    engine::SceneObject* effect = explosionEffect.get();
    // The effect moves to the touch plane because an effect below the pimple would be hidden with
    // it when the pimple is deactivated at the end.
    if (effect && plane) {
        effect->transform().setParent(&plane->transform());
    }
    // Set before the wait, so a second touch during the half second returns at the check above.
    activated = true;
    auto& tweens = world().service<engine::TweenManager>();
    // A local scale of (1, 1, 1) becomes (1.2, 1.2, 6): the swell applies to all axes, the depth
    // swell to z on top of it.
    engine::Vec3 scale = transform().localScale() * kSwell;
    scale.z *= kDepthSwell;
    engine::tweens::scale(tweens, transform(), scale, kSwellSeconds);
    auto* skin = TransformUtils::find<engine::MeshRenderer>(&transform());
    if (skin && skin->sharedMaterial()) {
        engine::tweens::materialColor(tweens, *skin, color, kSwellSeconds);
    }
    co_await engine::seconds(kPopDelay);
    // The effect is looked up again because the reference may have changed during the wait.
    if (engine::SceneObject* shown = explosionEffect.get()) {
        shown->setActive(true);
    }
    sceneObject().setActive(false);
}

}  // namespace posegame
