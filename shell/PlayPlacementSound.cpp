/*
 * Plays the placement sound on each enable if an AudioManager exists; the optional vibration does
 * not depend on it.
 */
#include "shell/PlayPlacementSound.h"

#include "shell/AudioManager.h"
#include "shell/VibrationManager.h"

namespace posegame {

void PlayPlacementSound::onEnable() {
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->playPlacement();
    }
    if (vibrate) {
        VibrationManager::vibrateGuidePointImpact();
    }
}

}  // namespace posegame
