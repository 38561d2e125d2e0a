#pragma once
// Plays the next placement sound (and, with `vibrate`, the guide-point impact) when its
// object is enabled. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class PlayPlacementSound : public engine::Behaviour {
public:
    bool vibrate = false;

    void onEnable() override;

    static void describe(engine::TypeBuilder<PlayPlacementSound>& type) {
        type.field("vibrate", &PlayPlacementSound::vibrate);
    }
};

}  // namespace posegame
