#pragma once
// The voice sounds a level can play; each value's name is the sound's name.

#include <string_view>

namespace posegame {

enum class VoiceSound {
    Happy1,
    Happy2,
    Happy3,
    Surprised,
    Gasp,
    CartoonFall,
    Impressed,
    Understood,
    Yawn,
    OutOfBreath,
    Kiss,
    Laugh,
    Angry,
    Sad,
    AngryBabbling,
    KarateShout,
    PleasedGasp,
    Huh,
    Aww,
    Count
};

/// The sound's name ("Happy1"); "" for a value outside the list.
std::string_view voiceSoundName(VoiceSound voice);

}  // namespace posegame
