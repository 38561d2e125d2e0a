#pragma once
// Plays a swoosh sound one frame after its object is enabled. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace posegame {

class PlaySwooshSound : public engine::Behaviour {
public:
    void onEnable() override { startRoutine(playNextFrame()); }

private:
    engine::Routine playNextFrame();
};

}  // namespace posegame
