#pragma once
// Plays a musical note (and, with `vibrate`, the guide-point impact) when its object is
// enabled. Main thread only.

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

namespace posegame {

class PlayMusicalNoteSound : public engine::Behaviour {
public:
    bool vibrate = false;

    void onEnable() override;

    static void describe(engine::TypeBuilder<PlayMusicalNoteSound>& type) {
        type.field("vibrate", &PlayMusicalNoteSound::vibrate);
    }
};

}  // namespace posegame
