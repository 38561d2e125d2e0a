/*
 * Drives one blend shape of a skinned mesh from a ratio. awake turns the shape's name into an
 * index, or -1 when there is no such shape, and setBlendShapeValue works from that index alone.
 * onEnable replays the stored ratio, so the first weight is applied only if awake has already
 * resolved the index.
 */
#include "gameplay/blendshapes/SetBlendShapeValue.h"

#include "engine/log/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/blendshapes/BlendShapeMap.h"
#include "gameplay/blendshapes/BlendShapeWeightTween.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace posegame {

void SetBlendShapeValue::reportContentError(const std::string& reason) const {
    engine::Log::error(fmt::format("SetBlendShapeValue '{}': {}", sceneObject().name(), reason));
}

void SetBlendShapeValue::awake() {
    engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get();
    if (!mesh) {
        reportContentError("no skinnedMeshRenderer is set; it sets nothing");
        return;
    }
    BlendShapeMap* map = mesh->getComponent<BlendShapeMap>();
    // A map added here is found by the next setter that uses the same renderer, so they share one.
    blendShapeMap = map ? map : &mesh->sceneObject().addComponent<BlendShapeMap>();
    std::optional<int> index = blendShapeMap->tryGetBlendShapeIndex(name);
    blendShapeIndex = index.value_or(-1);
    if (!index) {
        reportContentError("no blend shape '" + name + "' on '" + mesh->name() +
                           "'; it sets nothing");
    }
}

void SetBlendShapeValue::setBlendShapeValue(float value) {
    // Stored before the checks, so onEnable repeats the latest value even when this call sets no
    // weight.
    ratio = value;
    engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get();
    // Checked on each call and not just in awake, because the renderer and the index are public
    // fields that can change later.
    if (!mesh || blendShapeIndex < 0 || blendShapeIndex >= mesh->blendShapeCount()) {
        return;
    }
    // A ratio of 0.5 with a scale of 1.2 gives a weight of 60.
    float weight = value * 100 * blendShapeScale;
    // Even a finite ratio can end up here: 1e38 times 100 overflows a float to infinity.
    if (!std::isfinite(weight)) {
        engine::Log::error(fmt::format("SetBlendShapeValue '{}': weight {} refused",
                                       sceneObject().name(), weight));
        return;
    }
    if (duration > 0) {
        tweenBlendShapeWeight(world().service<engine::TweenManager>(), *mesh, blendShapeIndex,
                              weight, duration);
    } else {
        mesh->setBlendShapeWeight(blendShapeIndex, weight);
    }
}

void SetBlendShapeValue::describe(engine::TypeBuilder<SetBlendShapeValue>& type) {
    type.field("skinnedMeshRenderer", &SetBlendShapeValue::skinnedMeshRenderer)
        .field("ratio", &SetBlendShapeValue::ratio)
        .field("blendShapeScale", &SetBlendShapeValue::blendShapeScale)
        .field("name", &SetBlendShapeValue::name)
        .field("blendShapeMap", &SetBlendShapeValue::blendShapeMap)
        .field("blendShapeIndex", &SetBlendShapeValue::blendShapeIndex)
        .field("duration", &SetBlendShapeValue::duration);
    type.method("setBlendShapeValue", &SetBlendShapeValue::setBlendShapeValue);
}

}  // namespace posegame
