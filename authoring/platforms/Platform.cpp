/*
 * Fades a platform's materials and moves the objects that carry its colliders to another layer
 * meanwhile. shouldBeFadedOut is the state behind it: fadeOut() and fadeIn() flip it and return
 * early when it already has the wanted value. The shader follows the state at once on the way out
 * and a second later on the way in. start() looks up both layer indices, so it must run before
 * either fade.
 */
#include "authoring/platforms/Platform.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"

namespace posegame {

void Platform::start() {
    defaultLayer = world().layers().indexOf("Default");
    invisibleToCarLayer = world().layers().indexOf("InvisibleToCar");
}

void Platform::fadeOut() {
    if (shouldBeFadedOut) {
        return;
    }
    shouldBeFadedOut = true;
    // Set before the tween lowers the alpha, since an opaque shader would not show the platform
    // growing fainter.
    setShader(kTransparentShader);
    setLayer(invisibleToCarLayer);
    fadeTo(kFadedAlpha);
}

void Platform::fadeIn() {
    if (!shouldBeFadedOut) {
        return;
    }
    shouldBeFadedOut = false;
    setLayer(defaultLayer);
    fadeTo(1);
    // Switching to the opaque shader right here would cut off the blending while the alpha is
    // still rising.
    startRoutine(evaluateShaderLater());
}

// Starts the fade again without touching the state, shader or layer, and does nothing while the
// platform is meant to be visible.
void Platform::doFadeOut() {
    if (shouldBeFadedOut) {
        fadeTo(kFadedAlpha);
    }
}

void Platform::evaluateOpacityShader() {
    setShader(shouldBeFadedOut ? kTransparentShader : kOpaqueShader);
}

engine::Routine Platform::evaluateShaderLater() {
    co_await engine::seconds(1);
    // The flag is read after the wait, not when the routine starts: a fadeIn() at 0 seconds
    // followed by a fadeOut() at 0.5 finds it true at 1, and the transparent shader stays.
    evaluateOpacityShader();
}

void Platform::setLayer(int layer) {
    for (engine::Collider* collider :
         sceneObject().getComponentsInChildren<engine::Collider>(true)) {
        // The layer is set on each collider's own object, which may be a child of the platform.
        collider->sceneObject().setLayer(layer);
    }
}

void Platform::setOpacity(float alpha) {
    for (engine::MeshRenderer* renderer :
         sceneObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
        for (const auto& material : renderer->materials()) {
            material->setColor(material->color().withAlpha(alpha));
        }
    }
}

void Platform::setShader(const char* shader) {
    for (engine::MeshRenderer* renderer :
         sceneObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
        for (const auto& material : renderer->materials()) {
            material->setShaderName(shader);
        }
    }
}

void Platform::fadeTo(float alpha) {
    auto& tweens = world().service<engine::TweenManager>();
    for (engine::MeshRenderer* renderer :
         sceneObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
        if (renderer->sharedMaterial()) {
            engine::tweens::materialFade(tweens, *renderer, alpha, kFadeSeconds);
        }
    }
}

void Platform::describe(engine::TypeBuilder<Platform>& type) {
    type.field("shouldBeFadedOut", &Platform::shouldBeFadedOut);
}

}  // namespace posegame
