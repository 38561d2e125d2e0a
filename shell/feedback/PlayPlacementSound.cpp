/*
 * Each enable asks the AudioManager for a placement sound; the vibration happens even without an
 * AudioManager.
 */
#include "shell/feedback/PlayPlacementSound.h"

#include "shell/feedback/AudioManager.h"
#include "shell/feedback/VibrationManager.h"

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
