/*
 * Plays a musical note on each enable if an AudioManager exists; the optional vibration does not
 * depend on it.
 */
#include "shell/PlayMusicalNoteSound.h"

#include "shell/AudioManager.h"
#include "shell/VibrationManager.h"

namespace posegame {

void PlayMusicalNoteSound::onEnable() {
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->playMusicalNote();
    }
    if (vibrate) {
        VibrationManager::vibrateGuidePointImpact();
    }
}

}  // namespace posegame
