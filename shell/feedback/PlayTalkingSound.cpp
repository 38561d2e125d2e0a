/*
 * The AudioManager is looked up after the wait, so one that appears during the delay is still
 * used.
 */
#include "shell/feedback/PlayTalkingSound.h"

#include "engine/routine/Waits.h"
#include "shell/feedback/AudioManager.h"

namespace posegame {

engine::Routine PlayTalkingSound::playLater(float seconds) {
    co_await engine::seconds(seconds);
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->playTalkingSound();
    }
}

}  // namespace posegame
