#pragma once
// Plays a named sound through the AudioManager when its object is enabled, after `delay`
// seconds when it is not 0. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

#include <string>

namespace posegame {

class PlaySound : public engine::Behaviour {
public:
    std::string soundName;
    /// Seconds of game time before the sound.
    float delay = 0;
    /// Game time of the last play.
    float playTimestamp = 0;

    void onEnable() override;
    /// Plays the sound now, only when more than `minimumInterval` seconds passed since the
    /// last play.
    void playSoundWithDelayBetweenPlays(float minimumInterval);

    static void describe(engine::TypeBuilder<PlaySound>& type);

private:
    void playNow();
    engine::Routine playLater(float seconds);
};

}  // namespace posegame
