/*
 * Each enable asks the AudioManager for a note; the vibration does not depend on an AudioManager
 * being there.
 */
#include "shell/feedback/PlayMusicalNoteSound.h"

#include "shell/feedback/AudioManager.h"
#include "shell/feedback/VibrationManager.h"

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
