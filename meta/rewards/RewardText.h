#pragma once
// Text the reward screens show: a reward's title as the screens print it.

#include <string>

namespace posegame {

class RewardText {
public:
    /// ASCII letters upper-cased; other bytes (UTF-8 text) are kept as they are.
    static std::string upperCase(std::string text);
};

}  // namespace posegame
