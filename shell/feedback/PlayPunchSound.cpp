/*
 * Enabling and playSoundWithDelayBetweenPlays both end in playNow, which stamps the time, so a
 * play caused by enabling also counts towards the minimum interval.
 */
#include "shell/feedback/PlayPunchSound.h"

#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "shell/feedback/AudioManager.h"
#include "shell/feedback/VibrationManager.h"

namespace posegame {

void PlayPunchSound::onEnable() {
    if (delay != 0) {
        startRoutine(playLater(delay));
    } else {
        playNow();
    }
}

engine::Routine PlayPunchSound::playLater(float seconds) {
    co_await engine::seconds(seconds);
    playNow();
}

void PlayPunchSound::playNow() {
    // Stamped before the AudioManager is looked up, so an attempt without one still starts a new
    // interval.
    playTimestamp = static_cast<float>(time().time());
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->playPunch();
    }
    if (vibrate) {
        VibrationManager::vibrateGuidePointImpact();
    }
}

void PlayPunchSound::playSoundWithDelayBetweenPlays(float minimumInterval) {
    // With an interval of 0.5, a play at 2.0 blocks a call at 2.4 and lets one at 2.6 through.
    if (time().time() - playTimestamp > minimumInterval) {
        playNow();
    }
}

void PlayPunchSound::describe(engine::TypeBuilder<PlayPunchSound>& type) {
    type.field("delay", &PlayPunchSound::delay).field("vibrate", &PlayPunchSound::vibrate);
    type.method("playSoundWithDelayBetweenPlays", &PlayPunchSound::playSoundWithDelayBetweenPlays);
}

}  // namespace posegame
