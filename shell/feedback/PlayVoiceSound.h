#pragma once
// Plays a voice sound when its object is enabled (after `delay` seconds when it is not 0),
// unless the AudioManager's voices are muted. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "shell/feedback/VoiceSound.h"

namespace posegame {

class PlayVoiceSound : public engine::Behaviour {
public:
    VoiceSound voice = VoiceSound::Happy1;
    /// Seconds of game time before the sound.
    float delay = 0;

    void onEnable() override;

    static void describe(engine::TypeBuilder<PlayVoiceSound>& type) {
        type.field("voice", &PlayVoiceSound::voice).field("delay", &PlayVoiceSound::delay);
    }

private:
    void playNow();
    engine::Routine playLater(float seconds);
};

}  // namespace posegame
