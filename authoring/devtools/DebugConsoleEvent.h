#pragma once
// One line sent from the keyboard command console: its words, split at every white-space
// character with no entry removed (two blanks in a row give an empty word). Plain value.

#include <string>
#include <string_view>
#include <vector>

namespace posegame {

struct DebugConsoleEvent {
    std::vector<std::string> words;

    explicit DebugConsoleEvent(std::string_view line);
};

}  // namespace posegame
