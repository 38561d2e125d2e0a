/*
 * Upper-cases titles byte by byte, working on a copy so the caller's string keeps its case.
 */
#include "meta/rewards/RewardText.h"

#include <cctype>

namespace posegame {

std::string RewardText::upperCase(std::string text) {
    for (char& c : text) {
        // std::toupper is undefined for negative arguments, and a plain char may be negative.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            c = static_cast<char>(std::toupper(byte));
        }
    }
    return text;
}

}  // namespace posegame
