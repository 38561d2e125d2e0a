/*
 * Enabling starts a routine that waits one frame and only then looks up the AudioManager to play.
 */
#include "shell/feedback/PlaySwooshSound.h"

#include "engine/routine/Waits.h"
#include "shell/feedback/AudioManager.h"

namespace posegame {

engine::Routine PlaySwooshSound::playNextFrame() {
    co_await engine::nextFrame();
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->playSwoosh();
    }
}

}  // namespace posegame
