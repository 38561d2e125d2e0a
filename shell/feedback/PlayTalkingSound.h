#pragma once
// Plays the next talking sound when its object is enabled, always through a routine: after
// `delay` seconds, and at the earliest in the next frame. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class PlayTalkingSound : public engine::Behaviour {
public:
    /// Seconds of game time before the sound.
    float delay = 0;

    void onEnable() override { startRoutine(playLater(delay)); }

    static void describe(engine::TypeBuilder<PlayTalkingSound>& type) {
        type.field("delay", &PlayTalkingSound::delay);
    }

private:
    engine::Routine playLater(float seconds);
};

}  // namespace posegame
