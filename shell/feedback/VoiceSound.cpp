/*
 * Maps each voice value to its name by position, so the table must keep the enum's order: Kiss is
 * value 10 and finds "Kiss" at index 10.
 */
#include "shell/feedback/VoiceSound.h"

#include <array>

namespace posegame {

std::string_view voiceSoundName(VoiceSound voice) {
    static constexpr std::array<std::string_view, static_cast<size_t>(VoiceSound::Count)> names = {
        "Happy1",      "Happy2",      "Happy3",     "Surprised", "Gasp",
        "CartoonFall", "Impressed",   "Understood", "Yawn",      "OutOfBreath",
        "Kiss",        "Laugh",       "Angry",      "Sad",       "AngryBabbling",
        "KarateShout", "PleasedGasp", "Huh",        "Aww"};
    // A negative value becomes a huge index, so the one upper bound check covers it too; Count
    // itself also yields the empty view.
    auto index = static_cast<size_t>(voice);
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace posegame
