/*
 * Both the immediate and the delayed path end in playNow, which turns the voice value into a sound
 * name for the AudioManager.
 */
#include "shell/feedback/PlayVoiceSound.h"

#include "engine/routine/Waits.h"
#include "shell/feedback/AudioManager.h"

namespace posegame {

void PlayVoiceSound::onEnable() {
    if (delay != 0) {
        startRoutine(playLater(delay));
    } else {
        playNow();
    }
}

engine::Routine PlayVoiceSound::playLater(float seconds) {
    co_await engine::seconds(seconds);
    playNow();
}

void PlayVoiceSound::playNow() {
    AudioManager* audio = AudioManager::Instance.get();
    // Muting is checked at play time, so voices muted during the delay stay silent.
    if (audio && !audio->voicesMuted) {
        audio->play(std::string(voiceSoundName(voice)));
    }
}

}  // namespace posegame
