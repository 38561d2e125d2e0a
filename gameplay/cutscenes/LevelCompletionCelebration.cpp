/*
 * Picks one of two effect templates by the kind of celebration and places a copy of it under this
 * object, so the marker's own transform decides where the effect appears.
 */
#include "gameplay/cutscenes/LevelCompletionCelebration.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace posegame {

void LevelCompletionCelebration::celebrate(CelebrationType type) {
    bool love = type == CelebrationType::Love;
    engine::SceneObject* effect = love ? loveEffectPrefab.get() : normalEffectPrefab.get();
    // There is no fallback to the other kind: a love celebration without a love template shows
    // nothing.
    if (!effect) {
        engine::Log::warning(fmt::format("LevelCompletionCelebration '{}' has no {} effect", name(),
                                         love ? "love" : "normal"));
        return;
    }
    engine::SceneObject& copy =
        world().service<engine::AssetLibrary>().instantiate(*effect, &transform());
    // Drops any offset or turn stored in the template's root; its scale is left alone.
    copy.transform().setLocalPosition(engine::Vec3(0));
    copy.transform().setLocalRotation(engine::Quat(1, 0, 0, 0));
}

void LevelCompletionCelebration::describe(engine::TypeBuilder<LevelCompletionCelebration>& type) {
    type.field("normalEffectPrefab", &LevelCompletionCelebration::normalEffectPrefab)
        .field("loveEffectPrefab", &LevelCompletionCelebration::loveEffectPrefab);
}

}  // namespace posegame
