/*
 * Plays a one-time reaction when something steps on a crate: an effect at the contact point, a
 * haptic pulse and a sound. A single flag gates the whole reaction, and both the effect template
 * and the audio manager are optional, so a missing one drops only its own part.
 */
#include "gameplay/props/Crate.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/World.h"
#include "shell/feedback/AudioManager.h"
#include "shell/feedback/VibrationManager.h"

namespace posegame {

void Crate::handleSteppedOn(engine::Vec3 collisionPoint) {
    if (hasBeenSteppedOn) {
        return;
    }
    // Set before any of the work below, so a further call made while the effect is being created
    // already returns early.
    hasBeenSteppedOn = true;
    if (const engine::SceneObject* effect = crateStepEffectPrefab.get()) {
        engine::SceneObject& copy =
            world().service<engine::AssetLibrary>().instantiate(*effect, &transform());
        // Placement comes after creation: the copy is created with the crate's transform, then
        // moved to the contact point with a constant rotation that ignores how the crate is
        // turned.
        copy.transform().setPositionAndRotation(collisionPoint, engine::Quat(1, 0, 0, 0));
    }
    VibrationManager::vibrateMediumImpact();
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->playPlacement();
    }
}

void Crate::describe(engine::TypeBuilder<Crate>& type) {
    type.field("crateStepEffectPrefab", &Crate::crateStepEffectPrefab)
        .field("hasBeenSteppedOn", &Crate::hasBeenSteppedOn);
    type.method("handleSteppedOn", &Crate::handleSteppedOn);
}

}  // namespace posegame
