#pragma once
// Plays a punch sound (and, with `vibrate`, the guide-point impact) when its object is
// enabled, after `delay` seconds when it is not 0. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"

namespace posegame {

class PlayPunchSound : public engine::Behaviour {
public:
    /// Seconds of game time before the sound.
    float delay = 0;
    /// Game time of the last play.
    float playTimestamp = 0;
    bool vibrate = false;

    void onEnable() override;
    /// Plays now, only when more than `minimumInterval` seconds passed since the last play.
    void playSoundWithDelayBetweenPlays(float minimumInterval);

    static void describe(engine::TypeBuilder<PlayPunchSound>& type);

private:
    void playNow();
    engine::Routine playLater(float seconds);
};

}  // namespace posegame
