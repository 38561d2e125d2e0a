/*
 * Enabling, directly or through the delay routine, and playSoundWithDelayBetweenPlays share
 * playNow, which records the time the interval check compares with.
 */
#include "shell/feedback/PlaySound.h"

#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "shell/feedback/AudioManager.h"

namespace posegame {

void PlaySound::onEnable() {
    if (delay != 0) {
        startRoutine(playLater(delay));
    } else {
        playNow();
    }
}

engine::Routine PlaySound::playLater(float seconds) {
    co_await engine::seconds(seconds);
    playNow();
}

void PlaySound::playNow() {
    playTimestamp = static_cast<float>(time().time());
    if (AudioManager* audio = AudioManager::Instance.get()) {
        // The name is read at play time, so a change made during the delay takes effect.
        audio->play(soundName);
    }
}

void PlaySound::playSoundWithDelayBetweenPlays(float minimumInterval) {
    // The comparison is strict: a call exactly minimumInterval after the last play is dropped.
    if (time().time() - playTimestamp > minimumInterval) {
        playNow();
    }
}

void PlaySound::describe(engine::TypeBuilder<PlaySound>& type) {
    type.field("soundName", &PlaySound::soundName).field("delay", &PlaySound::delay);
    type.method("playSoundWithDelayBetweenPlays", &PlaySound::playSoundWithDelayBetweenPlays);
}

}  // namespace posegame
